// HelpWindow28: worked examples 3 and 4 (help number 28): the radius or the height of a solid
// cylinder from its volume, then its surface area from that two-decimal answer. The bar of the
// root sign in solution 3 is a line over the radicand.
#include "ui/tutorial/cylinders/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow28::HelpWindow28() : Page(spec()) {}

const PageSpec& HelpWindow28::spec() {
    static const PageSpec page{
        .className = "HelpWindow28",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a solid cylinder is 1596 cm   and its radius is 7.2 cm. Find\r"
                 "  (a) its height and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText3", {451, 86, 13, 12}, "StaticText2"),
            overlay("StaticText30", 636, 35, "Rectangle3", "3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The volume of a solid cylinder is 1360 cm   and its height is 7.7 cm. Find\r"
                 "  (a) its radius and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText36", {48, 86, 13, 12}, "StaticText1"),
            overlay("StaticText10", 233, 35, "Rectangle2", "3"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 3"),
            heading("StaticText4", 416, 15, "Example 4"),
            box("Rectangle4", {8, 160, 325, 240}, firstExample()),
            body("StaticText5", {17, 167, 316, 92},
                 "(a)      r   h = Volume of cylinder\r"
                 "        3.142 x r   x 7.7 = 1360 \r"
                 "                              r   = 1360 ÷ 3.142 ÷ 7.7\r"
                 "                               r  = √(1360 ÷ 3.142 ÷ 7.7)\r"
                 "                                  = 7.497\r"
                 "                      Radius = 7.50 cm  (2 dec. places)  (Ans.)\r", "Rectangle4"),
            piOverlay("StaticText28", {44, 168, 13, 12}, "StaticText5"),
            overlay("StaticText35", 92, 177, "StaticText5", "2"),
            overlay("StaticText29", 123, 189, "StaticText5", "2"),
            overlay("StaticText27", 57, 165, "Rectangle4", "2"),
            box("Rectangle5", {348, 160, 325, 240}, secondExample()),
            body("StaticText20", {356, 258, 316, 90},
                 "(b)    Surface area\t= Area of top and bottom + side\r"
                 "                              = 2 x    r   + 2   r h\r"
                 "                              = 2   r (r + h)\r"
                 "                              = 2 x 3.142 x 7.2 (7.2 + 9.8)\r"
                 "                              = 769.161\r"
                 "                              = 769.16 cm   (2 dec. places)   (Ans.)", "Rectangle5"),
            overlay("StaticText22", 523, 316, "StaticText20", "2"),
            piOverlay("StaticText23", {487, 271, 13, 12}, "StaticText20"),
            overlay("StaticText24", 501, 268, "StaticText20", "2"),
            piOverlay("StaticText25", {528, 271, 13, 12}, "StaticText20"),
            piOverlay("StaticText26", {475, 283, 13, 12}, "StaticText20"),
            body("StaticText7", {355, 171, 315, 81},
                 "(a)      r   h = Volume of cylinder\r"
                 "        3.142 x 7.2   x Height = 1596 \r"
                 "        Height  = 1596 ÷ 3.142 ÷ 7.2\r"
                 "                     = 9.798\r"
                 "                     = 9.80 cm  (2 dec. places)   (Answer)\r", "Rectangle5"),
            piOverlay("StaticText14", {382, 172, 13, 12}, "StaticText7"),
            overlay("StaticText18", 442, 181, "StaticText7", "2"),
            overlay("StaticText19", 535, 193, "StaticText7", "2"),
            overlay("StaticText17", 395, 169, "Rectangle5", "2"),
            heading("StaticText8", 13, 144, "Solution 3"),
            heading("StaticText9", 348, 144, "Solution 4"),
            title(258, 4, "Cylinders"),
            body("StaticText21", {18, 265, 316, 90},
                 "(b)  Surface area\t= Area of top and bottom + side\r"
                 "                            = 2 x    r   + 2   r h\r"
                 "                            = 2 x 3.142 x 7.5  + 2 x 3.142 x 7.5 x 7.7\r"
                 "                            = 716.376\r"
                 "                            = 716.38 cm   (2 dec. places)   (Answer)"),
            overlay("StaticText16", 178, 311, "StaticText21", "2"),
            piOverlay("StaticText11", {143, 278, 13, 12}, "StaticText21"),
            overlay("StaticText12", 157, 275, "StaticText21", "2"),
            piOverlay("StaticText13", {184, 278, 13, 12}, "StaticText21"),
            overlay("StaticText6", 201, 287, "StaticText21", "2"),
            bar("Line1", 147, 204, 255),
        },
        .figure = {.picture = &Pictures::Cylinder1, .marks = {caption("Height", 81, 53)}},
    };
    return page;
}
