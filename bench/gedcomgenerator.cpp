/*
 * Streams a repeatable GEDCOM file: all person records, each pointing to a family, then the family
 * records, then the trailer. One mt19937_64 seeded from the options makes every random choice, and
 * the standard fixes its sequence. Text builds up in a buffer that is written out whenever it
 * passes 1 MiB.
 */
#include "bench/gedcomgenerator.h"

#include <QByteArray>
#include <QFile>

#include <random>

namespace {
const char* const givenNames[] = {"Johann", "Anna",      "Maria",     "Friedrich", "Catharina",
                                  "Georg",  "Elisabeth", "Christian", "Dorothea",  "Gottfried"};
const char* const surnames[] = {"Müller",  "Schröder", "Weiß",   "Krüger", "Böhm",
                                "Schäfer", "Groß",     "Köhler", "Jäger",  "Bäcker"};
const char* const occupations[] = {"Häusler",      "Kossät",     "Bauer",     "Schmied",
                                   "Schulmeister", "Büdner",     "Krüger",    "Müller",
                                   "Tagelöhner",   "Leineweber", "Schneider", "Schuhmacher",
                                   "Zimmermann",   "Halbhüfner", "Vollbauer", "Einlieger",
                                   "Hirte",        "Küster",     "Förster",   "Brauer"};
const char* const causes[] = {"Auszehrung", "Gichter",         "Schlagfluss",    "Wassersucht",
                              "Blattern",   "Hitziges Fieber", "Altersschwäche", "Brustkrankheit"};
const char* const places[] = {"Kirchdorf", "Neuendorf", "Großhausen", "Mühlberg", "Steinbach"};
} // namespace

bool writeGeneratedGedcom(const QString& path, const GedcomGeneratorOptions& options) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::mt19937_64 random(options.seed);
    // Works only on real arrays: sizeof the array over sizeof one element is the count, 10 for
    // givenNames.
    const auto pick = [&random](const auto& list) {
        return list[random() % (sizeof(list) / sizeof(list[0]))];
    };
    QByteArray chunk = "0 HEAD\n1 SOUR VELTRA-BENCH\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n"
                       "1 CHAR UTF-8\n";
    // A short write returns false and leaves the partly written file behind.
    const auto flush = [&](bool always) {
        if (always || chunk.size() > (1 << 20)) {
            if (file.write(chunk) != chunk.size())
                return false;
            chunk.clear();
        }
        return true;
    };
    for (qint64 i = 1; i <= options.persons; ++i) {
        const QByteArray n = QByteArray::number(i);
        chunk += "0 @I" + n + "@ INDI\n1 NAME " + pick(givenNames) + " /" + pick(surnames) +
                 "/\n1 SEX " + (i % 2 ? "M" : "F") + "\n1 BIRT\n2 DATE " +
                 QByteArray::number(1 + random() % 28) + " MAR " +
                 QByteArray::number(1650 + random() % 200) + "\n2 PLAC " + pick(places) + "\n";
        // kind runs from 0 to 99. Unless occupations must be distinct, 0 to 9 give two
        // occupations, 10 and 11 a lease term unique to the person, and the rest one. Religion
        // goes to the 15 multiples of 7 and title to 0, 23, 46, 69 and 92.
        const unsigned kind = random() % 100;
        if (options.distinctOccupations)
            chunk += QByteArray("1 OCCU ") + pick(occupations) + " zu Hof " + n + "\n";
        else if (kind < 10)
            chunk += QByteArray("1 OCCU ") + pick(occupations) + ", " + pick(occupations) + "\n";
        else if (kind < 12)
            chunk += "1 OCCU Pächter des Guts Nr. " + n + "\n"; // a term of its own
        else
            chunk += QByteArray("1 OCCU ") + pick(occupations) + "\n";
        if (kind % 7 == 0)
            chunk += "1 RELI evangelisch\n";
        if (kind % 23 == 0)
            chunk += "1 TITL Kirchenältester\n";
        chunk += "1 DEAT\n2 DATE " + QByteArray::number(1700 + random() % 200) + "\n2 CAUS " +
                 pick(causes) + "\n1 FAMS @F" + QByteArray::number((i + 1) / 2) + "@\n";
        if (!flush(false))
            return false;
    }
    // Family f joins persons 2f - 1 and 2f, matching their FAMS (i + 1) / 2. With 4 persons, F1
    // holds I1 and I2, and F2 holds I3 and I4.
    for (qint64 f = 1; f <= (options.persons + 1) / 2; ++f) {
        chunk += "0 @F" + QByteArray::number(f) + "@ FAM\n1 HUSB @I" +
                 QByteArray::number(2 * f - 1) + "@\n1 WIFE @I" + QByteArray::number(2 * f) + "@\n";
        if (!flush(false))
            return false;
    }
    chunk += "0 TRLR\n";
    // file.flush hands QFile's own buffer to the device before success is reported.
    return flush(true) && file.flush();
}
