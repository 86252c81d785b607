// Sums on triangles (topic 3): the Average generator with its twelve question types on the
// four figures Tri1 to Tri4, and the Easy generator, which offers types 1, 4 and 7 only.
//
// Every attempt starts from one drawn triangle: a height h on a base split by its foot into
// d and c, the sides over d and c rounded to one decimal. The question types read that
// triangle under the letters of their own figure, so the same scratch value is "AB" in one
// question and "BC" or "YZ" in another; each type below names the sides as its figure does.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using namespace Module1;

// One- and two-decimal rounding that finds a decimal half even when the double lies just
// below it (37.365 is held as 37.36499...), so a pupil who rounds by hand agrees with us.
double R1(double x) { return numbers::RoundTo(x, 1); }
double R2(double x) { return numbers::RoundTo(x, 2); }
double Round(double x) { return numbers::Round(x); }

// The values of one attempt that are not kept in Module1.
struct Attempt {
    double hr = 0;  // raw draw of the height
    double W = 0;   // the side over c, one decimal
    double P = 0;   // perimeter of the drawn triangle
    double t = 0;   // a height worked out from the area, one decimal
};

// The triangle every attempt starts from: ht (h), d, c, bread (side over d), leng (the base
// c + d), W (side over c), area and P.
void drawTriangle(Attempt& v) {
    v.hr = Rnd() * 70 + 20;
    ht = Round(v.hr) / 10;
    // a2 still holds the previous attempt's root (below 20) or 0, so d is always drawn.
    while (Round(v.hr) >= Round(a2)) a2 = Rnd() * 90 + 20;
    d = Round(a2) / 10;
    a = std::sqrt(ht * ht + d * d);
    do {
        a3 = Rnd() * 100 + 50;
        c = Round(a3) / 10;
        bread = R1(a);
        leng = c + d;
        a2 = std::sqrt(ht * ht + c * c);
        v.W = R1(a2);
    } while (!(Round(v.hr) < Round(a3) && bread < v.W));
    length[N] = num(bread);
    breadth[N] = num(v.W);
    area = leng * ht / 2;
    v.P = leng + bread + v.W;
}

// When a height worked out from the rounded sides is not shorter than the side it must be
// shorter than, the triangle is made flatter once: the far part of the base grows by 2 and
// the height drops by 1. The result is not tested again.
void repairTriangle(Attempt& v) {
    c = c + 2;
    ht = ht - 1;
    a = std::sqrt(ht * ht + d * d);
    bread = R1(a);
    leng = c + d;
    a2 = std::sqrt(ht * ht + c * c);
    v.W = R1(a2);
    length[N] = num(bread);
    breadth[N] = num(v.W);
    area = leng * ht / 2;
}

// The answers' captions; the second answer is never an area.
void answers(const QString& caption1, const QString& caption2, const QString& power1) {
    setAnswerCaptions(caption1, power1, caption2, QString());
}

// The raised "2" of an area's unit in the question: drawn after `line` on the line that
// `upToGap` (the question up to the gap) ends in.
void raisedTwoAfter(const QString& line, const QString& upToGap) {
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = line;
    PowYstr[N] = upToGap;
}

void placeLength(int x, int y) { xldisplay[N] = x; yldisplay[N] = y; }
void placeBreadth(int x, int y) { xbdisplay[N] = x; ybdisplay[N] = y; }
void placeHeight(int x, int y) { xhDisplay[N] = x; yhDisplay[N] = y; }

const QString kFindAreaAndPerimeter = QStringLiteral(". Find") + CR + QStringLiteral("   (i) the area and")
    + CR + QStringLiteral("  (ii) the perimeter of the triangle.");

// ---- Tri1: triangle ABC with the height AD; AB = bread, BC = leng, AC = W. ----

void placeTri1Sides(const SumCanvases& canvases) {
    placeLength(rightAligned(canvases, length[N], 22), 45);
    placeBreadth(78, 40);
}

// Type 1: sides and height given; area and perimeter.
void type1(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri1();
    w = 8;
    Q[N] = "ABC is a triangle in which AB = " + num(bread) + " cm, BC = " + num(leng) + " cm, AC = "
        + num(v.W) + " cm and AD = " + num(ht) + " cm" + kFindAreaAndPerimeter;
    An1 = area;
    An2 = v.P;
    answers(QStringLiteral("Area"), QStringLiteral("Perimeter"), QStringLiteral("2"));
    Pow1[N] = QString();
    heigh[N] = num(ht);
    placeTri1Sides(canvases);
    placeHeight(49, 53);
}

QString areaOfABC() { return "The area of triangle ABC is" + CR + num(area) + " cm"; }

// Type 2: area and sides given; height and perimeter.
void type2(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri1();
    w = 8;
    Q[N] = areaOfABC() + " . AB = " + num(bread) + " cm, BC = " + num(leng) + " cm, AC = " + num(v.W)
        + " cm. Find" + CR + "   (i) the height and" + CR + "  (ii) the perimeter of the triangle.";
    An1 = ht;
    An2 = v.P;
    answers(QStringLiteral("Height"), QStringLiteral("Perimeter"), QString());
    raisedTwoAfter(num(area) + " cm", areaOfABC());
    heigh[N] = QString();
    placeTri1Sides(canvases);
}

// Type 3: area, two sides and the height given; base and perimeter.
void type3(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri1();
    w = 8;
    Q[N] = areaOfABC() + " . AB = " + num(bread) + " cm, AC = " + num(v.W) + " cm and its height is "
        + num(ht) + " cm. Find" + CR + "   (i) the length of BC and" + CR
        + "  (ii) the perimeter of the triangle.";
    An1 = leng;
    An2 = v.P;
    answers(QStringLiteral("Length of BC"), QStringLiteral("Perimeter"), QString());
    raisedTwoAfter(num(area) + " cm", areaOfABC());
    heigh[N] = QString();
    placeTri1Sides(canvases);
}

// ---- Tri2: right-angled triangle XYZ; XY = h, XZ = W (the hypotenuse), YZ worked out. ----

void makeRightAngled(Attempt& v) {
    c = R1(std::sqrt(v.W * v.W - ht * ht));
    Fig[N] = Pictures::Tri2();
}

void placeTri2Labels(const SumCanvases& canvases, bool withHeight) {
    length[N] = num(c);
    placeLength(46, 85);
    placeBreadth(66, 48);
    if (withHeight) {
        heigh[N] = num(ht);
        placeHeight(rightAligned(canvases, heigh[N], 23), 53);
    } else {
        heigh[N] = QString();
    }
}

QString rightAngledSides(const Attempt& v) {
    return "XYZ is a right-angled triangle in which XY = " + num(ht) + " cm, YZ = " + num(c)
        + " cm and XZ = " + num(v.W) + " cm";
}

// Type 4: area and perimeter.
void type4(SumCanvases& canvases, Attempt& v) {
    makeRightAngled(v);
    area = c * ht / 2;
    v.P = c + ht + v.W;
    w = 9;
    Q[N] = rightAngledSides(v) + kFindAreaAndPerimeter;
    An1 = area;
    An2 = v.P;
    answers(QStringLiteral("Area"), QStringLiteral("Perimeter"), QStringLiteral("2"));
    Pow1[N] = QString();
    placeTri2Labels(canvases, true);
}

// Type 5: area (to two decimals) and the perpendicular YP from it.
void type5(SumCanvases& canvases, Attempt& v) {
    makeRightAngled(v);
    area = R2(c * ht / 2);
    w = 9;
    Q[N] = rightAngledSides(v) + ". Find" + CR + "   (i) the area of the triangle and" + CR
        + "  (ii) the length of YP.";
    An1 = area;
    An2 = 2 * area / v.W;
    answers(QStringLiteral("Area"), QStringLiteral("Length of YP"), QStringLiteral("2"));
    Pow1[N] = QString();
    placeTri2Labels(canvases, true);
}

// Type 6: area given; XY and YP.
void type6(SumCanvases& canvases, Attempt& v) {
    makeRightAngled(v);
    area = R2(c * ht / 2);
    w = 9;
    const QString upToGap = "The area of right-angled triangle XYZ" + CR + "is " + num(area) + " cm";
    Q[N] = upToGap + " . YZ = " + num(c) + " cm and XZ = " + num(v.W) + " cm. Find" + CR
        + "   (i) the length of XY and" + CR + "  (ii) the length of YP.";
    An1 = 2 * area / c;
    An2 = 2 * area / v.W;
    answers(QStringLiteral("Length of XY"), QStringLiteral("Length of YP"), QString());
    raisedTwoAfter("is " + num(area) + " cm", upToGap);
    placeTri2Labels(canvases, false);
}

// ---- Tri3: triangle XYZ obtuse at Y; XY = W, YZ = bread, XZ = leng, YQ = h, XP = t. ----

// Type 7: sides and XP given; area and perimeter.
void type7(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri3();
    v.t = R1(2 * area / bread);
    if (v.t >= v.W) {
        repairTriangle(v);
        v.t = R1(2 * area / bread);
        v.P = leng + bread + v.W;
    }
    w = 10;
    Q[N] = "XYZ is a triangle in which XY = " + num(v.W) + " cm, YZ = " + num(bread) + " cm and XZ = "
        + num(leng) + " cm. Given that XP = " + num(v.t) + " cm, find" + CR + "   (i) the area and"
        + CR + "  (ii) the perimeter of the triangle.";
    // The area follows from the XP and YZ that the question shows.
    area = v.t * bread / 2;
    An1 = area;
    An2 = v.P;
    answers(QStringLiteral("Area"), QStringLiteral("Perimeter"), QStringLiteral("2"));
    Pow1[N] = QString();
    heigh[N] = num(v.t);
    placeHeight(rightAligned(canvases, heigh[N], 18), 52);
    breadth[N] = num(v.W);
    placeBreadth(42, 53);
    placeLength(72, 83);  // YZ: the side over d, as the draw or the repair wrote it
}

// Type 8: XY, XZ, YQ and XP given; area and YZ.
void type8(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri3();
    v.t = R1(2 * area / bread);
    if (v.t >= v.W) {
        repairTriangle(v);
        v.t = R1(2 * area / bread);
    }
    w = 10;
    Q[N] = "XYZ is a triangle in which XY = " + num(v.W) + " cm, XZ = " + num(leng) + " cm  and YQ = "
        + num(ht) + " cm. XP = " + num(v.t) + " cm. Find" + CR + "   (i) the area of the triangle and"
        + CR + "  (ii) the length of YZ.";
    An1 = area;
    An2 = 2 * area / v.t;
    answers(QStringLiteral("Area"), QStringLiteral("Length of YZ"), QStringLiteral("2"));
    Pow1[N] = QString();
    heigh[N] = num(v.t);
    placeHeight(rightAligned(canvases, heigh[N], 20), 52);
    length[N] = num(v.W);
    placeLength(42, 53);
    breadth[N] = num(ht);
    placeBreadth(68, 66);
}

// Type 9: area and sides given; XP and YQ.
void type9(SumCanvases&, Attempt& v) {
    Fig[N] = Pictures::Tri3();
    if (R2(2 * area / bread) >= v.W) repairTriangle(v);
    w = 10;
    const QString upToGap = "The triangle XYZ has an area of" + CR + num(area) + " cm";
    Q[N] = upToGap + " . XY = " + num(v.W) + " cm, YZ = " + num(bread) + " cm and XZ = " + num(leng)
        + " cm. Find the lengths of" + CR + "   (i) XP and" + CR + "  (ii) YQ.";
    An1 = 2 * area / bread;
    An2 = 2 * area / leng;
    answers(QStringLiteral("Length of XP"), QStringLiteral("Length of YQ"), QString());
    raisedTwoAfter(num(area) + " cm", upToGap);
    breadth[N] = QString();
    heigh[N] = num(bread);
    placeHeight(78, 83);
    length[N] = num(v.W);
    placeLength(42, 53);
}

// ---- Tri4: triangle ABC with three heights; AB = leng (under CD), BC = bread, AC = W. ----

// The label of AC, and of BC where the question gives it.
void placeTri4Sides(const SumCanvases& canvases, const Attempt& v, bool withBC) {
    length[N] = num(v.W);
    placeLength(38, 36);
    if (withBC) {
        breadth[N] = num(bread);
        placeBreadth(rightAligned(canvases, breadth[N], 90), 35);
    } else {
        breadth[N] = QString();
    }
}

void placeAX(const SumCanvases& canvases, const Attempt& v) {
    heigh[N] = num(v.t);
    placeHeight(rightAligned(canvases, heigh[N], 25), 55);
}

// AX worked out from the area, to one decimal; the triangle is repaired when AX is not
// shorter than AC.
void findAX(Attempt& v) {
    v.t = R1(2 * area / bread);
    if (v.t >= v.W) {
        repairTriangle(v);
        v.t = R1(2 * area / bread);
    }
}

// Type 10: sides and AX given; area and BY.
void type10(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri4();
    findAX(v);
    // The area as it follows from BC and the AX that the question shows.
    area = v.t * bread / 2;
    w = 11;
    Q[N] = "ABC is a triangle in which AB = " + num(leng) + " cm, BC = " + num(bread) + " cm and AC = "
        + num(v.W) + " cm. Given that AX = " + num(v.t) + " cm, find" + CR
        + "   (i) the area of the triangle and" + CR + "  (ii) the length of BY.";
    An1 = area;
    An2 = 2 * area / v.W;
    answers(QStringLiteral("Area"), QStringLiteral("Length of BY"), QStringLiteral("2"));
    Pow1[N] = QString();
    placeAX(canvases, v);
    placeTri4Sides(canvases, v, true);
}

// Type 11: sides and CD (in mm) given; AX and BY in cm.
void type11(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri4();
    if (R2(2 * area / v.W) >= bread || R2(2 * area / bread) >= v.W) repairTriangle(v);
    w = 11;
    Q[N] = "ABC is a triangle in which AB = " + num(leng) + " cm, BC = " + num(bread) + " cm, AC = "
        + num(v.W) + " cm and CD = " + num(ht * 10) + " mm. Calculate, in cm, the lengths of" + CR
        + "   (a) AX and (b) BY.";
    An1 = 2 * area / bread;
    An2 = 2 * area / v.W;
    answers(QStringLiteral("Length of AX"), QStringLiteral("Length of BY"), QString());
    Pow1[N] = QString();
    heigh[N] = QString();
    placeTri4Sides(canvases, v, true);
}

// Type 12: area, AB, AC and AX given; BY and the perimeter.
void type12(SumCanvases& canvases, Attempt& v) {
    Fig[N] = Pictures::Tri4();
    findAX(v);
    w = 11;
    const QString upToGap = "The area of triangle ABC is " + CR + num(area) + " cm";
    Q[N] = upToGap + " . AB = " + num(leng) + " cm, AC = " + num(v.W) + " cm and AX = " + num(v.t)
        + " cm. Find" + CR + "   (a) the length of BY and" + CR + "   (b) the perimeter of triangle ABC.";
    An1 = 2 * area / v.W;
    // The perimeter takes BC as the pupil works it out from the given area and AX, to two
    // decimals, not the drawn side.
    c = R2(2 * area / v.t);
    An2 = c + v.W + leng;
    answers(QStringLiteral("Length of BY"), QStringLiteral("Perimeter"), QString());
    raisedTwoAfter(num(area) + " cm", upToGap);
    placeAX(canvases, v);
    placeTri4Sides(canvases, v, false);
}

using QuestionType = void (*)(SumCanvases&, Attempt&);

} // namespace

void Triangles(SumCanvases& canvases) {
    static constexpr QuestionType kTypes[] = {type1, type2, type3, type4,  type5,  type6,
                                              type7, type8, type9, type10, type11, type12};
    Attempt v;
    repeatUntilNew([&] {
        drawTriangle(v);
        a = Rnd() * 12;
        // Type k is taken when k - 1 <= a < k.
        kTypes[averageType(a, 12) - 1](canvases, v);
    });
    measureQuestion(canvases);
}

void Triangles_Ez(SumCanvases& canvases) {
    Attempt v;
    repeatUntilNew([&] {
        drawTriangle(v);
        a = Rnd() * 12;
        if (a < 5) type1(canvases, v);
        else if (a < 9) type4(canvases, v);
        else type7(canvases, v);
    });
    measureQuestion(canvases);
}

TopicGenerators triangles() { return {Triangles, Triangles_Ez}; }

} // namespace sums
