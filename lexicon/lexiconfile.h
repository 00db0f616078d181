#pragma once

#include "lexicon/fileidentity.h"
#include "lexicon/workprogress.h"
#include "lexicon/lexiconsnapshot.h"
#include "lexicon/lexicontable.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <stdexcept>

class QIODevice;

// The lexicon file: a header line, one line that readers skip or treat as data, then data lines
// of four "#"-separated fields with "<br>" for the line breaks of the explanation. Title lines
// and an end marker are understood on reading only.
namespace LexiconFormat {
inline const QString header = QStringLiteral("Quarzlindhain - Lexikondatei");
inline const QString endMarker = QStringLiteral("<Ende Zeilentabelle>");
inline const QString titleMarker = QStringLiteral("<Title>");
inline const QString defaultFileName = QStringLiteral("Lexikon.LEX");
// The line end this platform writes, and puts into explanations read from a file.
#ifdef Q_OS_WIN
inline constexpr char lineEnd[] = "\r\n";
#else
inline constexpr char lineEnd[] = "\n";
#endif
} // namespace LexiconFormat

// A file that cannot be opened, read or written.
class LexiconFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A cell that holds a "#", or a line break outside the explanation, reached the writer: no way
// into a cell lets one through, so this is the program's own fault, reported as such; the line
// is not written.
class BrokenCellError : public std::logic_error {
public:
    BrokenCellError() : std::logic_error("a cell that would break its line in the lexicon file") {}
};

// Opening replaces the table: title lines set the headings, empty lines are skipped.
// Merging adds to it: line 2 is discarded, and every other line up to the end marker is a row.
enum class ReadMode { Open, Merge };

struct ReadResult {
    bool headerAccepted = false;
    LexiconBlock block;
    // Lines that were not valid UTF-8 and were read as Windows-1252.
    qint64 reencodedLines = 0;
    // The file as it was read (readLexiconFile only).
    FileIdentity identity;
};

// Returns the bytes as UTF-8 without a leading byte-order mark. A line that is not valid UTF-8
// is taken as Windows-1252, the encoding of older word lists, so that no character is lost; every
// other line stays as it is. The number of lines taken so goes to reencodedLines when given.
QByteArray normalizedUtf8(QByteArray bytes, qint64* reencodedLines = nullptr);
bool isValidUtf8(QByteArrayView bytes);
// Bytes of Windows-1252 as text; the five bytes it leaves unassigned keep their Latin-1 meaning.
QString fromWindows1252(QByteArrayView bytes);

// The longest cell a table can hold, in bytes of UTF-8.
inline constexpr quint64 maxCellBytes = 0xFFFFFFFFULL;
// Throws LexiconFileError for a cell longer than the table can hold: such a file is refused as a
// whole, not read with the cell cut short.
void checkCellLength(quint64 bytes);

// Parses a whole file's bytes. The rows point into the returned block's bytes.
ReadResult parseLexicon(QByteArray bytes, ReadMode mode);
// Reads the device to its end and parses it; throws LexiconFileError when reading fails. With a
// progress, the bytes read are counted there, and a cancel asked for ends the reading with
// WorkCancelled.
ReadResult readLexicon(QIODevice& device, ReadMode mode, WorkProgress* progress = nullptr);
// Reads a lexicon file. Only a regular file is read: a pipe would wait for a writer forever, and
// a device such as /dev/zero would be read until memory runs out. Throws LexiconFileError when the
// file is no regular file or cannot be read. The result carries the file's identity.
ReadResult readLexiconFile(const QString& path, ReadMode mode, WorkProgress* progress = nullptr);

// How far a save got, for its failure label.
struct SaveProgress {
    QString stepMark;
    qint64 index = 0;
    qint64 lastIndex = 0;
    QByteArray lastLine;

    QString failureLabel() const;
};

// The line written for a row (without line end): trimmed cells joined by "#", every line break
// of the explanation as "<br>". "###" for a row of empty cells, which is not written. Throws
// BrokenCellError for a cell that would break the line (see breaksLexiconLine).
QByteArray composeLine(const LexiconTable& table, qint64 row);

// Writes the header, the empty line and every non-empty row to the device, updating the progress
// from step "7" to "13". Throws LexiconFileError when the device refuses bytes. The hook, when
// given, runs before each row's line is composed.
void writeLexicon(const LexiconTable& table, QIODevice& device, SaveProgress& progress,
                  const std::function<void(qint64 row)>& beforeComposing = {},
                  ContentHash* hash = nullptr);
// The same for rows taken from a table at some moment (any thread).
void writeLexicon(const LexiconSnapshot& rows, QIODevice& device, SaveProgress& progress,
                  ContentHash* hash = nullptr);

enum class SaveOutcome { Written, CannotCreate, CannotCommit };

// Steps "4.2" to "14": writes through a temporary file beside the target that replaces it only
// when complete, so a failed save leaves the old file as it was. A symbolic link is followed and
// kept: the file it leads to is written. Only a regular file, or a new one, is written; a pipe, a
// device or a socket throws LexiconFileError before anything is changed. The new
// file keeps the old one's owner and group (as far as the user may set them), its access control
// list and its extended attributes. A file-size limit makes the save fail like a full disk.
// When written, identity (if given) describes the new file.
SaveOutcome saveLexiconFile(const LexiconTable& table, const QString& path, SaveProgress& progress,
                            const std::function<void(qint64 row)>& beforeComposing = {},
                            FileIdentity* identity = nullptr);

// The file a save to path writes: path itself, or where its symbolic links lead. Throws
// LexiconFileError when that is a pipe, a device or a socket (a folder is left to fail on
// creating the file).
QString resolveSaveTarget(const QString& path);
// Gives the open file the owner, group (each only where the user may), access control list and
// extended attributes of the file at path. Whatever the system does not permit is left out.
// Where there is no file at path yet, the open file gets the mode the umask gives new files.
void copyOwnershipAndAttributes(const QString& path, int fd);

// The target is write-protected: it exists and its owner may not write it (checked on the mode
// bits, which hold for every user, the superuser included).
bool isWriteProtected(const QString& path);
// The folder that would hold the file exists and may be written.
bool isFolderWritable(const QString& path);
