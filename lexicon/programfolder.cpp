/*
 * Converts between paths as raw bytes and as QStrings so that folders whose names are not valid
 * UTF-8 can still be reached. realPathBytes and pathFromRealBytes are inverses: the first turns an
 * open-folder link back into the real name, the second routes a non-UTF-8 folder through such a
 * link again.
 */
#include "lexicon/programfolder.h"

#include "lexicon/lexiconfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

QString usableFolderPath(const QByteArray& folderBytes) {
    if (isValidUtf8(folderBytes))
        return QFile::decodeName(folderBytes);
    // Kept open for the rest of the run: the path below is valid only while it is.
    const int fd = ::open(folderBytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    // The descriptor number makes the path: descriptor 7 gives /proc/self/fd/7.
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString programFolderPath() {
    QByteArray path(4096, Qt::Uninitialized);
    // readlink writes no terminating zero; a result filling the whole buffer may be cut short, so
    // the check below rejects it.
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), static_cast<size_t>(path.size()));
    if (n > 0 && n < path.size()) {
        path.truncate(n);
        const qsizetype slash = path.lastIndexOf('/');
        if (slash >= 0) {
            const QString folder =
                usableFolderPath(slash == 0 ? QByteArray("/") : path.left(slash));
            if (!folder.isEmpty())
                return folder;
        }
    }
    // Used when the link cannot be read or its folder cannot be opened.
    return QCoreApplication::applicationDirPath();
}

QByteArray realPathBytes(const QString& path) {
    if (path.isEmpty())
        return {};
    const QString absolute = QFileInfo(path).absoluteFilePath();
    static const QString openFolders = QStringLiteral("/proc/self/fd/");
    if (absolute.startsWith(openFolders)) {
        // Only the link part is resolved: "/proc/self/fd/7/a.txt" reads the link "/proc/self/fd/7"
        // and then appends "/a.txt" to its target.
        const qsizetype slash = absolute.indexOf(QLatin1Char('/'), openFolders.size());
        const QString link = absolute.left(slash < 0 ? absolute.size() : slash);
        QByteArray target(4096, Qt::Uninitialized);
        const ssize_t n = ::readlink(QFile::encodeName(link).constData(), target.data(),
                                     static_cast<size_t>(target.size()));
        // A target without a leading '/' is not a folder's name, so the path is kept as given.
        if (n > 0 && n < target.size() && target.startsWith('/')) {
            target.truncate(n);
            return slash < 0 ? target : target + QFile::encodeName(absolute.mid(slash));
        }
    }
    return QFile::encodeName(absolute);
}

QString pathFromRealBytes(const QByteArray& bytes) {
    if (bytes.isEmpty() || isValidUtf8(bytes))
        return QFile::decodeName(bytes);
    const qsizetype slash = bytes.lastIndexOf('/');
    if (slash < 0)
        return QFile::decodeName(bytes);
    const QString folder = usableFolderPath(slash == 0 ? QByteArray("/") : bytes.left(slash));
    if (folder.isEmpty())
        return QFile::decodeName(bytes);
    return folder + QLatin1Char('/') + QFile::decodeName(bytes.mid(slash + 1));
}
