/*
 * Tests RowStore, which keeps LexiconStoredRow values in chunks of chunkRows rows, against a
 * std::vector given the same changes: edits, erases and inserts across chunk borders, growing and
 * shrinking, reversal through a writable range, appends, clearing and permutations. A
 * RowStore::Shared taken with share() must still read the rows as they were, and the test lets it
 * go by decrementing its readers counter.
 */
#include "lexicon/lexiconsnapshot.h"
#include "lexicon/rowstore.h"

#include <QtTest>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

namespace {
using Row = LexiconStoredRow;
constexpr size_t chunk = RowStore::chunkRows;

// offset carries the row's number, and every comparison reads it.
Row rowNumbered(size_t n) {
    Row row;
    row.offset = n;
    row.length[0] = static_cast<quint32>(n % 97);
    return row;
}

std::vector<quint64> offsetsOf(const RowStore& store) {
    std::vector<quint64> offsets;
    for (const Row& row : store)
        offsets.push_back(row.offset);
    return offsets;
}

std::vector<quint64> offsetsOf(const std::vector<Row>& rows) {
    std::vector<quint64> offsets;
    for (const Row& row : rows)
        offsets.push_back(row.offset);
    return offsets;
}

// Reads a snapshot directly: row i is slot i & (chunk - 1) of chunk i >> chunkShift, up to the
// count the snapshot was taken with.
std::vector<quint64> offsetsOf(const RowStore::Shared& shared) {
    std::vector<quint64> offsets;
    for (size_t i = 0; i < shared.count; ++i)
        offsets.push_back(shared.chunks[i >> RowStore::chunkShift][i & (chunk - 1)].offset);
    return offsets;
}
} // namespace

class TestRowStore : public QObject {
    Q_OBJECT
private slots:
    void changesWhileShared_data();
    void changesWhileShared();
    void permuting_data();
    void permuting();
};

void TestRowStore::changesWhileShared_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("shared");
    const char* names[] = {"one row edited",         "rows erased across chunks",
                           "rows inserted",          "grown and shrunk",
                           "all rows reversed",      "rows appended into a new chunk",
                           "cleared and refilled"};
    for (int change = 0; change < int(std::size(names)); ++change) {
        QTest::addRow("%s, a snapshot holds the rows", names[change]) << change << true;
        QTest::addRow("%s, no snapshot", names[change]) << change << false;
    }
}

// Rows over several chunks, changed in every way the table changes them, against a plain array:
// the store ends up with the same rows, and a snapshot taken before still reads the old ones.
void TestRowStore::changesWhileShared() {
    QFETCH(int, change);
    QFETCH(bool, shared);
    // Two full chunks plus 1000 rows of a third, so the changes can cross chunk borders.
    const size_t n = 2 * chunk + 1000;
    RowStore store;
    std::vector<Row> model;
    for (size_t i = 0; i < n; ++i) {
        store.push_back(rowNumbered(i));
        model.push_back(rowNumbered(i));
    }
    const std::vector<quint64> before = offsetsOf(model);
    RowStore::Shared snapshot;
    if (shared)
        snapshot = store.share();
    switch (change) {
    case 0:
        store.edit(chunk + 5).offset = 1'000'000;
        model[chunk + 5].offset = 1'000'000;
        break;
    case 1:
        // Erases rows chunk - 10 up to chunk + 20, thirty rows across the border between the first
        // two chunks.
        store.erase(chunk - 10, chunk + 20);
        model.erase(model.begin() + (chunk - 10), model.begin() + (chunk + 20));
        break;
    case 2: {
        const std::vector<Row> added{rowNumbered(7'000'001), rowNumbered(7'000'002)};
        // Inserts two rows before row chunk - 1, the last slot of the first chunk.
        store.insert(chunk - 1, added.data(), added.data() + added.size());
        model.insert(model.begin() + (chunk - 1), added.begin(), added.end());
        break;
    }
    case 3:
        store.resize(n + chunk);
        model.resize(n + chunk);
        store.resize(chunk / 2);
        model.resize(chunk / 2);
        break;
    case 4: {
        // edit(0, size()) hands out every row as one writable range. Reversing through it must
        // reach all three chunks and leave the snapshot's rows alone.
        const auto rows = store.edit(0, store.size());
        std::reverse(rows.begin(), rows.end());
        std::reverse(model.begin(), model.end());
        break;
    }
    case 5:
        for (size_t i = 0; i < chunk; ++i) {
            store.push_back(rowNumbered(9'000'000 + i));
            model.push_back(rowNumbered(9'000'000 + i));
        }
        break;
    case 6:
        store.clear();
        model.clear();
        for (size_t i = 0; i < 10; ++i) {
            store.push_back(rowNumbered(5'000'000 + i));
            model.push_back(rowNumbered(5'000'000 + i));
        }
        break;
    }
    QCOMPARE(store.size(), model.size());
    QVERIFY(offsetsOf(store) == offsetsOf(model));
    if (shared) {
        // The snapshot keeps the count n, whatever size the store has now.
        QCOMPARE(snapshot.count, n);
        QVERIFY(offsetsOf(snapshot) == before);
        // Let go, and the store changes in place again: the rows stay right.
        snapshot.readers->fetch_sub(1, std::memory_order_release);
        snapshot = {};
        store.edit(0).offset = 42;
        model[0].offset = 42;
        QVERIFY(offsetsOf(store) == offsetsOf(model));
    }
}

void TestRowStore::permuting_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("rows");
    for (const char* kind : {"identity", "reversed", "pairs swapped", "one long cycle", "random"}) {
        QTest::addRow("%s, one row", kind) << QString::fromLatin1(kind) << 1;
        QTest::addRow("%s, 20 rows", kind) << QString::fromLatin1(kind) << 20;
        QTest::addRow("%s, over three chunks", kind) << QString::fromLatin1(kind)
                                                      << int(2 * chunk + 777);
    }
}

// Every shape of order (fixed places, short cycles, one cycle through all rows, a random mix)
// moves every row to its place, and a snapshot taken before keeps the rows as they were.
void TestRowStore::permuting() {
    QFETCH(QString, kind);
    QFETCH(int, rows);
    const auto n = static_cast<size_t>(rows);
    // order[i] names the old row that ends up at place i, as the check after permute reads it;
    // reversing 20 rows puts old row 19 at place 0.
    std::vector<quint32> order(n);
    std::iota(order.begin(), order.end(), 0u);
    if (kind == "reversed") {
        std::reverse(order.begin(), order.end());
    } else if (kind == "pairs swapped") {
        // With an odd count, such as 2 * chunk + 777, the last row keeps its place.
        for (size_t i = 0; i + 1 < n; i += 2)
            std::swap(order[i], order[i + 1]);
    } else if (kind == "one long cycle") {
        // Place i takes old row i + 1 and the last place takes row 0, making one cycle through all
        // rows; with one row this is the identity.
        for (size_t i = 0; i < n; ++i)
            order[i] = static_cast<quint32>((i + 1) % n);
    } else if (kind == "random") {
        // Seeded with the row count, so each size repeats its shuffle.
        std::shuffle(order.begin(), order.end(), std::mt19937(n));
    }
    RowStore store;
    for (size_t i = 0; i < n; ++i)
        store.push_back(rowNumbered(i));
    RowStore::Shared snapshot = store.share();
    store.permute(order);
    for (size_t i = 0; i < n; ++i)
        QCOMPARE(store[i].offset, quint64(order[i]));
    for (size_t i = 0; i < n; ++i)
        QCOMPARE(snapshot.chunks[i >> RowStore::chunkShift][i & (chunk - 1)].offset, quint64(i));
    snapshot.readers->fetch_sub(1, std::memory_order_release);
}

QTEST_GUILESS_MAIN(TestRowStore)
#include "tst_rowstore.moc"
