/*
 * Walks the rows from startRow, at least 1 so a row above exists, comparing each term cell with
 * the one above through sameTextUtf8.
 */
#include "lexicon/duplicates.h"

#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"

qint64 nextDuplicateTermRow(const LexiconTable& table, qint64 startRow) {
    for (qint64 row = qMax<qint64>(startRow, 1); row < table.count(); ++row)
        if (sameTextUtf8(table.cellUtf8(row, 0), table.cellUtf8(row - 1, 0)))
            return row;
    return -1;
}
