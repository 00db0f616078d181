/*
 * Checks RecordAge::read, which turns an age as written in German or Latin registers into
 * completed years, months, weeks, days and hours, plus the smallest unit named, the year of life
 * and an approximate flag. A row table pins the parts read from many forms, another pins the exact
 * German message for each text that is refused, and a seeded random mixture of register words
 * checks that every result is either within limits or carries a reason. The last table checks
 * text(), the normal form an age is written back in.
 */
#include "calendar/recordage.h"

#include <QRandomGenerator>
#include <QTest>

// Needed so the enum can be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(RecordAge::Unit)

class TestRecordAge : public QObject {
    Q_OBJECT
private slots:
    // Each way registers write an age, with the completed years, months, weeks and days it
    // stands for and the smallest unit it names.
    void readsAges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("years");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<int>("days");
        QTest::addColumn<RecordAge::Unit>("unit");
        QTest::addColumn<int>("yearOfLife");
        QTest::addColumn<bool>("approximate");
        QTest::addColumn<int>("hours");
        using U = RecordAge::Unit;
        // The text serves as both the row name and the input; most rows name no year of life, are
        // not approximate and have no hours, hence the defaults.
        const auto row = [](const char* text, int y, int m, int w, int d, U unit, int life = 0,
                            bool approximate = false, int hours = 0) {
            QTest::newRow(text) << QString::fromUtf8(text) << y << m << w << d << unit << life
                                << approximate << hours;
        };
        row("63 Jahre 4 Monate 12 Tage", 63, 4, 0, 12, U::Day);
        row("63 J. 4 M. 12 T.", 63, 4, 0, 12, U::Day);
        row("63J.4M.12T.", 63, 4, 0, 12, U::Day);
        // The smallest unit is the last one named, here Month, even though no days are given.
        row("alt 63 Jahr 4 Mon.", 63, 4, 0, 0, U::Month);
        row("im Alter von 63 Jahren", 63, 0, 0, 0, U::Year);
        row("63 Jahre alt", 63, 0, 0, 0, U::Year);
        row("seines Alters 1 Jahr und 1 Tag", 1, 0, 0, 1, U::Day);
        row("3 Wochen 2 Tage", 0, 0, 3, 2, U::Day);
        row("eine Woche", 0, 0, 1, 0, U::Week);
        // A half year is held as 6 months, not as a fraction of a year, so the smallest unit is
        // Month.
        row("½ Jahr", 0, 6, 0, 0, U::Month);
        row("1/2 Jahr", 0, 6, 0, 0, U::Month);
        row("ein halbes Jahr", 0, 6, 0, 0, U::Month);
        row("63½ Jahre", 63, 6, 0, 0, U::Month);
        row("anderthalb Jahre", 1, 6, 0, 0, U::Month);
        row("¾ Jahr", 0, 9, 0, 0, U::Month);
        row("3/4 Jahr", 0, 9, 0, 0, U::Month);
        row("1¼ Jahre", 1, 3, 0, 0, U::Month);
        row("ein viertel Jahr", 0, 3, 0, 0, U::Month);
        row("drei viertel Jahr", 0, 9, 0, 0, U::Month);
        row("dreiviertel Jahr", 0, 9, 0, 0, U::Month);
        row("ein Vierteljahr", 0, 3, 0, 0, U::Month);
        // Five quarters are read as 15 months and left as months here, unlike "5 Viertel Jahr" at
        // the end of this table, which gives 1 year and 3 months.
        row("5 Vierteljahre 2 Tage", 0, 15, 0, 2, U::Day);
        row("12 Tage", 0, 0, 0, 12, U::Day);
        // A zero count is accepted and still sets the smallest unit.
        row("0 Tage", 0, 0, 0, 0, U::Day);
        row("18 Monate", 0, 18, 0, 0, U::Month);
        // Latin, the number after or before its unit.
        row("63 annorum 4 mensium 12 dierum", 63, 4, 0, 12, U::Day);
        row("aetatis suae 63 annorum 4 mensium 12 dierum", 63, 4, 0, 12, U::Day);
        row("annorum 63", 63, 0, 0, 0, U::Year);
        row("aetatis 63 annorum", 63, 0, 0, 0, U::Year);
        row("an. 63 m. 4 d. 12", 63, 4, 0, 12, U::Day);
        row("an. 63. m. 4. d. 12.", 63, 4, 0, 12, U::Day);
        row("vixit annos 63 menses 4 dies 12", 63, 4, 0, 12, U::Day);
        row("hebdomadarum 3", 0, 0, 3, 0, U::Week);
        row("septimanarum 3 dierum 2", 0, 0, 3, 2, U::Day);
        // Number words and Roman numerals.
        row("dreiundsechzig Jahre", 63, 0, 0, 0, U::Year);
        row("drei Wochen", 0, 0, 3, 0, U::Week);
        row("Dreißig Jahre, zwölf Tage", 30, 0, 0, 12, U::Day);
        row("hundertundeins Jahre", 101, 0, 0, 0, U::Year);
        row("LXIII Jahre", 63, 0, 0, 0, U::Year);
        row("annorum lxiii mensium iv", 63, 4, 0, 0, U::Month);
        // The year of life: the completed years are one fewer.
        row("im 63. Lebensjahr", 62, 0, 0, 0, U::Year, 63);
        row("im 63 Lebensjahre", 62, 0, 0, 0, U::Year, 63);
        row("in seinem 63. Jahr", 62, 0, 0, 0, U::Year, 63);
        row("im 63sten Jahre", 62, 0, 0, 0, U::Year, 63);
        row("im dreiundsechzigsten Lebensjahr", 62, 0, 0, 0, U::Year, 63);
        // The first year of life gives 0 completed years.
        row("im ersten Lebensjahr", 0, 0, 0, 0, U::Year, 1);
        row("im siebenten Jahr", 6, 0, 0, 0, U::Year, 7);
        row("aetatis suae anno 63", 62, 0, 0, 0, U::Year, 63);
        row("anno aetatis LXIII", 62, 0, 0, 0, U::Year, 63);
        // Approximate ages are computed as given.
        row("ungefähr 63 Jahre", 63, 0, 0, 0, U::Year, 0, true);
        row("ca. 63 J.", 63, 0, 0, 0, U::Year, 0, true);
        row("etwa drei Wochen", 0, 0, 3, 0, U::Week, 0, true);
        row("annorum circiter 63", 63, 0, 0, 0, U::Year, 0, true);
        row("ohngefehr 60 Jahr", 60, 0, 0, 0, U::Year, 0, true);
        // Latin number words in their cases.
        row("septuaginta duorum annorum", 72, 0, 0, 0, U::Year);
        row("trium hebdomadarum", 0, 0, 3, 0, U::Week);
        row("sex mensium", 0, 6, 0, 0, U::Month);
        row("undecim dierum", 0, 0, 0, 11, U::Day);
        row("annorum septuaginta et duorum mensium trium", 72, 3, 0, 0, U::Month);
        // A Latin ordinal year of life: the 72nd gives 71 completed years.
        row("anno aetatis septuagesimo secundo", 71, 0, 0, 0, U::Year, 72);
        // Old spellings; "Monat" and "Jahr" as plurals.
        row("zwey Jahr drey Monat", 2, 3, 0, 0, U::Month);
        row("dreyundsiebenzig Jahr", 73, 0, 0, 0, U::Year);
        row("drey und siebenzig Jahre eilf Tage", 73, 0, 0, 11, U::Day);
        row("6 Monath", 0, 6, 0, 0, U::Month);
        row("dreyviertel Jahr", 0, 9, 0, 0, U::Month);
        row("drey viertel Jahr", 0, 9, 0, 0, U::Month);
        // Taken off: the parts after "weniger" are negative.
        row("54 Jahr weniger 8 Tage", 54, 0, 0, -8, U::Day);
        row("annorum 54 minus dierum 8", 54, 0, 0, -8, U::Day);
        row("1 Jahr weniger 3 Wochen", 1, 0, -3, 0, U::Week);
        // Hours: the birth that day or the day before.
        row("2 Stunden alt", 0, 0, 0, 0, U::Hour, 0, false, 2);
        // Days with hours give Hour as the smallest unit.
        row("3 Tage 5 Stunden", 0, 0, 0, 3, U::Hour, 0, false, 5);
        // Quarters counted.
        row("5 Viertel Jahr", 1, 3, 0, 0, U::Month);
    }
    void readsAges() {
        QFETCH(QString, text);
        const RecordAge age = RecordAge::read(text);
        // On failure the reader's own message is printed.
        QVERIFY2(age.isValid(), qPrintable(age.error()));
        QFETCH(int, years);
        QFETCH(int, months);
        QFETCH(int, weeks);
        QFETCH(int, days);
        QFETCH(RecordAge::Unit, unit);
        QFETCH(int, yearOfLife);
        QFETCH(bool, approximate);
        QFETCH(int, hours);
        QCOMPARE(age.years(), years);
        QCOMPARE(age.months(), months);
        QCOMPARE(age.weeks(), weeks);
        QCOMPARE(age.days(), days);
        // The rows above fix the parts, the smallest unit, the year of life, the approximate flag
        // and the hours, each exactly.
        QCOMPARE(age.smallestUnit(), unit);
        QCOMPARE(age.yearOfLife(), yearOfLife);
        QCOMPARE(age.isApproximate(), approximate);
        QCOMPARE(age.hours(), hours);
    }

    // What cannot be read is named, never guessed.
    void refusesWithMessage_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        const auto row = [](const char* name, const char* text, const char* message) {
            QTest::newRow(name) << QString::fromUtf8(text) << QString::fromUtf8(message);
        };
        // A text of spaces counts as empty.
        row("empty", "  ", "Bitte ein Alter eingeben, zum Beispiel „63 Jahre 4 Monate 12 Tage“.");
        row("200 years", "200 Jahre",
            "Ein Alter von 200 Jahren ist nicht glaubhaft; höchstens 150 Jahre.");
        row("200th year of life", "im 200. Lebensjahr",
            "Ein Alter von 200 Jahren ist nicht glaubhaft; höchstens 150 Jahre.");
        // Months alone are also limited, in their total: 2000 months is more than 150 years.
        row("too many months in all", "2000 Monate",
            "Ein Alter von mehr als 150 Jahren ist nicht glaubhaft.");
        row("40 months beside years", "63 Jahre 40 Monate",
            "Neben Jahren sind höchstens 11 Monate möglich, nicht 40.");
        row("5 weeks beside months", "2 Monate 5 Wochen",
            "Neben Monaten sind höchstens 4 Wochen möglich, nicht 5.");
        row("9 days beside weeks", "3 Wochen 9 Tage",
            "Neben Wochen sind höchstens 6 Tage möglich, nicht 9.");
        row("31 days beside months", "4 M. 31 T.",
            "Neben Monaten sind höchstens 30 Tage möglich, nicht 31.");
        row("unknown word", "63 Jahre Okuli", "Das Wort „Okuli“ wurde nicht verstanden.");
        row("number without unit", "63",
            "Bei der Zahl „63“ fehlt, ob Jahre, Monate, Wochen oder Tage gemeint sind.");
        // The comma ends the number, so "63" is the number reported as lacking a unit.
        row("decimal comma", "63,5 Jahre",
            "Bei der Zahl „63“ fehlt, ob Jahre, Monate, Wochen oder Tage gemeint sind.");
        row("Latin number without unit", "annorum 63 4",
            "Bei der Zahl „4“ fehlt, ob Jahre, Monate, Wochen oder Tage gemeint sind.");
        row("unit without number", "Jahre 4 Monate", "Vor „Jahre“ fehlt die Zahl.");
        row("German unit without number", "4 Monate Tage", "Vor „Tage“ fehlt die Zahl.");
        // In Latin the number may follow its unit, so the message says the number is missing after
        // the word rather than before it.
        row("Latin unit without number", "annorum", "Nach „annorum“ fehlt die Zahl.");
        row("years twice", "63 Jahre 5 Jahre", "Die Jahre sind zweimal angegeben.");
        row("no unit at all", "alt", "Das Alter nennt keine Jahre, Monate, Wochen oder Tage.");
        row("year of life 0", "im 0. Lebensjahr",
            "Das erste Lebensjahr ist das 1.; ein 0. Lebensjahr gibt es nicht.");
        row("year of life with months", "im 63. Lebensjahr 4 Monate",
            "„im 63. Lebensjahr“ lässt sich nicht mit Monaten, Wochen oder Tagen verbinden.");
        row("ordinal without im", "63. Jahre",
            "Ist „63.“ das Lebensjahr? Dann „im 63. Lebensjahr“, sonst ohne Punkt „63 Jahre“.");
        row("ordinal with months", "im 3. Monat",
            "Eine Ordnungszahl wie „3.“ passt nur zum Lebensjahr, nicht zu „Monat“.");
        row("half a month", "½ Monat",
            "„½“ gilt nur für Jahre (½ Jahr sind 6 Monate), nicht für „Monat“.");
        row("a week and a half", "1½ Wochen",
            "„1½“ gilt nur für Jahre (½ Jahr sind 6 Monate), nicht für „Wochen“.");
        row("half a year and months", "½ Jahr 2 Monate",
            "Ein Bruchteil eines Jahres und Monate zugleich: bitte die Monate zusammen angeben.");
        row("a quarter year and months", "ein Vierteljahr 2 Monate",
            "Ein Bruchteil eines Jahres und Monate zugleich: bitte die Monate zusammen angeben.");
        row("negative years", "-5 Jahre", "Ein Alter kann nicht negativ sein: „-5“.");
        // The minus sign is written as "-" in the message even when the input used a different
        // dash.
        row("negative months after years", "63 Jahre −4 Monate",
            "Ein Alter kann nicht negativ sein: „-4“.");
        row("negative number word", "–fünf Tage", "Ein Alter kann nicht negativ sein: „-fünf“.");
        // Five quarter years are counted as 15 months, which then exceeds the 11 months allowed
        // beside years.
        row("quarter years beside years", "2 Jahre 5 Vierteljahre",
            "Neben Jahren sind höchstens 11 Monate möglich, nicht 15.");
        row("nothing before weniger", "weniger 8 Tage",
            "Vor „weniger“ fehlt das Alter, von dem abgezogen wird.");
        row("nothing after weniger", "54 Jahr weniger",
            "Nach „weniger“ fehlt, was abgezogen wird.");
        row("a larger part taken off", "8 Tage weniger 2 Monate",
            "Nach „weniger“ steht nur ein kleinerer Teil als davor, nicht „Monate“.");
        row("as much taken off as there is", "1 Monat weniger 30 Tage",
            "Es wird mehr abgezogen, als das Alter vor „weniger“ hat.");
        row("a quarter taken off", "2 Jahre weniger ein Vierteljahr",
            "Ein Bruchteil eines Jahres lässt sich nicht abziehen: bitte die Monate angeben, "
            "etwa „weniger 3 Monate“.");
        row("hours beside years", "1 Jahr 2 Stunden",
            "Stunden lassen sich nur mit Wochen und Tagen verbinden, nicht mit Jahren oder "
            "Monaten.");
        row("24 hours beside days", "2 Tage 24 Stunden",
            "Neben Tagen sind höchstens 23 Stunden möglich, nicht 24.");
        row("Latin ordinal with years", "vigesimo annorum",
            "Eine Ordnungszahl wie „vigesimo“ passt nur zum Lebensjahr, nicht zu „annorum“.");
    }
    void refusesWithMessage() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const RecordAge age = RecordAge::read(text);
        QVERIFY(!age.isValid());
        // Compared word for word, so any change to a message's text must be made here too.
        QCOMPARE(age.error(), message);
    }

    // Any mixture of the words registers use gives an age within the limits or a reason.
    void mixturesGiveAgeOrReason() {
        const QStringList words = {
            QStringLiteral("63"),      QStringLiteral("4."),      QStringLiteral("0"),
            QStringLiteral("½"),       QStringLiteral("¾"),       QStringLiteral("1/2"),
            QStringLiteral("ein"),     QStringLiteral("halbes"),  QStringLiteral("viertel"),
            QStringLiteral("drei"),    QStringLiteral("ersten"),  QStringLiteral("LXIII"),
            QStringLiteral("Jahre"),   QStringLiteral("J."),      QStringLiteral("Lebensjahr"),
            QStringLiteral("anno"),    QStringLiteral("annorum"), QStringLiteral("Monate"),
            QStringLiteral("m."),      QStringLiteral("Wochen"),  QStringLiteral("Tage"),
            QStringLiteral("d."),      QStringLiteral("im"),      QStringLiteral("alt"),
            QStringLiteral("ca."),     QStringLiteral("sten"),    QStringLiteral("Vierteljahr"),
            QStringLiteral("999999"),  QStringLiteral(","),       QStringLiteral("und"),
            QStringLiteral("weniger"), QStringLiteral("Stunden"), QStringLiteral("zwey"),
            QStringLiteral("duorum"),  QStringLiteral("Viertel")};
        // A fixed seed gives the same 20000 mixtures on every run, so a failure can be reproduced.
        QRandomGenerator random(63);
        int read = 0;
        for (int i = 0; i < 20000; ++i) {
            QStringList picked;
            // bounded(1, 7) excludes its upper end, giving 1 to 6 words per mixture.
            for (int n = random.bounded(1, 7); n > 0; --n)
                picked.append(words.at(random.bounded(int(words.size()))));
            const RecordAge age = RecordAge::read(picked.join(QLatin1Char(' ')));
            if (!age.isValid()) {
                // A refused mixture must name a reason, never give an empty error.
                QVERIFY(!age.error().isEmpty());
                continue;
            }
            ++read;
            // The picked words are printed on failure, so the failing mixture can be added as a
            // table row.
            QVERIFY2(age.years() >= 0 && age.years() <= 150, qPrintable(picked.join(' ')));
            // Parts may be taken off, never more than the age has.
            const qint64 roughDays = age.years() * 365 + age.months() * 28 + age.weeks() * 7 +
                                     age.days() + age.hours() / 24;
            QVERIFY2(roughDays >= 0, qPrintable(picked.join(' ')));
            QVERIFY(!age.text().isEmpty());
        }
        // At least one mixture has to be read, or the checks above would never have run.
        QVERIFY(read > 0);
    }

    void writesAges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("all parts")
            << QStringLiteral("63 J. 4 M. 12 T.") << QStringLiteral("63 Jahre, 4 Monate, 12 Tage");
        // Zero parts are left out, and each unit is written in the singular when its count is 1.
        QTest::newRow("singular, no zero parts") << QStringLiteral("1 Jahr 0 Monate 1 Woche 1 Tag")
                                                 << QStringLiteral("1 Jahr, 1 Woche, 1 Tag");
        // An age of nothing keeps its zero part, so the text is never empty.
        QTest::newRow("nothing") << QStringLiteral("0 Tage") << QStringLiteral("0 Tage");
        QTest::newRow("half a year")
            << QStringLiteral("ein halbes Jahr") << QStringLiteral("6 Monate");
        // A year of life is written back as such, not as the completed years.
        QTest::newRow("year of life")
            << QStringLiteral("aetatis suae anno 63") << QStringLiteral("im 63. Lebensjahr");
        QTest::newRow("taken off") << QStringLiteral("54 Jahr weniger 8 Tage")
                                   << QStringLiteral("54 Jahre weniger 8 Tage");
        QTest::newRow("hours") << QStringLiteral("2 Stunden alt") << QStringLiteral("2 Stunden");
        // Here the quarters are carried into whole years and months.
        QTest::newRow("quarters counted")
            << QStringLiteral("5 Viertel Jahr") << QStringLiteral("1 Jahr, 3 Monate");
    }
    void writesAges() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Each written form comes from reading the raw text and calling text() on the result.
        QCOMPARE(RecordAge::read(text).text(), expected);
    }
};

// Runs the slots with a full application object.
QTEST_MAIN(TestRecordAge)
#include "tst_recordage.moc"
