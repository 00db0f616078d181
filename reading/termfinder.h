#pragma once

#include "reading/finding.h"
#include "reading/textwords.h"

#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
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
    // Words for which no spelling match is looked for (the ordinary words of the language).
    using WordFilter = std::function<bool(QStringView word)>;
    // The terms between from and to; positions stay those of the whole text.
    std::vector<TermHit> findAll(QStringView text, qsizetype from, qsizetype to,
                                 const WordFilter& noSpelling = {}) const;

    // The one headword of which the word is an inflected form, or none (no form, or forms of
    // more than one headword).
    std::optional<qint64> inflectedForm(QStringView word) const;
    // The term the word is clearly a spelling of: a firm match (same sound code, spellings
    // within the allowed distance) that is closer than any other headword; none else. A term of
    // the kind "Latein" is a spelling only with the same spelling key.
    std::optional<qint64> spellingOf(QStringView word) const;
    // The same for the word or, failing that, for its inflected forms ("Hüfners" → Hufner).
    std::optional<qint64> spellingOfForm(QStringView word) const;

private:
    std::optional<TermHit> exactAt(QStringView text, const std::vector<TextWord>& words,
                                   size_t at) const;

    std::optional<qint64> inflectedFormOf(QStringView word) const;

    const ReadingLexicon& m_lexicon;
    // The forms a text repeats are looked up once; a finder is used by one thread at a time.
    mutable QHash<QString, std::optional<qint64>> m_inflected;
};
