/*
 * Paints a stored pixmap at the widget's top-left corner, unscaled, and turns mouse activity into
 * signals with widget-local integer coordinates. Only the left button counts: a press emits once,
 * and movement emits only while that button is held.
 */
#include "mainwindow/canvas.h"

#include <QMouseEvent>
#include <QPainter>

Canvas::Canvas(QWidget* parent) : QWidget(parent) {
    // Clicking or tabbing never moves keyboard focus onto the canvas.
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QPixmap& picture) {
    m_backdrop = picture;
    update();
}

void Canvas::paintEvent(QPaintEvent*) {
    if (m_backdrop.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_backdrop);
}

void Canvas::enterEvent(QEnterEvent*) {
    emit mouseEntered();
}

void Canvas::leaveEvent(QEvent*) {
    emit mouseExited();
}

void Canvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    emit mousePressed(at.x(), at.y());
}

void Canvas::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const QPoint at = event->position().toPoint();
    emit mouseDragged(at.x(), at.y());
}
