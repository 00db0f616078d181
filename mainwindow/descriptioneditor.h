#pragma once

#include "lexicon/lexiconstep.h"
#include "lexicon/pendingchange.h"

#include <QMetaObject>
#include <QString>

#include <functional>
#include <vector>

class DescriptionArea;
class LexiconHistory;
class LexiconTable;
class QLabel;
class WindowReporter;

// The description editor under the table: the selected row's term in a bold label, its
// explanation in the text area, every change written back into the row at once, the first line
// highlighted. It belongs to one row at a time (CellRow, -1 for none). The area keeps no undo
// history of its own: it tells where a run of typing ends, and each run is one step of the
// lexicon's history.
class DescriptionEditor {
public:
    struct Controls {
        DescriptionArea* area; // EditField2
        QLabel* term;          // Label3
    };
    // changedByUser is called when the user changed the row's explanation (the lexicon has
    // unsaved changes then).
    DescriptionEditor(const WindowReporter& reporter, LexiconHistory& history, Controls controls,
                      std::function<void()> changedByUser);
    ~DescriptionEditor();
    DescriptionEditor(const DescriptionEditor&) = delete;
    DescriptionEditor& operator=(const DescriptionEditor&) = delete;

    // The row the editor belongs to (CellRow).
    qint64 row() const { return m_row; }
    void setRow(qint64 row) { m_row = row; }
    // Belongs to the row from now on and shows its term and explanation (nothing for -1); the
    // area takes input only for an existing row, and says so while there is none.
    void showRow(qint64 row);
    // Empties the heading above the explanation (which a choice of no row leaves as it was).
    void clearHeading();
    // Whether the row's term and explanation are what the editor shows.
    bool shows(qint64 row) const;

    // After an undo or redo: the caret goes where the step changed the shown explanation, and
    // the view shows it.
    void showTextPlace(const LexiconStep::TextPlace& place);

    // The area's text, line breaks as line feeds (shared with the area, not copied).
    QString descriptionText() const;

    void Label3_Open();
    void EditField2_TextChange();
    void EditField2_LostFocus();
    void ErsteZeileHervorheben();

private:
    // The area takes input for an existing row only; without one it shows why, and its
    // description for screen readers names the row's term.
    void showWhetherEditable();
    // Follows the first line shown through a change of the area's text: a line break typed
    // inside it leaves the text behind the break plain.
    void followShownFirstLine(int position, int removed, int added);
    // Fills the area with a row's explanation; that is no change by the user.
    void fillDescription(const QString& text);
    void removeSeparatorsFromDescription();

    const WindowReporter& m_reporter;
    LexiconHistory& m_history;
    LexiconTable& m_table;
    Controls m_controls;
    std::function<void()> m_changedByUser;
    qint64 m_row = -1;                 // CellRow
    bool m_fillingDescription = false; // the area is being filled from a row
    bool m_highlighting = false;       // only the style changes, not the text
    // Writes the area's text into the row: only the range changed since the last write-back
    // when the row still holds what was written then, otherwise the whole text. True when the
    // row changed.
    bool writeBack(bool byUser);

    // The text that was the first line when the row was shown, where it stands now: a whole
    // first line moved further down keeps its bold, but the part behind a line break typed
    // inside it is a line of its own and shown plain.
    qsizetype m_shownLineStart = 0;
    qsizetype m_shownLineEnd = 0;
    // What changed in the area since its text was last written into the row.
    PendingChange m_pending;
    // Whether the row holds what the editor last wrote or filled in: any other change of the
    // table (an undo, the list's own cell editor, rows moving) ends that.
    bool m_rowInStep = false;
    bool m_writing = false; // the editor itself is changing the row
    std::vector<QMetaObject::Connection> m_connections;
};
