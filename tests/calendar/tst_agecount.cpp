/*
 * Tests two calendar reckonings. birthFromAge turns a record's death or burial day and a stated
 * age into the first and last possible birth day, with notes. ageBetween turns two days into the
 * age between them. RecordPhrase reads the days from record text, and RecordAge reads ages in
 * German or Latin, in figures, number words or Roman numerals. Each Stil counts in its own
 * calendar, and ownIso writes its dates. The table tests fix single answers, messages fixes the
 * refusals, and roundTrip checks on many random days that the two functions undo each other.
 */
#include "calendar/agecount.h"
#include "calendar/recordage.h"
#include "calendar/recordphrase.h"
#include "support/reckonings.h"

#include <QRandomGenerator>
#include <QTest>

using namespace Qt::StringLiterals;

class TestAgeCount : public QObject {
    Q_OBJECT
private slots:
    // A day and an age with the first and last possible birth day, in the reckoning's own
    // calendar; one day when the age names its days.
    void birthFromAge_data() {
        // day is record text for RecordPhrase and age is text for RecordAge. first and last are
        // ISO dates in the Stil's own calendar, and note is every note joined by '|', empty when
        // there is none.
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("age");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        QTest::addColumn<QString>("note");
        // day, age and note are read as UTF-8 because they hold umlauts and „“ quotes; the ISO
        // dates are plain Latin-1. note defaults to empty, so most rows expect no note.
        const auto row = [](const char* name, const char* day, const char* age, Stil stil,
                            const char* first, const char* last, const char* note = "") {
            QTest::newRow(name) << QString::fromUtf8(day) << QString::fromUtf8(age) << stil
                                << QString::fromLatin1(first) << QString::fromLatin1(last)
                                << QString::fromUtf8(note);
        };
        // An exact age gives one day: 15.3.1750 less 63 years is 15.3.1687, less 4 months is
        // 15.11.1686, and less 12 days is 3.11.1686.
        row("years, months and days", "15.3.1750", "63 Jahre 4 Monate 12 Tage", greg, "1686-11-03",
            "1686-11-03");
        row("Julian", "15.3.1750", "63 Jahre 4 Monate 12 Tage", jul, "1686-11-03", "1686-11-03");
        // With years only, the birth can fall anywhere in a year: at the latest on 15.3.1687, at
        // the earliest on the day after 15.3.1686, where the person would already be 64.
        row("years only: a year of days", "15.3.1750", "63 Jahre", greg, "1686-03-16",
            "1687-03-15");
        // Here the last day is 15.11.1686, and the first is the day after 15.10.1686, one month
        // earlier.
        row("years and months: a month of days", "15.3.1750", "63 J. 4 M.", greg, "1686-10-16",
            "1686-11-15");
        // 21 days before 15.3.1750 is 22.2, the last day; the first is 16.2, the day after four
        // whole weeks back.
        row("weeks only: a week of days", "15.3.1750", "3 Wochen", greg, "1750-02-16",
            "1750-02-22");
        // Weeks and days together count as 23 days: 15.3 less 15 days is 28.2, and 8 more days
        // back is 20.2.
        row("weeks and days", "15.3.1750", "3 Wochen 2 Tage", greg, "1750-02-20", "1750-02-20");
        row("days only", "15.3.1750", "12 Tage", greg, "1750-03-03", "1750-03-03");
        // Half a year is counted like 6 months with a month's range: latest 15.9.1749, earliest
        // 16.8.1749.
        row("half a year", "15.3.1750", "ein halbes Jahr", greg, "1749-08-16", "1749-09-15");
        // Month ends.
        row("31 March less a month", "31.3.1750", "1 Monat", greg, "1750-02-01", "1750-02-28",
            "Den 31. Februar 1750 gibt es nicht: gerechnet mit dem letzten Tag des Monats, dem "
            "28. Februar 1750.");
        // Counted forward from 28 February, a month and 3 days end on 31 March too.
        row("31 March less a month and 3 days", "31.3.1750", "1 Monat 3 Tage", greg, "1750-02-25",
            "1750-02-28",
            "rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren am Mittwoch, 25. Februar "
            "1750|vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): geboren am "
            "Samstag, 28. Februar 1750|Den 31. Februar 1750 gibt es nicht: gerechnet mit dem "
            "letzten Tag des Monats, dem 28. Februar 1750.");
        // 31 April does not exist, so the last day is cut to 30 April and a note names it; the
        // range then starts on 1 April.
        row("31 May less a month", "31.5.1750", "1 Monat", greg, "1750-04-01", "1750-04-30",
            "Den 31. April 1750 gibt es nicht: gerechnet mit dem letzten Tag des Monats, dem "
            "30. April 1750.");
        // Counted forward, a month from 31 March ends on 30 April too.
        row("30 April less a month", "30.4.1750", "1 Monat", greg, "1750-03-01", "1750-03-31",
            "rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren zwischen dem 1. März 1750 "
            "und dem 30. März 1750|vorwärts von der Geburt gezählt (Jahre, dann Monate, dann "
            "Tage): geboren zwischen dem 1. März 1750 und dem 31. März 1750");
        // 29 February.
        // Counted forward, two years from 28 and from 29 February 1748 end on 28 February 1750.
        row("born on 29 February, dying a day after in a common year", "1.3.1750", "2 Jahre 1 Tag",
            greg, "1748-02-28", "1748-02-29",
            "rückwärts vom Sterbe- oder Begräbnistag gezählt: geboren am Donnerstag, 29. Februar "
            "1748|vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): geboren "
            "zwischen dem 28. Februar 1748 und dem 29. Februar 1748");
        // Counted back from 28.2.1750: less a year is 28.2.1749, less 11 months is 28.3.1748, and
        // less 28 days is the leap day 29.2.1748.
        row("born on 29 February, dying 28 February of a common year", "28.2.1750",
            "1 J. 11 M. 28 T.", greg, "1748-02-29", "1748-02-29");
        // 29.2.1752 less a year would be 29.2.1751, which does not exist, so the last day is
        // 28.2.1751 with a note, and the first is 1.3.1750.
        row("29 February less a year", "29.2.1752", "1 Jahr", greg, "1750-03-01", "1751-02-28",
            "Den 29. Februar 1751 gibt es nicht: gerechnet mit dem letzten Tag des Monats, dem "
            "28. Februar 1751.");
        // Four years back from a leap day reaches another leap day, 29.2.1748, so no note is
        // needed.
        row("29 February less four years", "29.2.1752", "4 Jahre", greg, "1747-03-01",
            "1748-02-29");
        // With jul, 1700 has a 29 February, so it is a valid last day.
        row("Julian 29 February 1700", "29.2.1704", "4 Jahre", jul, "1699-03-01", "1700-02-29");
        // The Protestant reckoning counts Julian dates before March 1700.
        row("Protestant, across 1700", "15.3.1750", "63 Jahre 4 Monate 12 Tage", ev, "1686-11-03",
            "1686-11-03");
        // With ev, the 50 years give 2.3.1699 to 1.3.1700.
        row("Protestant, 50 years back to 1 March 1700", "1.3.1750", "50 Jahre", ev, "1699-03-02",
            "1700-03-01");
        // A month back from 10.3.1700 with ev: latest 10.2.1700, earliest 11.1.1700.
        row("Protestant, a month back into the Julian February", "10.3.1700", "1 Monat", ev,
            "1700-01-11", "1700-02-10");
        // 25.2.1700 does not exist with ev, so the last day moves back to the last day before the
        // gap, 18.2.1700, and the note says so.
        row("Protestant, into the days left out in 1700", "25.3.1700", "1 Monat", ev, "1700-01-26",
            "1700-02-18",
            "Den 25. Februar 1700 gibt es im Stil evangelisch nicht: gerechnet mit dem letzten "
            "Tag davor, dem 18. Februar 1700.");
        // Latin ages, the year of life, record phrases as the day.
        row("Latin", "15.3.1750", "63 annorum 4 mensium 12 dierum", greg, "1686-11-03",
            "1686-11-03");
        // An abbreviated Latin age puts the number after each unit, and it still gives the exact
        // day.
        row("Latin abbreviated", "15.3.1750", "an. 63 m. 4 d. 12", greg, "1686-11-03",
            "1686-11-03");
        // "aetatis 63 annorum" gives the same one-year range as "63 Jahre".
        row("Latin years", "15.3.1750", "aetatis 63 annorum", greg, "1686-03-16", "1687-03-15");
        row("Latin weeks", "15.3.1750", "hebdomadarum 3", greg, "1750-02-16", "1750-02-22");
        // The 63rd year of life means 62 completed years, so the range lies a year later than for
        // "63 Jahre".
        row("im 63. Lebensjahr", "15.3.1750", "im 63. Lebensjahr", greg, "1687-03-16", "1688-03-15",
            "im 63. Lebensjahr: 62 vollendete Jahre");
        row("aetatis suae anno 63", "15.3.1750", "aetatis suae anno 63", greg, "1687-03-16",
            "1688-03-15", "im 63. Lebensjahr: 62 vollendete Jahre");
        row("number words", "15.3.1750", "dreiundsechzig Jahre", greg, "1686-03-16", "1687-03-15");
        row("Roman numerals", "15.3.1750", "LXIII Jahre", greg, "1686-03-16", "1687-03-15");
        // "ca." keeps the range of the plain age and only adds a note.
        row("approximate", "15.3.1750", "ca. 63 Jahre", greg, "1686-03-16", "1687-03-15",
            "ungefähre Angabe");
        // A named Sunday is a day: Dominica Oculi 1750 is read here as 1.3.1750, so 12 days back
        // gives 17.2.
        row("a Sunday by its name", "Dominica Oculi 1750", "12 Tage", greg, "1750-02-17",
            "1750-02-17");
        // The Wednesday after it is 4.3.1750, and 23 days back gives 9.2.1750.
        row("a weekday after a Sunday", "Mittwoch nach Oculi 1750", "3 Wochen 2 Tage", greg,
            "1750-02-09", "1750-02-09");
        // 63 years back from 1.6.64 would start before the year 1, so the range is cut at 1.1.1
        // and a note says so; the last day, 1.6.1, is kept.
        row("a range cut at the year 1", "1.6.0064", "63 Jahre", greg, "0001-01-01", "0001-06-01",
            "Der Kalender beginnt mit dem 1. Januar 1; früher ist nicht gerechnet.");
        // Counted back from the burial and forward from the birth (14 February 1701 to
        // 3 September 1763 is 62 years, 6 months and 17 days back, 20 days forward).
        const char* back = "rückwärts vom Sterbe- oder Begräbnistag gezählt: ";
        // For the same two days, counting back from the later day and counting forward from the
        // birth can give different ages. When they differ, birthFromAge gives both counts as
        // notes, and the range covers both.
        const char* forward = "vorwärts von der Geburt gezählt (Jahre, dann Monate, dann Tage): ";
        // With greg and 20 days, the back count gives 11.2.1701 and the forward count 14.2.1701;
        // these become the first and last days.
        QTest::newRow("the two counts, forward's days")
            << u"3.9.1763"_s << u"62 Jahre 6 Monate 20 Tage"_s << greg << u"1701-02-11"_s
            << u"1701-02-14"_s
            << QString::fromUtf8(back) + u"geboren am Freitag, 11. Februar 1701|"_s +
                   QString::fromUtf8(forward) + u"geboren am Montag, 14. Februar 1701"_s;
        // With jul and 17 days, the back count gives 14.2 and the forward count 17.2.
        QTest::newRow("the two counts, back's days")
            << u"3.9.1763"_s << u"62 Jahre 6 Monate 17 Tage"_s << jul << u"1701-02-14"_s
            << u"1701-02-17"_s
            << QString::fromUtf8(back) + u"geboren am Freitag, 14. Februar 1701|"_s +
                   QString::fromUtf8(forward) + u"geboren am Montag, 17. Februar 1701"_s;
        // Two weeks give each count a week of days; the range is their union, 11.2 to 20.2.
        QTest::newRow("the two counts, weeks")
            << u"3.9.1763"_s << u"62 Jahre 6 Monate 2 Wochen"_s << greg << u"1701-02-11"_s
            << u"1701-02-20"_s
            << QString::fromUtf8(back) +
                   u"geboren zwischen dem 11. Februar 1701 und dem 17. Februar 1701|"_s +
                   QString::fromUtf8(forward) +
                   u"geboren zwischen dem 14. Februar 1701 und dem 20. Februar 1701"_s;
        // Here both counts give the same day, so there is one day and no note.
        row("the two counts agree within a month", "20.3.1750", "1 Monat 5 Tage", greg,
            "1750-02-15", "1750-02-15");
        // "weniger 8 Tage" subtracts from the age: 54 years back is 15.3.1696, and 8 days later is
        // 23.3.1696.
        row("taken off", "15.3.1750", "54 Jahr weniger 8 Tage", greg, "1696-03-23", "1696-03-23");
        // An age in hours allows the day before as well as the day itself.
        row("hours: that day or the day before", "15.3.1750", "2 Stunden alt", greg, "1750-03-14",
            "1750-03-15", "ein Alter in Stunden: die Geburt kann auch auf den Tag davor fallen");
        // The Latin number words give 72 years: 1750 less 72 makes the last day 15.3.1678.
        row("Latin genitive", "15.3.1750", "septuaginta duorum annorum", greg, "1677-03-16",
            "1678-03-15");
        // Five quarters are 15 months: the last day is 15.12.1748 and the first is the day after
        // 15.11.1748.
        row("quarters counted", "15.3.1750", "5 Viertel Jahr", greg, "1748-11-16", "1748-12-15");
    }
    // The age is read first, so an unreadable age fails with RecordAge's own error and not with a
    // later one.
    void birthFromAge() {
        QFETCH(QString, day);
        QFETCH(QString, age);
        QFETCH(Stil, stil);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, note);
        const RecordAge read = RecordAge::read(age);
        QVERIFY2(read.isValid(), qPrintable(read.error()));
        // The global qualifier reaches the free function, which the slot of the same name hides.
        const BirthRange birth = ::birthFromAge(stil, RecordPhrase::read(day), read);
        QVERIFY2(birth.isValid(), qPrintable(birth.message));
        QCOMPARE(ownIso(stil, birth.first), first);
        QCOMPARE(ownIso(stil, birth.last), last);
        QCOMPARE(birth.notes.join(QLatin1Char('|')), note);
    }

    // The answers as people read them, and as scripts read them.
    void birthTexts() {
        // readable() gives the answer as text for people, with the weekday for a single day and a
        // line in the other calendar; tsvLine() gives it as tab-separated fields for scripts.
        const RecordPhrase death = RecordPhrase::read(QStringLiteral("15.3.1750"));
        const BirthRange exact =
            ::birthFromAge(ev, death, RecordAge::read(QStringLiteral("63 J. 4 M. 12 T.")));
        QCOMPARE(exact.readable(),
                 QStringLiteral("evangelisch: geboren am Mittwoch, 3. November "
                                "1686\n"
                                "  im gregorianischen Kalender: 13. November 1686"));
        // The third and fourth fields are Gregorian in both rows, so here they differ from the ev
        // dates by ten days.
        QCOMPARE(exact.tsvLine(),
                 QStringLiteral("evangelisch\t1686-11-03\t1686-11-03\t1686-11-13\t1686-11-13\t"
                                "geboren am Mittwoch, 3. November 1686"));
        const BirthRange range =
            ::birthFromAge(greg, death, RecordAge::read(QStringLiteral("etwa 63 Jahre")));
        QCOMPARE(range.readable(),
                 QStringLiteral("gregorianisch: geboren zwischen dem 16. März 1686 und dem "
                                "15. März 1687\n"
                                "  im julianischen Kalender: zwischen dem 6. März 1686 und dem "
                                "5. März 1687\n"
                                "  ungefähre Angabe"));
        // In the tsv line, the notes follow the text after "; ".
        QCOMPARE(range.tsvLine(),
                 QStringLiteral("gregorianisch\t1686-03-16\t1687-03-15\t1686-03-16\t1687-03-15\t"
                                "geboren zwischen dem 16. März 1686 und dem 15. März 1687; "
                                "ungefähre Angabe"));
        // A range across the change of calendar is shown in the Gregorian calendar too.
        const BirthRange across = ::birthFromAge(ev, RecordPhrase::read(QStringLiteral("1.3.1750")),
                                                 RecordAge::read(QStringLiteral("50 Jahre")));
        // The first day lies before the change and shows ten days apart; the last day, 1.3.1700,
        // has the same date in both calendars.
        QCOMPARE(across.readable(),
                 QStringLiteral("evangelisch: geboren zwischen dem 2. März 1699 und dem 1. März "
                                "1700\n"
                                "  im gregorianischen Kalender: zwischen dem 12. März 1699 und "
                                "dem 1. März 1700"));
    }

    // Two days with the age between them, counted back from the later day, and the days in all.
    void ageBetween_data() {
        // total is the number of days between the two days, and monthEnd says whether counting
        // back reached a month end that does not exist.
        QTest::addColumn<QString>("earlier");
        QTest::addColumn<QString>("later");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("age");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<bool>("monthEnd");
        const auto row = [](const char* name, const char* earlier, const char* later, Stil stil,
                            const char* age, qint64 total, bool monthEnd = false) {
            QTest::newRow(name) << QString::fromUtf8(earlier) << QString::fromUtf8(later) << stil
                                << QString::fromUtf8(age) << total << monthEnd;
        };
        // The age is counted in the Stil's own calendar, so it stays the same while the total
        // changes: 23142 days with greg, 23132 with ev and 23143 with jul.
        row("Gregorian", "3.11.1686", "15.3.1750", greg, "63 Jahre, 4 Monate, 12 Tage", 23142);
        row("Protestant across 1700: the same dates, ten days fewer", "3.11.1686", "15.3.1750", ev,
            "63 Jahre, 4 Monate, 12 Tage", 23132);
        row("Julian, with its 29 February 1700", "3.11.1686", "15.3.1750", jul,
            "63 Jahre, 4 Monate, 12 Tage", 23143);
        // Born on a leap day, the person has not completed two years on 28.2 of a common year, but
        // has two years and a day on 1.3.
        row("born 29 February, on 28 February of a common year", "29.2.1748", "28.2.1750", greg,
            "1 Jahr, 11 Monate, 28 Tage", 730);
        row("born 29 February, on 1 March of a common year", "29.2.1748", "1.3.1750", greg,
            "2 Jahre, 1 Tag", 731);
        // Counted back, 31.3 less a month is 31.2, which is cut to 28.2, so the age is exactly a
        // month and monthEnd is set.
        row("to 31 March from the end of February", "28.2.1750", "31.3.1750", greg, "1 Monat", 31,
            true);
        // A zero age is still written out, as "0 Tage".
        row("the same day", "15.3.1750", "15.3.1750", greg, "0 Tage", 0);
        row("Protestant month of 18 days", "10.2.1700", "10.3.1700", ev, "1 Monat", 18);
        row("record phrases", "Dominica Oculi 1750", "Mittwoch nach Oculi 1750", greg, "3 Tage", 3);
    }
    void ageBetween() {
        QFETCH(QString, earlier);
        QFETCH(QString, later);
        QFETCH(Stil, stil);
        QFETCH(QString, age);
        QFETCH(qint64, total);
        QFETCH(bool, monthEnd);
        // Here the days are RecordPhrase values; roundTrip passes qint64 day numbers instead.
        const AgeSpan span =
            ::ageBetween(stil, RecordPhrase::read(earlier), RecordPhrase::read(later));
        QVERIFY2(span.isValid(), qPrintable(span.message));
        QCOMPARE(span.text(), age);
        QCOMPARE(span.totalDays, total);
        QCOMPARE(span.monthEnd.has_value(), monthEnd);
    }

    void ageBetweenTexts() {
        const AgeSpan span = ::ageBetween(ev, RecordPhrase::read(QStringLiteral("3.11.1686")),
                                          RecordPhrase::read(QStringLiteral("15.3.1750")));
        // readable() gives the age, the total, both days with weekdays and then both days in the
        // other calendar.
        QCOMPARE(span.readable(),
                 QStringLiteral("evangelisch: 63 Jahre, 4 Monate, 12 Tage; insgesamt 23132 Tage\n"
                                "  vom Mittwoch, 3. November 1686 bis Sonntag, 15. März 1750\n"
                                "  im gregorianischen Kalender: vom 13. November 1686 bis "
                                "15. März 1750"));
        // The fields are the Stil, then years, months, days and total.
        QCOMPARE(span.tsvLine(), QStringLiteral("evangelisch\t63\t4\t12\t23132"));
        const AgeSpan clamped = ::ageBetween(greg, RecordPhrase::read(QStringLiteral("28.2.1750")),
                                             RecordPhrase::read(QStringLiteral("31.3.1750")));
        // Counted forward from 28 February, 31 March is a month and 3 days.
        QCOMPARE(clamped.readable(),
                 QStringLiteral("gregorianisch: 1 Monat; insgesamt 31 Tage\n"
                                "  vom Samstag, 28. Februar 1750 bis Dienstag, 31. März 1750\n"
                                "  im julianischen Kalender: vom 17. Februar 1750 bis 20. März "
                                "1750\n"
                                "  rückwärts vom späteren Tag gezählt: 1 Monat\n"
                                "  vorwärts vom früheren Tag gezählt (Jahre, dann Monate, dann "
                                "Tage): 1 Monat, 3 Tage\n"
                                "  Den 31. Februar 1750 gibt es nicht: gerechnet mit dem letzten "
                                "Tag des Monats, dem 28. Februar 1750."));
        // When the counts differ, the forward count's years, months and days follow the total:
        // here 0, 1 and 3.
        QCOMPARE(clamped.tsvLine(), QStringLiteral("gregorianisch\t0\t1\t0\t31\t0\t1\t3"));
        // The example of the two counts.
        const AgeSpan counts = ::ageBetween(greg, RecordPhrase::read(QStringLiteral("14.2.1701")),
                                            RecordPhrase::read(QStringLiteral("3.9.1763")));
        // text() is the back count; countedForward holds the forward count only when it differs,
        // and here it has 20 days instead of 17.
        QCOMPARE(counts.text(), QStringLiteral("62 Jahre, 6 Monate, 17 Tage"));
        QVERIFY(counts.countedForward);
        QCOMPARE(ageText(counts.countedForward->years, counts.countedForward->months, 0,
                         counts.countedForward->days),
                 QStringLiteral("62 Jahre, 6 Monate, 20 Tage"));
    }

    // The age between two days, taken back from the later one, gives the earlier one; where
    // the months reach a month end that does not exist, both answers say so.
    void roundTrip_data() {
        QTest::addColumn<Stil>("stil");
        QTest::newRow("gregorianisch") << greg;
        QTest::newRow("julianisch") << jul;
        QTest::newRow("evangelisch") << ev;
    }
    void roundTrip() {
        QFETCH(Stil, stil);
        // A fixed seed gives the same 20000 day pairs on every run, so a failure can be repeated.
        QRandomGenerator random(1750);
        // 1600 to 1850, around the change of calendar.
        const qint64 start = Calendars::gregorianDay(1600, 1, 1);
        const qint64 end = Calendars::gregorianDay(1850, 12, 31);
        int clamped = 0;
        int counted = 0;
        for (int i = 0; i < 20000; ++i) {
            // bounded() excludes its bound, so the +1 lets the last day of 1850 be drawn too.
            const qint64 later = start + qint64(random.bounded(int(end - start + 1)));
            // Mostly short spans, so that the month ends and February 1700 come up often.
            const int reach = i % 2 == 0 ? 800 : 150 * 365;
            // qMax keeps the earlier day from falling before 1600.
            const qint64 earlier = qMax(start, later - qint64(random.bounded(reach)));
            const AgeSpan span = ::ageBetween(stil, earlier, later);
            QVERIFY(span.isValid());
            // totalDays must equal the plain difference of the day numbers.
            QCOMPARE(span.totalDays, later - earlier);
            // The age is written as text and read back, so each round also tests RecordAge on an
            // exact age.
            const RecordAge age = RecordAge::read(QStringLiteral("%1 Jahre %2 Monate %3 Tage")
                                                      .arg(span.years)
                                                      .arg(span.months)
                                                      .arg(span.days));
            QVERIFY2(age.isValid(), qPrintable(age.error()));
            const BirthRange birth = ::birthFromAge(stil, later, age);
            QVERIFY(birth.isValid());
            // When the counts disagree, countedBack holds the range of the back count; otherwise
            // first to last is that range. An exact age must give back one day, and that day must
            // be earlier.
            const DaySpan back = birth.countedBack.value_or(DaySpan{birth.first, birth.last});
            QCOMPARE(back.first, back.last);
            if (back.first != earlier)
                QFAIL(qPrintable(QStringLiteral("%1 to %2: %3 gives %4")
                                     .arg(ownIso(stil, earlier), ownIso(stil, later), span.text(),
                                          ownIso(stil, back.first))));
            // The month-end note contains "gibt es", so a cut month end must show up in the
            // birth's notes exactly when ageBetween set monthEnd.
            const bool birthSaysMonthEnd = !birth.notes.filter(QStringLiteral("gibt es")).isEmpty();
            QCOMPARE(birthSaysMonthEnd, span.monthEnd.has_value());
            // The age counted forward, taken forward from the birth, ends on the later day.
            const AgeSpan::Parts forwardAge =
                span.countedForward.value_or(AgeSpan::Parts{span.years, span.months, span.days});
            const RecordAge forwardRead =
                RecordAge::read(QStringLiteral("%1 Jahre %2 Monate %3 Tage")
                                    .arg(forwardAge.years)
                                    .arg(forwardAge.months)
                                    .arg(forwardAge.days));
            const BirthRange forwardBirth = ::birthFromAge(stil, later, forwardRead);
            const DaySpan forward = forwardBirth.countedForward.value_or(
                DaySpan{forwardBirth.first, forwardBirth.last});
            // Counting the forward age from the birth must cover the earlier day.
            if (earlier < forward.first || earlier > forward.last)
                QFAIL(qPrintable(QStringLiteral("%1 to %2: forward %3 gives %4 to %5")
                                     .arg(ownIso(stil, earlier), ownIso(stil, later),
                                          forwardRead.text(), ownIso(stil, forward.first),
                                          ownIso(stil, forward.last))));
            // These two counts let the checks after the loop fail if the random days never made
            // the counts disagree or never cut a month end.
            counted += span.countedForward.has_value();
            clamped += span.monthEnd.has_value();
            // Every birth day in the range of the age in whole months gives those months again.
            if (span.days == 0 && !span.monthEnd) {
                const BirthRange range = ::birthFromAge(
                    stil, later,
                    RecordAge::read(
                        QStringLiteral("%1 Jahre %2 Monate").arg(span.years).arg(span.months)));
                QVERIFY(range.first <= earlier && earlier <= range.last);
                const AgeSpan atFirst = ::ageBetween(stil, range.first, later);
                // The first day of that range still gives the same number of months.
                QCOMPARE(atFirst.years * 12 + atFirst.months, span.years * 12 + span.months);
                // The day before the first gives one month more, so the range starts exactly where
                // the age changes.
                const AgeSpan beforeFirst = ::ageBetween(stil, range.first - 1, later);
                QCOMPARE(beforeFirst.years * 12 + beforeFirst.months,
                         span.years * 12 + span.months + 1);
            }
        }
        QVERIFY(clamped > 0);
        QVERIFY(counted > 0);
    }

    // A day or an age it cannot use is named, never guessed.
    void messages_data() {
        // between chooses ageBetween on two days, or birthFromAge on the first day and the age in
        // second.
        QTest::addColumn<bool>("between");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, bool between, const char* first, const char* second,
                            Stil stil, const char* message) {
            QTest::newRow(name) << between << QString::fromUtf8(first) << QString::fromUtf8(second)
                                << stil << QString::fromUtf8(message);
        };
        // The birth from a day and an age.
        row("a day that does not exist", false, "31.2.1750", "63 Jahre", greg,
            "Den 31. Februar 1750 gibt es nicht.");
        // A day left out by ev in 1700 is refused, and the message names the days on either side
        // of the gap.
        row("a day left out in 1700", false, "25.2.1700", "63 Jahre", ev,
            "Den 25. Februar 1700 gibt es im Stil evangelisch nicht: auf den 18. Februar 1700 "
            "folgte der 1. März 1700.");
        // A year alone is refused: an age needs a day.
        row("a year instead of a day", false, "1750", "63 Jahre", greg,
            "Für ein Alter ist ein Tag nötig, nicht nur das Jahr 1750.");
        row("an unreadable day", false, "Taufe 1750", "63 Jahre", greg,
            "Das Wort „Taufe“ wurde nicht verstanden.");
        // An age over 150 years is refused and the message gives that limit.
        row("an age of 200 years", false, "15.3.1750", "200 Jahre", greg,
            "Ein Alter von 200 Jahren ist nicht glaubhaft; höchstens 150 Jahre.");
        // Here the whole answer would fall before the year 1, so it is refused instead of being
        // cut.
        row("a birth before the year 1", false, "15.3.0050", "63 Jahre 4 Monate 12 Tage", greg,
            "Die Geburt fiele vor das Jahr 1: so weit reicht der Kalender nicht.");
        // The age between two days.
        row("a birth after the death", true, "15.3.1750", "3.11.1686", greg,
            "Der erste Tag (15. März 1750) liegt nach dem zweiten (3. November 1686): zuerst den "
            "früheren Tag, etwa die Geburt, dann den späteren.");
        row("a second day that does not exist", true, "3.11.1686", "29.2.1750", greg,
            "Den 29. Februar 1750 gibt es nicht.");
        row("a year as the second day", true, "3.11.1686", "1750", greg,
            "Für ein Alter ist ein Tag nötig, nicht nur das Jahr 1750.");
    }
    void messages() {
        QFETCH(bool, between);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(Stil, stil);
        QFETCH(QString, message);
        const RecordPhrase day = RecordPhrase::read(first);
        // Only the message is compared; what else the result holds is not checked here.
        const QString got = between ? ::ageBetween(stil, day, RecordPhrase::read(second)).message
                                    : ::birthFromAge(stil, day, RecordAge::read(second)).message;
        QCOMPARE(got, message);
    }
};

// QTEST_MAIN builds the application object and runs every private slot, each after its _data slot.
QTEST_MAIN(TestAgeCount)
#include "tst_agecount.moc"
