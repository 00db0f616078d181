/*
 * Tests DateValue, a date with a 64-bit year that takes day, month and year values outside their
 * range and carries them into the neighbouring months and years while keeping its time of day.
 * Data-driven rows check the carry-over of each setter, and a walk over every day from year 1 to
 * 9999 compares the date with QDate. Other tests cover year 0 and the years next to it, the
 * weekday and day-of-year numbering, the German long text, four-digit year text and the refusal of
 * values far out of range.
 */
#include "calendar/datevalue.h"

#include <QDate>
#include <QLocale>
#include <QTest>

#include <stdexcept>

class TestDateValue : public QObject {
    Q_OBJECT
private slots:
    // The expected longText strings use German weekday and month names, so the default locale is
    // set before any test runs.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    void carryOver_data() {
        // Chooses the setter that carryOver calls: setDay, setMonth or setYear.
        QTest::addColumn<int>("field"); // 0 day, 1 month, 2 year
        QTest::addColumn<qint64>("start");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QDate>("expected");
        QTest::addColumn<qint64>("expectedYear"); // for years QDate cannot hold

        // The start date is stored as its Julian day number in a qint64 column; carryOver rebuilds
        // the QDate with fromJulianDay.
        const auto row = [](const char* name, int field, QDate start, qint64 value,
                            QDate expected) {
            QTest::newRow(name) << field << qint64(start.toJulianDay()) << value << expected
                                << qint64(expected.year());
        };
        // March has 31 days, so day 32 is one day past its end: 1 April.
        row("day 32 of March is 1 April", 0, QDate(2024, 3, 1), 32, QDate(2024, 4, 1));
        row("day -3 of December is 27 November", 0, QDate(2024, 12, 25), -3, QDate(2024, 11, 27));
        row("day 0 is the last day of the month before", 0, QDate(2024, 3, 9), 0,
            QDate(2024, 2, 29));
        // Day 0 of January 2025 is 31 December 2024, and day -31 lies 31 days before that: 30
        // November 2024.
        row("negative day into the previous year", 0, QDate(2025, 1, 4), -31, QDate(2024, 11, 30));
        row("day past the year's end", 0, QDate(2023, 12, 1), 62, QDate(2024, 1, 31));
        // Day 1001 is 1000 days after 1 January 2000. The 366 + 365 days of 2000 and 2001 reach 1
        // January 2002, and the remaining 269 days give day 270 of 2002, which is 27 September.
        row("a thousand days on", 0, QDate(2000, 1, 1), 1001, QDate(2002, 9, 27));
        row("month 13 is January of the next year", 1, QDate(2024, 5, 10), 13, QDate(2025, 1, 10));
        row("month 0 is December of the year before", 1, QDate(2024, 5, 10), 0,
            QDate(2023, 12, 10));
        // Month 0 is December 2023, and twelve months before that is December 2022.
        row("month -12 goes back more than a year", 1, QDate(2024, 5, 10), -12,
            QDate(2022, 12, 10));
        // Setting month 4 gives 31 April. April has 30 days, so the extra day carries into 1 May.
        row("31 into a 30-day month carries", 1, QDate(2024, 1, 31), 4, QDate(2024, 5, 1));
        row("29 February into a common year is 1 March", 2, QDate(2024, 2, 29), 2023,
            QDate(2023, 3, 1));
        row("29 February stays in a leap year", 2, QDate(2024, 2, 29), 2000, QDate(2000, 2, 29));
        // 1900 is divisible by 100 but not by 400, so 29 February carries to 1 March.
        row("1900 has no 29 February", 2, QDate(2024, 2, 29), 1900, QDate(1900, 3, 1));
    }
    void carryOver() {
        QFETCH(int, field);
        QFETCH(qint64, start);
        QFETCH(qint64, value);
        QFETCH(QDate, expected);
        const QDate from = QDate::fromJulianDay(start);
        // A time with hours, minutes and seconds all set shows whether any setter disturbs the
        // time of day.
        const QTime time(13, 14, 15);
        DateValue date(from.year(), from.month(), from.day(), time);
        if (field == 0)
            date.setDay(value);
        else if (field == 1)
            date.setMonth(value);
        else
            date.setYear(value);
        QCOMPARE(date.year(), qint64(expected.year()));
        QCOMPARE(date.month(), expected.month());
        QCOMPARE(date.day(), expected.day());
        QCOMPARE(date.timeOfDay(), time);
    }

    void yearZeroAndItsNeighbours() {
        // Year 0 is a leap year; the day before 1 January 0 is 31 December of year -1.
        DateValue date(0, 2, 29);
        QCOMPARE(date.month(), 2);
        QCOMPARE(date.dayOfYear(), 60);
        // Day values count from the month held, so day -30 of February is 1 January.
        date.setDay(-30); // 31 days before 1 February
        QCOMPARE(date.year(), qint64(0));
        QCOMPARE(date.month(), 1);
        QCOMPARE(date.day(), 1);
        QCOMPARE(date.dayOfWeek(), 7); // a Saturday, like 1 January 2000
        // Day 0 of January of year 0 carries back across the year boundary into year -1.
        date.setDay(0);
        QCOMPARE(date.year(), qint64(-1));
        QCOMPARE(date.month(), 12);
        QCOMPARE(date.day(), 31);
        QCOMPARE(date.dayOfYear(), 365);
        // This goes past 9999 to check that the carry-over works for a five-digit year.
        date.setYear(10000);
        date.setDay(date.day() + 1);
        QCOMPARE(date.year(), qint64(10001));
        QCOMPARE(date.dayOfYear(), 1);
    }

    // Every day from 1 January 1 to 31 December 9999, one step at a time, against QDate; year 0
    // continues the count into year 1 without a gap.
    void everyDayAgreesWithQDate() {
        // The walk starts on 31 December 0, so its first step lands on 1 January 1, which is where
        // the QDate reference begins.
        DateValue date(0, 12, 31);
        QDate reference(0 + 1, 1, 1);
        QCOMPARE(date.dayOfWeek(), 1); // 31 December 0 was a Sunday
        const qint64 startNumber = date.dayNumber();
        qint64 steps = 0;
        while (reference.year() <= 9999) {
            // Each step goes through the day carry-over, so every month end and year end is
            // crossed by the setter itself.
            date.setDay(date.day() + 1);
            ++steps;
            if (date.year() != reference.year() || date.month() != reference.month() ||
                date.day() != reference.day() ||
                date.dayOfWeek() != reference.dayOfWeek() % 7 + 1 ||
                date.dayOfYear() != reference.dayOfYear())
                QFAIL(qPrintable(
                    QStringLiteral("differs on %1").arg(reference.toString(Qt::ISODate))));
            reference = reference.addDays(1);
        }
        // The dayNumber moved by exactly one per step, so the count has no gap and no repeated
        // day.
        QCOMPARE(date.dayNumber() - startNumber, steps);
    }

    void dayOfWeekAndYear_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("dayOfWeek");
        QTest::addColumn<int>("dayOfYear");
        QTest::newRow("Sunday is 1") << qint64(2025) << 4 << 20 << 1 << 110;
        QTest::newRow("Monday is 2") << qint64(2024) << 4 << 22 << 2 << 113;
        QTest::newRow("Saturday is 7") << qint64(2024) << 1 << 6 << 7 << 6;
        QTest::newRow("last day of a leap year") << qint64(2024) << 12 << 31 << 3 << 366;
        QTest::newRow("last day of a common year") << qint64(2023) << 12 << 31 << 1 << 365;
        // 1900 has no 29 February, so 1 March is day 60. In the leap year 2000 it is day 61.
        QTest::newRow("1 March without leap day") << qint64(1900) << 3 << 1 << 5 << 60;
        QTest::newRow("1 March after a leap day") << qint64(2000) << 3 << 1 << 4 << 61;
        QTest::newRow("last day of year 9999") << qint64(9999) << 12 << 31 << 6 << 365;
        QTest::newRow("before 1970") << qint64(1601) << 1 << 1 << 2 << 1;
    }
    void dayOfWeekAndYear() {
        QFETCH(qint64, year);
        QFETCH(int, month);
        QFETCH(int, day);
        const DateValue date(year, month, day);
        QTEST(date.dayOfWeek(), "dayOfWeek");
        QTEST(date.dayOfYear(), "dayOfYear");
    }

    void longText_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        // The format is the weekday, the day with a full stop, the month name and the year written
        // with four digits.
        QTest::newRow("ordinary date") << qint64(2025) << 4 << 20 << "Sonntag, 20. April 2025";
        QTest::newRow("year with leading zeros")
            << qint64(5) << 4 << 20 << "Mittwoch, 20. April 0005";
        // QDate has no year 0, so this weekday and text come from DateValue's own calculation.
        QTest::newRow("year 0 that QDate lacks")
            << qint64(0) << 1 << 2 << "Sonntag, 2. Januar 0000";
        QTest::newRow("leap day of year 0") << qint64(0) << 2 << 29 << "Dienstag, 29. Februar 0000";
        QTest::newRow("last year of the field")
            << qint64(9999) << 12 << 31 << "Freitag, 31. Dezember 9999";
    }
    void longText() {
        QFETCH(qint64, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QTEST(DateValue(year, month, day).longText(), "text");
    }

    void fourDigitYears() {
        QCOMPARE(fourDigitYear(0), QStringLiteral("0000"));
        QCOMPARE(fourDigitYear(33), QStringLiteral("0033"));
        QCOMPARE(fourDigitYear(2025), QStringLiteral("2025"));
        // For a negative year the minus sign goes before the zero padding.
        QCOMPARE(fourDigitYear(-1), QStringLiteral("-0001"));
    }

    void creationKeepsTheCurrentTimeOfDay() {
        const QTime before = QTime::currentTime();
        DateValue date = DateValue::now();
        const QTime after = QTime::currentTime();
        QCOMPARE(QDate(int(date.year()), date.month(), date.day()), QDate::currentDate());
        // The check is skipped when before and after fall on different sides of midnight, because
        // the range would then wrap.
        if (after >= before) // not across midnight
            QVERIFY(date.timeOfDay() >= before && date.timeOfDay() <= after);
        const QTime kept = date.timeOfDay();
        // Each of these values is out of range, and the time of day must survive all three
        // carry-overs.
        date.setDay(40);
        date.setMonth(-3);
        date.setYear(1);
        QCOMPARE(date.timeOfDay(), kept);
    }

    void valuesFarOutOfRangeAreRefused() {
        DateValue date(2024, 1, 1);
        // The refused year and day are the extreme qint64 values, and each call must throw
        // std::out_of_range.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 date.setYear(std::numeric_limits<qint64>::max()));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 date.setDay(std::numeric_limits<qint64>::min()));
        QCOMPARE(date.year(), qint64(2024)); // unchanged after a refused step
    }
};

QTEST_GUILESS_MAIN(TestDateValue)
#include "tst_datevalue.moc"
