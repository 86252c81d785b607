#include "app/menu.h"

#include "app/app.h"
#include "graphics/pictures.h"
#include "ui/toolkit/window.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QShortcut>

namespace {

QPointer<Menu>& theMenu() {
    static QPointer<Menu> menu;
    return menu;
}

// The content area of a window that has a menu bar above it: it takes the window's controls
// and paints the window's ground (background colour, then backdrop) from its own corner.
class ContentPane : public QWidget {
public:
    ContentPane(toolkit::Window& window) : QWidget(&window), window_(window) {
        setObjectName(QStringLiteral("ContentPane"));
        setFocusPolicy(Qt::NoFocus);
        // A solid ground covers the whole pane: the window's own ground beneath it is not
        // painted as well.
        const QColor ground = window.backgroundColor();
        setAttribute(Qt::WA_OpaquePaintEvent, ground.isValid() && ground.alpha() == 255);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        QPainter p(this);
        if (window_.backgroundColor().isValid()) p.fillRect(rect(), window_.backgroundColor());
        if (const Picture b = window_.backdrop(); b && !b->isNull()) Pictures::draw(p, QPoint(0, 0), *b, e->rect());
    }

private:
    toolkit::Window& window_;
};

} // namespace

// ---- MenuItem ----

bool MenuItem::Enabled() const { return action_ && action_->isEnabled(); }

void MenuItem::setEnabled(bool on) {
    if (action_) action_->setEnabled(on);
}

// ---- Menu ----

Menu& Menu::instance() {
    if (!theMenu()) theMenu() = new Menu();
    return *theMenu();
}

Menu* Menu::existing() { return theMenu().data(); }

void Menu::release() { delete theMenu().data(); }

Menu::Menu() : QMenuBar(nullptr) {
    setObjectName(QStringLiteral("Menu"));
    setNativeMenuBar(false);  // always in the main window, where the layout leaves room for it
    Constructor();
}

Menu::~Menu() = default;

void Menu::Constructor() {
    Untitled1();
    Untitled2();
    Untitled3();
    Untitled4();
}

QString Menu::platformShortcut(const QString& shortcut) {
    QString s = shortcut;
    if (s.startsWith(QLatin1String("Cmd+"))) s.replace(0, 3, QStringLiteral("Ctrl"));
    return s;
}

MenuItem* Menu::item(const QString& name) const {
    for (const auto& i : items_)
        if (i->name_ == name) return i.get();
    return nullptr;
}

MenuItem& Menu::addMenu(const char* name, const char* caption, bool autoEnable) {
    auto entry = std::make_unique<MenuItem>();
    entry->name_ = QString::fromUtf8(name);
    entry->text_ = QString::fromUtf8(caption);
    entry->autoEnable_ = autoEnable;
    entry->menu_ = QMenuBar::addMenu(entry->text_);
    entry->menu_->setObjectName(entry->name_);
    entry->action_ = entry->menu_->menuAction();
    // Before a menu shows, the application works out which of its items are enabled.
    connect(entry->menu_, &QMenu::aboutToShow, this, [] {
        if (App* a = App::current()) a->enableMenus();
    });
    menus_.push_back(entry.get());
    items_.push_back(std::move(entry));
    return *menus_.back();
}

void Menu::addItem(const char* menuName, MenuItem::Kind kind, const char* name, bool autoEnable,
                   const char* caption, const char* shortcut) {
    auto entry = std::make_unique<MenuItem>();
    MenuItem& it = *entry;
    it.kind_ = kind;
    it.name_ = QString::fromUtf8(name);
    it.autoEnable_ = autoEnable;
    it.text_ = QString::fromUtf8(caption);
    if (!it.isSeparator()) it.shortcut_ = QString::fromUtf8(shortcut);

    MenuItem* menu = item(QString::fromUtf8(menuName));
    Q_ASSERT(menu && menu->isMenu());
    if (it.isSeparator()) {
        it.action_ = menu->menu_->addSeparator();
    } else {
        // The shortcut is shown after a tab; the keys themselves go through the application's
        // enabling first (below), so the action does not own them.
        QString shown = it.text_;
        if (!it.shortcut_.isEmpty())
            shown += QLatin1Char('\t') +
                     QKeySequence(platformShortcut(it.shortcut_)).toString(QKeySequence::NativeText);
        it.action_ = menu->menu_->addAction(shown);
        it.action_->setMenuRole(kind == MenuItem::Kind::Quit    ? QAction::QuitRole
                                : kind == MenuItem::Kind::About ? QAction::AboutRole
                                                                : QAction::NoRole);
        const QString itemName = it.name_;
        connect(it.action_, &QAction::triggered, this, [itemName] {
            if (App* a = App::current()) a->menuItemChosen(itemName);
        });
        // The editing commands are the text fields' own: their keys stay with the field.
        if (!it.shortcut_.isEmpty() && QLatin1String(menuName) != QLatin1String("UntitledMenu2")) {
            it.key_ = new QShortcut(QKeySequence(platformShortcut(it.shortcut_)), this);
            it.key_->setContext(Qt::ApplicationShortcut);
            connect(it.key_, &QShortcut::activated, this, [itemName] {
                if (App* a = App::current()) a->shortcutTyped(itemName);
            });
        }
    }
    it.action_->setObjectName(it.name_);
    it.action_->setEnabled(autoEnable);
    menu->children_.push_back(&it);
    items_.push_back(std::move(entry));
}

void Menu::Untitled1() {
    addMenu("UntitledMenu4", "File", false);
    addItem("UntitledMenu4", MenuItem::Kind::Plain, "FilePageSetup", false, "Page Setup...", nullptr);
    addItem("UntitledMenu4", MenuItem::Kind::Plain, "FilePrint", false, "Print...", "Cmd+P");
    addItem("UntitledMenu4", MenuItem::Kind::Quit, "FileQuit", true, "Quit Quadrivolumetta", "Cmd+Q");
}

void Menu::Untitled2() {
    addMenu("UntitledMenu2", "Edit", false);
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "EditUndo", false, "Undo", "Cmd+Z");
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "UntitledMenu3", false, "-", nullptr);
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "EditCut", false, "Cut", "Cmd+X");
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "EditCopy", false, "Copy", "Cmd+C");
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "EditPaste", false, "Paste", "Cmd+V");
    addItem("UntitledMenu2", MenuItem::Kind::Plain, "EditClear", false, "Clear", nullptr);
}

void Menu::Untitled3() {
    addMenu("Activity", "Activity", false);
    addItem("Activity", MenuItem::Kind::Plain, "Info", true, "Info...", "Cmd+I");
    addItem("Activity", MenuItem::Kind::Plain, "UntitledMenu1", true, "-", nullptr);
    addItem("Activity", MenuItem::Kind::Plain, "Teach", false, "Teach Me...", "Cmd+T");
    addItem("Activity", MenuItem::Kind::Plain, "UntitledMenu0", true, "-", nullptr);
    addItem("Activity", MenuItem::Kind::Plain, "HelpMe", false, "Help Me...", "Cmd+H");
    addItem("Activity", MenuItem::Kind::Plain, "Cont", false, "Continue (Next Sum)...", "Cmd+N");
}

void Menu::Untitled4() {
    addMenu("HelpMenu", "Help", true);
    addItem("HelpMenu", MenuItem::Kind::Plain, "ProgHelp", true, "Quadrivolumetta Help...", "Cmd+?");
    addItem("HelpMenu", MenuItem::Kind::About, "AppleAbout", false, "About Quadrivolumetta...", nullptr);
}

void Menu::attachTo(toolkit::Window& window) {
    if (parentWidget() == &window) return;
    const QSize content = window.size();
    // Moving the controls takes the focus from them: the control that held it gets it back.
    QPointer<QWidget> focused = window.focusWidget();
    auto* pane = new ContentPane(window);
    // The controls move into the pane in their stacking order, each keeping its own
    // visible flag and its position.
    const QObjectList children = window.children();
    for (QObject* o : children) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w == pane || w->isWindow()) continue;
        const bool hidden = w->isHidden();
        w->setParent(pane);
        w->setVisible(!hidden);
    }
    setParent(&window);
    const int barHeight = sizeHint().height();
    setGeometry(0, 0, content.width(), barHeight);
    pane->setGeometry(0, barHeight, content.width(), content.height());
    window.setFixedSize(content.width(), content.height() + barHeight);
    pane->show();
    show();
    if (focused) focused->setFocus();
}
