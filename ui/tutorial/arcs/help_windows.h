#pragma once
// The help windows of arcs and sectors: worked examples 1 to 10. Each is its layout data and its
// figure (help_window<n>.cpp); the help-window template of Page gives them their opening, Close,
// Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-2: the minor and the major arc and sector from the radius and the angle (Arc1).
class HelpWindow18 : public tutorial::Page {
public:
    HelpWindow18();
    static const tutorial::PageSpec& spec();
};

// Examples 3-4: the radius worked back from an arc's length, then the sector (Arc1).
class HelpWindow19 : public tutorial::Page {
public:
    HelpWindow19();
    static const tutorial::PageSpec& spec();
};

// Examples 5-6: the perimeter and area of the sector AOB, and its radius from the arc (Arc2).
class HelpWindow20 : public tutorial::Page {
public:
    HelpWindow20();
    static const tutorial::PageSpec& spec();
};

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
