// Parallelogram sums (topic 2) at both levels: every question type from scripted draws with
// the lengthening of a short base, an independent working of the answers from the question
// texts over thousands of sums, the selectors' shares, and practices of 200 sums without a
// repeated question.
#include "plane_quads_support.h"
#include "graphics/fonts.h"

using namespace plane_quads;
using namespace testing_support;

namespace {

// The draws of the parallelogram PQRS (and ABCD of the Average level).
double height(double v) { return tenths(v, 140, 10); }  // ST: 1 to 15
double offset(double v) { return tenths(v, 50, 20); }   // d: 2 to 7
double rest(double v) { return tenths(v, 90, 50); }     // c: 5 to 14
double averageType(int k) { return (k - 0.5) / 8; }
// The draws of the Easy parallelogram ABCD with its height DP.
double heightDP(double v) { return tenths(v, 50, 90); }  // 9 to 14
double partAP(double v) { return tenths(v, 15, 25); }    // 2.5 to 4
double partPB(double v) { return tenths(v, 50, 10); }    // 1 to 6

const QString kPQRS1Q = "PQRS is a parallelogram. PQ = %1 cm, QR = %2 cm and ST = %3 cm. Find" + CR +
                        "   (i) the area and" + CR + "  (ii) the perimeter of the parallelogram.";
const QString kABCD_DP_Q = "ABCD is a parallelogram. BC = %1 cm, CD = %2 cm and DP = %3 cm. Find" + CR +
                           "   (i) its area and" + CR + "  (ii) its perimeter.";

Expected type1(const QString& PQ, const QString& QR, const QString& ST, const char* area, const char* perimeter) {
    return {.question = kPQRS1Q.arg(PQ, QR, ST), .figure = "Parm1", .help = 5,
            .caption1 = "Area of parm", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {PQ, 45, 91}, .breadth = {QR, 93, 56}, .heigh = {ST, 40, 53},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = area, .answer2 = perimeter};
}

Expected easyType2(const QString& BC, const QString& CD, const QString& DP, const char* area,
                   const char* perimeter) {
    return {.question = kABCD_DP_Q.arg(BC, CD, DP), .figure = "Parm4", .help = 55,
            .caption1 = "Area of parm", .pow1a = "2", .caption2 = "Perimeter", .pow2a = "", .pow1 = "",
            .length = {BC + " cm", 48, 79}, .breadth = {CD, 90, 46}, .heigh = {DP + " cm", 40, 46},
            .powXstr = "", .powYstr = "", .extra = "", .answer1 = area, .answer2 = perimeter};
}

const std::vector<Case>& averageCases() {
    static const std::vector<Case> cases = {
        {"type 1: the smallest draws, selector 0", false, {height(1), offset(2), rest(5), 0.0},
         type1("7", "2.24", "1", "7", "18.48")},
        {"type 2 at a selector of exactly 1: base equal to the slanted side, not lengthened", false,
         {height(12), offset(5), rest(8), 1.0 / 8},
         {.question = "The area of parallelogram PQRS is" + CR + "156 cm . PQ = 13 cm and QR = 13 cm. Find " + CR +
                      "  (a) the length of ST," + CR + "  (b) the perimeter of the parallelogram.",
          .figure = "Parm1", .help = 5, .caption1 = "Length of ST", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {"13", 45, 91}, .breadth = {"13", 93, 56}, .heigh = {},
          .powXstr = "156 cm", .powYstr = "The area of parallelogram PQRS is" + CR + "156 cm", .extra = "",
          .answer1 = "12", .answer2 = "52"}},
        {"type 3 at exactly 2: base 12.6 lengthened by a shortfall that rounds to 0", false,
         {height(12), offset(5), rest(7.6), 2.0 / 8},
         {.question = "The parallelogram PQRS has an area" + CR + "of 163.2 cm . ST = 12 cm and QR = 13 cm. Find " +
                      CR + "  (a) the length of PQ," + CR + "  (b) the perimeter of the parallelogram.",
          .figure = "Parm1", .help = 5, .caption1 = "Length of PQ", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {}, .breadth = {"13", 93, 56}, .heigh = {"12", 40, 53},
          .powXstr = "of 163.2 cm", .powYstr = "The parallelogram PQRS has an area" + CR + "of 163.2 cm",
          .extra = "", .answer1 = "13.60", .answer2 = "53.20"}},
        {"type 4: PS right-aligned at 26", false, {height(4.5), offset(3), rest(6.5), averageType(4)},
         {.question = "PQRS is a parallelogram. PQ = 9.5 cm, PS = 5.41 cm and ST = 4.5 cm. Find" + CR +
                      "   (i) the area of the parallelogram and" + CR + "  (ii) the length of SU.",
          .figure = "Parm2", .help = 6, .caption1 = "Area of parm", .pow1a = "2", .caption2 = "Length of SU",
          .pow2a = "", .pow1 = "", .length = {"9.5", 45, 91}, .breadth = {"5.41", 0, 48, 26},
          .heigh = {"4.5", 40, 55}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "42.75", .answer2 = "7.90"}},
        {"type 5: base 10 lengthened to 14", false, {height(12), offset(5), rest(5), averageType(5)},
         {.question = "PQRS is a parallelogram of area " + CR + "168 cm . ST = 12 cm and PS = 13 cm. Find" + CR +
                      "   (i) the length of SU and" + CR + "  (ii) the perimeter of the parallelogram.",
          .figure = "Parm2", .help = 6, .caption1 = "Length of SU", .pow1a = "", .caption2 = "Perimeter",
          .pow2a = "", .pow1 = "2", .length = {}, .breadth = {"13", 0, 48, 26}, .heigh = {"12", 40, 55},
          .powXstr = "168 cm", .powYstr = "PQRS is a parallelogram of area " + CR + "168 cm", .extra = "",
          .answer1 = "12.92", .answer2 = "54"}},
        {"type 6: AH right-aligned at 20", false, {height(8), offset(6), rest(9), averageType(6)},
         {.question = "ABCD is a parallelogram. AB = 10 cm, BC = 15 cm and AH = 8 cm. Find" + CR +
                      "   (i) the area of the parallelogram and" + CR + "  (ii) the length of BK.",
          .figure = "Parm3", .help = 7, .caption1 = "Area of parm", .pow1a = "2", .caption2 = "Length of BK",
          .pow2a = "", .pow1 = "", .length = {"15", 64, 77}, .breadth = {"10", 36, 48},
          .heigh = {"8", 0, 52, 20}, .powXstr = "", .powYstr = "", .extra = "",
          .answer1 = "120", .answer2 = "12"}},
        {"type 7: the largest draws", false, {height(15), offset(7), rest(14), averageType(7)},
         {.question = "The area of parallelogram ABCD is" + CR + "315 cm . AB = 16.55 cm and AH = 15 cm. Find" + CR +
                      "  (a) the length, BC and" + CR + "  (b) the length of BK.",
          .figure = "Parm3", .help = 7, .caption1 = "Length of BC", .pow1a = "", .caption2 = "Length of BK",
          .pow2a = "", .pow1 = "2", .length = {}, .breadth = {"16.55", 36, 48}, .heigh = {"15", 0, 52, 20},
          .powXstr = "315 cm", .powYstr = "The area of parallelogram ABCD is" + CR + "315 cm", .extra = "",
          .answer1 = "21", .answer2 = "19.03"}},
        {"type 8 at exactly 7: base lengthened to 14", false, {height(12), offset(5), rest(5), 7.0 / 8},
         {.question = "The perimeter of parallelogram ABCD is 54 cm. AB = 13 cm and AH = 12 cm. Find" + CR +
                      "  (a) the length of BC and" + CR + "  (b) the length of BK.",
          .figure = "Parm3", .help = 7, .caption1 = "Length of BC", .pow1a = "", .caption2 = "Length of BK",
          .pow2a = "", .pow1 = "", .length = {}, .breadth = {"13", 36, 48}, .heigh = {"12", 0, 52, 20},
          .powXstr = "", .powYstr = "", .extra = "", .answer1 = "14", .answer2 = "12.92"}},
    };
    return cases;
}

const std::vector<Case>& easyCases() {
    static const std::vector<Case> cases = {
        {"type 1 below 0.5: base 10 lengthened to 14", true, {0.4999999, height(12), offset(5), rest(5)},
         type1("14", "13", "12", "168", "54")},
        {"type 2 at exactly 0.5: BC 9.85 raised above CD 10", true, {0.5, heightDP(9), partAP(4), partPB(6)},
         easyType2("10.85", "10", "9", "90", "41.70")},
        {"type 2 without lengthening", true, {0.75, heightDP(9.8), partAP(3.1), partPB(1.4)},
         easyType2("10.28", "4.5", "9.8", "44.10", "29.56")},
    };
    return cases;
}

// A parallelogram that the draws can make: a height on its grid, a slanted side that is the
// rounded hypotenuse over some offset d, and a base c + d from some c, lengthened when it
// fell short of the slanted side (in the Easy ABCD, the slanted side BC is raised instead).
bool drawable(double ht, double slant, double base, double hMin, double hMax, double dMin, double dMax,
              double cMin, double cMax, bool easyABCD) {
    bool ok = false;
    tenthOf(ht, &ok);
    if (!ok || ht < hMin - 1e-9 || ht > hMax + 1e-9) return false;
    for (int di = int(std::lround(dMin * 10)); di <= int(std::lround(dMax * 10)); ++di) {
        const double d = di / 10.0;
        const double root = std::sqrt(ht * ht + d * d);
        if (!easyABCD && std::fabs(root - slant) > 0.01) continue;  // cannot round to it
        const double hyp = numbers::RoundTo(root, 2);
        for (int ci = int(std::lround(cMin * 10)); ci <= int(std::lround(cMax * 10)); ++ci) {
            double gotSlant = hyp, gotBase = ci / 10.0 + d;
            // PQRS lengthens its base when short; the Easy ABCD lengthens its slanted side BC.
            if (!easyABCD && gotBase < gotSlant) gotBase = gotBase + numbers::Round(gotSlant - gotBase) + 1;
            if (easyABCD && gotSlant < gotBase) gotSlant = gotSlant + numbers::Round(gotBase - gotSlant) + 1;
            if (std::fabs(gotSlant - slant) < 1e-9 && std::fabs(gotBase - base) < 1e-9) return true;
        }
    }
    return false;
}

QString pqrs(double ht, double slant, double base) {
    return drawable(ht, slant, base, 1, 15, 2, 7, 5, 14, false) ? QString()
                                                                 : QStringLiteral("no draws make this parallelogram");
}

std::vector<TypeModel> models() {
    using V = std::vector<double>;
    return {
        {"type 1", kPQRS1Q.arg("#", "#", "#"), "Parm1", 5, "Area of parm", "Perimeter",
         [](const V& n, double& an1, double& an2) {
             an1 = n[0] * n[2];
             an2 = 2 * (n[0] + n[1]);
             return pqrs(n[2], n[1], n[0]);
         }},
        {"type 2",
         "The area of parallelogram PQRS is" + CR + "# cm . PQ = # cm and QR = # cm. Find " + CR +
             "  (a) the length of ST," + CR + "  (b) the perimeter of the parallelogram.",
         "Parm1", 5, "Length of ST", "Perimeter",
         [](const V& n, double& an1, double& an2) {
             const double ST = tenthOf(n[0] / n[1]);
             an1 = ST;
             an2 = 2 * (n[1] + n[2]);
             return pqrs(ST, n[2], n[1]);
         }},
        {"type 3",
         "The parallelogram PQRS has an area" + CR + "of # cm . ST = # cm and QR = # cm. Find " + CR +
             "  (a) the length of PQ," + CR + "  (b) the perimeter of the parallelogram.",
         "Parm1", 5, "Length of PQ", "Perimeter",
         [](const V& n, double& an1, double& an2) {
             const double PQ = tenthOf(n[0] / n[1]);
             an1 = PQ;
             an2 = 2 * (PQ + n[2]);
             return pqrs(n[1], n[2], PQ);
         }},
        {"type 4",
         "PQRS is a parallelogram. PQ = # cm, PS = # cm and ST = # cm. Find" + CR +
             "   (i) the area of the parallelogram and" + CR + "  (ii) the length of SU.",
         "Parm2", 6, "Area of parm", "Length of SU",
         [](const V& n, double& an1, double& an2) {
             an1 = n[0] * n[2];
             an2 = n[0] * n[2] / n[1];
             return pqrs(n[2], n[1], n[0]);
         }},
        {"type 5",
         "PQRS is a parallelogram of area " + CR + "# cm . ST = # cm and PS = # cm. Find" + CR +
             "   (i) the length of SU and" + CR + "  (ii) the perimeter of the parallelogram.",
         "Parm2", 6, "Length of SU", "Perimeter",
         [](const V& n, double& an1, double& an2) {
             const double PQ = tenthOf(n[0] / n[1]);
             an1 = n[0] / n[2];
             an2 = 2 * (PQ + n[2]);
             return pqrs(n[1], n[2], PQ);
         }},
        {"type 6",
         "ABCD is a parallelogram. AB = # cm, BC = # cm and AH = # cm. Find" + CR +
             "   (i) the area of the parallelogram and" + CR + "  (ii) the length of BK.",
         "Parm3", 7, "Area of parm", "Length of BK",
         [](const V& n, double& an1, double& an2) {
             an1 = n[1] * n[2];
             an2 = n[1] * n[2] / n[0];
             return pqrs(n[2], n[0], n[1]);
         }},
        {"type 7",
         "The area of parallelogram ABCD is" + CR + "# cm . AB = # cm and AH = # cm. Find" + CR +
             "  (a) the length, BC and" + CR + "  (b) the length of BK.",
         "Parm3", 7, "Length of BC", "Length of BK",
         [](const V& n, double& an1, double& an2) {
             const double BC = tenthOf(n[0] / n[2]);
             an1 = BC;
             an2 = n[0] / n[1];
             return pqrs(n[2], n[1], BC);
         }},
        {"type 8",
         "The perimeter of parallelogram ABCD is # cm. AB = # cm and AH = # cm. Find" + CR +
             "  (a) the length of BC and" + CR + "  (b) the length of BK.",
         "Parm3", 7, "Length of BC", "Length of BK",
         [](const V& n, double& an1, double& an2) {
             const double BC = tenthOf((n[0] - 2 * n[1]) / 2);
             an1 = BC;
             an2 = BC * n[2] / n[1];
             return pqrs(n[2], n[1], BC);
         }},
        {"easy type 2", kABCD_DP_Q.arg("#", "#", "#"), "Parm4", 55, "Area of parm", "Perimeter",
         [](const V& n, double& an1, double& an2) {
             an1 = n[1] * n[2];
             an2 = 2 * (n[0] + n[1]);
             return drawable(n[2], n[0], n[1], 9, 14, 2.5, 4, 1, 6, true)
                        ? QString()
                        : QStringLiteral("no draws make this parallelogram");
         }},
    };
}

const QStringList kAverageTypes = {"type 1", "type 2", "type 3", "type 4",
                                   "type 5", "type 6", "type 7", "type 8"};
const QStringList kEasyTypes = {"type 1", "easy type 2"};

} // namespace

class TestSumsParallelograms : public QObject {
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
        checkFirstSum(2, averageCases()[row], areas);
    }

    void easyTypes_data() {
        addIndexRows(easyCases());
    }
    void easyTypes() {
        QFETCH(int, row);
        SumAreas areas;
        checkFirstSum(2, easyCases()[row], areas);
    }

    // A repeated Easy question starts again at the selector, so it may change type; the new
    // type writes every label and place afresh.
    void easyRedrawStartsAtTheSelector() {
        Module1::moduleStart();
        SumAreas areas;
        const Case& first = easyCases()[0];
        const Case& second = easyCases()[1];
        makeScripted(2, first, areas);
        Case again{"repeat, then ABCD", true, first.draws, {}};
        again.draws.insert(again.draws.end(), second.draws.begin(), second.draws.end());
        makeScripted(2, again, areas);
        QCOMPARE(Module1::N, 2);
        checkRecord(second.expected);
    }

    // In the Easy ABCD the slanted side BC falls short of CD only for five combinations of
    // draws, all with DP at most 9.1; every other BC is the rounded hypotenuse as drawn.
    void easyLengtheningHappensForFiveDraws() {
        using namespace Module1;
        SumAreas areas;
        QStringList lengthened;
        for (int dp = 90; dp <= 92; ++dp)
            for (int ap = 25; ap <= 40; ++ap)
                for (int pb = 10; pb <= 60; ++pb) {
                    moduleStart();
                    const Case c{"", true, {0.5, heightDP(dp / 10.0), partAP(ap / 10.0), partPB(pb / 10.0)}, {}};
                    makeScripted(2, c, areas);
                    if (QTest::currentTestFailed()) return;
                    const double DP = dp / 10.0, AP = ap / 10.0;
                    const double hyp = numbers::RoundTo(std::sqrt(DP * DP + AP * AP), 2);
                    if (length[1] != numbers::Str(hyp) + " cm")
                        lengthened << QStringLiteral("%1/%2/%3").arg(dp / 10.0).arg(ap / 10.0).arg(pb / 10.0);
                }
        QCOMPARE(lengthened, QStringList({"9/3.8/6", "9/3.9/6", "9/4/5.9", "9/4/6", "9.1/4/6"}));
    }

    void independentRecomputation_data() {
        addLevelRows();
    }
    // Every answer worked out again from the question's own numbers, over 4000 sums a level,
    // each question's figure checked to be one the draws can make.
    void independentRecomputation() {
        QFETCH(bool, easy);
        recomputeAll(2, easy, only(models(), easy ? kEasyTypes : kAverageTypes), 20);
    }

    void selectorShares_data() {
        addLevelRows();
    }
    void selectorShares() {
        QFETCH(bool, easy);
        std::map<QString, double> shares;
        if (easy) shares = {{"type 1", 0.5}, {"easy type 2", 0.5}};
        else
            for (const QString& t : kAverageTypes) shares[t] = 1.0 / 8;
        checkSelectorShares(2, easy, models(), 4000, shares, 0.03);
    }

    void practiceHasNoRepeats_data() {
        addLevelSeedRows({11, 12, 13}, {11, 12, 13});
    }
    void practiceHasNoRepeats() {
        QFETCH(bool, easy);
        QFETCH(unsigned long long, seed);
        checkNoRepeats({2}, easy, seed);
    }
};

QTEST_MAIN(TestSumsParallelograms)
#include "test_sums_parallelograms.moc"
