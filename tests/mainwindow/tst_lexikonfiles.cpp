/*
 * Checks the main window's lexicon file handling: loading the default lexicon at start, opening,
 * merging, saving with and without a current file, refused saves, the close question, and how
 * failure reports are worded and shortened. Each test builds a WindowFixture, optionally from the
 * bytes that then appear as Lexikon.LEX in its temporary folder, and queues answers on the
 * scripted prompts before the window acts. Afterwards it compares the recorded questions, notices
 * and failures, the table's terms and the bytes on disk with what each case expects. Answers are
 * consumed in queue order, so a prompt with nothing queued counts as cancelled.
 */
#include "lexicon/filetypes.h"
#include "lexicon/lexicontable.h"
#include "mainwindow/lexikon.h"
#include "mainwindow/prompts.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/windowfixture.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Lets QTest data columns hold std::exception_ptr, so failureMessages_data can pass a ready-made
// exception for each row.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {
// The header line alone; files below add a further "\n", because the line after the header holds
// column headings or is blank, not a row.
const QByteArray header = lexiconFileHeader + "\n";
// The save question and its caption joined by "|", the form in which the scripted prompts record
// an askSave call.
const QString changedQuestion =
    QStringLiteral("Das Lexikon wurde verändert. Wollen Sie es sichern?|Lexikon sichern");

// The first column of every row in table order, so cases can compare the table by term alone.
QStringList terms(Lexikon& window) {
    QStringList result;
    for (qint64 r = 0; r < window.table().count(); ++r)
        result.append(window.table().cell(r, 0));
    return result;
}

using Fixture = WindowFixture;
} // namespace

class TestLexikonFiles : public QObject {
    Q_OBJECT
private slots:
    void startUp_data();
    void startUp();
    void openingAskesForAFile();
    void cancelledOpenKeepsRowsButForgetsTheFile();
    void openingWithUnsavedChangesAsksFirst_data();
    void openingWithUnsavedChangesAsksFirst();
    void mergingKeepsTheCurrentFile();
    void saveButtonSortsAndWrites();
    void plainSaveWithoutFileAsksForOne();
    void realSaveDialogKeepsTheName_data();
    void realSaveDialogKeepsTheName();
    void refusedSavesKeepTheFileAndTheChanges_data();
    void refusedSavesKeepTheFileAndTheChanges();
    void closePrompt_data();
    void closePrompt();
    void failureMessages_data();
    void failureMessages();
    void longLinesInMessagesAreCut();
    void readFailureIsReportedWithTheRoutineLabel();
};

// An empty QByteArray means no default file is written; a first line that is not the header gives
// the notice "Falsche Daten" and leaves the table empty.
void TestLexikonFiles::startUp_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QStringList>("notices");
    QTest::newRow("no default lexicon") << QByteArray() << QStringList{} << QStringList{};
    QTest::newRow("default lexicon is loaded") << header + "\nPate#Taufzeuge\nAhne#Vorfahr\n"
                                               << QStringList{"Pate", "Ahne"} << QStringList{};
    QTest::newRow("wrong first line")
        << QByteArray("Irgendwas\n") << QStringList{} << QStringList{"Falsche Daten"};
}

void TestLexikonFiles::startUp() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, terms);
    QFETCH(QStringList, notices);
    Fixture f(file);
    QCOMPARE(f.window->windowTitle(), QStringLiteral("Veltra"));
    // A default lexicon that exists but was refused is not the save target.
    QCOMPARE(f.window->LexikonDatei(), notices.isEmpty() ? f.path("Lexikon.LEX") : QString());
    QCOMPARE(::terms(*f.window), terms);
    QCOMPARE(f.prompts->notices(), notices);
    QVERIFY(f.prompts->failures().isEmpty());
    if (!file.isNull()) // otherwise the timer sets the count
        QCOMPARE(ui::Label2(*f.window)->text(), QString::number(terms.size()));
    // A fresh start leaves the search position at the first row and the lexicon unchanged,
    // whichever file was found.
    QCOMPARE(f.window->Suchstart(), 0);
    QVERIFY(!f.window->LexChanged());
}

// The flag is cleared first so the open goes straight to the file question without a save question
// taking an answer from the queues.
void TestLexikonFiles::openingAskesForAFile() {
    Fixture f;
    writeFile(f.path("andere.lex"), header + "\n<Title>#W#B#T#E\nZins#Abgabe\n");
    f.prompts->openAnswers.enqueue(f.path("andere.lex"));
    f.window->setLexChanged(false);
    QTest::mouseClick(ui::PushButton1(*f.window), Qt::LeftButton);
    // The folder offered is the desktop when that folder exists, otherwise the home folder.
    QCOMPARE(f.prompts->openTitles, QStringList{"Wähle Lexikon"});
    QCOMPARE(
        f.prompts->openFolders,
        QStringList{
            QFileInfo(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)).isDir()
                ? QStandardPaths::writableLocation(QStandardPaths::DesktopLocation)
                : QDir::homePath()});
    QCOMPARE(terms(*f.window), QStringList{"Zins"});
    // The line after the header, "<Title>#W#B#T#E", supplies the headings: the first field is
    // dropped and the four others become the headings.
    QCOMPARE(f.window->table().headings(), QStringList({"W", "B", "T", "E"}));
    QCOMPARE(f.window->LexikonDatei(), f.path("andere.lex"));
    QCOMPARE(ui::Label2(*f.window)->text(), QStringLiteral("1"));
}

// No open answer is queued, so the file question counts as cancelled: the rows loaded at start
// stay, but the window forgets Lexikon.LEX as its save target.
void TestLexikonFiles::cancelledOpenKeepsRowsButForgetsTheFile() {
    Fixture f(header + "\nPate#x\n");
    f.window->openLexicon();
    QCOMPARE(terms(*f.window), QStringList{"Pate"});
    QVERIFY(f.window->LexikonDatei().isEmpty());
    QVERIFY(f.prompts->notices().isEmpty());
}

void TestLexikonFiles::openingWithUnsavedChangesAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("terms");
    QTest::addColumn<QByteArray>("defaultFileAfter");
    // The default file as written at start; only the Save row expects it rewritten.
    const QByteArray original = header + "\nPate#x\n";
    QTest::newRow("cancel keeps everything")
        << int(Prompts::SaveAnswer::Cancel) << QStringList{"Pate", "Neu"} << original;
    QTest::newRow("closing the question keeps everything")
        << int(Prompts::SaveAnswer::Closed) << QStringList{"Pate", "Neu"} << original;
    QTest::newRow("don't save opens the other file")
        << int(Prompts::SaveAnswer::DontSave) << QStringList{"Zins"} << original;
    // Saving before the open pads each row to four fields: "Pate#x" becomes "Pate#x##" and the new
    // "Neu" row becomes "Neu###".
    QTest::newRow("save writes first, then opens")
        << int(Prompts::SaveAnswer::Save) << QStringList{"Zins"} << header + "\nPate#x##\nNeu###\n";
}

void TestLexikonFiles::openingWithUnsavedChangesAsksFirst() {
    QFETCH(int, answer);
    QFETCH(QStringList, terms);
    QFETCH(QByteArray, defaultFileAfter);
    Fixture f(header + "\nPate#x\n");
    writeFile(f.path("andere.lex"), header + "\nZins#Abgabe\n");
    f.window->table().appendRow("Neu");
    f.window->setLexChanged(true);
    f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer(answer));
    f.prompts->openAnswers.enqueue(f.path("andere.lex"));
    f.window->openLexicon();
    QCOMPARE(f.prompts->texts("askSave"), QStringList{changedQuestion});
    QCOMPARE(::terms(*f.window), terms);
    QCOMPARE(readFile(f.path("Lexikon.LEX")), defaultFileAfter);
    // Only when the open was abandoned does the default file remain the current one.
    if (terms == QStringList{"Pate", "Neu"})
        QCOMPARE(f.window->LexikonDatei(), f.path("Lexikon.LEX"));
}

// Setting the caption to "Lexikon hinzu" makes the same button merge instead of replace. In
// dazu.lex the header has no blank line after it, so "Verloren#x" takes the headings' place and is
// no row. "ahne#VORFAHR" equals "Ahne#Vorfahr" but for case and is removed. The two Taufe rows
// differ in explanation and both stay, and the empty line is a row whose empty term sorts first.
// That gives 5 rows.
void TestLexikonFiles::mergingKeepsTheCurrentFile() {
    Fixture f(header + "\nTaufe#Sakrament\nAhne#Vorfahr\n");
    writeFile(f.path("dazu.lex"),
              header + "Verloren#x\nahne#VORFAHR\nBauer#Landwirt\n\nTaufe#anders\n");
    f.prompts->openAnswers.enqueue(f.path("dazu.lex"));
    ui::PushButton1(*f.window)->setText("Lexikon hinzu");
    QTest::mouseClick(ui::PushButton1(*f.window), Qt::LeftButton);
    QCOMPARE(f.prompts->openTitles, QStringList{"Wähle Lexikon"});
    // Sorted by term; the entry equal but for letter case is gone; the empty line is a row.
    QCOMPARE(terms(*f.window), QStringList({"", "Ahne", "Bauer", "Taufe", "Taufe"}));
    QCOMPARE(f.window->LexikonDatei(), f.path("Lexikon.LEX"));
    QVERIFY(f.window->LexChanged());
    QCOMPARE(ui::Label2(*f.window)->text(), QStringLiteral("5"));
}

// The lambda samples the button while the table announces its sort, which shows the caption and
// state during sorting, not only before and after.
void TestLexikonFiles::saveButtonSortsAndWrites() {
    Fixture f(header + "\nzins#Abgabe\nAhne#Vorfahr<br>früher\n");
    f.window->setLexChanged(true);
    QString captionWhileSorting;
    connect(&f.window->table(), &QAbstractItemModel::layoutAboutToBeChanged, this, [&] {
        captionWhileSorting = ui::sichern(*f.window)->text() +
                              (ui::sichern(*f.window)->isEnabled() ? " enabled" : " disabled");
    });
    QTest::mouseClick(ui::sichern(*f.window), Qt::LeftButton);
    QCOMPARE(captionWhileSorting, QStringLiteral("Sortiere disabled"));
    // Written sorted by term ("Ahne" before "zins"), with "<br>" kept as read and each row padded
    // to four fields.
    QCOMPARE(readFile(f.path("Lexikon.LEX")),
             header + "\nAhne#Vorfahr<br>früher##\nzins#Abgabe##\n");
    QVERIFY(!f.window->LexChanged());
    QCOMPARE(ui::sichern(*f.window)->text(), QStringLiteral("Lexikon sichern"));
    QVERIFY(ui::sichern(*f.window)->isEnabled());
    QVERIFY(f.prompts->notices().isEmpty());
}

// Without a current file a plain save must ask for a name. The proposal ends in "/Lexikon.LEX"
// even though no file is set.
void TestLexikonFiles::plainSaveWithoutFileAsksForOne() {
    Fixture f;
    f.window->setLexikonDatei({});
    f.window->table().appendRow("Pate");
    f.window->setLexChanged(true);
    // Cancelled: nothing written, and the changes still count as unsaved.
    f.window->saveLexicon(false);
    QCOMPARE(f.prompts->texts("save").size(), 1);
    QVERIFY(f.prompts->texts("save").first().endsWith("/Lexikon.LEX"));
    QVERIFY(f.window->LexChanged());
    // Chosen: written, and the chosen file stays the current one.
    f.prompts->saveFileAnswers.enqueue(f.path("neu.lex"));
    f.window->saveLexicon(false);
    QCOMPARE(readFile(f.path("neu.lex")), header + "\nPate###\n");
    QCOMPARE(f.window->LexikonDatei(), f.path("neu.lex"));
    QVERIFY(!f.window->LexChanged());
    // Save as asks again even with a current file.
    f.prompts->saveFileAnswers.enqueue(f.path("kopie.lex"));
    f.window->saveLexicon(true);
    QCOMPARE(readFile(f.path("kopie.lex")), header + "\nPate###\n");
    QCOMPARE(f.window->LexikonDatei(), f.path("kopie.lex"));
}

// The real dialog, not the scripted one: Qt's own dialog rewrites a proposed suffix to the chosen
// filter's, and a default suffix would change a typed name.
void TestLexikonFiles::realSaveDialogKeepsTheName_data() {
    // An empty typed name means the proposed name is accepted unchanged.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("proposed name accepted") << QString() << "Lexikon.LEX";
    QTest::newRow("typed name in another letter case") << "anderes.Lex"
                                                       << "anderes.Lex";
    QTest::newRow("typed name without suffix") << "ohneEndung"
                                               << "ohneEndung";
}

// saveFile blocks in the dialog's own event loop, so a zero-delay timer is what runs inside it to
// find and answer the dialog. A failing QVERIFY in the lambda leaves only the lambda, which is why
// the test checks answered afterwards.
void TestLexikonFiles::realSaveDialogKeepsTheName() {
    QFETCH(QString, typed);
    QFETCH(QString, written);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QString proposed;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        // "fileNameEdit" is the object name of the name field in Qt's widget-based file dialog.
        auto* nameField = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY(nameField);
        proposed = nameField->text();
        if (!typed.isEmpty()) {
            nameField->selectAll();
            QTest::keyClicks(nameField, typed);
        }
        QTest::keyClick(nameField, Qt::Key_Return);
        answered = true;
    });
    SystemPrompts prompts;
    const QString chosen = prompts.saveFile(
        nullptr, QDir(folder.path()).filePath(QStringLiteral("Lexikon.LEX")),
        FileTypes::shared().dialogFilters(), FileTypes::shared().preferredDialogFilter());
    QVERIFY(answered);
    QCOMPARE(proposed, QStringLiteral("Lexikon.LEX"));
    // The name comes back exactly as typed: "anderes.Lex" keeps its letter case and "ohneEndung"
    // gets no suffix added.
    QCOMPARE(chosen, QDir(folder.path()).filePath(written));
}

// Three ways a save is refused, each with its own notice text.
void TestLexikonFiles::refusedSavesKeepTheFileAndTheChanges_data() {
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("notice");
    QTest::newRow("write-protected file") << "protected"
                                          << "Die Datei ist schreibgeschützt!";
    QTest::newRow("folder removed")
        << "no folder"
        << "Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. Bitte sichern Sie "
           "das Lexikon in einem anderen Verzeichnis.";
    QTest::newRow("a folder in the file's place") << "folder"
                                                  << "Datei konnte nicht gesichert werden!";
}

// The file is made read-only, the save target is pointed into the missing folder "weg", or it is
// pointed at an existing folder "Ordner". In each case the old file keeps its bytes, the changes
// stay unsaved and the button caption is restored.
void TestLexikonFiles::refusedSavesKeepTheFileAndTheChanges() {
    QFETCH(QString, situation);
    QFETCH(QString, notice);
    const QByteArray original = header + "\nAlt#bleibt\n";
    Fixture f(original);
    f.window->table().appendRow("Neu");
    f.window->setLexChanged(true);
    if (situation == "protected") {
        QVERIFY(::chmod(QFile::encodeName(f.path("Lexikon.LEX")).constData(), 0444) == 0);
    } else if (situation == "no folder") {
        f.window->setLexikonDatei(f.path("weg/Lexikon.LEX"));
    } else {
        QVERIFY(QDir(f.folder.path()).mkdir("Ordner"));
        f.window->setLexikonDatei(f.path("Ordner"));
    }
    QTest::mouseClick(ui::sichern(*f.window), Qt::LeftButton);
    QCOMPARE(f.prompts->notices(), QStringList{notice});
    QVERIFY(f.prompts->failures().isEmpty());
    QVERIFY(f.window->LexChanged());
    QCOMPARE(readFile(f.path("Lexikon.LEX")), original);
    QCOMPARE(ui::sichern(*f.window)->text(), QStringLiteral("Lexikon sichern"));
}

// An answer of -1 queues nothing, because no question is expected when nothing changed.
void TestLexikonFiles::closePrompt_data() {
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<bool>("staysOpen");
    QTest::addColumn<bool>("written");
    QTest::newRow("no changes: closes without asking") << false << -1 << true << false << false;
    QTest::newRow("save: writes in the order shown, closes")
        << true << int(Prompts::SaveAnswer::Save) << true << false << true;
    QTest::newRow("save that fails: stays open")
        << true << int(Prompts::SaveAnswer::Save) << false << true << false;
    QTest::newRow("don't save: closes")
        << true << int(Prompts::SaveAnswer::DontSave) << true << false << false;
    QTest::newRow("cancel: stays open")
        << true << int(Prompts::SaveAnswer::Cancel) << true << true << false;
    QTest::newRow("question closed: stays open")
        << true << int(Prompts::SaveAnswer::Closed) << true << true << false;
}

// The window is shown and exposed so that close() runs the real close handling. Visibility
// afterwards tells whether closing was refused; making the file read-only makes the chosen save
// fail.
void TestLexikonFiles::closePrompt() {
    QFETCH(bool, changed);
    QFETCH(int, answer);
    QFETCH(bool, writable);
    QFETCH(bool, staysOpen);
    QFETCH(bool, written);
    const QByteArray original = header + "\nZins#a\n";
    Fixture f(original);
    f.window->table().appendRow("Ahne");
    f.window->setLexChanged(changed);
    if (answer >= 0)
        f.prompts->saveAnswers.enqueue(Prompts::SaveAnswer(answer));
    if (!writable)
        QVERIFY(::chmod(QFile::encodeName(f.path("Lexikon.LEX")).constData(), 0444) == 0);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.window->close();
    QCOMPARE(f.window->isVisible(), staysOpen);
    QCOMPARE(f.prompts->texts("askSave"), changed ? QStringList{changedQuestion} : QStringList{});
    // Unlike the save button, closing writes the rows as they stand: "Zins" before the appended
    // "Ahne", not sorted.
    QCOMPARE(readFile(f.path("Lexikon.LEX")),
             written ? header + "\nZins#a##\nAhne###\n" : original);
}

// Each exception type adds its own "(Fehlermeldung: …)" name to the routine label. A runtime_error
// adds none, and AsEmptyText drops the name even for out_of_range.
void TestLexikonFiles::failureMessages_data() {
    QTest::addColumn<std::exception_ptr>("error");
    QTest::addColumn<bool>("passed");
    QTest::addColumn<QString>("message");
    const QString start = QStringLiteral("Fehler in der Routine >Lexikon/LexikonLaden");
    QTest::newRow("null reference") << std::make_exception_ptr(NilObjectError()) << true
                                    << start + "(Fehlermeldung: NilObjectException)";
    QTest::newRow("index out of bounds") << std::make_exception_ptr(std::out_of_range("x")) << true
                                         << start + "(Fehlermeldung: OutOfBoundsException)";
    QTest::newRow("memory exhausted") << std::make_exception_ptr(std::bad_alloc()) << true
                                      << start + "(Fehlermeldung: OutOfMemoryException)";
    QTest::newRow("illegal cast, spelled as shown")
        << std::make_exception_ptr(std::bad_cast()) << true
        << start + "(Fehlermeldung: IllealCastException)";
    QTest::newRow("file error has no kind")
        << std::make_exception_ptr(std::runtime_error("kein Zugriff")) << true << start;
    QTest::newRow("a routine that passes an empty text")
        << std::make_exception_ptr(std::out_of_range("x")) << false << start;
}

// guarded runs the lambda under the given routine label; the thrown exception must surface as
// exactly one failure report and no crash.
void TestLexikonFiles::failureMessages() {
    QFETCH(std::exception_ptr, error);
    QFETCH(bool, passed);
    QFETCH(QString, message);
    Fixture f;
    f.window->guarded(QStringLiteral("Lexikon/LexikonLaden"),
                      passed ? ReportFailure::Caught : ReportFailure::AsEmptyText,
                      [&] { std::rethrow_exception(error); });
    QCOMPARE(f.prompts->failures(), QStringList{message});
}

// A failure report quoting a 2 MB line: each line cut to a few hundred characters with "…",
// so that the dialog fits on the screen and appears at once.
void TestLexikonFiles::longLinesInMessagesAreCut() {
    // The label and the 2,000,000-character line form one message line. It is cut to
    // longestMessageLine characters plus "…", and the exception name follows the ellipsis uncut.
    Fixture f;
    const QString line = QString(2'000'000, QLatin1Char('x'));
    f.window->guarded(QStringLiteral("Lexikon/LexikonSichern; Zeile=") + line,
                      ReportFailure::Caught, [] { throw std::out_of_range("x"); });
    const QString cut = QString(longestMessageLine, QLatin1Char('x')) + QChar(0x2026);
    QCOMPARE(
        f.prompts->failures(),
        QStringList{
            QStringLiteral("Fehler in der Routine >") +
            (QStringLiteral("Lexikon/LexikonSichern; Zeile=") + line).left(longestMessageLine) +
            QChar(0x2026) + QStringLiteral("(Fehlermeldung: OutOfBoundsException)")});
    // In a notice each line is cut on its own: "Kurz" and "Ende" stay whole and only the long
    // middle line is shortened.
    f.window->hinweis(QStringLiteral("Kurz\n") + line + QStringLiteral("\nEnde"));
    QCOMPARE(f.prompts->notices(),
             QStringList{QStringLiteral("Kurz\n") + cut + QStringLiteral("\nEnde")});
    // A character outside the basic plane is not cut in half.
    const QString emoji = QString(longestMessageLine - 1, QLatin1Char('y')) +
                          QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zzz");
    QCOMPARE(shortenedLines(emoji),
             QString(longestMessageLine - 1, QLatin1Char('y')) + QChar(0x2026));
}

// A folder named kein.lex cannot be read as a file. The failure carries only the routine label,
// and the rows loaded at start are kept.
void TestLexikonFiles::readFailureIsReportedWithTheRoutineLabel() {
    Fixture f(header + "\nPate#x\n");
    QVERIFY(QDir(f.folder.path()).mkdir("kein.lex"));
    f.prompts->openAnswers.enqueue(f.path("kein.lex"));
    f.window->openLexicon();
    QCOMPARE(f.prompts->failures(), QStringList{"Fehler in der Routine >Lexikon/LexikonLaden"});
    QCOMPARE(terms(*f.window), QStringList{"Pate"});
}

// The test class is declared in this .cpp, so its moc output must be included here for Q_OBJECT to
// link.
QTEST_MAIN(TestLexikonFiles)
#include "tst_lexikonfiles.moc"
