#pragma once

#include "calendar/reckoning.h"

#include <QString>
#include <QStringList>

// What a day is called in a reckoning: its date in both calendars, its weekday, its named Sunday
// or the weekday after the preceding one, and its feasts.
struct DayDescription {
    Stil stil = Stil::Gregorianisch;
    qint64 dayNumber = 0;
    CalendarDate own;
    CalendarDate julian;
    CalendarDate gregorian;
    QString weekday;
    // The named Sunday when the day is one ("Oculi", "3. PostTrinitatis"); otherwise the Sunday
    // that the weekday is counted from.
    QString sunday;
    bool isSunday = false;
    // The Catholic count for Trinitatis and the Sundays after it ("Dominica IV post
    // Pentecosten"), otherwise empty.
    QString pentecostName;
    // The year of `sunday`; the year before for the first days of January.
    qint64 sundayYear = 0;
    // "nach" or, in the year 1 before its first Sunday, "vor".
    QString relation;
    QStringList feasts;
    // The last Sunday before Advent, which the readable answer calls "et ultima".
    bool lastBeforeAdvent = false;
    // Lines the readable answer adds after the names (from the phrase that named the day).
    QStringList notes;

    // "Oculi", "3. PostTrinitatis (Dominica IV post Pentecosten)", "Mittwoch nach Oculi",
    // "Dienstag nach DominicaPostNativitas 1749", followed by the feasts, all joined by "; ".
    QString liturgical() const;
    // A phrase that reads back to this day in this reckoning ("Mittwoch nach Oculi 1750").
    QString phrase() const;
    // reckoning, own date, Gregorian date, weekday, liturgical description, tab-separated.
    QString tsvLine() const;
    // A few lines of German for people; a Gregorian day before 15 October 1582 gets a line that
    // the calendar was not yet in use.
    QString readable() const;

private:
    QString names(bool ultima) const;
};

// The line a Gregorian answer before 15 October 1582 adds: the calendar was not yet in use.
QString beforeGregorianCalendarNote();
// Whether a day of the reckoning is a Gregorian date before 15 October 1582.
bool beforeGregorianCalendar(Stil stil, qint64 dayNumber);

// The description of a day of the years 1 to 9999 of the reckoning.
DayDescription describeDay(Stil stil, qint64 dayNumber);
