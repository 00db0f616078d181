#pragma once

#include <QByteArrayView>
#include <QStringView>

#include <functional>

class LexiconTable;

// Positioning while typing: the row where a text falls in the order of a column.
//
// The walk probes like a binary search whose step halves down to 1: on a column in ascending
// order it lands on the first row whose cell is not smaller than the text (the last row when every
// cell is smaller), or on a row with an equal cell if it meets one first. It never checks the
// order; on an unsorted column it still ends, on some row. Cells are compared by their comparison
// keys (lexicon/textfold.h), the same ones the table's sort uses, so the walk lands where the sort
// put a text.

// -1, 0 or 1: how one row's cell compares with the search text.
using RowComparison = std::function<int(qint64 row)>;

// The row to select among rowCount rows, or -1 when there are fewer than two rows. Compares
// O(log rowCount) rows on a sorted column.
qint64 positionInOrder(qint64 rowCount, const RowComparison& compareRow);

// compareKeys(asciiUpperKeyUtf8(cell), key) without building the cell's key when the cell is
// ASCII, so that probing a column allocates nothing.
int compareCellWithKey(QByteArrayView cellUtf8, QByteArrayView key);

// The walk over a column of the table. With two rows or more, a column outside 0 to 3 throws
// std::out_of_range.
qint64 positionInColumn(const LexiconTable& table, qint64 column, QStringView text);
