/*
 * Tests how text is cleaned on its way into a lexicon cell, and how the line writer refuses a cell
 * that was not cleaned. A '#' separates cells in a written line, so single-line cells lose every
 * '#' and turn each line end into a blank, while explanations lose '#' but keep their line breaks.
 * The setter tests go through LexiconTable's append, set and range replace. The writer test loads
 * raw bytes with replaceAll, so composeLine sees them uncleaned. The last test checks where the
 * search for the next duplicate term lands.
 */
#include "lexicon/celltext.h"
#include "lexicon/duplicates.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"

#include <QtTest>

class TestCellText : public QObject {
    Q_OBJECT
private slots:
    void singleLineCell_data();
    void singleLineCell();
    void explanationKeepsLineBreaks();
    void everySetterCleans_data();
    void everySetterCleans();
    void writerRefusesABrokenCell_data();
    void writerRefusesABrokenCell();
    void nextDuplicateTerm_data();
    void nextDuplicateTerm();
};

void TestCellText::singleLineCell_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("plain text stays") << "Abendmahl"
                                      << "Abendmahl";
    QTest::newRow("separators go") << "#Tau#fe#"
                                   << "Taufe";
    // CR LF counts as one line end, so it gives one blank, not two.
    QTest::newRow("CR LF is one blank") << "a\r\nb"
                                        << "a b";
    QTest::newRow("lone CR and lone LF") << "a\rb\nc"
                                         << "a b c";
    // Each line end becomes its own blank; none are merged.
    QTest::newRow("two line ends are two blanks") << "a\n\nb"
                                                  << "a  b";
    // They end no line of the file: a cell keeps them.
    QTest::newRow("paragraph and line separators kept")
        << QString::fromUtf16(u"a\u2029b\u2028c") << QString::fromUtf16(u"a\u2029b\u2028c");
    QTest::newRow("a family tree's occupation with a hash")
        << "Zimmermann#Tischler"
        << "ZimmermannTischler";
}

void TestCellText::singleLineCell() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(singleLineCellText(text), expected);
    // needsSingleLineCleaning must be true exactly when cleaning would change the text, which here
    // is every row but the plain text and the separator rows.
    QCOMPARE(needsSingleLineCleaning(text), text != expected);
}

void TestCellText::explanationKeepsLineBreaks() {
    QCOMPARE(explanationCellText(u"Erste#\r\nzweite #Zeile"),
             QStringLiteral("Erste\r\nzweite Zeile"));
}

// Whatever way text goes into a cell (the take-over of a family tree appends rows, a screen
// reader's edit sets a cell or a range of it), the cell holds it cleaned.
void TestCellText::everySetterCleans_data() {
    QTest::addColumn<QString>("way");
    // Column 0 is the term, 1 the explanation, 2 the kind and 3 the English cell, as the rows
    // below use them.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("appended term") << "append" << 0 << "Zimmermann#Tischler"
                                   << "ZimmermannTischler";
    QTest::newRow("term set") << "set" << 0 << "Zimmer#mann\r\nTischler"
                              << "Zimmermann Tischler";
    // The trailing LF becomes a blank and stays: setting a cell does not trim it.
    QTest::newRow("kind set") << "set" << 2 << "Be#ruf\n" << "Beruf ";
    QTest::newRow("English set, separators kept")
        << "set" << 3 << QString::fromUtf16(u"car#penter\u2028joiner")
        << QString::fromUtf16(u"carpenter\u2028joiner");
    QTest::newRow("explanation set, line breaks kept")
        << "set" << 1 << "aus #OCCU\r\nzweite" << "aus OCCU\r\nzweite";
    // "#\n#" is put between "Ab" and "tei" of "Abtei": the hashes go, and the LF becomes a blank
    // in a term but stays in the explanation.
    QTest::newRow("range of a term") << "range" << 0 << "#\n#" << "Ab tei";
    QTest::newRow("range of the explanation") << "range" << 1 << "#\n#" << "Ab\ntei";
}

void TestCellText::everySetterCleans() {
    QFETCH(QString, way);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    LexiconTable table;
    if (way == "append") {
        table.appendRow(text);
    } else {
        table.appendRow();
        if (way == "set") {
            table.setCell(0, column, text);
        } else {
            table.setCell(0, column, QStringLiteral("Abtei"));
            LexiconTable::HeldRows previous;
            // Start 2 and length 0 insert without removing anything; previous receives what the
            // undo needs.
            QVERIFY(table.replaceInCell(0, column, 2, 0, text, &previous));
            QCOMPARE(previous.rows.size(), size_t(1)); // the undo history keeps the whole row
        }
    }
    QCOMPARE(table.cell(0, column), expected);
    // The cleaned cell must also pass the writer, which throws on a broken cell.
    QVERIFY(!composeLine(table, 0).isEmpty());
}

// A cell that would split or end its line is never written: the writer reports it as a fault
// of the program (the file's bytes rewritten in place can hold anything).
void TestCellText::writerRefusesABrokenCell_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<QByteArray>("cell");
    QTest::addColumn<bool>("broken");
    QTest::newRow("hash in the term") << 0 << QByteArray("Zimmermann#Tischler") << true;
    QTest::newRow("hash in the explanation") << 1 << QByteArray("a#b") << true;
    QTest::newRow("hash after a line break in the explanation")
        << 1 << QByteArray("a\r\nb#c") << true;
    QTest::newRow("LF in the kind") << 2 << QByteArray("a\nb") << true;
    QTest::newRow("CR in the English cell") << 3 << QByteArray("a\rb") << true;
    QTest::newRow("line breaks in the explanation") << 1 << QByteArray("a\r\nb\nc") << false;
    QTest::newRow("line break at the end of a term, trimmed") << 0 << QByteArray("a\n") << false;
    QTest::newRow("line separator in the term") << 0 << QByteArray("a\xE2\x80\xA8" "b") << false;
}

void TestCellText::writerRefusesABrokenCell() {
    QFETCH(int, column);
    QFETCH(QByteArray, cell);
    QFETCH(bool, broken);
    LexiconBlock block;
    // The bytes go in through replaceAll, past the setters, so the cell reaches composeLine
    // exactly as given.
    block.bytes = cell;
    LexiconRowSpan span;
    span.length[column] = static_cast<LexiconCellLength>(cell.size());
    block.rows.push_back(span);
    LexiconTable table;
    table.replaceAll(std::move(block));
    if (broken)
        QVERIFY_THROWS_EXCEPTION(BrokenCellError, composeLine(table, 0));
    else
        QCOMPARE(composeLine(table, 0).count('#'), 3);
}

void TestCellText::nextDuplicateTerm_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("expected");
    // Only neighbouring rows are compared, with letter case ignored, and the later row of a pair
    // is returned: here that is rows 1 and 4.
    const QStringList terms = {"Amt", "AMT", "Bann", "Chor", "chor"};
    QTest::newRow("from the top, letter case ignored") << terms << qint64(1) << qint64(1);
    QTest::newRow("row 0 counts as row 1") << terms << qint64(0) << qint64(1);
    QTest::newRow("below the first pair") << terms << qint64(2) << qint64(4);
    QTest::newRow("the last row") << terms << qint64(4) << qint64(4);
    QTest::newRow("past the last row") << terms << qint64(5) << qint64(-1);
    // The two "a" rows are not next to each other, so no row is found.
    QTest::newRow("no pair at all") << QStringList{"a", "b", "a"} << qint64(1) << qint64(-1);
    QTest::newRow("empty table") << QStringList{} << qint64(1) << qint64(-1);
}

void TestCellText::nextDuplicateTerm() {
    QFETCH(QStringList, terms);
    QFETCH(qint64, start);
    QFETCH(qint64, expected);
    LexiconTable table;
    for (const QString& term : terms)
        table.appendRow(term);
    QCOMPARE(nextDuplicateTermRow(table, start), expected);
}

QTEST_MAIN(TestCellText)
#include "tst_celltext.moc"
