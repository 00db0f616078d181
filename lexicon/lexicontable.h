#pragma once

#include "lexicon/lexiconsnapshot.h"
#include "lexicon/workprogress.h"

#include <QAbstractTableModel>
#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <array>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

// How many bytes one cell holds. Sums over cells, rows and blocks are 64-bit; a single cell
// longer than this cannot be held and is refused (lexiconCellLength).
using LexiconCellLength = quint32;
inline constexpr qint64 maxLexiconCellBytes = std::numeric_limits<LexiconCellLength>::max();
// The length of a cell of that many bytes; throws std::length_error for one that cannot be held
// (instead of wrapping to a short length).
LexiconCellLength lexiconCellLength(qint64 bytes);

// One row as it lies in a block of UTF-8 bytes: the four cells stand end to end, without
// separators, starting at offset.
struct LexiconRowSpan {
    quint64 offset = 0;
    std::array<LexiconCellLength, 4> length{};
};

// Positions of rows as ranges (first row, number of rows), ascending and not touching.
using LexiconRowRanges = std::vector<std::pair<qint64, qint64>>;

// Rows read from a file: the file's bytes (rewritten in place) and where each row lies in them.
struct LexiconBlock {
    QByteArray bytes;
    std::vector<LexiconRowSpan> rows;
    std::optional<QStringList> headings; // from the last title line, when one was read
};

// The lexicon: rows of four text cells (term, explanation, kind, English) and four headings.
//
// Rows are stored compactly as spans into shared UTF-8 blocks: a loaded file is kept as one
// block, and an edited row is written anew into edit storage. A cell is decoded only when it is
// asked for, so a million rows cost little more than the file itself.
//
// Stored bytes never change once written (blocks are only appended to, and only while nothing
// else shares them), so a step of the undo history can keep a row's old bytes alive by holding
// the block (QByteArray shares it). Small edited rows go into edit chunks of bounded size, a long
// one into a block of its own; a block that no row of the table refers to any more is let go,
// and chunks with more dead bytes than live ones are compacted from time to time (the work
// grows with the bytes written since, never a copy of the table per edit).
class LexiconTable : public QAbstractTableModel {
    Q_OBJECT
public:
    static constexpr int ColumnCount = 4;
    // data() with this role: the text drawn in the list, a bounded prefix of the cell (its line
    // breaks as blanks), decoded without the rest of the cell.
    static constexpr int DisplayPrefixRole = Qt::UserRole + 1;
    static constexpr qsizetype displayPrefixCharacters = 300;

    // A row as stored: its block, where it starts there and its cells' lengths.
    using StoredRow = LexiconStoredRow;
    static_assert(std::is_same_v<decltype(StoredRow::length)::value_type, LexiconCellLength>);

    // Rows outside the table (taken out, or an earlier version of a row), with what keeps their
    // bytes alive: the blocks they lie in, or a copy of their bytes where the block is a shared
    // edit chunk (which would otherwise be kept whole for one small row).
    struct HeldRows {
        std::vector<StoredRow> rows;
        std::vector<std::pair<quint32, QByteArray>> blocks;
        QByteArray own;
        // The memory this keeps that the table may not hold: own bytes and edit blocks.
        qint64 heldBytes() const;
    };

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
    // The text drawn for a cell (see DisplayPrefixRole).
    QString displayPrefix(qint64 row, int column) const;
    // Sets a cell; false when it already held the text. The row as it was before goes into
    // previous when one is given (for the undo history).
    bool setCell(qint64 row, int column, const QString& text, HeldRows* previous = nullptr);
    // Replaces `removed` characters of a cell from `position` on by `inserted`: what an edit of a
    // long text changes, written without encoding or comparing the rest of the cell. Position
    // and count are UTF-16 code units of the cell's text as cell() gives it. False when nothing
    // changed; a range outside the cell throws std::out_of_range. The new version of the row is
    // the same as setCell with the whole changed text gives. With removedText, a range that
    // splits no character gives the characters it removed there instead of the row's previous
    // version (which a range that splits one gives in previous, as setCell does).
    bool replaceInCell(qint64 row, int column, qint64 position, qint64 removed,
                       QStringView inserted, HeldRows* previous = nullptr,
                       QString* removedText = nullptr);
    void appendRow(const QString& term = {});
    void removeRow(qint64 row);
    void removeAll();
    // Removes the given rows (any order, duplicates allowed) in one pass. Where they stood and
    // the rows themselves go into removed when one is given.
    void removeRowSet(std::vector<qint64> rows, LexiconRowRanges* ranges = nullptr,
                      HeldRows* removed = nullptr);
    // Stable sort of all rows by a column with the row comparison. Returns the order applied
    // (row i took the row that stood at order[i]); empty when no row moved.
    // Where the reading part of a sort or a duplicate pass runs (see ReadingWorkRunner); the
    // change of the rows follows on the calling thread.
    void setReadingWorkRunner(ReadingWorkRunner runner) { m_readingWork = std::move(runner); }
    std::vector<quint32> sortByColumn(int column, Qt::SortOrder order);

    enum class Duplicate { Term, Entry };
    // Removes every row equal (letter case ignored) to the row directly above it, as it stood
    // before any removal: of a run of equal rows the first stays. Returns the number removed;
    // where they stood and the rows go into ranges and removed when given.
    qint64 removeAdjacentDuplicates(Duplicate kind, LexiconRowRanges* ranges = nullptr,
                                    HeldRows* removed = nullptr);

    // Replaces all rows by a block read from a file (headings as the block says) in one reset.
    void replaceAll(LexiconBlock&& block);
    // Appends the rows of a block in one reset; a title line in it is ignored. Returns the
    // number of rows appended.
    qint64 appendBlock(LexiconBlock&& block);

    // The primitives the undo history replays. Ranges are positions in the table with the rows
    // in it (before taking, after inserting).
    HeldRows takeRows(const LexiconRowRanges& ranges);
    void insertRows(const LexiconRowRanges& ranges, const HeldRows& rows);
    // Puts the held version (one row) in place of the row and returns the version it replaced.
    HeldRows exchangeRow(qint64 row, const HeldRows& version);
    // Row i takes the row that stands at order[i].
    void permute(const std::vector<quint32>& order);
    static std::vector<quint32> inverseOrder(const std::vector<quint32>& order);

    // Counts every change of the rows (whatever tells the views of one): a computation over the
    // rows is still valid while it stays the same.
    quint64 changeCount() const { return m_changeCount; }

    // Bytes of edit storage the table holds (written rows, live or not yet let go), counted
    // over the blocks themselves.
    qint64 editStorageBytes() const;

    // The rows as they are now, for writing them on another thread (the recovery file). Nothing
    // is copied: the table copies its rows when it changes them while a snapshot still holds
    // them.
    LexiconSnapshot snapshot();

    QStringList headings() const { return m_headings; }
    // Sets the four headings from one text of four tab-separated headings.
    void setHeadings(const QString& tabSeparated);
    void setHeadingList(const QStringList& headings);

signals:
    // Rows were dragged to another place (row i took the row that stood at order[i]).
    void rowsReordered(const std::vector<quint32>& order);
    // Every change of the rows' order (sorts, drags, their undo and redo), between
    // layoutAboutToBeChanged and layoutChanged, so that what others keep per row can follow it.
    void rowsPermuted(const std::vector<quint32>& order);

private:
    void runReadingWork(ReadingWork kind, const std::function<void()>& work) const;
    ReadingWorkRunner m_readingWork;
    quint64 m_changeCount = 0;
    using Row = StoredRow;
    struct Block {
        QByteArray bytes;
        qint64 live = 0;     // bytes of table rows that lie in it
        bool edits = false;  // written by edits (counted in m_editBytes)
        bool single = false; // holds one long row only
    };

    const char* rowData(const Row& row) const;
    static qint64 rowBytes(const Row& row);
    quint64 cellOffset(const Row& row, int column) const;
    void checkRow(qint64 row) const;
    static void checkColumn(int column);
    Row writeRow(const std::array<QByteArrayView, 4>& cells);
    // A row of the given cell lengths whose bytes are the pieces end to end.
    Row writeRow(const std::array<LexiconCellLength, 4>& lengths,
                 std::initializer_list<QByteArrayView> pieces);
    void putRow(qint64 row, int column, const Row& written);
    void startChunk();
    void addRef(const Row& row);
    void dropRef(const Row& row);
    void release(quint32 block);
    void compactIfWasteful();
    HeldRows hold(std::vector<Row> rows) const;
    std::vector<Row> place(const HeldRows& held);
    void clearStorage();
    void applyPermutation(const std::vector<quint32>& order);
    void findAdjacentDuplicates(Duplicate kind, std::vector<qint64>& rows) const;

    const RowStore& rows() const { return m_rows; }

    std::vector<Block> m_blocks; // block 0 is empty: rows without any bytes
    RowStore m_rows;
    qint64 m_chunk = -1;    // the edit chunk small rows are written to
    qint64 m_editBytes = 0; // bytes of edit blocks held
    qint64 m_editLive = 0;  // of those, bytes table rows refer to
    QStringList m_headings;
};
