#include "lexicon/startlexicon.h"
#include "support/files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
const QByteArray starterBytes = "Quarzlindhain - Lexikondatei\n\nHufe#Bauernland#Recht#hide\n";
const QByteArray ownBytes = "Quarzlindhain - Lexikondatei\n\nEigener Begriff#selbst#Beruf#\n";

// Writes the file, making its folder first (the user data folder does not exist yet).
void writeFileAndFolder(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeFile(path, bytes);
}

// A program folder laid out as a build folder (only the program) or as an installed prefix
// (bin/ beside share/veltra/Lexikon.LEX), and a user data folder that does not exist yet.
struct Layout {
    QTemporaryDir root;
    QString programFolder;
    QString userData;
    QString starter;

    explicit Layout(bool installed) {
        programFolder = root.filePath(QStringLiteral("prefix/bin"));
        QDir().mkpath(programFolder);
        starter = root.filePath(QStringLiteral("prefix/share/veltra/Lexikon.LEX"));
        if (installed)
            writeFileAndFolder(starter, starterBytes);
        userData = root.filePath(QStringLiteral("home/.local/share/Veltra"));
    }
    QString own() const { return QDir(userData).filePath(QStringLiteral("Lexikon.LEX")); }
};
} // namespace

class TestStartLexicon : public QObject {
    Q_OBJECT
private slots:
    void builtProgramUsesTheLexiconBesideIt();
    void installedProgramCopiesTheStarterOnFirstStart();
    void installedProgramKeepsTheUsersOwnLexicon();
    void copyIsWritableByItsOwner();
    void starterInTheWrongPlaceIsNotAnInstallation_data();
    void starterInTheWrongPlaceIsNotAnInstallation();
    void userFolderThatCannotBeCreatedLeavesThePath();
    void namedFileIsOpenedInstead_data();
    void namedFileIsOpenedInstead();
};

void TestStartLexicon::builtProgramUsesTheLexiconBesideIt() {
    Layout layout(false);
    const StartLexicon start = StartLexicons::choose(layout.programFolder, layout.userData, {});
    QCOMPARE(start.path, QDir(layout.programFolder).filePath(QStringLiteral("Lexikon.LEX")));
    QVERIFY(!start.namedByUser);
    QVERIFY(!QFileInfo::exists(layout.userData)); // nothing is created for a built program
}

void TestStartLexicon::installedProgramCopiesTheStarterOnFirstStart() {
    Layout layout(true);
    QCOMPARE(StartLexicons::installedStarter(layout.programFolder),
             QDir::cleanPath(layout.starter));
    const StartLexicon start = StartLexicons::choose(layout.programFolder, layout.userData, {});
    QCOMPARE(start.path, layout.own());
    QVERIFY(!start.namedByUser);
    QCOMPARE(readFile(layout.own()), starterBytes);
    QCOMPARE(readFile(layout.starter), starterBytes); // the installed file is only read
}

void TestStartLexicon::installedProgramKeepsTheUsersOwnLexicon() {
    Layout layout(true);
    writeFileAndFolder(layout.own(), ownBytes);
    QCOMPARE(StartLexicons::prepareDefaultLexicon(layout.programFolder, layout.userData),
             layout.own());
    QCOMPARE(readFile(layout.own()), ownBytes);

    // An empty own lexicon is the user's too: saved empty on purpose, never refilled.
    writeFileAndFolder(layout.own(), {});
    StartLexicons::prepareDefaultLexicon(layout.programFolder, layout.userData);
    QCOMPARE(readFile(layout.own()), QByteArray());
}

void TestStartLexicon::copyIsWritableByItsOwner() {
    Layout layout(true);
    QFile::setPermissions(layout.starter, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    StartLexicons::prepareDefaultLexicon(layout.programFolder, layout.userData);
    QVERIFY(QFile::permissions(layout.own()) & QFile::WriteOwner);
    QVERIFY(!(QFile::permissions(layout.starter) & QFile::WriteOwner));
}

void TestStartLexicon::starterInTheWrongPlaceIsNotAnInstallation_data() {
    QTest::addColumn<QString>("place"); // relative to the layout's root
    QTest::addColumn<bool>("asFolder");
    QTest::newRow("beside the program")
        << QStringLiteral("prefix/bin/share/veltra/Lexikon.LEX") << false;
    QTest::newRow("another file name")
        << QStringLiteral("prefix/share/veltra/lexikon.lex") << false;
    QTest::newRow("a folder of that name")
        << QStringLiteral("prefix/share/veltra/Lexikon.LEX") << true;
}

void TestStartLexicon::starterInTheWrongPlaceIsNotAnInstallation() {
    QFETCH(QString, place);
    QFETCH(bool, asFolder);
    Layout layout(false);
    const QString path = layout.root.filePath(place);
    if (asFolder)
        QVERIFY(QDir().mkpath(path));
    else
        writeFileAndFolder(path, starterBytes);
    if (QFileInfo::exists(layout.starter) && !asFolder)
        QSKIP("this file system ignores letter case");
    QCOMPARE(StartLexicons::installedStarter(layout.programFolder), QString());
    QCOMPARE(StartLexicons::prepareDefaultLexicon(layout.programFolder, layout.userData),
             QDir(layout.programFolder).filePath(QStringLiteral("Lexikon.LEX")));
    QVERIFY(!QFileInfo::exists(layout.userData));
}

void TestStartLexicon::userFolderThatCannotBeCreatedLeavesThePath() {
    Layout layout(true);
    // A plain file where the user's data folder would go.
    writeFileAndFolder(layout.userData, "no folder");
    QCOMPARE(StartLexicons::prepareDefaultLexicon(layout.programFolder, layout.userData),
             layout.own());
    QVERIFY(!QFileInfo::exists(layout.own()));
    QCOMPARE(readFile(layout.userData), QByteArray("no folder"));
}

void TestStartLexicon::namedFileIsOpenedInstead_data() {
    QTest::addColumn<bool>("installed");
    QTest::newRow("built program") << false;
    QTest::newRow("installed program") << true;
}

void TestStartLexicon::namedFileIsOpenedInstead() {
    QFETCH(bool, installed);
    Layout layout(installed);
    const QString previous = QDir::currentPath();
    QVERIFY(QDir::setCurrent(layout.root.path()));
    const StartLexicon start =
        StartLexicons::choose(layout.programFolder, layout.userData, QStringLiteral("neu.lex"));
    QDir::setCurrent(previous);
    QCOMPARE(start.path, layout.root.filePath(QStringLiteral("neu.lex"))); // made absolute
    QVERIFY(start.namedByUser);
    // The user's own lexicon is not needed for this run and is not created.
    QVERIFY(!QFileInfo::exists(layout.own()));
}

QTEST_GUILESS_MAIN(TestStartLexicon)
#include "tst_startlexicon.moc"
