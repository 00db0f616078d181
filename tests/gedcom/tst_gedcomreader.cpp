/*
 * Tests readGedcom, which turns the bytes of a GEDCOM file into a tree: the character set found, a
 * problem code, counts of persons, families and tags, the version, and terms taken from
 * occupations, titles, causes of death and other fields, each with its record count, source tags,
 * kind and the value it was cut from. A shared fixture writes one small tree in many character
 * sets and line forms, and table flattens the terms so every variant meets one expected list.
 * Further tests cover continuation lines, splitTerms, files that are no GEDCOM, bytes that do not
 * fit the declared set, and the ANSEL decoder.
 */
#include "gedcom/gedcomreader.h"
#include "gedcom/termsplit.h"
#include "support/gedcomfixtures.h"

#include <QTest>

// Needed so the enums can be columns of test data and be read back with QFETCH.
Q_DECLARE_METATYPE(GedcomEncoding)
Q_DECLARE_METATYPE(GedcomProblem)

namespace {
// One line per term: term | persons and families | sources | kind | the value it was cut from.
QStringList table(const GedcomTree& tree) {
    // The first arg fills %1 and the count %2; the three-string arg fills %3 to %5 at once.
    // Sources join with commas, and an empty kind or splitFrom leaves its field empty, as in
    // Schulmeister|1|EDUC||.
    QStringList lines;
    for (const GedcomTerm& t : tree.terms)
        lines.append(QStringLiteral("%1|%2|%3|%4|%5")
                         .arg(t.term)
                         .arg(t.records)
                         .arg(t.sources.join(QLatin1Char(',')), t.kind, t.splitFrom));
    return lines;
}

// Terms in the order they appear in the fixture. A source is the tag path, parent first
// (DEAT.CAUS); only some tags give a kind; Häusler counts two records, and a term cut from a
// longer value keeps that value in the last field.
const QStringList fixtureTable = {
    QStringLiteral("Häusler|2|OCCU|Beruf|Häusler, Schmied"),
    QStringLiteral("Schmied|1|OCCU|Beruf|Häusler, Schmied"),
    QStringLiteral("Kirchenältester|1|TITL|Stand|"),
    QStringLiteral("evangelisch|1|RELI|Kirche|"),
    QStringLiteral("Auszehrung|1|DEAT.CAUS|Krankheit|"),
    QStringLiteral("Kossät|1|OCCU|Beruf|Kossät und Krüger"),
    QStringLiteral("Krüger|1|OCCU|Beruf|Kossät und Krüger"),
    QStringLiteral("Schulmeister|1|EDUC||"),
    QStringLiteral("Gichter|1|DEAT.CAUS|Krankheit|"),
    QStringLiteral("Réfugié|1|NATI||"),
    QStringLiteral("Großbauer|1|FACT||"),
    QStringLiteral("Stand|1|FACT.TYPE||"),
    QStringLiteral("Pate|1|ASSO.RELA||"),
    QStringLiteral("Verlöbnis|1|EVEN.TYPE||"),
};

// Takes the text by value and replaces every LF, so one fixture yields CR LF, CR or indented
// variants; with an LF and two blanks, the blanks also follow the last line end.
QByteArray withLineEnds(QByteArray text, const QByteArray& lineEnd) {
    return text.replace("\n", lineEnd);
}
} // namespace

class TestGedcomReader : public QObject {
    Q_OBJECT

private slots:
    // The same tree in every character set and line form gives the same table of terms.
    void encodingsAgree_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GedcomEncoding>("encoding");
        // Each letter after a hex escape is a separate literal, so that hex letters such as a, e
        // or A are not taken into the escape.
        const GedcomLetters ansel{"\xE8"
                                  "a",
                                  "\xE8"
                                  "o",
                                  "\xE8"
                                  "u",
                                  "\xCF",
                                  "\xE2"
                                  "e",
                                  "\xE8"
                                  "A"};
        // Differs from the ANSEL letters only in the fourth one; both rows must read as the same
        // text.
        const GedcomLetters marc8 = {ansel.ae, ansel.oe, ansel.ue, "\xC7", ansel.e, ansel.Ae};
        const GedcomLetters ansi{"\xE4", "\xF6", "\xFC", "\xDF", "\xE9", "\xC4"};
        const GedcomLetters ibm{"\x84", "\x94", "\x81", "\xE1", "\x82", "\x8E"};
        const GedcomLetters mac{"\x8A", "\x9A", "\x9F", "\xA7", "\x8E", "\x80"};
        // Each row pairs bytes with the encoding readGedcom must report: UTF-8 with or without a
        // byte-order mark and with its CHAR value spelled otherwise, UTF-16 in both byte orders
        // even without its mark, and the older code pages by their CHAR names.
        QTest::newRow("UTF-8") << utf8GedcomFixture() << GedcomEncoding::Utf8;
        QTest::newRow("UTF-8 with a byte-order mark")
            << QByteArray("\xEF\xBB\xBF") + utf8GedcomFixture() << GedcomEncoding::Utf8;
        QTest::newRow("UTF8 spelled otherwise")
            << gedcomFixture(utf8Letters, "1 CHAR utf8") << GedcomEncoding::Utf8;
        QTest::newRow("UTF-16, little end first")
            << utf16GedcomFixture(QStringEncoder::Utf16LE) << GedcomEncoding::Utf16;
        QTest::newRow("UTF-16, big end first")
            << utf16GedcomFixture(QStringEncoder::Utf16BE) << GedcomEncoding::Utf16;
        QTest::newRow("UTF-16 without its mark, little end first")
            << utf16GedcomFixture(QStringEncoder::Utf16LE, false) << GedcomEncoding::Utf16;
        QTest::newRow("UTF-16 without its mark, big end first")
            << utf16GedcomFixture(QStringEncoder::Utf16BE, false) << GedcomEncoding::Utf16;
        QTest::newRow("ANSEL, ß of GEDCOM")
            << gedcomFixture(ansel, "1 CHAR ANSEL") << GedcomEncoding::Ansel;
        QTest::newRow("ANSEL, ß of MARC-8")
            << gedcomFixture(marc8, "1 CHAR ANSEL") << GedcomEncoding::Ansel;
        QTest::newRow("ANSI") << gedcomFixture(ansi, "1 CHAR ANSI") << GedcomEncoding::Windows1252;
        QTest::newRow("IBMPC") << gedcomFixture(ibm, "1 CHAR IBMPC") << GedcomEncoding::Ibm850;
        QTest::newRow("MACINTOSH")
            << gedcomFixture(mac, "1 CHAR MACINTOSH") << GedcomEncoding::MacRoman;
        // The last three rows change only line ends or indentation, which must not change the
        // result.
        QTest::newRow("CR LF line ends")
            << withLineEnds(utf8GedcomFixture(), "\r\n") << GedcomEncoding::Utf8;
        QTest::newRow("CR line ends")
            << withLineEnds(utf8GedcomFixture(), "\r") << GedcomEncoding::Utf8;
        QTest::newRow("blanks before the levels")
            << withLineEnds(utf8GedcomFixture(), "\n  ") << GedcomEncoding::Utf8;
    }
    void encodingsAgree() {
        QFETCH(QByteArray, bytes);
        QFETCH(GedcomEncoding, encoding);
        // Whatever the bytes, the tree must come out identical, with no problem and no reading
        // note.
        const GedcomTree tree = readGedcom(bytes);
        QCOMPARE(tree.problem, GedcomProblem::None);
        QCOMPARE(tree.encoding, encoding);
        QCOMPARE(table(tree), fixtureTable);
        QCOMPARE(tree.persons, 3);
        QCOMPARE(tree.families, 1);
        QCOMPARE(tree.tagCounts.value(QStringLiteral("OCCU")), 3);
        QCOMPARE(tree.tagCounts.value(QStringLiteral("INDI")), 3);
        QCOMPARE(readingNotes(tree), QStringList());
        QCOMPARE(tree.version, QStringLiteral("5.5.1"));
    }

    // GEDCOM 7: UTF-8 without a CHAR line, the associate's role in a PHRASE.
    void gedcom7() {
        // An empty CHAR argument leaves the CHAR line out, gedcomFixtureRole gives the associate's
        // role in the GEDCOM 7 form, and replacing the version string makes the header name 7.0.
        QByteArray bytes =
            gedcomFixture(utf8Letters, "", gedcomFixtureRole).replace("5.5.1", "7.0");
        const GedcomTree tree = readGedcom(bytes);
        QStringList expected = fixtureTable;
        // Only the role's source changes, to ASSO.ROLE; every other line of the table stays as in
        // 5.5.1.
        expected.replaceInStrings(QStringLiteral("ASSO.RELA"), QStringLiteral("ASSO.ROLE"));
        QCOMPARE(table(tree), expected);
        // Unlike the badBytes row whose header has neither CHAR nor version, a missing CHAR here
        // brings no note.
        QCOMPARE(readingNotes(tree), QStringList());
    }

    // ASCII cannot hold the letters: the fixture in ASCII spellings reads as the same in UTF-8.
    void ascii() {
        // With ASCII spellings in both files, the declared set changes only the reported encoding,
        // not the terms.
        const GedcomLetters plain{"ae", "oe", "ue", "ss", "e", "Ae"};
        const GedcomTree ascii = readGedcom(gedcomFixture(plain, "1 CHAR ASCII"));
        const GedcomTree utf8 = readGedcom(gedcomFixture(plain, "1 CHAR UTF-8"));
        QCOMPARE(ascii.encoding, GedcomEncoding::Ascii);
        QCOMPARE(table(ascii), table(utf8));
        QCOMPARE(ascii.terms.front().term, QStringLiteral("Haeusler"));
    }

    // CONC joins a value's pieces, CONT starts a new line of it (which separates terms). The
    // pieces are joined before decoding: a mark written before its letter at a line's end
    // belongs to the first letter of the CONC line.
    void continuationLines_data() {
        // Each row is placed under one INDI record after a header naming the row's character set.
        QTest::addColumn<QByteArray>("charset");
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QStringList>("terms");
        const QByteArray utf8("UTF-8");
        QTest::newRow("CONC joins") << utf8 << QByteArray("1 OCCU Schul\n2 CONC meister\n")
                                    << QStringList{QStringLiteral("Schulmeister")};
        // The blank before the line end survives the join, so the value is not trimmed before the
        // CONC piece is added.
        QTest::newRow("CONC keeps the blank at its end")
            << utf8 << QByteArray("1 OCCU Gerichts \n2 CONC schreiber\n")
            << QStringList{QStringLiteral("Gerichts schreiber")};
        // CONT gives two terms because the new line acts as a separator.
        QTest::newRow("CONT is a new line")
            << utf8 << QByteArray("1 OCCU Bauer\n2 CONT Schmied\n")
            << QStringList{QStringLiteral("Bauer"), QStringLiteral("Schmied")};
        // Continuation works at any depth: a CONC at level 3 extends the level-2 CAUS.
        QTest::newRow("a CAUS continued")
            << utf8 << QByteArray("1 DEAT\n2 CAUS Aus\n3 CONC zehrung\n")
            << QStringList{QStringLiteral("Auszehrung")};
        // The level-2 CONC follows the NOTE line, so it continues the note; OCCU keeps Bauer alone
        // and the note gives no term.
        QTest::newRow("CONC of another line is not the value's")
            << utf8 << QByteArray("1 OCCU Bauer\n1 NOTE viel\n2 CONC mehr\n")
            << QStringList{QStringLiteral("Bauer")};
        // The diacritic byte ends one line and its letter begins the CONC line; only joining the
        // raw bytes before decoding lets the two compose into one letter.
        QTest::newRow("ANSEL diacritic at the end of a line, its letter on the CONC line")
            << QByteArray("ANSEL") << QByteArray("1 OCCU Gastwirt und M\xE8\n2 CONC uller\n")
            << QStringList{QStringLiteral("Gastwirt"), QStringLiteral("Müller")};
        // The same holds on a line that CONT started.
        QTest::newRow("ANSEL diacritic split after a CONT line")
            << QByteArray("ANSEL")
            << QByteArray("1 OCCU Bauer\n2 CONT K\xE8\n2 CONC uster\n")
            << QStringList{QStringLiteral("Bauer"), QStringLiteral("Küster")};
        // A two-byte UTF-8 sequence cut after its first byte would be invalid if each line were
        // decoded alone.
        QTest::newRow("UTF-8 letter cut by a CONC line")
            << utf8 << QByteArray("1 OCCU M\xC3\n2 CONC \xBCller\n")
            << QStringList{QStringLiteral("Müller")};
    }
    void continuationLines() {
        QFETCH(QByteArray, charset);
        QFETCH(QByteArray, lines);
        QFETCH(QStringList, terms);
        const GedcomTree tree =
            readGedcom("0 HEAD\n1 CHAR " + charset + "\n0 @I1@ INDI\n" + lines + "0 TRLR\n");
        QStringList got;
        for (const GedcomTerm& t : tree.terms)
            got.append(t.term);
        QCOMPARE(got, terms);
    }

    // splitTerms cuts at commas, semicolons, slashes and the words und and u.; a slash between
    // digits, und inside a word, and a preposition before a word in small letters do not cut.
    // Parts are trimmed, empty ones dropped, and a part that is only a preposition before
    // capitalised words, a place, is dropped as well.
    void splitValues_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("terms");
        QTest::newRow("comma") << QStringLiteral("Bauer, Schmied")
                               << QStringList{QStringLiteral("Bauer"), QStringLiteral("Schmied")};
        QTest::newRow("und") << QStringLiteral("Kossät und Krüger")
                             << QStringList{QStringLiteral("Kossät"), QStringLiteral("Krüger")};
        QTest::newRow("u.") << QStringLiteral("Bauer u. Gastwirt")
                            << QStringList{QStringLiteral("Bauer"), QStringLiteral("Gastwirt")};
        QTest::newRow("semicolon and slash")
            << QStringLiteral("Schulmeister; Küster/Organist")
            << QStringList{QStringLiteral("Schulmeister"), QStringLiteral("Küster"),
                           QStringLiteral("Organist")};
        QTest::newRow("a fraction is no cut")
            << QStringLiteral("1/2 Hüfner") << QStringList{QStringLiteral("1/2 Hüfner")};
        QTest::newRow("a word that holds und")
            << QStringLiteral("Grundbesitzer") << QStringList{QStringLiteral("Grundbesitzer")};
        QTest::newRow("empty parts dropped")
            << QStringLiteral(" Bauer ,, ; ") << QStringList{QStringLiteral("Bauer")};
        // Nothing but blanks gives no term at all.
        QTest::newRow("a blank value") << QStringLiteral("   ") << QStringList{};
        QTest::newRow("a place alone holds no term")
            << QStringLiteral("Rentmeister, zu Altenburg")
            << QStringList{QStringLiteral("Rentmeister")};
        QTest::newRow("a place of two words") << QStringLiteral("in Bad Berka") << QStringList{};
        QTest::newRow("a preposition before a word in small letters is no place")
            << QStringLiteral("Küster bei der Kirche")
            << QStringList{QStringLiteral("Küster bei der Kirche")};
    }
    void splitValues() {
        QFETCH(QString, value);
        QFETCH(QStringList, terms);
        QCOMPARE(splitTerms(value), terms);
    }

    // A value naming many terms (a list pasted into one field) is kept once: its terms share the
    // one simplified text instead of each holding a copy, which grew with the square of the
    // terms. The simplified text is made once, whatever the number of terms.
    void termsOfOneValueShareIt() {
        // 200 parts, each with two blanks inside and followed by a comma and a blank, so the last
        // part is empty and dropped.
        QByteArray value;
        for (int i = 0; i < 200; ++i)
            value += "Beruf  " + QByteArray::number(i) + ", ";
        const GedcomTree tree =
            readGedcom("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 OCCU " + value + "\n0 TRLR\n");
        QCOMPARE(tree.terms.size(), size_t(200));
        // The term keeps its two blanks, while splitFrom holds the value with each run of blanks
        // simplified to one.
        QCOMPARE(tree.terms[1].term, QStringLiteral("Beruf  1"));
        QVERIFY(tree.terms[1].splitFrom.startsWith(QStringLiteral("Beruf 0, Beruf 1, ")));
        // Comparing constData pointers proves all terms share one buffer, not merely equal text.
        for (const GedcomTerm& term : tree.terms)
            QVERIFY(term.splitFrom.constData() == tree.terms.front().splitFrom.constData());
    }

    // Only the title of a person is a term; those of sources, pictures and the header are not.
    void titlesOfPersonsOnly() {
        // TITL lines under HEAD, under the person's OBJE and DEAT, and under a SOUR record; only
        // the level-1 TITL directly under INDI may give a term.
        const GedcomTree tree = readGedcom("0 HEAD\n1 CHAR UTF-8\n1 TITL Kopf\n"
                                           "0 @I1@ INDI\n1 TITL Freiherr\n1 OBJE\n2 TITL Bild\n"
                                           "1 DEAT\n2 TITL Tod\n"
                                           "0 @S1@ SOUR\n1 TITL Kirchenbuch\n0 TRLR\n");
        QCOMPARE(table(tree), QStringList{QStringLiteral("Freiherr|1|TITL|Stand|")});
    }

    void notGedcom_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<GedcomProblem>("problem");
        QTest::addColumn<QString>("message");
        // A file with no bytes, or only line ends, is Empty.
        QTest::newRow("empty") << QByteArray() << GedcomProblem::Empty
                               << QStringLiteral("Die Datei „x.ged“ ist leer. Sie ist keine "
                                                 "GEDCOM-Datei.");
        QTest::newRow("only line ends") << QByteArray("\r\n\n") << GedcomProblem::Empty
                                        << QStringLiteral("Die Datei „x.ged“ ist leer. Sie ist "
                                                          "keine GEDCOM-Datei.");
        // The length 16 is passed so the NUL bytes inside the literal are kept; bytes like these
        // make the file Binary.
        QTest::newRow("a picture")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << GedcomProblem::Binary
            << QStringLiteral("Die Datei „x.ged“ ist keine GEDCOM-Datei: sie enthält Binärdaten.");
        const QString noHead = QStringLiteral("Die Datei „x.ged“ ist keine GEDCOM-Datei: eine "
                                              "GEDCOM-Datei beginnt mit der Zeile „0 HEAD“.");
        // Text whose first line is not 0 HEAD, and a record before the header, are both NoHeader.
        QTest::newRow("a lexicon file")
            << QByteArray("Quarzlindhain - Lexikondatei\n\nHäusler#Kleinbauer##\n")
            << GedcomProblem::NoHeader << noHead;
        QTest::newRow("a record before the header")
            << QByteArray("0 @I1@ INDI\n0 HEAD\n") << GedcomProblem::NoHeader << noHead;
    }
    void notGedcom() {
        QFETCH(QByteArray, bytes);
        QFETCH(GedcomProblem, problem);
        QFETCH(QString, message);
        const GedcomTree tree = readGedcom(bytes);
        QCOMPARE(tree.problem, problem);
        // No problem case may yield terms.
        QVERIFY(tree.terms.empty());
        // problemText puts the given file name into the message.
        QCOMPARE(problemText(tree.problem, QStringLiteral("x.ged")), message);
    }

    // Bytes that do not fit the declared character set: the line is read as UTF-8 or
    // Windows-1252 and counted; the user learns how many lines.
    void badBytes_data() {
        QTest::addColumn<QByteArray>("charLine");
        QTest::addColumn<QByteArray>("occupations");
        QTest::addColumn<QStringList>("terms");
        QTest::addColumn<QStringList>("notes");
        const QString oneLine = QStringLiteral(
            "1 Zeile passte nicht zum Zeichensatz %1 und wurde als UTF-8 oder Windows-1252 "
            "gelesen.");
        QTest::newRow("UTF-8 with a line of Windows-1252")
            << QByteArray("1 CHAR UTF-8") << QByteArray("1 OCCU H\xE4usler\n1 OCCU M\xC3\xBCller\n")
            << QStringList{QStringLiteral("Häusler"), QStringLiteral("Müller")}
            << QStringList{QStringLiteral(
                   "1 Zeile war kein gültiges UTF-8 und wurde als Windows-1252 gelesen.")};
        QTest::newRow("UTF-8 with two lines of Windows-1252")
            << QByteArray("1 CHAR UTF-8") << QByteArray("1 OCCU H\xE4usler\n1 OCCU K\xFCster\n")
            << QStringList{QStringLiteral("Häusler"), QStringLiteral("Küster")}
            << QStringList{QStringLiteral(
                   "2 Zeilen waren kein gültiges UTF-8 und wurden als Windows-1252 gelesen.")};
        // The third line is valid ANSEL, so only the two lines that are not are counted.
        QTest::newRow("ANSEL with UTF-8 and Windows-1252 lines")
            << QByteArray("1 CHAR ANSEL")
            << QByteArray("1 OCCU H\xC3\xA4usler\n1 OCCU K\xFCster\n1 OCCU M\xE8uller\n")
            << QStringList{QStringLiteral("Häusler"), QStringLiteral("Küster"),
                           QStringLiteral("Müller")}
            << QStringList{QStringLiteral("2 Zeilen passten nicht zum Zeichensatz ANSEL und "
                                          "wurden als UTF-8 oder Windows-1252 gelesen.")};
        QTest::newRow("ASCII with a letter of Windows-1252")
            << QByteArray("1 CHAR ASCII") << QByteArray("1 OCCU K\xFCster\n")
            << QStringList{QStringLiteral("Küster")}
            << QStringList{oneLine.arg(QStringLiteral("ASCII"))};
        // The note gives the ANSI set under the name Windows-1252.
        QTest::newRow("ANSI with a line of UTF-8")
            << QByteArray("1 CHAR ANSI") << QByteArray("1 OCCU K\xC3\xBCster\n1 OCCU M\xFCller\n")
            << QStringList{QStringLiteral("Küster"), QStringLiteral("Müller")}
            << QStringList{oneLine.arg(QStringLiteral("Windows-1252"))};
        // Without a CHAR line valid UTF-8 is read as UTF-8, but the user is told.
        QTest::newRow("no CHAR, valid UTF-8")
            << QByteArray() << QByteArray("1 OCCU K\xC3\xBCster\n")
            << QStringList{QStringLiteral("Küster")}
            << QStringList{QStringLiteral(
                   "Die Datei nennt keinen Zeichensatz; sie wurde als UTF-8 gelesen.")};
        // An unknown set name falls back to Windows-1252 when the bytes are not UTF-8, and to
        // UTF-8 when they are, as the UNICODE row shows.
        QTest::newRow("an unknown CHAR, not UTF-8")
            << QByteArray("1 CHAR KLINGONISCH") << QByteArray("1 OCCU K\xFCster\n")
            << QStringList{QStringLiteral("Küster")}
            << QStringList{QStringLiteral("Den Zeichensatz „KLINGONISCH“ kennt Veltra nicht; "
                                          "die Datei wurde als Windows-1252 gelesen.")};
        QTest::newRow("UNICODE without UTF-16 bytes")
            << QByteArray("1 CHAR UNICODE") << QByteArray("1 OCCU K\xC3\xBCster\n")
            << QStringList{QStringLiteral("Küster")}
            << QStringList{QStringLiteral("Den Zeichensatz „UNICODE“ kennt Veltra nicht; die "
                                          "Datei wurde als UTF-8 gelesen.")};
        // A code page named 850 reads without a note; IBMPC reads as code page 850 too but warns,
        // since it may mean code page 437.
        QTest::newRow("code page 850 named")
            << QByteArray("1 CHAR CP850") << QByteArray("1 OCCU \xB5mtmann\n")
            << QStringList{QStringLiteral("Ámtmann")} << QStringList{};
        QTest::newRow("IBMPC with a letter that code page 437 reads otherwise")
            << QByteArray("1 CHAR IBMPC") << QByteArray("1 OCCU \xB5mtmann\n")
            << QStringList{QStringLiteral("Ámtmann")}
            << QStringList{QStringLiteral(
                   "Der Zeichensatz IBMPC kann die Codepage 437 oder 850 sein; die Datei wurde als "
                   "Codepage 850 gelesen. Prüfen Sie Sonderzeichen außer Umlauten und ß.")};
    }
    void badBytes() {
        QFETCH(QByteArray, charLine);
        QFETCH(QByteArray, occupations);
        QFETCH(QStringList, terms);
        QFETCH(QStringList, notes);
        const QByteArray head =
            charLine.isEmpty() ? QByteArray("0 HEAD\n") : "0 HEAD\n" + charLine + '\n';
        // The problem must stay None even with bytes that do not fit; only the notes tell of them.
        const GedcomTree tree = readGedcom(head + "0 @I1@ INDI\n" + occupations + "0 TRLR\n");
        QCOMPARE(tree.problem, GedcomProblem::None);
        QStringList got;
        for (const GedcomTerm& t : tree.terms)
            got.append(t.term);
        QCOMPARE(got, terms);
        QCOMPARE(readingNotes(tree), notes);
    }

    // ANSEL's diacritics before their letters become composed letters; its special letters.
    void ansel_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("umlauts") << QByteArray("\xE8"
                                               "a\xE8"
                                               "o\xE8"
                                               "u\xE8"
                                               "A\xE8"
                                               "O\xE8"
                                               "U")
                                 << QStringLiteral("äöüÄÖÜ");
        QTest::newRow("acute, grave, circumflex") << QByteArray("\xE2"
                                                                "e\xE1"
                                                                "e\xE3"
                                                                "o")
                                                  << QStringLiteral("éèô");
        QTest::newRow("tilde, ring, cedilla, caron") << QByteArray("\xE4n\xEA"
                                                                   "a\xF0"
                                                                   "c\xE9s\xE9"
                                                                   "C")
                                                     << QStringLiteral("ñåçšČ");
        QTest::newRow("ogonek, dot above, double acute, macron, breve")
            << QByteArray("\xF1"
                          "a\xE7z\xEEo\xE5"
                          "a\xE6g")
            << QStringLiteral("ążőāğ");
        QTest::newRow("two diacritics on one letter")
            << QByteArray("\xE8\xE5u") << QStringLiteral("ǖ");
        QTest::newRow("special letters")
            << QByteArray("\xA1\xB1\xA2\xB2\xA5\xB5\xA6\xB6\xA4\xB4\xBA\xB8\xCF\xC7")
            << QStringLiteral("ŁłØøÆæŒœÞþðıßß");
        QTest::newRow("signs") << QByteArray("\xC0\xC3\xB9\xC8") << QStringLiteral("°©£€");
        QTest::newRow("non-sorting marks vanish") << QByteArray("\x88"
                                                                "Der \x89"
                                                                "Hof")
                                                  << QStringLiteral("Der Hof");
    }
    void ansel() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        // Every sample must also be recognised by isAnsel before its decoding is compared.
        QVERIFY(isAnsel(bytes));
        QCOMPARE(fromAnsel(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestGedcomReader)
#include "tst_gedcomreader.moc"
