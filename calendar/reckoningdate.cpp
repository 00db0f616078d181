/*
 * Keeps a day number and its date in the reckoning's own calendar side by side; each setter goes
 * through moveTo, which normalizes the month, counts the day number anew and reads the date back
 * from that number.
 */
#include "calendar/reckoningdate.h"

ReckoningDate::ReckoningDate(Stil stil, qint64 dayNumber)
    : m_stil(stil), m_days(dayNumber), m_date(Calendars::ownDate(stil, dayNumber)) {}

void ReckoningDate::moveTo(qint64 year, qint64 month, qint64 day) {
    const qint64 monthIndex = month - 1;
    qint64 yearCarry = monthIndex / 12;
    // Integer division truncates toward zero, so this floors it: month 0 gives index -1 and carry
    // 0, lowered here to -1, which makes month 12 of the year before.
    if (monthIndex % 12 < 0)
        --yearCarry;
    const int normalMonth = int(monthIndex - yearCarry * 12) + 1;
    m_days = Calendars::dayNumberOf(m_stil, year + yearCarry, normalMonth, day);
    m_date = Calendars::ownDate(m_stil, m_days);
}

void ReckoningDate::setDay(qint64 day) {
    moveTo(m_date.year, m_date.month, day);
}

void ReckoningDate::setMonth(qint64 month) {
    moveTo(m_date.year, month, m_date.day);
}

void ReckoningDate::setYear(qint64 year) {
    moveTo(year, m_date.month, m_date.day);
}

int ReckoningDate::dayOfWeek() const {
    return Calendars::dayOfWeek(m_days);
}

int ReckoningDate::dayOfYear() const {
    return int(m_days - Calendars::firstDayOfYear(m_stil, m_date.year)) + 1;
}
