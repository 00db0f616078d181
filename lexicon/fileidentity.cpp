#include "lexicon/fileidentity.h"

#include <QFile>

#include <algorithm>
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

quint64 mixWord(quint64 state, quint64 word) {
    return rotl(state ^ (word * 0x87C37B91114253D5ULL), 31) * 0x4CF5AD432745937FULL;
}
} // namespace

void ContentHash::mixBlock(const unsigned char* block) {
    for (int lane = 0; lane < lanes; ++lane) {
        quint64 word;
        std::memcpy(&word, block + 8 * lane, 8);
        m_state[lane] = mixWord(m_state[lane], word);
    }
}

void ContentHash::add(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return; // an empty view may have no data at all, which memcpy must not be given
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    qsizetype n = bytes.size();
    m_length += static_cast<quint64>(n);
    if (m_tailSize > 0) {
        const qsizetype taken = std::min<qsizetype>(n, blockSize - m_tailSize);
        std::memcpy(m_tail + m_tailSize, p, static_cast<size_t>(taken));
        m_tailSize += static_cast<int>(taken);
        p += taken;
        n -= taken;
        if (m_tailSize < blockSize)
            return;
        mixBlock(m_tail);
        m_tailSize = 0;
    }
    // The lanes in registers for the whole run of blocks: the bulk of a saved file passes here.
    static_assert(lanes == 4);
    quint64 s0 = m_state[0], s1 = m_state[1], s2 = m_state[2], s3 = m_state[3];
    for (; n >= blockSize; p += blockSize, n -= blockSize) {
        quint64 w[lanes];
        std::memcpy(w, p, sizeof w);
        s0 = mixWord(s0, w[0]);
        s1 = mixWord(s1, w[1]);
        s2 = mixWord(s2, w[2]);
        s3 = mixWord(s3, w[3]);
    }
    m_state[0] = s0, m_state[1] = s1, m_state[2] = s2, m_state[3] = s3;
    std::memcpy(m_tail, p, static_cast<size_t>(n));
    m_tailSize = static_cast<int>(n);
}

quint64 ContentHash::value() const {
    // The lanes one after the other, then the bytes short of a block (zeros after them; the
    // length tells "ab" from "ab\0").
    quint64 h = m_length;
    for (quint64 lane : m_state)
        h = mixWord(h, lane);
    unsigned char rest[blockSize] = {};
    std::memcpy(rest, m_tail, static_cast<size_t>(m_tailSize));
    for (int at = 0; at < m_tailSize; at += 8) {
        quint64 word;
        std::memcpy(&word, rest + at, 8);
        h = mixWord(h, word);
    }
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
