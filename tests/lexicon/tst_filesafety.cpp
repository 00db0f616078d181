// The file layer's guards against losing data: cells too long for the table, the owner, group,
// access control list and extended attributes of a saved file, noticing a file changed by another
// program, and the recovery file's locks.

#include "lexicon/fileidentity.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/programfolder.h"
#include "lexicon/recoveryfile.h"
#include "support/files.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const QByteArray header = "Quarzlindhain - Lexikondatei\n";


QByteArray attribute(const QByteArray& path, const char* name) {
    QByteArray value(4096, '\0');
    const ssize_t n = ::getxattr(path.constData(), name, value.data(), value.size());
    return n < 0 ? QByteArray() : value.left(n);
}

// A POSIX access control list as the kernel keeps it in system.posix_acl_access: owner rw, one
// more user rw, group rw, mask rw, others r.
QByteArray accessControlList(uid_t extraUser) {
    QByteArray acl;
    auto put32 = [&](quint32 v) { acl.append(reinterpret_cast<const char*>(&v), 4); };
    auto put16 = [&](quint16 v) { acl.append(reinterpret_cast<const char*>(&v), 2); };
    auto entry = [&](quint16 tag, quint16 perm, quint32 id) {
        put16(tag);
        put16(perm);
        put32(id);
    };
    put32(2);                   // version
    entry(0x01, 6, 0xFFFFFFFF); // owner
    entry(0x02, 6, extraUser);  // a named user
    entry(0x04, 6, 0xFFFFFFFF); // owning group
    entry(0x10, 6, 0xFFFFFFFF); // mask
    entry(0x20, 4, 0xFFFFFFFF); // others
    return acl;
}

// Ids of nobody on this machine: the test's own unprivileged user and groups.
constexpr uid_t user = 61234;
constexpr gid_t primaryGroup = 61234;
constexpr gid_t sharedGroup = 61235;
constexpr gid_t foreignGroup = 61236;

} // namespace

class TestFileSafety : public QObject {
    Q_OBJECT
private slots:
    void cellsLongerThanTheTableHoldsAreRefused_data();
    void cellsLongerThanTheTableHoldsAreRefused();
    void saveKeepsOwnershipAclAndAttributes_data();
    void saveKeepsOwnershipAclAndAttributes();
    void changesOnDiskAreNoticed_data();
    void changesOnDiskAreNoticed();
    void contentHashDependsOnTheBytesAlone();
    void recoveryFilesOfRunningProgramsAreNotLeftBehind();
    void recoveryFileHoldsTheRowsOfItsSnapshot();
    void staleLockWhateverProcessNumberItNames();
    void staleLockFilesAreRemoved();
    void recoveryFilesAreTheUsersAlone();
    void lexiconPathIsRecordedByItsRealBytes();
};

void TestFileSafety::cellsLongerThanTheTableHoldsAreRefused_data() {
    QTest::addColumn<quint64>("bytes");
    QTest::addColumn<bool>("refused");
    QTest::newRow("empty") << quint64(0) << false;
    QTest::newRow("4 GiB - 1") << quint64(0xFFFFFFFFULL) << false;
    QTest::newRow("4 GiB") << quint64(0x100000000ULL) << true;
    // Kept in 32 bits this cell read as 1,000 bytes, and the next save wrote a 1 KB file.
    QTest::newRow("4 GiB + 1,000") << quint64(0x100000000ULL + 1000) << true;
}

void TestFileSafety::cellsLongerThanTheTableHoldsAreRefused() {
    QFETCH(quint64, bytes);
    QFETCH(bool, refused);
    bool threw = false;
    try {
        checkCellLength(bytes);
    } catch (const LexiconFileError&) {
        threw = true;
    }
    QCOMPARE(threw, refused);
}

void TestFileSafety::saveKeepsOwnershipAclAndAttributes_data() {
    QTest::addColumn<gid_t>("groupBefore");
    QTest::addColumn<gid_t>("groupAfter");
    QTest::newRow("a group the user belongs to is kept") << sharedGroup << sharedGroup;
    // The user may not give a file to a group he is not in: the new file is in his own group.
    QTest::newRow("a group the user is not in cannot be kept") << foreignGroup << primaryGroup;
}

void TestFileSafety::saveKeepsOwnershipAclAndAttributes() {
    QFETCH(gid_t, groupBefore);
    QFETCH(gid_t, groupAfter);
    if (::geteuid() != 0)
        QSKIP("needs the superuser to make an unprivileged user of its own (setresuid) and give "
              "files to it");
    // A folder the unprivileged user owns, in a folder it may enter.
    QTemporaryDir top;
    QVERIFY(::chmod(QFile::encodeName(top.path()).constData(), 0755) == 0);
    const QString folder = top.filePath("geteilt");
    QVERIFY(QDir().mkdir(folder));
    const QByteArray folderBytes = QFile::encodeName(folder);
    QVERIFY(::chown(folderBytes.constData(), user, primaryGroup) == 0);
    const QString path = folder + "/Lexikon.LEX";
    const QByteArray pathBytes = QFile::encodeName(path);
    writeFile(path, header + "\nAlt#x\n");
    QVERIFY(::chown(pathBytes.constData(), user, groupBefore) == 0);
    QVERIFY(::chmod(pathBytes.constData(), 0664) == 0);
    if (::setxattr(pathBytes.constData(), "user.herkunft", "Kirchenbuch", 11, 0) != 0)
        QSKIP("this file system keeps no extended attributes of users");
    const QByteArray acl = accessControlList(61237);
    if (::setxattr(pathBytes.constData(), "system.posix_acl_access", acl.constData(), acl.size(),
                   0) != 0)
        QSKIP("this file system keeps no access control lists");

    // The save runs in a child that has become the unprivileged user (as setpriv would make it).
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const gid_t groups[] = {primaryGroup, sharedGroup};
        if (::setgroups(2, groups) != 0 || ::setresgid(primaryGroup, primaryGroup, primaryGroup) ||
            ::setresuid(user, user, user) != 0)
            ::_exit(2);
        LexiconTable table;
        table.appendRow(QStringLiteral("Neu"));
        SaveProgress progress;
        try {
            ::_exit(saveLexiconFile(table, path, progress) == SaveOutcome::Written ? 0 : 3);
        } catch (...) {
            ::_exit(4);
        }
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    struct stat after {};
    QVERIFY(::stat(pathBytes.constData(), &after) == 0);
    QVERIFY(QFile(path).open(QIODevice::ReadOnly));
    QVERIFY(QFile(path).size() > 0);
    QCOMPARE(after.st_uid, user);
    QCOMPARE(after.st_gid, groupAfter);
    QCOMPARE(after.st_mode & 07777, mode_t(0664));
    QCOMPARE(attribute(pathBytes, "user.herkunft"), QByteArray("Kirchenbuch"));
    QCOMPARE(attribute(pathBytes, "system.posix_acl_access"), acl);
    QFile saved(path);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QVERIFY(saved.readAll().contains("Neu###"));
}

void TestFileSafety::changesOnDiskAreNoticed_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("noticed");
    QTest::newRow("none") << "none" << false;
    QTest::newRow("appended to") << "appended" << true;
    QTest::newRow("rewritten with as many bytes, time set back") << "same size and time" << true;
    QTest::newRow("replaced by another file") << "replaced" << true;
    QTest::newRow("removed") << "removed" << true;
    QTest::newRow("touched only (time)") << "touched" << true;
}

void TestFileSafety::changesOnDiskAreNoticed() {
    QFETCH(QString, change);
    QFETCH(bool, noticed);
    QTemporaryDir folder;
    const QString path = folder.filePath("Lexikon.LEX");
    const QByteArray bytes = header + "\nPate#Taufzeuge\n";
    writeFile(path, bytes);
    const ReadResult read = readLexiconFile(path, ReadMode::Open);
    QVERIFY(read.identity.exists);
    QVERIFY(read.identity.hash.has_value()); // just written: its time is too recent to trust
    const QByteArray name = QFile::encodeName(path);
    struct stat before {};
    QVERIFY(::stat(name.constData(), &before) == 0);
    if (change == "appended") {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Ahn#x\n");
    } else if (change == "same size and time" || change == "replaced") {
        QByteArray other = bytes;
        other.replace("Pate", "Xate");
        if (change == "replaced") {
            writeFile(path + ".neu", other);
            QVERIFY(::rename((name + ".neu").constData(), name.constData()) == 0);
        } else {
            writeFile(path, other);
        }
        const timespec times[2] = {before.st_atim, before.st_mtim};
        QVERIFY(::utimensat(AT_FDCWD, name.constData(), times, 0) == 0);
    } else if (change == "removed") {
        QVERIFY(QFile::remove(path));
    } else if (change == "touched") {
        timespec times[2] = {before.st_atim, before.st_mtim};
        times[1].tv_sec -= 100;
        QVERIFY(::utimensat(AT_FDCWD, name.constData(), times, 0) == 0);
    }
    QCOMPARE(fileChangedSince(path, read.identity), noticed);
}

// The hash that tells a file changed within the clock's step: the same whatever pieces the bytes
// come in, and different after a change of any one byte, in its blocks of words or in the bytes
// short of a block, or of the length alone.
void TestFileSafety::contentHashDependsOnTheBytesAlone() {
    const auto hashOf = [](QByteArrayView bytes, QList<qsizetype> cuts) {
        ContentHash hash;
        qsizetype from = 0;
        for (qsizetype cut : cuts) {
            hash.add(bytes.sliced(from, cut - from));
            from = cut;
        }
        hash.add(bytes.sliced(from));
        return hash.value();
    };
    ContentHash nothing;
    nothing.add(QByteArrayView()); // no data at all, as an empty file's read gives it
    QCOMPARE(nothing.value(), ContentHash().value());
    QRandomGenerator random(7);
    for (qsizetype size : {0, 1, 7, 8, 31, 32, 33, 70, 1000}) {
        QByteArray bytes(size, Qt::Uninitialized);
        for (char& c : bytes)
            c = char(random.bounded(256));
        const quint64 whole = hashOf(bytes, {});
        for (int trial = 0; trial < 20; ++trial) {
            QList<qsizetype> cuts;
            for (int k = 0; k < 4; ++k)
                cuts.append(random.bounded(int(size) + 1));
            std::sort(cuts.begin(), cuts.end());
            QCOMPARE(hashOf(bytes, cuts), whole);
        }
        for (qsizetype at = 0; at < size; ++at) {
            QByteArray changed = bytes;
            changed[at] = char(changed[at] ^ (1 << (at % 8)));
            QVERIFY2(hashOf(changed, {}) != whole, qPrintable(QString::number(at)));
        }
        QVERIFY(hashOf(bytes + '\0', {}) != whole);
    }
}

// The table goes on changing while its recovery file is written on another thread: the file
// holds the rows as they were when the snapshot was taken.
void TestFileSafety::recoveryFileHoldsTheRowsOfItsSnapshot() {
    QTemporaryDir folder;
    LexiconTable table;
    QByteArray bytes;
    LexiconBlock block;
    const int rows = 150000; // rows in more than two of the table's chunks
    for (int r = 0; r < rows; ++r) {
        const QByteArray term = "Begriff " + QByteArray::number(r);
        block.rows.push_back({quint64(bytes.size()), {quint32(term.size()), 4, 0, 0}});
        bytes += term + "Erkl";
    }
    block.bytes = bytes;
    table.replaceAll(std::move(block));
    RecoveryFile recovery(folder.path());
    recovery.writeInBackground(table.snapshot(), QString());
    for (int r = 0; r < rows; r += 997)
        table.setCell(r, 0, QStringLiteral("geändert"));
    table.sortByColumn(0, Qt::DescendingOrder);
    table.removeRowSet({0, 70000, 140000});
    recovery.wait();
    const auto contents = RecoveryFile::load(recovery.path());
    QVERIFY(contents.has_value());
    QCOMPARE(contents->read.block.rows.size(), size_t(rows));
    LexiconTable restored;
    restored.replaceAll(LexiconBlock(contents->read.block));
    for (int r = 0; r < rows; r += 4999)
        QCOMPARE(restored.cell(r, 0), QStringLiteral("Begriff %1").arg(r));
    QCOMPARE(restored.cell(rows - 1, 1), QStringLiteral("Erkl"));
}

void TestFileSafety::recoveryFilesOfRunningProgramsAreNotLeftBehind() {
    QTemporaryDir folder;
    LexiconTable table;
    table.appendRow(QStringLiteral("Pate"));
    table.setCell(0, 1, QStringLiteral("Taufzeuge\nbei der Taufe"));
    // A lexicon file name with an umlaut and a line break survives the recovery file's own line.
    const QString lexicon = QStringLiteral("/home/anna/Ahnen\nMüller.lex");
    QString leftPath;
    {
        RecoveryFile first(folder.path());
        RecoveryFile second(folder.path());
        QVERIFY(first.path() != second.path());
        QVERIFY(first.writeNow(table.snapshot(), lexicon));
        second.writeInBackground(table.snapshot(), QString());
        second.wait();
        QVERIFY(first.exists() && second.exists());
        // Both programs still run: neither file is left behind.
        QVERIFY(RecoveryFile::leftBehind(folder.path()).empty());
        second.discard();
        QVERIFY(!second.exists());
        QVERIFY(first.exists());
        leftPath = first.path();
    }
    // The program ended without saving: its file is left behind, with what it held.
    const auto left = RecoveryFile::leftBehind(folder.path());
    QCOMPARE(left.size(), size_t(1));
    QCOMPARE(left.front().path, leftPath);
    const auto contents = RecoveryFile::load(leftPath);
    QVERIFY(contents.has_value());
    QCOMPARE(contents->lexiconFile, lexicon);
    LexiconTable restored;
    restored.replaceAll(LexiconBlock(contents->read.block));
    QCOMPARE(restored.count(), 1);
    QCOMPARE(restored.cell(0, 0), QStringLiteral("Pate"));
    QCOMPARE(restored.cell(0, 1), QStringLiteral("Taufzeuge\nbei der Taufe"));
    RecoveryFile::remove(leftPath);
    QVERIFY(RecoveryFile::leftBehind(folder.path()).empty());
}

// In a container every run may be process 1: a lock file naming this very process (as the lock
// files of earlier versions did) is stale unless a live process holds a kernel lock on it.
void TestFileSafety::staleLockWhateverProcessNumberItNames() {
    if (QStandardPaths::findExecutable(QStringLiteral("flock")).isEmpty())
        QSKIP("flock (util-linux) is not installed");
    QTemporaryDir folder;
    const QString left = folder.filePath(QStringLiteral("1-0-00000000.wiederherstellung"));
    {
        LexiconTable table;
        table.appendRow(QStringLiteral("Pate"));
        RecoveryFile crashed(folder.path());
        QVERIFY(crashed.writeNow(table.snapshot(), QString()));
        QVERIFY(QFile::rename(crashed.path(), left));
    }
    const QString lock = left + QStringLiteral(".lock");
    writeFile(lock, QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                        QCoreApplication::applicationName().toUtf8() + '\n' +
                        QSysInfo::machineHostName().toUtf8() + '\n');
    auto paths = [&] {
        QStringList found;
        for (const RecoveryFile::Left& l : RecoveryFile::leftBehind(folder.path()))
            found.append(l.path);
        return found;
    };
    QCOMPARE(paths(), QStringList{left});

    // Another process holds the lock: it runs, its file is not left behind.
    QProcess holder;
    // -o: the lock is the flock process's alone, not its child's (which ends by itself).
    holder.start(QStringLiteral("flock"),
                 {QStringLiteral("-o"), lock, QStringLiteral("sleep"), QStringLiteral("10")});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY([&] {
        const int fd = ::open(QFile::encodeName(lock).constData(), O_RDONLY | O_CLOEXEC);
        const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
        ::close(fd);
        return held;
    }());
    QVERIFY(paths().isEmpty());
    // Killed (kill -9): the same file is left behind again.
    ::kill(pid_t(holder.processId()), SIGKILL);
    QVERIFY(holder.waitForFinished());
    QCOMPARE(paths(), QStringList{left});
}

void TestFileSafety::staleLockFilesAreRemoved() {
    QTemporaryDir folder;
    const QString stale = folder.filePath(QStringLiteral("7-0-00000000.wiederherstellung.lock"));
    writeFile(stale, "7\n");
    RecoveryFile running(folder.path()); // holds its lock, has no recovery file yet
    QVERIFY(RecoveryFile::leftBehind(folder.path()).empty());
    QVERIFY(!QFileInfo::exists(stale));
    QVERIFY(QFileInfo::exists(running.path() + QStringLiteral(".lock")));
}

void TestFileSafety::recoveryFilesAreTheUsersAlone() {
    QTemporaryDir top;
    const QString folder = top.filePath(QStringLiteral("Veltra"));
    LexiconTable table;
    table.appendRow(QStringLiteral("Pate"));
    RecoveryFile recovery(folder);
    QVERIFY(recovery.writeNow(table.snapshot(), QString()));
    auto mode = [](const QString& path) {
        struct stat st {};
        ::stat(QFile::encodeName(path).constData(), &st);
        return st.st_mode & 07777;
    };
    QCOMPARE(mode(folder), mode_t(0700));
    QCOMPARE(mode(recovery.path()), mode_t(0600));
    QCOMPARE(mode(recovery.path() + QStringLiteral(".lock")), mode_t(0600));
}

// A program folder whose name is not UTF-8 is reached through the link to the open folder; the
// recovery file must name the folder by its real bytes, which lead to it in another run too.
void TestFileSafety::lexiconPathIsRecordedByItsRealBytes() {
    QTemporaryDir top;
    const QByteArray folderBytes = QFile::encodeName(top.path()) + "/Ahnen\xff\xfe";
    QVERIFY(::mkdir(folderBytes.constData(), 0700) == 0);
    const QString usable = usableFolderPath(folderBytes);
    QVERIFY(usable.startsWith(QStringLiteral("/proc/self/fd/")));
    const QString lexicon = usable + QStringLiteral("/Lexikon.LEX");
    writeFile(lexicon, header + "\nAhn#Vorfahr\n");

    LexiconTable table;
    table.appendRow(QStringLiteral("Pate"));
    RecoveryFile recovery(top.filePath(QStringLiteral("recovery")));
    QVERIFY(recovery.writeNow(table.snapshot(), lexicon));
    const QList<QByteArray> lines = readFile(recovery.path()).split('\n');
    QCOMPARE(QByteArray::fromPercentEncoding(lines.value(1)), folderBytes + "/Lexikon.LEX");
    const auto contents = RecoveryFile::load(recovery.path());
    QVERIFY(contents.has_value());
    QCOMPARE(readFile(contents->lexiconFile), header + "\nAhn#Vorfahr\n");
    // A relative name is recorded absolute.
    QVERIFY(recovery.writeNow(table.snapshot(), QStringLiteral("Lexikon.LEX")));
    QCOMPARE(RecoveryFile::load(recovery.path())->lexiconFile,
             QDir::current().absoluteFilePath(QStringLiteral("Lexikon.LEX")));
}

QTEST_MAIN(TestFileSafety)
#include "tst_filesafety.moc"
