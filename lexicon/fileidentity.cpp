#include "lexicon/fileidentity.h"

#include <QFile>

#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace {
// Timestamps of a file system are taken from a clock that moves in steps (a few milliseconds on
// Linux, two seconds on FAT): within this much of now a second change may keep the time.
constexpr qint64 untrustedNs = 2'000'000'000;

quint64 rotl(quint64 x, int r) {
    return (x << r) | (x >> (64 - r));
}

FileIdentity fromStat(const struct stat& st) {
    FileIdentity identity;
    identity.exists = true;
    identity.size = st.st_size;
    identity.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    identity.device = st.st_dev;
    identity.inode = st.st_ino;
    return identity;
}
} // namespace

void ContentHash::mix(quint64 word) {
    m_state = rotl(m_state ^ (word * 0x87C37B91114253D5ULL), 31) * 0x4CF5AD432745937FULL;
}

void ContentHash::add(QByteArrayView bytes) {
    const char* p = bytes.data();
    qsizetype n = bytes.size();
    m_length += static_cast<quint64>(n);
    while (n > 0 && m_tailSize > 0 && m_tailSize < 8) {
        m_tail[m_tailSize++] = static_cast<unsigned char>(*p++);
        --n;
        if (m_tailSize == 8) {
            quint64 word;
            std::memcpy(&word, m_tail, 8);
            mix(word);
            m_tailSize = 0;
        }
    }
    while (n >= 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        mix(word);
        p += 8;
        n -= 8;
    }
    while (n > 0) {
        m_tail[m_tailSize++] = static_cast<unsigned char>(*p++);
        --n;
    }
}

quint64 ContentHash::value() const {
    quint64 word = 0;
    std::memcpy(&word, m_tail, static_cast<size_t>(m_tailSize));
    quint64 h = m_state ^ (word * 0x87C37B91114253D5ULL) ^ m_length;
    h ^= h >> 33;
    h *= 0xFF51AFD7ED558CCDULL;
    h ^= h >> 33;
    return h;
}

FileIdentity FileIdentity::ofPath(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return fromStat(st);
}

FileIdentity FileIdentity::ofDescriptor(int fd) {
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return {};
    return fromStat(st);
}

bool FileIdentity::modificationTooRecent() const {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    return modifiedNs > nowNs - untrustedNs;
}

bool FileIdentity::sameStatus(const FileIdentity& other) const {
    if (exists != other.exists)
        return false;
    if (!exists)
        return true;
    return size == other.size && modifiedNs == other.modifiedNs && device == other.device &&
           inode == other.inode;
}

bool fileChangedSince(const QString& path, const FileIdentity& known) {
    const FileIdentity now = FileIdentity::ofPath(path);
    if (!now.sameStatus(known))
        return true;
    if (!known.exists || !known.hash)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    ContentHash hash;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return true;
        if (got == 0)
            break;
        hash.add(QByteArrayView(chunk.constData(), got));
    }
    return hash.value() != *known.hash;
}
