#include "calendar/churchyear.h"
#include "calendar/easter.h"
#include "calendar/sundaylist.h"

#include <QCalendar>
#include <QDate>
#include <QTest>

#include <algorithm>

Q_DECLARE_METATYPE(Stil)

namespace {
QStringList namesOf(const QList<NamedDay>& days) {
    QStringList names;
    for (const NamedDay& day : days)
        names.append(day.name);
    return names;
}

// The calculator writes "1Advent" where the church year writes "1. Advent".
QStringList withAdventFullStop(QStringList rows) {
    for (QString& row : rows)
        if (row.size() == 7 && row.endsWith(QLatin1String("Advent")))
            row.insert(1, QStringLiteral(". "));
    return rows;
}

bool leapAlike(qint64 year) {
    const bool julianLeap = year % 4 == 0;
    const bool gregorianLeap = julianLeap && (year % 100 != 0 || year % 400 == 0);
    return julianLeap == gregorianLeap;
}

DateValue someDate() {
    return DateValue(2001, 2, 3);
}

QString iso(Stil stil, qint64 day) {
    return Calendars::isoText(Calendars::ownDate(stil, day));
}
} // namespace

class TestChurchYear : public QObject {
    Q_OBJECT
private slots:
    // Both calendars against Qt's own, for every day of the years 1 to 9999.
    void calendarsAgreeWithQt() {
        const QCalendar julian(QCalendar::System::Julian);
        const qint64 first = Calendars::julianDay(1, 1, 1);
        const qint64 last = Calendars::julianDay(9999, 12, 31);
        constexpr qint64 julianDayOf1970 = 2440588;
        for (qint64 day = first; day <= last; ++day) {
            const QDate date = QDate::fromJulianDay(day + julianDayOf1970);
            const QCalendar::YearMonthDay j = julian.partsFromDate(date);
            const CalendarDate mine = Calendars::julianDate(day);
            if (mine.year != j.year || mine.month != j.month || mine.day != j.day ||
                Calendars::julianDay(j.year, j.month, j.day) != day)
                QFAIL(qPrintable(QStringLiteral("Julian day %1").arg(day)));
            const CalendarDate g = Calendars::gregorianDate(day);
            // Qt has no year 0; its years before 1 are one off, so they are left out here.
            if (g.year >= 1 &&
                (g.year != date.year() || g.month != date.month() || g.day != date.day() ||
                 Calendars::gregorianDay(g.year, g.month, g.day) != day))
                QFAIL(qPrintable(QStringLiteral("Gregorian day %1").arg(day)));
        }
    }

    // The Sundays of the church year come from the calculator's walk; in the years where the
    // calculator's lists are right they are the same lists, on the same dates.
    void sundaysAreTheCalculatorsLists() {
        for (qint64 year = 1601; year <= 9999; ++year) {
            DateValue easter = someDate();
            setToEasterSunday(easter, year, Reckoning::Gregorian);
            const QStringList rows =
                withAdventFullStop(gregorianSundayList(someDate(), year, easter).rows);
            const ChurchYear gregorian(Stil::Gregorianisch, year);
            if (namesOf(gregorian.sundays()) != rows)
                QFAIL(qPrintable(QStringLiteral("Gregorian Sundays of %1").arg(year)));
            for (int row = 0; row < rows.size(); ++row)
                if (gregorian.sundays().at(row).dayNumber !=
                    sundayOfRow(someDate(), year, row).dayNumber())
                    QFAIL(qPrintable(QStringLiteral("Gregorian row %1 of %2").arg(row).arg(year)));

            // The calculator's Julian list is right where both calendars agree on the leap day.
            if (!leapAlike(year))
                continue;
            DateValue julianEaster = someDate();
            setToEasterSunday(julianEaster, year, Reckoning::Julian);
            const SundayList julianList = julianSundayList(someDate(), year, julianEaster);
            const ChurchYear julian(Stil::Julianisch, year);
            if (namesOf(julian.sundays()) != julianList.rows)
                QFAIL(qPrintable(QStringLiteral("Julian Sundays of %1").arg(year)));
        }
    }

    // Every Sunday of every year and reckoning is a Sunday, a week after the one before.
    void sundaysAreAWeekApart() {
        for (const Stil stil : {Stil::Gregorianisch, Stil::Julianisch, Stil::Evangelisch}) {
            for (qint64 year = 1; year <= 9999; ++year) {
                const ChurchYear church(stil, year);
                const QList<NamedDay>& sundays = church.sundays();
                const qint64 first = Calendars::firstDayOfYear(stil, year);
                if (sundays.first().dayNumber - first > 6 ||
                    Calendars::lastDayOfYear(stil, year) - sundays.last().dayNumber > 6 ||
                    Calendars::dayOfWeek(sundays.first().dayNumber) != 1)
                    QFAIL(qPrintable(QStringLiteral("%1 %2").arg(stilName(stil)).arg(year)));
                for (int i = 1; i < sundays.size(); ++i)
                    if (sundays.at(i).dayNumber - sundays.at(i - 1).dayNumber != 7)
                        QFAIL(qPrintable(QStringLiteral("%1 %2").arg(stilName(stil)).arg(year)));
                if (church.sundayNamed(QStringLiteral("Pascha")) != church.easter())
                    QFAIL(qPrintable(QStringLiteral("%1 %2").arg(stilName(stil)).arg(year)));
            }
        }
    }

    // The Protestant year 1700: Julian until 18 February, Gregorian from 1 March, Easter by the
    // Gregorian rule; its Sundays are counted by their distance, not by a day of year of one
    // calendar.
    void protestantYear1700() {
        const ChurchYear year(Stil::Evangelisch, 1700);
        QCOMPARE(Calendars::lastDayOfYear(Stil::Evangelisch, 1700) -
                     Calendars::firstDayOfYear(Stil::Evangelisch, 1700) + 1,
                 355);
        QCOMPARE(iso(Stil::Evangelisch, year.easter()), QStringLiteral("1700-04-11"));
        const auto sunday = [&year](const char* name) {
            return iso(Stil::Evangelisch, year.sundayNamed(QString::fromLatin1(name)).value_or(0));
        };
        QCOMPARE(sunday("DominicaPostEpiphania"), QStringLiteral("1700-01-07"));
        QCOMPARE(sunday("3. PostEpiphania"), QStringLiteral("1700-01-21"));
        QCOMPARE(sunday("Circumdederunt"), QStringLiteral("1700-01-28"));
        QCOMPARE(sunday("Invocavit"), QStringLiteral("1700-02-18"));
        QCOMPARE(sunday("Reminiscere"), QStringLiteral("1700-03-07"));
        QCOMPARE(sunday("1. Advent"), QStringLiteral("1700-11-28"));
        QCOMPARE(year.trinitySundays(), 24);
        QStringList feasts = namesOf(year.feasts());
        QVERIFY(!feasts.contains(QStringLiteral("Matthias")));
        QVERIFY(!feasts.contains(QStringLiteral("Petri Stuhlfeier")));
        QVERIFY(feasts.contains(QStringLiteral("Lichtmess")));
    }

    void protestantEaster_data() {
        QTest::addColumn<qint64>("year");
        QTest::addColumn<Stil>("sameAs");
        QTest::newRow("1699 Julian") << qint64(1699) << Stil::Julianisch;
        QTest::newRow("1700 Gregorian") << qint64(1700) << Stil::Gregorianisch;
        QTest::newRow("1723 Gregorian") << qint64(1723) << Stil::Gregorianisch;
        QTest::newRow("1725 Gregorian") << qint64(1725) << Stil::Gregorianisch;
        QTest::newRow("1775 Gregorian") << qint64(1775) << Stil::Gregorianisch;
        QTest::newRow("1776 Gregorian") << qint64(1776) << Stil::Gregorianisch;
    }
    void protestantEaster() {
        QFETCH(qint64, year);
        QFETCH(Stil, sameAs);
        QCOMPARE(Calendars::easterSunday(Stil::Evangelisch, year),
                 Calendars::easterSunday(sameAs, year));
    }

    void namedDaysInDateOrder() {
        const QList<NamedDay> days = ChurchYear(Stil::Gregorianisch, 1750).namedDays();
        QCOMPARE(days.first().name, QStringLiteral("Neujahr"));
        QCOMPARE(days.last().name, QStringLiteral("Silvester"));
        for (int i = 1; i < days.size(); ++i)
            QVERIFY(days.at(i - 1).dayNumber <= days.at(i).dayNumber);
        // 52 Sundays, 9 movable and 44 fixed feasts, 12 Ember days.
        QCOMPARE(days.size(), 52 + 9 + 44 + 12);
    }

    // A feast of the same name as the Sunday on its day is listed once.
    void sundayAndFeastOfOneNameListedOnce() {
        const QList<NamedDay> days = ChurchYear(Stil::Gregorianisch, 2019).namedDays();
        QCOMPARE(
            std::count_if(days.cbegin(), days.cend(),
                          [](const NamedDay& d) { return d.name == QLatin1String("Epiphanias"); }),
            1);
    }
};

QTEST_GUILESS_MAIN(TestChurchYear)
#include "tst_churchyear.moc"
