#include "lexicon/celltext.h"
#include "lexicon/duplicates.h"
#include "lexicon/lexicontable.h"

#include <QtTest>

class TestCellText : public QObject {
    Q_OBJECT
private slots:
    void singleLineCell_data();
    void singleLineCell();
    void explanationKeepsLineBreaks();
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
    QTest::newRow("CR LF is one blank") << "a\r\nb"
                                        << "a b";
    QTest::newRow("lone CR and lone LF") << "a\rb\nc"
                                         << "a b c";
    QTest::newRow("two line ends are two blanks") << "a\n\nb"
                                                  << "a  b";
    QTest::newRow("paragraph and line separators")
        << QString::fromUtf16(u"a\u2029b\u2028c") << "a b c";
}

void TestCellText::singleLineCell() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(singleLineCellText(text), expected);
    QCOMPARE(needsSingleLineCleaning(text), text != expected);
}

void TestCellText::explanationKeepsLineBreaks() {
    QCOMPARE(explanationCellText(u"Erste#\r\nzweite #Zeile"),
             QStringLiteral("Erste\r\nzweite Zeile"));
}

void TestCellText::nextDuplicateTerm_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("expected");
    const QStringList terms = {"Amt", "AMT", "Bann", "Chor", "chor"};
    QTest::newRow("from the top, letter case ignored") << terms << qint64(1) << qint64(1);
    QTest::newRow("row 0 counts as row 1") << terms << qint64(0) << qint64(1);
    QTest::newRow("below the first pair") << terms << qint64(2) << qint64(4);
    QTest::newRow("the last row") << terms << qint64(4) << qint64(4);
    QTest::newRow("past the last row") << terms << qint64(5) << qint64(-1);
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
