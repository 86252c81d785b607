#pragma once
// The help windows of cylinders: worked examples 1 to 11 on five pages. Each is its layout data
// and its figure (help_window<n>.cpp); the help-window template of Page gives them their
// opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-2: volume and surface area of a solid cylinder (figure Cylinder1).
class HelpWindow27 : public tutorial::Page {
public:
    HelpWindow27();
    static const tutorial::PageSpec& spec();
};

// Examples 3-4: radius or height from the volume (figure Cylinder1).
class HelpWindow28 : public tutorial::Page {
public:
    HelpWindow28();
    static const tutorial::PageSpec& spec();
};

// Examples 5-7: water in a cylinder (figure Cylinder2 with its caption "Depth").
class HelpWindow29 : public tutorial::Page {
public:
    HelpWindow29();
    static const tutorial::PageSpec& spec();
};

// Examples 8-9: a half cylinder (figure Cylinder3 with its captions and pointers).
class HelpWindow30 : public tutorial::Page {
public:
    HelpWindow30();
    static const tutorial::PageSpec& spec();
};

// Examples 10-11: a plastic container and a can with a wall thickness (figure Cylinder5).
class HelpWindow30a : public tutorial::Page {
public:
    HelpWindow30a();
    static const tutorial::PageSpec& spec();
};
