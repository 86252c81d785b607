#include "app/page_setup.h"

#include "ui/printing/report_printing.h"

namespace app {

void runPageSetup() { report_printing::pageSetup(); }

} // namespace app
