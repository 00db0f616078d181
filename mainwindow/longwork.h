#pragma once

#include "lexicon/workprogress.h"

#include <QString>

#include <functional>

class QProgressDialog;
class QWidget;

// Runs the long parts of opening, merging, saving, sorting and removing duplicates on a worker
// thread while the window keeps painting. Input to the program's windows waits meanwhile: it is
// held back for the first half second, after which a progress dialog (modal for the whole
// program) shows how far the work has come and, where the work allows it, offers to cancel.
// After 0.2 s the pointer shows that the program is busy. Work shorter than that looks as it
// always did: no dialog flashes. Until the work ends no input reaches any window but the dialog,
// and nothing closes the dialog unless it cancels the work.
class LongWork {
public:
    struct Task {
        QString caption;  // "Lexikon wird geöffnet …"
        QString fileName; // shown under the caption, when the work is on a file
        bool cancellable = false;
        // Closing the window cancels it (an open, a merge); other work is waited for.
        bool cancelledByClose = false;
    };

    explicit LongWork(QWidget* window);

    // Runs work(progress) on a worker thread and waits for it, keeping the window alive. False
    // when the user cancelled: the work's result must then be dropped. Other exceptions of the
    // work reach the caller, as if it had run here.
    bool run(const Task& task, const std::function<void(WorkProgress&)>& work);
    // For the lexicon table's sort and duplicate passes: the reading part on the worker.
    void runReading(const QString& caption, const std::function<void()>& work);

    bool isRunning() const { return m_running; }
    // The window is being closed: work that closing cancels stops; answers whether it was such.
    bool cancelForClose();

    // Files smaller and tables shorter than these are read, saved and sorted at once, on this
    // thread, as ever (tests set 0).
    void setThresholds(qint64 bytes, qint64 rows) {
        m_byteThreshold = bytes;
        m_rowThreshold = rows;
    }
    qint64 byteThreshold() const { return m_byteThreshold; }
    qint64 rowThreshold() const { return m_rowThreshold; }
    void setDialogDelay(int milliseconds) { m_dialogDelay = milliseconds; }
    // Called when the progress dialog appears (tests press its cancel button here).
    void setDialogShownHook(std::function<void(QProgressDialog&)> hook) {
        m_dialogShown = std::move(hook);
    }

private:
    QWidget* m_window;
    bool m_running = false;
    WorkProgress* m_progress = nullptr;
    bool m_cancelledByClose = false;
    // About 200,000 rows of an ordinary lexicon, whose reading and sorting take a fifth of a
    // second or less.
    qint64 m_byteThreshold = 64 * 1024 * 1024;
    qint64 m_rowThreshold = 200000;
    int m_dialogDelay = 500;
    std::function<void(QProgressDialog&)> m_dialogShown;
};
