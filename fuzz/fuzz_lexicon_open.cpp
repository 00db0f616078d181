// Opening a lexicon file: any bytes give the rows and headings of the plain reading.

#include "fuzz/fuzzcheck.h"
#include "tests/support/lexiconchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    requireNoProblem(LexiconChecks::checkRead(bytes, ReadMode::Open));
    return 0;
}
