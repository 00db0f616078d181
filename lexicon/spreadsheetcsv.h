#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

// CSV as spreadsheet programs write and read it (RFC 4180): fields separated by one character,
// records ended by CR LF (LF and CR alone are read too), a field in double quotes when it holds
// the separator, a quote or a line break, a quote inside it doubled. The text is UTF-8.
namespace Csv {

// What German spreadsheet programs expect when a file is opened by double-click.
inline constexpr char defaultSeparator = ';';
// The separators recognised on reading, in the order a tie is decided.
inline constexpr char separators[] = {';', '\t', ','};
inline constexpr char recordEnd[] = "\r\n";
inline constexpr char byteOrderMark[] = "\xEF\xBB\xBF";

// A field that begins with one of "=+-@" is taken by spreadsheet programs as a formula and run.
// The writer puts an apostrophe in front, which they read as "text follows" and do not show; a
// field that already begins with apostrophes before such a character gets one more, so that
// removing one on reading gives back exactly what was written.
bool needsFormulaGuard(QByteArrayView field);
// The field without the apostrophe the writer put in front (unchanged when it has none).
QByteArrayView withoutFormulaGuard(QByteArrayView field);

// Appends one field as written: the formula guard where needed, every line break (CR LF, CR,
// LF) as LF, and quotes around it when it holds the separator, a quote or a line break.
void appendField(QByteArray& out, QByteArrayView field, char separator);

// Reads the records of a text one after another.
class Reader {
public:
    Reader(QByteArrayView text, char separator) : m_text(text), m_separator(separator) {}

    // The fields of the next record; false at the end of the text. The fields stay valid until
    // the next call. A quote inside an unquoted field is taken as it stands, and text after a
    // closing quote is added to the field, as spreadsheet programs read such files.
    bool next(std::vector<QByteArrayView>& fields);
    // Where the next record starts.
    qsizetype position() const { return m_at; }

private:
    struct Piece {
        bool unescaped; // in m_unescaped, not in the text
        qsizetype from;
        qsizetype size;
    };

    QByteArrayView m_text;
    char m_separator;
    qsizetype m_at = 0;
    QByteArray m_unescaped; // fields whose doubled quotes were made single
    std::vector<Piece> m_pieces;
};

// The separator of a text, from its first records: of ";", tab and ",", the one that splits
// every record into the same number of fields, the most fields where several do; otherwise the
// one that gives the first record the most fields; ";" when none splits anything.
char detectSeparator(QByteArrayView text);

// A file's bytes as UTF-8 text without a byte-order mark: UTF-8 as it is; UTF-16 with its
// byte-order mark (what spreadsheet programs save as "Unicode text") or without it, told by its
// pattern, converted; any other line that is not valid UTF-8 read as Windows-1252, line by line,
// as the lexicon reader does. Bytes that are no text (see nonTextKind) give no text, and say what
// they seem to be.
struct Text {
    QByteArray utf8;
    qint64 reencodedLines = 0; // lines read as Windows-1252
    QString notText;           // what a file that is no text seems to be
};
Text decode(QByteArray bytes);

} // namespace Csv
