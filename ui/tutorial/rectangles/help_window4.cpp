// HelpWindow4: worked examples 10 to 12 on a picture mounted on a cardboard (help number 4), the
// last help window of rectangles and squares: its Next follows the tour to the next included
// topic. Every control lies on the window itself. The working of solution 12 (i) is one column
// of equals signs split over four labels.
#include "ui/tutorial/rectangles/help_windows.h"

#include "ui/tutorial/engine/templates.h"
#include "graphics/pictures.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow4::HelpWindow4() : Page(spec()) {}

const PageSpec& HelpWindow4::spec() {
    static const PageSpec page{
        .className = "HelpWindow4",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "A picture is mounted on a cardboard 10 cm by 8 cm, leaving a border 2 cm wide all round. Calculate\r"
                 "      (i) the perimeter and\r"
                 "     (ii) the area of the picture."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 10"),
            heading("StaticText4", 416, 15, "Example 11"),
            body("StaticText2", {416, 37, 251, 91},
                 "A picture of length 5 cm and width 4 cm is mounted on a cardboard, leaving a border 1.5 cm wide all round. Calculate\r"
                 "      (i) the perimeter and\r"
                 "     (ii) the area of the cardboard."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Perimeter of picture = 2 Length + 2 Breadth\r"
                 "                                       = 2(10 – 4) + 2(8 – 4)\r"
                 "                                       = 2 x 6  +  2 x 4\r"
                 "                                       = 12 + 8\r"
                 "                                       = 20 cm      (Answer)"),
            body("StaticText7", {356, 164, 312, 76},
                 "(i)    Perimeter of cardboard = 2(Length) + 2(Breadth)\r"
                 "                                             = 2(5 + 3) + 2(4 + 3)\r"
                 "                                             = 2 x 8  +  2 x 7\r"
                 "                                             = 16 + 14\r"
                 "                                             = 30 cm      (Answer)"),
            heading("StaticText8", 13, 140, "Solution 10"),
            heading("StaticText9", 348, 140, "Solution 11"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            body("StaticText10", {13, 328, 311, 79},
                 "A picture 7 cm by 5 cm mounted on a cardboard, leaves a border of uniform width all round. The perimeter of BCDE is 32 cm. Find\r"
                 "      (i) the width and\r"
                 "     (ii) the area of the border."),
            heading("StaticText11", 13, 308, "Example 12"),
            box("Rectangle7", {345, 323, 328, 147}, thirdExample()),
            body("StaticText12", {353, 411, 313, 60},
                 "(ii)   Area of border = Area of BCDE – Area of picture\r"
                 "                               = 9 x 7 – 7 x 5\r"
                 "                               = 63 – 35\r"
                 "                               = 28 cm       (Answer)"),
            heading("StaticText13", 348, 308, "Solution 12"),
            overlay("StaticText14", 500, 445),
            title(259, 4, "Rectangles && Squares"),
            body("StaticText16", {13, 239, 311, 61},
                 "(ii)    Area of picture = Length x Breadth\r"
                 "                                = (10 – 4) x (8 – 4)\r"
                 "                                = 6 x 4\r"
                 "                                = 24 cm       (Answer)"),
            body("StaticText17", {351, 327, 312, 27},
                 "(i)   Let the width of the border be x cm.\r"
                 "       Perimeter,  2(7 + 2x) + 2(5 + 2x) = 32"),
            body("StaticText18", {361, 240, 317, 60},
                 "(ii)    Area of cardboard = Length x Breadth\r"
                 "                                      = (5 + 3) x (4 + 3)\r"
                 "                                      = 8 x 7\r"
                 "                                      = 56 cm       (Answer)"),
            overlay("StaticText22", 531, 274),
            overlay("StaticText3", 163, 273),
            body("StaticText6", {412, 354, 226, 22},
                 "            14 + 4x + 10 + 4x = 32\r"),
            body("StaticText19", {406, 366, 217, 17},
                 "                              24 + 8x = 32\r"),
            // 4 px wider than the layout's 252: with the program's fonts the answer line would
            // otherwise just overflow and wrap "(Answer)" out of sight.
            body("StaticText20", {404, 378, 256, 29},
                 "                                       8x = 8\r"
                 "              Width of border,  x = 1 cm      (Answer)"),
        },
        .figure = {.picture = &Pictures::Rect3, .captionFont = {"Helvetica", 10}, .marks = {caption("Picture", 39, 51)}},
    };
    return page;
}
