#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// The program's two text comparisons.
//
// Sorting and positioning compare texts converted to 7-bit ASCII and upper case, byte by byte:
// accented letters become their base letters, "ß" becomes "SS", and any other character outside
// ASCII becomes "?". Both the row comparison and the search use these functions, so a search
// lands exactly where a sort put a text.
//
// Equality elsewhere (duplicates, markers, captions) ignores letter case.

// The comparison key of a text: 7-bit ASCII, upper case.
QByteArray asciiUpperKey(QStringView text);
// The same key for UTF-8 bytes; ASCII and Latin-1 letters take a fast path without decoding.
QByteArray asciiUpperKeyUtf8(QByteArrayView utf8);
// Appends that key to out, for building many keys in one buffer.
void appendAsciiUpperKeyUtf8(QByteArray& out, QByteArrayView utf8);
// The first bytes of that key: writes min(key length, limit) bytes to out and returns how many.
// out must have room for limit + 1 bytes.
qsizetype asciiUpperKeyPrefixUtf8(QByteArrayView utf8, char* out, qsizetype limit);
// -1, 0 or 1, comparing the two keys byte by byte.
int compareKeys(QByteArrayView a, QByteArrayView b);
// The row comparison of two cell texts.
int compareFolded(QStringView a, QStringView b);

// Equality that ignores letter case.
bool sameText(QStringView a, QStringView b);
bool sameTextUtf8(QByteArrayView a, QByteArrayView b);
