#pragma once

#include <QString>
#include <QStringList>

// What the command line asks for. Decided before the window system is reached, so that
// "--help" and "--version" answer on a machine without a display.
struct CommandLine {
    enum class Action { Run, ShowHelp, ShowVersion, Refuse };
    Action action = Action::Run;
    QString file;   // the lexicon to open instead of the default one (Run)
    QString output; // the text for the terminal (help, version or the reason for a refusal)

    // The exit status for the actions that end the program at once.
    int exitStatus() const { return action == Action::Refuse ? 2 : 0; }
};

// Parses the program's arguments (the program's name first). The toolkit's own options such as
// "-platform offscreen" are accepted and left to the toolkit.
CommandLine parseCommandLine(const QStringList& arguments, const QString& version);
