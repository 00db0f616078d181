/*
 * Lists the lexicon's terms that sound or are spelled like the typed text, in a window of its own.
 * The field's textChanged and a delayed follow of the index's changed signal both lead to
 * answer(). answer() builds the SimilarTermsIndex on first need through prepare() and fills a
 * read-only four-column model, or a single spanning message row. Return or a double-click leads to
 * showRow(), which hands the term to the ShowTerm callback; when the callback refuses it,
 * showRow() answers again and says the term is gone. present() fills the field from the SearchText
 * callback, builds the index and brings the window forward.
 */
#include "windows/aehnlichebegriffe.h"

#include "lexicon/lexicontable.h"
#include "search/similarterms.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("Ähnliche Begriffe");
const QString inputCaption = QStringLiteral("Begriff:");
const QString inputPlaceholder = QStringLiteral("so, wie er im Eintrag steht, z. B. Köthner");
const QString inputAccessibleName = QStringLiteral("Begriff, zu dem ähnliche gesucht werden");
const QString listAccessibleName = QStringLiteral("Ähnliche Begriffe im Lexikon");
const QStringList columnCaptions = {QStringLiteral("Begriff"), QStringLiteral("Art"),
                                    QStringLiteral("Erklärung"), QStringLiteral("Ähnlich, weil")};
const QString soundsAlike = QStringLiteral("klingt gleich");
const QString spelledAlike = QStringLiteral("ähnlich geschrieben");
const QString bothAlike = QStringLiteral("klingt gleich, ähnlich geschrieben");
const QString emptyFieldMessage = QStringLiteral("Bitte einen Begriff eingeben.");
const QString nothingSimilarMessage = QStringLiteral("Kein ähnlicher Begriff im Lexikon.");
const QString termGoneMessage = QStringLiteral("„%1“ steht nicht mehr im Lexikon.");
// Places of the cells in the list's model; they follow the order of columnCaptions.
constexpr int termColumn = 0;
constexpr int kindColumn = 1;
constexpr int explanationColumn = 2;
constexpr int reasonColumn = 3;
constexpr QSize windowSize(720, 420);
// Explanations can be long; the list shows the beginning of their first line.
constexpr qsizetype explanationBytes = 400;
// Changes of the lexicon while the window is open are answered after this pause, so that a
// run of changes costs one new answer.
constexpr int followChangesDelay = 200;

// The text of the last column for a match; a kind not listed here gives an empty string.
QString reason(MatchKind kind) {
    switch (kind) {
    case MatchKind::Both:
        return bothAlike;
    case MatchKind::Spelling:
        return spelledAlike;
    case MatchKind::Sound:
        return soundsAlike;
    }
    return {};
}

// Ends the cut at the first line end or after explanationBytes bytes, whichever comes first, then
// moves back over UTF-8 continuation bytes (10xxxxxx) so that the cut falls before a lead byte.
QString firstLine(QByteArrayView utf8) {
    qsizetype end = 0;
    while (end < utf8.size() && end < explanationBytes && utf8[end] != '\n' && utf8[end] != '\r')
        ++end;
    // Not in the middle of a character.
    while (end < utf8.size() && end > 0 && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
        --end;
    // Example: a two-byte "Ä" whose lead byte is at 399 and whose second byte is at 400 stops end
    // at 400; it backs off to 399, and 399 bytes are decoded. When end reaches the data's end,
    // nothing is backed off.
    return QString::fromUtf8(utf8.first(end));
}

// Every cell is read-only and carries its whole text as tooltip, because the list does not wrap
// and cuts long cells.
QStandardItem* item(const QString& text) {
    auto* cell = new QStandardItem(text);
    cell->setEditable(false);
    cell->setToolTip(text);
    return cell;
}
} // namespace

AehnlicheBegriffe::AehnlicheBegriffe(const LexiconTable& table, ShowTerm showTerm,
                                     SearchText searchText, QWidget* parent)
    : QWidget(parent, Qt::Window), m_table(table), m_showTerm(std::move(showTerm)),
      m_searchText(std::move(searchText)) {
    setObjectName(QStringLiteral("AehnlicheBegriffe"));
    setWindowTitle(title);
    setAccessibleName(title);
    resize(windowSize);

    // The index is made over the same table here, but it is only built later, by prepare().
    m_index = new SimilarTermsIndex(table, this);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("AehnlicheBegriffeEingabe"));
    m_input->setAccessibleName(inputAccessibleName);
    m_input->setPlaceholderText(inputPlaceholder);
    m_input->setClearButtonEnabled(true);
    // The field's Return and arrow keys are handled in eventFilter.
    m_input->installEventFilter(this);

    m_model = new QStandardItemModel(0, int(columnCaptions.size()), this);
    m_model->setHorizontalHeaderLabels(columnCaptions);
    m_list = new QTableView(this);
    m_list->setObjectName(QStringLiteral("AehnlicheBegriffeListe"));
    m_list->setAccessibleName(listAccessibleName);
    m_list->setModel(m_model);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setWordWrap(false);
    m_list->verticalHeader()->hide();
    m_list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Rows have a fixed height of one text line plus a margin, so they never grow.
    m_list->verticalHeader()->setDefaultSectionSize(m_list->fontMetrics().height() + 6);
    m_list->horizontalHeader()->setStretchLastSection(false);
    m_list->horizontalHeader()->setSectionResizeMode(explanationColumn, QHeaderView::Stretch);
    m_list->setColumnWidth(termColumn, 160);
    m_list->setColumnWidth(kindColumn, 90);
    // The reason column is as wide as its longest text, bothAlike, plus a margin.
    m_list->setColumnWidth(reasonColumn, m_list->fontMetrics().horizontalAdvance(bothAlike) + 16);
    m_list->installEventFilter(this);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("AehnlicheBegriffeHinweis"));
    m_status->setTextFormat(Qt::PlainText);
    // Hidden until showRow reports a term that is gone.
    m_status->hide();

    auto* form = new QFormLayout;
    form->addRow(inputCaption, m_input);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_list, 1);
    layout->addWidget(m_status);

    m_followChanges = new QTimer(this);
    m_followChanges->setSingleShot(true);
    m_followChanges->setInterval(followChangesDelay);
    connect(m_followChanges, &QTimer::timeout, this, &AehnlicheBegriffe::answer);
    // Changes made while the window is hidden are not followed; present() answers again when the
    // window opens.
    connect(m_index, &SimilarTermsIndex::changed, this, [this] {
        if (isVisible())
            m_followChanges->start();
    });
    // Each keystroke answers at once, with no pause.
    connect(m_input, &QLineEdit::textChanged, this, &AehnlicheBegriffe::answer);
    // Once the double-click's own mouse events are handled, so that none of them comes to this
    // window after the main window was brought to the front.
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The row is captured by value. The model may be refilled before the deferred call runs,
        // which is why showRow checks the range again.
        QTimer::singleShot(0, this, [this, row = index.row()] { showRow(row); });
    });
    // The field starts empty, so the list starts with the message row.
    answer();
}

AehnlicheBegriffe::~AehnlicheBegriffe() = default;

void AehnlicheBegriffe::present() {
    // An empty callback gives an empty text.
    const QString text = m_searchText ? m_searchText() : QString();
    // A blank search text keeps what the field held, and an equal text is not set again. setText
    // answers through textChanged, which builds the index already at this point.
    if (!text.trimmed().isEmpty() && text != m_input->text())
        m_input->setText(text);
    show();
    // The codes and keys of every term are computed when the window opens (seconds for a
    // million rows), not at the first keystroke.
    prepare();
    answer(); // the lexicon may have changed while the window was closed
    raise();
    activateWindow();
    // Focus and selection come last, so that typing replaces the field's whole text.
    m_input->setFocus();
    m_input->selectAll();
}

void AehnlicheBegriffe::answer() {
    // A pending follow is dropped, because this answer already reads the current lexicon.
    m_followChanges->stop();
    // A new answer hides the note about a gone term; showRow shows it again after calling here.
    m_status->hide();
    const QString query = m_input->text().trimmed();
    if (query.isEmpty()) {
        showMessage(emptyFieldMessage);
        return;
    }
    // Builds only on first need, or after the index no longer counts as built.
    prepare();
    const std::vector<SimilarTerm> found = m_index->find(query);
    if (found.empty()) {
        showMessage(nothingSimilarMessage);
        return;
    }
    // The message row's span is removed first; otherwise the first result row would stay drawn
    // across every column.
    m_list->clearSpans();
    m_model->removeRows(0, m_model->rowCount());
    for (const SimilarTerm& term : found) {
        // Lexicon column 2 gives the kind. Column 1 gives the explanation, read as UTF-8 bytes and
        // cut by firstLine.
        m_model->appendRow({item(term.term), item(m_table.cell(term.row, 2)),
                            item(firstLine(m_table.cellUtf8(term.row, 1))),
                            item(reason(term.kind))});
    }
    // The first result is made current, so that Return in the field shows it.
    m_list->setCurrentIndex(m_model->index(0, termColumn));
}

void AehnlicheBegriffe::prepare() {
    if (m_index->isBuilt())
        return;
    // The wait cursor covers the whole build and is restored right after it.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_index->build();
    QGuiApplication::restoreOverrideCursor();
}

// The message replaces every row of the list.
void AehnlicheBegriffe::showMessage(const QString& text) {
    m_model->removeRows(0, m_model->rowCount());
    QStandardItem* message = item(text);
    // A line of the list that says so, not an entry: it cannot be selected or shown.
    message->setFlags(Qt::ItemIsEnabled);
    m_model->appendRow(message);
    // One cell spans all columns, so that the text is not cut to the term column's width.
    m_list->setSpan(0, 0, 1, m_model->columnCount());
}

// The row may be -1 when nothing is current, or it may be past the end after a refill.
bool AehnlicheBegriffe::showRow(int row) {
    if (row < 0 || row >= m_model->rowCount())
        return false;
    const QModelIndex index = m_model->index(row, termColumn);
    if (!(m_model->flags(index) & Qt::ItemIsSelectable))
        return false;
    const QString term = index.data().toString();
    // An empty ShowTerm counts as a refusal, as does false from the callback.
    if (m_showTerm && m_showTerm(term))
        return true;
    // Gone since it was listed (the lexicon changed): the list is answered again.
    answer();
    // The note is set after answer(), which hides it.
    m_status->setText(termGoneMessage.arg(term));
    m_status->show();
    return false;
}

bool AehnlicheBegriffe::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Return in the list shows its current row; with no current row, -1 is refused by showRow.
        if (watched == m_list && enter) {
            showRow(m_list->currentIndex().row());
            return true;
        }
        if (watched == m_input) {
            // Return shows the first (current) term; the arrow keys go into the list.
            if (enter) {
                // Row 0 when nothing is current; on the message row this is refused.
                showRow(m_list->currentIndex().isValid() ? m_list->currentIndex().row() : 0);
                return true;
            }
            if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up ||
                key->key() == Qt::Key_PageDown || key->key() == Qt::Key_PageUp) {
                // The key only moves the focus. It is consumed, so the list's current row moves
                // only from the next press.
                m_list->setFocus();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void AehnlicheBegriffe::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window from anywhere in it.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
