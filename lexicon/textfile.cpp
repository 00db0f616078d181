#include "lexicon/textfile.h"

#include "files/safefile.h"
#include "lexicon/lexiconfile.h"

#include <QFile>
#include <QFileInfo>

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
    const QString target = resolveSaveTarget(path);
    SafeFile file(target);
    if (!file.open())
        return TextFileOutcome::CannotCreate;
    copyOwnershipAndAttributes(target, file.handle());
    const QByteArray bytes = text.toUtf8();
    if (file.device().write(bytes) != bytes.size() || !file.commit())
        return TextFileOutcome::CannotWrite; // the save file is discarded, the old file stays
    return TextFileOutcome::Written;
}
