#include "calendar/churchyear.h"
#include "calendar/daydescription.h"
#include "calendar/easter.h"
#include "calendar/labelterms.h"
#include "calendar/sundaylist.h"
#include "support/files.h"

#include <QMap>
#include <QSet>
#include <QtTest>

// The names in the calendar's labels, and the starter lexicon's entry for every one of them.
class TestLabelTerms : public QObject {
    Q_OBJECT

    // The terms of the starter lexicon, exactly as they are spelled there.
    static QSet<QString> starterTerms() {
        const QString text = QString::fromUtf8(readFile(QStringLiteral(VELTRA_STARTER_LEXICON)));
        QSet<QString> terms;
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 2; i < lines.size(); ++i)
            if (!lines.at(i).isEmpty())
                terms.insert(lines.at(i).section(QLatin1Char('#'), 0, 0));
        return terms;
    }

    static DateValue easter(qint64 year, Reckoning reckoning) {
        DateValue date(2000, 1, 1);
        setToEasterSunday(date, year, reckoning);
        return date;
    }

private slots:
    void splitsALabelIntoTerms_data();
    void splitsALabelIntoTerms();
    void findsTheNameAtAPosition();
    void everyPrintedNameHasAnEntry();
};

void TestLabelTerms::splitsALabelIntoTerms_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QStringList>("terms");

    QTest::newRow("a named Sunday") << "Oculi" << QStringList{"Oculi"};
    QTest::newRow("a feast of two words")
        << "Christi Himmelfahrt" << QStringList{"Christi Himmelfahrt"};
    QTest::newRow("weekday after a Sunday, and a feast")
        << "Mittwoch nach Oculi; Gregorius" << QStringList{"Oculi", "Gregorius"};
    QTest::newRow("weekday before the first Sunday of year 1")
        << "Freitag vor DominicaPostCircumcisio" << QStringList{"DominicaPostCircumcisio"};
    QTest::newRow("the Sunday of the year before")
        << "Dienstag nach DominicaPostNativitas 1749; Neujahr"
        << QStringList{"DominicaPostNativitas", "Neujahr"};
    QTest::newRow("numbered after Trinity, with the Catholic count")
        << "3. PostTrinitatis (Dominica IV post Pentecosten)"
        << QStringList{"PostTrinitatis", "post Pentecosten"};
    QTest::newRow("weekday after a numbered Sunday")
        << "Montag nach 12. PostTrinitatis" << QStringList{"PostTrinitatis"};
    QTest::newRow("numbered after Epiphany") << "4. PostEpiphania" << QStringList{"PostEpiphania"};
    QTest::newRow("the first Sunday after Epiphany keeps its name")
        << "DominicaPostEpiphania" << QStringList{"DominicaPostEpiphania"};
    QTest::newRow("Advent of the calculator") << "2Advent" << QStringList{"Advent"};
    QTest::newRow("Advent of the church year")
        << "1. Advent; Andreas" << QStringList{"Advent", "Andreas"};
    QTest::newRow("the design row of the popup")
        << "Pfingstsonntag (Pentecoste)" << QStringList{"Pfingstsonntag", "Pentecoste"};
    QTest::newRow("a weekday name inside a feast stays")
        << "Gründonnerstag" << QStringList{"Gründonnerstag"};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestLabelTerms::splitsALabelIntoTerms() {
    QFETCH(QString, label);
    QFETCH(QStringList, terms);
    QCOMPARE(termsInLabel(label), terms);
}

void TestLabelTerms::findsTheNameAtAPosition() {
    // A double-click lands on some character of the label: the weekday and the year belong to
    // the Sunday's name, the separator to none.
    const QString label = QStringLiteral("Dienstag nach 3. PostTrinitatis (Dominica IV post "
                                         "Pentecosten); Jacobi");
    QCOMPARE(termAt(label, 0), QStringLiteral("PostTrinitatis"));
    QCOMPARE(termAt(label, label.indexOf(QLatin1String("Trinitatis"))),
             QStringLiteral("PostTrinitatis"));
    QCOMPARE(termAt(label, label.indexOf(QLatin1String("Dominica"))),
             QStringLiteral("post Pentecosten"));
    QCOMPARE(termAt(label, label.indexOf(QLatin1Char(';'))), QString());
    QCOMPARE(termAt(label, label.size() - 1), QStringLiteral("Jacobi"));
    QCOMPARE(termAt(label, label.size()), QString());
}

// Every label the calendar library can print, over the years of all three reckonings: the named
// Sundays and feasts of the church year with the Catholic count, the days described from the
// Sunday before them, and the two lists of the main window's calculator with its design rows.
void TestLabelTerms::everyPrintedNameHasAnEntry() {
    QSet<QString> labels = {QStringLiteral("Pfingstsonntag (Pentecoste)"),
                            QStringLiteral("Ostersonntag (Pascha)")};
    for (const Stil stil : {Stil::Gregorianisch, Stil::Julianisch, Stil::Evangelisch}) {
        for (qint64 year = Calendars::firstYear; year <= Calendars::lastYear; ++year) {
            const ChurchYear church(stil, year);
            for (const NamedDay& day : church.namedDays()) {
                labels.insert(day.name);
                if (day.isSunday)
                    labels.insert(church.pentecostName(day.dayNumber));
            }
        }
        // Weekdays after and before a Sunday, and the first days of a year counted from the
        // Sunday of the year before.
        for (const qint64 year : {qint64(1), qint64(1700), qint64(2024)}) {
            const qint64 first = Calendars::firstDayOfYear(stil, year);
            for (qint64 day = first; day < first + 366; ++day)
                labels.insert(describeDay(stil, day).liturgical());
        }
    }
    for (qint64 year = lastRefusedYear + 1; year <= 2600; ++year) {
        const QStringList gregorian =
            gregorianSundayList(DateValue(2000, 1, 1), year, easter(year, Reckoning::Gregorian))
                .rows;
        labels.unite(QSet<QString>(gregorian.cbegin(), gregorian.cend()));
        const QStringList julian =
            julianSundayList(DateValue(2000, 1, 1), year, easter(year, Reckoning::Julian)).rows;
        labels.unite(QSet<QString>(julian.cbegin(), julian.cend()));
    }
    labels.remove(QString());

    const QSet<QString> terms = starterTerms();
    QVERIFY(terms.size() > 400);
    // Each missing term once, with one label that prints it.
    QMap<QString, QString> missing;
    for (const QString& label : std::as_const(labels)) {
        const QStringList names = termsInLabel(label);
        QVERIFY2(!names.isEmpty(), qPrintable(label));
        for (const QString& term : names)
            if (!terms.contains(term))
                missing.insert(term, label);
    }
    QStringList report;
    for (auto it = missing.cbegin(); it != missing.cend(); ++it)
        report.append(QStringLiteral("%1 (in „%2“)").arg(it.key(), it.value()));
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the starter lexicon: ") +
                                           report.join(QStringLiteral(", "))));
}

QTEST_MAIN(TestLabelTerms)
#include "tst_labelterms.moc"
