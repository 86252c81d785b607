#include "session/report.h"

#include "session/module1.h"
#include "session/numbers.h"
#include "graphics/pictures.h"

#include <QHash>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace report {
namespace {

using numbers::Str;
using numbers::Trunc;

const QString kTimes = QStringLiteral("Times");
const QColor kMarkRed(220, 0, 0);
const QColor kBlack(0, 0, 0);

// The question is wrapped on paper at the width of the main window's question area, so it
// breaks into the same lines as on screen.
constexpr int kQuestionWidth = 193;

// Fixed x places of a sum block.
constexpr int kNumberX = 32;
constexpr int kFigureX = 52;
constexpr int kQuestionX = 176;
constexpr int kAnswerX = 376;
constexpr int kUnitX = 379;  // a unit stands 3 units right of its answer
constexpr int kPupilX = 461;
constexpr int kMarkX = 515;

// The summary's left margin and the x places of the note line.
constexpr int kLeftX = 32;

// A lone "3" label (the raised digit of a neighbouring volume label) stands a little too far
// left on paper at the label's screen place; the first printing moves it right by one unit
// for every 45 units of x and keeps the new place in the sum record.
int shiftedLabelX(int x) { return x + static_cast<int>(std::floor(x / 45.0)); }

void shiftLoneThree(const QString& label, int& x) {
    if (Module1::Flag2 == 0 && label == QStringLiteral("3")) x = shiftedLabelX(x);
}

void setTimes(DrawingContext& g, double size) {
    g.TextFont = kTimes;
    g.TextSize = size;
}

// The summary lines' four places: below the last block, or on a page of their own.
struct SummaryPlace {
    int note, result, time, help;
};

} // namespace

int ReportPage::sumsPerPage() const {
    return static_cast<int>(std::floor((H - 70.0 - 30.0) / kBlockHeight));
}

ReportPage pageOf(const QPageLayout& setup) {
    const QRect r = setup.paintRectPoints();
    return {r.width(), r.height()};
}

// The setup text: "QVPageSetup;key=value;..." with the page size id (or the size of a custom
// page), its orientation, the margins and their units. Numbers keep their full precision.
QString setupText(const QPageLayout& setup) {
    const QPageSize size = setup.pageSize();
    const QSizeF def = size.definitionSize();
    const QMarginsF m = setup.margins();
    const QMarginsF mm = setup.minimumMargins();
    auto n = [](double x) { return QString::number(x, 'g', 17); };
    QStringList parts{QStringLiteral("QVPageSetup")};
    parts << QStringLiteral("id=%1").arg(int(size.id()))
          << QStringLiteral("size=%1x%2").arg(n(def.width()), n(def.height()))
          << QStringLiteral("sizeunits=%1").arg(int(size.definitionUnits()))
          << QStringLiteral("name=%1").arg(size.name().replace(QLatin1Char(';'), QLatin1Char(',')))
          << QStringLiteral("orientation=%1").arg(int(setup.orientation()))
          << QStringLiteral("units=%1").arg(int(setup.units()))
          << QStringLiteral("margins=%1,%2,%3,%4").arg(n(m.left()), n(m.top()), n(m.right()), n(m.bottom()))
          << QStringLiteral("minmargins=%1,%2,%3,%4")
                 .arg(n(mm.left()), n(mm.top()), n(mm.right()), n(mm.bottom()));
    return parts.join(QLatin1Char(';'));
}

QPageLayout setupFromText(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(';'));
    if (parts.isEmpty() || parts.first() != QStringLiteral("QVPageSetup")) return {};
    QHash<QString, QString> v;
    for (int i = 1; i < parts.size(); ++i) {
        const int eq = static_cast<int>(parts[i].indexOf(QLatin1Char('=')));
        if (eq > 0) v.insert(parts[i].left(eq), parts[i].mid(eq + 1));
    }
    bool ok = true;
    auto toInt = [&](const QString& key) {
        bool good = false;
        const int x = v.value(key).toInt(&good);
        ok = ok && good;
        return x;
    };
    auto toMargins = [&](const QString& key) {
        const QStringList m = v.value(key).split(QLatin1Char(','));
        if (m.size() != 4) {
            ok = false;
            return QMarginsF();
        }
        double x[4];
        for (int i = 0; i < 4; ++i) {
            bool good = false;
            x[i] = m[i].toDouble(&good);
            ok = ok && good;
        }
        return QMarginsF(x[0], x[1], x[2], x[3]);
    };
    const int id = toInt(QStringLiteral("id"));
    const int sizeUnits = toInt(QStringLiteral("sizeunits"));
    const int orientation = toInt(QStringLiteral("orientation"));
    const int units = toInt(QStringLiteral("units"));
    const QMarginsF margins = toMargins(QStringLiteral("margins"));
    const QMarginsF minMargins = toMargins(QStringLiteral("minmargins"));
    const QStringList wh = v.value(QStringLiteral("size")).split(QLatin1Char('x'));
    if (!ok || wh.size() != 2 || id < 0 || id > QPageSize::LastPageSize || sizeUnits < 0 ||
        sizeUnits > QPageSize::Cicero || units < 0 || units > QPageLayout::Cicero ||
        (orientation != QPageLayout::Portrait && orientation != QPageLayout::Landscape))
        return {};
    QPageSize size;
    if (id != QPageSize::Custom) {
        size = QPageSize(QPageSize::PageSizeId(id));
    } else {
        const QSizeF def(wh[0].toDouble(), wh[1].toDouble());
        size = QPageSize(def, QPageSize::Unit(sizeUnits), v.value(QStringLiteral("name")),
                         QPageSize::ExactMatch);
    }
    if (!size.isValid()) return {};
    return QPageLayout(size, QPageLayout::Orientation(orientation), margins,
                       QPageLayout::Unit(units), minMargins);
}

QString totalTimeText(double totalSec) {
    const int h = Trunc(totalSec / 60 / 60);
    const int r = Trunc(totalSec - 3600.0 * h);
    const int m = Trunc(r / 60.0);
    const int s = r - 60 * m;
    return Str(h) + QStringLiteral(":") + Str(m) + QStringLiteral(":") + Str(s) + QStringLiteral(". ");
}

QString beginPrinting() {
    using namespace Module1;
    count = 0;
    // The average per sum to the nearest tenth of a second, as whole minutes and seconds.
    AveSec = N > 0 ? numbers::Round(TotalSec / N * 10) / 10 : 0;
    AveMin = Trunc(AveSec / 60);
    AveSec = AveSec - AveMin * 60;
    return totalTimeText(TotalSec);
}

QString resultLine() {
    using namespace Module1;
    return QStringLiteral("RESULT: Sums done: ") + Str(N) + QStringLiteral("; Sums correct: ") +
           Str(Score / 2.0) + QStringLiteral("; Score: ") + Str(score1) + QStringLiteral("/100 Marks.");
}

QString timeLine(const QString& totalTime) {
    using namespace Module1;
    const QString average = AveMin == 0
        ? Str(AveSec) + QStringLiteral(" s.")
        : Str(AveMin) + QStringLiteral(" min. ") + Str(AveSec) + QStringLiteral(" s.");
    return QStringLiteral("Total time: ") + totalTime + QStringLiteral("Average time per sum: ") + average;
}

QString scoreStatus() {
    return QStringLiteral("Your Score: ") + Str(Module1::score1) + QStringLiteral("/100 Marks.");
}

void drawHeader(DrawingContext& g, const PupilDetails& details, const ReportPage& page, bool withClass) {
    setTimes(g, 12);
    g.Bold = true;
    const int wrap = page.W - 52;
    g.DrawString(QStringLiteral("Name: ") + details.name, 32, 34, wrap);
    QString line2 = QStringLiteral("Quadrivolumetta   Level: ") + Module1::Level + QStringLiteral("   Date: ") +
                    details.date;
    if (withClass && !details.className.isEmpty()) line2 += QStringLiteral("   Class: ") + details.className;
    g.DrawString(line2, 32, 48, wrap);
    g.Bold = false;
}

void drawSumBlock(DrawingContext& g, int k, int B) {
    using namespace Module1;
    const int F = B - 14;

    // The figure as the picture program recorded it for paper (its outlines, fills and letters
    // as drawings), in the same place and size; else the figure's image.
    g.DrawPicture(Pictures::forPrint(Fig[k]), kFigureX, F);
    g.DrawString(Str(QN[k]) + QStringLiteral("."), kNumberX, B);

    // Figure labels keep their place over the figure: (x, y) of the figure area prints at
    // (52 + x, F + y).
    g.TextSize = 10;
    shiftLoneThree(breadth[k], xbdisplay[k]);
    g.DrawString(breadth[k], kFigureX + xbdisplay[k], F + ybdisplay[k]);
    g.DrawString(heigh[k], kFigureX + xhDisplay[k], F + yhDisplay[k]);
    if (Unit1[k] == QStringLiteral("°")) g.Italic = true;  // the angle's name
    shiftLoneThree(length[k], xldisplay[k]);
    g.DrawString(length[k], kFigureX + xldisplay[k], F + yldisplay[k]);
    setTimes(g, 12);
    g.Italic = false;

    // The π and the raised digit fall on their gaps in the question: their places are measured
    // again here with the same font and wrap width the question is drawn with.
    const int piX = Trunc(g.StringWidth(PiXstr[k]));
    int piY = g.StringHeight(PiYstr[k], kQuestionWidth);
    const int powX = Trunc(g.StringWidth(PowXstr[k]));
    const int powY = g.StringHeight(PowYstr[k], kQuestionWidth);

    g.DrawString(Q[k], kQuestionX, B, kQuestionWidth);
    if (Pi[k] == QStringLiteral("2")) {  // a second raised digit travels in the π slot
        g.TextSize = 10;
        piY -= 3;
    }
    g.DrawString(Pi[k], kQuestionX + piX, B + piY - 12);
    setTimes(g, 10);
    g.DrawString(Pow1[k], kQuestionX + powX, B + powY - 15);

    // Answer 1: caption, expected answer with unit and power, the pupil's answer and mark.
    g.TextSize = 12;
    g.Underline = true;
    g.DrawString(Ans1s[k], kAnswerX, B);
    g.Underline = false;
    g.DrawString(Ans1[k], kAnswerX, B + 16);
    g.DrawString(Unit1[k], kUnitX + Trunc(g.StringWidth(Ans1[k])), B + 16);
    int w = Trunc(g.StringWidth(Ans1[k]) + g.StringWidth(Unit1[k]));
    g.TextSize = 10;
    g.DrawString(Pow1a[k], kUnitX + w, B + 13);
    g.TextSize = 12;
    g.Underline = true;
    g.DrawString(QStringLiteral("Your answer"), kPupilX, B);
    g.Underline = false;
    g.DrawString(Y1[k], kPupilX, B + 16);
    g.ForeColor = kMarkRed;
    g.TextFont = Fon;
    g.DrawString(RorW1[k], kMarkX, B + 16);

    // Answer 2, with the help indicator between the two marks.
    g.ForeColor = kBlack;
    g.TextFont = kTimes;
    g.Underline = true;
    g.DrawString(Ans2s[k], kAnswerX, B + 40);
    g.Underline = false;
    g.DrawString(Indicator[k], kMarkX, B + 28);
    g.DrawString(Ans2[k], kAnswerX, B + 56);
    g.DrawString(Unit2[k], kUnitX + Trunc(g.StringWidth(Ans2[k])), B + 56);
    w = Trunc(g.StringWidth(Ans2[k]) + g.StringWidth(Unit2[k]));
    g.TextSize = 10;
    g.DrawString(Pow2a[k], kUnitX + w, B + 53);
    g.TextSize = 12;
    g.Underline = true;
    g.DrawString(QStringLiteral("Your answer"), kPupilX, B + 40);
    g.Underline = false;
    g.DrawString(Y2[k], kPupilX, B + 56);
    g.ForeColor = kMarkRed;
    g.TextFont = Fon;
    g.DrawString(RorW2[k], kMarkX, B + 56);
    g.ForeColor = kBlack;
    g.TextFont = kTimes;
}

void drawReport(DrawingContext& g, const std::function<void()>& nextPage, const ReportPage& page,
                const PupilDetails& details, const QString& totalTime) {
    using namespace Module1;
    g.resetState();
    drawHeader(g, details, page, true);

    // A page too short for one block still takes one, so every sum is printed and the
    // report ends.
    const int perPage = std::max(page.sumsPerPage(), 1);
    int B = kFirstBaseline;
    const int last = QN[N];
    for (int k = 1, onPage = 1; k <= last; ++k, ++onPage) {
        count = k;
        drawSumBlock(g, k, B);
        if (k == last) break;
        if (onPage == perPage) {
            nextPage();
            drawHeader(g, details, page, false);
            B = kFirstBaseline;
            onPage = 0;
        } else {
            B += kBlockHeight;
        }
    }

    // The summary is never split: it goes to a page of its own when its last line, help note
    // or not, would fall below H - 36.
    SummaryPlace at{B + 98, B + 112, B + 136, B + 160};
    if (page.H - 36 < B + 160) {
        nextPage();
        drawHeader(g, details, page, false);
        at = {72, 90, 116, 142};
    }
    const int wrap = page.W - 52;
    setTimes(g, 12);
    g.Bold = g.Italic = g.Underline = false;
    g.ForeColor = kBlack;
    g.DrawString(QStringLiteral("Note: "), kLeftX, at.note, wrap);
    g.TextFont = Fon;
    g.ForeColor = kMarkRed;
    g.DrawString(Tik, 62, at.note, wrap);
    g.DrawString(Cros, 134, at.note, wrap);
    g.ForeColor = kBlack;
    g.TextFont = kTimes;
    g.DrawString(QStringLiteral("= correct; "), 77, at.note, wrap);
    g.DrawString(QStringLiteral("= wrong."), 148, at.note, wrap);

    g.Bold = true;
    g.DrawString(resultLine(), kLeftX, at.result, wrap);
    g.DrawString(timeLine(totalTime), kLeftX, at.time, wrap);
    g.Bold = false;
    if (Helpmarks > 0) {
        g.Italic = true;
        g.TextSize = 10;
        g.DrawString(QStringLiteral("('H' at the end of a sum indicates that Help was used successfully for that sum.)"),
                     kLeftX, at.help, wrap);
        g.Italic = false;
        g.TextSize = 12;
    }
    Flag2 = 1;
}

PrintedMarks printedMarks() { return {Module1::Flag2, Module1::xldisplay, Module1::xbdisplay}; }

void restorePrintedMarks(const PrintedMarks& kept) {
    Module1::Flag2 = kept.Flag2;
    Module1::xldisplay = kept.xldisplay;
    Module1::xbdisplay = kept.xbdisplay;
}

bool printReport(QPagedPaintDevice& printer, const ReportPage& page, const PupilDetails& details,
                 const QString& totalTime) {
    const PrintedMarks before = printedMarks();
#ifdef __GLIBC__
    // The PDF writer takes and frees buffers of some hundreds of kilobytes for every page (its
    // stream, the compressor's tables). With the allocator's default limits each of them is
    // mapped from the system and handed back, or the heap's top is trimmed and grown again, and
    // the page faults that follow took about a third of a printing's time. They stay in the
    // heap instead; what the printing leaves free is handed back once, at its end.
    // The rest of the program keeps the allocator's usual limits (128 KiB each).
    struct HeapForPrinting {
        HeapForPrinting() {
            mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
            mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
        }
        ~HeapForPrinting() {
            malloc_trim(0);
            mallopt(M_MMAP_THRESHOLD, 128 * 1024);
            mallopt(M_TRIM_THRESHOLD, 128 * 1024);
        }
    } heapForPrinting;
#endif
    if (auto* writer = dynamic_cast<QPdfWriter*>(&printer)) writer->setResolution(kPrintDotsPerInch);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The figures go to paper as drawn, not as lossy JPEG beside the crisp text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    // One unit is 1/72 inch whatever the printer's resolution; the origin is the top left of
    // the paint rect.
    painter.scale(printer.logicalDpiX() / 72.0, printer.logicalDpiY() / 72.0);
    DrawingContext g(page.W, page.H);
    g.setPainter(&painter);
    g.preparePainter(painter);
    // A sum's texts go to paper together, a run for each stretch in one font and colour,
    // rather than a run for each text; each page's are drawn before the next page begins.
    g.setGatherText(true);
    bool pagesTaken = true;
    drawReport(g, [&] {
        g.flushText();
        pagesTaken = printer.newPage() && pagesTaken;
    }, page, details, totalTime);
    g.setPainter(nullptr);
    const bool ended = painter.end();
    Pictures::releasePrintVersions();
    if (ended && pagesTaken) return true;
    restorePrintedMarks(before);
    return false;
}

} // namespace report
