/*
 * Checks lexiconStatus and termToTakeOver against one small reading lexicon, row by row. Each data
 * row gives a value, the status text the window shows for it, the explanation found, and what
 * taking the value over would add, which is empty when nothing would be added. The lexicon is
 * built once and shared by all rows. Every lookup passes two values with an absent "Schulmeister"
 * first, so the checked value's status is always the second element and the first must read
 * "fehlt".
 */
#include "gedcom/termstatus.h"
#include "support/readinglexicons.h"

#include <QTest>

namespace {
// Built on the first call only; every row gets the same shared lexicon.
std::shared_ptr<const ReadingLexicon> lexicon() {
    // Some entries are shaped for particular rows: "  Häusler " has blanks around it and a
    // two-line explanation, of which the rows expect only the first line, and "Kossät" appears
    // twice, with the rows expecting the first entry's explanation.
    static const auto reading = readingLexiconOf({
        {"Bauer", "Stand", "Landwirt"},
        {"  Häusler ", "Beruf", "Besitzer eines kleinen Hauses\nohne Land"},
        {"Kossät", "Stand", "Kleinbauer mit Haus und Garten"},
        {"Kossät", "Stand", "die zweite Zeile gilt nicht"},
        {"Œconomus", "Latein", "Verwalter"},
        {"Ölmüller", "Beruf", "Betreiber einer Ölmühle"},
        {"Hafner", "Beruf", "Töpfer"},
        {"Hufner", "Stand", "Vollbauer"},
        {"heri", "Latein", "Gestern."},
        {"Hr.", "Abkürzung", "Herr."},
        {"A. D.", "Abkürzung", "Anno Domini"},
        {"Gast", "Stand", "Fremder"},
        {"Rentmeister", "Beruf", "Verwalter der Einkünfte"},
        {"Blattern", "Krankheit", "Pocken"},
        {"Tagelöhner", "Stand", "Arbeiter gegen Tageslohn"},
        {"Amtsschösser", "Beruf", "Steuerbeamter eines Amtes"},
        {"Schmied", "Beruf", "Handwerker am Amboss"},
    });
    return reading;
}
} // namespace

class TestTermStatus : public QObject {
    Q_OBJECT

private slots:
    // What the window shows for a value, and what taking it over would add. Rows named "not …"
    // are the matches that must not be made.
    void statusAgainstALexicon_data() {
        QTest::addColumn<QString>("term");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("explanation");
        QTest::addColumn<QString>("takeOver");
        // Converts each UTF-8 literal to QString, so umlauts and Œ reach the test intact.
        const auto row = [](const char* name, const char* term, const char* status,
                            const char* explanation, const char* takeOver) {
            QTest::newRow(name) << QString::fromUtf8(term) << QString::fromUtf8(status)
                                << QString::fromUtf8(explanation) << QString::fromUtf8(takeOver);
        };
        row("the same", "Kossät", "im Lexikon", "Kleinbauer mit Haus und Garten", "");
        row("other letter case", "häusler", "im Lexikon", "Besitzer eines kleinen Hauses", "");
        row("capital umlauts", "HÄUSLER", "im Lexikon", "Besitzer eines kleinen Hauses", "");
        row("a capital umlaut in the lexicon", "ölmüller", "im Lexikon",
            "Betreiber einer Ölmühle", "");
        row("a letter beyond Latin-1", "œconomus", "im Lexikon", "Verwalter", "");
        row("an abbreviation in its own letter case", "A. D.", "im Lexikon", "Anno Domini", "");
        // "a. D." differs from the lexicon's "A. D." only in letter case, and an abbreviation must
        // match in its own case.
        row("not an abbreviation in other letter case (außer Dienst)", "a. D.", "fehlt", "",
            "a. D.");
        // Both "Hafner" and "Hufner" are in the lexicon; the row expects "Hufner", whose u is the
        // ü without its dots, and the value itself as what would be taken over.
        row("the closest spelling, not a farther one of the same sound", "Hüfner",
            "ähnlich: Hufner", "Vollbauer", "Hüfner");
        row("not a Latin word for a German one", "Herr", "fehlt", "", "Herr");
        row("not an abbreviation as a sound-alike", "gest.", "fehlt", "", "gest.");
        row("an inflected form", "Tagelöhnerin", "Form von: Tagelöhner",
            "Arbeiter gegen Tageslohn", "Tagelöhnerin");
        row("a head term with a place", "Rentmeister zu Altenburg", "enthält: Rentmeister",
            "Verwalter der Einkünfte", "");
        row("a head term after a preposition", "an den Blattern", "enthält: Blattern", "Pocken",
            "");
        row("a head term after its epithets", "Hochfürstlich Sächsischer Amtsschösser",
            "enthält: Amtsschösser", "Steuerbeamter eines Amtes", "");
        // When the head term found is spelled otherwise than in the lexicon, only that word as the
        // value spells it, "Amtsschößer", would be taken over; the rows above with exactly spelled
        // head terms take over nothing.
        row("a head term spelled otherwise is what is taken over",
            "Hochfürstlich Sächsischer Amtsschößer", "enthält: Amtsschösser",
            "Steuerbeamter eines Amtes", "Amtsschößer");
        row("not a term behind a linking word", "Wittib des Schmieds", "fehlt", "",
            "Wittib des Schmieds");
        row("missing", "Auszehrung", "fehlt", "", "Auszehrung");
        // "Häus" begins "Häusler" but must not match it.
        row("not a part of a term", "Häus", "fehlt", "", "Häus");
    }
    void statusAgainstALexicon() {
        QFETCH(QString, term);
        QFETCH(QString, status);
        QFETCH(QString, explanation);
        QFETCH(QString, takeOver);
        const std::vector<TermStatus> result =
            lexiconStatus(*lexicon(), {QStringLiteral("Schulmeister"), term});
        QCOMPARE(result.size(), size_t(2));
        QCOMPARE(statusText(result[0]), QStringLiteral("fehlt"));
        QCOMPARE(statusText(result[1]), status);
        QCOMPARE(result[1].explanation, explanation);
        QCOMPARE(termToTakeOver(term, result[1]), takeOver);
    }
};

QTEST_GUILESS_MAIN(TestTermStatus)
#include "tst_termstatus.moc"
