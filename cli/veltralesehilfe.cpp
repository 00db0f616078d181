// veltra-lesehilfe: the reading aid for scripts.
//
//   veltra-lesehilfe [--stil STIL] [--jahr JAHR] [--lexikon DATEI] [--tsv] [DATEI|-]
//
// Reads a transcribed record (a file in UTF-8 or Windows-1252, or standard input) with the
// user's lexicon and prints its terms, dates, ages and unknown words in text order. Exit status
// 0 with the findings, 2 with a German message on standard error for bad arguments or a file
// that cannot be read.

#include "reading/finding.h"
#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"
#include "reading/textreading.h"

#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/programfolder.h"
#include "lexicon/startlexicon.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextStream>

#include <cstdio>
#include <stdexcept>

namespace {
// Printed to standard output for --help, and to standard error after a missing value, an unknown
// option or a second file.
const QString usage = QStringLiteral(
    "Aufruf: veltra-lesehilfe [--stil gregorianisch|julianisch|evangelisch] [--jahr JAHR]\n"
    "                         [--lexikon DATEI] [--tsv] [DATEI|-]\n"
    "Liest einen abgeschriebenen Kirchenbucheintrag (eine Textdatei in UTF-8 oder "
    "Windows-1252,\n"
    "ohne DATEI oder mit \"-\" die Standardeingabe) und nennt in Textfolge die Begriffe des "
    "Lexikons,\n"
    "die Daten, die Alter mit dem Geburtszeitraum und die unbekannten Wörter.\n"
    "  --stil STIL       Zeitrechnung der Daten und Alter (ohne Angabe gregorianisch)\n"
    "  --jahr JAHR       Jahr für Daten ohne Jahr, bevor der Text ein Jahr nennt\n"
    "  --lexikon DATEI   dieses Lexikon statt des Lexikons des Benutzers\n"
    "  --tsv             eine Zeile je Fund, Felder durch Tabulatoren getrennt:\n"
    "      Begriff   ZEILE SPALTE GEFUNDEN STICHWORT ART WIE ERSTE-ZEILE\n"
    "      Datum     ZEILE SPALTE GEFUNDEN STIL DATUM GREGORIANISCH WOCHENTAG NAME HINWEIS\n"
    "      Alter     ZEILE SPALTE GEFUNDEN STIL ERSTER-TAG LETZTER-TAG TEXT\n"
    "      Unbekannt ZEILE SPALTE WORT");
const QString unknownStilMessage =
    QStringLiteral("Unbekannter Stil „%1“: gregorianisch, julianisch oder evangelisch.");
const QString badYearMessage =
    QStringLiteral("Das Jahr „%1“ ist keine Jahreszahl von 1 bis 9999.");
const QString unknownOptionMessage = QStringLiteral("Unbekannte Option „%1“.");
const QString missingValueMessage = QStringLiteral("Nach „%1“ fehlt der Wert.");
const QString repeatedOptionMessage = QStringLiteral("Die Option „%1“ ist mehrfach angegeben.");
const QString secondFileMessage = QStringLiteral("Es kann nur eine Datei gelesen werden.");
const QString unreadableTextMessage =
    QStringLiteral("Die Datei „%1“ kann nicht gelesen werden: %2");
const QString notAFileMessage = QStringLiteral("„%1“ ist keine Datei.");
const QString missingTextMessage = QStringLiteral("Die Datei „%1“ gibt es nicht.");
const QString missingLexiconMessage = QStringLiteral("Das Lexikon „%1“ gibt es nicht.");
const QString unreadableLexiconMessage =
    QStringLiteral("Das Lexikon „%1“ kann nicht gelesen werden: %2");
const QString notALexiconMessage = QStringLiteral("„%1“ ist keine Lexikondatei.");
const QString outputFailedMessage =
    QStringLiteral("Die Funde konnten nicht vollständig ausgegeben werden.");

// main returns only these two values: 0 after the findings or the help text, 2 after any refusal.
constexpr int exitRead = 0;
constexpr int exitNotRead = 2;

// The lexicon the program opens by default, without creating anything: the user's lexicon in
// the data folder once the program made it, otherwise the starter lexicon (installed), or the
// lexicon beside the program (run from its build folder).
QString defaultLexiconPath() {
    const QString programFolder = programFolderPath();
    const QString starter = StartLexicons::installedStarter(programFolder);
    // Without an installed starter lexicon, the data folder is not consulted. The result is the
    // default file name in the program folder.
    if (starter.isEmpty())
        return QDir(programFolder).filePath(LexiconFormat::defaultFileName);
    const QString users = QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                              .filePath(LexiconFormat::defaultFileName);
    return QFileInfo::exists(users) ? users : starter;
}

// Reads the whole text; a line that is not UTF-8 is read as Windows-1252.
std::optional<QString> readInput(const QString& path, QString& failure) {
    // A QFile without a name is opened on standard input for "-". For a named file, existence and
    // folder are checked before opening, so that the message names the cause instead of a generic
    // open error.
    QFile file;
    if (path == u"-") {
        if (!file.open(stdin, QIODevice::ReadOnly)) {
            failure = unreadableTextMessage.arg(path, file.errorString());
            return std::nullopt;
        }
    } else {
        const QFileInfo info(path);
        if (!info.exists()) {
            failure = missingTextMessage.arg(path);
            return std::nullopt;
        }
        if (info.isDir()) {
            failure = notAFileMessage.arg(path);
            return std::nullopt;
        }
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly)) {
            failure = unreadableTextMessage.arg(path, file.errorString());
            return std::nullopt;
        }
    }
    QByteArray bytes = file.readAll();
    // A read error after some bytes would otherwise pass as a complete but shortened text.
    if (file.error() != QFileDevice::NoError) {
        failure = unreadableTextMessage.arg(path, file.errorString());
        return std::nullopt;
    }
    return QString::fromUtf8(normalizedUtf8(std::move(bytes)));
}

// Gives "ZEILE:SPALTE Art „gefunden“: meaning", for example "3:7 Begriff „sel.“: …". Line breaks
// in the found words become spaces so that each finding stays on one output line. A term that is
// not an exact match puts its match text before the meaning.
QString readableLine(const Finding& f) {
    const QString place = QStringLiteral("%1:%2").arg(f.line).arg(f.column);
    const QString written = QStringLiteral("„") + QString(f.written).replace(u'\n', u' ') +
                            QStringLiteral("“");
    switch (f.kind) {
    case FindingKind::Term: {
        const QString how = f.match == TermMatch::Exact ? QString()
                                                        : termMatchText(f.match) + u' ';
        return place + QStringLiteral(" Begriff ") + written + QStringLiteral(": ") + how +
               f.meaning();
    }
    case FindingKind::Date:
        return place + QStringLiteral(" Datum ") + written + QStringLiteral(": ") + f.meaning();
    case FindingKind::Age:
        return place + QStringLiteral(" Alter ") + written + QStringLiteral(": ") + f.meaning();
    case FindingKind::Unknown:
        return place + QStringLiteral(" Unbekannt ") + written + QStringLiteral(": ") +
               f.meaning();
    }
    // Reached only when the kind is none of the four handled above.
    return {};
}

// The value of an option given as "--name WERT" or "--name=WERT"; none when it is missing.
std::optional<QString> optionValue(const QStringList& arguments, qsizetype& i) {
    const QString& argument = arguments.at(i);
    // With "=", the value is everything after the first "=": "--lexikon=a=b.txt" gives "a=b.txt",
    // and "--stil=" gives an empty value.
    if (argument.contains(u'='))
        return argument.section(u'=', 1);
    if (i + 1 >= arguments.size())
        return std::nullopt;
    // Advancing i makes the main loop skip the value. The next argument is taken as it is, even
    // when it starts with "-".
    return arguments.at(++i);
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    // The program's name, so that the user's lexicon is found in the program's data folder.
    QCoreApplication::setApplicationName(QStringLiteral("Veltra"));
    QTextStream out(stdout);
    QTextStream err(stderr);

    ReadingOptions options;
    bool stilGiven = false;
    bool tsv = false;
    std::optional<QString> lexiconPath;
    std::optional<QString> textPath;
    // After "--", every later argument, even "-x", is taken as the file to read.
    bool optionsEnded = false;
    // Drops the program name.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // The part before the first "=", so "--jahr=1750" is handled as "--jahr". An argument
        // without "=" is its own name.
        const QString name = argument.section(u'=', 0, 0);
        if (!optionsEnded && argument == u"--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == u"--tsv") {
            tsv = true;
        } else if (!optionsEnded && (argument == u"--help" || argument == u"-h")) {
            // Help ends the run at once with status 0; arguments after it are not checked.
            out << usage << '\n';
            return exitRead;
        } else if (!optionsEnded &&
                   (name == u"--stil" || name == u"--jahr" || name == u"--lexikon")) {
            const auto value = optionValue(arguments, i);
            // An empty value counts as missing, so "--lexikon=" is refused like "--lexikon" at the
            // end.
            if (!value || value->isEmpty()) {
                err << missingValueMessage.arg(name) << '\n' << usage << '\n';
                return exitNotRead;
            }
            if (name == u"--stil") {
                const auto stil = stilOfName(*value);
                // Repetition is checked before validity: "--stil julianisch --stil xyz" reports
                // the repeated option, not the unknown style.
                if (stilGiven) {
                    err << repeatedOptionMessage.arg(name) << '\n';
                    return exitNotRead;
                }
                if (!stil) {
                    err << unknownStilMessage.arg(*value) << '\n';
                    return exitNotRead;
                }
                options.stil = *stil;
                // The style needs its own flag to detect repetition, while a given year is
                // detected through options.year itself.
                stilGiven = true;
            } else if (name == u"--jahr") {
                bool number = false;
                // toLongLong fails on anything but a whole number, including overflow. "1750"
                // gives 1750; "17a0" sets number to false and is refused below.
                const qint64 year = value->toLongLong(&number);
                if (options.year) {
                    err << repeatedOptionMessage.arg(name) << '\n';
                    return exitNotRead;
                }
                if (!number || year < Calendars::firstYear || year > Calendars::lastYear) {
                    err << badYearMessage.arg(*value) << '\n';
                    return exitNotRead;
                }
                options.year = year;
            } else {
                if (lexiconPath) {
                    err << repeatedOptionMessage.arg(name) << '\n';
                    return exitNotRead;
                }
                // Only the path is kept. The lexicon is checked and read after the text.
                lexiconPath = *value;
            }
        } else if (!optionsEnded && argument.startsWith(u'-') && argument != u"-") {
            err << unknownOptionMessage.arg(argument) << '\n' << usage << '\n';
            return exitNotRead;
        } else {
            // Only one file is accepted, and "-" counts as one.
            if (textPath) {
                err << secondFileMessage << '\n' << usage << '\n';
                return exitNotRead;
            }
            textPath = argument;
        }
    }

    QString failure;
    // Without a file, standard input is read. The text is read before the lexicon, so a missing
    // text file is reported even when the lexicon is missing too.
    const auto text = readInput(textPath.value_or(QStringLiteral("-")), failure);
    if (!text) {
        err << failure << '\n';
        return exitNotRead;
    }

    // value_or evaluates defaultLexiconPath() even when --lexikon was given; only the given path
    // is then used.
    const QString lexiconFile = lexiconPath.value_or(defaultLexiconPath());
    const QFileInfo lexiconInfo(lexiconFile);
    // Missing files and folders are refused here with their own messages, before readLexiconFile
    // could fail on them.
    if (!lexiconInfo.exists()) {
        err << missingLexiconMessage.arg(lexiconFile) << '\n';
        return exitNotRead;
    }
    if (lexiconInfo.isDir()) {
        err << notAFileMessage.arg(lexiconFile) << '\n';
        return exitNotRead;
    }
    LexiconTable table;
    try {
        // Two failures are handled apart: a file whose header is refused comes back with
        // headerAccepted false, while a read failure throws LexiconFileError, whose what() text is
        // read as UTF-8.
        ReadResult read = readLexiconFile(lexiconFile, ReadMode::Open);
        if (!read.headerAccepted) {
            err << notALexiconMessage.arg(lexiconFile) << '\n';
            return exitNotRead;
        }
        // Fills the still empty table with the rows read.
        table.replaceAll(std::move(read.block));
    } catch (const LexiconFileError& e) {
        err << unreadableLexiconMessage.arg(lexiconFile, QString::fromUtf8(e.what())) << '\n';
        return exitNotRead;
    }
    // The reading works on a snapshot of the table.
    const ReadingLexicon lexicon(table.snapshot());
    const OrdinaryWords ordinaryWords;

    // Findings are printed in the order readText returns them, one line each in the chosen form.
    for (const Finding& finding : readText(*text, options, lexicon, &ordinaryWords))
        out << (tsv ? finding.tsvLine() : readableLine(finding)) << '\n';
    // A full disk or a closed pipe must not pass for a complete answer.
    out.flush();
    // The stream status covers QTextStream's own write, fflush pushes out the C stdio buffer, and
    // ferror catches an error flag from an earlier write. Any of them gives status 2, even though
    // some findings may already have been printed.
    if (out.status() != QTextStream::Ok || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        err << outputFailedMessage << '\n';
        return exitNotRead;
    }
    return exitRead;
}
