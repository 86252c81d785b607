// HelpWindow13: worked examples 4 to 6 on the right-angled trapezium ABCD, whose height AD
// stands at right angles to both parallel sides (help number 13).
#include "ui/tutorial/trapeziums/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow13::HelpWindow13() : Page(spec()) {}

const PageSpec& HelpWindow13::spec() {
    static const PageSpec page{
        .className = "HelpWindow13",
        .kind = PageKind::HelpWindow,
        .rows = {
            // The right column's solution boxes are 2 pixels wider than the left column's, so that
            // the "(Answer)" of StaticText17 ends clear of its border.
            box("Rectangle5", {345, 156, 330, 156}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABCD is a trapezium. Given that \r"
                 "AB = 25.7 cm, BC = 16.5 cm, CD = 13.2 cm and AD = 10.8 cm, find\r"
                 "  (a) the area and\r"
                 "  (b) the perimeter of the trapezium."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            body("StaticText2", {417, 37, 251, 91},
                 "ABCD is a trapezium with an area of 97.9 cm . Given that AB =16.9 cm, BC = 14.8 cm and \r"
                 "AD = 8.9 cm, find\r"
                 "  (a) the length of CD and\r"
                 "  (b) the perimeter of the trapezium."),
            box("Rectangle4", {8, 156, 328, 156}, firstExample()),
            body("StaticText5", {15, 164, 318, 21},
                 "(a)   Area of trapezium =    (Sum of parallel sides) x Height"),
            heading("StaticText8", 13, 140, "Solution 4"),
            heading("StaticText9", 348, 140, "Solution 5"),
            box("Rectangle6", {8, 334, 328, 137}, thirdExample()),
            heading("StaticText11", 13, 319, "Example 6"),
            box("Rectangle7", {345, 334, 330, 137}, thirdExample()),
            heading("StaticText13", 348, 319, "Solution 6"),
            title(259, 4, "Trapeziums"),
            body("StaticText18", {349, 267, 319, 45},
                 "(b)   Perimeter of trapezium = AB + BC + CD + AD\r"
                 "                                             = 16.9 + 14.8 + 5.1+ 8.9\r"
                 "                                             = 45.7 cm      (Answer)"),
            halfOverlay("StaticText14", {149, 171, 5, 9}, "2", false),
            halfOverlay("StaticText19", {149, 162, 5, 9}, "1", true),
            body("StaticText7", {347, 163, 328, 100},
                 "(a)    (Sum of parallel sides) x height = Area of trapezium\r"
                 "                                 (AB + CD) x AD = Area of trap. x 2\r"
                 "                               (16.9 + CD) x 8.9 = 97.9 x 2\r"
                 "                                        (16.9 + CD) = 97.9 x 2 ÷ 8.9\r"
                 "                                           16.9 + CD = 22\r"
                 "                                                      CD = 22 – 16.9\r"
                 "                                                            = 5.1 cm      (Answer)"),
            body("StaticText6", {14, 240, 319, 56},
                 "(b)   Perimeter of trapezium = AB + BC + CD + AD\r"
                 "                                             = 25.7 + 16.5 + 13.2 + 10.8\r"
                 "                                             = 66.2 cm      (Answer)"),
            halfOverlay("StaticText20", {368, 171, 5, 9}, "2", false),
            halfOverlay("StaticText31", {368, 162, 5, 9}, "1", true),
            overlay("StaticText16", 657, 35),
            body("StaticText17", {351, 339, 323, 86},
                 "(a)     (Sum of parallel sides) x Height = Area of trapezium\r"
                 "                             (AB + CD) x Height = Area of trap. x 2\r"
                 "                         (19.9 + 12.5) x Height = 174.96 x 2\r"
                 "                                       32.4 x Height = 349.92 \r"
                 "                                                  Height = 349.92 ÷ 32.4\r"
                 "                                                              = 10.8 cm    (Answer)"),
            halfOverlay("StaticText23", {374, 347, 5, 9}, "2", false),
            halfOverlay("StaticText24", {374, 338, 5, 9}, "1", true),
            body("StaticText12", {352, 427, 323, 44},
                 "(b)     Perimeter of trapezium = AB + BC + CD + AD\r"
                 "                                               = 19.9 + 13.1 + 12.5 + 10.8\r"
                 "                                               = 56.3 cm    (Answer)"),
            body("StaticText10", {15, 342, 311, 74},
                 "ABCD is a trapezium with an area of 174.96 cm . Given that AB = 19.9 cm, BC = 13.1 cm and CD = 12.5 cm, find\r"
                 "  (a) the height and\r"
                 "  (b) the perimeter of the trapezium."),
            overlay("StaticText21", 268, 340),
            body("StaticText22", {137, 181, 152, 61},
                 "= (AB+CD) x AD ÷ 2\r"
                 "= (25.7 + 13.2) x 10.8 ÷ 2\r"
                 "= 38.9 x 10.8 ÷ 2\r"
                 "= 210.06 cm       (Answer)"),
            overlay("StaticText3", 204, 216),
        },
        .figure = {.picture = &Pictures::Trap2},
    };
    return page;
}
