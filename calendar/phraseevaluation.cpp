/*
 * Turns a parsed day expression into a day number in one reckoning (Stil), or into a German
 * message saying why that day does not exist. dayOfDate checks a plain calendar date and explains
 * the 19–29 February 1700 gap of the Protestant style on its own. evaluateDay handles the offset
 * kinds (vigil, octave, shift, weekday before or after, Sunday in the octave) by evaluating the
 * base expression first and moving from its day, so notes found on the base are carried along. The
 * Sundays, feasts and Ember days are looked up in a ChurchYear built for the phrase's year.
 */
#include "calendar/phraseevaluation.h"

#include "calendar/churchyear.h"
#include "calendar/feasts.h"
#include "calendar/romannumerals.h"

namespace {
const QString noSuchDateMessage = QStringLiteral("Den %1. %2 %3 gibt es nicht.");
const QString protestantGapMessage =
    QStringLiteral("Den %1. Februar 1700 gibt es im Stil evangelisch nicht: auf den 18. Februar "
                   "1700 folgte der 1. März 1700.");
const QString feastInGapMessage =
    QStringLiteral("%1 fiel 1700 im Stil evangelisch aus: auf den 18. Februar 1700 folgte der "
                   "1. März 1700.");
const QString noSuchSundayMessage = QStringLiteral("Das Jahr %1 hat im Stil %2 keinen Sonntag %3.");
// Placeholders are filled lowest number first, so tooFew's arguments land as count in %3, the word
// in %4 and the ordinal in %5: a 26 asked of 24 Sundays after Pentecost reads "keinen 26. Sonntag
// nach Pfingsten, nur 24."
const QString tooFewSundaysMessage =
    QStringLiteral("Das Jahr %1 hat im Stil %2 keinen %5 Sonntag %4, nur %3.");
const QString onlyFourAdventMessage = QStringLiteral("Es gibt nur vier Adventssonntage.");
const QString wrongWeekdayMessage = QStringLiteral("Der %1 war im Stil %2 ein %3, kein %4.");
const QString emberWeeksMessage =
    QStringLiteral("„Quatember“ nennt vier Wochen; ihre Mittwoche im Stil %1: %2.");
const QStringList emberSeasonNames = {
    QStringLiteral("nach Invocavit"), QStringLiteral("nach Pfingsten"),
    QStringLiteral("nach Kreuzerhöhung"), QStringLiteral("nach Lucia")};
const QString lastSundayNote =
    QStringLiteral("Das Jahr %1 hat im Stil %2 nur %3 Sonntage nach Pfingsten: die Messe des 24. "
                   "wird am letzten Sonntag vor dem Advent gelesen.");
const QString resumedSundayNote =
    QStringLiteral("Die Dominica %1 post Epiphaniam fiel %2 im Stil %3 nicht vor Septuagesima: sie "
                   "wurde nach dem 23. Sonntag nach Pfingsten nachgeholt.");

const QString noSundayInOctaveMessage =
    QStringLiteral("%1 fiel %2 im Stil %3 auf einen Sonntag: in seiner Oktav liegt kein weiterer "
                   "Sonntag.");
} // namespace

RecordPhrase::Day dayOfDate(Stil stil, const CalendarDate& date) {
    if (const auto day = Calendars::existingDay(stil, date))
        return {day, {}, {}};
    // Reached only when existingDay has no day; 19 to 29 February are the dropped days, 29
    // included because 1700 had one in the old style.
    if (stil == Stil::Evangelisch && date.year == 1700 && date.month == 2 && date.day >= 19 &&
        date.day <= 29)
        return {std::nullopt, protestantGapMessage.arg(date.day), {}};
    // A month outside 1..12 is shown as its number with a full stop (13 gives "13."), because
    // monthName is asked only for the twelve months.
    const QString month = date.month >= 1 && date.month <= 12
                              ? Calendars::monthName(date.month)
                              : QString::number(date.month) + QLatin1Char('.');
    return {std::nullopt, noSuchDateMessage.arg(date.day).arg(month).arg(date.year), {}};
}

RecordPhrase::Day evaluateDay(const DayExpression& e, Stil stil, qint64 year) {
    using Kind = DayExpression::Kind;
    // A style written in the phrase overrides the caller's style and is passed on to any base
    // expression evaluated below.
    if (e.stil)
        stil = *e.stil;
    const auto none = [](const QString& message) {
        return RecordPhrase::Day{std::nullopt, message, {}};
    };
    switch (e.kind) {
    case Kind::Date: {
        // A date of a double date may name its own year ("31. Dec. 1699 / 10. Jan. 1700").
        const CalendarDate date{e.date.year ? e.date.year : year, e.date.month, e.date.day};
        RecordPhrase::Day day = dayOfDate(stil, date);
        // Weekdays count 1 for Sunday to 7 for Saturday; a written weekday that disagrees with the
        // existing date turns the whole result into a message instead of a day.
        if (day.dayNumber && e.weekday && Calendars::dayOfWeek(*day.dayNumber) != e.weekday)
            return none(wrongWeekdayMessage.arg(
                Calendars::longText(date), stilName(stil),
                Calendars::weekdayName(Calendars::dayOfWeek(*day.dayNumber)),
                Calendars::weekdayName(e.weekday)));
        return day;
    }
    case Kind::Vigil:
    case Kind::Octave:
    case Kind::Shift:
    case Kind::Weekday:
    case Kind::SundayInOctave: {
        // A base without a day is returned unchanged, so its own message reaches the caller.
        RecordPhrase::Day base = evaluateDay(*e.base, stil, year);
        if (!base.dayNumber)
            return base;
        const qint64 b = *base.dayNumber;
        if (e.kind == Kind::Vigil)
            return {b - 1, {}, base.notes};
        if (e.kind == Kind::Octave)
            return {b + 7, {}, base.notes};
        if (e.kind == Kind::Shift)
            return {b + e.number, {}, base.notes};
        if (e.kind == Kind::SundayInOctave) {
            const int weekday = Calendars::dayOfWeek(b);
            if (weekday == 1)
                return none(noSundayInOctaveMessage
                                .arg(e.base->name.isEmpty() ? QStringLiteral("Der Tag")
                                                            : e.base->name)
                                .arg(year)
                                .arg(stilName(stil)));
            // Steps forward to the next Sunday: a Wednesday (4) moves 8 − 4 = 4 days, a Saturday
            // (7) moves 1. A Sunday base (1) would land on the octave day itself, which is why it
            // is refused above.
            return {b + 8 - weekday, {}, base.notes};
        }
        const int w = Calendars::dayOfWeek(b);
        // Counts to the first wanted weekday strictly after the base: from a Wednesday (w = 4) to
        // a Friday (6) gives (6 − 4 + 6) % 7 + 1 = 2 days. The same weekday gives 7 days, never
        // the base itself.
        if (e.direction > 0)
            return {b + (e.number - w + 6) % 7 + 1, {}, base.notes};
        // The mirror image going backwards: from a Wednesday (4) to the Monday before (2) gives (4
        // − 2 + 6) % 7 + 1 = 2 days back.
        return {b - (w - e.number + 6) % 7 - 1, {}, base.notes};
    }
    default:
        break;
    }

    // Built only for the kinds below, after every offset kind has already returned.
    const ChurchYear church(stil, year);
    const auto tooFew = [&](int count, const char* after, int n) {
        return none(tooFewSundaysMessage.arg(year)
                        .arg(stilName(stil))
                        .arg(count)
                        .arg(QLatin1String(after))
                        .arg(QString::number(n) + QLatin1Char('.')));
    };
    switch (e.kind) {
    case Kind::Sunday:
        if (const auto day = church.sundayNamed(e.name))
            return {day, {}, {}};
        return none(noSuchSundayMessage.arg(year).arg(stilName(stil), e.name));
    case Kind::Feast:
        // When the feast has no day, the message given is the one about the 1700 gap.
        if (const auto day = church.feastDay(*e.feast)) {
            // "Feria IV Cinerum": the weekday written with the feast.
            if (e.weekday && Calendars::dayOfWeek(*day) != e.weekday)
                return none(wrongWeekdayMessage.arg(
                    Calendars::longText(Calendars::ownDate(stil, *day)), stilName(stil),
                    Calendars::weekdayName(Calendars::dayOfWeek(*day)),
                    Calendars::weekdayName(e.weekday)));
            // A note written with the expression becomes the only note of the result.
            return {day, {}, e.note.isEmpty() ? QStringList() : QStringList{e.note}};
        }
        return none(feastInGapMessage.arg(e.name));
    case Kind::EpiphanySunday: {
        if (e.number <= church.epiphanySundays())
            return {church.sundayNamed(epiphanySundayName(e.number)), {}, {}};
        // In a year of more than 24 Sundays after Pentecost, the Sundays after Epiphany left
        // out before Septuagesima are said between the twenty-third and the last, the sixth
        // right before the last.
        const int resumed = church.pentecostSundays() - 24;
        // Only an expression marked resumable may be moved into the Pentecost season; any other
        // count beyond the Epiphany Sundays is refused as too few.
        if (e.resumable && e.number <= 6 && resumed > 0 && e.number > 6 - resumed)
            return {church.pentecostSunday(23 + e.number - (6 - resumed)),
                    {},
                    {resumedSundayNote.arg(romanNumeral(e.number)).arg(year).arg(stilName(stil))}};
        return tooFew(church.epiphanySundays(), "nach Epiphanias", e.number);
    }
    case Kind::TrinitySunday:
        if (e.number <= church.trinitySundays())
            return {church.sundayNamed(trinitySundayName(e.number)), {}, {}};
        return tooFew(church.trinitySundays(), "nach Trinitatis", e.number);
    case Kind::AdventSunday:
        if (e.number <= 4)
            return {church.sundayNamed(adventSundayName(e.number)), {}, {}};
        return none(onlyFourAdventMessage);
    case Kind::PentecostSunday:
        if (e.number <= church.pentecostSundays())
            return {church.pentecostSunday(e.number), {}, {}};
        // The Mass of the twenty-fourth is always said on the last Sunday before Advent.
        if (e.number == 24 && church.pentecostSundays() == 23)
            return {church.pentecostSunday(23),
                    {},
                    {lastSundayNote.arg(year).arg(stilName(stil)).arg(23)}};
        return tooFew(church.pentecostSundays(), "nach Pfingsten", e.number);
    case Kind::LastSunday:
        return {church.pentecostSunday(church.pentecostSundays()), {}, {}};
    case Kind::Ember:
        // The Ember days are Wednesday, Friday and Saturday; any weekday from Monday of the
        // Ember week ("Montag in der Quatemberwoche") counts from its Wednesday.
        return {church.emberWednesday(e.number) + e.weekday - 4, {}, {}};
    case Kind::EmberWeeks: {
        QStringList weeks;
        // Without a season, the answer is the four Ember Wednesdays of the year, listed inside a
        // message rather than given as a day.
        for (int season = 0; season < 4; ++season)
            weeks.append(
                Calendars::longText(Calendars::ownDate(stil, church.emberWednesday(season))) +
                QStringLiteral(" (") + emberSeasonNames.at(season) + QLatin1Char(')'));
        return none(emberWeeksMessage.arg(stilName(stil), weeks.join(QStringLiteral(", "))));
    }
    default:
        // Any other kind gives neither a day nor a message.
        return none({});
    }
}
