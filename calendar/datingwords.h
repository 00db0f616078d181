#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

// The key by which period spellings of one dating word meet: the similar-terms search's
// spelling key (search/spellingkey.h), after the rules dating words need on top of it: "tz" is
// "z" ("Creutz"), "c" before "r" or "l" is "k", "j" is "i" ("Iudica"), and an "h" after a vowel
// that no vowel follows is silent ("Frohnleichnam", "Weyhnachten").
QByteArray datingKey(QStringView normalizedWord);

// The words a reader knows, and what an unknown word stands for: the same word in another
// spelling, with a case ending, in a standard short form, or a near miss of one word.
class DatingWords {
public:
    // A known word by its normalized key, and as it is shown in a note ("Invocavit").
    void add(const QString& key, const QString& shown = {});
    // What a known word names, where other known words name the same ("invocabit" and
    // "invocavit" the Sunday Invocavit): a word close to several of one meaning is read.
    void setMeaning(const QString& key, const QString& meaning);
    QString meaning(const QString& key) const { return m_meanings.value(key); }
    // A standard short form ("dnica") of a known word ("dominica").
    void addAbbreviation(const QString& form, const QString& key);
    // Call once after the last add: sorts the words for the prefix test.
    void finish();

    struct Reading {
        enum class How {
            Known,        // the word itself
            Abbreviation, // a standard short form
            Ending,       // a case ending on a known word ("Sonntage", "Tags")
            Spelling,     // another spelling of a known word ("Freytags", "Okuli")
            NearMiss,     // close to exactly one known word ("Invokawit")
            Ambiguous,    // close to several: `candidates` names them
            Unknown,      // none of these, or a beginning of a known word (an abbreviation)
        };
        How how = How::Unknown;
        QString key;
        QStringList candidates;
    };
    // What the normalized word `key` stands for. Words of three letters or fewer are never read
    // as another word; without `nearMisses` only known words, their endings, short forms and
    // spellings are read.
    Reading read(const QString& key, bool nearMisses = true) const;
    bool contains(const QString& key) const { return m_shown.contains(key); }
    // A known word as a note shows it.
    QString shown(const QString& key) const;

private:
    QString byEnding(const QString& key) const;
    // Of several words equally close, the one to read: all of one meaning, the one spelled as
    // that meaning, else the first.
    QString oneMeaning(const QStringList& words) const;
    QHash<QString, QString> m_meanings;
    QHash<QString, QString> m_shown;
    QHash<QString, QString> m_abbreviations;
    QHash<QByteArray, QStringList> m_byKey;
    // The words sorted (prefix test), and with their keys (near misses).
    QStringList m_sorted;
    QList<std::pair<QByteArray, QString>> m_keys;
};
