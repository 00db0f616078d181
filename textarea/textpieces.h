#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class QTextLayout;
class StyledText;

// The layout of the description area's text, made only where it is looked at. Paragraphs are
// cut into pieces of at most pieceLimit characters (at a blank where there is one); a piece is
// laid out with a QTextLayout of its own when it is asked for, and until then counts with an
// estimated height. Coordinates are those of the text: (0, 0) is the top left of the first
// line, lines are width wide.
//
// A long paragraph wraps into the same lines as laid out whole: once a piece is laid out, the
// boundary to the next one moves back to the start of the line that holds it, so every piece
// of a paragraph starts a line. Where a piece starts is known only when the one before it was
// laid out, so asking for a piece in a paragraph lays out (and lets go of) the ones before it
// first, once. Far into a long paragraph that would take long: the piece is laid out at once as
// if it started a line, and settleSome goes on looking, a few pieces at a time, until its lines
// are the paragraph's own. An edit has the pieces behind it checked until their lines agree
// again.
class TextPieces {
public:
    static constexpr qsizetype defaultPieceLimit = 4000;

    explicit TextPieces(const StyledText& text, qsizetype pieceLimit = defaultPieceLimit);
    ~TextPieces();
    TextPieces(const TextPieces&) = delete;
    TextPieces& operator=(const TextPieces&) = delete;

    // Both discard every layout (the heights are estimated anew).
    void setFont(const QFont& font);
    void setWidth(qreal width);
    const QFont& font() const { return m_font; }
    qreal width() const { return m_width; }
    qreal lineHeight() const { return m_lineHeight; }

    // The whole text is new.
    void reset();
    // The text changed at position: removed characters went, added ones came (as
    // QTextDocument::contentsChange tells); only the pieces the change touched are cut anew.
    void change(qsizetype position, qsizetype removed, qsizetype added);
    // The format of [from, to) changed: the pieces there are laid out again when asked for.
    void formatChanged(qsizetype from, qsizetype to);
    // Text being composed by an input method, shown at position (none when text is empty).
    void setPreedit(qsizetype position, const QString& text);

    int count() const { return static_cast<int>(m_pieces.size()); }
    qreal height() const;
    qsizetype start(int piece) const;
    qsizetype length(int piece) const; // without the line feed that ends it
    qreal top(int piece) const;
    qreal pieceHeight(int piece) const { return m_pieces[piece].height; }
    // The piece at y, its place in the paragraph found (pieces before it may be laid out).
    int pieceAtY(qreal y);
    // The piece that holds position as the pieces stand now (laying one out may move its end).
    int pieceOf(qsizetype position) const;
    // Whether the paragraph that holds position runs right to left (its first strong letter).
    bool isRightToLeftAt(qsizetype position) const {
        return direction(pieceOf(position)) == Qt::RightToLeft;
    }
    bool isLaidOut(int piece) const { return m_pieces[piece].layout != nullptr; }
    // The piece's layout, made now if there is none. Pieces are best asked for in order or as
    // pieceAtY gives them: finding where a piece starts may join pieces before it.
    QTextLayout& layout(int piece);
    // At most this many pieces are laid out at once to find where the one asked for starts.
    static constexpr int walkLimit = 64;
    // Whether a piece is laid out before its start was found (its lines may still change).
    bool isSettling() const;
    // Lays out up to that many pieces on the way to such a piece; whether any is left.
    bool settleSome(int pieces);
    // The end of the text whose lines moved since the last call, as the start of a piece was
    // found (0 for none).
    qsizetype takeMovedUpTo();

    // The caret's place at position: top, left and height of its line.
    QRectF caretRect(qsizetype position);
    // The caret inside the text being composed (at that many of its characters).
    QRectF preeditCaretRect(qsizetype cursor);
    qsizetype positionAt(QPointF point);
    // The position on the visual line above or below, at x (-1 above the first line or below
    // the last).
    qsizetype lineAbove(qsizetype position, qreal x);
    qsizetype lineBelow(qsizetype position, qreal x);
    qsizetype lineStart(qsizetype position);
    qsizetype lineEnd(qsizetype position);

    // Keeps the layouts of the pieces from..to (and a few around them) and lets the others go
    // once many pieces were laid out since the last time: scrolling through a text of many
    // megabytes must not keep a layout of all of it. The heights found stay.
    void keepLayoutsNear(int from, int to);
    static constexpr int keptLayouts = 64;

    // How much laying out was done: characters in pieces laid out now, and pieces laid out
    // since the start.
    qsizetype laidOutCharacters() const;
    qint64 layoutsMade() const { return m_layoutsMade; }

private:
    struct Piece {
        qsizetype span = 0; // characters, with the line feed that ends it
        qreal height = 0;
        // Its lines are those of the span's characters; the text may go on behind them, to be
        // broken as in the paragraph.
        std::unique_ptr<QTextLayout> layout;
        // Known to start a line of its paragraph laid out whole (a paragraph's first piece
        // always does).
        bool startsLine = true;
        // The layout was made before its start or end was found.
        bool provisional = false;
        Qt::LayoutDirection direction = Qt::LeftToRight; // the layout's
    };
    std::vector<qsizetype> cut(qsizetype from, qsizetype to) const;
    // The pieces cut anew from the text, none laid out.
    void recut();
    qreal estimate(qsizetype characters) const;
    bool endsParagraph(int piece) const;
    bool startsParagraph(int piece) const { return piece == 0 || endsParagraph(piece - 1); }
    void invalidateFrom(int piece);
    void ensureStarts(int upTo) const;
    void ensureTops(int upTo) const;
    void setStartsLine(int piece, bool known);
    // Where the start of a piece is to be found again after the text changed in [from, to]: the
    // line before the one a change touches may take up or give away a word, and the piece
    // behind starts a line again only if the lines agree.
    void unsettleAround(qsizetype from, qsizetype to);
    // The piece itself, or the next one if the paragraph goes on: the pieces whose start must be
    // known to lay it out.
    int throughEnd(int piece) const;
    Qt::LayoutDirection direction(int piece) const;
    // The first piece of the paragraph, up to the one given, whose start is not yet found.
    int firstUnsettled(int upTo) const;
    // The piece holding position, with its start and its end found.
    int settledPiece(qsizetype position);
    // Finds where the piece after this one starts (this one's start being found): at the start
    // of the line that holds their boundary. Its layout is kept when asked to.
    void settleEnd(int piece, bool keepLayout, Qt::LayoutDirection direction);
    // A layout of the text [from, end) with the lines up to the one that reaches to.
    std::unique_ptr<QTextLayout> makeLayout(qsizetype from, qsizetype to, qsizetype end,
                                            Qt::LayoutDirection direction) const;
    // How far past to a layout of a line ending there must see.
    qsizetype lookahead(qsizetype to) const;
    // Where the text being composed stands in a layout of [from, end), -1 if not in it.
    qsizetype preeditIn(qsizetype from, qsizetype end) const;
    // A place in such a layout as a position in the text.
    qsizetype fromLayout(qsizetype from, qsizetype preeditAt, qsizetype inLayout) const;
    void measured(int piece, qreal height);
    int lineOf(const QTextLayout& layout, qsizetype inPiece) const;
    // The position in the piece nearest to x on one of its lines.
    int onLine(int piece, int line, qreal x);

    const StyledText& m_text;
    qsizetype m_pieceLimit;
    QFont m_font;
    QFont m_boldFont;
    qreal m_width = 100;
    qreal m_lineHeight = 16;
    qreal m_charWidth = 7;
    std::vector<Piece> m_pieces;
    // Prefix sums of spans and heights, valid up to the index given (the rest is made when
    // asked for, so that an edit moves nothing behind it).
    mutable std::vector<qsizetype> m_starts;
    mutable std::vector<qreal> m_tops;
    mutable int m_startsValid = 0;
    mutable int m_topsValid = 0;
    int m_unsettled = 0; // pieces whose start is not known to start a line
    qsizetype m_preeditPosition = -1;
    QString m_preedit;
    qint64 m_layoutsMade = 0;
    qsizetype m_movedUpTo = 0;
    qint64 m_layoutsAtTrim = 0;
};
