#include "app/page_setup.h"

namespace app {

// The page-setup dialog arrives with the printed report; until then the command does nothing.
void runPageSetup() {}

} // namespace app
