#pragma once

#include <QtGlobal>

#include <array>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// One row as a table stores it: its block, where it starts there and its cells' lengths.
struct LexiconStoredRow {
    quint32 block = 0;
    std::array<quint32, 4> length{};
    quint64 offset = 0;
};

// The rows of a table in chunks of 65,536 (2 MB, in one large page where the system offers
// them), shared with the snapshots taken of them. A snapshot holds the chunks as they are; the
// table changes a chunk in place only when no snapshot can hold it, and a copy of it otherwise
// (copy on write). Taking a snapshot copies no row, and an edit while a snapshot is being written
// copies one chunk, not the table.
class RowStore {
public:
    using Row = LexiconStoredRow;
    static constexpr int chunkShift = 16;
    static constexpr size_t chunkRows = size_t(1) << chunkShift;
    using Chunk = std::shared_ptr<Row[]>;
    using SharedChunk = std::shared_ptr<const Row[]>;

    // Rows a snapshot holds, and the count of snapshots of this store still alive.
    struct Shared {
        std::vector<SharedChunk> chunks;
        size_t count = 0;
        std::shared_ptr<std::atomic<int>> readers;
    };

    template <class Store, class Value> class Iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = Row;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        Iterator() = default;
        Iterator(Store* store, size_t at) : m_store(store), m_at(at) {}
        reference operator*() const { return m_store->at(m_at); }
        pointer operator->() const { return &m_store->at(m_at); }
        reference operator[](difference_type n) const { return m_store->at(m_at + n); }
        Iterator& operator++() { ++m_at; return *this; }
        Iterator operator++(int) { Iterator was = *this; ++m_at; return was; }
        Iterator& operator--() { --m_at; return *this; }
        Iterator operator--(int) { Iterator was = *this; --m_at; return was; }
        Iterator& operator+=(difference_type n) { m_at += n; return *this; }
        Iterator& operator-=(difference_type n) { m_at -= n; return *this; }
        Iterator operator+(difference_type n) const { return Iterator(m_store, m_at + n); }
        friend Iterator operator+(difference_type n, const Iterator& i) { return i + n; }
        Iterator operator-(difference_type n) const { return Iterator(m_store, m_at - n); }
        difference_type operator-(const Iterator& other) const {
            return static_cast<difference_type>(m_at) - static_cast<difference_type>(other.m_at);
        }
        bool operator==(const Iterator& other) const { return m_at == other.m_at; }
        bool operator!=(const Iterator& other) const { return m_at != other.m_at; }
        bool operator<(const Iterator& other) const { return m_at < other.m_at; }
        bool operator>(const Iterator& other) const { return m_at > other.m_at; }
        bool operator<=(const Iterator& other) const { return m_at <= other.m_at; }
        bool operator>=(const Iterator& other) const { return m_at >= other.m_at; }

    private:
        Store* m_store = nullptr;
        size_t m_at = 0;
    };
    using const_iterator = Iterator<const RowStore, const Row>;

    // Rows to change in bulk: their chunks are made the store's own first.
    class Editing {
    public:
        Row& at(size_t i) const { return m_store->m_chunks[i >> chunkShift][i & (chunkRows - 1)]; }
        Row& operator[](size_t i) const { return at(i); }
        Iterator<const Editing, Row> begin() const { return {this, 0}; }
        Iterator<const Editing, Row> end() const { return {this, m_store->m_count}; }

    private:
        friend class RowStore;
        explicit Editing(RowStore* store) : m_store(store) {}
        RowStore* m_store;
    };

    RowStore();

    size_t size() const { return m_count; }
    bool empty() const { return m_count == 0; }
    const Row& at(size_t i) const { return m_chunks[i >> chunkShift][i & (chunkRows - 1)]; }
    const Row& operator[](size_t i) const { return at(i); }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, m_count}; }

    // One row to change.
    Row& edit(size_t i);
    // Rows first to last (not included) to change.
    Editing edit(size_t first, size_t last);

    // Room for n rows, so that growing to them needs no memory.
    void reserve(size_t n);
    void push_back(const Row& row);
    // Added rows are empty.
    void resize(size_t n);
    void clear();
    void erase(size_t first, size_t last);
    void insert(size_t at, const Row* first, const Row* last);
    // Row i takes the row that stood at order[i] (order holds every row once), in place.
    void permute(const std::vector<quint32>& order);

    // The rows as they are now, for reading on any thread while the store goes on changing.
    Shared share();

private:
    Chunk newChunk() const;
    void own(size_t chunk);

    std::vector<Chunk> m_chunks; // the last ones may hold no row yet
    std::vector<quint64> m_born; // for each chunk, the generation it was made in
    size_t m_count = 0;
    std::shared_ptr<std::atomic<int>> m_readers;
    quint64 m_generation = 1;   // of chunks made now
    quint64 m_lastShared = 0;   // the generation of the last snapshot: chunks up to it may be held
};
