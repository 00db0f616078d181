#pragma once

#include "lexicon/spreadsheetimport.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <stdexcept>
#include <vector>

// Workbooks for the import: Excel workbooks (.xlsx), OpenDocument spreadsheets (.ods), Excel 2003
// XML and Gnumeric files, read through liborcus's import interfaces into cells kept as text. Each
// sheet becomes a CSV text, so that the column dialog and the import take it as they take a CSV
// file.

// What a file holds, by its content whatever its name.
enum class WorkbookFormat {
    None,    // no workbook: a text file for the CSV import
    Damaged, // a zip or gzip archive that is no workbook that can be read
    Xlsx,
    Ods,
    ExcelXml,
    Gnumeric,
};
WorkbookFormat detectWorkbook(QByteArrayView bytes);

// A workbook that cannot be read (damaged, cut short, not what its content claimed).
class WorkbookError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WorkbookSheet {
    QString name;
    CsvDocument document; // its rows as CSV text; empty rows left out
};

// Each sheet of the workbook, in its order. The cells become text: a number as written, without
// a trailing ".0"; a number with a date format as "12.03.1724" (with the time "14:30" where the
// format shows one); a formula's stored result; a truth value as "WAHR" or "FALSCH"; a text as it
// is; empty and merged-over cells empty. Columns beyond maxWorkbookColumns are left out. Throws
// WorkbookError when the file cannot be read.
std::vector<WorkbookSheet> readWorkbook(QByteArrayView bytes, WorkbookFormat format);

// Cells right of this many columns are left out: a row's CSV text holds a separator for each
// column before its last cell, which must not grow out of proportion to the file.
inline constexpr int maxWorkbookColumns = 256;
