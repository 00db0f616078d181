#pragma once

#include "gedcom/gedcomencoding.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <stdexcept>
#include <vector>

// A term of a family tree: an occupation, title, cause of death, religion, ... as the records
// write it, with the persons and families that have it.
struct GedcomTerm {
    QString term;
    // Persons and families that have it (each counted once however often it stands there).
    qint64 records = 0;
    // Where it stands: the tags, in the order they were first met ("OCCU", "DEAT.CAUS",
    // "ASSO.RELA", "EVEN.TYPE").
    QStringList sources;
    // The lexicon's kind for it: that of its most frequent source that has one ("Beruf" for
    // OCCU, "Stand" for TITL, "Krankheit" for a cause of death or burial, "Kirche" for RELI).
    QString kind;
    // The first value it was cut out of ("Bauer, Schmied"), blanks simplified; empty when it
    // stood alone. The terms of one value share its text (a copy of it costs nothing).
    QString splitFrom;
};

enum class GedcomProblem {
    None,
    Empty,
    Binary,   // NUL bytes: no text file
    NoHeader, // the first line is not "0 HEAD"
};

// What a family-tree file holds for the lexicon.
struct GedcomTree {
    GedcomProblem problem = GedcomProblem::None;
    GedcomEncoding encoding = GedcomEncoding::Utf8;
    // The header's "CHAR" as written; empty when there is none.
    QString declaredCharset;
    // No "CHAR", or one of no known name: the encoding was taken from the bytes.
    bool encodingGuessed = false;
    // "IBMPC" read as code page 850, and some byte of the file means another character in 437.
    bool codePageInDoubt = false;
    // Lines whose bytes did not fit the encoding, read as UTF-8 or Windows-1252 instead.
    qint64 repairedLines = 0;
    // The header's GEDC.VERS ("5.5.1", "7.0").
    QString version;
    qint64 persons = 0;
    qint64 families = 0;
    // How many lines carry each tag.
    QHash<QString, qint64> tagCounts;
    // In the order of their first appearance; terms that differ only in letter case are one,
    // spelled as first met.
    std::vector<GedcomTerm> terms;
};

class GedcomFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the terms of a GEDCOM 5.5, 5.5.1 or 7.0 file's bytes. Never writes anything.
GedcomTree readGedcom(QByteArray bytes);
// Reads a regular file; throws GedcomFileError when it is none or cannot be read.
GedcomTree readGedcomFile(const QString& path);

// The lexicon's kind for a source tag ("OCCU" gives "Beruf"); empty for the others.
QString kindOfSource(const QString& source);

// The message for a file that is not GEDCOM (problem is not None), naming the file.
QString problemText(GedcomProblem problem, const QString& fileName);
// What the user should know about how the file was read: an encoding taken from the bytes, the
// code page in doubt, repaired lines. Empty when there is nothing to say.
QStringList readingNotes(const GedcomTree& tree);
