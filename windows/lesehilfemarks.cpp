/*
 * Turns findings into marks sorted by position and paints them block by block as character formats
 * through QSyntaxHighlighter. setMarks compares the new marks with the old ones from both ends and
 * queues only the span of text where they differ. drawPending then repaints that span a slice of
 * blocks at a time and hands the rest to a zero-delay timer. Between readings, moveAlong carries
 * the marks and the queued span through each edit, so markAt, unmarkedAround and highlightBlock
 * stay in step with the text. Every lookup relies on m_marks staying sorted by position and on
 * m_longest bounding every mark's length.
 */
#include "windows/lesehilfemarks.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <algorithm>
#include <limits>
#include <utility>

namespace {
// Lines drawn in one go before events are handled again.
constexpr int linesAtOnce = 400;
} // namespace

// A value outside the four kinds falls through the switch and gets a default-constructed, invalid
// QColor.
QColor FindingMarks::colour(FindingKind kind) {
    switch (kind) {
    case FindingKind::Term:
        return QColor(0x1a, 0x4f, 0x9c); // blue
    case FindingKind::Date:
        return QColor(0x1d, 0x6e, 0x2e); // green
    case FindingKind::Age:
        return QColor(0x8a, 0x4b, 0x08); // brown
    case FindingKind::Unknown:
        return QColor(0xb3, 0x26, 0x1e); // red
    }
    return {};
}

// Text and underline take the same colour, and each kind also has its own underline style.
// TranscriptionFieldAccessible::attributes reads this style back, so assistive technology reports
// what is drawn.
QTextCharFormat FindingMarks::format(FindingKind kind) {
    QTextCharFormat format;
    format.setForeground(colour(kind));
    format.setUnderlineColor(colour(kind));
    switch (kind) {
    case FindingKind::Term:
        format.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        break;
    case FindingKind::Date:
        format.setUnderlineStyle(QTextCharFormat::DashUnderline);
        break;
    case FindingKind::Age:
        format.setUnderlineStyle(QTextCharFormat::DotLine);
        break;
    case FindingKind::Unknown:
        format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        break;
    }
    return format;
}

void FindingMarks::setMarks(const std::vector<Finding>& findings) {
    std::vector<Mark> marks;
    marks.reserve(findings.size());
    for (size_t i = 0; i < findings.size(); ++i) {
        const Finding& finding = findings[i];
        // An unknown word found several times gets one mark per occurrence, each as long as its
        // written form. A finding of another kind, or with no occurrences listed, gets one mark at
        // its own position and length.
        if (finding.kind == FindingKind::Unknown && !finding.occurrences.empty()) {
            for (const qsizetype at : finding.occurrences)
                marks.push_back({at, finding.written.size(), finding.kind, int(i)});
        } else {
            marks.push_back({finding.position, finding.length, finding.kind, int(i)});
        }
    }
    // The stable sort keeps marks at the same position in findings order, so the old and new lists
    // line up the same way on every call.
    std::stable_sort(marks.begin(), marks.end(),
                     [](const Mark& a, const Mark& b) { return a.position < b.position; });
    // Only the lines between the first and the last mark that changed are drawn again.
    // A mark looks the same whatever its finding's index: an edit that adds or removes a finding
    // moves the indices of all behind it, not their marks.
    const auto looksSame = [](const Mark& a, const Mark& b) {
        return a.position == b.position && a.length == b.length && a.kind == b.kind;
    };
    // head counts the equal marks at the front. tail counts the equal marks at the back, bounded
    // by what head left, so the two never overlap. Example: old marks at 10 and 40 and new ones at
    // 10, 25 and 40 (same lengths and kinds) give head 1 and tail 1.
    size_t head = 0;
    while (head < marks.size() && head < m_marks.size() && looksSame(marks[head], m_marks[head]))
        ++head;
    size_t tail = 0;
    while (tail < marks.size() - head && tail < m_marks.size() - head &&
           looksSame(marks[marks.size() - 1 - tail], m_marks[m_marks.size() - 1 - tail]))
        ++tail;
    // from..to covers every differing mark of both lists; in the example above that is only the
    // new mark at 25. Both staying -1 means nothing looks different, so nothing is redrawn.
    qsizetype from = -1;
    qsizetype to = -1;
    const auto cover = [&from, &to](const std::vector<Mark>& list, size_t first, size_t end) {
        for (size_t i = first; i < end; ++i) {
            from = from < 0 ? list[i].position : std::min(from, list[i].position);
            to = std::max(to, list[i].position + list[i].length);
        }
    };
    cover(m_marks, head, m_marks.size() - tail);
    cover(marks, head, marks.size() - tail);
    m_marks = std::move(marks);
    // Recomputed from scratch: the longest length bounds how far back firstReaching must look.
    m_longest = 0;
    for (const Mark& mark : m_marks)
        m_longest = std::max(m_longest, mark.length);
    if (!document() || from < 0)
        return;
    // The new span merges with any span still waiting from an earlier call, and the first slice is
    // drawn at once.
    m_pendingFrom = m_pendingFrom < 0 ? from : std::min(m_pendingFrom, from);
    m_pendingTo = std::max(m_pendingTo, to);
    drawPending(linesAtOnce);
}

void FindingMarks::drawPending(int lines) {
    if (m_pendingFrom < 0 || !document())
        return;
    // Drawing begins at the block holding m_pendingFrom and goes on while blocks start no later
    // than m_pendingTo and the slice has lines left.
    QTextBlock block = document()->findBlock(int(m_pendingFrom));
    for (; block.isValid() && block.position() <= m_pendingTo && lines > 0;
         block = block.next(), --lines)
        rehighlightBlock(block);
    // Finished when the document ends or the next block lies past the span; otherwise the span
    // shrinks to begin at the first undrawn block.
    if (!block.isValid() || block.position() > m_pendingTo) {
        m_pendingFrom = m_pendingTo = -1;
        return;
    }
    m_pendingFrom = block.position();
    // std::exchange returns the old flag, so only one timer is queued however often this runs
    // before it fires; events are handled before the next slice.
    if (!std::exchange(m_drawingScheduled, true))
        QTimer::singleShot(0, this, [this] {
            m_drawingScheduled = false;
            drawPending(linesAtOnce);
        });
}

void FindingMarks::moveAlong(qsizetype at, qsizetype removed, qsizetype added) {
    // The waiting span follows the edit. A position at or after the edit's end moves by added -
    // removed; one inside the replaced text goes to at (for the start) or to at + added (for the
    // end); one at or before at stays. Example: at 20, removed 5, added 2 turn a span 50..90 into
    // 47..87.
    if (m_pendingFrom >= 0) {
        const auto moved = [=](qsizetype position, qsizetype inside) {
            return position >= at + removed ? position + added - removed
                   : position > at          ? inside
                                            : position;
        };
        m_pendingFrom = moved(m_pendingFrom, at);
        m_pendingTo = moved(m_pendingTo, at + added);
    }
    // A mark reaching into the replaced text keeps a position no later than at and gets length
    // zero. This keeps the list sorted, means markAt never returns it, and leaves m_longest a
    // valid upper bound.
    for (Mark& mark : m_marks) {
        if (mark.position >= at + removed)
            mark.position += added - removed;
        else if (mark.position + mark.length > at) {
            // Touched by the edit: unmarked until the next reading, and kept in order.
            mark.position = std::min(mark.position, at);
            mark.length = 0;
        }
    }
}

std::vector<FindingMarks::Mark>::const_iterator
FindingMarks::firstReaching(qsizetype position) const {
    // A mark starting before position - m_longest ends before position, so lower_bound skips only
    // marks that cannot reach it. Example: with longest 8 and position 30, the search begins at
    // the first mark starting at 22 or later.
    return std::lower_bound(m_marks.cbegin(), m_marks.cend(), position - m_longest,
                            [](const Mark& mark, qsizetype from) { return mark.position < from; });
}

const FindingMarks::Mark* FindingMarks::markAt(qsizetype position) const {
    // Marks starting after position cannot hold it, so the loop stops there.
    for (auto it = firstReaching(position); it != m_marks.cend() && it->position <= position; ++it)
        if (position < it->position + it->length)
            return &*it;
    return nullptr;
}

std::pair<qsizetype, qsizetype> FindingMarks::unmarkedAround(qsizetype position) const {
    qsizetype before = 0;
    qsizetype after = std::numeric_limits<qsizetype>::max();
    // Zero-length marks left by moveAlong do not bound the stretch. before grows to the furthest
    // end of the marks starting at or before position; after is the start of the first mark beyond
    // it.
    for (auto it = firstReaching(position); it != m_marks.cend(); ++it) {
        if (it->length == 0)
            continue;
        if (it->position > position) {
            after = it->position;
            break;
        }
        before = std::max(before, it->position + it->length);
    }
    return {before, after};
}

void FindingMarks::highlightBlock(const QString& text) {
    // Mark positions are document-wide. Each overlapping mark is clipped to this block (text
    // excludes the paragraph end) and set relative to the block's start, so a mark across several
    // blocks is painted piece by piece.
    const qsizetype start = currentBlock().position();
    const qsizetype end = start + text.size();
    for (auto it = firstReaching(start); it != m_marks.cend() && it->position < end; ++it) {
        const qsizetype from = std::max(start, it->position);
        const qsizetype to = std::min(end, it->position + it->length);
        if (from < to)
            setFormat(int(from - start), int(to - from), format(it->kind));
    }
}
