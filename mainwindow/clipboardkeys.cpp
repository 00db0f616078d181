/*
 * Carries out the clipboard keys for the description area, the text fields and the cell editor.
 * keyDown checks that Control is held and passes the key to Clipboardfunktionen. That method maps
 * the key to a Command and runs areaCommand or fieldCommand inside the reporter's guard, so a
 * failure is reported with a label naming both controls and the key. cellEditorCommand works apart
 * from that path: it rebuilds the editor's text from the parts before and after the selection, and
 * it throws instead of reporting. Every paste goes through textToPaste, which shows a notice when
 * the clipboard holds no text.
 */
#include "mainwindow/clipboardkeys.h"

#include "lexicon/celltext.h"
#include "lexicon/lexiconfile.h"
#include "mainwindow/keys.h"
#include "mainwindow/windowreporter.h"
#include "textarea/descriptionarea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>

#include <optional>

namespace {
// Shown by the text area and the text fields when a paste finds no text; the cell editor uses the
// shorter notice below.
const QString nothingToPasteNotice = QStringLiteral("Kein Text zum Einfügen verfügbar.");
const QString noTextNotice = QStringLiteral("Kein Text verfügbar");

// Case-insensitive, so a key arriving as either "A" or "a" matches 'a'.
bool isLetter(const QString& key, char letter) {
    return key.compare(QLatin1Char(letter), Qt::CaseInsensitive) == 0;
}

QString failureLabel(const QString& key, DescriptionArea* area, QLineEdit* field) {
    const QString lineEnd = QString::fromLatin1(LexiconFormat::lineEnd);
    // An empty key gives code 0; codes below 30 are written as numbers, since such control
    // characters would not show in the label.
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    return QStringLiteral("Clipboardfunktionen") + lineEnd + QStringLiteral("Feld=") +
           (area ? area->toPlainText() : QStringLiteral("nil")) + lineEnd +
           QStringLiteral("Feld1=") + (field ? field->text() : QStringLiteral("nil")) + lineEnd +
           QStringLiteral("Key=") + (code < 30 ? QString::number(code) : key);
}

// The clipboard's text, or nothing when it holds no text (an image, say, or nothing at all).
std::optional<QString> clipboardText(const QClipboard& clipboard) {
    const QMimeData* data = clipboard.mimeData();
    // Null mime data counts as no text, so the caller never reads through a null pointer.
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

void selectRange(DescriptionArea* area, int start, int length) {
    area->setSelection(start, length);
    // Scrolls so the caret stays visible after the selection changes.
    area->ensureCursorVisible();
}
} // namespace

ClipboardKeys::ClipboardKeys(const WindowReporter& reporter) : m_reporter(reporter) {}

std::optional<QString> ClipboardKeys::textToPaste(const QClipboard& clipboard,
                                                  const QString& notice) {
    std::optional<QString> text = clipboardText(clipboard);
    // Only missing text raises the notice; an empty string that the clipboard does hold is
    // returned and pasted as it is.
    if (!text)
        m_reporter.notice(notice);
    return text;
}

bool ClipboardKeys::isCellEditorLetter(const QString& key) {
    // Only the four letters count here; the start and end codes are not carried out for the cell
    // editor.
    return isLetter(key, 'a') || isLetter(key, 'x') || isLetter(key, 'c') || isLetter(key, 'v');
}

ClipboardKeys::Command ClipboardKeys::commandOf(const QString& key) {
    if (key.isEmpty())
        return Command::None;
    const char16_t code = key.at(0).unicode();
    // The control codes are checked before the letters, so they never reach the lowercase
    // comparison.
    if (code == 28)
        return Command::Start;
    if (code == 29)
        return Command::End;
    // Lowercased so that a shifted letter counts the same; a key of more than one character
    // matches none of the letters.
    const QString letter = key.toLower();
    if (letter == QLatin1String("a"))
        return Command::SelectAll;
    if (letter == QLatin1String("x"))
        return Command::Cut;
    if (letter == QLatin1String("c"))
        return Command::Copy;
    if (letter == QLatin1String("v"))
        return Command::Paste;
    return Command::None;
}

bool ClipboardKeys::keyDown(const QString& key, DescriptionArea* area) {
    // Without Control the key is left to the control, which gets false back.
    if (!commandKeyDown(m_reporter.prompts().keyboardModifiers()))
        return false;
    return Clipboardfunktionen(key, area, nullptr);
}

bool ClipboardKeys::keyDown(const QString& key, QLineEdit* field) {
    if (!commandKeyDown(m_reporter.prompts().keyboardModifiers()))
        return false;
    return Clipboardfunktionen(key, nullptr, field);
}

bool ClipboardKeys::Clipboardfunktionen(const QString& key, DescriptionArea* area,
                                        QLineEdit* field) {
    const Command command = commandOf(key);
    // False when the key is no command or no control is given, so the caller lets the control
    // handle the key itself.
    if (command == Command::None || (!area && !field))
        return false;
    // The failure label is passed as a callable rather than built here.
    return m_reporter.guarded([&] { return failureLabel(key, area, field); }, ReportFailure::Caught,
                              [&] {
                                  QClipboard* clipboard = QGuiApplication::clipboard();
                                  // Without a clipboard the command is skipped and false is
                                  // returned, so the control may carry out the key.
                                  if (!clipboard)
                                      return false;
                                  // The area takes precedence when both controls are given.
                                  if (area)
                                      areaCommand(command, area, *clipboard);
                                  else
                                      fieldCommand(command, field, *clipboard);
                                  return true;
                              });
}

void ClipboardKeys::areaCommand(Command command, DescriptionArea* area, QClipboard& clipboard) {
    // Measured once before the switch; only Start, End and SelectAll use it, and they use it
    // before any text changes.
    const int length = static_cast<int>(area->styledText().size());
    switch (command) {
    case Command::Start:
        selectRange(area, 0, 0);
        break;
    case Command::End:
        selectRange(area, length, 0);
        break;
    case Command::SelectAll:
        // The view stays where it is, as in the toolkit's text areas.
        area->setSelection(0, length);
        break;
    case Command::Cut: {
        // Taken before the removal, so the caret returns to where the cut selection began.
        const int start = area->selectionStart();
        clipboard.setText(area->selectedText());
        area->removeSelectedText();
        selectRange(area, start, 0);
        break;
    }
    case Command::Copy:
        clipboard.setText(area->selectedText());
        break;
    case Command::Paste: {
        const std::optional<QString> text = textToPaste(clipboard, nothingToPasteNotice);
        if (!text)
            break;
        // The file format cannot carry a "#" in a cell.
        QString pasted = *text;
        // For example, a clipboard holding a#b is pasted as ab.
        pasted.remove(QLatin1Char('#'));
        const int start = area->selectionStart();
        // Plain, so that text pasted after the first line is not bold; the area keeps one break
        // for a CR LF pair, so the inserted range is measured in the area, not in the text.
        area->insertText(pasted, StyledText::Format::Plain);
        // Pasting x, CR LF, y (four characters) at 5 leaves the caret at 8, so the range 5 to 8
        // ends up selected.
        selectRange(area, start, area->caretPosition() - start);
        break;
    }
    case Command::None:
        break;
    }
}

void ClipboardKeys::fieldCommand(Command command, QLineEdit* field, QClipboard& clipboard) {
    switch (command) {
    case Command::Start:
        field->setCursorPosition(0);
        break;
    case Command::End:
        field->setCursorPosition(static_cast<int>(field->text().size()));
        break;
    case Command::SelectAll:
        field->setSelection(0, static_cast<int>(field->text().size()));
        break;
    case Command::Cut: {
        const int start =
            field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        clipboard.setText(field->selectedText());
        if (field->hasSelectedText())
            field->del();
        field->setCursorPosition(start);
        break;
    }
    case Command::Copy:
        clipboard.setText(field->selectedText());
        break;
    case Command::Paste: {
        const std::optional<QString> text = textToPaste(clipboard, nothingToPasteNotice);
        if (!text)
            break;
        const int start =
            field->hasSelectedText() ? field->selectionStart() : field->cursorPosition();
        const QString before = field->text();
        // insert() keeps the field's input mask and maximum length.
        field->insert(*text);
        // When the mask or the maximum length refused the text, the field is unchanged and nothing
        // is selected. An empty paste only puts the cursor at start. Example: abc with the cursor
        // at 1, pasting XY, becomes aXYbc with XY selected from 1.
        if (field->text() != before || text->isEmpty())
            field->setSelection(start, static_cast<int>(text->size()));
        break;
    }
    case Command::None:
        break;
    }
}

void ClipboardKeys::cellEditorCommand(const QString& key, QLineEdit* editor) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    // Unlike the other commands, a missing clipboard or editor throws instead of returning false.
    if (!clipboard || !editor)
        throw NilObjectError();
    const QString text = editor->text();
    const int start =
        editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
    const int length = static_cast<int>(editor->selectedText().size());
    const QString before = text.left(start);
    // Example: hello with ll selected gives start 2 and length 2, so before is he and after is o.
    const QString after = text.right(text.size() - start - length);
    if (isLetter(key, 'a')) {
        editor->setSelection(0, static_cast<int>(text.size()));
    } else if (isLetter(key, 'x')) {
        clipboard->setText(editor->selectedText());
        // Cut rebuilds the text without the selection, heo in the example, and puts the cursor
        // back at start.
        editor->setText(before + after);
        editor->setCursorPosition(start);
    } else if (isLetter(key, 'c')) {
        clipboard->setText(editor->selectedText());
    } else if (isLetter(key, 'v')) {
        if (const std::optional<QString> pasted = textToPaste(*clipboard, noTextNotice)) {
            // A cell cannot hold "#" or a line break.
            const QString cellText = singleLineCellText(*pasted);
            // The cleaned text replaces the selection and is then selected; pasting ZZ over ll
            // gives heZZo with ZZ selected from 2.
            editor->setText(before + cellText + after);
            editor->setSelection(start, static_cast<int>(cellText.size()));
        }
    }
}
