/*
 * Checks koelnerPhonetik, which turns a text into its Kölner Phonetik code as a QByteArray of
 * digits, against a table of names and expected codes. The rows cover the published examples, the
 * context rules for C, D, T, P and X, umlauts, sharp s, case, accents, blanks and text without
 * letters.
 */
#include "search/koelnerphonetik.h"

#include <QTest>

class TstKoelnerPhonetik : public QObject {
    Q_OBJECT
private slots:
    void code_data();
    void code();
};

// Each row pairs a text with its full expected code, so one wrong digit anywhere in the code fails
// that row.
void TstKoelnerPhonetik::code_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    // The examples that come with the published rules.
    QTest::newRow("hyphenated name coded as one word")
        << u"Müller-Lüdenscheidt"_qs << QByteArray("65752682");
    QTest::newRow("C after S, W at the end") << u"Breschnew"_qs << QByteArray("17863");
    QTest::newRow("zeros between the consonants dropped") << u"Wikipedia"_qs << QByteArray("3412");

    // The hard cases of the rules.
    QTest::newRow("X at the start gives 48") << u"Xaver"_qs << QByteArray("4837");
    QTest::newRow("C at the start before H, M and N one run")
        << u"Chemnitz"_qs << QByteArray("468");
    QTest::newRow("C at the start before Z") << u"Czerny"_qs << QByteArray("876");
    QTest::newRow("T before Z") << u"Dietz"_qs << QByteArray("28");
    QTest::newRow("P not before H, a vowel between two F") << u"Pfeiffer"_qs << QByteArray("1337");
    QTest::newRow("C at the start before A") << u"Caesar"_qs << QByteArray("487");
    QTest::newRow("C at the start before an umlaut") << u"Cäsar"_qs << QByteArray("887");
    QTest::newRow("C at the start before L") << u"Clemens"_qs << QByteArray("45668");
    QTest::newRow("C at the start before E") << u"Celle"_qs << QByteArray("85");
    QTest::newRow("C inside before K") << u"Becker"_qs << QByteArray("147");
    QTest::newRow("C inside before H after a vowel") << u"Bötticher"_qs << QByteArray("1247");
    QTest::newRow("C after T before H, T before C") << u"Böttcher"_qs << QByteArray("12847");
    QTest::newRow("C after S before H") << u"Schmidt"_qs << QByteArray("862");
    QTest::newRow("D before T") << u"Stadt"_qs << QByteArray("822");
    QTest::newRow("P before H") << u"Philipp"_qs << QByteArray("351");
    QTest::newRow("X after a vowel") << u"Buxtehude"_qs << QByteArray("14822");
    // Both X rows expect the same code: after C the X adds only its second digit, because the C
    // before it already gave the first.
    QTest::newRow("X after C gives 8 only") << u"Lecx"_qs << QByteArray("548");
    QTest::newRow("X after a vowel gives 48") << u"Lex"_qs << QByteArray("548");
    // Only a vowel that starts the word survives as a digit; vowels inside the word vanish, as
    // "Aue" below shows.
    QTest::newRow("leading vowel kept as 0") << u"Alex"_qs << QByteArray("0548");
    QTest::newRow("vowels only") << u"Aue"_qs << QByteArray("0");

    // Umlauts, sharp s, case and characters that are no letters.
    QTest::newRow("umlaut is a vowel") << u"Müller"_qs << QByteArray("657");
    // "Maler" and "Müller" share one code because the vowels, umlauts included, drop out inside a
    // word.
    QTest::newRow("another word of the same code") << u"Maler"_qs << QByteArray("657");
    QTest::newRow("lower case") << u"möller"_qs << QByteArray("657");
    QTest::newRow("sharp s is S") << u"Strauß"_qs << QByteArray("8278");
    QTest::newRow("TH: H silent") << u"Köthner"_qs << QByteArray("4267");
    QTest::newRow("the same without H") << u"Kätner"_qs << QByteArray("4267");
    QTest::newRow("EI and sharp s") << u"Schultheiß"_qs << QByteArray("8528");
    QTest::newRow("accented letter by its base letter") << u"Renée"_qs << QByteArray("76");
    // The blank gives no digit, so the two words are coded as if they were written together.
    QTest::newRow("blank between two words passed over")
        << u"liber mortuorum"_qs << QByteArray("51767276");
    // Text without letters yields an empty array, not "0", which keeps it apart from the
    // vowels-only case above.
    QTest::newRow("no letters") << u"12 - 3"_qs << QByteArray();
    QTest::newRow("empty text") << QString() << QByteArray();
}

void TstKoelnerPhonetik::code() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    // The result is compared byte for byte, so a code with extra or missing digits fails the row.
    QCOMPARE(koelnerPhonetik(text), expected);
}

// No application object is created; the tests need no event loop.
QTEST_APPLESS_MAIN(TstKoelnerPhonetik)
#include "tst_koelnerphonetik.moc"
