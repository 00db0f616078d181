#include "calendar/numberwords.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
enum class Language { Latin, German };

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
        latin("ablative ordinal, tens first", u"die vigesima prima Martii"_s.mid(4), 21, true,
              u"vigesima prima"_s);
        latin("ordinal teen, ten first", u"decima septima"_s, 17, true, u"decima septima"_s);
        latin("ordinal teen, unit first", u"septimo decimo"_s, 17, true, u"septimo decimo"_s);
        latin("vicesima spelling", u"Vicesimâ secundâ"_s, 22, true, u"Vicesimâ secundâ"_s);
        latin("year in words", u"anno millesimo septingentesimo vigesimo"_s.mid(5), 1720, true,
              u"millesimo septingentesimo vigesimo"_s);
        latin("year with a unit", u"millesimo septingentesimo duodecimo,"_s, 1712, true,
              u"millesimo septingentesimo duodecimo"_s);
        latin("cardinal year", u"mille septingenti viginti"_s, 1720, false,
              u"mille septingenti viginti"_s);
        latin("unit et ten", u"unus et viginti annorum"_s, 21, false, u"unus et viginti"_s);
        latin("by subtraction", u"duodeviginti annos"_s, 18, false, u"duodeviginti"_s);
        latin("single t of quatuor", u"quatuor"_s, 4, false, u"quatuor"_s);
        latin("plural hundreds", u"ducentorum"_s, 200, false, u"ducentorum"_s);
        latin("thousands", u"duo milia"_s, 2000, false, u"duo milia"_s);
        latin("et not followed by a number", u"duorum et dimidii"_s, 2, false, u"duorum"_s);
        latin("two numbers side by side", u"viginti triginta"_s, 20, false, u"viginti"_s);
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
        german("ordinal ends the number", u"dritten zwanzig"_s, 3, true, u"dritten"_s);
        german("und not followed by a number", u"zwey und ein halb"_s, 2, false, u"zwey"_s);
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
        QCOMPARE(text.left(number->length), read);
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
        QTest::newRow("space first") << Language::Latin << u" duo"_s;
    }

    void refusesOtherWords() {
        QFETCH(Language, language);
        QFETCH(QString, text);
        QCOMPARE(readIn(language, text).has_value(), false);
    }

    // "ein" is also the article: the age reader needs to know for "ein halbes Jahr".
    void marksTheArticle_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("article");
        QTest::newRow("ein") << u"ein halbes"_s << true;
        QTest::newRow("einem") << u"einem Jahr"_s << true;
        QTest::newRow("eins") << u"eins"_s << false;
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

QTEST_APPLESS_MAIN(TestNumberWords)
#include "tst_numberwords.moc"
