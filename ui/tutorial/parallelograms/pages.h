#pragma once
// The pages of parallelograms, for the page table (ui/tutorial/engine/pages.cpp).
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::parallelograms {
std::vector<PageEntry> pages();
}
