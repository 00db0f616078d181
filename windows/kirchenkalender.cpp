/*
 * Builds the church calendar window and answers whatever stands in its field each time the text or
 * the chosen reckoning changes. answer() reads the text as a RecordPhrase. Empty text clears the
 * answer, an invalid phrase shows its error, a year fills the sortable table through showYear, and
 * a day is written as a plain-text block. For a day, answer() also remembers where the names line
 * starts, so a double-click on a word can be looked up. Printing and PDF saving work only while
 * m_shownYear is set, which showYear sets and every answer() clears. Lookups end in showTerm,
 * which falls back to a notice.
 */
#include "windows/kirchenkalender.h"

#include "calendar/churchyear.h"
#include "calendar/daydescription.h"
#include "calendar/labelterms.h"
#include "calendar/recordphrase.h"
#include "calendar/yearsheet.h"
#include "printing/yearsheetpainter.h"
#include "mainwindow/prompts.h"
#include "windows/agepage.h"
#include "windows/copykey.h"
#include "windows/stilchoice.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("Kirchenkalender");
const QString inputCaption = QStringLiteral("Tag, Datum oder Jahr:");
const QString inputPlaceholder =
    QStringLiteral("z. B. Mittwoch nach Oculi 1750, 3. p. Trin. 1724, 12.3.1724 oder 1750");
const QString stilCaption = QStringLiteral("Stil:");
const QStringList columnCaptions = {QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
                                    QStringLiteral("Wochentag"), QStringLiteral("Bezeichnung")};
const QString printCaption = QStringLiteral("Drucken...");
const QString savePdfCaption = QStringLiteral("Als PDF sichern...");
const QString savePdfTitle = QStringLiteral("Als PDF sichern");
const QString pdfFilter = QStringLiteral("PDF-Dateien (*.pdf)");
const QString pdfSuffix = QStringLiteral(".pdf");
// "1750 gregorianisch.pdf"
const QString proposedPdfName = QStringLiteral("%1 %2.pdf");
const QString dayPageCaption = QStringLiteral("Tag und Jahr");
const QString agePageCaption = QStringLiteral("Lebensalter");
// Each cell keeps a sort key apart from its display text under this role, so dates sort by day
// number rather than by their written form; the model's sort role is set to it in the constructor.
constexpr int sortRole = Qt::UserRole + 1;
constexpr int gregorianColumn = 0;
constexpr int nameColumn = 3;
const QString notInLexiconNotice = QStringLiteral("Der Begriff „%1“ steht nicht im Lexikon.");
constexpr QSize windowSize(680, 560);

// Builds a read-only cell that shows text but sorts by sortKey; the returned item has no owner
// until appendRow hands it to the model.
QStandardItem* cell(const QString& text, const QVariant& sortKey) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey, sortRole);
    return item;
}

// The answer: a double-click selects a word as in any label, then tells where the word begins.
class AnswerLabel : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(qsizetype)> wordDoubleClicked;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // The base class makes the word selection first; only if that left a selection is its
        // start passed on, as a character index into the label's plain text.
        QLabel::mouseDoubleClickEvent(event);
        if (wordDoubleClicked && hasSelectedText())
            wordDoubleClicked(selectionStart());
    }
};
} // namespace

Kirchenkalender::Kirchenkalender(ShowTerm showTerm, std::unique_ptr<Prompts> prompts,
                                 QWidget* parent)
    : QWidget(parent, Qt::Window), m_showTerm(std::move(showTerm)), m_prompts(std::move(prompts)) {
    setObjectName(QStringLiteral("Kirchenkalender"));
    setWindowTitle(title);
    resize(windowSize);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("KalenderEingabe"));
    m_input->setPlaceholderText(inputPlaceholder);
    m_input->setClearButtonEnabled(true);

    m_stil = new QComboBox(this);
    m_stil->setObjectName(QStringLiteral("KalenderStil"));
    addStilChoices(m_stil);

    auto* answerLabel = new AnswerLabel(this);
    // The label reports a character position in the whole answer; showTermInAnswer maps it onto
    // the names line that answer() recorded.
    answerLabel->wordDoubleClicked = [this](qsizetype position) { showTermInAnswer(position); };
    m_answer = answerLabel;
    m_answer->setObjectName(QStringLiteral("KalenderAntwort"));
    m_answer->setWordWrap(true);
    m_answer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_answer->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_answer->setTextFormat(Qt::PlainText);

    m_model = new QStandardItemModel(0, int(columnCaptions.size()), this);
    m_model->setHorizontalHeaderLabels(columnCaptions);
    m_model->setSortRole(sortRole);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("KalenderTabelle"));
    m_table->setModel(m_model);
    m_table->setSortingEnabled(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    // Rows are one text line plus six pixels high.
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    // The filter turns Return or Enter into a lookup of the current row's name and handles the
    // copy key, see eventFilter.
    m_table->installEventFilter(this);
    connect(m_table, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { showTermOfRow(index.row()); });
    // Sets the first sort indicator on the Gregorian column; showYear reads the indicator back
    // each time it refills the table.
    m_table->sortByColumn(gregorianColumn, Qt::AscendingOrder);
    // The table and the print buttons stay hidden until a year is answered, and answer() hides
    // them again on every change.
    m_table->hide();

    m_print = new QPushButton(printCaption, this);
    m_print->setObjectName(QStringLiteral("KalenderDrucken"));
    m_savePdf = new QPushButton(savePdfCaption, this);
    m_savePdf->setObjectName(QStringLiteral("KalenderAlsPdf"));
    m_printButtons = new QWidget(this);
    auto* buttons = new QHBoxLayout(m_printButtons);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(m_print);
    buttons->addWidget(m_savePdf);
    buttons->addStretch(1);
    m_printButtons->hide();
    connect(m_print, &QPushButton::clicked, this, &Kirchenkalender::printYear);
    connect(m_savePdf, &QPushButton::clicked, this, &Kirchenkalender::saveYearAsPdf);
    auto* printKey = new QShortcut(QKeySequence::Print, this);
    // The shortcut does nothing while no year table is shown, just as the buttons are hidden then.
    connect(printKey, &QShortcut::activated, this, [this] {
        if (m_shownYear)
            printYear();
    });
    // Default dialogs; setPrintDialogs may replace the whole set, so printing and saving reach
    // them only through m_printDialogs.
    m_printDialogs = {
        [](QWidget* parent, const QString& proposed) {
            // The proposed name is offered inside the home folder.
            return QFileDialog::getSaveFileName(parent, savePdfTitle,
                                                QDir::home().filePath(proposed), pdfFilter);
        },
        [](QWidget* parent, QPrinter& printer) {
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        },
        [](QWidget* parent, const QString& message) {
            QMessageBox::warning(parent, savePdfTitle, message);
        }};
    // Named after their labels (without the colon), the table after the window.
    m_input->setAccessibleName(QString(inputCaption).remove(u':'));
    m_stil->setAccessibleName(QString(stilCaption).remove(u':'));
    m_table->setAccessibleName(title);

    auto* form = new QFormLayout;
    form->addRow(inputCaption, m_input);
    form->addRow(stilCaption, m_stil);
    auto* dayPage = new QWidget;
    auto* layout = new QVBoxLayout(dayPage);
    layout->addLayout(form);
    layout->addWidget(m_answer);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_printButtons);
    layout->addStretch(0);
    // The page above is "Tag und Jahr"; ages are reckoned on a page of their own.
    auto* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("KalenderSeiten"));
    pages->addTab(dayPage, dayPageCaption);
    auto* agePage = new AgePage(pages);
    pages->addTab(agePage, agePageCaption);
    // Opened for the first time, the age page reckons as the day page does; after that each
    // keeps its own choice.
    connect(pages, &QTabWidget::currentChanged, this,
            [this, pages, agePage, opened = false](int index) mutable {
                if (opened || pages->widget(index) != agePage)
                    return;
                opened = true;
                // Copies the day page's reckoning once; an empty combo box (index -1) counts as
                // reckoning 0.
                agePage->setStil(Stil(qMax(0, m_stil->currentIndex())));
            });
    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->addWidget(pages);
    // Typing goes to the phrase field when the window opens, not to the tab bar.
    m_input->setFocus();

    connect(m_input, &QLineEdit::textChanged, this, &Kirchenkalender::answer);
    connect(m_stil, &QComboBox::currentIndexChanged, this, &Kirchenkalender::answer);
    // Puts the widgets into the state answer() keeps; with the empty start text it clears the
    // answer and leaves the table hidden.
    answer();
}

Kirchenkalender::~Kirchenkalender() = default;

void Kirchenkalender::showDay(Stil stil, qint64 dayNumber) {
    // The day page is the first tab added in the constructor; the tab widget is found by the
    // object name given there.
    if (auto* pages = findChild<QTabWidget*>(QStringLiteral("KalenderSeiten")))
        pages->setCurrentIndex(0);
    // The date as Germans write it in figures, in the reckoning's own calendar: the field reads
    // it back as that day.
    const QSignalBlocker quiet(m_stil);
    m_stil->setCurrentIndex(int(stil));
    m_input->setText(Calendars::numericText(Calendars::ownDate(stil, dayNumber)));
    answer();
    // Clears only the minimised flag and keeps the other window state flags, then shows, raises
    // and focuses the window.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void Kirchenkalender::answer() {
    const QString text = m_input->text();
    // Every answer starts from a cleared state: no names position, no table, no print buttons and
    // no shown year. Each branch below sets only what it shows.
    m_answerNamesStart = -1;
    // currentIndex is -1 while the box has no choice; qMax maps that to the first reckoning.
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    m_table->hide();
    m_printButtons->hide();
    m_shownYear.reset();
    m_answer->show();
    // Text of blanks only counts as empty and leaves a blank answer.
    if (text.trimmed().isEmpty()) {
        m_answer->clear();
        return;
    }
    const RecordPhrase phrase = RecordPhrase::read(text);
    if (!phrase.isValid()) {
        m_answer->setText(phrase.error());
        return;
    }
    if (phrase.isYear()) {
        showYear(phrase.year());
        return;
    }
    const RecordPhrase::Day day = phrase.dayIn(stil);
    // A phrase that names no day in this reckoning has no day number and carries its reason in
    // message.
    if (!day.dayNumber) {
        m_answer->setText(day.message);
        return;
    }
    DayDescription description = describeDay(stil, *day.dayNumber);
    // The notes gathered while the phrase was read are written after the day's description.
    description.notes = day.notes;
    const QString answerText = description.readable();
    m_answer->setText(answerText);
    // The names stand on the answer's third line, after the two dates; notes may follow them.
    const QStringList lines = answerText.split(QLatin1Char('\n'));
    m_answerNames = lines.value(2).trimmed();
    // Counts the first two lines, plus a newline after each, plus the leading blanks of the third
    // line. For "12.3.1724", "1.3.1724" and "  Oculi" that is 9 + 1 + 8 + 1 + 2 = 21, so a click
    // at 21 is position 0 in m_answerNames.
    m_answerNamesStart = lines.value(0).size() + 1 + lines.value(1).size() + 1 +
                         (lines.value(2).size() - lines.value(2).trimmed().size());
}

void Kirchenkalender::showYear(qint64 year) {
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    m_answer->hide();
    // Old rows go first. Sorting is off while filling, so each appended row stays where it is and
    // the row counter follows date order.
    m_model->removeRows(0, m_model->rowCount());
    // Rows are added in date order; a sort the user chose is applied again afterwards.
    const int sortColumn = m_table->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = m_table->horizontalHeader()->sortIndicatorOrder();
    m_table->setSortingEnabled(false);
    int row = 0;
    for (const NamedDay& named : ChurchYear(stil, year).namedDays()) {
        const DayDescription d = describeDay(stil, named.dayNumber);
        QString name = named.name;
        // Only Sundays get the Pentecost name in parentheses, and only when the description has
        // one.
        if (named.isSunday && !d.pentecostName.isEmpty())
            name += QStringLiteral(" (") + d.pentecostName + QLatin1Char(')');
        // The weekday column sorts by weekday and then by date.
        const qint64 byWeekday = Calendars::dayOfWeek(named.dayNumber) * qint64(1000) + row;
        // Dates as Germans write them; they sort by the day.
        m_model->appendRow({cell(Calendars::numericText(d.gregorian), named.dayNumber),
                            cell(Calendars::numericText(d.julian), named.dayNumber),
                            cell(d.weekday, byWeekday), cell(name, name)});
        ++row;
    }
    m_table->setSortingEnabled(true);
    // Reapplies the column and order the header showed before refilling, so a sort the user chose
    // survives typing another year.
    m_table->sortByColumn(sortColumn, order);
    m_table->resizeColumnsToContents();
    m_table->show();
    // Set only once the table is full; printYear, saveYearAsPdf and the print shortcut act on this
    // pair.
    m_shownYear = {stil, year};
    m_printButtons->show();
}

void Kirchenkalender::printYear() {
    if (!m_shownYear)
        return;
    // A4 at high resolution with the page margins set to zero here.
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageMargins(QMarginsF());
    // A cancelled print dialog prints nothing.
    if (!m_printDialogs.print(this, printer))
        return;
    paintYearSheets(printer, {yearSheet(m_shownYear->first, m_shownYear->second)});
}

void Kirchenkalender::saveYearAsPdf() {
    if (!m_shownYear)
        return;
    const auto [stil, year] = *m_shownYear;
    QString path = m_printDialogs.pdfFileName(this, proposedPdfName.arg(year).arg(stilName(stil)));
    if (path.isEmpty())
        return;
    // A name without the extension gets ".pdf" added; an extension in any letter case is kept as
    // typed.
    if (!path.endsWith(pdfSuffix, Qt::CaseInsensitive))
        path += pdfSuffix;
    // writeYearSheetsPdf reports failure as a non-empty message, which goes to the failure dialog.
    const QString failure = writeYearSheetsPdf(path, {yearSheet(stil, year)});
    if (!failure.isEmpty())
        m_printDialogs.failure(this, failure);
}

void Kirchenkalender::showTermOfRow(int row) {
    // The table shows m_model directly, so view rows are model rows. A missing item yields no
    // terms, and only the first term in the name is looked up.
    const QStandardItem* name = m_model->item(row, nameColumn);
    const QStringList terms = name ? termsInLabel(name->text()) : QStringList();
    if (!terms.isEmpty())
        showTerm(terms.constFirst());
}

void Kirchenkalender::showTermInAnswer(qsizetype position) {
    // With no day answered the start is -1 and every click is ignored, as is any click before the
    // names line; otherwise the position becomes an offset into m_answerNames.
    if (m_answerNamesStart < 0 || position < m_answerNamesStart)
        return;
    const QString term = termAt(m_answerNames, position - m_answerNamesStart);
    if (!term.isEmpty())
        showTerm(term);
}

void Kirchenkalender::showTerm(const QString& term) {
    // A missing callback and one that returns false both lead to the notice that the term is not
    // in the lexicon.
    if (!m_showTerm || !m_showTerm(term))
        m_prompts->notice(this, notInLexiconNotice.arg(term));
}

QString Kirchenkalender::selectedRowsText() const {
    return selectedRowsAsText(*m_table);
}

bool Kirchenkalender::eventFilter(QObject* watched, QEvent* event) {
    // Only events on the table are taken. Return or Enter on a current cell looks up that row's
    // name and is consumed, and the copy key copies the selected rows; everything else goes to the
    // base class.
    if (watched == m_table && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && m_table->currentIndex().isValid()) {
            showTermOfRow(m_table->currentIndex().row());
            return true;
        }
    }
    if (watched == m_table && takeCopyKey(event, [this] { return selectedRowsText(); }))
        return true;
    return QWidget::eventFilter(watched, event);
}
