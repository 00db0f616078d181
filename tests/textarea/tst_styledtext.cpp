/*
 * Tests StyledText, a plain string with a list of bold runs, by writing each case as a single
 * string in which asterisks mark the bold stretches. parsed turns such a string into a StyledText
 * and marked turns one back, so every row gives the text and its runs before and after together.
 * The slots cover clearing part of a run, edits and the format that inserted text takes, line-end
 * normalisation, keeping the first line's length in step with edits, and stepping by words.
 */
#include "textarea/styledtext.h"

#include <QtTest>

namespace {
// Texts with their bold runs written between asterisks: "*Kopf*\nRumpf".
StyledText parsed(const QString& marked) {
    StyledText text;
    QString plain;
    std::vector<std::pair<qsizetype, qsizetype>> runs;
    // runStart is -1 outside a run: an odd asterisk opens a run at the current plain length and
    // the next one closes it, so "*ab*c" gives "abc" with the run (0, 2).
    qsizetype runStart = -1;
    for (const QChar c : marked) {
        if (c != u'*') {
            plain += c;
        } else if (runStart < 0) {
            runStart = plain.size();
        } else {
            runs.emplace_back(runStart, plain.size());
            runStart = -1;
        }
    }
    // The runs are set only after setText, as offsets into the plain string without its asterisks.
    text.setText(plain);
    for (const auto& [from, to] : runs)
        text.setBold(from, to);
    return text;
}

// Writes an asterisk wherever isBold changes from one character to the next, so runs that touch
// print as one run, and a run reaching the end is closed after the loop.
QString marked(const StyledText& text) {
    QString result;
    bool bold = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.isBold(i) != bold) {
            result += u'*';
            bold = !bold;
        }
        result += text.text().at(i);
    }
    if (bold)
        result += u'*';
    return result;
}
} // namespace

// Each slot with a _data twin runs once per row added there, and reads the row's columns by name.
class TestStyledText : public QObject {
    Q_OBJECT
private slots:
    void edits_data();
    void edits();
    void lineEndsBecomeLineFeeds_data();
    void lineEndsBecomeLineFeeds();
    void firstLineFollowsEdits();
    void words_data();
    void words();
    void setPlainCutsRuns_data();
    void setPlainCutsRuns();
};

void TestStyledText::setPlainCutsRuns_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QString>("after");
    // "Kopf\n Zeile" is 11 characters bold from 0 to 11; clearing 4 to 11 leaves the run (0, 4).
    QTest::newRow("the end of a run") << "*Kopf\n Zeile*" << 4 << 11 << "*Kopf*\n Zeile";
    // Clearing the middle splits one run into two: (0, 2) and (4, 6).
    QTest::newRow("the middle of a run") << "*abcdef*" << 2 << 4 << "*ab*cd*ef*";
    QTest::newRow("across two runs") << "*ab*c*de*" << 1 << 4 << "*a*bcd*e*";
    QTest::newRow("plain text stays plain") << "ab*c*" << 0 << 2 << "ab*c*";
}

void TestStyledText::setPlainCutsRuns() {
    QFETCH(QString, before);
    QFETCH(int, from);
    QFETCH(int, to);
    StyledText text = parsed(before);
    text.setPlain(from, to);
    QTEST(marked(text), "after");
}

void TestStyledText::edits_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("removed");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<int>("format"); // StyledText::Format
    QTest::addColumn<QString>("after");
    // Kept as int in the table and turned back into StyledText::Format where the row is used.
    const int follow = int(StyledText::Format::FollowCaret);
    const int plain = int(StyledText::Format::Plain);
    // The rows show FollowCaret taking the format of the character before the position, except at
    // the very start or just after a line feed, where it takes the character after it.
    QTest::newRow("typed inside the bold line is bold")
        << "*Kopf*\nRumpf" << 2 << 0 << "xx" << follow << "*Koxxpf*\nRumpf";
    QTest::newRow("typed behind the bold line's end is bold")
        << "*Kopf*\nRumpf" << 4 << 0 << "s" << follow << "*Kopfs*\nRumpf";
    QTest::newRow("typed at the very start takes the first character's format")
        << "*Kopf*\nRumpf" << 0 << 0 << "N" << follow << "*NKopf*\nRumpf";
    QTest::newRow("typed at a plain paragraph's start is plain")
        << "*Kopf*\nRumpf" << 5 << 0 << "a" << follow << "*Kopf*\naRumpf";
    QTest::newRow("typed at a bold paragraph's start after plain text is bold")
        << "Kopf\n*Rumpf*" << 5 << 0 << "a" << follow << "Kopf\n*aRumpf*";
    QTest::newRow("typed at plain text's start before bold text is plain")
        << "ab*cd*" << 1 << 0 << "x" << follow << "axb*cd*";
    QTest::newRow("typed into an empty text is plain") << "" << 0 << 0 << "a" << follow << "a";
    QTest::newRow("a line feed typed in the bold line carries its format")
        << "*Kopf*" << 4 << 0 << "\nx" << follow << "*Kopf\nx*";
    // Plain text of four characters inserted at 2 splits the run (0, 4) into (0, 2) and (6, 8).
    QTest::newRow("pasted into the bold line is plain and cuts the run")
        << "*Kopf*" << 2 << 0 << "-x\ny" << plain << "*Ko*-x\ny*pf*";
    QTest::newRow("pasted at the bold line's end stays plain")
        << "*Kopf*" << 4 << 0 << "\nRumpf" << plain << "*Kopf*\nRumpf";
    QTest::newRow("removed inside a run shortens it")
        << "*Kopf*\nRumpf" << 1 << 2 << "" << follow << "*Kf*\nRumpf";
    QTest::newRow("removed across a run's end cuts it")
        << "*Kopf*\nRumpf" << 2 << 4 << "" << follow << "*Ko*umpf";
    QTest::newRow("a run removed whole goes") << "a*b*c" << 1 << 1 << "" << follow << "ac";
    // Removing "c" moves the run (3, 5) to (2, 4), where it touches (0, 2) and must be merged into
    // (0, 4).
    QTest::newRow("two runs joined by the removal are one")
        << "*ab*c*de*" << 2 << 1 << "" << follow << "*abde*";
    QTest::newRow("runs behind the change move")
        << "ab\n*cd*" << 0 << 1 << "xyz" << plain << "xyzb\n*cd*";
}

void TestStyledText::edits() {
    QFETCH(QString, before);
    QFETCH(int, position);
    QFETCH(int, removed);
    QFETCH(QString, inserted);
    QFETCH(int, format);
    StyledText text = parsed(before);
    // Removing and then inserting at the same position acts as one replacing edit; rows with
    // nothing removed or nothing inserted test one half only.
    text.remove(position, removed);
    text.insert(position, inserted, StyledText::Format(format));
    QTEST(marked(text), "after");
    // The runs stay sorted and apart: one run per stretch of bold characters.
    const std::vector<StyledText::Run>& runs = text.boldRuns();
    // The strict less-than fails on runs that only touch, so neighbouring runs must have been
    // merged.
    for (size_t i = 1; i < runs.size(); ++i)
        QVERIFY(runs[i - 1].end < runs[i].start);
}

void TestStyledText::lineEndsBecomeLineFeeds_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("CR LF is one line feed") << "a\r\nb\r\n"
                                            << "a\nb\n";
    QTest::newRow("a lone CR") << "a\rb"
                               << "a\nb";
    QTest::newRow("paragraph and line separators")
        << QString("a" + QString(QChar::ParagraphSeparator) + "b" + QString(QChar::LineSeparator) +
                   "c")
        << "a\nb\nc";
    QTest::newRow("a no-break space stays")
        << QString("a" + QString(QChar::Nbsp) + "b") << QString("a" + QString(QChar::Nbsp) + "b");
}

void TestStyledText::lineEndsBecomeLineFeeds() {
    QFETCH(QString, text);
    StyledText set;
    set.setText(text);
    QTEST(set.text(), "expected");
    StyledText inserted;
    inserted.setText(QStringLiteral("<>"));
    // insert returns the length after normalisation: "a\r\nb\r\n" has 6 characters but adds 4.
    const qsizetype added = inserted.insert(1, text, StyledText::Format::Plain);
    QFETCH(QString, expected);
    QCOMPARE(inserted.text(), u'<' + expected + u'>');
    QCOMPARE(added, expected.size());
}

void TestStyledText::firstLineFollowsEdits() {
    StyledText text;
    text.setText(QStringLiteral("Kopf\nRumpf\nFuss"));
    QCOMPARE(text.firstLineLength(), 4);
    text.insert(2, QStringLiteral("xx"), StyledText::Format::Plain);
    QCOMPARE(text.firstLineLength(), 6);
    // "Koxxpf\n..." becomes "Ka\nbxxpf\n...", so the first break is now at 2.
    text.insert(1, QStringLiteral("a\nb"), StyledText::Format::Plain);
    QCOMPARE(text.firstLineLength(), 2);
    // Position 8 is the break after "bxxpf", behind the first one, so the first line stays 2 long.
    text.insert(8, QStringLiteral("\n"), StyledText::Format::Plain); // behind the first break
    QCOMPARE(text.firstLineLength(), 2);
    text.remove(2, 1); // the first break goes: the next one counts
    QCOMPARE(text.firstLineLength(), text.text().indexOf(u'\n'));
    text.remove(0, text.text().lastIndexOf(u'\n') + 1);
    QCOMPARE(text.text(), QStringLiteral("Fuss"));
    QCOMPARE(text.firstLineLength(), 4);
    // A line feed added at the end of "Fuss" ends the first line, which stays 4 long.
    text.insert(4, QStringLiteral("\n"), StyledText::Format::Plain);
    QCOMPARE(text.firstLineLength(), 4);
}

void TestStyledText::words_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("next");
    QTest::addColumn<int>("wordStart");
    QTest::addColumn<int>("wordEnd");
    // Position 2 lies in "Taufe": the word is 0 to 5 and the next word starts at 6.
    QTest::newRow("inside a word") << "Taufe des Kindes" << 2 << 0 << 6 << 0 << 5;
    QTest::newRow("at a word's start") << "Taufe des Kindes" << 6 << 0 << 10 << 6 << 9;
    // A position just behind a word's last letter still belongs to that word.
    QTest::newRow("behind a word's last letter") << "Taufe des Kindes" << 5 << 0 << 6 << 0 << 5;
    QTest::newRow("umlauts and digits are letters") << "Ähnlich 1895 Öl" << 3 << 0 << 8 << 0 << 7;
    QTest::newRow("a mark is a step of its own") << "Amt, Bann" << 3 << 0 << 5 << 0 << 3;
    QTest::newRow("at the blank behind a mark") << "Amt, Bann" << 4 << 3 << 5 << 4 << 5;
    // From the start of "Bann", the previous word is "Amt" at 0, across the line feed.
    QTest::newRow("over a line feed") << "Amt\nBann" << 4 << 0 << 8 << 4 << 8;
    QTest::newRow("at the end") << "Amt Bann" << 8 << 4 << 8 << 4 << 8;
    // In an empty text every answer is 0.
    QTest::newRow("empty") << "" << 0 << 0 << 0 << 0 << 0;
}

void TestStyledText::words() {
    QFETCH(QString, text);
    QFETCH(int, position);
    StyledText styled;
    styled.setText(text);
    QTEST(int(styled.previousWord(position)), "previous");
    QTEST(int(styled.nextWord(position)), "next");
    const auto [start, end] = styled.wordAt(position);
    QTEST(int(start), "wordStart");
    QTEST(int(end), "wordEnd");
}

// QTEST_APPLESS_MAIN runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestStyledText)
#include "tst_styledtext.moc"
