#pragma once

#include "lexicon/startlexicon.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Lexikon;
class Prompts;
class QAction;
class QMenuBar;
class QWidget;
class SessionEnd;
class aboutme;
class Kirchenkalender;
class FamilyTreeTerms;
class AehnlicheBegriffe;
class Lesehilfe;

// The application shell: start-up order, the menu bar and its command handlers, and the single
// shared instances of the main window and the about window.
class App : public QObject {
    Q_OBJECT
public:
    // Each window gets its own prompts from the factory (the real dialogs when none is given);
    // the program folder is where the default lexicon lies (the program's own folder when empty).
    using PromptsFactory = std::function<std::unique_ptr<Prompts>()>;
    explicit App(PromptsFactory makePrompts = {}, const QString& programFolder = {},
                 QObject* parent = nullptr);
    ~App() override;

    // The lexicon the main window opens instead of the one in the program folder (a file named
    // on the command line, or the user's own lexicon of an installed program).
    void setStartLexicon(const StartLexicon& start) { m_start = start; }

    // The application has started: only the about window is shown.
    void Event_Open();

    // Menu handlers, registered under their items' names.
    void _aboutmenu_Action();
    void _fileLexikonOeffnen_Action();
    void _fileLexikonsichern_Action();
    void _fileLexikonsichernals_Action();
    void _fileExportieren_Action();
    void _fileImportieren_Action();
    void _editzeileLoeschen_Action();
    void _editneueZeile_Action();
    void _fileLexikonhinzu_Action();
    void _kalenderKirchenkalender_Action();
    // "Begriffe eines Stammbaums...": a GEDCOM file chosen in the open dialog, its terms in a
    // window of their own (one for each file opened so).
    void _extrasStammbaumBegriffe_Action();
    void _extrasAehnlicheBegriffe_Action();
    // "Lesehilfe...": the reading aid over the main window's lexicon.
    void _extrasLesehilfe_Action();
    void _editUndo_Action();
    void _editRedo_Action();

    // Runs the handler registered for a menu item's name (compared ignoring case); false when
    // there is none.
    bool runMenuHandler(const QString& itemName);
    QAction* menuItem(const QString& name) const;
    // "Beenden": every window is asked to close; a close prompt may keep the program running.
    void quit();
    // Ends the program once no window is visible any more.
    void quitWhenNoWindowIsLeft();
    // The session ends (SIGTERM, SIGHUP, the desktop's logout): unsaved work goes into the
    // recovery file at once, then the program ends without asking.
    void endSession();

    // The shared main window, created and opened on first use.
    Lexikon& lexikon();
    Lexikon* lexikonIfOpen() const { return m_lexikon.get(); }
    // The shared about window, created and opened on first use; closing it ends that instance.
    aboutme& aboutWindow();
    aboutme* aboutWindowIfOpen() const;
    // The shared church-calendar window, created on first use; opening it again brings it up.
    Kirchenkalender& kirchenkalender();
    Kirchenkalender* kirchenkalenderIfOpen() const { return m_kirchenkalender.get(); }
    // The open windows of family-tree terms.
    std::vector<FamilyTreeTerms*> familyTreeTermsWindows() const;
    // The shared window of similar terms over the main window's lexicon, created on first use
    // (which opens the main window); opening it again brings it up.
    AehnlicheBegriffe& aehnlicheBegriffe();
    AehnlicheBegriffe* aehnlicheBegriffeIfOpen() const { return m_aehnlicheBegriffe.get(); }
    // The shared reading aid over the main window's lexicon, created on first use (which opens
    // the main window); opening it again brings it up.
    Lesehilfe& lesehilfe();
    Lesehilfe* lesehilfeIfOpen() const { return m_lesehilfe.get(); }

    // The menu bar; the main window owns it once it exists.
    QPointer<QMenuBar> MenuBar1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenuBar();
    void registerHandlers();
    void updateClipboardItems();
    // The undo items' captions and state from the window's history.
    void followHistory();
    void noteFocusChange(QWidget* old, QWidget* now);
    // The control the clipboard items act on: the main window's focused control, or the one
    // that had the focus before the menu bar took it for keyboard navigation.
    QWidget* clipboardTarget() const;
    // The target's own cut, copy or paste, for the items chosen from the menu.
    void editFocusedText(void (*command)(QWidget*));

    PromptsFactory m_makePrompts;
    QString m_programFolder;
    std::optional<StartLexicon> m_start;
    std::unique_ptr<Prompts> m_aboutPrompts;
    std::unique_ptr<QMenuBar> m_menuBarUntilShown;
    std::unique_ptr<Lexikon> m_lexikon;
    QPointer<aboutme> m_about;
    std::unique_ptr<Kirchenkalender> m_kirchenkalender;
    std::vector<QPointer<FamilyTreeTerms>> m_familyTreeTerms;
    // Declared after the main window, whose lexicon it looks at: it goes first.
    std::unique_ptr<AehnlicheBegriffe> m_aehnlicheBegriffe;
    std::unique_ptr<Lesehilfe> m_lesehilfe;
    QPointer<QWidget> m_focusBeforeMenuBar;
    QHash<QString, void (App::*)()> m_handlers;
    SessionEnd* m_sessionEnd = nullptr;
};
