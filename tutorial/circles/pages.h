#pragma once
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::circles {

// The pages of circles: the revision page and its four help windows.
std::vector<PageEntry> pages();

// The first three help windows of arcs and sectors, built beside the circles.
std::vector<PageEntry> arcPages();

} // namespace tutorial::circles
