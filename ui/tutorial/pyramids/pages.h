#pragma once
// The pages of pyramids and cones, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::pyramids {
std::vector<PageEntry> pages();
}
