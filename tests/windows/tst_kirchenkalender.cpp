#include "app/app.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "textarea/descriptionarea.h"
#include "windows/kirchenkalender.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

class TestKirchenkalender : public QObject {
    Q_OBJECT

    static QString column(QAbstractItemModel* model, int row, int column) {
        return model->index(row, column).data().toString();
    }

    // As the mouse does it: the first click, then the second as a double-click.
    static void doubleClick(QWidget* widget, QPoint at) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // A screen reader names every field of the main window and of the Kirchenkalender: by its
    // label, or by the caption next to it.
    void everyFieldHasAnAccessibleName() {
        QTemporaryDir folder;
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        Lexikon& main = app.lexikon();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier);
        QWidget* kalender = app.kirchenkalenderIfOpen();
        QVERIFY(kalender);
        const auto fields = [](QWidget* window) {
            QList<QWidget*> found;
            for (QWidget* child : window->findChildren<QWidget*>())
                if (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child) ||
                    qobject_cast<QTableView*>(child) || qobject_cast<DescriptionArea*>(child))
                    found.append(child);
            return found;
        };
        const QList<QWidget*> mainFields = fields(&main);
        const QList<QWidget*> kalenderFields = fields(kalender);
        QCOMPARE(mainFields.size(), 6);
        QCOMPARE(kalenderFields.size(), 8); // the page "Tag und Jahr" and the page "Lebensalter"
        for (QWidget* field : mainFields + kalenderFields) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
            QVERIFY(accessible);
            QVERIFY2(!accessible->text(QAccessible::Name).isEmpty(),
                     qPrintable(field->objectName()));
        }
        const auto name = [](QWidget* window, const char* objectName) {
            QWidget* field = window->findChild<QWidget*>(QLatin1String(objectName));
            return field ? QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name)
                         : QString();
        };
        QCOMPARE(name(&main, "TextField1"), QStringLiteral("Jahr"));
        // (A popup menu is named by its current item on this platform; its label is a relation.)
        QCOMPARE(main.findChild<QWidget*>(QStringLiteral("PopupMenu1"))->accessibleName(),
                 QStringLiteral("Bezeichnung"));
        QCOMPARE(name(kalender, "KalenderEingabe"), QStringLiteral("Tag, Datum oder Jahr"));
        QCOMPARE(name(&main, "EditField2"), QStringLiteral("Deutsch"));
    }

    // Ctrl+K in the main window opens the one shared window; the answer follows each keystroke,
    // a year fills the table, which sorts and copies its selected rows.
    void answersPhrasesAndYears() {
        QTemporaryDir folder;
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        Lexikon& main = app.lexikon();
        main.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        QVERIFY(!app.kirchenkalenderIfOpen());
        QTest::keyClick(&main, Qt::Key_K, Qt::ControlModifier);
        Kirchenkalender* window = app.kirchenkalenderIfOpen();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("Kirchenkalender"));
        QVERIFY(!window->isModal());
        app.menuItem(QStringLiteral("KalenderKirchenkalender"))->trigger();
        QCOMPARE(app.kirchenkalenderIfOpen(), window);

        auto* input = window->findChild<QLineEdit*>(QStringLiteral("KalenderEingabe"));
        auto* stil = window->findChild<QComboBox*>(QStringLiteral("KalenderStil"));
        auto* answer = window->findChild<QLabel*>(QStringLiteral("KalenderAntwort"));
        auto* table = window->findChild<QTableView*>(QStringLiteral("KalenderTabelle"));
        QVERIFY(input && stil && answer && table);
        QVERIFY(input->placeholderText().contains(QStringLiteral("1750")));
        QCOMPARE(stil->count(), 3);
        QCOMPARE(stil->itemText(0), QStringLiteral("gregorianisch"));
        QCOMPARE(stil->itemText(1), QStringLiteral("julianisch"));
        // Not only 1700 to 1775: before 1700 the Protestant reckoning is the Julian one.
        QCOMPARE(stil->itemText(2), QStringLiteral("evangelisch"));

        // Typed key by key: the half-typed phrase is answered with what is missing.
        QTest::keyClicks(input, QStringLiteral("Mittwoch nach Oc"));
        QCOMPARE(answer->text(), QStringLiteral("Das Wort „Oc“ wurde nicht verstanden."));
        QTest::keyClicks(input, QStringLiteral("uli 1750"));
        QCOMPARE(answer->text(), QStringLiteral("gregorianisch: Mittwoch, 4. März 1750\n"
                                                "  im julianischen Kalender: 21. Februar 1750\n"
                                                "  Mittwoch nach Oculi"));
        stil->setCurrentIndex(1);
        QVERIFY(answer->text().startsWith(QStringLiteral("julianisch: Mittwoch, 21. März 1750")));
        QVERIFY(table->isHidden());

        // A word close to a known one: the answer says how it was read; close to several, the
        // message names the forms that work.
        input->clear();
        QTest::keyClicks(input, QStringLiteral("Invokawit 1750"));
        QVERIFY2(answer->text().endsWith(
                     QStringLiteral("\n  „Invokawit“ gelesen als „Invocavit“")),
                 qPrintable(answer->text()));
        input->clear();
        QTest::keyClicks(input, QStringLiteral("Petry 1750"));
        QCOMPARE(answer->text(), QStringLiteral("Das Wort „Petry“ passt zu mehreren Namen: Peter und "
                                                "Paul, Petri Kettenfeier, Petri Stuhlfeier."));

        // A year: every named Sunday and feast in date order.
        stil->setCurrentIndex(0);
        input->clear();
        QTest::keyClicks(input, QStringLiteral("1750"));
        QVERIFY(!table->isHidden());
        QVERIFY(answer->isHidden());
        QAbstractItemModel* model = table->model();
        QCOMPARE(model->rowCount(), 52 + 9 + 44 + 12);
        QStringList captions;
        for (int c = 0; c < model->columnCount(); ++c)
            captions.append(model->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(captions,
                 QStringList({QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
                              QStringLiteral("Wochentag"), QStringLiteral("Bezeichnung")}));
        // Dates as Germans write them, sorting by the day all the same.
        QCOMPARE(column(model, 0, 0), QStringLiteral("01.01.1750"));
        QCOMPARE(column(model, 0, 1), QStringLiteral("21.12.1749"));
        QCOMPARE(column(model, 0, 3), QStringLiteral("Neujahr"));

        // Sorting by name, and back by date.
        table->sortByColumn(3, Qt::AscendingOrder);
        QCOMPARE(column(model, 0, 3), QStringLiteral("1. Advent"));
        table->sortByColumn(1, Qt::DescendingOrder);
        QCOMPARE(column(model, 0, 3), QStringLiteral("Silvester"));
        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(model, 0, 3), QStringLiteral("Neujahr"));

        // Ctrl+C copies the selected rows as tab-separated lines.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        table->setFocus();
        table->selectRow(0);
        table->selectionModel()->select(model->index(2, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("01.01.1750\t21.12.1749\tDonnerstag\tNeujahr\n"
                                "06.01.1750\t26.12.1749\tDienstag\tEpiphanias\n"));
    }

    // A double-click on a name of the year table, Return on a row, or a double-click on a name
    // in an answer shows the term's entry in the main window; a name the lexicon lacks is told.
    void showsANameInTheLexicon() {
        QTemporaryDir folder;
        writeFile(folder.filePath(QStringLiteral("Lexikon.LEX")),
                  lexiconFileHeader + "\n\n"
                                      "Neujahr#Der 1. Januar.#Kalender#New Year's Day\n"
                                      "Oculi#Der dritte Sonntag der Fastenzeit.#Kalender#\n"
                                      "PostTrinitatis#Die Sonntage nach Trinitatis.#Kalender#\n");
        App app([] { return std::make_unique<ScriptedPrompts>(); }, folder.path());
        Lexikon& main = app.lexikon();
        QCOMPARE(main.table().count(), 3);
        app.menuItem(QStringLiteral("KalenderKirchenkalender"))->trigger();
        Kirchenkalender* window = app.kirchenkalenderIfOpen();
        QVERIFY(window);
        auto& prompts = static_cast<ScriptedPrompts&>(window->prompts());
        auto* input = window->findChild<QLineEdit*>(QStringLiteral("KalenderEingabe"));
        auto* answer = window->findChild<QLabel*>(QStringLiteral("KalenderAntwort"));
        auto* table = window->findChild<QTableView*>(QStringLiteral("KalenderTabelle"));
        QVERIFY(input && answer && table);
        QTest::keyClicks(input, QStringLiteral("1750"));
        QAbstractItemModel* model = table->model();
        const auto rowNamed = [&](const QString& name) {
            for (int row = 0; row < model->rowCount(); ++row)
                if (column(model, row, 3) == name)
                    return row;
            return -1;
        };
        const auto shownTerm = [&] {
            const QModelIndex current = ui::ListBox1(main)->currentIndex();
            return current.isValid() ? main.table().cell(current.row(), 0) : QString();
        };

        // A double-click on the row of "Neujahr" brings the main window up, even from the task bar.
        main.showMinimized();
        const QModelIndex neujahr = model->index(rowNamed(QStringLiteral("Neujahr")), 3);
        doubleClick(table->viewport(), table->visualRect(neujahr).center());
        QCOMPARE(shownTerm(), QStringLiteral("Neujahr"));
        QVERIFY(ui::ListBox1(main)->selectionModel()->isRowSelected(
            ui::ListBox1(main)->currentIndex().row()));
        QCOMPARE(ui::EditField2(main)->toPlainText(), QStringLiteral("Der 1. Januar."));
        QVERIFY(!main.isMinimized());
        QCOMPARE(
            static_cast<ScriptedPrompts&>(main.prompts()).texts(QStringLiteral("front")).size(), 1);
        QVERIFY(prompts.notices().isEmpty());

        // Return on a selected row: the numbered Sunday stands for its general term.
        const int trinity = rowNamed(QStringLiteral("3. PostTrinitatis (Dominica IV post "
                                                    "Pentecosten)"));
        QVERIFY(trinity >= 0);
        table->setFocus();
        table->setCurrentIndex(model->index(trinity, 0));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(shownTerm(), QStringLiteral("PostTrinitatis"));
        QCOMPARE(ui::EditField2(main)->toPlainText(),
                 QStringLiteral("Die Sonntage nach Trinitatis."));

        // A name the lexicon lacks: the notice, and the main list stays where it was.
        const QModelIndex epiphanias = model->index(rowNamed(QStringLiteral("Epiphanias")), 0);
        doubleClick(table->viewport(), table->visualRect(epiphanias).center());
        QCOMPARE(prompts.notices(),
                 QStringList{QStringLiteral("Der Begriff „Epiphanias“ steht nicht im Lexikon.")});
        QCOMPARE(shownTerm(), QStringLiteral("PostTrinitatis"));

        // In an answer, the double-clicked word's name: the weekday belongs to the Sunday.
        input->clear();
        QTest::keyClicks(input, QStringLiteral("Mittwoch nach Oculi 1750"));
        const QStringList lines = answer->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 3);
        const QFontMetrics metrics(answer->font());
        const auto wordAt = [&](int line, const QString& before) {
            return QPoint(answer->contentsRect().left() + metrics.horizontalAdvance(before) + 2,
                          answer->contentsRect().top() + metrics.lineSpacing() * line +
                              metrics.lineSpacing() / 2);
        };
        doubleClick(answer, wordAt(2, QStringLiteral("  Mittwoch nach ")));
        QCOMPARE(answer->selectedText(), QStringLiteral("Oculi"));
        QCOMPARE(shownTerm(), QStringLiteral("Oculi"));
        // The date lines hold no name.
        doubleClick(answer, wordAt(0, QStringLiteral("gregorianisch: ")));
        QCOMPARE(shownTerm(), QStringLiteral("Oculi"));
        QCOMPARE(prompts.notices().size(), 1);
    }
};

QTEST_MAIN(TestKirchenkalender)
#include "tst_kirchenkalender.moc"
