#pragma once

#include <QAccessibleWidget>
#include <QPlainTextEdit>

class FindingMarks;

// The Lesehilfe's text field: a plain text field whose marks (formats of its layout, not of its
// text) are told to assistive technology as text attributes, as a text's own formats are: the
// underline's style and colour, the colour, the kind of finding, and "invalid:spelling" for an
// unknown word.
class TranscriptionField : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TranscriptionField(QWidget* parent = nullptr);

    void setMarks(const FindingMarks* marks) { m_marks = marks; }
    const FindingMarks* marks() const { return m_marks; }

private:
    const FindingMarks* m_marks = nullptr;
};

// What assistive technology reads and edits in the field: the text by character, word,
// sentence, line and paragraph, the caret and selection, and the marks as text attributes.
// Every answer is a range of the document; edits go through the field's own cursor, so that its
// undo history follows them.
class TranscriptionFieldAccessible : public QAccessibleWidget,
                                     public QAccessibleTextInterface,
                                     public QAccessibleEditableTextInterface {
public:
    explicit TranscriptionFieldAccessible(TranscriptionField* field);
    // Makes the toolkit ask this class for every transcription field (once per program).
    static void install();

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
    TranscriptionField* field() const;
    // The range of a unit of the boundary type that holds offset.
    std::pair<int, int> unitAt(int offset, QAccessible::TextBoundaryType type) const;
};
