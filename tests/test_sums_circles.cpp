// The circle sums (topic 5) at both levels: every question type with scripted draws, the
// common draw's edges, the duplicate redraw, the π glyph's place, an independent recomputation
// of the answers from the question texts, and the selector's shares.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "sums/sum_start.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QSet>
#include <QtTest>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace testing_support;

namespace {

const QString CR = QString(QChar(13));

// The draw that makes Round(draw * span + 10) / 10 equal `value` (a radius of one decimal).
double radiusDraw(double value, double span) {
    const double d = (value * 10 - 10) / span;
    return d >= 1 ? 0.9999 : d;
}
double firstRadius(double value) { return radiusDraw(value, 140); }   // a2: 1.0 to 15.0
double secondRadius(double value) { return radiusDraw(value, 110); }  // d: 1.0 to 12.0
// The Average selector draw that picks type k (1 to 9), taken in the middle of its band.
double averageType(int k) { return (k - 0.5) / 9; }

// A label and where it stands; rightEdge > 0 means right-aligned so that it ends there.
using Label = LabelAt;

struct CircleCase {
    const char* name;
    bool easy;
    double a2, d;    // the two radius draws
    double selector; // the selector draw
    const char* question;
    const char* figure;
    int help;
    const char* caption1;
    const char* caption2;
    const char* power1;
    const char* power2;
    const char* pow1;
    const char* powXstr;  // nullptr: not written (empty on a first attempt)
    const char* powYstr;
    Label length, breadth, heigh;
    const char* extra;
    const char* answer1;
    const char* answer2;
};

const CircleCase kCases[] = {
    {"type 1, r = 7", false, 7.0, 3.0, averageType(1),
     "The radius of a circle is 7 cm. Calculate\r  (a) the circumference and\r  (b) the area of the circle.\r(Take     = 3.142.)",
     "Circle1", 15, "Circumference", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"7 cm", 28, 46}, "", "43.99", "153.96"},
    {"type 2, r = 7", false, 3.0, 7.0, averageType(2),
     "The area of a circle is 153.96 cm . Calculate\r  (a) the radius and\r  (b) the circumference of the circle.\r(Take     = 3.142.)",
     "Circle1", 15, "Radius", "Circumference", "", "", "2", "The area of a circle is 153.96 cm",
     "The area of a circle is 153.96 cm", {"2", 89, 40}, {"Area 153.96 cm", 0, 42, 89}, {"r", 38, 58}, "",
     "7", "43.99"},
    {"type 2, r = 13: a whole area", false, 13.0, 2.5, averageType(2),
     "The area of a circle is 531 cm . Calculate\r  (a) the radius and\r  (b) the circumference of the circle.\r(Take     = 3.142.)",
     "Circle1", 15, "Radius", "Circumference", "", "", "2", "The area of a circle is 531 cm",
     "The area of a circle is 531 cm", {"2", 89, 40}, {"Area 531 cm", 0, 42, 89}, {"r", 38, 58}, "",
     "13", "81.69"},
    {"type 3, r = 7", false, 7.0, 3.0, averageType(3),
     "The circumference of a circle is 43.99 cm. Calculate\r  (a) the radius and\r  (b) the area of the circle.\r(Take     = 3.142.)",
     "Circle1", 15, "Radius", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"Cir: 43.99 cm", 34, 40}, {"r", 38, 58}, "", "7", "153.96"},
    {"type 4, r = 5.3", false, 5.3, 2.4, averageType(4),
     "The diameter of the semicircle is \r10.6 cm. Find\r   (i) the perimeter and\r  (ii) the area of the semicircle.\r(Take     = 3.142.)",
     "Circle2", 16, "Perimeter", "Area", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"10.6 cm", 50, 57}, "", "27.25", "44.13"},
    {"type 5, r = 5.3: radius worked back differs", false, 5.3, 2.4, averageType(5),
     "Given that area of a semicircle is \r44 cm , find\r  (a) its radius and\r  (b) its perimeter.\r(Take     = 3.142.)",
     "Circle2", 16, "Radius", "Perimeter", "", "", "2", "44 cm", "Given that area of a semicircle is \r44 cm",
     {"", 0, 0}, {"Area: 44 cm", 0, 55, 87}, {"2", 87, 53}, "Area: 44 cm", "5.29", "27.20"},
    {"type 5, r = 12.7: half area", false, 12.7, 2.4, averageType(5),
     "Given that area of a semicircle is \r253.5 cm , find\r  (a) its radius and\r  (b) its perimeter.\r(Take     = 3.142.)",
     "Circle2", 16, "Radius", "Perimeter", "", "", "2", "253.5 cm",
     "Given that area of a semicircle is \r253.5 cm", {"", 0, 0}, {"Area: 253.5 cm", 0, 55, 87}, {"2", 87, 53},
     "Area: 253.5 cm", "12.70", "65.30"},
    {"type 6, r = 5.3", false, 5.3, 2.4, averageType(6),
     "The perimeter of a semicircle is \r16.5 cm. Find\r  (a) the radius and\r  (b) the area of the semicircle.\r(Take     = 3.142.)",
     "Circle2", 16, "Radius", "Area", "", "2", "", nullptr, nullptr,
     {"r", 42, 70}, {"Per: 16.5 cm", 36, 54}, {"r", 78, 70}, "", "3.21", "16.19"},
    {"type 6, r = 1.1: smallest", false, 1.0, 1.1, averageType(6),
     "The perimeter of a semicircle is \r3.5 cm. Find\r  (a) the radius and\r  (b) the area of the semicircle.\r(Take     = 3.142.)",
     "Circle2", 16, "Radius", "Area", "", "2", "", nullptr, nullptr,
     {"r", 42, 70}, {"Per: 3.5 cm", 36, 54}, {"r", 78, 70}, "", ".68", ".73"},
    {"type 6, r = 15: largest", false, 15.0, 4.0, averageType(6),
     "The perimeter of a semicircle is \r47 cm. Find\r  (a) the radius and\r  (b) the area of the semicircle.\r(Take     = 3.142.)",
     "Circle2", 16, "Radius", "Area", "", "2", "", nullptr, nullptr,
     {"r", 42, 70}, {"Per: 47 cm", 36, 54}, {"r", 78, 70}, "", "9.14", "131.24"},
    {"type 7, r = 5.3, s = 2.4", false, 2.4, 5.3, averageType(7),
     "In the figure, the radius of the small circle is 2.4 cm. The radius of the big circle is 5.3 cm. Find the\r  (i) circumference of the big circle,\r (ii) area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Circumference", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"2.4", 63, 47}, {"5.3", 79, 67}, "", "33.31", "70.16"},
    {"type 7, thinnest ring", false, 1.0, 1.1, averageType(7),
     "In the figure, the radius of the small circle is 1 cm. The radius of the big circle is 1.1 cm. Find the\r  (i) circumference of the big circle,\r (ii) area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Circumference", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"1", 63, 47}, {"1.1", 79, 67}, "", "6.91", ".66"},
    {"type 7, both draws 12: tie", false, 12.0, 12.0, averageType(7),
     "In the figure, the radius of the small circle is 12 cm. The radius of the big circle is 13 cm. Find the\r  (i) circumference of the big circle,\r (ii) area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Circumference", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"12", 63, 47}, {"13", 79, 67}, "", "81.69", "78.55"},
    {"type 7, both draws 1: tie", false, 1.0, 1.0, averageType(7),
     "In the figure, the radius of the small circle is 1 cm. The radius of the big circle is 2 cm. Find the\r  (i) circumference of the big circle,\r (ii) area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Circumference", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"1", 63, 47}, {"2", 79, 67}, "", "12.57", "9.43"},
    {"type 8, r = 5.3, s = 2.4", false, 5.3, 2.4, averageType(8),
     "In the figure, the circumference of the big circle is 33.31 cm. The radius of the small circle is 2.4 cm. Find \r  (i) the radius of the big circle,\r (ii) the area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Radius", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"2.4", 63, 47}, {"C: 33.31", 76, 95}, "", "5.30", "70.16"},
    {"type 8, r = 15", false, 15.0, 2.4, averageType(8),
     "In the figure, the circumference of the big circle is 94.26 cm. The radius of the small circle is 2.4 cm. Find \r  (i) the radius of the big circle,\r (ii) the area of the shaded ring.\r(Take     = 3.142.)",
     "Circle3", 17, "Radius", "Area of ring", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"2.4", 63, 47}, {"C: 94.26", 76, 95}, "", "15.00", "688.85"},
    {"type 9, r = 5.3, s = 2.4", false, 5.3, 2.4, averageType(9),
     "In the figure, the area of the shaded \rpart is 70.16 cm . The radius of the small circle is 2.4 cm. Find \r  (i) the area of the small circle,\r (ii) the radius of the big circle.\r(Take     = 3.142.)",
     "Circle3", 17, "Area", "Radius", "2", "", "2", "part is 70.16 cm",
     "In the figure, the area of the shaded \rpart is 70.16 cm", {"", 0, 0}, {"2.4", 61, 47},
     {"Area: 70.16", 33, 81}, "", "18.10", "5.30"},
    {"type 9, thinnest ring", false, 1.0, 1.1, averageType(9),
     "In the figure, the area of the shaded \rpart is 0.66 cm . The radius of the small circle is 1 cm. Find \r  (i) the area of the small circle,\r (ii) the radius of the big circle.\r(Take     = 3.142.)",
     "Circle3", 17, "Area", "Radius", "2", "", "2", "part is 0.66 cm",
     "In the figure, the area of the shaded \rpart is 0.66 cm", {"", 0, 0}, {"1", 61, 47},
     {"Area: 0.66", 33, 81}, "", "3.14", "1.10"},
    // Easy level, π = 3.14; the selector is Rnd() * 10.
    {"easy type 1, r = 7", true, 7.0, 3.0, 0.2,
     "The radius of a circle is 7 cm. Calculate\r  (a) the circumference and\r  (b) the area of the circle.\r(Take     = 3.14.)",
     "Circle1", 15, "Circumference", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"7 cm", 28, 46}, "", "43.96", "153.86"},
    {"easy type 2, r = 7", true, 7.0, 3.0, 0.6,
     "The diameter of a circle is 14 cm. Calculate\r  (a) its circumference and\r  (b) its area.\r(Take     = 3.14.)",
     "Circle9", 155, "Circumference", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"14 cm", 45, 45}, "", "43.96", "153.86"},
    {"easy type 2, r = 7.3", true, 7.3, 3.0, 0.6,
     "The diameter of a circle is 14.6 cm. Calculate\r  (a) its circumference and\r  (b) its area.\r(Take     = 3.14.)",
     "Circle9", 155, "Circumference", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"14.6 cm", 45, 45}, "", "45.84", "167.33"},
    {"easy type 2, r = 15", true, 15.0, 3.0, 0.6,
     "The diameter of a circle is 30 cm. Calculate\r  (a) its circumference and\r  (b) its area.\r(Take     = 3.14.)",
     "Circle9", 155, "Circumference", "Area of circle", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"30 cm", 45, 45}, "", "94.20", "706.50"},
    {"easy type 3, r = 7", true, 7.0, 3.0, 0.9,
     "The diameter of the semicircle is \r14 cm. Find\r   (i) the perimeter and\r  (ii) the area of the semicircle.\r(Take     = 3.14.)",
     "Circle2", 16, "Perimeter", "Area", "", "2", "", nullptr, nullptr,
     {"", 0, 0}, {"", 0, 0}, {"14 cm", 50, 57}, "", "35.98", "76.93"},
};

} // namespace

class TestSumsCircles : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<SumAreas> areas;

    // One sum of a fresh practice (or the next of this one) with the given draws after the
    // topic draw.
    void nextSum(bool easy, std::vector<double> draws) {
        scriptedSum(5, easy, std::move(draws), *areas);
    }

    void freshPractice() {
        Module1::moduleStart();
        areas = std::make_unique<SumAreas>();
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        useScratchResources();
    }

    void questionTypes_data() {
        addIndexRows(kCases);
    }

    void questionTypes() {
        QFETCH(int, row);
        const CircleCase& c = kCases[row];
        freshPractice();
        makeFirstSum(5, c.easy, {firstRadius(c.a2), secondRadius(c.d), c.selector}, *areas);
        using namespace Module1;
        const QString question = QString::fromUtf8(c.question);
        checkSumRow({.question = question, .figure = c.figure, .help = c.help, .caption1 = c.caption1,
                     .pow1a = c.power1, .caption2 = c.caption2, .pow2a = c.power2, .pow1 = c.pow1,
                     .length = c.length, .breadth = c.breadth, .heigh = c.heigh,
                     .powXstr = c.powXstr ? QString::fromUtf8(c.powXstr) : QString(),
                     .powYstr = c.powYstr ? QString::fromUtf8(c.powYstr) : QString(), .extra = c.extra,
                     .answer1 = c.answer1, .answer2 = c.answer2, .pi = QStringLiteral("π"),
                     .piXstr = QStringLiteral("(Take "), .piYstr = throughTake(question)});
        if (QTest::currentTestFailed()) return;
        // The π glyph is drawn on the pi gap; its line is the question's last line, however the
        // lines above wrap.
        checkPiGlyphInk(areas->canvas2.ink(), PiX[N], PiY[N]);
        QCOMPARE(PiY[N], anchorY(Q[N]));
    }

    // The π glyph stands at the same x in every sum; only its line changes with the text.
    void piXIsTheSameForEverySum() {
        freshPractice();
        seedDraws(11);
        QSet<int> xs, ys;
        for (int i = 0; i < 60; ++i) {
            session::makeSum({5}, i % 2 == 1, areas->canvases);
            xs.insert(Module1::PiX[Module1::N]);
            ys.insert(Module1::PiY[Module1::N]);
        }
        QCOMPARE(xs.size(), 1);
        QVERIFY(ys.size() > 1);
    }

    // Strict tests on the raw selector: exactly k picks the next type.
    void selectorBounds_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("draw");
        QTest::addColumn<double>("bound");  // the selector value the draw makes exactly, or -1
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("opening");
        QTest::newRow("0 picks type 1") << false << 0.0 << 0.0 << 15 << "The radius";
        QTest::newRow("1 picks type 2") << false << 1.0 / 9 << 1.0 << 15 << "The area of a circle";
        QTest::newRow("3 picks type 4") << false << 3.0 / 9 << 3.0 << 16 << "The diameter of the semicircle";
        QTest::newRow("6 picks type 7") << false << 6.0 / 9 << 6.0 << 17 << "In the figure, the radius";
        QTest::newRow("8 picks type 9") << false << 8.0 / 9 << 8.0 << 17 << "In the figure, the area";
        QTest::newRow("just below 9 picks type 9") << false << 0.99999 << -1.0 << 17 << "In the figure, the area";
        QTest::newRow("easy: 4 picks type 2") << true << 0.4 << 4.0 << 155 << "The diameter of a circle";
        QTest::newRow("easy: just below 4 picks type 1") << true << 0.39999 << -1.0 << 15 << "The radius";
        QTest::newRow("easy: 8 picks type 3") << true << 0.8 << 8.0 << 16 << "The diameter of the semicircle";
    }

    void selectorBounds() {
        QFETCH(bool, easy);
        QFETCH(double, draw);
        QFETCH(double, bound);
        QFETCH(int, help);
        QFETCH(QString, opening);
        freshPractice();
        nextSum(easy, {firstRadius(5.0), secondRadius(3.0), draw});
        // The row shows a strict test only if the selector value is the bound itself.
        if (bound >= 0) QVERIFY2(Module1::a == bound, qPrintable(QString::number(Module1::a, 'g', 17)));
        QVERIFY2(Module1::Q[1].startsWith(opening), qPrintable(Module1::Q[1]));
        QCOMPARE(Module1::w, help);
    }

    // A question equal to an earlier one, letter case aside, is thrown away: a new common draw
    // and a new type are made. Slots the kept type leaves alone hold the thrown attempt's.
    void duplicateRedraw() {
        freshPractice();
        nextSum(false, {firstRadius(7.0), secondRadius(3.0), averageType(2)});
        QCOMPARE(Module1::Q[1].left(27), QStringLiteral("The area of a circle is 153"));
        // Sum 1 is shown in capitals: the second sum's first attempt equals it, case aside.
        Module1::Q[1] = Module1::Q[1].toUpper();
        nextSum(false, {firstRadius(7.0), secondRadius(3.0), averageType(2),
                        firstRadius(5.0), secondRadius(3.0), averageType(1)});
        using namespace Module1;
        QCOMPARE(N, 2);
        QCOMPARE(Flag, 0);
        QCOMPARE(Q[2], QStringLiteral("The radius of a circle is 5 cm. Calculate\r  (a) the circumference "
                                      "and\r  (b) the area of the circle.\r(Take     = 3.142.)"));
        QCOMPARE(Ans1[2], QStringLiteral("31.42"));
        QCOMPARE(Ans2[2], QStringLiteral("78.55"));
        QCOMPARE(w, 15);
        QCOMPARE(Pow1[2], QString());
        QCOMPARE(length[2], QString());
        QCOMPARE(breadth[2], QString());
        // Left behind by the thrown type 2 attempt; measured, but nothing is drawn from them.
        QCOMPARE(PowXstr[2], QStringLiteral("The area of a circle is 153.96 cm"));
        QCOMPARE(xldisplay[2], 89);
        QCOMPARE(yldisplay[2], 40);
        QCOMPARE(PowX[2], anchorX(PowXstr[2]));
        QCOMPARE(PiY[2], anchorY(throughTake(Q[2])));
    }

    // Every expected answer, worked again from the numbers the question states with the π it
    // states, over thousands of sums of both levels.
    void answersFollowFromTheQuestion_data() {
        addLevelRows();
    }

    void answersFollowFromTheQuestion() {
        QFETCH(bool, easy);
        // A pattern is literal text in which "#" stands for a number; the question opens with it.
        auto rx = [](const QString& pattern) { return numbersPattern(pattern, false); };
        struct Kind {
            QRegularExpression pattern;
            const char* figure;
            int help;
            QString unit2Power;
            std::function<std::pair<double, double>(double, double, double)> answers;  // (x, y, π)
        };
        auto R2 = [](double x) { return numbers::RoundTo(x, 2); };
        // The gaps of the raised digit are written in the patterns exactly as the questions hold them.
        const std::vector<Kind> kinds = {
            {rx("The radius of a circle is # cm. Calculate"), "Circle1", 15, "2",
             [](double r, double, double pi) { return std::pair{2 * pi * r, pi * r * r}; }},
            {rx("The area of a circle is # cm . Calculate"), "Circle1", 15, "",
             [R2](double A, double, double pi) {
                 const double r = R2(std::sqrt(A / pi));
                 return std::pair{r, 2 * pi * r};
             }},
            {rx("The circumference of a circle is # cm. Calculate"), "Circle1", 15, "2",
             [R2](double C, double, double pi) {
                 const double r = R2(C / 2 / pi);
                 return std::pair{r, pi * r * r};
             }},
            {rx("The diameter of the semicircle is \r# cm. Find"), "Circle2", 16, "2",
             [](double D, double, double pi) {
                 const double r = D / 2;
                 return std::pair{2 * pi * r / 2 + r * 2, pi * r * r / 2};
             }},
            {rx("Given that area of a semicircle is \r# cm , find"), "Circle2", 16, "",
             [R2](double S, double, double pi) {
                 const double q = R2(std::sqrt(S * 2 / pi));
                 return std::pair{q, pi * q + 2 * q};
             }},
            {rx("The perimeter of a semicircle is \r# cm. Find"), "Circle2", 16, "2",
             [R2](double P, double, double pi) {
                 const double q = R2(P / (pi == 3.142 ? 5.142 : pi + 2));
                 return std::pair{q, pi * q * q / 2};
             }},
            {rx("In the figure, the radius of the small circle is # cm. The radius of the big circle is # cm."),
             "Circle3", 17, "2",
             [](double s, double r, double pi) { return std::pair{2 * pi * r, pi * r * r - pi * s * s}; }},
            {rx("In the figure, the circumference of the big circle is # cm. The radius of the small circle is # cm."),
             "Circle3", 17, "2",
             [R2](double K, double s, double pi) {
                 const double r = R2(K / 2 / pi);  // the big radius as the pupil finds it
                 return std::pair{K / 2 / pi, pi * r * r - pi * s * s};
             }},
            {rx("In the figure, the area of the shaded \rpart is # cm . The radius of the small circle is # cm."),
             "Circle3", 17, "",
             [R2](double ring, double s, double pi) {
                 const double small = R2(pi * s * s);
                 return std::pair{small, std::sqrt((ring + small) / pi)};
             }},
            {rx("The diameter of a circle is # cm. Calculate"), "Circle9", 155, "2",
             [](double D, double, double pi) {
                 const double r = D / 2;
                 return std::pair{2 * pi * r, pi * r * r};
             }},
        };
        // Which kind the sum just made is (from 1), after every check of it.
        auto recheck = [&](int& kindNumber) {
            using namespace Module1;
            const QString& q = Q[N];
            const double piValue = statedPi(q);
            QVERIFY2(piValue != 0, qPrintable(q));
            QCOMPARE(piValue, easy ? 3.14 : 3.142);
            QRegularExpressionMatch m;
            const Kind* const matched = firstMatching(kinds, &Kind::pattern, q, m);
            QVERIFY2(matched, qPrintable(q));
            const Kind& kind = *matched;
            const int found = int(matched - kinds.data());
            kindNumber = found + 1;
            const double x = m.captured(1).toDouble();
            const double y = m.lastCapturedIndex() >= 2 ? m.captured(2).toDouble() : 0;
            const auto [an1, an2] = kind.answers(x, y, piValue);
            QVERIFY2(Ans1[N] == numbers::expectedAnswerText(an1, QStringLiteral("cm")) &&
                         Ans2[N] == numbers::expectedAnswerText(an2, QStringLiteral("cm")),
                     qPrintable(QStringLiteral("%1\nexpected %2 / %3, got %4 / %5")
                                    .arg(q, numbers::expectedAnswerText(an1, "cm"),
                                         numbers::expectedAnswerText(an2, "cm"), Ans1[N], Ans2[N])));
            QCOMPARE(pictureName(Fig[N]), QString::fromUtf8(kind.figure));
            QCOMPARE(w, kind.help);
            QCOMPARE(Pow2a[N], kind.unit2Power);
            QCOMPARE(Unit1[N], QStringLiteral("cm"));
            QCOMPARE(PiYstr[N], throughTake(q));
        };

        freshPractice();
        const TypeCounts seen = checkSeededRun(5, easy, easy ? 2027 : 1931, 6000, questionCheck(recheck), *areas);
        if (QTest::currentTestFailed()) return;
        // Every type of the level came up.
        QCOMPARE(int(seen.types.size()), easy ? 3 : 9);
    }

    // 200 sums of one practice never repeat a question, case aside, and are made quickly.
    void twoHundredSumsWithoutRepeats_data() {
        addLevelSeedRows({5}, {6, 77});
    }

    void twoHundredSumsWithoutRepeats() {
        QFETCH(bool, easy);
        QFETCH(unsigned long long, seed);
        freshPractice();
        checkPracticeWithoutRepeats({5}, easy, seed, *areas, Timing::WithinASecond);
    }

    // The selectors' shares: Easy 4, 4 and 2 in ten; Average one in nine each. Each sum opens a
    // practice of its own so that no redraw bends the shares.
    void selectorShares_data() {
        addLevelRows();
    }

    void selectorShares() {
        QFETCH(bool, easy);
        freshPractice();
        // The type from the opening of the question text.
        static const QStringList openings = {
            "The radius of a circle", "The area of a circle", "The circumference of a circle",
            "The diameter of the semicircle", "Given that area", "The perimeter of a semicircle",
            "In the figure, the radius", "In the figure, the circumference", "In the figure, the area",
            "The diameter of a circle"};
        const TypeCounts counts = countFirstSums(
            5, easy, easy ? 404 : 303, 9000,
            [] {
                const QString& q = Module1::Q[1];
                int type = 0;
                for (int k = 0; k < openings.size(); ++k)
                    if (q.startsWith(openings[k])) type = k + 1;
                if (type == 0) QTest::qFail(qPrintable(q), __FILE__, __LINE__);
                return type;
            },
            *areas);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(int(counts.types.size()), easy ? 3 : 9);
        auto openingOf = [](int type) { return openings[type - 1]; };
        if (easy) {
            checkShares(counts, std::map<int, double>{{1, 0.4}, {10, 0.4}, {4, 0.2}}, 0.03, openingOf);
        } else {
            std::map<int, double> shares;
            for (int k = 1; k <= 9; ++k) shares[k] = 1.0 / 9;
            checkShares(counts, shares, 0.025, openingOf);
        }
    }

    // The common draw's range: the draws of one decimal, a2 from 1.0 to 15.0 and d from 1.0 to
    // 12.0, raised by 1 only on a tie; s the smaller, never equal to r.
    void radiiStayInRange() {
        seedDraws(99);
        for (int i = 0; i < 3000; ++i) {
            freshPractice();
            session::makeSum({5}, i % 2 == 0, areas->canvases);
            const double a2 = Module1::a2, d = Module1::d;
            QVERIFY(oneDecimal(a2) && oneDecimal(d));
            QVERIFY(a2 >= 1.0 && a2 <= 15.0);
            QVERIFY(d >= 1.0 && (d <= 12.0 || d == a2 + 1));
            QVERIFY(a2 != d);
            QCOMPARE(Module1::bread, std::min(a2, d));
            QVERIFY(std::max(a2, d) >= 1.1);
        }
    }
};

QTEST_MAIN(TestSumsCircles)
#include "test_sums_circles.moc"
