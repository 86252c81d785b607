#include "ui/tutorial/arcs/pages.h"

#include "ui/tutorial/arcs/help_windows.h"
#include "ui/tutorial/arcs/revision6.h"

namespace tutorial::arcs {

// The pages of arcs and sectors, in the order of the tour.
std::vector<PageEntry> pages() {
    return {entry<Revision6>(),   entry<HelpWindow18>(), entry<HelpWindow19>(),
            entry<HelpWindow20>(), entry<HelpWindow21>(), entry<HelpWindow22>()};
}

} // namespace tutorial::arcs
