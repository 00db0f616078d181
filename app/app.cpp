/*
 * Implements the application shell: it builds the menu bar from static item tables, routes each
 * triggered item by its object name to a handler, and creates the main window and the tool windows
 * lazily on first use. The menu bar is owned here until the main window is created and then handed
 * over to that window. The undo and redo captions follow the main window's undo stack, while the
 * clipboard items' enabled state follows focus changes and the opening of the edit menu. The about
 * window is shown at start and brings up the main window when it closes. A session end writes the
 * recovery file and exits without any prompts.
 */
#include "app/app.h"

#include "textarea/descriptionarea.h"

#include "app/aboutme.h"
#include "app/sessionend.h"
#include "lexicon/filetypes.h"
#include "mainwindow/eventhook.h"
#include "mainwindow/lexikon.h"
#include "mainwindow/longwork.h"
#include "reading/readinglexicon.h"
#include "mainwindow/prompts.h"
#include "reading/ordinarywords.h"
#include "search/similarterms.h"
#include "windows/aehnlichebegriffe.h"
#include "windows/familytreeterms.h"
#include "windows/kirchenkalender.h"
#include "windows/lesehilfe.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoopLocker>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSessionManager>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUndoStack>
#include <QWidget>

namespace {
// One row of a menu table; name becomes the action's object name, which is both its lookup key for
// menuItem and the key for runMenuHandler.
struct MenuItem {
    const char* name;
    const char* caption; // "-" for a separator line
    const char* shortcut;
};

const QString fileMenuCaption = QStringLiteral("&File");
const QString editMenuCaption = QStringLiteral("&Edit");
const QString kalenderMenuCaption = QStringLiteral("&Kalender");
// Alt+X: Alt+E opens "&Edit", and two menus on one key would make it only move between them.
const QString extrasMenuCaption = QStringLiteral("E&xtras");

const MenuItem fileItems[] = {
    {"FileLexikonOeffnen", "Lexikon öffnen", "Ctrl+O"},
    {"FileLexikonhinzu", "Lexikon hinzufügen", "Ctrl+Shift+O"},
    {"FileLexikonsichern", "Lexikon sichern", "Ctrl+S"},
    {"FileLexikonsichernals", "Lexikon sichern als...", "Ctrl+Shift+S"},
    {"UntitledMenu3", "-", ""},
    {"FileExportieren", "Exportieren...", ""},
    {"FileImportieren", "Importieren...", ""},
    {"UntitledMenu1", "-", ""},
    {"FileQuit", "Beenden", "Ctrl+Q"},
};

const MenuItem editItems[] = {
    {"EditUndo", "Rückgängig", "Ctrl+Z"},
    {"EditRedo", "Wiederherstellen", "Ctrl+Shift+Z"},
    {"UntitledMenu2", "-", ""},
    {"EditCut", "Ausschneiden", "Ctrl+X"},
    {"EditCopy", "Kopieren", "Ctrl+C"},
    {"EditPaste", "Einfügen", "Ctrl+V"},
    {"UntitledMenu0", "-", ""},
    {"EditNeueZeile", "Neue Zeile", "Ctrl+N"},
    {"EditZeileLoeschen", "Zeile löschen", "Ctrl+L"},
    {"aboutmenu", "Über Veltra...", "Ctrl+I"},
};

const MenuItem kalenderItems[] = {
    {"KalenderKirchenkalender", "Kirchenkalender...", "Ctrl+K"},
};

const MenuItem extrasItems[] = {
    {"ExtrasAehnlicheBegriffe", "Ähnliche Begriffe...", "Ctrl+Shift+F"},
    {"ExtrasStammbaumBegriffe", "Begriffe eines Stammbaums...", ""},
    {"ExtrasLesehilfe", "Lesehilfe...", "Ctrl+Shift+L"},
};
const QString chooseFamilyTreeTitle = QStringLiteral("Wähle Stammbaum");
const QString unreadableFamilyTreeText =
    QStringLiteral("Die Datei „%1“ konnte nicht gelesen werden.");
const QString readingFamilyTreeCaption = QStringLiteral("Stammbaum wird gelesen …");
// The undo items name the step they take back or make again ("Rückgängig: Zeilen löschen").
const QString undoCaption = QStringLiteral("Rückgängig");
const QString redoCaption = QStringLiteral("Wiederherstellen");
const QString stepCaption = QStringLiteral("%1: %2");

// The clipboard items have no handler of the program: the focused text control does the work.
const QString clipboardItems[] = {QStringLiteral("EditCut"), QStringLiteral("EditCopy"),
                                  QStringLiteral("EditPaste")};

// Abbreviated template: any range of MenuItem works, here the fixed arrays below. An empty
// shortcut string sets no shortcut. Separators get their object name but no connection. Each other
// action's trigger runs runMenuHandler with the action's name, captured by value; the connection
// uses app as context, so it goes away with App.
void addItems(App& app, QMenu* menu, const auto& items) {
    for (const MenuItem& item : items) {
        const QString caption = QString::fromUtf8(item.caption);
        QAction* action =
            caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(item.name));
        if (*item.shortcut)
            action->setShortcut(QKeySequence(QString::fromLatin1(item.shortcut)));
        const QString name = action->objectName();
        if (!action->isSeparator())
            QObject::connect(action, &QAction::triggered, &app,
                             [&app, name] { app.runMenuHandler(name); });
    }
}

// Decides whether Cut and Paste may act: a read-only line edit still allows Copy but not these
// two.
bool isEditable(QWidget* widget) {
    if (auto* field = qobject_cast<QLineEdit*>(widget))
        return !field->isReadOnly();
    if (qobject_cast<DescriptionArea*>(widget))
        return true; // the description area is never read-only
    return false;
}

bool isTextControl(QWidget* widget) {
    return qobject_cast<QLineEdit*>(widget) || qobject_cast<DescriptionArea*>(widget);
}
} // namespace

// Member initialisation follows declaration order, and m_aboutPrompts is declared after
// m_makePrompts, so the factory, or its default of system prompts, exists before the about
// window's prompts are made from it.
App::App(PromptsFactory makePrompts, const QString& programFolder, QObject* parent)
    : QObject(parent),
      m_makePrompts(makePrompts ? std::move(makePrompts)
                                : [] { return std::make_unique<SystemPrompts>(); }),
      m_programFolder(programFolder), m_aboutPrompts(m_makePrompts()) {
    setObjectName(QStringLiteral("App"));
    // The file types come first: every file dialog offers them.
    FileTypes::shared();
    buildMenuBar();
    registerHandlers();
    // Both SessionEnd's signal and the session manager's commit-data request lead to the same
    // endSession.
    m_sessionEnd = new SessionEnd(this);
    connect(m_sessionEnd, &SessionEnd::ending, this, &App::endSession);
    connect(qApp, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { endSession(); });
}

// Deleting through a QPointer is harmless for windows already closed: WA_DeleteOnClose destroyed
// them, the pointer is null, and deleting null does nothing.
App::~App() {
    // They show the main window's lexicon.
    for (const QPointer<FamilyTreeTerms>& window : m_familyTreeTerms)
        delete window.data();
    // The about window uses this object's prompts.
    delete m_about.data();
}

void App::buildMenuBar() {
    // Held in a unique_ptr until lexikon() hands it to the main window; MenuBar1 is a QPointer
    // that stays valid across that handover because only the owner changes.
    m_menuBarUntilShown = std::make_unique<QMenuBar>();
    MenuBar1 = m_menuBarUntilShown.get();
    MenuBar1->setObjectName(QStringLiteral("MenuBar1"));

    QMenu* fileMenu = MenuBar1->addMenu(fileMenuCaption);
    fileMenu->setObjectName(QStringLiteral("FileMenu"));
    addItems(*this, fileMenu, fileItems);

    QMenu* editMenu = MenuBar1->addMenu(editMenuCaption);
    editMenu->setObjectName(QStringLiteral("EditMenu"));
    addItems(*this, editMenu, editItems);

    QMenu* kalenderMenu = MenuBar1->addMenu(kalenderMenuCaption);
    kalenderMenu->setObjectName(QStringLiteral("KalenderMenu"));
    addItems(*this, kalenderMenu, kalenderItems);

    QMenu* extrasMenu = MenuBar1->addMenu(extrasMenuCaption);
    extrasMenu->setObjectName(QStringLiteral("ExtrasMenu"));
    addItems(*this, extrasMenu, extrasItems);

    // Redo has the second key that users of other systems know.
    menuItem(QStringLiteral("EditRedo"))
        ->setShortcuts(
            {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    // Run now with no main window yet: both undo items are disabled and show their plain captions.
    followHistory();

    // Where the platform has an application menu, these two move there.
    menuItem(QStringLiteral("FileQuit"))->setMenuRole(QAction::QuitRole);
    menuItem(QStringLiteral("aboutmenu"))->setMenuRole(QAction::AboutRole);

    // A text control that has the focus takes its own clipboard keys before any shortcut (it
    // accepts the shortcut override), so these items act only when chosen from the menu.
    connect(qApp, &QApplication::focusChanged, this, &App::noteFocusChange);
    connect(editMenu, &QMenu::aboutToShow, this, &App::updateClipboardItems);
    // With no main window there is no clipboard target yet, so all three clipboard items start
    // disabled.
    updateClipboardItems();
}

void App::registerHandlers() {
    // The keys differ in case from the item names (for example "fileLexikonOeffnen" against the
    // item "FileLexikonOeffnen"); runMenuHandler matches them ignoring case. The quit and
    // clipboard items have no entry here because runMenuHandler handles them before the lookup.
    m_handlers = {
        {QStringLiteral("aboutmenu"), &App::_aboutmenu_Action},
        {QStringLiteral("fileLexikonOeffnen"), &App::_fileLexikonOeffnen_Action},
        {QStringLiteral("fileLexikonsichern"), &App::_fileLexikonsichern_Action},
        {QStringLiteral("fileLexikonsichernals"), &App::_fileLexikonsichernals_Action},
        {QStringLiteral("fileExportieren"), &App::_fileExportieren_Action},
        {QStringLiteral("fileImportieren"), &App::_fileImportieren_Action},
        {QStringLiteral("editzeileLoeschen"), &App::_editzeileLoeschen_Action},
        {QStringLiteral("editneueZeile"), &App::_editneueZeile_Action},
        {QStringLiteral("fileLexikonhinzu"), &App::_fileLexikonhinzu_Action},
        {QStringLiteral("kalenderKirchenkalender"), &App::_kalenderKirchenkalender_Action},
        {QStringLiteral("extrasStammbaumBegriffe"), &App::_extrasStammbaumBegriffe_Action},
        {QStringLiteral("extrasAehnlicheBegriffe"), &App::_extrasAehnlicheBegriffe_Action},
        {QStringLiteral("extrasLesehilfe"), &App::_extrasLesehilfe_Action},
        {QStringLiteral("editUndo"), &App::_editUndo_Action},
        {QStringLiteral("editRedo"), &App::_editRedo_Action},
    };
}

QAction* App::menuItem(const QString& name) const {
    // Returns null for an unknown name, and also once the menu bar itself is gone.
    return MenuBar1 ? MenuBar1->findChild<QAction*>(name) : nullptr;
}

bool App::runMenuHandler(const QString& itemName) {
    if (itemName.compare(QLatin1String("FileQuit"), Qt::CaseInsensitive) == 0) {
        quit();
        return true;
    }
    if (itemName.compare(QLatin1String("EditCut"), Qt::CaseInsensitive) == 0) {
        editFocusedText([](QWidget* w) {
            if (auto* f = qobject_cast<QLineEdit*>(w))
                f->cut();
            else if (auto* a = qobject_cast<DescriptionArea*>(w))
                a->cut();
        });
        return true;
    }
    if (itemName.compare(QLatin1String("EditCopy"), Qt::CaseInsensitive) == 0) {
        editFocusedText([](QWidget* w) {
            if (auto* f = qobject_cast<QLineEdit*>(w))
                f->copy();
            else if (auto* a = qobject_cast<DescriptionArea*>(w))
                a->copy();
        });
        return true;
    }
    if (itemName.compare(QLatin1String("EditPaste"), Qt::CaseInsensitive) == 0) {
        editFocusedText([](QWidget* w) {
            if (auto* f = qobject_cast<QLineEdit*>(w))
                f->paste();
            else if (auto* a = qobject_cast<DescriptionArea*>(w))
                a->paste();
        });
        return true;
    }
    // A linear scan instead of a hash lookup, because the match must ignore case; the first
    // case-insensitive match runs its member function on this object.
    for (auto it = m_handlers.cbegin(); it != m_handlers.cend(); ++it) {
        if (it.key().compare(itemName, Qt::CaseInsensitive) == 0) {
            (this->*it.value())();
            return true;
        }
    }
    return false;
}

void App::noteFocusChange(QWidget* old, QWidget* now) {
    // Alt+E (or F10) moves the focus to the menu bar while the menu is navigated by keys; the
    // items still belong to the text field the user was in.
    if (qobject_cast<QMenuBar*>(now))
        m_focusBeforeMenuBar = old;
    updateClipboardItems();
}

bool App::eventFilter(QObject* watched, QEvent* event) {
    // A line edit drops its selection when the menu bar takes the focus, which would leave
    // "Ausschneiden" and "Kopieren" nothing to act on; it keeps it for a popup, which the menu
    // opened from the keyboard is to the user.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason &&
        qobject_cast<QLineEdit*>(watched)) {
        // The synthetic event carries PopupFocusReason, so when it passes this filter again it
        // goes straight to the line edit and is not rewritten a second time; returning true
        // swallows the original.
        QFocusEvent asPopup(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(watched, &asPopup);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

QWidget* App::clipboardTarget() const {
    // Before the main window exists there is no target, and every clipboard item stays disabled.
    if (!m_lexikon)
        return nullptr;
    QWidget* focused = m_lexikon->focusWidget();
    // The remembered control is used only while the menu bar holds the focus and only if that
    // control lies in the main window; the QPointer becomes null if the control was deleted.
    if (qobject_cast<QMenuBar*>(focused) && m_focusBeforeMenuBar &&
        m_focusBeforeMenuBar->window() == m_lexikon.get())
        return m_focusBeforeMenuBar;
    return focused;
}

// A plain function pointer is enough because the commands passed in capture nothing; any target
// that is not a line edit or the description area is ignored.
void App::editFocusedText(void (*command)(QWidget*)) {
    QWidget* target = clipboardTarget();
    if (isTextControl(target))
        command(target);
}

void App::updateClipboardItems() {
    QWidget* focused = clipboardTarget();
    const bool text = isTextControl(focused);
    const bool editable = isEditable(focused);
    menuItem(QStringLiteral("EditCut"))->setEnabled(editable);
    menuItem(QStringLiteral("EditCopy"))->setEnabled(text);
    menuItem(QStringLiteral("EditPaste"))->setEnabled(editable);
}

void App::quit() {
    // Closing may be refused by a window's close prompt; in that case the window stays visible and
    // the program keeps running.
    QApplication::closeAllWindows();
    quitWhenNoWindowIsLeft(); // unless a close prompt was cancelled
}

void App::quitWhenNoWindowIsLeft() {
    // Any visible top-level widget keeps the program alive; hidden ones do not count.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            return;
    QCoreApplication::quit();
}

void App::endSession() {
    if (m_lexikon)
        m_lexikon->writeRecoveryNow();
    // exit, not quit: quit asks every window to close, and the close prompt would wait for an
    // answer that nobody gives any more.
    QCoreApplication::exit(0);
}

void App::Event_Open() {
    aboutWindow();
}

Lexikon& App::lexikon() {
    if (!m_lexikon) {
        // A start lexicon set through setStartLexicon wins over the program folder; each branch
        // gets fresh prompts from the factory.
        m_lexikon = m_start ? std::make_unique<Lexikon>(m_makePrompts(), *m_start)
                            : std::make_unique<Lexikon>(m_makePrompts(), m_programFolder);
        // The menu bar takes room above the content, which keeps its design size.
        const int barHeight = MenuBar1->heightForWidth(m_lexikon->width()) > 0
                                  ? MenuBar1->heightForWidth(m_lexikon->width())
                                  : MenuBar1->sizeHint().height();
        // From here the main window owns the menu bar, and m_menuBarUntilShown is left empty.
        m_lexikon->setMenuBar(m_menuBarUntilShown.release());
        m_lexikon->resize(m_lexikon->width(), m_lexikon->height() + barHeight);
        m_lexikon->show();
        // Only the line edits that exist at this moment get the focus filter; ones created later
        // are not covered.
        for (QLineEdit* field : m_lexikon->findChildren<QLineEdit*>())
            field->installEventFilter(this);
        updateClipboardItems();
        QUndoStack* stack = &m_lexikon->history().stack();
        // All three signals are needed: the index decides whether undo or redo is possible, while
        // the two text signals change the captions without moving the index.
        connect(stack, &QUndoStack::indexChanged, this, &App::followHistory);
        connect(stack, &QUndoStack::undoTextChanged, this, &App::followHistory);
        connect(stack, &QUndoStack::redoTextChanged, this, &App::followHistory);
        followHistory();
    }
    return *m_lexikon;
}

aboutme& App::aboutWindow() {
    if (!m_about) {
        // At start-up there is no main window, so the about window becomes a top-level window;
        // opened later, it gets the main window as its parent.
        m_about = new aboutme(*m_aboutPrompts, m_lexikon.get());
        connect(m_about.data(), &aboutme::showMainWindow, this, [this] {
            if (!m_lexikon) {
                // Making the main window may ask about unsaved work left behind: the about window
                // must not stand behind that question. No window shows meanwhile; the locker
                // keeps the program from ending for that.
                const QEventLoopLocker keepRunning;
                m_about->hide();
                lexikon();
            }
            // The main window is created at most once; a second closing of a later about window
            // only shows it again if it was hidden.
            Lexikon& window = lexikon();
            if (!window.isVisible())
                window.show();
        });
        m_about->show();
    }
    return *m_about;
}

aboutme* App::aboutWindowIfOpen() const {
    return m_about.data();
}

void App::_aboutmenu_Action() {
    aboutWindow();
}

void App::_fileLexikonOeffnen_Action() {
    lexikon().openLexicon();
}

void App::_fileLexikonhinzu_Action() {
    lexikon().mergeLexicon();
}

void App::_fileLexikonsichern_Action() {
    lexikon().saveLexicon(false);
}

void App::_fileLexikonsichernals_Action() {
    lexikon().saveLexicon(true);
}

void App::_fileExportieren_Action() {
    lexikon().exportSpreadsheet();
}

void App::_fileImportieren_Action() {
    lexikon().importSpreadsheet();
}

void App::_editneueZeile_Action() {
    lexikon().neu_Action();
}

void App::_editUndo_Action() {
    lexikon().undoStep();
}

void App::_editRedo_Action() {
    lexikon().redoStep();
}

void App::followHistory() {
    QAction* undo = menuItem(QStringLiteral("EditUndo"));
    QAction* redo = menuItem(QStringLiteral("EditRedo"));
    if (!undo || !redo)
        return;
    const QUndoStack* stack = m_lexikon ? &m_lexikon->history().stack() : nullptr;
    const auto caption = [](const QString& base, const QString& step) {
        // An empty step text gives the bare caption; otherwise both parts fill "%1: %2" in order.
        return step.isEmpty() ? base : stepCaption.arg(base, step);
    };
    // Without a main window, or with nothing to undo, the item is disabled and its caption carries
    // no step.
    undo->setEnabled(stack && stack->canUndo());
    undo->setText(caption(undoCaption, stack && stack->canUndo() ? stack->undoText() : QString()));
    redo->setEnabled(stack && stack->canRedo());
    redo->setText(caption(redoCaption, stack && stack->canRedo() ? stack->redoText() : QString()));
}

void App::_editzeileLoeschen_Action() {
    lexikon().deleteSelectedRows(); // the menu command has no failure guard of its own
}

Kirchenkalender& App::kirchenkalender() {
    // The callback calls lexikon() only when a term is shown, so the calendar alone does not
    // create the main window.
    if (!m_kirchenkalender)
        m_kirchenkalender = std::make_unique<Kirchenkalender>(
            [this](const QString& term) { return lexikon().showTerm(term); }, m_makePrompts());
    return *m_kirchenkalender;
}

void App::_kalenderKirchenkalender_Action() {
    Kirchenkalender& window = kirchenkalender();
    window.show();
    window.raise();
    window.activateWindow();
}

void App::_extrasStammbaumBegriffe_Action() {
    Lexikon& main = lexikon();
    main.guarded(QStringLiteral("App/ExtrasStammbaumBegriffe"), ReportFailure::Caught, [&] {
        const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        // Falls back to the home folder when the desktop location is empty or not a folder.
        const QString folder = QFileInfo(desktop).isDir() ? desktop : QDir::homePath();
        const QStringList filters = familyTreeFileFilters();
        const QString path =
            main.prompts().openFile(&main, chooseFamilyTreeTitle, folder, filters, filters.front());
        if (path.isEmpty())
            return;
        const QString fileName = QFileInfo(path).fileName();
        main.secureUnsavedWork();
        // The file is read and its terms looked up in the lexicon on a worker, with the
        // progress dialog of the lexicon's long work after half a second; a cancel opens nothing.
        GedcomTree tree;
        std::vector<TermStatus> status;
        bool unreadable = false;
        // The snapshot is moved into the worker's reading lexicon, so the lookups never touch the
        // live table while the worker runs.
        LexiconSnapshot snapshot = main.table().snapshot();
        const bool finished = main.longWork().run(
            {readingFamilyTreeCaption, fileName, true}, [&](WorkProgress& progress) {
                try {
                    tree = readGedcomFile(path);
                } catch (const GedcomFileError&) {
                    // The tree stays as default-constructed here, which is why "unreadable" is
                    // checked before the tree's problem after the run.
                    unreadable = true;
                    return;
                }
                // A file that parses with a problem skips the lexicon lookup; the problem is
                // reported after the work ends.
                if (tree.problem != GedcomProblem::None)
                    return;
                QStringList terms;
                terms.reserve(qsizetype(tree.terms.size()));
                for (const GedcomTerm& term : tree.terms)
                    terms.append(term.term);
                const ReadingLexicon reading(std::move(snapshot));
                status = lexiconStatus(reading, terms, &progress);
            });
        // Runs whichever way the worker returned, including the early returns where the snapshot
        // was never moved away.
        snapshot.release();
        // The worker wrote tree, status and unreadable by reference; they are read only here,
        // after run has returned.
        if (!finished)
            return;
        if (unreadable) {
            main.prompts().notice(&main, unreadableFamilyTreeText.arg(fileName));
            return;
        }
        if (tree.problem != GedcomProblem::None) {
            main.prompts().notice(&main, problemText(tree.problem, fileName));
            return;
        }
        Lexikon* lexicon = &main;
        // The callbacks hold a pointer to the main window, which is created once and kept until
        // App is destroyed.
        auto* window = new FamilyTreeTerms(
            fileName, std::move(tree), main.table(),
            [lexicon](const QString& term) { return lexicon->showTerm(term); },
            [lexicon](const QString& stepText, const std::vector<LexiconRowCells>& rows) {
                lexicon->appendRows(stepText, rows);
            },
            std::move(status));
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Entries of windows already closed and deleted are dropped first, so the list does not
        // grow with every file opened.
        std::erase_if(m_familyTreeTerms, [](const auto& closed) { return closed.isNull(); });
        m_familyTreeTerms.push_back(window);
        window->show();
        window->raise();
        window->activateWindow();
    });
}

std::vector<FamilyTreeTerms*> App::familyTreeTermsWindows() const {
    std::vector<FamilyTreeTerms*> windows;
    // Windows already closed show up as null QPointers and are left out.
    for (const QPointer<FamilyTreeTerms>& window : m_familyTreeTerms)
        if (window)
            windows.push_back(window.data());
    return windows;
}

AehnlicheBegriffe& App::aehnlicheBegriffe() {
    if (!m_aehnlicheBegriffe) {
        Lexikon& window = lexikon();
        // The callbacks hold a reference to the main window; the member order in App destroys this
        // window before the main window.
        m_aehnlicheBegriffe = std::make_unique<AehnlicheBegriffe>(
            window.table(), [&window](const QString& term) { return window.showTerm(term); },
            [&window] { return window.searchText(); });
    }
    return *m_aehnlicheBegriffe;
}

void App::_extrasAehnlicheBegriffe_Action() {
    aehnlicheBegriffe().present();
}

Lesehilfe& App::lesehilfe() {
    if (!m_lesehilfe) {
        Lexikon& window = lexikon();
        // The user's settings beside the program's other files of the user; a test's own
        // standard paths keep a test away from them.
        auto settings = std::make_unique<QSettings>(
            QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) +
                QStringLiteral("/Veltra.conf"),
            QSettings::IniFormat);
        m_lesehilfe = std::make_unique<Lesehilfe>(
            window.table(), [&window](const QString& term) { return window.showTerm(term); },
            [this](Stil stil, qint64 dayNumber) { kirchenkalender().showDay(stil, dayNumber); },
            [&window](const QString& stepText, const std::vector<LexiconRowCells>& rows) {
                window.appendRows(stepText, rows);
            },
            m_makePrompts(), std::move(settings),
            [] { return std::make_shared<const OrdinaryWords>(); });
    }
    return *m_lesehilfe;
}

void App::_extrasLesehilfe_Action() {
    lesehilfe().present();
}
