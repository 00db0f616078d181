#pragma once

// The benchmark's report: one table of every operation with its median time, its baseline, their
// ratio, the goal, the peak memory as a multiple of the file size and the instruction counts.

#include "bench/benchprotocol.h"

#include <QMap>
#include <QString>

#include <vector>

namespace bench {

struct Row {
    QString operation;
    qint64 rows;
    Samples* samples;
    QString region;
    QString baseRegion;
    QString baseName;
    double ratioGoal = -1; // time / baseline at most
    double msGoal = -1;    // absolute time at most
    qint64 memoryBase = 0; // file size the memory is measured against
    double memoryGoal = -1;
    // The baseline from another run (another lexicon size), its median times this factor: the
    // ratio of per-row costs when the factor is the ratio of the row counts.
    const Samples* baseSamples = nullptr;
    double baseScale = 1;
    // When given, the time and the baseline's time are each divided by this region's median in
    // their own run: a ratio to a baseline compared with the same ratio of another run.
    QString normalizingRegion;
    // A check instead of a time: 1 passed, 0 failed (-1: no check).
    int check = -1;
};

QString formatMs(double ms);
void printTable(const std::vector<Row>& rows, const QMap<qint64, qint64>& fileSizes);

} // namespace bench
