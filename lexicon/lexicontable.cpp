#include "lexicon/lexicontable.h"

#include "lexicon/largememory.h"
#include "lexicon/textfold.h"

#include <QMimeData>
#include <QStringDecoder>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <numeric>
#include <stdexcept>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {
// Edited rows below this size share chunks; a longer one gets a block of its own, which is let
// go as a whole when the row changes again.
constexpr qint64 singleRowBytes = 64 * 1024;
constexpr qint64 chunkBytes = 1024 * 1024;
// Chunks are compacted when their dead bytes exceed both this and their live bytes.
constexpr qint64 compactionWaste = 4 * 1024 * 1024;
// Marks a held row whose bytes lie in the holder's own copy.
constexpr quint32 ownBytes = std::numeric_limits<quint32>::max();

const QString rowsMimeType = QStringLiteral("application/x-veltra-lexicon-rows");
constexpr qsizetype maxRangesRemovedOneByOne = 16;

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

// Where a text position lies in a cell's UTF-8 bytes.
struct Utf8Cut {
    enum { At, InsidePair, PastEnd } kind = At;
    qsizetype offset = 0; // the byte where the position is (kind At)
};

// The UTF-16 code units a UTF-8 lead byte stands for (a continuation byte for none).
int utf16Units(uchar c) {
    return (c & 0xC0) == 0x80 ? 0 : c >= 0xF0 ? 2 : 1;
}

// The byte offset in `bytes` at which `units` UTF-16 code units after the character start `from`
// end. Stored cells are valid UTF-8 (files are checked on reading, edits encoded by Qt), so a
// character's length follows from its lead byte: 1 to 3 bytes are one code unit, 4 bytes a
// surrogate pair.
Utf8Cut utf8OffsetAfter(QByteArrayView bytes, qsizetype from, qint64 units) {
    const auto* p = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = from;
    qint64 left = units;
#ifdef __SSE2__
    const __m128i topTwo = _mm_set1_epi8(static_cast<char>(0xC0));
    const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
    const __m128i belowFourByteLead = _mm_set1_epi8(static_cast<char>(0xEF));
    const __m128i one = _mm_set1_epi8(1);
    const __m128i zero = _mm_setzero_si128();
#endif
    for (;;) {
#ifdef __SSE2__
        // 16 bytes at a time while they cannot hold more code units than are left (at most
        // 32): code units = bytes that are no continuation bytes + four-byte lead bytes.
        while (left >= 32 && i + 16 <= n) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            i += 16;
            if (_mm_movemask_epi8(v) == 0) {
                left -= 16; // ASCII
                continue;
            }
            // Per byte 1, minus 1 for a continuation byte, plus 1 for a four-byte lead byte
            // (the comparisons give -1 for true); summed by a sum of absolute differences.
            const __m128i follow = _mm_cmpeq_epi8(_mm_and_si128(v, topTwo), continuation);
            // Signed: 0xF0-0xFF are -16..-1, above -17; so is ASCII, which has no top bit.
            const __m128i fourByteLead =
                _mm_and_si128(_mm_cmpgt_epi8(v, belowFourByteLead), _mm_cmplt_epi8(v, zero));
            const __m128i perByte = _mm_sub_epi8(_mm_add_epi8(one, follow), fourByteLead);
            const __m128i sums = _mm_sad_epu8(perByte, zero);
            left -= _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
        }
#endif
        // ASCII 8 bytes at a time.
        while (left >= 8 && i + 8 <= n) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            if ((word & 0x8080808080808080ULL) != 0)
                break;
            left -= 8;
            i += 8;
        }
        // The rest of a character whose lead byte was counted above.
        while (i < n && utf16Units(p[i]) == 0)
            ++i;
        if (left == 0)
            break;
        if (i >= n)
            return {Utf8Cut::PastEnd, n};
        const int u = utf16Units(p[i]);
        if (u > left)
            return {Utf8Cut::InsidePair, i};
        left -= u;
        ++i;
    }
    return {Utf8Cut::At, i};
}

// Orders SortEntry ranges stably by the keys of the cells that cellOf gives for their rows.
template <class CellOf> class ColumnSorter {
public:
    ColumnSorter(CellOf cellOf, qint64 rowCount, bool ascending)
        : m_cellOf(cellOf), m_rowCount(rowCount), m_ascending(ascending) {}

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

    // Bytes of a row's cell where fill reads them from depth on, for readTogether.
    unsigned char keyBytes(quint32 row, qsizetype depth) const {
        const QByteArrayView cell = m_cellOf(row);
        if (cell.isEmpty())
            return 0;
        return static_cast<unsigned char>(
            cell.front() | cell[std::min<qsizetype>(cell.size() - 1, depth + keyChunk)]);
    }

    // Fills the chunks at depth 0 of the entries of all rows, in the order of the rows.
    void fillAll(SortEntry* entries) const {
        for (qint64 from = 0; from < m_rowCount; from += readTogetherRows) {
            const qint64 size = std::min(readTogetherRows, m_rowCount - from);
            readTogether(size, [&](qint64 i) { return keyBytes(quint32(from + i), 0); });
            for (qint64 row = from; row < from + size; ++row) {
                entries[row].row = static_cast<quint32>(row);
                fill(entries[row], 0);
            }
        }
    }

    // Sorts entries whose keys agree before depth and whose chunks at depth are filled in.
    void sortRange(SortEntry* first, SortEntry* last, qsizetype depth) {
        sortByChunk(first, last, 0);
        // Keys that agree on these 16 bytes and go on are ordered by what follows.
        std::vector<std::pair<quint32, quint32>> runs; // first and end entry
        for (SortEntry* run = first; run != last;) {
            SortEntry* end = run + 1;
            while (end != last && sameChunk(*end, *run))
                ++end;
            if (end - run > 1 && run->rest > keyChunk)
                runs.emplace_back(run - first, end - first);
            run = end;
        }
        if (depth + keyChunk >= maxChunkDepth) {
            for (const auto& [from, to] : runs)
                sortByWholeKeys(first + from, first + to);
            return;
        }
        fillRuns(first, runs, depth + keyChunk);
        for (const auto& [from, to] : runs)
            sortRange(first + from, first + to, depth + keyChunk);
    }

private:
    // Fills the chunks at depth of the entries in runs. Sorted, they lie all over the rows'
    // blocks: when they are many, they are filled in the order of their rows instead, which
    // reads the blocks front to back; either way in batches whose memory is read first.
    void fillRuns(SortEntry* first, const std::vector<std::pair<quint32, quint32>>& runs,
                  qsizetype depth) {
        qint64 members = 0;
        for (const auto& [from, to] : runs)
            members += to - from;
        if (members >= m_rowCount / 4) {
            constexpr quint32 none = std::numeric_limits<quint32>::max();
            std::vector<quint32> entryOf = largeVector(static_cast<size_t>(m_rowCount), none);
            for (const auto& [from, to] : runs)
                for (quint32 e = from; e != to; ++e)
                    entryOf[first[e].row] = e;
            for (qint64 from = 0; from < m_rowCount; from += readTogetherRows) {
                const qint64 size = std::min(readTogetherRows, m_rowCount - from);
                const quint32* entries = entryOf.data() + from;
                readTogether(size, [&](qint64 i) {
                    return entries[i] == none
                               ? 0
                               : first[entries[i]].rest | keyBytes(quint32(from + i), depth);
                });
                for (qint64 i = 0; i < size; ++i)
                    if (entries[i] != none)
                        fill(first[entries[i]], depth);
            }
            return;
        }
        std::vector<quint32> batch;
        batch.reserve(readTogetherRows);
        const auto fillBatch = [&] {
            readTogether(qint64(batch.size()),
                         [&](qint64 i) { return keyBytes(first[batch[i]].row, depth); });
            for (quint32 e : batch)
                fill(first[e], depth);
            batch.clear();
        };
        for (const auto& [from, to] : runs)
            for (quint32 e = from; e != to; ++e) {
                batch.push_back(e);
                if (qint64(batch.size()) == readTogetherRows)
                    fillBatch();
            }
        fillBatch();
    }

    static bool sameChunk(const SortEntry& a, const SortEntry& b) {
        return a.high == b.high && a.low == b.low && a.rest == b.rest;
    }
    static bool chunkBefore(const SortEntry& a, const SortEntry& b) {
        if (a.high != b.high)
            return a.high < b.high;
        if (a.low != b.low)
            return a.low < b.low;
        return a.rest < b.rest; // the shorter key is the beginning of the longer one
    }
    // Equal chunks keep the order of their rows, which makes the order total: any sort then
    // gives what a stable sort by the chunks gives, without a stable sort's buffer.
    bool before(const SortEntry& a, const SortEntry& b) const {
        if (sameChunk(a, b))
            return a.row < b.row;
        return m_ascending ? chunkBefore(a, b) : chunkBefore(b, a);
    }
    // The bucket of an entry by byte `byte` of its chunk, in the order of the sort.
    int bucketOf(const SortEntry& e, int byte) const {
        const quint64 word = byte < 8 ? e.high : e.low;
        const auto value = static_cast<int>((word >> (56 - 8 * (byte % 8))) & 0xFF);
        return m_ascending ? value : 255 - value;
    }

    // In place, by one byte of the chunk after another (most significant first), until a bucket
    // is small enough to be compared in the cache. Every entry is visited once per byte that
    // tells it from others, so the cost per row hardly grows with the number of rows, where a
    // comparison sort's passes over a table larger than the cache grow with its logarithm.
    void sortByChunk(SortEntry* first, SortEntry* last, int byte) {
        constexpr std::ptrdiff_t comparedInCache = 2048;
        const std::ptrdiff_t n = last - first;
        if (n <= comparedInCache || byte == keyChunk) {
            std::sort(first, last, [this](const SortEntry& a, const SortEntry& b) {
                return before(a, b);
            });
            return;
        }
        std::array<std::ptrdiff_t, 257> start{};
        for (const SortEntry* e = first; e != last; ++e)
            ++start[bucketOf(*e, byte) + 1];
        if (std::find(start.begin() + 1, start.end(), n) != start.end()) {
            sortByChunk(first, last, byte + 1); // all in one bucket: the next byte tells
            return;
        }
        std::partial_sum(start.begin(), start.end(), start.begin());
        // Each entry is swapped straight into its bucket (American flag sort).
        std::array<std::ptrdiff_t, 256> next;
        std::copy(start.begin(), start.end() - 1, next.begin());
        for (int bucket = 0; bucket < 256; ++bucket) {
            while (next[bucket] < start[bucket + 1]) {
                SortEntry moving = first[next[bucket]];
                for (int to = bucketOf(moving, byte); to != bucket; to = bucketOf(moving, byte))
                    std::swap(moving, first[next[to]++]);
                first[next[bucket]++] = moving;
            }
        }
        for (int bucket = 0; bucket < 256; ++bucket)
            if (start[bucket + 1] - start[bucket] > 1)
                sortByChunk(first + start[bucket], first + start[bucket + 1], byte + 1);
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
    qint64 m_rowCount; // of the table: rows are numbered below it
    bool m_ascending;
    QByteArray m_keys; // reused for every run
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
};
} // namespace

LexiconCellLength lexiconCellLength(qint64 bytes) {
    if (bytes < 0 || bytes > maxLexiconCellBytes)
        throw std::length_error("lexicon cell too long");
    return static_cast<LexiconCellLength>(bytes);
}

qint64 LexiconTable::HeldRows::heldBytes() const {
    return own.size() + static_cast<qint64>(rows.size() * sizeof(StoredRow) +
                                            blocks.size() * sizeof(blocks.front()));
}

LexiconTable::LexiconTable(QObject* parent)
    : QAbstractTableModel(parent),
      m_blocks(1), m_headings{QStringLiteral("Begriff"), QStringLiteral("deutsch"),
                              QStringLiteral("Art"), QStringLiteral("englisch")} {
    // Every change of the rows tells its views first; counting those signals counts them all.
    const auto changed = [this] { ++m_changeCount; };
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, changed);
    connect(this, &QAbstractItemModel::rowsAboutToBeInserted, this, changed);
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this, changed);
    connect(this, &QAbstractItemModel::rowsAboutToBeMoved, this, changed);
    connect(this, &QAbstractItemModel::layoutAboutToBeChanged, this, changed);
    connect(this, &QAbstractItemModel::dataChanged, this, changed);
}

int LexiconTable::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows().size());
}

int LexiconTable::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant LexiconTable::data(const QModelIndex& index, int role) const {
    if (!index.isValid() ||
        (role != Qt::DisplayRole && role != Qt::EditRole && role != DisplayPrefixRole))
        return {};
    if (index.row() >= count() || index.column() >= ColumnCount)
        return {};
    if (role == DisplayPrefixRole)
        return displayPrefix(index.row(), index.column());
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
    std::vector<char> moving(rows().size(), 0);
    for (const QByteArray& part : data->data(rowsMimeType).split(' ')) {
        bool ok = false;
        const qint64 r = part.toLongLong(&ok);
        if (ok && r >= 0 && r < count())
            moving[r] = 1;
    }
    std::vector<quint32> order;
    order.reserve(rows().size());
    std::vector<quint32> moved;
    for (qint64 r = 0; r < count(); ++r) {
        if (moving[r])
            moved.push_back(static_cast<quint32>(r));
        else if (r < destination)
            order.push_back(static_cast<quint32>(r));
    }
    if (moved.empty())
        return false;
    order.insert(order.end(), moved.begin(), moved.end());
    for (qint64 r = destination; r < count(); ++r)
        if (!moving[r])
            order.push_back(static_cast<quint32>(r));
    bool identity = true;
    for (size_t i = 0; i < order.size() && identity; ++i)
        identity = order[i] == i;
    if (!identity) {
        applyPermutation(order);
        emit rowsReordered(order);
    }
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
    const auto stored = m_rows.edit(std::min(sourceRow, destinationChild),
                                    std::max(sourceRow + count, destinationChild));
    auto first = stored.begin() + sourceRow;
    auto last = first + count;
    if (destinationChild < sourceRow)
        std::rotate(stored.begin() + destinationChild, first, last);
    else
        std::rotate(first, last, stored.begin() + destinationChild);
    endMoveRows();
    return true;
}

void LexiconTable::sort(int column, Qt::SortOrder order) {
    sortByColumn(column, order);
}

const char* LexiconTable::rowData(const Row& row) const {
    return m_blocks[row.block].bytes.constData() + row.offset;
}

qint64 LexiconTable::rowBytes(const Row& row) {
    return qint64(row.length[0]) + row.length[1] + row.length[2] + row.length[3];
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
    const Row& r = rows()[row];
    return QByteArrayView(m_blocks[r.block].bytes.constData() + cellOffset(r, column),
                          r.length[column]);
}

QByteArrayView LexiconTable::rowUtf8(qint64 row) const {
    checkRow(row);
    const Row& r = rows()[row];
    return QByteArrayView(rowData(r), rowBytes(r));
}

namespace {
QString decodeCell(QByteArrayView bytes) {
    // QString::fromUtf8 drops a leading U+FEFF as a byte-order mark; in a cell it is text.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                        QStringDecoder::Flag::ConvertInitialBom)
            .decode(bytes);
    return QString::fromUtf8(bytes);
}
} // namespace

QString LexiconTable::cell(qint64 row, int column) const {
    return decodeCell(cellUtf8(row, column));
}

QString LexiconTable::displayPrefix(qint64 row, int column) const {
    const QByteArrayView bytes = cellUtf8(row, column);
    // A character takes at most four bytes: the prefix is decoded from that many, cut at the
    // start of a character.
    qsizetype cut = std::min<qsizetype>(bytes.size(), 4 * displayPrefixCharacters);
    while (cut > 0 && cut < bytes.size() && (static_cast<uchar>(bytes[cut]) & 0xC0) == 0x80)
        --cut;
    QString text = decodeCell(bytes.first(cut));
    text.truncate(displayPrefixCharacters);
    for (QChar& c : text)
        if (c == u'\r' || c == u'\n' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = u' ';
    return text;
}

// ---------------------------------------------------------------- edit storage

void LexiconTable::startChunk() {
    if (m_chunk >= 0) {
        const auto old = static_cast<quint32>(m_chunk);
        m_chunk = -1;
        if (m_blocks[old].live == 0)
            release(old);
    }
    Block chunk;
    chunk.edits = true;
    m_blocks.push_back(std::move(chunk));
    m_chunk = static_cast<qint64>(m_blocks.size()) - 1;
}

LexiconTable::Row LexiconTable::writeRow(const std::array<QByteArrayView, 4>& cells) {
    std::array<LexiconCellLength, 4> lengths;
    for (int c = 0; c < ColumnCount; ++c)
        lengths[c] = lexiconCellLength(cells[c].size());
    return writeRow(lengths, {cells[0], cells[1], cells[2], cells[3]});
}

LexiconTable::Row LexiconTable::writeRow(const std::array<LexiconCellLength, 4>& lengths,
                                         std::initializer_list<QByteArrayView> pieces) {
    Row row;
    row.length = lengths;
    const qint64 total = rowBytes(row);
    if (total == 0)
        return Row{}; // block 0: no bytes at all
    if (total >= singleRowBytes) {
        Block single;
        single.edits = true;
        single.single = true;
        single.bytes.reserve(total);
        for (const QByteArrayView& piece : pieces)
            single.bytes.append(piece.data(), piece.size());
        m_blocks.push_back(std::move(single));
        row.block = static_cast<quint32>(m_blocks.size() - 1);
        m_editBytes += total;
        return row;
    }
    // The pieces may lie in the chunk that is appended to, whose bytes may move as it grows.
    QByteArray joined;
    joined.reserve(total);
    for (const QByteArrayView& piece : pieces)
        joined.append(piece.data(), piece.size());
    // A chunk that a step of the history shares stays as it is: appending would copy it.
    if (m_chunk < 0 || !m_blocks[m_chunk].bytes.isDetached() ||
        m_blocks[m_chunk].bytes.size() + total > chunkBytes)
        startChunk();
    QByteArray& chunk = m_blocks[m_chunk].bytes;
    row.block = static_cast<quint32>(m_chunk);
    row.offset = static_cast<quint64>(chunk.size());
    chunk.append(joined);
    m_editBytes += total;
    return row;
}

qint64 LexiconTable::editStorageBytes() const {
    qint64 bytes = 0;
    for (const Block& block : m_blocks)
        if (block.edits)
            bytes += block.bytes.size();
    return bytes;
}

void LexiconTable::addRef(const Row& row) {
    const qint64 bytes = rowBytes(row);
    Block& block = m_blocks[row.block];
    block.live += bytes;
    if (block.edits)
        m_editLive += bytes;
}

void LexiconTable::dropRef(const Row& row) {
    const qint64 bytes = rowBytes(row);
    Block& block = m_blocks[row.block];
    block.live -= bytes;
    if (block.edits)
        m_editLive -= bytes;
    if (block.live == 0 && row.block != 0 && row.block != m_chunk)
        release(row.block);
}

void LexiconTable::release(quint32 index) {
    Block& block = m_blocks[index];
    if (block.edits)
        m_editBytes -= block.bytes.size();
    // Freed unless a step of the history still holds it.
    block.bytes = QByteArray();
}

void LexiconTable::compactIfWasteful() {
    const qint64 waste = m_editBytes - m_editLive;
    if (waste < compactionWaste || waste < m_editLive)
        return;
    // Rows of chunks that are more dead than alive move to fresh chunks; those chunks then hold
    // no row and are let go. The dead bytes were written since the last compaction, and there
    // are at least as many as live ones, so the pass costs no more than the writing did.
    std::vector<char> sparse(m_blocks.size(), 0);
    for (size_t b = 1; b < m_blocks.size(); ++b) {
        const Block& block = m_blocks[b];
        sparse[b] = block.edits && !block.single && block.live * 2 < block.bytes.size();
    }
    startChunk();
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row row = m_rows[r];
        if (row.block >= sparse.size() || !sparse[row.block])
            continue;
        std::array<QByteArrayView, 4> cells;
        quint64 offset = row.offset;
        for (int c = 0; c < ColumnCount; ++c) {
            cells[c] =
                QByteArrayView(m_blocks[row.block].bytes.constData() + offset, row.length[c]);
            offset += row.length[c];
        }
        const Row moved = writeRow(cells);
        addRef(moved);
        dropRef(row);
        m_rows.edit(r) = moved;
    }
}

LexiconTable::HeldRows LexiconTable::hold(std::vector<Row> rows) const {
    HeldRows held;
    std::vector<quint32> blocks;
    for (Row& row : rows) {
        if (row.block == 0)
            continue;
        const Block& block = m_blocks[row.block];
        if (block.edits && !block.single) {
            // A few rows of a shared chunk: their bytes, not the whole chunk.
            const qint64 at = held.own.size();
            held.own.append(rowData(row), rowBytes(row));
            row.block = ownBytes;
            row.offset = static_cast<quint64>(at);
        } else {
            blocks.push_back(row.block);
        }
    }
    std::sort(blocks.begin(), blocks.end());
    blocks.erase(std::unique(blocks.begin(), blocks.end()), blocks.end());
    held.blocks.reserve(blocks.size());
    for (quint32 b : blocks)
        held.blocks.emplace_back(b, m_blocks[b].bytes);
    held.rows = std::move(rows);
    return held;
}

std::vector<LexiconTable::Row> LexiconTable::place(const HeldRows& held) {
    quint32 own = 0;
    if (!held.own.isEmpty()) {
        Block block;
        block.bytes = held.own;
        block.edits = true;
        m_blocks.push_back(std::move(block));
        m_editBytes += held.own.size();
        own = static_cast<quint32>(m_blocks.size() - 1);
    }
    for (const auto& [index, bytes] : held.blocks) {
        // A block only ever grows at its end: the longer of two versions holds both.
        Block& block = m_blocks.at(index);
        if (block.bytes.size() < bytes.size()) {
            if (block.edits)
                m_editBytes += bytes.size() - block.bytes.size();
            block.bytes = bytes;
        }
    }
    std::vector<Row> rows = held.rows;
    for (Row& row : rows)
        if (row.block == ownBytes)
            row.block = own;
    return rows;
}

// ---------------------------------------------------------------- changes

bool LexiconTable::setCell(qint64 row, int column, const QString& text, HeldRows* previous) {
    checkRow(row);
    checkColumn(column);
    const QByteArray utf8 = text.toUtf8();
    if (utf8 == cellUtf8(row, column))
        return false;
    if (previous)
        *previous = hold({rows()[row]});
    std::array<QByteArrayView, 4> cells;
    for (int c = 0; c < ColumnCount; ++c)
        cells[c] = c == column ? QByteArrayView(utf8) : cellUtf8(row, c);
    putRow(row, column, writeRow(cells));
    return true;
}

bool LexiconTable::replaceInCell(qint64 row, int column, qint64 position, qint64 removed,
                                 QStringView inserted, HeldRows* previous, QString* removedText) {
    checkRow(row);
    checkColumn(column);
    if (position < 0 || removed < 0)
        throw std::out_of_range("lexicon cell range out of range");
    const QByteArrayView bytes = cellUtf8(row, column);
    const Utf8Cut from = utf8OffsetAfter(bytes, 0, position);
    const Utf8Cut to =
        from.kind == Utf8Cut::At ? utf8OffsetAfter(bytes, from.offset, removed) : from;
    if (from.kind == Utf8Cut::PastEnd || to.kind == Utf8Cut::PastEnd)
        throw std::out_of_range("lexicon cell range out of range");
    if (from.kind == Utf8Cut::InsidePair || to.kind == Utf8Cut::InsidePair) {
        // A range that splits a character: what the whole text gives, as setCell writes it.
        QString text = cell(row, column);
        text.replace(position, removed, inserted.toString());
        return setCell(row, column, text, previous);
    }
    const QByteArray utf8 = inserted.toUtf8();
    const QByteArrayView replaced = bytes.sliced(from.offset, to.offset - from.offset);
    if (replaced == QByteArrayView(utf8))
        return false;
    if (removedText)
        *removedText = QString::fromUtf8(replaced);
    else if (previous)
        *previous = hold({rows()[row]});
    const Row& old = rows()[row];
    std::array<LexiconCellLength, 4> lengths = old.length;
    lengths[column] =
        lexiconCellLength(bytes.size() - (to.offset - from.offset) + qint64(utf8.size()));
    // The row's bytes before the range, the new text, the row's bytes after it.
    const char* start = rowData(old);
    const char* cut = bytes.data() + from.offset;
    const char* rest = bytes.data() + to.offset;
    const char* end = start + rowBytes(old);
    putRow(row, column,
           writeRow(lengths,
                    {QByteArrayView(start, cut), QByteArrayView(utf8), QByteArrayView(rest, end)}));
    return true;
}

void LexiconTable::putRow(qint64 row, int column, const Row& written) {
    addRef(written);
    Row& stored = m_rows.edit(row);
    dropRef(stored);
    stored = written;
    compactIfWasteful();
    const QModelIndex changed = index(static_cast<int>(row), column);
    emit dataChanged(changed, changed, {Qt::DisplayRole, Qt::EditRole});
}

void LexiconTable::appendRow(const QString& term) {
    const QByteArray utf8 = term.toUtf8();
    const Row row = writeRow({QByteArrayView(utf8), {}, {}, {}});
    const int at = static_cast<int>(count());
    // Everything that needs memory happens before the row is announced: running out of it then
    // leaves the model and its views as they were.
    m_rows.reserve(m_rows.size() + 1);
    beginInsertRows({}, at, at);
    addRef(row);
    m_rows.push_back(row);
    endInsertRows();
}

void LexiconTable::removeRow(qint64 row) {
    checkRow(row);
    takeRows({{row, 1}});
}

void LexiconTable::clearStorage() {
    m_rows.clear();
    m_blocks.assign(1, Block());
    m_chunk = -1;
    m_editBytes = 0;
    m_editLive = 0;
}

void LexiconTable::removeAll() {
    beginResetModel();
    clearStorage();
    endResetModel();
}

void LexiconTable::removeRowSet(std::vector<qint64> rows, LexiconRowRanges* ranges,
                                HeldRows* removed) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (qint64 row : rows)
        checkRow(row);
    LexiconRowRanges found;
    for (qint64 row : rows) {
        if (!found.empty() && found.back().first + found.back().second == row)
            ++found.back().second;
        else
            found.emplace_back(row, 1);
    }
    HeldRows taken = takeRows(found);
    if (ranges)
        *ranges = std::move(found);
    if (removed)
        *removed = std::move(taken);
}

LexiconTable::HeldRows LexiconTable::takeRows(const LexiconRowRanges& ranges) {
    qint64 total = 0;
    qint64 end = 0;
    for (const auto& [first, n] : ranges) {
        if (first < end || n <= 0 || first + n > count())
            throw std::out_of_range("lexicon row range out of order or range");
        end = first + n;
        total += n;
    }
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(total));
    for (const auto& [first, n] : ranges)
        rows.insert(rows.end(), this->rows().begin() + first, this->rows().begin() + first + n);
    // Held before the table lets go of them, so that no block they need is freed.
    HeldRows held = hold(std::move(rows));
    if (ranges.empty())
        return held;
    if (static_cast<qsizetype>(ranges.size()) <= maxRangesRemovedOneByOne) {
        // Highest first, so that the earlier positions stay valid.
        for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
            beginRemoveRows({}, static_cast<int>(it->first),
                            static_cast<int>(it->first + it->second - 1));
            for (qint64 r = it->first; r != it->first + it->second; ++r)
                dropRef(m_rows[r]);
            m_rows.erase(it->first, it->first + it->second);
            endRemoveRows();
        }
        return held;
    }
    // Many scattered rows: one compacting pass instead of moving the tail once per range.
    beginResetModel();
    auto next = ranges.begin();
    qint64 kept = ranges.front().first;
    const auto stored = m_rows.edit(kept, m_rows.size());
    for (qint64 r = kept; r < count(); ++r) {
        if (next != ranges.end() && r >= next->first) {
            dropRef(stored[r]);
            if (r == next->first + next->second - 1)
                ++next;
            continue;
        }
        stored[kept++] = stored[r];
    }
    m_rows.resize(kept);
    endResetModel();
    return held;
}

void LexiconTable::insertRows(const LexiconRowRanges& ranges, const HeldRows& held) {
    qint64 total = 0;
    qint64 end = 0;
    for (const auto& [first, n] : ranges) {
        if (first < end || n <= 0)
            throw std::out_of_range("lexicon row ranges out of order");
        end = first + n;
        total += n;
    }
    if (total != static_cast<qint64>(held.rows.size()) || end > count() + total)
        throw std::out_of_range("lexicon rows do not fit their ranges");
    const std::vector<Row> rows = place(held);
    for (const Row& row : rows)
        addRef(row);
    if (static_cast<qsizetype>(ranges.size()) <= maxRangesRemovedOneByOne) {
        // Lowest first: each range's positions already count the ranges before it.
        const Row* from = rows.data();
        for (const auto& [first, n] : ranges) {
            beginInsertRows({}, static_cast<int>(first), static_cast<int>(first + n - 1));
            m_rows.insert(first, from, from + n);
            from += n;
            endInsertRows();
        }
        return;
    }
    // One pass from the end, moving each row once: the rows between two ranges as one block.
    beginResetModel();
    qint64 source = count(); // the old rows before this have not moved yet
    m_rows.resize(m_rows.size() + rows.size());
    const auto stored = m_rows.edit(ranges.front().first, m_rows.size());
    qint64 target = count(); // the positions before this are not filled yet
    qint64 taken = total;
    for (auto it = ranges.rbegin(); it != ranges.rend(); ++it) {
        const qint64 after = it->first + it->second;
        const qint64 following = target - after;
        std::move_backward(stored.begin() + (source - following), stored.begin() + source,
                           stored.begin() + target);
        source -= following;
        std::copy(rows.begin() + (taken - it->second), rows.begin() + taken,
                  stored.begin() + it->first);
        taken -= it->second;
        target = it->first;
    }
    endResetModel();
}

LexiconTable::HeldRows LexiconTable::exchangeRow(qint64 row, const HeldRows& version) {
    checkRow(row);
    if (version.rows.size() != 1)
        throw std::invalid_argument("a row version holds one row");
    HeldRows previous = hold({rows()[row]});
    const Row placed = place(version).front();
    addRef(placed);
    Row& stored = m_rows.edit(row);
    dropRef(stored);
    stored = placed;
    emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), ColumnCount - 1),
                     {Qt::DisplayRole, Qt::EditRole});
    return previous;
}

void LexiconTable::permute(const std::vector<quint32>& order) {
    if (static_cast<qint64>(order.size()) != count())
        throw std::invalid_argument("an order of other rows");
    applyPermutation(order);
}

std::vector<quint32> LexiconTable::inverseOrder(const std::vector<quint32>& order) {
    std::vector<quint32> inverse(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        inverse[order[i]] = static_cast<quint32>(i);
    return inverse;
}

void LexiconTable::applyPermutation(const std::vector<quint32>& order) {
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    m_rows.permute(order);

    const QModelIndexList before = persistentIndexList();
    if (!before.isEmpty()) {
        const std::vector<quint32> newPosition = inverseOrder(order);
        QModelIndexList after;
        after.reserve(before.size());
        for (const QModelIndex& index : before)
            after.append(this->index(static_cast<int>(newPosition[index.row()]), index.column()));
        changePersistentIndexList(before, after);
    }
    emit rowsPermuted(order);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void LexiconTable::runReadingWork(ReadingWork kind, const std::function<void()>& work) const {
    if (m_readingWork)
        m_readingWork(kind, work);
    else
        work();
}

std::vector<quint32> LexiconTable::sortByColumn(int column, Qt::SortOrder order) {
    checkColumn(column);
    std::vector<quint32> permutation;
    bool moved = false;
    // The order is applied only to the rows it was computed from: rows changed meanwhile (by
    // anything the window did while the worker read) are sorted again.
    quint64 readAt = 0;
    do {
        readAt = m_changeCount;
        const qint64 n = count();
        permutation.clear();
        moved = false;
        runReadingWork(ReadingWork::Sort, [&] {
            // Rows are ordered by the first 16 bytes of their comparison keys, held beside the
            // row numbers so that sorting stays in the cache; only rows that agree on them are
            // compared further. The keys of a whole column (as large as the column) are never
            // built at once.
            const auto cellOf = [this, column](quint32 row) {
                const Row& r = rows()[row];
                return QByteArrayView(m_blocks[r.block].bytes.constData() + cellOffset(r, column),
                                      r.length[column]);
            };
            ColumnSorter sorter(cellOf, n, order == Qt::AscendingOrder);
            std::vector<SortEntry> entries = largeVector<SortEntry>(static_cast<size_t>(n));
            sorter.fillAll(entries.data());
            sorter.sortRange(entries.data(), entries.data() + n, 0);
            permutation = largeVector<quint32>(static_cast<size_t>(n));
            for (qint64 r = 0; r < n; ++r) {
                permutation[r] = entries[r].row;
                moved = moved || entries[r].row != r;
            }
        });
    } while (readAt != m_changeCount);
    if (!moved)
        return {};
    applyPermutation(permutation);
    return permutation;
}

void LexiconTable::findAdjacentDuplicates(Duplicate kind, std::vector<qint64>& duplicates) const {
    const qint64 n = count();
    const auto compared = [&](qint64 r) {
        return kind == Duplicate::Term ? cellUtf8(r, 0) : rowUtf8(r);
    };
    // After a sort the rows lie all over their blocks: they are compared in batches whose
    // bytes are read first.
    for (qint64 from = 1; from < n; from += readTogetherRows) {
        const qint64 size = std::min(readTogetherRows, n - from);
        readTogether(size, [&](qint64 i) {
            const QByteArrayView bytes = compared(from + i);
            return bytes.isEmpty() ? 0 : bytes.front() | bytes.back();
        });
        for (qint64 r = from; r < from + size; ++r)
            if (sameTextUtf8(compared(r), compared(r - 1)))
                duplicates.push_back(r);
    }
}

qint64 LexiconTable::removeAdjacentDuplicates(Duplicate kind, LexiconRowRanges* ranges,
                                              HeldRows* removed) {
    std::vector<qint64> duplicates;
    // As with a sort: the rows found are removed only from the rows they were found in.
    quint64 readAt = 0;
    do {
        readAt = m_changeCount;
        duplicates.clear();
        runReadingWork(ReadingWork::Duplicates, [&] { findAdjacentDuplicates(kind, duplicates); });
    } while (readAt != m_changeCount);
    const qint64 count = static_cast<qint64>(duplicates.size());
    removeRowSet(std::move(duplicates), ranges, removed);
    return count;
}

void LexiconTable::replaceAll(LexiconBlock&& block) {
    // The new rows are built before the model says it changes: running out of memory here leaves
    // the table and its views as they were.
    RowStore rows;
    rows.reserve(block.rows.size());
    for (const LexiconRowSpan& span : block.rows) {
        Row row{1, span.length, span.offset};
        if (rowBytes(row) == 0)
            row = Row{};
        rows.push_back(row);
    }
    Block file;
    file.bytes = std::move(block.bytes);
    beginResetModel();
    clearStorage();
    m_blocks.push_back(std::move(file));
    for (const Row& row : rows)
        addRef(row);
    m_rows = std::move(rows);
    if (block.headings)
        m_headings = *block.headings;
    endResetModel();
    if (block.headings)
        emit headerDataChanged(Qt::Horizontal, 0, ColumnCount - 1);
}

qint64 LexiconTable::appendBlock(LexiconBlock&& block) {
    const auto blockIndex = static_cast<quint32>(m_blocks.size());
    // Memory first, then the change (see replaceAll).
    m_rows.reserve(m_rows.size() + block.rows.size());
    m_blocks.reserve(m_blocks.size() + 1);
    beginResetModel();
    Block file;
    file.bytes = std::move(block.bytes);
    m_blocks.push_back(std::move(file));
    for (const LexiconRowSpan& span : block.rows) {
        Row row{blockIndex, span.length, span.offset};
        if (rowBytes(row) == 0)
            row = Row{};
        addRef(row);
        m_rows.push_back(row);
    }
    endResetModel();
    return static_cast<qint64>(block.rows.size());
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

LexiconSnapshot LexiconTable::snapshot() {
    // The blocks' bytes are shared, not copied.
    std::vector<QByteArray> blocks(m_blocks.size());
    std::transform(m_blocks.begin(), m_blocks.end(), blocks.begin(),
                   [](const Block& block) { return block.bytes; });
    return LexiconSnapshot(std::move(blocks), m_rows.share());
}
