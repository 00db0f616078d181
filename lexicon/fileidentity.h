#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

// A hash of a file's bytes, fed piece by piece: the same bytes give the same value however they
// are cut. Not for security: it only has to tell a changed file from the one written. Four
// words are taken in at a time, each into a state of its own, so that the processor works on
// the four at once: a save hashes every byte it writes, and the next save reads them back.
class ContentHash {
public:
    void add(QByteArrayView bytes);
    quint64 value() const;

private:
    static constexpr int lanes = 4;
    static constexpr int blockSize = lanes * 8;
    quint64 m_state[lanes] = {0x9E3779B97F4A7C15ULL, 0xC2B2AE3D27D4EB4FULL, 0x165667B19E3779F9ULL,
                              0x85EBCA77C2B2AE63ULL};
    quint64 m_length = 0;
    unsigned char m_tail[blockSize] = {};
    int m_tailSize = 0;
    void mixBlock(const unsigned char* block);
};

// What a file was when the program last read or wrote it: enough to notice that another program
// changed it since. Size, modification time and the file's place on its disk (an editor that
// replaces the file gives a new one); the hash of its bytes only when the modification time was
// too close to the moment of taking the identity to be trusted (a change within the clock's
// granularity would keep it).
struct FileIdentity {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 device = 0;
    quint64 inode = 0;
    std::optional<quint64> hash;

    // The identity of the file at path (links followed); a file that is not there has none.
    static FileIdentity ofPath(const QString& path);
    // The identity of an open file.
    static FileIdentity ofDescriptor(int fd);
    // Whether the modification time lies so close to now that a later change may not move it.
    bool modificationTooRecent() const;
    // Same size, time and place.
    bool sameStatus(const FileIdentity& other) const;
};

// Whether the file at path is no longer the one described (a hash in it is compared by reading
// the file). A file that did not exist and still does not is unchanged.
bool fileChangedSince(const QString& path, const FileIdentity& known);
