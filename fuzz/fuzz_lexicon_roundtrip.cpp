// Saving what was read: reopening gives the same rows, whether the file was opened or merged.

#include "fuzz/fuzzcheck.h"
#include "tests/support/lexiconchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    requireNoProblem(LexiconChecks::checkRoundTrip(bytes, ReadMode::Open));
    requireNoProblem(LexiconChecks::checkRoundTrip(bytes, ReadMode::Merge));
    return 0;
}
