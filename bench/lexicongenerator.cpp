/*
 * Builds lexicon files from an endless sequence of entries for each seed. Each entry draws from
 * its own splitmix64 stream, derived from seed, entry index and a salt, so no entry needs its
 * predecessors. An entry line joins term, explanation, kind and English word with '#'. The term
 * comes from spreading the term index over four fixed tables of word parts. A file is the opening
 * header, the rows each ending in '\n', then an optional closing block, built whole in memory or
 * written in 4 MiB pieces.
 */
#include "bench/lexicongenerator.h"

#include <QFile>

#include <array>
#include <cmath>
#include <string_view>

namespace {

// The parts of a term: prefix + middle + suffix + ending. Their product is the number of distinct
// terms; a term index is spread over them by a bijection, so that neighbouring indices give
// unrelated terms.
constexpr std::string_view prefixes[] = {
    "Abend",  "Acker",   "Ahnen",   "Alt",   "Amt",    "Bauer",  "Berg",   "Brau",
    "Bürger", "Dienst",  "Dorf",    "Ehe",   "Erb",    "Feld",   "Flur",   "Frohn",
    "Fürst",  "Gemeind", "Gericht", "Gräf",  "Grund",  "Gülte",  "Hand",   "Häusler",
    "Heirat", "Hof",     "Holz",    "Hufen", "Jahr",   "Kammer", "Kirch",  "Kloster",
    "Kötter", "Land",    "Lehn",    "Leib",  "Mark",   "Meier",  "Mühl",   "Münz",
    "Pacht",  "Pfarr",   "Pfründ",  "Rats",  "Ritter", "Salz",   "Schöff", "Schuld",
    "Stadt",  "Straß",   "Tauf",    "Vieh",  "Vogt",   "Wald",   "Weide",  "Wein",
    "Witwen", "Zehnt",   "Zins",    "Zunft", "Grenz",  "Süß",    "Öl",     "Über"};
constexpr std::string_view middles[] = {
    "",        "acker", "bau",    "brief",  "buch",   "dienst", "erb",    "feld",  "fuß",  "geld",
    "gut",     "haus",  "herren", "hof",    "kauf",   "korn",   "land",   "lehen", "maß",  "mühlen",
    "pfand",   "recht", "rente",  "schaft", "schoß",  "stück",  "teil",   "tür",   "vieh", "wiesen",
    "zins",    "zoll",  "grün",   "höfe",   "kämmer", "läufer", "möller", "näher", "rück", "schütz",
    "straßen", "wäsch", "zäun",   "bürgen", "dörfer", "gärten", "höhen",  "äcker"};
constexpr std::string_view suffixes[] = {
    "",        "amt",     "bauer",    "brief",  "buch",   "frau",      "geld",    "gericht",
    "gut",     "herr",    "hufe",     "junge",  "knecht", "lein",      "mann",    "meister",
    "pflicht", "recht",   "register", "schaft", "schein", "schreiber", "stelle",  "steuer",
    "ung",     "vogt",    "weib",     "zins",   "zoll",   "wesen",     "leute",   "genosse",
    "bürge",   "fähre",   "gebühr",   "hüter",  "läufer", "müller",    "pächter", "schöffe",
    "träger",  "wächter", "zähler",   "größe",  "buße",   "fuß",       "maß",     "gruß",
    "haus",    "hof",     "kasse",    "lade",   "rolle",  "sold",      "tafel",   "wart",
    "weg",     "zeichen", "zettel",   "brauch", "dienst", "kammer",    "kind",    "pfennig"};
constexpr std::string_view endings[] = {"", "e", "en", " I", " II", ", der", " (alt)", "s"};

constexpr qint64 prefixCount = std::size(prefixes);
constexpr qint64 middleCount = std::size(middles);
constexpr qint64 suffixCount = std::size(suffixes);
constexpr qint64 endingCount = std::size(endings);
// With 64 prefixes, 48 middles, 64 suffixes and 8 endings, termSpace is 1,572,864; changing any
// table changes the terms produced.
constexpr qint64 termSpace = prefixCount * middleCount * suffixCount * endingCount;
// A prime larger than the term space: multiplying by it permutes the indices.
constexpr qint64 termSpread = 2'000'003;
// termSpread is prime and larger than termSpace, so they share no factor and multiplying modulo
// termSpace maps indices one-to-one.
static_assert(termSpace % termSpread != 0);

constexpr std::string_view words[] = {
    "der",         "die",         "das",          "ein",
    "eine",        "und",         "oder",         "mit",
    "von",         "für",         "über",         "bei",
    "nach",        "aus",         "dem",          "den",
    "des",         "zu",          "im",           "am",
    "als",         "auch",        "nicht",        "wurde",
    "waren",       "hatte",       "hatten",       "musste",
    "konnte",      "sollte",      "Abgabe",       "Bauer",
    "Gemeinde",    "Kirche",      "Pfarrer",      "Gericht",
    "Grundherr",   "Hof",         "Hufe",         "Lehen",
    "Zins",        "Zehnt",       "Taufe",        "Trauung",
    "Begräbnis",   "Kirchenbuch", "Eintrag",      "Urkunde",
    "Schöffe",     "Vogt",        "Amtmann",      "Landesherr",
    "Untertan",    "Witwe",       "Waise",        "Vormund",
    "Erbe",        "Erbschaft",   "Mitgift",      "Brautschatz",
    "Leibeigene",  "Frondienst",  "Spanndienst",  "Handdienst",
    "Gülte",       "Groschen",    "Gulden",       "Taler",
    "Pfennig",     "Scheffel",    "Morgen",       "Rute",
    "Elle",        "Fuß",         "Maß",          "Malter",
    "Straße",      "Größe",       "Gebühr",       "Bürger",
    "Bürgerrecht", "Häusler",     "Kötter",       "Müller",
    "Schäfer",     "Tagelöhner",  "Gärtner",      "Händler",
    "Krämer",      "Böttcher",    "Schmied",      "Weber",
    "Schneider",   "Schuhmacher", "Zimmermann",   "Bäcker",
    "Fleischer",   "Brauer",      "Fährmann",     "Flößer",
    "Köhler",      "Töpfer",      "jährlich",     "gemäß",
    "mündlich",    "schriftlich", "größere",      "übliche",
    "frühere",     "später",      "später",       "ländlichen",
    "städtischen", "kirchlichen", "gewöhnlich",   "ursprünglich",
    "eigentlich",  "gerichtlich", "bäuerlichen",  "herrschaftlich",
    "Jahrhundert", "Dorf",        "Stadt",        "Kirchspiel",
    "Pfarrei",     "Amt",         "Herrschaft",   "Grafschaft",
    "Fürstentum",  "Kloster",     "Stift",        "Domäne",
    "Rittergut",   "Vorwerk",     "Mühle",        "Schenke",
    "Brücke",      "Fähre",       "Einwohner",    "Nachbarn",
    "Paten",       "Gevatter",    "Eltern",       "Großeltern",
    "Sohn",        "Tochter",     "Schwäher",     "Schwiegersohn",
    "Stiefvater",  "Muhme",       "bezeichnet",   "genannt",
    "gezahlt",     "geleistet",   "verliehen",    "vererbt",
    "verkauft",    "gepachtet",   "eingetragen",  "beurkundet",
    "verzeichnet", "geschätzt",   "meist",        "oft",
    "selten",      "häufig",      "gelegentlich", "ausschließlich"};
constexpr qint64 wordCount = std::size(words);

// The empty strings leave the field blank: 2 of the 18 kinds, and likewise 2 of the 42 English
// words below.
constexpr std::string_view kinds[] = {
    "Rechtsbegriff", "Beruf",     "Abgabe",         "Maß",    "Münze", "Amt",
    "Kirchlich",     "Krankheit", "Verwandtschaft", "Stand",  "Ort",   "Gewicht",
    "Flächenmaß",    "Hohlmaß",   "Titel",          "Brauch", "",      ""};
constexpr std::string_view english[] = {
    "tithe",   "godfather", "godmother", "baptism",  "marriage", "burial",   "parish",
    "bailiff", "alderman",  "serf",      "tenant",   "steward",  "miller",   "weaver",
    "tailor",  "smith",     "cooper",    "shepherd", "yeoman",   "freehold", "copyhold",
    "manor",   "fief",      "guild",     "toll",     "rent",     "dowry",    "widow",
    "orphan",  "guardian",  "heir",      "estate",   "acre",     "bushel",   "ell",
    "foot",    "penny",     "thaler",    "florin",   "groat",    "",         ""};

// splitmix64: a tiny generator with the same output everywhere.
struct Random {
    quint64 state;

    quint64 next() {
        quint64 z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // n must be positive, since zero would divide by zero; percent(5) is true for the draws 0 to
    // 4.
    qint64 below(qint64 n) { return static_cast<qint64>(next() % static_cast<quint64>(n)); }
    bool percent(int p) { return below(100) < p; }
};

// Equal inputs always restart the same stream. The different salts in appendEntry and
// appendBaseEntry give the same entry two independent streams.
Random randomFor(quint64 seed, qint64 entry, quint64 salt) {
    Random r{seed * 0xD1B54A32D192ED03ULL ^ (static_cast<quint64>(entry) * 0x9E3779B97F4A7C15ULL) ^
             salt};
    r.next();
    return r;
}

void append(QByteArray& out, std::string_view text) {
    out.append(text.data(), static_cast<qsizetype>(text.size()));
}

void appendTerm(QByteArray& out, quint64 seed, qint64 termIndex) {
    // A lexicon with more entries than the term space (about 1.6 million) would otherwise repeat
    // its terms, and removing duplicates would find a different share of them at each size: each
    // further round of the space puts another word in front.
    const qint64 round = termIndex / termSpace;
    if (round > 0) {
        append(out, prefixes[(round - 1) % prefixCount]);
        out.append('-');
    }
    const qint64 offset = static_cast<qint64>(seed % static_cast<quint64>(termSpace));
    // The 128-bit product keeps termIndex times termSpread from overflowing. k is then split into
    // digits, ending lowest and prefix highest. With seed 1 the offset is 1, so index 0 gives k =
    // 1: ending "e", everything else index 0, the term "Abende".
    qint64 k = static_cast<qint64>(
        (static_cast<unsigned __int128>(termIndex) * termSpread + offset) % termSpace);
    const qint64 ending = k % endingCount;
    k /= endingCount;
    const qint64 suffix = k % suffixCount;
    k /= suffixCount;
    const qint64 middle = k % middleCount;
    const qint64 prefix = k / middleCount;
    append(out, prefixes[prefix]);
    append(out, middles[middle]);
    append(out, suffixes[suffix]);
    append(out, endings[ending]);
}

// 50 characters and more, about 295 on average, rarely near 2,000.
qint64 explanationLength(Random& r) {
    // Shifting right by 11 leaves 53 bits; adding one half and dividing by 2^53 keeps u strictly
    // between 0 and 1, so the logarithm stays finite. The extra length has mean 245: u = 0.5 gives
    // 169, so 219 in all. The cap holds the length at 2,000.
    const double u = (static_cast<double>(r.next() >> 11) + 0.5) / 9007199254740992.0;
    const auto extra = static_cast<qint64>(-245.0 * std::log(u));
    return 50 + std::min<qint64>(extra, 1950);
}

void appendExplanation(QByteArray& out, Random& r) {
    // Lengths count bytes of UTF-8, so an umlaut counts twice, and the final word may pass wanted.
    const qint64 wanted = explanationLength(r);
    const qsizetype start = out.size();
    bool sentenceStart = true;
    while (out.size() - start < wanted) {
        std::string_view word = words[r.below(wordCount)];
        // Only ASCII first letters are upper-cased, so a sentence starting with "über" keeps it
        // lowercase.
        if (sentenceStart && word[0] >= 'a' && word[0] <= 'z') {
            out.append(static_cast<char>(word[0] - 'a' + 'A'));
            word.remove_prefix(1);
        }
        append(out, word);
        sentenceStart = false;
        if (r.percent(12)) {
            out.append('.');
            sentenceStart = true;
            if (out.size() - start < wanted)
                out.append(r.percent(35) ? "<br>" : " ");
        } else if (out.size() - start < wanted) {
            out.append(r.percent(6) ? ", " : " ");
        }
    }
    // The last separator may have reached the length: a text ends on a word.
    while (out.endsWith(' ') || out.endsWith(", ") || out.endsWith("<br>"))
        out.chop(out.endsWith("<br>") ? 4 : out.endsWith(", ") ? 2 : 1);
    // A text that stopped mid-sentence gets its period here; one that ended on a period keeps that
    // period once the trailing separator is trimmed.
    if (!sentenceStart)
        out.append('.');
}

void appendBaseEntry(QByteArray& out, quint64 seed, qint64 entry) {
    Random r = randomFor(seed, entry, 0x5EED);
    // Entry 0 always keeps its own term. 5 % of later entries take an earlier entry's term but
    // draw explanation, kind and translation from their own stream.
    qint64 termIndex = entry;
    if (entry > 0 && r.percent(5))
        termIndex = r.below(entry);
    appendTerm(out, seed, termIndex);
    out.append('#');
    appendExplanation(out, r);
    out.append('#');
    append(out, kinds[r.below(std::size(kinds))]);
    out.append('#');
    append(out, english[r.below(std::size(english))]);
}

void appendEntry(QByteArray& out, quint64 seed, qint64 entry) {
    Random r = randomFor(seed, entry, 0xD0B1E);
    // The repeated line is exact, because appendBaseEntry depends only on the seed and the index
    // it is given.
    if (entry > 0 && r.percent(1))
        appendBaseEntry(out, seed, r.below(entry));
    else
        appendBaseEntry(out, seed, entry);
}

QByteArray opening(const GeneratorOptions& options) {
    QByteArray out("Quarzlindhain - Lexikondatei\n\n");
    if (options.titleLine)
        out.append("<Title>#Begriff#Erklärung#Art#Englisch\n");
    return out;
}

QByteArray closing(const GeneratorOptions& options) {
    if (!options.endMarker)
        return {};
    return QByteArray("<Ende Zeilentabelle>\nNachtrag#wird nie gelesen##\n");
}

} // namespace

// Matches line entry of both file builders byte for byte, without the newline.
QByteArray generatedEntryLine(quint64 seed, qint64 entry) {
    QByteArray line;
    appendEntry(line, seed, entry);
    return line;
}

QByteArray generatedLexicon(const GeneratorOptions& options) {
    QByteArray out = opening(options);
    for (qint64 i = 0; i < options.rows; ++i) {
        appendEntry(out, options.seed, options.firstEntry + i);
        out.append('\n');
    }
    out.append(closing(options));
    return out;
}

bool writeGeneratedLexicon(const QString& path, const GeneratorOptions& options) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out = opening(options);
    // Text is written out once it reaches 4 MiB; the reserve leaves room for the line that crosses
    // the limit.
    constexpr qsizetype flushAt = 1 << 22;
    out.reserve(flushAt + 4096);
    for (qint64 i = 0; i < options.rows; ++i) {
        appendEntry(out, options.seed, options.firstEntry + i);
        out.append('\n');
        if (out.size() >= flushAt) {
            if (file.write(out) != out.size())
                return false;
            out.resize(0);
        }
    }
    out.append(closing(options));
    // The last write carries the remaining rows and the closing block. A failed write returns
    // false and leaves the partial file behind.
    return file.write(out) == out.size() && file.flush();
}
