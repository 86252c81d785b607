// HelpWindow22: worked examples 9 and 10 on the shaded part of a sector between two concentric
// arcs (help number 22), the last help window of arcs and sectors: its perimeter and area from
// the two radii and the angle; the angle from the larger arc, then the area. Its fractions,
// π signs and raised 2s are overlays over blanks left in the texts.
#include "ui/tutorial/arcs/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

// The angle sought, an italic x at the head of a working line (Times 12, centred).
Row angleSought(const char* name, Box b, const char* parent) {
    return {.kind = toolkit::Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = "x",
            .font = {"Times", 12, false, true}, .color = black(), .align = Align::Centre};
}

Row xOver(const char* name, Box b, const char* parent) { return angleOverlay(name, b, "  x  ", parent); }
Row over360(const char* name, Box b, const char* parent) { return fractionOverlay(name, b, "360", false, parent); }

} // namespace

HelpWindow22::HelpWindow22() : Page(spec()) {}

const PageSpec& HelpWindow22::spec() {
    static const PageSpec page{
        .className = "HelpWindow22",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "In the figure, the radii of the arcs are 5.8 cm and 5.3 cm respectively. The length of the larger "
                 "arc is 9.3 cm.\r"
                 "Find (a) angle AOB and\r"
                 "        (b) the area of the shaded part.\r"
                 "(Take     = 3.142.)", "Rectangle3"),
            piOverlay("StaticText28", {452, 98, 13, 12}, "StaticText2"),
            box("Rectangle5", {345, 156, 328, 300}, secondExample()),
            body("StaticText18", {353, 171, 316, 98},
                 " (a)                         x 2   R = Length of larger arc\r"
                 "\r"
                 "              x 2 x 3.142 x 5.8 = 9.3\r"
                 "                                         = 9.3 x 360 ÷ 2 ÷ 3.142 ÷ 5.8                                       \r"
                 "                                         = 91.85\r"
                 "                       Angle AOB = 91.9° (1 dec. place)   (Ans.)", "Rectangle5"),
            piOverlay("StaticText26", {472, 172, 13, 12}, "StaticText18"),
            over360("StaticText31", {432, 178, 19, 9}, "StaticText18"),
            over360("StaticText33", {377, 201, 19, 9}, "StaticText18"),
            xOver("StaticText32", {373, 190, 27, 16}, "StaticText18"),
            angleSought("StaticText66", {471, 206, 27, 16}, "StaticText18"),
            xOver("StaticText27", {428, 167, 27, 16}, "Rectangle5"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "In the figure, the radii of the arcs are 11.8 cm and 9.4 cm respectively. The angle at the centre "
                 "is 51.4°. Calculate\r"
                 "  (a) the perimeter and\r"
                 "  (b) the area of the shaded part.\r"
                 "(Take     = 3.142.)", "Rectangle2"),
            piOverlay("StaticText36", {49, 98, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 9"),
            heading("StaticText4", 416, 15, "Example 10"),
            box("Rectangle4", {8, 156, 328, 300}, firstExample()),
            body("StaticText5", {14, 162, 322, 148},
                 " (a)  Perimeter = Lengths of 2 arcs + 2 sides\r"
                 "\r"
                 "          =        x 2   R  +         x 2   r  + 2(R – r)\r"
                 "\r"
                 "          =        x 2   (R + r) + 2(R – r)\r"
                 "\r"
                 "          =         x 2 x 3.142 x (11.8 + 9.4) + 2 x (11.8 – 9.4)\r"
                 "         \r"
                 "          = 23.820\r"
                 "          = 23.82 cm (2 dec. places)     (Answer)", "Rectangle4"),
            piOverlay("StaticText14", {99, 187, 13, 12}, "StaticText5"),
            xOver("StaticText10", {55, 180, 27, 16}, "StaticText5"),
            over360("StaticText11", {59, 191, 19, 9}, "StaticText5"),
            fractionOverlay("StaticText12", {54, 231, 34, 16}, "51.4", true, "StaticText5"),
            over360("StaticText13", {61, 242, 19, 9}, "StaticText5"),
            piOverlay("StaticText39", {98, 211, 13, 12}, "StaticText5"),
            xOver("StaticText40", {56, 206, 27, 16}, "StaticText5"),
            over360("StaticText42", {60, 217, 19, 9}, "StaticText5"),
            xOver("StaticText43", {134, 181, 27, 16}, "StaticText5"),
            over360("StaticText44", {138, 192, 19, 9}, "StaticText5"),
            piOverlay("StaticText45", {177, 187, 13, 12}, "StaticText5"),
            heading("StaticText8", 13, 140, "Solution 9"),
            heading("StaticText9", 348, 140, "Solution 10"),
            title(259, 4, "Arcs and Sectors"),
            // Part (b) of Solution 9 lies over its box without being nested in it.
            body("StaticText6", {18, 313, 323, 143},
                 "(b)  Area of shaded part = Large sector – Small sector\r"
                 "\r"
                 "              =        x    R    –        x    r\r"
                 "\r"
                 "              =        x    (R   – r  )\r"
                 "                               \r"
                 "              =          x 3.142 x (11.8   – 9.4  )\r"
                 "\r"
                 "              =  22.825\r"
                 "              =  22.83 cm     (2 dec. places)     (Answer)"),
            piOverlay("StaticText19", {109, 362, 13, 12}, "StaticText6"),
            overlay("StaticText3", 131, 359, "StaticText6"),
            overlay("StaticText35", 185, 383, "StaticText6"),
            xOver("StaticText17", {73, 357, 27, 16}, "StaticText6"),
            over360("StaticText23", {77, 368, 19, 9}, "StaticText6"),
            fractionOverlay("StaticText24", {71, 382, 36, 16}, "51.4", true, "StaticText6"),
            over360("StaticText25", {79, 393, 19, 9}, "StaticText6"),
            overlay("StaticText29", 155, 359, "StaticText6"),
            overlay("StaticText34", 221, 383, "StaticText6"),
            xOver("StaticText46", {73, 332, 27, 16}, "StaticText6"),
            over360("StaticText47", {77, 343, 19, 9}, "StaticText6"),
            piOverlay("StaticText48", {110, 338, 13, 12}, "StaticText6"),
            overlay("StaticText49", 127, 333, "StaticText6"),
            xOver("StaticText50", {148, 332, 27, 16}, "StaticText6"),
            over360("StaticText51", {152, 343, 19, 9}, "StaticText6"),
            piOverlay("StaticText52", {184, 338, 13, 12}, "StaticText6"),
            overlay("StaticText53", 198, 334, "StaticText6"),
            // Right after the "cm" of the answer line, one digit further in than the "2" of
            // Solution 10's answer, whose number is a digit shorter.
            overlay("StaticText65", 129, 419, "StaticText6"),
            // Part (b) of Solution 10, over its box without being nested in it.
            body("StaticText7", {353, 281, 323, 143},
                 "(b)  Area of shaded part = Large sector – Small sector\r"
                 "\r"
                 "              =        x    R    –         x    r\r"
                 "\r"
                 "              =         x    (R   – r  )\r"
                 "                               \r"
                 "              =          x 3.142 x (5.8   – 5.3  )\r"
                 "\r"
                 "              =  4.451\r"
                 "              =  4.45 cm     (2 dec. places)     (Answer)"),
            piOverlay("StaticText16", {448, 330, 13, 12}, "StaticText7"),
            overlay("StaticText20", 469, 326, "StaticText7"),
            overlay("StaticText21", 513, 351, "StaticText7"),
            xOver("StaticText22", {409, 325, 27, 16}, "StaticText7"),
            over360("StaticText30", {413, 336, 19, 9}, "StaticText7"),
            fractionOverlay("StaticText37", {406, 349, 36, 16}, "91.9", true, "StaticText7"),
            over360("StaticText38", {415, 360, 19, 9}, "StaticText7"),
            overlay("StaticText54", 493, 324, "StaticText7"),
            overlay("StaticText55", 550, 351, "StaticText7"),
            xOver("StaticText56", {408, 301, 27, 16}, "StaticText7"),
            over360("StaticText57", {412, 312, 19, 9}, "StaticText7"),
            piOverlay("StaticText58", {445, 306, 13, 12}, "StaticText7"),
            overlay("StaticText59", 462, 302, "StaticText7"),
            xOver("StaticText60", {483, 300, 27, 16}, "StaticText7"),
            over360("StaticText61", {487, 311, 19, 9}, "StaticText7"),
            piOverlay("StaticText62", {523, 306, 13, 12}, "StaticText7"),
            overlay("StaticText63", 536, 302, "StaticText7"),
            overlay("StaticText64", 457, 387, "StaticText7"),
        },
        .figure = {.picture = &Pictures::Arc3,
                   .captionFont = {"Times", 12},
                   .marks = {caption("r", 78, 83), italicFromHere(), caption("x", 59, 74)}},
    };
    return page;
}
