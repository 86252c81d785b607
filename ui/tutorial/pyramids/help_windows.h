#pragma once
// The help windows of pyramids and cones: worked examples 1 to 10 on four pages. Each is its
// layout data and its figure (help_window<n>.cpp); the help-window template of Page gives them
// their opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 1-3: a pyramid on a square base (figure Pyramid1).
class HelpWindow31 : public tutorial::Page {
public:
    HelpWindow31();
    static const tutorial::PageSpec& spec();
};

// Examples 4-5: a pyramid on the rectangle ABCD (figure Pyramid2).
class HelpWindow32 : public tutorial::Page {
public:
    HelpWindow32();
    static const tutorial::PageSpec& spec();
};

// Examples 6-7: a triangular pyramid (figure Pyramid3 with its caption "Height").
class HelpWindow33 : public tutorial::Page {
public:
    HelpWindow33();
    static const tutorial::PageSpec& spec();
};

// Examples 8-10: cones (figure Cone1 with the letters h, r and l).
class HelpWindow34 : public tutorial::Page {
public:
    HelpWindow34();
    static const tutorial::PageSpec& spec();
};
