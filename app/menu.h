#pragma once
// Menu: the program's menu bar — File, Edit, Activity and Help — and its items. One instance,
// made on its first request; the application and the main window share it. Items are found
// by name; each has a caption ("-" makes a separator), a shortcut written as "Cmd+P" (the
// command key is Ctrl here), an auto-enable flag and an enabled state.
//
// Choosing an item, or typing its shortcut, goes to the application object (App): before a
// menu shows and before a shortcut acts, the application works out which items are enabled;
// a chosen enabled item runs the handler the application bound to its name.
#include <QMenuBar>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QShortcut;
namespace toolkit {
class Window;
}

class MenuItem {
public:
    enum class Kind { Plain, Quit, About };

    QString Name() const { return name_; }
    QString Text() const { return text_; }               // the caption
    QString KeyboardShortcut() const { return shortcut_; }  // "Cmd+P" or empty
    bool AutoEnable() const { return autoEnable_; }
    Kind kind() const { return kind_; }
    bool isMenu() const { return menu_ != nullptr; }
    bool isSeparator() const { return text_ == QLatin1String("-"); }
    bool Enabled() const;
    void setEnabled(bool on);
    const std::vector<MenuItem*>& children() const { return children_; }

    QAction* action() const { return action_; }  // the item as shown
    QMenu* menu() const { return menu_; }         // a menu's own list; null for items

private:
    friend class Menu;
    QString name_;
    QString text_;
    QString shortcut_;
    bool autoEnable_ = false;
    Kind kind_ = Kind::Plain;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr;
    QShortcut* key_ = nullptr;
    std::vector<MenuItem*> children_;
};

class Menu : public QMenuBar {
public:
    // The one menu bar, made (and built) on its first request.
    static Menu& instance();
    static Menu* existing();
    // Module end: the menu bar goes.
    static void release();

    ~Menu() override;

    // An item or menu by its name; null when there is none.
    MenuItem* item(const QString& name) const;
    // The four menus in order; each one's children are its entries.
    const std::vector<MenuItem*>& menus() const { return menus_; }

    // "Cmd+P" as the key sequence it stands for here ("Ctrl+P").
    static QString platformShortcut(const QString& shortcut);

    // Puts the menu bar at the top of a window, which grows by the bar's height so that the
    // window's content keeps its own 0,0 and every control its layout position.
    void attachTo(toolkit::Window& window);

private:
    Menu();
    void Constructor();
    void Untitled1();  // File
    void Untitled2();  // Edit
    void Untitled3();  // Activity
    void Untitled4();  // Help

    MenuItem& addMenu(const char* name, const char* caption, bool autoEnable);
    void addItem(const char* menuName, MenuItem::Kind kind, const char* name, bool autoEnable, const char* caption,
                 const char* shortcut);

    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<MenuItem*> menus_;
};
