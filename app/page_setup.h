#pragma once
// File > Page Setup...: shows the page-setup dialog at the printer's defaults and keeps a
// confirmed setup as Module1::PageSetup for the printed report.

namespace app {

void runPageSetup();

} // namespace app
