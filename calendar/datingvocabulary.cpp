/*
 * Reads the dating table, a text with one entry per line, into a DatingVocabulary. builtIn loads
 * the program's resource once and passes it to fromText, which sorts each line by its rule word
 * into aliases, saints, notes, old month names, abbreviations and epithets. Keys for month names,
 * abbreviations and epithets pass through normalizedWord, so lookups must normalize their words
 * the same way. Alias and saint names are kept as written.
 */
#include "calendar/datingvocabulary.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>

// The table is compiled into the calendar library; a static library's resources are registered
// by a call from outside any namespace.
static void registerDatingWords() {
    Q_INIT_RESOURCE(datingwords);
}

QString normalizedWord(QStringView word) {
    // Lower case in place; the replacements only for the few words that need them, since
    // reading a pasted page is mostly this.
    QString key = word.toString().toLower();
    // Every character that gets replaced lies at or above the lowest code point tested here, so a
    // key made only of lower characters needs no replacement and is returned at once.
    if (std::all_of(key.cbegin(), key.cend(), [](QChar c) { return c.unicode() < 0xdf; }))
        return key;
    // Lowering first means capital forms are replaced too: "Mariä" becomes "mariä" and then
    // "mariae".
    key.replace(QChar(0xe4), QLatin1String("ae"));
    key.replace(QChar(0xf6), QLatin1String("oe"));
    key.replace(QChar(0xfc), QLatin1String("ue"));
    key.replace(QChar(0xdf), QLatin1String("ss"));
    key.replace(QChar(0x17f), QLatin1Char('s')); // the long s of old prints
    return key;
}

namespace {
// Splits a field of names separated by ';', collapsing inner blanks and dropping empty pieces: "
// Oculi ; ;Okuli" gives "Oculi" and "Okuli".
QStringList listed(const QString& field) {
    QStringList names;
    for (const QString& name : field.split(QLatin1Char(';'))) {
        const QString trimmed = name.simplified();
        if (!trimmed.isEmpty())
            names.append(trimmed);
    }
    return names;
}
} // namespace

DatingVocabulary DatingVocabulary::fromText(const QString& text, QStringList* problems) {
    DatingVocabulary v;
    // Static, so the patterns are compiled once. They are matched against the rule field after
    // simplified(), so extra blanks inside the rule are tolerated.
    static const QRegularExpression saintRule(QStringLiteral("^saint ([0-9]{2})-([0-9]{2})$"));
    static const QRegularExpression shiftRule(QStringLiteral("^shift (-?[0-9]{1,3})$"));
    static const QRegularExpression monthRule(QStringLiteral("^month ([0-9]{1,2})$"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QString line = lines.at(n).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        // Fields are separated by a blank, a bar and a blank; a bar without blanks around it stays
        // inside a field.
        const QStringList fields = line.split(QStringLiteral(" | "));
        const QString rule = fields.first().simplified();
        bool understood = true;
        // Month and epithet rules take two fields and every other rule takes three. A month
        // outside 1 to 12 is reported as a problem.
        if (const auto m = monthRule.match(rule); m.hasMatch() && fields.size() == 2) {
            const int month = m.captured(1).toInt();
            understood = month >= 1 && month <= 12;
            for (const QString& name : listed(fields.at(1)))
                v.m_oldMonths.insert(normalizedWord(name), month);
        } else if (rule == QLatin1String("epithet") && fields.size() == 2) {
            for (const QString& name : listed(fields.at(1)))
                v.m_epithets.append(normalizedWord(name));
        } else if (fields.size() != 3) {
            understood = false;
        } else if (rule == QLatin1String("alias") || rule == QLatin1String("sunday-word")) {
            // Alias and sunday-word lines name the known day in the second field and its other
            // names in the third. Each name becomes its own Alias with no day shift, and the
            // sunday-word ones are flagged to be read only after a Sunday word.
            for (const QString& name : listed(fields.at(2)))
                v.m_aliases.append({fields.at(1).trimmed(), name, 0,
                                    rule == QLatin1String("sunday-word")});
        } else if (const auto m = shiftRule.match(rule); m.hasMatch()) {
            // The captured count may be negative, so "shift -2 | X | Y" names the day two days
            // before X.
            for (const QString& name : listed(fields.at(2)))
                v.m_aliases.append({fields.at(1).trimmed(), name, m.captured(1).toInt(), false});
        } else if (const auto m = saintRule.match(rule); m.hasMatch()) {
            // The saint's own name comes first among its names. A saint with an empty name or an
            // out-of-range month or day is reported and not added.
            Feast saint;
            saint.name = fields.at(1).trimmed();
            saint.names = QStringList{saint.name} + listed(fields.at(2));
            saint.month = m.captured(1).toInt();
            saint.day = m.captured(2).toInt();
            understood = saint.month >= 1 && saint.month <= 12 && saint.day >= 1 &&
                         saint.day <= 31 && !saint.name.isEmpty();
            if (understood)
                v.m_saints.push_back(std::move(saint));
        } else if (rule == QLatin1String("note")) {
            // A later note for the same day name replaces an earlier one.
            v.m_notes.insert(fields.at(1).trimmed(), fields.at(2).trimmed());
        } else if (rule == QLatin1String("abbreviation")) {
            // Both the short form and the word it stands for are normalized, so "Dnica" and
            // "dnica" map to one key.
            for (const QString& form : listed(fields.at(2)))
                v.m_abbreviations.insert(normalizedWord(form), normalizedWord(fields.at(1).trimmed()));
        } else {
            understood = false;
        }
        // Line numbers count from 1 and include blank and comment lines, so they match the file as
        // an editor shows it.
        if (!understood && problems)
            problems->append(QStringLiteral("Zeile %1: %2").arg(n + 1).arg(line));
    }
    return v;
}

const DatingVocabulary& DatingVocabulary::builtIn() {
    // The lambda runs once, at the first call, and later calls return the same table. No problems
    // are collected here.
    static const DatingVocabulary vocabulary = [] {
        registerDatingWords();
        QFile file(QStringLiteral(":/calendar/datingwords.txt"));
        // A resource compiled into the library: it is always there.
        if (!file.open(QIODevice::ReadOnly))
            return DatingVocabulary();
        return fromText(QString::fromUtf8(file.readAll()));
    }();
    return vocabulary;
}
