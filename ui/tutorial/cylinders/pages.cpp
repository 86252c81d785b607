#include "ui/tutorial/cylinders/pages.h"

#include "ui/tutorial/cylinders/help_windows.h"
#include "ui/tutorial/cylinders/revision8.h"

namespace tutorial::cylinders {

std::vector<PageEntry> pages() {
    return {entry<Revision8>(), entry<HelpWindow27>(), entry<HelpWindow28>(), entry<HelpWindow29>(),
            entry<HelpWindow30>(), entry<HelpWindow30a>()};
}

} // namespace tutorial::cylinders
