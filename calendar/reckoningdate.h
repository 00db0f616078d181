#pragma once

#include "calendar/reckoning.h"

// A day in a reckoning's own calendar with the date operations of the Sunday walk: setting the
// day, month or year carries over by counting days, and the day of year counts from 1 January
// of the reckoning's year. In the Protestant reckoning the year 1700 thus has 355 days, and day
// 50 of it (the day after 18 February) is 1 March.
class ReckoningDate {
public:
    ReckoningDate(Stil stil, qint64 dayNumber);

    void setDay(qint64 day);
    void setMonth(qint64 month);
    void setYear(qint64 year);

    qint64 year() const { return m_date.year; }
    int month() const { return m_date.month; }
    int day() const { return m_date.day; }
    // 1 = Sunday, ... 7 = Saturday.
    int dayOfWeek() const;
    int dayOfYear() const;
    qint64 dayNumber() const { return m_days; }

private:
    void moveTo(qint64 year, qint64 month, qint64 day);

    Stil m_stil;
    qint64 m_days;
    CalendarDate m_date;
};
