// HelpWindow25: worked examples 7 and 8 on prisms whose cross-section is a right-angled
// triangle (help number 25): the volume in litres and the surface area from the sides and the
// length; the length from the volume, then the surface area. Every control lies on the window
// itself; the two fractions one half are a "1" over a "2" in the blanks of the working.
#include "ui/tutorial/prisms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow25::HelpWindow25() : Page(spec()) {}

const PageSpec& HelpWindow25::spec() {
    static const PageSpec page{
        .className = "HelpWindow25",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The volume of the solid prism in the figure is 490 cm . Its cross-section is a right-angled triangle "
                 "of sides 5.5 cm, 11.5 cm and 12.7 cm. Find\r"
                 "  (a) its length and\r"
                 "  (b) its total surface area."),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "The cross-section of a solid prism is a right-angled triangle of sides 11.4 cm, 9.4 cm and 14.8 cm. "
                 "Its length is 25.6 cm. Find\r"
                 " (a) in litres, its volume and\r"
                 " (b) its total surface area."),
            figureFrame(),
            figureArea(false),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 167, 324, 106},
                 " (a)   Volume of prism = Area of cross-section x Length\r"
                 "\r"
                 "                                    =    x 11.4 x 9.4  x  25.6\r"
                 "\r"
                 "                                    = 1371.648 cm\r"
                 "                                    = 1371.648 ÷ 1000 litres\r"
                 "                                    = 1.37 litres (2 dec. places)  (Answer)"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            title(259, 4, "Prisms"),
            body("StaticText6", {18, 275, 325, 102},
                 "(b)  Surface area \r"
                 "        = Area of 2 triangles + Area of 3 rectangles\r"
                 "        = 11.4 x 9.4 + 11.4 x 25.6 + 9.4 x 25.6 + 14.8 x 25.6\r"
                 "        = 1018.52 cm        (Answer)"),
            overlay("StaticText35", 118, 309),
            overlay("StaticText20", 457, 47, nullptr, "3"),
            fractionOverlay("StaticText10", {134, 187, 27, 16}, "1", true),
            fractionOverlay("StaticText11", {138, 198, 19, 9}, "2", false),
            overlay("StaticText29", 214, 213, nullptr, "3"),
            body("StaticText18", {347, 171, 319, 102},
                 " (a)   Area of cross-section x Length = Volume of prism\r"
                 "\r"
                 "            x 11.5 x 5.5 x Length = 490\r"
                 "                                  Length = 490 x 2 ÷ 11.5 ÷ 5.5\r"
                 "                                              = 15.494\r"
                 "                                              = 15.49 cm (2 dec. pl.)   (Ans.)"),
            fractionOverlay("StaticText3", {366, 190, 27, 16}, "1", true),
            fractionOverlay("StaticText12", {370, 201, 19, 9}, "2", false),
            body("StaticText7", {350, 267, 325, 102},
                 "(b)  Surface area \r"
                 "       = Area of 2 triangles + Area of 3 rectangles\r"
                 "       = 11.5 x 5.5 + 11.5 x 15.49 + 5.5 x 15.49 + 12.7 x 15.49\r"
                 "       = 523.303\r"
                 "       = 523.30 cm   (2 dec. places)       (Answer)"),
            overlay("StaticText13", 440, 313),
            note("StaticText14", {15, 116, 291, 16}, "[Note: The longest side must be the hypotenuse.]"),
            note("StaticText16", {416, 116, 291, 16}, "[Note: The longest side must be the hypotenuse.]"),
        },
        .figure = {.picture = &Pictures::Prism,
                   .marks = {caption("Length", 88, 79), caption("Cross-section", 20, 90), pointerLine(45, 68, 38, 82)}},
    };
    return page;
}
