/*
 * Text pasted or dropped into the description area goes in plain at the caret; any other data
 * takes QTextEdit's own handling.
 */
#include "mainwindow/descriptionarea.h"

#include <QMimeData>
#include <QTextCharFormat>
#include <QTextCursor>

void DescriptionArea::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText()) {
        QTextEdit::insertFromMimeData(source);
        return;
    }
    QTextCursor cursor = textCursor();
    // An empty format drops the caret's formatting, such as bold.
    cursor.insertText(source->text(), QTextCharFormat());
    setTextCursor(cursor);
    ensureCursorVisible();
}
