/*
 * Reads a number written in Latin or German words from the start of a text, such as "drei und
 * zwanzigsten" or "millesimo septingentesimo quinquagesimo". Each word is broken into pieces:
 * atoms looked up by spelling key in a table for that language. Sum takes the pieces one at a time
 * and refuses any piece that cannot continue the number read so far. readNumber walks the words,
 * keeps the last sum that fitted, and reports its value, whether it is ordinal, whether it is a
 * lone article form, and how many characters it used.
 */
#include "calendar/numberwords.h"

#include "search/spellingkey.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <bit>
#include <initializer_list>

namespace {

// One number word: a value to add, or a factor for what came before ("zwey hundert", "duo
// milia").
struct Atom {
    int value = 0;
    bool ordinal = false;
    // A factor multiplies the count read before it instead of being added to it: "duo milia" is
    // 2000, "zwei hundert" is 200.
    bool factor = false;
    bool article = false;
};

using AtomTable = QHash<QByteArray, Atom>;

// Keys come from spellingKey, the same function lookups use, so a form matches every spelling that
// shares its key. A later insert with the same key replaces the earlier atom.
void addForms(AtomTable& table, Atom atom, std::initializer_list<const char*> forms) {
    for (const char* form : forms)
        table.insert(spellingKey(QString::fromUtf8(form)), atom);
}

// Every form of a word that declines by its endings: each stem with each ending.
void addDeclined(AtomTable& table, Atom atom, const QList<const char*>& stems,
                 const QList<const char*>& endings) {
    for (const char* stem : stems)
        for (const char* ending : endings)
            table.insert(spellingKey(QString::fromUtf8(stem) + QString::fromUtf8(ending)), atom);
}

// Built on the first call and kept for the rest of the program; every later lookup reuses it.
const AtomTable& latinWords() {
    static const AtomTable table = [] {
        AtomTable t;
        const auto cardinal = [](int value) { return Atom{value, false, false, false}; };
        const auto ordinal = [](int value) { return Atom{value, true, false, false}; };
        addForms(t, cardinal(1), {"unus", "una", "unum", "unius", "uni", "uno", "unam"});
        addForms(t, cardinal(2),
                 {"duo", "duae", "duorum", "duarum", "duobus", "duabus", "duos", "duas"});
        addForms(t, cardinal(3), {"tres", "tria", "trium", "tribus"});
        addForms(t, cardinal(4), {"quattuor"});
        addForms(t, cardinal(5), {"quinque"});
        addForms(t, cardinal(6), {"sex"});
        addForms(t, cardinal(7), {"septem"});
        addForms(t, cardinal(8), {"octo"});
        addForms(t, cardinal(9), {"novem"});
        addForms(t, cardinal(10), {"decem"});
        addForms(t, cardinal(11), {"undecim"});
        addForms(t, cardinal(12), {"duodecim"});
        addForms(t, cardinal(13), {"tredecim"});
        addForms(t, cardinal(14), {"quattuordecim"});
        addForms(t, cardinal(15), {"quindecim"});
        addForms(t, cardinal(16), {"sedecim", "sexdecim"});
        addForms(t, cardinal(17), {"septendecim", "septemdecim"});
        addForms(t, cardinal(18), {"duodeviginti"});
        addForms(t, cardinal(19), {"undeviginti"});
        // The tens, and the two below each ten by subtraction ("duodetriginta" 28,
        // "undetriginta" 29).
        const QList<std::pair<int, const char*>> tens = {
            {20, "viginti"},      {30, "triginta"},  {40, "quadraginta"},
            {50, "quinquaginta"}, {60, "sexaginta"}, {70, "septuaginta"},
            {80, "octoginta"},    {90, "nonaginta"}, {100, "centum"}};
        for (const auto& [value, word] : tens) {
            const QString tenWord = QString::fromLatin1(word);
            t.insert(spellingKey(tenWord), cardinal(value));
            // Twenty is skipped here because 18 and 19 have their own entries above. For 100 the
            // loop adds 98 and 99.
            if (value > 20) {
                t.insert(spellingKey(QStringLiteral("duode") + tenWord), cardinal(value - 2));
                t.insert(spellingKey(QStringLiteral("unde") + tenWord), cardinal(value - 1));
            }
        }
        const QList<const char*> pluralEndings = {"i", "ae", "a", "orum", "arum", "is", "os", "as"};
        // The hundreds from 200 to 900 decline like plural adjectives, so each stem is stored with
        // every plural ending ("ducenti", "ducentorum").
        addDeclined(t, cardinal(200), {"ducent"}, pluralEndings);
        addDeclined(t, cardinal(300), {"trecent"}, pluralEndings);
        addDeclined(t, cardinal(400), {"quadringent"}, pluralEndings);
        addDeclined(t, cardinal(500), {"quingent"}, pluralEndings);
        addDeclined(t, cardinal(600), {"sescent", "sexcent"}, pluralEndings);
        addDeclined(t, cardinal(700), {"septingent"}, pluralEndings);
        addDeclined(t, cardinal(800), {"octingent"}, pluralEndings);
        addDeclined(t, cardinal(900), {"nongent", "noningent"}, pluralEndings);
        addForms(t, cardinal(1000), {"mille"});
        // "mille" is a plain thousand that may only stand first, while the plural forms multiply
        // what precedes them: "tria milia" is 3000.
        addForms(t, Atom{1000, false, true, false}, {"milia", "milium", "milibus"});

        // Ordinals in the singular, the number of one day or year ("die vigesima prima",
        // "anno millesimo").
        const QList<const char*> singularEndings = {"us", "a", "um", "i", "ae", "o", "am"};
        // No stems exist for 13 to 17. Those ordinals are read as two words, so "septima decima"
        // is 7 followed by 10.
        const QList<std::pair<int, QList<const char*>>> stems = {
            {1, {"prim"}},
            {2, {"secund"}},
            {3, {"terti"}},
            {4, {"quart"}},
            {5, {"quint"}},
            {6, {"sext"}},
            {7, {"septim"}},
            {8, {"octav"}},
            {9, {"non"}},
            {10, {"decim"}},
            {11, {"undecim"}},
            {12, {"duodecim"}},
            {18, {"duodevicesim", "duodevigesim"}},
            {19, {"undevicesim", "undevigesim"}},
            {20, {"vicesim", "vigesim"}},
            {30, {"tricesim", "trigesim"}},
            {40, {"quadragesim"}},
            {50, {"quinquagesim"}},
            {60, {"sexagesim"}},
            {70, {"septuagesim"}},
            {80, {"octogesim"}},
            {90, {"nonagesim"}},
            {100, {"centesim"}},
            {200, {"ducentesim"}},
            {300, {"trecentesim"}},
            {400, {"quadringentesim"}},
            {500, {"quingentesim"}},
            {600, {"sescentesim", "sexcentesim"}},
            {700, {"septingentesim"}},
            {800, {"octingentesim"}},
            {900, {"nongentesim", "noningentesim"}},
            {1000, {"millesim"}}};
        // Each ordinal stem is stored with every singular ending, e.g. "vigesimus", "vigesima",
        // "vigesimo".
        for (const auto& [value, stemList] : stems)
            addDeclined(t, ordinal(value), stemList, singularEndings);
        return t;
    }();
    return table;
}

// German words that are one number each, without "und", "hundert" or "tausend" inside.
const AtomTable& germanWords() {
    static const AtomTable table = [] {
        AtomTable t;
        const auto cardinal = [](int value) { return Atom{value, false, false, false}; };
        // The forms of "ein" carry the article flag and "eins" does not, so only a form of "ein"
        // can come back as a lone article.
        addForms(t, Atom{1, false, false, true},
                 {"ein", "eine", "einem", "einen", "einer", "eines"});
        addForms(t, cardinal(1), {"eins"});
        addForms(t, cardinal(2), {"zwei", "zwo", "zween", "zweien"});
        addForms(t, cardinal(3), {"drei", "dreien"});
        addForms(t, cardinal(4), {"vier"});
        addForms(t, cardinal(5), {"fünf", "funf"});
        addForms(t, cardinal(6), {"sechs"});
        addForms(t, cardinal(7), {"sieben"});
        addForms(t, cardinal(8), {"acht"});
        addForms(t, cardinal(9), {"neun"});
        addForms(t, cardinal(10), {"zehn", "zehen"});
        addForms(t, cardinal(11), {"elf", "eilf"});
        addForms(t, cardinal(12), {"zwölf", "zwelf"});
        // 13 to 19: the unit as it stands before "zehn" ("sechzehn", "siebenzehen").
        const QList<std::pair<int, QList<const char*>>> teenUnits = {
            {3, {"drei"}},           {4, {"vier"}}, {5, {"fünf", "funf"}}, {6, {"sech", "sechs"}},
            {7, {"sieb", "sieben"}}, {8, {"acht"}}, {9, {"neun"}}};
        // Each unit spelling is joined to each spelling of ten, so 7 gives "siebzehn",
        // "siebzehen", "siebenzehn" and "siebenzehen".
        for (const auto& [unit, spellings] : teenUnits)
            addDeclined(t, cardinal(10 + unit), spellings, {"zehn", "zehen"});
        addForms(t, cardinal(20), {"zwanzig", "zwantzig"});
        addForms(t, cardinal(30), {"dreißig"});
        addForms(t, cardinal(40), {"vierzig", "viertzig"});
        addForms(t, cardinal(50), {"fünfzig", "funfzig"});
        addForms(t, cardinal(60), {"sechzig", "sechszig"});
        addForms(t, cardinal(70), {"siebzig", "siebenzig"});
        addForms(t, cardinal(80), {"achtzig", "achzig"});
        addForms(t, cardinal(90), {"neunzig"});
        return t;
    }();
    return table;
}

// German ordinal stems that are not the cardinal with "t" or "st" added, also at the end of a
// longer number ("hunderterste", "hundertunddritte").
const QList<std::pair<QString, int>>& germanOrdinalStems() {
    // "erst", "dritt" and "siebt" are not "eins", "drei" and "sieben" plus "t". "acht" takes no
    // extra "t", as in "achte".
    static const QList<std::pair<QString, int>> stems = {{QStringLiteral("erst"), 1},
                                                         {QStringLiteral("dritt"), 3},
                                                         {QStringLiteral("siebt"), 7},
                                                         {QStringLiteral("acht"), 8}};
    return stems;
}

// A word as the reader takes it: number words, each possibly joined to the one before by "und"
// or "et" ("dreyundsiebenzig" is three words in one).
struct Piece {
    Atom atom;
    // True when "und" or "et" stood before this piece, either inside the word or as a word of its
    // own. Sum accepts a unit before its ten only in that case, or when the ten is 10 itself.
    bool joined = false;
};
using Pieces = QList<Piece>;

// One bit for each decimal place that a value fills below the thousands.
enum Place : unsigned { Units = 1, Tens = 2, Hundreds = 4 };

// 23 and 17 give Units | Tens, 200 gives Hundreds, and 1000 gives none.
unsigned placesOf(int value) {
    unsigned places = 0;
    if (value % 10 != 0)
        places |= Units;
    if (value / 10 % 10 != 0)
        places |= Tens;
    if (value / 100 % 10 != 0)
        places |= Hundreds;
    return places;
}

// The number read so far: the thousands, and the part below them still being built.
struct Sum {
    // Set from "mille", "tausend" or a hundreds product of 1000 or more ("siebenzehnhundert" is
    // 1700). thousandsGiven allows only one such step.
    int thousands = 0;
    bool thousandsGiven = false;
    // The part below 1000, and in groupPlaces the places it already fills. A second word for a
    // filled place is refused.
    int group = 0;
    unsigned groupPlaces = 0;
    // Counts accepted words and factors; 0 means nothing has been read yet.
    int words = 0;
    bool ordinal = false;
    // Stays true only while the number is a single word that carries the article flag; any further
    // word clears it.
    bool article = false;
    // German puts the ordinal ending on the last word only ("drey und zwanzigsten"); Latin
    // declines every word ("vigesima prima").
    bool ordinalOnlyLast = false;

    int value() const { return thousands + group; }

    // Adds one word; false when it cannot belong to this number.
    bool add(const Piece& piece) {
        const Atom& atom = piece.atom;
        // If every word has the same ordinal flag, the words fit. Otherwise only German may follow
        // cardinals with an ordinal. Latin therefore refuses "mille septingentesimo" at the second
        // word, and a cardinal after an ordinal is never taken.
        if (words > 0 && atom.ordinal != ordinal && !(ordinalOnlyLast && atom.ordinal && !ordinal))
            return false;
        if (atom.factor) {
            if (!multiply(atom.value))
                return false;
            ordinal = atom.ordinal;
            return true;
        }
        // A plain thousand must come first: "mille septingenti" is 1700, while "duo mille" is
        // refused.
        if (atom.value == 1000) {
            if (thousandsGiven || group != 0)
                return false;
            thousands = 1000;
            thousandsGiven = true;
        } else {
            const unsigned places = placesOf(atom.value);
            // "viginti triginta" stops here, because both words fill the tens.
            if (groupPlaces & places)
                return false;
            // Larger places first ("viginti duo", "hundert zwanzig"), or a unit before its ten:
            // "unus et viginti", "drey und siebenzig", and without "und" the teens ("septima
            // decima", "drey zehen").
            const bool descending =
                groupPlaces == 0 ||
                std::countr_zero(groupPlaces) > static_cast<int>(std::bit_width(places)) - 1;
            // countr_zero gives the lowest place already filled, and bit_width minus one gives the
            // highest place of the new word, so a descending word lies wholly below what is there.
            // After 20 (lowest place 1) the unit 2 (highest place 0) fits and makes 22. Masking to
            // units and tens lets a hundred come first: "hundert zwei und zwanzig" takes 100, then
            // 2, then the joined 20, giving 122.
            const bool unitBeforeTen = (groupPlaces & (Units | Tens)) == Units && places == Tens &&
                                       (piece.joined || atom.value == 10);
            // After 2, a bare "viginti" is refused, while "duo et viginti" is taken as 22.
            if (!descending && !unitBeforeTen)
                return false;
            group += atom.value;
            groupPlaces |= places;
        }
        // The ordinal flag follows the last word taken, and the next call compares against it.
        ordinal = atom.ordinal;
        article = words == 0 && atom.article;
        ++words;
        return true;
    }

    // 100 multiplies the group read so far, or 1 when there is none: "hundert" is 100, "zwei
    // hundert" is 200, and 17 times 100 moves into the thousands. Only Hundreds stays among the
    // places, so tens and units may still follow ("siebenzehnhundertundzwanzig" is 1720).
    bool multiply(int factor) {
        if (factor == 100) {
            if (groupPlaces & Hundreds)
                return false;
            const int hundreds = (group == 0 ? 1 : group) * 100;
            if (hundreds >= 1000) {
                // "siebenzehnhundert"
                if (thousandsGiven)
                    return false;
                thousands = hundreds;
                thousandsGiven = true;
                group = 0;
                groupPlaces = Hundreds;
            } else {
                group = hundreds;
                groupPlaces = Hundreds;
            }
        } else {
            // A thousand multiplies only a group below 100, so "zwanzig tausend" is 20000 while
            // "zweihundert tausend" is refused. The group then starts afresh.
            if (thousandsGiven || group >= 100)
                return false;
            thousands = (group == 0 ? 1 : group) * 1000;
            thousandsGiven = true;
            group = 0;
            groupPlaces = 0;
        }
        article = false;
        ++words;
        return true;
    }
};

// Longer than the longest number word ("siebenzehnhundertundneunundneunzigsten"): no number,
// and no word read in time more than its length.
constexpr qsizetype longestNumberWord = 64;

// Combining marks count as word characters, so a letter followed by a combining mark stays one
// word.
bool isWordCharacter(QChar c) {
    return c.isLetter() || c.isMark();
}

// Only these characters may stand between words. Any other character, such as a full stop, ends
// the number.
bool isSeparator(QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('-') || c == QChar(0x00A0);
}

// The two readers differ only in the joiner, the ordinal rule and how a word becomes pieces.
struct Language {
    // The key of "et" or "und".
    QByteArray joinerKey;
    bool ordinalOnlyLast = false;
    // The pieces of one word, or nothing when it is no number word.
    std::optional<Pieces> (*wordPieces)(QStringView word) = nullptr;
};

// Reads words from the start of text while they continue one number.
std::optional<NumberWords> readNumber(QStringView text, const Language& language) {
    Sum sum;
    sum.ordinalOnlyLast = language.ordinalOnlyLast;
    qsizetype read = 0;
    qsizetype position = 0;
    bool joined = false;
    // Each pass starts at a word character, because the separators after the previous word have
    // already been skipped.
    while (position < text.size() && isWordCharacter(text[position])) {
        qsizetype end = position;
        while (end < text.size() && isWordCharacter(text[end]))
            ++end;
        const QStringView word = text.mid(position, end - position);
        if (word.size() <= longestNumberWord && spellingKey(word) == language.joinerKey) {
            // An "und" or "et" before any number word, or right after another joiner, ends the
            // reading and is not counted.
            if (joined || sum.words == 0)
                break;
            joined = true;
        } else {
            const std::optional<Pieces> pieces = language.wordPieces(word);
            if (!pieces)
                break;
            // The pieces are tried on a copy, so a word that fails partway leaves the sum as it
            // was before that word.
            Sum next = sum;
            bool fits = true;
            for (qsizetype i = 0; i < pieces->size() && fits; ++i) {
                Piece piece = pieces->at(i);
                piece.joined = piece.joined || (i == 0 && joined);
                fits = next.add(piece);
            }
            if (!fits)
                break;
            sum = next;
            // read moves only past number words, so a trailing joiner and the spaces before it
            // stay unread: "drei und" reads 4 characters.
            read = end;
            joined = false;
            // German ends at its first ordinal, which can only stand last; Latin goes on as long
            // as words fit.
            if (sum.ordinal && language.ordinalOnlyLast)
                break;
        }
        position = end;
        while (position < text.size() && isSeparator(text[position]))
            ++position;
    }
    if (read == 0)
        return std::nullopt;
    // "drei und zwanzigsten Tag" gives 3, then the joined 20 as an ordinal, so the result is 23,
    // ordinal, not an article, and 20 characters long. "Tag" is never looked at.
    return NumberWords{sum.value(), sum.ordinal, sum.article, read};
}

// A Latin word is always one piece, found whole in the table.
std::optional<Pieces> latinPieces(QStringView word) {
    if (word.size() > longestNumberWord)
        return std::nullopt;
    const auto atom = latinWords().constFind(spellingKey(word));
    if (atom == latinWords().cend())
        return std::nullopt;
    return Pieces{{*atom, false}};
}

// A German cardinal written as one word ("dreyundsiebenzig", "siebenzehnhundertundzwanzig").
std::optional<Pieces> germanCardinalPieces(const QString& word) {
    static const QList<std::pair<QString, int>> factors = {{QStringLiteral("hundert"), 100},
                                                           {QStringLiteral("tausend"), 1000},
                                                           {QStringLiteral("tausent"), 1000}};
    Pieces pieces;
    bool joined = false;
    // Splits at "und", each part one number word.
    const auto addParts = [&](QStringView part) {
        qsizetype from = 0;
        while (true) {
            const qsizetype und = part.indexOf(u"und", from);
            const QStringView piece = part.mid(from, (und < 0 ? part.size() : und) - from);
            if (!piece.isEmpty()) {
                const auto atom = germanWords().constFind(spellingKey(piece));
                if (atom == germanWords().cend())
                    return false;
                pieces.append({*atom, joined});
                joined = false;
            }
            if (und < 0)
                return true;
            // Two "und" in a row, or an "und" before any piece, mean the word is not a number.
            if (joined || (pieces.isEmpty() && piece.isEmpty()))
                return false;
            joined = true;
            from = und + 3;
        }
    };
    qsizetype from = 0;
    // Each pass takes the earliest "hundert" or "tausend" at or after `from`, reads the words
    // before it, then appends the factor. "hundertundzwanzig" gives the factor 100, then 20
    // joined.
    while (from < word.size()) {
        qsizetype at = -1;
        qsizetype factorLength = 0;
        int factorValue = 0;
        for (const auto& [factor, value] : factors) {
            const qsizetype found = word.indexOf(factor, from);
            if (found >= 0 && (at < 0 || found < at)) {
                at = found;
                factorLength = factor.size();
                factorValue = value;
            }
        }
        if (!addParts(QStringView(word).mid(from, (at < 0 ? word.size() : at) - from)))
            return std::nullopt;
        if (at < 0)
            break;
        pieces.append({Atom{factorValue, false, true, false}, joined});
        joined = false;
        from = at + factorLength;
    }
    // A word ending in "und", such as "dreiund", is refused, as is a word that yields no piece.
    if (pieces.isEmpty() || joined)
        return std::nullopt;
    return pieces;
}

// An ordinal stem of its own at the end of a German word ("erst", "hunderterst",
// "hundertunddritt"), with the cardinal before it.
std::optional<Pieces> germanOrdinalStemPieces(const QString& stem) {
    // "hundertunddritt" gives the factor 100 followed by a joined ordinal 3, which reads as 103.
    // "unddritt" has nothing before its "und" and is skipped.
    for (const auto& [ending, value] : germanOrdinalStems()) {
        if (!stem.endsWith(ending))
            continue;
        QString before = stem.chopped(ending.size());
        const bool joined = before.endsWith(QLatin1String("und"));
        if (joined)
            before.chop(3);
        Pieces pieces;
        if (!before.isEmpty()) {
            const std::optional<Pieces> cardinal = germanCardinalPieces(before);
            if (!cardinal)
                continue;
            pieces = *cardinal;
        } else if (joined) {
            continue;
        }
        pieces.append({Atom{value, true, false, false}, joined});
        return pieces;
    }
    return std::nullopt;
}

// A German word: a cardinal, or an ordinal with its ending ("dritten", "zwanzigsten",
// "siebenten", "hundertsten").
std::optional<Pieces> germanPieces(QStringView text) {
    if (text.size() > longestNumberWord)
        return std::nullopt;
    // Lowercased so that the factor, "und" and ending searches also match capitalised words such
    // as "Dritten".
    const QString word = text.toString().toLower();
    // A cardinal is tried first, so "acht" stays a cardinal 8 and only "achte" reaches the
    // endings.
    if (auto cardinal = germanCardinalPieces(word))
        return cardinal;
    for (const QLatin1String ending :
         {QLatin1String("en"), QLatin1String("em"), QLatin1String("er"), QLatin1String("es"),
          QLatin1String("e")}) {
        if (!word.endsWith(ending))
            continue;
        const QString stem = word.chopped(ending.size());
        std::optional<Pieces> pieces = germanOrdinalStemPieces(stem);
        // "-st" after 20 and more ("zwanzigsten", "hundertsten"), "-t" from 2 to 19 ("vierten",
        // "hundertzwölften").
        const auto lastAtLeast20 = [](const Pieces& p) {
            return p.back().atom.factor || p.back().atom.value >= 20;
        };
        // "einten" is refused because its cardinal is below 2, and "zwanzigten" because a "-t"
        // ending needs a value below 20.
        if (!pieces && stem.endsWith(QLatin1String("st"))) {
            pieces = germanCardinalPieces(stem.chopped(2));
            if (pieces && !lastAtLeast20(*pieces))
                pieces.reset();
        }
        if (!pieces && stem.endsWith(QLatin1Char('t'))) {
            pieces = germanCardinalPieces(stem.chopped(1));
            if (pieces && (lastAtLeast20(*pieces) || pieces->back().atom.value < 2))
                pieces.reset();
        }
        if (pieces) {
            // An ordinal is never the article, so "einundzwanzigsten" loses the flag that its
            // "ein" carried.
            for (Piece& piece : *pieces)
                piece.atom.article = false;
            pieces->back().atom.ordinal = true;
            return pieces;
        }
    }
    return std::nullopt;
}

} // namespace

// The Latin reader is built once: its joiner is "et", and every word must share the ordinal flag.
std::optional<NumberWords> readLatinNumber(QStringView text) {
    static const Language latin{spellingKey(u"et"), false, latinPieces};
    return readNumber(text, latin);
}

// The German reader is built once: its joiner is "und", and the ordinal ending stands on the last
// word only, which also ends the reading.
std::optional<NumberWords> readGermanNumber(QStringView text) {
    static const Language german{spellingKey(u"und"), true, germanPieces};
    return readNumber(text, german);
}
