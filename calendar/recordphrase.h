#pragma once

#include "calendar/reckoning.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

struct DayExpression;
struct FoundPhrase;

// A phrase as church records date a day ("Dominica Laetare 1700", "Mittwoch nach Oculi 1750",
// "in festo Michaelis 1712", "3. p. Trin. 1724", "12.3.1724"), or a plain year ("1750"). It is
// read once and then evaluated in any reckoning: the same words can name different days there.
class RecordPhrase {
public:
    // Reads the phrase; letter case does not matter, abbreviations may have their dots (or the
    // old colon) or not, numbers may be Arabic, Roman or ordinal words. Words spelled as old
    // records spell them, with case endings, or close to exactly one known word are read as
    // that word, and the answer's notes say so. Reading takes time in proportion to the text
    // and never depends on the order of a hash.
    static RecordPhrase read(const QString& text);

    // How freely words are read. In running text a given name close to a saint's day
    // ("Johann") is no near miss of the day: a reader of running text may read known words,
    // their case endings and period spellings only.
    struct Options {
        // A word close to exactly one known word is read as that word.
        bool nearMisses = true;
    };
    static RecordPhrase read(const QString& text, const Options& options);

    // The longest phrase that begins at `from` in running text and names a day (a plain year
    // does not count): its length in characters and the phrase read. Only phrases that end
    // after one of the next `maxWords` words are tried, each a short text read anew, so the
    // cost does not grow with the rest of the text.
    static std::optional<FoundPhrase> longestAt(QStringView text, qsizetype from,
                                                const Options& options, int maxWords = 16);

    // False when the phrase could not be read; error() then names the word not understood.
    bool isValid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    // A plain year: the answer is the whole church year.
    bool isYear() const { return m_isYear; }
    qint64 year() const { return m_year; }

    // The day the phrase names in the reckoning, or a German message why there is none.
    struct Day {
        std::optional<qint64> dayNumber;
        QString message;
        // What a reader should know about the answer ("the Mass of the twenty-fourth Sunday
        // after Pentecost is said on the last one"), in German.
        QStringList notes;
    };
    Day dayIn(Stil stil) const;
    // Words read as other words ("„Invokavit“ gelesen als „Invocavit“") and old month names:
    // the notes dayIn() puts before its own.
    const QStringList& readingNotes() const { return m_notes; }

private:
    QString m_error;
    bool m_isYear = false;
    qint64 m_year = 0;
    // Old or new style written in the phrase: counted in that reckoning whatever is chosen.
    std::optional<Stil> m_style;
    std::shared_ptr<const DayExpression> m_day;
    // Words read as other words ("„Invokavit“ gelesen als „Invocavit“"), old month names.
    QStringList m_notes;
};

// A phrase found in running text by RecordPhrase::longestAt: its length in characters from
// where it was looked for, and what it reads.
struct FoundPhrase {
    qsizetype length = 0;
    RecordPhrase phrase;
};
