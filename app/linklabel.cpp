/*
 * A QLabel that takes no focus and no text selection and shows a pointing hand. It accepts each
 * mouse press and release and turns them into its own two signals.
 */
#include "app/linklabel.h"

#include <QMouseEvent>

LinkLabel::LinkLabel(QWidget* parent) : QLabel(parent) {
    setFocusPolicy(Qt::NoFocus);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setCursor(Qt::PointingHandCursor);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    event->accept();
    emit mousePressed();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    emit mouseReleased();
}
