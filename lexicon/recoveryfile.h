#pragma once

#include "lexicon/lexiconfile.h"
#include "lexicon/lexiconsnapshot.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <memory>
#include <optional>
#include <thread>
#include <vector>

// The recovery file of one running program: its unsaved rows, written now and then so that a
// crash, a kill or a lost session costs at most the last few seconds of work. Each running
// program (each window) has a file of its own, named after its process, beside a lock that it
// holds while it runs; a file whose lock is stale belongs to a program that has ended without
// saving and is offered at the next start.
//
// The file holds a first line of its own, the lexicon file it belongs to (percent-encoded, empty
// for a table without a file) and then the rows in the lexicon file format.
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
    // as soon as it is written, so that the table changes its rows in place again.
    void writeInBackground(LexiconSnapshot rows, const QString& lexiconFile);
    // Writes the rows before returning. True when written.
    bool writeNow(const LexiconSnapshot& rows, const QString& lexiconFile);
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
    // Those in folder, oldest first; the ones of running programs are not among them.
    static std::vector<Left> leftBehind(const QString& folder);
    struct Contents {
        QString lexiconFile;
        ReadResult read;
    };
    // Reads a recovery file; none when it is not one.
    static std::optional<Contents> load(const QString& path);
    // Removes a recovery file left behind, with its lock.
    static void remove(const QString& path);

    static QByteArray firstLine();

private:
    static bool writeFile(const QString& path, const LexiconSnapshot& rows,
                          const QString& lexiconFile);

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    LexiconSnapshot m_rows; // read by the writer thread while it runs
    std::thread m_writer;
};
