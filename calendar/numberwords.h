#pragma once

#include <QStringView>

#include <optional>

// Numbers written in words, as registers of 1600–1800 write them, in Latin and in German.
//
// Latin: cardinals and ordinals in every case ("duo", "duorum", "duabus", "trium", "septuaginta
// duorum", "undecim", "vigesima prima", "decima septima", "septimo decimo", "unus et viginti",
// "duodeviginti", "mille septingenti"), years as ordinals ("millesimo septingentesimo vigesimo").
// German: cardinals with their period spellings ("zwey", "drey", "eilf", "zehen",
// "dreyundsiebenzig", "drey und siebenzig", "siebenzehnhundert und zwanzig") and ordinals
// ("dritten", "drey und zwanzigsten").
//
// Words are compared through the spelling key of search/spellingkey.h, so that letter case,
// accents ("vigesimâ"), "ae"/"e", "ey"/"ei" and doubled letters ("quatuor", "fünff") do not
// matter.
//
// Some number words are also dating words: "octava" (the octave), "Septuagesima" and the other
// Sunday names, "Nonae", "secundum" ("according to"). They are read as numbers here; a reader of
// dates looks for its own words first.

struct NumberWords {
    int value = 0;
    // An ordinal ("vigesima prima", "dritten"); in German only the last word takes the ordinal
    // ending ("drey und zwanzigsten").
    bool ordinal = false;
    // The number is a single "ein", "eine", "einem", "einen", "einer" or "eines": also the
    // German article ("ein halbes Jahr").
    bool article = false;
    // How many characters of the text the number takes, from its start through its last word;
    // a space, hyphen, "et" or "und" after it is not counted.
    qsizetype length = 0;
};

// The Latin number at the start of text (which must start with its first letter), or nothing
// when the text does not start with a Latin number word. Words are separated by spaces or
// hyphens; anything else (a comma, a full stop, a digit) ends the number.
std::optional<NumberWords> readLatinNumber(QStringView text);

// The German number at the start of text, read as readLatinNumber reads a Latin one.
std::optional<NumberWords> readGermanNumber(QStringView text);
