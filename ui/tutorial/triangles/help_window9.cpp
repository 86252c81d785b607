// HelpWindow9: worked examples 4 to 6 on the right-angled triangle XYZ with the perpendicular YP
// (help number 9). Every control lies on the window itself; the halves and raised 2s are
// overlays made after their host texts.
#include "ui/tutorial/triangles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow9::HelpWindow9() : Page(spec()) {}

const PageSpec& HelpWindow9::spec() {
    static const PageSpec page{
        .className = "HelpWindow9",
        .kind = PageKind::HelpWindow,
        .rows = {
            // The right column's solution boxes are 2 pixels wider than the left column's, so that
            // the "(Answer)" of StaticText18 ends clear of its border.
            box("Rectangle5", {345, 156, 330, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "XYZ is a right-angled triangle in which \r"
                 "XY = 8.6 cm, YZ = 11 cm and XZ = 14 cm. \r"
                 "Find\r"
                 "   (i) the area and\r"
                 "  (ii) the perimeter of the triangle."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            body("StaticText2", {417, 37, 251, 91},
                 "XYZ is a right-angled triangle in which \r"
                 "XY = 3 cm, YZ = 5.7 cm and XZ = 6.4 cm. Find\r"
                 "   (i) the area of the triangle and\r"
                 "  (ii) the length of YP."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 23},
                 "(i)   Area of triangle =    Base x Height"),
            heading("StaticText8", 13, 140, "Solution 4"),
            heading("StaticText9", 348, 140, "Solution 5"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            body("StaticText10", {15, 331, 311, 66},
                 "The area of right-angled triangle XYZ is 37.74 cm . \r"
                 "YZ = 14.8 cm and XZ = 15.7 cm. Find\r"
                 "   (i) the length of XY and\r"
                 "  (ii) the length of YP."),
            heading("StaticText11", 13, 308, "Example 6"),
            box("Rectangle7", {345, 323, 330, 147}, thirdExample()),
            heading("StaticText13", 348, 308, "Solution 6"),
            title(259, 4, "Triangles"),
            body("StaticText16", {13, 229, 311, 59},
                 "(ii)   Perimeter of triangle = XY + YZ + XZ\r"
                 "                                        = 8.6 + 11 + 14\r"
                 "                                        = 33.6 cm    (Answer)"),
            body("StaticText17", {353, 330, 315, 72},
                 "(i)       x Base x Height = Area of triangle\r"
                 "                    14.8 x XY = 37.74 x 2\r"
                 "                               XY = 37.74 x 2 ÷ 14.8\r"
                 "                                     = 5.1 cm    (Answer)"),
            body("StaticText18", {352, 226, 320, 72},
                 "(ii)      x Base x Height = Area of triangle\r"
                 "                      XZ x YP = 8.55 x 2\r"
                 "                      6.4 x YP = 8.55 x 2\r"
                 "                               YP = 8.55 x 2 ÷ 6.4\r"
                 "                                     = 2.67 cm (2 dec. places)    (Answer)"),
            halfOverlay("StaticText14", {133, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {133, 162, 5, 9}, "1", true),
            overlay("StaticText22", 277, 329),
            halfOverlay("StaticText23", {376, 338, 5, 9}, "2", false),
            body("StaticText7", {352, 163, 313, 73},
                 "(i)   Area of triangle =    x Base x Height"),
            halfOverlay("StaticText24", {376, 329, 5, 9}, "1", true),
            halfOverlay("StaticText25", {468, 170, 5, 9}, "2", false),
            halfOverlay("StaticText26", {468, 161, 5, 9}, "1", true),
            halfOverlay("StaticText21", {375, 234, 5, 9}, "2", false),
            halfOverlay("StaticText27", {375, 225, 5, 9}, "1", true),
            body("StaticText12", {350, 394, 323, 72},
                 "(ii)       x Base x Height = Area of triangle\r"
                 "                     15.7 x YP = 37.74 x 2\r"
                 "                                YP = 37.74 x 2 ÷ 15.7\r"
                 "                                      = 4.807\r"
                 "                                      = 4.81 cm (2 dec. places)   (Answer)"),
            halfOverlay("StaticText28", {376, 402, 5, 9}, "2", false),
            halfOverlay("StaticText29", {376, 393, 5, 9}, "1", true),
            body("StaticText6", {123, 180, 178, 60},
                 "= YZ x XY ÷ 2\r"
                 "= 11 x 8.6 ÷ 2\r"
                 "= 47.3 cm    (Answer)"),
            overlay("StaticText3", 176, 201),
            body("StaticText30", {457, 179, 128, 59},
                 "= YZ x XY ÷ 2\r"
                 "= 5.7 x 3 ÷ 2\r"
                 "= 8.55 cm    (Answer)"),
            overlay("StaticText20", 510, 201),
        },
        .figure = {.picture = &Pictures::Tri2},
    };
    return page;
}
