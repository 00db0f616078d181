/*
 * Reads spreadsheet workbooks with orcus and turns each sheet into CSV text. detectWorkbook picks
 * the orcus filter, and readWorkbook hands that filter a Receiver. The Receiver owns the shared
 * Texts, the Styles, the References and one Sheet per sheet; each Sheet collects its cells,
 * formats and merged areas while orcus calls it. For xlsx, addInlineStringsOfSheets then reads the
 * inline-string cells straight from the zip and adds them as late cells. Only after all reading
 * does Receiver::sheets call Sheet::document, which orders the cells, keeps the last value per
 * place, hides covered merge cells and writes numbers as German dates, times or plain numbers by
 * their cell format.
 */
#include "lexicon/workbookimport.h"

#include "lexicon/spreadsheetcsv.h"

#include <orcus/format_detection.hpp>
#include <orcus/orcus_gnumeric.hpp>
#include <orcus/orcus_ods.hpp>
#include <orcus/orcus_xls_xml.hpp>
#include <orcus/orcus_xlsx.hpp>
#include <orcus/spreadsheet/import_interface.hpp>
#include <orcus/zip_archive.hpp>
#include <orcus/zip_archive_stream.hpp>

#include <QDate>
#include <QDir>
#include <QHash>
#include <QLocale>
#include <QXmlStreamReader>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>

namespace {
namespace iface = orcus::spreadsheet::iface;
using orcus::spreadsheet::col_t;
using orcus::spreadsheet::row_t;
using orcus::spreadsheet::string_id_t;

// How a number format shows its number.
enum class Shown : quint8 { Number, Date, Time, DateAndTime };

// A date part and a time part together give DateAndTime; neither gives Number.
Shown combine(bool date, bool time) {
    if (date && time)
        return Shown::DateAndTime;
    return date ? Shown::Date : time ? Shown::Time : Shown::Number;
}

// The built-in formats of workbooks that have no code in the file: 14-17 dates, 18-21 and
// 45-47 times, 22 date and time.
Shown shownForBuiltinFormat(size_t id) {
    // Any other identifier, 0 among them, shows a plain number.
    if (id >= 14 && id <= 17)
        return Shown::Date;
    if ((id >= 18 && id <= 21) || (id >= 45 && id <= 47))
        return Shown::Time;
    return id == 22 ? Shown::DateAndTime : Shown::Number;
}

// A format code ("DD.MM.YYYY", "[$-407]d. mmmm yyyy;@", "h:mm AM/PM", "0.00E+00") read for the
// parts it shows. Quoted text, escaped characters, colours and locales do not count; "m" is the
// minute beside hours or seconds and the month otherwise.
Shown shownForFormatCode(std::string_view code) {
    // month stays apart until the end, because whether an "m" is a month or a minute depends on
    // whether an hour or second appears anywhere in the code.
    bool date = false;
    bool time = false;
    bool month = false;
    for (size_t i = 0; i < code.size(); ++i) {
        // Lower-cased for the letter tests; the "General" test below reads the original
        // characters.
        const char ch = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
        const std::string_view rest = code.substr(i);
        // A quoted literal is passed over up to its closing quote; an unclosed quote ends the
        // scan.
        if (ch == '"') {
            const size_t end = code.find('"', i + 1);
            i = end == std::string_view::npos ? code.size() : end;
        } else if (ch == '\\' || ch == '_' || ch == '*') {
            ++i;
        } else if (ch == '[') {
            const size_t end = code.find(']', i + 1);
            const std::string_view inside =
                code.substr(i + 1, end == std::string_view::npos ? 0 : end - i - 1);
            // Elapsed time ("[h]:mm") is a time; anything else in brackets is not shown.
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                time = true;
            i = end == std::string_view::npos ? code.size() : end;
        } else if (rest.size() >= 7 &&
                   (rest.substr(0, 7) == "General" || rest.substr(0, 7) == "general" ||
                    rest.substr(0, 7) == "GENERAL")) {
            // Six more plus the loop's step pass all seven letters of the word.
            i += 6;
        } else if (ch == 'd' || ch == 'y') {
            date = true;
        } else if (ch == 'h' || ch == 's') {
            time = true;
        } else if (ch == 'm') {
            month = true;
        } else if (ch == 'a' &&
                   (rest.size() >= 5 && (rest[1] == 'm' || rest[1] == 'M') && rest[2] == '/')) {
            time = true;
            i += 4;
        } else if (ch == 'a' && rest.size() >= 3 && rest[1] == '/') {
            time = true;
            i += 2;
        }
    }
    // "DD.MM.YYYY" sets date and month and gives Date; "mm:ss" sets month and time, so its m is a
    // minute and the result is Time; "mmm yy" gives Date.
    return combine(date || (month && !time), time);
}

QByteArray plainNumberText(double value) {
    // Compares equal for -0 too, which would otherwise be written with a sign.
    if (value == 0)
        return "0"; // also for -0
    if (!std::isfinite(value))
        return QByteArray::number(value);
    // The shortest text that reads back as the same number, never with an exponent: "1724",
    // "0.25", "1000000" (a number cell holds what was typed, not a trailing ".0").
    return QByteArray::number(value, 'f', QLocale::FloatingPointShortest);
}

// Days and time of day as German spreadsheets show them: "12.03.1724", "14:30", "14:30:05".
QByteArray dateText(double days, qint64 dayZero, Shown shown) {
    // Beyond ten million days (about 27,000 years), or when not finite, the value is written as a
    // plain number.
    if (!std::isfinite(days) || std::abs(days) > 1e7)
        return plainNumberText(days);
    // floor keeps the time of day positive for negative serials. The fraction is rounded to whole
    // seconds, and a fraction that rounds to 86400 moves to the next day at 00:00.
    double whole = std::floor(days);
    qint64 seconds = std::llround((days - whole) * 86400.0);
    if (seconds >= 86400) {
        whole += 1;
        seconds -= 86400;
    }
    QByteArray text;
    if (shown != Shown::Time) {
        // dayZero is the Julian day of serial 0; with the default origin, serial 1 is the day
        // after it.
        const QDate date = QDate::fromJulianDay(dayZero + static_cast<qint64>(whole));
        text = date.toString(QStringLiteral("dd.MM.yyyy")).toLatin1();
    }
    // A date and time at exact midnight shows the date alone. As a time, 0.6 gives 51840 seconds,
    // written "14:24"; seconds are added only when not zero.
    if (shown == Shown::Time || (shown == Shown::DateAndTime && seconds != 0)) {
        if (!text.isEmpty())
            text += ' ';
        const qint64 s = seconds % 60;
        text += QStringLiteral("%1:%2")
                    .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
                    .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
                    .toLatin1();
        if (s != 0)
            text += ':' + QByteArray::number(s).rightJustified(2, '0');
    }
    return text;
}

// The Julian day of serial 0, the usual origin of spreadsheet serials. set_date_time always
// converts against it, whatever origin the workbook sets.
const qint64 spreadsheetDayZero = QDate(1899, 12, 30).toJulianDay();

// The texts of the file: the shared string table, and the texts of formula results and inline
// cells, each under its index.
class Texts : public iface::import_shared_strings {
public:
    // Each text is stored back to back in m_bytes, with its offset and length in m_spans. The
    // returned index is the one a cell keeps in Cell::text. Equal texts get separate indices.
    size_t append(std::string_view s) override {
        m_spans.emplace_back(m_bytes.size(), static_cast<qsizetype>(s.size()));
        m_bytes.append(s.data(), static_cast<qsizetype>(s.size()));
        return m_spans.size() - 1;
    }
    // A shared string and an added text are stored the same way.
    size_t add(std::string_view s) override { return append(s); }
    // Run formatting does not change the text and is dropped.
    void set_segment_font(size_t) override {}
    void set_segment_bold(bool) override {}
    void set_segment_italic(bool) override {}
    void set_segment_font_name(std::string_view) override {}
    void set_segment_font_size(double) override {}
    void set_segment_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t,
                                orcus::spreadsheet::color_elem_t) override {}
    // Runs are collected until commit_segments joins them into one text.
    void append_segment(std::string_view s) override {
        m_segments.append(s.data(), static_cast<qsizetype>(s.size()));
    }
    size_t commit_segments() override {
        const size_t index = append(std::string_view(m_segments.data(), m_segments.size()));
        m_segments.clear();
        return index;
    }

    // An index that was never appended gives an empty view, so such a cell is left out of the
    // document. The view points into m_bytes and holds only until the next append.
    QByteArrayView at(size_t index) const {
        if (index >= m_spans.size())
            return {};
        return QByteArrayView(m_bytes).sliced(m_spans[index].first, m_spans[index].second);
    }

private:
    QByteArray m_bytes;
    std::vector<std::pair<qsizetype, qsizetype>> m_spans;
    QByteArray m_segments; // the runs of a text with formatting, until it is complete
};

// The number formats of the cell formats (xf): which show a date or a time.
class Styles : public iface::import_styles {
public:
    // Whether the cell format is known and shows a number as a number.
    bool showsPlainNumbers(size_t xf) const {
        // False for an xf not yet committed, so set_format keeps that cell's format for later.
        return xf < m_xfNumberFormats.size() && shownFor(xf) == Shown::Number;
    }
    // Goes from the xf to its number format identifier, then to the parsed code registered under
    // that identifier, else to the built-in table. An unknown xf counts as a plain number.
    Shown shownFor(size_t xf) const {
        if (xf >= m_xfNumberFormats.size())
            return Shown::Number;
        const size_t id = m_xfNumberFormats[xf];
        const auto code = m_codes.find(id);
        return code != m_codes.end() ? code->second : shownForBuiltinFormat(id);
    }

    void set_number_format_identifier(size_t id) override { m_formatId = id; }
    // The code is read at once, and only what it shows is kept.
    void set_number_format_code(std::string_view s) override {
        m_formatShown = shownForFormatCode(s);
    }
    // In OpenDocument, the third format committed without an identifier is registered as 2. Either
    // way, the return value is the format's position.
    size_t commit_number_format() override {
        // A format without an identifier (OpenDocument) is known by its place in the list.
        const size_t id = m_formatId.value_or(m_nextFormat);
        m_codes[id] = m_formatShown;
        m_formatId.reset();
        m_formatShown = Shown::Number;
        return m_nextFormat++;
    }
    void set_xf_number_format(size_t index) override { m_xfFormat = index; }
    // Each committed xf records the identifier set since the last commit. The reset to 0 makes an
    // xf that sets none show General.
    size_t commit_cell_xf() override {
        m_xfNumberFormats.push_back(m_xfFormat);
        m_xfFormat = 0;
        return m_xfNumberFormats.size() - 1;
    }

    // Everything else about cell formats does not change a cell's text.
    void set_font_count(size_t) override {}
    void set_font_bold(bool) override {}
    void set_font_italic(bool) override {}
    void set_font_name(std::string_view) override {}
    void set_font_size(double) override {}
    void set_font_underline(orcus::spreadsheet::underline_t) override {}
    void set_font_underline_width(orcus::spreadsheet::underline_width_t) override {}
    void set_font_underline_mode(orcus::spreadsheet::underline_mode_t) override {}
    void set_font_underline_type(orcus::spreadsheet::underline_type_t) override {}
    void set_font_underline_color(orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t,
                                  orcus::spreadsheet::color_elem_t) override {}
    void set_font_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                        orcus::spreadsheet::color_elem_t,
                        orcus::spreadsheet::color_elem_t) override {}
    void set_strikethrough_style(orcus::spreadsheet::strikethrough_style_t) override {}
    void set_strikethrough_type(orcus::spreadsheet::strikethrough_type_t) override {}
    void set_strikethrough_width(orcus::spreadsheet::strikethrough_width_t) override {}
    void set_strikethrough_text(orcus::spreadsheet::strikethrough_text_t) override {}
    // This commit and the other plain commits only count, so that each can return a running index.
    size_t commit_font() override { return m_fonts++; }
    void set_fill_count(size_t) override {}
    void set_fill_pattern_type(orcus::spreadsheet::fill_pattern_t) override {}
    void set_fill_fg_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t) override {}
    void set_fill_bg_color(orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t,
                           orcus::spreadsheet::color_elem_t) override {}
    size_t commit_fill() override { return m_fills++; }
    void set_border_count(size_t) override {}
    void set_border_style(orcus::spreadsheet::border_direction_t,
                          orcus::spreadsheet::border_style_t) override {}
    void set_border_color(orcus::spreadsheet::border_direction_t, orcus::spreadsheet::color_elem_t,
                          orcus::spreadsheet::color_elem_t, orcus::spreadsheet::color_elem_t,
                          orcus::spreadsheet::color_elem_t) override {}
    void set_border_width(orcus::spreadsheet::border_direction_t, double,
                          orcus::length_unit_t) override {}
    size_t commit_border() override { return m_borders++; }
    void set_cell_hidden(bool) override {}
    void set_cell_locked(bool) override {}
    void set_cell_print_content(bool) override {}
    void set_cell_formula_hidden(bool) override {}
    size_t commit_cell_protection() override { return m_protections++; }
    void set_number_format_count(size_t) override {}
    void set_cell_xf_count(size_t) override {}
    void set_cell_style_xf_count(size_t) override {}
    void set_dxf_count(size_t) override {}
    void set_xf_font(size_t) override {}
    void set_xf_fill(size_t) override {}
    void set_xf_border(size_t) override {}
    void set_xf_protection(size_t) override {}
    void set_xf_style_xf(size_t) override {}
    void set_xf_apply_alignment(bool) override {}
    void set_xf_horizontal_alignment(orcus::spreadsheet::hor_alignment_t) override {}
    void set_xf_vertical_alignment(orcus::spreadsheet::ver_alignment_t) override {}
    // Style and differential formats are counted but not recorded. The reset keeps their number
    // format from reaching the next cell xf.
    size_t commit_cell_style_xf() override {
        m_xfFormat = 0;
        return m_styleXfs++;
    }
    size_t commit_dxf() override {
        m_xfFormat = 0;
        return m_dxfs++;
    }
    void set_cell_style_count(size_t) override {}
    void set_cell_style_name(std::string_view) override {}
    void set_cell_style_xf(size_t) override {}
    void set_cell_style_builtin(size_t) override {}
    void set_cell_style_parent_name(std::string_view) override {}
    size_t commit_cell_style() override { return m_cellStyles++; }

private:
    std::unordered_map<size_t, Shown> m_codes; // number format identifier → what it shows
    std::vector<size_t> m_xfNumberFormats;     // cell format → number format identifier
    // Set by set_number_format_identifier for the format being built; absent when the file gives
    // none.
    std::optional<size_t> m_formatId;
    Shown m_formatShown = Shown::Number;
    // The position of the next committed format.
    size_t m_nextFormat = 0;
    size_t m_xfFormat = 0;
    size_t m_fonts = 0, m_fills = 0, m_borders = 0, m_protections = 0, m_styleXfs = 0, m_dxfs = 0,
           m_cellStyles = 0;
};

enum class CellKind : quint8 { Text, Number, Truth, DateTime };

// One value set at a place by the importer. Several may share a place, and the last one set
// counts.
struct Cell {
    row_t row;
    col_t col;
    CellKind kind;
    union {
        double number; // Number, Truth (0 or 1), DateTime (days since 30.12.1899)
        size_t text;   // Text: index in Texts
    };
};

// A cell format over a rectangle; a single cell uses a one-cell range.
struct FormatRange {
    orcus::spreadsheet::range_t range;
    size_t xf;
};

class Sheet;

// A formula cell's stored result; the formula itself is not needed.
class FormulaResult : public iface::import_formula {
public:
    explicit FormulaResult(Sheet& sheet) : m_sheet(sheet) {}
    // A new formula cell drops any result left from the previous one.
    void set_position(row_t row, col_t col) override {
        m_row = row;
        m_col = col;
        m_result.reset();
    }
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_shared_formula_index(size_t) override {}
    void set_result_string(std::string_view value) override;
    void set_result_value(double value) override;
    void set_result_bool(bool value) override;
    void set_result_empty() override { m_result.reset(); }
    void commit() override;

private:
    Sheet& m_sheet;
    row_t m_row = 0;
    col_t m_col = 0;
    // For a text result only the kind and the place matter here; the text waits in m_text.
    std::optional<Cell> m_result;
    std::string m_text; // a text result, kept until the cell is committed
};

class ArrayFormulaResults : public iface::import_array_formula {
public:
    explicit ArrayFormulaResults(Sheet& sheet) : m_sheet(sheet) {}
    void set_range(const orcus::spreadsheet::range_t&) override {}
    void set_formula(orcus::spreadsheet::formula_grammar_t, std::string_view) override {}
    void set_result_string(row_t row, col_t col, std::string_view value) override;
    void set_result_value(row_t row, col_t col, double value) override;
    void set_result_bool(row_t row, col_t col, bool value) override;
    void set_result_empty(row_t, col_t) override {}
    void commit() override {}

private:
    Sheet& m_sheet;
};

class Sheet : public iface::import_sheet, public iface::import_sheet_properties {
public:
    // Texts and Styles belong to the Receiver and must outlive the sheet.
    Sheet(QString name, Texts& texts, const Styles& styles)
        : m_name(std::move(name)), m_texts(texts), m_styles(styles) {}

    const QString& name() const { return m_name; }

    void add(Cell cell) {
        // Cells at negative places, or at or beyond column maxWorkbookColumns, are dropped.
        if (cell.row < 0 || cell.col < 0 || cell.col >= maxWorkbookColumns)
            return;
        m_cells.push_back(cell);
    }
    void addText(row_t row, col_t col, std::string_view text) {
        Cell cell{row, col, CellKind::Text, {}};
        cell.text = m_texts.append(text);
        add(cell);
    }
    // A cell read after orcus was done with the sheet (see addInlineStrings).
    void addInlineText(row_t row, col_t col, std::string_view text) {
        // Only the first late cell marks the boundary; document merges the cells before it with
        // those after it.
        if (m_lateCellsFrom == npos)
            m_lateCellsFrom = m_cells.size();
        addText(row, col, text);
    }
    static Cell numberCell(row_t row, col_t col, CellKind kind, double value) {
        Cell cell{row, col, kind, {}};
        cell.number = value;
        return cell;
    }

    iface::import_sheet_properties* get_sheet_properties() override { return this; }
    iface::import_formula* get_formula() override { return &m_formula; }
    iface::import_array_formula* get_array_formula() override { return &m_arrayFormula; }

    // The text is kept as it is; no number is read from it.
    void set_auto(row_t row, col_t col, std::string_view s) override { addText(row, col, s); }
    // index is the one Texts::append returned for the shared string.
    void set_string(row_t row, col_t col, string_id_t index) override {
        Cell cell{row, col, CellKind::Text, {}};
        cell.text = index;
        add(cell);
    }
    void set_value(row_t row, col_t col, double value) override {
        add(numberCell(row, col, CellKind::Number, value));
    }
    void set_bool(row_t row, col_t col, bool value) override {
        add(numberCell(row, col, CellKind::Truth, value ? 1 : 0));
    }
    void set_date_time(row_t row, col_t col, int year, int month, int day, int hour, int minute,
                       double second) override {
        const QDate date(year, month, day);
        // An invalid date leaves an empty text at the place, which document does not write.
        if (!date.isValid())
            return addText(row, col, {});
        // Days since the fixed origin, plus the time of day as a fraction: 06:00 adds 0.25.
        const double days = static_cast<double>(date.toJulianDay() - spreadsheetDayZero) +
                            (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
        add(numberCell(row, col, CellKind::DateTime, days));
    }
    void set_format(row_t row, col_t col, size_t xf) override {
        // A format known to show numbers plainly changes no text (a workbook's styles come
        // before its sheets, and most cells have a format).
        if (xf != 0 && !m_styles.showsPlainNumbers(xf))
            m_formats.push_back({{{row, col}, {row, col}}, xf});
    }
    void set_format(row_t rowStart, col_t colStart, row_t rowEnd, col_t colEnd,
                    size_t xf) override {
        // Ranges are always kept; cellText looks at them only for numbers without a single-cell
        // format.
        m_formatRanges.push_back({{{rowStart, colStart}, {rowEnd, colEnd}}, xf});
    }
    void fill_down_cells(row_t row, col_t col, row_t count) override {
        // The source is the cell just set (repeated rows of OpenDocument).
        if (m_cells.empty() || m_cells.back().row != row || m_cells.back().col != col)
            return;
        const Cell source = m_cells.back();
        for (row_t r = 1; r <= count; ++r) {
            Cell copy = source;
            copy.row = row + r;
            add(copy);
        }
    }
    // The xlsx limits: 1048576 rows and 16384 columns.
    orcus::spreadsheet::range_size_t get_sheet_size() const override { return {1048576, 16384}; }

    void set_column_width(col_t, double, orcus::length_unit_t) override {}
    void set_column_hidden(col_t, bool) override {}
    void set_row_height(row_t, double, orcus::length_unit_t) override {}
    void set_row_hidden(row_t, bool) override {}
    void set_merge_cell_range(const orcus::spreadsheet::range_t& range) override {
        // Merged areas are kept so that document can hide every cell of an area but the first.
        m_merges.push_back(range);
    }

    // The rows as CSV text: a field for each column up to the row's last cell, rows without a
    // cell left out.
    CsvDocument document(const Styles& styles, qint64 dayZero);

private:
    QByteArray cellText(const Cell& cell, const Styles& styles, qint64 dayZero,
                        const std::unordered_map<quint64, size_t>& formats) const;

    QString m_name;
    Texts& m_texts;
    const Styles& m_styles;
    std::vector<Cell> m_cells;
    static constexpr size_t npos = size_t(-1);
    size_t m_lateCellsFrom = npos;      // the cells from here on came after orcus's
    std::vector<FormatRange> m_formats; // single cells, in the order set
    // Format ranges in the order set; where they overlap, a later one wins.
    std::vector<FormatRange> m_formatRanges;
    std::vector<orcus::spreadsheet::range_t> m_merges;
    FormulaResult m_formula{*this};
    ArrayFormulaResults m_arrayFormula{*this};
};

void FormulaResult::set_result_string(std::string_view value) {
    Cell cell{m_row, m_col, CellKind::Text, {}};
    // A placeholder; commit adds the text through addText, which gives the real index.
    cell.text = 0;
    m_result = cell;
    m_text.assign(value);
}
void FormulaResult::set_result_value(double value) {
    m_result = Sheet::numberCell(m_row, m_col, CellKind::Number, value);
}
void FormulaResult::set_result_bool(bool value) {
    m_result = Sheet::numberCell(m_row, m_col, CellKind::Truth, value ? 1 : 0);
}
void FormulaResult::commit() {
    // A formula without a stored result adds no cell.
    if (!m_result)
        return;
    if (m_result->kind == CellKind::Text)
        m_sheet.addText(m_row, m_col, m_text);
    else
        m_sheet.add(*m_result);
    m_result.reset();
}

void ArrayFormulaResults::set_result_string(row_t row, col_t col, std::string_view value) {
    // Each result of an array formula becomes a cell of its own at once.
    m_sheet.addText(row, col, value);
}
void ArrayFormulaResults::set_result_value(row_t row, col_t col, double value) {
    m_sheet.add(Sheet::numberCell(row, col, CellKind::Number, value));
}
void ArrayFormulaResults::set_result_bool(row_t row, col_t col, bool value) {
    m_sheet.add(Sheet::numberCell(row, col, CellKind::Truth, value ? 1 : 0));
}

quint64 positionKey(row_t row, col_t col) {
    // The row goes in the high 32 bits and the column in the low: row 2, column 3 gives
    // 0x0000000200000003.
    return (static_cast<quint64>(static_cast<quint32>(row)) << 32) | static_cast<quint32>(col);
}

bool contains(const orcus::spreadsheet::range_t& range, row_t row, col_t col) {
    // Both corners are included.
    return row >= range.first.row && row <= range.last.row && col >= range.first.column &&
           col <= range.last.column;
}

QByteArray Sheet::cellText(const Cell& cell, const Styles& styles, qint64 dayZero,
                           const std::unordered_map<quint64, size_t>& formats) const {
    // Texts, truth values and converted dates need no cell format; only plain numbers look theirs
    // up.
    switch (cell.kind) {
    case CellKind::Text:
        return m_texts.at(cell.text).toByteArray();
    case CellKind::Truth:
        // The German spreadsheet words for true and false.
        return cell.number != 0 ? "WAHR" : "FALSCH";
    case CellKind::DateTime:
        // These serials were made against the fixed origin, so they are shown against it too; a
        // whole number of days shows the date alone.
        return dateText(cell.number, spreadsheetDayZero,
                        cell.number == std::floor(cell.number) ? Shown::Date : Shown::DateAndTime);
    case CellKind::Number:
        break;
    }
    // A single-cell format wins; otherwise the last range that contains the cell; otherwise format
    // 0, a plain number.
    size_t xf = 0;
    if (const auto format = formats.find(positionKey(cell.row, cell.col)); format != formats.end())
        xf = format->second;
    else
        for (auto range = m_formatRanges.rbegin(); range != m_formatRanges.rend(); ++range)
            if (contains(range->range, cell.row, cell.col)) {
                xf = range->xf;
                break;
            }
    const Shown shown = styles.shownFor(xf);
    return shown == Shown::Number ? plainNumberText(cell.number)
                                  : dateText(cell.number, dayZero, shown);
}

CsvDocument Sheet::document(const Styles& styles, qint64 dayZero) {
    // Cells come row by row; where they do not, the order is made so (the last value set for a
    // place counts).
    const auto before = [](const Cell& a, const Cell& b) {
        return a.row != b.row ? a.row < b.row : a.col < b.col;
    };
    // Where the late cells start. npos means there are none, and min turns it into the end.
    const auto late =
        m_cells.begin() + static_cast<std::ptrdiff_t>(std::min(m_lateCellsFrom, m_cells.size()));
    // The usual case is two sorted runs, merged in linear time. inplace_merge and stable_sort both
    // keep equal places in the order set, so the last value stays last and a late cell comes after
    // orcus's cell at its place.
    if (std::is_sorted(m_cells.begin(), late, before) &&
        std::is_sorted(late, m_cells.end(), before))
        std::inplace_merge(m_cells.begin(), late, m_cells.end(), before);
    else
        std::stable_sort(m_cells.begin(), m_cells.end(), before);
    // Built only when some cell is a plain number; a later entry for the same place overwrites an
    // earlier one.
    std::unordered_map<quint64, size_t> formats;
    if (std::any_of(m_cells.begin(), m_cells.end(),
                    [](const Cell& cell) { return cell.kind == CellKind::Number; }))
        for (const FormatRange& format : m_formats)
            formats[positionKey(format.range.first.row, format.range.first.column)] = format.xf;

    // Merged areas show their first cell only; those that reach the row at hand, by first row.
    std::sort(m_merges.begin(), m_merges.end(),
              [](const auto& a, const auto& b) { return a.first.row < b.first.row; });
    size_t nextMerge = 0;
    std::vector<orcus::spreadsheet::range_t> activeMerges;
    // A sweep that relies on the cells coming row by row. nextMerge only moves forward, adding
    // merges that start at or above the row, and merges that end above the row are dropped.
    const auto coveredByMerge = [&](const Cell& cell) {
        while (nextMerge < m_merges.size() && m_merges[nextMerge].first.row <= cell.row)
            activeMerges.push_back(m_merges[nextMerge++]);
        std::erase_if(activeMerges, [&](const auto& merge) { return merge.last.row < cell.row; });
        // Covered means inside the area but not its first cell, whose value stands for the whole
        // area.
        return std::any_of(activeMerges.begin(), activeMerges.end(), [&](const auto& merge) {
            return contains(merge, cell.row, cell.col) &&
                   !(cell.row == merge.first.row && cell.col == merge.first.column);
        });
    };

    CsvDocument document;
    document.separator = Csv::defaultSeparator;
    document.separatorFixed = true;
    QByteArray& out = document.utf8;
    // -1 until the first record is written.
    row_t row = -1;
    col_t col = 0; // the next field of the row
    for (size_t i = 0; i < m_cells.size(); ++i) {
        const Cell& cell = m_cells[i];
        // After sorting, equal places are next to each other; only the last of them is written.
        if (i + 1 < m_cells.size() && m_cells[i + 1].row == cell.row &&
            m_cells[i + 1].col == cell.col)
            continue; // set again later
        if (coveredByMerge(cell))
            continue;
        QByteArray formatted;
        // Text cells are written from their view into Texts. Other kinds are formatted into the
        // local buffer, which must live as long as text is used.
        const QByteArrayView text =
            cell.kind == CellKind::Text
                ? m_texts.at(cell.text)
                : QByteArrayView(formatted = cellText(cell, styles, dayZero, formats));
        // An empty cell writes nothing, and a row whose cells are all empty gets no record.
        if (text.isEmpty())
            continue;
        if (cell.row != row) {
            if (row >= 0)
                out.append(Csv::recordEnd);
            row = cell.row;
            col = 0;
        }
        // Empty fields fill the gap: after a cell in column 0, a cell in column 3 is preceded by
        // three separators.
        for (; col < cell.col; ++col)
            out.append(Csv::defaultSeparator);
        if (col > 0)
            out.append(Csv::defaultSeparator);
        Csv::appendField(out, text, Csv::defaultSeparator);
        // The next cell's gap counts from one past this column.
        col = cell.col + 1;
    }
    if (row >= 0)
        out.append(Csv::recordEnd);
    return document;
}

// Cell references in A1 style ("B13", "$B$13", "Zellen.B13:C13"), as workbooks name merged
// areas and the places of their parts.
class References : public iface::import_reference_resolver {
public:
    // Whatever follows the last '.' or '!' is read as the reference, so "Zellen.$B$13" reads as
    // B13. Column B is 2 and the row is 13, returned zero-based as row 12, column 1. Columns of
    // several letters count in base 26, so AA is 27.
    orcus::spreadsheet::src_address_t resolve_address(std::string_view address) override {
        const size_t sheetEnd = address.find_last_of(".!");
        if (sheetEnd != std::string_view::npos)
            address.remove_prefix(sheetEnd + 1);
        orcus::spreadsheet::src_address_t result{0, 0, 0};
        size_t i = 0;
        const auto skipDollar = [&] {
            if (i < address.size() && address[i] == '$')
                ++i;
        };
        skipDollar();
        qint64 column = 0;
        const size_t letters = i;
        for (; i < address.size() && std::isalpha(static_cast<unsigned char>(address[i])); ++i)
            column = column * 26 + (std::toupper(static_cast<unsigned char>(address[i])) - 'A' + 1);
        skipDollar();
        qint64 row = 0;
        const size_t digits = i;
        for (; i < address.size() && std::isdigit(static_cast<unsigned char>(address[i])); ++i)
            row = row * 10 + (address[i] - '0');
        // Refuses a reference without row digits, with characters after them, with row 0 or with
        // numbers beyond the limits; readWorkbook turns the exception into a WorkbookError.
        if (i == letters || i == digits || digits == letters || i != address.size() ||
            column > 1 << 20 || row > 1 << 24 || row == 0)
            throw std::invalid_argument("not a cell reference");
        result.row = static_cast<row_t>(row - 1);
        result.column = static_cast<col_t>(column - 1);
        return result;
    }
    orcus::spreadsheet::src_range_t resolve_range(std::string_view range) override {
        const size_t colon = range.find(':');
        // A single address is a one-cell range.
        if (colon == std::string_view::npos) {
            const auto address = resolve_address(range);
            return {address, address};
        }
        return {resolve_address(range.substr(0, colon)), resolve_address(range.substr(colon + 1))};
    }
};

// The import factory that orcus fills; it owns everything the sheets share.
class Receiver : public iface::import_factory, public iface::import_global_settings {
public:
    iface::import_reference_resolver*
    get_reference_resolver(orcus::spreadsheet::formula_ref_context_t) override {
        return &m_references;
    }
    iface::import_global_settings* get_global_settings() override { return this; }
    iface::import_shared_strings* get_shared_strings() override { return &m_texts; }
    iface::import_styles* get_styles() override { return &m_styles; }

    // Sheets keep the order in which orcus appends them, and addInlineStringsOfSheets pairs them
    // by that position.
    iface::import_sheet* append_sheet(orcus::spreadsheet::sheet_t, std::string_view name) override {
        m_sheets.push_back(std::make_unique<Sheet>(
            QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())), m_texts,
            m_styles));
        return m_sheets.back().get();
    }
    // A linear search by name; nullptr when no sheet matches.
    iface::import_sheet* get_sheet(std::string_view name) override {
        const QString wanted = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        for (const auto& sheet : m_sheets)
            if (sheet->name() == wanted)
                return sheet.get();
        return nullptr;
    }
    iface::import_sheet* get_sheet(orcus::spreadsheet::sheet_t index) override {
        return index >= 0 && static_cast<size_t>(index) < m_sheets.size() ? m_sheets[index].get()
                                                                          : nullptr;
    }
    void finalize() override {}

    // The origin of serial numbers for formatted number cells; an invalid date keeps the default.
    void set_origin_date(int year, int month, int day) override {
        const QDate origin(year, month, day);
        if (origin.isValid())
            m_dayZero = origin.toJulianDay();
    }
    void set_default_formula_grammar(orcus::spreadsheet::formula_grammar_t grammar) override {
        m_grammar = grammar;
    }
    orcus::spreadsheet::formula_grammar_t get_default_formula_grammar() const override {
        return m_grammar;
    }
    void set_character_set(orcus::character_set_t) override {}

    Sheet* sheet(size_t index) { return index < m_sheets.size() ? m_sheets[index].get() : nullptr; }
    References& references() { return m_references; }

    // Each document is made here, after all reading has ended, because Sheet::document sorts the
    // cells and needs every format.
    std::vector<WorkbookSheet> sheets() {
        std::vector<WorkbookSheet> result;
        result.reserve(m_sheets.size());
        for (const auto& sheet : m_sheets)
            result.push_back({sheet->name(), sheet->document(m_styles, m_dayZero)});
        return result;
    }

private:
    Texts m_texts;
    Styles m_styles;
    References m_references;
    std::vector<std::unique_ptr<Sheet>> m_sheets;
    qint64 m_dayZero = spreadsheetDayZero;
    orcus::spreadsheet::formula_grammar_t m_grammar =
        orcus::spreadsheet::formula_grammar_t::unknown;
};

// A missing entry gives an empty array.
QByteArray zipEntry(const orcus::zip_archive& archive, const QString& name) {
    std::vector<unsigned char> buffer;
    const QByteArray utf8 = name.toUtf8();
    if (!archive.read_file_entry(std::string_view(utf8.constData(), utf8.size()), buffer))
        return {};
    // orcus ends the bytes with a NUL for its own parsers.
    size_t size = buffer.size();
    // Every trailing zero byte is removed.
    while (size > 0 && buffer[size - 1] == 0)
        --size;
    return QByteArray(reinterpret_cast<const char*>(buffer.data()), static_cast<qsizetype>(size));
}

// The part a relationship of the part at `from` points to ("worksheets/sheet1.xml" from
// "xl/workbook.xml" is "xl/worksheets/sheet1.xml").
QString relatedPart(const QString& from, const QString& target) {
    // A leading slash names the part from the archive root. Otherwise the target is joined to the
    // folder of from and cleaned, so "../styles.xml" from "xl/worksheets/sheet1.xml" is
    // "xl/styles.xml". An empty from leaves the target relative to the root.
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    const qsizetype slash = from.lastIndexOf(QLatin1Char('/'));
    return QDir::cleanPath(from.left(slash + 1) + target);
}

struct Relationship {
    QString id;
    QString type;
    QString target; // the part's name in the archive
};

// A part's relationships (the file "_rels/X.rels" beside the part X; "_rels/.rels" for the
// package itself).
std::vector<Relationship> relationships(const orcus::zip_archive& archive, const QString& part) {
    // For "xl/workbook.xml" this is "xl/_rels/workbook.xml.rels"; for the empty part it is
    // "_rels/.rels".
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    const QString rels = part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) +
                         QStringLiteral(".rels");
    std::vector<Relationship> result;
    // A missing .rels entry gives empty XML and so no relationships.
    QXmlStreamReader xml(zipEntry(archive, rels));
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement &&
            xml.name() == QLatin1String("Relationship")) {
            const QXmlStreamAttributes attributes = xml.attributes();
            result.push_back(
                {attributes.value(QLatin1String("Id")).toString(),
                 attributes.value(QLatin1String("Type")).toString(),
                 relatedPart(part, attributes.value(QLatin1String("Target")).toString())});
        }
    }
    return result;
}

// The value of an attribute in a start tag's text ("<c r=\"B3\" t=\"inlineStr\">"); empty when
// it has none.
QByteArrayView attribute(QByteArrayView tag, QByteArrayView name) {
    // A match counts only after whitespace and before '=' and a quote, so in the tag "<row
    // r=\"5\">" the r of "row" is passed over. Position 0 holds the '<' and is never a match. A
    // value without its closing quote is not returned.
    for (qsizetype at = tag.indexOf(name); at > 0; at = tag.indexOf(name, at + 1)) {
        const char before = tag[at - 1];
        const qsizetype quote = at + name.size() + 1;
        if ((before == ' ' || before == '\t' || before == '\n' || before == '\r') &&
            quote < tag.size() && tag[at + name.size()] == '=' &&
            (tag[quote] == '"' || tag[quote] == '\'')) {
            const qsizetype end = tag.indexOf(tag[quote], quote + 1);
            if (end > quote)
                return tag.sliced(quote + 1, end - quote - 1);
        }
    }
    return {};
}

// XML character data with its entities replaced ("&amp;", "&#228;", …). Throws WorkbookError for
// an entity XML does not know.
void appendXmlText(QByteArray& out, QByteArrayView raw) {
    // Copies the text between entities and replaces each entity: "a&amp;b&#228;" gives "a&b"
    // followed by the UTF-8 bytes of character 228.
    qsizetype run = 0;
    for (qsizetype amp = raw.indexOf('&'); amp >= 0; amp = raw.indexOf('&', run)) {
        out.append(raw.sliced(run, amp - run));
        const qsizetype semicolon = raw.indexOf(';', amp);
        if (semicolon < 0)
            throw WorkbookError("broken entity");
        const QByteArrayView name = raw.sliced(amp + 1, semicolon - amp - 1);
        if (name == "amp")
            out.append('&');
        else if (name == "lt")
            out.append('<');
        else if (name == "gt")
            out.append('>');
        else if (name == "quot")
            out.append('"');
        else if (name == "apos")
            out.append('\'');
        else if (name.startsWith('#')) {
            bool ok = false;
            // Only a lowercase x marks hexadecimal. Zero, surrogates and values past U+10FFFF are
            // refused.
            const uint code = name.startsWith("#x") ? name.sliced(2).toUInt(&ok, 16)
                                                    : name.sliced(1).toUInt(&ok, 10);
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                throw WorkbookError("broken character reference");
            const char32_t character = code;
            out.append(QString::fromUcs4(&character, 1).toUtf8());
        } else {
            throw WorkbookError("unknown entity");
        }
        run = semicolon + 1;
    }
    out.append(raw.sliced(run));
}

// Whether the text at `at` is the start tag of the element (not one whose name only begins so).
bool isStartTag(QByteArrayView xml, qsizetype at, QByteArrayView name) {
    // The name must be followed by whitespace, '>' or '/', so "<c" does not match "<cols". End
    // tags begin with '/' and so are never matched.
    const qsizetype after = at + 1 + name.size();
    if (after >= xml.size() || xml.sliced(at + 1, name.size()) != name)
        return false;
    const char next = xml[after];
    return next == ' ' || next == '>' || next == '/' || next == '\t' || next == '\n' ||
           next == '\r';
}

// The inline strings of one sheet's XML. A plain scan of the bytes: orcus has read the same XML
// and refused it when it was not well-formed, and a general XML reader would take most of the
// import's time here.
void addInlineStrings(QByteArrayView xml, Sheet& sheet, References& references) {
    // row and col follow the XML where r attributes are missing: a row without r is the one after
    // the last, and a cell without r takes the column after the last in its row.
    row_t row = -1;
    col_t col = -1;
    QByteArray text;
    for (qsizetype at = xml.indexOf('<'); at >= 0; at = xml.indexOf('<', at + 1)) {
        if (isStartTag(xml, at, "row")) {
            const qsizetype end = xml.indexOf('>', at);
            if (end < 0)
                break;
            const QByteArrayView r = attribute(xml.sliced(at, end - at), "r");
            // r is one-based. Text that is no number gives 0 and so row -1, which Sheet::add
            // drops.
            row = r.isEmpty() ? row + 1 : static_cast<row_t>(r.toInt() - 1);
            col = -1;
            at = end;
            continue;
        }
        if (!isStartTag(xml, at, "c"))
            continue;
        const qsizetype tagEnd = xml.indexOf('>', at);
        if (tagEnd < 0)
            break;
        const QByteArrayView tag = xml.sliced(at, tagEnd - at);
        const QByteArrayView r = attribute(tag, "r");
        col = r.isEmpty() ? col + 1
                          : references.resolve_address(std::string_view(r.data(), r.size())).column;
        at = tagEnd;
        // An empty cell, or a cell of any type but inlineStr, is left to orcus.
        if (tag.endsWith('/') || attribute(tag, "t") != "inlineStr")
            continue;
        const qsizetype cellEnd = xml.indexOf("</c>", tagEnd);
        if (cellEnd < 0)
            throw WorkbookError("cell not closed");
        const QByteArrayView cell = xml.sliced(tagEnd + 1, cellEnd - tagEnd - 1);
        text.clear();
        // The runs of text ("<t>"), leaving out the phonetic guides ("<rPh>…</rPh>").
        for (qsizetype t = cell.indexOf('<'); t >= 0; t = cell.indexOf('<', t + 1)) {
            // A phonetic guide is skipped to its end tag; without one, the cell's remaining runs
            // are not read.
            if (isStartTag(cell, t, "rPh")) {
                const qsizetype end = cell.indexOf("</rPh>", t);
                if (end < 0)
                    break;
                t = end;
            } else if (isStartTag(cell, t, "t")) {
                const qsizetype open = cell.indexOf('>', t);
                if (open < 0)
                    break;
                // cell[open - 1] is the character just before the '>'.
                if (cell[open - 1] == '/')
                    continue; // "<t/>"
                const qsizetype close = cell.indexOf("</t>", open);
                if (close < 0)
                    throw WorkbookError("text not closed");
                appendXmlText(text, cell.sliced(open + 1, close - open - 1));
                t = close;
            }
        }
        // Added even when empty, since document leaves empty texts out. As a late cell it comes
        // after any value orcus set at the same place.
        sheet.addInlineText(row, col, std::string_view(text.constData(), text.size()));
        at = cellEnd;
    }
}

// Cells of the type "inlineStr" hold their text in the sheet itself (programs writing large
// workbooks row by row write them so, the program's own export among them). The orcus of Debian 12
// passes them over; they are read here from the sheets' XML. A sheet whose part cannot be read
// (orcus leaves it empty) makes the workbook damaged.
void addInlineStringsOfSheets(QByteArrayView bytes, Receiver& receiver) {
    // The archive is opened a second time from the same bytes.
    orcus::zip_archive_stream_blob stream(reinterpret_cast<const uint8_t*>(bytes.data()),
                                          static_cast<size_t>(bytes.size()));
    orcus::zip_archive archive(&stream);
    archive.load();
    // The usual place of the workbook part, replaced by the target of the package's officeDocument
    // relationship when there is one.
    QString workbook = QStringLiteral("xl/workbook.xml");
    for (const Relationship& relationship : relationships(archive, QString()))
        if (relationship.type.endsWith(QLatin1String("/officeDocument")))
            workbook = relationship.target;
    QHash<QString, QString> targets;
    for (const Relationship& relationship : relationships(archive, workbook))
        targets.insert(relationship.id, relationship.target);
    QStringList sheetParts;
    {
        QXmlStreamReader xml(zipEntry(archive, workbook));
        while (!xml.atEnd()) {
            // The attribute with local name id is each sheet's relationship id. An id without a
            // target gives an empty name, whose entry cannot be read.
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("sheet"))
                for (const QXmlStreamAttribute& attribute : xml.attributes())
                    if (attribute.name() == QLatin1String("id"))
                        sheetParts.append(targets.value(attribute.value().toString()));
        }
    }
    // The n-th sheet element is paired with the n-th sheet orcus appended.
    for (qsizetype index = 0; index < sheetParts.size(); ++index) {
        Sheet* sheet = receiver.sheet(static_cast<size_t>(index));
        const QByteArray part = zipEntry(archive, sheetParts[index]);
        // orcus passes over a sheet whose part cannot be read: the workbook is damaged then.
        if (part.isEmpty())
            throw WorkbookError("a sheet cannot be read");
        // A part that does not contain the word inlineStr is not scanned.
        if (!sheet || !part.contains("inlineStr"))
            continue;
        addInlineStrings(part, *sheet, receiver.references());
    }
}

bool startsWith(QByteArrayView bytes, QByteArrayView magic) {
    return bytes.size() >= magic.size() && bytes.first(magic.size()) == magic;
}
} // namespace

WorkbookFormat detectWorkbook(QByteArrayView bytes) {
    // Any exception from detection counts as an unknown format.
    orcus::format_t format = orcus::format_t::unknown;
    try {
        format = orcus::detect(reinterpret_cast<const unsigned char*>(bytes.data()),
                               static_cast<size_t>(bytes.size()));
    } catch (const std::exception&) {
        format = orcus::format_t::unknown;
    }
    switch (format) {
    case orcus::format_t::xlsx:
        return WorkbookFormat::Xlsx;
    case orcus::format_t::ods:
        return WorkbookFormat::Ods;
    case orcus::format_t::xls_xml:
        return WorkbookFormat::ExcelXml;
    case orcus::format_t::gnumeric:
        return WorkbookFormat::Gnumeric;
    case orcus::format_t::csv:
    case orcus::format_t::unknown:
        break;
    }
    // A zip or gzip archive is never a CSV file: one that is no workbook orcus knows is damaged
    // (or of a kind the import does not read).
    if (startsWith(bytes, "PK\x03\x04") || startsWith(bytes, "\x1F\x8B"))
        return WorkbookFormat::Damaged;
    return WorkbookFormat::None;
}

// None and Damaged are refused at once.
std::vector<WorkbookSheet> readWorkbook(QByteArrayView bytes, WorkbookFormat format) {
    Receiver receiver;
    std::unique_ptr<orcus::iface::import_filter> filter;
    switch (format) {
    case WorkbookFormat::Xlsx:
        filter = std::make_unique<orcus::orcus_xlsx>(&receiver);
        break;
    case WorkbookFormat::Ods:
        filter = std::make_unique<orcus::orcus_ods>(&receiver);
        break;
    case WorkbookFormat::ExcelXml:
        filter = std::make_unique<orcus::orcus_xls_xml>(&receiver);
        break;
    case WorkbookFormat::Gnumeric:
        filter = std::make_unique<orcus::orcus_gnumeric>(&receiver);
        break;
    case WorkbookFormat::None:
    case WorkbookFormat::Damaged:
        throw WorkbookError("no workbook");
    }
    // Any std::exception raised while reading, whether from orcus or from the inline-string pass,
    // leaves as a WorkbookError with the same message.
    try {
        filter->read_stream(std::string_view(bytes.data(), static_cast<size_t>(bytes.size())));
        // Inline strings come after orcus has read every sheet, so they are late cells and win
        // over orcus's cells at the same places.
        if (format == WorkbookFormat::Xlsx)
            addInlineStringsOfSheets(bytes, receiver);
    } catch (const std::exception& error) {
        throw WorkbookError(error.what());
    }
    // The documents are built only after all reading has ended.
    return receiver.sheets();
}
