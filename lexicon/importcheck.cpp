/*
 * Compares incoming rows with a lexicon, ignoring letter case. The constructor indexes each
 * lexicon row twice, by the hash of its folded term and by the hash of its whole folded entry, and
 * sorts both indexes. A lookup takes the range of rows with the same hash and then compares
 * against the folded lexicon row itself, so a hash collision never counts as a match. count and
 * onlyNewTerms both return early when the lexicon is empty.
 */
#include "lexicon/importcheck.h"

#include <QHash>

#include <algorithm>

namespace {
using Entry = std::array<QString, LexiconTable::ColumnCount>;

// Each cell's hash is mixed into the seed in column order, so the same texts in other columns hash
// differently.
size_t entryHash(const Entry& folded) {
    size_t seed = 0;
    for (const QString& cell : folded)
        seed = qHashMulti(seed, cell);
    return seed;
}

Entry foldedRow(const LexiconTable& table, qint64 row) {
    Entry entry;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        entry[column] = table.cell(row, column).toCaseFolded();
    return entry;
}

// A row's cells lie back to back from span.offset. With offset 10 and lengths 3 and 5, cell 0 is
// bytes 10 to 12 and cell 1 is bytes 13 to 17.
Entry foldedRow(const LexiconBlock& block, const LexiconRowSpan& span) {
    Entry entry;
    quint64 at = span.offset;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        const auto length = static_cast<qsizetype>(span.length[column]);
        entry[column] = QString::fromUtf8(
                            QByteArrayView(block.bytes).sliced(static_cast<qsizetype>(at), length))
                            .toCaseFolded();
        at += span.length[column];
    }
    return entry;
}

// The rows stored under the hash.
auto matches(const std::vector<std::pair<size_t, qint64>>& index, size_t hash) {
    // The comparator looks only at the hash, so the -1 row in the probe has no effect. The range
    // is valid only because both indexes were sorted in the constructor.
    return std::equal_range(index.begin(), index.end(), std::pair<size_t, qint64>{hash, -1},
                            [](const auto& a, const auto& b) { return a.first < b.first; });
}
} // namespace

ImportCheck::ImportCheck(const LexiconTable& lexicon) : m_lexicon(lexicon) {
    const auto rows = static_cast<size_t>(lexicon.count());
    m_terms.reserve(rows);
    m_entries.reserve(rows);
    for (qint64 row = 0; row < lexicon.count(); ++row) {
        const Entry folded = foldedRow(lexicon, row);
        m_terms.emplace_back(qHash(folded[0]), row);
        m_entries.emplace_back(entryHash(folded), row);
    }
    // The sort must come before any lookup, since matches relies on hash order.
    std::sort(m_terms.begin(), m_terms.end());
    std::sort(m_entries.begin(), m_entries.end());
}

bool ImportCheck::hasTerm(const QString& folded) const {
    const auto [from, to] = matches(m_terms, qHash(folded));
    return std::any_of(from, to, [&](const auto& match) {
        return m_lexicon.cell(match.second, 0).toCaseFolded() == folded;
    });
}

bool ImportCheck::hasTermWithExplanation(const QString& term, const QString& explanation) const {
    const auto [from, to] = matches(m_terms, qHash(term));
    return std::any_of(from, to, [&](const auto& match) {
        return m_lexicon.cell(match.second, 0).toCaseFolded() == term &&
               m_lexicon.cell(match.second, 1).toCaseFolded() == explanation;
    });
}

bool ImportCheck::hasEntry(const Entry& folded) const {
    const auto [from, to] = matches(m_entries, entryHash(folded));
    return std::any_of(
        from, to, [&](const auto& match) { return foldedRow(m_lexicon, match.second) == folded; });
}

ImportCheck::Counts ImportCheck::count(const LexiconBlock& incoming) const {
    Counts counts;
    counts.rows = static_cast<qint64>(incoming.rows.size());
    // With no lexicon rows, every incoming row is new and none can have another explanation, so
    // nothing is hashed.
    if (m_lexicon.count() == 0) {
        counts.newEntries = counts.rows;
        return counts;
    }
    for (const LexiconRowSpan& span : incoming.rows) {
        const Entry folded = foldedRow(incoming, span);
        // A row held in full counts neither as new nor as another explanation.
        if (hasEntry(folded))
            continue;
        ++counts.newEntries;
        // Only new rows with a non-empty term are checked here. A row counts when the term exists
        // but no lexicon row pairs it with this explanation.
        if (!folded[0].isEmpty() && hasTerm(folded[0]) &&
            !hasTermWithExplanation(folded[0], folded[1]))
            ++counts.otherExplanation;
    }
    return counts;
}

LexiconBlock ImportCheck::onlyNewTerms(LexiconBlock incoming) const {
    if (m_lexicon.count() == 0)
        return incoming;
    // Only spans are removed; the bytes stay as they are, so the remaining spans' offsets stay
    // valid.
    std::erase_if(incoming.rows, [&](const LexiconRowSpan& span) {
        return hasTerm(foldedRow(incoming, span)[0]);
    });
    return incoming;
}
