/*
 * Maps a key event to the text that the key handlers compare, and tests whether the command
 * modifier is down.
 */
#include "mainwindow/keys.h"

#include <QKeyEvent>

QString keyText(const QKeyEvent& event) {
    const int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        const bool upper = event.modifiers().testFlag(Qt::ShiftModifier);
        // Built from the key code rather than the event text, so Control+C still gives 'c'; with
        // Shift, Key_C gives 'A' + 2, which is 'C'.
        return QString(QChar((upper ? 'A' : 'a') + (key - Qt::Key_A)));
    }
    switch (key) {
    case Qt::Key_Left:
        return QString(QChar(28));
    case Qt::Key_Right:
        return QString(QChar(29));
    case Qt::Key_Up:
        return QString(QChar(30));
    case Qt::Key_Down:
        return QString(QChar(31));
    case Qt::Key_Escape:
        return QString(QChar(27));
    default:
        return event.text();
    }
}

bool commandKeyDown(Qt::KeyboardModifiers modifiers) {
    // On macOS Qt reports the Command key as Control, so one test serves both.
    return modifiers.testFlag(Qt::ControlModifier);
}
