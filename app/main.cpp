#include "app/app.h"
#include "app/translations.h"

#include <QApplication>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    Q_INIT_RESOURCE(resources);
    QApplication::setApplicationName(QStringLiteral("Veltra"));
    installToolkitTranslations(application);

    App app;
    // Once the event loop runs, only the about window appears; the main window follows its "OK".
    QTimer::singleShot(0, &app, &App::Event_Open);
    return application.exec();
}
