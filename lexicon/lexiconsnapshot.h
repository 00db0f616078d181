#pragma once

#include "lexicon/largememory.h"

#include <QByteArray>
#include <QByteArrayView>

#include <array>
#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// One row as a table stores it: its block, where it starts there and its cells' lengths.
struct LexiconStoredRow {
    quint32 block = 0;
    std::array<quint32, 4> length{};
    quint64 offset = 0;
};

// A table's rows, shared with the snapshots taken of them. While a snapshot reads them, the table
// changes a copy instead (copy on write): taking a snapshot copies nothing, and the rows are held
// twice only while a snapshot is read and the table changes at the same time.
struct LexiconRowArray {
    std::vector<LexiconStoredRow> rows;
    // Snapshots that hold these rows. Counted down with release order when a snapshot lets go,
    // so that a table that reads 0 (with acquire order) may change them in place.
    mutable std::atomic<int> readers{0};
    // Memory for the copy, made ready by the thread that reads a snapshot while it reads: fresh
    // memory costs more to touch than the copy itself, and the first edit during a write would
    // otherwise wait for it on the GUI thread.
    mutable std::mutex spareLock;
    mutable std::vector<LexiconStoredRow> spare;
};

// The rows of a table at one moment: the table's blocks of bytes and its row array, shared, not
// copied. Taken on the GUI thread in a few microseconds even at millions of rows, and read on any
// thread while the table goes on changing.
class LexiconSnapshot {
public:
    using Row = LexiconStoredRow;

    LexiconSnapshot() = default;
    LexiconSnapshot(std::vector<QByteArray> blocks, std::shared_ptr<const LexiconRowArray> rows)
        : m_blocks(std::move(blocks)), m_rows(std::move(rows)) {
        if (m_rows)
            m_rows->readers.fetch_add(1, std::memory_order_relaxed);
    }
    LexiconSnapshot(const LexiconSnapshot&) = delete;
    LexiconSnapshot& operator=(const LexiconSnapshot&) = delete;
    LexiconSnapshot(LexiconSnapshot&& other) noexcept { *this = std::move(other); }
    LexiconSnapshot& operator=(LexiconSnapshot&& other) noexcept {
        if (this != &other) {
            release();
            m_blocks = std::move(other.m_blocks);
            m_rows = std::move(other.m_rows);
            other.m_blocks.clear();
        }
        return *this;
    }
    ~LexiconSnapshot() { release(); }

    // Makes memory ready for the table's copy of the rows (see LexiconRowArray::spare), to be
    // called on the thread that reads the snapshot; release() lets go of what was not taken.
    void prepareCopy() const;

    // Lets go of the rows and bytes (the table then changes its rows in place again).
    void release() {
        m_blocks.clear();
        if (m_rows) {
            std::vector<LexiconStoredRow> unused;
            {
                const std::lock_guard<std::mutex> lock(m_rows->spareLock);
                unused.swap(m_rows->spare);
            }
            m_rows->readers.fetch_sub(1, std::memory_order_release);
            m_rows.reset();
        }
    }

    qint64 count() const { return m_rows ? static_cast<qint64>(m_rows->rows.size()) : 0; }
    QByteArrayView cellUtf8(qint64 row, int column) const {
        const Row& r = m_rows->rows[static_cast<size_t>(row)];
        quint64 offset = r.offset;
        for (int c = 0; c < column; ++c)
            offset += r.length[c];
        return QByteArrayView(m_blocks[r.block].constData() + offset, r.length[column]);
    }

private:
    std::vector<QByteArray> m_blocks;
    std::shared_ptr<const LexiconRowArray> m_rows;
};

inline void LexiconSnapshot::prepareCopy() const {
    if (!m_rows)
        return;
    std::vector<LexiconStoredRow> room;
    reserveLarge(room, m_rows->rows.size());
    room.resize(m_rows->rows.size()); // touched here, not on the GUI thread
    const std::lock_guard<std::mutex> lock(m_rows->spareLock);
    if (m_rows->spare.capacity() < room.size())
        m_rows->spare.swap(room);
}
