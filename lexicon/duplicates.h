#pragma once

#include <QtGlobal>

class LexiconTable;

// The second row of the first pair of neighbouring rows with equal terms (letter case ignored)
// whose second row is at or after startRow; -1 when there is none. Rows before 1 count as 1.
qint64 nextDuplicateTermRow(const LexiconTable& table, qint64 startRow);
