#include "ui/tutorial/rectangles/pages.h"

#include "ui/tutorial/rectangles/help_windows.h"
#include "ui/tutorial/rectangles/revision1.h"

namespace tutorial::rectangles {

std::vector<PageEntry> pages() {
    return {entry<Revision1>(), entry<HelpWindow1>(), entry<HelpWindow2>(), entry<HelpWindow3>(),
            entry<HelpWindow4>()};
}

} // namespace tutorial::rectangles
