#include "app/app.h"

#include "app/menu.h"
#include "app/page_setup.h"
#include "app/program_style.h"
#include "ui/main_window/quitting.h"
#include "session/module1.h"
#include "ui/info/about_box.h"
#include "ui/info/main_help.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QClipboard>
#include <QLineEdit>

using toolkit::PushButton;

namespace {

// The main window's button of that name, when the main window is open.
PushButton* mainButton(const char* name) {
    Window1* w = toolkit::find<Window1>();
    return w ? w->control<PushButton>(QString::fromLatin1(name)) : nullptr;
}

void push(const char* name) {
    if (PushButton* b = mainButton(name)) b->Push();
}

void enable(const char* item) {
    if (MenuItem* i = Menu::instance().item(QString::fromLatin1(item))) i->setEnabled(true);
}

// The text field that has the keyboard focus, when one does and takes input: the Edit menu's
// commands act on it.
QLineEdit* focusedField() {
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && field->isEnabled() ? field : nullptr;
}

// Runs an editing command on the focused field.
bool edit(const std::function<void(QLineEdit&)>& command) {
    if (QLineEdit* field = focusedField()) command(*field);
    return false;
}

} // namespace

App::App(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(new ProgramStyle);
    Menu::instance();
    _ApplicationAddMenuHandlers();
}

App::~App() { Menu::release(); }

App* App::current() { return dynamic_cast<App*>(QCoreApplication::instance()); }

Menu& App::menuBar() const { return Menu::instance(); }

void App::_ApplicationAddMenuHandlers() {
    handlers_.insert(QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    handlers_.insert(QStringLiteral("FileQuit"), [this] { return _FileQuit_Action(); });
    handlers_.insert(QStringLiteral("AppleAbout"), [this] { return _AppleAbout_Action(); });
    handlers_.insert(QStringLiteral("FilePageSetup"), [this] { return _FilePageSetup_Action(); });
    handlers_.insert(QStringLiteral("HelpMe"), [this] { return _HelpMe_Action(); });
    handlers_.insert(QStringLiteral("Info"), [this] { return _Info_Action(); });
    handlers_.insert(QStringLiteral("ProgHelp"), [this] { return _ProgHelp_Action(); });
    handlers_.insert(QStringLiteral("Teach"), [this] { return _Teach_Action(); });
    handlers_.insert(QStringLiteral("Cont"), [this] { return _Continue_Action(); });
    // The editing commands are the focused text field's own, as in every program.
    handlers_.insert(QStringLiteral("EditUndo"), [] { return edit([](QLineEdit& f) { f.undo(); }); });
    handlers_.insert(QStringLiteral("EditCut"), [] { return edit([](QLineEdit& f) { f.cut(); }); });
    handlers_.insert(QStringLiteral("EditCopy"), [] { return edit([](QLineEdit& f) { f.copy(); }); });
    handlers_.insert(QStringLiteral("EditPaste"), [] {
        return edit([](QLineEdit& f) {
            // The program's fields paste their own way (without the blanks around the text).
            if (auto* field = dynamic_cast<toolkit::TextField*>(&f)) field->pasteText();
            else f.paste();
        });
    });
    handlers_.insert(QStringLiteral("EditClear"), [] { return edit([](QLineEdit& f) { f.del(); }); });
}

void App::_MakeDefaultView() {
    Window1& w = toolkit::instance<Window1>();
    menuBar().attachTo(w);
    toolkit::showWindow(w);
}

// ---- Enabling ----

void App::enableMenus() {
    for (MenuItem* menu : menuBar().menus())
        for (MenuItem* i : menu->children()) i->setEnabled(i->AutoEnable());
    Event_EnableMenuItems();
}

void App::Event_EnableMenuItems() {
    enable("AppleAbout");
    enable("FilePageSetup");
    enable("FileQuit");
    // The Edit menu follows the focused text field: what it can undo, whether it has a
    // selection to cut, copy or clear, and whether there is text to paste.
    if (const QLineEdit* field = focusedField()) {
        const bool editable = !field->isReadOnly();
        if (editable && field->isUndoAvailable()) enable("EditUndo");
        if (field->hasSelectedText()) {
            enable("EditCopy");
            if (editable) {
                enable("EditCut");
                enable("EditClear");
            }
        }
        if (editable && !QGuiApplication::clipboard()->text().isEmpty()) enable("EditPaste");
    }
    Window1* w = toolkit::find<Window1>();
    if (!w) return;
    if (Module1::N != 0 && w->get<PushButton>(QStringLiteral("OKButton")).isHidden()) enable("FilePrint");
    const auto& help = w->get<PushButton>(QStringLiteral("HelpButton"));
    const auto captionIs = [&help](const char* c) {
        return help.caption().compare(QLatin1String(c), Qt::CaseInsensitive) == 0;
    };
    if (captionIs("Teach Me") && help.isEnabled()) enable("Teach");
    if (captionIs("Help Me") && help.isEnabled()) enable("HelpMe");
    if (!w->get<PushButton>(QStringLiteral("ContinueButton")).isHidden()) enable("Cont");
}

bool App::menuItemChosen(const QString& name) {
    MenuItem* item = menuBar().item(name);
    if (!item || !item->Enabled()) return false;
    const auto h = handlers_.constFind(name);
    const bool handled = h != handlers_.constEnd() && (*h)();
    if (!handled && item->kind() == MenuItem::Kind::Quit) quitting::quitProgram();
    return handled;
}

void App::shortcutTyped(const QString& name) {
    enableMenus();
    menuItemChosen(name);
}

// ---- The commands ----

// The print button is enabled just for the push: after printing it shows disabled, and the
// report prints again only from here.
bool App::_FilePrint_Action() {
    if (PushButton* b = mainButton("PrintButton")) {
        b->setEnabled(true);
        b->Push();
        b->setEnabled(false);
    }
    return false;
}

// Quitting is left to the standard quit, which the main window's close request stops until
// the pupil has confirmed.
bool App::_FileQuit_Action() { return false; }

bool App::_AppleAbout_Action() {
    toolkit::show<AboutBox>();
    return false;
}

bool App::_FilePageSetup_Action() {
    app::runPageSetup();
    return false;
}

bool App::_HelpMe_Action() {
    push("HelpButton");
    return false;
}

bool App::_Info_Action() {
    push("InfoButton");
    return false;
}

bool App::_ProgHelp_Action() {
    toolkit::show<MainHelp>();
    return false;
}

bool App::_Teach_Action() {
    push("HelpButton");
    return false;
}

bool App::_Continue_Action() {
    push("ContinueButton");
    return false;
}
