#pragma once

#include <QString>

#include <array>
#include <functional>
#include <vector>

// What a secondary window may ask of the main window: append rows to the lexicon, each given by
// its four cells (term, explanation, kind, English), as one step of the lexicon's undo history
// named stepText. The lexicon is then changed, and the new rows are selected in the main window.
using LexiconRowCells = std::array<QString, 4>;
using AddRows =
    std::function<void(const QString& stepText, const std::vector<LexiconRowCells>& rows)>;
