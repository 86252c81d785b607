#include "tutorial/pyramids/pages.h"

#include "tutorial/pyramids/details_window.h"
#include "tutorial/pyramids/help_windows.h"
#include "tutorial/pyramids/revision9.h"

namespace tutorial::pyramids {

std::vector<PageEntry> pages() {
    return {entry<Revision9>(), entry<DetailsWindow>(), entry<HelpWindow31>(), entry<HelpWindow32>(), entry<HelpWindow33>(), entry<HelpWindow34>()};
}

} // namespace tutorial::pyramids
