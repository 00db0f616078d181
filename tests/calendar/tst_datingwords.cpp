/*
 * Tests the reading of historical dating words. datingKey folds period spellings of one word into
 * a shared key, and DatingWords sorts an unknown word into known, abbreviation, ending, spelling,
 * near miss, ambiguous or unknown against a small vocabulary. Further tests load the built-in
 * DatingVocabulary table from its resource and check that each line parses and each alias targets
 * a known day. They also check that bad lines are reported with their line number. A last check
 * builds a map from every calendar name to the day it names and makes sure no two names of
 * different days fold to the same key.
 */
#include "calendar/datingvocabulary.h"
#include "calendar/datingwords.h"
#include "calendar/feasts.h"
#include "calendar/sundaywalk.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Lets the How enum serve as a QTest data column.
Q_DECLARE_METATYPE(DatingWords::Reading::How)

namespace {
// The key of a name written as the reader writes its words together.
QByteArray nameKey(const QString& name) {
    // Removes every run of characters that are not letters, digits or underscores, such as spaces
    // and full stops. A name of several words then gives a single key.
    static const QRegularExpression notLetter(QStringLiteral("[^\\w]+"));
    return datingKey(normalizedWord(name).remove(notLetter));
}
} // namespace

class TestDatingWords : public QObject {
    Q_OBJECT
private slots:
    // Period spellings of one word share the dating key; other words keep their own.
    void datingKeys_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        // Both words go through normalizedWord before they reach the test, as nameKey normalizes
        // before datingKey. The row title joins them with = or ≠.
        const auto row = [](const char* a, const char* b, bool same) {
            QTest::newRow(QByteArray(a) + (same ? " = " : " ≠ ") + b)
                << normalizedWord(QString::fromUtf8(a)) << normalizedWord(QString::fromUtf8(b))
                << same;
        };
        row("Freytag", "Freitag", true);
        row("Feyertag", "Feiertag", true);
        row("Weyhnachten", "Weihnachten", true);
        row("Sontag", "Sonntag", true);
        row("Mitwoch", "Mittwoch", true);
        row("getaufft", "getauft", true);
        row("Creutz", "Kreuz", true);
        row("Frohnleichnam", "Fronleichnam", true);
        row("Iudica", "Judica", true);
        row("Invokavit", "Invocavit", true);
        row("Okuli", "Oculi", true);
        row("Matthäi", "Matthaei", true);
        row("Stadt", "Statt", true);
        // These pairs differ by only a letter or two but name different months, saints or words,
        // so folding must keep them apart.
        row("Juni", "Juli", false);
        row("Martii", "Martini", false);
        row("Lucae", "Luciae", false);
        row("Maler", "Müller", false);
    }
    void datingKeys() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Only the equality of the two keys is checked, never the key itself.
        QCOMPARE(datingKey(a) == datingKey(b), same);
    }

    // How an unknown word is read against a few known ones; the words that must not be read.
    void readings_data() {
        using How = DatingWords::Reading::How;
        QTest::addColumn<QString>("word");
        QTest::addColumn<How>("how");
        QTest::addColumn<QString>("readAs");
        const auto row = [](const char* name, const char* word, How how, const char* readAs) {
            QTest::newRow(name) << QString::fromUtf8(word) << how << QString::fromUtf8(readAs);
        };
        row("known", "oculi", How::Known, "oculi");
        row("listed abbreviation", "dnica", How::Abbreviation, "dominica");
        row("German case ending", "sonntage", How::Ending, "sonntag");
        row("genitive s", "tags", How::Ending, "tag");
        row("period spelling", "freytags", How::Spelling, "freitags");
        row("period spelling with an ending", "sontage", How::Spelling, "sonntag");
        // One letter is missing from "oculi", which makes it a near miss of one known word.
        row("near miss", "ocli", How::NearMiss, "oculi");
        // "invokawit" is near both "invocavit" and "invocabit". These are separate known words
        // with no shared meaning, so the reading is ambiguous.
        row("near miss of two names", "invokawit", How::Ambiguous, "");
        // Both "trinit" and "trinitatis" are near, but setMeaning gives them one meaning, so the
        // result is a single near miss.
        row("near miss of two words of one meaning", "trinitas", How::NearMiss, "trinitatis");
        // "lucie" is close to both "lucia" and "lucae", two different saints.
        row("near miss of two saints", "lucie", How::Ambiguous, "");
        row("beginning of a known word is left to the abbreviations", "trinitatisf",
            How::Unknown, "");
        // "mau" is one letter from the known "mai", but words of three letters are not matched to
        // other words.
        row("a word of three letters is not read as another", "mau", How::Unknown, "");
        row("a word of three letters is not spelled otherwise", "tak", How::Unknown, "");
        row("far from every word", "taufe", How::Unknown, "");
    }
    void readings() {
        QFETCH(QString, word);
        QFETCH(DatingWords::Reading::How, how);
        QFETCH(QString, readAs);
        DatingWords words;
        // "invocavit" and "invocabit" are both added so that a near miss can hit two words of
        // separate meaning.
        for (const char* known : {"oculi", "dominica", "sonntag", "freitags", "invocavit",
                                  "invocabit", "trinitatis", "trinit", "trinitatisfest",
                                  "lucia", "lucae", "tag", "mai"})
            words.add(QString::fromLatin1(known));
        words.setMeaning(QStringLiteral("trinit"), QStringLiteral("Trinitatis"));
        words.setMeaning(QStringLiteral("trinitatis"), QStringLiteral("Trinitatis"));
        words.addAbbreviation(QStringLiteral("dnica"), QStringLiteral("dominica"));
        // The test adds the words, sets the meanings and abbreviations, and calls finish() before
        // any read().
        words.finish();
        const DatingWords::Reading reading = words.read(word);
        QCOMPARE(reading.how, how);
        // A key is compared only when the reading settles on one word.
        if (how != DatingWords::Reading::How::Unknown && how != DatingWords::Reading::How::Ambiguous)
            QCOMPARE(reading.key, readAs);
        // A reading is Ambiguous exactly when it lists at least two candidates.
        QCOMPARE(reading.how == DatingWords::Reading::How::Ambiguous,
                 reading.candidates.size() >= 2);
    }

    // The table the program carries: every line is understood and every name it adds names a
    // day the calendar knows.
    void builtInTableIsUnderstood() {
        const DatingVocabulary& vocabulary = DatingVocabulary::builtIn();
        QVERIFY(!vocabulary.saints().empty());
        QFile file(QStringLiteral(":/calendar/datingwords.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList problems;
        // The resource text is parsed again with a problem list, so any line that is not
        // understood makes the comparison fail.
        DatingVocabulary::fromText(QString::fromUtf8(file.readAll()), &problems);
        QCOMPARE(problems, QStringList());
        const QHash<QString, QString> days = dayOfEveryName();
        // Each alias must point to a name that dayOfEveryName can place on a day.
        for (const DatingVocabulary::Alias& alias : vocabulary.aliases())
            QVERIFY2(days.contains(alias.of), qPrintable(alias.of));
        for (auto it = vocabulary.abbreviations().cbegin();
             it != vocabulary.abbreviations().cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    void problemsAreNamed() {
        QStringList problems;
        const DatingVocabulary v = DatingVocabulary::fromText(
            QStringLiteral("# comment\nsaint 13-01 | Nemo | Nemonis\nsaint 01-17 | Antonius | "
                           "Antonii\nunknown | x | y\n"),
            &problems);
        QCOMPARE(problems, (QStringList{QStringLiteral("Zeile 2: saint 13-01 | Nemo | Nemonis"),
                                        QStringLiteral("Zeile 4: unknown | x | y")}));
        // Only the valid saint line is kept, with day 17 of month 1.
        QCOMPARE(v.saints().size(), size_t(1));
        QCOMPARE(v.saints().front().day, 17);
    }

    // No two names of the calendar share a dating key unless they name the same day: a name
    // spelled otherwise is then never read as another day.
    void namesOfDifferentDaysAreSpelledApart() {
        const QHash<QString, QString> days = dayOfEveryName();
        // Only the first name seen for a key is kept, and later names with that key are compared
        // against it.
        QHash<QByteArray, QPair<QString, QString>> seen; // key: a name and its day
        QStringList clashes;
        QStringList names = days.keys();
        // QHash order is unspecified, so the names are sorted to make the reported clash pairs the
        // same on every run.
        names.sort();
        for (const QString& name : std::as_const(names)) {
            const QByteArray key = nameKey(name);
            const auto it = seen.constFind(key);
            // A shared key is a clash only when the two names give different day strings. Names of
            // the same day may fold together.
            if (it != seen.cend() && it->second != days.value(name))
                clashes.append(it->first + QStringLiteral(" / ") + name);
            else if (it == seen.cend())
                seen.insert(key, {name, days.value(name)});
        }
        QCOMPARE(clashes, QStringList());
    }

private:
    // Every name of the calendar's days with the day it names: a fixed day, a day from Easter,
    // a Sunday of the church year, or a number of days from one of those.
    static QHash<QString, QString> dayOfEveryName() {
        QHash<QString, QString> days;
        // Sunday names map to "Sonntag" plus the name, so two names match only if they are the
        // same Sunday.
        for (const QString& row : easterCycleSundayNames())
            days.insert(row, QStringLiteral("Sonntag ") + row);
        const auto feasts = [&days](const auto& list) {
            for (const Feast& feast : list) {
                // Movable feasts are described by their distance from Easter, such as "Ostern 39".
                // Fixed feasts are written as day and month, such as "6.1." for 6 January.
                const QString day =
                    feast.movable ? QStringLiteral("Ostern %1").arg(feast.easterOffset)
                                  : QStringLiteral("%1.%2.").arg(feast.day).arg(feast.month);
                for (const QString& name : feast.names)
                    days.insert(name, day);
            }
        };
        // QHash::insert replaces an earlier value, so a name listed again later takes the later
        // list's day.
        feasts(movableFeasts());
        feasts(fixedFeasts());
        feasts(DatingVocabulary::builtIn().saints());
        // An alias gets the day of its target, with any shift appended. A shift of 1 on "6.1."
        // gives "6.1. 1". Aliases whose target is not yet in the map are left out.
        for (const DatingVocabulary::Alias& alias : DatingVocabulary::builtIn().aliases())
            if (days.contains(alias.of))
                days.insert(alias.name, alias.shift ? days.value(alias.of) +
                                                          QStringLiteral(" %1").arg(alias.shift)
                                                    : days.value(alias.of));
        return days;
    }
};

QTEST_GUILESS_MAIN(TestDatingWords)
#include "tst_datingwords.moc"
