// The sphere and hemisphere sums (topic 10) at both levels: every question type and wording
// with scripted draws, the selector bounds and the duplicate redraw, the answer units of every
// attempt, the π glyph on the question area, and an independent recomputation of the answers
// from the question texts.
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

constexpr int kTopic = 10;

// Draws that make a radius, a selector value and a bowl's thickness in mm.
double drawRadius(double r) { return (r * 10 - 10) / 140; }
double drawSelector(double a) { return a / 10; }
double drawThickness(int mm) { return mm == 4 ? 0.999 : (mm - 1) / 3.0; }

// The draws of one sum made through the practice: the topic draw, the radius, the selector and,
// for a bowl, the thickness.
std::vector<double> sumDraws(double radius, double selector, int thickness = 0) {
    std::vector<double> d{0.0, drawRadius(radius), drawSelector(selector)};
    if (thickness) d.push_back(drawThickness(thickness));
    return d;
}

const QString CR = QString(QChar(13));
QString num(double x) { return numbers::Str(x); }
QString lines(const QStringList& l) { return l.join(CR); }
const QString kTake3142 = QStringLiteral("(Take     = 3.142.)");
const QString kTake314 = QStringLiteral("(Take     = 3.14.)");

struct Label {
    QString text{};
    int x = 0;
    int y = 0;
};

struct Row {
    QString name{};
    bool easy = false;
    std::vector<double> draws{};
    QStringList body{};  // the question's lines before "(Take"
    QString take{};      // its last line
    QString fig{};
    int w = 0;
    QString ans1s{}, ans2s{}, unit1{}, unit2{}, pow1{}, pow1a{}, pow2a{};
    QString ans1{}, ans2{};
    Label length{}, breadth{}, heigh{};
    QString powXstr{}, powYstr{};
};

std::vector<Row> buildRows() {
    std::vector<Row> rows;

    // ---- Sphere: types 1 and 2 (and Easy types 1 and 2) ----
    auto sphere = [&](const QString& name, bool easy, bool diameter, double r, double sel, bool litres,
                      const char* a1, const char* a2) {
        const QString size = num(diameter ? 2 * r : r);
        QString first = diameter ? (litres ? "The diameter of a sphere is " : "A sphere has a diameter of ")
                                 : (litres ? "The radius of a sphere is " : "A sphere has a radius of ");
        rows.push_back({.name = name, .easy = easy, .draws = sumDraws(r, sel),
                        .body = {first + size + " cm. Find",
                                 litres ? "  (a) in litres, its volume and" : "  (a) its volume and",
                                 "  (b) its surface area."},
                        .take = easy ? kTake314 : kTake3142, .fig = "Sphere1", .w = 35,
                        .ans1s = "Volume", .ans2s = "Surface area", .unit1 = litres ? "litres" : "cm", .unit2 = "cm",
                        .pow1 = "", .pow1a = litres ? "" : "3", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {(diameter ? "Diameter = " : "Radius = ") + size + " cm", diameter ? 23 : 30, 93}});
    };
    sphere("type 1 (radius 2.5), selector 0", false, true, 2.5, 0, false, "65.46", "78.55");
    sphere("type 1, litres from radius 6.3", false, true, 6.3, 0.5, true, "1.05", "498.82");
    sphere("type 2, cm3 up to radius 6.2, selector exactly 1", false, false, 6.2, 1, false, "998.44", "483.11");
    sphere("type 2, litres from radius 6.3", false, false, 6.3, 1.9999, true, "1.05", "498.82");

    // ---- Sphere: type 3 ----
    auto type3 = [&](const QString& name, double r, double sel, const QString& vol, const char* a1, const char* a2) {
        const QString anchor = "The volume of a sphere is " + vol + " cm";
        const QString label = "Volume = " + vol + " cm";
        rows.push_back({.name = name, .draws = sumDraws(r, sel),
                        .body = {anchor + " . Calculate", "  (i) its radius and", " (ii) its surface area."},
                        .take = kTake3142, .fig = "Sphere1", .w = 35,
                        .ans1s = "Radius", .ans2s = "Surface area", .unit1 = "cm", .unit2 = "cm", .pow1 = "3",
                        .pow1a = "", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {label, rightAlignedAt(label, 97), 93}, .breadth = {"3", 97, 91},
                        .powXstr = anchor, .powYstr = anchor});
    };
    type3("type 3, radius 1 worked back as 0.98, selector exactly 2", 1.0, 2, "4", ".98", "12.07");
    type3("type 3, no litres wording (radius 15)", 15, 2.5, "14139", "15", "2827.80");

    // ---- Sphere: type 4 ----
    auto type4 = [&](const QString& name, double r, double sel, const QString& area, bool litres, const char* a1,
                     const char* a2) {
        const QString l1 = "The surface area of a sphere is ";
        const QString label = "Area = " + area + " cm";
        rows.push_back({.name = name, .draws = sumDraws(r, sel),
                        .body = {l1, area + " cm . Calculate", "  (i) its radius and",
                                 litres ? " (ii) its volume in litres." : " (ii) its volume."},
                        .take = kTake3142, .fig = "Sphere1", .w = 35,
                        .ans1s = "Radius", .ans2s = "Volume", .unit1 = "cm", .unit2 = litres ? "litres" : "cm",
                        .pow1 = "2", .pow1a = "", .pow2a = litres ? "" : "3", .ans1 = a1, .ans2 = a2,
                        .length = {label, rightAlignedAt(label, 92), 93}, .breadth = {"2", 92, 91},
                        .powXstr = area + " cm", .powYstr = l1 + CR + area + " cm"});
    };
    type4("type 4, radius 1 worked back as 1.02, selector exactly 3", 1.0, 3, "13", false, "1.02", "4.45");
    type4("type 4, volume asked in litres (radius 6.3)", 6.3, 3.5, "499", true, "6.30", "1.05");
    type4("type 4, cm3 wording (radius 6.2)", 6.2, 3.9999, "483", false, "6.20", "998.44");

    // ---- Hemisphere: type 5 (and Easy type 5) ----
    auto type5 = [&](const QString& name, bool easy, double r, double sel, bool litres, const char* a1,
                     const char* a2) {
        rows.push_back({.name = name, .easy = easy, .draws = sumDraws(r, sel),
                        .body = {litres ? "The radius of a solid hemisphere is " : "A solid hemisphere has a radius of ",
                                 num(r) + " cm. Find",
                                 litres ? "  (a) in litres, its volume and" : "  (a) its volume and",
                                 "  (b) its surface area."},
                        .take = easy ? kTake314 : kTake3142, .fig = "Sphere2", .w = 36,
                        .ans1s = "Volume", .ans2s = "Surface area", .unit1 = litres ? "litres" : "cm", .unit2 = "cm",
                        .pow1 = "", .pow1a = litres ? "" : "3", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {"Radius = " + num(r) + " cm", 25, 85}});
    };
    type5("type 5, cm3 up to radius 7.8, selector exactly 4", false, 7.8, 4, false, "994.03", "573.48");
    type5("type 5, litres from radius 7.9", false, 7.9, 4.5, true, "1.03", "588.28");

    // ---- Hemisphere: type 6 ----
    auto type6 = [&](const QString& name, double r, double sel, const QString& vol, bool litres, const char* a1,
                     const char* a2) {
        const QStringList body =
            litres ? QStringList{"A solid hemisphere has a volume of ", vol + " litres. Calculate",
                                 "  (i) its radius in cm, and", " (ii) its surface area in cm ."}
                   : QStringList{"The volume of a solid hemisphere is ", vol + " cm . Calculate",
                                 "  (i) its radius and", " (ii) its surface area."};
        const QString label = "Volume = " + vol + (litres ? " litres" : " cm");
        const QString powX = litres ? " (ii) its surface area in cm" : vol + " cm";
        const QString powY = litres ? lines(body.mid(0, 3)) + CR + powX : body[0] + CR + powX;
        rows.push_back({.name = name, .draws = sumDraws(r, sel), .body = body, .take = kTake3142, .fig = "Sphere2",
                        .w = 36, .ans1s = "Radius", .ans2s = "Surface area", .unit1 = "cm", .unit2 = "cm",
                        .pow1 = litres ? "2" : "3", .pow1a = "", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {label, rightAlignedAt(label, 97), 87}, .breadth = {litres ? "" : "3", 97, 85},
                        .powXstr = powX, .powYstr = powY});
    };
    type6("type 6, litres (radius 7.9 worked back from 1.03 litres), selector exactly 5", 7.9, 5, "1.03", true,
          "7.89", "586.79");
    type6("type 6, cm3 (radius 7.8)", 7.8, 5.5, "994", false, "7.80", "573.48");
    type6("type 6, radius 1 worked back as 0.98", 1.0, 5.9999, "2", false, ".98", "9.05");

    // ---- Hemisphere from an area: types 7 and 8, π 3.14 ----
    auto type78 = [&](const QString& name, bool total, double r, double sel, const QString& area, const char* a1,
                      const char* a2) {
        const QString l1 = total ? "The total surface area of a solid" : "The curved surface area of a solid";
        const QString anchor = "hemisphere is " + area + " cm";
        const QString label = (total ? "Area = " : "Curved area = ") + area + " cm";
        const int end = total ? 87 : 101;
        rows.push_back({.name = name, .draws = sumDraws(r, sel),
                        .body = {l1, anchor + " . Calculate", "  (i) its radius and", " (ii) its volume."},
                        .take = kTake314, .fig = "Sphere2", .w = 37,
                        .ans1s = "Radius", .ans2s = "Volume", .unit1 = "cm", .unit2 = "cm", .pow1 = "2", .pow1a = "",
                        .pow2a = "3", .ans1 = a1, .ans2 = a2,
                        .length = {label, rightAlignedAt(label, end), 87}, .breadth = {"2", end, 85},
                        .powXstr = anchor, .powYstr = l1 + CR + anchor});
    };
    type78("type 7 (radius 1), selector exactly 6", true, 1.0, 6, "9", ".98", "1.97");
    type78("type 7 (radius 1.1)", true, 1.1, 6.5, "11", "1.08", "2.64");
    type78("type 7 (radius 7.8)", true, 7.8, 6.5, "573", "7.80", "993.40");
    type78("type 8 (radius 1), selector exactly 7", false, 1.0, 7, "6", ".98", "1.97");
    type78("type 8, radius worked back above the drawn 1.1", false, 1.1, 7.5, "8", "1.13", "3.02");
    type78("type 8 (radius 7.8)", false, 7.8, 7.5, "382", "7.80", "993.40");
    type78("type 8, large volume stays in cm3 (radius 15)", false, 15, 7.9999, "1413", "15", "7065");

    // ---- Bowl: type 9 ----
    auto type9 = [&](const QString& name, double r, double sel, int mm, const QString& vol, bool litres,
                     const char* a1, const char* a2) {
        const QStringList body =
            litres ? QStringList{"A hemispherical bowl made of metal " + num(mm) + " mm thick, has a capacity of " +
                                     vol + " litres. Calculate",
                                 "  (i) in cm, its internal radius and", " (ii) in cm , the volume of the metal."}
                   : QStringList{"The capacity of a hemispherical bowl is ",
                                 vol + " cm . It is made of metal " + num(mm) + " mm thick. Calculate",
                                 "  (i) its internal radius and", " (ii) the volume of the metal."};
        const QString powX = litres ? " (ii) in cm" : vol + " cm";
        const QString powY = litres ? lines(body.mid(0, 2)) + CR + powX : body[0] + CR + powX;
        rows.push_back({.name = name, .draws = sumDraws(r, sel, mm), .body = body, .take = kTake3142,
                        .fig = "Sphere3", .w = 38, .ans1s = "Internal radius", .ans2s = "Volume of metal",
                        .unit1 = "cm", .unit2 = "cm", .pow1 = "3", .pow1a = "", .pow2a = "3", .ans1 = a1, .ans2 = a2,
                        .length = {"Capacity: " + vol + (litres ? " litres" : " cm"), 23, 87},
                        .breadth = {litres ? "" : "3", afterLabel("Capacity: " + vol + " cm", 22), 85},
                        .heigh = {"Thickness: " + num(mm) + " mm", 23, 15},
                        .powXstr = powX, .powYstr = powY});
    };
    type9("type 9 (radius 3.5, 3 mm), selector exactly 8", 3.5, 8, 3, "90", false, "3.50", "24.94");
    type9("type 9, litres, radius from 1530 cm3 (radius 9, 2 mm)", 9.0, 8.5, 2, "1.53", true, "9.01", "106.42");
    type9("type 9, litres from radius 7.9 (1 mm)", 7.9, 8.5, 1, "1.03", true, "7.89", "38.45");
    type9("type 9, cm3 up to radius 7.8 (1 mm)", 7.8, 8.5, 1, "994", false, "7.80", "38.75");
    type9("type 9, radius 1 raised to 3 (4 mm)", 1.0, 8.9999, 4, "57", false, "3.01", "26.06");

    // ---- Bowl: type 10 ----
    auto type10 = [&](const QString& name, double r, double sel, int mm, const QString& diam, bool litres,
                      const char* a1, const char* a2) {
        const QStringList body =
            litres ? QStringList{"A hemispherical bowl of external diameter " + diam + " cm, is made of metal",
                                 num(mm) + " mm thick. Calculate", "  (i) its capacity in litres, and",
                                 " (ii) its total surface area in cm ."}
                   : QStringList{"A hemispherical bowl made of metal",
                                 num(mm) + " mm thick, has an external diameter of " + diam + " cm. Calculate",
                                 "  (i) its capacity in cm , and", " (ii) its total surface area."};
        const QString powX = litres ? " (ii) its total surface area in cm" : "  (i) its capacity in cm";
        const QString powY = lines(body.mid(0, litres ? 3 : 2)) + CR + powX;
        rows.push_back({.name = name, .draws = sumDraws(r, sel, mm), .body = body, .take = kTake3142,
                        .fig = "Sphere3", .w = 38, .ans1s = "Capacity", .ans2s = "Surface area",
                        .unit1 = litres ? "litres" : "cm", .unit2 = "cm", .pow1 = litres ? "2" : "3",
                        .pow1a = litres ? "" : "3", .pow2a = "2", .ans1 = a1, .ans2 = a2,
                        .length = {"Thickness: " + num(mm) + " mm", 23, 15},
                        .breadth = {"External diameter: " + diam + " cm", 6, 85},
                        .powXstr = powX, .powYstr = powY});
    };
    type10("type 10, litres (radius 9.6, 1 mm), selector exactly 9", 9.6, 9, 1, "19.2", true, "1.80", "1152.27");
    type10("type 10, cm3 (radius 5, 4 mm)", 5.0, 9.5, 4, "10", false, "203.89", "302.13");
    type10("type 10, litres by the thickness (radius 8, 1 mm)", 8.0, 9.5, 1, "16", true, "1.03", "799.36");
    type10("type 10, cm3 by the thickness (radius 8, 2 mm)", 8.0, 9.5, 2, "16", false, "994.03", "794.42");
    type10("type 10, radius 1.9 raised to 3.9 (3 mm)", 1.9, 9.9999, 3, "7.8", false, "97.73", "184.09");

    // ---- Easy: types 1, 2 and 5 with π = 3.14 ----
    sphere("Easy type 1 (radius 1), selector 0", true, true, 1.0, 0, false, "4.19", "12.56");
    sphere("Easy type 1, cm3 up to radius 6.2, selector just below 5", true, true, 6.2, 4.9999, false, "997.80",
           "482.81");
    sphere("Easy type 1, litres (radius 15)", true, true, 15, 2, true, "14.13", "2826");
    sphere("Easy type 2 (radius 1), selector exactly 5", true, false, 1.0, 5, false, "4.19", "12.56");
    sphere("Easy type 2, radius 5", true, false, 5, 7, false, "523.33", "314");
    sphere("Easy type 2, litres from radius 6.3, selector just below 9", true, false, 6.3, 8.9999, true, "1.05",
           "498.51");
    type5("Easy type 5 (radius 1), selector exactly 9", true, 1.0, 9, false, "2.09", "9.42");
    type5("Easy type 5, radius 5", true, 5, 9.5, false, "261.67", "235.50");
    type5("Easy type 5, cm3 up to radius 7.8", true, 7.8, 9.9, false, "993.40", "573.11");
    type5("Easy type 5, litres from radius 7.9", true, 7.9, 9.9, true, "1.03", "587.90");
    type5("Easy type 5, litres (radius 15)", true, 15, 9.9999, true, "7.07", "2119.50");
    return rows;
}

const std::vector<Row>& rows() {
    static const std::vector<Row> table = buildRows();
    return table;
}

} // namespace

class TestSumsSpheres : public QObject {
    Q_OBJECT

    SumAreas areas;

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

        const QString body = lines(r.body) + CR;
        // The length label's place is always written; the breadth label's also where a wording
        // leaves it empty (where the row gives a place).
        checkSumRow({.question = body + r.take, .figure = r.fig, .help = r.w, .caption1 = r.ans1s,
                     .pow1a = r.pow1a, .caption2 = r.ans2s, .pow2a = r.pow2a, .pow1 = r.pow1,
                     .length = {r.length.text, r.length.x, r.length.y, 0, LabelAt::Always},
                     .breadth = {r.breadth.text, r.breadth.x, r.breadth.y, 0,
                                 r.breadth.y != 0 ? LabelAt::Always : LabelAt::Unchecked},
                     .heigh = {r.heigh.text, r.heigh.x, r.heigh.y}, .powXstr = r.powXstr, .powYstr = r.powYstr,
                     .extra = QString(), .answer1 = r.ans1, .answer2 = r.ans2, .unit1 = r.unit1, .unit2 = r.unit2,
                     .pi = QStringLiteral("π"), .piXstr = QStringLiteral("(Take "), .piYstr = body + "(Take "});
        if (QTest::currentTestFailed()) return;
        QCOMPARE(areas.canvas2.ink(), expectedInk(QStringLiteral("π"), PiX[N], PiY[N] + 3, 12));
        QCOMPARE(areas.canvas2.TextSize, 12.0);
    }

    // The exact answers before the practice turns them into texts.
    void exactAnswers_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<double>("an1");
        QTest::addColumn<double>("an2");
        auto d = [](double r, double sel, int mm = 0) {
            QList<double> v;
            for (double x : sumDraws(r, sel, mm)) v << x;
            v.removeFirst();  // no topic draw: the generator is called directly
            return v;
        };
        QTest::newRow("type 1, radius 2.5") << false << d(2.5, 0.5) << 65.45833333333333 << 78.55;
        QTest::newRow("type 2, radius 6.2") << false << d(6.2, 1.5) << 998.4354346666667 << 12.568 * 6.2 * 6.2;
        QTest::newRow("type 2, radius 6.3: litres") << false << d(6.3, 1.5) << 1.047530232 << 12.568 * 6.3 * 6.3;
        QTest::newRow("type 3, radius 1") << false << d(1.0, 2.5) << 0.98 << 12.0703072;
        QTest::newRow("type 4, radius 1") << false << d(1.0, 3.5) << 1.02 << 4.4457540479999995;
        QTest::newRow("type 4, radius 6.3: litres") << false << d(6.3, 3.5) << 6.3 << 1.047530232;
        QTest::newRow("type 6, radius 7.9") << false << d(7.9, 5.5) << 7.89 << 9.426 * 7.89 * 7.89;
        QTest::newRow("type 7, radius 1")
            << false << d(1.0, 6.5) << 0.98 << 2.0933333333333333 * 0.98 * 0.98 * 0.98;
        QTest::newRow("type 9, radius 3.5, 3 mm") << false << d(3.5, 8.5, 3) << 3.5 << 24.93855;
        QTest::newRow("type 10, radius 9.6, 1 mm") << false << d(9.6, 9.5, 1) << 1.8 << 1152.26566;
        QTest::newRow("type 10, radius 5, 4 mm: capacity unrounded")
            << false << d(5.0, 9.5, 4) << 203.88647466666657 << 302.13472;
        QTest::newRow("Easy type 1, radius 1") << true << d(1.0, 0) << 4.1866666666666665 << 12.56;
        QTest::newRow("Easy type 5, radius 1") << true << d(1.0, 9.5) << 2.0933333333333333 << 9.42;
        QTest::newRow("Easy type 2, radius 5") << true << d(5, 6) << 523.3333333333334 << 314.0;
        QTest::newRow("Average type 2, radius 5") << false << d(5, 1.5) << 523.6666666666666 << 314.2;
        QTest::newRow("Easy type 5, radius 5") << true << d(5, 9.5) << 261.6666666666667 << 235.5;
        QTest::newRow("Average type 5, radius 5") << false << d(5, 4.5) << 261.8333333333333 << 235.65;
        QTest::newRow("Easy type 5, radius 15: litres") << true << d(15, 9.5) << 7.065 << 2119.5;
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
        QVERIFY2(std::fabs(Module1::An1 - an1) < 1e-5, qPrintable(numbers::Str(Module1::An1)));
        QVERIFY2(std::fabs(Module1::An2 - an2) < 1e-5, qPrintable(numbers::Str(Module1::An2)));
    }

    // The radius draw's end values: Round(a) of 10 and of 150.
    void radiusDrawEnds() {
        scriptDraws({0.0, 0.0, drawSelector(1.5)});
        makeSum(false);
        QVERIFY(Module1::Q[1].startsWith("A sphere has a radius of 1 cm."));
        scriptDraws({0.0, 0.99999, drawSelector(1.5)});
        makeSum(false);
        QVERIFY(Module1::Q[2].startsWith("The radius of a sphere is 15 cm."));
    }

    // A question equal to an earlier one (letter case ignored) is drawn again from the radius on;
    // the accepted attempt writes both units, so no "litres" of the rejected one stays. Types 1
    // and 2 leave the superscript anchors of a rejected type 3 alone, and draw nothing from them.
    void duplicateRedrawsEverything() {
        using namespace Module1;
        scriptDraws(sumDraws(6.3, 0.5));
        makeSum(false);
        QCOMPARE(Unit1[1], QStringLiteral("litres"));
        Q[1] = Q[1].toLower();
        std::vector<double> second = sumDraws(6.3, 0.5);
        for (double x : sumDraws(3.5, 2.5)) second.push_back(x);
        second.erase(second.begin() + 3);  // one topic draw only
        scriptDraws(second);
        makeSum(false);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QCOMPARE(Flag, 0);
        QVERIFY(Q[2].startsWith("The volume of a sphere is 180 cm ."));
        QCOMPARE(Unit1[2], QStringLiteral("cm"));
        QCOMPARE(Unit2[2], QStringLiteral("cm"));

        // Type 4 in litres rejected, then type 9: both units "cm".
        scriptDraws(sumDraws(6.3, 3.5));
        makeSum(false);
        QCOMPARE(Unit2[3], QStringLiteral("litres"));
        std::vector<double> fourth = sumDraws(6.3, 3.5);
        for (double x : sumDraws(3.5, 8.5, 3)) fourth.push_back(x);
        fourth.erase(fourth.begin() + 3);
        scriptDraws(fourth);
        makeSum(false);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QVERIFY(Q[4].startsWith("The capacity of a hemispherical bowl is "));
        QCOMPARE(Unit1[4], QStringLiteral("cm"));
        QCOMPARE(Unit2[4], QStringLiteral("cm"));

        // Type 3 rejected (it repeats sum 2), then type 1: type 3's superscript anchors stay and
        // are measured, and Pow1 stays empty.
        scriptDraws({0.0, drawRadius(3.5), drawSelector(2.5), drawRadius(2.5), drawSelector(0.5)});
        makeSum(false);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QVERIFY(Q[5].startsWith("A sphere has a diameter of 5 cm."));
        QCOMPARE(PowXstr[5], QStringLiteral("The volume of a sphere is 180 cm"));
        QCOMPARE(PowX[5], anchorX(PowXstr[5]));
        QCOMPARE(Pow1[5], QString());

        // Easy: a rejected litres attempt followed by a cm³ one shows "cm" and the power "3".
        scriptDraws(sumDraws(15, 2));
        makeSum(true);
        QCOMPARE(Unit1[6], QStringLiteral("litres"));
        scriptDraws({0.0, drawRadius(15), drawSelector(2), drawRadius(2), drawSelector(2)});
        makeSum(true);
        QCOMPARE(drawsLeft(), std::size_t(0));
        QVERIFY(Q[7].startsWith("A sphere has a diameter of 4 cm."));
        QCOMPARE(Unit1[7], QStringLiteral("cm"));
        QCOMPARE(Pow1a[7], QStringLiteral("3"));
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
        const QString cr = QStringLiteral("\\r");
        const QString take = cr + "\\(Take     = (3\\.142|3\\.14)\\.\\)";
        auto rx = [&](QString pattern) {
            pattern.replace("#", n);
            return QRegularExpression("^" + pattern + take + "$");
        };
        const QString volAB = cr + "  \\(a\\) its volume and" + cr + "  \\(b\\) its surface area\\.";
        const QString litAB = cr + "  \\(a\\) in litres, its volume and" + cr + "  \\(b\\) its surface area\\.";
        // Type numbers: 10 x type + 1 for a litres wording.
        const std::vector<std::pair<int, QRegularExpression>> kinds = {
            {10, rx("A sphere has a diameter of # cm\\. Find" + volAB)},
            {11, rx("The diameter of a sphere is # cm\\. Find" + litAB)},
            {20, rx("A sphere has a radius of # cm\\. Find" + volAB)},
            {21, rx("The radius of a sphere is # cm\\. Find" + litAB)},
            {30, rx("The volume of a sphere is # cm \\. Calculate" + cr + "  \\(i\\) its radius and" + cr +
                    " \\(ii\\) its surface area\\.")},
            {40, rx("The surface area of a sphere is " + cr + "# cm \\. Calculate" + cr + "  \\(i\\) its radius and" +
                    cr + " \\(ii\\) its volume\\.")},
            {41, rx("The surface area of a sphere is " + cr + "# cm \\. Calculate" + cr + "  \\(i\\) its radius and" +
                    cr + " \\(ii\\) its volume in litres\\.")},
            {50, rx("A solid hemisphere has a radius of " + cr + "# cm\\. Find" + volAB)},
            {51, rx("The radius of a solid hemisphere is " + cr + "# cm\\. Find" + litAB)},
            {60, rx("The volume of a solid hemisphere is " + cr + "# cm \\. Calculate" + cr +
                    "  \\(i\\) its radius and" + cr + " \\(ii\\) its surface area\\.")},
            {61, rx("A solid hemisphere has a volume of " + cr + "# litres\\. Calculate" + cr +
                    "  \\(i\\) its radius in cm, and" + cr + " \\(ii\\) its surface area in cm \\.")},
            {70, rx("The total surface area of a solid" + cr + "hemisphere is # cm \\. Calculate" + cr +
                    "  \\(i\\) its radius and" + cr + " \\(ii\\) its volume\\.")},
            {80, rx("The curved surface area of a solid" + cr + "hemisphere is # cm \\. Calculate" + cr +
                    "  \\(i\\) its radius and" + cr + " \\(ii\\) its volume\\.")},
            {90, rx("The capacity of a hemispherical bowl is " + cr + "# cm \\. It is made of metal # mm thick\\. "
                    "Calculate" + cr + "  \\(i\\) its internal radius and" + cr + " \\(ii\\) the volume of the metal\\.")},
            {91, rx("A hemispherical bowl made of metal # mm thick, has a capacity of # litres\\. Calculate" + cr +
                    "  \\(i\\) in cm, its internal radius and" + cr + " \\(ii\\) in cm , the volume of the metal\\.")},
            {100, rx("A hemispherical bowl made of metal" + cr + "# mm thick, has an external diameter of # cm\\. "
                     "Calculate" + cr + "  \\(i\\) its capacity in cm , and" + cr + " \\(ii\\) its total surface area\\.")},
            {101, rx("A hemispherical bowl of external diameter # cm, is made of metal" + cr + "# mm thick\\. Calculate" +
                     cr + "  \\(i\\) its capacity in litres, and" + cr + " \\(ii\\) its total surface area in cm \\.")},
        };
        auto R = [](double x, int places) { return numbers::RoundTo(x, places); };
        auto cubeRoot = [&](double x) { return R(std::exp(std::log(x) / 3), 2); };

        // Every check of the sum just made; `found` is its type once told.
        auto recheck = [&](int& found) {
            const QString q = Q[N];
            QRegularExpressionMatch m;
            const auto* const matched = firstMatching(
                kinds, [](const auto& k) -> const QRegularExpression& { return k.second; }, q, m);
            QVERIFY2(matched, qPrintable("no question type reads " + q));
            const int kind = matched->first;
            const int type = kind / 10;
            const bool litres = kind % 10 == 1;
            auto v = [&](int i) { return m.captured(i).toDouble(); };
            const double p = m.captured(m.lastCapturedIndex()).toDouble();  // π as the question states it
            QCOMPARE(p, easy || type == 7 || type == 8 ? 3.14 : 3.142);
            // Factors as the program stores them for its π.
            const double sphereVol = easy ? 4.1866666666666665 : 4.189333333333333;
            const double sphereArea = easy ? 12.56 : 12.568;
            const double hemiVol = easy ? 2.0933333333333333 : 2.0946666666666665;
            const double hemiArea = easy ? 9.42 : 9.426;
            double an1 = 0, an2 = 0;
            QString unit1 = "cm", unit2 = "cm", fig;
            int help = 0;
            switch (type) {
            case 1:
            case 2: {
                const double r = type == 1 ? v(1) / 2 : v(1);
                const double volume = sphereVol * r * r * r;
                QCOMPARE(volume > 1004, litres);
                an1 = litres ? volume / 1000 : volume;
                an2 = sphereArea * r * r;
                unit1 = litres ? "litres" : "cm";
                fig = "Sphere1", help = 35;
                QCOMPARE(length[N], (type == 1 ? "Diameter = " : "Radius = ") + m.captured(1) + " cm");
                break;
            }
            case 3: {
                const double volume = v(1);
                QCOMPARE(volume, std::floor(volume));
                an1 = cubeRoot(volume * 3 / 4 / 3.142);
                an2 = 12.568 * an1 * an1;
                fig = "Sphere1", help = 35;
                QCOMPARE(length[N], "Volume = " + m.captured(1) + " cm");
                break;
            }
            case 4: {
                const double area = v(1);
                QCOMPARE(area, std::floor(area));
                an1 = R(std::sqrt(area / 4 / 3.142), 2);
                const double volume = 4.189333333333333 * an1 * an1 * an1;
                QCOMPARE(volume > 1004, litres);
                an2 = litres ? volume / 1000 : volume;
                unit2 = litres ? "litres" : "cm";
                fig = "Sphere1", help = 35;
                QCOMPARE(length[N], "Area = " + m.captured(1) + " cm");
                break;
            }
            case 5: {
                const double r = v(1);
                const double volume = hemiVol * r * r * r;
                QCOMPARE(volume > 1004, litres);
                an1 = litres ? volume / 1000 : volume;
                an2 = hemiArea * r * r;
                unit1 = litres ? "litres" : "cm";
                fig = "Sphere2", help = 36;
                QCOMPARE(length[N], "Radius = " + m.captured(1) + " cm");
                break;
            }
            case 6: {
                const double stated = v(1);
                QVERIFY(litres ? stated >= 1 : stated <= 1004 && stated == std::floor(stated));
                an1 = cubeRoot((litres ? stated * 3000 : stated * 3) / 2 / 3.142);
                an2 = 9.426 * an1 * an1;
                fig = "Sphere2", help = 36;
                QCOMPARE(length[N], "Volume = " + m.captured(1) + (litres ? " litres" : " cm"));
                break;
            }
            case 7:
            case 8: {
                const double area = v(1);
                an1 = R(std::sqrt(area / (type == 7 ? 3 : 2) / 3.14), 2);
                an2 = 2.0933333333333333 * an1 * an1 * an1;
                fig = "Sphere2", help = 37;
                break;
            }
            case 9: {
                const double capacity = litres ? v(2) : v(1), mm = litres ? v(1) : v(2);
                QVERIFY(mm >= 1 && mm <= 4);
                an1 = cubeRoot((litres ? capacity * 3000 : capacity * 3) / 2 / 3.142);
                const double outer = an1 + mm / 10;
                an2 = 2.0946666666666665 * outer * outer * outer - (litres ? capacity * 1000 : capacity);
                fig = "Sphere3", help = 38;
                QCOMPARE(heigh[N], "Thickness: " + m.captured(litres ? 1 : 2) + " mm");
                break;
            }
            case 10: {
                const double diameter = litres ? v(1) : v(2), mm = litres ? v(2) : v(1);
                const double outer = diameter / 2, inner = outer - mm / 10;
                QVERIFY(outer >= 2);
                const double capacity = 2.0946666666666665 * inner * inner * inner;
                QCOMPARE(capacity > 1004, litres);
                an1 = litres ? R(capacity / 10, 0) / 100 : capacity;
                an2 = 9.426 * outer * outer + 3.142 * inner * inner;
                unit1 = litres ? "litres" : "cm";
                fig = "Sphere3", help = 38;
                QCOMPARE(breadth[N], "External diameter: " + m.captured(litres ? 1 : 2) + " cm");
                break;
            }
            }
            found = type;
            QCOMPARE(Ans1[N], numbers::expectedAnswerText(an1, unit1));
            QCOMPARE(Ans2[N], numbers::expectedAnswerText(an2, unit2));
            QCOMPARE(Unit1[N], unit1);
            QCOMPARE(Unit2[N], unit2);
            QCOMPARE(pictureName(Fig[N]), fig);
            QCOMPARE(w, help);
            QCOMPARE(Pi[N], QStringLiteral("π"));
            QCOMPARE(Flag, 0);
        };
        const TypeCounts counts = checkSeededPractices(
            kTopic, easy, 1, 15, [easy](unsigned long long seed) { return seed * 104729 + (easy ? 7 : 0); }, 200,
            questionCheck(recheck), areas);
        if (QTest::currentTestFailed()) return;
        const std::vector<int> expected = easy ? std::vector<int>{1, 2, 5}
                                               : std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        std::vector<int> got;
        for (const auto& [t, count] : counts.types) got.push_back(t);
        QCOMPARE(got, expected);
        QVERIFY(counts.sums >= 3000);
    }

    void twoHundredSumsWithoutRepeats_data() {
        addLevelRows();
    }

    // A practice of 200 sums never repeats a question (letter case ignored), and is quick. The
    // Easy level has 423 questions in all, so its redraws are many near the end.
    void twoHundredSumsWithoutRepeats() {
        QFETCH(bool, easy);
        for (unsigned long long seed : {3ULL, 44ULL, 555ULL}) {
            checkPracticeWithoutRepeats({kTopic}, easy, seed, areas, Timing::WithinASecond);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Selector shares: each Average type one in ten; Easy 50, 40 and 10 per cent. They are
    // counted on the first sums of many practices, where a redraw seldom replaces a type.
    void selectorShares_data() {
        addLevelRows();
    }

    void selectorShares() {
        QFETCH(bool, easy);
        const TypeCounts byKind = checkSeededPractices(
            kTopic, easy, 100, 499, [](unsigned long long seed) { return seed; }, 10,
            [] {
                // Types 1 and 2 share help 35 and figure; the first line tells them apart.
                const QString& q = Module1::Q[Module1::N];
                return Module1::w == 35 && q.contains("diameter") ? 351 : Module1::w;
            },
            areas);
        if (QTest::currentTestFailed()) return;
        const std::map<int, double> share =
            easy ? std::map<int, double>{{351, .5}, {35, .4}, {36, .1}}
                 : std::map<int, double>{{351, .1}, {35, .3}, {36, .2}, {37, .2}, {38, .2}};
        checkShares(byKind, share, 0.025, [](int kind) { return QStringLiteral("kind %1").arg(kind); });
    }
};

QTEST_MAIN(TestSumsSpheres)
#include "test_sums_spheres.moc"
