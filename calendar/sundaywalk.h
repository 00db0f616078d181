#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The walk that names the Sundays of a year, shared by the calculator's two lists and by the
// church year of the three reckonings. It runs over any date type with the calculator's date
// operations (set day, month and year with carry-over; day, month, day of week, day of year),
// so the reckonings can walk their own calendars, the year 1700 of the Protestant reckoning
// included, whose January and February are Julian and the rest Gregorian.

// The eighteen Sundays from E - 63 to E + 56, E being Easter Sunday.
const std::array<QString, 18>& easterCycleSundayNames();

struct SundayWalkStyle {
    int sundayWeekday;
    qint64 postEpiphaniaLimit;
    qint64 postTrinitatisLimit;
    std::array<QString, 4> adventNames;
    // Whether the walk steps past each Advent Sunday (the Julian list records a date per row).
    bool stepPastAdvent;
};

extern const QString noSundayNotice;
extern const QString sundayNotFoundNotice;

// Walks from the first Sunday of `year` and calls record(name, w) for each row, w being the
// walking date; `e` is Easter Sunday of the year. Notices go to `notices`.
template <class Date, class Record>
void walkSundays(Date w, qint64 year, Date e, const SundayWalkStyle& style, QStringList& notices,
                 Record record) {
    const auto nextSunday = [&] { w.setDay(w.day() + 7); };
    // Numbered rows while W lies before E by day of year.
    const auto recordNumbered = [&](qint64 n, qint64 limit, const QString& name) {
        while (e.dayOfYear() > w.dayOfYear()) {
            ++n;
            if (n > limit) {
                notices.append(sundayNotFoundNotice);
                break;
            }
            record(QString::number(n) + QStringLiteral(". ") + name, w);
            nextSunday();
        }
    };

    w.setDay(1);
    w.setMonth(1);
    w.setYear(year);
    while (w.dayOfWeek() != style.sundayWeekday) {
        if (w.month() == 2) {
            notices.append(noSundayNotice);
            break;
        }
        w.setDay(w.day() + 1);
    }

    if (w.day() == 1) {
        record(QStringLiteral("Circumcisio"), w);
        nextSunday();
    } else if (w.day() >= 2 && w.day() <= 5) {
        record(QStringLiteral("DominicaPostCircumcisio"), w);
        nextSunday();
    } else if (w.day() == 6) {
        record(QStringLiteral("Epiphanias"), w);
        nextSunday();
    }
    record(QStringLiteral("DominicaPostEpiphania"), w);
    nextSunday();

    e.setDay(e.day() - 63);
    recordNumbered(1, style.postEpiphaniaLimit, QStringLiteral("PostEpiphania"));

    for (const QString& name : easterCycleSundayNames()) {
        record(name, w);
        nextSunday();
    }

    // 27 November falls on the same day of week as 25 December.
    e.setDay(25);
    e.setMonth(12);
    e.setDay(e.day() - 28);
    recordNumbered(0, style.postTrinitatisLimit, QStringLiteral("PostTrinitatis"));

    for (const QString& name : style.adventNames) {
        record(name, w);
        if (style.stepPastAdvent)
            nextSunday();
    }
    record(e.dayOfWeek() == style.sundayWeekday ? QStringLiteral("NativitasDomini")
                                                : QStringLiteral("DominicaPostNativitas"),
           w);
}
