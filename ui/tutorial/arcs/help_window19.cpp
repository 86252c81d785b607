// HelpWindow19: worked examples 3 and 4 (help number 19): the radius worked back from the length
// of the minor or the major arc, then the area of its sector.
#include "ui/tutorial/arcs/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow19::HelpWindow19() : Page(spec()) {}

const PageSpec& HelpWindow19::spec() {
    static const PageSpec page{
        .className = "HelpWindow19",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The arc AQB is 30.5 cm long. The arc APB subtends an angle of 100° at the centre O. Calculate\r"
                 "  (a) the radius of the circle and\r"
                 "  (b) the area of the sector OAQB.\r"
                 "(Take     = 3.14.)", "Rectangle3"),
            piOverlay("StaticText21", {453, 98, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The arc APB is 12.6 cm long and subtends an angle of 80° at the centre O. Calculate\r"
                 "  (a) the radius of the arc and\r"
                 "  (b) the area of the sector OAPB.\r"
                 "(Take     = 3.14.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 3"),
            heading("StaticText4", 416, 15, "Example 4"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 164, 318, 280},
                 "(a)                        x 2   r = Length of arc\r"
                 "\r"
                 "                x 2 x 3.14 x r = 12.6\r"
                 "\r"
                 "                                    r = 12.6 x 360 ÷ 80 ÷ 2 ÷ 3.14\r"
                 "                                      = 9.028\r"
                 "       Radius = 9.03 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of sector OAPB\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.14 x 9.03   \r"
                 "\r"
                 "          = 56.897\r"
                 "          = 56.90 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            angleOverlay("StaticText22", {78, 160, 27, 16}, "  x  ", "Rectangle4"),
            fractionOverlay("StaticText23", {82, 171, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText24", {126, 165, 13, 12}, "StaticText5"),
            fractionOverlay("StaticText25", {37, 184, 27, 16}, " 80 ", true, "StaticText5"),
            fractionOverlay("StaticText26", {41, 195, 19, 9}, "360", false, "StaticText5"),
            angleOverlay("StaticText27", {57, 280, 27, 16}, "  x  ", "StaticText5"),
            fractionOverlay("StaticText28", {61, 291, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText29", {99, 285, 13, 12}, "StaticText5"),
            overlay("StaticText30", 112, 282, "StaticText5", "2"),
            fractionOverlay("StaticText31", {57, 304, 27, 16}, " 80 ", true, "StaticText5"),
            fractionOverlay("StaticText32", {61, 315, 19, 9}, "360", false, "StaticText5"),
            overlay("StaticText33", 157, 306, "StaticText5", "2"),
            overlay("StaticText34", 107, 342, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            body("StaticText7", {351, 164, 318, 280},
                 "Angle of the major arc AQB = 360° – 100° = 260°\r"
                 "\r"
                 "(a)                        x 2   r = Length of arc AQB\r"
                 "\r"
                 "                x 2 x 3.14 x r = 30.5\r"
                 "\r"
                 "                                    r = 30.5 x 360 ÷ 260 ÷ 2 ÷ 3.14\r"
                 "                                      = 6.724\r"
                 "       Radius = 6.72 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of sector OAQB\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.14 x 6.72   \r"
                 "\r"
                 "          = 102.409\r"
                 "          = 102.41 cm    (2 dec. places)   (Answer)", "Rectangle5"),
            fractionOverlay("StaticText35", {415, 184, 27, 16}, " 260 ", true, "StaticText7"),
            fractionOverlay("StaticText36", {419, 195, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText37", {463, 189, 13, 12}, "StaticText7"),
            fractionOverlay("StaticText38", {374, 208, 27, 16}, " 260 ", true, "StaticText7"),
            fractionOverlay("StaticText39", {378, 219, 19, 9}, "360", false, "StaticText7"),
            fractionOverlay("StaticText40", {394, 304, 27, 16}, " 260 ", true, "StaticText7"),
            fractionOverlay("StaticText48", {398, 315, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText42", {436, 309, 13, 12}, "StaticText7"),
            overlay("StaticText43", 449, 306, "StaticText7", "2"),
            fractionOverlay("StaticText44", {394, 328, 27, 16}, " 260 ", true, "StaticText7"),
            fractionOverlay("StaticText45", {398, 339, 19, 9}, "360", false, "StaticText7"),
            overlay("StaticText46", 494, 330, "StaticText7", "2"),
            overlay("StaticText47", 451, 366, "StaticText7", "2"),
            heading("StaticText8", 13, 140, "Solution 3"),
            heading("StaticText9", 348, 140, "Solution 4"),
            title(259, 4, "Arcs and Sectors"),
        },
        .figure = {.picture = &Pictures::Arc1, .captionFont = {"Times", 12}, .marks = {caption("r", 80, 50), italicFromHere(), caption("x", 61, 40)}},
    };
    return page;
}
