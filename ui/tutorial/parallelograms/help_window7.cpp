// HelpWindow7: worked examples 7 to 9 on the parallelogram ABCD with its heights AH and BK
// (help number 7), the last help window of parallelograms: its Next follows the tour to the
// next topic taking part.
#include "ui/tutorial/parallelograms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

// The note of solution 9 stands right-aligned against the end of its line.
toolkit::Row rightNote(const char* name, toolkit::Box b, const char* text, const char* parent) {
    toolkit::Row r = note(name, b, text, parent);
    r.align = Align::Right;
    return r;
}

} // namespace

HelpWindow7::HelpWindow7() : Page(spec()) {}

const PageSpec& HelpWindow7::spec() {
    static const PageSpec page{
        .className = "HelpWindow7",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 138}, secondExample()),
            body("StaticText7", {356, 164, 312, 58},
                 "(a)    Length, BC = Area ÷ Height\r"
                 "                            = 84 ÷ 8\r"
                 "                            = 10.5 cm      (Answer)\r", "Rectangle5"),
            body("StaticText18", {356, 222, 317, 69},
                 "(b)   Length of BK = Area ÷ CD\r"
                 "                             = 84 ÷ 9.6\r"
                 "                             = 8.75 cm     (Answer)", "Rectangle5"),
            note("StaticText19", {548, 235, 119, 15}, "[Note: CD = AB.]", "StaticText18"),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            body("StaticText2", {417, 37, 251, 91},
                 "The area of parallelogram ABCD is 84 cm . \r"
                 "AB = 9.6 cm and AH = 8 cm. Find\r"
                 "  (a) the length, BC and\r"
                 "  (b) the length of BK.", "Rectangle3"),
            overlay("StaticText6", 639, 35, "Rectangle3"),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABCD is a parallelogram. AB = 8.5 cm, \r"
                 "BC = 9.2 cm and AH = 7 cm. Find\r"
                 "   (i) the area of the parallelogram and\r"
                 "  (ii) the length of BK.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 7"),
            heading("StaticText4", 416, 15, "Example 8"),
            box("Rectangle4", {8, 156, 328, 138}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of parallelogram = Base x Height\r"
                 "                                          = BC x AH\r"
                 "                                          = 9.2 x 7\r"
                 "                                          = 64.4 cm     (Answer)", "Rectangle4"),
            overlay("StaticText3", 210, 198, "StaticText5"),
            body("StaticText16", {13, 226, 311, 66},
                 "(ii)    Length of BK = Area ÷ CD\r"
                 "                              = 64.4 ÷ 8.5\r"
                 "                              = 7.576\r"
                 "                              = 7.58 cm (2 dec. places)     (Answer)", "Rectangle4"),
            note("StaticText14", {214, 239, 119, 15}, "[Note: CD = AB.]", "Rectangle4"),
            heading("StaticText8", 13, 140, "Solution 7"),
            heading("StaticText9", 348, 140, "Solution 8"),
            box("Rectangle6", {8, 317, 328, 153}, thirdExample()),
            body("StaticText10", {15, 322, 311, 66},
                 "The perimeter of parallelogram ABCD is 53 cm. \r"
                 "AB = 12.3 cm and AH = 9.6 cm. Find\r"
                 "  (a) the length of BC and\r"
                 "  (b) the length of BK.", "Rectangle6"),
            heading("StaticText11", 13, 302, "Example 9"),
            box("Rectangle7", {345, 317, 328, 153}, thirdExample()),
            body("StaticText12", {353, 410, 313, 60},
                 "(b)   Length of BK = Area ÷ CD\r"
                 "                             = 14.2 x 9.6 ÷ 12.3\r"
                 "                             = 11.082\r"
                 "                             = 11.08 cm (2 dec. places)     (Answer)", "Rectangle7"),
            rightNote("StaticText20", {559, 422, 106, 15}, "[Note: CD = AB.]", "StaticText12"),
            body("StaticText17", {353, 321, 315, 83},
                 "(a)   Perimeter,     2(AB + BC) = 53\r"
                 "                           2(12.3 + BC) = 53\r"
                 "                                12.3 + BC = 53 ÷ 2\r"
                 "                                12.3 + BC = 26.5\r"
                 "                                           BC = 26.5 – 12.3\r"
                 "                                                 = 14.2 cm     (Answer)", "Rectangle7"),
            heading("StaticText13", 348, 302, "Solution 9"),
            title(259, 4, "Parallelograms"),
        },
        .figure = {.picture = &Pictures::Parm3},
    };
    return page;
}
