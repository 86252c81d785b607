#include "ui/tutorial/hemispheres/pages.h"

#include "ui/tutorial/hemispheres/help_windows.h"

namespace tutorial::hemispheres {

std::vector<PageEntry> pages() { return {entry<HelpWindow36>(), entry<HelpWindow37>(), entry<HelpWindow38>()}; }

} // namespace tutorial::hemispheres
