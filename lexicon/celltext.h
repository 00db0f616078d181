#pragma once

#include "lexicon/bytescan.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// What a cell may hold so that a saved lexicon reads back the same: the file separates the cells
// of a row with "#" and ends a row at a line end (CR, LF), so no cell can carry a "#", and only
// the explanation (column 1) can carry line breaks (written as "<br>"). U+2028 and U+2029 end no
// line of the file and are kept in every cell.
//
// This is the one place of that rule: typing, pasting, screen-reader edits (the table's
// setters), a family tree's take-over and the import all clean their text here, and the writer
// refuses a cell that breaks it.

// The character that separates the cells in a lexicon file.
inline constexpr QChar cellSeparator = u'#';
// The explanation's column: the one cell that keeps its line breaks.
inline constexpr int explanationColumn = 1;

// The first byte from `from` on (below the end) that a one-line cell may not hold ("#", CR,
// LF), or the text's size.
inline qsizetype findSingleLineBreaker(QByteArrayView utf8, qsizetype from = 0) {
    return findAnyOf<'#', '\r', '\n'>(utf8.data(), from, utf8.size());
}

// Appends UTF-8 text as a one-line cell (term, kind, English): every "#" removed, every line
// break of the file (CR LF, CR, LF) one blank. Out takes append(QByteArrayView) and
// append(char); the import writes into the text it reads, never ahead of it.
template <class Out> void appendSingleLineCell(Out& out, QByteArrayView utf8) {
    const char* const p = utf8.data();
    const qsizetype n = utf8.size();
    qsizetype run = 0; // the start of the bytes not yet appended
    for (qsizetype i = findSingleLineBreaker(utf8); i < n; i = findSingleLineBreaker(utf8, i + 1)) {
        const char ch = p[i];
        out.append(utf8.sliced(run, i - run));
        if (ch == '\r' && i + 1 < n && p[i + 1] == '\n')
            ++i;
        if (ch != '#')
            out.append(' ');
        run = i + 1;
    }
    out.append(utf8.sliced(run));
}

// Text for a one-line cell (see appendSingleLineCell).
QString singleLineCellText(QStringView text);
// Text for the explanation: every "#" removed, line breaks kept.
QString explanationCellText(QStringView text);
// Whether the text needs singleLineCellText to be a valid one-line cell.
bool needsSingleLineCleaning(QStringView text);
// The cell's UTF-8 text as the column may hold it (the bytes themselves when they need nothing).
QByteArray cleanCellUtf8(int column, QByteArray utf8);
// Whether a cell of that column with these bytes (as the writer writes them, trimmed) would
// break the file's line: a "#" anywhere, a line break outside the explanation.
bool breaksLexiconLine(int column, QByteArrayView utf8);
