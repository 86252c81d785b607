#pragma once
// The pages of pyramids and cones, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::pyramids {
std::vector<PageEntry> pages();
}
