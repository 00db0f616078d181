/*
 * Matches dating words in period spellings against a list of known words. datingKey folds a
 * normalized word to a spelling key. DatingWords collects known words, their shown forms, meanings
 * and short forms through add, setMeaning and addAbbreviation; finish then builds the sorted list
 * and the key indexes that read depends on, so finish must follow the last add. read tries, in
 * order, the word itself, a short form, a case ending, another spelling and last a near miss,
 * stopping at the first that fits.
 */
#include "calendar/datingwords.h"

#include "search/spellingkey.h"

#include <algorithm>

namespace {
// Only lower-case letters count, since the words reaching here are normalized. "y" counts as a
// vowel, so the "h" of "weyhnachten" is silent.
bool isVowelLetter(QChar c) {
    return QStringView(u"aeiouy").contains(c);
}

// German and Latin case endings, longest first, that a known word may carry ("Sonntage",
// "Tags", "Festes").
const QStringList endings = {QStringLiteral("es"), QStringLiteral("en"), QStringLiteral("em"),
                             QStringLiteral("ns"), QStringLiteral("e"),  QStringLiteral("s"),
                             QStringLiteral("n")};

// No near miss is looked for in a word longer than this (a pasted line without blanks).
constexpr qsizetype longestWord = 40;
// Neither read as another word nor used as a near miss: words of three letters or fewer.
constexpr qsizetype shortestNearMiss = 4;
} // namespace

QByteArray datingKey(QStringView word) {
    QString w;
    w.reserve(word.size());
    const qsizetype n = word.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = word.at(i);
        const QChar next = i + 1 < n ? word.at(i + 1) : QChar();
        // The "t" is dropped and the "z" is kept on the next pass, so "creutz" and "creuz" get one
        // key.
        if (c == QLatin1Char('t') && next == QLatin1Char('z'))
            continue;
        if (c == QLatin1Char('c') && (next == QLatin1Char('r') || next == QLatin1Char('l'))) {
            w.append(QLatin1Char('k'));
            continue;
        }
        if (c == QLatin1Char('j')) {
            w.append(QLatin1Char('i'));
            continue;
        }
        // The vowel test looks at the letter before in the input, not in the key being built. An
        // "h" at the start or before a vowel stays: in "frohnleichnam" the first "h" goes, while
        // the second, after "c", stays.
        if (c == QLatin1Char('h') && i > 0 && isVowelLetter(word.at(i - 1)) &&
            (next.isNull() || !isVowelLetter(next)))
            continue;
        w.append(c);
    }
    return spellingKey(w);
}

// An empty key is ignored. A key is known as soon as it is added, even without a shown form. The
// first non-empty shown form wins, and a later one only fills in an empty one.
void DatingWords::add(const QString& key, const QString& shown) {
    if (key.isEmpty())
        return;
    if (!m_shown.contains(key) || m_shown.value(key).isEmpty())
        m_shown.insert(key, shown);
}

void DatingWords::setMeaning(const QString& key, const QString& meaning) {
    m_meanings.insert(key, meaning);
}

// Empty unless the first word has a meaning and every word has that same meaning. For "invocabit"
// and "invocavit", both meaning "Invocavit", "invocavit" is returned because it equals the meaning
// ignoring case.
QString DatingWords::oneMeaning(const QStringList& words) const {
    const QString meaning = m_meanings.value(words.first());
    if (meaning.isEmpty())
        return {};
    for (const QString& word : words)
        if (m_meanings.value(word) != meaning)
            return {};
    for (const QString& word : words)
        if (word.compare(meaning, Qt::CaseInsensitive) == 0)
            return word;
    return words.first();
}

void DatingWords::addAbbreviation(const QString& form, const QString& key) {
    m_abbreviations.insert(form, key);
}

// Rebuilds every index from m_shown, so calling it again after more adds is allowed. Words go in
// in sorted order, so each key's list and the near-miss list are sorted too, which makes "the
// first" in oneMeaning the alphabetically first. Words shorter than four letters are indexed by
// key but never offered as near misses.
void DatingWords::finish() {
    m_sorted = m_shown.keys();
    m_sorted.sort();
    m_byKey.clear();
    m_keys.clear();
    for (const QString& word : std::as_const(m_sorted)) {
        const QByteArray key = datingKey(word);
        m_byKey[key].append(word);
        if (word.size() >= shortestNearMiss)
            m_keys.append({key, word});
    }
}

QString DatingWords::shown(const QString& key) const {
    const QString shown = m_shown.value(key);
    if (!shown.isEmpty())
        return shown;
    // A word without a shown form is shown with its first letter capitalized: "oculi" gives
    // "Oculi".
    return key.isEmpty() ? key : key.at(0).toUpper() + key.mid(1);
}

// Endings are tried in list order, and the stem must keep at least three letters. "tags" gives the
// stem "tag", and "festes" tries "fest" before "feste".
QString DatingWords::byEnding(const QString& key) const {
    for (const QString& ending : endings)
        if (key.size() - ending.size() >= 3 && key.endsWith(ending)) {
            const QString stem = key.left(key.size() - ending.size());
            if (m_shown.contains(stem))
                return stem;
        }
    return {};
}

DatingWords::Reading DatingWords::read(const QString& key, bool nearMisses) const {
    using How = Reading::How;
    if (m_shown.contains(key))
        return {How::Known, key, {}};
    if (const auto it = m_abbreviations.constFind(key); it != m_abbreviations.cend())
        return {How::Abbreviation, *it, {}};
    if (const QString stem = byEnding(key); !stem.isEmpty())
        return {How::Ending, stem, {}};
    // Words of three letters or fewer are read only as written ("Ana" is not "Anna").
    if (key.size() < shortestNearMiss || key.size() > longestWord)
        return {};
    // Another spelling of one known word, with or without a case ending.
    const auto spelled = [this](const QString& word) -> Reading {
        const QStringList found = m_byKey.value(datingKey(word));
        if (found.size() == 1)
            return {How::Spelling, found.first(), {}};
        if (found.size() > 1) {
            if (const QString one = oneMeaning(found); !one.isEmpty())
                return {How::Spelling, one, {}};
            return {How::Ambiguous, {}, found};
        }
        return {};
    };
    // An Ambiguous result for the whole word is returned here. For a stem below, only a single
    // Spelling is accepted, so an ambiguous stem falls through to the later tests.
    if (const Reading r = spelled(key); r.how != How::Unknown)
        return r;
    for (const QString& ending : endings)
        if (key.size() - ending.size() >= 3 && key.endsWith(ending))
            if (const Reading r = spelled(key.left(key.size() - ending.size()));
                r.how == How::Spelling)
                return r;
    // A beginning of a known word is an abbreviation, which the reader judges in its place.
    const auto at = std::lower_bound(m_sorted.cbegin(), m_sorted.cend(), key);
    // The lower bound is the first known word not below the key. If it starts with the key, the
    // key is a beginning of a known word and is left as Unknown, as is every word when near misses
    // are off. This relies on finish having sorted m_sorted.
    if ((at != m_sorted.cend() && at->startsWith(key)) || !nearMisses)
        return {};
    const QByteArray own = datingKey(key);
    int best = -1;
    QStringList nearest;
    // Each candidate gets a limit from the longer key's length, and a length gap beyond that limit
    // skips the distance. Candidates at the smallest distance so far are collected together, and a
    // smaller distance clears the earlier ones, so nearest ends holding all ties at the best
    // distance.
    for (const auto& [other, word] : m_keys) {
        const int limit = allowedDistance(std::max(own.size(), other.size()));
        if (std::abs(other.size() - own.size()) > limit)
            continue;
        const int d = keyDistance(own, other, limit);
        if (d > limit || (best >= 0 && d > best))
            continue;
        if (d < best || best < 0) {
            best = d;
            nearest.clear();
        }
        nearest.append(word);
    }
    if (nearest.size() == 1)
        return {How::NearMiss, nearest.first(), {}};
    if (nearest.size() > 1) {
        if (const QString one = oneMeaning(nearest); !one.isEmpty())
            return {How::NearMiss, one, {}};
        return {How::Ambiguous, {}, nearest};
    }
    return {};
}
