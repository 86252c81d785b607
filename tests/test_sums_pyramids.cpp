// The pyramid and cone sums (topic 9) at both levels: every question type with scripted draws,
// the draws, the selector bounds and the duplicate redraw, the π glyph and the raised "2" on
// the question area, and an independent recomputation of the answers from the question texts.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <map>

using namespace testing_support;

namespace {

constexpr int kTopic = 9;

// Draws that make the given sizes: c (the first size), d (the second), the height and the
// type selector value.
double drawFirst(double c) { return (c * 10 - 15) / 140; }
double drawSecond(double d) { return (d * 10 - 15) / 110; }
double drawHeight(double h) { return (h * 10 - 20) / 140; }
double drawSelector(double a) { return a / 10; }

// The draws of one sum made through the practice: the topic draw, then leng (as the first
// size), bread, ht and the selector.
std::vector<double> sumDraws(double leng, double bread, double ht, double selector) {
    return {0.0, drawFirst(leng), drawSecond(bread), drawHeight(ht), drawSelector(selector)};
}

const QString CR = QString(QChar(13));
QString num(double x) { return numbers::Str(x); }
QString lines(const QStringList& l) { return l.join(CR); }

// A figure label and its place (compared where the label shows).
using Label = LabelAt;

struct Row {
    QString name{};
    bool easy = false;
    std::vector<double> draws{};
    QString q{};
    QString fig{};
    int w = 0;
    QString pi{};
    QString ans1s{}, ans2s{}, unit1{}, pow1{}, pow1a{}, pow2a{};
    QString ans1{}, ans2{};
    Label length{}, breadth{}, heigh{};
    QString powXstr{}, powYstr{}, piXstr{}, piYstr{};
    QString extraStr{};
};

const QString kTake3142 = QStringLiteral("(Take     = 3.142.)");

// Every question type of both levels, mostly with the sizes whose results are worked out by
// hand in the description of the sums.
std::vector<Row> buildRows() {
    std::vector<Row> rows;

    // ---- Square pyramid ----
    rows.push_back({.name = "type 1, cm3 wording (leng 6, ht 8)",
                    .draws = sumDraws(6, 2, 8, 0.5),
                    .q = lines({"A solid pyramid has a height of 8 cm. Its base is a square of side 6 cm and VM = "
                                "8.54 cm. Find",
                                "  (a) the volume and", "  (b) the surface area of the pyramid."}),
                    .fig = "Pyramid1", .w = 31, .pi = "",
                    .ans1s = "Volume", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "", .pow1a = "3", .pow2a = "2",
                    .ans1 = "96", .ans2 = "138.48",
                    .length = {"6 cm", 25, 81}});
    rows.push_back({.name = "type 1, litres wording (leng 15, ht 14)",
                    .draws = sumDraws(15, 2, 14, 0.5),
                    .q = lines({"The height of a solid pyramid is 14 cm. Its base is a square of side 15 cm and VM = "
                                "15.88 cm. Find",
                                "  (a) in litres, the volume and", "  (b) the surface area of the pyramid."}),
                    .fig = "Pyramid1", .w = 31, .pi = "",
                    .ans1s = "Volume", .ans2s = "Surface area", .unit1 = "litres", .pow1 = "", .pow1a = "",
                    .pow2a = "2", .ans1 = "1.05", .ans2 = "701.40",
                    .length = {"15 cm", 25, 81}});
    {
        const QString l1 = "The volume of a solid pyramid is ";
        rows.push_back({.name = "type 2, volume rounded up (leng 5, ht 7), selector exactly 1",
                        .draws = sumDraws(5, 2, 7, 1),
                        .q = lines({l1, "59 cm . The area of its square base", "is 25 cm . Given that VM = 7.51 cm, find",
                                    "   (i) its height and", "  (ii) its total surface area."}),
                        .fig = "Pyramid1", .w = 31, .pi = "2",
                        .ans1s = "Height", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3", .pow1a = "",
                        .pow2a = "2", .ans1 = "7.08", .ans2 = "100.10",
                        .length = {"Volume = 59 cm", rightAlignedAt("Volume = 59 cm", 97), 92},
                        .breadth = {"3", 97, 90},
                        .powXstr = "59 cm", .powYstr = l1 + CR + "59 cm",
                        .piXstr = "is 25 cm", .piYstr = l1 + CR + "59 cm . The area of its square base" + CR + "is 25 cm"});
        rows.push_back({.name = "type 2, whole volume (leng 6, ht 8)",
                        .draws = sumDraws(6, 2, 8, 1.5),
                        .q = lines({l1, "96 cm . The area of its square base", "is 36 cm . Given that VM = 8.54 cm, find",
                                    "   (i) its height and", "  (ii) its total surface area."}),
                        .fig = "Pyramid1", .w = 31, .pi = "2",
                        .ans1s = "Height", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3", .pow1a = "",
                        .pow2a = "2", .ans1 = "8", .ans2 = "138.48",
                        .length = {"Volume = 96 cm", rightAlignedAt("Volume = 96 cm", 97), 92},
                        .breadth = {"3", 97, 90},
                        .powXstr = "96 cm", .powYstr = l1 + CR + "96 cm",
                        .piXstr = "is 36 cm", .piYstr = l1 + CR + "96 cm . The area of its square base" + CR + "is 36 cm"});
        // 15 x 15 x 8.8 / 3 is 660 on paper, a hair above it in doubles: the volume stays 660.
        rows.push_back({.name = "type 2, whole volume above by a hair in doubles (leng 15, ht 8.8)",
                        .draws = sumDraws(15, 2, 8.8, 1.5),
                        .q = lines({l1, "660 cm . The area of its square base",
                                    "is 225 cm . Given that VM = 11.56 cm, find", "   (i) its height and",
                                    "  (ii) its total surface area."}),
                        .fig = "Pyramid1", .w = 31, .pi = "2",
                        .ans1s = "Height", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3", .pow1a = "",
                        .pow2a = "2", .ans1 = "8.80", .ans2 = "571.80",
                        .length = {"Volume = 660 cm", rightAlignedAt("Volume = 660 cm", 97), 92},
                        .breadth = {"3", 97, 90},
                        .powXstr = "660 cm", .powYstr = l1 + CR + "660 cm",
                        .piXstr = "is 225 cm", .piYstr = l1 + CR + "660 cm . The area of its square base" + CR + "is 225 cm"});
        // A base area that is not a whole number prints as computed, without noise.
        rows.push_back({.name = "type 2, base area of a one-decimal side (leng 3.3, ht 4)",
                        .draws = sumDraws(3.3, 2, 4, 1.5),
                        .q = lines({l1, "15 cm . The area of its square base", "is 10.89 cm . Given that VM = 4.45 cm, find",
                                    "   (i) its height and", "  (ii) its total surface area."}),
                        .fig = "Pyramid1", .w = 31, .pi = "2",
                        .ans1s = "Height", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3", .pow1a = "",
                        .pow2a = "2", .ans1 = "4.13", .ans2 = "40.26",
                        .length = {"Volume = 15 cm", rightAlignedAt("Volume = 15 cm", 97), 92},
                        .breadth = {"3", 97, 90},
                        .powXstr = "15 cm", .powYstr = l1 + CR + "15 cm",
                        .piXstr = "is 10.89 cm",
                        .piYstr = l1 + CR + "15 cm . The area of its square base" + CR + "is 10.89 cm"});
    }
    {
        const QString l1 = "The area of the four sides of a solid";
        rows.push_back({.name = "type 3, side comes back (leng 6, ht 8)",
                        .draws = sumDraws(6, 2, 8, 2.5),
                        .q = lines({l1, "pyramid is 102.5 cm . Its height is 8 cm and its base is a square. Given that "
                                        "VM = 8.54 cm, calculate",
                                    "   (i) the length of its base and", "  (ii) its volume."}),
                        .fig = "Pyramid1", .w = 31, .pi = "",
                        .ans1s = "Length of base", .ans2s = "Volume", .unit1 = "cm", .pow1 = "2", .pow1a = "",
                        .pow2a = "3", .ans1 = "6", .ans2 = "96",
                        .powXstr = "pyramid is 102.5 cm", .powYstr = l1 + CR + "pyramid is 102.5 cm"});
        // 1.59 x 1.59 x 2.9 / 3 = 2.443823: the answer uses the side worked back from the area.
        rows.push_back({.name = "type 3, side worked back (leng 1.6, ht 2.9)",
                        .draws = sumDraws(1.6, 1.5, 2.9, 2.5),
                        .q = lines({l1, "pyramid is 9.6 cm . Its height is 2.9 cm and its base is a square. Given that "
                                        "VM = 3.01 cm, calculate",
                                    "   (i) the length of its base and", "  (ii) its volume."}),
                        .fig = "Pyramid1", .w = 31, .pi = "",
                        .ans1s = "Length of base", .ans2s = "Volume", .unit1 = "cm", .pow1 = "2", .pow1a = "",
                        .pow2a = "3", .ans1 = "1.59", .ans2 = "2.44",
                        .powXstr = "pyramid is 9.6 cm", .powYstr = l1 + CR + "pyramid is 9.6 cm"});
    }

    // ---- Rectangular pyramid ----
    rows.push_back({.name = "type 4 (8.4, 3.6, 12)",
                    .draws = sumDraws(8.4, 3.6, 12, 3.5),
                    .q = lines({"The height of a solid rectangular pyramid is 12 cm. VM = 12.13 cm,",
                                "VN = 12.71 cm, AB = 8.4 cm and", "BC = 3.6 cm. Find", "  (a) its volume and",
                                "  (b) its surface area."}),
                    .fig = "Pyramid2", .w = 32, .pi = "",
                    .ans1s = "Volume", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "", .pow1a = "3", .pow2a = "2",
                    .ans1 = "120.96", .ans2 = "177.89"});
    rows.push_back({.name = "type 4, largest draws stay in cm3 (15.5, 12.5, 16)",
                    .draws = sumDraws(15.5, 12.5, 16, 3.5),
                    .q = lines({"The height of a solid rectangular pyramid is 16 cm. VM = 17.18 cm,",
                                "VN = 17.78 cm, AB = 15.5 cm and", "BC = 12.5 cm. Find", "  (a) its volume and",
                                "  (b) its surface area."}),
                    .fig = "Pyramid2", .w = 32, .pi = "",
                    .ans1s = "Volume", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "", .pow1a = "3", .pow2a = "2",
                    .ans1 = "1033.33", .ans2 = "682.29"});
    {
        const QString l1 = "The volume of a solid pyramid is ";
        auto type5 = [&](const char* name, double l, double b, double h, const QString& vol, const QString& rest,
                         const char* a1, const char* a2) {
            rows.push_back({.name = name,
                            .draws = sumDraws(l, b, h, 4.5),
                            .q = lines({l1, vol + " cm . Its base is a rectangle ABCD. " + rest,
                                        "Find (i) its height and", "        (ii) its total surface area."}),
                            .fig = "Pyramid2", .w = 32, .pi = "",
                            .ans1s = "Height", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3", .pow1a = "",
                            .pow2a = "2", .ans1 = a1, .ans2 = a2,
                            .powXstr = vol + " cm", .powYstr = l1 + CR + vol + " cm"});
        };
        type5("type 5 (8.4, 3.6, 12)", 8.4, 3.6, 12, "121",
              "AB = 8.4 cm, BC = 3.6 cm, VM = 12.13 cm and VN = 12.71 cm. ", "12", "177.89");
        type5("type 5, largest draws (15.5, 12.5, 16)", 15.5, 12.5, 16, "1033",
              "AB = 15.5 cm, BC = 12.5 cm, VM = 17.17 cm and VN = 17.77 cm. ", "15.99", "682.01");
        type5("type 5, smallest draws (1.6, 1.5, 2)", 1.6, 1.5, 2, "2",
              "AB = 1.6 cm, BC = 1.5 cm, VM = 2.61 cm and VN = 2.62 cm. ", "2.50", "10.51");
    }

    // ---- Triangular pyramid ----
    auto type6 = [&](const char* name, double l, double b, double h, const QString& cd, const QString& am,
                     const char* a1, const char* a2) {
        const QString hl = num(h) + " cm", ll = num(l) + " cm";
        rows.push_back({.name = name,
                        .draws = sumDraws(l, b, h, 5.5),
                        .q = lines({"The diagram shows a solid triangular pyramid. Given that AB = " + num(h) +
                                        " cm, BC = " + num(l) + " cm, BD = " + num(b) + " cm, CD = " + cd +
                                        " cm and AM = " + am + " cm, find",
                                    "  (a) its volume and", "  (b) its surface area."}),
                        .fig = "Pyramid3", .w = 33, .pi = "",
                        .ans1s = "Volume", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "", .pow1a = "3",
                        .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {ll, rightAlignedAt(ll, 62), 82}, .heigh = {hl, rightAlignedAt(hl, 38), 42}});
    };
    type6("type 6 (8.4, 3.6, 12)", 8.4, 3.6, 12, "9.1", "12.4", "60.48", "143.54");
    type6("type 6, AM from the rounded sides (6.5, 3.9, 8.3)", 6.5, 3.9, 8.3, "7.6", "9", "35.07", "90.04");
    type6("type 6, largest draws (15.5, 12.5, 16)", 15.5, 12.5, 16, "19.9", "18.7", "516.67", "506.94");
    type6("type 6, smallest draws (1.6, 1.5, 2)", 1.6, 1.5, 2, "2.2", "2.3", ".80", "6.83");
    {
        const QString l1 = "The volume of the solid triangular";
        auto type7 = [&](const char* name, double l, double b, double h, const QString& vol, const QString& cd,
                         const QString& am, const char* a1, const char* a2) {
            const QString label = "Volume = " + vol + " cm";
            const QString anchor = "pyramid shown is " + vol + " cm";
            rows.push_back({.name = name,
                            .draws = sumDraws(l, b, h, 6.5),
                            .q = lines({l1, anchor + " . Given that BC = " + num(l) + " cm, BD = " + num(b) +
                                                " cm, CD = " + cd + " cm and AM = " + am + " cm, find",
                                        "  (a) its height, AB and", "  (b) its surface area."}),
                            .fig = "Pyramid3", .w = 33, .pi = "",
                            .ans1s = "Height of AB", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3",
                            .pow1a = "", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                            .length = {label, rightAlignedAt(label, 97), 95}, .breadth = {"3", 97, 93},
                            .powXstr = anchor, .powYstr = l1 + CR + anchor});
        };
        type7("type 7 (8.4, 3.6, 12)", 8.4, 3.6, 12, "60.5", "9.1", "12.4", "12", "143.54");
        type7("type 7, AB worked back (2.5, 1.5, 2.1)", 2.5, 1.5, 2.1, "1.3", "2.9", "2.5", "2.08", "9.66");
        type7("type 7, largest draws (15.5, 12.5, 16)", 15.5, 12.5, 16, "516.7", "19.9", "18.7", "16", "506.94");
        type7("type 7, smallest draws (1.6, 1.5, 2)", 1.6, 1.5, 2, "0.8", "2.2", "2.3", "2", "6.83");
    }

    // ---- Cone ----
    auto cone8 = [&](const char* name, bool easy, double r, double h, double sel, const QString& slant,
                     const QString& take, const char* a1, const char* a2) {
        const QString body = lines({"A solid cone has a base radius of " + num(r) + " cm and height of " + num(h) +
                                        " cm. Its slant height is " + slant + " cm. Calculate",
                                    "  (a) its volume and", "  (b) its total surface area."}) +
                             CR;
        const QString sl = slant + " cm";
        rows.push_back({.name = name, .easy = easy,
                        .draws = sumDraws(h + 0.5 > 12.5 ? 15.5 : h + 0.5, r, h, sel),
                        .q = body + take,
                        .fig = "Cone1", .w = 34, .pi = "π",
                        .ans1s = "Volume, cone", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "", .pow1a = "3",
                        .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {sl, rightAlignedAt(sl, 41), 43}, .breadth = {num(r), 34, 71},
                        .heigh = {num(h), 56, 52},
                        .piXstr = "(Take ", .piYstr = body + "(Take "});
    };
    cone8("type 8 (3, 4), selector exactly 7", false, 3, 4, 7, "5", kTake3142, "37.70", "75.41");
    cone8("type 8, largest cone (12.5, 16)", false, 12.5, 16, 7.5, "20.3", kTake3142, "2618.33", "1288.22");
    {
        auto type9 = [&](const char* name, double r, double h, const QString& vol, const QString& slant,
                         const char* a1, const char* a2) {
            const QString anchor = "The volume of a cone is " + vol + " cm";
            const QString body = lines({anchor + " . Given that its radius is " + num(r) +
                                            " cm and its slant height is " + slant + " cm, find",
                                        "  (i) its height and", " (ii) its curved surface area."}) +
                                 CR;
            const QString label = "Volume = " + vol + " cm", sl = slant + " cm";
            rows.push_back({.name = name,
                            .draws = sumDraws(h + 0.5 > 12.5 ? 15.5 : h + 0.5, r, h, 8),
                            .q = body + kTake3142,
                            .fig = "Cone1", .w = 34, .pi = "π",
                            .ans1s = "Height of cone", .ans2s = "Curved area", .unit1 = "cm", .pow1 = "3",
                            .pow1a = "", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                            .length = {label, 22, 95}, .breadth = {"3", afterLabel(label, 22), 93},
                            .heigh = {sl, rightAlignedAt(sl, 41), 43},
                            .powXstr = anchor, .powYstr = anchor,
                            .piXstr = "(Take ", .piYstr = body + "(Take ", .extraStr = label});
        };
        // The height worked back from 37.7 cm3 is 3.99957..., not 4.
        type9("type 9, unrounded height (3, 4), selector exactly 8", 3, 4, "37.7", "5", "4.00", "47.13");
        type9("type 9 (1.5, 2.1)", 1.5, 2.1, "4.9", "2.6", "2.08", "12.25");
        type9("type 9, largest cone (12.5, 16)", 12.5, 16, "2618.3", "20.3", "16.00", "797.28");
    }
    {
        auto type10 = [&](const char* name, double r, double h, const QString& vol, const QString& slant,
                          const char* a1, const char* a2) {
            const QString l1 = "The volume of a solid cone is";
            const QString body = lines({l1, vol + " cm . Its height is " + num(h) + " cm and",
                                        "its slant height is " + slant + " cm, find", "  (i) its base radius and",
                                        " (ii) its total surface area."}) +
                                 CR;
            const QString label = "Volume = " + vol + " cm";
            rows.push_back({.name = name,
                            .draws = sumDraws(h + 0.5 > 12.5 ? 15.5 : h + 0.5, r, h, 9),
                            .q = body + kTake3142,
                            .fig = "Cone1", .w = 34, .pi = "π",
                            .ans1s = "Base radius", .ans2s = "Surface area", .unit1 = "cm", .pow1 = "3",
                            .pow1a = "", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                            .length = {label, 22, 95}, .breadth = {"3", afterLabel(label, 22), 93},
                            .heigh = {slant + " cm", 82, 46},
                            .powXstr = vol + " cm", .powYstr = l1 + CR + vol + " cm",
                            .piXstr = "(Take ", .piYstr = body + "(Take "});
        };
        type10("type 10 (3, 4), selector exactly 9", 3, 4, "37.7", "5", "3", "75.41");
        // The radius worked back from 4.9 cm3 is 1.49, not the drawn 1.5: 19.0072148.
        type10("type 10, radius worked back (1.5, 2.1)", 1.5, 2.1, "4.9", "2.57", "1.49", "19.01");
        type10("type 10, largest cone (12.5, 16)", 12.5, 16, "2618.3", "20.3", "12.50", "1288.22");
    }

    // ---- Easy level: types 1, 4, 6 and 8, the cone with π = 3.14 ----
    {
        Row r = rows[0];
        r.name = "Easy type 1, selector just below 3";
        r.easy = true;
        r.draws = sumDraws(6, 2, 8, 2.9999);
        rows.push_back(r);
        r = rows[1];
        r.name = "Easy type 1, litres wording";
        r.easy = true;
        r.draws = sumDraws(15, 2, 14, 0);
        rows.push_back(r);
        for (const Row& t4 : rows)
            if (t4.name.startsWith("type 4 (")) r = t4;
        r.name = "Easy type 4, selector exactly 3";
        r.easy = true;
        r.draws = sumDraws(8.4, 3.6, 12, 3);
        rows.push_back(r);
        for (const Row& t6 : rows)
            if (t6.name.startsWith("type 6 (")) r = t6;
        r.name = "Easy type 6, selector exactly 6";
        r.easy = true;
        r.draws = sumDraws(8.4, 3.6, 12, 6);
        rows.push_back(r);
    }
    cone8("Easy type 8, π 3.14 (3, 4), selector exactly 9", true, 3, 4, 9, "5", "(Take     = 3.14.)", "37.68",
          "75.36");
    cone8("Easy type 8, largest cone (12.5, 16)", true, 12.5, 16, 9.9, "20.3", "(Take     = 3.14.)", "2616.67",
          "1287.40");
    return rows;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = buildRows();
    return table;
}

} // namespace

class TestSumsPyramids : public QObject {
    Q_OBJECT

    SumAreas areas;

    // One sum of topic 9 made through the practice, with a fresh question area ink.
    void makeSum(bool easy) {
        areas.canvas2.clearInk();
        session::makeSum({kTopic}, easy, areas.canvases);
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        useScratchResources();
        QVERIFY(sums::topicAvailable(kTopic));
    }

    void init() { Module1::moduleStart(); }

    void questionTypes_data() {
        addIndexRows(rows());
    }

    void questionTypes() {
        QFETCH(int, row);
        const Row& r = rows()[static_cast<std::size_t>(row)];
        using namespace Module1;
        // The row's draws begin with the topic draw.
        makeFirstSum(kTopic, r.easy, {r.draws.begin() + 1, r.draws.end()}, areas);
        // Every field, the places of the labels shown, and the anchors with the places measured
        // from them in Times 12 on the question area.
        checkSumRow({.question = r.q, .figure = r.fig, .help = r.w, .caption1 = r.ans1s, .pow1a = r.pow1a,
                     .caption2 = r.ans2s, .pow2a = r.pow2a, .pow1 = r.pow1,
                     .length = r.length, .breadth = r.breadth, .heigh = r.heigh, .powXstr = r.powXstr, .powYstr = r.powYstr,
                     .extra = r.extraStr, .answer1 = r.ans1, .answer2 = r.ans2, .unit1 = r.unit1, .pi = r.pi,
                     .piXstr = r.piXstr, .piYstr = r.piYstr});
        if (QTest::currentTestFailed()) return;

        // What the generator drew on the question area: π in Times 12 three pixels below its
        // measured place, the raised "2" in Times 10 at its place, or nothing.
        if (r.pi == "π") {
            QCOMPARE(areas.canvas2.ink(), expectedInk("π", PiX[N], PiY[N] + 3, 12));
            QCOMPARE(areas.canvas2.TextSize, 12.0);
        } else if (r.pi == "2") {
            QVERIFY(areas.canvas2.hasInk());
            QCOMPARE(areas.canvas2.ink(), expectedInk("2", PiX[N], PiY[N], 10));
            QCOMPARE(areas.canvas2.TextSize, 10.0);
        } else {
            QVERIFY(!areas.canvas2.hasInk());
            QCOMPARE(areas.canvas2.TextSize, 12.0);
        }
    }

    // The exact answers before the practice turns them into texts, where the worked sums give them.
    void exactAnswers_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<double>("an1");
        QTest::addColumn<double>("an2");
        auto d = [](double l, double b, double h, double sel) {
            QList<double> v;
            for (double x : sumDraws(l, b, h, sel)) v << x;
            v.removeFirst();  // no topic draw: the generator is called directly
            return v;
        };
        QTest::newRow("type 1 litres: volume / 1000") << false << d(15, 2, 14, 0.5) << 1.05 << 701.4;
        QTest::newRow("type 6 (6.5, 3.9, 8.3)") << false << d(6.5, 3.9, 8.3, 5.5) << 35.0675 << 90.035;
        QTest::newRow("type 8 (3, 4)") << false << d(4.5, 3, 4, 7.5) << 37.704 << 75.408;
        QTest::newRow("type 9 (3, 4): height unrounded")
            << false << d(4.5, 3, 4, 8.5) << 37.7 * 3 / 3.142 / 3 / 3 << 47.13;
        QTest::newRow("type 10 (1.5, 2.1)") << false << d(2.6, 1.5, 2.1, 9.5) << 1.49 << 19.0072148;
        QTest::newRow("Easy type 8 (3, 4)") << true << d(4.5, 3, 4, 9.5) << 37.68 << 75.36;
    }

    void exactAnswers() {
        QFETCH(bool, easy);
        QFETCH(QList<double>, draws);
        QFETCH(double, an1);
        QFETCH(double, an2);
        scriptDraws(std::vector<double>(draws.begin(), draws.end()));
        // The generator alone: the practice replaces the exact answers by its working values
        // once it has made the answer texts.
        runGeneratorAlone(kTopic, easy, areas);
        QVERIFY2(std::fabs(Module1::An1 - an1) < 1e-9, qPrintable(numbers::Str(Module1::An1)));
        QVERIFY2(std::fabs(Module1::An2 - an2) < 1e-9, qPrintable(numbers::Str(Module1::An2)));
    }

    // Equal sizes: the first is made one larger.
    void tieMakesTheFirstSizeLarger() {
        scriptDraws({0.0, drawFirst(7.3), drawSecond(7.3), drawHeight(9), drawSelector(3.5)});
        makeSum(false);
        QVERIFY(Module1::Q[1].contains("AB = 8.3 cm and") && Module1::Q[1].contains("BC = 7.3 cm."));
        QCOMPARE(Module1::leng, 8.3);
        QCOMPARE(Module1::bread, 7.3);
    }

    // The height is drawn again until it is greater than the shorter size: equal is not enough.
    void heightRedrawnUntilAboveBreadth() {
        scriptDraws({0.0, drawFirst(15), drawSecond(12.5), drawHeight(12.5), drawHeight(3), drawHeight(12.6),
                     drawSelector(3.5)});
        makeSum(false);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QVERIFY2(Module1::Q[1].startsWith("The height of a solid rectangular pyramid is 12.6 cm."),
                 qPrintable(Module1::Q[1]));
    }

    // The selector's strict bounds: a value of exactly k picks type k + 1.
    void selectorBounds_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("help");
        const QString sq1 = "A solid pyramid has", sq2 = "The volume of a solid pyramid is " + CR + "59",
                      sq3 = "The area of the four", rp4 = "The height of a solid rectangular",
                      rp5 = "The volume of a solid pyramid is " + CR + "41", tp6 = "The diagram shows",
                      tp7 = "The volume of the solid triangular", c8 = "A solid cone", c9 = "The volume of a cone",
                      c10 = "The volume of a solid cone";
        const QString avg[] = {sq1, sq2, sq3, rp4, rp5, tp6, tp7, c8, c9, c10};
        const int help[] = {31, 31, 31, 32, 32, 33, 33, 34, 34, 34};
        for (int k = 0; k < 10; ++k) {
            QTest::addRow("Average a = %d", k) << false << double(k) << avg[k] << help[k];
            QTest::addRow("Average a just below %d", k + 1) << false << k + 0.9999 << avg[k] << help[k];
        }
        QTest::newRow("Easy a = 0") << true << 0.0 << sq1 << 31;
        QTest::newRow("Easy a just below 3") << true << 2.9999 << sq1 << 31;
        QTest::newRow("Easy a = 3") << true << 3.0 << rp4 << 32;
        QTest::newRow("Easy a just below 6") << true << 5.9999 << rp4 << 32;
        QTest::newRow("Easy a = 6") << true << 6.0 << tp6 << 33;
        QTest::newRow("Easy a just below 9") << true << 8.9999 << tp6 << 33;
        QTest::newRow("Easy a = 9") << true << 9.0 << c8 << 34;
        QTest::newRow("Easy a just below 10") << true << 9.9999 << c8 << 34;
    }

    void selectorBounds() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, start);
        QFETCH(int, help);
        scriptDraws(sumDraws(5, 3.5, 7, selector));
        makeSum(easy);
        QCOMPARE(Module1::a, selector);  // the bound itself was tested, not a neighbour
        QVERIFY2(Module1::Q[1].startsWith(start), qPrintable(Module1::Q[1]));
        QCOMPARE(Module1::w, help);
    }

    // A question equal to an earlier one (letter case ignored) is dropped and the whole attempt
    // drawn again, sizes included; a rejected litres attempt leaves no "litres" behind.
    void duplicateRedrawsEverything() {
        using namespace Module1;
        scriptDraws(sumDraws(15, 2, 14, 0.5));
        makeSum(false);
        QCOMPARE(Unit1[1], QStringLiteral("litres"));
        Q[1] = Q[1].toUpper();

        std::vector<double> second = sumDraws(15, 2, 14, 0.5);
        for (double x : sumDraws(8.4, 3.6, 12, 3.5)) second.push_back(x);
        second.erase(second.begin() + 5);  // one topic draw only
        scriptDraws(second);
        makeSum(false);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QCOMPARE(N, 2);
        QCOMPARE(Flag, 0);
        QVERIFY(Q[2].startsWith("The height of a solid rectangular pyramid is 12 cm."));
        QCOMPARE(Unit1[2], QStringLiteral("cm"));
        QCOMPARE(Pow1a[2], QStringLiteral("3"));
        QCOMPARE(Ans1[2], QStringLiteral("120.96"));
    }

    // A rejected cone attempt leaves its pi anchor in an Easy pyramid sum: it is measured, but
    // nothing is drawn from it. A rejected type 5 leaves its superscript anchor under type 4.
    void leftoverAnchorsDrawNothing() {
        using namespace Module1;
        scriptDraws(sumDraws(4.5, 3, 4, 9.5));
        makeSum(true);
        std::vector<double> second = sumDraws(4.5, 3, 4, 9.5);
        for (double x : sumDraws(6, 2, 8, 1)) second.push_back(x);
        second.erase(second.begin() + 5);
        scriptDraws(second);
        makeSum(true);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QVERIFY(Q[2].startsWith("A solid pyramid has a height of 8 cm."));
        QCOMPARE(Pi[2], QString());
        QCOMPARE(PiXstr[2], QStringLiteral("(Take "));
        QCOMPARE(PiX[2], anchorX("(Take "));
        QVERIFY(!areas.canvas2.hasInk());
        QCOMPARE(Pow1[2], QString());

        scriptDraws(sumDraws(8.4, 3.6, 12, 4.5));
        makeSum(false);
        std::vector<double> fourth = sumDraws(8.4, 3.6, 12, 4.5);
        for (double x : sumDraws(8.4, 3.6, 12, 3.5)) fourth.push_back(x);
        fourth.erase(fourth.begin() + 5);
        scriptDraws(fourth);
        makeSum(false);
        QVERIFY(Q[4].startsWith("The height of a solid rectangular pyramid is 12 cm."));
        QCOMPARE(PowXstr[4], QStringLiteral("121 cm"));
        QCOMPARE(PowX[4], anchorX("121 cm"));
        QCOMPARE(Pow1[4], QString());
    }

    // Type 8 writes no superscript anchor: in a fresh sum record they stay empty.
    void coneType8LeavesSuperscriptAnchorsAlone() {
        scriptDraws(sumDraws(4.5, 3, 4, 7.5));
        makeSum(false);
        QCOMPARE(Module1::PowXstr[1], QString());
        QCOMPARE(Module1::PowYstr[1], QString());
        QCOMPARE(Module1::PowX[1], 0);
        QCOMPARE(Module1::ExtraStr[1], QString());
    }

    // The answers of every sum recomputed from the numbers its question states, by each
    // question type's own formula, over many seeded practices at both levels.
    void answersFollowFromTheQuestion_data() {
        addLevelRows();
    }

    void answersFollowFromTheQuestion() {
        QFETCH(bool, easy);
        using namespace Module1;
        const QString n = QStringLiteral("([0-9]+(?:\\.[0-9]+)?)");
        auto rx = [&](QString pattern) {
            pattern.replace("#", n);
            return QRegularExpression("^" + pattern + "$");
        };
        const QString cr = QStringLiteral("\\r");
        const QString take = cr + "\\(Take     = (3\\.142|3\\.14)\\.\\)";
        struct Kind {
            int type;
            QRegularExpression re;
        };
        const std::vector<Kind> kinds = {
            {1, rx("A solid pyramid has a height of # cm\\. Its base is a square of side # cm and VM = # cm\\. Find" +
                   cr + "  \\(a\\) the volume and" + cr + "  \\(b\\) the surface area of the pyramid\\.")},
            {101, rx("The height of a solid pyramid is # cm\\. Its base is a square of side # cm and VM = # cm\\. Find" +
                     cr + "  \\(a\\) in litres, the volume and" + cr + "  \\(b\\) the surface area of the pyramid\\.")},
            {2, rx("The volume of a solid pyramid is " + cr + "# cm \\. The area of its square base" + cr +
                   "is # cm \\. Given that VM = # cm, find" + cr + "   \\(i\\) its height and" + cr +
                   "  \\(ii\\) its total surface area\\.")},
            {3, rx("The area of the four sides of a solid" + cr +
                   "pyramid is # cm \\. Its height is # cm and its base is a square\\. Given that VM = # cm, calculate" +
                   cr + "   \\(i\\) the length of its base and" + cr + "  \\(ii\\) its volume\\.")},
            {4, rx("The height of a solid rectangular pyramid is # cm\\. VM = # cm," + cr + "VN = # cm, AB = # cm and" +
                   cr + "BC = # cm\\. Find" + cr + "  \\(a\\) its volume and" + cr + "  \\(b\\) its surface area\\.")},
            {5, rx("The volume of a solid pyramid is " + cr +
                   "# cm \\. Its base is a rectangle ABCD\\. AB = # cm, BC = # cm, VM = # cm and VN = # cm\\. " + cr +
                   "Find \\(i\\) its height and" + cr + "        \\(ii\\) its total surface area\\.")},
            {6, rx("The diagram shows a solid triangular pyramid\\. Given that AB = # cm, BC = # cm, BD = # cm, "
                   "CD = # cm and AM = # cm, find" +
                   cr + "  \\(a\\) its volume and" + cr + "  \\(b\\) its surface area\\.")},
            {7, rx("The volume of the solid triangular" + cr +
                   "pyramid shown is # cm \\. Given that BC = # cm, BD = # cm, CD = # cm and AM = # cm, find" + cr +
                   "  \\(a\\) its height, AB and" + cr + "  \\(b\\) its surface area\\.")},
            {8, rx("A solid cone has a base radius of # cm and height of # cm\\. Its slant height is # cm\\. Calculate" +
                   cr + "  \\(a\\) its volume and" + cr + "  \\(b\\) its total surface area\\." + take)},
            {9, rx("The volume of a cone is # cm \\. Given that its radius is # cm and its slant height is # cm, "
                   "find" +
                   cr + "  \\(i\\) its height and" + cr + " \\(ii\\) its curved surface area\\." + take)},
            {10, rx("The volume of a solid cone is" + cr + "# cm \\. Its height is # cm and" + cr +
                    "its slant height is # cm, find" + cr + "  \\(i\\) its base radius and" + cr +
                    " \\(ii\\) its total surface area\\." + take)},
        };
        auto R = [](double x, int places) { return numbers::RoundTo(x, places); };
        auto heron = [&](double ab, double bc, double bd, double cd) {
            const double ad = R(std::sqrt(ab * ab + bd * bd), 1), ac = R(std::sqrt(ab * ab + bc * bc), 1);
            const double s = (ad + ac + cd) / 2;
            return R(2 * std::sqrt(s * (s - ad) * (s - ac) * (s - cd)) / cd, 1);
        };

        // Every check of the sum just made; `found` is its type once told.
        auto recheck = [&](int& found) {
            const QString q = Q[N];
            QRegularExpressionMatch m;
            const Kind* const matched = firstMatching(kinds, &Kind::re, q, m);
            QVERIFY2(matched, qPrintable("no question type reads " + q));
            const int type = matched->type;
            auto v = [&](int i) { return m.captured(i).toDouble(); };
            double an1 = 0, an2 = 0;
            QString unit1 = "cm", fig;
            int help = 0;
            QString pi;
            switch (type) {
            case 1:
            case 101: {
                const double h = v(1), s = v(2), vm = v(3);
                QCOMPARE(vm, R(std::sqrt(h * h + s * s / 4), 2));
                const double volume = s * s * h / 3;
                QCOMPARE(volume > 1004, type == 101);
                an1 = type == 101 ? volume / 1000 : volume;
                an2 = s * s + 2 * s * vm;
                unit1 = type == 101 ? "litres" : "cm";
                fig = "Pyramid1", help = 31;
                QCOMPARE(length[N], numbers::Str(s) + " cm");
                break;
            }
            case 2: {
                const double volume = v(1), base = v(2), vm = v(3);
                QCOMPARE(volume, std::floor(volume));
                const double side = R(std::sqrt(base), 1);  // the drawn side has one decimal
                QCOMPARE(numbers::Str(side * side), m.captured(2));
                an1 = R(volume * 3 / side / side, 2);
                QCOMPARE(vm, R(std::sqrt(an1 * an1 + side * side / 4), 2));
                an2 = side * side + 2 * side * vm;
                fig = "Pyramid1", help = 31, pi = "2";
                QCOMPARE(length[N], "Volume = " + m.captured(1) + " cm");
                break;
            }
            case 3: {
                const double faces = v(1), h = v(2), vm = v(3);
                an1 = R(faces / 2 / vm, 2);
                an2 = an1 * an1 * h / 3;
                fig = "Pyramid1", help = 31;
                break;
            }
            case 4: {
                const double h = v(1), vm = v(2), vn = v(3), ab = v(4), bc = v(5);
                QCOMPARE(vm, R(std::sqrt(h * h + bc * bc / 4), 2));
                QCOMPARE(vn, R(std::sqrt(h * h + ab * ab / 4), 2));
                an1 = ab * bc * h / 3;
                an2 = ab * bc + ab * vm + bc * vn;
                fig = "Pyramid2", help = 32;
                break;
            }
            case 5: {
                const double volume = v(1), ab = v(2), bc = v(3), vm = v(4), vn = v(5);
                QCOMPARE(volume, std::floor(volume));
                an1 = R(volume * 3 / ab / bc, 2);
                QCOMPARE(vm, R(std::sqrt(an1 * an1 + bc * bc / 4), 2));
                QCOMPARE(vn, R(std::sqrt(an1 * an1 + ab * ab / 4), 2));
                an2 = ab * bc + ab * vm + bc * vn;
                fig = "Pyramid2", help = 32;
                break;
            }
            case 6: {
                const double ab = v(1), bc = v(2), bd = v(3), cd = v(4), am = v(5);
                QCOMPARE(cd, R(std::sqrt(bc * bc + bd * bd), 1));
                QCOMPARE(am, heron(ab, bc, bd, cd));
                an1 = bc * bd / 2 * ab / 3;
                an2 = bc * bd / 2 + bc * ab / 2 + bd * ab / 2 + cd * am / 2;
                fig = "Pyramid3", help = 33;
                QCOMPARE(heigh[N], m.captured(1) + " cm");
                QCOMPARE(length[N], m.captured(2) + " cm");
                break;
            }
            case 7: {
                const double volume = v(1), bc = v(2), bd = v(3), cd = v(4), am = v(5);
                const double ab = R(volume * 6 / bc / bd, 2);
                QCOMPARE(cd, R(std::sqrt(bc * bc + bd * bd), 1));
                QCOMPARE(am, heron(ab, bc, bd, cd));
                an1 = ab;
                an2 = bc * bd / 2 + bc * ab / 2 + bd * ab / 2 + cd * am / 2;
                fig = "Pyramid3", help = 33;
                QCOMPARE(length[N], "Volume = " + m.captured(1) + " cm");
                break;
            }
            case 8: {
                const double r = v(1), h = v(2), l = v(3), p = v(4);
                QCOMPARE(p, easy ? 3.14 : 3.142);
                QCOMPARE(l, R(std::sqrt(r * r + h * h), 2));
                an1 = p * r * r * h / 3;
                an2 = p * r * r + p * r * l;
                fig = "Cone1", help = 34, pi = "π";
                QCOMPARE(heigh[N], m.captured(2));
                QCOMPARE(breadth[N], m.captured(1));
                QCOMPARE(length[N], m.captured(3) + " cm");
                break;
            }
            case 9: {
                const double volume = v(1), r = v(2), l = v(3), p = v(4);
                QCOMPARE(p, 3.142);
                an1 = volume * 3 / p / r / r;
                QCOMPARE(l, R(std::sqrt(r * r + an1 * an1), 1));
                an2 = p * r * l;
                fig = "Cone1", help = 34, pi = "π";
                QCOMPARE(length[N], "Volume = " + m.captured(1) + " cm");
                QCOMPARE(heigh[N], m.captured(3) + " cm");
                break;
            }
            case 10: {
                const double volume = v(1), h = v(2), l = v(3), p = v(4);
                QCOMPARE(p, 3.142);
                an1 = R(std::sqrt(volume * 3 / h / p), 2);
                QCOMPARE(l, R(std::sqrt(an1 * an1 + h * h), 2));
                an2 = p * an1 * an1 + p * an1 * l;
                fig = "Cone1", help = 34, pi = "π";
                QCOMPARE(length[N], "Volume = " + m.captured(1) + " cm");
                break;
            }
            }
            found = type == 101 ? 1 : type;
            QCOMPARE(Ans1[N], numbers::expectedAnswerText(an1, unit1));
            QCOMPARE(Ans2[N], numbers::expectedAnswerText(an2, QStringLiteral("cm")));
            QCOMPARE(Unit1[N], unit1);
            QCOMPARE(Unit2[N], QStringLiteral("cm"));
            QCOMPARE(pictureName(Fig[N]), fig);
            QCOMPARE(w, help);
            QCOMPARE(Pi[N], pi);
            QCOMPARE(Flag, 0);
        };
        const TypeCounts counts = checkSeededPractices(
            kTopic, easy, 1, 15, [easy](unsigned long long seed) { return seed * 7919 + (easy ? 1 : 0); }, 200,
            questionCheck(recheck), areas);
        if (QTest::currentTestFailed()) return;
        // Both levels offer exactly their own types.
        const std::vector<int> expected = easy ? std::vector<int>{1, 4, 6, 8}
                                               : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::vector<int> got;
        for (const auto& [t, count] : counts.types) got.push_back(t);
        QCOMPARE(got, expected);
        QVERIFY(counts.sums >= 3000);
    }

    // A practice of 200 sums never repeats a question (letter case ignored), and is quick.
    void twoHundredSumsWithoutRepeats_data() {
        addLevelRows();
    }

    void twoHundredSumsWithoutRepeats() {
        QFETCH(bool, easy);
        for (unsigned long long seed : {3ULL, 44ULL, 555ULL}) {
            checkPracticeWithoutRepeats({kTopic}, easy, seed, areas, Timing::WithinASecond);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Selector shares: each Average type one in ten; Easy 30, 30, 30 and 10 per cent.
    void selectorShares_data() {
        addLevelRows();
    }

    void selectorShares() {
        QFETCH(bool, easy);
        // Help numbers group the types: 31 square (3 or 1 types), 32 rectangular, 33 triangular, 34 cone.
        const TypeCounts byHelp = checkSeededPractices(
            kTopic, easy, 100, 129, [](unsigned long long seed) { return seed; }, 200, [] { return Module1::w; }, areas);
        if (QTest::currentTestFailed()) return;
        const std::map<int, double> share = easy ? std::map<int, double>{{31, .3}, {32, .3}, {33, .3}, {34, .1}}
                                                 : std::map<int, double>{{31, .3}, {32, .2}, {33, .2}, {34, .3}};
        checkShares(byHelp, share, 0.025, [](int help) { return QStringLiteral("help %1").arg(help); });
    }
};

QTEST_MAIN(TestSumsPyramids)
#include "test_sums_pyramids.moc"
