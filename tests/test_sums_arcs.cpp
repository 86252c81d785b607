// The arc and sector sums (topic 6) at both levels: every question type with scripted draws,
// the π each question states, the angle types' unit and rounding note, the duplicate redraw,
// the π glyph's place, an independent recomputation of the answers from the question texts,
// and the selector's shares.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "sums/sum_start.h"
#include "support/test_support.h"
#include "sums/frame.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QRegularExpression>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace testing_support;

namespace {

// The draw that makes Round(draw * span + offset) / 10 equal `value` (one decimal).
double drawFor(double value, double span, double offset) {
    const double d = (value * 10 - offset) / span;
    return d >= 1 ? 0.9999 : d;
}
double angleDraw(double t) { return drawFor(t, 1200, 300); }   // 30.0 to 150.0
double radiusDraw(double r) { return drawFor(r, 110, 10); }    // 1.0 to 12.0
// The Average selector draw that picks type k (1 to 10), in the middle of its band.
double averageType(int k) { return (k - 0.5) / 10; }

// A label and where it stands; rightEdge > 0 means right-aligned so that it ends there.
using Label = LabelAt;

struct ArcCase {
    const char* name;
    bool easy;
    double t, first, second;  // the angle and the two radius draws (first goes to d)
    double selector;
    const char* question;
    const char* figure;
    int help;
    const char* caption1;
    const char* caption2;
    const char* unit1;
    const char* power1;
    const char* power2;
    const char* pow1;
    const char* powXstr;  // nullptr: not written (empty on a first attempt)
    Label length, breadth, heigh;
    const char* extra;
    const char* answer1;
    const char* answer2;
    bool note;  // the rounding note shows
};

const char* const kNone = nullptr;

const ArcCase kCases[] = {
    {"type 1, t = 90, r = 7", false, 90, 7, 3, averageType(1),
     "The arc APB, of radius 7 cm, subtends an angle of 90° at the centre O. Calculate\r  (a) the length of the arc APB and\r  (b) the area of the minor sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"7", 78, 50}, {"90°", 52, 38}, "", "10.99", "38.47", false},
    {"type 1, t = 123.4, r = 10.5", false, 123.4, 3, 10.5, averageType(1),
     "The arc APB, of radius 10.5 cm, subtends an angle of 123.4° at the centre O. Calculate\r  (a) the length of the arc APB and\r  (b) the area of the minor sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"10.5", 78, 50}, {"123.4°", 52, 38}, "", "22.60", "118.66", false},
    {"type 1, smallest data", false, 30, 1.1, 1.0, averageType(1),
     "The arc APB, of radius 1.1 cm, subtends an angle of 30° at the centre O. Calculate\r  (a) the length of the arc APB and\r  (b) the area of the minor sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"1.1", 78, 50}, {"30°", 52, 38}, "", ".58", ".32", false},
    {"type 2, t = 90, r = 7", false, 90, 7, 3, averageType(2),
     "The arc APB, of radius 7 cm, subtends an angle of 90° at the centre O. Calculate\r  (a) the length of the arc AQB and\r  (b) the area of the major sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"7", 78, 50}, {"90°", 52, 38}, "", "32.97", "115.40", false},
    {"type 2, largest data: a tie of two 12s", false, 150, 12, 12, averageType(2),
     "The arc APB, of radius 13 cm, subtends an angle of 150° at the centre O. Calculate\r  (a) the length of the arc AQB and\r  (b) the area of the major sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"13", 78, 50}, {"150°", 52, 38}, "", "47.62", "309.55", false},
    {"type 3, t = 72.5, r = 6.4", false, 72.5, 6.4, 3, averageType(3),
     "The arc APB is 8.1 cm long and subtends an angle of 72.5° at the centre O. Calculate\r  (a) the radius of the arc and\r  (b) the area of the sector OAPB.\r(Take     = 3.14.)",
     "Arc1", 19, "Radius of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"8.1 cm", 58, 14}, {"", 0, 0}, {"72.5°", 53, 38}, "", "6.40", "25.90", false},
    {"type 3, smallest data: radius worked back", false, 30, 1.0, 1.1, averageType(3),
     "The arc APB is 0.6 cm long and subtends an angle of 30° at the centre O. Calculate\r  (a) the radius of the arc and\r  (b) the area of the sector OAPB.\r(Take     = 3.14.)",
     "Arc1", 19, "Radius of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"0.6 cm", 58, 14}, {"", 0, 0}, {"30°", 53, 38}, "", "1.15", ".35", false},
    {"type 4, t = 72.5, r = 6.4", false, 72.5, 6.4, 3, averageType(4),
     "The arc AQB is 32.1 cm long. The arc APB subtends an angle of 72.5° at the centre O. Calculate\r  (a) the radius of the circle and\r  (b) the area of the sector OAQB.\r(Take     = 3.14.)",
     "Arc1", 19, "Radius", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"32.1 cm", 78, 90}, {"72.5°", 52, 38}, "", "6.40", "102.71", false},
    {"type 4, t = 150, r = 12: a whole arc", false, 150, 12, 3, averageType(4),
     "The arc AQB is 44 cm long. The arc APB subtends an angle of 150° at the centre O. Calculate\r  (a) the radius of the circle and\r  (b) the area of the sector OAQB.\r(Take     = 3.14.)",
     "Arc1", 19, "Radius", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"44 cm", 78, 90}, {"150°", 52, 38}, "", "12.01", "264.20", false},
    {"type 5, t = 84, r = 7.5", false, 84, 7.5, 3, averageType(5),
     "The arc APB has a radius of 7.5 cm and subtends an angle of 84° at the centre. Calculate\r  (a) the perimeter and\r  (b) the area of the sector.\r(Take     = 3.142.)",
     "Arc2", 20, "Perimeter", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"7.5 cm", 0, 68, 36}, {"84°", 50, 68}, "", "26.00", "41.24", false},
    {"type 5, t = 45, r = 10: whole numbers", false, 45, 3, 10, averageType(5),
     "The arc APB has a radius of 10 cm and subtends an angle of 45° at the centre. Calculate\r  (a) the perimeter and\r  (b) the area of the sector.\r(Take     = 3.142.)",
     "Arc2", 20, "Perimeter", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"10 cm", 0, 68, 36}, {"45°", 50, 68}, "", "27.86", "39.28", false},
    {"type 6, t = 84, r = 7.5", false, 84, 7.5, 3, averageType(6),
     "The arc APB is 11 cm long and subtends an angle of 84° at the centre O. Calculate\r  (a) its radius and\r  (b) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 20, "Radius of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"11 cm", 48, 10}, {"84°", 50, 68}, "", "7.51", "41.32", false},
    {"type 6, t = 120, r = 10", false, 120, 10, 3, averageType(6),
     "The arc APB is 20.9 cm long and subtends an angle of 120° at the centre O. Calculate\r  (a) its radius and\r  (b) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 20, "Radius of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"20.9 cm", 48, 10}, {"120°", 50, 68}, "", "9.98", "104.25", false},
    {"type 7, t = 84, r = 7.5", false, 84, 7.5, 3, averageType(7),
     "The arc APB is 11 cm long. Its radius is 7.5 cm. Find\r  (i) angle AOB and\r (ii) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 21, "Angle AOB", "Area of sector", "°", "", "2", "", kNone,
     {"x", 58, 68}, {"7.5 cm", 0, 68, 36}, {"11 cm", 48, 10}, "", "84.1", "41.26", true},
    {"type 7, t = 90, r = 10: a whole angle", false, 90, 10, 3, averageType(7),
     "The arc APB is 15.7 cm long. Its radius is 10 cm. Find\r  (i) angle AOB and\r (ii) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 21, "Angle AOB", "Area of sector", "°", "", "2", "", kNone,
     {"x", 58, 68}, {"10 cm", 0, 68, 36}, {"15.7 cm", 48, 10}, "", "90", "78.50", true},
    {"type 7, smallest data: angle worked back", false, 30, 1.1, 1.0, averageType(7),
     "The arc APB is 0.6 cm long. Its radius is 1.1 cm. Find\r  (i) angle AOB and\r (ii) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 21, "Angle AOB", "Area of sector", "°", "", "2", "", kNone,
     {"x", 58, 68}, {"1.1 cm", 0, 68, 36}, {"0.6 cm", 48, 10}, "", "31.3", ".33", true},
    {"type 8, t = 84, r = 7.5", false, 84, 7.5, 3, averageType(8),
     "The area of the sector is 41.2 cm . Angle AOB is 84°. Calculate\r  (i) the radius and\r (ii) the perimeter of the sector.\r(Take     = 3.142.)",
     "Arc2", 21, "Radius", "Perimeter", "cm", "", "", "2", "The area of the sector is 41.2 cm",
     {"2", 87, 40}, {"Area: 41.2 cm", 0, 42, 87}, {"84°", 50, 68}, "Area: 41.2 cm", "7.50", "26.00", false},
    {"type 8, t = 45.5, r = 3.2: radius worked back", false, 45.5, 3.2, 3, averageType(8),
     "The area of the sector is 4.1 cm . Angle AOB is 45.5°. Calculate\r  (i) the radius and\r (ii) the perimeter of the sector.\r(Take     = 3.142.)",
     "Arc2", 21, "Radius", "Perimeter", "cm", "", "", "2", "The area of the sector is 4.1 cm",
     {"2", 87, 40}, {"Area: 4.1 cm", 0, 42, 87}, {"45.5°", 50, 68}, "Area: 4.1 cm", "3.21", "8.97", false},
    {"type 8, smallest data", false, 30, 1.1, 1.0, averageType(8),
     "The area of the sector is 0.3 cm . Angle AOB is 30°. Calculate\r  (i) the radius and\r (ii) the perimeter of the sector.\r(Take     = 3.142.)",
     "Arc2", 21, "Radius", "Perimeter", "cm", "", "", "2", "The area of the sector is 0.3 cm",
     {"2", 87, 40}, {"Area: 0.3 cm", 0, 42, 87}, {"30°", 50, 68}, "Area: 0.3 cm", "1.07", "2.70", false},
    {"type 9, t = 72.5, r = 8.4, s = 3.1", false, 72.5, 8.4, 3.1, averageType(9),
     "In the figure, the radii of the arcs are 8.4 cm and 3.1 cm respectively. The angle at the centre is 72.5°. Calculate\r  (a) the perimeter and\r  (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Perimeter", "Shaded area", "cm", "", "2", "", kNone,
     {"3.1", 0, 84, 48}, {"8.4", 86, 80}, {"72.5°", 52, 72}, "", "25.15", "38.57", false},
    {"type 9, smallest data", false, 30, 1.1, 1.0, averageType(9),
     "In the figure, the radii of the arcs are 1.1 cm and 1 cm respectively. The angle at the centre is 30°. Calculate\r  (a) the perimeter and\r  (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Perimeter", "Shaded area", "cm", "", "2", "", kNone,
     {"1", 0, 84, 48}, {"1.1", 86, 80}, {"30°", 52, 72}, "", "1.30", ".05", false},
    {"type 9, wide inner radius label", false, 150, 12, 12, averageType(9),
     "In the figure, the radii of the arcs are 13 cm and 12 cm respectively. The angle at the centre is 150°. Calculate\r  (a) the perimeter and\r  (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Perimeter", "Shaded area", "cm", "", "2", "", kNone,
     {"12", 0, 84, 48}, {"13", 86, 80}, {"150°", 52, 72}, "", "67.46", "32.73", false},
    {"type 10, t = 72.5, r = 8.4, s = 3.1", false, 72.5, 3.1, 8.4, averageType(10),
     "In the figure, the radii of the arcs are 8.4 cm and 3.1 cm respectively. The length of the larger arc is 10.6 cm.\rFind (a) angle AOB and\r        (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Angle AOB", "Shaded area", "°", "", "2", "", kNone,
     {"x", 58, 74}, {"8.4 cm", 86, 80}, {"10.6 cm", 48, 13}, "", "72.3", "38.46", true},
    {"type 10, smallest data: angle worked back", false, 30, 1.1, 1.0, averageType(10),
     "In the figure, the radii of the arcs are 1.1 cm and 1 cm respectively. The length of the larger arc is 0.6 cm.\rFind (a) angle AOB and\r        (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Angle AOB", "Shaded area", "°", "", "2", "", kNone,
     {"x", 58, 74}, {"1.1 cm", 86, 80}, {"0.6 cm", 48, 13}, "", "31.2", ".06", true},
    {"type 10, largest data: a whole arc", false, 150, 12, 12, averageType(10),
     "In the figure, the radii of the arcs are 13 cm and 12 cm respectively. The length of the larger arc is 34 cm.\rFind (a) angle AOB and\r        (b) the area of the shaded part.\r(Take     = 3.142.)",
     "Arc3", 22, "Angle AOB", "Shaded area", "°", "", "2", "", kNone,
     {"x", 58, 74}, {"13 cm", 86, 80}, {"34 cm", 48, 13}, "", "149.8", "32.69", true},
    // Easy level: π = 3.14 throughout; the selector is Rnd() * 10.
    {"easy type 1, t = 72.5, r = 6.4", true, 72.5, 6.4, 3, 0.1,
     "The arc APB, of radius 6.4 cm. subtends an angle of 72.5° at the centre O. Calculate\r  (a) the length of the arc APB and\r  (b) the area of the minor sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"6.4", 78, 50}, {"72.5°", 52, 38}, "", "8.09", "25.90", false},
    {"easy type 2, t = 72.5, r = 6.4", true, 72.5, 6.4, 3, 0.4,
     "An arc with a radius of 6.4 cm, subtends an angle of 72.5° at its centre, O. Find\r  (a) the length of the arc and\r  (b) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"6.4 cm", 0, 68, 36}, {"72.5°", 50, 68}, "", "8.09", "25.90", false},
    {"easy type 3, t = 72.5, r = 6.4", true, 72.5, 6.4, 3, 0.7,
     "The arc APB has a radius of 6.4 cm and subtends an angle of 72.5° at the centre. Calculate\r  (a) the perimeter and\r  (b) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 20, "Perimeter", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"6.4 cm", 0, 68, 36}, {"72.5°", 50, 68}, "", "20.89", "25.90", false},
    {"easy type 3, largest data", true, 150, 12, 12, 0.7,
     "The arc APB has a radius of 13 cm and subtends an angle of 150° at the centre. Calculate\r  (a) the perimeter and\r  (b) the area of the sector.\r(Take     = 3.14.)",
     "Arc2", 20, "Perimeter", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"13 cm", 0, 68, 36}, {"150°", 50, 68}, "", "60.02", "221.11", false},
    {"easy type 4, t = 72.5, r = 6.4", true, 72.5, 6.4, 3, 0.95,
     "The arc APB, of radius 6.4 cm, subtends an angle of 72.5° at the centre O. Calculate\r  (a) the length of the arc AQB and\r  (b) the area of the major sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"6.4", 78, 50}, {"72.5°", 52, 38}, "", "32.10", "102.71", false},
    {"easy type 4, largest data", true, 150, 12, 12, 0.95,
     "The arc APB, of radius 13 cm, subtends an angle of 150° at the centre O. Calculate\r  (a) the length of the arc AQB and\r  (b) the area of the major sector.\r(Take     = 3.14.)",
     "Arc1", 18, "Length of arc", "Area of sector", "cm", "", "2", "", kNone,
     {"", 0, 0}, {"13", 78, 50}, {"150°", 52, 38}, "", "47.62", "309.55", false},
};

} // namespace

class TestSumsArcs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SumAreas> areas;

    // The next sum of the practice with the given draws after the topic draw.
    void nextSum(bool easy, std::vector<double> draws) {
        scriptedSum(6, easy, std::move(draws), *areas);
    }

    // A new practice in a window that has just opened: the rounding note hidden.
    void freshPractice() {
        Module1::moduleStart();
        sums::angleNoteShown = false;
        areas = std::make_unique<SumAreas>();
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        useScratchResources();
    }

    void questionTypes_data() {
        addIndexRows(kCases);
    }

    void questionTypes() {
        QFETCH(int, row);
        const ArcCase& c = kCases[row];
        freshPractice();
        makeFirstSum(6, c.easy, {angleDraw(c.t), radiusDraw(c.first), radiusDraw(c.second), c.selector}, *areas);
        using namespace Module1;
        const QString question = QString::fromUtf8(c.question);
        const QString powXstr = c.powXstr ? QString::fromUtf8(c.powXstr) : QString();
        checkSumRow({.question = question, .figure = c.figure, .help = c.help, .caption1 = c.caption1,
                     .pow1a = c.power1, .caption2 = c.caption2, .pow2a = c.power2, .pow1 = c.pow1,
                     .length = c.length, .breadth = c.breadth, .heigh = c.heigh,
                     .powXstr = powXstr, .powYstr = powXstr,  // the unit stands on the first line
                     .extra = c.extra, .answer1 = c.answer1, .answer2 = c.answer2, .unit1 = c.unit1,
                     .pi = QStringLiteral("π"), .piXstr = QStringLiteral("(Take "), .piYstr = throughTake(question)});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(sums::angleNoteShown, c.note);

        // The π glyph: its anchor ends the question but for the value of π, its line is the
        // question's last, and the glyph is drawn on the pi gap.
        const bool states3142 = Q[N].endsWith(QStringLiteral("(Take     = 3.142.)"));
        QCOMPARE(PiYstr[N], Q[N].chopped(states3142 ? 13 : 12));
        QCOMPARE(PiY[N], anchorY(Q[N]));
        checkPiGlyphInk(areas->canvas2.ink(), PiX[N], PiY[N]);
    }

    // A right-aligned label ends at the same x whatever its width.
    void rightAlignedLabelsEndTogether() {
        freshPractice();
        nextSum(false, {angleDraw(60), radiusDraw(11.5), radiusDraw(11.5), averageType(5)});  // a tie: 12.5
        const int wide = Module1::xbdisplay[1];
        QCOMPARE(Module1::breadth[1], QStringLiteral("12.5 cm"));
        nextSum(false, {angleDraw(60), radiusDraw(9), radiusDraw(3), averageType(5)});
        QCOMPARE(Module1::breadth[2], QStringLiteral("9 cm"));
        QVERIFY(wide < Module1::xbdisplay[2]);
        QCOMPARE(rightAlignedAt(QStringLiteral("12.5 cm"), 36), wide);
    }

    // Strict tests on the raw selector value.
    void selectorBounds_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("draw");
        QTest::addColumn<double>("bound");  // the selector value the draw makes exactly, or -1
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("opening");
        QTest::newRow("1 picks type 2") << false << 0.1 << 1.0 << 18 << "The arc APB, of radius 5 cm, subtends";
        QTest::newRow("9.99 picks type 10") << false << 0.999 << -1.0 << 22 << "In the figure, the radii";
        QTest::newRow("easy: just under 3 picks type 1") << true << 0.2999 << -1.0 << 18 << "The arc APB, of radius 5 cm. subtends";
        QTest::newRow("easy: 3 picks type 2") << true << 0.3 << 3.0 << 18 << "An arc with";
        QTest::newRow("easy: 6 picks type 3") << true << 0.6 << 6.0 << 20 << "The arc APB has a radius";
        QTest::newRow("easy: 9 picks type 4") << true << 0.9 << 9.0 << 18 << "The arc APB, of radius 5 cm, subtends";
    }

    void selectorBounds() {
        QFETCH(bool, easy);
        QFETCH(double, draw);
        QFETCH(double, bound);
        QFETCH(int, help);
        QFETCH(QString, opening);
        freshPractice();
        nextSum(easy, {angleDraw(60), radiusDraw(5), radiusDraw(3), draw});
        // The row shows a strict test only if the selector value is the bound itself.
        if (bound >= 0) QVERIFY2(Module1::a == bound, qPrintable(QString::number(Module1::a, 'g', 17)));
        QVERIFY2(Module1::Q[1].startsWith(opening), qPrintable(Module1::Q[1]));
        QCOMPARE(Module1::w, help);
    }

    // An angle question thrown away as a repeat takes its degree unit and its rounding note
    // with it: the kept type-1 sum is in cm, with a two-decimal first answer and no note.
    void repeatedAngleQuestionIsUndone() {
        freshPractice();
        nextSum(false, {angleDraw(84), radiusDraw(7.5), radiusDraw(3), averageType(7)});
        QCOMPARE(Module1::Unit1[1], QStringLiteral("°"));
        QVERIFY(sums::angleNoteShown);
        sums::angleNoteShown = false;  // the marking hides the note
        Module1::Q[1] = Module1::Q[1].toLower();  // equal to sum 2's first attempt, case aside
        nextSum(false, {angleDraw(84), radiusDraw(7.5), radiusDraw(3), averageType(7),
                        angleDraw(90), radiusDraw(7), radiusDraw(3), averageType(1)});
        using namespace Module1;
        QCOMPARE(N, 2);
        QCOMPARE(Flag, 0);
        QVERIFY(Q[2].startsWith(QStringLiteral("The arc APB, of radius 7 cm, subtends an angle of 90°")));
        QCOMPARE(Unit1[2], QStringLiteral("cm"));
        QCOMPARE(Ans1[2], QStringLiteral("10.99"));
        QCOMPARE(Ans2[2], QStringLiteral("38.47"));
        QVERIFY(!sums::angleNoteShown);
        // Left behind by the thrown attempt; type 1 leaves the length label's place alone.
        QCOMPARE(length[2], QString());
        QCOMPARE(xldisplay[2], 58);
    }

    // A repeat redraw that lands on an angle type again shows the note again.
    void repeatRedrawToAnotherAngleType() {
        freshPractice();
        nextSum(false, {angleDraw(84), radiusDraw(7.5), radiusDraw(3), averageType(7)});
        sums::angleNoteShown = false;
        nextSum(false, {angleDraw(84), radiusDraw(7.5), radiusDraw(3), averageType(7),
                        angleDraw(72.5), radiusDraw(3.1), radiusDraw(8.4), averageType(10)});
        QCOMPARE(Module1::Unit1[2], QStringLiteral("°"));
        QCOMPARE(Module1::Ans1[2], QStringLiteral("72.3"));
        QVERIFY(sums::angleNoteShown);
    }

    // The Easy generator hides the note on a repeat too, and never changes the unit.
    void easyRepeatHidesTheNote() {
        freshPractice();
        nextSum(true, {angleDraw(60), radiusDraw(5), radiusDraw(3), 0.1});
        // An angle sum of another level waits unmarked; a repeat hides its note.
        sums::angleNoteShown = true;
        nextSum(true, {angleDraw(60), radiusDraw(5), radiusDraw(3), 0.1,
                       angleDraw(61), radiusDraw(5), radiusDraw(3), 0.1});
        QVERIFY(Module1::Q[2].contains(QStringLiteral("angle of 61°")));
        QVERIFY(!sums::angleNoteShown);
        QCOMPARE(Module1::Unit1[2], QStringLiteral("cm"));
    }

    // A type that is no angle type leaves the note as it found it when its question is new.
    void otherTypesLeaveTheNoteAlone() {
        freshPractice();
        sums::angleNoteShown = true;
        nextSum(false, {angleDraw(60), radiusDraw(5), radiusDraw(3), averageType(5)});
        QVERIFY(sums::angleNoteShown);
        sums::angleNoteShown = false;
        nextSum(false, {angleDraw(61), radiusDraw(5), radiusDraw(3), averageType(9)});
        QVERIFY(!sums::angleNoteShown);
    }

    // Every expected answer, worked again from the numbers the question states with the π it
    // states, over thousands of sums of both levels.
    void answersFollowFromTheQuestion_data() {
        addLevelRows();
    }

    void answersFollowFromTheQuestion() {
        QFETCH(bool, easy);
        // A pattern is literal text in which "#" stands for a number; the question opens with it.
        auto rx = [](const QString& pattern) { return numbersPattern(pattern, false); };
        auto R1 = [](double x) { return numbers::RoundTo(x, 1); };
        auto R2 = [](double x) { return numbers::RoundTo(x, 2); };
        using Numbers = std::vector<double>;
        struct Kind {
            QRegularExpression pattern;
            const char* figure;
            int help;
            double averagePi;  // the π an Average question of this kind states; 0 for Easy only
            bool easyToo;      // the Easy level asks it too (with π = 3.14)
            bool angle;        // the first answer is an angle
            std::function<std::pair<double, double>(const Numbers&, double)> answers;
        };
        const std::vector<Kind> kinds = {
            {rx("The arc APB, of radius # cm, subtends an angle of #° at the centre O. Calculate\r"
                "  (a) the length of the arc APB and"),
             "Arc1", 18, 3.14, false, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], t = v[1];
                 return std::pair{t / 360 * 2 * pi * r, t / 360 * pi * r * r};
             }},
            {rx("The arc APB, of radius # cm. subtends an angle of #° at the centre O. Calculate\r"
                "  (a) the length of the arc APB and"),
             "Arc1", 18, 0, true, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], t = v[1];
                 return std::pair{t / 360 * 2 * pi * r, t / 360 * pi * r * r};
             }},
            {rx("The arc APB, of radius # cm, subtends an angle of #° at the centre O. Calculate\r"
                "  (a) the length of the arc AQB and"),
             "Arc1", 18, 3.14, true, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], t = v[1];
                 return std::pair{(360 - t) / 360 * 2 * pi * r, (360 - t) / 360 * pi * r * r};
             }},
            {rx("The arc APB is # cm long and subtends an angle of #° at the centre O. Calculate\r"
                "  (a) the radius of the arc and"),
             "Arc1", 19, 3.14, false, false,
             [R2](const Numbers& v, double pi) {
                 const double L = v[0], t = v[1];
                 const double R = R2(L * 360 / t / 2 / pi);
                 return std::pair{R, t / 360 * pi * R * R};
             }},
            {rx("The arc AQB is # cm long. The arc APB subtends an angle of #° at the centre O."),
             "Arc1", 19, 3.14, false, false,
             [R2](const Numbers& v, double pi) {
                 const double M = v[0], t = v[1];
                 const double R = R2(M * 360 / (360 - t) / 2 / pi);
                 return std::pair{R, (360 - t) / 360 * pi * R * R};
             }},
            {rx("The arc APB has a radius of # cm and subtends an angle of #° at the centre. Calculate"),
             "Arc2", 20, 3.142, true, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], t = v[1];
                 return std::pair{t / 360 * 2 * pi * r + 2 * r, t / 360 * pi * r * r};
             }},
            {rx("The arc APB is # cm long and subtends an angle of #° at the centre O. Calculate\r"
                "  (a) its radius and"),
             "Arc2", 20, 3.14, false, false,
             [R2](const Numbers& v, double pi) {
                 const double L = v[0], t = v[1];
                 const double R = R2(L * 360 / t / 2 / pi);
                 return std::pair{R, t / 360 * pi * R * R};
             }},
            {rx("The arc APB is # cm long. Its radius is # cm. Find"), "Arc2", 21, 3.14, false, true,
             [R1](const Numbers& v, double pi) {
                 const double L = v[0], r = v[1];
                 const double X = R1(L * 360 / r / 2 / pi);
                 return std::pair{X, X / 360 * pi * r * r};
             }},
            {rx("The area of the sector is # cm . Angle AOB is #°. Calculate"), "Arc2", 21, 3.142, false, false,
             [R2](const Numbers& v, double pi) {
                 const double A = v[0], t = v[1];
                 const double R = R2(std::sqrt(A * 360 / t / pi));
                 return std::pair{R, t / 360 * 2 * pi * R + 2 * R};
             }},
            {rx("In the figure, the radii of the arcs are # cm and # cm respectively. The angle at the "
                "centre is #°. Calculate"),
             "Arc3", 22, 3.142, false, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], s = v[1], t = v[2];
                 return std::pair{(t / 360 * 2 * pi * r + t / 360 * 2 * pi * s) + 2 * (r - s),
                                  t / 360 * pi * r * r - t / 360 * pi * s * s};
             }},
            {rx("In the figure, the radii of the arcs are # cm and # cm respectively. The length of the "
                "larger arc is # cm.\rFind (a) angle AOB and"),
             "Arc3", 22, 3.142, false, true,
             [R1](const Numbers& v, double pi) {
                 const double r = v[0], s = v[1], arc = v[2];
                 const double t = R1(arc * 360 / r / 2 / pi);
                 return std::pair{t, t / 360 * pi * r * r - t / 360 * pi * s * s};
             }},
            {rx("An arc with a radius of # cm, subtends an angle of #° at its centre, O. Find"), "Arc2", 18, 0,
             true, false,
             [](const Numbers& v, double pi) {
                 const double r = v[0], t = v[1];
                 return std::pair{t / 360 * 2 * pi * r, t / 360 * pi * r * r};
             }},
        };
        // Which kind the sum just made is (from 1), after every check of it.
        auto recheck = [&](int& kindNumber) {
            using namespace Module1;
            const QString& q = Q[N];
            const double piValue = statedPi(q);
            QVERIFY2(piValue != 0, qPrintable(q));
            QRegularExpressionMatch m;
            const Kind* const matched = firstMatching(kinds, &Kind::pattern, q, m);
            QVERIFY2(matched, qPrintable(q));
            const Kind& kind = *matched;
            const int found = int(matched - kinds.data());
            QVERIFY2(easy ? kind.easyToo : kind.averagePi != 0, qPrintable(q));
            QCOMPARE(piValue, easy ? 3.14 : kind.averagePi);
            kindNumber = found + 1;
            Numbers values;
            for (int g = 1; g <= m.lastCapturedIndex(); ++g) values.push_back(m.captured(g).toDouble());
            const auto [an1, an2] = kind.answers(values, piValue);
            const QString unit1 = kind.angle ? QStringLiteral("°") : QStringLiteral("cm");
            const QString want1 = numbers::expectedAnswerText(an1, unit1);
            const QString want2 = numbers::expectedAnswerText(an2, QStringLiteral("cm"));
            QVERIFY2(Ans1[N] == want1 && Ans2[N] == want2,
                     qPrintable(QStringLiteral("%1\nexpected %2 / %3, got %4 / %5").arg(q, want1, want2, Ans1[N], Ans2[N])));
            QCOMPARE(Unit1[N], unit1);
            QCOMPARE(Unit2[N], QStringLiteral("cm"));
            QCOMPARE(sums::angleNoteShown, kind.angle);
            QCOMPARE(pictureName(Fig[N]), QString::fromUtf8(kind.figure));
            // The Easy copy of the sector perimeter has its own help; the rest keep theirs.
            QCOMPARE(w, kind.help);
            QCOMPARE(PiYstr[N], throughTake(q));
        };

        freshPractice();
        const TypeCounts seen = checkSeededRun(
            6, easy, easy ? 6061 : 6160, 6000, questionCheck(recheck), *areas,
            [] { sums::angleNoteShown = false; });  // the marking of the sum before hides the note
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(seen.types.size()), easy ? 4 : 10);
    }

    // 200 sums of one practice never repeat a question, case aside, and are made quickly.
    void twoHundredSumsWithoutRepeats_data() {
        addLevelSeedRows({15}, {16});
    }

    void twoHundredSumsWithoutRepeats() {
        QFETCH(bool, easy);
        QFETCH(unsigned long long, seed);
        freshPractice();
        checkPracticeWithoutRepeats({6}, easy, seed, *areas, Timing::WithinASecond);
    }

    // The selectors' shares: Easy 3, 3, 3 and 1 in ten; Average one in ten each. Each sum opens a
    // practice of its own so that no redraw bends the shares.
    void selectorShares_data() {
        addLevelRows();
    }

    void selectorShares() {
        QFETCH(bool, easy);
        freshPractice();
        // The type from the figure, the help number and the question's wording; each key is
        // numbered as it first comes up.
        std::map<QString, int> numberOf;
        auto typeOf = [&](const QString& key) { return numberOf.try_emplace(key, int(numberOf.size()) + 1).first->second; };
        const TypeCounts counts = countFirstSums(
            6, easy, easy ? 505 : 606, 10000,
            [&] {
                const QString& q = Module1::Q[1];
                QString key = pictureName(Module1::Fig[1]) + "/" + QString::number(Module1::w);
                if (q.contains(QStringLiteral("AQB"))) key += "/major";
                if (q.contains(QStringLiteral("Its radius is")) || q.contains(QStringLiteral("larger arc")))
                    key += "/angle";
                if (q.contains(QStringLiteral("its radius")) || q.contains(QStringLiteral("The area of the sector")))
                    key += "/back";
                return typeOf(key);
            },
            *areas);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(counts.types.size()), easy ? 4 : 10);
        std::map<int, Share> shares;
        if (easy) {
            for (const char* key : {"Arc1/18", "Arc2/18", "Arc2/20"}) shares[typeOf(QString::fromUtf8(key))] = {0.3, 0.03};
            shares[typeOf(QStringLiteral("Arc1/18/major"))] = {0.1, 0.02};
        } else {
            for (const auto& [key, type] : numberOf) shares[type] = {0.1, 0.02};
        }
        checkShares(counts, shares, [&](int type) {
            for (const auto& [key, number] : numberOf)
                if (number == type) return key;
            return QString();
        });
    }

    // The common draw's ranges: t from 30 to 150 and the radii from 1.0 to 12.0, all of one
    // decimal; the first radius is raised by 1 on a tie; r is the larger, s the smaller.
    void drawsStayInRange() {
        seedDraws(77);
        const QRegularExpression angle(QStringLiteral("(\\d+(?:\\.\\d+)?)°"));
        for (int i = 0; i < 3000; ++i) {
            freshPractice();
            session::makeSum({6}, i % 2 == 0, areas->canvases);
            const double d = Module1::d, a2 = Module1::a2;
            QVERIFY(oneDecimal(d) && oneDecimal(a2));
            QVERIFY(a2 >= 1.0 && a2 <= 12.0);
            QVERIFY(d >= 1.0 && (d <= 12.0 || d == a2 + 1));
            QVERIFY(d != a2);
            QCOMPARE(Module1::ht, std::max(d, a2));
            QCOMPARE(Module1::bread, std::min(d, a2));
            const auto m = angle.match(Module1::Q[1]);
            if (m.hasMatch()) {
                const double t = m.captured(1).toDouble();
                QVERIFY2(t >= 30 && t <= 150 && oneDecimal(t), qPrintable(Module1::Q[1]));
            }
        }
    }
    // In the main window the rounding note shows while an angle sum waits for its answers: an
    // OK press with an answer missing leaves it, the marking hides it, and the next sum shows
    // it only if it is an angle sum too.
    void theWindowShowsTheNoteUntilTheMarking() {
        using namespace toolkit;
        Module1::moduleStart();
        sums::angleNoteShown = false;
        Window1::setFontListForTesting([] { return QStringList{QStringLiteral("Nimbus Sans")}; });
        Window1* w = &toolkit::show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto& note = w->get<TextLabel>(QStringLiteral("StaticText37"));
        auto& answer1 = w->get<TextField>(QStringLiteral("Answer1"));
        auto& answer2 = w->get<TextField>(QStringLiteral("Answer2"));
        auto& ok = w->get<PushButton>(QStringLiteral("OKButton"));
        QVERIFY(note.isHidden());
        QCOMPARE(note.text(), QStringLiteral("[Correct to 1 decimal place.]"));

        QTest::keyClicks(&w->get<TextField>(QStringLiteral("NameField")), QStringLiteral("Ann"));
        QTest::mouseClick(&w->get<CheckBox>(QStringLiteral("CheckBox1"), 6), Qt::LeftButton, {}, QPoint(5, 5));
        scriptDraws({0.5, angleDraw(84), radiusDraw(7.5), radiusDraw(3), averageType(7)});
        w->get<PushButton>(QStringLiteral("StartButton")).Push();
        QCOMPARE(Module1::Unit1[1], QStringLiteral("°"));
        QVERIFY(!note.isHidden());
        seedDraws(3);  // the marking's own draws

        answer1.setFocus();
        QTest::keyClicks(&answer1, Module1::Ans1[1]);
        ok.Push();
        QCOMPARE(w->get<TextLabel>(QStringLiteral("RorWStaticText")).text(), QStringLiteral("Please key in both answers."));
        QVERIFY(!note.isHidden());

        QTest::keyClicks(&answer2, Module1::Ans2[1]);
        ok.Push();
        QVERIFY(note.isHidden());

        scriptDraws({0.5, angleDraw(90), radiusDraw(7), radiusDraw(3), averageType(1)});
        w->get<PushButton>(QStringLiteral("ContinueButton")).Push();
        QCOMPARE(Module1::N, 2);
        QVERIFY(note.isHidden());
        seedDraws(4);
        answer1.setFocus();
        QTest::keyClicks(&answer1, QStringLiteral("1"));
        QTest::keyClicks(&answer2, QStringLiteral("1"));
        ok.Push();

        scriptDraws({0.5, angleDraw(72.5), radiusDraw(3.1), radiusDraw(8.4), averageType(10)});
        w->get<PushButton>(QStringLiteral("ContinueButton")).Push();
        QCOMPARE(Module1::N, 3);
        QVERIFY(!note.isHidden());

        Module1::switch_ = 1;  // quitting confirmed: the window may close
        QVERIFY(w->Close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};

QTEST_MAIN(TestSumsArcs)
#include "test_sums_arcs.moc"
