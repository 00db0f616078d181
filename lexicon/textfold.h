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
// The same key for UTF-8 bytes; ASCII-only input takes a fast path without decoding.
QByteArray asciiUpperKeyUtf8(QByteArrayView utf8);
// -1, 0 or 1, comparing the two keys byte by byte.
int compareKeys(QByteArrayView a, QByteArrayView b);
// The row comparison of two cell texts.
int compareFolded(QStringView a, QStringView b);

// Equality that ignores letter case.
bool sameText(QStringView a, QStringView b);
bool sameTextUtf8(QByteArrayView a, QByteArrayView b);
