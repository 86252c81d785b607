// Sums on cubes, cuboids and prisms (topic 7) at both levels: every question type with
// scripted draws, the redraw of repeated questions, and a recomputation of the answers from
// the numbers that the questions state, over thousands of seeded sums.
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
#include <optional>

using numbers::expectedAnswerText;
using numbers::Trunc;
using testing_support::afterLabel;
using testing_support::anchorX;
using testing_support::anchorY;
using testing_support::oneDecimal;
using testing_support::rightAlignedAt;

namespace {

const QString CR = QString(QChar(13));

// Draws that give the wanted sizes (after the topic draw of every sum start).
// A draw is below 1: the largest size of a range comes from the top half unit of the scaled
// draw. A size beyond the range is a fault of the test.
double below1(double r) {
    if (r > 1 + 1e-9) qFatal("no draw gives this size");
    return r < 1 ? r : 0.9999;
}
double sizeDraw(double cm) { return below1((cm * 10 - 10) / 110); }        // c and d: 1.0 .. 12.0
double heightDraw(double cm) { return below1((cm * 10 - 20) / 140); }      // ht: 2.0 .. 16.0
double prismLengthDraw(double cm) { return below1((cm * 10 - 40) / 240); } // type 7's ht: 4.0 .. 28.0
double averageSelector(int type) { return (type - 0.5) / 10; }

// A figure label and its place (compared where the label shows).
using Label = testing_support::LabelAt;

// One sum as it should come out.
struct Expected {
    QString q, fig;
    Label length, breadth, heigh;
    QString ans1s, ans2s, unit1, pow1a, pow2a, pow1;
    QString powXstr, powYstr;  // checked through PowX and PowY when pow1 is not empty
    QString ans1, ans2;
    int w = 0;
};

struct Case {
    bool easy = false;
    std::vector<double> draws;  // after the topic draw
    Expected e;
};

QString str(double x) { return numbers::Str(x); }
QString text1(double exact, const QString& unit = QStringLiteral("cm")) { return expectedAnswerText(exact, unit); }

// Compares the sum record at N with what is expected; empty labels are compared as texts only
// (their positions are not the question type's).
void compareRecord(const Expected& e) {
    testing_support::SumRow row{
        .question = e.q, .figure = e.fig, .help = e.w, .caption1 = e.ans1s, .pow1a = e.pow1a,
        .caption2 = e.ans2s, .pow2a = e.pow2a, .pow1 = e.pow1,
        .length = e.length, .breadth = e.breadth, .heigh = e.heigh, .answer1 = e.ans1, .answer2 = e.ans2, .unit1 = e.unit1,
        // A prism sum states no π.
        .pi = QString(), .piXstr = QString()};
    if (!e.pow1.isEmpty()) {
        row.powXstr = e.powXstr;
        row.powYstr = e.powYstr;
    }
    testing_support::checkSumRow(row);
    QCOMPARE(Module1::PiX[Module1::N], 0);
}

// Makes one sum of topic 7 from scripted draws and checks that it used every draw.
void makeScripted(testing_support::SumAreas& areas, bool easy, std::vector<double> draws) {
    QCOMPARE(testing_support::scriptedSum(7, easy, std::move(draws), areas), 7);
    QCOMPARE(testing_support::drawsLeft(), std::size_t{0});
}

// ---- The cases of every question type ----

Expected cubeCm(double l) {
    Expected e;
    e.q = "The sides of a cube are each " + str(l) + " cm long. Calculate" + CR + "  (a) the volume and" + CR +
          "  (b) the total surface area of the cube.";
    e.fig = "Cube";
    e.length = {str(l) + " cm", 80, 78};
    e.ans1s = "Volume of cube";
    e.ans2s = "Surface area";
    e.unit1 = "cm";
    e.pow1a = "3";
    e.pow2a = "2";
    e.w = 23;
    return e;
}

Expected cuboidLabels(Expected e, double l, double b, const QString& height) {
    e.fig = "Cuboid";
    e.heigh = {height, 82, 52};
    e.breadth = {str(b) + " cm", rightAlignedAt(str(b) + " cm", 40), 80};
    e.length = {str(l) + " cm", 65, 84};
    e.w = 24;
    return e;
}

Expected triangleLabels(Expected e, double l, double b, double hyp) {
    e.fig = "Prism";
    e.heigh = {str(hyp) + " cm", 46, 55};
    e.breadth = {str(b), rightAlignedAt(str(b) + " cm", 39), 63};
    e.length = {str(l) + " cm", 33, 86};
    e.ans2s = "Surface area";
    e.pow2a = "2";
    e.w = 25;
    return e;
}

std::vector<std::pair<const char*, Case>> cases() {
    std::vector<std::pair<const char*, Case>> rows;
    auto add = [&](const char* name, bool easy, std::vector<double> draws, Expected e) {
        rows.push_back({name, Case{easy, std::move(draws), std::move(e)}});
    };

    // Type 1: 1000 cm3 stays in cm3; from 10.1 on the volume is asked in litres.
    {
        Expected e = cubeCm(10);
        e.ans1 = "1000";
        e.ans2 = "600";
        add("t1 cube of 10 cm: cm3", false, {sizeDraw(10), sizeDraw(5), heightDraw(12), averageSelector(1)}, e);
        add("easy t1 cube of 10 cm", true, {sizeDraw(10), sizeDraw(5), heightDraw(12), 0.2999999}, e);
    }
    {
        Expected e = cubeCm(10.1);
        e.q = "The length of the cube is 10.1 cm. Calculate" + CR + "  (a) in litres, the volume and" + CR +
              "  (b) the total surface area of the cube.";
        e.unit1 = "litres";
        e.pow1a = "";
        e.ans1 = "1.03";  // 1.030301 litres
        e.ans2 = "612.06";
        add("t1 cube of 10.1 cm: litres", false, {sizeDraw(3), sizeDraw(10.1), heightDraw(11), averageSelector(1)}, e);
        add("easy t1 cube of 10.1 cm", true, {sizeDraw(3), sizeDraw(10.1), heightDraw(11), 0.0}, e);
    }
    // Type 2: the length is the cube root of the whole-number volume, to two decimals.
    auto cubeFromVolume = [](int v, const QString& a1, const QString& a2) {
        Expected e;
        e.q = "The volume of a cube is " + QString::number(v) + " cm . Calculate" + CR + "  (a) the length and" + CR +
              "  (b) the total surface area of the cube.";
        e.fig = "Cube";
        const QString label = "Volume = " + QString::number(v) + " cm";
        e.breadth = {label, 23, 88};
        e.heigh = {"3", afterLabel(label, 23), 86};
        e.ans1s = "Length of cube";
        e.ans2s = "Surface area";
        e.unit1 = "cm";
        e.pow1a = "";
        e.pow2a = "2";
        e.pow1 = "3";
        e.powXstr = e.powYstr = "The volume of a cube is " + QString::number(v) + " cm";
        e.ans1 = a1;
        e.ans2 = a2;
        e.w = 23;
        return e;
    };
    add("t2 drawn 1.3: volume 2, length 1.26", false, {sizeDraw(1.3), sizeDraw(1), heightDraw(2), averageSelector(2)},
        cubeFromVolume(2, "1.26", "9.53"));
    add("t2 drawn 1.1: volume 1", false, {sizeDraw(1), sizeDraw(1.1), heightDraw(2), averageSelector(2)},
        cubeFromVolume(1, "1", "6"));
    // Equal sizes: c is raised to 13; a height equal to 13 is drawn again.
    add("t2 tie 12 and 12: length 13, volume 2197 in cm3", false,
        {sizeDraw(12), sizeDraw(12), heightDraw(13), heightDraw(12.5), heightDraw(13.1), averageSelector(2)},
        cubeFromVolume(2197, "13", "1014"));
    // Type 3: the stated area keeps its two decimals, without noise.
    {
        Expected e;
        e.q = "The total surface area of a cube is " + CR + "907.74 cm . Calculate" + CR + "  (a) the length and" + CR +
              "  (b) the volume of the cube.";
        e.fig = "Cube";
        e.breadth = {"Area = 907.74 cm", 23, 88};
        e.heigh = {"2", afterLabel("Area = 907.74 cm", 23), 86};
        e.ans1s = "Length of cube";
        e.ans2s = "Volume of cube";
        e.unit1 = "cm";
        e.pow1a = "";
        e.pow2a = "3";
        e.pow1 = "2";
        e.powXstr = "907.74 cm";
        e.powYstr = "The total surface area of a cube is " + CR + "907.74 cm";
        e.ans1 = "12.30";
        e.ans2 = "1860.87";  // 1860.867
        e.w = 23;
        // Two draws of 11.3: the tie rule makes the length 12.3.
        add("t3 cube of 12.3 cm", false, {sizeDraw(11.3), sizeDraw(11.3), heightDraw(15), averageSelector(3)}, e);
    }
    // Type 4 around the litres threshold of 1004 cm3.
    auto cuboidCm = [](double l, double b, double h) {
        Expected e;
        e.q = "The sides of a cuboid are " + str(l) + " cm, " + str(b) + " cm and " + str(h) + " cm. Find" + CR +
              " (a) the volume and" + CR + " (b) the total surface area of the cuboid.";
        e.ans1s = "Volume";
        e.ans2s = "Surface area";
        e.unit1 = "cm";
        e.pow1a = "3";
        e.pow2a = "2";
        return cuboidLabels(e, l, b, str(h) + " cm");
    };
    auto cuboidLitres = [&](double l, double b, double h) {
        Expected e = cuboidCm(l, b, h);
        e.q = "The dimensions of a cuboid are " + str(l) + " cm, " + str(b) + " cm and " + str(h) + " cm. Find" + CR +
              " (a) in litres, the volume and" + CR + " (b) the total surface area of the cuboid.";
        e.unit1 = "litres";
        e.pow1a = "";
        return e;
    };
    {
        Expected e = cuboidCm(10, 8, 12.5);
        e.ans1 = "1000";
        e.ans2 = "610";
        add("t4 10 x 8 x 12.5: 1000 cm3", false, {sizeDraw(8), sizeDraw(10), heightDraw(12.5), averageSelector(4)}, e);
        add("easy t4 exactly 3", true, {sizeDraw(8), sizeDraw(10), heightDraw(12.5), 0.3}, e);
        add("easy t4 just below 6", true, {sizeDraw(8), sizeDraw(10), heightDraw(12.5), 0.5999999}, e);
    }
    {
        Expected e = cuboidCm(11.1, 6.7, 13.5);
        e.ans1 = text1(11.1 * 6.7 * 13.5);
        e.ans2 = "629.34";
        add("t4 just below 1004 cm3", false, {sizeDraw(11.1), sizeDraw(6.7), heightDraw(13.5), averageSelector(4)}, e);
    }
    {
        Expected e = cuboidLitres(11.9, 5.9, 14.3);
        e.ans1 = text1(11.9 * 5.9 * 14.3 / 1000, "litres");
        e.ans2 = text1(((2 * 11.9) * 5.9 + (2 * 11.9) * 14.3) + (2 * 5.9) * 14.3);
        add("t4 just above 1004 cm3: litres", false, {sizeDraw(5.9), sizeDraw(11.9), heightDraw(14.3), averageSelector(4)}, e);
    }
    {
        Expected e = cuboidLitres(12, 10, 15);
        e.ans1 = "1.80";
        e.ans2 = "900";
        add("t4 12 x 10 x 15: 1.8 litres", false, {sizeDraw(12), sizeDraw(10), heightDraw(15), averageSelector(4)}, e);
        add("easy t4 12 x 10 x 15", true, {sizeDraw(12), sizeDraw(10), heightDraw(15), 0.45}, e);
    }
    // Type 5: the height comes from the rounded volume.
    auto cuboidFromVolume = [](double l, double b, int v, const QString& a1, const QString& a2) {
        Expected e;
        e.q = "The volume of a cuboid is " + QString::number(v) + " cm . Its length is " + str(l) +
              " cm and its width is " + str(b) + " cm. Find" + CR + "  (a) its height and" + CR +
              "  (b) its total surface area.";
        e.ans1s = "Height";
        e.ans2s = "Surface area";
        e.unit1 = "cm";
        e.pow1a = "";
        e.pow2a = "2";
        e.pow1 = "3";
        e.powXstr = e.powYstr = "The volume of a cuboid is " + QString::number(v) + " cm";
        e.ans1 = a1;
        e.ans2 = a2;
        return cuboidLabels(e, l, b, "Height");
    };
    add("t5 3.7 x 2.3 x 5.9: volume 50, height 5.88", false,
        {sizeDraw(3.7), sizeDraw(2.3), heightDraw(5.9), averageSelector(5)},
        cuboidFromVolume(3.7, 2.3, 50, "5.88", "87.58"));
    add("t5 smallest: volume 2, height 1.82", false, {sizeDraw(1.1), sizeDraw(1), heightDraw(2), averageSelector(5)},
        cuboidFromVolume(1.1, 1, 2, "1.82", "9.84"));
    // Type 6: the height comes from the rounded surface area.
    {
        Expected e;
        e.q = "The surface area of a solid cuboid is " + CR + "153 cm . Its length is 5 cm and its width is 4 cm. Find" +
              CR + "  (a) its height and" + CR + "  (b) its volume.";
        e.ans1s = "Height";
        e.ans2s = "Volume";
        e.unit1 = "cm";
        e.pow1a = "";
        e.pow2a = "3";
        e.pow1 = "2";
        e.powXstr = "153 cm";
        e.powYstr = "The surface area of a solid cuboid is " + CR + "153 cm";
        e.ans1 = "6.28";
        e.ans2 = "125.60";
        add("t6 5 x 4 x 6.3: area 153, height 6.28", false, {sizeDraw(5), sizeDraw(4), heightDraw(6.3), averageSelector(6)},
            cuboidLabels(e, 5, 4, "Height"));
    }
    // Type 7: the prism's length is drawn again, until it exceeds leng.
    {
        Expected e;
        e.q = "The right-angled triangle of sides 4 cm, 3 cm and 5 cm is the cross-section of a prism of length 10 cm. Find" +
              CR + " (a) the volume and" + CR + " (b) the total surface area of the prism.";
        e.ans1s = "Volume";
        e.unit1 = "cm";
        e.pow1a = "3";
        e.ans1 = "60";
        e.ans2 = "132";
        e = triangleLabels(e, 4, 3, 5);
        add("t7 4, 3, 5 and 10", false, {sizeDraw(4), sizeDraw(3), heightDraw(5), averageSelector(7), prismLengthDraw(10)}, e);
        add("easy t7 exactly 6", true, {sizeDraw(4), sizeDraw(3), heightDraw(5), 0.6, prismLengthDraw(10)}, e);
        add("easy t7 just below 9", true, {sizeDraw(4), sizeDraw(3), heightDraw(5), 0.8999999, prismLengthDraw(10)}, e);
    }
    {
        Expected e;
        e.q = "The right-angled triangle of sides 10 cm, 8 cm and 12.8 cm is the cross-section of a prism of length 25 cm. Find" +
              CR + " (a) the volume and" + CR + " (b) the total surface area of the prism.";
        e.ans1s = "Volume";
        e.unit1 = "cm";
        e.pow1a = "3";
        e.ans1 = "1000";
        e.ans2 = "850";
        add("t7 10, 8 and 25: 1000 cm3", false,
            {sizeDraw(10), sizeDraw(8), heightDraw(11), averageSelector(7), prismLengthDraw(25)},
            triangleLabels(e, 10, 8, 12.8));
    }
    {
        Expected e;
        e.q = "The cross-section of a solid prism is a right-angled triangle of sides 12 cm, 11 cm and 16.3 cm. Its length is 20 cm. Find" +
              CR + " (a) in litres, its volume and" + CR + " (b) its total surface area.";
        e.ans1s = "Volume";
        e.unit1 = "litres";
        e.pow1a = "";
        e.ans1 = "1.32";
        e.ans2 = "918";
        // The frame's height 13 is not kept; 12 is redrawn (not above leng), 20 is taken.
        add("t7 12, 11 and 20: litres", false,
            {sizeDraw(12), sizeDraw(11), heightDraw(13), averageSelector(7), prismLengthDraw(12), prismLengthDraw(20)},
            triangleLabels(e, 12, 11, 16.3));
    }
    // Type 8: the length comes from the rounded volume.
    auto prismFromVolume = [](double l, double b, double hyp, int v, const QString& a1, const QString& a2) {
        Expected e;
        e.q = "The volume of the solid prism in the" + CR + "figure is " + QString::number(v) +
              " cm . Its cross-section is a right-angled triangle of sides " + str(l) + " cm, " + str(b) + " cm and " +
              str(hyp) + " cm. Find" + CR + "  (a) its length and" + CR + "  (b) its total surface area.";
        e.ans1s = "Length";
        e.unit1 = "cm";
        e.pow1a = "";
        e.pow1 = "3";
        e.powXstr = "figure is " + QString::number(v) + " cm";
        e.powYstr = "The volume of the solid prism in the" + CR + e.powXstr;
        e.ans1 = a1;
        e.ans2 = a2;
        return triangleLabels(e, l, b, hyp);
    };
    add("t8 4, 3 and 10: volume 60", false, {sizeDraw(4), sizeDraw(3), heightDraw(10), averageSelector(8)},
        prismFromVolume(4, 3, 5, 60, "10", "132"));
    add("t8 3.3, 2.1 and 5.5: volume 19, length 5.48", false,
        {sizeDraw(3.3), sizeDraw(2.1), heightDraw(5.5), averageSelector(8)},
        prismFromVolume(3.3, 2.1, 3.9, 19, "5.48", "57.89"));
    add("t8 smallest: volume 1, length 1.82", false, {sizeDraw(1.1), sizeDraw(1), heightDraw(2), averageSelector(8)},
        prismFromVolume(1.1, 1, 1.5, 1, "1.82", "7.65"));
    // Type 9: area and perimeter of the hexagon; the area is rounded down.
    auto hexagon = [](int area, const QString& perimeter, double h, bool litres) {
        Expected e;
        const QString start = "The cross-section of a prism is a" + CR + "hexagon of area " + QString::number(area) + " cm";
        e.q = start + "   and perimeter " + perimeter + " cm. The length of the prism is " + str(h) + " cm. Find" + CR +
              (litres ? "  (a) in litres, the volume and" : "  (a) the volume and") + CR +
              "  (b) the surface area of the prism.";
        e.fig = "Prism2";
        e.breadth = {QString::number(area) + " cm", rightAlignedAt(QString::number(area) + " cm", 49), 58};
        e.length = {"2", 48, 56};
        e.heigh = {str(h) + " cm", 75, 60};
        e.ans1s = "Volume";
        e.ans2s = "Surface area";
        e.unit1 = litres ? "litres" : "cm";
        e.pow1a = litres ? "" : "3";
        e.pow2a = "2";
        e.pow1 = "2";
        e.powXstr = "hexagon of area " + QString::number(area) + " cm";
        e.powYstr = start;
        e.w = 26;
        return e;
    };
    {
        Expected e = hexagon(60, "30", 12, false);
        e.ans1 = "720";
        e.ans2 = "480";
        add("t9 5, 4 and 12", false, {sizeDraw(5), sizeDraw(4), heightDraw(12), averageSelector(9)}, e);
        add("easy t9 exactly 9", true, {sizeDraw(5), sizeDraw(4), heightDraw(12), 0.9}, e);
        add("easy t9 near 10", true, {sizeDraw(5), sizeDraw(4), heightDraw(12), 0.9999999}, e);
    }
    {
        Expected e = hexagon(11, "13.8", 5, false);  // 2.3 x 1.7 x 3 = 11.73 rounds down
        e.ans1 = "55";
        e.ans2 = text1(2 * 11 + (2.3 * 6) * 5);  // the perimeter as computed, 6 x 2.3
        add("t9 2.3 and 1.7: area 11, perimeter 13.8", false, {sizeDraw(2.3), sizeDraw(1.7), heightDraw(5), averageSelector(9)}, e);
    }
    {
        Expected e = hexagon(90, "36", 12, true);
        e.ans1 = "1.08";
        e.ans2 = "612";
        add("t9 6, 5 and 12: litres", false, {sizeDraw(6), sizeDraw(5), heightDraw(12), averageSelector(9)}, e);
    }
    // Type 10: the area of the hexagon from the stated volume; no litres however large.
    auto hexagonFromVolume = [](const QString& perimeter, const QString& v, double h, const QString& a1,
                                const QString& a2) {
        Expected e;
        const QString start = "The cross-section of a prism is a hexagon of perimeter " + perimeter + " cm. The " + CR +
                              "volume of the prism is " + v + " cm";
        e.q = start + "   and its length is " + str(h) + " cm. Find" + CR + "  (a) the area of the hexagon and" + CR +
              "  (b) the total surface area of the prism.";
        e.fig = "Prism2";
        const QString label = "Volume = " + v + " cm";
        e.breadth = {label, 20, 86};
        e.length = {"3", afterLabel(label, 20), 84};
        e.heigh = {str(h) + " cm", 75, 60};
        e.ans1s = "Area of hex.";
        e.ans2s = "Area of prism";
        e.unit1 = "cm";
        e.pow1a = "2";
        e.pow2a = "2";
        e.pow1 = "3";
        e.powXstr = "volume of the prism is " + v + " cm";
        e.powYstr = start;
        e.ans1 = a1;
        e.ans2 = a2;
        e.w = 26;
        return e;
    };
    add("t10 5, 4 and 12: volume 720", false, {sizeDraw(5), sizeDraw(4), heightDraw(12), averageSelector(10)},
        hexagonFromVolume("30", "720", 12, "60", "480"));
    add("t10 13, 12 and 16: volume 7488 in cm3", false,
        {sizeDraw(12), sizeDraw(12), heightDraw(16), averageSelector(10)},
        hexagonFromVolume("78", "7488", 16, "468", "2184"));
    return rows;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class PrismsSumsTest : public QObject {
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
        compareRecord(c.e);
    }

    // The selector's boundaries at the level Average: type k for k - 1 <= a < k.
    void averageSelectorBoundaries_data() {
        QTest::addColumn<double>("selector");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("start");
        QTest::newRow("0 cube") << 0.0 << 23 << "The sides of a cube";
        QTest::newRow("just below 1") << 0.0999999 << 23 << "The sides of a cube";
        QTest::newRow("1 cube from volume") << 0.1 << 23 << "The volume of a cube";
        QTest::newRow("3 cuboid") << 0.3 << 24 << "The sides of a cuboid";
        QTest::newRow("just below 6") << 0.5999999 << 24 << "The surface area of a solid cuboid";
        QTest::newRow("8 hexagon") << 0.8 << 26 << "The cross-section of a prism is a" + CR;
        QTest::newRow("just below 9") << 0.8999999 << 26 << "The cross-section of a prism is a" + CR;
        QTest::newRow("9 hexagon from volume") << 0.9 << 26 << "The cross-section of a prism is a hexagon";
        QTest::newRow("near 10") << 0.9999999 << 26 << "The cross-section of a prism is a hexagon";
    }
    void averageSelectorBoundaries() {
        QFETCH(double, selector);
        QFETCH(int, help);
        QFETCH(QString, start);
        testing_support::SumAreas areas;
        makeScripted(areas, false, {sizeDraw(5), sizeDraw(4), heightDraw(6), selector});
        QVERIFY2(Module1::Q[1].startsWith(start), qPrintable(Module1::Q[1]));
        QCOMPARE(Module1::w, help);
    }

    // A repeated question, also in another letter case, is drawn again with new sizes and a
    // new type; what the accepted type shows is its own.
    void repeatedQuestionIsDrawnAgain() {
        using namespace Module1;
        testing_support::SumAreas areas;
        const std::vector<double> litresCube{sizeDraw(3), sizeDraw(10.1), heightDraw(11), averageSelector(1)};
        makeScripted(areas, false, litresCube);
        QCOMPARE(Unit1[1], QStringLiteral("litres"));
        Q[1] = Q[1].toUpper();

        // Sum 2 repeats sum 1 at its first attempt, then draws a hexagon question in cm3.
        std::vector<double> draws = litresCube;
        for (double d : {sizeDraw(5), sizeDraw(4), heightDraw(12), averageSelector(9)}) draws.push_back(d);
        makeScripted(areas, false, draws);
        QCOMPARE(N, 2);
        QVERIFY(Q[2].startsWith("The cross-section of a prism is a" + CR + "hexagon of area 60 cm"));
        QCOMPARE(Unit1[2], QStringLiteral("cm"));
        QCOMPARE(Pow1a[2], QStringLiteral("3"));
        QCOMPARE(Ans1[2], QStringLiteral("720"));
        QCOMPARE(Flag, 0);
    }

    // A slot that the accepted type does not write keeps the rejected attempt's value; none of
    // it is shown, since its label and raised digit are empty.
    void rejectedAttemptLeavesOnlyHiddenSlots() {
        using namespace Module1;
        testing_support::SumAreas areas;
        const std::vector<double> hexagonVolume{sizeDraw(5), sizeDraw(4), heightDraw(12), averageSelector(10)};
        makeScripted(areas, false, hexagonVolume);
        // A triangular prism (type 7, no raised digit) follows the repeat at sum 2.
        std::vector<double> draws = hexagonVolume;
        for (double d : {sizeDraw(4), sizeDraw(3), heightDraw(5), averageSelector(7), prismLengthDraw(10)})
            draws.push_back(d);
        makeScripted(areas, false, draws);
        QCOMPARE(Pow1[2], QString());
        QCOMPARE(PowXstr[2], QStringLiteral("volume of the prism is 720 cm"));
        QCOMPARE(PowX[2], anchorX(PowXstr[2]));
        QCOMPARE(breadth[2], QStringLiteral("3"));

        // A cube question of type 1 after the same repeat keeps the breadth place of type 10.
        Module1::moduleStart();
        makeScripted(areas, false, hexagonVolume);
        draws = hexagonVolume;
        for (double d : {sizeDraw(6), sizeDraw(4), heightDraw(8), averageSelector(1)}) draws.push_back(d);
        makeScripted(areas, false, draws);
        QCOMPARE(breadth[2], QString());
        QCOMPARE(heigh[2], QString());
        QCOMPARE(xbdisplay[2], 20);
        QCOMPARE(ybdisplay[2], 86);
        QCOMPARE(length[2], QStringLiteral("6 cm"));
    }

    // Every answer recomputed from the numbers that the question states, as the pupil would,
    // over many seeded practices at both levels.
    void answersFollowFromTheQuestion_data() {
        testing_support::addLevelRows();
    }
    void answersFollowFromTheQuestion() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        const auto counts = testing_support::checkSeededPractices(
            7, easy, 1, 25, [easy](unsigned long long seed) { return seed * 7919 + (easy ? 1 : 0); }, 200,
            [&areas] { return checkAgainstQuestion(areas); }, areas);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(counts.sums, 5000);
        QCOMPARE(counts.types.size(), static_cast<std::size_t>(easy ? 4 : 10));
    }

    // The selector's shares, counted on first sums of a practice (no repeat can redraw them).
    void selectorShares_data() { answersFollowFromTheQuestion_data(); }
    void selectorShares() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        const std::map<int, double> shares =
            easy ? std::map<int, double>{{1, 0.3}, {4, 0.3}, {7, 0.3}, {9, 0.1}}
                 : std::map<int, double>{{1, 0.1}, {2, 0.1}, {3, 0.1}, {4, 0.1}, {5, 0.1},
                                         {6, 0.1}, {7, 0.1}, {8, 0.1}, {9, 0.1}, {10, 0.1}};
        testing_support::checkFirstSumShares(7, easy, easy ? 77 : 78, 10000,
                                             [&areas] { return checkAgainstQuestion(areas); }, shares, 0.02, areas);
    }

    void practiceOf200HasNoRepeats_data() { answersFollowFromTheQuestion_data(); }
    void practiceOf200HasNoRepeats() {
        QFETCH(bool, easy);
        testing_support::SumAreas areas;
        testing_support::checkPracticeWithoutRepeats({7}, easy, easy ? 4242 : 2424, areas,
                                                     testing_support::Timing::Reported);
    }

private:
    // Identifies the question type from its text, recomputes everything the pupil is shown
    // from the stated numbers and compares; returns the type.
    static int checkAgainstQuestion(const testing_support::SumAreas&);
};

namespace {

double val(const QRegularExpressionMatch& m, int i) { return m.captured(i).toDouble(); }
const QString kNum = QStringLiteral("(\\d+(?:\\.\\d+)?)");

// The question patterns: %N stands for a number.
QRegularExpression pattern(QString p) {
    p = QRegularExpression::escape(p).replace(QStringLiteral("\\%N"), kNum);
    return QRegularExpression("^" + p + "$");
}

struct Pattern {
    int type;
    bool litres;
    QRegularExpression re;
};

const std::vector<Pattern>& patterns() {
    static const std::vector<Pattern> all{
        {1, false, pattern("The sides of a cube are each %N cm long. Calculate\r  (a) the volume and\r  (b) the total surface area of the cube.")},
        {1, true, pattern("The length of the cube is %N cm. Calculate\r  (a) in litres, the volume and\r  (b) the total surface area of the cube.")},
        {2, false, pattern("The volume of a cube is %N cm . Calculate\r  (a) the length and\r  (b) the total surface area of the cube.")},
        {3, false, pattern("The total surface area of a cube is \r%N cm . Calculate\r  (a) the length and\r  (b) the volume of the cube.")},
        {4, false, pattern("The sides of a cuboid are %N cm, %N cm and %N cm. Find\r (a) the volume and\r (b) the total surface area of the cuboid.")},
        {4, true, pattern("The dimensions of a cuboid are %N cm, %N cm and %N cm. Find\r (a) in litres, the volume and\r (b) the total surface area of the cuboid.")},
        {5, false, pattern("The volume of a cuboid is %N cm . Its length is %N cm and its width is %N cm. Find\r  (a) its height and\r  (b) its total surface area.")},
        {6, false, pattern("The surface area of a solid cuboid is \r%N cm . Its length is %N cm and its width is %N cm. Find\r  (a) its height and\r  (b) its volume.")},
        {7, false, pattern("The right-angled triangle of sides %N cm, %N cm and %N cm is the cross-section of a prism of length %N cm. Find\r (a) the volume and\r (b) the total surface area of the prism.")},
        {7, true, pattern("The cross-section of a solid prism is a right-angled triangle of sides %N cm, %N cm and %N cm. Its length is %N cm. Find\r (a) in litres, its volume and\r (b) its total surface area.")},
        {8, false, pattern("The volume of the solid prism in the\rfigure is %N cm . Its cross-section is a right-angled triangle of sides %N cm, %N cm and %N cm. Find\r  (a) its length and\r  (b) its total surface area.")},
        {9, false, pattern("The cross-section of a prism is a\rhexagon of area %N cm   and perimeter %N cm. The length of the prism is %N cm. Find\r  (a) the volume and\r  (b) the surface area of the prism.")},
        {9, true, pattern("The cross-section of a prism is a\rhexagon of area %N cm   and perimeter %N cm. The length of the prism is %N cm. Find\r  (a) in litres, the volume and\r  (b) the surface area of the prism.")},
        {10, false, pattern("The cross-section of a prism is a hexagon of perimeter %N cm. The \rvolume of the prism is %N cm   and its length is %N cm. Find\r  (a) the area of the hexagon and\r  (b) the total surface area of the prism.")},
    };
    return all;
}

} // namespace

int PrismsSumsTest::checkAgainstQuestion(const testing_support::SumAreas&) {
    using namespace Module1;
    const QString& q = Q[N];
    QRegularExpressionMatch m;
    const Pattern* found = testing_support::firstMatching(patterns(), &Pattern::re, q, m);
    if (!found) {
        QTest::qFail(qPrintable("no known wording: " + q), __FILE__, __LINE__);
        return 0;
    }
    const int type = found->type;
    const QString cm = QStringLiteral("cm");
    double an1 = 0, an2 = 0;
    QString unit1 = cm, pow1a, pow2a = QStringLiteral("2"), ans1s, ans2s = QStringLiteral("Surface area"), fig;
    Label len, bre, hei;
    int help = 0;
    auto check = [&](bool ok, const char* what) {
        if (!ok) QTest::qFail(qPrintable(QString("type %1: %2").arg(type).arg(what)), __FILE__, __LINE__);
        return ok;
    };
    auto surfaceOfCuboid = [](double l, double b, double h) { return ((2 * l) * b + (2 * l) * h) + (2 * b) * h; };
    auto litres = [&](double cm3) {
        check(found->litres == (cm3 > 1004), "litres wording exactly above 1004 cm3");
        if (cm3 > 1004) {
            unit1 = QStringLiteral("litres");
            pow1a = QString();
            return cm3 / 1000;
        }
        pow1a = QStringLiteral("3");
        return cm3;
    };
    switch (type) {
    case 1: {
        const double l = val(m, 1);
        an1 = litres((l * l) * l);
        an2 = (6 * l) * l;
        ans1s = "Volume of cube";
        fig = "Cube";
        help = 23;
        len = {str(l) + " cm", 80, 78};
        break;
    }
    case 2: {
        const double v = val(m, 1);
        const double l = numbers::RoundTo(std::cbrt(v), 2);
        an1 = l;
        an2 = (6 * l) * l;
        ans1s = "Length of cube";
        fig = "Cube";
        help = 23;
        bre = {"Volume = " + m.captured(1) + " cm", 23, 88};
        hei = {"3", afterLabel(bre.text, 23), 86};
        break;
    }
    case 3: {
        const double area = val(m, 1);
        const double l = numbers::RoundTo(std::sqrt(area / 6), 1);  // the drawn sizes have one decimal
        an1 = l;
        an2 = (l * l) * l;
        ans1s = "Length of cube";
        ans2s = "Volume of cube";
        pow2a = "3";
        fig = "Cube";
        help = 23;
        bre = {"Area = " + m.captured(1) + " cm", 23, 88};
        hei = {"2", afterLabel(bre.text, 23), 86};
        break;
    }
    case 4: case 5: case 6: {
        double l, b, h;
        if (type == 4) {
            l = val(m, 1), b = val(m, 2), h = val(m, 3);
            check(b < l && l < h && b >= 1 && l <= 13 && h <= 16, "sizes in range and order");
            an1 = litres((l * b) * h);
            an2 = surfaceOfCuboid(l, b, h);
            ans1s = "Volume";
        } else if (type == 5) {
            const double v = val(m, 1);
            l = val(m, 2), b = val(m, 3);
            h = numbers::RoundTo((v / l) / b, 2);
            an1 = h;
            an2 = surfaceOfCuboid(l, b, h);
            ans1s = "Height";
        } else {
            const double area = val(m, 1);
            l = val(m, 2), b = val(m, 3);
            h = numbers::RoundTo((area - (2 * l) * b) / ((2 * l) + (2 * b)), 2);
            an1 = h;
            an2 = (l * b) * h;
            ans1s = "Height";
            ans2s = "Volume";
            pow2a = "3";
        }
        check(oneDecimal(l) && oneDecimal(b) && b < l, "one-decimal sizes, breadth below length");
        fig = "Cuboid";
        help = 24;
        hei = {type == 4 ? str(h) + " cm" : QStringLiteral("Height"), 82, 52};
        bre = {str(b) + " cm", rightAlignedAt(str(b) + " cm", 40), 80};
        len = {str(l) + " cm", 65, 84};
        break;
    }
    case 7: case 8: {
        double l, b, hyp, h;
        if (type == 7) {
            l = val(m, 1), b = val(m, 2), hyp = val(m, 3), h = val(m, 4);
            check(h > l && h >= 4 && h <= 28, "the prism's length drawn above leng");
            an1 = litres(l * b * h / 2);
            ans1s = "Volume";
        } else {
            const double v = val(m, 1);
            l = val(m, 2), b = val(m, 3), hyp = val(m, 4);
            h = numbers::RoundTo(2 * v / l / b, 2);
            an1 = h;
            ans1s = "Length";
        }
        check(hyp == numbers::RoundTo(std::sqrt(l * l + b * b), 1), "hypotenuse to one decimal");
        an2 = l * b + l * h + b * h + hyp * h;
        fig = "Prism";
        help = 25;
        hei = {str(hyp) + " cm", 46, 55};
        bre = {str(b), rightAlignedAt(str(b) + " cm", 39), 63};
        len = {str(l) + " cm", 33, 86};
        break;
    }
    case 9: {
        const double area = val(m, 1), h = val(m, 3);
        // The perimeter is six times the one-decimal side, as computed.
        const double side = numbers::RoundTo(val(m, 2) / 6, 1);
        const double perimeter = side * 6;
        check(area == std::floor(area) && str(perimeter) == m.captured(2), "whole area, six one-decimal sides");
        an1 = litres(area * h);
        an2 = 2 * area + perimeter * h;
        ans1s = "Volume";
        fig = "Prism2";
        help = 26;
        bre = {m.captured(1) + " cm", rightAlignedAt(m.captured(1) + " cm", 49), 58};
        len = {"2", 48, 56};
        hei = {str(h) + " cm", 75, 60};
        break;
    }
    default: {
        const double v = val(m, 2), h = val(m, 3);
        const double perimeter = numbers::RoundTo(val(m, 1) / 6, 1) * 6;
        check(str(perimeter) == m.captured(1), "six one-decimal sides");
        // The stated volume is the whole-number area times the length; the area is worked
        // back from that product in doubles.
        const double hexArea = std::round(v / h);
        const double product = hexArea * h;
        check(str(product) == m.captured(2), "the volume is a whole area times the length");
        an1 = product / h;
        an2 = 2 * an1 + perimeter * h;
        pow1a = "2";
        ans1s = "Area of hex.";
        ans2s = "Area of prism";
        fig = "Prism2";
        help = 26;
        bre = {"Volume = " + m.captured(2) + " cm", 20, 86};
        len = {"3", afterLabel(bre.text, 20), 84};
        hei = {str(h) + " cm", 75, 60};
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
    // The raised digit stands right after the unit that carries it.
    const bool raised = type == 2 || type == 3 || type == 5 || type == 6 || type >= 8;
    check(Pow1[N] == (raised ? (type == 3 || type == 6 || type == 9 ? "2" : "3") : ""), "raised digit");
    if (raised) {
        const int gap = q.indexOf(type == 9 || type == 10 ? "cm   " : "cm .");
        const int lineStart = q.lastIndexOf(QChar(13), gap) + 1;
        check(PowYstr[N] == q.left(gap + 2), "superscript anchor through the unit");
        check(PowXstr[N] == q.mid(lineStart, gap + 2 - lineStart), "superscript anchor of the line");
        check(PowX[N] == anchorX(PowXstr[N]) && PowY[N] == anchorY(PowYstr[N]), "superscript place");
    }
    check(Pi[N].isEmpty() && PiX[N] == 0 && Flag == 0, "no π, no repeat flag");
    return type;
}

QTEST_MAIN(PrismsSumsTest)
#include "test_sums_prisms.moc"
