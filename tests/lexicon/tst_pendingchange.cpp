/*
 * Checks PendingChange, which folds a run of text edits into one range. Each edit gives a
 * position, a removed count and an added length, measured in the text as it is at that edit.
 * Afterwards, replacing removed() characters at start in the text as written with added()
 * characters of the present text must give the present text, and start must be the lowest edit
 * position.
 */
#include "lexicon/pendingchange.h"

#include <QString>
#include <QTest>

#include <tuple>
#include <vector>

using Edit = std::tuple<qint64, qint64, QString>; // position, removed, added
// Lets the edit list serve as a column of test data.
Q_DECLARE_METATYPE(std::vector<Edit>)

class TestPendingChange : public QObject {
    Q_OBJECT
private slots:
    void writingBackTheRangeGivesTheEditedText_data();
    void writingBackTheRangeGivesTheEditedText();
};

void TestPendingChange::writingBackTheRangeGivesTheEditedText_data() {
    QTest::addColumn<QString>("written");
    QTest::addColumn<std::vector<Edit>>("edits");
    const QString text = QStringLiteral("Taufe des Kindes\nim Jahre 1750");
    QTest::newRow("one key") << text << std::vector<Edit>{{5, 0, QStringLiteral("n")}};
    QTest::newRow("keys in a row") << text
                                   << std::vector<Edit>{{0, 0, QStringLiteral("a")},
                                                        {1, 0, QStringLiteral("b")},
                                                        {2, 0, QStringLiteral("c")}};
    // Three backspaces at 9, 8 and 7: the range must start at 7, and writing it back must drop
    // those three characters.
    QTest::newRow("backspaces") << text
                                << std::vector<Edit>{
                                       {9, 1, QString()}, {8, 1, QString()}, {7, 1, QString()}};
    QTest::newRow("second edit before the first")
        << text << std::vector<Edit>{{20, 2, QStringLiteral("xyz")}, {3, 0, QStringLiteral("Q")}};
    QTest::newRow("second edit after the first")
        << text << std::vector<Edit>{{3, 4, QStringLiteral("Q")}, {20, 0, QStringLiteral("xy")}};
    QTest::newRow("second edit overlaps the first")
        << text << std::vector<Edit>{{5, 2, QStringLiteral("abcdef")}, {8, 6, QStringLiteral("Z")}};
    QTest::newRow("second edit swallows the first")
        << text << std::vector<Edit>{{10, 1, QStringLiteral("###")}, {2, 20, QString()}};
    // A paste with separators, which are taken out again at once.
    QTest::newRow("paste, then removal inside it")
        << text
        << std::vector<Edit>{{4, 0, QStringLiteral("a#b#")}, {5, 1, QString()}, {6, 1, QString()}};
    QTest::newRow("whole text replaced")
        << text << std::vector<Edit>{{0, text.size(), QStringLiteral("neu")}};
    QTest::newRow("at the end of an empty text")
        << QString() << std::vector<Edit>{{0, 0, QStringLiteral("x")}, {1, 0, QStringLiteral("y")}};
}

void TestPendingChange::writingBackTheRangeGivesTheEditedText() {
    QFETCH(QString, written);
    QFETCH(std::vector<Edit>, edits);
    QString present = written;
    PendingChange change;
    for (const auto& [position, removed, added] : edits) {
        present.replace(position, removed, added);
        // add receives only the added length; the added characters themselves are read later from
        // present.
        change.add(position, removed, added.size());
    }
    QVERIFY(change.pending);
    QString writtenBack = written;
    // removed() counts characters of the written text and added() counts characters of the present
    // text, both from the same start.
    writtenBack.replace(change.start, change.removed(), present.mid(change.start, change.added()));
    QCOMPARE(writtenBack, present);
    // The range is no wider than the edits made it.
    qint64 lowest = written.size();
    for (const auto& edit : edits)
        lowest = std::min(lowest, std::get<0>(edit));
    QCOMPARE(change.start, lowest);
}

QTEST_APPLESS_MAIN(TestPendingChange)
#include "tst_pendingchange.moc"
