#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the signals that end a session (SIGTERM, SIGHUP, SIGINT, SIGQUIT) into a Qt signal on the
// GUI thread, so that unsaved work can be written before the program ends. The system's handler
// only writes a byte into a pipe; the notifier reads it in the event loop.
class SessionEnd : public QObject {
    Q_OBJECT
public:
    explicit SessionEnd(QObject* parent = nullptr);
    ~SessionEnd() override;

signals:
    void ending();

private:
    QSocketNotifier* m_notifier = nullptr;
};
