#pragma once
#include "ui/tutorial/engine/pages.h"

#include <vector>

namespace tutorial::circles {

// The pages of circles: the revision page and its four help windows.
std::vector<PageEntry> pages();

} // namespace tutorial::circles
