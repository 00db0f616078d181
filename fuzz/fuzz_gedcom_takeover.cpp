// Reading a family tree and taking its terms over into the lexicon, as "Fehlende Begriffe
// übernehmen" does: any bytes give terms that, saved and opened again, are the same rows (no
// "#" or line break of a term splits its row).

#include "fuzz/fuzzcheck.h"
#include "gedcom/gedcomreader.h"
#include "tests/support/lexiconchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const GedcomTree tree = readGedcom(bytes);
    if (tree.problem != GedcomProblem::None && !tree.terms.empty())
        requireNoProblem(QStringLiteral("a file that is no family tree gave terms"));
    LexiconTable table;
    for (const GedcomTerm& term : tree.terms) {
        if (term.term.isEmpty() || term.records < 1 || term.sources.isEmpty())
            requireNoProblem(QStringLiteral("a term without text, records or source"));
        table.appendRow(term.term);
        table.setCell(table.lastIndex(), 1, term.splitFrom);
        table.setCell(table.lastIndex(), 2, term.kind);
    }
    requireNoProblem(LexiconChecks::checkSavedRoundTrip(table));
    return 0;
}
