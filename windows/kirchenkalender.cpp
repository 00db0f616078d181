#include "windows/kirchenkalender.h"

#include "calendar/churchyear.h"
#include "calendar/daydescription.h"
#include "calendar/recordphrase.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString title = QStringLiteral("Kirchenkalender");
const QString inputCaption = QStringLiteral("Tag, Datum oder Jahr:");
const QString inputPlaceholder =
    QStringLiteral("z. B. Mittwoch nach Oculi 1750, 3. p. Trin. 1724, 12.3.1724 oder 1750");
const QString stilCaption = QStringLiteral("Stil:");
// In the order of Stil.
const QStringList stilCaptions = {QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
                                  QStringLiteral("evangelisch (1700–1775)")};
const QStringList columnCaptions = {QStringLiteral("gregorianisch"), QStringLiteral("julianisch"),
                                    QStringLiteral("Wochentag"), QStringLiteral("Bezeichnung")};
constexpr int sortRole = Qt::UserRole + 1;
constexpr int gregorianColumn = 0;
constexpr QSize windowSize(680, 560);

QStandardItem* cell(const QString& text, const QVariant& sortKey) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(sortKey, sortRole);
    return item;
}
} // namespace

Kirchenkalender::Kirchenkalender(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("Kirchenkalender"));
    setWindowTitle(title);
    resize(windowSize);

    m_input = new QLineEdit(this);
    m_input->setObjectName(QStringLiteral("KalenderEingabe"));
    m_input->setPlaceholderText(inputPlaceholder);
    m_input->setClearButtonEnabled(true);

    m_stil = new QComboBox(this);
    m_stil->setObjectName(QStringLiteral("KalenderStil"));
    m_stil->addItems(stilCaptions);

    m_answer = new QLabel(this);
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
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->installEventFilter(this);
    m_table->sortByColumn(gregorianColumn, Qt::AscendingOrder);
    m_table->hide();

    // Named after their labels (without the colon), the table after the window.
    m_input->setAccessibleName(QString(inputCaption).remove(u':'));
    m_stil->setAccessibleName(QString(stilCaption).remove(u':'));
    m_table->setAccessibleName(title);

    auto* form = new QFormLayout;
    form->addRow(inputCaption, m_input);
    form->addRow(stilCaption, m_stil);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_answer);
    layout->addWidget(m_table, 1);
    layout->addStretch(0);

    connect(m_input, &QLineEdit::textChanged, this, &Kirchenkalender::answer);
    connect(m_stil, &QComboBox::currentIndexChanged, this, &Kirchenkalender::answer);
    answer();
}

void Kirchenkalender::answer() {
    const QString text = m_input->text();
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    m_table->hide();
    m_answer->show();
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
    m_answer->setText(day.dayNumber ? describeDay(stil, *day.dayNumber).readable() : day.message);
}

void Kirchenkalender::showYear(qint64 year) {
    const Stil stil = Stil(qMax(0, m_stil->currentIndex()));
    m_answer->hide();
    m_model->removeRows(0, m_model->rowCount());
    // Rows are added in date order; a sort the user chose is applied again afterwards.
    const int sortColumn = m_table->horizontalHeader()->sortIndicatorSection();
    const Qt::SortOrder order = m_table->horizontalHeader()->sortIndicatorOrder();
    m_table->setSortingEnabled(false);
    int row = 0;
    for (const NamedDay& named : ChurchYear(stil, year).namedDays()) {
        const DayDescription d = describeDay(stil, named.dayNumber);
        QString name = named.name;
        if (named.isSunday && !d.pentecostName.isEmpty())
            name += QStringLiteral(" (") + d.pentecostName + QLatin1Char(')');
        // The weekday column sorts by weekday and then by date.
        const qint64 byWeekday = Calendars::dayOfWeek(named.dayNumber) * qint64(1000) + row;
        m_model->appendRow({cell(Calendars::isoText(d.gregorian), named.dayNumber),
                            cell(Calendars::isoText(d.julian), named.dayNumber),
                            cell(d.weekday, byWeekday), cell(name, name)});
        ++row;
    }
    m_table->setSortingEnabled(true);
    m_table->sortByColumn(sortColumn, order);
    m_table->resizeColumnsToContents();
    m_table->show();
}

QString Kirchenkalender::selectedRowsText() const {
    QList<int> rows;
    for (const QModelIndex& index : m_table->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    QStringList lines;
    for (const int row : rows) {
        QStringList cells;
        for (int column = 0; column < m_model->columnCount(); ++column)
            cells.append(m_model->item(row, column)->text());
        lines.append(cells.join(QLatin1Char('\t')));
    }
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

bool Kirchenkalender::eventFilter(QObject* watched, QEvent* event) {
    const bool copyKey =
        (event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy);
    if (watched == m_table && copyKey) {
        // The table takes Ctrl+C before any shortcut of another window's menu can.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            QApplication::clipboard()->setText(selectedRowsText());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
