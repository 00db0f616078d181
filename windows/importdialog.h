#pragma once

#include "lexicon/spreadsheetimport.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

// Asks how a CSV file goes into the lexicon: its separator (as detected, to be changed), whether
// its first row holds headings, and which of its columns becomes the term, the explanation, the
// kind and the English ("—" for none), with the first rows of the file to see. It starts with
// what proposeImportSettings makes of the file. Tests find the controls by their object names:
// "separator", "firstRowIsHeader", "column0" to "column3", "preview", "importButton".
class ImportDialog : public QDialog {
    Q_OBJECT
public:
    // The document must outlive the dialog; headings are the list's four headings.
    ImportDialog(const CsvDocument& document, const QString& fileName, const QStringList& headings,
                 QWidget* parent = nullptr);

    ImportSettings settings() const;

    // How many rows of the file the preview shows.
    static constexpr int previewRows = 8;

private:
    void separatorChosen();
    void apply(const ImportSettings& settings);
    void refresh();

    const CsvDocument& m_document;
    QStringList m_headings;
    QList<QStringList> m_records; // the first rows, split at the chosen separator
    qsizetype m_fields = 0;       // the most fields of those rows

    QComboBox* m_separator = nullptr;
    QCheckBox* m_header = nullptr;
    std::array<QComboBox*, LexiconTable::ColumnCount> m_columns{};
    QTableView* m_preview = nullptr;
    QStandardItemModel* m_model = nullptr;
    QPushButton* m_import = nullptr;
};
