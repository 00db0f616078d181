#include "lexicon/spreadsheetexport.h"

#include "files/safefile.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/spreadsheetcsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QDateTime>
#include <QScopeGuard>
#include <QTemporaryFile>

#include <xlsxwriter.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {
bool isBlankOrLineBreak(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

QByteArrayView trimmedCell(QByteArrayView text) {
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && isBlankOrLineBreak(text[from]))
        ++from;
    while (to > from && isBlankOrLineBreak(text[to - 1]))
        --to;
    return text.sliced(from, to - from);
}

using Cells = std::array<QByteArrayView, LexiconTable::ColumnCount>;

// The trimmed cells of the i-th row given; false for a row the save would leave out.
bool exportedCells(const ExportRows& rows, qint64 i, Cells& cells) {
    const qint64 row = rows.tableRow(i);
    bool any = false;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        cells[column] = trimmedCell(rows.table.cellUtf8(row, column));
        any = any || !cells[column].isEmpty();
    }
    return any;
}

void writeOut(QIODevice& device, QByteArray& pending) {
    if (!pending.isEmpty() && device.write(pending) != pending.size())
        throw LexiconFileError(
            QStringLiteral("Schreibfehler: %1").arg(device.errorString()).toStdString());
    pending.resize(0);
}

bool isHexDigit(char ch) {
    return (ch >= '0' && ch <= '9') || ((ch | 0x20) >= 'a' && (ch | 0x20) <= 'f');
}

// "_xHHHH_" at i: how a workbook writes a character its XML cannot hold, which spreadsheet
// programs read back as that character.
bool isCharacterEscapeAt(QByteArrayView cell, qsizetype i) {
    return i + 6 < cell.size() && cell[i] == '_' && cell[i + 1] == 'x' && isHexDigit(cell[i + 2]) &&
           isHexDigit(cell[i + 3]) && isHexDigit(cell[i + 4]) && isHexDigit(cell[i + 5]) &&
           cell[i + 6] == '_';
}

// The cell as a workbook holds it: every line break (CR LF, CR, LF) one LF, and text that reads
// like a character escape ("_x000D_") escaped itself, its "_" written as "_x005F_", so that it
// comes back as the text it is. (The library escapes the control characters.)
void cellForWorkbook(QByteArray& out, QByteArrayView cell) {
    out.resize(0);
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char ch = cell[i];
        if (ch == '\r') {
            out.append('\n');
            if (i + 1 < cell.size() && cell[i + 1] == '\n')
                ++i;
        } else if (ch == '_' && isCharacterEscapeAt(cell, i)) {
            out.append("_x005F_");
        } else {
            out.append(ch);
        }
    }
}

// Characters as a spreadsheet program counts them (UTF-16 code units), a line break (CR LF, CR
// or LF) as one; and the longest line in characters.
struct CellMeasure {
    qint64 characters = 0;
    qint64 widestLine = 0;
};
CellMeasure measureCell(QByteArrayView utf8) {
    CellMeasure measure;
    qint64 line = 0;
    for (qsizetype i = 0; i < utf8.size(); ++i) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        if (byte == '\r' || byte == '\n') {
            if (byte == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n')
                ++i;
            ++measure.characters;
            measure.widestLine = std::max(measure.widestLine, line);
            line = 0;
            continue;
        }
        if ((byte & 0xC0) == 0x80)
            continue; // a continuation byte
        const int units = byte >= 0xF0 ? 2 : 1;
        measure.characters += units;
        line += 1;
    }
    measure.widestLine = std::max(measure.widestLine, line);
    return measure;
}

// What the workbook needs to know before its rows are written.
struct WorkbookPlan {
    std::optional<XlsxMisfit> misfit;
    std::array<qint64, LexiconTable::ColumnCount> widest{};
    qint64 bytes = 0;
    qint64 rows = 0; // data rows written
};
WorkbookPlan planWorkbook(const ExportRows& rows) {
    WorkbookPlan plan;
    Cells cells;
    qint64 written = 0;
    for (qint64 i = 0; i < rows.count(); ++i) {
        if (!exportedCells(rows, i, cells))
            continue;
        if (++written > maxXlsxDataRows) {
            plan.misfit = XlsxMisfit{rows.tableRow(i), -1, 0};
            return plan;
        }
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            // A NUL ends the text handed to the library, and no escape of a workbook brings it
            // back: the cell would be cut short without a word.
            if (cells[column].contains('\0')) {
                plan.misfit = XlsxMisfit{rows.tableRow(i), column, 0, true};
                return plan;
            }
            const CellMeasure measure = measureCell(cells[column]);
            if (measure.characters > maxXlsxCellCharacters) {
                plan.misfit = XlsxMisfit{rows.tableRow(i), column, measure.characters};
                return plan;
            }
            plan.widest[column] = std::max(plan.widest[column], measure.widestLine);
            plan.bytes += cells[column].size();
        }
    }
    plan.rows = written;
    return plan;
}

struct WorkbookDeleter {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};

void check(lxw_error error) {
    if (error != LXW_NO_ERROR)
        throw LexiconFileError(lxw_strerror(error));
}

// Writes the workbook to path (a temporary file); false when the library could not write it.
bool writeWorkbook(const ExportRows& rows, const WorkbookPlan& plan, const QByteArray& path,
                   const BeforeExportRow& beforeRow) {
    lxw_workbook_options options{};
    // Rows go to the file as they are written instead of being held until the end.
    options.constant_memory = LXW_TRUE;
    // The zip's 4 GB limit, which the text of a large lexicon can reach in XML.
    options.use_zip64 = plan.bytes > (qint64(1) << 30) ? LXW_TRUE : LXW_FALSE;
    std::unique_ptr<lxw_workbook, WorkbookDeleter> workbook(
        workbook_new_opt(path.constData(), &options));
    if (!workbook)
        return false;
    lxw_worksheet* sheet = workbook_add_worksheet(workbook.get(), "Lexikon");
    lxw_format* heading = workbook_add_format(workbook.get());
    lxw_format* cell = workbook_add_format(workbook.get());
    lxw_format* wrapped = workbook_add_format(workbook.get());
    if (!sheet || !heading || !cell || !wrapped)
        return false;
    format_set_bold(heading);
    format_set_align(cell, LXW_ALIGN_VERTICAL_TOP);
    format_set_align(wrapped, LXW_ALIGN_VERTICAL_TOP);
    format_set_text_wrap(wrapped);

    // Widths in characters: wide enough for the longest line, within bounds that keep the
    // sheet readable (the explanation wraps within its width).
    constexpr std::array<qint64, LexiconTable::ColumnCount> widthLimit{40, 80, 24, 40};
    const QStringList headings = rows.table.headings();
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        const qint64 wanted =
            std::max<qint64>(plan.widest[column], headings.value(column).size()) + 2;
        check(worksheet_set_column(
            sheet, static_cast<lxw_col_t>(column), static_cast<lxw_col_t>(column),
            static_cast<double>(std::clamp<qint64>(wanted, 8, widthLimit[column])),
            column == 1 ? wrapped : cell));
    }
    worksheet_freeze_panes(sheet, 1, 0);

    QByteArray text;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        cellForWorkbook(text, headings.value(column).toUtf8());
        check(worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(column), text.constData(),
                                     heading));
    }
    Cells cells;
    lxw_row_t row = 1;
    for (qint64 i = 0; i < rows.count(); ++i) {
        if (beforeRow)
            beforeRow(i);
        if (!exportedCells(rows, i, cells))
            continue;
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            if (cells[column].isEmpty())
                continue;
            cellForWorkbook(text, cells[column]);
            // Always a string, never a formula or a number: the cell shows what the lexicon
            // holds.
            check(worksheet_write_string(sheet, row, static_cast<lxw_col_t>(column),
                                         text.constData(), column == 1 ? wrapped : cell));
        }
        ++row;
    }
    // Closing writes the file and frees the workbook, also when writing fails.
    return workbook_close(workbook.release()) == LXW_NO_ERROR;
}

// Little-endian numbers of a zip file's records.
quint64 le(const uchar* p, int bytes) {
    quint64 value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | p[i];
    return value;
}

// Whether the workbook written holds its sheet whole: the zip's directory is there, the sheet's
// data inflates to what its checksum says, ends with the sheet's closing tag and has every row.
// The library writes the rows through temporary files without checking those writes, so a full
// disk would otherwise give a complete-looking workbook with rows missing.
bool workbookIsComplete(const QString& path, qint64 expectedRows) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const qint64 size = file.size();
    constexpr qint64 endRecord = 22;
    if (size < endRecord)
        return false;
    const uchar* const data = file.map(0, size);
    if (!data)
        return false;
    const uchar* const end = data + size;
    // The library writes no zip comment: the end record closes the file.
    const uchar* eocd = end - endRecord;
    if (le(eocd, 4) != 0x06054b50)
        return false;
    quint64 entries = le(eocd + 10, 2);
    quint64 directory = le(eocd + 16, 4);
    if (entries == 0xFFFF || directory == 0xFFFFFFFF) {
        const uchar* locator = eocd - 20;
        if (locator < data || le(locator, 4) != 0x07064b50)
            return false;
        const quint64 at = le(locator + 8, 8);
        if (at + 56 > quint64(size) || le(data + at, 4) != 0x06064b50)
            return false;
        entries = le(data + at + 32, 8);
        directory = le(data + at + 48, 8);
    }
    const QByteArray sheetName = "xl/worksheets/sheet1.xml";
    const uchar* p = data + std::min<quint64>(directory, quint64(size));
    for (quint64 e = 0; e < entries; ++e) {
        if (end - p < 46 || le(p, 4) != 0x02014b50)
            return false;
        const int method = int(le(p + 10, 2));
        const auto crc = static_cast<uLong>(le(p + 16, 4));
        quint64 compressed = le(p + 20, 4);
        quint64 local = le(p + 42, 4);
        const qint64 nameLength = qint64(le(p + 28, 2));
        const qint64 extraLength = qint64(le(p + 30, 2));
        const qint64 commentLength = qint64(le(p + 32, 2));
        if (end - p < 46 + nameLength + extraLength + commentLength)
            return false;
        const QByteArrayView name(reinterpret_cast<const char*>(p + 46), nameLength);
        // Sizes and offset too large for the record stand in its ZIP64 extra field.
        const uchar* extra = p + 46 + nameLength;
        for (const uchar* x = extra; x + 4 <= extra + extraLength;) {
            const quint64 id = le(x, 2);
            const quint64 length = le(x + 2, 2);
            if (id == 1) {
                const uchar* v = x + 4;
                if (le(p + 24, 4) == 0xFFFFFFFF)
                    v += 8;
                if (compressed == 0xFFFFFFFF)
                    compressed = le(v, 8), v += 8;
                if (local == 0xFFFFFFFF)
                    local = le(v, 8);
            }
            x += 4 + length;
        }
        p += 46 + nameLength + extraLength + commentLength;
        if (name != sheetName)
            continue;
        if (method != Z_DEFLATED || local + 30 > quint64(size))
            return false;
        const uchar* header = data + local;
        if (le(header, 4) != 0x04034b50)
            return false;
        const quint64 start = local + 30 + le(header + 26, 2) + le(header + 28, 2);
        if (start + compressed > quint64(size))
            return false;
        z_stream stream{};
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
            return false;
        std::vector<char> out(1 << 20);
        const QByteArray rowEnd = "</row>";
        QByteArray carry; // the last bytes of the previous piece, for a tag split between them
        QByteArray tail;  // the last bytes of the sheet
        qint64 rows = 0;
        uLong sum = crc32(0, nullptr, 0);
        const uchar* in = data + start;
        quint64 left = compressed;
        int status = Z_OK;
        while (status == Z_OK) {
            const auto piece = static_cast<uInt>(std::min<quint64>(left, 1u << 30));
            stream.next_in = const_cast<Bytef*>(in);
            stream.avail_in = piece;
            stream.next_out = reinterpret_cast<Bytef*>(out.data());
            stream.avail_out = static_cast<uInt>(out.size());
            status = inflate(&stream, Z_NO_FLUSH);
            const qsizetype produced = qsizetype(out.size()) - stream.avail_out;
            in += piece - stream.avail_in;
            left -= piece - stream.avail_in;
            const QByteArrayView inflated(out.data(), produced);
            sum = crc32(sum, reinterpret_cast<const Bytef*>(out.data()), uInt(produced));
            // carry is shorter than the tag: no tag is counted twice.
            QByteArray text = carry;
            text.append(inflated);
            for (qsizetype at = text.indexOf(rowEnd); at >= 0; at = text.indexOf(rowEnd, at + 1))
                ++rows;
            carry = text.right(rowEnd.size() - 1);
            tail.append(inflated.last(std::min<qsizetype>(produced, 32)));
            tail = tail.right(32);
            if (status == Z_OK && produced == 0 && left == 0)
                status = Z_DATA_ERROR; // the data ends before the stream does
        }
        inflateEnd(&stream);
        return status == Z_STREAM_END && sum == crc && tail.trimmed().endsWith("</worksheet>") &&
               rows == expectedRows;
    }
    return false;
}

// The workbook is written into a hidden file beside the target, named after the target and this
// program, which replaces the target when complete. An export ended by force (kill -9, a power
// cut) leaves it behind; the next export to that folder removes it.
QString temporaryPrefix(const QFileInfo& target) {
    return QStringLiteral(".") + target.fileName() + QStringLiteral(".veltra-");
}
constexpr qsizetype temporaryRandomCharacters = 6; // QTemporaryFile's "XXXXXX"

// A temporary file beside the target, removed unless it replaced the target.
std::unique_ptr<QTemporaryFile> temporaryBeside(const QString& target) {
    const QFileInfo info(target);
    auto file = std::make_unique<QTemporaryFile>(
        info.absolutePath() + QLatin1Char('/') + temporaryPrefix(info) +
        QString(temporaryRandomCharacters, QLatin1Char('X')));
    if (!file->open())
        return nullptr;
    return file;
}

// Removes the temporary files of earlier exports to this target that ended without cleaning up:
// only our own name pattern, only regular files written before this export began, and only
// those no running export holds (each export locks its file while it writes it).
void removeStaleTemporaries(const QString& target, const QDateTime& exportStarted) {
    const QFileInfo info(target);
    const QString prefix = temporaryPrefix(info);
    const QDir folder(info.absolutePath());
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.size() != prefix.size() + temporaryRandomCharacters || !name.startsWith(prefix))
            continue;
        const QFileInfo entry(folder.filePath(name));
        if (entry.isSymLink() || !entry.isFile() || entry.lastModified() >= exportStarted)
            continue;
        const QByteArray path = QFile::encodeName(entry.filePath());
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
        if (fd < 0)
            continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

ExportOutcome exportWorkbook(const ExportRows& rows, const QString& target,
                             const BeforeExportRow& beforeRow) {
    const WorkbookPlan plan = planWorkbook(rows);
    if (plan.misfit)
        return ExportOutcome::TooLarge;
    // Whole seconds: a file system may keep no finer times.
    const QDateTime started =
        QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch());
    removeStaleTemporaries(target, started);
    const std::unique_ptr<QTemporaryFile> temporary = temporaryBeside(target);
    if (!temporary)
        return ExportOutcome::CannotCreate;
    copyOwnershipAndAttributes(target, temporary->handle());
    const QByteArray name = QFile::encodeName(temporary->fileName());
    // Held until the export ends, so that another export to this folder sees a live file.
    const int lock = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    const auto unlock = qScopeGuard([lock] {
        if (lock >= 0)
            ::close(lock);
    });
    if (lock < 0 || ::flock(lock, LOCK_EX | LOCK_NB) != 0)
        return ExportOutcome::CannotCreate;
    temporary->close(); // the library opens it by name and writes it anew
    try {
        if (!writeWorkbook(rows, plan, name, beforeRow))
            return ExportOutcome::CannotWrite;
    } catch (const LexiconFileError&) {
        return ExportOutcome::CannotWrite; // the library refused a cell
    }
    if (!workbookIsComplete(temporary->fileName(), plan.rows + 1))
        return ExportOutcome::CannotWrite;
    // On the disk before it takes the old file's place.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    if (!synced || ::rename(name.constData(), QFile::encodeName(target).constData()) != 0)
        return ExportOutcome::CannotWrite;
    temporary->setAutoRemove(false);
    return ExportOutcome::Written;
}

ExportOutcome exportCsv(const ExportRows& rows, const QString& target,
                        const BeforeExportRow& beforeRow) {
    SafeFile file(target);
    if (!file.open())
        return ExportOutcome::CannotCreate;
    copyOwnershipAndAttributes(target, file.handle());
    try {
        writeCsv(rows, file.device(), beforeRow);
    } catch (const LexiconFileError&) {
        return ExportOutcome::CannotWrite; // the save file is discarded, the old file stays
    }
    if (!file.commit())
        return ExportOutcome::CannotWrite;
    return ExportOutcome::Written;
}
} // namespace

void writeCsv(const ExportRows& rows, QIODevice& device, const BeforeExportRow& beforeRow) {
    constexpr qsizetype flushAt = 1 << 20;
    const char separator = Csv::defaultSeparator;
    QByteArray pending;
    pending.reserve(flushAt + (1 << 16));
    pending.append(Csv::byteOrderMark);
    const QStringList headings = rows.table.headings();
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        if (column > 0)
            pending.append(separator);
        Csv::appendField(pending, headings.value(column).toUtf8(), separator);
    }
    pending.append(Csv::recordEnd);
    Cells cells;
    for (qint64 i = 0; i < rows.count(); ++i) {
        if (beforeRow)
            beforeRow(i);
        if (!exportedCells(rows, i, cells))
            continue;
        for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
            if (column > 0)
                pending.append(separator);
            Csv::appendField(pending, cells[column], separator);
        }
        pending.append(Csv::recordEnd);
        if (pending.size() >= flushAt)
            writeOut(device, pending);
    }
    writeOut(device, pending);
}

std::optional<XlsxMisfit> findXlsxMisfit(const ExportRows& rows) {
    return planWorkbook(rows).misfit;
}

ExportOutcome exportSpreadsheetFile(const ExportRows& rows, SpreadsheetFormat format,
                                    const QString& path, const BeforeExportRow& beforeRow) {
    ignoreFileSizeSignal();
    QString target;
    try {
        target = resolveSaveTarget(path);
    } catch (const LexiconFileError&) {
        return ExportOutcome::NoRegularFile; // a pipe, a device, a socket: left alone
    }
    return format == SpreadsheetFormat::Xlsx ? exportWorkbook(rows, target, beforeRow)
                                             : exportCsv(rows, target, beforeRow);
}

SpreadsheetFormat exportFormatFor(const QString& path, SpreadsheetFormat chosen) {
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) == 0)
        return SpreadsheetFormat::Xlsx;
    if (suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0)
        return SpreadsheetFormat::Csv;
    return chosen;
}
