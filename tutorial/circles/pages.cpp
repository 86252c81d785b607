#include "tutorial/circles/pages.h"

#include "tutorial/circles/arc_help_windows.h"
#include "tutorial/circles/circle_help_windows.h"
#include "tutorial/circles/revision5.h"

namespace tutorial::circles {

std::vector<PageEntry> pages() {
    return {entry<Revision5>(), entry<HelpWindow15>(), entry<HelpWindow15a>(), entry<HelpWindow16>(), entry<HelpWindow17>()};
}

std::vector<PageEntry> arcPages() {
    return {entry<HelpWindow18>(), entry<HelpWindow19>(), entry<HelpWindow20>()};
}

} // namespace tutorial::circles
