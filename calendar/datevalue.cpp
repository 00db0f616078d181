#include "calendar/datevalue.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>

#include <stdexcept>

namespace {
// Far beyond any year the program uses, and far below where the day arithmetic could overflow.
constexpr qint64 yearLimit = 1'000'000'000;
constexpr qint64 dayLimit = yearLimit * 366;

qint64 floorDiv(qint64 a, qint64 b) {
    const qint64 q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days since 1970-01-01 of a proleptic Gregorian date (month 1 to 12, day 1 to 31); the
// algorithm counts in 400-year eras from 1 March of year 0 so that leap days come last.
qint64 daysFromCivil(qint64 y, int m, int d) {
    y -= m <= 2;
    const qint64 era = floorDiv(y, 400);
    const qint64 yoe = y - era * 400;                                   // [0, 399]
    const qint64 doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1; // [0, 365]
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;           // [0, 146096]
    return era * 146097 + doe - 719468;
}

struct Civil {
    qint64 year;
    int month;
    int day;
};

Civil civilFromDays(qint64 z) {
    z += 719468;
    const qint64 era = floorDiv(z, 146097);
    const qint64 doe = z - era * 146097;                                      // [0, 146096]
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365; // [0, 399]
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);               // [0, 365]
    const qint64 mp = (5 * doy + 2) / 153;                                    // [0, 11]
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {yoe + era * 400 + (m <= 2), m, d};
}

void checkRange(qint64 value, qint64 limit) {
    if (value < -limit || value > limit)
        throw std::out_of_range("date outside the supported range");
}

// The locale's long format with its year replaced by a literal text.
QString longFormatWithYear(const QLocale& locale, const QString& yearText) {
    const QString format = locale.dateFormat(QLocale::LongFormat);
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (!quoted && c == QLatin1Char('y')) {
            while (i + 1 < format.size() && format.at(i + 1) == QLatin1Char('y'))
                ++i;
            result += QLatin1Char('\'') + yearText + QLatin1Char('\'');
        } else {
            result += c;
        }
    }
    return result;
}
} // namespace

QString fourDigitYear(qint64 year) {
    const QString digits =
        QStringLiteral("%1").arg(year < 0 ? -year : year, 4, 10, QLatin1Char('0'));
    return year < 0 ? QLatin1Char('-') + digits : digits;
}

DateValue DateValue::now() {
    const QDateTime current = QDateTime::currentDateTime();
    const QDate today = current.date();
    return DateValue(today.year(), today.month(), today.day(), current.time());
}

DateValue::DateValue(qint64 year, int month, int day, QTime timeOfDay) : m_time(timeOfDay) {
    assign(year, month, day);
}

void DateValue::assign(qint64 year, qint64 month, qint64 day) {
    checkRange(year, yearLimit);
    checkRange(month, yearLimit);
    checkRange(day, dayLimit);
    const qint64 monthIndex = month - 1;
    year += floorDiv(monthIndex, 12);
    checkRange(year, yearLimit);
    const int normalMonth = int(monthIndex - floorDiv(monthIndex, 12) * 12) + 1;
    m_days = daysFromCivil(year, normalMonth, 1) + (day - 1);
    const Civil civil = civilFromDays(m_days);
    m_year = civil.year;
    m_month = civil.month;
    m_day = civil.day;
}

void DateValue::setDay(qint64 day) {
    assign(m_year, m_month, day);
}

void DateValue::setMonth(qint64 month) {
    assign(m_year, month, m_day);
}

void DateValue::setYear(qint64 year) {
    assign(year, m_month, m_day);
}

int DateValue::dayOfWeek() const {
    // 1 January 1970 was a Thursday (5).
    const qint64 fromSunday = (m_days + 4) % 7;
    return int(fromSunday < 0 ? fromSunday + 7 : fromSunday) + 1;
}

int DateValue::dayOfYear() const {
    return int(m_days - daysFromCivil(m_year, 1, 1)) + 1;
}

QString DateValue::longText() const {
    const QLocale locale;
    if (m_year <= 0) {
        // The platform's date type has no year 0 and counts the years before it differently;
        // a year a whole number of 400-year cycles later has the same weekdays and leap days.
        const qint64 laterYear = m_year + (floorDiv(-m_year, 400) + 1) * 400;
        return locale.toString(QDate(int(laterYear), m_month, m_day),
                               longFormatWithYear(locale, fourDigitYear(m_year)));
    }
    return locale.toString(QDate(int(m_year), m_month, m_day), QLocale::LongFormat);
}
