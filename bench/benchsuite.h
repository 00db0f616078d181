#pragma once

// The benchmark's suite: the measured operations, as the children carry them out on the main
// window, and the parent's run over the lexicon sizes.

#include <QDir>
#include <QString>
#include <QStringList>

#include <vector>

namespace bench {

struct Options {
    std::vector<qint64> rows{100000, 1000000};
    int runs = 5;
    qint64 callgrindRows = 100000;
    qint64 startupRows = 100000;
    QString dir = QDir::tempPath();
    bool keep = false;
    // The sections of the session on the open lexicon to run (all when empty).
    QStringList sections;
};

// The child's side: "child <op> [arguments] [--collect region]"; its exit status.
int runChild(QStringList args);
// Generates the lexicons, runs the children and prints the table; the exit status.
int runSuite(const Options& o);

} // namespace bench
