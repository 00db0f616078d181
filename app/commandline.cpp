/*
 * Turns the program's arguments into a CommandLine before any window system is reached. A
 * QCommandLineParser knows only the help and version options and the toolkit's own options, so
 * these pass without a refusal and are left in argv for QApplication to read later. The result is
 * decided in a fixed order: a parse error first, then help, then version, then the number of file
 * arguments. For any outcome other than Run, the output field carries the whole text for the
 * terminal, including a pointer to --help after a refusal.
 */
#include "app/commandline.h"

#include <QCommandLineParser>
#include <QFileInfo>

namespace {
// German help text; %1 becomes the program's file name as it was called, so the usage line names
// the command the user typed.
const QString helpText =
    QStringLiteral("Aufruf: %1 [Optionen] [Datei]\n"
                   "\n"
                   "Veltra: Lexikon genealogischer Begriffe und Kirchenkalender.\n"
                   "\n"
                   "Argumente:\n"
                   "  Datei          Lexikondatei, die statt des Standardlexikons geöffnet wird.\n"
                   "                 Gibt es sie noch nicht, wird sie beim Sichern angelegt.\n"
                   "\n"
                   "Optionen:\n"
                   "  -h, --help     Zeigt diese Hilfe an und beendet das Programm.\n"
                   "  -v, --version  Zeigt die Versionsnummer an und beendet das Programm.\n");
// %1 becomes the version string that main passes in at build time.
const QString versionText = QStringLiteral("Veltra %1\n");
const QString unknownOptionText = QStringLiteral("Unbekannte Option „%1“.\n");
const QString missingValueText = QStringLiteral("Der Option %1 fehlt ihr Wert.\n");
const QString tooManyFilesText =
    QStringLiteral("Es kann nur eine Datei angegeben werden, nicht %1.\n");
const QString seeHelpText = QStringLiteral("Hilfe zeigt: %1 --help\n");

// The toolkit's own options that take a value; the others (such as "-reverse") take none.
const char* const toolkitValueOptions[] = {"platform",
                                           "platformpluginpath",
                                           "platformtheme",
                                           "plugin",
                                           "qwindowgeometry",
                                           "qwindowicon",
                                           "qwindowtitle",
                                           "display",
                                           "geometry",
                                           "style",
                                           "stylesheet",
                                           "session",
                                           "name",
                                           "title",
                                           "qmljsdebugger"};
// Registered without a value, so a following argument of one of these stays a positional argument.
const char* const toolkitSwitches[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};
} // namespace

// Returns Action::Run with an empty file when only the program's name and toolkit options are
// given.
CommandLine parseCommandLine(const QStringList& arguments, const QString& version) {
    // Only the last path component, so "/usr/local/bin/prog --x" reports "prog". Without any
    // arguments at all a fixed name stands in.
    const QString programName =
        arguments.isEmpty() ? QStringLiteral("veltra") : QFileInfo(arguments.first()).fileName();
    CommandLine result;

    QCommandLineParser parser;
    // "-platform offscreen" as the toolkit spells its options, not "-p -l -a ...".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is tested before version, so "-h -v" shows the help.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // The value name "x" only makes the option take a value. Without it, "-platform offscreen"
    // would leave "offscreen" as a second file and be refused as two files.
    for (const char* name : toolkitValueOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("x")));
    // Known switches, so they are not refused as unknown options.
    for (const char* name : toolkitSwitches)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() fails on an unknown option or on a value option that has no value, for example
    // "-platform" given last.
    if (!parser.parse(arguments)) {
        result.action = CommandLine::Action::Refuse;
        // Only the first unknown name is reported, even when several are given.
        const QStringList unknown = parser.unknownOptionNames();
        // No unknown name means the value was missing. The option's name is taken from the
        // parser's error text as the part between its first and second apostrophe.
        result.output =
            unknown.isEmpty()
                ? missingValueText.arg(parser.errorText().section(QLatin1Char('\''), 1, 1))
                : unknownOptionText.arg(unknown.first());
        // Each refusal ends with the hint to --help; main writes it to stderr and exits with 2.
        result.output += seeHelpText.arg(programName);
        return result;
    }
    if (parser.isSet(help)) {
        result.action = CommandLine::Action::ShowHelp;
        result.output = helpText.arg(programName);
        return result;
    }
    // Reached only without help, so the version shows only when asked for alone or with other
    // arguments.
    if (parser.isSet(showVersion)) {
        result.action = CommandLine::Action::ShowVersion;
        result.output = versionText.arg(version);
        return result;
    }
    // What remains after the options and the toolkit's values: at most one lexicon path.
    const QStringList files = parser.positionalArguments();
    // For example "prog a.lex b.lex" is refused with the count 2 in its message.
    if (files.size() > 1) {
        result.action = CommandLine::Action::Refuse;
        result.output = tooManyFilesText.arg(files.size()) + seeHelpText.arg(programName);
        return result;
    }
    // The path is kept as given; whether the file exists is decided where it is opened or saved.
    if (!files.isEmpty())
        result.file = files.first();
    return result;
}
