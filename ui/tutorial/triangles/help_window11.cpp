// HelpWindow11: worked examples 10 to 12 on the triangle ABC with its three heights AX, BY and CD
// (help number 11), the last help window of triangles: its Next leads to the next included
// topic's revision page by the tour's rule.
#include "ui/tutorial/triangles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow11::HelpWindow11() : Page(spec()) {}

const PageSpec& HelpWindow11::spec() {
    static const PageSpec page{
        .className = "HelpWindow11",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABC is a triangle in which AB = 20.3 cm, \r"
                 "BC = 9.2 cm and AC =14.5 cm. AX = 13 cm. Find\r"
                 "  (i) the area of the triangle and\r"
                 "  (ii) the length of BY."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 10"),
            heading("StaticText4", 416, 15, "Example 11"),
            body("StaticText2", {417, 37, 251, 91},
                 "ABC is a triangle in which AB = 22.5 cm, \r"
                 "BC = 8.3 cm, AC =14.7 cm and CD = 22 mm. Calculate, in cm, the lengths of\r"
                 "   (a) AX and (b) BY."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 60},
                 "(i)   Area of triangle =    Base x Height"),
            heading("StaticText8", 13, 140, "Solution 10"),
            heading("StaticText9", 348, 140, "Solution 11"),
            box("Rectangle6", {8, 320, 328, 150}, thirdExample()),
            body("StaticText10", {15, 328, 311, 66},
                 "The area of triangle ABC is 96.75 cm . AB = 22.5 cm, \r"
                 "AC = 15.5 cm and AX = 15 cm. Find\r"
                 "   (a) the length of BY and\r"
                 "   (b) the perimeter of triangle ABC."),
            heading("StaticText11", 13, 305, "Example 12"),
            box("Rectangle7", {345, 320, 328, 150}, thirdExample()),
            heading("StaticText13", 348, 305, "Solution 12"),
            title(259, 4, "Triangles"),
            body("StaticText17", {349, 327, 341, 60},
                 "(a)     x Base x Height = Area of triangle\r"
                 "                   15.5 x BY = 96.75 x 2\r"
                 "                              BY = 96.75 x 2 ÷ 15.5\r"
                 "                                    = 12.48 cm (2 dec. places)   (Answer)"),
            body("StaticText18", {353, 229, 307, 17},
                 "(b)      x AC x BY  =    x AB x CD   (Area of triangle ABC)"),
            halfOverlay("StaticText14", {133, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {133, 162, 5, 9}, "1", true),
            overlay("StaticText22", 212, 326),
            halfOverlay("StaticText23", {371, 335, 5, 9}, "2", false),
            body("StaticText7", {352, 163, 323, 23},
                 "(a)     x BC x AX =    x AB x CD   (Area of triangle ABC)"),
            halfOverlay("StaticText24", {371, 326, 5, 9}, "1", true),
            halfOverlay("StaticText25", {451, 170, 5, 9}, "2", false),
            halfOverlay("StaticText26", {451, 161, 5, 9}, "1", true),
            halfOverlay("StaticText21", {377, 237, 5, 9}, "2", false),
            halfOverlay("StaticText27", {377, 228, 5, 9}, "1", true),
            body("StaticText12", {350, 386, 323, 83},
                 "(b)      BC x AX = Area of triangle\r"
                 "           BC x 15 = 96.75 x 2\r"
                 "                   BC = 96.75 x 2 ÷ 15\r"
                 "                         = 12.9 cm\r"
                 "         Perimeter = 22.5 + 15.5 + 12.9\r"
                 "                          = 50.9 cm      (Answer)"),
            halfOverlay("StaticText28", {374, 393, 5, 9}, "2", false),
            halfOverlay("StaticText29", {374, 384, 5, 9}, "1", true),
            body("StaticText6", {14, 226, 320, 72},
                 "(ii)      x Base x Height = Area of triangle\r"
                 "                      AC x BY = 59.8 x 2\r"
                 "                    14.5 x BY = 59.8 x 2\r"
                 "                               BY = 59.8 x 2 ÷ 14.5\r"
                 "                                     = 8.25 cm (2 dec. places)   (Answer)"),
            halfOverlay("StaticText16", {37, 234, 5, 9}, "2", false),
            halfOverlay("StaticText30", {37, 225, 5, 9}, "1", true),
            halfOverlay("StaticText20", {375, 171, 5, 9}, "2", false),
            halfOverlay("StaticText31", {375, 162, 5, 9}, "1", true),
            halfOverlay("StaticText32", {459, 237, 5, 9}, "2", false),
            halfOverlay("StaticText33", {459, 228, 5, 9}, "1", true),
            body("StaticText34", {121, 180, 146, 51},
                 "= BC x AX ÷ 2\r"
                 "= 9.2 x 13 ÷ 2\r"
                 "= 59.8 cm    (Answer)"),
            overlay("StaticText3", 174, 201),
            body("StaticText35", {394, 180, 261, 54},
                 "8.3 x AX = 22.5 x 2.2\r"
                 "         AX = 22.5 x 2.2 ÷ 8.3\r"
                 "               = 5.96 cm (2 dec. places)     (Answer)"),
            body("StaticText36", {393, 246, 272, 72},
                 "14.7 x BY = 22.5 x 2.2\r"
                 "           BY = 22.5 x 2.2 ÷ 14.7\r"
                 "                 = 3.37 cm (2 dec. places)    (Answer)"),
        },
        .figure = {.picture = &Pictures::Tri4},
    };
    return page;
}
