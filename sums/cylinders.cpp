// Sums on cylinders (topic 8): Cylinders at the level Average with eleven question types,
// Cylinders_Ez at the level Easy with four of them (radius or diameter of a solid cylinder,
// water in a cylinder, half a cylinder), taking π as 3.14 where the Average sums take 3.142.
// Both run one attempt loop; after it the π glyph is drawn over the gap of "(Take     = ...)".
#include "sums/frame.h"

#include <cmath>

namespace sums {
namespace {

using numbers::Round;
using numbers::RoundTo;
using numbers::Trunc;

// The value of π a question takes, with 2π as one constant, and as its last line states it.
struct PiValue {
    double pi;
    double twoPi;
    const char* text;
};
constexpr PiValue kPi3142{3.142, 6.284, "3.142"};
constexpr PiValue kPi314{3.14, 6.28, "3.14"};

// The question is its body (ending in a line break) and the "Take π" line stating p.
void setQuestion(const QString& body, const PiValue& p) { setQuestionTakingPi(body, QString::fromLatin1(p.text)); }

// A volume the first answer asks for: in litres when above 1004 cm3.
bool askedInLitres(double volume) {
    using namespace Module1;
    if (volume > 1004) {
        vol = volume / 1000;
        Unit1[N] = QStringLiteral("litres");
        Pow1a[N] = QString();
    } else {
        vol = volume;
        Pow1a[N] = QStringLiteral("3");
    }
    An1 = vol;
    return volume > 1004;
}

// ---- Solid cylinder (Cylinder1) ----

// Types 1 and 2: the radius, or the diameter, and the height given; volume (litres when
// large) and surface area asked.
void solidFromRadiusOrDiameter(bool diameter, const PiValue& p) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder1();
    a3 = ((p.pi * bread) * bread) * ht;
    QString size;
    if (diameter) {
        a4 = 2 * bread;
        size = num(a4);
    } else {
        size = num(bread);
    }
    const QString what = diameter ? QStringLiteral("diameter") : QStringLiteral("radius");
    if (askedInLitres(a3)) {
        setQuestion("The " + what + " of a solid cylinder is " + size + " cm and its height is " + num(ht) +
                        " cm. Calculate" + CR + "  (a) in litres, its volume and" + CR + "  (b) its surface area." + CR,
                    p);
    } else {
        setQuestion("A solid cylinder has a " + what + " of " + size + " cm and a height of " + num(ht) +
                        " cm. Calculate" + CR + "  (a) its volume and" + CR + "  (b) its surface area." + CR,
                    p);
    }
    Ans1s[N] = QStringLiteral("Volume");
    An2 = p.twoPi * bread * bread + p.twoPi * bread * ht;
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    length[N] = QString();
    if (diameter)
        setBreadthLabel("Diameter = " + size + " cm", 17, 88);
    else
        setBreadthLabel("Radius = " + size + " cm", 24, 88);
    setHeighLabel(num(ht) + " cm", 81, 53);
    Pow1[N] = QString();
    w = 27;
}

// The stated volume of types 3 and 4, a whole number of cm3, in a label that ends at x = 91
// where its raised 3 follows; the question's second line opens with it.
void statedVolumeOfSolid(const SumCanvases& cv, const QString& rest) {
    using namespace Module1;
    const QString first = "The volume of a solid cylinder is " + CR;
    setQuestion(first + num(vol) + " cm   and its " + rest + CR + "  (b) its surface area." + CR, kPi3142);
    const QString label = "Volume = " + num(vol) + " cm";
    setBreadthLabel(label, rightAligned(cv, label, 91), 88);
    setLengthLabel(QStringLiteral("3"), 91, 86);
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = num(vol) + " cm";
    PowYstr[N] = first + PowXstr[N];
    Pow1a[N] = QString();
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    w = 28;
}

// Type 3: volume and height given; the radius, worked back from the whole-number volume to two
// decimals, and the surface area asked.
void solidRadiusFromVolume(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder1();
    vol = std::floor(((3.142 * bread) * bread) * ht);
    a3 = RoundTo(std::sqrt(vol / ht / 3.142), 2);
    statedVolumeOfSolid(cv, "height is " + num(ht) + " cm. Find" + CR + "  (a) its radius and");
    An1 = a3;
    Ans1s[N] = QStringLiteral("Radius");
    An2 = 6.284 * a3 * a3 + 6.284 * a3 * ht;
    setHeighLabel(num(ht) + " cm", 81, 53);
}

// Type 4: volume and radius given; the height, worked back to two decimals, and the surface
// area asked.
void solidHeightFromVolume(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder1();
    vol = std::floor(((3.142 * bread) * bread) * ht);
    a3 = RoundTo(vol / bread / bread / 3.142, 2);
    statedVolumeOfSolid(cv, "radius is " + num(bread) + " cm. Find" + CR + "  (a) its height and");
    An1 = a3;
    Ans1s[N] = QStringLiteral("Height");
    An2 = 6.284 * bread * bread + 6.284 * bread * a3;
    setHeighLabel("Radius = " + num(bread) + " cm", 22, 15);
}

// ---- Water in a cylinder (Cylinder2) ----

// Type 5: the diameter and the depth of the water given; the volume of water (litres when
// large) and the area under water asked.
void waterVolume(const PiValue& p) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder2();
    a3 = ((p.pi * bread) * bread) * ht;
    a4 = 2 * bread;
    if (askedInLitres(a3)) {
        setQuestion("A cylinder of diameter " + num(a4) + " cm contains water to a depth of " + num(ht) +
                        " cm. Calculate" + CR + "  (a) in litres, the volume of water and" + CR +
                        "  (b) the surface area under water." + CR,
                    p);
    } else {
        setQuestion("The depth of water in a cylinder of diameter " + num(a4) + " cm, is " + num(ht) +
                        " cm. Calculate" + CR + "  (a) the volume of water and" + CR +
                        "  (b) the surface area under water." + CR,
                    p);
    }
    Ans1s[N] = QStringLiteral("Volume");
    An2 = ((p.pi * bread) * bread) + ((p.twoPi * bread) * ht);
    Ans2s[N] = QStringLiteral("Area");
    Pow2a[N] = QStringLiteral("2");
    setBreadthLabel("Diameter = " + num(a4) + " cm", 17, 92);
    setHeighLabel(num(ht) + " cm", 81, 65);
    length[N] = QString();
    Pow1[N] = QString();
    w = 29;
}

// The whole cm3 of water of types 6 and 7; above 1000 cm3 it is stated in litres to one
// decimal (a2). Returns true for the litres wordings.
bool waterStatedInLitres() {
    using namespace Module1;
    vol = std::floor(((3.142 * bread) * bread) * ht);
    if (vol > 1000) {
        a2 = RoundTo(vol / 1000, 1);
        return true;
    }
    return false;
}

// The volume label of types 6 and 7: placed by the width of its cm form, also when it shows
// litres, so only the cm form ends at x = 91 where its raised 3 follows.
void waterVolumeLabel(const SumCanvases& cv, bool litres) {
    using namespace Module1;
    const QString cmForm = "Volume = " + num(vol) + " cm";
    const QString text = !litres ? cmForm : "Volume = " + num(a2) + (a2 == 1 ? " litre" : " litres");
    setBreadthLabel(text, rightAligned(cv, cmForm, 91), 92);
    setLengthLabel(litres ? QString() : QStringLiteral("3"), 91, 90);
    Pow1[N] = litres ? QString() : QStringLiteral("3");
    Ans2s[N] = QStringLiteral("Area");
    Pow2a[N] = QStringLiteral("2");
    Pow1a[N] = QString();
    w = 29;
}

// Type 6: the volume of water and its depth given; the radius and the area below water asked.
void waterRadius(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder2();
    const bool litres = waterStatedInLitres();
    const QString task = " cm. Find" + CR + "  (a) in cm, its radius and" + CR + "  (b) its surface area below water." + CR;
    if (litres) {
        a3 = RoundTo(std::sqrt(((a2 * 1000) / ht) / 3.142), 2);
        setQuestion("A cylinder contains " + num(a2) + (a2 == 1 ? " litre" : " litres") + " of water to a depth of " +
                        num(ht) + task,
                    kPi3142);
    } else {
        a3 = RoundTo(std::sqrt((vol / ht) / 3.142), 2);
        setQuestion("A cylinder contains " + num(vol) + " cm   of water. The depth of the water is " + num(ht) +
                        " cm. Find" + CR + "  (a) the radius of the cylinder and" + CR +
                        "  (b) the surface area below water." + CR,
                    kPi3142);
    }
    An1 = a3;
    Ans1s[N] = QStringLiteral("Radius");
    An2 = ((3.142 * a3) * a3) + ((6.284 * a3) * ht);
    waterVolumeLabel(cv, litres);
    setHeighLabel(num(ht) + " cm", 80, 66);
    PowXstr[N] = "A cylinder contains " + num(vol) + " cm";
    PowYstr[N] = PowXstr[N];
}

// Type 7: the volume of water poured into a cylinder and its radius given; the depth of the
// water and the area below water asked.
void waterDepth(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder2();
    const bool litres = waterStatedInLitres();
    const QString task = " cm. Find" + CR + "  (a) in cm, the depth of the water and" + CR +
                         "  (b) the surface area below water." + CR;
    const QString first = "A cylinder of radius " + num(bread) + " cm, contains " + CR;
    if (litres) {
        a3 = RoundTo((((a2 * 1000) / bread) / bread) / 3.142, 2);
        if (a2 == 1)
            setQuestion("One litre of water is poured into a cylinder of radius " + num(bread) + task, kPi3142);
        else
            setQuestion(num(a2) + " litres of water are poured into a cylinder of radius " + num(bread) + task, kPi3142);
    } else {
        a3 = RoundTo(((vol / bread) / bread) / 3.142, 2);
        setQuestion(first + num(vol) + " cm   of water. Find" + CR + "  (a) the depth of the water and" + CR +
                        "  (b) the surface area below water." + CR,
                    kPi3142);
    }
    An1 = a3;
    Ans1s[N] = QStringLiteral("Depth of water");
    An2 = ((3.142 * bread) * bread) + ((6.284 * bread) * a3);
    waterVolumeLabel(cv, litres);
    setHeighLabel("Radius = " + num(bread) + " cm", 22, 15);
    PowXstr[N] = num(vol) + " cm";
    PowYstr[N] = first + PowXstr[N];
}

// ---- Half a cylinder (Cylinder3); bread is its diameter, ht its length ----

// Type 8: the diameter and a whole-number volume given; the length, worked back to two
// decimals, and the surface area asked.
void halfCylinderLength(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder3();
    vol = std::floor(((3.142 * bread) * bread) * ht / 8);
    if (vol == 0) vol = 1;  // the smallest half cylinders would read 0 cm3
    a2 = bread / 2;
    a3 = RoundTo(vol * 2 / 3.142 / a2 / a2, 2);
    const QString first = "The solid is half a cylinder of diameter" + CR;
    const QString given = num(bread) + " cm and volume " + num(vol) + " cm";
    setQuestion(first + given + " . Calculate" + CR + "  (a) its length and" + CR + "  (b) its surface area." + CR,
                kPi3142);
    An1 = a3;
    Ans1s[N] = QStringLiteral("Length");
    Pow1a[N] = QString();
    An2 = ((3.142 * a2 * a2) + (3.142 * a2 * a3)) + bread * a3;
    Ans2s[N] = QStringLiteral("Area");
    Pow2a[N] = QStringLiteral("2");
    setBreadthLabel(num(bread) + " cm", 80, 28);
    const QString label = "Volume = " + num(vol) + " cm";
    setHeighLabel(label, rightAligned(cv, label, 97), 82);
    setLengthLabel(QStringLiteral("3"), 97, 80);
    Pow1[N] = QStringLiteral("3");
    PowXstr[N] = given;
    PowYstr[N] = first + given;
    w = 30;
}

// Type 9: the diameter and the length given; volume and surface area asked.
void halfCylinderVolume(const PiValue& p) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder3();
    vol = ((p.pi * bread) * bread) * ht / 8;
    setQuestion("The solid is half a cylinder of diameter " + num(bread) + " cm and length " + num(ht) +
                    " cm. Calculate" + CR + "  (a) its volume and" + CR + "  (b) its surface area." + CR,
                p);
    An1 = vol;
    Ans1s[N] = QStringLiteral("Volume");
    Pow1a[N] = QStringLiteral("3");
    An2 = (((p.pi * bread) * bread) / 4 + ((p.pi * bread) / 2) * ht) + bread * ht;
    Ans2s[N] = QStringLiteral("Surface area");
    Pow2a[N] = QStringLiteral("2");
    setBreadthLabel(num(bread) + " cm", 80, 28);
    setHeighLabel(num(ht) + " cm", 68, 65);
    length[N] = QString();
    Pow1[N] = QString();
    w = 30;
}

// ---- Hollow plastic container (Cylinder5); wall and base a2 mm thick ----

// Type 10: internal diameter (a whole radius), thickness and external height given; the
// capacity (litres when large) and the volume of the plastic asked. π is 3.14 here.
void containerCapacity() {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder5();
    bread = Round(bread);
    a2 = Round(Rnd() * 3 + 1);
    ht = Round(ht) + a2 / 10;
    a3 = ((3.14 * bread) * bread) * (ht - a2 / 10);
    a4 = ((3.14 * (bread + a2 / 10)) * (bread + a2 / 10)) * ht;
    const bool litres = askedInLitres(a3);
    if (litres) {
        const QString throughUnit = "The internal diameter of a cylindrical container made of plastic " + num(a2) +
                                    " mm thick, is " + num(2 * bread) + " cm. Its height is " + num(ht) +
                                    " cm. Calculate" + CR + "  (a) in litres, its capacity and" + CR + "  (b) in cm";
        setQuestion(throughUnit + " , the volume of the plastic." + CR, kPi314);
        PowXstr[N] = QStringLiteral("  (b) in cm");
        PowYstr[N] = throughUnit;
    } else {
        setQuestion("A container made of plastic " + num(a2) + " mm thick, has a height of " + num(ht) +
                        " cm and an internal diameter of " + num(2 * bread) + " cm. Calculate" + CR +
                        "  (a) its capacity and" + CR + "  (b) the volume of the plastic." + CR,
                    kPi314);
    }
    Ans1s[N] = QStringLiteral("Capacity");
    An2 = a4 - a3;
    Ans2s[N] = QStringLiteral("Vol. of plastic");
    Pow2a[N] = QStringLiteral("3");
    setBreadthLabel("Internal diameter: " + num(2 * bread) + " cm", 12, 11);
    setHeighLabel(num(ht) + " cm", 86, 52);
    length[N] = QString();
    Pow1[N] = litres ? QStringLiteral("3") : QString();
    w = 305;
}

// Type 11: thickness, internal height and capacity (litres to two decimals when large) given;
// the internal radius and the volume of the plastic asked, both from the stated capacity.
void canRadius(const SumCanvases& cv) {
    using namespace Module1;
    Fig[N] = Pictures::Cylinder5();
    a2 = Round(Rnd() * 3 + 1);
    ax = std::floor(((3.142 * bread) * bread) * ht);
    const bool litres = ax > 1004;
    if (litres) {
        vol = Round(ax / 10) / 100;
        leng = vol * 1000;
    } else {
        vol = ax;
        leng = ax;
    }
    a3 = RoundTo(std::sqrt(leng / ht / 3.142), 2);
    a4 = ((3.142 * (a3 + a2 / 10)) * (a3 + a2 / 10)) * (ht + a2 / 10);
    if (litres) {
        const QString throughUnit = "A cylindrical can made of plastic " + num(a2) + " mm thick, has an internal height of " +
                                    num(ht) + " cm. Its capacity is " + num(vol) + " litres. Find" + CR +
                                    "  (a) in cm, its internal radius and" + CR + "  (b) in cm";
        setQuestion(throughUnit + " , the volume of the plastic." + CR, kPi3142);
        PowXstr[N] = QStringLiteral("  (b) in cm");
        PowYstr[N] = throughUnit;
    } else {
        const QString first = "The capacity of a cylindrical can made" + CR;
        const QString second = "of plastic " + num(a2) + " mm thick, is " + num(vol) + " cm";
        setQuestion(first + second + "   and its internal height is " + num(ht) + " cm. Find" + CR +
                        "  (a) its internal radius and" + CR + "  (b) the volume of the plastic." + CR,
                    kPi3142);
        PowXstr[N] = second;
        PowYstr[N] = first + second;
    }
    An1 = a3;
    Ans1s[N] = QStringLiteral("Internal radius");
    Pow1a[N] = QString();
    An2 = a4 - leng;
    Ans2s[N] = QStringLiteral("Vol. of plastic");
    Pow2a[N] = QStringLiteral("3");
    setHeighLabel("Internal height: " + num(ht) + " cm", 10, 10);
    const QString cmForm = "Capacity: " + num(vol) + " cm";
    setBreadthLabel(litres ? "Capacity: " + num(vol) + " litres" : cmForm, rightAligned(cv, cmForm, 91), 90);
    setLengthLabel(litres ? QString() : QStringLiteral("3"), 91, 88);
    Pow1[N] = QStringLiteral("3");
    w = 305;
}

// Average: the tests a < 1, a < 2, ... a < 11 on a = Rnd * 11.
void averageType(const SumCanvases& cv) {
    const double a = Module1::a;
    if (a < 1) solidFromRadiusOrDiameter(false, kPi3142);
    else if (a < 2) solidFromRadiusOrDiameter(true, kPi3142);
    else if (a < 3) solidRadiusFromVolume(cv);
    else if (a < 4) solidHeightFromVolume(cv);
    else if (a < 5) waterVolume(kPi3142);
    else if (a < 6) waterRadius(cv);
    else if (a < 7) waterDepth(cv);
    else if (a < 8) halfCylinderLength(cv);
    else if (a < 9) halfCylinderVolume(kPi3142);
    else if (a < 10) containerCapacity();
    else canRadius(cv);
}

// Easy: on a = Rnd * 10, a < 3 the radius, a < 6 the diameter, a < 9 the water, else half a
// cylinder; π is 3.14.
void easyType(const SumCanvases&) {
    const double a = Module1::a;
    if (a < 3) solidFromRadiusOrDiameter(false, kPi314);
    else if (a < 6) solidFromRadiusOrDiameter(true, kPi314);
    else if (a < 9) waterVolume(kPi314);
    else halfCylinderVolume(kPi314);
}

// Attempts until the question is new in the practice; then the places of the π glyph and the
// raised digit on the question area, and the glyph itself.
void makeCylinderSum(SumCanvases& cv, double selectorScale, void (*runType)(const SumCanvases&)) {
    using namespace Module1;
    repeatUntilNew([&] {
        Unit1[N] = QStringLiteral("cm");
        a = Rnd() * 90 + 10;
        d = Round(a) / 10;
        a = Rnd() * 110 + 10;
        a2 = Round(a) / 10;
        orderDrawnSizes(d, a2, ht, bread);  // the height the larger size, the radius the smaller
        a = Rnd() * selectorScale;
        runType(cv);
    });
    measureAndDrawPi(cv);
}

void Cylinders(SumCanvases& cv) { makeCylinderSum(cv, 11, averageType); }
void Cylinders_Ez(SumCanvases& cv) { makeCylinderSum(cv, 10, easyType); }

} // namespace

TopicGenerators cylinders() { return {Cylinders, Cylinders_Ez}; }

} // namespace sums
