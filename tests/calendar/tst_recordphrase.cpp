#include "calendar/daydescription.h"
#include "calendar/recordphrase.h"

#include <QTest>

Q_DECLARE_METATYPE(Stil)

namespace {
const Stil greg = Stil::Gregorianisch;
const Stil jul = Stil::Julianisch;
const Stil ev = Stil::Evangelisch;

QString ownIso(Stil stil, qint64 day) {
    return Calendars::isoText(Calendars::ownDate(stil, day));
}
} // namespace

class TestRecordPhrase : public QObject {
    Q_OBJECT
private slots:
    // Each phrase with the day it names, written in the reckoning's own calendar.
    void daysOfPhrases_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, const char* phrase, Stil stil, const char* date) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << stil << QString::fromLatin1(date);
        };
        // Sundays by name, with their synonyms and the words before them.
        row("Laetare, Gregorian", "Laetare 1700", greg, "1700-03-21");
        row("Laetare, Julian", "Laetare 1700", jul, "1700-03-10");
        row("Laetare, Protestant 1700 follows Easter after the switch", "Laetare 1700", ev,
            "1700-03-21");
        row("Dominica Oculi", "Dominica Oculi 1750", greg, "1750-03-01");
        row("Dom. with its dot, Protestant before 1700 is Julian", "Dom. Quasimodogeniti 1698", ev,
            "1698-05-01");
        row("Dom. Quasimodogeniti, Gregorian", "Dom. Quasimodogeniti 1698", greg, "1698-04-06");
        row("upper case", "LAETARE 1700", greg, "1700-03-21");
        row("Septuagesima", "Septuagesima 1750", greg, "1750-01-25");
        row("Esto mihi", "Esto mihi 1750", greg, "1750-02-08");
        row("Invocabit", "Invocabit 1750", greg, "1750-02-15");
        row("Ostersonntag", "Ostersonntag 1750", greg, "1750-03-29");
        row("Dominica in albis", "Dominica in albis 1750", greg, "1750-04-05");
        row("Misericordias Domini", "Misericordias Domini 1750", greg, "1750-04-12");
        row("Palmsonntag", "Palmsonntag 1750", greg, "1750-03-22");
        row("Pfingsten", "Pfingsten 1750", greg, "1750-05-17");
        row("Trinitatisfest", "Trinitatisfest 1750", greg, "1750-05-24");
        row("abbreviated name with a dot", "Quasim. 1750", greg, "1750-04-05");
        row("calculator's Advent name", "1Advent 1750", greg, "1750-11-29");
        // Easter of the improved calendar.
        row("Easter 1724, Protestant", "Pascha 1724", ev, "1724-04-09");
        row("Easter 1724, Gregorian", "Ostern 1724", greg, "1724-04-16");
        row("Easter 1744, Protestant", "Ostern 1744", ev, "1744-03-29");
        row("Easter 1744, Gregorian", "Ostern 1744", greg, "1744-04-05");
        row("Easter 1745, Protestant as Gregorian", "Ostern 1745", ev, "1745-04-18");
        row("Easter 1583, Gregorian", "Pascha 1583", greg, "1583-04-10");
        row("Easter 1583, Julian", "Pascha 1583", jul, "1583-03-31");
        row("Laetare 1752, Julian", "Laetare 1752", jul, "1752-03-08");
        row("Laetare 1752, Protestant", "Laetare 1752", ev, "1752-03-12");
        row("Easter 9999, Gregorian", "Pascha 9999", greg, "9999-03-28");
        row("Easter 9999, Julian", "Pascha 9999", jul, "9999-04-15");
        // Numbered Sundays.
        row("3. p. Trin., Protestant 1724", "3. p. Trin. 1724", ev, "1724-06-25");
        row("3. p. Trin., Gregorian 1724", "3. p. Trin. 1724", greg, "1724-07-02");
        row("Roman number", "Dominica XIV post Trinitatis 1750", greg, "1750-08-30");
        row("Roman number in lower case with dots", "dom. xiv. p. trin. 1750", greg, "1750-08-30");
        row("German count", "14. Sonntag nach Trinitatis 1750", greg, "1750-08-30");
        row("last Sunday after Trinity", "26. p. Trin. 1750", greg, "1750-11-22");
        row("27th Sunday after Trinity of an early Easter", "27. p. Trin. 1818", greg,
            "1818-11-22");
        row("Advent", "2. Advent 1700", greg, "1700-12-05");
        row("Dominica II Adventus", "Dominica II Adventus 1700", jul, "1700-12-08");
        row("after Epiphany", "2. p. Epiph. 1730", greg, "1730-01-15");
        row("Dominica III post Epiphaniam", "Dominica III post Epiphaniam 1730", greg,
            "1730-01-22");
        row("first Sunday after Epiphany", "1. p. Epiph. 1750", greg, "1750-01-11");
        row("Catholic count: II post Pentecosten is 1. p. Trin.",
            "Dominica II post Pentecosten 1750", greg, "1750-05-31");
        row("Catholic count abbreviated", "3. p. Pent. 1750", greg, "1750-06-07");
        row("Catholic count I is Trinitatis", "Dominica I post Pentecosten 1750", greg,
            "1750-05-24");
        // Feasts by any name.
        row("Michaelis", "Michaelis 1750", jul, "1750-09-29");
        row("in festo", "in festo Michaelis 1750", greg, "1750-09-29");
        row("German genitive", "am Tage Johannis des Täufers 1720", greg, "1720-06-24");
        row("Karfreitag, Julian", "Karfreitag 1699", jul, "1699-04-07");
        row("Karfreitag, Gregorian", "Karfreitag 1699", greg, "1699-04-17");
        row("Fronleichnam", "Fronleichnam 1750", greg, "1750-05-28");
        row("Latin genitive", "Purificationis 1750", greg, "1750-02-02");
        row("Mariae for Mariä", "Mariae Reinigung 1750", greg, "1750-02-02");
        row("Peter und Pauls", "Peter und Pauls 1750", greg, "1750-06-29");
        row("Lichtmeß with ß", "Lichtmeß 1750", greg, "1750-02-02");
        row("Matthias in a Gregorian leap year", "Matthias 1704", greg, "1704-02-25");
        row("Matthias in a common year", "Matthias 1705", greg, "1705-02-24");
        row("Matthias 1700 is a Julian leap year", "Matthias 1700", jul, "1700-02-25");
        row("Matthias 1700 Gregorian common year", "Matthias 1700", greg, "1700-02-24");
        // Weekdays after or before a named day.
        row("Mittwoch nach Oculi", "Mittwoch nach Oculi 1750", greg, "1750-03-04");
        row("Mittwoch nach Oculi, Julian", "Mittwoch nach Oculi 1750", jul, "1750-03-21");
        row("Feria VI post Dominicam Judica", "Feria VI post Dominicam Judica 1760", greg,
            "1760-03-28");
        row("Feria secunda", "Feria secunda post Pascha 1750", greg, "1750-03-30");
        row("Sonnabend nach Martini", "Sonnabend nach Martini 1650", greg, "1650-11-12");
        row("Saturday after Martini on a Saturday is a week later", "Sonnabend nach Martini 1651",
            greg, "1651-11-18");
        row("Sunday after Trinitatis", "Sonntag nach Trinitatis 1750", greg, "1750-05-31");
        row("Montag vor Michaelis", "Montag vor Michaelis 1700", greg, "1700-09-27");
        row("Sabbato ante", "Sabbato ante Palmarum 1750", greg, "1750-03-21");
        row("over the Protestant switch", "Montag nach Invocavit 1700", ev, "1700-03-01");
        row("into the next year", "Dienstag nach DominicaPostNativitas 1749", jul, "1750-01-02");
        // Vigil and octave.
        row("Vigilia", "Vigilia Michaelis 1750", greg, "1750-09-28");
        row("am Abend vor", "am Abend vor Weihnachten 1750", greg, "1750-12-24");
        row("Octava", "Octava Epiphaniae 1750", greg, "1750-01-13");
        row("in octava", "in octava Michaelis 1750", greg, "1750-10-06");
        // Dates, read in the reckoning's own calendar.
        row("German date, Gregorian", "12.3.1724", greg, "1724-03-12");
        row("German date, Julian", "12.3.1724", jul, "1724-03-12");
        row("ISO date", "1724-03-12", ev, "1724-03-12");
        row("date with month name", "12. März 1724", greg, "1724-03-12");
        row("last Julian day of the Protestant reckoning", "18.2.1700", ev, "1700-02-18");
        row("first Gregorian day of the Protestant reckoning", "1.3.1700", ev, "1700-03-01");
        row("year 1", "1.1.0001", jul, "0001-01-01");
        row("year 9999", "31.12.9999", jul, "9999-12-31");
    }
    void daysOfPhrases() {
        QFETCH(QString, phrase);
        QFETCH(Stil, stil);
        QFETCH(QString, expected);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY2(read.isValid(), qPrintable(read.error()));
        QVERIFY(!read.isYear());
        const RecordPhrase::Day day = read.dayIn(stil);
        QVERIFY2(day.dayNumber, qPrintable(day.message));
        QCOMPARE(ownIso(stil, *day.dayNumber), expected);
    }

    void plainYear() {
        const RecordPhrase read = RecordPhrase::read(QStringLiteral(" 1750 "));
        QVERIFY(read.isValid());
        QVERIFY(read.isYear());
        QCOMPARE(read.year(), 1750);
    }

    // Phrases it cannot read: the message names the word, and no day is guessed.
    void unreadablePhrases_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* phrase, const char* message) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << QString::fromUtf8(message);
        };
        row("misspelt Sunday", "Okuli 1750", "Das Wort „Okuli“ wurde nicht verstanden.");
        row("unknown relation", "Mittwoch bei Oculi 1750",
            "Das Wort „bei“ wurde nicht verstanden.");
        row("words in the wrong order", "Oculi nach Mittwoch 1750",
            "Das Wort „nach“ wurde nicht verstanden.");
        row("unknown season", "3. p. Trinitas 1750", "Das Wort „Trinitas“ wurde nicht verstanden.");
        row("day missing", "Mittwoch nach 1750", "Nach „nach“ fehlt der Tag.");
        row("year missing", "Laetare", "Die Jahreszahl fehlt, zum Beispiel „Laetare 1750“.");
        row("year too large", "Laetare 10000", "Das Jahr 10000 liegt nicht zwischen 1 und 9999.");
        row("year 0", "0", "Das Jahr 0 liegt nicht zwischen 1 und 9999.");
        row("ambiguous abbreviation", "Matth. 1750",
            "Die Abkürzung „Matth.“ passt zu mehreren Namen: Matthias, Matthäus.");
        row("abbreviation that also begins a longer name", "Joh. 1750",
            "Die Abkürzung „Joh.“ passt zu mehreren Namen: Johannes Evangelist, Johannis der "
            "Täufer.");
        row("feast after Dominica", "Dominica Michaelis 1750",
            "„Michaelis“ ist kein Sonntag, sondern ein Fest: ohne „Dominica“ ist es gefunden.");
        row("empty", "  ", "Bitte einen Tag, ein Datum oder ein Jahr eingeben.");
    }
    void unreadablePhrases() {
        QFETCH(QString, phrase);
        QFETCH(QString, message);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY(!read.isValid());
        QCOMPARE(read.error(), message);
        QVERIFY(!read.dayIn(Stil::Gregorianisch).dayNumber);
    }

    // Phrases that are read but name no day in the reckoning.
    void daysThatDoNotExist_data() {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* phrase, Stil stil, const char* message) {
            QTest::newRow(name) << QString::fromUtf8(phrase) << stil << QString::fromUtf8(message);
        };
        row("day skipped by the Protestant switch", "20.2.1700", ev,
            "Den 20. Februar 1700 gibt es im Stil evangelisch nicht: auf den 18. Februar 1700 "
            "folgte der 1. März 1700.");
        row("feast skipped by the Protestant switch", "Matthias 1700", ev,
            "Matthias fiel 1700 im Stil evangelisch aus: auf den 18. Februar 1700 folgte der "
            "1. März 1700.");
        row("30 February", "30.2.1750", greg, "Den 30. Februar 1750 gibt es nicht.");
        row("29 February of a Gregorian common year", "29.2.1700", greg,
            "Den 29. Februar 1700 gibt es nicht.");
        row("too many Sundays after Trinity", "27. p. Trin. 1750", greg,
            "Das Jahr 1750 hat im Stil gregorianisch keinen 27. Sonntag nach Trinitatis, nur 26.");
        row("too many Sundays after Pentecost", "Dominica XXVIII post Pentecosten 1750", greg,
            "Das Jahr 1750 hat im Stil gregorianisch keinen 28. Sonntag nach Pfingsten, nur 27.");
        row("no Sunday after Circumcisio when 1 January is one", "DominicaPostCircumcisio 2023",
            greg,
            "Das Jahr 2023 hat im Stil gregorianisch keinen Sonntag DominicaPostCircumcisio.");
        row("fifth Advent", "5. Advent 1750", greg, "Es gibt nur vier Adventssonntage.");
        row("before the year 1", "Vigilia Neujahr 1", jul,
            "Der Tag liegt außerhalb der Jahre 1 bis 9999.");
    }
    void daysThatDoNotExist() {
        QFETCH(QString, phrase);
        QFETCH(Stil, stil);
        QFETCH(QString, message);
        const RecordPhrase read = RecordPhrase::read(phrase);
        QVERIFY2(read.isValid(), qPrintable(read.error()));
        const RecordPhrase::Day day = read.dayIn(stil);
        QVERIFY(!day.dayNumber);
        QCOMPARE(day.message, message);
    }

    // Every day of these years is named, and its name read back gives the same day.
    void namingReadsBack_data() {
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<qint64>("year");
        QTest::newRow("year 1, Julian") << jul << qint64(1);
        QTest::newRow("1583 Gregorian") << greg << qint64(1583);
        QTest::newRow("1699 Protestant") << ev << qint64(1699);
        QTest::newRow("1700 Protestant") << ev << qint64(1700);
        QTest::newRow("1700 Julian") << jul << qint64(1700);
        QTest::newRow("1724 Protestant") << ev << qint64(1724);
        QTest::newRow("1752 Gregorian") << greg << qint64(1752);
        QTest::newRow("2023 Gregorian") << greg << qint64(2023);
        QTest::newRow("9999 Julian") << jul << qint64(9999);
        QTest::newRow("9999 Gregorian") << greg << qint64(9999);
    }
    void namingReadsBack() {
        QFETCH(Stil, stil);
        QFETCH(qint64, year);
        const qint64 first = Calendars::firstDayOfYear(stil, year);
        const qint64 last = Calendars::lastDayOfYear(stil, year);
        for (qint64 day = first; day <= last; ++day) {
            const DayDescription d = describeDay(stil, day);
            const RecordPhrase read = RecordPhrase::read(d.phrase());
            const RecordPhrase::Day back = read.dayIn(stil);
            if (back.dayNumber != day)
                QFAIL(qPrintable(QStringLiteral("%1 (%2) reads back as %3: %4")
                                     .arg(ownIso(stil, day), d.phrase(),
                                          back.dayNumber ? ownIso(stil, *back.dayNumber)
                                                         : QStringLiteral("none"),
                                          read.error() + back.message)));
            // A day's own date also reads back.
            const RecordPhrase date = RecordPhrase::read(ownIso(stil, day));
            if (date.dayIn(stil).dayNumber != day)
                QFAIL(qPrintable(ownIso(stil, day)));
        }
    }

    void descriptions_data() {
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("tsv");
        const auto row = [](const char* name, Stil stil, const char* date, const char* tsv) {
            QTest::newRow(name) << stil << QString::fromLatin1(date) << QString::fromUtf8(tsv);
        };
        row("weekday after a Sunday", greg, "1750-03-04",
            "gregorianisch\t1750-03-04\t1750-03-04\tMittwoch\tMittwoch nach Oculi");
        row("Sunday with a feast", greg, "1724-03-12",
            "gregorianisch\t1724-03-12\t1724-03-12\tSonntag\tReminiscere; Gregorius");
        row("Sunday after Trinity with both counts", greg, "1750-05-31",
            "gregorianisch\t1750-05-31\t1750-05-31\tSonntag\t1. PostTrinitatis (Dominica II post "
            "Pentecosten)");
        row("Julian day and its Gregorian date", jul, "1724-03-12",
            "julianisch\t1724-03-12\t1724-03-23\tDonnerstag\tDonnerstag nach Oculi; Gregorius");
        row("first days of January count from last year's Sunday", greg, "1750-01-01",
            "gregorianisch\t1750-01-01\t1750-01-01\tDonnerstag\tDonnerstag nach "
            "DominicaPostNativitas 1749; Neujahr");
        row("movable and fixed feast on one day", greg, "1700-02-24",
            "gregorianisch\t1700-02-24\t1700-02-24\tMittwoch\tMittwoch nach Estomihi; "
            "Aschermittwoch; Matthias");
        row("Gregorian date in year 0", jul, "0001-01-01",
            "julianisch\t0001-01-01\t0000-12-30\tSamstag\tSamstag vor DominicaPostCircumcisio; "
            "Neujahr");
        row("Gregorian date in year 10000", jul, "9999-12-31",
            "julianisch\t9999-12-31\t10000-03-13\tMontag\tMontag nach DominicaPostNativitas; "
            "Silvester");
        row("first Gregorian day of the Protestant reckoning", ev, "1700-03-01",
            "evangelisch\t1700-03-01\t1700-03-01\tMontag\tMontag nach Invocavit");
    }
    void descriptions() {
        QFETCH(Stil, stil);
        QFETCH(QString, date);
        QFETCH(QString, tsv);
        const RecordPhrase::Day day = RecordPhrase::read(date).dayIn(stil);
        QVERIFY(day.dayNumber);
        QCOMPARE(describeDay(stil, *day.dayNumber).tsvLine(), tsv);
    }
};

QTEST_GUILESS_MAIN(TestRecordPhrase)
#include "tst_recordphrase.moc"
