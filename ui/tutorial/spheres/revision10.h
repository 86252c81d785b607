#pragma once
// Revision10: the revision page of spheres and hemispheres. From a sphere of radius r it
// reveals, one press of "Continue" at a time, the volume and surface area of a sphere and then
// derives those of a solid hemisphere, in four formula boxes; two of its fifteen steps draw the
// hemisphere figure on the right-hand area, which keeps it until the page closes.
#include "ui/tutorial/engine/page.h"

class Revision10 : public tutorial::Page {
public:
    Revision10();
    static const tutorial::PageSpec& spec();
};
