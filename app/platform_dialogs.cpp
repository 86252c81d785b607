#include "app/platform_dialogs.h"

#include "ui/printing/report_printing.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>

namespace app {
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

} // namespace

void installPlatformDialogs() {
    report_printing::setPrintDialogHook(platformPrintDialog);
    report_printing::setPageSetupDialogHook(platformPageSetupDialog);
}

} // namespace app
