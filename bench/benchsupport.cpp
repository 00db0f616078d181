#include "bench/benchsupport.h"

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <QWindow>

// Instruction counts need valgrind's header; without it the regions are timed only.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>

namespace {

qint64 statusField(const char* key) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray wanted(key);
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith(wanted))
            continue;
        const QByteArray value = line.mid(wanted.size()).trimmed(); // "123456 kB"
        return value.split(' ').value(0).toLongLong() * 1024;
    }
    return -1;
}

QString& collectedRegion() {
    static QString name;
    return name;
}

} // namespace

qint64 residentBytes() {
    return statusField("VmRSS:");
}

qint64 peakResidentBytes() {
    return statusField("VmHWM:");
}

void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void collectOnly(const QString& regionName) {
    collectedRegion() = regionName;
}

Region::Region(const QString& name) {
    m_collecting = !collectedRegion().isEmpty() && name == collectedRegion();
    if (m_collecting)
        CALLGRIND_TOGGLE_COLLECT;
    m_start = std::chrono::steady_clock::now();
}

Region::~Region() {
    stop();
}

double Region::stop() {
    if (m_running) {
        m_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - m_start)
                   .count();
        if (m_collecting)
            CALLGRIND_TOGGLE_COLLECT;
        m_running = false;
    }
    return m_ms;
}

double median(std::vector<double> values) {
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

void settle(QWidget* painted) {
    PaintCounter counter;
    painted->installEventFilter(&counter);
    QCoreApplication::processEvents();
    if (counter.paints == 0)
        painted->repaint();
    painted->removeEventFilter(&counter);
}

void showAndWait(QWidget* window) {
    window->show();
    for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    window->repaint();
}
