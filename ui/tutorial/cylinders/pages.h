#pragma once
// The pages of cylinders, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::cylinders {
std::vector<PageEntry> pages();
}
