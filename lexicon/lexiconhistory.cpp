/*
 * Keeps the window's changed flag in step with a QUndoStack of LexiconSteps, and offers the
 * table's edits as recorded commands. Each edit method changes the table first, then records in a
 * step what is needed to take the change back: the open step of a scope begun with begin, or a
 * step stepFor opens that is pushed when the caller's own scope ends. push stamps each step with
 * the flag before and after it. followIndex, run for every index change of the stack outside a
 * push, sets the flag through flagAt from the step undone or redone. The stack's clean index marks
 * the saved state, and m_savedStateLost records that no state on the stack matches the file.
 */
#include "lexicon/lexiconhistory.h"

#include "lexicon/lexiconstep.h"

#include <QUndoStack>

LexiconHistory::LexiconHistory(LexiconTable& table, bool& changedFlag, QObject* parent)
    : QObject(parent), m_table(table), m_changed(changedFlag), m_stack(new QUndoStack(this)) {
    // Index changes made by push are handled in push itself, which sets m_pushing while the stack
    // announces them.
    connect(m_stack, &QUndoStack::indexChanged, this, &LexiconHistory::followIndex);
}

LexiconHistory::~LexiconHistory() {
    // The stack goes with this object's children and clears itself on the way, announcing a new
    // index: its listeners (the menu's undo items) would ask a window that is being destroyed.
    m_stack->blockSignals(true);
}

void LexiconHistory::push(LexiconStep* step, bool setsChanged) {
    if (step->isEmpty()) {
        delete step;
        return;
    }
    // Before is the flag as it stands now; after stays true once the lexicon is changed, so a step
    // that does not set the flag carries it on unchanged.
    step->setChangedFlags(m_changed, setsChanged || m_changed);
    // Read before the push, because a step merged into the one below is deleted by it.
    const bool after = step->changedAfter();
    const int cleanBefore = m_stack->cleanIndex();
    // The stack calls the step's redo and announces the new index during the push; m_pushing keeps
    // followIndex from taking that for a redo.
    m_pushing = true;
    m_stack->push(step); // may merge the step into the one before and delete it
    m_pushing = false;
    // For example, saved at index 3, undone to 2 and then pushed: the stack drops its clean index,
    // and no state left on it matches the file.
    if (cleanBefore >= 0 && m_stack->cleanIndex() < 0)
        m_savedStateLost = true; // the saved state was undone and replaced by this step
    m_index = m_stack->index();
    m_changed = flagAt(m_index, after);
}

void LexiconHistory::undo() {
    m_stack->undo();
}

void LexiconHistory::redo() {
    m_stack->redo();
}

void LexiconHistory::followIndex(int index) {
    if (index == m_index || m_pushing)
        return;
    // An undo to index i took back command i; a redo to i carried out command i - 1.
    const bool undone = index < m_index;
    // One step at a time through the actions; setIndex may move further, and each step passed
    // decides the flag as the last one does.
    const auto* step =
        dynamic_cast<const LexiconStep*>(m_stack->command(undone ? index : index - 1));
    m_index = index;
    // A command that is no LexiconStep, or none at all, leaves no place and sends no signal.
    m_place = {};
    if (!step)
        return;
    m_place = step->textPlace();
    m_changed = flagAt(index, undone ? step->changedBefore() : step->changedAfter());
    emit applied(step->affectedRows());
}

// With the clean index at 3: index 3 gives false, index 2 gives true whatever was recorded,
// because its flags were taken before the save, and index 4 gives the flag recorded after the
// save. Without a clean index, the result is true once the saved state was lost, otherwise the
// recorded flag.
bool LexiconHistory::flagAt(int index, bool recorded) const {
    const int clean = m_stack->cleanIndex();
    if (index == clean)
        return false;
    if (clean < 0 ? m_savedStateLost : index < clean)
        return true;
    return recorded;
}

void LexiconHistory::markSaved() {
    m_stack->setClean();
    m_savedStateLost = false;
    m_changed = false;
}

void LexiconHistory::markUnsaved() {
    // With no clean index and the saved state counted as lost, flagAt returns true at every index.
    m_stack->resetClean();
    m_savedStateLost = true;
    m_changed = true;
}

void LexiconHistory::clear() {
    // The changed flag is not touched here.
    m_stack->clear();
    m_index = m_stack->index();
    m_savedStateLost = false;
}

void LexiconHistory::sealTyping() {
    // At index 0 there is no step below the current state. Sealing the top step turns its id to -1
    // and makes its mergeWith refuse, so the next typing gets a step of its own.
    if (m_stack->index() == 0)
        return;
    // The command itself is const to the stack's users, but sealing changes no state it shows.
    auto* top = dynamic_cast<LexiconStep*>(
        const_cast<QUndoCommand*>(m_stack->command(m_stack->index() - 1)));
    if (top)
        top->seal();
}

qint64 LexiconHistory::heldBytes() const {
    qint64 bytes = 0;
    for (int i = 0; i < m_stack->count(); ++i)
        if (const auto* step = dynamic_cast<const LexiconStep*>(m_stack->command(i)))
            bytes += step->heldBytes();
    return bytes;
}

LexiconHistory::Scope LexiconHistory::begin(const QString& text, bool setsChanged) {
    // Only the outermost begin creates the step, and only its text is used; nested scopes only add
    // their setsChanged.
    if (m_openDepth++ == 0) {
        m_open = std::make_unique<LexiconStep>(m_table, text);
        m_openSetsChanged = setsChanged;
    } else {
        m_openSetsChanged = m_openSetsChanged || setsChanged;
    }
    return Scope(this);
}

void LexiconHistory::close() {
    if (--m_openDepth > 0)
        return;
    // Each Scope closes once, so the depth reaches zero with the last one; push drops the step if
    // nothing was recorded in it.
    push(m_open.release(), m_openSetsChanged);
}

LexiconStep& LexiconHistory::stepFor(const QString& text, bool setsChanged,
                                     std::optional<Scope>& own) {
    if (m_openDepth > 0) {
        m_openSetsChanged = m_openSetsChanged || setsChanged;
        return *m_open;
    }
    // The caller holds the scope in own, so the step is pushed when the caller returns, after its
    // change is recorded, or while unwinding if the table change throws.
    own.emplace(begin(text, setsChanged));
    return *m_open;
}

void LexiconHistory::appendRow(const QString& text, const QString& term) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, true, own);
    m_table.appendRow(term);
    // The new row is the table's last, recorded as a range of one row.
    step.rowsInserted({{m_table.lastIndex(), 1}});
}

void LexiconHistory::removeRows(const QString& text, std::vector<qint64> rows) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, true, own);
    LexiconRowRanges ranges;
    LexiconTable::HeldRows removed;
    m_table.removeRowSet(std::move(rows), &ranges, &removed);
    step.rowsRemoved(std::move(ranges), std::move(removed));
}

bool LexiconHistory::setCell(const QString& text, qint64 row, int column, const QString& value,
                             LexiconStep::Typing typing, bool setsChanged) {
    LexiconTable::HeldRows previous;
    // The table is changed first; when it already held the value, no step is opened at all.
    if (!m_table.setCell(row, column, value, &previous))
        return false;
    recordChange(text, row, std::move(previous), typing, setsChanged);
    return true;
}

bool LexiconHistory::replaceInCell(const QString& text, qint64 row, int column, qint64 position,
                                   qint64 removed, QStringView inserted, LexiconStep::Typing typing,
                                   bool setsChanged) {
    LexiconTable::HeldRows previous;
    QString removedText;
    if (!m_table.replaceInCell(row, column, position, removed, inserted, &previous, &removedText))
        return false;
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, setsChanged, own);
    // previous holds rows only when the table had to keep the whole row; otherwise only the
    // range's texts are kept, which addPart can join to the step's previous range.
    if (previous.rows.empty())
        step.textReplaced(row, column, position, std::move(removedText), inserted.toString());
    else
        step.rowChanged(row, std::move(previous)); // a range that split a character
    // Typing is marked only on a step of its own, so a step opened by a scope never merges with
    // later typing.
    if (own)
        step.setTyping(typing, row);
    return true;
}

void LexiconHistory::recordChange(const QString& text, qint64 row, LexiconTable::HeldRows previous,
                                  LexiconStep::Typing typing, bool setsChanged) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, setsChanged, own);
    step.rowChanged(row, std::move(previous));
    if (own)
        step.setTyping(typing, row);
}

void LexiconHistory::sort(const QString& text, int column, Qt::SortOrder order) {
    std::optional<Scope> own;
    // Sorting, removing duplicates and recording a reorder pass false and leave the changed flag
    // as it was.
    LexiconStep& step = stepFor(text, false, own);
    step.rowsReordered(m_table.sortByColumn(column, order));
}

qint64 LexiconHistory::removeDuplicates(const QString& text, LexiconTable::Duplicate kind) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, false, own);
    LexiconRowRanges ranges;
    LexiconTable::HeldRows removed;
    const qint64 count = m_table.removeAdjacentDuplicates(kind, &ranges, &removed);
    step.rowsRemoved(std::move(ranges), std::move(removed));
    return count;
}

qint64 LexiconHistory::appendBlock(const QString& text, LexiconBlock&& block) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, true, own);
    // The count before appending is the index of the first new row. When nothing is added, the
    // step stays empty and push drops it.
    const qint64 first = m_table.count();
    const qint64 added = m_table.appendBlock(std::move(block));
    if (added > 0)
        step.rowsInserted({{first, added}});
    return added;
}

void LexiconHistory::recordReorder(const QString& text, std::vector<quint32> order) {
    std::optional<Scope> own;
    LexiconStep& step = stepFor(text, false, own);
    step.rowsReordered(std::move(order));
}
