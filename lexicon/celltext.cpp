#include "lexicon/celltext.h"

namespace {
bool isLineBreak(QChar c) {
    return c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}
} // namespace

QString singleLineCellText(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == cellSeparator)
            continue;
        if (isLineBreak(c)) {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            out.append(u' ');
            continue;
        }
        out.append(c);
    }
    return out;
}

QString explanationCellText(QStringView text) {
    QString out = text.toString();
    out.remove(cellSeparator);
    return out;
}

bool needsSingleLineCleaning(QStringView text) {
    for (QChar c : text)
        if (c == cellSeparator || isLineBreak(c))
            return true;
    return false;
}
