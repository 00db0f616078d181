/*
 * Checks the Latin and German number-word readers, which read a number from the start of a text
 * and report its value, whether it is an ordinal, how many characters it took, and for German
 * whether it was the article "ein". Table rows give a text and the prefix that must be read, so
 * each case shows where reading has to stop. readsEveryNumberBack builds every standard spelling
 * inside the test, from digit tables, and requires it to be read whole with the right value.
 * Further rows must be refused entirely, and the article flag is checked on its own.
 */
#include "calendar/numberwords.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Chooses which reader a data row is passed to.
enum class Language { Latin, German };

// Any language but Latin goes to the German reader.
std::optional<NumberWords> readIn(Language language, const QString& text) {
    return language == Language::Latin ? readLatinNumber(text) : readGermanNumber(text);
}
} // namespace

class TestNumberWords : public QObject {
    Q_OBJECT

private slots:
    void readsNumbers_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("ordinal");
        // What the number takes of the text.
        QTest::addColumn<QString>("read");

        // Each row is named by its first argument, and the text is given apart from the expected
        // prefix.
        const auto latin = [](const char* name, const QString& text, int value, bool ordinal,
                              const QString& read) {
            QTest::newRow(name) << Language::Latin << text << value << ordinal << read;
        };
        const auto german = [](const char* name, const QString& text, int value, bool ordinal,
                               const QString& read) {
            QTest::newRow(name) << Language::German << text << value << ordinal << read;
        };
        latin("genitive of two", u"septuaginta duorum annorum"_s, 72, false,
              u"septuaginta duorum"_s);
        latin("genitive of three", u"trium hebdomadarum"_s, 3, false, u"trium"_s);
        latin("indeclinable six", u"sex mensium"_s, 6, false, u"sex"_s);
        latin("eleven", u"undecim dierum"_s, 11, false, u"undecim"_s);
        // mid(4) drops "die ", so the text begins at the number; "Martii" must be left unread.
        latin("ablative ordinal, tens first", u"die vigesima prima Martii"_s.mid(4), 21, true,
              u"vigesima prima"_s);
        latin("ordinal teen, ten first", u"decima septima"_s, 17, true, u"decima septima"_s);
        latin("ordinal teen, unit first", u"septimo decimo"_s, 17, true, u"septimo decimo"_s);
        latin("vicesima spelling", u"Vicesimâ secundâ"_s, 22, true, u"Vicesimâ secundâ"_s);
        // mid(5) drops "anno " for the same reason; the three ordinal words read as one year,
        // 1720.
        latin("year in words", u"anno millesimo septingentesimo vigesimo"_s.mid(5), 1720, true,
              u"millesimo septingentesimo vigesimo"_s);
        // The trailing comma is not part of the number.
        latin("year with a unit", u"millesimo septingentesimo duodecimo,"_s, 1712, true,
              u"millesimo septingentesimo duodecimo"_s);
        latin("cardinal year", u"mille septingenti viginti"_s, 1720, false,
              u"mille septingenti viginti"_s);
        latin("unit et ten", u"unus et viginti annorum"_s, 21, false, u"unus et viginti"_s);
        latin("by subtraction", u"duodeviginti annos"_s, 18, false, u"duodeviginti"_s);
        latin("single t of quatuor", u"quatuor"_s, 4, false, u"quatuor"_s);
        latin("plural hundreds", u"ducentorum"_s, 200, false, u"ducentorum"_s);
        latin("thousands", u"duo milia"_s, 2000, false, u"duo milia"_s);
        // "et" is taken only when a number follows it; here it is left with the rest, and only
        // "duorum" counts.
        latin("et not followed by a number", u"duorum et dimidii"_s, 2, false, u"duorum"_s);
        // Two tens in a row do not add up: reading stops after the first, at 20.
        latin("two numbers side by side", u"viginti triginta"_s, 20, false, u"viginti"_s);
        // An ordinal ends the number, so a following cardinal is not added.
        latin("cardinal after an ordinal", u"vigesimo duo"_s, 20, true, u"vigesimo"_s);

        german("old two", u"zwey Jahr"_s, 2, false, u"zwey"_s);
        german("old three", u"Drey"_s, 3, false, u"Drey"_s);
        german("old seventy-three in one word", u"dreyundsiebenzig Jahr"_s, 73, false,
               u"dreyundsiebenzig"_s);
        german("seventy-three in three words", u"drey und siebenzig Jahr"_s, 73, false,
               u"drey und siebenzig"_s);
        german("old seventy", u"siebenzig"_s, 70, false, u"siebenzig"_s);
        german("old eleven", u"eilf Tage"_s, 11, false, u"eilf"_s);
        german("old ten", u"zehen"_s, 10, false, u"zehen"_s);
        german("old seventeen", u"siebenzehen"_s, 17, false, u"siebenzehen"_s);
        german("thirty with ß", u"dreyßig"_s, 30, false, u"dreyßig"_s);
        german("today's spelling", u"dreiundsechzig"_s, 63, false, u"dreiundsechzig"_s);
        german("a hundred and two", u"hundert und zwey"_s, 102, false, u"hundert und zwey"_s);
        german("year in hundreds", u"siebenzehnhundert und zwanzig"_s, 1720, false,
               u"siebenzehnhundert und zwanzig"_s);
        german("year in thousands", u"tausend siebenhundert zwanzig"_s, 1720, false,
               u"tausend siebenhundert zwanzig"_s);
        german("ordinal", u"dritten Tag"_s, 3, true, u"dritten"_s);
        german("ordinal of seven", u"siebenten"_s, 7, true, u"siebenten"_s);
        german("ordinal over twenty", u"drey und zwanzigsten"_s, 23, true,
               u"drey und zwanzigsten"_s);
        // The German reader likewise stops after an ordinal.
        german("ordinal ends the number", u"dritten zwanzig"_s, 3, true, u"dritten"_s);
        // A unit joined to its ten by "und" after "hundert" adds in: 100 + 1 + 20 = 121.
        german("hundred and a unit before its ten", u"hunderteinundzwanzig"_s, 121, false,
               u"hunderteinundzwanzig"_s);
        german("ordinal of a hundred", u"hundertsten"_s, 100, true, u"hundertsten"_s);
        german("ordinal stem after a hundred", u"hundertundersten"_s, 101, true,
               u"hundertundersten"_s);
        german("ordinal teen after a hundred", u"hundertzwölften"_s, 112, true,
               u"hundertzwölften"_s);
        // "und" is taken only when a number word follows; "ein halb" is not one, so only "zwey" is
        // read.
        german("und not followed by a number", u"zwey und ein halb"_s, 2, false, u"zwey"_s);
        // Without "und", a unit followed by a ten is read as the unit alone.
        german("unit before ten needs und", u"drey siebenzig"_s, 3, false, u"drey"_s);
    }

    void readsNumbers() {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QFETCH(int, value);
        QFETCH(bool, ordinal);
        QFETCH(QString, read);
        const std::optional<NumberWords> number = readIn(language, text);
        QVERIFY(number);
        QCOMPARE(number->value, value);
        QCOMPARE(number->ordinal, ordinal);
        // Checks that the reader took exactly the expected prefix, not just the right value.
        QCOMPARE(text.left(number->length), read);
    }

    // Every number as written in the standard forms, built here independently of the reader:
    // Latin cardinals to 3999 ("tria milia nongenti nonaginta novem"), Latin ordinals to 1999
    // ("millesimus septingentesimus tertius decimus") and German cardinals to 9999 in one word
    // ("neuntausendneunhundertneunundneunzig") are read whole, with their values.
    void readsEveryNumberBack() {
        // Indexed by digit; entry 0 is empty so that a zero digit adds no word.
        const QStringList units = {{},           u"unus"_s, u"duo"_s,    u"tres"_s, u"quattuor"_s,
                                   u"quinque"_s, u"sex"_s,  u"septem"_s, u"octo"_s, u"novem"_s};
        const QStringList teens = {
            u"decem"_s,     u"undecim"_s, u"duodecim"_s,    u"tredecim"_s,     u"quattuordecim"_s,
            u"quindecim"_s, u"sedecim"_s, u"septendecim"_s, u"duodeviginti"_s, u"undeviginti"_s};
        // Entries 0 and 1 are empty because 10 to 19 come from the teens table.
        const QStringList tens = {{},
                                  {},
                                  u"viginti"_s,
                                  u"triginta"_s,
                                  u"quadraginta"_s,
                                  u"quinquaginta"_s,
                                  u"sexaginta"_s,
                                  u"septuaginta"_s,
                                  u"octoginta"_s,
                                  u"nonaginta"_s};
        const QStringList hundreds = {{},
                                      u"centum"_s,
                                      u"ducenti"_s,
                                      u"trecenti"_s,
                                      u"quadringenti"_s,
                                      u"quingenti"_s,
                                      u"sescenti"_s,
                                      u"septingenti"_s,
                                      u"octingenti"_s,
                                      u"nongenti"_s};
        // Only up to three thousand, which bounds the cardinal loop at 3999.
        const QStringList thousands = {{}, u"mille"_s, u"duo milia"_s, u"tria milia"_s};
        const QStringList ordinalUnits = {{},           u"primus"_s,  u"secundus"_s, u"tertius"_s,
                                          u"quartus"_s, u"quintus"_s, u"sextus"_s,   u"septimus"_s,
                                          u"octavus"_s, u"nonus"_s};
        const QStringList ordinalTeens = {
            u"decimus"_s,         u"undecimus"_s,       u"duodecimus"_s,     u"tertius decimus"_s,
            u"quartus decimus"_s, u"quintus decimus"_s, u"sextus decimus"_s, u"septimus decimus"_s,
            u"duodevicesimus"_s,  u"undevicesimus"_s};
        const QStringList ordinalTens = {{},
                                         {},
                                         u"vicesimus"_s,
                                         u"tricesimus"_s,
                                         u"quadragesimus"_s,
                                         u"quinquagesimus"_s,
                                         u"sexagesimus"_s,
                                         u"septuagesimus"_s,
                                         u"octogesimus"_s,
                                         u"nonagesimus"_s};
        const QStringList ordinalHundreds = {{},
                                             u"centesimus"_s,
                                             u"ducentesimus"_s,
                                             u"trecentesimus"_s,
                                             u"quadringentesimus"_s,
                                             u"quingentesimus"_s,
                                             u"sescentesimus"_s,
                                             u"septingentesimus"_s,
                                             u"octingentesimus"_s,
                                             u"nongentesimus"_s};
        // Builds the thousands and hundreds words, then either a teen or a ten and a unit, and
        // joins the non-empty ones with spaces. For 2018 as a cardinal: "duo milia", an empty
        // hundred, and teen 8, giving "duo milia duodeviginti". For 1712 as an ordinal:
        // "millesimus septingentesimus duodecimus".
        const auto latin = [&](int n, bool ordinal) {
            // The ordinal has only "millesimus" for the thousands, so the ordinal loop stops at
            // 1999.
            QStringList words = {ordinal ? (n >= 1000 ? u"millesimus"_s : QString())
                                         : thousands.at(n / 1000),
                                 (ordinal ? ordinalHundreds : hundreds).at(n / 100 % 10)};
            const int belowHundred = n % 100;
            if (belowHundred >= 10 && belowHundred < 20)
                words.append((ordinal ? ordinalTeens : teens).at(belowHundred - 10));
            else
                words << (ordinal ? ordinalTens : tens).at(belowHundred / 10)
                      << (ordinal ? ordinalUnits : units).at(belowHundred % 10);
            // Drops the empty words of zero digits, so that no double spaces enter the join.
            words.removeAll(QString());
            return words.join(u' ');
        };
        const QStringList germanUnits = {{},        u"ein"_s,   u"zwei"_s,   u"drei"_s, u"vier"_s,
                                         u"fünf"_s, u"sechs"_s, u"sieben"_s, u"acht"_s, u"neun"_s};
        const QStringList germanTeens = {u"zehn"_s,     u"elf"_s,      u"zwölf"_s,    u"dreizehn"_s,
                                         u"vierzehn"_s, u"fünfzehn"_s, u"sechzehn"_s, u"siebzehn"_s,
                                         u"achtzehn"_s, u"neunzehn"_s};
        const QStringList germanTens = {{},           {},           u"zwanzig"_s, u"dreißig"_s,
                                        u"vierzig"_s, u"fünfzig"_s, u"sechzig"_s, u"siebzig"_s,
                                        u"achtzig"_s, u"neunzig"_s};
        // Builds one word with no spaces, units before tens joined by "und": 63 gives
        // "dreiundsechzig" and 9999 gives "neuntausendneunhundertneunundneunzig". Thousands and
        // hundreds take "ein" (1000 gives "eintausend"), while a final 1 is spelled "eins", as in
        // "einhunderteins" for 101.
        const auto german = [&](int n) {
            QString word;
            if (n >= 1000)
                word += germanUnits.at(n / 1000) + u"tausend"_s;
            if (n / 100 % 10 != 0)
                word += germanUnits.at(n / 100 % 10) + u"hundert"_s;
            const int belowHundred = n % 100;
            if (belowHundred == 1)
                word += u"eins"_s;
            else if (belowHundred < 10)
                word += germanUnits.at(belowHundred);
            else if (belowHundred >= 10 && belowHundred < 20)
                word += germanTeens.at(belowHundred - 10);
            else if (belowHundred % 10 == 0)
                word += germanTens.at(belowHundred / 10);
            else
                word +=
                    germanUnits.at(belowHundred % 10) + u"und"_s + germanTens.at(belowHundred / 10);
            return word;
        };
        QStringList notRead;
        // A text fails if it is refused, gives a wrong value or ordinal flag, or is not read to
        // its last character.
        const auto check = [&](const QString& text, std::optional<NumberWords> read, int n,
                               bool ordinal) {
            if (!read || read->value != n || read->ordinal != ordinal ||
                read->length != text.size())
                notRead.append(text);
        };
        // Failures are collected rather than stopped at, so a single run shows how widespread a
        // fault is.
        for (int n = 1; n <= 3999; ++n)
            check(latin(n, false), readLatinNumber(latin(n, false)), n, false);
        for (int n = 1; n <= 1999; ++n)
            check(latin(n, true), readLatinNumber(latin(n, true)), n, true);
        for (int n = 1; n <= 9999; ++n)
            check(german(n), readGermanNumber(german(n)), n, false);
        // Only the first ten failing texts are printed, to keep the message short.
        QVERIFY2(notRead.isEmpty(), qPrintable(notRead.mid(0, 10).join(u" | ")));
    }

    // Words that are no numbers, or a number of the other language.
    void refusesOtherWords_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("text");
        QTest::newRow("Latin unit word") << Language::Latin << u"annorum"_s;
        QTest::newRow("Latin starts with et") << Language::Latin << u"et viginti"_s;
        QTest::newRow("German word in Latin") << Language::Latin << u"zwey"_s;
        QTest::newRow("Latin word in German") << Language::German << u"duorum"_s;
        QTest::newRow("German word holding und") << Language::German << u"Stunden"_s;
        QTest::newRow("German starts with und") << Language::German << u"und zwanzig"_s;
        QTest::newRow("no ordinal of one from ein") << Language::German << u"einten"_s;
        QTest::newRow("digits") << Language::German << u"12 Jahr"_s;
        // Reading must begin at the first character; a leading space is not skipped.
        QTest::newRow("space first") << Language::Latin << u" duo"_s;
        // A word longer than any number word is none, however it is made.
        QTest::newRow("a long word of hundreds")
            << Language::German << u"hundert"_s.repeated(20000);
    }

    void refusesOtherWords() {
        QFETCH(Language, language);
        QFETCH(QString, text);
        // Refusal means an empty optional, not a zero value.
        QCOMPARE(readIn(language, text).has_value(), false);
    }

    // "ein" is also the article: the age reader needs to know for "ein halbes Jahr".
    void marksTheArticle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("article");
        // The bare "ein" and its inflection "einem" count as the article.
        QTest::newRow("ein") << u"ein halbes"_s << true;
        QTest::newRow("einem") << u"einem Jahr"_s << true;
        QTest::newRow("eins") << u"eins"_s << false;
        // "ein" that begins a compound number is a numeral, not the article.
        QTest::newRow("ein in a compound") << u"ein und zwanzig"_s << false;
    }

    void marksTheArticle() {
        QFETCH(QString, text);
        QFETCH(bool, article);
        const std::optional<NumberWords> number = readGermanNumber(text);
        QVERIFY(number);
        QCOMPARE(number->article, article);
    }
};

// Runs without any application object.
QTEST_APPLESS_MAIN(TestNumberWords)
#include "tst_numberwords.moc"
