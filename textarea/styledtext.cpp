/*
 * Keeps the description area's text and its bold runs in step through edits. withLineFeeds
 * normalizes line ends on setText and insert; insert and remove then shift, cut and rejoin the
 * runs, and patch the cached first line feed instead of searching the text again. addRun merges
 * any run that meets or touches the new range. The binary searches in isBold, boldRuns and addRun
 * depend on the runs being sorted and apart. The word moves and wordAt sort each character into
 * blank, word or mark through kindAt.
 */
#include "textarea/styledtext.h"

#include <QStringView>

#include <algorithm>

namespace {
// The line ends withLineFeeds turns into line feeds; a line feed itself is not one of them.
bool isLineEnd(char16_t c) {
    return c == u'\r' || c == 0x2028 || c == 0x2029 || c == 0xfdd0 || c == 0xfdd1;
}

// The first line end other than a line feed, or the text's size when there is none. A search
// for each kind is quicker than a look at each character: a text of many megabytes is read at
// memory speed.
qsizetype firstOtherLineEnd(const QString& text) {
    qsizetype first = text.size();
    for (const char16_t c :
         {u'\r', char16_t(0x2028), char16_t(0x2029), char16_t(0xfdd0), char16_t(0xfdd1)}) {
        // Each search covers only the text before the earliest end found so far: once a CR is
        // found at 10, the later kinds are searched in 10 characters only.
        const qsizetype at = QStringView(text).left(first).indexOf(QChar(c));
        if (at >= 0)
            first = at;
    }
    return first;
}
} // namespace

QString StyledText::withLineFeeds(QString text) {
    const qsizetype at = firstOtherLineEnd(text);
    if (at == text.size())
        return text; // the usual case: no copy
    // Everything before the first other line end is copied in one append; only the rest is walked
    // character by character.
    const auto first = text.cbegin() + at;
    QString result;
    result.reserve(text.size());
    result.append(QStringView(text.cbegin(), first));
    for (auto it = first; it != text.cend(); ++it) {
        const char16_t c = it->unicode();
        // A lone CR, or one that ends the text, falls through and becomes a line feed.
        if (c == u'\r' && it + 1 != text.cend() && (it + 1)->unicode() == u'\n')
            continue; // CR LF is one line end: the LF follows
        result.append(isLineEnd(c) ? QChar(u'\n') : *it);
    }
    return result;
}

void StyledText::setText(const QString& text) {
    m_text = withLineFeeds(text);
    m_runs.clear();
    // Runs and the cached break are reset here, since no old position means anything in the new
    // text.
    m_firstBreak = m_text.indexOf(u'\n');
}

qsizetype StyledText::insert(qsizetype position, const QString& text, Format format) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const QString added = withLineFeeds(text);
    const qsizetype length = added.size();
    if (length == 0)
        return 0;
    // The format is decided on the text before the insertion, so FollowCaret looks at the
    // characters around the caret, not the inserted ones.
    const bool bold =
        format == Format::Bold || (format == Format::FollowCaret && boldAtCaret(position));
    // Room for the characters to come: growing the text moves its block in memory without a
    // copy (a text filled from a cell has no room, and the first key would copy it whole).
    if (m_text.capacity() - m_text.size() < length)
        m_text.reserve(m_text.size() + length + std::max<qsizetype>(m_text.size() / 16, 4096));
    m_text.insert(position, added);
    // Runs behind the position move; a run around it is cut, and joins again when the inserted
    // characters are bold.
    std::vector<Run> runs;
    runs.reserve(m_runs.size() + 1);
    for (const Run& run : m_runs) {
        if (run.end <= position) {
            runs.push_back(run);
        } else if (run.start >= position) {
            runs.push_back({run.start + length, run.end + length});
        } else {
            // A run strictly around position is split in two, leaving a gap as long as the
            // inserted text. A run that ends exactly at position stays put, and one that starts
            // there moves.
            runs.push_back({run.start, position});
            runs.push_back({position + length, run.end + length});
        }
    }
    m_runs = std::move(runs);
    // addRun merges the cut halves back with the new bold range because they touch it: the run
    // [2,6) with "xy" bold at 4 becomes [2,4), [6,8), then [2,8).
    if (bold)
        addRun(position, position + length);
    // An insertion at the cached break goes before that line feed, so it moves. An insertion after
    // it leaves it alone. A line feed in the inserted text becomes the new first break, since it
    // lies before the old one.
    if (m_firstBreak < 0 || position <= m_firstBreak) {
        const qsizetype inAdded = added.indexOf(u'\n');
        if (inAdded >= 0)
            m_firstBreak = position + inAdded;
        else if (m_firstBreak >= 0)
            m_firstBreak += length;
    }
    return length;
}

void StyledText::remove(qsizetype position, qsizetype length) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    length = std::clamp<qsizetype>(length, 0, m_text.size() - position);
    if (length == 0)
        return;
    const qsizetype end = position + length;
    m_text.remove(position, length);
    // Positions before the removed range stay, those after it move back by length, and those
    // inside collapse to position.
    const auto moved = [&](qsizetype at) {
        return at <= position ? at : at >= end ? at - length : position;
    };
    std::vector<Run> runs;
    runs.reserve(m_runs.size());
    for (const Run& run : m_runs) {
        const Run shifted{moved(run.start), moved(run.end)};
        if (shifted.start == shifted.end)
            continue;
        // Runs that the removal brings together are joined: [0,3) and [5,8) after remove(3,2)
        // become [0,3) and [3,6), then [0,6).
        if (!runs.empty() && runs.back().end == shifted.start)
            runs.back().end = shifted.end;
        else
            runs.push_back(shifted);
    }
    m_runs = std::move(runs);
    // A cache of -1 passes neither test and stays -1.
    if (m_firstBreak >= end)
        m_firstBreak -= length;
    else if (m_firstBreak >= position)
        // The first line feed went: only the rest of that line is searched.
        m_firstBreak = m_text.indexOf(u'\n', position);
}

bool StyledText::isBold(qsizetype position) const {
    // The search finds the first run that ends after position; the character is bold only if that
    // run has started by then.
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), position,
                                     [](qsizetype p, const Run& run) { return p < run.end; });
    return it != m_runs.end() && it->start <= position;
}

bool StyledText::isBold(qsizetype from, qsizetype to) const {
    if (from >= to)
        return true;
    const auto it = std::upper_bound(m_runs.begin(), m_runs.end(), from,
                                     [](qsizetype p, const Run& run) { return p < run.end; });
    // One run must cover the whole range; this works because touching runs are always merged. An
    // empty range counts as bold.
    return it != m_runs.end() && it->start <= from && it->end >= to;
}

bool StyledText::boldAtCaret(qsizetype caret) const {
    if (m_text.isEmpty())
        return false;
    // On a paragraph's empty line the caret sits on a line feed, so the line feed before it
    // decides the format.
    const bool paragraphStart = caret == 0 || m_text.at(caret - 1) == u'\n';
    if (paragraphStart && caret < m_text.size() && m_text.at(caret) != u'\n')
        return isBold(caret);
    return caret > 0 && isBold(caret - 1);
}

void StyledText::setBold(qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, m_text.size());
    to = std::clamp<qsizetype>(to, from, m_text.size());
    if (from < to)
        addRun(from, to);
}

void StyledText::setPlain(qsizetype from, qsizetype to) {
    from = std::clamp<qsizetype>(from, 0, m_text.size());
    to = std::clamp<qsizetype>(to, from, m_text.size());
    if (from >= to)
        return;
    std::vector<Run> kept;
    kept.reserve(m_runs.size() + 1);
    for (const Run& run : m_runs) {
        // Runs outside [from, to) are kept whole; a run that overlaps it keeps only the parts
        // beyond it. The order stays sorted.
        if (run.end <= from || run.start >= to) {
            kept.push_back(run);
            continue;
        }
        if (run.start < from)
            kept.push_back({run.start, from});
        if (run.end > to)
            kept.push_back({to, run.end});
    }
    m_runs = std::move(kept);
}

void StyledText::addRun(qsizetype from, qsizetype to) {
    // Runs that meet or touch [from, to) merge with it.
    auto first = std::lower_bound(m_runs.begin(), m_runs.end(), from,
                                  [](const Run& run, qsizetype p) { return run.end < p; });
    auto last = first;
    Run merged{from, to};
    // Runs starting at or before to are absorbed: with [0,2), [4,6) and [8,9), addRun(2,4) merges
    // the first two into [0,6).
    while (last != m_runs.end() && last->start <= to) {
        merged.start = std::min(merged.start, last->start);
        merged.end = std::max(merged.end, last->end);
        ++last;
    }
    // The merged run goes where the absorbed ones were, which keeps the vector sorted.
    first = m_runs.erase(first, last);
    m_runs.insert(first, merged);
}

std::vector<StyledText::Run> StyledText::boldRuns(qsizetype from, qsizetype to) const {
    std::vector<Run> result;
    auto it = std::upper_bound(m_runs.begin(), m_runs.end(), from,
                               [](qsizetype p, const Run& run) { return p < run.end; });
    for (; it != m_runs.end() && it->start < to; ++it)
        result.push_back({std::max(it->start, from), std::min(it->end, to)});
    return result;
}

StyledText::Kind StyledText::kindAt(qsizetype position) const {
    const QChar c = m_text.at(position);
    if (c.isSpace())
        return Kind::Blank;
    // Surrogates count as word characters, so both halves of a pair stay inside a word.
    if (c.isLetterOrNumber() || c.isMark() || c == u'_' || c.isSurrogate())
        return Kind::Word;
    return Kind::Mark;
}

qsizetype StyledText::previousWord(qsizetype position) const {
    qsizetype p = std::clamp<qsizetype>(position, 0, m_text.size());
    while (p > 0 && kindAt(p - 1) == Kind::Blank)
        --p;
    // A mark is a word of its own. In "ab, cd" at 4, the blank is skipped and the answer is 2, the
    // comma.
    if (p > 0 && kindAt(p - 1) == Kind::Mark)
        return p - 1;
    while (p > 0 && kindAt(p - 1) == Kind::Word)
        --p;
    return p;
}

qsizetype StyledText::nextWord(qsizetype position) const {
    qsizetype p = std::clamp<qsizetype>(position, 0, m_text.size());
    const qsizetype size = m_text.size();
    // A line feed is a blank, so a move can cross into the next paragraph.
    if (p < size && kindAt(p) == Kind::Word)
        while (p < size && kindAt(p) == Kind::Word)
            ++p;
    else if (p < size && kindAt(p) == Kind::Mark)
        ++p;
    while (p < size && kindAt(p) == Kind::Blank)
        ++p;
    return p;
}

std::pair<qsizetype, qsizetype> StyledText::wordAt(qsizetype position) const {
    const qsizetype size = m_text.size();
    qsizetype p = std::clamp<qsizetype>(position, 0, size);
    // At the end of a word (a click behind its last letter) the word before is meant.
    if ((p == size || kindAt(p) != Kind::Word) && p > 0 && kindAt(p - 1) == Kind::Word)
        --p;
    if (p == size)
        return {p, p};
    const Kind kind = kindAt(p);
    if (kind == Kind::Mark)
        return {p, p + 1};
    qsizetype start = p;
    qsizetype end = p;
    // A run never reaches past a line feed.
    while (start > 0 && kindAt(start - 1) == kind && m_text.at(start - 1) != u'\n')
        --start;
    while (end < size && kindAt(end) == kind && m_text.at(end) != u'\n')
        ++end;
    // start equals end only at a line feed with no blank before it on its line. That feed is then
    // selected alone.
    if (start == end)
        ++end;
    return {start, end};
}
