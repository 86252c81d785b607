#pragma once
// The pages of triangles, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::triangles {
std::vector<PageEntry> pages();
}
