// HelpWindow34: worked examples 8 to 10 on cones (help number 34), the last help window of
// pyramids and cones: its Next follows the tour to the spheres. Every example takes π = 3.142,
// set in the Symbol face over the blanks its text leaves; the figure Cone1 carries the letters
// h and r upright and the slant height l in italic.
#include "ui/tutorial/pyramids/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
Row numerator(const char* name, Box b, const char* box) { return fractionOverlay(name, b, "1", true, box); }
Row numerator(const char* name, int left, int top, const char* box) {
    return numerator(name, {left, top, 27, 16}, box);
}
// The 3 of one third, centred in 19 by 9.
Row third(const char* name, int left, int top, const char* host) {
    return fractionOverlay(name, {left, top, 19, 9}, "3", false, host);
}
Row pi(const char* name, int left, int top, const char* host) { return piOverlay(name, {left, top, 13, 12}, host); }
} // namespace

HelpWindow34::HelpWindow34() : Page(spec()) {}

const PageSpec& HelpWindow34::spec() {
    static const PageSpec page{
        .className = "HelpWindow34",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a cone is 528.6 cm . Given that its radius is 7 cm and its slant height is \r"
                 "12.5 cm, find\r"
                 "  (i) its height and\r"
                 " (ii) its curved surface area.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            pi("StaticText33", 450, 98, "StaticText2"),
            overlay("StaticText3", 596, 35, "Rectangle3", "3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "A solid cone has a base radius of 2.2 cm and height of 4.2 cm. Its slant height is 4.7 cm. Calculate\r"
                 "  (a) its volume and\r"
                 "  (b) its total surface area.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            pi("StaticText47", 47, 98, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 8"),
            heading("StaticText4", 416, 15, "Example 9"),
            box("Rectangle4", {8, 156, 325, 158}, firstExample()),
            body("StaticText5", {15, 161, 307, 24}, "(a)  Volume of cone =       r  h\r", "Rectangle4"),
            third("StaticText29", 128, 168, "StaticText5"),
            pi("StaticText49", 144, 162, "StaticText5"),
            body("StaticText21", {17, 242, 316, 17}, "(b)  Surface area\t= Area of base + Curved surface", "Rectangle4"),
            numerator("StaticText28", 124, 157, "Rectangle4"),
            body("StaticText36", {18, 185, 298, 20}, "                               =     x 3.142 x 2.2   x 4.2", "Rectangle4"),
            third("StaticText50", 129, 192, "StaticText36"),
            numerator("StaticText51", 125, 181, "Rectangle4"),
            body("StaticText52", {15, 205, 315, 32},
                 "                                = 21.290 \r"
                 "                                = 21.29 cm    (2 dec. places)   (Ans.)\r", "Rectangle4"),
            overlay("StaticText48", 182, 215, "StaticText52", "3"),
            body("StaticText16", {17, 255, 316, 25}, "                            =    r   +    r l", "Rectangle4"),
            overlay("StaticText53", 181, 267, "StaticText16"),
            pi("StaticText56", 123, 256, "StaticText16"),
            pi("StaticText57", 157, 256, "StaticText16"),
            overlay("StaticText54", 158, 159, "Rectangle4"),
            overlay("StaticText55", 214, 183, "Rectangle4"),
            overlay("StaticText58", 136, 253, "Rectangle4"),
            box("Rectangle5", {348, 156, 325, 158}, secondExample()),
            body("StaticText7", {352, 163, 318, 22}, "(i)                         r  h = Volume of cone", "Rectangle5"),
            third("StaticText19", 420, 170, "StaticText7"),
            pi("StaticText30", 437, 164, "StaticText7"),
            numerator("StaticText17", {422, 159, 16, 13}, "Rectangle5"),
            numerator("StaticText32", 359, 179, "Rectangle5"),
            overlay("StaticText59", 451, 161, "Rectangle5"),
            overlay("StaticText60", 440, 181, "Rectangle5"),
            body("StaticText18", {354, 233, 316, 17}, "(ii)  Curved surface area\t=    r l", "Rectangle5"),
            pi("StaticText38", 498, 234, "StaticText18"),
            body("StaticText35", {435, 250, 237, 49},
                 "= 3.142 x 7 x 12.5\r"
                 "= 274.925\r"
                 "= 274.93 cm    (2 dec. places)     (Answer)", "Rectangle5"),
            overlay("StaticText62", 502, 272, "StaticText35"),
            heading("StaticText8", 13, 141, "Solution 8"),
            heading("StaticText9", 348, 141, "Solution 9"),
            box("Rectangle6", {8, 337, 325, 131}, thirdExample()),
            body("StaticText10", {13, 342, 311, 91},
                 "The volume of a cone is 54.3 cm . Its height is 9 cm and its slant height is 9.3 cm, find\r"
                 "  (i) its base radius and\r"
                 " (ii) its total surface area.\r"
                 "(Take     = 3.142.)", "Rectangle6"),
            pi("StaticText26", 47, 391, "StaticText10"),
            overlay("StaticText22", 187, 340, "Rectangle6", "3"),
            // The second batch of controls.
            heading("StaticText11", 13, 322, "Example 10"),
            box("Rectangle7", {348, 337, 325, 131}, thirdExample()),
            body("StaticText46", {350, 358, 319, 59},
                 "        x 3.142 x r   x 9 = 54.3\r"
                 "                             r   = 54.3 x 3 ÷ 3.142 ÷ 9\r"
                 "                               r = √54.3 x 3 ÷ 3.142 ÷ 9\r"
                 "                     Radius = 2.40 cm (2 dec. places)    (Answer)", "Rectangle7"),
            overlay("StaticText63", 452, 368, "StaticText46"),
            third("StaticText27", 359, 365, "StaticText46"),
            body("StaticText12", {350, 341, 318, 22}, "(i)                        r  h = Volume of cone", "Rectangle7"),
            third("StaticText25", 418, 348, "StaticText12"),
            pi("StaticText37", 433, 342, "StaticText12"),
            numerator("StaticText24", {420, 337, 16, 14}, "Rectangle7"),
            overlay("StaticText39", 445, 339, "Rectangle7"),
            overlay("StaticText61", 434, 356, "Rectangle7"),
            body("StaticText14", {351, 412, 316, 25}, "(ii)  Total surface area =    r   +    r l", "Rectangle7"),
            pi("StaticText40", 481, 413, "StaticText14"),
            pi("StaticText42", 516, 413, "StaticText14"),
            overlay("StaticText23", 506, 423, "StaticText14"),
            overlay("StaticText45", 496, 410, "Rectangle7"),
            numerator("StaticText64", {361, 354, 16, 14}, "Rectangle7"),
            heading("StaticText13", 348, 322, "Solution 10"),
            title(258, 4, "Pyramids and Cones"),
            body("StaticText31", {111, 269, 217, 49},
                 "= 3.142 x 2.2   + 3.142 x 2.2 x 4.7\r"
                 "= 47.695\r"
                 "= 47.70 cm    (2 dec. places)     (Answer)"),
            overlay("StaticText6", 171, 291, "StaticText31"),
            body("StaticText20", {347, 184, 333, 62},
                 "          x 3.142 x 7   x h = 528.6 \r"
                 "                                  h = 528.6 x 3 ÷ 3.142 ÷ 7\r"
                 "                          Height = 10.30 cm  (2 dec. places)  (Answer)"),
            third("StaticText34", 363, 190, "StaticText20"),
            overlay("StaticText65", 594, 193, "StaticText20"),
            body("StaticText43", {436, 425, 217, 49},
                 "= 3.142 x 2.4   + 3.142 x 2.4 x 9.3\r"
                 "= 88.227\r"
                 "= 88.23 cm    (2 dec. places)    (Answer)"),
            overlay("StaticText44", 496, 447, "StaticText43"),
            // The bar of the root over line 3 of StaticText46: three pixels lower than the layout's
            // y 380, where our line pitch puts it through the digits of line 2.
            bar("Line1", 477, 383, 584),
        },
        .figure = {.picture = &Pictures::Cone1,
                   .captionFont = {"Times", 12},
                   .marks = {caption("h", 61, 60), caption("r", 40, 71), italicFromHere(), caption("l", 35, 42)}},
    };
    return page;
}
