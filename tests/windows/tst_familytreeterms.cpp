/*
 * Tests the window that lists the terms of a GEDCOM family tree against the lexicon. Before every
 * test a two-row lexicon is rewritten and a fresh App is built; after every test the App is
 * dropped. A file is opened by writing it, queueing its path as the open dialog's answer and
 * triggering the menu item. The tests cover the menu and file filter, rejection of other files,
 * the table's columns, sorting, filtering, copying and showing a term in the main window, and
 * taking missing terms over as one undoable step. The last test also builds the window directly
 * over a LexiconTable and two callbacks.
 */
#include "app/app.h"
#include "gedcom/gedcomreader.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/termlookup.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/gedcomfixtures.h"
#include "support/scriptedprompts.h"
#include "windows/familytreeterms.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {
// Häusler's "<br>" cuts its shown explanation to "Besitzer eines kleinen Hauses". Kossät has an
// empty category and English word, so every other term the family tree names is missing.
const QByteArray smallLexicon =
    lexiconFileHeader + "\n\n"
                        "Häusler#Besitzer eines kleinen Hauses<br>ohne Land#Beruf#cottager\n"
                        "Kossät#Kleinbauer mit Haus und Garten##\n";

// The table's column as shown, in the view's order.
QStringList column(QTableView* table, int column) {
    QStringList cells;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        cells.append(table->model()->index(row, column).data().toString());
    return cells;
}

// Gives the row in the view's current sort and filter, or -1 when the term is not listed.
int rowOf(QTableView* table, const QString& term) {
    return int(column(table, 0).indexOf(term));
}

// Selects whole rows, so the take-over button switches from "Fehlende" to "Ausgewählte" and counts
// only these rows.
void selectRows(QTableView* table, const QStringList& terms) {
    table->clearSelection();
    for (const QString& term : terms)
        table->selectionModel()->select(table->model()->index(rowOf(table, term), 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
} // namespace

class TestFamilyTreeTerms : public QObject {
    Q_OBJECT

    QTemporaryDir m_folder;
    // Set by the prompts factory; the object itself goes to App through the returned unique_ptr,
    // so this pointer is only usable while m_app lives.
    ScriptedPrompts* m_prompts = nullptr;
    std::unique_ptr<App> m_app;

    // Returns the newest window only if the count grew, so a rejected or cancelled file gives
    // nullptr.
    FamilyTreeTerms* openFamilyTree(const QString& name, const QByteArray& bytes) {
        writeFile(m_folder.filePath(name), bytes);
        m_prompts->openAnswers.enqueue(m_folder.filePath(name));
        const size_t before = m_app->familyTreeTermsWindows().size();
        m_app->menuItem(QStringLiteral("ExtrasStammbaumBegriffe"))->trigger();
        const auto windows = m_app->familyTreeTermsWindows();
        return windows.size() > before ? windows.back() : nullptr;
    }

private slots:
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // Rewriting the file here undoes any terms a previous test took over and saved.
    void init() {
        writeFile(m_folder.filePath(QStringLiteral("Lexikon.LEX")), smallLexicon);
        m_app = std::make_unique<App>(
            [this] {
                auto prompts = std::make_unique<ScriptedPrompts>();
                m_prompts = prompts.get();
                return prompts;
            },
            m_folder.path());
        m_app->lexikon();
    }
    // Dropping App closes its windows and its prompts, so nothing carries over to the next test.
    void cleanup() { m_app.reset(); }

    // "E&xtras" follows "&Kalender" (Alt+E stays with "&Edit"); its item opens a dialog for
    // GEDCOM files in any letter case.
    void menuAndDialog() {
        QStringList titles;
        for (QAction* menu : m_app->MenuBar1->actions())
            titles.append(menu->text());
        // From "&Kalender" on, exactly two titles must follow, so "E&xtras" is the last menu.
        QCOMPARE(titles.mid(titles.indexOf(QStringLiteral("&Kalender"))),
                 (QStringList{QStringLiteral("&Kalender"), QStringLiteral("E&xtras")}));
        QCOMPARE(m_app->menuItem(QStringLiteral("ExtrasStammbaumBegriffe"))->text(),
                 QStringLiteral("Begriffe eines Stammbaums..."));

        // No answer is queued, so the dialog is cancelled: its title is recorded and no window
        // opens.
        m_app->menuItem(QStringLiteral("ExtrasStammbaumBegriffe"))->trigger(); // cancelled
        QCOMPARE(m_prompts->openTitles, QStringList{QStringLiteral("Wähle Stammbaum")});
        QVERIFY(m_app->familyTreeTermsWindows().empty());

        // The filter reads "Name (patterns)". The text after '(' with its last ')' chopped leaves
        // the patterns, which are turned into an anchored expression. That expression has no
        // case-insensitive option, so the patterns themselves must cover ".ged", ".GED" and
        // ".Ged".
        const QString filter = familyTreeFileFilters().front();
        const QString patterns = filter.section(QLatin1Char('('), 1).chopped(1);
        const QRegularExpression pattern(
            QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
                patterns, QRegularExpression::UnanchoredWildcardConversion)));
        for (const char* name : {"a.ged", "Familie.GED", "b.Ged"})
            QVERIFY2(pattern.match(QLatin1String(name)).hasMatch(), name);
        QVERIFY(!pattern.match(QStringLiteral("Lexikon.LEX")).hasMatch());
    }

    void notGedcom() {
        // The lexicon's own bytes under a .ged name lack the "0 HEAD" start and are rejected with
        // a notice.
        QVERIFY(!openFamilyTree(QStringLiteral("liste.ged"), smallLexicon));
        QCOMPARE(m_prompts->notices(),
                 QStringList{QStringLiteral("Die Datei „liste.ged“ ist keine GEDCOM-Datei: eine "
                                            "GEDCOM-Datei beginnt mit der Zeile „0 HEAD“.")});
    }

    // The fixture against the small lexicon: what it shows, filters, copies and shows in the
    // main window.
    void showsTheTerms() {
        FamilyTreeTerms* window =
            openFamilyTree(QStringLiteral("Familie.GED"), utf8GedcomFixture());
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QVERIFY(!window->isModal());
        QCOMPARE(window->windowTitle(), QStringLiteral("Begriffe aus Familie.GED"));
        auto* counts = window->findChild<QLabel*>(QStringLiteral("BegriffeZaehler"));
        auto* table = window->findChild<QTableView*>(QStringLiteral("BegriffeTabelle"));
        auto* filter = window->findChild<QComboBox*>(QStringLiteral("BegriffeFilter"));
        auto* message = window->findChild<QLabel*>(QStringLiteral("BegriffeMeldung"));
        QVERIFY(counts && table && filter && message);
        QCOMPARE(counts->text(), QStringLiteral("3 Personen, 1 Familie, 14 Begriffe gelesen"));
        QVERIFY(!table->accessibleName().isEmpty());
        QCOMPARE(table->model()->rowCount(), 14);

        // Sorted by how often, the most frequent first.
        const int hauesler = rowOf(table, QStringLiteral("Häusler"));
        QCOMPARE(hauesler, 0);
        QCOMPARE(table->model()->index(0, 1).data().toString(),
                 QStringLiteral("OCCU (aus „Häusler, Schmied“)"));
        QCOMPARE(table->model()->index(0, 2).data().toInt(), 2);
        QCOMPARE(table->model()->index(0, 3).data().toString(), QStringLiteral("im Lexikon"));
        QCOMPARE(table->model()->index(0, 4).data().toString(),
                 QStringLiteral("Besitzer eines kleinen Hauses"));

        // Rows of equal count come by term, in either direction, and stay so after a refresh.
        const QStringList byCount = column(table, 0);
        QCOMPARE(byCount.mid(1, 4),
                 (QStringList{QStringLiteral("Auszehrung"), QStringLiteral("evangelisch"),
                              QStringLiteral("Gichter"), QStringLiteral("Großbauer")}));
        window->refreshStatus();
        QCOMPARE(column(table, 0), byCount);
        table->sortByColumn(2, Qt::AscendingOrder);
        QCOMPARE(column(table, 0).mid(0, 2),
                 (QStringList{QStringLiteral("Auszehrung"), QStringLiteral("evangelisch")}));

        table->sortByColumn(0, Qt::AscendingOrder);
        QCOMPARE(column(table, 0).first(), QStringLiteral("Auszehrung"));

        // Two rows are in the lexicon and twelve are missing; 2 + 12 gives the 14 rows restored by
        // index 0, "all".
        filter->setCurrentIndex(filter->findText(QStringLiteral("im Lexikon")));
        QCOMPARE(column(table, 0),
                 (QStringList{QStringLiteral("Häusler"), QStringLiteral("Kossät")}));
        filter->setCurrentIndex(filter->findText(QStringLiteral("fehlt")));
        QCOMPARE(table->model()->rowCount(), 12);
        filter->setCurrentIndex(0);
        QCOMPARE(table->model()->rowCount(), 14);

        // Selected as Kossät, then Auszehrung, but copied in the view's term order. Each row gives
        // five tab-separated cells ending in a newline, with an empty last cell where no
        // explanation exists.
        selectRows(table, {QStringLiteral("Kossät"), QStringLiteral("Auszehrung")});
        table->setFocus();
        QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(),
                 QStringLiteral("Auszehrung\tDEAT.CAUS\t1\tfehlt\t\n"
                                "Kossät\tOCCU (aus „Kossät und Krüger“)\t1\tim Lexikon\t"
                                "Kleinbauer mit Haus und Garten\n"));

        Lexikon& main = m_app->lexikon();
        auto* list = main.findChild<QTableView*>(QStringLiteral("ListBox1"));
        // Clicking first makes the row current before the double-click, which is how a user's
        // double click reaches the view.
        const auto doubleClick = [table](const QString& term) {
            // A real double click: a click, then the second press as a double click.
            const QPoint at =
                table->visualRect(table->model()->index(rowOf(table, term), 0)).center();
            QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
            QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
        };
        // A term in the lexicon becomes the main list's current row and clears the message; a
        // missing one only sets the message.
        doubleClick(QStringLiteral("Kossät"));
        QCOMPARE(list->currentIndex().data().toString(), QStringLiteral("Kossät"));
        QCOMPARE(message->text(), QString());
        doubleClick(QStringLiteral("Gichter"));
        QCOMPARE(message->text(), QStringLiteral("„Gichter“ steht nicht im Lexikon."));
    }

    // A value of many terms is shown by its start beside each of them, never whole.
    void longValueIsShownCut() {
        // Three hundred comma-separated terms, ending in ", ", in one OCCU value.
        QByteArray value;
        for (int i = 0; i < 300; ++i)
            value += "Beruf" + QByteArray::number(i) + ", ";
        FamilyTreeTerms* window =
            openFamilyTree(QStringLiteral("liste.ged"),
                           "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 OCCU " + value + "\n0 TRLR\n");
        QVERIFY(window);
        auto* table = window->findChild<QTableView*>(QStringLiteral("BegriffeTabelle"));
        QCOMPARE(table->model()->rowCount(), 300);
        const QString shown = table->model()->index(0, 1).data().toString();
        QVERIFY2(shown.startsWith(QStringLiteral("OCCU (aus „Beruf0, Beruf1, Beruf2, ")),
                 qPrintable(shown));
        QVERIFY2(shown.endsWith(QStringLiteral(" …“)")), qPrintable(shown));
        // The source cell keeps only the value's start and closes with " …“)", staying under 100
        // characters even though the value runs to thousands.
        QVERIFY2(shown.size() < 100, qPrintable(shown));
    }

    // The missing terms become rows of the lexicon in one step, which undo takes back.
    void takesOverTheMissingTerms() {
        FamilyTreeTerms* window =
            openFamilyTree(QStringLiteral("familie.ged"), utf8GedcomFixture());
        QVERIFY(window);
        auto* table = window->findChild<QTableView*>(QStringLiteral("BegriffeTabelle"));
        auto* button = window->findChild<QPushButton*>(QStringLiteral("BegriffeUebernehmen"));
        auto* message = window->findChild<QLabel*>(QStringLiteral("BegriffeMeldung"));
        QVERIFY(table && button && message);
        QCOMPARE(button->text(), QStringLiteral("Fehlende Begriffe übernehmen (12)"));
        Lexikon& main = m_app->lexikon();
        LexiconTable& lexicon = main.table();
        QCOMPARE(lexicon.count(), 2);
        QVERIFY(!main.LexChanged());

        // No selection means every missing row is taken over: 2 + 12 = 14.
        table->clearSelection();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(lexicon.count(), 14);
        QVERIFY(main.LexChanged());
        QCOMPARE(message->text(), QStringLiteral("12 Begriffe übernommen."));
        QCOMPARE(column(table, 3), QStringList(14, QStringLiteral("im Lexikon")));
        // Sorted into the lexicon as an import sorts its rows.
        QStringList added;
        // The whole lexicon has to be sorted case-insensitively. The two original rows are skipped
        // and the others joined as "term|explanation|category|English" for the sorted comparison.
        for (qint64 row = 0; row < lexicon.count(); ++row) {
            if (row > 0)
                QVERIFY2(lexicon.cell(row - 1, 0).compare(lexicon.cell(row, 0),
                                                          Qt::CaseInsensitive) <= 0,
                         qPrintable(lexicon.cell(row, 0)));
            if (lexicon.cell(row, 0) == QStringLiteral("Häusler") ||
                lexicon.cell(row, 0) == QStringLiteral("Kossät"))
                continue;
            added.append(lexicon.cell(row, 0) + QLatin1Char('|') + lexicon.cell(row, 1) +
                         QLatin1Char('|') + lexicon.cell(row, 2) + QLatin1Char('|') +
                         lexicon.cell(row, 3));
        }
        added.sort(Qt::CaseInsensitive);
        // Only the category is filled, from where the term came: Beruf for OCCU, Krankheit for
        // "Auszehrung" from DEAT.CAUS; the rest stay empty.
        QCOMPARE(added, (QStringList{
                            QStringLiteral("Auszehrung||Krankheit|"),
                            QStringLiteral("evangelisch||Kirche|"),
                            QStringLiteral("Gichter||Krankheit|"),
                            QStringLiteral("Großbauer|||"),
                            QStringLiteral("Kirchenältester||Stand|"),
                            QStringLiteral("Krüger||Beruf|"),
                            QStringLiteral("Pate|||"),
                            QStringLiteral("Réfugié|||"),
                            QStringLiteral("Schmied||Beruf|"),
                            QStringLiteral("Schulmeister|||"),
                            QStringLiteral("Stand|||"),
                            QStringLiteral("Verlöbnis|||"),
                        }));
        auto* list = main.findChild<QTableView*>(QStringLiteral("ListBox1"));
        // The main list selects exactly the twelve new rows.
        QCOMPARE(list->selectionModel()->selectedRows().size(), 12);
        QCOMPARE(main.history().stack().undoText(),
                 QStringLiteral("Begriffe aus Stammbaum übernehmen"));
        QCOMPARE(m_app->menuItem(QStringLiteral("EditUndo"))->text(),
                 QStringLiteral("Rückgängig: Begriffe aus Stammbaum übernehmen"));

        QCOMPARE(button->text(), QStringLiteral("Fehlende Begriffe übernehmen (0)"));

        // Undo takes them back, and the line no longer says they were taken over.
        main.undoStep();
        QCOMPARE(lexicon.count(), 2);
        QVERIFY(!main.LexChanged());
        QTRY_COMPARE(column(table, 3).count(QStringLiteral("fehlt")), 12);
        QCOMPARE(message->text(), QString());
        QCOMPARE(button->text(), QStringLiteral("Fehlende Begriffe übernehmen (12)"));

        // Take over, undo and take over again give the same message. A further click with nothing
        // missing reports that, and the lexicon stays at 14.
        QTest::mouseClick(button, Qt::LeftButton);
        main.undoStep();
        table->clearSelection();
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(message->text(), QStringLiteral("12 Begriffe übernommen."));
        QCOMPARE(button->text(), QStringLiteral("Fehlende Begriffe übernehmen (0)"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(message->text(), QStringLiteral("Es fehlen keine Begriffe."));
        QCOMPARE(lexicon.count(), 14);
        main.undoStep();
        QTRY_COMPARE(column(table, 3).count(QStringLiteral("fehlt")), 12);

        // Only the selected rows, and of them only those the lexicon lacks.
        selectRows(table, {QStringLiteral("Gichter"), QStringLiteral("Häusler")});
        QCOMPARE(button->text(), QStringLiteral("Ausgewählte Begriffe übernehmen (1)"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(lexicon.count(), 3);
        QCOMPARE(lexicon.cell(0, 0), QStringLiteral("Gichter"));
        QCOMPARE(lexicon.cell(0, 2), QStringLiteral("Krankheit"));
        QCOMPARE(message->text(), QStringLiteral("1 Begriff übernommen."));
    }

    // A "#" of the family tree is taken over as pasting takes it: the saved row stays one row.
    void takenOverTermWithAHashStaysOneRow() {
        // The '#' in the OCCU value separates fields in the lexicon file. It is dropped, so after
        // saving and parsing again the term reads "ZimmermannTischler" in one row, with category
        // Beruf.
        FamilyTreeTerms* window = openFamilyTree(
            QStringLiteral("raute.ged"), "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n"
                                         "1 OCCU Zimmermann#Tischler\n0 TRLR\n");
        QVERIFY(window);
        auto* button = window->findChild<QPushButton*>(QStringLiteral("BegriffeUebernehmen"));
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
        Lexikon& main = m_app->lexikon();
        QCOMPARE(main.table().count(), 3);
        QVERIFY(main.LexikonSichern());
        ReadResult saved = parseLexicon(readFile(main.LexikonDatei()), ReadMode::Open);
        LexiconTable reopened;
        reopened.replaceAll(std::move(saved.block));
        QCOMPARE(reopened.count(), 3);
        QCOMPARE(rowOfTerm(reopened, QStringLiteral("ZimmermannTischler")) >= 0, true);
        QCOMPARE(rowOfTerm(reopened, QStringLiteral("Zimmermann")), qint64(-1));
        QCOMPARE(reopened.cell(rowOfTerm(reopened, QStringLiteral("ZimmermannTischler")), 2),
                 QStringLiteral("Beruf"));
    }

    // The window over its narrow interfaces alone: a spelling, a form and a phrase of a term the
    // lexicon holds are taken over only when selected, and of a phrase only its head term.
    void otherFormsTakenOverWhenSelected() {
        // Every explanation has two lines, and the table's explanation column shows only the
        // first.
        LexiconTable lexicon;
        for (const char* term : {"Schmid", "Tagelöhner", "Rentmeister"}) {
            lexicon.appendRow(QString::fromUtf8(term));
            lexicon.setCell(lexicon.lastIndex(), 1, QStringLiteral("Erklärung\nzweite Zeile"));
        }
        std::vector<std::pair<QString, std::vector<LexiconRowCells>>> added;
        // Arguments are the file name, the parsed family tree, the lexicon, a callback answering
        // true for any string, and an add callback that records the step name and rows instead of
        // changing the lexicon.
        FamilyTreeTerms window(
            QStringLiteral("x.ged"),
            readGedcom("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 OCCU Schmied\n0 @I2@ INDI\n"
                       "1 OCCU Tagelöhnerin\n0 @I3@ INDI\n1 OCCU Rentmeister zu Altenburg\n"
                       "0 @I4@ INDI\n1 OCCU Amtsschösser\n0 TRLR\n"),
            lexicon, [](const QString&) { return true; },
            [&added](const QString& step, const std::vector<LexiconRowCells>& rows) {
                added.emplace_back(step, rows);
            });
        auto* table = window.findChild<QTableView*>(QStringLiteral("BegriffeTabelle"));
        auto* filter = window.findChild<QComboBox*>(QStringLiteral("BegriffeFilter"));
        auto* button = window.findChild<QPushButton*>(QStringLiteral("BegriffeUebernehmen"));
        table->sortByColumn(0, Qt::AscendingOrder);
        // In term order: Amtsschösser is missing, "Rentmeister zu Altenburg" contains Rentmeister,
        // Schmied is like Schmid, and Tagelöhnerin is a form of Tagelöhner.
        QCOMPARE(column(table, 3),
                 (QStringList{QStringLiteral("fehlt"), QStringLiteral("enthält: Rentmeister"),
                              QStringLiteral("ähnlich: Schmid"),
                              QStringLiteral("Form von: Tagelöhner")}));
        QCOMPARE(column(table, 4).at(2), QStringLiteral("Erklärung"));
        filter->setCurrentIndex(filter->findText(QStringLiteral("ähnlich")));
        QCOMPARE(column(table, 0), QStringList{QStringLiteral("Schmied")});
        filter->setCurrentIndex(0);
        // An explanation typed in the lexicon shows at once beside the terms it explains.
        lexicon.setCell(2, 1, QStringLiteral("Verwalter\nder Einkünfte"));
        QCOMPARE(column(table, 4).at(1), QStringLiteral("Verwalter"));

        // Without a selection only the plain "fehlt" row counts, which gives one row,
        // Amtsschösser, with category Beruf.
        QCOMPARE(button->text(), QStringLiteral("Fehlende Begriffe übernehmen (1)"));
        window.takeOverTerms();
        QCOMPARE(added.size(), size_t(1));
        QCOMPARE(added[0].first, QStringLiteral("Begriffe aus Stammbaum übernehmen"));
        QCOMPARE(added[0].second.size(), size_t(1));
        QCOMPARE(added[0].second[0], (LexiconRowCells{QStringLiteral("Amtsschösser"), QString(),
                                                      QStringLiteral("Beruf"), QString()}));

        // The phrase whose head is the lexicon's term adds nothing.
        selectRows(table, {QStringLiteral("Schmied"), QStringLiteral("Tagelöhnerin"),
                           QStringLiteral("Rentmeister zu Altenburg")});
        // Of three selected rows, Schmied and Tagelöhnerin are taken over; the phrase that
        // contains Rentmeister adds nothing. The lexicon was not changed by the callback, but
        // Amtsschösser is not selected.
        QCOMPARE(button->text(), QStringLiteral("Ausgewählte Begriffe übernehmen (2)"));
        window.takeOverTerms();
        QCOMPARE(added.size(), size_t(2));
        QCOMPARE(added[1].second.size(), size_t(2));
        QCOMPARE(added[1].second[0][0], QStringLiteral("Schmied"));
        QCOMPARE(added[1].second[1][0], QStringLiteral("Tagelöhnerin"));
    }
};

// Creates the application and runs each private slot, with init before and cleanup after each
// test.
QTEST_MAIN(TestFamilyTreeTerms)
#include "tst_familytreeterms.moc"
