/*
 * Declares the canvas's signals and the backdrop it keeps; setting one triggers a repaint, and a
 * null picture leaves the area unpainted.
 */
#pragma once

#include <QPixmap>
#include <QWidget>

// A drawing area that shows a backdrop picture and reports the mouse.
class Canvas : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);

    void setBackdrop(const QPixmap& picture);
    QPixmap backdrop() const { return m_backdrop; }

signals:
    void mouseEntered();
    void mouseExited();
    // Coordinates are the event's fractional positions rounded to whole pixels, relative to the
    // canvas.
    void mousePressed(int x, int y);
    void mouseDragged(int x, int y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap m_backdrop;
};
