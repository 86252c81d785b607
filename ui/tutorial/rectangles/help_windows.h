#pragma once
// The help windows of rectangles and squares: worked examples 1 to 12 on four pages. Each is
// its layout data and its figure (help_window<n>.cpp); the help-window template of Page gives
// them their opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: rectangles (figure Rect1).
class HelpWindow1 : public tutorial::Page {
public:
    HelpWindow1();
    static const tutorial::PageSpec& spec();
};

// Examples 4-6: squares (figure Square1).
class HelpWindow2 : public tutorial::Page {
public:
    HelpWindow2();
    static const tutorial::PageSpec& spec();
};

// Examples 7-9: a square cut off a rectangle (figure Rect2).
class HelpWindow3 : public tutorial::Page {
public:
    HelpWindow3();
    static const tutorial::PageSpec& spec();
};

// Examples 10-12: a picture mounted on a cardboard (figure Rect3 with its caption "Picture").
class HelpWindow4 : public tutorial::Page {
public:
    HelpWindow4();
    static const tutorial::PageSpec& spec();
};
