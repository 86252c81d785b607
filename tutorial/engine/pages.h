#pragma once
// The tutorial's pages by class name: help windows ("HelpWindow4", "HelpWindow30a"), revision
// pages ("Revision1") and the details window. The help button of the main window opens them
// through here.
#include <QString>

namespace tutorial {

// Shows the page of that class (raised when it is open, built afresh otherwise). A page that
// does not exist yet opens nothing. Returns whether a page was shown.
bool openPage(const QString& className);

// True when a page of that class exists in the program.
bool pageExists(const QString& className);

} // namespace tutorial
