#include "mainwindow/lexikon.h"

#include "lexicon/filetypes.h"
#include "lexicon/lexiconfile.h"
#include "lexicon/lexicontable.h"
#include "lexicon/programfolder.h"
#include "lexicon/recoveryfile.h"
#include "lexicon/textfold.h"
#include "mainwindow/canvas.h"
#include "textarea/descriptionarea.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/lexiconview.h"
#include "mainwindow/pictures.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QStandardPaths>
#include <QTimer>

namespace {
const QString designTitle = QStringLiteral("Quarzlindhain - Lexikon");
const QString windowTitleText = QStringLiteral("Veltra");
const QString chooseLexiconTitle = QStringLiteral("Wähle Lexikon");
const QString wrongDataNotice = QStringLiteral("Falsche Daten");
// Names of the steps in the Edit menu's "Rückgängig: …".
const QString sortStep = QStringLiteral("Sortieren");
const QString mergeStep = QStringLiteral("Lexikon hinzufügen");
const QString writeProtectedNotice = QStringLiteral("Die Datei ist schreibgeschützt!");
const QString folderNotWritableNotice =
    QStringLiteral("Sie haben keine Schreibrechte im Verzeichnis für die Lexikondatei. Bitte "
                   "sichern Sie das Lexikon in einem anderen Verzeichnis.");
const QString notSavedNotice = QStringLiteral("Datei konnte nicht gesichert werden!");
// The fields' accessible names: their labels, or the caption next to the field.
const QString searchFieldName = QStringLiteral("Suchen");
const QString listName = QStringLiteral("Lexikon");
const QString descriptionName = QStringLiteral("Deutsch");
const QString yearFieldName = QStringLiteral("Jahr");
const QString sundayListName = QStringLiteral("Bezeichnung");
const QString julianListName = QStringLiteral("Bezeichnung (julianisch)");
// The label of the Julian list, for screen readers (the list lies outside the visible area).
const QString julianListCaption = julianListName + u':';
const QString saveQuestion = QStringLiteral("Das Lexikon wurde verändert. Wollen Sie es sichern?");
const QString saveQuestionExplanation = QStringLiteral("Lexikon sichern");
const QString loadCaption = QStringLiteral("Lexikon laden");
const QString saveCaption = QStringLiteral("Lexikon sichern");
const QString sortingCaption = QStringLiteral("Sortiere");
const QString savingCaption = QStringLiteral("Sichern");
// The progress dialog of long work.
const QString openingProgressCaption = QStringLiteral("Lexikon wird geöffnet …");
const QString mergingProgressCaption = QStringLiteral("Lexikon wird hinzugefügt …");
const QString savingProgressCaption = QStringLiteral("Lexikon wird gesichert …");
const QString sortingProgressCaption = QStringLiteral("Lexikon wird sortiert …");
const QString duplicatesProgressCaption = QStringLiteral("Doppelte Einträge werden gesucht …");
const QString newFileNotice =
    QStringLiteral("Die Datei %1 gibt es noch nicht; sie wird beim Sichern angelegt.");
const QString changedOnDiskQuestion =
    QStringLiteral("Die Datei wurde inzwischen von einem anderen Programm geändert.\n\n"
                   "„Hinzufügen und sichern“ nimmt die Einträge der Datei wieder auf, auch solche, "
                   "die Sie gelöscht oder geändert haben.");
} // namespace

// After loading a file some of whose lines were not UTF-8 (and were read as Windows-1252).
QString reencodedNotice(qint64 lines) {
    if (lines == 1)
        return QStringLiteral("1 Zeile der Datei war nicht in UTF-8 geschrieben und wurde als "
                              "Windows-1252 gelesen. Beim nächsten Sichern wird sie in UTF-8 "
                              "geschrieben.");
    return QStringLiteral("%1 Zeilen der Datei waren nicht in UTF-8 geschrieben und wurden als "
                          "Windows-1252 gelesen. Beim nächsten Sichern werden sie in UTF-8 "
                          "geschrieben.")
        .arg(lines);
}

namespace {
// "1 Eintrag", "840 Einträge".
QString entryCount(qint64 rows) {
    return rows == 1 ? QStringLiteral("1 Eintrag") : QStringLiteral("%1 Einträge").arg(rows);
}

// Names the lexicon and its size, so that the questions for two files left behind can be told
// apart.
QString recoverQuestion(const QDateTime& written, const QString& lexiconFile, qint64 rows) {
    const QString file = lexiconFile.isEmpty() ? QStringLiteral("ohne Dateinamen")
                                               : QDir::toNativeSeparators(lexiconFile);
    const QString count = entryCount(rows);
    return QStringLiteral("Ungesicherte Änderungen von %1 wiederherstellen?\nLexikon: %2, %3")
        .arg(written.toString(QStringLiteral("dd.MM.yyyy HH:mm")), file, count);
}
const QString damagedRecoveryQuestion = QStringLiteral(
    "Die Wiederherstellungsdatei %1 ist beschädigt oder unvollständig; ihre Einträge können nicht "
    "wiederhergestellt werden. Wollen Sie die Datei behalten (sie wird beim nächsten Start wieder "
    "angeboten) oder verwerfen?");
const QString unreadableRecoveryNotice = QStringLiteral(
    "Die Wiederherstellungsdatei %1 kann nicht gelesen werden. Sie bleibt erhalten und wird beim "
    "nächsten Start wieder angeboten.");
const QString recoveryKeptNotice = QStringLiteral(
    "Die wiederhergestellten Änderungen konnten nicht neu zwischengespeichert werden. Die "
    "Wiederherstellungsdatei %1 bleibt deshalb erhalten, bis das Lexikon gesichert ist.");
const QString recoveryUnprotectedNotice = QStringLiteral(
    "Ungesicherte Änderungen können zur Zeit nicht zwischengespeichert werden: In den Ordner %1 "
    "kann nicht geschrieben werden, oder er ist voll. Bitte sichern Sie das Lexikon.");
const QString restoredInsteadQuestion = QStringLiteral(
    "Wiederhergestellt und geöffnet ist das Lexikon %1. Die Datei %2, mit der das Programm "
    "gestartet wurde, ist nicht geöffnet. Wollen Sie sie jetzt öffnen? Vorher werden Sie gefragt, "
    "ob die wiederhergestellten Änderungen gesichert werden sollen.");
// At most this long after the first unsaved change the recovery file is written, and then again
// as often while changes go on.
constexpr int recoveryIntervalMs = 30 * 1000;

constexpr QSize designContentSize(650, 600);

const FileTypes& fileTypes() {
    return FileTypes::shared();
}

// Where the file dialogs start: the desktop, or the home folder where there is no desktop.
QString desktopFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
}

QFont fontOfSize(int pixels, bool bold = false) {
    QFont font;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QFrame* separatorLine(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
} // namespace

Lexikon::Lexikon(std::unique_ptr<Prompts> prompts, const QString& programFolder, QWidget* parent)
    : Lexikon(std::move(prompts),
              StartLexicon::inFolder(programFolder.isEmpty() ? programFolderPath() : programFolder),
              parent) {
    if (!programFolder.isEmpty())
        m_programFolder = programFolder;
}

Lexikon::Lexikon(std::unique_ptr<Prompts> prompts, const StartLexicon& start, QWidget* parent)
    : QMainWindow(parent),
      m_prompts(prompts ? std::move(prompts) : std::make_unique<SystemPrompts>()),
      m_reporter(*m_prompts, this), m_programFolder(programFolderPath()), m_start(start) {
    setObjectName(QStringLiteral("Lexikon"));
    setWindowTitle(designTitle);
    m_table = new LexiconTable(this);
    m_history = new LexiconHistory(*m_table, m_lexChanged, this);
    // Undone (or redone) back to the saved state: the recovery file of a state that no longer
    // is goes at once, so that it is never offered and its rows never saved again.
    connect(m_history, &LexiconHistory::applied, this, [this] {
        if (!m_lexChanged)
            forgetRecovery();
    });
    m_recovery = std::make_unique<RecoveryFile>(RecoveryFile::defaultFolder());
    m_longWork = std::make_unique<LongWork>(this);
    // A sort or a duplicate pass of a large table computes on the worker and keeps the window
    // painting; a small table's is done at once, as ever.
    m_table->setReadingWorkRunner([this](ReadingWork kind, const std::function<void()>& work) {
        if (m_table->count() < m_longWork->rowThreshold()) {
            work();
            return;
        }
        m_longWork->runReading(kind == ReadingWork::Sort ? sortingProgressCaption
                                                         : duplicatesProgressCaption,
                               work);
        closeIfAskedDuringWork();
    });
    // Every change of the rows is counted and starts the recovery timer, so that the file is
    // written at most one interval after the first unsaved change.
    m_recoveryTimer = new QTimer(this);
    m_recoveryTimer->setInterval(recoveryIntervalMs);
    connect(m_recoveryTimer, &QTimer::timeout, this, &Lexikon::updateRecovery);
    const auto changed = [this] {
        ++m_tableChanges;
        if (!m_recoveryTimer->isActive())
            m_recoveryTimer->start();
    };
    connect(m_table, &QAbstractItemModel::modelReset, this, changed);
    connect(m_table, &QAbstractItemModel::layoutChanged, this, changed);
    connect(m_table, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_table, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_table, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_table, &QAbstractItemModel::rowsMoved, this, changed);
    _CreateControls0();
    createConcerns();
    setupEditing();
    setupSearch();
    setupCalendar();
    setupClipboardKeys();
    setupShell();
    Event_Open();
}

Lexikon::~Lexikon() {
    EventHook::detachAll(this);
    // The recovery file stays when changes are unsaved: its lock goes with this window, so the
    // next start offers it.
}

template <class Control>
Control* Lexikon::place(Control* control, const char* name, QRect rect, Qt::Edges anchors) {
    control->setObjectName(QLatin1String(name));
    control->setGeometry(rect);
    m_anchored.push_back({control, anchors});
    return control;
}

void Lexikon::nameFields() {
    // What a screen reader calls each field: its label, or the caption next to it.
    EditField1->setAccessibleName(searchFieldName);
    ListBox1->setAccessibleName(listName);
    EditField2->setAccessibleName(descriptionName);
    TextField1->setAccessibleName(yearFieldName);
    PopupMenu1->setAccessibleName(sundayListName);
    PopupMenu2->setAccessibleName(julianListName);
    // On Linux a popup menu's name is its current item: screen readers tell the two lists apart
    // by their labels.
    StaticText7->setBuddy(PopupMenu1);
    julianLabel->setBuddy(PopupMenu2);
}

void Lexikon::_CreateControls0() {
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("content"));
    content->setMinimumSize(550, 64);
    content->setMaximumSize(32000, 32000);
    setCentralWidget(content);
    m_contentSize = designContentSize;
    resize(designContentSize);

    const Qt::Edges left = Qt::LeftEdge, top = Qt::TopEdge, right = Qt::RightEdge,
                    bottom = Qt::BottomEdge;

    neu = place(new QPushButton(content), "neu", {20, 511, 100, 20}, left | bottom);
    neu->setText(QStringLiteral("Neue Zeile"));
    neu->setFont(fontOfSize(12));

    loeschen = place(new QPushButton(content), "loeschen", {137, 511, 105, 20}, left | bottom);
    loeschen->setText(QStringLiteral("Zeile löschen"));
    loeschen->setFont(fontOfSize(12));

    sichern = place(new QPushButton(content), "sichern", {510, 511, 120, 20}, right | bottom);
    sichern->setText(saveCaption);
    sichern->setFont(fontOfSize(12));

    EditField1 =
        place(new QLineEdit(content), "EditField1", {262, 20, 275, 22}, left | top | right);
    EditField1->setFont(fontOfSize(13));

    PushButton1 =
        place(new QPushButton(content), "PushButton1", {358, 511, 135, 20}, right | bottom);
    PushButton1->setText(loadCaption);
    PushButton1->setFont(fontOfSize(12));

    // The grip and its three lines; the lines' places are relative to the grip (238, 341).
    Canvas1 = place(new Canvas(content), "Canvas1", {238, 341, 175, 21}, left | right | bottom);
    Sep = separatorLine(Canvas1);
    Sep->setObjectName(QStringLiteral("Sep"));
    Sep->setGeometry(244 - 238, 349 - 341, 63, 4);
    Separator1 = separatorLine(Canvas1);
    Separator1->setObjectName(QStringLiteral("Separator1"));
    Separator1->setGeometry(244 - 238, 352 - 341, 63, 4);
    Separator2 = separatorLine(Canvas1);
    Separator2->setObjectName(QStringLiteral("Separator2"));
    Separator2->setGeometry(244 - 238, 346 - 341, 63, 4);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);

    ListBox1 = place(new LexiconView(content), "ListBox1", {20, 80, 610, 254},
                     left | top | right | bottom);
    ListBox1->setFont(fontOfSize(13));
    ListBox1->setModel(m_table);

    Label2 = place(new QLabel(content), "Label2", {20, 341, 100, 15}, left | bottom);
    Label2->setText(QStringLiteral("8888"));
    Label2->setFont(fontOfSize(10));

    EditField2 = place(new DescriptionArea(content), "EditField2", {20, 374, 610, 119},
                       left | right | bottom);
    {
        QFont font;
        font.setPointSize(12);
        EditField2->setFont(font);
    }
    EditField2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    EditField2->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    {
        // The selection is hidden while the area does not have the focus (the area draws an
        // unfocused selection in the inactive colours).
        QPalette palette = EditField2->palette();
        palette.setBrush(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
        palette.setBrush(QPalette::Inactive, QPalette::HighlightedText,
                         palette.brush(QPalette::Inactive, QPalette::Text));
        EditField2->setPalette(palette);
    }

    Label3 = place(new QLabel(content), "Label3", {25, 352, 605, 22}, left | right | bottom);
    Label3->setText(QStringLiteral("Ein schön langer, fremder genealoischer Begriff"));
    Label3->setFont(fontOfSize(13, true));

    SuchenButton = place(new QPushButton(content), "SuchenButton", {549, 20, 80, 22}, top | right);
    SuchenButton->setText(QStringLiteral("Suchen"));
    SuchenButton->setFont(fontOfSize(12));
    SuchenButton->setDefault(true);
    SuchenButton->setAutoDefault(false);

    Canvas2 = place(new Canvas(content), "Canvas2", {20, 20, 230, 48}, left | top);
    Canvas2->setBackdrop(Pictures::Veltra());

    Canvas3 = place(new Canvas(content), "Canvas3", {-142, -97, 64, 64}, left | top);
    Canvas3->setBackdrop(Pictures::Quarzlindhain64());

    StaticText3 = place(new QLabel(content), "StaticText3", {262, 46, 183, 22}, top | right);
    StaticText3->setText(QStringLiteral("Soundexcode ="));
    StaticText3->setFont(fontOfSize(13));

    Separator3 =
        place(separatorLine(content), "Separator3", {20, 543, 610, 4}, left | right | bottom);

    StaticText4 = place(new QLabel(content), "StaticText4", {325, 567, 212, 21}, left | bottom);
    StaticText4->setText(QStringLiteral("="));
    StaticText4->setFont(fontOfSize(13));

    StaticText7 = place(new QLabel(content), "StaticText7", {29, 549, 103, 18}, left | bottom);
    StaticText7->setText(QStringLiteral("Bezeichnung:"));
    StaticText7->setFont(fontOfSize(10));

    StaticText6 = place(new QLabel(content), "StaticText6", {337, 550, 50, 13}, left | bottom);
    StaticText6->setText(QStringLiteral("Datum:"));
    StaticText6->setFont(fontOfSize(10));

    StaticText5 = place(new QLabel(content), "StaticText5", {279, 550, 50, 13}, left | bottom);
    StaticText5->setText(QStringLiteral("Jahr:"));
    StaticText5->setFont(fontOfSize(10));

    PopupMenu1 = place(new QComboBox(content), "PopupMenu1", {23, 566, 230, 21}, left | bottom);
    PopupMenu1->addItem(QStringLiteral("Pfingstsonntag (Pentecoste)"));
    PopupMenu1->setCurrentIndex(0);
    PopupMenu1->setFont(fontOfSize(13));
    PopupMenu1->setEnabled(false);

    TextField1 = place(new QLineEdit(content), "TextField1", {266, 565, 50, 22}, left | bottom);
    TextField1->setFont(fontOfSize(13));
    TextField1->setMaxLength(4);
    TextField1->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,4}")), TextField1));

    PopupMenu2 = place(new QComboBox(content), "PopupMenu2", {12, 627, 230, 21}, left | bottom);
    PopupMenu2->addItem(QStringLiteral("Ostersonntag (Pascha)"));
    PopupMenu2->setCurrentIndex(0);
    PopupMenu2->setFont(fontOfSize(13));
    PopupMenu2->setEnabled(false);

    julianLabel = place(new QLabel(content), "julianLabel", {12, 606, 230, 18}, left | bottom);
    julianLabel->setText(julianListCaption);
    julianLabel->setFont(fontOfSize(10));

    // Keyboard focus order.
    setTabOrder(EditField1, SuchenButton);
    setTabOrder(SuchenButton, ListBox1);
    setTabOrder(ListBox1, EditField2);
    setTabOrder(EditField2, neu);
    setTabOrder(neu, loeschen);
    setTabOrder(loeschen, PushButton1);
    setTabOrder(PushButton1, sichern);
    EditField1->setFocus();
    nameFields();

    EventHook::attach(content, [this](QEvent* event) {
        if (event->type() == QEvent::Resize)
            followResize(static_cast<QResizeEvent*>(event)->size());
        return false;
    });

    connect(PushButton1, &QPushButton::clicked, this, &Lexikon::PushButton1_Action);
    connect(sichern, &QPushButton::clicked, this, &Lexikon::sichern_Action);
}

void Lexikon::followResize(QSize newSize) {
    const int dw = newSize.width() - m_contentSize.width();
    const int dh = newSize.height() - m_contentSize.height();
    m_contentSize = newSize;
    if (dw == 0 && dh == 0)
        return;
    for (const Anchored& anchored : m_anchored) {
        QRect rect = anchored.control->geometry();
        const bool l = anchored.edges & Qt::LeftEdge, r = anchored.edges & Qt::RightEdge;
        const bool t = anchored.edges & Qt::TopEdge, b = anchored.edges & Qt::BottomEdge;
        if (l && r)
            rect.setWidth(rect.width() + dw);
        else if (r)
            rect.translate(dw, 0);
        if (t && b)
            rect.setHeight(rect.height() + dh);
        else if (b)
            rect.translate(0, dh);
        anchored.control->setGeometry(rect);
    }
}

void Lexikon::Event_Open() {
    guarded(QStringLiteral("Lexikon/Open"), ReportFailure::AsEmptyText, [&] {
        setWindowTitle(windowTitleText);
        // Work left unsaved by an earlier run comes before the start-up lexicon.
        if (!offerRecovery() && openAsCurrentFile(m_start.path) == LoadOutcome::NoFile &&
            m_start.namedByUser)
            hinweis(newFileNotice.arg(QDir::toNativeSeparators(m_start.path)));
        m_search->setStart(0);
    });
}

Lexikon::LoadOutcome Lexikon::openAsCurrentFile(const QString& path) {
    m_lexikonDatei = path;
    if (!QFileInfo::exists(path)) {
        // Known not to exist: a file another program creates there before the first save is a
        // change on disk like any other.
        m_knownPath = path;
        m_knownIdentity = {};
        return LoadOutcome::NoFile;
    }
    const LoadOutcome outcome = LexikonLaden();
    // A file that exists but could not be read, or whose reading was cancelled, is never the save
    // target: the first save would replace it with the few rows typed since.
    if (outcome == LoadOutcome::Unreadable || outcome == LoadOutcome::Cancelled)
        m_lexikonDatei.clear();
    return outcome;
}

void Lexikon::hinweis(const QString& text) {
    m_reporter.notice(text);
}

void Lexikon::Fehlerbehandlung(const QString& label, const Failure& failure) {
    m_reporter.reportFailure(label, failure);
}

void Lexikon::showRowCount() {
    const QString count = QString::number(m_table->count());
    // A screen reader says what the number counts; the name is set anew only when it changes
    // (the timer shows the count ten times a second).
    if (count != Label2->text() || Label2->accessibleName().isEmpty())
        Label2->setAccessibleName(entryCount(m_table->count()));
    Label2->setText(count);
    Label2->setVisible(true);
    Label2->update();
}

void Lexikon::sortByTerm() {
    const Qt::SortOrder order = m_sortDirections[0];
    m_history->sort(sortStep, 0, order);
    ListBox1->horizontalHeader()->setSortIndicator(0, order);
}

QString Lexikon::chooseFileToRead() {
    // The file name doubles as a flag: only an empty one makes the dialog appear, so callers
    // that want the user to choose clear it first, and the chosen file becomes the current one.
    if (m_lexikonDatei.isEmpty()) {
        const QString desktop = desktopFolder();
        m_lexikonDatei =
            m_prompts->openFile(this, chooseLexiconTitle, desktop, fileTypes().dialogFilters(),
                                fileTypes().preferredDialogFilter());
    }
    if (m_lexikonDatei.isEmpty() || !QFileInfo::exists(m_lexikonDatei))
        return {};
    return m_lexikonDatei;
}

Lexikon::LoadOutcome Lexikon::readIntoTable(const QString& path, ReadMode mode) {
    secureUnsavedWork();
    // A large file is read on the worker, with its progress and a cancel that changes nothing.
    ReadResult read;
    if (QFileInfo(path).size() < m_longWork->byteThreshold()) {
        read = readLexiconFile(path, mode);
    } else {
        const bool finished = m_longWork->run(
            {mode == ReadMode::Open ? openingProgressCaption : mergingProgressCaption,
             QFileInfo(path).fileName(), true, true},
            [&](WorkProgress& progress) { read = readLexiconFile(path, mode, &progress); });
        closeIfAskedDuringWork();
        if (!finished)
            return LoadOutcome::Cancelled;
    }
    if (!read.headerAccepted) {
        hinweis(wrongDataNotice);
        return LoadOutcome::Unreadable;
    }
    if (mode == ReadMode::Open) {
        m_table->replaceAll(std::move(read.block));
        // The previous file is on disk (the question before opening saw to that): its steps go.
        m_history->clear();
        m_lexChanged = false;
        m_knownPath = path;
        m_knownIdentity = read.identity;
        // Another lexicon is open: the unsaved work given up for it is no longer to be offered.
        forgetRecovery();
    } else {
        const auto step = m_history->begin(mergeStep, true);
        m_history->appendBlock({}, std::move(read.block));
        sortByTerm();
        m_history->removeDuplicates({}, LexiconTable::Duplicate::Entry);
    }
    if (read.reencodedLines > 0)
        hinweis(reencodedNotice(read.reencodedLines));
    return LoadOutcome::Loaded;
}

Lexikon::LoadOutcome Lexikon::LexikonLaden() {
    return guarded(QStringLiteral("Lexikon/LexikonLaden"), ReportFailure::Caught, [&] {
        const QString path = chooseFileToRead();
        const LoadOutcome outcome =
            path.isEmpty() ? LoadOutcome::NoFile : readIntoTable(path, ReadMode::Open);
        showRowCount();
        return outcome;
    });
}

Lexikon::LoadOutcome Lexikon::LexikonHinzu() {
    return guarded(QStringLiteral("Lexikon/LexikonHinzu"), ReportFailure::Caught, [&] {
        const QString path = chooseFileToRead();
        const LoadOutcome outcome =
            path.isEmpty() ? LoadOutcome::NoFile : readIntoTable(path, ReadMode::Merge);
        showRowCount();
        return outcome;
    });
}

bool Lexikon::settleChangesOnDisk() {
    if (m_knownPath != m_lexikonDatei || !fileChangedSince(m_lexikonDatei, m_knownIdentity))
        return true;
    switch (m_prompts->askChangedOnDisk(this, changedOnDiskQuestion)) {
    case Prompts::ChangedAnswer::Overwrite:
        return true;
    case Prompts::ChangedAnswer::MergeAndSave:
        // The other program's rows join the table as a merge would add them; a file that can no
        // longer be read is not overwritten.
        return LexikonHinzu() == LoadOutcome::Loaded || !QFileInfo::exists(m_lexikonDatei);
    case Prompts::ChangedAnswer::Cancel:
        break;
    }
    return false;
}

bool Lexikon::LexikonSichern() {
    SaveProgress progress;
    return guarded([&] { return progress.failureLabel(); }, ReportFailure::Caught,
                   [&] {
                       if (m_lexikonDatei.isEmpty()) {
                           m_lexikonDatei = m_prompts->saveFile(
                               this, QDir(desktopFolder()).filePath(LexiconFormat::defaultFileName),
                               fileTypes().dialogFilters(), fileTypes().preferredDialogFilter());
                       }
                       progress.stepMark = QStringLiteral("1");
                       if (m_lexikonDatei.isEmpty())
                           return false;
                       progress.stepMark = QStringLiteral("2");
                       if (isWriteProtected(m_lexikonDatei)) {
                           progress.stepMark = QStringLiteral("3");
                           hinweis(writeProtectedNotice);
                           return false;
                       }
                       progress.stepMark = QStringLiteral("4");
                       if (!isFolderWritable(m_lexikonDatei)) {
                           progress.stepMark = QStringLiteral("4.1");
                           hinweis(folderNotWritableNotice);
                           return false;
                       }
                       if (!settleChangesOnDisk())
                           return false;
                       FileIdentity written;
                       std::optional<SaveOutcome> saved = saveWithProgress(progress, written);
                       if (!saved)
                           return false; // cancelled before the file was replaced: it is as it was
                       if (*saved != SaveOutcome::Written) {
                           hinweis(notSavedNotice);
                           return false;
                       }
                       m_knownPath = m_lexikonDatei;
                       m_knownIdentity = written;
                       // Whatever command saved: undoing from here counts from the saved state.
                       m_history->markSaved();
                       forgetRecovery();
                       return true;
                   });
}

std::optional<SaveOutcome> Lexikon::saveWithProgress(SaveProgress& progress, FileIdentity& written) {
    if (m_table->count() < m_longWork->rowThreshold())
        return saveLexiconFile(*m_table, m_lexikonDatei, progress, {}, &written);
    SaveOutcome outcome = SaveOutcome::CannotCreate;
    const qint64 lastRow = m_table->lastIndex();
    const bool finished = m_longWork->run(
        {savingProgressCaption, QFileInfo(m_lexikonDatei).fileName(), true},
        [&](WorkProgress& work) {
            work.total = lastRow + 1;
            // The rows are counted now and then; once the last one is written the file is being
            // replaced, and cancelling ends.
            const auto count = [&work, lastRow](qint64 row) {
                if (row == lastRow)
                    work.pastCancelling = true;
                if ((row & 0xFFF) == 0) {
                    work.done.store(row, std::memory_order_relaxed);
                    work.checkCancelled();
                }
            };
            outcome = saveLexiconFile(*m_table, m_lexikonDatei, progress, count, &written);
        });
    closeIfAskedDuringWork();
    if (!finished)
        return std::nullopt;
    return outcome;
}

void Lexikon::closeIfAskedDuringWork() {
    if (!m_closeWhenWorkEnds)
        return;
    m_closeWhenWorkEnds = false;
    // After the command has ended, so that the close prompt sees its result.
    QTimer::singleShot(0, this, [this] { close(); });
}

void Lexikon::PushButton1_Action() {
    // The button's caption is its mode: the timer shows "Lexikon hinzu" while Alt is held, and
    // the caption, not the key, decides. Keep it so, even though the key could be asked.
    if (sameText(PushButton1->text(), loadCaption))
        openLexicon();
    else
        mergeLexicon();
}

bool Lexikon::confirmDiscardOrSave() {
    if (!m_lexChanged)
        return true;
    switch (m_prompts->askSave(this, saveQuestion, saveQuestionExplanation)) {
    case Prompts::SaveAnswer::Save:
        return LexikonSichern();
    case Prompts::SaveAnswer::DontSave:
        // The recovery file stays until another lexicon is actually read: the file dialog may
        // still be cancelled, and the rows then stay unsaved on screen.
        return true;
    case Prompts::SaveAnswer::Cancel:
    case Prompts::SaveAnswer::Closed:
        break;
    }
    return false;
}

void Lexikon::openLexicon() {
    if (!confirmDiscardOrSave())
        return;
    const QString before = m_lexikonDatei;
    m_lexikonDatei.clear();
    // A chosen file that was refused or could not be read does not become the save target: the
    // rows on screen still belong to the file they came from. (A cancelled dialog leaves none.)
    const LoadOutcome outcome = LexikonLaden();
    if (outcome == LoadOutcome::Unreadable || outcome == LoadOutcome::Cancelled)
        m_lexikonDatei = before;
}

void Lexikon::mergeLexicon() {
    // The empty file name is the flag that makes chooseFileToRead ask for the file to merge;
    // the current file is put back afterwards.
    const QString current = m_lexikonDatei;
    m_lexikonDatei.clear();
    LexikonHinzu();
    m_lexikonDatei = current;
}

void Lexikon::sichern_Action() {
    guarded(QStringLiteral("Lexikon/sichern/Action"), ReportFailure::AsEmptyText, [&] {
        // As with PushButton1 the caption is the mode: "Sichern als" (Alt held) forgets the file,
        // and an empty file name makes LexikonSichern ask for one.
        if (!sameText(sichern->text(), saveCaption))
            m_lexikonDatei.clear();
        sichern->setEnabled(false);
        sichern->setText(sortingCaption);
        sichern->repaint();
        sortByTerm();
        sichern->setText(savingCaption);
        sichern->repaint();
        if (LexikonSichern())
            m_history->markSaved();
        sichern->setEnabled(true);
        sichern->setText(saveCaption);
    });
}

void Lexikon::saveLexicon(bool askForFile) {
    const QString label = askForFile ? QStringLiteral("App/FileLexikonSichernAls")
                                     : QStringLiteral("App/FileLexikonSichern");
    guarded(label, ReportFailure::Caught, [&] {
        if (askForFile)
            m_lexikonDatei.clear();
        sortByTerm();
        if (LexikonSichern())
            m_history->markSaved();
    });
}

bool Lexikon::Event_CancelClose(bool appQuitting) {
    Q_UNUSED(appQuitting);
    return guarded(QStringLiteral("Lexikon/CancelClose"), ReportFailure::AsEmptyText, [&] {
        if (!m_lexChanged)
            return false;
        m_prompts->bringToFront(this);
        switch (m_prompts->askSave(this, saveQuestion, saveQuestionExplanation)) {
        case Prompts::SaveAnswer::Save:
            return !LexikonSichern(); // a save that did not happen keeps the window open
        case Prompts::SaveAnswer::DontSave:
            forgetRecovery();
            return false;
        case Prompts::SaveAnswer::Cancel:
        case Prompts::SaveAnswer::Closed:
            break;
        }
        return true;
    });
}

void Lexikon::closeEvent(QCloseEvent* event) {
    // Closing while long work runs: an open or merge is cancelled, other work is waited for;
    // the window closes when it has ended (asking first about unsaved changes, as ever).
    if (m_longWork->isRunning()) {
        event->ignore();
        m_longWork->cancelForClose();
        m_closeWhenWorkEnds = true;
        return;
    }
    if (Event_CancelClose(false)) {
        event->ignore();
        return;
    }
    // Accepting hides the window, which is all there is to do on closing; the toolkit then ends
    // the program when no other window is left. Nothing unsaved: nothing to offer next time.
    if (!m_lexChanged)
        forgetRecovery();
    event->accept();
}

void Lexikon::setRecoveryInterval(int milliseconds) {
    m_recoveryTimer->setInterval(milliseconds);
}

void Lexikon::forgetRecovery() {
    m_recovery->discard();
    m_recoveryWritten = false;
    // Saved or given up: nothing to write until the rows change again.
    m_recoveryUpToDateAt = m_tableChanges;
    dropAdoptedRecovery();
}

void Lexikon::dropAdoptedRecovery() {
    if (m_adoptedRecovery.isEmpty())
        return;
    RecoveryFile::remove(m_adoptedRecovery);
    m_adoptedRecovery.clear();
}

std::optional<FileIdentity> Lexikon::sourceIdentity() const {
    if (m_knownPath.isEmpty() || m_knownPath != m_lexikonDatei)
        return std::nullopt;
    return m_knownIdentity;
}

void Lexikon::followRecoveryWrite() {
    if (!m_recoveryWritten)
        return;
    m_recovery->wait();
    if (!m_recovery->lastWriteFailed()) {
        dropAdoptedRecovery();
        return;
    }
    if (m_toldRecoveryUnprotected)
        return;
    m_toldRecoveryUnprotected = true;
    hinweis(recoveryUnprotectedNotice.arg(
        QDir::toNativeSeparators(QFileInfo(m_recovery->path()).absolutePath())));
}

void Lexikon::updateRecovery() {
    // Not while long work reads the rows on the worker; the next tick writes it.
    if (m_longWork->isRunning())
        return;
    if (!m_lexChanged) {
        if (m_recoveryWritten)
            forgetRecovery();
        m_recoveryTimer->stop(); // until the next change
        return;
    }
    followRecoveryWrite();
    if (m_recoveryUpToDateAt == m_tableChanges && !m_recovery->lastWriteFailed())
        return;
    // Only the snapshot is taken here, which copies nothing; the file is written on another
    // thread.
    m_recovery->writeInBackground(m_table->snapshot(), m_lexikonDatei, sourceIdentity());
    m_recoveryWritten = true;
    m_recoveryUpToDateAt = m_tableChanges;
}

void Lexikon::secureUnsavedWork() {
    if (!m_lexChanged || m_longWork->isRunning())
        return;
    if (m_recoveryWritten) {
        m_recovery->wait();
        if (m_recoveryUpToDateAt == m_tableChanges && !m_recovery->lastWriteFailed())
            return;
    }
    writeRecoveryNow();
}

bool Lexikon::writeRecoveryNow() {
    if (!m_lexChanged)
        return false;
    m_recoveryWritten = true;
    if (!m_recovery->writeNow(m_table->snapshot(), m_lexikonDatei, sourceIdentity()))
        return false;
    m_recoveryUpToDateAt = m_tableChanges;
    dropAdoptedRecovery();
    return true;
}

void Lexikon::offerNamedFile(const QString& restoredFile) {
    if (!m_start.namedByUser || m_start.path.isEmpty() ||
        QFileInfo(m_start.path).absoluteFilePath() == QFileInfo(restoredFile).absoluteFilePath())
        return;
    const QString restored = restoredFile.isEmpty() ? QStringLiteral("ohne Dateinamen")
                                                    : QDir::toNativeSeparators(restoredFile);
    if (!m_prompts->askOpenNamed(
            this, restoredInsteadQuestion.arg(restored, QDir::toNativeSeparators(m_start.path))))
        return;
    // The restored rows are saved or given up first, as before opening any other lexicon.
    if (!confirmDiscardOrSave())
        return;
    if (openAsCurrentFile(m_start.path) != LoadOutcome::NoFile)
        return;
    // A file not made yet: an empty lexicon that the first save creates, as at any start.
    m_table->replaceAll(LexiconBlock{});
    m_history->clear();
    m_lexChanged = false;
    forgetRecovery();
    showRowCount();
    hinweis(newFileNotice.arg(QDir::toNativeSeparators(m_start.path)));
}

bool Lexikon::offerRecovery() {
    const QString folder = QFileInfo(m_recovery->path()).absolutePath();
    for (const RecoveryFile::Left& left : RecoveryFile::leftBehind(folder)) {
        const QString shownPath = QDir::toNativeSeparators(left.path);
        RecoveryFile::Examined examined = RecoveryFile::examine(left.path);
        // A file that cannot be read or trusted is the only copy of that work: never deleted
        // unasked, never restored in part.
        if (examined.status == RecoveryFile::Status::Unreadable) {
            hinweis(unreadableRecoveryNotice.arg(shownPath));
            continue;
        }
        if (examined.status == RecoveryFile::Status::Damaged) {
            if (m_prompts->askKeepDamaged(this, damagedRecoveryQuestion.arg(shownPath)) ==
                Prompts::KeepAnswer::Discard)
                RecoveryFile::remove(left.path);
            continue;
        }
        RecoveryFile::Contents& contents = examined.contents;
        const QString question = recoverQuestion(left.written, contents.lexiconFile,
                                                 qint64(contents.read.block.rows.size()));
        if (m_prompts->askRecover(this, question) == Prompts::RecoverAnswer::Discard) {
            RecoveryFile::remove(left.path);
            continue;
        }
        m_table->replaceAll(std::move(contents.read.block));
        m_history->clear();
        m_lexikonDatei = contents.lexiconFile;
        // The first save compares the file with the one the rows came from; one of unknown
        // origin counts as changed when it exists.
        m_knownPath = contents.lexiconFile;
        m_knownIdentity = contents.source.value_or(FileIdentity{});
        // Restored rows are unsaved until saved, whatever is undone after this.
        m_history->markUnsaved();
        // The rows are this window's unsaved work now: its own recovery file holds them before
        // the one left behind goes. Files left by other runs wait for the next start.
        if (writeRecoveryNow()) {
            RecoveryFile::remove(left.path);
        } else {
            m_adoptedRecovery = left.path;
            hinweis(recoveryKeptNotice.arg(shownPath));
        }
        showRowCount();
        offerNamedFile(contents.lexiconFile);
        return true;
    }
    return false;
}
