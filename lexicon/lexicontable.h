#pragma once

#include "lexicon/lexiconsnapshot.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

// One row as it lies in a block of UTF-8 bytes: the four cells stand end to end, without
// separators, starting at offset.
struct LexiconRowSpan {
    quint64 offset = 0;
    std::array<quint32, 4> length{};
};

// Rows read from a file: the file's bytes (rewritten in place) and where each row lies in them.
struct LexiconBlock {
    QByteArray bytes;
    std::vector<LexiconRowSpan> rows;
    std::optional<QStringList> headings; // from the last title line, when one was read
};

// The lexicon: rows of four text cells (term, explanation, kind, English) and four headings.
//
// Rows are stored compactly as spans into shared UTF-8 blocks: a loaded file is kept as one
// block, and an edited row is written anew into a separate block. A cell is decoded only when it
// is asked for, so a million rows cost little more than the file itself.
class LexiconTable : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 4;

    explicit LexiconTable(QObject* parent = nullptr);

    // QAbstractTableModel
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override;
    Qt::DropActions supportedDragActions() const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    bool canDropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                         const QModelIndex& parent) const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
                      const QModelIndex& parent) override;
    bool moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                  const QModelIndex& destinationParent, int destinationChild) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The lexicon's own operations. Row and column arguments out of range throw
    // std::out_of_range.
    qint64 count() const { return static_cast<qint64>(m_rows.size()); }
    qint64 lastIndex() const { return count() - 1; }
    QString cell(qint64 row, int column) const;
    QByteArrayView cellUtf8(qint64 row, int column) const;
    // The four cells of a row joined end to end.
    QByteArrayView rowUtf8(qint64 row) const;
    void setCell(qint64 row, int column, const QString& text);
    void appendRow(const QString& term = {});
    void removeRow(qint64 row);
    void removeAll();
    // Removes the given rows (any order, duplicates allowed) in one pass.
    void removeRowSet(std::vector<qint64> rows);
    // Stable sort of all rows by a column with the row comparison.
    void sortByColumn(int column, Qt::SortOrder order);

    enum class Duplicate { Term, Entry };
    // Removes every row equal (letter case ignored) to the row directly above it, as it stood
    // before any removal: of a run of equal rows the first stays. Returns the number removed.
    qint64 removeAdjacentDuplicates(Duplicate kind);

    // Replaces all rows by a block read from a file (headings as the block says) in one reset.
    void replaceAll(LexiconBlock&& block);
    // Appends the rows of a block in one reset; a title line in it is ignored.
    void appendBlock(LexiconBlock&& block);

    // The rows as they are now, for writing them on another thread (the recovery file).
    LexiconSnapshot snapshot() const;
    // The same into an existing snapshot, reusing its memory.
    void snapshotInto(LexiconSnapshot& taken) const;

    QStringList headings() const { return m_headings; }
    // Sets the four headings from one text of four tab-separated headings.
    void setHeadings(const QString& tabSeparated);
    void setHeadingList(const QStringList& headings);

private:
    struct Row {
        quint32 block = 0;
        std::array<quint32, 4> length{};
        quint64 offset = 0;
    };

    const char* rowData(const Row& row) const;
    quint64 cellOffset(const Row& row, int column) const;
    void checkRow(qint64 row) const;
    static void checkColumn(int column);
    void writeRow(Row& row, const std::array<QByteArray, 4>& cells);
    void clearStorage();
    void applyPermutation(const std::vector<qint64>& order);

    std::vector<QByteArray> m_blocks; // block 0 holds edited rows
    std::vector<Row> m_rows;
    QStringList m_headings;
};
