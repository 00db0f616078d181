#include "lexicon/lexiconfile.h"

#include "files/safefile.h"
#include "lexicon/bytescan.h"
#include "lexicon/celltext.h"
#include "lexicon/largememory.h"

#include "lexicon/textfold.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace {

// Windows-1252 code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their
// Latin-1 meaning so that they survive a round trip.
const char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

QByteArray windows1252ToUtf8(QByteArrayView bytes) {
    return fromWindows1252(bytes).toUtf8();
}

} // namespace

QString fromWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = (b >= 0x80 && b <= 0x9F) ? QChar(cp1252High[b - 0x80]) : QChar(b);
    }
    return text;
}

namespace {

// Case-insensitive match of a line against one of the fixed lines (ASCII texts).
bool lineEquals(QByteArrayView line, const QString& fixed) {
    const qsizetype n = fixed.size();
    // A non-ASCII letter may fold to an ASCII one, so a line of up to four bytes per character
    // can still match; an ASCII line must have the same length.
    if (line.size() < n || line.size() > 4 * n)
        return false;
    bool ascii = true;
    for (char ch : line)
        if (static_cast<unsigned char>(ch) >= 0x80) {
            ascii = false;
            break;
        }
    if (ascii)
        return line.size() == n && sameTextUtf8(line, fixed.toLatin1());
    // Decoding would drop a leading U+FEFF as a byte-order mark; here it is text, and a line that
    // starts with it is no fixed line (the file's own mark is gone before the first line).
    if (line.startsWith("\xEF\xBB\xBF"))
        return false;
    return sameText(QString::fromUtf8(line), fixed);
}

bool isTitleLine(QByteArrayView line) {
    const qsizetype n = LexiconFormat::titleMarker.size();
    // "<" has no other case, so a line that does not start with it is no title line; this keeps
    // the test cheap for the data lines, which never do.
    if (line.size() < n || line[0] != '<')
        return false;
    // The first seven characters; only an all-ASCII start can match "<Title>".
    const QString start =
        QString::fromUtf8(line.first(std::min<qsizetype>(line.size(), 4 * n))).left(n);
    return sameText(start, LexiconFormat::titleMarker);
}

// Splits a line at every "#": up to maxFields fields, a missing field is empty.
template <int maxFields> std::array<QByteArrayView, maxFields> splitFields(QByteArrayView line) {
    std::array<QByteArrayView, maxFields> fields{};
    qsizetype start = 0;
    for (int f = 0; f < maxFields; ++f) {
        if (start > line.size())
            break;
        const char* from = line.data() + start;
        // An empty line at the end of the file has no bytes at all: memchr must not see it.
        const auto rest = static_cast<size_t>(line.size() - start);
        const void* hash = rest ? std::memchr(from, '#', rest) : nullptr;
        const qsizetype end = hash ? static_cast<const char*>(hash) - line.data() : line.size();
        fields[f] = line.sliced(start, end - start);
        start = hash ? end + 1 : line.size() + 1;
    }
    return fields;
}

class Parser {
public:
    Parser(QByteArray bytes, ReadMode mode) : m_bytes(std::move(bytes)), m_mode(mode) {
        m_data = m_bytes.data(); // detaches once; every row is rewritten in place
        m_size = m_bytes.size();
    }

    ReadResult run() {
        ReadResult result;
        QByteArrayView first = nextLine();
        if (!lineEquals(first, LexiconFormat::header))
            return result;
        result.headerAccepted = true;
        if (m_mode == ReadMode::Merge)
            nextLine();
        // At the end of the file one empty line is read, as a line reader gives it.
        do {
            const QByteArrayView line = nextLine();
            if (lineEquals(line, LexiconFormat::endMarker))
                break;
            if (m_mode == ReadMode::Open) {
                if (line.isEmpty())
                    continue;
                if (isTitleLine(line)) {
                    const auto fields = splitFields<5>(line);
                    result.block.headings =
                        QStringList{QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]),
                                    QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4])};
                    continue;
                }
            }
            appendRow(line, result.block);
        } while (m_read < m_size);
        m_bytes.truncate(m_written);
        result.block.bytes = std::move(m_bytes);
        return result;
    }

private:
    // The next line without its end (CR LF, LF or CR); empty at the end of the file.
    QByteArrayView nextLine() {
        if (m_read >= m_size)
            return {};
        const char* start = m_data + m_read;
        const auto rest = static_cast<size_t>(m_size - m_read);
        const void* lf = std::memchr(start, '\n', rest);
        const size_t lfAt = lf ? static_cast<const char*>(lf) - start : rest;
        const void* cr = std::memchr(start, '\r', lfAt);
        qsizetype length;
        qsizetype skip;
        if (cr) {
            length = static_cast<const char*>(cr) - start;
            skip = (length + 1 < static_cast<qsizetype>(rest) && start[length + 1] == '\n') ? 2 : 1;
        } else {
            length = static_cast<qsizetype>(lfAt);
            skip = lf ? 1 : 0;
        }
        m_read += length + skip;
        return QByteArrayView(start, length);
    }

    // Copies bytes down to the write position; the source never lies before it.
    void put(const char* from, qsizetype length) {
        if (length > 0 && from != m_data + m_written)
            std::memmove(m_data + m_written, from, static_cast<size_t>(length));
        m_written += length;
    }

    void appendRow(QByteArrayView line, LexiconBlock& block) {
        const auto fields = splitFields<4>(line);
        LexiconRowSpan span;
        span.offset = static_cast<quint64>(m_written);
        for (int f = 0; f < 4; ++f) {
            const qsizetype before = m_written;
            if (f == 1)
                putExplanation(fields[f]);
            else
                put(fields[f].data(), fields[f].size());
            checkCellLength(static_cast<quint64>(m_written - before));
            span.length[f] = static_cast<quint32>(m_written - before);
        }
        block.rows.push_back(span);
    }

    // Every "<br>", in any letter case, becomes the platform's line end (never longer than 4).
    void putExplanation(QByteArrayView field) {
        const char* p = field.data();
        const char* end = p + field.size();
        while (p < end) {
            const void* lt = std::memchr(p, '<', static_cast<size_t>(end - p));
            if (!lt) {
                put(p, end - p);
                return;
            }
            const char* at = static_cast<const char*>(lt);
            put(p, at - p);
            if (end - at >= 4 && (at[1] | 0x20) == 'b' && (at[2] | 0x20) == 'r' && at[3] == '>') {
                const qsizetype n = sizeof(LexiconFormat::lineEnd) - 1;
                std::memcpy(m_data + m_written, LexiconFormat::lineEnd, static_cast<size_t>(n));
                m_written += n;
                p = at + 4;
            } else {
                put(at, 1);
                p = at + 1;
            }
        }
    }

    QByteArray m_bytes;
    ReadMode m_mode;
    char* m_data = nullptr;
    qsizetype m_size = 0;
    qsizetype m_read = 0;
    qsizetype m_written = 0;
};

bool isLineBreakOrBlank(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

QByteArrayView trimmed(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isLineBreakOrBlank(text[from]))
        ++from;
    while (to > from && isLineBreakOrBlank(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

// Copies bytes to out and returns the end of the copy.
char* put(char* out, QByteArrayView bytes) {
    if (!bytes.isEmpty())
        std::memcpy(out, bytes.data(), static_cast<size_t>(bytes.size()));
    return out + bytes.size();
}

// Writes the explanation with each line break as "<br>" (CR LF, lone LF, lone CR), the text
// between breaks in one piece; out needs room for four bytes per byte of text. One pass finds
// both the breaks and a "#", which would split the line: BrokenCellError (see appendLine).
char* putExplanation(char* out, QByteArrayView text) {
    const char* const p = text.data();
    const qsizetype n = text.size();
    qsizetype run = 0;
    for (qsizetype at = findAnyOf<'#', '\r', '\n'>(p, 0, n); at < n;
         at = findAnyOf<'#', '\r', '\n'>(p, run, n)) {
        if (p[at] == '#')
            throw BrokenCellError();
        out = put(out, QByteArrayView(p + run, at - run));
        out = put(out, "<br>");
        run = at + 1;
        if (p[at] == '\r' && run < n && p[run] == '\n')
            ++run;
    }
    return put(out, QByteArrayView(p + run, n - run));
}

// Appends the line written for the row to out (without line end) and returns its length. The
// line is written in place, with no copy of its own.
template <class Rows> qsizetype appendLine(QByteArray& out, const Rows& table, qint64 row) {
    const QByteArrayView term = trimmed(table.cellUtf8(row, 0));
    const QByteArrayView explanation = trimmed(table.cellUtf8(row, 1));
    const QByteArrayView kind = trimmed(table.cellUtf8(row, 2));
    const QByteArrayView english = trimmed(table.cellUtf8(row, 3));
    // Every way into a cell cleans its text; a cell that still holds what would split or end
    // its line is a fault of the program, and is never written as two rows or a cut one. (The
    // explanation is checked as it is written, in the same pass that finds its line breaks.)
    if (breaksLexiconLine(0, term) || breaksLexiconLine(2, kind) || breaksLexiconLine(3, english))
        throw BrokenCellError();
    // Room for the longest outcome: a blank, three "#", and four bytes for every byte of the
    // explanation (a lone line break becomes "<br>").
    const qsizetype at = out.size();
    out.resize(at + 4 + term.size() + 4 * explanation.size() + kind.size() + english.size());
    char* const start = out.data() + at;
    char* p = start;
    // A term that starts like a title line would be read back as headings and its row lost
    // (a merge takes title lines as rows). One leading blank keeps the line a data line: the
    // reader does not trim, and the next save trims it and puts it back.
    if (isTitleLine(term))
        *p++ = ' ';
    p = put(p, term);
    *p++ = '#';
    p = putExplanation(p, explanation);
    *p++ = '#';
    p = put(p, kind);
    *p++ = '#';
    p = put(p, english);
    out.resize(at + (p - start));
    return p - start;
}

void writeAll(QIODevice& device, const QByteArray& bytes, ContentHash* hash) {
    if (bytes.isEmpty())
        return;
    if (hash)
        hash->add(bytes);
    if (device.write(bytes) != bytes.size())
        throw LexiconFileError(
            QStringLiteral("Schreibfehler: %1").arg(device.errorString()).toStdString());
}

#ifdef __SSE2__
// The end of the valid UTF-8 from `from` on that is made of ASCII and two-byte sequences only
// (every letter of German and of the other Latin scripts), 16 bytes at a time; the byte by byte
// check goes on from there. A chunk passes when each of its bytes is ASCII, a lead byte of two
// (C2-DF) or a continuation byte (80-BF), and the continuation bytes are exactly those that follow
// a lead byte.
qsizetype endOfAsciiAndTwoByteRun(const unsigned char* p, qsizetype from, qsizetype n) {
    const __m128i continuationAbove = _mm_set1_epi8(-64); // 0xC0: continuation bytes lie below
    const __m128i leadAbove = _mm_set1_epi8(-63);         // 0xC1
    const __m128i leadBelow = _mm_set1_epi8(-32);         // 0xE0
    qsizetype i = from;
    unsigned leadBefore = 0; // whether the byte before the chunk is a lead byte
    while (i + 16 <= n) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        // No shortcut for chunks of ASCII alone: in German text about half the chunks have an
        // umlaut, and a branch on that would be mispredicted every other time.
        const auto nonAscii = static_cast<unsigned>(_mm_movemask_epi8(chunk));
        const auto continuation =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmplt_epi8(chunk, continuationAbove)));
        const auto lead = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_and_si128(_mm_cmpgt_epi8(chunk, leadAbove), _mm_cmplt_epi8(chunk, leadBelow))));
        if ((continuation | lead) != nonAscii ||
            continuation != (((lead << 1) | leadBefore) & 0xFFFF))
            break;
        leadBefore = lead >> 15;
        i += 16;
    }
    // A lead byte at the end of the last chunk that passed is checked again with what follows.
    return i - leadBefore;
}
#endif
} // namespace

bool isValidUtf8(QByteArrayView bytes) {
    // Every file is checked before it is parsed, so this runs over every byte of a lexicon: runs of
    // ASCII and two-byte sequences are checked 16 bytes at a time, ASCII alone 8 at a time, and
    // every other sequence by its lead byte.
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const qsizetype n = bytes.size();
    const auto continuation = [&](qsizetype at) { return (p[at] & 0xC0) == 0x80; };
    qsizetype i = 0;
    while (i < n) {
#ifdef __SSE2__
        i = endOfAsciiAndTwoByteRun(p, i, n);
#endif
        while (i + 8 <= n && p[i] < 0x80) {
            quint64 word;
            std::memcpy(&word, p + i, 8);
            const quint64 high = word & 0x8080808080808080ULL;
            if (high != 0) {
                // Move on to the first byte that is not ASCII.
                i += (std::endian::native == std::endian::little ? std::countr_zero(high)
                                                                 : std::countl_zero(high)) /
                     8;
                break;
            }
            i += 8;
        }
        if (i >= n)
            break;
        const unsigned char c = p[i];
        if (c < 0x80) {
            ++i;
        } else if (c < 0xC2) { // a continuation byte, or an overlong two-byte sequence
            return false;
        } else if (c < 0xE0) {
            if (i + 1 >= n || !continuation(i + 1))
                return false;
            i += 2;
        } else if (c < 0xF0) {
            if (i + 2 >= n || !continuation(i + 1) || !continuation(i + 2))
                return false;
            if ((c == 0xE0 && p[i + 1] < 0xA0) || (c == 0xED && p[i + 1] >= 0xA0))
                return false; // overlong, or a surrogate
            i += 3;
        } else if (c < 0xF5) {
            if (i + 3 >= n || !continuation(i + 1) || !continuation(i + 2) || !continuation(i + 3))
                return false;
            if ((c == 0xF0 && p[i + 1] < 0x90) || (c == 0xF4 && p[i + 1] >= 0x90))
                return false; // overlong, or beyond U+10FFFF
            i += 4;
        } else {
            return false;
        }
    }
    return true;
}

QByteArray normalizedUtf8(QByteArray bytes, qint64* reencodedLines) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (reencodedLines)
        *reencodedLines = 0;
    if (isValidUtf8(bytes))
        return bytes;
    // Line by line: one stray byte must not turn every correct umlaut of the file into two
    // characters. Line ends (CR, LF) are ASCII in both encodings, so the pieces between them are
    // the lines whatever the encoding.
    QByteArray result;
    result.reserve(bytes.size() + bytes.size() / 8);
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    qint64 reencoded = 0;
    while (p < end) {
        const char* lineEnd = p;
        while (lineEnd < end && *lineEnd != '\n' && *lineEnd != '\r')
            ++lineEnd;
        const QByteArrayView line(p, lineEnd - p);
        if (isValidUtf8(line)) {
            result.append(line);
        } else {
            result.append(windows1252ToUtf8(line));
            ++reencoded;
        }
        const char* next = lineEnd;
        while (next < end && (*next == '\n' || *next == '\r'))
            ++next;
        result.append(QByteArrayView(lineEnd, next - lineEnd));
        p = next;
    }
    if (reencodedLines)
        *reencodedLines = reencoded;
    return result;
}

void checkCellLength(quint64 bytes) {
    if (bytes > maxCellBytes)
        throw LexiconFileError("a cell longer than 4 GiB");
}

ReadResult parseLexicon(QByteArray bytes, ReadMode mode) {
    qint64 reencoded = 0;
    QByteArray text = normalizedUtf8(std::move(bytes), &reencoded);
    ReadResult result = Parser(std::move(text), mode).run();
    result.reencodedLines = reencoded;
    return result;
}

namespace {
// The device's bytes to its end. One allocation of the expected size, then whatever else the
// device still gives; with a progress, in pieces that are counted and between which a cancel is
// seen.
QByteArray readToEnd(QIODevice& device, WorkProgress* progress) {
    QByteArray bytes;
    if (!device.isSequential()) {
        const qint64 expected = std::max<qint64>(0, device.size() - device.pos());
        bytes.reserve(expected + 1);
        adviseLargePages(bytes.data(), bytes.capacity());
        if (progress)
            progress->total.store(expected, std::memory_order_relaxed);
    }
    constexpr qint64 chunk = 1 << 22;
    constexpr qint64 countedPiece = 1 << 24;
    for (;;) {
        const qsizetype at = bytes.size();
        const qint64 room = bytes.capacity() - at;
        qint64 want = room > 0 ? room : chunk;
        if (progress) {
            progress->checkCancelled();
            want = std::min(want, countedPiece);
        }
        bytes.resize(at + want);
        const qint64 got = device.read(bytes.data() + at, want);
        if (got < 0)
            throw LexiconFileError(device.errorString().toStdString());
        bytes.resize(at + got);
        if (progress)
            progress->done.store(bytes.size(), std::memory_order_relaxed);
        // Only nothing at all is the end: a device may give fewer bytes than asked before it.
        if (got == 0)
            break;
    }
    return bytes;
}
} // namespace

ReadResult readLexicon(QIODevice& device, ReadMode mode, WorkProgress* progress) {
    return parseLexicon(readToEnd(device, progress), mode);
}

ReadResult readLexiconFile(const QString& path, ReadMode mode, WorkProgress* progress) {
    if (!QFileInfo(path).isFile())
        throw LexiconFileError("not a plain file");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LexiconFileError(file.errorString().toStdString());
    // The identity of what is read, taken before reading: a change during the read is then
    // noticed at the next save.
    FileIdentity identity = FileIdentity::ofDescriptor(file.handle());
    if (identity.modificationTooRecent()) {
        QByteArray bytes = readToEnd(file, progress);
        ContentHash hash;
        hash.add(bytes);
        identity.hash = hash.value();
        ReadResult result = parseLexicon(std::move(bytes), mode);
        result.identity = identity;
        return result;
    }
    ReadResult result = readLexicon(file, mode, progress);
    result.identity = identity;
    return result;
}

QString SaveProgress::failureLabel() const {
    return QStringLiteral("Lexikon/LexikonSichern, Fehlerstelle: ") + stepMark +
           QStringLiteral("; i=") + QString::number(index) + QStringLiteral("; bis=") +
           QString::number(lastIndex) + QStringLiteral("; Zeile=") + QString::fromUtf8(lastLine);
}

QByteArray composeLine(const LexiconTable& table, qint64 row) {
    QByteArray line;
    appendLine(line, table, row);
    return line;
}

namespace {
template <class Rows>
void writeRows(const Rows& table, QIODevice& device, SaveProgress& progress,
               const std::function<void(qint64 row)>& beforeComposing, ContentHash* hash) {
    constexpr qsizetype flushAt = 1 << 20;
    const QByteArray lineEnd(LexiconFormat::lineEnd);
    progress.stepMark = QStringLiteral("7");
    QByteArray pending = LexiconFormat::header.toUtf8() + lineEnd + lineEnd;
    pending.reserve(flushAt + (1 << 16)); // one buffer for the whole file, not grown step by step
    progress.lastIndex = table.count() - 1;
    progress.stepMark = QStringLiteral("9");
    // Each line is composed straight into the buffer that goes out. The failure label's last
    // line is taken from there only when it is needed: when the buffer is handed on, and when
    // something fails.
    qsizetype lastStart = 0;
    qsizetype lastLength = -1; // -1: the last line is in progress.lastLine
    const auto keepLastLine = [&] {
        if (lastLength >= 0)
            progress.lastLine = pending.sliced(lastStart, lastLength);
        lastLength = -1;
    };
    try {
        for (progress.index = 0; progress.index <= progress.lastIndex; ++progress.index) {
            progress.stepMark = QStringLiteral("10");
            if (beforeComposing)
                beforeComposing(progress.index);
            lastStart = pending.size();
            lastLength = -1;
            const qsizetype length = appendLine(pending, table, progress.index);
            progress.stepMark = QStringLiteral("11");
            if (QByteArrayView(pending).sliced(lastStart) == "###") {
                // A row of empty cells is not written.
                pending.resize(lastStart);
                progress.lastLine = "###";
            } else {
                lastLength = length;
                progress.stepMark = QStringLiteral("12");
                pending.append(lineEnd);
                if (pending.size() >= flushAt) {
                    keepLastLine();
                    writeAll(device, pending, hash);
                    pending.resize(0);
                }
            }
            progress.stepMark = QStringLiteral("13");
        }
        keepLastLine();
        writeAll(device, pending, hash);
    } catch (...) {
        keepLastLine();
        throw;
    }
    // The last block goes out here, in step "13", where a full disk is reported as any write is.
    if (auto* blocks = dynamic_cast<BlockWriter*>(&device); blocks && !blocks->finish())
        throw LexiconFileError(
            QStringLiteral("Schreibfehler: %1").arg(blocks->errorString()).toStdString());
}
} // namespace

void writeLexicon(const LexiconTable& table, QIODevice& device, SaveProgress& progress,
                  const std::function<void(qint64 row)>& beforeComposing, ContentHash* hash) {
    writeRows(table, device, progress, beforeComposing, hash);
}

void writeLexicon(const LexiconSnapshot& rows, QIODevice& device, SaveProgress& progress,
                  ContentHash* hash) {
    writeRows(rows, device, progress, {}, hash);
}

SaveOutcome saveLexiconFile(const LexiconTable& table, const QString& path, SaveProgress& progress,
                            const std::function<void(qint64 row)>& beforeComposing,
                            FileIdentity* identity) {
    progress.stepMark = QStringLiteral("4.2");
    const QString target = resolveSaveTarget(path);
    SafeFile file(target);
    if (!file.open())
        return SaveOutcome::CannotCreate;
    copyOwnershipAndAttributes(target, file.handle());
    progress.stepMark = QStringLiteral("5");
    ContentHash hash;
    writeLexicon(table, file.device(), progress, beforeComposing, &hash);
    progress.stepMark = QStringLiteral("14");
    if (!file.commit())
        return SaveOutcome::CannotCommit;
    if (identity) {
        *identity = FileIdentity::ofPath(target);
        // Just written, its time is always too recent to trust: the bytes' hash was taken as
        // they went out, so that nothing has to be read back.
        if (identity->modificationTooRecent())
            identity->hash = hash.value();
    }
    return SaveOutcome::Written;
}

QString resolveSaveTarget(const QString& path) {
    QString current = path;
    // As many links as the system itself follows before it gives up.
    for (int hops = 0; hops < 40; ++hops) {
        const QByteArray name = QFile::encodeName(current);
        struct stat st {};
        if (::lstat(name.constData(), &st) != 0) {
            if (errno == ENOENT)
                return current; // a new file
            throw LexiconFileError(std::strerror(errno));
        }
        // A folder cannot be replaced by a file: creating the save file fails, and the user is
        // told that the file could not be saved.
        if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode))
            return current;
        if (!S_ISLNK(st.st_mode))
            throw LexiconFileError("not a regular file");
        QByteArray link(4096, Qt::Uninitialized);
        const ssize_t n =
            ::readlink(name.constData(), link.data(), static_cast<size_t>(link.size()));
        if (n < 0 || n >= link.size())
            throw LexiconFileError("unreadable symbolic link");
        link.truncate(n);
        const QString next = QFile::decodeName(link);
        current =
            QDir::isAbsolutePath(next)
                ? next
                : QDir::cleanPath(QFileInfo(current).absolutePath() + QLatin1Char('/') + next);
    }
    throw LexiconFileError("too many symbolic links");
}

mode_t newFileMode() {
    // The umask from the process's status (Linux 4.7 on): reading it with umask() would change it
    // for a moment, for every thread.
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
            if (line.startsWith("Umask:")) {
                bool ok = false;
                const uint mask = line.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(0666 & ~mask);
            }
        }
    }
    return 0644;
}

void copyOwnershipAndAttributes(const QString& path, int fd) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (fd < 0)
        return;
    if (::stat(name.constData(), &st) != 0) {
        // A new file: the mode every new file of the user gets (a temporary file starts as the
        // user's alone).
        (void)::fchmod(fd, newFileMode());
        return;
    }
    // The owner only the superuser may give away; the group any member of it may set.
    if (::fchown(fd, st.st_uid, st.st_gid) != 0)
        (void)::fchown(fd, static_cast<uid_t>(-1), st.st_gid);
    // The mode as before (a change of owner clears the set-id bits).
    (void)::fchmod(fd, st.st_mode & 07777);
    // The extended attributes, among them the access control list (system.posix_acl_access).
    ssize_t size = ::listxattr(name.constData(), nullptr, 0);
    if (size <= 0)
        return;
    QByteArray names(size, Qt::Uninitialized);
    size = ::listxattr(name.constData(), names.data(), static_cast<size_t>(names.size()));
    if (size <= 0)
        return;
    names.truncate(size);
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        const ssize_t length = ::getxattr(name.constData(), attribute.constData(), nullptr, 0);
        if (length < 0)
            continue;
        QByteArray value(length, Qt::Uninitialized);
        const ssize_t got = ::getxattr(name.constData(), attribute.constData(), value.data(),
                                       static_cast<size_t>(value.size()));
        if (got < 0)
            continue;
        (void)::fsetxattr(fd, attribute.constData(), value.constData(), static_cast<size_t>(got),
                          0);
    }
}

bool isWriteProtected(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir())
        return false;
    return !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

bool isFolderWritable(const QString& path) {
    const QFileInfo folder(QFileInfo(path).absolutePath());
    return folder.exists() && folder.isDir() && folder.isWritable();
}
