// The recovery file through the window and the application: written while changes go on, gone
// after a save or "Nicht sichern", kept apart for two windows, written at once when the session
// ends, and offered at the next start before the default lexicon.

#include "app/app.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/recoveryfile.h"
#include "mainwindow/lexikon.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"
#include "support/windowfixture.h"

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>

namespace {

const QByteArray header = "Quarzlindhain - Lexikondatei\n";

QString recoveryFolder() {
    return RecoveryFile::defaultFolder();
}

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
    window.newRow();
    const qint64 row = window.table().lastIndex();
    window.table().setCell(row, 0, term);
    window.table().setCell(row, 1, QStringLiteral("Erklärung von ") + term);
}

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
};

void TestRecovery::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
}

void TestRecovery::init() {
    QDir(recoveryFolder()).removeRecursively();
}

void TestRecovery::writtenWhileChangesGoOn() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    f.window->setRecoveryInterval(50);
    QTest::qWait(200);
    QVERIFY(!f.window->recovery().exists()); // nothing unsaved, nothing written
    edit(*f.window, QStringLiteral("Pate"));
    QTRY_VERIFY(f.window->recovery().exists());
    f.window->recovery().wait();
    auto contents = RecoveryFile::load(f.window->recovery().path());
    QVERIFY(contents);
    QCOMPARE(contents->lexiconFile, f.path("Lexikon.LEX"));
    QCOMPARE(contents->read.block.rows.size(), size_t(2));

    // Later changes follow.
    edit(*f.window, QStringLiteral("Taufe"));
    QTRY_VERIFY([&] {
        f.window->recovery().wait();
        auto now = RecoveryFile::load(f.window->recovery().path());
        return now && now->read.block.rows.size() == 3;
    }());
}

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
        QVERIFY(!f.window->Event_CancelClose(false));
    } else {
        f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer::DontSave);
        f.prompts->openAnswers.enqueue(f.path("Lexikon.LEX"));
        f.window->openLexicon();
    }
    QVERIFY(!f.window->recovery().exists());
    QTest::qWait(100); // and the timer does not bring it back
    QVERIFY(!f.window->recovery().exists());
    QVERIFY(recoveryFiles().isEmpty());
}

void TestRecovery::twoWindowsKeepTheirOwn() {
    WindowFixture f(header + "\nAhn#Vorfahr\n");
    auto secondPrompts = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* second = secondPrompts.get();
    Lexikon other(std::move(secondPrompts), f.folder.path());
    for (Lexikon* window : {f.window.get(), &other}) {
        window->setRecoveryInterval(20);
        edit(*window, QStringLiteral("Pate"));
    }
    QTRY_VERIFY(f.window->recovery().exists() && other.recovery().exists());
    QVERIFY(f.window->recovery().path() != other.recovery().path());
    // Neither is offered to the other: both programs run.
    QVERIFY(second->texts("askRecover").isEmpty());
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
        crashed.setLexikonDatei(elsewhere);
        edit(crashed, QStringLiteral("Pate"));
        edit(crashed, QStringLiteral("Zeuge"));
        crashed.writeRecoveryNow();
        QVERIFY(crashed.recovery().exists());
        before = terms(crashed);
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
        QCOMPARE(window.table().cell(1, 1), QStringLiteral("Erklärung von Pate"));
        QCOMPARE(window.LexikonDatei(), elsewhere);
        QVERIFY(window.LexChanged());
        // Its rows are this window's work now, in this window's own recovery file.
        QCOMPARE(recoveryFiles(), QStringList{QFileInfo(window.recovery().path()).fileName()});
    } else {
        QCOMPARE(terms(window), QStringList{"Ahn"}); // the default lexicon, as on any start
        QCOMPARE(window.LexikonDatei(), folder.filePath("Lexikon.LEX"));
        QVERIFY(!window.LexChanged());
        QVERIFY(recoveryFiles().isEmpty());
    }
}

void TestRecovery::sessionEndWritesAtOnceAndEndsTheProgram_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("SIGTERM") << "SIGTERM";
    QTest::newRow("SIGHUP") << "SIGHUP";
    QTest::newRow("the desktop session ends") << "commitData";
}

void TestRecovery::sessionEndWritesAtOnceAndEndsTheProgram() {
    QFETCH(QString, how);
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

    QTimer::singleShot(0, [&] {
        if (how == "SIGTERM")
            std::raise(SIGTERM);
        else if (how == "SIGHUP")
            std::raise(SIGHUP);
        else
            app.endSession(); // what commitDataRequest runs
    });
    // Should the program not end, this ends the wait with a failure.
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    QCOMPARE(QCoreApplication::exec(), 0);

    QVERIFY(window.recovery().exists());
    auto contents = RecoveryFile::load(window.recovery().path());
    QVERIFY(contents);
    QCOMPARE(contents->read.block.rows.size(), size_t(1));
    // Ended without asking.
    QVERIFY(prompts->texts("askSave").isEmpty());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
