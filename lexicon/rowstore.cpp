#include "lexicon/rowstore.h"

#include "lexicon/largememory.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <unordered_map>

namespace {
constexpr size_t chunkBytes = RowStore::chunkRows * sizeof(LexiconStoredRow);
static_assert(chunkBytes == 2 * 1024 * 1024, "a chunk is one large page");
} // namespace

RowStore::RowStore() : m_readers(std::make_shared<std::atomic<int>>(0)) {}

RowStore::Chunk RowStore::newChunk() const {
    constexpr std::align_val_t onePage{chunkBytes};
    void* memory = ::operator new(chunkBytes, onePage);
    adviseLargePages(memory, chunkBytes);
    return Chunk(static_cast<Row*>(memory),
                 [](Row* rows) { ::operator delete(rows, onePage); });
}

void RowStore::own(size_t chunk) {
    // Only a chunk that existed when the last snapshot was taken can be held by one, and only
    // while a snapshot is alive. Snapshots count themselves down with release order when they
    // let go, so reading none here (acquire) also means their reading is over.
    if (m_born[chunk] > m_lastShared || m_readers->load(std::memory_order_acquire) == 0)
        return;
    Chunk copy = newChunk();
    const size_t first = chunk << chunkShift;
    const size_t rows = std::min(chunkRows, m_count > first ? m_count - first : 0);
    std::memcpy(copy.get(), m_chunks[chunk].get(), rows * sizeof(Row));
    m_chunks[chunk] = std::move(copy);
    m_born[chunk] = m_generation;
}

RowStore::Row& RowStore::edit(size_t i) {
    own(i >> chunkShift);
    return m_chunks[i >> chunkShift][i & (chunkRows - 1)];
}

RowStore::Editing RowStore::edit(size_t first, size_t last) {
    if (first < last)
        for (size_t c = first >> chunkShift; c <= (last - 1) >> chunkShift; ++c)
            own(c);
    return Editing(this);
}

void RowStore::reserve(size_t n) {
    const size_t chunks = (n + chunkRows - 1) >> chunkShift;
    m_chunks.reserve(chunks);
    m_born.reserve(chunks);
    while (m_chunks.size() < chunks) {
        m_chunks.push_back(newChunk());
        m_born.push_back(m_generation);
    }
}

void RowStore::push_back(const Row& row) {
    if (m_count == m_chunks.size() * chunkRows)
        reserve(m_count + 1);
    edit(m_count) = row;
    ++m_count;
}

void RowStore::resize(size_t n) {
    if (n > m_count) {
        reserve(n);
        const Editing rows = edit(m_count, n);
        std::fill(rows.begin() + static_cast<std::ptrdiff_t>(m_count),
                  rows.begin() + static_cast<std::ptrdiff_t>(n), Row{});
    }
    m_count = n;
    // Chunks beyond one spare are let go.
    const size_t keep = ((n + chunkRows - 1) >> chunkShift) + 1;
    if (m_chunks.size() > keep) {
        m_chunks.resize(keep);
        m_born.resize(keep);
    }
}

void RowStore::clear() {
    m_chunks.clear();
    m_chunks.shrink_to_fit();
    m_born.clear();
    m_born.shrink_to_fit();
    m_count = 0;
}

void RowStore::erase(size_t first, size_t last) {
    const Editing rows = edit(first, m_count);
    std::move(rows.begin() + static_cast<std::ptrdiff_t>(last), rows.end(),
              rows.begin() + static_cast<std::ptrdiff_t>(first));
    resize(m_count - (last - first));
}

void RowStore::insert(size_t at, const Row* first, const Row* last) {
    const auto n = static_cast<size_t>(last - first);
    const size_t before = m_count;
    resize(m_count + n);
    const Editing rows = edit(at, m_count);
    std::move_backward(rows.begin() + static_cast<std::ptrdiff_t>(at),
                       rows.begin() + static_cast<std::ptrdiff_t>(before), rows.end());
    std::copy(first, last, rows.begin() + static_cast<std::ptrdiff_t>(at));
}

void RowStore::permute(const std::vector<quint32>& order) {
    const size_t n = order.size();
    const Editing rows = edit(0, n);
    // The rows move along the cycles of the order: a place takes the row of the place it names,
    // which then takes the row of the place that one names, and so on. Following one cycle
    // waits for memory at every row, so several walks go at once, each from a place of its
    // own, with the memory of their next step asked for ahead. A walk ends where the next
    // place is one where a walk started: that place's first row was kept aside for it.
    std::vector<bool> claimed(n); // a walk started there, or has passed
    std::unordered_map<quint32, Row> firstRows; // of the places walks started at, until taken
    struct Walk {
        size_t to = 0;   // the place that takes a row in the next step
        size_t from = 0; // order[to]
        bool going = false;
    };
    std::array<Walk, 16> walks;
    size_t unclaimed = 0; // no place before it is left for a new walk
    const auto begin = [&](Walk& walk) {
        while (unclaimed < n && claimed[unclaimed])
            ++unclaimed;
        walk.going = unclaimed < n;
        if (!walk.going)
            return;
        claimed[unclaimed] = true;
        firstRows.emplace(static_cast<quint32>(unclaimed), rows[unclaimed]);
        walk.to = unclaimed;
        walk.from = order[unclaimed];
        prefetchMemory(&rows[walk.from]);
        prefetchMemory(&order[walk.from]);
    };
    size_t going = 0;
    for (Walk& walk : walks) {
        begin(walk);
        going += walk.going;
    }
    while (going > 0) {
        for (Walk& walk : walks) {
            if (!walk.going)
                continue;
            if (claimed[walk.from]) {
                const auto first = firstRows.find(static_cast<quint32>(walk.from));
                rows[walk.to] = first->second;
                firstRows.erase(first);
                begin(walk);
                going -= !walk.going;
                continue;
            }
            rows[walk.to] = rows[walk.from];
            claimed[walk.from] = true;
            walk.to = walk.from;
            walk.from = order[walk.to];
            prefetchMemory(&rows[walk.from]);
            prefetchMemory(&order[walk.from]);
        }
    }
}

RowStore::Shared RowStore::share() {
    Shared shared;
    const size_t used = (m_count + chunkRows - 1) >> chunkShift;
    shared.chunks.assign(m_chunks.begin(), m_chunks.begin() + static_cast<std::ptrdiff_t>(used));
    shared.count = m_count;
    shared.readers = m_readers;
    m_readers->fetch_add(1, std::memory_order_relaxed);
    // Every chunk there is now may be held; the ones made from now on are not.
    m_lastShared = m_generation++;
    return shared;
}
