#pragma once
// The printed report: the only output of a practice. Everything it computes and draws from
// Module1 and a page, on a drawing context bound to the printer's painter, in printer units of
// 1/72 inch. The print dialog, the page-setup dialog and the main window's controls are the
// caller's; this file knows only the paper.
#include "graphics/drawing_context.h"
#include "session/module1.h"

#include <QPageLayout>
#include <QString>
#include <functional>

class QPagedPaintDevice;

namespace report {

// The texts of the main window's fields that head every page, exactly as the fields hold them.
struct PupilDetails {
    QString name;       // NameField
    QString className;  // ClassField; may be empty
    QString date;       // DateField
};

// The page of one printing in printer units: width W, height H, and the number of whole sum
// blocks a page holds, P = floor((H - 70 - 30) / 98). P may be below 1 on a very short page.
struct ReportPage {
    int W = 0;
    int H = 0;
    int sumsPerPage() const;
};

// The page of a page setup: its paint rect (paper less margins) in points.
ReportPage pageOf(const QPageLayout& setup);

// The page setup text kept for the rest of the run, and back. A text that cannot be read
// gives an invalid layout, which the caller replaces with the printer's defaults.
QString setupText(const QPageLayout& setup);
QPageLayout setupFromText(const QString& text);

// Where the blocks and the summary fall: baseline of a block and the four summary lines.
inline constexpr int kFirstBaseline = 70;
inline constexpr int kBlockHeight = 98;

// Start of a printing, before the print dialog (also when it is then cancelled):
// Module1::count = 0, Module1::AveSec and Module1::AveMin from the total time. Returns the
// total time text T ("h:m:s. ").
QString beginPrinting();

// The total time text of a number of seconds: 754 gives "0:12:34. ", 3725 gives "1:2:5. ".
QString totalTimeText(double totalSec);

// The summary's result line and time line, from Module1.
QString resultLine();
QString timeLine(const QString& totalTime);

// The status line's texts around a printing: the score after either path, and the hint the
// disabled print button gives once the report has been printed.
QString scoreStatus();
inline const QString kPrintFromFileMenu = QStringLiteral("Please print from the File Menu.");

// The two header lines; the class part only where asked for (first page).
void drawHeader(DrawingContext& g, const PupilDetails& details, const ReportPage& page, bool withClass);

// One sum's block: sum record k at block baseline B. Expects and leaves Times 12, plain, black.
// While no report has been printed yet, a lone "3" label of breadth or length is moved right
// and its new x stored back into the sum record.
void drawSumBlock(DrawingContext& g, int k, int B);

// The whole report (steps of a printing once the printer is there): header, every sum 1 to
// Module1::QN[N], page breaks, the summary; sets Module1::count and, at the end,
// Module1::Flag2 = 1. `nextPage` starts a new sheet.
void drawReport(DrawingContext& g, const std::function<void()>& nextPage, const ReportPage& page,
                const PupilDetails& details, const QString& totalTime);

// What a printing changes in the practice: the printed flag and the label places that the
// first printing moves. Kept before a printing, so that a printing that failed can be undone
// and the practice stays as it was.
struct PrintedMarks {
    int Flag2 = 0;
    Module1::SumArray<int> xldisplay{};
    Module1::SumArray<int> xbdisplay{};
};
PrintedMarks printedMarks();
void restorePrintedMarks(const PrintedMarks& kept);

// The resolution the report is printed at: 16 dots to each of its 1/72-inch units, so that
// every place on a page and in a figure (kept in sixteenths of a pixel) is a whole number of
// dots, which the PDF the printing makes writes in a few digits. A PDF writer is set to it by
// printReport; a printer by whoever makes it (it must be set before painting begins).
inline constexpr int kPrintDotsPerInch = 72 * 16;

// Prints the report on a printer or PDF writer: opens a painter on it in units of 1/72 inch
// with the origin at the top left of the page's paint rect, draws the report and ends the job.
// Returns false when the device cannot be painted on or the job could not be finished; the
// practice is then left as it was before (restorePrintedMarks).
bool printReport(QPagedPaintDevice& printer, const ReportPage& page, const PupilDetails& details,
                 const QString& totalTime);

} // namespace report
