#include "lexicon/lexicontable.h"
#include "lexicon/startlexicon.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/scriptedprompts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray lexicon = "Quarzlindhain - Lexikondatei\n\n"
                           "Hufe#Bauernland#Recht#hide\n"
                           "Oheim#Onkel#Verwandtschaft#uncle\n";
const QByteArray emptyLexicon = "Quarzlindhain - Lexikondatei\n\n";
const QString wrongData = QStringLiteral("Falsche Daten");

} // namespace

// The lexicon a window opens at start-up when the user named a file on the command line.
class TestStartFile : public QObject {
    Q_OBJECT
private slots:
    void namedFile_data();
    void namedFile();
};

void TestStartFile::namedFile_data() {
    QTest::addColumn<QByteArray>("content"); // null: no file; "<folder>": a folder of that name
    QTest::addColumn<bool>("named");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("keptAsTarget");    // LexikonDatei is the file afterwards
    QTest::addColumn<QString>("shown");        // "notice:<text>" or "failure", or nothing
    QTest::addColumn<QByteArray>("afterSave"); // the file after "Lexikon sichern"

    QTest::newRow("a lexicon") << lexicon << true << 2 << true << QString() << lexicon;
    QTest::newRow("a file that does not exist yet")
        << QByteArray() << true << 0 << true
        << "notice:Die Datei %1 gibt es noch nicht; sie wird beim Sichern angelegt."
        << emptyLexicon;
    QTest::newRow("a text file is refused")
        << QByteArray("Einkaufsliste\nBrot\n") << true << 0 << false << "notice:" + wrongData
        << QByteArray("Einkaufsliste\nBrot\n");
    QTest::newRow("a family-tree export is refused")
        << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n") << true << 0 << false
        << "notice:" + wrongData << QByteArray("0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n");
    QTest::newRow("a folder cannot be read")
        << QByteArray("<folder>") << true << 0 << false << "failure" << QByteArray("<folder>");
    QTest::newRow("the default lexicon missing: no notice")
        << QByteArray() << false << 0 << true << QString() << emptyLexicon;
}

void TestStartFile::namedFile() {
    QFETCH(QByteArray, content);
    QFETCH(bool, named);
    QFETCH(int, rows);
    QFETCH(bool, keptAsTarget);
    QFETCH(QString, shown);
    QFETCH(QByteArray, afterSave);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Familie.lex"));
    if (content == "<folder>") {
        QVERIFY(QDir().mkdir(path));
    } else if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    auto scripted = std::make_unique<ScriptedPrompts>();
    ScriptedPrompts* prompts = scripted.get();
    Lexikon window(std::move(scripted), StartLexicon{path, named});

    QCOMPARE(window.table().count(), qint64(rows));
    QCOMPARE(window.LexikonDatei(), keptAsTarget ? path : QString());
    QVERIFY(!window.LexChanged());
    if (shown == QLatin1String("failure")) {
        QCOMPARE(prompts->failures().size(), 1);
        QVERIFY(prompts->notices().isEmpty());
    } else {
        QVERIFY2(prompts->failures().isEmpty(), qPrintable(prompts->failures().join('\n')));
        const QStringList expected =
            shown.isEmpty() ? QStringList()
                            : QStringList{shown.mid(7).arg(QDir::toNativeSeparators(path))};
        QCOMPARE(prompts->notices(), expected);
    }

    // Saving writes only to a file that was read or does not exist yet; otherwise it asks for
    // a file (cancelled here) and leaves the named one as it was.
    prompts->shown.clear();
    window.saveLexicon(false);
    QCOMPARE(prompts->texts(QStringLiteral("save")).size(), keptAsTarget ? 0 : 1);
    if (content == "<folder>")
        QVERIFY(QFileInfo(path).isDir());
    else
        QCOMPARE(readFile(path), afterSave);
}

QTEST_MAIN(TestStartFile)
#include "tst_startfile.moc"
