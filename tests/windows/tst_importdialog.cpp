// The import dialog as the user sees it: the separator found, the header row, the columns
// proposed and the first rows of the file.
#include "lexicon/importcheck.h"
#include "lexicon/spreadsheetimport.h"
#include "lexicon/workbookimport.h"
#include "support/workbookfixtures.h"
#include "windows/importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {
// The four target headings given to every dialog; the tests read one column chooser per heading,
// column0 to column3, which is why columnChoices counts to four.
const QStringList headings{"Begriff", "Deutsch", "Art", "Englisch"};

// qFatal ends the whole test run, so a control that is renamed or missing fails at once and by
// name instead of leaving a null pointer to crash on later.
template <class Control> Control* find(const ImportDialog& dialog, const QString& name) {
    auto* control = dialog.findChild<Control*>(name);
    if (!control)
        qFatal("the import dialog has no control %s", qPrintable(name));
    return control;
}

// The current text of the four choosers in order, so one QCOMPARE checks the dialog's whole
// proposal; "—" is the text the tests expect for a heading that gets no column.
QStringList columnChoices(const ImportDialog& dialog) {
    QStringList chosen;
    for (int c = 0; c < 4; ++c)
        chosen.append(find<QComboBox>(dialog, QStringLiteral("column%1").arg(c))->currentText());
    return chosen;
}
} // namespace

class TestImportDialog : public QObject {
    Q_OBJECT
private slots:
    // The file's first column "Nr" matches no heading, so "Wort" and "Bedeutung" are proposed for
    // the first two headings and the last two stay empty; with the header row taken out, the
    // preview holds the two data rows.
    void proposesFromTheHeaderRow() {
        const CsvDocument document =
            CsvDocument::fromBytes("Nr,Wort,Bedeutung\n1,Abt,Vorsteher\n2,Acker,Feld\n");
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings);
        QCOMPARE(find<QComboBox>(dialog, QStringLiteral("separator"))->currentText(),
                 QStringLiteral("Komma ( , )"));
        QVERIFY(find<QCheckBox>(dialog, QStringLiteral("firstRowIsHeader"))->isChecked());
        QCOMPARE(columnChoices(dialog),
                 (QStringList{"Spalte 2: Wort", "Spalte 3: Bedeutung", "—", "—"}));
        const auto* preview = find<QTableView>(dialog, QStringLiteral("preview"))->model();
        QCOMPARE(preview->rowCount(), 2);
        QCOMPARE(preview->index(1, 1).data().toString(), QStringLiteral("Acker"));
        ImportSettings expected;
        expected.separator = ',';
        expected.firstRowIsHeader = true;
        // Source columns are counted from zero while the choosers count from one: "Spalte 2: Wort"
        // is column 1 here.
        expected.source = {1, 2, ImportSettings::none, ImportSettings::none};
        QCOMPARE(dialog.settings(), expected);
    }

    void headerOffShowsTheFirstRowAsData() {
        const CsvDocument document = CsvDocument::fromBytes("Begriff;Deutsch\nAbt;Vorsteher\n");
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings);
        // With the header off, the heading row becomes a data row, so the preview shows two rows
        // where the file has one data line.
        find<QCheckBox>(dialog, QStringLiteral("firstRowIsHeader"))->setChecked(false);
        QCOMPARE(find<QTableView>(dialog, QStringLiteral("preview"))->model()->rowCount(), 2);
        // The columns chosen stay, named by number now.
        QCOMPARE(columnChoices(dialog), (QStringList{"Spalte 1", "Spalte 2", "—", "—"}));
        QVERIFY(!dialog.settings().firstRowIsHeader);
    }

    void anotherSeparatorProposesAnew() {
        // The line holds one tab, so splitting by tab gives two columns and leaves the comma and
        // semicolon inside the second field.
        const CsvDocument document = CsvDocument::fromBytes("Abt\tVorsteher, Leiter;x\n");
        ImportDialog dialog(document, QStringLiteral("liste.txt"), headings);
        auto* separator = find<QComboBox>(dialog, QStringLiteral("separator"));
        separator->setCurrentIndex(separator->findText(QStringLiteral("Tabulator")));
        QCOMPARE(dialog.settings().separator, '\t');
        QCOMPARE(columnChoices(dialog), (QStringList{"Spalte 1", "Spalte 2", "—", "—"}));
        QCOMPARE(find<QTableView>(dialog, QStringLiteral("preview"))
                     ->model()
                     ->index(0, 1)
                     .data()
                     .toString(),
                 QStringLiteral("Vorsteher, Leiter;x"));
    }

    // The first proposal enables the button; index 0 of each chooser is the entry for no column,
    // so once all four are set to it nothing is left to import.
    void noColumnChosenCannotBeImported() {
        const CsvDocument document = CsvDocument::fromBytes("Abt;Vorsteher\n");
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings);
        auto* button = find<QPushButton>(dialog, QStringLiteral("importButton"));
        QVERIFY(button->isEnabled());
        for (int c = 0; c < 4; ++c)
            find<QComboBox>(dialog, QStringLiteral("column%1").arg(c))->setCurrentIndex(0);
        QVERIFY(!button->isEnabled());
    }

    // A workbook's sheet: no separator to choose, the same header guess and preview.
    void workbookSheetHasNoSeparator() {
        // at(1) picks the fixture's second sheet and throws std::out_of_range if there are fewer.
        const std::vector<WorkbookSheet> sheets =
            readWorkbook(WorkbookFixtures::handWrittenOds(), WorkbookFormat::Ods);
        const CsvDocument& list = sheets.at(1).document;
        ImportDialog dialog(list, QStringLiteral("liste.ods"), headings);
        // A widget of a window that was never shown reports isVisible() false, so without show()
        // the check that the separator is hidden would pass whatever the dialog did.
        dialog.show();
        QVERIFY(!find<QComboBox>(dialog, QStringLiteral("separator"))->isVisible());
        QVERIFY(find<QCheckBox>(dialog, QStringLiteral("firstRowIsHeader"))->isChecked());
        QCOMPARE(columnChoices(dialog),
                 (QStringList{"Spalte 1: Begriff", "Spalte 2: Erklärung", "—", "—"}));
        QCOMPARE(find<QTableView>(dialog, QStringLiteral("preview"))->model()->rowCount(), 2);
    }

    // Terms the lexicon holds with another explanation are counted for the columns chosen, and
    // the choice to keep both (the default) or take only new terms is offered then.
    void countsTermsWithAnotherExplanation() {
        // Column 0 holds the term and column 1 its explanation.
        LexiconTable lexicon;
        for (const QStringList& row : QList<QStringList>{
                 {"Abt", "Vorsteher eines Klosters"}, {"Zoll", "Abgabe"}, {"Acker", "Feld"}}) {
            lexicon.appendRow();
            lexicon.setCell(lexicon.lastIndex(), 0, row[0]);
            lexicon.setCell(lexicon.lastIndex(), 1, row[1]);
        }
        const ImportCheck check(lexicon);
        // "abt" and "ZOLL" are there with other explanations, "acker" with its own, "Neu" not.
        const CsvDocument document = CsvDocument::fromBytes(
            "Begriff;Deutsch;Anders\nabt;Leiter;Vorsteher eines Klosters\nZOLL;Wegegeld;Abgabe\n"
            "acker;FELD;Land\nNeu;etwas;etwas\n");
        // Trace with the proposed columns (term "Begriff", explanation "Deutsch"): "abt" has
        // "Leiter" and "ZOLL" has "Wegegeld", both unlike the lexicon's, so 2 are counted; "acker"
        // with "FELD" against "Feld" is not, so the test expects case to be ignored there, and
        // "Neu" is not in the lexicon.
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings, &check);
        dialog.show();
        auto* count = find<QLabel>(dialog, QStringLiteral("otherExplanations"));
        auto* keepBoth = find<QRadioButton>(dialog, QStringLiteral("keepBoth"));
        auto* onlyNew = find<QRadioButton>(dialog, QStringLiteral("onlyNewTerms"));
        QVERIFY(count->isVisible());
        QCOMPARE(count->text(),
                 QStringLiteral("2 Begriffe stehen schon mit anderer Erklärung im Lexikon"));
        QVERIFY(keepBoth->isChecked());
        QVERIFY(!dialog.settings().onlyNewTerms);
        onlyNew->setChecked(true);
        QVERIFY(dialog.settings().onlyNewTerms);

        // The third column as the explanation: only "acker" differs now.
        find<QComboBox>(dialog, QStringLiteral("column1"))->setCurrentIndex(3);
        QCOMPARE(count->text(),
                 QStringLiteral("1 Begriff steht schon mit anderer Erklärung im Lexikon"));
        // Without a term column nothing is counted, and the choice goes.
        find<QComboBox>(dialog, QStringLiteral("column0"))->setCurrentIndex(0);
        QVERIFY(!count->isVisible());
        QVERIFY(!onlyNew->isVisible());
        QVERIFY(!dialog.settings().onlyNewTerms);
    }
};

QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
