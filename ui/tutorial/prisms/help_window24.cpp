// HelpWindow24: worked examples 4 to 6 on cuboids (help number 24): the volume in litres and
// the surface area from the three dimensions; the height from the volume, then the surface
// area; the height from the surface area, then the volume. Every control lies on the window
// itself; the left box of the third row holds Example 6 above a rule and part (b) of its
// solution below it.
#include "ui/tutorial/prisms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow24::HelpWindow24() : Page(spec()) {}

const PageSpec& HelpWindow24::spec() {
    static const PageSpec page{
        .className = "HelpWindow24",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The dimensions of the cuboid are 10.5 cm,\r"
                 "7.4 cm and 15.8 cm. Find\r"
                 " (a) in litres, the volume and\r"
                 " (b) the total surface area of the cuboid."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            heading("StaticText4", 416, 15, "Example 5"),
            body("StaticText2", {416, 37, 251, 91},
                 "The volume of a cuboid is 89 cm . Its length is 3 cm and its width is 2.2 cm. Find\r"
                 "  (a) its height and\r"
                 "  (b) its total surface area."),
            overlay("StaticText3", 589, 35, nullptr, "3"),
            box("Rectangle4", {8, 160, 325, 155}, firstExample()),
            box("Rectangle5", {348, 160, 325, 155}, secondExample()),
            body("StaticText5", {14, 165, 316, 77},
                 "(a)   Volume of cuboid = Length x Breadth x Height\r"
                 "                                    = 10.5  x  7.4  x 15.8\r"
                 "                                    = 1227.66 cm \r"
                 "                                    = 1227.66 ÷ 1000 litres\r"
                 "                                    = 1.23 litres (2 dec. places)   (Ans.)\r"),
            overlay("StaticText6", 207, 187, nullptr, "3"),
            body("StaticText7", {353, 167, 319, 75},
                 "(a)  Length x Width x Heightt  = Volume of cuboid\r"
                 "                      3 x 2.2 x Height = 89\r"
                 "                      Height = 89 ÷ 3 ÷ 2.2\r"
                 "                                  = 13.484\r"
                 "                                  = 13.48 cm (2 dec. places)   (Answer)"),
            heading("StaticText8", 13, 144, "Solution 4"),
            heading("StaticText9", 348, 144, "Solution 5"),
            box("Rectangle6", {8, 341, 325, 130}, thirdExample()),
            body("StaticText10", {13, 347, 317, 63},
                 "The surface area of a solid cuboid is 555 cm . Its length is 9.3 cm and its width is 7.4 cm. Find\r"
                 "  (a) its height and\r"
                 "  (b) its volume."),
            heading("StaticText11", 13, 327, "Example 6"),
            box("Rectangle7", {348, 341, 325, 130}, thirdExample()),
            body("StaticText12", {353, 350, 312, 116},
                 "(a)  2(L x W) + 2(L x H) + 2(W x H) = Surface area\r"
                 "       2 x 9.3 x 7.4 + 2 x 9.3 x H + 2 x 7.4 x H = 555\r"
                 "       137.64 + 18.6H + 14.8H = 555\r"
                 "                 33.4H = 555 – 137.64\r"
                 "                 33.4H = 417.36\r"
                 "                        H = 417.36 ÷ 33.4\r"
                 "                            = 12.495\r"
                 "                Height = 12.50 cm (2 dec places)     (Answer)"),
            heading("StaticText13", 348, 327, "Solution 6"),
            title(258, 4, "Prisms"),
            body("StaticText18", {354, 243, 313, 74},
                 "(b)   Total surface area \r"
                 "          = 2(L x W)  + 2(L x H) + 2(W x H)\r"
                 "          = 2 x 3 x 2.2  +  2 x 3 x 13.48  +  2 x 2.2 x 13.48\r"
                 "          = 153.392\r"
                 "          = 153.39 cm   (2 dec. places)     (Answer)\r"),
            body("StaticText21", {14, 239, 319, 65},
                 "(b)    Surface area\r"
                 "             = 2 x L x B  + 2 x L x H + 2 x B x H\r"
                 "             = 2 x 10.5 x 7.4 + 2 x 10.5 x 15.8 + 2 x 7.4 x 15.8\r"
                 "             = 721.04 cm        (Answer)"),
            overlay("StaticText16", 124, 273, nullptr),
            overlay("StaticText22", 249, 345, nullptr),
            body("StaticText23", {14, 428, 313, 49},
                 "(b)   Volume of cuboid = Length x Width x Height\r"
                 "                                    = 9.3 x 7.4 x 12.50\r"
                 "                                    = 860.25 cm       (Answer)"),
            overlay("StaticText14", 201, 450, nullptr, "3"),
            overlay("StaticText26", 454, 289, nullptr),
            {.kind = toolkit::Kind::TextLabel, .name = "StaticText17", .box = {15, 412, 100, 16},
             .text = "Solution 6 (b)", .font = kHelv12Bold, .color = black()},
            // The rule between Example 6 and part (b) of its solution.
            bar("Line1", 8, 406, 331),
        },
        .figure = {.picture = &Pictures::Cuboid,
                   .marks = {caption("Length", 65, 84), caption("Breadth", 9, 81), caption("Height", 82, 52)}},
    };
    return page;
}
