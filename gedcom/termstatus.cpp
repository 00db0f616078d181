#include "gedcom/termstatus.h"

#include "lexicon/lexicontable.h"

#include <QHash>

namespace {
const QString inLexiconText = QStringLiteral("im Lexikon");
const QString similarText = QStringLiteral("ähnlich: %1");
const QString missingText = QStringLiteral("fehlt");

QString foldedTerm(QStringView text) {
    return text.trimmed().toString().toCaseFolded();
}

// The first row whose term is each of the wanted ones (by folded text).
QHash<QString, qint64> rowsOfTerms(const LexiconTable& table,
                                   const QHash<QString, qint64>& wanted) {
    QHash<QString, qint64> found;
    if (wanted.isEmpty())
        return found;
    qsizetype longest = 0;
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        longest = std::max(longest, it.key().size());
    for (qint64 row = 0; row < table.count() && found.size() < wanted.size(); ++row) {
        const QByteArrayView cell = table.cellUtf8(row, 0);
        // A cell of more bytes than four per character of the longest wanted term plus some
        // blanks is none of them; most cells are passed over without decoding.
        if (cell.isEmpty() || cell.size() > 4 * longest + 64)
            continue;
        const QString folded = foldedTerm(QString::fromUtf8(cell));
        if (wanted.contains(folded) && !found.contains(folded))
            found.insert(folded, row);
    }
    return found;
}

QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return (end < 0 ? text : text.left(end)).trimmed();
}
} // namespace

std::vector<TermStatus> lexiconStatus(const LexiconTable& table, const QStringList& terms,
                                      const FirmMatch& firmMatch) {
    std::vector<TermStatus> result(terms.size());
    QHash<QString, qint64> wanted;
    QStringList folded;
    folded.reserve(terms.size());
    for (const QString& term : terms) {
        folded.append(foldedTerm(term));
        wanted.insert(folded.back(), 0);
    }
    const QHash<QString, qint64> exact = rowsOfTerms(table, wanted);

    QHash<QString, qint64> similarWanted;
    std::vector<QString> similarOf(terms.size());
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const auto it = exact.constFind(folded[i]);
        if (it != exact.cend()) {
            result[i].state = TermStatus::State::InLexicon;
            result[i].row = it.value();
        } else if (firmMatch) {
            const QString match = firmMatch(terms[i]);
            if (!match.trimmed().isEmpty()) {
                similarOf[i] = foldedTerm(match);
                similarWanted.insert(similarOf[i], 0);
            }
        }
    }
    const QHash<QString, qint64> similar = rowsOfTerms(table, similarWanted);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (result[i].state == TermStatus::State::Missing && !similarOf[i].isEmpty()) {
            const auto it = similar.constFind(similarOf[i]);
            if (it != similar.cend()) {
                result[i].state = TermStatus::State::Similar;
                result[i].row = it.value();
            }
        }
        if (result[i].row >= 0) {
            result[i].lexiconTerm = table.cell(result[i].row, 0).trimmed();
            result[i].explanation = firstLine(table.cell(result[i].row, 1));
        }
    }
    return result;
}

QString statusText(const TermStatus& status) {
    switch (status.state) {
    case TermStatus::State::InLexicon:
        return inLexiconText;
    case TermStatus::State::Similar:
        return similarText.arg(status.lexiconTerm);
    case TermStatus::State::Missing:
        return missingText;
    }
    return {};
}
