// HelpWindow36's layout data: 76 controls in creation order (their stacking order), and its
// figure, the solid hemisphere Sphere2 lowered 10 pixels with its radius pointed out. The
// working of Example 5 that finds the cube root lies on the window over its box, created after
// the exponents it covers, which still show through.
#include "ui/tutorial/hemispheres/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
// A raised digit centred in its box, in the colour of the text it serves.
toolkit::Row centred(toolkit::Row r) {
    r.align = Align::Centre;
    return r;
}
} // namespace

HelpWindow36::HelpWindow36() : Page(spec()) {}

const PageSpec& HelpWindow36::spec() {
    static const PageSpec page{
        .className = "HelpWindow36",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 103}, toolkit::rgb(235, 255, 229)),
            body("StaticText2", {416, 37, 251, 91},
                 "A solid hemisphere has a volume of 1.91 litres. Calculate\r  (i) its radius in cm, and\r (ii) its surface area in cm .\r(Take     = 3.142.)",
                 "Rectangle3"),
            overlay("StaticText3", 550, 71, "StaticText2", "2"),
            piOverlay("StaticText30", {450, 86, 13, 12}, "StaticText2"),
            text("StaticText27", {652, 101, 5, 9}, Font{"Helvetica", 9}, toolkit::rgb(24, 34, 205), "3", "StaticText2", true),
            text("StaticText24", {421, 103, 251, 22}, Font{"Helvetica", 11}, toolkit::rgb(24, 34, 205), "[Note: Volume in litres must be converted to cm .]\r           1 litre = 1 000 cm .", "Rectangle3", true),
            text("StaticText25", {539, 112, 5, 9}, Font{"Helvetica", 9}, toolkit::rgb(24, 34, 205), "3", "StaticText24", true),
            box("Rectangle2", {8, 32, 260, 103}, toolkit::rgb(255, 253, 201)),
            body("StaticText1", {13, 37, 251, 91},
                 "The radius of a solid hemisphere is 2 cm. Find\r  (a) its volume and\r  (b) its surface area.\r(Take     = 3.142.)",
                 "Rectangle2"),
            piOverlay("StaticText49", {47, 74, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(562),
            nextButton(),
            backButton(false, 504),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            box("Rectangle4", {8, 157, 325, 258}, toolkit::rgb(255, 253, 201)),
            body("StaticText5", {13, 165, 307, 24},
                 "(a)  Volume of hemisphere =    x       r\r",
                 "Rectangle4"),
            fractionOverlay("StaticText29", {182, 173, 19, 9}, "3", false, "StaticText5"),
            piOverlay("StaticText54", {198, 166, 13, 12}, "StaticText5"),
            fractionOverlay("StaticText69", {162, 173, 19, 9}, "2", false, "StaticText5"),
            body("StaticText21", {17, 240, 315, 21},
                 "(b)  Surface area\t=    x 4   r   +    r",
                 "Rectangle4"),
            piOverlay("StaticText56", {148, 241, 13, 12}, "StaticText21"),
            fractionOverlay("StaticText71", {114, 246, 19, 9}, "2", false, "StaticText21"),
            piOverlay("StaticText72", {183, 241, 13, 12}, "StaticText21"),
            fractionOverlay("StaticText28", {185, 162, 14, 12}, "4", true, "Rectangle4"),
            body("StaticText36", {28, 186, 298, 20},
                 "                       =    x 3.142 x 2",
                 "Rectangle4"),
            fractionOverlay("StaticText50", {109, 193, 19, 9}, "3", false, "StaticText36"),
            fractionOverlay("StaticText51", {112, 182, 14, 15}, "2", true, "Rectangle4"),
            body("StaticText52", {15, 204, 313, 32},
                 "                           = 16.757 \r                           = 16.76 cm    (2 dec. places)    (Answer)\r",
                 "Rectangle4"),
            overlay("StaticText48", 165, 214, "StaticText52", "3"),
            body("StaticText16", {16, 271, 316, 15},
                 "                            = 3 x 3.142 x 2",
                 "Rectangle4"),
            body("StaticText31", {16, 286, 313, 33},
                 "                            = 37.704\r                            = 37.70 cm   (2 dec. places)    (Answer)",
                 "Rectangle4"),
            overlay("StaticText53", 170, 296, "StaticText31", "2"),
            fractionOverlay("StaticText47", {208, 162, 14, 9}, "3", false, "Rectangle4"),
            fractionOverlay("StaticText55", {180, 183, 14, 9}, "3", false, "Rectangle4"),
            overlay("StaticText57", 162, 238, "Rectangle4", "2"),
            overlay("StaticText6", 189, 268, "Rectangle4", "2"),
            fractionOverlay("StaticText33", {165, 162, 14, 12}, "1", true, "Rectangle4"),
            fractionOverlay("StaticText70", {117, 235, 14, 12}, "1", true, "Rectangle4"),
            overlay("StaticText73", 196, 238, "Rectangle4", "2"),
            body("StaticText74", {16, 257, 316, 15},
                 "                            = 3   r",
                 "Rectangle4"),
            piOverlay("StaticText75", {129, 258, 13, 12}, "StaticText74"),
            overlay("StaticText76", 142, 255, "Rectangle4", "2"),
            text("StaticText22", {20, 357, 307, 36}, Font{"Helvetica", 12}, toolkit::rgb(0, 0, 255), "Note: To convert volume in cm   to litres, divide the\r          answer by 1000.", "Rectangle4", true),
            centred(text("StaticText23", {179, 354, 14, 9}, Font{"Helvetica", 10}, toolkit::rgb(0, 0, 255), "3", "Rectangle4", true)),
            box("Rectangle5", {348, 157, 325, 258}, toolkit::rgb(235, 255, 229)),
            body("StaticText7", {354, 167, 318, 22},
                 "(i)       r   = Volume of hemisphere",
                 "Rectangle5"),
            fractionOverlay("StaticText19", {364, 174, 19, 9}, "3", false, "StaticText7"),
            piOverlay("StaticText58", {379, 168, 13, 12}, "StaticText7"),
            fractionOverlay("StaticText17", {366, 163, 16, 16}, "2", true, "Rectangle5"),
            fractionOverlay("StaticText32", {380, 180, 17, 11}, "2", true, "Rectangle5"),
            overlay("StaticText59", 393, 164, "Rectangle5", "3"),
            overlay("StaticText60", 454, 182, "Rectangle5", "3"),
            body("StaticText18", {354, 269, 316, 27},
                 "(ii)  Surface area\t= 2   r   +    r\r                            = 3   r",
                 "Rectangle5"),
            piOverlay("StaticText38", {465, 270, 13, 12}, "StaticText18"),
            piOverlay("StaticText77", {499, 269, 13, 12}, "StaticText18"),
            piOverlay("StaticText10", {467, 282, 13, 12}, "StaticText18"),
            overlay("StaticText12", 480, 279, "StaticText18", "2"),
            body("StaticText26", {351, 295, 316, 15},
                 "                             = 3 x 3.142 x 9.7",
                 "Rectangle5"),
            body("StaticText35", {351, 310, 319, 30},
                 "                             = 886.892\r                             = 886.89 cm     (2 dec. places)   (Answer)",
                 "Rectangle5"),
            overlay("StaticText37", 514, 320, "StaticText35", "2"),
            overlay("StaticText39", 478, 267, "Rectangle5", "2"),
            overlay("StaticText63", 537, 292, "Rectangle5", "2"),
            overlay("StaticText78", 512, 266, "Rectangle5", "2"),
            overlay("StaticText11", 555, 182, "Rectangle5", "3"),
            heading("StaticText8", 13, 141, "Solution 4"),
            heading("StaticText9", 348, 141, "Solution 5"),
            title(258, 4, "Spheres"),
            body("StaticText20", {353, 184, 321, 74},
                 "             x 3.142 x r   = 1.91 x 1000 cm\r                             r   = 1910 x 3 ÷ 2 ÷ 3.142",
                 nullptr),
            fractionOverlay("StaticText34", {379, 191, 19, 9}, "3", false, "StaticText20"),
            overlay("StaticText61", 455, 193, "StaticText20", "3"),
            text("StaticText62", {471, 208, 5, 9}, Font{"Helvetica", 9}, toolkit::rgb(0, 0, 0), "3", "StaticText20", true),
            bar("Line2", 479, 214, 589),
            body("StaticText13", {353, 213, 326, 45},
                 "                               r = √1910 x 3 ÷ 2 ÷ 3.142\r                                 = 9.697\r                     Radius = 9.70 cm  (2 dec. places)    (Answer)",
                 nullptr),
        },
        .figure = {.picture = &Pictures::Sphere2,
                   .top = 10,
                   .marks = {pointerLine(50, 22, 33, 41), caption("Radius", 36, 20)}},
    };
    return page;
}
