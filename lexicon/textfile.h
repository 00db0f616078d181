#pragma once

#include <QByteArray>
#include <QString>

// Plain text files of the user (a transcription, a text with its glossary), read and written as
// safely as the lexicon itself.

// Text from a file's bytes: UTF-8 without a byte-order mark; a line that is not valid UTF-8 is
// read as Windows-1252, as the lexicon reader does, so that no character is lost.
QString textOfBytes(QByteArray bytes);

// Reads a text file by textOfBytes. Only a regular file is read (a pipe would wait for a writer
// forever, a device might never end); throws LexiconFileError when the file is no regular file
// or cannot be read.
QString readTextFile(const QString& path);

enum class TextFileOutcome {
    Written,
    CannotCreate, // the file (or its temporary file beside it) could not be created
    CannotWrite,  // writing or replacing failed; an older file of that name is as it was
};

// Writes the text as UTF-8 through a temporary file beside the target that replaces it only when
// complete, so a failed write (a full disk, also at its last bytes) leaves an older file whole.
// A symbolic link is followed and kept; the new file keeps the old one's owner, group, mode and
// attributes. Throws LexiconFileError for a target that is a pipe, a device or a socket.
TextFileOutcome writeTextFile(const QString& path, const QString& text);
