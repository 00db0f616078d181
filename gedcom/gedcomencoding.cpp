#include "gedcom/gedcomencoding.h"

#include "lexicon/lexiconfile.h"

#include <array>

namespace {

// The upper halves (0x80 to 0xFF) of the single-byte code pages.
const char16_t cp850High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00F8, 0x00A3, 0x00D8, 0x00D7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x00AE, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x00C1, 0x00C2, 0x00C0, 0x00A9, 0x2563, 0x2551, 0x2557,
    0x255D, 0x00A2, 0x00A5, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x00E3, 0x00C3,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x00A4, 0x00F0, 0x00D0, 0x00CA, 0x00CB,
    0x00C8, 0x0131, 0x00CD, 0x00CE, 0x00CF, 0x2518, 0x250C, 0x2588, 0x2584, 0x00A6, 0x00CC, 0x2580,
    0x00D3, 0x00DF, 0x00D4, 0x00D2, 0x00F5, 0x00D5, 0x00B5, 0x00FE, 0x00DE, 0x00DA, 0x00DB, 0x00D9,
    0x00FD, 0x00DD, 0x00AF, 0x00B4, 0x00AD, 0x00B1, 0x2017, 0x00BE, 0x00B6, 0x00A7, 0x00F7, 0x00B8,
    0x00B0, 0x00A8, 0x00B7, 0x00B9, 0x00B3, 0x00B2, 0x25A0, 0x00A0};

const char16_t cp437High[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

const char16_t macRomanHigh[128] = {
    0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3,
    0x00E5, 0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3,
    0x00F2, 0x00F4, 0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3,
    0x00A7, 0x2022, 0x00B6, 0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8,
    0x221E, 0x00B1, 0x2264, 0x2265, 0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA,
    0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF, 0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB,
    0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5, 0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D,
    0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044, 0x20AC, 0x2039, 0x203A, 0xFB01, 0xFB02,
    0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1, 0x00CB, 0x00C8, 0x00CD, 0x00CE,
    0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xF8FF, 0x00D2, 0x00DA, 0x00DB, 0x00D9, 0x0131, 0x02C6, 0x02DC,
    0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7};

// ANSEL's upper half: spacing characters, and (0xE0 to 0xFE) the combining diacritics, each as
// its Unicode combining mark. 0 marks a byte ANSEL does not define; 0xFFFF one that stands for
// nothing (the start and end of a non-sorting part).
constexpr char16_t undefinedByte = 0;
constexpr char16_t nothing = 0xFFFF;
constexpr std::array<char16_t, 128> anselHigh = [] {
    std::array<char16_t, 128> t{};
    const auto set = [&t](int byte, char16_t code) { t[byte - 0x80] = code; };
    set(0x88, nothing); // non-sort begin
    set(0x89, nothing); // non-sort end
    set(0x8D, 0x200D);  // zero width joiner
    set(0x8E, 0x200C);  // zero width non-joiner
    set(0xA1, 0x0141);  // Ł
    set(0xA2, 0x00D8);  // Ø
    set(0xA3, 0x0110);  // Đ
    set(0xA4, 0x00DE);  // Þ
    set(0xA5, 0x00C6);  // Æ
    set(0xA6, 0x0152);  // Œ
    set(0xA7, 0x02B9);  // soft sign
    set(0xA8, 0x00B7);  // middle dot
    set(0xA9, 0x266D);  // musical flat
    set(0xAA, 0x00AE);  // registered sign
    set(0xAB, 0x00B1);  // plus-minus
    set(0xAC, 0x01A0);  // Ơ
    set(0xAD, 0x01AF);  // Ư
    set(0xAE, 0x02BC);  // alif
    set(0xB0, 0x02BB);  // ayn
    set(0xB1, 0x0142);  // ł
    set(0xB2, 0x00F8);  // ø
    set(0xB3, 0x0111);  // đ
    set(0xB4, 0x00FE);  // þ
    set(0xB5, 0x00E6);  // æ
    set(0xB6, 0x0153);  // œ
    set(0xB7, 0x02BA);  // hard sign
    set(0xB8, 0x0131);  // dotless i
    set(0xB9, 0x00A3);  // pound sign
    set(0xBA, 0x00F0);  // ð
    set(0xBC, 0x01A1);  // ơ
    set(0xBD, 0x01B0);  // ư
    set(0xC0, 0x00B0);  // degree sign
    set(0xC1, 0x2113);  // script small l
    set(0xC2, 0x2117);  // sound recording copyright
    set(0xC3, 0x00A9);  // copyright sign
    set(0xC4, 0x266F);  // musical sharp
    set(0xC5, 0x00BF);  // inverted question mark
    set(0xC6, 0x00A1);  // inverted exclamation mark
    set(0xC7, 0x00DF);  // ß (MARC-8)
    set(0xC8, 0x20AC);  // euro sign (MARC-8)
    set(0xCF, 0x00DF);  // ß (GEDCOM)
    set(0xE0, 0x0309);  // hook above
    set(0xE1, 0x0300);  // grave
    set(0xE2, 0x0301);  // acute
    set(0xE3, 0x0302);  // circumflex
    set(0xE4, 0x0303);  // tilde
    set(0xE5, 0x0304);  // macron
    set(0xE6, 0x0306);  // breve
    set(0xE7, 0x0307);  // dot above
    set(0xE8, 0x0308);  // diaeresis (umlaut)
    set(0xE9, 0x030C);  // caron
    set(0xEA, 0x030A);  // ring above
    set(0xEB, 0xFE20);  // ligature, left half
    set(0xEC, 0xFE21);  // ligature, right half
    set(0xED, 0x0315);  // comma above right
    set(0xEE, 0x030B);  // double acute
    set(0xEF, 0x0310);  // candrabindu
    set(0xF0, 0x0327);  // cedilla
    set(0xF1, 0x0328);  // ogonek (right hook)
    set(0xF2, 0x0323);  // dot below
    set(0xF3, 0x0324);  // double dot below
    set(0xF4, 0x0325);  // ring below
    set(0xF5, 0x0333);  // double underscore
    set(0xF6, 0x0332);  // underscore
    set(0xF7, 0x0326);  // comma below (left hook)
    set(0xF8, 0x031C);  // right cedilla
    set(0xF9, 0x032E);  // breve below (upadhmaniya)
    set(0xFA, 0xFE22);  // double tilde, left half
    set(0xFB, 0xFE23);  // double tilde, right half
    set(0xFE, 0x0313);  // comma above
    return t;
}();

bool isCombining(unsigned char byte) {
    return byte >= 0xE0 && anselHigh[byte - 0x80] != undefinedByte;
}

QString fromTable(QByteArrayView bytes, const char16_t (&high)[128]) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = b < 0x80 ? QChar(b) : QChar(high[b - 0x80]);
    }
    return text;
}

bool isAscii(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

QString normalizedName(QStringView name) {
    QString result;
    for (QChar c : name)
        if (c != QLatin1Char(' ') && c != QLatin1Char('-') && c != QLatin1Char('_'))
            result.append(c.toUpper());
    return result;
}

} // namespace

bool encodingFromName(QStringView name, GedcomEncoding* encoding) {
    struct Known {
        const char* name;
        GedcomEncoding encoding;
    };
    static const Known known[] = {
        {"UTF8", GedcomEncoding::Utf8},
        {"ANSEL", GedcomEncoding::Ansel},
        {"ANSI", GedcomEncoding::Windows1252},
        {"WINDOWS1252", GedcomEncoding::Windows1252},
        {"CP1252", GedcomEncoding::Windows1252},
        // Latin-1 is Windows-1252 without the characters at 0x80 to 0x9F.
        {"LATIN1", GedcomEncoding::Windows1252},
        {"ISO88591", GedcomEncoding::Windows1252},
        {"ASCII", GedcomEncoding::Ascii},
        {"USASCII", GedcomEncoding::Ascii},
        {"IBMPC", GedcomEncoding::Ibm850},
        {"CP850", GedcomEncoding::Ibm850},
        {"IBM850", GedcomEncoding::Ibm850},
        {"CP437", GedcomEncoding::Ibm437},
        {"IBM437", GedcomEncoding::Ibm437},
        {"MACINTOSH", GedcomEncoding::MacRoman},
        {"MACROMAN", GedcomEncoding::MacRoman},
    };
    const QString wanted = normalizedName(name);
    for (const Known& k : known)
        if (wanted == QLatin1String(k.name)) {
            *encoding = k.encoding;
            return true;
        }
    return false;
}

QString encodingName(GedcomEncoding encoding) {
    switch (encoding) {
    case GedcomEncoding::Utf8:
        return QStringLiteral("UTF-8");
    case GedcomEncoding::Utf16:
        return QStringLiteral("UTF-16");
    case GedcomEncoding::Ansel:
        return QStringLiteral("ANSEL");
    case GedcomEncoding::Windows1252:
        return QStringLiteral("Windows-1252");
    case GedcomEncoding::Ascii:
        return QStringLiteral("ASCII");
    case GedcomEncoding::Ibm850:
        return QStringLiteral("IBM-Codepage 850");
    case GedcomEncoding::Ibm437:
        return QStringLiteral("IBM-Codepage 437");
    case GedcomEncoding::MacRoman:
        return QStringLiteral("Mac Roman");
    }
    return {};
}

bool differsBetween437And850(unsigned char byte) {
    return byte >= 0x80 && cp437High[byte - 0x80] != cp850High[byte - 0x80];
}

bool isAnsel(QByteArrayView bytes) {
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && anselHigh[b - 0x80] == undefinedByte)
            return false;
    }
    return true;
}

QString fromAnsel(QByteArrayView bytes) {
    QString text;
    text.reserve(bytes.size());
    // The diacritics read so far, waiting for their base letter; Unicode puts them after it.
    QString marks;
    bool composed = false;
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (isCombining(b)) {
            marks.append(QChar(anselHigh[b - 0x80]));
            composed = true;
            continue;
        }
        if (b < 0x80)
            text.append(QChar(b));
        else if (anselHigh[b - 0x80] == undefinedByte)
            text.append(QChar(b));
        else if (anselHigh[b - 0x80] != nothing)
            text.append(QChar(anselHigh[b - 0x80]));
        text.append(marks);
        marks.clear();
    }
    text.append(marks); // diacritics without a letter at the end stay as they are
    return composed ? text.normalized(QString::NormalizationForm_C) : text;
}

bool lineFits(QByteArrayView line, GedcomEncoding encoding) {
    switch (encoding) {
    case GedcomEncoding::Utf8:
    case GedcomEncoding::Utf16:
        return isValidUtf8(line);
    case GedcomEncoding::Ascii:
        return isAscii(line);
    case GedcomEncoding::Ansel:
        // UTF-8's letters are pairs of bytes that ANSEL defines too ("ä" would read "©Þ"); a
        // line that is valid UTF-8 with such pairs was written in UTF-8.
        return isAnsel(line) && (isAscii(line) || !isValidUtf8(line));
    case GedcomEncoding::Windows1252:
    case GedcomEncoding::Ibm850:
    case GedcomEncoding::Ibm437:
    case GedcomEncoding::MacRoman:
        return isAscii(line) || !isValidUtf8(line);
    }
    return true;
}

QString decodeLine(QByteArrayView line, GedcomEncoding encoding) {
    if (!lineFits(line, encoding))
        return isValidUtf8(line) ? QString::fromUtf8(line) : fromWindows1252(line);
    return decodeFittingLine(line, encoding);
}

QString decodeFittingLine(QByteArrayView line, GedcomEncoding encoding) {
    switch (encoding) {
    case GedcomEncoding::Utf8:
    case GedcomEncoding::Utf16:
    case GedcomEncoding::Ascii:
        return QString::fromUtf8(line);
    case GedcomEncoding::Ansel:
        return fromAnsel(line);
    case GedcomEncoding::Windows1252:
        return fromWindows1252(line);
    case GedcomEncoding::Ibm850:
        return fromTable(line, cp850High);
    case GedcomEncoding::Ibm437:
        return fromTable(line, cp437High);
    case GedcomEncoding::MacRoman:
        return fromTable(line, macRomanHigh);
    }
    return {};
}
