#pragma once

#include "reading/finding.h"

#include <QColor>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

#include <limits>
#include <utility>
#include <vector>

// The marks of the reading aid's findings in the text: each kind in a colour and an underline
// style of its own (colour is never the only sign). The marks are formats of the text's layout,
// not of the text, so they take no part in its undo history. After an edit they move along
// until the next reading; a new reading draws again only the lines whose marks changed.
class FindingMarks : public QSyntaxHighlighter {
public:
    explicit FindingMarks(QObject* parent) : QSyntaxHighlighter(parent) {}

    static QColor colour(FindingKind kind);
    static QTextCharFormat format(FindingKind kind);

    struct Mark {
        qsizetype position = 0;
        qsizetype length = 0;
        FindingKind kind = FindingKind::Term;
        int finding = -1; // the index in the findings given to setMarks
    };

    // Marks every finding (an unknown word at each of its occurrences).
    void setMarks(const std::vector<Finding>& findings);
    // `removed` characters at `at` were replaced by `added` ones.
    void moveAlong(qsizetype at, qsizetype removed, qsizetype added);
    // Draws at once the lines that setMarks left to be drawn a few at a time.
    void finishDrawing() { drawPending(std::numeric_limits<int>::max()); }
    // The mark at a position of the text, if any.
    const Mark* markAt(qsizetype position) const;
    // The unmarked stretch around an unmarked position: from the end of the mark before it to
    // the start of the mark after it (the second is qsizetype's maximum when none follows).
    std::pair<qsizetype, qsizetype> unmarkedAround(qsizetype position) const;
    // The index of the finding marked at a position of the text; -1 for none.
    int findingAt(qsizetype position) const {
        const Mark* mark = markAt(position);
        return mark ? mark->finding : -1;
    }

protected:
    void highlightBlock(const QString& text) override;

private:
    // The first mark that may reach into the text from position on.
    std::vector<Mark>::const_iterator firstReaching(qsizetype position) const;

    // Draws up to `lines` of the lines still to be drawn; schedules the rest.
    void drawPending(int lines);

    std::vector<Mark> m_marks; // by position
    qsizetype m_longest = 0;
    // The text whose lines are still to be drawn (-1: none): many changed lines (a register
    // read anew) are drawn a few at a time between events, so the window stays responsive.
    qsizetype m_pendingFrom = -1;
    qsizetype m_pendingTo = -1;
    bool m_drawingScheduled = false;
};
