/*
 * Implements both ends of the benchmark's line protocol. A child writes its results through
 * sample, note and check to a stdout stream that is flushed after each line, and counts its failed
 * checks in failures. The parent starts children through QProcess: runAndCollect parses their
 * stdout into Samples and counts crashes, non-zero exits and CHECK lines in parentFailures.
 * timeStartup watches a child's output for SHOWN, and callgrindCount reads the instruction total
 * that callgrind writes to a file.
 */
#include "bench/benchprotocol.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace bench {

// One stream per process, created on first use, so every caller writes into the same buffer and
// the lines keep their order.
QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

// Flushes what an earlier caller left in the buffer before handing the stream out. A caller whose
// line must appear at once flushes it itself, as the suite does after its progress lines.
QTextStream& err() {
    static QTextStream stream(stderr);
    stream.flush();
    return stream;
}

void sample(const QString& region, double ms, qint64 memory) {
    // Up to ten significant digits, so sub-microsecond times such as 0.000123 ms keep their
    // precision; the memory is printed as a whole number of bytes.
    out() << "SAMPLE " << region << ' ' << QString::number(ms, 'g', 10) << ' ' << memory << '\n';
    out().flush();
}

void note(const QString& region, const QString& text) {
    out() << "NOTE " << region << ' ' << text << '\n';
    out().flush();
}

// Passing checks print nothing. Each failure raises the child's exit status by one and prints a
// CHECK line, which the parent counts again.
void check(bool ok, const QString& what) {
    if (ok)
        return;
    ++failures;
    out() << "CHECK " << what << '\n';
    out().flush();
}

QString self() {
    return QCoreApplication::applicationFilePath();
}

// The child's stderr goes straight to the terminal; only stdout is captured and parsed. Samples
// already collected into the same Samples stay there even when this run fails.
bool runAndCollect(const QStringList& args, Samples& into, const QString& program,
                   const QStringList& programArgs) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, programArgs + args);
    // Waits without a time limit. A crash leaves its output unread, so none of that child's lines
    // are counted.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit) {
        err() << "child crashed: " << args.join(' ') << '\n';
        ++parentFailures;
        return false;
    }
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    // A line is split at every space, so region names must not contain spaces. For example "SAMPLE
    // open 412.5 90000000" appends 412.5 to ms["open"] and 90000000 to memory["open"].
    for (const QString& line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.value(0) == QLatin1String("SAMPLE") && parts.size() >= 4) {
            into.ms[parts[1]].push_back(parts[2].toDouble());
            into.memory[parts[1]].push_back(parts[3].toLongLong());
        } else if (parts.value(0) == QLatin1String("NOTE")) {
            // A later NOTE for the same region replaces the earlier one; the text may contain
            // spaces, since all parts after the region are joined again.
            into.notes[parts.value(1)] = parts.mid(2).join(' ');
        } else if (parts.value(0) == QLatin1String("CHECK")) {
            err() << "check failed: " << parts.mid(1).join(' ') << '\n';
            ++parentFailures;
        }
    }
    // A normal exit with a non-zero status means failed checks or an unknown operation. The
    // samples it printed have been kept all the same.
    if (child.exitCode() != 0) {
        err() << "child failed (" << child.exitCode() << "): " << args.join(' ') << '\n';
        ++parentFailures;
        return false;
    }
    return true;
}

// Timed from before the process starts, so loading, resources and showing the window all count.
double timeStartup(const QString& folder) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer timer;
    timer.start();
    child.start(self(), {QStringLiteral("child"), QStringLiteral("startup"), folder});
    QByteArray seen;
    // Reads until SHOWN appears or no output comes for 60 seconds. The time is taken as soon as
    // the marker is seen, before waiting for the child to end.
    while (!seen.contains("SHOWN") && child.waitForReadyRead(60000))
        seen += child.readAllStandardOutput();
    const double ms = timer.nsecsElapsed() / 1e6;
    child.waitForFinished(-1);
    if (!seen.contains("SHOWN")) {
        err() << "start-up child did not show its window\n";
        ++parentFailures;
        return -1;
    }
    return ms;
}

// The child runs under valgrind with collection off at start, and "--collect <region>" is appended
// to its arguments, which runChild takes out and passes on so that only that region is counted.
// The child's samples are discarded.
qint64 callgrindCount(const QStringList& childArgs, const QString& region, const QString& folder) {
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    if (valgrind.isEmpty())
        return -1;
    const QString outFile = QDir(folder).filePath(QStringLiteral("callgrind.out"));
    // An old output file would otherwise be read as this run's count if valgrind wrote none.
    QFile::remove(outFile);
    Samples ignored;
    const QStringList tool{QStringLiteral("-q"), QStringLiteral("--tool=callgrind"),
                           QStringLiteral("--collect-atstart=no"),
                           QStringLiteral("--callgrind-out-file=") + outFile, self()};
    if (!runAndCollect(QStringList{QStringLiteral("child")} + childArgs +
                           QStringList{QStringLiteral("--collect"), region},
                       ignored, valgrind, tool))
        return -1;
    QFile file(outFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // Takes the first number after the colon of the first "totals:" or "summary:" line, for
    // example 123456789 from "summary: 123456789". -1 when no such line is found.
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith("totals:") || line.startsWith("summary:"))
            return line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

} // namespace bench
