// HelpWindow16: worked examples 5 to 7 on the semicircle (help number 16): the diameter, the area
// or the perimeter given, with pi taken as 3.142.
#include "ui/tutorial/circles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow16::HelpWindow16() : Page(spec()) {}

const PageSpec& HelpWindow16::spec() {
    static const PageSpec page{
        .className = "HelpWindow16",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "Given that area of a semicircle is \r"
                 "100.5 cm , find\r"
                 "  (a) its radius and\r"
                 "  (b) its perimeter.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            overlay("StaticText21", 467, 47, "StaticText2", "2"),
            piOverlay("StaticText22", {453, 86, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The diameter of the semicircle is \r"
                 "12.4 cm. Find\r"
                 "   (i) the perimeter and\r"
                 "  (ii) the area of the semicircle.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 5"),
            heading("StaticText4", 416, 15, "Example 6"),
            box("Rectangle4", {8, 156, 328, 158}, firstExample()),
            body("StaticText5", {14, 164, 318, 144},
                 "Radius = 12.4 ÷ 2 = 6.2 cm\r"
                 "(i)   Perimeter = Half the circumference + Diameter\r"
                 "                       =    r + 2r\r"
                 "                       = 3.142 x 6.2 + 12.4\r"
                 "                       = 31.880\r"
                 "                       = 31.88 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(ii)   Area of semicircle\r"
                 "          =    r   ÷ 2\r"
                 "          = 3.142 x 6.2   ÷ 2\r"
                 "          = 60.389\r"
                 "          = 60.39 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            piOverlay("StaticText23", {103, 189, 13, 12}, "StaticText5"),
            piOverlay("StaticText24", {60, 261, 13, 12}, "StaticText5"),
            overlay("StaticText25", 72, 258, "StaticText5", "2"),
            overlay("StaticText26", 118, 270, "StaticText5", "2"),
            overlay("StaticText27", 107, 294, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 158}, secondExample()),
            body("StaticText7", {351, 164, 318, 144},
                 "(a)                r   ÷ 2 = Area of semicircle\r"
                 "       3.142 x r   ÷ 2 = 100.5\r"
                 "                          r   = 100.5 x 2 ÷ 3.142\r"
                 "                            r = √(100.5 x 2 ÷ 3.142)\r"
                 "                               = 7.998\r"
                 "                  Radius = 8.00 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Perimeter =    r + 2r\r"
                 "                        = 3.142 x 8 + 2 x 8\r"
                 "                        = 41.136\r"
                 "                        = 41.14 cm   (2 dec. places)   (Answer)", "Rectangle5"),
            piOverlay("StaticText28", {411, 165, 13, 12}, "StaticText7"),
            overlay("StaticText29", 424, 162, "Rectangle5", "2"),
            overlay("StaticText30", 422, 174, "StaticText7", "2"),
            overlay("StaticText31", 442, 186, "StaticText7", "2"),
            bar("Line1", 467, 201, 568),
            piOverlay("StaticText32", {443, 249, 13, 12}, "StaticText7"),
            heading("StaticText8", 13, 140, "Solution 5"),
            heading("StaticText9", 348, 140, "Solution 6"),
            box("Rectangle6", {8, 334, 328, 134}, thirdExample()),
            body("StaticText10", {13, 339, 311, 91},
                 "The perimeter of a semicircle is \r"
                 "25.5 cm. Find\r"
                 "  (a) the radius and\r"
                 "  (b) the area of the semicircle.\r"
                 "(Take     = 3.142.)", "Rectangle6"),
            piOverlay("StaticText33", {49, 388, 13, 12}, "StaticText10"),
            heading("StaticText11", 13, 318, "Example 7"),
            box("Rectangle7", {345, 334, 328, 134}, thirdExample()),
            body("StaticText12", {351, 339, 318, 120},
                 "(a)                 r + 2r = Perimeter\r"
                 "       (3.142 + 2) x r = 25.5\r"
                 "                             r = 25.5 ÷ 5.142\r"
                 "                               = 4.959\r"
                 "                   Radius = 4.96 cm   (2 dec. places)   (Answer)\r"
                 "(b)   Area of semicircle\r"
                 "          =    r   ÷ 2\r"
                 "          = 3.142 x 4.96   ÷ 2\r"
                 "          = 38.649\r"
                 "          = 38.65 cm    (2 dec. places)   (Answer)", "Rectangle7"),
            piOverlay("StaticText34", {414, 340, 13, 12}, "StaticText12"),
            piOverlay("StaticText35", {397, 412, 13, 12}, "StaticText12"),
            overlay("StaticText36", 409, 409, "StaticText12", "2"),
            overlay("StaticText37", 461, 421, "StaticText12", "2"),
            overlay("StaticText38", 444, 445, "StaticText12", "2"),
            heading("StaticText13", 348, 318, "Solution 7"),
            title(259, 4, "Circles"),
        },
        .figure = {.picture = &Pictures::Circle2, .marks = {caption("r", 33, 74)}},
    };
    return page;
}
