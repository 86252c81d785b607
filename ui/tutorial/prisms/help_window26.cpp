// HelpWindow26: worked examples 9 and 10 on prisms whose cross-section is a hexagon (help
// number 26), the last help window of cubes, cuboids and prisms: the volume in litres and the
// surface area from the hexagon's area and perimeter and the length; the hexagon's area from
// the volume, then the total surface area. Every control lies on the window itself.
#include "ui/tutorial/prisms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow26::HelpWindow26() : Page(spec()) {}

const PageSpec& HelpWindow26::spec() {
    static const PageSpec page{
        .className = "HelpWindow26",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The cross-section of a prism is a hexagon of perimeter 54 cm. The volume of the prism is \r"
                 "1287 cm   and its length is 11.7 cm. Find\r"
                 "  (a) the area of the hexagon and\r"
                 "  (b) the total surface area of the prism."),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "The cross-section of a prism is a hexagon of area 140 cm   and perimeter 65.4 cm. The length of the "
                 "prism is 14.9 cm. Find\r"
                 "  (a) in litres, the volume and\r"
                 "  (b) the surface area of the prism."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 9"),
            heading("StaticText4", 416, 15, "Example 10"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 167, 324, 85},
                 " (a)   Volume of prism = Area of cross-section x Length\r"
                 "                                    = 140 x 14.9\r"
                 "                                    = 2086 cm\r"
                 "                                    = 2086 ÷ 1000 litres\r"
                 "                                    = 2.09 litres (2 dec. places)  (Answer)"),
            heading("StaticText8", 13, 140, "Solution 9"),
            heading("StaticText9", 348, 140, "Solution 10"),
            title(259, 4, "Prisms"),
            body("StaticText6", {18, 250, 315, 102},
                 "(b)  Surface area \r"
                 "        = Area of 2 hexagons + Area of sides\r"
                 "        = 2 x 140 + Perimeter x Length\r"
                 "        = 280 + 65.4 x 14.9\r"
                 "        = 1254.46 cm        (Answer)"),
            overlay("StaticText35", 118, 296),
            overlay("StaticText20", 463, 59, nullptr, "3"),
            {.kind = toolkit::Kind::TextLabel, .name = "StaticText11", .box = {82, 47, 9, 9}, .text = "2",
             .font = kHelv10, .color = black()},
            overlay("StaticText29", 191, 189, nullptr, "3"),
            body("StaticText18", {346, 171, 321, 72},
                 " (a)   Area of hexagon x Length = Volume of prism\r"
                 "             Area of hexagon x 11.7 = 1287\r"
                 "                        Area of hexagon = 1287 ÷ 11.7\r"
                 "                                                   = 110 cm      (Answer)"),
            body("StaticText7", {350, 247, 325, 102},
                 "(b)  Surface area \r"
                 "       = Area of 2 hexagons + Area of sides\r"
                 "       = 2 x 110 + Perimeter x Length\r"
                 "       = 220 + 54 x 11.7\r"
                 "       = 851.8 cm      (Answer)"),
            overlay("StaticText13", 434, 293),
            overlay("StaticText3", 566, 205),
        },
        .figure = {.picture = &Pictures::Prism2,
                   .marks = {caption("Length", 75, 58), caption("Cross-section", 20, 84), pointerLine(35, 60, 40, 76)}},
    };
    return page;
}
