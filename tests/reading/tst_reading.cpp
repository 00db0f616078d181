#include "reading/finding.h"
#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"
#include "reading/termfinder.h"
#include "reading/textreading.h"
#include "support/readinglexicons.h"

#include <QTest>

namespace {

// The lexicon of the fixtures: the terms a reader of these records looks up.
std::shared_ptr<const ReadingLexicon> recordLexicon() {
    static const auto lexicon = readingLexiconOf({
        {"Tagelöhner", "Beruf", "Arbeiter gegen Tageslohn.\nOhne eigenes Land."},
        {"Hüfner", "Stand", "Bauer mit einer ganzen Hufe."},
        {"Hufner", "Stand", "Bauer mit einer ganzen Hufe; siehe Hüfner."},
        {"Hafner", "Beruf", "Töpfer."},
        {"Schmied", "Beruf", "Bearbeitete Eisen."},
        {"Meister", "Beruf", "Handwerksmeister."},
        {"Gevatter", "Verwandtschaft", "Taufpate."},
        {"Häusler", "Stand", "Besitzer eines Hauses ohne Land."},
        {"Kätner", "Stand", "Besitzer einer Kate."},
        {"Wassersucht", "Krankheit", "Ödem."},
        {"Witwer", "Stand", "Mann, dessen Frau gestorben ist."},
        {"Wittib", "Stand", "Witwe."},
        {"Proclamation", "Kirche", "Aufgebot vor der Trauung."},
        {"copulieren", "Kirche", "Trauen."},
        {"colonus", "Latein", "Bauer."},
        {"uxor", "Latein", "Ehefrau."},
        {"baptizatus", "Latein", "Getauft."},
        {"filius", "Latein", "Sohn."},
        {"filia", "Latein", "Tochter."},
        {"legitimus", "Latein", "Ehelich."},
        {"patrinus", "Latein", "Taufpate."},
        {"ex legitimo thoro", "Latein", "Aus rechtmäßigem Ehebett: ehelich."},
        {"A. D.", "Abkürzung", "Anno Domini: im Jahr des Herrn."},
        {"a. D.", "Abkürzung", "außer Dienst."},
        {"a. St.", "Abkürzung", "alten Stils: nach dem julianischen Kalender."},
        {"sel.", "Abkürzung", "selig: verstorben."},
        {"hinterl.", "Abkürzung", "hinterlassen."},
        {"ehel.", "Abkürzung", "ehelich."},
        {"Mstr.", "Abkürzung", "Meister."},
        {"Jgfr.", "Abkürzung", "Jungfer."},
        {"p.", "Abkürzung", "pro, per oder post."},
        {"Maier", "Stand", "Verwalter eines Hofes."},
        {"Mayer", "Stand", "Verwalter eines Hofes (andere Schreibung)."},
    });
    return lexicon;
}

std::shared_ptr<const OrdinaryWords> dictionary() {
    static const auto words = std::make_shared<const OrdinaryWords>();
    return words;
}

// A finding in one line: kind, place, as written, and what it says.
QString summary(const Finding& f) {
    const QString head = QStringLiteral("%1 %2:%3 %4 = ")
                             .arg(findingKindText(f.kind))
                             .arg(f.line)
                             .arg(f.column)
                             .arg(QString(f.written).replace(u'\n', u' '));
    switch (f.kind) {
    case FindingKind::Term:
        return head + termMatchText(f.match) + u' ' + f.term;
    case FindingKind::Date:
        return head + (f.date.isEmpty() ? f.note : f.date + (f.note.isEmpty() ? QString() : u' ' + f.note));
    case FindingKind::Age:
        return head + f.firstBirthday + QStringLiteral("..") + f.lastBirthday;
    case FindingKind::Unknown:
        return head + QString::number(f.count);
    }
    return {};
}

QStringList summaries(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const Finding& f : findings)
        lines.append(summary(f));
    return lines;
}

QStringList read(const QString& text, Stil stil = Stil::Gregorianisch,
                 std::optional<qint64> year = std::nullopt, QSet<QString> hidden = {}) {
    ReadingOptions options;
    options.stil = stil;
    options.year = year;
    options.hiddenWords = std::move(hidden);
    return summaries(readText(text, options, *recordLexicon(), dictionary().get()));
}

QString dump(const QStringList& lines) {
    return QStringLiteral("\n    ") + lines.join(QStringLiteral("\n    "));
}

} // namespace

class TestReading : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(dictionary()->isAvailable(), "the German dictionary of hunspell-de-de is missing");
    }

    // Records as transcribers write them, with every finding expected.
    void fixtures_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("Protestant baptism with godparents")
            << QStringLiteral(
                   "Anno 1738.\n"
                   "\n"
                   "Nr. 14. Den 9. Februarii ist Mstr. Johann Gottfried Pöhlmann, Hüfners und "
                   "Schmieds alhier,\n"
                   "und Anna Rosina, ehel. Söhnlein gebohren und den 11. ejusdem getaufft worden.\n"
                   "Gevattern: 1. Hans Georg Mehlhorn, Tagelöhner zu Kleinwerda, 2. Jgfr. Maria "
                   "Elisabeth, des sel. Christoph Fiedlers, Häuslers, ehel. Tochter.")
            << Stil::Evangelisch << QStringList{
                   QStringLiteral("Datum 3:9 Den 9. Februarii = 1738-02-09"),
                   QStringLiteral("Begriff 3:30 Mstr. = genau Mstr."),
                   QStringLiteral("Begriff 3:63 Hüfners = Form von Hüfner"),
                   QStringLiteral("Begriff 3:75 Schmieds = Form von Schmied"),
                   QStringLiteral("Unbekannt 3:84 alhier = 1"),
                   QStringLiteral("Begriff 4:18 ehel. = genau ehel."),
                   QStringLiteral("Datum 4:46 den 11. ejusdem = 1738-02-11 Monat und Jahr wie zuvor"),
                   QStringLiteral("Begriff 5:1 Gevattern = Form von Gevatter"),
                   QStringLiteral("Begriff 5:36 Tagelöhner = genau Tagelöhner"),
                   QStringLiteral("Begriff 5:65 Jgfr. = genau Jgfr."),
                   QStringLiteral("Begriff 5:92 sel. = genau sel."),
                   QStringLiteral("Begriff 5:117 Häuslers = Form von Häusler"),
                   QStringLiteral("Begriff 5:127 ehel. = genau ehel."),
               };
        QTest::newRow("Catholic baptism in Latin")
            << QStringLiteral(
                   "Die 17. Martii 1749 baptizatus est Joannes Georgius, filius legitimus Andreae "
                   "Weber coloni in Oberau et Mariae uxoris ejus, ex legitimo thoro natus. "
                   "Patrini fuerunt Georgius Huber et Anna Maria uxor ejus.")
            << Stil::Gregorianisch << QStringList{
                   QStringLiteral("Datum 1:1 Die 17. Martii 1749 = 1749-03-17"),
                   QStringLiteral("Begriff 1:21 baptizatus = genau baptizatus"),
                   QStringLiteral("Begriff 1:54 filius = genau filius"),
                   QStringLiteral("Begriff 1:61 legitimus = genau legitimus"),
                   QStringLiteral("Begriff 1:85 coloni = Form von colonus"),
                   QStringLiteral("Begriff 1:112 uxoris = Form von uxor"),
                   QStringLiteral("Unbekannt 1:119 ejus = 1"),
                   QStringLiteral("Begriff 1:125 ex legitimo thoro = genau ex legitimo thoro"),
                   QStringLiteral("Begriff 1:150 Patrini = Form von patrinus"),
                   QStringLiteral("Unbekannt 1:158 fuerunt = 1"),
                   QStringLiteral("Begriff 1:195 uxor = genau uxor"),
               };
        QTest::newRow("burial with age and cause of death")
            << QStringLiteral(
                   "1763\n"
                   "Den 1. Septembris starb Christoph Fiedler, Häusler und Tagelöhner alhier, an "
                   "der Wassersucht,\n"
                   "und wurde den 3. ejusdem christlich begraben, alt 62 Jahr 6 Monat 20 Tage.")
            << Stil::Gregorianisch << QStringList{
                   QStringLiteral("Datum 2:1 Den 1. Septembris = 1763-09-01"),
                   QStringLiteral("Begriff 2:44 Häusler = genau Häusler"),
                   QStringLiteral("Begriff 2:56 Tagelöhner = genau Tagelöhner"),
                   QStringLiteral("Unbekannt 2:67 alhier = 1"),
                   QStringLiteral("Begriff 2:82 Wassersucht = genau Wassersucht"),
                   QStringLiteral("Datum 3:11 den 3. ejusdem = 1763-09-03 Monat und Jahr wie zuvor"),
                   QStringLiteral("Alter 3:47 alt 62 Jahr 6 Monat 20 Tage. = 1701-02-11..1701-02-11"),
               };
        QTest::newRow("marriages with eodem and ejusdem")
            << QStringLiteral(
                   "Anno 1751\n"
                   "\n"
                   "Dom. Laetare sind nach dreymaliger Proclamation copuliret worden Johann "
                   "Christoph Weber, Hüfner in Oberau, und Jgfr. Anna Maria, des sel. Christoph "
                   "Fiedlers hinterl. ehel. Tochter.\n"
                   "\n"
                   "Eodem die copulirt Hans Georg Kühn, Wittwer und Tagelöhner, mit Maria Rosina, "
                   "Mstr. Gottfried Pöhlmanns Wittib.\n"
                   "\n"
                   "d. 30. ejusdem Christoph Mehlhorn, Junggeselle, mit Jgfr. Anna Susanna, "
                   "Mstr. Andreas Kühns Wittib.")
            << Stil::Gregorianisch << QStringList{
                   QStringLiteral("Datum 3:1 Dom. Laetare = 1751-03-21"),
                   QStringLiteral("Begriff 3:36 Proclamation = genau Proclamation"),
                   QStringLiteral("Begriff 3:49 copuliret = Form von copulieren"),
                   QStringLiteral("Begriff 3:90 Hüfner = genau Hüfner"),
                   QStringLiteral("Begriff 3:112 Jgfr. = genau Jgfr."),
                   QStringLiteral("Begriff 3:134 sel. = genau sel."),
                   QStringLiteral("Begriff 3:158 hinterl. = genau hinterl."),
                   QStringLiteral("Begriff 3:167 ehel. = genau ehel."),
                   QStringLiteral("Datum 5:1 Eodem die = 1751-03-21 derselbe Tag wie zuvor"),
                   QStringLiteral("Begriff 5:11 copulirt = Form von copulieren"),
                   QStringLiteral("Begriff 5:37 Wittwer = Schreibweise von Witwer"),
                   QStringLiteral("Begriff 5:49 Tagelöhner = genau Tagelöhner"),
                   QStringLiteral("Begriff 5:79 Mstr. = genau Mstr."),
                   QStringLiteral("Begriff 5:105 Wittib = genau Wittib"),
                   QStringLiteral("Datum 7:1 d. 30. ejusdem = 1751-03-30 Monat und Jahr wie zuvor"),
                   QStringLiteral("Begriff 7:53 Jgfr. = genau Jgfr."),
                   QStringLiteral("Begriff 7:73 Mstr. = genau Mstr."),
                   QStringLiteral("Begriff 7:93 Wittib = genau Wittib"),
               };
    }
    void fixtures() {
        QFETCH(QString, text);
        QFETCH(Stil, stil);
        QFETCH(QStringList, expected);
        const QStringList found = read(text, stil);
        QVERIFY2(found == expected, qPrintable(dump(found)));
    }
};

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
