#pragma once

#include "calendar/reckoning.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// A year of one reckoning laid out as a calendar to look at: twelve month grids of weeks from
// Monday to Sunday, each day with its number, its date in the other calendar and the names of
// its Sunday and feasts, and beside them the list of every named day with both dates. Only
// what the page shows; how it is drawn is the painter's concern.
struct SheetDay {
    qint64 dayNumber = 0;
    int day = 0; // of the month, in the reckoning's own calendar
    bool isSunday = false;
    // "21.2." in the other calendar than the reckoning's own one on that day.
    QString otherDate;
    // The names of the day's Sunday and feasts, whole and as short as the cell takes them.
    QStringList names;
    QStringList shortNames;
};

struct SheetMonth {
    int month = 0;
    QString name;
    // Weeks as rows, Monday to Sunday as columns; a column without a day of the month is empty.
    QList<std::array<std::optional<SheetDay>, 7>> weeks;
    // Days of the month that the reckoning leaves out (19 to 29 February 1700 of the Protestant
    // reckoning), said on the sheet, and the week and column after which they would have come.
    QString gapText;
    int gapWeek = -1;
    int gapAfterColumn = -1;
};

// A line of the list of named days.
struct SheetListLine {
    QString gregorian;
    QString julian;
    QString weekday;
    QString name;
};

struct YearSheet {
    Stil stil = Stil::Gregorianisch;
    qint64 year = 0;
    QString title;
    // The column captions of the list: the two calendars, the weekday and the name.
    QStringList listCaptions;
    std::array<SheetMonth, 12> months;
    QString footer;
    QList<SheetListLine> list;
};

// The sheet of a year (1 to 9999) in the reckoning.
YearSheet yearSheet(Stil stil, qint64 year);

// A named day's name as a calendar cell takes it: "27. p. Trin." for "27. PostTrinitatis";
// names without a short form stay whole.
QString shortDayName(const QString& name);

// "12.03.1724", the way German readers write a date.
QString germanDateText(const CalendarDate& date);
