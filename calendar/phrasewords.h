#pragma once

#include "calendar/datingwords.h"
#include "calendar/feasts.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The words of the record-phrase reader (calendar/recordphrase.cpp): the text cut into words,
// the names of the church year's Sundays and feasts with those of resources/datingwords.txt,
// the grammar's word lists (relations, seasons, weekdays, months, ordinals), and how each word
// of a phrase is read as the known word it stands for.
namespace phrasewords {

// "„Invokavit“ gelesen als „Invocavit“": the note for a word read as another.
extern const QString readAsNote;

// A word or text as a message quotes it: a pasted page is cut short.
QString quoted(const QString& text);
bool isDigits(const QString& key);

struct Token {
    QString text; // as typed, with its abbreviation mark
    QString key;  // normalized, without its mark; the known word it was read as
    QString raw;  // normalized as typed, where `key` is another word
    // A known word read for a word spelled otherwise or close to it: the note that says so.
    QString note;
    // Known words it is equally close to, when it is read as none of them.
    QStringList candidates;
    // Followed by "." or ":" (the old abbreviation mark).
    bool dotted = false;
    // Followed by "/" ("12./22. März") or by ",".
    bool slash = false;
    bool comma = false;
    // Joined to the next word by a hyphen ("Pfingst-Montag").
    bool hyphen = false;
    // A number right after a minus sign or dash ("Laetare -1750").
    bool negative = false;
};

// One pass over the text: words of letters and digits with their marks.
QList<Token> tokens(const QString& text);
// A name's words as keys, joined by blanks ("mariae geburt").
QString joinedKey(const QString& name);

// What a name stands for: a named Sunday, a feast or, for the names that are both
// ("Circumcisio", "Epiphanias", "NativitasDomini"), either.
struct Target {
    QString sunday;
    const Feast* feast = nullptr;
    // Read only after "Dominica" or "Sonntag" ("Dominica Passionis"): alone the word means more.
    bool sundayWordOnly = false;
    // Days after the Sunday or feast ("Osterdienstag" is Easter Sunday + 2).
    int shift = 0;
    // The name that messages list.
    QString shown;
    // What the answer says about the day (a saint's day of two usages).
    QString note;
};

struct NameTable {
    QHash<QString, Target> exact;
    // Every name as its words, sorted, for abbreviations.
    QList<std::pair<QStringList, Target>> sorted;
    // The names by the dating key of their words written together, for names spelled
    // otherwise or hyphenated ("Creutz-Erhöhung"): the days' names each key stands for.
    QHash<QByteArray, QList<Target>> spelled;
    int longest = 1;
};

// The names of the church year's Sundays and of its feasts, from the calendar's lists and the
// table of dating words.
const NameTable& names();

// The grammar's words, normalized.
extern const QSet<QString> sundayWords, afterWords, beforeWords, trinityWords, epiphanyWords,
    pentecostWords, easterWords, lentWords, adventWords, adventSundayWords, lastWords, articles,
    saintMarks, frameWords;
extern const QHash<QString, int> weekdayWords, latinDays, emberWords, emberAfter, emberBefore,
    latinOrdinals;
// The German weekdays in full, whose beginnings from four letters are read ("Mittw.").
extern const QList<std::pair<QString, int>> fullWeekdays;
// Second and third feast days by the day they count from; weeks by their Sunday.
extern const QHash<QString, QString> feastDayWords, weekWords;
// The Roman dating: Kalends (the first ten), Nones (four), Ides (three), "pridie", "diem".
extern const QStringList romanDatingWords;

const QHash<QString, int>& germanOrdinals();
const QHash<QString, int>& monthWords();
// The month a word names: in full, or from three letters the beginning of one month's names.
int monthOf(const QString& key);
// "12", "12ten", "1sten", "2da": a number of one to three digits with an ordinal ending.
std::optional<int> suffixedNumber(const QString& key);

// Every word the reader knows, to read words spelled otherwise or close to one of them.
const DatingWords& knownWords();
// Reads each word of a day part as the known word it stands for (calendar/datingwords.h); near
// misses only with `nearMisses`.
void readWords(QList<Token>& words, bool nearMisses);

} // namespace phrasewords
