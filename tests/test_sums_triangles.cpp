// The triangle sums (topic 3) at both levels: every question type from scripted draws, the
// duplicate redraw, an independent recomputation of the answers from the question texts over
// many seeded practices, and the shares of the types.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "tests/support/test_support.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>
#include <set>

using namespace testing_support;

namespace {

const QString CR = QString(QChar(13));

// ---- Scripted draws ----

// A triangle as the common draw makes it, in tenths of a centimetre: the height h, the part d
// of the base next to the short side and the part c next to the long side. `rejectedD` and
// `rejectedC` are draws that the draw's loops must throw away before d and c.
struct Drawn {
    int h = 0, d = 0, c = 0;
    std::vector<int> rejectedD = {};
    std::vector<int> rejectedC = {};
};

// The Rnd values that make the draw give exactly these tenths (hr = Rnd * 70 + 20,
// d draw = Rnd * 90 + 20, c draw = Rnd * 100 + 50, each then rounded).
// The largest values come from a raw draw just below them (Rnd stays below 1).
double drawFor(int tenths, double scale, double offset) {
    const double r = (tenths - offset) / scale;
    return r < 1 ? r : (tenths - 0.4 - offset) / scale;
}

std::vector<double> drawsFor(const Drawn& t) {
    std::vector<double> r{drawFor(t.h, 70, 20)};
    for (int d : t.rejectedD) r.push_back(drawFor(d, 90, 20));
    r.push_back(drawFor(t.d, 90, 20));
    for (int c : t.rejectedC) r.push_back(drawFor(c, 100, 50));
    r.push_back(drawFor(t.c, 100, 50));
    return r;
}

// The selector draw that gives a = Rnd * 12 in the middle of Average type k.
double averageType(int k) { return (k - 0.5) / 12; }

// ---- What a sum record must hold ----

// A figure label: its text and place. right > 0: the label ends at x = right, so its x is
// right less its width in Times 10. x = y = 0 and right = 0: the place is not written.
struct Label {
    QString text;
    int x = 0, y = 0, right = 0;
};

struct Expect {
    QString q, fig;
    int w = 0;
    Label length, breadth, heigh;
    QString ans1s, ans2s, pow1a, pow1, powXstr, powYstr;
    QString ans1, ans2;  // expected answer texts
};

struct Case {
    Drawn tri;
    double selector = 0;
    bool easy = false;
    Expect e;
};

const QString kAreaPerimeter =
    ". Find" + CR + "   (i) the area and" + CR + "  (ii) the perimeter of the triangle.";

// The worked triangles of the question types.
const Drawn kWorked{40, 50, 90, {30}, {50}};  // h 4, d 5 (after d 3), c 9 (after c 5)
const Drawn kTri3Plain{42, 50, 90};            // XP = 9 is shorter than XY = 9.9
const Drawn kTri3Repair{60, 61, 63};           // XP = 8.7 is not shorter than XY = 8.7
const Drawn kTri4{40, 41, 50};                 // AX = 6.4 is not shorter than AC = 6.4
const Drawn kRight86{86, 90, 110};             // XY 8.6, XZ 14 -> YZ 11

const Expect kType1Worked{
    "ABC is a triangle in which AB = 6.4 cm, BC = 14 cm, AC = 9.8 cm and AD = 4 cm" + kAreaPerimeter,
    "Tri1", 8, {"6.4", 0, 45, 22}, {"9.8", 78, 40}, {"4", 49, 53},
    "Area", "Perimeter", "2", "", "", "", "28", "30.20"};

const Expect kType2Worked{
    "The area of triangle ABC is" + CR + "28 cm . AB = 6.4 cm, BC = 14 cm, AC = 9.8 cm. Find" + CR
        + "   (i) the height and" + CR + "  (ii) the perimeter of the triangle.",
    "Tri1", 8, {"6.4", 0, 45, 22}, {"9.8", 78, 40}, {""},
    "Height", "Perimeter", "", "2", "28 cm", "The area of triangle ABC is" + CR + "28 cm", "4", "30.20"};

const Expect kType4{
    "XYZ is a right-angled triangle in which XY = 8.6 cm, YZ = 11 cm and XZ = 14 cm" + kAreaPerimeter,
    "Tri2", 9, {"11", 46, 85}, {"14", 66, 48}, {"8.6", 0, 53, 23},
    "Area", "Perimeter", "2", "", "", "", "47.30", "33.60"};

const Expect kType7{
    "XYZ is a triangle in which XY = 9.9 cm, YZ = 6.5 cm and XZ = 14 cm. Given that XP = 9 cm, find" + CR
        + "   (i) the area and" + CR + "  (ii) the perimeter of the triangle.",
    "Tri3", 10, {"6.5", 72, 83}, {"9.9", 42, 53}, {"9", 0, 52, 18},
    "Area", "Perimeter", "2", "", "", "", "29.25", "30.40"};

// After the repair: c 8.3, h 5, YZ 7.9, XZ 14.4, XY 9.7, area 36, XP 9.1, P 32.
const Expect kType7Repaired{
    "XYZ is a triangle in which XY = 9.7 cm, YZ = 7.9 cm and XZ = 14.4 cm. Given that XP = 9.1 cm, find" + CR
        + "   (i) the area and" + CR + "  (ii) the perimeter of the triangle.",
    "Tri3", 10, {"7.9", 72, 83}, {"9.7", 42, 53}, {"9.1", 0, 52, 18},
    "Area", "Perimeter", "2", "", "", "", "35.95", "32"};

const Expect kType10Repaired{
    "ABC is a triangle in which AB = 11.1 cm, BC = 5.1 cm and AC = 7.6 cm. Given that AX = 6.5 cm, find" + CR
        + "   (i) the area of the triangle and" + CR + "  (ii) the length of BY.",
    "Tri4", 11, {"7.6", 38, 36}, {"5.1", 0, 35, 90}, {"6.5", 0, 55, 25},
    "Area", "Length of BY", "2", "", "", "", "16.58", "4.36"};

const Expect kType11Plain{
    "ABC is a triangle in which AB = 9.1 cm, BC = 5.7 cm, AC = 6.4 cm and CD = 40 mm. Calculate, in cm, "
    "the lengths of" + CR + "   (a) AX and (b) BY.",
    "Tri4", 11, {"6.4", 38, 36}, {"5.7", 0, 35, 90}, {""},
    "Length of AX", "Length of BY", "", "", "", "", "6.39", "5.69"};

const Expect kType12Repaired{
    "The area of triangle ABC is " + CR + "16.65 cm . AB = 11.1 cm, AC = 7.6 cm and AX = 6.5 cm. Find" + CR
        + "   (a) the length of BY and" + CR + "   (b) the perimeter of triangle ABC.",
    "Tri4", 11, {"7.6", 38, 36}, {""}, {"6.5", 0, 55, 25},
    "Length of BY", "Perimeter", "", "2", "16.65 cm", "The area of triangle ABC is " + CR + "16.65 cm",
    "4.38", "23.82"};

std::vector<std::pair<const char*, Case>> scriptedCases() {
    return {
        {"type 1, worked triangle (d and c redrawn once)", {kWorked, averageType(1), false, kType1Worked}},
        {"type 1, smallest triangle",
         {{20, 21, 50}, averageType(1), false,
          {"ABC is a triangle in which AB = 2.9 cm, BC = 7.1 cm, AC = 5.4 cm and AD = 2 cm" + kAreaPerimeter,
           "Tri1", 8, {"2.9", 0, 45, 22}, {"5.4", 78, 40}, {"2", 49, 53},
           "Area", "Perimeter", "2", "", "", "", "7.10", "15.40"}}},
        {"type 1, largest triangle",
         {{90, 110, 150}, averageType(1), false,
          {"ABC is a triangle in which AB = 14.2 cm, BC = 26 cm, AC = 17.5 cm and AD = 9 cm" + kAreaPerimeter,
           "Tri1", 8, {"14.2", 0, 45, 22}, {"17.5", 78, 40}, {"9", 49, 53},
           "Area", "Perimeter", "2", "", "", "", "117", "57.70"}}},
        {"type 2, worked triangle", {kWorked, averageType(2), false, kType2Worked}},
        {"type 3, worked triangle",
         {kWorked, averageType(3), false,
          {"The area of triangle ABC is" + CR + "28 cm . AB = 6.4 cm, AC = 9.8 cm and its height is 4 cm. Find"
               + CR + "   (i) the length of BC and" + CR + "  (ii) the perimeter of the triangle.",
           "Tri1", 8, {"6.4", 0, 45, 22}, {"9.8", 78, 40}, {""},
           "Length of BC", "Perimeter", "", "2", "28 cm", "The area of triangle ABC is" + CR + "28 cm",
           "14", "30.20"}}},
        {"type 2, area with three decimals",
         {{45, 46, 77}, averageType(2), false,
          {"The area of triangle ABC is" + CR + "27.675 cm . AB = 6.4 cm, BC = 12.3 cm, AC = 8.9 cm. Find" + CR
               + "   (i) the height and" + CR + "  (ii) the perimeter of the triangle.",
           "Tri1", 8, {"6.4", 0, 45, 22}, {"8.9", 78, 40}, {""},
           "Height", "Perimeter", "", "2", "27.675 cm", "The area of triangle ABC is" + CR + "27.675 cm",
           "4.50", "27.60"}}},
        {"type 4, whole sides print without a point", {kRight86, averageType(4), false, kType4}},
        {"type 5, YP from the two-decimal area",
         {{30, 40, 57}, averageType(5), false,
          {"XYZ is a right-angled triangle in which XY = 3 cm, YZ = 5.7 cm and XZ = 6.4 cm. Find" + CR
               + "   (i) the area of the triangle and" + CR + "  (ii) the length of YP.",
           "Tri2", 9, {"5.7", 46, 85}, {"6.4", 66, 48}, {"3", 0, 53, 23},
           "Area", "Length of YP", "2", "", "", "", "8.55", "2.67"}}},
        // 14.1 x 5.3 / 2 is held as 37.36499...: the area to two decimals is still 37.37.
        {"type 5, area 37.365 rounds up",
         {{53, 60, 141}, averageType(5), false,
          {"XYZ is a right-angled triangle in which XY = 5.3 cm, YZ = 14.1 cm and XZ = 15.1 cm. Find" + CR
               + "   (i) the area of the triangle and" + CR + "  (ii) the length of YP.",
           "Tri2", 9, {"14.1", 46, 85}, {"15.1", 66, 48}, {"5.3", 0, 53, 23},
           "Area", "Length of YP", "2", "", "", "", "37.37", "4.95"}}},
        {"type 6, area given",
         {{51, 60, 148}, averageType(6), false,
          {"The area of right-angled triangle XYZ" + CR + "is 37.74 cm . YZ = 14.8 cm and XZ = 15.7 cm. Find" + CR
               + "   (i) the length of XY and" + CR + "  (ii) the length of YP.",
           "Tri2", 9, {"14.8", 46, 85}, {"15.7", 66, 48}, {""},
           "Length of XY", "Length of YP", "", "2", "is 37.74 cm",
           "The area of right-angled triangle XYZ" + CR + "is 37.74 cm", "5.10", "4.81"}}},
        {"type 7, no repair", {kTri3Plain, averageType(7), false, kType7}},
        {"type 7, repaired", {kTri3Repair, averageType(7), false, kType7Repaired}},
        {"type 8, no repair",
         {kTri3Plain, averageType(8), false,
          {"XYZ is a triangle in which XY = 9.9 cm, XZ = 14 cm  and YQ = 4.2 cm. XP = 9 cm. Find" + CR
               + "   (i) the area of the triangle and" + CR + "  (ii) the length of YZ.",
           "Tri3", 10, {"9.9", 42, 53}, {"4.2", 68, 66}, {"9", 0, 52, 20},
           "Area", "Length of YZ", "2", "", "", "", "29.40", "6.53"}}},
        {"type 8, repaired",
         {kTri3Repair, averageType(8), false,
          {"XYZ is a triangle in which XY = 9.7 cm, XZ = 14.4 cm  and YQ = 5 cm. XP = 9.1 cm. Find" + CR
               + "   (i) the area of the triangle and" + CR + "  (ii) the length of YZ.",
           "Tri3", 10, {"9.7", 42, 53}, {"5", 68, 66}, {"9.1", 0, 52, 20},
           "Area", "Length of YZ", "2", "", "", "", "36", "7.91"}}},
        // R2(74.4 / 8.6) = 8.65 is shorter than XY = 8.7: no repair where type 7 repairs.
        {"type 9, no repair on the triangle that types 7 and 8 repair",
         {kTri3Repair, averageType(9), false,
          {"The triangle XYZ has an area of" + CR + "37.2 cm . XY = 8.7 cm, YZ = 8.6 cm and XZ = 12.4 cm. "
               "Find the lengths of" + CR + "   (i) XP and" + CR + "  (ii) YQ.",
           "Tri3", 10, {"8.7", 42, 53}, {""}, {"8.6", 78, 83},
           "Length of XP", "Length of YQ", "", "2", "37.2 cm", "The triangle XYZ has an area of" + CR + "37.2 cm",
           "8.65", "6"}}},
        {"type 9, YQ is the drawn height",
         {kTri3Plain, averageType(9), false,
          {"The triangle XYZ has an area of" + CR + "29.4 cm . XY = 9.9 cm, YZ = 6.5 cm and XZ = 14 cm. "
               "Find the lengths of" + CR + "   (i) XP and" + CR + "  (ii) YQ.",
           "Tri3", 10, {"9.9", 42, 53}, {""}, {"6.5", 78, 83},
           "Length of XP", "Length of YQ", "", "2", "29.4 cm", "The triangle XYZ has an area of" + CR + "29.4 cm",
           "9.05", "4.20"}}},
        {"type 9, area with three decimals",
         {{45, 46, 77}, averageType(9), false,
          {"The triangle XYZ has an area of" + CR + "27.675 cm . XY = 8.9 cm, YZ = 6.4 cm and XZ = 12.3 cm. "
               "Find the lengths of" + CR + "   (i) XP and" + CR + "  (ii) YQ.",
           "Tri3", 10, {"8.9", 42, 53}, {""}, {"6.4", 78, 83},
           "Length of XP", "Length of YQ", "", "2", "27.675 cm",
           "The triangle XYZ has an area of" + CR + "27.675 cm", "8.65", "4.50"}}},
        // R2(34.58 / 5.4) = 6.4 is not shorter than XY = 6.4: c 7.2, h 2.8, YZ 4.8, XZ 11.1, XY 7.7.
        {"type 9, repaired",
         {{38, 39, 52}, averageType(9), false,
          {"The triangle XYZ has an area of" + CR + "15.54 cm . XY = 7.7 cm, YZ = 4.8 cm and XZ = 11.1 cm. "
               "Find the lengths of" + CR + "   (i) XP and" + CR + "  (ii) YQ.",
           "Tri3", 10, {"7.7", 42, 53}, {""}, {"4.8", 78, 83},
           "Length of XP", "Length of YQ", "", "2", "15.54 cm",
           "The triangle XYZ has an area of" + CR + "15.54 cm", "6.48", "2.80"}}},
        {"type 10, repaired", {kTri4, averageType(10), false, kType10Repaired}},
        {"type 11, no repair", {kTri4, averageType(11), false, kType11Plain}},
        // R2(35.88 / 6.3) = 5.7 is not shorter than BC = 5.7: c 7, h 2.9, BC 5.1, AB 11.2, AC 7.6.
        {"type 11, repaired as BY is not shorter than BC",
         {{39, 42, 50}, averageType(11), false,
          {"ABC is a triangle in which AB = 11.2 cm, BC = 5.1 cm, AC = 7.6 cm and CD = 29 mm. Calculate, in cm, "
           "the lengths of" + CR + "   (a) AX and (b) BY.",
           "Tri4", 11, {"7.6", 38, 36}, {"5.1", 0, 35, 90}, {""},
           "Length of AX", "Length of BY", "", "", "", "", "6.37", "4.27"}}},
        {"type 12, repaired; perimeter from the worked-out BC", {kTri4, averageType(12), false, kType12Repaired}},
        // 23.2 / 6.4 is held as 3.62499...: BC to two decimals is still 3.63.
        {"type 12, worked-out BC 3.625 rounds up",
         {{20, 30, 86}, averageType(12), false,
          {"The area of triangle ABC is " + CR + "11.6 cm . AB = 11.6 cm, AC = 8.8 cm and AX = 6.4 cm. Find" + CR
               + "   (a) the length of BY and" + CR + "   (b) the perimeter of triangle ABC.",
           "Tri4", 11, {"8.8", 38, 36}, {""}, {"6.4", 0, 55, 25},
           "Length of BY", "Perimeter", "", "2", "11.6 cm", "The area of triangle ABC is " + CR + "11.6 cm",
           "2.64", "24.03"}}},
        // The Easy selector: a = 4.99 type A, 5 and 8.99 type B, 9 and 11.99 type C.
        {"Easy a = 4.99: type A is type 1", {kWorked, 4.99 / 12, true, kType1Worked}},
        {"Easy a = 5: type B is type 4", {kRight86, 5.0 / 12, true, kType4}},
        {"Easy a = 8.99: type B", {kRight86, 8.99 / 12, true, kType4}},
        {"Easy a = 9: type C is type 7", {kTri3Plain, 9.0 / 12, true, kType7}},
        {"Easy a = 11.99: type C repairs as type 7", {kTri3Repair, 11.99 / 12, true, kType7Repaired}},
    };
}

// ---- Reading a sum back ----

// The figure label as the sum must hold it: its text, and its place where the type writes
// one; a place that the type does not write must hold `fallback`'s (what a rejected attempt
// left, or 0).
LabelAt placed(const Label& want, const Label& fallback) {
    const bool written = want.x != 0 || want.y != 0 || want.right != 0;
    const Label& place = written ? want : fallback;
    const int x = place.right ? rightAlignedAt(place.text, place.right) : place.x;
    return {want.text, x, place.y, 0, LabelAt::Always};
}

// The row of sum N against the expectation; the anchors are written only with a superscript,
// and without one they keep what they held.
void checkRecord(const Expect& e, const Expect& fallback = {}) {
    const bool raised = !e.pow1.isEmpty();
    checkSumRow({.question = e.q, .figure = e.fig, .help = e.w, .caption1 = e.ans1s, .pow1a = e.pow1a,
                 .caption2 = e.ans2s, .pow2a = QString(), .pow1 = e.pow1,
                 .length = placed(e.length, fallback.length), .breadth = placed(e.breadth, fallback.breadth),
                 .heigh = placed(e.heigh, fallback.heigh), .powXstr = raised ? e.powXstr : fallback.powXstr,
                 .powYstr = raised ? e.powYstr : fallback.powYstr, .extra = QString(), .answer1 = e.ans1,
                 .answer2 = e.ans2});
}

std::vector<double> sumDraws(const Case& c) {
    std::vector<double> draws = drawsFor(c.tri);
    draws.push_back(c.selector);
    return draws;
}

// ---- The independent recomputation ----

double number(const QString& text) { return text.toDouble(); }

// A whole answer made by adding one-decimal sides is "30" or "30.00" depending on whether the
// doubles added were the drawn ones or the ones read back from their texts (14.3 + 6.4 + 9.3
// is 30 from one and 29.999999999999996 from the other); marking takes both as 30. Any other
// difference is a fault.
bool sameAnswer(const QString& got, const QString& recomputed) {
    return got == recomputed || got + ".00" == recomputed || recomputed + ".00" == got;
}

// Two decimals, half up, on the decimal value the double stands for (a nudge far below the
// last stated decimal and far above the double's noise).
double twoDecimals(double x) { return std::floor(x * 100 + 0.5 + 1e-7) / 100; }
double oneDecimal(double x) { return std::round(x * 10) / 10; }

struct Recomputed {
    int type = 0;
    double an1 = 0, an2 = 0;
    QString fig, caption1, caption2, power1, raised;
    int w = 0;
    QString length, breadth, heigh;  // the figure labels the stated numbers give
};

// Identifies the question type by its wording and works both answers out from the numbers the
// question states, with the formulas of the type in their order of operations.
Recomputed recompute(const QString& q) {
    static const QString D = QStringLiteral("(\\d+(?:\\.\\d+)?)");
    auto pattern = [](QString p) {
        p.replace(QStringLiteral("#"), D);
        p.replace(QStringLiteral("\n"), QString(QChar(13)));
        return QRegularExpression(QRegularExpression::anchoredPattern(p));
    };
    static const QRegularExpression t1 = pattern(
        "ABC is a triangle in which AB = # cm, BC = # cm, AC = # cm and AD = # cm\\. Find\n   \\(i\\) the area and\n"
        "  \\(ii\\) the perimeter of the triangle\\.");
    static const QRegularExpression t2 = pattern(
        "The area of triangle ABC is\n# cm \\. AB = # cm, BC = # cm, AC = # cm\\. Find\n   \\(i\\) the height and\n"
        "  \\(ii\\) the perimeter of the triangle\\.");
    static const QRegularExpression t3 = pattern(
        "The area of triangle ABC is\n# cm \\. AB = # cm, AC = # cm and its height is # cm\\. Find\n"
        "   \\(i\\) the length of BC and\n  \\(ii\\) the perimeter of the triangle\\.");
    static const QRegularExpression t4 = pattern(
        "XYZ is a right-angled triangle in which XY = # cm, YZ = # cm and XZ = # cm\\. Find\n   \\(i\\) the area and\n"
        "  \\(ii\\) the perimeter of the triangle\\.");
    static const QRegularExpression t5 = pattern(
        "XYZ is a right-angled triangle in which XY = # cm, YZ = # cm and XZ = # cm\\. Find\n"
        "   \\(i\\) the area of the triangle and\n  \\(ii\\) the length of YP\\.");
    static const QRegularExpression t6 = pattern(
        "The area of right-angled triangle XYZ\nis # cm \\. YZ = # cm and XZ = # cm\\. Find\n"
        "   \\(i\\) the length of XY and\n  \\(ii\\) the length of YP\\.");
    static const QRegularExpression t7 = pattern(
        "XYZ is a triangle in which XY = # cm, YZ = # cm and XZ = # cm\\. Given that XP = # cm, find\n"
        "   \\(i\\) the area and\n  \\(ii\\) the perimeter of the triangle\\.");
    static const QRegularExpression t8 = pattern(
        "XYZ is a triangle in which XY = # cm, XZ = # cm  and YQ = # cm\\. XP = # cm\\. Find\n"
        "   \\(i\\) the area of the triangle and\n  \\(ii\\) the length of YZ\\.");
    static const QRegularExpression t9 = pattern(
        "The triangle XYZ has an area of\n# cm \\. XY = # cm, YZ = # cm and XZ = # cm\\. Find the lengths of\n"
        "   \\(i\\) XP and\n  \\(ii\\) YQ\\.");
    static const QRegularExpression t10 = pattern(
        "ABC is a triangle in which AB = # cm, BC = # cm and AC = # cm\\. Given that AX = # cm, find\n"
        "   \\(i\\) the area of the triangle and\n  \\(ii\\) the length of BY\\.");
    static const QRegularExpression t11 = pattern(
        "ABC is a triangle in which AB = # cm, BC = # cm, AC = # cm and CD = # mm\\. Calculate, in cm, "
        "the lengths of\n   \\(a\\) AX and \\(b\\) BY\\.");
    static const QRegularExpression t12 = pattern(
        "The area of triangle ABC is \n# cm \\. AB = # cm, AC = # cm and AX = # cm\\. Find\n"
        "   \\(a\\) the length of BY and\n   \\(b\\) the perimeter of triangle ABC\\.");

    Recomputed r;
    QRegularExpressionMatch m;
    auto s = [&](int i) { return m.captured(i); };
    auto v = [&](int i) { return number(m.captured(i)); };
    if ((m = t1.match(q)).hasMatch()) {  // AB, BC, AC, AD
        r = {1, v(2) * v(4) / 2, v(2) + v(1) + v(3), "Tri1", "Area", "Perimeter", "2", "", 8, s(1), s(3), s(4)};
    } else if ((m = t2.match(q)).hasMatch()) {  // area, AB, BC, AC; the height from area and BC
        r = {2, oneDecimal(2 * v(1) / v(3)), v(3) + v(2) + v(4), "Tri1", "Height", "Perimeter", "", "2", 8,
             s(2), s(4), ""};
    } else if ((m = t3.match(q)).hasMatch()) {  // area, AB, AC, height; BC from area and height
        const double bc = oneDecimal(2 * v(1) / v(4));
        r = {3, bc, bc + v(2) + v(3), "Tri1", "Length of BC", "Perimeter", "", "2", 8, s(2), s(3), ""};
    } else if ((m = t4.match(q)).hasMatch()) {  // XY, YZ, XZ
        r = {4, v(2) * v(1) / 2, v(2) + v(1) + v(3), "Tri2", "Area", "Perimeter", "2", "", 9, s(2), s(3), s(1)};
    } else if ((m = t5.match(q)).hasMatch()) {  // XY, YZ, XZ
        const double area = twoDecimals(v(2) * v(1) / 2);
        r = {5, area, 2 * area / v(3), "Tri2", "Area", "Length of YP", "2", "", 9, s(2), s(3), s(1)};
    } else if ((m = t6.match(q)).hasMatch()) {  // area, YZ, XZ
        r = {6, 2 * v(1) / v(2), 2 * v(1) / v(3), "Tri2", "Length of XY", "Length of YP", "", "2", 9,
             s(2), s(3), ""};
    } else if ((m = t7.match(q)).hasMatch()) {  // XY, YZ, XZ, XP
        r = {7, v(4) * v(2) / 2, v(3) + v(2) + v(1), "Tri3", "Area", "Perimeter", "2", "", 10, s(2), s(1), s(4)};
    } else if ((m = t8.match(q)).hasMatch()) {  // XY, XZ, YQ, XP
        const double area = v(2) * v(3) / 2;
        r = {8, area, 2 * area / v(4), "Tri3", "Area", "Length of YZ", "2", "", 10, s(1), s(3), s(4)};
    } else if ((m = t9.match(q)).hasMatch()) {  // area, XY, YZ, XZ
        r = {9, 2 * v(1) / v(3), 2 * v(1) / v(4), "Tri3", "Length of XP", "Length of YQ", "", "2", 10,
             s(2), "", s(3)};
    } else if ((m = t10.match(q)).hasMatch()) {  // AB, BC, AC, AX
        const double area = v(4) * v(2) / 2;
        r = {10, area, 2 * area / v(3), "Tri4", "Area", "Length of BY", "2", "", 11, s(3), s(2), s(4)};
    } else if ((m = t11.match(q)).hasMatch()) {  // AB, BC, AC, CD in mm
        const double area = v(1) * (v(4) / 10) / 2;
        r = {11, 2 * area / v(2), 2 * area / v(3), "Tri4", "Length of AX", "Length of BY", "", "", 11,
             s(3), s(2), ""};
    } else if ((m = t12.match(q)).hasMatch()) {  // area, AB, AC, AX; BC from area and AX
        const double bc = twoDecimals(2 * v(1) / v(4));
        r = {12, 2 * v(1) / v(3), bc + v(3) + v(2), "Tri4", "Length of BY", "Perimeter", "", "2", 11,
             s(3), "", s(4)};
    }
    return r;
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestSumsTriangles : public QObject {
    Q_OBJECT

    SumAreas areas;

    void makeSum(bool easy) { session::makeSum({3}, easy, areas.canvases); }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        useScratchResources();
    }

    void scriptedQuestionTypes_data() {
        QTest::addColumn<Case>("sum");
        for (const auto& [name, c] : scriptedCases()) QTest::newRow(name) << c;
    }

    void scriptedQuestionTypes() {
        QFETCH(Case, sum);
        makeFirstSum(3, sum.easy, sumDraws(sum), areas);
        QCOMPARE(Module1::Flag, 0);
        checkRecord(sum.e);
    }

    // The two-decimal areas of types 5 and 6 and the worked-out BC of type 12 meet values that
    // the double holds just below a decimal half.
    void halvesHeldBelowStillRoundUp() {
        const double area = 14.1 * 5.3 / 2;
        QVERIFY(area < 37.365);
        QCOMPARE(numbers::Str(std::round(area * 100) / 100), QStringLiteral("37.36"));  // the trap
        const double bc = 2 * 11.6 / 6.4;
        QVERIFY(bc < 3.625);
        QCOMPARE(numbers::Str(std::round(bc * 100) / 100), QStringLiteral("3.62"));
        // The generators' answers for these are in the table: 37.37 and 3.63 + 8.8 + 11.6.
    }

    // A rejected attempt is thrown away whole: new triangle, new type. Slots that the final
    // type does not write keep what the rejected attempt wrote.
    void duplicateRedraw_data() {
        QTest::addColumn<Case>("rejected");
        QTest::addColumn<Case>("final");
        QTest::addColumn<bool>("upperCase");
        const auto cases = scriptedCases();
        auto byName = [&](const char* name) {
            for (const auto& [n, c] : cases)
                if (QByteArray(n) == name) return c;
            qFatal("no such case %s", name);
        };
        QTest::newRow("type 7 after a rejected type 2: anchors measured, nothing raised")
            << byName("type 2, worked triangle") << byName("type 7, no repair") << false;
        QTest::newRow("type 2 after a rejected type 1: no height label")
            << byName("type 1, worked triangle (d and c redrawn once)") << byName("type 2, worked triangle")
            << true;
        QTest::newRow("type 11 after a rejected type 10: no height label")
            << byName("type 10, repaired") << byName("type 11, no repair") << true;
        QTest::newRow("type 9 after a rejected type 8: breadth place kept")
            << byName("type 8, no repair") << byName("type 9, repaired") << false;
        QTest::newRow("type 12 after a rejected type 6: breadth place kept")
            << byName("type 6, area given") << byName("type 12, repaired; perimeter from the worked-out BC")
            << false;
        QTest::newRow("Easy type B after a rejected Easy type C")
            << byName("Easy a = 9: type C is type 7") << byName("Easy a = 5: type B is type 4") << true;
    }

    void duplicateRedraw() {
        QFETCH(Case, rejected);
        QFETCH(Case, final);
        QFETCH(bool, upperCase);
        Module1::moduleStart();
        // Sum 1 already asked the rejected question (in other letter case where asked).
        Module1::N = 1;
        Module1::Q[1] = upperCase ? rejected.e.q.toUpper() : rejected.e.q;
        std::vector<double> draws = sumDraws(rejected);
        for (double d : sumDraws(final)) draws.push_back(d);
        scriptedSum(3, final.easy, draws, areas);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QCOMPARE(Module1::N, 2);
        QCOMPARE(Module1::Flag, 0);
        checkRecord(final.e, rejected.e);
    }

    // Over many seeded practices at each level, every expected answer text is worked out again
    // from the numbers the question states; figure, help number, captions, powers and labels
    // must agree with the question's type and numbers. No question repeats within a practice.
    void recomputedFromQuestionTexts_data() {
        addLevelRows();
    }

    void recomputedFromQuestionTexts() {
        QFETCH(bool, easy);
        using namespace Module1;
        std::set<QString> asked;  // the questions of the practice so far
        auto recheck = [&](int& type) {
            const int n = N;
            if (n == 1) asked.clear();
            const Recomputed r = recompute(Q[n]);
            QVERIFY2(r.type != 0, qPrintable("unknown question: " + Q[n]));
            type = r.type;
            const QString& q = Q[n];
            QVERIFY2(sameAnswer(Ans1[n], numbers::expectedAnswerText(r.an1, "cm")),
                     qPrintable(q + " | Ans1 " + Ans1[n] + " vs " + numbers::expectedAnswerText(r.an1, "cm")));
            QVERIFY2(sameAnswer(Ans2[n], numbers::expectedAnswerText(r.an2, "cm")),
                     qPrintable(q + " | Ans2 " + Ans2[n] + " vs " + numbers::expectedAnswerText(r.an2, "cm")));
            QVERIFY2(pictureName(Fig[n]) == r.fig, qPrintable(q));
            QVERIFY2(w == r.w, qPrintable(q));
            QVERIFY2(Ans1s[n] == r.caption1 && Ans2s[n] == r.caption2, qPrintable(q));
            QVERIFY2(Pow1a[n] == r.power1 && Pow2a[n].isEmpty() && Pow1[n] == r.raised, qPrintable(q));
            QVERIFY2(length[n] == r.length && breadth[n] == r.breadth && heigh[n] == r.heigh,
                     qPrintable(q + " | labels " + length[n] + " " + breadth[n] + " " + heigh[n]));
            QVERIFY2(asked.insert(Q[n].toLower()).second, qPrintable("repeated: " + q));
        };
        const TypeCounts typeCount = checkSeededPractices(
            3, easy, 1, 25, [](unsigned long long seed) { return seed * 7919; }, 200, questionCheck(recheck), areas);
        if (QTest::currentTestFailed()) return;
        // The type selector's shares: twelve equal ones, or 5, 4 and 3 twelfths at the Easy level.
        const std::map<int, double> share =
            easy ? std::map<int, double>{{1, 5 / 12.0}, {4, 4 / 12.0}, {7, 3 / 12.0}}
                 : std::map<int, double>{{1, 1 / 12.0}, {2, 1 / 12.0}, {3, 1 / 12.0}, {4, 1 / 12.0},
                                         {5, 1 / 12.0}, {6, 1 / 12.0}, {7, 1 / 12.0}, {8, 1 / 12.0},
                                         {9, 1 / 12.0}, {10, 1 / 12.0}, {11, 1 / 12.0}, {12, 1 / 12.0}};
        checkShares(typeCount, share, 0.025);
    }
};

QTEST_MAIN(TestSumsTriangles)
#include "test_sums_triangles.moc"
