// The main window's import from and export to spreadsheets; the file formats live in lexicon/,
// the import dialog in windows/.
#include "mainwindow/lexikon.h"

#include "lexicon/lexiconfile.h"
#include "lexicon/spreadsheetexport.h"
#include "lexicon/spreadsheetimport.h"
#include "mainwindow/lexiconview.h"

#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>
#include <QLocale>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString exportAllTitle = QStringLiteral("Lexikon exportieren");
const QString exportSelectedTitle = QStringLiteral("Die %1 ausgewählten Zeilen exportieren");
const QString importTitle = QStringLiteral("Tabelle importieren");
const QString csvFilter = QStringLiteral("CSV-Datei, Semikolon getrennt (*.csv)");
const QString xlsxFilter = QStringLiteral("Excel-Arbeitsmappe (*.xlsx)");
const QString importFilter = QStringLiteral("CSV-Datei (*.csv *.txt)");
const QString allFilesFilter = QStringLiteral("Alle Dateien (*)");
const QString defaultExportName = QStringLiteral("Lexikon");
// The name of the step in the Edit menu's "Rückgängig: …".
const QString importStep = QStringLiteral("Importieren");
const QString exportWriteProtectedNotice = QStringLiteral("Die Datei ist schreibgeschützt!");
const QString exportFolderNotWritableNotice =
    QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis %1.");
const QString exportOverLexiconNotice =
    QStringLiteral("Das Lexikon kann nicht in seine eigene Datei exportiert werden. Bitte wählen "
                   "Sie einen anderen Namen.");
const QString exportNotCreatedNotice = QStringLiteral("Die Datei %1 konnte nicht angelegt werden.");
const QString exportFailedNotice =
    QStringLiteral("Die Datei %1 konnte nicht geschrieben werden. Eine ältere Datei dieses Namens "
                   "ist unverändert geblieben.");
const QString tooManyRowsNotice =
    QStringLiteral("Das Lexikon passt nicht in eine Arbeitsmappe: ab Zeile %1 („%2“) ist kein "
                   "Platz mehr, ein Tabellenblatt fasst höchstens %3 Einträge. Es wurde nichts "
                   "geschrieben.");
const QString cellTooLongNotice =
    QStringLiteral("Zeile %1 („%2“) passt nicht in eine Arbeitsmappe: die Spalte „%3“ hat %4 "
                   "Zeichen, eine Zelle fasst höchstens %5. Es wurde nichts geschrieben.");
const QString nothingToImportNotice =
    QStringLiteral("Die Datei enthält keine Zeilen für die gewählten Spalten.");
// A term longer than this is cut in a notice, e.g. 55 characters become the first 40 followed by
// "…".
constexpr int termInNoticeCharacters = 40;

// Where the file dialogs of import and export start: beside the lexicon file, else on the
// desktop, else in the home folder.
QString startFolder(const QString& lexiconFile) {
    // An empty lexicon name, or a lexicon whose folder is gone, falls through to the desktop, and
    // a missing desktop falls through to the home folder.
    if (!lexiconFile.isEmpty() && QFileInfo(QFileInfo(lexiconFile).absolutePath()).isDir())
        return QFileInfo(lexiconFile).absolutePath();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString number(qint64 value) {
    // German digit grouping, so 1048576 is shown as "1.048.576".
    return QLocale(QLocale::German).toString(value);
}

// A misfit with a negative column means the sheet runs out of rows; otherwise one cell is too
// long. tableRow counts from 0 and is shown from 1, so table row 0 appears as "Zeile 1".
QString misfitNotice(const LexiconTable& table, const XlsxMisfit& misfit) {
    QString term = table.cell(misfit.tableRow, 0).simplified();
    if (term.size() > termInNoticeCharacters)
        term = term.left(termInNoticeCharacters) + QStringLiteral("…");
    const QString row = number(misfit.tableRow + 1);
    if (misfit.column < 0)
        return tooManyRowsNotice.arg(row, term, number(maxXlsxDataRows));
    return cellTooLongNotice.arg(row, term, table.headings().value(misfit.column),
                                 number(misfit.characters), number(maxXlsxCellCharacters));
}
} // namespace

void Lexikon::exportSpreadsheet() {
    guarded(QStringLiteral("Lexikon/Exportieren"), ReportFailure::Caught, [&] {
        // Several selected rows are the rows to export; one selected row is where the user
        // happens to be, and the whole lexicon goes.
        std::vector<qint64> rows;
        // A selection can hold several ranges covering the same rows, e.g. ranges 2–4 and 3–5 give
        // 2,3,4,3,4,5; sorting and unique turn this into 2,3,4,5.
        for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
            for (qint64 row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        // An empty row list stands for the whole lexicon, both in the title and in ExportRows.
        if (rows.size() < 2)
            rows.clear();
        const QString title =
            rows.empty() ? exportAllTitle : exportSelectedTitle.arg(number(qint64(rows.size())));

        // completeBaseName drops only the last suffix, so a lexicon named "a.b.lex" proposes
        // "a.b.csv".
        const QString base = m_lexikonDatei.isEmpty()
                                 ? defaultExportName
                                 : QFileInfo(m_lexikonDatei).completeBaseName();
        const QString proposed =
            QDir(startFolder(m_lexikonDatei)).filePath(base + QStringLiteral(".csv"));
        const Prompts::ExportChoice choice =
            m_prompts->exportFile(this, title, proposed, {csvFilter, xlsxFilter}, csvFilter);
        if (choice.path.isEmpty())
            return;
        const QString path = choice.path;
        // The filter the user chose gives a format, and exportFormatFor receives it together with
        // the path to pick the format that is written.
        const SpreadsheetFormat format = exportFormatFor(
            path, choice.filter == xlsxFilter ? SpreadsheetFormat::Xlsx : SpreadsheetFormat::Csv);
        // canonicalFilePath is empty for a file that does not exist, so without the exists check
        // an unsaved or vanished lexicon would compare equal to any new export path.
        if (!m_lexikonDatei.isEmpty() && QFileInfo::exists(m_lexikonDatei) &&
            QFileInfo(path).canonicalFilePath() == QFileInfo(m_lexikonDatei).canonicalFilePath()) {
            hinweis(exportOverLexiconNotice);
            return;
        }
        if (isWriteProtected(path)) {
            hinweis(exportWriteProtectedNotice);
            return;
        }
        if (!isFolderWritable(path)) {
            hinweis(exportFolderNotWritableNotice.arg(
                QDir::toNativeSeparators(QFileInfo(path).absolutePath())));
            return;
        }
        // The rows vector is moved in here and is not used afterwards.
        const ExportRows exported{*m_table, std::move(rows)};
        if (format == SpreadsheetFormat::Xlsx) {
            // Workbook limits are checked before anything is written, which is why both misfit
            // notices can say that nothing was written.
            if (const std::optional<XlsxMisfit> misfit = findXlsxMisfit(exported)) {
                hinweis(misfitNotice(*m_table, *misfit));
                return;
            }
        }
        const QString shownPath = QDir::toNativeSeparators(path);
        // CannotWrite and TooLarge share one notice, which tells the user that an older file of
        // this name has stayed unchanged.
        switch (exportSpreadsheetFile(exported, format, path)) {
        case ExportOutcome::Written:
            break;
        case ExportOutcome::CannotCreate:
            hinweis(exportNotCreatedNotice.arg(shownPath));
            break;
        case ExportOutcome::CannotWrite:
        case ExportOutcome::TooLarge:
            hinweis(exportFailedNotice.arg(shownPath));
            break;
        }
    });
}

void Lexikon::importSpreadsheet() {
    guarded(QStringLiteral("Lexikon/Importieren"), ReportFailure::Caught, [&] {
        const QString path = m_prompts->openFile(this, importTitle, startFolder(m_lexikonDatei),
                                                 {importFilter, allFilesFilter}, importFilter);
        // An empty path means the dialog was cancelled, and nothing has been touched yet.
        if (path.isEmpty())
            return;
        // This runs before the file is read and before the import dialog, so it runs even if the
        // user then cancels that dialog.
        secureUnsavedWork();
        CsvDocument document = readCsvDocument(path);
        const std::optional<ImportSettings> settings =
            m_prompts->askImport(this, path, document, m_table->headings());
        if (!settings || !settings->takesAnyColumn())
            return;
        // Only document.utf8 is moved out; reencodedLines is still read from the document below.
        LexiconBlock block = importRows(std::move(document.utf8), *settings);
        if (block.rows.empty()) {
            hinweis(nothingToImportNotice);
            return;
        }
        {
            // One step: the rows, the sort and the removed duplicates go back together.
            const auto step = m_history->begin(importStep, true);
            m_history->appendBlock({}, std::move(block));
            sortByTerm();
            m_history->removeDuplicates({}, LexiconTable::Duplicate::Entry);
        }
        // The row count is refreshed only after the step has closed and duplicates are gone.
        showRowCount();
        if (document.reencodedLines > 0)
            hinweis(reencodedNotice(document.reencodedLines));
    });
}
