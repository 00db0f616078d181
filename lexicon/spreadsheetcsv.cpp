/*
 * Writes and reads delimited spreadsheet text. appendField escapes and formula-guards one field
 * for a writer that puts the separators in itself. Reader walks a borrowed text record by record.
 * It gives views into that text, or into its own buffer for fields it had to change, and these
 * stay valid until its next call. detectSeparator compares the field counts a Reader gives for
 * each candidate on a sample, and decode turns file bytes into UTF-8.
 */
#include "lexicon/spreadsheetcsv.h"

#include "lexicon/bytescan.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/textkind.h"

#include <QStringDecoder>

#include <algorithm>
#include <cstring>

namespace Csv {
namespace {
bool isFormulaStart(char ch) {
    return ch == '=' || ch == '+' || ch == '-' || ch == '@';
}

// Whether the field begins with apostrophes (at least `apostrophes`) followed by a formula start.
bool apostrophesBeforeFormula(QByteArrayView field, qsizetype apostrophes) {
    // Counts the leading apostrophes, then looks at the first other byte: for "''=1", i is 2 and
    // '=' follows, so this holds for any minimum up to 2.
    qsizetype i = 0;
    while (i < field.size() && field[i] == '\'')
        ++i;
    return i >= apostrophes && i < field.size() && isFormulaStart(field[i]);
}

bool isRecordEnd(char ch) {
    return ch == '\r' || ch == '\n';
}
} // namespace

bool needsFormulaGuard(QByteArrayView field) {
    // With a minimum of zero, "-5" and "'-5" both get a guard, while "'abc" gets none.
    return apostrophesBeforeFormula(field, 0);
}

QByteArrayView withoutFormulaGuard(QByteArrayView field) {
    // At least one apostrophe is needed and only one is removed, so "''=1" reads back as "'=1",
    // which is the field appendField was given.
    return apostrophesBeforeFormula(field, 1) ? field.sliced(1) : field;
}

void appendField(QByteArray& out, QByteArrayView field, char separator) {
    const char* const p = field.data();
    const qsizetype n = field.size();
    // The separator is one of three; a search for all of them finds the one in use too.
    const qsizetype special = findAnyOf<';', ',', '\t', '"', '\r', '\n'>(p, 0, n);
    bool quoted = false;
    // Starts from the first special byte. A hit on a separator other than the one in use does not
    // force quotes, and the search resumes after it.
    for (qsizetype i = special; i < n; i = findAnyOf<';', ',', '\t', '"', '\r', '\n'>(p, i + 1, n))
        if (p[i] == separator || p[i] == '"' || isRecordEnd(p[i])) {
            quoted = true;
            break;
        }
    if (quoted)
        out.append('"');
    // In a quoted field the apostrophe goes inside the quotes, as the first character of the
    // field's text.
    if (needsFormulaGuard(field))
        out.append('\'');
    if (!quoted) {
        out.append(field);
        return;
    }
    qsizetype run = 0;
    for (qsizetype i = findAnyOf<'"', '\r', '\n'>(p, 0, n); i < n;
         i = findAnyOf<'"', '\r', '\n'>(p, i + 1, n)) {
        out.append(field.sliced(run, i - run));
        if (p[i] == '"') {
            out.append("\"\"");
        } else {
            out.append('\n');
            // A CR directly followed by LF is one break, so the LF is skipped; a lone CR or LF
            // also becomes LF.
            if (p[i] == '\r' && i + 1 < n && p[i + 1] == '\n')
                ++i;
        }
        run = i + 1;
    }
    out.append(field.sliced(run));
    out.append('"');
}

bool Reader::next(std::vector<QByteArrayView>& fields) {
    fields.clear();
    m_pieces.clear();
    m_unescaped.resize(0);
    const qsizetype size = m_text.size();
    if (m_at >= size)
        return false;
    const char* const text = m_text.data();
    for (;;) {
        qsizetype at = m_at;
        if (at < size && text[at] == '"') {
            // Quoted: up to the quote that is not doubled; the doubled ones are made single in
            // m_unescaped only when there are any.
            const qsizetype from = at + 1;
            qsizetype close = from;
            bool doubled = false;
            for (;;) {
                const void* quote =
                    std::memchr(text + close, '"', static_cast<size_t>(size - close));
                if (!quote) {
                    close = size; // no closing quote: the field runs to the end of the text
                    break;
                }
                close = static_cast<const char*>(quote) - text;
                // A quote followed by another is an escaped quote, and the search continues past
                // both, so for "a""b" the closing quote is the one after b.
                if (close + 1 < size && text[close + 1] == '"') {
                    doubled = true;
                    close += 2;
                    continue;
                }
                break;
            }
            Piece piece{doubled, from, close - from};
            if (doubled) {
                piece.from = m_unescaped.size();
                for (qsizetype i = from; i < close; ++i) {
                    m_unescaped.append(text[i]);
                    if (text[i] == '"')
                        ++i;
                }
                piece.size = m_unescaped.size() - piece.from;
            }
            // Steps past the closing quote. Without one, close equals size, and min keeps at
            // inside the text.
            at = std::min(close + 1, size);
            // Text between the closing quote and the separator belongs to the field.
            qsizetype rest = at;
            while (rest < size && text[rest] != m_separator && !isRecordEnd(text[rest]))
                ++rest;
            if (rest > at) {
                // A piece that pointed into m_text is copied first, so the field and its trailing
                // text form one contiguous piece: "ab"c gives abc.
                if (!piece.unescaped) {
                    const qsizetype start = m_unescaped.size();
                    m_unescaped.append(QByteArrayView(text + piece.from, piece.size));
                    piece = {true, start, piece.size};
                }
                m_unescaped.append(QByteArrayView(text + at, rest - at));
                piece.size = m_unescaped.size() - piece.from;
            }
            m_pieces.push_back(piece);
            at = rest;
        } else {
            qsizetype end = at;
            // The three usual separators use findAnyOf with the separator fixed at compile time;
            // any other separator falls back to a byte loop.
            switch (m_separator) {
            case ';':
                end = findAnyOf<';', '\r', '\n'>(text, at, size);
                break;
            case ',':
                end = findAnyOf<',', '\r', '\n'>(text, at, size);
                break;
            case '\t':
                end = findAnyOf<'\t', '\r', '\n'>(text, at, size);
                break;
            default:
                while (end < size && text[end] != m_separator && !isRecordEnd(text[end]))
                    ++end;
            }
            m_pieces.push_back({false, at, end - at});
            at = end;
        }
        // A separator after a field means another field follows, even at the end of the text: "a;"
        // gives "a" and an empty field.
        if (at < size && text[at] == m_separator) {
            m_at = at + 1;
            continue;
        }
        // The record ends here: CR LF, LF, CR or the end of the text.
        if (at < size && text[at] == '\r') {
            ++at;
            if (at < size && text[at] == '\n')
                ++at;
        } else if (at < size && text[at] == '\n') {
            ++at;
        }
        m_at = at;
        break;
    }
    // Views are made only here, from offsets, because appending to m_unescaped while reading may
    // move its buffer.
    fields.reserve(m_pieces.size());
    for (const Piece& piece : m_pieces)
        fields.push_back(piece.unescaped
                             ? QByteArrayView(m_unescaped.constData() + piece.from, piece.size)
                             : QByteArrayView(text + piece.from, piece.size));
    return true;
}

char detectSeparator(QByteArrayView text) {
    // The first records are enough; a record cut off at the end of the sample is not counted.
    constexpr qsizetype sampleBytes = 64 * 1024;
    constexpr int sampleRecords = 50;
    const bool cut = text.size() > sampleBytes;
    const QByteArrayView sample = cut ? text.first(sampleBytes) : text;
    char best = 0;
    // Both counts start at 1, so a separator must give at least two fields to be chosen. The
    // strict comparisons let the earlier entry in separators win a tie.
    qsizetype bestFields = 1;
    char widest = 0;
    qsizetype widestFields = 1;
    for (char separator : separators) {
        Reader reader(sample, separator);
        std::vector<QByteArrayView> fields;
        qsizetype first = -1;
        bool same = true;
        int records = 0;
        while (records < sampleRecords && reader.next(fields)) {
            // Only when the text was cut is the record reaching the end of the sample dropped,
            // since it may continue beyond it.
            if (cut && reader.position() >= sample.size())
                break;
            // Empty lines say nothing about the separator.
            if (fields.size() == 1 && fields[0].isEmpty())
                continue;
            const auto count = static_cast<qsizetype>(fields.size());
            if (first < 0)
                first = count;
            else if (count != first)
                same = false;
            ++records;
        }
        // widest looks only at the first record's count, while best also needs every counted
        // record to agree. For "a;b\nc;d", ';' gives two fields in both records and tab and ','
        // give one each, so ';' is returned.
        if (first > widestFields) {
            widest = separator;
            widestFields = first;
        }
        if (same && first > bestFields) {
            best = separator;
            bestFields = first;
        }
    }
    if (best)
        return best;
    return widest ? widest : defaultSeparator;
}

Text decode(QByteArray bytes) {
    Text result;
    std::optional<QStringConverter::Encoding> wide;
    // A byte-order mark decides UTF-16 and is removed before decoding; such bytes skip the
    // non-text check.
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        wide = bytes.startsWith("\xFF\xFE") ? QStringConverter::Utf16LE : QStringConverter::Utf16BE;
        bytes.remove(0, 2);
    } else {
        result.notText = nonTextKind(bytes);
        if (!result.notText.isEmpty())
            return result;
        wide = utf16ByPattern(bytes);
    }
    if (wide) {
        QStringDecoder decoder(*wide);
        const QString text = decoder.decode(bytes);
        // The input bytes are released before the UTF-8 copy is built.
        bytes = QByteArray();
        result.utf8 = text.toUtf8();
        return result;
    }
    // Bytes not taken as UTF-16 go through normalizedUtf8, which reports into reencodedLines.
    result.utf8 = normalizedUtf8(std::move(bytes), &result.reencodedLines);
    return result;
}

} // namespace Csv
