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

// The bytes of a path as the system knows it, absolute: a path through the link to an open
// folder (see usableFolderPath) gives the folder's real name, so that the bytes still lead to the
// file in another run.
QByteArray realPathBytes(const QString& path);
// A path by which the file with these bytes as its absolute name can be opened (the reverse of
// realPathBytes): through usableFolderPath when the folder's name is not UTF-8.
QString pathFromRealBytes(const QByteArray& bytes);
