/*
 * Checks the fuzzy lookup of lexicon terms. spellingKey folds a text to a spelling key,
 * keyDistance counts the edits between two keys up to a limit, and matchKind decides whether two
 * texts are alike by spelling, by sound or both. similarTerms scans a LexiconTable for a query and
 * returns ranked SimilarTerm entries (row, term, kind, distance), capped at maxSimilarTerms;
 * firmMatches keeps only the entries alike both ways. SimilarTermsIndex answers the same questions
 * from keys it keeps in step with table edits. Most index tests compare its answers with a fresh
 * similarTerms scan, so the scan is the reference the index must match exactly.
 */
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "search/similarterms.h"
#include "search/spellingkey.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

// Lets MatchKind serve as a QTest data column and be read back with QFETCH.
Q_DECLARE_METATYPE(MatchKind)

namespace {

void fill(LexiconTable& table, const QStringList& terms) {
    // On an empty table the row numbers equal the list positions, which the row checks below
    // depend on.
    for (const QString& term : terms)
        table.appendRow(term);
}

// Keeps the result order, so comparing these lists also checks the ranking.
QStringList termsOf(const std::vector<SimilarTerm>& found) {
    QStringList terms;
    for (const SimilarTerm& t : found)
        terms.append(t.term);
    return terms;
}

// What the matching answers, comparable as a whole: rows, terms and kinds.
QStringList described(const std::vector<SimilarTerm>& found) {
    // The distance is included too, so an index answer matches a scan only if all four fields
    // agree.
    QStringList lines;
    for (const SimilarTerm& t : found)
        lines.append(
            QStringLiteral("%1 %2 %3 %4").arg(t.row).arg(t.term).arg(int(t.kind)).arg(t.distance));
    return lines;
}

// A word of the file as a row of consonants: lower case, umlauts by their base vowels, "ß" as
// "s", the vowels (and "j", "y") left out, a doubled consonant once. Two names with the same
// row are one word spelled two ways; names that differ in it ("Lehrjunge" for "Lehrling") are
// other words.
QString consonants(const QString& word) {
    QString folded = word.toLower();
    // ß is replaced after lowercasing, so a name with ß and one with "s" yield the same row.
    folded.replace(u'ß', u's');
    QString row;
    for (const QChar c : folded) {
        // Digits, blanks and punctuation count as non-letters and drop out with the vowels.
        if (QStringLiteral("aeiouyjäöü").contains(c) || !c.isLetter())
            continue;
        // A letter repeats only when directly after itself once the vowels are gone: "Kossate" and
        // "Kossät" both give "kst", while "Lehrling" gives "lhrlng" and "Lehrjunge" "lhrng".
        if (row.isEmpty() || row.back() != c)
            row += c;
    }
    return row;
}

} // namespace

class TstSimilarTerms : public QObject {
    Q_OBJECT
private slots:
    void spellingKey_data();
    void spellingKey();
    void distance_data();
    void distance();
    void pairs_data();
    void pairs();
    void recordSpellingsFindTheirEntries();
    void ranking();
    void atMostFiftyBestFirst();
    void firmMatchesOnly();
    void indexFollowsChanges();
    void starterLexiconVariantsFindTheirEntries();
};

void TstSimilarTerms::spellingKey_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("TH as T, EI one vowel, sharp s as S")
        << u"Schultheiß"_qs << QByteArray("schultys");
    QTest::newRow("the record's spelling") << u"Schulteis"_qs << QByteArray("schultys");
    QTest::newRow("EY as EI") << u"Meyer"_qs << QByteArray("myer");
    QTest::newRow("AI as EI") << u"Maier"_qs << QByteArray("myer");
    QTest::newRow("AY as EI") << u"Mayr"_qs << QByteArray("myr");
    QTest::newRow("Ä as E, double S once") << u"Kossäte"_qs << QByteArray("kosete");
    QTest::newRow("C before O as K") << u"Cossäte"_qs << QByteArray("kosete");
    // "AE" becomes E, so the C now stands before E and stays C, unlike the C before O in
    // "Cossäte", which turns into K.
    QTest::newRow("AE as E, so C before it stays") << u"Caesar"_qs << QByteArray("cesar");
    // The key holds ö as the single byte \xf6, while ä and ü fold into other vowels.
    QTest::newRow("Ö kept apart") << u"Köthner"_qs << QByteArray("k\xf6tner");
    QTest::newRow("OE as Ö") << u"Koethner"_qs << QByteArray("k\xf6tner");
    QTest::newRow("Ü as I, double L once") << u"Müller"_qs << QByteArray("miler");
    QTest::newRow("UE as Ü") << u"Mueller"_qs << QByteArray("miler");
    QTest::newRow("Y as Ü") << u"Myller"_qs << QByteArray("miler");
    QTest::newRow("CK as K") << u"Becker"_qs << QByteArray("beker");
    QTest::newRow("Ä and CK") << u"Bäcker"_qs << QByteArray("beker");
    QTest::newRow("DT as T") << u"Stadt"_qs << QByteArray("stat");
    // The blank is dropped as well, so two words give one run-together key.
    QTest::newRow("PH and V as F") << u"Philipp Vogt"_qs << QByteArray("filipfogt");
    QTest::newRow("SZ as S") << u"Strasze"_qs << QByteArray("strase");
    QTest::newRow("double S as S") << u"Strasse"_qs << QByteArray("strase");
    QTest::newRow("capital sharp s") << u"STRAẞE"_qs << QByteArray("strase");
    QTest::newRow("accents dropped") << u"Renée"_qs << QByteArray("rene");
    // Digits stay in the key; only punctuation is left out.
    QTest::newRow("digits kept, punctuation left out") << u"10bris."_qs << QByteArray("10bris");
    QTest::newRow("no letters") << u"- ."_qs << QByteArray();
}

void TstSimilarTerms::spellingKey() {
    QFETCH(QString, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(::spellingKey(text), expected);
}

void TstSimilarTerms::distance_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("expected");

    QTest::newRow("equal") << QByteArray("koset") << QByteArray("koset") << 2 << 0;
    QTest::newRow("one inserted") << QByteArray("koset") << QByteArray("kosete") << 2 << 1;
    QTest::newRow("one deleted") << QByteArray("b\xf6ticher") << QByteArray("b\xf6tcher") << 2 << 1;
    QTest::newRow("neighbours swapped") << QByteArray("kantor") << QByteArray("katnor") << 2 << 1;
    QTest::newRow("consonant for consonant")
        << QByteArray("schmit") << QByteArray("schmid") << 2 << 1;
    QTest::newRow("umlaut without its dots")
        << QByteArray("miler") << QByteArray("muler") << 2 << 1;
    QTest::newRow("Ö for E") << QByteArray("k\xf6tner") << QByteArray("ketner") << 2 << 1;
    // This single substitution costs 2, so the limit is raised to 3 to get the real cost rather
    // than a capped one.
    QTest::newRow("unrelated vowels count twice")
        << QByteArray("miler") << QByteArray("maler") << 3 << 2;
    // Past the limit the result is limit + 1 (3 here), not the real distance.
    QTest::newRow("over the limit") << QByteArray("kirchspiel") << QByteArray("kaplan") << 2 << 3;
    // A length gap of 5 already exceeds the limit of 3, so the answer is again limit + 1.
    QTest::newRow("lengths too far apart") << QByteArray("a") << QByteArray("abcdef") << 3 << 4;
    // Against an empty key the distance is the other key's length, 2, within the limit.
    QTest::newRow("one empty") << QByteArray() << QByteArray("ab") << 3 << 2;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << 1 << 0;
}

void TstSimilarTerms::distance() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(int, limit);
    QFETCH(int, expected);
    QCOMPARE(keyDistance(a, b, limit), expected);
    // Every row is checked both ways round, so the distance must not depend on argument order.
    QCOMPARE(keyDistance(b, a, limit), expected);
}

void TstSimilarTerms::pairs_data() {
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("term");
    QTest::addColumn<bool>("similar");
    QTest::addColumn<MatchKind>("kind");

    const auto both = MatchKind::Both;
    QTest::newRow("Köthner, Kätner") << u"Köthner"_qs << u"Kätner"_qs << true << both;
    QTest::newRow("Cossäte, Kossät") << u"Cossäte"_qs << u"Kossät"_qs << true << both;
    QTest::newRow("Möller, Müller") << u"Möller"_qs << u"Müller"_qs << true << both;
    QTest::newRow("Schulteis, Schultheiß") << u"Schulteis"_qs << u"Schultheiß"_qs << true << both;
    QTest::newRow("Meyer, Maier") << u"Meyer"_qs << u"Maier"_qs << true << both;
    QTest::newRow("umlaut written out") << u"Koetter"_qs << u"Kötter"_qs << true << both;
    QTest::newRow("Müllner, Müller: spelled alike only")
        << u"Müllner"_qs << u"Müller"_qs << true << MatchKind::Spelling;
    QTest::newRow("Bötticher, Böttcher: spelled alike only")
        << u"Bötticher"_qs << u"Böttcher"_qs << true << MatchKind::Spelling;
    QTest::newRow("Maler, Müller: sound alike only")
        << u"Maler"_qs << u"Müller"_qs << true << MatchKind::Sound;
    QTest::newRow("Meier, Mair") << u"Meier"_qs << u"Mair"_qs << true << both;
    QTest::newRow("other word of another sound") << u"Köthner"_qs << u"Gärtner"_qs << false << both;
    // Here the keys lie three edits apart, and that is not similar enough for either kind.
    QTest::newRow("short words three edits apart") << u"Kate"_qs << u"Kotten"_qs << false << both;
    QTest::newRow("Lehrjunge is no spelling of Lehrling")
        << u"Lehrjunge"_qs << u"Lehrling"_qs << false << both;
    // Text without letters never matches, not even itself.
    QTest::newRow("no letters") << u"--"_qs << u"--"_qs << false << both;
}

void TstSimilarTerms::pairs() {
    QFETCH(QString, record);
    QFETCH(QString, term);
    QFETCH(bool, similar);
    QFETCH(MatchKind, kind);
    // Preset to Both; it is compared only for similar pairs.
    MatchKind found = MatchKind::Both;
    QCOMPARE(matchKind(TermFeatures(record), TermFeatures(term), &found), similar);
    // Reversed arguments must agree on whether the pair is similar; the kind is not requested
    // here.
    QCOMPARE(matchKind(TermFeatures(term), TermFeatures(record)), similar);
    if (similar)
        QCOMPARE(found, kind);
    // isFirmMatch on raw strings must hold exactly when the pair is similar by both spelling and
    // sound.
    QCOMPARE(isFirmMatch(record, term), similar && kind == MatchKind::Both);
}

// The register's spellings against a small lexicon: each finds the lexicon's term among what
// it lists.
void TstSimilarTerms::recordSpellingsFindTheirEntries() {
    LexiconTable table;
    fill(table, {u"Böttcher"_qs, u"Gärtner"_qs, u"Kätner"_qs, u"Kossät"_qs, u"Kötter"_qs,
                 u"Maler"_qs, u"Müller"_qs, u"Schultheiß"_qs, u"Schulze"_qs, u"Vogt"_qs});
    const std::pair<QString, QString> records[] = {
        {u"Köthner"_qs, u"Kätner"_qs},       {u"Cossäte"_qs, u"Kossät"_qs},
        {u"Möller"_qs, u"Müller"_qs},        {u"Müllner"_qs, u"Müller"_qs},
        {u"Schulteis"_qs, u"Schultheiß"_qs}, {u"Bötticher"_qs, u"Böttcher"_qs},
    };
    for (const auto& [record, term] : records) {
        const QStringList found = termsOf(similarTerms(table, record));
        QVERIFY2(found.contains(term), qPrintable(record + u": "_qs + found.join(u", ")));
        // "Vogt" is unrelated to every record, so listing it would mean the matching is too loose.
        QVERIFY2(!found.contains(u"Vogt"_qs), qPrintable(record));
    }
    // "Kötter" is spelled like "Köthner" too, but only "Kätner" also sounds like it.
    QCOMPARE(termsOf(similarTerms(table, u"Köthner"_qs)),
             QStringList({u"Kätner"_qs, u"Kötter"_qs}));
    // firmMatches drops "Kötter", which is only spelled like the query.
    QCOMPARE(termsOf(::firmMatches(table, u"Köthner"_qs)), QStringList({u"Kätner"_qs}));
}

void TstSimilarTerms::ranking() {
    LexiconTable table;
    // Row 8 is empty and row 9 repeats row 2's "Müller"; neither the empty row nor the unrelated
    // "Bauer" may show up.
    fill(table, {u"Müllner"_qs, u"Maler"_qs, u"Müller"_qs, u"Bauer"_qs, u"Molar"_qs, u"Mueller"_qs,
                 u"Müllers"_qs, u"Möller"_qs, u""_qs, u"Müller"_qs});
    const std::vector<SimilarTerm> found = similarTerms(table, u"Müller"_qs);
    // By closeness: the spelling distance, then whether the sound agrees ("Möller" before
    // "Müllers", both one edit away), then alphabetically in the table's order, equal terms by
    // row; terms that only sound alike last.
    QCOMPARE(termsOf(found), QStringList({u"Mueller"_qs, u"Müller"_qs, u"Müller"_qs, u"Möller"_qs,
                                          u"Müllers"_qs, u"Müllner"_qs, u"Maler"_qs, u"Molar"_qs}));
    // The two equal "Müller" rows come out in row order, 2 then 9.
    QCOMPARE(found[1].row, 2);
    QCOMPARE(found[2].row, 9);
    // "Mueller" folds to the same key as "Müller", so it is at distance 0 and ranks first by table
    // order.
    QCOMPARE(found[0].kind, MatchKind::Both);
    QCOMPARE(found[0].distance, 0);
    QCOMPARE(found[3].kind, MatchKind::Both);
    QCOMPARE(found[3].distance, 1);
    QCOMPARE(found[4].kind, MatchKind::Spelling);
    QCOMPARE(found[5].kind, MatchKind::Spelling);
    QCOMPARE(found[6].kind, MatchKind::Sound);
    QCOMPARE(found[7].kind, MatchKind::Sound);

    // An abbreviation is no sound-alike of a whole word, nor the other way round.
    LexiconTable shortForms;
    fill(shortForms, {u"gest."_qs, u"Gast"_qs, u"begr."_qs, u"Bäcker"_qs, u"gst."_qs});
    // The abbreviations "gest." and "gst." stay out although their letters are close to "Gast".
    QCOMPARE(termsOf(similarTerms(shortForms, u"Gast"_qs)), QStringList({u"Gast"_qs}));
    QVERIFY(!termsOf(similarTerms(shortForms, u"gest."_qs)).contains(u"Gast"_qs));
    QVERIFY(termsOf(similarTerms(shortForms, u"gest."_qs)).contains(u"gest."_qs));
    SimilarTermsIndex shortIndex(shortForms);
    // The index must give the same answer as the scan, distances included.
    QCOMPARE(described(shortIndex.find(u"Gast"_qs)), described(similarTerms(shortForms, u"Gast"_qs)));

    // An empty query, one without letters, and one near no term all give an empty list.
    QVERIFY(similarTerms(table, QString()).empty());
    QVERIFY(similarTerms(table, u" - "_qs).empty());
    QVERIFY(similarTerms(table, u"Xylophon"_qs).empty());
}

void TstSimilarTerms::atMostFiftyBestFirst() {
    // 60 terms that only sound like the query, listed first, and 10 spelled like it: the 10 come
    // first, then the first 40 of the 60 alphabetically.
    LexiconTable table;
    for (int i = 59; i >= 0; --i) // in reverse, so that the order must come from the sort
        table.appendRow(u"Mal"_qs + QString(i / 10 + 1, u'e') + u"r"_qs + QString(i % 10, u'e'));
    for (int i = 0; i < 10; ++i)
        table.appendRow(u"Muller"_qs);
    const std::vector<SimilarTerm> found = similarTerms(table, u"Müller"_qs);
    // The result is cut to maxSimilarTerms even with 70 candidates.
    QCOMPARE(qsizetype(found.size()), maxSimilarTerms);
    for (int i = 0; i < 10; ++i)
        QCOMPARE(found[i].term, u"Muller"_qs);
    QStringList rest;
    for (size_t i = 10; i < found.size(); ++i) {
        QCOMPARE(found[i].kind, MatchKind::Sound);
        rest.append(found[i].term);
    }
    QStringList sorted = rest;
    // std::sort compares UTF-16 code units; these names are plain lowercase ASCII after "Mal", so
    // that order matches the table's.
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(rest, sorted);
    // The first 40 of all 60 in order: nothing smaller was left out.
    QStringList all;
    // Rows 0 to 59 hold the sound-only terms, because they were appended before the "Muller" rows.
    for (qint64 row = 0; row < 60; ++row)
        all.append(table.cell(row, 0));
    std::sort(all.begin(), all.end());
    QCOMPARE(rest, all.mid(0, 40));
    // An explicit count caps the result below the default.
    QCOMPARE(qsizetype(similarTerms(table, u"Müller"_qs, 5).size()), 5);
}

void TstSimilarTerms::firmMatchesOnly() {
    LexiconTable table;
    fill(table, {u"Maler"_qs, u"Müllner"_qs, u"Müller"_qs, u"Möller"_qs});
    // "Maler" (sound only) and "Müllner" (spelling only) drop out; "Müller" and "Möller" remain in
    // that order.
    QCOMPARE(termsOf(::firmMatches(table, u"Mueller"_qs)),
             QStringList({u"Müller"_qs, u"Möller"_qs}));
    SimilarTermsIndex index(table);
    QCOMPARE(described(index.firmMatches(u"Mueller"_qs)),
             described(::firmMatches(table, u"Mueller"_qs)));
}

// The index, built once, answers as a fresh look at every row would after each kind of change.
void TstSimilarTerms::indexFollowsChanges() {
    LexiconTable table;
    fill(table, {u"Müller"_qs, u"Kätner"_qs, u"Maler"_qs, u"Schultheiß"_qs, u"Kossät"_qs,
                 u"Böttcher"_qs, u"Möller"_qs});
    SimilarTermsIndex index(table);
    const QStringList queries = {u"Müller"_qs,  u"Köthner"_qs,   u"Schulteis"_qs,
                                 u"Cossäte"_qs, u"Bötticher"_qs, u"Vogt"_qs};
    // Asks every query of both the index and a fresh scan and reports which change left them
    // apart.
    const auto agree = [&](const char* after) {
        for (const QString& q : queries)
            QVERIFY2(
                described(index.find(q)) == described(similarTerms(table, q)),
                qPrintable(QStringLiteral("%1, %2: %3 against %4")
                               .arg(QLatin1String(after), q, described(index.find(q)).join(u"; "),
                                    described(similarTerms(table, q)).join(u"; "))));
    };
    agree("first question");
    // The index is built once the first queries have run; the later checks show that edits keep it
    // built.
    QVERIFY(index.isBuilt());
    int changes = 0;
    // Counts the index's changed signal; the index outlives the connection, so no context object
    // is needed.
    connect(&index, &SimilarTermsIndex::changed, [&] { ++changes; });

    table.setCell(2, 0, u"Mueller"_qs);
    agree("term changed");
    // Column 1 edits change no term, yet the answers must still agree.
    table.setCell(2, 1, u"Erklärung"_qs);
    agree("explanation changed");
    table.appendRow(u"Vogt"_qs);
    agree("row appended");
    table.removeRow(0);
    agree("row removed");
    table.sortByColumn(0, Qt::AscendingOrder);
    agree("sorted");
    table.sortByColumn(0, Qt::DescendingOrder);
    agree("sorted back");
    // Moves rows 0 and 1 to before row 5, counted in row numbers before the move.
    QVERIFY(table.moveRows({}, 0, 2, {}, 5));
    agree("rows moved down");
    QVERIFY(table.moveRows({}, 4, 1, {}, 0));
    agree("row moved up");
    // Removes rows 1 and 3 in one call.
    table.removeRowSet({1, 3});
    agree("rows removed");
    // Every change above kept the index: nothing computed again from the start.
    QVERIFY(index.isBuilt());
    // At least as many signals as the nine edits above.
    QVERIFY(changes >= 9);

    // Many edits: the keys of the old terms are let go now and then.
    for (int i = 0; i < 100000; ++i)
        table.setCell(i % table.count(), 0, u"Kötter%1"_qs.arg(i % 7));
    // Puts a "Müller" back so the queries have a hit to agree on.
    table.setCell(0, 0, u"Müller"_qs);
    agree("many edits");
    QVERIFY2(index.heldBytes() < 200000, qPrintable(QString::number(index.heldBytes())));

    // Emptying the table leaves the index unbuilt, and a query then finds nothing.
    table.removeAll();
    QVERIFY(!index.isBuilt());
    QVERIFY(index.find(u"Müller"_qs).empty());
}

// Each spelling the starter lexicon names for a term in its own explanation ("auch Kätener oder
// Kötner") finds that term.
void TstSimilarTerms::starterLexiconVariantsFindTheirEntries() {
    // The file path comes from the VELTRA_STARTER_LEXICON compile definition.
    ReadResult read = readLexiconFile(QStringLiteral(VELTRA_STARTER_LEXICON), ReadMode::Open);
    QVERIFY(read.headerAccepted);
    LexiconTable table;
    table.replaceAll(std::move(read.block));
    // Guards against a small or empty file, which would make the variant check pass with nothing
    // to test.
    QVERIFY(table.count() > 500);

    // "auch X, Y oder Z" up to the end of the clause; "genannt" names other words, "geschrieben"
    // spellings; other names are spellings when their consonants are the term's.
    static const QRegularExpression clause(
        QStringLiteral("\\b[Aa]uch ((?:[\\w]+(?:, | oder )?)+)(?: (genannt|geschrieben))?"),
        QRegularExpression::UseUnicodePropertiesOption);
    std::vector<std::pair<QString, qint64>> variants;
    for (qint64 row = 0; row < table.count(); ++row) {
        const QString term = table.cell(row, 0);
        // The variants are taken from the explanation in column 1.
        auto it = clause.globalMatch(table.cell(row, 1));
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            const bool written = m.captured(2) == QLatin1String("geschrieben");
            static const QRegularExpression separator(QStringLiteral(", | oder "));
            for (const QString& name : m.captured(1).split(separator, Qt::SkipEmptyParts)) {
                // Names shorter than three characters, names with blanks, and the term itself are
                // skipped.
                if (name.size() < 3 || name.contains(u' ') || name == term)
                    continue;
                // A name marked "geschrieben" is always a spelling; any other name counts only
                // when its consonant row equals the term's.
                if (written || consonants(name) == consonants(term))
                    variants.emplace_back(name, row);
            }
        }
    }
    const auto named = [&](const QString& name, const QString& term) {
        return std::any_of(variants.begin(), variants.end(), [&](const auto& v) {
            return v.first == name && table.cell(v.second, 0) == term;
        });
    };
    // These spot checks prove that the extraction above finds known variants and rejects
    // "Lehrjunge".
    QVERIFY(named(u"Kätener"_qs, u"Kätner"_qs));
    QVERIFY(named(u"Kötner"_qs, u"Kätner"_qs));
    QVERIFY(named(u"Kossate"_qs, u"Kossät"_qs));
    QVERIFY(named(u"conjux"_qs, u"coniux"_qs));
    QVERIFY(!named(u"Lehrjunge"_qs, u"Lehrling"_qs));

    SimilarTermsIndex index(table);
    QStringList missed;
    for (const auto& [name, row] : variants) {
        const std::vector<SimilarTerm> found = index.find(name);
        if (std::none_of(found.begin(), found.end(),
                         [row = row](const SimilarTerm& t) { return t.row == row; }))
            missed.append(name + u" → "_qs + table.cell(row, 0));
    }
    // Every extracted variant must find its own row, and the list of misses shows which failed.
    QVERIFY2(missed.isEmpty(), qPrintable(missed.join(u", ")));
}

QTEST_APPLESS_MAIN(TstSimilarTerms)
#include "tst_similarterms.moc"
