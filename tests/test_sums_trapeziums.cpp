// Trapezium sums (topic 4) at both levels: every question type from scripted draws, with the
// redraw of slanted sides that are not strictly unequal, an independent working of the
// answers from the question texts over thousands of sums, the selectors' shares, and
// practices of 200 sums without a repeated question.
#include "plane_quads_support.h"
#include "graphics/fonts.h"

using namespace plane_quads;
using namespace testing_support;

namespace {

double height(double v) { return tenths(v, 110, 10); }  // h: 1 to 12
double firstRun(double v) { return tenths(v, 100, 20); } // d: 2 to 12
double secondRun(double v) { return tenths(v, 100, 50); } // c: 5 to 15
double topSide(double v) { return tenths(v, 100, 50); }  // 5 to 15
double averageType(int k) { return (k - 0.5) / 9; }

// h = 4, d = 3, c = 6, top 5: slanted sides 5 and 7.2, PQRS's bottom 14.
std::vector<double> basicDraws(double selector) {
    return {height(4), firstRun(3), secondRun(6), topSide(5), selector};
}

const QString kType1Q = "PQRS is a trapezium in which PQ = %1 cm, QR = %2 cm, RS = %3 cm, PS = %4 cm and ST = %5 cm. "
                        "Find" + CR + "   (i) the area and" + CR + "  (ii) the perimeter of the trapezium.";
const QString kType4Q = "ABCD is a trapezium. Given that AB = %1 cm, BC = %2 cm, CD = %3 cm and AD = %4 cm, find" + CR +
                        "  (a) the area and" + CR + "  (b) the perimeter of the trapezium.";
const QString kType7Q = "ABCD is a trapezium. Given that AB = %1 cm, BC = %2 cm, CD = %3 cm, AD = %4 cm and DX = %5 cm, "
                        "find" + CR + "  (a) the area and" + CR + "  (b) the perimeter of the trapezium.";

Expected type1(const QStringList& n, const char* area, const char* perimeter) {  // PQ, QR, RS, PS, ST
    return {.question = kType1Q.arg(n[0], n[1], n[2], n[3], n[4]), .figure = "Trap1", .help = 12,
            .caption1 = "Area of trap.", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {n[0], 22, 47}, .breadth = {n[2], 92, 42}, .heigh = {n[4], 0, 53, 72},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = area, .answer2 = perimeter};
}

Expected type4() {
    return {.question = kType4Q.arg("11", "7.2", "5", "4"), .figure = "Trap2", .help = 13,
            .caption1 = "Area of trap.", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {"11", 52, 77}, .breadth = {"7.2", 92, 42}, .heigh = {"4", 16, 47},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = "32", .answer2 = "27.20"};
}

Expected type7() {
    return {.question = kType7Q.arg("8", "7.2", "5", "5", "4"), .figure = "Trap3", .help = 14,
            .caption1 = "Area of trap.", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {"8", 63, 77}, .breadth = {"7.2", 96, 42}, .heigh = {"5", 42, 17},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = "26", .answer2 = "25.20"};
}

const std::vector<Case>& averageCases() {
    static const std::vector<Case> cases = {
        {"type 1, selector 0", false, basicDraws(0.0), type1({"5", "14", "7.2", "5", "4"}, "38", "31.20")},
        {"type 2: PS labelled, ST asked", false, basicDraws(averageType(2)),
         {.question = "PQRS is a trapezium. Its area is " + CR + "38 cm . PQ = 5 cm, QR = 14 cm, RS = 7.2 cm and "
                      "PS = 5 cm. Find" + CR + "   (i) the length of ST and" + CR +
                      "  (ii) the perimeter of the trapezium.",
          .figure = "Trap1", .help = 12, .caption1 = "Length of ST", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"5", 22, 47}, .breadth = {"7.2", 92, 42}, .heigh = {"5", 42, 16},
          .powXstr = "38 cm", .powYstr = "PQRS is a trapezium. Its area is " + CR + "38 cm", .extra = "",
          .answer1 = "4", .answer2 = "31.20"}},
        {"type 3 after equal slants of 7.2 are drawn again, h staying 4", false,
         {height(4), firstRun(6), secondRun(6), topSide(7), firstRun(2.5), secondRun(9.5), topSide(8.3),
          averageType(3)},
         {.question = "The area of the trapezium PQRS is " + CR + "57.2 cm . PQ = 4.7 cm, RS = 10.3 cm, PS = 8.3 cm "
                      "and ST = 4 cm. Find" + CR + "   (i) the length of QR and" + CR +
                      "  (ii) the perimeter of the trapezium.",
          .figure = "Trap1", .help = 12, .caption1 = "Length of QR", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"4.7", 22, 47}, .breadth = {"10.3", 92, 42},
          .heigh = {"4", 0, 53, 72}, .powXstr = "57.2 cm",
          .powYstr = "The area of the trapezium PQRS is " + CR + "57.2 cm", .extra = "",
          .answer1 = "20.30", .answer2 = "43.60"}},
        {"type 4", false, basicDraws(averageType(4)), type4()},
        {"type 5", false, basicDraws(averageType(5)),
         {.question = "ABCD is a trapezium with an area of " + CR + "32 cm . Given that AB = 11 cm, BC = 7.2 cm and "
                      "AD = 4 cm, find" + CR + "  (a) the length of CD and" + CR +
                      "  (b) the perimeter of the trapezium.",
          .figure = "Trap2", .help = 13, .caption1 = "Length of CD", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"11", 52, 77}, .breadth = {"7.2", 92, 42}, .heigh = {"4", 16, 47},
          .powXstr = "32 cm", .powYstr = "ABCD is a trapezium with an area of " + CR + "32 cm", .extra = "",
          .answer1 = "5", .answer2 = "27.20"}},
        {"type 6: CD labelled, the height asked", false, basicDraws(averageType(6)),
         {.question = "ABCD is a trapezium with an area of " + CR + "32 cm . Given that AB = 11 cm, BC = 7.2 cm and "
                      "CD = 5 cm, find" + CR + "  (a) the height and" + CR + "  (b) the perimeter of the trapezium.",
          .figure = "Trap2", .help = 13, .caption1 = "Height", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"11", 52, 77}, .breadth = {"7.2", 92, 42}, .heigh = {"5", 36, 16},
          .powXstr = "32 cm", .powYstr = "ABCD is a trapezium with an area of " + CR + "32 cm", .extra = "",
          .answer1 = "4", .answer2 = "27.20"}},
        {"type 7", false, basicDraws(averageType(7)), type7()},
        {"type 8", false, basicDraws(averageType(8)),
         {.question = "The area of trapezium ABCD is" + CR + "26 cm . AB = 8 cm, BC = 7.2 cm, CD = 5 cm and "
                      "AD = 5 cm. Find" + CR + "  (a) the perimeter and" + CR + "  (b) the height of the trapezium.",
          .figure = "Trap3", .help = 14, .caption1 = "Perimeter", .pow1a = "", .caption2 = "Height",
          .pow2a = "", .pow1 = "2", .length = {"8", 63, 77}, .breadth = {"7.2", 96, 42}, .heigh = {"5", 42, 17},
          .powXstr = "26 cm", .powYstr = "The area of trapezium ABCD is" + CR + "26 cm", .extra = "",
          .answer1 = "25.20", .answer2 = "4"}},
        {"type 9: AD and DX labelled", false, basicDraws(averageType(9)),
         {.question = "The area of trapezium ABCD is" + CR + "26 cm . BC = 7.2 cm, AD = 5 cm and DX = 4 cm. Find" +
                      CR + "  (a) the total length of AB and CD, and" + CR + "  (b) the perimeter of the trapezium.",
          .figure = "Trap3", .help = 14, .caption1 = "Length (AB+CD)", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"5", 31, 48}, .breadth = {"7.2", 96, 42},
          .heigh = {"4", 0, 50, 19}, .powXstr = "26 cm",
          .powYstr = "The area of trapezium ABCD is" + CR + "26 cm", .extra = "", .answer1 = "13",
          .answer2 = "25.20"}},
        {"type 9 after slants that both round to 13 are drawn again", false,
         {height(12), firstRun(5), secondRun(5.1), topSide(5), firstRun(3), secondRun(6), topSide(5), 0.99999},
         {.question = "The area of trapezium ABCD is" + CR + "78 cm . BC = 13.4 cm, AD = 12.4 cm and DX = 12 cm. "
                      "Find" + CR + "  (a) the total length of AB and CD, and" + CR +
                      "  (b) the perimeter of the trapezium.",
          .figure = "Trap3", .help = 14, .caption1 = "Length (AB+CD)", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"12.4", 31, 48}, .breadth = {"13.4", 96, 42},
          .heigh = {"12", 0, 50, 19}, .powXstr = "78 cm",
          .powYstr = "The area of trapezium ABCD is" + CR + "78 cm", .extra = "", .answer1 = "13",
          .answer2 = "38.80"}},
        {"type 1 with the largest draws: QR 42", false,
         {height(12), firstRun(12), secondRun(15), topSide(15), averageType(1)},
         type1({"17", "42", "19.2", "15", "12"}, "342", "93.20")},
    };
    return cases;
}

const std::vector<Case>& easyCases() {
    static const std::vector<Case> cases = {
        {"a selector just below 5: type 1", true, basicDraws(0.4999999),
         type1({"5", "14", "7.2", "5", "4"}, "38", "31.20")},
        {"a selector of exactly 5: type 4", true, basicDraws(0.5), type4()},
        {"a selector of exactly 9: type 7, after equal slants are drawn again", true,
         {height(4), firstRun(6), secondRun(6), topSide(9), firstRun(3), secondRun(6), topSide(5), 0.9}, type7()},
    };
    return cases;
}

// The runs (d or c, on the 0.1 grid from lo to hi) whose slanted side over the height h
// rounds to `slant` at one decimal.
std::vector<double> runsFor(double h, double slant, double lo, double hi) {
    std::vector<double> runs;
    for (int i = int(std::lround(lo * 10)); i <= int(std::lround(hi * 10)); ++i) {
        const double r = i / 10.0;
        const double root = std::sqrt(h * h + r * r);
        if (std::fabs(root - slant) <= 0.06 && numbers::RoundTo(root, 1) == slant) runs.push_back(r);
    }
    return runs;
}

// Checks that the numbers belong to a trapezium the draws can make: h and the top side on
// their grids and in range, the first slanted side strictly shorter than the second, and
// runs c and d behind the two slanted sides that make the stated parallel sides (`fits`).
// A first slanted side the question does not state (NaN) is not checked.
QString drawable(double h, double slant1, double W, double top, const std::function<bool(double c, double d)>& fits) {
    bool ok = false;
    tenthOf(h, &ok);
    if (!ok || h < 1 || h > 12) return QStringLiteral("a height off its grid");
    if (!std::isnan(top)) {
        tenthOf(top, &ok);
        if (!ok || top < 5 - 1e-9 || top > 15 + 1e-9) return QStringLiteral("a top side off its grid");
    }
    if (!std::isnan(slant1) && !(slant1 < W)) return QStringLiteral("slanted sides not strictly unequal");
    const std::vector<double> ds = std::isnan(slant1) ? std::vector<double>{0} : runsFor(h, slant1, 2, 12);
    for (double c : runsFor(h, W, 5, 15))
        for (double d : ds)
            if (fits(c, d)) return {};
    return QStringLiteral("no draws make this trapezium");
}

bool near(double a, double b) { return std::fabs(a - b) < 1e-6; }

const double kUnstated = std::nan("");

std::vector<TypeModel> models() {
    using V = std::vector<double>;
    // QR = PS + c + d; AB = CD + c with AD the height; AB = CD + c - d with DX outside.
    auto pqrs = [](double h, double PQ, double RS, double PS, double QR) {
        return drawable(h, PQ, RS, PS, [=](double c, double d) { return near(PS + c + d, QR); });
    };
    auto rightAngled = [](double h, double AB, double BC, double CD) {
        return drawable(h, kUnstated, BC, CD, [=](double c, double) { return near(CD + c, AB); });
    };
    auto outside = [](double h, double AB, double BC, double CD, double AD) {
        return drawable(h, AD, BC, CD, [=](double c, double d) { return near(CD + c - d, AB); });
    };
    return {
        {"type 1", kType1Q.arg("#", "#", "#", "#", "#"), "Trap1", 12, "Area of trap.", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // PQ, QR, RS, PS, ST
             an1 = (n[3] + n[1]) * n[4] / 2;
             an2 = n[1] + n[0] + n[2] + n[3];
             return pqrs(n[4], n[0], n[2], n[3], n[1]);
         }},
        {"type 2",
         "PQRS is a trapezium. Its area is " + CR + "# cm . PQ = # cm, QR = # cm, RS = # cm and PS = # cm. Find" + CR +
             "   (i) the length of ST and" + CR + "  (ii) the perimeter of the trapezium.",
         "Trap1", 12, "Length of ST", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // area, PQ, QR, RS, PS
             const double h = tenthOf(2 * n[0] / (n[4] + n[2]));
             an1 = h;
             an2 = n[2] + n[1] + n[3] + n[4];
             return pqrs(h, n[1], n[3], n[4], n[2]);
         }},
        {"type 3",
         "The area of the trapezium PQRS is " + CR + "# cm . PQ = # cm, RS = # cm, PS = # cm and ST = # cm. Find" + CR +
             "   (i) the length of QR and" + CR + "  (ii) the perimeter of the trapezium.",
         "Trap1", 12, "Length of QR", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // area, PQ, RS, PS, ST
             const double QR = tenthOf(2 * n[0] / n[4] - n[3]);
             an1 = QR;
             an2 = QR + n[1] + n[2] + n[3];
             return pqrs(n[4], n[1], n[2], n[3], QR);
         }},
        {"type 4", kType4Q.arg("#", "#", "#", "#"), "Trap2", 13, "Area of trap.", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // AB, BC, CD, AD
             an1 = (n[0] + n[2]) * n[3] / 2;
             an2 = n[0] + n[3] + n[2] + n[1];
             return rightAngled(n[3], n[0], n[1], n[2]);
         }},
        {"type 5",
         "ABCD is a trapezium with an area of " + CR + "# cm . Given that AB = # cm, BC = # cm and AD = # cm, find" +
             CR + "  (a) the length of CD and" + CR + "  (b) the perimeter of the trapezium.",
         "Trap2", 13, "Length of CD", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // area, AB, BC, AD
             const double CD = tenthOf(2 * n[0] / n[3] - n[1]);
             an1 = CD;
             an2 = n[1] + n[3] + CD + n[2];
             return rightAngled(n[3], n[1], n[2], CD);
         }},
        {"type 6",
         "ABCD is a trapezium with an area of " + CR + "# cm . Given that AB = # cm, BC = # cm and CD = # cm, find" +
             CR + "  (a) the height and" + CR + "  (b) the perimeter of the trapezium.",
         "Trap2", 13, "Height", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // area, AB, BC, CD
             const double h = tenthOf(2 * n[0] / (n[1] + n[3]));
             an1 = h;
             an2 = n[1] + h + n[3] + n[2];
             return rightAngled(h, n[1], n[2], n[3]);
         }},
        {"type 7", kType7Q.arg("#", "#", "#", "#", "#"), "Trap3", 14, "Area of trap.", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // AB, BC, CD, AD, DX
             an1 = (n[0] + n[2]) * n[4] / 2;
             an2 = n[0] + n[3] + n[2] + n[1];
             return outside(n[4], n[0], n[1], n[2], n[3]);
         }},
        {"type 8",
         "The area of trapezium ABCD is" + CR + "# cm . AB = # cm, BC = # cm, CD = # cm and AD = # cm. Find" + CR +
             "  (a) the perimeter and" + CR + "  (b) the height of the trapezium.",
         "Trap3", 14, "Perimeter", "Height",
         [=](const V& n, double& an1, double& an2) {  // area, AB, BC, CD, AD
             const double h = tenthOf(2 * n[0] / (n[1] + n[3]));
             an1 = n[1] + n[4] + n[3] + n[2];
             an2 = h;
             return outside(h, n[1], n[2], n[3], n[4]);
         }},
        {"type 9",
         "The area of trapezium ABCD is" + CR + "# cm . BC = # cm, AD = # cm and DX = # cm. Find" + CR +
             "  (a) the total length of AB and CD, and" + CR + "  (b) the perimeter of the trapezium.",
         "Trap3", 14, "Length (AB+CD)", "Perimeter",
         [=](const V& n, double& an1, double& an2) {  // area, BC, AD, DX
             const double parallelSides = tenthOf(2 * n[0] / n[3]);
             an1 = parallelSides;
             an2 = parallelSides + n[2] + n[1];
             // AB + CD = 2 CD + c - d, with the top side CD from 5 to 15 on its grid.
             return drawable(n[3], n[2], n[1], kUnstated, [=](double c, double d) {
                 bool onGrid = false;
                 const double CD = (parallelSides - c + d) / 2;
                 tenthOf(CD, &onGrid);
                 return onGrid && CD > 5 - 1e-9 && CD < 15 + 1e-9;
             });
         }},
    };
}

const QStringList kEasyTypes = {"type 1", "type 4", "type 7"};

} // namespace

class TestSumsTrapeziums : public QObject {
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
        checkFirstSum(4, averageCases()[row], areas);
    }

    void easyTypes_data() {
        addIndexRows(easyCases());
    }
    void easyTypes() {
        QFETCH(int, row);
        SumAreas areas;
        checkFirstSum(4, easyCases()[row], areas);
    }

    // A repeated question is drawn again from the height on; the anchor of a rejected type
    // with a raised digit stays behind in a type without one, where nothing draws it.
    void redrawAfterARepeat() {
        using namespace Module1;
        moduleStart();
        SumAreas areas;
        const Case& type2 = averageCases()[1];
        makeScripted(4, type2, areas);
        Case again{"repeat, then type 7", false, type2.draws, {}};
        const Case& type7Case = averageCases()[6];
        again.draws.insert(again.draws.end(), type7Case.draws.begin(), type7Case.draws.end());
        makeScripted(4, again, areas);
        QCOMPARE(N, 2);
        QCOMPARE(Q[2], type7Case.expected.question);
        QCOMPARE(Pow1[2], QString());
        QCOMPARE(PowXstr[2], QStringLiteral("38 cm"));
        QCOMPARE(length[2], QStringLiteral("8"));
        QCOMPARE(heigh[2], QStringLiteral("5"));
        QCOMPARE(xhDisplay[2], 42);
        QCOMPARE(Ans1[2], QStringLiteral("26"));
    }

    void independentRecomputation_data() {
        addLevelRows();
    }
    // Every answer worked out again from the question's own numbers, over 4000 sums a level,
    // each question's figure checked to be one the draws can make.
    void independentRecomputation() {
        QFETCH(bool, easy);
        const std::vector<TypeModel> all = models();
        recomputeAll(4, easy, easy ? only(all, kEasyTypes) : all, 20);
    }

    void selectorShares_data() {
        addLevelRows();
    }
    // The Easy level asks types 1, 4 and 7 in shares of 50, 40 and 10 in a hundred, the
    // Average level each of its nine types alike.
    void selectorShares() {
        QFETCH(bool, easy);
        std::map<QString, double> shares;
        if (easy) shares = {{"type 1", 0.5}, {"type 4", 0.4}, {"type 7", 0.1}};
        else
            for (int k = 1; k <= 9; ++k) shares[QStringLiteral("type %1").arg(k)] = 1.0 / 9;
        checkSelectorShares(4, easy, models(), 4000, shares, 0.03);
    }

    void practiceHasNoRepeats_data() {
        addLevelSeedRows({21, 22, 23}, {21, 22, 23});
    }
    void practiceHasNoRepeats() {
        QFETCH(bool, easy);
        QFETCH(unsigned long long, seed);
        checkNoRepeats({4}, easy, seed);
    }

    // A practice that mixes the three topics of this family keeps every question new too.
    void mixedPracticeHasNoRepeats() { checkNoRepeats({1, 2, 4}, false, 99); }
};

QTEST_MAIN(TestSumsTrapeziums)
#include "test_sums_trapeziums.moc"
