/*
 * Builds and queries the term finder's index over a lexicon snapshot. build reads every row once
 * and fills three vectors, then sorts them so that lookups can binary-search by hash. exact maps
 * the folded key of each term to its row. firstWords maps the first word of a longer term to its
 * word count. spelling maps the sound code of a single plain word to its row and to its spelling
 * key, which is stored in keys. rowsWithKey checks each candidate row's own text, so a hash
 * collision never yields a wrong row. The snapshot must be set before build runs, as the second
 * constructor does.
 */
#include "reading/readinglexicon.h"

#include "reading/readinglexiconindex.h"
#include "reading/textwords.h"

#include "lexicon/lexicontable.h"
#include "search/koelnerphonetik.h"
#include "search/spellingkey.h"

#include <algorithm>

namespace {

// The same fixed seed is used when building and when looking up, so a key hashes the same both
// times.
quint64 hashOf(QStringView key) {
    return static_cast<quint64>(qHash(key, size_t(0x5eed)));
}
quint64 hashOf(QByteArrayView bytes) {
    return static_cast<quint64>(qHash(bytes, size_t(0x5eed)));
}

} // namespace

QString ReadingLexicon::Index::termText(qint64 row) const {
    return QString::fromUtf8(snapshot.cellUtf8(row, 0)).trimmed();
}

std::vector<qint64> ReadingLexicon::Index::rowsWithKey(const QString& key) const {
    std::vector<qint64> rows;
    const quint64 hash = hashOf(key);
    // The pair (hash, 0) sorts before every entry with that hash, so the search lands on the first
    // of them; entries come out in row order because exact is sorted as whole pairs.
    auto it = std::lower_bound(exact.begin(), exact.end(), std::make_pair(hash, quint32(0)));
    for (; it != exact.end() && it->first == hash; ++it)
        if (wordsKey(termText(it->second)) == key)
            rows.push_back(it->second);
    return rows;
}

int ReadingLexicon::Index::wordsFrom(const QString& firstWordKey) const {
    const quint64 hash = hashOf(firstWordKey);
    auto it = std::lower_bound(firstWords.begin(), firstWords.end(),
                               std::make_pair(hash, quint8(0)));
    // Starting at 1 lets a word that begins no longer term still be tried as a one-word term.
    int most = 1;
    for (; it != firstWords.end() && it->first == hash; ++it)
        most = std::max(most, int(it->second));
    return most;
}

std::vector<ReadingLexicon::Index::SpellingCandidate>
ReadingLexicon::Index::sameSound(QByteArrayView code) const {
    std::vector<SpellingCandidate> found;
    if (code.isEmpty())
        return found;
    const quint64 hash = hashOf(code);
    // spelling is sorted by code alone, so the search compares only codes.
    auto it = std::lower_bound(spelling.begin(), spelling.end(), hash,
                               [](const SpellingEntry& e, quint64 h) { return e.code < h; });
    for (; it != spelling.end() && it->code == hash; ++it)
        found.push_back({it->row, QByteArrayView(keys.constData() + it->keyAt, it->keyLength)});
    return found;
}

void ReadingLexicon::Index::build() {
    const qint64 count = snapshot.count();
    exact.reserve(size_t(count));
    for (qint64 row = 0; row < count; ++row) {
        const QString term = termText(row);
        const auto words = textWords(term, 0, term.size());
        if (words.empty())
            continue;
        const QString key = wordsKey(term, words, 0, words.size(), true);
        exact.emplace_back(hashOf(key), quint32(row));
        if (words.size() > 1) {
            // Capped at maxTermWords, so a term of ten words records 8 and the count always fits a
            // quint8.
            const int n = int(std::min<size_t>(words.size(), maxTermWords));
            firstWords.emplace_back(hashOf(wordsKey(term, words, 0, 1, true)), quint8(n));
            // A first word written without its dot in the text still starts the term.
            if (words.front().dot)
                firstWords.emplace_back(hashOf(wordsKey(term, words, 0, 1, false)), quint8(n));
        } else if (!words.front().dot && isLetterWord(term)) {
            // Spellings are looked for among whole words only, never abbreviations.
            const QByteArray code = koelnerPhonetik(term);
            const QByteArray key = spellingKey(term);
            // keyLength is a quint8, so a longer key could not be recorded.
            if (!code.isEmpty() && !key.isEmpty() && key.size() < 256) {
                spelling.push_back({hashOf(code), quint32(row), quint32(keys.size()),
                                    quint8(key.size())});
                keys += key;
            }
        }
    }
    std::sort(exact.begin(), exact.end());
    std::sort(firstWords.begin(), firstWords.end());
    // Entries were pushed in row order; a stable sort keeps them so within one code.
    std::stable_sort(spelling.begin(), spelling.end(),
                     [](const SpellingEntry& a, const SpellingEntry& b) { return a.code < b.code; });
}

ReadingLexicon::ReadingLexicon() : m_index(std::make_unique<Index>()) {}
ReadingLexicon::ReadingLexicon(LexiconSnapshot snapshot) : m_index(std::make_unique<Index>()) {
    m_index->snapshot = std::move(snapshot);
    m_index->build();
}
ReadingLexicon::~ReadingLexicon() = default;
ReadingLexicon::ReadingLexicon(ReadingLexicon&&) noexcept = default;
ReadingLexicon& ReadingLexicon::operator=(ReadingLexicon&&) noexcept = default;

std::shared_ptr<const ReadingLexicon> ReadingLexicon::of(LexiconTable& table) {
    return std::make_shared<const ReadingLexicon>(table.snapshot());
}

qint64 ReadingLexicon::termCount() const {
    return m_index->snapshot.count();
}

LexiconTerm ReadingLexicon::term(qint64 row) const {
    LexiconTerm term;
    term.row = row;
    term.term = m_index->termText(row);
    term.kind = QString::fromUtf8(m_index->snapshot.cellUtf8(row, 2)).trimmed();
    const QString explanation = QString::fromUtf8(m_index->snapshot.cellUtf8(row, 1));
    // The explanation's first line, whatever line end the lexicon wrote.
    qsizetype end = explanation.size();
    // For "Taufe\r\nKirche" the loop stops at index 5, so the first line is "Taufe".
    for (qsizetype i = 0; i < explanation.size(); ++i)
        if (explanation[i] == u'\n' || explanation[i] == u'\r') {
            end = i;
            break;
        }
    term.firstLine = explanation.left(end).trimmed();
    return term;
}
