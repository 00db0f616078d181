#pragma once

#include "reading/readinglexicon.h"

#include <QByteArray>
#include <QByteArrayView>

#include <utility>
#include <vector>

// What the term finder looks up in (internal to reading/). Hashes of keys point to rows; the
// rows' own terms decide, so a collision of hashes costs a comparison, never a wrong term.
struct ReadingLexicon::Index {
    // The longest run of words a term is looked for with.
    static constexpr size_t maxTermWords = 8;

    struct SpellingEntry {
        quint64 code = 0; // hash of the Kölner code
        quint32 row = 0;
        quint32 keyAt = 0;
        quint8 keyLength = 0;
    };
    struct SpellingCandidate {
        qint64 row = -1;
        QByteArrayView key;
    };

    LexiconSnapshot snapshot;
    std::vector<std::pair<quint64, quint32>> exact;     // hash of wordsKey → row
    std::vector<std::pair<quint64, quint8>> firstWords; // first word of a longer term → words
    std::vector<SpellingEntry> spelling;                // whole single words by sound code
    QByteArray keys;                                    // their spelling keys end to end

    void build();
    QString termText(qint64 row) const;
    // The rows whose term has this key (see wordsKey), in row order.
    std::vector<qint64> rowsWithKey(const QString& key) const;
    // The most words of a term that starts with this word (1 when none is longer).
    int wordsFrom(const QString& firstWordKey) const;
    // The single-word terms with this sound code, with their spelling keys.
    std::vector<SpellingCandidate> sameSound(QByteArrayView code) const;
};
