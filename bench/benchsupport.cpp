/*
 * Supplies the measuring tools for the benchmark children: resident-memory readings from the
 * kernel's per-process status file, a stopwatch region that can switch callgrind's instruction
 * counting around itself, a median over repeated runs, helpers that drain the Qt event loop until
 * a widget has painted, and a fixed sample register text. collectOnly stores the one region name
 * that later Region constructors compare against, so it must be called before that region opens.
 * Each Region that switches collection on switches it off once, in stop.
 */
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

// Takes the first line that starts with key and converts its kilobyte figure to bytes: "VmRSS:
// 123456 kB" leaves "123456 kB" once the key is cut and trimmed, the first field is 123456, and
// times 1024 that is 126418944. Returns -1 when the file cannot be opened or no line matches.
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

// A failed open is ignored silently, so peakResidentBytes then still reports the earlier peak.
void resetPeakResident() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void collectOnly(const QString& regionName) {
    collectedRegion() = regionName;
}

Region::Region(const QString& name) {
    // Only a non-empty stored name that matches exactly turns collection on. The clock starts
    // after the toggle, so the toggle is not timed.
    m_collecting = !collectedRegion().isEmpty() && name == collectedRegion();
    if (m_collecting)
        CALLGRIND_TOGGLE_COLLECT;
    m_start = std::chrono::steady_clock::now();
}

Region::~Region() {
    stop();
}

// Only the first call measures and switches collection back off. Later calls, including the
// destructor's, return the same figure without toggling again, which keeps the toggles paired.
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

// The vector is a by-value parameter, so sorting leaves the caller's list alone. {3, 1, 2} gives
// 2; {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5; an empty list gives -1.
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

// Counts only paint events sent to painted itself. If one pass of processEvents brought none,
// repaint paints synchronously, so the measured work always ends with a paint. The filter comes
// off before the stack counter is destroyed.
void settle(QWidget* painted) {
    PaintCounter counter;
    painted->installEventFilter(&counter);
    QCoreApplication::processEvents();
    if (counter.paints == 0)
        painted->repaint();
    painted->removeEventFilter(&counter);
}

// Waits at most 1000 rounds, each processing events for up to 5 ms, for the native window to be
// exposed. It returns after those rounds even if that never happens.
void showAndWait(QWidget* window) {
    window->show();
    for (int i = 0; i < 1000 && !(window->windowHandle() && window->windowHandle()->isExposed());
         ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QCoreApplication::processEvents();
    window->repaint();
}

// The generator restarts at 12345 on every call, so equal arguments give equal text. The text
// stops after the first entry that reaches characters, so it can overshoot by one entry and its
// empty line. Zero or less gives an empty string.
QString transcribedRegister(qsizetype characters) {
    static const QStringList given{
        QStringLiteral("Johann"),   QStringLiteral("Hans"),      QStringLiteral("Georg"),
        QStringLiteral("Christoph"), QStringLiteral("Gottfried"), QStringLiteral("Andreas"),
        QStringLiteral("Anna"),     QStringLiteral("Maria"),     QStringLiteral("Rosina"),
        QStringLiteral("Elisabeth"), QStringLiteral("Susanna"),  QStringLiteral("Dorothea")};
    static const QStringList family{
        QStringLiteral("Mehlhorn"), QStringLiteral("Pöhlmann"), QStringLiteral("Fiedler"),
        QStringLiteral("Weber"),    QStringLiteral("Kühn"),     QStringLiteral("Richter"),
        QStringLiteral("Schubert"), QStringLiteral("Neumann"),  QStringLiteral("Zschoche"),
        QStringLiteral("Hentschel")};
    static const QStringList places{QStringLiteral("Kleinwerda"), QStringLiteral("Oberau"),
                                    QStringLiteral("Niederhain"), QStringLiteral("Wendischbora")};
    static const QStringList months{
        QStringLiteral("Januarii"), QStringLiteral("Februarii"), QStringLiteral("Martii"),
        QStringLiteral("Aprilis"),  QStringLiteral("Maji"),      QStringLiteral("Junii"),
        QStringLiteral("Julii"),    QStringLiteral("Augusti"),   QStringLiteral("Septembris"),
        QStringLiteral("Octobris"), QStringLiteral("Novembris"), QStringLiteral("Decembris")};
    quint32 state = 12345;
    const auto next = [&](quint32 bound) {
        state = state * 1664525u + 1013904223u; // the same numbers on every machine
        return (state >> 8) % bound;
    };
    const auto pick = [&](const QStringList& list) { return list.at(next(quint32(list.size()))); };
    const auto name = [&] { return pick(given) + u' ' + pick(given) + u' ' + pick(family); };
    QString text;
    int year = 1700;
    // Entries 0, 40, 80 and so on become year lines from Anno 1700; the rest choose by entry % 4,
    // so entry 41 is a burial and entry 43 a marriage.
    for (int entry = 0; text.size() < characters; ++entry) {
        // The day is drawn for every entry, even those that never use it, so removing this draw
        // would change every later name and number.
        const QString day = QString::number(next(28) + 1) + QStringLiteral(". ") + pick(months);
        switch (entry % 40 == 0 ? -1 : entry % 4) {
        case -1:
            text += QStringLiteral("Anno %1").arg(year++);
            break;
        case 0:
            text += QStringLiteral("Nr. %1. Den %2 ist dem Hüfner %3 alhier ein Söhnlein gebohren "
                                   "und den %4. ejusdem getaufft worden. Gevattern: Mstr. %5, "
                                   "Schmied zu %6, und Jgfr. %7, des sel. %8 ehel. Tochter.")
                        .arg(entry)
                        .arg(day, name(), QString::number(next(28) + 1), name(), pick(places),
                             name(), name());
            break;
        case 1:
            text += QStringLiteral("Eodem die begraben %1, Häusler und Tagelöhner alhier, alt %2 "
                                   "Jahr %3 Mon. %4 Tag, starb an der Wassersucht.")
                        .arg(name())
                        .arg(next(90) + 1)
                        .arg(next(11) + 1)
                        .arg(next(28) + 1);
            break;
        case 2:
            text += QStringLiteral("Die %1 baptizatus est %2, filius legitimus %3 coloni in %4 et "
                                   "%5 uxoris ejus, ex legitimo thoro natus.")
                        .arg(day, name(), name(), pick(places), name());
            break;
        default:
            text += QStringLiteral("Dom. Laetare copuliret %1, Wittwer und Tagelöhner, mit Jgfr. "
                                   "%2, des sel. %3 hinterl. ehel. Tochter; eodem die copulirt %4.")
                        .arg(name(), name(), name(), name());
            break;
        }
        text += QStringLiteral("\n\n");
    }
    return text;
}
