#pragma once

#include <QByteArray>
#include <QString>

// Realistic lexicon files for the benchmarks, the same bytes for the same options on every
// machine.
//
// Entries form one endless sequence per seed, and entry i can be computed on its own, so two
// files cut from overlapping ranges of the sequence share those entries exactly (the merge
// benchmark relies on that). Terms are German compounds with umlauts and "ß", unique by
// construction except for about 5 % that repeat an earlier term with another explanation;
// about 1 % of the entries repeat an earlier entry completely. Explanations run from 50 to about
// 2,000 characters with "<br>" between some sentences.
struct GeneratorOptions {
    quint64 seed = 1;
    qint64 rows = 1000;
    qint64 firstEntry = 0;  // the file holds entries firstEntry .. firstEntry + rows - 1
    bool titleLine = false; // a title line after line 2
    bool endMarker = false; // an end marker after the rows, followed by lines never read
};

// The data line of entry i (without line end).
QByteArray generatedEntryLine(quint64 seed, qint64 entry);

// The whole file: header, empty line, the rows; every line ends with "\n".
QByteArray generatedLexicon(const GeneratorOptions& options);

// Writes the file in pieces (a million rows need no second copy in memory). False when the file
// cannot be written.
bool writeGeneratedLexicon(const QString& path, const GeneratorOptions& options);
