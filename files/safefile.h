#pragma once

#include "files/blockwriter.h"

#include <QSaveFile>
#include <QString>

#include <memory>

// The one way a user's file (lexicon, recovery file, CSV, PDF) is written: into a temporary file
// beside the target that takes its place only when every byte was written. The file is opened
// unbuffered and fed through a BlockWriter, so that each large block is one checked write and no
// buffered last bytes can fail unnoticed as the file is committed. A file-size limit fails a
// write like a full disk instead of ending the program.
class SafeFile {
public:
    explicit SafeFile(const QString& path);
    ~SafeFile();

    // Creates the temporary file; false when it cannot be created (errorString says why).
    bool open();
    // Where the bytes go (open first).
    QIODevice& device() { return *m_writer; }
    // The temporary file's descriptor, to set its owner, mode and attributes.
    int handle() const { return m_file.handle(); }
    bool setPermissions(QFileDevice::Permissions permissions) {
        return m_file.setPermissions(permissions);
    }
    // Writes the last block and puts the file in the target's place; false, with the target as it
    // was, when any write failed or the file could not take its place.
    bool commit();
    // Gives the file up: the target stays as it was (also what destruction without commit does).
    void cancel();
    QString errorString() const;

private:
    QSaveFile m_file;
    std::unique_ptr<BlockWriter> m_writer;
};

// Sets SIGXFSZ to be ignored, so that a write beyond the file-size limit fails with an error
// instead of ending the program. Called by every open (a library or a test may have put the
// default back).
void ignoreFileSizeSignal();
