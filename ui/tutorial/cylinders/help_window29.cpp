// HelpWindow29: worked examples 5 to 7 on water in a cylinder (help number 29): the volume of
// water and the area under water, the radius from a volume in litres, and the depth of water
// poured into a cylinder. The blue notes turn litres into cubic centimetres.
#include "ui/tutorial/cylinders/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {
// The raised "3" of "cm³" in the blue notes: Helvetica 9, in the notes' blue.
Row noteCube(const char* name, int left, int top, const char* parent) {
    Row r = overlay(name, left, top, parent, "3");
    r.font = {"Helvetica", 9};
    r.color = noteBlue();
    return r;
}
} // namespace

HelpWindow29::HelpWindow29() : Page(spec()) {}

const PageSpec& HelpWindow29::spec() {
    static const PageSpec page{
        .className = "HelpWindow29",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 103}, secondExample()),
            body("StaticText2", {416, 37, 251, 91},
                 "A cylinder contains 2.2 litres of water to a depth of 10.2 cm. Find\r"
                 "  (a) in cm, its radius and\r"
                 "  (b) its surface area below water.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText34", {451, 86, 13, 12}, "StaticText2"),
            noteCube("StaticText51", 647, 104, "StaticText2"),
            note("StaticText50", {416, 107, 251, 22},
                 "[Note: Volume in litres must be converted to cm .]\r"
                 "           1 litre = 1 000 cm .", "Rectangle3"),
            noteCube("StaticText55", 535, 116, "StaticText50"),
            box("Rectangle2", {8, 32, 260, 103}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "A cylinder of diameter 7.4 cm contains water to a depth of 4.5 cm. Calculate\r"
                 "  (a) the volume of water and\r"
                 "  (b) the surface area under water.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText36", {48, 86, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 5"),
            heading("StaticText4", 416, 15, "Example 6"),
            box("Rectangle4", {8, 160, 325, 151}, firstExample()),
            body("StaticText5", {17, 165, 316, 77},
                 "(a)  Volume of water =    r  h\r"
                 "                                 = 3.142 x 3.7   x 4.5\r"
                 "                                 = 193.562 \r"
                 "                                 = 193.56 cm    (2 dec. places)   (Ans.)\r", "Rectangle4"),
            overlay("StaticText6", 194, 199, "StaticText5", "3"),
            piOverlay("StaticText29", {140, 166, 13, 12}, "StaticText5"),
            overlay("StaticText48", 197, 174, "StaticText5", "2"),
            body("StaticText21", {17, 229, 316, 77},
                 "(b)  Surface area\t= Area of base + Area of side\r"
                 "                            =    r  + 2   rh\r"
                 "                            = 3.142 x 3.7   + 2 x 3.142 x 3.7 x 4.5\r"
                 "                            = 147.642\r"
                 "                            = 147.64 cm     (2 dec. places)    (Ans.)", "Rectangle4"),
            piOverlay("StaticText30", {123, 242, 13, 12}, "StaticText21"),
            piOverlay("StaticText31", {160, 242, 13, 12}, "StaticText21"),
            overlay("StaticText32", 136, 238, "StaticText21", "2"),
            overlay("StaticText33", 177, 275, "StaticText21", "2"),
            overlay("StaticText49", 180, 250, "StaticText21", "2"),
            overlay("StaticText28", 153, 163, "Rectangle4", "2"),
            box("Rectangle5", {348, 160, 325, 151}, secondExample()),
            body("StaticText7", {353, 167, 319, 83},
                 "(a)     r  h = Volume of water\r"
                 "       3.142 x r   x 10.2 = \t2.2 x 1000 cm\t\t\t\t\t\r"
                 "                               r   =  2200 ÷ 3.142 ÷ 10.2\r"
                 "                                 r =  √(2200 ÷ 3.142 ÷ 10.2) \r"
                 "                                   = 8.285 \r"
                 "                       Radius = 8.29 cm  (2 dec. places)    (Answer)\r", "Rectangle5"),
            overlay("StaticText20", 425, 177, "StaticText7", "2"),
            piOverlay("StaticText35", {377, 168, 13, 12}, "StaticText7"),
            overlay("StaticText17", 462, 189, "StaticText7", "2"),
            overlay("StaticText3", 558, 177, "StaticText7", "3"),
            overlay("StaticText19", 389, 165, "Rectangle5", "2"),
            overlay("StaticText38", 469, 253, "Rectangle5", "2"),
            heading("StaticText8", 13, 144, "Solution 5"),
            heading("StaticText9", 348, 144, "Solution 6"),
            box("Rectangle6", {8, 333, 325, 138}, thirdExample()),
            body("StaticText10", {13, 341, 311, 82},
                 "2.6 litres of water are poured into a cylinder of radius \r"
                 "9.3 cm. Find\r"
                 "  (a) in cm, the depth of the water and\r"
                 "  (b) the surface area below water.\r"
                 "(Take     = 3.142.)", "Rectangle6"),
            piOverlay("StaticText42", {47, 390, 13, 12}, "StaticText10"),
            note("StaticText52", {13, 420, 297, 33},
                 "[Note: Volume in litres must be converted to cm .]\r"
                 "           1 litre = 1 000 cm .", "Rectangle6"),
            noteCube("StaticText54", 131, 429, "StaticText52"),
            noteCube("StaticText53", 244, 418, "Rectangle6"),
            heading("StaticText11", 13, 318, "Example 7"),
            box("Rectangle7", {348, 333, 325, 138}, thirdExample()),
            body("StaticText12", {353, 340, 319, 83},
                 "(a)     r  h = Volume of water\r"
                 "       3.142 x 9.3   x h = \t2.6\tx 1000 cm\t\t\t\t\r"
                 "                              h =  2600 ÷ 3.142 ÷ 9.3\r"
                 "                              h =  9.567 \r"
                 "         Depth of water = 9.57 cm  (2 dec. places)    (Answer)\r", "Rectangle7"),
            overlay("StaticText24", 436, 349, "StaticText12", "2"),
            piOverlay("StaticText25", {377, 341, 13, 12}, "StaticText12"),
            overlay("StaticText46", 469, 414, "StaticText12", "2"),
            overlay("StaticText47", 578, 361, "StaticText12", "2"),
            overlay("StaticText22", 554, 350, "StaticText12", "3"),
            overlay("StaticText43", 389, 338, "Rectangle7", "2"),
            heading("StaticText13", 348, 318, "Solution 7"),
            title(258, 4, "Cylinders"),
            bar("Line1", 489, 204, 605),
            body("StaticText18", {354, 255, 319, 58},
                 "(b) Surface area =    r   + 2   rh\r"
                 "                           = 3.142 x 8.29   + 2 x 3.142 x 8.29 x 10.2\r"
                 "                           = 747.293\r"
                 "                           = 747.29 cm     (2 dec. places)  (Answer)\r"),
            overlay("StaticText26", 511, 289, "StaticText18", "2"),
            piOverlay("StaticText37", {457, 256, 13, 12}, "StaticText18"),
            piOverlay("StaticText39", {497, 256, 13, 12}, "StaticText18"),
            overlay("StaticText40", 521, 264, "StaticText18", "2"),
            body("StaticText14", {353, 416, 312, 58},
                 "(b) Surface area =    r   + 2   rh\r"
                 "                           = 3.142 x 9.3   + 2 x 3.142 x 9.3 x 9.57\r"
                 "                           = 831.033\r"
                 "                           = 831.03 cm     (2 dec. places)  (Answer)\r"),
            overlay("StaticText23", 510, 450, "StaticText14", "2"),
            piOverlay("StaticText27", {456, 417, 13, 12}, "StaticText14"),
            piOverlay("StaticText44", {496, 416, 13, 12}, "StaticText14"),
            overlay("StaticText45", 513, 425, "StaticText14", "2"),
        },
        .figure = {.picture = &Pictures::Cylinder2, .marks = {caption("Depth", 81, 67)}},
    };
    return page;
}
