// HelpWindow30: worked examples 8 and 9 on a half cylinder (help number 30): its length from
// the volume, its volume, and its surface area (two half-circle ends, half the curved side and
// the flat top). The fraction one half is two small labels, the numerator underlined as its bar.
#include "ui/tutorial/cylinders/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

// The four numerators "1" of the fraction one half are 11 pixels high, not 9: in Nimbus Sans
// at 8 pixels their underline, the fraction bar, falls on the tenth row of the label.

HelpWindow30::HelpWindow30() : Page(spec()) {}

const PageSpec& HelpWindow30::spec() {
    static const PageSpec page{
        .className = "HelpWindow30",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The solid is half a cylinder of diameter 2.4 cm and length 8.8 cm. Calculate\r"
                 "  (a) its volume and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText3", {451, 86, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The solid is half a cylinder of diameter 2.8 cm and volume 16 cm . Calculate\r"
                 "  (a) its length and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText36", {47, 86, 13, 12}, "StaticText1"),
            overlay("StaticText29", 111, 48, "StaticText1", "3"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 8"),
            heading("StaticText4", 416, 15, "Example 9"),
            box("Rectangle4", {8, 160, 325, 240}, firstExample()),
            body("StaticText5", {17, 219, 316, 85},
                 "            r   h = Volume of solid (Half a cylinder)\r"
                 "\r"
                 "         x 3.142 x 1.4   x h = 16\r"
                 "                                   h = 16 x 2 ÷ 3.142 ÷ 1.4\r"
                 "                                      = 5.196\r"
                 "                          Length = 5.20 cm  (2 dec. places)   (Ans.)", "Rectangle4"),
            overlay("StaticText6", 260, 252, "StaticText5", "2"),
            piOverlay("StaticText28", {48, 220, 13, 12}, "StaticText5"),
            overlay("StaticText10", 116, 240, "StaticText5", "2"),
            halfOverlay("StaticText30", {38, 225, 5, 9}, "2", false, "StaticText5"),
            halfOverlay("StaticText32", {39, 251, 5, 9}, "2", false, "StaticText5"),
            halfOverlay("StaticText33", {39, 242, 5, 11}, "1", true, "StaticText5"),
            overlay("StaticText35", 63, 217, "Rectangle4", "2"),
            halfOverlay("StaticText31", {38, 216, 5, 11}, "1", true, "Rectangle4"),
            body("StaticText34", {16, 167, 309, 43},
                 "(a)  Radius = Diameter ÷ 2\r"
                 "                  = 2.8 ÷ 2\r"
                 "                  = 1.4 cm\r", "Rectangle4"),
            box("Rectangle5", {348, 160, 325, 240}, secondExample()),
            body("StaticText7", {355, 170, 311, 33},
                 "(a)  Volume of solid = Area of cross-section x Length\r"
                 "                                =      r   h", "Rectangle5"),
            piOverlay("StaticText17", {480, 183, 13, 12}, "StaticText7"),
            overlay("StaticText18", 494, 180, "StaticText7", "2"),
            halfOverlay("StaticText37", {473, 190, 7, 11}, "2", false, "StaticText7"),
            halfOverlay("StaticText38", {473, 181, 5, 11}, "1", true, "StaticText7"),
            body("StaticText20", {355, 278, 318, 105},
                 "(b)  Surface area\t= Area of 2 ends + curved side + top\r"
                 "               =    r   +    r h + diameter x length\r"
                 "               = 3.142 x 1.2   + 3.142 x 1.2 x 8.8 + 2.4 x 8.8\r"
                 "               = 58.824\r"
                 "               = 58.82 cm     (2 dec. places)   (Answer)", "Rectangle5"),
            overlay("StaticText22", 465, 324, "StaticText20", "2"),
            piOverlay("StaticText23", {417, 291, 13, 12}, "StaticText20"),
            overlay("StaticText24", 431, 288, "StaticText20", "2"),
            piOverlay("StaticText25", {451, 291, 13, 12}, "StaticText20"),
            overlay("StaticText26", 475, 299, "StaticText20", "2"),
            body("StaticText42", {458, 203, 162, 19},
                 " =    x 3.142 x 1.2   x 8.8 ", "Rectangle5"),
            halfOverlay("StaticText39", {472, 211, 5, 9}, "2", false, "StaticText42"),
            body("StaticText43", {462, 222, 207, 42},
                 "= 19.907\r"
                 "= 19.91 cm   (2 dec. places)  (Answer)", "Rectangle5"),
            overlay("StaticText14", 522, 232, "StaticText43", "3"),
            halfOverlay("StaticText40", {472, 202, 5, 11}, "1", true, "Rectangle5"),
            overlay("StaticText19", 551, 200, "Rectangle5", "2"),
            heading("StaticText8", 13, 144, "Solution 8"),
            heading("StaticText9", 348, 144, "Solution 9"),
            title(258, 4, "Cylinders"),
            body("StaticText21", {17, 319, 326, 88},
                 "(b)  Surface area\t= Area of 2 ends + curved side + top\r"
                 "               =    r   +    r h + diameter x length\r"
                 "               = 3.142 x 1.4   + 3.142 x 1.4 x 5.2 + 2.8 x 5.2\r"
                 "               = 43.592\r"
                 "               = 43.59 cm     (2 dec. places)   (Answer)"),
            overlay("StaticText16", 127, 365, "StaticText21", "2"),
            piOverlay("StaticText11", {79, 332, 13, 12}, "StaticText21"),
            overlay("StaticText12", 93, 329, "StaticText21", "2"),
            piOverlay("StaticText13", {113, 332, 13, 12}, "StaticText21"),
            overlay("StaticText27", 137, 340, "StaticText21", "2"),
        },
        .figure = {.picture = &Pictures::Cylinder3,
                   .marks = {pointerLine(45, 19, 48, 42), pointerLine(30, 58, 27, 76), caption("Rectangle", 38, 18),
                             caption("Length", 68, 65), caption("End", 18, 85)}},
    };
    return page;
}
