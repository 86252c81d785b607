#include "ui/printing/report_printing.h"

#include "session/module1.h"

#include <QPrinter>

namespace report_printing {
namespace {

PrintDialogHook& printDialogHook() {
    static PrintDialogHook hook;
    return hook;
}

PageSetupDialogHook& pageSetupDialogHook() {
    static PageSetupDialogHook hook;
    return hook;
}

} // namespace

void setPrintDialogHook(PrintDialogHook hook) {
    printDialogHook() = std::move(hook);
}

void setPageSetupDialogHook(PageSetupDialogHook hook) {
    pageSetupDialogHook() = std::move(hook);
}

QPageLayout defaultPageSetup() {
    return QPrinter(QPrinter::HighResolution).pageLayout();
}

void pageSetup() {
    if (!pageSetupDialogHook()) return;
    const std::optional<QPageLayout> chosen = pageSetupDialogHook()(defaultPageSetup());
    if (chosen) Module1::PageSetup = report::setupText(*chosen);
}

bool printReport(const report::PupilDetails& details) {
    const QString totalTime = report::beginPrinting();

    // The page size comes from the page setup; choices made in the print dialog do not change
    // the report's page geometry. A kept setup that cannot be read counts as none.
    std::optional<QPageLayout> kept;
    if (!Module1::PageSetup.isEmpty()) {
        const QPageLayout layout = report::setupFromText(Module1::PageSetup);
        if (layout.isValid()) kept = layout;
    }
    const report::ReportPage page = report::pageOf(kept ? *kept : defaultPageSetup());

    if (!printDialogHook()) return false;
    std::unique_ptr<QPagedPaintDevice> printer = printDialogHook()(kept);
    if (!printer) return false;
    return report::printReport(*printer, page, details, totalTime);
}

} // namespace report_printing
