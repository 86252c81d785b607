// HelpWindow15a: worked example 4, a circle whose diameter is given (help number 155, the Easy
// diameter sums), with pi taken as 3.14. One example: the right-hand boxes stand empty.
#include "ui/tutorial/circles/help_windows.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

HelpWindow15a::HelpWindow15a() : Page(spec()) {}

const PageSpec& HelpWindow15a::spec() {
    static const PageSpec page{
        .className = "HelpWindow15a",
        .kind = PageKind::HelpWindow,
        .rows = {
            box("Rectangle3", {412, 32, 260, 101}, secondExample()),
            box("Rectangle2", {8, 32, 260, 101}, firstExample()),
            body("StaticText1", {13, 37, 251, 91},
                 "The diameter of a circle is 14.6 cm. Calculate\r"
                 "  (a) its circumference and\r"
                 "  (b) its area.\r"
                 "(Take     = 3.14.)", "Rectangle2"),
            piOverlay("StaticText20", {49, 74, 13, 12}, "StaticText1"),
            figureFrame(),
            figureArea(true),
            closeButton(),
            nextButton(),
            backButton(),
            heading("StaticText41", 13, 15, "Example 4"),
            box("Rectangle4", {8, 156, 328, 172}, firstExample()),
            body("StaticText5", {14, 164, 318, 160},
                 "Radius = Diameter ÷ 2\r"
                 "            = 14.6 ÷ 2\r"
                 "            = 7.3 cm\r"
                 "\r"
                 "(a)   Circumference = 2   r\r"
                 "                                = 2 x 3.14 x 7.3\r"
                 "                                = 45.844\r"
                 "                                = 45.84 cm   (2 dec. places)   (Answer)\r"
                 "\r"
                 "(b)   Area of circle =    r   \r"
                 "                             = 3.14 x 7.3   \r"
                 "                             = 167.330\r"
                 "                             = 167.33 cm    (2 dec. places)   (Answer)", "Rectangle4"),
            piOverlay("StaticText21", {139, 213, 13, 12}, "StaticText5"),
            piOverlay("StaticText22", {124, 273, 13, 12}, "StaticText5"),
            overlay("StaticText23", 137, 270, "StaticText5", "2"),
            overlay("StaticText24", 174, 282, "StaticText5", "2"),
            overlay("StaticText25", 177, 306, "StaticText5", "2"),
            box("Rectangle5", {345, 156, 328, 172}, secondExample()),
            heading("StaticText8", 13, 140, "Solution 4"),
            title(259, 4, "Circles"),
        },
        .figure = {.picture = &Pictures::Circle9, .marks = {caption("Diameter", 42, 45)}},
    };
    return page;
}
