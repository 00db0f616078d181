#include "reading/ordinarywords.h"

#include "search/spellingkey.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>

#include <hunspell/hunspell.hxx>

#include <array>

namespace {

const QString systemDictionaryFolder = QStringLiteral("/usr/share/hunspell");
const QString dictionaryName = QStringLiteral("de_DE");

// Today's spellings an old spelling may stand for, each by one rule of the old writers:
// doubled consonants ("getaufft"), "th" and "dt" for "t", "y" for "i", "c" for "k" or "z".
QStringList modernSpellings(const QString& word) {
    static const std::array<std::pair<const char16_t*, const char16_t*>, 16> rules = {{
        {u"ff", u"f"}, {u"tt", u"t"}, {u"ll", u"l"}, {u"nn", u"n"}, {u"mm", u"m"},
        {u"th", u"t"}, {u"dt", u"t"}, {u"y", u"i"},  {u"ey", u"ei"}, {u"c", u"k"},
        {u"c", u"z"},  {u"ä", u"e"},  {u"e", u"ä"},  {u"ss", u"ß"},  {u"ß", u"ss"},
        {u"i", u"ie"},
    }};
    QStringList spellings;
    QString all = word;
    for (const auto& [old, today] : rules) {
        const QString from = QString::fromUtf16(old);
        const QString to = QString::fromUtf16(today);
        if (!word.contains(from))
            continue;
        QString one = word;
        one.replace(from, to);
        spellings.append(one);
        if (all.contains(from) && from != u"e" && from != u"i" && from != u"c")
            all.replace(from, to);
    }
    if (all != word)
        spellings.append(all);
    // One consonant written double or single where today's spelling has it otherwise
    // ("Sontag", "Mitwoch"): each place on its own, so the variants stay few.
    for (qsizetype i = 1; i + 1 < word.size(); ++i) {
        const QChar c = word[i];
        if (!c.isLetter() || QStringLiteral("aeiouäöüy").contains(c))
            continue;
        if (word[i + 1] == c)
            spellings.append(word.left(i) + word.mid(i + 1));
        else if (word[i - 1] != c)
            spellings.append(word.left(i + 1) + word.mid(i));
    }
    return spellings;
}

// The word a diminutive is made from: "Söhnlein" → "Sohn", "Knäblein" → "Knabe", "Kindlein" →
// "Kind".
QStringList diminutiveBases(const QString& word) {
    QStringList bases;
    for (const QString ending : {QStringLiteral("lein"), QStringLiteral("chen")}) {
        if (!word.endsWith(ending) || word.size() - ending.size() < 3)
            continue;
        const QString stem = word.chopped(ending.size());
        QString plain = stem;
        plain.replace(u'ä', u'a').replace(u'ö', u'o').replace(u'ü', u'u');
        for (const QString& base : {stem, plain, plain + u'e'})
            if (!bases.contains(base))
                bases.append(base);
    }
    return bases;
}

} // namespace

struct OrdinaryWords::Dictionary {
    std::unique_ptr<Hunspell> hunspell;
    // hunspell is not safe to ask from two threads at once; answers are kept, which also saves
    // asking again for the words a register repeats.
    mutable QMutex mutex;
    mutable QHash<QString, bool> answers;
    mutable QHash<QString, bool> plainAnswers;

    bool knows(const QString& word) const {
        const QByteArray utf8 = word.toUtf8();
        return hunspell->spell(std::string(utf8.constData(), size_t(utf8.size())));
    }
};

OrdinaryWords::OrdinaryWords(const QString& dictionaryFolder) {
    const QString folder = dictionaryFolder.isEmpty() ? systemDictionaryFolder : dictionaryFolder;
    const QString aff = QDir(folder).filePath(dictionaryName + QStringLiteral(".aff"));
    const QString dic = QDir(folder).filePath(dictionaryName + QStringLiteral(".dic"));
    if (!QFile::exists(aff) || !QFile::exists(dic))
        return;
    auto dictionary = std::make_unique<Dictionary>();
    dictionary->hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(),
                                                      QFile::encodeName(dic).constData());
    m_dictionary = std::move(dictionary);
}

OrdinaryWords::~OrdinaryWords() = default;

bool OrdinaryWords::isAvailable() const {
    return m_dictionary != nullptr;
}

bool OrdinaryWords::isDictionaryWord(QStringView word) const {
    if (!m_dictionary)
        return true;
    const QString text = word.toString();
    QMutexLocker lock(&m_dictionary->mutex);
    if (auto it = m_dictionary->plainAnswers.constFind(text);
        it != m_dictionary->plainAnswers.constEnd())
        return *it;
    const QString lower = text.toLower();
    const bool known = m_dictionary->knows(text) || (lower != text && m_dictionary->knows(lower));
    m_dictionary->plainAnswers.insert(text, known);
    return known;
}

bool OrdinaryWords::isOrdinary(QStringView word) const {
    if (!m_dictionary)
        return true;
    const QString text = word.toString();
    QMutexLocker lock(&m_dictionary->mutex);
    if (auto it = m_dictionary->answers.constFind(text); it != m_dictionary->answers.constEnd())
        return *it;
    bool known = m_dictionary->knows(text);
    // A word at the start of a sentence is capitalised; German nouns always are.
    const QString lower = text.toLower();
    if (!known && lower != text)
        known = m_dictionary->knows(lower);
    for (const QString& base : diminutiveBases(lower)) {
        if (known)
            break;
        QString capitalised = base;
        capitalised[0] = capitalised[0].toUpper();
        known = m_dictionary->knows(capitalised) || m_dictionary->knows(base);
    }
    if (!known) {
        const QByteArray key = spellingKey(lower);
        for (const QString& spelling : modernSpellings(lower)) {
            if (spellingKey(spelling) != key)
                continue;
            QString capitalised = spelling;
            capitalised[0] = capitalised[0].toUpper();
            if (m_dictionary->knows(spelling) || m_dictionary->knows(capitalised)) {
                known = true;
                break;
            }
        }
    }
    // The lengthening "h" that older writers put after a long vowel ("gebohren", "Mahler"),
    // which the spelling key keeps: left out at one place.
    for (qsizetype i = 1; !known && i < lower.size(); ++i) {
        if (lower[i] != u'h' || !QStringLiteral("aeiouäöü").contains(lower[i - 1]))
            continue;
        const QString without = lower.left(i) + lower.mid(i + 1);
        QString capitalised = without;
        capitalised[0] = capitalised[0].toUpper();
        known = m_dictionary->knows(without) || m_dictionary->knows(capitalised);
    }
    m_dictionary->answers.insert(text, known);
    return known;
}
