/*
 * Tests positionInOrder, which finds a row in an ordered column by probing rows through a callback
 * that compares a row's cell with the search key. The walk helper wraps a QStringList as that
 * column and records every row probed, so the tests can check both where the search lands and how
 * it gets there. On sorted columns of distinct cells the expected row is the lower bound, clamped
 * to the last row, with probe counts bounded near a binary search. The tests also check that
 * compareCellWithKey on raw UTF-8 agrees with comparing folded keys, and that positionInColumn
 * searches a column of a LexiconTable and throws std::out_of_range for a column outside it.
 */
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "search/positioning.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

const QStringList elevenTerms{u"Abendmahl"_qs, u"Ahne"_qs, u"Bauer"_qs,      u"Erbe"_qs,
                              u"Gevatter"_qs,  u"Hufe"_qs, u"Kirchspiel"_qs, u"Pate"_qs,
                              u"Taufe"_qs,     u"Vogt"_qs, u"Zins"_qs};

// The row where the search ended, plus every row the callback was asked about, in call order.
struct Walk {
    qint64 row;
    QList<qint64> probes;
};

Walk walk(const QStringList& cells, const QString& text) {
    // Starts at -1; positionInOrder's return value overwrites it.
    Walk result{-1, {}};
    // The text is folded once; each probe folds only its own cell, so the key rules for cell and
    // text are the same.
    const QByteArray textKey = asciiUpperKey(text);
    result.row = positionInOrder(cells.size(), [&](qint64 row) {
        result.probes.append(row);
        // The sign of compareKeys tells the search whether the probed cell lies before, at or
        // after the text.
        return compareKeys(asciiUpperKey(cells.at(row)), textKey);
    });
    return result;
}

} // namespace

class TstPositioning : public QObject {
    Q_OBJECT
private slots:
    void position_data();
    void position();
    void probesOfTheElevenRowExample();
    void sortedColumnLandsOnLowerBoundInFewProbes_data();
    void sortedColumnLandsOnLowerBoundInFewProbes();
    void cellComparisonMatchesTheSortKeys();
    void tableColumn();
    void columnOutsideTableThrows();
};

void TstPositioning::position_data() {
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("first letters of a term") << elevenTerms << u"pa"_qs << qint64(7);
    // A text past every cell lands on the last row (10 of 11), not one past the end.
    QTest::newRow("greater than every cell") << elevenTerms << u"zz"_qs << qint64(10);
    QTest::newRow("empty text") << elevenTerms << QString() << qint64(0);
    QTest::newRow("whole term, other case") << elevenTerms << u"kIRCHSPIEL"_qs << qint64(6);
    QTest::newRow("between two terms") << elevenTerms << u"Ka"_qs << qint64(6);
    QTest::newRow("prefix of the first term") << elevenTerms << u"a"_qs << qint64(0);
    QTest::newRow("term that would be second") << elevenTerms << u"Abf"_qs << qint64(1);
    QTest::newRow("every cell smaller")
        << QStringList{u"a"_qs, u"b"_qs, u"c"_qs, u"d"_qs} << u"e"_qs << qint64(3);
    QTest::newRow("every cell greater")
        << QStringList{u"b"_qs, u"c"_qs, u"d"_qs, u"e"_qs} << u"a"_qs << qint64(0);
    // With a run of equal cells the search may stop on any row of the run; here row 2 rather than
    // row 1, the first "b".
    QTest::newRow("equal cell met before the first equal one")
        << QStringList{u"a"_qs, u"b"_qs, u"b"_qs, u"b"_qs, u"b"_qs} << u"B"_qs << qint64(2);
    // Six "a" cells then five "b": the first "b" is row 6, yet the walk ends on row 7.
    QTest::newRow("equal cell right after a smaller probe is stepped over")
        << (QStringList(6, u"a"_qs) << QStringList(5, u"b"_qs)) << u"b"_qs << qint64(7);
    // Here every cell matches and the walk ends on row 2, not row 0.
    QTest::newRow("all cells equal") << QStringList(6, u"x"_qs) << u"x"_qs << qint64(2);
    QTest::newRow("empty cell met while clearing")
        << QStringList{u""_qs, u""_qs, u""_qs, u"a"_qs} << QString() << qint64(1);
    QTest::newRow("two rows, second equal")
        << QStringList{u"a"_qs, u"b"_qs} << u"b"_qs << qint64(1);
    QTest::newRow("two rows, before both") << QStringList{u"b"_qs, u"c"_qs} << u"a"_qs << qint64(0);
    // On an unsorted column the result is only where the probes happen to turn, so this row pins
    // down the probe path.
    QTest::newRow("unsorted column ends where the probe turns")
        << QStringList{u"M"_qs, u"A"_qs, u"Z"_qs, u"B"_qs, u"C"_qs} << u"N"_qs << qint64(2);
    QTest::newRow("descending column walks to the end")
        << QStringList{u"D"_qs, u"C"_qs, u"B"_qs, u"A"_qs} << u"E"_qs << qint64(3);
    // Both a column without rows and a column of one row give -1.
    QTest::newRow("no rows") << QStringList{} << u"a"_qs << qint64(-1);
    QTest::newRow("one row") << QStringList{u"a"_qs} << u"a"_qs << qint64(-1);
    // Cells ordered as the table's sort orders them: "Ä" counts as "A", so "Ärger" lies
    // between "Aal" and "Arm".
    const QStringList folded{u"Aal"_qs, u"Ärger"_qs, u"Arm"_qs, u"Ast"_qs};
    // "är" folds to "AR", which sorts between "AAL" and "ARM", so it lands on the "Ärger" row.
    QTest::newRow("umlaut in the text sorted as its base letter")
        << folded << u"är"_qs << qint64(1);
    QTest::newRow("text after the umlaut cell") << folded << u"As"_qs << qint64(3);
}

void TstPositioning::position() {
    QFETCH(QStringList, cells);
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(walk(cells, text).row, expected);
}

// 11 rows: the first probe is the middle row 5 ("Hufe" < "PA"), then 6 ("Kirchspiel" < "PA"), then
// 7 ("Pate" ≥ "PA"); row 6 is probed again, and its smaller cell confirms 7 as the first row not
// smaller.
void TstPositioning::probesOfTheElevenRowExample() {
    // Hufe and the row after it, then Pate and the row before it.
    QCOMPARE(walk(elevenTerms, u"pa"_qs).probes, (QList<qint64>{5, 6, 7, 6}));
}

void TstPositioning::sortedColumnLandsOnLowerBoundInFewProbes_data() {
    QTest::addColumn<int>("rows");
    // Sizes just below and above powers of two catch off-by-one slips in how the range is halved.
    for (int rows : {2, 3, 4, 5, 7, 8, 9, 16, 17, 100, 1000, 100000})
        QTest::addRow("%d rows", rows) << rows;
}

void TstPositioning::sortedColumnLandsOnLowerBoundInFewProbes() {
    QFETCH(int, rows);
    // Even numbers, so that every odd text falls between two cells.
    const auto cellOf = [](qint64 row) {
        // Row r holds 2r + 2 padded to eight digits; the padding makes byte order equal to numeric
        // order.
        return QByteArray::number(2 * row + 2).rightJustified(8, '0');
    };
    // For 1000 rows, ceil(log2 1000) = 10 gives a limit of 44 probes; for 2 rows the limit is 8.
    const int probeLimit = 4 * static_cast<int>(std::ceil(std::log2(rows))) + 4;
    // Large tables test only about 500 value pairs; for 100000 rows the stride is 200.
    const int stride = std::max(1, rows / 500);
    // An even value steps by 1 to its odd neighbour, and an odd value jumps by 2·stride − 1 to the
    // next even value: with stride 200 the values run 0, 1, 400, 401, 800…
    for (qint64 value = 0; value <= 2 * rows + 3; value += (value % 2 ? 2 * stride - 1 : 1)) {
        const QByteArray text = QByteArray::number(value).rightJustified(8, '0');
        int probes = 0;
        const qint64 row = positionInOrder(rows, [&](qint64 r) {
            ++probes;
            return compareKeys(cellOf(r), text);
        });
        // The lower bound is the first row whose value 2r + 2 is at least the text: value 5 gives
        // (5 − 1)/2 = 2, and value 4 gives row 1, holding 4. Value 0 gives −1/2 = 0 by truncation,
        // and values past the last cell clamp to rows − 1.
        const qint64 lowerBound = std::min<qint64>(rows - 1, std::max<qint64>(0, (value - 1) / 2));
        QCOMPARE(row, lowerBound);
        QVERIFY2(probes <= probeLimit, qPrintable(u"%1 probes for %2"_qs.arg(probes).arg(value)));
    }
}

void TstPositioning::cellComparisonMatchesTheSortKeys() {
    // The cells mix case, umlauts, sharp s against "SS", combining accents, a character outside
    // the BMP, and "`" and "{", which sit just outside the ASCII letter range.
    const QStringList cells{
        "",    "a",    "A",           "ab", "ABC",     "abd",      "b",        "Äb",
        "Ab",  "ae",   "ß",           "SS", "a\u0301", "a\u0301b", "ab\u0301", "Müller",
        "MUL", "mulL", "x\U0001F600", "{",  "`",       "z",        "Z",        "zins"};
    for (const QString& cell : cells) {
        for (const QString& text : cells) {
            const QByteArray utf8 = cell.toUtf8();
            const QByteArray key = asciiUpperKey(text);
            // The reference folds the whole cell to a key first; compareCellWithKey must reach the
            // same sign straight from the UTF-8 bytes.
            const int expected = compareKeys(asciiUpperKeyUtf8(utf8), key);
            QVERIFY2(compareCellWithKey(utf8, key) == expected,
                     qPrintable(u"\"%1\" against \"%2\""_qs.arg(cell, text)));
        }
    }
}

void TstPositioning::tableColumn() {
    LexiconTable table;
    const QStringList kinds{u"Amt"_qs, u"Beruf"_qs, u"Maß"_qs, u"Recht"_qs};
    const QStringList terms{u"Zins"_qs, u"Vogt"_qs, u"Hufe"_qs, u"Abendmahl"_qs};
    // Column 0 is deliberately unsorted, while column 2 is sorted (Amt, Beruf, Maß, Recht), so
    // only column 2 can give these results.
    for (int row = 0; row < kinds.size(); ++row) {
        table.appendRow(terms.at(row));
        table.setCell(row, 2, kinds.at(row));
    }
    QCOMPARE(positionInColumn(table, 2, u"ma"_qs), qint64(2));
    // "MASS" lands on the "Maß" row just as "ma" does.
    QCOMPARE(positionInColumn(table, 2, u"MASS"_qs), qint64(2));
    QCOMPARE(positionInColumn(table, 2, u"z"_qs), qint64(3));
}

void TstPositioning::columnOutsideTableThrows() {
    LexiconTable table;
    table.appendRow(u"a"_qs);
    table.appendRow(u"b"_qs);
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, positionInColumn(table, 4, u"a"_qs));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, positionInColumn(table, -1, u"a"_qs));
    // 1 << 32 would become column 0 if narrowed to 32 bits, so this throw shows that the full
    // 64-bit value is checked.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, positionInColumn(table, qint64(1) << 32, u"a"_qs));
}

QTEST_APPLESS_MAIN(TstPositioning)
#include "tst_positioning.moc"
