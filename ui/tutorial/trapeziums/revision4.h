#pragma once
// Revision4: the revision page of trapeziums. Beside the trapezium ABCD it gives the perimeter
// of a trapezium (the rule for every polygon), then derives the area on the trapezium PQRS: the
// diagonal SQ cuts it into two triangles whose heights are both the trapezium's height, so the
// area is one half of the sum of the parallel sides times the height. Eleven presses of
// "Continue"; the page is data only: its figures are drawing lists.
#include "ui/tutorial/engine/page.h"

class Revision4 : public tutorial::Page {
public:
    Revision4();
    static const tutorial::PageSpec& spec();
};
