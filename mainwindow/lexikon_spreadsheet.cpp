// The main window's import from and export to spreadsheets; the file formats live in lexicon/,
// the import dialog in windows/.
#include "mainwindow/lexikon.h"

#include "lexicon/importcheck.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/spreadsheetexport.h"
#include "lexicon/spreadsheetimport.h"
#include "lexicon/workbookimport.h"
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
const QString importFilter = QStringLiteral(
    "Tabellen (*.csv *.txt *.xlsx *.ods *.xml *.gnumeric *.CSV *.TXT *.XLSX *.ODS *.XML)");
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
const QString exportNoRegularFileNotice =
    QStringLiteral("%1 ist keine gewöhnliche Datei (sondern etwa eine Pipe oder ein Gerät); dorthin "
                   "wird nicht exportiert. Bitte wählen Sie einen anderen Namen.");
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
const QString nulCharacterNotice =
    QStringLiteral("Zeile %1 („%2“) passt nicht in eine Arbeitsmappe: die Spalte „%3“ enthält "
                   "ein Nullzeichen, das eine Arbeitsmappe nicht speichern kann. Es wurde nichts "
                   "geschrieben.");
const QString notTextNotice =
    QStringLiteral("Die Datei „%1“ ist keine Textdatei, sie scheint %2 zu sein. Importiert werden "
                   "CSV-Dateien, Arbeitsmappen (.xlsx) und OpenDocument-Tabellen (.ods).");
const QString nothingToImportNotice =
    QStringLiteral("Die Datei enthält keine Zeilen für die gewählten Spalten.");
const QString damagedWorkbookNotice =
    QStringLiteral("Die Datei %1 ist beschädigt oder keine Arbeitsmappe, die gelesen werden kann. "
                   "Es wurde nichts übernommen.");
const QString emptyWorkbookNotice = QStringLiteral("Die Arbeitsmappe %1 enthält keine Zeilen.");
const QString importedCounts = QStringLiteral("%1 übernommen, %2 schon vorhanden.");
const QString importedOnly = QStringLiteral("%1 übernommen.");
const QString nothingNewNotice =
    QStringLiteral("Keine neuen Einträge übernommen: die %1 Zeilen der Datei stehen schon im "
                   "Lexikon.");
const QString nothingNewOneNotice =
    QStringLiteral("Keine neuen Einträge übernommen: die Zeile der Datei steht schon im Lexikon.");

// "1.234 Einträge übernommen, 56 waren schon vorhanden."
QString importCountsLine(qint64 added, qint64 present) {
    const QLocale german(QLocale::German);
    const QString entries = added == 1 ? QStringLiteral("1 Eintrag")
                                       : german.toString(added) + QStringLiteral(" Einträge");
    if (present == 0)
        return importedOnly.arg(entries);
    const QString were = present == 1 ? QStringLiteral("1 war")
                                      : german.toString(present) + QStringLiteral(" waren");
    return importedCounts.arg(entries, were);
}

// An import saves nothing: the notice says only how lines were read.
QString importReencodedNotice(qint64 lines) {
    if (lines == 1)
        return QStringLiteral("1 Zeile der Datei war nicht in UTF-8 geschrieben und wurde als "
                              "Windows-1252 gelesen.");
    return QStringLiteral("%1 Zeilen der Datei waren nicht in UTF-8 geschrieben und wurden als "
                          "Windows-1252 gelesen.")
        .arg(QLocale(QLocale::German).toString(lines));
}
constexpr int termInNoticeCharacters = 40;

// Where the file dialogs of import and export start: beside the lexicon file, else on the
// desktop, else in the home folder.
QString startFolder(const QString& lexiconFile) {
    if (!lexiconFile.isEmpty() && QFileInfo(QFileInfo(lexiconFile).absolutePath()).isDir())
        return QFileInfo(lexiconFile).absolutePath();
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QString number(qint64 value) {
    return QLocale(QLocale::German).toString(value);
}

QString misfitNotice(const LexiconTable& table, const XlsxMisfit& misfit) {
    QString term = table.cell(misfit.tableRow, 0).simplified();
    term.replace(QChar(u'\0'), QChar::ReplacementCharacter); // a NUL may be what does not fit
    if (term.size() > termInNoticeCharacters)
        term = term.left(termInNoticeCharacters) + QStringLiteral("…");
    const QString row = number(misfit.tableRow + 1);
    if (misfit.column < 0)
        return tooManyRowsNotice.arg(row, term, number(maxXlsxDataRows));
    if (misfit.nulCharacter)
        return nulCharacterNotice.arg(row, term, table.headings().value(misfit.column));
    return cellTooLongNotice.arg(row, term, table.headings().value(misfit.column),
                                 number(misfit.characters), number(maxXlsxCellCharacters));
}
} // namespace

void Lexikon::exportSpreadsheet() {
    guarded(QStringLiteral("Lexikon/Exportieren"), ReportFailure::Caught, [&] {
        // Several selected rows are the rows to export; one selected row is where the user
        // happens to be, and the whole lexicon goes.
        std::vector<qint64> rows;
        for (const QItemSelectionRange& range : ListBox1->selectionModel()->selection())
            for (qint64 row = range.top(); row <= range.bottom(); ++row)
                rows.push_back(row);
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        if (rows.size() < 2)
            rows.clear();
        const QString title =
            rows.empty() ? exportAllTitle : exportSelectedTitle.arg(number(qint64(rows.size())));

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
        const SpreadsheetFormat format = exportFormatFor(
            path, choice.filter == xlsxFilter ? SpreadsheetFormat::Xlsx : SpreadsheetFormat::Csv);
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
        const ExportRows exported{*m_table, std::move(rows)};
        if (format == SpreadsheetFormat::Xlsx) {
            if (const std::optional<XlsxMisfit> misfit = findXlsxMisfit(exported)) {
                hinweis(misfitNotice(*m_table, *misfit));
                return;
            }
        }
        const QString shownPath = QDir::toNativeSeparators(path);
        switch (exportSpreadsheetFile(exported, format, path)) {
        case ExportOutcome::Written:
            break;
        case ExportOutcome::CannotCreate:
            hinweis(exportNotCreatedNotice.arg(shownPath));
            break;
        case ExportOutcome::NoRegularFile:
            hinweis(exportNoRegularFileNotice.arg(shownPath));
            break;
        case ExportOutcome::CannotWrite:
        case ExportOutcome::TooLarge:
            hinweis(exportFailedNotice.arg(shownPath));
            break;
        }
    });
}

// The file to import as CSV text: a CSV file as it is, a workbook's sheet (asking which one when
// it has several) written as CSV. Nothing when the user cancelled or was told why not.
std::optional<CsvDocument> Lexikon::readImportDocument(const QString& path) {
    QByteArray bytes = readImportFile(path);
    const WorkbookFormat format = detectWorkbook(bytes);
    if (format == WorkbookFormat::None) {
        CsvDocument document = CsvDocument::fromBytes(std::move(bytes));
        if (!document.notText.isEmpty()) {
            hinweis(notTextNotice.arg(QFileInfo(path).fileName(), document.notText));
            return std::nullopt;
        }
        return document;
    }
    const QString shownPath = QDir::toNativeSeparators(path);
    std::vector<WorkbookSheet> sheets;
    try {
        if (format != WorkbookFormat::Damaged)
            sheets = readWorkbook(bytes, format);
    } catch (const WorkbookError&) {
        sheets.clear();
    }
    if (format == WorkbookFormat::Damaged || sheets.empty()) {
        hinweis(damagedWorkbookNotice.arg(shownPath));
        return std::nullopt;
    }
    bytes = QByteArray(); // the sheets hold what is needed
    // Sheets without any cell are not offered.
    std::erase_if(sheets, [](const WorkbookSheet& sheet) { return sheet.document.utf8.isEmpty(); });
    if (sheets.empty()) {
        hinweis(emptyWorkbookNotice.arg(shownPath));
        return std::nullopt;
    }
    size_t chosen = 0;
    if (sheets.size() > 1) {
        QStringList names;
        for (const WorkbookSheet& sheet : sheets)
            names.append(sheet.name);
        const std::optional<int> answer = m_prompts->askSheet(this, path, names);
        if (!answer || *answer < 0 || static_cast<size_t>(*answer) >= sheets.size())
            return std::nullopt;
        chosen = static_cast<size_t>(*answer);
    }
    return std::move(sheets[chosen].document);
}

void Lexikon::importSpreadsheet() {
    guarded(QStringLiteral("Lexikon/Importieren"), ReportFailure::Caught, [&] {
        const QString path = m_prompts->openFile(this, importTitle, startFolder(m_lexikonDatei),
                                                 {importFilter, allFilesFilter}, importFilter);
        if (path.isEmpty())
            return;
        secureUnsavedWork();
        std::optional<CsvDocument> document = readImportDocument(path);
        if (!document)
            return;
        const ImportCheck check(*m_table);
        const std::optional<ImportSettings> settings =
            m_prompts->askImport(this, path, *document, m_table->headings(), check);
        if (!settings || !settings->takesAnyColumn())
            return;
        const qint64 reencodedLines = document->reencodedLines;
        LexiconBlock block = importRows(std::move(document->utf8), *settings);
        document.reset();
        const auto incoming = static_cast<qint64>(block.rows.size());
        if (settings->onlyNewTerms)
            block = check.onlyNewTerms(std::move(block));
        QStringList lines;
        if (incoming == 0) {
            lines.append(nothingToImportNotice);
        } else if (check.count(block).newEntries == 0) {
            // Every row is in the lexicon already: nothing changes, and no step is recorded.
            lines.append(incoming == 1
                             ? nothingNewOneNotice
                             : nothingNewNotice.arg(QLocale(QLocale::German).toString(incoming)));
        } else {
            const qint64 before = m_table->count();
            {
                // One step: the rows, the sort and the removed duplicates go back together.
                const auto step = m_history->begin(importStep, true);
                m_history->appendBlock({}, std::move(block));
                sortByTerm();
                m_history->removeDuplicates({}, LexiconTable::Duplicate::Entry);
            }
            showRowCount();
            const qint64 added = std::max<qint64>(0, m_table->count() - before);
            lines.append(importCountsLine(added, std::max<qint64>(0, incoming - added)));
        }
        if (reencodedLines > 0)
            lines.append(importReencodedNotice(reencodedLines));
        hinweis(lines.join(QLatin1Char('\n')));
    });
}
