#pragma once

class QCoreApplication;

// Installs Qt's own German translations (file dialogs, standard context menus, button texts)
// from the Qt installation; false when they are not installed.
bool installToolkitTranslations(QCoreApplication& application);
