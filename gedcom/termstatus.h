#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ReadingLexicon;
struct WorkProgress;

// Whether the lexicon explains a term of a family tree, found as the reading aid's term finder
// finds terms in a record.
struct TermStatus {
    // In the order the window's filter names them.
    enum class State {
        InLexicon, // the term itself (letter case counts only for abbreviations in capitals)
        Form,      // an inflected form of exactly one headword ("Tagelöhnerin")
        Similar,   // a spelling of the headword that is clearly the closest ("Hüfner")
        Contains,  // a phrase whose head term is in the lexicon ("Rentmeister zu Altenburg")
        Missing,
    };
    State state = State::Missing;
    // The lexicon's row that explains it (-1 when missing), and that row's term.
    qint64 row = -1;
    QString lexiconTerm;
    // The first line of that row's explanation.
    QString explanation;
    // Contains: the head term as the value writes it ("Rentmeister", "Amtsschößer").
    QString headTerm;
};

// The status of each term. Progress counts the terms; a cancel ends with WorkCancelled.
std::vector<TermStatus> lexiconStatus(const ReadingLexicon& lexicon, const QStringList& terms,
                                      WorkProgress* progress = nullptr);

// "im Lexikon", "Form von: <term>", "ähnlich: <term>", "enthält: <term>", "fehlt".
QString statusText(const TermStatus& status);

// What taking the term over adds to the lexicon: the term as the tree writes it, and of a
// phrase only its head term, as written, unless that is the lexicon's term already. Empty when
// there is nothing to add.
QString termToTakeOver(const QString& term, const TermStatus& status);
