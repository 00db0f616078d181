#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringView>

// A spelling key for older German: two spellings of one word, as writers of old records wrote
// what they heard, get the same key or keys a few letters apart.
//
// Letters in lower case, accents dropped, anything but letters and digits left out; then:
// - the vowels: "ä", "ae" and "e" are one letter; "ö" and "oe"; "ü", "ue", "y" and "i"; "ei",
//   "ey", "ai" and "ay" are one vowel;
// - the consonants: "ß", "ss" and "sz" are "s"; "th" and "dt" are "t"; "ck", and "c" before
//   "a", "o" or "u", are "k"; "ph" and "v" are "f";
// - a letter doubled is written once.
// "Schultheiß" and "Schulteis", "Cossäte" and "Kossäte", "Meyer" and "Maier" get one key. The
// key is bytes, one a letter: ASCII letters and digits, 0xF6 for "ö", 'y' for the "ei" vowel,
// other letters by a byte of their own code (which may stand for more than one of them).
QByteArray spellingKey(QStringView text);

// The longest key kept: a longer one is cut, in the keys of a query and of the lexicon alike.
inline constexpr qsizetype maxSpellingKeyLength = 255;

// The Damerau–Levenshtein distance between two keys (insertions, deletions, substitutions and
// transpositions of two neighbouring letters, each counting 1; in its restricted form, where no
// letter is edited twice), or limit + 1 when it is larger than limit. One substitution counts 2:
// a vowel for a vowel that old spellings never put for it ("a" for "ü": "Maler" and "Müller"),
// so that such words are no spellings of one another, while "Möller", "Muller" and "Müller" are.
int keyDistance(QByteArrayView a, QByteArrayView b, int limit);

// How far two keys may lie apart and still count as one word spelled otherwise: 1 for words of
// up to 5 letters, 2 up to 10, 3 beyond, by the longer key.
int allowedDistance(qsizetype longerKeyLength);

// Whether two keys count as spellings of one word (both not empty).
bool spelledAlike(QByteArrayView keyA, QByteArrayView keyB);
