// The main window's concern classes on their own, over controls made here, without the window:
// each does its work with just the controls and the table it is given.

#include "lexicon/lexiconhistory.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/canvas.h"
#include "mainwindow/churchcalendar.h"
#include "mainwindow/clipboardkeys.h"
#include "textarea/descriptionarea.h"
#include "mainwindow/descriptioneditor.h"
#include "mainwindow/lexiconsearch.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/splittergrip.h"
#include "mainwindow/windowreporter.h"
#include "support/scriptedprompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QtTest>

namespace {
// One step of a user's work on the description: an edit of the area (removed characters at
// position replaced by text), or a change the editor did not make.
struct DescriptionStep {
    // Edit replaces removed characters at position with text. The other kinds change the table or
    // the history behind the editor's back; only CellChangedElsewhere uses text.
    enum Kind { Edit, CellChangedElsewhere, RowInsertedAbove, Undo } kind = Edit;
    // Positions and counts are QString indices, so a character beyond 16 bits takes two of them.
    int position = 0;
    int removed = 0;
    QString text;
};
using DescriptionSteps = std::vector<DescriptionStep>;

// A plain widget as the dialogs' parent, with scripted prompts behind the reporter.
struct Reporting {
    // Members are built in declaration order, so the window and the prompts exist before the
    // reporter that refers to both.
    QWidget window;
    ScriptedPrompts prompts;
    WindowReporter reporter{prompts, &window};
};
} // namespace

// Registers the step list with the meta-type system, so it can serve as a QTest data column.
Q_DECLARE_METATYPE(DescriptionSteps)

class TestConcerns : public QObject {
    Q_OBJECT
private slots:
    void gripKeepsItsLimits_data();
    void gripKeepsItsLimits();
    void cellEditorKeys_data();
    void cellEditorKeys();
    void clipboardKeysNeedACommandAndAControl();
    void searchGoesOnWhereItFound();
    void descriptionEditorWritesBackOnlyTheUsersChange();
    void descriptionRowFollowsEveryEdit_data();
    void descriptionRowFollowsEveryEdit();
    void calendarWithoutADate_data();
    void calendarWithoutADate();
};

void TestConcerns::gripKeepsItsLimits_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("moves");
    QTest::newRow("down within the limits") << 20 << true;
    QTest::newRow("up within the limits") << -190 << true;
    // 341 - 191 = 150 is refused, while 341 - 190 = 151 is still allowed.
    QTest::newRow("grip would come to 150 from the top") << -191 << false;
    QTest::newRow("text area keeps 51 pixels") << 68 << true;
    // 119 - 69 = 50 is refused and 119 - 68 = 51 allowed, so the text area must stay taller than
    // 50 pixels.
    QTest::newRow("text area would get only 50 pixels") << 69 << false;
}

void TestConcerns::gripKeepsItsLimits() {
    QFETCH(int, step);
    QFETCH(bool, moves);
    QWidget content;
    content.resize(650, 600);
    auto* grip = new Canvas(&content);
    grip->setGeometry(238, 341, 175, 21);
    auto* list = new QWidget(&content);
    list->setGeometry(20, 80, 610, 254);
    auto* rowCount = new QWidget(&content);
    rowCount->setGeometry(20, 341, 100, 15);
    auto* term = new QWidget(&content);
    term->setGeometry(25, 352, 605, 22);
    auto* area = new QWidget(&content);
    area->setGeometry(20, 374, 610, 119);
    // The layout has the list above the grip, the row count and term beside it, and the text area
    // below.
    SplitterGrip splitter({&content, grip, list, rowCount, term, area});

    // A move applies in full or not at all. The grip, row count and term shift by d, the list
    // grows by d and the area shrinks by d, so the area's bottom edge stays at 374 + 119 = 493.
    splitter.hoeheanpassen(step);
    const int d = moves ? step : 0;
    QCOMPARE(grip->geometry(), QRect(238, 341 + d, 175, 21));
    QCOMPARE(list->geometry(), QRect(20, 80, 610, 254 + d));
    QCOMPARE(rowCount->geometry(), QRect(20, 341 + d, 100, 15));
    QCOMPARE(term->geometry(), QRect(25, 352 + d, 605, 22));
    QCOMPARE(area->geometry(), QRect(20, 374 + d, 610, 119 - d));
}

void TestConcerns::cellEditorKeys_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clipboardBefore"); // null: the clipboard holds no text
    QTest::addColumn<QString>("textAfter");
    QTest::addColumn<QString>("selectedAfter");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::addColumn<QStringList>("notices");
    // The editor holds "Pfarrer" with "far" selected.
    QTest::newRow("a selects the whole cell") << "a"
                                              << "x"
                                              << "Pfarrer"
                                              << "Pfarrer"
                                              << "x" << QStringList{};
    // Capital X cuts: "far" goes to the clipboard and Pfarrer becomes Prer.
    QTest::newRow("X cuts the selection") << "X"
                                          << "x"
                                          << "Prer"
                                          << ""
                                          << "far" << QStringList{};
    // The # is dropped and the break becomes a space, so "at e" replaces "far", giving "Pat erer".
    QTest::newRow("a paste loses # and line breaks, which a cell cannot hold")
        << "v"
        << "a#t\ne"
        << "Pat erer"
        << "at e"
        << "a#t\ne" << QStringList{};
    // With no text on the clipboard, the cell and its selection stay as they were, and one notice
    // is shown.
    QTest::newRow("a paste from a clipboard without text tells so")
        << "v" << QString() << "Pfarrer"
        << "far" << QString() << QStringList{"Kein Text verfügbar"};
}

void TestConcerns::cellEditorKeys() {
    QFETCH(QString, key);
    QFETCH(QString, clipboardBefore);
    Reporting r;
    ClipboardKeys keys(r.reporter);
    QClipboard* clipboard = QApplication::clipboard();
    // A null QString stands for a clipboard given an empty QMimeData, with no text format at all.
    if (clipboardBefore.isNull())
        clipboard->setMimeData(new QMimeData);
    else
        clipboard->setText(clipboardBefore);
    QLineEdit editor(QStringLiteral("Pfarrer"));
    editor.setSelection(1, 3);

    keys.cellEditorCommand(key, &editor);
    QTEST(editor.text(), "textAfter");
    QTEST(editor.selectedText(), "selectedAfter");
    QFETCH(QString, clipboardAfter);
    QCOMPARE(clipboard->text(), clipboardAfter);
    QTEST(r.prompts.notices(), "notices");
    // Every key used in these rows counts as a cell editor letter.
    QVERIFY(ClipboardKeys::isCellEditorLetter(key));
}

void TestConcerns::clipboardKeysNeedACommandAndAControl() {
    Reporting r;
    ClipboardKeys keys(r.reporter);
    QLineEdit field(QStringLiteral("Oculi"));
    DescriptionArea area;
    area.setPlainText(QStringLiteral("Oculi"));
    // Control is up: the control keeps its own handling of every key.
    QVERIFY(!keys.keyDown(QStringLiteral("a"), &field));
    QVERIFY(!keys.keyDown(QStringLiteral("a"), &area));
    r.prompts.modifiers = Qt::ControlModifier;
    // b is no command, even with Control held.
    QVERIFY(!keys.keyDown(QStringLiteral("b"), &field));
    // With no control given, Clipboardfunktionen handles nothing.
    QVERIFY(!keys.Clipboardfunktionen(QStringLiteral("a"), nullptr, nullptr));
    QVERIFY(keys.keyDown(QStringLiteral("A"), &field));
    QCOMPARE(field.selectedText(), QStringLiteral("Oculi"));
    // The caret lands at 5, after the last letter of Oculi.
    QVERIFY(keys.keyDown(QString(QChar(29)), &area)); // Control+Right: the end of the text
    QCOMPARE(area.caretPosition(), 5);
    QVERIFY(!ClipboardKeys::isCellEditorLetter(QString(QChar(28))));
    QVERIFY(r.prompts.shown.isEmpty());
}

void TestConcerns::searchGoesOnWhereItFound() {
    Reporting r;
    LexiconTable table;
    for (const char* term : {"Pate", "Taufpate", "Ahne"})
        table.appendRow(QString::fromUtf8(term));
    QLineEdit text;
    QLabel soundex;
    LexiconView list;
    list.setModel(&table);
    // LexiconSearch gets the search field, the label for the Soundex code, and the list over the
    // table.
    LexiconSearch search(r.reporter, table, {&text, &soundex, &list});

    text.setText(QStringLiteral("PATE"));
    // A text change computes the Soundex code shown in the label; the code for PATE begins with P.
    search.EditField1_TextChange(0);
    QVERIFY(soundex.text().startsWith(QStringLiteral("Soundexcode = P")));
    // start() is where the next search begins. Pate in row 0 gives start 1, and Taufpate in row 1
    // gives start 2. The third press finds nothing, beeps once, resets start to 0 and leaves row 1
    // selected.
    const QList<qint64> expectedStarts{1, 2, 0};
    const QList<int> expectedRows{0, 1, 1};
    for (int press = 0; press < 3; ++press) {
        search.SuchenButton_Action();
        QCOMPARE(search.start(), expectedStarts.at(press));
        QCOMPARE(list.currentIndex().row(), expectedRows.at(press));
    }
    QCOMPARE(r.prompts.beeps(), 1); // only the search that found nothing more
}

void TestConcerns::descriptionEditorWritesBackOnlyTheUsersChange() {
    Reporting r;
    LexiconTable table;
    table.appendRow(QStringLiteral("Pate"));
    table.setCell(0, 1, QStringLiteral("Taufzeuge\nbei der Taufe"));
    table.appendRow(QStringLiteral("Ahne"));
    DescriptionArea area;
    QLabel term;
    int changes = 0;
    bool lexChanged = false;
    // The history writes into the table and sets lexChanged once it records a step.
    LexiconHistory history(table, lexChanged);
    // The callback counts each change the editor reports.
    DescriptionEditor editor(r.reporter, history, {&area, &term}, [&] { ++changes; });
    // Every text change of the area is passed on to the editor here.
    QObject::connect(&area, &DescriptionArea::textChanged, [&] { editor.EditField2_TextChange(); });
    // After Label3_Open no row is shown, so the row is -1.
    editor.Label3_Open();
    QCOMPARE(editor.row(), -1);

    editor.showRow(0);
    QCOMPARE(term.text(), QStringLiteral("Pate"));
    QCOMPARE(editor.descriptionText(), QStringLiteral("Taufzeuge\nbei der Taufe"));
    QVERIFY(area.isEnabled());
    QVERIFY(editor.shows(0));
    QVERIFY(!editor.shows(1));
    QCOMPARE(changes, 0); // showing a row is no change
    // The first line is highlighted, the rest is not.
    QVERIFY(area.styledText().isBold(0));
    QVERIFY(!area.styledText().isBold(11));

    area.setCaretPosition(static_cast<int>(area.toPlainText().size()));
    // Typing #n adds only n to the row; the # never reaches the cell.
    area.insertText(QStringLiteral("#n"));
    QCOMPARE(table.cell(0, 1), QStringLiteral("Taufzeuge\nbei der Taufen"));
    QCOMPARE(changes, 1);
    // The typing is one step of the lexicon's history, not of the area's own.
    QCOMPARE(history.stack().count(), 1);
    QVERIFY(lexChanged);
    // The area has no undo of its own: its Control+Z takes nothing back.
    QTest::keyClick(&area, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(editor.descriptionText(), QStringLiteral("Taufzeuge\nbei der Taufen"));
    QVERIFY(!editor.shows(1));

    // Row -1 empties the area and disables it.
    editor.showRow(-1);
    QCOMPARE(editor.descriptionText(), QString());
    QVERIFY(!area.isEnabled());
    QVERIFY(r.prompts.shown.isEmpty());
}

void TestConcerns::descriptionRowFollowsEveryEdit_data() {
    using S = DescriptionStep;
    QTest::addColumn<QString>("explanation");
    QTest::addColumn<DescriptionSteps>("steps");
    // The text mixes umlauts, ß, a line break and a character beyond 16 bits, which takes two
    // QString positions.
    const QString text = QStringLiteral("Kirchspiel Börßum\nTaufe 1750 \U0001F54A Pate: Jürgen");
    QTest::newRow("typing at the end") << text
                                       << DescriptionSteps{{S::Edit, 43, 0, QStringLiteral("s")},
                                                           {S::Edit, 44, 0, QStringLiteral("e")}};
    QTest::newRow("backspaces over umlauts")
        << text
        << DescriptionSteps{{S::Edit, 15, 1, {}}, {S::Edit, 14, 1, {}}, {S::Edit, 13, 1, {}}};
    // Once ä is inserted at 29, the dove moves to 30 and 31, and both halves are replaced at once
    // by another two-unit character.
    QTest::newRow("beside and over a character beyond 16 bits")
        << text
        << DescriptionSteps{{S::Edit, 29, 0, QStringLiteral("ä")},
                            {S::Edit, 30, 2, QStringLiteral("\U0001F4DC")},
                            {S::Edit, 32, 0, QStringLiteral("ß")}};
    QTest::newRow("line breaks typed and taken out")
        << text << DescriptionSteps{{S::Edit, 5, 0, QStringLiteral("\n")}, {S::Edit, 18, 1, {}}};
    QTest::newRow("paste with separators")
        << text << DescriptionSteps{{S::Edit, 11, 6, QStringLiteral("Wolfen#büttel#")}};
    QTest::newRow("whole text replaced, then typed at the start")
        << text
        << DescriptionSteps{{S::Edit, 0, 43, QStringLiteral("neu")},
                            {S::Edit, 0, 0, QStringLiteral("ganz ")}};
    QTest::newRow("typing into an empty explanation")
        << QString()
        << DescriptionSteps{{S::Edit, 0, 0, QStringLiteral("a")},
                            {S::Edit, 1, 0, QStringLiteral("ö")}};
    // Changes the editor does not make: the area's text then goes into the row whole.
    QTest::newRow("the row changed elsewhere, then typed")
        << text
        << DescriptionSteps{{S::Edit, 0, 0, QStringLiteral("x")},
                            {S::CellChangedElsewhere, 0, 0, QStringLiteral("ganz anders")},
                            {S::Edit, 1, 0, QStringLiteral("y")}};
    QTest::newRow("a row inserted above, then typed")
        << text
        << DescriptionSteps{{S::Edit, 3, 0, QStringLiteral("x")},
                            {S::RowInsertedAbove},
                            {S::Edit, 4, 0, QStringLiteral("y")}};
    // Undo takes back the typed xyz; the next edit then replaces the first two characters.
    QTest::newRow("typing undone, then typed again")
        << text
        << DescriptionSteps{{S::Edit, 3, 0, QStringLiteral("xyz")},
                            {S::Undo},
                            {S::Edit, 0, 2, QStringLiteral("Q")}};
}

// Every edit leaves the row holding exactly the area's text, whether only the changed range was
// written back or the whole text.
void TestConcerns::descriptionRowFollowsEveryEdit() {
    QFETCH(QString, explanation);
    QFETCH(DescriptionSteps, steps);
    Reporting r;
    LexiconTable table;
    table.appendRow(QStringLiteral("Pate"));
    table.setCell(0, 1, explanation);
    DescriptionArea area;
    QLabel term;
    bool lexChanged = false;
    LexiconHistory history(table, lexChanged);
    DescriptionEditor editor(r.reporter, history, {&area, &term}, [] {});
    QObject::connect(&area, &DescriptionArea::textChanged, [&] { editor.EditField2_TextChange(); });
    editor.showRow(0);
    for (const DescriptionStep& step : steps) {
        switch (step.kind) {
        case DescriptionStep::Edit:
            // replaceText edits the area as typing would, so its textChanged reaches the editor.
            area.replaceText(step.position, step.removed, step.text);
            break;
        case DescriptionStep::CellChangedElsewhere:
            // The cell is set directly, so table and area differ until the next edit writes back
            // the area's whole text.
            table.setCell(editor.row(), 1, step.text);
            break;
        case DescriptionStep::RowInsertedAbove:
            // The rows move; the editor follows its row without a refill, as the window does.
            table.appendRow(QStringLiteral("Ahne"));
            // Ahne sorts before Pate, which moves Pate to row 1.
            table.sortByColumn(0, Qt::AscendingOrder);
            QCOMPARE(table.cell(1, 0), QStringLiteral("Pate"));
            editor.setRow(1);
            break;
        case DescriptionStep::Undo:
            history.stack().undo();
            editor.showRow(editor.row()); // the window shows the row as the undo left it
            break;
        }
        // Right after a change elsewhere, table and area differ by design, so that step has no
        // check.
        if (step.kind != DescriptionStep::CellChangedElsewhere)
            QCOMPARE(table.cell(editor.row(), 1), area.toPlainText());
    }
    QVERIFY(r.prompts.shown.isEmpty());
}

void TestConcerns::calendarWithoutADate_data() {
    QTest::addColumn<bool>("dateCreated");
    QTest::newRow("a date is created") << true;
    QTest::newRow("no date can be created") << false;
}

void TestConcerns::calendarWithoutADate() {
    QFETCH(bool, dateCreated);
    Reporting r;
    QLineEdit year;
    QComboBox sundays;
    QComboBox julian;
    QLabel result;
    // The test then expects the calendar to enable this popup only once a fill succeeds.
    sundays.setEnabled(false); // as the window creates it
    ChurchCalendar calendar(r.reporter, {&year, &sundays, &julian, &result});
    if (!dateCreated)
        calendar.setDateFactory([] { return std::optional<DateValue>(); });
    year.setText(QStringLiteral("2024"));
    // The handler is called directly in place of a text change signal; four digits fill both
    // lists.
    calendar.TextField1_TextChange();
    QCOMPARE(julian.count(), dateCreated ? 53 : 0);
    QCOMPARE(calendar.julianSundays().size(), dateCreated ? 53 : 0);
    QCOMPARE(sundays.count(), dateCreated ? 52 : 0);
    QCOMPARE(sundays.isEnabled(), dateCreated);
    if (dateCreated) {
        QVERIFY(r.prompts.shown.isEmpty());
        // The change handler writes the date of row 0 into the result.
        calendar.PopupMenu1_Change();
        QVERIFY(result.text().startsWith(QStringLiteral("= ")));
        QVERIFY(result.text().endsWith(QStringLiteral(" 2024")));
    } else {
        QVERIFY(!r.prompts.notices().isEmpty());
        // However many notices appear, each is the missing-memory notice.
        for (const QString& notice : r.prompts.notices())
            QCOMPARE(notice, QStringLiteral("Datum konnte nicht angelegt werden! Kein Speicher?"));
        QCOMPARE(result.text(), QStringLiteral("="));
    }
}

QTEST_MAIN(TestConcerns)
#include "tst_concerns.moc"
