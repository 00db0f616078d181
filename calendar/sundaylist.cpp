/*
 * Builds the calculator's two Sunday lists by running walkSundays with one style per calendar and
 * collecting its rows. It also holds the helpers used around those lists: the date of a Gregorian
 * row, the dated Julian entry, and two readers of digits and years from text. The Gregorian list
 * finds its Sundays by the fixed weekday value 1. The Julian list uses the weekday of the Julian
 * Easter value, so its walk stays on Easter's day of week. The notice texts and the eighteen
 * Easter-cycle names are shared with the walk's other callers through sundaywalk.h.
 */
#include "calendar/sundaylist.h"

#include <array>
#include <limits>

const QString noSundayNotice = QStringLiteral("Kein Sonntag?");
const QString sundayNotFoundNotice = QStringLiteral("Der Sonntag konnte nicht gefunden werden.");

// Built once on the first call and returned by reference, so every walk iterates the same eighteen
// strings.
const std::array<QString, 18>& easterCycleSundayNames() {
    static const std::array<QString, 18> names = {
        QStringLiteral("Circumdederunt"),  QStringLiteral("Exsurge"),
        QStringLiteral("Estomihi"),        QStringLiteral("Invocavit"),
        QStringLiteral("Reminiscere"),     QStringLiteral("Oculi"),
        QStringLiteral("Laetare"),         QStringLiteral("Judica"),
        QStringLiteral("Palmarum"),        QStringLiteral("Pascha"),
        QStringLiteral("Quasimodogeniti"), QStringLiteral("Misericordias"),
        QStringLiteral("Jubilate"),        QStringLiteral("Cantate"),
        QStringLiteral("Rogate"),          QStringLiteral("Exaudi"),
        QStringLiteral("Pentecoste"),      QStringLiteral("Trinitatis"),
    };
    return names;
}

namespace {
const std::array<QString, 12> monthNames = {
    QStringLiteral("Januar"),  QStringLiteral("Februar"),  QStringLiteral("Marz"),
    QStringLiteral("April"),   QStringLiteral("Mai"),      QStringLiteral("Juni"),
    QStringLiteral("Juli"),    QStringLiteral("August"),   QStringLiteral("September"),
    QStringLiteral("Oktober"), QStringLiteral("November"), QStringLiteral("Dezember"),
};

// Weekday value of Sunday in the date type's counting; both the Gregorian style and sundayOfRow
// look for it.
constexpr int sunday = 1;

SundayList walkList(DateValue w, qint64 year, DateValue e, const SundayWalkStyle& style) {
    SundayList list;
    // Every record call appends a row name. Only a style that steps past each Advent Sunday also
    // appends a dated entry, so for the Julian list rows and entries grow together, and for the
    // Gregorian list entries stays empty.
    walkSundays(w, year, e, style, list.notices, [&](const QString& row, const DateValue& at) {
        list.rows.append(row);
        // The Julian list records a date per row.
        if (style.stepPastAdvent)
            list.entries.append(julianEntry(at));
    });
    return list;
}
} // namespace

SundayList gregorianSundayList(DateValue walk, qint64 year, DateValue easter) {
    // Gregorian style: Sundays are weekday 1, and up to 400 numbered Sundays after Epiphany and
    // after Trinity are allowed before the not-found notice. The Advent rows have no space after
    // the number.
    const SundayWalkStyle style{sunday,
                                400,
                                400,
                                {QStringLiteral("1Advent"), QStringLiteral("2Advent"),
                                 QStringLiteral("3Advent"), QStringLiteral("4Advent")},
                                false};
    return walkList(walk, year, easter, style);
}

SundayList julianSundayList(DateValue walk, qint64 year, DateValue julianEaster) {
    // Julian style: the Sunday weekday is whatever day of week the Julian Easter value has. The
    // limits of numbered rows are 100 and 367, and the walk moves one week on after each Advent
    // row.
    const SundayWalkStyle style{julianEaster.dayOfWeek(),
                                100,
                                367,
                                {QStringLiteral("1. Advent"), QStringLiteral("2. Advent"),
                                 QStringLiteral("3. Advent"), QStringLiteral("4. Advent")},
                                true};
    return walkList(walk, year, julianEaster, style);
}

DateValue sundayOfRow(DateValue date, qint64 year, qint64 row) {
    // The date is reset to 1 January of `year`, whatever date came in; the day goes to 1 first, so
    // no later set meets a day that the month lacks.
    date.setDay(1);
    date.setMonth(1);
    date.setYear(year);
    while (date.dayOfWeek() != sunday)
        date.setDay(date.day() + 1);
    // Relies on setDay carrying over into later months. If the first Sunday is 3 January, row 10
    // gives day 73, which carries into March.
    date.setDay(date.day() + 7 * row);
    return date;
}

QString julianEntry(const DateValue& date) {
    // month() runs from 1 to 12 and indexes the names from 0; std::array::at throws for any other
    // value.
    return QStringLiteral("= Sonntag ") + QString::number(date.day()) + QStringLiteral(". ") +
           monthNames.at(std::size_t(date.month() - 1)) + QLatin1Char(' ') +
           fourDigitYear(date.year());
}

QString digitsOnly(const QString& text) {
    QString digits;
    // For example, "12.3.1724" becomes "1231724". Signs and spaces are dropped as well, and the
    // result is empty when there is no digit.
    for (const QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    return digits;
}

// Reads leading spaces, then one optional sign, then digits up to the first non-digit: "  -1750x"
// gives -1750, and "abc" gives 0.
qint64 yearValue(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace())
        ++i;
    bool negative = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    constexpr qint64 limit = std::numeric_limits<qint64>::max();
    qint64 value = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9');
         ++i) {
        const int digit = text.at(i).unicode() - '0';
        // The test runs before multiplying, so the product cannot overflow. With value
        // 922337203685477580 and digit 8, (limit - 8) / 10 is 922337203685477579, so the value
        // sticks at the limit, and later digits keep it there.
        if (value > (limit - digit) / 10) {
            value = limit;
            continue;
        }
        value = value * 10 + digit;
    }
    // A negative saturated value becomes -limit, one above the lowest qint64.
    return negative ? -value : value;
}
