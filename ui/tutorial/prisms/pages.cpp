#include "ui/tutorial/prisms/pages.h"

#include "ui/tutorial/prisms/help_windows.h"
#include "ui/tutorial/prisms/revision7.h"

namespace tutorial::prisms {

std::vector<PageEntry> pages() {
    return {entry<Revision7>(), entry<HelpWindow23>(), entry<HelpWindow24>(), entry<HelpWindow25>(),
            entry<HelpWindow26>()};
}

} // namespace tutorial::prisms
