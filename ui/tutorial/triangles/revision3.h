#pragma once
// Revision3: the revision page of triangles. The area of a triangle is found twice, as half of
// the rectangle ABCD cut by its diagonal AC and as half of the parallelogram PQRS cut by its
// diagonal PR, with the triangle's base, height and perimeter beside it: sixteen presses of
// "Continue" reveal the working and draw the diagonals, the shaded triangles and the height
// outside the triangle PQR. The page is data only: its figures are drawing lists.
#include "ui/tutorial/engine/page.h"

class Revision3 : public tutorial::Page {
public:
    Revision3();
    static const tutorial::PageSpec& spec();
};
