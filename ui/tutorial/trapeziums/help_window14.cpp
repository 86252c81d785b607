// HelpWindow14: worked examples 7 to 9 on the trapezium ABCD with its height DX (help number
// 14), the last help window of trapeziums: its Next leads to the next included topic's
// revision page by the tour's rule.
#include "ui/tutorial/trapeziums/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow14::HelpWindow14() : Page(spec()) {}

const PageSpec& HelpWindow14::spec() {
    static const PageSpec page{
        .className = "HelpWindow14",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 145}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABCD is a trapezium. Given that AB = 9.7 cm, BC = 5.8 cm, CD = 6.3 cm, AD = 2.6 cm and DX = 1.4 cm, find\r"
                 "  (a) the area and\r"
                 "  (b) the perimeter of the trapezium."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            body("StaticText2", {417, 37, 251, 91},
                 "The area of trapezium ABCD is 146.8 cm . \r"
                 "AB = 22 cm, BC = 12.6 cm, CD = 14.7 cm and AD = 8.4 cm. Find\r"
                 "  (a) the perimeter and\r"
                 "  (b) the height of the trapezium."),
            box("Rectangle4", {8, 156, 328, 145}, firstExample()),
            body("StaticText5", {15, 164, 318, 73},
                 "(a)   Area of trapezium =    (Sum of parallel sides) x Height"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            box("Rectangle6", {8, 323, 328, 147}, thirdExample()),
            heading("StaticText11", 13, 308, "Example 9"),
            box("Rectangle7", {345, 323, 328, 147}, thirdExample()),
            heading("StaticText13", 348, 308, "Solution 9"),
            title(259, 4, "Trapeziums"),
            body("StaticText18", {349, 162, 318, 45},
                 "(a)   Perimeter of trapezium = AB + BC + CD + AD\r"
                 "                                             = 22 + 12.6 + 14.7+ 8.4\r"
                 "                                             = 57.7 cm      (Answer)"),
            halfOverlay("StaticText14", {149, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {149, 162, 5, 9}, "1", true),
            body("StaticText6", {14, 240, 319, 56},
                 "(b)   Perimeter of trapezium = AB + BC + CD + AD\r"
                 "                                             = 9.7 + 5.8 + 6.3 + 2.6\r"
                 "                                             = 24.4 cm      (Answer)"),
            overlay("StaticText16", 636, 35),
            body("StaticText7", {348, 211, 323, 86},
                 "(b)     (Sum of parallel sides) x Height = Area of trapezium\r"
                 "                             (AB + CD) x Height = Area of trap. x 2\r"
                 "                            (22 + 14.7) x Height = 146.8 x 2\r"
                 "                                       36.7 x Height = 293.6 \r"
                 "                                                  Height = 293.6 ÷ 36.7\r"
                 "                                                             = 8 cm      (Answer)"),
            halfOverlay("StaticText20", {371, 219, 5, 9}, "2", false),
            halfOverlay("StaticText21", {371, 210, 5, 9}, "1", true),
            body("StaticText17", {349, 333, 323, 86},
                 "(a)     (Sum of parallel sides) x Height = Area of trapezium\r"
                 "                                  (AB + CD) x DX = Area of trap. x 2\r"
                 "                                     (AB + CD) x 7 = 84.7 x 2\r"
                 "                                           (AB + CD) = 84.7 x 2 ÷ 7\r"
                 "                 Total length of  AB and CD = 24.2 cm    (Answer)"),
            halfOverlay("StaticText23", {372, 341, 5, 9}, "2", false),
            halfOverlay("StaticText24", {372, 332, 5, 9}, "1", true),
            body("StaticText12", {350, 412, 321, 51},
                 "(b)   Perimeter of trapezium = (AB + CD) + BC + AD\r"
                 "                                             = 24.2 + 11.5 + 10\r"
                 "                                             = 45.7 cm    (Answer)"),
            body("StaticText10", {15, 332, 311, 74},
                 "The area of trapezium ABCD is 84.7 cm . BC = 11.5 cm, AD = 10 cm and DX = 7 cm. Find\r"
                 "  (a) the total length of AB and CD, and\r"
                 "  (b) the perimeter of the trapezium."),
            overlay("StaticText25", 227, 330),
            body("StaticText22", {137, 180, 152, 58},
                 "= (AB+CD) x DX ÷ 2\r"
                 "= (9.7 + 6.3) x 1.4 ÷ 2\r"
                 "= 16 x 1.4 ÷ 2\r"
                 "= 11.2 cm       (Answer)"),
            overlay("StaticText3", 190, 215),
        },
        .figure = {.picture = &Pictures::Trap3},
    };
    return page;
}
