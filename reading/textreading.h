#pragma once

#include "calendar/reckoning.h"
#include "reading/finding.h"

#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class OrdinaryWords;
class ReadingLexicon;

struct ReadingOptions {
    // The reckoning the dates and ages are counted in.
    Stil stil = Stil::Gregorianisch;
    // The year for dates without one before the text names a year.
    std::optional<qint64> year;
    // Words the user asked never to be shown as unknown ("Nicht mehr zeigen"), compared without
    // letter case.
    QSet<QString> hiddenWords;
};

// Reads a transcribed record: its terms, dates, ages and unknown words, in text order.
// Everything but the lexicon and dictionary is plain data, so a reading may run on a worker.
std::vector<Finding> readText(const QString& text, const ReadingOptions& options,
                              const ReadingLexicon& lexicon,
                              const OrdinaryWords* ordinaryWords = nullptr);

// A text read once and then again after each change, re-reading only the entries the change
// touched (and those after it whose context the change altered: the year, the previous date).
class TextReading {
public:
    TextReading(std::shared_ptr<const ReadingLexicon> lexicon,
                std::shared_ptr<const OrdinaryWords> ordinaryWords, ReadingOptions options);
    ~TextReading();

    // Reads a whole text anew.
    void setText(const QString& text);
    // The text changed: `removed` UTF-16 code units at position were replaced by `added` ones,
    // giving newText (as QTextDocument::contentsChange reports it).
    void changeText(const QString& newText, qsizetype position, qsizetype removed,
                    qsizetype added);
    // New options (reckoning, year, hidden words) read the whole text again.
    void setOptions(const ReadingOptions& options);

    const QString& text() const;
    const ReadingOptions& options() const;
    // All findings in text order; an unknown word is listed where it first occurs.
    const std::vector<Finding>& findings() const;
    // How many entries the last reading read (all of them after setText).
    int entriesReadLast() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};
