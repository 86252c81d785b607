// Sums on pyramids and cones (topic 9), at the levels Average and Easy.
//
// Every attempt draws two base sizes and a height taller than the smaller size; the question
// type then builds a square, rectangular or triangular pyramid or a cone from them. A value a
// question states rounded (a slant height, a volume, an area, a side) is rounded before the
// text is built and every later step uses the rounded value, so both answers follow from the
// printed numbers.
//
// The generator writes the Pi slot itself in every type: empty for the pyramids, "π" for the
// cones, and "2" in the square pyramid sum that states its base area in cm², whose raised
// digit travels through the Pi slot and is drawn in Times 10 at the measured place.
#include "sums/frame.h"

#include <QStringList>
#include <cmath>
#include <cstdlib>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;

const QString kPiGlyph = QStringLiteral("π");
const QString kRaisedTwo = QStringLiteral("2");

QString joinLines(const QStringList& lines) { return lines.join(CR); }

// Rounds up to a whole number. The value is first read at 15 significant digits, so that a
// product that is a whole number on paper but lands a hair above it in doubles (96.00000000000001)
// is not taken up to the next number.
double Ceil(double x) {
    const QByteArray text = QByteArray::number(x, 'g', 15);
    return std::ceil(std::strtod(text.constData(), nullptr));
}

// x of a label that starts right after `label` begins at x0: x0 + the label's width.
int afterLabel(const SumCanvases& canvases, const QString& label, int x0) {
    return numbers::Trunc(x0 + canvases.canvas1.StringWidth(label));
}

// The common draws of both levels: two base sizes, the tie rule, the longer and shorter of
// them, and a height greater than the shorter one.
void drawSizes() {
    using namespace Module1;
    a = Rnd() * 140 + 15;
    c = Round(a) / 10;
    a = Rnd() * 110 + 15;
    d = Round(a) / 10;
    orderDrawnSizes(c, d, leng, bread);  // two equal sizes would make no rectangle
    do {
        a = Rnd() * 140 + 20;
        ht = Round(a) / 10;
    } while (!(bread < ht));
}

// VM of a square pyramid (also of the faces on AB of a rectangular one): the height of a sloping
// face over a base edge of length `edge`, to two decimals.
double faceHeight(double height, double edge) {
    return RoundTo(std::sqrt(height * height + edge * edge / 4), 2);
}

// ---- Square pyramid (help 31) ----

// Type 1: height, side and VM given; volume (in litres when large) and surface area asked.
void squarePyramidFromHeight() {
    using namespace Module1;
    a2 = faceHeight(ht, leng);
    a3 = leng * leng * ht / 3;
    const bool litres = a3 > 1004;
    vol = litres ? a3 / 1000 : a3;
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid1();
    if (litres)
        Q[N] = joinLines({"The height of a solid pyramid is " + num(ht) + " cm. Its base is a square of side " +
                              num(leng) + " cm and VM = " + num(a2) + " cm. Find",
                          "  (a) in litres, the volume and", "  (b) the surface area of the pyramid."});
    else
        Q[N] = joinLines({"A solid pyramid has a height of " + num(ht) + " cm. Its base is a square of side " +
                              num(leng) + " cm and VM = " + num(a2) + " cm. Find",
                          "  (a) the volume and", "  (b) the surface area of the pyramid."});
    setAnswerCaptions("Volume", litres ? "" : "3", "Surface area", "2");
    Pow1[N] = QString();
    Unit1[N] = litres ? QStringLiteral("litres") : QStringLiteral("cm");
    length[N] = num(leng) + " cm";
    breadth[N] = QString();
    heigh[N] = QString();
    xldisplay[N] = 25;
    yldisplay[N] = 81;
    w = 31;
    An1 = vol;
    An2 = leng * leng + 2 * leng * a2;
}

// Type 2: a whole volume, the base area and VM given; height and total surface area asked.
// The volume is rounded up, and the height worked back from it.
void squarePyramidFromVolume(const SumCanvases& canvases) {
    using namespace Module1;
    vol = Ceil(leng * leng * ht / 3);
    ht = RoundTo(vol * 3 / leng / leng, 2);
    a2 = faceHeight(ht, leng);
    const QString line1 = QStringLiteral("The volume of a solid pyramid is ");
    const QString volumeUnit = num(vol) + " cm";
    const QString areaUnit = "is " + num(leng * leng) + " cm";
    const QString line2 = volumeUnit + " . The area of its square base";
    Pi[N] = kRaisedTwo;
    Fig[N] = Pictures::Pyramid1();
    Q[N] = joinLines({line1, line2, areaUnit + " . Given that VM = " + num(a2) + " cm, find",
                      "   (i) its height and", "  (ii) its total surface area."});
    setAnswerCaptions("Height", "", "Surface area", "2");
    Pow1[N] = QStringLiteral("3");
    Unit1[N] = QStringLiteral("cm");
    breadth[N] = QStringLiteral("3");
    length[N] = "Volume = " + volumeUnit;
    heigh[N] = QString();
    xbdisplay[N] = 97;
    ybdisplay[N] = 90;
    xldisplay[N] = rightAligned(canvases, length[N], 97);
    yldisplay[N] = 92;
    PowXstr[N] = volumeUnit;
    PowYstr[N] = line1 + CR + volumeUnit;
    PiXstr[N] = areaUnit;
    PiYstr[N] = line1 + CR + line2 + CR + areaUnit;
    w = 31;
    An1 = ht;
    An2 = leng * leng + 2 * leng * a2;
}

// Type 3: the area of the four sloping faces, height and VM given; side and volume asked.
// The side is worked back from the rounded area.
void squarePyramidFromFaces() {
    using namespace Module1;
    a2 = faceHeight(ht, leng);
    a3 = RoundTo(2 * leng * a2, 1);
    leng = RoundTo(a3 / 2 / a2, 2);
    const QString line1 = QStringLiteral("The area of the four sides of a solid");
    const QString areaUnit = "pyramid is " + num(a3) + " cm";
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid1();
    Q[N] = joinLines({line1,
                      areaUnit + " . Its height is " + num(ht) +
                          " cm and its base is a square. Given that VM = " + num(a2) + " cm, calculate",
                      "   (i) the length of its base and", "  (ii) its volume."});
    setAnswerCaptions("Length of base", "", "Volume", "3");
    Pow1[N] = QStringLiteral("2");
    Unit1[N] = QStringLiteral("cm");
    breadth[N] = QString();
    heigh[N] = QString();
    length[N] = QString();
    PowXstr[N] = areaUnit;
    PowYstr[N] = line1 + CR + areaUnit;
    w = 31;
    An1 = leng;
    An2 = leng * leng * ht / 3;
}

// ---- Rectangular pyramid (help 32): AB = leng, BC = bread, VM on AB, VN on BC ----

void rectangularPyramidAnswers() {
    using namespace Module1;
    An2 = leng * bread + leng * a2 + bread * a3;
}

// Type 4: height, VM, VN, AB and BC given; volume and surface area asked.
void rectangularPyramidFromHeight() {
    using namespace Module1;
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid2();
    a2 = faceHeight(ht, bread);
    a3 = faceHeight(ht, leng);
    vol = leng * bread * ht / 3;
    Q[N] = joinLines({"The height of a solid rectangular pyramid is " + num(ht) + " cm. VM = " + num(a2) + " cm,",
                      "VN = " + num(a3) + " cm, AB = " + num(leng) + " cm and", "BC = " + num(bread) + " cm. Find",
                      "  (a) its volume and", "  (b) its surface area."});
    w = 32;
    An1 = vol;
    rectangularPyramidAnswers();
    setAnswerCaptions("Volume", "3", "Surface area", "2");
    Pow1[N] = QString();
    length[N] = QString();
    breadth[N] = QString();
    heigh[N] = QString();
    Unit1[N] = QStringLiteral("cm");
}

// Type 5: a whole volume, AB, BC, VM and VN given; height and total surface area asked. The
// height is worked back from the whole volume, and the slant heights from that height.
void rectangularPyramidFromVolume() {
    using namespace Module1;
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid2();
    vol = Round(leng * bread * ht / 3);
    ht = RoundTo(vol * 3 / leng / bread, 2);
    a2 = faceHeight(ht, bread);
    a3 = faceHeight(ht, leng);
    const QString line1 = QStringLiteral("The volume of a solid pyramid is ");
    const QString volumeUnit = num(vol) + " cm";
    Q[N] = joinLines({line1,
                      volumeUnit + " . Its base is a rectangle ABCD. AB = " + num(leng) + " cm, BC = " + num(bread) +
                          " cm, VM = " + num(a2) + " cm and VN = " + num(a3) + " cm. ",
                      "Find (i) its height and", "        (ii) its total surface area."});
    w = 32;
    An1 = ht;
    rectangularPyramidAnswers();
    setAnswerCaptions("Height", "", "Surface area", "2");
    Pow1[N] = QStringLiteral("3");
    length[N] = QString();
    breadth[N] = QString();
    heigh[N] = QString();
    PowXstr[N] = volumeUnit;
    PowYstr[N] = line1 + CR + volumeUnit;
    Unit1[N] = QStringLiteral("cm");
}

// ---- Triangular pyramid ABCD (help 33): AB = ht upright at B, BC = leng, BD = bread ----

// The sides of the face ACD, each to one decimal, and AM from them by Heron's formula. AM is
// worked from the rounded sides that the question states, not from the exact solid.
double triangularFace() {
    using namespace Module1;
    c = RoundTo(std::sqrt(ht * ht + bread * bread), 1);          // AD
    const double CD = RoundTo(std::sqrt(bread * bread + leng * leng), 1);
    d = RoundTo(std::sqrt(ht * ht + leng * leng), 1);            // AC
    ax = (c + d + CD) / 2;
    a2 = RoundTo(2 * std::sqrt(ax * (ax - c) * (ax - d) * (ax - CD)) / CD, 1);  // AM
    return CD;
}

// Faces BCD, ABC, ABD and ACD, in this order.
double triangularSurface(double CD) {
    using namespace Module1;
    return leng * bread / 2 + leng * ht / 2 + bread * ht / 2 + CD * a2 / 2;
}

// Type 6: AB, BC, BD, CD and AM given; volume and surface area asked.
void triangularPyramidFromHeight(const SumCanvases& canvases) {
    using namespace Module1;
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid3();
    const double CD = triangularFace();
    Q[N] = joinLines({"The diagram shows a solid triangular pyramid. Given that AB = " + num(ht) + " cm, BC = " +
                          num(leng) + " cm, BD = " + num(bread) + " cm, CD = " + num(CD) + " cm and AM = " +
                          num(a2) + " cm, find",
                      "  (a) its volume and", "  (b) its surface area."});
    w = 33;
    An1 = leng * bread / 2 * ht / 3;
    An2 = triangularSurface(CD);
    setAnswerCaptions("Volume", "3", "Surface area", "2");
    Pow1[N] = QString();
    const QString abLabel = num(ht) + " cm";
    setHeighLabel(abLabel, rightAligned(canvases, abLabel, 38), 42);
    const QString bcLabel = num(leng) + " cm";
    setLengthLabel(bcLabel, rightAligned(canvases, bcLabel, 62), 82);
    breadth[N] = QString();
    Unit1[N] = QStringLiteral("cm");
}

// Type 7: the volume (one decimal), BC, BD, CD and AM given; AB and surface area asked. AB is
// worked back from the stated volume, and the face ACD from that AB.
void triangularPyramidFromVolume(const SumCanvases& canvases) {
    using namespace Module1;
    Pi[N] = QString();
    Fig[N] = Pictures::Pyramid3();
    vol = RoundTo(leng * bread / 2 * ht / 3, 1);
    ht = RoundTo(vol * 6 / leng / bread, 2);
    const double CD = triangularFace();
    const QString line1 = QStringLiteral("The volume of the solid triangular");
    const QString volumeUnit = "pyramid shown is " + num(vol) + " cm";
    Q[N] = joinLines({line1,
                      volumeUnit + " . Given that BC = " + num(leng) + " cm, BD = " + num(bread) + " cm, CD = " +
                          num(CD) + " cm and AM = " + num(a2) + " cm, find",
                      "  (a) its height, AB and", "  (b) its surface area."});
    w = 33;
    An1 = ht;
    An2 = triangularSurface(CD);
    setAnswerCaptions("Height of AB", "", "Surface area", "2");
    Pow1[N] = QStringLiteral("3");
    const QString volumeLabel = "Volume = " + num(vol) + " cm";
    setLengthLabel(volumeLabel, rightAligned(canvases, volumeLabel, 97), 95);
    setBreadthLabel(QStringLiteral("3"), 97, 93);
    heigh[N] = QString();
    PowXstr[N] = volumeUnit;
    PowYstr[N] = line1 + CR + volumeUnit;
    Unit1[N] = QStringLiteral("cm");
}

// ---- Cone (help 34): radius = bread, height = ht ----

// Writes a cone question whose last line states π, and the pi anchors on that line.
void setConeQuestion(const QStringList& linesBeforePi, const QString& piValue) {
    setQuestionTakingPi(joinLines(linesBeforePi) + CR, piValue);
}

// Type 8: radius, height and slant height given; volume and total surface area asked. `pi` and
// its text are 3.142 at the Average level and 3.14 at the Easy level.
void coneFromRadiusAndHeight(const SumCanvases& canvases, double pi, const QString& piText) {
    using namespace Module1;
    a2 = RoundTo(std::sqrt(bread * bread + ht * ht), 2);
    setConeQuestion({"A solid cone has a base radius of " + num(bread) + " cm and height of " + num(ht) +
                         " cm. Its slant height is " + num(a2) + " cm. Calculate",
                     "  (a) its volume and", "  (b) its total surface area."},
                    piText);
    An1 = pi * bread * bread * ht / 3;
    An2 = pi * bread * bread + pi * bread * a2;
    w = 34;
    Pi[N] = kPiGlyph;
    Fig[N] = Pictures::Cone1();
    setAnswerCaptions("Volume, cone", "3", "Surface area", "2");
    Pow1[N] = QString();
    Unit1[N] = QStringLiteral("cm");
    setHeighLabel(num(ht), 56, 52);
    setBreadthLabel(num(bread), 34, 71);
    const QString slantLabel = num(a2) + " cm";
    setLengthLabel(slantLabel, rightAligned(canvases, slantLabel, 41), 43);
}

// The volume label of types 9 and 10, with the raised "3" of its cm³ right after it.
void coneVolumeLabel(const SumCanvases& canvases) {
    using namespace Module1;
    setLengthLabel("Volume = " + num(vol) + " cm", 22, 95);
    breadth[N] = QStringLiteral("3");
    xbdisplay[N] = afterLabel(canvases, length[N], 22);
    ybdisplay[N] = 93;
}

// Type 9: volume, radius and slant height given; height and curved surface area asked. The
// height is worked back from the rounded volume and stays unrounded.
void coneFromVolumeAndRadius(const SumCanvases& canvases) {
    using namespace Module1;
    vol = RoundTo(3.142 * bread * bread * ht / 3, 1);
    ht = vol * 3 / 3.142 / bread / bread;
    a2 = RoundTo(std::sqrt(bread * bread + ht * ht), 1);
    const QString volumeUnit = "The volume of a cone is " + num(vol) + " cm";
    setConeQuestion({volumeUnit + " . Given that its radius is " + num(bread) + " cm and its slant height is " +
                         num(a2) + " cm, find",
                     "  (i) its height and", " (ii) its curved surface area."},
                    QStringLiteral("3.142"));
    An1 = ht;
    An2 = 3.142 * bread * a2;
    w = 34;
    Pi[N] = kPiGlyph;
    Fig[N] = Pictures::Cone1();
    setAnswerCaptions("Height of cone", "", "Curved area", "2");
    Pow1[N] = QStringLiteral("3");
    Unit1[N] = QStringLiteral("cm");
    const QString slantLabel = num(a2) + " cm";
    setHeighLabel(slantLabel, rightAligned(canvases, slantLabel, 41), 43);
    coneVolumeLabel(canvases);
    ExtraStr[N] = length[N];
    PowXstr[N] = volumeUnit;
    PowYstr[N] = volumeUnit;
}

// Type 10: volume, height and slant height given; radius and total surface area asked. The
// radius is worked back from the rounded volume, to two decimals.
void coneFromVolumeAndHeight(const SumCanvases& canvases) {
    using namespace Module1;
    vol = RoundTo(3.142 * bread * bread * ht / 3, 1);
    bread = RoundTo(std::sqrt(vol * 3 / ht / 3.142), 2);
    a2 = RoundTo(std::sqrt(bread * bread + ht * ht), 2);
    const QString line1 = QStringLiteral("The volume of a solid cone is");
    const QString volumeUnit = num(vol) + " cm";
    setConeQuestion({line1, volumeUnit + " . Its height is " + num(ht) + " cm and",
                     "its slant height is " + num(a2) + " cm, find", "  (i) its base radius and",
                     " (ii) its total surface area."},
                    QStringLiteral("3.142"));
    An1 = bread;
    An2 = 3.142 * bread * bread + 3.142 * bread * a2;
    w = 34;
    Pi[N] = kPiGlyph;
    Fig[N] = Pictures::Cone1();
    setAnswerCaptions("Base radius", "", "Surface area", "2");
    Pow1[N] = QStringLiteral("3");
    Unit1[N] = QStringLiteral("cm");
    setHeighLabel(num(a2) + " cm", 82, 46);
    coneVolumeLabel(canvases);
    PowXstr[N] = volumeUnit;
    PowYstr[N] = line1 + CR + volumeUnit;
}

// After the last attempt: the π and superscript places measured on the question area in
// Times 12, then the π glyph (Times 12, 3 px below its measured place) or the raised "2" of
// the square pyramid's base area (Times 10, at the measured place itself).
void closingStep(SumCanvases& canvases) {
    using namespace Module1;
    measurePiAndRaisedDigit(canvases);
    if (numbers::sameText(Pi[N], kPiGlyph)) {
        setQuestionFont(canvases);
        canvases.canvas2.DrawString(Pi[N], PiX[N], PiY[N] + 3);
    } else if (numbers::sameText(Pi[N], kRaisedTwo)) {
        canvases.canvas2.TextFont = QStringLiteral("Times");
        canvases.canvas2.TextSize = 10;
        canvases.canvas2.DrawString(Pi[N], PiX[N], PiY[N]);
    }
}

void Pyramids_Cones(SumCanvases& canvases) {
    repeatUntilNew([&] {
        drawSizes();
        Module1::a = Rnd() * 10;
        const double a = Module1::a;
        if (a < 1) squarePyramidFromHeight();
        else if (a < 2) squarePyramidFromVolume(canvases);
        else if (a < 3) squarePyramidFromFaces();
        else if (a < 4) rectangularPyramidFromHeight();
        else if (a < 5) rectangularPyramidFromVolume();
        else if (a < 6) triangularPyramidFromHeight(canvases);
        else if (a < 7) triangularPyramidFromVolume(canvases);
        else if (a < 8) coneFromRadiusAndHeight(canvases, 3.142, QStringLiteral("3.142"));
        else if (a < 9) coneFromVolumeAndRadius(canvases);
        else coneFromVolumeAndHeight(canvases);
    });
    closingStep(canvases);
}

// The Easy level keeps, of each figure, the sum that gives every measure and asks for the
// volume and the surface area; its cone takes π as 3.14.
void Pyramids_Cones_Ez(SumCanvases& canvases) {
    repeatUntilNew([&] {
        drawSizes();
        Module1::a = Rnd() * 10;
        const double a = Module1::a;
        if (a < 3) squarePyramidFromHeight();
        else if (a < 6) rectangularPyramidFromHeight();
        else if (a < 9) triangularPyramidFromHeight(canvases);
        else coneFromRadiusAndHeight(canvases, 3.14, QStringLiteral("3.14"));
    });
    closingStep(canvases);
}

} // namespace

TopicGenerators pyramidsAndCones() { return {Pyramids_Cones, Pyramids_Cones_Ez}; }

} // namespace sums
