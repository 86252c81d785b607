#pragma once
// The pages of cubes, cuboids and prisms, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::prisms {
std::vector<PageEntry> pages();
}
