#pragma once

#include <QString>
#include <QStringView>

#include <memory>

// The ordinary words of German: a word the dictionary knows (through hunspell and the
// German dictionary of hunspell-de-de), also in an older spelling that has the same spelling
// key as a known word ("getaufft", "Söhnlein"). Without a dictionary installed every word is
// ordinary, so that the reading lists nothing as unknown rather than everything.
class OrdinaryWords {
public:
    // The German dictionary installed on the system (or in the folder given, for tests).
    explicit OrdinaryWords(const QString& dictionaryFolder = {});
    ~OrdinaryWords();

    bool isAvailable() const;
    bool isOrdinary(QStringView word) const;
    // The dictionary knows the word as written (or in small letters): no older spelling. A term
    // in an old spelling ("Wittwer") is looked for in the lexicon though today's one is ordinary.
    bool isDictionaryWord(QStringView word) const;

private:
    struct Dictionary;
    std::unique_ptr<Dictionary> m_dictionary;
};
