#pragma once
// The pages of spheres, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::spheres {
std::vector<PageEntry> pages();
}
