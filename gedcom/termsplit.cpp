/*
 * Cuts a value into terms in one left-to-right scan: each separator closes the part from the last
 * cut up to it, and a shared step trims that part and drops it when it is empty or names only a
 * place.
 */
#include "gedcom/termsplit.h"

#include <algorithm>

namespace {
bool digitAt(QStringView text, qsizetype i) {
    return i >= 0 && i < text.size() && text[i].isDigit();
}
} // namespace

QStringList splitTerms(QStringView value) {
    static const QLatin1String words[] = {QLatin1String(" und "), QLatin1String(" u. ")};
    QStringList parts;
    qsizetype start = 0;
    // Takes the part from start up to end and sets start to next; the call after the loop closes
    // the last part.
    const auto cut = [&](qsizetype end, qsizetype next) {
        const QStringView part = value.mid(start, end - start).trimmed();
        if (!part.isEmpty() && !namesOnlyAPlace(part))
            parts.append(part.toString());
        start = next;
    };
    for (qsizetype i = 0; i < value.size();) {
        const QChar c = value[i];
        if (c == QLatin1Char(';') || c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            cut(i, i + 1);
            ++i;
            continue;
        }
        // In "1,5 Hufen" the comma has digits on both sides and cuts nothing; in "Bauer, Schmied"
        // it cuts.
        if ((c == QLatin1Char(',') || c == QLatin1Char('/')) &&
            !(digitAt(value, i - 1) && digitAt(value, i + 1))) {
            cut(i, i + 1);
            ++i;
            continue;
        }
        bool word = false;
        for (const QLatin1String& w : words)
            if (c == QLatin1Char(' ') && value.mid(i).startsWith(w)) {
                // The blank after the word is the start of the next part.
                cut(i, i + w.size() - 1);
                // For " und " (5 characters) i moves 4 ahead, onto the trailing blank, which the
                // next part trims away.
                i += w.size() - 1;
                word = true;
                break;
            }
        if (!word)
            ++i;
    }
    cut(value.size(), value.size());
    return parts;
}

bool namesOnlyAPlace(QStringView value) {
    static const QStringList prepositions = {
        QStringLiteral("zu"), QStringLiteral("zum"), QStringLiteral("zur"), QStringLiteral("in"),
        QStringLiteral("im"), QStringLiteral("von"), QStringLiteral("aus"), QStringLiteral("bei")};
    const QList<QStringView> words = value.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.size() < 2 || !prepositions.contains(words.front().toString().toCaseFolded()))
        return false;
    // "in der Mühle" keeps its term, because "der" is lower case.
    return std::all_of(words.begin() + 1, words.end(),
                       [](QStringView word) { return word.front().isUpper(); });
}
