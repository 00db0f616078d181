/*
 * Drives a shown Lexikon window with mouse and key events, accessibility calls and menu commands,
 * and checks what reaches the table, the description area and the undo history. Fixture fills the
 * table cell by cell, clears the unsaved flag and waits until the window is active, so focus,
 * clicks and key presses reach the widgets as they would from a user. ScriptedPrompts stands in
 * for the dialogs: its modifiers field is set to Control around each Ctrl key press and reset
 * afterwards, and its beeps and shown lists are read back. Rows are compared as four cells each.
 */
#include "lexicon/lexicontable.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
using Row = std::array<QString, 4>;

// Rows are added through the table, so the filling is no step of the window. The flag is cleared
// after it, so every test starts with nothing unsaved.
struct Fixture : WindowFixture {
    explicit Fixture(const QList<Row>& rows = {}) {
        for (const Row& row : rows) {
            table().appendRow(row[0]);
            for (int c = 1; c < 4; ++c)
                table().setCell(table().lastIndex(), c, row[c]);
        }
        window->setLexChanged(false);
        // Showing and activating the window is needed for focus and for visualRect to give real
        // positions.
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    LexiconTable& table() { return window->table(); }
    LexiconView* list() { return ui::ListBox1(*window); }
    DescriptionArea* description() { return ui::EditField2(*window); }
    // Clicks the centre of the cell's rectangle in viewport coordinates, which selects the row.
    void click(int row, int column = 0) {
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {},
                          list()->visualRect(table().index(row, column)).center());
    }
    // A click selects the cell and a double click opens its editor. cellEditor may be null if none
    // opened, so callers check the result.
    QLineEdit* openEditor(int row, int column) {
        click(row, column);
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {},
                           list()->visualRect(table().index(row, column)).center());
        QLineEdit* editor = window->cellEditor();
        if (editor)
            editor->setFocus();
        return editor;
    }
    // The caret goes to the end first, so the keys are appended to the text.
    void typeIntoDescription(const QString& text) {
        description()->setFocus();
        description()->setCaretPosition(static_cast<int>(description()->toPlainText().size()));
        QTest::keyClicks(description(), text);
    }
    QList<Row> rows() {
        QList<Row> result;
        for (qint64 r = 0; r < table().count(); ++r)
            result.append(Row{table().cell(r, 0), table().cell(r, 1), table().cell(r, 2),
                              table().cell(r, 3)});
        return result;
    }
    QStringList terms() {
        QStringList result;
        for (qint64 r = 0; r < table().count(); ++r)
            result.append(table().cell(r, 0));
        return result;
    }
    // Runs a context-menu command by its caption through Event_ContextualMenuAction, whose result
    // must be false.
    void runMenuCommand(const QString& caption) {
        QAction item(caption);
        QVERIFY(!window->Event_ContextualMenuAction(&item));
    }
};

// Rows that hold only a term.
QList<Row> termRows(const QStringList& terms) {
    QList<Row> rows;
    for (const QString& term : terms)
        rows.append(Row{term, QString(), QString(), QString()});
    return rows;
}

// Bold state of the character at a position in the area's styled text.
bool boldAt(const DescriptionArea* area, int position) {
    return area->styledText().isBold(position);
}
} // namespace

class TestEditing : public QObject {
    Q_OBJECT
private slots:
    void firstLineIsBold_data();
    void firstLineIsBold();
    void highlightingKeepsSelectionAndNeverRemovesBold();
    void splitFirstLineKeepsItsBoldOnTheFirstPart();
    void pastedTextAfterTheFirstLineIsNotBold_data();
    void pastedTextAfterTheFirstLineIsNotBold();
    void descriptionHidesItsSelectionWithoutFocus();
    void typingWritesEachKeystrokeIntoTheRow();
    void typingIsUndoneRunByRun_data();
    void typingIsUndoneRunByRun();
    void areaMenuUndoFollowsTheHistory();
    void selectAllKeepsTheView();
    void typingWithoutRowWritesNothing();
    void fieldsTellWhatTheyHold();
    void separatorsNeverReachTheFile();
    void nextDuplicateTermStepsThroughEveryPair();
    void removeDuplicates_data();
    void removeDuplicates();
    void undoneMergeShowsNoSortIndicator();
    void headingAndExplanationFollowUndoAndRedo_data();
    void headingAndExplanationFollowUndoAndRedo();
    void showingAnEntryNeverChangesIt();
    void contextMenuOffersTheThreeCommands_data();
    void contextMenuOffersTheThreeCommands();
};

void TestEditing::firstLineIsBold_data() {
    // text is the row's explanation, shown is what the area displays, and boldLength is how many
    // leading characters are bold: 11 for "Erste Zeile", 5 for "Erste" before a CR LF.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("boldLength");
    QTest::addColumn<bool>("caretInTheBoldLineBefore");
    QTest::newRow("three lines") << "Erste Zeile\nzweite\ndritte"
                                 << "Erste Zeile\nzweite\ndritte" << 11 << false;
    QTest::newRow("one line is bold as a whole") << "Nur eine Zeile"
                                                 << "Nur eine Zeile" << 14 << false;
    QTest::newRow("empty text") << ""
                                << "" << 0 << false;
    // The text area shows its own line ends; the row keeps its own until the user edits it.
    QTest::newRow("carriage return and line feed") << "Erste\r\nzweite"
                                                   << "Erste\nzweite" << 5 << false;
    // Filling starts from a plain format, wherever the caret stood in the entry shown before.
    QTest::newRow("three lines after a click into the bold line before")
        << "Erste Zeile\nzweite\ndritte"
        << "Erste Zeile\nzweite\ndritte" << 11 << true;
}

void TestEditing::firstLineIsBold() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, boldLength);
    QFETCH(bool, caretInTheBoldLineBefore);
    // Row b is shown first, so a's text replaces an entry already in the area.
    Fixture f({{"a", text, "", ""}, {"b", "Einzeilig", "", ""}});
    f.click(1);
    if (caretInTheBoldLineBefore) {
        DescriptionArea* area = f.description();
        // A click at position 4 of b's one-line explanation puts the caret into bold text.
        QTest::mouseClick(area->viewport(), Qt::LeftButton, {}, area->cursorRect(4).center());
        QCOMPARE(area->caretPosition(), 4);
        QVERIFY(area->styledText().boldAtCaret(area->caretPosition()));
    }
    f.click(0);
    const DescriptionArea* document = f.description();
    QCOMPARE(f.description()->toPlainText(), shown);
    // Each character is bold exactly when its index is below boldLength.
    for (int i = 0; i < shown.size(); ++i)
        QVERIFY2(boldAt(document, i) == (i < boldLength), qPrintable(QString::number(i)));
    QCOMPARE(f.description()->font().pointSize(), 13);
    QCOMPARE(f.description()->hasSelection(), false);
    // Showing the row and highlighting it are no changes of the lexicon.
    QVERIFY(!f.window->LexChanged());
    // The row keeps its text as it was, CR LF included.
    QCOMPARE(f.table().cell(0, 1), text);
}

void TestEditing::highlightingKeepsSelectionAndNeverRemovesBold() {
    Fixture f({{"a", "Kopf\nRumpf", "", ""}});
    f.click(0);
    // A backward selection: the anchor at 7 and, as the checks show, the caret at 2.
    f.description()->setSelection(7, -5);
    // Reapplying the bold must leave anchor and caret where they were.
    f.window->ErsteZeileHervorheben();
    QCOMPARE(f.description()->anchorPosition(), 7);
    QCOMPARE(f.description()->caretPosition(), 2);

    // A new first line typed above the old one: both are bold now.
    f.description()->setFocus();
    f.description()->setCaretPosition(0);
    QTest::keyClicks(f.description(), QStringLiteral("Neu"));
    QTest::keyClick(f.description(), Qt::Key_Return);
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Neu\nKopf\nRumpf"));
    const DescriptionArea* document = f.description();
    // In "Neu\nKopf\nRumpf", index 0 lies in Neu, 4 in Kopf and 9 in Rumpf.
    QVERIFY(boldAt(document, 0));
    QVERIFY(boldAt(document, 4));
    QVERIFY(!boldAt(document, 9));
    // The highlighting is no step of its own: one undo takes back the typing in this entry,
    // and the old first line is bold again.
    f.window->undoStep();
    QCOMPARE(f.description()->toPlainText(), QStringLiteral("Kopf\nRumpf"));
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Kopf\nRumpf"));
    // After the undo, index 0 lies in Kopf and 6 in Rumpf.
    QVERIFY(boldAt(document, 0));
    QVERIFY(!boldAt(document, 6));
}

// Return inside the bold first line makes the text behind it a line of its own: only the new
// first line is bold.
void TestEditing::splitFirstLineKeepsItsBoldOnTheFirstPart() {
    Fixture f({{"a", "Kopf Zeile\nRumpf", "", ""}});
    f.click(0);
    const DescriptionArea* document = f.description();
    f.description()->setFocus();
    f.description()->setCaretPosition(4);
    QTest::keyClick(f.description(), Qt::Key_Return);
    // The caret at 4 stood right after Kopf, so the space and Zeile start the second line. That
    // gives 17 characters, the first 4 bold.
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Kopf\n Zeile\nRumpf"));
    for (int i = 0; i < 17; ++i)
        QVERIFY2(boldAt(document, i) == (i < 4), qPrintable(QString::number(i)));
    // Typing on: plain at the start of the second line, bold in the first.
    QTest::keyClicks(f.description(), QStringLiteral("x"));
    f.description()->setCaretPosition(2);
    QTest::keyClicks(f.description(), QStringLiteral("y"));
    QCOMPARE(f.description()->toPlainText(), QStringLiteral("Koypf\nx Zeile\nRumpf"));
    for (int i = 0; i < 19; ++i)
        QVERIFY2(boldAt(document, i) == (i < 5), qPrintable(QString::number(i)));
}

void TestEditing::pastedTextAfterTheFirstLineIsNotBold_data() {
    QTest::addColumn<bool>("programsOwnPaste");
    QTest::newRow("the program's Ctrl+V") << true;
    QTest::newRow("the area's own paste (Edit menu, context menu)") << false;
}

void TestEditing::pastedTextAfterTheFirstLineIsNotBold() {
    QFETCH(bool, programsOwnPaste);
    Fixture f({{"a", "Kopf", "", ""}});
    // Control is reported for the program's Ctrl+V.
    f.prompts->modifiers = Qt::ControlModifier;
    f.click(0);
    QApplication::clipboard()->setText(QStringLiteral("-Hals\nRumpf"));
    f.description()->setFocus();
    // The caret goes to the end of the one-line text Kopf.
    f.description()->setCaretPosition(4);
    if (programsOwnPaste)
        QTest::keyClick(f.description(), Qt::Key_V, Qt::ControlModifier);
    else
        f.description()->paste();
    // The first pasted line joins the bold line, giving 9 bold characters of 15; Rumpf after the
    // line break is plain.
    QCOMPARE(f.description()->toPlainText(), QStringLiteral("Kopf-Hals\nRumpf"));
    const DescriptionArea* document = f.description();
    for (int i = 0; i < 15; ++i)
        QVERIFY2(boldAt(document, i) == (i < 9), qPrintable(QString::number(i)));
}

void TestEditing::descriptionHidesItsSelectionWithoutFocus() {
    Fixture f({{"a", "Kopf\nRumpf", "", ""}});
    f.click(0);
    DescriptionArea* area = f.description();
    auto shown = [&](bool selected) {
        // (0, 10) selects all ten characters of "Kopf\nRumpf" and (10, 0) selects none; the
        // viewport is then grabbed as an image.
        area->setSelection(selected ? 0 : 10, selected ? 10 : 0);
        return area->viewport()->grab().toImage();
    };
    area->setFocus();
    // With focus, the selection is drawn.
    QVERIFY(shown(true) != shown(false));
    f.window->findChild<QLineEdit*>(QStringLiteral("EditField1"))->setFocus();
    QVERIFY(!area->hasFocus());
    // Without focus both images are equal, so the selection is not drawn.
    QCOMPARE(shown(true), shown(false));
}

void TestEditing::typingWritesEachKeystrokeIntoTheRow() {
    Fixture f({{"a", "Text", "", ""}, {"b", "Anderer", "", ""}});
    f.click(0);
    QVERIFY(!f.window->LexChanged());
    f.description()->setFocus();
    f.description()->setCaretPosition(4);
    QTest::keyClick(f.description(), Qt::Key_X);
    // Each keystroke reaches the cell at once, not only when the area loses focus.
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Textx"));
    QTest::keyClick(f.description(), Qt::Key_Y);
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Textxy"));
    // The user's change counts as unsaved, also once the focus has gone.
    f.list()->setFocus();
    QVERIFY(f.window->LexChanged());
    // The other row is untouched.
    QCOMPARE(f.table().cell(1, 1), QStringLiteral("Anderer"));
}

void TestEditing::typingIsUndoneRunByRun_data() {
    // The entry is "Kopf\nRumpf", the caret at the given place. Keys are key sequences, or
    // "text:" and the characters typed. After each undo: the text and the caret.
    QTest::addColumn<int>("caret");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("undone");
    QTest::addColumn<QList<int>>("carets");
    const QString start = QStringLiteral("Kopf\nRumpf");
    QTest::newRow("typing is one step")
        << 10 << QStringList{"text: ABC"} << QStringList{start} << QList<int>{10};
    // "text: ABC" types " ABC" with its space, since mid(5) keeps it. Select all and Delete form a
    // step of their own, undone to caret 14, after the four typed characters.
    QTest::newRow("select all and delete after typing")
        << 10 << QStringList{"text: ABC", "Ctrl+A", "Delete"}
        << QStringList{"Kopf\nRumpf ABC", start} << QList<int>{14, 10};
    // After Left, c starts a new step; undoing it leaves the caret at 11, where c went in.
    QTest::newRow("moving the caret ends the run")
        << 10 << QStringList{"text:ab", "Left", "text:c"} << QStringList{"Kopf\nRumpfab", start}
        << QList<int>{11, 10};
    // The two Backspaces form one step after the typing.
    QTest::newRow("Backspace after typing")
        << 10 << QStringList{"text:abc", "Backspace", "Backspace"}
        << QStringList{"Kopf\nRumpfabc", start} << QList<int>{13, 10};
    // Two Deletes from the start form one step; after the undo the caret is at 2.
    QTest::newRow("a run of Delete")
        << 0 << QStringList{"Delete", "Delete"} << QStringList{start} << QList<int>{2};
    QTest::newRow("typing over a selection")
        << 10 << QStringList{"Shift+Left", "Shift+Left", "text:XY"} << QStringList{start}
        << QList<int>{10};
    // The paste of XY, the clipboard's text set below, stands between two runs, giving three
    // steps.
    QTest::newRow("a paste between typing")
        << 10 << QStringList{"text:ab", "Ctrl+V", "End", "text:cd"}
        << QStringList{"Kopf\nRumpfabXY", "Kopf\nRumpfab", start} << QList<int>{14, 12, 10};
    // Return does not end the run, so all of it is one step.
    QTest::newRow("a line break goes on with the run")
        << 10 << QStringList{"text:ab", "Return", "text:c"} << QStringList{start} << QList<int>{10};
    // The cut is a step before the typing of z; once undone, the caret is at 8, where the cut
    // ended.
    QTest::newRow("a cut, then typing")
        << 10 << QStringList{"Shift+Left", "Shift+Left", "Ctrl+X", "text:z"}
        << QStringList{"Kopf\nRum", start} << QList<int>{8, 10};
    // After Ctrl+Right, y starts a new step; undoing it leaves the caret at 11.
    QTest::newRow("typing in the middle, then at the end")
        << 2 << QStringList{"text:x", "Ctrl+Right", "text:y"} << QStringList{"Koxpf\nRumpf", start}
        << QList<int>{11, 2};
}

void TestEditing::typingIsUndoneRunByRun() {
    QFETCH(int, caret);
    QFETCH(QStringList, keys);
    QFETCH(QStringList, undone);
    QFETCH(QList<int>, carets);
    Fixture f({{"a", "Kopf\nRumpf", "", ""}, {"b", "Anderer", "", ""}});
    // The text every Ctrl+V in this test pastes.
    QGuiApplication::clipboard()->setText(QStringLiteral("XY"));
    f.click(0);
    DescriptionArea* area = f.description();
    area->setFocus();
    area->setCaretPosition(caret);
    for (const QString& key : keys) {
        // "text:" keys are typed character by character. The rest are parsed as key sequences and
        // clicked as their first combination.
        if (key.startsWith(QLatin1String("text:"))) {
            QTest::keyClicks(area, key.mid(5));
            continue;
        }
        const QKeyCombination combination = QKeySequence(key)[0];
        // The prompts report only the Control part of the combination while it is pressed.
        f.prompts->modifiers = combination.keyboardModifiers() & Qt::ControlModifier;
        QTest::keyClick(area, combination.key(), combination.keyboardModifiers());
        f.prompts->modifiers = Qt::NoModifier;
    }
    const QString typed = area->toPlainText();
    // Every keystroke has reached the row before any undo.
    QCOMPARE(f.table().cell(0, 1), typed);

    // Each undo restores the text, the cell and the caret together.
    for (int i = 0; i < undone.size(); ++i) {
        f.window->undoStep();
        QCOMPARE(area->toPlainText(), undone[i]);
        QCOMPARE(f.table().cell(0, 1), undone[i]);
        QCOMPARE(area->caretPosition(), carets[i]);
    }
    // There are exactly as many steps as undone holds.
    QVERIFY(!f.window->history().stack().canUndo());
    // Made again step by step, to the text typed.
    for (int i = int(undone.size()) - 2; i >= 0; --i) {
        f.window->redoStep();
        QCOMPARE(area->toPlainText(), undone[i]);
    }
    f.window->redoStep();
    QCOMPARE(area->toPlainText(), typed);
    QCOMPARE(f.table().cell(0, 1), typed);
    QVERIFY(!f.window->history().stack().canRedo());
}

void TestEditing::areaMenuUndoFollowsTheHistory() {
    Fixture f({{"a", "Kopf", "", ""}});
    f.click(0);
    // Reads the enabled state of undo and redo in a fresh standard menu of the area; a missing
    // item counts as disabled.
    const auto undoRedo = [&] {
        std::unique_ptr<QMenu> menu(f.description()->createStandardContextMenu());
        QAction* undo = menu->findChild<QAction*>(QStringLiteral("edit-undo"));
        QAction* redo = menu->findChild<QAction*>(QStringLiteral("edit-redo"));
        return std::pair(undo && undo->isEnabled(), redo && redo->isEnabled());
    };
    QCOMPARE(undoRedo(), std::pair(false, false));
    f.typeIntoDescription(QStringLiteral("!"));
    QCOMPARE(undoRedo(), std::pair(true, false));
    // Its undo item takes back the typing, as the Edit menu's does.
    {
        std::unique_ptr<QMenu> menu(f.description()->createStandardContextMenu());
        // The menu's undo item is triggered directly.
        menu->findChild<QAction*>(QStringLiteral("edit-undo"))->trigger();
    }
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Kopf"));
    // Redo becomes available.
    QCOMPARE(undoRedo(), std::pair(false, true));
}

void TestEditing::selectAllKeepsTheView() {
    QStringList lines;
    // 200 lines make the area scroll.
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("Zeile %1").arg(i));
    Fixture f({{"a", lines.join(u'\n'), "", ""}});
    f.click(0);
    DescriptionArea* area = f.description();
    area->setFocus();
    QCOMPARE(area->verticalScrollBar()->value(), 0);
    f.prompts->modifiers = Qt::ControlModifier;
    // Ctrl+A, with Control reported to the prompts.
    QTest::keyClick(area, Qt::Key_A, Qt::ControlModifier);
    f.prompts->modifiers = Qt::NoModifier;
    QCOMPARE(area->selectedText(), lines.join(u'\n'));
    // Selecting all leaves the view at the top.
    QCOMPARE(area->verticalScrollBar()->value(), 0);
}

// Text typed while no entry is chosen would belong to none and be lost with the next choice:
// right after the start and after a deselection the area takes no input, from the keyboard or
// a screen reader, and says why; it is not in the Tab chain then.
void TestEditing::typingWithoutRowWritesNothing() {
    const QString notice = QStringLiteral("Bitte zuerst einen Begriff wählen.");
    Fixture f({{"a", "Text", "", ""}});
    DescriptionArea* area = f.description();
    // Checks that the area refuses input: it is disabled, shows the notice as placeholder and
    // accessible description, and is skipped by Tab. Neither keys nor accessible insertion change
    // the area, the cell or the unsaved flag.
    const auto refusesInput = [&](const QString& cell) {
        QVERIFY(!area->isEnabled());
        QCOMPARE(area->placeholderText(), notice);
        QCOMPARE(area->accessibleDescription(), notice);
        f.list()->setFocus();
        QTest::keyClick(f.list(), Qt::Key_Tab);
        QVERIFY(!area->hasFocus());
        f.typeIntoDescription(QStringLiteral("frei"));
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(area);
        QVERIFY(!accessible->state().editable);
        // A screen reader's path into the text.
        accessible->editableTextInterface()->insertText(0, QStringLiteral("frei"));
        QCOMPARE(area->toPlainText(), QString());
        QCOMPARE(f.table().cell(0, 1), cell);
        QVERIFY(!f.window->LexChanged());
    };
    refusesInput(QStringLiteral("Text"));
    // With an entry chosen the area takes input, and its description names the entry.
    f.click(0);
    QVERIFY(area->isEnabled());
    QCOMPARE(area->placeholderText(), QString());
    // The description names the entry's term in quotes.
    QCOMPARE(area->accessibleDescription(), QStringLiteral("Erklärung zu „a“"));
    f.typeIntoDescription(QStringLiteral("!"));
    QCOMPARE(f.table().cell(0, 1), QStringLiteral("Text!"));
    // Deselecting and clearing the flag lets the check run again with the edited cell.
    f.list()->clearSelection();
    f.window->setLexChanged(false);
    refusesInput(QStringLiteral("Text!"));
}

// What a screen reader says for the fields below the table: the count tells what it counts,
// and each calendar list is labelled by its own caption (on Linux a popup menu's name is its
// current item, so the label is what tells the Gregorian list from the Julian one).
void TestEditing::fieldsTellWhatTheyHold() {
    Fixture f(termRows({"a", "b", "c"}));
    // A widget's accessible name.
    const auto name = [](QWidget* widget) {
        return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
    };
    // QTRY_COMPARE retries while events are processed, so the count may follow the table change
    // after a delay.
    QTRY_COMPARE(name(ui::Label2(*f.window)), QStringLiteral("3 Einträge"));
    f.table().appendRow(QStringLiteral("d"));
    QTRY_COMPARE(name(ui::Label2(*f.window)), QStringLiteral("4 Einträge"));
    const auto label = [](QWidget* widget) {
        const auto relations =
            QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
        // The name of the only labelling widget, or a count that shows in the failure when there
        // is not exactly one.
        return relations.size() == 1 ? relations.front().first->text(QAccessible::Name)
                                     : QStringLiteral("%1 labels").arg(relations.size());
    };
    QCOMPARE(label(ui::PopupMenu1(*f.window)), QStringLiteral("Bezeichnung:"));
    QCOMPARE(label(ui::PopupMenu2(*f.window)), QStringLiteral("Bezeichnung (julianisch):"));
}

// Every way text gets into a cell keeps the cell writable: the saved file reads back to the same
// rows.
void TestEditing::separatorsNeverReachTheFile() {
    Fixture f({{"Abendmahl", "Brot und Wein", "Ritus", ""}});
    // No modifier is reported while typing, so '#' arrives as a plain key.
    f.prompts->modifiers = Qt::NoModifier;

    // A new row typed, with a "#" among the keys.
    QTest::mouseClick(ui::neu(*f.window), Qt::LeftButton);
    QLineEdit* editor = f.window->cellEditor();
    QVERIFY(editor);
    // Typed into the new row's editor; the '#' is refused with a beep.
    QTest::keyClicks(editor, QStringLiteral("Tau#fe"));
    QCOMPARE(f.prompts->beeps(), 1);
    // Its description typed and pasted.
    f.typeIntoDescription(QStringLiteral("Erste #Zeile"));
    // The second beep is for the '#' typed into the description.
    QCOMPARE(f.prompts->beeps(), 2);
    QGuiApplication::clipboard()->setText(QStringLiteral("\nzweite #Zeile"));
    // The pasted '#' is dropped and the line break is kept, as expected shows.
    f.description()->paste();

    // The program's own paste into the kind, the editor's paste into the English cell.
    editor = f.openEditor(1, 2);
    QVERIFY(editor);
    // In a one-line cell the '#' is dropped and the CR LF becomes a space.
    QGuiApplication::clipboard()->setText(QStringLiteral("Sakra#ment\r\nder Kirche"));
    f.prompts->modifiers = Qt::ControlModifier;
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    f.prompts->modifiers = Qt::NoModifier;
    editor = f.openEditor(1, 3);
    QVERIFY(editor);
    // The editor's own paste behaves the same: the '#' is dropped and the line feed becomes a
    // space.
    QGuiApplication::clipboard()->setText(QStringLiteral("bap#tism\nrite"));
    editor->paste();
    f.list()->setFocus();

    const QList<Row> expected = {
        {"Abendmahl", "Brot und Wein", "Ritus", ""},
        {"Taufe", "Erste Zeile\nzweite Zeile", "Sakrament der Kirche", "baptism rite"}};
    QCOMPARE(f.rows(), expected);

    f.window->setLexikonDatei(f.folder.filePath(QStringLiteral("Lexikon.LEX")));
    // LexikonSichern writes the file and reports success.
    QVERIFY(f.window->LexikonSichern());
    ScriptedPrompts* reopenedPrompts = new ScriptedPrompts;
    // A second window reads the saved file from the same folder. It owns its prompts, and the raw
    // pointer reads what they showed.
    Lexikon reopened(std::unique_ptr<Prompts>(reopenedPrompts), f.folder.path());
    QList<Row> read;
    for (qint64 r = 0; r < reopened.table().count(); ++r)
        read.append(Row{reopened.table().cell(r, 0), reopened.table().cell(r, 1),
                        reopened.table().cell(r, 2), reopened.table().cell(r, 3)});
    QCOMPARE(read, expected);
    // Reading the file showed nothing.
    QCOMPARE(reopenedPrompts->shown.size(), 0);
}

void TestEditing::nextDuplicateTermStepsThroughEveryPair() {
    // Amt/amt and Chor/chor/CHOR are duplicates when letter case is ignored; Bann and Dom have
    // none.
    Fixture f(termRows({"Amt", "amt", "Bann", "Chor", "chor", "CHOR", "Dom"}));
    const QString next = QStringLiteral("Nächster doppelter Begriff");
    QList<qint64> visited;
    for (int i = 0; i < 3; ++i) {
        f.runMenuCommand(next);
        visited.append(f.window->CellRow());
    }
    // The later member of each pair is visited: rows 1, 4 and 5.
    QCOMPARE(visited, (QList<qint64>{1, 4, 5}));
    QCOMPARE(f.prompts->beeps(), 0);
    f.runMenuCommand(next);
    // A fourth search finds nothing, beeps once and leaves the selection on row 5.
    QCOMPARE(f.prompts->beeps(), 1);
    QCOMPARE(f.window->CellRow(), 5);
    // From a selection, the search starts below it.
    f.click(2);
    f.runMenuCommand(next);
    // With row 2 selected, the next duplicate below it is row 4.
    QCOMPARE(f.window->CellRow(), 4);
    QCOMPARE(f.terms().size(), 7);
    // Stepping through duplicates changes no row.
    QVERIFY(!f.window->LexChanged());
}

void TestEditing::removeDuplicates_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<Row>>("rows");
    QTest::addColumn<QList<Row>>("expected");
    const QString terms = QStringLiteral("Entferne Doppelte Begriffe");
    const QString entries = QStringLiteral("Entferne doppelte Einträge");
    // Sorted stably by term with case ignored, taufe with 2 stands before Taufe with 1 and is the
    // one kept.
    QTest::newRow("terms: letter case ignored, the first after the sort stays")
        << terms << QList<Row>{{"taufe", "2", "", ""}, {"Amt", "", "", ""}, {"Taufe", "1", "", ""}}
        << QList<Row>{{"Amt", "", "", ""}, {"taufe", "2", "", ""}};
    QTest::newRow("terms: a single row is only sorted")
        << terms << QList<Row>{{"b", "", "", ""}} << QList<Row>{{"b", "", "", ""}};
    // TAUFE X equals Taufe x when case is ignored, so it goes; Taufe y differs and stays.
    QTest::newRow("entries: equal entries go, differing ones stay")
        << entries
        << QList<Row>{{"Taufe", "x", "", ""},
                      {"Amt", "", "", ""},
                      {"TAUFE", "X", "", ""},
                      {"Taufe", "y", "", ""}}
        << QList<Row>{{"Amt", "", "", ""}, {"Taufe", "x", "", ""}, {"Taufe", "y", "", ""}};
    // Cells are compared joined: "ab"+"c" and "ab"+""+"c" both give "abc", so the second row goes.
    QTest::newRow("entries: cells joined without a separator")
        << entries << QList<Row>{{"ab", "c", "", ""}, {"ab", "", "c", ""}}
        << QList<Row>{{"ab", "c", "", ""}};
}

void TestEditing::removeDuplicates() {
    QFETCH(QString, command);
    QFETCH(QList<Row>, rows);
    QFETCH(QList<Row>, expected);
    Fixture f(rows);
    // The last row is selected before the command.
    f.click(static_cast<int>(rows.size()) - 1);
    f.runMenuCommand(command);
    QCOMPARE(f.rows(), expected);
    // The command leaves the unsaved flag cleared.
    QVERIFY(!f.window->LexChanged());
    // The description shown belongs to the selected row, wherever it went.
    const qint64 shown = f.window->CellRow();
    if (shown >= 0)
        QCOMPARE(f.description()->toPlainText(), f.table().cell(shown, 1));
    else
        QCOMPARE(f.description()->toPlainText(), QString());
    // Undone, the rows stand in their order from before the sort: no column shows as sorted.
    QHeaderView* header = ui::ListBox1(*f.window)->horizontalHeader();
    // After the command, column 0 shows as sorted.
    QCOMPARE(header->sortIndicatorSection(), 0);
    f.window->undoStep();
    QCOMPARE(f.rows(), rows);
    // (The rows of the shorter cases stood in order already: the sort moved none of them.)
    const bool inOrder = rows.size() < 3;
    // For the cases with fewer than three rows, undo keeps the indicator on 0; for the others it
    // is removed.
    QCOMPARE(header->sortIndicatorSection(), inOrder ? 0 : -1);
}

// Line ends the text area shows as line feeds stay as they are in the row until the user edits
// the explanation: selecting the row changes neither the row nor the file saved.
void TestEditing::showingAnEntryNeverChangesIt() {
    // The second explanation holds multi-byte sequences between its words; the saved file must
    // equal these bytes exactly.
    const QByteArray file = "Quarzlindhain - Lexikondatei\n\nAhn#Vorfahr##\n"
                            "Pate#Zeile\xE2\x80\xA8zwei\xEF\xB7\x90"
                            "drei##\n";
    WindowFixture f(file);
    const QString before = f.window->table().cell(1, 1);
    // Selecting the row shows it in the area.
    ui::ListBox1(*f.window)->selectRow(1);
    QCOMPARE(f.window->CellRow(), 1);
    QCOMPARE(f.window->table().cell(1, 1), before);
    QVERIFY(!f.window->LexChanged());
    f.window->saveLexicon(false);
    QFile saved(f.path("Lexikon.LEX"));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // The file reads back byte for byte as it was written.
    QCOMPARE(saved.readAll(), file);
}

void TestEditing::undoneMergeShowsNoSortIndicator() {
    // Zins stands before Ahn, so the merge's sort moves rows.
    WindowFixture f("Quarzlindhain - Lexikondatei\n\nZins#a\nAhn#b\n");
    QFile other(f.path("Andere.LEX"));
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("Quarzlindhain - Lexikondatei\n\nMuhme#c\n");
    other.close();
    f.prompts->openAnswers.enqueue(f.path("Andere.LEX"));
    f.window->mergeLexicon();
    QHeaderView* header = ui::ListBox1(*f.window)->horizontalHeader();
    // After the merge, column 0 shows as sorted; once undone, Zins is first again and no column
    // shows as sorted.
    QCOMPARE(header->sortIndicatorSection(), 0);
    f.window->undoStep();
    QCOMPARE(f.window->table().cell(0, 0), QStringLiteral("Zins"));
    QCOMPARE(header->sortIndicatorSection(), -1);
}

// After any undo or redo the heading and the explanation show the selected entry as it is, and
// nothing when none is selected (a family tree's terms taken over and taken back again).
void TestEditing::headingAndExplanationFollowUndoAndRedo_data() {
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("redo");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("explanation");
    // heading is Label3's text, and explanation is the area's text.
    QTest::newRow("rows taken over, undone") << "take over" << false << "" << "";
    // Redone, the first new row in sorted order, Tischler, is shown again.
    QTest::newRow("rows taken over, redone") << "take over" << true << "Tischler" << "";
    QTest::newRow("a new row, undone") << "new row" << false << "" << "";
    // Undoing the delete brings back the selected Ahn and shows it.
    QTest::newRow("a deleted row, undone") << "delete" << false << "Ahn" << "Vorfahr";
    QTest::newRow("a deleted row, redone") << "delete" << true << "" << "";
}

void TestEditing::headingAndExplanationFollowUndoAndRedo() {
    QFETCH(QString, step);
    QFETCH(bool, redo);
    QFETCH(QString, heading);
    QFETCH(QString, explanation);
    Fixture f({Row{"Ahn", "Vorfahr", "", ""}, Row{"Pate", "Taufzeuge", "", ""}});
    f.click(0);
    if (step == "take over") {
        // appendRows takes the command's caption and the rows to add.
        f.window->appendRows(QStringLiteral("Begriffe aus Stammbaum übernehmen"),
                             {Row{"Zimmermann", "", "Beruf", ""}, Row{"Tischler", "", "", ""}});
        // Sorted in by term: the first new row in the lexicon's order is shown.
        QCOMPARE(ui::Label3(*f.window)->text(), QStringLiteral("Tischler"));
    } else if (step == "new row") {
        QTest::mouseClick(ui::neu(*f.window), Qt::LeftButton);
        // The term is typed into the new row's editor, and Tab leaves it.
        QTest::keyClicks(f.window->cellEditor(), QStringLiteral("Muhme"));
        QTest::keyClick(f.window->cellEditor(), Qt::Key_Tab);
        // QTRY waits until the editor has closed.
        QTRY_VERIFY(!f.window->cellEditor());
        QCOMPARE(ui::Label3(*f.window)->text(), QStringLiteral("Muhme"));
    } else {
        QTest::mouseClick(ui::loeschen(*f.window), Qt::LeftButton);
    }
    f.window->undoStep();
    if (redo)
        f.window->redoStep();
    QCOMPARE(ui::Label3(*f.window)->text(), heading);
    QCOMPARE(f.description()->toPlainText(), explanation);
    const qint64 row = f.window->CellRow();
    // The heading is the selected row's term, or empty when none is selected.
    QCOMPARE(row >= 0 ? f.table().cell(row, 0) : QString(), heading);
}

// The three commands wherever the menu is asked for; over a text field its own editing
// commands follow them, after a separator.
void TestEditing::contextMenuOffersTheThreeCommands_data() {
    QTest::addColumn<QString>("control");
    // Controls are found by object name.
    QTest::newRow("list") << "ListBox1";
    QTest::newRow("search field") << "EditField1";
    QTest::newRow("description area") << "EditField2";
    QTest::newRow("year field") << "TextField1";
}

void TestEditing::contextMenuOffersTheThreeCommands() {
    QFETCH(QString, control);
    // b and B are duplicates when case is ignored.
    Fixture f(termRows({"b", "a", "B"}));
    f.click(0);
    QWidget* widget = f.window->findChild<QWidget*>(control);
    QVERIFY(widget);
    widget->setFocus();
    QStringList ownCaptions;
    // A text field's own menu items, with separators recorded as "-".
    if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        std::unique_ptr<QMenu> own(field->createStandardContextMenu());
        for (QAction* action : own->actions())
            ownCaptions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    } else if (auto* area = qobject_cast<DescriptionArea*>(widget)) {
        std::unique_ptr<QMenu> own(area->createStandardContextMenu());
        for (QAction* action : own->actions())
            ownCaptions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    QStringList captions;
    // The menu runs its own event loop, and this callback reads its items there. Two Down keys
    // then reach the second item, and Return runs it.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction* action : menu->actions())
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    // Scroll areas get the event on their viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area ? area->viewport() : widget;
    const QPoint at = target->rect().center();
    // A mouse context-menu request at the centre of the target.
    QContextMenuEvent request(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &request);
    QStringList expected{"Nächster doppelter Begriff", "Entferne Doppelte Begriffe",
                         "Entferne doppelte Einträge"};
    // The control's own items follow the three commands, after a separator.
    if (!ownCaptions.isEmpty())
        expected << QStringLiteral("-") << ownCaptions;
    QCOMPARE(captions, expected);
    // The second item, Entferne Doppelte Begriffe, ran: B went and the remaining terms were
    // sorted.
    QCOMPARE(f.terms(), (QStringList{"a", "b"}));
}

QTEST_MAIN(TestEditing)
#include "tst_editing.moc"
