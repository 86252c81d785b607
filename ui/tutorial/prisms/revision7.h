#pragma once
// Revision7: the revision page of cubes, cuboids and prisms. Beside the cuboid it builds up, one
// press of "Continue" at a time, the cuboid's volume and total surface area; then it draws the
// triangular prism with its letters, its two ends and its length, and builds up the prism's
// volume and total surface area. Steps 8 to 10 of its fifteen draw on the right figure.
#include "ui/tutorial/engine/page.h"

class Revision7 : public tutorial::Page {
public:
    Revision7();
    static const tutorial::PageSpec& spec();
};
