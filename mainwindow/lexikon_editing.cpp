#include "mainwindow/lexikon.h"

#include "lexicon/celltext.h"
#include "lexicon/duplicates.h"
#include "lexicon/lexicontable.h"
#include "lexicon/termlookup.h"
#include "lexicon/textfold.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/keys.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/rowdelegate.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QUndoStack>

namespace {
const QString headingsText = QStringLiteral("Begriff\tDeutsch\tArt\tEnglisch");
const QString deleteRowCaption = QStringLiteral("Zeile löschen");
const QString deleteRowsCaption = QStringLiteral("Zeilen löschen");
const QString nextDuplicateCaption = QStringLiteral("Nächster doppelter Begriff");
const QString removeDuplicateTermsCaption = QStringLiteral("Entferne Doppelte Begriffe");
const QString removeDuplicateEntriesCaption = QStringLiteral("Entferne doppelte Einträge");
// Names of the steps in the Edit menu's "Rückgängig: …" (deleting and the duplicate commands
// are named by their captions).
const QString newRowStep = QStringLiteral("Neue Zeile");
const QString cellStep = QStringLiteral("Zelle bearbeiten");
const QString dragStep = QStringLiteral("Zeilen verschieben");
const QString sortStep = QStringLiteral("Sortieren");

bool isModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

} // namespace

// ---------------------------------------------------------------- set-up

void Lexikon::setupEditing() {
    ListBox1->setColumnWidthPercentages({28, 45, 20, 40});
    ListBox1_Open();
    Label3_Open();

    RowDelegate* delegate = ListBox1->rowDelegate();
    delegate->setReporter(&m_reporter);
    delegate->editorOpened = [this](QLineEdit* editor, const QModelIndex& index) {
        cellEditorOpened(editor, index);
    };
    delegate->editorKey = [this](QLineEdit* editor, const QModelIndex& index, QKeyEvent* event) {
        return cellEditorKey(editor, index, event);
    };

    // The mouse press reaches the cell handler before the list selects.
    EventHook::attach(ListBox1->viewport(), [this](QEvent* event) {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick) {
            const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
            const QModelIndex index = ListBox1->indexAt(pos);
            if (index.isValid()) {
                const QRect cell = ListBox1->visualRect(index);
                return ListBox1_CellClick(index.row(), index.column(), pos.x() - cell.left(),
                                          pos.y() - cell.top());
            }
        }
        return false;
    });
    connect(ListBox1, &QAbstractItemView::doubleClicked, this, [this] { ListBox1_DoubleClick(); });

    QHeaderView* header = ListBox1->horizontalHeader();
    // The header turns its own indicator before it reports the click; the sort needs the state
    // from before.
    connect(header, &QHeaderView::sectionPressed, this,
            [this, header] { m_indicatorAtPress = header->sortIndicatorSection(); });
    connect(header, &QHeaderView::sectionClicked, this,
            [this](int column) { ListBox1_HeaderPressed(column); });

    connect(ListBox1->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (m_tableBatch > 0)
            m_selectionPending = true;
        else
            ListBox1_Change();
    });
    // Removing, resetting or reordering rows moves the selected entry without a selection
    // change (a reset even drops the selection silently): the description must follow it.
    connect(m_table, &QAbstractItemModel::modelReset, this, [this] { followTableChange(); });
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, [this] { followTableChange(); });
    connect(m_table, &QAbstractItemModel::rowsMoved, this, [this] { followTableChange(); });
    connect(m_table, &QAbstractItemModel::layoutChanged, this, [this] { followTableChange(); });
    connect(m_table, &LexiconTable::rowsReordered, this, [this](const std::vector<quint32>& order) {
        m_history->recordReorder(dragStep, order);
    });
    connect(m_history, &LexiconHistory::applied, this,
            [this](const std::vector<qint64>& rows) { m_rowsOfStep = rows; });
    {
        // The area's menu offers undo and redo as the Edit menu does: the lexicon's history.
        QUndoStack& stack = m_history->stack();
        auto* undo = new QAction(this);
        auto* redo = new QAction(this);
        undo->setEnabled(stack.canUndo());
        redo->setEnabled(stack.canRedo());
        connect(&stack, &QUndoStack::canUndoChanged, undo, &QAction::setEnabled);
        connect(&stack, &QUndoStack::canRedoChanged, redo, &QAction::setEnabled);
        connect(undo, &QAction::triggered, this, &Lexikon::undoStep);
        connect(redo, &QAction::triggered, this, &Lexikon::redoStep);
        EditField2->setUndoActions(undo, redo);
    }
    EventHook::attach(EditField2, [](QEvent* event) {
        // The area would take these keys for its own undo, which is switched off: left to the
        // window, they take back or make again the lexicon's last step.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                   (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
        }
        return false;
    });

    connect(neu, &QPushButton::clicked, this, &Lexikon::neu_Action);
    connect(loeschen, &QPushButton::clicked, this, &Lexikon::loeschen_Action);

    connect(EditField2, &DescriptionArea::textChanged, this, &Lexikon::EditField2_TextChange);
    EventHook::attach(EditField2, [this](QEvent* event) {
        if (event->type() == QEvent::FocusOut)
            EditField2_LostFocus();
        return false;
    });
    // A typed "#" is refused: the file could not carry it.
    EventHook::attach(EditField2, [this](QEvent* event) {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->text().contains(cellSeparator)) {
            prompts().beep();
            return true;
        }
        return false;
    });

    // The text fields have menus of their own, which would take the request: there the
    // window's commands come first, the field's own editing commands below them.
    for (QWidget* field : std::initializer_list<QWidget*>{EditField1, TextField1, EditField2}) {
        field->setContextMenuPolicy(Qt::CustomContextMenu);
        // The text area reports the position in its viewport's coordinates.
        QWidget* origin = field == EditField2 ? EditField2->viewport() : field;
        connect(field, &QWidget::customContextMenuRequested, this,
                [this, field, origin](const QPoint& pos) {
                    showContextMenu(origin->mapToGlobal(pos), field);
                });
    }
}

void Lexikon::contextMenuEvent(QContextMenuEvent* event) {
    showContextMenu(event->globalPos(), nullptr);
    event->accept();
}

void Lexikon::showContextMenu(const QPoint& globalPos, QWidget* field) {
    QMenu menu(this);
    const QPoint at = mapFromGlobal(globalPos);
    if (!Event_ConstructContextualMenu(menu, at.x(), at.y()))
        return;
    std::unique_ptr<QMenu> ownMenu;
    if (auto* line = qobject_cast<QLineEdit*>(field))
        ownMenu.reset(line->createStandardContextMenu());
    else if (auto* area = qobject_cast<DescriptionArea*>(field))
        ownMenu.reset(area->createStandardContextMenu());
    if (ownMenu) {
        menu.addSeparator();
        // The field's actions stay children of its menu, which lives until the choice is made;
        // they carry out their command themselves.
        menu.addActions(ownMenu->actions());
    }
    if (QAction* chosen = menu.exec(globalPos))
        Event_ContextualMenuAction(chosen);
}

// ---------------------------------------------------------------- the list

void Lexikon::ListBox1_Open() {
    guarded(QStringLiteral("Lexikon/ListBox1/Open"), ReportFailure::AsEmptyText,
            [&] { m_table->setHeadings(headingsText); });
}

bool Lexikon::ListBox1_CellClick(qint64 row, qint64 column, qint64, qint64) {
    m_description->setRow(row);
    m_cellColumn = column;
    return false;
}

void Lexikon::ListBox1_DoubleClick() {
    const qint64 row = m_description->row();
    if (m_cellColumn >= 0 && row >= 0 && row < m_table->count() && m_cellColumn != 1)
        ListBox1->edit(m_table->index(static_cast<int>(row), static_cast<int>(m_cellColumn)));
}

QLineEdit* Lexikon::cellEditor() const {
    return qobject_cast<QLineEdit*>(m_cellEditor.data());
}

void Lexikon::cellEditorOpened(QLineEdit* editor, const QModelIndex& index) {
    m_cellEditor = editor;
    const QPersistentModelIndex cell(index);
    // Every change of the editor's text goes into the cell at once (the delegate fills the
    // editor without signals, so opening it changes nothing).
    connect(editor, &QLineEdit::textChanged, this, [this, editor, cell] {
        if (!cell.isValid())
            return;
        m_history->setCell(cellStep, cell.row(), cell.column(), editor->text(),
                           LexiconStep::Typing::Cell);
        ListBox1_CellTextChange(cell.row(), cell.column());
    });
    // Everything typed while the editor was open is one step.
    connect(editor, &QObject::destroyed, m_history, &LexiconHistory::sealTyping);
}

void Lexikon::ListBox1_CellTextChange(qint64 row, qint64 column) {
    if (column == 0)
        Label3->setText(m_table->cell(row, 0));
    if (column == 1)
        EditField2->setPlainText(m_table->cell(row, 1));
    m_lexChanged = true;
}

bool Lexikon::cellEditorKey(QLineEdit* editor, const QModelIndex& index, QKeyEvent* event) {
    if (isModifierKey(event->key()))
        return false;
    const QString key = keyText(*event);
    const bool commandDown = commandKeyDown(prompts().keyboardModifiers());
    if (event->type() == QEvent::ShortcutOverride) {
        // The program carries out these keys itself: no menu shortcut may act on them too.
        if (commandDown && ClipboardKeys::isCellEditorLetter(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (commandDown) {
        ListBox1_CellKeyDown(index.row(), index.column(), key);
        // Done by the program: the editor's own handling of the same keys must not repeat it.
        if (ClipboardKeys::isCellEditorLetter(key))
            return true;
    }
    if (editor && event->text().contains(cellSeparator)) {
        prompts().beep();
        return true;
    }
    return false;
}

bool Lexikon::ListBox1_CellKeyDown(qint64, qint64, const QString& key) {
    return guarded(QStringLiteral("Lexikon/ListBox1/CellKeyDown"), ReportFailure::AsEmptyText, [&] {
        if (!commandKeyDown(prompts().keyboardModifiers()))
            return false;
        m_clipboardKeys->cellEditorCommand(key, cellEditor());
        m_lexChanged = true;
        return false;
    });
}

std::pair<qint64, bool> Lexikon::selectedRowsSummary() const {
    // The ranges, not the selected indexes: a selection of a million rows is one range.
    const QItemSelection selection = ListBox1->selectionModel()->selection();
    qint64 first = -1;
    bool several = false;
    for (const QItemSelectionRange& range : selection) {
        if (range.top() != range.bottom() || (first >= 0 && range.top() != first))
            several = true;
        if (first < 0 || range.top() < first)
            first = range.top();
    }
    return {first, several};
}

void Lexikon::ListBox1_Change() {
    guarded(QStringLiteral("Lexikon/Listbox1/Change"), ReportFailure::Caught, [&] {
        m_history->sealTyping(); // typing in another entry is another step
        const auto [first, several] = selectedRowsSummary();
        loeschen->setEnabled(first >= 0);
        loeschen->setText(several ? deleteRowsCaption : deleteRowCaption);
        m_description->showRow(first);
    });
}

void Lexikon::followTableChange() {
    if (m_tableBatch > 0) {
        m_selectionPending = true;
        return;
    }
    const qint64 first = selectedRowsSummary().first;
    if (first < 0 && m_description->row() < 0)
        return;
    // The same entry at another place: only the row number changes, the text area keeps its
    // caret and its undo history.
    if (m_description->shows(first)) {
        m_description->setRow(first);
        return;
    }
    ListBox1_Change();
}

bool Lexikon::ListBox1_HeaderPressed(qint64 column) {
    QHeaderView* header = ListBox1->horizontalHeader();
    const int sortedBefore =
        m_indicatorAtPress != -2 ? m_indicatorAtPress : header->sortIndicatorSection();
    m_indicatorAtPress = -2;
    m_sortierspalte = column;
    const int c = static_cast<int>(column);
    // Pressing the header of the sorted column again sorts the other way round.
    if (sortedBefore == c)
        m_sortDirections[c] =
            m_sortDirections[c] == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const Qt::SortOrder order = m_sortDirections[c];
    guarded(QStringLiteral("Lexikon/Listbox1/CompareRows"), ReportFailure::Caught,
            [&] { m_history->sort(sortStep, c, order); });
    header->setSortIndicator(c, order);
    return false;
}

bool Lexikon::ListBox1_CompareRows(qint64 row1, qint64 row2, qint64 column, qint64& result) {
    return guarded(QStringLiteral("Lexikon/Listbox1/CompareRows"), ReportFailure::Caught, [&] {
        const int c = static_cast<int>(column);
        result = compareFolded(m_table->cell(row1, c), m_table->cell(row2, c));
        return true;
    });
}

// ---------------------------------------------------------------- new row, delete rows

void Lexikon::neu_Action() {
    // Adding a row needs memory; running out of it is reported, and the program goes on.
    guarded(QStringLiteral("Lexikon/neu/Action"), ReportFailure::Caught, [&] { newRow(); });
}

void Lexikon::newRow() {
    m_history->appendRow(newRowStep);
    const QModelIndex term = m_table->index(static_cast<int>(m_table->lastIndex()), 0);
    // The new row becomes the selected one, so that the description typed next is its own.
    ListBox1->selectionModel()->setCurrentIndex(term, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
    ListBox1->scrollTo(term);
    ListBox1->edit(term);
}

void Lexikon::loeschen_Action() {
    guarded(QStringLiteral("Lexikon/loeschen/Action"), ReportFailure::Caught,
            [&] { deleteSelectedRows(); });
}

void Lexikon::deleteSelectedRows() {
    std::vector<qint64> rows;
    for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.push_back(row);
    // "Zeile löschen" marks the lexicon as changed even when no row was selected.
    if (rows.empty())
        m_lexChanged = true;
    if (!rows.empty()) {
        // A cell editor that goes with its row takes the focus with it; the list gets it then,
        // so that the keys typed next are not lost.
        const bool focusInList = ListBox1->isAncestorOf(QApplication::focusWidget());
        ++m_tableBatch;
        const auto done = qScopeGuard([this, focusInList] {
            --m_tableBatch;
            m_selectionPending = false;
            ListBox1_Change();
            if (focusInList && !ListBox1->isAncestorOf(QApplication::focusWidget()))
                ListBox1->setFocus();
        });
        const QString& name = rows.size() > 1 ? deleteRowsCaption : deleteRowCaption;
        m_history->removeRows(name, std::move(rows));
    }
}

// ---------------------------------------------------------------- duplicates

bool Lexikon::Event_ConstructContextualMenu(QMenu& menu, qint64, qint64) {
    return guarded(QStringLiteral("Lexikon/ConstructContextualMenu"), ReportFailure::Caught, [&] {
        menu.addAction(nextDuplicateCaption);
        menu.addAction(removeDuplicateTermsCaption);
        menu.addAction(removeDuplicateEntriesCaption);
        return true;
    });
}

bool Lexikon::Event_ContextualMenuAction(QAction* item) {
    return guarded(QStringLiteral("Lexikon/ContextualMenuAction"), ReportFailure::Caught, [&] {
        if (!item)
            throw NilObjectError();
        const QString caption = item->text();
        if (sameText(caption, nextDuplicateCaption))
            nextDuplicateTerm();
        else if (sameText(caption, removeDuplicateTermsCaption))
            removeDuplicates(LexiconTable::Duplicate::Term);
        else if (sameText(caption, removeDuplicateEntriesCaption))
            removeDuplicates(LexiconTable::Duplicate::Entry);
        return false;
    });
}

void Lexikon::nextDuplicateTerm() {
    const qint64 selected = selectedRowsSummary().first;
    const qint64 start = selected >= 0 ? selected + 1 : 1;
    const qint64 found = nextDuplicateTermRow(*m_table, start);
    if (found < 0) {
        prompts().beep();
        return;
    }
    // The second row of the pair: the next search starts below it, so the same pair is never
    // found twice in a row, and in a run of equal terms every pair comes in turn.
    const QModelIndex index = m_table->index(static_cast<int>(found), 0);
    ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    ListBox1->scrollTo(index);
}

bool Lexikon::showTerm(const QString& term) {
    const qint64 row = rowOfTerm(*m_table, term);
    if (row < 0)
        return false;
    const QModelIndex index = m_table->index(static_cast<int>(row), 0);
    ListBox1->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect |
                                                           QItemSelectionModel::Rows);
    ListBox1->scrollTo(index, QAbstractItemView::PositionAtCenter);
    // A minimized window would stay an icon: it comes back as it was.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // The asking window gives up the focus here in any case; the seam's call is what a window
    // manager that refuses a plain activation is asked with.
    activateWindow();
    m_prompts->bringToFront(this);
    return true;
}

void Lexikon::appendRows(const QString& stepText, const std::vector<std::array<QString, 4>>& rows) {
    if (rows.empty())
        return;
    m_rowsOfStep.clear();
    {
        ++m_tableBatch;
        const auto done = qScopeGuard([this] { --m_tableBatch; });
        // Pushed when it ends, before the batch does: one step for all rows.
        const auto step = m_history->begin(stepText, true);
        // The cells come from outside the table (a family tree, a transcription): they are
        // cleaned as pasted text is.
        const auto cleaned = [](const std::array<QString, 4>& cells, int column) {
            constexpr int explanationColumn = 1;
            return column == explanationColumn ? explanationCellText(cells[column])
                                               : singleLineCellText(cells[column]);
        };
        for (const auto& cells : rows) {
            m_history->appendRow(stepText, cleaned(cells, 0));
            const qint64 row = m_table->lastIndex();
            for (int column = 1; column < LexiconTable::ColumnCount; ++column)
                if (!cells[column].isEmpty())
                    m_history->setCell(stepText, row, column, cleaned(cells, column));
            m_rowsOfStep.push_back(row);
        }
        // Sorted in as "Importieren" sorts its rows, in the same step; the new rows stay
        // selected where the sort put them.
        const auto followed = connect(m_table, &LexiconTable::rowsPermuted, this,
                                      [this](const std::vector<quint32>& order) {
                                          std::vector<qint64> moved;
                                          const auto first = quint32(m_rowsOfStep.front());
                                          for (size_t i = 0; i < order.size(); ++i)
                                              if (order[i] >= first)
                                                  moved.push_back(qint64(i));
                                          m_rowsOfStep = std::move(moved);
                                      });
        sortByTerm();
        disconnect(followed);
    }
    showRowsOfStep();
}

QString Lexikon::searchText() const {
    return EditField1->text();
}

void Lexikon::removeDuplicates(LexiconTable::Duplicate kind) {
    ++m_tableBatch;
    const auto done = qScopeGuard([this] {
        --m_tableBatch;
        if (std::exchange(m_selectionPending, false))
            followTableChange();
    });
    const auto step =
        m_history->begin(kind == LexiconTable::Duplicate::Term ? removeDuplicateTermsCaption
                                                               : removeDuplicateEntriesCaption,
                         false);
    sortByTerm();
    m_history->removeDuplicates({}, kind);
}

// ---------------------------------------------------------------- undo and redo

void Lexikon::undoStep() {
    m_rowsOfStep.clear();
    const QUndoStack& stack = m_history->stack();
    const auto* undone = dynamic_cast<const LexiconStep*>(stack.command(stack.index() - 1));
    {
        ++m_tableBatch;
        const auto done = qScopeGuard([this] { --m_tableBatch; });
        m_history->undo();
    }
    // The order from before the sort (of a merge, a duplicate command) is back: no column
    // shows as sorted any more.
    if (undone && undone->reordersRows())
        ListBox1->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    showRowsOfStep();
}

void Lexikon::redoStep() {
    m_rowsOfStep.clear();
    {
        ++m_tableBatch;
        const auto done = qScopeGuard([this] { --m_tableBatch; });
        m_history->redo();
    }
    showRowsOfStep();
}

void Lexikon::showRowsOfStep() {
    m_selectionPending = false;
    const bool applied = !m_rowsOfStep.empty();
    if (!m_rowsOfStep.empty()) {
        QItemSelection selection;
        std::vector<qint64> rows = m_rowsOfStep;
        std::sort(rows.begin(), rows.end());
        // The selection model compares every new run with every one it holds: beyond some runs
        // of rows, selecting them would cost more than the step (the rest stay unselected).
        constexpr int maxSelectedRuns = 100;
        int runs = 0;
        for (size_t i = 0; i < rows.size() && runs++ < maxSelectedRuns;) {
            size_t end = i + 1;
            while (end < rows.size() && rows[end] == rows[end - 1] + 1)
                ++end;
            selection.select(
                m_table->index(static_cast<int>(rows[i]), 0),
                m_table->index(static_cast<int>(rows[end - 1]), LexiconTable::ColumnCount - 1));
            i = end;
        }
        const QModelIndex first = m_table->index(static_cast<int>(rows.front()), 0);
        // One update of the description below, not one per change of the selection.
        const QSignalBlocker quiet(ListBox1->selectionModel());
        ListBox1->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        ListBox1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        ListBox1->scrollTo(first);
        ListBox1->viewport()->update();
    }
    // The description shows the selected entry as it is now (also when only its text changed),
    // its caret where the step changed it.
    ListBox1_Change();
    // With no entry selected after the step, the heading goes with the explanation: the step
    // may have taken away the entry it named.
    if (m_description->row() < 0)
        m_description->clearHeading();
    if (applied)
        m_description->showTextPlace(m_history->lastTextPlace());
}
