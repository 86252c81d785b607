// Sums on circles, semicircles and rings (topic 5), at the levels Average and Easy.
//
// Every attempt draws two radii and works out the area and circumference of the larger circle;
// the question type then states one quantity and asks for two others. A value the question
// states rounded is rounded before the text is built, and the answers are worked back from the
// stated value, so both answers follow from the printed numbers. The Average level takes π as
// 3.142, the Easy level as 3.14; every question states its π on its last line, over whose gap
// the π glyph is drawn.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;

// The values of π a question states on its last line.
const QString kPi3142 = QStringLiteral("3.142");
const QString kPi314 = QStringLiteral("3.14");

// The two radii of an attempt and what the type selector reads.
struct CircleData {
    double r = 0;  // the larger radius (Module1::ht)
    double s = 0;  // the smaller radius (Module1::bread)
};

// The common draw of both levels: the two radius draws, the tie rule, r and s.
CircleData drawRadii() {
    using namespace Module1;
    a2 = Round(Rnd() * 140 + 10) / 10;
    a = Rnd() * 110 + 10;
    d = Round(a) / 10;
    orderDrawnSizes(d, a2, ht, bread);  // equal draws would make a ring of no width
    return {ht, bread};
}

// ---- Average level (π = 3.142) ----

// Type 1: the radius given; the circumference and the area asked.
void circleFromRadius(double r, double A, double C, const QString& piText) {
    using namespace Module1;
    Fig[N] = Pictures::Circle1();
    w = 15;
    setQuestionTakingPi("The radius of a circle is " + num(r) + " cm. Calculate" + CR +
                            "  (a) the circumference and" + CR + "  (b) the area of the circle." + CR,
                        piText);
    An1 = C;
    An2 = A;
    setAnswerCaptions("Circumference", "", "Area of circle", "2");
    Pow1[N] = QString();
    setHeighLabel(num(r) + " cm", 28, 46);
    length[N] = QString();
    breadth[N] = QString();
}

// Type 2: the area given; the radius and the circumference asked.
void circleFromArea(const SumCanvases& canvases) {
    using namespace Module1;
    area = RoundTo(area, 2);
    const double A = area;
    Fig[N] = Pictures::Circle1();
    w = 15;
    setQuestionTakingPi("The area of a circle is " + num(A) + " cm . Calculate" + CR +
                            "  (a) the radius and" + CR + "  (b) the circumference of the circle." + CR,
                        kPi3142);
    ht = std::sqrt(A / 3.142);
    ht = RoundTo(ht, 2);
    An1 = ht;
    An2 = 6.284 * ht;
    setAnswerCaptions("Radius", "", "Circumference", "");
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = "The area of a circle is " + num(A) + " cm";
    PowYstr[N] = PowXstr[N];
    setHeighLabel(QStringLiteral("r"), 38, 58);
    const QString areaLabel = "Area " + num(A) + " cm";
    setBreadthLabel(areaLabel, rightAligned(canvases, areaLabel, 89), 42);
    setLengthLabel(QStringLiteral("2"), 89, 40);  // the raised power of the area label's unit
}

// Type 3: the circumference given; the radius and the area asked.
void circleFromCircumference(double C) {
    using namespace Module1;
    C = RoundTo(C, 2);
    Fig[N] = Pictures::Circle1();
    w = 15;
    setQuestionTakingPi("The circumference of a circle is " + num(C) + " cm. Calculate" + CR +
                            "  (a) the radius and" + CR + "  (b) the area of the circle." + CR,
                        kPi3142);
    ht = (C / 2) / 3.142;
    ht = RoundTo(ht, 2);
    An1 = ht;
    An2 = 3.142 * ht * ht;
    setAnswerCaptions("Radius", "", "Area of circle", "2");
    Pow1[N] = QString();
    setHeighLabel(QStringLiteral("r"), 38, 58);
    setBreadthLabel("Cir: " + num(C) + " cm", 34, 40);
    length[N] = QString();
}

// Type 4: the diameter of a semicircle given; its perimeter and area asked.
void semicircleFromDiameter(double r, double A, double C, const QString& piText) {
    using namespace Module1;
    Fig[N] = Pictures::Circle2();
    w = 16;
    setQuestionTakingPi("The diameter of the semicircle is " + CR + num(r * 2) + " cm. Find" + CR +
                            "   (i) the perimeter and" + CR + "  (ii) the area of the semicircle." + CR,
                        piText);
    An1 = C / 2 + r * 2;
    An2 = A / 2;
    setAnswerCaptions("Perimeter", "", "Area", "2");
    Pow1[N] = QString();
    setHeighLabel(num(r * 2) + " cm", 50, 57);
    length[N] = QString();
    breadth[N] = QString();
}

// Type 5: the area of a semicircle given; its radius and perimeter asked.
void semicircleFromArea(const SumCanvases& canvases) {
    using namespace Module1;
    area = Round(area);  // the whole circle's area, so the semicircle's ends in .0 or .5
    const double S = area / 2;
    ht = RoundTo(std::sqrt(area / 3.142), 2);
    const double q = ht;
    Fig[N] = Pictures::Circle2();
    w = 16;
    setQuestionTakingPi("Given that area of a semicircle is " + CR + num(S) + " cm , find" + CR +
                            "  (a) its radius and" + CR + "  (b) its perimeter." + CR,
                        kPi3142);
    An1 = q;
    An2 = 3.142 * q + 2 * q;
    setAnswerCaptions("Radius", "", "Perimeter", "");
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = num(S) + " cm";
    PowYstr[N] = "Given that area of a semicircle is " + CR + num(S) + " cm";
    const QString areaLabel = "Area: " + num(S) + " cm";
    setBreadthLabel(areaLabel, rightAligned(canvases, areaLabel, 87), 55);
    setHeighLabel(QStringLiteral("2"), 87, 53);  // the raised power of the area label's unit
    length[N] = QString();
    ExtraStr[N] = breadth[N];
}

// Type 6: the perimeter of a semicircle given; its radius and area asked.
void semicircleFromPerimeter(double C) {
    using namespace Module1;
    const double P = Round(C) / 2;
    ht = RoundTo(P / 5.142, 2);  // 5.142 = π + 2, the perimeter per unit of radius
    const double q = ht;
    Fig[N] = Pictures::Circle2();
    w = 16;
    setQuestionTakingPi("The perimeter of a semicircle is " + CR + num(P) + " cm. Find" + CR +
                            "  (a) the radius and" + CR + "  (b) the area of the semicircle." + CR,
                        kPi3142);
    An1 = q;
    An2 = 3.142 * q * q / 2;
    setAnswerCaptions("Radius", "", "Area", "2");
    Pow1[N] = QString();
    setBreadthLabel("Per: " + num(P) + " cm", 36, 54);
    setLengthLabel(QStringLiteral("r"), 42, 70);
    setHeighLabel(QStringLiteral("r"), 78, 70);
}

// Type 7: both radii of a ring given; the big circumference and the ring's area asked.
void ringFromRadii(double r, double s, double C) {
    using namespace Module1;
    Fig[N] = Pictures::Circle3();
    w = 17;
    setQuestionTakingPi("In the figure, the radius of the small circle is " + num(s) +
                            " cm. The radius of the big circle is " + num(r) + " cm. Find the" + CR +
                            "  (i) circumference of the big circle," + CR + " (ii) area of the shaded ring." +
                            CR,
                        kPi3142);
    An1 = C;
    An2 = 3.142 * r * r - 3.142 * s * s;
    setAnswerCaptions("Circumference", "", "Area of ring", "2");
    Pow1[N] = QString();
    setBreadthLabel(num(s), 63, 47);
    setHeighLabel(num(r), 79, 67);
    length[N] = QString();
}

// Type 8: the big circumference and the small radius given; the big radius and the ring's
// area asked. The stated circumference is within 0.005 of the drawn one, so the radius the
// pupil finds rounds to the drawn radius, from which the ring's area is worked.
void ringFromCircumference(double r, double s, double C) {
    using namespace Module1;
    const double K = RoundTo(C, 2);
    Fig[N] = Pictures::Circle3();
    w = 17;
    setQuestionTakingPi("In the figure, the circumference of the big circle is " + num(K) +
                            " cm. The radius of the small circle is " + num(s) + " cm. Find " + CR +
                            "  (i) the radius of the big circle," + CR + " (ii) the area of the shaded ring." +
                            CR,
                        kPi3142);
    An1 = K / 2 / 3.142;
    An2 = 3.142 * r * r - 3.142 * s * s;
    setAnswerCaptions("Radius", "", "Area of ring", "2");
    Pow1[N] = QString();
    setBreadthLabel(num(s), 63, 47);
    setHeighLabel("C: " + num(K), 76, 95);
    length[N] = QString();
}

// Type 9: the ring's area and the small radius given; the small circle's area and the big
// radius asked.
void ringFromArea(double r, double s) {
    using namespace Module1;
    a3 = RoundTo(3.142 * r * r - 3.142 * s * s, 2);
    Fig[N] = Pictures::Circle3();
    w = 17;
    setQuestionTakingPi("In the figure, the area of the shaded " + CR + "part is " + num(a3) +
                            " cm . The radius of the small circle is " + num(s) + " cm. Find " + CR +
                            "  (i) the area of the small circle," + CR + " (ii) the radius of the big circle." +
                            CR,
                        kPi3142);
    a4 = RoundTo(3.142 * s * s, 2);
    An1 = a4;
    An2 = std::sqrt((a3 + a4) / 3.142);
    setAnswerCaptions("Area", "2", "Radius", "");
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = "part is " + num(a3) + " cm";
    PowYstr[N] = "In the figure, the area of the shaded " + CR + "part is " + num(a3) + " cm";
    setBreadthLabel(num(s), 61, 47);
    setHeighLabel("Area: " + num(a3), 33, 81);
    length[N] = QString();
}

void Circles(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        const CircleData radii = drawRadii();
        area = 3.142 * radii.r * radii.r;
        const double C = 6.284 * radii.r;
        a = Rnd() * 9;
        if (a < 1) circleFromRadius(radii.r, area, C, kPi3142);
        else if (a < 2) circleFromArea(canvases);
        else if (a < 3) circleFromCircumference(C);
        else if (a < 4) semicircleFromDiameter(radii.r, area, C, kPi3142);
        else if (a < 5) semicircleFromArea(canvases);
        else if (a < 6) semicircleFromPerimeter(C);
        else if (a < 7) ringFromRadii(radii.r, radii.s, C);
        else if (a < 8) ringFromCircumference(radii.r, radii.s, C);
        else ringFromArea(radii.r, radii.s);
    });
    measureAndDrawPi(canvases);
}

// ---- Easy level (π = 3.14) ----

// Easy type 2: the diameter of a circle given; its circumference and area asked.
void circleFromDiameter(double r, double A, double C) {
    using namespace Module1;
    Fig[N] = Pictures::Circle9();
    w = 155;
    setQuestionTakingPi("The diameter of a circle is " + num(2 * r) + " cm. Calculate" + CR +
                            "  (a) its circumference and" + CR + "  (b) its area." + CR,
                        kPi314);
    An1 = C;
    An2 = A;
    setAnswerCaptions("Circumference", "", "Area of circle", "2");
    Pow1[N] = QString();
    setHeighLabel(num(2 * r) + " cm", 45, 45);
    length[N] = QString();
    breadth[N] = QString();
}

void Circles_Ez(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        const CircleData radii = drawRadii();
        area = 3.14 * radii.r * radii.r;
        const double C = 6.28 * radii.r;
        a = Rnd() * 10;
        if (a < 4) circleFromRadius(radii.r, area, C, kPi314);
        else if (a < 8) circleFromDiameter(radii.r, area, C);
        else semicircleFromDiameter(radii.r, area, C, kPi314);
    });
    measureAndDrawPi(canvases);
}

} // namespace

TopicGenerators circles() { return {Circles, Circles_Ez}; }

} // namespace sums
