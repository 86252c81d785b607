// HelpWindow20: worked examples 5 and 6 on the sector AOB (help number 20): its perimeter and
// area from the radius and the angle (pi 3.142), and its radius worked back from the arc (pi 3.14).
#include "ui/tutorial/arcs/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow20::HelpWindow20() : Page(spec()) {}

const PageSpec& HelpWindow20::spec() {
    static const PageSpec page{
        .className = "HelpWindow20",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The arc APB is 15.2 cm long and subtends an angle of 124° at the centre O. Calculate\r"
                 "  (a) its radius and\r"
                 "  (b) the area of the sector.\r"
                 "(Take     = 3.14.)", "Rectangle3"),
            piOverlay("StaticText21", {453, 86, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The arc APB has a radius of 8.4 cm and subtends an angle of 75° at the centre. Calculate\r"
                 "  (a) the perimeter and\r"
                 "  (b) the area of the sector.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 98, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 5"),
            heading("StaticText4", 416, 15, "Example 6"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 164, 318, 280},
                 "(a)   Perimeter of sector\r"
                 "\r"
                 "          =          x 2   r + 2r\r"
                 "\r"
                 "          =          x 2 x 3.142 x 8.4 + 2 x 8.4\r"
                 "\r"
                 "          = 10.997 + 16.8\r"
                 "          = 27.797\r"
                 "          = 27.80 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of sector\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.142 x 8.4   \r"
                 "\r"
                 "          = 46.187\r"
                 "          = 46.19 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            angleOverlay("StaticText22", {57, 184, 27, 16}, "  x  ", "StaticText5"),
            fractionOverlay("StaticText23", {61, 195, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText24", {106, 189, 13, 12}, "StaticText5"),
            fractionOverlay("StaticText25", {57, 208, 27, 16}, " 75 ", true, "StaticText5"),
            fractionOverlay("StaticText26", {61, 219, 19, 9}, "360", false, "StaticText5"),
            angleOverlay("StaticText27", {57, 304, 27, 16}, "  x  ", "StaticText5"),
            fractionOverlay("StaticText28", {61, 315, 19, 9}, "360", false, "StaticText5"),
            piOverlay("StaticText29", {99, 309, 13, 12}, "StaticText5"),
            overlay("StaticText30", 112, 306, "StaticText5", "2"),
            fractionOverlay("StaticText31", {57, 328, 27, 16}, " 75 ", true, "StaticText5"),
            fractionOverlay("StaticText32", {61, 339, 19, 9}, "360", false, "StaticText5"),
            overlay("StaticText33", 157, 330, "StaticText5", "2"),
            overlay("StaticText34", 107, 366, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            body("StaticText7", {351, 164, 318, 280},
                 "(a)                        x 2   r = Length of arc\r"
                 "\r"
                 "                x 2 x 3.14 x r = 15.2\r"
                 "\r"
                 "                                    r = 15.2 x 360 ÷ 124 ÷ 2 ÷ 3.14\r"
                 "                                      = 7.026\r"
                 "       Radius = 7.03 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of sector\r"
                 "\r"
                 "          =          x    r   \r"
                 "\r"
                 "          =          x 3.14 x 7.03   \r"
                 "\r"
                 "          = 53.451\r"
                 "          = 53.45 cm    (2 dec. places)   (Answer)", "Rectangle5"),
            angleOverlay("StaticText35", {415, 160, 27, 16}, "  x  ", "Rectangle5"),
            fractionOverlay("StaticText36", {419, 171, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText37", {463, 165, 13, 12}, "StaticText7"),
            fractionOverlay("StaticText38", {374, 184, 27, 16}, " 124 ", true, "StaticText7"),
            fractionOverlay("StaticText39", {378, 195, 19, 9}, "360", false, "StaticText7"),
            angleOverlay("StaticText40", {394, 280, 27, 16}, "  x  ", "StaticText7"),
            fractionOverlay("StaticText48", {398, 291, 19, 9}, "360", false, "StaticText7"),
            piOverlay("StaticText42", {436, 285, 13, 12}, "StaticText7"),
            overlay("StaticText43", 449, 282, "StaticText7", "2"),
            fractionOverlay("StaticText44", {394, 304, 27, 16}, " 124 ", true, "StaticText7"),
            fractionOverlay("StaticText45", {398, 315, 19, 9}, "360", false, "StaticText7"),
            overlay("StaticText46", 494, 306, "StaticText7", "2"),
            overlay("StaticText47", 444, 342, "StaticText7", "2"),
            heading("StaticText8", 13, 140, "Solution 5"),
            heading("StaticText9", 348, 140, "Solution 6"),
            title(259, 4, "Arcs and Sectors"),
        },
        .figure = {.picture = &Pictures::Arc2, .captionFont = {"Times", 12}, .marks = {caption("r", 92, 64), italicFromHere(), caption("x", 59, 68)}},
    };
    return page;
}
