#pragma once
// The pages of parallelograms, for the page table (tutorial/engine/pages.cpp).
#include "tutorial/engine/pages.h"

#include <vector>

namespace tutorial::parallelograms {
std::vector<PageEntry> pages();
}
