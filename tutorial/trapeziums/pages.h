#pragma once
// The pages of trapeziums, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::trapeziums {
std::vector<PageEntry> pages();
}
