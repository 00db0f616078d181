#include "lexicon/termlookup.h"

#include "lexicon/lexicontable.h"

qint64 rowOfTerm(const LexiconTable& table, const QString& term) {
    const QString wanted = term.trimmed();
    if (wanted.isEmpty())
        return -1;
    const QByteArray exact = wanted.toUtf8();
    qint64 looseMatch = -1;
    for (qint64 row = 0; row < table.count(); ++row) {
        const QByteArrayView cell = table.cellUtf8(row, 0);
        if (cell == exact)
            return row;
        // The slower comparison only for cells that can match: as long or longer (blanks).
        if (looseMatch < 0 && cell.size() >= exact.size() &&
            QString::fromUtf8(cell).trimmed().compare(wanted, Qt::CaseInsensitive) == 0)
            looseMatch = row;
    }
    return looseMatch;
}
