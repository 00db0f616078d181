#pragma once

#include "calendar/reckoning.h"

#include <QString>
#include <QStringList>

#include <optional>

class RecordAge;
class RecordPhrase;

// Ages are counted in the reckoning's own calendar dates, as people kept their birthdays: whole
// months back from the later day (years as twelve months), then days back by day number. A day
// that the month reached lacks (31 March less one month) becomes that month's last day.
//
// A pastor may have counted the other way, forward from the birth: birthdays, then months, then
// days. Across months of different length the two counts differ by a few days (14 February 1701
// to 3 September 1763 is 62 years, 6 months and 20 days forward, 17 days back); where they do,
// the answers give both.

// A day a number of months before another, in the reckoning's own calendar.
struct MonthsBack {
    qint64 dayNumber = 0;
    // The date counted to, which may not exist ("31. Februar 1750"), and the day taken for it.
    CalendarDate wanted;
    CalendarDate taken;
    bool clamped() const { return wanted != taken; }
};
// None before the year 1.
std::optional<MonthsBack> monthsBack(Stil stil, qint64 dayNumber, qint64 months);

// The first and last of a run of days.
struct DaySpan {
    qint64 first = 0;
    qint64 last = 0;
    bool operator==(const DaySpan&) const = default;
};

// The birth that an age on a day gives: one day when the age names its days, otherwise every
// day on which a person of that age could have been born.
struct BirthRange {
    Stil stil = Stil::Gregorianisch;
    // The day the age was counted back from.
    qint64 from = 0;
    qint64 first = 0;
    qint64 last = 0;
    // The age named its days: first and last are the same day.
    bool exact = false;
    // Why there is no answer (a day that does not exist, a birth before the year 1); empty when
    // there is one.
    QString message;
    // The month end taken for a day the month lacked, the year of life, an approximate age,
    // each count's birth where the two counts differ.
    QStringList notes;
    // Where counting back from the day and forward from the birth give different days: each
    // count's days; first and last then reach over both.
    std::optional<DaySpan> countedBack;
    std::optional<DaySpan> countedForward;

    bool isValid() const { return message.isEmpty(); }
    // "geboren am Sonntag, 3. November 1686" or "geboren zwischen dem 16. März 1686 und dem
    // 15. März 1687".
    QString text() const;
    // A few lines of German: the birth in the reckoning's calendar and in the other one, and
    // the notes.
    QString readable() const;
    // reckoning, first and last day in the reckoning's calendar, first and last day in the
    // Gregorian calendar, the text and its notes; tab-separated.
    QString tsvLine() const;
};

BirthRange birthFromAge(Stil stil, qint64 dayNumber, const RecordAge& age);

// "„Dominica Oculi 1750“ gelesen als Sonntag, 1. März 1750": the day a day given by its name was
// read as, in the reckoning's calendar; empty for a plain date ("15.3.1750"), which names its
// day itself.
QString dayReadText(Stil stil, const QString& typed, qint64 dayNumber);
// The day the phrase names in the reckoning, less the age.
BirthRange birthFromAge(Stil stil, const RecordPhrase& day, const RecordAge& age);

// The age between two days, counted so that the age, taken back from the later day, gives the
// earlier one.
struct AgeSpan {
    Stil stil = Stil::Gregorianisch;
    qint64 earlier = 0;
    qint64 later = 0;
    int years = 0;
    int months = 0;
    int days = 0;
    // Days from the earlier to the later day by day number, so across a change of calendar too.
    qint64 totalDays = 0;
    // The month end taken when the whole months, counted back from the later day, reached a day
    // the month lacked.
    std::optional<MonthsBack> monthEnd;
    QString message;

    bool isValid() const { return message.isEmpty(); }
    // The age counted forward from the earlier day, where it differs from the one counted back.
    struct Parts {
        int years = 0;
        int months = 0;
        int days = 0;
    };
    std::optional<Parts> countedForward;

    // "63 Jahre, 4 Monate, 12 Tage".
    QString text() const;
    QString readable() const;
    // reckoning, years, months, days, days in all; tab-separated; then the years, months and
    // days counted forward where they differ.
    QString tsvLine() const;
};

AgeSpan ageBetween(Stil stil, qint64 earlier, qint64 later);
// The days the phrases name in the reckoning; the first must not be after the second.
AgeSpan ageBetween(Stil stil, const RecordPhrase& earlier, const RecordPhrase& later);

// Whether days from `first` to `last` reach into the years in which the Protestant reckoning
// differs from both calendars.
bool touchesProtestantYears(qint64 first, qint64 last);
