// The lexicon reader and writer under faults: inputs that once broke a fuzz target, devices that
// fail or lie about their size, huge and odd files, and files taken away while a save runs.

#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "support/files.h"
#include "support/lexiconchecks.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QByteArray& header = lexiconFileHeader;

// A readable device that gives its bytes in small pieces, may claim a size other than the
// bytes it holds (a file that shrank or grew after it was measured), and may fail after a
// number of bytes (a read error on a damaged disk).
class UnreliableDevice : public QIODevice {
public:
    // Opens itself at once and unbuffered, so each read by the code under test reaches readData
    // and sees the small pieces. A failAfter of -1 means the device never fails.
    UnreliableDevice(QByteArray bytes, qint64 claimedSize, qint64 failAfter = -1)
        : m_bytes(std::move(bytes)), m_claimedSize(claimedSize), m_failAfter(failAfter) {
        open(ReadOnly | Unbuffered);
    }
    // Reports the claimed size rather than the bytes held, and presents itself as random-access. A
    // reader that trusted size() to decide how much to read would stop early or wait for bytes
    // that never come.
    qint64 size() const override { return m_claimedSize; }
    bool isSequential() const override { return false; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        // Once the fail point is reached, this call and every later one report an error instead of
        // the end of data.
        if (m_failAfter >= 0 && m_given >= m_failAfter) {
            setErrorString(QStringLiteral("Lesefehler"));
            return -1;
        }
        // At most 7 bytes per call, so the header and each row arrive split across calls. When all
        // bytes are given this yields 0, which QIODevice takes as the end of data.
        qint64 n = std::min<qint64>({maxSize, m_bytes.size() - m_given, 7});
        // Clamps the last piece so the error falls exactly at failAfter: with failAfter 10, calls
        // give 7 and then 3 bytes, and after that -1.
        if (m_failAfter >= 0)
            n = std::min(n, m_failAfter - m_given);
        std::memcpy(data, m_bytes.constData() + m_given, static_cast<size_t>(n));
        m_given += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_claimedSize;
    qint64 m_failAfter;
    // Bytes handed out so far, and the position the next read starts from.
    qint64 m_given = 0;
};

// The lexicon files of the fuzz seeds and of every fuzz finding.
QStringList fuzzInputs() {
    QStringList files;
    // Finds the fuzz folder from the test's source or build location.
    const QString fuzz = QFINDTESTDATA("../../fuzz");
    for (const char* folder : {"corpus/lexicon", "regressions"}) {
        QDirIterator it(fuzz + QLatin1Char('/') + QLatin1String(folder), QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Every file in the corpus is taken. From the regressions only paths containing
            // "/fuzz_lexicon_" are taken, which leaves out findings of other fuzz targets.
            if (!path.contains(QLatin1String("regressions/")) ||
                path.contains(QLatin1String("/fuzz_lexicon_")))
                files.append(path);
        }
    }
    // QDirIterator gives no fixed order, so sorting keeps the rows of the data table the same from
    // run to run.
    files.sort();
    return files;
}

} // namespace

class TestLexiconFaults : public QObject {
    Q_OBJECT
private slots:
    void fuzzFindingsAndSeedsHoldEveryProperty_data();
    void fuzzFindingsAndSeedsHoldEveryProperty();
    void cellsKeepALeadingZeroWidthNoBreakSpace();
    void termsThatLookLikeATitleLineSurviveSaving_data();
    void termsThatLookLikeATitleLineSurviveSaving();
    void unreliableDevices_data();
    void unreliableDevices();
    void oddContent_data();
    void oddContent();
    void lineOfOneHundredMegabytes();
    void tenMillionEmptyLines();
    void fileTakenAwayWhileSaving_data();
    void fileTakenAwayWhileSaving();
};

void TestLexiconFaults::fuzzFindingsAndSeedsHoldEveryProperty_data() {
    QTest::addColumn<QString>("path");
    const QStringList files = fuzzInputs();
    // Guards against a folder that was not found: an empty list would add no rows, and the test
    // would pass while checking nothing.
    QVERIFY2(files.size() >= 15, "the fuzz seeds and findings were not found");
    // Each row is named by its last two path parts, the folder and the file name.
    for (const QString& path : files)
        QTest::newRow(qPrintable(path.section(QLatin1Char('/'), -2))) << path;
}

void TestLexiconFaults::fuzzFindingsAndSeedsHoldEveryProperty() {
    QFETCH(QString, path);
    const QByteArray bytes = readFile(path);
    // Each check returns an empty string when the property holds and a message otherwise; that
    // message becomes the failure text.
    for (ReadMode mode : {ReadMode::Open, ReadMode::Merge}) {
        const QString read = LexiconChecks::checkRead(bytes, mode);
        QVERIFY2(read.isEmpty(), qPrintable(read));
        const QString roundTrip = LexiconChecks::checkRoundTrip(bytes, mode);
        QVERIFY2(roundTrip.isEmpty(), qPrintable(roundTrip));
    }
    // Merging is checked once, outside the loop, because it takes no read mode.
    const QString merge = LexiconChecks::checkMerge(bytes);
    QVERIFY2(merge.isEmpty(), qPrintable(merge));
}

void TestLexiconFaults::cellsKeepALeadingZeroWidthNoBreakSpace() {
    // U+FEFF at the start of a cell is text, not a byte-order mark: decoding must keep it, or
    // the next edit of the cell writes it away.
    const QString twoMarks = QStringLiteral("\uFEFF\uFEFFTaufe");
    LexiconTable table;
    // Both the table's own accessor and the model's display data must keep the two marks.
    table.appendRow(twoMarks);
    QCOMPARE(table.cell(0, 0), twoMarks);
    QCOMPARE(table.data(table.index(0, 0)).toString(), twoMarks);

    // The bytes EF BB BF are U+FEFF in UTF-8. Here they open the first cell of the data line and
    // the second cell after the #, and both must survive.
    ReadResult read = parseLexicon(header + "\n\n\xEF\xBB\xBFPate#\xEF\xBB\xBFx\n", ReadMode::Open);
    table.replaceAll(std::move(read.block));
    QCOMPARE(table.cell(0, 0), QStringLiteral("\uFEFFPate"));
    QCOMPARE(table.cell(0, 1), QStringLiteral("\uFEFFx"));
}

void TestLexiconFaults::termsThatLookLikeATitleLineSurviveSaving_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("reopenedTerm");
    // The expected term is what reopening the saved file gives. A term starting with a full title
    // marker, in any letter case and after any blanks, comes back with exactly one leading blank
    // and is read as a row. "<Title" without its closing bracket comes back with no blank.
    QTest::newRow("title line taken as a row by a merge") << header + "\n\n<Title>#W#B#T#E\n"
                                                          << int(ReadMode::Merge) << " <Title>";
    QTest::newRow("term with blanks before the marker") << header + "\n\n  <title>Liste#x#y#z\n"
                                                        << int(ReadMode::Open) << " <title>Liste";
    QTest::newRow("marker in capitals") << header + "\n\n\t<TITLE>#a\n"
                                        << int(ReadMode::Open) << " <TITLE>";
    QTest::newRow("unfinished marker stays as it is") << header + "\n\n <Title#a\n"
                                                      << int(ReadMode::Open) << "<Title";
}

void TestLexiconFaults::termsThatLookLikeATitleLineSurviveSaving() {
    QFETCH(QByteArray, file);
    QFETCH(int, mode);
    QFETCH(QString, reopenedTerm);
    LexiconTable table;
    table.replaceAll(std::move(parseLexicon(file, ReadMode(mode)).block));
    // One row means the line was taken as data, not as a title line.
    QCOMPARE(table.count(), 1);

    SaveProgress progress;
    const QByteArray saved = LexiconChecks::written(table, progress);
    ReadResult reread = parseLexicon(saved, ReadMode::Open);
    QVERIFY(!reread.block.headings); // no title line was written
    LexiconTable reopened;
    reopened.replaceAll(std::move(reread.block));
    QCOMPARE(reopened.count(), 1);
    QCOMPARE(reopened.cell(0, 0), reopenedTerm);
    // Saving again writes the same line: the blank does not grow.
    SaveProgress again;
    QCOMPARE(LexiconChecks::written(reopened, again), saved);
}

void TestLexiconFaults::unreliableDevices_data() {
    QTest::addColumn<qint64>("claimedSize");
    QTest::addColumn<qint64>("failAfter");
    QTest::addColumn<int>("rows"); // -1: the read fails
    // Claimed sizes above, below or zero must still give all three rows; only a real read error
    // may fail.
    const QByteArray file = header + "\n\nA#1\nB#2\nC#3\n";
    QTest::newRow("honest device") << qint64(file.size()) << qint64(-1) << 3;
    // Claims 1 << 20 = 1,048,576 bytes, far more than the device holds.
    QTest::newRow("file shrank after it was measured") << qint64(1 << 20) << qint64(-1) << 3;
    QTest::newRow("file grew after it was measured") << qint64(5) << qint64(-1) << 3;
    QTest::newRow("size unknown") << qint64(0) << qint64(-1) << 3;
    QTest::newRow("read error in the header") << qint64(file.size()) << qint64(10) << -1;
    QTest::newRow("read error in the last row") << qint64(file.size()) << qint64(40) << -1;
}

void TestLexiconFaults::unreliableDevices() {
    QFETCH(qint64, claimedSize);
    QFETCH(qint64, failAfter);
    QFETCH(int, rows);
    for (ReadMode mode : {ReadMode::Open, ReadMode::Merge}) {
        // A new device for each mode, since reading consumes it.
        UnreliableDevice device(header + "\n\nA#1\nB#2\nC#3\n", claimedSize, failAfter);
        if (rows < 0) {
            // A half-read file must never reach the table as if it were whole.
            QVERIFY_THROWS_EXCEPTION(LexiconFileError, readLexicon(device, mode));
            continue;
        }
        ReadResult read = readLexicon(device, mode);
        // The header must be accepted even when it arrives in pieces from a device that gives a
        // false size.
        QVERIFY(read.headerAccepted);
        QCOMPARE(qsizetype(read.block.rows.size()), qsizetype(rows));
    }
}

void TestLexiconFaults::oddContent_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("headings");
    // The headings a table has when the file carries no title line.
    const QStringList standard{"Begriff", "deutsch", "Art", "englisch"};
    // The explicit length of 19 is needed: built from a plain literal, the array would end at the
    // first NUL.
    QTest::newRow("NUL bytes inside cells")
        << header + QByteArray("\n\nN\0L#mit\0Null#\0#x\n", 19)
        << QStringList{QString("N") + QChar(0) + "L", QString("mit") + QChar(0) + "Null",
                       QString(QChar(0)), "x"}
        << standard;
    // 0xFC alone is not valid UTF-8, so the whole file is decoded as Windows-1252, where 0x80 is
    // the euro sign and 0x93 and 0x94 are curved quotes. The literal is split after \xdf because
    // "\xdfe" would be read as one hex escape.
    QTest::newRow("invalid UTF-8 is read as Windows-1252")
        << header + "\n\nM\xfcller#Stra\xdf"
                    "e#\x80#\x93zitiert\x94\n"
        << QStringList{"Müller", "Straße", "€", "“zitiert”"} << standard;
    // Windows-1252 assigns no character to these five bytes; the expected cell maps each byte to
    // the code point of the same value.
    QTest::newRow("bytes Windows-1252 leaves unassigned")
        << header + "\n\n\x81\x8d\x8f\x90\x9d#x\n"
        << QStringList{"\u0081\u008D\u008F\u0090\u009D", "x", "", ""} << standard;
    QTest::newRow("title line with no fields")
        << header + "\n<Title>\nA#B\n"
        << QStringList{"A", "B", "", ""} << QStringList{"", "", "", ""};
    // The text between the marker and the first # is skipped, and the next four fields become the
    // headings. The fifth and sixth fields are dropped, and the file has no final line end.
    QTest::newRow("title line only: no rows")
        << header + "\n<title>#1#2#3#4#5#6" << QStringList{} << QStringList{"1", "2", "3", "4"};
}

void TestLexiconFaults::oddContent() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, headings);
    LexiconTable table;
    // Watches the model's signals and indexes while replaceAll runs, and fails the test on any
    // inconsistency.
    QAbstractItemModelTester tester(&table);
    table.replaceAll(std::move(parseLexicon(file, ReadMode::Open).block));
    QCOMPARE(table.count(), firstRow.isEmpty() ? 0 : 1);
    for (int c = 0; c < firstRow.size(); ++c)
        QCOMPARE(table.cell(0, c), firstRow.at(c));
    QCOMPARE(table.headings(), headings);
    // The headers the model shows for the four columns must match the headings.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(table.headerData(c, Qt::Horizontal).toString(), headings.at(c));
    const QString roundTrip = LexiconChecks::checkRoundTrip(file, ReadMode::Open);
    QVERIFY2(roundTrip.isEmpty(), qPrintable(roundTrip));
}

void TestLexiconFaults::lineOfOneHundredMegabytes() {
    constexpr qsizetype length = 100 * 1000 * 1000;
    QByteArray file = header + "\n\nLang#";
    // Reserving the whole size up front keeps the appends from copying the growing array again and
    // again.
    file.reserve(file.size() + length + 64);
    file.append(QByteArray(length / 2, 'x'));
    // This <br> in the middle of the explanation becomes a line break in the cell.
    file.append("<br>");
    file.append(QByteArray(length / 2, '\xC3')); // not UTF-8: the whole file is Windows-1252
    file.append("#Art#long\nKurz#k\n");

    for (ReadMode mode : {ReadMode::Open, ReadMode::Merge}) {
        LexiconTable table;
        table.replaceAll(std::move(parseLexicon(file, mode).block));
        QCOMPARE(table.count(), 2);
        const QByteArrayView explanation = table.cellUtf8(0, 1);
        // The size worked out: 50,000,000 bytes of x, plus 1 for the line break, plus 100,000,000
        // for the 50,000,000 letters, 150,000,001 in all.
        QCOMPARE(explanation.size(), length / 2 + 1 + length); // "Ã" takes two bytes in UTF-8
        QCOMPARE(explanation.at(length / 2), '\n');
        QCOMPARE(table.cell(1, 0), QStringLiteral("Kurz"));

        SaveProgress progress;
        const QByteArray saved = LexiconChecks::written(table, progress);
        LexiconTable reopened;
        reopened.replaceAll(std::move(parseLexicon(saved, ReadMode::Open).block));
        QCOMPARE(reopened.count(), 2);
        // After saving and reopening, the explanation holds the same bytes: the line break went
        // out as <br> and came back.
        QVERIFY(reopened.cellUtf8(0, 1) == table.cellUtf8(0, 1));
        QCOMPARE(reopened.cell(0, 3), QStringLiteral("long"));
    }
}

void TestLexiconFaults::tenMillionEmptyLines() {
    constexpr qsizetype lines = 10 * 1000 * 1000;
    const QByteArray file = header + "\n" + QByteArray(lines, '\n');

    LexiconTable opened;
    opened.replaceAll(std::move(parseLexicon(file, ReadMode::Open).block));
    QCOMPARE(opened.count(), 0); // opening skips empty lines

    // A merge takes every empty line after line 2 as a row of four empty cells; the merge's
    // clean-up leaves one of them.
    LexiconTable merged;
    merged.appendRow(QStringLiteral("Ahn"));
    merged.appendBlock(std::move(parseLexicon(file, ReadMode::Merge).block));
    QCOMPARE(merged.count(), 1 + lines - 1);
    merged.sortByColumn(0, Qt::AscendingOrder);
    // Sorting puts all the empty rows next to each other, and all but one are then removed:
    // 9,999,998 of 9,999,999.
    QCOMPARE(merged.removeAdjacentDuplicates(LexiconTable::Duplicate::Entry), qint64(lines - 2));
    QCOMPARE(merged.count(), 2);
    QCOMPARE(merged.cell(0, 0), QString());
    QCOMPARE(merged.cell(1, 0), QStringLiteral("Ahn"));
}

void TestLexiconFaults::fileTakenAwayWhileSaving_data() {
    QTest::addColumn<QString>("fault");
    QTest::newRow("folder removed") << "remove folder";
    QTest::newRow("a folder takes the file's place") << "folder in place";
    QTest::newRow("file removed") << "remove file";
}

void TestLexiconFaults::fileTakenAwayWhileSaving() {
    QFETCH(QString, fault);
    // The temporary folder and everything in it go away when the test ends.
    QTemporaryDir top;
    const QString folder = top.filePath("Ahnen");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/Lexikon.LEX";
    const QByteArray old = header + "\n\nAlt#bleibt\n";
    writeFile(path, old);

    LexiconTable table;
    // With 3000 rows, the fault at row 1500 strikes in the middle of writing.
    for (int r = 0; r < 3000; ++r)
        table.appendRow(QStringLiteral("Begriff %1").arg(r));
    SaveProgress progress;
    SaveOutcome outcome = SaveOutcome::Written;
    try {
        // The callback receives each row index as the save goes on; at row 1500 it damages the
        // target in the chosen way.
        outcome = saveLexiconFile(table, path, progress, [&](qint64 row) {
            if (row != 1500)
                return;
            if (fault == "remove folder") {
                QVERIFY(QDir(folder).removeRecursively());
            } else if (fault == "folder in place") {
                QVERIFY(QFile::remove(path));
                QVERIFY(QDir().mkdir(path));
            } else {
                QVERIFY(QFile::remove(path));
            }
        });
    } catch (const LexiconFileError&) {
        // A save that throws counts the same as one that reports it cannot commit, so either way
        // of failing passes.
        outcome = SaveOutcome::CannotCommit;
    }

    if (fault == "remove file") {
        // Nothing stands in the way: the save puts the whole new file there.
        QCOMPARE(outcome, SaveOutcome::Written);
        ReadResult read = parseLexicon(readFile(path), ReadMode::Open);
        QCOMPARE(qint64(read.block.rows.size()), table.count());
        return;
    }
    QCOMPARE(outcome, SaveOutcome::CannotCommit);
    // "14" is also the mark a complete save ends on, while a refused line write stops at "12". So
    // all the rows were written, and only putting the file in place failed.
    QCOMPARE(progress.stepMark, QStringLiteral("14"));
    if (fault == "remove folder") {
        QVERIFY(!QFileInfo::exists(folder));
    } else {
        QVERIFY(QFileInfo(path).isDir());
        // The folder that took the file's place stays empty: the save put nothing into it.
        QCOMPARE(QDir(path).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
        // No half-written file is left beside it.
        QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
                 QStringList{"Lexikon.LEX"});
    }
}

// Runs the tests with a QCoreApplication and no GUI. The moc include below is needed because the
// Q_OBJECT class is defined in this file.
QTEST_GUILESS_MAIN(TestLexiconFaults)
#include "tst_lexiconfaults.moc"
