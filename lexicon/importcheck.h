#pragma once

#include "lexicon/lexicontable.h"

#include <QString>

#include <utility>
#include <vector>

// The lexicon as an import meets it: which incoming rows it holds already, and which name a term
// it has with another explanation. Letter case is ignored, as duplicate removal ignores it.
class ImportCheck {
public:
    // The lexicon must outlive the check and stay as it is meanwhile.
    explicit ImportCheck(const LexiconTable& lexicon);

    struct Counts {
        qint64 rows = 0;             // incoming rows
        qint64 newEntries = 0;       // rows the lexicon does not hold as they are
        qint64 otherExplanation = 0; // rows whose term it holds, but never with their explanation
    };
    Counts count(const LexiconBlock& incoming) const;
    bool lexiconIsEmpty() const { return m_lexicon.count() == 0; }

    // The block without the rows whose term the lexicon holds already.
    LexiconBlock onlyNewTerms(LexiconBlock incoming) const;

private:
    bool hasTerm(const QString& folded) const;
    bool hasEntry(const std::array<QString, LexiconTable::ColumnCount>& folded) const;
    bool hasTermWithExplanation(const QString& term, const QString& explanation) const;

    const LexiconTable& m_lexicon;
    // The hash of each row's case-folded term and of its whole entry, with the row, sorted by the
    // hash: a match is then checked against the row itself.
    std::vector<std::pair<size_t, qint64>> m_terms;
    std::vector<std::pair<size_t, qint64>> m_entries;
};
