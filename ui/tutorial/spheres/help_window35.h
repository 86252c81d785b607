#pragma once
// HelpWindow35: worked examples 1 to 3 on the sphere (help number 35), the first help window of
// spheres and hemispheres: the volume and surface area from the diameter, the radius and
// surface area from the volume, the radius and volume from the surface area. Layout data and
// the figure Sphere1; the help-window template of Page gives its opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

class HelpWindow35 : public tutorial::Page {
public:
    HelpWindow35();
    static const tutorial::PageSpec& spec();
};
