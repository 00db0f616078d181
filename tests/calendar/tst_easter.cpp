/*
 * Checks the Easter calculators against two Meeus algorithms written separately in this file. The
 * table rows pin known dates, checking both easterDayOfMarch and setToEasterSunday for each
 * reckoning selector. The loops then compare every year up to 9999: from 1601 for the DateValue
 * path, and from year 1 for the Calendars day-number functions. easterOf starts each date at a
 * fixed day and time, so the tests can see that the year, month and day are set while the time of
 * day is kept. Gregorian results must also report weekday 1, the value the date types give Easter
 * Sunday.
 */
#include "calendar/easter.h"
#include "calendar/reckoning.h"

#include <QTest>

namespace {
struct MonthDay {
    int month;
    int day;
};

// Meeus/Jones/Butcher: the Gregorian Easter, written independently of the formula under test.
MonthDay gregorianEasterByMeeus(qint64 y) {
    const qint64 a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const qint64 f = (b + 8) / 25, g = (b - f + 1) / 3;
    const qint64 h = (19 * a + b - d - g + 15) % 30;
    const qint64 i = c / 4, k = c % 4;
    const qint64 l = (32 + 2 * e + 2 * i - h - k) % 7;
    const qint64 m = (a + 11 * h + 22 * l) / 451;
    const qint64 sum = h + l - 7 * m + 114;
    // Traced for 2024: a=10, b=20, h=4, l=5, m=0, so sum=123, giving month 123/31=3 and day
    // 123%31+1=31, the 31 March of the "2024 Gregorian" row.
    return {int(sum / 31), int(sum % 31 + 1)};
}

// Meeus's Julian algorithm: the Julian Easter as Julian day and month numbers.
MonthDay julianEasterByMeeus(qint64 y) {
    const qint64 a = y % 4, b = y % 7, c = y % 19;
    const qint64 d = (19 * c + 15) % 30;
    const qint64 e = (2 * a + 4 * b - d + 34) % 7;
    const qint64 sum = d + e + 114;
    // Traced for 2024: d=25, e=6, so sum=145, giving month 4 and day 145%31+1=22, the 22 April of
    // the "2024 Julian" row.
    return {int(sum / 31), int(sum % 31 + 1)};
}

DateValue easterOf(qint64 year, const QString& selector) {
    // The starting date is unrelated to any Easter, so a result that kept the old year or day
    // would fail, and the odd time lets knownYears check that setToEasterSunday keeps it.
    DateValue date(1999, 7, 15, QTime(8, 30, 5));
    setToEasterSunday(date, year, reckoningOf(selector));
    return date;
}
} // namespace

class TestEaster : public QObject {
    Q_OBJECT
private slots:
    void knownYears_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QString>("selector");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        // Days counted from 1 March as day 1, running on past March: 20 April is 31+20=51, and 1
        // April is 32.
        QTest::addColumn<qint64>("dayOfMarch");
        QTest::newRow("2024 Gregorian") << qint64(2024) << "g" << 3 << 31 << qint64(31);
        QTest::newRow("2025 Gregorian") << qint64(2025) << "g" << 4 << 20 << qint64(51);
        QTest::newRow("2000 Gregorian") << qint64(2000) << "g" << 4 << 23 << qint64(54);
        QTest::newRow("2008 Gregorian") << qint64(2008) << "g" << 3 << 23 << qint64(23);
        QTest::newRow("1818 earliest") << qint64(1818) << "g" << 3 << 22 << qint64(22);
        QTest::newRow("2285 earliest") << qint64(2285) << "g" << 3 << 22 << qint64(22);
        QTest::newRow("1943 latest") << qint64(1943) << "g" << 4 << 25 << qint64(56);
        QTest::newRow("1700 Gregorian") << qint64(1700) << "g" << 4 << 11 << qint64(42);
        QTest::newRow("day 32 of March is 1 April") << qint64(2018) << "g" << 4 << 1 << qint64(32);
        // Only "j" selects the Julian reckoning in these rows; the empty selector and "x" both
        // give the Gregorian 31 March of 2024.
        QTest::newRow("empty selector is Gregorian") << qint64(2024) << "" << 3 << 31 << qint64(31);
        QTest::newRow("other selector is Gregorian")
            << qint64(2024) << "x" << 3 << 31 << qint64(31);
        QTest::newRow("2024 Julian") << qint64(2024) << "j" << 4 << 22 << qint64(53);
        QTest::newRow("2025 Julian") << qint64(2025) << "j" << 4 << 7 << qint64(38);
        QTest::newRow("1700 Julian") << qint64(1700) << "j" << 3 << 31 << qint64(31);
        QTest::newRow("1900 Julian") << qint64(1900) << "j" << 4 << 9 << qint64(40);
    }
    void knownYears() {
        QFETCH(qint64, year);
        QFETCH(QString, selector);
        QFETCH(int, month);
        QFETCH(int, day);
        // QTEST fetches the "dayOfMarch" column itself and compares it, so the day count is
        // checked apart from the DateValue below.
        QTEST(easterDayOfMarch(year, reckoningOf(selector)), "dayOfMarch");
        const DateValue easter = easterOf(year, selector);
        QCOMPARE(easter.year(), year);
        QCOMPARE(easter.month(), month);
        QCOMPARE(easter.day(), day);
        // The time set by easterOf must survive setToEasterSunday.
        QCOMPARE(easter.timeOfDay(), QTime(8, 30, 5));
    }

    void julianEasterIsHeldByItsJulianNumbers() {
        // 22 April 2024 in Julian numbers is a Monday in the date type's arithmetic.
        QCOMPARE(easterOf(2024, QStringLiteral("j")).dayOfWeek(), 2);
        // The same date numbers read as Gregorian give weekday 1, the value
        // everyYearAgreesWithMeeus requires of each Gregorian Easter.
        QCOMPARE(easterOf(2024, QStringLiteral("g")).dayOfWeek(), 1);
    }

    // Every year the calculator accepts, against an independent algorithm, so that a slip in
    // one term of the formula cannot hide behind a handful of sample years.
    void everyYearAgreesWithMeeus() {
        for (qint64 year = 1601; year <= 9999; ++year) {
            const DateValue gregorian = easterOf(year, QStringLiteral("g"));
            const MonthDay expected = gregorianEasterByMeeus(year);
            if (gregorian.month() != expected.month || gregorian.day() != expected.day ||
                gregorian.year() != year || gregorian.dayOfWeek() != 1)
                QFAIL(qPrintable(QStringLiteral("Gregorian Easter of %1").arg(year)));

            // The Julian result is checked only by its numbers, not its weekday: as the test above
            // shows, the date type does not place them on its weekday 1.
            const DateValue julian = easterOf(year, QStringLiteral("j"));
            const MonthDay expectedJulian = julianEasterByMeeus(year);
            if (julian.month() != expectedJulian.month || julian.day() != expectedJulian.day ||
                julian.year() != year)
                QFAIL(qPrintable(QStringLiteral("Julian Easter of %1").arg(year)));
        }
    }

    // Easter Sunday of the church calendar's reckonings, as day numbers, for all their years.
    void reckoningsAgreeWithMeeus() {
        // From year 1, because here the dates are absolute day numbers, so the Julian Easter too
        // must fall on weekday 1 once converted back with julianDate.
        for (qint64 year = 1; year <= 9999; ++year) {
            const MonthDay g = gregorianEasterByMeeus(year);
            const MonthDay j = julianEasterByMeeus(year);
            const qint64 gregorian = Calendars::easterSunday(Stil::Gregorianisch, year);
            const qint64 julian = Calendars::easterSunday(Stil::Julianisch, year);
            if (Calendars::gregorianDate(gregorian) != CalendarDate{year, g.month, g.day} ||
                Calendars::dayOfWeek(gregorian) != 1)
                QFAIL(qPrintable(QStringLiteral("Gregorian Easter of %1").arg(year)));
            if (Calendars::julianDate(julian) != CalendarDate{year, j.month, j.day} ||
                Calendars::dayOfWeek(julian) != 1)
                QFAIL(qPrintable(QStringLiteral("Julian Easter of %1").arg(year)));
        }
    }
};

// Runs the slots without creating a GUI application object.
QTEST_GUILESS_MAIN(TestEaster)
#include "tst_easter.moc"
