#pragma once

#include <QString>
#include <QTime>
#include <QtGlobal>

// A calendar date with a time of day, in the proleptic Gregorian calendar, changed in place.
//
// The date is kept as a count of days since 1 January 1970, so every year works, year 0
// included. Setting day, month or year carries values outside their range into the
// neighbouring months and years (day 32 of March is 1 April, day -3 of December is
// 27 November); the time of day is set when the value is created and never touched again.
//
// Julian calendar dates are held by their own day, month and year numbers; all arithmetic on
// them is still the Gregorian arithmetic of this type.
class DateValue {
public:
    // The current local date and time of day.
    static DateValue now();
    DateValue(qint64 year, int month, int day, QTime timeOfDay = QTime(0, 0));

    // Each setter keeps the other two fields and normalises the result; a value outside
    // the supported range (years beyond about a billion) throws std::out_of_range.
    void setDay(qint64 day);
    void setMonth(qint64 month);
    void setYear(qint64 year);

    qint64 year() const { return m_year; }
    int month() const { return m_month; }
    int day() const { return m_day; }
    QTime timeOfDay() const { return m_time; }

    // 1 = Sunday, 2 = Monday, ... 7 = Saturday.
    int dayOfWeek() const;
    // 1 for 1 January, up to 365 or 366.
    int dayOfYear() const;
    // Days since 1 January 1970.
    qint64 dayNumber() const { return m_days; }

    // The user's locale's long date text ("Sonntag, 20. April 2025" in German), ending with
    // the four-digit year also for year 0, which the platform's date type cannot show.
    QString longText() const;

    bool sameDate(const DateValue& other) const { return m_days == other.m_days; }

private:
    // Sets the date from a year, a month that may lie outside 1 to 12 and a day that may lie
    // outside the month.
    void assign(qint64 year, qint64 month, qint64 day);

    qint64 m_days = 0;
    qint64 m_year = 1970;
    int m_month = 1;
    int m_day = 1;
    QTime m_time;
};

// The year as at least four digits ("0033", "2025"), with a minus sign before a year before 0.
QString fourDigitYear(qint64 year);
