#include "mainwindow/lexikon.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    Lexikon window;
    window.show();
    return app.exec();
}
