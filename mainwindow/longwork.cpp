#include "mainwindow/longwork.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>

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
    m_cancellable = task.cancellable;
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

    QElapsedTimer clock;
    clock.start();
    std::unique_ptr<QProgressDialog> dialog;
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
            dialog = std::make_unique<QProgressDialog>(m_window);
            dialog->setObjectName(QStringLiteral("Fortschritt"));
            dialog->setWindowTitle(QApplication::applicationDisplayName());
            dialog->setLabelText(task.fileName.isEmpty()
                                     ? task.caption
                                     : captionWithFile.arg(task.caption, task.fileName));
            dialog->setAccessibleName(task.caption);
            dialog->setWindowModality(Qt::ApplicationModal);
            dialog->setAutoReset(false);
            dialog->setAutoClose(false);
            dialog->setMinimumDuration(0);
            dialog->setRange(0, barMaximum);
            if (task.cancellable) {
                dialog->setCancelButtonText(cancelCaption);
            } else {
                dialog->setCancelButton(nullptr);
            }
            dialog->show();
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
        // Until the dialog is there, input waits; from then on the dialog keeps it from every
        // other window.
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
    if (!m_running || !m_cancellable || !m_progress)
        return false;
    m_progress->cancelRequested = true;
    return true;
}
