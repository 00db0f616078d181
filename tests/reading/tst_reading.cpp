/*
 * Checks the reading of transcribed parish records end to end: readText over whole texts,
 * TermFinder lookups on single words and runs of words, and TextReading kept up to date through
 * edits. A fixed test lexicon and one shared ordinary-word dictionary feed every case. The helpers
 * turn each Finding into one comparable line, so expectations read as "kind line:column written =
 * result". The edit tests compare incremental results with a fresh whole-text reading after every
 * change, so both paths must agree exactly.
 */
#include "lexicon/lexiconfile.h"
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
    // Built once and shared by all tests. Several terms rows depend on pairs kept here on purpose:
    // Hüfner and Hufner for the closer of two spellings, Maier and Mayer for two equally close
    // ones, filius and filia for forms of two headwords, and "A. D." beside "a. D." for case.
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
        {"heri", "Latein", "gestern."},
    });
    return lexicon;
}

// One dictionary instance serves every reading; the expected unknown-word findings assume it is
// loaded, which initTestCase checks first.
std::shared_ptr<const OrdinaryWords> dictionary() {
    static const auto words = std::make_shared<const OrdinaryWords>();
    return words;
}

// A finding in one line: kind, place, as written, and what it says.
QString summary(const Finding& f) {
    // Newlines in the written text are replaced with spaces on a copy, because f is const and a
    // finding may span lines. Line and column are printed as stored; the expectations show both
    // start at 1.
    const QString head = QStringLiteral("%1 %2:%3 %4 = ")
                             .arg(findingKindText(f.kind))
                             .arg(f.line)
                             .arg(f.column)
                             .arg(QString(f.written).replace(u'\n', u' '));
    switch (f.kind) {
    case FindingKind::Term:
        return head + termMatchText(f.match) + u' ' + f.term;
    case FindingKind::Date:
        // A date that could not be resolved has no date, only its note (e.g. "Jahr fehlt").
        // Otherwise the note, if any, follows the date after one space, as in "1738-02-11 Monat
        // und Jahr wie zuvor".
        return head + (f.date.isEmpty() ? f.note : f.date + (f.note.isEmpty() ? QString() : u' ' + f.note));
    case FindingKind::Age:
        // An age is the range of possible birthdays, earliest first, joined by "..".
        return head + f.firstBirthday + QStringLiteral("..") + f.lastBirthday;
    case FindingKind::Unknown:
        // Unknown words carry how often they occur, so "alhier" written twice gives one finding
        // with 2.
        return head + QString::number(f.count);
    }
    // Reached only if kind holds a value outside the four handled cases.
    return {};
}

QStringList summaries(const std::vector<Finding>& findings) {
    QStringList lines;
    for (const Finding& f : findings)
        lines.append(summary(f));
    return lines;
}

// A year of nullopt means no year is known before the text; hidden words are moved into the
// options rather than copied.
QStringList read(const QString& text, Stil stil = Stil::Gregorianisch,
                 std::optional<qint64> year = std::nullopt, QSet<QString> hidden = {}) {
    ReadingOptions options;
    options.stil = stil;
    options.year = year;
    options.hiddenWords = std::move(hidden);
    return summaries(readText(text, options, *recordLexicon(), dictionary().get()));
}

QString dump(const QStringList& lines) {
    // Puts each line on its own indented line after a leading newline, so failure messages show
    // one finding per line.
    return QStringLiteral("\n    ") + lines.join(QStringLiteral("\n    "));
}

} // namespace

class TestReading : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before any test slot; a failure here stops the whole run rather than
    // letting every unknown-word expectation fail on its own.
    void initTestCase() {
        QVERIFY2(dictionary()->isAvailable(), "the German dictionary of hunspell-de-de is missing");
    }

    // Edits anywhere, in random order (typing, deleting, line breaks, empty lines): after each
    // the findings are those of reading the whole text anew.
    void changesInRandomOrder() {
        // Three entries under 1750 and one under 1751, separated by empty lines, with eodem,
        // ejusdem, an age, a phrase term and an unknown word. Edits can therefore break or join
        // entries and the context that later dates inherit.
        QString text = QStringLiteral(
            "Anno 1750\n\nNr. 3. Den 5. Martii getauft, des Tagelöhners Söhnlein.\n"
            "Gevattern: Mstr. Hans Pöhlmann.\n\neodem die begraben, alt 63 Jahr\n"
            "d. 9. ejusdem copulirt\n\n1751\nDom. Laetare ex legitimo thoro natus, alhier");
        // Inserted pieces include line breaks, empty lines, a year that opens an entry, back
        // references, a date, a term and an age, so edits change entry borders as well as words.
        const QStringList pieces{QStringLiteral("\n"), QStringLiteral("\n\n"),
                                 QStringLiteral("x"), QStringLiteral("1752 "),
                                 QStringLiteral("eodem "), QStringLiteral("den 7. Aprilis "),
                                 QStringLiteral("Wittib "), QStringLiteral("alt 5 Jahr ")};
        // The options must match the default-constructed ones passed to readText below; otherwise
        // the two readings could differ for reasons unrelated to the edits.
        TextReading reading(recordLexicon(), dictionary(), ReadingOptions{});
        reading.setText(text);
        // A fixed seed makes the 300 edits the same on every run, so a failure can be replayed
        // from the edit number in its message.
        quint32 state = 7;
        const auto next = [&](quint32 bound) {
            // A linear congruential step. The low bits of such a generator repeat with short
            // periods, so the next line drops the lowest eight before reducing modulo the bound.
            state = state * 1664525u + 1013904223u;
            return qsizetype((state >> 8) % bound);
        };
        for (int edit = 0; edit < 300; ++edit) {
            // The position may equal the text length, so edits at the very end are covered.
            const qsizetype at = next(quint32(text.size() + 1));
            // Up to five characters are removed, clipped so the removal never runs past the end of
            // the text.
            const qsizetype removed = std::min<qsizetype>(next(6), text.size() - at);
            // next(3) runs before the piece is chosen, so an insertion is empty in about one edit
            // of three; otherwise one piece is picked at random.
            const QString inserted = next(3) == 0 ? QString() : pieces.at(next(quint32(pieces.size())));
            QString changed = text;
            changed.replace(at, removed, inserted);
            // The reading is given the full new text together with the edited span: the start, the
            // count removed and the count inserted.
            reading.changeText(changed, at, removed, inserted.size());
            const QStringList expected =
                summaries(readText(changed, {}, *recordLexicon(), dictionary().get()));
            const QStringList found = summaries(reading.findings());
            QVERIFY2(found == expected,
                     qPrintable(QStringLiteral("edit %1 at %2 (-%3 +\"%4\") of:\n%5\nfound:%6\nexpected:%7")
                                    .arg(edit)
                                    .arg(at)
                                    .arg(removed)
                                    .arg(inserted, changed, dump(found), dump(expected))));
            // The next edit builds on this result, so damage from one edit can surface several
            // edits later.
            text = changed;
        }
    }

    // Records as transcribers write them, with every finding expected.
    void fixtures_data() {
        // Each row is a whole record, the dating style it is read in, and every finding in text
        // order.
        QTest::addColumn<QString>("text");
        QTest::addColumn<Stil>("stil");
        QTest::addColumn<QStringList>("expected");
        // Checks that ejusdem takes month and year from the earlier date, that genitive forms lead
        // back to their headword, and that the unknown "alhier" is listed once.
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
        // Latin inflections lead back to their headwords, the three-word phrase is one term, and
        // "ejus" appears twice, so it is listed once at its first place with a count of 2.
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
                   QStringLiteral("Unbekannt 1:119 ejus = 2"),
                   QStringLiteral("Begriff 1:125 ex legitimo thoro = genau ex legitimo thoro"),
                   QStringLiteral("Begriff 1:150 Patrini = Form von patrinus"),
                   QStringLiteral("Unbekannt 1:158 fuerunt = 1"),
                   QStringLiteral("Begriff 1:195 uxor = genau uxor"),
               };
        // The age is counted back from the burial, den 3. ejusdem = 1763-09-03: 62 years, 6 months
        // and 20 days earlier is 1701-02-11, the start of the expected range.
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
                   QStringLiteral("Alter 3:47 alt 62 Jahr 6 Monat 20 Tage. = 1701-02-11..1701-02-14"),
               };
        // Dom. Laetare, the Sunday three weeks before Easter, is turned into a calendar day of
        // 1751. Eodem die repeats that day, and "Wittwer" is found only as a spelling of Witwer.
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
    // One word or run of words and the term found for it ("-" for none), with how.
    void terms_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("expected");
        // The words go through fromUtf8 because the rows contain umlauts.
        const auto row = [](const char* name, const char* words, const char* expected) {
            QTest::newRow(name) << QString::fromUtf8(words) << QString::fromUtf8(expected);
        };
        row("exact in any case", "TAGELÖHNER", "genau Tagelöhner");
        // The abbreviation rows expect case to count: "a. d." and "mstr." find nothing, while a
        // capital first letter at a sentence start still finds the lower-case "sel.".
        row("capitalised abbreviation in its case", "A. D.", "genau A. D.");
        row("capitalised abbreviation without blanks", "A.D.", "genau A. D.");
        row("a. D. is not A. D.", "a. D.", "genau a. D.");
        row("abbreviation in another case", "a. d.", "-");
        row("capitalised abbreviation in small letters", "mstr.", "-");
        row("small abbreviation at a sentence start", "Sel.", "genau sel.");
        row("abbreviation without its dot", "sel", "-");
        row("phrase as one term", "ex legitimo thoro", "genau ex legitimo thoro");
        // A single word of a phrase is not matched to the phrase; here it is taken as a form of
        // legitimus.
        row("word of a phrase alone", "legitimo", "Form von legitimus");
        row("female form", "Tagelöhnerin", "Form von Tagelöhner");
        row("female plural", "Tagelöhnerinnen", "Form von Tagelöhner");
        row("genitive -s", "Hüfners", "Form von Hüfner");
        row("Latin genitive", "coloni", "Form von colonus");
        row("Latin dative", "colono", "Form von colonus");
        row("Latin third declension", "uxoris", "Form von uxor");
        row("participle, female", "baptizata", "Form von baptizatus");
        row("old verb form", "copuliret", "Form von copulieren");
        row("old participle", "copulirt", "Form von copulieren");
        // filii could be a form of both filius and filia, so no term is returned.
        row("forms of two headwords", "filii", "-");
        row("short stem", "Ufer", "-");
        // Spelling matches are expected only when one headword is clearly closest: Hüffner goes to
        // Hüfner, not Hufner, while Meyer, equally close to Maier and Mayer, gets none.
        row("spelling, clearly the closest", "Köthner", "Schreibweise von Kätner");
        row("spelling of a form", "Köthners", "Schreibweise von Kätner");
        row("spelling: the closer of two", "Hüffner", "Schreibweise von Hüfner");
        row("spelling: two equally close", "Meyer", "-");
        row("spelling: short word", "Mair", "-");
        // Herr is close to the Latin heri, yet no spelling match is expected across the two
        // languages.
        row("a Latin word is no spelling of a German one", "Herr", "-");
        row("no term", "Kirche", "-");
    }
    void terms() {
        QFETCH(QString, words);
        QFETCH(QString, expected);
        const auto lexicon = recordLexicon();
        // The finder refers to the lexicon, so the lexicon is held in a local shared_ptr for as
        // long as the finder and the row lookup below need it.
        const TermFinder finder(*lexicon);
        const auto hit = finder.lookup(words);
        const QString found =
            hit ? termMatchText(hit->match) + u' ' + lexicon->term(hit->row).term : QStringLiteral("-");
        QCOMPARE(found, expected);
    }

    // A few forms against the starter lexicon as it is.
    void starterLexicon_data() {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("expected");
        // With no Hüfner row in the starter lexicon, as this row expects, the spelling must go to
        // Hufner, not to the equally short Hafner.
        QTest::newRow("Hüfner is Hufner, not Hafner") << QStringLiteral("Hüfner")
                                                      << QStringLiteral("Schreibweise von Hufner");
        QTest::newRow("Köthner") << QStringLiteral("Köthner") << QStringLiteral("Schreibweise von Kätner");
        QTest::newRow("Tagelöhnerin") << QStringLiteral("Tagelöhnerin")
                                      << QStringLiteral("Form von Tagelöhner");
        QTest::newRow("coloni") << QStringLiteral("coloni") << QStringLiteral("Form von colonus");
        QTest::newRow("uxoris") << QStringLiteral("uxoris") << QStringLiteral("Form von uxor");
        QTest::newRow("baptizata") << QStringLiteral("baptizata")
                                   << QStringLiteral("Form von baptizatus");
        QTest::newRow("A. D.") << QStringLiteral("A. D.") << QStringLiteral("genau A. D.");
        // The starter lexicon is expected to have no "a. D." row, so its "A. D." row must not
        // catch the lower-case form.
        QTest::newRow("a. D. is no Anno Domini") << QStringLiteral("a. D.") << QStringLiteral("-");
        QTest::newRow("a. St.") << QStringLiteral("a. St.") << QStringLiteral("genau a. St.");
    }
    void starterLexicon() {
        QFETCH(QString, words);
        QFETCH(QString, expected);
        // The starter lexicon is read from the file named by a build macro and loaded into a table
        // once. The snapshot is made into one reading lexicon shared by every row of this test.
        static const auto lexicon = [] {
            LexiconTable table;
            table.replaceAll(
                readLexiconFile(QStringLiteral(VELTRA_STARTER_LEXICON), ReadMode::Open).block);
            return std::make_shared<const ReadingLexicon>(table.snapshot());
        }();
        const auto hit = TermFinder(*lexicon).lookup(words);
        const QString found =
            hit ? termMatchText(hit->match) + u' ' + lexicon->term(hit->row).term : QStringLiteral("-");
        QCOMPARE(found, expected);
    }

    // The longest run of words wins, and a term inside a date is the date's.
    void termsInText() {
        // "p. t." gives only "p.", because "t." is no term. The trailing "a. D." is the lower-case
        // abbreviation. "natus" is not in the lexicon and is listed as unknown.
        const QStringList found = read(QStringLiteral("natus ex legitimo thoro, p. t. Mstr. Hans a. D."));
        QVERIFY2(found == (QStringList{QStringLiteral("Unbekannt 1:1 natus = 1"),
                              QStringLiteral("Begriff 1:7 ex legitimo thoro = genau ex legitimo thoro"),
                              QStringLiteral("Begriff 1:26 p. = genau p."),
                              QStringLiteral("Begriff 1:32 Mstr. = genau Mstr."),
                              QStringLiteral("Begriff 1:43 a. D. = genau a. D.")}), qPrintable(dump(found)));
        // "a. St." is taken as part of the date and yields no term of its own. The Julian 12 March
        // 1724 is 23 March in the Gregorian calendar, eleven days later.
        QCOMPARE(read(QStringLiteral("den 12. März 1724 a. St. getauft")),
                 QStringList{QStringLiteral("Datum 1:1 den 12. März 1724 a. St. = 1724-03-23")});
    }

    // A term inside a run of names is a name; one that opens the run or follows a genitive is
    // the term.
    void namesAreNoTerms() {
        // A lexicon of its own, in which Georg and Weber are both terms and common names.
        const auto lexicon = readingLexiconOf({{"Georg", "Kalender", "23. April."},
                                               {"Weber", "Beruf", "Webte Stoffe."},
                                               {"Meister", "Beruf", "Handwerksmeister."},
                                               {"Wittib", "Stand", "Witwe."}});
        const auto terms = [&](const QString& text) {
            QStringList found;
            for (const Finding& f : readText(text, {}, *lexicon, dictionary().get()))
                if (f.kind == FindingKind::Term)
                    found.append(f.term);
            return found;
        };
        // Georg and Weber stand inside runs of names here, so no term is expected at all.
        QCOMPARE(terms(QStringLiteral("begraben Hans Georg Kühn, Johann Christoph Weber")),
                 QStringList{});
        // Meister opens a run of names and Weber follows a comma after the name, so both are
        // terms.
        QCOMPARE(terms(QStringLiteral("Meister Johann Pöhlmann, Weber zu Oberau")),
                 (QStringList{QStringLiteral("Meister"), QStringLiteral("Weber")}));
        // Wittib follows the genitive Pöhlmanns and is kept as a term.
        QCOMPARE(terms(QStringLiteral("Mstr. Gottfried Pöhlmanns Wittib")),
                 QStringList{QStringLiteral("Wittib")});
    }

    // What a register leaves out, the reading carries on.
    void context_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("year");
        QTest::addColumn<QStringList>("expected");
        // A year of 0 in these rows means no year is passed in the options.
        QTest::newRow("no year known")
            << QStringLiteral("getauft den 5. Martii") << 0
            << QStringList{QStringLiteral("Datum 1:9 den 5. Martii = Jahr fehlt")};
        QTest::newRow("the year given")
            << QStringLiteral("getauft den 5. Martii") << 1750
            << QStringList{QStringLiteral("Datum 1:9 den 5. Martii = 1750-03-05")};
        // A year alone at the start of a line overrides the year given in the options.
        QTest::newRow("a year at the start of a line")
            << QStringLiteral("1750\ngetauft den 5. Martii") << 1700
            << QStringList{QStringLiteral("Datum 2:9 den 5. Martii = 1750-03-05")};
        QTest::newRow("Anno inside a line")
            << QStringLiteral("getauft Anno 1750, begraben den 5. Martii") << 0
            << QStringList{QStringLiteral("Datum 1:29 den 5. Martii = 1750-03-05")};
        QTest::newRow("a date with a year sets it")
            << QStringLiteral("den 1. Martii 1750 getauft.\nbegraben den 5. Martii") << 0
            << QStringList{QStringLiteral("Datum 1:1 den 1. Martii 1750 = 1750-03-01"),
                           QStringLiteral("Datum 2:10 den 5. Martii = 1750-03-05")};
        // The year carried from the line above decides whether 29 February exists: 1752 is a leap
        // year, 1753 is not, and the note then names the missing day.
        QTest::newRow("a leap day without its year")
            << QStringLiteral("1752\ngetauft den 29. Februarii") << 0
            << QStringList{QStringLiteral("Datum 2:9 den 29. Februarii = 1752-02-29")};
        QTest::newRow("a leap day in a common year")
            << QStringLiteral("1753\ngetauft den 29. Februarii") << 0
            << QStringList{QStringLiteral("Datum 2:9 den 29. Februarii = Den 29. Februar 1753 gibt es nicht.")};
        // A bare number inside a sentence must not be taken as the year.
        QTest::newRow("a number in the text is no year")
            << QStringLiteral("getauft 63 Kinder, den 5. Martii") << 0
            << QStringList{QStringLiteral("Datum 1:20 den 5. Martii = Jahr fehlt")};
        QTest::newRow("eodem die, dito, ut supra")
            << QStringLiteral("den 5. Martii 1750 getauft; eodem die begraben; dito copulirt; "
                              "ut supra getauft")
            << 0
            << QStringList{QStringLiteral("Datum 1:1 den 5. Martii 1750 = 1750-03-05"),
                           QStringLiteral("Datum 1:29 eodem die = 1750-03-05 derselbe Tag wie zuvor"),
                           QStringLiteral("Datum 1:49 dito = 1750-03-05 derselbe Tag wie zuvor"),
                           QStringLiteral("Begriff 1:54 copulirt = Form von copulieren"),
                           QStringLiteral("Datum 1:64 ut supra = 1750-03-05 derselbe Tag wie zuvor")};
        QTest::newRow("ejusdem mensis")
            << QStringLiteral("den 5. Martii 1750 getauft, die 9. ejusdem mensis begraben") << 0
            << QStringList{QStringLiteral("Datum 1:1 den 5. Martii 1750 = 1750-03-05"),
                           QStringLiteral("Datum 1:29 die 9. ejusdem mensis = 1750-03-09 Monat und Jahr wie zuvor")};
        QTest::newRow("eodem before any date")
            << QStringLiteral("eodem begraben") << 0
            << QStringList{QStringLiteral("Datum 1:1 eodem = kein Datum zuvor")};
        // The date must not take 1751 from the next line, because that line starts a new entry.
        QTest::newRow("a phrase does not cross a line that starts an entry")
            << QStringLiteral("begraben den 5. Martii\n1751 getauft") << 0
            << QStringList{QStringLiteral("Datum 1:10 den 5. Martii = Jahr fehlt")};
        // 63 years before 1750-03-05 makes 1687-03-05 the latest birthday and 1686-03-06 the
        // earliest. With days given, 1 year and 2 days before 1751-03-06 narrows to the single day
        // 1750-03-04.
        QTest::newRow("an age counts from the entry's date before it")
            << QStringLiteral("den 5. Martii 1750 begraben, alt 63 Jahr\n\n"
                              "den 6. Martii 1751 begraben, alt 1 Jahr 2 Tage")
            << 0
            << QStringList{QStringLiteral("Datum 1:1 den 5. Martii 1750 = 1750-03-05"),
                           QStringLiteral("Alter 1:30 alt 63 Jahr = 1686-03-06..1687-03-05"),
                           QStringLiteral("Datum 3:1 den 6. Martii 1751 = 1751-03-06"),
                           QStringLiteral("Alter 3:30 alt 1 Jahr 2 Tage = 1750-03-04..1750-03-04")};
        // In the 78th year means 77 full years, so the birthday falls between 1672-03-06 and
        // 1673-03-05.
        QTest::newRow("year of life and Latin age")
            << QStringLiteral("begraben den 5. Martii 1750, im 78sten Jahr seines Alters\n\n"
                              "die 9. Aprilis 1760 aetatis 45 annorum")
            << 0
            << QStringList{QStringLiteral("Datum 1:10 den 5. Martii 1750 = 1750-03-05"),
                           QStringLiteral("Alter 1:30 im 78sten Jahr seines Alters = 1672-03-06..1673-03-05"),
                           QStringLiteral("Datum 3:1 die 9. Aprilis 1760 = 1760-04-09"),
                           QStringLiteral("Alter 3:21 aetatis 45 annorum = 1714-04-10..1715-04-09")};
        // The age comes before its date in the text yet counts from it: three to four weeks before
        // 1750-03-05 gives 1750-02-06 to 1750-02-12.
        QTest::newRow("an age before the entry's date")
            << QStringLiteral("Ein Kind, 3 Wochen alt, begraben den 5. Martii 1750") << 0
            << QStringList{QStringLiteral("Alter 1:11 3 Wochen alt = 1750-02-06..1750-02-12"),
                           QStringLiteral("Datum 1:34 den 5. Martii 1750 = 1750-03-05")};
    }
    void context() {
        QFETCH(QString, text);
        QFETCH(int, year);
        QFETCH(QStringList, expected);
        const QStringList found =
            read(text, Stil::Gregorianisch, year ? std::optional<qint64>(year) : std::nullopt);
        QVERIFY2(found == expected, qPrintable(dump(found)));
    }

    // Words that must and must not be listed as unknown.
    void unknownWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("listed");
        // Period spellings of ordinary words must be recognised and not listed.
        QTest::newRow("period spellings of ordinary words")
            << QStringLiteral("ein Söhnlein gebohren und getaufft, Töchterlein, Sontags") << QStringList{};
        QTest::newRow("an old word, twice")
            << QStringLiteral("Häusler alhier, Schmied alhier")
            << QStringList{QStringLiteral("Unbekannt 1:9 alhier = 2")};
        // Place names after zu, von, aus and in are expected not to be listed.
        QTest::newRow("places after zu, von, aus, in")
            << QStringLiteral("Schmied zu Kleinwerda, Tagelöhner von Oberau, aus Niederhain, in "
                              "Wendischbora")
            << QStringList{};
        QTest::newRow("names beside names, and their forms")
            << QStringLiteral("Hans Georg Pöhlmann, Pate; Pöhlmanns Tochter")
            << QStringList{};
        // An unknown word before a run of names is listed; the names after it are not.
        QTest::newRow("what a man was, before his name")
            << QStringLiteral("des Bortenwirkers Hans Georg Pöhlmann Tochter")
            << QStringList{QStringLiteral("Unbekannt 1:5 Bortenwirkers = 1")};
        QTest::newRow("a name alone is listed")
            << QStringLiteral("Pate: Pöhlmann") << QStringList{QStringLiteral("Unbekannt 1:7 Pöhlmann = 1")};
    }
    void unknownWords() {
        QFETCH(QString, text);
        QFETCH(QStringList, listed);
        QStringList unknown;
        // Only the unknown-word lines are kept, so terms and dates in the text do not affect this
        // check.
        for (const QString& line : read(text))
            if (line.startsWith(QStringLiteral("Unbekannt")))
                unknown.append(line);
        QVERIFY2(unknown == listed, qPrintable(dump(unknown)));
    }

    void hiddenWords() {
        const QString text = QStringLiteral("Häusler alhier");
        // The hidden word is given as "Alhier" and still hides "alhier", so hiding is expected to
        // ignore case.
        QCOMPARE(read(text, Stil::Gregorianisch, std::nullopt, {QStringLiteral("Alhier")}),
                 QStringList{QStringLiteral("Begriff 1:1 Häusler = genau Häusler")});
    }

    // The lines of veltra-lesehilfe --tsv.
    void tsvLines() {
        // Julian style makes the date line carry both calendars.
        ReadingOptions options;
        options.stil = Stil::Julianisch;
        const auto findings = readText(QStringLiteral("Den 5. Martii 1750 begraben des\n"
                                                      "Tagelöhners Wittib, alt 63 Jahr, alhier"),
                                       options, *recordLexicon(), dictionary().get());
        QStringList lines;
        for (const Finding& f : findings)
            lines.append(f.tsvLine());
        // A date gives style, Julian day, Gregorian day (five March 1750 Julian is 16 March
        // Gregorian), weekday, church-year name and an empty final field. A term gives only the
        // first line of its two-line meaning. An unknown word gives no count.
        const QStringList expected{
            QStringLiteral("Datum\t1\t1\tDen 5. Martii 1750\tjulianisch\t1750-03-05\t1750-03-16\t"
                           "Montag\tMontag nach Invocavit\t"),
            QStringLiteral("Begriff\t2\t1\tTagelöhners\tTagelöhner\tBeruf\tForm von\t"
                           "Arbeiter gegen Tageslohn."),
            QStringLiteral("Begriff\t2\t13\tWittib\tWittib\tStand\tgenau\tWitwe."),
            QStringLiteral("Alter\t2\t21\talt 63 Jahr\tjulianisch\t1686-03-06\t1687-03-05\t"
                           "geboren zwischen dem 6. März 1686 und dem 5. März 1687"),
            QStringLiteral("Unbekannt\t2\t34\talhier"),
        };
        QVERIFY2(lines == expected, qPrintable(dump(lines)));
    }

    // A change re-reads the entry it touches, and the entries after it only when their context
    // changed; the findings are always those of reading the whole text.
    void changedEntries() {
        // Four entries: a year, a baptism, a burial with eodem die, and a marriage with ejusdem,
        // so later entries depend on the baptism's date.
        const QString text = QStringLiteral(
            "Anno 1750\n\nden 5. Martii getauft, Söhnlein des Tagelöhners\n\n"
            "eodem die begraben, alt 63 Jahr\n\nden 9. ejusdem copulirt");
        TextReading reading(recordLexicon(), dictionary(), ReadingOptions{});
        reading.setText(text);
        // Each step applies the change to the same reading, checks its findings against a fresh
        // readText of the new text, and checks how many entries that change re-read.
        const auto check = [&](const QString& newText, qsizetype position, qsizetype removed,
                               qsizetype added, int entriesRead) {
            reading.changeText(newText, position, removed, added);
            const QStringList expected =
                summaries(readText(newText, {}, *recordLexicon(), dictionary().get()));
            QCOMPARE(summaries(reading.findings()), expected);
            QCOMPARE(reading.entriesReadLast(), entriesRead);
        };
        // A word in the burial: only that entry.
        QString changed = text;
        const qsizetype at = changed.indexOf(QStringLiteral("begraben"));
        changed.insert(at, QStringLiteral("Häusler "));
        // "Häusler " is eight characters inserted before the only "begraben", so the burial is the
        // one entry re-read.
        check(changed, at, 0, 8, 1);
        // The baptism's day: the burial (eodem) and the marriage (ejusdem) follow it.
        QString redated = changed;
        const qsizetype day = redated.indexOf(QStringLiteral("5. Martii"));
        redated.replace(day, 9, QStringLiteral("6. Aprilis"));
        // "5. Martii" (9 characters) becomes "6. Aprilis" (10 characters); eodem and ejusdem
        // depend on that date, so three entries are re-read.
        check(redated, day, 9, 10, 3);
        // A new paragraph between two entries.
        QString split = redated;
        const qsizetype end = split.indexOf(QStringLiteral("\n\neodem"));
        split.insert(end, QStringLiteral("\n\nAnno 1751"));
        // "\n\nAnno 1751" is eleven characters inserted before the empty line that precedes eodem;
        // the new year entry changes the year both later entries inherit, and four entries are
        // re-read.
        check(split, end, 0, 11, 4);
        // Taking it out again.
        check(redated, end, 11, 0, 3);
    }

    // Runs one fixtures_data row in the style given for it.
    void fixtures() {
        QFETCH(QString, text);
        QFETCH(Stil, stil);
        QFETCH(QStringList, expected);
        const QStringList found = read(text, stil);
        QVERIFY2(found == expected, qPrintable(dump(found)));
    }
};

// Makes a QCoreApplication without GUI support and runs the slots of TestReading.
QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
