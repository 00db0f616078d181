/*
 * Describes one day of a reckoning. describeDay gathers the day's own, Julian and Gregorian dates,
 * its weekday, its feasts and the Sunday it is counted from. The member functions turn that into
 * the liturgical name, a short phrase, a tab-separated line and a multi-line readable text, which
 * also lists the description's notes.
 */
#include "calendar/daydescription.h"

#include "calendar/churchyear.h"

namespace {
const QString nach = QStringLiteral("nach");
const QString vor = QStringLiteral("vor");
const QString beforeGregorianNote =
    QStringLiteral("Der gregorianische Kalender galt erst ab dem 15. Oktober 1582.");
} // namespace

QString beforeGregorianCalendarNote() {
    return beforeGregorianNote;
}

// True only for a day the reckoning counts in the Gregorian calendar that lies before 15 October
// 1582.
bool beforeGregorianCalendar(Stil stil, qint64 dayNumber) {
    return !Calendars::isJulianDay(stil, dayNumber) &&
           dayNumber < Calendars::gregorianDay(1582, 10, 15);
}

DayDescription describeDay(Stil stil, qint64 dayNumber) {
    DayDescription d;
    d.stil = stil;
    d.dayNumber = dayNumber;
    d.own = Calendars::ownDate(stil, dayNumber);
    d.julian = Calendars::julianDate(dayNumber);
    d.gregorian = Calendars::gregorianDate(dayNumber);
    const int weekday = Calendars::dayOfWeek(dayNumber);
    d.weekday = Calendars::weekdayName(weekday);

    const ChurchYear year(stil, d.own.year);
    d.feasts = year.feastsOn(dayNumber);
    std::optional<NamedDay> sunday = year.sundayOnOrBefore(dayNumber);
    d.sundayYear = d.own.year;
    d.relation = nach;
    // A day before the first Sunday of its year has no Sunday on or before it in that year. A
    // Thursday, 2 January, is then named after the previous year's last Sunday, and sundayYear
    // records that year so names can add it.
    if (!sunday && d.own.year > Calendars::firstYear) {
        // The first days of January count from the last Sunday of the year before.
        const ChurchYear before(stil, d.own.year - 1);
        sunday = before.sundays().constLast();
        d.sundayYear = before.year();
    } else if (!sunday) {
        // The year 1 has no year before it: count back from its first Sunday instead.
        sunday = year.sundays().constFirst();
        d.relation = vor;
    }
    d.sunday = sunday->name;
    d.isSunday = sunday->dayNumber == dayNumber;
    // The Catholic name and the last-before-Advent flag are set only on the Sunday itself.
    // lastBeforeAdvent compares the day with the highest Sunday of the count from Pentecost.
    if (d.isSunday) {
        d.pentecostName = year.pentecostName(dayNumber);
        d.lastBeforeAdvent = !d.pentecostName.isEmpty() &&
                             dayNumber == year.pentecostSunday(year.pentecostSundays());
        // A feast of the same name as the Sunday ("Epiphanias") is named once.
        d.feasts.removeAll(d.sunday);
    }
    return d;
}

QString DayDescription::liturgical() const {
    return names(false);
}

QString DayDescription::names(bool ultima) const {
    QString name =
        isSunday ? sunday : weekday + QLatin1Char(' ') + relation + QLatin1Char(' ') + sunday;
    // The year is added only when the Sunday counted from lies in another year than the day.
    if (!isSunday && sundayYear != own.year)
        name += QLatin1Char(' ') + QString::number(sundayYear);
    if (!pentecostName.isEmpty()) {
        QString catholic = pentecostName;
        // For the last Sunday before Advent, "Dominica XXIV post Pentecosten" becomes "Dominica
        // XXIV et ultima post Pentecosten". readable asks for this form and liturgical does not.
        if (ultima && lastBeforeAdvent)
            catholic.replace(QStringLiteral(" post "), QStringLiteral(" et ultima post "));
        name += QStringLiteral(" (") + catholic + QLatin1Char(')');
    }
    return (QStringList{name} + feasts).join(QStringLiteral("; "));
}

// Unlike names, always ends with the Sunday's year and leaves out the Catholic name and the
// feasts.
QString DayDescription::phrase() const {
    const QString name =
        isSunday ? sunday : weekday + QLatin1Char(' ') + relation + QLatin1Char(' ') + sunday;
    return name + QLatin1Char(' ') + QString::number(sundayYear);
}

// Five tab-separated fields: reckoning, own date, Gregorian date, weekday and the liturgical name.
QString DayDescription::tsvLine() const {
    return QStringList{stilName(stil), Calendars::isoText(own), Calendars::isoText(gregorian),
                       weekday, liturgical()}
        .join(QLatin1Char('\t'));
}

QString DayDescription::readable() const {
    const bool julianOwn = Calendars::isJulianDay(stil, dayNumber);
    // The second line shows the day in the calendar the reckoning does not use for it.
    const CalendarDate& other = julianOwn ? gregorian : julian;
    QStringList lines;
    lines.append(
        QStringLiteral("%1: %2, %3").arg(stilName(stil), weekday, Calendars::longText(own)));
    lines.append(
        QStringLiteral("  im %1 Kalender: %2")
            .arg(julianOwn ? QStringLiteral("gregorianischen") : QStringLiteral("julianischen"),
                 Calendars::longText(other)));
    lines.append(QStringLiteral("  ") + names(true));
    if (beforeGregorianCalendar(stil, dayNumber))
        lines.append(QStringLiteral("  ") + beforeGregorianNote);
    for (const QString& note : notes)
        lines.append(QStringLiteral("  ") + note);
    return lines.join(QLatin1Char('\n'));
}
