// CSV writing and reading, the workbook export and its limits, and the file safety of both.
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/spreadsheetcsv.h"
#include "lexicon/spreadsheetexport.h"
#include "lexicon/spreadsheetimport.h"
#include "support/files.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/file.h>
#include <sys/resource.h>

#include <array>
#include <stdexcept>

namespace {
using Row = std::array<QString, 4>;

// Appends one empty row per entry and then sets all four cells, so every text goes in as it
// stands, even one that starts with a blank.
void fill(LexiconTable& table, const QList<Row>& rows) {
    for (const Row& row : rows) {
        table.appendRow();
        for (int column = 0; column < 4; ++column)
            table.setCell(table.lastIndex(), column, row[column]);
    }
}

QList<Row> rowsOf(const LexiconTable& table) {
    QList<Row> rows;
    for (qint64 r = 0; r < table.count(); ++r)
        rows.append({table.cell(r, 0), table.cell(r, 1), table.cell(r, 2), table.cell(r, 3)});
    return rows;
}

// Writes the rows to an in-memory buffer and returns its bytes. {table, {}} exports every row
// except blank ones, as csvFileLayout shows; a list of row numbers exports only those rows, in
// that order.
QByteArray csvOf(const ExportRows& rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeCsv(rows, buffer);
    return buffer.data();
}

// The rows a CSV gives when imported as proposed into an empty lexicon.
QList<Row> imported(const QByteArray& csv) {
    // fromBytes finds the encoding and the separator and turns the bytes into UTF-8.
    CsvDocument document = CsvDocument::fromBytes(csv);
    // Uses the settings proposed for this document against the headings of a new, empty table.
    const ImportSettings settings = proposeImportSettings(document, LexiconTable().headings());
    LexiconTable table;
    // utf8 is moved into importRows, and document is not read afterwards.
    table.appendBlock(importRows(std::move(document.utf8), settings));
    return rowsOf(table);
}

// Rows with what a spreadsheet file makes hard: quotes, separators, line breaks in all three
// conventions, formula starts, apostrophes, umlauts and characters beyond the first plane.
} // namespace

// Registers SpreadsheetFormat so it can be a column of test data.
Q_DECLARE_METATYPE(SpreadsheetFormat)

namespace {
// Both round trips, through CSV and through the workbook, must give these rows back unchanged
// except column 1, whose CR LF and lone CR come back as LF. Several cells start with =, +, -, @ or
// an apostrophe, so the formula guard is exercised in both directions.
const QList<Row> awkwardRows = {
    {"Abt", "Vorsteher eines Klosters", "Beruf", "abbot"},
    {"Ackermann", "Bauer; \"Ackerbürger\", auch \"Hüfner\"", "Beruf", "farmer"},
    {"-bach", "Endung von Ortsnamen\nnach einem Bach", "Wortteil", ""},
    {"=SUMME(A1)", "sieht aus wie eine Formel", "", "+1"},
    {"'=schon geschützt", "zwei Apostrophe nach dem Export", "@", "'plain"},
    {"Zeile", "erste\r\nzweite\rdritte\n\nfünfte", "", ""},
    {"Tab\tinnen", "Komma, Semikolon; Anführung \" Ende", "Art", "𝔊othic"},
    // U+2028 and U+2029 end no line of a lexicon file: kept in every cell.
    {"Zeilen\u2028trenner", "Absatz\u2029trenner", "Art\u2029zwei", "line\u2028separator"},
    // Text that reads like a workbook's character escape, and the escape of "_" itself.
    {"_x000D_", "wörtlich _x000d_ und _x005F_x0041_", "_X0041_", "a_x00e4_"},
};
} // namespace

class TestSpreadsheet : public QObject {
    Q_OBJECT

private slots:
    // With the separator ';', a field is quoted only if it holds ';', a quote or a line break, so
    // "a, b" stays bare. Quotes inside are doubled, and CR LF and lone CR become LF. A field
    // starting with =, +, - or @ gets an apostrophe in front, placed inside the quotes when it
    // needs them. An apostrophe already before a formula sign gets a second one, while an
    // apostrophe before other text, or a formula sign later in the field, is left alone.
    void fieldQuoting_data() {
        QTest::addColumn<QByteArray>("field");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain text stays as it is") << QByteArray("Abt") << QByteArray("Abt");
        QTest::newRow("empty field") << QByteArray("") << QByteArray("");
        QTest::newRow("comma needs no quotes") << QByteArray("a, b") << QByteArray("a, b");
        QTest::newRow("separator quoted") << QByteArray("a;b") << QByteArray("\"a;b\"");
        QTest::newRow("quote doubled")
            << QByteArray("sagt \"ja\"") << QByteArray("\"sagt \"\"ja\"\"\"");
        QTest::newRow("LF kept inside quotes") << QByteArray("a\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("CR LF becomes LF") << QByteArray("a\r\nb") << QByteArray("\"a\nb\"");
        QTest::newRow("lone CR becomes LF") << QByteArray("a\rb") << QByteArray("\"a\nb\"");
        QTest::newRow("equals sign guarded") << QByteArray("=1+2") << QByteArray("'=1+2");
        QTest::newRow("plus guarded") << QByteArray("+49") << QByteArray("'+49");
        QTest::newRow("minus guarded") << QByteArray("-bach") << QByteArray("'-bach");
        QTest::newRow("at sign guarded") << QByteArray("@x") << QByteArray("'@x");
        QTest::newRow("guard inside quotes") << QByteArray("=a;b") << QByteArray("\"'=a;b\"");
        QTest::newRow("apostrophe before formula gets another")
            << QByteArray("'=a") << QByteArray("''=a");
        QTest::newRow("apostrophe before text stays alone") << QByteArray("'s") << QByteArray("'s");
        QTest::newRow("formula sign later is no formula") << QByteArray("a=b") << QByteArray("a=b");
    }
    void fieldQuoting() {
        QFETCH(QByteArray, field);
        QFETCH(QByteArray, written);
        QByteArray out;
        Csv::appendField(out, field, ';');
        QCOMPARE(out, written);
        // Reading the record gives back the field with its line breaks as LF.
        out.append(Csv::recordEnd);
        std::vector<QByteArrayView> fields;
        Csv::Reader reader(out, ';');
        QVERIFY(reader.next(fields));
        QCOMPARE(fields.size(), size_t(1));
        QByteArray expected = field;
        expected.replace("\r\n", "\n").replace('\r', '\n');
        // withoutFormulaGuard takes the guard off again: "'=1+2" reads as "=1+2" and "''=a" as
        // "'=a", while "'s" stays "'s".
        QCOMPARE(Csv::withoutFormulaGuard(fields[0]).toByteArray(), expected);
    }

    // A record ends at CR LF, LF or a lone CR, and the last record needs no line end; an empty
    // line is a record of one empty field. Inside quotes, separators and line breaks stay as they
    // are, CR LF included, and a doubled quote reads as one quote. A quote inside an unquoted
    // field is kept, text after a closing quote joins the field ("ab" followed by cd gives abcd),
    // and a quote that is never closed runs to the end of the input.
    void records_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("records"); // fields joined by "|"
        QTest::newRow("CR LF record ends")
            << QByteArray("a;b\r\nc;d\r\n") << QStringList{"a|b", "c|d"};
        QTest::newRow("LF and CR record ends")
            << QByteArray("a;b\nc;d\re") << QStringList{"a|b", "c|d", "e"};
        QTest::newRow("no line end at the end") << QByteArray("a;b") << QStringList{"a|b"};
        QTest::newRow("empty fields") << QByteArray(";;\r\n") << QStringList{"||"};
        QTest::newRow("empty line") << QByteArray("a\r\n\r\nb") << QStringList{"a", "", "b"};
        QTest::newRow("quoted separator and quotes")
            << QByteArray("\"a;\"\"x\"\"\";b") << QStringList{"a;\"x\"|b"};
        QTest::newRow("line breaks inside quotes")
            << QByteArray("\"x\r\ny\";z\r\nw") << QStringList{"x\r\ny|z", "w"};
        QTest::newRow("quote inside an unquoted field")
            << QByteArray("5\" Zoll;b") << QStringList{"5\" Zoll|b"};
        QTest::newRow("text after the closing quote")
            << QByteArray("\"ab\"cd;e") << QStringList{"abcd|e"};
        QTest::newRow("quote never closed") << QByteArray("\"ab;c\nd") << QStringList{"ab;c\nd"};
    }
    void records() {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, records);
        QStringList read;
        Csv::Reader reader(text, ';');
        std::vector<QByteArrayView> fields;
        // next fills fields with the next record's fields and returns false once no record is
        // left.
        while (reader.next(fields)) {
            QStringList joined;
            for (QByteArrayView field : fields)
                joined.append(QString::fromUtf8(field));
            read.append(joined.join(QLatin1Char('|')));
        }
        QCOMPARE(read, records);
    }

    // In the fifth row each line holds two semicolons while only the first holds a comma, and ';'
    // is expected. In the sixth row each line holds three commas while only the first holds a
    // semicolon, and ',' is expected. A single column gives ';'. reencodedLines counts the lines
    // read as Windows-1252.
    void detection_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("firstField");
        QTest::addColumn<qint64>("reencodedLines");
        QTest::newRow("semicolons")
            << QByteArray("Begriff;Deutsch\r\nAbt;Vorsteher\r\n") << ';' << "Begriff" << qint64(0);
        QTest::newRow("commas") << QByteArray("Begriff,Deutsch\nAbt,Vorsteher\n") << ','
                                << "Begriff" << qint64(0);
        QTest::newRow("tabs") << QByteArray("Begriff\tDeutsch\nAbt\tVorsteher\n") << '\t'
                              << "Begriff" << qint64(0);
        QTest::newRow("commas in text, semicolons between fields")
            << QByteArray("Abt;Vorsteher, Leiter;Beruf\nAcker;Feld;Land\n") << ';' << "Abt"
            << qint64(0);
        QTest::newRow("semicolons in text, commas between fields")
            << QByteArray("Abt,Vorsteher; Leiter,Beruf,abbot\nAcker,Feld,Land,field\n") << ','
            << "Abt" << qint64(0);
        QTest::newRow("separators inside quotes do not count")
            << QByteArray("\"a,b,c\";d\n\"e,f\";g\n") << ';' << "a,b,c" << qint64(0);
        QTest::newRow("one column") << QByteArray("Abt\nAcker\n") << ';' << "Abt" << qint64(0);
        QTest::newRow("UTF-8 with byte-order mark")
            << QByteArray("\xEF\xBB\xBF\xC3\x84"
                          "bte;x\n")
            << ';' << QString::fromUtf8("Äbte") << qint64(0);
        QTest::newRow("Windows-1252 line among UTF-8 lines")
            << QByteArray("\xC3\x9C"
                          "ber;x\n\xC4"
                          "bte;y\n")
            << ';' << QString::fromUtf8("Über") << qint64(1);
        QTest::newRow("Windows-1252 throughout") << QByteArray("\x80"
                                                               "uro;\x93x\x94\n")
                                                 << ';' << QString::fromUtf8("€uro") << qint64(1);
        // The length is passed explicitly because the literal contains zero bytes, at which the
        // one-argument QByteArray constructor would stop; the other rows with a size do the same.
        QTest::newRow("UTF-16 with byte-order mark") << QByteArray("\xFF\xFE"
                                                                   "A\0b\0t\0\t\0x\0\n\0",
                                                                   14)
                                                     << '\t' << "Abt" << qint64(0);
        // Told by its pattern, as a family tree's UTF-16 is.
        QTest::newRow("UTF-16 little-endian without byte-order mark")
            << QByteArray("\xC4\0b\0t\0\t\0x\0\n\0", 12) << '\t' << QString::fromUtf8("Äbt")
            << qint64(0);
        QTest::newRow("UTF-16 big-endian without byte-order mark")
            << QByteArray("\0A\0b\0t\0;\0x\0\n", 12) << ';' << "Abt" << qint64(0);
    }

    // Bytes that are no text are named, and give no rows.
    void notTextIsNamed_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("seems");
        // The expected names are the German texts the document puts in notText.
        QTest::newRow("a PDF file") << QByteArray("%PDF-1.4\n%\xE2\xE3\n1 0 obj\n") << "eine PDF-Datei";
        QTest::newRow("a zip archive") << QByteArray("PK\x03\x04\x14\0\0\0abc", 11)
                                       << "ein ZIP-Archiv";
        QTest::newRow("an old Office file")
            << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10)
            << "ein Dokument im alten Office-Format (etwa eine Excel-Arbeitsmappe .xls)";
        // Every second byte is zero, as in little-endian UTF-16, yet the bytes are named a binary
        // file rather than read as text.
        QTest::newRow("small numbers, not UTF-16") << QByteArray("\x01\0\x02\0\x03\0\x04\0", 8)
                                                   << "eine Binärdatei";
    }
    void notTextIsNamed() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, seems);
        const CsvDocument document = CsvDocument::fromBytes(bytes);
        QCOMPARE(document.notText, seems);
        // Such bytes give no UTF-8 text at all, so nothing can be imported from them.
        QVERIFY(document.utf8.isEmpty());
    }

    // The workbook this program writes is named as what it is.
    void ownWorkbookIsNoText() {
        // Exports a real one-row workbook and hands its bytes to the CSV reader, which must
        // recognise the file rather than read it as text.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Liste.xlsx"));
        LexiconTable table;
        fill(table, {{"Abt", "Vorsteher", "", ""}});
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                 ExportOutcome::Written);
        QCOMPARE(CsvDocument::fromBytes(readFile(path)).notText,
                 QStringLiteral("eine Excel-Arbeitsmappe (.xlsx)"));
    }
    void detection() {
        QFETCH(QByteArray, bytes);
        QFETCH(char, separator);
        QFETCH(QString, firstField);
        QFETCH(qint64, reencodedLines);
        const CsvDocument document = CsvDocument::fromBytes(bytes);
        QCOMPARE(document.separator, separator);
        QCOMPARE(document.reencodedLines, reencodedLines);
        // utf8 is UTF-8 whatever the input encoding, so the UTF-16 and Windows-1252 rows must give
        // the same first field a UTF-8 file would.
        const QList<QStringList> records = csvRecords(document.utf8, document.separator, 1);
        QVERIFY(!records.isEmpty());
        QCOMPARE(records[0].value(0), firstField);
    }

    // The expected bytes show the layout: the UTF-8 byte-order mark, the headings, then rows with
    // ';' between cells and CR LF at each end. Cells are trimmed, so "  Abt " becomes Abt, and the
    // explanation loses its final line break while its inner CR LF becomes LF and puts the cell in
    // quotes. The row holding only a blank and a tab is left out, and empty cells leave nothing
    // between the separators.
    void csvFileLayout() {
        LexiconTable table;
        table.setHeadingList({"Begriff", "Deutsch", "Art", "Englisch"});
        fill(table, {{"  Abt ", "Vorsteher\r\neines Klosters\n", "Beruf", "abbot"},
                     {" ", "\t", "", ""},
                     {"Acker", "Feld", "", ""}});
        QCOMPARE(csvOf({table, {}}), QByteArray("\xEF\xBB\xBF"
                                                "Begriff;Deutsch;Art;Englisch\r\n"
                                                "Abt;\"Vorsteher\neines Klosters\";Beruf;abbot\r\n"
                                                "Acker;Feld;;\r\n"));
        // Only the rows given, in their order.
        QCOMPARE(csvOf({table, {2, 0}}),
                 QByteArray("\xEF\xBB\xBF"
                            "Begriff;Deutsch;Art;Englisch\r\n"
                            "Acker;Feld;;\r\n"
                            "Abt;\"Vorsteher\neines Klosters\";Beruf;abbot\r\n"));
    }

    void csvRoundTrip() {
        LexiconTable table;
        fill(table, awkwardRows);
        QList<Row> expected = awkwardRows;
        // The explanation's line breaks come back as the lexicon's own; a tab inside a term stays.
        for (Row& row : expected)
            row[1]
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // Every cell comes back because import removes the guards that export added. "-bach" and
        // "=SUMME(A1)" return as they were, and "'=schon geschützt", written with two apostrophes,
        // is read back with one.
        QCOMPARE(imported(csvOf({table, {}})), expected);
    }

    // The cleaning an import applies, with the four fields mapped in order. Cells are trimmed and
    // '#' is removed wherever it stands. A line break in the term becomes a blank, while the
    // explanation keeps its breaks as LF, and "<br>" in any case is a break only in the
    // explanation. The formula guard comes off ("''-y" becomes "'-y", "'text" stays), U+2028 and
    // U+2029 stay in every cell, and fields after the fourth are dropped.
    void importCleaning_data() {
        QTest::addColumn<QByteArray>("csv");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("cells trimmed")
            << QByteArray("  Abt ;\t Vorsteher \r\n") << QStringList{"Abt", "Vorsteher", "", ""};
        QTest::newRow("hash removed everywhere")
            << QByteArray("A#bt;Vor#steher;#Beruf#;ab#bot")
            << QStringList{"Abt", "Vorsteher", "Beruf", "abbot"};
        QTest::newRow("line break in a term becomes a blank")
            << QByteArray("\"Ab\r\nt\";x") << QStringList{"Ab t", "x", "", ""};
        QTest::newRow("line breaks of the explanation kept")
            << QByteArray("Abt;\"eins\r\nzwei\rdrei\"")
            << QStringList{"Abt", "eins\nzwei\ndrei", "", ""};
        QTest::newRow("<br> in the explanation is a line break")
            << QByteArray("Abt;eins<br>zwei<BR>drei")
            << QStringList{"Abt", "eins\nzwei\ndrei", "", ""};
        QTest::newRow("<br> in a term stays")
            << QByteArray("a<br>b;x") << QStringList{"a<br>b", "x", "", ""};
        QTest::newRow("formula guard removed")
            << QByteArray("'=x;''-y;'text") << QStringList{"=x", "'-y", "'text", ""};
        QTest::newRow("line and paragraph separators kept")
            << QByteArray("a\xE2\x80\xA8" "b;x\xE2\x80\xA9" "y;c\xE2\x80\xA9" "d;e\xE2\x80\xA8" "f")
            << QStringList{"a\u2028b", "x\u2029y", "c\u2029d", "e\u2028f"};
        QTest::newRow("fields beyond the fourth ignored")
            << QByteArray("a;b;c;d;e;f") << QStringList{"a", "b", "c", "d"};
    }
    void importCleaning() {
        QFETCH(QByteArray, csv);
        QFETCH(QStringList, cells);
        // Only the separator and the mapping are set: field i goes into column i.
        ImportSettings settings;
        settings.separator = ';';
        settings.source = {0, 1, 2, 3};
        LexiconTable table;
        table.appendBlock(importRows(csv, settings));
        QCOMPARE(table.count(), 1);
        QCOMPARE(
            (QStringList{table.cell(0, 0), table.cell(0, 1), table.cell(0, 2), table.cell(0, 3)}),
            cells);
    }

    void importTakesTheChosenColumns() {
        ImportSettings settings;
        settings.separator = ',';
        settings.firstRowIsHeader = true;
        // source gives the field each column takes: column 0 from field 2, column 2 from field 0,
        // nothing for column 1, and field 5, beyond every record, for column 3. After the header,
        // "Beruf,?,Abt" gives Abt, "", Beruf, "". The records ",,", the empty line and ",zz," give
        // no row, since every cell they would fill is empty; zz sits in field 1, which no column
        // takes.
        settings.source = {2, ImportSettings::none, 0, 5};
        LexiconTable table;
        table.appendBlock(
            importRows("Art,x,Wort\nBeruf,?,Abt\n,,\n\n,zz,\nLand,,Acker\n", settings));
        QCOMPARE(rowsOf(table), (QList<Row>{{"Abt", "", "Beruf", ""}, {"Acker", "", "Land", ""}}));

        // One field into several columns: the rows are longer than their records.
        settings.firstRowIsHeader = false;
        // Field 0 goes into all four columns, and no column takes the extra x of the second
        // record.
        settings.source = {0, 0, 0, 0};
        LexiconTable twice;
        twice.appendBlock(importRows("Abt\nAcker,x\n", settings));
        QCOMPARE(rowsOf(twice),
                 (QList<Row>{{"Abt", "Abt", "Abt", "Abt"}, {"Acker", "Acker", "Acker", "Acker"}}));
    }

    // source lists, for each of the four columns in turn, the field it takes. "english, KATEGORIE,
    // Wort, Bedeutung" gives 2, 3, 1, 0: column 0 from Wort in field 2 and column 3 from english
    // in field 0, matched whatever their case. Names that match no column, such as Nr and Notes,
    // are passed over, and of two names for column 0 the first wins. A first row that names no
    // column counts as data, and its fields fill the columns in order, as many as there are.
    void proposal_data() {
        QTest::addColumn<QStringList>("firstRow");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QList<int>>("source");
        const int none = ImportSettings::none;
        QTest::newRow("the list's headings") << QStringList{"Begriff", "Deutsch", "Art", "Englisch"}
                                             << true << QList<int>{0, 1, 2, 3};
        QTest::newRow("other names, other order, any case")
            << QStringList{"english", "KATEGORIE", "Wort", "Bedeutung"} << true
            << QList<int>{2, 3, 1, 0};
        QTest::newRow("English names, extra columns")
            << QStringList{"Nr", "Term", "Explanation", "Notes"} << true
            << QList<int>{1, 2, none, none};
        QTest::newRow("Erklärung with blanks around it")
            << QStringList{"Term", " Erklärung "} << true << QList<int>{0, 1, none, none};
        QTest::newRow("two columns of one name: the first")
            << QStringList{"Wort", "Begriff"} << true << QList<int>{0, none, none, none};
        QTest::newRow("no header: columns in order")
            << QStringList{"Abt", "Vorsteher", "Beruf"} << false << QList<int>{0, 1, 2, none};
        QTest::newRow("own headings of the list")
            << QStringList{"Lemma", "Text", "Sorte", "Anglais"} << true << QList<int>{0, 1, 2, 3};
    }
    void proposal() {
        QFETCH(QStringList, firstRow);
        QFETCH(bool, header);
        QFETCH(QList<int>, source);
        // The last row checks a list whose own headings differ from the usual names; every other
        // row uses the headings of a new table.
        const QStringList own = QTest::currentDataTag() == QLatin1String("own headings of the list")
                                    ? QStringList{"Lemma", "Text", "Sorte", "Anglais"}
                                    : LexiconTable().headings();
        // Two records are given, the first row under test and a row of data, with ';' as the
        // separator.
        const ImportSettings settings =
            proposeImportSettings({firstRow, {"a", "b", "c"}}, ';', own);
        QCOMPARE(settings.firstRowIsHeader, header);
        QCOMPARE((QList<int>{settings.source.begin(), settings.source.end()}), source);
    }

    // The workbook read back with Python's zipfile: the sheet's name, the frozen header row, its
    // bold font, the wrapped explanation and every cell.
    void workbookReadBack() {
        // Without python3 the test is skipped rather than failed.
        const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
        if (python.isEmpty())
            QSKIP("python3 is needed to read the workbook back");
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Lexikon.xlsx"));
        LexiconTable table;
        table.setHeadingList({"Begriff", "Deutsch", "Art", "Englisch"});
        fill(table, awkwardRows);
        // A row holding only a blank is left out of the export, so the expected rows below have no
        // entry for it.
        fill(table, {{" ", "", "", ""}}); // left out as the save leaves it out
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                 ExportOutcome::Written);

        // The script reads the zip with Python's zipfile and ElementTree and prints JSON with
        // these fields: the sheet names; each row's four texts, taken from shared or inline
        // strings, with any other cell type giving a marker that fails the comparison; whether
        // each header cell's font is bold; whether each column-1 data cell wraps; whether the pane
        // is frozen below row 1; and the column widths. col turns a reference such as "C5" into
        // the zero-based column 2.
        const QString reader = QStringLiteral(R"(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
ns = {'m': 'http://schemas.openxmlformats.org/spreadsheetml/2006/main'}
z = zipfile.ZipFile(sys.argv[1])
shared = []
if 'xl/sharedStrings.xml' in z.namelist():
    for si in ET.fromstring(z.read('xl/sharedStrings.xml')).findall('m:si', ns):
        shared.append(''.join(t.text or '' for t in si.iter('{%s}t' % ns['m'])))
book = ET.fromstring(z.read('xl/workbook.xml'))
sheet = ET.fromstring(z.read('xl/worksheets/sheet1.xml'))
styles = ET.fromstring(z.read('xl/styles.xml'))
fonts = styles.find('m:fonts', ns).findall('m:font', ns)
xfs = styles.find('m:cellXfs', ns).findall('m:xf', ns)
def col(ref):
    n = 0
    for ch in re.match('[A-Z]+', ref).group(0):
        n = n * 26 + ord(ch) - 64
    return n - 1
rows, bold, wrapped = [], [], []
for row in sheet.find('m:sheetData', ns).findall('m:row', ns):
    cells = ['', '', '', '']
    for c in row.findall('m:c', ns):
        kind = c.get('t')
        if kind == 'inlineStr':
            text = ''.join(t.text or '' for t in c.iter('{%s}t' % ns['m']))
        elif kind == 's':
            text = shared[int(c.find('m:v', ns).text)]
        else:
            text = '<not a string: %s>' % kind
        i = col(c.get('r'))
        # A spreadsheet program reads "_xHHHH_" as the character HHHH.
        cells[i] = re.sub('_x([0-9A-Fa-f]{4})_', lambda m: chr(int(m.group(1), 16)), text)
        xf = xfs[int(c.get('s', '0'))]
        if len(rows) == 0:
            bold.append(fonts[int(xf.get('fontId', '0'))].find('m:b', ns) is not None)
        elif i == 1:
            a = xf.find('m:alignment', ns)
            wrapped.append(a is not None and a.get('wrapText') == '1')
    rows.append(cells)
pane = sheet.find('.//m:pane', ns)
print(json.dumps({
    'sheets': [s.get('name') for s in book.find('m:sheets', ns)],
    'rows': rows, 'bold': bold, 'wrapped': wrapped,
    'frozen': pane is not None and pane.get('ySplit') == '1' and pane.get('state') == 'frozen',
    'widths': [float(c.get('width')) for c in sheet.find('m:cols', ns)],
}))
)");
        QProcess process;
        // Runs the script with -c, passing the workbook's path as its first argument.
        process.start(python, {QStringLiteral("-c"), reader, path});
        QVERIFY(process.waitForFinished(60000));
        // Any output on standard error, such as a Python traceback, fails the test.
        QCOMPARE(process.readAllStandardError(), QByteArray());
        const QByteArray output = process.readAllStandardOutput();
        const QJsonObject book = QJsonDocument::fromJson(output).object();
        // If the output does not parse, the failure message shows it.
        QVERIFY2(!book.isEmpty(), output.constData());
        QCOMPARE(book.value("sheets").toArray(), QJsonArray({"Lexikon"}));
        QVERIFY(book.value("frozen").toBool());
        // All four header cells must be bold.
        QCOMPARE(book.value("bold").toArray(), QJsonArray({true, true, true, true}));
        for (const QJsonValue& wrapped : book.value("wrapped").toArray())
            QVERIFY(wrapped.toBool());
        QCOMPARE(book.value("widths").toArray().size(), 4);
        QList<Row> rows;
        for (const QJsonValue& row : book.value("rows").toArray()) {
            const QJsonArray cells = row.toArray();
            rows.append({cells[0].toString(), cells[1].toString(), cells[2].toString(),
                         cells[3].toString()});
        }
        // The headings set above come first, then every awkward row. The script turns each
        // "_xHHHH_" into its character, as a spreadsheet program reads it, so a cell such as
        // "_x000D_" only matches if the export wrote it in a form this reading gives back
        // unchanged.
        QList<Row> expected{{"Begriff", "Deutsch", "Art", "Englisch"}};
        for (Row row : awkwardRows) {
            // Every line break is one LF in a cell; formulas are text as they stand.
            row[1]
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                .replace(QLatin1Char('\r'), QLatin1Char('\n'));
            expected.append(row);
        }
        QCOMPARE(rows, expected);
    }

    // characters is the count the misfit must report. Cells are measured in UTF-16 units after
    // trimming, with CR LF counted as one character. max - 2 letters, CR LF and x make max - 2 + 1
    // + 1 = max and fit; max - 1 letters and "𝔊", which takes two units, make max + 1 and do not
    // fit. Blanks around a full cell are trimmed away.
    void workbookLimits_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<qint64>("characters"); // 0: fits, -1: a NUL it cannot store
        const QString full(maxXlsxCellCharacters, QLatin1Char('x'));
        QTest::newRow("explanation of the most characters fits") << 1 << full << qint64(0);
        QTest::newRow("one character more does not")
            << 1 << full + QLatin1Char('x') << maxXlsxCellCharacters + 1;
        QTest::newRow("CR LF counts as one character")
            << 1 << full.left(maxXlsxCellCharacters - 2) + QStringLiteral("\r\nx") << qint64(0);
        QTest::newRow("a character beyond the first plane counts twice")
            << 3 << full.left(maxXlsxCellCharacters - 1) + QStringLiteral("𝔊")
            << maxXlsxCellCharacters + 1;
        QTest::newRow("blanks around the cell are not written")
            << 0 << QStringLiteral("  ") + full + QStringLiteral("  ") << qint64(0);
        // A workbook cannot store a NUL; the text would be cut at it.
        QTest::newRow("a NUL in the explanation") << 1 << QStringLiteral("vor\u0000nach") << qint64(-1);
        QTest::newRow("a NUL in the English cell") << 3 << QString(QChar(u'\0')) << qint64(-1);
    }
    void workbookLimits() {
        QFETCH(int, column);
        QFETCH(QString, cell);
        QFETCH(qint64, characters);
        LexiconTable table;
        // Three rows, with the cell under test put into row 1, which the misfit must name.
        fill(table, {{"Abt", "kurz", "", ""}, {"Acker", "", "", ""}, {"Alt", "", "", ""}});
        table.setCell(1, column, cell);
        // findXlsxMisfit checks the rows without touching any file and reports the cell or row the
        // workbook cannot hold.
        const std::optional<XlsxMisfit> misfit = findXlsxMisfit({table, {}});
        QCOMPARE(misfit.has_value(), characters != 0);
        if (misfit) {
            QCOMPARE(misfit->tableRow, 1);
            QCOMPARE(misfit->column, column);
            QCOMPARE(misfit->nulCharacter, characters < 0);
            if (characters > 0)
                QCOMPARE(misfit->characters, characters);
            // Refused before anything is written: an older file stays whole.
            QTemporaryDir folder;
            const QString path = folder.filePath(QStringLiteral("alt.xlsx"));
            writeFile(path, "older");
            // The refused export returns TooLarge, and the older file at path keeps its bytes.
            QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                     ExportOutcome::TooLarge);
            QCOMPARE(readFile(path), QByteArray("older"));
        }
    }

    void workbookRowLimitNamesTheFirstRowBeyond() {
        // One short row over and over: a block of one byte per row.
        LexiconBlock block;
        // One byte per row: row r points at offset r with a term of length 1, so every term reads
        // "a" and the block stays small even for maxXlsxDataRows + 2 rows.
        block.bytes = QByteArray(maxXlsxDataRows + 2, 'a');
        for (qint64 r = 0; r < maxXlsxDataRows + 2; ++r)
            block.rows.push_back({quint64(r), {1, 0, 0, 0}});
        // With row 5 empty and not counted, maxXlsxDataRows + 1 rows are written. The first row
        // beyond the limit is therefore the last table row, maxXlsxDataRows + 1.
        block.rows[5].length = {0, 0, 0, 0}; // an empty row is not written and not counted
        LexiconTable table;
        table.appendBlock(std::move(block));
        const std::optional<XlsxMisfit> misfit = findXlsxMisfit({table, {}});
        QVERIFY(misfit);
        QCOMPARE(misfit->tableRow, maxXlsxDataRows + 1);
        // Column -1 marks the number of rows, not a single cell, as the reason.
        QCOMPARE(misfit->column, -1);

        // Refused before anything is written: an older file stays.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("alt.xlsx"));
        writeFile(path, "older");
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                 ExportOutcome::TooLarge);
        QCOMPARE(readFile(path), QByteArray("older"));
        // Only the older file remains in the folder, so no temporary file was left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{"alt.xlsx"});
        // Fewer rows fit.
        QVERIFY(!findXlsxMisfit({table, {0, 1, 2}}));
    }

    void failedExportLeavesTheOlderFile_data() {
        QTest::addColumn<SpreadsheetFormat>("format");
        QTest::addColumn<bool>("fullDisk"); // else a failure while the rows are written
        QTest::newRow("CSV, failure on the way") << SpreadsheetFormat::Csv << false;
        QTest::newRow("CSV, disk full") << SpreadsheetFormat::Csv << true;
        QTest::newRow("workbook, failure on the way") << SpreadsheetFormat::Xlsx << false;
        QTest::newRow("workbook, disk full") << SpreadsheetFormat::Xlsx << true;
    }
    void failedExportLeavesTheOlderFile() {
        QFETCH(SpreadsheetFormat, format);
        QFETCH(bool, fullDisk);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Liste"));
        // The same CSV bytes serve as the older file for both formats, since the test only checks
        // that they survive.
        const QByteArray older = "Begriff;Deutsch\r\nalt;bleibt\r\n";
        writeFile(path, older);
        // Text that does not compress: the workbook's zip has to be larger than the limit too.
        LexiconTable table;
        quint32 seed = 1;
        for (int i = 0; i < 3000; ++i) {
            QString text;
            for (int c = 0; c < 200; ++c) {
                // A linear congruential step seeded with 1, so the 3000 rows of 200 letters
                // (600,000 letters in all) are the same on every run; bits 16 and up pick each
                // letter from a to z.
                seed = seed * 1103515245 + 12345;
                text.append(QChar(u'a' + (seed >> 16) % 26));
            }
            fill(table, {{QStringLiteral("Begriff %1").arg(i), text, "", ""}});
        }
        if (fullDisk) {
            // A file-size limit on this process makes every write beyond it fail like a full disk.
            rlimit before{};
            ::getrlimit(RLIMIT_FSIZE, &before);
            rlimit limited = before;
            // 64 KiB, far below the 600,000 letters the export must write.
            limited.rlim_cur = 64 * 1024;
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &limited) == 0);
            const ExportOutcome outcome = exportSpreadsheetFile({table, {}}, format, path);
            ::setrlimit(RLIMIT_FSIZE, &before);
            QCOMPARE(outcome, ExportOutcome::CannotWrite);
        } else {
            // The hook passed to the export throws when it is handed 2500, and the exception must
            // come out of exportSpreadsheetFile.
            const auto failAt = [](qint64 i) {
                if (i == 2500)
                    throw std::runtime_error("failure for the test");
            };
            QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                                     exportSpreadsheetFile({table, {}}, format, path, failAt));
        }
        QCOMPARE(readFile(path), older);
        // No temporary file is left behind.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Liste"});
        // And the same export without the failure replaces it.
        QCOMPARE(exportSpreadsheetFile({table, {}}, format, path), ExportOutcome::Written);
        QVERIFY(readFile(path) != older);
    }

    // An export ended by force leaves its hidden temporary file; the next export to that target
    // removes it, but nothing that is not ours or that a running export still writes.
    void exportRemovesStaleTemporaries() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Liste.xlsx"));
        const QStringList names = {
            QStringLiteral(".Liste.xlsx.veltra-Ab12Cd"), // stale: removed
            QStringLiteral(".Liste.xlsx.veltra-Ef34Gh"), // locked by a running export: kept
            QStringLiteral(".Liste.xlsx.veltra-Ij56"),   // not our pattern: kept
            QStringLiteral(".Andere.xlsx.veltra-Kl78Mn"), // another target's: kept
            QStringLiteral(".Liste.xlsx.Op90Qr"),        // another program's: kept
        };
        // All five files get a modification time an hour back, so age alone cannot decide which
        // one goes.
        const QDateTime hourAgo = QDateTime::currentDateTime().addSecs(-3600);
        for (const QString& name : names) {
            writeFile(folder.filePath(name), "PK");
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(hourAgo, QFileDevice::FileModificationTime));
        }
        // An exclusive, non-blocking flock stands for an export that is still writing this file;
        // the export must leave a locked file in place.
        QFile running(folder.filePath(names[1]));
        QVERIFY(running.open(QIODevice::ReadOnly));
        QCOMPARE(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);
        LexiconTable table;
        fill(table, {{"Abt", "Vorsteher", "", ""}});
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Xlsx, path),
                 ExportOutcome::Written);
        QStringList left = QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
        // Only the first name, this target's stale file, must be gone; the other four and the
        // written target remain.
        QStringList expected = names.mid(1);
        expected.append(QStringLiteral("Liste.xlsx"));
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    void exportFollowsASymbolicLink() {
        QTemporaryDir folder;
        const QString real = folder.filePath(QStringLiteral("real.csv"));
        const QString link = folder.filePath(QStringLiteral("link.csv"));
        writeFile(real, "old");
        QVERIFY(QFile::link(real, link));
        LexiconTable table;
        fill(table, {{"Abt", "", "", ""}});
        QCOMPARE(exportSpreadsheetFile({table, {}}, SpreadsheetFormat::Csv, link),
                 ExportOutcome::Written);
        // The link is still a link, and the file it points at holds the new row, so the export
        // wrote to the link's target instead of replacing the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(readFile(real).contains("Abt"));
    }

    // An ending of .xlsx or .csv, in any case, overrides the chosen format; any other ending keeps
    // the choice.
    void formatByEnding_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<SpreadsheetFormat>("chosen");
        QTest::addColumn<SpreadsheetFormat>("format");
        QTest::newRow("xlsx typed, CSV chosen")
            << "a/Liste.XLSX" << SpreadsheetFormat::Csv << SpreadsheetFormat::Xlsx;
        QTest::newRow("csv typed, workbook chosen")
            << "Liste.csv" << SpreadsheetFormat::Xlsx << SpreadsheetFormat::Csv;
        QTest::newRow("other ending: the type chosen")
            << "Liste.txt" << SpreadsheetFormat::Xlsx << SpreadsheetFormat::Xlsx;
    }
    void formatByEnding() {
        QFETCH(QString, path);
        QFETCH(SpreadsheetFormat, chosen);
        QFETCH(SpreadsheetFormat, format);
        QCOMPARE(exportFormatFor(path, chosen), format);
    }
};

QTEST_GUILESS_MAIN(TestSpreadsheet)
#include "tst_spreadsheet.moc"
