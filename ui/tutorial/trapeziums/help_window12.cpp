// HelpWindow12: worked examples 1 to 3 on the trapezium PQRS with its height ST (help number
// 12), the first help window of trapeziums. Every control lies on the window itself.
#include "ui/tutorial/trapeziums/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow12::HelpWindow12() : Page(spec()) {}

const PageSpec& HelpWindow12::spec() {
    static const PageSpec page{
        .className = "HelpWindow12",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 142}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "PQRS is a trapezium in which PQ = 7.2 cm, QR = 17.7 cm, RS = 9 cm, PS = 9.3 cm and \r"
                 "ST = 6.8 cm. Find\r"
                 "   (i) the area and\r"
                 "  (ii) the perimeter of the trapezium."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            body("StaticText2", {417, 37, 251, 91},
                 "PQRS is a trapezium. Its area is 79.56 cm . \r"
                 "PQ = 9.1 cm, QR = 34 cm, RS = 13.2 cm and PS = 12.8 cm. Find\r"
                 "   (i) the length of ST and\r"
                 "  (ii) the perimeter of the trapezium."),
            box("Rectangle4", {8, 156, 328, 142}, firstExample()),
            body("StaticText5", {15, 164, 318, 21},
                 "(i)   Area of trapezium =    (Sum of parallel sides) x Height"),
            heading("StaticText8", 13, 140, "Solution 1"),
            heading("StaticText9", 348, 140, "Solution 2"),
            box("Rectangle6", {8, 320, 328, 150}, thirdExample()),
            body("StaticText10", {15, 330, 311, 74},
                 "The area of the trapezium PQRS is 201.04 cm . \r"
                 "PQ = 12.6 cm, RS = 14.5 cm, PS = 10.5 cm and \r"
                 "ST = 11.2 cm. Find\r"
                 "   (i) the length of QR and\r"
                 "  (ii) the perimeter of the trapezium."),
            heading("StaticText11", 13, 305, "Example 3"),
            box("Rectangle7", {345, 320, 328, 150}, thirdExample()),
            heading("StaticText13", 348, 305, "Solution 3"),
            title(259, 4, "Trapeziums"),
            body("StaticText17", {349, 327, 324, 98},
                 "(i)     (Sum of parallel sides) x Height = Area of trapezium\r"
                 "                                 (PS + QR) x ST = Area of trap. x 2\r"
                 "                             (10.5 + QR) x 11.2 = 201.04 x 2\r"
                 "                                        (10.5 + QR) = 201.04 x 2 ÷ 11.2\r"
                 "                                           10.5 + QR = 35.9\r"
                 "                                                      QR = 35.9 – 10.5\r"
                 "                                                             = 25.4 cm    (Answer)"),
            body("StaticText18", {350, 253, 320, 43},
                 "(ii)   Perimeter of trapezium = PQ + QR + RS + PS\r"
                 "                                             = 9.1 + 34 + 13.2+ 12.8\r"
                 "                                             = 69.1 cm      (Answer)"),
            halfOverlay("StaticText14", {145, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {145, 162, 5, 9}, "1", true),
            overlay("StaticText22", 261, 328),
            halfOverlay("StaticText23", {368, 335, 5, 9}, "2", false),
            body("StaticText7", {348, 163, 325, 83},
                 "(i)     (Sum of parallel sides) x Height = Area of trapezium\r"
                 "                                  (PS + QR) x ST = Area of trap. x 2\r"
                 "                                 (12.8 + 34) x ST = 79.56 x 2\r"
                 "                                            46.8 x ST = 159.12\r"
                 "                                                       ST = 159.12 ÷ 46.8\r"
                 "                                                             = 3.4 cm    (Answer)"),
            halfOverlay("StaticText24", {368, 326, 5, 9}, "1", true),
            body("StaticText12", {350, 429, 323, 47},
                 "(ii)     Perimeter of trapezium = PQ + QR + RS + PS\r"
                 "                                              = 12.6 + 25.4 + 14.5 + 10.5\r"
                 "                                              = 63 cm      (Answer)"),
            body("StaticText6", {14, 240, 319, 56},
                 "(ii)   Perimeter of trapezium = PQ + QR + RS + PS\r"
                 "                                             = 7.2 + 17.7 + 9 + 9.3\r"
                 "                                             = 43.2 cm      (Answer)"),
            halfOverlay("StaticText20", {367, 171, 5, 9}, "2", false),
            halfOverlay("StaticText31", {367, 162, 5, 9}, "1", true),
            overlay("StaticText16", 641, 35),
            body("StaticText21", {133, 182, 199, 73},
                 "= (PS+QR) x ST ÷ 2\r"
                 "= (9.3 + 17.7) x 6.8 ÷ 2\r"
                 "= 27 x 6.8 ÷ 2\r"
                 "= 91.8 cm    (Answer)"),
            overlay("StaticText3", 186, 216),
        },
        .figure = {.picture = &Pictures::Trap1},
    };
    return page;
}
