#include "search/positioning.h"

#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"

#include <algorithm>
#include <stdexcept>

qint64 positionInOrder(qint64 rowCount, QByteArrayView textKey, const RowKey& rowKey) {
    if (rowCount < 2)
        return -1;
    const qint64 last = rowCount - 1;
    qint64 g = last / 2;
    qint64 step = g;
    const auto compareRow = [&](qint64 row) { return compareKeys(rowKey(row), textKey); };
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

qint64 positionInColumn(const LexiconTable& table, qint64 column, QStringView text) {
    if (table.count() < 2)
        return -1;
    if (column < 0 || column >= LexiconTable::ColumnCount)
        throw std::out_of_range("column outside the table");
    const int col = static_cast<int>(column);
    const QByteArray textKey = asciiUpperKey(text);
    return positionInOrder(table.count(), textKey,
                           [&](qint64 row) { return asciiUpperKeyUtf8(table.cellUtf8(row, col)); });
}
