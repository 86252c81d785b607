#include "tutorial/pyramids/pages.h"

#include "tutorial/pyramids/help_windows.h"

namespace tutorial::pyramids {

std::vector<PageEntry> pages() {
    return {entry<HelpWindow31>(), entry<HelpWindow32>(), entry<HelpWindow33>(), entry<HelpWindow34>()};
}

} // namespace tutorial::pyramids
