#pragma once

#include "mainwindow/failure.h"
#include "mainwindow/prompts.h"

#include <QString>

#include <type_traits>

class QWidget;

// How every part of the main window speaks to the user: the notice, the one failure guard that
// reports through the failure reporter, and the prompts seam (alert sound, modifier keys). The
// window owns it and gives each of its concern classes a reference; dialogs have the window as
// their parent.
class WindowReporter {
public:
    WindowReporter(Prompts& prompts, QWidget* window) : m_prompts(prompts), m_window(window) {}

    Prompts& prompts() const { return m_prompts; }
    QWidget* window() const { return m_window; }

    // The notice (the window's hinweis).
    void notice(const QString& text) const { m_prompts.notice(m_window, shortenedLines(text)); }
    // The failure message (the window's Fehlerbehandlung).
    void reportFailure(const QString& label, const Failure& failure) const {
        m_prompts.failure(m_window, failureMessage(label, failure));
    }

    // Runs a routine's body under the failure guard: any failure ends the body and is reported
    // with the routine's label (a text, or a callable that builds it when needed); the routine
    // then gives its result type's empty value.
    template <class Label, class Body>
    auto guarded(const Label& label, ReportFailure report, Body&& body) const -> decltype(body());

private:
    Prompts& m_prompts;
    QWidget* m_window;
};

template <class Label, class Body>
auto WindowReporter::guarded(const Label& label, ReportFailure report, Body&& body) const
    -> decltype(body()) {
    using Result = decltype(body());
    try {
        return body();
    } catch (...) {
        const Failure failure = report == ReportFailure::Caught
                                    ? Failure::from(std::current_exception())
                                    : Failure::none();
        if constexpr (std::is_invocable_v<Label>)
            reportFailure(label(), failure);
        else
            reportFailure(label, failure);
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
}
