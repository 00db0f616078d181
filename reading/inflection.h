#pragma once

#include <QString>
#include <QStringList>

// The headword forms a German or Latin word may be an inflected form of, by its ending:
// "tagelöhnerin" → "tagelöhner", "hüfners" → "hüfner", "coloni" → "colonus", "uxoris" →
// "uxor", "baptizata" → "baptizatus", "baptizare", "copulirt" → "copulieren". The word is folded
// to lower case; the forms are too, without the word itself. Many forms are wrong guesses: the
// lexicon decides, and a form is taken only when exactly one of them is a headword there.
QStringList inflectionBases(const QString& foldedWord);
