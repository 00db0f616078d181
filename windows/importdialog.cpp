#include "windows/importdialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString dialogTitle = QStringLiteral("Importieren");
const QString fileText = QStringLiteral("Datei: %1");
const QString separatorLabel = QStringLiteral("Trennzeichen:");
const QString semicolonCaption = QStringLiteral("Semikolon ( ; )");
const QString commaCaption = QStringLiteral("Komma ( , )");
const QString tabCaption = QStringLiteral("Tabulator");
const QString headerCaption = QStringLiteral("Die erste Zeile enthält die Spaltenüberschriften");
const QString columnsText = QStringLiteral("Welche Spalte der Datei kommt in welche Spalte des "
                                           "Lexikons?");
const QString noColumn = QStringLiteral("—");
const QString numberedColumn = QStringLiteral("Spalte %1");
const QString namedColumn = QStringLiteral("Spalte %1: %2");
const QString previewText = QStringLiteral("Die ersten Zeilen der Datei:");
const QString importCaption = QStringLiteral("Importieren");
const QString cancelCaption = QStringLiteral("Abbrechen");
// Enough rows to see the header and the first rows whatever the header choice.
constexpr int inspectedRows = ImportDialog::previewRows + 1;
constexpr int headingPreviewCharacters = 40;
constexpr int maxPreviewColumnWidth = 240;
} // namespace

ImportDialog::ImportDialog(const CsvDocument& document, const QString& fileName,
                           const QStringList& headings, QWidget* parent)
    : QDialog(parent), m_document(document), m_headings(headings) {
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(dialogTitle);
    setAccessibleName(dialogTitle);

    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(fileText.arg(fileName), this);
    file->setTextFormat(Qt::PlainText);
    layout->addWidget(file);

    auto* form = new QFormLayout;
    m_separator = new QComboBox(this);
    m_separator->setObjectName(QStringLiteral("separator"));
    m_separator->setAccessibleName(separatorLabel);
    m_separator->addItem(semicolonCaption, QVariant::fromValue(int(';')));
    m_separator->addItem(commaCaption, QVariant::fromValue(int(',')));
    m_separator->addItem(tabCaption, QVariant::fromValue(int('\t')));
    form->addRow(separatorLabel, m_separator);
    layout->addLayout(form);

    m_header = new QCheckBox(headerCaption, this);
    m_header->setObjectName(QStringLiteral("firstRowIsHeader"));
    m_header->setAccessibleName(headerCaption);
    layout->addWidget(m_header);

    layout->addWidget(new QLabel(columnsText, this));
    auto* columns = new QFormLayout;
    for (int column = 0; column < LexiconTable::ColumnCount; ++column) {
        auto* box = new QComboBox(this);
        box->setObjectName(QStringLiteral("column%1").arg(column));
        const QString label = m_headings.value(column);
        box->setAccessibleName(label);
        columns->addRow(label + QLatin1Char(':'), box);
        m_columns[column] = box;
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            ImportSettings current = settings();
            m_import->setEnabled(current.takesAnyColumn());
        });
    }
    layout->addLayout(columns);

    layout->addWidget(new QLabel(previewText, this));
    m_model = new QStandardItemModel(this);
    m_preview = new QTableView(this);
    m_preview->setObjectName(QStringLiteral("preview"));
    m_preview->setAccessibleName(previewText);
    m_preview->setModel(m_model);
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_preview->setWordWrap(false);
    m_preview->horizontalHeader()->setMaximumSectionSize(maxPreviewColumnWidth);
    layout->addWidget(m_preview, 1);

    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(importCaption, QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    buttons->addButton(cancelCaption, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    m_separator->setCurrentIndex(std::max(0, m_separator->findData(int(document.separator))));
    connect(m_separator, &QComboBox::currentIndexChanged, this, &ImportDialog::separatorChosen);
    connect(m_header, &QCheckBox::toggled, this, &ImportDialog::refresh);
    separatorChosen();
    resize(640, 520);
}

ImportSettings ImportDialog::settings() const {
    ImportSettings result;
    result.separator = static_cast<char>(m_separator->currentData().toInt());
    result.firstRowIsHeader = m_header->isChecked();
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        result.source[column] = m_columns[column]->currentData().toInt();
    return result;
}

void ImportDialog::separatorChosen() {
    const char separator = static_cast<char>(m_separator->currentData().toInt());
    m_records = csvRecords(m_document.utf8, separator, inspectedRows);
    m_fields = 0;
    for (const QStringList& record : m_records)
        m_fields = std::max(m_fields, record.size());
    // Another separator gives other columns: the proposal is made anew for them.
    apply(proposeImportSettings(m_records, separator, m_headings));
}

void ImportDialog::apply(const ImportSettings& settings) {
    const QSignalBlocker blocker(m_header);
    m_header->setChecked(settings.firstRowIsHeader);
    refresh();
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        m_columns[column]->setCurrentIndex(
            std::max(0, m_columns[column]->findData(settings.source[column])));
}

void ImportDialog::refresh() {
    const bool header = m_header->isChecked() && !m_records.isEmpty();
    const QStringList names = header ? m_records.constFirst() : QStringList();
    QStringList captions;
    for (qsizetype field = 0; field < m_fields; ++field) {
        const QString name = names.value(field).simplified().left(headingPreviewCharacters);
        captions.append(name.isEmpty() ? numberedColumn.arg(field + 1)
                                       : namedColumn.arg(field + 1).arg(name));
    }
    for (QComboBox* box : m_columns) {
        const int chosen =
            box->currentData().isValid() ? box->currentData().toInt() : ImportSettings::none;
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(noColumn, ImportSettings::none);
        for (qsizetype field = 0; field < m_fields; ++field)
            box->addItem(captions[field], static_cast<int>(field));
        box->setCurrentIndex(std::max(0, box->findData(chosen)));
    }
    m_import->setEnabled(settings().takesAnyColumn());

    m_model->clear();
    m_model->setColumnCount(static_cast<int>(m_fields));
    m_model->setHorizontalHeaderLabels(captions);
    const qsizetype first = header ? 1 : 0;
    for (qsizetype r = first; r < m_records.size() && r < first + previewRows; ++r) {
        QList<QStandardItem*> row;
        for (qsizetype field = 0; field < m_fields; ++field)
            row.append(new QStandardItem(m_records[r].value(field).simplified()));
        m_model->appendRow(row);
    }
    // A few rows only: their widths are measured at once.
    m_preview->resizeColumnsToContents();
}
