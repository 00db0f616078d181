// The undo history of the lexicon and the storage it shares with the table: every kind of step
// taken back and made again, the changed flag following the history, and edit storage that
// lets go of what nothing needs any more.

#include "lexicon/lexiconfile.h"
#include "lexicon/lexiconhistory.h"
#include "lexicon/lexiconstep.h"
#include "lexicon/lexicontable.h"

#include <QAbstractItemModelTester>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>

namespace {
using Rows = QList<QStringList>;

// Copies every cell of every row, decoded through cell(), into plain string lists, so that whole
// table states can be stored and compared with QCOMPARE; the stored bytes are compared separately
// with rowUtf8.
Rows rowsOf(const LexiconTable& table) {
    Rows rows;
    for (qint64 r = 0; r < table.count(); ++r) {
        QStringList cells;
        for (int c = 0; c < LexiconTable::ColumnCount; ++c)
            cells.append(table.cell(r, c));
        rows.append(cells);
    }
    return rows;
}

// Forty rows as read from a file: eight equal entries, repeated terms, explanations of two lines.
QByteArray fixtureFile() {
    // The header line and a blank line come before the entries, whose four fields are separated by
    // '#'.
    QByteArray file = "Quarzlindhain - Lexikondatei\n\n";
    // Rows 0, 5, …, 35 are the eight equal Pate entries. Rows 3, 17, 24, 31 and 38 are the five
    // Taufe rows (row 10 goes to the first branch). The other 27 rows use terms Begriff 0 to
    // Begriff 12, so 15 distinct terms appear among the 40 rows.
    for (int i = 0; i < 40; ++i) {
        const QByteArray n = QByteArray::number(i);
        if (i % 5 == 0)
            file += "Pate#gleich#Art#english\n";
        else if (i % 7 == 3)
            file += "Taufe#Erklärung " + n + "<br>Zeile zwei#Art#english\n";
        else
            file += "Begriff " + QByteArray::number(i % 13) + "#Erklärung " + n + "#Art#english " +
                    QByteArray::number(i % 3) + "\n";
    }
    return file;
}

// A second lexicon with one Pate entry whose last field carries " 0", unlike the fixture's Pate
// rows, and one new entry.
QByteArray mergedFile() {
    return "Quarzlindhain - Lexikondatei\nskipped\nPate#gleich#Art#english 0\nNeu#aus dem "
           "zweiten#x#y\n";
}

// Members are initialised in declaration order, so the table and the flag exist before the history
// binds to both, and the tester watches the table from the start. The tester is optional so that a
// test can detach it.
struct Fixture {
    LexiconTable table;
    std::optional<QAbstractItemModelTester> tester{
        std::in_place, &table, QAbstractItemModelTester::FailureReportingMode::QtTest};
    bool changed = false;
    LexiconHistory history{table, changed};

    // The fixture file is loaded into the table directly, not through the history; the tests then
    // expect an empty undo stack and an unset changed flag.
    Fixture() { table.replaceAll(std::move(parseLexicon(fixtureFile(), ReadMode::Open).block)); }
};

using Command = std::function<void(Fixture&)>;
} // namespace

// Registers the std::function type so that it can be used as a QTest data column.
Q_DECLARE_METATYPE(Command)

class TestLexiconHistory : public QObject {
    Q_OBJECT
private slots:
    void eachStepUndoneAndRedone_data();
    void eachStepUndoneAndRedone();
    void walkOfMixedStepsAndBack();
    void changedFlagFollowsTheSavedState();
    void typingMergesUntilSealed();
    void runsOfTypingKeepOnlyTheirRanges();
    void rangeWriteAsWholeText_data();
    void rangeWriteAsWholeText();
    void rangeOutsideTheCellThrows_data();
    void rangeOutsideTheCellThrows();
    void editStorageStaysBounded_data();
    void editStorageStaysBounded();
    void cellLengthCannotWrap_data();
    void cellLengthCannotWrap();
    void displayPrefixIsBounded();
};

// Each row gives a command that must push exactly one step, whether that step sets the changed
// flag, and how many rows the applied signal reports after the step is undone.
void TestLexiconHistory::eachStepUndoneAndRedone_data() {
    QTest::addColumn<Command>("command");
    QTest::addColumn<bool>("setsChanged");
    QTest::addColumn<int>("selectedAfterUndo"); // rows the undo brings back or changes

    // Undoing an appended row only removes it, so no rows are reported.
    QTest::newRow("new row") << Command([](Fixture& f) {
        f.history.appendRow("Neue Zeile", "neu");
    }) << true << 0;
    // Undo brings back the three deleted rows, so three are reported.
    QTest::newRow("delete a few rows") << Command([](Fixture& f) {
        f.history.removeRows("Zeilen löschen", {3, 4, 20});
    }) << true << 3;
    // Rows 0, 2, …, 38 are twenty rows, all of which return on undo.
    QTest::newRow("delete scattered rows (one reset)") << Command([](Fixture& f) {
        std::vector<qint64> rows;
        for (qint64 r = 0; r < 40; r += 2)
            rows.push_back(r);
        f.history.removeRows("Zeilen löschen", rows);
    }) << true << 20;
    // Only row 5 differs after the edit, so undo reports that one row.
    QTest::newRow("a cell edited") << Command([](Fixture& f) {
        f.history.setCell("Zelle", 5, 2, "geändert", LexiconStep::Typing::Cell);
    }) << true << 1;
    // Four keys in the same cell with the same typing kind merge into one step, which the test
    // checks through the stack count of 1.
    QTest::newRow("typing in an explanation, several keys") << Command([](Fixture& f) {
        for (const char* text : {"E", "Er", "Erk", "Erkl"})
            f.history.setCell("Tippen", 7, 1, text, LexiconStep::Typing::Description);
    }) << true << 1;
    QTest::newRow("rows dragged") << Command([](Fixture& f) {
        // The order is applied to the table first and then only recorded, because recordReorder
        // takes a permutation that is already in effect. After the rotate the order reads 30–34,
        // 0–29, 35–39.
        std::vector<quint32> order(40);
        std::iota(order.begin(), order.end(), 0u);
        std::rotate(order.begin(), order.begin() + 30, order.begin() + 35); // rows 30-34 to top
        f.table.permute(order);
        f.history.recordReorder("Verschieben", order);
    }) << false << 0;
    // Sorting leaves the changed flag unset and reports no rows on undo.
    QTest::newRow("sort by a column, descending")
        << Command([](Fixture& f) { f.history.sort("Sortieren", 1, Qt::DescendingOrder); }) << false
        << 0;
    // Steps with empty text issued while the scope from begin() lives form one undo step, which
    // closes when the lambda returns. With 15 distinct terms, 25 of the 40 rows are removed and
    // then restored.
    QTest::newRow("duplicate terms removed after a sort") << Command([](Fixture& f) {
        const auto scope = f.history.begin("Entferne Doppelte Begriffe", false);
        f.history.sort({}, 0, Qt::AscendingOrder);
        f.history.removeDuplicates({}, LexiconTable::Duplicate::Term);
    }) << false << 25;
    // Only the eight Pate rows are equal as whole entries; every other explanation carries its row
    // number. Seven rows go.
    QTest::newRow("duplicate entries removed after a sort") << Command([](Fixture& f) {
        const auto scope = f.history.begin("Entferne doppelte Einträge", false);
        f.history.sort({}, 0, Qt::AscendingOrder);
        f.history.removeDuplicates({}, LexiconTable::Duplicate::Entry);
    }) << false << 7;
    // The true passed to begin() makes this grouped step set the changed flag, unlike the
    // duplicate removals above. Undoing it adds no rows back, so none are reported.
    QTest::newRow("a lexicon merged, sorted and cleaned") << Command([](Fixture& f) {
        const auto scope = f.history.begin("Lexikon hinzufügen", true);
        f.history.appendBlock({}, std::move(parseLexicon(mergedFile(), ReadMode::Merge).block));
        f.history.sort({}, 0, Qt::AscendingOrder);
        f.history.removeDuplicates({}, LexiconTable::Duplicate::Entry);
    }) << true << 0;
}

// Runs the command, checks that it made a single step and set the flag as expected, then undoes
// and redoes it twice. This shows that a step can be replayed repeatedly and that the flag returns
// to the unsaved baseline each time.
void TestLexiconHistory::eachStepUndoneAndRedone() {
    QFETCH(Command, command);
    QFETCH(bool, setsChanged);
    QFETCH(int, selectedAfterUndo);
    Fixture f;
    std::vector<qint64> shown;
    // Keeps only the rows of the most recent applied signal, which is the one emitted by the undo
    // just before each check.
    connect(&f.history, &LexiconHistory::applied, this,
            [&](const std::vector<qint64>& rows) { shown = rows; });
    const Rows before = rowsOf(f.table);
    command(f);
    const Rows after = rowsOf(f.table);
    // Guards against a command that changes nothing, which would make every later comparison pass
    // trivially.
    QVERIFY(after != before);
    QCOMPARE(f.history.stack().count(), 1);
    QCOMPARE(f.changed, setsChanged);

    for (int round = 0; round < 2; ++round) {
        f.history.undo();
        QCOMPARE(rowsOf(f.table), before);
        QCOMPARE(f.changed, false);
        QCOMPARE(int(shown.size()), selectedAfterUndo);
        // The rows shown are the ones that came back, or the one that changed.
        if (before.size() == after.size()) {
            for (qint64 row : shown)
                QVERIFY(before.at(row) != after.at(row));
        } else if (!shown.empty()) {
            Rows rest = before;
            std::vector<qint64> highestFirst = shown;
            std::sort(highestFirst.rbegin(), highestFirst.rend());
            for (qint64 row : highestFirst)
                rest.removeAt(row);
            Rows sortedAfter = after;
            std::sort(rest.begin(), rest.end());
            std::sort(sortedAfter.begin(), sortedAfter.end());
            QCOMPARE(rest, sortedAfter);
        }
        f.history.redo();
        QCOMPARE(rowsOf(f.table), after);
        QCOMPARE(f.changed, setsChanged);
    }
}

// Twenty steps cycle through seven kinds of change, recording the table and the flag after each
// one. The test then undoes back to the start and redoes to the end, checking every intermediate
// state and flag.
void TestLexiconHistory::walkOfMixedStepsAndBack() {
    Fixture f;
    std::vector<Rows> states{rowsOf(f.table)};
    std::vector<bool> flags{f.changed};
    const auto record = [&] {
        states.push_back(rowsOf(f.table));
        flags.push_back(f.changed);
    };
    for (int i = 0; i < 20; ++i) {
        switch (i % 7) {
        case 0:
            // The column cycles through 0–3, and the direction alternates with odd and even i.
            f.history.sort("Sortieren", i % 4, i % 2 ? Qt::DescendingOrder : Qt::AscendingOrder);
            break;
        case 1:
            // Deletes row 0, one row between 2 and 6, and the row at lastIndex().
            f.history.removeRows("Zeilen löschen", {0, qint64(i % 5) + 2, f.table.lastIndex()});
            break;
        case 2:
            f.history.appendRow("Neue Zeile", QString("neu %1").arg(i));
            break;
        case 3:
            // Sealing after each typed cell keeps a later typing step in the same cell from
            // merging into this one, so each iteration adds exactly one step.
            f.history.setCell("Tippen", i % 9, 1, QString(50 + i, QChar(u'ä')),
                              LexiconStep::Typing::Description);
            f.history.sealTyping();
            break;
        case 4: {
            // The braces end the scope at the break, before record(), so the grouped step is
            // closed when the stack is counted.
            const auto scope = f.history.begin("Entferne doppelte Einträge", false);
            f.history.sort({}, 0, Qt::AscendingOrder);
            f.history.removeDuplicates({}, LexiconTable::Duplicate::Entry);
            f.history.appendRow({}, "Pate"); // keeps something to remove for the next pass
            break;
        }
        case 5:
            f.history.setCell("Zelle", 1, 0, QString("Begriff %1").arg(i),
                              LexiconStep::Typing::Cell);
            f.history.sealTyping();
            break;
        case 6: {
            const auto scope = f.history.begin("Lexikon hinzufügen", true);
            f.history.appendBlock({}, std::move(parseLexicon(mergedFile(), ReadMode::Merge).block));
            f.history.sort({}, 0, Qt::AscendingOrder);
            f.history.removeDuplicates({}, LexiconTable::Duplicate::Entry);
            break;
        }
        }
        record();
        // Every kind of change, grouped ones included, must add exactly one step.
        QCOMPARE(f.history.stack().count(), i + 1);
    }
    // State i-1 is the one recorded before step i, so each undo must land on it.
    for (int i = 20; i > 0; --i) {
        f.history.undo();
        QCOMPARE(rowsOf(f.table), states[i - 1]);
        QCOMPARE(f.changed, bool(flags[i - 1]));
    }
    for (int i = 1; i <= 20; ++i) {
        f.history.redo();
        QCOMPARE(rowsOf(f.table), states[i]);
        QCOMPARE(f.changed, bool(flags[i]));
    }
}

// The changed flag tracks whether the current index is the saved one, with steps that do not set
// the flag treated as leaving the file's content unchanged.
void TestLexiconHistory::changedFlagFollowsTheSavedState() {
    Fixture f;
    f.history.removeRows("Zeilen löschen", {1});
    QCOMPARE(f.changed, true);
    // Marks the current index (after the deletion) as the saved one.
    f.history.markSaved();
    QCOMPARE(f.changed, false);
    {
        const auto scope = f.history.begin("Entferne Doppelte Begriffe", false);
        f.history.sort({}, 0, Qt::AscendingOrder);
        f.history.removeDuplicates({}, LexiconTable::Duplicate::Term);
    }
    QCOMPARE(f.changed, false); // duplicate removal does not set it
    f.history.undo();
    QCOMPARE(f.changed, false); // back at the saved state
    f.history.undo();
    QCOMPARE(f.changed, true); // past it: the file holds the deletion
    f.history.redo();
    QCOMPARE(f.changed, false);
    f.history.undo();
    // A new step where the saved state was: that state cannot come back, every state differs.
    f.history.sort("Sortieren", 2, Qt::AscendingOrder);
    QCOMPARE(f.changed, true);
    // Undoing the sort returns to the table without the deletion, which the saved file holds, so
    // the flag stays set.
    f.history.undo();
    QCOMPARE(f.changed, true);
    f.history.clear(); // another lexicon was opened
    // After clear, a single sort gives a count of 1, so no earlier step survived. Undoing does not
    // pop the step.
    f.history.sort("Sortieren", 3, Qt::DescendingOrder);
    f.history.undo();
    QCOMPARE(f.history.stack().count(), 1);
}

void TestLexiconHistory::typingMergesUntilSealed() {
    Fixture f;
    const QString original = f.table.cell(2, 1);
    // Five keys in the same cell with the same typing kind merge into one step.
    for (int i = 1; i <= 5; ++i)
        f.history.setCell("Tippen", 2, 1, original + QString(i, u'x'),
                          LexiconStep::Typing::Description);
    QCOMPARE(f.history.stack().count(), 1);
    // Filling the area with the text it holds writes nothing and pushes nothing.
    QVERIFY(
        !f.history.setCell("Tippen", 2, 1, f.table.cell(2, 1), LexiconStep::Typing::Description));
    // Typing in a different row starts a new step.
    f.history.setCell("Tippen", 3, 1, "other row", LexiconStep::Typing::Description);
    QCOMPARE(f.history.stack().count(), 2);
    f.history.sealTyping();
    // After sealing, typing in the same cell starts a new step instead of merging.
    f.history.setCell("Tippen", 3, 1, "other row again", LexiconStep::Typing::Description);
    QCOMPARE(f.history.stack().count(), 3);
    f.history.markSaved();
    // Typing after markSaved opens a new step rather than merging into the saved one, so the saved
    // index can still be reached.
    f.history.setCell("Tippen", 3, 1, "after the save", LexiconStep::Typing::Description);
    QCOMPARE(f.history.stack().count(), 4); // the saved state stays reachable
    // setIndex(0) undoes every step. At index 0 there is nothing left to undo, so undoText is
    // empty.
    f.history.stack().setIndex(0);
    QCOMPARE(f.table.cell(2, 1), original);
    QCOMPARE(f.history.stack().undoText(), QString());
}

void TestLexiconHistory::runsOfTypingKeepOnlyTheirRanges() {
    // Three runs in a long explanation, each sealed by the next: three steps, each holding the
    // characters it changed, never the explanation.
    Fixture f;
    // Over four million code units, so that any step holding the whole explanation would far
    // exceed the 1024-byte bound checked below.
    const QString base = QString(4 * 1024 * 1024, u'a') + QStringLiteral("\nEnde");
    // Set on the table directly, so this is not an undo step.
    f.table.setCell(2, 1, base);
    // Inserts one character per call by replacing zero characters at an advancing position, as
    // keys would.
    const auto type = [&](int position, const QString& text) {
        for (const QChar c : text)
            f.history.replaceInCell("Tippen", 2, 1, position++, 0, QString(c),
                                    LexiconStep::Typing::Description);
    };
    // Inserts xyz at positions 10–12.
    type(10, QStringLiteral("xyz"));
    f.history.sealTyping();
    // Inserts ü and € before the y, giving x ü € y z at positions 10–14.
    type(11, QStringLiteral("ü€"));
    f.history.sealTyping();
    // Inserts xyz at 20–22. The two backspaces then remove z at 22 and y at 21, leaving x at 20
    // and an a at 21. They merge into this third run.
    type(20, QStringLiteral("xyz"));
    for (int at = 22; at > 20; --at) // Backspace, twice
        f.history.replaceInCell("Tippen", 2, 1, at, 1, u"", LexiconStep::Typing::Description);
    QCOMPARE(f.history.stack().count(), 3);
    QVERIFY2(f.history.heldBytes() < 1024, qPrintable(QString::number(f.history.heldBytes())));
    const QString after = f.table.cell(2, 1);
    QCOMPARE(after.left(22), QStringLiteral("aaaaaaaaaaxü€yzaaaaaxa"));

    // The place of an undone run has length 0 because none of its characters remain. After a redo,
    // the place covers what the run inserted, for example 3 characters at 10.
    f.history.undo();
    QCOMPARE(f.table.cell(2, 1).left(22), QStringLiteral("aaaaaaaaaaxü€yzaaaaaaa"));
    QCOMPARE(f.history.lastTextPlace().position, 20);
    QCOMPARE(f.history.lastTextPlace().length, 0);
    f.history.undo();
    QCOMPARE(f.history.lastTextPlace().position, 11);
    f.history.undo();
    QCOMPARE(f.table.cell(2, 1), base);
    QCOMPARE(f.history.lastTextPlace().row, 2);
    QCOMPARE(f.history.lastTextPlace().position, 10);
    f.history.redo();
    QCOMPARE(f.history.lastTextPlace().position, 10);
    QCOMPARE(f.history.lastTextPlace().length, 3);
    f.history.redo();
    f.history.redo();
    QCOMPARE(f.table.cell(2, 1), after);
}

// Each row gives a cell text, a position and count in UTF-16 code units, and the text that
// replaces them.
void TestLexiconHistory::rangeWriteAsWholeText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");

    const QString umlauts = QStringLiteral("Größe der Äcker: üblich");
    const QString face = QString::fromUcs4(U"a\U0001F600b"); // a surrogate pair between a and b
    const QString lines = QStringLiteral("erste Zeile\nzweite Zeile\n\ndritte");
    QTest::newRow("insert at the start") << lines << 0 << 0 << QStringLiteral("Vor ");
    QTest::newRow("insert in the middle") << lines << 5 << 0 << QStringLiteral("n");
    QTest::newRow("insert at the end") << lines << int(lines.size()) << 0 << QStringLiteral("!");
    QTest::newRow("into an empty cell") << QString() << 0 << 0 << QStringLiteral("neu");
    QTest::newRow("remove only") << lines << 6 << 6 << QString();
    QTest::newRow("remove to the end") << lines << 12 << int(lines.size()) - 12 << QString();
    QTest::newRow("remove everything") << umlauts << 0 << int(umlauts.size()) << QString();
    QTest::newRow("a line break removed") << lines << 11 << 1 << QString();
    QTest::newRow("a line break typed") << lines << 3 << 0 << QStringLiteral("\n");
    QTest::newRow("after umlauts, replacing one") << umlauts << 11 << 1 << QStringLiteral("ae");
    QTest::newRow("umlauts typed") << umlauts << 2 << 0 << QStringLiteral("äÖß€");
    QTest::newRow("after a surrogate pair") << face << 3 << 0 << QStringLiteral("x");
    QTest::newRow("a surrogate pair removed") << face << 1 << 2 << QString();
    QTest::newRow("a surrogate pair typed") << lines << 4 << 1 << QString::fromUcs4(U"\U0001D11E");
    // The area never splits a character, but a caller could: the result is the whole text's.
    QTest::newRow("inside a surrogate pair") << face << 2 << 0 << QStringLiteral("x");
    // Removes only the high surrogate at position 1.
    QTest::newRow("removing half a pair") << face << 1 << 1 << QString();
    // Replaces "öße" at 2–4 with the same text, so nothing changes and no step may be pushed.
    QTest::newRow("the same text again") << umlauts << 2 << 3 << QStringLiteral("öße");

    // Long cells (a block of their own), counted in wide steps: ASCII, umlauts, three-byte and
    // four-byte characters before the range.
    const QString mixed = QString::fromUcs4(U"ab\U0001F600ä€ x").repeated(20000);
    QTest::newRow("long, mixed, in the middle") << mixed << 70001 << 5 << QStringLiteral("ü");
    QTest::newRow("long, mixed, behind a pair") << mixed << 70004 << 0 << QStringLiteral("\n");
    QTest::newRow("long, umlauts, at the end")
        << QString(100000, u'ä') << 100000 << 0 << QStringLiteral("x");
    const QString ascii = QString(70000, u'a') + QStringLiteral("\nBlatt 2") + QString(9, u'b');
    // Position 70000 is the line break, which is replaced by ö.
    QTest::newRow("long, ASCII, a key in the middle") << ascii << 70000 << 1 << QStringLiteral("ö");
}

void TestLexiconHistory::rangeWriteAsWholeText() {
    QFETCH(QString, text);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QString expected = text;
    // The expected text comes from applying the edit to the whole string with QString::replace.
    expected.replace(position, removed, inserted);

    // The same edit once as a range and once as the whole text: the same bytes in the row.
    Fixture ranged;
    Fixture whole;
    for (Fixture* f : {&ranged, &whole})
        f->table.setCell(8, 1, text);
    const Rows before = rowsOf(ranged.table);
    const bool changed = ranged.history.replaceInCell("Tippen", 8, 1, position, removed, inserted,
                                                      LexiconStep::Typing::Description);
    // Both ways of writing must agree on whether anything changed. Both are false when the edit
    // reproduces the text.
    QCOMPARE(changed,
             whole.history.setCell("Tippen", 8, 1, expected, LexiconStep::Typing::Description));
    QCOMPARE(changed, expected != text);
    // Compares the stored bytes of the row, not only the decoded text.
    QCOMPARE(ranged.table.rowUtf8(8), whole.table.rowUtf8(8));
    QCOMPARE(ranged.table.cell(8, 1), whole.table.cell(8, 1));
    // With a lone surrogate the cell need not equal the expected string; it only has to match what
    // the whole-text write stored.
    if (QStringView(expected).isValidUtf16())
        QCOMPARE(ranged.table.cell(8, 1), expected);
    const Rows after = rowsOf(ranged.table);

    // An edit that changes nothing must leave the stack empty.
    QCOMPARE(ranged.history.stack().count(), changed ? 1 : 0);
    if (!changed)
        return;
    QCOMPARE(ranged.changed, true);
    ranged.history.undo();
    QCOMPARE(rowsOf(ranged.table), before);
    QCOMPARE(ranged.changed, false);
    ranged.history.redo();
    QCOMPARE(rowsOf(ranged.table), after);
}

// Positions and counts are in code units of a 4-unit cell. Row "position past the characters" uses
// 6, which is more than 4 units but fewer than the UTF-8 byte length of the cell.
void TestLexiconHistory::rangeOutsideTheCellThrows_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    // The cell is "äö😀": 4 code units in 9 bytes.
    QTest::newRow("negative position") << -1 << 0;
    QTest::newRow("negative count") << 0 << -1;
    QTest::newRow("position past the end") << 5 << 0;
    QTest::newRow("range past the end") << 2 << 3;
    QTest::newRow("position past the characters, within the bytes") << 6 << 0;
}

void TestLexiconHistory::rangeOutsideTheCellThrows() {
    QFETCH(int, position);
    QFETCH(int, removed);
    Fixture f;
    f.table.setCell(4, 1, QString::fromUcs4(U"äö\U0001F600"));
    // Copies the row's bytes so that the throw can be shown to leave them untouched.
    const QByteArray before = f.table.rowUtf8(4).toByteArray();
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             f.history.replaceInCell("Tippen", 4, 1, position, removed, u"x"));
    QCOMPARE(f.table.rowUtf8(4), before);
    QCOMPARE(f.history.stack().count(), 0);
    // The whole cell is a valid range, and so is its end.
    QVERIFY(f.history.replaceInCell("Tippen", 4, 1, 4, 0, u"!"));
    QVERIFY(f.history.replaceInCell("Tippen", 4, 1, 0, 5, u""));
    QCOMPARE(f.table.cell(4, 1), QString());
}

// Each row sets the row length, how often an edit goes to another row, whether writes go through
// the history or straight to the table, and whether they are written as ranges.
void TestLexiconHistory::editStorageStaysBounded_data() {
    QTest::addColumn<int>("rowBytes");
    QTest::addColumn<int>("otherRowEvery"); // every so many edits go to another row (0: none)
    QTest::addColumn<bool>("throughHistory");
    QTest::addColumn<bool>("byRanges"); // keys written back as the range they change
    QTest::newRow("one row typed into, one step") << 2000 << 0 << true << false;
    // The other rows' versions stay alive in every chunk: only compaction frees the chunks.
    QTest::newRow("one row edited often, others now and then") << 1500 << 50 << false << false;
    QTest::newRow("a long row typed into, one step") << 200000 << 0 << true << false;
    QTest::newRow("a long row typed into by ranges, one step") << 200000 << 0 << true << true;
    QTest::newRow("a short row typed into by ranges, one step") << 2000 << 0 << true << true;
}

void TestLexiconHistory::editStorageStaysBounded() {
    QFETCH(int, rowBytes);
    QFETCH(int, otherRowEvery);
    QFETCH(bool, throughHistory);
    QFETCH(bool, byRanges);
    Fixture f;
    f.tester.reset(); // tens of thousands of edits: the tester's checks of each would dominate
    // 40 fixture rows plus 600 empty ones give 640 rows for the other-row edits to cycle through.
    for (int r = 0; r < 600; ++r)
        f.table.appendRow();
    // Forty megabytes written in all; kept, they would be that much.
    const qint64 written = 40 * 1024 * 1024;
    // For example, 40 MiB / 2000 gives 20971 edits, and 40 MiB / 200000 gives 209 edits.
    const int edits = int(written / rowBytes);
    const QString base(rowBytes, u'a');
    for (int i = 0; i < edits; ++i) {
        // Every otherRowEvery-th edit goes to rows 1–639 in turn; the rest go to row 0. With 50,
        // edit 0 goes to row 1 and edit 100 goes to row 3.
        const qint64 row = otherRowEvery && i % otherRowEvery == 0
                               ? 1 + (i / otherRowEvery) % (f.table.count() - 1)
                               : 0;
        const QString text = base + QString::number(i);
        if (byRanges) {
            // The first key writes the base text, each further one adds a character at its end.
            const qint64 length = f.table.cell(row, 1).size();
            // The first range replaces row 0's fixture explanation with the base text. Later keys
            // append letters cycling from a to z, so the base stays a prefix.
            if (i == 0)
                f.history.replaceInCell("Tippen", row, 1, 0, length, base,
                                        LexiconStep::Typing::Description);
            else
                f.history.replaceInCell("Tippen", row, 1, length, 0, QString(QChar(u'a' + i % 26)),
                                        LexiconStep::Typing::Description);
        } else if (throughHistory)
            f.history.setCell("Tippen", row, 1, text, LexiconStep::Typing::Description);
        else
            f.table.setCell(row, 1, text);
    }
    // Allows 100 bytes per row above the row length. For 2000 bytes and 640 rows that is 1344000
    // live bytes, against 40 MiB written.
    const qint64 live = f.table.count() * qint64(rowBytes + 100);
    const qint64 held = f.table.editStorageBytes() + f.history.heldBytes();
    QVERIFY2(held <= 2 * live + 6 * 1024 * 1024,
             qPrintable(QString("%1 bytes held for %2 live").arg(held).arg(live)));
    QCOMPARE(f.table.cell(0, 1).left(rowBytes), base);
    // The 600 appended rows were never recorded, so only the first 40 rows are compared with a
    // fresh fixture.
    if (throughHistory) { // the one step still takes back all the typing
        f.history.stack().setIndex(0);
        QCOMPARE(rowsOf(f.table).first(40), rowsOf(Fixture().table));
    }
}

// Each row gives a byte count and whether lexiconCellLength must return it unchanged rather than
// throw std::length_error.
void TestLexiconHistory::cellLengthCannotWrap_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<bool>("held");
    QTest::newRow("empty") << qint64(0) << true;
    QTest::newRow("the longest cell") << maxLexiconCellBytes << true;
    QTest::newRow("one byte over 4 GiB - 1") << maxLexiconCellBytes + 1 << false;
    // 5 GiB taken modulo 2^32 is 1 GiB, which a 32-bit length would hold without the check.
    QTest::newRow("5 GiB, which would wrap to 1 GiB") << qint64(5) * 1024 * 1024 * 1024 << false;
    QTest::newRow("negative") << qint64(-1) << false;
}

// A stored length fits in 4 bytes while row offsets take 8, so byte counts outside 0 to
// maxLexiconCellBytes must be rejected before they are narrowed.
void TestLexiconHistory::cellLengthCannotWrap() {
    QFETCH(qint64, bytes);
    QFETCH(bool, held);
    if (held)
        QCOMPARE(qint64(lexiconCellLength(bytes)), bytes);
    else
        QVERIFY_THROWS_EXCEPTION(std::length_error, lexiconCellLength(bytes));
    // Sums over cells and rows are 64-bit: four longest cells do not wrap.
    static_assert(sizeof(LexiconTable::StoredRow::offset) == 8);
    static_assert(sizeof(LexiconCellLength) == 4);
}

// The display prefix is cut to displayPrefixCharacters characters, and the line break shows as a
// space.
void TestLexiconHistory::displayPrefixIsBounded() {
    LexiconTable table;
    table.appendRow();
    // A megabyte whose four-byte cut falls inside a three-byte character.
    const QString text = QStringLiteral("Zeile\neins ") + QString(1 << 20, QChar(u'€'));
    table.setCell(0, 1, text);
    const QString prefix =
        table.data(table.index(0, 1), LexiconTable::DisplayPrefixRole).toString();
    QCOMPARE(prefix.size(), LexiconTable::displayPrefixCharacters);
    // The prefix equals the text with its line break turned into a space, cut to the same length.
    QCOMPARE(prefix, (QStringLiteral("Zeile eins ") + text.mid(11)).left(prefix.size()));
    // The empty first column of the new row yields an empty prefix.
    QCOMPARE(table.displayPrefix(0, 0), QString());
}

// Runs the tests with a QCoreApplication, without a GUI. The class is declared in this file, so
// its moc output is included here.
QTEST_GUILESS_MAIN(TestLexiconHistory)
#include "tst_lexiconhistory.moc"
