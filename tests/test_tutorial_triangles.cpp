// The teaching pages of triangles as the pupil meets them: the revision page Revision3 and the
// help windows 8 to 11, opened by class name, by "Teach Me" and by "Help Me" in the main window,
// walked with Next and Back along the tour, their texts word for word with blanks and line
// breaks counted, the halves and raised 2s over the blanks their formulae leave,
// the sixteen reveal steps of Revision3 with their drawings, and the figures.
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

const QStringList kPages = {"Revision3", "HelpWindow8", "HelpWindow9", "HelpWindow10", "HelpWindow11"};

// Every text label of the five pages, word for word, blanks counted.
const TextRow kTexts[] = {
    {"Revision3", "StaticText13", "Perimeter of triangle = Sum of the 3 sides\r                                  = PQ + QR + RP"},
    {"Revision3", "StaticText34", "Note: The base and height of the triangle are the\r           same as those of the parallelogram.\r           The base of a triangle must be one of its\r            sides and is always perpendicular to its height.\r           The height may be outside the triangle."},
    {"Revision3", "StaticText6", "Perimeter of triangle = Sum of the 3 sides\r                                  = AB + BC + CA"},
    {"Revision3", "StaticText3", "Area of Triangle ABC =    Area of rectangle\r                              "},
    {"Revision3", "StaticText14", "2"},
    {"Revision3", "StaticText20", "=    x Length x Breadth\r                              "},
    {"Revision3", "StaticText16", "2"},
    {"Revision3", "StaticText21", "=    x b x h\r                              "},
    {"Revision3", "StaticText22", "2"},
    {"Revision3", "StaticText19", "1"},
    {"Revision3", "StaticText17", "1"},
    {"Revision3", "StaticText23", "1"},
    {"Revision3", "StaticText25", "1"},
    {"Revision3", "StaticText15", "Triangles"},
    {"Revision3", "StaticText1", "Consider the Rectangle ABCD."},
    {"Revision3", "StaticText2", "The line AC divides it into 2 equal right-angled triangles."},
    {"Revision3", "StaticText8", "Area of triangle =   Base x Height"},
    {"Revision3", "StaticText24", "2"},
    {"Revision3", "StaticText9", "Base of triangle = 2 x Area ÷ Height"},
    {"Revision3", "StaticText10", "Consider the Parallelogram PQRS."},
    {"Revision3", "StaticText11", "The line PR divides it into 2 equal triangles.\r"},
    {"Revision3", "StaticText12", "Area of Triangle PQR =    Area of parallelogram"},
    {"Revision3", "StaticText26", "2"},
    {"Revision3", "StaticText5", "=    x Base x Height"},
    {"Revision3", "StaticText28", "2"},
    {"Revision3", "StaticText7", "=    x b x h"},
    {"Revision3", "StaticText30", "2"},
    {"Revision3", "StaticText27", "1"},
    {"Revision3", "StaticText29", "1"},
    {"Revision3", "StaticText31", "1"},
    {"Revision3", "StaticText33", "1"},
    {"Revision3", "StaticText4", "Height of triangle = 2 x Area ÷ Base"},
    {"Revision3", "StaticText18", "Area of triangle =   Base x Height"},
    {"Revision3", "StaticText32", "2"},
    {"HelpWindow8", "StaticText1", "ABC is a triangle in which AB = 4 cm, BC = 8.5 cm, AC = 4.6 cm and AD = 3 cm. Find\r   (i) the area and\r  (ii) the perimeter of the triangle."},
    {"HelpWindow8", "StaticText41", "Example 1"},
    {"HelpWindow8", "StaticText4", "Example 2"},
    {"HelpWindow8", "StaticText2", "The area of triangle ABC is 93.15 cm . \rAB = 12.9 cm, BC = 23 cm, AC = 15.3 cm. Find\r   (i) the height and\r  (ii) the perimeter of the triangle."},
    {"HelpWindow8", "StaticText5", "(i)   Area of triangle =    Base x Height"},
    {"HelpWindow8", "StaticText7", "(i)       Base x Height = Area of triangle\r          Base x Height = Area of triangle x 2\r              23 x Height = 93.15 x 2\r                      Height = 93.15 x 2 ÷ 23\r                                 = 8.1 cm      (Answer)\r\r"},
    {"HelpWindow8", "StaticText8", "Solution 1"},
    {"HelpWindow8", "StaticText9", "Solution 2"},
    {"HelpWindow8", "StaticText10", "The area of triangle ABC is 95.59 cm . AB = 12.4 cm, \rAC = 16.7 cm and its height is 7.9 cm. Find\r   (i) the length of BC and\r  (ii) the perimeter of the triangle."},
    {"HelpWindow8", "StaticText11", "Example 3"},
    {"HelpWindow8", "StaticText12", "(ii)   Perimeter = AB + BC + AC\r                        = 12.4 + 24.2 + 16.7\r                        = 53.3 cm    (Answer)"},
    {"HelpWindow8", "StaticText13", "Solution 3"},
    {"HelpWindow8", "StaticText15", "Triangles"},
    {"HelpWindow8", "StaticText16", "(ii)   Perimeter of triangle = AB + BC + CA\r                                         = 4 + 8.5 + 4.6\r                                         = 17.1 cm    (Answer)"},
    {"HelpWindow8", "StaticText17", "(i)       x Base x Height = Area of triangle\r             Base x Height = Area of triangle x 2\r                      BC x 7.9 = 95.59 x 2\r                               BC = 95.59 x 2 ÷ 7.9\r                                     = 24.2 cm    (Answer)"},
    {"HelpWindow8", "StaticText18", "(ii)  Perimeter of triangle = AB + BC + CA\r                                        = 12.9 + 23 + 15.3\r                                        = 51.2 cm      (Answer)"},
    {"HelpWindow8", "StaticText6", "2"},
    {"HelpWindow8", "StaticText14", "2"},
    {"HelpWindow8", "StaticText19", "1"},
    {"HelpWindow8", "StaticText20", "2"},
    {"HelpWindow8", "StaticText21", "1"},
    {"HelpWindow8", "StaticText22", "2"},
    {"HelpWindow8", "StaticText23", "2"},
    {"HelpWindow8", "StaticText25", "= BC x AD ÷ 2\r= 8.5 x 3 ÷ 2\r= 12.75 cm    (Answer)"},
    {"HelpWindow8", "StaticText24", "1"},
    {"HelpWindow8", "StaticText3", "2"},
    {"HelpWindow9", "StaticText1", "XYZ is a right-angled triangle in which \rXY = 8.6 cm, YZ = 11 cm and XZ = 14 cm. \rFind\r   (i) the area and\r  (ii) the perimeter of the triangle."},
    {"HelpWindow9", "StaticText41", "Example 4"},
    {"HelpWindow9", "StaticText4", "Example 5"},
    {"HelpWindow9", "StaticText2", "XYZ is a right-angled triangle in which \rXY = 3 cm, YZ = 5.7 cm and XZ = 6.4 cm. Find\r   (i) the area of the triangle and\r  (ii) the length of YP."},
    {"HelpWindow9", "StaticText5", "(i)   Area of triangle =    Base x Height"},
    {"HelpWindow9", "StaticText8", "Solution 4"},
    {"HelpWindow9", "StaticText9", "Solution 5"},
    {"HelpWindow9", "StaticText10", "The area of right-angled triangle XYZ is 37.74 cm . \rYZ = 14.8 cm and XZ = 15.7 cm. Find\r   (i) the length of XY and\r  (ii) the length of YP."},
    {"HelpWindow9", "StaticText11", "Example 6"},
    {"HelpWindow9", "StaticText13", "Solution 6"},
    {"HelpWindow9", "StaticText15", "Triangles"},
    {"HelpWindow9", "StaticText16", "(ii)   Perimeter of triangle = XY + YZ + XZ\r                                        = 8.6 + 11 + 14\r                                        = 33.6 cm    (Answer)"},
    {"HelpWindow9", "StaticText17", "(i)       x Base x Height = Area of triangle\r                    14.8 x XY = 37.74 x 2\r                               XY = 37.74 x 2 ÷ 14.8\r                                     = 5.1 cm    (Answer)"},
    {"HelpWindow9", "StaticText18", "(ii)      x Base x Height = Area of triangle\r                      XZ x YP = 8.55 x 2\r                      6.4 x YP = 8.55 x 2\r                               YP = 8.55 x 2 ÷ 6.4\r                                     = 2.67 cm (2 dec. places)    (Answer)"},
    {"HelpWindow9", "StaticText14", "2"},
    {"HelpWindow9", "StaticText19", "1"},
    {"HelpWindow9", "StaticText22", "2"},
    {"HelpWindow9", "StaticText23", "2"},
    {"HelpWindow9", "StaticText7", "(i)   Area of triangle =    x Base x Height"},
    {"HelpWindow9", "StaticText24", "1"},
    {"HelpWindow9", "StaticText25", "2"},
    {"HelpWindow9", "StaticText26", "1"},
    {"HelpWindow9", "StaticText21", "2"},
    {"HelpWindow9", "StaticText27", "1"},
    {"HelpWindow9", "StaticText12", "(ii)       x Base x Height = Area of triangle\r                     15.7 x YP = 37.74 x 2\r                                YP = 37.74 x 2 ÷ 15.7\r                                      = 4.807\r                                      = 4.81 cm (2 dec. places)   (Answer)"},
    {"HelpWindow9", "StaticText28", "2"},
    {"HelpWindow9", "StaticText29", "1"},
    {"HelpWindow9", "StaticText6", "= YZ x XY ÷ 2\r= 11 x 8.6 ÷ 2\r= 47.3 cm    (Answer)"},
    {"HelpWindow9", "StaticText3", "2"},
    {"HelpWindow9", "StaticText30", "= YZ x XY ÷ 2\r= 5.7 x 3 ÷ 2\r= 8.55 cm    (Answer)"},
    {"HelpWindow9", "StaticText20", "2"},
    {"HelpWindow10", "StaticText1", "XYZ is a triangle in which XY = 13.9 cm, \rYZ = 12 cm and XZ = 21.1 cm. Given that \rXP = 7.5 cm, find\r   (i) the area and\r  (ii) the perimeter of the triangle."},
    {"HelpWindow10", "StaticText41", "Example 7"},
    {"HelpWindow10", "StaticText4", "Example 8"},
    {"HelpWindow10", "StaticText2", "XYZ is a triangle in which XY = 10 cm, \rXZ = 16.3 cm and YQ = 2 cm. Given that \rXP = 4.8 cm, find\r   (i) the area of the triangle and\r  (ii) the length of YZ."},
    {"HelpWindow10", "StaticText5", "(i)   Area of triangle =    Base x Height"},
    {"HelpWindow10", "StaticText8", "Solution 7"},
    {"HelpWindow10", "StaticText9", "Solution 8"},
    {"HelpWindow10", "StaticText10", "The triangle XYZ has an area of 66 cm . XY = 15.1 cm, \rYZ = 11.3 cm and XZ = 24 cm. Find the lengths of\r   (i) XP and\r  (ii) YQ."},
    {"HelpWindow10", "StaticText11", "Example 9"},
    {"HelpWindow10", "StaticText13", "Solution 9"},
    {"HelpWindow10", "StaticText15", "Triangles"},
    {"HelpWindow10", "StaticText16", "(ii)   Perimeter of triangle = XY + YZ + XZ\r                                        = 13.9 + 12 + 21.1\r                                        = 47 cm    (Answer)"},
    {"HelpWindow10", "StaticText17", "(i)      x Base x Height = Area of triangle\r                   11.3 x XP = 66 x 2\r                             XP = 66 x 2 ÷ 11.3\r                                   = 11.681\r                                   = 11.68 cm  (2 dec. places)   (Answer)"},
    {"HelpWindow10", "StaticText18", "(ii)      x Base x Height = Area of triangle\r                      YZ x XP = 16.3 x 2\r                      YZ x 4.8 = 16.3 x 2\r                               YZ = 16.3 x 2 ÷ 4.8\r                                    = 6.79 cm  (2 dec. places)   (Answer)"},
    {"HelpWindow10", "StaticText14", "2"},
    {"HelpWindow10", "StaticText19", "1"},
    {"HelpWindow10", "StaticText22", "2"},
    {"HelpWindow10", "StaticText23", "2"},
    {"HelpWindow10", "StaticText7", "(i)   Area of triangle =    x Base x Height"},
    {"HelpWindow10", "StaticText24", "1"},
    {"HelpWindow10", "StaticText25", "2"},
    {"HelpWindow10", "StaticText26", "1"},
    {"HelpWindow10", "StaticText21", "2"},
    {"HelpWindow10", "StaticText27", "1"},
    {"HelpWindow10", "StaticText12", "(ii)      x Base x Height = Area of triangle\r                      XZ x YQ = 66 x 2\r                       24 x YQ = 66 x 2\r                               YQ = 66 x 2 ÷ 24\r                                     = 5.5 cm    (Answer)"},
    {"HelpWindow10", "StaticText28", "2"},
    {"HelpWindow10", "StaticText29", "1"},
    {"HelpWindow10", "StaticText6", "= YZ x XP ÷ 2\r= 12 x 7.5 ÷ 2\r= 45 cm    (Answer)"},
    {"HelpWindow10", "StaticText3", "2"},
    {"HelpWindow10", "StaticText30", "= XZ x YQ ÷ 2\r= 16.3 x 2 ÷ 2\r= 16.3 cm    (Answer)"},
    {"HelpWindow10", "StaticText20", "2"},
    {"HelpWindow11", "StaticText1", "ABC is a triangle in which AB = 20.3 cm, \rBC = 9.2 cm and AC =14.5 cm. AX = 13 cm. Find\r  (i) the area of the triangle and\r  (ii) the length of BY."},
    {"HelpWindow11", "StaticText41", "Example 10"},
    {"HelpWindow11", "StaticText4", "Example 11"},
    {"HelpWindow11", "StaticText2", "ABC is a triangle in which AB = 22.5 cm, \rBC = 8.3 cm, AC =14.7 cm and CD = 22 mm. Calculate, in cm, the lengths of\r   (a) AX and (b) BY."},
    {"HelpWindow11", "StaticText5", "(i)   Area of triangle =    Base x Height"},
    {"HelpWindow11", "StaticText8", "Solution 10"},
    {"HelpWindow11", "StaticText9", "Solution 11"},
    {"HelpWindow11", "StaticText10", "The area of triangle ABC is 96.75 cm . AB = 22.5 cm, \rAC = 15.5 cm and AX = 15 cm. Find\r   (a) the length of BY and\r   (b) the perimeter of triangle ABC."},
    {"HelpWindow11", "StaticText11", "Example 12"},
    {"HelpWindow11", "StaticText13", "Solution 12"},
    {"HelpWindow11", "StaticText15", "Triangles"},
    {"HelpWindow11", "StaticText17", "(a)     x Base x Height = Area of triangle\r                   15.5 x BY = 96.75 x 2\r                              BY = 96.75 x 2 ÷ 15.5\r                                    = 12.48 cm (2 dec. places)   (Answer)"},
    {"HelpWindow11", "StaticText18", "(b)      x AC x BY  =    x AB x CD   (Area of triangle ABC)"},
    {"HelpWindow11", "StaticText14", "2"},
    {"HelpWindow11", "StaticText19", "1"},
    {"HelpWindow11", "StaticText22", "2"},
    {"HelpWindow11", "StaticText23", "2"},
    {"HelpWindow11", "StaticText7", "(a)     x BC x AX =    x AB x CD   (Area of triangle ABC)"},
    {"HelpWindow11", "StaticText24", "1"},
    {"HelpWindow11", "StaticText25", "2"},
    {"HelpWindow11", "StaticText26", "1"},
    {"HelpWindow11", "StaticText21", "2"},
    {"HelpWindow11", "StaticText27", "1"},
    {"HelpWindow11", "StaticText12", "(b)      BC x AX = Area of triangle\r           BC x 15 = 96.75 x 2\r                   BC = 96.75 x 2 ÷ 15\r                         = 12.9 cm\r         Perimeter = 22.5 + 15.5 + 12.9\r                          = 50.9 cm      (Answer)"},
    {"HelpWindow11", "StaticText28", "2"},
    {"HelpWindow11", "StaticText29", "1"},
    {"HelpWindow11", "StaticText6", "(ii)      x Base x Height = Area of triangle\r                      AC x BY = 59.8 x 2\r                    14.5 x BY = 59.8 x 2\r                               BY = 59.8 x 2 ÷ 14.5\r                                     = 8.25 cm (2 dec. places)   (Answer)"},
    {"HelpWindow11", "StaticText16", "2"},
    {"HelpWindow11", "StaticText30", "1"},
    {"HelpWindow11", "StaticText20", "2"},
    {"HelpWindow11", "StaticText31", "1"},
    {"HelpWindow11", "StaticText32", "2"},
    {"HelpWindow11", "StaticText33", "1"},
    {"HelpWindow11", "StaticText34", "= BC x AX ÷ 2\r= 9.2 x 13 ÷ 2\r= 59.8 cm    (Answer)"},
    {"HelpWindow11", "StaticText3", "2"},
    {"HelpWindow11", "StaticText35", "8.3 x AX = 22.5 x 2.2\r         AX = 22.5 x 2.2 ÷ 8.3\r               = 5.96 cm (2 dec. places)     (Answer)"},
    {"HelpWindow11", "StaticText36", "14.7 x BY = 22.5 x 2.2\r           BY = 22.5 x 2.2 ÷ 14.7\r                 = 3.37 cm (2 dec. places)    (Answer)"},
};

// The triangle draws of one sum: height 4.2, base parts 5 and 9, so the sides are 6.5 and 9.9
// and no loop of the draw throws anything away. The first draw picks the topic.
std::vector<double> triangleDraws(double selector) {
    return {0.5, (42 - 20) / 70.0, (50 - 20) / 90.0, (90 - 50) / 100.0, selector};
}

} // namespace

class TutorialTrianglesTest : public QObject {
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
            checkPageFrame(*w, QStringLiteral("Triangles"),
                           name == QLatin1String("Revision3") ? QPoint(258, 7) : QPoint(259, 4));
            // Showing an open page raises it: no second instance.
            QVERIFY(tutorial::openPage(name));
            QCOMPARE(page(name), w);
            closeAll();
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
        // The signs, each the very character: ÷ in the working, no ½ or ² anywhere.
        QVERIFY(labelOf("Revision3", "StaticText9").text().contains(QChar(0x00f7)));
        QVERIFY(labelOf("HelpWindow8", "StaticText25").text().contains(QChar(0x00f7)));
        for (const TextRow& row : kTexts) {
            const QString t = QString::fromUtf8(row.text);
            QVERIFY(!t.contains(QChar(0x00bd)) && !t.contains(QChar(0x00b2)));
        }
    }

    // The blanks that lead the lines of the workings and stand between their terms, counted one
    // by one, and the lines of each label as shown.
    void blankCountsAndLineBreaks() {
        auto lines = [](const char* p, const char* c) { return labelOf(p, c).text().split(QLatin1Char('\r')); };
        QCOMPARE(leadingBlanks(lines("Revision3", "StaticText13")[1]), 34);
        QCOMPARE(leadingBlanks(lines("Revision3", "StaticText6")[1]), 34);
        const QStringList note = lines("Revision3", "StaticText34");
        QCOMPARE((QList<int>{leadingBlanks(note[1]), leadingBlanks(note[2]), leadingBlanks(note[3]), leadingBlanks(note[4])}),
                 (QList<int>{11, 11, 12, 11}));
        for (const char* c : {"StaticText3", "StaticText20", "StaticText21"}) {
            const QStringList l = lines("Revision3", c);
            QCOMPARE(l.size(), 2);
            QCOMPARE(l[1], QString(30, QLatin1Char(' ')));
        }
        QVERIFY(lines("Revision3", "StaticText3")[0].contains(QStringLiteral("=    Area")));  // 4 blanks
        QVERIFY(lines("Revision3", "StaticText8")[0].contains(QStringLiteral("=   Base")));   // 3 blanks
        const QStringList sol2 = lines("HelpWindow8", "StaticText7");
        QCOMPARE(sol2.size(), 7);
        QVERIFY(sol2[5].isEmpty() && sol2[6].isEmpty());  // ends with two empty lines
        // HelpWindow11's problem, four lines of text, shows as five: one of them wraps. Every
        // line of the help windows' solutions fits its label.
        closeAll();
        tutorial::openPage(QStringLiteral("HelpWindow11"));
        QCOMPARE(labelOf("HelpWindow11", "StaticText1").shownLines().size(), std::size_t(5));
        for (const char* c : {"StaticText5", "StaticText6", "StaticText7", "StaticText12", "StaticText17", "StaticText18",
                              "StaticText34", "StaticText35", "StaticText36"}) {
            const auto& l = labelOf("HelpWindow11", c);
            QCOMPARE(l.shownLines().size(), static_cast<std::size_t>(l.text().count(QLatin1Char('\r')) + 1));
        }
        closeAll();
        tutorial::openPage(QStringLiteral("HelpWindow9"));
        for (const char* c : {"StaticText12", "StaticText18", "StaticText17", "StaticText16"}) {
            const auto& l = labelOf("HelpWindow9", c);
            QCOMPARE(l.shownLines().size(), static_cast<std::size_t>(l.text().count(QLatin1Char('\r')) + 1));
        }
    }

    // Each page's controls in creation order, which is their stacking order; the help windows
    // nest nothing, the revision page nests its working in its boxes and the "2" of each half
    // in its formula.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("Revision3") << "Revision3" << QStringList{"Rectangle6", "StaticText13", "StaticText34", "Rectangle4", "StaticText6", "Rectangle3", "StaticText3", "StaticText14", "StaticText20", "StaticText16", "StaticText21", "StaticText22", "StaticText19", "StaticText17", "StaticText23", "StaticText25", "Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText15", "PushButton1", "StaticText1", "StaticText2", "StaticText8", "StaticText24", "StaticText9", "StaticText10", "StaticText11", "Rectangle5", "StaticText12", "StaticText26", "StaticText5", "StaticText28", "StaticText7", "StaticText30", "StaticText27", "StaticText29", "StaticText31", "StaticText33", "StaticText4", "StaticText18", "StaticText32"};
        QTest::newRow("HelpWindow8") << "HelpWindow8" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText7", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11", "Rectangle7", "StaticText12", "StaticText13", "StaticText15", "StaticText16", "StaticText17", "StaticText18", "StaticText6", "StaticText14", "StaticText19", "StaticText20", "StaticText21", "StaticText22", "StaticText23", "StaticText25", "StaticText24", "StaticText3"};
        QTest::newRow("HelpWindow9") << "HelpWindow9" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText16", "StaticText17", "StaticText18", "StaticText14", "StaticText19", "StaticText22", "StaticText23", "StaticText7", "StaticText24", "StaticText25", "StaticText26", "StaticText21", "StaticText27", "StaticText12", "StaticText28", "StaticText29", "StaticText6", "StaticText3", "StaticText30", "StaticText20"};
        QTest::newRow("HelpWindow10") << "HelpWindow10" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText16", "StaticText17", "StaticText18", "StaticText14", "StaticText19", "StaticText22", "StaticText23", "StaticText7", "StaticText24", "StaticText25", "StaticText26", "StaticText21", "StaticText27", "StaticText12", "StaticText28", "StaticText29", "StaticText6", "StaticText3", "StaticText30", "StaticText20"};
        QTest::newRow("HelpWindow11") << "HelpWindow11" << QStringList{"Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11", "Rectangle7", "StaticText13", "StaticText15", "StaticText17", "StaticText18", "StaticText14", "StaticText19", "StaticText22", "StaticText23", "StaticText7", "StaticText24", "StaticText25", "StaticText26", "StaticText21", "StaticText27", "StaticText12", "StaticText28", "StaticText29", "StaticText6", "StaticText16", "StaticText30", "StaticText20", "StaticText31", "StaticText32", "StaticText33", "StaticText34", "StaticText3", "StaticText35", "StaticText36"};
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
            {"StaticText13", "Rectangle6"}, {"StaticText34", "Rectangle6"}, {"StaticText6", "Rectangle4"},
            {"StaticText3", "Rectangle3"},  {"StaticText14", "StaticText3"}, {"StaticText20", "Rectangle3"},
            {"StaticText16", "StaticText20"}, {"StaticText21", "Rectangle3"}, {"StaticText22", "StaticText21"},
            {"StaticText19", "Rectangle3"}, {"StaticText17", "Rectangle3"}, {"StaticText23", "Rectangle3"},
            {"StaticText25", "Rectangle3"}, {"Canvas2", "Rectangle2"},      {"Canvas1", "Rectangle1"},
            {"StaticText24", "StaticText8"}, {"StaticText12", "Rectangle5"}, {"StaticText26", "StaticText12"},
            {"StaticText5", "Rectangle5"},  {"StaticText28", "StaticText5"}, {"StaticText7", "Rectangle5"},
            {"StaticText30", "StaticText7"}, {"StaticText27", "Rectangle5"}, {"StaticText29", "Rectangle5"},
            {"StaticText31", "Rectangle5"}, {"StaticText33", "Rectangle5"}, {"StaticText32", "StaticText18"}};
        for (const auto& [control, host] : hosts) QCOMPARE(hostOf(w, control), QString::fromLatin1(host));
        for (const char* free : {"StaticText1", "StaticText2", "StaticText8", "StaticText9", "StaticText4", "StaticText10",
                                 "StaticText11", "StaticText18"})
            QCOMPARE(w.findControl(QString::fromLatin1(free))->widget()->parentWidget(), &w);
        QCOMPARE(windowPos(w, "Canvas1"), QPoint(63, 38));
        QCOMPARE(windowPos(w, "Canvas2"), QPoint(379, 38));
    }

    // Every one half: an underlined "1" over a "2" in the blanks its formula leaves, the bar
    // drawn between them.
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
        row("Revision3", "StaticText19", "StaticText14", "StaticText3", "ABC =", "Area");
        row("Revision3", "StaticText17", "StaticText16", "StaticText20", "=", "x Length");
        row("Revision3", "StaticText23", "StaticText22", "StaticText21", "=", "x b");
        row("Revision3", "StaticText25", "StaticText24", "StaticText8", "triangle =", "Base");
        row("Revision3", "StaticText27", "StaticText26", "StaticText12", "PQR =", "Area");
        row("Revision3", "StaticText29", "StaticText28", "StaticText5", "=", "x Base");
        row("Revision3", "StaticText31", "StaticText30", "StaticText7", "=", "x b");
        row("Revision3", "StaticText33", "StaticText32", "StaticText18", "triangle =", "Base");
        row("HelpWindow8", "StaticText19", "StaticText14", "StaticText5", "triangle =", "Base");
        row("HelpWindow8", "StaticText21", "StaticText20", "StaticText7", "(i)", "Base");
        row("HelpWindow8", "StaticText24", "StaticText23", "StaticText17", "(i)", "x Base");
        for (const char* p : {"HelpWindow9", "HelpWindow10"}) {
            row(p, "StaticText19", "StaticText14", "StaticText5", "triangle =", "Base");
            row(p, "StaticText26", "StaticText25", "StaticText7", "triangle =", "x Base");
            row(p, "StaticText27", "StaticText21", "StaticText18", "(ii)", "x Base");
            row(p, "StaticText24", "StaticText23", "StaticText17", "(i)", "x Base");
            row(p, "StaticText29", "StaticText28", "StaticText12", "(ii)", "x Base");
        }
        row("HelpWindow11", "StaticText19", "StaticText14", "StaticText5", "triangle =", "Base");
        row("HelpWindow11", "StaticText30", "StaticText16", "StaticText6", "(ii)", "x Base");
        row("HelpWindow11", "StaticText31", "StaticText20", "StaticText7", "(a)", "x BC");
        row("HelpWindow11", "StaticText26", "StaticText25", "StaticText7", "AX =", "x AB");
        row("HelpWindow11", "StaticText27", "StaticText21", "StaticText18", "(b)", "x AC");
        row("HelpWindow11", "StaticText33", "StaticText32", "StaticText18", "BY  =", "x AB");
        row("HelpWindow11", "StaticText24", "StaticText23", "StaticText17", "(a)", "x Base");
        row("HelpWindow11", "StaticText29", "StaticText28", "StaticText12", "(b)", "BC x");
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

    // Every raised 2 stands right after the "cm" of an area.
    void exponentsSitAfterTheirUnit_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");
        QTest::newRow("HW8 93.15") << "HelpWindow8" << "StaticText6" << "StaticText2" << 0 << "93.15 cm";
        QTest::newRow("HW8 95.59") << "HelpWindow8" << "StaticText22" << "StaticText10" << 0 << "95.59 cm";
        QTest::newRow("HW8 12.75") << "HelpWindow8" << "StaticText3" << "StaticText25" << 2 << "12.75 cm";
        QTest::newRow("HW9 37.74") << "HelpWindow9" << "StaticText22" << "StaticText10" << 0 << "37.74 cm";
        QTest::newRow("HW9 47.3") << "HelpWindow9" << "StaticText3" << "StaticText6" << 2 << "47.3 cm";
        QTest::newRow("HW9 8.55") << "HelpWindow9" << "StaticText20" << "StaticText30" << 2 << "8.55 cm";
        QTest::newRow("HW10 66") << "HelpWindow10" << "StaticText22" << "StaticText10" << 0 << "66 cm";
        QTest::newRow("HW10 45") << "HelpWindow10" << "StaticText3" << "StaticText6" << 2 << "45 cm";
        QTest::newRow("HW10 16.3") << "HelpWindow10" << "StaticText20" << "StaticText30" << 2 << "16.3 cm";
        QTest::newRow("HW11 96.75") << "HelpWindow11" << "StaticText22" << "StaticText10" << 0 << "96.75 cm";
        QTest::newRow("HW11 59.8") << "HelpWindow11" << "StaticText3" << "StaticText34" << 2 << "59.8 cm";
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

    // "Help Me" during a practice: the help window of the help number shows Close alone.
    void helpMeShowsCloseOnly() {
        tick({3, 4, 5});  // the boxes do not matter after the first sum
        Module1::Check = 1;
        for (int n = 8; n <= 11; ++n) {
            checkCloseAlone(QStringLiteral("HelpWindow%1").arg(n), n);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Before the first sum, with every topic included: Revision3 to HelpWindow11 and back, one
    // page open at a time, each with Back, Close and Next.
    void theTourWalksForwardAndBack() {
        Module1::Check = 0;
        QVERIFY(tutorial::openPage(QStringLiteral("Revision3")));
        for (int i = 0; i + 1 < kPages.size(); ++i) {
            QVERIFY(shown(*page(kPages[i]), "BackButton") && shown(*page(kPages[i]), "NextButton"));
            push(kPages[i], "NextButton");
            QCOMPARE(openPages(), QStringList{kPages[i + 1]});
        }
        QVERIFY(shown(*page(QStringLiteral("HelpWindow11")), "NextButton"));  // topic 4 comes next
        for (int i = kPages.size() - 1; i > 0; --i) {
            push(kPages[i], "BackButton");
            QCOMPARE(openPages(), QStringList{kPages[i - 1]});
        }
        QVERIFY(shown(*page(QStringLiteral("Revision3")), "PushButton1"));
        QVERIFY(!shown(*page(QStringLiteral("Revision3")), "StaticText2"));  // a fresh page
    }

    // The seam before triangles: Revision3's Back by the boxes of topics 1 and 2.
    void revisionBackFollowsTheTour_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: Back hidden
        QTest::newRow("none ticked") << QList<int>{} << "HelpWindow7";
        QTest::newRow("only triangles") << QList<int>{3} << "";
        QTest::newRow("triangles and later") << QList<int>{3, 4, 9} << "";
        QTest::newRow("rectangles") << QList<int>{1, 3} << "HelpWindow4";
        QTest::newRow("parallelograms") << QList<int>{2, 3} << "HelpWindow7";
        QTest::newRow("both") << QList<int>{1, 2, 3} << "HelpWindow7";
    }
    void revisionBackFollowsTheTour() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        tick(ticked);
        Module1::Check = ticked.isEmpty() ? 0 : 1;
        QCOMPARE(offers(fresh(QStringLiteral("Revision3"))).mid(1), QStringLiteral("CN"));
        checkLeads(ticked, QStringLiteral("Revision3"), "BackButton", target);
    }

    // The seam after triangles: HelpWindow11's Next by the boxes of topics 4 to 10.
    void lastHelpWindowNextFollowsTheTour_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: Next hidden
        QTest::newRow("none ticked") << QList<int>{} << "Revision4";
        QTest::newRow("trapeziums") << QList<int>{3, 4} << "Revision4";
        QTest::newRow("arcs and pyramids") << QList<int>{3, 6, 9} << "Revision6";
        QTest::newRow("spheres only after") << QList<int>{1, 3, 10} << "Revision10";
        QTest::newRow("nothing after") << QList<int>{1, 3} << "";
        QTest::newRow("only triangles") << QList<int>{3} << "";
    }
    void lastHelpWindowNextFollowsTheTour() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        checkLastHelpWindow(ticked, QStringLiteral("HelpWindow11"), QStringLiteral("HelpWindow10"), target);
    }

    // A Next whose target went away while the page was open only closes it.
    void aNextWithNoTargetOnlyCloses() {
        Module1::Check = 1;
        tick({3, 5});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow11")));
        tick({3});
        push(QStringLiteral("HelpWindow11"), "NextButton");
        QVERIFY(openPages().isEmpty());
    }

    // Sixteen presses of "Continue", each showing exactly its own controls and drawing its own
    // figure, then "Continue" gone.
    void revisionStepsOneAtATime() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision3")));
        Window& w = *page(QStringLiteral("Revision3"));
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "StaticText15", "StaticText1",
                                      "PushButton1", "CButton", "NextButton", "BackButton"};
        QCOMPARE(shownControls(w), expected);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"},
            {"Rectangle3", "StaticText3", "StaticText14", "StaticText19"},
            {"StaticText16", "StaticText17", "StaticText20"},
            {"StaticText21", "StaticText22", "StaticText23"},
            {"StaticText8", "StaticText24", "StaticText25"},
            {"StaticText9", "Rectangle4"},
            {"StaticText4"},
            {"StaticText6"},
            {"StaticText10"},
            {"StaticText11"},
            {"StaticText12", "StaticText26", "StaticText27", "Rectangle5"},
            {"StaticText5", "StaticText28", "StaticText29"},
            {"StaticText7", "StaticText30", "StaticText31"},
            {"StaticText18", "StaticText32", "StaticText33"},
            {"StaticText34", "Rectangle6"},
            {"StaticText13"}};
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        QVERIFY(blank(c1.ink()) && blank(c2.ink()));
        const QRgb blue = qRgb(0, 0, 200), shade = qRgb(210, 100, 100), mark = qRgb(200, 200, 200), grey = qRgb(150, 150, 150);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            const QImage before1 = c1.ink(), before2 = c2.ink();
            push(QStringLiteral("Revision3"), "PushButton1");
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 16) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            const QImage ink1 = c1.ink(), ink2 = c2.ink();
            // Only steps 1 and 2 draw on the rectangle, only steps 9 to 12 on the parallelogram.
            QCOMPARE(ink1 != before1, step == 1 || step == 2);
            QCOMPARE(ink2 != before2, step >= 9 && step <= 12);
            switch (step) {
            case 1:  // the diagonal AC from A (40, 115) to C (190, 25)
                QCOMPARE(ink1.pixel(40, 115), blue);
                QCOMPARE(ink1.pixel(115, 70), blue);
                QCOMPARE(ink1.pixel(190, 25), blue);
                break;
            case 2:  // triangle ABC shaded below the diagonal, the right angle at B
                QCOMPARE(ink1.pixel(170, 100), shade);
                QCOMPARE(ink1.pixel(60, 40), qRgba(0, 0, 0, 0));  // above the diagonal: nothing
                QCOMPARE(countColour(ink1, QRect(180, 105, 10, 1), mark), 10);
                QCOMPARE(countColour(ink1, QRect(180, 105, 1, 10), mark), 10);
                break;
            case 9:  // the parallelogram SRQP outlined in black, with its letters
                QVERIFY(countColour(ink2, QRect(80, 25, 121, 1), qRgb(0, 0, 0)) >= 119);
                QVERIFY(countColour(ink2, QRect(20, 105, 121, 1), qRgb(0, 0, 0)) >= 119);
                for (const QRect& letter : {QRect(18, 106, 12, 13), QRect(138, 106, 12, 13), QRect(197, 8, 12, 13),
                                            QRect(75, 8, 12, 13)})
                    QVERIFY(countNear(ink2, letter, qRgb(0, 0, 0)) > 10);
                QCOMPARE(c2.context().TextFont, QStringLiteral("Times"));
                break;
            case 10:  // the diagonal PR
                QCOMPARE(ink2.pixel(110, 65), blue);
                break;
            case 11:  // triangle PQR shaded; the other half of the parallelogram stays white
                QCOMPARE(ink2.pixel(120, 95), shade);
                QCOMPARE(ink2.pixel(100, 35), qRgba(0, 0, 0, 0));
                break;
            case 12:  // the height from R onto PQ produced, its right angle, and b and h
                QCOMPARE(countColour(ink2, QRect(200, 26, 1, 79), grey), 79);
                QCOMPARE(countColour(ink2, QRect(141, 105, 59, 1), grey), 59);
                QCOMPARE(countColour(ink2, QRect(190, 95, 10, 1), grey), 10);
                QVERIFY(countNear(ink2, QRect(73, 108, 10, 13), shade) > 10);  // b, under PQ
                QVERIFY(countNear(ink2, QRect(204, 62, 10, 13), shade) > 10);  // h, beside the height
                // In Times 14 bold, which the parallelogram's step left on the area.
                QCOMPARE(c2.context().TextFont, QStringLiteral("Times"));
                QCOMPARE(c2.context().TextSize, 14.0);
                QVERIFY(c2.context().Bold);
                break;
            default: break;
            }
        }
        // No seventeenth step: the hidden button does nothing.
        const QImage before = c2.ink();
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(c2.ink(), before);
    }

    // A repaint of Canvas1 shows the rectangle ABCD alone, at any step; Canvas2 has nothing
    // of its own to paint.
    void aRepaintLeavesTheBaseFigure() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision3")));
        Window& w = *page(QStringLiteral("Revision3"));
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage base = c1.rendered();
        // The rectangle ABCD, 150 by 90 at (40, 25), and its letters A, B, C, D, b and h.
        QCOMPARE(countColour(base, QRect(40, 25, 150, 1), qRgb(0, 0, 0)), 150);
        QCOMPARE(countColour(base, QRect(40, 114, 150, 1), qRgb(0, 0, 0)), 150);
        for (const QRect& letter : {QRect(28, 113, 12, 13), QRect(195, 113, 12, 13), QRect(195, 13, 12, 13),
                                    QRect(28, 13, 12, 13), QRect(115, 116, 9, 13), QRect(195, 63, 9, 13)})
            QVERIFY(countNear(base, letter, qRgb(0, 0, 0)) > 8);
        QVERIFY(blank(c2.rendered()));
        for (int i = 0; i < 12; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(c1.rendered() != base);
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QVERIFY(blank(c2.rendered()));
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(shown(w, "StaticText7"));  // the next step goes on from where the page was
    }

    // Next, then Back on HelpWindow8: a fresh Revision3, before its first step.
    void aRevisitedRevisionPageStartsAfresh() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision3")));
        const auto fresh = shownControls(*page(QStringLiteral("Revision3")));
        for (int i = 0; i < 9; ++i) page(QStringLiteral("Revision3"))->get<PushButton>(QStringLiteral("PushButton1")).Push();
        push(QStringLiteral("Revision3"), "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow8"});
        push(QStringLiteral("HelpWindow8"), "BackButton");
        Window& again = *page(QStringLiteral("Revision3"));
        QCOMPARE(shownControls(again), fresh);
        QVERIFY(blank(again.get<DrawingArea>(QStringLiteral("Canvas2")).rendered()));
    }

    // Each help window draws its picture whole at its place and nothing over it; HelpWindow10
    // draws its five pixels to the left.
    void figures() {
        const std::tuple<const char*, Picture (*)(), int> figures[] = {{"HelpWindow8", &Pictures::Tri1, 0},
                                                                      {"HelpWindow9", &Pictures::Tri2, 0},
                                                                      {"HelpWindow10", &Pictures::Tri3, -5},
                                                                      {"HelpWindow11", &Pictures::Tri4, 0}};
        for (const auto& [name, picture, left] : figures) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            const QImage shownImage = page(QString::fromLatin1(name))->get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QString fault = pictureDifference(shownImage, *picture(), QPoint(left, 0));
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + fault));
            closeAll();
        }
    }

    // In the main window: "Teach Me" with only triangles ticked walks the topic's tour, with no
    // way back before Revision3 and none on after HelpWindow11, and back again.
    void teachMeWalksTheTopicsTour() { checkTeachMeWalks(3, kPages); }

    // "Help Me" during a triangle sum of each question type, at both levels, opens the help
    // window of that kind of sum, with Close alone: types 1-3 help window 8, 4-6 window 9, 7-9
    // window 10 and 10-12 window 11; the Easy types 1, 4 and 7 likewise.
    void helpMeOpensTheSumsWindow_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("window");
        for (int type = 1; type <= 12; ++type)
            QTest::newRow(qPrintable(QStringLiteral("Average type %1").arg(type)))
                << false << (type - 0.5) / 12 << QStringLiteral("HelpWindow%1").arg(8 + (type - 1) / 3);
        QTest::newRow("Easy type 1") << true << 2.5 / 12 << "HelpWindow8";
        QTest::newRow("Easy type 4") << true << 7.0 / 12 << "HelpWindow9";
        QTest::newRow("Easy type 7") << true << 10.5 / 12 << "HelpWindow10";
    }
    void helpMeOpensTheSumsWindow() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, window);
        QCOMPARE(helpMeDuringASum(3, easy, triangleDraws(selector)), window);
        // The window's figure is the sum's own.
        QCOMPARE(testing_support::pictureName(Module1::Fig[1]),
                 QStringLiteral("Tri%1").arg(window.mid(10).toInt() - 7));
    }
};

QTEST_MAIN(TutorialTrianglesTest)
#include "test_tutorial_triangles.moc"
