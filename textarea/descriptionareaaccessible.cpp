#include "textarea/descriptionareaaccessible.h"

#include "textarea/descriptionarea.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace {
// The characters around an offset that a character, word or sentence is looked for in: they are
// short, and the text may be megabytes long.
constexpr int unitWindow = 512;

DescriptionAreaAccessible::Listener listener = nullptr;

QAccessibleInterface* makeInterface(const QString& className, QObject* object) {
    if (className == QLatin1String("DescriptionArea"))
        if (auto* area = qobject_cast<DescriptionArea*>(object))
            return new DescriptionAreaAccessible(area);
    return nullptr;
}

// The unit of a boundary finder's kind that holds offset, looked for in a window around it.
std::pair<int, int> finderUnit(const QString& text, int offset,
                               QTextBoundaryFinder::BoundaryType type) {
    const int size = static_cast<int>(text.size());
    const int from = std::max(0, offset - unitWindow);
    const int to = std::min(size, offset + unitWindow);
    QTextBoundaryFinder finder(type, text.constData() + from, to - from);
    finder.setPosition(offset - from);
    int start = offset - from;
    if (!finder.isAtBoundary())
        start = std::max<int>(0, static_cast<int>(finder.toPreviousBoundary()));
    finder.setPosition(start);
    const qsizetype next = finder.toNextBoundary();
    const int end = next < 0 ? to - from : static_cast<int>(next);
    return {from + start, from + end};
}

// The word at offset as assistive technology counts words: from a word's start to the next
// word's start, its trailing blanks (up to and with a line feed) with it. Which word a blank
// belongs to, where a word starts, and the answers before a paragraph's first word and at the
// end of the text are those of the toolkit's own text areas: a blank belongs to the word before
// it (none before a paragraph's first word: an empty word at the paragraph's start), punctuation
// makes a word of its own, and at the end of the text the word is the one that ends there, if any.
std::pair<int, int> wordUnit(const QString& text, int offset) {
    const int size = static_cast<int>(text.size());
    const int from = std::max(0, offset - unitWindow);
    const int to = std::min(size, offset + unitWindow);
    if (offset >= size) {
        if (size == 0)
            return {size, size};
        QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text.constData() + from, to - from);
        finder.setPosition(size - from);
        if (!finder.boundaryReasons().testFlag(QTextBoundaryFinder::EndOfItem))
            return {size, size};
        return {from + std::max<int>(0, static_cast<int>(finder.toPreviousBoundary())), size};
    }
    // The word's last non-blank character: at offset, or the last one before it in the paragraph.
    int at = offset;
    while (at > from && text.at(at).isSpace() && text.at(at - 1) != u'\n')
        --at;
    if (text.at(at).isSpace()) {
        const int paragraph = at;
        return {paragraph, paragraph};
    }
    const auto [start, end] = finderUnit(text, at, QTextBoundaryFinder::Word);
    int last = end;
    while (last < to && text.at(last).isSpace()) {
        ++last;
        if (text.at(last - 1) == u'\n')
            break;
    }
    return {start, last};
}
} // namespace

DescriptionAreaAccessible::DescriptionAreaAccessible(DescriptionArea* area)
    : QAccessibleWidget(area, QAccessible::EditableText) {}

void DescriptionAreaAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(makeInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void DescriptionAreaAccessible::setListener(Listener newListener) {
    listener = newListener;
}

bool DescriptionAreaAccessible::isListening() {
    return listener || QAccessible::isActive();
}

void DescriptionAreaAccessible::notify(QAccessibleEvent* event) {
    if (listener)
        listener(event);
    else
        QAccessible::updateAccessibility(event);
}

DescriptionArea* DescriptionAreaAccessible::area() const {
    return static_cast<DescriptionArea*>(widget());
}

void* DescriptionAreaAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State DescriptionAreaAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // A disabled area takes no edits (it shows why).
    state.editable = area()->isEnabled();
    state.readOnly = !area()->isEnabled();
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

QString DescriptionAreaAccessible::text(QAccessible::Text kind) const {
    if (kind == QAccessible::Value)
        return area()->toPlainText(); // shared with the area, not copied
    return QAccessibleWidget::text(kind);
}

void DescriptionAreaAccessible::selection(int selectionIndex, int* startOffset,
                                          int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !area()->hasSelection())
        return;
    *startOffset = area()->selectionStart();
    *endOffset = area()->selectionStart() + area()->selectionLength();
}

int DescriptionAreaAccessible::selectionCount() const {
    return area()->hasSelection() ? 1 : 0;
}

void DescriptionAreaAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void DescriptionAreaAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex == 0)
        area()->setCaretPosition(area()->caretPosition());
}

void DescriptionAreaAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        area()->setSelection(startOffset, endOffset - startOffset);
}

int DescriptionAreaAccessible::cursorPosition() const {
    return area()->caretPosition();
}

void DescriptionAreaAccessible::setCursorPosition(int position) {
    area()->setCaretPosition(position);
}

QString DescriptionAreaAccessible::text(int startOffset, int endOffset) const {
    const QString& text = area()->styledText().text();
    const int size = static_cast<int>(text.size());
    const int from = std::clamp(startOffset, 0, size);
    const int to = endOffset < 0 ? size : std::clamp(endOffset, from, size);
    return text.mid(from, to - from);
}

std::pair<int, int> DescriptionAreaAccessible::unitAt(int offset,
                                                      QAccessible::TextBoundaryType type) const {
    const QString& text = area()->styledText().text();
    const int size = static_cast<int>(text.size());
    const int at = std::clamp(offset, 0, size);
    switch (type) {
    case QAccessible::CharBoundary:
        return at == size ? std::pair(size, size)
                          : finderUnit(text, at, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return wordUnit(text, at);
    case QAccessible::SentenceBoundary:
        // At the end of the text: the last sentence, as the toolkit's text areas answer.
        return size == 0 ? std::pair(0, 0)
                         : finderUnit(text, std::min(at, size - 1), QTextBoundaryFinder::Sentence);
    case QAccessible::LineBoundary:
        return area()->visualLineAt(at);
    case QAccessible::ParagraphBoundary: {
        const qsizetype start = at > 0 ? text.lastIndexOf(u'\n', at - 1) + 1 : 0;
        const qsizetype feed = text.indexOf(u'\n', at);
        return {static_cast<int>(start), static_cast<int>(feed < 0 ? size : feed + 1)};
    }
    case QAccessible::NoBoundary:
        break;
    }
    return {0, size};
}

QString DescriptionAreaAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type,
                                                int* startOffset, int* endOffset) const {
    const auto [start, end] = unitAt(offset, type);
    *startOffset = start;
    *endOffset = end;
    return text(start, end);
}

QString DescriptionAreaAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type,
                                                    int* startOffset, int* endOffset) const {
    const int start = unitAt(offset, type).first;
    if (start <= 0) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(start - 1, type, startOffset, endOffset);
}

QString DescriptionAreaAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type,
                                                   int* startOffset, int* endOffset) const {
    int end = unitAt(offset, type).second;
    if (type == QAccessible::WordBoundary && end <= offset) {
        // Before a paragraph's first word: the next word begins at the next letter.
        const QString& text = area()->styledText().text();
        const int limit = std::min(characterCount(), offset + unitWindow);
        end = std::max(offset, 0);
        while (end < limit && text.at(end).isSpace())
            ++end;
    }
    if (end >= characterCount() || end <= offset) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return textAtOffset(end, type, startOffset, endOffset);
}

int DescriptionAreaAccessible::characterCount() const {
    return static_cast<int>(area()->styledText().size());
}

QRect DescriptionAreaAccessible::characterRect(int offset) const {
    DescriptionArea* a = area();
    const QRect here = a->cursorRect(offset);
    const QRect next = a->cursorRect(offset + 1);
    QRect rect = here;
    // The character's width where the next caret stands on the same line.
    rect.setWidth(next.top() == here.top() && next.x() > here.x() ? next.x() - here.x()
                                                                  : here.height() / 2);
    return QRect(a->viewport()->mapToGlobal(rect.topLeft()), rect.size());
}

int DescriptionAreaAccessible::offsetAtPoint(const QPoint& point) const {
    DescriptionArea* a = area();
    const QPoint local = a->viewport()->mapFromGlobal(point);
    if (!a->viewport()->rect().contains(local))
        return -1;
    return a->positionAt(local);
}

void DescriptionAreaAccessible::scrollToSubstring(int startIndex, int endIndex) {
    area()->ensureVisible(endIndex);
    area()->ensureVisible(startIndex);
}

QString DescriptionAreaAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    const StyledText& styled = area()->styledText();
    const int size = static_cast<int>(styled.size());
    const int at = std::clamp(offset, 0, size);
    // The bold run that holds the offset, or the plain stretch between two runs.
    const std::vector<StyledText::Run>& runs = styled.boldRuns();
    const auto after = std::upper_bound(
        runs.begin(), runs.end(), at,
        [](qsizetype position, const StyledText::Run& run) { return position < run.start; });
    bool bold = false;
    qsizetype start = 0;
    qsizetype end = size;
    if (after != runs.begin() && at < std::prev(after)->end) {
        bold = true;
        start = std::prev(after)->start;
        end = std::prev(after)->end;
    } else {
        start = after != runs.begin() ? std::prev(after)->end : 0;
        end = after != runs.end() ? after->start : size;
    }
    *startOffset = static_cast<int>(start);
    *endOffset = static_cast<int>(end);
    const QFont font = area()->font();
    return QStringLiteral("font-family:\"%1\";font-size:%2pt;font-weight:%3;")
        .arg(font.family())
        .arg(font.pointSize())
        .arg(bold ? QStringLiteral("bold") : QStringLiteral("normal"));
}

void DescriptionAreaAccessible::deleteText(int startOffset, int endOffset) {
    replaceText(startOffset, endOffset, QString());
}

void DescriptionAreaAccessible::insertText(int offset, const QString& text) {
    replaceText(offset, offset, text);
}

void DescriptionAreaAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    const int size = characterCount();
    const int from = std::clamp(startOffset, 0, size);
    const int to = std::clamp(endOffset, from, size);
    area()->editText(from, to - from, text);
}
