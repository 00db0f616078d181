/*
 * Prepares the words of a dating phrase for the parser. tokens cuts text into words of letters and
 * digits, each with a normalized key and marks for a trailing full stop, a following comma, slash
 * or hyphen, and a leading minus. names() and knownWords() are function-local tables, built once
 * on first use from the calendar's lists and the built-in DatingVocabulary; knownWords reads
 * names(), so the name table is always built first. The fixed word sets here are what the parser
 * compares keys against. readWords rewrites each token's key to the known word it stands for,
 * keeping the old key in raw and adding a note when the spelling was changed.
 */
#include "calendar/phrasewords.h"

#include "calendar/churchyear.h"
#include "calendar/datingvocabulary.h"
#include "calendar/numberwords.h"
#include "calendar/romannumerals.h"
#include "calendar/sundaywalk.h"

#include <QRegularExpression>

#include <algorithm>

namespace phrasewords {

// Filled with the word as written, without its full stop, and with the shown form of the known
// word it was read as.
const QString readAsNote = QStringLiteral("„%1“ gelesen als „%2“");

// A pasted page is cut short, so that the message stays readable and quick to lay out.
QString quoted(const QString& text) {
    // A longer text keeps its first 60 characters plus an ellipsis, 61 characters in all.
    constexpr qsizetype longest = 60;
    return text.size() <= longest ? text : text.left(longest) + QChar(0x2026);
}

bool isDigits(const QString& key) {
    // An empty key is not a number.
    return !key.isEmpty() && std::all_of(key.cbegin(), key.cend(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

static bool isDash(QChar c) {
    // Hyphen-minus, en dash and the minus sign all count as a dash.
    return c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2212);
}


// One pass over the text: words of letters and digits with their marks.
QList<Token> tokens(const QString& text) {
    QList<Token> list;
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        // Characters other than letters and digits never start a word; they only show up as the
        // marks of the word before or after them.
        if (!text.at(i).isLetterOrNumber()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        // Combining marks stay inside the word, so a letter with a separate accent character does
        // not split it.
        while (i < n && (text.at(i).isLetterOrNumber() || text.at(i).isMark()))
            ++i;
        Token t;
        t.key = normalizedWord(QStringView(text).mid(start, i - start));
        // One full stop or colon right after the word belongs to the token: it is kept in text but
        // not in key, and dotted records it.
        if (i < n && (text.at(i) == QLatin1Char('.') || text.at(i) == QLatin1Char(':'))) {
            t.dotted = true;
            ++i;
        }
        t.text = text.mid(start, i - start);
        // A dash directly before digits makes them negative only when the dash starts the text or
        // follows a space, so "-5" is negative but "3-5" is not.
        t.negative = start > 0 && isDash(text.at(start - 1)) &&
                     (start == 1 || text.at(start - 2).isSpace()) && isDigits(t.key);
        // Slash and comma are looked for past any spaces ("1699 / 1700"); a hyphen counts only
        // when it comes directly after the word or its full stop.
        qsizetype j = i;
        while (j < n && text.at(j).isSpace())
            ++j;
        t.slash = j < n && text.at(j) == QLatin1Char('/');
        t.comma = j < n && text.at(j) == QLatin1Char(',');
        t.hyphen = i < n && text.at(i) == QLatin1Char('-');
        list.append(std::move(t));
    }
    return list;
}

// Punctuation and extra spaces drop out, so two spellings that differ only in them get one key.
QString joinedKey(const QString& name) {
    QStringList keys;
    for (const Token& t : tokens(name))
        keys.append(t.key);
    return keys.join(QLatin1Char(' '));
}



// The names of the church year's Sundays and of its feasts, from the calendar's lists and the
// table of dating words.
const NameTable& names() {
    // Built once, on the first call; later calls return the same table.
    static const NameTable table = [] {
        const DatingVocabulary& vocabulary = DatingVocabulary::builtIn();
        QHash<QString, Target> t;
        // An entry under the name's joined key that names the Sunday as the row is written.
        const auto sunday = [&t](const QString& row) { t[joinedKey(row)].sunday = row; };
        for (const QString& row : easterCycleSundayNames())
            sunday(row);
        for (const char* row : {"Circumcisio", "DominicaPostCircumcisio", "Epiphanias",
                                "DominicaPostEpiphania", "NativitasDomini",
                                "DominicaPostNativitas"})
            sunday(QString::fromLatin1(row));
        for (int n = 1; n <= 4; ++n)
            sunday(adventSundayName(n));
        // The calculator writes the Advent Sundays without blank and full stop.
        for (int n = 1; n <= 4; ++n)
            t[QString::number(n) + QStringLiteral("advent")].sunday = adventSundayName(n);

        // Every name of a feast points at that feast; a name that is in more than one list keeps
        // the feast of the later list (fixed feasts after movable ones, saints last).
        const auto feasts = [&t](const auto& list) {
            for (const Feast& feast : list)
                for (const QString& name : feast.names)
                    t[joinedKey(name)].feast = &feast;
        };
        feasts(movableFeasts());
        feasts(fixedFeasts());
        feasts(vocabulary.saints());
        // "NativitasDomini" is both the Sunday and Christmas Day.
        t[QStringLiteral("nativitasdomini")].feast =
            t.value(joinedKey(QStringLiteral("Weihnachten"))).feast;

        // Alias lines are resolved in the vocabulary's order against the table filled so far, so
        // an alias can name an earlier alias; an alias whose target is not in the table is
        // skipped.
        for (const DatingVocabulary::Alias& alias : vocabulary.aliases()) {
            const auto of = t.constFind(joinedKey(alias.of));
            if (of == t.cend())
                continue; // the table's test names such a line
            Target target = *of;
            Target& named = t[joinedKey(alias.name)];
            // A shifted alias copies its whole target and shows itself under its own name. A
            // Sunday-word-only alias takes just the Sunday and keeps any feast it already had. An
            // alias of a feast replaces the entry entirely, and any other alias takes only the
            // Sunday.
            if (alias.shift) {
                target.shift = alias.shift;
                target.shown = alias.name;
                named = target;
            } else if (alias.sundayWordOnly) {
                named.sunday = target.sunday;
                named.sundayWordOnly = true;
            } else if (target.feast) {
                named = target;
            } else {
                named.sunday = target.sunday;
            }
        }

        // Sorted because QHash order varies; this fixes both which Sunday wins below and the order
        // of sorted and spelled.
        QStringList keys = t.keys();
        keys.sort();
        // A feast that the year list also names as a Sunday ("Epiphanias" on a Sunday) is that
        // Sunday by every one of its names.
        QHash<const Feast*, QString> sundayOfFeast;
        // Shifted names are left out, since their day is not the feast's own. When several keys
        // give one feast different Sundays, the last key in sorted order wins, because insert
        // replaces.
        for (const QString& key : keys) {
            const Target& target = t[key];
            if (target.feast && !target.sunday.isEmpty() && !target.shift)
                sundayOfFeast.insert(target.feast, target.sunday);
        }
        NameTable result;
        for (const QString& key : keys) {
            Target& target = t[key];
            // A second pass, so that a name of the feast met before its Sunday-bearing name still
            // receives the Sunday.
            if (target.feast && target.sunday.isEmpty() && sundayOfFeast.contains(target.feast))
                target.sunday = sundayOfFeast.value(target.feast);
            // Shifted aliases keep the shown name set above; the others show the feast's name, or
            // the Sunday's name when there is no feast.
            if (target.shown.isEmpty())
                target.shown = target.feast ? target.feast->name : target.sunday;
            if (target.feast)
                target.note = vocabulary.noteFor(target.feast->name);
            const QStringList words = key.split(QLatin1Char(' '));
            // The number of words in the longest name, for example 2 for "exaltatio crucis".
            result.longest = std::max(result.longest, int(words.size()));
            result.sorted.append({words, target});
            // Names run together into one spelling key can lead to several targets; a target with
            // the same shown name and Sunday as one already in the list is not added again.
            QList<Target>& spelled = result.spelled[datingKey(words.join(QString()))];
            if (std::none_of(spelled.cbegin(), spelled.cend(), [&target](const Target& other) {
                    return other.shown == target.shown && other.sunday == target.sunday;
                }))
                spelled.append(target);
        }
        // t was changed in place above, so exact holds the completed Sundays, shown names and
        // notes.
        result.exact = t;
        return result;
    }();
    return table;
}

const QSet<QString> sundayWords = {QStringLiteral("dominica"),  QStringLiteral("dom"),
                                   QStringLiteral("dominicam"), QStringLiteral("sonntag"),
                                   QStringLiteral("sonntags"),  QStringLiteral("sonnt"),
                                   QStringLiteral("so")};
const QSet<QString> afterWords = {QStringLiteral("nach"), QStringLiteral("n"),
                                  QStringLiteral("post"), QStringLiteral("p")};
const QSet<QString> beforeWords = {QStringLiteral("vor"), QStringLiteral("ante")};
const QSet<QString> trinityWords = {QStringLiteral("trinitatis"), QStringLiteral("trin"),
                                    QStringLiteral("trinit"), QStringLiteral("trinitatem"),
                                    QStringLiteral("dreifaltigkeit")};
const QSet<QString> epiphanyWords = {QStringLiteral("epiphanias"), QStringLiteral("epiphaniam"),
                                     QStringLiteral("epiphaniae"), QStringLiteral("epiphania"),
                                     QStringLiteral("epiph")};
const QSet<QString> pentecostWords = {QStringLiteral("pentecosten"), QStringLiteral("pentecostes"),
                                      QStringLiteral("pentecoste"),  QStringLiteral("pent"),
                                      QStringLiteral("pentec"),      QStringLiteral("pfingsten")};
const QSet<QString> easterWords = {QStringLiteral("pascha"), QStringLiteral("paschae"),
                                   QStringLiteral("pascham"), QStringLiteral("ostern")};
const QSet<QString> lentWords = {QStringLiteral("quadragesimae"), QStringLiteral("quadragesima")};
const QSet<QString> adventWords = {QStringLiteral("advent"), QStringLiteral("adventus"),
                                   QStringLiteral("adventu"), QStringLiteral("adv")};
const QSet<QString> adventSundayWords = {QStringLiteral("adventssonntag"),
                                         QStringLiteral("adventsonntag")};
const QSet<QString> lastWords = {QStringLiteral("ultima"), QStringLiteral("letzter"),
                                 QStringLiteral("letzten"), QStringLiteral("letzte")};
// Words before a phrase that add nothing: "am dritten Sonntag", "den 12. März", "d. 5. Maji".
const QSet<QString> articles = {QStringLiteral("am"),  QStringLiteral("den"),
                                QStringLiteral("d"),   QStringLiteral("des"),
                                QStringLiteral("dem"), QStringLiteral("der")};
// Saints' marks before a name ("S. Michaelis", "SS. Trinitatis", "Sancti Martini").
const QSet<QString> saintMarks = {
    QStringLiteral("s"),      QStringLiteral("st"),          QStringLiteral("sct"),
    QStringLiteral("sanct"),  QStringLiteral("sancti"),      QStringLiteral("sanctae"),
    QStringLiteral("sancta"), QStringLiteral("sanctus"),     QStringLiteral("ss"),
    QStringLiteral("hl"),     QStringLiteral("sanctissimae")};

// Numbered from Sunday as 1 to Saturday as 7; both Saturday words give 7.
const QHash<QString, int> weekdayWords = {
    {QStringLiteral("sonntag"), 1},    {QStringLiteral("sonntags"), 1},
    {QStringLiteral("dominica"), 1},   {QStringLiteral("dominicam"), 1},
    {QStringLiteral("dom"), 1},        {QStringLiteral("so"), 1},
    {QStringLiteral("montag"), 2},     {QStringLiteral("montags"), 2},
    {QStringLiteral("dienstag"), 3},   {QStringLiteral("dienstags"), 3},
    {QStringLiteral("mittwoch"), 4},   {QStringLiteral("mittwochs"), 4},
    {QStringLiteral("donnerstag"), 5}, {QStringLiteral("donnerstags"), 5},
    {QStringLiteral("freitag"), 6},    {QStringLiteral("freitags"), 6},
    {QStringLiteral("samstag"), 7},    {QStringLiteral("samstags"), 7},
    {QStringLiteral("sonnabend"), 7},  {QStringLiteral("sonnabends"), 7},
    {QStringLiteral("sabbato"), 7},    {QStringLiteral("sabbatho"), 7},
    {QStringLiteral("sabbatum"), 7},   {QStringLiteral("sabbathum"), 7}};
// The German weekdays in full, whose beginnings from four letters are read ("Mittw.").
const QList<std::pair<QString, int>> fullWeekdays = {
    {QStringLiteral("sonntag"), 1},    {QStringLiteral("montag"), 2},
    {QStringLiteral("dienstag"), 3},   {QStringLiteral("mittwoch"), 4},
    {QStringLiteral("donnerstag"), 5}, {QStringLiteral("freitag"), 6},
    {QStringLiteral("samstag"), 7},    {QStringLiteral("sonnabend"), 7}};
// "die Lunae" ... "die Saturni", "die Solis".
const QHash<QString, int> latinDays = {
    {QStringLiteral("solis"), 1},    {QStringLiteral("lunae"), 2},  {QStringLiteral("martis"), 3},
    {QStringLiteral("mercurii"), 4}, {QStringLiteral("jovis"), 5},  {QStringLiteral("iovis"), 5},
    {QStringLiteral("veneris"), 6},  {QStringLiteral("saturni"), 7}};

// Ember days: the word and the weekday it names.
const QHash<QString, int> emberWords = {{QStringLiteral("quatember"), 4},
                                        {QStringLiteral("quatembermittwoch"), 4},
                                        {QStringLiteral("quatemberfreitag"), 6},
                                        {QStringLiteral("quatembersamstag"), 7},
                                        {QStringLiteral("quatembersonnabend"), 7}};
// The Ember weeks by the day they follow ("Quatember nach Lucia", "Quatember Crucis") and,
// without "nach", by the Sunday that follows them ("Quatember Reminiscere").
const QHash<QString, int> emberAfter = {{QStringLiteral("invocavit"), 0},
                                        {QStringLiteral("invocabit"), 0},
                                        {QStringLiteral("pfingsten"), 1},
                                        {QStringLiteral("pentecoste"), 1},
                                        {QStringLiteral("pentecostes"), 1},
                                        {QStringLiteral("pentecosten"), 1},
                                        {QStringLiteral("kreuzerhoehung"), 2},
                                        {QStringLiteral("crucis"), 2},
                                        {QStringLiteral("exaltatio crucis"), 2},
                                        {QStringLiteral("exaltationis crucis"), 2},
                                        {QStringLiteral("exaltationem crucis"), 2},
                                        {QStringLiteral("lucia"), 3},
                                        {QStringLiteral("luciae"), 3}};
// The same season numbers as emberAfter, counting by the Sunday after the week: Reminiscere
// follows the first Ember week and Trinitatis the second.
const QHash<QString, int> emberBefore = {{QStringLiteral("reminiscere"), 0},
                                         {QStringLiteral("trinitatis"), 1}};

// Second and third feast days: "2. Ostertag", "3. Pfingsttag", "am 2. Weihnachtstage".
const QHash<QString, QString> feastDayWords = {
    {QStringLiteral("ostertag"), QStringLiteral("Pascha")},
    {QStringLiteral("ostertage"), QStringLiteral("Pascha")},
    {QStringLiteral("osterfeiertag"), QStringLiteral("Pascha")},
    {QStringLiteral("osterfeiertage"), QStringLiteral("Pascha")},
    {QStringLiteral("pfingsttag"), QStringLiteral("Pentecoste")},
    {QStringLiteral("pfingsttage"), QStringLiteral("Pentecoste")},
    {QStringLiteral("pfingstfeiertag"), QStringLiteral("Pentecoste")},
    {QStringLiteral("pfingstfeiertage"), QStringLiteral("Pentecoste")},
    {QStringLiteral("weihnachtstag"), QStringLiteral("Weihnachten")},
    {QStringLiteral("weihnachtstage"), QStringLiteral("Weihnachten")},
    {QStringLiteral("weihnachtsfeiertag"), QStringLiteral("Weihnachten")},
    {QStringLiteral("weihnachtsfeiertage"), QStringLiteral("Weihnachten")},
    {QStringLiteral("christtag"), QStringLiteral("Weihnachten")},
    {QStringLiteral("christtage"), QStringLiteral("Weihnachten")}};

// Latin ordinals (feminine, as with "Dominica" and "Feria"): one word, or tens and units in
// either order ("decima quarta", "quarta decima").
const QHash<QString, int> latinOrdinals = {
    {QStringLiteral("prima"), 1},          {QStringLiteral("secunda"), 2},
    {QStringLiteral("tertia"), 3},         {QStringLiteral("quarta"), 4},
    {QStringLiteral("quinta"), 5},         {QStringLiteral("sexta"), 6},
    {QStringLiteral("septima"), 7},        {QStringLiteral("octava"), 8},
    {QStringLiteral("nona"), 9},           {QStringLiteral("decima"), 10},
    {QStringLiteral("undecima"), 11},      {QStringLiteral("duodecima"), 12},
    {QStringLiteral("duodevicesima"), 18}, {QStringLiteral("undevicesima"), 19},
    {QStringLiteral("vigesima"), 20},      {QStringLiteral("vicesima"), 20}};

// German ordinal words: a stem and the endings -e, -en, -er, -es, -em.
const QHash<QString, int>& germanOrdinals() {
    // Every stem is stored with all five endings, so "dritt" gives "dritte", "dritten", "dritter",
    // "drittes" and "drittem", all 3; both spellings of 7 and of 17 are listed.
    static const QHash<QString, int> table = [] {
        const QList<std::pair<const char*, int>> stems = {{"erst", 1},
                                                          {"zweit", 2},
                                                          {"dritt", 3},
                                                          {"viert", 4},
                                                          {"fuenft", 5},
                                                          {"sechst", 6},
                                                          {"siebent", 7},
                                                          {"siebt", 7},
                                                          {"acht", 8},
                                                          {"neunt", 9},
                                                          {"zehnt", 10},
                                                          {"elft", 11},
                                                          {"zwoelft", 12},
                                                          {"dreizehnt", 13},
                                                          {"vierzehnt", 14},
                                                          {"fuenfzehnt", 15},
                                                          {"sechzehnt", 16},
                                                          {"siebzehnt", 17},
                                                          {"siebenzehnt", 17},
                                                          {"achtzehnt", 18},
                                                          {"neunzehnt", 19},
                                                          {"zwanzigst", 20},
                                                          {"einundzwanzigst", 21},
                                                          {"zweiundzwanzigst", 22},
                                                          {"dreiundzwanzigst", 23},
                                                          {"vierundzwanzigst", 24},
                                                          {"fuenfundzwanzigst", 25},
                                                          {"sechsundzwanzigst", 26},
                                                          {"siebenundzwanzigst", 27},
                                                          {"achtundzwanzigst", 28}};
        QHash<QString, int> t;
        for (const auto& [stem, value] : stems)
            for (const char* ending : {"e", "en", "er", "es", "em"})
                t.insert(QLatin1String(stem) + QLatin1String(ending), value);
        return t;
    }();
    return table;
}

// Months by their German, old German and Latin names, abbreviations and the numeral names of
// September to December ("7bris", "8ber", "Xbris").
const QHash<QString, int>& monthWords() {
    // Built once on the first call; the numeral forms of September to December keep their leading
    // digits or X as part of the word.
    static const QHash<QString, int> table = [] {
        QHash<QString, int> t;
        const QList<std::pair<int, QStringList>> months = {
            {1, {"januar", "jaenner", "jenner", "januarius", "januarii", "ianuarius", "ianuarii"}},
            {2, {"februar", "feber", "hornung", "februarius", "februarii"}},
            {3, {"maerz", "marz", "merz", "mertz", "martius", "martii"}},
            {4, {"april", "aprilis"}},
            {5, {"mai", "may", "maius", "maii", "majus", "maji"}},
            {6, {"juni", "junius", "junii", "iunius", "iunii"}},
            {7, {"juli", "julius", "julii", "iulius", "iulii"}},
            {8, {"august", "augustus", "augusti"}},
            {9, {"september", "septembris", "7bris", "7ber", "7br", "7bre"}},
            {10, {"oktober", "october", "octobris", "8bris", "8ber", "8br", "8bre"}},
            {11, {"november", "novembris", "9bris", "9ber", "9br", "9bre"}},
            {12,
             {"dezember", "december", "decembris", "xbris", "xber", "xbr", "xbre", "10bris",
              "10ber", "10br", "10bre"}}};
        for (const auto& [month, words] : months)
            for (const QString& word : words)
                t.insert(word, month);
        return t;
    }();
    return table;
}

// The month a word names: in full, or from three letters the beginning of the names of one
// month only ("Sept.", "Febr", "Jan.").
int monthOf(const QString& key) {
    const QHash<QString, int>& table = monthWords();
    if (const auto it = table.constFind(key); it != table.cend())
        return *it;
    // Beginnings are tried only from three characters and only when the key starts with a letter,
    // so "7b" or "10" are never read as months here.
    if (key.size() < 3 || !key.at(0).isLetter())
        return 0;
    int found = 0;
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        // Names starting with a digit are matched only in full, never by their beginning.
        if (!it.key().startsWith(key) || !it.key().at(0).isLetter())
            continue;
        // A beginning shared by names of two different months gives 0, as does a beginning that
        // matches no name; the result does not depend on the hash's order.
        if (found && found != *it)
            return 0;
        found = *it;
    }
    return found;
}

// "12", "12ten", "1sten", "2da": a number of one to three digits with an ordinal ending.
std::optional<int> suffixedNumber(const QString& key) {
    // Compiled once. One to three digits only, so a four-digit year is never taken as a suffixed
    // number.
    static const QRegularExpression form(
        QStringLiteral("^([0-9]{1,3})(ten|ter|tes|te|tem|sten|ster|stes|ste|stem|st|ma|mo|da|do|"
                       "tia|tio|ta|to|va|vo|na|no)?$"));
    const auto m = form.match(key);
    if (!m.hasMatch())
        return std::nullopt;
    const int value = m.captured(1).toInt();
    // Zero is refused, so "0" or "00ten" give nothing.
    return value > 0 ? std::optional<int>(value) : std::nullopt;
}

// Words between a relation and its day, or before a saint's name, that add nothing: "nach dem
// Fest der H. Dreifaltigkeit", "am Tage des heiligen Michael".
const QSet<QString> frameWords = {
    QStringLiteral("der"),      QStringLiteral("des"),       QStringLiteral("dem"),
    QStringLiteral("h"),        QStringLiteral("heil"),      QStringLiteral("heiligen"),
    QStringLiteral("heiligsten"), QStringLiteral("hl"),      QStringLiteral("s"),
    QStringLiteral("st"),       QStringLiteral("ss"),        QStringLiteral("sancti"),
    QStringLiteral("sanctae"),  QStringLiteral("fest"),      QStringLiteral("feste"),
    QStringLiteral("festo"),    QStringLiteral("festum"),    QStringLiteral("tag"),
    QStringLiteral("tage"),     QStringLiteral("am"),        QStringLiteral("in")};
// The weeks named by their Sunday: "Mittwoch in der Osterwoche".
const QHash<QString, QString> weekWords = {
    {QStringLiteral("osterwoche"), QStringLiteral("Pascha")},
    {QStringLiteral("pfingstwoche"), QStringLiteral("Pentecoste")},
    // The Rogation week, after Rogate.
    {QStringLiteral("kreuzwoche"), QStringLiteral("Rogate")}};
// Words the parser reads that none of the sets or tables here contain, listed so that they count
// as known.
const QStringList otherParserWords = {
    QStringLiteral("abend"), QStringLiteral("die"), QStringLiteral("et"), QStringLiteral("fer"),
    QStringLiteral("feria"), QStringLiteral("im"), QStringLiteral("jahr"),
    QStringLiteral("jahre"), QStringLiteral("octava"), QStringLiteral("postepiphania"),
    QStringLiteral("posttrinitatis"), QStringLiteral("vigilia"), QStringLiteral("profesto"),
    QStringLiteral("infra"), QStringLiteral("octavam"), QStringLiteral("mensis"),
    QStringLiteral("woche"), QStringLiteral("quatemberwoche"), QStringLiteral("anno"),
    QStringLiteral("domini")};

// The Roman dating of Latin records: "Calendis", "ante diem III Nonas", "pridie Idus".
const QStringList romanDatingWords = {
    QStringLiteral("calendis"), QStringLiteral("kalendis"), QStringLiteral("calendas"),
    QStringLiteral("kalendas"), QStringLiteral("calendae"), QStringLiteral("kalendae"),
    QStringLiteral("cal"),      QStringLiteral("kal"),      QStringLiteral("calend"),
    QStringLiteral("kalend"),   QStringLiteral("nonis"),    QStringLiteral("nonas"),
    QStringLiteral("nonae"),    QStringLiteral("non"),      QStringLiteral("idibus"),
    QStringLiteral("idus"),     QStringLiteral("id"),       QStringLiteral("pridie"),
    QStringLiteral("diem")};

// Every word the reader knows, to read words spelled otherwise or close to one of them.
const DatingWords& knownWords() {
    // Built once, on the first call; building it also builds names(), whose keys and targets it
    // reads.
    static const DatingWords words = [] {
        DatingWords w;
        const auto name = [&w](const QString& text) {
            // A dotted word is shown without its full stop.
            for (const Token& t : tokens(text))
                w.add(t.key, t.dotted ? t.text.chopped(1) : t.text);
        };
        const DatingVocabulary& vocabulary = DatingVocabulary::builtIn();
        for (const QString& row : easterCycleSundayNames())
            name(row);
        for (const auto* list : {&movableFeasts(), &fixedFeasts()})
            for (const Feast& feast : *list)
                for (const QString& n : feast.names)
                    name(n);
        for (const Feast& feast : vocabulary.saints())
            for (const QString& n : feast.names)
                name(n);
        for (const DatingVocabulary::Alias& alias : vocabulary.aliases())
            name(alias.name);
        // Every word of every name key is added separately, so each part of a name of several
        // words is known on its own.
        for (const QString& key : names().exact.keys())
            for (const QString& word : key.split(QLatin1Char(' ')))
                w.add(word);
        for (const QSet<QString>* set :
             {&sundayWords, &afterWords, &beforeWords, &trinityWords, &epiphanyWords,
              &pentecostWords, &easterWords, &lentWords, &adventWords, &adventSundayWords,
              &lastWords, &articles, &saintMarks, &frameWords})
            for (const QString& word : *set)
                w.add(word);
        for (const auto* table : {&weekdayWords, &latinDays, &emberWords, &latinOrdinals,
                                  &germanOrdinals(), &monthWords(), &vocabulary.oldMonths()})
            for (auto it = table->cbegin(); it != table->cend(); ++it)
                w.add(it.key());
        // The Ember keys are split first, since "exaltatio crucis" is two words.
        for (const auto* table : {&emberAfter, &emberBefore})
            for (auto it = table->cbegin(); it != table->cend(); ++it)
                for (const QString& word : it.key().split(QLatin1Char(' ')))
                    w.add(word);
        for (auto it = feastDayWords.cbegin(); it != feastDayWords.cend(); ++it)
            w.add(it.key());
        for (auto it = weekWords.cbegin(); it != weekWords.cend(); ++it)
            w.add(it.key());
        for (const QString& word : otherParserWords)
            w.add(word);
        for (const QString& word : romanDatingWords)
            w.add(word);
        // Names of one word that name one day mean the same.
        for (auto it = names().exact.cbegin(); it != names().exact.cend(); ++it)
            if (!it.key().contains(QLatin1Char(' ')) && !it->shift && !it->sundayWordOnly)
                w.setMeaning(it.key(), it->shown);
        // The words of one set mean the same to the parser ("trin", "trinit", "trinitatis").
        for (const QSet<QString>* set :
             {&sundayWords, &afterWords, &beforeWords, &trinityWords, &epiphanyWords,
              &pentecostWords, &easterWords, &lentWords, &adventWords, &lastWords}) {
            // Sorted so the fallback meaning, the first member, does not depend on QSet order.
            QStringList members = set->values();
            members.sort();
            QString meaning = members.first();
            // A member that already has a meaning, for example a word that is also a one-word
            // name, gives that meaning to the whole set; when several members have one, the last
            // in sorted order wins.
            for (const QString& word : std::as_const(members))
                if (!w.meaning(word).isEmpty())
                    meaning = w.meaning(word);
            // Only members still without a meaning receive it; the articles, saint marks, frame
            // words and Advent Sunday words are known but share no meaning.
            for (const QString& word : std::as_const(members))
                if (w.meaning(word).isEmpty())
                    w.setMeaning(word, meaning);
        }
        for (const QString& word : vocabulary.epithets())
            w.add(word);
        const QHash<QString, QString>& short_ = vocabulary.abbreviations();
        for (auto it = short_.cbegin(); it != short_.cend(); ++it)
            w.addAbbreviation(it.key(), it.value());
        // Called once, after every word, meaning and abbreviation has been added.
        w.finish();
        return w;
    }();
    return words;
}

// Reads each word of the day part as the known word it stands for: another spelling, a case
// ending, a standard short form or a near miss. Numbers, month names and beginnings of known
// words (abbreviations) stay as they are for the parser. Only the first words are looked at: a
// day is named in a few words, and a longer text is refused at one of them anyway.
void readWords(QList<Token>& words, bool nearMisses) {
    // Tokens past the 64th keep their keys unread.
    constexpr qsizetype wordsLooked = 64;
    const DatingWords& known = knownWords();
    // A word met again is read once (a near miss is compared with every known word).
    QHash<QString, DatingWords::Reading> readings;
    for (qsizetype i = 0; i < std::min(words.size(), wordsLooked); ++i) {
        Token& t = words[i];
        // Numbers with ordinal endings, Roman numerals of up to eight letters and month names are
        // left for the parser. A longer word made of Roman letters goes on to be read as a word.
        if (t.key.isEmpty() || t.key.at(0).isDigit() || suffixedNumber(t.key) ||
            (t.key.size() <= 8 && manuscriptRomanValue(t.key)) || monthOf(t.key))
            continue;
        // Number words ("vigesimo", "drey") are read by calendar/numberwords where they count.
        if (readLatinNumber(t.key) || readGermanNumber(t.key))
            continue;
        auto cached = readings.constFind(t.key);
        if (cached == readings.cend())
            cached = readings.insert(t.key, known.read(t.key, nearMisses));
        const DatingWords::Reading r = *cached;
        using How = DatingWords::Reading::How;
        switch (r.how) {
        case How::Known:
        case How::Unknown:
            break;
        // The key stays as it is; the shown forms of the candidates are attached so the choice can
        // be shown.
        case How::Ambiguous:
            for (const QString& candidate : r.candidates)
                t.candidates.append(known.shown(candidate));
            break;
        // A changed spelling or a near miss gets a note and then, like an abbreviation or a case
        // ending, has its key replaced, with the old key kept in raw.
        case How::Spelling:
        case How::NearMiss:
            t.note = readAsNote.arg(t.dotted ? t.text.chopped(1) : t.text, known.shown(r.key));
            [[fallthrough]];
        case How::Abbreviation:
        case How::Ending:
            t.raw = t.key;
            t.key = r.key;
            break;
        }
    }
}

} // namespace phrasewords
