#include "textarea/styledtext.h"
#include "textarea/textpieces.h"

#include <QGlyphRun>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QtTest>

#include <random>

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

// Words of varying length in no fixed order, as in a transcription: lines wrapped from two
// different places come together again after a line or two.
QString prose(qsizetype size) {
    static const QStringList pool{"Abschrift",  "Blatt", "getauft", "wurde", "das",
                                  "Kind",       "des",   "Johann",  "Pate",  "war",
                                  "Kirchspiel", "am",    "Sonntag", "Oculi", "Zeugen"};
    QString text;
    text.reserve(size + 16);
    for (quint32 state = 1; text.size() < size;) {
        state = state * 1103515245u + 12345u;
        text += pool.at((state >> 16) % pool.size());
        text += u' ';
    }
    text.truncate(size);
    return text;
}

// Where each line starts, its top, and where its first and its middle letter stand across (in
// a right-to-left paragraph the first at the right). Carets are not compared: the toolkit
// places one between its own runs of a long paragraph, or between a left-to-right and a
// right-to-left run, by the character before it.
struct Lines {
    QList<qsizetype> starts;
    QList<qreal> tops;
    QList<qreal> firsts;
    QList<qreal> middles;
    void addAcross(const QTextLine& line) {
        const auto leftOf = [&line](int position) {
            qreal left = 1e9;
            for (const QGlyphRun& run : line.glyphRuns(position, 1))
                left = std::min(left, run.positions().value(0).x());
            return left;
        };
        firsts.append(leftOf(line.textStart()));
        middles.append(leftOf(line.textStart() + line.textLength() / 2));
    }
};

// The lines as the pieces lay them out, asked for in order.
Lines pieceLines(TextPieces& pieces) {
    Lines lines;
    for (int i = 0; i < pieces.count(); ++i) {
        const QTextLayout& layout = pieces.layout(i);
        for (int l = 0; l < layout.lineCount(); ++l) {
            const QTextLine line = layout.lineAt(l);
            lines.starts.append(pieces.start(i) + line.textStart());
            lines.tops.append(pieces.top(i) + line.y());
            lines.addAcross(line);
        }
    }
    return lines;
}

// The lines of the same text with each paragraph laid out whole.
Lines wholeLines(const StyledText& text, const QFont& font, qreal width) {
    Lines lines;
    qsizetype from = 0;
    qreal top = 0;
    for (const QString& paragraph : text.text().split(u'\n')) {
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        // A right-to-left paragraph stands flush right, as in the toolkit's text area.
        const bool rightToLeft = paragraph.isRightToLeft();
        option.setTextDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        option.setAlignment(rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
        layout.setTextOption(option);
        QList<QTextLayout::FormatRange> formats;
        for (const StyledText::Run& run : text.boldRuns(from, from + paragraph.size())) {
            QTextLayout::FormatRange range;
            range.start = static_cast<int>(run.start - from);
            range.length = static_cast<int>(run.end - run.start);
            range.format.setFontWeight(QFont::Bold);
            formats.append(range);
        }
        layout.setFormats(formats);
        layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            lines.starts.append(from + line.textStart());
            lines.tops.append(top + y);
            y += line.height();
        }
        layout.endLayout();
        for (int l = 0; l < layout.lineCount(); ++l)
            lines.addAcross(layout.lineAt(l));
        top += y;
        from += paragraph.size() + 1;
    }
    return lines;
}

// Where the pieces' lines first differ from those of the text laid out whole (empty if nowhere).
QString lineDifference(TextPieces& pieces, const StyledText& text) {
    const Lines cut = pieceLines(pieces);
    const Lines whole = wholeLines(text, pieces.font(), pieces.width());
    for (qsizetype i = 0; i < std::max(cut.starts.size(), whole.starts.size()); ++i) {
        if (i >= cut.starts.size() || i >= whole.starts.size())
            return QStringLiteral("%1 lines against %2")
                .arg(cut.starts.size())
                .arg(whole.starts.size());
        // The toolkit shapes a long paragraph in runs of its own choosing: a glyph may stand a
        // fraction of a pixel apart.
        if (cut.starts[i] != whole.starts[i] || cut.tops[i] != whole.tops[i] ||
            std::abs(cut.firsts[i] - whole.firsts[i]) >= 1 ||
            std::abs(cut.middles[i] - whole.middles[i]) >= 1)
            return QStringLiteral("line %1: start %2, top %3, letters at %4 and %5 against %6, "
                                  "%7, %8 and %9")
                .arg(i)
                .arg(cut.starts[i])
                .arg(cut.tops[i])
                .arg(cut.firsts[i])
                .arg(cut.middles[i])
                .arg(whole.starts[i])
                .arg(whole.tops[i])
                .arg(whole.firsts[i])
                .arg(whole.middles[i]);
    }
    return {};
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
    void anEditLaysOutOnlyTheLinesItMoves_data();
    void anEditLaysOutOnlyTheLinesItMoves();
    void linesAcrossAPieceBoundary();
    void cutParagraphsWrapAsLaidOutWhole_data();
    void cutParagraphsWrapAsLaidOutWhole();
    void farIntoAParagraphShownAtOnceSettledLater();
    void editsInAnyOrderKeepTheLines();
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

void TestTextPieces::anEditLaysOutOnlyTheLinesItMoves_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("added");
    // The piece changed, the one before it (its last line may take up a word) and, where its
    // lines move, the ones behind until they agree again: after a new paragraph that may be
    // many lines on (-1: no bound).
    QTest::addColumn<int>("layouts");
    QTest::newRow("a letter typed in the middle") << 1500 << 0 << "x" << 3;
    QTest::newRow("a letter deleted at the end") << 4999 << 1 << "" << 2;
    QTest::newRow("a line feed typed") << 1500 << 0 << "\n" << -1;
    // -1: at the start of the middle piece, which then holds only what is behind the line feed.
    QTest::newRow("a line feed typed at the start of a piece") << -1 << 0 << "\n" << -1;
    QTest::newRow("a word deleted at the start of a piece") << -1 << 8 << "" << -1;
}

void TestTextPieces::anEditLaysOutOnlyTheLinesItMoves() {
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, added);
    StyledText text;
    text.setText(prose(5000));
    TextPieces pieces(text, 500);
    pieces.setWidth(300);
    for (int i = 0; i < pieces.count(); ++i)
        pieces.layout(i);
    if (position < 0)
        position = static_cast<int>(pieces.start(pieces.count() / 2));
    const qint64 made = pieces.layoutsMade();
    text.remove(position, removed);
    const qsizetype inserted = text.insert(position, added, StyledText::Format::FollowCaret);
    pieces.change(position, removed, inserted);
    QCOMPARE(joined(pieces, text), text.text());
    for (int i = 0; i < pieces.count(); ++i)
        pieces.layout(i);
    QFETCH(int, layouts);
    if (layouts >= 0)
        QVERIFY(pieces.layoutsMade() - made <= layouts);
    const QString difference = lineDifference(pieces, text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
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

void TestTextPieces::cutParagraphsWrapAsLaidOutWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("boldFirstLine");
    const QString hebrew = QStringLiteral("\u05E9\u05DC\u05D5\u05DD \u05E2\u05D5\u05DC\u05DD ");
    QTest::newRow("one paragraph of words") << words(20000) << 500 << 300 << false;
    QTest::newRow("paragraphs, the first one bold")
        << words(9000, 3000) + QStringLiteral("\n") << 500 << 300 << true;
    QTest::newRow("lines longer than half a piece") << words(5000) << 120 << 1500 << false;
    QTest::newRow("one word wrapped anywhere") << QString(3000, u'x') << 250 << 250 << false;
    QTest::newRow("letters with combining accents")
        << QStringLiteral("Kirchenbu\u0308cher des Cafe\u0301 ").repeated(400) << 400 << 280
        << false;
    QTest::newRow("right to left, with Latin words")
        << (hebrew.repeated(3) + QStringLiteral("Taufbuch ")).repeated(150) << 400 << 300 << false;
    QTest::newRow("left to right, pieces starting in right-to-left words")
        << (QStringLiteral("Taufbuch ") + hebrew.repeated(12)).repeated(60) << 400 << 300 << false;
}

void TestTextPieces::cutParagraphsWrapAsLaidOutWhole() {
    QFETCH(QString, text);
    QFETCH(int, limit);
    QFETCH(int, width);
    QFETCH(bool, boldFirstLine);
    StyledText styled;
    styled.setText(text);
    if (boldFirstLine)
        styled.setBold(0, styled.firstLineLength());
    TextPieces pieces(styled, limit);
    pieces.setWidth(width);
    QVERIFY(pieces.count() > 4);
    // Asked for at the end first: the pieces before it are found on the way.
    pieces.caretRect(styled.size());
    QString difference = lineDifference(pieces, styled);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Edits: the lines around them wrap anew, and the pieces behind agree with them again.
    struct Edit {
        qsizetype at;
        qsizetype removed;
        QString added;
    };
    const qsizetype middle = styled.size() / 2;
    const qsizetype boundary = pieces.start(pieces.count() / 2);
    for (const Edit& edit :
         {Edit{middle, 0, QStringLiteral("x")}, Edit{middle, 1, {}},
          Edit{boundary, 0, QStringLiteral("Kirchspielschreiber ")}, Edit{boundary - 3, 6, {}},
          Edit{middle / 2, 0, QStringLiteral("\n")}, Edit{middle / 2, 1, {}}}) {
        styled.remove(edit.at, edit.removed);
        const qsizetype added = styled.insert(edit.at, edit.added, StyledText::Format::FollowCaret);
        pieces.change(edit.at, edit.removed, added);
        pieces.caretRect(edit.at);
        difference = lineDifference(pieces, styled);
        QVERIFY2(difference.isEmpty(),
                 qPrintable(QStringLiteral("after an edit at %1: ").arg(edit.at) + difference));
    }
    // A new width, looked at in the middle first.
    pieces.setWidth(width * 2 / 3);
    pieces.positionAt(QPointF(0, pieces.height() / 2));
    difference = lineDifference(pieces, styled);
    QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("a new width: ") + difference));
}

void TestTextPieces::farIntoAParagraphShownAtOnceSettledLater() {
    StyledText text;
    text.setText(prose(200000));
    TextPieces pieces(text, 1000);
    pieces.setWidth(400);
    QVERIFY(pieces.count() > 2 * TextPieces::walkLimit);
    // The end is laid out at once, as if its piece started a line.
    const qint64 made = pieces.layoutsMade();
    const QRectF end = pieces.caretRect(text.size());
    QVERIFY(pieces.layoutsMade() - made <= 2);
    QVERIFY(pieces.isSettling());
    QCOMPARE(pieces.positionAt(end.center()), text.size());
    // A few pieces at a time the walk reaches it; then its lines are the paragraph's own.
    int steps = 0;
    while (pieces.settleSome(8))
        ++steps;
    QVERIFY(steps > 2);
    QVERIFY(!pieces.isSettling());
    const QString difference = lineDifference(pieces, text);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestTextPieces::editsInAnyOrderKeepTheLines() {
    // Edits, widths, text being composed and questions at random places, the lines compared
    // with the whole paragraphs now and then: the order of things must not matter.
    std::mt19937 random(26);
    const auto below = [&random](qsizetype n) { return static_cast<qsizetype>(random() % n); };
    const QStringList pool{QStringLiteral("Kirchenbu\u0308cher"),
                           QStringLiteral("\u05E9\u05DC\u05D5\u05DD"),
                           QString(70, u'x'),
                           QStringLiteral("Pate"),
                           QStringLiteral("getauft"),
                           QStringLiteral("am")};
    const auto someWords = [&](int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += pool.at(below(pool.size())) + (below(40) == 0 ? u'\n' : u' ');
        return text;
    };
    for (int round = 0; round < 12; ++round) {
        StyledText text;
        text.setText(someWords(200 + static_cast<int>(below(1500))));
        if (below(2) == 0)
            text.setBold(0, text.firstLineLength());
        TextPieces pieces(text, 50 + below(600));
        pieces.setWidth(80 + below(900));
        bool composing = false;
        for (int step = 0; step < 40; ++step) {
            const qsizetype at = below(text.size() + 1);
            switch (below(8)) {
            case 0:
            case 1: {
                const QString added =
                    below(3) == 0 ? QStringLiteral("\n") : someWords(1 + below(4));
                text.insert(at, added, StyledText::Format::FollowCaret);
                pieces.change(at, 0, added.size());
                break;
            }
            case 2: {
                const qsizetype removed = std::min<qsizetype>(text.size() - at, 1 + below(50));
                text.remove(at, removed);
                pieces.change(at, removed, 0);
                break;
            }
            case 3:
                pieces.caretRect(at);
                break;
            case 4:
                pieces.positionAt(
                    QPointF(below(300), below(static_cast<qsizetype>(pieces.height()) + 1)));
                break;
            case 5:
                pieces.settleSome(1 + static_cast<int>(below(4)));
                break;
            case 6:
                pieces.setWidth(80 + below(900));
                break;
            case 7:
                pieces.setPreedit(at, composing ? QString() : QStringLiteral("Kirchspiel "));
                composing = !composing;
                pieces.caretRect(at);
                break;
            default:
                break;
            }
            if (composing || below(4) != 0)
                continue;
            while (pieces.settleSome(8)) {
            }
            QCOMPARE(joined(pieces, text), text.text());
            const QString difference = lineDifference(pieces, text);
            QVERIFY2(difference.isEmpty(),
                     qPrintable(QStringLiteral("round %1, step %2: ").arg(round).arg(step) +
                                difference));
        }
    }
}

QTEST_MAIN(TestTextPieces)
#include "tst_textpieces.moc"
