// "Exportieren..." and "Importieren..." in the main window: which rows go out, what the user is
// told, and the import as one step of the undo history.
#include "lexicon/lexicontable.h"
#include "mainwindow/lexikon.h"
#include "support/files.h"
#include "support/lexikoncontrols.h"
#include "support/windowfixture.h"
#include "support/workbookfixtures.h"

#include <QDir>
#include <QItemSelectionModel>
#include <QUndoStack>
#include <QtTest>

#include <sys/stat.h>

namespace {
// Three entries whose four '#'-separated fields follow the export header order Begriff, Deutsch,
// Art, Englisch; Zoll has an empty Art field.
const QByteArray lexicon = lexiconFileHeader + "\n\n"
                                               "Abt#Vorsteher eines Klosters#Beruf#abbot\n"
                                               "Zoll#Abgabe##toll\n"
                                               "Acker#Feld#Land#field\n";
const QString csvFilter = QStringLiteral("CSV-Datei, Semikolon getrennt (*.csv)");
const QString xlsxFilter = QStringLiteral("Excel-Arbeitsmappe (*.xlsx)");

// Joins each row's four cells with '|', in table order, so the whole contents compare as one list;
// an empty cell shows as two adjacent bars.
QStringList entries(Lexikon& window) {
    QStringList result;
    for (qint64 r = 0; r < window.table().count(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells.append(window.table().cell(r, c));
        result.append(cells.join(QLatin1Char('|')));
    }
    return result;
}

// Replaces the list's selection with whole rows at the given indices; an empty list leaves nothing
// selected.
void selectRows(Lexikon& window, const QList<int>& rows) {
    QItemSelectionModel* selection = ui::ListBox1(window)->selectionModel();
    selection->clearSelection();
    for (int row : rows)
        selection->select(window.table().index(row, 0),
                          QItemSelectionModel::Select | QItemSelectionModel::Rows);
}
} // namespace

class TestSpreadsheetFiles : public QObject {
    Q_OBJECT
private slots:
    void importIsOneUndoStep() {
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QStringList before = entries(w);
        const QString csv = f.path(QStringLiteral("Liste.csv"));
        // A header in another order, an entry the lexicon has already, a line in Windows-1252,
        // a "#" and a line break that the lexicon file cannot hold as they are.
        writeFile(csv, "Englisch;Begriff;Erkl\xC3\xA4rung\r\n"
                       "abbot;Abt;Vorsteher eines Klosters\r\n"
                       "mayor;B\xFCrgermeister;Vorsteher einer Stadt\r\n"
                       "tithe;Zehnt#;\"Abgabe\r\nan die Kirche\"\r\n");
        // The scripted open dialog answers with this path.
        f.prompts->openAnswers.enqueue(csv);
        w.importSpreadsheet();

        // The import prompt was shown once, with the chosen path.
        QCOMPARE(f.prompts->texts(QStringLiteral("import")), QStringList{csv});
        // Columns follow the header names, not their positions. The incoming Abt lacks the kind,
        // so it is kept beside the existing Abt. The quoted field keeps its line break, the '#'
        // after Zehnt is gone, and rows end up sorted by term.
        QCOMPARE(entries(w),
                 (QStringList{"Abt|Vorsteher eines Klosters|Beruf|abbot",
                              "Abt|Vorsteher eines Klosters||abbot", "Acker|Feld|Land|field",
                              QString::fromUtf8("Bürgermeister|Vorsteher einer Stadt||mayor"),
                              "Zehnt|Abgabe\nan die Kirche||tithe", "Zoll|Abgabe||toll"}));
        QVERIFY(w.LexChanged());
        // Label2 shows the new row count.
        QCOMPARE(ui::Label2(w)->text(), QStringLiteral("6"));
        // What came in, and the line read as Windows-1252 (an import saves nothing).
        QCOMPARE(f.prompts->notices(),
                 QStringList{"3 Einträge übernommen.\n1 Zeile der Datei war nicht in UTF-8 "
                             "geschrieben und wurde als Windows-1252 gelesen."});

        // The whole import is one undo step named Importieren: undoing it restores the rows and
        // the unchanged flag and leaves nothing more to undo, and redoing it brings back all six
        // rows.
        QUndoStack& stack = w.history().stack();
        QCOMPARE(stack.undoText(), QStringLiteral("Importieren"));
        w.undoStep();
        QCOMPARE(entries(w), before);
        QVERIFY(!w.LexChanged());
        QVERIFY(!stack.canUndo());
        w.redoStep();
        QCOMPARE(w.table().count(), 6);
        QVERIFY(w.LexChanged());
    }

    void importRemovesDuplicatesAsMergingDoes() {
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QString csv = f.path(QStringLiteral("gleich.csv"));
        // This row equals the existing Abt entry apart from case, so it counts as a duplicate and
        // is dropped.
        writeFile(csv, "Begriff;Deutsch;Art;Englisch\nabt;VORSTEHER EINES KLOSTERS;beruf;ABBOT\n");
        f.prompts->openAnswers.enqueue(csv);
        w.importSpreadsheet();
        QCOMPARE(w.table().count(), 3);
        QCOMPARE(w.table().cell(0, 0), QStringLiteral("Abt"));
        // Nothing added: said so, and no step to take back.
        QCOMPARE(f.prompts->notices(),
                 QStringList{"Keine neuen Einträge übernommen: die Zeile der Datei steht schon "
                             "im Lexikon."});
        // With nothing added, no undo step is recorded and the lexicon stays unchanged.
        QVERIFY(!w.history().stack().canUndo());
        QVERIFY(!w.LexChanged());
    }

    // Terms the lexicon has with another explanation: both kept (the default), or only the new
    // terms taken; the notice counts what came in and what was there.
    void otherExplanations_data() {
        QTest::addColumn<bool>("onlyNewTerms");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("notice");
        // Abt with its new explanation and Neu are added; ACKER counts as already there.
        QTest::newRow("both kept")
            << false << QStringList{"Abt|Leiter||", "Neu|etwas||"}
            << "2 Einträge übernommen, 1 war schon vorhanden.";
        // Only Neu is added; Abt and ACKER both count as already there.
        QTest::newRow("only new terms")
            << true << QStringList{"Neu|etwas||"} << "1 Eintrag übernommen, 2 waren schon vorhanden.";
    }
    void otherExplanations() {
        QFETCH(bool, onlyNewTerms);
        QFETCH(QStringList, added);
        QFETCH(QString, notice);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QStringList before = entries(w);
        const QString csv = f.path(QStringLiteral("neu.csv"));
        // Abt comes with another explanation, Neu is new, and ACKER matches Acker apart from case.
        writeFile(csv, "Begriff;Deutsch;Art;Englisch\nAbt;Leiter;;\nNeu;etwas;;\n"
                       "ACKER;feld;land;FIELD\n");
        f.prompts->openAnswers.enqueue(csv);
        // Scripted answer to the choice between keeping both explanations and taking only new
        // terms.
        f.prompts->onlyNewTerms = onlyNewTerms;
        w.importSpreadsheet();
        // In both cases the prompt is told of one term with another explanation.
        QCOMPARE(f.prompts->importedCounts.otherExplanation, 1); // "Abt"
        // Both sides are sorted, so the test does not depend on where the new rows land.
        QStringList expected = before + added;
        std::sort(expected.begin(), expected.end());
        QStringList now = entries(w);
        std::sort(now.begin(), now.end());
        QCOMPARE(now, expected);
        QCOMPARE(f.prompts->notices(), QStringList{notice});
    }

    // A workbook or OpenDocument sheet, known by its content whatever its name: the sheet asked
    // for, then the same dialog and the same merge as a CSV file.
    void workbookImport_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("name");
        QTest::newRow("Excel workbook") << WorkbookFixtures::handWrittenXlsx() << "Liste.xlsx";
        QTest::newRow("OpenDocument sheet") << WorkbookFixtures::handWrittenOds() << "Liste.ods";
        // Workbook bytes under a .csv name must still be read as a workbook, because the format is
        // known by content.
        QTest::newRow("workbook under another name")
            << WorkbookFixtures::handWrittenXlsx() << "Liste.csv";
    }
    void workbookImport() {
        QFETCH(QByteArray, file);
        QFETCH(QString, name);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QString path = f.path(name);
        writeFile(path, file);
        f.prompts->openAnswers.enqueue(path);
        // Answers the sheet prompt with index 1, the second sheet.
        f.prompts->sheetAnswers.enqueue(1);
        w.importSpreadsheet();
        // The sheet prompt was offered both sheet names.
        QCOMPARE(f.prompts->offeredSheets, (QStringList{"Zellen", "Liste"}));
        QCOMPARE(f.prompts->texts(QStringLiteral("import")), QStringList{path});
        // The two sheet rows are added with empty Art and Englisch cells, beside the existing Abt
        // and Zoll entries.
        QCOMPARE(entries(w),
                 (QStringList{"Abt|Vorsteher eines Klosters|Beruf|abbot",
                              "Abt|Vorsteher eines Klosters||", "Acker|Feld|Land|field",
                              "Zoll|Abgabe||toll", "Zoll|Abgabe||"}));
        QCOMPARE(f.prompts->notices(), QStringList{"2 Einträge übernommen."});
        QCOMPARE(w.history().stack().undoText(), QStringLiteral("Importieren"));
    }

    void damagedWorkbookIsRefused_data() {
        QTest::addColumn<QByteArray>("file");
        const QByteArray xlsx = WorkbookFixtures::handWrittenXlsx();
        // Dropping the last 100 bytes cuts the file short.
        QTest::newRow("cut short") << xlsx.left(xlsx.size() - 100);
        QTest::newRow("sheet broken")
            << WorkbookFixtures::handWrittenXlsx({"</sheetData>", "</sheetDat>"});
    }
    void damagedWorkbookIsRefused() {
        QFETCH(QByteArray, file);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QStringList before = entries(w);
        const QString path = f.path(QStringLiteral("kaputt.xlsx"));
        writeFile(path, file);
        f.prompts->openAnswers.enqueue(path);
        w.importSpreadsheet();
        QCOMPARE(f.prompts->notices(),
                 QStringList{QStringLiteral("Die Datei %1 ist beschädigt oder keine Arbeitsmappe, "
                                            "die gelesen werden kann. Es wurde nichts übernommen.")
                                 .arg(QDir::toNativeSeparators(path))});
        // The file is refused before the import dialog opens: that dialog never saw the path, and
        // the table, undo stack and changed flag are untouched.
        QVERIFY(f.prompts->texts(QStringLiteral("import")).isEmpty());
        QCOMPARE(entries(w), before);
        QVERIFY(!w.history().stack().canUndo());
        QVERIFY(!w.LexChanged());
    }

    // A new export file is made as every new file of the user: with the umask's permissions.
    void newExportFileGetsTheUmask_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("mask");
        QTest::newRow("CSV, umask 022") << "neu.csv" << csvFilter << 022;
        QTest::newRow("workbook, umask 022") << "neu.xlsx" << xlsxFilter << 022;
        QTest::newRow("workbook, umask 027") << "neu.xlsx" << xlsxFilter << 027;
    }
    void newExportFileGetsTheUmask() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(int, mask);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QString path = f.path(name);
        // umask applies to the whole process, so it is set only around the export and restored
        // before any assertion can end the test.
        const mode_t previous = ::umask(static_cast<mode_t>(mask));
        f.prompts->exportAnswers.enqueue({path, filter});
        w.exportSpreadsheet();
        ::umask(previous);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        // The mode is 0666 with the mask's bits cleared: umask 027 gives 0640 and 022 gives 0644.
        QCOMPARE(int(st.st_mode & 0777), 0666 & ~mask);
    }

    void cancelledOrEmptyImportChangesNothing_data() {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("dialog cancelled") << true << QStringList();
        QTest::newRow("no rows for the columns")
            << false << QStringList{"Die Datei enthält keine Zeilen für die gewählten Spalten."};
    }
    void cancelledOrEmptyImportChangesNothing() {
        QFETCH(bool, cancelled);
        QFETCH(QStringList, notices);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QString csv = f.path(QStringLiteral("leer.csv"));
        // A header and one row whose two cells are empty, so there is nothing to take even when
        // the dialog is accepted.
        writeFile(csv, "Begriff;Deutsch\r\n;\r\n");
        f.prompts->openAnswers.enqueue(csv);
        // An empty optional makes the scripted import dialog report a cancel; without it the
        // import goes on and finds no usable row.
        if (cancelled)
            f.prompts->importAnswers.enqueue(std::nullopt);
        w.importSpreadsheet();
        QCOMPARE(w.table().count(), 3);
        QVERIFY(!w.LexChanged());
        QVERIFY(!w.history().stack().canUndo());
        QCOMPARE(f.prompts->notices(), notices);
    }

    void exportWritesTheSelectedRowsOrAll_data() {
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QByteArray>("rows");
        QTest::newRow("nothing selected: all rows")
            << QList<int>{} << "Lexikon exportieren"
            << QByteArray("Abt;Vorsteher eines Klosters;Beruf;abbot\r\nZoll;Abgabe;;toll\r\n"
                          "Acker;Feld;Land;field\r\n");
        // A single selected row still exports every row under the general title.
        QTest::newRow("one row selected: all rows")
            << QList<int>{1} << "Lexikon exportieren"
            << QByteArray("Abt;Vorsteher eines Klosters;Beruf;abbot\r\nZoll;Abgabe;;toll\r\n"
                          "Acker;Feld;Land;field\r\n");
        // Selected rows are written in table order, not the order they were selected: rows 2 and 0
        // come out as Abt, then Acker.
        QTest::newRow("two rows selected: those")
            << QList<int>{2, 0} << "Die 2 ausgewählten Zeilen exportieren"
            << QByteArray("Abt;Vorsteher eines Klosters;Beruf;abbot\r\nAcker;Feld;Land;field\r\n");
    }
    void exportWritesTheSelectedRowsOrAll() {
        QFETCH(QList<int>, selected);
        QFETCH(QString, title);
        QFETCH(QByteArray, rows);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        selectRows(w, selected);
        const QString path = f.path(QStringLiteral("Export.csv"));
        f.prompts->exportAnswers.enqueue({path, csvFilter});
        w.exportSpreadsheet();
        QCOMPARE(f.prompts->exportTitles, QStringList{title});
        // Proposed beside the lexicon, under its name.
        QCOMPARE(f.prompts->texts(QStringLiteral("export")),
                 QStringList{f.path(QStringLiteral("Lexikon.csv"))});
        // The file starts with the three bytes shown and the header row, and every line ends in CR
        // LF.
        QCOMPARE(readFile(path), QByteArray("\xEF\xBB\xBF"
                                            "Begriff;Deutsch;Art;Englisch\r\n") +
                                     rows);
        QCOMPARE(f.prompts->notices(), QStringList());
        QVERIFY(!w.LexChanged());
    }

    void exportRefusals_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("notice");
        // 40000 characters is more than the 32,767 the notice gives as the most a workbook cell
        // holds.
        const QString longCell(40000, QLatin1Char('x'));
        QTest::newRow("a cell too long for a workbook")
            << "Liste.xlsx" << csvFilter << longCell
            << QString::fromUtf8("Zeile 2 („Zoll“) passt nicht in eine Arbeitsmappe: die Spalte "
                                 "„Deutsch“ hat 40.000 Zeichen, eine Zelle fasst höchstens "
                                 "32.767. Es wurde nichts geschrieben.");
        QTest::newRow("a NUL a workbook cannot store")
            << "Liste.xlsx" << xlsxFilter << QStringLiteral("vor\u0000nach")
            << QString::fromUtf8("Zeile 2 („Zoll“) passt nicht in eine Arbeitsmappe: die Spalte "
                                 "„Deutsch“ enthält ein Nullzeichen, das eine Arbeitsmappe nicht "
                                 "speichern kann. Es wurde nichts geschrieben.");
        // The lexicon's own file is refused before any cell is checked, even though the long cell
        // is present.
        QTest::newRow("the lexicon's own file")
            << "Lexikon.LEX" << csvFilter << longCell
            << "Das Lexikon kann nicht in seine eigene Datei exportiert werden. Bitte wählen Sie "
               "einen anderen Namen.";
    }
    void exportRefusals() {
        QFETCH(QString, name);
        QFETCH(QString, filter);
        QFETCH(QString, cell);
        QFETCH(QString, notice);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        w.table().setCell(1, 1, cell);
        const QString path = f.path(name);
        // Whatever readFile gives before the export must be unchanged afterwards, since nothing is
        // written on a refusal.
        const QByteArray before = readFile(path);
        f.prompts->exportAnswers.enqueue({path, filter});
        w.exportSpreadsheet();
        QCOMPARE(f.prompts->notices(), QStringList{notice});
        QCOMPARE(readFile(path), before);
    }

    // Said in a notice, never as a failure of the program; what stands there stays.
    void failedExportSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        // A folder where the file should be: it cannot be replaced by a file.
        QTest::newRow("a folder") << "Ordner.csv"
                                  << "Die Datei %1 konnte nicht angelegt werden.";
        QTest::newRow("a named pipe")
            << "Rohr.csv"
            << "%1 ist keine gewöhnliche Datei (sondern etwa eine Pipe oder ein Gerät); dorthin "
               "wird nicht exportiert. Bitte wählen Sie einen anderen Namen.";
    }
    void failedExportSaysSo() {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        const QString path = f.path(name);
        // A folder or a named pipe already occupies the target path.
        if (name.startsWith(QLatin1String("Ordner")))
            QVERIFY(QDir().mkdir(path));
        else
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const QFileInfo before(path);
        f.prompts->exportAnswers.enqueue({path, csvFilter});
        w.exportSpreadsheet();
        // Neither case is reported as a program failure; the notice names the path with native
        // separators.
        QCOMPARE(f.prompts->failures(), QStringList());
        QCOMPARE(f.prompts->notices(), QStringList{notice.arg(QDir::toNativeSeparators(path))});
        QCOMPARE(QFileInfo(path).isDir(), before.isDir());
        // The folder stays a folder, and nothing at the path has become a regular file.
        QCOMPARE(QFileInfo(path).isFile(), false);
    }

    // A file that is no text is refused by name, never imported as rows of its bytes.
    void importRefusesWhatIsNoText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("seems");
        QTest::newRow("a PDF file")
            << QByteArray("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n") << "eine PDF-Datei";
        QTest::newRow("NUL bytes in a file that is no UTF-16")
            << QByteArray("Abt;\xE4\0\0\0\x01\x02;x\r\n", 13) << "eine Binärdatei";
    }
    void importRefusesWhatIsNoText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, seems);
        WindowFixture f(lexicon);
        Lexikon& w = *f.window;
        // The .ods name does not make these bytes be read as a sheet; the notice names the file
        // and what its content seems to be.
        const QString path = f.path(QStringLiteral("Tabelle.ods"));
        writeFile(path, bytes);
        f.prompts->openAnswers.enqueue(path);
        w.importSpreadsheet();
        QCOMPARE(f.prompts->notices(),
                 QStringList{QStringLiteral("Die Datei „Tabelle.ods“ ist keine Textdatei, sie "
                                            "scheint %1 zu sein. Importiert werden CSV-Dateien, "
                                            "Arbeitsmappen (.xlsx) und OpenDocument-Tabellen "
                                            "(.ods).")
                                 .arg(seems)});
        // The refused import leaves the three rows and the unchanged flag as they were.
        QCOMPARE(w.table().count(), 3);
        QVERIFY(!w.LexChanged());
    }
};

// Generates main(), which creates the application object and runs every test slot in the class.
QTEST_MAIN(TestSpreadsheetFiles)
#include "tst_spreadsheetfiles.moc"
