// HelpWindow18: worked examples 1 and 2 on the arcs of a circle (help number 18): the minor arc
// APB and its sector, and the major arc AQB and its sector, from the radius and the angle.
#include "ui/tutorial/arcs/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow18::HelpWindow18() : Page(spec()) {}

const PageSpec& HelpWindow18::spec() {
    static const PageSpec page{
        .className = "HelpWindow18",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The arc APB, of radius 5.6 cm, subtends an angle of 110° at the centre O. Calculate\r"
                 "  (a) the length of the arc AQB and\r"
                 "  (b) the area of the major sector.\r"
                 "(Take     = 3.14.)", "Rectangle3"),
            piOverlay("StaticText21", {453, 86, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The arc APB, of radius 9.2 cm, subtends an angle of 65° at the centre O. Calculate\r"
                 "  (a) the length of the arc APB and\r"
                 "  (b) the area of the minor sector.\r"
                 "(Take     = 3.14.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 164, 318, 280},
                 "(a)   Length of arc APB\r"
                 "\r"
                 "          =          x 2   r\r"
                 "\r"
                 "          =          x 2 x 3.14 x 9.2\r"
                 "\r"
                 "          = 10.431\r"
                 "          = 10.43 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of minor sector\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.14 x 9.2   \r"
                 "\r"
                 "          = 47.986\r"
                 "          = 47.99 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            angleOverlay("StaticText22", {57, 184, 27, 16}, "  x  ", "StaticText5"),
            fractionOverlay("StaticText23", {61, 195, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText24", {106, 189, 13, 12}, "StaticText5"),
            fractionOverlay("StaticText25", {57, 208, 27, 16}, " 65 ", true, "StaticText5"),
            fractionOverlay("StaticText26", {61, 219, 19, 9}, "360", false, "StaticText5"),
            angleOverlay("StaticText27", {57, 292, 27, 16}, "  x  ", "StaticText5"),
            fractionOverlay("StaticText28", {61, 303, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText29", {99, 297, 13, 12}, "StaticText5"),
            overlay("StaticText30", 112, 294, "StaticText5", "2"),
            fractionOverlay("StaticText31", {57, 316, 27, 16}, " 65 ", true, "StaticText5"),
            fractionOverlay("StaticText32", {61, 327, 19, 9}, "360", false, "StaticText5"),
            overlay("StaticText33", 150, 318, "StaticText5", "2"),
            overlay("StaticText34", 107, 354, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            body("StaticText7", {351, 164, 318, 280},
                 "Angle of the major arc AQB = 360° – 110° = 250°\r"
                 "\r"
                 "(a)   Length of arc AQB\r"
                 "\r"
                 "          =          x 2   r\r"
                 "\r"
                 "          =          x 2 x 3.14 x 5.6\r"
                 "\r"
                 "          = 24.422\r"
                 "          = 24.42 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of major sector\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.14 x 5.6   \r"
                 "\r"
                 "          = 68.382\r"
                 "          = 68.38 cm    (2 dec. places)   (Answer)", "Rectangle5"),
            fractionOverlay("StaticText35", {394, 208, 27, 16}, " 250 ", true, "StaticText7"),
            fractionOverlay("StaticText36", {398, 219, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText37", {443, 213, 13, 12}, "StaticText7"),
            fractionOverlay("StaticText38", {394, 232, 27, 16}, " 250 ", true, "StaticText7"),
            fractionOverlay("StaticText39", {398, 243, 19, 9}, "360", false, "StaticText7"),
            fractionOverlay("StaticText40", {394, 316, 27, 16}, " 250 ", true, "StaticText7"),
            fractionOverlay("StaticText48", {398, 327, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText42", {436, 321, 13, 12}, "StaticText7"),
            overlay("StaticText43", 449, 318, "StaticText7", "2"),
            fractionOverlay("StaticText44", {394, 340, 27, 16}, " 250 ", true, "StaticText7"),
            fractionOverlay("StaticText45", {398, 351, 19, 9}, "360", false, "StaticText7"),
            overlay("StaticText46", 487, 342, "StaticText7", "2"),
            overlay("StaticText47", 444, 378, "StaticText7", "2"),
            heading("StaticText8", 13, 140, "Solution 1"),
            heading("StaticText9", 348, 140, "Solution 2"),
            title(259, 4, "Arcs and Sectors"),
        },
        .figure = {.picture = &Pictures::Arc1, .captionFont = {"Times", 12}, .marks = {caption("r", 80, 50), italicFromHere(), caption("x", 61, 40)}},
    };
    return page;
}
