#pragma once
// The ways the program ends. A quit asks every open window to close, the main window first,
// and stops at the first window that refuses (the main window refuses until quitting has been
// confirmed in a quit dialog); when every window has closed, the event loop ends with code 0.

#include <functional>

namespace quitting {

// The platform's standard quit. Returns whether the program is ending.
bool quitProgram();

// What ends the event loop once every window has closed (by default QCoreApplication::exit).
// Tests put in their own to see the exit code without ending anything; empty restores it.
void setExitHook(std::function<void(int code)> hook);

} // namespace quitting
