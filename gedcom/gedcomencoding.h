#pragma once

#include <QByteArrayView>
#include <QString>

// The character sets a family-tree file may be written in, and the decoding of one line of it.
enum class GedcomEncoding {
    Utf8,
    Utf16,       // converted to UTF-8 before the lines are read
    Ansel,       // ANSI Z39.47 with the GEDCOM and MARC-8 additions
    Windows1252, // "ANSI"
    Ascii,
    Ibm850,
    Ibm437,
    MacRoman,
};

// The encoding a "CHAR" value names, when it names one of these: the names ignore letter case,
// blanks, "-" and "_" ("UTF8", "utf-8", "ANSI", "IBM PC", "CP850"). "UNICODE" is not among
// them: it is UTF-16, which the byte-order mark tells, not the header.
bool encodingFromName(QStringView name, GedcomEncoding* encoding);
// Its name for the user ("UTF-8", "ANSEL", "Windows-1252", ...).
QString encodingName(GedcomEncoding encoding);

// The bytes of the code pages 437 and 850 that mean different characters in the two.
bool differsBetween437And850(unsigned char byte);

// Whether every byte of the line belongs to the encoding. A line of an 8-bit character set (or
// ANSEL) that is valid UTF-8 with some multi-byte sequence does not: it was written in UTF-8.
bool lineFits(QByteArrayView line, GedcomEncoding encoding);
// The line as text. A line that does not fit is read as UTF-8 when it is valid UTF-8, otherwise
// as Windows-1252 (as the lexicon reader does), so that no character is lost.
QString decodeLine(QByteArrayView line, GedcomEncoding encoding);
// The line as text, for a line known to fit.
QString decodeFittingLine(QByteArrayView line, GedcomEncoding encoding);
// ANSEL: each combining diacritic comes before its base letter; the result has the composed
// letters (Unicode NFC). Bytes ANSEL does not define are taken as Latin-1.
QString fromAnsel(QByteArrayView bytes);
bool isAnsel(QByteArrayView bytes);
