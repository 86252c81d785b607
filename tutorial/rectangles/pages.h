#pragma once
// The pages of rectangles and squares, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::rectangles {
std::vector<PageEntry> pages();
}
