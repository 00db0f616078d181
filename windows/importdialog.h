#pragma once

#include "lexicon/spreadsheetimport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>

class ImportCheck;
class QCheckBox;
class QComboBox;
class QRadioButton;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Asks how a CSV file or a workbook's sheet goes into the lexicon: the CSV file's separator (as
// detected, to be changed), whether its first row holds headings, and which of its columns
// becomes the term, the explanation, the kind and the English ("—" for none), with the first rows
// of the file to see. It starts with what proposeImportSettings makes of the file. When incoming
// rows have terms the lexicon holds with another explanation, it says how many and asks whether
// to keep both or take only new terms. Tests find the controls by their object names:
// "separator", "firstRowIsHeader", "column0" to "column3", "preview", "otherExplanations",
// "keepBoth", "onlyNewTerms", "importButton".
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // The document (and the check, when given) must outlive the dialog; headings are the list's
    // four headings.
    ImportDialog(const CsvDocument& document, const QString& fileName, const QStringList& headings,
                 const ImportCheck* check = nullptr, QWidget* parent = nullptr);

    ImportSettings settings() const;

    // How many rows of the file the preview shows.
    static constexpr int previewRows = 8;

private:
    void separatorChosen();
    void apply(const ImportSettings& settings);
    void refresh();
    void countOtherExplanations();

    const CsvDocument& m_document;
    const ImportCheck* m_check;
    ImportSettings m_counted; // the settings the count below was made for
    QStringList m_headings;
    QList<QStringList> m_records; // the first rows, split at the chosen separator
    qsizetype m_fields = 0;       // the most fields of those rows

    QComboBox* m_separator = nullptr;
    QCheckBox* m_header = nullptr;
    std::array<QComboBox*, LexiconTable::ColumnCount> m_columns{};
    QTableView* m_preview = nullptr;
    QStandardItemModel* m_model = nullptr;
    QLabel* m_otherExplanations = nullptr;
    QRadioButton* m_keepBoth = nullptr;
    QRadioButton* m_onlyNewTerms = nullptr;
    QPushButton* m_import = nullptr;
};
