/*
 * Finds lexicon terms that sound or are spelled like a query, along two paths that share Query,
 * classify and ranked. scan, behind the free functions, decodes and codes every column-0 cell
 * afresh. SimilarTermsIndex keeps a packed code and a key offset per row in m_entries, key lengths
 * in m_keyLength and key bytes in m_keys; these are built on the first search and kept in row
 * order by the table's signals. Keys of changed rows linger as dead bytes until compactKeys
 * rewrites m_keys. Both paths filter by abbreviation, then rank.
 */
#include "search/similarterms.h"

#include "lexicon/lexicontable.h"
#include "lexicon/textfold.h"
#include "search/koelnerphonetik.h"
#include "search/spellingkey.h"

#include <QHash>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <limits>

namespace {

// A candidate before ranking.
struct Match {
    qint64 row;
    MatchKind kind;
    // 0 for a Sound match; set only when the spelling is within the allowed distance.
    int distance;
};

// A Kölner code in one number, so that comparing codes compares two integers: up to 7 digits
// exactly (the count in the top 4 bits, 4 bits a digit below); a longer code as a hash with
// 0xF on top, whose matches are checked again. 0 is the empty code.
constexpr quint32 hashedCode = quint32(0xF) << 28;
constexpr qsizetype packedDigits = 7;

// Code "657" packs to 0x30000756: the count 3 goes in the top four bits, then 6, 5 and 7 from the
// lowest bits up. A count of at most 7 never puts 0xF on top, so a packed code never equals a
// hashed one, and 0 stays for the empty code.
quint32 packCode(QByteArrayView code) {
    if (code.isEmpty())
        return 0;
    if (code.size() > packedDigits)
        return hashedCode | (quint32(qHash(code, 0x5bd1e995)) & ((quint32(1) << 28) - 1));
    quint32 packed = quint32(code.size()) << 28;
    for (qsizetype i = 0; i < code.size(); ++i)
        packed |= quint32(code[i] - '0') << (4 * i);
    return packed;
}

// Each byte sets bit (byte & 31). Digits and bytes above ASCII share bits with letters, and shared
// bits can only hide differences, so mayBeWithin rejects only keys whose distance is over the
// limit.
quint32 letterMask(QByteArrayView key) {
    quint32 mask = 0;
    for (char c : key)
        mask |= quint32(1) << (static_cast<unsigned char>(c) & 31);
    return mask;
}

// Whether keys of these letters may lie within limit edits: each letter that one key has and the
// other lacks takes an edit of its own.
bool mayBeWithin(quint32 a, quint32 b, int limit) {
    return std::popcount(a & ~b) <= limit && std::popcount(b & ~a) <= limit;
}

bool isAbbreviation(QStringView text);
bool isAbbreviationUtf8(QByteArrayView cell);

// The prepared query.
struct Query {
    TermFeatures features;
    quint32 code;
    quint32 mask;
    bool abbreviation;

    explicit Query(QStringView text)
        : features(text), code(packCode(features.code)), mask(letterMask(features.key)),
          abbreviation(isAbbreviation(text)) {}

    // The spelling distance to a key, when it is within the allowed distance.
    bool spelledLike(QByteArrayView key, int* distance) const {
        const QByteArrayView own = features.key;
        if (own.isEmpty() || key.isEmpty())
            return false;
        // Keys of 6 and 9 letters get limit 2; their length gap of 3 already needs three
        // insertions, so they are rejected before the masks or keyDistance are looked at.
        const int limit = allowedDistance(std::max(own.size(), key.size()));
        if (std::abs(own.size() - key.size()) > limit || !mayBeWithin(mask, letterMask(key), limit))
            return false;
        *distance = keyDistance(own, key, limit);
        return *distance <= limit;
    }
};

bool classify(bool sound, bool spelling, MatchKind* kind) {
    if (!sound && !spelling)
        return false;
    *kind = sound && spelling ? MatchKind::Both : spelling ? MatchKind::Spelling : MatchKind::Sound;
    return true;
}

// Ranks the matches by closeness: the spelling distance (terms not spelled alike last), then
// whether the sound code agrees, then the terms' comparison keys and row; keeps the first limit.
std::vector<SimilarTerm> ranked(const LexiconTable& table, std::vector<Match>& matches,
                                qsizetype limit) {
    struct Keyed {
        int distance;
        bool sound;
        QByteArray key;
        const Match* match;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(matches.size());
    // A Sound-only match gets the largest int as distance, so it sorts after every term spelled
    // alike; sound is set for Both and Sound, which puts Both before Spelling at equal distance.
    for (const Match& m : matches)
        keyed.push_back({m.kind == MatchKind::Sound ? std::numeric_limits<int>::max() : m.distance,
                         m.kind != MatchKind::Spelling, asciiUpperKeyUtf8(table.cellUtf8(m.row, 0)),
                         &m});
    const auto before = [](const Keyed& a, const Keyed& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        if (a.sound != b.sound)
            return a.sound;
        const int order = compareKeys(a.key, b.key);
        return order != 0 ? order < 0 : a.match->row < b.match->row;
    };
    const qsizetype wanted = std::min<qsizetype>(limit, qsizetype(keyed.size()));
    // Only the first wanted entries are put in order. The Keyed records point into matches, which
    // must not change until the result is built.
    std::partial_sort(keyed.begin(), keyed.begin() + wanted, keyed.end(), before);
    std::vector<SimilarTerm> result;
    result.reserve(size_t(wanted));
    for (qsizetype i = 0; i < wanted; ++i) {
        const Match& m = *keyed[i].match;
        result.push_back({m.row, table.cell(m.row, 0), m.kind, m.distance});
    }
    return result;
}

// An abbreviation ("gest.", "begr.") is no sound-alike or spelling of a whole word, nor the
// other way round: only abbreviations are compared with abbreviations.
bool isAbbreviation(QStringView text) {
    return text.trimmed().endsWith(QLatin1Char('.'));
}
// Works on the raw UTF-8 cell and skips only trailing spaces and tabs, so a search need not decode
// every row to test it.
bool isAbbreviationUtf8(QByteArrayView cell) {
    qsizetype end = cell.size();
    while (end > 0 && (cell[end - 1] == ' ' || cell[end - 1] == '\t'))
        --end;
    return end > 0 && cell[end - 1] == '.';
}

std::vector<SimilarTerm> scan(const LexiconTable& table, QStringView text, qsizetype limit,
                              bool firmOnly) {
    const Query query(text);
    if (query.features.isEmpty() || limit <= 0)
        return {};
    std::vector<Match> matches;
    for (qint64 row = 0; row < table.count(); ++row) {
        const QByteArrayView cell = table.cellUtf8(row, 0);
        if (cell.isEmpty())
            continue;
        const TermFeatures term(QString::fromUtf8(cell));
        MatchKind kind;
        int distance = 0;
        if (matchKind(query.features, term, &kind, &distance) &&
            (!firmOnly || kind == MatchKind::Both) &&
            isAbbreviationUtf8(cell) == query.abbreviation)
            matches.push_back({row, kind, distance});
    }
    return ranked(table, matches, limit);
}

} // namespace

TermFeatures::TermFeatures(QStringView text)
    : code(koelnerPhonetik(text)), key(spellingKey(text)) {}

bool matchKind(const TermFeatures& a, const TermFeatures& b, MatchKind* kind, int* distance) {
    // Two texts with empty codes do not sound alike. The distance is computed only when the keys
    // are spelled alike, and stays 0 otherwise.
    const bool sound = !a.code.isEmpty() && a.code == b.code;
    int d = 0;
    const bool spelling = spelledAlike(a.key, b.key);
    if (spelling)
        d = keyDistance(a.key, b.key, allowedDistance(std::max(a.key.size(), b.key.size())));
    MatchKind k;
    if (!classify(sound, spelling, &k))
        return false;
    if (kind)
        *kind = k;
    if (distance)
        *distance = d;
    return true;
}

bool isFirmMatch(QStringView a, QStringView b) {
    MatchKind kind;
    return matchKind(TermFeatures(a), TermFeatures(b), &kind) && kind == MatchKind::Both;
}

std::vector<SimilarTerm> similarTerms(const LexiconTable& table, QStringView query,
                                      qsizetype limit) {
    return scan(table, query, limit, false);
}

std::vector<SimilarTerm> firmMatches(const LexiconTable& table, QStringView query) {
    // The limit is the row count, so no match is cut; an empty table gives limit 0 and so an empty
    // result.
    return scan(table, query, table.count(), true);
}

// ------------------------------------------------------------------------------------- index

SimilarTermsIndex::SimilarTermsIndex(const LexiconTable& table, QObject* parent)
    : QObject(parent), m_table(table) {
    const auto* model = &table;
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Only changes that reach column 0 touch the terms. Before the first build there
                // is nothing to update, since build reads the table as it then is; every change
                // still emits changed.
                if (m_built && topLeft.column() <= 0 && bottomRight.column() >= 0)
                    updateRows(topLeft.row(), bottomRight.row());
                emit changed();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_built)
                    insertRows(first, last);
                emit changed();
            });
    connect(model, &QAbstractItemModel::rowsRemoved, this,
            [this](const QModelIndex&, int first, int last) {
                if (m_built)
                    removeRows(first, last);
                emit changed();
            });
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this](const QModelIndex&, int first, int last, const QModelIndex&, int destination) {
                if (m_built)
                    moveRows(first, last, destination);
                emit changed();
            });
    // The new order comes before the layout change it belongs to. m_permuted tells that handler
    // the index already follows it, and only that handler clears the flag.
    connect(model, &LexiconTable::rowsPermuted, this, [this](const std::vector<quint32>& order) {
        if (m_built)
            permute(order);
        m_permuted = true;
    });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] {
        // A layout change whose order is not known: computed again on the next question.
        if (!std::exchange(m_permuted, false))
            forget();
        emit changed();
    });
    connect(model, &QAbstractItemModel::modelReset, this, [this] {
        forget();
        emit changed();
    });
}

void SimilarTermsIndex::forget() {
    m_built = false;
    // Swapping with empty vectors gives their memory back, which clear() would keep, so heldBytes
    // falls after a reset.
    std::vector<Entry>().swap(m_entries);
    std::vector<quint8>().swap(m_keyLength);
    m_keys = QByteArray();
    m_deadKeyBytes = 0;
}

SimilarTermsIndex::Entry SimilarTermsIndex::entryFor(qint64 row, quint8& keyLength) {
    const QByteArrayView cell = m_table.cellUtf8(row, 0);
    Entry entry;
    keyLength = 0;
    if (cell.isEmpty())
        return entry;
    // UTF-8 never yields more UTF-16 units than it has bytes, so a buffer of cell.size() QChars
    // holds the decoded term.
    if (m_decoded.size() < size_t(cell.size()))
        m_decoded.resize(size_t(cell.size()));
    m_decoder.resetState();
    const QChar* end = m_decoder.appendToBuffer(m_decoded.data(), cell);
    const TermFeatures features(QStringView(m_decoded.data(), end));
    entry.code = packCode(features.code);
    // The key is appended at the end of m_keys; a row's earlier key, if any, stays behind as dead
    // bytes that the callers count.
    entry.keyAt = static_cast<quint32>(m_keys.size());
    keyLength = static_cast<quint8>(features.key.size());
    // Grown by a sixteenth at a time: doubling would hold twice the keys for every later edit.
    if (m_keys.size() + features.key.size() > m_keys.capacity())
        m_keys.reserve(m_keys.size() + std::max<qsizetype>(1 << 16, m_keys.size() / 16));
    m_keys.append(features.key);
    return entry;
}

void SimilarTermsIndex::build() {
    if (m_built)
        return;
    forget();
    const qint64 n = m_table.count();
    m_entries.resize(size_t(n));
    m_keyLength.resize(size_t(n));
    // Sixteen key bytes a row are reserved up front, and squeeze gives back what the keys did not
    // use.
    m_keys.reserve(n * 16);
    for (qint64 row = 0; row < n; ++row)
        m_entries[size_t(row)] = entryFor(row, m_keyLength[size_t(row)]);
    m_keys.squeeze();
    m_built = true;
}

qint64 SimilarTermsIndex::heldBytes() const {
    return qint64(m_entries.capacity() * sizeof(Entry)) + qint64(m_keyLength.capacity()) +
           m_keys.capacity();
}

void SimilarTermsIndex::updateRows(qint64 first, qint64 last) {
    for (qint64 row = first; row <= last; ++row) {
        // The old key's bytes become dead before entryFor appends the new one; compactKeys may
        // then rewrite the buffer.
        m_deadKeyBytes += m_keyLength[size_t(row)];
        m_entries[size_t(row)] = entryFor(row, m_keyLength[size_t(row)]);
    }
    compactKeys();
}

void SimilarTermsIndex::insertRows(qint64 first, qint64 last) {
    const auto count = size_t(last - first + 1);
    // Empty slots go in first so that later rows shift as the table's do. The table already holds
    // the new rows when rowsInserted arrives, so entryFor reads them.
    m_entries.insert(m_entries.begin() + first, count, Entry());
    m_keyLength.insert(m_keyLength.begin() + first, count, quint8(0));
    for (qint64 row = first; row <= last; ++row)
        m_entries[size_t(row)] = entryFor(row, m_keyLength[size_t(row)]);
}

void SimilarTermsIndex::removeRows(qint64 first, qint64 last) {
    // Counted before erasing, as the lengths are lost with the rows; the bytes stay in m_keys
    // until compaction.
    for (qint64 row = first; row <= last; ++row)
        m_deadKeyBytes += m_keyLength[size_t(row)];
    m_entries.erase(m_entries.begin() + first, m_entries.begin() + last + 1);
    m_keyLength.erase(m_keyLength.begin() + first, m_keyLength.begin() + last + 1);
    compactKeys();
}

void SimilarTermsIndex::moveRows(qint64 first, qint64 last, qint64 destination) {
    // As the table moves them: the rows first..last go before the row at destination.
    const auto move = [&](auto& v) {
        // With first 5, last 6 and destination 2, rotating [2, 7) around 5 puts rows 5 and 6 at 2
        // and 3. With first 1, last 2 and destination 5, rotating [1, 5) around 3 puts them at 3
        // and 4.
        if (destination < first)
            std::rotate(v.begin() + destination, v.begin() + first, v.begin() + last + 1);
        else
            std::rotate(v.begin() + first, v.begin() + last + 1, v.begin() + destination);
    };
    move(m_entries);
    move(m_keyLength);
}

void SimilarTermsIndex::permute(const std::vector<quint32>& order) {
    // An order of another length cannot be applied, so the index is dropped and built again on the
    // next search.
    if (order.size() != m_entries.size()) {
        forget();
        return;
    }
    std::vector<Entry> entries(order.size());
    std::vector<quint8> lengths(order.size());
    // New row i takes the entry and key length of old row order[i]; m_keys is untouched, as
    // offsets travel with entries.
    for (size_t i = 0; i < order.size(); ++i) {
        entries[i] = m_entries[order[i]];
        lengths[i] = m_keyLength[order[i]];
    }
    m_entries.swap(entries);
    m_keyLength.swap(lengths);
}

void SimilarTermsIndex::compactKeys() {
    // Keys of changed rows stay behind until they are as many bytes as the live ones.
    constexpr qint64 slack = 1 << 16;
    // Compaction waits until more than 65,536 key bytes are dead and they make up at least half
    // the buffer: 100,000 dead of 200,000 compacts, 100,000 of 250,000 does not.
    if (m_deadKeyBytes <= slack || m_deadKeyBytes * 2 < m_keys.size())
        return;
    QByteArray keys;
    keys.reserve(m_keys.size() - m_deadKeyBytes);
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const quint32 at = static_cast<quint32>(keys.size());
        keys.append(m_keys.constData() + m_entries[i].keyAt, m_keyLength[i]);
        m_entries[i].keyAt = at;
    }
    m_keys = std::move(keys);
    m_deadKeyBytes = 0;
}

std::vector<SimilarTerm> SimilarTermsIndex::find(QStringView query, qsizetype limit) {
    return search(query, limit, false);
}

std::vector<SimilarTerm> SimilarTermsIndex::firmMatches(QStringView query) {
    return search(query, m_table.count(), true);
}

std::vector<SimilarTerm> SimilarTermsIndex::search(QStringView text, qsizetype limit,
                                                   bool firmOnly) {
    const Query query(text);
    if (query.features.isEmpty() || limit <= 0)
        return {};
    // Built only after the query proves usable, so a query without letters never costs a full
    // build.
    build();
    std::vector<Match> matches;
    const char* keys = m_keys.constData();
    for (size_t i = 0; i < m_entries.size(); ++i) {
        const quint8 length = m_keyLength[i];
        if (length == 0)
            continue; // no letters: similar to nothing
        const Entry& entry = m_entries[i];
        // The check on query.code keeps an empty query code from matching rows whose code is empty
        // too.
        bool sound = query.code != 0 && entry.code == query.code;
        if (sound && (entry.code & hashedCode) == hashedCode)
            sound = koelnerPhonetik(m_table.cell(qint64(i), 0)) == query.features.code;
        // A firm match needs the sound, so the spelling distance is skipped when the sound is
        // missing.
        if (firmOnly && !sound)
            continue;
        int distance = 0;
        const bool spelling =
            query.spelledLike(QByteArrayView(keys + entry.keyAt, length), &distance);
        MatchKind kind;
        if (classify(sound, spelling, &kind) && (!firmOnly || kind == MatchKind::Both) &&
            isAbbreviationUtf8(m_table.cellUtf8(qint64(i), 0)) == query.abbreviation)
            matches.push_back({qint64(i), kind, spelling ? distance : 0});
    }
    return ranked(m_table, matches, limit);
}
