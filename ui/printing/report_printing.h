#pragma once
// The printer side of the report: the page-setup dialog of File > Page Setup..., whose
// confirmed settings are kept as a setup text in Module1::PageSetup for the rest of the run,
// and the print dialog of the Print Report button, which yields a printer or nothing.
// Both dialogs go through hooks: the program installs the platform's dialogs at start-up
// (app/platform_dialogs.h), tests print to a PDF file without a dialog.
#include "session/report.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <functional>
#include <memory>
#include <optional>

namespace report_printing {

// The print dialog: given the kept page setup (or none), it yields a printer to draw the
// report on, or nothing when the pupil cancels. Destroying the printer ends the job.
using PrintDialogHook =
    std::function<std::unique_ptr<QPagedPaintDevice>(const std::optional<QPageLayout>& setup)>;
// The page-setup dialog: opened at the given settings, it yields the confirmed settings, or
// nothing when cancelled.
using PageSetupDialogHook = std::function<std::optional<QPageLayout>(const QPageLayout& start)>;

// With no hook (or an empty one) there is no dialog: printing and page setup act as cancelled.
void setPrintDialogHook(PrintDialogHook hook);
void setPageSetupDialogHook(PageSetupDialogHook hook);

// The printer's default settings, as a new page setup holds them.
QPageLayout defaultPageSetup();

// File > Page Setup...: the dialog opens at the printer's defaults (not at the kept setup);
// confirming it replaces Module1::PageSetup with the new setup text, cancelling keeps it.
void pageSetup();

enum class Printing { Printed, Cancelled, Failed };

// The sentence the status line shows when the printer or file could not take the report.
inline constexpr const char* kPrintFailed =
    "The report could not be printed. Please check the printer (or the file and its folder) and try again.";

// The printing part of Window1.PrintButton_Action, between the handler's control changes:
// count and average time, the page setup, the print dialog and, when a printer is given, the
// whole report (which sets Module1::Flag2). Printed when the report went to the printer or
// file; Cancelled when the dialog was cancelled; Failed when the printer could not be opened
// or the report could not be written (the practice is then left as it was, unprinted).
Printing printReport(const report::PupilDetails& details);

} // namespace report_printing
