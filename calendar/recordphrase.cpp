#include "calendar/recordphrase.h"

#include "calendar/churchyear.h"
#include "calendar/feasts.h"
#include "calendar/romannumerals.h"
#include "calendar/sundaywalk.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <initializer_list>

// What a phrase names, before a reckoning turns it into a day.
struct DayExpression {
    enum class Kind {
        Sunday,          // a named Sunday by its name in the church year
        Feast,           // a feast, `feast` being its index in the movable or fixed list
        EpiphanySunday,  // n-th Sunday after Epiphany
        TrinitySunday,   // n-th Sunday after Trinity
        AdventSunday,    // n-th Sunday of Advent
        PentecostSunday, // n-th Sunday after Pentecost in the Catholic count
        Weekday,         // `number` = weekday (1 Sunday ... 7 Saturday) after or before `base`
        Vigil,           // the day before `base`
        Octave,          // seven days after `base`
        Date,            // `date` in the reckoning's own calendar
    };
    Kind kind = Kind::Sunday;
    QString name;
    const Feast* feast = nullptr;
    int number = 0;
    // +1 after, -1 before (Weekday).
    int direction = 0;
    CalendarDate date;
    std::shared_ptr<const DayExpression> base;
};

namespace {
using Expression = std::shared_ptr<const DayExpression>;

const QString emptyMessage = QStringLiteral("Bitte einen Tag, ein Datum oder ein Jahr eingeben.");
const QString unknownWordMessage = QStringLiteral("Das Wort „%1“ wurde nicht verstanden.");
const QString endsTooSoonMessage = QStringLiteral("Nach „%1“ fehlt der Tag.");
const QString ambiguousMessage = QStringLiteral("Die Abkürzung „%1“ passt zu mehreren Namen: %2.");
const QString missingYearMessage = QStringLiteral("Die Jahreszahl fehlt, zum Beispiel „%1 1750“.");
const QString yearRangeMessage = QStringLiteral("Das Jahr %1 liegt nicht zwischen 1 und 9999.");
const QString noSuchDateMessage = QStringLiteral("Den %1. %2 %3 gibt es nicht.");
const QString protestantGapMessage =
    QStringLiteral("Den %1. Februar 1700 gibt es im Stil evangelisch nicht: auf den 18. Februar "
                   "1700 folgte der 1. März 1700.");
const QString feastInGapMessage =
    QStringLiteral("%1 fiel 1700 im Stil evangelisch aus: auf den 18. Februar 1700 folgte der "
                   "1. März 1700.");
const QString noSuchSundayMessage = QStringLiteral("Das Jahr %1 hat im Stil %2 keinen Sonntag %3.");
const QString tooFewSundaysMessage =
    QStringLiteral("Das Jahr %1 hat im Stil %2 keinen %5 Sonntag %4, nur %3.");
const QString notSundayMessage =
    QStringLiteral("„%1“ ist kein Sonntag, sondern ein Fest: ohne „%2“ ist es gefunden.");
const QString onlyFourAdventMessage = QStringLiteral("Es gibt nur vier Adventssonntage.");
const QString outsideYearsMessage = QStringLiteral("Der Tag liegt außerhalb der Jahre 1 bis 9999.");

// Lower case, umlauts as "ae", "oe", "ue" and "ß" as "ss", so that "Mariä" and "Mariae",
// "Lichtmeß" and "Lichtmess" are the same word.
QString normalized(const QString& word) {
    QString key = word.toLower();
    key.replace(QChar(0xe4), QLatin1String("ae"));
    key.replace(QChar(0xf6), QLatin1String("oe"));
    key.replace(QChar(0xfc), QLatin1String("ue"));
    key.replace(QChar(0xdf), QLatin1String("ss"));
    return key;
}

struct Token {
    QString text; // as typed
    QString key;  // normalized, without its dot
    bool dotted = false;
};

QList<Token> tokens(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+\\.?"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QList<Token> list;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString matched = it.next().captured();
        const bool dotted = matched.endsWith(QLatin1Char('.'));
        list.append({matched, normalized(dotted ? matched.chopped(1) : matched), dotted});
    }
    return list;
}

QString joinedKey(const QStringList& words) {
    QStringList keys;
    for (const QString& w : words)
        for (const Token& t : tokens(w))
            keys.append(t.key);
    return keys.join(QLatin1Char(' '));
}

// What a name stands for: a named Sunday, a feast or, for the three names that are both
// ("Circumcisio", "Epiphanias", "NativitasDomini"), either.
struct Target {
    QString sunday;
    const Feast* feast = nullptr;
};

const QHash<QString, Target>& names() {
    static const QHash<QString, Target> table = [] {
        QHash<QString, Target> t;
        const auto sunday = [&t](const QString& row, std::initializer_list<const char*> other) {
            t[joinedKey({row})].sunday = row;
            for (const char* name : other)
                t[joinedKey({QString::fromUtf8(name)})].sunday = row;
        };
        for (const QString& row : easterCycleSundayNames())
            sunday(row, {});
        sunday(QStringLiteral("Circumdederunt"), {"Septuagesima"});
        sunday(QStringLiteral("Exsurge"), {"Sexagesima"});
        sunday(QStringLiteral("Estomihi"), {"Quinquagesima", "Esto mihi"});
        sunday(QStringLiteral("Invocavit"), {"Invocabit"});
        sunday(QStringLiteral("Judica"), {"Iudica"});
        sunday(QStringLiteral("Palmarum"), {"Palmsonntag"});
        sunday(QStringLiteral("Pascha"), {"Ostern", "Ostersonntag", "Osterfest", "Paschae"});
        sunday(QStringLiteral("Quasimodogeniti"), {"Quasimodo", "in albis"});
        sunday(QStringLiteral("Misericordias"), {"Misericordias Domini"});
        sunday(QStringLiteral("Jubilate"), {"Iubilate"});
        sunday(QStringLiteral("Pentecoste"),
               {"Pfingsten", "Pfingstsonntag", "Pfingstfest", "Pentecostes", "Pentecosten"});
        sunday(QStringLiteral("Trinitatis"), {"Trinitatisfest", "Trinitatem"});
        sunday(QStringLiteral("Circumcisio"), {});
        sunday(QStringLiteral("DominicaPostCircumcisio"), {});
        sunday(QStringLiteral("Epiphanias"), {});
        sunday(QStringLiteral("DominicaPostEpiphania"), {});
        sunday(QStringLiteral("NativitasDomini"), {});
        sunday(QStringLiteral("DominicaPostNativitas"), {});
        for (int n = 1; n <= 4; ++n)
            sunday(adventSundayName(n), {});
        // The calculator writes the Advent Sundays without blank and full stop.
        for (int n = 1; n <= 4; ++n)
            t[QString::number(n) + QStringLiteral("advent")].sunday = adventSundayName(n);

        const auto feasts = [&t](const QList<Feast>& list) {
            for (const Feast& feast : list)
                for (const QString& name : feast.names)
                    t[joinedKey({name})].feast = &feast;
        };
        feasts(movableFeasts());
        feasts(fixedFeasts());
        // Latin accusatives, as they follow "post" and "ante".
        const auto accusative = [&t](const char* name, const char* of) {
            t[joinedKey({QString::fromUtf8(name)})] = t.value(joinedKey({QString::fromUtf8(of)}));
        };
        accusative("Epiphaniam", "Epiphanias");
        accusative("Circumcisionem", "Circumcisio");
        accusative("Circumcisionem Domini", "Circumcisio");
        accusative("Nativitatem Domini", "Weihnachten");
        accusative("Purificationem", "Purificatio");
        accusative("Purificationem Mariae", "Purificatio");
        accusative("Annuntiationem", "Annuntiatio");
        accusative("Annuntiationem Mariae", "Annuntiatio");
        accusative("Visitationem", "Visitatio");
        accusative("Visitationem Mariae", "Visitatio");
        accusative("Assumptionem", "Assumptio");
        accusative("Assumptionem Mariae", "Assumptio");
        accusative("Nativitatem Mariae", "Nativitas Mariae");
        accusative("Ascensionem Domini", "Ascensio Domini");
        // "NativitasDomini" is both the Sunday and Christmas Day.
        t[QStringLiteral("nativitasdomini")].feast =
            t.value(joinedKey({QStringLiteral("Weihnachten")})).feast;
        return t;
    }();
    return table;
}

const QSet<QString> sundayWords = {QStringLiteral("dominica"), QStringLiteral("dom"),
                                   QStringLiteral("dominicam"), QStringLiteral("sonntag"),
                                   QStringLiteral("so")};
const QSet<QString> afterWords = {QStringLiteral("nach"), QStringLiteral("n"),
                                  QStringLiteral("post"), QStringLiteral("p")};
const QSet<QString> beforeWords = {QStringLiteral("vor"), QStringLiteral("ante")};
const QSet<QString> trinityWords = {QStringLiteral("trinitatis"), QStringLiteral("trin"),
                                    QStringLiteral("trinit"), QStringLiteral("trinitatem")};
const QSet<QString> epiphanyWords = {QStringLiteral("epiphanias"), QStringLiteral("epiphaniam"),
                                     QStringLiteral("epiphaniae"), QStringLiteral("epiphania"),
                                     QStringLiteral("epiph")};
const QSet<QString> pentecostWords = {QStringLiteral("pentecosten"), QStringLiteral("pentecostes"),
                                      QStringLiteral("pentecoste"),  QStringLiteral("pent"),
                                      QStringLiteral("pentec"),      QStringLiteral("pfingsten")};
const QSet<QString> adventWords = {QStringLiteral("advent"), QStringLiteral("adventus"),
                                   QStringLiteral("adventu"), QStringLiteral("adv")};
const QSet<QString> adventSundayWords = {QStringLiteral("adventssonntag"),
                                         QStringLiteral("adventsonntag")};

const QHash<QString, int> weekdayWords = {
    {QStringLiteral("sonntag"), 1},    {QStringLiteral("dominica"), 1},
    {QStringLiteral("dominicam"), 1},  {QStringLiteral("montag"), 2},
    {QStringLiteral("dienstag"), 3},   {QStringLiteral("mittwoch"), 4},
    {QStringLiteral("donnerstag"), 5}, {QStringLiteral("freitag"), 6},
    {QStringLiteral("samstag"), 7},    {QStringLiteral("sonnabend"), 7},
    {QStringLiteral("sabbato"), 7},    {QStringLiteral("sabbatum"), 7}};
const QHash<QString, int> feriaOrdinals = {{QStringLiteral("secunda"), 2},
                                           {QStringLiteral("tertia"), 3},
                                           {QStringLiteral("quarta"), 4},
                                           {QStringLiteral("quinta"), 5},
                                           {QStringLiteral("sexta"), 6}};

const QList<QStringList> fillers = {{QStringLiteral("am"), QStringLiteral("tage")},
                                    {QStringLiteral("am"), QStringLiteral("tag")},
                                    {QStringLiteral("am"), QStringLiteral("feste")},
                                    {QStringLiteral("am"), QStringLiteral("fest")},
                                    {QStringLiteral("in"), QStringLiteral("festo")},
                                    {QStringLiteral("festo")},
                                    {QStringLiteral("festum")},
                                    {QStringLiteral("fest")},
                                    {QStringLiteral("am")},
                                    {QStringLiteral("tag")},
                                    {QStringLiteral("tage")}};

const QStringList monthKeys = {
    QStringLiteral("januar"),  QStringLiteral("februar"),  QStringLiteral("maerz"),
    QStringLiteral("april"),   QStringLiteral("mai"),      QStringLiteral("juni"),
    QStringLiteral("juli"),    QStringLiteral("august"),   QStringLiteral("september"),
    QStringLiteral("oktober"), QStringLiteral("november"), QStringLiteral("dezember")};

int monthOfKey(const QString& key) {
    if (key == QLatin1String("marz"))
        return 3;
    return int(monthKeys.indexOf(key)) + 1;
}

bool isDigits(const QString& key) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(key).hasMatch();
}

// Reads a day expression over tokens [0, end); every way of reading must reach `end`. The
// furthest token that some way could not read is the word named when none succeeds.
class Parser {
public:
    Parser(const QList<Token>& tokens, int end) : m_t(tokens), m_end(end) {}

    Expression day(int i) {
        if (i >= m_end)
            return fail(i);
        if (const Expression e = vigilOrOctave(i))
            return e;
        if (const Expression e = relativeWeekday(i))
            return e;
        if (const Expression e = numberedSunday(i))
            return e;
        return named(i);
    }

    int furthest() const { return m_furthest; }
    QString message() const { return m_message; }

private:
    bool is(int i, const QSet<QString>& words) const {
        return i < m_end && words.contains(m_t.at(i).key);
    }
    bool is(int i, const char* word) const {
        return i < m_end && m_t.at(i).key == QLatin1String(word);
    }
    Expression fail(int i) {
        if (i > m_furthest) {
            m_furthest = i;
            m_message.clear();
        }
        return nullptr;
    }
    static Expression make(DayExpression e) {
        return std::make_shared<const DayExpression>(std::move(e));
    }
    static Expression around(DayExpression::Kind kind, Expression base) {
        if (!base)
            return nullptr;
        DayExpression e;
        e.kind = kind;
        e.base = std::move(base);
        return make(std::move(e));
    }

    Expression vigilOrOctave(int i) {
        if (is(i, "vigilia"))
            return around(DayExpression::Kind::Vigil, day(i + 1));
        if (is(i, "in") && is(i + 1, "vigilia"))
            return around(DayExpression::Kind::Vigil, day(i + 2));
        if (is(i, "am") && is(i + 1, "abend") && is(i + 2, "vor"))
            return around(DayExpression::Kind::Vigil, day(i + 3));
        if (is(i, "octava"))
            return around(DayExpression::Kind::Octave, day(i + 1));
        if (is(i, "in") && is(i + 1, "octava"))
            return around(DayExpression::Kind::Octave, day(i + 2));
        return nullptr;
    }

    // A number in Arabic or Roman digits.
    std::optional<int> number(int i) const {
        if (i >= m_end)
            return std::nullopt;
        const QString& key = m_t.at(i).key;
        if (isDigits(key)) {
            const int value = key.size() <= 3 ? key.toInt() : 0;
            return value > 0 ? std::optional<int>(value) : std::nullopt;
        }
        if (m_t.at(i).key.size() > 8)
            return std::nullopt;
        const auto roman = romanValue(key);
        return roman && *roman <= 100 ? roman : std::nullopt;
    }

    // Sonntag ... Samstag, Dominica, Feria II (secunda) ... Feria VI (sexta), Sabbato.
    std::optional<int> weekday(int i, int& next) const {
        if (i >= m_end)
            return std::nullopt;
        if (is(i, "feria") || is(i, "fer")) {
            if (i + 1 < m_end && feriaOrdinals.contains(m_t.at(i + 1).key)) {
                next = i + 2;
                return feriaOrdinals.value(m_t.at(i + 1).key);
            }
            const auto n = number(i + 1);
            if (n && *n >= 2 && *n <= 6) {
                next = i + 2;
                return n;
            }
            return std::nullopt;
        }
        if (weekdayWords.contains(m_t.at(i).key)) {
            next = i + 1;
            return weekdayWords.value(m_t.at(i).key);
        }
        return std::nullopt;
    }

    Expression relativeWeekday(int i) {
        int next = i;
        const auto w = weekday(i, next);
        if (!w)
            return nullptr;
        int direction = 0;
        if (is(next, afterWords))
            direction = 1;
        else if (is(next, beforeWords))
            direction = -1;
        else
            return fail(next);
        Expression base = day(next + 1);
        if (!base)
            return nullptr;
        DayExpression e;
        e.kind = DayExpression::Kind::Weekday;
        e.number = *w;
        e.direction = direction;
        e.base = std::move(base);
        return make(std::move(e));
    }

    Expression counted(DayExpression::Kind kind, int n, int next) {
        if (next != m_end)
            return fail(next);
        DayExpression e;
        e.kind = kind;
        e.number = n;
        return make(std::move(e));
    }

    // After the number: "[Sonntag] nach Trinitatis", "p. Epiph.", "post Pentecosten",
    // "[Sonntag] [im] Advent", "Adventus", "in Adventu", "Adventssonntag", "PostTrinitatis".
    Expression afterNumber(int n, int j, bool sundayWordSeen) {
        if (!sundayWordSeen && is(j, sundayWords))
            ++j;
        if (is(j, afterWords)) {
            if (is(j + 1, trinityWords))
                return counted(DayExpression::Kind::TrinitySunday, n, j + 2);
            if (is(j + 1, epiphanyWords))
                return counted(DayExpression::Kind::EpiphanySunday, n, j + 2);
            if (is(j + 1, pentecostWords))
                return counted(DayExpression::Kind::PentecostSunday, n, j + 2);
            return fail(j + 1);
        }
        if (is(j, "posttrinitatis"))
            return counted(DayExpression::Kind::TrinitySunday, n, j + 1);
        if (is(j, "postepiphania"))
            return counted(DayExpression::Kind::EpiphanySunday, n, j + 1);
        if (is(j, adventSundayWords))
            return counted(DayExpression::Kind::AdventSunday, n, j + 1);
        if (is(j, "im") || is(j, "in"))
            ++j;
        if (is(j, adventWords))
            return counted(DayExpression::Kind::AdventSunday, n, j + 1);
        return fail(j);
    }

    Expression numberedSunday(int i) {
        if (const auto n = number(i))
            return afterNumber(*n, i + 1, false);
        if (is(i, sundayWords)) {
            if (const auto n = number(i + 1))
                return afterNumber(*n, i + 2, true);
        }
        return nullptr;
    }

    // Fillers ("am Tage", "in festo"), a Sunday word ("Dominica", "Sonntag"), then a name.
    Expression named(int i) {
        int sundayWord = -1;
        for (bool moved = true; moved;) {
            moved = false;
            for (const QStringList& filler : fillers) {
                bool matches = true;
                for (qsizetype k = 0; k < filler.size() && matches; ++k)
                    matches = is(i + int(k), filler.at(k).toLatin1().constData());
                // A filler must leave a name to read.
                if (matches && i + int(filler.size()) < m_end) {
                    i += int(filler.size());
                    moved = true;
                    break;
                }
            }
            if (!moved && is(i, sundayWords) && i + 1 < m_end) {
                sundayWord = i;
                ++i;
                moved = true;
            }
        }
        QStringList keys;
        for (int k = i; k < m_end; ++k)
            keys.append(m_t.at(k).key);
        const QHash<QString, Target>& table = names();
        auto found = table.constFind(keys.join(QLatin1Char(' ')));
        if (found == table.cend() && i == m_end - 1 && m_t.at(i).dotted)
            return abbreviation(i, sundayWord);
        if (found == table.cend()) {
            // Name the first word after the longest name the phrase begins with.
            int longest = i;
            for (int k = m_end - 1; k > i && longest == i; --k)
                if (table.contains(keys.mid(0, k - i).join(QLatin1Char(' '))))
                    longest = k;
            return fail(longest);
        }
        return target(*found, sundayWord, i);
    }

    // After a Sunday word (at `sundayWord`, -1 for none) only a Sunday is read.
    Expression target(const Target& t, int sundayWord, int i) {
        const bool sundayOnly = sundayWord >= 0;
        DayExpression e;
        if (t.feast && !(sundayOnly && !t.sunday.isEmpty())) {
            if (sundayOnly) {
                fail(i);
                if (m_furthest == i)
                    m_message = notSundayMessage.arg(m_t.at(i).text, m_t.at(sundayWord).text);
                return nullptr;
            }
            e.kind = DayExpression::Kind::Feast;
            e.feast = t.feast;
            e.name = t.feast->name;
        } else {
            e.kind = DayExpression::Kind::Sunday;
            e.name = t.sunday;
        }
        return make(std::move(e));
    }

    // "Quasim." for Quasimodogeniti: a word with a dot that begins the names of exactly one day.
    Expression abbreviation(int i, int sundayWord) {
        const QString& key = m_t.at(i).key;
        if (key.size() < 3)
            return fail(i);
        QList<Target> candidates;
        QStringList shown;
        const QHash<QString, Target>& table = names();
        for (auto it = table.cbegin(); it != table.cend(); ++it) {
            // The first word of a longer name counts too: "Joh." could be Johannes Evangelist.
            if (!it.key().section(QLatin1Char(' '), 0, 0).startsWith(key))
                continue;
            const QString name = it->feast ? it->feast->name : it->sunday;
            if (!shown.contains(name)) {
                shown.append(name);
                candidates.append(*it);
            }
        }
        if (candidates.size() == 1)
            return target(candidates.first(), sundayWord, i);
        fail(i);
        if (candidates.size() > 1 && m_furthest == i) {
            shown.sort();
            m_message = ambiguousMessage.arg(m_t.at(i).text, shown.join(QStringLiteral(", ")));
        }
        return nullptr;
    }

    const QList<Token>& m_t;
    int m_end;
    int m_furthest = 0;
    QString m_message;
};

// The word-level message for a phrase that could not be read.
QString unreadable(const QList<Token>& list, int end, const Parser& parser) {
    if (!parser.message().isEmpty())
        return parser.message();
    if (parser.furthest() < end)
        return unknownWordMessage.arg(list.at(parser.furthest()).text);
    return endsTooSoonMessage.arg(list.at(end - 1).text);
}

std::optional<qint64> yearOf(const QString& digits) {
    if (digits.size() > 6)
        return std::nullopt;
    return digits.toLongLong();
}

RecordPhrase::Day dayOfDate(Stil stil, const CalendarDate& date) {
    if (const auto day = Calendars::existingDay(stil, date))
        return {day, {}};
    if (stil == Stil::Evangelisch && date.year == 1700 && date.month == 2 && date.day >= 19 &&
        date.day <= 29)
        return {std::nullopt, protestantGapMessage.arg(date.day)};
    const QString month = date.month >= 1 && date.month <= 12
                              ? Calendars::monthName(date.month)
                              : QString::number(date.month) + QLatin1Char('.');
    return {std::nullopt, noSuchDateMessage.arg(date.day).arg(month).arg(date.year)};
}

RecordPhrase::Day evaluate(const DayExpression& e, Stil stil, qint64 year) {
    using Kind = DayExpression::Kind;
    const auto none = [](const QString& message) {
        return RecordPhrase::Day{std::nullopt, message};
    };
    switch (e.kind) {
    case Kind::Date:
        return dayOfDate(stil, e.date);
    case Kind::Vigil:
    case Kind::Octave:
    case Kind::Weekday: {
        RecordPhrase::Day base = evaluate(*e.base, stil, year);
        if (!base.dayNumber)
            return base;
        const qint64 b = *base.dayNumber;
        if (e.kind == Kind::Vigil)
            return {b - 1, {}};
        if (e.kind == Kind::Octave)
            return {b + 7, {}};
        const int w = Calendars::dayOfWeek(b);
        if (e.direction > 0)
            return {b + (e.number - w + 6) % 7 + 1, {}};
        return {b - (w - e.number + 6) % 7 - 1, {}};
    }
    default:
        break;
    }

    const ChurchYear church(stil, year);
    switch (e.kind) {
    case Kind::Sunday:
        if (const auto day = church.sundayNamed(e.name))
            return {day, {}};
        return none(noSuchSundayMessage.arg(year).arg(stilName(stil), e.name));
    case Kind::Feast:
        if (const auto day = church.feastDay(*e.feast))
            return {day, {}};
        return none(feastInGapMessage.arg(e.name));
    case Kind::EpiphanySunday:
        if (e.number <= church.epiphanySundays())
            return {church.sundayNamed(epiphanySundayName(e.number)), {}};
        return none(tooFewSundaysMessage.arg(year)
                        .arg(stilName(stil))
                        .arg(church.epiphanySundays())
                        .arg(QStringLiteral("nach Epiphanias"))
                        .arg(QString::number(e.number) + QLatin1Char('.')));
    case Kind::TrinitySunday:
        if (e.number <= church.trinitySundays())
            return {church.sundayNamed(trinitySundayName(e.number)), {}};
        return none(tooFewSundaysMessage.arg(year)
                        .arg(stilName(stil))
                        .arg(church.trinitySundays())
                        .arg(QStringLiteral("nach Trinitatis"))
                        .arg(QString::number(e.number) + QLatin1Char('.')));
    case Kind::AdventSunday:
        if (e.number <= 4)
            return {church.sundayNamed(adventSundayName(e.number)), {}};
        return none(onlyFourAdventMessage);
    case Kind::PentecostSunday:
        if (e.number <= church.pentecostSundays())
            return {church.pentecostSunday(e.number), {}};
        return none(tooFewSundaysMessage.arg(year)
                        .arg(stilName(stil))
                        .arg(church.pentecostSundays())
                        .arg(QStringLiteral("nach Pfingsten"))
                        .arg(QString::number(e.number) + QLatin1Char('.')));
    default:
        return none({});
    }
}
} // namespace

RecordPhrase RecordPhrase::read(const QString& text) {
    RecordPhrase phrase;
    static const QRegularExpression plainYear(QStringLiteral("^\\s*([0-9]+)\\.?\\s*$"));
    static const QRegularExpression germanDate(
        QStringLiteral("^\\s*([0-9]{1,2})\\.\\s*([0-9]{1,2})\\.\\s*([0-9]+)\\s*$"));
    static const QRegularExpression isoDate(
        QStringLiteral("^\\s*([0-9]+)-([0-9]{1,2})-([0-9]{1,2})\\s*$"));

    const auto setYear = [&phrase](const QString& digits) {
        const auto year = yearOf(digits);
        if (!year || *year < Calendars::firstYear || *year > Calendars::lastYear) {
            phrase.m_error = yearRangeMessage.arg(digits);
            return false;
        }
        phrase.m_year = *year;
        return true;
    };
    const auto setDate = [&phrase, &setYear](const QString& y, int month, int day) {
        if (!setYear(y))
            return;
        DayExpression e;
        e.kind = DayExpression::Kind::Date;
        e.date = {phrase.m_year, month, day};
        phrase.m_day = std::make_shared<const DayExpression>(e);
    };

    if (text.trimmed().isEmpty()) {
        phrase.m_error = emptyMessage;
        return phrase;
    }
    if (const auto m = plainYear.match(text); m.hasMatch()) {
        if (setYear(m.captured(1)))
            phrase.m_isYear = true;
        return phrase;
    }
    if (const auto m = germanDate.match(text); m.hasMatch()) {
        setDate(m.captured(3), m.captured(2).toInt(), m.captured(1).toInt());
        return phrase;
    }
    if (const auto m = isoDate.match(text); m.hasMatch()) {
        setDate(m.captured(1), m.captured(2).toInt(), m.captured(3).toInt());
        return phrase;
    }

    const QList<Token> list = tokens(text);
    if (list.isEmpty()) {
        phrase.m_error = emptyMessage;
        return phrase;
    }
    int end = int(list.size());
    const bool hasYear = isDigits(list.constLast().key);
    if (hasYear) {
        --end;
        if (end > 0 && list.at(end - 1).key == QLatin1String("anno"))
            --end;
    }
    // "12. März 1724"
    if (hasYear && end == 2 && isDigits(list.at(0).key) && monthOfKey(list.at(1).key) > 0) {
        setDate(list.constLast().key, monthOfKey(list.at(1).key), list.at(0).key.toInt());
        return phrase;
    }
    if (end == 0) {
        phrase.m_error = endsTooSoonMessage.arg(list.at(0).text);
        return phrase;
    }
    Parser parser(list, end);
    const Expression day = parser.day(0);
    if (!day) {
        phrase.m_error = unreadable(list, end, parser);
        return phrase;
    }
    if (!hasYear) {
        phrase.m_error = missingYearMessage.arg(text.trimmed());
        return phrase;
    }
    if (setYear(list.constLast().key))
        phrase.m_day = day;
    return phrase;
}

RecordPhrase::Day RecordPhrase::dayIn(Stil stil) const {
    if (!isValid() || m_isYear || !m_day)
        return {std::nullopt, m_error};
    Day day = evaluate(*m_day, stil, m_year);
    if (day.dayNumber) {
        const qint64 ownYear = Calendars::ownDate(stil, *day.dayNumber).year;
        if (ownYear < Calendars::firstYear || ownYear > Calendars::lastYear)
            return {std::nullopt, outsideYearsMessage};
    }
    return day;
}
