// HelpWindow6: worked examples 5 and 6 on the parallelogram PQRS with its heights ST and SU
// (help number 6). Two examples side by side; the second part of solution 6 lies over its box
// without being nested in it.
#include "ui/tutorial/parallelograms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow6::HelpWindow6() : Page(spec()) {}

const PageSpec& HelpWindow6::spec() {
    static const PageSpec page{
        .className = "HelpWindow6",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 184}, secondExample()),
            body("StaticText7", {356, 164, 312, 58},
                 "(i)   Length of SU = Area ÷ QR\r"
                 "                            = 94.8 ÷ 10\r"
                 "                            = 9.48 cm      (Answer)\r", "Rectangle5"),
            note("StaticText11", {553, 178, 119, 15}, "[Note: QR = PS.]", "Rectangle5"),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {418, 37, 251, 91},
                 "PQRS is a parallelogram of area 94.8 cm . \r"
                 "ST = 7.9 cm and PS = 10 cm. Find\r"
                 "   (i) the length of SU and\r"
                 "  (ii) the perimeter of the parallelogram.", "Rectangle3"),
            overlay("StaticText6", 637, 35, "Rectangle3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "PQRS is a parallelogram. PQ = 11.3 cm, \r"
                 "PS = 8.6 cm and ST = 6 cm. Find\r"
                 "   (i) the area of the parallelogram and\r"
                 "  (ii) the length of SU.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 5"),
            heading("StaticText4", 416, 15, "Example 6"),
            box("Rectangle4", {8, 156, 328, 184}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of parallelogram = Base x Height\r"
                 "                                          = PQ x ST\r"
                 "                                          = 11.3 x 6\r"
                 "                                          = 67.8 cm       (Answer)", "Rectangle4"),
            overlay("StaticText3", 210, 198, "StaticText5"),
            body("StaticText16", {13, 234, 311, 66},
                 "(ii)    Length of SU = Area ÷ QR\r"
                 "                              = 67.8 ÷ 8.6\r"
                 "                              = 7.883\r"
                 "                              = 7.88 cm  (2 dec. places)    (Answer)", "Rectangle4"),
            note("StaticText10", {209, 247, 119, 15}, "[Note: QR = PS.]", "Rectangle4"),
            heading("StaticText8", 13, 140, "Solution 5"),
            heading("StaticText9", 348, 140, "Solution 6"),
            title(259, 4, "Parallelograms"),
            body("StaticText18", {356, 222, 317, 125},
                 "(ii)   Length of PQ = Area ÷ Height\r"
                 "                             = 94.8 ÷ 7.9\r"
                 "                             = 12 cm\r"
                 "\r"
                 "Perimeter of parallelogram = 2 x PQ + 2 x QR\r"
                 "                                            = 2 x 12 + 2 x 10\r"
                 "                                            = 24 + 20\r"
                 "                                            = 44 cm     (Answer)"),
        },
        .figure = {.picture = &Pictures::Parm2},
    };
    return page;
}
