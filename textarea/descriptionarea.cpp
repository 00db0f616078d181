/*
 * Holds an editable multi-line text and shows it in a scroll area, laying out only the pieces near
 * the view so that megabyte-long texts stay responsive. Every change of characters goes through
 * replaceText, which moves caret and anchor along, tells m_pieces what changed, informs assistive
 * technology and emits contentsChange and textChanged; beginEdit and endEdit bracket it and emit
 * undoStepBoundary whenever an edit cannot join the running typing, backspace or delete run. Keys,
 * mouse, input method and drops are turned into moveCaret, insertAs and removeSelection calls.
 * layoutVisible and keepingTheView keep the scroll bar and the text at the top of the view in step
 * while laid-out heights replace estimated ones. The blink, primary-selection, settle and
 * auto-scroll timers all arrive in timerEvent.
 */
#include "textarea/descriptionarea.h"

#include "textarea/boundaries.h"
#include "textarea/descriptionareaaccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDrag>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyleHints>
#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {
// The space around the text, as the toolkit's text area keeps it.
constexpr int margin = 4;
// The characters around the caret an input method is told about.
constexpr qsizetype surroundingCharacters = 256;

// The texts of the editing commands, in the toolkit's own translation context so that its
// catalogue translates them.
const char* const menuContext = "QWidgetTextControl";

// The command text is translated in the toolkit's context. A tab and the platform's native form of
// the standard key are appended, which QMenu shows in its shortcut column. This is skipped when
// the application attribute forbids shortcuts in context menus or the style hints say not to show
// them.
QString withShortcut(const char* text, QKeySequence::StandardKey key) {
    QString caption = QCoreApplication::translate(menuContext, text);
    if (!QCoreApplication::testAttribute(Qt::AA_DontShowShortcutsInContextMenus) &&
        QGuiApplication::styleHints()->showShortcutsInContextMenus())
        caption += u'\t' + QKeySequence(key).toString(QKeySequence::NativeText);
    return caption;
}

// The characters around a position that a cluster is looked for in: clusters are a few
// characters long, and the text may be megabytes.
constexpr qsizetype clusterWindow = 64;

// The next and the previous boundary of a grapheme cluster (what the reader sees as one
// character: a letter with its accents, a flag, an emoji sequence).
qsizetype nextCluster(const QString& text, qsizetype position) {
    // At or past the end there is no next cluster, so the end is returned without building a
    // finder.
    if (position >= text.size())
        return text.size();
    // The search looks at most 64 characters to either side. If no boundary falls in that window,
    // near returns the window's far edge. For example, at position 10 of a 1000-character text the
    // finder sees characters 0 to 74.
    return boundaries::near(text, QTextBoundaryFinder::Grapheme, position, clusterWindow,
                            boundaries::Side::After);
}

qsizetype previousCluster(const QString& text, qsizetype position) {
    // At the start there is nothing before, so 0 is returned without a search.
    if (position <= 0)
        return 0;
    return boundaries::near(text, QTextBoundaryFinder::Grapheme, position, clusterWindow,
                            boundaries::Side::Before);
}

// Where Ctrl+Backspace and Ctrl+Delete delete to, as the toolkit's text areas find it: a word
// with the punctuation around it, and at a paragraph's start or end only its line break. Looked
// for in the characters around the caret within its paragraph.
qsizetype wordDeleteTarget(const QString& text, qsizetype position, bool back) {
    // The window limits how far a word is looked for: 256 characters to each side of the caret.
    constexpr qsizetype window = 256;
    // There is nothing to delete in that direction, so the position itself is returned. The anchor
    // then equals the caret, and removeSelectedText does nothing.
    if (back ? position <= 0 : position >= text.size())
        return position;
    // A line feed right beside the caret is deleted alone. In "ab\ncd" with the caret at 3,
    // deleting backwards returns 2, so only the feed goes.
    if (text.at(back ? position - 1 : position) == u'\n')
        return back ? position - 1 : position + 1;
    // The window is narrowed to the caret's paragraph so SkipWords cannot cross a line feed. In
    // "x\nhello world" at position 8 going back, from starts at 0, the feed is found at 1, and
    // from becomes 2.
    qsizetype from = std::max<qsizetype>(0, position - window);
    qsizetype to = std::min(text.size(), position + window);
    const QStringView around(text);
    const qsizetype feedBefore = around.mid(from, position - from).lastIndexOf(u'\n');
    if (feedBefore >= 0)
        from += feedBefore + 1;
    const qsizetype feedAfter = around.mid(position, to - position).indexOf(u'\n');
    if (feedAfter >= 0)
        to = position + feedAfter;
    // The layout holds only the slice, so positions in it count from `from`. The caret is
    // converted into the slice first, and the result is converted back by adding `from`.
    QTextLayout layout(text.mid(from, to - from));
    const int inWindow = static_cast<int>(position - from);
    return from + (back ? layout.previousCursorPosition(inWindow, QTextLayout::SkipWords)
                        : layout.nextCursorPosition(inWindow, QTextLayout::SkipWords));
}

// Paste is offered only when the clipboard carries non-empty text. A missing clipboard or missing
// mime data counts as no text.
bool clipboardHasText() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText() && !data->text().isEmpty();
}
} // namespace

DescriptionArea::DescriptionArea(QWidget* parent) : QAbstractScrollArea(parent), m_pieces(m_text) {
    // This makes the input method send composition events to inputMethodEvent and ask
    // inputMethodQuery about the caret.
    setAttribute(Qt::WA_InputMethodEnabled);
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    // Lines are wrapped to the viewport's width, less the margin on both sides, so nothing ever
    // scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pieces.setFont(font());
    m_pieces.setWidth(viewport()->width() - 2 * margin);
    // This gives the scroll bar its first range and lays out whatever the empty view can show.
    layoutVisible();
    DescriptionAreaAccessible::install();
    connect(this, &DescriptionArea::cursorPositionChanged, this, [this] {
        // The input method's candidate window follows the caret.
        updateMicroFocus(Qt::ImCursorRectangle);
        // Accessibility events are built only while something listens, so moving the caret costs
        // nothing otherwise.
        if (!DescriptionAreaAccessible::isListening())
            return;
        QAccessibleTextCursorEvent event(this, m_caret);
        DescriptionAreaAccessible::notify(&event);
    });
    connect(this, &DescriptionArea::selectionChanged, this, [this] {
        // Schedules the copy of a non-empty selection into the X11 primary selection.
        selectionMayHaveChanged();
        if (!DescriptionAreaAccessible::isListening())
            return;
        QAccessibleTextSelectionEvent event(this, selectionStart(),
                                            selectionStart() + selectionLength());
        event.setCursorPosition(m_caret);
        DescriptionAreaAccessible::notify(&event);
    });
}

DescriptionArea::~DescriptionArea() = default;

// ---------------------------------------------------------------- text and selection

void DescriptionArea::setPlainText(const QString& text) {
    // The old length is taken before the text is replaced, for the contentsChange signal below.
    const qsizetype removed = m_text.size();
    // Shared, not copied: the events hand the texts on as they are.
    const QString old = DescriptionAreaAccessible::isListening() ? m_text.text() : QString();
    m_text.setText(text);
    // A new text closes any typing run, so the next keystroke begins a new undo step.
    m_runOpen = false;
    m_pieces.reset();
    m_preedit.clear();
    m_caret = m_anchor = 0;
    // Minus one means no remembered column; the next Up, Down or page key measures it again from
    // the caret.
    m_column = -1;
    verticalScrollBar()->setValue(0);
    layoutVisible();
    viewport()->update();
    // Assistive technology is told of the whole old text going and the whole new text arriving,
    // both at position 0.
    if (DescriptionAreaAccessible::isListening()) {
        if (!old.isEmpty()) {
            QAccessibleTextRemoveEvent event(this, 0, old);
            DescriptionAreaAccessible::notify(&event);
        }
        if (!m_text.text().isEmpty()) {
            QAccessibleTextInsertEvent event(this, 0, m_text.text());
            DescriptionAreaAccessible::notify(&event);
        }
    }
    // The whole text is reported as replaced: from 0, with the old length removed and the new
    // length added.
    emit contentsChange(0, static_cast<int>(removed), static_cast<int>(m_text.size()));
    emit textChanged();
    emit cursorPositionChanged();
}

QString DescriptionArea::selectedText() const {
    return m_text.text().mid(selectionStart(), selectionLength());
}

// The anchor sits at start and the caret at start plus length, so a negative length puts the caret
// before the anchor. Both are clamped into the text. With 10 characters, setSelection(8, 5) gives
// anchor 8 and caret 10. Both signals are emitted even when nothing moved.
void DescriptionArea::setSelection(int start, int length) {
    const int size = static_cast<int>(m_text.size());
    m_anchor = std::clamp(start, 0, size);
    m_caret = std::clamp(start + length, 0, size);
    m_column = -1;
    m_runOpen = false;
    restartBlinking();
    viewport()->update();
    emit selectionChanged();
    emit cursorPositionChanged();
}

// This is the public form of moveCaret. Like every move, it clamps the position, closes the typing
// run and scrolls to the caret.
void DescriptionArea::setCaretPosition(int position, bool keepAnchor) {
    moveCaret(position, keepAnchor);
}

// Unless keepAnchor is set, the selection collapses onto the caret. Up, Down and the page keys
// pass keepColumn so the remembered x position survives a run of them. selectionChanged fires if a
// selection existed before or exists after; cursorPositionChanged fires only when the caret
// actually moved.
void DescriptionArea::moveCaret(qsizetype position, bool keepAnchor, bool keepColumn) {
    const int old = m_caret;
    const bool hadSelection = hasSelection();
    m_caret = static_cast<int>(std::clamp<qsizetype>(position, 0, m_text.size()));
    if (!keepAnchor)
        m_anchor = m_caret;
    m_runOpen = false;
    if (!keepColumn)
        m_column = -1;
    restartBlinking();
    ensureCursorVisible();
    viewport()->update();
    if (hadSelection || hasSelection())
        emit selectionChanged();
    if (old != m_caret)
        emit cursorPositionChanged();
}

// Position and length are clamped to the text. With 10 characters, replaceText(8, 5, "x") removes
// 2 characters from 8 and inserts one. The inserted count comes from m_text.insert, not from the
// string's length.
void DescriptionArea::replaceText(int position, int length, const QString& text,
                                  StyledText::Format format) {
    const qsizetype size = m_text.size();
    const qsizetype from = std::clamp<qsizetype>(position, 0, size);
    const qsizetype removed = std::clamp<qsizetype>(length, 0, size - from);
    // The format is taken before the characters go (typing over a selection writes in the
    // format of the caret's side of it).
    if (format == StyledText::Format::FollowCaret)
        format = m_text.boldAtCaret(m_caret) ? StyledText::Format::Bold : StyledText::Format::Plain;
    // Only the range that goes, for assistive technology: never the whole text.
    const QString removedText = DescriptionAreaAccessible::isListening() && removed > 0
                                    ? m_text.text().mid(from, removed)
                                    : QString();
    if (removed > 0)
        m_text.remove(from, removed);
    const qsizetype added = m_text.insert(from, text, format);
    // Nothing removed and nothing inserted, such as an empty paste with no selection, changes
    // nothing and emits no signal.
    if (removed == 0 && added == 0)
        return;
    // m_pieces learns the changed range so only the affected pieces are laid out again.
    m_pieces.change(from, removed, added);
    // Positions behind the change move along, those inside it go to its end.
    const auto moved = [&](qsizetype at) {
        if (at < from)
            return at;
        if (at >= from + removed)
            return at - removed + added;
        return from + added;
    };
    m_caret = static_cast<int>(moved(m_caret));
    m_anchor = static_cast<int>(moved(m_anchor));
    // Heights may have changed, so the scroll range is recomputed.
    layoutVisible();
    viewport()->update();
    if (DescriptionAreaAccessible::isListening()) {
        if (removed > 0) {
            QAccessibleTextRemoveEvent event(this, static_cast<int>(from), removedText);
            DescriptionAreaAccessible::notify(&event);
        }
        if (added > 0) {
            QAccessibleTextInsertEvent event(this, static_cast<int>(from),
                                             m_text.text().mid(from, added));
            DescriptionAreaAccessible::notify(&event);
        }
    }
    emit contentsChange(static_cast<int>(from), static_cast<int>(removed), static_cast<int>(added));
    emit textChanged();
}

// Edits may nest, such as a drop that removes and then inserts; only the outermost call decides
// about the undo step. It continues the run only for Typing, Backspace or Delete of the same kind
// as before, with the caret where the run left it. Typing over a selection also starts a new step.
// So typing "a" and then "b" is one step, but any caret move in between splits it.
void DescriptionArea::beginEdit(EditKind kind) {
    if (m_editDepth++ > 0)
        return;
    const bool continues = m_runOpen && kind != EditKind::Other && kind == m_runKind &&
                           m_caret == m_runCaret && (kind != EditKind::Typing || !hasSelection());
    if (!continues)
        emit undoStepBoundary();
}

// Only the outermost end records the run: its kind and where the caret ended. An Other edit leaves
// no run open, so whatever follows it starts a new step.
void DescriptionArea::endEdit(EditKind kind) {
    if (--m_editDepth > 0)
        return;
    m_runOpen = kind != EditKind::Other;
    m_runKind = kind;
    m_runCaret = m_caret;
}

// Caret and anchor are saved first because replaceText moves them without emitting selection or
// caret signals.
void DescriptionArea::editText(int position, int length, const QString& text) {
    // A disabled area takes no edits, from assistive technology neither.
    if (!isEnabled())
        return;
    const int caret = m_caret;
    const int anchor = m_anchor;
    beginEdit(EditKind::Other);
    replaceText(position, length, text);
    endEdit(EditKind::Other);
    // The caret and the selection moved with the text: told as the toolkit's areas tell it.
    const bool hadSelection = caret != anchor;
    if ((hadSelection || hasSelection()) && (m_caret != caret || m_anchor != anchor))
        emit selectionChanged();
    if (m_caret != caret)
        emit cursorPositionChanged();
}

// Text that follows the caret's format counts as typing and may join a run. Any explicit format
// makes the insertion an undo step of its own.
void DescriptionArea::insertText(const QString& text, StyledText::Format format) {
    // Typed text goes on a run; pasted text is a step of its own.
    insertAs(format == StyledText::Format::FollowCaret ? EditKind::Typing : EditKind::Other, text,
             format);
}

// The size without the selection, compared with the size afterwards, gives how many characters the
// insertion really added. With 10 characters, a selection 2 to 5 and "xy" inserted, before is 7,
// the size becomes 9, added is 2, and the caret lands at 4.
void DescriptionArea::insertAs(EditKind kind, const QString& text, StyledText::Format format) {
    beginEdit(kind);
    const int start = selectionStart();
    const qsizetype before = m_text.size() - selectionLength();
    replaceText(start, selectionLength(), text, format);
    const qsizetype added = m_text.size() - before;
    m_caret = m_anchor = static_cast<int>(std::clamp<qsizetype>(start + added, 0, m_text.size()));
    m_column = -1;
    restartBlinking();
    ensureCursorVisible();
    endEdit(kind);
    emit cursorPositionChanged();
}

void DescriptionArea::removeSelectedText() {
    removeSelection(EditKind::Other);
}

// The kind decides whether this removal joins a running Backspace or Delete run. The collapsed
// caret is kept inside the shortened text.
void DescriptionArea::removeSelection(EditKind kind) {
    if (!hasSelection())
        return;
    beginEdit(kind);
    const int start = selectionStart();
    replaceText(start, selectionLength(), QString());
    m_caret = m_anchor = std::min(start, static_cast<int>(m_text.size()));
    ensureCursorVisible();
    endEdit(kind);
    emit selectionChanged();
    emit cursorPositionChanged();
}

// A zero-length timer defers the clipboard write to the next pass of the event loop. Several
// selection changes in one pass, such as those during a mouse drag, therefore write the primary
// selection only once.
void DescriptionArea::selectionMayHaveChanged() {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (hasSelection() && clipboard && clipboard->supportsSelection())
        m_primary.start(0, this);
}

// A range that is already bold leaves the layout alone; otherwise the affected pieces are laid out
// again with the new format.
void DescriptionArea::setBold(int from, int to) {
    if (m_text.isBold(from, to))
        return;
    m_text.setBold(from, to);
    m_pieces.formatChanged(from, to);
    layoutVisible();
    viewport()->update();
}

// Nothing to do when the range holds no bold run.
void DescriptionArea::setPlain(int from, int to) {
    if (m_text.boldRuns(from, to).empty())
        return;
    m_text.setPlain(from, to);
    m_pieces.formatChanged(from, to);
    layoutVisible();
    viewport()->update();
}

// With no selection there is nothing to cut, and the clipboard keeps its content.
void DescriptionArea::cut() {
    if (!hasSelection())
        return;
    copy();
    removeSelectedText();
}

void DescriptionArea::copy() {
    if (hasSelection())
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(selectedText());
}

// Clipboard text is always inserted plain, as an undo step of its own.
void DescriptionArea::paste() {
    if (const QClipboard* clipboard = QGuiApplication::clipboard())
        insertFromMimeData(clipboard->mimeData());
}

// Data without text, such as only an image, is ignored.
void DescriptionArea::insertFromMimeData(const QMimeData* source) {
    if (!source || !source->hasText())
        return;
    insertText(source->text(), StyledText::Format::Plain);
}

void DescriptionArea::selectAll() {
    setSelection(0, static_cast<int>(m_text.size()));
}

// ---------------------------------------------------------------- layout and painting

QPointF DescriptionArea::toText(QPointF viewportPoint) const {
    // Viewport coordinates become text coordinates by removing the margin and adding the scroll
    // offset. The point (10, 20) at scroll value 100 becomes (6, 116).
    return viewportPoint + QPointF(-margin, verticalScrollBar()->value() - margin);
}

// This is the inverse of toText: the caret rectangle in text coordinates is shifted into the
// viewport.
QRect DescriptionArea::cursorRect(int position) const {
    const QRectF caret = m_pieces.caretRect(position);
    return QRectF(caret.x() + margin, caret.y() + margin - verticalScrollBar()->value(),
                  caret.width(), caret.height())
        .toAlignedRect();
}

int DescriptionArea::positionAt(QPoint viewportPoint) const {
    return static_cast<int>(m_pieces.positionAt(toText(viewportPoint)));
}

// Setting the scroll value below calls scrollContentsBy, which would call back in here; the
// m_layingOut flag stops that recursion.
void DescriptionArea::layoutVisible() {
    if (m_layingOut)
        return;
    m_layingOut = true;
    QScrollBar* bar = verticalScrollBar();
    const int viewHeight = viewport()->height();
    // The piece at the top of the view keeps its place on screen while the pieces get their
    // real heights.
    const qreal value = bar->value();
    // The piece under the top of the view is the anchor, and its share above the view is kept in
    // proportion when its estimated height gives way to the real one. For example, at scroll value
    // 1004 with an anchor top of 900, the offset is 104. If the estimate was 200 and the real
    // height is 100, the offset becomes 4 + 100 × 100 / 200 = 54.
    const int anchor = m_pieces.pieceAtY(std::max<qreal>(0, value - margin));
    const qreal anchorTop = m_pieces.top(anchor);
    qreal offset = value - anchorTop;
    if (!m_pieces.isLaidOut(anchor)) {
        const qreal estimated = m_pieces.pieceHeight(anchor);
        m_pieces.layout(anchor);
        if (estimated > 0 && offset > margin)
            offset = margin + (offset - margin) * m_pieces.pieceHeight(anchor) / estimated;
    }
    const qreal bottom = anchorTop + offset + viewHeight;
    int last = anchor;
    // Pieces are laid out one after another until one starts below the bottom of the view.
    for (; last + 1 < m_pieces.count() && m_pieces.top(last + 1) < bottom; ++last)
        m_pieces.layout(last + 1);
    m_pieces.keepLayoutsNear(anchor, last);
    // The range is the whole height plus both margins, less the view height, and never below 0. A
    // height of 992 in a 500-pixel view gives 500.
    const int maximum =
        std::max(0, static_cast<int>(std::ceil(m_pieces.height() + 2 * margin)) - viewHeight);
    bar->setRange(0, maximum);
    bar->setPageStep(viewHeight);
    // One step is one line, rounded up; auto-scroll moves by this step.
    bar->setSingleStep(static_cast<int>(std::ceil(m_pieces.lineHeight())));
    bar->setValue(static_cast<int>(std::lround(anchorTop + offset)));
    m_layingOut = false;
    // Pieces far into a long paragraph were laid out before their place in it was found.
    if (m_pieces.isSettling() && !m_settle.isActive())
        m_settle.start(0, this);
}

// Each tick settles a limited amount, settleStep. The timer stops once settleSome reports that
// nothing is left.
void DescriptionArea::settleFurther() {
    keepingTheView([this] {
        if (!m_pieces.settleSome(settleStep))
            m_settle.stop();
        // Mostly the walk is still above the view: nothing there is to be drawn again.
        return false;
    });
}

void DescriptionArea::keepingTheView(const std::function<bool()>& relayout) {
    // The text at the top of the view stays there while the lines above it get other heights
    // (a new width, a new font, their place in a long paragraph found); a caret in view stays
    // in view.
    m_pieces.takeMovedUpTo();
    const bool caretShown = viewport()->rect().contains(cursorRect().center());
    QScrollBar* bar = verticalScrollBar();
    // The text position at the top of the view and how far the view's top lies into that line are
    // kept. After relayout, the scroll value is rebuilt from the same position.
    const qreal y = std::max<qreal>(0, bar->value() - margin);
    const qsizetype anchor = m_pieces.positionAt(QPointF(0, y));
    const qreal intoLine = y - m_pieces.caretRect(anchor).top();
    const qsizetype shownFrom = m_pieces.start(m_pieces.pieceOf(anchor));
    const bool changed = relayout();
    // A view at the very top stays at the top whatever happens to the heights above.
    const int value =
        y == 0
            ? 0
            : static_cast<int>(std::lround(m_pieces.caretRect(anchor).top() + intoLine + margin));
    // Scrolled with the text, the view shows the same; it is drawn again only where lines in
    // it moved (laying out what is in view may find the place of a piece too).
    m_quietScroll = true;
    m_layingOut = true;
    // The range is first widened to take the value, so the scroll bar does not clamp it before
    // layoutVisible sets the real range.
    bar->setRange(0, std::max(bar->maximum(), value));
    bar->setValue(value);
    m_layingOut = false;
    layoutVisible();
    m_quietScroll = false;
    // When the relayout changed nothing in view and the moved lines all lie before the first piece
    // shown, the picture is unchanged and no repaint is needed.
    if (!changed && m_pieces.takeMovedUpTo() <= shownFrom)
        return;
    if (caretShown)
        ensureVisible(m_caret);
    viewport()->update();
    updateMicroFocus(Qt::ImCursorRectangle);
}

void DescriptionArea::ensureCursorVisible() {
    ensureVisible(m_caret);
}

// This returns the start and the end of the wrapped line holding the position, clamped into the
// text. A trailing blank or line feed is counted in.
std::pair<int, int> DescriptionArea::visualLineAt(int position) const {
    const qsizetype at = std::clamp<qsizetype>(position, 0, m_text.size());
    const qsizetype start = m_pieces.lineStart(at);
    qsizetype end = m_pieces.lineEnd(at);
    // The blank a wrapped line broke at, or the line feed, belongs to the line.
    if (end < m_text.size() && (m_text.text().at(end) == u'\n' || m_text.text().at(end).isSpace()))
        ++end;
    return {static_cast<int>(start), static_cast<int>(end)};
}

// When the caret lies above the view, its top goes to the view's top; when it lies below, its
// bottom goes to the view's bottom. With a caret from 300 to 320, margin 4, view height 200 and
// scroll value 0: 324 is past 200, so the value becomes 124.
void DescriptionArea::ensureVisible(int position) {
    QScrollBar* bar = verticalScrollBar();
    const QRectF caret = m_pieces.caretRect(std::clamp<qsizetype>(position, 0, m_text.size()));
    const int viewHeight = viewport()->height();
    int value = bar->value();
    if (caret.top() + margin < value)
        value = static_cast<int>(std::floor(caret.top() + margin));
    else if (caret.bottom() + margin > value + viewHeight)
        // As the toolkit's area does it: the caret's last pixel row at the bottom of the view.
        value = static_cast<int>(std::ceil(caret.bottom() + margin)) - viewHeight;
    if (value != bar->value()) {
        m_layingOut = true;
        bar->setRange(0, std::max(bar->maximum(), value));
        bar->setValue(value);
        m_layingOut = false;
    }
    layoutVisible();
    viewport()->update();
}

void DescriptionArea::setPlaceholderText(const QString& text) {
    if (text == m_placeholder)
        return;
    m_placeholder = text;
    viewport()->update();
}

void DescriptionArea::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const qreal value = verticalScrollBar()->value();
    // The placeholder shows only while there is neither text nor composing text.
    if (m_text.size() == 0 && m_preedit.isEmpty() && !m_placeholder.isEmpty()) {
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::PlaceholderText));
        painter.drawText(QRectF(viewport()->rect()).adjusted(margin, margin, -margin, -margin),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, m_placeholder);
    }
    // The exposed rectangle is moved into text coordinates so the pieces it touches can be found
    // by their tops.
    const QRectF exposed = QRectF(event->rect()).translated(0, value - margin);
    // Without focus, the selection is drawn in the palette's inactive colours.
    const QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    QTextLayout::FormatRange selection;
    selection.format.setBackground(palette().brush(group, QPalette::Highlight));
    selection.format.setForeground(palette().brush(group, QPalette::HighlightedText));
    const qsizetype selectionFrom = selectionStart();
    const qsizetype selectionTo = selectionFrom + selectionLength();
    painter.setPen(palette().color(QPalette::Text));
    for (int i = m_pieces.pieceAtY(std::max<qreal>(0, exposed.top()));
         i < m_pieces.count() && m_pieces.top(i) < exposed.bottom(); ++i) {
        QTextLayout& layout = m_pieces.layout(i);
        const qsizetype start = m_pieces.start(i);
        const qsizetype end = start + m_pieces.length(i);
        QList<QTextLayout::FormatRange> selections;
        // The selection is cut to this piece and counted from its start. A selected line feed
        // after the piece adds one cell. For a piece from 10 to 20 followed by a feed, with a
        // selection from 15 to 25, the start is 5 and the length is 6.
        if (selectionFrom < selectionTo && selectionFrom <= end && selectionTo > start) {
            selection.start = static_cast<int>(std::max(selectionFrom, start) - start);
            // A selected line feed shows as the selected room of a blank behind the line.
            const bool feedSelected =
                selectionTo > end && end < m_text.size() && m_text.text().at(end) == u'\n';
            selection.length = static_cast<int>(std::min(selectionTo, end) - start) -
                               selection.start + (feedSelected ? 1 : 0);
            if (selection.length > 0)
                selections.append(selection);
        }
        const QPointF at(margin, margin + m_pieces.top(i) - value);
        // Only the lines in the exposed rectangle are drawn.
        layout.draw(&painter, at, selections, QRectF(event->rect()));
        // A caret at a piece's end is also the next piece's start; pieceOf decides which of the
        // two draws it.
        const bool caretHere =
            m_caret >= start && (m_caret < end || m_caret == end) && m_pieces.pieceOf(m_caret) == i;
        // The caret is drawn only in the on phase of its blink, and not while a drop is hovering.
        if (caretHere && (m_caretOn || m_dropCaret >= 0) && m_dropCaret < 0) {
            int inPiece = static_cast<int>(m_caret - start);
            // While composing, the composed text is laid into the piece at the caret, so the caret
            // moves by its cursor within it.
            if (!m_preedit.isEmpty())
                inPiece += m_preeditCursor;
            layout.drawCursor(&painter, at, inPiece, 1);
        }
        if (m_dropCaret >= 0 && m_pieces.pieceOf(m_dropCaret) == i)
            layout.drawCursor(&painter, at, static_cast<int>(m_dropCaret - start), 1);
    }
}

// A new width rewraps every line; inside keepingTheView, the text at the top of the view stays in
// place.
void DescriptionArea::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    keepingTheView([this] {
        m_pieces.setWidth(viewport()->width() - 2 * margin);
        return true;
    });
}

void DescriptionArea::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        keepingTheView([this] {
            m_pieces.setFont(font());
            return true;
        });
    } else if (event->type() == QEvent::EnabledChange || event->type() == QEvent::PaletteChange) {
        viewport()->update();
    }
}

// The viewport is not shifted pixel by pixel: every scroll lays out what came into view and
// repaints it all. Scrolls made by keepingTheView are skipped.
void DescriptionArea::scrollContentsBy(int, int) {
    if (m_quietScroll)
        return;
    layoutVisible();
    viewport()->update();
    updateMicroFocus(Qt::ImCursorRectangle);
}

// ---------------------------------------------------------------- caret

void DescriptionArea::restartBlinking() {
    // The caret shows at once when focused and toggles every half flash time: a flash time of 1000
    // gives a toggle every 500 ms. A flash time of 0 keeps it steadily on.
    m_caretOn = hasFocus();
    const int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        m_blink.start(flash / 2, this);
    else
        m_blink.stop();
}

void DescriptionArea::timerEvent(QTimerEvent* event) {
    // This is the deferred primary-selection copy scheduled by selectionMayHaveChanged.
    if (event->timerId() == m_primary.timerId()) {
        m_primary.stop();
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (hasSelection() && clipboard && clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
        return;
    }
    if (event->timerId() == m_settle.timerId()) {
        settleFurther();
        return;
    }
    if (event->timerId() == m_autoScroll.timerId()) {
        // A line further each time, towards the mouse.
        if (!m_selecting || !(QGuiApplication::mouseButtons() & Qt::LeftButton)) {
            m_autoScroll.stop();
            return;
        }
        QScrollBar* bar = verticalScrollBar();
        bar->setValue(bar->value() + (m_dragPoint.y() < 0 ? -1 : 1) * bar->singleStep());
        dragSelectionTo(m_dragPoint);
        // The further the mouse is from the view, the faster (as the toolkit's areas scroll).
        const int distance = std::max(
            7, m_dragPoint.y() < 0 ? -m_dragPoint.y() : m_dragPoint.y() - viewport()->height() + 1);
        m_autoScroll.start(std::max(1, 4900 / (distance * distance)), this);
        return;
    }
    // Timers other than the area's own belong to the base class.
    if (event->timerId() != m_blink.timerId()) {
        QAbstractScrollArea::timerEvent(event);
        return;
    }
    m_caretOn = !m_caretOn;
    // Only the caret's rectangle, widened by two pixels, is repainted on each blink.
    viewport()->update(cursorRect().adjusted(-2, -2, 2, 2));
}

void DescriptionArea::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    restartBlinking();
    viewport()->update();
}

void DescriptionArea::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    // Without focus the caret is hidden and stops blinking.
    m_blink.stop();
    m_caretOn = false;
    viewport()->update();
}

// ---------------------------------------------------------------- keys

bool DescriptionArea::isEditingKey(QKeyEvent* event) const {
    // These are the keys keyPressEvent handles itself. event() uses this list to claim them before
    // window shortcuts.
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::Copy,
        QKeySequence::Paste,
        QKeySequence::Cut,
        QKeySequence::SelectAll,
        QKeySequence::Delete,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::InsertParagraphSeparator,
        QKeySequence::InsertLineSeparator,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextLine,
        QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::MoveToNextPage,
        QKeySequence::MoveToPreviousPage,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,
        QKeySequence::SelectPreviousLine,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
        QKeySequence::SelectNextPage,
        QKeySequence::SelectPreviousPage,
    };
    for (const QKeySequence::StandardKey key : keys)
        if (event->matches(key))
            return true;
    // Backspace with no modifier or only Shift deletes. Other combinations are left to the window.
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier))
        return true;
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const QString text = event->text();
    // Printable text with no modifier or only Shift is typing, so a window shortcut on a plain
    // letter cannot take it.
    return (modifiers == Qt::NoModifier || modifiers == Qt::ShiftModifier) && !text.isEmpty() &&
           text.at(0).isPrint();
}

bool DescriptionArea::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys the area takes itself are not the window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        // Accepting the override makes the key arrive as an ordinary key press here instead of
        // triggering a shortcut with the same keys, such as Ctrl+A.
        if (isEditingKey(key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Each table entry pairs a move with its Shift-selecting form. The selecting form is checked
// first, so it keeps the anchor.
bool DescriptionArea::moveByKey(QKeyEvent* event) {
    struct Move {
        QKeySequence::StandardKey move;
        QKeySequence::StandardKey select;
        int kind;
    };
    enum {
        Previous,
        Next,
        PreviousWord,
        NextWord,
        Up,
        Down,
        LineStart,
        LineEnd,
        Start,
        End,
        PageUp,
        PageDown
    };
    static const Move moves[] = {
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, Previous},
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, Next},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, PreviousWord},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, NextWord},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, Up},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, Down},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, LineStart},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, LineEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, Start},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, End},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, PageUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, PageDown},
    };
    for (const Move& move : moves) {
        const bool select = event->matches(move.select);
        if (!select && !event->matches(move.move))
            continue;
        const qsizetype caret = m_caret;
        const QString& text = m_text.text();
        qsizetype target = caret;
        bool keepColumn = false;
        int kind = move.kind;
        // In a right-to-left paragraph the arrow keys go through the text the other way, as in
        // the toolkit's text areas (the paragraph's direction, not the run's, decides).
        if (m_pieces.isRightToLeftAt(caret)) {
            static constexpr std::pair<int, int> mirrored[] = {{Previous, Next},
                                                               {PreviousWord, NextWord}};
            for (const auto& [one, other] : mirrored)
                kind = kind == one ? other : kind == other ? one : kind;
        }
        switch (kind) {
        case Previous:
            // With a selection, a plain Left or Right collapses the selection to its near end
            // instead of moving a character.
            if (!select && hasSelection())
                target = selectionStart();
            else
                target = previousCluster(text, caret);
            break;
        case Next:
            if (!select && hasSelection())
                target = selectionStart() + selectionLength();
            else
                target = nextCluster(text, caret);
            break;
        case PreviousWord:
            target = m_text.previousWord(caret);
            break;
        case NextWord:
            target = m_text.nextWord(caret);
            break;
        case Up:
        case Down: {
            // The column is measured once and kept through a run of Up and Down. After passing a
            // short line, the caret goes back to its old x position.
            if (m_column < 0)
                m_column = m_pieces.caretRect(caret).x();
            const qsizetype found = kind == Up ? m_pieces.lineAbove(caret, m_column)
                                               : m_pieces.lineBelow(caret, m_column);
            // On the first line Up, on the last Down stays where it is.
            target = found >= 0 ? found : caret;
            keepColumn = true;
            break;
        }
        case LineStart:
            target = m_pieces.lineStart(caret);
            break;
        case LineEnd:
            target = m_pieces.lineEnd(caret);
            break;
        case Start:
            target = 0;
            break;
        case End:
            target = m_text.size();
            break;
        case PageUp:
        case PageDown: {
            if (m_column < 0)
                m_column = m_pieces.caretRect(caret).x();
            const QRectF at = m_pieces.caretRect(caret);
            const int page = viewport()->height();
            // The target lies one view height above or below the caret's centre. Beyond the text's
            // top it becomes 0, beyond its bottom the end. With a view of 400 and a caret centre
            // at 1000, PageDown looks at y 1400.
            const qreal y = at.center().y() + (kind == PageUp ? -page : page);
            target = y < 0                    ? 0
                     : y >= m_pieces.height() ? m_text.size()
                                              : m_pieces.positionAt({m_column, y});
            QScrollBar* bar = verticalScrollBar();
            // The view scrolls by the same page so the caret keeps its place on screen.
            bar->setValue(bar->value() + (kind == PageUp ? -page : page));
            keepColumn = true;
            break;
        }
        }
        moveCaret(target, select, keepColumn);
        return true;
    }
    return false;
}

void DescriptionArea::keyPressEvent(QKeyEvent* event) {
    // Every key is taken unless the last branch finds it is neither a command nor typing.
    event->accept();
    if (event->matches(QKeySequence::SelectAll)) {
        selectAll();
    } else if (event->matches(QKeySequence::Copy)) {
        copy();
    } else if (event->matches(QKeySequence::Cut)) {
        cut();
    } else if (event->matches(QKeySequence::Paste)) {
        // The clipboard, by every key the toolkit gives for it (on X11 desktops Ctrl+Shift+Insert
        // too); the primary selection comes with the middle button.
        paste();
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        // One code point back (a letter and its accent typed apart go apart again).
        EditKind kind = EditKind::Other;
        // Backspace removes one code unit, or two for a surrogate pair. In "a😀" with the caret at
        // 3, the anchor goes to 1. It is done by turning the range into a selection and removing
        // that.
        if (!hasSelection() && m_caret > 0) {
            const QString& text = m_text.text();
            const bool pair = m_caret > 1 && text.at(m_caret - 1).isLowSurrogate() &&
                              text.at(m_caret - 2).isHighSurrogate();
            m_anchor = m_caret - (pair ? 2 : 1);
            kind = EditKind::Backspace;
        }
        removeSelection(kind);
    } else if (event->matches(QKeySequence::Delete)) {
        // The whole character the reader sees, as far as the next cluster boundary.
        EditKind kind = EditKind::Other;
        // Delete removes up to the next grapheme boundary, so a whole emoji sequence or letter
        // with accents goes at once.
        if (!hasSelection() && m_caret < m_text.size()) {
            m_anchor = static_cast<int>(nextCluster(m_text.text(), m_caret));
            kind = EditKind::Delete;
        }
        removeSelection(kind);
    } else if (event->matches(QKeySequence::DeleteStartOfWord)) {
        // With a selection, the word keys delete just the selection. Otherwise they delete from
        // the caret to the word target found by wordDeleteTarget.
        if (!hasSelection())
            m_anchor = static_cast<int>(wordDeleteTarget(m_text.text(), m_caret, true));
        removeSelectedText();
    } else if (event->matches(QKeySequence::DeleteEndOfWord)) {
        if (!hasSelection())
            m_anchor = static_cast<int>(wordDeleteTarget(m_text.text(), m_caret, false));
        removeSelectedText();
    } else if (event->matches(QKeySequence::InsertParagraphSeparator) ||
               event->matches(QKeySequence::InsertLineSeparator)) {
        // A new line is typed like a character and may join the typing run.
        insertAs(EditKind::Typing, QStringLiteral("\n"), StyledText::Format::FollowCaret);
    } else if (moveByKey(event)) {
        // moved
    } else {
        const QString text = event->text();
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
        // Control alone makes a command, Control with Alt may be AltGr typing a character.
        const bool command = (modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier);
        const bool typed = !text.isEmpty() && text.at(0).isPrint() && !command;
        if (typed)
            insertAs(EditKind::Typing, text, StyledText::Format::FollowCaret);
        else
            event->ignore();
    }
}

void DescriptionArea::inputMethodEvent(QInputMethodEvent* event) {
    // The replacement is counted from the caret. It is selected first so the committed string
    // replaces it: with the caret at 10, start -3 and length 3, the characters 7 to 10 are
    // replaced. A replacement with an empty commit string just removes them.
    if (!event->commitString().isEmpty() || event->replacementLength() > 0) {
        if (event->replacementLength() > 0) {
            const int start = std::max(0, m_caret + event->replacementStart());
            setSelection(start, event->replacementLength());
        }
        insertText(event->commitString());
    }
    m_preedit = event->preeditString();
    // The composing cursor defaults to the end of the composed text; a Cursor attribute moves it.
    m_preeditCursor = static_cast<int>(m_preedit.size());
    for (const QInputMethodEvent::Attribute& attribute : event->attributes())
        if (attribute.type == QInputMethodEvent::Cursor)
            m_preeditCursor = attribute.start;
    // The composed text is shown at the caret without entering the text itself.
    m_pieces.setPreedit(m_caret, m_preedit);
    layoutVisible();
    viewport()->update();
    updateMicroFocus(Qt::ImCursorRectangle);
    event->accept();
}

// All positions are counted from 256 characters before the caret. With the caret at 1000, `from`
// is 744, the cursor position reported is 256, and the surrounding text runs from 744 to 1255.
QVariant DescriptionArea::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Only the text around the caret: the text may be many megabytes long.
    const qsizetype from = std::max<qsizetype>(0, m_caret - surroundingCharacters);
    switch (query) {
    case Qt::ImEnabled:
        return isEnabled();
    case Qt::ImCursorRectangle: {
        // In the area's own coordinates, at the caret inside the text being composed.
        QRectF caret = m_preedit.isEmpty()
                           ? QRectF(cursorRect())
                           : m_pieces.preeditCaretRect(m_preeditCursor)
                                 .translated(margin, margin - verticalScrollBar()->value());
        // cursorRect is in viewport coordinates; the query wants the area's own, so the viewport's
        // offset is added.
        return caret.translated(viewport()->pos()).toAlignedRect();
    }
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return static_cast<int>(m_caret - from);
    case Qt::ImAnchorPosition:
        // An anchor farther away than the surrounding text reaches is clamped to its edge.
        return static_cast<int>(
            std::clamp<qsizetype>(m_anchor - from, 0, 2 * surroundingCharacters));
    case Qt::ImSurroundingText:
        return m_text.text().mid(from, 2 * surroundingCharacters);
    case Qt::ImCurrentSelection:
        return selectedText().left(2 * surroundingCharacters);
    case Qt::ImMaximumTextLength:
        return QVariant();
    case Qt::ImHints:
        return static_cast<int>(Qt::ImhMultiLine);
    default:
        return QAbstractScrollArea::inputMethodQuery(query);
    }
}

// ---------------------------------------------------------------- mouse

void DescriptionArea::mousePressEvent(QMouseEvent* event) {
    if (!m_preedit.isEmpty()) {
        // A click ends the composing: the input method commits it where it was, and what it
        // leaves is not drawn on.
        QGuiApplication::inputMethod()->commit();
        // Whatever the input method left uncommitted is dropped, so the click places the caret in
        // text that matches the layout.
        if (!m_preedit.isEmpty()) {
            m_preedit.clear();
            m_pieces.setPreedit(m_caret, m_preedit);
            layoutVisible();
            viewport()->update();
        }
    }
    const int position = positionAt(event->position().toPoint());
    // A left press soon after a double click and near the same point counts as the third click of
    // a triple click.
    if (event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid() &&
        m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval() &&
        (event->position().toPoint() - m_doubleClickPoint).manhattanLength() <
            QApplication::startDragDistance()) {
        // The third click: the paragraph with its line feed, as the toolkit's text areas take it.
        m_sinceDoubleClick.invalidate();
        const QString& text = m_text.text();
        // The selection runs from just after the previous feed to just past the next one. In
        // "ab\ncd\nef", a click at 4 selects from 3 to 6.
        const qsizetype start = position > 0 ? text.lastIndexOf(u'\n', position - 1) + 1 : 0;
        const qsizetype feed = text.indexOf(u'\n', position);
        m_anchor = static_cast<int>(start);
        moveCaret(feed < 0 ? text.size() : feed + 1, true);
        event->accept();
    } else if (event->button() == Qt::LeftButton) {
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        // A plain press inside the selection may become a drag; whether it does is decided by the
        // mouse moving or being released.
        const bool inSelection = hasSelection() && position >= selectionStart() &&
                                 position < selectionStart() + selectionLength();
        if (inSelection && !shift) {
            m_mayDrag = true;
            m_pressPoint = event->position().toPoint();
        } else {
            m_selecting = true;
            // A single click ends word-by-word selecting.
            m_wordStart = m_wordEnd = -1;
            moveCaret(position, shift);
        }
        event->accept();
    } else if (event->button() == Qt::MiddleButton) {
        // The primary selection of the X window system, as every text field takes it.
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (clipboard && clipboard->supportsSelection()) {
            // The caret goes to the click first, then the primary selection is inserted there as
            // plain text.
            moveCaret(position, false);
            insertFromMimeData(clipboard->mimeData(QClipboard::Selection));
        }
        event->accept();
    } else {
        event->ignore();
    }
}

void DescriptionArea::mouseMoveEvent(QMouseEvent* event) {
    if (m_mayDrag && (event->buttons() & Qt::LeftButton)) {
        // The pointer must move the platform's drag distance before a drag starts.
        if ((event->position().toPoint() - m_pressPoint).manhattanLength() <
            QApplication::startDragDistance())
            return;
        m_mayDrag = false;
        startDrag();
        return;
    }
    if (!m_selecting || !(event->buttons() & Qt::LeftButton))
        return;
    m_dragPoint = event->position().toPoint();
    // Above or below the view, auto-scroll starts at 50 ms and then speeds up in timerEvent.
    const bool outside = m_dragPoint.y() < 0 || m_dragPoint.y() >= viewport()->height();
    if (outside && !m_autoScroll.isActive())
        m_autoScroll.start(50, this);
    else if (!outside)
        m_autoScroll.stop();
    dragSelectionTo(m_dragPoint);
}

void DescriptionArea::startDrag() {
    auto* data = new QMimeData;
    data->setText(selectedText());
    // On the heap, as the toolkit's own text controls make it: on X11 another program fetches
    // the data after exec() has returned, and the window system's drag deletes the object once
    // that transfer is over.
    QPointer<QDrag> drag = new QDrag(this);
    drag->setMimeData(data);
    const int start = selectionStart();
    const int length = selectionLength();
    const QString moved = data->text();
    // The preferred action is a move: without a modifier, the text leaves its old place.
    const Qt::DropAction action = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    // A move inside the area has been carried out by its drop; one into another program takes
    // the text away here, but only when the target took it as a move.
    const bool here = drag && (drag->target() == viewport() || drag->target() == this);
    if (action != Qt::MoveAction || here)
        return;
    if (QStringView(m_text.text()).mid(start, length) != QStringView(moved))
        return; // the text changed meanwhile: nothing certain to remove
    setSelection(start, length);
    removeSelection(EditKind::Other);
}

void DescriptionArea::mouseReleaseEvent(QMouseEvent* event) {
    if (m_mayDrag) {
        // A click into the selection, without dragging: the caret goes there.
        m_mayDrag = false;
        moveCaret(positionAt(event->position().toPoint()), false);
    }
    // Releasing ends every selecting mode and any auto-scroll.
    m_selecting = false;
    m_wordStart = m_wordEnd = -1;
    m_autoScroll.stop();
    QClipboard* clipboard = QGuiApplication::clipboard();
    // A selection made with the left button goes to the primary selection at once, without waiting
    // for the timer.
    if (event->button() == Qt::LeftButton && hasSelection() && clipboard &&
        clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void DescriptionArea::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    m_sinceDoubleClick.start();
    m_doubleClickPoint = event->position().toPoint();
    // The double-clicked word becomes the selection, and its bounds are kept for dragging on.
    const auto [start, end] = m_text.wordAt(positionAt(event->position().toPoint()));
    m_anchor = static_cast<int>(start);
    moveCaret(end, true);
    // Dragging on selects whole words.
    m_wordStart = static_cast<int>(start);
    m_wordEnd = static_cast<int>(end);
    m_selecting = true;
    m_mayDrag = false;
}

void DescriptionArea::dragSelectionTo(QPoint viewportPoint) {
    const int position = positionAt(viewportPoint);
    // Without a double-clicked word, dragging selects character by character.
    if (m_wordStart < 0) {
        moveCaret(position, true);
        return;
    }
    const auto [start, end] = m_text.wordAt(position);
    // Dragging before the word anchors at the word's end and reaches the start of the word under
    // the pointer. With the word at 10 to 15 and the pointer in a word at 0 to 5, the anchor goes
    // to 15 and the caret to 0.
    if (position < m_wordStart) {
        m_anchor = m_wordEnd;
        moveCaret(start, true);
    } else {
        m_anchor = m_wordStart;
        moveCaret(std::max<qsizetype>(end, m_wordEnd), true);
    }
}

// ---------------------------------------------------------------- drops

void DescriptionArea::dragEnterEvent(QDragEnterEvent* event) {
    // Only drags that carry text are taken; everything else may go to other widgets.
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void DescriptionArea::dragMoveEvent(QDragMoveEvent* event) {
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The drop position follows the pointer and is drawn as a second caret in paintEvent.
    m_dropCaret = positionAt(event->position().toPoint());
    viewport()->update();
    event->acceptProposedAction();
}

void DescriptionArea::dragLeaveEvent(QDragLeaveEvent*) {
    m_dropCaret = -1;
    viewport()->update();
}

void DescriptionArea::dropEvent(QDropEvent* event) {
    m_dropCaret = -1;
    if (!event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    int position = positionAt(event->position().toPoint());
    const bool fromHere = event->source() == this || event->source() == viewport();
    // Taking the text from its old place and putting it in is one step of undo.
    beginEdit(EditKind::Other);
    // The guard closes the undo step on every way out, including the ignored drop inside the
    // selection.
    const auto endDrop = qScopeGuard([this] { endEdit(EditKind::Other); });
    if (fromHere && event->dropAction() == Qt::MoveAction) {
        // Moved inside the area: the selection goes from its old place first.
        const int start = selectionStart();
        const int length = selectionLength();
        // Dropping a moved selection onto itself changes nothing and is refused.
        if (position >= start && position <= start + length) {
            event->ignore();
            viewport()->update();
            return;
        }
        removeSelection(EditKind::Other);
        // Removing the selection shifts later positions back. With a selection from 5 to 8 and a
        // drop at 12, the text goes in at 9.
        if (position > start)
            position -= length;
    }
    // The caret goes to the drop position and the text is inserted plain; within the open edit,
    // this is one undo step with the removal above.
    setSelection(position, 0);
    insertFromMimeData(event->mimeData());
    event->acceptProposedAction();
    setFocus(Qt::MouseFocusReason);
}

// ---------------------------------------------------------------- the menu

QMenu* DescriptionArea::createStandardContextMenu() {
    // The menu is parented to the area; the caller shows it and decides when to delete it.
    auto* menu = new QMenu(this);
    // No undo of its own: the owner's actions, as they stand now.
    QAction* action = menu->addAction(withShortcut("&Undo", QKeySequence::Undo));
    // The undo entry copies the owner's action as it stands when the menu is built, and triggering
    // it triggers that action.
    action->setEnabled(m_undo && m_undo->isEnabled());
    action->setObjectName(QStringLiteral("edit-undo"));
    if (m_undo)
        connect(action, &QAction::triggered, m_undo.data(), &QAction::trigger);
    action = menu->addAction(withShortcut("&Redo", QKeySequence::Redo));
    action->setEnabled(m_redo && m_redo->isEnabled());
    action->setObjectName(QStringLiteral("edit-redo"));
    if (m_redo)
        connect(action, &QAction::triggered, m_redo.data(), &QAction::trigger);
    menu->addSeparator();
    action = menu->addAction(withShortcut("Cu&t", QKeySequence::Cut), this, &DescriptionArea::cut);
    action->setEnabled(hasSelection());
    action->setObjectName(QStringLiteral("edit-cut"));
    action =
        menu->addAction(withShortcut("&Copy", QKeySequence::Copy), this, &DescriptionArea::copy);
    action->setEnabled(hasSelection());
    action->setObjectName(QStringLiteral("edit-copy"));
    action =
        menu->addAction(withShortcut("&Paste", QKeySequence::Paste), this, &DescriptionArea::paste);
    action->setEnabled(clipboardHasText());
    action->setObjectName(QStringLiteral("edit-paste"));
    action = menu->addAction(QCoreApplication::translate(menuContext, "Delete"), this,
                             &DescriptionArea::removeSelectedText);
    action->setEnabled(hasSelection());
    action->setObjectName(QStringLiteral("edit-delete"));
    menu->addSeparator();
    action = menu->addAction(withShortcut("Select All", QKeySequence::SelectAll), this,
                             &DescriptionArea::selectAll);
    // Select All is offered only when there is text.
    action->setEnabled(m_text.size() > 0);
    action->setObjectName(QStringLiteral("select-all"));
    return menu;
}

// These are the actions the context menu's Undo and Redo entries mirror and trigger.
void DescriptionArea::setUndoActions(QAction* undo, QAction* redo) {
    m_undo = undo;
    m_redo = redo;
}
