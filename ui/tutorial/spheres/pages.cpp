#include "ui/tutorial/spheres/pages.h"

#include "ui/tutorial/spheres/help_window35.h"
#include "ui/tutorial/spheres/revision10.h"

namespace tutorial::spheres {

std::vector<PageEntry> pages() { return {entry<Revision10>(), entry<HelpWindow35>()}; }

} // namespace tutorial::spheres
