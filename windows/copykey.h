#pragma once

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>

// Ctrl+C in a window's table: the table takes it before any shortcut of another window's menu can,
// and copies text() (the selected rows) when the key is pressed. Answers whether it was the key.
template <class Text> bool takeCopyKey(QEvent* event, Text text) {
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (!copyKey)
        return false;
    event->accept();
    if (event->type() == QEvent::KeyPress)
        QApplication::clipboard()->setText(text());
    return true;
}
