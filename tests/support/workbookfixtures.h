/*
 * Builds two small spreadsheet files in memory, an xlsx and an ods, with known content, plus the
 * texts a reader is expected to get from them. handWrittenXlsx writes each package part as an XML
 * string, numbering shared strings as the rows are written, and hands all parts to
 * ZipArchive::stored. handWrittenOds writes a single content part the same way. Both builders take
 * a Damage that rewrites selected parts before zipping, so a test can break one element while the
 * rest of the file stays intact. listRecords feeds both the second sheet of each file and its
 * expectations, so changing it changes both at once.
 */
#pragma once

#include "support/ziparchive.h"

#include <QByteArray>
#include <QStringList>

// Workbooks written by hand as spreadsheet programs write them. Their first sheet "Zellen" is a
// table of cell kinds: column A names the case, column B holds the cell; the expected text of each
// is in cellCaseTexts. Their second sheet "Liste" holds a header row and two entries.
namespace WorkbookFixtures {

// "name|text of column B" for each row of the sheet "Zellen" (a row without a text in column B
// is just the name).
inline const QStringList cellCaseTexts{
    "Zahl|1724",
    "Bruch|3.5",
    "Zahl mit Tausenderformat|1234567",
    "Datum|15.03.2023",
    "Datum vor 1900|12.03.1724",
    "Datum mit Uhrzeit|12.03.1724 14:30",
    "Formel mit Zahl|2",
    "Formel mit Text|ab",
    "Wahrheitswert|WAHR",
    "Text mit Formatierung|Zehnt (Abgabe)",
    "Text mit =|=SUMME(A1)",
    "leer",
    "verbunden|oben",
};

// The orcus of Debian 12 hands over neither the stored text of an OpenDocument formula nor a truth
// value: those cells come in empty.
inline QStringList odsCellCaseTexts() {
    // Copies the shared expectations, then removes the column-B text of the two cases the ODS
    // reader leaves empty. replaceInStrings works on substrings, so "Formel mit Text|ab" becomes
    // "Formel mit Text", the form cellCaseTexts uses for a row with no text in column B.
    QStringList texts = cellCaseTexts;
    texts.replaceInStrings(QStringLiteral("Formel mit Text|ab"), QStringLiteral("Formel mit Text"));
    texts.replaceInStrings(QStringLiteral("Wahrheitswert|WAHR"), QStringLiteral("Wahrheitswert"));
    return texts;
}

// Rows of the sheet "Liste", header first. Both builders split each record at '|' into columns A
// and B, so the second sheet and its expectations come from this one list.
inline const QStringList listRecords{"Begriff|Erklärung", "Abt|Vorsteher eines Klosters",
                                     "Zoll|Abgabe"};

// Put in front of every XML part of both packages.
inline const QByteArray xmlHead = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";

// A change made to each part before it is zipped, to damage a file where it shows.
struct Damage {
    // The bytes to look for. Empty means no damage, which is what the builders' default argument
    // gives.
    QByteArray from;
    QByteArray to;
    // QByteArray::replace changes every occurrence in each part passed through apply, so a pattern
    // that occurs in several parts damages all of them.
    QByteArray apply(QByteArray part) const { return from.isEmpty() ? part : part.replace(from, to); }
};

// An Excel workbook with a shared string table, a custom and a built-in date format, formulas
// with their stored results and a merged area.
inline QByteArray handWrittenXlsx(const Damage& damage = {}) {
    // The SpreadsheetML namespace. It is the default namespace of the workbook, styles, shared
    // strings and both sheets.
    const QByteArray main = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const QByteArray relationships =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const QByteArray contentTypes =
        xmlHead +
        R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
        R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
        R"(<Default Extension="xml" ContentType="application/xml"/>)"
        R"(<Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/worksheets/sheet2.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>)"
        R"(<Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/>)"
        R"(<Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/>)"
        R"(</Types>)";
    // Points the package root at xl/workbook.xml; a reader reaches the workbook only through this
    // relation.
    const QByteArray rootRelations =
        xmlHead +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type=")" + relationships +
        R"(/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
    // The order of the sheet elements makes "Zellen" the first sheet. Their r:id values rId1 and
    // rId2 name sheet1.xml and sheet2.xml in workbookRelations below.
    const QByteArray workbook = xmlHead + R"(<workbook xmlns=")" + main + R"(" xmlns:r=")" +
                                relationships +
                                R"("><sheets><sheet name="Zellen" sheetId="1" r:id="rId1"/>)"
                                R"(<sheet name="Liste" sheetId="2" r:id="rId2"/></sheets></workbook>)";
    // Also links the shared string table as rId3 and the styles as rId4; a reader that follows
    // relations finds them only from here.
    const QByteArray workbookRelations =
        xmlHead +
        R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Id="rId1" Type=")" + relationships +
        R"(/worksheet" Target="worksheets/sheet1.xml"/>)"
        R"(<Relationship Id="rId2" Type=")" + relationships +
        R"(/worksheet" Target="worksheets/sheet2.xml"/>)"
        R"(<Relationship Id="rId3" Type=")" + relationships +
        R"(/sharedStrings" Target="sharedStrings.xml"/>)"
        R"(<Relationship Id="rId4" Type=")" + relationships +
        R"(/styles" Target="styles.xml"/></Relationships>)";
    // Cell formats: 0 plain, 1 the custom date format 164, 2 the built-in date 14, 3 the built-in
    // "#,##0.00", 4 date and time.
    const QByteArray styles =
        xmlHead + R"(<styleSheet xmlns=")" + main +
        R"("><numFmts count="2"><numFmt numFmtId="164" formatCode="DD\.MM\.YYYY;@"/>)"
        R"(<numFmt numFmtId="165" formatCode="[$-407]DD.MM.YYYY\ HH:MM"/></numFmts>)"
        R"(<fonts count="1"><font><sz val="11"/><name val="Calibri"/></font></fonts>)"
        R"(<fills count="1"><fill><patternFill patternType="none"/></fill></fills>)"
        R"(<borders count="1"><border/></borders>)"
        R"(<cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs>)"
        R"(<cellXfs count="5"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/>)"
        R"(<xf numFmtId="164" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
        R"(<xf numFmtId="14" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
        R"(<xf numFmtId="4" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
        R"(<xf numFmtId="165" fontId="0" fillId="0" borderId="0" xfId="0" applyNumberFormat="1"/>)"
        R"(</cellXfs></styleSheet>)";
    // Filled last, once strings holds every entry of both sheets.
    QByteArray shared;
    QList<QByteArray> strings;
    // Appends a new entry on each call without looking for an equal one, so every text gets its
    // own index: the first call returns "0", the fifth "4".
    const auto sharedIndex = [&](const QByteArray& text) {
        strings.append("<si><t>" + text + "</t></si>");
        return QByteArray::number(strings.size() - 1);
    };
    QByteArray cells;
    // Row numbers start at 1 because caseRow increments before use.
    int row = 0;
    // Writes one row: column A as a shared string holding the case name, then cellB with each "@"
    // replaced by the row number, so <c r="B@"> in the third row becomes <c r="B3">.
    const auto caseRow = [&](const QByteArray& name, const QByteArray& cellB) {
        ++row;
        const QByteArray r = QByteArray::number(row);
        cells += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" + sharedIndex(name) +
                 "</v></c>" + QByteArray(cellB).replace("@", r) + "</row>";
    };
    // The rows follow the order of cellCaseTexts, which the tests expect line for line. This one
    // is a plain number without a style, expected as "1724".
    caseRow("Zahl", R"(<c r="B@"><v>1724</v></c>)");
    caseRow("Bruch", R"(<c r="B@"><v>3.5</v></c>)");
    // Style 3 shows the value with thousands separators and two decimals, yet the expected text is
    // the bare 1234567.
    caseRow("Zahl mit Tausenderformat", R"(<c r="B@" s="3"><v>1234567</v></c>)");
    // Style 1 is the custom format 164; cellCaseTexts expects this value to read 15.03.2023.
    caseRow("Datum", R"(<c r="B@" s="1"><v>45000</v></c>)");
    // A negative serial with the built-in date format 14 (style 2); its expected text is
    // 12.03.1724.
    caseRow("Datum vor 1900", R"(<c r="B@" s="2"><v>-64210</v></c>)");
    // Style 4 is the custom date-and-time format 165. The value is -64210 plus 0.6041667, so its
    // whole-day part equals the row above, and 0.6041667 of a day is 14:30, which matches the
    // expected "12.03.1724 14:30".
    caseRow("Datum mit Uhrzeit", R"(<c r="B@" s="4"><v>-64209.395833333336</v></c>)");
    // A formula with its stored result; the expected text is the result 2, not the formula.
    caseRow("Formel mit Zahl", R"(<c r="B@"><f>1+1</f><v>2</v></c>)");
    // t="str" marks a string result of a formula. The ampersand inside the formula is escaped as
    // &amp; because it sits in XML.
    caseRow("Formel mit Text", R"(<c r="B@" t="str"><f>"a"&amp;"b"</f><v>ab</v></c>)");
    // t="b" with value 1, expected as "WAHR".
    caseRow("Wahrheitswert", R"(<c r="B@" t="b"><v>1</v></c>)");
    // A rich-text entry with a bold run, appended directly rather than through sharedIndex. The
    // argument to the next caseRow call is built before caseRow adds the case name, so
    // strings.size() - 1 is this entry's index (9), and the name "Text mit Formatierung" then gets
    // 10.
    strings.append(R"(<si><r><rPr><b/></rPr><t>Zehnt</t></r><r><t xml:space="preserve"> (Abgabe)</t></r></si>)");
    caseRow("Text mit Formatierung",
            "<c r=\"B@\" t=\"s\"><v>" + QByteArray::number(strings.size() - 1) + "</v></c>");
    // An inline string starting with "=" that must stay text and not be read as a formula.
    caseRow("Text mit =", R"(<c r="B@" t="inlineStr"><is><t>=SUMME(A1)</t></is></c>)");
    // A cell element with a date style but no value; the expected line is just the name.
    caseRow("leer", R"(<c r="B@" s="1"/>)");
    // Writes both B and C. The merge below hides C, so only "oben" is expected.
    caseRow("verbunden", R"(<c r="B@" t="inlineStr"><is><t>oben</t></is></c>)"
                         R"(<c r="C@" t="inlineStr"><is><t>verdeckt</t></is></c>)");
    // The merge uses row, which still holds the number of the last case row (13 here). B13:C13
    // therefore covers "verbunden" only while it stays the last caseRow call.
    const QByteArray sheet1 = xmlHead + R"(<worksheet xmlns=")" + main + R"("><sheetData>)" +
                              cells + R"(</sheetData><mergeCells count="1"><mergeCell ref="B)" +
                              QByteArray::number(row) + ":C" + QByteArray::number(row) +
                              R"("/></mergeCells></worksheet>)";
    QByteArray list;
    // The second sheet starts again at row 1. sharedIndex keeps counting, so the list's texts take
    // the indices after every string of the first sheet.
    row = 0;
    for (const QString& record : listRecords) {
        ++row;
        const QByteArray r = QByteArray::number(row);
        // Every record must contain a '|', because fields[1] is read.
        const QStringList fields = record.split(QLatin1Char('|'));
        list += "<row r=\"" + r + "\"><c r=\"A" + r + "\" t=\"s\"><v>" +
                sharedIndex(fields[0].toUtf8()) + "</v></c><c r=\"B" + r + "\" t=\"s\"><v>" +
                sharedIndex(fields[1].toUtf8()) + "</v></c></row>";
    }
    const QByteArray sheet2 = xmlHead + R"(<worksheet xmlns=")" + main + R"("><sheetData>)" +
                              list + R"(</sheetData></worksheet>)";
    // count and uniqueCount are both the number of entries, which holds because sharedIndex never
    // reuses an index. With the rows above that is 14 entries for the first sheet plus 6 for the
    // list, 20 in all.
    shared = xmlHead + R"(<sst xmlns=")" + main + R"(" count=")" +
             QByteArray::number(strings.size()) + R"(" uniqueCount=")" +
             QByteArray::number(strings.size()) + R"(">)" + strings.join() + "</sst>";
    // Entries are stored in this order, content types first. Damage is applied only to the
    // workbook, styles, shared strings and sheet parts, never to the content types or relations,
    // so the package structure stays intact.
    return ZipArchive::stored({{"[Content_Types].xml", contentTypes},
                               {"_rels/.rels", rootRelations},
                               {"xl/workbook.xml", damage.apply(workbook)},
                               {"xl/_rels/workbook.xml.rels", workbookRelations},
                               {"xl/styles.xml", damage.apply(styles)},
                               {"xl/sharedStrings.xml", damage.apply(shared)},
                               {"xl/worksheets/sheet1.xml", damage.apply(sheet1)},
                               {"xl/worksheets/sheet2.xml", damage.apply(sheet2)}});
}

// An OpenDocument spreadsheet with the same two sheets, its content written as XML.
inline QByteArray handWrittenOds(const Damage& damage = {}) {
    // Wraps text as a string cell with one paragraph. It is used for case names, the "Text mit ="
    // cell and every cell of the list sheet.
    const auto text = [](const QByteArray& value) {
        return R"(<table:table-cell office:value-type="string"><text:p>)" + value +
               "</text:p></table:table-cell>";
    };
    // Unlike the xlsx builder, rows carry no numbers: a row's position gives its number, and cellB
    // is inserted unchanged.
    const auto caseRow = [&](const QByteArray& name, const QByteArray& cellB) {
        return "<table:table-row>" + text(name) + cellB + "</table:table-row>";
    };
    QByteArray cells;
    // Each cell holds both value attributes and a displayed paragraph.
    cells += caseRow("Zahl", R"(<table:table-cell office:value-type="float" office:value="1724"><text:p>1724</text:p></table:table-cell>)");
    // The paragraph shows "3,5" while the expected text is "3.5", so only a reader that takes
    // office:value matches.
    cells += caseRow("Bruch", R"(<table:table-cell office:value-type="float" office:value="3.5"><text:p>3,5</text:p></table:table-cell>)");
    // The displayed "1.234.567,00" differs from the expected "1234567"; the expectation follows
    // office:value.
    cells += caseRow("Zahl mit Tausenderformat", R"(<table:table-cell office:value-type="float" office:value="1234567"><text:p>1.234.567,00</text:p></table:table-cell>)");
    // The display "15.03.23" differs from the expected 15.03.2023; office:date-value carries the
    // full date.
    cells += caseRow("Datum", R"(<table:table-cell office:value-type="date" office:date-value="2023-03-15"><text:p>15.03.23</text:p></table:table-cell>)");
    cells += caseRow("Datum vor 1900", R"(<table:table-cell office:value-type="date" office:date-value="1724-03-12"><text:p>12.03.1724</text:p></table:table-cell>)");
    // A date-value with a time part, expected as "12.03.1724 14:30".
    cells += caseRow("Datum mit Uhrzeit", R"(<table:table-cell office:value-type="date" office:date-value="1724-03-12T14:30:00"><text:p>12.03.1724 14:30</text:p></table:table-cell>)");
    cells += caseRow("Formel mit Zahl", R"(<table:table-cell table:formula="of:=1+1" office:value-type="float" office:value="2"><text:p>2</text:p></table:table-cell>)");
    // The formula's string result lies in office:string-value. Per odsCellCaseTexts, this row is
    // expected empty for ODS.
    cells += caseRow("Formel mit Text", R"(<table:table-cell table:formula="of:=&quot;a&quot;&amp;&quot;b&quot;" office:value-type="string" office:string-value="ab"><text:p>ab</text:p></table:table-cell>)");
    // Expected empty for ODS, even though the paragraph shows WAHR.
    cells += caseRow("Wahrheitswert", R"(<table:table-cell office:value-type="boolean" office:boolean-value="true"><text:p>WAHR</text:p></table:table-cell>)");
    // A span styled T1 inside the paragraph. The expected text joins the span and the rest into
    // "Zehnt (Abgabe)".
    cells += caseRow("Text mit Formatierung", R"(<table:table-cell office:value-type="string"><text:p><text:span text:style-name="T1">Zehnt</text:span> (Abgabe)</text:p></table:table-cell>)");
    cells += caseRow("Text mit =", text("=SUMME(A1)"));
    // One empty cell repeated over three columns, the width the table-column element declares.
    cells += caseRow("leer", R"(<table:table-cell table:number-columns-repeated="3"/>)");
    // The spanned cell is followed by a covered cell that still holds "verdeckt", which the
    // expected text leaves out.
    cells += caseRow("verbunden", R"(<table:table-cell table:number-columns-spanned="2" table:number-rows-spanned="1" office:value-type="string"><text:p>oben</text:p></table:table-cell><table:covered-table-cell office:value-type="string"><text:p>verdeckt</text:p></table:covered-table-cell>)");
    QByteArray list;
    // Each record becomes one row, with one string cell per '|'-separated field.
    for (const QString& record : listRecords) {
        list += "<table:table-row>";
        for (const QString& field : record.split(QLatin1Char('|')))
            list += text(field.toUtf8());
        list += "</table:table-row>";
    }
    // content.xml carries both sheets; no styles or meta parts are written.
    const QByteArray content =
        xmlHead +
        R"(<office:document-content xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0")"
        R"( xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0")"
        R"( xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" office:version="1.2">)"
        R"(<office:body><office:spreadsheet>)"
        R"(<table:table table:name="Zellen"><table:table-column table:number-columns-repeated="3"/>)" +
        cells + R"(</table:table><table:table table:name="Liste">)" + list +
        R"(</table:table></office:spreadsheet></office:body></office:document-content>)";
    // Lists the package root and content.xml with their media types.
    const QByteArray manifest =
        xmlHead +
        R"(<manifest:manifest xmlns:manifest="urn:oasis:names:tc:opendocument:xmlns:manifest:1.0" manifest:version="1.2">)"
        R"(<manifest:file-entry manifest:full-path="/" manifest:media-type="application/vnd.oasis.opendocument.spreadsheet"/>)"
        R"(<manifest:file-entry manifest:full-path="content.xml" manifest:media-type="text/xml"/>)"
        R"(</manifest:manifest>)";
    // mimetype comes first, as ZipArchive notes OpenDocument requires. Damage applies only to
    // content.xml.
    return ZipArchive::stored({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                               {"META-INF/manifest.xml", manifest},
                               {"content.xml", damage.apply(content)}});
}

} // namespace WorkbookFixtures
