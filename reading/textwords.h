#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// The pieces of a transcribed text, with where they stand in it (UTF-16 code units).
//
// A chunk is what lies between blanks and the marks that never belong to a word or date
// (",;()[]!?" and quotation marks): "5.", "Martii", "12.3.1724", "Gevattern:". The calendar's
// readers get chunks. A word is a chunk's letters and digits, split after a dot that a letter
// follows ("A.D." is "A." and "D."), with the dot that ends it noted: the lexicon's terms are
// looked up by words.
struct TextChunk {
    qsizetype position = 0;
    qsizetype length = 0;
};

struct TextWord {
    qsizetype position = 0;
    // The word without the dot or colon after it.
    qsizetype length = 0;
    bool dot = false;
    qsizetype end() const { return position + length + (dot ? 1 : 0); }
};

std::vector<TextChunk> textChunks(QStringView text, qsizetype from, qsizetype to);
std::vector<TextWord> textWords(QStringView text, qsizetype from, qsizetype to);

// The words of a text (a term of the lexicon) as one key: folded to lower case, joined by one
// blank, each with its dot: "A.D." and "a. d." both give "a. d.".
QString wordsKey(QStringView text, const std::vector<TextWord>& words, size_t first, size_t count,
                 bool lastDot);
QString wordsKey(QStringView text);

// Whether a word has a letter in upper case.
bool hasUpperCase(QStringView word);
// Letters and digits only, of at least one letter.
bool isLetterWord(QStringView word);
