/*
 * Tests the window of similar terms against a seven-row lexicon written into a temporary folder,
 * with App started over that folder. The window is opened by Ctrl+Shift+F, by the menu item or by
 * the menu handler, and it takes its text from the main window's search field. After each edit the
 * test reads the list column by column. It then checks what the main window shows after a
 * double-click or Return, and how the window reacts to a term that was removed and to rows edited
 * while it is open.
 */
#include "app/app.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "windows/aehnlichebegriffe.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Each row holds four '#'-separated fields: term, explanation, category and English word. The file
// order leaves "Kossät" at row 2, which removeRow(2) below relies on. The "<br>" in the row for
// Kätner is why the list shows only "Besitzer einer Kate.".
const QByteArray lexicon = lexiconFileHeader + "\n\n" +
                           "Böttcher#Stellte Fässer her.#Beruf#cooper\n"
                           "Kätner#Besitzer einer Kate.<br>Auch Kätener.#Stand#cottager\n"
                           "Kossät#Kleinbauer.#Stand#smallholder\n"
                           "Maler#Malte Wände und Bilder.#Beruf#painter\n"
                           "Müller#Betrieb eine Mühle.#Beruf#miller\n"
                           "Schultheiß#Dorfvorsteher.#Amt#village mayor\n"
                           "Vogt#Verwalter.#Amt#bailiff\n";

// Reads the display text of every row in the model's current order, so each comparison also checks
// the order of the rows.
QStringList column(QTableView* list, int column) {
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts.append(list->model()->index(row, column).data().toString());
    return texts;
}

// Types the text key by key, umlauts too (QTest::keyClicks takes Latin-1 letters only).
void type(QWidget* field, const QString& text) {
    // Every character goes out as Key_unknown with the character as the event's text, so the line
    // edit inserts it from the text rather than from a key code.
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(field, &press);
        QApplication::sendEvent(field, &release);
    }
}

// What the main window shows: the selected row's term and the entry the description belongs to.
QString shownTerm(Lexikon& main) {
    // A valid current row whose index differs from CellRow() counts as nothing shown, so a
    // selection the description did not follow fails the comparison.
    const QModelIndex current = ui::ListBox1(main)->currentIndex();
    if (!current.isValid() || main.CellRow() != current.row())
        return QStringLiteral("<none>");
    return main.table().cell(current.row(), 0);
}
} // namespace

class TestAehnlicheBegriffe : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // Ctrl+Shift+F opens the one shared window with the search field's text; the list follows
    // each keystroke; a double-click or Return shows the entry in the main window.
    void findsAndShowsEntries() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Lexikon.LEX")), lexicon);
        // The factory hands App a fresh ScriptedPrompts; the folder holds the Lexikon.LEX that was
        // just written.
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        Lexikon& main = app.lexikon();
        QCOMPARE(main.table().count(), 7);
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        // Set before the shortcut because the window opens with this text; "Köthner" should find
        // "Kätner", which both sounds alike and is spelled alike.
        ui::EditField1(main)->setText(QStringLiteral("Köthner"));

        // The window only exists once it has been opened, so this getter returns null up to the
        // shortcut.
        QVERIFY(!app.aehnlicheBegriffeIfOpen());
        QTest::keyClick(&main, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
        AehnlicheBegriffe* window = app.aehnlicheBegriffeIfOpen();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Ähnliche Begriffe"));
        QAction* item = app.menuItem(QStringLiteral("ExtrasAehnlicheBegriffe"));
        QCOMPARE(item->text(), QStringLiteral("Ähnliche Begriffe..."));
        QCOMPARE(item->parent()->objectName(), QStringLiteral("ExtrasMenu"));

        auto* input = window->findChild<QLineEdit*>(QStringLiteral("AehnlicheBegriffeEingabe"));
        auto* list = window->findChild<QTableView*>(QStringLiteral("AehnlicheBegriffeListe"));
        QVERIFY(input && list);
        QVERIFY(!input->accessibleName().isEmpty() && !list->accessibleName().isEmpty());
        QCOMPARE(input->text(), QStringLiteral("Köthner"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Kätner")}));
        QCOMPARE(column(list, 1), QStringList({QStringLiteral("Stand")}));
        QCOMPARE(column(list, 2), QStringList({QStringLiteral("Besitzer einer Kate.")}));
        QCOMPARE(column(list, 3),
                 QStringList({QStringLiteral("klingt gleich, ähnlich geschrieben")}));

        // Typed key by key: the list answers each keystroke.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        input->clear();
        // An empty field gives one hint row that cannot be selected, so neither Return nor a
        // double-click can show it as a term.
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Bitte einen Begriff eingeben.")}));
        QVERIFY(!(list->model()->flags(list->model()->index(0, 0)) & Qt::ItemIsSelectable));
        QTest::keyClicks(input, QStringLiteral("Xyl"));
        QCOMPARE(column(list, 0),
                 QStringList({QStringLiteral("Kein ähnlicher Begriff im Lexikon.")}));
        input->clear();
        // After "Möll" there is still no match. Adding "er" gives "Möller", which matches "Müller"
        // by sound and spelling and "Maler" by sound alone, ranked in that order.
        type(input, QStringLiteral("Möll"));
        QCOMPARE(column(list, 0),
                 QStringList({QStringLiteral("Kein ähnlicher Begriff im Lexikon.")}));
        QTest::keyClicks(input, QStringLiteral("er"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Müller"), QStringLiteral("Maler")}));
        QCOMPARE(column(list, 3), QStringList({QStringLiteral("klingt gleich, ähnlich geschrieben"),
                                               QStringLiteral("klingt gleich")}));

        // A double-click on "Maler": the main window selects it and shows its entry.
        const QRect second = list->visualRect(list->model()->index(1, 0));
        // Row 1 is "Maler" in the order checked just above.
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QTRY_COMPARE(shownTerm(main), QStringLiteral("Maler"));

        // Return in the field shows the first term of a new answer, the main window in front.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        input->setFocus();
        // setText refreshes the list just as typing does, which the check after the next setText
        // also shows.
        input->setText(QStringLiteral("Moeller"));
        QTest::keyClick(input, Qt::Key_Return);
        // Return picks the first row of the new answer and also brings the main window to the
        // front, as the wait below requires.
        QCOMPARE(shownTerm(main), QStringLiteral("Müller"));
        QVERIFY(QTest::qWaitForWindowActive(&main));

        // Return in the list shows the current row.
        input->setText(QStringLiteral("Schulteis"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Schultheiß")}));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(shownTerm(main), QStringLiteral("Schultheiß"));

        // A term removed since it was listed: the window says so instead.
        input->setText(QStringLiteral("Cossäte"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Kossät")}));
        // The lexicon loses "Kossät" while the list still names it, so Return shows the hint label
        // and rebuilds the list instead of selecting anything.
        main.table().removeRow(2);
        QTest::keyClick(list, Qt::Key_Return);
        auto* status = window->findChild<QLabel*>(QStringLiteral("AehnlicheBegriffeHinweis"));
        QVERIFY(status && status->isVisible());
        QCOMPARE(status->text(), QStringLiteral("„Kossät“ steht nicht mehr im Lexikon."));
        QCOMPARE(column(list, 0),
                 QStringList({QStringLiteral("Kein ähnlicher Begriff im Lexikon.")}));

        // Opened again: the same window, with its own text when the search field is empty.
        ui::EditField1(main)->clear();
        input->setText(QStringLiteral("Vogt"));
        app.menuItem(QStringLiteral("ExtrasAehnlicheBegriffe"))->trigger();
        QCOMPARE(app.aehnlicheBegriffeIfOpen(), window);
        QCOMPARE(input->text(), QStringLiteral("Vogt"));
        ui::EditField1(main)->setText(QStringLiteral("Boettcher"));
        app.runMenuHandler(QStringLiteral("ExtrasAehnlicheBegriffe"));
        QCOMPARE(input->text(), QStringLiteral("Boettcher"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Böttcher")}));
    }

    // Changes of the lexicon while the window is open reach its list.
    void followsTheLexicon() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Lexikon.LEX")), lexicon);
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        Lexikon& main = app.lexikon();
        ui::EditField1(main)->setText(QStringLiteral("Möller"));
        app.runMenuHandler(QStringLiteral("ExtrasAehnlicheBegriffe"));
        AehnlicheBegriffe* window = app.aehnlicheBegriffeIfOpen();
        auto* list = window->findChild<QTableView*>(QStringLiteral("AehnlicheBegriffeListe"));
        QCOMPARE(column(list, 0), QStringList({QStringLiteral("Müller"), QStringLiteral("Maler")}));
        // Row 3 is "Maler": once renamed to "Mühle" it drops out, and the appended "Möller" comes
        // first as an exact match, all without reopening the window.
        main.table().setCell(3, 0, QStringLiteral("Mühle"));
        main.table().appendRow(QStringLiteral("Möller"));
        QTRY_COMPARE(column(list, 0),
                     QStringList({QStringLiteral("Möller"), QStringLiteral("Müller")}));
    }
};

QTEST_MAIN(TestAehnlicheBegriffe)
#include "tst_aehnlichebegriffe.moc"
