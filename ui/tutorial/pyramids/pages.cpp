#include "ui/tutorial/pyramids/pages.h"

#include "ui/tutorial/pyramids/details_window.h"
#include "ui/tutorial/pyramids/help_windows.h"
#include "ui/tutorial/pyramids/revision9.h"

namespace tutorial::pyramids {

std::vector<PageEntry> pages() {
    return {entry<Revision9>(), entry<DetailsWindow>(), entry<HelpWindow31>(), entry<HelpWindow32>(), entry<HelpWindow33>(), entry<HelpWindow34>()};
}

} // namespace tutorial::pyramids
