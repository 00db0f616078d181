// The benchmark of the lexicon's heavy operations on generated lexicons of realistic size.
//
//   veltra_bench [--rows 100000,1000000] [--runs 5] [--callgrind-rows 100000] [--no-callgrind]
//                [--dir /tmp] [--keep] [--sections save,sort0,...]
//   veltra_bench generate FILE [--rows N] [--seed S] [--first I] [--title] [--end]
//   veltra_bench generate-gedcom FILE [--persons N] [--seed S]
//
// Prints one table: for every operation the median of the runs, the median of a baseline timed in
// the same run, their ratio, the goal, the peak memory the operation added as a multiple of the
// file size, and (for open, save and sort) instruction counts from callgrind, which stay the same
// from run to run where times do not.
//
// Opening and merging run in a fresh process each time, as they do for the user: a heap that has
// already been grown makes them look several times faster. The program re-executes itself with
// the sub-command "child" for that and reads the results from the child's output.

#include "bench/benchprotocol.h"
#include "bench/benchsuite.h"
#include "bench/gedcomgenerator.h"
#include "bench/lexicongenerator.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <string_view>

using namespace bench;

namespace {

// The offscreen platform's chatter about features it lacks says nothing about the program.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(),
               stderr);
}

std::vector<qint64> parseCounts(const QString& text) {
    std::vector<qint64> counts;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        counts.push_back(part.toLongLong());
    return counts;
}

int runGenerate(const QStringList& args) {
    GeneratorOptions options;
    QString path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--rows"))
            options.rows = args.value(++i).toLongLong();
        else if (a == QLatin1String("--seed"))
            options.seed = args.value(++i).toULongLong();
        else if (a == QLatin1String("--first"))
            options.firstEntry = args.value(++i).toLongLong();
        else if (a == QLatin1String("--title"))
            options.titleLine = true;
        else if (a == QLatin1String("--end"))
            options.endMarker = true;
        else
            path = a;
    }
    if (path.isEmpty()) {
        err() << "usage: veltra_bench generate FILE [--rows N] [--seed S] [--first I] [--title] "
                 "[--end]\n";
        return 2;
    }
    return writeGeneratedLexicon(path, options) ? 0 : 1;
}

int runGenerateGedcom(const QStringList& args) {
    GedcomGeneratorOptions options;
    QString path;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--persons"))
            options.persons = args.value(++i).toLongLong();
        else if (a == QLatin1String("--seed"))
            options.seed = args.value(++i).toULongLong();
        else
            path = a;
    }
    if (path.isEmpty()) {
        err() << "usage: veltra_bench generate-gedcom FILE [--persons N] [--seed S]\n";
        return 2;
    }
    return writeGeneratedGedcom(path, options) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool child = argc > 1 && std::string_view(argv[1]) == "child";
    const bool generating = argc > 1 && std::string_view(argv[1]) == "generate";
    if (child) {
        qInstallMessageHandler(quietMessages);
        QApplication app(argc, argv);
        return runChild(app.arguments().mid(2));
    }
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (generating)
        return runGenerate(args.mid(1));
    if (args.value(0) == QLatin1String("generate-gedcom"))
        return runGenerateGedcom(args.mid(1));
    Options o;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--rows"))
            o.rows = parseCounts(args.value(++i));
        else if (a == QLatin1String("--runs"))
            o.runs = std::max(1, args.value(++i).toInt());
        else if (a == QLatin1String("--callgrind-rows"))
            o.callgrindRows = args.value(++i).toLongLong();
        else if (a == QLatin1String("--no-callgrind"))
            o.callgrindRows = 0;
        else if (a == QLatin1String("--startup-rows"))
            o.startupRows = args.value(++i).toLongLong();
        else if (a == QLatin1String("--dir"))
            o.dir = args.value(++i);
        else if (a == QLatin1String("--keep"))
            o.keep = true;
        else if (a == QLatin1String("--sections"))
            o.sections = args.value(++i).split(QLatin1Char(','), Qt::SkipEmptyParts);
        else {
            err() << "usage: veltra_bench [--rows 100000,1000000] [--runs 5] [--callgrind-rows N] "
                     "[--no-callgrind] [--startup-rows N] [--dir FOLDER] [--keep]\n"
                     "                    [--sections save,suchen,...]\n"
                     "       veltra_bench generate FILE [--rows N] [--seed S] [--first I] "
                     "[--title] [--end]\n"
                     "       veltra_bench generate-gedcom FILE [--persons N] [--seed S]\n";
            return 2;
        }
    }
    return runSuite(o);
}
