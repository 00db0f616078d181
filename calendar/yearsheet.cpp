/*
 * Turns one year of a reckoning into a YearSheet. The church year's named days are collected once:
 * they are grouped by day number for the month grids and written as list lines carrying both
 * dates. Each month is then laid out day by day. A day's column comes from its weekday with Monday
 * first, a new week row starts whenever the column does not move right, and the days the reckoning
 * skips are gathered into one gap note. The footer gives Easter in the reckoning's own calendar
 * and the count of Sundays after Trinity.
 */
#include "calendar/yearsheet.h"

#include "calendar/churchyear.h"
#include "calendar/daydescription.h"

#include <QHash>

namespace {
const QString titleText = QStringLiteral("Kirchenkalender %1 (%2)");
const QString footerText = QStringLiteral("Ostern: %1 · Sonntage nach Trinitatis: %2");
const QString gapText = QStringLiteral("%1.–%2. %3 ausgelassen (Kalenderwechsel)");
const QStringList listCaptions = {QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
                                  QStringLiteral("Wochentag"), QStringLiteral("Bezeichnung")};
constexpr int monday = 2; // as Calendars::dayOfWeek counts, 1 = Sunday

// month is 1 to 12; February gets 29 days when the reckoning's leap rule holds for the year.
int daysInMonth(Stil stil, qint64 year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && Calendars::isLeapYear(stil, year) ? 29 : days[month - 1];
}

// Monday 0 ... Sunday 6.
int columnOf(qint64 dayNumber) {
    // Shifts the weekday values so that Monday is 0: Monday 2 gives (2-2+7)%7 = 0, Sunday 1 gives
    // (1-2+7)%7 = 6, and Saturday 7 gives 5.
    return (Calendars::dayOfWeek(dayNumber) - monday + 7) % 7;
}

QString shortDate(const CalendarDate& date) {
    return QStringLiteral("%1.%2.").arg(date.day).arg(date.month);
}

// The name as the window's year table gives it: a Sunday after Trinity with its Catholic count.
QString listName(const NamedDay& named, const DayDescription& d) {
    if (named.isSunday && !d.pentecostName.isEmpty())
        return named.name + QStringLiteral(" (") + d.pentecostName + QLatin1Char(')');
    return named.name;
}

SheetMonth monthOf(Stil stil, qint64 year, int month,
                   const QHash<qint64, QList<NamedDay>>& namesByDay) {
    SheetMonth sheet;
    sheet.month = month;
    sheet.name = Calendars::monthName(month);
    // column -1 means no day has been placed yet. gapFirst 0 means no skipped day has been seen,
    // which works because days start at 1.
    int column = -1;
    int gapFirst = 0;
    int gapLast = 0;
    for (int day = 1; day <= daysInMonth(stil, year, month); ++day) {
        const auto number = Calendars::existingDay(stil, {year, month, day});
        if (!number) {
            // The days the reckoning leaves out follow the last day it keeps in the same week.
            if (gapFirst == 0) {
                gapFirst = day;
                // Taken at the first skipped day only. Both are -1 when the gap opens the month;
                // otherwise they hold the row and column of the last kept day.
                sheet.gapWeek = int(sheet.weeks.size()) - 1;
                sheet.gapAfterColumn = column;
            }
            gapLast = day;
            continue;
        }
        const int next = columnOf(*number);
        // A column at or left of the previous one means the week wrapped past Sunday: Sunday in
        // column 6 followed by Monday in column 0 opens a new row.
        if (sheet.weeks.isEmpty() || next <= column)
            sheet.weeks.append(std::array<std::optional<SheetDay>, 7>{});
        column = next;
        SheetDay cell;
        cell.dayNumber = *number;
        cell.day = day;
        cell.isSunday = Calendars::dayOfWeek(*number) == 1;
        cell.otherDate = shortDate(Calendars::otherDate(stil, *number));
        for (const NamedDay& named : namesByDay.value(*number)) {
            if (cell.names.contains(named.name))
                continue; // a feast and a Sunday of the same name are one name on the sheet
            cell.names.append(named.name);
            cell.shortNames.append(shortDayName(named.name));
        }
        sheet.weeks.last()[column] = cell;
    }
    // All skipped days of the month become one range, from the first skipped day to the last.
    if (gapFirst > 0)
        sheet.gapText = gapText.arg(gapFirst).arg(gapLast).arg(sheet.name);
    return sheet;
}
} // namespace

QString shortDayName(const QString& name) {
    struct Short {
        QLatin1String ending;
        QLatin1String replacement;
    };
    static const Short numbered[] = {
        {QLatin1String(". PostTrinitatis"), QLatin1String(". p. Trin.")},
        {QLatin1String(". PostEpiphania"), QLatin1String(". p. Epiph.")},
    };
    // The numbered forms are tried first and keep their number. "27. PostTrinitatis" loses the
    // 16-character ending ". PostTrinitatis" and gains ". p. Trin.".
    for (const Short& form : numbered)
        if (name.endsWith(form.ending))
            return name.chopped(form.ending.size()) + form.replacement;
    static const QHash<QString, QString> whole = {
        {QStringLiteral("DominicaPostEpiphania"), QStringLiteral("Dom. p. Epiph.")},
        {QStringLiteral("DominicaPostNativitas"), QStringLiteral("Dom. p. Nativ.")},
        {QStringLiteral("DominicaPostCircumcisio"), QStringLiteral("Dom. p. Circumc.")},
    };
    // A name found in neither table comes back unchanged.
    return whole.value(name, name);
}

QString germanDateText(const CalendarDate& date) {
    // Day and month are padded to two digits and the year to four, all with zeros: day 1, month 3,
    // year 824 gives "01.03.0824".
    return QStringLiteral("%1.%2.%3")
        .arg(date.day, 2, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.year, 4, 10, QLatin1Char('0'));
}

YearSheet yearSheet(Stil stil, qint64 year) {
    YearSheet sheet;
    sheet.stil = stil;
    sheet.year = year;
    sheet.title = titleText.arg(year).arg(stilName(stil));
    sheet.listCaptions = listCaptions;

    const ChurchYear churchYear(stil, year);
    QHash<qint64, QList<NamedDay>> namesByDay;
    for (const NamedDay& named : churchYear.namedDays()) {
        // Every named day goes into the hash, duplicates included; monthOf later merges equal
        // names within a cell.
        namesByDay[named.dayNumber].append(named);
        const DayDescription d = describeDay(stil, named.dayNumber);
        const SheetListLine line{germanDateText(d.gregorian), germanDateText(d.julian), d.weekday,
                                 listName(named, d)};
        // A feast and a Sunday of the same name on one day are one line.
        if (!sheet.list.isEmpty() && sheet.list.last().gregorian == line.gregorian &&
            sheet.list.last().name == line.name)
            continue;
        sheet.list.append(line);
    }
    for (int month = 1; month <= 12; ++month)
        sheet.months[month - 1] = monthOf(stil, year, month, namesByDay);
    // Easter's day number is turned into the reckoning's own date before it is written out in long
    // form.
    sheet.footer = footerText.arg(Calendars::longText(Calendars::ownDate(stil, churchYear.easter())))
                       .arg(churchYear.trinitySundays());
    return sheet;
}
