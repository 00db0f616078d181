/*
 * Cleans cell text by the lexicon file's rule for its column, on QString for editing and on UTF-8
 * bytes for import and take-over. The explanation loses only its "#"; other cells also turn each
 * line break into a blank.
 */
#include "lexicon/celltext.h"

QString singleLineCellText(QStringView text) {
    // Text that needs nothing is copied without the UTF-8 round trip.
    if (!needsSingleLineCleaning(text))
        return text.toString();
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    appendSingleLineCell(out, utf8);
    return QString::fromUtf8(out);
}

QString explanationCellText(QStringView text) {
    QString out = text.toString();
    out.remove(cellSeparator);
    return out;
}

bool needsSingleLineCleaning(QStringView text) {
    for (QChar c : text)
        if (c == cellSeparator || c == u'\r' || c == u'\n')
            return true;
    return false;
}

QByteArray cleanCellUtf8(int column, QByteArray utf8) {
    // Bytes that already fit are returned as they came.
    if (!breaksLexiconLine(column, utf8))
        return utf8;
    QByteArray out;
    out.reserve(utf8.size());
    if (column == explanationColumn) {
        out = std::move(utf8);
        out.removeIf([](char ch) { return ch == '#'; });
    } else {
        appendSingleLineCell(out, utf8);
    }
    return out;
}

bool breaksLexiconLine(int column, QByteArrayView utf8) {
    if (column == explanationColumn)
        return findAnyOf<'#'>(utf8.data(), 0, utf8.size()) < utf8.size();
    return findSingleLineBreaker(utf8) < utf8.size();
}
