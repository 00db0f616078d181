#pragma once

#include "lexicon/lexicontable.h"
#include "reading/readinglexicon.h"

#include <QString>

#include <initializer_list>
#include <memory>

// A small lexicon for the reading aid's tests: rows of term, kind and explanation.
struct TestTerm {
    const char* term;
    const char* kind;
    const char* explanation;
};

inline std::shared_ptr<const ReadingLexicon> readingLexiconOf(std::initializer_list<TestTerm> rows) {
    LexiconTable table;
    for (const TestTerm& row : rows) {
        table.appendRow(QString::fromUtf8(row.term));
        const qint64 at = table.lastIndex();
        table.setCell(at, 1, QString::fromUtf8(row.explanation));
        table.setCell(at, 2, QString::fromUtf8(row.kind));
    }
    return std::make_shared<const ReadingLexicon>(table.snapshot());
}
