// The teaching pages of arcs and sectors as the pupil meets them: Revision6 press by press with
// its drawings, HelpWindow21 and HelpWindow22 with their texts word for word, blanks counted
// (long runs of blanks written @N@), the overlays over the blanks they fill, Back and Next
// by the tour's rule, and the main window's "Teach Me" and "Help Me" leading to these pages.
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
    // Revision6
    {"Revision6", "StaticText15", "Arcs and Sectors"},
    {"Revision6", "StaticText1", "Consider the circle, centre O, radius r."},
    {"Revision6", "StaticText10", "Consider the circle, centre O, radius r."},
    {"Revision6", "StaticText2", "The radii OA and OB divide the circumference into two arcs."},
    {"Revision6", "StaticText3", "APB is the minor arc. (Less than half circumference.)\r@30@"},
    {"Revision6", "StaticText8", "It subtends an angle@5@at the centre of the circle.\r@30@"},
    {"Revision6", "StaticText20", "Length of Arc APB =@9@x Circumference\r@30@"},
    {"Revision6", "StaticText21", "=@9@x 2@3@r"},
    {"Revision6", "StaticText6", "AQB is the major arc. (More than half circumference.)\r@30@"},
    {"Revision6", "StaticText39", "It subtends an angle@5@at the centre of the circle.\r@30@"},
    {"Revision6", "StaticText9", "Length of Arc AQB =@9@x Circumference\r@30@"},
    {"Revision6", "StaticText24", "=@9@x 2@3@r\r@30@"},
    {"Revision6", "StaticText4", "Generally, Length of arc =@8@x 2@3@r"},
    {"Revision6", "StaticText11", "The radii OA and OB divide the area of the circle into two sectors.\r"},
    {"Revision6", "StaticText5", "OAPB is the minor sector. (Less than half the area.)\r@30@"},
    {"Revision6", "StaticText12", "Area of Sector OAPB =@9@x Area of circle\r@30@"},
    {"Revision6", "StaticText13", "=@9@x@4@r\r@30@"},
    {"Revision6", "StaticText32", "OAQB is the major sector. (More than half the area.)\r@30@"},
    {"Revision6", "StaticText33", "Area of Sector OAQB =@9@x Area of circle\r@30@"},
    {"Revision6", "StaticText34", "=@9@x@4@r\r@30@"},
    {"Revision6", "StaticText7", "Generally, Area of sector =@8@x@4@r"},
    {"Revision6", "StaticText35", "  y  "}, {"Revision6", "StaticText37", "  y  "}, {"Revision6", "StaticText42", "  x  "},
    {"Revision6", "StaticText17", "  x  "}, {"Revision6", "StaticText22", "  x  "}, {"Revision6", "StaticText23", "x"},
    {"Revision6", "StaticText40", "y"}, {"Revision6", "StaticText52", "  y  "}, {"Revision6", "StaticText26", "  x  "},
    {"Revision6", "StaticText28", "  x  "}, {"Revision6", "StaticText45", "  y  "}, {"Revision6", "StaticText47", "  y  "},
    {"Revision6", "StaticText38", "π"}, {"Revision6", "StaticText53", "π"}, {"Revision6", "StaticText41", "360"},
    {"Revision6", "StaticText51", "360"}, {"Revision6", "StaticText49", "2"}, {"Revision6", "StaticText30", "2"},
    // HelpWindow21
    {"HelpWindow21", "StaticText15", "Arcs and Sectors"},
    {"HelpWindow21", "StaticText41", "Example 7"}, {"HelpWindow21", "StaticText4", "Example 8"},
    {"HelpWindow21", "StaticText8", "Solution 7"}, {"HelpWindow21", "StaticText9", "Solution 8"},
    {"HelpWindow21", "StaticText1",
     "The arc APB is 20.7 cm long. Its radius is \r11.1 cm. Find\r@2@(i) angle AOB and\r (ii) the area of the sector.\r"
     "(Take@5@= 3.14.)"},
    {"HelpWindow21", "StaticText2",
     "The area of the sector is 2.4 cm . Angle AOB is 35°. Calculate\r@2@(i) the radius and\r"
     " (ii) the perimeter of the sector.\r(Take@5@= 3.142.)"},
    {"HelpWindow21", "StaticText5",
     " (i)@27@x 2@3@r = Length of arc\r\r@14@x 2 x 3.14 x 11.1 = 20.7\r@41@= 20.7 x 360 ÷ 2 ÷ 3.14 ÷ 11.1@38@\r"
     "@41@= 106.90\r@23@Angle AOB = 106.9° (1 dec. place)@2@(Answer)"},
    {"HelpWindow21", "StaticText6",
     "(ii)@2@Area of sector =@8@x@4@r\r@31@\r@29@=@12@x 3.14 x 11.1\r\r@29@= 114.881\r"
     "@29@= 114.88 cm@4@(2 dec. places)@2@(Answer)"},
    {"HelpWindow21", "StaticText26",
     "(i)@21@x@4@r@3@= Area of sector\r@2@\r@14@x 3.142 x r@3@= 2.4\r@30@r@3@= 2.4 x 360 ÷ 35 ÷ 3.142"},
    {"HelpWindow21", "StaticText42",
     "@25@r = √(2.4 x 360 ÷ 35 ÷ 3.142)@3@\r@27@= 2.802\r@15@Radius = 2.80 cm (2 dec. places)@3@(Answer)\r@26@"},
    {"HelpWindow21", "StaticText7",
     "(ii)@2@Perimeter of sector =@8@x 2@3@r + 2r\r\r@38@=@8@x 2 x 3.142 x 2.8 + 2 x 2.8\r\r@38@= 7.310\r"
     "@38@= 7.31 cm (2 dec. places)@2@(Answer)"},
    {"HelpWindow21", "StaticText29", "  x  "}, {"HelpWindow21", "StaticText24", "106.9"},
    {"HelpWindow21", "StaticText27", " 35 "}, {"HelpWindow21", "StaticText30", "360"},
    // HelpWindow22
    {"HelpWindow22", "StaticText15", "Arcs and Sectors"},
    {"HelpWindow22", "StaticText41", "Example 9"}, {"HelpWindow22", "StaticText4", "Example 10"},
    {"HelpWindow22", "StaticText8", "Solution 9"}, {"HelpWindow22", "StaticText9", "Solution 10"},
    {"HelpWindow22", "StaticText1",
     "In the figure, the radii of the arcs are 11.8 cm and 9.4 cm respectively. The angle at the centre is 51.4°. "
     "Calculate\r@2@(a) the perimeter and\r@2@(b) the area of the shaded part.\r(Take@5@= 3.142.)"},
    {"HelpWindow22", "StaticText2",
     "In the figure, the radii of the arcs are 5.8 cm and 5.3 cm respectively. The length of the larger arc is 9.3 cm."
     "\rFind (a) angle AOB and\r@8@(b) the area of the shaded part.\r(Take@5@= 3.142.)"},
    {"HelpWindow22", "StaticText5",
     " (a)@2@Perimeter = Lengths of 2 arcs + 2 sides\r\r@10@=@8@x 2@3@R@2@+@9@x 2@3@r@2@+ 2(R – r)\r\r"
     "@10@=@8@x 2@3@(R + r) + 2(R – r)\r\r@10@=@9@x 2 x 3.142 x (11.8 + 9.4) + 2 x (11.8 – 9.4)\r@9@\r"
     "@10@= 23.820\r@10@= 23.82 cm (2 dec. places)@5@(Answer)"},
    {"HelpWindow22", "StaticText6",
     "(b)@2@Area of shaded part = Large sector – Small sector\r\r@14@=@8@x@4@R@4@–@8@x@4@r\r\r"
     "@14@=@8@x@4@(R@3@– r@2@)\r@31@\r@14@=@10@x 3.142 x (11.8@3@– 9.4@2@)\r\r@14@=@2@22.825\r"
     "@14@=@2@22.83 cm@5@(2 dec. places)@5@(Answer)"},
    {"HelpWindow22", "StaticText18",
     " (a)@25@x 2@3@R = Length of larger arc\r\r@14@x 2 x 3.142 x 5.8 = 9.3\r"
     "@41@= 9.3 x 360 ÷ 2 ÷ 3.142 ÷ 5.8@39@\r@41@= 91.85\r@23@Angle AOB = 91.9° (1 dec. place)@3@(Ans.)"},
    {"HelpWindow22", "StaticText7",
     "(b)@2@Area of shaded part = Large sector – Small sector\r\r@14@=@8@x@4@R@4@–@9@x@4@r\r\r"
     "@14@=@9@x@4@(R@3@– r@2@)\r@31@\r@14@=@10@x 3.142 x (5.8@3@– 5.3@2@)\r\r@14@=@2@4.451\r"
     "@14@=@2@4.45 cm@5@(2 dec. places)@5@(Answer)"},
    {"HelpWindow22", "StaticText66", "x"}, {"HelpWindow22", "StaticText12", "51.4"},
    {"HelpWindow22", "StaticText37", "91.9"}, {"HelpWindow22", "StaticText32", "  x  "},
};

// Overlays over the blanks they fill: fractions, π signs, angle letters.
const OnBlanks kOnBlanks[] = {
    // Revision6 (after all its steps)
    {"Revision6", "StaticText17", "StaticText20", 0, "=", 0}, {"Revision6", "StaticText16", "StaticText20", 0, "=", 0},
    {"Revision6", "StaticText22", "StaticText21", 0, "=", 0}, {"Revision6", "StaticText19", "StaticText21", 0, "=", 0},
    {"Revision6", "StaticText14", "StaticText21", 0, "2", 0}, {"Revision6", "StaticText23", "StaticText8", 0, "angle", 0},
    {"Revision6", "StaticText40", "StaticText39", 0, "angle", 0}, {"Revision6", "StaticText35", "StaticText9", 0, "=", 0},
    {"Revision6", "StaticText25", "StaticText9", 0, "=", 0}, {"Revision6", "StaticText37", "StaticText24", 0, "=", 0},
    {"Revision6", "StaticText36", "StaticText24", 0, "=", 0}, {"Revision6", "StaticText38", "StaticText24", 0, "2", 0},
    {"Revision6", "StaticText42", "StaticText4", 0, "=", 0}, {"Revision6", "StaticText41", "StaticText4", 0, "=", 0},
    {"Revision6", "StaticText43", "StaticText4", 0, "2", 0}, {"Revision6", "StaticText26", "StaticText12", 0, "=", 0},
    {"Revision6", "StaticText18", "StaticText12", 0, "=", 0}, {"Revision6", "StaticText28", "StaticText13", 0, "=", 0},
    {"Revision6", "StaticText27", "StaticText13", 0, "=", 0}, {"Revision6", "StaticText29", "StaticText13", 0, "x", 0},
    {"Revision6", "StaticText45", "StaticText33", 0, "=", 0}, {"Revision6", "StaticText44", "StaticText33", 0, "=", 0},
    {"Revision6", "StaticText47", "StaticText34", 0, "=", 0}, {"Revision6", "StaticText46", "StaticText34", 0, "=", 0},
    {"Revision6", "StaticText48", "StaticText34", 0, "x", 0}, {"Revision6", "StaticText52", "StaticText7", 0, "=", 0},
    {"Revision6", "StaticText51", "StaticText7", 0, "=", 0}, {"Revision6", "StaticText53", "StaticText7", 0, "x", 0},
    // HelpWindow21
    {"HelpWindow21", "StaticText36", "StaticText1", 4, "(Take", 0},
    {"HelpWindow21", "StaticText28", "StaticText2", 4, "(Take", 0},
    {"HelpWindow21", "StaticText10", "StaticText5", 0, "(i)", 0}, {"HelpWindow21", "StaticText11", "StaticText5", 0, "(i)", 0},
    {"HelpWindow21", "StaticText14", "StaticText5", 0, "2", 0}, {"HelpWindow21", "StaticText12", "StaticText5", 2, "", 0},
    {"HelpWindow21", "StaticText13", "StaticText5", 2, "", 0}, {"HelpWindow21", "StaticText29", "StaticText5", 3, "", 0},
    {"HelpWindow21", "StaticText17", "StaticText6", 0, "=", 0}, {"HelpWindow21", "StaticText23", "StaticText6", 0, "=", 0},
    {"HelpWindow21", "StaticText19", "StaticText6", 0, "x", 0}, {"HelpWindow21", "StaticText24", "StaticText6", 2, "=", 0},
    {"HelpWindow21", "StaticText25", "StaticText6", 2, "=", 0}, {"HelpWindow21", "StaticText27", "StaticText26", 0, "(i)", 0},
    {"HelpWindow21", "StaticText32", "StaticText26", 0, "(i)", 0}, {"HelpWindow21", "StaticText31", "StaticText26", 0, "x", 0},
    {"HelpWindow21", "StaticText33", "StaticText26", 2, "", 0}, {"HelpWindow21", "StaticText34", "StaticText26", 2, "", 0},
    {"HelpWindow21", "StaticText16", "StaticText7", 0, "=", 0}, {"HelpWindow21", "StaticText30", "StaticText7", 0, "=", 0},
    {"HelpWindow21", "StaticText22", "StaticText7", 0, "2", 0}, {"HelpWindow21", "StaticText37", "StaticText7", 2, "=", 0},
    {"HelpWindow21", "StaticText38", "StaticText7", 2, "=", 0},
    // HelpWindow22
    {"HelpWindow22", "StaticText36", "StaticText1", 5, "(Take", 0},
    {"HelpWindow22", "StaticText28", "StaticText2", 5, "(Take", 0},
    {"HelpWindow22", "StaticText10", "StaticText5", 2, "=", 0}, {"HelpWindow22", "StaticText11", "StaticText5", 2, "=", 0},
    {"HelpWindow22", "StaticText14", "StaticText5", 2, "2", 0}, {"HelpWindow22", "StaticText43", "StaticText5", 2, "+", 0},
    {"HelpWindow22", "StaticText44", "StaticText5", 2, "+", 0}, {"HelpWindow22", "StaticText45", "StaticText5", 2, "2", 1},
    {"HelpWindow22", "StaticText40", "StaticText5", 4, "=", 0}, {"HelpWindow22", "StaticText42", "StaticText5", 4, "=", 0},
    {"HelpWindow22", "StaticText39", "StaticText5", 4, "2", 0}, {"HelpWindow22", "StaticText12", "StaticText5", 6, "=", 0},
    {"HelpWindow22", "StaticText13", "StaticText5", 6, "=", 0},
    {"HelpWindow22", "StaticText46", "StaticText6", 2, "=", 0}, {"HelpWindow22", "StaticText47", "StaticText6", 2, "=", 0},
    {"HelpWindow22", "StaticText48", "StaticText6", 2, "x", 0}, {"HelpWindow22", "StaticText50", "StaticText6", 2, "–", 0},
    {"HelpWindow22", "StaticText51", "StaticText6", 2, "–", 0}, {"HelpWindow22", "StaticText52", "StaticText6", 2, "x", 1},
    {"HelpWindow22", "StaticText17", "StaticText6", 4, "=", 0}, {"HelpWindow22", "StaticText23", "StaticText6", 4, "=", 0},
    {"HelpWindow22", "StaticText19", "StaticText6", 4, "x", 0}, {"HelpWindow22", "StaticText24", "StaticText6", 6, "=", 0},
    {"HelpWindow22", "StaticText25", "StaticText6", 6, "=", 0},
    {"HelpWindow22", "StaticText27", "StaticText18", 0, "(a)", 0}, {"HelpWindow22", "StaticText31", "StaticText18", 0, "(a)", 0},
    {"HelpWindow22", "StaticText26", "StaticText18", 0, "2", 0}, {"HelpWindow22", "StaticText32", "StaticText18", 2, "", 0},
    {"HelpWindow22", "StaticText33", "StaticText18", 2, "", 0}, {"HelpWindow22", "StaticText66", "StaticText18", 3, "", 0},
    {"HelpWindow22", "StaticText56", "StaticText7", 2, "=", 0}, {"HelpWindow22", "StaticText57", "StaticText7", 2, "=", 0},
    {"HelpWindow22", "StaticText58", "StaticText7", 2, "x", 0}, {"HelpWindow22", "StaticText60", "StaticText7", 2, "–", 0},
    {"HelpWindow22", "StaticText61", "StaticText7", 2, "–", 0}, {"HelpWindow22", "StaticText62", "StaticText7", 2, "x", 1},
    {"HelpWindow22", "StaticText22", "StaticText7", 4, "=", 0}, {"HelpWindow22", "StaticText30", "StaticText7", 4, "=", 0},
    {"HelpWindow22", "StaticText16", "StaticText7", 4, "x", 0}, {"HelpWindow22", "StaticText37", "StaticText7", 6, "=", 0},
    {"HelpWindow22", "StaticText38", "StaticText7", 6, "=", 0},
};

// Raised 2s right after what they square.
const After kAfter[] = {
    {"Revision6", "StaticText30", "StaticText13", 0, "r"}, {"Revision6", "StaticText31", "StaticText34", 0, "r"},
    {"Revision6", "StaticText49", "StaticText7", 0, "x    r"},
    {"HelpWindow21", "StaticText21", "StaticText2", 0, "2.4 cm"}, {"HelpWindow21", "StaticText3", "StaticText6", 0, "x    r"},
    {"HelpWindow21", "StaticText35", "StaticText6", 2, "11.1"}, {"HelpWindow21", "StaticText20", "StaticText6", 5, "cm"},
    {"HelpWindow21", "StaticText18", "StaticText26", 0, "r"}, {"HelpWindow21", "StaticText39", "StaticText26", 2, "r"},
    {"HelpWindow21", "StaticText40", "StaticText26", 3, "r"},
    {"HelpWindow22", "StaticText49", "StaticText6", 2, "R"}, {"HelpWindow22", "StaticText53", "StaticText6", 2, "r"},
    {"HelpWindow22", "StaticText3", "StaticText6", 4, "(R"}, {"HelpWindow22", "StaticText29", "StaticText6", 4, "– r"},
    {"HelpWindow22", "StaticText35", "StaticText6", 6, "11.8"}, {"HelpWindow22", "StaticText34", "StaticText6", 6, "9.4"},
    {"HelpWindow22", "StaticText65", "StaticText6", 9, "22.83 cm"},
    {"HelpWindow22", "StaticText59", "StaticText7", 2, "R"}, {"HelpWindow22", "StaticText63", "StaticText7", 2, "r"},
    {"HelpWindow22", "StaticText20", "StaticText7", 4, "(R"},
    {"HelpWindow22", "StaticText21", "StaticText7", 6, "5.8"}, {"HelpWindow22", "StaticText55", "StaticText7", 6, "5.3"},
    {"HelpWindow22", "StaticText64", "StaticText7", 9, "4.45 cm"},
};

} // namespace

class TutorialArcsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Scratch); }
    void cleanup() { endPageTest(); }

    void pagesOpenByClassName() {
        for (const char* name : {"Revision6", "HelpWindow21", "HelpWindow22"}) {
            checkPageFrame(fresh(QString::fromLatin1(name)), QStringLiteral("Arcs and Sectors"));
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
    }

    // The control tables: how many controls, and which of them start hidden.
    void controlsAtOpening() {
        Module1::Check = 1;
        tick({6});  // no earlier topic in the tour: Back stays hidden
        Window& r = fresh(QStringLiteral("Revision6"));
        QCOMPARE(r.controls().size(), std::size_t(64));
        QCOMPARE(shownControls(r), (std::set<QString>{"Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton",
                                                      "NextButton", "StaticText15", "PushButton1", "StaticText1"}));
        for (const auto& [name, count] : {std::pair{"HelpWindow21", 52}, std::pair{"HelpWindow22", 75}}) {
            Module1::w = 21;
            Window& h = fresh(QString::fromLatin1(name));
            QCOMPARE(h.controls().size(), std::size_t(count));
            std::set<QString> all;
            for (Control* c : h.controls()) all.insert(c->name());
            all.erase(QStringLiteral("BackButton"));
            all.erase(QStringLiteral("NextButton"));
            QCOMPARE(shownControls(h), all);
        }
    }

    // Nineteen presses of "Continue", each showing exactly its own controls, then "Continue"
    // gone; the five drawing steps write on their figure and nowhere else.
    void revisionStepsOneAtATime() {
        Window& w = fresh(QStringLiteral("Revision6"));
        std::set<QString> expected = shownControls(w);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"},
            {"StaticText3", "Rectangle3"},
            {"StaticText8", "StaticText23"},
            {"StaticText16", "StaticText17", "StaticText20"},
            {"StaticText19", "StaticText14", "StaticText21", "StaticText22"},
            {"StaticText6", "Rectangle4"},
            {"StaticText39", "StaticText40"},
            {"StaticText9", "StaticText25", "StaticText35"},
            {"StaticText24", "StaticText36", "StaticText37", "StaticText38"},
            {"StaticText4", "StaticText41", "StaticText42", "StaticText43"},
            {"StaticText10"},
            {"StaticText11"},
            {"StaticText5", "Rectangle6"},
            {"StaticText12", "StaticText18", "StaticText26"},
            {"StaticText13", "StaticText27", "StaticText28", "StaticText29", "StaticText30"},
            {"StaticText32", "Rectangle5"},
            {"StaticText33", "StaticText44", "StaticText45"},
            {"StaticText31", "StaticText34", "StaticText46", "StaticText47", "StaticText48"},
            {"StaticText7", "StaticText49", "StaticText51", "StaticText52", "StaticText53"}};
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        // Where each drawing step writes: the names and their pointers.
        const QRect minorArc(140, 4, 100, 36), majorArc(158, 88, 80, 36);
        const QRect minorSector(130, 8, 110, 34), majorSector(138, 88, 102, 26);
        const QImage& arc1 = *Pictures::Arc1();
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            QVERIFY(push(QStringLiteral("Revision6"), "PushButton1"));
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 19) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);

            const QImage ink1 = c1.ink(), ink2 = c2.ink();
            QCOMPARE(countDark(ink1, minorArc) > 20, step >= 2);
            QCOMPARE(countDark(ink1, majorArc) > 20, step >= 6);
            QCOMPARE(blank(ink1), step < 2);
            // The sectors figure from step 11: the picture at (60, 15), then the names.
            QCOMPARE(blank(ink2), step < 11);
            if (step >= 11) QCOMPARE(ink2.pixel(60, 15), arc1.pixel(0, 0));
            QCOMPARE(countDark(ink2, minorSector) > 20, step >= 13);
            QCOMPARE(countDark(ink2, majorSector) > 20, step >= 16);
            if (step == 11) {
                QCOMPARE(c2.context().TextSize, 12.0);
                QVERIFY(!c2.context().Italic);
                QVERIFY(countDark(ink2, QRect(100, 58, 8, 10)) > 0);  // the radii's "r"s
                QVERIFY(countDark(ink2, QRect(135, 58, 8, 10)) > 0);
            }
            // The angle letters are the steps' last strings, in italic Times 14.
            if (step >= 13) {
                QCOMPARE(c2.context().TextSize, 14.0);
                QVERIFY(c2.context().Italic);
            }
        }
        QVERIFY(!c1.context().Italic);
        QCOMPARE(c1.context().TextSize, 14.0);
        // No twentieth step: pushing the hidden button changes nothing.
        const QImage before = c2.ink();
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(c2.ink(), before);
    }

    // A repaint of the arcs figure shows the picture alone; Canvas2 has nothing to paint.
    void aRepaintLeavesTheBaseFigure() {
        const QImage base = fresh(QStringLiteral("Revision6")).get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
        QCOMPARE(base.pixel(60, 8), Pictures::Arc5()->pixel(0, 0));
        // The figures fit their areas where they are drawn: the arcs at (60, 8) of 245 by 145,
        // the sectors at (60, 15) of 240 by 145.
        QVERIFY(Pictures::Arc5()->width() <= 185 && Pictures::Arc5()->height() <= 137);
        QVERIFY(Pictures::Arc1()->width() <= 180 && Pictures::Arc1()->height() <= 130);
        QVERIFY(blank(base.copy(0, 0, 60, 145)));
        Window& w = fresh(QStringLiteral("Revision6"));
        for (int i = 0; i < 16; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        QVERIFY(c1.rendered() != base);
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QVERIFY(blank(c2.rendered()));
        // The next step goes on from where the page was.
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(shown(w, "StaticText33"));
    }

    // The help windows' figures: the picture at (0, 0), an upright "r" and an italic "x".
    void helpWindowFigures() {
        for (const auto& [name, picture] : {std::pair{"HelpWindow21", &Pictures::Arc2},
                                            std::pair{"HelpWindow22", &Pictures::Arc3}}) {
            auto& area = fresh(QString::fromLatin1(name)).get<DrawingArea>(QStringLiteral("Canvas1"));
            const QImage first = area.rendered();
            QCOMPARE(first.pixel(0, 0), picture()->pixel(0, 0));
            QCOMPARE(area.rendered(), first);  // every paint draws the same
        }
        const QImage hw21 = fresh(QStringLiteral("HelpWindow21")).get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
        QVERIFY(countDark(hw21, QRect(91, 54, 8, 11)) > 3);  // "r"
        QVERIFY(countDark(hw21, QRect(58, 59, 8, 10)) > 3);  // "x"
    }

    void overlaysSitOnTheirBlanks() {
        for (const OnBlanks& o : kOnBlanks) {
            const QString fault = checkOnBlanks(openedWhole(QString::fromLatin1(o.page)), o);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(o.page) + QLatin1Char(' ') + QLatin1String(o.overlay) +
                                                 QStringLiteral(": ") + fault));
        }
    }

    void raisedDigitsFollowTheirText() {
        for (const After& a : kAfter) {
            const QString fault = checkAfter(openedWhole(QString::fromLatin1(a.page)), a);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(a.page) + QLatin1Char(' ') + QLatin1String(a.overlay) +
                                                 QStringLiteral(": ") + fault));
        }
        // The 2 of "r²)" on HelpWindow22 stands up to 5 pixels above its line's top, a pixel
        // higher than the others: lower, its ink meets the r's arm, and further right the bracket.
        const QString fault = checkRaised(openedWhole(QStringLiteral("HelpWindow22")),
                                          {"StaticText54", "StaticText7", 4, QStringLiteral("– r"), 5, false, 2.5});
        QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("HelpWindow22 StaticText54: ") + fault));
    }

    // The worked numbers follow from the lines above them: a value line cut after its
    // decimals, the answer rounded to the places it names, a later part working with the
    // rounded answer of an earlier one.
    void workedNumbersFollow() {
        const double angle7 = 20.7 * 360 / 2 / 3.14 / 11.1;
        const double area7 = 106.9 / 360 * 3.14 * 11.1 * 11.1;
        const double radius8 = std::sqrt(2.4 * 360 / 35 / 3.142);
        const double perimeter8 = 35.0 / 360 * 2 * 3.142 * 2.8 + 2 * 2.8;
        const double perimeter9 = 51.4 / 360 * 2 * 3.142 * (11.8 + 9.4) + 2 * (11.8 - 9.4);
        const double area9 = 51.4 / 360 * 3.142 * (11.8 * 11.8 - 9.4 * 9.4);
        const double angle10 = 9.3 * 360 / 2 / 3.142 / 5.8;
        const double area10 = 91.9 / 360 * 3.142 * (5.8 * 5.8 - 5.3 * 5.3);
        const std::tuple<const char*, const char*, QString> rows[] = {
            {"HelpWindow21", "StaticText5", "= " + cut(angle7, 2)},
            {"HelpWindow21", "StaticText5", "= " + rounded(angle7, 1) + "°"},
            {"HelpWindow21", "StaticText6", "= " + cut(area7, 3)},
            {"HelpWindow21", "StaticText6", "= " + rounded(area7, 2) + " cm"},
            {"HelpWindow21", "StaticText42", "= " + cut(radius8, 3)},
            {"HelpWindow21", "StaticText42", "= " + rounded(radius8, 2) + " cm"},
            {"HelpWindow21", "StaticText7", "= " + cut(perimeter8, 3)},
            {"HelpWindow21", "StaticText7", "= " + rounded(perimeter8, 2) + " cm"},
            {"HelpWindow22", "StaticText5", "= " + cut(perimeter9, 3)},
            {"HelpWindow22", "StaticText5", "= " + rounded(perimeter9, 2) + " cm"},
            {"HelpWindow22", "StaticText6", "=  " + cut(area9, 3)},
            {"HelpWindow22", "StaticText6", "=  " + rounded(area9, 2) + " cm"},
            {"HelpWindow22", "StaticText18", "= " + cut(angle10, 2)},
            {"HelpWindow22", "StaticText18", "= " + rounded(angle10, 1) + "°"},
            {"HelpWindow22", "StaticText7", "=  " + cut(area10, 3)},
            {"HelpWindow22", "StaticText7", "=  " + rounded(area10, 2) + " cm"}};
        for (const auto& [p, label, piece] : rows) {
            const QString name = QString::fromLatin1(p);
            if (!page(name)) fresh(name);
            QVERIFY2(page(name)->get<TextLabel>(QString::fromLatin1(label)).text().contains(piece), qPrintable(piece));
        }
        // The long working lines end in blanks past the label's edge, and the next lines
        // follow directly below them.
        QCOMPARE(fresh(QStringLiteral("HelpWindow21")).get<TextLabel>(QStringLiteral("StaticText5")).shownLines().size(),
                 std::size_t(6));
        QCOMPARE(fresh(QStringLiteral("HelpWindow22")).get<TextLabel>(QStringLiteral("StaticText18")).shownLines().size(),
                 std::size_t(6));
    }

    // A numerator stands over its denominator: one column, the bar between them.
    void fractionsStack() {
        const std::tuple<const char*, const char*, const char*> fractions[] = {
            {"Revision6", "StaticText17", "StaticText16"}, {"Revision6", "StaticText52", "StaticText51"},
            {"Revision6", "StaticText47", "StaticText46"}, {"HelpWindow21", "StaticText24", "StaticText25"},
            {"HelpWindow21", "StaticText27", "StaticText32"}, {"HelpWindow22", "StaticText12", "StaticText13"},
            {"HelpWindow22", "StaticText60", "StaticText61"}};
        for (const auto& [p, num, den] : fractions) {
            const QString fault = checkStacked(openedWhole(QString::fromLatin1(p)), num, den);
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(num) + QStringLiteral(": ") + fault));
        }
    }

    void theRootBarCoversItsBracket() {
        // The bar lies level with the tops of the digits, over the brackets' tops.
        const QString fault = checkBar(fresh(QStringLiteral("HelpWindow21")), "Line1", "StaticText42", 0,
                                       "(2.4 x 360 ÷ 35 ÷ 3.142)", {.levelWithDigits = true});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "Help Me" during a practice: the help window shows Close alone.
    void helpModeShowsCloseOnly() {
        for (int n : {21, 22}) {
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
        QTest::newRow("all: Revision6 Back") << QList<int>{} << "Revision6" << "BackButton" << "HelpWindow17";
        QTest::newRow("all: Revision6 Next") << QList<int>{} << "Revision6" << "NextButton" << "HelpWindow18";
        QTest::newRow("all: HW21 Back") << QList<int>{} << "HelpWindow21" << "BackButton" << "HelpWindow20";
        QTest::newRow("all: HW21 Next") << QList<int>{} << "HelpWindow21" << "NextButton" << "HelpWindow22";
        QTest::newRow("all: HW22 Back") << QList<int>{} << "HelpWindow22" << "BackButton" << "HelpWindow21";
        QTest::newRow("all: HW22 Next") << QList<int>{} << "HelpWindow22" << "NextButton" << "Revision7";
        QTest::newRow("6: Revision6 Back") << QList<int>{6} << "Revision6" << "BackButton" << "";
        QTest::newRow("6: Revision6 Next") << QList<int>{6} << "Revision6" << "NextButton" << "HelpWindow18";
        QTest::newRow("6: HW22 Next") << QList<int>{6} << "HelpWindow22" << "NextButton" << "";
        QTest::newRow("6: HW21 Next") << QList<int>{6} << "HelpWindow21" << "NextButton" << "HelpWindow22";
        QTest::newRow("3,6,9: Revision6 Back") << QList<int>{3, 6, 9} << "Revision6" << "BackButton" << "HelpWindow11";
        QTest::newRow("3,6,9: HW22 Next") << QList<int>{3, 6, 9} << "HelpWindow22" << "NextButton" << "Revision9";
        QTest::newRow("1,6: Revision6 Back") << QList<int>{1, 6} << "Revision6" << "BackButton" << "HelpWindow4";
        QTest::newRow("6,10: HW22 Next") << QList<int>{6, 10} << "HelpWindow22" << "NextButton" << "Revision10";
        QTest::newRow("6,7: HW22 Next") << QList<int>{6, 7} << "HelpWindow22" << "NextButton" << "Revision7";
        QTest::newRow("5 unticked, 4: Revision6 Back") << QList<int>{4, 6} << "Revision6" << "BackButton"
                                                       << "HelpWindow14";
    }
    void backAndNext() {
        QFETCH(QList<int>, ticked);
        QFETCH(QString, from);
        QFETCH(QString, button);
        QFETCH(QString, to);
        checkLeads(ticked, from, qPrintable(button), to);
    }

    // A press whose targets all went away while the page was open only closes the page.
    void aTargetGoneWhileOpenOnlyCloses() {
        Module1::Check = 1;
        tick({3, 6});
        fresh(QStringLiteral("Revision6"));
        QVERIFY(shown(*page(QStringLiteral("Revision6")), "BackButton"));
        tick({6});
        QVERIFY(push(QStringLiteral("Revision6"), "BackButton"));
        QVERIFY(openPages().isEmpty());
    }

    // The main window's "Teach Me" with only arcs and sectors ticked walks the topic's tour
    // forward and back.
    void teachMeWalksTheTopic() {
        checkTeachMeWalks(6, {"Revision6", "HelpWindow18", "HelpWindow19", "HelpWindow20", "HelpWindow21", "HelpWindow22"},
                          0, [](Window& again) { QVERIFY(shown(again, "PushButton1")); });  // before step 1
    }

    // Left by Next or Back after some presses of "Continue" (none, the second, the eleventh
    // that starts the sectors' figure, the nineteenth and last) and come back to by the other
    // button, Revision6 is a new page in its first state: the same controls shown and the same
    // pictures on its drawing areas as when it first opened.
    void aRevisitedRevisionPageStartsAfresh_data() {
        QTest::addColumn<int>("presses");
        QTest::addColumn<QString>("leaveBy");
        QTest::addColumn<QString>("away");
        for (int presses : {0, 2, 11, 19}) {
            QTest::addRow("%d presses, Next", presses) << presses << "NextButton" << "HelpWindow18";
            QTest::addRow("%d presses, Back", presses) << presses << "BackButton" << "HelpWindow17";
        }
    }
    void aRevisitedRevisionPageStartsAfresh() {
        QFETCH(int, presses);
        QFETCH(QString, leaveBy);
        QFETCH(QString, away);
        tick({5, 6});
        Module1::Check = 1;
        Module1::w = 0;
        const PageLook first = lookOf(fresh(QStringLiteral("Revision6")));
        pressContinue(QStringLiteral("Revision6"), presses);
        QCOMPARE(shown(*page(QStringLiteral("Revision6")), "PushButton1"), presses < 19);
        if (presses > 0) QVERIFY(lookDifference(first, lookOf(*page(QStringLiteral("Revision6")))) != QString());
        QVERIFY(push(QStringLiteral("Revision6"), qPrintable(leaveBy)));
        QCOMPARE(openPages(), QStringList{away});
        QVERIFY(push(away, leaveBy == QLatin1String("NextButton") ? "BackButton" : "NextButton"));
        QCOMPARE(openPages(), QStringList{"Revision6"});
        QCOMPARE(lookDifference(first, lookOf(*page(QStringLiteral("Revision6")))), QString());
    }

    // "Help Me" during a sum of each question type of the topic opens the help window of its
    // help number, with Close alone.
    void helpMeDuringASum_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<int>("helpNumber");
        const std::tuple<const char*, bool, double, int> rows[] = {
            {"Average arc and sector", false, 0.05, 18},  {"Average major arc", false, 0.15, 18},
            {"Average radius from minor arc", false, 0.25, 19}, {"Average radius from major arc", false, 0.35, 19},
            {"Average sector perimeter", false, 0.45, 20}, {"Average radius from sector arc", false, 0.55, 20},
            {"Average angle from arc", false, 0.65, 21},  {"Average radius from area", false, 0.75, 21},
            {"Average region from angle", false, 0.85, 22}, {"Average region from arc", false, 0.95, 22},
            {"Easy arc and sector", true, 0.15, 18},      {"Easy sector arc and area", true, 0.45, 18},
            {"Easy sector perimeter", true, 0.75, 20},     {"Easy major arc", true, 0.95, 18}};
        for (const auto& [name, easy, selector, help] : rows) QTest::newRow(name) << easy << selector << help;
    }
    void helpMeDuringASum() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(int, helpNumber);
        // The topic, the angle 90°, the radii 4.3 and 7.6, the question type.
        QCOMPARE(page_checks::helpMeDuringASum(6, easy, {0.5, 0.5, 0.3, 0.6, selector}),
                 help_dispatch::helpWindowClass(helpNumber));
        QCOMPARE(Module1::w, helpNumber);
    }
};

QTEST_MAIN(TutorialArcsTest)
#include "test_tutorial_arcs.moc"
