#include "mainwindow/longwork.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QWindow>

#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>

namespace {
const QString cancelCaption = QStringLiteral("Abbrechen");
const QString captionWithFile = QStringLiteral("%1\n%2");
constexpr int busyCursorDelay = 200;
// How often the dialog and the window are brought up to date while the work runs.
constexpr int lookInterval = 30;
// The bar's range: bytes or rows scaled into what a progress bar holds.
constexpr int barMaximum = 1000;

// The progress dialog: Escape and closing it cancel the work while it can be cancelled, and do
// nothing otherwise (the work goes on, and so must the dialog).
class WorkDialog : public QProgressDialog {
public:
    WorkDialog(QWidget* parent, const WorkProgress& progress, bool cancellable)
        : QProgressDialog(parent), m_progress(progress), m_cancellable(cancellable) {}

    bool canCancel() const {
        return m_cancellable && !m_progress.pastCancelling.load(std::memory_order_relaxed);
    }
    void reject() override {
        if (canCancel())
            cancel();
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        if (canCancel())
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

private:
    const WorkProgress& m_progress;
    bool m_cancellable;
};

bool isInputEvent(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::NativeGesture:
    case QEvent::Gesture:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

// Keeps every input from every window of the program but the progress dialog while the work
// runs: an edit, a sort or a command would change the rows the worker reads. The dialog is not
// modal for this, because the toolkit drops a request to close a window that a modal one blocks,
// and the main window remembers that request and carries it out when the work ends.
class InputHold : public QObject {
public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    void letThrough(QWidget* dialog) { m_dialog = dialog; }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!isInputEvent(event->type()) || reachesDialog(receiver))
            return false;
        // A shortcut overridden is a key for the window, which is held back here too.
        if (event->type() == QEvent::ShortcutOverride)
            event->accept();
        return true;
    }

private:
    // The progress dialog, or a modal one opened meanwhile (a message must be answerable).
    bool reachesDialog(QObject* receiver) const {
        return reaches(m_dialog, receiver) || reaches(QApplication::activeModalWidget(), receiver);
    }
    static bool reaches(const QWidget* dialog, QObject* receiver) {
        if (!dialog)
            return false;
        if (receiver->isWindowType())
            return receiver == dialog->windowHandle();
        const auto* widget = qobject_cast<QWidget*>(receiver);
        return widget && (widget == dialog || dialog->isAncestorOf(widget));
    }

    QPointer<QWidget> m_dialog;
};

// The waiting side of the worker thread.
struct Finish {
    std::mutex mutex;
    std::condition_variable changed;
    bool done = false;
    std::exception_ptr failure;
};
} // namespace

LongWork::LongWork(QWidget* window) : m_window(window) {}

bool LongWork::run(const Task& task, const std::function<void(WorkProgress&)>& work) {
    WorkProgress progress;
    auto finish = std::make_shared<Finish>();
    m_running = true;
    m_progress = &progress;
    m_cancelledByClose = task.cancellable && task.cancelledByClose;
    std::thread worker([&work, &progress, finish] {
        std::exception_ptr failure;
        try {
            work(progress);
        } catch (...) {
            failure = std::current_exception();
        }
        const std::lock_guard lock(finish->mutex);
        finish->failure = failure;
        finish->done = true;
        finish->changed.notify_all();
    });

    InputHold hold;
    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<WorkDialog> dialog;
    bool busyCursor = false;
    for (;;) {
        const qint64 elapsed = clock.elapsed();
        if (!busyCursor && elapsed >= busyCursorDelay) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            busyCursor = true;
        }
        if (!dialog && elapsed >= m_dialogDelay) {
            // At start-up the window is not shown yet: it comes at once with its progress.
            if (!m_window->isVisible())
                m_window->show();
            dialog = std::make_unique<WorkDialog>(m_window, progress, task.cancellable);
            dialog->setObjectName(QStringLiteral("Fortschritt"));
            dialog->setWindowTitle(QApplication::applicationDisplayName());
            dialog->setLabelText(task.fileName.isEmpty()
                                     ? task.caption
                                     : captionWithFile.arg(task.caption, task.fileName));
            dialog->setAccessibleName(task.caption);
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            dialog->setMinimumDuration(0);
            dialog->setRange(0, barMaximum);
            if (task.cancellable) {
                dialog->setCancelButtonText(cancelCaption);
            } else {
                dialog->setCancelButton(nullptr);
            }
            hold.letThrough(dialog.get());
            dialog->show();
            dialog->activateWindow();
            if (m_dialogShown)
                m_dialogShown(*dialog);
        }
        if (dialog) {
            // The cancel button, Escape and closing the dialog all end in wasCanceled.
            const qint64 total = progress.total.load(std::memory_order_relaxed);
            const qint64 done = progress.done.load(std::memory_order_relaxed);
            // Without a known size the bar is busy; a save past its point of no return can no
            // longer be cancelled.
            if (total > 0)
                dialog->setValue(int(std::min<qint64>(barMaximum, done * barMaximum / total)));
            else
                dialog->setRange(0, 0);
            if (task.cancellable && dialog->wasCanceled())
                progress.cancelRequested = true;
            if (task.cancellable && progress.pastCancelling)
                dialog->setCancelButton(nullptr);
        }
        // Until the dialog is there, input waits; from then on it goes to the dialog alone.
        QApplication::processEvents(dialog ? QEventLoop::AllEvents
                                           : QEventLoop::ExcludeUserInputEvents);
        std::unique_lock lock(finish->mutex);
        if (finish->changed.wait_for(lock, std::chrono::milliseconds(lookInterval),
                                     [&] { return finish->done; }))
            break;
    }
    worker.join();
    dialog.reset();
    if (busyCursor)
        QApplication::restoreOverrideCursor();
    m_running = false;
    m_progress = nullptr;
    const bool cancelled = task.cancellable && progress.cancelRequested && !progress.pastCancelling;
    if (finish->failure) {
        try {
            std::rethrow_exception(finish->failure);
        } catch (const WorkCancelled&) {
            return false;
        }
    }
    // A cancel asked for while the work was finishing still wins: nothing of it is used.
    return !cancelled;
}

void LongWork::runReading(const QString& caption, const std::function<void()>& work) {
    run({caption, {}, false}, [&work](WorkProgress&) { work(); });
}

bool LongWork::cancelForClose() {
    if (!m_running || !m_cancelledByClose || !m_progress)
        return false;
    m_progress->cancelRequested = true;
    return true;
}
