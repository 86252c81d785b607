// HelpWindow2: worked examples 4 to 6 on the square EFGH (help number 2). Every control lies on
// the window itself, each text after its box and each overlay after its text.
#include "ui/tutorial/rectangles/help_windows.h"

#include "ui/tutorial/engine/templates.h"
#include "graphics/pictures.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow2::HelpWindow2() : Page(spec()) {}

const PageSpec& HelpWindow2::spec() {
    static const PageSpec page{
        .className = "HelpWindow2",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "EFGH is a square of side 12 cm.\r"
                 "Find\r"
                 "     (a) the area and\r"
                 "     (b) the perimeter of the square."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            body("StaticText2", {416, 37, 251, 91},
                 "The area of the square EFGH is 12100 mm . Calculate, in cm,\r"
                 "     (a) the length of its side and\r"
                 "     (b) the perimeter of the square."),
            overlay("StaticText3", 646, 35),
            box("Rectangle4", {8, 160, 325, 140}, firstExample()),
            box("Rectangle5", {348, 160, 325, 140}, secondExample()),
            body("StaticText5", {17, 168, 312, 130},
                 "(a)   Area of square = Length x Length\r"
                 "                                = 12  x  12\r"
                 "                                = 144 cm       (Answer)\r"
                 "\r"
                 "(b)   Perimeter of square\t= 4 x Length\r"
                 "                                        = 4 x 12\r"
                 "                                        = 48 cm       (Answer)"),
            overlay("StaticText6", 174, 190),
            body("StaticText7", {356, 168, 312, 130},
                 "(a)   Length x Length = Area of square\r"
                 "       Length x Length\t= 12100\r"
                 "                      Length = √12100 \r"
                 "                                  = 110 mm\r"
                 "                                  = 11 cm      (Answer)\r"
                 "\r"
                 "(b)   Perimeter of square = 4 x Length\r"
                 "                                        = 4 x 11\r"
                 "                                        = 44 cm       (Answer)"),
            heading("StaticText8", 13, 144, "Solution 4"),
            heading("StaticText9", 348, 144, "Solution 5"),
            box("Rectangle6", {8, 329, 325, 138}, thirdExample()),
            body("StaticText10", {13, 334, 311, 91},
                 "The perimeter of the square EFGH is 35.6 cm.\r"
                 "Calculate\r"
                 "     (a) the length of its side and\r"
                 "     (b) the area of the square."),
            heading("StaticText11", 13, 312, "Example 6"),
            box("Rectangle7", {348, 329, 325, 138}, thirdExample()),
            body("StaticText12", {353, 334, 312, 133},
                 "(a)  4 x Length = Perimeter\r"
                 "       4 x Length = 35.6\r"
                 "             Length = 35.6 ÷ 4\r"
                 "                         = 8.9 cm      (Answer)\r"
                 "\r"
                 "(b)   Area of square = Length x Length\r"
                 "                                = 8.9 x 8.9\r"
                 "                                = 79.21 cm       (Answer)"),
            heading("StaticText13", 348, 312, "Solution 6"),
            overlay("StaticText14", 520, 416),
            title(259, 4, "Rectangles && Squares"),
            // The bar over the digits after the root sign of the third line of StaticText7, at the
            // top of that line: placed for the fonts the program draws with (a narrower root
            // sign than the layout's own; text 2 px lower in its line), so that it neither
            // touches the line above nor stands off the digits.
            bar("Line1", 484, 193, 518),
        },
        .figure = {.picture = &Pictures::Square1},
    };
    return page;
}
