#include "search/koelnerphonetik.h"

#include "search/characters.h"

#include <QChar>
#include <QVarLengthArray>

namespace {

// The letter as the rules read it: 'A' to 'Z', or 0 for a character that is not one. The
// umlauts become 'E', a vowel that no rule looks at, so that "Cä" is not taken for "Ca".
char ruleLetter(char32_t c) {
    if (c >= 'a' && c <= 'z')
        return static_cast<char>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<char>(c);
    switch (c) {
    case U'ä':
    case U'Ä':
    case U'ö':
    case U'Ö':
    case U'ü':
    case U'Ü':
        return 'E';
    case U'ß':
    case U'ẞ':
        return 'S';
    default:
        break;
    }
    if (c < 0x80 || !QChar::isLetter(c))
        return 0;
    // Other accented Latin letters by the base letter of their canonical decomposition.
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        if (!parts.isEmpty())
            return ruleLetter(parts.at(0).unicode());
    }
    return 0;
}

// False for 0 (no letter there).
bool oneOf(char letter, const char* letters) {
    for (; *letters; ++letters)
        if (*letters == letter)
            return true;
    return false;
}

} // namespace

QByteArray koelnerPhonetik(QStringView text) {
    QVarLengthArray<char, 64> letters;
    forEachCharacter(text, [&](char32_t c) {
        if (const char letter = ruleLetter(c))
            letters.append(letter);
    });
    const qsizetype n = letters.size();
    QVarLengthArray<char, 80> digits;
    for (qsizetype i = 0; i < n; ++i) {
        const char letter = letters[i];
        const char before = i > 0 ? letters[i - 1] : 0;
        const char after = i + 1 < n ? letters[i + 1] : 0;
        switch (letter) {
        case 'A':
        case 'E':
        case 'I':
        case 'J':
        case 'O':
        case 'U':
        case 'Y':
            digits.append('0');
            break;
        case 'H':
            break;
        case 'B':
            digits.append('1');
            break;
        case 'P':
            digits.append(after == 'H' ? '3' : '1');
            break;
        case 'D':
        case 'T':
            digits.append(oneOf(after, "CSZ") ? '8' : '2');
            break;
        case 'F':
        case 'V':
        case 'W':
            digits.append('3');
            break;
        case 'G':
        case 'K':
        case 'Q':
            digits.append('4');
            break;
        case 'C':
            if (i == 0)
                digits.append(oneOf(after, "AHKLOQRUX") ? '4' : '8');
            else if (oneOf(before, "SZ"))
                digits.append('8');
            else
                digits.append(oneOf(after, "AHKOQUX") ? '4' : '8');
            break;
        case 'X':
            if (!oneOf(before, "CKQ"))
                digits.append('4');
            digits.append('8');
            break;
        case 'L':
            digits.append('5');
            break;
        case 'M':
        case 'N':
            digits.append('6');
            break;
        case 'R':
            digits.append('7');
            break;
        case 'S':
        case 'Z':
            digits.append('8');
            break;
        default:
            break;
        }
    }
    // Runs of one digit become one; then the zeros go, except a leading one.
    QVarLengthArray<char, 64> code; // one allocation for the result, not one a digit
    char previous = 0;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const char digit = digits[i];
        if (digit == previous)
            continue;
        previous = digit;
        if (digit != '0' || code.isEmpty() && i == 0)
            code.append(digit);
    }
    return QByteArray(code.constData(), code.size());
}
