#include "textarea/textpieces.h"

#include "textarea/boundaries.h"
#include "textarea/styledtext.h"

#include <QFontMetricsF>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <utility>

TextPieces::TextPieces(const StyledText& text, qsizetype pieceLimit)
    : m_text(text), m_pieceLimit(std::max<qsizetype>(pieceLimit, 2)) {
    setFont(QFont());
    reset();
}

TextPieces::~TextPieces() = default;

void TextPieces::setFont(const QFont& font) {
    m_font = font;
    m_boldFont = font;
    m_boldFont.setBold(true);
    const QFontMetricsF metrics(font);
    m_lineHeight = std::max<qreal>(1, metrics.height());
    // Bold first lines and wide letters: a little more than the average keeps the estimated
    // heights near the real ones.
    m_charWidth = std::max<qreal>(1, metrics.averageCharWidth() * 1.05);
    recut();
}

void TextPieces::setWidth(qreal width) {
    width = std::max<qreal>(width, 1);
    if (width == m_width)
        return;
    m_width = width;
    recut();
}

qreal TextPieces::estimate(qsizetype characters) const {
    const qreal lines = std::ceil(static_cast<qreal>(characters) * m_charWidth / m_width);
    return std::max<qreal>(1, lines) * m_lineHeight;
}

namespace {
// The last boundary of a grapheme cluster at or before a position: a letter and its accents, a
// flag, an emoji sequence stay in one piece.
qsizetype clusterBoundaryAtOrBefore(const QString& text, qsizetype at) {
    return boundaries::near(text, QTextBoundaryFinder::Grapheme, at, 64,
                            boundaries::Side::AtOrBefore);
}

// The last place at or before position where a line may break: the start of the word an edit
// there changed. A word longer than the window is wider than any line, so what lies before it
// wraps the same whatever happens inside it.
qsizetype breakAtOrBefore(const QString& text, qsizetype position) {
    return boundaries::near(text, QTextBoundaryFinder::Line, position, 4096,
                            boundaries::Side::AtOrBefore);
}
} // namespace

std::vector<qsizetype> TextPieces::cut(qsizetype from, qsizetype to) const {
    std::vector<qsizetype> spans;
    const QString& text = m_text.text();
    qsizetype position = from;
    while (position < to) {
        // The paragraph's end, searched only up to the end of the range.
        const qsizetype feed = QStringView(text).mid(position, to - position).indexOf(u'\n');
        const qsizetype paragraphEnd = feed < 0 ? to : position + feed + 1;
        while (paragraphEnd - position > m_pieceLimit) {
            qsizetype end = position + m_pieceLimit;
            const qsizetype blank = QStringView(text)
                                        .mid(position + m_pieceLimit / 2, m_pieceLimit / 2)
                                        .lastIndexOf(u' ');
            if (blank >= 0)
                end = position + m_pieceLimit / 2 + blank + 1;
            // Never inside what the reader sees as one character (nor between the halves of
            // one), unless the whole piece would be one.
            const qsizetype boundary = clusterBoundaryAtOrBefore(text, end);
            if (boundary > position)
                end = boundary;
            else if (text.at(end - 1).isHighSurrogate())
                --end;
            // The line feed alone would make a line of its own: it stays with the paragraph.
            if (end == paragraphEnd - 1 && text.at(end) == u'\n')
                break;
            spans.push_back(end - position);
            position = end;
        }
        spans.push_back(paragraphEnd - position);
        position = paragraphEnd;
    }
    return spans;
}

void TextPieces::reset() {
    m_preeditPosition = -1;
    m_preedit.clear();
    recut();
}

void TextPieces::recut() {
    m_pieces.clear();
    const qsizetype size = m_text.size();
    const QString& text = m_text.text();
    qsizetype position = 0;
    m_unsettled = 0;
    for (const qsizetype span : cut(0, size)) {
        Piece piece;
        piece.span = span;
        piece.startsLine = position == 0 || text.at(position - 1) == u'\n';
        m_unsettled += piece.startsLine ? 0 : 1;
        m_pieces.push_back(std::move(piece));
        position += span;
    }
    if (size == 0 || text.at(size - 1) == u'\n')
        m_pieces.emplace_back(); // the empty last paragraph
    m_starts.assign(m_pieces.size() + 1, 0);
    m_tops.assign(m_pieces.size() + 1, 0);
    m_startsValid = 0;
    m_topsValid = 0;
    for (int i = 0; i < count(); ++i)
        m_pieces[i].height = estimate(length(i));
}

void TextPieces::invalidateFrom(int piece) {
    m_startsValid = std::min(m_startsValid, piece);
    m_topsValid = std::min(m_topsValid, piece);
}

void TextPieces::ensureStarts(int upTo) const {
    for (; m_startsValid < upTo; ++m_startsValid)
        m_starts[m_startsValid + 1] = m_starts[m_startsValid] + m_pieces[m_startsValid].span;
}

void TextPieces::ensureTops(int upTo) const {
    for (; m_topsValid < upTo; ++m_topsValid)
        m_tops[m_topsValid + 1] = m_tops[m_topsValid] + m_pieces[m_topsValid].height;
}

qsizetype TextPieces::start(int piece) const {
    ensureStarts(piece);
    return m_starts[piece];
}

bool TextPieces::endsParagraph(int piece) const {
    const qsizetype span = m_pieces[piece].span;
    return span > 0 && m_text.text().at(start(piece) + span - 1) == u'\n';
}

qsizetype TextPieces::length(int piece) const {
    return m_pieces[piece].span - (endsParagraph(piece) ? 1 : 0);
}

qreal TextPieces::top(int piece) const {
    ensureTops(piece);
    return m_tops[piece];
}

qreal TextPieces::height() const {
    return top(count());
}

int TextPieces::pieceAtY(qreal y) {
    for (;;) {
        ensureTops(count());
        const auto it = std::upper_bound(m_tops.begin() + 1, m_tops.begin() + count() + 1, y);
        const int piece = std::min(static_cast<int>(it - m_tops.begin()) - 1, count() - 1);
        const int unsettled = firstUnsettled(throughEnd(piece));
        if (unsettled < 0 || piece - unsettled >= walkLimit)
            return piece;
        // The pieces before it get their real heights on the way: look again.
        settledPiece(start(piece));
    }
}

int TextPieces::pieceOf(qsizetype position) const {
    ensureStarts(count());
    // The piece that holds the character at position; the end of the text is in the last one.
    const auto it =
        std::upper_bound(m_starts.begin() + 1, m_starts.begin() + count() + 1, position);
    return std::min(static_cast<int>(it - m_starts.begin()) - 1, count() - 1);
}

void TextPieces::setStartsLine(int piece, bool known) {
    if (piece >= count() || m_pieces[piece].startsLine == known)
        return;
    m_pieces[piece].startsLine = known;
    m_unsettled += known ? -1 : 1;
}

int TextPieces::firstUnsettled(int upTo) const {
    if (m_unsettled == 0)
        return -1;
    int found = -1;
    for (int piece = upTo; piece > 0 && !endsParagraph(piece - 1); --piece)
        if (!m_pieces[piece].startsLine)
            found = piece;
    return found;
}

void TextPieces::unsettleAround(qsizetype from, qsizetype to) {
    // The piece behind too: its start was a line start before, and is again if the lines agree.
    const int last = throughEnd(pieceOf(to));
    for (int piece = pieceOf(breakAtOrBefore(m_text.text(), from)); piece <= last; ++piece)
        if (!startsParagraph(piece))
            setStartsLine(piece, false);
}

int TextPieces::throughEnd(int piece) const {
    return piece + 1 < count() && !endsParagraph(piece) ? piece + 1 : piece;
}

int TextPieces::settledPiece(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const int target = pieceOf(position);
    const int unsettled = firstUnsettled(throughEnd(target));
    if (unsettled < 0 || target - unsettled >= walkLimit)
        return target; // found already, or left to settleSome
    // From the last piece known to start a line on, each one's end is found in turn; only the
    // layouts near the one asked for are kept.
    const Qt::LayoutDirection paragraph = direction(target);
    for (int piece = unsettled - 1;; ++piece) {
        settleEnd(piece, piece >= target - 1, paragraph);
        if (piece + 1 >= count() || position < start(piece) + m_pieces[piece].span)
            return piece;
    }
}

qsizetype TextPieces::preeditIn(qsizetype from, qsizetype end) const {
    // At the end of the text or of a paragraph, the text being composed belongs to the layout
    // that ends there; at any other place to the one that holds the character there.
    const QString& text = m_text.text();
    const qsizetype at = m_preeditPosition;
    const bool in =
        at >= from && (at < end || (at == end && (end == text.size() || text.at(end) == u'\n')));
    return in ? at - from : -1;
}

std::unique_ptr<QTextLayout> TextPieces::makeLayout(qsizetype from, qsizetype to, qsizetype end,
                                                    Qt::LayoutDirection direction) const {
    const QString& text = m_text.text();
    auto made = std::make_unique<QTextLayout>(text.mid(from, end - from), m_font);
    QTextLayout& layout = *made;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    // A right-to-left paragraph stands flush right, as the toolkit's text areas align it.
    option.setAlignment(direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    // The layout's text holds the text being composed at its place: the runs behind it move on
    // by its length, and a run around it takes it in (it is typed in the format there).
    const qsizetype preeditAt = preeditIn(from, end);
    const bool composing = preeditAt >= 0;
    const qsizetype preeditLength = composing ? m_preedit.size() : 0;
    for (const StyledText::Run& run : m_text.boldRuns(from, end)) {
        qsizetype runStart = run.start - from;
        qsizetype runEnd = run.end - from;
        if (composing && runStart >= preeditAt)
            runStart += preeditLength;
        if (composing && runEnd > preeditAt)
            runEnd += preeditLength;
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(runStart);
        range.length = static_cast<int>(runEnd - runStart);
        range.format.setFontWeight(QFont::Bold);
        formats.append(range);
    }
    if (composing) {
        layout.setPreeditArea(static_cast<int>(preeditAt), m_preedit);
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(preeditAt);
        range.length = static_cast<int>(preeditLength);
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout.setFormats(formats);
    // Lines up to the one that reaches to; the text behind is there only for the line breaks.
    const qsizetype toInLayout =
        to - from + (composing && preeditAt < to - from ? preeditLength : 0);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        if (line.textStart() + line.textLength() >= toInLayout)
            break;
    }
    layout.endLayout();
    return made;
}

qsizetype TextPieces::lookahead(qsizetype to) const {
    // The line that ends at to breaks there because the word behind does not fit: the layout
    // sees that word (as much of it as any line could hold), and the blanks behind it.
    const QString& text = m_text.text();
    constexpr qsizetype window = 4096;
    qsizetype end = std::min(text.size(), to + window);
    const qsizetype feed = QStringView(text).mid(to, end - to).indexOf(u'\n');
    if (feed >= 0)
        end = to + feed;
    if (end == to)
        return to;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text.constData() + to, end - to);
    finder.setPosition(1);
    const qsizetype next = finder.isAtBoundary() ? 1 : finder.toNextBoundary();
    return next < 0 ? end : to + next;
}

Qt::LayoutDirection TextPieces::direction(int piece) const {
    while (!startsParagraph(piece))
        --piece;
    // A piece inside a paragraph runs in the paragraph's direction, which its first strong
    // letter gives, as for the paragraph laid out whole (looked for near its start).
    constexpr qsizetype window = 1 << 16;
    const qsizetype from = start(piece);
    return QStringView(m_text.text())
                   .mid(from, std::min(window, m_text.size() - from))
                   .isRightToLeft()
               ? Qt::RightToLeft
               : Qt::LeftToRight;
}

qsizetype TextPieces::fromLayout(qsizetype from, qsizetype preeditAt, qsizetype inLayout) const {
    if (preeditAt < 0 || inLayout <= preeditAt)
        return from + inLayout;
    return std::max(from + preeditAt, from + inLayout - m_preedit.size());
}

void TextPieces::measured(int piece, qreal height) {
    height = std::max(height, m_lineHeight);
    if (height != m_pieces[piece].height) {
        m_pieces[piece].height = height;
        m_topsValid = std::min(m_topsValid, piece); // the tops behind it move
    }
}

void TextPieces::settleEnd(int index, bool keepLayout, Qt::LayoutDirection direction) {
    const QString& text = m_text.text();
    while (index + 1 < count() && !endsParagraph(index) && !m_pieces[index + 1].startsLine) {
        const qsizetype from = start(index);
        const qsizetype boundary = from + m_pieces[index].span;
        // Laid out a little past the boundary, further each time, until the line that holds it
        // is sure: one that ends at it, one that ends before the text laid out does, or the
        // paragraph's last.
        std::unique_ptr<QTextLayout> layout;
        qsizetype lineStart = 0;
        qsizetype lineEnd = 0;
        qreal lineTop = 0;
        qreal lineBottom = 0;
        for (qsizetype reach = 256;; reach *= 4) {
            qsizetype end = std::min(text.size(), boundary + reach);
            const qsizetype feed = QStringView(text).mid(boundary, end - boundary).indexOf(u'\n');
            if (feed >= 0)
                end = boundary + feed;
            layout = makeLayout(from, boundary, end, direction);
            ++m_layoutsMade;
            const QTextLine last = layout->lineAt(layout->lineCount() - 1);
            const qsizetype preeditAt = preeditIn(from, end);
            lineStart = fromLayout(from, preeditAt, last.textStart());
            lineEnd = fromLayout(from, preeditAt, last.textStart() + last.textLength());
            lineTop = last.y();
            lineBottom = last.y() + last.height();
            if (lineEnd == boundary || lineEnd < end || end == text.size() || text.at(end) == u'\n')
                break;
        }
        Piece& piece = m_pieces[index];
        if (lineEnd == boundary) {
            // The boundary is a line start already (and a layout made before is right).
            measured(index, lineBottom);
            if (keepLayout || piece.layout) { // one made before may have seen other text behind
                piece.layout = std::move(layout);
                piece.direction = direction;
            }
            piece.provisional = false;
            setStartsLine(index + 1, true);
            return;
        }
        Piece& next = m_pieces[index + 1];
        if (lineStart > from) {
            // The line holding the boundary starts the next piece.
            const qsizetype moved = boundary - lineStart;
            piece.span -= moved;
            piece.layout.reset();
            measured(index, lineTop);
            next.span += moved;
            next.layout.reset();
            next.height = estimate(next.span);
            invalidateFrom(index); // its end moved
            m_movedUpTo = std::max(m_movedUpTo, boundary + next.span - moved);
            setStartsLine(index + 1, true);
            if (index + 2 < count() && !endsParagraph(index + 1))
                setStartsLine(index + 2, false);
            return;
        }
        // The whole piece is the start of a line that goes on behind it: one piece with the
        // next, and its end looked for again.
        piece.span += next.span;
        piece.layout.reset();
        m_movedUpTo = std::max(m_movedUpTo, from + piece.span);
        setStartsLine(index + 1, true); // it is gone
        m_pieces.erase(m_pieces.begin() + index + 1);
        m_starts.resize(m_pieces.size() + 1);
        m_tops.resize(m_pieces.size() + 1);
        invalidateFrom(index); // its end moved
        measured(index, estimate(length(index)));
        // The new next piece was found to start a line only behind the one that went.
        if (index + 1 < count() && !endsParagraph(index))
            setStartsLine(index + 1, false);
    }
}

void TextPieces::change(qsizetype position, qsizetype removed, qsizetype added) {
    if (m_pieces.empty()) {
        reset();
        return;
    }
    // The pieces the change touched, in the old positions: from the one holding position to
    // the one holding the first character behind the removed ones. A change at the start of a
    // piece inside a paragraph is cut with the piece before it (else a line feed typed there
    // would make a piece, and a line, of its own).
    int first = pieceOf(position);
    if (first > 0 && position == start(first) && !endsParagraph(first - 1))
        --first;
    const int last = pieceOf(position + removed);
    const qsizetype from = start(first);
    const qsizetype to = start(last) + m_pieces[last].span - removed + added;
    const bool wasLast = last == count() - 1;
    std::vector<qsizetype> spans = cut(from, to);
    const QString& text = m_text.text();
    if (wasLast && (to == 0 || text.at(to - 1) == u'\n'))
        spans.push_back(0); // the empty last paragraph stays
    std::vector<Piece> pieces;
    pieces.reserve(spans.size());
    qsizetype at = from;
    const bool firstStartsParagraph = startsParagraph(first);
    for (const qsizetype span : spans) {
        Piece piece;
        piece.span = span;
        piece.startsLine = at == from ? firstStartsParagraph : text.at(at - 1) == u'\n';
        pieces.push_back(std::move(piece));
        at += span;
    }
    for (int i = first; i <= last; ++i)
        setStartsLine(i, true); // they go
    m_pieces.erase(m_pieces.begin() + first, m_pieces.begin() + last + 1);
    for (const Piece& piece : pieces)
        m_unsettled += piece.startsLine ? 0 : 1;
    m_pieces.insert(m_pieces.begin() + first, std::make_move_iterator(pieces.begin()),
                    std::make_move_iterator(pieces.end()));
    m_starts.resize(m_pieces.size() + 1);
    m_tops.resize(m_pieces.size() + 1);
    invalidateFrom(first);
    const int end = first + static_cast<int>(spans.size());
    for (int i = first; i < end; ++i)
        m_pieces[i].height = estimate(length(i));
    // The piece behind them starts a line if it starts a paragraph; else that is to be seen.
    if (end < count())
        setStartsLine(end, startsParagraph(end));
    unsettleAround(position, position + added);
    if (m_preeditPosition >= 0 && m_preeditPosition > position)
        m_preeditPosition = std::max(position, m_preeditPosition - removed) + added;
}

void TextPieces::formatChanged(qsizetype from, qsizetype to) {
    if (from >= to)
        return;
    const int last = pieceOf(to - 1);
    for (int i = pieceOf(from); i <= last; ++i)
        m_pieces[i].layout.reset(); // the estimated height stays the last real one
    // Bold letters are wider: the lines there may wrap anew.
    unsettleAround(from, to - 1);
}

void TextPieces::setPreedit(qsizetype position, const QString& text) {
    if (m_preeditPosition >= 0) {
        m_pieces[pieceOf(m_preeditPosition)].layout.reset();
        unsettleAround(m_preeditPosition, m_preeditPosition);
    }
    m_preeditPosition = text.isEmpty() ? -1 : position;
    m_preedit = text;
    if (m_preeditPosition >= 0) {
        m_pieces[pieceOf(m_preeditPosition)].layout.reset();
        unsettleAround(m_preeditPosition, m_preeditPosition);
    }
}

QTextLayout& TextPieces::layout(int index) {
    // Where the piece starts and ends is found first, unless that is far to go.
    if (firstUnsettled(throughEnd(index)) >= 0)
        settledPiece(start(index));
    const bool found = firstUnsettled(throughEnd(index)) < 0;
    Piece& piece = m_pieces[index];
    // An edit before the paragraph's first strong letter, or one that joined it to another,
    // may have turned its direction.
    const Qt::LayoutDirection paragraph = direction(index);
    if (piece.layout && piece.direction != paragraph)
        piece.layout.reset();
    if (piece.layout && found)
        piece.provisional = false;
    if (!piece.layout) {
        const qsizetype from = start(index);
        const qsizetype to = from + length(index);
        piece.provisional = !found;
        piece.layout = makeLayout(from, to, lookahead(to), paragraph);
        piece.direction = paragraph;
        ++m_layoutsMade;
        const QTextLayout& made = *piece.layout;
        const QTextLine last = made.lineAt(made.lineCount() - 1);
        measured(index, last.y() + last.height());
    }
    return *piece.layout;
}

int TextPieces::lineOf(const QTextLayout& layout, qsizetype inPiece) const {
    const int lines = layout.lineCount();
    for (int i = 0; i < lines; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (inPiece < line.textStart() + line.textLength())
            return i;
    }
    return lines - 1;
}

int TextPieces::onLine(int index, int line, qreal x) {
    const QTextLayout& layout = this->layout(index);
    const QTextLine textLine = layout.lineAt(line);
    const int position = textLine.xToCursor(x);
    // The end of a wrapped line is the start of the next one (the last line of a piece inside a
    // paragraph is wrapped too): the caret stays on this line.
    const int end = textLine.textStart() + textLine.textLength();
    const bool lineGoesOn =
        line + 1 < layout.lineCount() || (index + 1 < count() && !endsParagraph(index));
    if (lineGoesOn && position >= end)
        return std::max(textLine.textStart(), end - 1);
    return std::min(position, end);
}

QRectF TextPieces::caretRect(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const int index = settledPiece(position);
    QTextLayout& layout = this->layout(index);
    int inPiece = static_cast<int>(position - start(index));
    if (m_preeditPosition >= 0 && position > m_preeditPosition &&
        pieceOf(m_preeditPosition) == index)
        inPiece += static_cast<int>(m_preedit.size());
    const QTextLine line = layout.lineAt(std::max(0, lineOf(layout, inPiece)));
    if (!line.isValid())
        return QRectF(0, top(index), 1, m_lineHeight);
    const qreal x = line.cursorToX(inPiece);
    return QRectF(x, top(index) + line.y(), 1, line.height());
}

QRectF TextPieces::preeditCaretRect(qsizetype cursor) {
    if (m_preeditPosition < 0)
        return caretRect(0);
    const int index = settledPiece(m_preeditPosition);
    QTextLayout& layout = this->layout(index);
    const int inPiece = static_cast<int>(m_preeditPosition - start(index) +
                                         std::clamp<qsizetype>(cursor, 0, m_preedit.size()));
    const QTextLine line = layout.lineAt(std::max(0, lineOf(layout, inPiece)));
    if (!line.isValid())
        return QRectF(0, top(index), 1, m_lineHeight);
    return QRectF(line.cursorToX(inPiece), top(index) + line.y(), 1, line.height());
}

qsizetype TextPieces::positionAt(QPointF point) {
    if (point.y() < 0)
        return 0;
    const int index = pieceAtY(point.y());
    QTextLayout& layout = this->layout(index);
    const qreal y = point.y() - top(index);
    const qsizetype from = start(index);
    if (y >= layout.boundingRect().bottom() && index == count() - 1)
        return m_text.size();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        if (y < line.y() + line.height() || i == layout.lineCount() - 1)
            return from + onLine(index, i, point.x());
    }
    return from;
}

qsizetype TextPieces::lineAbove(qsizetype position, qreal x) {
    const int index = settledPiece(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    if (line > 0)
        return start(index) + onLine(index, line - 1, x);
    if (index == 0)
        return -1;
    // The piece before is looked for by place: finding its start may join pieces before it.
    const int before = settledPiece(start(index) - 1);
    const int last = this->layout(before).lineCount() - 1;
    return start(before) + onLine(before, last, x);
}

qsizetype TextPieces::lineBelow(qsizetype position, qreal x) {
    const int index = settledPiece(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    if (line + 1 < layout.lineCount())
        return start(index) + onLine(index, line + 1, x);
    if (index + 1 >= count())
        return -1;
    const int after = settledPiece(start(index) + m_pieces[index].span);
    return start(after) + onLine(after, 0, x);
}

qsizetype TextPieces::lineStart(qsizetype position) {
    const int index = settledPiece(position);
    QTextLayout& layout = this->layout(index);
    return start(index) + layout.lineAt(lineOf(layout, position - start(index))).textStart();
}

qsizetype TextPieces::lineEnd(qsizetype position) {
    const int index = settledPiece(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    const QTextLine textLine = layout.lineAt(line);
    qsizetype end = textLine.textStart() + textLine.textLength();
    // A wrapped line ends before the blank it broke at (the last line of a piece inside a
    // paragraph is wrapped too), the last line of a paragraph at its end.
    const bool wrapped =
        line + 1 < layout.lineCount() || (index + 1 < count() && !endsParagraph(index));
    if (wrapped && end > textLine.textStart() && m_text.text().at(start(index) + end - 1).isSpace())
        end = std::max<qsizetype>(textLine.textStart(), end - 1);
    return start(index) + std::min(end, length(index));
}

qsizetype TextPieces::takeMovedUpTo() {
    return std::exchange(m_movedUpTo, 0);
}

bool TextPieces::isSettling() const {
    return std::any_of(m_pieces.begin(), m_pieces.end(),
                       [](const Piece& piece) { return piece.layout && piece.provisional; });
}

bool TextPieces::settleSome(int pieces) {
    int target = -1;
    Qt::LayoutDirection paragraph = Qt::LeftToRight;
    for (int made = 0; made < pieces;) {
        if (target < 0 || target >= count() || !m_pieces[target].layout ||
            !m_pieces[target].provisional) {
            const auto found =
                std::find_if(m_pieces.begin(), m_pieces.end(),
                             [](const Piece& piece) { return piece.layout && piece.provisional; });
            if (found == m_pieces.end())
                return false;
            target = static_cast<int>(found - m_pieces.begin());
            paragraph = direction(target);
        }
        const int unsettled = firstUnsettled(throughEnd(target));
        if (unsettled < 0) {
            m_pieces[target].provisional = false;
            continue;
        }
        // One more step of the walk from the paragraph's start to it.
        settleEnd(unsettled - 1, unsettled - 1 >= target - 1, paragraph);
        ++made;
    }
    return isSettling();
}

void TextPieces::keepLayoutsNear(int from, int to) {
    if (m_layoutsMade - m_layoutsAtTrim < keptLayouts)
        return;
    m_layoutsAtTrim = m_layoutsMade;
    // The pieces just above and below the view stay: Up, Down and the wheel reach them next.
    constexpr int around = 4;
    for (int i = 0; i < count(); ++i)
        if (i < from - around || i > to + around)
            m_pieces[i].layout.reset();
}

qsizetype TextPieces::laidOutCharacters() const {
    qsizetype characters = 0;
    for (int i = 0; i < count(); ++i)
        if (m_pieces[i].layout)
            characters += length(i);
    return characters;
}
