// HelpWindow30a: worked examples 10 and 11 on plastic containers with a wall thickness (help
// number 305), the last help window of cylinders: the capacity and the volume of the plastic,
// and the internal radius from the capacity. Its Next follows the tour to the next included topic.
#include "ui/tutorial/cylinders/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow30a::HelpWindow30a() : Page(spec()) {}

const PageSpec& HelpWindow30a::spec() {
    static const PageSpec page{
        .className = "HelpWindow30a",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle4", {8, 160, 325, 303}, firstExample()),
            body("StaticText34", {16, 199, 309, 43},
                 "(a)  Internal radius, r = Internal diameter ÷ 2\r"
                 "                                 = 14 ÷ 2\r"
                 "                                 = 7 cm\r", "Rectangle4"),
            body("StaticText44", {37, 244, 296, 62},
                 "External radius, R = 7 + 0.3\r"
                 "                              = 7.3 cm\r"
                 "Internal height, h = 11.3 - 0.3\r"
                 "                            = 11 cm\r", "Rectangle4"),
            box("Rectangle5", {348, 160, 325, 303}, secondExample()),
            body("StaticText7", {355, 205, 316, 79},
                 "(a)     r  h = Capacity (Internal volume of cylinder)\r"
                 "       3.142 x r   x 11 = 1.12 x 1000 cm\r"
                 "                             r = √1120 ÷ 3.142 ÷ 11\r"
                 "                               = 5.692\r"
                 "                               = 5.69 cm     (2 dec. places)   (Answer)", "Rectangle5"),
            piOverlay("StaticText17", {378, 206, 13, 12}, "StaticText7"),
            overlay("StaticText18", 426, 215, "StaticText7", "2"),
            overlay("StaticText26", 554, 215, "StaticText7", "3"),
            overlay("StaticText14", 391, 203, "Rectangle5", "2"),
            body("StaticText19", {355, 347, 316, 88},
                 "       Volume of plastic = Ext. volume of cylinder - Capacity\r"
                 "                                   =    R  H - 1120\r"
                 "                                   = 3.142 x 5.89   x 11.2 - 1120\r"
                 "                                   = 100.828\r"
                 "                                   = 100.83 cm      (2 dec. pl.)  (Answer)", "Rectangle5"),
            overlay("StaticText20", 538, 392, "StaticText19", "3"),
            overlay("StaticText22", 501, 356, "StaticText19", "2"),
            piOverlay("StaticText23", {484, 360, 13, 12}, "StaticText19"),
            overlay("StaticText24", 548, 369, "StaticText19", "2"),
            body("StaticText25", {355, 285, 296, 62},
                 "(b)  Enternal radius, R = 5.69 + 0.2\r"
                 "                                    = 5.89 cm\r"
                 "      External height, H = 11 + 0.2\r"
                 "                                    = 11.2 cm\r", "Rectangle5"),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "A cylindrical can made of plastic 2 mm thick, has an internal height of 11 cm. Its capacity is 1.12 litres. Find\r"
                 "  (a) in cm, its internal radius and\r"
                 "  (b) the volume of the plastic.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText3", {451, 98, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The internal diameter of a cylindrical container made of plastic 3 mm thick, is 14 cm. Its height is 11.3 cm. Calculate\r"
                 "  (a) in litres, its capacity and\r"
                 "  (b) in cm , the volume of the plastic.\r"
                 "(Take     = 3.14.)", "Rectangle2"),
            piOverlay("StaticText36", {48, 98, 13, 12}, "StaticText1"),
            overlay("StaticText31", 67, 83, "StaticText1", "3"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 10"),
            heading("StaticText4", 416, 15, "Example 11"),
            body("StaticText5", {34, 302, 302, 97},
                 "Capacity (Internal volume of cylinder) \r"
                 "      =    r  h\r"
                 "      = 3.14 x 7   x 11\r"
                 "      = 1692.46 cm\r"
                 "      = 1692.46 ÷ 1000 litres\r"
                 "      = 1.69 litres         (2 decimal places)    (Answer)"),
            overlay("StaticText6", 79, 312, "StaticText5", "2"),
            piOverlay("StaticText28", {65, 315, 13, 12}, "StaticText5"),
            overlay("StaticText10", 108, 323, "StaticText5", "2"),
            overlay("StaticText30", 127, 336, "StaticText5", "3"),
            heading("StaticText8", 13, 144, "Solution 10"),
            heading("StaticText9", 348, 144, "Solution 11"),
            title(258, 4, "Cylinders"),
            body("StaticText21", {17, 395, 316, 78},
                 "(b)  Volume of plastic = Ext. volume of cylinder - Capacity\r"
                 "                                   =    R  H - 1692.46\r"
                 "                                   = 3.14 x 7.3   x 11.3 - 1692.46\r"
                 "                                   = 198.375\r"
                 "                                   = 198.38 cm      (2 dec. pl.)  (Answer)"),
            overlay("StaticText16", 200, 441, "StaticText21", "3"),
            overlay("StaticText12", 163, 404, "StaticText21", "2"),
            piOverlay("StaticText13", {146, 408, 13, 12}, "StaticText21"),
            overlay("StaticText11", 197, 417, "StaticText21", "2"),
            body("StaticText29", {16, 165, 320, 36},
                 "Let the external height be H, and the internal height be h.\r"
                 "Let the external radius be R, and the internal radius be r."),
            body("StaticText27", {355, 167, 320, 36},
                 "Let the external height be H, the internal height be h.\r"
                 "Let the external radius be R and the internal radius be r."),
            bar("Line1", 475, 230, 572),
        },
        .figure = {.picture = &Pictures::Cylinder5, .marks = {caption("Height", 86, 53)}},
    };
    return page;
}
