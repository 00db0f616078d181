/*
 * Writes a target file through a QSaveFile opened unbuffered, with a BlockWriter between the
 * caller and the file; commit keeps the file only when neither the writer nor the file reports an
 * error.
 */
#include "files/safefile.h"

#include <csignal>

SafeFile::SafeFile(const QString& path) : m_file(path) {}

SafeFile::~SafeFile() = default;

bool SafeFile::open() {
    ignoreFileSizeSignal();
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    m_writer = std::make_unique<BlockWriter>(m_file);
    return true;
}

bool SafeFile::commit() {
    if (!m_writer)
        return false;
    // Any error cancels the temporary file instead of committing it.
    if (!m_writer->finish() || m_file.error() != QFileDevice::NoError) {
        m_file.cancelWriting();
        return false;
    }
    return m_file.commit();
}

void SafeFile::cancel() {
    m_file.cancelWriting();
}

QString SafeFile::errorString() const {
    if (m_writer && m_writer->failed())
        return m_writer->errorString();
    return m_file.errorString();
}

void ignoreFileSizeSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}
