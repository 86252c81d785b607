// HelpWindow15: worked examples 1 to 3 on the whole circle (help number 15): the radius, the area
// or the circumference given, the other two found, with pi taken as 3.142.
#include "ui/tutorial/circles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow15::HelpWindow15() : Page(spec()) {}

const PageSpec& HelpWindow15::spec() {
    static const PageSpec page{
        .className = "HelpWindow15",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The area of a circle is 254.5 cm . Calculate\r"
                 "  (a) the radius and\r"
                 "  (b) the circumference of the circle.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            overlay("StaticText21", 585, 35, "Rectangle3", "2"),
            piOverlay("StaticText22", {453, 74, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The radius of a circle is 6.5 cm. Calculate\r"
                 "  (a) the circumference and\r"
                 "  (b) the area of the circle.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 74, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            box("Rectangle4", {8, 156, 328, 150}, firstExample()),
            body("StaticText5", {14, 164, 318, 132},
                 "(a)   Circumference = 2   r\r"
                 "                                = 2 x 3.142 x 6.5\r"
                 "                                = 40.846\r"
                 "                                = 40.85 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of circle =    r   \r"
                 "                             = 3.142 x 6.5   \r"
                 "                             = 132.749\r"
                 "                             = 132.75 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            piOverlay("StaticText23", {139, 165, 13, 12}, "StaticText5"),
            piOverlay("StaticText24", {124, 225, 13, 12}, "StaticText5"),
            overlay("StaticText25", 137, 222, "StaticText5", "2"),
            overlay("StaticText26", 181, 234, "StaticText5", "2"),
            overlay("StaticText27", 177, 258, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 150}, secondExample()),
            body("StaticText7", {351, 164, 318, 132},
                 "(a)                r   = Area of circle\r"
                 "       3.142 x r   = 254.5\r"
                 "                    r   = 254.5 ÷ 3.142\r"
                 "                      r = √(254.5 ÷ 3.142)\r"
                 "                        = 8.999\r"
                 "            Radius = 9.00 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Circumference = 2   r\r"
                 "                                = 2 x 3.142 x 9\r"
                 "                                = 56.556\r"
                 "                                = 56.56 cm   (2 dec. places)   (Answer)", "Rectangle5"),
            piOverlay("StaticText28", {411, 165, 13, 12}, "StaticText7"),
            overlay("StaticText29", 424, 162, "Rectangle5", "2"),
            overlay("StaticText30", 422, 174, "StaticText7", "2"),
            overlay("StaticText31", 422, 186, "StaticText7", "2"),
            bar("Line1", 447, 201, 529),
            piOverlay("StaticText32", {476, 249, 13, 12}, "StaticText7"),
            heading("StaticText8", 13, 140, "Solution 1"),
            heading("StaticText9", 348, 140, "Solution 2"),
            box("Rectangle6", {8, 328, 328, 140}, thirdExample()),
            body("StaticText10", {13, 331, 311, 60},
                 "The circumference of a circle is 50.27 cm. Calculate\r"
                 "  (a) the radius and\r"
                 "  (b) the area of the circle.\r"
                 "(Take     = 3.142.)", "Rectangle6"),
            piOverlay("StaticText33", {49, 368, 13, 12}, "StaticText10"),
            heading("StaticText11", 13, 312, "Example 3"),
            box("Rectangle7", {345, 328, 328, 140}, thirdExample()),
            body("StaticText12", {351, 333, 318, 120},
                 "(a)                 2   r = Circumference\r"
                 "       2 x 3.142 x r = 50.27\r"
                 "                          r = 50.27 ÷ 2 ÷ 3.142\r"
                 "                            = 7.999\r"
                 "                Radius = 8.00 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of circle =    r   \r"
                 "                             = 3.142 x 8   \r"
                 "                             = 201.088\r"
                 "                             = 201.09 cm    (2 dec. places)   (Answer)", "Rectangle7"),
            piOverlay("StaticText34", {431, 334, 13, 12}, "StaticText12"),
            piOverlay("StaticText35", {461, 406, 13, 12}, "StaticText12"),
            overlay("StaticText36", 474, 403, "StaticText12", "2"),
            overlay("StaticText37", 508, 415, "StaticText12", "2"),
            overlay("StaticText38", 514, 439, "StaticText12", "2"),
            heading("StaticText13", 348, 312, "Solution 3"),
            title(259, 4, "Circles"),
        },
        .figure = {.picture = &Pictures::Circle1, .marks = {caption("r", 36, 46)}},
    };
    return page;
}
