#include "lexicon/recoveryfile.h"

#include "files/safefile.h"

#include "lexicon/programfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <new>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString suffix = QStringLiteral(".wiederherstellung");
const QString lockSuffix = QStringLiteral(".lock");
const QByteArray endMark = QByteArrayLiteral("#Ende der Wiederherstellungsdatei#");
const QByteArray unknownSource = QByteArrayLiteral("-");
std::atomic<int> instances{0};

QString lockPathOf(const QString& path) {
    return path + lockSuffix;
}

// The lock file opened and locked (flock, exclusive, without waiting); -1 when it is held by
// another run or cannot be opened. A lock file another process removed between our opening and
// locking it is no lock at all: then it is made again. A new lock file (create) has a name of its
// own, so only another start's removal of stale lock files can hold it for a moment: it is tried
// again.
int takeLock(const QString& lockPath, bool create) {
    const QByteArray name = QFile::encodeName(lockPath);
    for (int attempt = 0; attempt < 5; ++attempt) {
        const int fd =
            ::open(name.constData(), (create ? O_RDWR | O_CREAT : O_RDONLY) | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            if (!create)
                return -1;
            ::usleep(2000);
            continue;
        }
        struct stat held {};
        struct stat named {};
        if (::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 &&
            held.st_dev == named.st_dev && held.st_ino == named.st_ino)
            return fd;
        ::close(fd);
        if (!create)
            return -1;
    }
    return -1;
}

QByteArray identityLine(const std::optional<FileIdentity>& source) {
    if (!source)
        return unknownSource;
    const FileIdentity& id = *source;
    return QByteArray::number(id.exists ? 1 : 0) + ' ' + QByteArray::number(id.size) + ' ' +
           QByteArray::number(id.modifiedNs) + ' ' + QByteArray::number(id.device) + ' ' +
           QByteArray::number(id.inode) + ' ' +
           (id.hash ? QByteArray::number(*id.hash, 16) : unknownSource);
}

// False when the line is no identity; source stays empty for an unknown one.
bool parseIdentityLine(const QByteArray& line, std::optional<FileIdentity>& source) {
    source.reset();
    if (line == unknownSource)
        return true;
    const QList<QByteArray> parts = line.split(' ');
    if (parts.size() != 6)
        return false;
    bool ok[6] = {};
    FileIdentity id;
    id.exists = parts[0].toInt(&ok[0]) == 1;
    id.size = parts[1].toLongLong(&ok[1]);
    id.modifiedNs = parts[2].toLongLong(&ok[2]);
    id.device = parts[3].toULongLong(&ok[3]);
    id.inode = parts[4].toULongLong(&ok[4]);
    ok[5] = true;
    if (parts[5] != unknownSource)
        id.hash = parts[5].toULongLong(&ok[5], 16);
    if (!std::all_of(std::begin(ok), std::end(ok), [](bool b) { return b; }))
        return false;
    source = id;
    return true;
}

// Passes every byte on to the file, hashing it and counting its lines on the way.
class CountingDevice : public QIODevice {
public:
    explicit CountingDevice(QIODevice& target) : m_target(target) { open(WriteOnly); }
    ContentHash hash;
    qint64 lines = 0;

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override {
        const qint64 written = m_target.write(data, size);
        if (written > 0) {
            hash.add(QByteArrayView(data, written));
            lines += std::count(data, data + written, '\n');
        }
        if (written != size)
            setErrorString(m_target.errorString());
        return written;
    }

private:
    QIODevice& m_target;
};
} // namespace

QByteArray RecoveryFile::firstLine() {
    return QByteArrayLiteral("Veltra - Wiederherstellung 2");
}

QByteArray RecoveryFile::earlierFirstLine() {
    return QByteArrayLiteral("Veltra - Wiederherstellung");
}

RecoveryFile::RecoveryFile(const QString& folder) {
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One file per running program, and per window within it: the process number and a count.
    // A random part too: in a container the process number repeats from run to run.
    m_path = QDir(folder).filePath(
        QStringLiteral("%1-%2-%3%4")
            .arg(QCoreApplication::applicationPid())
            .arg(instances.fetch_add(1))
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
            .arg(suffix));
    m_lockFd = takeLock(lockPathOf(m_path), true);
}

RecoveryFile::~RecoveryFile() {
    wait();
    // The lock file stays while the recovery file does: the next start finds it unlocked.
    if (m_lockFd >= 0) {
        if (!exists())
            QFile::remove(lockPathOf(m_path));
        ::close(m_lockFd);
    }
}

QString RecoveryFile::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void RecoveryFile::wait() {
    if (m_writer.joinable())
        m_writer.join();
}

bool RecoveryFile::writeFile(const QString& path, const LexiconSnapshot& rows,
                             const QString& lexiconFile,
                             const std::optional<FileIdentity>& source) {
    try {
        SafeFile file(path);
        if (!file.open())
            return false;
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        CountingDevice counted(file.device());
        const QByteArray head = firstLine() + '\n' +
                                QByteArray(realPathBytes(lexiconFile)).toPercentEncoding() + '\n' +
                                identityLine(source) + '\n';
        if (counted.write(head) != head.size())
            return false;
        const qint64 headLines = counted.lines;
        SaveProgress progress;
        writeLexicon(rows, counted, progress);
        // The rows: every line after the lexicon's header line and the empty line after it.
        const qint64 rowCount = counted.lines - headLines - 2;
        const QByteArray end = endMark + QByteArray::number(rowCount) + '#' +
                               QByteArray::number(counted.hash.value(), 16) + '\n';
        if (file.device().write(end) != end.size())
            return false;
        // Every write checked, the last block's too: a cut file never takes the place of the
        // last complete one.
        return file.commit();
    } catch (...) {
        // Out of memory or a full disk: the last complete recovery file stays.
        return false;
    }
}

void RecoveryFile::writeInBackground(LexiconSnapshot rows, const QString& lexiconFile,
                                     const std::optional<FileIdentity>& source) {
    wait();
    m_rows = std::move(rows);
    m_writer = std::thread([this, path = m_path, lexiconFile, source] {
        m_lastWriteFailed = !lockHeld() || !writeFile(path, m_rows, lexiconFile, source);
        m_rows.release();
    });
}

bool RecoveryFile::writeNow(const LexiconSnapshot& rows, const QString& lexiconFile,
                            const std::optional<FileIdentity>& source) {
    wait();
    // Without the lock the file would be taken for one left behind while this program runs.
    m_lastWriteFailed = !lockHeld() || !writeFile(m_path, rows, lexiconFile, source);
    return !m_lastWriteFailed;
}

void RecoveryFile::discard() {
    wait();
    QFile::remove(m_path);
}

bool RecoveryFile::exists() const {
    return QFileInfo::exists(m_path);
}

std::vector<RecoveryFile::Left> RecoveryFile::leftBehind(const QString& folder) {
    std::vector<Left> found;
    const QDir dir(folder);
    for (const QFileInfo& info :
         dir.entryInfoList({QStringLiteral("*") + suffix}, QDir::Files | QDir::Hidden)) {
        const QString lockPath = lockPathOf(info.filePath());
        // Held by a running program (this one included, through another open file): not left
        // behind. A file without a lock file has no program either.
        if (QFileInfo::exists(lockPath)) {
            const int fd = takeLock(lockPath, false);
            if (fd < 0 && ::access(QFile::encodeName(lockPath).constData(), R_OK) == 0)
                continue;
            if (fd >= 0)
                ::close(fd);
        }
        found.push_back({info.filePath(), info.lastModified()});
    }
    // Lock files of ended programs whose recovery file is gone (saved, discarded, never
    // written): removed while locked, so that no running program's lock goes.
    for (const QFileInfo& info : dir.entryInfoList({QStringLiteral("*") + suffix + lockSuffix},
                                                   QDir::Files | QDir::Hidden)) {
        const QString recovery = info.filePath().chopped(lockSuffix.size());
        if (QFileInfo::exists(recovery))
            continue;
        const int fd = takeLock(info.filePath(), false);
        if (fd < 0)
            continue;
        QFile::remove(info.filePath());
        ::close(fd);
    }
    std::sort(found.begin(), found.end(),
              [](const Left& a, const Left& b) { return a.written < b.written; });
    return found;
}

RecoveryFile::Examined RecoveryFile::examine(const QString& path) {
    Examined result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result;
    result.status = Status::Damaged;
    Contents& contents = result.contents;
    const qsizetype first = bytes.indexOf('\n');
    if (first < 0)
        return result;
    const QByteArray kind = bytes.left(first);
    const bool present = kind == firstLine();
    if (!present && kind != earlierFirstLine())
        return result;
    const qsizetype second = bytes.indexOf('\n', first + 1);
    if (second < 0)
        return result;
    contents.lexiconFile = pathFromRealBytes(
        QByteArray::fromPercentEncoding(bytes.mid(first + 1, second - first - 1)));
    qsizetype rowsStart = second + 1;
    if (present) {
        const qsizetype third = bytes.indexOf('\n', second + 1);
        if (third < 0 ||
            !parseIdentityLine(bytes.mid(second + 1, third - second - 1), contents.source))
            return result;
        rowsStart = third + 1;
        // The end mark: the last line, naming the rows and the checksum of all before it.
        if (!bytes.endsWith('\n'))
            return result;
        const qsizetype endStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
        if (endStart <= rowsStart)
            return result;
        const QByteArray endLine = bytes.mid(endStart, bytes.size() - 1 - endStart);
        if (!endLine.startsWith(endMark))
            return result;
        const QList<QByteArray> fields = endLine.mid(endMark.size()).split('#');
        bool countOk = false, hashOk = false;
        if (fields.size() != 2)
            return result;
        const qint64 rowCount = fields[0].toLongLong(&countOk);
        const quint64 checksum = fields[1].toULongLong(&hashOk, 16);
        ContentHash hash;
        hash.add(QByteArrayView(bytes.constData(), endStart));
        const qint64 lines =
            std::count(bytes.constBegin() + rowsStart, bytes.constBegin() + endStart, '\n');
        if (!countOk || !hashOk || hash.value() != checksum || lines - 2 != rowCount)
            return result;
        bytes.truncate(endStart);
    }
    bytes.remove(0, rowsStart);
    contents.read = parseLexicon(std::move(bytes), ReadMode::Open);
    if (!contents.read.headerAccepted)
        return result;
    result.status = Status::Loaded;
    return result;
}

std::optional<RecoveryFile::Contents> RecoveryFile::load(const QString& path) {
    Examined examined = examine(path);
    if (examined.status != Status::Loaded)
        return std::nullopt;
    return std::move(examined.contents);
}

void RecoveryFile::remove(const QString& path) {
    QFile::remove(path);
    QFile::remove(lockPathOf(path));
}
