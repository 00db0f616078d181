/*
 * Drives the main window's search controls with Qt Test. Typing into the search field positions
 * the list on the row the text sorts to, in the column last chosen by a header click, and updates
 * the code label. The Suchen button, or Return in the field, searches the term column downward
 * from Suchstart, selects the match and moves Suchstart just past it. When it finds nothing it
 * beeps and resets Suchstart to 0. Each test builds a Fixture window whose scripted prompts count
 * beeps and collect failure messages instead of showing them, and a few call Find or
 * SuchenButton_Action directly to check the routine names in failure reports.
 */
#include "lexicon/lexicontable.h"
#include "mainwindow/failure.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

#include <stdexcept>

namespace {

// Eleven terms in sorted order, so typed text lands on a known index: "pa" falls on Pate at 7, and
// "zz", beyond every term, still lands on the last index, 10.
const QStringList elevenTerms{"Abendmahl",  "Ahne", "Bauer", "Erbe", "Gevatter", "Hufe",
                              "Kirchspiel", "Pate", "Taufe", "Vogt", "Zins"};

// A window over an empty folder, with scripted prompts and the given rows (term, kind).
struct Fixture : WindowFixture {
    // Appends one row per term; when a kind is given for that position it goes into column 2 of
    // the same row, and terms past the end of the kinds list get none.
    explicit Fixture(const QStringList& terms, const QStringList& kinds = {}) {
        for (qsizetype row = 0; row < terms.size(); ++row) {
            window->table().appendRow(terms.at(row));
            if (row < kinds.size())
                window->table().setCell(row, 2, kinds.at(row));
        }
    }
    // The list scrolls only once it has its size on screen.
    void show() {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    // Each character arrives as its own key press, so the field reacts after every letter as it
    // would to a user; the button tests use setText instead to fill the field in one change.
    void type(const QString& text) { QTest::keyClicks(ui::EditField1(*window), text); }
    void press() { QTest::mouseClick(ui::SuchenButton(*window), Qt::LeftButton); }
    // Sorted so comparisons with QList<int> literals do not depend on the order in which the
    // selection model reports rows.
    QList<int> selectedRows() const {
        QList<int> rows;
        for (const QModelIndex& index : ui::ListBox1(*window)->selectionModel()->selectedRows())
            rows.append(index.row());
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // Row shown at the very top of the viewport, or -1 when no row is there.
    int topRow() const { return ui::ListBox1(*window)->rowAt(0); }
};

// Zero-padded names T000 up to T(count-1); the three digits keep string order equal to numeric
// order for counts up to 1000, so typing "T150" lands on row 150.
QStringList numberedTerms(int count) {
    QStringList terms;
    for (int i = 0; i < count; ++i)
        terms.append(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')));
    return terms;
}

} // namespace

// Each private slot is one test, and a slot with a _data partner runs once for each row that
// partner adds.
class TestSearchWindow : public QObject {
    Q_OBJECT
private slots:
    void startState();
    void typing_data();
    void typing();
    void fewerThanTwoRowsLeaveTheListAlone_data();
    void fewerThanTwoRowsLeaveTheListAlone();
    void typedRowIsScrolledToTheTop_data();
    void typedRowIsScrolledToTheTop();
    void typingFollowsThePressedHeaderWhileTheButtonSearchesTerms();
    void buttonStepsThroughMatchesAndBeepsAtTheEnd();
    void matchInTheLastRowBeepsAndRestarts();
    void shortTextRestartsTheButtonSearch();
    void longerTextContinuesBelowThePreviousMatch();
    void startBeyondRemovedRowsBeepsWithoutSelecting();
    void emptyTextMatchesNothing();
    void buttonMatchIsBroughtIntoView();
    void returnInTheSearchFieldPressesTheButton_data();
    void returnInTheSearchFieldPressesTheButton();
    void findFailuresAreReported_data();
    void findFailuresAreReported();
    void buttonFailureNamesTheRoutineOnly();
};

// Before any input, the label shows only its prefix, focus is in the search field, and both the
// button's start row and the sort column are 0.
void TestSearchWindow::startState() {
    Fixture f(elevenTerms);
    QCOMPARE(ui::StaticText3(*f.window)->text(), QStringLiteral("Soundexcode ="));
    QCOMPARE(ui::SuchenButton(*f.window)->text(), QStringLiteral("Suchen"));
    QCOMPARE(f.window->focusWidget(), ui::EditField1(*f.window));
    QCOMPARE(f.window->Suchstart(), 0);
    QCOMPARE(f.window->Sortierspalte(), 0);
}

void TestSearchWindow::typing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("label");

    // The label keeps the first letter as typed, lower case for "pa" and upper case for "HUFE";
    // "Äh" sorts with the A terms, lands on Ahne at index 1, and its label begins with A.
    QTest::newRow("first letters of a term") << "pa" << 7 << "Soundexcode = p000";
    QTest::newRow("greater than every term") << "zz" << 10 << "Soundexcode = z000";
    QTest::newRow("whole term in other case") << "HUFE" << 5 << "Soundexcode = H100";
    QTest::newRow("umlaut folded like the sort") << "Äh" << 1 << "Soundexcode = A000";
}

void TestSearchWindow::typing() {
    QFETCH(QString, text);
    QFETCH(int, row);
    QFETCH(QString, label);
    Fixture f(elevenTerms);
    f.type(text);
    QCOMPARE(f.selectedRows(), QList<int>{row});
    QCOMPARE(ui::ListBox1(*f.window)->currentIndex().row(), row);
    QCOMPARE(ui::Label3(*f.window)->text(), elevenTerms.at(row)); // the selection change followed
    QCOMPARE(ui::StaticText3(*f.window)->text(), label);
    // Nothing typed in these cases may reach the failure reporting.
    QVERIFY(f.prompts->failures().isEmpty());
}

void TestSearchWindow::fewerThanTwoRowsLeaveTheListAlone_data() {
    QTest::addColumn<QStringList>("terms");
    QTest::newRow("no rows") << QStringList{};
    QTest::newRow("one row") << QStringList{"Pate"};
}

void TestSearchWindow::fewerThanTwoRowsLeaveTheListAlone() {
    QFETCH(QStringList, terms);
    Fixture f(terms);
    // With no row or a single row, typing selects nothing, yet the label is still computed from
    // the text.
    f.type("Pate");
    QCOMPARE(f.selectedRows(), QList<int>{});
    QCOMPARE(ui::StaticText3(*f.window)->text(), QStringLiteral("Soundexcode = P300"));
    QVERIFY(f.prompts->failures().isEmpty());
}

void TestSearchWindow::typedRowIsScrolledToTheTop_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    QTest::newRow("row in the middle") << "T150" << 150;
    // Characters compare one by one, so "T9" sorts after "T199" and lands on the last row, 199,
    // which cannot scroll up to the top of the viewport.
    QTest::newRow("last row, as far as the list scrolls") << "T9" << 199;
}

void TestSearchWindow::typedRowIsScrolledToTheTop() {
    QFETCH(QString, text);
    QFETCH(int, row);
    // Two hundred rows are more than the viewport shows, so the scroll position can be observed.
    Fixture f(numberedTerms(200));
    f.show();
    f.type(text);
    QCOMPARE(f.selectedRows(), QList<int>{row});
    QScrollBar* bar = ui::ListBox1(*f.window)->verticalScrollBar();
    // The last row can scroll no further than the scroll bar's maximum, so this case checks that
    // the bar is at its end and the row has a valid visual rectangle, rather than checking the top
    // row.
    if (row == 199) {
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(ui::ListBox1(*f.window)->visualRect(f.window->table().index(199, 0)).isValid());
    } else {
        QCOMPARE(f.topRow(), row);
    }
}

void TestSearchWindow::typingFollowsThePressedHeaderWhileTheButtonSearchesTerms() {
    // Column 2 ascending, column 0 in another order; "Maß" stands in the terms of rows 0 and 3.
    Fixture f({"Zinsmaß", "Vogt", "Hufe", "Maßeinheit"}, {"Abgabe", "Amt", "Maß", "Zahl"});
    f.show();
    QHeaderView* header = ui::ListBox1(*f.window)->horizontalHeader();
    // Horizontal middle of column 2's header section in viewport coordinates, so the click hits
    // that section whatever the column widths are.
    const int x = header->sectionViewportPosition(2) + header->sectionSize(2) / 2;
    // The click makes column 2 the sort column; its kinds are already ascending, so no row moves.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, header->height() / 2));
    QCOMPARE(f.window->Sortierspalte(), 2);
    QCOMPARE(f.window->table().cell(2, 2), QStringLiteral("Maß")); // already in order
    // Typing now searches column 2, where "ma" positions on the kind Maß in row 2.
    f.type("ma");
    QCOMPARE(f.selectedRows(), QList<int>{2});
    // The longer text "maß" still positions on Maß in row 2.
    f.type("ß");
    QCOMPARE(f.selectedRows(), QList<int>{2});
    // The button searches the term column instead, where "maß" first occurs in Zinsmaß at row 0,
    // so Suchstart becomes 1.
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{0});
    QCOMPARE(f.window->Suchstart(), 1);
}

void TestSearchWindow::buttonStepsThroughMatchesAndBeepsAtTheEnd() {
    // The button finds the text anywhere in a term, whatever its case: "PATE" matches Taufpate at
    // row 1 and Pate at row 3.
    Fixture f({"Abend", "Taufpate", "Zins", "Pate", "Hufe"});
    ui::EditField1(*f.window)->setText("PATE");
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{1});
    // Suchstart points just past the match, so the next press starts at row 2.
    QCOMPARE(f.window->Suchstart(), 2);
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{3});
    QCOMPARE(f.window->Suchstart(), 4);
    QCOMPARE(f.prompts->beeps(), 0);
    f.press(); // nothing below row 3
    QCOMPARE(f.prompts->beeps(), 1);
    // After the beep Suchstart is back at 0, and the last match stays selected.
    QCOMPARE(f.window->Suchstart(), 0);
    QCOMPARE(f.selectedRows(), QList<int>{3});
    f.press(); // from the top again
    QCOMPARE(f.selectedRows(), QList<int>{1});
    QVERIFY(f.prompts->failures().isEmpty());
}

void TestSearchWindow::matchInTheLastRowBeepsAndRestarts() {
    Fixture f({"Abend", "Hufe", "Zins", "Hufeisen"});
    ui::EditField1(*f.window)->setText("hufe");
    // Starting at row 2 skips Hufe, so the only match is Hufeisen in the last row; the same press
    // selects it, beeps and resets Suchstart to 0.
    f.window->setSuchstart(2);
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{3});
    QCOMPARE(f.prompts->beeps(), 1);
    QCOMPARE(f.window->Suchstart(), 0);
    // The restarted search finds Hufe at row 1 without a second beep.
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{1});
    QCOMPARE(f.prompts->beeps(), 1);
}

void TestSearchWindow::shortTextRestartsTheButtonSearch() {
    Fixture f(elevenTerms);
    f.type("ahn");
    // The press finds Ahne at row 1, which sets Suchstart to 2.
    f.press();
    QCOMPARE(f.window->Suchstart(), 2);
    // One backspace leaves "ah", which keeps the button's position.
    QTest::keyClick(ui::EditField1(*f.window), Qt::Key_Backspace);
    QCOMPARE(f.window->Suchstart(), 2); // "ah" still continues
    // A second backspace leaves the single letter "a", and that resets Suchstart to 0.
    QTest::keyClick(ui::EditField1(*f.window), Qt::Key_Backspace);
    QCOMPARE(f.window->Suchstart(), 0);
    // Clearing the field also resets a start set by hand, gives the label "Soundexcode = 000", and
    // positions the list on row 0.
    f.window->setSuchstart(5);
    ui::EditField1(*f.window)->clear();
    QCOMPARE(f.window->Suchstart(), 0);
    QCOMPARE(ui::StaticText3(*f.window)->text(), QStringLiteral("Soundexcode = 000"));
    QCOMPARE(f.selectedRows(), QList<int>{0});
}

void TestSearchWindow::longerTextContinuesBelowThePreviousMatch() {
    Fixture f({"Zins", "Abcdarius", "Hufe", "Haber", "Gabe", "Abcdarium", "Vogt"});
    // With "ab" the button finds Abcdarius at row 1 and then Haber at row 3, leaving Suchstart at
    // 4.
    f.type("ab");
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{1});
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{3});
    QCOMPARE(f.window->Suchstart(), 4);
    // Lengthening the text keeps Suchstart, so "abc" is searched from row 4, and the earlier
    // Abcdarius at row 1 is passed over in favour of Abcdarium at row 5.
    f.type("c");
    QCOMPARE(f.window->Suchstart(), 4);
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{5});
}

void TestSearchWindow::startBeyondRemovedRowsBeepsWithoutSelecting() {
    Fixture f({"Pate", "Taufpate", "Zins", "Hufe", "Vogt"});
    ui::EditField1(*f.window)->setText("pate");
    f.press();
    // The two presses find Pate at row 0 and then Taufpate at row 1, leaving Suchstart at 2.
    f.press();
    QCOMPARE(f.window->Suchstart(), 2);
    // Rows are removed from the bottom up so each index still names the intended row; only
    // Taufpate remains, now at row 0, and its selection moves with it.
    f.window->table().removeRow(4);
    f.window->table().removeRow(3);
    f.window->table().removeRow(2);
    f.window->table().removeRow(0);
    QCOMPARE(f.selectedRows(), QList<int>{0});
    // Suchstart 2 lies past the single remaining row, so the press only beeps and resets, leaving
    // the selection as it was.
    f.press();
    QCOMPARE(f.prompts->beeps(), 1);
    QCOMPARE(f.window->Suchstart(), 0);
    QCOMPARE(f.selectedRows(), QList<int>{0});
}

void TestSearchWindow::emptyTextMatchesNothing() {
    Fixture f(elevenTerms);
    // An empty search text finds nothing even from a start set by hand: the press beeps, resets
    // Suchstart and selects no row.
    f.window->setSuchstart(4);
    f.press();
    QCOMPARE(f.prompts->beeps(), 1);
    QCOMPARE(f.window->Suchstart(), 0);
    QCOMPARE(f.selectedRows(), QList<int>{});
}

void TestSearchWindow::buttonMatchIsBroughtIntoView() {
    Fixture f(numberedTerms(200));
    f.show();
    ui::EditField1(*f.window)->setText("T150");
    // Scrolled to the top first, so row 150 is off screen before the press; afterwards the match
    // must lie wholly inside the viewport.
    ui::ListBox1(*f.window)->scrollToTop();
    f.press();
    QCOMPARE(f.selectedRows(), QList<int>{150});
    const QRect far = ui::ListBox1(*f.window)->visualRect(f.window->table().index(150, 0));
    QVERIFY(ui::ListBox1(*f.window)->viewport()->rect().contains(far));
}

void TestSearchWindow::returnInTheSearchFieldPressesTheButton_data() {
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("Enter") << int(Qt::Key_Enter);
}

void TestSearchWindow::returnInTheSearchFieldPressesTheButton() {
    QFETCH(int, key);
    Fixture f({"Abend", "Taufpate", "Zins"});
    int presses = 0;
    // The counter proves that Return and Enter act through the button's clicked signal, exactly
    // once per key.
    QObject::connect(ui::SuchenButton(*f.window), &QPushButton::clicked, [&] { ++presses; });
    f.type("pate");
    QTest::keyClick(ui::EditField1(*f.window), Qt::Key(key));
    QCOMPARE(presses, 1);
    QCOMPARE(f.selectedRows(), QList<int>{1});
    // The single click found Taufpate at row 1 and moved Suchstart to 2, as a press of the button
    // does.
    QCOMPARE(f.window->Suchstart(), 2);
}

void TestSearchWindow::findFailuresAreReported_data() {
    QTest::addColumn<bool>("withList");
    QTest::addColumn<qint64>("column");
    QTest::addColumn<int>("kind");
    // A null list is reported as NilObject, and column 4 as OutOfBounds.
    QTest::newRow("no list") << false << qint64(0) << int(FailureKind::NilObject);
    QTest::newRow("column outside the table") << true << qint64(4) << int(FailureKind::OutOfBounds);
}

void TestSearchWindow::findFailuresAreReported() {
    QFETCH(bool, withList);
    QFETCH(qint64, column);
    QFETCH(int, kind);
    Fixture f(elevenTerms);
    // Find is called directly; each failure is reported once under the routine name
    // VariablenUndMethoden/Find, and nothing gets selected.
    f.window->Find("pa", withList ? ui::ListBox1(*f.window) : nullptr, column);
    QCOMPARE(f.prompts->failures(),
             QStringList{
                 failureMessage("VariablenUndMethoden/Find", Failure::ofKind(FailureKind(kind)))});
    QCOMPARE(f.selectedRows(), QList<int>{});
}

// The button's failure report carries its own routine name and no failure kind.
void TestSearchWindow::buttonFailureNamesTheRoutineOnly() {
    Fixture f(elevenTerms);
    ui::EditField1(*f.window)->setText("au"); // positions on Bauer
    f.window->setSuchstart(3);                // the button finds Taufe
    // A failure in what follows the selection ends the search there.
    QObject::connect(ui::ListBox1(*f.window)->selectionModel(),
                     &QItemSelectionModel::selectionChanged,
                     [] { throw std::out_of_range("row"); });
    // The handler throws during the selection change; Suchstart is expected to stay 3, without a
    // beep, and the report is under the button's routine name.
    f.window->SuchenButton_Action();
    QCOMPARE(f.prompts->failures(),
             QStringList{failureMessage("Lexikon/SuchenButton/Action", Failure::none())});
    QCOMPARE(f.window->Suchstart(), 3);
    QCOMPARE(f.prompts->beeps(), 0);
}

// Generates main(), which creates the application object the widgets need and runs every slot in
// the class.
QTEST_MAIN(TestSearchWindow)
#include "tst_searchwindow.moc"
