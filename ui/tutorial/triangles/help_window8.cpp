// HelpWindow8: worked examples 1 to 3 on the triangle ABC with its height AD (help number 8),
// the first help window of triangles. Every control lies on the window itself; each overlay
// lies over its host text because it is made after it.
#include "ui/tutorial/triangles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow8::HelpWindow8() : Page(spec()) {}

const PageSpec& HelpWindow8::spec() {
    static const PageSpec page{
        .className = "HelpWindow8",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABC is a triangle in which AB = 4 cm, BC = 8.5 cm, AC = 4.6 cm and AD = 3 cm. Find\r"
                 "   (i) the area and\r"
                 "  (ii) the perimeter of the triangle."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            body("StaticText2", {417, 37, 251, 91},
                 "The area of triangle ABC is 93.15 cm . \r"
                 "AB = 12.9 cm, BC = 23 cm, AC = 15.3 cm. Find\r"
                 "   (i) the height and\r"
                 "  (ii) the perimeter of the triangle."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of triangle =    Base x Height"),
            body("StaticText7", {356, 164, 312, 73},
                 "(i)       Base x Height = Area of triangle\r"
                 "          Base x Height = Area of triangle x 2\r"
                 "              23 x Height = 93.15 x 2\r"
                 "                      Height = 93.15 x 2 ÷ 23\r"
                 "                                 = 8.1 cm      (Answer)\r"
                 "\r"),
            heading("StaticText8", 13, 140, "Solution 1"),
            heading("StaticText9", 348, 140, "Solution 2"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            body("StaticText10", {15, 331, 311, 66},
                 "The area of triangle ABC is 95.59 cm . AB = 12.4 cm, \r"
                 "AC = 16.7 cm and its height is 7.9 cm. Find\r"
                 "   (i) the length of BC and\r"
                 "  (ii) the perimeter of the triangle."),
            heading("StaticText11", 13, 308, "Example 3"),
            box("Rectangle7", {345, 323, 328, 147}, thirdExample()),
            body("StaticText12", {353, 409, 313, 60},
                 "(ii)   Perimeter = AB + BC + AC\r"
                 "                        = 12.4 + 24.2 + 16.7\r"
                 "                        = 53.3 cm    (Answer)"),
            heading("StaticText13", 348, 308, "Solution 3"),
            title(259, 4, "Triangles"),
            body("StaticText16", {13, 230, 311, 59},
                 "(ii)   Perimeter of triangle = AB + BC + CA\r"
                 "                                         = 4 + 8.5 + 4.6\r"
                 "                                         = 17.1 cm    (Answer)"),
            body("StaticText17", {353, 330, 315, 77},
                 "(i)       x Base x Height = Area of triangle\r"
                 "             Base x Height = Area of triangle x 2\r"
                 "                      BC x 7.9 = 95.59 x 2\r"
                 "                               BC = 95.59 x 2 ÷ 7.9\r"
                 "                                     = 24.2 cm    (Answer)"),
            body("StaticText18", {356, 243, 317, 52},
                 "(ii)  Perimeter of triangle = AB + BC + CA\r"
                 "                                        = 12.9 + 23 + 15.3\r"
                 "                                        = 51.2 cm      (Answer)"),
            overlay("StaticText6", 614, 35),
            halfOverlay("StaticText14", {133, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {133, 162, 5, 9}, "1", true),
            halfOverlay("StaticText20", {381, 171, 5, 9}, "2", false),
            halfOverlay("StaticText21", {381, 162, 5, 9}, "1", true),
            overlay("StaticText22", 212, 329),
            halfOverlay("StaticText23", {376, 338, 5, 9}, "2", false),
            body("StaticText25", {122, 180, 216, 46},
                 "= BC x AD ÷ 2\r"
                 "= 8.5 x 3 ÷ 2\r"
                 "= 12.75 cm    (Answer)"),
            halfOverlay("StaticText24", {376, 329, 5, 9}, "1", true),
            overlay("StaticText3", 182, 202),
        },
        .figure = {.picture = &Pictures::Tri1},
    };
    return page;
}
