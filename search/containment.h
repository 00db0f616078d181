#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringView>

#include <vector>

class LexiconTable;

// Whether a fixed text occurs in UTF-8 cells, letter case ignored; prepared once for a search
// over many cells, and allocating nothing per cell once its buffer has grown.
//
// An ASCII text is searched for in the cell's bytes directly, with only A to Z matched against
// a to z. A text with other characters is compared by Unicode case folding on the decoded cell;
// a cell of ASCII bytes only is then passed over without decoding when the folded text holds a
// character outside ASCII, which no ASCII cell can contain.
class ContainmentMatcher {
public:
    explicit ContainmentMatcher(QStringView text);

    // An empty text occurs in every cell.
    bool occursIn(QByteArrayView utf8);

private:
    bool occursInAscii(QByteArrayView utf8) const;

    bool m_ascii = true;
    QByteArray m_lowerAscii;      // the text in lower case, when it is ASCII
    QString m_text;               // the text, when it is not
    bool m_needsNonAscii = false; // its case folding keeps a character outside ASCII
    QStringDecoder m_decoder;
    std::vector<QChar> m_decoded; // reused for every decoded cell
};

// The first row from start on (a negative start counts as 0) whose term, column 0, contains the
// text with letter case ignored; -1 when there is none. An empty text matches no row, so that a
// search for nothing does not walk the whole lexicon.
qint64 findContaining(const LexiconTable& table, qint64 start, QStringView text);
