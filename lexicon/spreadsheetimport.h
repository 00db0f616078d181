#pragma once

#include "lexicon/lexicontable.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// A CSV file read for the import: its text as UTF-8 and the separator found in it.
struct CsvDocument {
    QByteArray utf8;
    char separator = ';';
    qint64 reencodedLines = 0; // lines that were not UTF-8 and were read as Windows-1252
    // What the file seems to be when it is no text ("eine OpenDocument-Tabelle (.ods)"); it then
    // has no rows.
    QString notText;
    bool separatorFixed = false; // a workbook's sheet, written as CSV by the import itself

    // Decodes the bytes (see Csv::decode) and detects the separator.
    static CsvDocument fromBytes(QByteArray bytes);
};

// The bytes of a file to import (CSV or workbook); only a regular file is read (see
// readLexiconFile). Throws LexiconFileError when it cannot be read.
QByteArray readImportFile(const QString& path);
// Reads a CSV file (readImportFile, then CsvDocument::fromBytes).
CsvDocument readCsvDocument(const QString& path);

// How the import takes a file: its separator, whether its first row holds the column headings,
// and which of its columns goes into each column of the lexicon (none where none does).
struct ImportSettings {
    static constexpr int none = -1;
    char separator = ';';
    bool firstRowIsHeader = false;
    std::array<int, LexiconTable::ColumnCount> source{none, none, none, none};
    // Rows whose term the lexicon has already are left out (else both are kept).
    bool onlyNewTerms = false;

    bool takesAnyColumn() const;
    bool operator==(const ImportSettings&) const = default;
};

// The first records of the text split at the separator, as text.
QList<QStringList> csvRecords(QByteArrayView utf8, char separator, int count);

// The lexicon column a heading names (term, explanation, kind, English), or none. Besides the
// usual names the list's own headings are recognised.
int lexiconColumnForHeading(const QString& heading, const QStringList& ownHeadings);

// What the import proposes for a file: a first row that names a lexicon column is a header
// row and its names decide; otherwise the file's columns go into the lexicon's in their order.
ImportSettings proposeImportSettings(const QList<QStringList>& firstRecords, char separator,
                                     const QStringList& ownHeadings);
ImportSettings proposeImportSettings(const CsvDocument& document, const QStringList& ownHeadings);

// The rows of the file as lexicon rows. Each cell is trimmed (blanks, tabs, line breaks) and
// freed of the formula guard's apostrophe; then, as when pasting into a cell, every "#" goes
// (the lexicon file cannot hold it), a line break in the term, kind or English becomes a blank,
// and in the explanation each line break (and each "<br>", which the file format reads as one)
// becomes the explanation's line break. Rows whose cells all end up empty are left out. Throws
// LexiconFileError for a cell longer than the table can hold. The rows are written into the
// text's own bytes where they fit (they do unless a field goes into two columns).
LexiconBlock importRows(QByteArray utf8, const ImportSettings& settings);
