#include "lexicon/programfolder.h"

#include "lexicon/lexiconfile.h"

#include <QCoreApplication>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

QString usableFolderPath(const QByteArray& folderBytes) {
    if (isValidUtf8(folderBytes))
        return QFile::decodeName(folderBytes);
    // Kept open for the rest of the run: the path below is valid only while it is.
    const int fd = ::open(folderBytes.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return {};
    return QStringLiteral("/proc/self/fd/%1").arg(fd);
}

QString programFolderPath() {
    QByteArray path(4096, Qt::Uninitialized);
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
    return QCoreApplication::applicationDirPath();
}
