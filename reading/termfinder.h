#pragma once

#include "reading/finding.h"

#include <QString>
#include <QStringView>

#include <optional>
#include <vector>

class ReadingLexicon;

// A term of the lexicon found for a word or run of words.
struct TermHit {
    qint64 row = -1;
    TermMatch match = TermMatch::Exact;
    // Where the words stand in the text that was searched (UTF-16 code units).
    qsizetype position = 0;
    qsizetype length = 0;
};

// Finds the lexicon's terms in a text the way a reader does: exactly (letter case counts only
// for abbreviations written with capitals, so "A. D." is no "a. D."), the longest run of words
// first ("ex legitimo thoro" is one term), then German and Latin inflected forms taken only when
// exactly one headword fits, then spellings when one term is clearly the closest.
class TermFinder {
public:
    explicit TermFinder(const ReadingLexicon& lexicon);

    // The term for one word or phrase standing alone ("Tagelöhnerin" → Tagelöhner), if any.
    std::optional<TermHit> lookup(QStringView words) const;
    // Every term in the text, in text order, not overlapping (the longest match wins).
    std::vector<TermHit> findAll(QStringView text) const;

private:
    const ReadingLexicon& m_lexicon;
};
