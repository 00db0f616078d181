#pragma once

#include <QtGlobal>

class Canvas;
class QWidget;

// The grip between the table and the description area: dragging it moves the boundary, the
// table growing as the area shrinks, within limits near the content's edges.
class SplitterGrip {
public:
    struct Controls {
        QWidget* content;  // the window's content area, whose height sets the limits
        Canvas* grip;      // Canvas1
        QWidget* list;     // ListBox1, grows and shrinks
        QWidget* rowCount; // Label2, moves with the grip
        QWidget* term;     // Label3, moves with the grip
        QWidget* area;     // EditField2, shrinks and grows
    };
    explicit SplitterGrip(Controls controls);

    // Where within the grip the pointer was pressed (alty).
    qint64 pressedAt() const { return m_alty; }

    void Canvas1_MouseEnter();
    void Canvas1_MouseExit();
    // Answers true: the drag events follow.
    bool Canvas1_MouseDown(qint64 x, qint64 y);
    void Canvas1_MouseDrag(qint64 x, qint64 y);
    // Moves the boundary between table and text area down by d pixels (up when negative).
    void hoeheanpassen(qint64 d);

private:
    Controls m_controls;
    qint64 m_alty = 0; // alty
};
