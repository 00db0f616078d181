#pragma once

#include <QByteArray>
#include <QStringView>

// The Kölner Phonetik (Postel, 1969): a phonetic code made for German words, as a string of the
// digits 0 to 8.
//
// Each letter gets a digit by itself and its neighbours ("C" by its position and neighbours, "X"
// two digits, "H" none); then runs of one digit become one, and every "0" but a leading one is
// dropped. Letters are read without regard to case; "Ä", "Ö" and "Ü" count as vowels (they are
// not "A", "O" or "U" for the rules of "C"), "ß" as "S", other accented Latin letters as their
// base letter. Any other character is passed over, so "Müller-Lüdenscheidt" is coded as one
// word. A text without letters gives an empty code.
QByteArray koelnerPhonetik(QStringView text);
