// Rectangle and square sums (topic 1) at both levels, and the frame all the sum generators
// share: every question type from scripted draws, the duplicate redraw, an independent working
// of the answers from the question texts over thousands of sums, the Easy selector's shares,
// and practices of 200 sums without a repeated question.
#include "plane_quads_support.h"
#include "graphics/fonts.h"

using namespace plane_quads;
using namespace testing_support;

namespace {

double side(double v) { return tenths(v, 140, 10); }        // c and d of the Average level
double wholeSide(double v) { return drawFor(v, 14, 1); }    // d of the Easy level
double stripWidth(double v) { return tenths(v, 10, 10); }   // x', 1 to 2
double averageType(int k) { return (k - 0.5) / 12; }        // the middle of type k's band

const QString kRect1Q = "ABCD is a rectangle. The length of the side AB is %1 cm and AD = %2 cm." + CR +
                        "Find (i) the area and" + CR + "        (ii) the perimeter of the rectangle.";
const QString kSquare1Q = "EFGH is a square of side %1 cm." + CR + "Find" + CR + "     (a) the area and" + CR +
                          "     (b) the perimeter of the square.";
const QString kCardboardQ = "A picture of length %1 cm and width %2 cm is mounted on a cardboard, leaving a "
                            "border %3 cm wide all round. Calculate" + CR + "      (i) the perimeter and" + CR +
                            "     (ii) the area of the cardboard.";

Expected rectangleType1(const QString& L, const QString& B, const char* area, const char* perimeter) {
    return {.question = kRect1Q.arg(L, B), .figure = "Rect1", .help = 1,
            .caption1 = "Area of rect.", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {L + " cm", 48, 91}, .breadth = {B + " cm", 20, 52}, .heigh = {},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = area, .answer2 = perimeter};
}

Expected squareType4(const QString& B, const char* area, const char* perimeter) {
    return {.question = kSquare1Q.arg(B), .figure = "Square1", .help = 2,
            .caption1 = "Area of square", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {}, .breadth = {B + " cm", 33, 52}, .heigh = {},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = area, .answer2 = perimeter};
}

Expected cardboardType11(const QString& L, const QString& B, const QString& x, const char* perimeter,
                         const char* area) {
    return {.question = kCardboardQ.arg(L, B, x), .figure = "Rect3", .help = 4,
            .caption1 = "Perimeter", .pow1a = "", .caption2 = "Area", .pow2a = "2", .pow1 = "",
            .length = {L, 48, 62}, .breadth = {B, 26, 52}, .heigh = {"Picture", 46, 42},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = perimeter, .answer2 = area};
}

const std::vector<Case>& averageCases() {
    static const std::vector<Case> cases = {
        {"type 1, equal draws 2.5 and 2.5: c becomes 3.5; selector 0", false, {side(2.5), side(2.5), 0.0},
         rectangleType1("3.5", "2.5", "8.75", "12")},
        {"type 2: breadth from a whole area", false, {side(6), side(4.5), averageType(2)},
         {.question = "The area of the rectangle ABCD is" + CR +
                      "27 cm . Given that the length of the rectangle is 6 cm, find" + CR +
                      "       (i) the breadth and" + CR + "      (ii) the perimeter of the rectangle.",
          .figure = "Rect1", .help = 1, .caption1 = "Breadth", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"6 cm", 48, 92}, .breadth = {"2", 94, 50},
          .heigh = {"Area = 27 cm", 0, 52, 95}, .powXstr = "27 cm",
          .powYstr = "The area of the rectangle ABCD is" + CR + "27 cm", .extra = "Area = 27 cm",
          .answer1 = "4.50", .answer2 = "21"}},
        {"type 3: length from the perimeter", false, {side(4), side(7.5), averageType(3)},
         {.question = "The perimeter of the rectangle ABCD is 23 cm. The width of the rectangle is 4 cm." + CR +
                      "Find (a) the length and" + CR + "        (b) the area of the rectangle.",
          .figure = "Rect1", .help = 1, .caption1 = "Length", .pow1a = "", .caption2 = "Area of rect.",
          .pow2a = "2", .pow1 = "", .length = {}, .breadth = {"4 cm", 20, 50},
          .heigh = {"Perimeter = 23 cm", 22, 67}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "7.50", .answer2 = "30"}},
        {"type 4: the shortest side 1 reads without a point", false, {side(15), side(1), averageType(4)},
         squareType4("1", "1", "4")},
        {"type 5: B = 1.1 gives an area of 121 mm", false, {side(1.1), side(5), averageType(5)},
         {.question = "The area of the square EFGH is " + CR + "121 mm ." + CR + "Calculate, in cm," + CR +
                      "     (a) the length of its side and" + CR + "     (b) the perimeter of the square.",
          .figure = "Square1", .help = 2, .caption1 = "Length of side", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"Area: ", 32, 45}, .breadth = {"2", 80, 55},
          .heigh = {"121 mm", 0, 57, 80}, .powXstr = "121 mm",
          .powYstr = "The area of the square EFGH is " + CR + "121 mm", .extra = "121 mm",
          .answer1 = "1.10", .answer2 = "4.40"}},
        {"type 6: side from the perimeter", false, {side(3.7), side(9), averageType(6)},
         {.question = "The perimeter of the square EFGH is " + CR + "14.8 cm." + CR + "Calculate" + CR +
                      "     (a) the length of its side and" + CR + "     (b) the area of the square.",
          .figure = "Square1", .help = 2, .caption1 = "Length of side", .pow1a = "",
          .caption2 = "Area of square", .pow2a = "2", .pow1 = "", .length = {}, .breadth = {},
          .heigh = {"Per: 14.8 cm", 31, 52}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "3.70", .answer2 = "13.69"}},
        {"type 7: sides 3 and 2 with a strip of 1", false, {side(3), side(2), averageType(7), stripWidth(1)},
         {.question = "The shaded area of the figure is " + CR +
                      "8 cm . Given that AB is 4 cm and BC is 3 cm,  calculate" + CR +
                      "      (i) the value of x and" + CR + "     (ii) the perimeter of the shaded part.",
          .figure = "Rect2", .help = 3, .caption1 = "Value of x", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"4 cm", 48, 92}, .breadth = {"2", 94, 69},
          .heigh = {"Area = 8 cm", 0, 71, 94}, .powXstr = "8 cm",
          .powYstr = "The shaded area of the figure is " + CR + "8 cm", .extra = "Area = 8 cm",
          .answer1 = "2", .answer2 = "18"}},
        {"type 8: x and the area from the perimeter", false,
         {side(5.5), side(2.4), averageType(8), stripWidth(1.3)},
         {.question = "A square is cut off from a rectangle ABCD, leaving the shaded part of perimeter 25.8 cm. "
                      "AB = 6.8 cm and BC = 3.7 cm. Calculate" + CR + "      (i) the value of x and" + CR +
                      "     (ii) the area of the figure.",
          .figure = "Rect2", .help = 3, .caption1 = "Value of x", .pow1a = "", .caption2 = "Area of figure",
          .pow2a = "2", .pow1 = "", .length = {"6.8 cm", 48, 92}, .breadth = {}, .heigh = {},
          .powXstr = "", .powYstr = "", .extra = "", .answer1 = "2.40", .answer2 = "19.40"}},
        {"type 9: x given, the widest strip 2", false, {side(10), side(8.5), averageType(9), stripWidth(2)},
         {.question = "A square of side x cm is cut off from the rectangle ABCD to form the figure. AB is 12 cm, "
                      "BC is 10.5 cm and x = 8.5 cm. Find" + CR + "      (i) the perimeter and" + CR +
                      "     (ii) the area of the figure.",
          .figure = "Rect2", .help = 3, .caption1 = "Perimeter", .pow1a = "", .caption2 = "Area of figure",
          .pow2a = "2", .pow1 = "", .length = {"12 cm", 48, 92}, .breadth = {}, .heigh = {},
          .powXstr = "", .powYstr = "", .extra = "", .answer1 = "62", .answer2 = "53.75"}},
        {"type 10: a cardboard breadth of 3 is a length, not a raised digit", false,
         {side(1), side(6), averageType(10), stripWidth(1)},
         {.question = "A picture is mounted on a cardboard 8 cm by 3 cm, leaving a border 1 cm wide all round. "
                      "Calculate" + CR + "      (i) the perimeter and" + CR + "     (ii) the area of the picture.",
          .figure = "Rect3", .help = 4, .caption1 = "Perimeter", .pow1a = "", .caption2 = "Area of pict.",
          .pow2a = "2", .pow1 = "", .length = {"8", 45, 88}, .breadth = {"3", 103, 52},
          .heigh = {"Picture", 40, 52}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "14", .answer2 = "6"}},
        {"type 11: picture 7 by 3.5, border 1.5", false, {side(7), side(3.5), averageType(11), stripWidth(1.5)},
         cardboardType11("7", "3.5", "1.5", "33", "65")},
        {"type 12: a selector just below 12; picture sides 3 and 2", false,
         {side(2), side(3), 0.99999, stripWidth(2)},
         {.question = "A picture 3 cm by 2 cm mounted on a cardboard, leaves a border of uniform width all round. "
                      "The perimeter of the rectangle BCDE is 26 cm. Find" + CR + "      (i) the width and" + CR +
                      "     (ii) the area of the border.",
          .figure = "Rect3", .help = 4, .caption1 = "Border width", .pow1a = "", .caption2 = "Area of border",
          .pow2a = "2", .pow1 = "", .length = {"3", 48, 62}, .breadth = {"2", 26, 52},
          .heigh = {"Picture", 46, 42}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "2", .answer2 = "36"}},
        {"type 1, a tie at 15: the longest length 16", false, {side(15), side(15), averageType(1)},
         rectangleType1("16", "15", "240", "62")},
        {"a selector of exactly 4 takes type 5", false, {side(2), side(3), 4.0 / 12},
         {.question = "The area of the square EFGH is " + CR + "400 mm ." + CR + "Calculate, in cm," + CR +
                      "     (a) the length of its side and" + CR + "     (b) the perimeter of the square.",
          .figure = "Square1", .help = 2, .caption1 = "Length of side", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"Area: ", 32, 45}, .breadth = {"2", 80, 55},
          .heigh = {"400 mm", 0, 57, 80}, .powXstr = "400 mm",
          .powYstr = "The area of the square EFGH is " + CR + "400 mm", .extra = "400 mm",
          .answer1 = "2", .answer2 = "8"}},
    };
    return cases;
}

const std::vector<Case>& easyCases() {
    static const std::vector<Case> cases = {
        {"c = 7.0 and d = 7 tie: 8 by 7", true, {side(7), wholeSide(7), 0.0}, rectangleType1("8", "7", "56", "30")},
        {"c = 3.5, d = 7, a selector just below 5", true, {side(3.5), wholeSide(7), 0.4999999},
         rectangleType1("7", "3.5", "24.50", "21")},
        {"a selector of exactly 5: the square of side 4", true, {side(12.3), wholeSide(4), 0.5},
         squareType4("4", "16", "16")},
        {"a selector of exactly 9: picture 7 by 3.5, border 1.5", true,
         {side(3.5), wholeSide(7), 0.9, stripWidth(1.5)}, cardboardType11("7", "3.5", "1.5", "33", "65")},
        {"c = 15.0 and d = 15: the longest length 16", true, {side(15), wholeSide(15), 0.1},
         rectangleType1("16", "15", "240", "62")},
        {"c = 1.0 and d = 1: the square of side 1", true, {side(1), wholeSide(1), 0.7},
         squareType4("1", "1", "4")},
    };
    return cases;
}

// The twelve question types, as a pupil reads them: the numbers of the question, and the
// values that the question implies but does not state, recovered on their 0.1 grid. At the
// Easy level one of the two drawn sides is always a whole number.
std::vector<TypeModel> models(bool easy) {
    auto onGrid = [](double v) {
        bool ok = false;
        tenthOf(v, &ok);
        return ok;
    };
    // The two sides as drawn: the length longer than the breadth, 1 to 16 and 1 to 15.
    auto sides = [=](double rawL, double rawB) -> QString {
        if (!onGrid(rawL) || !onGrid(rawB)) return QStringLiteral("a side off the 0.1 grid");
        const double L = tenthOf(rawL), B = tenthOf(rawB);
        if (!(L > B) || B < 1 || L > 16) return QStringLiteral("sides out of their ranges");
        if (easy && L != std::floor(L) && B != std::floor(B)) return QStringLiteral("no whole side");
        return {};
    };
    auto squareSide = [=](double B) -> QString {
        return onGrid(B) && tenthOf(B) >= 1 && tenthOf(B) <= 15 ? QString()
                                                               : QStringLiteral("a side off the grid or out of range");
    };
    auto border = [=](double x) -> QString {
        return onGrid(x) && tenthOf(x) >= 1 && tenthOf(x) <= 2 ? QString()
                                                              : QStringLiteral("a strip or border outside 1 to 2");
    };
    const QString tail12 = CR + "      (i) the perimeter and" + CR;
    return {
        {"type 1", kRect1Q.arg("#", "#"), "Rect1", 1, "Area of rect.", "Perimeter",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             an1 = n[0] * n[1];
             an2 = 2 * (n[0] + n[1]);
             return sides(n[0], n[1]);
         }},
        {"type 2",
         "The area of the rectangle ABCD is" + CR + "# cm . Given that the length of the rectangle is # cm, find" +
             CR + "       (i) the breadth and" + CR + "      (ii) the perimeter of the rectangle.",
         "Rect1", 1, "Breadth", "Perimeter",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             bool ok = false;
             const double B = tenthOf(n[0] / n[1], &ok);
             an1 = B;
             an2 = 2 * (n[1] + B);
             return ok ? sides(n[1], B) : QStringLiteral("the breadth is off the grid");
         }},
        {"type 3",
         "The perimeter of the rectangle ABCD is # cm. The width of the rectangle is # cm." + CR +
             "Find (a) the length and" + CR + "        (b) the area of the rectangle.",
         "Rect1", 1, "Length", "Area of rect.",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double L = tenthOf(n[0] / 2 - n[1]);
             an1 = L;
             an2 = L * n[1];
             return sides(L, n[1]);
         }},
        {"type 4", kSquare1Q.arg("#"), "Square1", 2, "Area of square", "Perimeter",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             an1 = n[0] * n[0];
             an2 = 4 * n[0];
             return squareSide(n[0]);
         }},
        {"type 5",
         "The area of the square EFGH is " + CR + "# mm ." + CR + "Calculate, in cm," + CR +
             "     (a) the length of its side and" + CR + "     (b) the perimeter of the square.",
         "Square1", 2, "Length of side", "Perimeter",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             bool ok = false;
             const double B = tenthOf(std::sqrt(n[0] / 100), &ok);
             an1 = B;
             an2 = 4 * B;
             return ok ? squareSide(B) : QStringLiteral("the side is off the grid");
         }},
        {"type 6",
         "The perimeter of the square EFGH is " + CR + "# cm." + CR + "Calculate" + CR +
             "     (a) the length of its side and" + CR + "     (b) the area of the square.",
         "Square1", 2, "Length of side", "Area of square",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             bool ok = false;
             const double B = tenthOf(n[0] / 4, &ok);
             an1 = B;
             an2 = B * B;
             return ok ? squareSide(B) : QStringLiteral("the side is off the grid");
         }},
        {"type 7",
         "The shaded area of the figure is " + CR + "# cm . Given that AB is # cm and BC is # cm,  calculate" + CR +
             "      (i) the value of x and" + CR + "     (ii) the perimeter of the shaded part.",
         "Rect2", 3, "Value of x", "Perimeter",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double L = n[1], B = n[2];
             bool ok = false;
             const double x = tenthOf(std::sqrt(L * B - n[0]), &ok);  // the cut-off square's side
             an1 = x;
             an2 = (2 * L + 2 * B) + 2 * x;
             if (!ok) return QStringLiteral("x is off the grid");
             const QString why = border(B - x);
             return why.isEmpty() ? sides(L - (B - x), x) : why;
         }},
        {"type 8",
         "A square is cut off from a rectangle ABCD, leaving the shaded part of perimeter # cm. AB = # cm and "
         "BC = # cm. Calculate" + CR + "      (i) the value of x and" + CR + "     (ii) the area of the figure.",
         "Rect2", 3, "Value of x", "Area of figure",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double L = n[1], B = n[2];
             bool ok = false;
             const double x = tenthOf((n[0] - (2 * L + 2 * B)) / 2, &ok);
             an1 = x;
             an2 = L * B - x * x;
             if (!ok) return QStringLiteral("x is off the grid");
             const QString why = border(B - x);
             return why.isEmpty() ? sides(L - (B - x), x) : why;
         }},
        {"type 9",
         "A square of side x cm is cut off from the rectangle ABCD to form the figure. AB is # cm, BC is # cm and "
         "x = # cm. Find" + tail12 + "     (ii) the area of the figure.",
         "Rect2", 3, "Perimeter", "Area of figure",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double L = n[0], B = n[1], x = n[2];
             an1 = (2 * L + 2 * B) + 2 * x;
             an2 = L * B - x * x;
             const QString why = border(B - x);
             return why.isEmpty() ? sides(L - (B - x), x) : why;
         }},
        {"type 10",
         "A picture is mounted on a cardboard # cm by # cm, leaving a border # cm wide all round. Calculate" +
             tail12 + "     (ii) the area of the picture.",
         "Rect3", 4, "Perimeter", "Area of pict.",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double x = n[2];
             const double pictureL = n[0] - 2 * x, pictureB = n[1] - 2 * x;
             an1 = 2 * pictureL + 2 * pictureB;
             an2 = pictureL * pictureB;
             const QString why = border(x);
             return why.isEmpty() ? sides(pictureL, pictureB) : why;
         }},
        {"type 11", kCardboardQ.arg("#", "#", "#"), "Rect3", 4, "Perimeter", "Area",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double L = n[0] + 2 * n[2], B = n[1] + 2 * n[2];
             an1 = 2 * L + 2 * B;
             an2 = L * B;
             const QString why = border(n[2]);
             return why.isEmpty() ? sides(n[0], n[1]) : why;
         }},
        {"type 12",
         "A picture # cm by # cm mounted on a cardboard, leaves a border of uniform width all round. The perimeter "
         "of the rectangle BCDE is # cm. Find" + CR + "      (i) the width and" + CR +
             "     (ii) the area of the border.",
         "Rect3", 4, "Border width", "Area of border",
         [=](const std::vector<double>& n, double& an1, double& an2) {
             const double x = (n[2] - (2 * n[0] + 2 * n[1])) / 8;
             an1 = x;
             an2 = (n[0] + 2 * x) * (n[1] + 2 * x) - n[0] * n[1];
             const QString why = border(x);
             return why.isEmpty() ? sides(n[0], n[1]) : why;
         }},
    };
}

} // namespace

class TestSumsRectangles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fonts::registerMapping();
        useScratchResources();
    }

    void averageTypes_data() {
        addIndexRows(averageCases());
    }
    void averageTypes() {
        QFETCH(int, row);
        SumAreas areas;
        checkFirstSum(1, averageCases()[row], areas);
        // The generators measure on the figure area in the font the sum start set, and change none of it.
        QCOMPARE(areas.canvas1.TextFont, QStringLiteral("Times"));
        QCOMPARE(areas.canvas1.TextSize, 10.0);
    }

    void easyTypes_data() {
        addIndexRows(easyCases());
    }
    void easyTypes() {
        QFETCH(int, row);
        SumAreas areas;
        checkFirstSum(1, easyCases()[row], areas);
    }

    // The duplicate check compares with every earlier question, letter case ignored, and
    // makes no comparison for the first sum.
    void duplicateCheck() {
        using namespace Module1;
        moduleStart();
        Q[1] = "The area is 12 cm.";
        Q[2] = "Something else";
        N = 1;
        QVERIFY(!sums::questionRepeats());
        QCOMPARE(Flag, 0);
        N = 3;
        Q[3] = "THE AREA IS 12 CM.";
        QVERIFY(sums::questionRepeats());
        QCOMPARE(Flag, 1);
        Q[3] = "The area is 12 cm";
        QVERIFY(!sums::questionRepeats());
        QCOMPARE(Flag, 0);
    }

    // A repeated question is drawn again from the start, here as another type: the labels of
    // the rejected attempt are all rewritten, while what the new type does not write (the
    // anchor, ExtraStr, the place of a hidden label) keeps the rejected attempt's values.
    void duplicateRedrawKeepsOnlyUnwrittenFields() {
        using namespace Module1;
        moduleStart();
        SumAreas areas;
        const Case& type2 = averageCases()[1];
        const Case& type1 = averageCases()[0];
        makeScripted(1, type2, areas);
        checkRecord(type2.expected);
        const int rejectedHeighX = xhDisplay[1];

        Case again{"repeat, then type 1", false, type2.draws, {}};
        again.draws.insert(again.draws.end(), type1.draws.begin(), type1.draws.end());
        makeScripted(1, again, areas);
        QCOMPARE(N, 2);
        QCOMPARE(Q[2], type1.expected.question);
        QCOMPARE(length[2], QStringLiteral("3.5 cm"));
        QCOMPARE(breadth[2], QStringLiteral("2.5 cm"));
        QCOMPARE(heigh[2], QString());
        QCOMPARE(Pow1[2], QString());
        QCOMPARE(Ans1[2], QStringLiteral("8.75"));
        QCOMPARE(w, 1);
        QCOMPARE(PowXstr[2], QStringLiteral("27 cm"));
        QCOMPARE(ExtraStr[2], QStringLiteral("Area = 27 cm"));
        QCOMPARE(xhDisplay[2], rejectedHeighX);
        QCOMPARE(PowX[2], anchorX(QStringLiteral("27 cm")));
    }

    // An earlier question in other letter case counts as a repeat.
    void repeatIgnoresLetterCase() {
        using namespace Module1;
        moduleStart();
        SumAreas areas;
        const Case& type1 = averageCases()[0];
        makeScripted(1, type1, areas);
        Q[1] = Q[1].toUpper();
        const Case& square = averageCases()[3];
        Case again{"repeat in capitals, then a square", false, type1.draws, {}};
        again.draws.insert(again.draws.end(), square.draws.begin(), square.draws.end());
        makeScripted(1, again, areas);
        checkRecord(square.expected);
    }

    void independentRecomputation_data() {
        addLevelRows();
    }
    // Every answer worked out again from the question's own numbers, over 4000 sums a level.
    void independentRecomputation() {
        QFETCH(bool, easy);
        const std::vector<TypeModel> all = models(easy);
        recomputeAll(1, easy, easy ? only(all, {"type 1", "type 4", "type 11"}) : all, 20);
    }

    void selectorShares_data() {
        addLevelRows();
    }
    // The Easy level asks types 1, 4 and 11 in shares of 50, 40 and 10 in a hundred, the
    // Average level each of its twelve types alike.
    void selectorShares() {
        QFETCH(bool, easy);
        std::map<QString, double> shares;
        if (easy) shares = {{"type 1", 0.5}, {"type 4", 0.4}, {"type 11", 0.1}};
        else
            for (int k = 1; k <= 12; ++k) shares[QStringLiteral("type %1").arg(k)] = 1.0 / 12;
        checkSelectorShares(1, easy, models(easy), 4000, shares, 0.03);
    }

    void practiceHasNoRepeats_data() {
        addLevelSeedRows({1, 2, 3}, {1, 2, 3});
    }
    void practiceHasNoRepeats() {
        QFETCH(bool, easy);
        QFETCH(unsigned long long, seed);
        checkNoRepeats({1}, easy, seed);
    }
};

QTEST_MAIN(TestSumsRectangles)
#include "test_sums_rectangles.moc"
