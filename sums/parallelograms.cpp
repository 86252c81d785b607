// Sums on parallelograms (topic 2): eight kinds of question at the Average level on the
// parallelograms PQRS (height ST, and SU) and ABCD (heights AH and BK); the Easy level asks
// the area and perimeter of PQRS, or of ABCD with its height DP.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;

// A base shorter than the slanted side is lengthened by the rounded shortfall plus one, so
// that the figure's base always stays the longer side.
double lengthened(double base, double slant) {
    if (base < slant) base = base + Round(slant - base) + 1;
    return base;
}

// The parallelogram PQRS: height ST, the offset d of the slanted side QR, and the rest c of
// the base PQ = c + d. The unrounded values pass through Module1::a on their way.
void drawParallelogramPQRS() {
    using namespace Module1;
    a = Rnd() * 140 + 10;
    ht = Round(a) / 10;
    a = Rnd() * 50 + 20;
    d = Round(a) / 10;
    a = std::sqrt(ht * ht + d * d);
    bread = numbers::RoundTo(a, 2);
    a = Rnd() * 90 + 50;
    c = Round(a) / 10;
    leng = c + d;
    leng = lengthened(leng, bread);
}

// The answers' captions and units' raised digits, and the raised digit of the question.
void answers(const QString& caption1, const QString& pow1a, const QString& caption2,
             const QString& pow2a, const QString& pow1) {
    setAnswerCaptions(caption1, pow1a, caption2, pow2a);
    Module1::Pow1[Module1::N] = pow1;
}

// Type 1 (and Easy type 1): area and perimeter of PQRS from its sides and the height ST.
void parallelogramAreaPerimeter() {
    using namespace Module1;
    Fig[N] = Pictures::Parm1();
    Q[N] = "PQRS is a parallelogram. PQ = " + length[N] + " cm, QR = " + breadth[N] + " cm and ST = " +
           num(ht) + " cm. Find" + CR + "   (i) the area and" + CR +
           "  (ii) the perimeter of the parallelogram.";
    An1 = area;
    An2 = 2 * (leng + bread);
    answers("Area of parm", "2", "Perimeter", "", "");
    heigh[N] = num(ht);
    xldisplay[N] = 45;
    yldisplay[N] = 91;
    xbdisplay[N] = 93;
    ybdisplay[N] = 56;
    xhDisplay[N] = 40;
    yhDisplay[N] = 53;
    w = 5;
}

// Type 2: the height ST and the perimeter from the area and the two sides.
void heightFromArea(double P) {
    using namespace Module1;
    Fig[N] = Pictures::Parm1();
    Q[N] = "The area of parallelogram PQRS is" + CR + num(area) + " cm . PQ = " + length[N] +
           " cm and QR = " + breadth[N] + " cm. Find " + CR + "  (a) the length of ST," + CR +
           "  (b) the perimeter of the parallelogram.";
    An1 = ht;
    An2 = P;
    answers("Length of ST", "", "Perimeter", "", "2");
    heigh[N] = "";
    xldisplay[N] = 45;
    yldisplay[N] = 91;
    xbdisplay[N] = 93;
    ybdisplay[N] = 56;
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = "The area of parallelogram PQRS is" + CR + num(area) + " cm";
    w = 5;
}

// Type 3: the side PQ and the perimeter from the area, ST and QR.
void baseFromArea(double P) {
    using namespace Module1;
    Fig[N] = Pictures::Parm1();
    Q[N] = "The parallelogram PQRS has an area" + CR + "of " + num(area) + " cm . ST = " + num(ht) +
           " cm and QR = " + breadth[N] + " cm. Find " + CR + "  (a) the length of PQ," + CR +
           "  (b) the perimeter of the parallelogram.";
    An1 = leng;
    An2 = P;
    answers("Length of PQ", "", "Perimeter", "", "2");
    length[N] = "";
    heigh[N] = num(ht);
    xbdisplay[N] = 93;
    ybdisplay[N] = 56;
    xhDisplay[N] = 40;
    yhDisplay[N] = 53;
    PowXstr[N] = "of " + num(area) + " cm";
    PowYstr[N] = "The parallelogram PQRS has an area" + CR + "of " + num(area) + " cm";
    w = 5;
}

// Type 4: the area and the second height SU from the sides and ST.
void areaAndSU(SumCanvases& canvases) {
    using namespace Module1;
    Fig[N] = Pictures::Parm2();
    Q[N] = "PQRS is a parallelogram. PQ = " + length[N] + " cm, PS = " + breadth[N] + " cm and ST = " +
           num(ht) + " cm. Find" + CR + "   (i) the area of the parallelogram and" + CR +
           "  (ii) the length of SU.";
    An1 = area;
    An2 = area / bread;
    answers("Area of parm", "2", "Length of SU", "", "");
    heigh[N] = num(ht);
    xldisplay[N] = 45;
    yldisplay[N] = 91;
    xbdisplay[N] = rightAligned(canvases, breadth[N], 26);
    ybdisplay[N] = 48;
    xhDisplay[N] = 40;
    yhDisplay[N] = 55;
    w = 6;
}

// Type 5: SU and the perimeter from the area, ST and PS.
void suFromArea(SumCanvases& canvases, double P) {
    using namespace Module1;
    Fig[N] = Pictures::Parm2();
    Q[N] = "PQRS is a parallelogram of area " + CR + num(area) + " cm . ST = " + num(ht) +
           " cm and PS = " + breadth[N] + " cm. Find" + CR + "   (i) the length of SU and" + CR +
           "  (ii) the perimeter of the parallelogram.";
    An1 = area / bread;
    An2 = P;
    answers("Length of SU", "", "Perimeter", "", "2");
    length[N] = "";  // the pupil works PQ out for the perimeter
    heigh[N] = num(ht);
    xbdisplay[N] = rightAligned(canvases, breadth[N], 26);
    ybdisplay[N] = 48;
    xhDisplay[N] = 40;
    yhDisplay[N] = 55;
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = "PQRS is a parallelogram of area " + CR + num(area) + " cm";
    w = 6;
}

// Type 6: the area and the height BK of ABCD from AB, BC and AH.
void areaAndBK(SumCanvases& canvases) {
    using namespace Module1;
    Fig[N] = Pictures::Parm3();
    Q[N] = "ABCD is a parallelogram. AB = " + breadth[N] + " cm, BC = " + length[N] + " cm and AH = " +
           num(ht) + " cm. Find" + CR + "   (i) the area of the parallelogram and" + CR +
           "  (ii) the length of BK.";
    An1 = area;
    An2 = area / bread;
    answers("Area of parm", "2", "Length of BK", "", "");
    heigh[N] = num(ht);
    xldisplay[N] = 64;
    yldisplay[N] = 77;
    xbdisplay[N] = 36;
    ybdisplay[N] = 48;
    xhDisplay[N] = rightAligned(canvases, heigh[N], 20);
    yhDisplay[N] = 52;
    w = 7;
}

// Types 7 and 8 show ABCD with AB and AH; BC is asked.
void abcdWithoutBase(SumCanvases& canvases) {
    using namespace Module1;
    Fig[N] = Pictures::Parm3();
    length[N] = "";
    heigh[N] = num(ht);
    xbdisplay[N] = 36;
    ybdisplay[N] = 48;
    xhDisplay[N] = rightAligned(canvases, heigh[N], 20);
    yhDisplay[N] = 52;
    w = 7;
}

// Type 7: BC and BK from the area, AB and AH.
void bcFromArea(SumCanvases& canvases) {
    using namespace Module1;
    Q[N] = "The area of parallelogram ABCD is" + CR + num(area) + " cm . AB = " + breadth[N] +
           " cm and AH = " + num(ht) + " cm. Find" + CR + "  (a) the length, BC and" + CR +
           "  (b) the length of BK.";
    An1 = leng;
    An2 = area / bread;
    answers("Length of BC", "", "Length of BK", "", "2");
    abcdWithoutBase(canvases);
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = "The area of parallelogram ABCD is" + CR + num(area) + " cm";
}

// Type 8: BC and BK from the perimeter, AB and AH.
void bcFromPerimeter(SumCanvases& canvases) {
    using namespace Module1;
    Q[N] = "The perimeter of parallelogram ABCD is " + num(2 * leng + 2 * bread) + " cm. AB = " +
           breadth[N] + " cm and AH = " + num(ht) + " cm. Find" + CR + "  (a) the length of BC and" + CR +
           "  (b) the length of BK.";
    An1 = leng;
    An2 = area / bread;
    answers("Length of BC", "", "Length of BK", "", "");
    abcdWithoutBase(canvases);
}

// Easy type 2: the parallelogram ABCD with the height DP from D onto AB, where AP = d and
// PB = c. Here the slanted side BC is the length label and is the one lengthened.
void parallelogramWithDP() {
    using namespace Module1;
    a = Rnd() * 50 + 90;
    ht = Round(a) / 10;
    a = Rnd() * 15 + 25;
    d = Round(a) / 10;
    a = std::sqrt(ht * ht + d * d);
    leng = numbers::RoundTo(a, 2);
    a = Rnd() * 50 + 10;
    c = Round(a) / 10;
    bread = c + d;
    leng = lengthened(leng, bread);
    area = bread * ht;

    Fig[N] = Pictures::Parm4();
    length[N] = num(leng) + " cm";
    breadth[N] = num(bread);
    heigh[N] = num(ht) + " cm";
    Q[N] = "ABCD is a parallelogram. BC = " + length[N] + ", CD = " + num(bread) + " cm and DP = " +
           num(ht) + " cm. Find" + CR + "   (i) its area and" + CR + "  (ii) its perimeter.";
    An1 = area;
    An2 = 2 * (leng + bread);
    answers("Area of parm", "2", "Perimeter", "", "");
    xldisplay[N] = 48;
    yldisplay[N] = 79;
    xbdisplay[N] = 90;
    ybdisplay[N] = 46;
    xhDisplay[N] = 40;
    yhDisplay[N] = 46;
    w = 55;
}

void Parallelograms(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        drawParallelogramPQRS();
        length[N] = num(leng);
        breadth[N] = num(bread);
        area = leng * ht;
        const double P = 2 * (leng + bread);
        a = Rnd() * 8;
        switch (averageType(a, 8)) {
        case 1: parallelogramAreaPerimeter(); break;
        case 2: heightFromArea(P); break;
        case 3: baseFromArea(P); break;
        case 4: areaAndSU(canvases); break;
        case 5: suFromArea(canvases, P); break;
        case 6: areaAndBK(canvases); break;
        case 7: bcFromArea(canvases); break;
        default: bcFromPerimeter(canvases); break;
        }
    });
    measureQuestion(canvases);
}

// The Easy level draws its type first; each type then draws its own figure.
void parallelograms_Ez(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        a = Rnd() * 10;
        if (a < 5) {
            drawParallelogramPQRS();
            area = leng * ht;
            length[N] = num(leng);
            breadth[N] = num(bread);
            parallelogramAreaPerimeter();
        } else {
            parallelogramWithDP();
        }
    });
    measureQuestion(canvases);
}

} // namespace

TopicGenerators parallelograms() { return {Parallelograms, parallelograms_Ez}; }

} // namespace sums
