#include "lexicon/lexicontable.h"

#include "lexicon/textfold.h"

#include <QMimeData>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
const QString rowsMimeType = QStringLiteral("application/x-veltra-lexicon-rows");
constexpr qsizetype maxRangesRemovedOneByOne = 16;
// How many rows ahead a pass over all rows asks for their bytes.
constexpr qint64 prefetchDistance = 16;

// A row while a column is sorted: 16 bytes of its comparison key from some depth on, as two
// big-endian words (zero-padded, so that they compare as the bytes do), and how many key bytes
// follow that depth, 17 standing for "more than 16".
struct SortEntry {
    quint64 high = 0;
    quint64 low = 0;
    quint32 row = 0;
    quint32 rest = 0;
};

constexpr qsizetype keyChunk = 16;
// Rows that still agree after this many key bytes (long equal texts) are compared by whole keys.
constexpr qsizetype maxChunkDepth = 64;

// Orders SortEntry ranges stably by the keys of the cells that cellOf gives for their rows.
template <class CellOf> class ColumnSorter {
public:
    ColumnSorter(CellOf cellOf, bool ascending) : m_cellOf(cellOf), m_ascending(ascending) {}

    void fill(SortEntry& entry, qsizetype depth) const {
        char key[maxChunkDepth + 2 * keyChunk + 2];
        const qsizetype got =
            asciiUpperKeyPrefixUtf8(m_cellOf(entry.row), key, depth + keyChunk + 1);
        const qsizetype available = std::max<qsizetype>(0, got - depth);
        // Zero padding, so that a shorter key compares as the beginning of a longer one.
        std::memset(key + depth + std::min(available, keyChunk), 0, keyChunk);
        entry.high = qFromBigEndian<quint64>(key + depth);
        entry.low = qFromBigEndian<quint64>(key + depth + 8);
        entry.rest = static_cast<quint32>(std::min(available, keyChunk + 1));
    }

    // Sorts entries whose keys agree before depth and whose chunks at depth are filled in.
    void sortRange(SortEntry* first, SortEntry* last, qsizetype depth) {
        if (m_ascending)
            std::stable_sort(first, last,
                             [](const SortEntry& a, const SortEntry& b) { return before(a, b); });
        else
            std::stable_sort(first, last,
                             [](const SortEntry& a, const SortEntry& b) { return before(b, a); });
        for (SortEntry* run = first; run != last;) {
            SortEntry* end = run + 1;
            while (end != last && end->high == run->high && end->low == run->low &&
                   end->rest == run->rest)
                ++end;
            // Keys that agree on these 16 bytes and go on are ordered by what follows.
            if (end - run > 1 && run->rest > keyChunk) {
                if (depth + keyChunk < maxChunkDepth) {
                    for (SortEntry* e = run; e != end; ++e)
                        fill(*e, depth + keyChunk);
                    sortRange(run, end, depth + keyChunk);
                } else {
                    sortByWholeKeys(run, end);
                }
            }
            run = end;
        }
    }

private:
    static bool before(const SortEntry& a, const SortEntry& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return a.rest < b.rest; // the shorter key is the beginning of the longer one
    }

    void sortByWholeKeys(SortEntry* first, SortEntry* last) {
        const auto k = static_cast<size_t>(last - first);
        m_keys.resize(0);
        m_spans.resize(k);
        for (size_t i = 0; i < k; ++i) {
            const qsizetype start = m_keys.size();
            appendAsciiUpperKeyUtf8(m_keys, m_cellOf(first[i].row));
            m_spans[i] = {start, m_keys.size() - start};
        }
        const auto keyOf = [this](size_t i) {
            return QByteArrayView(m_keys.constData() + m_spans[i].first, m_spans[i].second);
        };
        std::vector<size_t> order(k);
        std::iota(order.begin(), order.end(), size_t(0));
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return m_ascending ? compareKeys(keyOf(a), keyOf(b)) < 0
                               : compareKeys(keyOf(b), keyOf(a)) < 0;
        });
        std::vector<quint32> rows(k);
        for (size_t i = 0; i < k; ++i)
            rows[i] = first[order[i]].row;
        for (size_t i = 0; i < k; ++i)
            first[i].row = rows[i];
    }

    CellOf m_cellOf;
    bool m_ascending;
    QByteArray m_keys; // reused for every run
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
};
} // namespace

LexiconTable::LexiconTable(QObject* parent)
    : QAbstractTableModel(parent),
      m_blocks(1), m_headings{QStringLiteral("Begriff"), QStringLiteral("deutsch"),
                              QStringLiteral("Art"), QStringLiteral("englisch")} {}

int LexiconTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int LexiconTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LexiconTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    if (index.row() >= count() || index.column() >= ColumnCount)
        return {};
    return cell(index.row(), index.column());
}

bool LexiconTable::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || index.row() >= count())
        return false;
    setCell(index.row(), index.column(), value.toString());
    return true;
}

QVariant LexiconTable::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return section >= 0 && section < m_headings.size() ? m_headings.at(section) : QVariant();
    return section + 1;
}

Qt::ItemFlags LexiconTable::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsDragEnabled;
}

Qt::DropActions LexiconTable::supportedDropActions() const {
    return Qt::MoveAction;
}

Qt::DropActions LexiconTable::supportedDragActions() const {
    return Qt::MoveAction;
}

QStringList LexiconTable::mimeTypes() const {
    return {rowsMimeType};
}

QMimeData* LexiconTable::mimeData(const QModelIndexList& indexes) const {
    std::vector<qint64> rows;
    for (const QModelIndex& index : indexes)
        rows.push_back(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QByteArray encoded;
    for (qint64 row : rows)
        encoded += QByteArray::number(row) + ' ';
    auto* mime = new QMimeData;
    mime->setData(rowsMimeType, encoded);
    return mime;
}

bool LexiconTable::canDropMimeData(const QMimeData* data, Qt::DropAction action, int, int,
                                   const QModelIndex&) const {
    return data && action == Qt::MoveAction && data->hasFormat(rowsMimeType);
}

bool LexiconTable::dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int,
                                const QModelIndex& parent) {
    if (!canDropMimeData(data, action, row, 0, parent))
        return false;
    // Dropped onto a row: the rows go before it; onto empty space: to the end.
    qint64 destination = row >= 0 ? row : (parent.isValid() ? parent.row() : count());
    std::vector<char> moving(m_rows.size(), 0);
    for (const QByteArray& part : data->data(rowsMimeType).split(' ')) {
        bool ok = false;
        const qint64 r = part.toLongLong(&ok);
        if (ok && r >= 0 && r < count())
            moving[r] = 1;
    }
    std::vector<qint64> order;
    order.reserve(m_rows.size());
    std::vector<qint64> moved;
    for (qint64 r = 0; r < count(); ++r) {
        if (moving[r])
            moved.push_back(r);
        else if (r < destination)
            order.push_back(r);
    }
    if (moved.empty())
        return false;
    order.insert(order.end(), moved.begin(), moved.end());
    for (qint64 r = destination; r < count(); ++r)
        if (!moving[r])
            order.push_back(r);
    applyPermutation(order);
    // The move is complete: the view must not remove the source rows itself.
    return false;
}

bool LexiconTable::moveRows(const QModelIndex& sourceParent, int sourceRow, int count,
                            const QModelIndex& destinationParent, int destinationChild) {
    if (sourceParent.isValid() || destinationParent.isValid() || count <= 0 || sourceRow < 0 ||
        sourceRow + count > this->count() || destinationChild < 0 ||
        destinationChild > this->count())
        return false;
    if (destinationChild >= sourceRow && destinationChild <= sourceRow + count)
        return false;
    if (!beginMoveRows({}, sourceRow, sourceRow + count - 1, {}, destinationChild))
        return false;
    auto first = m_rows.begin() + sourceRow;
    auto last = first + count;
    if (destinationChild < sourceRow)
        std::rotate(m_rows.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, m_rows.begin() + destinationChild);
    endMoveRows();
    return true;
}

void LexiconTable::sort(int column, Qt::SortOrder order) {
    sortByColumn(column, order);
}

const char* LexiconTable::rowData(const Row& row) const {
    return m_blocks[row.block].constData() + row.offset;
}

quint64 LexiconTable::cellOffset(const Row& row, int column) const {
    quint64 offset = row.offset;
    for (int c = 0; c < column; ++c)
        offset += row.length[c];
    return offset;
}

void LexiconTable::checkRow(qint64 row) const {
    if (row < 0 || row >= count())
        throw std::out_of_range("lexicon row out of range");
}

void LexiconTable::checkColumn(int column) {
    if (column < 0 || column >= ColumnCount)
        throw std::out_of_range("lexicon column out of range");
}

QByteArrayView LexiconTable::cellUtf8(qint64 row, int column) const {
    checkRow(row);
    checkColumn(column);
    const Row& r = m_rows[row];
    return QByteArrayView(m_blocks[r.block].constData() + cellOffset(r, column), r.length[column]);
}

QByteArrayView LexiconTable::rowUtf8(qint64 row) const {
    checkRow(row);
    const Row& r = m_rows[row];
    const qsizetype total = qsizetype(r.length[0]) + r.length[1] + r.length[2] + r.length[3];
    return QByteArrayView(rowData(r), total);
}

QString LexiconTable::cell(qint64 row, int column) const {
    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; in a cell it is text.
    const QByteArrayView bytes = cellUtf8(row, column);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom)
            .decode(bytes);
    return QString::fromUtf8(bytes);
}

void LexiconTable::writeRow(Row& row, const std::array<QByteArray, 4>& cells) {
    QByteArray& edits = m_blocks[0];
    row.block = 0;
    row.offset = static_cast<quint64>(edits.size());
    for (int c = 0; c < ColumnCount; ++c) {
        if (cells[c].size() > std::numeric_limits<quint32>::max())
            throw std::length_error("lexicon cell too long");
        row.length[c] = static_cast<quint32>(cells[c].size());
        edits.append(cells[c]);
    }
}

void LexiconTable::setCell(qint64 row, int column, const QString& text) {
    checkRow(row);
    checkColumn(column);
    std::array<QByteArray, 4> cells;
    for (int c = 0; c < ColumnCount; ++c)
        cells[c] = c == column ? text.toUtf8() : cellUtf8(row, c).toByteArray();
    if (cells[column] == cellUtf8(row, column))
        return;
    writeRow(m_rows[row], cells);
    const QModelIndex changed = index(static_cast<int>(row), column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void LexiconTable::appendRow(const QString& term) {
    const int at = static_cast<int>(count());
    // Everything that needs memory happens before the row is announced: running out of it then
    // leaves the model and its views as they were.
    Row row;
    writeRow(row, {term.toUtf8(), {}, {}, {}});
    m_rows.reserve(m_rows.size() + 1 > m_rows.capacity() ? m_rows.capacity() * 2 + 1 : 0);
    beginInsertRows({}, at, at);
    m_rows.push_back(row);
    endInsertRows();
}

void LexiconTable::removeRow(qint64 row) {
    checkRow(row);
    beginRemoveRows({}, static_cast<int>(row), static_cast<int>(row));
    m_rows.erase(m_rows.begin() + row);
    endRemoveRows();
}

void LexiconTable::clearStorage() {
    m_rows.clear();
    m_rows.shrink_to_fit();
    m_blocks.assign(1, QByteArray());
}

void LexiconTable::removeAll() {
    beginResetModel();
    clearStorage();
    endResetModel();
}

void LexiconTable::removeRowSet(std::vector<qint64> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (qint64 row : rows)
        checkRow(row);
    if (rows.empty())
        return;

    // Contiguous ranges, highest first, so that earlier indices stay valid.
    std::vector<std::pair<qint64, qint64>> ranges;
    for (qint64 row : rows) {
        if (!ranges.empty() && ranges.back().second + 1 == row)
            ranges.back().second = row;
        else
            ranges.emplace_back(row, row);
    }
    if (static_cast<qsizetype>(ranges.size()) <= maxRangesRemovedOneByOne) {
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
            beginRemoveRows({}, static_cast<int>(it->first), static_cast<int>(it->second));
            m_rows.erase(m_rows.begin() + it->first, m_rows.begin() + it->second + 1);
            endRemoveRows();
        }
        return;
    }
    // Many scattered rows: one compacting pass instead of moving the tail once per range.
    beginResetModel();
    auto next = rows.begin();
    qint64 kept = 0;
    for (qint64 r = 0; r < count(); ++r) {
        if (next != rows.end() && *next == r) {
            ++next;
            continue;
        }
        m_rows[kept++] = m_rows[r];
    }
    m_rows.resize(kept);
    endResetModel();
}

void LexiconTable::applyPermutation(const std::vector<qint64>& order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // In place, one cycle at a time (no second row array): row `to` takes the row that stood at
    // order[to].
    std::vector<bool> placed(order.size());
    for (size_t start = 0; start < order.size(); ++start) {
        if (placed[start])
            continue;
        const Row first = m_rows[start];
        size_t to = start;
        for (;;) {
            placed[to] = true;
            const auto from = static_cast<size_t>(order[to]);
            if (from == start) {
                m_rows[to] = first;
                break;
            }
            m_rows[to] = m_rows[from];
            to = from;
        }
    }

    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        std::vector<qint64> newPosition(order.size());
        for (size_t to = 0; to < order.size(); ++to)
            newPosition[order[to]] = static_cast<qint64>(to);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(static_cast<int>(newPosition[index.row()]), index.column()));
        changePersistentIndexList(before, after);
    }
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void LexiconTable::sortByColumn(int column, Qt::SortOrder order) {
    checkColumn(column);
    const qint64 n = count();
    // Rows are ordered by the first 16 bytes of their comparison keys, held beside the row
    // numbers so that comparing stays in the cache; only rows that agree on them are compared
    // further. The keys of a whole column (as large as the column) are never built at once.
    const auto cellOf = [this, column](quint32 row) {
        const Row& r = m_rows[row];
        return QByteArrayView(m_blocks[r.block].constData() + cellOffset(r, column),
                              r.length[column]);
    };
    ColumnSorter sorter(cellOf, order == Qt::AscendingOrder);
    std::vector<SortEntry> entries(static_cast<size_t>(n));
    for (qint64 r = 0; r < n; ++r) {
        entries[r].row = static_cast<quint32>(r);
        sorter.fill(entries[r], 0);
    }
    sorter.sortRange(entries.data(), entries.data() + n, 0);
    std::vector<qint64> permutation(static_cast<size_t>(n));
    for (qint64 r = 0; r < n; ++r)
        permutation[r] = entries[r].row;
    std::vector<SortEntry>().swap(entries);
    applyPermutation(permutation);
}

qint64 LexiconTable::removeAdjacentDuplicates(Duplicate kind) {
    std::vector<qint64> duplicates;
    const qint64 n = count();
    for (qint64 r = 1; r < n; ++r) {
        // After a sort the rows lie all over their blocks: asking for a row's bytes a few rows
        // ahead lets the memory fetches overlap instead of waiting for each in turn.
#if defined(__GNUC__) || defined(__clang__)
        if (r + prefetchDistance < n)
            __builtin_prefetch(rowData(m_rows[r + prefetchDistance]));
#endif
        const bool equal = kind == Duplicate::Term
                               ? sameTextUtf8(cellUtf8(r, 0), cellUtf8(r - 1, 0))
                               : sameTextUtf8(rowUtf8(r), rowUtf8(r - 1));
        if (equal)
            duplicates.push_back(r);
    }
    const qint64 removed = static_cast<qint64>(duplicates.size());
    removeRowSet(std::move(duplicates));
    return removed;
}

void LexiconTable::replaceAll(LexiconBlock&& block) {
    // The new rows are built before the model says it changes: running out of memory here leaves
    // the table and its views as they were.
    std::vector<Row> rows;
    rows.reserve(block.rows.size());
    for (const LexiconRowSpan& span : block.rows)
        rows.push_back(Row{1, span.length, span.offset});
    std::vector<QByteArray> blocks(1);
    blocks.push_back(std::move(block.bytes));
    beginResetModel();
    m_rows.swap(rows);
    m_blocks.swap(blocks);
    if (block.headings)
        m_headings = *block.headings;
    endResetModel();
    if (block.headings)
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

void LexiconTable::appendBlock(LexiconBlock&& block) {
    const auto blockIndex = static_cast<quint32>(m_blocks.size());
    // Memory first, then the change (see replaceAll).
    m_rows.reserve(m_rows.size() + block.rows.size());
    m_blocks.reserve(m_blocks.size() + 1);
    beginResetModel();
    m_blocks.push_back(std::move(block.bytes));
    for (const LexiconRowSpan& span : block.rows)
        m_rows.push_back(Row{blockIndex, span.length, span.offset});
    endResetModel();
}

void LexiconTable::setHeadings(const QString& tabSeparated) {
    setHeadingList(tabSeparated.split(QLatin1Char('\t')));
}

void LexiconTable::setHeadingList(const QStringList& headings) {
    QStringList four = headings.mid(0, ColumnCount);
    while (four.size() < ColumnCount)
        four.append(QString());
    m_headings = four;
    emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

LexiconSnapshot LexiconTable::snapshot() const {
    LexiconSnapshot taken;
    snapshotInto(taken);
    return taken;
}

void LexiconTable::snapshotInto(LexiconSnapshot& taken) const {
    taken.blocks = m_blocks; // shared, not copied
    if (taken.rows.capacity() < m_rows.size()) {
        // Fresh memory in 2 MB pages where the system offers them: at a million rows faulting
        // in 4 kB pages costs more than the copy.
        std::vector<LexiconSnapshot::Row>().swap(taken.rows);
        taken.rows.reserve(m_rows.size() + m_rows.size() / 8);
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
        constexpr quintptr large = 2 * 1024 * 1024;
        const auto from = reinterpret_cast<quintptr>(taken.rows.data());
        const quintptr start = (from + large - 1) & ~(large - 1);
        const quintptr end =
            (from + taken.rows.capacity() * sizeof(LexiconSnapshot::Row)) & ~(large - 1);
        if (end > start)
            madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
#endif
    }
    taken.rows.resize(m_rows.size());
    std::transform(m_rows.begin(), m_rows.end(), taken.rows.begin(), [](const Row& row) {
        return LexiconSnapshot::Row{row.block, row.length, row.offset};
    });
}
