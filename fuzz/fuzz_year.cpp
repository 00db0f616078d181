// The calendar's year field, given any four characters: the year value, Easter in both
// reckonings, both Sunday lists and the date of every row, as the window computes them.

#include "calendar/datevalue.h"
#include "calendar/easter.h"
#include "calendar/sundaylist.h"
#include "fuzz/fuzzcheck.h"

#include <cstddef>
#include <cstdint>

namespace {

void require(bool holds, const QString& text, const char* what) {
    if (!holds)
        requireNoProblem(QStringLiteral("year text \"%1\": %2").arg(text, QLatin1String(what)));
}

bool isSunday(const DateValue& date) {
    return date.dayOfWeek() == 1;
}

void check(const QString& text) {
    const DateValue created(2024, 6, 15, QTime(13, 14, 15));
    const QString digits = digitsOnly(text);
    require(digits.size() <= text.size(), text, "more digits than characters");
    const qint64 year = yearValue(digits);
    require(year >= 0 && year <= 9999, text, "digits give a year outside 0 to 9999");
    const qint64 typedYear = yearValue(text);
    require(typedYear >= -999 && typedYear <= 9999, text, "year value outside -999 to 9999");

    for (Reckoning reckoning : {Reckoning::Julian, Reckoning::Gregorian}) {
        const qint64 day = easterDayOfMarch(year, reckoning);
        require(day >= 22 && day <= 56, text, "Easter outside 22 March to 25 April");
        DateValue easter = created;
        setToEasterSunday(easter, year, reckoning);
        require(easter.year() == year, text, "Easter in another year");
        require(easter.timeOfDay() == created.timeOfDay(), text, "Easter changed the time");
        if (reckoning == Reckoning::Gregorian)
            require(isSunday(easter), text, "Gregorian Easter is no Sunday");
    }

    // The Julian list, rebuilt on every four characters unless the year is refused.
    DateValue julianEaster = created;
    setToEasterSunday(julianEaster, year, Reckoning::Julian);
    if (yearValue(fourDigitYear(julianEaster.year())) > lastRefusedYear) {
        const SundayList julian = julianSundayList(created, typedYear, julianEaster);
        require(julian.rows.size() == julian.entries.size(), text, "Julian rows without entries");
        require(julian.notices.isEmpty() || typedYear != year, text, "Julian list gave notices");
    }

    // The Gregorian list: only for four digits and a year after 1600.
    if (digits.size() == 4 && year > lastRefusedYear) {
        DateValue easter = created;
        setToEasterSunday(easter, year, Reckoning::Gregorian);
        const SundayList list = gregorianSundayList(created, typedYear, easter);
        require(list.notices.isEmpty(), text, "Gregorian list gave notices");
        require(list.rows.size() == 52 || list.rows.size() == 53, text, "not 52 or 53 rows");
        require(list.rows.count(QStringLiteral("Pascha")) == 1, text, "not one Pascha row");
        for (qint64 row = 0; row < list.rows.size(); ++row) {
            const DateValue sunday = sundayOfRow(created, typedYear, row);
            require(isSunday(sunday), text, "a row's date is no Sunday");
            require(sunday.year() == year, text, "a row's date lies in another year");
            require(sunday.longText().endsWith(fourDigitYear(year)), text,
                    "long date does not end with the year");
            if (list.rows.at(row) == QLatin1String("Pascha"))
                require(sunday.sameDate(easter), text, "Pascha row is not Easter");
        }
    }

    // Choosing a row of an old list after the field changed: any year value, a few rows.
    for (qint64 row : {0, 1, 52}) {
        const DateValue sunday = sundayOfRow(created, typedYear, row);
        require(isSunday(sunday), text, "a chosen row's date is no Sunday");
        require(!sunday.longText().isEmpty(), text, "a chosen row's date has no text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Four characters: as UTF-8 text cut to four, and as four raw UTF-16 units.
    const auto* chars = reinterpret_cast<const char*>(data);
    check(QString::fromUtf8(chars, static_cast<qsizetype>(size)).left(4));
    if (size >= 8)
        check(QString(reinterpret_cast<const QChar*>(data), 4));
    return 0;
}
