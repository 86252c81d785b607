#include "tutorial/spheres/pages.h"

#include "tutorial/spheres/help_window35.h"
#include "tutorial/spheres/revision10.h"

namespace tutorial::spheres {

std::vector<PageEntry> pages() { return {entry<Revision10>(), entry<HelpWindow35>()}; }

} // namespace tutorial::spheres
