#pragma once

#include <QString>

#include <functional>

// What a secondary window may ask of the main window: show the entry of a term (the list
// positions to it and selects it, its explanation is shown, the main window comes to the front).
// Answers false when the open lexicon has no such term; the asking window tells the user.
using ShowTerm = std::function<bool(const QString& term)>;
