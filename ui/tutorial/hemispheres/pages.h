#pragma once
// The hemisphere pages of spheres and hemispheres, for the page table
// (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::hemispheres {
std::vector<PageEntry> pages();
}
