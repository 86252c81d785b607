// HelpWindow10: worked examples 7 to 9 on the triangle XYZ with the heights XP, outside the
// triangle, and YQ (help number 10). Its figure is drawn five pixels to the left, so the
// picture's leftmost columns fall outside the area.
#include "ui/tutorial/triangles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow10::HelpWindow10() : Page(spec()) {}

const PageSpec& HelpWindow10::spec() {
    static const PageSpec page{
        .className = "HelpWindow10",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "XYZ is a triangle in which XY = 13.9 cm, \r"
                 "YZ = 12 cm and XZ = 21.1 cm. Given that \r"
                 "XP = 7.5 cm, find\r"
                 "   (i) the area and\r"
                 "  (ii) the perimeter of the triangle."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            body("StaticText2", {417, 37, 251, 91},
                 "XYZ is a triangle in which XY = 10 cm, \r"
                 "XZ = 16.3 cm and YQ = 2 cm. Given that \r"
                 "XP = 4.8 cm, find\r"
                 "   (i) the area of the triangle and\r"
                 "  (ii) the length of YZ."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 319, 21},
                 "(i)   Area of triangle =    Base x Height"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            box("Rectangle6", {8, 320, 328, 150}, thirdExample()),
            body("StaticText10", {15, 329, 311, 66},
                 "The triangle XYZ has an area of 66 cm . XY = 15.1 cm, \r"
                 "YZ = 11.3 cm and XZ = 24 cm. Find the lengths of\r"
                 "   (i) XP and\r"
                 "  (ii) YQ."),
            heading("StaticText11", 13, 305, "Example 9"),
            box("Rectangle7", {345, 320, 328, 150}, thirdExample()),
            heading("StaticText13", 348, 305, "Solution 9"),
            title(259, 4, "Triangles"),
            body("StaticText16", {13, 229, 311, 59},
                 "(ii)   Perimeter of triangle = XY + YZ + XZ\r"
                 "                                        = 13.9 + 12 + 21.1\r"
                 "                                        = 47 cm    (Answer)"),
            body("StaticText17", {349, 328, 323, 72},
                 "(i)      x Base x Height = Area of triangle\r"
                 "                   11.3 x XP = 66 x 2\r"
                 "                             XP = 66 x 2 ÷ 11.3\r"
                 "                                   = 11.681\r"
                 "                                   = 11.68 cm  (2 dec. places)   (Answer)"),
            body("StaticText18", {353, 225, 320, 72},
                 "(ii)      x Base x Height = Area of triangle\r"
                 "                      YZ x XP = 16.3 x 2\r"
                 "                      YZ x 4.8 = 16.3 x 2\r"
                 "                               YZ = 16.3 x 2 ÷ 4.8\r"
                 "                                    = 6.79 cm  (2 dec. places)   (Answer)"),
            halfOverlay("StaticText14", {133, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {133, 162, 5, 9}, "1", true),
            overlay("StaticText22", 221, 327),
            halfOverlay("StaticText23", {370, 336, 5, 9}, "2", false),
            body("StaticText7", {353, 163, 315, 22},
                 "(i)   Area of triangle =    x Base x Height"),
            halfOverlay("StaticText24", {370, 327, 5, 9}, "1", true),
            halfOverlay("StaticText25", {468, 170, 5, 9}, "2", false),
            halfOverlay("StaticText26", {468, 161, 5, 9}, "1", true),
            halfOverlay("StaticText21", {376, 233, 5, 9}, "2", false),
            halfOverlay("StaticText27", {376, 224, 5, 9}, "1", true),
            body("StaticText12", {350, 401, 323, 72},
                 "(ii)      x Base x Height = Area of triangle\r"
                 "                      XZ x YQ = 66 x 2\r"
                 "                       24 x YQ = 66 x 2\r"
                 "                               YQ = 66 x 2 ÷ 24\r"
                 "                                     = 5.5 cm    (Answer)"),
            halfOverlay("StaticText28", {374, 409, 5, 9}, "2", false),
            halfOverlay("StaticText29", {374, 400, 5, 9}, "1", true),
            body("StaticText6", {122, 181, 112, 51},
                 "= YZ x XP ÷ 2\r"
                 "= 12 x 7.5 ÷ 2\r"
                 "= 45 cm    (Answer)"),
            overlay("StaticText3", 165, 203),
            body("StaticText30", {458, 180, 127, 51},
                 "= XZ x YQ ÷ 2\r"
                 "= 16.3 x 2 ÷ 2\r"
                 "= 16.3 cm    (Answer)"),
            overlay("StaticText20", 511, 202),
        },
        .figure = {.picture = &Pictures::Tri3, .left = -5},
    };
    return page;
}
