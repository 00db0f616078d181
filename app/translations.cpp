/*
 * Loads the toolkit's German catalogue from Qt's translations folder and installs it. The
 * application becomes the translator's parent and so its owner.
 */
#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installToolkitTranslations(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_de"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // On a failed load the translator is freed at once instead of staying a child of the
        // application.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
