#pragma once

#include <QObject>

#include <functional>

class QEvent;

// Routes the events of one object to a callable, so that each part of a window can attach its
// own handling to a control without one shared eventFilter. The hook is a child of the watched
// object and goes with it. The callable answers true to stop the event there.
class EventHook : public QObject {
public:
    using Handler = std::function<bool(QEvent*)>;

    static EventHook* attach(QObject* watched, Handler handler);
    // Stops every hook on root and the objects below it. A window calls it first thing in its
    // destructor: its controls still send events (focus out) while they are taken apart, and the
    // handlers call into the window, which by then is only a QWidget.
    static void detachAll(QObject* root);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    EventHook(QObject* watched, Handler handler);
    Handler m_handler;
};
