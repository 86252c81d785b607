// HelpWindow21: worked examples 7 and 8 on a sector AOB (help number 21): the angle at the
// centre from the arc and the radius, then the area; the radius from the area and the angle,
// then the perimeter. Its fractions, π signs and raised 2s are overlays over blanks left in
// the texts; the root of Solution 8 is the "√" of its line with a bar over the bracket.
#include "ui/tutorial/arcs/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

// The angle sought, an italic x at the head of a working line (Times 12, centred).
Row angleSought(const char* name, Box b, const char* parent) {
    return {.kind = toolkit::Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = "  x  ",
            .font = {"Times", 12, false, true}, .color = black(), .align = Align::Centre};
}

} // namespace

HelpWindow21::HelpWindow21() : Page(spec()) {}

const PageSpec& HelpWindow21::spec() {
    static const PageSpec page{
        .className = "HelpWindow21",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The area of the sector is 2.4 cm . Angle AOB is 35°. Calculate\r"
                 "  (i) the radius and\r"
                 " (ii) the perimeter of the sector.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText28", {452, 86, 13, 12}, "StaticText2"),
            overlay("StaticText21", 586, 35, "Rectangle3"),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            body("StaticText7", {348, 297, 322, 105},
                 "(ii)  Perimeter of sector =        x 2   r + 2r\r"
                 "\r"
                 "                                      =        x 2 x 3.142 x 2.8 + 2 x 2.8\r"
                 "\r"
                 "                                      = 7.310\r"
                 "                                      = 7.31 cm (2 dec. places)  (Answer)", "Rectangle5"),
            piOverlay("StaticText22", {524, 298, 13, 12}, "StaticText7"),
            fractionOverlay("StaticText30", {484, 304, 19, 9}, "360", false, "StaticText7"),
            fractionOverlay("StaticText37", {482, 318, 27, 16}, " 35 ", true, "StaticText7"),
            fractionOverlay("StaticText38", {486, 329, 19, 9}, "360", false, "StaticText7"),
            body("StaticText26", {348, 168, 323, 58},
                 "(i)                     x    r   = Area of sector\r"
                 "  \r"
                 "              x 3.142 x r   = 2.4\r"
                 "                              r   = 2.4 x 360 ÷ 35 ÷ 3.142", "Rectangle5"),
            piOverlay("StaticText31", {440, 169, 13, 12}, "StaticText26"),
            fractionOverlay("StaticText32", {407, 175, 19, 9}, "360", false, "StaticText26"),
            fractionOverlay("StaticText33", {370, 188, 27, 16}, " 35 ", true, "StaticText26"),
            fractionOverlay("StaticText34", {374, 199, 19, 9}, "360", false, "StaticText26"),
            overlay("StaticText39", 452, 190, "StaticText26"),
            overlay("StaticText40", 454, 201, "StaticText26"),
            fractionOverlay("StaticText27", {403, 164, 27, 16}, " 35 ", true, "Rectangle5"),
            fractionOverlay("StaticText16", {480, 293, 27, 16}, " 35 ", true, "Rectangle5"),
            overlay("StaticText18", 453, 166, "Rectangle5"),
            body("StaticText42", {371, 220, 295, 54},
                 "                         r = √(2.4 x 360 ÷ 35 ÷ 3.142)   \r"
                 "                           = 2.802\r"
                 "               Radius = 2.80 cm (2 dec. places)   (Answer)\r"
                 "                          ", "Rectangle5"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "The arc APB is 20.7 cm long. Its radius is \r"
                 "11.1 cm. Find\r"
                 "  (i) angle AOB and\r"
                 " (ii) the area of the sector.\r"
                 "(Take     = 3.14.)", "Rectangle2"),
            piOverlay("StaticText36", {49, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 167, 319, 108},
                 " (i)                           x 2   r = Length of arc\r"
                 "\r"
                 "              x 2 x 3.14 x 11.1 = 20.7\r"
                 "                                         = 20.7 x 360 ÷ 2 ÷ 3.14 ÷ 11.1                                      \r"
                 "                                         = 106.90\r"
                 "                       Angle AOB = 106.9° (1 dec. place)  (Answer)", "Rectangle4"),
            piOverlay("StaticText14", {136, 168, 13, 12}, "StaticText5"),
            fractionOverlay("StaticText11", {97, 174, 19, 9}, "360", false, "StaticText5"),
            fractionOverlay("StaticText13", {40, 198, 19, 9}, "360", false, "StaticText5"),
            angleOverlay("StaticText12", {36, 187, 27, 16}, "  x  ", "StaticText5"),
            angleSought("StaticText29", {130, 203, 27, 16}, "StaticText5"),
            overlay("StaticText3", 173, 278, "Rectangle4"),
            angleOverlay("StaticText10", {93, 163, 27, 16}, "  x  ", "Rectangle4"),
            angleOverlay("StaticText17", {123, 275, 27, 16}, "  x  ", "Rectangle4"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            title(259, 4, "Arcs and Sectors"),
            // Part (ii) of Solution 7 lies over its box without being nested in it.
            body("StaticText6", {17, 280, 325, 97},
                 "(ii)  Area of sector =        x    r\r"
                 "                               \r"
                 "                             =            x 3.14 x 11.1\r"
                 "\r"
                 "                             = 114.881\r"
                 "                             = 114.88 cm    (2 dec. places)  (Answer)"),
            piOverlay("StaticText19", {159, 281, 13, 12}, "StaticText6"),
            overlay("StaticText35", 228, 301, "StaticText6"),
            fractionOverlay("StaticText23", {127, 286, 19, 9}, "360", false, "StaticText6"),
            fractionOverlay("StaticText24", {123, 301, 37, 16}, "106.9", true, "StaticText6"),
            fractionOverlay("StaticText25", {132, 312, 19, 9}, "360", false, "StaticText6"),
            overlay("StaticText20", 180, 338, "StaticText6"),
            // The root's bar over the bracket, from the top of the root sign, placed for the
            // fonts the program draws with so that bar and sign read as one.
            bar("Line1", 476, 222, 605),
        },
        .figure = {.picture = &Pictures::Arc2,
                   .captionFont = {"Times", 12},
                   .marks = {caption("r", 92, 64), italicFromHere(), caption("x", 59, 68)}},
    };
    return page;
}
