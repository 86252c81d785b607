#pragma once
// The hemisphere help windows of spheres and hemispheres, the last pages of the tour. Each is
// its layout data and its figure (help_window<n>.cpp); the help-window template of Page gives
// them their opening, Close, Back and Next.
#include "ui/tutorial/engine/page.h"

// Examples 4 and 5: a solid hemisphere, its volume and surface area from the radius, its radius
// and surface area from a volume in litres (figure Sphere2 with its "Radius").
class HelpWindow36 : public tutorial::Page {
public:
    HelpWindow36();
    static const tutorial::PageSpec& spec();
};

// Examples 6 and 7: a solid hemisphere's radius and volume from its total surface area and from
// its curved surface area (figure Sphere2 with "Radius" and "Curved surface").
class HelpWindow37 : public tutorial::Page {
public:
    HelpWindow37();
    static const tutorial::PageSpec& spec();
};

// Examples 8 and 9: hemispherical bowls made of metal (figure Sphere3 with its "Rim"). The last
// page of the whole tour: it has Back and Close and no Next.
class HelpWindow38 : public tutorial::Page {
public:
    HelpWindow38();
    static const tutorial::PageSpec& spec();
};
