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
    // A range of a cell was replaced: what it held and what it holds now, not the whole row (an
    // explanation may be megabytes long, the keys typed into it a few characters).
    void textReplaced(qint64 row, int column, qint64 position, QString removed, QString inserted);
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
    // Where the last undo or redo changed the text of a cell: the range that holds the text put
    // back or made again (row -1 when the step changed no range of a cell).
    struct TextPlace {
        qint64 row = -1;
        int column = -1;
        qint64 position = 0;
        qint64 length = 0;
    };
    const TextPlace& textPlace() const { return m_place; }
    // Memory the step keeps that the table may not: held rows, copies, orders.
    qint64 heldBytes() const;

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    struct Part {
        enum Kind { Removed, Inserted, Reordered, Changed, Replaced } kind;
        LexiconRowRanges ranges;     // Removed, Inserted
        LexiconTable::HeldRows rows; // Removed while done, Inserted while undone, Changed
        std::vector<quint32> order;  // Reordered
        qint64 row = -1;             // Changed, Replaced
        int column = -1;             // Replaced: the range and its text before and after
        qint64 position = 0;
        QString removed;
        QString inserted;
    };

    // Adds a part, joining a replacement to the one before when they are one run of keys.
    void addPart(const Part& part);

    void noteRanges(const LexiconRowRanges& ranges);
    void followOrder(const std::vector<quint32>& movedTo);

    LexiconTable& m_table;
    std::vector<Part> m_parts;
    std::vector<qint64> m_affected;
    TextPlace m_place;
    bool m_pushed = false; // the first redo, by the push, finds the changes already made
    bool m_changedBefore = false;
    bool m_changedAfter = false;
    Typing m_typing = Typing::None;
    qint64 m_typingRow = -1;
    bool m_sealed = false;
};
