/*
 * Places a search text in a column's order while typing. positionInColumn builds the text's key
 * once and gives positionInOrder a comparison of one row's cell with that key, made by
 * compareCellWithKey. The walk sees rows only through that comparison. compareCellWithKey builds a
 * cell's full key only when the cell holds a byte outside ASCII.
 */
#include "search/positioning.h"

#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"

#include <algorithm>
#include <stdexcept>

qint64 positionInOrder(qint64 rowCount, const RowComparison& compareRow) {
    if (rowCount < 2)
        return -1;
    const qint64 last = rowCount - 1;
    // The walk starts mid-column with half the range as its step: with 100 rows g is 49 and the
    // steps run 24, 12, 6, 3, 1, 1.
    qint64 g = last / 2;
    qint64 step = g;
    for (;;) {
        step = std::max<qint64>(1, step / 2);
        const int here = compareRow(g);
        if (here < 0) {
            if (g == last)
                return last;
            if (compareRow(g + 1) > 0)
                return g + 1;
            g = std::min(last, g + step);
        } else {
            if (here == 0)
                return g;
            if (g == 0)
                return 0;
            if (compareRow(g - 1) < 0)
                return g;
            g = std::max<qint64>(0, g - step);
        }
    }
}

int compareCellWithKey(QByteArrayView cellUtf8, QByteArrayView key) {
    const qsizetype n = std::min(cellUtf8.size(), key.size());
    for (qsizetype i = 0; i < n; ++i) {
        auto c = static_cast<unsigned char>(cellUtf8[i]);
        if (c >= 0x80)
            return compareKeys(asciiUpperKeyUtf8(cellUtf8), key);
        // Each ASCII byte counts as its upper-case self, so cell "abd" against key "ABC" returns 1
        // at the third byte.
        if (c >= 'a' && c <= 'z')
            c = static_cast<unsigned char>(c - 'a' + 'A');
        const auto k = static_cast<unsigned char>(key[i]);
        if (c != k)
            return c < k ? -1 : 1;
    }
    if (cellUtf8.size() > n) {
        // The cell's key goes on, and so is the greater, when its next character is ASCII; a
        // character outside ASCII might fold to nothing.
        if (static_cast<unsigned char>(cellUtf8[n]) >= 0x80)
            return compareKeys(asciiUpperKeyUtf8(cellUtf8), key);
        return 1;
    }
    return cellUtf8.size() == key.size() ? 0 : -1;
}

qint64 positionInColumn(const LexiconTable& table, qint64 column, QStringView text) {
    // With fewer than two rows the answer is -1 before the column is checked, so nothing throws.
    if (table.count() < 2)
        return -1;
    if (column < 0 || column >= LexiconTable::ColumnCount)
        throw std::out_of_range("column outside the table");
    const int col = static_cast<int>(column);
    const QByteArray textKey = asciiUpperKey(text);
    return positionInOrder(table.count(), [&](qint64 row) {
        return compareCellWithKey(table.cellUtf8(row, col), textKey);
    });
}
