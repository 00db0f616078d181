#include "mainwindow/lexikon.h"

#include "lexicon/celltext.h"
#include "lexicon/duplicates.h"
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/keys.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/rowdelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace {
const QString headingsText = QStringLiteral("Begriff\tDeutsch\tArt\tEnglisch");
const QString deleteRowCaption = QStringLiteral("Zeile löschen");
const QString deleteRowsCaption = QStringLiteral("Zeilen löschen");
const QString noTextNotice = QStringLiteral("Kein Text verfügbar");
const QString nextDuplicateCaption = QStringLiteral("Nächster doppelter Begriff");
const QString removeDuplicateTermsCaption = QStringLiteral("Entferne Doppelte Begriffe");
const QString removeDuplicateEntriesCaption = QStringLiteral("Entferne doppelte Einträge");
// Names of the steps in the Edit menu's "Rückgängig: …" (deleting and the duplicate commands
// are named by their captions).
const QString newRowStep = QStringLiteral("Neue Zeile");
const QString cellStep = QStringLiteral("Zelle bearbeiten");
const QString descriptionStep = QStringLiteral("Beschreibung bearbeiten");
const QString dragStep = QStringLiteral("Zeilen verschieben");
const QString sortStep = QStringLiteral("Sortieren");

constexpr int firstLinePointSize = 13;

// Sets a flag for the lifetime of the object.
class FlagSetter {
public:
    explicit FlagSetter(bool& flag) : m_flag(flag), m_old(flag) { m_flag = true; }
    ~FlagSetter() { m_flag = m_old; }
    FlagSetter(const FlagSetter&) = delete;
    FlagSetter& operator=(const FlagSetter&) = delete;

private:
    bool& m_flag;
    bool m_old;
};

bool isClipboardLetter(const QString& key) {
    return key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0 ||
           key.compare(QLatin1String("v"), Qt::CaseInsensitive) == 0;
}

bool isModifierKey(int key) {
    return key == Qt::Key_Control || key == Qt::Key_Shift || key == Qt::Key_Alt ||
           key == Qt::Key_Meta || key == Qt::Key_AltGr;
}

// The characters before the first line break of the document.
int firstLineLength(const QString& text) {
    const qsizetype end = text.indexOf(u'\n');
    return static_cast<int>(end < 0 ? text.size() : end);
}

// Whether the first characters already are bold at the highlighting size, so that nothing needs
// to change.
bool alreadyHighlighted(const QTextDocument& document, int length) {
    for (QTextBlock block = document.begin(); block.isValid() && block.position() < length;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() >= length)
                return true;
            const QTextCharFormat format = fragment.charFormat();
            if (format.fontWeight() < QFont::Bold || format.fontPointSize() != firstLinePointSize)
                return false;
        }
    }
    return true;
}
} // namespace

// ---------------------------------------------------------------- set-up

void Lexikon::setupEditing() {
    ListBox1->setColumnWidthPercentages({28, 45, 20, 40});
    ListBox1_Open();
    Label3_Open();

    RowDelegate* delegate = ListBox1->rowDelegate();
    delegate->backgroundPaint = [this](QPainter& g, const QStyleOptionViewItem& option,
                                       const QModelIndex& index) {
        ListBox1_CellBackgroundPaint(g, option, index.row(), index.column());
    };
    delegate->textPaint = [this](QPainter& g, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) {
        ListBox1_CellTextPaint(g, option, index.row(), index.column());
    };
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
    connect(m_table, &LexiconTable::rowsReordered, this,
            [this](const std::vector<quint32>& order) { m_history->recordReorder(dragStep, order); });
    connect(m_history, &LexiconHistory::applied, this,
            [this](const std::vector<qint64>& rows) { m_rowsOfStep = rows; });
    // The description's typing is undone through the lexicon's history, not the area's own.
    EditField2->setUndoRedoEnabled(false);
    EventHook::attach(EditField2, [](QEvent* event) {
        // The area would take these keys for its own (switched off) undo; left to the window,
        // they undo the lexicon's last step.
        if (event->type() == QEvent::ShortcutOverride) {
            auto* key = static_cast<QKeyEvent*>(event);
            return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                   (key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier);
        }
        return false;
    });

    connect(neu, &QPushButton::clicked, this, &Lexikon::neu_Action);
    connect(loeschen, &QPushButton::clicked, this, &Lexikon::loeschen_Action);

    connect(EditField2, &QTextEdit::textChanged, this, &Lexikon::EditField2_TextChange);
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

    EventHook::attach(this, [this](QEvent* event) {
        if (event->type() != QEvent::ContextMenu)
            return false;
        auto* request = static_cast<QContextMenuEvent*>(event);
        QMenu menu(this);
        if (Event_ConstructContextualMenu(menu, request->pos().x(), request->pos().y())) {
            if (QAction* chosen = menu.exec(request->globalPos()))
                Event_ContextualMenuAction(chosen);
        }
        return true;
    });
}

// ---------------------------------------------------------------- the list

void Lexikon::ListBox1_Open() {
    guarded(QStringLiteral("Lexikon/ListBox1/Open"), ReportFailure::AsEmptyText,
            [&] { m_table->setHeadings(headingsText); });
}

bool Lexikon::ListBox1_CellClick(qint64 row, qint64 column, qint64, qint64) {
    CellRow = row;
    CellColumn = column;
    return false;
}

void Lexikon::ListBox1_DoubleClick() {
    if (CellColumn >= 0 && CellRow >= 0 && CellRow < m_table->count() && CellColumn != 1)
        ListBox1->edit(m_table->index(static_cast<int>(CellRow), static_cast<int>(CellColumn)));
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
    LexChanged = true;
}

bool Lexikon::cellEditorKey(QLineEdit* editor, const QModelIndex& index, QKeyEvent* event) {
    if (isModifierKey(event->key()))
        return false;
    const QString key = keyText(*event);
    const bool commandDown = commandKeyDown(prompts().keyboardModifiers());
    if (event->type() == QEvent::ShortcutOverride) {
        // The program carries out these keys itself: no menu shortcut may act on them too.
        if (commandDown && isClipboardLetter(key)) {
            event->accept();
            return true;
        }
        return false;
    }
    if (commandDown) {
        ListBox1_CellKeyDown(index.row(), index.column(), key);
        // Done by the program: the editor's own handling of the same keys must not repeat it.
        if (isClipboardLetter(key))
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
        QClipboard* clipboard = QGuiApplication::clipboard();
        QLineEdit* editor = cellEditor();
        if (!clipboard || !editor)
            throw NilObjectError();
        const QString text = editor->text();
        const int start =
            editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
        const int length = static_cast<int>(editor->selectedText().size());
        const QString before = text.left(start);
        const QString after = text.right(text.size() - start - length);
        if (key.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0) {
            editor->setSelection(0, static_cast<int>(text.size()));
        } else if (key.compare(QLatin1String("x"), Qt::CaseInsensitive) == 0) {
            clipboard->setText(editor->selectedText());
            editor->setText(before + after);
            editor->setCursorPosition(start);
        } else if (key.compare(QLatin1String("c"), Qt::CaseInsensitive) == 0) {
            clipboard->setText(editor->selectedText());
        } else if (key.compare(QLatin1String("v"), Qt::CaseInsensitive) == 0) {
            const QMimeData* data = clipboard->mimeData();
            if (!data || !data->hasText()) {
                hinweis(noTextNotice);
            } else {
                // A cell cannot hold "#" or a line break.
                const QString pasted = singleLineCellText(clipboard->text());
                editor->setText(before + pasted + after);
                editor->setSelection(start, static_cast<int>(pasted.size()));
            }
        }
        LexChanged = true;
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
        CellRow = first;
        loeschen->setEnabled(first >= 0);
        loeschen->setText(several ? deleteRowsCaption : deleteRowCaption);
        if (first >= 0) {
            Label3->setText(m_table->cell(CellRow, 0));
            fillDescription(m_table->cell(CellRow, 1));
        } else {
            fillDescription(QString());
        }
        EditField2->setEnabled(CellRow >= 0 && CellRow <= m_table->lastIndex());
    });
}

void Lexikon::followTableChange() {
    if (m_tableBatch > 0) {
        m_selectionPending = true;
        return;
    }
    const qint64 first = selectedRowsSummary().first;
    if (first < 0 && CellRow < 0)
        return;
    // The same entry at another place: only the row number changes, the text area keeps its
    // caret and its undo history.
    if (first >= 0 && first < m_table->count() && m_table->cell(first, 1) == descriptionText() &&
        m_table->cell(first, 0) == Label3->text()) {
        CellRow = first;
        return;
    }
    ListBox1_Change();
}

bool Lexikon::ListBox1_HeaderPressed(qint64 column) {
    QHeaderView* header = ListBox1->horizontalHeader();
    const int sortedBefore =
        m_indicatorAtPress != -2 ? m_indicatorAtPress : header->sortIndicatorSection();
    m_indicatorAtPress = -2;
    Sortierspalte = column;
    const int c = static_cast<int>(column);
    // Pressing the header of the sorted column again sorts the other way round.
    if (sortedBefore == c)
        sortDirections[c] =
            sortDirections[c] == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    const Qt::SortOrder order = sortDirections[c];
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

bool Lexikon::ListBox1_CellBackgroundPaint(QPainter& g, const QStyleOptionViewItem& option,
                                           qint64 row, qint64) {
    return guarded(
        QStringLiteral("Lexikon/ListBox1/CellBackgroundPaint"), ReportFailure::AsEmptyText, [&] {
            const bool selected =
                option.state.testFlag(QStyle::State_Selected) && row <= m_table->lastIndex();
            const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
            paintCellBackground(g, option.rect, rowColours(row, selected, highlight).background);
            return selected;
        });
}

bool Lexikon::ListBox1_CellTextPaint(QPainter& g, const QStyleOptionViewItem& option, qint64 row,
                                     qint64 column) {
    return guarded(QStringLiteral("Listbox1/CellTextPaint"), ReportFailure::Caught, [&] {
        const bool selected =
            option.state.testFlag(QStyle::State_Selected) && row <= m_table->lastIndex();
        const QColor highlight = option.palette.color(QPalette::Active, QPalette::Highlight);
        paintCellText(g, option.rect, option.font, m_table->cell(row, static_cast<int>(column)),
                      rowColours(row, selected, highlight).text);
        return true;
    });
}

// ---------------------------------------------------------------- new row, delete rows

void Lexikon::neu_Action() {
    newRow();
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
        LexChanged = true;
    if (!rows.empty()) {
        ++m_tableBatch;
        const auto done = qScopeGuard([this] {
            --m_tableBatch;
            m_selectionPending = false;
            ListBox1_Change();
        });
        const QString& name = rows.size() > 1 ? deleteRowsCaption : deleteRowCaption;
        m_history->removeRows(name, std::move(rows));
    }
}

// ---------------------------------------------------------------- description editor

void Lexikon::Label3_Open() {
    // Terms are shown as they are, never as markup.
    Label3->setTextFormat(Qt::PlainText);
    Label3->setText(QString());
}

QString Lexikon::descriptionText() const {
    // Like toPlainText, but a no-break space stays what it is.
    QString text = EditField2->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c.unicode() == 0xfdd0 ||
            c.unicode() == 0xfdd1)
            c = u'\n';
    return text;
}

void Lexikon::fillDescription(const QString& text) {
    const FlagSetter filling(m_fillingDescription);
    // The area fills a new text in the format at its caret: where that stood in the bold first
    // line, the whole text would be bold.
    EditField2->setCurrentCharFormat(QTextCharFormat());
    EditField2->setPlainText(text);
}

void Lexikon::removeSeparatorsFromDescription() {
    QTextDocument* document = EditField2->document();
    if (!document->toRawText().contains(cellSeparator))
        return;
    const FlagSetter quiet(m_highlighting);
    QTextCursor cursor(document);
    cursor.joinPreviousEditBlock();
    for (QTextCursor found = document->find(QString(cellSeparator)); !found.isNull();
         found = document->find(QString(cellSeparator), found))
        found.removeSelectedText();
    cursor.endEditBlock();
}

void Lexikon::EditField2_TextChange() {
    if (m_highlighting)
        return; // a style change, not a change of the text
    guarded(QStringLiteral("Lexikon/EditField2/TextChange"), ReportFailure::AsEmptyText, [&] {
        removeSeparatorsFromDescription();
        if (CellRow >= 0 && CellRow < m_table->count()) {
            const QString text = descriptionText();
            // Filling the area shows the row; anything else is the user's change.
            m_history->setCell(descriptionStep, CellRow, 1, text,
                               LexiconStep::Typing::Description, !m_fillingDescription);
        }
        ErsteZeileHervorheben();
    });
}

void Lexikon::EditField2_LostFocus() {
    guarded(QStringLiteral("Lexikon/EditField2/LostFocus"), ReportFailure::AsEmptyText, [&] {
        if (CellRow < 0 || CellRow >= m_table->count())
            return;
        const QString text = descriptionText();
        if (!sameText(text, m_table->cell(CellRow, 1)))
            m_history->setCell(descriptionStep, CellRow, 1, text,
                               LexiconStep::Typing::Description);
    });
}

void Lexikon::ErsteZeileHervorheben() {
    guarded(QStringLiteral("Lexikon/ErsteZeileHervorheben"), ReportFailure::Caught, [&] {
        const FlagSetter quiet(m_highlighting);
        QFont font = EditField2->font();
        if (font.pointSize() != firstLinePointSize) {
            font.setPointSize(firstLinePointSize);
            EditField2->setFont(font);
        }
        QTextDocument* document = EditField2->document();
        const int length = firstLineLength(descriptionText());
        if (length == 0 || alreadyHighlighted(*document, length))
            return;
        // A cursor of its own: the user's caret and selection stay as they are.
        QTextCursor cursor(document);
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontPointSize(firstLinePointSize);
        // The area keeps no undo history of its own: the format change is no step.
        cursor.setPosition(0);
        cursor.setPosition(length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(format);
    });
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

void Lexikon::removeDuplicates(LexiconTable::Duplicate kind) {
    ++m_tableBatch;
    const auto done = qScopeGuard([this] {
        --m_tableBatch;
        if (std::exchange(m_selectionPending, false))
            followTableChange();
    });
    const auto step = m_history->begin(kind == LexiconTable::Duplicate::Term
                                           ? removeDuplicateTermsCaption
                                           : removeDuplicateEntriesCaption,
                                       false);
    sortByTerm();
    m_history->removeDuplicates({}, kind);
}

// ---------------------------------------------------------------- undo and redo

void Lexikon::undoStep() {
    m_rowsOfStep.clear();
    {
        ++m_tableBatch;
        const auto done = qScopeGuard([this] { --m_tableBatch; });
        m_history->undo();
    }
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
    if (!m_rowsOfStep.empty()) {
        QItemSelection selection;
        std::vector<qint64> rows = m_rowsOfStep;
        std::sort(rows.begin(), rows.end());
        for (size_t i = 0; i < rows.size();) {
            size_t end = i + 1;
            while (end < rows.size() && rows[end] == rows[end - 1] + 1)
                ++end;
            selection.select(m_table->index(static_cast<int>(rows[i]), 0),
                             m_table->index(static_cast<int>(rows[end - 1]),
                                            LexiconTable::ColumnCount - 1));
            i = end;
        }
        const QModelIndex first = m_table->index(static_cast<int>(rows.front()), 0);
        const QSignalBlocker quiet(ListBox1->selectionModel());
        ListBox1->selectionModel()->setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        ListBox1->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect |
                                                          QItemSelectionModel::Rows);
        ListBox1->scrollTo(first);
        ListBox1->viewport()->update();
    }
    // The description shows the selected entry as it is now (also when only its text changed).
    ListBox1_Change();
}
