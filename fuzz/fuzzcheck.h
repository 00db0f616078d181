#pragma once

// Stops the fuzzer with the check's message when a property does not hold.

#include <QString>

#include <cstdio>
#include <cstdlib>

inline void requireNoProblem(const QString& problem) {
    if (problem.isEmpty())
        return;
    std::fprintf(stderr, "property violated: %s\n", problem.toUtf8().constData());
    std::abort();
}
