// The printed report, printed for real to PDF and read back with poppler's pdftotext and
// pdftoppm: header, sum blocks, summary, page breaks, the first-printing label shift and the
// page-setup and print-dialog service.
#include "ui/printing/report_printing.h"
#include "graphics/fonts.h"
#include "session/marking.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/report.h"
#include "support/test_support.h"
#include "graphics/pictures.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QChar kCR(13);

// ---- Reading a printed PDF back ----

struct Word {
    QString text;
    double x0, y0, x1, y1;
};
using PageWords = QList<Word>;

QByteArray run(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        qWarning() << program << args << p.readAllStandardError();
        return {};
    }
    return p.readAllStandardOutput();
}

// Every word of every page with its box in points (origin at the page's top left).
QList<PageWords> readWords(const QString& pdf) {
    const QByteArray xml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    QList<PageWords> pages;
    QXmlStreamReader r(xml);
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement()) continue;
        if (r.name() == QLatin1String("page")) {
            pages.append(PageWords());
        } else if (r.name() == QLatin1String("word") && !pages.isEmpty()) {
            const auto a = r.attributes();
            Word w{QString(), a.value(QLatin1String("xMin")).toDouble(), a.value(QLatin1String("yMin")).toDouble(),
                   a.value(QLatin1String("xMax")).toDouble(), a.value(QLatin1String("yMax")).toDouble()};
            w.text = r.readElementText();
            pages.last().append(w);
        }
    }
    return pages;
}

// The text of each page as pdftotext lays it out.
QStringList readPages(const QString& pdf) {
    const QString text = QString::fromUtf8(run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
    QStringList pages = text.split(QChar(12));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) pages.removeLast();
    return pages;
}

} // namespace

namespace {

double baselineOf(const Word& w) {
    // pdftotext boxes run from the font's ascent to its descent; the descent is about a fifth
    // of the box in the faces the report uses.
    return w.y1 - 0.21 * (w.y1 - w.y0);
}

bool near(double a, double b, double tolerance = 1.0) { return std::abs(a - b) <= tolerance; }

// The words on one baseline that start in [x, xEnd), joined by single blanks; empty unless a
// word starts exactly at x.
QString textAt(const PageWords& page, double x, double baseline, double xEnd = 1e9) {
    QList<Word> found;
    for (const Word& w : page)
        if (near(baselineOf(w), baseline) && w.x0 >= x - 0.5 && w.x0 < xEnd - 0.5) found.append(w);
    std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
    if (found.isEmpty() || !near(found.first().x0, x, 0.5)) return {};
    QStringList texts;
    for (const Word& w : found) texts << w.text;
    return texts.join(QLatin1Char(' '));
}

// The one word with this text whose box starts near x (any baseline), if there is one.
const Word* wordNear(const PageWords& page, const QString& text, double x, double baseline = -1) {
    for (const Word& w : page)
        if (w.text == text && near(w.x0, x, 0.5) && (baseline < 0 || near(baselineOf(w), baseline)))
            return &w;
    return nullptr;
}

// The question as printed: its lines from baseline B down, between the question's left edge
// and the answer column.
QString questionAt(const PageWords& page, int B) {
    QStringList lines;
    for (int i = 0; i < 8; ++i) {
        QList<Word> found;
        for (const Word& w : page)
            if (near(baselineOf(w), B + 12 * i) && w.x0 >= 175.5 && w.x0 < 375.5) found.append(w);
        if (found.isEmpty()) break;
        std::sort(found.begin(), found.end(), [](const Word& a, const Word& b) { return a.x0 < b.x0; });
        for (const Word& w : found) lines << w.text;
    }
    return lines.join(QLatin1Char(' '));
}

double timesWidth(const QString& text, int size) {
    return QFontMetricsF(fonts::font(QStringLiteral("Times"), size)).horizontalAdvance(text);
}

// ---- Fixture: a short practice filled by hand, as the generators and marking leave it ----

void startPractice() {
    Module1::moduleStart();
    testing_support::useScratchResources();
    Module1::MaxNo = 200;
    Module1::Level = QStringLiteral("Average");
    // The marks as the main window's opening chooses them without "Monotype Sorts".
    Module1::Fon = QStringLiteral("Geneva");
    Module1::Tik = QStringLiteral("√");
    Module1::Cros = QStringLiteral("X");
}

int newSum() {
    using namespace Module1;
    ++N;
    QN[N] = N;
    Unit1[N] = Unit2[N] = QStringLiteral("cm");
    return N;
}

// What a sum block should show, beside the record itself.
struct Expected {
    QString question;  // as read back, with the π but without raised digits
};
QList<Expected> expected(1);  // indexed by sum number

void mark(int k, bool right1, bool right2, bool help) {
    using namespace Module1;
    RorW1[k] = right1 ? Tik : Cros;
    RorW2[k] = right2 ? Tik : Cros;
    const int rights = int(right1) + int(right2);
    Score += rights;
    if (help && rights > 0) {
        Helpmarks += rights;
        Indicator[k] = QStringLiteral("H");
    }
}

// A rectangle sum (no π, no raised digit) answered fully right.
int addRectangleSum(int length = 12) {
    using namespace Module1;
    const int k = newSum();
    const QString len = numbers::Str(length);
    Q[k] = QStringLiteral("A rectangle is ") + len + QStringLiteral(" cm long and 7.5 cm wide. Find") + kCR +
           QStringLiteral("  (a) its area and") + kCR + QStringLiteral("  (b) its perimeter.");
    Fig[k] = Pictures::Rect1();
    Module1::length[k] = len + QStringLiteral(" cm");
    xldisplay[k] = 40;
    yldisplay[k] = 95;
    breadth[k] = QStringLiteral("7.5 cm");
    xbdisplay[k] = 2;
    ybdisplay[k] = 50;
    Ans1s[k] = QStringLiteral("Area");
    Ans2s[k] = QStringLiteral("Perimeter");
    Pow1a[k] = QStringLiteral("2");
    Ans1[k] = numbers::Str(length * 7.5);
    Ans2[k] = numbers::Str(2 * (length + 7.5));
    Y1[k] = Ans1[k];
    Y2[k] = Ans2[k];
    mark(k, true, true, false);
    expected.resize(k + 1);
    expected[k].question = QStringLiteral("A rectangle is ") + len +
                           QStringLiteral(" cm long and 7.5 cm wide. Find (a) its area and (b) its perimeter.");
    return k;
}

// A cone sum with the π, a raised "3" in the question and a lone "3" label after the volume
// label; the first answer wrong, the second right after help.
int addConeSum() {
    using namespace Module1;
    const int k = newSum();
    Pi[k] = QStringLiteral("π");
    const QString line1 = QStringLiteral("The volume of a cone is 213.6 cm . Given that its radius is 5 cm and its "
                                         "slant height is 9.6 cm, find");
    Q[k] = line1 + kCR + QStringLiteral("  (i) its height and") + kCR + QStringLiteral(" (ii) its curved surface area.") +
           kCR + QStringLiteral("(Take     = 3.142.)");
    Fig[k] = Pictures::Cone1();
    Ans1s[k] = QStringLiteral("Height of cone");
    Ans2s[k] = QStringLiteral("Curved area");
    Pow1[k] = QStringLiteral("3");
    Pow2a[k] = QStringLiteral("2");
    heigh[k] = QStringLiteral("9.6 cm");
    xhDisplay[k] = 41 - numbers::Trunc(timesWidth(heigh[k], 10));
    yhDisplay[k] = 43;
    Module1::length[k] = QStringLiteral("Volume = 213.6 cm");
    xldisplay[k] = 22;
    yldisplay[k] = 95;
    breadth[k] = QStringLiteral("3");
    xbdisplay[k] = 22 + numbers::Trunc(timesWidth(Module1::length[k], 10));
    ybdisplay[k] = 93;
    ExtraStr[k] = Module1::length[k];
    PowXstr[k] = QStringLiteral("The volume of a cone is 213.6 cm");
    PowYstr[k] = PowXstr[k];
    PiXstr[k] = QStringLiteral("(Take ");
    PiYstr[k] = Q[k].left(Q[k].indexOf(QStringLiteral("(Take ")) + 6);
    Ans1[k] = QStringLiteral("8.16");
    Ans2[k] = QStringLiteral("150.82");
    Y1[k] = QStringLiteral("8.2");
    Y2[k] = QStringLiteral("150.82");
    mark(k, false, true, true);
    expected.resize(k + 1);
    expected[k].question = QStringLiteral("The volume of a cone is 213.6 cm . Given that its radius is 5 cm and its "
                                          "slant height is 9.6 cm, find (i) its height and (ii) its curved surface "
                                          "area. (Take π = 3.142.)");
    return k;
}

// The pyramid sum whose second raised digit travels in the π slot; both answers wrong.
int addPyramidSum() {
    using namespace Module1;
    const int k = newSum();
    Pi[k] = QStringLiteral("2");
    Q[k] = QStringLiteral("The volume of a solid pyramid is ") + kCR + QStringLiteral("180 cm . The area of its square base") +
           kCR + QStringLiteral("is 36 cm . Given that VM = 15.3 cm, find") + kCR +
           QStringLiteral("   (i) its height and") + kCR + QStringLiteral("  (ii) its total surface area.");
    Fig[k] = Pictures::Pyramid1();
    Ans1s[k] = QStringLiteral("Height");
    Ans2s[k] = QStringLiteral("Surface area");
    Pow1[k] = QStringLiteral("3");
    Pow2a[k] = QStringLiteral("2");
    Module1::length[k] = QStringLiteral("Volume = 180 cm");
    xldisplay[k] = 97 - numbers::Trunc(timesWidth(Module1::length[k], 10));
    yldisplay[k] = 92;
    breadth[k] = QStringLiteral("3");
    xbdisplay[k] = 97;
    ybdisplay[k] = 90;
    PowXstr[k] = QStringLiteral("180 cm");
    PowYstr[k] = QStringLiteral("The volume of a solid pyramid is ") + kCR + QStringLiteral("180 cm");
    PiXstr[k] = QStringLiteral("is 36 cm");
    PiYstr[k] = Q[k].left(Q[k].indexOf(QStringLiteral("is 36 cm")) + 8);
    Ans1[k] = QStringLiteral("15");
    Ans2[k] = QStringLiteral("219.6");
    Y1[k] = QStringLiteral("14");
    Y2[k] = QStringLiteral("200");
    mark(k, false, false, false);
    expected.resize(k + 1);
    expected[k].question = QStringLiteral("The volume of a solid pyramid is 180 cm . The area of its square base is 36 "
                                          "cm . Given that VM = 15.3 cm, find (i) its height and (ii) its total "
                                          "surface area.");
    return k;
}

// An arc sum that asks for an angle: unit "°", the angle's name as the length label.
int addAngleSum() {
    using namespace Module1;
    const int k = newSum();
    Pi[k] = QStringLiteral("π");
    Unit1[k] = QStringLiteral("°");
    Q[k] = QStringLiteral("The arc APB of a circle of radius 7 cm is 11 cm long. Calculate") + kCR +
           QStringLiteral("  (a) the angle x and") + kCR + QStringLiteral("  (b) the area of the sector OAPB.") + kCR +
           QStringLiteral("(Take     = 3.14.)");
    Fig[k] = Pictures::Arc1();
    Ans1s[k] = QStringLiteral("Angle x");
    Ans2s[k] = QStringLiteral("Sector area");
    Pow2a[k] = QStringLiteral("2");
    Module1::length[k] = QStringLiteral("x");
    xldisplay[k] = 45;
    yldisplay[k] = 40;
    breadth[k] = QStringLiteral("7 cm");
    xbdisplay[k] = 60;
    ybdisplay[k] = 60;
    PiXstr[k] = QStringLiteral("(Take ");
    PiYstr[k] = Q[k].left(Q[k].indexOf(QStringLiteral("(Take ")) + 6);
    Ans1[k] = QStringLiteral("90");
    Ans2[k] = QStringLiteral("38.50");
    Y1[k] = QStringLiteral("90");
    Y2[k] = QStringLiteral("38.5");
    mark(k, true, true, false);
    expected.resize(k + 1);
    expected[k].question = QStringLiteral("The arc APB of a circle of radius 7 cm is 11 cm long. Calculate (a) the "
                                          "angle x and (b) the area of the sector OAPB. (Take π = 3.14.)");
    return k;
}

void finishPractice(double totalSec) {
    Module1::TotalSec = totalSec;
    marking::updateScore();
}

struct Printed {
    QString file;
    QList<PageWords> words;
    QStringList pages;
    int pageCount() const { return static_cast<int>(words.size()); }
};

Printed readBack(const QString& file) { return {file, readWords(file), readPages(file)}; }

QPageLayout pointPage(double w, double h) {
    return QPageLayout(QPageSize(QSizeF(w, h), QPageSize::Point, QString(), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Prints the practice in Module1 as the Print Report button does once the print dialog has
// given a printer: here a PDF file with a page of the given size in points and no margins.
Printed printPractice(const QString& file, double pageW, double pageH, const report::PupilDetails& details) {
    const QPageLayout setup = pointPage(pageW, pageH);
    const QString totalTime = report::beginPrinting();
    {
        QPdfWriter writer(file);
        writer.setPageLayout(setup);
        if (!report::printReport(writer, report::pageOf(setup), details, totalTime)) return {};
    }
    return readBack(file);
}

QImage renderPage(const QString& pdf, int page, const QString& stem) {
    run(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("72"),
                                     QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                     QString::number(page), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

bool isRed(QRgb c) { return qRed(c) > 170 && qGreen(c) < 100 && qBlue(c) < 100; }
// Black text, grey where thin strokes are smoothed.
bool isDark(QRgb c) {
    return qRed(c) < 170 && std::abs(qRed(c) - qGreen(c)) < 30 && std::abs(qGreen(c) - qBlue(c)) < 30;
}

// Counts red and dark pixels inside a word's box on a page rendered at 72 dpi.
std::pair<int, int> inkOf(const QImage& img, const Word& w) {
    int red = 0, dark = 0;
    // From the first pixel row wholly inside the word's box (a row the box only enters is
    // shared with the line above, whose descents reach it) down to the baseline (descents may
    // touch the line below).
    for (int y = int(std::ceil(w.y0)); y <= int(baselineOf(w)); ++y)
        for (int x = int(w.x0); x <= int(w.x1); ++x) {
            if (!img.valid(x, y)) continue;
            const QRgb c = img.pixel(x, y);
            red += isRed(c);
            dark += isDark(c);
        }
    return {red, dark};
}

// A printer as the print dialog makes it, printing to a PDF file.
std::unique_ptr<QPagedPaintDevice> printerToFile(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

const report::PupilDetails kAda{QStringLiteral("Ada Lovelace"), QStringLiteral("7B"), QStringLiteral("13/12/26")};
const QString kHelpNote =
    QStringLiteral("('H' at the end of a sum indicates that Help was used successfully for that sum.)");

} // namespace

class ReportTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString file(const QString& name) { return dir_.filePath(name + QStringLiteral(".pdf")); }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        QVERIFY(dir_.isValid());
        QVERIFY2(QProcess::execute(QStringLiteral("pdftotext"), {QStringLiteral("-v")}) == 0, "pdftotext is missing");
    }
    void init() {
        startPractice();
        expected = QList<Expected>(1);
    }

    void headerAndSumBlocks();
    void marksAndFigures();
    void summaryLines_data();
    void summaryLines();
    void pageBreaks_data();
    void pageBreaks();
    void pageTooShortForOneSum();
    void loneThreeLabelMovesOnFirstPrintingOnly();
    void angleLabelItalicOnly();
    void setupTextRoundTrip_data();
    void setupTextRoundTrip();
    void pageSetupCommand();
    void printServiceUsesKeptSetup();
    void printServiceWithoutSetup();
    void printServiceSetsThePrintersDots();
    void printServiceCancelled();
    void printServiceFailed_data();
    void loneThreeShiftPinned_data();
    void loneThreeShiftPinned();
    void printServiceFailed();
};

// Every item of a sum block in its place: number, question with its glyphs, figure labels,
// captions, expected answers with units and powers, the pupil's answers, marks and "H".
void ReportTest::headerAndSumBlocks() {
    addRectangleSum();
    addConeSum();
    addPyramidSum();
    finishPractice(200);
    const Printed p = printPractice(file(QStringLiteral("blocks")), 612, 786, kAda);
    QCOMPARE(p.pageCount(), 1);
    const PageWords& page = p.words[0];
    QCOMPARE(textAt(page, 32, 34), QStringLiteral("Name: Ada Lovelace"));
    QCOMPARE(textAt(page, 32, 48), QStringLiteral("Quadrivolumetta Level: Average Date: 13/12/26 Class: 7B"));

    using namespace Module1;
    for (int k = 1; k <= 3; ++k) {
        const int B = 70 + 98 * (k - 1);
        const int F = B - 14;
        QCOMPARE(textAt(page, 32, B, 52), QString::number(k) + QStringLiteral("."));
        QCOMPARE(questionAt(page, B), expected[k].question);
        QCOMPARE(textAt(page, 376, B, 461), Ans1s[k]);
        QCOMPARE(textAt(page, 376, B + 16, 461), Ans1[k] + QStringLiteral(" ") + Unit1[k]);
        QCOMPARE(textAt(page, 461, B, 515), QStringLiteral("Your answer"));
        QCOMPARE(textAt(page, 461, B + 16, 515), Y1[k]);
        QCOMPARE(textAt(page, 515, B + 16), RorW1[k]);
        QCOMPARE(textAt(page, 515, B + 28), Indicator[k]);
        QCOMPARE(textAt(page, 376, B + 40, 461), Ans2s[k]);
        QCOMPARE(textAt(page, 376, B + 56, 461), Ans2[k] + QStringLiteral(" ") + Unit2[k]);
        QCOMPARE(textAt(page, 461, B + 40, 515), QStringLiteral("Your answer"));
        QCOMPARE(textAt(page, 461, B + 56, 515), Y2[k]);
        QCOMPARE(textAt(page, 515, B + 56), RorW2[k]);

        // A unit starts 3 units right of its answer (less the answer's fraction of a unit);
        // its power follows it, 3 units above the answer's baseline, in size 10.
        for (int row = 0; row < 2; ++row) {
            const int y = B + 16 + 40 * row;
            const QString answer = row == 0 ? Ans1[k] : Ans2[k];
            const QString power = row == 0 ? Pow1a[k] : Pow2a[k];
            const Word* a = wordNear(page, answer, 376, y);
            QVERIFY(a);
            const Word* unit = nullptr;
            for (const Word& w : page)
                if (w.text == QStringLiteral("cm") && near(baselineOf(w), y) && w.x0 > a->x1) unit = &w;
            QVERIFY(unit);
            QVERIFY2(unit->x0 - a->x1 > 2 - 1e-6 && unit->x0 - a->x1 <= 3 + 1e-6, qPrintable(answer));
            bool powerFound = false;
            for (const Word& w : page)
                if (w.text == power && near(baselineOf(w), y - 3) && near(w.x0, unit->x1)) {
                    powerFound = true;
                    QVERIFY(w.y1 - w.y0 < 14);  // size 10
                }
            QCOMPARE(powerFound, !power.isEmpty());
        }
        // The figure label that never moves: heigh at (52 + x, F + y).
        if (!heigh[k].isEmpty()) QCOMPARE(textAt(page, 52 + xhDisplay[k], F + yhDisplay[k], 176), heigh[k]);
    }

    // The glyphs of the question stand on their gaps, measured with the paper's metrics.
    auto wordOnLine = [&](const QString& text, double baseline, double after = 0) -> const Word* {
        for (const Word& w : page)
            if (w.text == text && near(baselineOf(w), baseline) && w.x0 >= 175.5 && w.x0 < 375.5 && w.x0 > after)
                return &w;
        return nullptr;
    };
    // Cone (sum 2, B = 168): the raised "3" right after "213.6 cm", 3 units up; the π between
    // "(Take" and "=" on the last line.
    const Word* vol = wordOnLine(QStringLiteral("213.6"), 168);
    QVERIFY(vol);
    const Word* cm = wordOnLine(QStringLiteral("cm"), 168, vol->x0);
    QVERIFY(cm);
    const Word* cube = wordOnLine(QStringLiteral("3"), 165);
    QVERIFY(cube);
    QVERIFY(near(cube->x0, cm->x1));
    const int takeLine = 168 + 12 * 5;
    const Word* take = wordOnLine(QStringLiteral("(Take"), takeLine);
    const Word* equals = wordOnLine(QStringLiteral("="), takeLine);
    const Word* pi = wordOnLine(QStringLiteral("π"), takeLine);
    QVERIFY(take && equals && pi);
    QVERIFY(pi->x0 >= take->x1 && pi->x1 <= equals->x0);
    QVERIFY(pi->y1 - pi->y0 > 14);  // size 12
    // Pyramid (sum 3, B = 266): "3" raised after "180 cm" on line 2, and the "2" of the π slot
    // raised after "36 cm" on line 3, both size 10.
    const Word* cm180 = wordOnLine(QStringLiteral("cm"), 278);
    const Word* cube3 = wordOnLine(QStringLiteral("3"), 275);
    QVERIFY(cm180 && cube3);
    QVERIFY(near(cube3->x0, cm180->x1));
    const Word* cm36 = wordOnLine(QStringLiteral("cm"), 290);
    const Word* square2 = wordOnLine(QStringLiteral("2"), 287);
    QVERIFY(cm36 && square2);
    QVERIFY(near(square2->x0, cm36->x1));
    QVERIFY(square2->y1 - square2->y0 < 14);
    QVERIFY(!wordOnLine(QStringLiteral("π"), 290) && !wordOnLine(QStringLiteral("π"), 287));

    // The rectangle has no π and no raised digit: nothing but the question in its area.
    for (const Word& w : page)
        if (w.x0 >= 175.5 && w.x0 < 375.5 && baselineOf(w) > 56 && baselineOf(w) < 160) {
            const double line = (baselineOf(w) - 70) / 12;
            QVERIFY2(near(line, std::round(line), 1.0 / 12), qPrintable(w.text));
        }
    QCOMPARE(count, 3);
    QCOMPARE(Flag2, 1);
}

// Marks red in the mark font, everything else black; each figure at (52, B - 14).
void ReportTest::marksAndFigures() {
    addRectangleSum();
    addConeSum();
    finishPractice(60);
    const Printed p = printPractice(file(QStringLiteral("colours")), 612, 786, kAda);
    QCOMPARE(p.pageCount(), 1);
    const QImage img = renderPage(p.file, 1, dir_.filePath(QStringLiteral("colours")));
    QVERIFY(!img.isNull());
    QCOMPARE(img.width(), 612);
    const PageWords& page = p.words[0];
    int marks = 0;
    for (const Word& w : page) {
        const auto [red, dark] = inkOf(img, w);
        const bool markWord = (w.text == Module1::Tik || w.text == Module1::Cros) && (near(w.x0, 515) || near(w.x0, 62) || near(w.x0, 134));
        if (markWord) {
            ++marks;
            QVERIFY2(red > 0 && dark == 0, qPrintable(QStringLiteral("%1 at %2,%3: red %4 dark %5").arg(w.text).arg(w.x0).arg(w.y0).arg(red).arg(dark)));
        } else {
            QVERIFY2(red == 0 && dark > 0, qPrintable(QStringLiteral("%1 at %2,%3: red %4 dark %5").arg(w.text).arg(w.x0).arg(w.y0).arg(red).arg(dark)));
        }
    }
    QCOMPARE(marks, 4 + 2);  // two per sum and the two of the note line
    // The marks are in the mark font (Geneva, drawn with Nimbus Sans); the rest is Times.
    const QString fontsUsed = QString::fromUtf8(run(QStringLiteral("pdffonts"), {p.file}));
    QVERIFY(fontsUsed.contains(QStringLiteral("NimbusSans-Regular")));
    QVERIFY(fontsUsed.contains(QStringLiteral("NimbusRoman-Regular")));

    for (int k = 1; k <= 2; ++k) {
        const int F = 70 + 98 * (k - 1) - 14;
        const QRgb want = Module1::Fig[k]->pixel(1, 1);
        const QRgb got = img.pixel(54, F + 2);
        QVERIFY2(std::abs(qRed(want) - qRed(got)) < 16 && std::abs(qGreen(want) - qGreen(got)) < 16 &&
                     std::abs(qBlue(want) - qBlue(got)) < 16,
                 qPrintable(QStringLiteral("figure %1").arg(k)));
        QCOMPARE(img.pixel(50, F + 2), qRgb(255, 255, 255));  // nothing left of the figure
    }
    // The figures are embedded losslessly, never as JPEG.
    const QString images = QString::fromUtf8(run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), p.file}));
    const QStringList rows = images.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    QVERIFY2(!rows.isEmpty(), qPrintable(images));
    for (const QString& row : rows) QVERIFY2(!row.contains(QStringLiteral("jpeg")), qPrintable(images));
}

void ReportTest::summaryLines_data() {
    QTest::addColumn<int>("sums");
    QTest::addColumn<double>("totalSec");
    QTest::addColumn<int>("score");
    QTest::addColumn<int>("helpmarks");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("time");
    QTest::addColumn<int>("aveMin");
    QTest::addColumn<double>("aveSec");
    QTest::newRow("2 sums in 125 s") << 2 << 125.0 << 4 << 0
        << "RESULT: Sums done: 2; Sums correct: 2; Score: 100/100 Marks."
        << "Total time: 0:2:5. Average time per sum: 1 min. 2.5 s." << 1 << 2.5;
    QTest::newRow("3 sums in 45 s, half a sum") << 3 << 45.0 << 3 << 0
        << "RESULT: Sums done: 3; Sums correct: 1.5; Score: 50/100 Marks."
        << "Total time: 0:0:45. Average time per sum: 15 s." << 0 << 15.0;
    QTest::newRow("3 sums in 323 s, with help") << 3 << 323.0 << 5 << 2
        << "RESULT: Sums done: 3; Sums correct: 2.5; Score: 76.7/100 Marks."
        << "Total time: 0:5:23. Average time per sum: 1 min. 47.7 s." << 1 << 47.7;
    QTest::newRow("1 sum in 3725 s") << 1 << 3725.0 << 1 << 1
        << "RESULT: Sums done: 1; Sums correct: 0.5; Score: 40/100 Marks."
        << "Total time: 1:2:5. Average time per sum: 62 min. 5 s." << 62 << 5.0;
    QTest::newRow("4 sums in 1 s, a half tenth") << 4 << 1.0 << 0 << 0
        << "RESULT: Sums done: 4; Sums correct: 0; Score: 0/100 Marks."
        << "Total time: 0:0:1. Average time per sum: 0.3 s." << 0 << 0.3;
    QTest::newRow("2 sums in 754 s") << 2 << 754.0 << 2 << 0
        << "RESULT: Sums done: 2; Sums correct: 1; Score: 50/100 Marks."
        << "Total time: 0:12:34. Average time per sum: 6 min. 17 s." << 6 << 17.0;
}

// The summary below the last block: note line, result, times, and the help note only when
// help marks were earned.
void ReportTest::summaryLines() {
    QFETCH(int, sums);
    QFETCH(double, totalSec);
    QFETCH(int, score);
    QFETCH(int, helpmarks);
    QFETCH(QString, result);
    QFETCH(QString, time);
    QFETCH(int, aveMin);
    QFETCH(double, aveSec);
    for (int i = 0; i < sums; ++i) addRectangleSum(10 + i);
    Module1::Score = score;
    Module1::Helpmarks = helpmarks;
    finishPractice(totalSec);
    const Printed p = printPractice(file(QStringLiteral("summary")), 612, 786, kAda);
    QCOMPARE(p.pageCount(), 1);
    QCOMPARE(Module1::AveMin, aveMin);
    QVERIFY(std::abs(Module1::AveSec - aveSec) < 1e-9);

    const PageWords& page = p.words[0];
    const int B = 70 + 98 * (sums - 1);
    QCOMPARE(textAt(page, 32, B + 98), QStringLiteral("Note: √ = correct; X = wrong."));
    QVERIFY(wordNear(page, QStringLiteral("√"), 62, B + 98));
    QVERIFY(wordNear(page, QStringLiteral("="), 77, B + 98));
    QVERIFY(wordNear(page, QStringLiteral("X"), 134, B + 98));
    QVERIFY(wordNear(page, QStringLiteral("="), 148, B + 98));
    QCOMPARE(textAt(page, 32, B + 112), result);
    QCOMPARE(textAt(page, 32, B + 136), time);
    QCOMPARE(textAt(page, 32, B + 160), helpmarks > 0 ? kHelpNote : QString());
    QCOMPARE(p.pages[0].contains(QStringLiteral("Help was used")), helpmarks > 0);
    // The status line after the printing shows the same score.
    const QString shownScore = result.section(QStringLiteral("Score: "), 1);
    QCOMPARE(report::scoreStatus(), QStringLiteral("Your Score: ") + shownScore);
}

void ReportTest::pageBreaks_data() {
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("sums");
    QTest::addColumn<QList<int>>("perPage");       // blocks on each page, in order
    QTest::addColumn<int>("summaryPage");
    QTest::addColumn<QList<int>>("summaryLines");  // note, result, time, help

    QTest::newRow("worked example: 9 sums, H 786") << 786 << 9 << QList<int>{7, 2} << 2 << QList<int>{266, 280, 304, 328};
    QTest::newRow("one sum, H 786") << 786 << 1 << QList<int>{1} << 1 << QList<int>{168, 182, 206, 230};
    QTest::newRow("exactly P sums: summary on a page of its own") << 786 << 7 << QList<int>{7} << 2 << QList<int>{72, 90, 116, 142};
    QTest::newRow("P + 1 sums") << 786 << 8 << QList<int>{7, 1} << 2 << QList<int>{168, 182, 206, 230};
    QTest::newRow("H 785 gives P 6") << 785 << 7 << QList<int>{6, 1} << 2 << QList<int>{168, 182, 206, 230};
    QTest::newRow("summary just fits: B + 160 = H - 36") << 266 << 1 << QList<int>{1} << 1 << QList<int>{168, 182, 206, 230};
    QTest::newRow("summary one unit too low") << 265 << 1 << QList<int>{1} << 2 << QList<int>{72, 90, 116, 142};
    QTest::newRow("H 198: one sum a page") << 198 << 2 << QList<int>{1, 1} << 3 << QList<int>{72, 90, 116, 142};
}

// Page breaks: P whole blocks a page at 70 + 98 i, a header on every page with the class on
// the first only, and the summary below the last block or on a page of its own.
void ReportTest::pageBreaks() {
    QFETCH(int, H);
    QFETCH(int, sums);
    QFETCH(QList<int>, perPage);
    QFETCH(int, summaryPage);
    QFETCH(QList<int>, summaryLines);
    for (int i = 0; i < sums; ++i) addRectangleSum(10 + i);
    Module1::Helpmarks = 1;  // so the help note shows where the fourth line goes
    finishPractice(30 * sums);
    const Printed p = printPractice(file(QStringLiteral("breaks")), 612, H, kAda);
    QCOMPARE(p.pageCount(), summaryPage);

    int k = 1;
    for (int pg = 0; pg < p.pageCount(); ++pg) {
        const PageWords& page = p.words[pg];
        QCOMPARE(textAt(page, 32, 34), QStringLiteral("Name: Ada Lovelace"));
        QCOMPARE(textAt(page, 32, 48), pg == 0 ? QStringLiteral("Quadrivolumetta Level: Average Date: 13/12/26 Class: 7B")
                                               : QStringLiteral("Quadrivolumetta Level: Average Date: 13/12/26"));
        const int blocks = perPage.value(pg);
        int numbers = 0;
        for (const Word& w : page)
            if (near(w.x0, 32, 0.5) && w.text.endsWith(QLatin1Char('.')) && w.text.chopped(1).toInt() > 0) ++numbers;
        QCOMPARE(numbers, blocks);
        for (int i = 0; i < blocks; ++i, ++k) {
            const int B = 70 + 98 * i;
            QCOMPARE(textAt(page, 32, B, 52), QString::number(k) + QStringLiteral("."));
            QCOMPARE(textAt(page, 376, B, 461), QStringLiteral("Area"));
        }
    }
    QCOMPARE(k - 1, sums);
    const PageWords& last = p.words[summaryPage - 1];
    QVERIFY(textAt(last, 32, summaryLines[0]).startsWith(QStringLiteral("Note:")));
    QVERIFY(textAt(last, 32, summaryLines[1]).startsWith(QStringLiteral("RESULT:")));
    QVERIFY(textAt(last, 32, summaryLines[2]).startsWith(QStringLiteral("Total time:")));
    QCOMPARE(textAt(last, 32, summaryLines[3]), kHelpNote);
    QCOMPARE(Module1::count, sums);
    QCOMPARE(Module1::Flag2, 1);
}

// A page too short for one block (P < 1) still prints every sum, one block a page, and ends.
void ReportTest::pageTooShortForOneSum() {
    for (int i = 0; i < 3; ++i) addRectangleSum(10 + i);
    finishPractice(90);
    QCOMPARE((report::ReportPage{612, 150}.sumsPerPage()), 0);
    const Printed p = printPractice(file(QStringLiteral("short")), 612, 150, kAda);
    QCOMPARE(p.pageCount(), 4);
    for (int pg = 0; pg < 3; ++pg) {
        QCOMPARE(textAt(p.words[pg], 32, 34), QStringLiteral("Name: Ada Lovelace"));
        QCOMPARE(textAt(p.words[pg], 32, 70, 52), QString::number(pg + 1) + QStringLiteral("."));
    }
    QVERIFY(textAt(p.words[3], 32, 90).startsWith(QStringLiteral("RESULT: Sums done: 3;")));
    QCOMPARE(Module1::count, 3);

    // A page with no room even for the header still ends, one page a sum plus the summary.
    init();
    for (int i = 0; i < 2; ++i) addRectangleSum(10 + i);
    finishPractice(60);
    QVERIFY((report::ReportPage{612, 40}.sumsPerPage()) < 0);
    const Printed tiny = printPractice(file(QStringLiteral("tiny")), 612, 40, kAda);
    QCOMPARE(tiny.pageCount(), 3);
    QCOMPARE(Module1::count, 2);
    QCOMPARE(Module1::Flag2, 1);
}

// A lone "3" label of breadth or length moves right by x / 45 at the first printing, and the
// moved place is kept: a second printing prints it at the same place, as the same report.
void ReportTest::loneThreeLabelMovesOnFirstPrintingOnly() {
    using namespace Module1;
    const int a = addRectangleSum(10);
    breadth[a] = QStringLiteral("3");
    xbdisplay[a] = 100;
    ybdisplay[a] = 50;
    Module1::length[a] = QStringLiteral("3");
    xldisplay[a] = 30;
    yldisplay[a] = 70;
    heigh[a] = QStringLiteral("3");
    xhDisplay[a] = 100;
    yhDisplay[a] = 30;
    const int b = addRectangleSum(11);
    breadth[b] = QStringLiteral("2");
    xbdisplay[b] = 100;
    ybdisplay[b] = 50;
    Module1::length[b] = QStringLiteral("3");
    xldisplay[b] = 60;
    yldisplay[b] = 70;
    finishPractice(60);

    struct Label {
        int sum;
        QString text;
        int x;  // printed x
        int y;  // figure y
    };
    const QList<Label> labels{{a, QStringLiteral("3"), 52 + 102, 50}, {a, QStringLiteral("3"), 52 + 30, 70},
                              {a, QStringLiteral("3"), 52 + 100, 30}, {b, QStringLiteral("2"), 52 + 100, 50},
                              {b, QStringLiteral("3"), 52 + 61, 70}};
    Printed printings[2];
    for (int round = 0; round < 2; ++round) {
        printings[round] = printPractice(file(QStringLiteral("shift%1").arg(round)), 612, 786, kAda);
        QCOMPARE(printings[round].pageCount(), 1);
        for (const Label& l : labels) {
            const int F = 70 + 98 * (l.sum - 1) - 14;
            QVERIFY2(wordNear(printings[round].words[0], l.text, l.x, F + l.y),
                     qPrintable(QStringLiteral("printing %1: \"%2\" at %3").arg(round + 1).arg(l.text).arg(l.x)));
        }
        QCOMPARE(xbdisplay[a], 102);
        QCOMPARE(xldisplay[a], 30);
        QCOMPARE(xhDisplay[a], 100);
        QCOMPARE(xbdisplay[b], 100);
        QCOMPARE(xldisplay[b], 61);
        QCOMPARE(Flag2, 1);
    }
    QCOMPARE(printings[1].pages, printings[0].pages);
}

// An angle sum's length label (the angle's name) prints italic at size 10; no other label is
// italic.
void ReportTest::angleLabelItalicOnly() {
    addRectangleSum();
    finishPractice(30);
    const Printed plain = printPractice(file(QStringLiteral("plain")), 612, 786, kAda);
    QVERIFY(!QString::fromUtf8(run(QStringLiteral("pdffonts"), {plain.file})).contains(QStringLiteral("Italic")));

    const int k = addAngleSum();
    Module1::Flag2 = 0;
    const Printed angle = printPractice(file(QStringLiteral("angle")), 612, 786, kAda);
    QVERIFY(QString::fromUtf8(run(QStringLiteral("pdffonts"), {angle.file})).contains(QStringLiteral("NimbusRoman-Italic")));
    const int F = 70 + 98 * (k - 1) - 14;
    const Word* x = wordNear(angle.words[0], QStringLiteral("x"), 52 + Module1::xldisplay[k], F + Module1::yldisplay[k]);
    QVERIFY(x);
    QVERIFY(x->y1 - x->y0 < 14);  // size 10 on paper
    QCOMPARE(textAt(angle.words[0], 376, 70 + 98 * (k - 1) + 16, 461), QStringLiteral("90 °"));
}

void ReportTest::setupTextRoundTrip_data() {
    QTest::addColumn<QPageLayout>("layout");
    QTest::newRow("A4 portrait, mm margins")
        << QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12.5, 10, 15), QPageLayout::Millimeter);
    QTest::newRow("Letter landscape, inch margins")
        << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(0.5, 0.5, 0.75, 0.5), QPageLayout::Inch);
    QTest::newRow("custom page in points") << pointPage(612, 786);
    QTest::newRow("custom page in mm")
        << QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("Card"), QPageSize::ExactMatch),
                       QPageLayout::Portrait, QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

// The page setup text gives back the settings it was made from.
void ReportTest::setupTextRoundTrip() {
    QFETCH(QPageLayout, layout);
    const QString text = report::setupText(layout);
    const QPageLayout back = report::setupFromText(text);
    QVERIFY(back.isValid());
    QVERIFY(back.isEquivalentTo(layout));
    QCOMPARE(back.orientation(), layout.orientation());
    QCOMPARE(back.pageSize().id(), layout.pageSize().id());
    QCOMPARE(report::pageOf(back).W, report::pageOf(layout).W);
    QCOMPARE(report::pageOf(back).H, report::pageOf(layout).H);
    QCOMPARE(report::setupText(back), text);

    for (const QString& bad : {QString(), QStringLiteral("A4"), QStringLiteral("QVPageSetup;id=x"),
                               text.left(text.size() / 2)})
        QVERIFY2(!report::setupFromText(bad).isValid(), qPrintable(bad));
}

// File > Page Setup...: the dialog opens at the printer's defaults every time; a confirmed
// setup replaces the kept text, a cancelled one keeps it.
void ReportTest::pageSetupCommand() {
    const QPageLayout defaults = report_printing::defaultPageSetup();
    QVERIFY(defaults.isValid());
    const QPageLayout a5(QPageSize(QPageSize::A5), QPageLayout::Landscape, QMarginsF(8, 8, 8, 8), QPageLayout::Millimeter);
    const QPageLayout letter(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36), QPageLayout::Point);
    QList<QPageLayout> starts;
    std::optional<QPageLayout> answer;
    report_printing::setPageSetupDialogHook([&](const QPageLayout& start) {
        starts.append(start);
        return answer;
    });

    answer.reset();
    report_printing::pageSetup();
    QVERIFY(Module1::PageSetup.isEmpty());
    answer = a5;
    report_printing::pageSetup();
    QVERIFY(report::setupFromText(Module1::PageSetup).isEquivalentTo(a5));
    answer.reset();
    report_printing::pageSetup();
    QVERIFY(report::setupFromText(Module1::PageSetup).isEquivalentTo(a5));
    answer = letter;
    report_printing::pageSetup();
    QVERIFY(report::setupFromText(Module1::PageSetup).isEquivalentTo(letter));

    QCOMPARE(starts.size(), 4);
    for (const QPageLayout& s : starts) QVERIFY(s.isEquivalentTo(defaults));
    report_printing::setPageSetupDialogHook({});
}

// The print service takes the page from the kept setup: a different paper chosen in the print
// dialog does not change the page breaks.
void ReportTest::printServiceUsesKeptSetup() {
    for (int i = 0; i < 9; ++i) addRectangleSum(10 + i);
    finishPractice(300);
    const QPageLayout kept = pointPage(612, 786);
    Module1::PageSetup = report::setupText(kept);
    const QString out = file(QStringLiteral("service"));
    std::optional<QPageLayout> given;
    int calls = 0;
    report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>& setup) -> std::unique_ptr<QPagedPaintDevice> {
        ++calls;
        given = setup;
        auto writer = std::make_unique<QPdfWriter>(out);
        writer->setPageLayout(pointPage(612, 900));  // the pupil picked a longer paper
        return writer;
    });
    QCOMPARE(report_printing::printReport(kAda), report_printing::Printing::Printed);
    report_printing::setPrintDialogHook({});
    QCOMPARE(calls, 1);
    QVERIFY(given && given->isEquivalentTo(kept));
    const Printed p = readBack(out);
    QCOMPARE(p.pageCount(), 2);
    QCOMPARE(textAt(p.words[0], 32, 658, 52), QStringLiteral("7."));
    QCOMPARE(textAt(p.words[1], 32, 70, 52), QStringLiteral("8."));
    QCOMPARE(textAt(p.words[1], 32, 168, 52), QStringLiteral("9."));
    QVERIFY(textAt(p.words[1], 32, 280).startsWith(QStringLiteral("RESULT:")));
    QCOMPARE(Module1::count, 9);
    QCOMPARE(Module1::Flag2, 1);
}

// With no kept setup the dialog gets none and the page is the printer's default one; the
// report's origin is the top left of the paint rect inside the margins.
void ReportTest::printServiceWithoutSetup() {
    for (int i = 0; i < 12; ++i) addRectangleSum(10 + i);
    finishPractice(300);
    Module1::PageSetup = QStringLiteral("not a page setup");  // unreadable counts as none
    const QPageLayout defaults = report_printing::defaultPageSetup();
    const QString out = file(QStringLiteral("defaults"));
    bool gotSetup = true;
    report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>& setup) -> std::unique_ptr<QPagedPaintDevice> {
        gotSetup = setup.has_value();
        auto writer = std::make_unique<QPdfWriter>(out);
        writer->setPageLayout(defaults);
        return writer;
    });
    QCOMPARE(report_printing::printReport(kAda), report_printing::Printing::Printed);
    report_printing::setPrintDialogHook({});
    QVERIFY(!gotSetup);
    const Printed p = readBack(out);
    QVERIFY(p.pageCount() >= 2);
    const QRectF paint = defaults.paintRect(QPageLayout::Point);
    const int P = static_cast<int>(std::floor((std::floor(paint.height() + 0.5) - 100) / 98));
    const PageWords& first = p.words[0];
    QVERIFY(wordNear(first, QStringLiteral("Name:"), paint.left() + 32, paint.top() + 34));
    QVERIFY(wordNear(first, QString::number(P) + QStringLiteral("."), paint.left() + 32, paint.top() + 70 + 98 * (P - 1)));
    QVERIFY(wordNear(p.words[1], QString::number(P + 1) + QStringLiteral("."), paint.left() + 32, paint.top() + 70));
}

// A cancelled print dialog prints nothing and leaves the practice as it was, but for the
// average time and the count, which every start of a printing sets.
void ReportTest::printServiceCancelled() {
    addRectangleSum();
    const int k = addConeSum();
    finishPractice(125);
    Module1::count = 7;
    const int x = Module1::xbdisplay[k];
    bool asked = false;
    report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>&) -> std::unique_ptr<QPagedPaintDevice> {
        asked = true;
        return nullptr;
    });
    QCOMPARE(report_printing::printReport(kAda), report_printing::Printing::Cancelled);
    report_printing::setPrintDialogHook({});
    QVERIFY(asked);
    QCOMPARE(Module1::Flag2, 0);
    QCOMPARE(Module1::count, 0);
    QCOMPARE(Module1::AveMin, 1);
    QCOMPARE(Module1::AveSec, 2.5);
    QCOMPARE(Module1::xbdisplay[k], x);
}

// The shift of a lone "3" is one unit for every whole 45 units of x: the places either side
// of 45 and 90 pin the divisor (34 or 50 would move some of them differently).
void ReportTest::loneThreeShiftPinned_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("moved");
    QTest::newRow("44") << 44 << 44;
    QTest::newRow("45") << 45 << 46;
    QTest::newRow("89") << 89 << 90;
    QTest::newRow("90") << 90 << 92;
}

void ReportTest::loneThreeShiftPinned() {
    QFETCH(int, x);
    QFETCH(int, moved);
    using namespace Module1;
    const int k = addRectangleSum(10);
    breadth[k] = QStringLiteral("3");
    xbdisplay[k] = x;
    Module1::length[k] = QStringLiteral("3");
    xldisplay[k] = x;
    finishPractice(60);
    const Printed printed = printPractice(file(QStringLiteral("pinned%1").arg(x)), 612, 786, kAda);
    QCOMPARE(xbdisplay[k], moved);
    QCOMPARE(xldisplay[k], moved);
    const int F = 70 - 14;
    QVERIFY(wordNear(printed.words[0], QStringLiteral("3"), 52 + moved, F + ybdisplay[k]));
}

// The printer the dialog gives is set to 16 dots to the report's unit (1/72 inch), whatever
// it was asked for: the page's matrix from dots to points is 1/16, and the report is there.
void ReportTest::printServiceSetsThePrintersDots() {
    addRectangleSum();
    finishPractice(60);
    const QString out = file(QStringLiteral("printer"));
    report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>&) -> std::unique_ptr<QPagedPaintDevice> {
        return printerToFile(out);
    });
    QCOMPARE(report_printing::printReport(kAda), report_printing::Printing::Printed);
    report_printing::setPrintDialogHook({});
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> pages = testing_support::pdfPageStreams(written.readAll());
    QCOMPARE(pages.size(), 1);
    QVERIFY2(pages[0].contains("\n0.062500000 0 0 -0.062500000 "), pages[0].left(200).constData());
    const Printed p = readBack(out);
    QVERIFY(std::any_of(p.words[0].begin(), p.words[0].end(), [](const Word& w) { return w.text == QStringLiteral("1."); }));
}

// A printer or file that cannot take the report: the printing is no printed report. The
// practice stays unprinted (the label shift of the first printing undone) and the service
// says it failed rather than printed.
void ReportTest::printServiceFailed_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("pdfWriter");
    QTest::newRow("full device, printer to PDF file") << "/dev/full" << false;
    QTest::newRow("missing folder, printer to PDF file") << "/nonexistent-folder/report.pdf" << false;
    QTest::newRow("missing folder, PDF writer") << "/nonexistent-folder/report.pdf" << true;
}

void ReportTest::printServiceFailed() {
    QFETCH(QString, path);
    QFETCH(bool, pdfWriter);
    addRectangleSum();
    const int k = addConeSum();
    finishPractice(125);
    const int xb = Module1::xbdisplay[k];
    const int xl = Module1::xldisplay[k];
    report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>&) -> std::unique_ptr<QPagedPaintDevice> {
        if (pdfWriter) return std::make_unique<QPdfWriter>(path);
        return printerToFile(path);
    });
    QCOMPARE(report_printing::printReport(kAda), report_printing::Printing::Failed);
    report_printing::setPrintDialogHook({});
    QCOMPARE(Module1::Flag2, 0);
    QCOMPARE(Module1::xbdisplay[k], xb);
    QCOMPARE(Module1::xldisplay[k], xl);
}

QTEST_MAIN(ReportTest)
#include "test_report.moc"
