#pragma once
// The pages of trapeziums, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::trapeziums {
std::vector<PageEntry> pages();
}
