// HelpWindow23: worked examples 1 to 3 on cubes (help number 23), the first help window of
// cubes, cuboids and prisms: the volume in litres and the surface area from the length; the
// length (a cube root) from the volume; the length (a square root) from the surface area.
// Every control lies on the window itself, each overlay and bar over its text by position.
#include "ui/tutorial/prisms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow23::HelpWindow23() : Page(spec()) {}

const PageSpec& HelpWindow23::spec() {
    static const PageSpec page{
        .className = "HelpWindow23",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The length of the cube is 12 cm. Calculate\r"
                 "  (a) in litres, the volume and\r"
                 "  (b) the total surface area of the cube."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 1"),
            heading("StaticText4", 416, 15, "Example 2"),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a cube is 422 cm . Calculate\r"
                 "  (a) the length and\r"
                 "  (b) the total surface area of the cube."),
            overlay("StaticText3", 586, 35, nullptr, "3"),
            box("Rectangle4", {8, 160, 325, 140}, firstExample()),
            box("Rectangle5", {348, 160, 325, 140}, secondExample()),
            body("StaticText5", {17, 165, 307, 77},
                 "(a)    Volume of cube = Length x Length x Length\r"
                 "                                  = 12  x  12  x 12\r"
                 "                                  = 1728 cm \r"
                 "                                  = 1728 ÷ 1000 litres\r"
                 "                                  = 1.73 litres (2 dec. places)    (Ans.)\r"),
            overlay("StaticText6", 187, 187, nullptr, "3"),
            body("StaticText7", {353, 167, 315, 30},
                 "(a)   (Length)   = Volume of cube\r"
                 "       (Length)   =  422"),
            heading("StaticText8", 13, 144, "Solution 1"),
            heading("StaticText9", 348, 144, "Solution 2"),
            box("Rectangle6", {8, 329, 325, 138}, thirdExample()),
            body("StaticText10", {13, 337, 311, 91},
                 "The total surface area of a cube is 486 cm . Calculate\r"
                 "  (a) the length and\r"
                 "  (b) the volume of the cube."),
            heading("StaticText11", 13, 312, "Example 3"),
            box("Rectangle7", {348, 329, 325, 138}, thirdExample()),
            body("StaticText12", {353, 337, 312, 75},
                 "(a)   6 x (Length)   = Surface area\r"
                 "       6 x (Length)   = 486\r"
                 "             (Length)   = 486 ÷ 6    \r"
                 "                  Length = √81\r"
                 "                              = 9 cm      (Answer)\r"),
            heading("StaticText13", 348, 312, "Solution 3"),
            title(258, 4, "Prisms"),
            // The bar of the cube root over "422", from the top of the root sign: placed for the
            // fonts the program draws with, so that bar and sign read as one.
            bar("Line1", 446, 195, 467),
            body("StaticText18", {354, 231, 312, 58},
                 "(b)   Total surface area = 6 x Length x Length\r"
                 "                                     = 6 x 7.5 x 7.5\r"
                 "                                     = 337.5 cm     (Answer)\r"),
            overlay("StaticText19", 422, 164, nullptr, "3"),
            overlay("StaticText20", 422, 177, nullptr, "3"),
            body("StaticText21", {17, 241, 307, 65},
                 "(b)    Surface area\t= 6(Length x Length)\r"
                 "                              = 6(12 x 12)\r"
                 "                              = 6  x 144\r"
                 "                              = 864 cm      (Answer)"),
            overlay("StaticText16", 167, 275, nullptr),
            overlay("StaticText22", 237, 335, nullptr),
            body("StaticText23", {353, 415, 313, 51},
                 "(b)   Volume of cube = Length x Length x Length\r"
                 "                                 = 9 x 9 x 9\r"
                 "                                 = 729 cm     (Answer)"),
            overlay("StaticText14", 513, 437, nullptr, "3"),
            overlay("StaticText24", 442, 334, nullptr),
            overlay("StaticText25", 441, 346, nullptr),
            // The bar of the square root over "81", from the top of its sign in the same way.
            bar("Line2", 468, 374, 482),
            overlay("StaticText26", 538, 253, nullptr),
            overlay("StaticText27", 441, 358, nullptr),
            body("StaticText28", {351, 195, 315, 37},
                 "            Length = √422  \r"
                 "                        = 7.50 cm  (2 dec. places)    (Answer)\r"),
            // The index of the cube root, just left of and above its "√".
            {.kind = toolkit::Kind::TextLabel, .name = "StaticText17", .box = {440, 190, 5, 9}, .text = "3",
             .font = {"Helvetica", 9}, .color = black()},
        },
        .figure = {.picture = &Pictures::Cube},
    };
    return page;
}
