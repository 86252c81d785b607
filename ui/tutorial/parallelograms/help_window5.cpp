// HelpWindow5: worked examples 1 to 3 on the parallelogram PQRS with its height ST (help
// number 5), the first help window of parallelograms. Its texts and overlays nest in the boxes
// they lie on; the raised "2" of Solution 1 nests in the working it completes.
#include "ui/tutorial/parallelograms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow5::HelpWindow5() : Page(spec()) {}

const PageSpec& HelpWindow5::spec() {
    static const PageSpec page{
        .className = "HelpWindow5",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            body("StaticText7", {356, 164, 312, 58},
                 "(a)    Length of ST = Area ÷ Base\r"
                 "                              = 136.8 ÷ 15.2\r"
                 "                              = 9 cm      (Answer)", "Rectangle5"),
            body("StaticText18", {356, 222, 317, 69},
                 "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r"
                 "                                                   = 2 x 15.2 + 2 x 13\r"
                 "                                                   = 30.4 + 26\r"
                 "                                                   =  56.4 cm   (Answer)", "Rectangle5"),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 246, 91},
                 "The area of the parallelogram is 136.8 cm . PQ = 15.2 cm and QR = 13 cm. Find\r"
                 "  (a) the length of ST,\r"
                 "  (b) the perimeter of the parallelogram.", "Rectangle3"),
            overlay("StaticText6", 639, 35, "Rectangle3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "PQRS is a parallelogram. PQ = 15 cm, \r"
                 "QR = 8 cm and ST = 6.8 cm. Find\r"
                 "   (i) the area and\r"
                 "  (ii) the perimeter of the parallelogram.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of parallelogram = Base x Height\r"
                 "                                          = PQ x ST\r"
                 "                                          = 15 x 6.8\r"
                 "                                          = 102 cm       (Answer)", "Rectangle4"),
            overlay("StaticText3", 207, 198, "StaticText5"),
            body("StaticText16", {13, 226, 311, 66},
                 "(ii)    Perimeter of parallelogram\t= 2 x PQ + 2 x QR\r"
                 "                                                    = 2 x 15 + 2 x 8\r"
                 "                                                    = 30 + 16\r"
                 "                                                    = 46 cm     (Answer)", "Rectangle4"),
            heading("StaticText8", 13, 140, "Solution 1"),
            heading("StaticText9", 348, 140, "Solution 2"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            body("StaticText10", {14, 328, 311, 66},
                 "The area of the parallelogram is 63 cm . ST = 6 cm and QR = 8 cm. Find\r"
                 "  (a) the length of PQ,\r"
                 "  (b) the perimeter of the parallelogram.", "Rectangle6"),
            overlay("StaticText19", 220, 326, "Rectangle6"),
            heading("StaticText11", 13, 308, "Example 3"),
            box("Rectangle7", {345, 323, 328, 147}, thirdExample()),
            body("StaticText12", {353, 385, 313, 60},
                 "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r"
                 "                                                   = 2 x 10.5 + 2 x 8\r"
                 "                                                   = 21 + 16\r"
                 "                                                   = 37 cm     (Answer)", "Rectangle7"),
            body("StaticText17", {351, 327, 312, 56},
                 "(a)   Length of PQ = Area ÷ Height\r"
                 "                              = 63 ÷ 6\r"
                 "                              = 10.5 cm      (Answer)", "Rectangle7"),
            heading("StaticText13", 348, 308, "Solution 3"),
            title(259, 4, "Parallelograms"),
        },
        .figure = {.picture = &Pictures::Parm1},
    };
    return page;
}
