#include "ui/tutorial/parallelograms/pages.h"

#include "ui/tutorial/parallelograms/help_windows.h"
#include "ui/tutorial/parallelograms/revision2.h"

namespace tutorial::parallelograms {

std::vector<PageEntry> pages() {
    return {entry<Revision2>(), entry<HelpWindow5>(), entry<HelpWindow5a>(), entry<HelpWindow6>(), entry<HelpWindow7>()};
}

} // namespace tutorial::parallelograms
