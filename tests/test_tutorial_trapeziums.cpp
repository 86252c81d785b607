// The teaching pages of trapeziums as the pupil meets them: the revision page Revision4 and the
// help windows 12 to 14, opened by class name, by "Teach Me" and by "Help Me" in the main
// window, walked with Next and Back along the tour, their texts word for word with blanks and
// line breaks counted, the halves and raised 2s over the blanks their formulae leave, the
// eleven reveal steps of Revision4 with their drawings, and the figures.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QtTest>

using namespace toolkit;
using namespace page_checks;

namespace {

const QStringList kPages = {"Revision4", "HelpWindow12", "HelpWindow13", "HelpWindow14"};

// Every text label of the four pages, word for word, blanks counted.
const TextRow kTexts[] = {
    {"Revision4", "StaticText2", "[There is no special formula for the perimeter of a trapezium. It follows the general formula for all polygons.]"},
    {"Revision4", "StaticText3", "Perimeter of the trapezium \r       = Sum of all the 4 sides\r       = AB + BC + CD + DA\r  "},
    {"Revision4", "StaticText15", "Trapeziums"},
    {"Revision4", "StaticText1", "Consider the Trapezium ABCD."},
    {"Revision4", "StaticText9", "Perimeter of a trapezium \r                      = Sum of the 4 sides"},
    {"Revision4", "StaticText10", "Consider the Trapezium PQRS."},
    {"Revision4", "StaticText12", "Area of Trapezium \r        =  Area of Triangle PQS + Area of Triangle QRS"},
    {"Revision4", "StaticText5", "=    x PQ x SH +     x SR x KQ"},
    {"Revision4", "StaticText26", "2"},
    {"Revision4", "StaticText28", "2"},
    {"Revision4", "StaticText7", "=    x a x h  +     x b x h"},
    {"Revision4", "StaticText30", "2"},
    {"Revision4", "StaticText6", "2"},
    {"Revision4", "StaticText27", "1"},
    {"Revision4", "StaticText29", "1"},
    {"Revision4", "StaticText31", "1"},
    {"Revision4", "StaticText8", "1"},
    {"Revision4", "StaticText11", "=    (a + b) x h"},
    {"Revision4", "StaticText14", "2"},
    {"Revision4", "StaticText16", "1"},
    {"Revision4", "StaticText13", "Note:  a and b are the parallel sides and\r            h is the height of the trapezium."},
    {"Revision4", "StaticText17", "=   (Sum of parallel sides) x Height"},
    {"Revision4", "StaticText32", "2"},
    {"Revision4", "StaticText33", "1"},
    {"Revision4", "StaticText19", "[Take out the common factors.]"},
    {"Revision4", "StaticText18", "Area of trapezium "},
    {"Revision4", "StaticText4", "The line SQ divides the trapezium into two triangles.\r"},
    {"Revision4", "StaticText20", "Perimeter of a polygon = Sum of all its sides."},
    {"HelpWindow12", "StaticText1", "PQRS is a trapezium in which PQ = 7.2 cm, QR = 17.7 cm, RS = 9 cm, PS = 9.3 cm and \rST = 6.8 cm. Find\r   (i) the area and\r  (ii) the perimeter of the trapezium."},
    {"HelpWindow12", "StaticText41", "Example 1"},
    {"HelpWindow12", "StaticText4", "Example 2"},
    {"HelpWindow12", "StaticText2", "PQRS is a trapezium. Its area is 79.56 cm . \rPQ = 9.1 cm, QR = 34 cm, RS = 13.2 cm and PS = 12.8 cm. Find\r   (i) the length of ST and\r  (ii) the perimeter of the trapezium."},
    {"HelpWindow12", "StaticText5", "(i)   Area of trapezium =    (Sum of parallel sides) x Height"},
    {"HelpWindow12", "StaticText8", "Solution 1"},
    {"HelpWindow12", "StaticText9", "Solution 2"},
    {"HelpWindow12", "StaticText10", "The area of the trapezium PQRS is 201.04 cm . \rPQ = 12.6 cm, RS = 14.5 cm, PS = 10.5 cm and \rST = 11.2 cm. Find\r   (i) the length of QR and\r  (ii) the perimeter of the trapezium."},
    {"HelpWindow12", "StaticText11", "Example 3"},
    {"HelpWindow12", "StaticText13", "Solution 3"},
    {"HelpWindow12", "StaticText15", "Trapeziums"},
    {"HelpWindow12", "StaticText17", "(i)     (Sum of parallel sides) x Height = Area of trapezium\r                                 (PS + QR) x ST = Area of trap. x 2\r                             (10.5 + QR) x 11.2 = 201.04 x 2\r                                        (10.5 + QR) = 201.04 x 2 ÷ 11.2\r                                           10.5 + QR = 35.9\r                                                      QR = 35.9 – 10.5\r                                                             = 25.4 cm    (Answer)"},
    {"HelpWindow12", "StaticText18", "(ii)   Perimeter of trapezium = PQ + QR + RS + PS\r                                             = 9.1 + 34 + 13.2+ 12.8\r                                             = 69.1 cm      (Answer)"},
    {"HelpWindow12", "StaticText14", "2"},
    {"HelpWindow12", "StaticText19", "1"},
    {"HelpWindow12", "StaticText22", "2"},
    {"HelpWindow12", "StaticText23", "2"},
    {"HelpWindow12", "StaticText7", "(i)     (Sum of parallel sides) x Height = Area of trapezium\r                                  (PS + QR) x ST = Area of trap. x 2\r                                 (12.8 + 34) x ST = 79.56 x 2\r                                            46.8 x ST = 159.12\r                                                       ST = 159.12 ÷ 46.8\r                                                             = 3.4 cm    (Answer)"},
    {"HelpWindow12", "StaticText24", "1"},
    {"HelpWindow12", "StaticText12", "(ii)     Perimeter of trapezium = PQ + QR + RS + PS\r                                              = 12.6 + 25.4 + 14.5 + 10.5\r                                              = 63 cm      (Answer)"},
    {"HelpWindow12", "StaticText6", "(ii)   Perimeter of trapezium = PQ + QR + RS + PS\r                                             = 7.2 + 17.7 + 9 + 9.3\r                                             = 43.2 cm      (Answer)"},
    {"HelpWindow12", "StaticText20", "2"},
    {"HelpWindow12", "StaticText31", "1"},
    {"HelpWindow12", "StaticText16", "2"},
    {"HelpWindow12", "StaticText21", "= (PS+QR) x ST ÷ 2\r= (9.3 + 17.7) x 6.8 ÷ 2\r= 27 x 6.8 ÷ 2\r= 91.8 cm    (Answer)"},
    {"HelpWindow12", "StaticText3", "2"},
    {"HelpWindow13", "StaticText1", "ABCD is a trapezium. Given that \rAB = 25.7 cm, BC = 16.5 cm, CD = 13.2 cm and AD = 10.8 cm, find\r  (a) the area and\r  (b) the perimeter of the trapezium."},
    {"HelpWindow13", "StaticText41", "Example 4"},
    {"HelpWindow13", "StaticText4", "Example 5"},
    {"HelpWindow13", "StaticText2", "ABCD is a trapezium with an area of 97.9 cm . Given that AB =16.9 cm, BC = 14.8 cm and \rAD = 8.9 cm, find\r  (a) the length of CD and\r  (b) the perimeter of the trapezium."},
    {"HelpWindow13", "StaticText5", "(a)   Area of trapezium =    (Sum of parallel sides) x Height"},
    {"HelpWindow13", "StaticText8", "Solution 4"},
    {"HelpWindow13", "StaticText9", "Solution 5"},
    {"HelpWindow13", "StaticText11", "Example 6"},
    {"HelpWindow13", "StaticText13", "Solution 6"},
    {"HelpWindow13", "StaticText15", "Trapeziums"},
    {"HelpWindow13", "StaticText18", "(b)   Perimeter of trapezium = AB + BC + CD + AD\r                                             = 16.9 + 14.8 + 5.1+ 8.9\r                                             = 45.7 cm      (Answer)"},
    {"HelpWindow13", "StaticText14", "2"},
    {"HelpWindow13", "StaticText19", "1"},
    {"HelpWindow13", "StaticText7", "(a)    (Sum of parallel sides) x height = Area of trapezium\r                                 (AB + CD) x AD = Area of trap. x 2\r                               (16.9 + CD) x 8.9 = 97.9 x 2\r                                        (16.9 + CD) = 97.9 x 2 ÷ 8.9\r                                           16.9 + CD = 22\r                                                      CD = 22 – 16.9\r                                                            = 5.1 cm      (Answer)"},
    {"HelpWindow13", "StaticText6", "(b)   Perimeter of trapezium = AB + BC + CD + AD\r                                             = 25.7 + 16.5 + 13.2 + 10.8\r                                             = 66.2 cm      (Answer)"},
    {"HelpWindow13", "StaticText20", "2"},
    {"HelpWindow13", "StaticText31", "1"},
    {"HelpWindow13", "StaticText16", "2"},
    {"HelpWindow13", "StaticText17", "(a)     (Sum of parallel sides) x Height = Area of trapezium\r                             (AB + CD) x Height = Area of trap. x 2\r                         (19.9 + 12.5) x Height = 174.96 x 2\r                                       32.4 x Height = 349.92 \r                                                  Height = 349.92 ÷ 32.4\r                                                              = 10.8 cm    (Answer)"},
    {"HelpWindow13", "StaticText23", "2"},
    {"HelpWindow13", "StaticText24", "1"},
    {"HelpWindow13", "StaticText12", "(b)     Perimeter of trapezium = AB + BC + CD + AD\r                                               = 19.9 + 13.1 + 12.5 + 10.8\r                                               = 56.3 cm    (Answer)"},
    {"HelpWindow13", "StaticText10", "ABCD is a trapezium with an area of 174.96 cm . Given that AB = 19.9 cm, BC = 13.1 cm and CD = 12.5 cm, find\r  (a) the height and\r  (b) the perimeter of the trapezium."},
    {"HelpWindow13", "StaticText21", "2"},
    {"HelpWindow13", "StaticText22", "= (AB+CD) x AD ÷ 2\r= (25.7 + 13.2) x 10.8 ÷ 2\r= 38.9 x 10.8 ÷ 2\r= 210.06 cm       (Answer)"},
    {"HelpWindow13", "StaticText3", "2"},
    {"HelpWindow14", "StaticText1", "ABCD is a trapezium. Given that AB = 9.7 cm, BC = 5.8 cm, CD = 6.3 cm, AD = 2.6 cm and DX = 1.4 cm, find\r  (a) the area and\r  (b) the perimeter of the trapezium."},
    {"HelpWindow14", "StaticText41", "Example 7"},
    {"HelpWindow14", "StaticText4", "Example 8"},
    {"HelpWindow14", "StaticText2", "The area of trapezium ABCD is 146.8 cm . \rAB = 22 cm, BC = 12.6 cm, CD = 14.7 cm and AD = 8.4 cm. Find\r  (a) the perimeter and\r  (b) the height of the trapezium."},
    {"HelpWindow14", "StaticText5", "(a)   Area of trapezium =    (Sum of parallel sides) x Height"},
    {"HelpWindow14", "StaticText8", "Solution 7"},
    {"HelpWindow14", "StaticText9", "Solution 8"},
    {"HelpWindow14", "StaticText11", "Example 9"},
    {"HelpWindow14", "StaticText13", "Solution 9"},
    {"HelpWindow14", "StaticText15", "Trapeziums"},
    {"HelpWindow14", "StaticText18", "(a)   Perimeter of trapezium = AB + BC + CD + AD\r                                             = 22 + 12.6 + 14.7+ 8.4\r                                             = 57.7 cm      (Answer)"},
    {"HelpWindow14", "StaticText14", "2"},
    {"HelpWindow14", "StaticText19", "1"},
    {"HelpWindow14", "StaticText6", "(b)   Perimeter of trapezium = AB + BC + CD + AD\r                                             = 9.7 + 5.8 + 6.3 + 2.6\r                                             = 24.4 cm      (Answer)"},
    {"HelpWindow14", "StaticText16", "2"},
    {"HelpWindow14", "StaticText7", "(b)     (Sum of parallel sides) x Height = Area of trapezium\r                             (AB + CD) x Height = Area of trap. x 2\r                            (22 + 14.7) x Height = 146.8 x 2\r                                       36.7 x Height = 293.6 \r                                                  Height = 293.6 ÷ 36.7\r                                                             = 8 cm      (Answer)"},
    {"HelpWindow14", "StaticText20", "2"},
    {"HelpWindow14", "StaticText21", "1"},
    {"HelpWindow14", "StaticText17", "(a)     (Sum of parallel sides) x Height = Area of trapezium\r                                  (AB + CD) x DX = Area of trap. x 2\r                                     (AB + CD) x 7 = 84.7 x 2\r                                           (AB + CD) = 84.7 x 2 ÷ 7\r                 Total length of  AB and CD = 24.2 cm    (Answer)"},
    {"HelpWindow14", "StaticText23", "2"},
    {"HelpWindow14", "StaticText24", "1"},
    {"HelpWindow14", "StaticText12", "(b)   Perimeter of trapezium = (AB + CD) + BC + AD\r                                             = 24.2 + 11.5 + 10\r                                             = 45.7 cm    (Answer)"},
    {"HelpWindow14", "StaticText10", "The area of trapezium ABCD is 84.7 cm . BC = 11.5 cm, AD = 10 cm and DX = 7 cm. Find\r  (a) the total length of AB and CD, and\r  (b) the perimeter of the trapezium."},
    {"HelpWindow14", "StaticText25", "2"},
    {"HelpWindow14", "StaticText22", "= (AB+CD) x DX ÷ 2\r= (9.7 + 6.3) x 1.4 ÷ 2\r= 16 x 1.4 ÷ 2\r= 11.2 cm       (Answer)"},
    {"HelpWindow14", "StaticText3", "2"},
};

// The trapezium draws of one sum: height 5, offsets 3 and 6 and top side 8, so the slanted
// sides are 5.8 and 7.8 and the draw's loop keeps them. The first draw picks the topic.
std::vector<double> trapeziumDraws(double selector) {
    return {0.5, (50 - 10) / 110.0, (30 - 20) / 100.0, (60 - 50) / 100.0, (80 - 50) / 100.0, selector};
}

} // namespace

class TutorialTrapeziumsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Scratch); }
    void cleanup() { endPageTest(); }

    void pagesOpenAsTutorialWindows() {
        for (const QString& name : kPages) {
            QVERIFY(tutorial::pageExists(name));
            QVERIFY(tutorial::openPage(name));
            Window* w = page(name);
            QVERIFY(w);
            checkPageFrame(*w, QStringLiteral("Trapeziums"),
                           name == QLatin1String("Revision4") ? QPoint(258, 7) : QPoint(259, 4));
            QVERIFY(tutorial::openPage(name));
            QCOMPARE(page(name), w);
            closeAll();
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
        QVERIFY(labelOf("HelpWindow12", "StaticText17").text().contains(QChar(0x2013)));  // the en dash
        QVERIFY(labelOf("HelpWindow13", "StaticText7").text().contains(QChar(0x2013)));
        QVERIFY(labelOf("HelpWindow14", "StaticText7").text().contains(QChar(0x00f7)));
        for (const TextRow& row : kTexts) {
            const QString t = QString::fromUtf8(row.text);
            QVERIFY(!t.contains(QChar(0x00bd)) && !t.contains(QChar(0x00b2)));
        }
    }

    // The small differences between texts that are easy to lose (a blank more or fewer around a
    // sign, one run of leading blanks), and how the problems wrap.
    void textDetailsAndWrapping() {
        QVERIFY(labelOf("HelpWindow12", "StaticText21").text().contains(QStringLiteral("(PS+QR)")));
        QVERIFY(labelOf("HelpWindow12", "StaticText7").text().contains(QStringLiteral("(PS + QR)")));
        QVERIFY(labelOf("HelpWindow12", "StaticText18").text().contains(QStringLiteral("13.2+ 12.8")));
        QVERIFY(labelOf("Revision4", "StaticText5").text().startsWith(QStringLiteral("=    x PQ")));
        QCOMPARE(leadingBlanks(labelOf("Revision4", "StaticText9").text().split(QLatin1Char('\r'))[1]), 22);
        // HelpWindow13's problem of example 5 wraps right after the "." that follows the area,
        // so its raised 2 sits at the end of the first line shown.
        closeAll();
        tutorial::openPage(QStringLiteral("HelpWindow13"));
        const auto lines = labelOf("HelpWindow13", "StaticText2").shownLines();
        QVERIFY2(lines.front().text.trimmed().endsWith(QStringLiteral("97.9 cm .")), qPrintable(lines.front().text));
        // The working of the solutions breaks only at its carriage returns.
        for (const char* p : {"HelpWindow12", "HelpWindow13", "HelpWindow14"}) {
            closeAll();
            tutorial::openPage(QString::fromLatin1(p));
            for (const char* c : {"StaticText5", "StaticText6", "StaticText7", "StaticText12", "StaticText17",
                                  "StaticText18"}) {
                const auto& l = labelOf(p, c);
                QVERIFY2(l.shownLines().size() == static_cast<std::size_t>(l.text().count(QLatin1Char('\r')) + 1),
                         qPrintable(QStringLiteral("%1.%2").arg(p, c)));
            }
        }
    }

    // Each page's controls in creation order, which is their stacking order.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Revision4") << "Revision4" << QStringList{"Rectangle3", "StaticText2", "StaticText3", "Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText15", "PushButton1", "StaticText1", "StaticText9", "StaticText10", "Rectangle5", "StaticText12", "StaticText5", "StaticText26", "StaticText28", "StaticText7", "StaticText30", "StaticText6", "StaticText27", "StaticText29", "StaticText31", "StaticText8", "StaticText11", "StaticText14", "StaticText16", "StaticText13", "StaticText17", "StaticText32", "StaticText33", "StaticText19", "StaticText18", "StaticText4", "StaticText20"};
        QTest::newRow("HelpWindow12") << "HelpWindow12" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText17", "StaticText18", "StaticText14", "StaticText19", "StaticText22", "StaticText23", "StaticText7", "StaticText24", "StaticText12", "StaticText6", "StaticText20", "StaticText31", "StaticText16", "StaticText21", "StaticText3"};
        QTest::newRow("HelpWindow13") << "HelpWindow13" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText18", "StaticText14", "StaticText19", "StaticText7", "StaticText6", "StaticText20", "StaticText31", "StaticText16", "StaticText17", "StaticText23", "StaticText24", "StaticText12", "StaticText10", "StaticText21", "StaticText22", "StaticText3"};
        QTest::newRow("HelpWindow14") << "HelpWindow14" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText18", "StaticText14", "StaticText19", "StaticText6", "StaticText16", "StaticText7", "StaticText20", "StaticText21", "StaticText17", "StaticText23", "StaticText24", "StaticText12", "StaticText10", "StaticText25", "StaticText22", "StaticText3"};
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QStringList, order);
        const Window& w = opened(pageName);
        QCOMPARE(controlNames(w), order);
        if (pageName.startsWith(QLatin1String("HelpWindow"))) {
            for (Control* c : w.controls()) QCOMPARE(c->widget()->parentWidget(), &w);
            QCOMPARE(windowPos(w, "Canvas1"), QPoint(280, 33));
            return;
        }
        const std::pair<const char*, const char*> hosts[] = {
            {"StaticText2", "Rectangle3"},   {"StaticText3", "Rectangle3"},   {"Canvas2", "Rectangle2"},
            {"Canvas1", "Rectangle1"},       {"StaticText12", "Rectangle5"},  {"StaticText5", "Rectangle5"},
            {"StaticText26", "StaticText5"}, {"StaticText28", "StaticText5"}, {"StaticText7", "Rectangle5"},
            {"StaticText30", "StaticText7"}, {"StaticText6", "StaticText7"},  {"StaticText27", "Rectangle5"},
            {"StaticText29", "Rectangle5"},  {"StaticText31", "Rectangle5"},  {"StaticText8", "Rectangle5"},
            {"StaticText11", "Rectangle5"},  {"StaticText14", "StaticText11"}, {"StaticText16", "Rectangle5"},
            {"StaticText13", "Rectangle5"},  {"StaticText17", "Rectangle5"},  {"StaticText32", "StaticText17"},
            {"StaticText33", "Rectangle5"},  {"StaticText19", "Rectangle5"}};
        for (const auto& [control, host] : hosts) QCOMPARE(hostOf(w, control), QString::fromLatin1(host));
        for (const char* free : {"StaticText1", "StaticText9", "StaticText10", "StaticText18", "StaticText4", "StaticText20"})
            QCOMPARE(w.findControl(QString::fromLatin1(free))->widget()->parentWidget(), &w);
        QCOMPARE(windowPos(w, "Canvas1"), QPoint(63, 38));
        QCOMPARE(windowPos(w, "Canvas2"), QPoint(379, 38));
    }

    void halvesSitInTheirBlanks_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("numerator");
        QTest::addColumn<QString>("denominator");
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");
        auto row = [](const char* p, const char* n, const char* d, const char* h, const char* b, const char* a) {
            QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(p, n))) << p << n << d << h << b << a;
        };
        row("Revision4", "StaticText29", "StaticText28", "StaticText5", "=", "x PQ");
        row("Revision4", "StaticText27", "StaticText26", "StaticText5", "+", "x SR");
        row("Revision4", "StaticText31", "StaticText30", "StaticText7", "=", "x a");
        row("Revision4", "StaticText8", "StaticText6", "StaticText7", "+", "x b");
        row("Revision4", "StaticText16", "StaticText14", "StaticText11", "=", "(a + b)");
        row("Revision4", "StaticText33", "StaticText32", "StaticText17", "=", "(Sum");
        row("HelpWindow12", "StaticText19", "StaticText14", "StaticText5", "trapezium =", "(Sum");
        row("HelpWindow12", "StaticText24", "StaticText23", "StaticText17", "(i)", "(Sum");
        row("HelpWindow12", "StaticText31", "StaticText20", "StaticText7", "(i)", "(Sum");
        row("HelpWindow13", "StaticText19", "StaticText14", "StaticText5", "trapezium =", "(Sum");
        row("HelpWindow13", "StaticText31", "StaticText20", "StaticText7", "(a)", "(Sum");
        row("HelpWindow13", "StaticText24", "StaticText23", "StaticText17", "(a)", "(Sum");
        row("HelpWindow14", "StaticText19", "StaticText14", "StaticText5", "trapezium =", "(Sum");
        row("HelpWindow14", "StaticText21", "StaticText20", "StaticText7", "(b)", "(Sum");
        row("HelpWindow14", "StaticText24", "StaticText23", "StaticText17", "(a)", "(Sum");
    }
    void halvesSitInTheirBlanks() {
        QFETCH(QString, pageName);
        QFETCH(QString, numerator);
        QFETCH(QString, denominator);
        QFETCH(QString, host);
        QFETCH(QString, before);
        QFETCH(QString, after);
        // A revision page shows its halves with their steps: all of them, for the look.
        Window& w = openedWhole(pageName);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        checkHalf(w, qPrintable(numerator), qPrintable(denominator), qPrintable(host), 0, before, after);
        checkFractionBar(w, qPrintable(numerator), qPrintable(denominator));
    }

    void exponentsSitAfterTheirUnit_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");
        QTest::newRow("HW12 79.56") << "HelpWindow12" << "StaticText16" << "StaticText2" << 0 << "79.56 cm";
        QTest::newRow("HW12 201.04") << "HelpWindow12" << "StaticText22" << "StaticText10" << 0 << "201.04 cm";
        QTest::newRow("HW12 91.8") << "HelpWindow12" << "StaticText3" << "StaticText21" << 3 << "91.8 cm";
        QTest::newRow("HW13 97.9") << "HelpWindow13" << "StaticText16" << "StaticText2" << 0 << "97.9 cm";
        QTest::newRow("HW13 174.96") << "HelpWindow13" << "StaticText21" << "StaticText10" << 0 << "174.96 cm";
        QTest::newRow("HW13 210.06") << "HelpWindow13" << "StaticText3" << "StaticText22" << 3 << "210.06 cm";
        QTest::newRow("HW14 146.8") << "HelpWindow14" << "StaticText16" << "StaticText2" << 0 << "146.8 cm";
        QTest::newRow("HW14 84.7") << "HelpWindow14" << "StaticText25" << "StaticText10" << 0 << "84.7 cm";
        QTest::newRow("HW14 11.2") << "HelpWindow14" << "StaticText3" << "StaticText22" << 3 << "11.2 cm";
    }
    void exponentsSitAfterTheirUnit() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, before);
        QVERIFY(tutorial::openPage(pageName));
        const Window& w = *page(pageName);
        const auto& two = w.get<TextLabel>(overlay);
        QCOMPARE(two.text(), QStringLiteral("2"));
        QCOMPARE(two.textSize(), 10.0);
        checkExponent(w, qPrintable(overlay), qPrintable(host), line, before);
    }

    void helpMeShowsCloseOnly() {
        tick({4, 5});
        Module1::Check = 1;
        for (int n = 12; n <= 14; ++n) {
            checkCloseAlone(QStringLiteral("HelpWindow%1").arg(n), n);
            if (QTest::currentTestFailed()) return;
        }
    }

    void theTourWalksForwardAndBack() {
        Module1::Check = 0;
        QVERIFY(tutorial::openPage(QStringLiteral("Revision4")));
        for (int i = 0; i + 1 < kPages.size(); ++i) {
            QVERIFY(shown(*page(kPages[i]), "BackButton") && shown(*page(kPages[i]), "NextButton"));
            push(kPages[i], "NextButton");
            QCOMPARE(openPages(), QStringList{kPages[i + 1]});
        }
        QVERIFY(shown(*page(QStringLiteral("HelpWindow14")), "NextButton"));  // topic 5 comes next
        for (int i = kPages.size() - 1; i > 0; --i) {
            push(kPages[i], "BackButton");
            QCOMPARE(openPages(), QStringList{kPages[i - 1]});
        }
        QVERIFY(shown(*page(QStringLiteral("Revision4")), "PushButton1"));
        QVERIFY(!shown(*page(QStringLiteral("Revision4")), "Rectangle3"));
    }

    // The seam before trapeziums: Revision4's Back by the boxes of topics 1 to 3.
    void revisionBackFollowsTheTour_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: Back hidden
        QTest::newRow("none ticked") << QList<int>{} << "HelpWindow11";
        QTest::newRow("triangles") << QList<int>{3, 4} << "HelpWindow11";
        QTest::newRow("all before") << QList<int>{1, 2, 3, 4} << "HelpWindow11";
        QTest::newRow("parallelograms") << QList<int>{1, 2, 4} << "HelpWindow7";
        QTest::newRow("rectangles") << QList<int>{1, 4} << "HelpWindow4";
        QTest::newRow("only trapeziums") << QList<int>{4} << "";
        QTest::newRow("trapeziums and later") << QList<int>{4, 5, 10} << "";
    }
    void revisionBackFollowsTheTour() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        tick(ticked);
        Module1::Check = ticked.isEmpty() ? 0 : 1;
        QCOMPARE(offers(fresh(QStringLiteral("Revision4"))).mid(1), QStringLiteral("CN"));
        checkLeads(ticked, QStringLiteral("Revision4"), "BackButton", target);
    }

    // The seam after trapeziums: HelpWindow14's Next by the boxes of topics 5 to 10.
    void lastHelpWindowNextFollowsTheTour_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: Next hidden
        QTest::newRow("none ticked") << QList<int>{} << "Revision5";
        QTest::newRow("cylinders") << QList<int>{4, 8} << "Revision8";
        QTest::newRow("circles and spheres") << QList<int>{4, 5, 10} << "Revision5";
        QTest::newRow("arcs") << QList<int>{2, 4, 6} << "Revision6";
        QTest::newRow("nothing after") << QList<int>{3, 4} << "";
    }
    void lastHelpWindowNextFollowsTheTour() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        checkLastHelpWindow(ticked, QStringLiteral("HelpWindow14"), QStringLiteral("HelpWindow13"), target);
    }

    // The tour across the seam between triangles and trapeziums, both ways.
    void theTourCrossesFromTriangles() {
        Module1::Check = 1;
        tick({3, 4});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow11")));
        push(QStringLiteral("HelpWindow11"), "NextButton");
        QCOMPARE(openPages(), QStringList{"Revision4"});
        push(QStringLiteral("Revision4"), "BackButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow11"});
    }

    // Eleven presses of "Continue", each showing exactly its own controls and drawing its own
    // part of PQRS, then "Continue" gone.
    void revisionStepsOneAtATime() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision4")));
        Window& w = *page(QStringLiteral("Revision4"));
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "StaticText15", "StaticText1",
                                      "PushButton1", "CButton", "NextButton", "BackButton"};
        QCOMPARE(shownControls(w), expected);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText3", "Rectangle3"},
            {"StaticText9"},
            {"StaticText2", "StaticText20"},
            {"StaticText10"},
            {"StaticText4"},
            {"StaticText12", "Rectangle5"},
            {"StaticText5", "StaticText26", "StaticText27", "StaticText28", "StaticText29"},
            {"StaticText6", "StaticText7", "StaticText8", "StaticText30", "StaticText31"},
            {"StaticText11", "StaticText14", "StaticText16", "StaticText19"},
            {"StaticText13"},
            {"StaticText17", "StaticText18", "StaticText32", "StaticText33"}};
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        QVERIFY(blank(c1.ink()) && blank(c2.ink()));
        const QRgb black = qRgb(0, 0, 0);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            const QImage before2 = c2.ink();
            push(QStringLiteral("Revision4"), "PushButton1");
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 11) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            const QImage ink1 = c1.ink(), ink2 = c2.ink();
            QVERIFY(blank(ink1));  // no step draws on ABCD
            QCOMPARE(ink2 != before2, step >= 4 && step <= 7);
            switch (step) {
            case 4:  // SRQP in black with its parallel marks and letters
                QCOMPARE(countColour(ink2, QRect(50, 25, 101, 1), black), 101);
                QVERIFY(countColour(ink2, QRect(20, 105, 171, 1), black) >= 169);
                QCOMPARE(ink2.pixel(105, 25), black);
                QCOMPARE(ink2.pixel(95, 20), black);
                QCOMPARE(ink2.pixel(95, 110), black);
                for (const QRect& letter : {QRect(18, 107, 12, 13), QRect(190, 107, 12, 13), QRect(148, 8, 12, 13),
                                            QRect(48, 8, 12, 13), QRect(95, 6, 9, 11), QRect(100, 113, 9, 10)})
                    QVERIFY(countNear(ink2, letter, black) > 6);
                break;
            case 5:  // the diagonal SQ
                QCOMPARE(ink2.pixel(50, 25), qRgb(0, 0, 220));
                QCOMPARE(ink2.pixel(190, 105), qRgb(0, 0, 220));
                QCOMPARE(countColour(ink2, ink2.rect(), qRgb(0, 0, 220)) > 130, true);
                break;
            case 6:  // the triangles PQS and QRS shaded; the marks' inner strokes drawn again
                QCOMPARE(ink2.pixel(60, 95), qRgb(220, 180, 220));
                QCOMPARE(ink2.pixel(140, 40), qRgb(250, 180, 220));
                QCOMPARE(ink2.pixel(100, 102), black);
                QCOMPARE(ink2.pixel(95, 30), black);
                break;
            case 7:  // the heights SH and KQ with their right angles, and h, h, K, H
                QCOMPARE(countColour(ink2, QRect(50, 26, 1, 79), qRgb(140, 140, 140)), 79);
                QCOMPARE(countColour(ink2, QRect(50, 95, 11, 1), qRgb(140, 140, 140)), 11);
                QCOMPARE(countColour(ink2, QRect(190, 25, 1, 80), qRgb(150, 150, 150)), 80);
                QCOMPARE(countColour(ink2, QRect(151, 25, 39, 1), qRgb(150, 150, 150)), 39);
                QCOMPARE(countColour(ink2, QRect(180, 25, 1, 11), qRgb(150, 150, 150)), 11);
                for (const QRect& letter : {QRect(53, 58, 9, 13), QRect(193, 58, 9, 13), QRect(190, 8, 12, 13),
                                            QRect(48, 106, 12, 13)})
                    QVERIFY(countNear(ink2, letter, qRgb(0, 0, 245)) > 6);
                QCOMPARE(c2.context().TextFont, QStringLiteral("Times"));
                QCOMPARE(c2.context().TextSize, 14.0);
                QVERIFY(c2.context().Bold);
                break;
            default: break;
            }
        }
        const QImage before = c2.ink();
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(c2.ink(), before);
    }

    void aRepaintLeavesTheBaseFigure() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision4")));
        Window& w = *page(QStringLiteral("Revision4"));
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage base = c1.rendered();
        // The trapezium DCBA, its parallel marks and its letters.
        QCOMPARE(countColour(base, QRect(50, 25, 101, 1), qRgb(0, 0, 0)), 101);
        QVERIFY(countColour(base, QRect(20, 105, 171, 1), qRgb(0, 0, 0)) >= 169);
        QCOMPARE(base.pixel(95, 30), qRgb(0, 0, 0));
        QCOMPARE(base.pixel(95, 100), qRgb(0, 0, 0));
        for (const QRect& letter : {QRect(18, 107, 12, 13), QRect(190, 107, 12, 13), QRect(150, 8, 12, 13),
                                    QRect(50, 8, 12, 13)})
            QVERIFY(countNear(base, letter, qRgb(0, 0, 0)) > 8);
        QVERIFY(blank(c2.rendered()));
        for (int i = 0; i < 8; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(!blank(c2.rendered()));
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QVERIFY(blank(c2.rendered()));
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(shown(w, "StaticText11"));
    }

    void aRevisitedRevisionPageStartsAfresh() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision4")));
        const auto fresh = shownControls(*page(QStringLiteral("Revision4")));
        for (int i = 0; i < 6; ++i) page(QStringLiteral("Revision4"))->get<PushButton>(QStringLiteral("PushButton1")).Push();
        push(QStringLiteral("Revision4"), "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow12"});
        push(QStringLiteral("HelpWindow12"), "BackButton");
        Window& again = *page(QStringLiteral("Revision4"));
        QCOMPARE(shownControls(again), fresh);
        QVERIFY(blank(again.get<DrawingArea>(QStringLiteral("Canvas2")).rendered()));
    }

    void figures() {
        const std::pair<const char*, Picture (*)()> figures[] = {
            {"HelpWindow12", &Pictures::Trap1}, {"HelpWindow13", &Pictures::Trap2}, {"HelpWindow14", &Pictures::Trap3}};
        for (const auto& [name, picture] : figures) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            const QImage shownImage = page(QString::fromLatin1(name))->get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QString fault = pictureDifference(shownImage, *picture());
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + fault));
            closeAll();
        }
    }

    void teachMeWalksTheTopicsTour() { checkTeachMeWalks(4, kPages); }

    // "Help Me" during a trapezium sum of each question type, at both levels: types 1-3 help
    // window 12, 4-6 window 13, 7-9 window 14; the Easy level's three kinds likewise.
    void helpMeOpensTheSumsWindow_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("window");
        for (int type = 1; type <= 9; ++type)
            QTest::newRow(qPrintable(QStringLiteral("Average type %1").arg(type)))
                << false << (type - 0.5) / 9 << QStringLiteral("HelpWindow%1").arg(12 + (type - 1) / 3);
        QTest::newRow("Easy PQRS") << true << 0.25 << "HelpWindow12";
        QTest::newRow("Easy right-angled") << true << 0.7 << "HelpWindow13";
        QTest::newRow("Easy height outside") << true << 0.95 << "HelpWindow14";
    }
    void helpMeOpensTheSumsWindow() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, window);
        QCOMPARE(helpMeDuringASum(4, easy, trapeziumDraws(selector)), window);
        // The window's figure is the sum's own.
        QCOMPARE(testing_support::pictureName(Module1::Fig[1]),
                 QStringLiteral("Trap%1").arg(window.mid(10).toInt() - 11));
    }
};

QTEST_MAIN(TutorialTrapeziumsTest)
#include "test_tutorial_trapeziums.moc"
