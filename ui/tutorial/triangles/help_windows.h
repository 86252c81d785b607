#pragma once
// The help windows of triangles: worked examples 1 to 12 on four pages. Each is its layout data
// and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next. The one halves of their formulae are overlays: an underlined
// "1" over a "2", both Helvetica 8, laid over blanks that the formula leaves.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: triangle ABC with its height AD (figure Tri1).
class HelpWindow8 : public tutorial::Page {
public:
    HelpWindow8();
    static const tutorial::PageSpec& spec();
};

// Examples 4-6: right-angled triangle XYZ with the perpendicular YP (figure Tri2).
class HelpWindow9 : public tutorial::Page {
public:
    HelpWindow9();
    static const tutorial::PageSpec& spec();
};

// Examples 7-9: triangle XYZ with the heights XP and YQ (figure Tri3, drawn at (-5, 0)).
class HelpWindow10 : public tutorial::Page {
public:
    HelpWindow10();
    static const tutorial::PageSpec& spec();
};

// Examples 10-12: triangle ABC with its three heights AX, BY and CD (figure Tri4).
class HelpWindow11 : public tutorial::Page {
public:
    HelpWindow11();
    static const tutorial::PageSpec& spec();
};
