#include "tutorial/parallelograms/pages.h"

#include "tutorial/parallelograms/help_windows.h"

namespace tutorial::parallelograms {

std::vector<PageEntry> pages() {
    return {entry<HelpWindow5>(), entry<HelpWindow5a>(), entry<HelpWindow6>(), entry<HelpWindow7>()};
}

} // namespace tutorial::parallelograms
