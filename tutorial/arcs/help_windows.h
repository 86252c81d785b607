#pragma once
// The last two help windows of arcs and sectors: worked examples 7 to 10. Each is its layout
// data and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next.
#include "tutorial/engine/page.h"

// Examples 7-8: the angle and the radius of a sector AOB (figure Arc2).
class HelpWindow21 : public tutorial::Page {
public:
    HelpWindow21();
    static const tutorial::PageSpec& spec();
};

// Examples 9-10: the shaded part of a sector between two concentric arcs (figure Arc3).
class HelpWindow22 : public tutorial::Page {
public:
    HelpWindow22();
    static const tutorial::PageSpec& spec();
};
