#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <stdexcept>

// The kinds of failure that the failure message names, in the order they are tested.
enum class FailureKind {
    TypeMismatch,
    NilObject,
    IllegalCast,
    KeyNotFound,
    OutOfBounds,
    OutOfMemory,
    RegEx,
    RegExSearch,
    ShellNotRunning,
    StackOverflow,
    UnsupportedFormat,
};

// The name shown for a kind ("OutOfBoundsException", "IllealCastException", ...).
QString failureKindName(FailureKind kind);

// Failures the program raises itself for kinds that C++ has no exception for.
class NilObjectError : public std::logic_error {
public:
    NilObjectError() : std::logic_error("use of an object that does not exist") {}
};
class TypeMismatchError : public std::logic_error {
public:
    TypeMismatchError() : std::logic_error("a value of the wrong type") {}
};
class KeyNotFoundError : public std::out_of_range {
public:
    KeyNotFoundError() : std::out_of_range("a key missing from a dictionary") {}
};
class UnsupportedFormatError : public std::runtime_error {
public:
    UnsupportedFormatError() : std::runtime_error("data in an unsupported format") {}
};

// What a guard passes to the failure reporter: the caught failure, or nothing (an empty text).
class Failure {
public:
    static Failure none() { return Failure(); }
    // Classifies the exception; one of no listed kind (a file error, say) has no kind.
    static Failure from(std::exception_ptr error);
    static Failure ofKind(FailureKind kind);

    bool isPresent() const { return m_present; }
    std::optional<FailureKind> kind() const { return m_kind; }

private:
    bool m_present = false;
    std::optional<FailureKind> m_kind;
};

// "Fehler in der Routine >" + label, and "(Fehlermeldung: " + name + ")" for a known kind. The
// label's lines are cut as shortenedLines cuts them.
QString failureMessage(const QString& label, const Failure& failure);

// The longest line a message quotes: a failure report may quote a lexicon line of megabytes,
// which would make the dialog taller than any screen and freeze it while it is laid out.
inline constexpr qsizetype longestMessageLine = 300;
// Every line longer than that cut to that many characters and "…".
QString shortenedLines(const QString& text);

// Whether a guard passes the caught failure on, or only its routine's label.
enum class ReportFailure { Caught, AsEmptyText };
