#include "app/page_setup.h"

#include "app/report_printing.h"

namespace app {

void runPageSetup() { report_printing::pageSetup(); }

} // namespace app
