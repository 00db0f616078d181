/*
 * Converts between integers and Roman numerals. romanNumeral writes the usual subtractive form,
 * and romanValue reads only that form back. manuscriptRomanValue also accepts a trailing J and the
 * purely additive form such as "IIII". All three walk the same symbol table.
 */
#include "calendar/romannumerals.h"

#include <array>

namespace {
struct Symbol {
    int value;
    const char* text;
};
// Listed from largest to smallest value, with the subtractive pairs between the single letters, so
// that greedy matching in both directions takes the biggest piece first.
constexpr std::array<Symbol, 13> symbols = {{{1000, "M"},
                                             {900, "CM"},
                                             {500, "D"},
                                             {400, "CD"},
                                             {100, "C"},
                                             {90, "XC"},
                                             {50, "L"},
                                             {40, "XL"},
                                             {10, "X"},
                                             {9, "IX"},
                                             {5, "V"},
                                             {4, "IV"},
                                             {1, "I"}}};
} // namespace

QString romanNumeral(int value) {
    QString text;
    for (const Symbol& symbol : symbols) {
        // Greedy: 1724 gives M, D, C, C, X, X, IV, so "MDCCXXIV". Zero or a negative value gives
        // an empty string.
        while (value >= symbol.value) {
            text += QLatin1String(symbol.text);
            value -= symbol.value;
        }
    }
    return text;
}

std::optional<int> romanValue(const QString& text) {
    const QString upper = text.toUpper();
    if (upper.isEmpty() || upper.size() > 15)
        return std::nullopt;
    int value = 0;
    qsizetype i = 0;
    for (const Symbol& symbol : symbols) {
        const QLatin1String part(symbol.text);
        // Each symbol is consumed as often as it starts the rest: "XIV" takes X, then IV, for 14.
        while (upper.mid(i).startsWith(part)) {
            value += symbol.value;
            i += part.size();
        }
    }
    // Only the usual form reads back to itself: "IIII" or "VX" do not.
    if (i != upper.size() || romanNumeral(value) != upper)
        return std::nullopt;
    return value;
}

std::optional<int> manuscriptRomanValue(const QString& text) {
    QString upper = text.toUpper();
    // A closing J, as in "iij", counts as I. A lone "J" is left as it is and fails.
    if (upper.endsWith(QLatin1Char('J')) && upper.size() > 1)
        upper[upper.size() - 1] = QLatin1Char('I');
    if (const auto usual = romanValue(upper))
        return usual;
    if (upper.isEmpty() || upper.size() > 15)
        return std::nullopt;
    // The additive form: letters never rising in value, at most four of I, X, C, M in a row and
    // one V, L, D.
    int value = 0;
    // Starting at 1000 lets the first letter be any letter.
    int last = 1000;
    int repeats = 0;
    for (const QChar c : upper) {
        int v = 0;
        for (const Symbol& symbol : symbols)
            if (symbol.text[1] == '\0' && QLatin1Char(symbol.text[0]) == c)
                v = symbol.value;
        if (v == 0 || v > last)
            return std::nullopt;
        repeats = v == last ? repeats + 1 : 1;
        const bool five = v == 5 || v == 50 || v == 500;
        if (repeats > (five ? 1 : 4))
            return std::nullopt;
        last = v;
        value += v;
    }
    return value;
}
