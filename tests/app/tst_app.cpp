/*
 * Tests the application object that starts the program: the about window comes first, then the
 * main Lexikon window with its menu bar, its menu items and shortcuts, its undo and clipboard
 * keys, the question on unsaved work and quitting. Each test builds a Program, which writes a
 * two-row lexicon file into a temporary folder and creates App with a factory that makes
 * ScriptedPrompts and keeps a pointer to each, in the order App asks for them. Program::started()
 * runs Event_Open and clicks the about window's OK to reach an active main window. Dialogs are
 * checked by counting the calls the prompts record, and answers such as those to the save question
 * are queued on them.
 */
#include "app/aboutme.h"
#include "app/app.h"
#include "app/translations.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/lexikon.h"
#include "support/controlkeys.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

// Lets SaveAnswer be used as a column of QTest data and read with QFETCH in quit().
Q_DECLARE_METATYPE(Prompts::SaveAnswer)

namespace {
// A header line, an empty line, then one row per term with fields split by '#'. The tests count
// these two rows after loading, and a row with only a term is written back as "Zeta###".
const QByteArray defaultLexicon = "Quarzlindhain - Lexikondatei\n\n"
                                  "Abusus#Missbrauch#lat.#abuse\n"
                                  "Oculi#dritter Sonntag der Fastenzeit#lat.#\n";

// The top-level widgets that are shown, used to check which windows stand at each step of start-up
// and quitting.
QList<QWidget*> visibleWindows() {
    QList<QWidget*> result;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            result.append(window);
    return result;
}
} // namespace

class TestApp : public QObject {
    Q_OBJECT

    // The program as started, with scripted prompts: the first goes to the about windows, the
    // second to the main window.
    struct Program {
        // Built first and destroyed last, after the App, so the folder and lexicon file exist for
        // as long as the program runs.
        QTemporaryDir folder;
        // Plain pointers: each object is handed to App as a unique_ptr and owned there; index 0 is
        // the about window's, index 1 the main window's.
        QList<ScriptedPrompts*> prompts;
        std::unique_ptr<App> app;

        Program() {
            // App is given only the folder, and the tests expect this file's path as the lexicon's
            // name, so App looks for this file name there.
            QFile file(QDir(folder.path()).filePath(QStringLiteral("Lexikon.LEX")));
            if (file.open(QIODevice::WriteOnly))
                file.write(defaultLexicon);
            file.close();
            // The factory captures this, so Program must stay where it was built for as long as
            // the App may ask for prompts.
            app = std::make_unique<App>(
                [this] {
                    auto scripted = std::make_unique<ScriptedPrompts>();
                    prompts.append(scripted.get());
                    return scripted;
                },
                folder.path());
        }
        // at(1) exists only once App has asked for a second set of prompts, that is once the main
        // window has been made.
        ScriptedPrompts& mainPrompts() { return *prompts.at(1); }
        QString lexiconPath() const { return QDir(folder.path()).filePath("Lexikon.LEX"); }

        // Start-up up to the main window: the about window, then its "OK".
        Lexikon& started() {
            app->Event_Open();
            aboutme* about = app->aboutWindowIfOpen();
            if (about)
                about->AboutOK->click();
            Lexikon* window = app->lexikonIfOpen();
            if (window) {
                window->activateWindow();
                [[maybe_unused]] bool active = QTest::qWaitForWindowActive(window);
            }
            return *window;
        }
        // Looks up a menu action by its object name, as listed in menuItems_data.
        QAction* item(const char* name) { return app->menuItem(QString::fromLatin1(name)); }
    };

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void startUpShowsAboutWindowFirst() {
        Program p;
        // Building App shows nothing; windows appear only with Event_Open.
        QVERIFY(visibleWindows().isEmpty());
        p.app->Event_Open();
        QPointer<aboutme> about = p.app->aboutWindowIfOpen();
        QVERIFY(about);
        QCOMPARE(visibleWindows(), QList<QWidget*>{about.data()});
        QVERIFY(!p.app->lexikonIfOpen());

        // Return presses "OK": the about window goes, the main window comes with its lexicon.
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QTest::keyClick(about, Qt::Key_Return);
        Lexikon* window = p.app->lexikonIfOpen();
        QVERIFY(window);
        // The about window closes through the event loop, so the test polls until its QPointer is
        // null.
        QTRY_VERIFY(!about);
        QCOMPARE(visibleWindows(), QList<QWidget*>{window});
        QCOMPARE(window->windowTitle(), QStringLiteral("Veltra"));
        QCOMPARE(window->table().count(), 2);
        QCOMPARE(window->LexikonDatei(), p.lexiconPath());
        QCOMPARE(window->menuBar(), p.app->MenuBar1.data());
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(window->centralWidget()->size(), QSize(650, 600));
    }

    // Unsaved work left by a run that ended: its question comes without the about window
    // standing behind it.
    void recoveryQuestionComesWithoutTheAboutWindow() {
        // The block ends by destroying this Lexikon after it has written its recovery data into
        // the folder, which App then finds when started there.
        QTemporaryDir folder;
        {
            Lexikon crashed(std::make_unique<ScriptedPrompts>(), folder.path());
            crashed.history().appendRow(QStringLiteral("Neue Zeile"), QStringLiteral("Pate"));
            QVERIFY(crashed.writeRecoveryNow());
        }
        // Records whether the about window is open and visible at the moment the recovery question
        // is asked, then gives the base class's answer.
        struct Watching : ScriptedPrompts {
            std::function<void()> onRecover;
            RecoverAnswer askRecover(QWidget* parent, const QString& message) override {
                if (onRecover)
                    onRecover();
                return ScriptedPrompts::askRecover(parent, message); // "Verwerfen"
            }
        };
        // Set only after App is built, since the factory captures it by reference; it is read only
        // in onRecover, which runs after Event_Open.
        App* app = nullptr;
        // Stays empty if the question is never asked, so comparing it with false also proves that
        // the question came.
        std::optional<bool> aboutVisible;
        App program(
            [&]() -> std::unique_ptr<Prompts> {
                auto watching = std::make_unique<Watching>();
                watching->onRecover = [&] {
                    aboutVisible =
                        app->aboutWindowIfOpen() && app->aboutWindowIfOpen()->isVisible();
                };
                return watching;
            },
            folder.path());
        app = &program;
        program.Event_Open();
        QPointer<aboutme> about = program.aboutWindowIfOpen();
        QVERIFY(about);
        // OK opens the main window, and with it the question on the recovered work.
        about->AboutOK->click();
        QCOMPARE(aboutVisible, std::optional<bool>(false));
        Lexikon* window = program.lexikonIfOpen();
        QVERIFY(window && window->isVisible());
        QTRY_VERIFY(!about);
    }

    // The about window shown later must leave the main window's rows, changed flag, selection and
    // geometry as they were, and put no question to it.
    void aboutLaterLeavesMainWindowAsItWas() {
        Program p;
        Lexikon& window = p.started();
        // Three rows, the change flag set and row 1 selected are the state compared after the
        // about window closes.
        window.table().appendRow(QStringLiteral("Zeta"));
        window.setLexChanged(true);
        ui::ListBox1(window)->selectRow(1);
        const QRect geometry = window.geometry();

        p.item("aboutmenu")->trigger();
        QPointer<aboutme> about = p.app->aboutWindowIfOpen();
        QVERIFY(about);
        QVERIFY(about->isVisible());
        QCOMPARE(about->windowModality(), Qt::ApplicationModal);
        // A second request while it is open shows the same window.
        p.app->_aboutmenu_Action();
        QCOMPARE(p.app->aboutWindowIfOpen(), about.data());

        about->AboutOK->click();
        QTRY_VERIFY(!about);
        QCOMPARE(p.app->lexikonIfOpen(), &window);
        QVERIFY(window.isVisible());
        QCOMPARE(window.geometry(), geometry);
        QCOMPARE(window.table().count(), 3);
        QVERIFY(window.LexChanged());
        QCOMPARE(ui::ListBox1(window)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(ui::ListBox1(window)->selectionModel()->selectedRows().first().row(), 1);
        // No prompt has reached the main window's prompts while the about window stood in front of
        // it.
        QVERIFY(p.mainPrompts().shown.isEmpty());

        // The next request opens a fresh about window.
        p.app->_aboutmenu_Action();
        QVERIFY(p.app->aboutWindowIfOpen());
        p.app->aboutWindowIfOpen()->AboutOK->click();
    }

    // Each row gives a menu's object name, a place in it, the action's name, caption and shortcut
    // in PortableText; an empty caption marks a separator, and those rows also expect no shortcut.
    void menuItems_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        const auto row = [](const char* menu, int position, const char* name, const char* caption,
                            const char* shortcut) {
            QTest::newRow(name) << QString::fromLatin1(menu) << position
                                << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << QString::fromLatin1(shortcut);
        };
        row("FileMenu", 0, "FileLexikonOeffnen", "Lexikon öffnen", "Ctrl+O");
        row("FileMenu", 1, "FileLexikonhinzu", "Lexikon hinzufügen", "Ctrl+Shift+O");
        row("FileMenu", 2, "FileLexikonsichern", "Lexikon sichern", "Ctrl+S");
        row("FileMenu", 3, "FileLexikonsichernals", "Lexikon sichern als...", "Ctrl+Shift+S");
        row("FileMenu", 4, "UntitledMenu3", "", "");
        row("FileMenu", 5, "FileExportieren", "Exportieren...", "");
        row("FileMenu", 6, "FileImportieren", "Importieren...", "");
        row("FileMenu", 7, "UntitledMenu1", "", "");
        row("FileMenu", 8, "FileQuit", "Beenden", "Ctrl+Q");
        row("EditMenu", 0, "EditUndo", "Rückgängig", "Ctrl+Z");
        row("EditMenu", 1, "EditRedo", "Wiederherstellen", "Ctrl+Shift+Z");
        row("EditMenu", 2, "UntitledMenu2", "", "");
        row("EditMenu", 3, "EditCut", "Ausschneiden", "Ctrl+X");
        row("EditMenu", 4, "EditCopy", "Kopieren", "Ctrl+C");
        row("EditMenu", 5, "EditPaste", "Einfügen", "Ctrl+V");
        row("EditMenu", 6, "UntitledMenu0", "", "");
        row("EditMenu", 7, "EditNeueZeile", "Neue Zeile", "Ctrl+N");
        row("EditMenu", 8, "EditZeileLoeschen", "Zeile löschen", "Ctrl+L");
        row("EditMenu", 9, "aboutmenu", "Über Veltra...", "Ctrl+I");
        row("KalenderMenu", 0, "KalenderKirchenkalender", "Kirchenkalender...", "Ctrl+K");
        row("ExtrasMenu", 0, "ExtrasAehnlicheBegriffe", "Ähnliche Begriffe...", "Ctrl+Shift+F");
        row("ExtrasMenu", 1, "ExtrasStammbaumBegriffe", "Begriffe eines Stammbaums...", "");
        row("ExtrasMenu", 2, "ExtrasLesehilfe", "Lesehilfe...", "Ctrl+Shift+L");
    }

    void menuItems() {
        QFETCH(QString, menu);
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        Program p;
        // The bar holds exactly four menus, with the mnemonics that Alt key presses such as Alt+E
        // depend on.
        const QList<QAction*> menus = p.app->MenuBar1->actions();
        QCOMPARE(menus.size(), 4);
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(menus[0]->menu()->objectName(), QStringLiteral("FileMenu"));
        QCOMPARE(menus[1]->text(), QStringLiteral("&Edit"));
        QCOMPARE(menus[1]->menu()->objectName(), QStringLiteral("EditMenu"));
        QCOMPARE(menus[2]->text(), QStringLiteral("&Kalender"));
        QCOMPARE(menus[2]->menu()->objectName(), QStringLiteral("KalenderMenu"));
        QCOMPARE(menus[3]->text(), QStringLiteral("E&xtras"));
        QCOMPARE(menus[3]->menu()->objectName(), QStringLiteral("ExtrasMenu"));

        QMenu* owner = p.app->MenuBar1->findChild<QMenu*>(menu);
        QVERIFY(owner);
        // value() gives null for a place past the end, so a missing item fails the QVERIFY instead
        // of reading out of range.
        QAction* action = owner->actions().value(position);
        QVERIFY(action);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(action->isSeparator(), caption.isEmpty());
        if (!caption.isEmpty())
            QCOMPARE(action->text(), caption);
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        QVERIFY(action->isVisible());
    }

    // runMenuHandler finds a handler by action name in any case and returns false for separators
    // and unknown names. Trace: the new row makes 3 rows, "FileLexikonhinzu" asks one "open"
    // question, "FileImportieren" asks the second one (openTitles index 1), and the export asks
    // one more under its own title.
    void handlersFoundByNameIgnoringCase() {
        Program p;
        Lexikon& window = p.started();
        QVERIFY(p.app->runMenuHandler(QStringLiteral("EDITNEUEZEILE")));
        QCOMPARE(window.table().count(), 3);
        QVERIFY(p.app->runMenuHandler(QStringLiteral("FileLexikonhinzu")));
        QCOMPARE(p.mainPrompts().texts(QStringLiteral("open")).size(), 1);
        QVERIFY(p.app->runMenuHandler(QStringLiteral("FileImportieren")));
        QCOMPARE(p.mainPrompts().openTitles.value(1), QStringLiteral("Tabelle importieren"));
        QVERIFY(p.app->runMenuHandler(QStringLiteral("FileExportieren")));
        QCOMPARE(p.mainPrompts().exportTitles, QStringList{QStringLiteral("Lexikon exportieren")});
        QVERIFY(!p.app->runMenuHandler(QStringLiteral("UntitledMenu0")));
        QVERIFY(!p.app->runMenuHandler(QStringLiteral("nothing")));
    }

    // The effect string picks which check shortcuts() runs after the key.
    void shortcuts_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("effect");
        QTest::newRow("Ctrl+O opens") << QKeySequence("Ctrl+O") << "open dialog, file emptied";
        QTest::newRow("Ctrl+Shift+O merges")
            << QKeySequence("Ctrl+Shift+O") << "open dialog, file kept";
        QTest::newRow("Ctrl+S saves") << QKeySequence("Ctrl+S") << "file written";
        QTest::newRow("Ctrl+Shift+S saves as") << QKeySequence("Ctrl+Shift+S") << "save dialog";
        QTest::newRow("Ctrl+Q quits") << QKeySequence("Ctrl+Q") << "window closed";
        QTest::newRow("Ctrl+N adds a row") << QKeySequence("Ctrl+N") << "row added";
        QTest::newRow("Ctrl+L deletes the row") << QKeySequence("Ctrl+L") << "row deleted";
        QTest::newRow("Ctrl+I shows the about window") << QKeySequence("Ctrl+I") << "about window";
    }

    // Before the key the list has the focus, row 0 ("Abusus") is selected, and an unsaved "Zeta"
    // row has been added, so there are 3 rows: Ctrl+N makes 4, and Ctrl+L removes "Abusus",
    // leaving 2 with "Oculi" first.
    void shortcuts() {
        QFETCH(QKeySequence, keys);
        QFETCH(QString, effect);
        Program p;
        Lexikon& window = p.started();
        // Window shortcuts fire only in the active window, so the keys below would otherwise do
        // nothing.
        QVERIFY(QApplication::activeWindow() == &window);
        ui::ListBox1(window)->setFocus();
        ui::ListBox1(window)->selectRow(0);
        window.table().appendRow(QStringLiteral("Zeta"));
        ScriptedPrompts& prompts = p.mainPrompts();

        QTest::keySequence(ui::ListBox1(window), keys);

        if (effect == QLatin1String("open dialog, file emptied")) {
            QCOMPARE(prompts.texts(QStringLiteral("open")).size(), 1);
            QVERIFY(window.LexikonDatei().isEmpty());
        } else if (effect == QLatin1String("open dialog, file kept")) {
            QCOMPARE(prompts.texts(QStringLiteral("open")).size(), 1);
            QCOMPARE(window.LexikonDatei(), p.lexiconPath());
        } else if (effect == QLatin1String("file written")) {
            QFile file(p.lexiconPath());
            QVERIFY(file.open(QIODevice::ReadOnly));
            // The file already has a name, so Ctrl+S writes it without asking for one; the added
            // row has only a term and is written as "Zeta###".
            QVERIFY(file.readAll().contains("Zeta###"));
            QVERIFY(prompts.texts(QStringLiteral("save")).isEmpty());
        } else if (effect == QLatin1String("save dialog")) {
            QCOMPARE(prompts.texts(QStringLiteral("save")).size(), 1);
        } else if (effect == QLatin1String("window closed")) {
            QVERIFY(!window.isVisible());
        } else if (effect == QLatin1String("row added")) {
            QCOMPARE(window.table().count(), 4);
        } else if (effect == QLatin1String("row deleted")) {
            QCOMPARE(window.table().count(), 2);
            QCOMPARE(window.table().cell(0, 0), QStringLiteral("Oculi"));
        } else if (effect == QLatin1String("about window")) {
            QVERIFY(p.app->aboutWindowIfOpen());
            QVERIFY(p.app->aboutWindowIfOpen()->isVisible());
        } else {
            // Catches a data row whose effect matches none of the branches above.
            QFAIL("unknown effect");
        }
    }

    // Ctrl+Z in a one-line field is the field's own undo; in the list and in the description
    // area it takes back the lexicon's last step, Ctrl+Shift+Z and Ctrl+Y make it again.
    void undoKeys_data() {
        // lexiconStep true means Ctrl+Z in that control takes back the deleted row; false means
        // the control's own undo acts and the row stays deleted.
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("lexiconStep");
        QTest::newRow("in the list") << "ListBox1" << true;
        QTest::newRow("in the description area") << "EditField2" << true;
        QTest::newRow("in the search field") << "EditField1" << false;
        QTest::newRow("in the year field") << "TextField1" << false;
        QTest::newRow("in an open cell editor") << "cell editor" << false;
    }

    void undoKeys() {
        QFETCH(QString, control);
        QFETCH(bool, lexiconStep);
        Program p;
        Lexikon& window = p.started();
        QVERIFY(QApplication::activeWindow() == &window);
        const QStringList terms{window.table().cell(0, 0), window.table().cell(1, 0)};
        ui::ListBox1(window)->setFocus();
        ui::ListBox1(window)->selectRow(0);
        // Deleting row 0 gives the lexicon exactly one step to take back, which the undo item then
        // names in its caption.
        QTest::keySequence(ui::ListBox1(window), QKeySequence("Ctrl+L"));
        QCOMPARE(window.table().count(), 1);
        QVERIFY(window.LexChanged());
        QCOMPARE(p.item("EditUndo")->text(), QStringLiteral("Rückgängig: Zeile löschen"));
        QCOMPARE(p.item("EditRedo")->text(), QStringLiteral("Wiederherstellen"));
        QVERIFY(!p.item("EditRedo")->isEnabled());

        // No child is named "cell editor", so that row gets a null here and opens the editor on
        // row 0, column 2 instead.
        QWidget* focus = window.findChild<QWidget*>(control);
        QLineEdit* field = qobject_cast<QLineEdit*>(focus);
        if (control == QLatin1String("cell editor")) {
            ui::ListBox1(window)->edit(window.table().index(0, 2));
            field = window.cellEditor();
            QVERIFY(field);
            focus = field;
        }
        focus->setFocus();
        // After setText the typed "7" makes "197", so the field's own undo gives "19", while
        // taking back the lexicon's step leaves the field as it was.
        if (field) {
            field->setText(QStringLiteral("19"));
            QTest::keyClicks(field, QStringLiteral("7"));
        }
        QTest::keySequence(focus, QKeySequence("Ctrl+Z"));
        if (!lexiconStep) {
            QCOMPARE(field->text(), QStringLiteral("19"));
            // Still one row shows that the field's undo did not also take back the lexicon's
            // deletion.
            QCOMPARE(window.table().count(), 1);
            return;
        }
        QCOMPARE(window.table().count(), 2);
        QCOMPARE(window.table().cell(0, 0), terms[0]);
        // Undoing the only step returns the lexicon to its saved state, so it no longer counts as
        // changed.
        QVERIFY(!window.LexChanged());
        // The row that came back is selected, and the description shows it.
        QCOMPARE(ui::ListBox1(window)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(ui::ListBox1(window)->selectionModel()->selectedRows().first().row(), 0);
        QCOMPARE(ui::EditField2(window)->toPlainText(), window.table().cell(0, 1));
        QCOMPARE(p.item("EditRedo")->text(), QStringLiteral("Wiederherstellen: Zeile löschen"));
        // Each redo key deletes the row again and Ctrl+Z brings it back, so both redo keys are
        // checked from the same state.
        for (const char* redo : {"Ctrl+Shift+Z", "Ctrl+Y"}) {
            QTest::keySequence(focus, QKeySequence(redo));
            QCOMPARE(window.table().count(), 1);
            QVERIFY(window.LexChanged());
            QTest::keySequence(focus, QKeySequence("Ctrl+Z"));
            QCOMPARE(window.table().count(), 2);
        }
    }

    // In a text control the program's own clipboard keys act, and the menu item with the same
    // shortcut does not act as well.
    void clipboardKeysActOnce_data() {
        // Trace of the first row: "Oculi" with 3 letters selected from place 1 loses "cul",
        // leaving "Oi", with nothing selected and "cul" on the clipboard. Paste puts the
        // clipboard's "17" at the cursor and leaves it selected: "19" with the cursor at 2 gives
        // "1917".
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("textAfter");
        QTest::addColumn<QString>("selectedAfter");
        QTest::addColumn<QString>("clipboardAfter");
        QTest::newRow("cut in the search field") << "EditField1"
                                                 << "Oculi" << 1 << 3 << int(Qt::Key_X) << "Oi"
                                                 << ""
                                                 << "cul";
        QTest::newRow("copy in the text area")
            << "EditField2"
            << "Missbrauch" << 0 << 4 << int(Qt::Key_C) << "Missbrauch"
            << "Miss"
            << "Miss";
        QTest::newRow("paste in the year field leaves the pasted text selected")
            << "TextField1"
            << "19" << 2 << 0 << int(Qt::Key_V) << "1917"
            << "17"
            << "17";
        QTest::newRow("paste in the text area leaves the pasted text selected")
            << "EditField2"
            << "ab" << 1 << 0 << int(Qt::Key_V) << "a17b"
            << "17"
            << "17";
    }

    void clipboardKeysActOnce() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(int, key);
        QFETCH(QString, textAfter);
        QFETCH(QString, selectedAfter);
        QFETCH(QString, clipboardAfter);
        Program p;
        Lexikon& window = p.started();
        ui::ListBox1(window)->selectRow(0);
        QApplication::clipboard()->setText(QStringLiteral("17"));
        // If a menu item fired as well, a paste would land twice ("191717"); the three spies must
        // stay at zero.
        QSignalSpy cut(p.item("EditCut"), &QAction::triggered);
        QSignalSpy copy(p.item("EditCopy"), &QAction::triggered);
        QSignalSpy paste(p.item("EditPaste"), &QAction::triggered);

        // The key handlers read the Control key from the keyboard's state.
        p.mainPrompts().modifiers = Qt::ControlModifier;
        QWidget* widget = window.findChild<QWidget*>(control);
        widget->setFocus();
        const TextState after =
            pressWithControl(widget, text, selectionStart, selectionLength, Qt::Key(key));
        QCOMPARE(cut.size() + copy.size() + paste.size(), 0);
        QCOMPARE(after.text, textAfter);
        QCOMPARE(after.selected, selectedAfter);
        QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    }

    // The clipboard items are disabled while the list has the focus and enabled in the search
    // field. Cutting the first 3 letters of "Abusus" leaves "sus" and puts "Abu" on the clipboard;
    // pasting at the cursor, now at 0, makes "Abusus" again.
    void clipboardItemsByMouseActOnFocusedField() {
        Program p;
        Lexikon& window = p.started();
        ui::ListBox1(window)->setFocus();
        QVERIFY(!p.item("EditCopy")->isEnabled());

        ui::EditField1(window)->setFocus();
        QVERIFY(p.item("EditCut")->isEnabled());
        QVERIFY(p.item("EditCopy")->isEnabled());
        QVERIFY(p.item("EditPaste")->isEnabled());
        ui::EditField1(window)->setText(QStringLiteral("Abusus"));
        ui::EditField1(window)->setSelection(0, 3);
        p.item("EditCut")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Abu"));
        QCOMPARE(ui::EditField1(window)->text(), QStringLiteral("sus"));
        p.item("EditPaste")->trigger();
        QCOMPARE(ui::EditField1(window)->text(), QStringLiteral("Abusus"));
    }

    // Alt+E gives the focus to the menu bar; the clipboard items still belong to the text field
    // that had it, and choosing one by keys acts on that field.
    void clipboardItemsFromTheKeyboardFollowTheField_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("search field") << "EditField1"
                                      << "Abusus";
        QTest::newRow("description area") << "EditField2"
                                          << "Missbrauch";
        QTest::newRow("year field") << "TextField1"
                                    << "1750";
    }

    void clipboardItemsFromTheKeyboardFollowTheField() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        Program p;
        Lexikon& window = p.started();
        // Selecting row 0 makes the description area show "Missbrauch", the text its data row
        // expects without setting it.
        window.findChild<QTableView*>(QStringLiteral("ListBox1"))->selectRow(0);
        QApplication::clipboard()->clear();
        QWidget* widget = window.findChild<QWidget*>(control);
        widget->setFocus();
        if (auto* field = qobject_cast<QLineEdit*>(widget)) {
            field->setText(text);
            field->setSelection(0, 3);
        } else {
            auto* area = qobject_cast<DescriptionArea*>(widget);
            QCOMPARE(area->toPlainText(), text);
            area->setSelection(0, 3);
        }

        // Alt+E opens the Edit menu by the mnemonic in "&Edit".
        QTest::keyClick(widget, Qt::Key_E, Qt::AltModifier);
        auto* editMenu = window.findChild<QMenu*>(QStringLiteral("EditMenu"));
        QTRY_VERIFY(editMenu->isVisible());
        QVERIFY(p.item("EditCut")->isEnabled());
        QVERIFY(p.item("EditCopy")->isEnabled());
        QVERIFY(p.item("EditPaste")->isEnabled());
        editMenu->setActiveAction(p.item("EditCopy"));
        // Return chooses the active item, so Copy is chosen by keys rather than by a click.
        QTest::keyClick(editMenu, Qt::Key_Return);
        QTRY_VERIFY(!editMenu->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), text.left(3));
        // After the menu closes, the focus must be back on the field that had it before.
        QTRY_COMPARE(QApplication::focusWidget(), widget);
    }

    // "Zeile löschen" by its shortcut while the new row's cell editor has the focus: the editor
    // goes with its row, and the focus goes to the list, so that typed keys are not lost.
    void deletingTheEditedRowGivesTheListTheFocus() {
        Program p;
        Lexikon& window = p.started();
        auto* list = window.findChild<QTableView*>(QStringLiteral("ListBox1"));
        // Ctrl+N adds a third row and opens its cell editor in the list's viewport, which gets the
        // focus.
        QTest::keyClick(&window, Qt::Key_N, Qt::ControlModifier);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QCOMPARE(editor->parentWidget(), list->viewport());
        QCOMPARE(list->model()->rowCount(), 3);
        QTest::keyClick(editor, Qt::Key_L, Qt::ControlModifier);
        QCOMPARE(list->model()->rowCount(), 2);
        QTRY_COMPARE(QApplication::focusWidget(), list);
    }

    void quit_data() {
        // With no changes no question is asked and quitting goes ahead whatever answer is queued;
        // with changes Cancel keeps the window and DontSave quits without writing.
        QTest::addColumn<bool>("changed");
        QTest::addColumn<Prompts::SaveAnswer>("answer");
        QTest::addColumn<bool>("keepsRunning");
        QTest::newRow("no changes") << false << Prompts::SaveAnswer::Cancel << false;
        QTest::newRow("changes, cancelled") << true << Prompts::SaveAnswer::Cancel << true;
        QTest::newRow("changes, not saved") << true << Prompts::SaveAnswer::DontSave << false;
    }

    void quit() {
        QFETCH(bool, changed);
        QFETCH(Prompts::SaveAnswer, answer);
        QFETCH(bool, keepsRunning);
        Program p;
        Lexikon& window = p.started();
        window.setLexChanged(changed);
        // The answer is queued even when no question is asked; the "askSave" count below tells
        // whether it was used.
        p.mainPrompts().saveAnswers.enqueue(answer);
        p.item("FileQuit")->trigger();
        QCOMPARE(window.isVisible(), keepsRunning);
        QCOMPARE(p.mainPrompts().texts(QStringLiteral("askSave")).size(), changed ? 1 : 0);
        QCOMPARE(visibleWindows().isEmpty(), !keepsRunning);
    }

    void toolkitSpeaksGerman() {
        // Checked both through the translation that QPlatformTheme's "Cancel" gets and through a
        // standard line-edit context menu, whose copy item must read "&Kopieren".
        QVERIFY(installToolkitTranslations(*qApp));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
        QLineEdit field;
        field.setText(QStringLiteral("x"));
        // The caller owns the menu that createStandardContextMenu returns, so it is held in a
        // unique_ptr.
        std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
        QStringList captions;
        for (QAction* action : menu->actions())
            captions.append(action->text());
        QVERIFY2(captions.join('|').contains(QStringLiteral("&Kopieren")),
                 qPrintable(captions.join('|')));
    }
};

QTEST_MAIN(TestApp)
#include "tst_app.moc"
