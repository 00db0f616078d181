#pragma once

#include <QString>

// The lexicon that the main window opens when it starts.
struct StartLexicon {
    QString path;
    // The user named the file (on the command line): a file that does not exist yet is told
    // about, and one that cannot be read is not the save target.
    bool namedByUser = false;

    // The default "Lexikon.LEX" in the given folder.
    static StartLexicon inFolder(const QString& folder);
};

namespace StartLexicons {
// Where an installed program keeps its starter lexicon, relative to the program's folder.
inline const QString starterRelativePath = QStringLiteral("../share/veltra/Lexikon.LEX");

// The starter lexicon of an installed program; empty when the program runs from its build
// folder (no starter lies beside the installed share folder).
QString installedStarter(const QString& programFolder);

// The default lexicon: "Lexikon.LEX" beside the program when it runs from its build folder;
// when it is installed, "Lexikon.LEX" in the user's data folder, created there on first use as
// a copy of the starter (a failed copy leaves the path, so that saving creates the file).
QString prepareDefaultLexicon(const QString& programFolder, const QString& userDataFolder);

// The file named on the command line (made absolute against the current folder) when there is
// one, otherwise the prepared default lexicon.
StartLexicon choose(const QString& programFolder, const QString& userDataFolder,
                    const QString& namedFile);
} // namespace StartLexicons
