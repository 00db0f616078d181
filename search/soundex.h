#pragma once

#include <QString>
#include <QStringView>

// The phonetic code shown for the search text: a Soundex-like code adapted to German words.
//
// Umlauts and "ß" are written out first. The first character is kept exactly as typed; every
// further character adds its group's digit unless it repeats the previous digit, is a vowel or
// separator ("0"), or is H or W ("7"), or follows an H or W. The code is padded with "000" and cut
// to four characters; an empty text gives "000".
QString soundexCode(QStringView text);
