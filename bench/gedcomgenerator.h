#pragma once

#include <QString>

// A family tree for the benchmarks, in GEDCOM 5.5.1 and UTF-8, the same bytes for the same
// options on every machine: persons with names, birth, occupation (sometimes two in one value,
// sometimes a rare one of their own), a title or religion now and then, death with its cause;
// one family for every two persons. About 200 bytes per person.
struct GedcomGeneratorOptions {
    quint64 seed = 1;
    qint64 persons = 1000;
    // Every person an occupation of its own (a family tree whose terms are as many as persons).
    bool distinctOccupations = false;
};

// False when the file cannot be written. Written in pieces: no copy of the whole in memory.
bool writeGeneratedGedcom(const QString& path, const GedcomGeneratorOptions& options);
