#include "reading/readinglexicon.h"

#include "lexicon/lexicontable.h"

struct ReadingLexicon::Index {
    LexiconSnapshot snapshot;
};

ReadingLexicon::ReadingLexicon() : m_index(std::make_unique<Index>()) {}
ReadingLexicon::ReadingLexicon(LexiconSnapshot snapshot) : m_index(std::make_unique<Index>()) {
    m_index->snapshot = std::move(snapshot);
}
ReadingLexicon::~ReadingLexicon() = default;
ReadingLexicon::ReadingLexicon(ReadingLexicon&&) noexcept = default;
ReadingLexicon& ReadingLexicon::operator=(ReadingLexicon&&) noexcept = default;

std::shared_ptr<const ReadingLexicon> ReadingLexicon::of(LexiconTable& table) {
    return std::make_shared<const ReadingLexicon>(table.snapshot());
}

qint64 ReadingLexicon::termCount() const {
    return m_index->snapshot.count();
}

LexiconTerm ReadingLexicon::term(qint64 row) const {
    LexiconTerm term;
    term.row = row;
    term.term = QString::fromUtf8(m_index->snapshot.cellUtf8(row, 0));
    term.kind = QString::fromUtf8(m_index->snapshot.cellUtf8(row, 2));
    const QString explanation = QString::fromUtf8(m_index->snapshot.cellUtf8(row, 1));
    term.firstLine = explanation.section(QLatin1Char('\n'), 0, 0).trimmed();
    return term;
}
