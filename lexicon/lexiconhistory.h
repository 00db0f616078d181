#pragma once

#include "lexicon/lexiconstep.h"
#include "lexicon/lexicontable.h"

#include <QObject>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QUndoStack;

// The undo history of one lexicon: a QUndoStack of LexiconSteps, and the lexicon's changed flag
// following it. Every step records the flag before and after it; undoing a step restores the
// value from before it, redoing it the value after it. Once saved, the state at the save is the
// unchanged one, and every other state counts as changed.
class LexiconHistory : public QObject {
    Q_OBJECT
public:
    // The flag is the window's, read and written by the history.
    LexiconHistory(LexiconTable& table, bool& changedFlag, QObject* parent = nullptr);
    ~LexiconHistory() override;

    QUndoStack& stack() { return *m_stack; }
    LexiconTable& table() { return m_table; }

    // Pushes a step whose changes are made already; one that changed nothing is dropped.
    // setsChanged: whether the command marks the lexicon as changed (the flag is left as it is
    // otherwise).
    void push(LexiconStep* step, bool setsChanged);
    void undo();
    void redo();
    // The table is now the file on disk.
    void markSaved();
    // The table holds work that is on no disk (rows restored after a crash): no state of the
    // history counts as saved until the next save, so undoing never clears the changed flag.
    void markUnsaved();
    // Another lexicon was opened: no step before it can be taken back.
    void clear();
    // The next typing starts a step of its own (another entry was selected).
    void sealTyping();
    // Where the last undo or redo changed the text of a cell (row -1 for none).
    const LexiconStep::TextPlace& lastTextPlace() const { return m_place; }
    // Memory all steps keep beyond the table's.
    qint64 heldBytes() const;

    // A command of several changes is one step: they are recorded into the step opened here,
    // which is pushed when the last scope open ends (also when a change failed half-way).
    class Scope {
    public:
        explicit Scope(LexiconHistory* history) : m_history(history) {}
        Scope(Scope&& other) noexcept : m_history(std::exchange(other.m_history, nullptr)) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() {
            if (m_history)
                m_history->close();
        }

    private:
        LexiconHistory* m_history;
    };
    [[nodiscard]] Scope begin(const QString& text, bool setsChanged);

    // The changes of the lexicon, each made on the table and recorded in the open step (or in
    // a step of its own with the given text when none is open).
    void appendRow(const QString& text, const QString& term = {});
    void removeRows(const QString& text, std::vector<qint64> rows);
    // False when the cell held the text already (no step).
    bool setCell(const QString& text, qint64 row, int column, const QString& value,
                 LexiconStep::Typing typing = LexiconStep::Typing::None, bool setsChanged = true);
    // The edit of a range of a cell (see LexiconTable::replaceInCell), recorded as setCell
    // records the whole text: typing merges into the step of the same row. False when nothing
    // changed (no step).
    bool replaceInCell(const QString& text, qint64 row, int column, qint64 position, qint64 removed,
                       QStringView inserted, LexiconStep::Typing typing = LexiconStep::Typing::None,
                       bool setsChanged = true);
    void sort(const QString& text, int column, Qt::SortOrder order);
    qint64 removeDuplicates(const QString& text, LexiconTable::Duplicate kind);
    qint64 appendBlock(const QString& text, LexiconBlock&& block);
    // Rows the table reordered itself (a drag).
    void recordReorder(const QString& text, std::vector<quint32> order);

signals:
    // An undo or redo was carried out; the rows it brought back or changed, as they stand now.
    void applied(const std::vector<qint64>& rows);

private:
    // The open step, or a new one of its own for a single change (pushed by the scope).
    LexiconStep& stepFor(const QString& text, bool setsChanged, std::optional<Scope>& own);
    void close();
    void recordChange(const QString& text, qint64 row, LexiconTable::HeldRows previous,
                      LexiconStep::Typing typing, bool setsChanged);
    void followIndex(int index);
    bool flagAt(int index, bool recorded) const;

    LexiconTable& m_table;
    bool& m_changed;
    QUndoStack* m_stack;
    int m_index = 0;
    bool m_savedStateLost = false;
    bool m_pushing = false;
    std::unique_ptr<LexiconStep> m_open;
    bool m_openSetsChanged = false;
    int m_openDepth = 0;
    LexiconStep::TextPlace m_place;
};
