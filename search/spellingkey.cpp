#include "search/spellingkey.h"

#include "search/characters.h"

#include <QChar>
#include <QVarLengthArray>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr char oUmlaut = char(0xF6); // "ö", "oe"
constexpr char eiVowel = 'y';        // "ei", "ey", "ai", "ay" (a lone "y" is "i")

// A letter or digit in lower case without accents ("ä", "ö", "ü" and "ß" kept), or 0.
char32_t plainLetter(char32_t c) {
    if (c < 0x80) {
        if (c >= 'A' && c <= 'Z')
            return c - 'A' + 'a';
        if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            return c;
        return 0;
    }
    switch (c) {
    case U'ä':
    case U'Ä':
        return U'ä';
    case U'ö':
    case U'Ö':
        return U'ö';
    case U'ü':
    case U'Ü':
        return U'ü';
    case U'ß':
    case U'ẞ':
        return U'ß';
    default:
        break;
    }
    if (!QChar::isLetterOrNumber(c))
        return 0;
    if (QChar::decompositionTag(c) == QChar::Canonical) {
        const QString parts = QChar::decomposition(c);
        if (!parts.isEmpty())
            return plainLetter(parts.at(0).unicode());
    }
    return QChar::toLower(c);
}

// A letter outside ASCII that has no rule: one byte of its own code, above the ASCII range.
char otherLetter(char32_t c) {
    return static_cast<char>(0x80 | (c & 0x3F));
}

bool isVowel(char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'i':
    case 'o':
    case 'u':
    case eiVowel:
    case oUmlaut:
        return true;
    default:
        return false;
    }
}

// Vowels that old spellings put for one another: an umlaut written without its dots (a for ä,
// which the key holds as e; o for ö; u for ü, held as i), ö and ü for e and i and back, e for i,
// o for u, the "ei" vowel for e or i. Any other two vowels make another word ("Maler" is not
// "Müller").
bool relatedVowels(char a, char b) {
    const auto pair = [&](char x, char y) { return (a == x && b == y) || (a == y && b == x); };
    return pair('a', 'e') || pair('o', oUmlaut) || pair('u', 'i') || pair('e', oUmlaut) ||
           pair('i', oUmlaut) || pair('e', 'i') || pair('o', 'u') || pair(eiVowel, 'e') ||
           pair(eiVowel, 'i');
}

int substitutionCost(char a, char b) {
    if (a == b)
        return 0;
    return isVowel(a) && isVowel(b) && !relatedVowels(a, b) ? 2 : 1;
}

} // namespace

QByteArray spellingKey(QStringView text) {
    QVarLengthArray<char32_t, 64> letters;
    forEachCharacter(text, [&](char32_t c) {
        if (const char32_t letter = plainLetter(c))
            letters.append(letter);
    });
    const qsizetype n = letters.size();
    const auto at = [&](qsizetype i) -> char32_t { return i < n ? letters[i] : 0; };

    // The vowels first, so that the rules for the consonants see "ae" as the "e" it stands for
    // ("Caesar" keeps its "c").
    QVarLengthArray<char32_t, 64> vowels;
    for (qsizetype i = 0; i < n; ++i) {
        const char32_t c = letters[i];
        const char32_t next = at(i + 1);
        if ((c == U'e' || c == U'a') && (next == U'i' || next == U'y')) {
            vowels.append(eiVowel);
            ++i;
        } else if (c == U'a' && next == U'e') {
            vowels.append(U'e');
            ++i;
        } else if (c == U'o' && next == U'e') {
            vowels.append(U'ö');
            ++i;
        } else if (c == U'u' && next == U'e') {
            vowels.append(U'i');
            ++i;
        } else if (c == U'ä') {
            vowels.append(U'e');
        } else if (c == U'ü' || c == U'y') {
            vowels.append(U'i');
        } else {
            vowels.append(c);
        }
    }

    QVarLengthArray<char, 64> key; // one allocation for the result, not one a letter
    const qsizetype m = vowels.size();
    const auto vowelAt = [&](qsizetype i) -> char32_t { return i < m ? vowels[i] : 0; };
    for (qsizetype i = 0; i < m; ++i) {
        const char32_t c = vowels[i];
        const char32_t next = vowelAt(i + 1);
        char letter;
        if (c == U'ß') {
            letter = 's';
        } else if (c == U's' && next == U'z') {
            letter = 's';
            ++i;
        } else if ((c == U't' && next == U'h') || (c == U'd' && next == U't')) {
            letter = 't';
            ++i;
        } else if (c == U'c' && next == U'k') {
            letter = 'k';
            ++i;
        } else if (c == U'c' && (next == U'a' || next == U'o' || next == U'u')) {
            letter = 'k';
        } else if (c == U'p' && next == U'h') {
            letter = 'f';
            ++i;
        } else if (c == U'v') {
            letter = 'f';
        } else if (c == U'ö') {
            letter = oUmlaut;
        } else if (c < 0x80) {
            letter = static_cast<char>(c);
        } else {
            letter = otherLetter(c);
        }
        // A doubled letter once, also where the rules above made the double ("ßs", "tth").
        if (key.isEmpty() || key.back() != letter)
            key.append(letter);
        if (key.size() == maxSpellingKeyLength)
            break;
    }
    return QByteArray(key.constData(), key.size());
}

int keyDistance(QByteArrayView a, QByteArrayView b, int limit) {
    if (a.size() > b.size())
        std::swap(a, b);
    const qsizetype n = a.size();
    const qsizetype m = b.size();
    if (m - n > limit)
        return limit + 1;
    if (n == 0)
        return static_cast<int>(std::min<qsizetype>(m, limit + 1));
    // Three rows of the edit table (two back for transpositions), over the shorter key.
    QVarLengthArray<int, 64> twoBack(n + 1), previous(n + 1), current(n + 1);
    for (qsizetype i = 0; i <= n; ++i)
        previous[i] = static_cast<int>(i);
    for (qsizetype j = 1; j <= m; ++j) {
        current[0] = static_cast<int>(j);
        int rowBest = current[0];
        for (qsizetype i = 1; i <= n; ++i) {
            const int cost = substitutionCost(a[i - 1], b[j - 1]);
            int d = std::min({previous[i] + 1, current[i - 1] + 1, previous[i - 1] + cost});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, twoBack[i - 2] + 1);
            current[i] = d;
            rowBest = std::min(rowBest, d);
        }
        // A row whose every entry is over the limit, and the row after it (a transposition
        // reaches back two rows), can only lead to more.
        if (rowBest > limit) {
            int before = previous[0];
            for (qsizetype i = 1; i <= n; ++i)
                before = std::min(before, previous[i]);
            if (before > limit)
                return limit + 1;
        }
        std::swap(twoBack, previous);
        std::swap(previous, current);
    }
    return std::min(previous[n], limit + 1);
}

int allowedDistance(qsizetype longerKeyLength) {
    if (longerKeyLength <= 5)
        return 1;
    if (longerKeyLength <= 10)
        return 2;
    return 3;
}

bool spelledAlike(QByteArrayView keyA, QByteArrayView keyB) {
    if (keyA.isEmpty() || keyB.isEmpty())
        return false;
    const int limit = allowedDistance(std::max(keyA.size(), keyB.size()));
    return keyDistance(keyA, keyB, limit) <= limit;
}
