// Sums on trapeziums (topic 4): nine kinds of question at the Average level on three figures,
// the trapezium PQRS with its height ST, the right-angled trapezium ABCD and the trapezium
// ABCD with its height DX outside; the Easy level asks the area and perimeter of each.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;

// One attempt's trapezium. The top side lives in Module1::a4, the first slant in bread and
// the bottom side in leng; the second slant W and the perimeter are the generator's own.
struct Trapezium {
    double W = 0;  // the second slanted side, always longer than the first
    double P = 0;  // the perimeter of the figure in use
};

// The common draws: the height, then offsets and top side until the first slanted side is
// strictly shorter than the second (both rounded to one decimal). Sets the two shared
// labels and the area and perimeter of PQRS.
Trapezium drawTrapezium() {
    using namespace Module1;
    Trapezium t;
    ht = Round(Rnd() * 110 + 10) / 10;
    do {
        a2 = Rnd() * 100 + 20;
        d = Round(a2) / 10;
        a4 = std::sqrt(ht * ht + d * d);
        bread = numbers::RoundTo(a4, 1);
        a3 = Rnd() * 100 + 50;
        c = Round(a3) / 10;
        a4 = Rnd() * 100 + 50;
        a4 = Round(a4) / 10;
        leng = a4 + c + d;
        a2 = std::sqrt(ht * ht + c * c);
        t.W = numbers::RoundTo(a2, 1);
    } while (!(bread < t.W));
    length[N] = num(bread);
    breadth[N] = num(t.W);
    area = (a4 + leng) * ht / 2;
    t.P = leng + bread + t.W + a4;
    return t;
}

// The right-angled trapezium ABCD: AB = CD + c, and AD is the height.
void recomputeRightAngled(Trapezium& t) {
    using namespace Module1;
    leng = a4 + c;
    area = (leng + a4) * ht / 2;
    t.P = leng + ht + a4 + t.W;
}

// The trapezium ABCD whose height DX falls outside, beyond A: AB = CD + c - d.
void recomputeOutsideHeight(Trapezium& t) {
    using namespace Module1;
    leng = a4 + c - d;
    area = (leng + a4) * ht / 2;
    t.P = leng + bread + a4 + t.W;
}

// The answers' captions (the second answer is never an area), and the raised digit of the
// question.
void answers(const QString& caption1, const QString& pow1a, const QString& caption2,
             const QString& pow1) {
    setAnswerCaptions(caption1, pow1a, caption2, "");
    Module1::Pow1[Module1::N] = pow1;
}

// The raised digit after the area's unit at the end of the question's second line.
void areaAnchor(const QString& firstLine) {
    using namespace Module1;
    PowXstr[N] = num(area) + " cm";
    PowYstr[N] = firstLine + CR + num(area) + " cm";
}

// Labels of PQRS: PQ, RS, and the height ST right-aligned at 72 (types 1 and 3) or PS.
void labelsPQRS() {
    using namespace Module1;
    Fig[N] = Pictures::Trap1();
    xldisplay[N] = 22;
    yldisplay[N] = 47;
    xbdisplay[N] = 92;
    ybdisplay[N] = 42;
    w = 12;
}

void heightST(SumCanvases& canvases) {
    using namespace Module1;
    const QString heightLabel = num(ht);
    setHeighLabel(heightLabel, rightAligned(canvases, heightLabel, 72), 53);
}

// Type 1: area and perimeter of PQRS from its four sides and its height.
void pqrsAreaPerimeter(SumCanvases& canvases, const Trapezium& t) {
    using namespace Module1;
    Q[N] = "PQRS is a trapezium in which PQ = " + num(bread) + " cm, QR = " + num(leng) + " cm, RS = " +
           num(t.W) + " cm, PS = " + num(a4) + " cm and ST = " + num(ht) + " cm. Find" + CR +
           "   (i) the area and" + CR + "  (ii) the perimeter of the trapezium.";
    An1 = area;
    An2 = t.P;
    answers("Area of trap.", "2", "Perimeter", "");
    labelsPQRS();
    heightST(canvases);
}

// Type 2: the height ST and the perimeter of PQRS from its area and four sides.
void pqrsHeight(const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "PQRS is a trapezium. Its area is ";
    Q[N] = firstLine + CR + num(area) + " cm . PQ = " + num(bread) + " cm, QR = " + num(leng) +
           " cm, RS = " + num(t.W) + " cm and PS = " + num(a4) + " cm. Find" + CR +
           "   (i) the length of ST and" + CR + "  (ii) the perimeter of the trapezium.";
    An1 = ht;
    An2 = t.P;
    answers("Length of ST", "", "Perimeter", "2");
    labelsPQRS();
    setHeighLabel(num(a4), 42, 16);
    areaAnchor(firstLine);
}

// Type 3: the side QR and the perimeter of PQRS from its area, three sides and its height.
void pqrsBottom(SumCanvases& canvases, const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "The area of the trapezium PQRS is ";
    Q[N] = firstLine + CR + num(area) + " cm . PQ = " + num(bread) + " cm, RS = " + num(t.W) +
           " cm, PS = " + num(a4) + " cm and ST = " + num(ht) + " cm. Find" + CR +
           "   (i) the length of QR and" + CR + "  (ii) the perimeter of the trapezium.";
    An1 = leng;
    An2 = t.P;
    answers("Length of QR", "", "Perimeter", "2");
    labelsPQRS();
    heightST(canvases);
    areaAnchor(firstLine);
}

// Labels of the right-angled ABCD: AB, BC, and AD (types 4 and 5) or CD (type 6).
void labelsRightAngled() {
    using namespace Module1;
    Fig[N] = Pictures::Trap2();
    setLengthLabel(num(leng), 52, 77);
    xbdisplay[N] = 92;
    ybdisplay[N] = 42;
    w = 13;
}

void heightAD() {
    using namespace Module1;
    setHeighLabel(num(ht), 16, 47);
}

// Type 4: area and perimeter of the right-angled trapezium from its four sides.
void rightAngledAreaPerimeter(const Trapezium& t) {
    using namespace Module1;
    Q[N] = "ABCD is a trapezium. Given that AB = " + num(leng) + " cm, BC = " + num(t.W) + " cm, CD = " +
           num(a4) + " cm and AD = " + num(ht) + " cm, find" + CR + "  (a) the area and" + CR +
           "  (b) the perimeter of the trapezium.";
    An1 = area;
    An2 = t.P;
    answers("Area of trap.", "2", "Perimeter", "");
    labelsRightAngled();
    heightAD();
}

// Type 5: the side CD and the perimeter from the area, AB, BC and AD.
void rightAngledTop(const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "ABCD is a trapezium with an area of ";
    Q[N] = firstLine + CR + num(area) + " cm . Given that AB = " + num(leng) + " cm, BC = " + num(t.W) +
           " cm and AD = " + num(ht) + " cm, find" + CR + "  (a) the length of CD and" + CR +
           "  (b) the perimeter of the trapezium.";
    An1 = a4;
    An2 = t.P;
    answers("Length of CD", "", "Perimeter", "2");
    labelsRightAngled();
    heightAD();
    areaAnchor(firstLine);
}

// Type 6: the height and the perimeter from the area, AB, BC and CD.
void rightAngledHeight(const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "ABCD is a trapezium with an area of ";
    Q[N] = firstLine + CR + num(area) + " cm . Given that AB = " + num(leng) + " cm, BC = " + num(t.W) +
           " cm and CD = " + num(a4) + " cm, find" + CR + "  (a) the height and" + CR +
           "  (b) the perimeter of the trapezium.";
    An1 = ht;
    An2 = t.P;
    answers("Height", "", "Perimeter", "2");
    labelsRightAngled();
    setHeighLabel(num(a4), 36, 16);
    areaAnchor(firstLine);
}

// Labels of ABCD with the height DX outside: AB, BC and CD (types 7 and 8).
void labelsOutsideHeight() {
    using namespace Module1;
    Fig[N] = Pictures::Trap3();
    setLengthLabel(num(leng), 63, 77);
    xbdisplay[N] = 96;
    ybdisplay[N] = 42;
    setHeighLabel(num(a4), 42, 17);
    w = 14;
}

// Type 7: area and perimeter of ABCD (height DX) from its four sides and DX.
void outsideAreaPerimeter(const Trapezium& t) {
    using namespace Module1;
    Q[N] = "ABCD is a trapezium. Given that AB = " + num(leng) + " cm, BC = " + num(t.W) + " cm, CD = " +
           num(a4) + " cm, AD = " + num(bread) + " cm and DX = " + num(ht) + " cm, find" + CR +
           "  (a) the area and" + CR + "  (b) the perimeter of the trapezium.";
    An1 = area;
    An2 = t.P;
    answers("Area of trap.", "2", "Perimeter", "");
    labelsOutsideHeight();
}

// Type 8: the perimeter and the height of ABCD from its area and four sides.
void outsideHeight(const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "The area of trapezium ABCD is";
    Q[N] = firstLine + CR + num(area) + " cm . AB = " + num(leng) + " cm, BC = " + num(t.W) +
           " cm, CD = " + num(a4) + " cm and AD = " + num(bread) + " cm. Find" + CR +
           "  (a) the perimeter and" + CR + "  (b) the height of the trapezium.";
    An1 = t.P;
    An2 = ht;
    answers("Perimeter", "", "Height", "2");
    labelsOutsideHeight();
    areaAnchor(firstLine);
}

// Type 9: the sum of the parallel sides and the perimeter from the area, BC, AD and DX.
void outsideParallelSides(SumCanvases& canvases, const Trapezium& t) {
    using namespace Module1;
    const QString firstLine = "The area of trapezium ABCD is";
    Q[N] = firstLine + CR + num(area) + " cm . BC = " + num(t.W) + " cm, AD = " + num(bread) +
           " cm and DX = " + num(ht) + " cm. Find" + CR + "  (a) the total length of AB and CD, and" +
           CR + "  (b) the perimeter of the trapezium.";
    An1 = leng + a4;
    An2 = t.P;
    answers("Length (AB+CD)", "", "Perimeter", "2");
    Fig[N] = Pictures::Trap3();
    xldisplay[N] = 31;  // AD, the first slant of the common draws
    yldisplay[N] = 48;
    xbdisplay[N] = 96;
    ybdisplay[N] = 42;
    const QString heightLabel = num(ht);
    setHeighLabel(heightLabel, rightAligned(canvases, heightLabel, 19), 50);
    areaAnchor(firstLine);
    w = 14;
}

void Trapeziums(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        Trapezium t = drawTrapezium();
        a = Rnd() * 9;
        const int type = averageType(a, 9);
        if (type >= 4 && type <= 6) recomputeRightAngled(t);
        if (type >= 7) recomputeOutsideHeight(t);
        switch (type) {
        case 1: pqrsAreaPerimeter(canvases, t); break;
        case 2: pqrsHeight(t); break;
        case 3: pqrsBottom(canvases, t); break;
        case 4: rightAngledAreaPerimeter(t); break;
        case 5: rightAngledTop(t); break;
        case 6: rightAngledHeight(t); break;
        case 7: outsideAreaPerimeter(t); break;
        case 8: outsideHeight(t); break;
        default: outsideParallelSides(canvases, t); break;
        }
    });
    measureQuestion(canvases);
}

// The Easy level asks only the area and perimeter, half the time of PQRS, four times in
// ten of the right-angled trapezium and once in ten of the one with its height outside.
void Trapeziums_Ez(SumCanvases& canvases) {
    using namespace Module1;
    repeatUntilNew([&] {
        Trapezium t = drawTrapezium();
        a = Rnd() * 10;
        if (a < 5) {
            pqrsAreaPerimeter(canvases, t);
        } else if (a < 9) {
            recomputeRightAngled(t);
            rightAngledAreaPerimeter(t);
        } else {
            recomputeOutsideHeight(t);
            outsideAreaPerimeter(t);
        }
    });
    measureQuestion(canvases);
}

} // namespace

TopicGenerators trapeziums() { return {Trapeziums, Trapeziums_Ez}; }

} // namespace sums
