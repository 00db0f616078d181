/*
 * Reads a transcribed text against the lexicon and shows every finding twice: as a table row and
 * as a mark in the text. Two kinds of reading share m_reading. A whole reading runs on a worker
 * thread at start, on new options, after lexicon changes and after large edits. Small readings go
 * through changeText on the GUI thread once typing pauses. Only one worker runs at a time;
 * requests made meanwhile are folded into flags and started when it finishes. FindingsModel reads
 * m_findings by reference, and FindingMarks gets the same vector after each reading, with its
 * positions moved along with each edit.
 */
#include "windows/lesehilfe.h"

#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/textfile.h"
#include "mainwindow/prompts.h"
#include "reading/ordinarywords.h"
#include "reading/readinglexicon.h"
#include "windows/copykey.h"
#include "windows/listtable.h"
#include "windows/lesehilfemarks.h"
#include "windows/stilchoice.h"
#include "windows/transcriptionfield.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QIntValidator>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QSplitter>
#include <QStandardPaths>
#include <QTableView>
#include <QTextBlock>
#include <QThread>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {
const QString title = QStringLiteral("Lesehilfe");
const QString openCaption = QStringLiteral("Öffnen...");
const QString openTitle = QStringLiteral("Text öffnen");
const QString saveCaption = QStringLiteral("Als Text sichern...");
const QString textFilter = QStringLiteral("Textdateien (*.txt *.TXT)");
const QString allFilesFilter = QStringLiteral("alle (*)");
const QString proposedFileName = QStringLiteral("%1 mit Erklärungen.txt");
const QString proposedNewFileName = QStringLiteral("Lesehilfe.txt");
const QString stilCaption = QStringLiteral("Stil:");
const QString yearCaption = QStringLiteral("Jahr:");
const QString yearPlaceholder = QStringLiteral("bis der Text ein Jahr nennt");
const QString textPlaceholder =
    QStringLiteral("Abschrift eines Eintrags hier einfügen, eingeben oder öffnen");
const QString textName = QStringLiteral("Abschrift");
const QString tableName = QStringLiteral("Funde in der Abschrift");
const QStringList columnCaptions = {QStringLiteral("Zeile"), QStringLiteral("Im Text"),
                                    QStringLiteral("Bedeutung"), QStringLiteral("Wie gefunden")};
const QString takeOverCaption = QStringLiteral("Als Begriff übernehmen");
const QString hideCaption = QStringLiteral("Nicht mehr zeigen");
const QString takenOverText = QStringLiteral("„%1“ steht jetzt im Lexikon.");
const QString hiddenText = QStringLiteral("„%1“ wird nicht mehr gezeigt.");
const QString notInLexiconText = QStringLiteral("„%1“ steht nicht im Lexikon.");
const QString noDayText = QStringLiteral("Für „%1“ ist kein Tag bestimmt: %2");
const QString unreadableText = QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.");
const QString unwritableText = QStringLiteral("Die Datei „%1“ konnte nicht gesichert werden.");
const QString glossaryHeading = QStringLiteral("Erklärungen");
const QString glossaryLine = QStringLiteral("Zeile %1: %2 – %3");
// Settings key of the words the user chose not to see; they are stored as written and compared
// case-folded.
const QString hiddenWordsKey = QStringLiteral("Lesehilfe/NichtZeigen");

// Column order of the findings table; it matches the order of columnCaptions.
enum Column { LineColumn, WrittenColumn, MeaningColumn, HowColumn };
constexpr QSize windowSize(900, 680);
// The reading follows typing once it pauses, the lexicon once its changes pause.
constexpr int typingPauseMs = 250;
constexpr int lexiconPauseMs = 500;
// A change longer than this (a page pasted, a large part deleted) is read on the worker.
constexpr qsizetype largeChange = 4000;

// How a term was found; for the other kinds their name, so that the colour of their mark is
// never the only sign of what they are (their notes are part of the meaning).
QString howFound(const Finding& finding) {
    return finding.kind == FindingKind::Term ? termMatchText(finding.match)
                                             : findingKindText(finding.kind);
}

// The text of a tooltip: the kind (and how a term was found) and the meaning, as rich text so
// that a long explanation is wrapped.
QString explanation(const Finding& finding) {
    QString kind = findingKindText(finding.kind);
    if (finding.kind == FindingKind::Term)
        kind += QStringLiteral(", ") + termMatchText(finding.match);
    // Both parts are escaped, so a < or & in a word or a meaning is shown as text rather than read
    // as markup.
    return QStringLiteral("<p>%1: %2</p>")
        .arg(kind.toHtmlEscaped(), finding.meaning().toHtmlEscaped());
}

// The text, then its glossary: each term once (where it first occurs), every date and age.
QString textWithGlossary(const QString& text, const std::vector<Finding>& findings) {
    QString result = text;
    // A final newline lets the glossary start on a line of its own; an empty text stays empty.
    if (!result.isEmpty() && !result.endsWith(QLatin1Char('\n')))
        result += QLatin1Char('\n');
    QStringList lines;
    // Terms are told apart by their lexicon row, so one term written in several ways is listed
    // once, at its first finding.
    QSet<qint64> termsListed;
    for (const Finding& finding : findings) {
        // Unknown words never enter the glossary.
        if (finding.kind == FindingKind::Unknown)
            continue;
        if (finding.kind == FindingKind::Term) {
            if (termsListed.contains(finding.row))
                continue;
            termsListed.insert(finding.row);
        }
        lines.append(glossaryLine.arg(finding.line).arg(finding.written, finding.meaning()));
    }
    // Without listed findings the result is the text alone, with no heading.
    if (!lines.isEmpty())
        result += QLatin1Char('\n') + glossaryHeading + QLatin1Char('\n') +
                  lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    return result;
}

// The positions of findings after an edit: those behind it move, those it touched lose their
// mark until the next reading finds them again.
void moveAlong(qsizetype& position, qsizetype& length, qsizetype at, qsizetype removed,
               qsizetype added) {
    // For an edit at 10 that removes 3 and adds 5: a finding at 20 moves to 22, and one at 8 of
    // length 4 reaches into the edit, so it stays at 8 with length 0. One at 12 inside the removed
    // range goes to 10 with length 0, while one at 6 of length 4 ends at the edit and is
    // unchanged.
    if (position >= at + removed)
        position += added - removed;
    else if (position + length > at) {
        position = std::min(position, at);
        length = 0;
    }
}
} // namespace

// The findings table: one row per finding, in text order; nothing is computed when painting
// beyond the texts of the finding.
class FindingsModel : public QAbstractTableModel {
public:
    // Holds a reference to the window's vector, which must outlive the model. Every change to the
    // vector has to be followed by reset() before a view reads again.
    explicit FindingsModel(const std::vector<Finding>& findings, QObject* parent)
        : QAbstractTableModel(parent), m_findings(findings) {}

    // No row-level signals are sent; each change of the findings is announced as a full reset.
    void reset() {
        beginResetModel();
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_findings.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(columnCaptions.size());
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return columnCaptions.value(section);
        return {};
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || size_t(index.row()) >= m_findings.size())
            return {};
        const Finding& finding = m_findings[size_t(index.row())];
        if (role == Qt::DisplayRole) {
            switch (index.column()) {
            case LineColumn:
                return finding.line;
            case WrittenColumn:
                return finding.written;
            case MeaningColumn:
                return finding.meaning();
            case HowColumn:
                return howFound(finding);
            }
        }
        if (role == Qt::ToolTipRole && index.column() == MeaningColumn)
            return explanation(finding);
        // The written word takes the colour of its kind's mark, while HowColumn names the kind in
        // text as well.
        if (role == Qt::ForegroundRole && index.column() == WrittenColumn)
            return FindingMarks::colour(finding.kind);
        if (role == Qt::TextAlignmentRole && index.column() == LineColumn)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    }

private:
    const std::vector<Finding>& m_findings;
};

// Everything one whole reading needs, moved to the worker and back. The GUI thread and the
// worker's lambda share it, and the GUI thread takes the results only after the thread has
// finished.
struct Lesehilfe::WholeReading {
    // Handed to the worker.
    QString text;
    ReadingOptions options;
    // Set when the lexicon must be rebuilt: the ReadingLexicon is then built on the worker from
    // it. Otherwise lexicon is given and reused as it is.
    std::optional<LexiconSnapshot> snapshot;
    std::shared_ptr<const ReadingLexicon> lexicon;
    LoadOrdinaryWords loadOrdinaryWords;
    std::shared_ptr<const OrdinaryWords> ordinaryWords;
    // Handed back.
    std::unique_ptr<TextReading> reading;

    void run() {
        if (snapshot)
            lexicon = std::make_shared<const ReadingLexicon>(std::move(*snapshot));
        // The ordinary words are loaded by the first job that lacks them, and later jobs are
        // handed the loaded set.
        if (!ordinaryWords && loadOrdinaryWords)
            ordinaryWords = loadOrdinaryWords();
        reading = std::make_unique<TextReading>(lexicon, ordinaryWords, options);
        reading->setText(text);
    }
};

Lesehilfe::Lesehilfe(LexiconTable& lexicon, ShowTerm showTerm, ShowDay showDay, AddRows addRows,
                     std::unique_ptr<Prompts> prompts, std::unique_ptr<QSettings> settings,
                     LoadOrdinaryWords loadOrdinaryWords, QWidget* parent)
    : QWidget(parent, Qt::Window), m_lexicon(lexicon), m_showTerm(std::move(showTerm)),
      m_showDay(std::move(showDay)), m_addRows(std::move(addRows)), m_prompts(std::move(prompts)),
      m_settings(std::move(settings)), m_loadOrdinaryWords(std::move(loadOrdinaryWords)) {
    setObjectName(QStringLiteral("Lesehilfe"));
    setWindowTitle(title);
    setAccessibleName(title);
    resize(windowSize);
    // Loaded before any reading starts, so the first reading already leaves the hidden words out.
    loadHiddenWords();

    m_open = new QPushButton(openCaption, this);
    m_open->setObjectName(QStringLiteral("LesehilfeOeffnen"));
    m_save = new QPushButton(saveCaption, this);
    m_save->setObjectName(QStringLiteral("LesehilfeSichern"));
    m_stil = new QComboBox(this);
    m_stil->setObjectName(QStringLiteral("LesehilfeStil"));
    addStilChoices(m_stil);
    m_stil->setAccessibleName(QString(stilCaption).remove(u':'));
    m_year = new QLineEdit(this);
    m_year->setObjectName(QStringLiteral("LesehilfeJahr"));
    // Typing is limited to the calendar's year range, but the field can still hold a number only
    // partly typed, so currentOptions checks the value again.
    m_year->setValidator(
        new QIntValidator(int(Calendars::firstYear), int(Calendars::lastYear), m_year));
    m_year->setPlaceholderText(yearPlaceholder);
    m_year->setClearButtonEnabled(true);
    m_year->setAccessibleName(QString(yearCaption).remove(u':'));
    auto* stilLabel = new QLabel(stilCaption, this);
    stilLabel->setBuddy(m_stil);
    auto* yearLabel = new QLabel(yearCaption, this);
    yearLabel->setBuddy(m_year);

    m_text = new TranscriptionField(this);
    m_text->setObjectName(QStringLiteral("LesehilfeText"));
    m_text->setAccessibleName(textName);
    m_text->setPlaceholderText(textPlaceholder);
    m_text->setTabChangesFocus(true);
    // Tooltips over the text come from eventFilter, which looks up the finding under the mouse.
    m_text->viewport()->installEventFilter(this);

    m_model = new FindingsModel(m_findings, this);
    m_table = new QTableView(this);
    m_table->setObjectName(QStringLiteral("LesehilfeFunde"));
    m_table->setAccessibleName(tableName);
    m_table->setModel(m_model);
    setUpListTable(*m_table);
    m_table->setColumnWidth(LineColumn, 50);
    m_table->setColumnWidth(WrittenColumn, 170);
    m_table->setColumnWidth(MeaningColumn, 440);
    // Return, Enter and the copy key on the table are handled in eventFilter.
    m_table->installEventFilter(this);

    m_takeOver = new QPushButton(takeOverCaption, this);
    m_takeOver->setObjectName(QStringLiteral("LesehilfeUebernehmen"));
    m_hide = new QPushButton(hideCaption, this);
    m_hide->setObjectName(QStringLiteral("LesehilfeNichtZeigen"));
    m_message = new QLabel(this);
    m_message->setObjectName(QStringLiteral("LesehilfeMeldung"));
    m_message->setTextFormat(Qt::PlainText);

    auto* topRow = new QHBoxLayout;
    topRow->addWidget(m_open);
    topRow->addSpacing(12);
    topRow->addWidget(stilLabel);
    topRow->addWidget(m_stil);
    topRow->addSpacing(12);
    topRow->addWidget(yearLabel);
    topRow->addWidget(m_year);
    topRow->addStretch(1);
    topRow->addWidget(m_save);
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(m_text);
    splitter->addWidget(m_table);
    // Extra height goes three parts to the text and two to the table.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setChildrenCollapsible(false);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_message, 1);
    buttonRow->addWidget(m_takeOver);
    buttonRow->addWidget(m_hide);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topRow);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttonRow);

    // Single-shot timers: each restart postpones the timeout, so the reading runs only after a
    // pause of the given length.
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(typingPauseMs);
    connect(m_typingPause, &QTimer::timeout, this, &Lesehilfe::readChanges);
    m_lexiconPause = new QTimer(this);
    m_lexiconPause->setSingleShot(true);
    m_lexiconPause->setInterval(lexiconPauseMs);
    // A pause in lexicon changes starts a whole reading with a fresh snapshot.
    connect(m_lexiconPause, &QTimer::timeout, this, [this] { startWholeReading(true); });

    // The marks move along with an edit before they are drawn again: this connection comes
    // before the marks' own.
    connect(m_text->document(), &QTextDocument::contentsChange, this,
            [this](int at, int removed, int added) {
                // Each finding's own range and every one of its occurrences are moved. An
                // occurrence uses the written word's length in a local copy, so an occurrence the
                // edit touches is moved to the edit's start without a stored length.
                for (Finding& finding : m_findings) {
                    moveAlong(finding.position, finding.length, at, removed, added);
                    for (qsizetype& occurrence : finding.occurrences) {
                        qsizetype length = finding.written.size();
                        moveAlong(occurrence, length, at, removed, added);
                    }
                }
                m_marks->moveAlong(at, removed, added);
                // Every edit restarts the typing pause, so readChanges runs once typing stops.
                m_typingPause->start();
            });
    m_marks = new FindingMarks(this);
    m_marks->setDocument(m_text->document());
    m_text->setMarks(m_marks);

    // A closed window reads with the lexicon as it is when it is opened again.
    const auto lexiconChanged = [this] {
        if (isVisible())
            m_lexiconPause->start();
        else
            m_lexiconChangedUnseen = true;
    };
    // Any kind of change to the lexicon model counts; many signals in a row fold into one reading
    // through the pause timer.
    connect(&m_lexicon, &QAbstractItemModel::modelReset, this, lexiconChanged);
    connect(&m_lexicon, &QAbstractItemModel::rowsInserted, this, lexiconChanged);
    connect(&m_lexicon, &QAbstractItemModel::rowsRemoved, this, lexiconChanged);
    connect(&m_lexicon, &QAbstractItemModel::dataChanged, this, lexiconChanged);
    connect(&m_lexicon, &QAbstractItemModel::layoutChanged, this, lexiconChanged);

    // Reckoning and year changes keep the current lexicon and start a whole reading at once,
    // without a pause.
    const auto optionsChanged = [this] { startWholeReading(false); };
    connect(m_stil, &QComboBox::currentIndexChanged, this, optionsChanged);
    connect(m_year, &QLineEdit::textChanged, this, optionsChanged);
    connect(m_open, &QPushButton::clicked, this, &Lesehilfe::openTextFile);
    connect(m_save, &QPushButton::clicked, this, &Lesehilfe::saveAsText);
    connect(m_takeOver, &QPushButton::clicked, this, &Lesehilfe::takeOverWord);
    connect(m_hide, &QPushButton::clicked, this, &Lesehilfe::hideWord);
    connect(m_table, &QAbstractItemView::doubleClicked, this, &Lesehilfe::actOnRow);
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &Lesehilfe::followCurrentRow);
    // Sets the buttons' state before any finding exists: with no current row both are disabled.
    followCurrentRow();

    // The first whole reading builds the reading lexicon from a snapshot and loads the ordinary
    // words on the worker.
    startWholeReading(true);
}

Lesehilfe::~Lesehilfe() {
    // The thread runs the job that holds this window's snapshot and results; the window waits for
    // it before its members go.
    if (m_worker)
        m_worker->wait();
}

void Lesehilfe::present() {
    // A lexicon change made while the window was hidden is read now, before the window shows.
    if (std::exchange(m_lexiconChangedUnseen, false))
        startWholeReading(true);
    show();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    raise();
    activateWindow();
    m_text->setFocus();
}

ReadingOptions Lesehilfe::currentOptions() const {
    ReadingOptions options;
    options.stil = Stil(qMax(0, m_stil->currentIndex()));
    // An empty or partly typed year field leaves options.year unset.
    bool isYear = false;
    const qint64 year = m_year->text().toLongLong(&isYear);
    if (isYear && year >= Calendars::firstYear) // "0" is only the start of a year typed
        options.year = year;
    options.hiddenWords = m_hiddenWords;
    return options;
}

void Lesehilfe::startWholeReading(bool newLexicon) {
    m_lexiconPause->stop();
    if (m_worker) {
        // One reading at a time: the newest request follows when this one is done.
        m_wholeReadingWanted = true;
        // Requests fold together: if any of them wanted a new lexicon, the queued reading takes a
        // new snapshot.
        m_newLexiconWanted = m_newLexiconWanted || newLexicon;
        return;
    }
    auto job = std::make_shared<WholeReading>();
    job->text = m_text->toPlainText();
    job->options = currentOptions();
    // A snapshot is taken when asked for or when no reading lexicon exists yet; otherwise the
    // worker shares the last built lexicon, which it only reads.
    if (newLexicon || !m_readingLexicon)
        job->snapshot = m_lexicon.snapshot();
    else
        job->lexicon = m_readingLexicon;
    job->ordinaryWords = m_ordinaryWords;
    job->loadOrdinaryWords = m_loadOrdinaryWords;
    // Kept so that wholeReadingDone can take the job's results.
    m_wholeReading = job;
    // The typing meanwhile is read when the whole reading is done.
    m_typingPause->stop();
    // The lambda holds its own reference to the job, so the job lives as long as the thread runs.
    QThread* worker = QThread::create([job] { job->run(); });
    m_worker = worker;
    // Only the thread that is still m_worker hands over its results.
    connect(worker, &QThread::finished, this, [this, worker] {
        if (worker == m_worker)
            wholeReadingDone();
    });
    // The thread object deletes itself once it has finished.
    connect(worker, &QThread::finished, worker, &QObject::deleteLater);
    worker->start();
}

void Lesehilfe::wholeReadingDone() {
    const std::shared_ptr<WholeReading> job = std::exchange(m_wholeReading, nullptr);
    m_worker = nullptr;
    // The results are taken over: lexicon and ordinary words for later jobs, the reading for small
    // edits.
    m_readingLexicon = std::move(job->lexicon);
    m_ordinaryWords = std::move(job->ordinaryWords);
    m_reading = std::move(job->reading);
    // A request queued meanwhile starts at once; this reading then serves only for its lexicon and
    // words, and its findings are not shown.
    if (std::exchange(m_wholeReadingWanted, false)) {
        startWholeReading(std::exchange(m_newLexiconWanted, false));
        return;
    }
    // Text typed while the worker ran differs from what it read, and readChanges brings the
    // reading up to date as one edit before showing the findings.
    if (m_text->toPlainText() != m_reading->text())
        readChanges(); // shows the findings
    else
        showFindings();
}

void Lesehilfe::readChanges() {
    m_typingPause->stop();
    // No small reading while a worker runs or before the first whole reading has finished.
    if (m_worker || !m_reading)
        return; // read when the whole reading is done
    const QString text = m_text->toPlainText();
    const QString& before = m_reading->text();
    // The change as one replaced range: what typing changed since the last reading lies between
    // the text's unchanged beginning and its unchanged end.
    const qsizetype shorter = std::min(text.size(), before.size());
    qsizetype head = 0;
    while (head < shorter && text[head] == before[head])
        ++head;
    qsizetype tail = 0;
    // The tail stops at shorter - head, so the two unchanged parts never overlap. "Oculi 1750" to
    // "Oculi 1751" gives head 9, tail 0, removed 1, added 1; "aa" to "aaa" gives head 2, tail 0,
    // removed 0, added 1.
    while (tail < shorter - head &&
           text[text.size() - 1 - tail] == before[before.size() - 1 - tail])
        ++tail;
    // An unchanged text needs no reading.
    if (head == text.size() && head == before.size())
        return;
    const qsizetype removed = before.size() - head - tail;
    const qsizetype added = text.size() - head - tail;
    // When more than 4000 characters were removed or added, the whole text goes to the worker
    // instead.
    if (std::max(removed, added) > largeChange) {
        startWholeReading(false); // a pasted register is read on the worker
        return;
    }
    // The range starts at head and covers the removed characters of the old text and the added
    // ones of the new.
    m_reading->changeText(text, head, removed, added);
    showFindings();
}

void Lesehilfe::showFindings() {
    // Words hidden since this reading began are left out now already.
    m_findings.clear();
    // Hidden words are compared case-folded and drop only unknown findings; a hidden word found as
    // a term, date or age still shows.
    for (const Finding& finding : m_reading->findings())
        if (finding.kind != FindingKind::Unknown ||
            !m_hiddenWords.contains(finding.written.toCaseFolded()))
            m_findings.push_back(finding);
    // Reset after the vector is refilled, since the model reads the vector directly.
    m_model->reset();
    m_marks->setMarks(m_findings);
    followCurrentRow();
}

const std::vector<Finding>& Lesehilfe::findings() {
    // Brings every reading up to the present text before returning, which may block on the worker.
    finishReading();
    return m_findings;
}

void Lesehilfe::finishReading() {
    // A pending lexicon change starts now instead of after its pause.
    if (m_lexiconPause->isActive())
        startWholeReading(true);
    // A large change read by readChanges goes to the worker in turn.
    do {
        // Waits for each worker in turn, since wholeReadingDone may start another one for a queued
        // request.
        while (m_worker) {
            m_worker->wait();
            wholeReadingDone();
        }
        readChanges();
    } while (m_worker);
    m_marks->finishDrawing();
}

const Finding* Lesehilfe::findingOfRow(int row) const {
    // A table row is also an index into m_findings; an invalid index gives row -1 and so null.
    return row >= 0 && size_t(row) < m_findings.size() ? &m_findings[size_t(row)] : nullptr;
}

const Finding* Lesehilfe::findingAt(qsizetype position) const {
    // A negative index from the marks means that no finding lies at the position.
    const int index = m_marks->findingAt(position);
    return index >= 0 ? findingOfRow(index) : nullptr;
}

void Lesehilfe::followCurrentRow() {
    const Finding* finding = findingOfRow(m_table->currentIndex().row());
    // Only unknown words can be taken over or hidden, so both buttons follow the current row's
    // kind.
    const bool unknown = finding && finding->kind == FindingKind::Unknown;
    m_takeOver->setEnabled(unknown);
    m_hide->setEnabled(unknown);
    // The finding chosen in the table is shown selected in the text (not while typing there).
    if (finding && m_table->hasFocus() && finding->length > 0) {
        QTextCursor cursor(m_text->document());
        cursor.setPosition(int(finding->position));
        cursor.setPosition(int(finding->position + finding->length), QTextCursor::KeepAnchor);
        m_text->setTextCursor(cursor);
        m_text->ensureCursorVisible();
    }
}

void Lesehilfe::actOnRow(const QModelIndex& index) {
    const Finding* finding = findingOfRow(index.row());
    if (!finding)
        return;
    // Clears the previous message before acting.
    showMessage({});
    switch (finding->kind) {
    case FindingKind::Term:
        if (!m_showTerm || !m_showTerm(finding->term))
            showMessage(notInLexiconText.arg(finding->term));
        break;
    case FindingKind::Date:
        // A date without a day number shows its note as the reason; otherwise the day is handed to
        // m_showDay.
        if (!finding->dayNumber)
            showMessage(noDayText.arg(finding->written, finding->note));
        else if (m_showDay)
            m_showDay(finding->stil, *finding->dayNumber);
        break;
    // Ages have no action.
    case FindingKind::Age:
        break;
    // For an unknown word, acting on the row does the same as the take-over button.
    case FindingKind::Unknown:
        takeOverWord();
        break;
    }
}

void Lesehilfe::takeOverWord() {
    const Finding* finding = findingOfRow(m_table->currentIndex().row());
    if (!finding || finding->kind != FindingKind::Unknown || !m_addRows)
        return;
    const QString word = finding->written;
    // The main window cleans the cells as pasting does, and selects the new row there for its
    // explanation.
    m_addRows(takeOverCaption, {LexiconRowCells{word, QString(), QString(), QString()}});
    // The new row changes the lexicon; this whole reading with a fresh snapshot stops the pause
    // that the lexicon's own signals started.
    startWholeReading(true);
    showMessage(takenOverText.arg(word));
    // Then the new row is shown through the term callback.
    if (m_showTerm)
        m_showTerm(word);
}

void Lesehilfe::hideWord() {
    const Finding* finding = findingOfRow(m_table->currentIndex().row());
    if (!finding || finding->kind != FindingKind::Unknown)
        return;
    const QString word = finding->written;
    // Kept in memory case-folded and in the settings as written; loadHiddenWords folds them again
    // when reading them back.
    m_hiddenWords.insert(word.toCaseFolded());
    QStringList kept = m_settings->value(hiddenWordsKey).toStringList();
    kept.append(word);
    m_settings->setValue(hiddenWordsKey, kept);
    // Writes the list out at once.
    m_settings->sync();
    const QString folded = word.toCaseFolded();
    // Removes every unknown finding of the word, in any letter case, without waiting for a
    // reading.
    std::erase_if(m_findings, [&folded](const Finding& shown) {
        return shown.kind == FindingKind::Unknown && shown.written.toCaseFolded() == folded;
    });
    m_model->reset();
    m_marks->setMarks(m_findings);
    followCurrentRow();
    // A whole reading follows, with the new hidden words in its options.
    startWholeReading(false);
    showMessage(hiddenText.arg(word));
}

void Lesehilfe::loadHiddenWords() {
    for (const QString& word : m_settings->value(hiddenWordsKey).toStringList())
        m_hiddenWords.insert(word.toCaseFolded());
}

void Lesehilfe::openTextFile() {
    // The folder of the last opened file, or the home folder at first.
    const QString folder = m_folder.isEmpty() ? QDir::homePath() : m_folder;
    const QStringList filters = {textFilter, allFilesFilter};
    const QString path = m_prompts->openFile(this, openTitle, folder, filters, filters.front());
    if (path.isEmpty())
        return;
    QString text;
    try {
        // The scope guard restores the cursor both on return and when readTextFile throws.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        const auto restore = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
        text = readTextFile(path);
    } catch (const LexiconFileError&) {
        m_prompts->notice(this, unreadableText.arg(QFileInfo(path).fileName()));
        return;
    }
    // Folder and base name are kept only after a successful read; saveAsText builds its proposed
    // name from them.
    m_folder = QFileInfo(path).absolutePath();
    m_fileName = QFileInfo(path).completeBaseName();
    // Replacing the text also fires contentsChange; the whole reading started next reads the new
    // text.
    m_text->setPlainText(text);
    startWholeReading(false);
}

void Lesehilfe::saveAsText() {
    // The glossary is built from the findings of the present text, so every reading is finished
    // first.
    finishReading();
    const QString folder = m_folder.isEmpty() ? QDir::homePath() : m_folder;
    // A text opened from "Taufen 1750.txt" proposes "Taufen 1750 mit Erklärungen.txt"; a text
    // typed or pasted in proposes "Lesehilfe.txt".
    const QString name =
        m_fileName.isEmpty() ? proposedNewFileName : proposedFileName.arg(m_fileName);
    const QStringList filters = {textFilter, allFilesFilter};
    const QString path =
        m_prompts->saveFile(this, QDir(folder).filePath(name), filters, filters.front());
    if (path.isEmpty())
        return;
    // Every outcome but Written, a thrown error included, brings the same notice.
    TextFileOutcome outcome = TextFileOutcome::CannotCreate;
    try {
        outcome = writeTextFile(path, textWithGlossary(m_text->toPlainText(), m_findings));
    } catch (const LexiconFileError&) {
        outcome = TextFileOutcome::CannotCreate; // no regular file: nothing was written
    }
    if (outcome != TextFileOutcome::Written)
        m_prompts->notice(this, unwritableText.arg(QFileInfo(path).fileName()));
}

QString Lesehilfe::selectedFindingsText() const {
    return selectedRowsAsText(*m_table);
}

void Lesehilfe::showMessage(const QString& text) {
    m_message->setText(text);
}

bool Lesehilfe::eventFilter(QObject* watched, QEvent* event) {
    // Tooltips over the text are always consumed: the finding at the character under the mouse
    // gives its explanation, and no finding hides any tip shown.
    if (watched == m_text->viewport() && event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Finding* finding = findingAt(m_text->cursorForPosition(help->pos()).position());
        if (finding)
            QToolTip::showText(help->globalPos(), explanation(*finding), m_text->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    // On the table, Return or Enter on a current cell acts on that row as a double-click does, and
    // the copy key copies the selected rows.
    if (watched == m_table) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
                m_table->currentIndex().isValid()) {
                actOnRow(m_table->currentIndex());
                return true;
            }
        }
        if (takeCopyKey(event, [this] { return selectedFindingsText(); }))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}
