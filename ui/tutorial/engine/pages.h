#pragma once
// The tutorial's pages by class name: help windows ("HelpWindow4", "HelpWindow30a"), revision
// pages ("Revision1") and the details window. The help button of the main window and the pages'
// own Next and Back open them through here.
#include "ui/toolkit/window.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace tutorial {

struct PageSpec;

// Shows the page of that class (raised when it is open, built afresh otherwise). A name that
// is no page's class opens nothing. Returns whether a page was shown.
bool openPage(const QString& className);

// True when a page of that class exists in the program.
bool pageExists(const QString& className);

// Every page that exists, by class name.
QStringList pageNames();

// One row of the page table: a class name, how to show its single instance and, for a page
// on the engine, its data (checked by the tests against what the page builds).
struct PageEntry {
    QString className;
    std::function<void()> show;
    const PageSpec& (*spec)() = nullptr;
};

// The page data of that class; null for none or a window not built from page data.
const PageSpec* pageSpec(const QString& className);

// The row of a page class P (a Page with a static spec()).
template <class P>
PageEntry entry() {
    return {QString::fromLatin1(P::spec().className), [] { toolkit::show<P>(); }, &P::spec};
}

} // namespace tutorial
