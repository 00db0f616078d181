#include "textarea/styledtext.h"
#include "textarea/textpieces.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest>

namespace {
// Words of varying length, blanks between them, a line feed after every paragraphLength
// characters (none for 0).
QString words(qsizetype size, qsizetype paragraphLength = 0) {
    static const QStringList pool{"Abschrift", "Blatt", "getauft", "wurde", "das",
                                  "Kind",      "des",   "Johann",  "Pate",  "war"};
    QString text;
    text.reserve(size + 16);
    for (int i = 0; text.size() < size; ++i) {
        text += pool.at(i % pool.size());
        text += paragraphLength > 0 && text.size() % paragraphLength < 8 ? u'\n' : u' ';
    }
    text.truncate(size);
    return text;
}

// The pieces' characters put together again, with the line feeds that end them.
QString joined(TextPieces& pieces, const StyledText& text) {
    QString result;
    for (int i = 0; i < pieces.count(); ++i) {
        result += text.text().mid(pieces.start(i), pieces.length(i));
        if (pieces.start(i) + pieces.length(i) < text.size() &&
            (i + 1 == pieces.count() || pieces.start(i + 1) > pieces.start(i) + pieces.length(i)))
            result += u'\n';
    }
    return result;
}
} // namespace

class TestTextPieces : public QObject {
    Q_OBJECT
private slots:
    void piecesCoverTheText_data();
    void piecesCoverTheText();
    void onlyWhatIsAskedForIsLaidOut();
    void positionsAndPointsRoundTrip();
    void anEditLaysOutOnlyItsPiece_data();
    void anEditLaysOutOnlyItsPiece();
    void linesAcrossAPieceBoundary();
};

void TestTextPieces::piecesCoverTheText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<bool>("cutAtBlanks");
    QTest::newRow("one paragraph of words") << words(1000) << 100 << true;
    QTest::newRow("paragraphs") << words(1000, 230) << 100 << true;
    QTest::newRow("no blank anywhere: hard cuts") << QString(1000, u'x') << 100 << false;
    QTest::newRow("empty lines and a line feed at the end") << "a\n\n\nb\n" << 100 << true;
    QTest::newRow("empty") << "" << 100 << true;
    QTest::newRow("a character of two halves at the limit")
        << QString(99, u'x') + QString::fromUtf8("😀") + QString(50, u'x') << 100 << false;
    QTest::newRow("letters with combining accents, no blank")
        << QStringLiteral("e\u0301").repeated(300) << 101 << false;
    QTest::newRow("a blank with an accent on it at the cut")
        << QString(60, u'x') + QStringLiteral(" \u0301") + QString(80, u'x') << 100 << false;
    QTest::newRow("flags, no blank")
        << QString::fromUcs4(U"\U0001F1E9\U0001F1EA").repeated(100) << 99 << false;
}

void TestTextPieces::piecesCoverTheText() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(bool, cutAtBlanks);
    StyledText styled;
    styled.setText(text);
    TextPieces pieces(styled, limit);
    QCOMPARE(joined(pieces, styled), text);
    // One piece for each paragraph at least, the empty last one included.
    QVERIFY(pieces.count() >= text.count(u'\n') + 1);
    for (int i = 0; i < pieces.count(); ++i) {
        QVERIFY(pieces.length(i) <= limit);
        const qsizetype end = pieces.start(i) + pieces.length(i);
        if (end >= text.size() || text.at(end) == u'\n')
            continue;
        // A cut inside a paragraph: behind a blank where there is one, never inside a character.
        if (cutAtBlanks)
            QCOMPARE(text.at(end - 1), u' ');
        QVERIFY(!text.at(end - 1).isHighSurrogate());
        QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
        clusters.setPosition(end);
        QVERIFY2(clusters.isAtBoundary(), qPrintable(QString::number(end)));
    }
}

void TestTextPieces::onlyWhatIsAskedForIsLaidOut() {
    StyledText text;
    text.setText(words(1 << 20)); // one paragraph of a megabyte
    TextPieces pieces(text);
    pieces.setWidth(600);
    QVERIFY(pieces.count() >= (1 << 20) / TextPieces::defaultPieceLimit);
    QCOMPARE(pieces.laidOutCharacters(), 0);
    const qreal estimated = pieces.height();
    QVERIFY(estimated > 100 * pieces.lineHeight());

    // The top of the text and a place in the middle: a piece each.
    QCOMPARE(pieces.positionAt(QPointF(0, 0)), 0);
    const qsizetype middle = text.size() / 2;
    const QRectF caret = pieces.caretRect(middle);
    QCOMPARE(pieces.positionAt(caret.center()), middle);
    QVERIFY(pieces.laidOutCharacters() <= 2 * TextPieces::defaultPieceLimit);
    // The heights follow what was laid out; the pieces stay stacked.
    for (const int i : {0, pieces.pieceOf(middle), pieces.count() - 1})
        QCOMPARE(pieces.top(i) + pieces.pieceHeight(i), pieces.top(i + 1));
    QCOMPARE(pieces.top(pieces.count()), pieces.height());
    // Scrolled through the whole text, only the layouts near the view stay.
    for (int i = 0; i < pieces.count(); ++i) {
        pieces.layout(i);
        pieces.keepLayoutsNear(i, i);
    }
    QVERIFY(pieces.laidOutCharacters() <=
            (TextPieces::keptLayouts + 10) * TextPieces::defaultPieceLimit);
    QVERIFY(pieces.isLaidOut(pieces.count() - 1));
    // A new width discards the layouts.
    pieces.setWidth(300);
    QCOMPARE(pieces.laidOutCharacters(), 0);
    QVERIFY(pieces.height() > estimated);
}

void TestTextPieces::positionsAndPointsRoundTrip() {
    StyledText text;
    text.setText(words(3000, 700) + QStringLiteral("\n\nEnde"));
    text.setBold(0, text.firstLineLength());
    TextPieces pieces(text, 250);
    pieces.setWidth(220);
    qreal lastY = -1;
    for (qsizetype position = 0; position <= text.size(); position += 7) {
        const QRectF caret = pieces.caretRect(position);
        QVERIFY(caret.height() > 0);
        QCOMPARE(pieces.positionAt(caret.center()), position);
        QVERIFY(caret.top() >= lastY); // the text runs downwards
        lastY = caret.top();
    }
    QCOMPARE(pieces.positionAt(QPointF(0, pieces.height() + 50)), text.size());
    QCOMPARE(pieces.positionAt(QPointF(0, -5)), 0);
}

void TestTextPieces::anEditLaysOutOnlyItsPiece_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("added");
    QTest::addColumn<int>("piecesChanged"); // difference in the number of pieces
    QTest::newRow("a letter typed in the middle") << 1500 << 0 << "x" << 0;
    QTest::newRow("a letter deleted at the end") << 4999 << 1 << "" << 0;
    QTest::newRow("a line feed typed: the piece splits") << 1500 << 0 << "\n" << 1;
}

void TestTextPieces::anEditLaysOutOnlyItsPiece() {
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, added);
    StyledText text;
    text.setText(words(5000));
    TextPieces pieces(text, 500);
    pieces.setWidth(300);
    const int before = pieces.count();
    for (int i = 0; i < pieces.count(); ++i)
        pieces.layout(i);
    const qint64 made = pieces.layoutsMade();
    text.remove(position, removed);
    const qsizetype inserted = text.insert(position, added, StyledText::Format::FollowCaret);
    pieces.change(position, removed, inserted);
    QTEST(pieces.count() - before, "piecesChanged");
    QCOMPARE(joined(pieces, text), text.text());
    for (int i = 0; i < pieces.count(); ++i)
        pieces.layout(i);
    QFETCH(int, piecesChanged);
    QCOMPARE(pieces.layoutsMade() - made, 1 + piecesChanged);
}

void TestTextPieces::linesAcrossAPieceBoundary() {
    StyledText text;
    text.setText(words(2000));
    TextPieces pieces(text, 300);
    pieces.setWidth(200);
    const qsizetype second = pieces.start(1);
    const qreal x = pieces.caretRect(second + 3).x();
    // From the first line of the second piece up into the last line of the first, and back.
    const qsizetype above = pieces.lineAbove(second + 3, x);
    QVERIFY(above >= 0 && above < second);
    QCOMPARE(pieces.caretRect(above).bottom(), pieces.top(1));
    QCOMPARE(pieces.lineBelow(above, x), second + 3);
    QCOMPARE(pieces.lineAbove(3, x), -1);
    QCOMPARE(pieces.lineBelow(text.size(), x), -1);
    QCOMPARE(pieces.lineStart(second + 3), second);
    // At the right end of every line, up through the whole text and down again: each step goes
    // one line further, over wrapped lines and piece boundaries alike.
    for (const bool up : {true, false}) {
        qsizetype position = up ? text.size() : 0;
        int steps = 0;
        for (;;) {
            const qsizetype next =
                up ? pieces.lineAbove(position, 10000) : pieces.lineBelow(position, 10000);
            if (next < 0)
                break;
            const qreal step = pieces.caretRect(next).top() - pieces.caretRect(position).top();
            QVERIFY2(up ? step < 0 : step > 0, qPrintable(QString::number(next)));
            position = next;
            ++steps;
        }
        QCOMPARE(qRound(pieces.height() / pieces.lineHeight()), steps + 1);
    }
    QVERIFY(pieces.lineEnd(above) < second);
}

QTEST_MAIN(TestTextPieces)
#include "tst_textpieces.moc"
