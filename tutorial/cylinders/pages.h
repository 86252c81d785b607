#pragma once
// The pages of cylinders, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::cylinders {
std::vector<PageEntry> pages();
}
