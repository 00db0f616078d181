#include "reading/inflection.h"

#include <array>

namespace {

// A stem shorter than this is too short to tell words apart ("Eis" in "Eisen").
constexpr qsizetype minimumStem = 4;

void add(QStringList& bases, const QString& word, const QString& base) {
    if (base.size() >= minimumStem - 1 && base != word && !bases.contains(base))
        bases.append(base);
}

// German: the endings of case, number and the female form, and the old verbs in -iren.
void germanBases(const QString& word, QStringList& bases) {
    static const std::array<const char*, 10> nounEndings = {"innen", "in",  "ern", "ens", "es",
                                                            "en",    "er",  "ns",  "n",   "s"};
    for (const char* ending : nounEndings) {
        const QString e = QString::fromLatin1(ending);
        if (word.endsWith(e) && word.size() - e.size() >= minimumStem) {
            const QString stem = word.chopped(e.size());
            add(bases, word, stem);
            // "Knaben" → "Knabe", "Erbens" → "Erbe".
            if (e.startsWith(u'n') || e == u"en" || e == u"ens")
                add(bases, word, stem + u'e');
        }
    }
    if (word.endsWith(u'e') && word.size() - 1 >= minimumStem)
        add(bases, word, word.chopped(1));
    // "copuliret", "copulirt", "copuliert", "copulirte" → "copulieren" (and "copuliren").
    static const std::array<const char*, 9> verbEndings = {"ierten", "ierte", "ieret", "iert",
                                                           "irten",  "irte",  "iret",  "irt",
                                                           "iren"};
    for (const char* ending : verbEndings) {
        const QString e = QString::fromLatin1(ending);
        if (word.endsWith(e) && word.size() - e.size() >= 3) {
            const QString stem = word.chopped(e.size());
            add(bases, word, stem + QStringLiteral("ieren"));
            add(bases, word, stem + QStringLiteral("iren"));
            break;
        }
    }
    // Past participles: "getauft" → "taufen", "begraben" stays for the lexicon to know.
    if (word.startsWith(QStringLiteral("ge")) && word.endsWith(u't') && word.size() >= 7)
        add(bases, word, word.mid(2).chopped(1) + QStringLiteral("en"));
}

// Latin: the endings of the first three declensions and of the participles in -atus.
void latinBases(const QString& word, QStringList& bases) {
    static const std::array<const char*, 17> endings = {"orum", "arum", "ibus", "ius", "us",
                                                        "um",   "is",   "os",   "as",  "ae",
                                                        "am",   "em",   "es",   "a",   "i",
                                                        "o",    "e"};
    static const std::array<const char*, 6> headwordEndings = {"us", "a", "um", "is", "", "er"};
    for (const char* ending : endings) {
        const QString e = QString::fromLatin1(ending);
        if (!word.endsWith(e) || word.size() - e.size() < minimumStem - 1)
            continue;
        const QString stem = word.chopped(e.size());
        if (stem.size() < minimumStem - 1)
            continue;
        for (const char* headwordEnding : headwordEndings)
            add(bases, word, stem + QString::fromLatin1(headwordEnding));
        // "baptizatus", "baptizata" → "baptizare"; "copulatus" → "copulare".
        if (stem.endsWith(QStringLiteral("at")) && stem.size() >= 5)
            add(bases, word, stem.chopped(2) + QStringLiteral("are"));
    }
    // "baptizavit", "copulavi" → "baptizare", "copulare".
    static const std::array<const char*, 3> perfect = {"averunt", "avit", "avi"};
    for (const char* ending : perfect) {
        const QString e = QString::fromLatin1(ending);
        if (word.endsWith(e) && word.size() - e.size() >= 3) {
            add(bases, word, word.chopped(e.size()) + QStringLiteral("are"));
            break;
        }
    }
}

} // namespace

QStringList inflectionBases(const QString& foldedWord) {
    QStringList bases;
    if (foldedWord.size() < minimumStem)
        return bases;
    germanBases(foldedWord, bases);
    latinBases(foldedWord, bases);
    return bases;
}
