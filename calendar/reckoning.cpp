/*
 * Converts between day numbers, counted in days from 1 January 1970 (Gregorian), and dates in the
 * Gregorian and Julian calendars, and lays the three reckonings over them. Gregorian dates go
 * through DateValue, while Julian dates use integer Julian Day Number formulas shifted by the
 * Julian Day of 1970. The Protestant reckoning picks its calendar by day number once a day is
 * known, and by year and month while a date is still being turned into a number. existingDay
 * converts a date to a number and back to reject dates that do not exist.
 */
#include "calendar/reckoning.h"

#include "calendar/datevalue.h"
#include "calendar/easter.h"

#include <array>

namespace {
// The order must match the Stil enumerators, since stilName and stilOfName convert by index.
const std::array<QString, 3> stilNames = {
    QStringLiteral("gregorianisch"), QStringLiteral("julianisch"), QStringLiteral("evangelisch")};

const std::array<QString, 7> weekdayNames = {
    QStringLiteral("Sonntag"),  QStringLiteral("Montag"),     QStringLiteral("Dienstag"),
    QStringLiteral("Mittwoch"), QStringLiteral("Donnerstag"), QStringLiteral("Freitag"),
    QStringLiteral("Samstag")};

const std::array<QString, 12> monthNames = {
    QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("März"),
    QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
    QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember")};

// Rounds toward negative infinity, unlike C++ division, which truncates: floorDiv(-1, 4) is -1
// where -1 / 4 is 0. This keeps the Julian formulas right for day numbers far before 1970.
qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// The Julian Day of 1 January 1970, where DateValue starts counting.
constexpr qint64 julianDayOf1970 = 2440588;

// Whether (year, month) lies before March 1700, the months the Protestant reckoning counted in
// the Julian calendar.
bool beforeProtestantSwitch(qint64 year, int month) {
    return year < 1700 || (year == 1700 && month < 3);
}

bool julianLeap(qint64 year) {
    return floorDiv(year, 4) * 4 == year;
}

bool gregorianLeap(qint64 year) {
    return julianLeap(year) && (year % 100 != 0 || year % 400 == 0);
}

// The month must lie in 1 to 12, or at() throws; existingDay checks the month before calling.
int daysInMonth(int month, bool leap) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && leap ? 29 : days.at(std::size_t(month - 1));
}
} // namespace

QString stilName(Stil stil) {
    return stilNames.at(std::size_t(stil));
}

// Matches without regard to letter case, and the index becomes the Stil value.
std::optional<Stil> stilOfName(const QString& name) {
    for (std::size_t i = 0; i < stilNames.size(); ++i)
        if (stilNames.at(i).compare(name, Qt::CaseInsensitive) == 0)
            return Stil(i);
    return std::nullopt;
}

namespace Calendars {
qint64 gregorianDay(qint64 year, int month, int day) {
    return DateValue(year, month, day).dayNumber();
}

CalendarDate gregorianDate(qint64 dayNumber) {
    // DateValue carries the days of January 1970 over into later months and years.
    const DateValue date(1970, 1, 1);
    DateValue moved = date;
    // Day 1 + 31 of January 1970 carries over to 1 February 1970.
    moved.setDay(1 + dayNumber);
    return {moved.year(), moved.month(), moved.day()};
}

// With a = 1, January and February count as months 10 and 11 of the year before. Example: Julian 1
// January 1970 gives y = 6769, m = 10 and JDN 2440601, which is day 13, Gregorian 14 January 1970.
qint64 julianDay(qint64 year, int month, int day) {
    // The Julian Day Number of a Julian calendar date, counted from March so that the leap day
    // comes last in its year.
    const qint64 a = (14 - month) / 12;
    const qint64 y = year + 4800 - a;
    const qint64 m = month + 12 * a - 3;
    const qint64 jdn = day + (153 * m + 2) / 5 + 365 * y + floorDiv(y, 4) - 32083;
    return jdn - julianDayOf1970;
}

// The inverse of julianDay. Tracing day 13: c = 2472683, d = 6769 years from the March-based
// start, e = 306 days into that year and m = 10, which gives day 1, month 1 and year 6769 - 4800 +
// 1 = 1970.
CalendarDate julianDate(qint64 dayNumber) {
    const qint64 c = dayNumber + julianDayOf1970 + 32082;
    const qint64 d = floorDiv(4 * c + 3, 1461);
    const qint64 e = c - floorDiv(1461 * d, 4);
    const qint64 m = (5 * e + 2) / 153;
    const int day = int(e - (153 * m + 2) / 5 + 1);
    const int month = int(m + 3 - 12 * (m / 10));
    return {d - 4800 + m / 10, month, day};
}

qint64 protestantSwitchDay() {
    return gregorianDay(1700, 3, 1);
}

// In the Protestant reckoning, Julian 18 February 1700 is day number protestantSwitchDay() - 1, so
// the two parts join without a gap.
bool isJulianDay(Stil stil, qint64 dayNumber) {
    switch (stil) {
    case Stil::Gregorianisch:
        return false;
    case Stil::Julianisch:
        return true;
    case Stil::Evangelisch:
        return dayNumber < protestantSwitchDay();
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

CalendarDate ownDate(Stil stil, qint64 dayNumber) {
    return isJulianDay(stil, dayNumber) ? julianDate(dayNumber) : gregorianDate(dayNumber);
}

CalendarDate otherDate(Stil stil, qint64 dayNumber) {
    return isJulianDay(stil, dayNumber) ? gregorianDate(dayNumber) : julianDate(dayNumber);
}

// The calendar is chosen by year and month because the number is not known yet. Day 32 of January
// lands on 1 February, and day 0 lands on the last day of the month before.
qint64 dayNumberOf(Stil stil, qint64 year, int month, qint64 day) {
    const bool julian = stil == Stil::Julianisch ||
                        (stil == Stil::Evangelisch && beforeProtestantSwitch(year, month));
    const qint64 first = julian ? julianDay(year, month, 1) : gregorianDay(year, month, 1);
    return first + day - 1;
}

bool isLeapYear(Stil stil, qint64 year) {
    const bool julian =
        stil == Stil::Julianisch || (stil == Stil::Evangelisch && beforeProtestantSwitch(year, 2));
    return julian ? julianLeap(year) : gregorianLeap(year);
}

std::optional<qint64> existingDay(Stil stil, const CalendarDate& date) {
    if (date.year < firstYear || date.year > lastYear || date.month < 1 || date.month > 12 ||
        date.day < 1 || date.day > daysInMonth(date.month, isLeapYear(stil, date.year)))
        return std::nullopt;
    const qint64 number = dayNumberOf(stil, date.year, date.month, date.day);
    // 19 to 29 February 1700 of the Protestant reckoning are Gregorian March days by number.
    if (ownDate(stil, number) != date)
        return std::nullopt;
    return number;
}

qint64 firstDayOfYear(Stil stil, qint64 year) {
    return dayNumberOf(stil, year, 1, 1);
}

qint64 lastDayOfYear(Stil stil, qint64 year) {
    return dayNumberOf(stil, year, 12, 31);
}

// Before 1700 the Protestant reckoning falls back to Julian Easter. Otherwise it uses Gregorian
// Easter, except for the two years fixed here. The Easter count is added to 1 March minus one, so
// a count of 32 lands on 1 April.
qint64 easterSunday(Stil stil, qint64 year) {
    if (stil == Stil::Evangelisch) {
        if (year < firstProtestantYear)
            stil = Stil::Julianisch;
        // The improved calendar's Easter, as the chronology handbooks give it.
        else if (year == 1724)
            return gregorianDay(1724, 4, 9);
        else if (year == 1744)
            return gregorianDay(1744, 3, 29);
    }
    if (stil == Stil::Julianisch)
        return julianDay(year, 3, 1) + easterDayOfMarch(year, Reckoning::Julian) - 1;
    return gregorianDay(year, 3, 1) + easterDayOfMarch(year, Reckoning::Gregorian) - 1;
}

// Day 0 gives 4 + 1 = 5, Thursday. C++ % can return a negative remainder, so day -1 gives -4 + 7 +
// 1 = 4, Wednesday.
int dayOfWeek(qint64 dayNumber) {
    // 1 January 1970 was a Thursday (5).
    const qint64 fromSunday = (dayNumber + 4) % 7;
    return int(fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

// A value outside 1 to 7 makes at() throw.
QString weekdayName(int dayOfWeek) {
    return weekdayNames.at(std::size_t(dayOfWeek - 1));
}

QString monthName(int month) {
    return monthNames.at(std::size_t(month - 1));
}

// Pads day and month to two digits, for example "18.03.1750".
QString numericText(const CalendarDate& date) {
    return QStringLiteral("%1.%2.")
               .arg(date.day, 2, 10, QLatin1Char('0'))
               .arg(date.month, 2, 10, QLatin1Char('0')) +
           fourDigitYear(date.year);
}

QString isoText(const CalendarDate& date) {
    return fourDigitYear(date.year) + QStringLiteral("-%1-%2")
                                          .arg(date.month, 2, 10, QLatin1Char('0'))
                                          .arg(date.day, 2, 10, QLatin1Char('0'));
}

// Unlike the other two formats, the year is not padded, so year 5 gives "1. Januar 5".
QString longText(const CalendarDate& date) {
    return QStringLiteral("%1. %2 %3").arg(date.day).arg(monthName(date.month)).arg(date.year);
}
} // namespace Calendars
