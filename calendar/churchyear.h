#pragma once

#include "calendar/feasts.h"
#include "calendar/reckoning.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A named day of a church year: a named Sunday or a feast.
struct NamedDay {
    qint64 dayNumber = 0;
    QString name;
    bool isSunday = false;
};

// The named Sundays and the feasts of one year in one reckoning (years 1 to 9999).
class ChurchYear {
public:
    ChurchYear(Stil stil, qint64 year);

    Stil stil() const { return m_stil; }
    qint64 year() const { return m_year; }
    qint64 easter() const { return m_easter; }

    // Every Sunday of the year with its name from the Sunday walk, in date order.
    const QList<NamedDay>& sundays() const { return m_sundays; }
    // The movable and the fixed feasts whose day exists in the year, in date order.
    const QList<NamedDay>& feasts() const { return m_feasts; }
    // Sundays and feasts together in date order; on a day the Sunday comes first.
    QList<NamedDay> namedDays() const;

    std::optional<qint64> sundayNamed(const QString& name) const;
    // The feast's day; none where it does not exist (19 to 29 February 1700 of the Protestant
    // reckoning).
    std::optional<qint64> feastDay(const Feast& feast) const;
    QStringList feastsOn(qint64 dayNumber) const;
    // The Sunday on the day or the last one before it in this year.
    std::optional<NamedDay> sundayOnOrBefore(qint64 dayNumber) const;

    // The Catholic count from Pentecost: Pentecost + 7 n days for the Sundays from Trinitatis to
    // the last one before Advent.
    qint64 pentecostSunday(int n) const;
    // How many Sundays that count has this year.
    int pentecostSundays() const;
    // "Dominica IV post Pentecosten" for such a Sunday, otherwise empty.
    QString pentecostName(qint64 dayNumber) const;
    // The Wednesday of an Ember week (Quatember): 0 after Invocavit, 1 after Pentecost, 2 after
    // the Exaltation of the Cross (14 September), 3 after Lucia (13 December). The Friday and
    // the Saturday after it are Ember days too.
    qint64 emberWednesday(int season) const;
    // How many Sundays are counted after Epiphany and after Trinity.
    int epiphanySundays() const;
    int trinitySundays() const;

private:
    Stil m_stil;
    qint64 m_year;
    qint64 m_easter;
    QList<NamedDay> m_sundays;
    QList<NamedDay> m_feasts;
};

// The Sunday names of the Advent that the church year uses ("1. Advent" ... "4. Advent").
QString adventSundayName(int n);
// "3. PostTrinitatis", and "DominicaPostEpiphania" for the first Sunday after Epiphany.
QString trinitySundayName(int n);
QString epiphanySundayName(int n);
// "Quatember", the name the Ember days are listed by.
QString emberDayName();
