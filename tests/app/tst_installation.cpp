#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/startlexicon.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// The starter lexicon, and the file type as the desktop sees it once the program is installed.
// With VELTRA_INSTALL_PREFIX set (tools/check-install.sh does), the installed files are checked;
// otherwise the starter lexicon in the sources.
namespace {
const QString lexiconType = QStringLiteral("application/x-veltra-lexikon");

QString installPrefix() {
    return qEnvironmentVariable("VELTRA_INSTALL_PREFIX");
}

QString starterLexicon() {
    return installPrefix().isEmpty()
               ? QStringLiteral(VELTRA_STARTER_LEXICON)
               : QDir(installPrefix()).filePath(QStringLiteral("share/veltra/Lexikon.LEX"));
}
} // namespace

class TestInstallation : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void starterLexiconOpensWithoutANotice();
    void starterLexiconSavesBackUnchanged();
    void starterLexiconReferencesNameItsEntries();
    void lexiconIsRecognised_data();
    void lexiconIsRecognised();
};

void TestInstallation::initTestCase() {
    if (!installPrefix().isEmpty()) {
        // Only the installed prefix's MIME database, so that a type installed on this machine
        // by other means cannot make the test pass.
        qputenv("XDG_DATA_DIRS", QDir(installPrefix()).filePath(QStringLiteral("share")).toUtf8());
        qputenv("XDG_DATA_HOME",
                QDir::temp().filePath(QStringLiteral("veltra-no-data-home")).toUtf8());
    }
}

void TestInstallation::starterLexiconOpensWithoutANotice() {
    const QString path = starterLexicon();
    QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), StartLexicon{path, true});

    QVERIFY2(prompts->shown.isEmpty(), qPrintable(prompts->shown.value(0).text));
    QCOMPARE(window.LexikonDatei(), path);
    const LexiconTable& table = window.table();
    QVERIFY2(table.count() >= 400, qPrintable(QString::number(table.count())));

    QSet<QString> seen;
    for (qint64 row = 0; row < table.count(); ++row) {
        const QString term = table.cell(row, 0);
        // Terms compare ignoring letter case throughout the program.
        QVERIFY2(!seen.contains(term.toCaseFolded()), qPrintable("twice: " + term));
        seen.insert(term.toCaseFolded());
        QVERIFY2(!term.trimmed().isEmpty() && term == term.trimmed(), qPrintable(term));
        const QString explanation = table.cell(row, 1);
        QVERIFY2(!explanation.trimmed().isEmpty(), qPrintable("no explanation: " + term));
        QVERIFY2(explanation.count(QLatin1Char('\n')) <= 2,
                 qPrintable("over three lines: " + term));
        QVERIFY2(!table.cell(row, 2).isEmpty(), qPrintable("no kind: " + term));
    }
}

// The file is kept in the order and form the program writes: a save of it changes no byte.
void TestInstallation::starterLexiconSavesBackUnchanged() {
    const QByteArray original = readFile(starterLexicon());
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("Lexikon.LEX"));
    writeFile(copy, original);
    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), StartLexicon{copy, true});
    // As "Lexikon sichern" does it: sorted by term, then written.
    window.saveLexicon(false);
    QVERIFY2(prompts->shown.isEmpty(), qPrintable(prompts->shown.value(0).text));
    const QByteArray saved = readFile(copy);
    if (saved != original) {
        const QList<QByteArray> a = original.split('\n');
        const QList<QByteArray> b = saved.split('\n');
        for (qsizetype i = 0; i < qMin(a.size(), b.size()); ++i)
            QVERIFY2(a.at(i) == b.at(i),
                     qPrintable(QStringLiteral("line %1: %2 | saved: %3")
                                    .arg(i + 1)
                                    .arg(QString::fromUtf8(a.at(i)), QString::fromUtf8(b.at(i)))));
    }
    QCOMPARE(saved, original);
}

// A short entry for a spelling points to its main entry ("Wittib: Witwe; … siehe Witwe."): the
// term named after "siehe" is a headword, so that the reader finds what is pointed to.
void TestInstallation::starterLexiconReferencesNameItsEntries() {
    ReadResult read = readLexiconFile(starterLexicon(), ReadMode::Open);
    QVERIFY(read.headerAccepted);
    LexiconTable table;
    table.replaceAll(std::move(read.block));
    QStringList terms;
    for (qint64 row = 0; row < table.count(); ++row)
        terms.append(table.cell(row, 0));

    static const QRegularExpression reference(QStringLiteral("\\b[Ss]iehe "));
    const auto namesATerm = [&](QStringView rest) {
        return std::any_of(terms.cbegin(), terms.cend(), [&](const QString& term) {
            if (!rest.startsWith(term))
                return false;
            // The name ends there, so that "Winzer" is not taken for "Winzerei".
            return rest.size() == term.size() ||
                   QStringLiteral(".;,) ").contains(rest.at(term.size()));
        });
    };
    QStringList dangling;
    int checked = 0;
    for (qint64 row = 0; row < table.count(); ++row) {
        const QString explanation = table.cell(row, 1);
        auto it = reference.globalMatch(explanation);
        while (it.hasNext()) {
            const QStringView rest = QStringView(explanation).mid(it.next().capturedEnd());
            if (rest.startsWith(u"dort"))
                continue; // the term named just before
            ++checked;
            if (!namesATerm(rest))
                dangling.append(table.cell(row, 0) + QStringLiteral(" → ") +
                                rest.left(30).toString());
        }
    }
    QVERIFY(checked > 20); // the pattern still finds the references
    QVERIFY2(dangling.isEmpty(), qPrintable(dangling.join(QStringLiteral(", "))));
}

void TestInstallation::lexiconIsRecognised_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("lexicon");

    const QByteArray header = "Quarzlindhain - Lexikondatei\n\nHufe#Bauernland#Recht#hide\n";
    QTest::newRow("by its ending") << "Familie.lex" << QByteArray("anything") << true;
    QTest::newRow("ending in capitals") << "LEXIKON.LEX" << QByteArray("anything") << true;
    QTest::newRow("ending in mixed case") << "Familie.Lex" << QByteArray("anything") << true;
    QTest::newRow("first line, no ending") << "Familienbegriffe" << header << true;
    QTest::newRow("first line, unknown ending") << "begriffe.sammlung" << header << true;
    QTest::newRow("first line after a byte-order mark")
        << "Familienbegriffe" << QByteArray("\xef\xbb\xbf") + header << true;
    QTest::newRow("other text, no ending") << "Notizen" << QByteArray("Brot und Butter\n") << false;
    QTest::newRow("header not on the first line")
        << "Notizen" << QByteArray("\nQuarzlindhain - Lexikondatei\n") << false;
}

void TestInstallation::lexiconIsRecognised() {
    if (installPrefix().isEmpty())
        QSKIP("needs VELTRA_INSTALL_PREFIX with an updated MIME database (tools/check-install.sh)");
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, lexicon);

    QTemporaryDir folder;
    const QString path = folder.filePath(name);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    QCOMPARE(type.name() == lexiconType, lexicon);
    if (lexicon)
        QCOMPARE(type.comment(), QStringLiteral("Veltra-Lexikon"));
}

QTEST_MAIN(TestInstallation)
#include "tst_installation.moc"
