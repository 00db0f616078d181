// Merging a lexicon file: any bytes give the rows of the plain reading, and merging them into a
// table keeps every distinct row, in order, without adjacent duplicates.

#include "fuzz/fuzzcheck.h"
#include "tests/support/lexiconchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    requireNoProblem(LexiconChecks::checkRead(bytes, ReadMode::Merge));
    requireNoProblem(LexiconChecks::checkMerge(bytes));
    return 0;
}
