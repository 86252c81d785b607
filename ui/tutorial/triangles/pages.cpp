#include "ui/tutorial/triangles/pages.h"

#include "ui/tutorial/triangles/help_windows.h"
#include "ui/tutorial/triangles/revision3.h"

namespace tutorial::triangles {

std::vector<PageEntry> pages() {
    return {entry<Revision3>(), entry<HelpWindow8>(), entry<HelpWindow9>(), entry<HelpWindow10>(), entry<HelpWindow11>()};
}

} // namespace tutorial::triangles
