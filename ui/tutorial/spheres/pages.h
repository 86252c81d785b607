#pragma once
// The pages of spheres, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::spheres {
std::vector<PageEntry> pages();
}
