#pragma once

#include <QString>

class LexiconTable;
class LexiconView;
class QLabel;
class QLineEdit;
class WindowReporter;

// The search of the main window: the phonetic code of the search text, the positioning of the
// list as the text is typed, and the substring search of the "Suchen" button, which goes on from
// where it last found a row. The window creates the controls and routes their events here; the
// searching itself is in search/.
class LexiconSearch {
public:
    struct Controls {
        QLineEdit* text;   // EditField1
        QLabel* soundex;   // StaticText3
        LexiconView* list; // ListBox1
    };
    LexiconSearch(const WindowReporter& reporter, const LexiconTable& table, Controls controls);

    // The row the next button search starts at (Suchstart).
    qint64 start() const { return m_start; }
    void setStart(qint64 row) { m_start = row; }

    // The phonetic code of a text; an empty text after a failure.
    QString GetSoundexCode(const QString& text);
    // Selects the row where text falls in the order of a column of list and scrolls it to the top.
    void Find(const QString& text, LexiconView* list, qint64 column);
    // The search text changed: shows its code and positions the list in the sort column.
    void EditField1_TextChange(qint64 sortColumn);
    void SuchenButton_Action();

private:
    const WindowReporter& m_reporter;
    const LexiconTable& m_table;
    Controls m_controls;
    qint64 m_start = 0; // Suchstart
};
