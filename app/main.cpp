#include "app/app.h"
#include "app/commandline.h"
#include "app/translations.h"
#include "lexicon/programfolder.h"
#include "lexicon/startlexicon.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QStandardPaths>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    // The command line is decided before the window system is reached, so that "--help" and
    // "--version" also answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));
    const CommandLine commandLine = parseCommandLine(arguments, QStringLiteral(VELTRA_VERSION));
    if (commandLine.action != CommandLine::Action::Run) {
        std::FILE* stream = commandLine.action == CommandLine::Action::Refuse ? stderr : stdout;
        std::fputs(commandLine.output.toLocal8Bit().constData(), stream);
        return commandLine.exitStatus();
    }

    QApplication application(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("Veltra"));
    QApplication::setApplicationVersion(QStringLiteral(VELTRA_VERSION));
    // The desktop entry's name, so that the window system finds the menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Veltra"));
    // The installed icon from the desktop's icon theme; none when run from the build folder.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.example.Veltra")));
    installToolkitTranslations(application);

    App app;
    // The program's folder by its real bytes: a name that is not UTF-8 must not lose them.
    app.setStartLexicon(StartLexicons::choose(
        programFolderPath(), QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
        commandLine.file));
    // Once the event loop runs, only the about window appears; the main window follows its "OK".
    QTimer::singleShot(0, &app, &App::Event_Open);
    return application.exec();
}
