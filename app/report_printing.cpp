#include "app/report_printing.h"

#include "session/module1.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace report_printing {
namespace {

std::unique_ptr<QPagedPaintDevice> platformPrintDialog(const std::optional<QPageLayout>& setup) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (setup) printer->setPageLayout(*setup);
    QPrintDialog dialog(printer.get());
    if (dialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

std::optional<QPageLayout> platformPageSetupDialog(const QPageLayout& start) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(start);
    QPageSetupDialog dialog(&printer);  // no parent window
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return printer.pageLayout();
}

PrintDialogHook& printDialogHook() {
    static PrintDialogHook hook = platformPrintDialog;
    return hook;
}

PageSetupDialogHook& pageSetupDialogHook() {
    static PageSetupDialogHook hook = platformPageSetupDialog;
    return hook;
}

} // namespace

void setPrintDialogHook(PrintDialogHook hook) {
    printDialogHook() = hook ? std::move(hook) : PrintDialogHook(platformPrintDialog);
}

void setPageSetupDialogHook(PageSetupDialogHook hook) {
    pageSetupDialogHook() = hook ? std::move(hook) : PageSetupDialogHook(platformPageSetupDialog);
}

QPageLayout defaultPageSetup() {
    return QPrinter(QPrinter::HighResolution).pageLayout();
}

void pageSetup() {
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

    std::unique_ptr<QPagedPaintDevice> printer = printDialogHook()(kept);
    if (!printer) return false;
    return report::printReport(*printer, page, details, totalTime);
}

} // namespace report_printing
