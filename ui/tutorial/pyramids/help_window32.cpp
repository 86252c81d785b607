// HelpWindow32: worked examples 4 and 5 on a solid pyramid on the rectangle ABCD (help number 32).
// Two examples only: the solution boxes run down to y 400 and the window's ground shows below.
// Every fraction bar is the underline of its numerator "1".
#include "ui/tutorial/pyramids/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
Row numerator(const char* name, int left, int top, const char* box) {
    return fractionOverlay(name, {left, top, 27, 16}, "1", true, box);
}
// The 3 of one third, centred in 19 by 9.
Row third(const char* name, int left, int top, const char* host) {
    return fractionOverlay(name, {left, top, 19, 9}, "3", false, host);
}
// A body text that keeps each of its lines whole instead of wrapping it.
Row unwrapped(Row r) {
    r.wraps = false;
    return r;
}
} // namespace

HelpWindow32::HelpWindow32() : Page(spec()) {}

const PageSpec& HelpWindow32::spec() {
    static const PageSpec page{
        .className = "HelpWindow32",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a solid pyramid is 344 cm . Its base is a rectangle ABCD. AB =11.8 cm, \r"
                 "BC = 8.1 cm, VM = 11.5 cm and VN = 12.3 cm. \r"
                 "Find (i) its height and\r"
                 "        (ii) its total surface area.", "Rectangle3"),
            overlay("StaticText30", 631, 35, "Rectangle3", "3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The height of a solid rectangular pyramid is 11.7 cm. VM =12.1 cm, VN = 12.8 cm, \r"
                 "AB = 10.4 cm and BC = 6.3 cm. Find\r"
                 "  (a) its volume and\r"
                 "  (b) its surface area.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            // 10 pixels wider than the other boxes, into the gap beside it, so that the answer
            // line of StaticText52 ends inside it with "(Ans.)" whole.
            box("Rectangle4", {8, 160, 335, 240}, firstExample()),
            body("StaticText5", {15, 168, 307, 24}, "(a)  Volume of pyramid =    Base area x Height\r", "Rectangle4"),
            third("StaticText29", 143, 175, "StaticText5"),
            body("StaticText10", {15, 254, 316, 17}, "(b)  Surface area\t= Area of base + 4 sides", "Rectangle4"),
            numerator("StaticText28", 139, 164, "Rectangle4"),
            body("StaticText36", {16, 192, 298, 20}, "                                     =    x 10.4 x 6.3  x 11.7", "Rectangle4"),
            third("StaticText50", 142, 197, "StaticText36"),
            numerator("StaticText51", 138, 186, "Rectangle4"),
            // Its second line is longer than the label is wide: it is kept on one line, and the
            // label lies over the box rather than nested in it, where its own box would cut "(Ans.)".
            unwrapped(body("StaticText52", {16, 210, 330, 32},
                           "                                     = 255.528\r"
                           "                                     = 255.53 cm    (2 dec. places)   (Ans.)\r")),
            overlay("StaticText48", 206, 220, "StaticText52", "3"),
            body("StaticText27", {14, 272, 316, 25}, "       = AB x BC + 2 x    x AB x VM + 2 x    x BC x VN", "Rectangle4"),
            overlay("StaticText53", 127, 278, "StaticText27"),
            overlay("StaticText6", 224, 279, "StaticText27"),
            body("StaticText31", {27, 313, 292, 23}, "   = 272 cm      (Answer)", "Rectangle4"),
            numerator("StaticText32", 116, 267, "Rectangle4"),
            numerator("StaticText11", 213, 268, "Rectangle4"),
            overlay("StaticText33", 87, 311, "Rectangle4"),
            box("Rectangle5", {348, 160, 325, 240}, secondExample()),
            body("StaticText7", {354, 168, 318, 22}, "(i)     Base area x Height = Volume of pyramid", "Rectangle5"),
            third("StaticText19", 365, 175, "StaticText7"),
            numerator("StaticText17", 361, 164, "Rectangle5"),
            numerator("StaticText3", 352, 185, "Rectangle5"),
            body("StaticText12", {355, 268, 316, 17}, "(ii)  Surface area\t= Area of base + 4 sides", "Rectangle5"),
            body("StaticText13", {354, 286, 316, 25}, "        = 11.8 x 8.1 + 2 x    x 11.8 x 11.5 + 2 x    x 8.1 x 12.3",
                 "Rectangle5"),
            overlay("StaticText14", 476, 292, "StaticText13"),
            overlay("StaticText21", 587, 293, "StaticText13"),
            body("StaticText16", {371, 305, 292, 23}, "   = 330.91 cm      (Answer)", "Rectangle5"),
            numerator("StaticText18", 465, 281, "Rectangle5"),
            numerator("StaticText22", 576, 282, "Rectangle5"),
            overlay("StaticText23", 448, 303, "Rectangle5"),
            heading("StaticText8", 13, 144, "Solution 4"),
            heading("StaticText9", 348, 144, "Solution 5"),
            title(258, 4, "Pyramids and Cones"),
            body("StaticText20", {354, 189, 320, 62},
                 "      x 11.8 x 8.1 x Height = 344 \r"
                 "                            Height = 344 x 3 ÷ 11.8 ÷ 8.1\r"
                 "                                       = 10.797\r"
                 "                                       = 10.80 cm  (2 dec. places)  (Ans.)"),
            third("StaticText34", 356, 196, "StaticText20"),
            body("StaticText24", {7, 294, 316, 25}, "         = 10.4 x 6.3 + 10.4 x 12.1 + 6.3 x 12.8"),
        },
        .figure = {.picture = &Pictures::Pyramid2},
    };
    return page;
}
