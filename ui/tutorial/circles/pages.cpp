#include "ui/tutorial/circles/pages.h"

#include "ui/tutorial/circles/help_windows.h"
#include "ui/tutorial/circles/revision5.h"

namespace tutorial::circles {

std::vector<PageEntry> pages() {
    return {entry<Revision5>(), entry<HelpWindow15>(), entry<HelpWindow15a>(), entry<HelpWindow16>(), entry<HelpWindow17>()};
}

} // namespace tutorial::circles
