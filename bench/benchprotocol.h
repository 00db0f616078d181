#pragma once

// The benchmark's child-process protocol. Opening and merging are measured in a fresh process
// each time, and the operations on an open lexicon in one session process: the program runs
// itself with the sub-command "child", and the child prints one line per result on standard
// output, which the parent reads:
//
//   SAMPLE <region> <milliseconds> <bytes added at the peak>
//   NOTE <region> <text>
//   CHECK <what went wrong>

#include "bench/benchsupport.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <vector>

namespace bench {

// Results and the table.
QTextStream& out();
// Progress and failures; unbuffered so that they come before the table.
QTextStream& err();

// ---- Child side

// Failed checks of this child; its exit status.
inline int failures = 0;

void sample(const QString& region, double ms, qint64 memory);
void note(const QString& region, const QString& text);
void check(bool ok, const QString& what);

// Measures one region: its time and the memory it added at its peak.
template <class Body> double measure(const QString& region, Body&& body) {
    const qint64 before = residentBytes();
    resetPeakResident();
    Region timer(region);
    body();
    const double ms = timer.stop();
    sample(region, ms, peakResidentBytes() - before);
    return ms;
}

// ---- Parent side

// Children that crashed or failed, and failed checks; the benchmark's exit status.
inline int parentFailures = 0;

// What the children reported, by region.
struct Samples {
    QMap<QString, std::vector<double>> ms;
    QMap<QString, std::vector<qint64>> memory;
    QMap<QString, QString> notes;
    QMap<QString, qint64> instructions;

    double medianMs(const QString& region) const { return median(ms.value(region)); }
    qint64 maxMemory(const QString& region) const {
        const auto values = memory.value(region);
        return values.empty() ? -1 : *std::max_element(values.begin(), values.end());
    }
};

// This program, which the children run.
QString self();
// Runs the program as a child and collects its samples; false when it failed.
bool runAndCollect(const QStringList& args, Samples& into, const QString& program = self(),
                   const QStringList& programArgs = {});
// Time from starting the program to its shown main window, in milliseconds.
double timeStartup(const QString& folder);
// Instructions counted by callgrind in one region of a child, -1 when unavailable.
qint64 callgrindCount(const QStringList& childArgs, const QString& region, const QString& folder);

} // namespace bench
