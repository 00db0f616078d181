#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class LexiconTable;

// Whether the lexicon explains a term of a family tree.
struct TermStatus {
    enum class State { InLexicon, Similar, Missing };
    State state = State::Missing;
    // The lexicon's row that explains it (-1 when missing), and that row's term.
    qint64 row = -1;
    QString lexiconTerm;
    // The first line of that row's explanation.
    QString explanation;
};

// The lexicon term that matches a term firmly under another spelling (same sound code, close
// spelling), or an empty text when there is none.
using FirmMatch = std::function<QString(const QString& term)>;

// The status of each term: "im Lexikon" when some row's term is the same text, ignoring letter
// case and surrounding blanks (the first such row); else "ähnlich" when firmMatch (if given)
// names a lexicon term that some row holds; else "fehlt". One pass over the lexicon (two when
// there are firm matches), whatever the number of terms.
std::vector<TermStatus> lexiconStatus(const LexiconTable& table, const QStringList& terms,
                                      const FirmMatch& firmMatch = {});

// "im Lexikon", "ähnlich: <term>", "fehlt".
QString statusText(const TermStatus& status);
