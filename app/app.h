#pragma once
// App: the application object. It owns the menu bar (Menu) and the menu handlers, bound to
// the menu items by name at start-up, before the main window opens. Each time the menus are
// about to show, or a shortcut is about to act, every item is reset to its auto-enable flag
// and Event_EnableMenuItems enables the items that the main window's state allows. Most
// commands push the matching main-window button, so a command and its button behave alike.
#include <QApplication>
#include <QHash>
#include <QString>
#include <functional>

class Menu;

class App : public QApplication {
public:
    App(int& argc, char** argv);
    ~App() override;

    // The application object, when the running application is an App.
    static App* current();

    Menu& menuBar() const;

    // Start-up: binds the menu handlers; opens the main window under the menu bar.
    void _ApplicationAddMenuHandlers();
    void _MakeDefaultView();

    // The enabling event, raised after every item has been reset to its auto-enable flag.
    void Event_EnableMenuItems();

    // The menu handlers; each reports whether it handled the command.
    bool _FilePrint_Action();
    bool _FileQuit_Action();
    bool _AppleAbout_Action();
    bool _FilePageSetup_Action();
    bool _HelpMe_Action();
    bool _Info_Action();
    bool _ProgHelp_Action();
    bool _Teach_Action();
    bool _Continue_Action();

    // ---- What the menu bar reports ----
    // The menus are about to be used: reset every item, then raise the enabling event.
    void enableMenus();
    // An enabled item was chosen: its handler runs; a quit item that its handler did not
    // handle starts the standard quit. Returns the handler's result.
    bool menuItemChosen(const QString& name);
    // A shortcut was typed: the items are enabled afresh, and the item acts if enabled.
    void shortcutTyped(const QString& name);

private:
    QHash<QString, std::function<bool()>> handlers_;
};
