// HelpWindow5a: worked example 4 on the parallelogram ABCD with its height DP (help number 55,
// only from the Easy sums), between HelpWindow5 and HelpWindow6 in the tour. One example: the
// right-hand boxes stand empty, and the note lies on the window above the solution's box.
#include "ui/tutorial/parallelograms/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow5a::HelpWindow5a() : Page(spec()) {}

const PageSpec& HelpWindow5a::spec() {
    static const PageSpec page{
        .className = "HelpWindow5a",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle5", {345, 156, 328, 184}, secondExample()),
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {15, 37, 251, 91},
                 "ABCD is a parallelogram. BC = 10.28 cm, \r"
                 "CD = 4.5 cm and DP = 9.8 cm. Find\r"
                 "   (i) its area and\r"
                 "  (ii) its perimeter.", "Rectangle2"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            box("Rectangle4", {8, 156, 328, 184}, firstExample()),
            body("StaticText5", {17, 164, 313, 73},
                 "(i)   Area of parallelogram = Base x Height\r"
                 "                                          = AB x DP\r"
                 "                                          = 4.5 x 9.8\r"
                 "                                          = 44.1 cm       (Answer)", "Rectangle4"),
            overlay("StaticText3", 210, 198, "StaticText5"),
            body("StaticText16", {13, 234, 311, 66},
                 "(ii)    Perimeter = 2 x BC + 2 x CD\r"
                 "                         = 2 x 10.28 + 2 x 4.5\r"
                 "                         = 20.56 + 9\r"
                 "                         = 29.56 cm       (Answer)", "Rectangle4"),
            heading("StaticText8", 13, 140, "Solution 4"),
            title(257, 4, "Parallelograms"),
            // Beside the working that uses AB for the given CD; its end reaches a little past
            // the solution's box, short of the empty green one.
            note("StaticText10", {224, 188, 119, 15}, "[Note: AB = DC.]"),
        },
        .figure = {.picture = &Pictures::Parm4},
    };
    return page;
}
