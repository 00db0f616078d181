// The import dialog as the user sees it: the separator found, the header row, the columns
// proposed and the first rows of the file.
#include "lexicon/spreadsheetimport.h"
#include "windows/importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

namespace {
const QStringList headings{"Begriff", "Deutsch", "Art", "Englisch"};

template <class Control> Control* find(const ImportDialog& dialog, const QString& name) {
    auto* control = dialog.findChild<Control*>(name);
    if (!control)
        qFatal("the import dialog has no control %s", qPrintable(name));
    return control;
}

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
        expected.source = {1, 2, ImportSettings::none, ImportSettings::none};
        QCOMPARE(dialog.settings(), expected);
    }

    void headerOffShowsTheFirstRowAsData() {
        const CsvDocument document = CsvDocument::fromBytes("Begriff;Deutsch\nAbt;Vorsteher\n");
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings);
        find<QCheckBox>(dialog, QStringLiteral("firstRowIsHeader"))->setChecked(false);
        QCOMPARE(find<QTableView>(dialog, QStringLiteral("preview"))->model()->rowCount(), 2);
        // The columns chosen stay, named by number now.
        QCOMPARE(columnChoices(dialog), (QStringList{"Spalte 1", "Spalte 2", "—", "—"}));
        QVERIFY(!dialog.settings().firstRowIsHeader);
    }

    void anotherSeparatorProposesAnew() {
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

    void noColumnChosenCannotBeImported() {
        const CsvDocument document = CsvDocument::fromBytes("Abt;Vorsteher\n");
        ImportDialog dialog(document, QStringLiteral("liste.csv"), headings);
        auto* button = find<QPushButton>(dialog, QStringLiteral("importButton"));
        QVERIFY(button->isEnabled());
        for (int c = 0; c < 4; ++c)
            find<QComboBox>(dialog, QStringLiteral("column%1").arg(c))->setCurrentIndex(0);
        QVERIFY(!button->isEnabled());
    }
};

QTEST_MAIN(TestImportDialog)
#include "tst_importdialog.moc"
