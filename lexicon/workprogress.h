#pragma once

#include <QtGlobal>

#include <atomic>
#include <exception>
#include <functional>

// How far a long piece of work has come, shared between the thread that does it and the window
// that shows it. The work counts done out of total (bytes read, rows written) and ends with
// WorkCancelled when it sees cancelRequested.
struct WorkProgress {
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{0};
    std::atomic<bool> cancelRequested{false};
    // Set by the work once cancelling is no longer possible (a saved file is being replaced).
    std::atomic<bool> pastCancelling{false};

    // Throws WorkCancelled when cancelling was asked for (and is still possible).
    void checkCancelled() const;
};

class WorkCancelled : public std::exception {
public:
    const char* what() const noexcept override { return "cancelled"; }
};

inline void WorkProgress::checkCancelled() const {
    if (cancelRequested.load(std::memory_order_relaxed) &&
        !pastCancelling.load(std::memory_order_relaxed))
        throw WorkCancelled();
}

// Runs a computation that only reads (the order of a sort, the rows of a duplicate pass). The
// window hands the table one that runs it on a worker thread while it keeps painting; without
// one it runs at once.
enum class ReadingWork { Sort, Duplicates };
using ReadingWorkRunner = std::function<void(ReadingWork kind, const std::function<void()>& work)>;
