// HelpWindow3: worked examples 7 to 9 on a rectangle ABCD with a square of side x cut off
// (help number 3). Every control lies on the window itself.
#include "ui/tutorial/rectangles/help_windows.h"

#include "ui/tutorial/engine/templates.h"
#include "graphics/pictures.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow3::HelpWindow3() : Page(spec()) {}

const PageSpec& HelpWindow3::spec() {
    static const PageSpec page{
        .className = "HelpWindow3",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 240, 91},
                 "The shaded area of the figure is \r"
                 "43.5 cm . Given that AB is 8.5 cm and BC is 7 cm,  calculate\r"
                 "      (i) the value of x and\r"
                 "     (ii) the perimeter of the shaded part."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            body("StaticText2", {416, 37, 247, 91},
                 "A square is cut off from a rectangle ABCD, leaving the shaded part of perimeter 38 cm. AB = 11 cm and BC = 5 cm. Calculate\r"
                 "      (i) the value of x and\r"
                 "     (ii) the area of the figure."),
            overlay("StaticText3", 56, 47),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of square x by x = 8.5 x 7 – Area of shaded part\r"
                 "                                         = 59.5 – 43.5\r"
                 "                                         = 16\r"
                 "                 Therefore,     x = √16\r"
                 "                                         = 4 cm       (Answer)"),
            body("StaticText7", {356, 164, 312, 89},
                 "(i)    2(AB + BC) + 2x = Perimeter of shaded part\r"
                 "           2(11 + 5) + 2x = 38\r"
                 "                2 x 16 + 2x = 38\r"
                 "                      32 + 2x = 38\r"
                 "                              2x = 6                                  \r"
                 "                                x = 3 cm      (Answer)\r"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            body("StaticText10", {13, 331, 311, 66},
                 "A square of side x cm is cut off from the rectangle ABCD to form the figure. AB is 12.5 cm, BC is 6 cm and x = 4 cm. Find (i) the perimeter and\r"
                 "              (ii) the area of the figure."),
            heading("StaticText11", 13, 308, "Example 9"),
            box("Rectangle7", {345, 323, 328, 147}, thirdExample()),
            body("StaticText12", {353, 406, 313, 60},
                 "(ii)   Area of figure = AB x BC – x\r"
                 "                              = 12.5 x 6 – 4 x 4\r"
                 "                              = 75 – 16\r"
                 "                              = 59 cm       (Answer)"),
            heading("StaticText13", 348, 308, "Solution 9"),
            overlay("StaticText14", 496, 440),
            title(259, 4, "Rectangles && Squares"),
            body("StaticText16", {13, 239, 311, 61},
                 "(ii)    Perimeter of shaded part\t= 2(8.5 + 7) + 2 x 4\r"
                 "                                                 = 2 x 15.5 + 8\r"
                 "                                                 = 31 + 8\r"
                 "                                                 = 39 cm      (Answer)"),
            body("StaticText17", {351, 330, 312, 80},
                 "(i)   Perimeter of figure = 2(AB + BC) + x + x\r"
                 "                                     = 2(12.5 + 6) + 4 + 4\r"
                 "                                     = 2 x 18.5 + 8\r"
                 "                                     = 37 + 8\r"
                 "                                     = 45 cm      (Answer)\r"),
            body("StaticText18", {361, 252, 317, 51},
                 "(ii)    Area of figure\t = 11 x 5 – 3 x 3\r"
                 "                               = 55 – 9\r"
                 "                               = 46 cm     (Answer)"),
            overlay("StaticText22", 508, 274),
            overlay("StaticText23", 527, 404),
            // The bar over "16" after the root sign on the fourth line of StaticText5, at the top of
            // that line: placed for the fonts the program draws with, clear of the "= 16" above.
            bar("Line1", 171, 201, 184),
        },
        .figure = {.picture = &Pictures::Rect2},
    };
    return page;
}
