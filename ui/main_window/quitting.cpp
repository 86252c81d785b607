#include "ui/main_window/quitting.h"

#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace quitting {
namespace {

std::function<void(int)>& exitHook() {
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

void setExitHook(std::function<void(int)> hook) { exitHook() = std::move(hook); }

bool quitProgram() {
    // The main window is asked first, so that a refusal leaves every other window as it was.
    std::vector<QPointer<QWidget>> windows;
    if (Window1* main = toolkit::find<Window1>()) windows.emplace_back(main);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w != toolkit::find<Window1>()) windows.emplace_back(w);

    for (const QPointer<QWidget>& w : windows) {
        if (!w || !w->isVisible()) continue;  // closed along with an earlier one
        auto* win = dynamic_cast<toolkit::Window*>(w.data());
        const bool closed = win ? win->closeForQuit() : w->close();
        if (!closed) return false;
    }
    if (exitHook()) exitHook()(0);
    else QCoreApplication::exit(0);
    return true;
}

} // namespace quitting
