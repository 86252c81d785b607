#pragma once
// Revision6: the revision page of arcs and sectors. Beside the arcs figure it builds up, one
// press of "Continue" at a time, the lengths of the minor arc APB and the major arc AQB and the
// general arc formula; then it draws the sectors figure and builds up the areas of the minor
// sector OAPB and the major sector OAQB and the general sector formula. Five of its nineteen
// steps write on the figures: the names of the arcs and sectors with their pointers, the
// sectors figure with its radii, and the angles x and y.
#include "ui/tutorial/engine/page.h"

class Revision6 : public tutorial::Page {
public:
    Revision6();
    static const tutorial::PageSpec& spec();
};
