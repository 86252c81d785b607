#pragma once
// The help windows of circles: worked examples 1 to 10 on four pages. Each is its layout data
// and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: a circle given its radius, its area or its circumference (figure Circle1).
class HelpWindow15 : public tutorial::Page {
public:
    HelpWindow15();
    static const tutorial::PageSpec& spec();
};

// Example 4: a circle given its diameter, pi taken as 3.14 (figure Circle9).
class HelpWindow15a : public tutorial::Page {
public:
    HelpWindow15a();
    static const tutorial::PageSpec& spec();
};

// Examples 5-7: semicircles (figure Circle2).
class HelpWindow16 : public tutorial::Page {
public:
    HelpWindow16();
    static const tutorial::PageSpec& spec();
};

// Examples 8-10: the ring between two circles about one centre (figure Circle3); the last help
// window of circles, whose Next follows the tour.
class HelpWindow17 : public tutorial::Page {
public:
    HelpWindow17();
    static const tutorial::PageSpec& spec();
};
