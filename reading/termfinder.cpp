#include "reading/termfinder.h"

#include "reading/readinglexicon.h"

TermFinder::TermFinder(const ReadingLexicon& lexicon) : m_lexicon(lexicon) {}

std::optional<TermHit> TermFinder::lookup(QStringView) const {
    return std::nullopt;
}

std::vector<TermHit> TermFinder::findAll(QStringView) const {
    return {};
}
