#pragma once
// The help windows of cubes, cuboids and prisms: worked examples 1 to 10 on four pages. Each is
// its layout data and its figure (help_window<n>.cpp); the help-window template of Page gives
// them their opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: cubes, their volume, length and surface area (figure Cube).
class HelpWindow23 : public tutorial::Page {
public:
    HelpWindow23();
    static const tutorial::PageSpec& spec();
};

// Examples 4-6: cuboids, their volume, height and surface area (figure Cuboid).
class HelpWindow24 : public tutorial::Page {
public:
    HelpWindow24();
    static const tutorial::PageSpec& spec();
};

// Examples 7-8: prisms with a right-angled triangle for cross-section (figure Prism).
class HelpWindow25 : public tutorial::Page {
public:
    HelpWindow25();
    static const tutorial::PageSpec& spec();
};

// Examples 9-10: prisms with a hexagon for cross-section (figure Prism2).
class HelpWindow26 : public tutorial::Page {
public:
    HelpWindow26();
    static const tutorial::PageSpec& spec();
};
