// The recovery file through the window and the application: written while changes go on, gone
// after a save or "Nicht sichern", kept apart for two windows, written at once when the session
// ends, and offered at the next start before the default lexicon.

#include "app/app.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/recoveryfile.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <QMessageBox>

#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

// First line of every lexicon these tests write. A blank line and then the rows follow it.
const QByteArray header = "Quarzlindhain - Lexikondatei\n";

// Where windows keep their recovery files. init() deletes this folder before each test, so counts
// of files only see the current test's work.
QString recoveryFolder() {
    return RecoveryFile::defaultFolder();
}

// Plain files ending in .wiederherstellung, hidden ones included.
QStringList recoveryFiles() {
    return QDir(recoveryFolder())
        .entryList({QStringLiteral("*.wiederherstellung")}, QDir::Files | QDir::Hidden);
}

QStringList terms(Lexikon& window) {
    QStringList result;
    for (qint64 r = 0; r < window.table().count(); ++r)
        result.append(window.table().cell(r, 0));
    return result;
}

// Edits as the user would: a new row with a term, and an explanation.
void edit(Lexikon& window, const QString& term) {
    // newRow goes through the window, so the step is recorded as unsaved work the way a click on
    // Neu would be.
    window.newRow();
    const qint64 row = window.table().lastIndex();
    window.table().setCell(row, 0, term);
    // A second column gives saved files and restored rows a recognisable text, such as
    // Pate#Erklärung von Pate.
    window.table().setCell(row, 1, QStringLiteral("Erklärung von ") + term);
}

// A run that ends without saving: the window does its work, writes its recovery file and goes,
// leaving the file behind (its lock goes with it). Returns the file's path.
QString leaveBehind(const QString& programFolder, const std::function<void(Lexikon&)>& work) {
    // The window is destroyed at the end of this function without a save. Only its written
    // recovery file remains for the next start to find.
    Lexikon crashed(std::make_unique<ScriptedPrompts>(), programFolder);
    work(crashed);
    // An empty path means the write failed. Callers check isEmpty() before relying on a file being
    // there.
    if (!crashed.writeRecoveryNow())
        return {};
    // The path is read while the window still exists.
    return crashed.recovery().path();
}

// A window started as the program starts, with the given answers to the recovery question.
struct Started {
    // Non-owning pointer to the prompts, kept after ownership moves into the window, so tests can
    // inspect the questions asked.
    ScriptedPrompts* prompts = nullptr;
    std::unique_ptr<Lexikon> window;
    Started(const QString& programFolder, QList<Prompts::RecoverAnswer> answers,
            const std::optional<StartLexicon>& start = std::nullopt) {
        // Answers are queued before the window is constructed, because the recovery question comes
        // during construction.
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        for (Prompts::RecoverAnswer answer : answers)
            prompts->recoverAnswers.enqueue(answer);
        // With a StartLexicon the window is started on that file. Otherwise it starts in the
        // program folder with its default lexicon.
        window = start ? std::make_unique<Lexikon>(std::move(scripted), *start)
                       : std::make_unique<Lexikon>(std::move(scripted), programFolder);
    }
};

// Limits the size of files this process writes (a full disk), for as long as it lives.
class FileSizeLimit {
public:
    // Lowers only the soft file-size limit and keeps the hard one. Ignoring SIGXFSZ makes an
    // oversized write fail with an error instead of ending the test process.
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the limit that was in force before. The SIGXFSZ setting stays ignored.
    ~FileSizeLimit() { ::setrlimit(RLIMIT_FSIZE, &m_before); }

private:
    // The limits read in the constructor and put back by the destructor.
    rlimit m_before{};
};

} // namespace

class TestRecovery : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void writtenWhileChangesGoOn();
    void goneAfterSavingOrNotSaving_data();
    void goneAfterSavingOrNotSaving();
    void twoWindowsKeepTheirOwn();
    void offeredAtTheNextStart_data();
    void offeredAtTheNextStart();
    void sessionEndWritesAtOnceAndEndsTheProgram_data();
    void sessionEndWritesAtOnceAndEndsTheProgram();
    void restoredRowsStayUnsavedThroughUndo_data();
    void restoredRowsStayUnsavedThroughUndo();
    void firstSaveAfterRestoreChecksTheFile_data();
    void firstSaveAfterRestoreChecksTheFile();
    void twoRestoredWindowsDoNotOverwriteEachOther();
    void fileCreatedByAnotherWindowIsNotOverwritten_data();
    void fileCreatedByAnotherWindowIsNotOverwritten();
    void damagedRecoveryFileIsKeptOrDiscardedAsAsked_data();
    void damagedRecoveryFileIsKeptOrDiscardedAsAsked();
    void earlierFormIsStillOffered();
    void restoreOnAFullDiskKeepsTheFileLeftBehind();
    void saveFromTheQuestionBeforeOpeningMarksTheHistorySaved_data();
    void saveFromTheQuestionBeforeOpeningMarksTheHistorySaved();
    void undoneToTheSavedStateRemovesTheFileAtOnce();
    void notSavingThenCancellingTheOpenKeepsTheFile();
    void unprotectedWorkIsToldOnce();
    void writtenBeforeReadingAnOutsideFile_data();
    void writtenBeforeReadingAnOutsideFile();
    void namedFileIsOfferedAfterTheRestore_data();
    void namedFileIsOfferedAfterTheRestore();
    void changedOnDiskQuestionDefaultsToCancel();
};

void TestRecovery::initTestCase() {
    // Redirects QStandardPaths locations to test folders before any window looks them up.
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecovery::init() {
    QDir(recoveryFolder()).removeRecursively();
}

void TestRecovery::writtenWhileChangesGoOn() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    // A 50 ms interval. The 200 ms wait covers several ticks, and none of them may write a file
    // while nothing is unsaved.
    f.window->setRecoveryInterval(50);
    QTest::qWait(200);
    QVERIFY(!f.window->recovery().exists()); // nothing unsaved, nothing written
    edit(*f.window, QStringLiteral("Pate"));
    QTRY_VERIFY(f.window->recovery().exists());
    // Waits on the recovery before loading, as every load here does, so the file read back is a
    // finished one.
    f.window->recovery().wait();
    auto contents = RecoveryFile::load(f.window->recovery().path());
    QVERIFY(contents);
    QCOMPARE(contents->lexiconFile, f.path("Lexikon.LEX"));
    // Two rows: Ahn from the file and Pate from the edit.
    QCOMPARE(contents->read.block.rows.size(), size_t(2));

    // Later changes follow.
    edit(*f.window, QStringLiteral("Taufe"));
    // The lambda is called again on each retry of QTRY_VERIFY, until a load shows the third row.
    QTRY_VERIFY([&] {
        f.window->recovery().wait();
        auto now = RecoveryFile::load(f.window->recovery().path());
        return now && now->read.block.rows.size() == 3;
    }());
}

// Three ways to leave no unsaved work (save by button, save from the close question, or discard
// there) and one through the save question before opening another file.
void TestRecovery::goneAfterSavingOrNotSaving_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("saved by the button") << "button";
    QTest::newRow("saved from the close prompt") << "prompt save";
    QTest::newRow("close prompt: Nicht sichern") << "prompt don't save";
    QTest::newRow("opening another file: Nicht sichern") << "open don't save";
}

void TestRecovery::goneAfterSavingOrNotSaving() {
    QFETCH(QString, how);
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    f.window->setRecoveryInterval(20);
    edit(*f.window, QStringLiteral("Pate"));
    QTRY_VERIFY(f.window->recovery().exists());
    if (how == "button") {
        QTest::mouseClick(ui::sichern(*f.window), Qt::LeftButton);
    } else if (how.startsWith("prompt")) {
        f.prompts->saveAnswers.enqueue(how == "prompt save" ? Prompts::SaveAnswer::Save
                                                            : Prompts::SaveAnswer::DontSave);
        // Event_CancelClose returns false when the close goes ahead.
        QVERIFY(!f.window->Event_CancelClose(false));
    } else {
        f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer::DontSave);
        f.prompts->openAnswers.enqueue(f.path("Lexikon.LEX"));
        f.window->openLexicon();
    }
    QVERIFY(!f.window->recovery().exists());
    // Waits past several 20 ms ticks so a late timer write would show up.
    QTest::qWait(100); // and the timer does not bring it back
    QVERIFY(!f.window->recovery().exists());
    QVERIFY(recoveryFiles().isEmpty());
}

void TestRecovery::twoWindowsKeepTheirOwn() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    auto secondPrompts = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* second = secondPrompts.get();
    // A second window on the same folder, alive at the same time as the first.
    Lexikon other(std::move(secondPrompts), f.folder.path());
    for (Lexikon* window : {f.window.get(), &other}) {
        window->setRecoveryInterval(20);
        edit(*window, QStringLiteral("Pate"));
    }
    QTRY_VERIFY(f.window->recovery().exists() && other.recovery().exists());
    QVERIFY(f.window->recovery().path() != other.recovery().path());
    // Neither is offered to the other: both programs run.
    QVERIFY(second->texts("askRecover").isEmpty());
    // Saving the first window removes only its own file. The second window's unsaved work keeps
    // its file.
    f.window->saveLexicon(false);
    QVERIFY(!f.window->recovery().exists());
    QVERIFY(other.recovery().exists());
}

void TestRecovery::offeredAtTheNextStart_data() {
    QTest::addColumn<int>("answer");
    QTest::newRow("Wiederherstellen") << int(Prompts::RecoverAnswer::Recover);
    QTest::newRow("Verwerfen") << int(Prompts::RecoverAnswer::Discard);
}

void TestRecovery::offeredAtTheNextStart() {
    QFETCH(int, answer);
    const bool recover = answer == int(Prompts::RecoverAnswer::Recover);
    QTemporaryDir folder;
    const QByteArray lexicon = header + "\nAhn#Vorfahr\n";
    {
        QFile file(folder.filePath("Lexikon.LEX"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lexicon);
    }
    const QString elsewhere = folder.filePath("Sippe.lex");
    QStringList before;
    QDateTime written;
    {
        // A run that ends without saving (its window goes, its file stays).
        auto scripted = std::make_unique<ScriptedPrompts>();
        Lexikon crashed(std::move(scripted), folder.path());
        // Gives the run's lexicon a name other than Lexikon.LEX, so the question and the restored
        // window must carry it from the recovery file.
        crashed.setLexikonDatei(elsewhere);
        edit(crashed, QStringLiteral("Pate"));
        edit(crashed, QStringLiteral("Zeuge"));
        crashed.writeRecoveryNow();
        QVERIFY(crashed.recovery().exists());
        // Three rows: Ahn from Lexikon.LEX plus Pate and Zeuge. The 3 Einträge in the question
        // counts these.
        before = terms(crashed);
        // The file's modification time, shown in the question as day.month.year hours:minutes.
        written = QFileInfo(crashed.recovery().path()).lastModified();
    }
    QCOMPARE(recoveryFiles().size(), 1);

    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    prompts->recoverAnswers.enqueue(Prompts::RecoverAnswer(answer));
    Lexikon window(std::move(scripted), folder.path());
    // The question names the lexicon and its rows, so that two of them can be told apart.
    QCOMPARE(prompts->texts("askRecover"),
             QStringList{QStringLiteral("Ungesicherte Änderungen von %1 wiederherstellen?\n"
                                        "Lexikon: %2, 3 Einträge")
                             .arg(written.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                                  QDir::toNativeSeparators(elsewhere))});
    if (recover) {
        QCOMPARE(terms(window), before);
        // Row 1 is Pate, so the explanation column came back too, not only the terms.
        QCOMPARE(window.table().cell(1, 1), QStringLiteral("Erklärung von Pate"));
        QCOMPARE(window.LexikonDatei(), elsewhere);
        QVERIFY(window.LexChanged());
        // Its rows are this window's work now, in this window's own recovery file.
        QCOMPARE(recoveryFiles(), QStringList{QFileInfo(window.recovery().path()).fileName()});
    } else {
        QCOMPARE(terms(window), QStringList{"Ahn"}); // the default lexicon, as on any start
        QCOMPARE(window.LexikonDatei(), folder.filePath("Lexikon.LEX"));
        QVERIFY(!window.LexChanged());
        // Discard deletes the file left behind and writes no new one.
        QVERIFY(recoveryFiles().isEmpty());
    }
}

void TestRecovery::sessionEndWritesAtOnceAndEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGHUP") << "SIGHUP";
    QTest::newRow("SIGINT (Ctrl+C in the terminal)") << "SIGINT";
    QTest::newRow("SIGQUIT") << "SIGQUIT";
    QTest::newRow("the desktop session ends") << "commitData";
}

void TestRecovery::sessionEndWritesAtOnceAndEndsTheProgram() {
    QFETCH(QString, how);
    QTemporaryDir folder;
    ScriptedPrompts* prompts = nullptr;
    // The factory stores the scripted prompts' address, so the test can read the questions after
    // App has taken ownership.
    App app(
        [&] {
            auto scripted = std::make_unique<ScriptedPrompts>();
            prompts = scripted.get();
            return scripted;
        },
        folder.path());
    Lexikon& window = app.lexikon();
    edit(window, QStringLiteral("Pate"));
    // No recovery file yet, so any file found later must have come from the session's end.
    QVERIFY(!window.recovery().exists()); // the interval has not passed

    // Raised once the event loop runs, so the program's own handling of the signal or the
    // session's end has a loop to work in.
    QTimer::singleShot(0, [&] {
        if (how == "SIGTERM")
            std::raise(SIGTERM);
        else if (how == "SIGHUP")
            std::raise(SIGHUP);
        else if (how == "SIGINT")
            std::raise(SIGINT);
        else if (how == "SIGQUIT")
            std::raise(SIGQUIT);
        else
            app.endSession(); // what commitDataRequest runs
    });
    // Should the program not end, this ends the wait with a failure.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(window.recovery().exists());
    auto contents = RecoveryFile::load(window.recovery().path());
    QVERIFY(contents);
    // The folder has no Lexikon.LEX, so the only row is the edited Pate.
    QCOMPARE(contents->read.block.rows.size(), size_t(1));
    // Ended without asking.
    QVERIFY(prompts->texts("askSave").isEmpty());
}

// Four kinds of undoable step, each undone straight after it is made.
void TestRecovery::restoredRowsStayUnsavedThroughUndo_data() {
    QTest::addColumn<QString>("step");
    QTest::newRow("a new row") << "new row";
    QTest::newRow("an edited cell") << "cell";
    QTest::newRow("removing duplicates") << "duplicates";
    QTest::newRow("sorting") << "sort";
}

// Restored rows are on no disk: undoing back to them must not make them look saved, or the timer
// deletes the recovery file and the window closes without asking.
void TestRecovery::restoredRowsStayUnsavedThroughUndo() {
    QFETCH(QString, step);
    QTemporaryDir folder;
    writeFile(folder.filePath("Lexikon.LEX"), header + "\nAhn#Vorfahr\n");
    // Two edits of Pate on top of Ahn leave three rows to restore.
    QVERIFY(!leaveBehind(folder.path(), [](Lexikon& w) {
                 edit(w, QStringLiteral("Pate"));
                 edit(w, QStringLiteral("Pate"));
             }).isEmpty());
    Started s(folder.path(), {Prompts::RecoverAnswer::Recover});
    Lexikon& window = *s.window;
    QCOMPARE(window.table().count(), 3);
    QVERIFY(window.LexChanged());
    if (step == "new row")
        window.newRow();
    else if (step == "cell")
        window.history().setCell(QStringLiteral("Ändern"), 0, 1, QStringLiteral("Ahnherr"));
    else if (step == "duplicates")
        window.removeDuplicates(LexiconTable::Duplicate::Entry);
    else
        window.history().sort(QStringLiteral("Sortieren"), 0, Qt::DescendingOrder);
    // Undoing returns to the restored rows exactly, which must still count as unsaved.
    window.undoStep();
    QCOMPARE(window.table().count(), 3);
    QVERIFY(window.LexChanged());
    // A 10 ms interval and a 50 ms wait give the timer several chances to delete the file. It must
    // still exist.
    window.setRecoveryInterval(10);
    window.updateRecovery();
    QTest::qWait(50);
    QVERIFY(window.recovery().exists());
    // The close prompt asks (and "Abbrechen" keeps the window open).
    QVERIFY(window.Event_CancelClose(false));
    QCOMPARE(s.prompts->texts("askSave").size(), 1);
}

void TestRecovery::firstSaveAfterRestoreChecksTheFile_data() {
    QTest::addColumn<bool>("changedMeanwhile");
    QTest::newRow("another program appended a row after the crash") << true;
    QTest::newRow("the file is as the rows came from it") << false;
}

void TestRecovery::firstSaveAfterRestoreChecksTheFile() {
    QFETCH(bool, changedMeanwhile);
    QTemporaryDir folder;
    const QString lexicon = folder.filePath("Lexikon.LEX");
    writeFile(lexicon, header + "\nAhn#Vorfahr\n");
    // The run left behind adds Pate to the one-row Lexikon.LEX.
    QVERIFY(
        !leaveBehind(folder.path(), [](Lexikon& w) { edit(w, QStringLiteral("Pate")); }).isEmpty());
    const QByteArray other = header + "\nAhn#Vorfahr\nZeuge#vom anderen Programm\n";
    // Another program rewrites the file after the crash, giving it a row the restored rows do not
    // have.
    if (changedMeanwhile)
        writeFile(lexicon, other);
    Started s(folder.path(), {Prompts::RecoverAnswer::Recover});
    QCOMPARE(s.window->LexikonDatei(), lexicon);
    s.window->saveLexicon(false); // Ctrl+S; the question is answered "Abbrechen"
    // Changed on disk: the save asks, the scripted answer cancels, the other program's bytes stay,
    // and the rows stay unsaved.
    if (changedMeanwhile) {
        QCOMPARE(s.prompts->texts("askChanged").size(), 1);
        QCOMPARE(readFile(lexicon), other);
        QVERIFY(s.window->LexChanged());
    } else {
        QVERIFY(s.prompts->texts("askChanged").isEmpty());
        QVERIFY(readFile(lexicon).contains("Pate#Erklärung von Pate"));
        QVERIFY(!s.window->LexChanged());
    }
}

// Two windows on one lexicon, both killed: the second restore must not save over the rows the
// first one saved.
void TestRecovery::twoRestoredWindowsDoNotOverwriteEachOther() {
    QTemporaryDir folder;
    const QString lexicon = folder.filePath("Lexikon.LEX");
    writeFile(lexicon, header + "\nAhn#Vorfahr\n");
    {
        Lexikon first(std::make_unique<ScriptedPrompts>(), folder.path());
        Lexikon second(std::make_unique<ScriptedPrompts>(), folder.path());
        edit(first, QStringLiteral("Erster"));
        edit(second, QStringLiteral("Zweiter"));
        // Both windows write their recovery files and are destroyed unsaved, leaving two files
        // behind.
        QVERIFY(first.writeRecoveryNow());
        QVERIFY(second.writeRecoveryNow());
    }
    QCOMPARE(recoveryFiles().size(), 2);
    QByteArray savedByTheFirst;
    {
        // The first start restores one of the two files. Its save finds the lexicon as that window
        // read it, so it writes without asking.
        Started s(folder.path(), {Prompts::RecoverAnswer::Recover});
        s.window->saveLexicon(false);
        QVERIFY(s.prompts->texts("askChanged").isEmpty());
        QVERIFY(!s.window->LexChanged());
        savedByTheFirst = readFile(lexicon);
    }
    // The restored and saved file is gone; the other one is still waiting.
    QCOMPARE(recoveryFiles().size(), 1);
    // The second restore's rows came from the lexicon before the first save changed it. Its save
    // must ask, and on cancel it must keep the first window's bytes.
    Started s(folder.path(), {Prompts::RecoverAnswer::Recover});
    s.window->saveLexicon(false);
    QCOMPARE(s.prompts->texts("askChanged").size(), 1);
    QCOMPARE(readFile(lexicon), savedByTheFirst);
}

void TestRecovery::fileCreatedByAnotherWindowIsNotOverwritten_data() {
    QTest::addColumn<bool>("named");
    QTest::newRow("no Lexikon.LEX at start") << false;
    QTest::newRow("a named file that did not exist yet") << true;
}

void TestRecovery::fileCreatedByAnotherWindowIsNotOverwritten() {
    QFETCH(bool, named);
    QTemporaryDir folder;
    const QString lexicon = folder.filePath(named ? "Familie.LEX" : "Lexikon.LEX");
    // Both windows start on a lexicon that does not exist yet, either as the default name or as a
    // named start file.
    auto start = [&](ScriptedPrompts*& prompts) {
        auto scripted = std::make_unique<ScriptedPrompts>();
        prompts = scripted.get();
        return named ? std::make_unique<Lexikon>(std::move(scripted), StartLexicon{lexicon, true})
                     : std::make_unique<Lexikon>(std::move(scripted), folder.path());
    };
    ScriptedPrompts *promptsA = nullptr, *promptsB = nullptr;
    auto a = start(promptsA);
    auto b = start(promptsB);
    QCOMPARE(a->LexikonDatei(), lexicon);
    edit(*a, QStringLiteral("VonA"));
    edit(*b, QStringLiteral("VonB"));
    // A's save creates the file. B saw no file at start, so its save must ask and leave A's bytes
    // untouched.
    a->saveLexicon(false);
    const QByteArray savedByA = readFile(lexicon);
    QVERIFY(savedByA.contains("VonA"));
    b->saveLexicon(false);
    QCOMPARE(promptsB->texts("askChanged").size(), 1);
    QCOMPARE(readFile(lexicon), savedByA);
}

void TestRecovery::damagedRecoveryFileIsKeptOrDiscardedAsAsked_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("discard");
    QTest::newRow("one byte of the first line changed, kept") << "first line" << false;
    QTest::newRow("one byte of the first line changed, discarded") << "first line" << true;
    QTest::newRow("empty") << "empty" << false;
    QTest::newRow("cut in the middle of a row") << "cut" << false;
    QTest::newRow("cut in the middle of a row, discarded") << "cut" << true;
    QTest::newRow("a byte of a row changed") << "row byte" << false;
    QTest::newRow("a row more than the end mark counts") << "extra row" << false;
}

void TestRecovery::damagedRecoveryFileIsKeptOrDiscardedAsAsked() {
    QFETCH(QString, damage);
    QFETCH(bool, discard);
    QTemporaryDir folder;
    writeFile(folder.filePath("Lexikon.LEX"), header + "\nAhn#Vorfahr\n");
    // Twenty edited rows, so there are Begriff 7 and Begriff 12 rows to damage.
    const QString left = leaveBehind(folder.path(), [](Lexikon& w) {
        for (int i = 0; i < 20; ++i)
            edit(w, QStringLiteral("Begriff %1").arg(i));
    });
    QVERIFY(!left.isEmpty());
    QByteArray bytes = readFile(left);
    // Each kind of damage: one bit of the fourth byte flipped, every byte removed, the file cut
    // five bytes into the Begriff 12 row (leaving "Begri"), the first letter of Begriff 7
    // lowercased, or a whole row added before Begriff 7.
    if (damage == "first line")
        bytes[3] = bytes[3] ^ 0x01;
    else if (damage == "empty")
        bytes.clear();
    else if (damage == "cut")
        bytes.truncate(bytes.indexOf("Begriff 12") + 5);
    else if (damage == "row byte")
        bytes[bytes.indexOf("Begriff 7")] = 'b';
    else
        bytes.insert(bytes.indexOf("Begriff 7"), "Eingeschoben##\n");
    writeFile(left, bytes);

    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    prompts->recoverAnswers.enqueue(Prompts::RecoverAnswer::Recover);
    // Only the discard rows queue an answer. Without one the file is kept, and the empty-file row
    // is run only that way.
    if (discard)
        prompts->keepAnswers.enqueue(Prompts::KeepAnswer::Discard);
    Lexikon window(std::move(scripted), folder.path());
    // A damaged file is not offered for restore. The keep-or-discard question replaces the
    // recovery question.
    QVERIFY(prompts->texts("askRecover").isEmpty());
    QCOMPARE(prompts->texts("askKeep"),
             QStringList{QStringLiteral(
                             "Die Wiederherstellungsdatei %1 ist beschädigt oder unvollständig; "
                             "ihre Einträge können nicht wiederhergestellt werden. Wollen Sie die "
                             "Datei behalten (sie wird beim nächsten Start wieder angeboten) oder "
                             "verwerfen?")
                             .arg(QDir::toNativeSeparators(left))});
    // Nothing of it restored: the default lexicon, unchanged.
    QCOMPARE(terms(window), QStringList{"Ahn"});
    QVERIFY(!window.LexChanged());
    // The file stays, byte for byte as damaged, unless Discard was answered.
    QCOMPARE(QFileInfo::exists(left), !discard);
    if (!discard)
        QCOMPARE(readFile(left), bytes);
}

// Files written before the end mark was added are offered as before; their lexicon's identity
// is unknown, so the first save asks when the file exists.
void TestRecovery::earlierFormIsStillOffered() {
    QTemporaryDir folder;
    const QString lexicon = folder.filePath("Lexikon.LEX");
    writeFile(lexicon, header + "\nAhn#Vorfahr\n");
    QDir().mkpath(recoveryFolder());
    // A file in the earlier form: its own first line, the lexicon path percent-encoded on the
    // second line, then the lexicon's content with no end mark.
    const QString left = QDir(recoveryFolder()).filePath("1-0-0000abcd.wiederherstellung");
    writeFile(left, "Veltra - Wiederherstellung\n" + QUrl::toPercentEncoding(lexicon) + "\n" +
                        header + "\nAhn#Vorfahr\nPate#Taufzeuge\n");
    Started s(folder.path(), {Prompts::RecoverAnswer::Recover});
    // Restored rows are Ahn and Pate as written in the file. The file is removed once its rows are
    // restored.
    QCOMPARE(terms(*s.window), (QStringList{"Ahn", "Pate"}));
    QCOMPARE(s.window->LexikonDatei(), lexicon);
    QVERIFY(!QFileInfo::exists(left));
    s.window->saveLexicon(false);
    // With no identity recorded for the lexicon, the first save asks because Lexikon.LEX exists.
    QCOMPARE(s.prompts->texts("askChanged").size(), 1);
}

void TestRecovery::restoreOnAFullDiskKeepsTheFileLeftBehind() {
    QTemporaryDir folder;
    writeFile(folder.filePath("Lexikon.LEX"), header + "\nAhn#Vorfahr\n");
    // Fifty edits on top of Ahn, giving 51 rows. That is more than the 512-byte limit below lets
    // the new window write.
    const QString left = leaveBehind(folder.path(), [](Lexikon& w) {
        for (int i = 0; i < 50; ++i)
            edit(w, QStringLiteral("Begriff %1").arg(i));
    });
    QVERIFY(!left.isEmpty());
    const QByteArray bytes = readFile(left);
    // Held in an optional so that the window outlives the scope of the limit.
    std::optional<Started> s;
    {
        const FileSizeLimit full(512); // less than the recovery file needs
        // The restore runs under the limit. Its rows arrive, but writing them to the window's own
        // recovery file fails.
        s.emplace(folder.path(), QList{Prompts::RecoverAnswer::Recover});
    }
    QCOMPARE(s->window->table().count(), 51);
    QVERIFY(s->window->LexChanged());
    // Because the new copy failed, the file left behind is still the only copy and must keep its
    // bytes.
    QCOMPARE(readFile(left), bytes); // the only copy stays
    QCOMPARE(s->prompts->notices(),
             QStringList{QStringLiteral("Die wiederhergestellten Änderungen konnten nicht neu "
                                        "zwischengespeichert werden. Die Wiederherstellungsdatei "
                                        "%1 bleibt deshalb erhalten, bis das Lexikon gesichert "
                                        "ist.")
                             .arg(QDir::toNativeSeparators(left))});
    // Once this window's own file is written, the one left behind goes.
    QVERIFY(s->window->writeRecoveryNow());
    QVERIFY(!QFileInfo::exists(left));
}

void TestRecovery::saveFromTheQuestionBeforeOpeningMarksTheHistorySaved_data() {
    QTest::addColumn<QString>("then");
    QTest::newRow("the file dialog cancelled") << "cancel";
    QTest::newRow("the chosen file refused") << "refused";
}

void TestRecovery::saveFromTheQuestionBeforeOpeningMarksTheHistorySaved() {
    QFETCH(QString, then);
    WindowFixture f(header + "\nAhn#Vorfahr\nPate#Taufzeuge\n");
    // Deletes the Pate row through the history, so the deletion is one undoable unsaved step.
    f.window->history().removeRows(QStringLiteral("Zeile löschen"), {1});
    QVERIFY(f.window->LexChanged());
    f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer::Save);
    // For cancel no open answer is queued, so the file dialog gets no file. For refused it gets a
    // text file that is not a lexicon.
    if (then == "refused") {
        writeFile(f.path("Fremd.txt"), "kein Lexikon\n");
        f.prompts->openAnswers.enqueue(f.path("Fremd.txt"));
    }
    f.window->openLexicon();
    // The save from the question wrote the remaining Ahn row with its empty trailing fields,
    // whether or not an open followed.
    QCOMPARE(readFile(f.path("Lexikon.LEX")), header + "\nAhn#Vorfahr##\n");
    QVERIFY(!f.window->LexChanged());
    // The save point sits after the deletion, so undoing it makes the window unsaved again.
    f.window->undoStep(); // the deleted row is back, and unsaved
    QCOMPARE(terms(*f.window), (QStringList{"Ahn", "Pate"}));
    QVERIFY(f.window->LexChanged());
}

void TestRecovery::undoneToTheSavedStateRemovesTheFileAtOnce() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    // One unsaved step whose recovery file is written at once.
    f.window->newRow();
    QVERIFY(f.window->writeRecoveryNow());
    // Undo goes back to the state on disk, which clears the unsaved flag.
    f.window->undoStep();
    QVERIFY(!f.window->LexChanged());
    QVERIFY(!f.window->recovery().exists()); // not only at the timer's next tick
    // Closing with nothing unsaved must not leave a file behind either.
    f.window->close();
    QVERIFY(recoveryFiles().isEmpty());
}

// "Nicht sichern" before opening, then the file dialog cancelled: the rows stay on screen and
// unsaved, and so does their recovery file.
void TestRecovery::notSavingThenCancellingTheOpenKeepsTheFile() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    f.window->setRecoveryInterval(20);
    edit(*f.window, QStringLiteral("Pate"));
    QTRY_VERIFY(f.window->recovery().exists());
    // DontSave answers the save question. No open answer follows, so the file dialog is cancelled.
    f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer::DontSave);
    f.window->openLexicon();
    // The cancelled open leaves the edited rows unsaved, and their file is not deleted.
    QVERIFY(f.window->LexChanged());
    QVERIFY(f.window->recovery().exists());
    // Later changes are written again.
    edit(*f.window, QStringLiteral("Taufe"));
    QTRY_VERIFY([&] {
        f.window->recovery().wait();
        auto now = RecoveryFile::load(f.window->recovery().path());
        return now && now->read.block.rows.size() == 3;
    }());
}

void TestRecovery::unprotectedWorkIsToldOnce() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    f.window->setRecoveryInterval(10);
    {
        // A 64-byte limit, so every recovery write fails while it is in force.
        const FileSizeLimit full(64);
        // Two edits, each followed by many 10 ms ticks, let the failure repeat. The notice about
        // it must appear only once.
        edit(*f.window, QStringLiteral("Pate"));
        QTest::qWait(150);
        edit(*f.window, QStringLiteral("Taufe"));
        QTest::qWait(150);
        // Waits on the recovery before the limit is lifted, so no write is still running when it
        // goes.
        f.window->recovery().wait();
    }
    QCOMPARE(f.prompts->notices(),
             QStringList{QStringLiteral("Ungesicherte Änderungen können zur Zeit nicht "
                                        "zwischengespeichert werden: In den Ordner %1 kann nicht "
                                        "geschrieben werden, oder er ist voll. Bitte sichern Sie "
                                        "das Lexikon.")
                             .arg(QDir::toNativeSeparators(recoveryFolder()))});
    // With room again the file follows.
    QTRY_VERIFY(f.window->recovery().exists());
}

// Reading an outside file may take long or much memory, and end the program: the rows typed
// before are in the recovery file first, whatever the interval. (Here each file turns out to be
// unusable, or the import is cancelled: the rows stay as they were.)
void TestRecovery::writtenBeforeReadingAnOutsideFile_data() {
    QTest::addColumn<QString>("command");
    QTest::newRow("open") << "open";
    QTest::newRow("merge") << "merge";
    QTest::newRow("import") << "import";
    QTest::newRow("family tree") << "family tree";
}

void TestRecovery::writtenBeforeReadingAnOutsideFile() {
    QFETCH(QString, command);
    QTemporaryDir folder;
    ScriptedPrompts* prompts = nullptr;
    App app(
        [&] {
            auto scripted = std::make_unique<ScriptedPrompts>();
            prompts = scripted.get();
            return scripted;
        },
        folder.path());
    Lexikon& window = app.lexikon();
    edit(window, QStringLiteral("Pate"));
    QVERIFY(!window.recovery().exists()); // the interval has not passed
    // A text file that is not a lexicon, offered to every command, so each read fails and leaves
    // the rows alone.
    const QString outside = QDir(folder.path()).filePath(QStringLiteral("Fremd.txt"));
    writeFile(outside, "keine Lexikondatei\n");
    prompts->openAnswers.enqueue(outside);
    if (command == "open") {
        // DontSave answers the save question that opening asks about the unsaved Pate row.
        prompts->saveAnswers.enqueue(Prompts::SaveAnswer::DontSave);
        window.openLexicon();
    } else if (command == "merge") {
        window.mergeLexicon();
    } else if (command == "import") {
        // The import dialog gets no answer, which cancels the import.
        prompts->importAnswers.enqueue(std::nullopt); // the import dialog is cancelled
        window.importSpreadsheet();
    } else {
        // The family-tree command is reached only through its menu action, which App holds.
        app.menuItem(QStringLiteral("ExtrasStammbaumBegriffe"))->trigger();
    }
    // The rows are as before, yet the recovery file exists with the single Pate row, though no
    // interval has passed.
    QCOMPARE(terms(window), QStringList{QStringLiteral("Pate")});
    QVERIFY(window.recovery().exists());
    auto contents = RecoveryFile::load(window.recovery().path());
    QVERIFY(contents);
    QCOMPARE(contents->read.block.rows.size(), size_t(1));
}

void TestRecovery::namedFileIsOfferedAfterTheRestore_data() {
    QTest::addColumn<bool>("open");
    QTest::addColumn<bool>("namedExists");
    QTest::newRow("Nicht öffnen") << false << true;
    QTest::newRow("Öffnen, the restored rows saved first") << true << true;
    QTest::newRow("Öffnen a file not made yet") << true << false;
}

// Started with "Familie.LEX" but restored another lexicon's work: the question says which is
// open and offers the named file; the restored rows are saved first when it is opened.
void TestRecovery::namedFileIsOfferedAfterTheRestore() {
    QFETCH(bool, open);
    QFETCH(bool, namedExists);
    QTemporaryDir folder;
    const QString lexicon = folder.filePath("Lexikon.LEX");
    writeFile(lexicon, header + "\nAhn#Vorfahr\n");
    const QString named = folder.filePath("Familie.LEX");
    // In the Öffnen a file not made yet row, Familie.LEX is never written.
    if (namedExists)
        writeFile(named, header + "\nSippe#Familie\n");
    QVERIFY(
        !leaveBehind(folder.path(), [](Lexikon& w) { edit(w, QStringLiteral("Pate")); }).isEmpty());
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    // Three answers in the order they are asked: restore, open the named file, then save the
    // restored rows before it opens.
    prompts->recoverAnswers.enqueue(Prompts::RecoverAnswer::Recover);
    prompts->openNamedAnswers.enqueue(open);
    prompts->saveAnswers.enqueue(Prompts::SaveAnswer::Save);
    // Started on Familie.LEX, while the file left behind belongs to Lexikon.LEX.
    Lexikon window(std::move(scripted), StartLexicon{named, true});
    QCOMPARE(
        prompts->texts("askOpenNamed"),
        QStringList{QStringLiteral("Wiederhergestellt und geöffnet ist das Lexikon %1. Die "
                                   "Datei %2, mit der das Programm gestartet wurde, ist nicht "
                                   "geöffnet. Wollen Sie sie jetzt öffnen? Vorher werden Sie "
                                   "gefragt, ob die wiederhergestellten Änderungen gesichert "
                                   "werden sollen.")
                        .arg(QDir::toNativeSeparators(lexicon), QDir::toNativeSeparators(named))});
    // Nicht öffnen keeps the restored lexicon open and unsaved.
    if (!open) {
        QCOMPARE(window.LexikonDatei(), lexicon);
        QCOMPARE(terms(window), (QStringList{"Ahn", "Pate"}));
        QVERIFY(window.LexChanged());
        return;
    }
    // Öffnen first saves the restored Pate row into Lexikon.LEX. Then Familie.LEX opens: its Sippe
    // row, or an empty table if it did not exist, with nothing unsaved and no recovery file.
    QVERIFY(readFile(lexicon).contains("Pate#Erklärung von Pate"));
    QCOMPARE(window.LexikonDatei(), named);
    QCOMPARE(terms(window), namedExists ? QStringList{"Sippe"} : QStringList{});
    QVERIFY(!window.LexChanged());
    QVERIFY(recoveryFiles().isEmpty());
}

// The real dialog: Return must not merge the file's rows back in.
void TestRecovery::changedOnDiskQuestionDefaultsToCancel() {
    QString defaultButton;
    // Runs once the message box's own event loop has started. It records the default button's
    // label and presses Return on the box.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        defaultButton = box->defaultButton() ? box->defaultButton()->text() : QString();
        QTest::keyClick(box, Qt::Key_Return);
    });
    // SystemPrompts shows the real message box, unlike the scripted prompts used everywhere else
    // in these tests.
    SystemPrompts prompts;
    QCOMPARE(prompts.askChangedOnDisk(nullptr, QStringLiteral("Frage")),
             Prompts::ChangedAnswer::Cancel);
    // Return pressed the default button, which is Abbrechen, so the answer is Cancel.
    QCOMPARE(defaultButton, QStringLiteral("Abbrechen"));
}

// Builds the QApplication and runs the slots, each after init() has cleared the recovery folder.
QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
