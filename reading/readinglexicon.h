#pragma once

#include "lexicon/lexiconsnapshot.h"

#include <QString>
#include <QStringView>

#include <memory>
#include <vector>

class LexiconTable;

// A headword the term finder can give, with what the findings show of it.
struct LexiconTerm {
    qint64 row = -1;
    QString term;
    QString kind;
    QString firstLine;
};

// The lexicon as the reading aid looks terms up in it: every term indexed once (by its words
// folded to small letters, the first word of a longer term, and the sound code and spelling key
// of a single word), so that reading a text costs time in proportion to the text, not to the
// lexicon. A million rows take about a second to index: build it on a worker. Built from a snapshot, so it may be built and used on a worker while
// the table goes on changing; it does not follow later changes (build a new one).
class ReadingLexicon {
public:
    ReadingLexicon();
    explicit ReadingLexicon(LexiconSnapshot snapshot);
    ~ReadingLexicon();
    ReadingLexicon(ReadingLexicon&&) noexcept;
    ReadingLexicon& operator=(ReadingLexicon&&) noexcept;

    // A snapshot of the table taken now.
    static std::shared_ptr<const ReadingLexicon> of(LexiconTable& table);

    qint64 termCount() const;
    // The headword of a row, with kind and first line of the explanation.
    LexiconTerm term(qint64 row) const;

    struct Index;
    const Index& index() const { return *m_index; }

private:
    std::unique_ptr<Index> m_index;
};
