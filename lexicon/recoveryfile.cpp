#include "lexicon/recoveryfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <new>

#include <unistd.h>

namespace {
const QString suffix = QStringLiteral(".wiederherstellung");
const QString lockSuffix = QStringLiteral(".lock");
std::atomic<int> instances{0};

QString lockPathOf(const QString& path) {
    return path + lockSuffix;
}
} // namespace

QByteArray RecoveryFile::firstLine() {
    return QByteArrayLiteral("Veltra - Wiederherstellung");
}

RecoveryFile::RecoveryFile(const QString& folder) {
    QDir().mkpath(folder);
    // One file per running program, and per window within it: the process number and a count.
    // A random part too: in a container the process number repeats from run to run.
    m_path = QDir(folder).filePath(
        QStringLiteral("%1-%2-%3%4")
            .arg(QCoreApplication::applicationPid())
            .arg(instances.fetch_add(1))
            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))
            .arg(suffix));
    m_lock = std::make_unique<QLockFile>(lockPathOf(m_path));
    m_lock->setStaleLockTime(0); // a program may run for days: only a dead one leaves it stale
    if (!m_lock->tryLock(0)) {
        // Left by an earlier program under the same number: it is stale, or it would be ours.
        m_lock->removeStaleLockFile();
        m_lock->tryLock(0);
    }
}

RecoveryFile::~RecoveryFile() {
    wait();
    m_lock->unlock();
}

QString RecoveryFile::defaultFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

void RecoveryFile::wait() {
    if (m_writer.joinable())
        m_writer.join();
}

bool RecoveryFile::writeFile(const QString& path, const LexiconSnapshot& rows,
                             const QString& lexiconFile) {
    try {
        ignoreFileSizeSignal();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return false;
        const QByteArray head = firstLine() + '\n' + QUrl::toPercentEncoding(lexiconFile) + '\n';
        if (file.write(head) != head.size())
            return false;
        SaveProgress progress;
        writeLexicon(rows, file, progress);
        return file.commit();
    } catch (...) {
        // Out of memory or a full disk: the last complete recovery file stays.
        return false;
    }
}

void RecoveryFile::writeInBackground(LexiconSnapshot rows, const QString& lexiconFile) {
    wait();
    m_rows = std::move(rows);
    m_writer = std::thread([this, path = m_path, lexiconFile] {
        writeFile(path, m_rows, lexiconFile);
        m_rows.release();
    });
}

bool RecoveryFile::writeNow(const LexiconSnapshot& rows, const QString& lexiconFile) {
    wait();
    return writeFile(m_path, rows, lexiconFile);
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
        QLockFile lock(lockPathOf(info.filePath()));
        lock.setStaleLockTime(0);
        // Held by a running program (this one included): not left behind.
        if (!lock.tryLock(0))
            continue;
        lock.unlock();
        found.push_back({info.filePath(), info.lastModified()});
    }
    std::sort(found.begin(), found.end(),
              [](const Left& a, const Left& b) { return a.written < b.written; });
    return found;
}

std::optional<RecoveryFile::Contents> RecoveryFile::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    const qsizetype first = bytes.indexOf('\n');
    if (first < 0 || bytes.left(first) != firstLine())
        return std::nullopt;
    const qsizetype second = bytes.indexOf('\n', first + 1);
    if (second < 0)
        return std::nullopt;
    Contents contents;
    contents.lexiconFile = QString::fromUtf8(
        QByteArray::fromPercentEncoding(bytes.mid(first + 1, second - first - 1)));
    bytes.remove(0, second + 1);
    contents.read = parseLexicon(std::move(bytes), ReadMode::Open);
    if (!contents.read.headerAccepted)
        return std::nullopt;
    return contents;
}

void RecoveryFile::remove(const QString& path) {
    QFile::remove(path);
    QFile::remove(lockPathOf(path));
}
