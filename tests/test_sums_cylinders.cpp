// Sums on cylinders (topic 8) at both levels: every question type with scripted draws, the
// π glyph over the gap of the last line, the redraw of repeated questions, and a recomputation
// of the answers from the numbers that the questions state, over thousands of seeded sums.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>

using numbers::expectedAnswerText;
using numbers::RoundTo;
using numbers::Trunc;
using testing_support::afterLabel;
using testing_support::anchorX;
using testing_support::anchorY;
using testing_support::oneDecimal;
using testing_support::rightAlignedAt;

namespace {

const QString CR = QString(QChar(13));
const QString kTake3142 = QStringLiteral("(Take     = 3.142.)");
const QString kTake314 = QStringLiteral("(Take     = 3.14.)");

// Draws that give the wanted sizes (after the topic draw of every sum start).
double below1(double r) {
    if (r > 1 + 1e-9 || r < 0) qFatal("no draw gives this size");
    return r < 1 ? r : 0.9999;
}
double firstDraw(double cm) { return below1((cm * 10 - 10) / 90); }    // d: 1.0 .. 10.0
double secondDraw(double cm) { return below1((cm * 10 - 10) / 110); }  // a2: 1.0 .. 12.0
double thicknessDraw(int mm) { return below1((mm - 1) / 3.0); }       // 1 .. 4 mm
double averageSelector(int type) { return (type - 0.5) / 11; }

QString str(double x) { return numbers::Str(x); }
QString text1(double exact, const QString& unit = QStringLiteral("cm")) { return expectedAnswerText(exact, unit); }

// The π anchor: the question through the "(Take " of its last line.
QString piAnchor(const QString& q) { return q.left(q.lastIndexOf(CR) + 1) + QStringLiteral("(Take "); }

// A figure label and its place (compared where the label shows).
using Label = testing_support::LabelAt;

struct Expected {
    QString q, fig;
    Label length, breadth, heigh;
    QString ans1s, ans2s, unit1 = QStringLiteral("cm"), pow1a, pow2a = QStringLiteral("2"), pow1;
    QString powXstr, powYstr;  // checked, with PowX and PowY, where the type writes them
    QString ans1, ans2;
    int w = 0;
};

struct Case {
    bool easy = false;
    std::vector<double> draws;  // after the topic draw
    Expected e;
};

void makeScripted(testing_support::SumAreas& areas, bool easy, std::vector<double> draws) {
    QCOMPARE(testing_support::scriptedSum(8, easy, std::move(draws), areas), 8);
    QCOMPARE(testing_support::drawsLeft(), std::size_t{0});
}

// True when the ink of the question area holds a drawn pixel in the box around (x, y).
bool inkNear(const testing_support::SumAreas& areas, int x, int y) {
    const QImage& ink = areas.canvas2.ink();
    for (int yy = std::max(0, y - 9); yy <= std::min(ink.height() - 1, y + 1); ++yy)
        for (int xx = std::max(0, x); xx <= std::min(ink.width() - 1, x + 8); ++xx)
            if (qAlpha(ink.pixel(xx, yy)) > 0) return true;
    return false;
}

void compareRecord(const testing_support::SumAreas& areas, const Expected& e) {
    using testing_support::LabelAt;
    testing_support::SumRow row{
        .question = e.q, .figure = e.fig, .help = e.w, .caption1 = e.ans1s, .pow1a = e.pow1a,
        .caption2 = e.ans2s, .pow2a = e.pow2a, .pow1 = e.pow1,
        .length = e.length,
        .breadth = {e.breadth.text, e.breadth.x, e.breadth.y, 0, LabelAt::Always},
        .heigh = {e.heigh.text, e.heigh.x, e.heigh.y, 0, LabelAt::Always},
        .answer1 = e.ans1, .answer2 = e.ans2, .unit1 = e.unit1,
        // The π glyph: on the first blank after "(Take", one line-height below the question's top
        // for every line above the last.
        .pi = QStringLiteral("π"), .piXstr = QStringLiteral("(Take "), .piYstr = piAnchor(e.q)};
    if (!e.powXstr.isEmpty()) {
        row.powXstr = e.powXstr;
        row.powYstr = e.powYstr;
    }
    testing_support::checkSumRow(row);
    if (QTest::currentTestFailed()) return;
    // The π glyph is drawn when the sum is made.
    QVERIFY(areas.canvas2.hasInk());
    QVERIFY2(inkNear(areas, Module1::PiX[Module1::N], Module1::PiY[Module1::N] + 3), "the π glyph at (PiX, PiY + 3)");
}

// ---- The cases of every question type ----

// Types 1 and 2 (and the Easy sums made from them).
Expected solid(bool diameter, double r, double h, bool litres, const QString& take) {
    Expected e;
    const QString size = diameter ? str(2 * r) : str(r);
    const QString what = diameter ? "diameter" : "radius";
    e.q = litres ? "The " + what + " of a solid cylinder is " + size + " cm and its height is " + str(h) +
                       " cm. Calculate" + CR + "  (a) in litres, its volume and" + CR + "  (b) its surface area." + CR + take
                 : "A solid cylinder has a " + what + " of " + size + " cm and a height of " + str(h) + " cm. Calculate" +
                       CR + "  (a) its volume and" + CR + "  (b) its surface area." + CR + take;
    e.fig = "Cylinder1";
    e.breadth = diameter ? Label{"Diameter = " + size + " cm", 17, 88} : Label{"Radius = " + size + " cm", 24, 88};
    e.heigh = {str(h) + " cm", 81, 53};
    e.ans1s = "Volume";
    e.ans2s = "Surface area";
    e.unit1 = litres ? "litres" : "cm";
    e.pow1a = litres ? "" : "3";
    e.w = 27;
    return e;
}

// Types 3 and 4: the stated volume right-aligned at 91 with its raised 3.
Expected solidFromVolume(bool radiusAsked, int v, double given, const QString& a1, const QString& a2) {
    Expected e;
    const QString first = "The volume of a solid cylinder is " + CR;
    e.q = first + QString::number(v) + " cm   and its " + (radiusAsked ? "height" : "radius") + " is " + str(given) +
          " cm. Find" + CR + (radiusAsked ? "  (a) its radius and" : "  (a) its height and") + CR +
          "  (b) its surface area." + CR + kTake3142;
    e.fig = "Cylinder1";
    const QString label = "Volume = " + QString::number(v) + " cm";
    e.breadth = {label, rightAlignedAt(label, 91), 88};
    e.length = {"3", 91, 86};
    e.heigh = radiusAsked ? Label{str(given) + " cm", 81, 53} : Label{"Radius = " + str(given) + " cm", 22, 15};
    e.ans1s = radiusAsked ? "Radius" : "Height";
    e.ans2s = "Surface area";
    e.pow1 = "3";
    e.powXstr = QString::number(v) + " cm";
    e.powYstr = first + e.powXstr;
    e.ans1 = a1;
    e.ans2 = a2;
    e.w = 28;
    return e;
}

// Type 5 (and the Easy water sums).
Expected water(double r, double h, bool litres, const QString& take) {
    Expected e;
    const QString diameter = str(2 * r);
    e.q = litres ? "A cylinder of diameter " + diameter + " cm contains water to a depth of " + str(h) + " cm. Calculate" +
                       CR + "  (a) in litres, the volume of water and" + CR + "  (b) the surface area under water." + CR + take
                 : "The depth of water in a cylinder of diameter " + diameter + " cm, is " + str(h) + " cm. Calculate" + CR +
                       "  (a) the volume of water and" + CR + "  (b) the surface area under water." + CR + take;
    e.fig = "Cylinder2";
    e.breadth = {"Diameter = " + diameter + " cm", 17, 92};
    e.heigh = {str(h) + " cm", 81, 65};
    e.ans1s = "Volume";
    e.ans2s = "Area";
    e.unit1 = litres ? "litres" : "cm";
    e.pow1a = litres ? "" : "3";
    e.w = 29;
    return e;
}

// The volume label of types 6 and 7, placed by the width of its cm form.
void waterLabel(Expected& e, int v, const QString& litresText) {
    const QString cmForm = "Volume = " + QString::number(v) + " cm";
    e.breadth = {litresText.isEmpty() ? cmForm : "Volume = " + litresText, rightAlignedAt(cmForm, 91), 92};
    e.length = {litresText.isEmpty() ? "3" : "", 91, 90};
    e.pow1 = litresText.isEmpty() ? "3" : "";
    e.fig = "Cylinder2";
    e.ans2s = "Area";
    e.w = 29;
}

Expected waterRadius(double h, int v, const QString& litresText, const QString& a1, const QString& a2) {
    Expected e;
    const QString task = " cm. Find" + CR + "  (a) in cm, its radius and" + CR + "  (b) its surface area below water." + CR;
    e.q = litresText.isEmpty()
              ? "A cylinder contains " + QString::number(v) + " cm   of water. The depth of the water is " + str(h) +
                    " cm. Find" + CR + "  (a) the radius of the cylinder and" + CR + "  (b) the surface area below water." +
                    CR + kTake3142
              : "A cylinder contains " + litresText + " of water to a depth of " + str(h) + task + kTake3142;
    waterLabel(e, v, litresText);
    e.heigh = {str(h) + " cm", 80, 66};
    e.ans1s = "Radius";
    e.powXstr = e.powYstr = "A cylinder contains " + QString::number(v) + " cm";
    e.ans1 = a1;
    e.ans2 = a2;
    return e;
}

Expected waterDepth(double r, int v, const QString& litresText, const QString& a1, const QString& a2) {
    Expected e;
    const QString task = " cm. Find" + CR + "  (a) in cm, the depth of the water and" + CR +
                         "  (b) the surface area below water." + CR + kTake3142;
    const QString first = "A cylinder of radius " + str(r) + " cm, contains " + CR;
    if (litresText.isEmpty())
        e.q = first + QString::number(v) + " cm   of water. Find" + CR + "  (a) the depth of the water and" + CR +
              "  (b) the surface area below water." + CR + kTake3142;
    else if (litresText == "1 litre")
        e.q = "One litre of water is poured into a cylinder of radius " + str(r) + task;
    else
        e.q = litresText + " of water are poured into a cylinder of radius " + str(r) + task;
    waterLabel(e, v, litresText);
    e.heigh = {"Radius = " + str(r) + " cm", 22, 15};
    e.ans1s = "Depth of water";
    e.powXstr = QString::number(v) + " cm";
    e.powYstr = first + e.powXstr;
    e.ans1 = a1;
    e.ans2 = a2;
    return e;
}

Expected halfFromVolume(double b, int v, const QString& a1, const QString& a2) {
    Expected e;
    const QString first = "The solid is half a cylinder of diameter" + CR;
    const QString given = str(b) + " cm and volume " + QString::number(v) + " cm";
    e.q = first + given + " . Calculate" + CR + "  (a) its length and" + CR + "  (b) its surface area." + CR + kTake3142;
    e.fig = "Cylinder3";
    e.breadth = {str(b) + " cm", 80, 28};
    const QString label = "Volume = " + QString::number(v) + " cm";
    e.heigh = {label, rightAlignedAt(label, 97), 82};
    e.length = {"3", 97, 80};
    e.ans1s = "Length";
    e.ans2s = "Area";
    e.pow1 = "3";
    e.powXstr = given;
    e.powYstr = first + given;
    e.ans1 = a1;
    e.ans2 = a2;
    e.w = 30;
    return e;
}

Expected half(double b, double h, const QString& take) {
    Expected e;
    e.q = "The solid is half a cylinder of diameter " + str(b) + " cm and length " + str(h) + " cm. Calculate" + CR +
          "  (a) its volume and" + CR + "  (b) its surface area." + CR + take;
    e.fig = "Cylinder3";
    e.breadth = {str(b) + " cm", 80, 28};
    e.heigh = {str(h) + " cm", 68, 65};
    e.ans1s = "Volume";
    e.ans2s = "Surface area";
    e.pow1a = "3";
    e.w = 30;
    return e;
}

Expected container(int t, int radius, double h, bool litres) {
    Expected e;
    const QString diameter = QString::number(2 * radius);
    if (litres) {
        const QString through = "The internal diameter of a cylindrical container made of plastic " + QString::number(t) +
                                " mm thick, is " + diameter + " cm. Its height is " + str(h) + " cm. Calculate" + CR +
                                "  (a) in litres, its capacity and" + CR + "  (b) in cm";
        e.q = through + " , the volume of the plastic." + CR + kTake314;
        e.powXstr = "  (b) in cm";
        e.powYstr = through;
        e.pow1 = "3";
    } else {
        e.q = "A container made of plastic " + QString::number(t) + " mm thick, has a height of " + str(h) +
              " cm and an internal diameter of " + diameter + " cm. Calculate" + CR + "  (a) its capacity and" + CR +
              "  (b) the volume of the plastic." + CR + kTake314;
    }
    e.fig = "Cylinder5";
    e.breadth = {"Internal diameter: " + diameter + " cm", 12, 11};
    e.heigh = {str(h) + " cm", 86, 52};
    e.ans1s = "Capacity";
    e.ans2s = "Vol. of plastic";
    e.unit1 = litres ? "litres" : "cm";
    e.pow1a = litres ? "" : "3";
    e.pow2a = "3";
    e.w = 305;
    return e;
}

Expected can(int t, double h, const QString& capacity, bool litres, const QString& a1, const QString& a2) {
    Expected e;
    if (litres) {
        const QString through = "A cylindrical can made of plastic " + QString::number(t) + " mm thick, has an internal height of " +
                                str(h) + " cm. Its capacity is " + capacity + " litres. Find" + CR +
                                "  (a) in cm, its internal radius and" + CR + "  (b) in cm";
        e.q = through + " , the volume of the plastic." + CR + kTake3142;
        e.powXstr = "  (b) in cm";
        e.powYstr = through;
    } else {
        const QString first = "The capacity of a cylindrical can made" + CR;
        e.powXstr = "of plastic " + QString::number(t) + " mm thick, is " + capacity + " cm";
        e.powYstr = first + e.powXstr;
        e.q = e.powYstr + "   and its internal height is " + str(h) + " cm. Find" + CR + "  (a) its internal radius and" +
              CR + "  (b) the volume of the plastic." + CR + kTake3142;
    }
    e.fig = "Cylinder5";
    e.heigh = {"Internal height: " + str(h) + " cm", 10, 10};
    const QString cmForm = "Capacity: " + capacity + " cm";
    e.breadth = {litres ? "Capacity: " + capacity + " litres" : cmForm, rightAlignedAt(cmForm, 91), 90};
    e.length = {litres ? "" : "3", 91, 88};
    e.ans1s = "Internal radius";
    e.ans2s = "Vol. of plastic";
    e.pow2a = "3";
    e.pow1 = "3";
    e.ans1 = a1;
    e.ans2 = a2;
    e.w = 305;
    return e;
}

std::vector<std::pair<const char*, Case>> cases() {
    std::vector<std::pair<const char*, Case>> rows;
    auto add = [&](const char* name, bool easy, std::vector<double> draws, Expected e) {
        rows.push_back({name, Case{easy, std::move(draws), std::move(e)}});
    };
    auto sizes = [](double first, double second) { return std::vector<double>{firstDraw(first), secondDraw(second)}; };
    auto with = [](std::vector<double> v, std::initializer_list<double> more) {
        v.insert(v.end(), more);
        return v;
    };

    // Type 1: radius and height; litres above 1004 cm3.
    {
        Expected e = solid(false, 3.5, 8, false, kTake3142);
        e.ans1 = text1(((3.142 * 3.5) * 3.5) * 8);
        e.ans2 = text1(6.284 * 3.5 * 3.5 + 6.284 * 3.5 * 8);
        add("t1 radius 3.5, height 8", false, with(sizes(3.5, 8), {averageSelector(1)}), e);
    }
    {
        Expected e = solid(false, 6, 10, true, kTake3142);
        e.ans1 = "1.13";  // 1.13112 litres
        e.ans2 = "603.26";
        add("t1 radius 6, height 10: litres", false, with(sizes(10, 6), {averageSelector(1)}), e);
    }
    {
        Expected e = solid(false, 1, 1.1, false, kTake3142);
        e.ans1 = "3.46";
        e.ans2 = "13.20";  // 13.1964
        add("t1 smallest", false, with(sizes(1, 1.1), {0.0}), e);
    }
    {
        Expected e = solid(false, 10, 12, true, kTake3142);
        e.ans1 = "3.77";  // 3.7704
        e.ans2 = "1382.48";
        add("t1 largest", false, with(sizes(10, 12), {averageSelector(1)}), e);
    }
    // Type 2: the diameter; the answers are those of type 1.
    {
        // The tie 4.5 and 4.5 gives the radius 4.5 and the height 5.5.
        Expected e = solid(true, 4.5, 5.5, false, kTake3142);
        e.ans1 = text1(((3.142 * 4.5) * 4.5) * 5.5);
        e.ans2 = text1(6.284 * 4.5 * 4.5 + 6.284 * 4.5 * 5.5);
        add("t2 tie 4.5: diameter 9, height 5.5", false, with(sizes(4.5, 4.5), {averageSelector(2)}), e);
    }
    {
        Expected e = solid(true, 6, 10, true, kTake3142);
        e.ans1 = "1.13";
        e.ans2 = "603.26";
        add("t2 diameter 12, height 10: litres", false, with(sizes(6, 10), {averageSelector(2)}), e);
    }
    {
        Expected e = solid(true, 10, 11, true, kTake3142);  // the tie 10 and 10
        e.ans1 = text1(((3.142 * 10) * 10) * 11 / 1000, "litres");
        e.ans2 = text1(6.284 * 10 * 10 + 6.284 * 10 * 11);
        add("t2 tie 10: radius 10, height 11", false, with(sizes(10, 10), {averageSelector(2)}), e);
    }
    // Types 3 and 4: the answer worked back from the whole-number volume.
    add("t3 radius 4, height 9: volume 452", false, with(sizes(4, 9), {averageSelector(3)}),
        solidFromVolume(true, 452, 9, "4", "326.77"));
    add("t3 radius 1, height 1.1: volume 3, radius .93", false, with(sizes(1, 1.1), {averageSelector(3)}),
        solidFromVolume(true, 3, 1.1, ".93", "11.86"));
    add("t4 radius 4, height 9: height 8.99", false, with(sizes(4, 9), {averageSelector(4)}),
        solidFromVolume(false, 452, 4, "8.99", "326.52"));
    add("t4 radius 2.5, height 7.3: height 7.28", false, with(sizes(2.5, 7.3), {0.3636}),
        solidFromVolume(false, 143, 2.5, "7.28", text1(6.284 * 2.5 * 2.5 + 6.284 * 2.5 * 7.28)));
    // Type 5: water, litres above 1004 cm3 (not 1000).
    {
        Expected e = water(3.5, 8.2, false, kTake3142);
        e.ans1 = text1(((3.142 * 3.5) * 3.5) * 8.2);
        e.ans2 = "218.84";  // 218.8403
        add("t5 diameter 7, depth 8.2", false, with(sizes(3.5, 8.2), {averageSelector(5)}), e);
    }
    {
        Expected e = water(6.4, 7.8, false, kTake3142);  // 1003.83 cm3
        e.ans1 = text1(((3.142 * 6.4) * 6.4) * 7.8);
        e.ans2 = text1(((3.142 * 6.4) * 6.4) + ((6.284 * 6.4) * 7.8));
        add("t5 1003.8 cm3 stays in cm3", false, with(sizes(6.4, 7.8), {4.0 / 11}), e);
    }
    {
        Expected e = water(5.8, 9.5, true, kTake3142);  // 1004.12 cm3
        e.ans1 = text1(((3.142 * 5.8) * 5.8) * 9.5 / 1000, "litres");
        e.ans2 = text1(((3.142 * 5.8) * 5.8) + ((6.284 * 5.8) * 9.5));
        add("t5 1004.1 cm3 in litres", false, with(sizes(5.8, 9.5), {averageSelector(5)}), e);
    }
    {
        Expected e = water(6.5, 9, true, kTake3142);
        e.ans1 = text1(((3.142 * 6.5) * 6.5) * 9 / 1000, "litres");
        e.ans2 = text1(((3.142 * 6.5) * 6.5) + ((6.284 * 6.5) * 9));
        add("t5 diameter 13, depth 9: litres", false, with(sizes(9, 6.5), {averageSelector(5)}), e);
    }
    // Type 6: water stated in litres to one decimal above 1000 cm3 (not 1004).
    add("t6 radius 6, depth 10: 1.1 litres, radius 5.92", false, with(sizes(6, 10), {averageSelector(6)}),
        waterRadius(10, 1131, "1.1 litres", "5.92", text1(((3.142 * 5.92) * 5.92) + ((6.284 * 5.92) * 10))));
    add("t6 radius 4, depth 9.5: 477 cm3", false, with(sizes(4, 9.5), {averageSelector(6)}),
        waterRadius(9.5, 477, "", "4", "289.06"));
    {
        const double r = RoundTo(std::sqrt((1000 / 9.8) / 3.142), 2);  // 5.70
        add("t6 1000 cm3 stays in cm3", false, with(sizes(5.7, 9.8), {averageSelector(6)}),
            waterRadius(9.8, 1000, "", "5.70", text1(((3.142 * r) * r) + ((6.284 * r) * 9.8))));
    }
    {
        const double r = RoundTo(std::sqrt(((1 * 1000) / 10.2) / 3.142), 2);  // 5.59
        add("t6 1005 cm3: one litre", false, with(sizes(5.6, 10.2), {averageSelector(6)}),
            waterRadius(10.2, 1005, "1 litre", "5.59", text1(((3.142 * r) * r) + ((6.284 * r) * 10.2))));
    }
    {
        // A whole number of litres prints without a point.
        const double r = RoundTo(std::sqrt(((2 * 1000) / 10.2) / 3.142), 2);
        add("t6 2000 cm3: 2 litres", false, with(sizes(7.9, 10.2), {averageSelector(6)}),
            waterRadius(10.2, 2000, "2 litres", text1(r), text1(((3.142 * r) * r) + ((6.284 * r) * 10.2))));
    }
    // Type 7: the depth of the water poured in.
    add("t7 radius 5.5, 1035 cm3: one litre", false, with(sizes(5.5, 10.9), {averageSelector(7)}),
        waterDepth(5.5, 1035, "1 litre", "10.52", "458.64"));
    add("t7 radius 6, 1131 cm3: 1.1 litres", false, with(sizes(6, 10), {averageSelector(7)}),
        waterDepth(6, 1131, "1.1 litres", "9.72", text1(((3.142 * 6) * 6) + ((6.284 * 6) * 9.72))));
    add("t7 radius 4, 477 cm3: depth 9.49", false, with(sizes(4, 9.5), {averageSelector(7)}),
        waterDepth(4, 477, "", "9.49", "288.81"));
    {
        // 1050 cm3 is half a tenth of a litre more than 1: it rounds up, to 1.1 litres.
        const double depth = RoundTo((((1.1 * 1000) / 6.2) / 6.2) / 3.142, 2);
        add("t7 1050 cm3: 1.1 litres", false, with(sizes(6.2, 8.7), {averageSelector(7)}),
            waterDepth(6.2, 1050, "1.1 litres", text1(depth), text1(((3.142 * 6.2) * 6.2) + ((6.284 * 6.2) * depth))));
    }
    // Type 8: half a cylinder, its length from the whole-number volume (never 0).
    add("t8 diameter 1, length 1.1: volume 1", false, with(sizes(1, 1.1), {averageSelector(8)}),
        halfFromVolume(1, 1, "2.55", "7.34"));
    add("t8 diameter 2.8, length 5.2: volume 16", false, with(sizes(2.8, 5.2), {averageSelector(8)}),
        halfFromVolume(2.8, 16, "5.20", "43.59"));
    add("t8 diameter 2.8, length 5.1: volume floored to 15", false, with(sizes(2.8, 5.1), {averageSelector(8)}),
        halfFromVolume(2.8, 15, "4.87", text1(((3.142 * 1.4 * 1.4) + (3.142 * 1.4 * 4.87)) + 2.8 * 4.87)));
    add("t8 diameter 10, length 12: volume 471, length 11.99", false, with(sizes(10, 12), {averageSelector(8)}),
        halfFromVolume(10, 471, "11.99", "386.81"));
    // Type 9: half a cylinder, volume and surface area.
    {
        Expected e = half(2.4, 8.8, kTake3142);
        e.ans1 = text1(((3.142 * 2.4) * 2.4) * 8.8 / 8);
        e.ans2 = "58.82";  // 58.824
        add("t9 diameter 2.4, length 8.8", false, with(sizes(2.4, 8.8), {averageSelector(9)}), e);
    }
    {
        Expected e = half(10, 12, kTake3142);
        e.ans1 = "471.30";
        e.ans2 = "387.07";
        add("t9 diameter 10, length 12: still cm3", false, with(sizes(10, 12), {averageSelector(9)}), e);
    }
    // Type 10: the container, π 3.14; the thickness is drawn after the radius is rounded.
    {
        Expected e = container(3, 7, 11.3, true);
        const double cap = ((3.14 * 7) * 7) * (11.3 - 0.3);
        e.ans1 = text1(cap / 1000, "litres");
        e.ans2 = text1(((3.14 * 7.3) * 7.3) * 11.3 - cap);
        add("t10 radius 7.2, height 11.4, 3 mm: litres", false, with(sizes(7.2, 11.4), {averageSelector(10), thicknessDraw(3)}), e);
    }
    {
        // The radius rounds to 6 and the internal height to 9: 1017.36 cm3, the smallest
        // capacity above 1004 that the draws can give.
        Expected e = container(1, 6, 9.1, true);
        const double cap = ((3.14 * 6) * 6) * (9.1 - 0.1);
        e.ans1 = "1.02";
        e.ans2 = text1(((3.14 * 6.1) * 6.1) * 9.1 - cap);
        add("t10 radius 5.9, height 9.2, 1 mm: litres", false, with(sizes(5.9, 9.2), {averageSelector(10), thicknessDraw(1)}), e);
    }
    {
        Expected e = container(2, 5, 12.2, false);
        const double cap = ((3.14 * 5) * 5) * (12.2 - 0.2);
        e.ans1 = text1(cap);
        e.ans2 = text1(((3.14 * 5.2) * 5.2) * 12.2 - cap);
        add("t10 radius 5, height 12, 2 mm: 942 cm3", false, with(sizes(5, 12), {averageSelector(10), thicknessDraw(2)}), e);
    }
    {
        Expected e = container(1, 1, 1.1, false);
        e.ans1 = "3.14";
        e.ans2 = "1.04";  // 1.03934
        add("t10 smallest, 1 mm", false, with(sizes(1, 1.1), {averageSelector(10), thicknessDraw(1)}), e);
    }
    {
        Expected e = container(4, 10, 12.4, true);
        const double cap = ((3.14 * 10) * 10) * (12.4 - 0.4);
        e.ans1 = text1(cap / 1000, "litres");
        e.ans2 = text1(((3.14 * 10.4) * 10.4) * 12.4 - cap);
        add("t10 largest, 4 mm", false, with(sizes(10, 12), {averageSelector(10), thicknessDraw(4)}), e);
    }
    // Type 11: the can; the thickness is drawn first; answers from the stated capacity.
    add("t11 radius 5.7, height 11, 2 mm: 1.12 litres", false,
        with(sizes(5.7, 11), {averageSelector(11), thicknessDraw(2)}),
        can(2, 11, "1.12", true, "5.69", "100.83"));
    add("t11 radius 5.5, height 10.6, 1 mm: 1.01 litres", false,
        with(sizes(5.5, 10.6), {averageSelector(11), thicknessDraw(1)}),
        can(1, 10.6, "1.01", true, "5.51", "48.07"));
    add("t11 radius 5.8, height 9.5, 4 mm: 1004 cm3", false,
        with(sizes(5.8, 9.5), {0.9999999, thicknessDraw(4)}),
        can(4, 9.5, "1004", false, "5.80", text1(((3.142 * 6.2) * 6.2) * 9.9 - 1004)));
    add("t11 radius 4, height 6, 1 mm: 301 cm3", false,
        with(sizes(4, 6), {10.0 / 11, thicknessDraw(1)}),
        can(1, 6, "301", false, "4", "21.18"));

    {
        // 1005 cm3 is half a hundredth of a litre above 1: it rounds up, to 1.01 litres.
        const double r = RoundTo(std::sqrt(1010 / 8.6 / 3.142), 2);
        add("t11 1005 cm3: 1.01 litres", false, with(sizes(6.1, 8.6), {averageSelector(11), thicknessDraw(3)}),
            can(3, 8.6, "1.01", true, text1(r), text1(((3.142 * (r + 0.3)) * (r + 0.3)) * (8.6 + 0.3) - 1010)));
    }
    // Easy: π 3.14; the selector 3 in 10 each for types 1, 2 and 5, 1 in 10 for type 9.
    {
        Expected e = solid(false, 2.5, 7.3, false, kTake314);
        e.ans1 = text1(3.14 * 2.5 * 2.5 * 7.3);
        e.ans2 = text1(6.28 * 2.5 * 2.5 + 6.28 * 2.5 * 7.3);
        add("easy t1 radius 2.5, height 7.3", true, with(sizes(2.5, 7.3), {0.1}), e);
        add("easy t1 just below 3", true, with(sizes(2.5, 7.3), {0.2999999}), e);
    }
    {
        Expected e = solid(false, 6, 10, true, kTake314);
        e.ans1 = "1.13";  // 1.1304 litres
        e.ans2 = "602.88";
        add("easy t1 radius 6, height 10: litres", true, with(sizes(6, 10), {0.0}), e);
    }
    {
        Expected e = solid(true, 2.5, 7.3, false, kTake314);
        e.ans1 = text1(3.14 * 2.5 * 2.5 * 7.3);
        e.ans2 = text1(6.28 * 2.5 * 2.5 + 6.28 * 2.5 * 7.3);
        add("easy t2 exactly 3", true, with(sizes(2.5, 7.3), {0.3}), e);
        add("easy t2 just below 6", true, with(sizes(2.5, 7.3), {0.5999999}), e);
    }
    {
        Expected e = water(3, 8, false, kTake314);
        e.ans1 = "226.08";
        e.ans2 = "178.98";
        add("easy t5 exactly 6", true, with(sizes(3, 8), {0.6}), e);
        add("easy t5 just below 9", true, with(sizes(3, 8), {0.8999999}), e);
    }
    {
        Expected e = water(6.5, 9, true, kTake314);
        e.ans1 = text1(3.14 * 6.5 * 6.5 * 9 / 1000, "litres");
        e.ans2 = text1(3.14 * 6.5 * 6.5 + 6.28 * 6.5 * 9);
        add("easy t5 litres", true, with(sizes(6.5, 9), {0.7}), e);
    }
    {
        Expected e = half(4, 9, kTake314);
        e.ans1 = "56.52";
        e.ans2 = "105.08";
        add("easy t9 exactly 9", true, with(sizes(4, 9), {0.9}), e);
        add("easy t9 near 10", true, with(sizes(4, 9), {0.9999999}), e);
    }
    return rows;
}

// ---- Recomputation from the question text ----

const QString kNum = QStringLiteral("(\\d+(?:\\.\\d+)?)");

QRegularExpression pattern(const QString& p) {
    return QRegularExpression("^" + QRegularExpression::escape(p).replace(QStringLiteral("\\%N"), kNum) + "$");
}

struct Pattern {
    int type;
    int wording;  // 0 cm3, 1 litres, 2 one litre
    QRegularExpression re;
};

const std::vector<Pattern>& patterns() {
    const QString take = "\r(Take     = %N.)";
    static const std::vector<Pattern> all{
        {1, 0, pattern("A solid cylinder has a radius of %N cm and a height of %N cm. Calculate\r  (a) its volume and\r  (b) its surface area." + take)},
        {1, 1, pattern("The radius of a solid cylinder is %N cm and its height is %N cm. Calculate\r  (a) in litres, its volume and\r  (b) its surface area." + take)},
        {2, 0, pattern("A solid cylinder has a diameter of %N cm and a height of %N cm. Calculate\r  (a) its volume and\r  (b) its surface area." + take)},
        {2, 1, pattern("The diameter of a solid cylinder is %N cm and its height is %N cm. Calculate\r  (a) in litres, its volume and\r  (b) its surface area." + take)},
        {3, 0, pattern("The volume of a solid cylinder is \r%N cm   and its height is %N cm. Find\r  (a) its radius and\r  (b) its surface area." + take)},
        {4, 0, pattern("The volume of a solid cylinder is \r%N cm   and its radius is %N cm. Find\r  (a) its height and\r  (b) its surface area." + take)},
        {5, 0, pattern("The depth of water in a cylinder of diameter %N cm, is %N cm. Calculate\r  (a) the volume of water and\r  (b) the surface area under water." + take)},
        {5, 1, pattern("A cylinder of diameter %N cm contains water to a depth of %N cm. Calculate\r  (a) in litres, the volume of water and\r  (b) the surface area under water." + take)},
        {6, 0, pattern("A cylinder contains %N cm   of water. The depth of the water is %N cm. Find\r  (a) the radius of the cylinder and\r  (b) the surface area below water." + take)},
        {6, 1, pattern("A cylinder contains %N litres of water to a depth of %N cm. Find\r  (a) in cm, its radius and\r  (b) its surface area below water." + take)},
        {6, 2, pattern("A cylinder contains %N litre of water to a depth of %N cm. Find\r  (a) in cm, its radius and\r  (b) its surface area below water." + take)},
        {7, 0, pattern("A cylinder of radius %N cm, contains \r%N cm   of water. Find\r  (a) the depth of the water and\r  (b) the surface area below water." + take)},
        {7, 1, pattern("%N litres of water are poured into a cylinder of radius %N cm. Find\r  (a) in cm, the depth of the water and\r  (b) the surface area below water." + take)},
        {7, 2, pattern("One litre of water is poured into a cylinder of radius %N cm. Find\r  (a) in cm, the depth of the water and\r  (b) the surface area below water." + take)},
        {8, 0, pattern("The solid is half a cylinder of diameter\r%N cm and volume %N cm . Calculate\r  (a) its length and\r  (b) its surface area." + take)},
        {9, 0, pattern("The solid is half a cylinder of diameter %N cm and length %N cm. Calculate\r  (a) its volume and\r  (b) its surface area." + take)},
        {10, 0, pattern("A container made of plastic %N mm thick, has a height of %N cm and an internal diameter of %N cm. Calculate\r  (a) its capacity and\r  (b) the volume of the plastic." + take)},
        {10, 1, pattern("The internal diameter of a cylindrical container made of plastic %N mm thick, is %N cm. Its height is %N cm. Calculate\r  (a) in litres, its capacity and\r  (b) in cm , the volume of the plastic." + take)},
        {11, 0, pattern("The capacity of a cylindrical can made\rof plastic %N mm thick, is %N cm   and its internal height is %N cm. Find\r  (a) its internal radius and\r  (b) the volume of the plastic." + take)},
        {11, 1, pattern("A cylindrical can made of plastic %N mm thick, has an internal height of %N cm. Its capacity is %N litres. Find\r  (a) in cm, its internal radius and\r  (b) in cm , the volume of the plastic." + take)},
    };
    return all;
}

// Identifies the question type from its text, recomputes everything the pupil is shown from
// the stated numbers and compares; returns the type (0 after a failure).
int checkAgainstQuestion(bool easy) {
    using namespace Module1;
    const QString& q = Q[N];
    QRegularExpressionMatch m;
    const Pattern* found = testing_support::firstMatching(patterns(), &Pattern::re, q, m);
    if (!found) {
        QTest::qFail(qPrintable("no known wording: " + q), __FILE__, __LINE__);
        return 0;
    }
    const int type = found->type;
    bool ok = true;
    auto check = [&](bool good, const char* what) {
        if (!good && ok) QTest::qFail(qPrintable(QString("type %1: %2").arg(type).arg(what)), __FILE__, __LINE__);
        ok = ok && good;
    };
    auto num = [&](int i) { return m.captured(i).toDouble(); };
    const int last = m.lastCapturedIndex();
    const double pi = num(last);
    const double statedPi = easy || type == 10 ? 3.14 : 3.142;
    check(pi == statedPi, "the value of π in the last line");
    const double twoPi = statedPi == 3.14 ? 6.28 : 6.284;
    check(!easy || type == 1 || type == 2 || type == 5 || type == 9, "Easy types");

    const QString cm = QStringLiteral("cm");
    double an1 = 0, an2 = 0;
    QString unit1 = cm, pow1a, pow2a = "2", pow1, ans1s, ans2s, fig;
    Label len, bre, hei;
    QString powXstr, powYstr;
    int help = 0;
    auto askedVolume = [&](double v) {
        check((found->wording == 1) == (v > 1004), "litres exactly above 1004 cm3");
        if (v > 1004) {
            unit1 = "litres";
            return v / 1000;
        }
        pow1a = "3";
        return v;
    };
    switch (type) {
    case 1: case 2: {
        const double r = type == 1 ? num(1) : num(1) / 2, h = num(2);
        check(oneDecimal(r) && r < h && r >= 1 && r <= 10 && h <= 12, "radius below height, in range");
        an1 = askedVolume(((pi * r) * r) * h);
        an2 = twoPi * r * r + twoPi * r * h;
        ans1s = "Volume";
        ans2s = "Surface area";
        fig = "Cylinder1";
        help = 27;
        bre = type == 1 ? Label{"Radius = " + m.captured(1) + " cm", 24, 88} : Label{"Diameter = " + m.captured(1) + " cm", 17, 88};
        hei = {m.captured(2) + " cm", 81, 53};
        break;
    }
    case 3: case 4: {
        const double v = num(1), given = num(2);
        if (type == 3) {
            const double r = RoundTo(std::sqrt(v / given / 3.142), 2);
            an1 = r;
            an2 = 6.284 * r * r + 6.284 * r * given;
            ans1s = "Radius";
            hei = {m.captured(2) + " cm", 81, 53};
        } else {
            const double h = RoundTo(v / given / given / 3.142, 2);
            an1 = h;
            an2 = 6.284 * given * given + 6.284 * given * h;
            ans1s = "Height";
            hei = {"Radius = " + m.captured(2) + " cm", 22, 15};
        }
        ans2s = "Surface area";
        fig = "Cylinder1";
        help = 28;
        bre = {"Volume = " + m.captured(1) + " cm", rightAlignedAt("Volume = " + m.captured(1) + " cm", 91), 88};
        len = {"3", 91, 86};
        pow1 = "3";
        powXstr = m.captured(1) + " cm";
        powYstr = "The volume of a solid cylinder is " + CR + powXstr;
        break;
    }
    case 5: {
        const double r = num(1) / 2, h = num(2);
        an1 = askedVolume(((pi * r) * r) * h);
        an2 = ((pi * r) * r) + ((twoPi * r) * h);
        ans1s = "Volume";
        ans2s = "Area";
        fig = "Cylinder2";
        help = 29;
        bre = {"Diameter = " + m.captured(1) + " cm", 17, 92};
        hei = {m.captured(2) + " cm", 81, 65};
        break;
    }
    case 6: case 7: {
        // Water in cm3 up to 1000, else in litres to one decimal ("1 litre" when it reads 1).
        const bool litres = found->wording != 0;
        double given = 0, cm3 = 0;
        QString volumeText;
        if (type == 6) {
            given = num(2);  // the depth
            cm3 = litres ? num(1) * 1000 : num(1);
            volumeText = litres ? m.captured(1) + (num(1) == 1 ? " litre" : " litres") : m.captured(1) + " cm";
        } else if (found->wording == 0) {
            given = num(1);  // the radius
            cm3 = num(2);
            volumeText = m.captured(2) + " cm";
        } else {
            given = found->wording == 2 ? num(1) : num(2);
            cm3 = found->wording == 2 ? 1000 : num(1) * 1000;
            volumeText = found->wording == 2 ? "1 litre" : m.captured(1) + " litres";
        }
        if (litres) {
            check(found->wording == 2 ? true : cm3 != 1000 && oneDecimal(cm3 / 1000), "litres to one decimal, not 1");
            if (type == 6) check(found->wording != 2 || num(1) == 1, "one litre reads 1");
        } else {
            check(cm3 == std::floor(cm3) && cm3 <= 1000, "whole cm3 up to 1000");
        }
        if (type == 6) {
            const double r = RoundTo(std::sqrt((cm3 / given) / 3.142), 2);
            an1 = r;
            an2 = ((3.142 * r) * r) + ((6.284 * r) * given);
            ans1s = "Radius";
            hei = {str(given) + " cm", 80, 66};
        } else {
            const double depth = RoundTo(((cm3 / given) / given) / 3.142, 2);
            an1 = depth;
            an2 = ((3.142 * given) * given) + ((6.284 * given) * depth);
            ans1s = "Depth of water";
            hei = {"Radius = " + str(given) + " cm", 22, 15};
        }
        ans2s = "Area";
        fig = "Cylinder2";
        help = 29;
        // The label's x follows the cm form, whose volume a litres question does not state.
        bre = {"Volume = " + volumeText, litres ? xbdisplay[N] : rightAlignedAt("Volume = " + volumeText, 91), 92};
        len = {litres ? "" : "3", 91, 90};
        pow1 = litres ? "" : "3";
        if (!litres) {
            powXstr = type == 6 ? "A cylinder contains " + m.captured(1) + " cm" : m.captured(2) + " cm";
            powYstr = type == 6 ? powXstr : "A cylinder of radius " + m.captured(1) + " cm, contains " + CR + powXstr;
        }
        break;
    }
    case 8: {
        const double b = num(1), v = num(2);
        const double r = b / 2;
        const double l = RoundTo(v * 2 / 3.142 / r / r, 2);
        check(v >= 1 && v == std::floor(v), "a whole volume of at least 1 cm3");
        an1 = l;
        an2 = ((3.142 * r * r) + (3.142 * r * l)) + b * l;
        ans1s = "Length";
        ans2s = "Area";
        fig = "Cylinder3";
        help = 30;
        bre = {m.captured(1) + " cm", 80, 28};
        hei = {"Volume = " + m.captured(2) + " cm", rightAlignedAt("Volume = " + m.captured(2) + " cm", 97), 82};
        len = {"3", 97, 80};
        pow1 = "3";
        powXstr = m.captured(1) + " cm and volume " + m.captured(2) + " cm";
        powYstr = "The solid is half a cylinder of diameter" + CR + powXstr;
        break;
    }
    case 9: {
        const double b = num(1), h = num(2);
        an1 = ((pi * b) * b) * h / 8;
        an2 = (((pi * b) * b) / 4 + ((pi * b) / 2) * h) + b * h;
        pow1a = "3";
        ans1s = "Volume";
        ans2s = "Surface area";
        fig = "Cylinder3";
        help = 30;
        bre = {m.captured(1) + " cm", 80, 28};
        hei = {m.captured(2) + " cm", 68, 65};
        break;
    }
    case 10: {
        const bool litres = found->wording == 1;
        const double t = num(1);
        const double outerHeight = litres ? num(3) : num(2), diameter = litres ? num(2) : num(3);
        const double r = diameter / 2;
        // The height is a whole internal height and the base.
        const double h = numbers::Round(outerHeight - t / 10) + t / 10;
        check(t >= 1 && t <= 4 && r == std::floor(r) && str(h) == str(outerHeight), "whole radius and internal height");
        const double capacity = ((3.14 * r) * r) * (h - t / 10);
        const double outside = ((3.14 * (r + t / 10)) * (r + t / 10)) * h;
        an1 = askedVolume(capacity);
        an2 = outside - capacity;
        ans1s = "Capacity";
        ans2s = "Vol. of plastic";
        pow2a = "3";
        fig = "Cylinder5";
        help = 305;
        bre = {"Internal diameter: " + str(diameter) + " cm", 12, 11};
        hei = {str(outerHeight) + " cm", 86, 52};
        pow1 = litres ? "3" : "";
        if (litres) {
            powXstr = "  (b) in cm";
            powYstr = q.left(q.indexOf("  (b) in cm") + 11);
        }
        break;
    }
    default: {
        const bool litres = found->wording == 1;
        const double t = num(1);
        const double h = litres ? num(2) : num(3);
        const double capacity = litres ? num(3) * 1000 : num(2);
        check(litres ? capacity > 1000 : capacity <= 1004, "litres above 1004 cm3");
        const double r = RoundTo(std::sqrt(capacity / h / 3.142), 2);
        const double outside = ((3.142 * (r + t / 10)) * (r + t / 10)) * (h + t / 10);
        an1 = r;
        an2 = outside - capacity;
        ans1s = "Internal radius";
        ans2s = "Vol. of plastic";
        pow2a = "3";
        fig = "Cylinder5";
        help = 305;
        const QString stated = litres ? m.captured(3) : m.captured(2);
        hei = {"Internal height: " + str(h) + " cm", 10, 10};
        bre = {"Capacity: " + stated + (litres ? " litres" : " cm"), rightAlignedAt("Capacity: " + stated + " cm", 91), 90};
        len = {litres ? "" : "3", 91, 88};
        pow1 = "3";
        powXstr = litres ? "  (b) in cm" : "of plastic " + m.captured(1) + " mm thick, is " + stated + " cm";
        powYstr = litres ? q.left(q.indexOf("  (b) in cm") + 11) : "The capacity of a cylindrical can made" + CR + powXstr;
        break;
    }
    }
    check(Ans1[N] == expectedAnswerText(an1, unit1), "first answer");
    check(Ans2[N] == expectedAnswerText(an2, cm), "second answer");
    check(Unit1[N] == unit1 && Unit2[N] == cm, "units");
    check(Pow1a[N] == pow1a && Pow2a[N] == pow2a, "unit powers");
    check(Ans1s[N] == ans1s && Ans2s[N] == ans2s, "captions");
    check(w == help, "help number");
    check(Fig[N] == Pictures::byName(fig), "figure");
    using testing_support::labelMatches;
    check(labelMatches(len, length[N], xldisplay[N], yldisplay[N]), "length label");
    check(labelMatches(bre, breadth[N], xbdisplay[N], ybdisplay[N]), "breadth label");
    check(labelMatches(hei, heigh[N], xhDisplay[N], yhDisplay[N]), "heigh label");
    check(Pow1[N] == pow1, "raised digit");
    if (!pow1.isEmpty()) {
        check(PowXstr[N] == powXstr && PowYstr[N] == powYstr, "superscript anchors");
        check(PowX[N] == anchorX(powXstr) && PowY[N] == anchorY(powYstr), "superscript place");
    }
    check(Pi[N] == QStringLiteral("π") && PiXstr[N] == "(Take " && PiYstr[N] == piAnchor(q), "π anchors");
    check(PiX[N] == anchorX("(Take ") && PiY[N] == anchorY(piAnchor(q)), "π place");
    check(Flag == 0, "no repeat flag");
    return ok ? type : 0;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class CylindersSumsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::registerMapping();
        testing_support::useScratchResources();
    }
    void init() { Module1::moduleStart(); }

    void questionTypes_data() {
        QTest::addColumn<Case>("c");
        for (const auto& [name, c] : cases()) QTest::newRow(name) << c;
    }
    void questionTypes() {
        QFETCH(Case, c);
        testing_support::SumAreas areas;
        makeScripted(areas, c.easy, c.draws);
        compareRecord(areas, c.e);
    }

    // The selector's boundaries at the level Average: type k for k - 1 <= a < k, a = Rnd * 11.
    void averageSelectorBoundaries_data() {
        QTest::addColumn<double>("selector");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("start");
        QTest::newRow("0: type 1") << 0.0 << 27 << "A solid cylinder has a radius";
        QTest::newRow("3.99: type 4") << 3.99 / 11 << 28 << "The volume of a solid cylinder is " + CR + "318 cm   and its radius";
        QTest::newRow("4: type 5") << 4.0 / 11 << 29 << "The depth of water";
        QTest::newRow("7: type 8") << 7.0 / 11 << 30 << "The solid is half a cylinder of diameter" + CR;
        QTest::newRow("just below 9: type 9") << 8.9999 / 11 << 30 << "The solid is half a cylinder of diameter 4.5";
    }
    void averageSelectorBoundaries() {
        QFETCH(double, selector);
        QFETCH(int, help);
        QFETCH(QString, start);
        testing_support::SumAreas areas;
        makeScripted(areas, false, {firstDraw(4.5), secondDraw(5), selector});
        QVERIFY2(Module1::Q[1].startsWith(start), qPrintable(Module1::Q[1]));
        QCOMPARE(Module1::w, help);
    }

    // A repeated question, also in another letter case, is drawn again with new sizes and a new
    // type; the unit "litres" of the rejected attempt does not stay.
    void repeatedQuestionIsDrawnAgain_data() {
        testing_support::addLevelRows();
    }
    void repeatedQuestionIsDrawnAgain() {
        QFETCH(bool, easy);
        using namespace Module1;
        testing_support::SumAreas areas;
        const std::vector<double> litresWater{firstDraw(6.5), secondDraw(9), easy ? 0.7 : averageSelector(5)};
        makeScripted(areas, easy, litresWater);
        QCOMPARE(Unit1[1], QStringLiteral("litres"));
        Q[1] = Q[1].toUpper();
        std::vector<double> draws = litresWater;
        for (double d : {firstDraw(2.4), secondDraw(8.8), easy ? 0.95 : averageSelector(9)}) draws.push_back(d);
        makeScripted(areas, easy, draws);
        QVERIFY(Q[2].startsWith(QStringLiteral("The solid is half a cylinder of diameter 2.4 cm")));
        QCOMPARE(Unit1[2], QStringLiteral("cm"));
        QCOMPARE(Pow1a[2], QStringLiteral("3"));
        QCOMPARE(w, 30);
        QCOMPARE(Flag, 0);
        QCOMPARE(PiY[2], anchorY(piAnchor(Q[2])));
    }

    // The π glyph of an Easy sum stands where that of the Average sum with the same wording and
    // numbers stands, although the last lines differ.
    void easyAndAverageGlyphsCoincide() {
        testing_support::SumAreas average, easy;
        makeScripted(average, false, {firstDraw(3), secondDraw(8), averageSelector(5)});
        const int x = Module1::PiX[1], y = Module1::PiY[1];
        Module1::moduleStart();
        makeScripted(easy, true, {firstDraw(3), secondDraw(8), 0.7});
        QCOMPARE(Module1::PiX[1], x);
        QCOMPARE(Module1::PiY[1], y);
        QVERIFY(Module1::Q[1].endsWith(kTake314));
    }

    // Every answer recomputed from the numbers that the question states, over many seeded
    // practices at both levels.
    void answersFollowFromTheQuestion_data() { repeatedQuestionIsDrawnAgain_data(); }
    void answersFollowFromTheQuestion() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        const auto counts = testing_support::checkSeededPractices(
            8, easy, 1, 25, [easy](unsigned long long seed) { return seed * 104729 + (easy ? 1 : 0); }, 200,
            [easy] { return checkAgainstQuestion(easy); }, areas);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(counts.sums, 5000);
        QCOMPARE(counts.types.size(), static_cast<std::size_t>(easy ? 4 : 11));
    }

    // The selector's shares, counted on first sums of a practice (no repeat can redraw them).
    void selectorShares_data() { repeatedQuestionIsDrawnAgain_data(); }
    void selectorShares() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        std::map<int, double> shares;
        if (easy)
            shares = {{1, 0.3}, {2, 0.3}, {5, 0.3}, {9, 0.1}};
        else
            for (int t = 1; t <= 11; ++t) shares[t] = 1.0 / 11;
        testing_support::checkFirstSumShares(8, easy, easy ? 91 : 92, 11000, [easy] { return checkAgainstQuestion(easy); },
                                             shares, 0.02, areas);
    }

    void practiceOf200HasNoRepeats_data() { repeatedQuestionIsDrawnAgain_data(); }
    void practiceOf200HasNoRepeats() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        testing_support::checkPracticeWithoutRepeats({8}, easy, easy ? 5151 : 1515, areas,
                                                     testing_support::Timing::Reported);
    }
};

QTEST_MAIN(CylindersSumsTest)
#include "test_sums_cylinders.moc"
