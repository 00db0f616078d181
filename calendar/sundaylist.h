#pragma once

#include "calendar/datevalue.h"
#include "calendar/sundaywalk.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The named Sundays of a year, found by walking from Sunday to Sunday and naming each one by
// comparing its day of year with Easter's.
struct SundayList {
    QStringList rows;
    // The Julian list only: for each row "= Sonntag 22. April 2024".
    QStringList entries;
    // Texts to tell the user, in order; they appear only when the walk cannot find a Sunday.
    QStringList notices;
};

// Years up to this one are refused by the calculator.
constexpr qint64 lastRefusedYear = 1600;

// The Gregorian list of the year. `walk` is the date value to walk with (its time of day is
// kept), `easter` Gregorian Easter Sunday of the year.
SundayList gregorianSundayList(DateValue walk, qint64 year, DateValue easter);

// The Julian list of the year: `julianEaster` is Julian Easter held by its Julian numbers, and
// every date value of the year on its day of week counts as a Julian Sunday.
SundayList julianSundayList(DateValue walk, qint64 year, DateValue julianEaster);

// The date of row `row` of the Gregorian list: the year's first Sunday plus `row` weeks.
DateValue sundayOfRow(DateValue date, qint64 year, qint64 row);

// "= Sonntag " + day + ". " + German month name ("Marz" with a plain a) + " " + four-digit year.
QString julianEntry(const DateValue& date);

// The text with every character other than 0 to 9 removed.
QString digitsOnly(const QString& text);

// The text's leading decimal number, 0 when it has none; saturates at the 64-bit limits.
qint64 yearValue(const QString& text);
