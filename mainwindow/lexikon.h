#pragma once

#include "calendar/datevalue.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/failure.h"
#include "mainwindow/prompts.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <memory>
#include <vector>
#include <type_traits>

class Canvas;
class LexiconView;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QTimer;
class QAction;
class QKeyEvent;
class QMenu;
class QPainter;
class QStyleOptionViewItem;
class QModelIndex;

// The main window: the lexicon table with its editing and search, and the church calendar.
//
// Its parts are spread over several files, one per concern: lexikon.cpp (controls, start-up,
// failures, open, merge, save, close), lexikon_editing.cpp (table behaviour, description editor,
// duplicates, clipboard keys), lexikon_search.cpp, lexikon_calendar.cpp and lexikon_shell.cpp
// (splitter grip, timer, Escape).
class Lexikon : public QMainWindow {
    Q_OBJECT
public:
    // The prompts seam defaults to the real dialogs; the program folder to the folder that holds
    // the program (where the default lexicon "Lexikon.LEX" lies).
    explicit Lexikon(std::unique_ptr<Prompts> prompts = nullptr, const QString& programFolder = {},
                     QWidget* parent = nullptr);
    ~Lexikon() override;

    Prompts& prompts() { return *m_prompts; }
    LexiconTable& table() { return *m_table; }
    // Every change of the lexicon is a step of this history.
    LexiconHistory& history() { return *m_history; }
    // Takes back the last step (or makes the next one again); the rows it brought back or
    // changed are selected and shown, the description shows the selected entry.
    void undoStep();
    void redoStep();
    const QString& programFolder() const { return m_programFolder; }

    // --- Lexicon state
    bool LexChanged = false;
    QString LexikonDatei;

    // --- Controls, named as they are known everywhere (each is also its objectName)
    QPushButton* neu = nullptr;
    QPushButton* loeschen = nullptr;
    QPushButton* sichern = nullptr;
    QLineEdit* EditField1 = nullptr;
    QPushButton* PushButton1 = nullptr;
    Canvas* Canvas1 = nullptr;
    QFrame* Sep = nullptr;
    QFrame* Separator1 = nullptr;
    QFrame* Separator2 = nullptr;
    QTimer* Timer1 = nullptr;
    LexiconView* ListBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* EditField2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* SuchenButton = nullptr;
    Canvas* Canvas2 = nullptr;
    Canvas* Canvas3 = nullptr;
    QLabel* StaticText3 = nullptr;
    QFrame* Separator3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText5 = nullptr;
    QComboBox* PopupMenu1 = nullptr;
    QLineEdit* TextField1 = nullptr;
    QComboBox* PopupMenu2 = nullptr;

    // --- Start-up and failure reporting
    void Event_Open();
    void hinweis(const QString& text);
    void Fehlerbehandlung(const QString& label, const Failure& failure);

    // Runs a routine's body under the failure guard: any failure ends the body and is reported
    // with the routine's label (a text, or a callable that builds it when needed); the routine
    // then gives its result type's empty value.
    template <class Label, class Body>
    auto guarded(const Label& label, ReportFailure report, Body&& body) -> decltype(body());

    // --- Opening, merging, saving, closing
    void LexikonLaden();
    void LexikonHinzu();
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
    // Sorts the table by column 0 in the direction the list has for it.
    void sortByTerm();
    // Sets Label2 to the row count.
    void showRowCount();
    // Each column's sort direction: its header pressed again reverses it; the program's own
    // sorts by term use the direction of column 0. All ascending at start.
    std::array<Qt::SortOrder, 4> sortDirections{Qt::AscendingOrder, Qt::AscendingOrder,
                                                Qt::AscendingOrder, Qt::AscendingOrder};

    // --- Table behaviour, description editor, duplicates, clipboard keys (lexikon_editing.cpp)
    qint64 CellRow = -1;
    qint64 CellColumn = 0;
    qint64 Sortierspalte = 0;
    void setupEditing();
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
    // Answer true for a selected row; the text handler always answers true.
    bool ListBox1_CellBackgroundPaint(QPainter& g, const QStyleOptionViewItem& option,
                                      qint64 row, qint64 column);
    bool ListBox1_CellTextPaint(QPainter& g, const QStyleOptionViewItem& option, qint64 row,
                                qint64 column);
    void neu_Action();
    void loeschen_Action();
    // The work of "Neue Zeile" and "Zeile löschen", shared by the buttons and the Edit menu.
    void newRow();
    void deleteSelectedRows();
    void Label3_Open();
    void EditField2_TextChange();
    void EditField2_LostFocus();
    void ErsteZeileHervorheben();
    // The context menu with the three duplicate commands. Answers true (the menu is shown).
    bool Event_ConstructContextualMenu(QMenu& menu, qint64 x, qint64 y);
    bool Event_ContextualMenuAction(QAction* item);
    void nextDuplicateTerm();
    // Sorts by term, then removes each row equal to the one above it (by term or whole entry).
    void removeDuplicates(LexiconTable::Duplicate kind);
    // The open cell editor, or none.
    QLineEdit* cellEditor() const;
    // The lowest selected row (-1 for none) and whether more than one row is selected.
    std::pair<qint64, bool> selectedRowsSummary() const;
    // The description area's text, line breaks as line feeds.
    QString descriptionText() const;
    // Internal state of the editing part.
    QPointer<QWidget> m_cellEditor;
    int m_indicatorAtPress = -2; // the sorted column when a header was last pressed
    int m_tableBatch = 0;        // > 0 while a command changes many rows at once
    bool m_selectionPending = false;
    bool m_fillingDescription = false;
    bool m_highlighting = false;
    void cellEditorOpened(QLineEdit* editor, const QModelIndex& index);
    bool cellEditorKey(QLineEdit* editor, const QModelIndex& index, QKeyEvent* event);
    void followTableChange();
    void fillDescription(const QString& text);
    void removeSeparatorsFromDescription();

    // --- Search (lexikon_search.cpp)
    qint64 Suchstart = 0;
    void setupSearch();
    // The phonetic code of a text; an empty text after a failure.
    QString GetSoundexCode(const QString& text);
    // Selects the row where text falls in the order of a column of list and scrolls it to the top.
    void Find(const QString& text, LexiconView* list, qint64 column);
    void EditField1_Open();
    void EditField1_TextChange();
    void SuchenButton_Open();
    void SuchenButton_Action();

    // --- Church calendar (lexikon_calendar.cpp)
    QStringList JulianischeKirchensonntage;
    void setupCalendar();
    // Creates a date value holding the current local date and time; none when that fails.
    // Tests replace it to make creation fail.
    std::function<std::optional<DateValue>()> createDate = [] { return DateValue::now(); };
    // Easter Sunday of the year, Julian for "j", Gregorian otherwise; none after a failure.
    std::optional<DateValue> Osternberechnen(qint64 year, const QString& calendar);
    // The date's year as four characters; an empty text for none.
    QString GetYearString(const std::optional<DateValue>& date);
    void TextField1_TextChange();
    // Fills the Julian and the Gregorian Sunday lists for the year in TextField1.
    void Popuperzeugenneu();
    void PopupMenu1_Change();
    // Fills PopupMenu2 and JulianischeKirchensonntage from Julian Easter of the year.
    void JulianischesPopupErzeugen(const DateValue& julianEaster);

    // --- The program's own clipboard keys in the text fields (lexikon_clipboard.cpp)
    // Acts on the text area when one is given, otherwise on the text field. True when the key
    // was one of the commands (so the control must not carry it out a second time).
    bool Clipboardfunktionen(const QString& key, QTextEdit* area, QLineEdit* field);
    bool EditField2_KeyDown(const QString& key);
    bool EditField1_KeyDown(const QString& key);
    bool TextField1_KeyDown(const QString& key);
    void setupClipboardKeys();

    // --- Splitter grip, timer, Escape (lexikon_shell.cpp)
    qint64 alty = 0;
    void setupShell();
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

private:
    void _CreateControls0();
    // Creates a control at its design place; it keeps its distance to the given window edges
    // when the window is resized.
    template <class Control>
    Control* place(Control* control, const char* name, QRect rect, Qt::Edges anchors);
    void followResize(QSize newSize);
    // Before the table is replaced: false when the user cancelled or a wanted save failed.
    bool confirmDiscardOrSave();
    QString chooseFileToRead();

    struct Anchored {
        QWidget* control;
        Qt::Edges edges;
    };
    std::vector<Anchored> m_anchored;
    QSize m_contentSize;

    std::unique_ptr<Prompts> m_prompts;
    QString m_programFolder;
    LexiconTable* m_table = nullptr;
    LexiconHistory* m_history = nullptr;
    std::vector<qint64> m_rowsOfStep; // the rows the last undo or redo brought back or changed
    void showRowsOfStep();
};

template <class Label, class Body>
auto Lexikon::guarded(const Label& label, ReportFailure report, Body&& body) -> decltype(body())
{
    using Result = decltype(body());
    try {
        return body();
    } catch (...) {
        const Failure failure = report == ReportFailure::Caught
                                    ? Failure::from(std::current_exception())
                                    : Failure::none();
        if constexpr (std::is_invocable_v<Label>)
            Fehlerbehandlung(label(), failure);
        else
            Fehlerbehandlung(label, failure);
        if constexpr (!std::is_void_v<Result>)
            return Result{};
    }
}
