/*
 * Reads an age as church records write it, in German or Latin, into a RecordAge, and writes an age
 * back out in German words. The text is first split into tokens, with fractions written with a
 * slash turned into their signs. AgeReader then walks the tokens once, pairing each number with
 * the unit before or after it; whichever of the two comes first in the text sets the order for all
 * of it. Each pair goes through assign, which stores the part and notes which units were given.
 * check then tests the parts together, turns quarters of a year into months and sets the smallest
 * unit. Only the first failure message is kept, and RecordAge::read clears every other field when
 * reading fails.
 */
#include "calendar/recordage.h"

#include "calendar/numberwords.h"
#include "calendar/romannumerals.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>

#include <optional>

namespace {
// Messages shown to the user; each %1 gets the token as typed, so the user sees their own spelling
// and its full stop.
const QString emptyMessage =
    QStringLiteral("Bitte ein Alter eingeben, zum Beispiel „63 Jahre 4 Monate 12 Tage“.");
const QString unknownWordMessage = QStringLiteral("Das Wort „%1“ wurde nicht verstanden.");
const QString missingUnitMessage =
    QStringLiteral("Bei der Zahl „%1“ fehlt, ob Jahre, Monate, Wochen oder Tage gemeint sind.");
const QString missingNumberBeforeMessage = QStringLiteral("Vor „%1“ fehlt die Zahl.");
const QString missingNumberAfterMessage = QStringLiteral("Nach „%1“ fehlt die Zahl.");
const QString twiceMessage = QStringLiteral("Die %1 sind zweimal angegeben.");
const QString yearOfLifeTwiceMessage = QStringLiteral("Das Lebensjahr ist zweimal angegeben.");
const QString negativeAgeMessage =
    QStringLiteral("Ein Alter kann nicht negativ sein: „%1“.");
const QString noUnitMessage =
    QStringLiteral("Das Alter nennt keine Jahre, Monate, Wochen oder Tage.");
const QString tooManyYearsMessage =
    QStringLiteral("Ein Alter von %1 Jahren ist nicht glaubhaft; höchstens %2 Jahre.");
const QString tooOldMessage =
    QStringLiteral("Ein Alter von mehr als %1 Jahren ist nicht glaubhaft.");
// Filled with the larger unit beside, the limit, the plural of the smaller unit and the value
// given, in that order.
const QString tooManyPartsMessage =
    QStringLiteral("Neben %1 sind höchstens %2 %3 möglich, nicht %4.");
const QString yearOfLifeAloneMessage = QStringLiteral(
    "„im %1. Lebensjahr“ lässt sich nicht mit Monaten, Wochen oder Tagen verbinden.");
const QString yearOfLifeZeroMessage =
    QStringLiteral("Das erste Lebensjahr ist das 1.; ein 0. Lebensjahr gibt es nicht.");
const QString fractionAndMonthsMessage = QStringLiteral(
    "Ein Bruchteil eines Jahres und Monate zugleich: bitte die Monate zusammen angeben.");
const QString fractionOnlyYearsMessage =
    QStringLiteral("„%1“ gilt nur für Jahre (½ Jahr sind 6 Monate), nicht für „%2“.");
const QString ordinalYearMessage =
    QStringLiteral("Ist „%1“ das Lebensjahr? Dann „im %1 Lebensjahr“, sonst ohne Punkt „%2 "
                   "Jahre“.");
const QString ordinalElsewhereMessage =
    QStringLiteral("Eine Ordnungszahl wie „%1“ passt nur zum Lebensjahr, nicht zu „%2“.");
const QString nothingBeforeLessMessage =
    QStringLiteral("Vor „%1“ fehlt das Alter, von dem abgezogen wird.");
const QString nothingAfterLessMessage = QStringLiteral("Nach „%1“ fehlt, was abgezogen wird.");
const QString lessTwiceMessage = QStringLiteral("„%1“ steht zweimal.");
const QString lessOrderMessage =
    QStringLiteral("Nach „%1“ steht nur ein kleinerer Teil als davor, nicht „%2“.");
const QString fractionLessMessage = QStringLiteral(
    "Ein Bruchteil eines Jahres lässt sich nicht abziehen: bitte die Monate angeben, etwa "
    "„weniger 3 Monate“.");
const QString lessTooMuchMessage =
    QStringLiteral("Es wird mehr abgezogen, als das Alter vor „%1“ hat.");
const QString hoursWithMessage = QStringLiteral(
    "Stunden lassen sich nur mit Wochen und Tagen verbinden, nicht mit Jahren oder Monaten.");
const QString hoursLessMessage = QStringLiteral("Stunden lassen sich nicht abziehen.");

// A larger number of years is taken for a slip of the pen, not for an age.
constexpr int maximumYears = 150;

// Lowercases and folds ä, ö, ü and ß to ae, oe, ue and ss, so "Ungefähr" and "ungefaehr" give the
// same key; every word table below holds its keys in this folded form.
QString normalized(const QString& word) {
    QString key = word.toLower();
    key.replace(QChar(0xe4), QLatin1String("ae"));
    key.replace(QChar(0xf6), QLatin1String("oe"));
    key.replace(QChar(0xfc), QLatin1String("ue"));
    key.replace(QChar(0xdf), QLatin1String("ss"));
    return key;
}

// From the largest to the smallest: parts after "weniger" must be smaller than those before.
enum class Unit { Years, YearOfLife, QuarterYears, Months, Weeks, Days, Hours };

struct UnitWord {
    Unit unit;
    // German words for years take a number with a full stop as the year of life ("im 63. Jahr");
    // in Latin the stop after a number is only punctuation ("an. 63. m. 4.").
    bool german;
};

// Built once, on the first call, and shared afterwards. Keys carry no full stop because tokens cut
// it off the key. The short keys "m", "d" and "an" are units here, and take looks them up before
// anything else, so they never reach the Roman numeral or number-word readings.
const QHash<QString, UnitWord>& unitWords() {
    static const QHash<QString, UnitWord> table = [] {
        QHash<QString, UnitWord> t;
        const auto add = [&t](Unit unit, bool german, std::initializer_list<const char*> words) {
            for (const char* word : words)
                t.insert(QString::fromLatin1(word), {unit, german});
        };
        add(Unit::Years, true, {"jahr", "jahre", "jahren", "jahres", "jahrs", "j", "jr", "jhr"});
        add(Unit::Years, false,
            {"annorum", "anni", "annos", "annis", "annus", "annum", "an", "ann", "annor"});
        add(Unit::YearOfLife, true, {"lebensjahr", "lebensjahre", "lebensjahres", "lebensjahrs"});
        // "aetatis suae anno 63": in the 63rd year of his age.
        add(Unit::YearOfLife, false, {"anno"});
        add(Unit::QuarterYears, true,
            {"vierteljahr", "vierteljahre", "vierteljahren", "vierteljahres"});
        add(Unit::Months, true,
            {"monat", "monate", "monaten", "monats", "monath", "monathe", "monathen", "monaths",
             "mon", "mo", "mt", "mte", "m"});
        add(Unit::Months, false, {"mensium", "menses", "mensis", "mensibus", "mensem", "mens"});
        add(Unit::Weeks, true, {"woche", "wochen", "wo", "w", "wch"});
        add(Unit::Weeks, false,
            {"hebdomadarum", "hebdomadum", "hebdomadas", "hebdomades", "hebdomadis", "hebdomada",
             "hebd", "hebdom", "septimanarum", "septimanas", "septimanis", "septimana"});
        add(Unit::Days, true, {"tag", "tage", "tagen", "tages", "t", "tg", "tge"});
        add(Unit::Days, false, {"dierum", "dies", "diebus", "diem", "d"});
        add(Unit::Hours, true, {"stunde", "stunden", "stund", "std"});
        add(Unit::Hours, false, {"horarum", "horas", "horis", "hora", "horae", "hor"});
        return t;
    }();
    return table;
}

// Words around the numbers that change nothing: "alt", "im Alter von", "seines Alters",
// "aetatis suae", "natus", "vixit".
const QSet<QString> fillerWords = {
    QStringLiteral("alt"),   QStringLiteral("alter"),    QStringLiteral("alters"),
    QStringLiteral("von"),   QStringLiteral("seines"),   QStringLiteral("ihres"),
    QStringLiteral("und"),   QStringLiteral("u"),        QStringLiteral("aetatis"),
    QStringLiteral("aet"),   QStringLiteral("aetat"),    QStringLiteral("suae"),
    QStringLiteral("natus"), QStringLiteral("nata"),     QStringLiteral("vixit"),
    QStringLiteral("et"),    QStringLiteral("geworden"), QStringLiteral("gewesen")};
// The words before "63. Jahr" that make it the year of life.
const QSet<QString> yearOfLifeWords = {QStringLiteral("im"), QStringLiteral("in"),
                                       QStringLiteral("seinem"), QStringLiteral("ihrem")};
// The singular forms that follow an ordinal: "im 63. Jahr", "im 63. Jahre".
const QSet<QString> yearOfLifeForms = {QStringLiteral("jahr"), QStringLiteral("jahre"),
                                       QStringLiteral("jahres"), QStringLiteral("j")};
// Any of these only marks the age as approximate; the numbers are still used exactly as given.
const QSet<QString> approximateWords = {
    QStringLiteral("ungefaehr"),  QStringLiteral("ungef"),     QStringLiteral("ungefehr"),
    QStringLiteral("ohngefaehr"), QStringLiteral("ohngefehr"), QStringLiteral("ohngef"),
    QStringLiteral("etwa"),       QStringLiteral("ca"),        QStringLiteral("circa"),
    QStringLiteral("zirka"),      QStringLiteral("circiter"),  QStringLiteral("fere")};
// "54 Jahr weniger 8 Tage": the parts after it are taken off.
const QSet<QString> lessWords = {QStringLiteral("weniger"), QStringLiteral("minus")};
// Parts of a year in quarters: "½ Jahr", "¾ Jahr", "ein halbes Jahr", "ein viertel Jahr",
// "dreiviertel Jahr".
const QHash<QString, int> fractionSigns = {
    {QStringLiteral("¼"), 1}, {QStringLiteral("½"), 2}, {QStringLiteral("¾"), 3}};
// Values count quarters of a year: a half is 2 and "dreiviertel" is 3.
const QHash<QString, int> fractionWords = {
    {QStringLiteral("halb"), 2},        {QStringLiteral("halbe"), 2},
    {QStringLiteral("halbes"), 2},      {QStringLiteral("halben"), 2},
    {QStringLiteral("halber"), 2},      {QStringLiteral("viertel"), 1},
    {QStringLiteral("dreiviertel"), 3}, {QStringLiteral("dreyviertel"), 3}};
// The word pattern splits "63sten" into "63" and "sten", so these endings arrive as tokens of
// their own directly after the digits.
const QSet<QString> ordinalEndings = {QStringLiteral("ten"), QStringLiteral("sten"),
                                      QStringLiteral("te"),  QStringLiteral("ste"),
                                      QStringLiteral("tem"), QStringLiteral("stem")};

// One match of the word pattern, kept with its position so that a number in words can be read
// onward from there.
struct Token {
    QString text; // as typed, with its full stop
    QString key;  // normalized, without the full stop
    bool dotted = false;
    bool digits = false;
    // The index into the text after the slash fractions were replaced, not into the text as the
    // user typed it.
    qsizetype start = 0; // where it starts in the text read
};

// The words of the text; the fractions written with a slash become their signs in `text`.
QList<Token> tokens(QString& text) {
    // "1/2 Jahr", "63 1/2 Jahre", "3/4 Jahr" as the signs.
    static const QRegularExpression half(QStringLiteral("(?<![0-9])1\\s*/\\s*2(?![0-9])"));
    static const QRegularExpression quarter(QStringLiteral("(?<![0-9])1\\s*/\\s*4(?![0-9])"));
    static const QRegularExpression threeQuarters(QStringLiteral("(?<![0-9])3\\s*/\\s*4(?![0-9])"));
    // The lookarounds keep "11/2" and "1/25" from matching. "63 1/2" becomes "63 ½", so the sign
    // follows its number as a separate token.
    text.replace(half, QStringLiteral("½"));
    text.replace(quarter, QStringLiteral("¼"));
    text.replace(threeQuarters, QStringLiteral("¾"));
    // Only runs of digits, fraction signs and runs of letters are matched, each with an optional
    // trailing full stop; commas, dashes and slashes are skipped between tokens, so "63-64" gives
    // two numbers.
    static const QRegularExpression word(QStringLiteral("[0-9]+\\.?|[¼½¾]|\\p{L}+\\.?"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    QList<Token> list;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString matched = match.captured();
        // The full stop stays in text for messages but is cut from key, so "J." and "J" look up
        // the same unit.
        const bool dotted = matched.endsWith(QLatin1Char('.'));
        const QString bare = dotted ? matched.chopped(1) : matched;
        list.append(
            {matched, normalized(bare), dotted, bare.front().isDigit(), match.capturedStart()});
    }
    return list;
}

// A number waiting for its unit. ordinal comes from a full stop after digits, an ordinal ending or
// an ordinal number word.
struct Number {
    int value = 0;
    // Quarters of a year added to the number ("63½" is 63 and 2 quarters).
    int quarters = 0;
    bool ordinal = false;
    bool article = false;
    // A Latin ordinal in words ("vigesimo"): only the year of life takes it.
    bool latinOrdinalWord = false;
    QString text;
};

// The number in German or Latin words at the start of text, whichever reads more of it.
std::optional<std::pair<NumberWords, bool>> numberInWords(QStringView text) {
    // Both readings are tried; a tie goes to German, so Latin wins only when it reads strictly
    // more characters. The bool in the result is true for Latin.
    const std::optional<NumberWords> german = readGermanNumber(text);
    const std::optional<NumberWords> latin = readLatinNumber(text);
    if (german && (!latin || german->length >= latin->length))
        return std::pair{*german, false};
    if (latin)
        return std::pair{*latin, true};
    return std::nullopt;
}
} // namespace

// Reads the tokens in one pass. The number may stand before its unit ("63 Jahre", "63
// annorum") or, in Latin, after it ("annorum 63", "an. 63 m. 4"): whichever comes first in the
// age decides for the whole of it.
class AgeReader {
public:
    // The reader writes straight into age, which must outlive it.
    explicit AgeReader(RecordAge& age) : m_age(age) {}

    // The text is copied because tokens rewrites the fractions, and every token start indexes this
    // rewritten copy. take returns the next index to read, which can skip several tokens at once.
    void read(const QString& text) {
        m_text = text;
        const QList<Token> list = tokens(m_text);
        if (list.isEmpty())
            return fail(emptyMessage);
        for (qsizetype i = 0; i < list.size() && !m_failed;)
            i = take(list, i);
        if (m_failed)
            return;
        // In Latin order the last unit is still waiting at the end, as in "annorum 63", so its
        // pair is only assigned here.
        if (m_unitFirst && m_unitWaiting) {
            if (!m_number)
                return fail(missingNumberAfterMessage.arg(m_unitToken.text));
            assign();
        } else if (m_number) {
            return fail(missingUnitMessage.arg(m_number->text));
        }
        // "weniger" was read, but no part followed it.
        if (m_lessToken && !m_takenOff)
            return fail(nothingAfterLessMessage.arg(m_lessToken->text));
        if (!m_failed)
            check();
    }

private:
    // Only the first message is kept; later calls just set the flag again. Callers usually return
    // right after calling it, and read stops its loop once the flag is set.
    void fail(const QString& message) {
        if (!m_failed)
            m_age.m_error = message;
        m_failed = true;
    }

    // Takes the token at index i and returns the index of the next one: a number in words may
    // take several ("septuaginta duorum", "drey und siebenzig").
    qsizetype take(const QList<Token>& list, qsizetype i) {
        // The order of these tests decides how an ambiguous word is read: unit words first, then
        // digits, fractions and ordinal endings, fillers and marker words, and only then number
        // words and Roman numerals.
        const Token& t = list.at(i);
        qsizetype next = i + 1;
        // "-5 Jahre" is no age at all, as "-1750" is no year: refused, not read as 5 years.
        if (followsMinusSign(t) && readsAsNumber(t)) {
            fail(negativeAgeMessage.arg(QLatin1Char('-') + t.text));
            return next;
        }
        if (const auto unit = unitWords().constFind(t.key); unit != unitWords().cend()) {
            unitWord(t, *unit);
        } else if (t.digits) {
            // More than six digits is capped at 999999, so toInt cannot overflow an int.
            number({t.key.size() > 6 ? 999999 : t.key.toInt(), 0, t.dotted, false, false, t.text});
        } else if (fractionSigns.contains(t.key)) {
            fraction(t, fractionSigns.value(t.key));
        } else if (t.key == QLatin1String("anderthalb")) {
            // One and a half: value 1 and 2 quarters.
            number({1, 2, false, false, false, t.text});
        } else if (fractionWords.contains(t.key)) {
            fractionWord(t, fractionWords.value(t.key));
        } else if (ordinalEndings.contains(t.key) && m_lastWasDigits && m_number &&
                   !m_number->ordinal) {
            // "im 63sten Jahr"
            m_number->ordinal = true;
            m_number->text += t.text;
        } else if (fillerWords.contains(t.key)) {
            // Read past: it changes nothing.
        } else if (yearOfLifeWords.contains(t.key)) {
            // Sets only a flag; assign later accepts a dotted number with a German year word as
            // the year of life when any of these words came before that year word.
            m_yearOfLifeWords = true;
        } else if (approximateWords.contains(t.key)) {
            m_age.m_approximate = true;
        } else if (lessWords.contains(t.key)) {
            less(t);
        } else if (const auto words = numberInWords(QStringView(m_text).mid(t.start))) {
            const auto& [n, latin] = *words;
            const qsizetype end = t.start + n.length;
            while (next < list.size() && list.at(next).start < end)
                ++next;
            // latinOrdinalWord is set only when the Latin reading won and is ordinal.
            number({n.value, 0, n.ordinal, n.article, latin && n.ordinal,
                    m_text.mid(t.start, n.length)});
        } else if (const auto roman = romanValue(t.key)) {
            // Reached only by words that none of the tests above took; a full stop after the
            // numeral makes it ordinal, as with digits.
            number({*roman, 0, t.dotted, false, false, t.text});
        } else {
            fail(unknownWordMessage.arg(t.text));
        }
        // Updated after every token, so an ordinal ending counts only when it comes straight after
        // a bare digit token.
        m_lastWasDigits = t.digits && !t.dotted;
        return next;
    }

    // Right after a minus sign or dash that starts the text or follows a blank ("-5 Jahre"; not
    // a range such as "63-64").
    bool followsMinusSign(const Token& t) const {
        const qsizetype at = t.start;
        const auto isDash = [](QChar c) {
            return c == QLatin1Char('-') || c == QChar(0x2013) || c == QChar(0x2212);
        };
        return at > 0 && isDash(m_text.at(at - 1)) && (at == 1 || m_text.at(at - 2).isSpace());
    }

    // Mirrors the number branches of take. Unit words are kept out of the Roman test, just as take
    // looks them up first.
    bool readsAsNumber(const Token& t) const {
        return t.digits || fractionSigns.contains(t.key) ||
               t.key == QLatin1String("anderthalb") || fractionWords.contains(t.key) ||
               numberInWords(QStringView(m_text).mid(t.start)).has_value() ||
               (!unitWords().contains(t.key) && romanValue(t.key).has_value());
    }

    // "weniger", "minus": the parts after it are taken off those before.
    void less(const Token& t) {
        if (m_lessToken)
            return fail(lessTwiceMessage.arg(t.text));
        if (m_unitFirst && m_unitWaiting) {
            if (!m_number)
                return fail(missingNumberAfterMessage.arg(m_unitToken.text));
            assign();
        }
        if (m_number)
            return fail(missingUnitMessage.arg(m_number->text));
        if (!m_smallestGiven)
            return fail(nothingBeforeLessMessage.arg(t.text));
        m_lessToken = t;
    }

    // When a number comes first, the whole text uses German order. A second number before any unit
    // fails. In Latin order a number with no unit waiting fails too. The message names the number
    // that lacks its unit.
    void number(const Number& n) {
        if (!m_started) {
            m_started = true;
            m_unitFirst = false;
        }
        if (m_number)
            return fail(missingUnitMessage.arg(m_unitFirst ? n.text : m_number->text));
        if (m_unitFirst && !m_unitWaiting)
            return fail(missingUnitMessage.arg(n.text));
        m_number = n;
    }

    // "63½", "½".
    void fraction(const Token& t, int quarters) {
        if (m_number && m_number->quarters == 0 && !m_number->ordinal) {
            m_number->quarters = quarters;
            m_number->text += t.text;
        } else if (!m_number) {
            number({0, quarters, false, false, false, t.text});
        } else {
            fail(unknownWordMessage.arg(t.text));
        }
    }

    // "ein halbes Jahr", "halbes Jahr", "ein viertel Jahr", "drei viertel Jahr", "dreiviertel
    // Jahr".
    void fractionWord(const Token& t, int quarters) {
        // With a preceding article, or a count before "viertel", the number is replaced by
        // quarters times its value: "drei viertel" is 3 quarters, and "5 Viertel Jahr" is 5
        // quarters, which assign turns into 1 year and 1 quarter.
        const bool article = m_number && m_number->article && m_number->quarters == 0;
        // "drei viertel Jahr", "5 Viertel Jahr".
        const bool quartersCounted = quarters == 1 && m_number && !m_number->ordinal &&
                                     m_number->quarters == 0 && m_number->value >= 1;
        if (article || quartersCounted)
            m_number = Number{0,     quarters * m_number->value,
                              false, false,
                              false, m_number->text + QLatin1Char(' ') + t.text};
        else if (!m_number)
            number({0, quarters, false, false, false, t.text});
        else
            fail(unknownWordMessage.arg(t.text));
    }

    // A Latin unit that opens the text puts every unit before its number. In that order a new unit
    // first pairs the one already waiting, then waits itself. In German order the number must
    // already be there.
    void unitWord(const Token& t, const UnitWord& unit) {
        // German puts the number first; a Latin unit first keeps its number after it.
        if (!m_started) {
            m_started = true;
            m_unitFirst = !unit.german;
        }
        if (m_unitFirst) {
            if (m_unitWaiting) {
                if (!m_number)
                    return fail(missingNumberAfterMessage.arg(m_unitToken.text));
                assign();
            }
            m_unitWaiting = true;
            m_unit = unit;
            m_unitToken = t;
            return;
        }
        if (!m_number)
            return fail(missingNumberBeforeMessage.arg(t.text));
        m_unit = unit;
        m_unitToken = t;
        assign();
    }

    // Gives the waiting number to the waiting unit.
    void assign() {
        const Number n = *m_number;
        m_number.reset();
        m_unitWaiting = false;
        Unit unit = m_unit.unit;
        const QString unitText = m_unitToken.text;
        // Fractions belong only to years: "½ Monat" fails.
        if (n.quarters > 0 && unit != Unit::Years)
            return fail(fractionOnlyYearsMessage.arg(n.text, unitText));
        // After the number ("an. 63. m. 4.") a full stop is only punctuation.
        const bool ordinal = n.ordinal && !m_unitFirst && m_unit.german;
        if (ordinal && unit == Unit::Years) {
            if (!m_yearOfLifeWords || !yearOfLifeForms.contains(m_unitToken.key))
                return fail(ordinalYearMessage.arg(n.text, QString::number(n.value)));
            unit = Unit::YearOfLife;
        } else if ((ordinal || n.latinOrdinalWord) && unit != Unit::YearOfLife) {
            return fail(ordinalElsewhereMessage.arg(n.text, unitText));
        }
        int sign = 1;
        // Example: in "54 Jahr weniger 8 Tage" the smallest unit given before is Years; Days
        // compares greater in the enum, so the 8 is stored as -8 days. A unit as large as or
        // larger than the smallest before fails.
        if (m_lessToken) {
            if (unit == Unit::Hours)
                return fail(hoursLessMessage);
            if (n.quarters > 0 || unit == Unit::QuarterYears)
                return fail(fractionLessMessage);
            if (unit <= *m_smallestGiven)
                return fail(lessOrderMessage.arg(m_lessToken->text, unitText));
            sign = -1;
            m_takenOff = true;
        } else if (!m_smallestGiven || unit > *m_smallestGiven) {
            m_smallestGiven = unit;
        }
        // Fails on a repeated unit but still sets the value; the failure ends reading before
        // anything else uses it.
        const auto once = [this](bool& given, const QString& plural) {
            if (given)
                fail(twiceMessage.arg(plural));
            given = true;
        };
        switch (unit) {
        case Unit::Years:
            once(m_years, QStringLiteral("Jahre"));
            // "5 Viertel Jahr" is a year and a quarter.
            m_age.m_years = sign * (n.value + n.quarters / 4);
            m_quarters = n.quarters % 4;
            break;
        case Unit::YearOfLife:
            if (m_yearOfLife)
                fail(yearOfLifeTwiceMessage);
            m_yearOfLife = true;
            m_age.m_yearOfLife = n.value;
            break;
        case Unit::QuarterYears:
            once(m_quarterYears, QStringLiteral("Vierteljahre"));
            // Quarter years are not reduced modulo 4; check turns each into 3 months and limits
            // them there.
            m_quarters += n.value;
            break;
        case Unit::Months:
            once(m_months, QStringLiteral("Monate"));
            m_age.m_months = sign * n.value;
            break;
        case Unit::Weeks:
            once(m_weeks, QStringLiteral("Wochen"));
            m_age.m_weeks = sign * n.value;
            break;
        case Unit::Days:
            once(m_days, QStringLiteral("Tage"));
            m_age.m_days = sign * n.value;
            break;
        case Unit::Hours:
            once(m_hours, QStringLiteral("Stunden"));
            // Needs no sign: hours after "weniger" have already failed above.
            m_age.m_hours = n.value;
            break;
        }
    }

    // What the parts say together.
    void check() {
        // A year of life must stand alone and run from 1 to 150. The completed years are one less:
        // "im 63. Lebensjahr" gives 62 years, and Year as the smallest unit.
        RecordAge& a = m_age;
        if (!m_years && !m_quarterYears && !m_yearOfLife && !m_months && !m_weeks && !m_days &&
            !m_hours)
            return fail(noUnitMessage);
        if (m_yearOfLife) {
            if (m_years || m_quarterYears || m_months || m_weeks || m_days || m_hours)
                return fail(yearOfLifeAloneMessage.arg(a.m_yearOfLife));
            if (a.m_yearOfLife == 0)
                return fail(yearOfLifeZeroMessage);
            if (a.m_yearOfLife > maximumYears)
                return fail(tooManyYearsMessage.arg(a.m_yearOfLife).arg(maximumYears));
            a.m_years = a.m_yearOfLife - 1;
            a.m_unit = RecordAge::Unit::Year;
            return;
        }
        if (a.m_years > maximumYears)
            return fail(tooManyYearsMessage.arg(a.m_years).arg(maximumYears));
        // Hours may join only weeks and days.
        if (m_hours && (m_years || m_quarterYears || m_months))
            return fail(hoursWithMessage);
        // A part taken off counts by its size.
        const auto atMost = [this](int value, int limit, const QString& beside,
                                   const QString& plural) {
            // Compares absolute values, so a part taken off is held to the same limit as a part
            // given. It does not return early; the failure check below stops check afterwards.
            if (qAbs(value) > limit)
                fail(tooManyPartsMessage.arg(beside).arg(limit).arg(plural).arg(qAbs(value)));
        };
        const bool fractionGiven = m_quarters > 0 || m_quarterYears;
        // Each quarter is 3 months: "¾ Jahr" gives 9 months. A fraction together with months given
        // separately fails.
        if (fractionGiven) {
            if (m_months)
                return fail(fractionAndMonthsMessage);
            a.m_months = m_quarters * 3;
        }
        const QString jahren = QStringLiteral("Jahren");
        const QString monaten = QStringLiteral("Monaten");
        const QString wochen = QStringLiteral("Wochen");
        const QString tage = QStringLiteral("Tage");
        // Each smaller part is limited by the next larger unit actually given: days up to 6 beside
        // weeks, 30 beside months or a fraction, and 365 beside years alone.
        if (m_years)
            atMost(a.m_months, 11, jahren, QStringLiteral("Monate"));
        if (m_months)
            atMost(a.m_weeks, 4, monaten, wochen);
        else if (m_years)
            atMost(a.m_weeks, 52, jahren, wochen);
        if (m_weeks)
            atMost(a.m_days, 6, wochen, tage);
        else if (m_months || fractionGiven)
            atMost(a.m_days, 30, monaten, tage);
        else if (m_years)
            atMost(a.m_days, 365, jahren, tage);
        if (m_days)
            atMost(a.m_hours, 23, QStringLiteral("Tagen"), QStringLiteral("Stunden"));
        if (m_failed)
            return;
        if (m_lessToken) {
            // What is taken off must be less than the shortest the rest can be.
            const auto positive = [](qint64 n) { return qMax<qint64>(n, 0); };
            const auto negative = [](qint64 n) { return qMax<qint64>(-n, 0); };
            // The rest is counted at its shortest (365-day years, 28-day months) and the part
            // taken off at its longest (31-day months). Example: "1 Monat weniger 4 Wochen" gives
            // 28 against 28 and fails.
            const qint64 shortest = positive(a.m_years) * 365 + positive(a.m_months) * 28 +
                                    positive(a.m_weeks) * 7 + positive(a.m_days);
            const qint64 longestOff =
                negative(a.m_months) * 31 + negative(a.m_weeks) * 7 + negative(a.m_days);
            if (longestOff >= shortest)
                return fail(lessTooMuchMessage.arg(m_lessToken->text));
        }
        // Whole years first, so that the sum cannot overflow.
        const qint64 roughDays = qint64(a.m_years) * 365 + qint64(a.m_months) * 30 +
                                 qint64(a.m_weeks) * 7 + a.m_days + a.m_hours / 24;
        // The limit is 150 times 366, that is 54900 days: "150 Jahre 11 Monate" counts 54750 plus
        // 330, which is 55080, and fails. Hours count only as whole days.
        if (roughDays > qint64(maximumYears) * 366)
            return fail(tooOldMessage.arg(maximumYears));
        // The smallest unit actually given; a fraction of a year counts as months.
        a.m_unit = m_hours                       ? RecordAge::Unit::Hour
                   : m_days                      ? RecordAge::Unit::Day
                   : m_weeks                     ? RecordAge::Unit::Week
                   : (m_months || fractionGiven) ? RecordAge::Unit::Month
                                                 : RecordAge::Unit::Year;
    }

    RecordAge& m_age;
    bool m_failed = false;
    bool m_started = false;
    // Set by the first unit or number, not by filler words, and kept for the whole text.
    bool m_unitFirst = false;
    // A Latin unit read before its number and not yet paired.
    bool m_unitWaiting = false;
    bool m_lastWasDigits = false;
    bool m_yearOfLifeWords = false;
    // A number read but not yet given to a unit.
    std::optional<Number> m_number;
    UnitWord m_unit{Unit::Years, true};
    // The last unit read, kept for pairing and for its text in messages.
    Token m_unitToken;
    bool m_years = false;
    bool m_quarterYears = false;
    // Quarters of a year left over from a fraction, plus counted quarter years; check turns them
    // into months.
    int m_quarters = 0;
    bool m_yearOfLife = false;
    bool m_months = false;
    bool m_weeks = false;
    bool m_days = false;
    bool m_hours = false;
    // The text read, with the fractions written with a slash as their signs.
    QString m_text;
    // The smallest unit given before "weniger".
    std::optional<Unit> m_smallestGiven;
    std::optional<Token> m_lessToken;
    // A part given after "weniger".
    bool m_takenOff = false;
};

// On failure every field is reset to its default and only the message is copied back, so an
// invalid age reads as zero and not approximate.
RecordAge RecordAge::read(const QString& text) {
    RecordAge age;
    AgeReader(age).read(text);
    if (!age.isValid()) {
        const QString error = age.m_error;
        age = RecordAge();
        age.m_error = error;
    }
    return age;
}

QString RecordAge::text() const {
    // The year-of-life form wins, although read also sets the completed years for such an age.
    if (m_yearOfLife > 0)
        return QStringLiteral("im %1. Lebensjahr").arg(m_yearOfLife);
    return ageText(m_years, m_months, m_weeks, m_days, m_hours);
}

// Positive parts come first and negative ones after "weniger", each with its absolute value and
// the singular form for 1. Example: (54, 0, 0, -8) gives "54 Jahre weniger 8 Tage".
QString ageText(int years, int months, int weeks, int days, int hours) {
    QStringList parts;
    QStringList takenOff;
    const auto part = [&](int n, const char* one, const char* many) {
        if (n != 0)
            (n > 0 ? parts : takenOff)
                .append(QString::number(qAbs(n)) + QLatin1Char(' ') +
                        QString::fromLatin1(qAbs(n) == 1 ? one : many));
    };
    part(years, "Jahr", "Jahre");
    part(months, "Monat", "Monate");
    part(weeks, "Woche", "Wochen");
    part(days, "Tag", "Tage");
    part(hours, "Stunde", "Stunden");
    QString text = parts.isEmpty() ? QStringLiteral("0 Tage") : parts.join(QStringLiteral(", "));
    if (!takenOff.isEmpty())
        text += QStringLiteral(" weniger ") + takenOff.join(QStringLiteral(", "));
    return text;
}
