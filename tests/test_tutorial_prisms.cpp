// The teaching pages of cubes, cuboids and prisms as the pupil meets them: Revision7 press by
// press with its drawings, HelpWindow23 to HelpWindow26 with their texts word for word, blanks
// counted (long runs of blanks written @N@), the raised digits, halves and roots over the
// places they raise or cover, Back and Next by the tour's rule, and the main window's
// "Teach Me" and "Help Me" leading to these pages.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/test_support.h"
#include "support/page_checks.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"

#include <QtTest>

using namespace toolkit;
using namespace page_checks;

namespace {

const TextRow kTexts[] = {
    // Revision7
    {"Revision7", "StaticText15", "Prisms"},
    {"Revision7", "StaticText1", "A cuboid is a rectangular prism."},
    {"Revision7", "StaticText2", "Its base EFGH is equal and parallel to its top ABCD."},
    {"Revision7", "StaticText3", "Volume of cuboid = Base area x Height\r@30@"},
    {"Revision7", "StaticText20", "= Length x Breadth x Height\r@30@"},
    {"Revision7", "StaticText21", "= FG x EF x CG\r@30@"},
    {"Revision7", "StaticText8", "Volume of cuboid = Length x Breadth x Height"},
    {"Revision7", "StaticText6",
     "Total surface area of a solid cuboid\r@7@= Area of top and base + Area of 4 sides\r"
     "@7@= 2 x Length x Breadth + 2 x L x H + 2 x B x H"},
    {"Revision7", "StaticText4", "Total surface of a solid cuboid\r@6@= 2 x L x B + 2 x L x H + 2 x B x H"},
    {"Revision7", "StaticText10", "The prism shown is a triangular prism."},
    {"Revision7", "StaticText11", "The two ends are equal triangles which are parallel to each other.\r"},
    {"Revision7", "StaticText12", "Volume of prism = Area of triangle x Length"},
    {"Revision7", "StaticText5", "=@4@x BC x AB x CG"},
    {"Revision7", "StaticText28", "2"},
    {"Revision7", "StaticText29", "1"},
    {"Revision7", "StaticText9", "Note: Area of triangular end = Area cross-section"},
    {"Revision7", "StaticText18", "Volume of a prism \r@7@= Area of cross-section x Length"},
    {"Revision7", "StaticText13",
     "Total surface area of a solid prism\r@3@= Area of two ends + Area of sides\r"
     "@3@= BC x AB + ABxLength + BCxLength + ACxLength"},
    {"Revision7", "StaticText7", "Total surface area of a prism \r@2@= 2 x Area of cross-section + Area of sides"},
    // HelpWindow23
    {"HelpWindow23", "StaticText15", "Prisms"},
    {"HelpWindow23", "StaticText41", "Example 1"}, {"HelpWindow23", "StaticText4", "Example 2"},
    {"HelpWindow23", "StaticText11", "Example 3"}, {"HelpWindow23", "StaticText8", "Solution 1"},
    {"HelpWindow23", "StaticText9", "Solution 2"}, {"HelpWindow23", "StaticText13", "Solution 3"},
    {"HelpWindow23", "StaticText1",
     "The length of the cube is 12 cm. Calculate\r@2@(a) in litres, the volume and\r@2@(b) the total surface area of the cube."},
    {"HelpWindow23", "StaticText2",
     "The volume of a cube is 422 cm . Calculate\r@2@(a) the length and\r@2@(b) the total surface area of the cube."},
    {"HelpWindow23", "StaticText10",
     "The total surface area of a cube is 486 cm . Calculate\r@2@(a) the length and\r@2@(b) the volume of the cube."},
    {"HelpWindow23", "StaticText5",
     "(a)@4@Volume of cube = Length x Length x Length\r@34@= 12@2@x@2@12@2@x 12\r@34@= 1728 cm \r"
     "@34@= 1728 ÷ 1000 litres\r@34@= 1.73 litres (2 dec. places)@4@(Ans.)\r"},
    {"HelpWindow23", "StaticText21",
     "(b)@4@Surface area\t= 6(Length x Length)\r@30@= 6(12 x 12)\r@30@= 6@2@x 144\r@30@= 864 cm@6@(Answer)"},
    {"HelpWindow23", "StaticText7", "(a)@3@(Length)@3@= Volume of cube\r@7@(Length)@3@=@2@422"},
    {"HelpWindow23", "StaticText28", "@12@Length = √422@2@\r@24@= 7.50 cm@2@(2 dec. places)@4@(Answer)\r"},
    {"HelpWindow23", "StaticText18",
     "(b)@3@Total surface area = 6 x Length x Length\r@37@= 6 x 7.5 x 7.5\r@37@= 337.5 cm@5@(Answer)\r"},
    {"HelpWindow23", "StaticText12",
     "(a)@3@6 x (Length)@3@= Surface area\r@7@6 x (Length)@3@= 486\r@13@(Length)@3@= 486 ÷ 6@4@\r"
     "@18@Length = √81\r@30@= 9 cm@6@(Answer)\r"},
    {"HelpWindow23", "StaticText23",
     "(b)@3@Volume of cube = Length x Length x Length\r@33@= 9 x 9 x 9\r@33@= 729 cm@5@(Answer)"},
    {"HelpWindow23", "StaticText17", "3"},
    // HelpWindow24
    {"HelpWindow24", "StaticText15", "Prisms"},
    {"HelpWindow24", "StaticText41", "Example 4"}, {"HelpWindow24", "StaticText4", "Example 5"},
    {"HelpWindow24", "StaticText11", "Example 6"}, {"HelpWindow24", "StaticText8", "Solution 4"},
    {"HelpWindow24", "StaticText9", "Solution 5"}, {"HelpWindow24", "StaticText13", "Solution 6"},
    {"HelpWindow24", "StaticText17", "Solution 6 (b)"},
    {"HelpWindow24", "StaticText1",
     "The dimensions of the cuboid are 10.5 cm,\r7.4 cm and 15.8 cm. Find\r (a) in litres, the volume and\r"
     " (b) the total surface area of the cuboid."},
    {"HelpWindow24", "StaticText2",
     "The volume of a cuboid is 89 cm . Its length is 3 cm and its width is 2.2 cm. Find\r@2@(a) its height and\r"
     "@2@(b) its total surface area."},
    {"HelpWindow24", "StaticText5",
     "(a)@3@Volume of cuboid = Length x Breadth x Height\r@36@= 10.5@2@x@2@7.4@2@x 15.8\r@36@= 1227.66 cm \r"
     "@36@= 1227.66 ÷ 1000 litres\r@36@= 1.23 litres (2 dec. places)@3@(Ans.)\r"},
    {"HelpWindow24", "StaticText21",
     "(b)@4@Surface area\r@13@= 2 x L x B@2@+ 2 x L x H + 2 x B x H\r"
     "@13@= 2 x 10.5 x 7.4 + 2 x 10.5 x 15.8 + 2 x 7.4 x 15.8\r@13@= 721.04 cm@8@(Answer)"},
    {"HelpWindow24", "StaticText7",
     "(a)@2@Length x Width x Heightt@2@= Volume of cuboid\r@22@3 x 2.2 x Height = 89\r@22@Height = 89 ÷ 3 ÷ 2.2\r"
     "@34@= 13.484\r@34@= 13.48 cm (2 dec. places)@3@(Answer)"},
    {"HelpWindow24", "StaticText18",
     "(b)@3@Total surface area \r@10@= 2(L x W)@2@+ 2(L x H) + 2(W x H)\r"
     "@10@= 2 x 3 x 2.2@2@+@2@2 x 3 x 13.48@2@+@2@2 x 2.2 x 13.48\r@10@= 153.392\r"
     "@10@= 153.39 cm@3@(2 dec. places)@5@(Answer)\r"},
    {"HelpWindow24", "StaticText10",
     "The surface area of a solid cuboid is 555 cm . Its length is 9.3 cm and its width is 7.4 cm. Find\r"
     "@2@(a) its height and\r@2@(b) its volume."},
    {"HelpWindow24", "StaticText12",
     "(a)@2@2(L x W) + 2(L x H) + 2(W x H) = Surface area\r@7@2 x 9.3 x 7.4 + 2 x 9.3 x H + 2 x 7.4 x H = 555\r"
     "@7@137.64 + 18.6H + 14.8H = 555\r@17@33.4H = 555 – 137.64\r@17@33.4H = 417.36\r@24@H = 417.36 ÷ 33.4\r"
     "@28@= 12.495\r@16@Height = 12.50 cm (2 dec places)@5@(Answer)"},
    {"HelpWindow24", "StaticText23",
     "(b)@3@Volume of cuboid = Length x Width x Height\r@36@= 9.3 x 7.4 x 12.50\r@36@= 860.25 cm@7@(Answer)"},
    // HelpWindow25
    {"HelpWindow25", "StaticText15", "Prisms"},
    {"HelpWindow25", "StaticText41", "Example 7"}, {"HelpWindow25", "StaticText4", "Example 8"},
    {"HelpWindow25", "StaticText8", "Solution 7"}, {"HelpWindow25", "StaticText9", "Solution 8"},
    {"HelpWindow25", "StaticText1",
     "The cross-section of a solid prism is a right-angled triangle of sides 11.4 cm, 9.4 cm and 14.8 cm. Its length "
     "is 25.6 cm. Find\r (a) in litres, its volume and\r (b) its total surface area."},
    {"HelpWindow25", "StaticText2",
     "The volume of the solid prism in the figure is 490 cm . Its cross-section is a right-angled triangle of sides "
     "5.5 cm, 11.5 cm and 12.7 cm. Find\r@2@(a) its length and\r@2@(b) its total surface area."},
    {"HelpWindow25", "StaticText5",
     " (a)@3@Volume of prism = Area of cross-section x Length\r\r@36@=@4@x 11.4 x 9.4@2@x@2@25.6\r\r"
     "@36@= 1371.648 cm\r@36@= 1371.648 ÷ 1000 litres\r@36@= 1.37 litres (2 dec. places)@2@(Answer)"},
    {"HelpWindow25", "StaticText6",
     "(b)@2@Surface area \r@8@= Area of 2 triangles + Area of 3 rectangles\r"
     "@8@= 11.4 x 9.4 + 11.4 x 25.6 + 9.4 x 25.6 + 14.8 x 25.6\r@8@= 1018.52 cm@8@(Answer)"},
    {"HelpWindow25", "StaticText18",
     " (a)@3@Area of cross-section x Length = Volume of prism\r\r@12@x 11.5 x 5.5 x Length = 490\r"
     "@34@Length = 490 x 2 ÷ 11.5 ÷ 5.5\r@46@= 15.494\r@46@= 15.49 cm (2 dec. pl.)@3@(Ans.)"},
    {"HelpWindow25", "StaticText7",
     "(b)@2@Surface area \r@7@= Area of 2 triangles + Area of 3 rectangles\r"
     "@7@= 11.5 x 5.5 + 11.5 x 15.49 + 5.5 x 15.49 + 12.7 x 15.49\r@7@= 523.303\r"
     "@7@= 523.30 cm@3@(2 dec. places)@7@(Answer)"},
    {"HelpWindow25", "StaticText14", "[Note: The longest side must be the hypotenuse.]"},
    {"HelpWindow25", "StaticText16", "[Note: The longest side must be the hypotenuse.]"},
    {"HelpWindow25", "StaticText10", "1"}, {"HelpWindow25", "StaticText11", "2"},
    // HelpWindow26
    {"HelpWindow26", "StaticText15", "Prisms"},
    {"HelpWindow26", "StaticText41", "Example 9"}, {"HelpWindow26", "StaticText4", "Example 10"},
    {"HelpWindow26", "StaticText8", "Solution 9"}, {"HelpWindow26", "StaticText9", "Solution 10"},
    {"HelpWindow26", "StaticText1",
     "The cross-section of a prism is a hexagon of area 140 cm@3@and perimeter 65.4 cm. The length of the prism is "
     "14.9 cm. Find\r@2@(a) in litres, the volume and\r@2@(b) the surface area of the prism."},
    {"HelpWindow26", "StaticText2",
     "The cross-section of a prism is a hexagon of perimeter 54 cm. The volume of the prism is \r"
     "1287 cm@3@and its length is 11.7 cm. Find\r@2@(a) the area of the hexagon and\r"
     "@2@(b) the total surface area of the prism."},
    {"HelpWindow26", "StaticText5",
     " (a)@3@Volume of prism = Area of cross-section x Length\r@36@= 140 x 14.9\r@36@= 2086 cm\r"
     "@36@= 2086 ÷ 1000 litres\r@36@= 2.09 litres (2 dec. places)@2@(Answer)"},
    {"HelpWindow26", "StaticText6",
     "(b)@2@Surface area \r@8@= Area of 2 hexagons + Area of sides\r@8@= 2 x 140 + Perimeter x Length\r"
     "@8@= 280 + 65.4 x 14.9\r@8@= 1254.46 cm@8@(Answer)"},
    {"HelpWindow26", "StaticText18",
     " (a)@3@Area of hexagon x Length = Volume of prism\r@13@Area of hexagon x 11.7 = 1287\r"
     "@24@Area of hexagon = 1287 ÷ 11.7\r@51@= 110 cm@6@(Answer)"},
    {"HelpWindow26", "StaticText7",
     "(b)@2@Surface area \r@7@= Area of 2 hexagons + Area of sides\r@7@= 2 x 110 + Perimeter x Length\r"
     "@7@= 220 + 54 x 11.7\r@7@= 851.8 cm@6@(Answer)"},
};

// Raised digits right after the unit or the bracket they raise (lines as shown, after wrapping).
const After kAfter[] = {
    {"HelpWindow23", "StaticText3", "StaticText2", 0, "422 cm"}, {"HelpWindow23", "StaticText6", "StaticText5", 2, "1728 cm"},
    {"HelpWindow23", "StaticText19", "StaticText7", 0, "(Length)"}, {"HelpWindow23", "StaticText20", "StaticText7", 1, "(Length)"},
    {"HelpWindow23", "StaticText16", "StaticText21", 3, "864 cm"}, {"HelpWindow23", "StaticText22", "StaticText10", 0, "486 cm"},
    {"HelpWindow23", "StaticText14", "StaticText23", 2, "729 cm"}, {"HelpWindow23", "StaticText24", "StaticText12", 0, "(Length)"},
    {"HelpWindow23", "StaticText25", "StaticText12", 1, "(Length)"}, {"HelpWindow23", "StaticText27", "StaticText12", 2, "(Length)"},
    {"HelpWindow23", "StaticText26", "StaticText18", 2, "337.5 cm"},
    {"HelpWindow24", "StaticText3", "StaticText2", 0, "89 cm"}, {"HelpWindow24", "StaticText6", "StaticText5", 2, "1227.66 cm"},
    {"HelpWindow24", "StaticText16", "StaticText21", 3, "721.04 cm"}, {"HelpWindow24", "StaticText22", "StaticText10", 0, "555 cm"},
    {"HelpWindow24", "StaticText14", "StaticText23", 2, "860.25 cm"}, {"HelpWindow24", "StaticText26", "StaticText18", 4, "153.39 cm"},
    {"HelpWindow25", "StaticText35", "StaticText6", 3, "1018.52 cm"}, {"HelpWindow25", "StaticText20", "StaticText2", 1, "490 cm"},
    {"HelpWindow25", "StaticText29", "StaticText5", 4, "1371.648 cm"}, {"HelpWindow25", "StaticText13", "StaticText7", 4, "523.30 cm"},
    {"HelpWindow26", "StaticText35", "StaticText6", 4, "1254.46 cm"}, {"HelpWindow26", "StaticText20", "StaticText2", 2, "1287 cm"},
    {"HelpWindow26", "StaticText11", "StaticText1", 1, "140 cm"}, {"HelpWindow26", "StaticText29", "StaticText5", 2, "2086 cm"},
    {"HelpWindow26", "StaticText13", "StaticText7", 4, "851.8 cm"}, {"HelpWindow26", "StaticText3", "StaticText18", 3, "110 cm"},
};

// The halves over the blanks they fill.
const OnBlanks kOnBlanks[] = {
    {"Revision7", "StaticText29", "StaticText5", 0, "=", 0}, {"Revision7", "StaticText28", "StaticText5", 0, "=", 0},
    {"HelpWindow25", "StaticText10", "StaticText5", 2, "=", 0}, {"HelpWindow25", "StaticText11", "StaticText5", 2, "=", 0},
    {"HelpWindow25", "StaticText3", "StaticText18", 2, "", 0}, {"HelpWindow25", "StaticText12", "StaticText18", 2, "", 0},
};

} // namespace

class TutorialPrismsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Scratch); }
    void cleanup() { endPageTest(); }

    void pagesOpenByClassName() {
        for (const char* name : {"Revision7", "HelpWindow23", "HelpWindow24", "HelpWindow25", "HelpWindow26"}) {
            checkPageFrame(fresh(QString::fromLatin1(name)), QStringLiteral("Prisms"));
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
    }

    // The control tables: how many controls, which start hidden, and that none of the help
    // windows' controls is nested in another.
    void controlsAtOpening() {
        Module1::Check = 1;
        tick({7});  // no earlier topic in the tour: Back stays hidden
        Window& r = fresh(QStringLiteral("Revision7"));
        QCOMPARE(r.controls().size(), std::size_t(31));
        QCOMPARE(shownControls(r), (std::set<QString>{"Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton",
                                                      "NextButton", "StaticText15", "PushButton1", "StaticText1"}));
        QCOMPARE(windowPos(r, QStringLiteral("PushButton1")), QPoint(303, 210));
        Module1::w = 23;
        for (const auto& [name, count] : {std::pair{"HelpWindow23", 42}, std::pair{"HelpWindow24", 35},
                                          std::pair{"HelpWindow25", 30}, std::pair{"HelpWindow26", 26}}) {
            Window& h = fresh(QString::fromLatin1(name));
            QCOMPARE(h.controls().size(), std::size_t(count));
            std::set<QString> all;
            for (Control* c : h.controls()) {
                all.insert(c->name());
                QCOMPARE(c->widget()->parentWidget(), &h);
            }
            all.erase(QStringLiteral("BackButton"));
            all.erase(QStringLiteral("NextButton"));
            QCOMPARE(shownControls(h), all);
        }
    }

    // Fifteen presses of "Continue", each showing exactly its own controls, then "Continue"
    // gone; steps 8 to 10 draw the prism and its labels on the right figure.
    void revisionStepsOneAtATime() {
        Window& w = fresh(QStringLiteral("Revision7"));
        std::set<QString> expected = shownControls(w);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"}, {"StaticText3", "Rectangle3"}, {"StaticText20"}, {"StaticText21"}, {"StaticText8"},
            {"StaticText6", "Rectangle4"}, {"StaticText4"}, {"StaticText10"}, {"StaticText11"},
            {"StaticText12", "Rectangle5"}, {"StaticText5", "StaticText28", "StaticText29"}, {"StaticText9"},
            {"StaticText18"}, {"StaticText13", "Rectangle6"}, {"StaticText7"}};
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage& prism = *Pictures::Prism();
        const QRgb grey = qRgb(190, 190, 190);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            QVERIFY(push(QStringLiteral("Revision7"), "PushButton1"));
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 15) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);

            const QImage ink = c2.ink();
            QCOMPARE(blank(ink), step < 8);
            if (step >= 8) {
                QCOMPARE(ink.pixel(40, 15), prism.pixel(0, 0));
                for (const QPoint letter : {QPoint(55, 55), QPoint(58, 100), QPoint(98, 102), QPoint(115, 40),
                                            QPoint(115, 77), QPoint(150, 87)})
                    QVERIFY(countDark(ink, QRect(letter.x(), letter.y() - 8, 8, 8)) > 3);
            }
            // "End" at the near end with its pointer; the far end's label and its pointer, grey
            // where it passes behind the prism.
            QCOMPARE(countDark(ink, QRect(20, 74, 18, 8)) > 5, step >= 9);
            QCOMPARE((ink.pixel(134, 58) | 0xff000000u) == grey, step >= 9);
            if (step >= 9) {
                QCOMPARE(ink.pixel(150, 58) | 0xff000000u, qRgb(0, 0, 0) | 0xff000000u);
                QCOMPARE(ink.pixel(55, 78) | 0xff000000u, qRgb(0, 0, 0) | 0xff000000u);
                QCOMPARE(c2.context().ForeColor, QColor(0, 0, 0));
            }
            QCOMPARE(countDark(ink, QRect(120, 99, 34, 9)) > 10, step >= 10);  // "Length"
        }
        const QImage before = c2.ink();
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(c2.ink(), before);
    }

    // The cuboid is painted at every paint; the prism is not drawn again.
    void aRepaintLeavesTheBaseFigure() {
        Window& w = fresh(QStringLiteral("Revision7"));
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        const QImage base = c1.rendered();
        QCOMPARE(base.pixel(60, 10), Pictures::Prism1()->pixel(0, 0));
        // The cuboid fits the area where it is drawn, at (60, 10) of 240 by 145; so does the
        // prism at (40, 15).
        QVERIFY(Pictures::Prism1()->width() <= 180 && Pictures::Prism1()->height() <= 135);
        QVERIFY(Pictures::Prism()->width() <= 200 && Pictures::Prism()->height() <= 130);
        for (int i = 0; i < 10; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        QVERIFY(!blank(c2.rendered()));
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QVERIFY(blank(c2.rendered()));
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(shown(w, "StaticText5"));
    }

    // Each help window draws its picture at (0, 0) and its labels over it, the same at every
    // paint.
    void helpWindowFigures() {
        const std::tuple<const char*, Picture (*)(), QRect> figures[] = {
            {"HelpWindow23", &Pictures::Cube, QRect()},
            {"HelpWindow24", &Pictures::Cuboid, QRect(65, 76, 30, 9)},    // "Length"
            {"HelpWindow25", &Pictures::Prism, QRect(20, 82, 50, 9)},     // "Cross-section"
            {"HelpWindow26", &Pictures::Prism2, QRect(75, 52, 28, 9)}};   // "Length"
        for (const auto& [name, picture, label] : figures) {
            auto& area = fresh(QString::fromLatin1(name)).get<DrawingArea>(QStringLiteral("Canvas1"));
            const QImage first = area.rendered();
            QCOMPARE(first.pixel(0, 0), picture()->pixel(0, 0));
            if (!label.isNull()) QVERIFY2(countDark(first, label) > 10, name);
            QCOMPARE(area.rendered(), first);
        }
    }

    void raisedDigitsFollowTheirText() {
        for (const After& a : kAfter) {
            const QString fault = checkAfter(openedWhole(QString::fromLatin1(a.page)), a);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(a.page) + QLatin1Char(' ') + QLatin1String(a.overlay) +
                                                 QStringLiteral(": ") + fault));
        }
    }

    void halvesSitOnTheirBlanks() {
        for (const OnBlanks& o : kOnBlanks) {
            const QString fault = checkOnBlanks(openedWhole(QString::fromLatin1(o.page)), o);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(o.page) + QLatin1Char(' ') + QLatin1String(o.overlay) +
                                                 QStringLiteral(": ") + fault));
        }
        // The "1" over the "2", on one column.
        for (const auto& [p, num, den] : {std::tuple{"Revision7", "StaticText29", "StaticText28"},
                                          std::tuple{"HelpWindow25", "StaticText10", "StaticText11"},
                                          std::tuple{"HelpWindow25", "StaticText3", "StaticText12"}}) {
            const QString fault = checkStacked(openedWhole(QString::fromLatin1(p)), num, den);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(num) + QStringLiteral(": ") + fault));
        }
    }

    // The worked numbers follow from the lines above them: a value line cut after its
    // decimals, the answer rounded to the places it names, a later part working with the
    // rounded answer of an earlier one, 1000 cm3 to the litre.
    void workedNumbersFollow() {
        const double height5 = 89 / 3.0 / 2.2;
        const double area5 = 2 * 3 * 2.2 + 2 * 3 * 13.48 + 2 * 2.2 * 13.48;
        const double height6 = (555 - 2 * 9.3 * 7.4) / (2 * 9.3 + 2 * 7.4);
        const double length8 = 490 * 2 / 11.5 / 5.5;
        const double area8 = 11.5 * 5.5 + (11.5 + 5.5 + 12.7) * 15.49;
        const std::tuple<const char*, const char*, QString> rows[] = {
            {"HelpWindow23", "StaticText5", "= " + rounded(12.0 * 12 * 12 / 1000, 2) + " litres"},
            {"HelpWindow23", "StaticText21", "= " + rounded(6 * 144.0, 0) + " cm"},
            {"HelpWindow23", "StaticText28", "= " + rounded(std::cbrt(422.0), 2) + " cm"},
            {"HelpWindow23", "StaticText18", "= " + QString::number(6 * 7.5 * 7.5) + " cm"},
            {"HelpWindow23", "StaticText12", "√" + QString::number(486 / 6)},
            {"HelpWindow23", "StaticText23", "= " + QString::number(9 * 9 * 9) + " cm"},
            {"HelpWindow24", "StaticText5", "= " + rounded(10.5 * 7.4 * 15.8, 2) + " cm"},
            {"HelpWindow24", "StaticText5", "= " + rounded(10.5 * 7.4 * 15.8 / 1000, 2) + " litres"},
            {"HelpWindow24", "StaticText21", "= " + rounded(2 * 10.5 * 7.4 + 2 * 10.5 * 15.8 + 2 * 7.4 * 15.8, 2) + " cm"},
            {"HelpWindow24", "StaticText7", "= " + cut(height5, 3)},
            {"HelpWindow24", "StaticText7", "= " + rounded(height5, 2) + " cm"},
            {"HelpWindow24", "StaticText18", "= " + cut(area5, 3)},
            {"HelpWindow24", "StaticText18", "= " + rounded(area5, 2) + " cm"},
            {"HelpWindow24", "StaticText12", rounded(2 * 9.3 * 7.4, 2) + " + "},
            {"HelpWindow24", "StaticText12", "33.4H = " + rounded(555 - 137.64, 2)},
            {"HelpWindow24", "StaticText12", "H = " + rounded(555 - 137.64, 2) + " ÷ 33.4"},
            {"HelpWindow24", "StaticText12", "= " + cut(height6, 3)},
            {"HelpWindow24", "StaticText12", "= " + rounded(height6, 2) + " cm"},
            {"HelpWindow24", "StaticText23", "= " + rounded(9.3 * 7.4 * 12.5, 2) + " cm"},
            {"HelpWindow25", "StaticText5", "= " + rounded(11.4 * 9.4 * 25.6 / 2, 3) + " cm"},
            {"HelpWindow25", "StaticText5", "= " + rounded(11.4 * 9.4 * 25.6 / 2000, 2) + " litres"},
            {"HelpWindow25", "StaticText6", "= " + rounded(11.4 * 9.4 + (11.4 + 9.4 + 14.8) * 25.6, 2) + " cm"},
            {"HelpWindow25", "StaticText18", "= " + cut(length8, 3)},
            {"HelpWindow25", "StaticText18", "= " + rounded(length8, 2) + " cm"},
            {"HelpWindow25", "StaticText7", "= " + cut(area8, 3)},
            {"HelpWindow25", "StaticText7", "= " + rounded(area8, 2) + " cm"},
            {"HelpWindow26", "StaticText5", "= " + rounded(140 * 14.9, 0) + " cm"},
            {"HelpWindow26", "StaticText5", "= " + rounded(140 * 14.9 / 1000, 2) + " litres"},
            {"HelpWindow26", "StaticText6", "= " + rounded(280 + 65.4 * 14.9, 2) + " cm"},
            {"HelpWindow26", "StaticText18", "= " + rounded(1287 / 11.7, 0) + " cm"},
            {"HelpWindow26", "StaticText7", "= " + rounded(220 + 54 * 11.7, 1) + " cm"}};
        for (const auto& [p, label, piece] : rows) {
            const QString name = QString::fromLatin1(p);
            if (!page(name)) fresh(name);
            QVERIFY2(page(name)->get<TextLabel>(QString::fromLatin1(label)).text().contains(piece), qPrintable(piece));
        }
    }

    // The roots of HelpWindow23: bars over "422" and "81", and the cube root's index "3" just
    // left of and above its sign.
    void rootsReadAsOneSign() {
        Window& w = fresh(QStringLiteral("HelpWindow23"));
        for (const auto& [bar, host, line, digits] : {std::tuple{"Line1", "StaticText28", 0, "422"},
                                                      std::tuple{"Line2", "StaticText12", 3, "81"}}) {
            const QString fault = checkBar(w, bar, host, line, digits);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(bar) + QStringLiteral(": ") + fault));
        }
        const Span root = spanOf(w, QStringLiteral("StaticText28"), 0, QStringLiteral("√"));
        const auto [i0, i1] = inkOf(w, QStringLiteral("StaticText17"));
        const QString where = QStringLiteral("index %1..%2, root %3..%4").arg(i0).arg(i1).arg(root.start).arg(root.end);
        // Over the hook at the sign's left: not past the sign, nor off to its left.
        QVERIFY2(i0 >= root.start - 4 && i0 < (root.start + root.end) / 2 && i1 <= root.end + 1, qPrintable(where));
        QVERIFY(windowPos(w, QStringLiteral("StaticText17")).y() < root.lineTop);
    }

    void helpModeShowsCloseOnly() {
        for (int n = 23; n <= 26; ++n) {
            checkCloseAlone(QStringLiteral("HelpWindow%1").arg(n), n);
            if (QTest::currentTestFailed()) return;
        }
    }

    // Back and Next by the tour's rule: each shows exactly when the tour goes on that way, and
    // its press leaves the page it leads to the only one open.
    void backAndNext_data() {
        QTest::addColumn<QList<int>>("ticked");  // empty: no box ticked at the help button
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("to");  // empty: the button is hidden
        QTest::newRow("all: Revision7 Back") << QList<int>{} << "Revision7" << "BackButton" << "HelpWindow22";
        QTest::newRow("all: Revision7 Next") << QList<int>{} << "Revision7" << "NextButton" << "HelpWindow23";
        QTest::newRow("all: HW23 Back") << QList<int>{} << "HelpWindow23" << "BackButton" << "Revision7";
        QTest::newRow("all: HW23 Next") << QList<int>{} << "HelpWindow23" << "NextButton" << "HelpWindow24";
        QTest::newRow("all: HW24 Back") << QList<int>{} << "HelpWindow24" << "BackButton" << "HelpWindow23";
        QTest::newRow("all: HW24 Next") << QList<int>{} << "HelpWindow24" << "NextButton" << "HelpWindow25";
        QTest::newRow("all: HW25 Back") << QList<int>{} << "HelpWindow25" << "BackButton" << "HelpWindow24";
        QTest::newRow("all: HW25 Next") << QList<int>{} << "HelpWindow25" << "NextButton" << "HelpWindow26";
        QTest::newRow("all: HW26 Back") << QList<int>{} << "HelpWindow26" << "BackButton" << "HelpWindow25";
        QTest::newRow("all: HW26 Next") << QList<int>{} << "HelpWindow26" << "NextButton" << "Revision8";
        QTest::newRow("7: Revision7 Back") << QList<int>{7} << "Revision7" << "BackButton" << "";
        QTest::newRow("7: HW26 Next") << QList<int>{7} << "HelpWindow26" << "NextButton" << "";
        QTest::newRow("7: HW23 Back") << QList<int>{7} << "HelpWindow23" << "BackButton" << "Revision7";
        QTest::newRow("2,7,9: Revision7 Back") << QList<int>{2, 7, 9} << "Revision7" << "BackButton" << "HelpWindow7";
        QTest::newRow("2,7,9: HW26 Next") << QList<int>{2, 7, 9} << "HelpWindow26" << "NextButton" << "Revision9";
        QTest::newRow("7,10: HW26 Next") << QList<int>{7, 10} << "HelpWindow26" << "NextButton" << "Revision10";
        QTest::newRow("6,7: Revision7 Back") << QList<int>{6, 7} << "Revision7" << "BackButton" << "HelpWindow22";
        QTest::newRow("1,7: Revision7 Back") << QList<int>{1, 7} << "Revision7" << "BackButton" << "HelpWindow4";
    }
    void backAndNext() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        checkLeads(ticked, from, qPrintable(button), to);
    }

    // Leaving Revision7 after some steps and coming back by Back on HelpWindow23 shows it in
    // its first state.
    void aRevisitedRevisionPageStartsAfresh() {
        const PageLook first = lookOf(fresh(QStringLiteral("Revision7")));
        pressContinue(QStringLiteral("Revision7"), 9);
        QVERIFY(push(QStringLiteral("Revision7"), "NextButton"));
        QVERIFY(push(QStringLiteral("HelpWindow23"), "BackButton"));
        QCOMPARE(lookDifference(first, lookOf(*page(QStringLiteral("Revision7")))), QString());
        QVERIFY(blank(page(QStringLiteral("Revision7"))->get<DrawingArea>(QStringLiteral("Canvas2")).rendered()));
    }

    // The main window's "Teach Me" with only cubes, cuboids and prisms ticked walks the topic's
    // whole tour forward and back.
    void teachMeWalksTheTopic() {
        checkTeachMeWalks(7, {"Revision7", "HelpWindow23", "HelpWindow24", "HelpWindow25", "HelpWindow26"}, 0,
                          [](Window& again) { QVERIFY(shown(again, "PushButton1") && !shown(again, "BackButton")); });
    }

    // "Help Me" during a sum of each question type opens the help window of its help number
    // with Close alone.
    void helpMeDuringASum_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<bool>("ownLength");  // the sum draws the prism's own length
        QTest::addColumn<QString>("window");
        const std::tuple<const char*, bool, double, bool, const char*> rows[] = {
            {"Average cube volume", false, 0.05, false, "HelpWindow23"},
            {"Average cube from volume", false, 0.15, false, "HelpWindow23"},
            {"Average cube from area", false, 0.25, false, "HelpWindow23"},
            {"Average cuboid volume", false, 0.35, false, "HelpWindow24"},
            {"Average cuboid height from volume", false, 0.45, false, "HelpWindow24"},
            {"Average cuboid height from area", false, 0.55, false, "HelpWindow24"},
            {"Average triangular prism volume", false, 0.65, true, "HelpWindow25"},
            {"Average triangular prism length", false, 0.75, false, "HelpWindow25"},
            {"Average hexagonal prism volume", false, 0.85, false, "HelpWindow26"},
            {"Average hexagonal prism area", false, 0.95, false, "HelpWindow26"},
            {"Easy cube", true, 0.15, false, "HelpWindow23"},
            {"Easy cuboid", true, 0.45, false, "HelpWindow24"},
            {"Easy triangular prism", true, 0.75, true, "HelpWindow25"},
            {"Easy hexagonal prism", true, 0.95, false, "HelpWindow26"}};
        for (const auto& [name, easy, selector, ownLength, window] : rows)
            QTest::newRow(name) << easy << selector << ownLength << QString::fromLatin1(window);
    }
    void helpMeDuringASum() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(bool, ownLength);
        QFETCH(QString, window);
        // The topic, the sizes 4.3, 5.4 and a height of 14.6, the question type, and the
        // triangular prism's own length of 16.
        std::vector<double> draws{0.5, 0.3, 0.4, 0.9, selector};
        if (ownLength) draws.push_back(0.5);
        QCOMPARE(page_checks::helpMeDuringASum(7, easy, draws), window);
    }
};

QTEST_MAIN(TutorialPrismsTest)
#include "test_tutorial_prisms.moc"
