#include "tutorial/arcs/pages.h"

#include "tutorial/arcs/help_windows.h"
#include "tutorial/arcs/revision6.h"

namespace tutorial::arcs {

// The pages of arcs and sectors in the program so far, in the order of the tour.
std::vector<PageEntry> pages() { return {entry<Revision6>(), entry<HelpWindow21>(), entry<HelpWindow22>()}; }

} // namespace tutorial::arcs
