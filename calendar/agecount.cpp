/*
 * Turns an age recorded on a day into the range of days the person could have been born on, and
 * two days into an age between them, all in a reckoning's own calendar dates. monthsBack is the
 * shared step: it moves a number of months by month index and takes the month's last existing day
 * when the wanted day is missing; given a negative count it moves forward. birthFromAge counts
 * back from the day, widens the result by the age's smallest unit, and where months are involved
 * compares it with a forward count found by a bounded search, merging both into one range with
 * notes. ageBetween finds the largest whole-month count back that does not pass the earlier day,
 * then the forward count, and keeps the forward one only where it differs. The RecordPhrase
 * overloads first resolve the phrases to day numbers and return a result that holds only a message
 * when that fails; text, readable and tsvLine format results in German.
 */
#include "calendar/agecount.h"

#include "calendar/recordage.h"
#include "calendar/recordphrase.h"

#include <QRegularExpression>

namespace {
// German output templates: QString::arg fills %1, %2, … with the values in the order each caller
// passes them, so any change to a placeholder here must match its call.
const QString exactText = QStringLiteral("geboren am %1, %2");
const QString rangeText = QStringLiteral("geboren zwischen dem %1 und dem %2");
const QString otherExactText = QStringLiteral("  im %1 Kalender: %2");
const QString otherRangeText = QStringLiteral("  im %1 Kalender: zwischen dem %2 und dem %3");
const QString spanText = QStringLiteral("%1; insgesamt %2 %3");
const QString spanDatesText = QStringLiteral("  vom %1, %2 bis %3, %4");
const QString otherSpanText = QStringLiteral("  im %1 Kalender: vom %2 bis %3");
const QString gregorianCalendar = QStringLiteral("gregorianischen");
const QString julianCalendar = QStringLiteral("julianischen");
const QString approximateNote = QStringLiteral("ungefähre Angabe");
// %1 is the year of life and %2 one less, the completed years: the 5th year of life reads as 4
// completed years.
const QString yearOfLifeNote = QStringLiteral("im %1. Lebensjahr: %2 vollendete Jahre");
const QString monthEndNote =
    QStringLiteral("Den %1 gibt es nicht: gerechnet mit dem letzten Tag des Monats, dem %2.");
const QString protestantGapNote = QStringLiteral(
    "Den %1 gibt es im Stil evangelisch nicht: gerechnet mit dem letzten Tag davor, dem %2.");
const QString cutAtYearOneNote =
    QStringLiteral("Der Kalender beginnt mit dem 1. Januar 1; früher ist nicht gerechnet.");
const QString beforeYearOneMessage =
    QStringLiteral("Die Geburt fiele vor das Jahr %1: so weit reicht der Kalender nicht.");
const QString yearOnlyMessage =
    QStringLiteral("Für ein Alter ist ein Tag nötig, nicht nur das Jahr %1.");
const QString readAsText = QStringLiteral("„%1“ gelesen als %2, %3");
const QString hoursNote =
    QStringLiteral("ein Alter in Stunden: die Geburt kann auch auf den Tag davor fallen");
const QString countedBackNote =
    QStringLiteral("rückwärts vom Sterbe- oder Begräbnistag gezählt: %1");
const QString countedForwardNote =
    QStringLiteral("vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): %1");
const QString spanBackText = QStringLiteral("rückwärts vom späteren Tag gezählt: %1");
const QString spanForwardText =
    QStringLiteral("vorwärts vom früheren Tag gezählt (Jahre, dann Monate, dann Tage): %1");
const QString laterFirstMessage = QStringLiteral(
    "Der erste Tag (%1) liegt nach dem zweiten (%2): zuerst den früheren Tag, etwa die "
    "Geburt, dann den späteren.");

// Rounds toward negative infinity, where C++ division truncates toward zero: floorDiv(-1, 12) is
// -1, not 0, so in monthsBack index -1 becomes month 12 of year -1 instead of a month 0.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// ISO text of the day in the reckoning's own calendar, used for the first columns of
// BirthRange::tsvLine.
QString iso(Stil stil, qint64 day) {
    return Calendars::isoText(Calendars::ownDate(stil, day));
}

QString longDate(const CalendarDate& date) {
    return Calendars::longText(date);
}

QString weekday(qint64 day) {
    return Calendars::weekdayName(Calendars::dayOfWeek(day));
}

// "geboren am Sonntag, 3. November 1686" or "geboren zwischen dem … und dem …".
QString birthText(Stil stil, qint64 first, qint64 last) {
    // A single day is named with its weekday; a range shows only its two dates.
    if (first == last)
        return exactText.arg(weekday(first), longDate(Calendars::ownDate(stil, first)));
    return rangeText.arg(longDate(Calendars::ownDate(stil, first)),
                         longDate(Calendars::ownDate(stil, last)));
}

// The day `months` months after the given one, as one counts forward from a birth: a day the
// month lacks becomes its last day.
std::optional<qint64> monthsForward(Stil stil, qint64 dayNumber, qint64 months) {
    // Negating the count turns the backward step into a forward one, with the same clamping to the
    // month's last day; a count with no existing day gives none.
    const auto step = monthsBack(stil, dayNumber, -months);
    return step ? std::optional(step->dayNumber) : std::nullopt;
}

// Births counted forward: a month counted forward from the birth keeps the day of the month,
// or the month's last day where it is shorter, so that from 30 and 31 July 1702 nine months both
// end on 30 April 1703. Months differ by three days at most, the Protestant February 1700 by
// eleven: the births sought lie this near the day counted back.
constexpr qint64 forwardReach = 14;

// Whether months counted forward from a birth end on `day` or later, or on `day` or earlier; a
// count that runs before the year 1 does neither.
bool endsAtLeast(Stil stil, qint64 birth, qint64 months, qint64 day) {
    const auto end = monthsForward(stil, birth, months);
    return end && *end >= day;
}

bool endsAtMost(Stil stil, qint64 birth, qint64 months, qint64 day) {
    const auto end = monthsForward(stil, birth, months);
    return end && *end <= day;
}

// The first birth from which `months` months counted forward reach `day` or later: from the day
// counted back, a step at a time (the end moves with the birth, never back).
std::optional<qint64> firstReaching(Stil stil, qint64 day, qint64 months) {
    // The day counted back is the starting guess: the forward count from a birth lands at most
    // forwardReach days away from it.
    const auto anchor = monthsBack(stil, day, months);
    if (!anchor)
        return std::nullopt;
    qint64 birth = anchor->dayNumber;
    const qint64 lowest = birth - forwardReach;
    const qint64 highest = birth + forwardReach;
    // First move later until the forward end reaches the day, then back while the previous birth
    // still reaches it, which leaves the earliest such birth inside the ±14-day window.
    while (birth < highest && !endsAtLeast(stil, birth, months, day))
        ++birth;
    while (birth > lowest && endsAtLeast(stil, birth - 1, months, day))
        --birth;
    // The walk can stop at the window's edge without finding a match, so the result is checked
    // once more, and none is returned when it fails.
    return endsAtLeast(stil, birth, months, day) ? std::optional(birth) : std::nullopt;
}

// The last birth from which `months` months counted forward do not pass `day`.
std::optional<qint64> lastWithin(Stil stil, qint64 day, qint64 months) {
    // For 30 April 1703 and nine months the anchor is 30 July 1702, which ends on 30 April. 31
    // July also ends on 30 April because April lacks the 31st, and 1 August ends on 1 May, so the
    // walk stops at 31 July.
    const auto anchor = monthsBack(stil, day, months);
    if (!anchor)
        return std::nullopt;
    qint64 birth = anchor->dayNumber;
    const qint64 lowest = birth - forwardReach;
    const qint64 highest = birth + forwardReach;
    while (birth > lowest && !endsAtMost(stil, birth, months, day))
        --birth;
    while (birth < highest && endsAtMost(stil, birth + 1, months, day))
        ++birth;
    return endsAtMost(stil, birth, months, day) ? std::optional(birth) : std::nullopt;
}

// The births that give the age counted forward, or none: an age of months and days that no
// birth reaches forward (a month and 2 days to 1 April: from 27 February it is 29 March, from
// 28 February 30 March) was counted back.
std::optional<DaySpan> birthsCountedForward(Stil stil, qint64 dayNumber, const RecordAge& age,
                                            qint64 months, qint64 days) {
    std::optional<qint64> first;
    std::optional<qint64> last;
    // A day age needs the forward months to end exactly `days` before the day, and a week age up
    // to six days earlier as well. A month or year age needs `months` completed by the day but
    // `months + more` not completed before the next day.
    switch (age.smallestUnit()) {
    case RecordAge::Unit::Day:
    case RecordAge::Unit::Week: {
        const qint64 moreDays = age.smallestUnit() == RecordAge::Unit::Week ? 6 : 0;
        first = firstReaching(stil, dayNumber - days - moreDays, months);
        last = lastWithin(stil, dayNumber - days, months);
        break;
    }
    case RecordAge::Unit::Month:
    case RecordAge::Unit::Year: {
        const qint64 more = age.smallestUnit() == RecordAge::Unit::Month ? 1 : 12;
        first = firstReaching(stil, dayNumber + 1, months + more);
        last = lastWithin(stil, dayNumber, months);
        break;
    }
    // An age in hours has no forward count: first and last stay empty and the result is none.
    case RecordAge::Unit::Hour:
        break;
    }
    // None means no birth gives the age when counted forward; birthFromAge then keeps the backward
    // count alone.
    if (!first || !last || *first > *last)
        return std::nullopt;
    return DaySpan{*first, *last};
}

QString monthEndText(Stil stil, const MonthsBack& step) {
    const CalendarDate& w = step.wanted;
    // Only the Protestant reckoning's February 1700 gets the wording about the missing days; every
    // other clamp reads as a short month.
    const bool gap = stil == Stil::Evangelisch && w.year == 1700 && w.month == 2;
    return (gap ? protestantGapNote : monthEndNote).arg(longDate(w), longDate(step.taken));
}

// The phrase's day in the reckoning, or the message why there is none.
std::optional<qint64> dayOf(Stil stil, const RecordPhrase& phrase, QString& message) {
    // An invalid phrase reports its own error, and a bare year is refused because it has no day.
    // dayIn can still fail and pass on its message. On success the message is left untouched, so
    // ageBetween can reuse one string for both phrases.
    if (!phrase.isValid()) {
        message = phrase.error();
        return std::nullopt;
    }
    if (phrase.isYear()) {
        message = yearOnlyMessage.arg(phrase.year());
        return std::nullopt;
    }
    const RecordPhrase::Day day = phrase.dayIn(stil);
    if (!day.dayNumber)
        message = day.message;
    return day.dayNumber;
}
} // namespace

// Works on the month index year*12 + month-1. For 31 March 1750 less one month the index is 21001,
// which gives year 1750 and month 2. The 31st, 30th and 29th of that February do not exist, so the
// 28th is taken, while wanted stays 31 February and clamped() is true.
std::optional<MonthsBack> monthsBack(Stil stil, qint64 dayNumber, qint64 months) {
    const CalendarDate from = Calendars::ownDate(stil, dayNumber);
    const qint64 index = from.year * 12 + (from.month - 1) - months;
    const qint64 year = floorDiv(index, 12);
    const int month = int(index - year * 12) + 1;
    const CalendarDate wanted{year, month, from.day};
    // The Protestant February 1700 ended on the 18th.
    for (int day = from.day; day >= 1; --day) {
        const CalendarDate taken{year, month, day};
        if (const auto number = Calendars::existingDay(stil, taken))
            return MonthsBack{*number, wanted, taken};
    }
    // Reached only when not even the 1st of the target month exists in the reckoning.
    return std::nullopt;
}

BirthRange birthFromAge(Stil stil, qint64 dayNumber, const RecordAge& age) {
    BirthRange birth;
    birth.stil = stil;
    birth.from = dayNumber;
    // Years fold into months and the rest into days: 2 years 3 months is 27 months, and 2 weeks 3
    // days is 17 days. Hours add only whole days, so 30 hours adds 1.
    const qint64 months = qint64(age.years()) * 12 + age.months();
    const qint64 days = qint64(age.weeks()) * 7 + age.days() + age.hours() / 24;
    // The latest possible birth is this step back in months, then `days` back by day number; the
    // step is missing when the months reach before the year 1.
    const auto step = monthsBack(stil, dayNumber, months);
    // One unit more than the age names, and a day later: the first day it could have been.
    std::optional<qint64> before;
    // before is the day just ahead of the earliest birth. For 30 hours the last birth is step-1
    // and the first step-2, two days. A day age leaves it empty, which makes the result exact. A
    // week age spans seven days, step-days-6 to step-days.
    switch (age.smallestUnit()) {
    case RecordAge::Unit::Hour:
        if (step)
            before = step->dayNumber - days - 2;
        break;
    case RecordAge::Unit::Day:
        break;
    case RecordAge::Unit::Week:
        if (step)
            before = step->dayNumber - days - 7;
        break;
    case RecordAge::Unit::Month:
    case RecordAge::Unit::Year: {
        const qint64 more = age.smallestUnit() == RecordAge::Unit::Month ? 1 : 12;
        // Before the year 1 the range is cut there.
        const auto further = monthsBack(stil, dayNumber, months + more);
        // When even the longer count runs before the year 1, before is set so that first lands one
        // day ahead of the calendar's first day; that sets `cut` below, and first is then raised
        // to the first day.
        before = further ? further->dayNumber
                         : Calendars::firstDayOfYear(stil, Calendars::firstYear) - 2;
        break;
    }
    }
    // The latest birth itself must fall in the first year or later; otherwise only the message is
    // set and first and last stay 0.
    if (!step || Calendars::ownDate(stil, step->dayNumber - days).year < Calendars::firstYear) {
        birth.message = beforeYearOneMessage.arg(Calendars::firstYear);
        return birth;
    }
    birth.last = step->dayNumber - days;
    // Only a day age leaves before empty, so only it is exact, with first equal to last.
    birth.exact = !before;
    birth.first = before ? *before + 1 : birth.last;
    const qint64 firstDay = Calendars::firstDayOfYear(stil, Calendars::firstYear);
    const bool cut = birth.first < firstDay;
    birth.first = qMax(birth.first, firstDay);
    // Counted forward from the birth, an age in months can end on other days.
    if (months != 0 && !cut) {
        const DaySpan back{birth.first, birth.last};
        const auto forward = birthsCountedForward(stil, dayNumber, age, months, days);
        // Where the spans differ the range becomes their hull: a backward count of days 10–12 and
        // a forward count of 11–14 give 10–14, and both spans go into the notes.
        if (forward && *forward != back) {
            birth.countedBack = back;
            birth.countedForward = forward;
            birth.first = qMin(back.first, forward->first);
            birth.last = qMax(back.last, forward->last);
            birth.exact = false;
            birth.notes.append(countedBackNote.arg(birthText(stil, back.first, back.last)));
            birth.notes.append(
                countedForwardNote.arg(birthText(stil, forward->first, forward->last)));
        }
    }
    // The notes are appended in a fixed order: the two counts, hours, year of life, month end, cut
    // and approximate; readable and tsvLine print them in that order.
    if (age.smallestUnit() == RecordAge::Unit::Hour)
        birth.notes.append(hoursNote);
    if (age.yearOfLife() > 0)
        birth.notes.append(yearOfLifeNote.arg(age.yearOfLife()).arg(age.yearOfLife() - 1));
    // step exists here, since the check above returns when it is missing.
    if (step->clamped())
        birth.notes.append(monthEndText(stil, *step));
    if (cut)
        birth.notes.append(cutAtYearOneNote);
    if (age.isApproximate())
        birth.notes.append(approximateNote);
    return birth;
}

// The day is checked before the age, so when both fail only the day's message is returned.
BirthRange birthFromAge(Stil stil, const RecordPhrase& day, const RecordAge& age) {
    QString message;
    const auto dayNumber = dayOf(stil, day, message);
    if (!dayNumber) {
        BirthRange birth;
        birth.stil = stil;
        birth.message = message;
        return birth;
    }
    if (!age.isValid()) {
        BirthRange birth;
        birth.stil = stil;
        birth.message = age.error();
        return birth;
    }
    return birthFromAge(stil, *dayNumber, age);
}

QString dayReadText(Stil stil, const QString& typed, qint64 dayNumber) {
    // Matches plain numeric dates such as "15.3.1750" or "1750-03-15", with spaces allowed around
    // the parts; the static pattern is built once and shared by all calls.
    static const QRegularExpression plainDate(QStringLiteral(
        "^\\s*(\\d{1,2}\\s*\\.\\s*\\d{1,2}\\s*\\.\\s*\\d{1,4}|\\d{1,4}-\\d{1,2}-\\d{1,2})\\s*$"));
    if (plainDate.match(typed).hasMatch())
        return {};
    // Anything else, such as a feast name, is echoed collapsed to single spaces, with the weekday
    // and date it was read as.
    return readAsText.arg(typed.simplified(), weekday(dayNumber),
                          longDate(Calendars::ownDate(stil, dayNumber)));
}

QString BirthRange::text() const {
    return birthText(stil, first, last);
}

QString BirthRange::readable() const {
    // Which calendar each end lies in decides the other calendar shown and its label.
    const bool julianFirst = Calendars::isJulianDay(stil, first);
    const bool julianLast = Calendars::isJulianDay(stil, last);
    QStringList lines{stilName(stil) + QStringLiteral(": ") + text()};
    // An exact birth shows its day in the other calendar; a range within one calendar shows both
    // ends in the other calendar.
    if (exact) {
        lines.append(otherExactText.arg(julianFirst ? gregorianCalendar : julianCalendar,
                                        longDate(Calendars::otherDate(stil, first))));
    } else if (julianFirst == julianLast) {
        lines.append(otherRangeText.arg(julianFirst ? gregorianCalendar : julianCalendar,
                                        longDate(Calendars::otherDate(stil, first)),
                                        longDate(Calendars::otherDate(stil, last))));
    } else {
        // A range across the change of calendar: its ends in one calendar.
        lines.append(otherRangeText.arg(gregorianCalendar,
                                        longDate(Calendars::gregorianDate(first)),
                                        longDate(Calendars::gregorianDate(last))));
    }
    for (const QString& note : notes)
        lines.append(QStringLiteral("  ") + note);
    return lines.join(QLatin1Char('\n'));
}

QString BirthRange::tsvLine() const {
    // Six tab-separated columns; the last one joins the text and its notes with "; ".
    return QStringList{stilName(stil),
                       iso(stil, first),
                       iso(stil, last),
                       Calendars::isoText(Calendars::gregorianDate(first)),
                       Calendars::isoText(Calendars::gregorianDate(last)),
                       (QStringList{text()} + notes).join(QStringLiteral("; "))}
        .join(QLatin1Char('\t'));
}

AgeSpan ageBetween(Stil stil, qint64 earlier, qint64 later) {
    AgeSpan span;
    span.stil = stil;
    span.earlier = earlier;
    span.later = later;
    // A reversed pair returns only a message; years, months, days and totalDays stay 0.
    if (earlier > later) {
        span.message = laterFirstMessage.arg(longDate(Calendars::ownDate(stil, earlier)),
                                             longDate(Calendars::ownDate(stil, later)));
        return span;
    }
    span.totalDays = later - earlier;
    const CalendarDate from = Calendars::ownDate(stil, earlier);
    const CalendarDate to = Calendars::ownDate(stil, later);
    // The months between the two month numbers, or one fewer; counting back is monotonic, so the
    // guess is corrected a step at a time.
    qint64 months = (to.year * 12 + to.month) - (from.year * 12 + from.month);
    std::optional<MonthsBack> step = monthsBack(stil, later, months);
    while (months > 0 && (!step || step->dayNumber < earlier))
        step = monthsBack(stil, later, --months);
    // Covers a guess that was too low: each further month is taken while its day still lies on or
    // after the earlier day.
    for (auto next = monthsBack(stil, later, months + 1); next && next->dayNumber >= earlier;
         next = monthsBack(stil, later, months + 1)) {
        ++months;
        step = next;
    }
    span.years = int(months / 12);
    span.months = int(months % 12);
    span.days = int(step->dayNumber - earlier);
    if (step->clamped())
        span.monthEnd = step;
    // Forward from the earlier day: the whole months that do not pass the later one, then days.
    qint64 forwardMonths = months;
    while (forwardMonths > 0 &&
           monthsForward(stil, earlier, forwardMonths).value_or(later + 1) > later)
        --forwardMonths;
    while (monthsForward(stil, earlier, forwardMonths + 1).value_or(later + 1) <= later)
        ++forwardMonths;
    const int forwardDays =
        int(later - monthsForward(stil, earlier, forwardMonths).value_or(earlier));
    // countedForward is set only where months or days differ; readable and tsvLine show it only
    // then.
    if (forwardMonths != months || forwardDays != span.days)
        span.countedForward =
            AgeSpan::Parts{int(forwardMonths / 12), int(forwardMonths % 12), forwardDays};
    return span;
}

AgeSpan ageBetween(Stil stil, const RecordPhrase& earlier, const RecordPhrase& later) {
    QString message;
    const auto first = dayOf(stil, earlier, message);
    const auto second = first ? dayOf(stil, later, message) : std::nullopt;
    if (!first || !second) {
        AgeSpan span;
        span.stil = stil;
        span.message = message;
        return span;
    }
    return ageBetween(stil, *first, *second);
}

QString AgeSpan::text() const {
    return ageText(years, months, 0, days);
}

QString AgeSpan::readable() const {
    const bool julianEarlier = Calendars::isJulianDay(stil, earlier);
    const bool julianLater = Calendars::isJulianDay(stil, later);
    // Across the change of calendar both ends are shown in the Gregorian calendar as well.
    const bool otherJulian = !julianEarlier && !julianLater;
    const auto other = [&](qint64 day) {
        return longDate(julianEarlier != julianLater ? Calendars::gregorianDate(day)
                                                     : Calendars::otherDate(stil, day));
    };
    // The first line ends in "insgesamt N Tag" only for exactly one day, "Tage" otherwise.
    QStringList lines{
        stilName(stil) + QStringLiteral(": ") +
            spanText.arg(text()).arg(totalDays).arg(totalDays == 1 ? QStringLiteral("Tag")
                                                                   : QStringLiteral("Tage")),
        spanDatesText.arg(weekday(earlier), longDate(Calendars::ownDate(stil, earlier)),
                          weekday(later), longDate(Calendars::ownDate(stil, later))),
        otherSpanText.arg(otherJulian ? julianCalendar : gregorianCalendar, other(earlier),
                          other(later))};
    if (countedForward) {
        lines.append(QStringLiteral("  ") + spanBackText.arg(text()));
        lines.append(QStringLiteral("  ") +
                     spanForwardText.arg(ageText(countedForward->years, countedForward->months, 0,
                                                 countedForward->days)));
    }
    if (monthEnd)
        lines.append(QStringLiteral("  ") + monthEndText(stil, *monthEnd));
    return lines.join(QLatin1Char('\n'));
}

QString AgeSpan::tsvLine() const {
    // Five tab-separated columns, or eight when the forward count differs.
    QStringList fields{stilName(stil), QString::number(years), QString::number(months),
                       QString::number(days), QString::number(totalDays)};
    if (countedForward)
        fields << QString::number(countedForward->years) << QString::number(countedForward->months)
               << QString::number(countedForward->days);
    return fields.join(QLatin1Char('\t'));
}

// An overlap test: the span touches the Protestant years when it starts no later than the last day
// of lastProtestantYear and ends no earlier than the first day of firstProtestantYear, both as
// Julian day numbers.
bool touchesProtestantYears(qint64 first, qint64 last) {
    return first <= Calendars::lastDayOfYear(Stil::Julianisch, Calendars::lastProtestantYear) &&
           last >= Calendars::firstDayOfYear(Stil::Julianisch, Calendars::firstProtestantYear);
}
