// Sums on spheres and hemispheres (topic 10), at the levels Average and Easy.
//
// Every attempt draws one radius; the question type then builds a sphere, a solid hemisphere
// or a hemispherical bowl from it. A value a question states rounded (a volume, an area, a
// capacity in litres) is rounded before the text is built, and the radius is worked back from
// the stated value, so both answers follow from the printed numbers. Volumes above 1004 cm³
// are asked or stated in litres where a type has such a wording. Every type writes both answer
// units on every attempt, so a sum never shows the "litres" of a rejected attempt.
//
// π is 3.142 at the Average level, but 3.14 in the two hemisphere sums given by an area and at
// the Easy level; the factors are stored premultiplied, as the doubles below. The caller puts
// "π" into the Pi slot; it is drawn over the five blanks of the question's last line.
#include "sums/frame.h"

#include <QStringList>
#include <cmath>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;

// The π of one level and the factors premultiplied from it.
struct PiFactors {
    QString text;           // as the question's last line states it
    double sphereVolume;    // 4/3 π
    double sphereArea;      // 4 π
    double hemiVolume;      // 2/3 π
    double hemiTotalArea;   // 3 π: curved surface and flat face
};

const PiFactors kAverage{QStringLiteral("3.142"), 4.189333333333333, 12.568, 2.0946666666666665, 9.426};
const PiFactors kEasy{QStringLiteral("3.14"), 4.1866666666666665, 12.56, 2.0933333333333333, 9.42};

// Writes the question whose lines before the π line are `lines`, and the pi anchors that place
// the glyph on its last line.
void setQuestion(const QStringList& lines, const QString& piText) { setQuestionTakingPi(lines.join(CR) + CR, piText); }

// The common draw: a radius of 1.0 to 15.0 cm, one decimal.
void drawRadius() {
    using namespace Module1;
    a = Rnd() * 140 + 10;
    c = Round(a) / 10;
    leng = c;
}

// The cube root of `x` as the program takes it, through a third of the logarithm; a2 keeps the
// third of the logarithm.
double cubeRootTo2(double x) {
    using namespace Module1;
    a2 = std::log(x) / 3;
    return RoundTo(std::exp(a2), 2);
}

// ---- Sphere (help 35) ----

// Types 1 and 2: the diameter or the radius given; volume (in litres when large) and surface
// area asked.
void sphereFromSize(bool byDiameter, const PiFactors& pi) {
    using namespace Module1;
    a3 = pi.sphereVolume * leng * leng * leng;
    const bool litres = 1004 < a3;
    vol = litres ? a3 / 1000 : a3;
    const QString size = byDiameter ? num(2 * leng) : num(leng);
    QString first;
    if (byDiameter)
        first = litres ? "The diameter of a sphere is " + size + " cm. Find" : "A sphere has a diameter of " + size + " cm. Find";
    else
        first = litres ? "The radius of a sphere is " + size + " cm. Find" : "A sphere has a radius of " + size + " cm. Find";
    setQuestion({first, litres ? "  (a) in litres, its volume and" : "  (a) its volume and", "  (b) its surface area."},
                pi.text);
    An1 = vol;
    An2 = pi.sphereArea * leng * leng;
    Fig[N] = Pictures::Sphere1();
    w = 35;
    setAnswerCaptions("Volume", litres ? "" : "3", "Surface area", "2");
    Unit1[N] = litres ? QStringLiteral("litres") : QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = QString();
    setLengthLabel((byDiameter ? "Diameter = " : "Radius = ") + size + " cm", byDiameter ? 23 : 30, 93);
    breadth[N] = QString();
    heigh[N] = QString();
}

// Type 3: a whole volume given, always in cm³; radius and surface area asked. The radius is
// worked back from the stated volume.
void sphereFromVolume(const SumCanvases& canvases) {
    using namespace Module1;
    vol = Round(4.189333333333333 * leng * leng * leng);
    leng = cubeRootTo2(vol * 3 / 4 / 3.142);
    const QString anchor = "The volume of a sphere is " + num(vol) + " cm";
    setQuestion({anchor + " . Calculate", "  (i) its radius and", " (ii) its surface area."}, kAverage.text);
    An1 = leng;
    An2 = 12.568 * leng * leng;
    Fig[N] = Pictures::Sphere1();
    w = 35;
    setAnswerCaptions("Radius", "", "Surface area", "2");
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = QStringLiteral("3");
    const QString volumeLabel = "Volume = " + num(vol) + " cm";
    setLengthLabel(volumeLabel, rightAligned(canvases, volumeLabel, 97), 93);
    setBreadthLabel(QStringLiteral("3"), 97, 91);
    heigh[N] = QString();
    PowXstr[N] = anchor;
    PowYstr[N] = anchor;
}

// Type 4: a whole surface area given; radius and volume (in litres when large) asked. The
// radius is worked back from the stated area, and the volume from that radius.
void sphereFromArea(const SumCanvases& canvases) {
    using namespace Module1;
    area = Round(12.568 * leng * leng);
    leng = RoundTo(std::sqrt(area / 4 / 3.142), 2);
    vol = 4.189333333333333 * leng * leng * leng;
    const bool litres = 1004 < vol;
    An2 = litres ? 4.189333333333333 * leng * leng * leng / 1000 : 4.189333333333333 * leng * leng * leng;
    const QString line1 = QStringLiteral("The surface area of a sphere is ");
    const QString areaUnit = num(area) + " cm";
    setQuestion({line1, areaUnit + " . Calculate", "  (i) its radius and",
                 litres ? " (ii) its volume in litres." : " (ii) its volume."},
                kAverage.text);
    An1 = leng;
    Fig[N] = Pictures::Sphere1();
    w = 35;
    setAnswerCaptions("Radius", "", "Volume", litres ? "" : "3");
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = litres ? QStringLiteral("litres") : QStringLiteral("cm");
    Pow1[N] = QStringLiteral("2");
    const QString areaLabel = "Area = " + areaUnit;
    setLengthLabel(areaLabel, rightAligned(canvases, areaLabel, 92), 93);
    setBreadthLabel(QStringLiteral("2"), 92, 91);
    heigh[N] = QString();
    PowXstr[N] = areaUnit;
    PowYstr[N] = line1 + CR + areaUnit;
}

// ---- Solid hemisphere from its radius or volume (help 36) ----

// Type 5: the radius given; volume (in litres when large) and total surface area asked.
void hemisphereFromRadius(const PiFactors& pi) {
    using namespace Module1;
    Fig[N] = Pictures::Sphere2();
    a3 = pi.hemiVolume * leng * leng * leng;
    const bool litres = a3 > 1004;
    if (litres)
        setQuestion({"The radius of a solid hemisphere is ", num(leng) + " cm. Find", "  (a) in litres, its volume and",
                     "  (b) its surface area."},
                    pi.text);
    else
        setQuestion({"A solid hemisphere has a radius of ", num(leng) + " cm. Find", "  (a) its volume and",
                     "  (b) its surface area."},
                    pi.text);
    vol = litres ? a3 / 1000 : a3;
    w = 36;
    An1 = vol;
    An2 = pi.hemiTotalArea * leng * leng;
    setAnswerCaptions("Volume", litres ? "" : "3", "Surface area", "2");
    Unit1[N] = litres ? QStringLiteral("litres") : QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = QString();
    setLengthLabel("Radius = " + num(leng) + " cm", 25, 85);
    breadth[N] = QString();
    heigh[N] = QString();
}

// Type 6: the volume given, in whole cm³ or in litres to two decimals when large; radius and
// total surface area asked. The radius is worked back from the volume as stated.
void hemisphereFromVolume(const SumCanvases& canvases) {
    using namespace Module1;
    Fig[N] = Pictures::Sphere2();
    a3 = Round(2.0946666666666665 * leng * leng * leng);
    leng = cubeRootTo2(a3 * 3 / 2 / 3.142);
    const bool litres = a3 > 1004;
    QStringList lines;
    if (litres) {
        vol = Round(a3 / 10) / 100;
        leng = cubeRootTo2(vol * 3000 / 2 / 3.142);
        lines = {"A solid hemisphere has a volume of ", num(vol) + " litres. Calculate", "  (i) its radius in cm, and",
                 " (ii) its surface area in cm ."};
        Pow1[N] = QStringLiteral("2");
        PowXstr[N] = QStringLiteral(" (ii) its surface area in cm");
        PowYstr[N] = lines.mid(0, 3).join(CR) + CR + PowXstr[N];
    } else {
        vol = a3;
        lines = {"The volume of a solid hemisphere is ", num(vol) + " cm . Calculate", "  (i) its radius and",
                 " (ii) its surface area."};
        Pow1[N] = QStringLiteral("3");
        PowXstr[N] = num(vol) + " cm";
        PowYstr[N] = lines[0] + CR + PowXstr[N];
    }
    setQuestion(lines, kAverage.text);
    w = 36;
    An1 = leng;
    An2 = 9.426 * leng * leng;
    setAnswerCaptions("Radius", "", "Surface area", "2");
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    const QString volumeLabel = "Volume = " + num(vol) + (litres ? " litres" : " cm");
    setLengthLabel(volumeLabel, rightAligned(canvases, volumeLabel, 97), 87);
    setBreadthLabel(litres ? QString() : QStringLiteral("3"), 97, 85);
    heigh[N] = QString();
}

// ---- Solid hemisphere from a surface area (help 37), with π = 3.14 ----

// Types 7 (total surface area: factor 9.42, three π r²) and 8 (curved surface area: factor
// 6.28, two π r²): a whole area given; radius and volume asked, always in cm³.
void hemisphereFromArea(const SumCanvases& canvases, bool total) {
    using namespace Module1;
    Fig[N] = Pictures::Sphere2();
    area = Round((total ? 9.42 : 6.28) * leng * leng);
    leng = RoundTo(std::sqrt(area / (total ? 3 : 2) / 3.14), 2);
    const QString line1 = total ? QStringLiteral("The total surface area of a solid")
                                : QStringLiteral("The curved surface area of a solid");
    const QString anchor = "hemisphere is " + num(area) + " cm";
    setQuestion({line1, anchor + " . Calculate", "  (i) its radius and", " (ii) its volume."}, QStringLiteral("3.14"));
    w = 37;
    An1 = leng;
    An2 = 2.0933333333333333 * leng * leng * leng;
    setAnswerCaptions("Radius", "", "Volume", "3");
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = QStringLiteral("2");
    const int labelEnd = total ? 87 : 101;
    const QString areaLabel = (total ? "Area = " : "Curved area = ") + num(area) + " cm";
    setLengthLabel(areaLabel, rightAligned(canvases, areaLabel, labelEnd), 87);
    setBreadthLabel(QStringLiteral("2"), labelEnd, 85);
    heigh[N] = QString();
    PowXstr[N] = anchor;
    PowYstr[N] = line1 + CR + anchor;
}

// ---- Hemispherical bowl (help 38) ----

// A bowl needs room for its metal: a radius below 2 cm is taken 2 cm larger. Then the
// thickness of the metal, 1 to 4 mm.
void bowlSizes() {
    using namespace Module1;
    if (leng < 2) leng = leng + 2;
    bread = Round(Rnd() * 3 + 1);
}

// Type 9: the capacity (whole cm³, or litres to two decimals when large) and the thickness
// given; internal radius and volume of the metal asked. The radii are worked back from the
// capacity as stated.
void bowlFromCapacity(const SumCanvases& canvases) {
    using namespace Module1;
    Fig[N] = Pictures::Sphere3();
    bowlSizes();
    ax = Round(2.0946666666666665 * leng * leng * leng);
    ht = cubeRootTo2(ax * 3 / 2 / 3.142);
    a3 = ht + bread / 10;
    const bool litres = 1004 < ax;
    QStringList lines;
    if (litres) {
        vol = Round(ax / 10) / 100;
        lines = {"A hemispherical bowl made of metal " + num(bread) + " mm thick, has a capacity of " + num(vol) +
                     " litres. Calculate",
                 "  (i) in cm, its internal radius and", " (ii) in cm , the volume of the metal."};
        ht = cubeRootTo2(vol * 3000 / 2 / 3.142);
        a3 = ht + bread / 10;
        An2 = 2.0946666666666665 * a3 * a3 * a3 - vol * 1000;
        PowXstr[N] = QStringLiteral(" (ii) in cm");
        PowYstr[N] = lines.mid(0, 2).join(CR) + CR + PowXstr[N];
    } else {
        vol = ax;
        lines = {"The capacity of a hemispherical bowl is ",
                 num(vol) + " cm . It is made of metal " + num(bread) + " mm thick. Calculate",
                 "  (i) its internal radius and", " (ii) the volume of the metal."};
        An2 = 2.0946666666666665 * a3 * a3 * a3 - vol;
        PowXstr[N] = num(vol) + " cm";
        PowYstr[N] = lines[0] + CR + PowXstr[N];
    }
    setQuestion(lines, kAverage.text);
    w = 38;
    An1 = ht;
    setAnswerCaptions("Internal radius", "", "Volume of metal", "3");
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = QStringLiteral("3");
    setLengthLabel("Capacity: " + num(vol) + (litres ? " litres" : " cm"), 23, 87);
    breadth[N] = litres ? QString() : QStringLiteral("3");
    // The raised digit's place is measured on the cm³ form of the label in both wordings.
    xbdisplay[N] = numbers::Trunc(22 + canvases.canvas1.StringWidth("Capacity: " + num(vol) + " cm"));
    ybdisplay[N] = 85;
    setHeighLabel("Thickness: " + num(bread) + " mm", 23, 15);
}

// Type 10: the external diameter and the thickness given; capacity (in litres to two decimals
// when large) and total surface area asked.
void bowlFromDiameter() {
    using namespace Module1;
    Fig[N] = Pictures::Sphere3();
    bowlSizes();
    a2 = leng - bread / 10;  // internal radius
    vol = 2.0946666666666665 * a2 * a2 * a2;
    const bool litres = 1004 < vol;
    QStringList lines;
    if (litres) {
        lines = {"A hemispherical bowl of external diameter " + num(leng * 2) + " cm, is made of metal",
                 num(bread) + " mm thick. Calculate", "  (i) its capacity in litres, and",
                 " (ii) its total surface area in cm ."};
        a3 = Round(vol / 10) / 100;
        PowXstr[N] = QStringLiteral(" (ii) its total surface area in cm");
        PowYstr[N] = lines.mid(0, 3).join(CR) + CR + PowXstr[N];
    } else {
        lines = {"A hemispherical bowl made of metal",
                 num(bread) + " mm thick, has an external diameter of " + num(leng * 2) + " cm. Calculate",
                 "  (i) its capacity in cm , and", " (ii) its total surface area."};
        a3 = vol;
        PowXstr[N] = QStringLiteral("  (i) its capacity in cm");
        PowYstr[N] = lines.mid(0, 2).join(CR) + CR + PowXstr[N];
    }
    setQuestion(lines, kAverage.text);
    w = 38;
    An1 = a3;
    An2 = 9.426 * leng * leng + 3.142 * a2 * a2;
    setAnswerCaptions("Capacity", litres ? "" : "3", "Surface area", "2");
    Unit1[N] = litres ? QStringLiteral("litres") : QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    Pow1[N] = litres ? QStringLiteral("2") : QStringLiteral("3");
    setBreadthLabel("External diameter: " + num(leng * 2) + " cm", 6, 85);
    setLengthLabel("Thickness: " + num(bread) + " mm", 23, 15);
    heigh[N] = QString();
}

void Spheres(SumCanvases& canvases) {
    repeatUntilNew([&] {
        drawRadius();
        Module1::a = Rnd() * 10;
        const double a = Module1::a;
        if (a < 1) sphereFromSize(true, kAverage);
        else if (a < 2) sphereFromSize(false, kAverage);
        else if (a < 3) sphereFromVolume(canvases);
        else if (a < 4) sphereFromArea(canvases);
        else if (a < 5) hemisphereFromRadius(kAverage);
        else if (a < 6) hemisphereFromVolume(canvases);
        else if (a < 7) hemisphereFromArea(canvases, true);
        else if (a < 8) hemisphereFromArea(canvases, false);
        else if (a < 9) bowlFromCapacity(canvases);
        else bowlFromDiameter();
    });
    measureAndDrawPi(canvases);
}

// The Easy level keeps the sums that give the size and ask for the volume and the surface
// area, with π = 3.14.
void Spheres_Ez(SumCanvases& canvases) {
    repeatUntilNew([&] {
        drawRadius();
        Module1::a = Rnd() * 10;
        const double a = Module1::a;
        if (a < 5) sphereFromSize(true, kEasy);
        else if (a < 9) sphereFromSize(false, kEasy);
        else hemisphereFromRadius(kEasy);
    });
    measureAndDrawPi(canvases);
}

} // namespace

TopicGenerators spheres() { return {Spheres, Spheres_Ez}; }

} // namespace sums
