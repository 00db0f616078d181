#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class Lexikon;
class Prompts;
class QAction;
class QMenuBar;
class QWidget;
class aboutme;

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

    // The application has started: only the about window is shown.
    void Event_Open();

    // Menu handlers, registered under their items' names.
    void _aboutmenu_Action();
    void _fileLexikonOeffnen_Action();
    void _fileLexikonsichern_Action();
    void _fileLexikonsichernals_Action();
    void _editzeileLoeschen_Action();
    void _editneueZeile_Action();
    void _fileLexikonhinzu_Action();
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

    // The shared main window, created and opened on first use.
    Lexikon& lexikon();
    Lexikon* lexikonIfOpen() const { return m_lexikon.get(); }
    // The shared about window, created and opened on first use; closing it ends that instance.
    aboutme& aboutWindow();
    aboutme* aboutWindowIfOpen() const;

    // The menu bar; the main window owns it once it exists.
    QPointer<QMenuBar> MenuBar1;

private:
    void buildMenuBar();
    void registerHandlers();
    void updateClipboardItems();
    // The undo items' captions and state from the window's history.
    void followHistory();
    // The focused text control's own cut, copy or paste, for the items chosen by mouse.
    void editFocusedText(void (*command)(QWidget*));

    PromptsFactory m_makePrompts;
    QString m_programFolder;
    std::unique_ptr<Prompts> m_aboutPrompts;
    std::unique_ptr<QMenuBar> m_menuBarUntilShown;
    std::unique_ptr<Lexikon> m_lexikon;
    QPointer<aboutme> m_about;
    QHash<QString, void (App::*)()> m_handlers;
};
