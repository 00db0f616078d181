#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// A small family tree, the same persons and terms in every character set: three persons, one
// family, occupations (one of them twice, in another letter case), a title, a religion, causes
// of death, a nationality, a fact with its type, an associate's role and an event's type. The
// letters outside ASCII are written as {ae}, {oe}, {ue}, {ss}, {e} and {Ae} and replaced by each
// character set's bytes.
inline const QByteArray gedcomFixtureTemplate = "0 HEAD\n"
                                                "1 SOUR VELTRA-TEST\n"
                                                "1 GEDC\n"
                                                "2 VERS 5.5.1\n"
                                                "2 FORM LINEAGE-LINKED\n"
                                                "{char}"
                                                "0 @I1@ INDI\n"
                                                "1 NAME Johann /M{ue}ller/\n"
                                                "1 OCCU H{ae}usler, Schmied\n"
                                                "1 TITL Kirchen{ae}ltester\n"
                                                "1 RELI evangelisch\n"
                                                "1 DEAT\n"
                                                "2 DATE 3 MAR 1788\n"
                                                "2 CAUS Auszehrung\n"
                                                "0 @I2@ INDI\n"
                                                "1 NAME Anna /Schr{oe}der/\n"
                                                "1 OCCU Koss{ae}t und Kr{ue}ger\n"
                                                "1 EDUC Schulmeister\n"
                                                "1 DEAT\n"
                                                "2 CAUS Gichter\n"
                                                "0 @I3@ INDI\n"
                                                "1 NAME Peter /Wei{ss}/\n"
                                                "1 OCCU h{ae}usler\n"
                                                "1 NATI R{e}fugi{e}\n"
                                                "1 FACT Gro{ss}bauer\n"
                                                "2 TYPE Stand\n"
                                                "{asso}"
                                                "1 SOUR @S1@\n"
                                                "2 PAGE S. 12\n"
                                                "0 @F1@ FAM\n"
                                                "1 HUSB @I1@\n"
                                                "1 WIFE @I2@\n"
                                                "1 EVEN\n"
                                                "2 TYPE Verl{oe}bnis\n"
                                                "0 @S1@ SOUR\n"
                                                "1 TITL Kirchenbuch {Ae}lteste Reihe\n"
                                                "0 TRLR\n";

// The associate's role as GEDCOM 5.5.1 writes it, and as 7.0 does.
inline const QByteArray gedcomFixtureRela = "1 ASSO @I1@\n2 RELA Pate\n";
inline const QByteArray gedcomFixtureRole = "1 ASSO @I1@\n2 ROLE OTHER\n3 PHRASE Pate\n";

struct GedcomLetters {
    QByteArray ae, oe, ue, ss, e, Ae;
};

// The fixture with the letters and the header's CHAR line ("" for none) filled in.
inline QByteArray gedcomFixture(const GedcomLetters& letters, const QByteArray& charLine,
                                const QByteArray& asso = gedcomFixtureRela) {
    QByteArray text = gedcomFixtureTemplate;
    text.replace("{char}", charLine.isEmpty() ? QByteArray() : charLine + '\n');
    text.replace("{asso}", asso);
    text.replace("{ae}", letters.ae);
    text.replace("{oe}", letters.oe);
    text.replace("{ue}", letters.ue);
    text.replace("{ss}", letters.ss);
    text.replace("{e}", letters.e);
    text.replace("{Ae}", letters.Ae);
    return text;
}

inline const GedcomLetters utf8Letters{"\xC3\xA4", "\xC3\xB6", "\xC3\xBC",
                                       "\xC3\x9F", "\xC3\xA9", "\xC3\x84"};

inline QByteArray utf8GedcomFixture() {
    return gedcomFixture(utf8Letters, "1 CHAR UTF-8");
}

// The UTF-8 fixture as UTF-16, with its byte-order mark unless told otherwise.
inline QByteArray utf16GedcomFixture(QStringEncoder::Encoding encoding, bool withMark = true) {
    QByteArray text = gedcomFixture(utf8Letters, "1 CHAR UNICODE");
    QStringEncoder encoder(encoding, withMark ? QStringEncoder::Flag::WriteBom
                                              : QStringEncoder::Flag::Default);
    return encoder(QString::fromUtf8(text));
}
