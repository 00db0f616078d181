#pragma once

#include <QString>

#include <optional>

class QClipboard;
class QLineEdit;
class DescriptionArea;
class WindowReporter;

// The program's own clipboard keys: with Control (Command) held, A selects all, X cuts, C copies,
// V pastes, and the left and right arrow keys go to the start and end of the text. The program
// carries them out itself in the text area, the text fields and the table's cell editor, each
// kind of control with its own rules for what a paste may bring in.
class ClipboardKeys {
public:
    explicit ClipboardKeys(const WindowReporter& reporter);

    // Whether the key is one of the letters the program carries out in the cell editor.
    static bool isCellEditorLetter(const QString& key);

    // A key in the text area or a text field: carried out when Control is down. True when the
    // key was one of the commands (so the control must not carry it out a second time).
    bool keyDown(const QString& key, DescriptionArea* area);
    bool keyDown(const QString& key, QLineEdit* field);

    // Acts on the text area when one is given, otherwise on the text field. True when the key
    // was one of the commands.
    bool Clipboardfunktionen(const QString& key, DescriptionArea* area, QLineEdit* field);

    // A letter key in the table's cell editor with Control down: the pasted text loses "#" and
    // line breaks, which a cell cannot hold. Throws when there is no clipboard or no editor.
    void cellEditorCommand(const QString& key, QLineEdit* editor);

private:
    enum class Command { Start, End, SelectAll, Cut, Copy, Paste, None };
    static Command commandOf(const QString& key);
    // The clipboard's text for a paste; none, after the notice, when it holds no text.
    std::optional<QString> textToPaste(const QClipboard& clipboard, const QString& notice);
    void areaCommand(Command command, DescriptionArea* area, QClipboard& clipboard);
    void fieldCommand(Command command, QLineEdit* field, QClipboard& clipboard);

    const WindowReporter& m_reporter;
};
