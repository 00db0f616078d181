/*
 * Decides for each family-tree term how the lexicon explains it, and turns that into the status
 * text and the text to take over. A value is first looked up whole by the term finder (exact,
 * inflected or spelling match). Failing that, a value of two or more words is searched for terms,
 * and the last one inside its head part gives Contains. The matched row's term and first
 * explanation line fill the status. lexiconStatus builds one finder for the whole list and runs
 * statusOf on each term in order.
 */
#include "gedcom/termstatus.h"

#include "lexicon/workprogress.h"
#include "reading/readinglexicon.h"
#include "reading/termfinder.h"
#include "reading/textwords.h"

#include <algorithm>

namespace {
const QString inLexiconText = QStringLiteral("im Lexikon");
const QString formText = QStringLiteral("Form von: %1");
const QString similarText = QStringLiteral("ähnlich: %1");
const QString containsText = QStringLiteral("enthält: %1");
const QString missingText = QStringLiteral("fehlt");

// The words that join a phrase's head to what follows it ("Rentmeister zu Altenburg", "Wittib
// des Schmieds") or lead up to it ("an den Blattern"), folded.
bool isLinkingWord(QStringView folded) {
    static const QStringList words = {
        QStringLiteral("zu"),  QStringLiteral("zum"), QStringLiteral("zur"), QStringLiteral("von"),
        QStringLiteral("vom"), QStringLiteral("in"),  QStringLiteral("im"),  QStringLiteral("an"),
        QStringLiteral("am"),  QStringLiteral("auf"), QStringLiteral("aus"), QStringLiteral("bei"),
        QStringLiteral("beim"), QStringLiteral("der"), QStringLiteral("des"), QStringLiteral("den"),
        QStringLiteral("dem"), QStringLiteral("die"), QStringLiteral("das"), QStringLiteral("mit"),
        QStringLiteral("nach"), QStringLiteral("über"), QStringLiteral("unter"),
        QStringLiteral("vor"), QStringLiteral("für"),
        QStringLiteral("allhier"), QStringLiteral("daselbst"), QStringLiteral("hier"),
    };
    // Callers fold the word first, so "Zu" and "zu" both link.
    return words.contains(folded);
}

// The part of a phrase its head term stands in: from its first word that is no linking word up
// to the next linking word.
std::pair<qsizetype, qsizetype> headPart(QStringView value, const std::vector<TextWord>& words) {
    // Leading linking words are skipped: "an den Blattern" has its head part at "Blattern". A
    // value of linking words only gives the empty range 0..0.
    size_t first = 0;
    while (first < words.size() &&
           isLinkingWord(value.mid(words[first].position, words[first].length)
                             .toString()
                             .toCaseFolded()))
        ++first;
    if (first == words.size())
        return {0, 0};
    // The head part grows until the next word links: in "Rentmeister zu Altenburg" it is
    // "Rentmeister" alone.
    size_t last = first;
    while (last + 1 < words.size() &&
           !isLinkingWord(value.mid(words[last + 1].position, words[last + 1].length)
                              .toString()
                              .toCaseFolded()))
        ++last;
    // Character offsets into value, from the first head word's start to the last head word's end,
    // the measure the finder's hits use.
    return {words[first].position, words[last].end()};
}

// Copies what the status shows of a lexicon row; the state is left to the caller.
void describe(const ReadingLexicon& lexicon, TermStatus& status, qint64 row) {
    const LexiconTerm term = lexicon.term(row);
    status.row = row;
    status.lexiconTerm = term.term;
    status.explanation = term.firstLine;
}

TermStatus statusOf(const ReadingLexicon& lexicon, const TermFinder& finder, const QString& value) {
    TermStatus status;
    // The whole-value lookup and all word and hit positions refer to this trimmed text.
    const QString trimmed = value.trimmed();
    // The term finder takes a Latin term as a spelling only with the same spelling key: "Herr"
    // is no "heri".
    if (const auto hit = finder.lookup(trimmed)) {
        switch (hit->match) {
        case TermMatch::Exact:
            status.state = TermStatus::State::InLexicon;
            break;
        case TermMatch::Inflected:
            status.state = TermStatus::State::Form;
            break;
        case TermMatch::Spelling:
            status.state = TermStatus::State::Similar;
            break;
        }
        describe(lexicon, status, hit->row);
        return status;
    }
    const auto words = textWords(trimmed, 0, trimmed.size());
    // A single word that the finder did not take whole has no phrase to search and stays Missing.
    if (words.size() < 2)
        return status;
    // The head term is the last term found in the head part ("Hochfürstlich Sächsischer
    // Amtsschösser" → Amtsschösser); terms after a linking word are no heads ("des Schmieds").
    const auto [from, to] = headPart(trimmed, words);
    const TermHit* head = nullptr;
    const auto hits = finder.findAll(trimmed);
    // Each hit lying wholly inside the head part overwrites head, so the last such one in
    // findAll's order stays; a hit that crosses the head part's end is skipped.
    for (const TermHit& hit : hits)
        if (hit.position >= from && hit.position + hit.length <= to)
            head = &hit;
    if (!head)
        return status;
    status.state = TermStatus::State::Contains;
    // Kept as the value spells it, which may differ from lexiconTerm.
    status.headTerm = trimmed.mid(head->position, head->length);
    describe(lexicon, status, head->row);
    return status;
}
} // namespace

std::vector<TermStatus> lexiconStatus(const ReadingLexicon& lexicon, const QStringList& terms,
                                      WorkProgress* progress) {
    // One finder for the whole list, built from the lexicon once.
    const TermFinder finder(lexicon);
    std::vector<TermStatus> result;
    result.reserve(size_t(terms.size()));
    if (progress)
        progress->total = terms.size();
    for (const QString& term : terms) {
        // Progress is updated and a cancel checked every 1024 terms, the first time before any
        // term is read.
        if (progress && result.size() % 1024 == 0) {
            progress->done = qint64(result.size());
            progress->checkCancelled();
        }
        result.push_back(statusOf(lexicon, finder, term));
    }
    // The loop's updates stop at the last multiple of 1024, so the full count is set here.
    if (progress)
        progress->done = qint64(result.size());
    return result;
}

QString statusText(const TermStatus& status) {
    switch (status.state) {
    case TermStatus::State::InLexicon:
        return inLexiconText;
    case TermStatus::State::Form:
        return formText.arg(status.lexiconTerm);
    case TermStatus::State::Similar:
        return similarText.arg(status.lexiconTerm);
    case TermStatus::State::Contains:
        return containsText.arg(status.lexiconTerm);
    case TermStatus::State::Missing:
        return missingText;
    }
    // Reached only for a state outside the enumeration.
    return {};
}

QString termToTakeOver(const QString& term, const TermStatus& status) {
    switch (status.state) {
    case TermStatus::State::InLexicon:
        return {};
    case TermStatus::State::Contains:
        // Empty when the head term has the same wordsKey as the lexicon's term; otherwise the head
        // term as written.
        return wordsKey(status.headTerm) == wordsKey(status.lexiconTerm) ? QString()
                                                                          : status.headTerm;
    default:
        // Form, Similar and Missing take over the whole value, trimmed, even when a lexicon row
        // matched.
        return term.trimmed();
    }
}
