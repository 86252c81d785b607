#include "ui/tutorial/trapeziums/pages.h"

#include "ui/tutorial/trapeziums/help_windows.h"
#include "ui/tutorial/trapeziums/revision4.h"

namespace tutorial::trapeziums {

std::vector<PageEntry> pages() {
    return {entry<Revision4>(), entry<HelpWindow12>(), entry<HelpWindow13>(), entry<HelpWindow14>()};
}

} // namespace tutorial::trapeziums
