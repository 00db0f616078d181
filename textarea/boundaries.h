#pragma once

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>

// Boundaries of grapheme clusters, words or line breaks near a position, looked for among the
// characters within window of it: the units are short, and the text may be megabytes long.
// Where the window holds none, its edge is taken.
namespace boundaries {

enum class Side { Before, AtOrBefore, After };

inline qsizetype near(const QString& text, QTextBoundaryFinder::BoundaryType type,
                      qsizetype position, qsizetype window, Side side) {
    const qsizetype from = std::max<qsizetype>(0, position - window);
    const qsizetype to = std::min(text.size(), position + window);
    QTextBoundaryFinder finder(type, text.constData() + from, to - from);
    finder.setPosition(position - from);
    if (side == Side::AtOrBefore && finder.isAtBoundary())
        return position;
    if (side == Side::After) {
        const qsizetype next = finder.toNextBoundary();
        return next < 0 ? to : from + next;
    }
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? from : from + previous;
}

} // namespace boundaries
