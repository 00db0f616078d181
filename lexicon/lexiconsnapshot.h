#pragma once

#include "lexicon/rowstore.h"

#include <QByteArray>
#include <QByteArrayView>

#include <vector>

// The rows of a table at one moment: the table's blocks of bytes and its chunks of rows, shared,
// not copied. Taken on the GUI thread in microseconds even at millions of rows, and read on any
// thread while the table goes on changing (it copies what it changes meanwhile).
class LexiconSnapshot {
public:
    using Row = LexiconStoredRow;

    LexiconSnapshot() = default;
    LexiconSnapshot(std::vector<QByteArray> blocks, RowStore::Shared rows)
        : m_blocks(std::move(blocks)), m_rows(std::move(rows)) {}
    LexiconSnapshot(const LexiconSnapshot&) = delete;
    LexiconSnapshot& operator=(const LexiconSnapshot&) = delete;
    LexiconSnapshot(LexiconSnapshot&& other) noexcept { *this = std::move(other); }
    LexiconSnapshot& operator=(LexiconSnapshot&& other) noexcept {
        if (this != &other) {
            release();
            m_blocks = std::move(other.m_blocks);
            m_rows = std::move(other.m_rows);
            other.m_blocks.clear();
            other.m_rows = {};
        }
        return *this;
    }
    ~LexiconSnapshot() { release(); }

    // Lets go of the rows and bytes. Counted down with release order after the last read, so
    // that the table, once it sees no snapshot left, changes its rows in place again.
    void release() {
        m_blocks.clear();
        if (m_rows.readers) {
            m_rows.readers->fetch_sub(1, std::memory_order_release);
            m_rows = {};
        }
    }

    qint64 count() const { return static_cast<qint64>(m_rows.count); }
    QByteArrayView cellUtf8(qint64 row, int column) const {
        const auto at = static_cast<size_t>(row);
        const Row& r = m_rows.chunks[at >> RowStore::chunkShift][at & (RowStore::chunkRows - 1)];
        quint64 offset = r.offset;
        for (int c = 0; c < column; ++c)
            offset += r.length[c];
        return QByteArrayView(m_blocks[r.block].constData() + offset, r.length[column]);
    }

private:
    std::vector<QByteArray> m_blocks;
    RowStore::Shared m_rows;
};
