/*
 * Gives the transcription field its own accessibility interface, so assistive technology can read
 * and edit the text and learn where findings are marked. A factory, registered once when the first
 * field is built, hands Qt a TranscriptionFieldAccessible for each TranscriptionField. Offsets are
 * document positions clamped to 0..characterCount(), which leaves out the last paragraph end. Text
 * units come from blocks, layout lines or QTextBoundaryFinder, and attributes come from the
 * field's FindingMarks. Every edit goes through replaceText.
 */
#include "windows/transcriptionfield.h"

#include "windows/lesehilfemarks.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>

#include <algorithm>

namespace {
// Qt calls each installed factory with an object's class name. Answering nullptr for anything else
// leaves that object to the other factories and the default interfaces.
QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("TranscriptionField"))
        if (auto* field = qobject_cast<TranscriptionField*>(object))
            return new TranscriptionFieldAccessible(field);
    return nullptr;
}

// Names for the underline styles FindingMarks::format uses; SingleUnderline (terms) and any other
// style read as solid.
QString underlineStyleName(QTextCharFormat::UnderlineStyle style) {
    switch (style) {
    case QTextCharFormat::DashUnderline:
        return QStringLiteral("dash");
    case QTextCharFormat::DotLine:
        return QStringLiteral("dotted");
    case QTextCharFormat::WaveUnderline:
        return QStringLiteral("wave");
    default:
        return QStringLiteral("solid");
    }
}

QString rgb(const QColor& colour) {
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}
} // namespace

TranscriptionField::TranscriptionField(QWidget* parent) : QPlainTextEdit(parent) {
    // Every field calls install, but the factory is registered only the first time.
    TranscriptionFieldAccessible::install();
}

TranscriptionFieldAccessible::TranscriptionFieldAccessible(TranscriptionField* field)
    : QAccessibleWidget(field, QAccessible::EditableText) {}

void TranscriptionFieldAccessible::install() {
    // A function-local static is initialised once, even across threads, so installFactory runs
    // once per process.
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

TranscriptionField* TranscriptionFieldAccessible::field() const {
    // The constructor takes only a TranscriptionField, so the widget is cast back without a check.
    return static_cast<TranscriptionField*>(widget());
}

void* TranscriptionFieldAccessible::interface_cast(QAccessible::InterfaceType type) {
    // With several base classes, each interface is handed out through a static_cast that yields
    // the right base pointer; other types go to QAccessibleWidget.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State TranscriptionFieldAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !field()->isReadOnly();
    state.readOnly = field()->isReadOnly();
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TranscriptionFieldAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return field()->toPlainText();
    return QAccessibleWidget::text(kind);
}

void TranscriptionFieldAccessible::selection(int selectionIndex, int* startOffset,
                                             int* endOffset) const {
    const QTextCursor cursor = field()->textCursor();
    // There is at most one selection, index 0; with none, both offsets are 0.
    if (selectionIndex != 0 || !cursor.hasSelection()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = cursor.selectionStart();
    *endOffset = cursor.selectionEnd();
}

int TranscriptionFieldAccessible::selectionCount() const {
    return field()->textCursor().hasSelection() ? 1 : 0;
}

void TranscriptionFieldAccessible::addSelection(int startOffset, int endOffset) {
    // With a single selection, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TranscriptionFieldAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = field()->textCursor();
    cursor.clearSelection();
    field()->setTextCursor(cursor);
}

void TranscriptionFieldAccessible::setSelection(int selectionIndex, int startOffset,
                                                int endOffset) {
    if (selectionIndex != 0)
        return;
    const int count = characterCount();
    QTextCursor cursor = field()->textCursor();
    // Both offsets are clamped to the text. The anchor goes to startOffset and the cursor to
    // endOffset, so an end before the start selects backwards.
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    field()->setTextCursor(cursor);
}

int TranscriptionFieldAccessible::cursorPosition() const {
    return field()->textCursor().position();
}

void TranscriptionFieldAccessible::setCursorPosition(int position) {
    QTextCursor cursor = field()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    field()->setTextCursor(cursor);
}

QString TranscriptionFieldAccessible::text(int startOffset, int endOffset) const {
    const int count = characterCount();
    startOffset = std::clamp(startOffset, 0, count);
    // endOffset is clamped to no less than startOffset, so a reversed range gives an empty string.
    endOffset = std::clamp(endOffset, startOffset, count);
    QTextCursor cursor(field()->document());
    cursor.setPosition(startOffset);
    cursor.setPosition(endOffset, QTextCursor::KeepAnchor);
    // A selection gives paragraph ends as U+2029; the text has line feeds there.
    return cursor.selectedText().replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
}

std::pair<int, int> TranscriptionFieldAccessible::unitAt(int offset,
                                                         QAccessible::TextBoundaryType type) const {
    const int count = characterCount();
    if (type == QAccessible::NoBoundary)
        return {0, count};
    // The offset is pulled onto the last character, or onto 0 for an empty text, so findBlock
    // always finds a block.
    offset = std::clamp(offset, 0, std::max(0, count - 1));
    const QTextBlock block = field()->document()->findBlock(offset);
    const int blockStart = block.position();
    const QString blockText = block.text();
    const int inBlock = offset - blockStart;
    // block.length() counts the paragraph end, so a paragraph includes it, and the last block is
    // capped at count. Example: "ab\ncd" has count 5; the second block starts at 3 with length 3,
    // giving 3..5.
    if (type == QAccessible::ParagraphBoundary)
        return {blockStart, std::min(count, blockStart + block.length())};
    if (type == QAccessible::LineBoundary) {
        const QTextLayout* layout = block.layout();
        if (layout && layout->lineCount() > 0) {
            const QTextLine line = layout->lineForTextPosition(inBlock);
            // A line of a wrapped paragraph. The block's last line also takes the paragraph end,
            // which the layout line does not count. Without a laid-out line, the whole paragraph
            // is returned.
            if (line.isValid())
                return {blockStart + line.textStart(),
                        std::min(count, blockStart + line.textStart() + line.textLength() +
                                            (line.lineNumber() == layout->lineCount() - 1))};
        }
        return {blockStart, std::min(count, blockStart + block.length())};
    }
    // A paragraph end has no text for the boundary finder, so it forms a unit of one character.
    if (inBlock >= blockText.size()) // the paragraph's end
        return {offset, std::min(count, offset + 1)};
    // CharBoundary maps to graphemes, so a letter moves together with its combining marks. Any
    // type besides char and word is read as sentences.
    const QTextBoundaryFinder::BoundaryType finderType =
        type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
        : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                            : QTextBoundaryFinder::Sentence;
    QTextBoundaryFinder finder(finderType, blockText);
    finder.setPosition(inBlock);
    // An offset inside a unit moves back to the previous boundary. The end is the next boundary
    // after that start, or the block's end. Example: in "Taufe des", offset 2 by word gives 0..5.
    int start = inBlock;
    if (!finder.isAtBoundary())
        start = std::max<int>(0, int(finder.toPreviousBoundary()));
    finder.setPosition(start);
    const qsizetype next = finder.toNextBoundary();
    const int end = next < 0 ? int(blockText.size()) : int(next);
    return {blockStart + start, blockStart + end};
}

QString TranscriptionFieldAccessible::textAtOffset(int offset,
                                                   QAccessible::TextBoundaryType boundaryType,
                                                   int* startOffset, int* endOffset) const {
    const auto [start, end] = unitAt(offset, boundaryType);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString TranscriptionFieldAccessible::textBeforeOffset(int offset,
                                                       QAccessible::TextBoundaryType boundaryType,
                                                       int* startOffset, int* endOffset) const {
    // The unit before is the one holding the character just before this unit's start. At the
    // text's start, or for NoBoundary, there is none and both offsets are -1.
    const int unitStart = unitAt(offset, boundaryType).first;
    if (unitStart <= 0 || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(unitStart - 1, boundaryType, startOffset, endOffset);
}

QString TranscriptionFieldAccessible::textAfterOffset(int offset,
                                                      QAccessible::TextBoundaryType boundaryType,
                                                      int* startOffset, int* endOffset) const {
    // The unit after starts at this unit's end; there is none when that end is the text's end.
    const int unitEnd = unitAt(offset, boundaryType).second;
    if (unitEnd >= characterCount() || boundaryType == QAccessible::NoBoundary) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(unitEnd, boundaryType, startOffset, endOffset);
}

int TranscriptionFieldAccessible::characterCount() const {
    return field()->document()->characterCount() - 1; // without the last paragraph's end
}

QRect TranscriptionFieldAccessible::characterRect(int offset) const {
    QTextCursor cursor(field()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    // cursorRect is only as wide as the caret. The rectangle is widened to the character's advance
    // (at least 1 pixel) and moved from viewport to screen coordinates.
    QRect rect = field()->cursorRect(cursor);
    const QString character = text(offset, offset + 1);
    rect.setWidth(std::max(1, field()->fontMetrics().horizontalAdvance(character)));
    return rect.translated(field()->viewport()->mapToGlobal(QPoint(0, 0)));
}

int TranscriptionFieldAccessible::offsetAtPoint(const QPoint& point) const {
    // The point arrives in screen coordinates; outside the viewport the answer is -1.
    const QPoint local = field()->viewport()->mapFromGlobal(point);
    if (!field()->viewport()->rect().contains(local))
        return -1;
    return field()->cursorForPosition(local).position();
}

void TranscriptionFieldAccessible::scrollToSubstring(int startIndex, int endIndex) {
    // Scrolling works by selecting the range, so the field's selection moves there too.
    setSelection(0, startIndex, endIndex);
    field()->ensureCursorVisible();
}

QString TranscriptionFieldAccessible::attributes(int offset, int* startOffset,
                                                 int* endOffset) const {
    const int count = characterCount();
    // -2 is taken as the cursor's position. Anything outside the text gives -1 offsets and no
    // attributes.
    if (offset == -2)
        offset = cursorPosition();
    if (offset < 0 || offset >= count) {
        *startOffset = *endOffset = -1;
        return {};
    }
    const FindingMarks* marks = field()->marks();
    // With no highlighter attached, the whole text counts as unmarked.
    const FindingMarks::Mark* mark = marks ? marks->markAt(offset) : nullptr;
    if (!mark) {
        // Unmarked text up to the next mark: one range, as a screen reader walks it.
        const auto [before, after] =
            marks ? marks->unmarkedAround(offset) : std::pair<qsizetype, qsizetype>{0, count};
        *startOffset = int(std::max<qsizetype>(0, before));
        *endOffset = int(std::min<qsizetype>(count, after));
        return {};
    }
    *startOffset = int(mark->position);
    *endOffset = int(std::min<qsizetype>(count, mark->position + mark->length));
    // A marked range reports its extent capped at count, along with the style and colour
    // FindingMarks draws and the finding's kind; unknown words also carry invalid:spelling.
    const QTextCharFormat format = FindingMarks::format(mark->kind);
    QString result = QStringLiteral("text-underline-type:single;text-underline-style:%1;"
                                    "text-underline-color:%2;color:%2;veltra-finding:%3;")
                         .arg(underlineStyleName(format.underlineStyle()),
                              rgb(FindingMarks::colour(mark->kind)), findingKindText(mark->kind));
    if (mark->kind == FindingKind::Unknown)
        result += QStringLiteral("invalid:spelling;");
    return result;
}

void TranscriptionFieldAccessible::deleteText(int startOffset, int endOffset) {
    // Deleting and inserting are replacements with empty text or an empty range.
    replaceText(startOffset, endOffset, QString());
}

void TranscriptionFieldAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void TranscriptionFieldAccessible::replaceText(int startOffset, int endOffset,
                                               const QString& text) {
    if (field()->isReadOnly())
        return;
    const int count = characterCount();
    // A fresh cursor leaves the field's caret and selection where they are. insertText replaces
    // the clamped range as an ordinary document edit, so it enters the undo history and emits the
    // document's change signals as typing does.
    QTextCursor cursor(field()->document());
    cursor.setPosition(std::clamp(startOffset, 0, count));
    cursor.setPosition(std::clamp(endOffset, 0, count), QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
