// HelpWindow1: worked examples 1 to 3 on the rectangle ABCD (help number 1), the first help
// window of rectangles and squares. Its texts, boxes and overlays nest in the boxes they lie on.
#include "ui/tutorial/rectangles/help_windows.h"

#include "ui/tutorial/engine/templates.h"
#include "graphics/pictures.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow1::HelpWindow1() : Page(spec()) {}

const PageSpec& HelpWindow1::spec() {
    static const PageSpec page{
        .className = "HelpWindow1",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The area of the rectangle ABCD is 35 cm . Given that the length of the rectangle is 7 cm, find\r"
                 "       (i) the breadth and\r"
                 "      (ii) the perimeter of the rectangle.", "Rectangle3"),
            overlay("StaticText3", 635, 35, "Rectangle3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "ABCD is a rectangle. The length of the side AB is 12 cm and AD = 9 cm.\r"
                 "Find (i) the area and\r"
                 "       (ii) the perimeter of the rectangle.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            box("Rectangle4", {8, 160, 325, 140}, firstExample()),
            body("StaticText5", {17, 168, 312, 130},
                 "(i)    Area of rectangle = Length x Breadth\r"
                 "                                    = 12  x  9\r"
                 "                                    = 108 cm       (Answer)\r"
                 "\r"
                 "(ii)    Perimeter of rectangle\t= 2(Length + Breadth)\r"
                 "                                             = 2(12 + 9)\r"
                 "                                             = 2  x  21\r"
                 "                                             = 42 cm       (Answer)", "Rectangle4"),
            overlay("StaticText6", 187, 190, "StaticText5"),
            box("Rectangle5", {348, 160, 325, 140}, secondExample()),
            body("StaticText7", {356, 168, 312, 130},
                 "(i)    Length x Breadth = Area of rectangle\r"
                 "              7  x  Breadth\t= 35\r"
                 "                      Breadth = 35 ÷ 7  \r"
                 "                                    = 5 cm      (Answer)\r"
                 "\r"
                 "(ii)    Perimeter of rectangle\t= 2(Length + Breadth)\r"
                 "                                             = 2(7 + 5)\r"
                 "                                             = 2  x  12\r"
                 "                                             = 24 cm       (Answer)", "Rectangle5"),
            heading("StaticText8", 13, 144, "Solution 1"),
            heading("StaticText9", 348, 144, "Solution 2"),
            box("Rectangle6", {8, 329, 325, 138}, thirdExample()),
            body("StaticText10", {13, 334, 311, 91},
                 "The perimeter of the rectangle ABCD is 48 cm. The width of the rectangle is 10 cm.\r"
                 "Find (a) the length and\r"
                 "        (b) the area of the rectangle.", "Rectangle6"),
            heading("StaticText11", 13, 312, "Example 3"),
            box("Rectangle7", {348, 329, 325, 138}, thirdExample()),
            body("StaticText12", {353, 334, 312, 133},
                 "(a)   2(Length + Width) = Perimeter\r"
                 "             2(Length + 10) = 48\r"
                 "                 Length + 10 = 24\r"
                 "                         Length = 24 – 10\r"
                 "                                     = 14 cm      (Answer)\r"
                 "\r"
                 "(b)   Area of rectangle = Length x Width\r"
                 "                                    = 14  x  10\r"
                 "                                    = 140 cm       (Answer)", "Rectangle7"),
            overlay("StaticText14", 523, 428, "StaticText12"),
            heading("StaticText13", 348, 312, "Solution 3"),
            title(258, 4, "Rectangles && Squares"),
        },
        .figure = {.picture = &Pictures::Rect1},
    };
    return page;
}
