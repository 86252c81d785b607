#pragma once
// Revision1: the revision page of rectangles and squares, the first page of the tour. From a
// rectangle ABCD of 5 cm by 3 cm and a square PQRS of side 3 cm it builds up, one press of
// "Continue" at a time, the perimeter and area of a rectangle and the perimeter, area and side
// of a square; four of its twelve steps draw on the figures (the square PQRS, the grids of
// unit squares and their numbers).
#include "ui/tutorial/engine/page.h"

class Revision1 : public tutorial::Page {
public:
    Revision1();
    static const tutorial::PageSpec& spec();
};
