#pragma once

#include <QString>

class QKeyEvent;

// The text of a key as the key handlers see it: a letter key gives its letter even while Control
// is held (where the event's own text is a control character), the arrow keys give the codes
// 28 (left), 29 (right), 30 (up) and 31 (down), Escape gives 27, any other key its event text.
QString keyText(const QKeyEvent& event);

// Whether Control, or Command on platforms that have it, is down in the given modifier state.
bool commandKeyDown(Qt::KeyboardModifiers modifiers);
