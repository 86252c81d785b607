#include "ui/printing/report_printing.h"

#include "session/module1.h"

#include <QFile>
#include <QPrinter>
#include <algorithm>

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

namespace {

// A PDF file that the job should have written: whole when it begins as a PDF and ends with
// the end-of-file mark. Writes that fail (a full disk) leave it short or empty; the PDF
// writer itself does not tell.
bool pdfFileWhole(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    if (file.read(5) != "%PDF-") return false;
    const qint64 size = file.size();
    if (size < 16) return false;
    file.seek(std::max<qint64>(0, size - 64));
    return file.read(64).contains("%%EOF");
}

} // namespace

Printing printReport(const report::PupilDetails& details) {
    const QString totalTime = report::beginPrinting();

    // The page size comes from the page setup; choices made in the print dialog do not change
    // the report's page geometry. A kept setup that cannot be read counts as none.
    std::optional<QPageLayout> kept;
    if (!Module1::PageSetup.isEmpty()) {
        const QPageLayout layout = report::setupFromText(Module1::PageSetup);
        if (layout.isValid()) kept = layout;
    }
    const report::ReportPage page = report::pageOf(kept ? *kept : defaultPageSetup());

    if (!printDialogHook()) return Printing::Cancelled;
    std::unique_ptr<QPagedPaintDevice> printer = printDialogHook()(kept);
    if (!printer) return Printing::Cancelled;
    if (auto* chosen = dynamic_cast<QPrinter*>(printer.get())) chosen->setResolution(report::kPrintDotsPerInch);
    const report::PrintedMarks before = report::printedMarks();
    if (!report::printReport(*printer, page, details, totalTime)) return Printing::Failed;
    if (const auto* toFile = dynamic_cast<const QPrinter*>(printer.get());
        toFile && toFile->outputFormat() == QPrinter::PdfFormat && !toFile->outputFileName().isEmpty() &&
        !pdfFileWhole(toFile->outputFileName())) {
        report::restorePrintedMarks(before);
        return Printing::Failed;
    }
    return Printing::Printed;
}

} // namespace report_printing
