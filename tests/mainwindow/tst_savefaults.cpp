// Saving on real files when the system gets in the way: the disk fills up in the middle of the
// file, the folder lies on a read-only mount or in the system's /proc. After each the previous
// file is byte for byte what it was, the table and LexChanged are as before, the user was told,
// and saving somewhere else still works.
//
// Full disks are made two ways: a file-size limit on this process (setrlimit(RLIMIT_FSIZE), with
// SIGXFSZ left at its default, which ends the process: the program itself must ignore it, so that
// a write past the limit fails with EFBIG), and a small tmpfs (ENOSPC). Read-only
// folders are a read-only bind mount of the folder onto itself: the superuser ignores permission
// bits, but not a read-only mount. Mounts need a mount namespace of this test's own (unshare), so
// that they are invisible to the rest of the machine and vanish with the process; where that is
// not allowed those rows are skipped.

#include "lexicon/lexicontable.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/lexiconchecks.h"
#include "support/lexikoncontrols.h"
#include "support/scriptedprompts.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>

namespace {

const QByteArray header = lexiconFileHeader + "\n";
const QString notSavedNotice = QStringLiteral("Datei konnte nicht gesichert werden!");
const QString folderNotice =
    QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. Bitte "
                   "sichern Sie das Lexikon in einem anderen Verzeichnis.");
const QString failurePrefix =
    QStringLiteral("Fehler in der Routine >Lexikon/LexikonSichern, Fehlerstelle: ");

bool ownMountNamespace = false;


// A mount on a folder, taken away again when it goes out of scope.
class Mount {
public:
    ~Mount() {
        if (!m_target.isEmpty())
            ::umount2(QFile::encodeName(m_target).constData(), MNT_DETACH);
    }
    bool tmpfs(const QString& target, const QByteArray& options) {
        return done(target, ::mount("tmpfs", QFile::encodeName(target).constData(), "tmpfs", 0,
                                    options.constData()));
    }
    bool readOnlyBind(const QString& folder) {
        const QByteArray path = QFile::encodeName(folder);
        if (!done(folder, ::mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr)))
            return false;
        return ::mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                       nullptr) == 0;
    }

private:
    bool done(const QString& target, int result) {
        if (result == 0)
            m_target = target;
        return result == 0;
    }
    QString m_target;
};

LexiconChecks::Rows rowsOf(Lexikon& window) {
    return LexiconChecks::rowsOf(window.table());
}

// A table of the given number of rows, sorted by term already, so that the save commands' sort
// leaves it as it is.
void fill(Lexikon& window, int rows) {
    for (int r = 0; r < rows; ++r) {
        window.table().appendRow(QStringLiteral("Begriff %1").arg(r, 7, 10, QLatin1Char('0')));
        window.table().setCell(r, 1,
                               QStringLiteral("Erklärung %1 mit einigem Text,\nder über "
                                              "zwei Zeilen geht")
                                   .arg(r));
        window.table().setCell(r, 3, QStringLiteral("term %1").arg(r));
    }
}

} // namespace

class TestSaveFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void savingOnAFaultySystemLosesNothing_data();
    void savingOnAFaultySystemLosesNothing();
};

void TestSaveFaults::initTestCase() {
    // Mounts made from here on are seen by this thread only and vanish with the process.
    ownMountNamespace = ::unshare(CLONE_NEWNS) == 0 &&
                        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!ownMountNamespace)
        qInfo("no mount namespace of our own: the rows that mount are skipped");
}

void TestSaveFaults::savingOnAFaultySystemLosesNothing_data() {
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("report"); // "notice: text" or "failure: start of the message"

    // The writer hands its lines to the file in pieces of 1 MB: a lexicon smaller than that
    // meets the full disk when its only piece is written after the last row (step "13"), a larger
    // one while a line is written (step "12"). The small lexicon once lost the old file: its
    // piece went into the save file's buffer, whose failed write at commit went unnoticed.
    auto atStep = [](const char* step) {
        return QStringLiteral("failure: ") + failurePrefix + QLatin1String(step);
    };
    for (const char* command : {"button", "menu", "close prompt"}) {
        QTest::addRow("file-size limit, small lexicon, %s", command)
            << "file-size limit" << 100 << command << atStep("13; i=100; bis=99; Zeile=");
        QTest::addRow("file-size limit, large lexicon, %s", command)
            << "file-size limit" << 30000 << command << atStep("12; i=");
    }
    QTest::newRow("full tmpfs, medium lexicon")
        << "full tmpfs" << 6000 << "button" << atStep("13; i=6000; bis=5999; Zeile=");
    QTest::newRow("full tmpfs, large lexicon")
        << "full tmpfs" << 30000 << "menu" << atStep("12; i=");
    QTest::newRow("read-only mount")
        << "read-only mount" << 10 << "button" << QStringLiteral("notice: ") + folderNotice;
    QTest::newRow("read-only mount, close prompt")
        << "read-only mount" << 10 << "close prompt" << QStringLiteral("notice: ") + folderNotice;
    // /proc takes no new files; only the superuser is allowed to try.
    QTest::newRow("folder in /proc")
        << "proc" << 10 << "menu"
        << QStringLiteral("notice: ") +
               (QFileInfo(QStringLiteral("/proc")).isWritable() ? notSavedNotice : folderNotice);
}

void TestSaveFaults::savingOnAFaultySystemLosesNothing() {
    QFETCH(QString, fault);
    QFETCH(int, rows);
    QFETCH(QString, command);
    QFETCH(QString, report);

    QTemporaryDir top;
    const QString folder = top.filePath("Ahnen");
    QVERIFY(QDir().mkdir(folder));
    Mount mount;
    if (fault == "full tmpfs") {
        if (!ownMountNamespace || !mount.tmpfs(folder, "size=256k"))
            QSKIP("a tmpfs cannot be mounted here");
    }
    const QString path = fault == "proc" ? QStringLiteral("/proc/Lexikon.LEX")
                                         : folder + QStringLiteral("/Lexikon.LEX");
    const QByteArray old = header + "\nAlt#bleibt#wie#es war\n";
    if (fault != "proc")
        writeFile(path, old);
    if (fault == "read-only mount") {
        if (!ownMountNamespace || !mount.readOnlyBind(folder))
            QSKIP("a read-only bind mount cannot be made here");
    }

    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), top.path());
    fill(window, rows);
    window.setLexikonDatei(path);
    window.setLexChanged(true);
    const LexiconChecks::Rows before = rowsOf(window);

    bool keptOpen = false;
    {
        std::optional<FileSizeLimit> limit;
        if (fault == "file-size limit") {
            limit.emplace(4096);
            QVERIFY(limit->active());
        }
        if (command == "button") {
            QTest::mouseClick(ui::sichern(window), Qt::LeftButton);
        } else if (command == "menu") {
            window.saveLexicon(false);
        } else {
            prompts->saveAnswers.enqueue(Prompts::SaveAnswer::Save);
            keptOpen = window.Event_CancelClose(false);
        }
    }

    // Nothing lost: the old file, the rows and the unsaved state are as they were.
    if (fault != "proc")
        QCOMPARE(readFile(path), old);
    else
        QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden),
             fault == "proc" ? QStringList() : QStringList{"Lexikon.LEX"});
    QVERIFY(rowsOf(window) == before);
    QVERIFY(window.LexChanged());
    if (command == "close prompt")
        QVERIFY(keptOpen); // a save that did not happen keeps the window open
    if (command == "button") {
        QVERIFY(ui::sichern(window)->isEnabled());
        QCOMPARE(ui::sichern(window)->text(), QStringLiteral("Lexikon sichern"));
    }

    // The user was told, once.
    const QString kind = report.section(QStringLiteral(": "), 0, 0);
    const QString text = report.section(QStringLiteral(": "), 1);
    const QStringList told = kind == "notice" ? prompts->notices() : prompts->failures();
    QCOMPARE(prompts->notices().size() + prompts->failures().size(), 1);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(text), qPrintable(told.first()));

    // And the lexicon can still be saved somewhere else.
    const QString elsewhere = top.filePath("Lexikon.LEX");
    prompts->saveFileAnswers.enqueue(elsewhere);
    window.saveLexicon(true);
    QVERIFY(!window.LexChanged());
    QCOMPARE(window.LexikonDatei(), elsewhere);
    LexiconTable reopened;
    reopened.replaceAll(std::move(parseLexicon(readFile(elsewhere), ReadMode::Open).block));
    QVERIFY(LexiconChecks::rowsOf(reopened) == LexiconChecks::savedForm(before));
}

QTEST_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
