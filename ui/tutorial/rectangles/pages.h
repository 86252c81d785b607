#pragma once
// The pages of rectangles and squares, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::rectangles {
std::vector<PageEntry> pages();
}
