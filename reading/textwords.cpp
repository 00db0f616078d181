/*
 * Splits part of a text, from `from` up to `to`, into chunks and into words, with each position in
 * UTF-16 code units. Chunks end only at blanks and the listed marks. Words also end at any other
 * character that is not a letter, digit or mark. Each word notes the dot that follows it, and
 * wordsKey uses that dot to build lookup keys.
 */
#include "reading/textwords.h"

namespace {

bool separatesChunks(QChar c) {
    if (c.isSpace())
        return true;
    switch (c.unicode()) {
    case u',': case u';': case u'(': case u')': case u'[': case u']': case u'!': case u'?':
    case u'"': case u'\u201E': case u'\u201C': case u'\u201D': case u'\u00AB': case u'\u00BB':
    case u'\u201A': case u'\u2018': case u'\u2019': case u'{': case u'}': case u'|':
        return true;
    default:
        return false;
    }
}

// Letters, digits and the marks that compose with them ("a" and a combining diaeresis).
bool isWordCharacter(QChar c) {
    return c.isLetterOrNumber() || c.isMark();
}

} // namespace

std::vector<TextChunk> textChunks(QStringView text, qsizetype from, qsizetype to) {
    std::vector<TextChunk> chunks;
    qsizetype i = from;
    while (i < to) {
        // Separators are skipped first, so a run of them never yields an empty chunk.
        while (i < to && separatesChunks(text[i]))
            ++i;
        const qsizetype start = i;
        while (i < to && !separatesChunks(text[i]))
            ++i;
        if (i > start)
            chunks.push_back({start, i - start});
    }
    return chunks;
}

std::vector<TextWord> textWords(QStringView text, qsizetype from, qsizetype to) {
    std::vector<TextWord> words;
    qsizetype i = from;
    while (i < to) {
        while (i < to && !isWordCharacter(text[i]))
            ++i;
        const qsizetype start = i;
        // Inside a word a hyphen joins ("Kreutz-Erhöhung"); a dot between digits too
        // ("12.3.1724" is one word, never a term).
        while (i < to) {
            if (isWordCharacter(text[i])) {
                ++i;
                continue;
            }
            // A hyphen or dot joins only with a word character on both sides. The check i > start
            // rules out a leading one, and i + 1 < to rules out one at the end. For example,
            // "12.3.1724." reads as one word of length 9 whose final dot is noted.
            if (i + 1 < to && i > start && isWordCharacter(text[i + 1]) &&
                (text[i] == u'-' ||
                 (text[i] == u'.' && text[i - 1].isDigit() && text[i + 1].isDigit()))) {
                ++i;
                continue;
            }
            break;
        }
        // This is reached only when i has reached `to`, since the skip above stops at a word
        // character.
        if (i == start)
            continue;
        TextWord word{start, i - start, false};
        // The dot is consumed, so "A.D." gives "A" and "D", each with its dot. A colon is left
        // here and skipped by the next pass.
        if (i < to && text[i] == u'.') {
            word.dot = true;
            ++i;
        }
        words.push_back(word);
    }
    return words;
}

QString wordsKey(QStringView text, const std::vector<TextWord>& words, size_t first, size_t count,
                 bool lastDot) {
    QString key;
    for (size_t n = 0; n < count; ++n) {
        const TextWord& word = words[first + n];
        if (n > 0)
            key += u' ';
        key += text.mid(word.position, word.length).toString().toCaseFolded();
        // Only the last word's dot depends on lastDot. For example, "A.D." with lastDot false
        // gives "a. d".
        if (word.dot && (n + 1 < count || lastDot))
            key += u'.';
    }
    return key;
}

QString wordsKey(QStringView text) {
    const auto words = textWords(text, 0, text.size());
    return wordsKey(text, words, 0, words.size(), true);
}

bool hasUpperCase(QStringView word) {
    for (QChar c : word)
        if (c.isUpper())
            return true;
    return false;
}

bool isLetterWord(QStringView word) {
    bool letter = false;
    for (QChar c : word) {
        if (c.isLetter())
            letter = true;
        else if (!c.isDigit() && !c.isMark())
            return false;
    }
    // An empty word, or one of digits only, gives false.
    return letter;
}
