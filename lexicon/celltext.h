#pragma once

#include <QString>
#include <QStringView>

// What a cell may hold so that a saved lexicon reads back the same: the file separates the cells
// of a row with "#" and ends a row at a line end, so no cell can carry a "#", and only the
// explanation (column 1) can carry line breaks (written as "<br>").

// The character that separates the cells in a lexicon file.
inline constexpr QChar cellSeparator = u'#';

// Text for a one-line cell (term, kind, English): every "#" removed, every line break (CR LF,
// CR, LF, U+2028, U+2029) turned into one blank.
QString singleLineCellText(QStringView text);
// Text for the explanation: every "#" removed, line breaks kept.
QString explanationCellText(QStringView text);
// Whether the text needs singleLineCellText to be a valid one-line cell.
bool needsSingleLineCleaning(QStringView text);
