#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringConverter>
#include <QStringView>

#include <vector>

class LexiconTable;

// Terms of the lexicon that sound or are spelled like a query: old records spell as the writer
// heard ("Köthner", "Schulteis"), the lexicon as it is written today ("Kätner", "Schultheiß").
//
// Two terms sound alike when their Kölner Phonetik codes are equal (search/koelnerphonetik.h),
// and are spelled alike when their spelling keys lie within the allowed distance
// (search/spellingkey.h). Codes are coarse ("Maler" and "Müller" share 657), so a firm match,
// for a window that takes a term without asking, needs both.

// Why a term is similar, best first.
enum class MatchKind {
    Both,     // sounds alike and is spelled alike
    Spelling, // spelled alike only
    Sound,    // sounds alike only
};

// What matching a text uses of it: its Kölner code and its spelling key.
struct TermFeatures {
    QByteArray code;
    QByteArray key;

    explicit TermFeatures(QStringView text);
    // A text without letters is similar to nothing.
    bool isEmpty() const { return code.isEmpty() && key.isEmpty(); }
};

// How two texts match; false when they do not (a text without letters matches nothing).
bool matchKind(const TermFeatures& a, const TermFeatures& b, MatchKind* kind = nullptr,
               int* distance = nullptr);
// The firm match: same code and a small distance between the spellings.
bool isFirmMatch(QStringView a, QStringView b);

struct SimilarTerm {
    qint64 row = -1;
    QString term; // the row's term (column 0)
    MatchKind kind = MatchKind::Both;
    int distance = 0; // between the spelling keys, when that is within the allowed distance
};

inline constexpr qsizetype maxSimilarTerms = 50;

// The rows whose term is similar to the query, ranked by closeness: the spelling distance
// (terms only sounding alike last), then whether the sound code agrees, then the order of the
// table's sort (row order among equal terms); at most limit of them. An abbreviation ("gest.")
// is similar only to abbreviations, a whole word only to whole words. These look at every row afresh; SimilarTermsIndex
// answers the same from codes and keys it keeps.
std::vector<SimilarTerm> similarTerms(const LexiconTable& table, QStringView query,
                                      qsizetype limit = maxSimilarTerms);
// The rows whose term matches the query firmly (MatchKind::Both), in that order, all of them.
std::vector<SimilarTerm> firmMatches(const LexiconTable& table, QStringView query);

// The codes and keys of every term of a table, computed once (on the first question) and kept
// up to date as rows change, so that a question about a million rows takes milliseconds.
class SimilarTermsIndex : public QObject {
    Q_OBJECT
public:
    explicit SimilarTermsIndex(const LexiconTable& table, QObject* parent = nullptr);

    // The same answers as the functions above.
    std::vector<SimilarTerm> find(QStringView query, qsizetype limit = maxSimilarTerms);
    std::vector<SimilarTerm> firmMatches(QStringView query);

    // Computes the codes and keys now unless they are there.
    void build();
    bool isBuilt() const { return m_built; }
    // The memory the index holds.
    qint64 heldBytes() const;

signals:
    // The table's rows changed: an answer given before may be out of date.
    void changed();

private:
    // Eight bytes a row and the key's (about 20 in all for a generated term): the codes and keys
    // of a million rows take a tenth of the file's size at most.
    struct Entry {
        quint32 code = 0;  // packed Kölner code (see packCode)
        quint32 keyAt = 0; // where the spelling key starts in m_keys
    };
    Entry entryFor(qint64 row, quint8& keyLength);
    void forget();
    void updateRows(qint64 first, qint64 last);
    void insertRows(qint64 first, qint64 last);
    void removeRows(qint64 first, qint64 last);
    void moveRows(qint64 first, qint64 last, qint64 destination);
    void permute(const std::vector<quint32>& order);
    void compactKeys();
    std::vector<SimilarTerm> search(QStringView query, qsizetype limit, bool firmOnly);

    const LexiconTable& m_table;
    bool m_built = false;
    bool m_permuted = false; // a layout change came with its order
    std::vector<Entry> m_entries;
    std::vector<quint8> m_keyLength;
    QByteArray m_keys;
    qint64 m_deadKeyBytes = 0; // of m_keys, keys of rows changed or removed since
    // Terms are decoded into this buffer, not into a new string each.
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    std::vector<QChar> m_decoded;
};
