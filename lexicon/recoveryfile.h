#pragma once

#include "lexicon/fileidentity.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexiconsnapshot.h"

#include <QDateTime>
#include <QString>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

// The recovery file of one running program: its unsaved rows, written now and then so that a
// crash, a kill or a lost session costs at most the last few seconds of work. Each running
// program (each window) has a file of its own beside a lock file on which it holds a kernel lock
// (flock) for as long as it runs; a file whose lock anyone can take belongs to a program that has
// ended without saving and is offered at the next start. The lock, not the process number, tells
// a live program: in a container every run may be process 1.
//
// The file holds a first line of its own, the lexicon file it belongs to (its bytes,
// percent-encoded; empty for a table without a file), the identity of that file as the rows were
// taken from it ("-" when not known), then the rows in the lexicon file format and last an end
// mark with the number of rows and a checksum of everything before it, so that a file cut short
// or changed is told from a complete one. Files of the earlier form (without the identity and the
// end mark) are still read.
//
// Files and locks are the user's alone (0600, in a folder of mode 0700): they hold the lexicon.
class RecoveryFile {
public:
    // folder: where recovery files lie; created when missing.
    explicit RecoveryFile(const QString& folder);
    // Waits for a write in progress and lets go of the lock; the file stays for the next start.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // The folder of the user's data, where the program keeps its recovery files.
    static QString defaultFolder();

    // Writes the rows on another thread and returns at once; the file is replaced only when the
    // new one is complete. A write still in progress is waited for first. The snapshot is let go
    // as soon as it is written, so that the table changes its rows in place again. source: the
    // lexicon file as the rows were read from it or last written to it, when known.
    void writeInBackground(LexiconSnapshot rows, const QString& lexiconFile,
                           const std::optional<FileIdentity>& source = std::nullopt);
    // Writes the rows before returning. True when written.
    bool writeNow(const LexiconSnapshot& rows, const QString& lexiconFile,
                  const std::optional<FileIdentity>& source = std::nullopt);
    // Whether the last write (in the background or not) failed: the folder cannot be written,
    // the disk is full, the lock could not be taken. Valid once the write has ended.
    bool lastWriteFailed() const { return m_lastWriteFailed; }
    // Removes the file (after a write in progress).
    void discard();
    // Waits for a write in progress.
    void wait();
    bool exists() const;
    QString path() const { return m_path; }

    // A recovery file left by a program that no longer runs.
    struct Left {
        QString path;
        QDateTime written;
    };
    // Those in folder, oldest first; the ones of running programs are not among them. Lock files
    // left by ended programs without a recovery file are removed on the way.
    static std::vector<Left> leftBehind(const QString& folder);
    struct Contents {
        QString lexiconFile;
        // The lexicon file as the rows came from it; none when not known (an earlier form of
        // the file, or a window that had not read or written its file).
        std::optional<FileIdentity> source;
        ReadResult read;
    };
    enum class Status {
        Loaded,
        Damaged,   // not a recovery file, cut short or changed: nothing in it can be trusted
        Unreadable // could not be opened or read
    };
    struct Examined {
        Status status = Status::Unreadable;
        Contents contents;
    };
    static Examined examine(const QString& path);
    // Reads a recovery file; none when it is damaged or cannot be read.
    static std::optional<Contents> load(const QString& path);
    // Removes a recovery file left behind, with its lock.
    static void remove(const QString& path);

    // The first line of the present form, and of the earlier one.
    static QByteArray firstLine();
    static QByteArray earlierFirstLine();

private:
    static bool writeFile(const QString& path, const LexiconSnapshot& rows,
                          const QString& lexiconFile, const std::optional<FileIdentity>& source);
    bool lockHeld() const { return m_lockFd >= 0; }

    QString m_path;
    int m_lockFd = -1;
    LexiconSnapshot m_rows; // read by the writer thread while it runs
    std::thread m_writer;
    std::atomic<bool> m_lastWriteFailed{false};
};
