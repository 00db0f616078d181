#pragma once

#include "lexicon/fileidentity.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "lexicon/startlexicon.h"
#include "mainwindow/churchcalendar.h"
#include "mainwindow/clipboardkeys.h"
#include "textarea/descriptionarea.h"
#include "mainwindow/descriptioneditor.h"
#include "mainwindow/lexiconsearch.h"
#include "mainwindow/longwork.h"
#include "mainwindow/prompts.h"
#include "mainwindow/splittergrip.h"
#include "mainwindow/windowreporter.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <memory>
#include <optional>
#include <vector>

// After reading a file some of whose lines were not UTF-8 (and were read as Windows-1252).
QString reencodedNotice(qint64 lines);

class Canvas;
class RecoveryFile;
class LexiconView;
class QAction;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPushButton;
class QTimer;

// The main window: the lexicon table with its editing and search, and the church calendar.
//
// The window creates the controls at their places and keeps the routines under their known
// names; each concern's work is done by a class the window owns, to which the routine hands it
// on: ChurchCalendar, LexiconSearch, DescriptionEditor, SplitterGrip and ClipboardKeys. The
// window's own files: lexikon.cpp (controls, start-up, failures, open, merge, save, close),
// lexikon_editing.cpp (table behaviour, new and deleted rows, duplicates and the context menu),
// lexikon_concerns.cpp (the wiring of the concern classes and the routines that hand on to them)
// and lexikon_shell.cpp (timer, Escape).
class Lexikon : public QMainWindow {
    Q_OBJECT
public:
    // The prompts seam defaults to the real dialogs; the program folder to the folder that holds
    // the program (where the default lexicon "Lexikon.LEX" lies).
    explicit Lexikon(std::unique_ptr<Prompts> prompts = nullptr, const QString& programFolder = {},
                     QWidget* parent = nullptr);
    // Opens the given lexicon at start-up instead of the one beside the program.
    Lexikon(std::unique_ptr<Prompts> prompts, const StartLexicon& start, QWidget* parent = nullptr);
    ~Lexikon() override;

    Prompts& prompts() { return *m_prompts; }
    LexiconTable& table() { return *m_table; }
    // Every change of the lexicon is a step of this history.
    LexiconHistory& history() { return *m_history; }
    // Takes back the last step (or makes the next one again); the rows it brought back or
    // changed are selected and shown, the description shows the selected entry.
    void undoStep();
    void redoStep();
    // Shows the entry of a term for another window: the list positions to it and selects it,
    // the window comes to the front. False when the lexicon has no such term.
    bool showTerm(const QString& term);
    // Adds rows given by their four cells as one step of the history named stepText, for
    // another window, and sorts them in by term as an import does; the lexicon is then changed
    // and the new rows are selected.
    void appendRows(const QString& stepText, const std::vector<std::array<QString, 4>>& rows);
    // The search field's text, for a window that starts from what the user looked for.
    QString searchText() const;
    const QString& programFolder() const { return m_programFolder; }

    // --- The window's properties, read under their known names; the setters are for the
    // program's callers and tests that start from a given state.
    bool LexChanged() const { return m_lexChanged; }
    void setLexChanged(bool changed) { m_lexChanged = changed; }
    const QString& LexikonDatei() const { return m_lexikonDatei; }
    void setLexikonDatei(const QString& path) { m_lexikonDatei = path; }
    qint64 CellRow() const { return m_description->row(); }
    qint64 CellColumn() const { return m_cellColumn; }
    qint64 Sortierspalte() const { return m_sortierspalte; }
    qint64 Suchstart() const { return m_search->start(); }
    void setSuchstart(qint64 row) { m_search->setStart(row); }
    qint64 alty() const { return m_grip->pressedAt(); }
    const QStringList& JulianischeKirchensonntage() const { return m_calendar->julianSundays(); }
    // The church calendar, whose date seam tests replace.
    ChurchCalendar& churchCalendar() { return *m_calendar; }

    // --- Start-up and failure reporting
    void Event_Open();
    void hinweis(const QString& text);
    void Fehlerbehandlung(const QString& label, const Failure& failure);
    // The one failure guard (see WindowReporter::guarded).
    template <class Label, class Body>
    auto guarded(const Label& label, ReportFailure report, Body&& body) -> decltype(body()) {
        return m_reporter.guarded(label, report, std::forward<Body>(body));
    }

    // --- Opening, merging, saving, closing
    // How a read went: a file that exists but could not be read (refused by the header check or
    // a failure) must never become the save target. Unreadable is the guard's empty value.
    // Cancelled: the user stopped the reading; nothing changed.
    enum class LoadOutcome { Unreadable, NoFile, Loaded, Cancelled };
    LoadOutcome LexikonLaden();
    LoadOutcome LexikonHinzu();
    // Makes path the current lexicon file and reads it: afterwards LexikonDatei names it when it
    // was read or does not exist yet (saving creates it), and is empty when it exists but could
    // not be read. Used at start-up for the default file and for a file named when starting.
    LoadOutcome openAsCurrentFile(const QString& path);
    // Writes the table to LexikonDatei (asking for a file when there is none); true when the
    // file was written completely.
    bool LexikonSichern();
    void PushButton1_Action();
    void sichern_Action();
    // The menu commands' work: open, merge, save, save as.
    void openLexicon();
    void mergeLexicon();
    void saveLexicon(bool askForFile);
    // True keeps the window open.
    bool Event_CancelClose(bool appQuitting);

    // --- Spreadsheets (lexikon_spreadsheet.cpp)
    // "Exportieren...": the whole lexicon, or the selected rows when more than one is selected,
    // as CSV or as a workbook, by the type chosen or the ending typed.
    void exportSpreadsheet();
    // "Importieren...": the rows of a CSV file or of a workbook's sheet, taken as the import
    // dialog says, added as a merge adds them (sorted by term, duplicate entries removed), as one
    // undo step; a notice then says how many came in and how many were there already.
    void importSpreadsheet();

    // --- Crash recovery: the unsaved rows are written to a recovery file now and then
    RecoveryFile& recovery() { return *m_recovery; }
    // Long work (reading, saving, sorting a large lexicon) on a worker thread with its progress.
    LongWork& longWork() { return *m_longWork; }
    // How long after the first unsaved change the recovery file is written, and then again as
    // often while changes go on (30 s).
    void setRecoveryInterval(int milliseconds);
    // Writes the recovery file at once when there are unsaved changes (the session is ending).
    // True when written.
    bool writeRecoveryNow();
    // Brings the recovery file up to date (written on another thread) or removes it when there
    // is nothing unsaved; what the recovery timer runs.
    void updateRecovery();
    // Before work on an outside file that may take long or much memory (opening, merging,
    // importing, reading a family tree): the recovery file holds the unsaved rows, written now
    // unless it already does, so that nothing typed is lost should the work end the program.
    void secureUnsavedWork();
    // Sorts the table by column 0 in the direction the list has for it.
    void sortByTerm();
    // Sets Label2 to the row count.
    void showRowCount();

    // --- Table behaviour, new and deleted rows, duplicates (lexikon_editing.cpp)
    void ListBox1_Open();
    bool ListBox1_CellClick(qint64 row, qint64 column, qint64 x, qint64 y);
    void ListBox1_DoubleClick();
    void ListBox1_CellTextChange(qint64 row, qint64 column);
    // Control (Command) A, X, C, V in the open cell editor. Answers false.
    bool ListBox1_CellKeyDown(qint64 row, qint64 column, const QString& key);
    void ListBox1_Change();
    bool ListBox1_HeaderPressed(qint64 column);
    // The row comparison: -1, 0 or 1 into result; answers true.
    bool ListBox1_CompareRows(qint64 row1, qint64 row2, qint64 column, qint64& result);
    void neu_Action();
    void loeschen_Action();
    // The work of "Neue Zeile" and "Zeile löschen", shared by the buttons and the Edit menu.
    void newRow();
    void deleteSelectedRows();
    // The context menu with the three duplicate commands. Answers true (the menu is shown).
    bool Event_ConstructContextualMenu(QMenu& menu, qint64 x, qint64 y);
    bool Event_ContextualMenuAction(QAction* item);
    void nextDuplicateTerm();
    // Sorts by term, then removes each row equal to the one above it (by term or whole entry).
    void removeDuplicates(LexiconTable::Duplicate kind);
    // The open cell editor, or none.
    QLineEdit* cellEditor() const;

    // --- Description editor (DescriptionEditor)
    void Label3_Open();
    void EditField2_TextChange();
    void EditField2_LostFocus();
    void ErsteZeileHervorheben();

    // --- Search (LexiconSearch)
    // The phonetic code of a text; an empty text after a failure.
    QString GetSoundexCode(const QString& text);
    // Selects the row where text falls in the order of a column of list and scrolls it to the top.
    void Find(const QString& text, LexiconView* list, qint64 column);
    void EditField1_Open();
    void EditField1_TextChange();
    void SuchenButton_Open();
    void SuchenButton_Action();

    // --- Church calendar (ChurchCalendar, where each routine is described)
    std::optional<DateValue> Osternberechnen(qint64 year, const QString& calendar);
    QString GetYearString(const std::optional<DateValue>& date);
    void TextField1_TextChange();
    void Popuperzeugenneu();
    void PopupMenu1_Change();
    void JulianischesPopupErzeugen(const DateValue& julianEaster);

    // --- The program's own clipboard keys in the text fields (ClipboardKeys)
    // Acts on the text area when one is given, otherwise on the text field. True when the key
    // was one of the commands (so the control must not carry it out a second time).
    bool Clipboardfunktionen(const QString& key, DescriptionArea* area, QLineEdit* field);
    bool EditField2_KeyDown(const QString& key);
    bool EditField1_KeyDown(const QString& key);
    bool TextField1_KeyDown(const QString& key);

    // --- Splitter grip (SplitterGrip), timer, Escape (lexikon_shell.cpp)
    void Canvas1_MouseEnter();
    void Canvas1_MouseExit();
    // Answers true: the drag events follow.
    bool Canvas1_MouseDown(qint64 x, qint64 y);
    void Canvas1_MouseDrag(qint64 x, qint64 y);
    // Moves the boundary between table and text area down by d pixels (up when negative).
    void hoeheanpassen(qint64 d);
    void Timer1_Action();
    // A key that no control took; Escape closes the window. Answers false.
    bool Event_KeyDown(const QString& key);

protected:
    void closeEvent(QCloseEvent* event) override;
    // The duplicate commands' menu, wherever no control shows a menu of its own.
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Keys that no control took reach the window.
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::optional<CsvDocument> readImportDocument(const QString& path);
    void _CreateControls0();
    void nameFields();
    // Creates a control at its design place; it keeps its distance to the given window edges
    // when the window is resized.
    template <class Control>
    Control* place(Control* control, const char* name, QRect rect, Qt::Edges anchors);
    void followResize(QSize newSize);
    void createConcerns();
    void setupEditing();
    void setupSearch();
    void setupCalendar();
    void setupClipboardKeys();
    void setupShell();
    // Before the table is replaced: false when the user cancelled or a wanted save failed.
    bool confirmDiscardOrSave();
    QString chooseFileToRead();
    // Reads the file into the table (open or merge) and tells the user what needs telling.
    LoadOutcome readIntoTable(const QString& path, ReadMode mode);
    // Before writing LexikonDatei: when another program changed it since it was read or written,
    // asks whether to overwrite it, merge it first or not save. False: do not write.
    bool settleChangesOnDisk();
    // Offers each recovery file left by a program that ended without saving; true when one was
    // restored into the table.
    bool offerRecovery();
    void forgetRecovery();
    // The file left behind that this window restored and could not yet replace by its own.
    void dropAdoptedRecovery();
    // Tells once when the last recovery write failed; drops the adopted file once one worked.
    void followRecoveryWrite();
    // The lexicon file as the rows came from it or were last written, when this window knows.
    std::optional<FileIdentity> sourceIdentity() const;
    // After a restore: offers to open the file the program was started with, when it is another.
    void offerNamedFile(const QString& restoredFile);
    // The lowest selected row (-1 for none) and whether more than one row is selected.
    std::pair<qint64, bool> selectedRowsSummary() const;
    void cellEditorOpened(QLineEdit* editor, const QModelIndex& index);
    bool cellEditorKey(QLineEdit* editor, const QModelIndex& index, QKeyEvent* event);
    void followTableChange();
    // The context menu at a place on the screen; over a text field its own commands follow.
    void showContextMenu(const QPoint& globalPos, QWidget* field);

    // --- Controls, named as they are known everywhere (each is also its objectName)
    QPushButton* neu = nullptr;            // "Neue Zeile": appends a row and opens its term
    QPushButton* loeschen = nullptr;       // "Zeile löschen": deletes the selected rows
    QPushButton* sichern = nullptr;        // "Lexikon sichern", "Sichern als" while Alt is held
    QLineEdit* EditField1 = nullptr;       // the search field
    QPushButton* PushButton1 = nullptr;    // "Lexikon laden", "Lexikon hinzu" while Alt is held
    Canvas* Canvas1 = nullptr;             // the splitter grip between table and text area
    QFrame* Sep = nullptr;                 // the grip's middle line
    QFrame* Separator1 = nullptr;          // the grip's lower line
    QFrame* Separator2 = nullptr;          // the grip's upper line
    QTimer* Timer1 = nullptr;              // 100 ms: Alt captions and the row count
    LexiconView* ListBox1 = nullptr;       // the lexicon table
    QLabel* Label2 = nullptr;              // the row count
    DescriptionArea* EditField2 = nullptr; // the selected row's explanation
    QLabel* Label3 = nullptr;              // the selected row's term, bold
    QPushButton* SuchenButton = nullptr;   // "Suchen": the substring search, the default button
    Canvas* Canvas2 = nullptr;             // the logo
    Canvas* Canvas3 = nullptr;             // the emblem, placed outside the visible area
    QLabel* StaticText3 = nullptr;         // "Soundexcode = " and the search text's code
    QFrame* Separator3 = nullptr;          // the line above the church calendar
    QLabel* StaticText4 = nullptr;         // the calendar's result: "= " and the chosen Sunday
    QLabel* StaticText7 = nullptr;         // "Bezeichnung:"
    QLabel* StaticText6 = nullptr;         // "Datum:"
    QLabel* StaticText5 = nullptr;         // "Jahr:"
    QComboBox* PopupMenu1 = nullptr;       // the year's named Sundays
    QLineEdit* TextField1 = nullptr;       // the calendar's year, four digits
    QComboBox* PopupMenu2 = nullptr;       // the Julian list, placed outside the visible area
    QLabel* julianLabel = nullptr;         // PopupMenu2's label, outside the visible area too

    struct Anchored {
        QWidget* control;
        Qt::Edges edges;
    };
    std::vector<Anchored> m_anchored;
    QSize m_contentSize;

    std::unique_ptr<Prompts> m_prompts;
    WindowReporter m_reporter;
    QString m_programFolder;
    StartLexicon m_start;
    LexiconTable* m_table = nullptr;
    LexiconHistory* m_history = nullptr;
    std::vector<qint64> m_rowsOfStep; // the rows the last undo or redo brought back or changed
    void showRowsOfStep();

    // The lexicon's state. The file name doubles as a flag: an empty LexikonDatei makes the next
    // load or save ask for a file, which is how "Sichern als" and the merge work; keep it so.
    bool m_lexChanged = false; // LexChanged
    QString m_lexikonDatei;    // LexikonDatei

    // The file as this window last read or wrote it, to notice changes by another program.
    QString m_knownPath;
    FileIdentity m_knownIdentity;

    // Crash recovery.
    std::unique_ptr<RecoveryFile> m_recovery;
    std::unique_ptr<LongWork> m_longWork;
    // A close asked for while a save ran: the window closes (asking as usual) when it is done.
    bool m_closeWhenWorkEnds = false;
    void closeIfAskedDuringWork();
    // The save's writing, on the worker for a large table; none when the user cancelled it.
    std::optional<SaveOutcome> saveWithProgress(SaveProgress& progress, FileIdentity& written);
    QTimer* m_recoveryTimer = nullptr;
    quint64 m_tableChanges = 0;       // counts every change of the rows
    quint64 m_recoveryUpToDateAt = 0; // the count the recovery file holds (or that needs none)
    bool m_recoveryWritten = false;
    QString m_adoptedRecovery;
    bool m_toldRecoveryUnprotected = false;

    // Table behaviour.
    qint64 m_cellColumn = 0;    // CellColumn
    qint64 m_sortierspalte = 0; // Sortierspalte
    // Each column's sort direction: its header pressed again reverses it; the program's own
    // sorts by term use the direction of column 0. All ascending at start.
    std::array<Qt::SortOrder, 4> m_sortDirections{Qt::AscendingOrder, Qt::AscendingOrder,
                                                  Qt::AscendingOrder, Qt::AscendingOrder};
    QPointer<QWidget> m_cellEditor;
    int m_indicatorAtPress = -2; // the sorted column when a header was last pressed
    int m_tableBatch = 0;        // > 0 while a command changes many rows at once
    bool m_selectionPending = false;

    // The concerns, created once the controls exist. Held in place (not on the heap) so that
    // they live exactly as long as the window's other members.
    std::optional<ChurchCalendar> m_calendar;
    std::optional<LexiconSearch> m_search;
    std::optional<DescriptionEditor> m_description;
    std::optional<SplitterGrip> m_grip;
    std::optional<ClipboardKeys> m_clipboardKeys;
};
