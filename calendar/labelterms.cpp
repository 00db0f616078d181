/*
 * Splits a printed calendar label into its names and reduces each name to the lexicon term that
 * explains it. It keeps where each name sits, so that a position in the label can be mapped back
 * to its term.
 */
#include "calendar/labelterms.h"

#include "calendar/reckoning.h"

#include <QRegularExpression>

namespace {
const QString partSeparator = QStringLiteral("; ");

// The term of one name, without its weekday, year or parentheses.
QString termOfName(QString name) {
    // Each of the seven weekdays is tried with " nach " and " vor "; "Mittwoch nach Oculi" leaves
    // "Oculi".
    for (int day = 1; day <= 7; ++day) {
        const QString weekday = Calendars::weekdayName(day);
        for (const QLatin1String relation : {QLatin1String(" nach "), QLatin1String(" vor ")}) {
            if (name.startsWith(weekday + relation)) {
                name = name.mid(weekday.size() + relation.size());
                break;
            }
        }
    }
    // "Dienstag nach DominicaPostNativitas 1749": the Sunday of the year before.
    static const QRegularExpression year(QStringLiteral(" \\d+$"));
    name.remove(year);
    static const QRegularExpression numbered(QStringLiteral("^\\d+\\.? ?(?=\\D)"));
    // After the year is gone, a leading count with an optional dot and space is dropped only where
    // a non-digit follows. So "3. PostTrinitatis" and "1Advent" lose the count.
    name.remove(numbered);
    static const QRegularExpression pentecost(
        QStringLiteral("^Dominica [IVXLC]+ (?:et ultima )?(post Pentecosten)$"));
    const QRegularExpressionMatch match = pentecost.match(name);
    if (match.hasMatch())
        name = match.captured(1);
    return name.trimmed();
}
} // namespace

QList<LabelName> namesInLabel(const QString& label) {
    QList<LabelName> names;
    qsizetype start = 0;
    // The loop also runs once for an empty label, or after a trailing "; ". The empty part gives
    // no term, and stepping past the separator ends the loop.
    while (start <= label.size()) {
        qsizetype end = label.indexOf(partSeparator, start);
        if (end < 0)
            end = label.size();
        const QString part = label.mid(start, end - start);
        // "1. PostTrinitatis (Dominica II post Pentecosten)": two names.
        const qsizetype open =
            part.endsWith(QLatin1Char(')')) ? part.lastIndexOf(QStringLiteral(" (")) : -1;
        const QString main = open >= 0 ? part.left(open) : part;
        if (const QString term = termOfName(main); !term.isEmpty())
            names.append({start, main.size(), term});
        if (open >= 0) {
            // In "1. PostTrinitatis (Dominica II post Pentecosten)" the " (" sits at 17. The main
            // name spans 0 to 17, and the bracketed name starts at 19 and stops before the closing
            // parenthesis.
            const qsizetype inner = open + 2;
            const QString bracketed = part.mid(inner, part.size() - 1 - inner);
            if (const QString term = termOfName(bracketed); !term.isEmpty())
                names.append({start + inner, bracketed.size(), term});
        }
        start = end + partSeparator.size();
    }
    return names;
}

QStringList termsInLabel(const QString& label) {
    QStringList terms;
    for (const LabelName& name : namesInLabel(label))
        terms.append(name.term);
    return terms;
}

QString termAt(const QString& label, qsizetype position) {
    // Positions on "; ", " (" or the closing parenthesis fall in no span and give an empty term.
    for (const LabelName& name : namesInLabel(label))
        if (position >= name.start && position < name.start + name.length)
            return name.term;
    return {};
}
