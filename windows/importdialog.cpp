/*
 * Asks how a CSV document is split and which of its fields fill the lexicon's columns, showing a
 * preview of its first rows. The constructor selects the document's separator and calls
 * separatorChosen, which splits the first rows, then proposes settings and hands them to apply.
 * apply sets the header box, rebuilds the column choices and preview through refresh, then selects
 * each column's proposed field. Each later column change re-enables the import button and recounts
 * conflicting explanations. countOtherExplanations remembers the settings it last counted in
 * m_counted and skips a recount when they are unchanged.
 */
#include "windows/importdialog.h"

#include "lexicon/importcheck.h"
#include "lexicon/lexiconfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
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
const QString oneOtherExplanation =
    QStringLiteral("1 Begriff steht schon mit anderer Erklärung im Lexikon");
const QString otherExplanations =
    QStringLiteral("%1 Begriffe stehen schon mit anderer Erklärung im Lexikon");
const QString keepBothCaption = QStringLiteral("beide behalten");
const QString onlyNewTermsCaption = QStringLiteral("nur neue Begriffe übernehmen");
const QString importCaption = QStringLiteral("Importieren");
const QString cancelCaption = QStringLiteral("Abbrechen");
// Enough rows to see the header and the first rows whatever the header choice.
constexpr int inspectedRows = ImportDialog::previewRows + 1;
// Field names from the header row are cut to this many characters after simplifying, so a long
// heading cannot widen the column choices.
constexpr int headingPreviewCharacters = 40;
// Caps each preview column's width in pixels, since resizeColumnsToContents would otherwise follow
// the longest cell.
constexpr int maxPreviewColumnWidth = 240;
} // namespace

ImportDialog::ImportDialog(const CsvDocument& document, const QString& fileName,
                           const QStringList& headings, const ImportCheck* check, QWidget* parent)
    : QDialog(parent), m_document(document), m_check(check), m_headings(headings) {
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
    // The item data is the separator character as an int; settings and separatorChosen cast it
    // back to char.
    m_separator->addItem(semicolonCaption, QVariant::fromValue(int(';')));
    m_separator->addItem(commaCaption, QVariant::fromValue(int(',')));
    m_separator->addItem(tabCaption, QVariant::fromValue(int('\t')));
    form->addRow(separatorLabel, m_separator);
    // A workbook's sheet has no separator to choose.
    form->setRowVisible(m_separator, !document.separatorFixed);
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
        // value gives an empty label when fewer headings than lexicon columns were passed.
        const QString label = m_headings.value(column);
        box->setAccessibleName(label);
        columns->addRow(label + QLatin1Char(':'), box);
        m_columns[column] = box;
        // During refresh these signals are blocked, so this runs only on a user's choice or on
        // apply's unblocked setCurrentIndex.
        connect(box, &QComboBox::currentIndexChanged, this, [this] {
            ImportSettings current = settings();
            m_import->setEnabled(current.takesAnyColumn());
            countOtherExplanations();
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

    m_otherExplanations = new QLabel(this);
    m_otherExplanations->setObjectName(QStringLiteral("otherExplanations"));
    m_keepBoth = new QRadioButton(keepBothCaption, this);
    m_keepBoth->setObjectName(QStringLiteral("keepBoth"));
    // Keeping both is the default, so a choice that was never shown imports everything.
    m_keepBoth->setChecked(true);
    m_onlyNewTerms = new QRadioButton(onlyNewTermsCaption, this);
    m_onlyNewTerms->setObjectName(QStringLiteral("onlyNewTerms"));
    auto* choice = new QHBoxLayout;
    choice->addWidget(m_keepBoth);
    choice->addWidget(m_onlyNewTerms);
    choice->addStretch(1);
    layout->addWidget(m_otherExplanations);
    layout->addLayout(choice);
    // The count and its choice stay hidden until countOtherExplanations finds at least one
    // conflicting term.
    for (QWidget* widget :
         {static_cast<QWidget*>(m_otherExplanations), static_cast<QWidget*>(m_keepBoth),
          static_cast<QWidget*>(m_onlyNewTerms)})
        widget->hide();

    auto* buttons = new QDialogButtonBox(this);
    m_import = buttons->addButton(importCaption, QDialogButtonBox::AcceptRole);
    m_import->setObjectName(QStringLiteral("importButton"));
    buttons->addButton(cancelCaption, QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    // A separator missing from the three items gives findData -1, so index 0 (semicolon) is
    // chosen. This runs before the connect below, so separatorChosen is called just once,
    // explicitly.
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
    // A hidden choice never counts, even if it was checked while shown earlier.
    result.onlyNewTerms = !m_onlyNewTerms->isHidden() && m_onlyNewTerms->isChecked();
    return result;
}

void ImportDialog::countOtherExplanations() {
    ImportSettings current = settings();
    // The count does not depend on this choice, and settings() changes it with visibility, so it
    // is cleared before comparing with m_counted.
    current.onlyNewTerms = false;
    // Without a check or with an empty lexicon nothing can conflict, so the labels keep their
    // current state.
    if (!m_check || m_check->lexiconIsEmpty() || current == m_counted)
        return;
    m_counted = current;
    qint64 count = 0;
    if (current.takesAnyColumn()) {
        try {
            // The count parses the whole document with the current settings, not just the preview
            // rows.
            count = m_check->count(importRows(m_document.utf8, current)).otherExplanation;
        } catch (const LexiconFileError&) {
            count = 0; // a cell too long: the import itself says so
        }
    }
    // A count of 1 takes the singular text; 1234 becomes "1234 Begriffe …" written as "1.234" in
    // German digit grouping.
    m_otherExplanations->setText(
        count == 1 ? oneOtherExplanation
                   : otherExplanations.arg(QLocale(QLocale::German).toString(count)));
    m_otherExplanations->setVisible(count > 0);
    m_keepBoth->setVisible(count > 0);
    m_onlyNewTerms->setVisible(count > 0);
}

void ImportDialog::separatorChosen() {
    const char separator = static_cast<char>(m_separator->currentData().toInt());
    // Only inspectedRows records are split, enough for a header row plus previewRows rows of
    // preview.
    m_records = csvRecords(m_document.utf8, separator, inspectedRows);
    // The field count is reset so that a separator giving fewer fields also gives fewer column
    // choices.
    m_fields = 0;
    for (const QStringList& record : m_records)
        m_fields = std::max(m_fields, record.size());
    // Another separator gives other columns: the proposal is made anew for them.
    apply(proposeImportSettings(m_records, separator, m_headings));
}

void ImportDialog::apply(const ImportSettings& settings) {
    // Blocked so that setChecked does not call refresh through toggled; refresh is called once
    // below instead.
    const QSignalBlocker blocker(m_header);
    m_header->setChecked(settings.firstRowIsHeader);
    refresh();
    // The column boxes are set after refresh, because refresh rebuilds their items. These calls
    // are not blocked, so each one updates the import button and the count.
    for (int column = 0; column < LexiconTable::ColumnCount; ++column)
        m_columns[column]->setCurrentIndex(
            std::max(0, m_columns[column]->findData(settings.source[column])));
}

void ImportDialog::refresh() {
    // With no records there is no header row to name the fields, even when the box is checked.
    const bool header = m_header->isChecked() && !m_records.isEmpty();
    const QStringList names = header ? m_records.constFirst() : QStringList();
    QStringList captions;
    for (qsizetype field = 0; field < m_fields; ++field) {
        // Example: field 0 named "  Begriff " gives "Spalte 1: Begriff"; a field without a name
        // gives "Spalte 1".
        const QString name = names.value(field).simplified().left(headingPreviewCharacters);
        captions.append(name.isEmpty() ? numberedColumn.arg(field + 1)
                                       : namedColumn.arg(field + 1).arg(name));
    }
    for (QComboBox* box : m_columns) {
        // The choice is read before clearing. An empty box, as on the first refresh, has invalid
        // data and counts as no column.
        const int chosen =
            box->currentData().isValid() ? box->currentData().toInt() : ImportSettings::none;
        const QSignalBlocker blocker(box);
        box->clear();
        box->addItem(noColumn, ImportSettings::none);
        for (qsizetype field = 0; field < m_fields; ++field)
            box->addItem(captions[field], static_cast<int>(field));
        // A field that no longer exists, for example after switching to a separator giving fewer
        // fields, falls back to index 0, the "—" item.
        box->setCurrentIndex(std::max(0, box->findData(chosen)));
    }
    // The column signals were blocked above, so the button state is updated here directly.
    m_import->setEnabled(settings().takesAnyColumn());

    m_model->clear();
    m_model->setColumnCount(static_cast<int>(m_fields));
    m_model->setHorizontalHeaderLabels(captions);
    // A header row is left out of the preview, and at most previewRows rows follow it.
    const qsizetype first = header ? 1 : 0;
    for (qsizetype r = first; r < m_records.size() && r < first + previewRows; ++r) {
        QList<QStandardItem*> row;
        for (qsizetype field = 0; field < m_fields; ++field)
            row.append(new QStandardItem(m_records[r].value(field).simplified()));
        m_model->appendRow(row);
    }
    // A few rows only: their widths are measured at once.
    m_preview->resizeColumnsToContents();
    // Called last, once the header and column choices are final, so the count matches what the
    // dialog shows.
    countOtherExplanations();
}
