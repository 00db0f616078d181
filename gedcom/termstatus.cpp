#include "gedcom/termstatus.h"

#include "lexicon/lexicontable.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace {
const QString inLexiconText = QStringLiteral("im Lexikon");
const QString similarText = QStringLiteral("ähnlich: %1");
const QString missingText = QStringLiteral("fehlt");

QString foldedTerm(QStringView text) {
    return text.trimmed().toString().toCaseFolded();
}

// The first row whose term is each of the wanted ones (by folded text, as UTF-8).
struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};
using Wanted = std::unordered_map<std::string, qint64, TextHash, std::equal_to<>>;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Folds UTF-8 text of ASCII and Latin-1 letters in place (their folding is lower case, and "ß"
// stays); false, with the text half done, when it holds any other character.
bool foldLatin1InPlace(std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c >= 'A' && c <= 'Z')
                text[i] = char(c - 'A' + 'a');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            // U+00C0 to U+00DE are the capitals of U+00E0 to U+00FE, except U+00D7 (×).
            const auto next = static_cast<unsigned char>(text[++i]);
            if (next >= 0x80 && next <= 0x9E && next != 0x97)
                text[i] = char(next + 0x20);
            else if (next < 0x80 || next > 0xBF)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

// One pass over the lexicon; found rows go into wanted (-1 stays for a term no row holds). Most
// terms are of ASCII and Latin-1 letters, whose folding is lower case: those cells are folded in
// place without being decoded, the others through QString.
void findRows(const LexiconTable& table, Wanted& wanted) {
    if (wanted.empty())
        return;
    size_t longest = 0;
    for (const auto& [text, row] : wanted)
        longest = std::max(longest, text.size());
    size_t left = wanted.size();
    std::string folded;
    for (qint64 row = 0; row < table.count() && left > 0; ++row) {
        const QByteArrayView cell = table.cellUtf8(row, 0);
        qsizetype begin = 0;
        qsizetype end = cell.size();
        while (begin < end && isBlank(cell[begin]))
            ++begin;
        while (end > begin && isBlank(cell[end - 1]))
            --end;
        // Folding changes the length of a few letters only, by a few bytes.
        if (begin == end || size_t(end - begin) > 2 * longest + 8)
            continue;
        folded.assign(cell.data() + begin, size_t(end - begin));
        if (!foldLatin1InPlace(folded))
            folded = foldedTerm(QString::fromUtf8(cell)).toStdString();
        const auto it = wanted.find(std::string_view(folded));
        if (it != wanted.end() && it->second < 0) {
            it->second = row;
            --left;
        }
    }
}

QString firstLine(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return (end < 0 ? text : text.left(end)).trimmed();
}
} // namespace

std::vector<TermStatus> lexiconStatus(const LexiconTable& table, const QStringList& terms,
                                      const FirmMatch& firmMatch) {
    std::vector<TermStatus> result(terms.size());
    Wanted exact;
    std::vector<std::string> folded;
    folded.reserve(terms.size());
    for (const QString& term : terms) {
        folded.push_back(foldedTerm(term).toStdString());
        exact.emplace(folded.back(), -1);
    }
    findRows(table, exact);

    Wanted similar;
    std::vector<std::string> similarOf(terms.size());
    for (qsizetype i = 0; i < terms.size(); ++i) {
        const qint64 row = exact.find(std::string_view(folded[i]))->second;
        if (row >= 0) {
            result[i].state = TermStatus::State::InLexicon;
            result[i].row = row;
        } else if (firmMatch) {
            const QString match = firmMatch(terms[i]);
            if (!match.trimmed().isEmpty()) {
                similarOf[i] = foldedTerm(match).toStdString();
                similar.emplace(similarOf[i], -1);
            }
        }
    }
    findRows(table, similar);
    for (qsizetype i = 0; i < terms.size(); ++i) {
        if (result[i].state == TermStatus::State::Missing && !similarOf[i].empty()) {
            const auto it = similar.find(std::string_view(similarOf[i]));
            if (it != similar.end() && it->second >= 0) {
                result[i].state = TermStatus::State::Similar;
                result[i].row = it->second;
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
