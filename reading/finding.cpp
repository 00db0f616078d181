/*
 * Turns a Finding into text. termMatchText and findingKindText give the German labels of the two
 * enumerations. meaning() builds a readable sentence for each kind, and tsvLine() builds one
 * tab-separated line whose first three fields are the kind, the line and the column, followed by
 * fields that depend on the kind. Every field passes through field(), so a tab or line break
 * inside a text cannot split the line.
 */
#include "reading/finding.h"

#include <QStringList>

QString termMatchText(TermMatch match) {
    switch (match) {
    case TermMatch::Exact:
        return QStringLiteral("genau");
    case TermMatch::Inflected:
        return QStringLiteral("Form von");
    case TermMatch::Spelling:
        return QStringLiteral("Schreibweise von");
    }
    // Reached only for a value outside the listed enumerators; the answer is then an empty text.
    return {};
}

QString findingKindText(FindingKind kind) {
    switch (kind) {
    case FindingKind::Term:
        return QStringLiteral("Begriff");
    case FindingKind::Date:
        return QStringLiteral("Datum");
    case FindingKind::Age:
        return QStringLiteral("Alter");
    case FindingKind::Unknown:
        return QStringLiteral("Unbekannt");
    }
    return {};
}

namespace {

// A field of a TSV line: tabs and line breaks of the text become blanks.
QString field(const QString& text) {
    // Works on a copy, and each \r and \n becomes its own blank, so "a\r\nb" gives "a  b" with two
    // blanks.
    QString cleaned = text;
    for (QChar& c : cleaned)
        if (c == u'\t' || c == u'\n' || c == u'\r')
            c = u' ';
    return cleaned;
}

} // namespace

QString Finding::meaning() const {
    switch (kind) {
    case FindingKind::Term: {
        QString text = term;
        if (!termKind.isEmpty())
            text += QStringLiteral(" (") + termKind + u')';
        if (!firstLine.isEmpty())
            text += QStringLiteral(": ") + firstLine;
        return text;
    }
    case FindingKind::Date: {
        // Without a day number, the note alone stands for the date.
        if (!dayNumber)
            return note;
        // "Donnerstag, 5. März 1750 (gregorianisch), julianisch 22. Februar 1750; Donnerstag
        // nach Oculi"
        const bool julian = Calendars::isJulianDay(stil, *dayNumber);
        QString text = weekday + QStringLiteral(", ") +
                       Calendars::longText(Calendars::ownDate(stil, *dayNumber)) +
                       QStringLiteral(" (") + stilName(stil) + QStringLiteral("), ") +
                       (julian ? QStringLiteral("gregorianisch ") : QStringLiteral("julianisch ")) +
                       Calendars::longText(Calendars::otherDate(stil, *dayNumber));
        if (!liturgical.isEmpty())
            text += QStringLiteral("; ") + liturgical;
        if (!note.isEmpty())
            text += QStringLiteral("; ") + note;
        return text;
    }
    case FindingKind::Age:
        return note.isEmpty() ? birthText : birthText + QStringLiteral("; ") + note;
    case FindingKind::Unknown:
        // The count is shown only when it is above 1, for example "unbekannt (3-mal)".
        return count > 1 ? QStringLiteral("unbekannt (%1-mal)").arg(count)
                         : QStringLiteral("unbekannt");
    }
    return {};
}

QString Finding::tsvLine() const {
    // Kind, line and column come first for every kind; the Unknown kind adds only the written
    // text.
    QStringList fields{findingKindText(kind), QString::number(line), QString::number(column)};
    switch (kind) {
    case FindingKind::Term:
        fields << written << term << termKind << termMatchText(match) << firstLine;
        break;
    case FindingKind::Date:
        fields << written << stilName(stil) << date << gregorian << weekday << liturgical << note;
        break;
    case FindingKind::Age:
        fields << written << stilName(stil) << firstBirthday << lastBirthday
               << (note.isEmpty() ? birthText : birthText + QStringLiteral("; ") + note);
        break;
    case FindingKind::Unknown:
        fields << written;
        break;
    }
    for (QString& f : fields)
        f = field(f);
    return fields.join(u'\t');
}
