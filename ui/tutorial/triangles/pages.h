#pragma once
// The pages of triangles, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::triangles {
std::vector<PageEntry> pages();
}
