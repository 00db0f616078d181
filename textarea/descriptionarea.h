#pragma once

#include "textarea/styledtext.h"
#include "textarea/textpieces.h"

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QPoint>
#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QMimeData;

// The description area (EditField2): plain text with bold runs, edited in place. It lays out
// only what is in view (see TextPieces), so that an explanation of many megabytes in one
// paragraph shows and takes keys at once. It keeps no undo history (the window's history takes
// back the typing), leaves Tab to the focus chain and takes pasted and dropped text plain: the
// format at the caret is bold in the first line, and the bold would spread to the lines pasted
// below it. Only the first line is bold, and the highlighting sees to that after every change.
class DescriptionArea : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit DescriptionArea(QWidget* parent = nullptr);
    ~DescriptionArea() override;

    // The text, line ends as line feeds; a no-break space stays what it is.
    QString toPlainText() const { return m_text.text(); }
    // Replaces the text (plain); the caret goes to the start.
    void setPlainText(const QString& text);
    const StyledText& styledText() const { return m_text; }
    const TextPieces& pieces() const { return m_pieces; }

    // Positions in UTF-16 characters.
    int caretPosition() const { return m_caret; }
    int anchorPosition() const { return m_anchor; }
    int selectionStart() const { return std::min(m_caret, m_anchor); }
    int selectionLength() const { return std::abs(m_caret - m_anchor); }
    bool hasSelection() const { return m_caret != m_anchor; }
    QString selectedText() const;
    // Selects length characters from start (the caret at their end); length 0 places the caret.
    void setSelection(int start, int length);
    void setCaretPosition(int position, bool keepAnchor = false);

    // Replaces the selection by text, formatted as given (typing follows the caret's format);
    // the caret stands behind the new text.
    void insertText(const QString& text,
                    StyledText::Format format = StyledText::Format::FollowCaret);
    void removeSelectedText();
    // Replaces length characters at position; the caret and selection move along. A change
    // made for the user's change (it joins that change's step of undo).
    void replaceText(int position, int length, const QString& text,
                     StyledText::Format format = StyledText::Format::Plain);
    // The same as an edit of its own (a step of undo by itself), as assistive technology makes it.
    void editText(int position, int length, const QString& text);
    // Makes [from, to) bold, or plain: a change of the format only, no change of the text.
    void setBold(int from, int to);
    void setPlain(int from, int to);

    // The caret's rectangle at position, in the viewport's coordinates.
    QRect cursorRect(int position) const;
    QRect cursorRect() const { return cursorRect(m_caret); }
    int positionAt(QPoint viewportPoint) const;
    void ensureCursorVisible();
    void ensureVisible(int position);
    // The line on screen that holds position, as [start, end): its blank or line feed at the
    // end included.
    std::pair<int, int> visualLineAt(int position) const;

    // Shown in the area while its text is empty, in the placeholder colour (the reason why a
    // disabled area takes no input, say).
    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return m_placeholder; }

    // The editing commands the text area of the toolkit offers, with its texts.
    QMenu* createStandardContextMenu();
    // The area keeps no history: undo and redo are actions of its owner, which its menu offers
    // as they stand (enabled, triggered).
    void setUndoActions(QAction* undo, QAction* redo);

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

public slots:
    void cut();
    void copy();
    void paste();
    void selectAll();

signals:
    // After every change of the text, as QTextDocument tells it: removed characters went at
    // position, added ones came. textChanged follows.
    void contentsChange(int position, int removed, int added);
    // The next change begins a step of undo of its own: a run of typing at adjacent places, of
    // Backspace or of Delete is one step; anything else (a paste, a cut, a drop, deleting a
    // selection) is one step, and moving the caret otherwise ends a run.
    void undoStepBoundary();
    void textChanged();
    void selectionChanged();
    void cursorPositionChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    enum class EditKind { Typing, Backspace, Delete, Other };
    // Tells of a step boundary before a change of the kind unless it continues the run.
    void beginEdit(EditKind kind);
    void endEdit(EditKind kind);
    void insertAs(EditKind kind, const QString& text, StyledText::Format format);
    void removeSelection(EditKind kind);
    void startDrag();
    // The primary selection of the X window system follows the selection, once per event.
    void selectionMayHaveChanged();
    bool moveByKey(QKeyEvent* event);
    bool isEditingKey(QKeyEvent* event) const;
    void insertFromMimeData(const QMimeData* source);
    void moveCaret(qsizetype position, bool keepAnchor, bool keepColumn = false);
    // Extends the selection being dragged to a point, by words after a double click.
    void dragSelectionTo(QPoint viewportPoint);
    // Lays out the pieces in view and sets the scroll bar to the heights known now, keeping the
    // text at the top of the view where it is.
    void layoutVisible();
    // A few more pieces on the way to those laid out before their place was found: a few
    // milliseconds each time, so that keys and the mouse are answered in between.
    void settleFurther();
    static constexpr int settleStep = 4;
    // Lays out anew with the text at the top of the view kept there; relayout answers whether
    // the text in view may look otherwise now (else only lines found to move tell).
    void keepingTheView(const std::function<bool()>& relayout);
    QPointF toText(QPointF viewportPoint) const;
    void restartBlinking();

    StyledText m_text;
    // Laid out on demand, also from const queries such as cursorRect.
    mutable TextPieces m_pieces;
    int m_caret = 0;
    int m_anchor = 0;
    qreal m_column = -1; // the x Up and Down keep
    QString m_placeholder;
    QString m_preedit;
    int m_preeditCursor = 0;
    bool m_caretOn = false;
    QBasicTimer m_blink;
    // Scrolls on while a selection is dragged above or below the view.
    QBasicTimer m_autoScroll;
    QPoint m_dragPoint;
    // A press soon after a double click near it selects the paragraph.
    QElapsedTimer m_sinceDoubleClick;
    QPoint m_doubleClickPoint;
    // The word a double click selected, while the mouse drags on from it (-1 otherwise).
    int m_wordStart = -1;
    int m_wordEnd = -1;
    bool m_selecting = false;
    bool m_mayDrag = false;
    QPoint m_pressPoint;
    int m_dropCaret = -1;
    bool m_layingOut = false;
    bool m_quietScroll = false; // the view scrolls with the text: nothing to draw anew
    // The run of typing (or Backspace, or Delete) the next change may continue.
    bool m_runOpen = false;
    EditKind m_runKind = EditKind::Other;
    int m_runCaret = -1;
    QBasicTimer m_primary;
    QBasicTimer m_settle;
    QPointer<QAction> m_undo;
    QPointer<QAction> m_redo;
    int m_editDepth = 0; // changes inside one edit (a drop) make one step
};
