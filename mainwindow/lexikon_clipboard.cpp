/*
 * Carries out Start, End, select-all, cut, copy and paste keys for the description area and two
 * line fields while the command key is held. setupClipboardKeys hooks key presses of three
 * controls; each hook calls a KeyDown method, which checks the command modifier and hands the key
 * to Clipboardfunktionen with either the area or a field. Clipboardfunktionen maps the key to a
 * Command and acts on the area's text cursor when an area is given, otherwise on the field. A true
 * result means the key was handled, and the hook then keeps it from the control.
 */
#include "mainwindow/lexikon.h"

#include "lexicon/lexiconfile.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/keys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextEdit>

#include <optional>

namespace {
const QString nothingToPasteNotice = QStringLiteral("Kein Text zum Einfügen verfügbar.");

// None stands for any key that is not handled here.
enum class Command { Start, End, SelectAll, Cut, Copy, Paste, None };

// Codes 28 and 29 are tested on the first character only; the letters are compared over the whole
// lowered string, so "A" and "a" both give SelectAll but "ab" gives None.
Command commandOf(const QString& key) {
    if (key.isEmpty())
        return Command::None;
    const char16_t code = key.at(0).unicode();
    if (code == 28)
        return Command::Start;
    if (code == 29)
        return Command::End;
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

// Text of a failure report: both controls' text ("nil" for a missing one) and the key. Codes below
// 30 are written as numbers, so key code 28 reads "Key=28", while "v" reads "Key=v"; an empty key
// reads "Key=0".
QString failureLabel(const QString& key, QTextEdit* area, QLineEdit* field) {
    const QString lineEnd = QString::fromLatin1(LexiconFormat::lineEnd);
    const int code = key.isEmpty() ? 0 : key.at(0).unicode();
    return QStringLiteral("Clipboardfunktionen") + lineEnd + QStringLiteral("Feld=") +
           (area ? area->toPlainText() : QStringLiteral("nil")) + lineEnd +
           QStringLiteral("Feld1=") + (field ? field->text() : QStringLiteral("nil")) + lineEnd +
           QStringLiteral("Key=") + (code < 30 ? QString::number(code) : key);
}

// The clipboard's text, or nothing when it holds no text (an image, say, or nothing at all).
std::optional<QString> clipboardText(const QClipboard& clipboard) {
    // The clipboard may hand back no data at all; then nothing is pasted.
    const QMimeData* data = clipboard.mimeData();
    if (!data || !data->hasText())
        return std::nullopt;
    return data->text();
}

// Anchor at start, caret at start + length; a length of 0 only places the caret.
void selectRange(QTextEdit* area, int start, int length) {
    QTextCursor cursor = area->textCursor();
    cursor.setPosition(start);
    cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    area->setTextCursor(cursor);
}
} // namespace

bool Lexikon::Clipboardfunktionen(const QString& key, QTextEdit* area, QLineEdit* field) {
    const Command command = commandOf(key);
    // False lets the key go on to the control: for keys that are no command, and when no control
    // is given.
    if (command == Command::None || (!area && !field))
        return false;
    return guarded([&] { return failureLabel(key, area, field); }, ReportFailure::Caught,
                   [&] {
                       QClipboard* clipboard = QGuiApplication::clipboard();
                       // Without a clipboard nothing is done and the key is passed on.
                       if (!clipboard)
                           return false;
                       // The area takes precedence; the field is used only when no area is given.
                       if (area) {
                           // characterCount includes the final paragraph separator, hence the -1:
                           // for "abc" it is 4 and length is 3.
                           const int length =
                               static_cast<int>(area->document()->characterCount()) - 1;
                           // A copy of the area's cursor; Cut and Paste edit the text through it,
                           // then selectRange sets the area's cursor anew.
                           QTextCursor cursor = area->textCursor();
                           switch (command) {
                           case Command::Start:
                               selectRange(area, 0, 0);
                               break;
                           case Command::End:
                               selectRange(area, length, 0);
                               break;
                           case Command::SelectAll:
                               selectRange(area, 0, length);
                               break;
                           case Command::Cut: {
                               // Remembered before removal so the caret ends where the cut text
                               // began; with no selection the clipboard receives an empty text.
                               const int start = cursor.selectionStart();
                               clipboard->setText(cursor.selection().toPlainText());
                               cursor.removeSelectedText();
                               selectRange(area, start, 0);
                               break;
                           }
                           case Command::Copy:
                               clipboard->setText(cursor.selection().toPlainText());
                               break;
                           case Command::Paste: {
                               const std::optional<QString> text = clipboardText(*clipboard);
                               if (!text) {
                                   hinweis(nothingToPasteNotice);
                                   break;
                               }
                               // The file format cannot carry a "#" in a cell.
                               QString pasted = *text;
                               // E.g. "a#b" is inserted as "ab".
                               pasted.remove(QLatin1Char('#'));
                               // Plain, so that text pasted after the first line is not
                               // bold; the area keeps one break for a CR LF pair, so the
                               // inserted range is measured in the area, not in the text.
                               const int start = cursor.selectionStart();
                               cursor.insertText(pasted, QTextCharFormat());
                               // The inserted text ends up selected, measured from start to where
                               // the cursor stopped.
                               selectRange(area, start, cursor.position() - start);
                               break;
                           }
                           case Command::None:
                               break;
                           }
                           return true;
                       }
                       // Field commands: same keys, but through QLineEdit's caret and selection.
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
                           // Where the caret goes afterwards: the start of the selection, or the
                           // caret itself when nothing is selected.
                           const int start = field->hasSelectedText() ? field->selectionStart()
                                                                      : field->cursorPosition();
                           clipboard->setText(field->selectedText());
                           // del() without a selection would remove the character right of the
                           // caret, so it is called only when text is selected.
                           if (field->hasSelectedText())
                               field->del();
                           field->setCursorPosition(start);
                           break;
                       }
                       case Command::Copy:
                           clipboard->setText(field->selectedText());
                           break;
                       case Command::Paste: {
                           const std::optional<QString> text = clipboardText(*clipboard);
                           if (!text) {
                               hinweis(nothingToPasteNotice);
                               break;
                           }
                           const int start = field->hasSelectedText() ? field->selectionStart()
                                                                      : field->cursorPosition();
                           const QString before = field->text();
                           // insert() keeps the field's input mask and maximum length.
                           field->insert(*text);
                           // The pasted text is selected only when insert() changed the field;
                           // e.g. "ab" with the caret at 1 and "xy" pasted gives "axyb" with "xy"
                           // selected. An empty paste puts the caret at start. A refused insert
                           // leaves the selection as it was.
                           if (field->text() != before || text->isEmpty())
                               field->setSelection(start, static_cast<int>(text->size()));
                           break;
                       }
                       case Command::None:
                           break;
                       }
                       return true;
                   });
}

// Without the command key the key is not handled here and goes to the area as typed text.
bool Lexikon::EditField2_KeyDown(const QString& key) {
    if (!commandKeyDown(prompts().keyboardModifiers()))
        return false;
    // The description area is passed as area, so the QTextEdit branch runs.
    return Clipboardfunktionen(key, EditField2, nullptr);
}

bool Lexikon::EditField1_KeyDown(const QString& key) {
    if (!commandKeyDown(prompts().keyboardModifiers()))
        return false;
    // Line fields go in as field; the same applies to TextField1 below.
    return Clipboardfunktionen(key, nullptr, EditField1);
}

bool Lexikon::TextField1_KeyDown(const QString& key) {
    if (!commandKeyDown(prompts().keyboardModifiers()))
        return false;
    return Clipboardfunktionen(key, nullptr, TextField1);
}

void Lexikon::setupClipboardKeys() {
    // A key the program carried out is not passed on to the control, so that the control's own
    // shortcut for the same command does not act a second time.
    auto route = [this](QWidget* control, bool (Lexikon::*handler)(const QString&)) {
        // Only key presses are looked at; every other event is passed on to the control.
        EventHook::attach(control, [this, handler](QEvent* event) {
            if (event->type() != QEvent::KeyPress)
                return false;
            // keyText turns the event into the key string that commandOf examines.
            return (this->*handler)(keyText(*static_cast<QKeyEvent*>(event)));
        });
    };
    route(EditField2, &Lexikon::EditField2_KeyDown);
    route(EditField1, &Lexikon::EditField1_KeyDown);
    route(TextField1, &Lexikon::TextField1_KeyDown);
}
