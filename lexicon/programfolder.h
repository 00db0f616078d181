#pragma once

#include <QByteArray>
#include <QString>

// A path by which files in the folder with these bytes as its name can be opened. A name that is
// not valid UTF-8 cannot be held in a QString without losing bytes: the folder is then opened
// once and reached through the system's link to the open folder (/proc/self/fd/N), which names
// the very folder whatever its name. Empty when the folder cannot be opened.
QString usableFolderPath(const QByteArray& folderBytes);

// The folder that holds the running program, by its real bytes.
QString programFolderPath();
