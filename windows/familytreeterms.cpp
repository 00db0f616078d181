/*
 * Shows the terms read from a GEDCOM family tree with their status in the lexicon, and adds
 * missing or chosen terms to it. The terms and their TermStatus entries share one index.
 * fillTable() puts term i into model row i, with i and its rank stored as item data. The
 * TermsSortModel proxy filters on the status column's state and breaks sort ties by rank. A change
 * of the lexicon either starts a timer for refreshStatus(), which recomputes every status, or goes
 * straight to followExplanations(), which uses the lexicon-row index from indexLexiconRows().
 * takeOverTerms() hands rows to the AddRows callback, then refreshes.
 */
#include "windows/familytreeterms.h"

#include "lexicon/lexicontable.h"
#include "reading/readinglexicon.h"
#include "reading/termfinder.h"
#include "reading/textwords.h"
#include "windows/copykey.h"
#include "windows/listtable.h"

#include <QApplication>
#include <QClipboard>
#include <QCollator>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace {
const QString titleText = QStringLiteral("Begriffe aus %1");
// The character classes match the extension ".ged" in any letter case.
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
                                    QStringLiteral("Form von"),      QStringLiteral("ähnlich"),
                                    QStringLiteral("enthält"),       QStringLiteral("fehlt")};
const QStringList columnCaptions = {QStringLiteral("Begriff"), QStringLiteral("Herkunft"),
                                    QStringLiteral("Anzahl"), QStringLiteral("Status"),
                                    QStringLiteral("Erklärung im Lexikon")};
// The origin of a term split from a value: its sources, then the value's start in quotes.
const QString splitFromText = QStringLiteral("%1 (aus „%2“)");
// Of a long value only its start is shown: each of its terms shows it, and a value of thousands
// of terms would cost its size once per term.
constexpr qsizetype shownValueCharacters = 80;
const QString cutValueText = QStringLiteral("%1 …");
const QString takeOverMissingCaption = QStringLiteral("Fehlende Begriffe übernehmen (%1)");
const QString takeOverSelectedCaption = QStringLiteral("Ausgewählte Begriffe übernehmen (%1)");
const QString takeOverStep = QStringLiteral("Begriffe aus Stammbaum übernehmen");
const QString nothingMissingText = QStringLiteral("Es fehlen keine Begriffe.");
const QString takenOverText = QStringLiteral("%1 Begriffe übernommen.");
const QString takenOverOneText = QStringLiteral("1 Begriff übernommen.");
const QString notInLexiconText = QStringLiteral("„%1“ steht nicht im Lexikon.");

const QString tableName = QStringLiteral("Begriffe des Stammbaums");
const QString filterName = QStringLiteral("Begriffe zeigen");

// The order of the columns follows columnCaptions.
enum Column { TermColumn, SourceColumn, CountColumn, StatusColumn, ExplanationColumn };
// stateRole holds the status state as an int for filtering; termRole holds the index into m_terms
// and m_status; rankRole holds the place in the term order.
constexpr int stateRole = Qt::UserRole + 1;
constexpr int termRole = Qt::UserRole + 2;
constexpr int rankRole = Qt::UserRole + 3;
constexpr QSize windowSize(860, 560);
// The lexicon changes with each keystroke of typing; the status follows once typing pauses.
constexpr int refreshDelayMs = 300;

// Sorts by the chosen column, rows that are equal there by term (in either direction), so that
// the order is the same after every refresh. Terms compare by their rank in the term order,
// found once: a comparison of texts in the comparator would cost seconds at 250,000 rows.
class TermsSortModel : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // Outside the term column, values of type int compare as numbers, and anything else as
    // case-folded text in the locale's order. Equal values fall through to the ranks.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
        int order = 0;
        if (left.column() == TermColumn) {
            order = 0; // decided by the rank below
        } else {
            const QVariant a = left.data(sortRole());
            const QVariant b = right.data(sortRole());
            if (a.typeId() == QMetaType::Int && b.typeId() == QMetaType::Int)
                order = a.toInt() < b.toInt() ? -1 : a.toInt() > b.toInt() ? 1 : 0;
            else
                order = QString::localeAwareCompare(a.toString().toCaseFolded(),
                                                    b.toString().toCaseFolded());
        }
        if (order != 0)
            return order < 0;
        // Example: two rows with count 3 and ranks 5 and 9 keep rank 5 before rank 9, whether
        // counts are sorted up or down.
        const int byTerm = rankAt(left) - rankAt(right);
        // A descending sort asks with the rows swapped: ties still come in ascending term order,
        // unless the terms themselves are what is sorted.
        return sortOrder() == Qt::AscendingOrder || left.column() == TermColumn ? byTerm < 0
                                                                                : byTerm > 0;
    }

private:
    // lessThan gets indexes of the source model, so the rank is read from the term column of the
    // same source row.
    int rankAt(const QModelIndex& index) const {
        return sourceModel()->index(index.row(), TermColumn, index.parent()).data(rankRole).toInt();
    }
};

// Each term's place in the order of terms (locale-aware, ignoring letter case, then as written),
// by term index.
std::vector<int> termRanks(const std::vector<GedcomTerm>& terms) {
    // German collation that ignores case. Each term's sort key is computed once, so the sort
    // itself compares keys only.
    QCollator collator(QLocale(QLocale::German));
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(terms.size());
    for (const GedcomTerm& term : terms)
        keys.push_back(collator.sortKey(term.term));
    std::vector<int> order(terms.size());
    std::iota(order.begin(), order.end(), 0);
    // The indices are sorted stably. Terms with equal keys are ordered by their code units, so "A"
    // comes before "a".
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const int byKey = keys[size_t(a)].compare(keys[size_t(b)]);
        return byKey != 0 ? byKey < 0 : terms[size_t(a)].term < terms[size_t(b)].term;
    });
    std::vector<int> ranks(terms.size());
    // The sorted order is inverted into ranks. Terms {"b", "A", "a"} sort as [1, 2, 0], which
    // gives the ranks [2, 0, 1].
    for (size_t i = 0; i < order.size(); ++i)
        ranks[size_t(order[i])] = int(i);
    return ranks;
}

// The text up to its first line feed, trimmed; a text without one is trimmed whole.
QString firstLineOf(const QString& text) {
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    return (end < 0 ? text : text.left(end)).trimmed();
}

// Exactly 1 takes the singular text; any other count is written in German digits, so 1234 gives
// "1.234 Personen".
QString counted(qint64 n, const QString& one, const QString& many) {
    return n == 1 ? one : many.arg(QLocale(QLocale::German).toString(n));
}

// Example: a value of 100 characters shows its first 80, trimmed, followed by " …". If the 80th
// character is a high surrogate, only 79 are kept, so that the surrogate pair is not split.
QString shownValue(const QString& value) {
    if (value.size() <= shownValueCharacters)
        return value;
    qsizetype end = shownValueCharacters;
    if (value[end - 1].isHighSurrogate())
        --end;
    return cutValueText.arg(QStringView(value).left(end).trimmed());
}

// The value goes into the display role as given, so that count cells keep their type for the
// proxy's numeric comparison.
QStandardItem* cell(const QVariant& value) {
    auto* item = new QStandardItem;
    item->setData(value, Qt::DisplayRole);
    item->setEditable(false);
    return item;
}
} // namespace

// The filters for choosing a tree file: GEDCOM files first, then all files.
QStringList familyTreeFileFilters() {
    return {gedcomFilter, allFilesFilter};
}

FamilyTreeTerms::FamilyTreeTerms(const QString& fileName, GedcomTree tree, LexiconTable& lexicon,
                                 ShowTerm showTerm, AddRows addRows,
                                 std::vector<TermStatus> status, QWidget* parent)
    : QWidget(parent, Qt::Window), m_terms(std::move(tree.terms)), m_status(std::move(status)),
      m_lexicon(lexicon), m_showTerm(std::move(showTerm)), m_addRows(std::move(addRows)) {
    setObjectName(QStringLiteral("StammbaumBegriffe"));
    setWindowTitle(titleText.arg(fileName));
    setAccessibleName(windowTitle());
    resize(windowSize);

    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("BegriffeZaehler"));
    // The number of terms comes from m_terms, because tree.terms was moved out in the initializer
    // list.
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
    // The notes line shows only when reading the tree gave notes.
    m_notes->setVisible(!notes.isEmpty());

    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("BegriffeFilter"));
    m_filter->setAccessibleName(filterName);
    m_filter->addItems(filterCaptions);
    auto* filterLabel = new QLabel(filterCaption, this);
    filterLabel->setBuddy(m_filter);

    m_model = new QStandardItemModel(0, int(columnCaptions.size()), this);
    m_model->setHorizontalHeaderLabels(columnCaptions);
    m_proxy = new TermsSortModel(this);
    m_proxy->setSourceModel(m_model);
    // The filter matches the state stored in the status column, not its text.
    m_proxy->setFilterKeyColumn(StatusColumn);
    m_proxy->setFilterRole(stateRole);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);

    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("BegriffeTabelle"));
    m_table->setAccessibleName(tableName);
    m_table->setModel(m_proxy);
    m_table->setSortingEnabled(true);
    setUpListTable(*m_table);
    m_table->setColumnWidth(TermColumn, 170);
    m_table->setColumnWidth(SourceColumn, 200);
    m_table->setColumnWidth(CountColumn, 70);
    m_table->setColumnWidth(StatusColumn, 150);
    // The table's Ctrl+C is handled in eventFilter.
    m_table->installEventFilter(this);

    m_takeOver = new QPushButton(this);
    m_takeOver->setObjectName(QStringLiteral("BegriffeUebernehmen"));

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

    // A status list whose size does not match the terms is dropped and recomputed by fillTable.
    if (m_status.size() != m_terms.size())
        m_status.clear();
    fillTable();
    // At first the terms that occur most often come first.
    m_table->sortByColumn(CountColumn, Qt::DescendingOrder);
    // A change of terms or of the rows' places is followed once typing pauses; a change of
    // explanations (typing in the main window) at once, for the terms it explains only.
    const auto later = [this] {
        // The pending flag keeps followExplanations idle until the refresh, and makes
        // takeOverTerms refresh first. Restarting the timer turns a run of changes into one
        // refresh.
        m_refreshPending = true;
        m_refreshTimer->start();
    };
    connect(&m_lexicon, &QAbstractItemModel::modelReset, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsInserted, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsRemoved, this, later);
    connect(&m_lexicon, &QAbstractItemModel::rowsMoved, this, later);
    connect(&m_lexicon, &QAbstractItemModel::layoutChanged, this, later);
    connect(&m_lexicon, &QAbstractItemModel::dataChanged, this,
            [this, later](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Lexicon column 0 holds the term, so a change there waits for the full refresh.
                // Column 1 holds the explanation and is followed at once. Other columns are
                // ignored.
                if (topLeft.column() <= TermColumn)
                    later();
                else if (topLeft.column() <= 1 && !m_refreshPending)
                    followExplanations(topLeft.row(), bottomRight.row());
            });

    connect(m_filter, &QComboBox::currentIndexChanged, this, &FamilyTreeTerms::applyFilter);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &FamilyTreeTerms::showTermOf);
    connect(m_takeOver, &QPushButton::clicked, this, &FamilyTreeTerms::takeOverTerms);
    connect(m_table->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &FamilyTreeTerms::updateTakeOverCaption);
    // Gives the button its first caption, counting the missing terms.
    updateTakeOverCaption();
}

void FamilyTreeTerms::fillTable() {
    // Computed here only when the constructor got no usable status list.
    if (m_status.empty()) {
        QStringList terms;
        terms.reserve(qsizetype(m_terms.size()));
        for (const GedcomTerm& term : m_terms)
            terms.append(term.term);
        m_status = lexiconStatus(*ReadingLexicon::of(m_lexicon), terms);
    }
    indexLexiconRows();
    const std::vector<int> ranks = termRanks(m_terms);
    // Filled without the proxy, which would otherwise sort in every row on its own.
    m_proxy->setSourceModel(nullptr);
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
        // The term index and the rank sit on the term cell; termOf and rankAt read them from
        // there.
        row[TermColumn]->setData(int(i), termRole);
        row[TermColumn]->setData(ranks[i], rankRole);
        row[CountColumn]->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_model->appendRow(row);
        // always is true because the new status cells are still empty.
        showStatus(m_model->rowCount() - 1, true);
    }
    m_proxy->setSourceModel(m_model);
}

// The status cells of a row of the table; only when they changed, unless always.
void FamilyTreeTerms::showStatus(int row, bool always) {
    // row is a source row of the model, not a row of the view.
    const int i = m_model->item(row, TermColumn)->data(termRole).toInt();
    const TermStatus& status = m_status[size_t(i)];
    QStandardItem* state = m_model->item(row, StatusColumn);
    const QString text = statusText(status);
    // Cells are written only when their text differs, so that an unchanged row sends no
    // dataChanged to the proxy.
    if (always || state->text() != text) {
        state->setText(text);
        state->setData(int(status.state), stateRole);
    }
    QStandardItem* explanation = m_model->item(row, ExplanationColumn);
    if (always || explanation->text() != status.explanation)
        explanation->setText(status.explanation);
}

void FamilyTreeTerms::refreshStatus() {
    // The timer is also stopped when the refresh is called directly, by takeOverTerms.
    m_refreshTimer->stop();
    m_refreshPending = false;
    QStringList terms;
    terms.reserve(qsizetype(m_terms.size()));
    for (const GedcomTerm& term : m_terms)
        terms.append(term.term);
    // Built for this refresh only: a reading lexicon kept would hold a snapshot of the table,
    // which then copies what every keystroke changes.
    const std::shared_ptr<const ReadingLexicon> reading = ReadingLexicon::of(m_lexicon);
    m_status = lexiconStatus(*reading, terms);
    indexLexiconRows();
    // One re-sort and re-filter for the whole table, not one per changed cell.
    m_proxy->setDynamicSortFilter(false);
    for (int row = 0; row < m_model->rowCount(); ++row)
        showStatus(row, false);
    m_proxy->invalidate();
    // Dynamic sorting is turned on again after the single invalidate, so that later edits are
    // followed.
    m_proxy->setDynamicSortFilter(true);
    // The line about the terms taken over last says how many of them the lexicon still holds
    // (none after undo).
    if (!m_takenOver.isEmpty()) {
        const TermFinder finder(*reading);
        qint64 held = 0;
        for (const QString& term : std::as_const(m_takenOver)) {
            const auto hit = finder.lookup(term);
            // Only an exact match counts as holding a term that was taken over.
            held += hit && hit->match == TermMatch::Exact ? 1 : 0;
        }
        if (held == 0)
            m_takenOver.clear();
        m_message->setText(held == 0   ? QString()
                           : held == 1 ? takenOverOneText
                                       : takenOverText.arg(held));
    }
    updateTakeOverCaption();
}

void FamilyTreeTerms::indexLexiconRows() {
    // Pairs of a lexicon row and a term index, sorted by row, for the terms that matched a row;
    // several terms may share a row.
    m_termsByLexiconRow.clear();
    for (size_t i = 0; i < m_status.size(); ++i)
        if (m_status[i].row >= 0)
            m_termsByLexiconRow.emplace_back(m_status[i].row, int(i));
    std::sort(m_termsByLexiconRow.begin(), m_termsByLexiconRow.end());
}

void FamilyTreeTerms::followExplanations(int firstRow, int lastRow) {
    // The model's rows are the terms in their order: row i is term i.
    auto it = std::lower_bound(m_termsByLexiconRow.begin(), m_termsByLexiconRow.end(),
                               std::make_pair(qint64(firstRow), 0));
    // The pair (firstRow, 0) is the smallest pair for that row, because term indexes are
    // non-negative. The walk starts at the first term matched to a row at or after firstRow and
    // ends past lastRow.
    for (; it != m_termsByLexiconRow.end() && it->first <= lastRow; ++it) {
        TermStatus& status = m_status[size_t(it->second)];
        // The explanation is read again from lexicon column 1, as its trimmed first line.
        status.explanation = firstLineOf(m_lexicon.cell(status.row, 1));
        QStandardItem* explanation = m_model->item(it->second, ExplanationColumn);
        if (explanation->text() != status.explanation)
            explanation->setText(status.explanation);
    }
}

void FamilyTreeTerms::applyFilter() {
    // Example: "fehlt" at index 5 gives "^4$", which matches the state value 4; index 1, "im
    // Lexikon", gives state 0.
    const int chosen = m_filter->currentIndex();
    // The first entry shows every term; the others one state each, in the order of State.
    m_proxy->setFilterRegularExpression(
        chosen <= 0 ? QRegularExpression()
                    : QRegularExpression(QStringLiteral("^%1$").arg(chosen - 1)));
}

int FamilyTreeTerms::termOf(const QModelIndex& viewIndex) const {
    // A view index is mapped through the proxy to its source row, whose term cell holds the term
    // index.
    const QModelIndex source = m_proxy->mapToSource(viewIndex);
    return m_model->item(source.row(), TermColumn)->data(termRole).toInt();
}

void FamilyTreeTerms::showTermOf(const QModelIndex& index) {
    // Nothing happens for an invalid index or an empty callback.
    if (!index.isValid() || !m_showTerm)
        return;
    const int i = termOf(index);
    const TermStatus& status = m_status[i];
    // A term matched to a lexicon row is shown by the lexicon's own term; any other term is shown
    // as read from the tree.
    const QString term = status.row >= 0 ? status.lexiconTerm : m_terms[i].term;
    // The message is cleared when the term was shown, and names the term when it was refused.
    m_message->setText(m_showTerm(term) ? QString() : notInLexiconText.arg(term));
}

// Texts with the same wordsKey count once, and the first of them is kept. Empty texts are skipped.
QStringList FamilyTreeTerms::termsToTakeOver() const {
    QStringList texts;
    QSet<QString> seen;
    const auto add = [&](const QString& text) {
        if (!text.isEmpty() && !seen.contains(wordsKey(text))) {
            seen.insert(wordsKey(text));
            texts.append(text);
        }
    };
    QModelIndexList selected = m_table->selectionModel()->selectedRows();
    if (!selected.isEmpty()) {
        // The selection is sorted by view row, so the terms come in the order shown.
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (const QModelIndex& index : selected) {
            const int i = termOf(index);
            add(termToTakeOver(m_terms[size_t(i)].term, m_status[size_t(i)]));
        }
        return texts;
    }
    // Without a selection only the missing terms: a form, a spelling or a phrase of a term the
    // lexicon holds is taken over only when the user selects it.
    std::vector<bool> shown(m_terms.size());
    // Missing terms come in the view's order first; the second loop adds the missing terms the
    // filter hides, in term order.
    for (int row = 0; row < m_proxy->rowCount(); ++row) {
        const int i = termOf(m_proxy->index(row, TermColumn));
        shown[size_t(i)] = true;
        if (m_status[size_t(i)].state == TermStatus::State::Missing)
            add(m_terms[size_t(i)].term.trimmed());
    }
    // The missing terms the filter hides are missing too.
    for (size_t i = 0; i < m_terms.size(); ++i)
        if (!shown[i] && m_status[i].state == TermStatus::State::Missing)
            add(m_terms[i].term.trimmed());
    return texts;
}

void FamilyTreeTerms::updateTakeOverCaption() {
    const bool selection = m_table->selectionModel()->hasSelection();
    qint64 count = 0;
    if (selection) {
        // With a selection, the count is that of the merged texts. Without one, each missing
        // status is counted.
        count = termsToTakeOver().size();
    } else {
        for (const TermStatus& status : m_status)
            count += status.state == TermStatus::State::Missing ? 1 : 0;
    }
    const QString caption = (selection ? takeOverSelectedCaption : takeOverMissingCaption)
                                .arg(QLocale(QLocale::German).toString(count));
    m_takeOver->setText(caption);
    m_takeOver->setAccessibleName(caption);
}

void FamilyTreeTerms::takeOverTerms() {
    // Clicked before the status followed the last change (an undo just now).
    if (m_refreshPending)
        refreshStatus();
    // With nothing to take over, the previous line about taken-over terms is dropped as well.
    const QStringList texts = termsToTakeOver();
    if (texts.isEmpty()) {
        m_takenOver.clear();
        m_message->setText(nothingMissingText);
        return;
    }
    // The kind of the first term that gives a text: a head term is of its phrase's kind.
    QHash<QString, QString> kinds;
    // Example: when two terms give the same text, the kind of the one with the lower index is
    // used.
    for (size_t i = 0; i < m_terms.size(); ++i) {
        const QString text = termToTakeOver(m_terms[i].term, m_status[i]);
        if (!text.isEmpty() && !kinds.contains(text))
            kinds.insert(text, m_terms[i].kind);
    }
    std::vector<LexiconRowCells> rows;
    rows.reserve(size_t(texts.size()));
    for (const QString& text : texts)
        rows.push_back({text, QString(), kinds.value(text), QString()});
    m_addRows(takeOverStep, rows);
    // Set before the refresh, so that its message counts how many of these texts the lexicon now
    // holds.
    m_takenOver = texts;
    refreshStatus();
}

QString FamilyTreeTerms::selectedRowsText() const {
    return selectedRowsAsText(*m_table);
}

bool FamilyTreeTerms::eventFilter(QObject* watched, QEvent* event) {
    // takeCopyKey consumes Ctrl+C on the table and copies the selected rows.
    if (watched == m_table && takeCopyKey(event, [this] { return selectedRowsText(); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
