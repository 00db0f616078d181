#pragma once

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

// Opening replaces the table: title lines set the headings, empty lines are skipped.
// Merging adds to it: line 2 is discarded, and every other line up to the end marker is a row.
enum class ReadMode { Open, Merge };

struct ReadResult {
    bool headerAccepted = false;
    LexiconBlock block;
};

// Returns the bytes as UTF-8 without a leading byte-order mark. Bytes that are not valid UTF-8
// are taken as Windows-1252, the encoding of older word lists, so that no character is lost.
QByteArray normalizedUtf8(QByteArray bytes);
bool isValidUtf8(QByteArrayView bytes);

// Parses a whole file's bytes. The rows point into the returned block's bytes.
ReadResult parseLexicon(QByteArray bytes, ReadMode mode);
// Reads the device to its end and parses it; throws LexiconFileError when reading fails.
ReadResult readLexicon(QIODevice& device, ReadMode mode);

// How far a save got, for its failure label.
struct SaveProgress {
    QString stepMark;
    qint64 index = 0;
    qint64 lastIndex = 0;
    QByteArray lastLine;

    QString failureLabel() const;
};

// The line written for a row (without line end): trimmed cells joined by "#", every line break
// of the explanation as "<br>". "###" for a row of empty cells, which is not written.
QByteArray composeLine(const LexiconTable& table, qint64 row);

// Writes the header, the empty line and every non-empty row to the device, updating the progress
// from step "7" to "13". Throws LexiconFileError when the device refuses bytes. The hook, when
// given, runs before each row's line is composed.
void writeLexicon(const LexiconTable& table, QIODevice& device, SaveProgress& progress,
                  const std::function<void(qint64 row)>& beforeComposing = {});

enum class SaveOutcome { Written, CannotCreate, CannotCommit };

// Steps "4.2" to "14": writes through a temporary file beside the target that replaces it only
// when complete, so a failed save leaves the old file as it was.
SaveOutcome saveLexiconFile(const LexiconTable& table, const QString& path, SaveProgress& progress,
                            const std::function<void(qint64 row)>& beforeComposing = {});

// The target is write-protected: it exists and its owner may not write it (checked on the mode
// bits, which hold for every user, the superuser included).
bool isWriteProtected(const QString& path);
// The folder that would hold the file exists and may be written.
bool isFolderWritable(const QString& path);
