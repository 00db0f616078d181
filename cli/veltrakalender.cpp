// veltra-kalender: the church calendar's answers for scripts.
//
//   veltra-kalender [--stil gregorianisch|julianisch|evangelisch] [--tsv] [--] TEXT
//   veltra-kalender --pdf FILE [--stil …] JAHR
//   veltra-kalender [--stil …] [--tsv] --alter DATUM ALTER | --zwischen DATUM DATUM
//
// TEXT is a record phrase ("Mittwoch nach Oculi 1750"), a date ("12.3.1724") or a year
// ("1750"); several words form one text. Exit status 0 on an answer, 2 with a German message
// on standard error otherwise.

#include "calendar/churchyear.h"
#include "calendar/daydescription.h"
#include "calendar/recordphrase.h"
#include "calendar/yearsheet.h"
#include "printing/yearsheetpainter.h"
#include "cli/agequestions.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {
// Covers only the text and PDF calls; --help and the age path append ageUsage for the age
// questions.
const QString usage = QStringLiteral(
    "Aufruf: veltra-kalender [--stil gregorianisch|julianisch|evangelisch] [--tsv] [--] TEXT\n"
    "TEXT ist ein Tag wie \"Mittwoch nach Oculi 1750\", ein Datum wie \"12.3.1724\" oder ein "
    "Jahr wie \"1750\".\n"
    "Mehrere Wörter ohne Anführungszeichen sind zusammen ein Text; nach \"--\" ist alles Text, "
    "auch was mit \"-\" beginnt.\n"
    "       veltra-kalender --pdf DATEI [--stil …] JAHR\n"
    "schreibt das Jahr als Kalender zum Drucken in die PDF-Datei, ohne --stil einen Kalender je "
    "Stil, den das Jahr hat.");
const QString pdfNeedsYearMessage =
    QStringLiteral("Mit --pdf wird ein Jahr erwartet, etwa \"1750\".");
const QString unknownStilMessage =
    QStringLiteral("Unbekannter Stil „%1“: gregorianisch, julianisch oder evangelisch.");
const QString unknownOptionMessage = QStringLiteral("Unbekannte Option „%1“.");
const QString repeatedStilMessage = QStringLiteral("Die Option „--stil“ ist mehrfach angegeben.");

constexpr int exitAnswered = 0;
constexpr int exitNotRead = 2;

// The reckonings to answer in: the chosen one, or both calendars, and the Protestant reckoning
// too in the years where it can differ.
QList<Stil> reckoningsFor(const std::optional<Stil>& chosen, qint64 year) {
    // Unlike the age questions, only the phrase's single year decides whether the Protestant
    // reckoning joins.
    if (chosen)
        return {*chosen};
    QList<Stil> list = {Stil::Gregorianisch, Stil::Julianisch};
    if (year >= Calendars::firstProtestantYear && year <= Calendars::lastProtestantYear)
        list.append(Stil::Evangelisch);
    return list;
}

QString readableYearLine(const DayDescription& d, const NamedDay& named) {
    // When the day is Julian in its own reckoning, the other date shown is the Gregorian one and
    // is labelled "gregorianisch"; otherwise the Julian date is shown and labelled "julianisch".
    const bool julianOwn = Calendars::isJulianDay(d.stil, d.dayNumber);
    QString name = named.name;
    if (named.isSunday && !d.pentecostName.isEmpty())
        name += QStringLiteral(" (") + d.pentecostName + QLatin1Char(')');
    // Columns: the own ISO date, the weekday padded to 10 characters, the name, and then the other
    // calendar's date in parentheses.
    return QStringLiteral("  %1  %2  %3 (%4 %5)")
        .arg(Calendars::isoText(d.own), d.weekday.leftJustified(10), name,
             julianOwn ? QStringLiteral("gregorianisch") : QStringLiteral("julianisch"),
             Calendars::isoText(julianOwn ? d.gregorian : d.julian));
}

QString tsvYearLine(const DayDescription& d, const NamedDay& named) {
    QString name = named.name;
    if (named.isSunday && !d.pentecostName.isEmpty())
        name += QStringLiteral(" (") + d.pentecostName + QLatin1Char(')');
    // Five tab-separated fields: reckoning name, own date, Gregorian date, weekday and name.
    return QStringList{stilName(d.stil), Calendars::isoText(d.own), Calendars::isoText(d.gregorian),
                       d.weekday, name}
        .join(QLatin1Char('\t'));
}
// Writing a PDF needs fonts, which the toolkit's GUI part provides: on the offscreen platform, so
// that no display is needed.
bool asksForPdf(int argc, char* argv[]) {
    // argv is scanned raw because the application object, whose type depends on this answer, does
    // not exist yet. A "--pdf" after "--" is text, not the option.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--") == 0)
            return false;
        // strncmp over 6 characters matches "--pdf=" with any path after it.
        if (std::strcmp(argv[i], "--pdf") == 0 || std::strncmp(argv[i], "--pdf=", 6) == 0)
            return true;
    }
    return false;
}

int writePdf(const QString& path, const RecordPhrase& phrase, const QList<Stil>& reckonings,
             QTextStream& err) {
    if (!phrase.isYear()) {
        err << pdfNeedsYearMessage << '\n';
        return exitNotRead;
    }
    QList<YearSheet> sheets;
    for (const Stil stil : reckonings)
        sheets.append(yearSheet(stil, phrase.year()));
    const QString failure = writeYearSheetsPdf(path, sheets);
    if (!failure.isEmpty()) {
        err << failure << '\n';
        return exitNotRead;
    }
    return exitAnswered;
}
} // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> application;
    if (asksForPdf(argc, argv)) {
        // The platform must be in the environment before QGuiApplication is constructed, since the
        // platform plugin is chosen at construction.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        application = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        application = std::make_unique<QCoreApplication>(argc, argv);
    }
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::optional<Stil> chosen;
    bool tsv = false;
    std::optional<QString> pdfPath;
    QList<AgeQuestion> ageQuestions;
    QStringList words;
    bool optionsEnded = false;
    // mid(1) drops the program name.
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        if (optionsEnded) {
            words.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--tsv")) {
            tsv = true;
        } else if (argument == QLatin1String("--pdf") ||
                   argument.startsWith(QLatin1String("--pdf="))) {
            // section from field 1 to the end keeps any further '=' in the path: "--pdf=a=b.pdf"
            // gives "a=b.pdf". Without '=', the next argument is taken and consumed, and an empty
            // QString results when none is left.
            pdfPath = argument.contains(QLatin1Char('=')) ? argument.section(QLatin1Char('='), 1)
                                                          : arguments.value(++i);
            if (pdfPath->isEmpty()) {
                err << usage << '\n';
                return exitNotRead;
            }
        } else if (argument == QLatin1String("--stil") ||
                   argument.startsWith(QLatin1String("--stil="))) {
            const QString name = argument.contains(QLatin1Char('='))
                                     ? argument.section(QLatin1Char('='), 1)
                                     : arguments.value(++i);
            // The value is consumed before this check, and a second --stil is refused even when it
            // names the same reckoning.
            if (chosen) {
                err << repeatedStilMessage << '\n';
                return exitNotRead;
            }
            chosen = stilOfName(name);
            if (!chosen) {
                err << unknownStilMessage.arg(name) << '\n';
                return exitNotRead;
            }
        } else if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            out << usage << '\n' << ageUsage() << '\n';
            return exitAnswered;
        } else if (const auto question = ageQuestionOf(argument)) {
            ageQuestions.append(*question);
        } else if (argument.startsWith(QLatin1String("--"))) {
            err << unknownOptionMessage.arg(argument) << '\n' << usage << '\n';
            return exitNotRead;
        } else {
            // A single dash or any other word counts as text.
            words.append(argument);
        }
    }
    // An age question takes precedence over --pdf and plain text. Each remaining argument is one
    // text and is not joined as below.
    if (!ageQuestions.isEmpty())
        return answerAgeQuestion(ageQuestions, words, chosen, tsv, out, err,
                                 usage + QLatin1Char('\n') + ageUsage());
    if (words.isEmpty()) {
        err << usage << '\n';
        return exitNotRead;
    }

    // The words are joined with single spaces here, so "Mittwoch nach Oculi 1750" works unquoted.
    const RecordPhrase phrase = RecordPhrase::read(words.join(QLatin1Char(' ')));
    if (!phrase.isValid()) {
        err << phrase.error() << '\n';
        return exitNotRead;
    }

    // The reckonings come from the phrase's year, so without --stil a day in a Protestant year is
    // answered three times.
    const QList<Stil> reckonings = reckoningsFor(chosen, phrase.year());
    // --pdf takes precedence over the listing and the day answer; writePdf takes no tsv flag.
    if (pdfPath)
        return writePdf(*pdfPath, phrase, reckonings, err);
    // A bare year lists every named day of each reckoning and always returns 0.
    if (phrase.isYear()) {
        for (const Stil stil : reckonings) {
            if (!tsv) {
                out << QStringLiteral("%1 %2:").arg(stilName(stil)).arg(phrase.year()) << '\n';
                // Given once per reckoning, only in readable output, and only when
                // beforeGregorianCalendar holds for the year's first day.
                if (beforeGregorianCalendar(stil, Calendars::firstDayOfYear(stil, phrase.year())))
                    out << "  " << beforeGregorianCalendarNote() << '\n';
            }
            for (const NamedDay& named : ChurchYear(stil, phrase.year()).namedDays()) {
                const DayDescription d = describeDay(stil, named.dayNumber);
                out << (tsv ? tsvYearLine(d, named) : readableYearLine(d, named)) << '\n';
            }
        }
        return exitAnswered;
    }

    int answers = 0;
    for (const Stil stil : reckonings) {
        const RecordPhrase::Day day = phrase.dayIn(stil);
        if (!day.dayNumber) {
            // Several reckonings: the others may still answer.
            out.flush();
            err << (reckonings.size() > 1 ? stilName(stil) + QStringLiteral(": ") : QString())
                << day.message << '\n';
            continue;
        }
        DayDescription d = describeDay(stil, *day.dayNumber);
        // The phrase's own notes replace whatever notes describeDay set.
        d.notes = day.notes;
        out << (tsv ? d.tsvLine() : d.readable()) << '\n';
        ++answers;
    }
    // As with the age questions, one answering reckoning makes the exit status 0.
    return answers > 0 ? exitAnswered : exitNotRead;
}
