#pragma once
// The pages of arcs and sectors, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::arcs {
std::vector<PageEntry> pages();
}
