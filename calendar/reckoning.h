#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The three ways of counting the days and Easter that church records use.
//  - gregorianisch: the Gregorian calendar and the Gregorian Easter;
//  - julianisch: the Julian calendar and the Julian Easter;
//  - evangelisch: the Protestant German territories: Julian up to 18 February 1700, which was
//    followed by 1 March 1700; from then on the Gregorian calendar with the Easter of the
//    "improved calendar" until 1775 (differing from the Gregorian Easter only in 1724 and 1744),
//    and from 1776 on the same as gregorianisch.
enum class Stil { Gregorianisch, Julianisch, Evangelisch };

// "gregorianisch", "julianisch", "evangelisch".
QString stilName(Stil stil);
// The reckoning of a name as stilName gives it (ignoring letter case); none for another text.
std::optional<Stil> stilOfName(const QString& name);

// A day, month and year of one calendar.
struct CalendarDate {
    qint64 year = 0;
    int month = 0;
    int day = 0;
    bool operator==(const CalendarDate&) const = default;
};

// Days are counted as in DateValue, from 1 January 1970 (Gregorian), so one number names the
// same day in every calendar.
namespace Calendars {
constexpr qint64 firstYear = 1;
constexpr qint64 lastYear = 9999;
// The years in which the Protestant reckoning can differ from the Gregorian one.
constexpr qint64 firstProtestantYear = 1700;
constexpr qint64 lastProtestantYear = 1775;

qint64 gregorianDay(qint64 year, int month, int day);
CalendarDate gregorianDate(qint64 dayNumber);
qint64 julianDay(qint64 year, int month, int day);
CalendarDate julianDate(qint64 dayNumber);
// 1 March 1700 in the Protestant reckoning, the first Gregorian day there.
qint64 protestantSwitchDay();

// Whether the reckoning counts this day in the Julian calendar.
bool isJulianDay(Stil stil, qint64 dayNumber);
// The day in the reckoning's own calendar.
CalendarDate ownDate(Stil stil, qint64 dayNumber);
// The same day in the other calendar than the reckoning's own (Julian for a Gregorian day).
CalendarDate otherDate(Stil stil, qint64 dayNumber);
// The day number of a date in the reckoning's own calendar; a day outside its month carries
// over by counting days from the first of the month (the month must lie in 1 to 12).
qint64 dayNumberOf(Stil stil, qint64 year, int month, qint64 day);
// The day number of a date that exists in the reckoning: a real day of its month, and in the
// Protestant reckoning none of 19 to 29 February 1700.
std::optional<qint64> existingDay(Stil stil, const CalendarDate& date);
// Whether February of the year has 29 days in the reckoning's own calendar.
bool isLeapYear(Stil stil, qint64 year);

qint64 firstDayOfYear(Stil stil, qint64 year);
qint64 lastDayOfYear(Stil stil, qint64 year);
// Easter Sunday of the year in the reckoning.
qint64 easterSunday(Stil stil, qint64 year);

// 1 = Sunday, ... 7 = Saturday, as DateValue counts.
int dayOfWeek(qint64 dayNumber);
// "Sonntag" ... "Samstag" for 1 to 7.
QString weekdayName(int dayOfWeek);
// "März" for 3.
QString monthName(int month);
// "1750-03-18"; the year with at least four digits, so "0000-12-30" and "10000-01-01".
QString isoText(const CalendarDate& date);
// "18.03.1750", as Germans write a date in figures; the year with at least four digits.
QString numericText(const CalendarDate& date);
// "18. März 1750".
QString longText(const CalendarDate& date);
} // namespace Calendars
