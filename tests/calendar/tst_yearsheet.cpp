/*
 * Checks the sheet that yearSheet builds for a calendar style and a year: a title, a footer, a
 * list of named days, and months made of weeks of seven optional cells from Monday to Sunday. One
 * test walks every filled cell in order to prove the days run on without a hole and sit in their
 * weekday column. The others look up single days through cellOf to check names, the date in the
 * other calendar, the gap a change of calendar leaves, and the short forms of day names.
 */
#include "calendar/yearsheet.h"

#include <QtTest>

namespace {
// The cell of a day of the month, or none when the sheet has no such day.
std::optional<SheetDay> cellOf(const SheetMonth& month, int day, int* column = nullptr) {
    // Scans weeks and columns in order and returns the first filled cell whose day matches; empty
    // cells are skipped.
    for (const auto& week : month.weeks)
        for (int c = 0; c < 7; ++c)
            if (week[c] && week[c]->day == day) {
                // The column is written only on a match, so callers that read it set it to -1
                // first.
                if (column)
                    *column = c;
                return week[c];
            }
    // No such day; the change-of-calendar test relies on this for the days it drops.
    return std::nullopt;
}
} // namespace

class TestYearSheet : public QObject {
    Q_OBJECT
private slots:
    void monthsHoldEveryDayInItsWeekdayColumn_data();
    void monthsHoldEveryDayInItsWeekdayColumn();
    void namedDaysAndTheOtherCalendar();
    void protestantChangeOf1700LeavesElevenDaysOut();
    void shortNames_data();
    void shortNames();
};

// Expected February length for each style and year: under Gregorian rules 1700 is a common year,
// under Julian rules a leap year.
void TestYearSheet::monthsHoldEveryDayInItsWeekdayColumn_data() {
    QTest::addColumn<Stil>("stil");
    QTest::addColumn<qint64>("year");
    QTest::addColumn<int>("februaryDays");
    QTest::newRow("Gregorian common year") << Stil::Gregorianisch << qint64(1750) << 28;
    QTest::newRow("Gregorian 1700 is no leap year") << Stil::Gregorianisch << qint64(1700) << 28;
    QTest::newRow("Julian 1700 is a leap year") << Stil::Julianisch << qint64(1700) << 29;
    QTest::newRow("Protestant 1724") << Stil::Evangelisch << qint64(1724) << 29;
}

void TestYearSheet::monthsHoldEveryDayInItsWeekdayColumn() {
    QFETCH(Stil, stil);
    QFETCH(qint64, year);
    QFETCH(int, februaryDays);
    const YearSheet sheet = yearSheet(stil, year);
    QCOMPARE(sheet.title, QStringLiteral("Kirchenkalender %1 (%2)").arg(year).arg(stilName(stil)));
    // expectedDay advances by one for every filled cell across all months, so a hole, a duplicate
    // or a wrong order fails; the check after the loop proves the sheet reaches the year's last
    // day.
    qint64 expectedDay = Calendars::firstDayOfYear(stil, year);
    for (const SheetMonth& month : sheet.months) {
        // A month of 28 days that starts on a Monday fills exactly four rows; 31 days starting on
        // a Saturday need six.
        QVERIFY(month.weeks.size() >= 4 && month.weeks.size() <= 6);
        // None of these rows has a change of calendar, so no month may carry a gap note.
        QVERIFY(month.gapText.isEmpty());
        int days = 0;
        for (const auto& week : month.weeks)
            for (int column = 0; column < 7; ++column)
                if (week[column]) {
                    // Days follow each other without a hole, Monday first, Sunday last.
                    QCOMPARE(week[column]->dayNumber, expectedDay++);
                    // The formula sends a dayOfWeek of 2 to column 0 and of 1 to column 6, so it
                    // expects dayOfWeek to count Monday as 2 and Sunday as 1.
                    QCOMPARE((Calendars::dayOfWeek(week[column]->dayNumber) + 5) % 7, column);
                    QCOMPARE(week[column]->isSunday, column == 6);
                    // day restarts at 1 in each month and must equal the number of filled cells
                    // seen so far.
                    QCOMPARE(week[column]->day, ++days);
                }
        if (month.month == 2)
            QCOMPARE(days, februaryDays);
    }
    QCOMPARE(expectedDay, Calendars::lastDayOfYear(stil, year) + 1);
}

void TestYearSheet::namedDaysAndTheOtherCalendar() {
    const YearSheet sheet = yearSheet(Stil::Gregorianisch, 1750);
    int column = -1;
    // months is indexed from 0, so months[2] is March; its first day must be a Sunday named Oculi,
    // whose Julian date lies eleven days earlier on 18 February.
    const auto oculi = cellOf(sheet.months[2], 1, &column);
    QVERIFY(oculi);
    QCOMPARE(column, 6);
    QCOMPARE(oculi->names, QStringList{QStringLiteral("Oculi")});
    QCOMPARE(oculi->otherDate, QStringLiteral("18.2."));
    // A weekday without a feast still has a cell, with an empty name list.
    const auto noName = cellOf(sheet.months[2], 2);
    QVERIFY(noName && noName->names.isEmpty());
    QVERIFY(sheet.footer.startsWith(QStringLiteral("Ostern: 29. März 1750 · ")));

    // In a Julian year the other calendar is the Gregorian one.
    const auto julian = cellOf(yearSheet(Stil::Julianisch, 1750).months[0], 1);
    // The Gregorian date lies eleven days after the Julian one, so Julian 1 January shows 12.1.
    QCOMPARE(julian->otherDate, QStringLiteral("12.1."));

    // The list gives both dates as German readers write them, and a name once a day.
    QCOMPARE(sheet.list.first().gregorian, QStringLiteral("01.01.1750"));
    QCOMPARE(sheet.list.first().julian, QStringLiteral("21.12.1749"));
    QCOMPARE(sheet.list.first().name, QStringLiteral("Neujahr"));
    // Neighbours may share a date or a name but never both, so no entry repeats the one before it.
    for (qsizetype i = 1; i < sheet.list.size(); ++i)
        QVERIFY(sheet.list.at(i).gregorian != sheet.list.at(i - 1).gregorian ||
                sheet.list.at(i).name != sheet.list.at(i - 1).name);
}

void TestYearSheet::protestantChangeOf1700LeavesElevenDaysOut() {
    const YearSheet sheet = yearSheet(Stil::Evangelisch, 1700);
    const SheetMonth& february = sheet.months[1];
    // February has 29 days under Julian rules that year, so the note names the 19th to the 29th.
    QCOMPARE(february.gapText, QStringLiteral("19.–29. Februar ausgelassen (Kalenderwechsel)"));
    QVERIFY(cellOf(february, 18));
    for (int day = 19; day <= 29; ++day)
        QVERIFY(!cellOf(february, day));
    // Sunday 18 February (Julian) ends its week; Monday 1 March (Gregorian) follows it.
    int column = -1;
    QVERIFY(cellOf(february, 18, &column));
    // The gap follows the cell of the 18th, which must sit in February's last week, since the days
    // after it belong to March.
    QCOMPARE(february.gapWeek, int(february.weeks.size()) - 1);
    QCOMPARE(february.gapAfterColumn, column);
    // Day numbers run on without a hole across the change; only the dates jump.
    QCOMPARE(cellOf(sheet.months[2], 1)->dayNumber, cellOf(february, 18)->dayNumber + 1);
    // The other date swaps calendars at the change: Julian 18 February shows its Gregorian 28.2.,
    // and Gregorian 1 March shows its Julian 19.2., the day after the 18th.
    QCOMPARE(cellOf(february, 18)->otherDate, QStringLiteral("28.2."));
    QCOMPARE(cellOf(sheet.months[2], 1)->otherDate, QStringLiteral("19.2."));
}

// shortDayName abbreviates the names of Sundays counted after a feast; a name with no short form,
// a feast among them, comes back unchanged.
void TestYearSheet::shortNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shortName");
    QTest::newRow("Sunday after Trinity") << "27. PostTrinitatis"
                                          << "27. p. Trin.";
    QTest::newRow("Sunday after Epiphany") << "3. PostEpiphania"
                                           << "3. p. Epiph.";
    QTest::newRow("first Sunday after Epiphany") << "DominicaPostEpiphania"
                                                 << "Dom. p. Epiph.";
    QTest::newRow("Sunday after Christmas") << "DominicaPostNativitas"
                                            << "Dom. p. Nativ.";
    QTest::newRow("a name without a short form") << "Oculi"
                                                 << "Oculi";
    QTest::newRow("a feast stays whole") << "Mariä Verkündigung"
                                         << "Mariä Verkündigung";
}

void TestYearSheet::shortNames() {
    QFETCH(QString, name);
    QFETCH(QString, shortName);
    QCOMPARE(shortDayName(name), shortName);
}

QTEST_MAIN(TestYearSheet)
#include "tst_yearsheet.moc"
