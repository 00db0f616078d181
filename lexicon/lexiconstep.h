#pragma once

#include "lexicon/lexicontable.h"

#include <QUndoCommand>

#include <vector>

// One step of the lexicon's undo history: the changes one command made to the table, in the
// order they were made, each with only what it needs to be taken back and made again. Deleted
// rows keep their stored spans (not their text), a sort keeps its order of rows, a new version
// of a row keeps the version before it. The changes are already made when the step is pushed.
class LexiconStep : public QUndoCommand {
public:
    // Steps of typing in one entry grow by merging the next typing into them.
    enum class Typing { None, Description, Cell };

    LexiconStep(LexiconTable& table, const QString& text);

    // The changes, recorded right after each was made.
    void rowsRemoved(LexiconRowRanges ranges, LexiconTable::HeldRows rows);
    // Rows that now stand at the ranges were put there.
    void rowsInserted(LexiconRowRanges ranges);
    void rowsReordered(std::vector<quint32> order);
    void rowChanged(qint64 row, LexiconTable::HeldRows previous);
    bool isEmpty() const { return m_parts.empty(); }
    // Whether the step put rows in another order (a sort, a drag).
    bool reordersRows() const;

    // The lexicon's changed flag before and after the step.
    void setChangedFlags(bool before, bool after);
    bool changedBefore() const { return m_changedBefore; }
    bool changedAfter() const { return m_changedAfter; }

    // Marks the step as typing in one row: the next typing in that row merges into it until
    // the step is sealed.
    void setTyping(Typing kind, qint64 row);
    void seal() { m_sealed = true; }

    // The rows the last undo or redo brought into the table or changed, as they stand now
    // (empty when it only removed or reordered rows).
    const std::vector<qint64>& affectedRows() const { return m_affected; }
    // Memory the step keeps that the table may not: held rows, copies, orders.
    qint64 heldBytes() const;

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    struct Part {
        enum Kind { Removed, Inserted, Reordered, Changed } kind;
        LexiconRowRanges ranges;     // Removed, Inserted
        LexiconTable::HeldRows rows; // Removed while done, Inserted while undone, Changed
        std::vector<quint32> order;  // Reordered
        qint64 row = -1;             // Changed
    };

    void noteRanges(const LexiconRowRanges& ranges);
    void followOrder(const std::vector<quint32>& movedTo);

    LexiconTable& m_table;
    std::vector<Part> m_parts;
    std::vector<qint64> m_affected;
    bool m_pushed = false; // the first redo, by the push, finds the changes already made
    bool m_changedBefore = false;
    bool m_changedAfter = false;
    Typing m_typing = Typing::None;
    qint64 m_typingRow = -1;
    bool m_sealed = false;
};
