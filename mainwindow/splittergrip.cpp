#include "mainwindow/splittergrip.h"

#include "mainwindow/canvas.h"

namespace {
// The grip never comes closer than this to the content's top or bottom edge, and the text area
// never gets this low or lower.
constexpr qint64 gripMargin = 150;
constexpr qint64 textAreaMinimum = 50;

void moveBy(QWidget* control, qint64 d) {
    control->move(control->x(), control->y() + static_cast<int>(d));
}
} // namespace

SplitterGrip::SplitterGrip(Controls controls) : m_controls(controls) {}

void SplitterGrip::Canvas1_MouseEnter() {
    m_controls.grip->setCursor(Qt::SplitVCursor);
}

void SplitterGrip::Canvas1_MouseExit() {
    m_controls.grip->setCursor(Qt::ArrowCursor);
}

bool SplitterGrip::Canvas1_MouseDown(qint64 x, qint64 y) {
    Q_UNUSED(x);
    m_alty = y;
    return true;
}

void SplitterGrip::Canvas1_MouseDrag(qint64 x, qint64 y) {
    Q_UNUSED(x);
    // alty stays: the grip follows the pointer, so the pointer keeps its place within the grip.
    if (y != m_alty)
        hoeheanpassen(y - m_alty);
}

void SplitterGrip::hoeheanpassen(qint64 d) {
    const Controls& c = m_controls;
    const qint64 newTop = c.grip->y() + d;
    const qint64 contentHeight = c.content->height();
    if (newTop <= gripMargin || newTop >= contentHeight - gripMargin ||
        c.area->height() - d <= textAreaMinimum)
        return;
    const int step = static_cast<int>(d);
    moveBy(c.grip, d);
    c.list->resize(c.list->width(), c.list->height() + step);
    moveBy(c.rowCount, d);
    moveBy(c.term, d);
    c.area->setGeometry(c.area->x(), c.area->y() + step, c.area->width(), c.area->height() - step);
}
