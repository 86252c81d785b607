#pragma once
// The first three help windows of arcs and sectors: worked examples 1 to 6 on the arc and the
// sector, each page its layout data and its figure (help_window18.cpp to help_window20.cpp).
#include "tutorial/engine/page.h"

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
