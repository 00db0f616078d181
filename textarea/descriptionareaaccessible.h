#pragma once

#include <QAccessibleWidget>

#include <utility>

class DescriptionArea;

// What assistive technology reads and edits in the description area, as it does in the
// toolkit's own text areas: an editable multi-line text with a caret, selections, text by
// character, word, sentence, line and paragraph, and the bold of its runs. Every answer is a
// range of the text: nothing here copies the whole of a text that may be many megabytes, and
// edits go through the area's own editing, so that the undo history and the row follow them.
class DescriptionAreaAccessible : public QAccessibleWidget,
                                  public QAccessibleTextInterface,
                                  public QAccessibleEditableTextInterface {
public:
    explicit DescriptionAreaAccessible(DescriptionArea* area);
    // Makes the toolkit ask this class for every description area (once per program).
    static void install();

    // Where the areas' events go: to the platform's accessibility while it is active. A test
    // installs a recorder of its own (nullptr gives the platform back), as the platforms tests
    // run on have none.
    using Listener = void (*)(QAccessibleEvent* event);
    static void setListener(Listener listener);
    // Whether anyone listens: the texts of the events are taken only then.
    static bool isListening();
    static void notify(QAccessibleEvent* event);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString& text) override;
    void replaceText(int startOffset, int endOffset, const QString& text) override;

private:
    DescriptionArea* area() const;
    // The unit of the kind that holds offset, as [start, end).
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType type) const;
};
