/*
 * Tests the Sunday lists built from a year and its Easter date. For each Gregorian or Julian year,
 * the list's row names must follow a fixed order: opening rows, numbered Sundays after Epiphany,
 * the eighteen-name Easter cycle, numbered Sundays after Trinity, four Advent rows and one closing
 * row. sundayOfRow must map each row index back to the Sunday its name stands for. Gregorian lists
 * carry no entries, Julian lists carry one text entry per row, and neither may carry notices. Two
 * loops check every year from 1601 to 9999, and a table checks the year text helpers yearValue and
 * digitsOnly.
 */
#include "calendar/easter.h"
#include "calendar/sundaylist.h"

#include <QDate>
#include <QLocale>
#include <QTest>

namespace {
// Eighteen names with Pascha at index 9, so the name at index i falls 7*(i-9) days from Easter:
// Circumdederunt 63 days before and Trinitatis 56 days after, as everyRowNamesItsSunday checks.
const QStringList easterCycle = {
    "Circumdederunt", "Exsurge", "Estomihi", "Invocavit", "Reminiscere",     "Oculi",
    "Laetare",        "Judica",  "Palmarum", "Pascha",    "Quasimodogeniti", "Misericordias",
    "Jubilate",       "Cantate", "Rogate",   "Exaudi",    "Pentecoste",      "Trinitatis"};

// Builds "n. name" for each n from `from` to `to`. When from exceeds to, the list is empty, as in
// the 1818 row where numbered(2, 1, ...) adds no PostEpiphania row.
QStringList numbered(int from, int to, const QString& name) {
    QStringList rows;
    for (int n = from; n <= to; ++n)
        rows.append(QString::number(n) + QStringLiteral(". ") + name);
    return rows;
}

// A whole list: its opening rows, the numbered Sundays after Epiphany up to `lastEpiphania`,
// the Easter cycle, the Sundays after Trinity up to `lastTrinitatis`, and its closing rows.
QStringList wholeList(const QStringList& opening, int lastEpiphania, int lastTrinitatis,
                      const QStringList& closing) {
    return opening + numbered(2, lastEpiphania, QStringLiteral("PostEpiphania")) + easterCycle +
           numbered(1, lastTrinitatis, QStringLiteral("PostTrinitatis")) + closing;
}

// Gregorian Advent names have no separator, while Julian ones read "n. Advent", so each table must
// use the list that matches its reckoning.
const QStringList gregorianAdvent = {"1Advent", "2Advent", "3Advent", "4Advent"};
const QStringList julianAdvent = {"1. Advent", "2. Advent", "3. Advent", "4. Advent"};

// Fixed template date whose time 11:12:13 must survive into every computed Sunday. Each helper
// starts from it so that results can be compared with one another.
DateValue someDate() {
    return DateValue(1987, 6, 5, QTime(11, 12, 13));
}

// Easter Sunday of `year` under `reckoning`, written into a copy of the template so that its time
// of day stays.
DateValue easter(qint64 year, Reckoning reckoning) {
    DateValue date = someDate();
    setToEasterSunday(date, year, reckoning);
    return date;
}

// Each builder receives Easter under its own reckoning, computed apart from the list so that the
// tests can compare the list against it.
SundayList gregorian(qint64 year) {
    return gregorianSundayList(someDate(), year, easter(year, Reckoning::Gregorian));
}

SundayList julian(qint64 year) {
    return julianSundayList(someDate(), year, easter(year, Reckoning::Julian));
}

// Casts the qint64 year to int for QDate; the years the tests use, 1601 to 9999, fit.
QDate asQDate(const DateValue& date) {
    return QDate(int(date.year()), date.month(), date.day());
}

// "Name=yyyy-MM-dd" pairs, for tables of the dates of chosen rows.
using Dated = QStringList;
} // namespace

// Each slot with a _data twin runs once per table row through QFETCH; the other slots run once.
class TestSundayList : public QObject {
    Q_OBJECT
private slots:
    // Sets a German default locale so that longText and the Julian entries read in German, as in
    // "Sonntag, 20. April 2025".
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); }

    // Each row holds the year, the full expected row order, and name=date pairs for chosen rows,
    // which are checked through sundayOfRow.
    void gregorianLists_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Dated>("dates");
        // 1 opening row, 2 numbered Sundays after Epiphany, 18 cycle names, 26 Sundays after
        // Trinity and 5 closing rows make 52.
        QTest::newRow("2024: first Sunday 7 January, 52 rows")
            << qint64(2024)
            << wholeList({"DominicaPostEpiphania"}, 3, 26,
                         gregorianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"DominicaPostEpiphania=2024-01-07",
                     "2. PostEpiphania=2024-01-14",
                     "3. PostEpiphania=2024-01-21",
                     "Circumdederunt=2024-01-28",
                     "Pascha=2024-03-31",
                     "Trinitatis=2024-05-26",
                     "1. PostTrinitatis=2024-06-02",
                     "26. PostTrinitatis=2024-11-24",
                     "1Advent=2024-12-01",
                     "4Advent=2024-12-22",
                     "DominicaPostNativitas=2024-12-29"};
        // 2 + 3 + 18 + 25 + 5 gives 53 rows, because the year both opens and ends on a Sunday.
        QTest::newRow("2023: 1 January a Sunday, 53 rows")
            << qint64(2023)
            << wholeList({"Circumcisio", "DominicaPostEpiphania"}, 4, 25,
                         gregorianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"Circumcisio=2023-01-01", "DominicaPostEpiphania=2023-01-08",
                     "Pascha=2023-04-09", "1Advent=2023-12-03", "DominicaPostNativitas=2023-12-31"};
        // When 25 December is a Sunday, the closing row is NativitasDomini instead of
        // DominicaPostNativitas.
        QTest::newRow("2022: 25 December a Sunday")
            << qint64(2022)
            << wholeList({"DominicaPostCircumcisio", "DominicaPostEpiphania"}, 5, 23,
                         gregorianAdvent + QStringList{"NativitasDomini"})
            << Dated{"DominicaPostCircumcisio=2022-01-02", "Pascha=2022-04-17",
                     "1Advent=2022-11-27", "NativitasDomini=2022-12-25"};
        QTest::newRow("2019: first Sunday 6 January")
            << qint64(2019)
            << wholeList({"Epiphanias", "DominicaPostEpiphania"}, 5, 23,
                         gregorianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"Epiphanias=2019-01-06", "DominicaPostEpiphania=2019-01-13",
                     "Pascha=2019-04-21", "DominicaPostNativitas=2019-12-29"};
        // Easter on 22 March puts Circumdederunt 63 days earlier, on 18 January, right after
        // DominicaPostEpiphania on 11 January. So lastEpiphania 1 leaves the numbered run empty,
        // and 27 Sundays after Trinity fill the year.
        QTest::newRow("1818: Easter 22 March, no numbered Sunday after Epiphany")
            << qint64(1818)
            << wholeList({"DominicaPostCircumcisio", "DominicaPostEpiphania"}, 1, 27,
                         gregorianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"DominicaPostEpiphania=1818-01-11", "Circumdederunt=1818-01-18",
                     "Pascha=1818-03-22", "27. PostTrinitatis=1818-11-22"};
        QTest::newRow("2025: choosing Pascha")
            << qint64(2025)
            << wholeList({"DominicaPostCircumcisio", "DominicaPostEpiphania"}, 5, 23,
                         gregorianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"Pascha=2025-04-20", "Pentecoste=2025-06-08"};
    }
    // Gregorian lists carry only rows. Each chosen row's date comes from sundayOfRow with the year
    // and index alone, not from the list.
    void gregorianLists() {
        QFETCH(qint64, year);
        QFETCH(QStringList, rows);
        QFETCH(Dated, dates);
        const SundayList list = gregorian(year);
        QCOMPARE(list.rows, rows);
        QVERIFY(list.entries.isEmpty());
        QVERIFY(list.notices.isEmpty());
        // section splits at the first '='. The name is looked up with indexOf, so a pair naming an
        // absent row fails with that name as its message.
        for (const QString& pair : dates) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const QDate expected =
                QDate::fromString(pair.section(QLatin1Char('='), 1), Qt::ISODate);
            const qsizetype row = list.rows.indexOf(name);
            QVERIFY2(row >= 0, qPrintable(name));
            QCOMPARE(asQDate(sundayOfRow(someDate(), year, row)), expected);
        }
    }

    // Checks that a row's date keeps the template's time of day and formats in the default German
    // locale.
    void chosenRowShowsTheLongDate() {
        const SundayList list = gregorian(2025);
        const DateValue pascha = sundayOfRow(someDate(), 2025, list.rows.indexOf("Pascha"));
        QCOMPARE(pascha.longText(), QStringLiteral("Sonntag, 20. April 2025"));
        QCOMPARE(pascha.timeOfDay(), QTime(11, 12, 13));
    }

    // Every year the calculator accepts: each row's date, computed from its index alone, is the
    // Sunday its name stands for.
    void everyRowNamesItsSunday() {
        // Stops at the first failing year: fail records the message, and the return leaves the
        // slot, so later years go unchecked.
        for (qint64 year = 1601; year <= 9999; ++year) {
            const SundayList list = gregorian(year);
            const DateValue e = easter(year, Reckoning::Gregorian);
            const qint64 november27 = DateValue(year, 11, 27).dayNumber();
            // Row -1 marks a whole-list failure; list.rows.value(-1) then yields an empty name in
            // the message.
            const auto fail = [&](qsizetype row, const char* why) {
                QTest::qFail(qPrintable(QStringLiteral("%1 row %2 %3: %4")
                                            .arg(year)
                                            .arg(row)
                                            .arg(list.rows.value(row), QLatin1String(why))),
                             __FILE__, __LINE__);
            };
            // Only 52 or 53 Sundays fit in one calendar year, so any other count fails before the
            // rows are walked.
            if (list.rows.size() != 52 && list.rows.size() != 53)
                return fail(-1, "count");
            qint64 lastNumber = 0;
            for (qsizetype row = 0; row < list.rows.size(); ++row) {
                const QString& name = list.rows.at(row);
                const DateValue date = sundayOfRow(someDate(), year, row);
                const qint64 fromEaster = date.dayNumber() - e.dayNumber();
                const qsizetype cycle = easterCycle.indexOf(name);
                // Every row must lie in the asked year and have dayOfWeek() equal to 1, which the
                // test takes as Sunday. Each branch below adds the rule for its own name.
                bool right = date.year() == year && date.dayOfWeek() == 1;
                if (cycle >= 0) {
                    // Index 9 is Pascha, so for Laetare at index 6, fromEaster must be -21.
                    right = right && fromEaster == 7 * (cycle - 9);
                } else if (name == "Circumcisio") {
                    right = right && date.month() == 1 && date.day() == 1;
                } else if (name == "DominicaPostCircumcisio") {
                    right = right && date.month() == 1 && date.day() >= 2 && date.day() <= 5;
                } else if (name == "Epiphanias") {
                    right = right && date.month() == 1 && date.day() == 6;
                } else if (name == "DominicaPostEpiphania") {
                    // DominicaPostEpiphania is the Sunday from 7 to 13 January and restarts the
                    // count, so the next numbered row must be 2.
                    right = right && date.month() == 1 && date.day() >= 7 && date.day() <= 13;
                    lastNumber = 1;
                } else if (name.endsWith(". PostEpiphania")) {
                    // Numbered Sundays after Epiphany must come before Circumdederunt at -63 days
                    // and count up by one from DominicaPostEpiphania.
                    right = right && fromEaster < -63 &&
                            name.section('.', 0, 0).toLongLong() == ++lastNumber;
                } else if (name.endsWith(". PostTrinitatis")) {
                    // n. PostTrinitatis lies 56 + 7n days after Easter and must fall before 27
                    // November. With Easter on 31 March 2024, 1. PostTrinitatis is 63 days on, on
                    // 2 June.
                    right = right && date.dayNumber() < november27 &&
                            fromEaster == 56 + 7 * name.section('.', 0, 0).toLongLong();
                } else if (gregorianAdvent.contains(name)) {
                    // Advent week w is 0 for 1Advent and starts at the Sunday from 27 November to
                    // 3 December, so its date lies 7w to 7w+6 days after 27 November. 1Advent 2024
                    // is 1 December, 4 days after.
                    const qint64 week = gregorianAdvent.indexOf(name);
                    right = right && date.dayNumber() - november27 >= 7 * week &&
                            date.dayNumber() - november27 < 7 * (week + 1);
                } else if (name == "NativitasDomini") {
                    right = right && date.month() == 12 && date.day() == 25;
                } else if (name == "DominicaPostNativitas") {
                    right = right && date.month() == 12 && date.day() >= 26;
                } else {
                    // A name that no branch knows fails, so an unexpected row name in a produced
                    // list cannot pass.
                    right = false;
                }
                if (!right)
                    return fail(row, "wrong date");
            }
            // Notices are checked after the rows, so a list with correct dates but any notice
            // still fails.
            if (!list.notices.isEmpty())
                return fail(-1, "notice");
        }
    }

    // The text after each pair's first '=' is the expected entry for that row, so "Circumcisio==
    // Sonntag ..." expects an entry beginning "= Sonntag".
    void julianLists_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<Dated>("entries"); // row name = entry

        QTest::newRow("2024: Julian Sundays are Mondays, 53 rows")
            << qint64(2024)
            << wholeList({"Circumcisio", "DominicaPostEpiphania"}, 6, 23,
                         julianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"Circumcisio== Sonntag 1. Januar 2024",
                     "DominicaPostEpiphania== Sonntag 8. Januar 2024",
                     "2. PostEpiphania== Sonntag 15. Januar 2024",
                     "3. PostEpiphania== Sonntag 22. Januar 2024",
                     "Laetare== Sonntag 1. April 2024",
                     "Pascha== Sonntag 22. April 2024",
                     "1. Advent== Sonntag 2. Dezember 2024",
                     "4. Advent== Sonntag 23. Dezember 2024",
                     "DominicaPostNativitas== Sonntag 30. Dezember 2024"};
        QTest::newRow("2023: Christmas on the Julian Sunday weekday")
            << qint64(2023)
            << wholeList({"DominicaPostCircumcisio", "DominicaPostEpiphania"}, 3, 25,
                         julianAdvent + QStringList{"NativitasDomini"})
            << Dated{"Pascha== Sonntag 3. April 2023", "Oculi== Sonntag 6. Marz 2023",
                     "NativitasDomini== Sonntag 25. Dezember 2023"};
        // Circumdederunt on 5 February and Reminiscere on 5 March are four weeks apart only if
        // February has 28 days, so these entries count 1900 without 29 February.
        QTest::newRow("1900: no 29 February in the date type")
            << qint64(1900)
            << wholeList({"Circumcisio", "DominicaPostEpiphania"}, 4, 25,
                         julianAdvent + QStringList{"DominicaPostNativitas"})
            << Dated{"Circumcisio== Sonntag 1. Januar 1900",
                     "Circumdederunt== Sonntag 5. Februar 1900",
                     "Reminiscere== Sonntag 5. Marz 1900", "Pascha== Sonntag 9. April 1900"};
    }
    // Julian lists must hold one entry per row, and entries are compared by row index with the
    // expected texts.
    void julianLists() {
        QFETCH(qint64, year);
        QFETCH(QStringList, rows);
        QFETCH(Dated, entries);
        const SundayList list = julian(year);
        QCOMPARE(list.rows, rows);
        QCOMPARE(list.entries.size(), list.rows.size());
        QVERIFY(list.notices.isEmpty());
        for (const QString& pair : entries) {
            const QString name = pair.section(QLatin1Char('='), 0, 0);
            const qsizetype row = list.rows.indexOf(name);
            QVERIFY2(row >= 0, qPrintable(name));
            // mid skips the name and just one '=', keeping the second '=' as the entry's first
            // character.
            QCOMPARE(list.entries.at(row), pair.mid(name.size() + 1));
        }
    }

    // Every accepted year: one entry per row, a week apart, Pascha on Julian Easter, and the
    // last entry the Sunday from 25 to 31 December.
    void everyJulianListIsConsistent() {
        for (qint64 year = 1601; year <= 9999; ++year) {
            const DateValue e = easter(year, Reckoning::Julian);
            const SundayList list = julian(year);
            // pascha is -1 if the row is missing. The && chain tests both sizes and pascha >= 0
            // before calling at(), so a bad list fails instead of being indexed out of range.
            const qsizetype pascha = list.rows.indexOf("Pascha");
            DateValue expected = e;
            // Moves Easter forward one week per row after Pascha. The check expects this to land
            // on a December Sunday from the 25th on and to match the last entry.
            expected.setDay(e.day() + 7 * (list.rows.size() - 1 - pascha));
            const bool right = list.entries.size() == list.rows.size() && pascha >= 0 &&
                               list.entries.at(pascha) == julianEntry(e) &&
                               list.entries.constLast() == julianEntry(expected) &&
                               expected.month() == 12 && expected.day() >= 25 &&
                               list.notices.isEmpty();
            // QFAIL returns from the slot, so only the first inconsistent year is reported.
            if (!right)
                QFAIL(qPrintable(QStringLiteral("Julian list of %1").arg(year)));
        }
    }

    // yearValue reads the leading digits as a number, gives 0 when the text does not start with a
    // digit, and saturates at the qint64 maximum. digitsOnly keeps every digit wherever it stands,
    // so "19a4" gives 19 and "194".
    void yearValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("value");
        QTest::addColumn<QString>("digits");
        QTest::newRow("empty") << "" << qint64(0) << "";
        QTest::newRow("four digits") << "2024" << qint64(2024) << "2024";
        QTest::newRow("leading zeros") << "0033" << qint64(33) << "0033";
        QTest::newRow("incomplete year") << "202" << qint64(202) << "202";
        QTest::newRow("number ends at a letter") << "19a4" << qint64(19) << "194";
        QTest::newRow("no leading number") << "x12" << qint64(0) << "12";
        QTest::newRow("saturates") << "99999999999999999999" << std::numeric_limits<qint64>::max()
                                   << "99999999999999999999";
    }
    void yearValues() {
        QFETCH(QString, text);
        // QTEST compares with the current row's column of that name, so text is the only column
        // fetched explicitly.
        QTEST(yearValue(text), "value");
        QTEST(digitsOnly(text), "digits");
    }
};

// Runs the test object without a GUI application. The moc include supplies the Q_OBJECT code for a
// class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestSundayList)
#include "tst_sundaylist.moc"
