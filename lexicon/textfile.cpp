#include "lexicon/textfile.h"

#include "lexicon/lexiconfile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString textOfBytes(QByteArray bytes) {
    return QString::fromUtf8(normalizedUtf8(std::move(bytes)));
}

QString readTextFile(const QString& path) {
    if (!QFileInfo(path).isFile())
        throw LexiconFileError("not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LexiconFileError(file.errorString().toStdString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw LexiconFileError(file.errorString().toStdString());
    return textOfBytes(std::move(bytes));
}

TextFileOutcome writeTextFile(const QString& path, const QString& text) {
    ignoreFileSizeSignal();
    const QString target = resolveSaveTarget(path);
    QSaveFile file(target);
    // Unbuffered, as the lexicon's save: QSaveFile would not notice a failure of its buffered
    // last bytes when it commits.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return TextFileOutcome::CannotCreate;
    copyOwnershipAndAttributes(target, file.handle());
    const QByteArray bytes = text.toUtf8();
    if (file.write(bytes) != bytes.size() || file.error() != QFileDevice::NoError || !file.commit())
        return TextFileOutcome::CannotWrite; // the save file is discarded, the old file stays
    return TextFileOutcome::Written;
}
