// Workbooks and OpenDocument sheets read for the import: recognised by their content, each cell
// as text, several sheets, and a damaged file refused.
#include "lexicon/lexicontable.h"
#include "lexicon/spreadsheetcsv.h"
#include "lexicon/spreadsheetexport.h"
#include "lexicon/spreadsheetimport.h"
#include "lexicon/workbookimport.h"
#include "support/files.h"
#include "support/workbookfixtures.h"

#include <QTemporaryDir>
#include <QTest>

namespace {
// Each record of a sheet as its fields joined by "|" (as the import reads them, without the
// formula guard), trailing empty fields left out.
QStringList records(const CsvDocument& document) {
    QStringList result;
    for (QStringList record : csvRecords(document.utf8, document.separator, 1000)) {
        for (QString& field : record)
            field = QString::fromUtf8(Csv::withoutFormulaGuard(field.toUtf8()));
        while (!record.isEmpty() && record.constLast().isEmpty())
            record.removeLast();
        result.append(record.join(QLatin1Char('|')));
    }
    return result;
}

QStringList sheetNames(const std::vector<WorkbookSheet>& sheets) {
    QStringList names;
    for (const WorkbookSheet& sheet : sheets)
        names.append(sheet.name);
    return names;
}
} // namespace

class TestWorkbookImport : public QObject {
    Q_OBJECT
private slots:
    void cellsBecomeText_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("Excel workbook with a shared string table")
            << WorkbookFixtures::handWrittenXlsx() << int(WorkbookFormat::Xlsx)
            << WorkbookFixtures::cellCaseTexts;
        QTest::newRow("OpenDocument spreadsheet")
            << WorkbookFixtures::handWrittenOds() << int(WorkbookFormat::Ods)
            << WorkbookFixtures::odsCellCaseTexts();
    }
    void cellsBecomeText() {
        QFETCH(QByteArray, file);
        QFETCH(int, format);
        QFETCH(QStringList, texts);
        QCOMPARE(int(detectWorkbook(file)), format);
        const std::vector<WorkbookSheet> sheets = readWorkbook(file, WorkbookFormat(format));
        QCOMPARE(sheetNames(sheets), (QStringList{"Zellen", "Liste"}));
        QCOMPARE(records(sheets[0].document), texts);
        QCOMPARE(records(sheets[1].document), WorkbookFixtures::listRecords);
    }

    // The program's own export comes back cell for cell, line breaks, "#"-free formulas and all.
    void ownExportReadsBack() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Lexikon.xlsx"));
        LexiconTable table;
        table.setHeadingList({"Begriff", "Deutsch", "Art", "Englisch"});
        const QList<QStringList> rows{{"Abt", "Vorsteher\neines Klosters", "Beruf", "abbot"},
                                      {"=Zoll", "Abgabe; \"am Tor\"", "", "toll"},
                                      {"1724", "ein Jahr", "", ""}};
        for (const QStringList& row : rows) {
            table.appendRow();
            for (int column = 0; column < 4; ++column)
                table.setCell(table.lastIndex(), column, row[column]);
        }
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                 ExportOutcome::Written);
        const QByteArray file = readFile(path);
        QCOMPARE(detectWorkbook(file), WorkbookFormat::Xlsx);
        const std::vector<WorkbookSheet> sheets = readWorkbook(file, WorkbookFormat::Xlsx);
        QCOMPARE(sheetNames(sheets), QStringList{"Lexikon"});
        const CsvDocument& document = sheets[0].document;
        const ImportSettings settings = proposeImportSettings(document, table.headings());
        QVERIFY(settings.firstRowIsHeader);
        LexiconTable imported;
        imported.appendBlock(importRows(document.utf8, settings));
        QCOMPARE(imported.count(), rows.size());
        for (qint64 r = 0; r < imported.count(); ++r)
            for (int column = 0; column < 4; ++column)
                QCOMPARE(imported.cell(r, column), rows[r][column]);
    }

    void recognisedByContent_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("format");
        QTest::newRow("CSV text") << QByteArray("Begriff;Deutsch\r\nAbt;Vorsteher\r\n")
                                  << int(WorkbookFormat::None);
        QTest::newRow("empty file") << QByteArray() << int(WorkbookFormat::None);
        QTest::newRow("zip of other files")
            << ZipArchive::stored({{"liesmich.txt", "Hallo"}}) << int(WorkbookFormat::Damaged);
        QTest::newRow("gzip that is no Gnumeric file")
            << QByteArray("\x1F\x8B\x08\x00\x00\x00\x00\x00", 8) << int(WorkbookFormat::Damaged);
    }
    void recognisedByContent() {
        QFETCH(QByteArray, file);
        QFETCH(int, format);
        QCOMPARE(int(detectWorkbook(file)), format);
    }

    // A damaged workbook is refused as a whole, never read in part: by its content, or when
    // it is read.
    void damagedWorkbookIsRefused_data() {
        QTest::addColumn<QByteArray>("file");
        using WorkbookFixtures::Damage;
        const QByteArray xlsx = WorkbookFixtures::handWrittenXlsx();
        QTest::newRow("workbook cut short") << xlsx.left(xlsx.size() * 9 / 10);
        QByteArray shiftedParts = xlsx;
        shiftedParts.replace("</sheetData>", "</sheetDat>");
        QTest::newRow("parts not where the directory says") << shiftedParts;
        QTest::newRow("sheet XML broken")
            << WorkbookFixtures::handWrittenXlsx(Damage{"</sheetData>", "</sheetDat>"});
        QTest::newRow("sheet without inline strings broken") << WorkbookFixtures::handWrittenXlsx(
            Damage{R"(<c r="B3" t="s"><v>)", R"(<c r="B3" t="s"><v><)"});
        QTest::newRow("sheet of another kind")
            << WorkbookFixtures::handWrittenXlsx(Damage{"<worksheet ", "<worksheet-nicht "});
        QTest::newRow("shared string table broken")
            << WorkbookFixtures::handWrittenXlsx(Damage{"<si><t>", "<si><t><"});
        QTest::newRow("OpenDocument content broken")
            << WorkbookFixtures::handWrittenOds(Damage{"</table:table>", "</table:tabel>"});
    }
    void damagedWorkbookIsRefused() {
        QFETCH(QByteArray, file);
        const WorkbookFormat format = detectWorkbook(file);
        QVERIFY(format != WorkbookFormat::None);
        if (format != WorkbookFormat::Damaged)
            QVERIFY_THROWS_EXCEPTION(WorkbookError, readWorkbook(file, format));
    }
};

QTEST_GUILESS_MAIN(TestWorkbookImport)
#include "tst_workbookimport.moc"
