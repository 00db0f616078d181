#include "textarea/textpieces.h"

#include "textarea/styledtext.h"

#include <QFontMetricsF>
#include <QStringView>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
    discardLayouts();
}

void TextPieces::setWidth(qreal width) {
    width = std::max<qreal>(width, 1);
    if (width == m_width)
        return;
    m_width = width;
    discardLayouts();
}

void TextPieces::discardLayouts() {
    for (int i = 0; i < count(); ++i) {
        Piece& piece = m_pieces[i];
        piece.layout.reset();
        piece.height = estimate(length(i));
    }
    invalidateFrom(0);
}

qreal TextPieces::estimate(qsizetype characters) const {
    const qreal lines = std::ceil(static_cast<qreal>(characters) * m_charWidth / m_width);
    return std::max<qreal>(1, lines) * m_lineHeight;
}

TextPieces::Piece TextPieces::newPiece(qsizetype span) const {
    Piece piece;
    piece.span = span;
    return piece;
}

namespace {
// The last boundary of a grapheme cluster at or before a position (a letter and its accents, a
// flag, an emoji sequence stay in one piece), looked for in the characters around it.
qsizetype clusterBoundaryAtOrBefore(const QString& text, qsizetype at) {
    constexpr qsizetype window = 64;
    const qsizetype from = std::max<qsizetype>(0, at - window);
    const qsizetype to = std::min(text.size(), at + window);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData() + from, to - from);
    finder.setPosition(at - from);
    if (finder.isAtBoundary())
        return at;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? at : from + previous;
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
            spans.push_back(end - position);
            position = end;
        }
        spans.push_back(paragraphEnd - position);
        position = paragraphEnd;
    }
    return spans;
}

void TextPieces::reset() {
    m_pieces.clear();
    m_preeditPosition = -1;
    m_preedit.clear();
    const qsizetype size = m_text.size();
    for (const qsizetype span : cut(0, size))
        m_pieces.push_back(newPiece(span));
    if (size == 0 || m_text.text().at(size - 1) == u'\n')
        m_pieces.push_back(newPiece(0)); // the empty last paragraph
    m_starts.assign(m_pieces.size() + 1, 0);
    m_tops.assign(m_pieces.size() + 1, 0);
    invalidateFrom(0);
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

int TextPieces::pieceAtY(qreal y) const {
    ensureTops(count());
    const auto it = std::upper_bound(m_tops.begin() + 1, m_tops.begin() + count() + 1, y);
    return std::min(static_cast<int>(it - m_tops.begin()) - 1, count() - 1);
}

int TextPieces::pieceOf(qsizetype position) const {
    ensureStarts(count());
    // The piece that holds the character at position; the end of the text is in the last one.
    const auto it =
        std::upper_bound(m_starts.begin() + 1, m_starts.begin() + count() + 1, position);
    return std::min(static_cast<int>(it - m_starts.begin()) - 1, count() - 1);
}

void TextPieces::change(qsizetype position, qsizetype removed, qsizetype added) {
    if (m_pieces.empty()) {
        reset();
        return;
    }
    // The pieces the change touched, in the old positions: from the one holding position to
    // the one holding the first character behind the removed ones.
    const int first = pieceOf(position);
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
    for (const qsizetype span : spans)
        pieces.push_back(newPiece(span));
    m_pieces.erase(m_pieces.begin() + first, m_pieces.begin() + last + 1);
    m_pieces.insert(m_pieces.begin() + first, std::make_move_iterator(pieces.begin()),
                    std::make_move_iterator(pieces.end()));
    m_starts.resize(m_pieces.size() + 1);
    m_tops.resize(m_pieces.size() + 1);
    invalidateFrom(first);
    for (int i = first; i < first + static_cast<int>(spans.size()); ++i)
        m_pieces[i].height = estimate(length(i));
    if (m_preeditPosition >= 0 && m_preeditPosition > position)
        m_preeditPosition = std::max(position, m_preeditPosition - removed) + added;
}

void TextPieces::formatChanged(qsizetype from, qsizetype to) {
    if (from >= to)
        return;
    const int last = pieceOf(to - 1);
    for (int i = pieceOf(from); i <= last; ++i)
        m_pieces[i].layout.reset(); // the estimated height stays the last real one
}

void TextPieces::setPreedit(qsizetype position, const QString& text) {
    if (m_preeditPosition >= 0)
        m_pieces[pieceOf(m_preeditPosition)].layout.reset();
    m_preeditPosition = text.isEmpty() ? -1 : position;
    m_preedit = text;
    if (m_preeditPosition >= 0)
        m_pieces[pieceOf(m_preeditPosition)].layout.reset();
}

QTextLayout& TextPieces::layout(int index) {
    Piece& piece = m_pieces[index];
    if (piece.layout)
        return *piece.layout;
    const qsizetype from = start(index);
    const qsizetype characters = length(index);
    piece.layout = std::make_unique<QTextLayout>(m_text.text().mid(from, characters), m_font);
    QTextLayout& layout = *piece.layout;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    QList<QTextLayout::FormatRange> formats;
    // The layout's text holds the text being composed at its place: the runs behind it move on
    // by its length, and a run around it takes it in (it is typed in the format there).
    const bool composing = m_preeditPosition >= 0 && pieceOf(m_preeditPosition) == index;
    const qsizetype preeditAt = composing ? m_preeditPosition - from : -1;
    const qsizetype preeditLength = composing ? m_preedit.size() : 0;
    for (const StyledText::Run& run : m_text.boldRuns(from, from + characters)) {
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
        layout.setPreeditArea(static_cast<int>(m_preeditPosition - from), m_preedit);
        QTextLayout::FormatRange range;
        range.start = static_cast<int>(m_preeditPosition - from);
        range.length = static_cast<int>(m_preedit.size());
        range.format.setFontUnderline(true);
        formats.append(range);
    }
    layout.setFormats(formats);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(m_width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    ++m_layoutsMade;
    if (y != piece.height) {
        piece.height = std::max(y, m_lineHeight);
        m_topsValid = std::min(m_topsValid, index); // the tops behind it move
    }
    return layout;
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
    // The end of a wrapped line is the start of the next one, and so is the end of a piece cut
    // inside a paragraph: the caret stays on this line.
    const int end = textLine.textStart() + textLine.textLength();
    const bool lineGoesOn =
        line + 1 < layout.lineCount() || (index + 1 < count() && !endsParagraph(index));
    if (lineGoesOn && position >= end)
        return std::max(textLine.textStart(), end - 1);
    return std::min(position, end);
}

QRectF TextPieces::caretRect(qsizetype position) {
    position = std::clamp<qsizetype>(position, 0, m_text.size());
    const int index = pieceOf(position);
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
    const int index = pieceOf(m_preeditPosition);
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
    const int index = pieceOf(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    if (line > 0)
        return start(index) + onLine(index, line - 1, x);
    if (index == 0)
        return -1;
    QTextLayout& above = this->layout(index - 1);
    return start(index - 1) + onLine(index - 1, above.lineCount() - 1, x);
}

qsizetype TextPieces::lineBelow(qsizetype position, qreal x) {
    const int index = pieceOf(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    if (line + 1 < layout.lineCount())
        return start(index) + onLine(index, line + 1, x);
    if (index + 1 >= count())
        return -1;
    QTextLayout& below = this->layout(index + 1);
    return start(index + 1) + onLine(index + 1, 0, x);
}

qsizetype TextPieces::lineStart(qsizetype position) {
    const int index = pieceOf(position);
    QTextLayout& layout = this->layout(index);
    return start(index) + layout.lineAt(lineOf(layout, position - start(index))).textStart();
}

qsizetype TextPieces::lineEnd(qsizetype position) {
    const int index = pieceOf(position);
    QTextLayout& layout = this->layout(index);
    const int line = lineOf(layout, position - start(index));
    const QTextLine textLine = layout.lineAt(line);
    qsizetype end = textLine.textStart() + textLine.textLength();
    // A wrapped line ends before the blank it broke at, the last line of a paragraph at its
    // end. A piece cut inside a paragraph ends its last line early: the end of the text there
    // is the start of the next piece's first line, so the caret stays before the last character.
    const bool cutPiece = index + 1 < count() && !endsParagraph(index);
    if ((line + 1 < layout.lineCount() && end > textLine.textStart() &&
         m_text.text().at(start(index) + end - 1).isSpace()) ||
        (line + 1 == layout.lineCount() && cutPiece))
        end = std::max<qsizetype>(textLine.textStart(), end - 1);
    return start(index) + std::min(end, length(index));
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
