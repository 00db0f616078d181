#include "reading/termfinder.h"

#include "reading/inflection.h"
#include "reading/readinglexicon.h"
#include "reading/readinglexiconindex.h"
#include "reading/textwords.h"

#include "search/koelnerphonetik.h"
#include "search/spellingkey.h"

#include <algorithm>

namespace {

// Words shorter than this are never read as a spelling of another: too many terms lie close.
constexpr qsizetype minimumSpellingLetters = 4;

// Letter case tells terms apart only for abbreviations written with capitals: "A. D." (Anno
// Domini) is no "a. D." (außer Dienst). Other terms match in any case; an abbreviation in small
// letters also at the start of a sentence.
bool caseFits(QStringView term, QStringView written) {
    const auto termWords = textWords(term, 0, term.size());
    const auto writtenWords = textWords(written, 0, written.size());
    const bool abbreviation =
        std::any_of(termWords.begin(), termWords.end(), [](const TextWord& w) { return w.dot; });
    if (!abbreviation || !hasUpperCase(term))
        return true;
    if (termWords.size() != writtenWords.size())
        return false;
    for (size_t i = 0; i < termWords.size(); ++i)
        if (term.mid(termWords[i].position, termWords[i].length) !=
            written.mid(writtenWords[i].position, writtenWords[i].length))
            return false;
    return true;
}

bool isLatin(const ReadingLexicon::Index& index, qint64 row) {
    return QString::fromUtf8(index.snapshot.cellUtf8(row, 2)).trimmed() == u"Latein";
}

qsizetype letterCount(QStringView word) {
    return std::count_if(word.begin(), word.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

TermFinder::TermFinder(const ReadingLexicon& lexicon) : m_lexicon(lexicon) {}

std::optional<TermHit> TermFinder::exactAt(QStringView text, const std::vector<TextWord>& words,
                                           size_t at) const {
    const auto& index = m_lexicon.index();
    int most = std::max(index.wordsFrom(wordsKey(text, words, at, 1, true)),
                        index.wordsFrom(wordsKey(text, words, at, 1, false)));
    most = std::min<int>(most, int(words.size() - at));
    for (int n = most; n >= 1; --n) {
        const TextWord& last = words[at + size_t(n) - 1];
        // With the last word's dot first ("sel."), then without it (the end of a sentence).
        for (bool withDot : {true, false}) {
            if (!withDot && !last.dot)
                continue;
            const QString key = wordsKey(text, words, at, size_t(n), withDot);
            const qsizetype start = words[at].position;
            const qsizetype end = withDot ? last.end() : last.position + last.length;
            const QStringView written = text.mid(start, end - start);
            for (qint64 row : index.rowsWithKey(key))
                if (caseFits(index.termText(row), written))
                    return TermHit{row, TermMatch::Exact, start, end - start};
        }
    }
    return std::nullopt;
}

std::optional<qint64> TermFinder::inflectedForm(QStringView word) const {
    if (!isLetterWord(word))
        return std::nullopt;
    const QString key = word.toString();
    if (auto it = m_inflected.constFind(key); it != m_inflected.constEnd())
        return *it;
    if (m_inflected.size() > 100000)
        m_inflected.clear();
    const auto found = inflectedFormOf(word);
    m_inflected.insert(key, found);
    return found;
}

std::optional<qint64> TermFinder::inflectedFormOf(QStringView word) const {
    const auto& index = m_lexicon.index();
    std::optional<qint64> found;
    QString foundKey;
    for (const QString& base : inflectionBases(word.toString().toCaseFolded())) {
        const auto rows = index.rowsWithKey(base);
        if (rows.empty() || base == foundKey)
            continue;
        if (found)
            return std::nullopt; // forms of two headwords: no guess
        found = rows.front();
        foundKey = base;
    }
    return found;
}

std::optional<qint64> TermFinder::spellingOf(QStringView word) const {
    if (!isLetterWord(word) || letterCount(word) < minimumSpellingLetters)
        return std::nullopt;
    const QByteArray code = koelnerPhonetik(word);
    const QByteArray key = spellingKey(word);
    if (code.isEmpty() || key.isEmpty())
        return std::nullopt;
    const QString folded = word.toString().toCaseFolded();
    const auto& index = m_lexicon.index();
    // The closest headword and the distance of the next one (headwords differ by folded term).
    struct Near {
        int distance;
        qint64 row;
        QString term;
    };
    std::vector<Near> near;
    for (const auto& candidate : index.sameSound(code)) {
        const int allowed = allowedDistance(std::max(key.size(), candidate.key.size()));
        const int distance = keyDistance(key, candidate.key, allowed);
        if (distance > allowed)
            continue;
        const QString term = index.termText(candidate.row).toCaseFolded();
        if (term == folded)
            continue;
        // A Latin word is no old spelling of a German one ("Herr" is no "heri", yesterday)
        // unless their spelling keys agree.
        if (distance > 0 && isLatin(index, candidate.row))
            continue;
        near.push_back({distance, candidate.row, term});
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) {
        return a.distance != b.distance ? a.distance < b.distance : a.row < b.row;
    });
    if (near.empty())
        return std::nullopt;
    for (size_t i = 1; i < near.size(); ++i)
        if (near[i].term != near.front().term) {
            if (near[i].distance == near.front().distance)
                return std::nullopt; // two headwords equally close
            break;
        }
    return near.front().row;
}

std::optional<TermHit> TermFinder::lookup(QStringView words) const {
    const auto list = textWords(words, 0, words.size());
    if (list.empty())
        return std::nullopt;
    // An exact match must take all the words given.
    if (auto hit = exactAt(words, list, 0);
        hit && hit->position + hit->length >= list.back().position + list.back().length)
        return hit;
    if (list.size() != 1)
        return std::nullopt;
    const QStringView word = words.mid(list.front().position, list.front().length);
    if (auto row = inflectedForm(word))
        return TermHit{*row, TermMatch::Inflected, list.front().position, list.front().length};
    if (list.front().dot)
        return std::nullopt;
    if (auto row = spellingOfForm(word))
        return TermHit{*row, TermMatch::Spelling, list.front().position, list.front().length};
    return std::nullopt;
}

std::optional<qint64> TermFinder::spellingOfForm(QStringView word) const {
    if (!isLetterWord(word))
        return std::nullopt;
    const QStringList bases = inflectionBases(word.toString().toCaseFolded());
    // A form of a headword ("filii" of filius) is no spelling of another ("filia"), also when
    // forms of two headwords kept it from being taken as either.
    for (const QString& base : bases)
        if (!m_lexicon.index().rowsWithKey(base).empty())
            return std::nullopt;
    if (auto row = spellingOf(word))
        return row;
    // "Hüfners" is a form of "Hüfner", which is a spelling of "Hufner": taken when the forms
    // lead to one headword only.
    std::optional<qint64> found;
    QString foundTerm;
    for (const QString& base : bases) {
        const auto row = spellingOf(base);
        if (!row)
            continue;
        const QString term = m_lexicon.index().termText(*row).toCaseFolded();
        if (found && term != foundTerm)
            return std::nullopt;
        found = row;
        foundTerm = term;
    }
    return found;
}

std::vector<TermHit> TermFinder::findAll(QStringView text) const {
    return findAll(text, 0, text.size());
}

std::vector<TermHit> TermFinder::findAll(QStringView text, qsizetype from, qsizetype to,
                                         const WordFilter& noSpelling) const {
    std::vector<TermHit> hits;
    const auto words = textWords(text, from, to);
    for (size_t at = 0; at < words.size();) {
        if (auto hit = exactAt(text, words, at)) {
            hits.push_back(*hit);
            const qsizetype end = hit->position + hit->length;
            while (at < words.size() && words[at].position < end)
                ++at;
            continue;
        }
        const TextWord& w = words[at];
        const QStringView word = text.mid(w.position, w.length);
        // A word written with a dot may be an abbreviation: no sound-alike of a whole word.
        if (auto row = inflectedForm(word))
            hits.push_back({*row, TermMatch::Inflected, w.position, w.length});
        else if (!w.dot && !(noSpelling && noSpelling(word)))
            if (auto row = spellingOfForm(word))
                hits.push_back({*row, TermMatch::Spelling, w.position, w.length});
        ++at;
    }
    return hits;
}
