/*
 * Records one undoable command as a list of parts, each holding what is needed to take back a
 * change already made to the table. A part holds either removed rows with their ranges, inserted
 * ranges, a row order, a whole earlier version of a row, or a replaced range of a cell's text.
 * undo walks the parts backward and redo forward, and each part swaps what it holds with the
 * table, so one part serves both directions. The first redo, which the stack makes on push, does
 * nothing because the table already holds the change. Unsealed typing steps share one id so that
 * the stack offers them to mergeWith.
 */
#include "lexicon/lexiconstep.h"

#include <algorithm>

namespace {
// Rows selected after an undo or redo at most: selecting more scattered rows would cost more
// than the step.
constexpr size_t maxAffectedRows = 10000;
// QUndoStack offers merging only between commands of equal id other than -1.
constexpr int typingId = 1;
} // namespace

LexiconStep::LexiconStep(LexiconTable& table, const QString& text)
    : QUndoCommand(text), m_table(table) {}

void LexiconStep::rowsRemoved(LexiconRowRanges ranges, LexiconTable::HeldRows rows) {
    // An empty list of ranges records no part.
    if (ranges.empty())
        return;
    m_parts.push_back({Part::Removed, std::move(ranges), std::move(rows), {}, -1});
}

void LexiconStep::rowsInserted(LexiconRowRanges ranges) {
    if (ranges.empty())
        return;
    m_parts.push_back({Part::Inserted, std::move(ranges), {}, {}, -1});
}

void LexiconStep::rowsReordered(std::vector<quint32> order) {
    if (order.empty())
        return;
    m_parts.push_back({Part::Reordered, {}, {}, std::move(order), -1});
}

void LexiconStep::rowChanged(qint64 row, LexiconTable::HeldRows previous) {
    m_parts.push_back({Part::Changed, {}, std::move(previous), {}, row});
}

void LexiconStep::textReplaced(qint64 row, int column, qint64 position, QString removed,
                               QString inserted) {
    Part part{Part::Replaced, {}, {}, {}, row};
    part.column = column;
    part.position = position;
    part.removed = std::move(removed);
    part.inserted = std::move(inserted);
    addPart(part);
}

// Within one cell: typing "a" at 5, then "b" at 6 (5 plus one inserted), gives one part inserting
// "ab" at 5. Backspace removing "c" at 4, then "b" at 3 (3 + 1 = 4), gives "bc" removed at 3.
// Delete removing "c" at 4, then "d" at 4, gives "cd" at 4. Any other part is appended.
void LexiconStep::addPart(const Part& part) {
    if (part.kind == Part::Replaced && !m_parts.empty()) {
        Part& last = m_parts.back();
        if (last.kind == Part::Replaced && last.row == part.row && last.column == part.column) {
            const qint64 lastEnd = last.position + last.inserted.size();
            if (part.removed.isEmpty() && part.position == lastEnd) { // typed on
                last.inserted += part.inserted;
                return;
            }
            if (part.inserted.isEmpty() && last.inserted.isEmpty()) {
                if (part.position + part.removed.size() == last.position) { // Backspace
                    last.position = part.position;
                    last.removed.prepend(part.removed);
                    return;
                }
                if (part.position == last.position) { // Delete
                    last.removed += part.removed;
                    return;
                }
            }
        }
    }
    m_parts.push_back(part);
}

void LexiconStep::setChangedFlags(bool before, bool after) {
    m_changedBefore = before;
    m_changedAfter = after;
}

void LexiconStep::setTyping(Typing kind, qint64 row) {
    m_typing = kind;
    m_typingRow = row;
}

qint64 LexiconStep::heldBytes() const {
    // Counts the held row versions, the texts at the size of a QChar per character, and the ranges
    // and orders.
    qint64 bytes = 0;
    for (const Part& part : m_parts)
        bytes += part.rows.heldBytes() +
                 static_cast<qint64>((part.removed.size() + part.inserted.size()) * sizeof(QChar)) +
                 static_cast<qint64>(part.ranges.size() * sizeof(part.ranges.front()) +
                                     part.order.size() * sizeof(quint32));
    return bytes;
}

int LexiconStep::id() const {
    // A sealed step returns -1, so the stack stops offering merges into it.
    return m_typing != Typing::None && !m_sealed ? typingId : -1;
}

bool LexiconStep::mergeWith(const QUndoCommand* other) {
    const auto* next = dynamic_cast<const LexiconStep*>(other);
    // Undoing a leading Changed part exchanges the row back to its first version and keeps the
    // latest one for redo, so the parts of next add nothing.
    if (!next || m_sealed || next->m_typing != m_typing || next->m_typingRow != m_typingRow)
        return false;
    // A step that began with a whole version of the row takes it back in one: the versions in
    // between are let go. Replaced ranges are taken back one after the other.
    if (m_parts.empty() || m_parts.front().kind != Part::Changed)
        for (const Part& part : next->m_parts)
            addPart(part);
    // The merged step ends where next ends, so it takes next's after flag.
    m_changedAfter = next->m_changedAfter;
    return true;
}

void LexiconStep::noteRanges(const LexiconRowRanges& ranges) {
    // Only the first rows up to maxAffectedRows are noted; the rest are left unselected.
    for (const auto& [first, n] : ranges)
        for (qint64 r = first; r < first + n && m_affected.size() < maxAffectedRows; ++r)
            m_affected.push_back(r);
}

void LexiconStep::followOrder(const std::vector<quint32>& movedTo) {
    // movedTo gives, for each old index, the row's new index.
    for (qint64& row : m_affected)
        row = movedTo[static_cast<size_t>(row)];
}

void LexiconStep::undo() {
    m_affected.clear();
    // Only the last part applied decides the place, because every kind other than Replaced clears
    // it.
    m_place = {};
    // The parts are taken back last first, so each one finds the table as it left it.
    for (auto it = m_parts.rbegin(); it != m_parts.rend(); ++it) {
        Part& part = *it;
        switch (part.kind) {
        case Part::Removed:
            m_place = {};
            m_table.insertRows(part.ranges, part.rows);
            // The held rows belong to the table again; the part keeps only their ranges.
            part.rows = {};
            noteRanges(part.ranges);
            break;
        case Part::Inserted:
            m_place = {};
            // Rows noted before no longer stand where they were.
            m_affected.clear();
            // The taken rows are kept for the next redo.
            part.rows = m_table.takeRows(part.ranges);
            break;
        case Part::Reordered: {
            m_place = {};
            // Row i had come from order[i]: it goes back there.
            m_table.permute(LexiconTable::inverseOrder(part.order));
            // With order {2, 0, 1}, the row at 0 came from 2 and goes back there, so an affected
            // row 0 becomes 2.
            if (!m_affected.empty())
                followOrder(part.order);
            break;
        }
        case Part::Changed:
            // The part now holds the version taken out, which the next redo or undo puts back.
            part.rows = m_table.exchangeRow(part.row, part.rows);
            m_affected.assign(1, part.row);
            m_place = {};
            break;
        case Part::Replaced:
            // Removes the length of the inserted text at position and puts the removed text back;
            // the place covers the restored text.
            m_table.replaceInCell(part.row, part.column, part.position, part.inserted.size(),
                                  part.removed);
            m_affected.assign(1, part.row);
            m_place = {part.row, part.column, part.position, part.removed.size()};
            break;
        }
    }
}

void LexiconStep::redo() {
    // The push's own call is skipped, since the change is in the table already.
    if (!m_pushed) {
        m_pushed = true;
        return;
    }
    m_affected.clear();
    m_place = {};
    for (Part& part : m_parts) {
        switch (part.kind) {
        case Part::Removed:
            m_place = {};
            m_affected.clear();
            part.rows = m_table.takeRows(part.ranges);
            break;
        case Part::Inserted:
            m_place = {};
            m_table.insertRows(part.ranges, part.rows);
            part.rows = {};
            noteRanges(part.ranges);
            break;
        case Part::Reordered:
            m_place = {};
            m_table.permute(part.order);
            // Affected rows follow the inverse order: with order {2, 0, 1}, a row noted at 2 moves
            // to 0.
            if (!m_affected.empty())
                followOrder(LexiconTable::inverseOrder(part.order));
            break;
        case Part::Changed:
            part.rows = m_table.exchangeRow(part.row, part.rows);
            m_affected.assign(1, part.row);
            m_place = {};
            break;
        case Part::Replaced:
            m_table.replaceInCell(part.row, part.column, part.position, part.removed.size(),
                                  part.inserted);
            m_affected.assign(1, part.row);
            m_place = {part.row, part.column, part.position, part.inserted.size()};
            break;
        }
    }
}

bool LexiconStep::reordersRows() const {
    return std::any_of(m_parts.begin(), m_parts.end(),
                       [](const Part& part) { return part.kind == Part::Reordered; });
}
