// Importing a CSV file as "Importieren..." proposes it: any bytes give rows whose cells the
// lexicon can hold, in a consistent block, that save and open again as the same rows.

#include "fuzz/fuzzcheck.h"
#include "lexicon/celltext.h"
#include "lexicon/spreadsheetimport.h"
#include "tests/support/lexiconchecks.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CsvDocument document = CsvDocument::fromBytes(bytes);
    if (!document.notText.isEmpty()) {
        if (!document.utf8.isEmpty())
            requireNoProblem(QStringLiteral("a file that is no text gave text"));
        return 0;
    }
    if (!isValidUtf8(document.utf8))
        requireNoProblem(QStringLiteral("the decoded text is not UTF-8"));
    const ImportSettings settings = proposeImportSettings(document, LexiconTable().headings());
    LexiconBlock block = importRows(std::move(document.utf8), settings);
    requireNoProblem(LexiconChecks::checkBlock(block));
    LexiconTable table;
    table.appendBlock(std::move(block));
    for (qint64 row = 0; row < table.count(); ++row)
        for (int column = 0; column < LexiconTable::ColumnCount; ++column)
            if (breaksLexiconLine(column, table.cellUtf8(row, column)))
                requireNoProblem(QStringLiteral("row %1 holds a cell that breaks its line").arg(row));
    requireNoProblem(LexiconChecks::checkSavedRoundTrip(table));
    return 0;
}
