/*
 * Turns caught exceptions into a Failure that may carry a FailureKind, and builds the failure
 * message from a routine label and that kind. Failure::from rethrows the exception pointer to sort
 * it by catch clause, and failureMessage cuts the label with shortenedLines, adding
 * failureKindName only when a kind is set.
 */
#include "mainwindow/failure.h"

#include <any>
#include <new>
#include <regex>
#include <typeinfo>
#include <variant>

QString failureKindName(FailureKind kind) {
    switch (kind) {
    case FailureKind::TypeMismatch:
        return QStringLiteral("TypeMismatchException");
    case FailureKind::NilObject:
        return QStringLiteral("NilObjectException");
    case FailureKind::IllegalCast:
        return QStringLiteral("IllealCastException");
    case FailureKind::KeyNotFound:
        return QStringLiteral("KeyNotFoundException");
    case FailureKind::OutOfBounds:
        return QStringLiteral("OutOfBoundsException");
    case FailureKind::OutOfMemory:
        return QStringLiteral("OutOfMemoryException");
    case FailureKind::RegEx:
        return QStringLiteral("RegExException");
    case FailureKind::RegExSearch:
        return QStringLiteral("RegExSearchException");
    case FailureKind::ShellNotRunning:
        return QStringLiteral("ShellNotRunningException");
    case FailureKind::StackOverflow:
        return QStringLiteral("StackOverflowException");
    case FailureKind::UnsupportedFormat:
        return QStringLiteral("UnsupportedFormatException");
    }
    // Reached only for a value outside the enumerators; the name is then an empty string.
    return {};
}

Failure Failure::ofKind(FailureKind kind) {
    Failure failure;
    failure.m_present = true;
    failure.m_kind = kind;
    return failure;
}

Failure Failure::from(std::exception_ptr error) {
    Failure failure;
    failure.m_present = true;
    // A null pointer still counts as present, so the report names only the routine, as it does for
    // an unlisted exception.
    if (!error)
        return failure;
    // The catch order matters: std::bad_any_cast is a std::bad_cast and KeyNotFoundError is a
    // std::out_of_range, so each derived type comes before its base and gives TypeMismatch or
    // KeyNotFound rather than IllegalCast or OutOfBounds.
    try {
        std::rethrow_exception(error);
    } catch (const TypeMismatchError&) {
        failure.m_kind = FailureKind::TypeMismatch;
    } catch (const std::bad_any_cast&) {
        failure.m_kind = FailureKind::TypeMismatch;
    } catch (const std::bad_variant_access&) {
        failure.m_kind = FailureKind::TypeMismatch;
    } catch (const NilObjectError&) {
        failure.m_kind = FailureKind::NilObject;
    } catch (const std::bad_weak_ptr&) {
        failure.m_kind = FailureKind::NilObject;
    } catch (const std::bad_function_call&) {
        failure.m_kind = FailureKind::NilObject;
    } catch (const std::bad_typeid&) {
        failure.m_kind = FailureKind::NilObject;
    } catch (const std::bad_cast&) {
        failure.m_kind = FailureKind::IllegalCast;
    } catch (const KeyNotFoundError&) {
        failure.m_kind = FailureKind::KeyNotFound;
    } catch (const std::out_of_range&) {
        failure.m_kind = FailureKind::OutOfBounds;
    } catch (const std::bad_alloc&) {
        failure.m_kind = FailureKind::OutOfMemory;
    } catch (const std::length_error&) {
        failure.m_kind = FailureKind::OutOfMemory;
    } catch (const std::regex_error&) {
        failure.m_kind = FailureKind::RegEx;
    } catch (const UnsupportedFormatError&) {
        failure.m_kind = FailureKind::UnsupportedFormat;
    } catch (...) {
        // Not a listed kind (file errors among them): the message names the routine only.
    }
    return failure;
}

QString shortenedLines(const QString& text) {
    QString result;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        // A last line with no newline has end -1, and mid with length -1 takes the rest; an empty
        // text gives one empty line and an empty result.
        QStringView line = QStringView(text).mid(start, end < 0 ? -1 : end - start);
        // Sizes count UTF-16 units: a 305-unit line keeps its first 300 and gains the ellipsis
        // U+2026.
        if (line.size() > longestMessageLine) {
            qsizetype keep = longestMessageLine;
            if (line.at(keep - 1).isHighSurrogate())
                --keep; // never half a character
            result += line.left(keep);
            result += QChar(0x2026);
        } else {
            result += line;
        }
        if (end < 0)
            break;
        // The newline is put back between lines, so a text that ends in a newline keeps it and
        // ends with an empty line.
        result += QLatin1Char('\n');
        start = end + 1;
    }
    return result;
}

QString failureMessage(const QString& label, const Failure& failure) {
    QString message = QStringLiteral("Fehler in der Routine >") + shortenedLines(label);
    // A failure with no kind (none, a null pointer or an unlisted exception) adds nothing after
    // the label.
    if (const auto kind = failure.kind())
        message += QStringLiteral("(Fehlermeldung: ") + failureKindName(*kind) + QLatin1Char(')');
    return message;
}
