/*
 * Tests ContainmentMatcher, which decides whether a search text occurs in a UTF-8 cell regardless
 * of case, and findContaining, which finds the first table row at or after a start row whose term
 * holds the text. The data-driven rows pin down case folding across ASCII, umlauts, Greek and
 * special letters. A randomised test checks the ASCII path against a plain lower-cased byte
 * search, and the row search is tested on start bounds, empty input and long tables.
 */
#include "lexicon/lexicontable.h"
#include "search/containment.h"

#include <QRandomGenerator>
#include <QTest>

class TstContainment : public QObject {
    Q_OBJECT
private slots:
    void occursIn_data();
    void occursIn();
    void occursInAgreesWithPlainSearch();
    void findContaining_data();
    void findContaining();
};

void TstContainment::occursIn_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("expected");

    // The expected results treat case as irrelevant at any position.
    QTest::newRow("other case in the middle") << u"RCHS"_qs << u"Kirchspiel"_qs << true;
    QTest::newRow("at the start") << u"kir"_qs << u"Kirchspiel"_qs << true;
    QTest::newRow("at the end") << u"PIEL"_qs << u"Kirchspiel"_qs << true;
    QTest::newRow("whole cell") << u"pate"_qs << u"Pate"_qs << true;
    QTest::newRow("longer than the cell") << u"Paten"_qs << u"Pate"_qs << false;
    // Fails if the matcher scans on past the start of a failed partial match: the "aa" at the
    // start breaks at the third a, and the real match begins one byte later.
    QTest::newRow("partial match before the real one") << u"aab"_qs << u"aaab"_qs << true;
    QTest::newRow("absent") << u"xy"_qs << u"Kirchspiel"_qs << false;
    QTest::newRow("ASCII text after an umlaut") << u"LLER"_qs << u"Müller"_qs << true;
    // The two UTF-8 bytes of ü must not be skipped, so "mller" does not match "Müller".
    QTest::newRow("ASCII text across an umlaut") << u"mller"_qs << u"Müller"_qs << false;
    QTest::newRow("digits and punctuation") << u"-1750"_qs << u"Taufe-1750"_qs << true;
    QTest::newRow("umlaut in other case") << u"ÄRG"_qs << u"Verärgert"_qs << true;
    // Case is folded but accents are not stripped: ä matches Ä, never a or A.
    QTest::newRow("umlaut against its base letter") << u"är"_qs << u"Arger"_qs << false;
    QTest::newRow("umlaut text in an ASCII cell") << u"ü"_qs << u"Mueller"_qs << false;
    // Folding is expected to stay one letter for one letter, so ß never matches SS.
    QTest::newRow("sharp s against double s") << u"ß"_qs << u"STRASSE"_qs << false;
    // Both forms of lower-case sigma must fold alike for λόγος to match ΛΌΓΟΣ.
    QTest::newRow("Greek letters in other case") << u"λόγος"_qs << u"ΛΌΓΟΣ"_qs << true;
    // The Kelvin sign folds to an ASCII "k", so an ASCII cell must still be looked at.
    QTest::newRow("text folding to ASCII in an ASCII cell")
        << u"\u212Ailo"_qs << u"kilo"_qs << true;
    // An empty text occurs in every cell here, while findContaining below expects an empty text to
    // match no row.
    QTest::newRow("empty text") << QString() << u"Pate"_qs << true;
    QTest::newRow("empty cell") << u"a"_qs << QString() << false;
}

void TstContainment::occursIn() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QFETCH(bool, expected);
    ContainmentMatcher matcher(text);
    QCOMPARE(matcher.occursIn(cell.toUtf8()), expected);
}

// Cells and texts of letters in both cases, bytes that differ from a letter in bit 0x20 only,
// and an umlaut, of every length up to well past the eight places compared at once; checked
// against a plain search of the cell with A to Z taken as a to z.
void TstContainment::occursInAgreesWithPlainSearch() {
    // "@" and "`", and "[" and "{", differ from each other only in bit 0x20, as letters of two
    // cases do. A matcher that only sets or clears that bit would wrongly match them.
    const QStringList pieces{u"a"_qs, u"A"_qs, u"b"_qs, u"B"_qs, u"@"_qs, u"`"_qs, u"["_qs,
                             u"{"_qs, u"ä"_qs};
    // Lowers A to Z only, byte by byte; texts are ASCII, so this is enough for the reference
    // result.
    const auto lowered = [](QByteArray bytes) {
        for (char& c : bytes) {
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        }
        return bytes;
    };
    // A fixed seed keeps the 20000 rounds the same on every run.
    QRandomGenerator random(15);
    const auto randomText = [&](int length, qsizetype pieceCount) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += pieces[random.bounded(pieceCount)];
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        // Cells of 0 to 40 pieces, which may include ä.
        const QString cell = randomText(random.bounded(41), pieces.size());
        const QString text = randomText(1 + random.bounded(6), pieces.size() - 1); // ASCII
        // The reference result: a plain byte search after lowering both sides.
        const bool expected = lowered(cell.toUtf8()).contains(lowered(text.toUtf8()));
        ContainmentMatcher matcher(text);
        if (matcher.occursIn(cell.toUtf8()) != expected)
            QFAIL(qPrintable(u"\"%1\" in \"%2\": expected %3"_qs.arg(text, cell).arg(expected)));
    }
}

void TstContainment::findContaining_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    // Rows 1 and 2 both contain "pate", so the start row decides which of them is found.
    const QStringList terms{u"Abendmahl"_qs, u"Pate"_qs, u"Taufpate"_qs, u"Zins"_qs};
    QTest::newRow("first match") << terms << qint64(0) << u"PATE"_qs << qint64(1);
    QTest::newRow("match at the start row") << terms << qint64(1) << u"pate"_qs << qint64(1);
    QTest::newRow("continues below") << terms << qint64(2) << u"pate"_qs << qint64(2);
    QTest::newRow("no match below the start") << terms << qint64(3) << u"pate"_qs << qint64(-1);
    QTest::newRow("match in the last row") << terms << qint64(0) << u"ins"_qs << qint64(3);
    // A start at or beyond the row count finds nothing rather than failing.
    QTest::newRow("start at the row count") << terms << qint64(4) << u"a"_qs << qint64(-1);
    QTest::newRow("start beyond the row count") << terms << qint64(40) << u"a"_qs << qint64(-1);
    // A start of -5 is expected to search from row 0, where Abendmahl holds "abend".
    QTest::newRow("negative start counts as 0") << terms << qint64(-5) << u"abend"_qs << qint64(0);
    QTest::newRow("empty text matches nothing") << terms << qint64(0) << QString() << qint64(-1);
    QTest::newRow("no rows") << QStringList{} << qint64(0) << u"a"_qs << qint64(-1);
    // A long decoded cell must not leave text behind for a shorter one after it.
    QTest::newRow("shorter cell after a longer one")
        << QStringList{u"abcd Hüfe"_qs, u"abcä"_qs} << qint64(0) << u"ä hüfe"_qs << qint64(-1);
    // The first row spells the umlaut out as "ue" and must not match "MÜ"; only row 2 does.
    QTest::newRow("umlaut text passes ASCII rows")
        << QStringList{u"Mueller"_qs, u"Abend"_qs, u"Müller"_qs} << qint64(0) << u"MÜ"_qs
        << qint64(2);
    // 1500 rows with one match at 1100 and one empty term at 1300.
    QStringList many(1500, u"Abend"_qs);
    many[1100] = u"Zinsacker"_qs;
    many[1300] = QString();
    QTest::newRow("match beyond the first thousand rows")
        << many << qint64(0) << u"ZINS"_qs << qint64(1100);
    // Searching from 1101 passes the empty row and reaches the end with no match.
    QTest::newRow("start beyond the match, empty term below")
        << many << qint64(1101) << u"zins"_qs << qint64(-1);
}

void TstContainment::findContaining() {
    QFETCH(QStringList, terms);
    QFETCH(qint64, start);
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    // Each term becomes the first column of a new row, in order, so the row index equals the list
    // index.
    LexiconTable table;
    for (const QString& term : terms)
        table.appendRow(term);
    // Only the term is searched, not the other columns.
    if (!terms.isEmpty())
        table.setCell(0, 1, text);
    // The leading :: calls the free function, not the test slot of the same name.
    QCOMPARE(::findContaining(table, start, text), expected);
}

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TstContainment)
#include "tst_containment.moc"
