#include "windows/familytreeterms.h"

#include "lexicon/lexicontable.h"
#include "windows/copykey.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString titleText = QStringLiteral("Begriffe aus %1");
const QString gedcomFilter = QStringLiteral("GEDCOM-Dateien (*.[gG][eE][dD])");
const QString allFilesFilter = QStringLiteral("alle (*)");
const QString personsText = QStringLiteral("%1 Personen");
const QString personText = QStringLiteral("1 Person");
const QString familiesText = QStringLiteral("%1 Familien");
const QString familyText = QStringLiteral("1 Familie");
const QString termsText = QStringLiteral("%1 Begriffe");
const QString termText = QStringLiteral("1 Begriff");
const QString countsText = QStringLiteral("%1, %2, %3 gelesen");
const QString filterCaption = QStringLiteral("Zeigen:");
// In the order of TermStatus::State, after "all".
const QStringList filterCaptions = {QStringLiteral("alle Begriffe"), QStringLiteral("im Lexikon"),
                                    QStringLiteral("ähnlich"), QStringLiteral("fehlt")};
const QStringList columnCaptions = {QStringLiteral("Begriff"), QStringLiteral("Herkunft"),
                                    QStringLiteral("Anzahl"), QStringLiteral("Status"),
                                    QStringLiteral("Erklärung im Lexikon")};
const QString splitFromText = QStringLiteral("%1 (aus „%2“)");
// Of a long value only its start is shown: each of its terms shows it, and a value of thousands
// of terms would cost its size once per term.
constexpr qsizetype shownValueCharacters = 80;
const QString cutValueText = QStringLiteral("%1 …");
const QString takeOverCaption = QStringLiteral("Fehlende Begriffe übernehmen");
const QString takeOverStep = QStringLiteral("Begriffe aus Stammbaum übernehmen");
const QString nothingMissingText = QStringLiteral("Es fehlen keine Begriffe.");
const QString takenOverText = QStringLiteral("%1 Begriffe übernommen.");
const QString takenOverOneText = QStringLiteral("1 Begriff übernommen.");
const QString notInLexiconText = QStringLiteral("„%1“ steht nicht im Lexikon.");

const QString tableName = QStringLiteral("Begriffe des Stammbaums");
const QString filterName = QStringLiteral("Begriffe zeigen");

enum Column { TermColumn, SourceColumn, CountColumn, StatusColumn, ExplanationColumn };
constexpr int stateRole = Qt::UserRole + 1;
constexpr int termRole = Qt::UserRole + 2;
constexpr QSize windowSize(860, 560);
// The lexicon changes with each keystroke of typing; the status follows once typing pauses.
constexpr int refreshDelayMs = 300;

QString counted(qint64 n, const QString& one, const QString& many) {
    return n == 1 ? one : many.arg(QLocale(QLocale::German).toString(n));
}

QString shownValue(const QString& value) {
    if (value.size() <= shownValueCharacters)
        return value;
    qsizetype end = shownValueCharacters;
    if (value[end - 1].isHighSurrogate())
        --end;
    return cutValueText.arg(QStringView(value).left(end).trimmed());
}

QStandardItem* cell(const QVariant& value) {
    auto* item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}
} // namespace

QStringList familyTreeFileFilters() {
    return {gedcomFilter, allFilesFilter};
}

FamilyTreeTerms::FamilyTreeTerms(const QString& fileName, GedcomTree tree,
                                 const LexiconTable& lexicon, ShowTerm showTerm, AddRows addRows,
                                 FirmMatch firmMatch, QWidget* parent)
    : QWidget(parent, Qt::Window), m_terms(std::move(tree.terms)), m_lexicon(lexicon),
      m_showTerm(std::move(showTerm)), m_addRows(std::move(addRows)),
      m_firmMatch(std::move(firmMatch)) {
    setObjectName(QStringLiteral("StammbaumBegriffe"));
    setWindowTitle(titleText.arg(fileName));
    setAccessibleName(windowTitle());
    resize(windowSize);

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("BegriffeZaehler"));
    m_counts->setText(countsText.arg(counted(tree.persons, personText, personsText),
                                     counted(tree.families, familyText, familiesText),
                                     counted(qint64(m_terms.size()), termText, termsText)));
    m_counts->setAccessibleName(m_counts->text());

    m_notes = new QLabel(this);
    m_notes->setObjectName(QStringLiteral("BegriffeHinweise"));
    m_notes->setWordWrap(true);
    m_notes->setTextFormat(Qt::PlainText);
    const QStringList notes = readingNotes(tree);
    m_notes->setText(notes.join(QLatin1Char('\n')));
    m_notes->setVisible(!notes.isEmpty());

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("BegriffeFilter"));
    m_filter->setAccessibleName(filterName);
    m_filter->addItems(filterCaptions);
    auto* filterLabel = new QLabel(filterCaption, this);
    filterLabel->setBuddy(m_filter);

    m_model = new QStandardItemModel(0, int(columnCaptions.size()), this);
    m_model->setHorizontalHeaderLabels(columnCaptions);
    m_proxy = new QSortFilterProxyModel(this);
    m_proxy->setSourceModel(m_model);
    m_proxy->setFilterKeyColumn(StatusColumn);
    m_proxy->setFilterRole(stateRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("BegriffeTabelle"));
    m_table->setAccessibleName(tableName);
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->setColumnWidth(TermColumn, 170);
    m_table->setColumnWidth(SourceColumn, 200);
    m_table->setColumnWidth(CountColumn, 70);
    m_table->setColumnWidth(StatusColumn, 150);
    m_table->installEventFilter(this);

    m_takeOver = new QPushButton(takeOverCaption, this);
    m_takeOver->setObjectName(QStringLiteral("BegriffeUebernehmen"));
    m_takeOver->setAccessibleName(takeOverCaption);

    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("BegriffeMeldung"));
    m_message->setTextFormat(Qt::PlainText);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(m_filter);
    filterRow->addStretch(1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_message, 1);
    buttonRow->addWidget(m_takeOver);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_counts);
    layout->addWidget(m_notes);
    layout->addLayout(filterRow);
    layout->addWidget(m_table, 1);
    layout->addLayout(buttonRow);

    m_refreshTimer = new QTimer(this);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(refreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, &FamilyTreeTerms::refreshStatus);

    fillTable();
    m_table->sortByColumn(CountColumn, Qt::DescendingOrder);
    const auto later = [this] { m_refreshTimer->start(); };
    connect(&m_lexicon, &QAbstractItemModel::modelReset, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsInserted, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsRemoved, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsMoved, this, later);
    connect(&m_lexicon, &QAbstractItemModel::dataChanged, this, later);
    connect(&m_lexicon, &QAbstractItemModel::layoutChanged, this, later);

    connect(m_filter, &QComboBox::currentIndexChanged, this, &FamilyTreeTerms::applyFilter);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &FamilyTreeTerms::showTermOf);
    connect(m_takeOver, &QPushButton::clicked, this, &FamilyTreeTerms::takeOverTerms);
}

void FamilyTreeTerms::fillTable() {
    m_model->setRowCount(0);
    for (size_t i = 0; i < m_terms.size(); ++i) {
        const GedcomTerm& term = m_terms[i];
        const QString sources = term.sources.join(QStringLiteral(", "));
        QList<QStandardItem*> row = {
            cell(term.term),
            cell(term.splitFrom.isEmpty() ? sources
                                          : splitFromText.arg(sources, shownValue(term.splitFrom))),
            cell(term.records),
            cell(QString()),
            cell(QString()),
        };
        row[TermColumn]->setData(int(i), termRole);
        row[CountColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(row);
    }
    refreshStatus();
}

void FamilyTreeTerms::refreshStatus() {
    m_refreshTimer->stop();
    QStringList terms;
    terms.reserve(qsizetype(m_terms.size()));
    for (const GedcomTerm& term : m_terms)
        terms.append(term.term);
    m_status = lexiconStatus(m_lexicon, terms, m_firmMatch);
    // One re-sort and re-filter for the whole table, not one per changed cell.
    m_proxy->setDynamicSortFilter(false);
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const int i = m_model->item(row, TermColumn)->data(termRole).toInt();
        const TermStatus& status = m_status[i];
        QStandardItem* state = m_model->item(row, StatusColumn);
        state->setText(statusText(status));
        state->setData(int(status.state), stateRole);
        m_model->item(row, ExplanationColumn)->setText(status.explanation);
    }
    m_proxy->invalidate();
    m_proxy->setDynamicSortFilter(true);
}

void FamilyTreeTerms::applyFilter() {
    const int chosen = m_filter->currentIndex();
    // The first entry shows every term; the others one state each, in the order of State.
    m_proxy->setFilterRegularExpression(
        chosen <= 0 ? QRegularExpression()
                    : QRegularExpression(QStringLiteral("^%1$").arg(chosen - 1)));
}

int FamilyTreeTerms::termOf(const QModelIndex& viewIndex) const {
    const QModelIndex source = m_proxy->mapToSource(viewIndex);
    return m_model->item(source.row(), TermColumn)->data(termRole).toInt();
}

void FamilyTreeTerms::showTermOf(const QModelIndex& index) {
    if (!index.isValid() || !m_showTerm)
        return;
    const int i = termOf(index);
    const TermStatus& status = m_status[i];
    const QString term = status.row >= 0 ? status.lexiconTerm : m_terms[i].term;
    m_message->setText(m_showTerm(term) ? QString() : notInLexiconText.arg(term));
}

void FamilyTreeTerms::takeOverTerms() {
    std::vector<int> chosen;
    QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (const QModelIndex& index : selected) {
            const int i = termOf(index);
            if (m_status[i].state != TermStatus::State::InLexicon)
                chosen.push_back(i);
        }
    } else {
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            const int i = termOf(m_proxy->index(row, TermColumn));
            if (m_status[i].state == TermStatus::State::Missing)
                chosen.push_back(i);
        }
        // The missing terms the filter hides are missing too.
        std::vector<bool> taken(m_terms.size());
        for (const int i : chosen)
            taken[size_t(i)] = true;
        for (size_t i = 0; i < m_terms.size(); ++i)
            if (m_status[i].state == TermStatus::State::Missing && !taken[i])
                chosen.push_back(int(i));
    }
    if (chosen.empty()) {
        m_message->setText(nothingMissingText);
        return;
    }
    std::vector<LexiconRowCells> rows;
    rows.reserve(chosen.size());
    for (const int i : chosen)
        rows.push_back({m_terms[i].term, QString(), m_terms[i].kind, QString()});
    m_addRows(takeOverStep, rows);
    refreshStatus();
    m_message->setText(rows.size() == 1 ? takenOverOneText
                                        : takenOverText.arg(qint64(rows.size())));
}

QString FamilyTreeTerms::selectedRowsText() const {
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < m_proxy->columnCount(); ++column)
            cells.append(m_proxy->index(row, column).data().toString());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool FamilyTreeTerms::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_table && takeCopyKey(event, [this] { return selectedRowsText(); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
