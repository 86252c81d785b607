#pragma once
// The pages of arcs and sectors, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::arcs {
std::vector<PageEntry> pages();
}
