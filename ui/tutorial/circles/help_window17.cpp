// HelpWindow17: worked examples 8 to 10 on the ring between two circles about one centre (help
// number 17), R the big radius and r the small one, with pi taken as 3.142.
#include "ui/tutorial/circles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow17::HelpWindow17() : Page(spec()) {}

const PageSpec& HelpWindow17::spec() {
    static const PageSpec page{
        .className = "HelpWindow17",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "In the figure, the circumference of the big circle is 58.44 cm. The radius of the small circle is 6 cm. Find \r"
                 "  (i) the radius of the big circle,\r"
                 " (ii) the area of the shaded ring.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText21", {453, 98, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "In the figure, the radius of the small circle is 4.5 cm. The radius of the big circle is 8 cm. Find the\r"
                 "  (i) circumference of the big circle,\r"
                 " (ii) area of the shaded ring.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 98, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 8"),
            heading("StaticText4", 416, 15, "Example 9"),
            box("Rectangle4", {8, 156, 328, 148}, firstExample()),
            body("StaticText5", {14, 164, 318, 132},
                 "(i)   Circumference = 2   R\r"
                 "                               = 2 x 3.142 x 8\r"
                 "                               = 50.272\r"
                 "                               = 50.27 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(ii)   Area of ring =    R   –    r   \r"
                 "                           = 3.142 x (8   – 4.5   )\r"
                 "                           = 3.142 x 43.75\r"
                 "                           = 137.462\r"
                 "                           = 137.46 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            piOverlay("StaticText22", {135, 165, 13, 12}, "StaticText5"),
            piOverlay("StaticText23", {115, 225, 13, 12}, "StaticText5"),
            overlay("StaticText24", 132, 222, "StaticText5", "2"),
            piOverlay("StaticText25", {153, 225, 13, 12}, "StaticText5"),
            overlay("StaticText26", 166, 222, "StaticText5", "2"),
            overlay("StaticText27", 168, 234, "StaticText5", "2"),
            overlay("StaticText28", 205, 234, "StaticText5", "2"),
            overlay("StaticText29", 171, 270, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 148}, secondExample()),
            body("StaticText7", {351, 164, 318, 132},
                 "(i)                  2   R = Circumference\r"
                 "       2 x 3.142 x R = 58.44\r"
                 "                          R = 58.44 ÷ 2 ÷ 3.142\r"
                 "                              = 9.299\r"
                 "                 Radius = 9.30 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(ii)   Area of ring =    R   –    r   \r"
                 "                           = 3.142 x (9.3   – 6   )\r"
                 "                           = 3.142 x 50.49\r"
                 "                           = 158.639\r"
                 "                           = 158.64 cm    (2 dec. places)   (Answer)", "Rectangle5"),
            piOverlay("StaticText30", {430, 165, 13, 12}, "StaticText7"),
            piOverlay("StaticText31", {452, 237, 13, 12}, "StaticText7"),
            overlay("StaticText32", 469, 234, "StaticText7", "2"),
            piOverlay("StaticText33", {490, 237, 13, 12}, "StaticText7"),
            overlay("StaticText34", 503, 234, "StaticText7", "2"),
            overlay("StaticText35", 515, 246, "StaticText7", "2"),
            overlay("StaticText36", 542, 246, "StaticText7", "2"),
            overlay("StaticText37", 508, 282, "StaticText7", "2"),
            heading("StaticText8", 13, 140, "Solution 8"),
            heading("StaticText9", 348, 140, "Solution 9"),
            box("Rectangle6", {8, 324, 328, 144}, thirdExample()),
            body("StaticText10", {13, 329, 311, 91},
                 "In the figure, the area of the shaded \r"
                 "part is 94.26 cm . The radius of the small circle is 3.5 cm. Find \r"
                 "  (i) the area of the small circle,\r"
                 " (ii) the radius of the big circle.\r"
                 "(Take     = 3.142.)", "Rectangle6"),
            overlay("StaticText38", 99, 339, "StaticText10", "2"),
            piOverlay("StaticText39", {49, 390, 13, 12}, "StaticText10"),
            heading("StaticText11", 13, 308, "Example 10"),
            box("Rectangle7", {345, 324, 328, 144}, thirdExample()),
            body("StaticText12", {351, 329, 318, 132},
                 "(i)   Area of small circle\r"
                 "          =    r   \r"
                 "          = 3.142 x 3.5   \r"
                 "          = 38.489\r"
                 "          = 38.49 cm    (2 dec. places)   (Answer)\r"
                 "(ii)   Area of big circle = 94.26 + 38.49\r"
                 "                                   = 132.75\r"
                 "              R   = 132.75\r"
                 "                R = √(132.75 ÷ 3.142)\r"
                 "                    = 6.500\r"
                 "       Radius = 6.50 cm   (2 dec. places)   (Answer)", "Rectangle7"),
            piOverlay("StaticText40", {397, 342, 13, 12}, "StaticText12"),
            overlay("StaticText46", 409, 339, "StaticText12", "2"),
            overlay("StaticText42", 455, 351, "StaticText12", "2"),
            overlay("StaticText43", 444, 375, "StaticText12", "2"),
            piOverlay("StaticText44", {390, 414, 13, 12}, "StaticText12"),
            overlay("StaticText45", 407, 411, "StaticText12", "2"),
            bar("Line1", 432, 426, 520),
            heading("StaticText13", 348, 308, "Solution 10"),
            title(259, 4, "Circles"),
        },
        .figure = {.picture = &Pictures::Circle3, .marks = {caption("r", 60, 63), caption("R", 86, 51)}},
    };
    return page;
}
