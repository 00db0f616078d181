#pragma once

#include "calendar/reckoning.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// What the reading aid found in a transcribed record.
enum class FindingKind { Term, Date, Age, Unknown };

// How a term was found: as written, as a form of the headword, or as a spelling of it.
enum class TermMatch { Exact, Inflected, Spelling };

// "genau", "Form von", "Schreibweise von".
QString termMatchText(TermMatch match);
// "Begriff", "Datum", "Alter", "Unbekannt": the first field of a TSV line.
QString findingKindText(FindingKind kind);

// One finding. Which of the fields mean something depends on the kind; the others stay empty.
struct Finding {
    FindingKind kind = FindingKind::Term;
    // Where in the text: line and column from 1, the column in Unicode code points of the line;
    // position and length in UTF-16 code units of the whole text (for marking it).
    int line = 1;
    int column = 1;
    qsizetype position = 0;
    qsizetype length = 0;
    // The words as the text writes them.
    QString written;

    // Term: the lexicon's headword, its row, its kind ("Abkürzung") and the first line of its
    // explanation, and how it was found.
    QString term;
    qint64 row = -1;
    QString termKind;
    QString firstLine;
    TermMatch match = TermMatch::Exact;

    // Date and age: the reckoning the day is counted in.
    Stil stil = Stil::Gregorianisch;
    // Date: the day (none when it cannot be given), its weekday and liturgical name; the date in
    // the reckoning's own calendar and in the Gregorian one, ISO.
    std::optional<qint64> dayNumber;
    QString date;
    QString gregorian;
    QString weekday;
    QString liturgical;
    // Date and age: what the calendar adds ("gelesen als …", a note), or why there is no answer
    // ("Jahr fehlt", the calendar's message).
    QString note;

    // Age: the first and last possible birthday (ISO, the reckoning's own calendar; empty when
    // there is none) and the birth in words.
    QString firstBirthday;
    QString lastBirthday;
    QString birthText;

    // Unknown: how often the word occurs in the text, and where (UTF-16 positions, the first
    // one being `position`); an unknown word is one finding, where it first occurs.
    int count = 0;
    std::vector<qsizetype> occurrences;

    // The meaning in one line, for the findings table and tooltips: the term with its kind and
    // first line, the date in both calendars with weekday and name, the birth range, "unbekannt".
    QString meaning() const;
    // The finding as one tab-separated line of veltra-lesehilfe --tsv (without line end).
    QString tsvLine() const;
};
