// HelpWindow31: worked examples 1 to 3 on a solid pyramid on a square base (help number 31), the
// first help window of pyramids and cones. Fractions are a numerator "1", underlined for its bar,
// over a denominator nested in the host text; the square root of 23.04 has its bar as a line.
#include "ui/tutorial/pyramids/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
// A fraction's numerator "1" (27 by 16, underlined: the bar) and its denominator (19 by 9, centred).
Row numerator(const char* name, int left, int top, const char* box) {
    return fractionOverlay(name, {left, top, 27, 16}, "1", true, box);
}
Row denominator(const char* name, int left, int top, const char* host, const char* digit) {
    return fractionOverlay(name, {left, top, 19, 9}, digit, false, host);
}
// A body text that keeps each of its lines whole instead of wrapping it.
Row unwrapped(Row r) {
    r.wraps = false;
    return r;
}
} // namespace

HelpWindow31::HelpWindow31() : Page(spec()) {}

const PageSpec& HelpWindow31::spec() {
    static const PageSpec page{
        .className = "HelpWindow31",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a solid pyramid is 25 cm . The area of its square base is 23.04 cm . Given that VM = 4 cm, find\r"
                 "   (i) its height and\r"
                 "  (ii) its total surface area.", "Rectangle3"),
            overlay("StaticText30", 603, 47, "StaticText2"),
            overlay("StaticText3", 624, 35, "Rectangle3", "3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The height of a solid pyramid is 12.3 cm and VM = 13.5 cm. Its base is a square of side 11.2 cm. Find\r"
                 "  (a) the volume and\r"
                 "  (b) the surface area of the pyramid.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            // 8 pixels wider than the boxes on the right, into the gap between them, so that the
            // answer line of StaticText52 ends inside it with "(Ans.)" whole; Example 3's box
            // below it takes the same width, so that the left column keeps one edge.
            box("Rectangle4", {8, 157, 333, 158}, firstExample()),
            body("StaticText5", {15, 162, 307, 24}, "(a)  Volume of pyramid =    Base area x Height\r", "Rectangle4"),
            denominator("StaticText29", 142, 169, "StaticText5", "3"),
            body("StaticText21", {17, 243, 316, 17}, "(b)  Surface area\t= Area of base + 4 sides", "Rectangle4"),
            numerator("StaticText28", 138, 158, "Rectangle4"),
            body("StaticText36", {15, 186, 298, 20}, "                                     =    x 11.2 x 11.2  x 12.3", "Rectangle4"),
            denominator("StaticText50", 141, 191, "StaticText36", "3"),
            numerator("StaticText51", 137, 180, "Rectangle4"),
            // Its second line is a few pixels longer than the label is wide: it is kept on one
            // line, and the label lies over the box rather than nested in it, where its own box
            // would cut "(Ans.)".
            unwrapped(body("StaticText52", {18, 206, 322, 32},
                           "                                    = 514.304 \r"
                           "                                    = 514.30 cm    (2 dec. places)   (Ans.)\r")),
            overlay("StaticText48", 205, 216, "StaticText52", "3"),
            body("StaticText16", {14, 261, 301, 25}, "                             = 11.2 x 11.2 + 4 x     x 11.2 x 13.5", "Rectangle4"),
            overlay("StaticText33", 215, 267, "StaticText16"),
            body("StaticText31", {17, 280, 313, 23}, "                            = 427.84 cm      (Answer)", "Rectangle4"),
            numerator("StaticText6", 204, 256, "Rectangle4"),
            overlay("StaticText53", 177, 278, "Rectangle4"),
            box("Rectangle5", {348, 157, 325, 158}, secondExample()),
            body("StaticText7", {354, 164, 318, 22}, "(i)     Base area x Height = Volume of pyramid", "Rectangle5"),
            denominator("StaticText19", 365, 171, "StaticText7", "3"),
            numerator("StaticText17", 361, 160, "Rectangle5"),
            numerator("StaticText32", 377, 177, "Rectangle5"),
            body("StaticText18", {354, 240, 319, 46},
                 "(ii)  Length of base = √23.04\r"
                 "                               = 4.8 cm\r"
                 "        Surface area\t = Area of base + 4 sides", "Rectangle5"),
            body("StaticText26", {350, 282, 316, 25}, "                                = 23.04 + 4 x     x 4.8 x 4", "Rectangle5"),
            overlay("StaticText35", 532, 288, "StaticText26"),
            overlay("StaticText39", 517, 295, "StaticText26"),
            numerator("StaticText38", 521, 277, "Rectangle5"),
            heading("StaticText8", 13, 141, "Solution 1"),
            heading("StaticText9", 348, 141, "Solution 2"),
            box("Rectangle6", {8, 338, 333, 131}, thirdExample()),
            body("StaticText10", {13, 343, 311, 91},
                 "The area of the four sides of a solid pyramid is 434 cm . Its height is 13.8 cm and its base is a square. Given that VM = 15.5 cm, calculate\r"
                 "   (i) the length of its base and\r"
                 "  (ii) its volume.", "Rectangle6"),
            overlay("StaticText22", 302, 341, "Rectangle6"),
            heading("StaticText11", 13, 323, "Example 3"),
            box("Rectangle7", {348, 338, 325, 131}, thirdExample()),
            body("StaticText12", {353, 345, 319, 24}, "(i)  4 x    x Length x 15.5 = Area of 4 sides\r", "Rectangle7"),
            denominator("StaticText25", 382, 352, "StaticText12", "2"),
            numerator("StaticText24", 378, 341, "Rectangle7"),
            body("StaticText14", {354, 411, 307, 24}, "(ii)  Volume of pyramid =    Base area x Height\r", "Rectangle7"),
            denominator("StaticText23", 481, 417, "StaticText14", "3"),
            // The second batch of controls.
            numerator("StaticText27", 477, 406, "Rectangle7"),
            body("StaticText40", {354, 433, 298, 20}, "                                     =    x 14 x 14  x 13.8", "Rectangle7"),
            denominator("StaticText42", 482, 440, "StaticText40", "3"),
            numerator("StaticText43", 478, 429, "Rectangle7"),
            body("StaticText44", {354, 452, 311, 17}, "                                     = 901.6 cm       (Answer)", "Rectangle7"),
            overlay("StaticText45", 538, 450, "Rectangle7", "3"),
            body("StaticText46", {349, 365, 319, 41},
                 "            2 x Length x 15.5 = 434\r"
                 "                             Length = 434 ÷ 2 ÷ 15.5\r"
                 "                                         = 14 cm   (Answer)", "Rectangle7"),
            heading("StaticText13", 348, 323, "Solution 3"),
            title(258, 4, "Pyramids and Cones"),
            body("StaticText20", {354, 181, 320, 62},
                 "             x 23.04 x Height = 25 \r"
                 "                             Height = 25 x 3 ÷ 23.04\r"
                 "                                        = 3.255\r"
                 "                                        = 3.26 cm  (2 dec. places)  (Ans.)"),
            denominator("StaticText34", 381, 188, "StaticText20", "3"),
            body("StaticText37", {350, 297, 313, 23}, "                                = 61.44 cm      (Answer)"),
            bar("Line1", 473, 239, 503),
        },
        .figure = {.picture = &Pictures::Pyramid1},
    };
    return page;
}
