#pragma once

#include "calendar/feasts.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>

// The words church records date days by, as the program carries them in
// resources/datingwords.txt: more names of the Sundays and feasts, the saints' days beyond the
// year list, notes on days of two usages, old month names, standard abbreviations and the
// epithets after a saint's name. Adding a saint or a spelling is one line there.
class DatingVocabulary {
public:
    // The program's own table, read from its resource at first use.
    static const DatingVocabulary& builtIn();
    // A table from the text of such a file; `problems` gets a line for each entry not
    // understood ("Zeile 12: …").
    static DatingVocabulary fromText(const QString& text, QStringList* problems = nullptr);

    // A name of a known Sunday or feast (`of`, as the year list or the table names it), or a
    // number of days from it.
    struct Alias {
        QString of;
        QString name;
        int shift = 0;
        // Read only after "Dominica" or "Sonntag" ("Dominica Passionis").
        bool sundayWordOnly = false;
    };
    const QList<Alias>& aliases() const { return m_aliases; }
    // Saints' days on a fixed day of the month, with their names; their addresses stay.
    const std::deque<Feast>& saints() const { return m_saints; }
    // What the answer says about a day, by the day's name ("Margaretha").
    QString noteFor(const QString& dayName) const { return m_notes.value(dayName); }
    // Old German month names (normalized key, month) whose answer names the month read.
    const QHash<QString, int>& oldMonths() const { return m_oldMonths; }
    // Standard abbreviations: the normalized short form and the word it stands for.
    const QHash<QString, QString>& abbreviations() const { return m_abbreviations; }
    // Epithets after a saint's name, normalized.
    const QStringList& epithets() const { return m_epithets; }

private:
    QList<Alias> m_aliases;
    std::deque<Feast> m_saints;
    QHash<QString, QString> m_notes;
    QHash<QString, int> m_oldMonths;
    QHash<QString, QString> m_abbreviations;
    QStringList m_epithets;
};

// Lower case, umlauts as "ae", "oe", "ue", "ß" and the long s as "ss" and "s": the key by which
// the phrase reader compares words, so that "Mariä" and "Mariae" are one word.
QString normalizedWord(QStringView word);
