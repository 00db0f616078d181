/*
 * Works out Easter Sunday as a day of March by Gauss's formula for either reckoning, then writes
 * it into a date value. The Julian reckoning keeps M = 15 and S = 0.
 */
#include "calendar/easter.h"

#include <cmath>

namespace {
// A division in floating point whose quotient is floored.
qint64 floorDivision(qint64 a, qint64 b) {
    return qint64(std::floor(double(a) / double(b)));
}
// A division in floating point whose quotient is truncated toward zero.
qint64 truncatedDivision(qint64 a, qint64 b) {
    return qint64(std::trunc(double(a) / double(b)));
}
} // namespace

Reckoning reckoningOf(const QString& selector) {
    return selector.compare(QLatin1String("j"), Qt::CaseInsensitive) == 0 ? Reckoning::Julian
                                                                          : Reckoning::Gregorian;
}

// For 2000 Gregorian: k = 20, p = 15, q = 6, so M = 24 and S = -13. Then a = 5, d = 29 and r = 1,
// giving a full moon on day 49. With n = 2487, the first Sunday is 5 and the step to Sunday is 5,
// so the result is 54, which is 23 April.
qint64 easterDayOfMarch(qint64 year, Reckoning reckoning) {
    const qint64 k = truncatedDivision(year, 100);
    qint64 m = 15;
    qint64 s = 0;
    if (reckoning == Reckoning::Gregorian) {
        const qint64 p = floorDivision(3 * k + 3, 4);
        const qint64 q = floorDivision(8 * k + 13, 25);
        m = 15 + p - q;
        s = 2 - p;
    }
    const qint64 a = year % 19;
    const qint64 d = (19 * a + m) % 30;
    const qint64 r = truncatedDivision(d + floorDivision(a, 11), 29);
    const qint64 fullMoon = 21 + d - r;
    const qint64 n = qint64(std::trunc(double(year) + double(floorDivision(year, 4)) + double(s)));
    const qint64 firstSunday = 7 - (n % 7);
    // A remainder of 0 gives a step of 7, so Easter always falls after the full moon and never on
    // it.
    const qint64 toSunday = 7 - ((fullMoon - firstSunday) % 7);
    return fullMoon + toSunday;
}

void setToEasterSunday(DateValue& date, qint64 year, Reckoning reckoning) {
    const qint64 dayOfMarch = easterDayOfMarch(year, reckoning);
    date.setDay(1);
    date.setMonth(3);
    date.setYear(year);
    // The day is set as a count from 1 March, so dayOfMarch itself is passed to the date, e.g. 54.
    date.setDay(date.day() + dayOfMarch - 1);
}
