/*
 * Tests LexiconTable, a four-column item model of lexicon rows: folding text to ASCII upper-case
 * keys, stable sorting by those keys at small and large sizes, removing row sets and adjacent
 * duplicates, snapshots that keep reading old rows while the table changes, repeating a pass's
 * reading work when rows change during it, range checks, and model signals under
 * QAbstractItemModelTester. Most tests build their table with tableOf and compare a column read
 * back with column.
 */
#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"

#include <QAbstractItemModelTester>
#include <QtTest>

namespace {
// The table is on the heap and the caller owns it. appendRow takes the first string, and setCell
// on lastIndex fills columns 1 to 3. QStringList::value gives an empty string past the end, so a
// short row such as {"Taufe"} leaves its other cells empty.
LexiconTable* tableOf(const QList<QStringList>& rows) {
    auto* table = new LexiconTable;
    for (const QStringList& row : rows) {
        table->appendRow(row.value(0));
        for (int c = 1; c < 4; ++c)
            table->setCell(table->lastIndex(), c, row.value(c));
    }
    return table;
}

QStringList column(const LexiconTable& table, int c) {
    QStringList cells;
    for (qint64 r = 0; r < table.count(); ++r)
        cells.append(table.cell(r, c));
    return cells;
}
} // namespace

class TestLexiconTable : public QObject {
    Q_OBJECT
private slots:
    void foldedKeys_data();
    void foldedKeys();
    void sorting_data();
    void sorting();
    void sortingLargeTables_data();
    void sortingLargeTables();
    void sortKeepsSelectionOnItsRow();
    void removingRowSets_data();
    void removingRowSets();
    void adjacentDuplicates_data();
    void adjacentDuplicates();
    void rowsChangedDuringReadingAreReadAgain_data();
    void rowsChangedDuringReadingAreReadAgain();
    void snapshotKeepsItsRows_data();
    void snapshotKeepsItsRows();
    void cellAccessOutOfRangeThrows();
    void modelStaysConsistent();
};

// A letter may grow when folded, "ß" into "SS" and "Œ" into "OE", so a key can be longer than its
// text. A letter of another script, such as "Ω", becomes "?".
void TestLexiconTable::foldedKeys_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("plain ASCII in upper case") << "zahl 12" << QByteArray("ZAHL 12");
    QTest::newRow("umlauts keep their base letter") << "Ähre öl Über" << QByteArray("AHRE OL UBER");
    QTest::newRow("sharp s becomes SS") << "Straße" << QByteArray("STRASSE");
    QTest::newRow("accents and ligatures") << "Œuvre café" << QByteArray("OEUVRE CAFE");
    QTest::newRow("other scripts become ?") << "Ωx" << QByteArray("?X");
}

void TestLexiconTable::foldedKeys() {
    QFETCH(QString, text);
    QFETCH(QByteArray, key);
    QCOMPARE(asciiUpperKey(text), key);
    QCOMPARE(asciiUpperKeyUtf8(text.toUtf8()), key);
}

// Terms compare by their folded key, so "Öl" (OL) comes after "Ochse" and "Ofen". Equal keys keep
// their input order in both directions. Descending, the terms a, B, A, b have keys A, B, A, b's
// key B; the B group comes first in input order (B, then b), followed by a, A, which are not
// reversed.
void TestLexiconTable::sorting_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("sorted");
    QTest::newRow("lower-case z after upper-case A")
        << QStringList{"zeuge", "Acker", "baum"} << int(Qt::AscendingOrder)
        << QStringList{"Acker", "baum", "zeuge"};
    QTest::newRow("umlaut sorts with its base letter")
        << QStringList{"Ofen", "Öl", "Ochse"} << int(Qt::AscendingOrder)
        << QStringList{"Ochse", "Ofen", "Öl"};
    QTest::newRow("equal texts keep their order (stable)")
        << QStringList{"b", "A2", "a", "A", "a1"} << int(Qt::AscendingOrder)
        << QStringList{"a", "A", "a1", "A2", "b"};
    QTest::newRow("descending, still stable")
        << QStringList{"a", "B", "A", "b"} << int(Qt::DescendingOrder)
        << QStringList{"B", "b", "a", "A"};
    QTest::newRow("a shorter prefix comes first")
        << QStringList{"Taufe", "Tauf", "Tau"} << int(Qt::AscendingOrder)
        << QStringList{"Tau", "Tauf", "Taufe"};
}

void TestLexiconTable::sorting() {
    QFETCH(QStringList, terms);
    QFETCH(int, order);
    QFETCH(QStringList, sorted);
    QList<QStringList> rows;
    for (const QString& t : terms)
        rows.append({t, "erkl " + t});
    std::unique_ptr<LexiconTable> table(tableOf(rows));
    table->sortByColumn(0, Qt::SortOrder(order));
    QCOMPARE(column(*table, 0), sorted);
    for (qint64 r = 0; r < table->count(); ++r)
        QCOMPARE(table->cell(r, 1), "erkl " + table->cell(r, 0)); // rows move whole
}

void TestLexiconTable::sortingLargeTables_data() {
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("sharedPrefix"); // letters every term starts with
    QTest::addColumn<int>("alphabet");     // distinct letters after it
    for (const auto& [name, order] :
         {std::pair{"ascending", Qt::AscendingOrder}, std::pair{"descending", Qt::DescendingOrder}}) {
        QTest::addRow("%s, short terms, many equal", name) << int(order) << 0 << 3;
        QTest::addRow("%s, varied terms", name) << int(order) << 0 << 26;
        QTest::addRow("%s, 15 letters in common", name) << int(order) << 15 << 4;
        QTest::addRow("%s, 70 letters in common", name) << int(order) << 70 << 4;
    }
}

// Tables large enough for the sort's bucket passes, against a stable sort of the whole keys.
void TestLexiconTable::sortingLargeTables() {
    QFETCH(int, order);
    QFETCH(int, sharedPrefix);
    QFETCH(int, alphabet);
    // alphabet takes the first characters of this string. With 3 they are a, Ä and b, and a and Ä
    // fold alike, so short terms collide often. With 26 the picks run from a to y and never reach
    // z or ß.
    const QString letters = QStringLiteral("aÄbcdefghijklmnopqrstuvwxyzß");
    // The seed comes from the row's parameters, so each data row builds the same table on every
    // run; 15 shared letters and an alphabet of 4 give seed 15 * 31 + 4 = 469.
    QRandomGenerator random(sharedPrefix * 31 + alphabet);
    LexiconTable table;
    QList<QByteArray> keys;
    for (int r = 0; r < 20000; ++r) {
        QString term(sharedPrefix, QLatin1Char('x'));
        const int length = random.bounded(0, 6);
        for (int i = 0; i < length; ++i)
            term += letters.at(random.bounded(alphabet));
        // About one term in four is upper-cased, so equal keys often differ in case and only input
        // order can set them apart.
        if (random.bounded(4) == 0)
            term = term.toUpper();
        table.appendRow(term);
        // Column 1 keeps the row's original number, which is compared afterwards with the index
        // the reference sort put at that place.
        table.setCell(r, 1, QString::number(r));
        keys.append(asciiUpperKey(term));
    }
    std::vector<int> expected(keys.size());
    std::iota(expected.begin(), expected.end(), 0);
    // For descending order the arguments are swapped rather than the result reversed, so rows with
    // equal keys stay in input order in both directions, as sorting_data expects.
    std::stable_sort(expected.begin(), expected.end(), [&](int a, int b) {
        return order == Qt::AscendingOrder ? compareKeys(keys[a], keys[b]) < 0
                                           : compareKeys(keys[b], keys[a]) < 0;
    });
    table.sortByColumn(0, Qt::SortOrder(order));
    for (qint64 r = 0; r < table.count(); ++r)
        QCOMPARE(table.cell(r, 1), QString::number(expected[r]));
}

void TestLexiconTable::snapshotKeepsItsRows_data() {
    QTest::addColumn<int>("change");
    QTest::newRow("a cell edited") << 0;
    QTest::newRow("a range in a cell replaced") << 1;
    QTest::newRow("a row appended") << 2;
    QTest::newRow("scattered rows removed") << 3;
    QTest::newRow("sorted") << 4;
    QTest::newRow("rows dragged") << 5;
    QTest::newRow("edit storage compacted") << 6;
    QTest::newRow("all rows replaced") << 7;
}

// A snapshot shares the table's rows: whatever the table does afterwards, the snapshot still
// reads the rows as they were.
void TestLexiconTable::snapshotKeepsItsRows() {
    QFETCH(int, change);
    std::unique_ptr<LexiconTable> table(
        tableOf({{"Zins", "Abgabe"}, {"Hufe", "Maß"}, {"Gülte", "Rente"}, {"Amt", "Bezirk"}}));
    const auto rowsOf = [](const auto& rows) {
        QStringList lines;
        for (qint64 r = 0; r < rows.count(); ++r) {
            QStringList cells;
            for (int c = 0; c < LexiconTable::ColumnCount; ++c)
                cells.append(QString::fromUtf8(rows.cellUtf8(r, c)));
            lines.append(cells.join(QLatin1Char('|')));
        }
        return lines;
    };
    const QStringList before = rowsOf(*table);
    LexiconSnapshot snapshot = table->snapshot();
    switch (change) {
    case 0:
        table->setCell(1, 1, QStringLiteral("Landmaß"));
        break;
    case 1:
        table->replaceInCell(2, 0, 1, 1, QStringLiteral("ue"));
        break;
    case 2:
        table->appendRow(QStringLiteral("Vogt"));
        break;
    case 3:
        table->removeRowSet({0, 2});
        break;
    case 4:
        table->sortByColumn(0, Qt::AscendingOrder);
        break;
    case 5:
        // Qt's moveRows takes a source row, a count and a destination row. Rows 0 and 1 go before
        // row 4, the end of the table, giving Gülte, Amt, Zins, Hufe.
        table->moveRows({}, 0, 2, {}, 4);
        break;
    case 6:
        // Enough rewritten bytes that the edit chunks are compacted, which moves every edited
        // row to a new place.
        for (int i = 0; i < 2000; ++i)
            table->setCell(i % 4, 1, QString(5000, QLatin1Char('a' + i % 26)));
        break;
    case 7: {
        // A block holds UTF-8 bytes plus rows, each given as an offset and four cell lengths.
        // Offset 0 with lengths 3 and 4 makes a single row with cells "Neu" and "Erkl", in place
        // of all four old rows.
        LexiconBlock block;
        block.bytes = "NeuErkl";
        block.rows.push_back({0, {3, 4, 0, 0}});
        table->replaceAll(std::move(block));
        break;
    }
    }
    const QStringList after = rowsOf(*table);
    // Every change must show in the table, or matching before would prove nothing about the
    // snapshot.
    QVERIFY(after != before);
    QCOMPARE(rowsOf(snapshot), before);
    snapshot.release();
    QCOMPARE(rowsOf(*table), after);
    table->setCell(0, 3, QStringLiteral("changed in place"));
    QCOMPARE(table->cell(0, 3), QStringLiteral("changed in place"));
}

void TestLexiconTable::sortKeepsSelectionOnItsRow() {
    // "c" starts at row 0; after sorting to a, b, c the persistent index must follow it to row 2.
    std::unique_ptr<LexiconTable> table(tableOf({{"c"}, {"a"}, {"b"}}));
    QPersistentModelIndex selected = table->index(0, 0);
    table->sortByColumn(0, Qt::AscendingOrder);
    QCOMPARE(selected.row(), 2);
    QCOMPARE(selected.data().toString(), QStringLiteral("c"));
}

// Each row holds its own number, so the expected column is every number not in remove. Row 0 is
// named twice but goes once, leaving 8 of 10 rows. The scattered set 0, 3, …, 198 removes 67 rows
// and leaves 133.
void TestLexiconTable::removingRowSets_data() {
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QList<qint64>>("remove");
    QTest::newRow("one contiguous range") << 10 << QList<qint64>{3, 4, 5};
    QTest::newRow("unsorted with repeats") << 10 << QList<qint64>{9, 0, 5, 0};
    QList<qint64> scattered;
    for (qint64 r = 0; r < 200; r += 3)
        scattered.append(r);
    QTest::newRow("many scattered rows") << 200 << scattered;
    QTest::newRow("nothing") << 4 << QList<qint64>{};
}

void TestLexiconTable::removingRowSets() {
    QFETCH(int, rowCount);
    QFETCH(QList<qint64>, remove);
    QList<QStringList> rows;
    QStringList expected;
    for (int r = 0; r < rowCount; ++r) {
        rows.append({QString::number(r)});
        if (!remove.contains(r))
            expected.append(QString::number(r));
    }
    std::unique_ptr<LexiconTable> table(tableOf(rows));
    QAbstractItemModelTester tester(table.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    table->removeRowSet(std::vector<qint64>(remove.begin(), remove.end()));
    QCOMPARE(column(*table, 0), expected);
}

// Term compares terms only, ignoring case, so of Pate, pate and PATE the first stays. Entry
// compares whole rows, ignoring case, and only with their neighbours: {a, X} repeats {A, x} and
// goes, while the last {A, x} follows {A, y} and stays. A row "ab", "c" counts as equal to "a",
// "bc".
void TestLexiconTable::adjacentDuplicates_data() {
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("terms");
    const int term = int(LexiconTable::Duplicate::Term);
    const int entry = int(LexiconTable::Duplicate::Entry);
    QTest::newRow("terms differing in case: the first stays")
        << QList<QStringList>{{"Pate", "1"}, {"pate", "2"}, {"PATE", "3"}, {"Taufe"}} << term
        << QStringList{"Pate", "Taufe"};
    QTest::newRow("whole entries, case ignored")
        << QList<QStringList>{{"A", "x"}, {"a", "X"}, {"A", "y"}, {"A", "x"}} << entry
        << QStringList{"A", "A", "A"};
    QTest::newRow("entries split differently between cells are equal")
        << QList<QStringList>{{"ab", "c"}, {"a", "bc"}} << entry << QStringList{"ab"};
    QTest::newRow("one row") << QList<QStringList>{{"A"}} << term << QStringList{"A"};
}

void TestLexiconTable::adjacentDuplicates() {
    QFETCH(QList<QStringList>, rows);
    QFETCH(int, kind);
    QFETCH(QStringList, terms);
    std::unique_ptr<LexiconTable> table(tableOf(rows));
    table->removeAdjacentDuplicates(LexiconTable::Duplicate(kind));
    QCOMPARE(column(*table, 0), terms);
}

// The reading part of a sort or duplicate pass runs while the window goes on: should the rows
// change meanwhile, the result is computed again from the rows as they are, never applied to
// rows it was not computed from.
void TestLexiconTable::rowsChangedDuringReadingAreReadAgain_data() {
    QTest::addColumn<bool>("sort");
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<bool>("removeSecond"); // else the first term becomes "D"
    QTest::addColumn<QStringList>("after");
    // The first reading sees C, B, c. The runner then sets term 0 to D, so the sort must start
    // over from D, B, c, giving B, c, D.
    QTest::newRow("sort, a term changed")
        << true << QStringList{"C", "B", "c"} << false << QStringList{"B", "c", "D"};
    // The first reading would drop b, but once term 0 becomes D, the rows D, b, C hold no
    // neighbouring duplicates.
    QTest::newRow("duplicates, a term changed")
        << false << QStringList{"B", "b", "C"} << false << QStringList{"D", "b", "C"};
    // The first reading would drop c, but once row 1 (C) is removed, B, c hold no duplicates.
    QTest::newRow("duplicates, a row removed")
        << false << QStringList{"B", "C", "c"} << true << QStringList{"B", "c"};
}

void TestLexiconTable::rowsChangedDuringReadingAreReadAgain() {
    QFETCH(bool, sort);
    QFETCH(QStringList, before);
    QFETCH(bool, removeSecond);
    QFETCH(QStringList, after);
    QList<QStringList> rows;
    for (const QString& term : before)
        rows.append({term});
    std::unique_ptr<LexiconTable> table(tableOf(rows));
    int runs = 0;
    // The runner runs each reading work and, on its first call only, changes the table at once.
    // The table must notice the change and read again, so runs ends at exactly 2.
    table->setReadingWorkRunner([&](ReadingWork, const std::function<void()>& work) {
        work();
        if (runs++ > 0)
            return;
        if (removeSecond)
            table->removeRow(1);
        else
            table->setCell(0, 0, QStringLiteral("D"));
    });
    if (sort)
        table->sortByColumn(0, Qt::AscendingOrder);
    else
        table->removeAdjacentDuplicates(LexiconTable::Duplicate::Term);
    QCOMPARE(runs, 2);
    QCOMPARE(column(*table, 0), after);
}

void TestLexiconTable::cellAccessOutOfRangeThrows() {
    // The table has one row of four columns; row 1, column 4 and row -1 all lie outside it.
    std::unique_ptr<LexiconTable> table(tableOf({{"a"}}));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table->cell(1, 0));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table->cell(0, 4));
    QVERIFY_THROWS_EXCEPTION(std::out_of_range, table->setCell(-1, 0, "x"));
}

// Trace: the rows are b, a, and the descending sort keeps them. removeRow(0) leaves a, and the
// headings are split at tabs. After appending c the table is a, c, and moving row 0 before row 2
// gives c, a.
void TestLexiconTable::modelStaysConsistent() {
    LexiconTable table;
    QAbstractItemModelTester tester(&table, QAbstractItemModelTester::FailureReportingMode::QtTest);
    table.appendRow("b");
    table.appendRow("a");
    table.setCell(0, 1, "Zeile\nzwei");
    QCOMPARE(table.data(table.index(0, 1)).toString(), QStringLiteral("Zeile\nzwei"));
    table.sortByColumn(0, Qt::DescendingOrder);
    table.removeRow(0);
    table.setHeadings("Begriff\tDeutsch\tArt\tEnglisch");
    QCOMPARE(table.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Deutsch"));
    QVERIFY(table.moveRows({}, 0, 1, {}, 1) == false); // a move onto itself is refused
    table.appendRow("c");
    QVERIFY(table.moveRows({}, 0, 1, {}, 2));
    QCOMPARE(column(table, 0), QStringList({"c", "a"}));
    table.removeAll();
    QCOMPARE(table.rowCount(), 0);
}

QTEST_GUILESS_MAIN(TestLexiconTable)
#include "tst_lexicontable.moc"
