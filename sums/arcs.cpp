// Sums on arcs, sectors and the region between two arcs (topic 6), at the levels Average and
// Easy.
//
// Every attempt draws the angle at the centre and two radii, and works out the minor sector's
// area and the minor arc's length with π = 3.14. Each question type then computes what it asks
// for with the π its question states (3.14 or 3.142). A value the question states rounded is
// rounded before the text is built and the answers are worked back from it, so both answers
// follow from the printed numbers. The angle types ask for an angle to one decimal place: their
// first unit is the degree sign and they show the rounding note while the sum waits.
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;

// The values of π a question states on its last line.
const QString kPi314 = QStringLiteral("3.14");
const QString kPi3142 = QStringLiteral("3.142");
const QString kDegree = QStringLiteral("°");

// The values of one attempt.
struct ArcData {
    double t = 0;  // the angle at the centre O, in degrees
    double r = 0;  // the larger radius (Module1::ht): the arc's, the outer one of two arcs
    double s = 0;  // the smaller radius (Module1::bread): the inner one of two arcs
    double L = 0;  // the minor arc's length, π = 3.14
};

// The common draw of both levels: the angle, the two radii with the tie rule, the minor
// sector's area (Module1::area) and arc length, then the type selector's draw.
ArcData commonDraw() {
    using namespace Module1;
    ArcData v;
    v.t = Rnd() * 1200 + 300;
    v.t = Round(v.t) / 10;
    a = Rnd() * 110 + 10;
    d = Round(a) / 10;
    a = Rnd() * 110 + 10;
    a2 = Round(a) / 10;
    orderDrawnSizes(d, a2, ht, bread);  // equal radii would leave no region between two arcs
    v.r = ht;
    v.s = bread;
    area = v.t / 360 * 3.14 * v.r * v.r;
    v.L = v.t / 360 * 2 * 3.14 * v.r;
    a = Rnd() * 10;
    return v;
}

// The angle at O and the radius on the figure of the whole circle (Arc1).
void circleLabels(const ArcData& v) {
    setHeighLabel(num(v.t) + kDegree, 52, 38);
    setBreadthLabel(num(v.r), 78, 50);
    Module1::length[Module1::N] = QString();
}

// The angle at O and the radius, ending at the left radius, on the sector figure (Arc2).
void sectorLabels(const SumCanvases& canvases, const ArcData& v) {
    setHeighLabel(num(v.t) + kDegree, 50, 68);
    const QString radius = num(v.r) + " cm";
    setBreadthLabel(radius, rightAligned(canvases, radius, 36), 68);
    Module1::length[Module1::N] = QString();
}

// ---- Types shared by both levels ----

// The minor arc APB and the minor sector, from the radius and the angle. The Easy question has
// a full stop after "cm" where the Average one has a comma.
void minorArcAndSector(const ArcData& v, const QString& afterRadius) {
    using namespace Module1;
    Fig[N] = Pictures::Arc1();
    w = 18;
    setQuestionTakingPi("The arc APB, of radius " + num(v.r) + afterRadius + " subtends an angle of " +
                            num(v.t) + "° at the centre O. Calculate" + CR +
                            "  (a) the length of the arc APB and" + CR + "  (b) the area of the minor sector." +
                            CR,
                        kPi314);
    An1 = v.L;
    An2 = area;
    setAnswerCaptions("Length of arc", "", "Area of sector", "2");
    circleLabels(v);
}

// The major arc AQB and the major sector, from the radius and the minor arc's angle.
void majorArcAndSector(const ArcData& v) {
    using namespace Module1;
    Fig[N] = Pictures::Arc1();
    w = 18;
    setQuestionTakingPi("The arc APB, of radius " + num(v.r) + " cm, subtends an angle of " + num(v.t) +
                            "° at the centre O. Calculate" + CR + "  (a) the length of the arc AQB and" + CR +
                            "  (b) the area of the major sector." + CR,
                        kPi314);
    area = (360 - v.t) / 360 * 3.14 * v.r * v.r;
    const double M = (360 - v.t) / 360 * 2 * 3.14 * v.r;
    An1 = M;
    An2 = area;
    setAnswerCaptions("Length of arc", "", "Area of sector", "2");
    circleLabels(v);
}

// The perimeter and the area of a sector, from the radius and the angle, with the given π.
void sectorPerimeterAndArea(const SumCanvases& canvases, const ArcData& v, double pi,
                            const QString& piText) {
    using namespace Module1;
    area = v.t / 360 * pi * v.r * v.r;
    const double P = v.t / 360 * 2 * pi * v.r + 2 * v.r;
    Fig[N] = Pictures::Arc2();
    w = 20;
    setQuestionTakingPi("The arc APB has a radius of " + num(v.r) + " cm and subtends an angle of " +
                            num(v.t) + "° at the centre. Calculate" + CR + "  (a) the perimeter and" + CR +
                            "  (b) the area of the sector." + CR,
                        piText);
    An1 = P;
    An2 = area;
    setAnswerCaptions("Perimeter", "", "Area of sector", "2");
    sectorLabels(canvases, v);
}

// ---- Average level ----

// Type 3: the radius and the minor sector, from the minor arc and the angle (π = 3.14).
void radiusFromMinorArc(ArcData v) {
    using namespace Module1;
    v.L = RoundTo(v.L, 1);
    a3 = RoundTo(v.L * 360 / v.t / 2 / 3.14, 2);
    const double R = a3;
    Fig[N] = Pictures::Arc1();
    w = 19;
    setQuestionTakingPi("The arc APB is " + num(v.L) + " cm long and subtends an angle of " + num(v.t) +
                            "° at the centre O. Calculate" + CR + "  (a) the radius of the arc and" + CR +
                            "  (b) the area of the sector OAPB." + CR,
                        kPi314);
    An1 = R;
    An2 = v.t / 360 * 3.14 * R * R;
    setAnswerCaptions("Radius of arc", "", "Area of sector", "2");
    setHeighLabel(num(v.t) + kDegree, 53, 38);
    setLengthLabel(num(v.L) + " cm", 58, 14);
    breadth[N] = QString();  // the radius is asked for
}

// Type 4: the radius and the major sector, from the major arc and the minor arc's angle
// (π = 3.14).
void radiusFromMajorArc(const ArcData& v) {
    using namespace Module1;
    const double M = RoundTo((360 - v.t) / 360 * 2 * 3.14 * v.r, 1);
    a3 = RoundTo(M * 360 / (360 - v.t) / 2 / 3.14, 2);
    const double R = a3;
    Fig[N] = Pictures::Arc1();
    w = 19;
    setQuestionTakingPi("The arc AQB is " + num(M) + " cm long. The arc APB subtends an angle of " +
                            num(v.t) + "° at the centre O. Calculate" + CR + "  (a) the radius of the circle and" +
                            CR + "  (b) the area of the sector OAQB." + CR,
                        kPi314);
    An1 = R;
    An2 = (360 - v.t) / 360 * 3.14 * R * R;
    setAnswerCaptions("Radius", "", "Area of sector", "2");
    length[N] = QString();
    setBreadthLabel(num(M) + " cm", 78, 90);
    setHeighLabel(num(v.t) + kDegree, 52, 38);
}

// Type 6: the radius and the sector's area, from the arc and the angle (π = 3.14).
void radiusFromSectorArc(ArcData v) {
    using namespace Module1;
    v.L = RoundTo(v.L, 1);
    a3 = RoundTo(v.L * 360 / v.t / 2 / 3.14, 2);
    const double R = a3;
    Fig[N] = Pictures::Arc2();
    w = 20;
    setQuestionTakingPi("The arc APB is " + num(v.L) + " cm long and subtends an angle of " + num(v.t) +
                            "° at the centre O. Calculate" + CR + "  (a) its radius and" + CR +
                            "  (b) the area of the sector." + CR,
                        kPi314);
    An1 = R;
    An2 = v.t / 360 * 3.14 * R * R;
    setAnswerCaptions("Radius of arc", "", "Area of sector", "2");
    length[N] = QString();
    setBreadthLabel(num(v.L) + " cm", 48, 10);
    setHeighLabel(num(v.t) + kDegree, 50, 68);
}

// Type 7: the angle AOB and the sector's area, from the arc and the radius (π = 3.14). An
// angle type: the angle is asked to one decimal place.
void angleFromSectorArc(const SumCanvases& canvases, ArcData v) {
    using namespace Module1;
    Fig[N] = Pictures::Arc2();
    Unit1[N] = kDegree;
    v.L = RoundTo(v.L, 1);
    a3 = RoundTo(v.L * 360 / v.r / 2 / 3.14, 1);
    const double X = a3;
    w = 21;
    setQuestionTakingPi("The arc APB is " + num(v.L) + " cm long. Its radius is " + num(v.r) + " cm. Find" +
                            CR + "  (i) angle AOB and" + CR + " (ii) the area of the sector." + CR,
                        kPi314);
    An1 = X;
    An2 = X / 360 * 3.14 * v.r * v.r;
    setAnswerCaptions("Angle AOB", "", "Area of sector", "2");
    setHeighLabel(num(v.L) + " cm", 48, 10);
    const QString radius = num(v.r) + " cm";
    setBreadthLabel(radius, rightAligned(canvases, radius, 36), 68);
    setLengthLabel(QStringLiteral("x"), 58, 68);  // the angle asked for
    angleNoteShown = true;
}

// Type 8: the radius and the sector's perimeter, from its area and the angle (π = 3.142).
void radiusFromSectorArea(const SumCanvases& canvases, const ArcData& v) {
    using namespace Module1;
    area = RoundTo(area, 1);  // the area of the common draw, with π = 3.14
    const double A = area;
    a3 = RoundTo(std::sqrt(A * 360 / v.t / 3.142), 2);
    const double R = a3;
    Fig[N] = Pictures::Arc2();
    w = 21;
    setQuestionTakingPi("The area of the sector is " + num(A) + " cm . Angle AOB is " + num(v.t) +
                            "°. Calculate" + CR + "  (i) the radius and" + CR + " (ii) the perimeter of the sector." +
                            CR,
                        kPi3142);
    An1 = R;
    An2 = v.t / 360 * 2 * 3.142 * R + 2 * R;
    setAnswerCaptions("Radius", "", "Perimeter", "");
    Pow1[N] = QStringLiteral("2");
    PowXstr[N] = "The area of the sector is " + num(A) + " cm";
    PowYstr[N] = PowXstr[N];
    const QString areaLabel = "Area: " + num(A) + " cm";
    setBreadthLabel(areaLabel, rightAligned(canvases, areaLabel, 87), 42);
    setLengthLabel(QStringLiteral("2"), 87, 40);  // the raised power of the area label's unit
    setHeighLabel(num(v.t) + kDegree, 50, 68);
    ExtraStr[N] = areaLabel;
}

// Type 9: the perimeter and the area of the region between two arcs, from both radii and the
// angle (π = 3.142).
void regionFromAngle(const SumCanvases& canvases, const ArcData& v) {
    using namespace Module1;
    const double t = v.t, r = v.r, s = v.s;
    area = t / 360 * 3.142 * r * r - t / 360 * 3.142 * s * s;
    const double P = (t / 360 * 2 * 3.142 * r + t / 360 * 2 * 3.142 * s) + 2 * (r - s);
    Fig[N] = Pictures::Arc3();
    w = 22;
    setQuestionTakingPi("In the figure, the radii of the arcs are " + num(r) + " cm and " + num(s) +
                            " cm respectively. The angle at the centre is " + num(t) + "°. Calculate" + CR +
                            "  (a) the perimeter and" + CR + "  (b) the area of the shaded part." + CR,
                        kPi3142);
    An1 = P;
    An2 = area;
    setAnswerCaptions("Perimeter", "", "Shaded area", "2");
    setHeighLabel(num(t) + kDegree, 52, 72);
    setBreadthLabel(num(r), 86, 80);
    setLengthLabel(num(s), rightAligned(canvases, num(s), 48), 84);
}

// Type 10: the angle AOB and the region's area, from both radii and the larger arc
// (π = 3.142). An angle type: the angle is worked back from the arc as printed.
void regionFromArc(ArcData v) {
    using namespace Module1;
    const double r = v.r, s = v.s;
    Fig[N] = Pictures::Arc3();
    Unit1[N] = kDegree;
    ax = RoundTo(v.t / 360 * 2 * 3.142 * r, 1);
    setQuestionTakingPi("In the figure, the radii of the arcs are " + num(r) + " cm and " + num(s) +
                            " cm respectively. The length of the larger arc is " + num(ax) + " cm." + CR +
                            "Find (a) angle AOB and" + CR + "        (b) the area of the shaded part." + CR,
                        kPi3142);
    v.t = RoundTo(ax * 360 / r / 2 / 3.142, 1);
    area = v.t / 360 * 3.142 * r * r - v.t / 360 * 3.142 * s * s;
    w = 22;
    An1 = v.t;
    An2 = area;
    setAnswerCaptions("Angle AOB", "", "Shaded area", "2");
    setHeighLabel(num(ax) + " cm", 48, 13);
    setBreadthLabel(num(r) + " cm", 86, 80);
    setLengthLabel(QStringLiteral("x"), 58, 74);  // the angle asked for
    angleNoteShown = true;
}

// Attempts until the question is new. A thrown-away attempt takes its rounding note with it,
// and at the Average level its degree unit too, so the sum shows what the kept type asks.
template <class Attempt>
void untilNew(Attempt&& attempt, bool resetUnit) {
    for (;;) {
        Module1::Pow1[Module1::N] = QString();  // no raised digit in the question unless the type says so
        attempt();
        if (!questionRepeats()) break;
        angleNoteShown = false;
        if (resetUnit) Module1::Unit1[Module1::N] = QStringLiteral("cm");
    }
}

void Arcs(SumCanvases& canvases) {
    using namespace Module1;
    untilNew(
        [&] {
            const ArcData v = commonDraw();
            if (a < 1) minorArcAndSector(v, QStringLiteral(" cm,"));
            else if (a < 2) majorArcAndSector(v);
            else if (a < 3) radiusFromMinorArc(v);
            else if (a < 4) radiusFromMajorArc(v);
            else if (a < 5) sectorPerimeterAndArea(canvases, v, 3.142, kPi3142);
            else if (a < 6) radiusFromSectorArc(v);
            else if (a < 7) angleFromSectorArc(canvases, v);
            else if (a < 8) radiusFromSectorArea(canvases, v);
            else if (a < 9) regionFromAngle(canvases, v);
            else regionFromArc(v);
        },
        true);
    measureAndDrawPi(canvases);
}

// ---- Easy level (π = 3.14 throughout) ----

// Easy type 2: the arc's length and the sector's area, on the sector figure.
void sectorArcAndArea(const SumCanvases& canvases, const ArcData& v) {
    using namespace Module1;
    area = v.t / 360 * 3.14 * v.r * v.r;
    const double L = v.t / 360 * 2 * 3.14 * v.r;
    Fig[N] = Pictures::Arc2();
    w = 18;
    setQuestionTakingPi("An arc with a radius of " + num(v.r) + " cm, subtends an angle of " + num(v.t) +
                            "° at its centre, O. Find" + CR + "  (a) the length of the arc and" + CR +
                            "  (b) the area of the sector." + CR,
                        kPi314);
    An1 = L;
    An2 = area;
    setAnswerCaptions("Length of arc", "", "Area of sector", "2");
    sectorLabels(canvases, v);
}

void Arcs_Ez(SumCanvases& canvases) {
    using namespace Module1;
    untilNew(
        [&] {
            const ArcData v = commonDraw();
            if (a < 3) minorArcAndSector(v, QStringLiteral(" cm."));
            else if (a < 6) sectorArcAndArea(canvases, v);
            else if (a < 9) sectorPerimeterAndArea(canvases, v, 3.14, kPi314);
            else majorArcAndSector(v);
        },
        false);
    measureAndDrawPi(canvases);
}

} // namespace

TopicGenerators arcsAndSectors() { return {Arcs, Arcs_Ez}; }

} // namespace sums
