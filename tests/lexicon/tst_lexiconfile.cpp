/*
 * Checks how lexicon files are read, written and saved. parseLexicon turns the bytes of a file
 * into a ReadResult whose block a LexiconTable takes: through replaceAll when opening and through
 * appendBlock when merging. writeLexicon writes a table to any QIODevice, and saveLexiconFile
 * writes it to a path on disk. The helpers below read a file into a table in one step, capture the
 * writer's output in memory, flatten a table into rows of four cells for comparison, and act like
 * a full disk. Each _data slot lists named cases that Qt Test feeds one by one into the slot of
 * the same name.
 */
#include "lexicon/filetypes.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "support/files.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Rows = QList<QStringList>;

const QByteArray& header = lexiconFileHeader;
// The line end a <br> becomes inside a cell; expected cells are built from it rather than from a
// fixed character.
const QString nl = QString::fromLatin1(LexiconFormat::lineEnd);

Rows rowsOf(const LexiconTable& table) {
    Rows rows;
    // Always reads all four columns, so cells a file left out show as empty strings.
    for (qint64 r = 0; r < table.count(); ++r)
        rows.append({table.cell(r, 0), table.cell(r, 1), table.cell(r, 2), table.cell(r, 3)});
    return rows;
}

// Returns a new table that the caller owns; the callers hold it in a unique_ptr. Whether the
// header was accepted is not checked here.
LexiconTable* tableFrom(const QByteArray& file, ReadMode mode = ReadMode::Open) {
    auto* table = new LexiconTable;
    ReadResult read = parseLexicon(file, mode);
    table->replaceAll(std::move(read.block));
    return table;
}

// Writes into a memory buffer and returns its bytes. The progress record is dropped, and anything
// writeLexicon throws passes on to the caller.
QByteArray written(const LexiconTable& table) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveProgress progress;
    writeLexicon(table, buffer, progress);
    return buffer.data();
}

// A device that accepts a number of bytes and then refuses every write, as a full disk does.
class FailingDevice : public QIODevice {
public:
    // Opens itself for writing at once, so the writer can use it as handed over.
    explicit FailingDevice(qint64 capacity) : m_capacity(capacity) { open(WriteOnly); }
    // Public, so a test can see exactly what was accepted before the refusal.
    QByteArray data;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    // Takes part of a write that would pass the capacity. With capacity 1000 and 990 bytes held, a
    // 30-byte write takes 10 and returns 10, and the next write fails.
    qint64 writeData(const char* bytes, qint64 length) override {
        const qint64 room = m_capacity - data.size();
        if (room <= 0) {
            setErrorString(QStringLiteral("Kein Platz mehr"));
            return -1;
        }
        const qint64 taken = std::min(room, length);
        data.append(bytes, taken);
        return taken;
    }

private:
    qint64 m_capacity;
};
} // namespace

class TestLexiconFile : public QObject {
    Q_OBJECT
private slots:
    void opening_data();
    void opening();
    void merging_data();
    void merging();
    void headerCheck_data();
    void headerCheck();
    void encodings_data();
    void encodings();
    void utf8CheckAgreesWithItsDefinition();
    void writing_data();
    void writing();
    void roundTrip();
    void failureLabelNamesTheLastComposedLine();
    void failingDeviceStopsTheWrite();
    void savingReplacesTheFileOnlyWhenComplete();
    void fileTypes();
};

void TestLexiconFile::opening_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QStringList>("headings");
    const QStringList design{"Begriff", "deutsch", "Art", "englisch"};

    QTest::newRow("data line with a line break in the explanation")
        << header + "\n\nPate#erste<br>zweite#Person#godparent\n"
        << Rows{{"Pate", "erste" + nl + "zweite", "Person", "godparent"}} << design;
    QTest::newRow("line with two fields") << header + "\n\nPate#Taufzeuge\n"
                                          << Rows{{"Pate", "Taufzeuge", "", ""}} << design;
    QTest::newRow("four empty fields") << header + "\n\n###\n" << Rows{{"", "", "", ""}} << design;
    QTest::newRow("fields after the fourth are ignored") << header + "\n\na#b#c#d#e#f\n"
                                                         << Rows{{"a", "b", "c", "d"}} << design;
    QTest::newRow("line 2 is data when opening")
        << header + "\nZwei#z\nDrei#d\n"
        << Rows{{"Zwei", "z", "", ""}, {"Drei", "d", "", ""}} << design;
    QTest::newRow("empty lines are skipped")
        << header + "\n\n\nA#a\n\n\nB#b\n\n"
        << Rows{{"A", "a", "", ""}, {"B", "b", "", ""}} << design;
    // The text between the marker and the first # is ignored, and the next four fields become the
    // headings.
    QTest::newRow("title line in lower case sets the headings")
        << header + "\n\n<title>ignored#Wort#Bedeutung#Typ#Englisch\nA#a\n"
        << Rows{{"A", "a", "", ""}} << QStringList{"Wort", "Bedeutung", "Typ", "Englisch"};
    QTest::newRow("a later title line wins")
        << header + "\n<Title>#1#2#3#4\nA#a\n<Title>x#5#6#7#8\n"
        << Rows{{"A", "a", "", ""}} << QStringList{"5", "6", "7", "8"};
    QTest::newRow("title line with no fields empties the headings")
        << header + "\n\n<Title>\n"
        << Rows{} << QStringList{"", "", "", ""};
    // The end marker stops reading in lower case here, and in mixed case in the merge cases below.
    QTest::newRow("nothing after the end marker is read")
        << header + "\n\nA#a\n<ende zeilentabelle>\nB#b\n"
        << Rows{{"A", "a", "", ""}} << design;
    // A lone CR ends a line just as LF or CR LF does, and the last line is read even without a
    // line end.
    QTest::newRow("CR LF and lone CR line ends")
        << header + "\r\n\r\nA#a<br>b\r\nB#b\rC#c"
        << Rows{{"A", "a" + nl + "b", "", ""}, {"B", "b", "", ""}, {"C", "c", "", ""}} << design;
    QTest::newRow("header only") << header << Rows{} << design;
    QTest::newRow("<br> in every letter case is a line break")
        << header + "\n\nA#a<BR>b<Br>c<bR>d\n"
        << Rows{{"A", "a" + nl + "b" + nl + "c" + nl + "d", "", ""}} << design;
    // Only a complete <br> breaks the line: "<b", "<br" and the final "<" stay as written.
    QTest::newRow("a broken <br is kept as text")
        << header + "\n\nA#x<b<br<br>y<\n"
        << Rows{{"A", "x<b<br" + nl + "y<", "", ""}} << design;
}

void TestLexiconFile::opening() {
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    QFETCH(QStringList, headings);
    ReadResult read = parseLexicon(file, ReadMode::Open);
    // Every case must pass the header check before its rows are compared.
    QVERIFY(read.headerAccepted);
    LexiconTable table;
    table.replaceAll(std::move(read.block));
    QCOMPARE(rowsOf(table), rows);
    QCOMPARE(table.headings(), headings);
}

void TestLexiconFile::merging_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Rows>("rows");

    QTest::newRow("second line is discarded even when it is data") << header + "\nVerloren#x\nA#a\n"
                                                                   << Rows{{"A", "a", "", ""}};
    // With no data lines at all, a merge still yields one empty row.
    QTest::newRow("only the two opening lines give one empty row") << header + "\n\n"
                                                                   << Rows{{"", "", "", ""}};
    QTest::newRow("only the header gives one empty row") << header << Rows{{"", "", "", ""}};
    QTest::newRow("empty lines become empty rows")
        << header + "\n\nA#a\n\nB#b\n"
        << Rows{{"A", "a", "", ""}, {"", "", "", ""}, {"B", "b", "", ""}};
    // When merging, a title line is an ordinary row: the marker is its first cell, and the fifth
    // field is dropped.
    QTest::newRow("title line is a row when merging") << header + "\n\n<Title>#w#x#y#z\n"
                                                      << Rows{{"<Title>", "w", "x", "y"}};
    QTest::newRow("<BR> is a line break when merging") << header + "\n\nA#a<BR>b\n"
                                                       << Rows{{"A", "a" + nl + "b", "", ""}};
    QTest::newRow("end marker ends merging") << header + "\n\nA#a\n<Ende Zeilentabelle>\nB#b\n"
                                             << Rows{{"A", "a", "", ""}};
}

void TestLexiconFile::merging() {
    QFETCH(QByteArray, file);
    QFETCH(Rows, rows);
    ReadResult read = parseLexicon(file, ReadMode::Merge);
    QVERIFY(read.headerAccepted);
    // A merge never brings headings with it.
    QVERIFY(!read.block.headings);
    LexiconTable table;
    table.appendBlock(std::move(read.block));
    QCOMPARE(rowsOf(table), rows);
}

void TestLexiconFile::headerCheck_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("exact") << header + "\n" << true;
    // The header is compared without regard to letter case, but blanks before or after it are
    // refused.
    QTest::newRow("other letter case") << QByteArray("QUARZLINDHAIN - lexikondatei\n") << true;
    QTest::newRow("trailing blank") << header + " \n" << false;
    QTest::newRow("leading blank") << " " + header + "\n" << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("binary") << QByteArray("\x00\x01\xff\xfe", 4) << false;
    // A UTF-8 byte-order mark before the header is skipped.
    QTest::newRow("byte-order mark before the header") << "\xEF\xBB\xBF" + header + "\n" << true;
}

void TestLexiconFile::headerCheck() {
    QFETCH(QByteArray, file);
    QFETCH(bool, accepted);
    // Both read modes must agree on the header.
    QCOMPARE(parseLexicon(file, ReadMode::Open).headerAccepted, accepted);
    QCOMPARE(parseLexicon(file, ReadMode::Merge).headerAccepted, accepted);
}

void TestLexiconFile::encodings_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("term");
    QTest::newRow("UTF-8") << header + "\n\nMüßiggang#x\n" << QStringLiteral("Müßiggang");
    // Not valid UTF-8, so the file is read as Windows-1252, where 0x80 is the euro sign and 0x9C
    // is œ.
    QTest::newRow("Windows-1252 word list") << header + "\n\nM\xfc\xdfiggang \x80\x9c#x\n"
                                            << QStringLiteral("Müßiggang €œ");
    // The explicit length keeps the literal from being cut at the NUL.
    QTest::newRow("NUL bytes are kept")
        << header + QByteArray("\n\na\0b#x\n", 8) << QString::fromUtf8("a\0b", 3);
}

void TestLexiconFile::encodings() {
    QFETCH(QByteArray, file);
    QFETCH(QString, term);
    std::unique_ptr<LexiconTable> table(tableFrom(file));
    QCOMPARE(table->count(), 1);
    QCOMPARE(table->cell(0, 0), term);
    // Written back as UTF-8, it reads the same.
    std::unique_ptr<LexiconTable> again(tableFrom(written(*table)));
    QCOMPARE(rowsOf(*again), rowsOf(*table));
}

// Whether a file is UTF-8 decides whether it is read as such or as Windows-1252: the fast check
// against the definition of well-formed UTF-8 (lead bytes and the ranges of their second byte),
// on random texts of letters in one to four bytes and broken pieces, long enough to cross the
// check's 16-byte chunks at every place.
void TestLexiconFile::utf8CheckAgreesWithItsDefinition() {
    // The reference check, written straight from the definition and run one sequence at a time.
    const auto wellFormed = [](QByteArrayView text) {
        qsizetype i = 0;
        while (i < text.size()) {
            const auto c = static_cast<uchar>(text[i]);
            if (c < 0x80) {
                ++i;
                continue;
            }
            int length = 0;
            uchar low = 0x80, high = 0xBF; // the second byte's range
            // A continuation byte (80 to BF), C0, C1, or any byte from F5 to FF cannot start a
            // sequence.
            if (c >= 0xC2 && c <= 0xDF)
                length = 2;
            else if (c >= 0xE0 && c <= 0xEF)
                length = 3;
            else if (c >= 0xF0 && c <= 0xF4)
                length = 4;
            else
                return false;
            // The narrower second-byte ranges exclude overlong three- and four-byte forms (E0,
            // F0), surrogates (ED) and code points above U+10FFFF (F4).
            if (c == 0xE0)
                low = 0xA0;
            else if (c == 0xED)
                high = 0x9F;
            else if (c == 0xF0)
                low = 0x90;
            else if (c == 0xF4)
                high = 0x8F;
            // A sequence cut off by the end of the text is invalid.
            if (i + length > text.size())
                return false;
            const auto second = static_cast<uchar>(text[i + 1]);
            if (second < low || second > high)
                return false;
            // The third and fourth bytes only need to be continuation bytes of the form 10xxxxxx.
            for (int k = 2; k < length; ++k)
                if ((static_cast<uchar>(text[i + k]) & 0xC0) != 0x80)
                    return false;
            i += length;
        }
        return true;
    };
    // Four ASCII letters, then multi-byte letters at the edges of the ranges. These include the
    // lowest and highest two-byte forms, the last three-byte form before the surrogates, and the
    // highest code point.
    const QList<QByteArray> letters = {"a", "Z", " ", "#", "\xC3\xA4", "\xC3\x9F", "\xC2\x80",
                                       "\xDF\xBF", "\xE2\x82\xAC", "\xED\x9F\xBF",
                                       "\xF0\x9D\x84\x9E", "\xF4\x8F\xBF\xBF"};
    // Stray continuation bytes, overlong forms, truncated sequences, a surrogate, a code point
    // past U+10FFFF, and bytes that never appear in UTF-8.
    const QList<QByteArray> broken = {"\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xC3",
                                      "\xC3\xC3", "\xE0\x80\x80", "\xED\xA0\x80", "\xE2\x82",
                                      "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80",
                                      "\xFF"};
    // A fixed seed, so every run checks the same 30,000 texts.
    QRandomGenerator random(11);
    int valid = 0;
    for (int trial = 0; trial < 30000; ++trial) {
        QByteArray text;
        const int pieces = random.bounded(100);
        for (int k = 0; k < pieces; ++k) {
            // Half the pieces are ASCII, 49.2% are any letter and 0.8% are broken. With 0 to 99
            // pieces per text, about 69% of texts hold no broken piece, near 20,700 of 30,000,
            // which lies inside the range checked below.
            const int pick = random.bounded(1000);
            if (pick < 500)
                text += letters.at(random.bounded(4));
            else if (pick < 992)
                text += letters.at(random.bounded(letters.size()));
            else
                text += broken.at(random.bounded(broken.size()));
        }
        const bool expected = wellFormed(text);
        valid += expected;
        // On a mismatch, the text is shown in hex.
        QVERIFY2(isValidUtf8(text) == expected, text.toHex(' ').constData());
    }
    QVERIFY(valid > 5000 && valid < 25000); // both outcomes well represented
}

void TestLexiconFile::writing_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QByteArray>("file");
    const QByteArray start = header + "\n\n";

    QTest::newRow("empty table: header and one empty line") << Rows{} << start;
    // Cells are trimmed before writing, and a row whose cells are all empty after that is left
    // out. Empty cells in a kept row still give their # separators.
    QTest::newRow("rows of empty or blank cells are not written")
        << Rows{{"", "", "", ""}, {" ", "\t", "\n", " \r\n "}, {"A", "", "", ""}}
        << start + "A###\n";
    QTest::newRow("cells are trimmed, inner blanks kept")
        << Rows{{"  Hohe Zeit ", "\n erklärt \n", "\tArt ", " high time "}}
        << start + "Hohe Zeit#erklärt#Art#high time\n";
    // CR LF, LF and CR each become one <br>, and the line breaks at the end of the cell are
    // trimmed away.
    QTest::newRow("every line break convention becomes one <br>")
        << Rows{{"A", "eins\r\nzwei\ndrei\rvier\n\r", "", ""}}
        << start + "A#eins<br>zwei<br>drei<br>vier##\n";
    // Rows are written as they stand, not sorted.
    QTest::newRow("rows in the order shown")
        << Rows{{"b", "", "", ""}, {"a", "", "", ""}} << start + "b###\na###\n";
}

void TestLexiconFile::writing() {
    QFETCH(Rows, rows);
    QFETCH(QByteArray, file);
    LexiconTable table;
    for (const QStringList& row : rows) {
        // appendRow sets the first column; the other columns are filled through the index of the
        // row just added.
        table.appendRow(row[0]);
        for (int c = 1; c < 4; ++c)
            table.setCell(table.lastIndex(), c, row[c]);
    }
    QCOMPARE(written(table), file);
}

void TestLexiconFile::roundTrip() {
    const QByteArray file = header + "\n\n<Title>#W#B#T#E\nPate#Taufzeuge<br>bei der Taufe#Person#"
                                     "godparent\nÄbtissin#Vorsteherin#Amt#abbess\n"
                                     "<Ende Zeilentabelle>\n";
    // The file read here has a title line, an end marker and a line break inside an explanation.
    std::unique_ptr<LexiconTable> first(tableFrom(file));
    const QByteArray saved = written(*first);
    // Saved without title line and end marker.
    QCOMPARE(saved, header + "\n\nPate#Taufzeuge<br>bei der Taufe#Person#godparent\n"
                             "Äbtissin#Vorsteherin#Amt#abbess\n");
    std::unique_ptr<LexiconTable> second(tableFrom(saved));
    QCOMPARE(rowsOf(*second), rowsOf(*first));
    // With no title line saved, the reopened table falls back to the default headings.
    QCOMPARE(second->headings(), QStringList({"Begriff", "deutsch", "Art", "englisch"}));
}

void TestLexiconFile::failureLabelNamesTheLastComposedLine() {
    LexiconTable table;
    for (int r = 0; r < 10; ++r)
        table.appendRow(QStringLiteral("Begriff%1").arg(r));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveProgress progress;
    // The callback receives each row index and throws at row 5, and the exception passes through
    // writeLexicon unchanged.
    QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                             writeLexicon(table, buffer, progress, [](qint64 row) {
                                 if (row == 5)
                                     throw std::out_of_range("row 5");
                             }));
    // The label gives the failure point 10, the row reached (i=5), the last row index (bis=9) and
    // the last composed line. That line is row 4's, because row 5 was never composed.
    QCOMPARE(progress.failureLabel(),
             QStringLiteral("Lexikon/LexikonSichern, Fehlerstelle: 10; i=5; bis=9; "
                            "Zeile=Begriff4###"));
}

void TestLexiconFile::failingDeviceStopsTheWrite() {
    LexiconTable table;
    // 50,000 rows make far more than 1000 bytes, so the device fills up in the middle of the rows.
    for (int r = 0; r < 50000; ++r)
        table.appendRow(QStringLiteral("Begriff %1 mit etwas Text").arg(r));
    FailingDevice device(1000);
    SaveProgress progress;
    // A refused write stops the save with LexiconFileError.
    QVERIFY_THROWS_EXCEPTION(LexiconFileError, writeLexicon(table, device, progress));
    QCOMPARE(progress.stepMark, QStringLiteral("12")); // writing a line
    // Exactly the capacity was accepted before the refusal.
    QCOMPARE(device.data.size(), 1000);
}

void TestLexiconFile::savingReplacesTheFileOnlyWhenComplete() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Lexikon.LEX");
    const QByteArray old = header + "\n\nAlt#bleibt###\n";
    {
        // The scope closes the QFile, so the old contents are on disk before the save starts.
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    LexiconTable table;
    table.appendRow("Neu");
    table.appendRow("Fehler");
    SaveProgress progress;
    // A failure at row 1 must leave the old file as it was.
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             saveLexiconFile(table, path, progress, [](qint64 row) {
                                 if (row == 1)
                                     throw std::runtime_error("mitten im Schreiben");
                             }));
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), old);
    f.close();
    // No temporary or partial file is left beside the lexicon.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Lexikon.LEX"});

    // Resets the progress, so the step mark checked next comes from this save alone.
    progress = {};
    QCOMPARE(saveLexiconFile(table, path, progress), SaveOutcome::Written);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Without the callback, both rows are written, each with its three empty fields.
    QCOMPARE(f.readAll(), header + "\n\nNeu###\nFehler###\n");
    // "14" is the step mark a complete save ends on.
    QCOMPARE(progress.stepMark, QStringLiteral("14"));

    // A folder in the file's place cannot be replaced.
    const QString folderPath = dir.filePath("Ordner.LEX");
    QVERIFY(QDir(dir.path()).mkdir("Ordner.LEX"));
    // The test requires only that the file was not written, not which failure outcome is reported.
    QVERIFY(saveLexiconFile(table, folderPath, progress) != SaveOutcome::Written);
    QVERIFY(QFileInfo(folderPath).isDir());
}

void TestLexiconFile::fileTypes() {
    // Four file types; the third is the lexicon type, with the extension .lex.
    const FileTypes types;
    QCOMPARE(types.filterText(), QStringLiteral("text;alle;Lexikon;special/any"));
    QCOMPARE(types.all().size(), 4);
    QCOMPARE(types.all().at(2).extensions, QStringList{".lex"});
    QCOMPARE(types.all().at(0).creatorCode, QStringLiteral("R*ch"));
    // One dialog filter for each type, in the same order; the third names Lexikon and offers
    // *.lex.
    const QStringList filters = types.dialogFilters();
    QCOMPARE(filters.size(), 4);
    QVERIFY(filters.at(2).startsWith("Lexikon (") && filters.at(2).contains("*.lex"));
}

// Runs the tests with a QCoreApplication. The moc include is needed because the Q_OBJECT class is
// defined in this file.
QTEST_GUILESS_MAIN(TestLexiconFile)
#include "tst_lexiconfile.moc"
