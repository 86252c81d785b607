// Sums on cubes, cuboids and prisms (topic 7): Prisms at the level Average with ten question
// types, Prisms_Ez at the level Easy with the four that ask for a volume and a surface area
// from given dimensions. Both run the same attempt loop and differ only in their type selector.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;
using numbers::Trunc;

// The three sizes of an attempt: two sizes that always differ (the larger is leng, the
// smaller bread) and a height above leng; then the selector draw in `a`.
void commonDraws(double selectorScale) {
    using namespace Module1;
    a = (Rnd() * 110) + 10;
    c = Round(a) / 10;
    a = (Rnd() * 110) + 10;
    d = Round(a) / 10;
    orderDrawnSizes(c, d, leng, bread);
    do {
        a = (Rnd() * 140) + 20;
        ht = Round(a) / 10;
    } while (!(leng < ht));
    a = Rnd() * selectorScale;
}

// A volume the question asks for from stated dimensions: in litres when above 1004 cm3 (not
// 1000, so 1000 to 1004 cm3 stay in cm3). Returns true for the litres wording.
bool litresRule(double volume) {
    using namespace Module1;
    a3 = volume;
    if (1004 < a3) {
        vol = a3 / 1000;
        Unit1[N] = QStringLiteral("litres");
        Pow1a[N] = QString();
        An1 = vol;
        return true;
    }
    vol = a3;
    Pow1a[N] = QStringLiteral("3");
    An1 = vol;
    return false;
}

void setLabels(const QString& len, int xl, int yl, const QString& bre, int xb, int yb,
               const QString& hei, int xh, int yh) {
    setLengthLabel(len, xl, yl);
    setBreadthLabel(bre, xb, yb);
    setHeighLabel(hei, xh, yh);
}

// ---- Cube (help 23) ----

// Type 1: the length given; volume (litres when large) and total surface area asked.
void cubeVolumeAndArea() {
    using namespace Module1;
    Fig[N] = Pictures::Cube();
    if (litresRule((leng * leng) * leng)) {
        Q[N] = "The length of the cube is " + num(leng) + " cm. Calculate" + CR +
               "  (a) in litres, the volume and" + CR + "  (b) the total surface area of the cube.";
    } else {
        Q[N] = "The sides of a cube are each " + num(leng) + " cm long. Calculate" + CR +
               "  (a) the volume and" + CR + "  (b) the total surface area of the cube.";
    }
    Ans1s[N] = QStringLiteral("Volume of cube");
    An2 = (6 * leng) * leng;
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    setLengthLabel(num(leng) + " cm", 80, 78);
    breadth[N] = QString();
    heigh[N] = QString();
    Pow1[N] = QString();
    w = 23;
}

// Type 2: the volume given (a whole number of cm3); the length, worked back to two decimals
// from the stated volume, and the total surface area asked.
void cubeFromVolume(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cube();
    vol = Round((leng * leng) * leng);
    a2 = std::log(vol) / 3;
    leng = RoundTo(std::exp(a2), 2);
    Q[N] = "The volume of a cube is " + num(vol) + " cm . Calculate" + CR + "  (a) the length and" +
           CR + "  (b) the total surface area of the cube.";
    An1 = leng;
    Ans1s[N] = QStringLiteral("Length of cube");
    Pow1a[N] = QString();
    An2 = (6 * leng) * leng;
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    setBreadthLabel("Volume = " + num(vol) + " cm", 23, 88);
    heigh[N] = QStringLiteral("3");
    xhDisplay[N] = Trunc(23 + cv.canvas1.StringWidth(breadth[N]));
    yhDisplay[N] = 86;
    length[N] = QString();
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = "The volume of a cube is " + num(vol) + " cm";
    PowYstr[N] = PowXstr[N];
    w = 23;
}

// Type 3: the total surface area given; the length and the volume asked.
void cubeFromArea(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cube();
    area = (6 * leng) * leng;
    const QString first = "The total surface area of a cube is " + CR;
    Q[N] = first + num(area) + " cm . Calculate" + CR + "  (a) the length and" + CR +
           "  (b) the volume of the cube.";
    An1 = leng;
    Ans1s[N] = QStringLiteral("Length of cube");
    Pow1a[N] = QString();
    An2 = (leng * leng) * leng;
    Ans2s[N] = QStringLiteral("Volume of cube");
    Pow2a[N] = QStringLiteral("3");
    setBreadthLabel("Area = " + num(area) + " cm", 23, 88);
    heigh[N] = QStringLiteral("2");
    xhDisplay[N] = Trunc(23 + cv.canvas1.StringWidth(breadth[N]));
    yhDisplay[N] = 86;
    length[N] = QString();
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = first + num(area) + " cm";
    w = 23;
}

// ---- Cuboid (help 24) ----

double cuboidSurface() {
    using namespace Module1;
    return ((2 * leng) * bread + (2 * leng) * ht) + (2 * bread) * ht;
}

// The labels of the cuboid: the height edge, the breadth right-aligned to end at x = 40, the
// length.
void cuboidLabels(const SumCanvases& cv, const QString& heightLabel) {
    using namespace Module1;
    const QString b = num(bread) + " cm";
    setLabels(num(leng) + " cm", 65, 84, b, rightAligned(cv, b, 40), 80, heightLabel, 82, 52);
}

// Type 4: length, breadth and height given; volume (litres when large) and surface area asked.
void cuboidVolumeAndArea(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cuboid();
    const QString sizes = num(leng) + " cm, " + num(bread) + " cm and " + num(ht) + " cm. Find" + CR;
    if (litresRule((leng * bread) * ht)) {
        Q[N] = "The dimensions of a cuboid are " + sizes + " (a) in litres, the volume and" + CR +
               " (b) the total surface area of the cuboid.";
    } else {
        Q[N] = "The sides of a cuboid are " + sizes + " (a) the volume and" + CR +
               " (b) the total surface area of the cuboid.";
    }
    Ans1s[N] = QStringLiteral("Volume");
    An2 = cuboidSurface();
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    cuboidLabels(cv, num(ht) + " cm");
    Pow1[N] = QString();
    w = 24;
}

// Type 5: a whole-number volume, the length and the width given; the height (worked back
// from the stated volume) and the surface area asked.
void cuboidHeightFromVolume(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cuboid();
    vol = Round((leng * bread) * ht);
    ht = RoundTo((vol / leng) / bread, 2);
    Q[N] = "The volume of a cuboid is " + num(vol) + " cm . Its length is " + num(leng) +
           " cm and its width is " + num(bread) + " cm. Find" + CR + "  (a) its height and" + CR +
           "  (b) its total surface area.";
    An1 = ht;
    Ans1s[N] = QStringLiteral("Height");
    Pow1a[N] = QString();
    An2 = cuboidSurface();
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    cuboidLabels(cv, QStringLiteral("Height"));
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = "The volume of a cuboid is " + num(vol) + " cm";
    PowYstr[N] = PowXstr[N];
    w = 24;
}

// Type 6: a whole-number surface area, the length and the width given; the height (worked
// back from the stated area) and the volume asked.
void cuboidHeightFromArea(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cuboid();
    area = Round(cuboidSurface());
    ht = RoundTo((area - (2 * leng) * bread) / ((2 * leng) + (2 * bread)), 2);
    const QString first = "The surface area of a solid cuboid is " + CR;
    Q[N] = first + num(area) + " cm . Its length is " + num(leng) + " cm and its width is " +
           num(bread) + " cm. Find" + CR + "  (a) its height and" + CR + "  (b) its volume.";
    An1 = ht;
    Ans1s[N] = QStringLiteral("Height");
    Pow1a[N] = QString();
    An2 = (leng * bread) * ht;
    Ans2s[N] = QStringLiteral("Volume");
    Pow2a[N] = QStringLiteral("3");
    cuboidLabels(cv, QStringLiteral("Height"));
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = first + num(area) + " cm";
    w = 24;
}

// ---- Prism with a right-angled triangle as cross-section (help 25) ----

// The hypotenuse to one decimal, the surface area with the type's final length, the labels:
// the hypotenuse, the bare breadth number placed as if it carried " cm", the length side.
void triangularPrismCommon(const SumCanvases& cv) {
    using namespace Module1;
    a2 = RoundTo(std::sqrt(leng * leng + bread * bread), 1);
    An2 = leng * bread + leng * ht + bread * ht + a2 * ht;
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    setLabels(num(leng) + " cm", 33, 86, num(bread), rightAligned(cv, num(bread) + " cm", 39), 63,
              num(a2) + " cm", 46, 55);
    w = 25;
}

// Type 7: the sides of the cross-section and a newly drawn length given; volume (litres when
// large) and total surface area asked.
void triangularPrismVolume(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Prism();
    do {
        a = Rnd() * 240 + 40;
        ht = Round(a) / 10;
    } while (!(leng < ht));
    triangularPrismCommon(cv);
    if (litresRule(leng * bread * ht / 2)) {
        Q[N] = "The cross-section of a solid prism is a right-angled triangle of sides " + num(leng) +
               " cm, " + num(bread) + " cm and " + num(a2) + " cm. Its length is " + num(ht) +
               " cm. Find" + CR + " (a) in litres, its volume and" + CR + " (b) its total surface area.";
    } else {
        Q[N] = "The right-angled triangle of sides " + num(leng) + " cm, " + num(bread) + " cm and " +
               num(a2) + " cm is the cross-section of a prism of length " + num(ht) + " cm. Find" + CR +
               " (a) the volume and" + CR + " (b) the total surface area of the prism.";
    }
    Ans1s[N] = QStringLiteral("Volume");
    Pow1[N] = QString();
}

// Type 8: a whole-number volume and the sides of the cross-section given; the length (worked
// back from the stated volume) and the total surface area asked.
void triangularPrismLength(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Prism();
    vol = Round(leng * bread * ht / 2);
    if (vol == 0) vol = 1;
    ht = RoundTo(2 * vol / leng / bread, 2);
    triangularPrismCommon(cv);
    const QString first = "The volume of the solid prism in the" + CR;
    Q[N] = first + "figure is " + num(vol) + " cm . Its cross-section is a right-angled triangle of sides " +
           num(leng) + " cm, " + num(bread) + " cm and " + num(a2) + " cm. Find" + CR +
           "  (a) its length and" + CR + "  (b) its total surface area.";
    An1 = ht;
    Ans1s[N] = QStringLiteral("Length");
    Pow1a[N] = QString();
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = "figure is " + num(vol) + " cm";
    PowYstr[N] = first + PowXstr[N];
}

// ---- Prism with a hexagon as cross-section (help 26) ----

// The hexagon's area is half its perimeter times bread, rounded down (bread is never shown);
// its perimeter is six sides of leng.
void hexagonalPrismCommon() {
    using namespace Module1;
    Fig[N] = Pictures::Prism2();
    area = std::floor(leng * bread * 3);
    a2 = leng * 6;
    Pow2a[N] = QStringLiteral("2");
    setHeighLabel(num(ht) + " cm", 75, 60);
    w = 26;
}

// Type 9: area and perimeter of the hexagon and the length given; volume (litres when large)
// and surface area asked.
void hexagonalPrismVolume(const SumCanvases& cv) {
    using namespace Module1;
    hexagonalPrismCommon();
    const QString start = "The cross-section of a prism is a" + CR + "hexagon of area " + num(area) + " cm";
    const QString given = start + "   and perimeter " + num(a2) + " cm. The length of the prism is " +
                          num(ht) + " cm. Find" + CR;
    if (litresRule(area * ht))
        Q[N] = given + "  (a) in litres, the volume and" + CR + "  (b) the surface area of the prism.";
    else
        Q[N] = given + "  (a) the volume and" + CR + "  (b) the surface area of the prism.";
    Ans1s[N] = QStringLiteral("Volume");
    An2 = 2 * area + a2 * ht;
    Ans2s[N] = QStringLiteral("Surface area");
    const QString areaLabel = num(area) + " cm";
    setBreadthLabel(areaLabel, rightAligned(cv, areaLabel, 49), 58);
    setLengthLabel(QStringLiteral("2"), 48, 56);
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = "hexagon of area " + num(area) + " cm";
    PowYstr[N] = start;
}

// Type 10: perimeter, volume and length given; the area of the hexagon (worked back from the
// stated volume) and the total surface area asked.
void hexagonalPrismArea(const SumCanvases& cv) {
    using namespace Module1;
    hexagonalPrismCommon();
    vol = area * ht;
    const QString start = "The cross-section of a prism is a hexagon of perimeter " + num(a2) + " cm. The " +
                          CR + "volume of the prism is " + num(vol) + " cm";
    Q[N] = start + "   and its length is " + num(ht) + " cm. Find" + CR + "  (a) the area of the hexagon and" +
           CR + "  (b) the total surface area of the prism.";
    An1 = vol / ht;
    Ans1s[N] = QStringLiteral("Area of hex.");
    Pow1a[N] = QStringLiteral("2");
    An2 = 2 * An1 + a2 * ht;
    Ans2s[N] = QStringLiteral("Area of prism");
    const QString volumeLabel = "Volume = " + num(vol) + " cm";
    setBreadthLabel(volumeLabel, 20, 86);
    setLengthLabel(QStringLiteral("3"), Trunc(20 + cv.canvas1.StringWidth(volumeLabel)), 84);
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = "volume of the prism is " + num(vol) + " cm";
    PowYstr[N] = start;
}

// Question types 1 to 10 in the order of the Average selector's tests.
void runType(int type, const SumCanvases& cv) {
    switch (type) {
    case 1: cubeVolumeAndArea(); break;
    case 2: cubeFromVolume(cv); break;
    case 3: cubeFromArea(cv); break;
    case 4: cuboidVolumeAndArea(cv); break;
    case 5: cuboidHeightFromVolume(cv); break;
    case 6: cuboidHeightFromArea(cv); break;
    case 7: triangularPrismVolume(cv); break;
    case 8: triangularPrismLength(cv); break;
    case 9: hexagonalPrismVolume(cv); break;
    default: hexagonalPrismArea(cv); break;
    }
}

// Average: the tests a < 1, a < 2, ... a < 10; each type one attempt in ten.
int averageSelector(double a) { return averageType(a, 10); }

// Easy: a < 3 the cube, a < 6 the cuboid, a < 9 the triangular prism, else the hexagonal prism.
int easyType(double a) {
    if (a < 3) return 1;
    if (a < 6) return 4;
    if (a < 9) return 7;
    return 9;
}

// Attempts until the question is new in the practice, then the superscript and π places on
// the question area (a prism sum has no π: its anchors stay empty).
void makePrismSum(SumCanvases& cv, int (*selector)(double)) {
    using namespace Module1;
    repeatUntilNew([&] {
        Unit1[N] = QStringLiteral("cm");
        commonDraws(10);
        runType(selector(a), cv);
    });
    measurePiAndRaisedDigit(cv);
}

void Prisms(SumCanvases& cv) { makePrismSum(cv, averageSelector); }
void Prisms_Ez(SumCanvases& cv) { makePrismSum(cv, easyType); }

} // namespace

TopicGenerators prisms() { return {Prisms, Prisms_Ez}; }

} // namespace sums
