// HelpWindow27: worked examples 1 and 2 on a solid cylinder (help number 27), the first help
// window of cylinders: the volume (in litres when large) and the surface area, from the radius or
// the diameter and the height.
#include "ui/tutorial/cylinders/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow27::HelpWindow27() : Page(spec()) {}

const PageSpec& HelpWindow27::spec() {
    static const PageSpec page{
        .className = "HelpWindow27",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "The diameter of a solid cylinder is 4.4 cm and its height is 8.3 cm. Calculate\r"
                 "  (a) its volume and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText3", {451, 86, 13, 12}, "StaticText2"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The radius of a solid cylinder is 8 cm and its height is 12.5 cm. Calculate\r"
                 "  (a) in litres, its volume and\r"
                 "  (b) its surface area.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText36", {47, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            box("Rectangle4", {8, 160, 325, 240}, firstExample()),
            body("StaticText5", {17, 165, 316, 92},
                 "(a)   Volume of cylinder = Base area x Height\r"
                 "                                      =    r   h\r"
                 "                                      = 3.142 x 8   x 12.5 \r"
                 "                                      = 2513.6 cm\r"
                 "                                      = 2513.6 ÷ 1000 litres\r"
                 "                                      = 2.51 litres (2 dec. places)  (Ans.)\r", "Rectangle4"),
            overlay("StaticText6", 210, 199, "StaticText5", "3"),
            piOverlay("StaticText28", {156, 178, 13, 12}, "StaticText5"),
            overlay("StaticText35", 170, 175, "StaticText5", "2"),
            overlay("StaticText10", 204, 187, "StaticText5", "2"),
            body("StaticText21", {17, 265, 316, 90},
                 "(b)    Surface area\t= Area of top and bottom + side\r"
                 "                              = 2 x    r   + 2   r h\r"
                 "                              = 2 x 3.142 x 8   + 2 x 3.142 x 8 x 12.5\r"
                 "                              = 1030.576\r"
                 "                              = 1030.58 cm   (2 dec. places)   (Ans.)", "Rectangle4"),
            overlay("StaticText16", 190, 311, "StaticText21", "2"),
            piOverlay("StaticText11", {148, 278, 13, 12}, "StaticText21"),
            overlay("StaticText12", 162, 275, "StaticText21", "2"),
            piOverlay("StaticText13", {189, 278, 13, 12}, "StaticText21"),
            overlay("StaticText27", 196, 287, "StaticText21", "2"),
            box("Rectangle5", {348, 160, 325, 240}, secondExample()),
            body("StaticText7", {356, 170, 317, 121},
                 "(a)  Radius = Diameter ÷ 2\r"
                 "                   = 2.2 cm\r"
                 "\r"
                 "       Volume of cylinder = Base area x Height\r"
                 "                                     =    r   h\r"
                 "                                     = 3.142 x 2.2   x 8.3 \r"
                 "                                     = 126.220\r"
                 "                                     = 126.22 cm   (2 dec. pl.)    (Ans.)\r", "Rectangle5"),
            piOverlay("StaticText17", {492, 219, 13, 12}, "StaticText7"),
            overlay("StaticText18", 505, 216, "StaticText7", "2"),
            overlay("StaticText19", 550, 228, "StaticText7", "2"),
            overlay("StaticText14", 546, 252, "StaticText7", "3"),
            body("StaticText20", {356, 293, 316, 90},
                 "(b)    Surface area\t= Area of top and bottom + side\r"
                 "                              = 2 x    r   + 2   r h\r"
                 "                              = 2   r (r + h)\r"
                 "                              = 2 x 3.142 x 2.2 (2.2 + 8.3)\r"
                 "                              = 145.160\r"
                 "                              = 145.16 cm   (2 dec. places)   (Ans.)", "Rectangle5"),
            overlay("StaticText22", 523, 351, "StaticText20", "2"),
            piOverlay("StaticText23", {487, 306, 13, 12}, "StaticText20"),
            overlay("StaticText24", 501, 303, "StaticText20", "2"),
            piOverlay("StaticText25", {529, 306, 13, 12}, "StaticText20"),
            piOverlay("StaticText26", {475, 318, 13, 12}, "StaticText20"),
            heading("StaticText8", 13, 144, "Solution 1"),
            heading("StaticText9", 348, 144, "Solution 2"),
            title(258, 4, "Cylinders"),
        },
        .figure = {.picture = &Pictures::Cylinder1, .marks = {caption("Height", 81, 53)}},
    };
    return page;
}
