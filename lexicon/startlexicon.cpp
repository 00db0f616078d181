#include "lexicon/startlexicon.h"

#include "lexicon/lexiconfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

StartLexicon StartLexicon::inFolder(const QString& folder) {
    return {QDir(folder).filePath(LexiconFormat::defaultFileName), false};
}

namespace StartLexicons {

QString installedStarter(const QString& programFolder) {
    // Root passes every permission check, so whether the program's folder may be written
    // cannot tell an installed program from a built one; the starter's place can.
    const QString starter = QDir::cleanPath(QDir(programFolder).filePath(starterRelativePath));
    return QFileInfo(starter).isFile() ? starter : QString();
}

QString prepareDefaultLexicon(const QString& programFolder, const QString& userDataFolder) {
    const QString starter = installedStarter(programFolder);
    if (starter.isEmpty() || userDataFolder.isEmpty())
        return StartLexicon::inFolder(programFolder).path;
    const QString own = QDir(userDataFolder).filePath(LexiconFormat::defaultFileName);
    // A dangling link or a special file is left for the reader to refuse, never replaced.
    if (QFileInfo::exists(own) || QFileInfo(own).isSymLink())
        return own;
    if (QDir().mkpath(userDataFolder) && QFile::copy(starter, own)) {
        // The copy keeps the installed file's mode, which may lack the owner's write bit.
        QFile::setPermissions(own, QFile::permissions(own) | QFile::ReadOwner | QFile::WriteOwner);
    }
    return own;
}

StartLexicon choose(const QString& programFolder, const QString& userDataFolder,
                    const QString& namedFile) {
    if (!namedFile.isEmpty())
        return {QFileInfo(namedFile).absoluteFilePath(), true};
    return {prepareDefaultLexicon(programFolder, userDataFolder), false};
}

} // namespace StartLexicons
