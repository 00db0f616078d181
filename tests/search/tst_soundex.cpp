/*
 * Table-driven test of soundexCode: code_data adds named rows of an input text and its expected
 * code, and Qt's test runner then calls code once for each row. Each call fetches both columns,
 * codes the text and compares the result. The row names state the rule each case pins down.
 */
#include "search/soundex.h"

#include <QTest>

class TstSoundex : public QObject {
    Q_OBJECT
private slots:
    void code_data();
    void code();
};

void TstSoundex::code_data() {
    // The column names and types must match the QFETCH calls in code, or fetching fails at run
    // time.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Names and terms, with where the code departs from the common rules.
    QTest::newRow("umlaut written out, then a double letter") << u"Müller"_qs << u"M460"_qs;
    QTest::newRow("sharp s written out") << u"Strauß"_qs << u"S362"_qs;
    QTest::newRow("H mutes the letter after it") << u"Schmidt"_qs << u"S300"_qs;
    QTest::newRow("H after the first letter") << u"Ahrens"_qs << u"A520"_qs;
    QTest::newRow("two H in one word") << u"Lehnsherr"_qs << u"L260"_qs;
    QTest::newRow("muted letter still sets the previous digit") << u"Gehrke"_qs << u"G200"_qs;
    QTest::newRow("only letter after H is muted") << u"Bahr"_qs << u"B000"_qs;
    QTest::newRow("first letter's digit suppresses the second") << u"Pfister"_qs << u"P236"_qs;
    QTest::newRow("vowel lets a letter of the same group count again")
        << u"Wilhelm"_qs << u"W445"_qs;
    QTest::newRow("leading umlaut gives its base letter") << u"Äpfel"_qs << u"A140"_qs;
    QTest::newRow("lower-case umlaut becomes upper case") << u"ärger"_qs << u"A626"_qs;
    QTest::newRow("lower-case first letter kept") << u"meier"_qs << u"m600"_qs;
    QTest::newRow("vowels only") << u"Aue"_qs << u"A000"_qs;
    QTest::newRow("one character") << u"a"_qs << u"a000"_qs;
    QTest::newRow("one punctuation mark") << u"-"_qs << u"-000"_qs;
    QTest::newRow("leading blank kept, next letter counts") << u" Müller"_qs << u" 546"_qs;
    // A null text is expected to give only the three digits, with no first character before them.
    QTest::newRow("empty text") << QString() << u"000"_qs;

    // Derived rules.
    QTest::newRow("upper-case ÖÜ written out") << u"Öl Über"_qs << u"O416"_qs;
    QTest::newRow("capital sharp s") << u"Grüẞe"_qs << u"G620"_qs;
    QTest::newRow("W mutes like H") << u"Owns"_qs << u"O200"_qs;
    QTest::newRow("first letter H mutes the second") << u"Hmrt"_qs << u"H630"_qs;
    QTest::newRow("digits and letters outside A to Z separate") << u"B1b"_qs << u"B100"_qs;
    QTest::newRow("stops after four characters") << u"Zimmermannsbrunn"_qs << u"Z565"_qs;
    QTest::newRow("mixed case coded alike") << u"pfISTEr"_qs << u"p236"_qs;
    // In a QString this character takes two UTF-16 units. The row expects it kept whole as the
    // first character, followed by b, c and d coded 1, 2 and 3.
    QTest::newRow("character outside the basic plane is one character")
        << u"\U0001D11Ebcd"_qs << u"\U0001D11E123"_qs;
}

void TstSoundex::code() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // On a mismatch QCOMPARE prints both strings and names the failing row.
    QCOMPARE(soundexCode(text), expected);
}

// No QApplication is created, so soundexCode must work without one.
QTEST_APPLESS_MAIN(TstSoundex)
#include "tst_soundex.moc"
