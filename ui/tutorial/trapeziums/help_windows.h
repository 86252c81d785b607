#pragma once
// The help windows of trapeziums: worked examples 1 to 9 on three pages. Each is its layout data
// and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next. The one halves of their formulae are overlays: an underlined
// "1" over a "2", both Helvetica 8, laid over blanks that the formula leaves.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: trapezium PQRS with its height ST (figure Trap1).
class HelpWindow12 : public tutorial::Page {
public:
    HelpWindow12();
    static const tutorial::PageSpec& spec();
};

// Examples 4-6: right-angled trapezium ABCD with its height AD (figure Trap2).
class HelpWindow13 : public tutorial::Page {
public:
    HelpWindow13();
    static const tutorial::PageSpec& spec();
};

// Examples 7-9: trapezium ABCD with its height DX (figure Trap3).
class HelpWindow14 : public tutorial::Page {
public:
    HelpWindow14();
    static const tutorial::PageSpec& spec();
};
