#pragma once

#include "lexicon/lexicontable.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QIODevice;

enum class SpreadsheetFormat { Csv, Xlsx };

// The rows an export writes: the given rows of the table in their order, or all rows when none
// are given. Each cell is written trimmed as the lexicon's save writes it, and a row whose cells
// are all empty is left out as the save leaves it out.
struct ExportRows {
    const LexiconTable& table;
    std::vector<qint64> rows; // empty: every row

    qint64 count() const { return rows.empty() ? table.count() : static_cast<qint64>(rows.size()); }
    qint64 tableRow(qint64 i) const { return rows.empty() ? i : rows[static_cast<size_t>(i)]; }
};

// Runs before each row is written (i counts the rows given); tests make it fail.
using BeforeExportRow = std::function<void(qint64 i)>;

// The CSV a spreadsheet program opens by double-click: a UTF-8 byte-order mark, a header row of
// the list's headings, ";" between fields, CR LF after each record, the explanation's line
// breaks inside its quoted field. Throws LexiconFileError when the device refuses bytes.
void writeCsv(const ExportRows& rows, QIODevice& device, const BeforeExportRow& beforeRow = {});

// A workbook holds at most 1,048,576 rows (the header row is one of them), and a cell at most
// 32,767 characters.
inline constexpr qint64 maxXlsxDataRows = 1048575;
inline constexpr qint64 maxXlsxCellCharacters = 32767;

// The first row that does not fit into a workbook: beyond the last row it has, with a cell too
// long (column, and the cell's length as written, with its line breaks as one character), or
// with a cell that holds a NUL character, which a workbook cannot store.
struct XlsxMisfit {
    qint64 tableRow = 0;
    int column = -1; // -1: the row is beyond the last row
    qint64 characters = 0;
    bool nulCharacter = false;
};
std::optional<XlsxMisfit> findXlsxMisfit(const ExportRows& rows);

enum class ExportOutcome {
    Written,
    CannotCreate, // the file (or its temporary file) could not be created
    CannotWrite,  // writing or replacing failed; an older file of that name is as it was
    TooLarge,     // the lexicon does not fit into a workbook (see findXlsxMisfit); nothing written
    NoRegularFile, // the name is a pipe, a device or a socket (or its links cannot be followed)
};

// Writes the file through a temporary file beside it that replaces it only when complete, so a
// failed export leaves an older file of that name whole. A symbolic link is followed and kept;
// the new file keeps the old one's owner, group, mode and attributes (as the lexicon's save).
// A workbook's temporary file that an export ended by force left beside the target is removed.
// A target that is no regular file is left alone; what the hook throws goes on.
ExportOutcome exportSpreadsheetFile(const ExportRows& rows, SpreadsheetFormat format,
                                    const QString& path, const BeforeExportRow& beforeRow = {});

// The file type an export writes: by the ending typed (".csv", ".xlsx", in any letter case),
// otherwise by the type chosen in the dialog.
SpreadsheetFormat exportFormatFor(const QString& path, SpreadsheetFormat chosen);
