/*
 * Answers the command line's two age questions. The option is mapped to a question, the first text
 * is read as a record phrase, and the second is read as an age or as another phrase. The matching
 * calculation then runs in each reckoning and print writes the results. Without a chosen reckoning
 * both calendars answer, and the Protestant reckoning joins when the days reach into its years.
 * Every path returns 0 when at least one reckoning answered and 2 with a message or the usage on
 * err.
 */
#include "cli/agequestions.h"

#include "calendar/agecount.h"
#include "calendar/recordage.h"
#include "calendar/recordphrase.h"

namespace {
const QString alterOption = QStringLiteral("--alter");
const QString zwischenOption = QStringLiteral("--zwischen");
const QString usageLines = QStringLiteral(
    "        veltra-kalender [--stil …] [--tsv] --alter DATUM ALTER\n"
    "        veltra-kalender [--stil …] [--tsv] --zwischen DATUM DATUM\n"
    "--alter nennt die Geburt aus einem Alter an einem Tag, genau oder als Spanne von Tagen:\n"
    "  veltra-kalender --alter 15.3.1750 \"63 Jahre 4 Monate 12 Tage\"\n"
    "--zwischen nennt das Alter zwischen zwei Tagen und die Tage insgesamt:\n"
    "  veltra-kalender --zwischen 3.11.1686 15.3.1750\n"
    "DATUM und ALTER sind je ein Argument, in Anführungszeichen, wenn sie Leerzeichen "
    "enthalten.");

constexpr int exitAnswered = 0;
constexpr int exitNotRead = 2;

// The reckonings to answer in: the chosen one, or both calendars, and the Protestant reckoning
// too when the days reach into the years where it can differ.
QList<Stil> reckonings(const std::optional<Stil>& chosen, bool protestantToo) {
    if (chosen)
        return {*chosen};
    QList<Stil> list = {Stil::Gregorianisch, Stil::Julianisch};
    if (protestantToo)
        list.append(Stil::Evangelisch);
    return list;
}

bool inProtestantYears(qint64 year) {
    return year >= Calendars::firstProtestantYear && year <= Calendars::lastProtestantYear;
}

// Prints each reckoning's answer, or its message on `err`; several reckonings may answer where
// one cannot.
template <typename Answer>
int print(const QList<Answer>& answers, bool tsv, QTextStream& out, QTextStream& err) {
    // A message that every reckoning gives (a year instead of a day) is said once.
    QStringList messages;
    // After removing duplicates, one entry is left exactly when every answer carries the same
    // text. A single empty entry falls through to the printing loop.
    for (const Answer& answer : answers)
        messages.append(answer.message);
    messages.removeDuplicates();
    if (messages.size() == 1 && !messages.first().isEmpty()) {
        err << messages.first() << '\n';
        return exitNotRead;
    }
    int answered = 0;
    for (const Answer& answer : answers) {
        if (!answer.isValid()) {
            // Flushing out before writing to err keeps the answers already written ahead of this
            // message when both streams go to one terminal or file.
            out.flush();
            // The reckoning's name prefixes the message only when several reckonings answer.
            err << (answers.size() > 1 ? stilName(answer.stil) + QStringLiteral(": ") : QString())
                << answer.message << '\n';
            continue;
        }
        out << (tsv ? answer.tsvLine() : answer.readable()) << '\n';
        ++answered;
    }
    // One answering reckoning is enough for exit status 0.
    return answered > 0 ? exitAnswered : exitNotRead;
}

int answerBirth(const RecordPhrase& day, const RecordAge& age, const std::optional<Stil>& chosen,
                bool tsv, QTextStream& out, QTextStream& err) {
    const BirthRange protestant = birthFromAge(Stil::Evangelisch, day, age);
    const RecordPhrase::Day death = day.dayIn(Stil::Evangelisch);
    // With a valid Protestant birth range and a death day that the reckoning has, the span from
    // the earliest possible birth to the death decides. Otherwise only the record's year is
    // checked against the Protestant years.
    const bool protestantToo = protestant.isValid() && death.dayNumber
                                   ? touchesProtestantYears(protestant.first, *death.dayNumber)
                                   : inProtestantYears(day.year());
    QList<BirthRange> answers;
    for (const Stil stil : reckonings(chosen, protestantToo))
        answers.append(birthFromAge(stil, day, age));
    return print(answers, tsv, out, err);
}

int answerBetween(const RecordPhrase& earlier, const RecordPhrase& later,
                  const std::optional<Stil>& chosen, bool tsv, QTextStream& out, QTextStream& err) {
    const AgeSpan protestant = ageBetween(Stil::Evangelisch, earlier, later);
    // With a valid Protestant span its two ends decide; otherwise either phrase's year lying in
    // the Protestant years is enough.
    const bool protestantToo =
        protestant.isValid() ? touchesProtestantYears(protestant.earlier, protestant.later)
                             : inProtestantYears(earlier.year()) || inProtestantYears(later.year());
    QList<AgeSpan> answers;
    for (const Stil stil : reckonings(chosen, protestantToo))
        answers.append(ageBetween(stil, earlier, later));
    return print(answers, tsv, out, err);
}
} // namespace

std::optional<AgeQuestion> ageQuestionOf(const QString& option) {
    if (option == alterOption)
        return AgeQuestion::Alter;
    if (option == zwischenOption)
        return AgeQuestion::Zwischen;
    return std::nullopt;
}

QString ageUsage() {
    return usageLines;
}

int answerAgeQuestion(const QList<AgeQuestion>& questions, const QStringList& texts,
                      const std::optional<Stil>& chosen, bool tsv, QTextStream& out,
                      QTextStream& err, const QString& usage) {
    // Exactly one question and two texts are required. "--alter --zwischen a b" or three texts
    // both fall to the usage.
    if (questions.size() != 1 || texts.size() != 2) {
        err << usage << '\n';
        return exitNotRead;
    }
    // The first text is a record phrase for both questions, and it is read before the second, so
    // its error is the one reported first.
    const RecordPhrase first = RecordPhrase::read(texts.at(0));
    if (!first.isValid()) {
        err << first.error() << '\n';
        return exitNotRead;
    }
    if (questions.first() == AgeQuestion::Alter) {
        const RecordAge age = RecordAge::read(texts.at(1));
        if (!age.isValid()) {
            err << age.error() << '\n';
            return exitNotRead;
        }
        return answerBirth(first, age, chosen, tsv, out, err);
    }
    const RecordPhrase second = RecordPhrase::read(texts.at(1));
    if (!second.isValid()) {
        err << second.error() << '\n';
        return exitNotRead;
    }
    return answerBetween(first, second, chosen, tsv, out, err);
}
