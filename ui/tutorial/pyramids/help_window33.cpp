// HelpWindow33: worked examples 6 and 7 on a solid triangular pyramid (help number 33), with the
// figure Pyramid3 captioned "Height". The solutions take the angles at B as right angles; each
// half and third is a numerator "1", underlined for its bar, over its denominator.
#include "ui/tutorial/pyramids/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
Row numerator(const char* name, int left, int top, const char* box) {
    return fractionOverlay(name, {left, top, 27, 16}, "1", true, box);
}
// A denominator centred in 19 by 9.
Row under(const char* name, int left, int top, const char* host, const char* digit) {
    return fractionOverlay(name, {left, top, 19, 9}, digit, false, host);
}
} // namespace

HelpWindow33::HelpWindow33() : Page(spec()) {}

const PageSpec& HelpWindow33::spec() {
    static const PageSpec page{
        .className = "HelpWindow33",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of the solid triangular pyramid shown is 61 cm . Given that BC = 8.4 cm, \r"
                 "BD = 3.6 cm, CD = 9.1 cm and AM = 11.8 cm, find\r"
                 "  (a) its height, AB and\r"
                 "  (b) its surface area.", "Rectangle3"),
            overlay("StaticText30", 499, 47, "StaticText2", "3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The diagram shows a solid triangular pyramid. Given that AB = 14 cm, BC = 7.9 cm, BD = 3.7 cm, CD = 16.1 cm and AM = 12 cm, find\r"
                 "  (a) its volume and\r"
                 "  (b) its surface area.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 6"),
            heading("StaticText4", 416, 15, "Example 7"),
            box("Rectangle4", {8, 160, 325, 240}, firstExample()),
            body("StaticText5", {14, 168, 307, 24}, "(a)  Volume of pyramid =    Base area x Height\r", "Rectangle4"),
            under("StaticText29", 142, 175, "StaticText5", "3"),
            body("StaticText10", {15, 254, 316, 17}, "(b)  Surface area\t= Area of base + 3 sides", "Rectangle4"),
            numerator("StaticText28", 138, 164, "Rectangle4"),
            body("StaticText36", {17, 192, 298, 20}, "                                    =    x    x 7.9 x 3.7 x 14", "Rectangle4"),
            under("StaticText50", 142, 199, "StaticText36", "3"),
            under("StaticText25", 159, 199, "StaticText36", "2"),
            numerator("StaticText51", 138, 188, "Rectangle4"),
            body("StaticText27", {14, 272, 316, 25}, "         =    BC x BD +   BC x AB +   BD x AB +    CD x AM", "Rectangle4"),
            overlay("StaticText53", 122, 278, "StaticText27"),
            overlay("StaticText6", 255, 278, "StaticText27"),
            overlay("StaticText35", 55, 279, "StaticText27"),
            overlay("StaticText38", 188, 279, "StaticText27"),
            body("StaticText31", {35, 315, 292, 42},
                 "   = 192.415\r"
                 "   = 192.42 cm     (2 dec places)   (Answer)", "Rectangle4"),
            overlay("StaticText33", 112, 325, "StaticText31"),
            numerator("StaticText32", 111, 267, "Rectangle4"),
            numerator("StaticText11", 244, 267, "Rectangle4"),
            body("StaticText24", {14, 294, 316, 25}, "         =    (7.9 x 3.7 + 7.9 x 14 + 3.7 x 14 + 16.1 x 12)", "Rectangle4"),
            overlay("StaticText40", 56, 300, "StaticText24"),
            numerator("StaticText26", 155, 188, "Rectangle4"),
            numerator("StaticText37", 44, 268, "Rectangle4"),
            numerator("StaticText39", 177, 268, "Rectangle4"),
            numerator("StaticText42", 45, 289, "Rectangle4"),
            box("Rectangle5", {348, 160, 325, 240}, secondExample()),
            body("StaticText7", {354, 168, 318, 22}, "(a)     Base area x Height = Volume of pyramid", "Rectangle5"),
            under("StaticText19", 369, 175, "StaticText7", "3"),
            numerator("StaticText17", 365, 164, "Rectangle5"),
            numerator("StaticText3", 365, 186, "Rectangle5"),
            numerator("StaticText43", 383, 186, "Rectangle5"),
            body("StaticText12", {355, 255, 316, 17}, "(b)  Surface area\t= Area of base + 3 sides", "Rectangle5"),
            body("StaticText13", {354, 273, 316, 25}, "         =    BC x BD +   BC x AB +   BD x AB +    CD x AM", "Rectangle5"),
            overlay("StaticText14", 463, 279, "StaticText13"),
            overlay("StaticText21", 596, 279, "StaticText13"),
            overlay("StaticText46", 396, 279, "StaticText13"),
            overlay("StaticText49", 528, 279, "StaticText13"),
            body("StaticText16", {375, 316, 249, 26}, "   = 141.41 cm       (Answer)", "Rectangle5"),
            numerator("StaticText18", 452, 268, "Rectangle5"),
            numerator("StaticText22", 585, 268, "Rectangle5"),
            body("StaticText23", {354, 295, 316, 25}, "         =    (8.4 x 3.6 + 8.4 x 12.1 + 3.6 x 12.1 + 9.1 x 11.8)",
                 "Rectangle5"),
            overlay("StaticText55", 396, 302, "StaticText23"),
            overlay("StaticText45", 452, 314, "Rectangle5"),
            numerator("StaticText47", 385, 268, "Rectangle5"),
            numerator("StaticText54", 517, 268, "Rectangle5"),
            numerator("StaticText56", 385, 291, "Rectangle5"),
            heading("StaticText8", 13, 144, "Solution 6"),
            heading("StaticText9", 348, 144, "Solution 7"),
            title(258, 4, "Pyramids and Cones"),
            body("StaticText52", {20, 212, 315, 32},
                 "                                   = 68.203\r"
                 "                                   = 68.20 cm    (2 dec. places)   (Ans.)\r"),
            overlay("StaticText48", 196, 222, "StaticText52", "3"),
            body("StaticText20", {354, 189, 320, 62},
                 "         x    x 8.4 x 3.6 x Height = 61 \r"
                 "                           Height = 61 x 3 x 2 ÷ 8.4 ÷ 3.6\r"
                 "                                      = 12.103                                   \r"
                 "                                 AB = 12.10 cm  (2 dec. places)  (Ans.)"),
            under("StaticText34", 369, 197, "StaticText20", "3"),
            under("StaticText44", 387, 197, "StaticText20", "2"),
        },
        .figure = {.picture = &Pictures::Pyramid3, .marks = {caption("Height", 10, 43)}},
    };
    return page;
}
