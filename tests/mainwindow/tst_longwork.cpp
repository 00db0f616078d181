/*
 * Drives the Lexikon window through open, merge, save and close on lexicons big enough to be
 * handed to its long-work runner, and checks that this stays invisible when it succeeds and
 * harmless when it is cancelled. Each test builds a window on a temporary folder through
 * WindowFixture and queues the scripted answers before the command that asks for them. Tests that
 * want the worker and its dialog set the runner's thresholds and dialog delay to zero first. A
 * dialog-shown hook then runs inside the dialog's lifetime, where it records the caption, cancels,
 * or sends input.
 */
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QHeaderView>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

namespace {
// Two rows under the file header. With the default thresholds, ordinaryLexiconShowsNoDialog
// expects this lexicon to open and save with no dialog and not on the worker.
const QByteArray small = lexiconFileHeader + "\n\n"
                                             "Hufe#Bauernland#Recht#hide\n"
                                             "Oheim#Onkel#Verwandtschaft#uncle\n";

// A lexicon of many rows in no order, as a generated one is.
QByteArray largeLexicon(int rows) {
    // Same shape as small: the header, a blank line, then one row per line with four '#'-separated
    // fields.
    QByteArray bytes = lexiconFileHeader + "\n\n";
    // The term's number is (i * 7919) % rows. For rows = 100000, i = 0, 1, 2 give Begriff 0,
    // Begriff 7919 and Begriff 15838, so the rows start out unsorted and a save has real sorting
    // to do.
    for (int i = 0; i < rows; ++i)
        bytes += "Begriff " + QByteArray::number((i * 7919) % rows) +
                 "#Eine Erklärung, die so lang ist wie eine gewöhnliche.#Art#term\n";
    return bytes;
}

// Column 0 of every row in table order. Tests compare it before and after a command to see whether
// rows were added, lost or reordered.
QStringList terms(const LexiconTable& table) {
    QStringList result;
    for (qint64 r = 0; r < table.count(); ++r)
        result.append(table.cell(r, 0));
    return result;
}

QStringList terms(Lexikon& window) {
    return terms(window.table());
}
} // namespace

// Long work runs on a worker thread: the window keeps processing events, shows its progress and
// lets an open or merge be cancelled without a trace. Work on an ordinary lexicon looks as before.
class TestLongWork : public QObject {
    Q_OBJECT
private slots:
    // Registers the resource bundle named resources before any window is built.
    void initTestCase() { Q_INIT_RESOURCE(resources); }
    void cancelledReadingChangesNothing_data();
    void cancelledReadingChangesNothing();
    void windowProcessesEventsWhileReading();
    void saveAndSortShowTheirProgress();
    void ordinaryLexiconShowsNoDialog();
    void noInputReachesTheWindowsWhileWorkRuns();
    void closingDuringASaveWaitsThenCloses();
};

// Runs the cancel test once through openLexicon and once through mergeLexicon.
void TestLongWork::cancelledReadingChangesNothing_data() {
    QTest::addColumn<bool>("merge");
    QTest::newRow("open") << false;
    QTest::newRow("merge") << true;
}

void TestLongWork::cancelledReadingChangesNothing() {
    QFETCH(bool, merge);
    WindowFixture fixture(small);
    Lexikon& window = *fixture.window;
    const QString own = fixture.path(QStringLiteral("Lexikon.LEX"));
    const QString large = fixture.path(QStringLiteral("Gross.LEX"));
    writeFile(large, largeLexicon(100000));
    window.newRow(); // one step in the history, unsaved
    // Snapshot taken after the unsaved row exists, so a cancel must keep that row as well.
    const QStringList before = terms(window);
    const int stepsBefore = window.history().stack().count();

    // Zero thresholds and no delay put the 100000-row read on the worker and show the dialog at
    // once, so the hook fires.
    window.longWork().setThresholds(0, 0);
    window.longWork().setDialogDelay(0);
    QStringList captions;
    // Cancels on the first show. Any further dialog would add a second caption and fail the
    // comparison below.
    window.longWork().setDialogShownHook([&](QProgressDialog& dialog) {
        captions.append(dialog.labelText());
        dialog.cancel();
    });
    // DontSave answers the question about the unsaved row, if the command asks it before the file
    // dialog.
    fixture.prompts->saveAnswers.enqueue(Prompts::SaveAnswer::DontSave);
    fixture.prompts->openAnswers.enqueue(large);
    if (merge)
        window.mergeLexicon();
    else
        window.openLexicon();

    // The caption is the action's text, a newline, and only the file's name (Gross.LEX), not its
    // full path.
    QCOMPARE(captions, QStringList{(merge ? QStringLiteral("Lexikon wird hinzugefügt …")
                                          : QStringLiteral("Lexikon wird geöffnet …")) +
                                   QStringLiteral("\nGross.LEX")});
    // After the cancel, the rows, the window's file, the unsaved flag and the history depth all
    // match the snapshot. No notice is shown either, so a cancel is not reported as a fault.
    QCOMPARE(terms(window), before);
    QCOMPARE(window.LexikonDatei(), own);
    QVERIFY(window.LexChanged()); // the new row is still unsaved
    QCOMPARE(window.history().stack().count(), stepsBefore);
    QVERIFY(fixture.prompts->notices().isEmpty());
}

void TestLongWork::windowProcessesEventsWhileReading() {
    WindowFixture fixture(small);
    Lexikon& window = *fixture.window;
    const QString large = fixture.path(QStringLiteral("Gross.LEX"));
    writeFile(large, largeLexicon(100000));
    window.longWork().setThresholds(0, 0);
    bool firedDuringWork = false;
    // A zero-delay timer only runs when the event loop turns. If it finds the runner busy, events
    // were processed while the read was still going on.
    QTimer::singleShot(0, &window, [&] { firedDuringWork = window.longWork().isRunning(); });
    fixture.prompts->openAnswers.enqueue(large);
    window.openLexicon();
    QVERIFY(firedDuringWork);
    // The read completed: every row arrived, the large file became the window's file, and the
    // unsaved flag is clear.
    QCOMPARE(window.table().count(), 100000);
    QCOMPARE(window.LexikonDatei(), large);
    QVERIFY(!window.LexChanged());
}

void TestLongWork::saveAndSortShowTheirProgress() {
    // 20000 rows are enough, with zero thresholds, to send both the sort and the save to the
    // worker.
    WindowFixture fixture(largeLexicon(20000));
    Lexikon& window = *fixture.window;
    const QString own = fixture.path(QStringLiteral("Lexikon.LEX"));
    window.longWork().setThresholds(0, 0);
    window.longWork().setDialogDelay(0);
    QStringList captions;
    window.longWork().setDialogShownHook(
        [&](QProgressDialog& dialog) { captions.append(dialog.labelText()); });
    // Adds an unsaved row named Aaa. The save sorts before writing, so this row must end up first.
    window.newRow();
    window.table().setCell(window.table().lastIndex(), 0, QStringLiteral("Aaa"));
    window.saveLexicon(false);
    // The sort's caption has no file name. The save's caption names the file.
    QCOMPARE(captions, QStringList({QStringLiteral("Lexikon wird sortiert …"),
                                    QStringLiteral("Lexikon wird gesichert …\nLexikon.LEX")}));
    QVERIFY(!window.LexChanged());
    QCOMPARE(terms(window).first(), QStringLiteral("Aaa"));

    // The file holds what a save on this thread writes.
    LexiconTable copy;
    // The file read back must hold as many rows as the window's table.
    copy.replaceAll(readLexiconFile(own, ReadMode::Open).block);
    QCOMPARE(copy.count(), window.table().count());
    const QString direct = fixture.path(QStringLiteral("Direkt.LEX"));
    // A fresh SaveProgress on the calling thread writes the same table to a second file. Byte
    // equality shows that the worker wrote exactly what a direct save writes.
    SaveProgress progress;
    QCOMPARE(saveLexiconFile(window.table(), direct, progress), SaveOutcome::Written);
    QCOMPARE(readFile(own), readFile(direct));
}

void TestLongWork::ordinaryLexiconShowsNoDialog() {
    WindowFixture fixture(small);
    Lexikon& window = *fixture.window;
    int dialogs = 0;
    window.longWork().setDialogShownHook([&](QProgressDialog&) { ++dialogs; });
    bool ranOnWorker = false;
    // With default thresholds the runner must not be busy when the event loop first turns.
    QTimer::singleShot(0, &window, [&] { ranOnWorker = window.longWork().isRunning(); });
    fixture.prompts->openAnswers.enqueue(fixture.path(QStringLiteral("Lexikon.LEX")));
    window.openLexicon();
    window.newRow();
    window.saveLexicon(false);
    QCOMPARE(dialogs, 0);
    QVERIFY(!ranOnWorker);
    // Two rows from the reopened file plus the one added by newRow.
    QCOMPARE(window.table().count(), 3);
}

// Escape, a click on "Neu" or "Zeile löschen" or on a column's header while the sort before a
// save runs: the dialog stays, nothing changes the rows the worker reads, and the file holds the
// table as it is.
void TestLongWork::noInputReachesTheWindowsWhileWorkRuns() {
    WindowFixture fixture(largeLexicon(20000));
    Lexikon& window = *fixture.window;
    window.longWork().setThresholds(0, 0);
    window.longWork().setDialogDelay(0);
    LexiconView* list = ui::ListBox1(window);
    // Selects a row, so Zeile löschen would have something to delete if its click got through.
    list->selectRow(3);
    bool stayedAfterEscape = false;
    bool triedAll = false;
    bool unchanged = false;
    window.longWork().setDialogShownHook([&](QProgressDialog& dialog) {
        // Once: a sort let through would come here again.
        if (triedAll || !dialog.labelText().startsWith(QStringLiteral("Lexikon wird sortiert")))
            return;
        // Set before any input is sent, so a re-entry from a sort that got through returns at
        // once.
        triedAll = true;
        QTest::keyClick(&dialog, Qt::Key_Escape);
        // Escape must leave the dialog open; the sort has no cancel.
        stayedAfterEscape = dialog.isVisible();
        // The table's change count is taken before the input. Equal afterwards means none of the
        // clicks or Ctrl+Z altered the rows.
        const quint64 changes = window.table().changeCount();
        QTest::mouseClick(ui::loeschen(window), Qt::LeftButton);
        QTest::mouseClick(ui::neu(window), Qt::LeftButton);
        QHeaderView* header = list->horizontalHeader();
        // Clicks 5 pixels into column 2's header section, at half the header's height, where a
        // click would normally sort by that column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
        QTest::keyClick(list, Qt::Key_Z, Qt::ControlModifier);
        unchanged = window.table().changeCount() == changes;
    });
    window.newRow();
    window.table().setCell(window.table().lastIndex(), 0, QStringLiteral("Aaa"));
    // Row count before the save, including the new row. Neither the table nor the saved file may
    // differ from it.
    const qint64 rows = window.table().count();
    window.saveLexicon(false);
    QVERIFY(triedAll);
    QVERIFY(stayedAfterEscape);
    QVERIFY(unchanged);
    QCOMPARE(window.table().count(), rows);
    QVERIFY(!window.LexChanged());
    LexiconTable saved;
    saved.replaceAll(
        readLexiconFile(fixture.path(QStringLiteral("Lexikon.LEX")), ReadMode::Open).block);
    QCOMPARE(saved.count(), rows);
    QCOMPARE(terms(saved), terms(window));
}

// Closing the window while a save runs: the save ends as ever, then the window closes. The
// dialog is modal for no window, since the toolkit drops the close request of a window that a
// modal one blocks.
void TestLongWork::closingDuringASaveWaitsThenCloses() {
    WindowFixture fixture(largeLexicon(20000));
    Lexikon& window = *fixture.window;
    window.longWork().setThresholds(0, 0);
    window.longWork().setDialogDelay(0);
    bool closedDuringSave = false;
    bool blocksNoWindow = false;
    window.longWork().setDialogShownHook([&](QProgressDialog& dialog) {
        if (!dialog.labelText().startsWith(QStringLiteral("Lexikon wird gesichert")))
            return;
        // True only if the dialog is not modal and no application-modal widget exists at that
        // moment.
        blocksNoWindow = !dialog.isModal() && !QApplication::activeModalWidget();
        window.close();
        closedDuringSave = true;
    });
    // Shown so that close() acts on a visible window.
    window.show();
    window.newRow();
    window.table().setCell(window.table().lastIndex(), 0, QStringLiteral("Aaa"));
    window.saveLexicon(false);
    QVERIFY(closedDuringSave);
    QVERIFY(blocksNoWindow);
    QVERIFY(!window.LexChanged());
    LexiconTable saved;
    saved.replaceAll(
        readLexiconFile(fixture.path(QStringLiteral("Lexikon.LEX")), ReadMode::Open).block);
    QCOMPARE(saved.count(), window.table().count());
    // The close completes only after the save has finished, so this waits for the window to
    // disappear.
    QTRY_VERIFY(!window.isVisible());
    // No save question at close, because the finished save has already cleared the unsaved flag.
    QVERIFY(fixture.prompts->texts(QStringLiteral("askSave")).isEmpty());
}

// Builds the QApplication that the windows and dialogs need, then runs every slot in order.
QTEST_MAIN(TestLongWork)
#include "tst_longwork.moc"
