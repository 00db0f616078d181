#pragma once

#include <QLabel>

// A label that reports the press of a mouse button on it and the release that follows, wherever
// the pointer is by then (the press grabs the mouse).
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);

signals:
    void mousePressed();
    void mouseReleased();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};
