/*
 * Classifies raw bytes before they are decoded as text. utf16ByPattern samples at most the first
 * 512 bytes and counts the zero bytes at even and odd positions. It then confirms its guess with
 * fitsUtf16, which refuses control characters, the two noncharacters FFFE and FFFF, and surrogates
 * without a partner. nonTextKind checks zip contents first, then the fixed signature table. Only
 * then does it call utf16ByPattern, so that the NUL bytes of UTF-16 text are not taken for a
 * binary file.
 */
#include "lexicon/textkind.h"

#include <cstring>

namespace {
// The characters looked at: enough to see the pattern, few enough for any file.
constexpr qsizetype sampleBytes = 512;

// Refuses C0 control characters except tab, CR and LF; every unit from 0x20 up passes here.
bool isTextUnit(char16_t unit) {
    return unit >= 0x20 || unit == u'\t' || unit == u'\r' || unit == u'\n';
}

bool fitsUtf16(QByteArrayView sample, bool littleEndian) {
    bool afterHighSurrogate = false;
    // A low surrogate must follow a high one, and a high one must be followed by a low one. A high
    // surrogate in the last unit passes, since the sample may cut a pair.
    for (qsizetype i = 0; i + 1 < sample.size(); i += 2) {
        const auto low = static_cast<unsigned char>(sample[littleEndian ? i : i + 1]);
        const auto high = static_cast<unsigned char>(sample[littleEndian ? i + 1 : i]);
        const auto unit = static_cast<char16_t>(high << 8 | low);
        const bool lowSurrogate = unit >= 0xDC00 && unit <= 0xDFFF;
        if (!isTextUnit(unit) || unit == 0xFFFE || unit == 0xFFFF ||
            lowSurrogate != afterHighSurrogate)
            return false;
        afterHighSurrogate = unit >= 0xD800 && unit <= 0xDBFF;
    }
    return true;
}

struct Signature {
    const char* start;
    qsizetype length;
    const char* kind;
};
// Files that are often chosen by mistake instead of a CSV file.
const Signature signatures[] = {
    {"%PDF-", 5, "eine PDF-Datei"},
    {"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8,
     "ein Dokument im alten Office-Format (etwa eine Excel-Arbeitsmappe .xls)"},
    {"\x89PNG\r\n\x1A\n", 8, "ein Bild (PNG)"},
    {"\xFF\xD8\xFF", 3, "ein Bild (JPEG)"},
    {"GIF8", 4, "ein Bild (GIF)"},
    {"\x1F\x8B", 2, "eine komprimierte Datei (gzip)"},
    {"7z\xBC\xAF\x27\x1C", 6, "ein 7-Zip-Archiv"},
    {"Rar!\x1A\x07", 6, "ein RAR-Archiv"},
    {"SQLite format 3", 16, "eine SQLite-Datenbank"},
    {"\x7F" "ELF", 4, "ein Programm"},
};
} // namespace

std::optional<QStringConverter::Encoding> utf16ByPattern(QByteArrayView bytes) {
    // Up to 512 bytes, rounded down to an even count so every unit has both bytes: 1001 bytes give
    // 512, and 7 give 6.
    const QByteArrayView sample = bytes.first(std::min(bytes.size(), sampleBytes) & ~qsizetype(1));
    const qsizetype units = sample.size() / 2;
    if (units == 0)
        return std::nullopt;
    qsizetype zeroEven = 0;
    qsizetype zeroOdd = 0;
    for (qsizetype i = 0; i < sample.size(); i += 2) {
        zeroEven += sample[i] == '\0';
        zeroOdd += sample[i + 1] == '\0';
    }
    // Most characters from the first 256 of Unicode, the other byte of the pair seldom zero.
    if (zeroOdd * 2 >= units && zeroEven * 8 <= units && fitsUtf16(sample, true))
        return QStringConverter::Utf16LE;
    if (zeroEven * 2 >= units && zeroOdd * 8 <= units && fitsUtf16(sample, false))
        return QStringConverter::Utf16BE;
    return std::nullopt;
}

QString nonTextKind(QByteArrayView bytes) {
    if (bytes.isEmpty())
        return {};
    // These names are searched in all the bytes, not in a sample, and the first match in this
    // order wins.
    if (bytes.startsWith("PK\x03\x04")) {
        // An OpenDocument file names its type uncompressed at its start; an Office Open XML
        // file names its parts in the zip's directory.
        if (bytes.contains("mimetypeapplication/vnd.oasis.opendocument.spreadsheet"))
            return QStringLiteral("eine OpenDocument-Tabelle (.ods)");
        if (bytes.contains("mimetypeapplication/vnd.oasis.opendocument.text"))
            return QStringLiteral("ein OpenDocument-Text (.odt)");
        if (bytes.contains("xl/workbook.xml"))
            return QStringLiteral("eine Excel-Arbeitsmappe (.xlsx)");
        if (bytes.contains("word/document.xml"))
            return QStringLiteral("ein Word-Dokument (.docx)");
        return QStringLiteral("ein ZIP-Archiv");
    }
    for (const Signature& signature : signatures)
        if (bytes.startsWith(QByteArrayView(signature.start, signature.length)))
            return QString::fromUtf8(signature.kind);
    // A NUL anywhere in the bytes marks a binary file, unless the sample reads as UTF-16, where
    // zero bytes are normal.
    if (!utf16ByPattern(bytes) && std::memchr(bytes.data(), '\0', static_cast<size_t>(bytes.size())))
        return QStringLiteral("eine Binärdatei");
    return {};
}
