/*
 * Checks how the lexicon window's list behaves: its set-up, the cell editor's control keys and
 * refused separators, what the selection shows, deleting and adding rows, sorting by header press,
 * row comparison, row colours, tab order and how much of a long cell gets painted. Each test
 * builds a Fixture, which fills the window's table through appendRow and setCell, then shows and
 * activates the window so real mouse and key events reach the view. The tests drive the window
 * with QTest events and read back the table model, the window's state (CellRow, CellColumn,
 * Sortierspalte, LexChanged) and what the scripted prompts recorded as notices, failures and
 * beeps. TextRecorder captures painted text instead of pixels.
 */
#include "lexicon/lexicontable.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "mainwindow/rowdelegate.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QAbstractItemModelTester>
#include <QAction>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Row = std::array<QString, 4>;

// A shown window over an empty folder, with scripted prompts and the given rows.
struct Fixture : WindowFixture {
    // Rows are added in order: the term goes in through appendRow, and the other three columns are
    // set on lastIndex, which is the row just appended.
    explicit Fixture(const QList<Row>& rows = {}) {
        for (const Row& row : rows) {
            table().appendRow(row[0]);
            for (int c = 1; c < 4; ++c)
                table().setCell(table().lastIndex(), c, row[c]);
        }
        // The window must be shown and active before the tests send mouse clicks and key presses
        // to its widgets.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    LexiconTable& table() { return window->table(); }
    LexiconView* list() { return ui::ListBox1(*window); }
    // Centre of the cell's visual rect in viewport coordinates, where the mouse events are aimed.
    QPoint cellCentre(int row, int column) {
        return list()->visualRect(table().index(row, column)).center();
    }
    // Clicks column 0 of the row; with Control held the row is added to the selection instead of
    // replacing it.
    void click(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers, cellCentre(row, 0));
    }
    // Clears the selection, then Control-clicks the rows in the order given; an empty list leaves
    // nothing selected.
    void select(const QList<int>& rows) {
        list()->clearSelection();
        for (int row : rows)
            click(row, Qt::ControlModifier);
    }
    // Every cell of column c in row order, so sorts and deletions can be checked as one list.
    QStringList column(int c) {
        QStringList result;
        for (qint64 r = 0; r < table().count(); ++r)
            result.append(table().cell(r, c));
        return result;
    }
    // Opens the cell editor on a cell as a double click does.
    QLineEdit* openEditor(int row, int column) {
        // A real double click: a click, then the second press as a double click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, cellCentre(row, column));
        // Null when no editor opened, as on the explanation column; focus goes to the editor
        // because later key presses are sent to it.
        QLineEdit* editor = window->cellEditor();
        if (editor)
            editor->setFocus();
        return editor;
    }
};

// A paint device that keeps the texts painted on it instead of drawing them.
class TextRecorder : public QPaintDevice {
public:
    // Every string handed to drawTextItem, in the order it was painted.
    QStringList texts;

    // paintEngine is const yet must hand out a non-const engine, which is why m_engine is mutable.
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    // Reports a 2000 by 2000 device at 96 dpi with ratio 1 so a QPainter can begin on it; other
    // metrics are 0.
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
        case PdmHeight:
            return 2000;
        case PdmDepth:
            return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a ratio of 1 the scaled ratio is the scale factor itself.
            return int(devicePixelRatioFScale());
        default:
            return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        // AllFeatures keeps QPainter from emulating unsupported features by turning them into
        // other engine calls; texts are written into the device's list through the reference.
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), m_texts(texts) {}
        // Succeeds without any surface, since nothing is really drawn.
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        // Shapes are not wanted; the defaults of the base would turn them into each other.
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        // A cell painted in several text runs adds several strings; the test joins them.
        void drawTextItem(const QPointF&, const QTextItem& item) override {
            m_texts.append(item.text());
        }
        Type type() const override { return User; }

    private:
        QStringList& m_texts;
    };
    // texts is declared earlier in the class, so it is built before the engine binds its reference
    // to it.
    mutable Engine m_engine{texts};
};

// Each term gets the explanation "<term> erklärt", so tests can see whether an explanation stays
// in its term's row after rows move.
QList<Row> termRows(const QStringList& terms) {
    QList<Row> rows;
    for (const QString& term : terms)
        rows.append(Row{term, term + QStringLiteral(" erklärt"), QString(), QString()});
    return rows;
}
} // namespace

class TestTable : public QObject {
    Q_OBJECT
private slots:
    void paintingShapesOnlyWhatShows_data();
    void paintingShapesOnlyWhatShows();
    void listIsSetUpAtCreation();
    void doubleClickOpensEditorExceptOnExplanation_data();
    void doubleClickOpensEditorExceptOnExplanation();
    void controlKeysInCellEditor_data();
    void controlKeysInCellEditor();
    void clipboardKeysActOnceBesideMenuShortcuts_data();
    void clipboardKeysActOnceBesideMenuShortcuts();
    void typedSeparatorIsRefusedInCellEditor();
    void selectionChange_data();
    void selectionChange();
    void deleteRows_data();
    void deleteRows();
    void deletingScatteredRowsClearsTheShownEntry();
    void replacedRowsClearTheShownEntry();
    void newRowOpensEditorOnItsTerm();
    void headerPressSortsAndPressedAgainReverses();
    void compareRows_data();
    void compareRows();
    void rowColours_data();
    void rowColours();
    void paintedRowsUseTheRowColours();
    void tabLeavesTheList_data();
    void tabLeavesTheList();
    void descriptionStaysWithItsEntryWhenRowsMove();
};

// The view itself has sorting off and no edit triggers, yet later tests see header presses sort
// and double clicks open editors, so both go through the window's own handling.
void TestTable::listIsSetUpAtCreation() {
    Fixture f;
    QHeaderView* header = f.list()->horizontalHeader();
    QCOMPARE(f.table().headings(), (QStringList{"Begriff", "Deutsch", "Art", "Englisch"}));
    QCOMPARE(header->sectionSize(0), 170);
    QCOMPARE(header->sectionSize(1), 274);
    QCOMPARE(header->sectionSize(2), 122);
    QCOMPARE(header->sectionSize(3), 244);
    QCOMPARE(f.list()->verticalHeader()->defaultSectionSize(), 19);
    QCOMPARE(header->sortIndicatorSection(), -1);
    QVERIFY(!f.list()->isSortingEnabled());
    QVERIFY(!f.list()->showGrid());
    QCOMPARE(f.list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QCOMPARE(f.list()->dragDropMode(), QAbstractItemView::InternalMove);
    QCOMPARE(f.list()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(ui::Label3(*f.window)->text(), QString());
    // No row is shown at creation, so CellRow is -1 while CellColumn starts at 0.
    QCOMPARE(f.window->CellRow(), -1);
    QCOMPARE(f.window->CellColumn(), 0);
    QCOMPARE(f.window->Sortierspalte(), 0);
    QVERIFY(ui::loeschen(*f.window)->isEnabled());
    QCOMPARE(ui::loeschen(*f.window)->text(), QStringLiteral("Zeile löschen"));
}

// Only the explanation column refuses the cell editor; it is edited in the description area
// instead.
void TestTable::doubleClickOpensEditorExceptOnExplanation_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("opens");
    QTest::newRow("term") << 0 << true;
    QTest::newRow("explanation") << 1 << false;
    QTest::newRow("kind") << 2 << true;
    QTest::newRow("English") << 3 << true;
}

// CellRow and CellColumn follow the double-clicked cell even when no editor opens.
void TestTable::doubleClickOpensEditorExceptOnExplanation() {
    QFETCH(int, column);
    QFETCH(bool, opens);
    Fixture f({{"Abendmahl", "Erklärung", "Art", "Lord's supper"}, {"Taufe", "", "", ""}});
    QLineEdit* editor = f.openEditor(1, column);
    QCOMPARE(f.window->CellRow(), 1);
    QCOMPARE(f.window->CellColumn(), column);
    QCOMPARE(editor != nullptr, opens);
    if (opens) {
        // editedCell gives the model index the editor belongs to, here row 1 of the
        // doubled-clicked column.
        QCOMPARE(RowDelegate::editedCell(editor), f.table().index(1, column));
        QVERIFY(!f.window->LexChanged()); // opening the editor changes nothing
    }
}

// Rows give text, selection and clipboard before a Control key, then the expected text, selection
// start, selection length, clipboard and notices. For "cut characters 3 to 5 of nine", start 2 and
// length 3 select "345"; cutting leaves "126789" with the caret at 2. For the separator row, "#"
// is dropped and both "\r\n" and "\n" become one blank: "Kirchenbuch Register alt" is 11 + 1 + 8 +
// 1 + 3 = 24 characters, all selected.
void TestTable::controlKeysInCellEditor_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("clipboard"); // null: no text on the clipboard
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shift");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<int>("expectedStart");
    QTest::addColumn<int>("expectedLength");
    QTest::addColumn<QString>("expectedClipboard");
    QTest::addColumn<QStringList>("expectedNotices");

    const QString nine = QStringLiteral("123456789");
    QTest::newRow("capital A selects all") << nine << 4 << 0 << "old" << int(Qt::Key_A) << true
                                           << nine << 0 << 9 << "old" << QStringList();
    QTest::newRow("a selects all") << nine << 4 << 2 << "old" << int(Qt::Key_A) << false << nine
                                   << 0 << 9 << "old" << QStringList();
    QTest::newRow("cut characters 3 to 5 of nine")
        << nine << 2 << 3 << "old" << int(Qt::Key_X) << false << "126789" << 2 << 0 << "345"
        << QStringList();
    QTest::newRow("copy the selection") << nine << 1 << 2 << "old" << int(Qt::Key_C) << false
                                        << nine << 1 << 2 << "23" << QStringList();
    QTest::newRow("copy with nothing selected empties the clipboard")
        << nine << 3 << 0 << "old" << int(Qt::Key_C) << false << nine << 3 << 0 << ""
        << QStringList();
    // "Abend" (start 0, length 5) is replaced by "Morgen", giving "Morgenmahl" with the six pasted
    // characters selected; a second paste would not change this.
    QTest::newRow("paste replaces the selection once and selects the pasted text")
        << "Abendmahl" << 0 << 5 << "Morgen" << int(Qt::Key_V) << false << "Morgenmahl" << 0 << 6
        << "Morgen" << QStringList();
    QTest::newRow("paste at the caret") << "Abendmahl" << 5 << 0 << "-" << int(Qt::Key_V) << false
                                        << "Abend-mahl" << 5 << 1 << "-" << QStringList();
    // A null clipboard is cleared before the key; the text and selection stay and one notice is
    // shown.
    QTest::newRow("paste with an empty clipboard")
        << "Abendmahl" << 0 << 5 << QString() << int(Qt::Key_V) << false << "Abendmahl" << 0 << 5
        << QString() << QStringList{QStringLiteral("Kein Text verfügbar")};
    QTest::newRow("paste loses separators, line breaks become blanks")
        << "" << 0 << 0 << "Kirchen#buch\r\nRegister\nalt" << int(Qt::Key_V) << false
        << "Kirchenbuch Register alt" << 0 << 24 << "Kirchen#buch\r\nRegister\nalt"
        << QStringList();
    // A Control key with no meaning leaves text, caret and clipboard as they were.
    QTest::newRow("another key with control") << nine << 3 << 0 << "old" << int(Qt::Key_B) << false
                                              << nine << 3 << 0 << "old" << QStringList();
}

void TestTable::controlKeysInCellEditor() {
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, clipboard);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(QString, expectedText);
    QFETCH(int, expectedStart);
    QFETCH(int, expectedLength);
    QFETCH(QString, expectedClipboard);
    QFETCH(QStringList, expectedNotices);

    Fixture f({{"Abendmahl", "", "", ""}});
    QLineEdit* editor = f.openEditor(0, 0);
    QVERIFY(editor);
    editor->setText(text);
    editor->setSelection(selStart, selLength);
    // setSelection with length 0 does not place the caret, so it is put at selStart explicitly.
    if (selLength == 0)
        editor->setCursorPosition(selStart);
    // Null means a cleared clipboard, while "" in the copy row is a set but empty text that the
    // copy must produce.
    if (clipboard.isNull())
        QGuiApplication::clipboard()->clear();
    else
        QGuiApplication::clipboard()->setText(clipboard);
    // Reset after setText so the LexChanged check below reflects only the key press; every row,
    // even copy and Control+B, expects it set afterwards.
    f.window->setLexChanged(false);

    f.prompts->modifiers = Qt::ControlModifier;
    const Qt::KeyboardModifiers modifiers =
        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier;
    QTest::keyClick(editor, Qt::Key(key), modifiers);

    QCOMPARE(editor->text(), expectedText);
    // With text selected the selection start is compared, otherwise the caret, so one column
    // covers both: after the cut nothing is selected and the caret is at 2.
    const int start =
        editor->hasSelectedText() ? editor->selectionStart() : editor->cursorPosition();
    QCOMPARE(start, expectedStart);
    QCOMPARE(int(editor->selectedText().size()), expectedLength);
    // A null expected clipboard skips the check, as in the empty-clipboard row where nothing was
    // put there.
    if (!expectedClipboard.isNull())
        QCOMPARE(QGuiApplication::clipboard()->text(), expectedClipboard);
    QCOMPARE(f.prompts->notices(), expectedNotices);
    QVERIFY(f.window->LexChanged());
    // The cell and the term label follow the editor.
    QCOMPARE(f.table().cell(0, 0), expectedText);
    QCOMPARE(ui::Label3(*f.window)->text(), expectedText);
}

void TestTable::clipboardKeysActOnceBesideMenuShortcuts_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expectedText");
    QTest::newRow("paste") << int(Qt::Key_V) << "ab+cd";
    QTest::newRow("cut") << int(Qt::Key_X) << "abcd";
}

// A window action with the same shortcut stands beside the editor; the key must act once in the
// editor, and the action's counter must stay at 0. Selecting "-" in "ab-cd" and pasting "+" gives
// "ab+cd" with "+" still selected; cutting gives "abcd".
void TestTable::clipboardKeysActOnceBesideMenuShortcuts() {
    QFETCH(int, key);
    QFETCH(QString, expectedText);
    Fixture f({{"", "", "", ""}});
    // An Edit menu item with the same shortcut that works on the focused field.
    int menuUsed = 0;
    // Added to the window so its shortcut is live in the window's context while the editor has
    // focus.
    QAction menuItem(f.window.get());
    menuItem.setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key(key)));
    f.window->addAction(&menuItem);
    connect(&menuItem, &QAction::triggered, [&] {
        ++menuUsed;
        if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            key == Qt::Key_V ? field->paste() : field->cut();
    });

    QLineEdit* editor = f.openEditor(0, 0);
    QVERIFY(editor);
    editor->setText(QStringLiteral("ab-cd"));
    editor->setSelection(2, 1);
    QGuiApplication::clipboard()->setText(QStringLiteral("+"));
    f.prompts->modifiers = Qt::ControlModifier;
    QTest::keyClick(editor, Qt::Key(key), Qt::ControlModifier);
    QCOMPARE(editor->text(), expectedText);
    QCOMPARE(menuUsed, 0);
    // A second paste over the pasted text would leave it unselected.
    QCOMPARE(int(editor->selectedText().size()), key == Qt::Key_V ? 1 : 0);
}

// Typing "Ta#ufe" in the kind column drops "#" with one beep and stores "Taufe" in the cell at
// once.
void TestTable::typedSeparatorIsRefusedInCellEditor() {
    Fixture f({{"", "", "", ""}});
    QLineEdit* editor = f.openEditor(0, 2);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("Ta#ufe"));
    QCOMPARE(editor->text(), QStringLiteral("Taufe"));
    QCOMPARE(f.table().cell(0, 2), QStringLiteral("Taufe"));
    QCOMPARE(f.prompts->beeps(), 1);
    // The editor's own paste and dropped or set text cannot bring one in either.
    QGuiApplication::clipboard()->setText(QStringLiteral("#x\ny"));
    editor->paste();
    // From "#x\ny" the "#" is dropped and the line break becomes a blank, appended at the caret
    // after "Taufe".
    QCOMPARE(f.table().cell(0, 2), QStringLiteral("Taufex y"));
}

// The shown entry is the topmost selected row, not the last clicked: rows are Control-clicked as
// 3, 1, 4, yet row 1 ("b") is shown. Several rows make the caption plural. With nothing selected
// the term label still shows "e" from the earlier click, while the description is emptied and
// disabled and CellRow is -1.
void TestTable::selectionChange_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<qint64>("cellRow");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("descriptionEnabled");
    QTest::newRow("one row") << QList<int>{2} << qint64(2) << "Zeile löschen" << true << "c"
                             << "c erklärt" << true;
    QTest::newRow("three rows, the first one shown")
        << QList<int>{3, 1, 4} << qint64(1) << "Zeilen löschen" << true << "b"
        << "b erklärt" << true;
    QTest::newRow("no row keeps the label")
        << QList<int>{} << qint64(-1) << "Zeile löschen" << false << "e"
        << "" << false;
}

void TestTable::selectionChange() {
    QFETCH(QList<int>, rows);
    QFETCH(qint64, cellRow);
    QFETCH(QString, caption);
    QFETCH(bool, buttonEnabled);
    QFETCH(QString, label);
    QFETCH(QString, description);
    QFETCH(bool, descriptionEnabled);
    Fixture f(termRows({"a", "b", "c", "d", "e"}));
    // Row 4 ("e") is shown first so the empty-selection row can check what is kept and what is
    // cleared.
    f.click(4); // something shown before
    f.select(rows);
    QCOMPARE(f.window->CellRow(), cellRow);
    QCOMPARE(ui::loeschen(*f.window)->text(), caption);
    QCOMPARE(ui::loeschen(*f.window)->isEnabled(), buttonEnabled);
    QCOMPARE(ui::Label3(*f.window)->text(), label);
    QCOMPARE(ui::EditField2(*f.window)->toPlainText(), description);
    QCOMPARE(ui::EditField2(*f.window)->isEnabled(), descriptionEnabled);
    QVERIFY(!f.window->LexChanged()); // showing an entry is no change
}

// Removing rows 0, 2 and 5 of a to f leaves b, d and e; with no selection the button click removes
// nothing.
void TestTable::deleteRows_data() {
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<QStringList>("remaining");
    const QStringList letters = {"a", "b", "c", "d", "e", "f"};
    QTest::newRow("one row") << QList<int>{1} << QStringList{"a", "c", "d", "e", "f"};
    QTest::newRow("three rows") << QList<int>{0, 2, 5} << QStringList{"b", "d", "e"};
    QTest::newRow("no row selected") << QList<int>{} << letters;
}

void TestTable::deleteRows() {
    QFETCH(QList<int>, rows);
    QFETCH(QStringList, remaining);
    Fixture f(termRows({"a", "b", "c", "d", "e", "f"}));
    // Watches the model's signals during the removal and fails the test on inconsistent ones.
    QAbstractItemModelTester tester(&f.table(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (!rows.isEmpty())
        f.select(rows);
    QTest::mouseClick(ui::loeschen(*f.window), Qt::LeftButton);
    QCOMPARE(f.column(0), remaining);
    // LexChanged is expected even when nothing was selected and no row was removed.
    QVERIFY(f.window->LexChanged());
    if (!rows.isEmpty()) {
        QCOMPARE(f.window->CellRow(), -1);
        QVERIFY(!ui::loeschen(*f.window)->isEnabled());
        QCOMPARE(ui::loeschen(*f.window)->text(), QStringLiteral("Zeile löschen"));
        QCOMPARE(ui::EditField2(*f.window)->toPlainText(), QString());
        QVERIFY(!ui::EditField2(*f.window)->isEnabled());
    }
}

// Many scattered rows go in one model reset, which drops the selection without a signal: the
// selection handling must run all the same.
void TestTable::deletingScatteredRowsClearsTheShownEntry() {
    // Terms t00 to t39; the odd ones t01, t03 up to t39 are the twenty that remain after every
    // even row is deleted.
    QStringList terms, kept;
    for (int i = 0; i < 40; ++i) {
        terms.append(QStringLiteral("t%1").arg(i, 2, 10, QLatin1Char('0')));
        if (i % 2)
            kept.append(terms.last());
    }
    Fixture f(termRows(terms));
    QItemSelection every2nd;
    // Each range spans columns 0 to 3 of one even row and is set on the selection model directly,
    // without clicks.
    for (int row = 0; row < 40; row += 2)
        every2nd.select(f.table().index(row, 0), f.table().index(row, 3));
    f.list()->selectionModel()->select(every2nd, QItemSelectionModel::ClearAndSelect);
    QCOMPARE(ui::loeschen(*f.window)->text(), QStringLiteral("Zeilen löschen"));
    // The topmost selected row, row 0, is the shown entry before deleting.
    QCOMPARE(f.window->CellRow(), 0);
    QTest::mouseClick(ui::loeschen(*f.window), Qt::LeftButton);
    QCOMPARE(f.column(0), kept);
    QCOMPARE(f.window->CellRow(), -1);
    QVERIFY(!ui::loeschen(*f.window)->isEnabled());
    QCOMPARE(ui::EditField2(*f.window)->toPlainText(), QString());
    QVERIFY(!ui::EditField2(*f.window)->isEnabled());
}

// Loading or merging resets the table without a selection change; the text area must not keep
// writing into a row that is gone.
void TestTable::replacedRowsClearTheShownEntry() {
    // removeAll and appendRow act on the model directly, with no selection change; the shown entry
    // must still be dropped and no failure reported.
    Fixture f(termRows({"a", "b"}));
    f.click(1);
    QCOMPARE(f.window->CellRow(), 1);
    f.table().removeAll();
    f.table().appendRow(QStringLiteral("neu"));
    QCOMPARE(f.window->CellRow(), -1);
    QCOMPARE(ui::EditField2(*f.window)->toPlainText(), QString());
    QVERIFY(!ui::EditField2(*f.window)->isEnabled());
    QVERIFY(!ui::loeschen(*f.window)->isEnabled());
    QCOMPARE(f.prompts->failures(), QStringList());
}

// Row 0 is shown first; the new row is appended at the end (index 2), takes over as the shown
// entry and gets the editor on its term.
void TestTable::newRowOpensEditorOnItsTerm() {
    Fixture f(termRows({"a", "b"}));
    f.click(0);
    QTest::mouseClick(ui::neu(*f.window), Qt::LeftButton);
    QCOMPARE(f.table().count(), 3);
    for (int c = 0; c < 4; ++c)
        QCOMPARE(f.table().cell(2, c), QString());
    QVERIFY(f.window->LexChanged());
    QLineEdit* editor = f.window->cellEditor();
    QVERIFY(editor);
    QCOMPARE(RowDelegate::editedCell(editor), f.table().index(2, 0));
    // The new row is the one the description belongs to.
    QCOMPARE(f.window->CellRow(), 2);
    QCOMPARE(ui::EditField2(*f.window)->toPlainText(), QString());

    QTest::keyClicks(editor, QStringLiteral("Taufe"));
    QCOMPARE(f.table().cell(2, 0), QStringLiteral("Taufe"));
    QCOMPARE(ui::Label3(*f.window)->text(), QStringLiteral("Taufe"));
    // Tab ends the editing; it never moves on to the explanation.
    QTest::keyClick(editor, Qt::Key_Tab);
    // The editor closes through the event loop, so the check is retried until it is gone.
    QTRY_VERIFY(!f.window->cellEditor());
    QCOMPARE(f.table().cell(2, 0), QStringLiteral("Taufe"));
}

// Sorting ignores letter case: "a", "b", "C", "Z", where plain code order would put "C" and "Z"
// first. A second press on the same heading reverses the order.
void TestTable::headerPressSortsAndPressedAgainReverses() {
    Fixture f({{"b", "", "2", ""}, {"Z", "", "3", ""}, {"a", "", "1", ""}, {"C", "", "0", ""}});
    QHeaderView* header = f.list()->horizontalHeader();
    // Clicks 10 pixels into the heading of the column and 5 pixels down.
    auto press = [&](int column) {
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 10, 5));
    };
    press(0);
    QCOMPARE(f.column(0), (QStringList{"a", "b", "C", "Z"}));
    QCOMPARE(f.window->Sortierspalte(), 0);
    QCOMPARE(header->sortIndicatorSection(), 0);
    QCOMPARE(header->sortIndicatorOrder(), Qt::AscendingOrder);
    press(0);
    QCOMPARE(f.column(0), (QStringList{"Z", "C", "b", "a"}));
    QCOMPARE(header->sortIndicatorOrder(), Qt::DescendingOrder);
    press(2);
    QCOMPARE(f.window->Sortierspalte(), 2);
    QCOMPARE(f.column(2), (QStringList{"0", "1", "2", "3"}));
    QCOMPARE(header->sortIndicatorSection(), 2);
    // The program's own sort by term keeps the user's column for the search.
    f.window->sortByTerm();
    QCOMPARE(f.window->Sortierspalte(), 2);
    QVERIFY(!f.window->LexChanged());
}

// The comparison gives -1, 0 or 1. "Ärger" against "Apfel": Ä counts as A, then r comes after p,
// giving 1; "zebra" against "Apfel" gives 1 because case is ignored.
void TestTable::compareRows_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("equal but for letter case") << "Taufe"
                                               << "TAUFE" << qint64(0);
    QTest::newRow("lower-case z after capital A") << "zebra"
                                                  << "Apfel" << qint64(1);
    QTest::newRow("beginning of the other comes first") << "Tauf"
                                                        << "Taufe" << qint64(-1);
    QTest::newRow("umlaut compared as its base letter") << "Ärger"
                                                        << "Apfel" << qint64(1);
}

void TestTable::compareRows() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(qint64, expected);
    // Both values go in column 3, the column passed to ListBox1_CompareRows.
    Fixture f({{"", "", "", first}, {"", "", "", second}});
    // Preset to 99 so a result left unwritten fails the comparison.
    qint64 result = 99;
    QVERIFY(f.window->ListBox1_CompareRows(0, 1, 3, result));
    QCOMPARE(result, expected);
    // A row that does not exist is reported, not a crash.
    QVERIFY(!f.window->ListBox1_CompareRows(0, 7, 3, result));
    QCOMPARE(f.prompts->failures(),
             QStringList{QStringLiteral("Fehler in der Routine >Lexikon/Listbox1/CompareRows"
                                        "(Fehlermeldung: OutOfBoundsException)")});
}

void TestTable::rowColours_data() {
    QTest::addColumn<qint64>("row");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("highlight");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    const QColor black(0, 0, 0), white(255, 255, 255);
    const QColor light(200, 220, 255), dark(0, 0, 128);
    QTest::newRow("even row") << qint64(0) << false << dark << QColor(200, 255, 255) << black;
    QTest::newRow("odd row") << qint64(1) << false << dark << QColor(230, 230, 230) << black;
    QTest::newRow("selected, light highlight") << qint64(2) << true << light << light << black;
    QTest::newRow("selected, dark highlight") << qint64(3) << true << dark << dark << white;
    // Brightness (sum * 2 / 3, cut to an integer) must be above 250 for black.
    QTest::newRow("brightness 250 is dark")
        << qint64(0) << true << QColor(126, 125, 125) << QColor(126, 125, 125) << white;
    QTest::newRow("brightness 251 is bright")
        << qint64(0) << true << QColor(127, 125, 125) << QColor(127, 125, 125) << black;
}

void TestTable::rowColours() {
    QFETCH(qint64, row);
    QFETCH(bool, selected);
    QFETCH(QColor, highlight);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    // Scoped with :: because the test slot of the same name would hide the free function.
    const RowColours colours = ::rowColours(row, selected, highlight);
    QCOMPARE(colours.background, background);
    QCOMPARE(colours.text, text);
}

// The highlight is set to a known colour so the selected row's pixel can be matched exactly.
void TestTable::paintedRowsUseTheRowColours() {
    Fixture f({{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}});
    QPalette palette = f.list()->palette();
    palette.setColor(QPalette::Highlight, QColor(10, 20, 120));
    f.list()->setPalette(palette);
    QHeaderView* header = f.list()->horizontalHeader();
    const QImage headerBefore = header->grab().toImage();
    f.click(2);
    // The headings stay as they are when a row is selected (they do not turn bold).
    QCOMPARE(header->grab().toImage(), headerBefore);
    const QImage image = f.list()->viewport()->grab().toImage();
    auto pixel = [&](int row) {
        const QRect cell = f.list()->visualRect(f.table().index(row, 1));
        // Sampled 5 pixels in from the left and one above the bottom edge, inside the cell's fill.
        return image.pixelColor(cell.left() + 5, cell.bottom() - 1).toRgb();
    };
    QCOMPARE(pixel(0), QColor(200, 255, 255));
    QCOMPARE(pixel(1), QColor(230, 230, 230));
    QCOMPARE(pixel(2), QColor(10, 20, 120));
    // A vertical grid line at the cell's right edge, no horizontal one.
    const QRect cell = f.list()->visualRect(f.table().index(0, 1));
    QVERIFY(image.pixelColor(cell.right(), cell.center().y()) != QColor(200, 255, 255));
    QCOMPARE(image.pixelColor(cell.center().x(), cell.bottom()).toRgb(), QColor(200, 255, 255));
    // Below the last row the row colours go on, row positions 3 and 4 as unselected rows.
    const QRect last = f.list()->visualRect(f.table().index(2, 1));
    // Ten pixels below row 2 is row position 3, grey as an odd row; one row height further is
    // position 4, coloured as an even row.
    QCOMPARE(image.pixelColor(last.left() + 5, last.bottom() + 10).toRgb(), QColor(230, 230, 230));
    QCOMPARE(image.pixelColor(last.left() + 5, last.bottom() + 10 + LexiconView::rowHeight).toRgb(),
             QColor(200, 255, 255));
    // The vertical grid line carries on below the last row as well.
    QVERIFY(image.pixelColor(last.right(), last.bottom() + 10) != QColor(230, 230, 230));
}

void TestTable::tabLeavesTheList_data() {
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QString>("nextControl");
    QTest::newRow("Tab: the description area") << false << "EditField2";
    QTest::newRow("Shift+Tab: the search button") << true << "SuchenButton";
}

// Tab moves focus out of the list to the description area, Shift+Tab back to the search button;
// the shown row stays 0 either way.
void TestTable::tabLeavesTheList() {
    QFETCH(bool, backwards);
    QFETCH(QString, nextControl);
    Fixture f(termRows({"a", "b", "c"}));
    f.click(0);
    QCOMPARE(QApplication::focusWidget(), f.list());
    // Shift+Tab arrives as Key_Backtab with Shift held.
    QTest::keyClick(f.list(), backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                    backwards ? Qt::ShiftModifier : Qt::NoModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), nextControl);
    QCOMPARE(f.window->CellRow(), 0);
}

// Row 0 ("c") is shown, then sorting by term moves "c" to row 2 and CellRow follows it; the "!"
// typed at the end of the description must land in "c erklärt", not in the row now at 0.
void TestTable::descriptionStaysWithItsEntryWhenRowsMove() {
    Fixture f(termRows({"c", "a", "b"}));
    f.click(0); // "c"
    QHeaderView* header = f.list()->horizontalHeader();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(0) + 10, 5));
    QCOMPARE(f.column(0), (QStringList{"a", "b", "c"}));
    QCOMPARE(f.window->CellRow(), 2);
    ui::EditField2(*f.window)->setFocus();
    ui::EditField2(*f.window)->setCaretPosition(
        static_cast<int>(ui::EditField2(*f.window)->toPlainText().size()));
    QTest::keyClicks(ui::EditField2(*f.window), QStringLiteral("!"));
    QCOMPARE(f.column(1), (QStringList{"a erklärt", "b erklärt", "c erklärt!"}));
}

void TestTable::paintingShapesOnlyWhatShows_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("a short explanation") << 100;
    QTest::newRow("a transcription of a megabyte") << (1 << 20);
}

// The explanation repeats numbered lines until it reaches the length and is cut to exactly that
// size, 100 or 1 << 20 = 1048576 characters. The cell is painted through the view's delegate onto
// TextRecorder, and the recorded text must be the start of the explanation with line breaks as
// blanks, no longer than the smaller of its length and the cell's width in pixels.
void TestTable::paintingShapesOnlyWhatShows() {
    QFETCH(int, length);
    QString explanation;
    while (explanation.size() < length)
        explanation += QStringLiteral("Abschrift eines Kirchenbuchs, Seite ") +
                       QString::number(explanation.size()) + QChar(u'\n');
    explanation.truncate(length);
    Fixture f({Row{QStringLiteral("Taufe"), explanation, QString(), QString()}});
    const QModelIndex cell = f.table().index(0, 1);
    QStyleOptionViewItem option;
    option.initFrom(f.list());
    option.rect = f.list()->visualRect(cell);
    option.font = f.list()->font();
    TextRecorder device;
    {
        // The painter is scoped so it ends before the recorded texts are read.
        QPainter painter(&device);
        f.list()->itemDelegate()->paint(&painter, option, cell);
    }
    const QString painted = device.texts.join(QString());
    QVERIFY(!painted.isEmpty());
    // The beginning of the cell, line breaks as blanks, and no more than the cell's width holds.
    QVERIFY(QString(explanation).replace(QChar(u'\n'), QChar(u' ')).startsWith(painted));
    QVERIFY2(painted.size() <= std::min<qsizetype>(length, option.rect.width()),
             qPrintable(QString::number(painted.size())));
}

// Creates the application and runs every private slot; the moc include is needed because the
// Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestTable)
#include "tst_table.moc"
