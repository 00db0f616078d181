/*
 * Checks parseCommandLine, which turns the arguments into an action, an optional file, text for
 * the terminal and an exit status. Each row gives only the arguments after the program's name.
 * parse adds a program path in front and passes "1.0" as the version. It then compares the action
 * and file exactly, but needs the expected text only as a part of the output.
 */
#include "app/commandline.h"

#include <QtTest>

// Registers the action enum as a meta-type, so it can be a data column and be read back by QFETCH.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data() {
    using A = CommandLine::Action;
    QTest::addColumn<QStringList>("arguments"); // after the program's name
    QTest::addColumn<A>("action");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("output"); // a part of the text for the terminal

    QTest::newRow("nothing") << QStringList() << A::Run << QString() << QString();
    QTest::newRow("a file") << QStringList{"Ahnen.lex"} << A::Run << "Ahnen.lex" << QString();
    QTest::newRow("a file with blanks and umlauts")
        << QStringList{"/home/anna/Familienbücher/Mein Lexikon.LEX"} << A::Run
        << "/home/anna/Familienbücher/Mein Lexikon.LEX" << QString();
    // "--" ends the options, so the "-v" after it is the file's name and not the version option.
    QTest::newRow("a file named like an option, after --")
        << QStringList{"--", "-v"} << A::Run << "-v" << QString();
    // "-platform" takes "offscreen" as its value and "-reverse" is passed over, so only
    // "Ahnen.lex" is left as the file.
    QTest::newRow("the toolkit's options are left to it")
        << QStringList{"-platform", "offscreen", "-reverse", "Ahnen.lex"} << A::Run << "Ahnen.lex"
        << QString();
    QTest::newRow("--help") << QStringList{"--help"} << A::ShowHelp << QString()
                            << "Aufruf: veltra [Optionen] [Datei]";
    // A help option wins over a file given before it, and the file is then not reported.
    QTest::newRow("-h with a file") << QStringList{"Ahnen.lex", "-h"} << A::ShowHelp << QString()
                                    << "-v, --version  Zeigt die Versionsnummer an";
    QTest::newRow("--version") << QStringList{"--version"} << A::ShowVersion << QString()
                               << "Veltra 1.0\n";
    QTest::newRow("-v") << QStringList{"-v"} << A::ShowVersion << QString() << "Veltra 1.0\n";
    QTest::newRow("unknown option") << QStringList{"--farbe"} << A::Refuse << QString()
                                    << "Unbekannte Option „farbe“.\nHilfe zeigt: veltra --help";
    // "-hv" is not split into -h and -v; it is refused as one option named "hv".
    QTest::newRow("letters run together are one unknown option")
        << QStringList{"-hv"} << A::Refuse << QString() << "Unbekannte Option „hv“.";
    QTest::newRow("toolkit option without its value")
        << QStringList{"-platform"} << A::Refuse << QString() << "Der Option -platform fehlt";
    QTest::newRow("two files") << QStringList{"a.lex", "b.lex"} << A::Refuse << QString()
                               << "Es kann nur eine Datei angegeben werden, nicht 2.";
}

void TestCommandLine::parse() {
    QFETCH(QStringList, arguments);
    QFETCH(CommandLine::Action, action);
    QFETCH(QString, file);
    QFETCH(QString, output);
    const CommandLine result = parseCommandLine(
        QStringList{QStringLiteral("/usr/bin/veltra")} + arguments, QStringLiteral("1.0"));
    QCOMPARE(result.action, action);
    QCOMPARE(result.file, file);
    // A part of the output is enough, so a row can check one telling sentence of the help text; on
    // failure the whole output is printed.
    QVERIFY2(result.output.contains(output), qPrintable(result.output));
    // The output is empty exactly when the action is Run.
    QCOMPARE(result.output.isEmpty(), action == CommandLine::Action::Run);
    // A refusal exits with status 2; every other action exits with 0.
    QCOMPARE(result.exitStatus(), action == CommandLine::Action::Refuse ? 2 : 0);
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
