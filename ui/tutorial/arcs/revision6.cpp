// Revision6's layout, reveal steps and drawings. Every fraction, π, raised 2 and angle letter
// of its formulae is an overlay over blanks left in the line beneath it; the lines 18 or 19
// pixels high show their first line only.
#include "ui/tutorial/arcs/revision6.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);

const Font kDenominator{"Helvetica", 10};
const Font kDenominatorBold{"Helvetica", 10, true};
const Font kPi{"Symbol", 12};
const Font kPiBold{"Symbol", 12, true};
const Font kNumerator{"Times", 12, false, true, true};          // italic, underlined: the bar
const Font kNumeratorBold{"Times", 12, true, true, true};
const Font kNumeratorUpright{"Times", 12, true, false, true};   // the general sector formula's y
const Font kAngle{"Times", 12, false, true};
const Font kFigureLabel{"Times", 14};
const Font kFigureAngle{"Times", 14, false, true};

// An overlay of a formula: hidden until its step, one line, over the blanks of its host.
Row mark(const char* name, Box b, const Font& font, const QColor& colour, const char* text, const char* parent) {
    return {.kind = toolkit::Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text, .font = font,
            .color = colour, .visible = false};
}

} // namespace

Revision6::Revision6() : Page(spec()) {}

const PageSpec& Revision6::spec() {
    static const PageSpec page{
        .className = "Revision6",
        .kind = PageKind::RevisionPage,
        .rows = {
            // The major arc's box, with its two lines and their fractions.
            box("Rectangle4", {26, 354, 295, 118}, kBoxFill, false),
            text("StaticText9", {30, 400, 280, 18}, kHelv12, kBrown,
                 "Length of Arc AQB =         x Circumference\r                              ", "Rectangle4"),
            mark("StaticText25", {146, 408, 24, 10}, kDenominator, black(), "360", "StaticText9"),
            text("StaticText24", {130, 424, 162, 18}, kHelv12, kBrown, "=         x 2   r\r                              ", "Rectangle4"),
            mark("StaticText36", {146, 432, 24, 10}, kDenominator, black(), "360", "StaticText24"),
            mark("StaticText38", {185, 425, 13, 14}, kPi, black(), "π", "StaticText24"),
            mark("StaticText35", {145, 395, 24, 13}, kNumerator, black(), "  y  ", "Rectangle4"),
            mark("StaticText37", {145, 419, 24, 13}, kNumerator, black(), "  y  ", "Rectangle4"),
            mark("StaticText42", {183, 444, 24, 13}, kNumeratorBold, titleGreen(), "  x  ", "Rectangle4"),
            // The minor arc's box.
            box("Rectangle3", {26, 251, 295, 95}, kBoxFill, false),
            text("StaticText20", {32, 298, 280, 18}, kHelv12, kBrown,
                 "Length of Arc APB =         x Circumference\r                              ", "Rectangle3"),
            mark("StaticText16", {148, 305, 24, 10}, kDenominator, black(), "360", "StaticText20"),
            text("StaticText21", {134, 324, 162, 18}, kHelv12, kBrown, "=         x 2   r", "Rectangle3"),
            mark("StaticText19", {148, 330, 24, 10}, kDenominator, black(), "360", "StaticText21"),
            mark("StaticText14", {189, 325, 13, 14}, kPi, black(), "π", "StaticText21"),
            mark("StaticText17", {148, 293, 24, 13}, kNumerator, black(), "  x  ", "Rectangle3"),
            mark("StaticText22", {148, 318, 24, 13}, kNumerator, black(), "  x  ", "Rectangle3"),
            // The figures: the arcs figure painted at every paint, the sectors drawn by a step.
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 245, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Arcs and Sectors"),
            continueButton(),
            text("StaticText1", {28, 202, 265, 18}, kHelv12Bold, titleGreen(), "Consider the circle, centre O, radius r.",
                 nullptr, true),
            text("StaticText2", {32, 220, 261, 42}, kHelv12Bold, kBrown,
                 "The radii OA and OB divide the circumference into two arcs."),
            text("StaticText3", {32, 256, 295, 19}, kHelv12, kBrown,
                 "APB is the minor arc. (Less than half circumference.)\r                              "),
            text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(), "Consider the circle, centre O, radius r."),
            text("StaticText11", {397, 220, 252, 32}, kHelv12Bold, kBrown,
                 "The radii OA and OB divide the area of the circle into two sectors.\r"),
            // The general arc formula, over the foot of the major arc's box.
            text("StaticText4", {32, 450, 295, 16}, kHelv12Bold, titleGreen(), "Generally, Length of arc =        x 2   r"),
            mark("StaticText41", {183, 456, 24, 10}, kDenominatorBold, titleGreen(), "360", "StaticText4"),
            mark("StaticText43", {224, 451, 13, 14}, kPiBold, titleGreen(), "π", "StaticText4"),
            text("StaticText8", {32, 274, 295, 19}, kHelv12, kBrown, "It subtends an angle     at the centre of the circle.\r                              "),
            mark("StaticText23", {146, 274, 13, 13}, kAngle, black(), "x", "StaticText8"),
            text("StaticText6", {30, 358, 295, 19}, kHelv12, kBrown,
                 "AQB is the major arc. (More than half circumference.)\r                              "),
            text("StaticText39", {30, 376, 295, 19}, kHelv12, kBrown, "It subtends an angle     at the centre of the circle.\r                              "),
            mark("StaticText40", {145, 376, 13, 13}, kAngle, black(), "y", "StaticText39"),
            // The major sector's box; it also hosts the overlays of the general sector formula.
            box("Rectangle5", {361, 354, 295, 118}, kBoxFill, false),
            text("StaticText33", {365, 385, 280, 18}, kHelv12, kBrown,
                 "Area of Sector OAQB =         x Area of circle\r                              ", "Rectangle5"),
            mark("StaticText44", {496, 393, 24, 10}, kDenominator, black(), "360", "StaticText33"),
            text("StaticText34", {483, 413, 162, 18}, kHelv12, kBrown, "=         x    r\r                              ", "Rectangle5"),
            mark("StaticText46", {497, 421, 24, 10}, kDenominator, black(), "360", "StaticText34"),
            mark("StaticText48", {532, 414, 13, 14}, kPi, black(), "π", "StaticText34"),
            mark("StaticText45", {495, 380, 24, 13}, kNumerator, black(), "  y  ", "Rectangle5"),
            mark("StaticText47", {497, 408, 24, 13}, kNumerator, black(), "  y  ", "Rectangle5"),
            mark("StaticText51", {524, 451, 24, 10}, kDenominatorBold, titleGreen(), "360", "Rectangle5"),
            mark("StaticText52", {524, 439, 24, 13}, kNumeratorUpright, titleGreen(), "  y  ", "Rectangle5"),
            mark("StaticText31", {544, 411, 13, 14}, kDenominator, black(), "2", "Rectangle5"),
            mark("StaticText49", {571, 442, 13, 14}, kDenominatorBold, titleGreen(), "2", "Rectangle5"),
            // The minor sector's box.
            box("Rectangle6", {361, 251, 295, 95}, kBoxFill, false),
            text("StaticText12", {367, 284, 280, 18}, kHelv12, kBrown,
                 "Area of Sector OAPB =         x Area of circle\r                              ", "Rectangle6"),
            mark("StaticText18", {497, 292, 24, 10}, kDenominator, black(), "360", "StaticText12"),
            text("StaticText13", {484, 310, 162, 18}, kHelv12, kBrown, "=         x    r\r                              ", "Rectangle6"),
            mark("StaticText27", {498, 318, 24, 10}, kDenominator, black(), "360", "StaticText13"),
            mark("StaticText29", {533, 311, 13, 14}, kPi, black(), "π", "StaticText13"),
            mark("StaticText26", {497, 280, 24, 13}, kNumerator, black(), "  x  ", "Rectangle6"),
            mark("StaticText28", {498, 306, 24, 13}, kNumerator, black(), "  x  ", "Rectangle6"),
            mark("StaticText30", {545, 308, 13, 14}, kDenominator, black(), "2", "Rectangle6"),
            text("StaticText5", {367, 256, 295, 19}, kHelv12, kBrown,
                 "OAPB is the minor sector. (Less than half the area.)\r                              "),
            // The general sector formula, over the foot of the major sector's box.
            text("StaticText7", {367, 444, 295, 16}, kHelv12Bold, titleGreen(), "Generally, Area of sector =        x    r"),
            mark("StaticText53", {557, 445, 13, 14}, kPiBold, titleGreen(), "π", "StaticText7"),
            text("StaticText32", {365, 358, 295, 19}, kHelv12, kBrown,
                 "OAQB is the major sector. (More than half the area.)\r                              "),
        },
        .firstMarker = "StaticText1",
        .steps = {
            /* 1 */ {{reveal("StaticText2")}, "StaticText2"},
            /* 2 */ {{reveal("StaticText3"), reveal("Rectangle3"),
                      drawOn("Canvas1", {draw::line(140, 25, 150, 15), draw::font(kFigureLabel),
                                         draw::text("Minor Arc", 152, 18), draw::text("(Blue)", 182, 36)})},
                     "StaticText3"},
            /* 3 */ {{reveal("StaticText8"), reveal("StaticText23")}, "StaticText8"},
            /* 4 */ {{reveal("StaticText16"), reveal("StaticText17"), reveal("StaticText20")}, "StaticText20"},
            /* 5 */ {{reveal("StaticText19"), reveal("StaticText14"), reveal("StaticText21"), reveal("StaticText22")},
                     "StaticText21"},
            /* 6 */ {{reveal("StaticText6"),
                      drawOn("Canvas1", {draw::line(180, 106, 160, 110), draw::font(kFigureLabel),
                                         draw::text("Major Arc", 180, 102), draw::text("(Red)", 180, 120)}),
                      reveal("Rectangle4")},
                     "StaticText6"},
            /* 7 */ {{reveal("StaticText39"), reveal("StaticText40")}, "StaticText39"},
            /* 8 */ {{reveal("StaticText9"), reveal("StaticText25"), reveal("StaticText35")}, "StaticText9"},
            /* 9 */ {{reveal("StaticText24"), reveal("StaticText36"), reveal("StaticText37"), reveal("StaticText38")},
                     "StaticText38"},
            /* 10 */ {{reveal("StaticText4"), reveal("StaticText41"), reveal("StaticText42"), reveal("StaticText43")},
                      "StaticText4"},
            /* 11 */ {{reveal("StaticText10"),
                       drawOn("Canvas2", {draw::picture(&Pictures::Arc1, 60, 15), draw::font({"Times", 12}),
                                          draw::text("r", 102, 66), draw::text("r", 137, 66)})},
                      "StaticText10"},
            /* 12 */ {{reveal("StaticText11")}, "StaticText11"},
            /* 13 */ {{reveal("StaticText5"),
                       drawOn("Canvas2", {draw::line(130, 40, 150, 20), draw::font(kFigureLabel),
                                          draw::text("Minor Sector", 152, 22), draw::font(kFigureAngle),
                                          draw::text("x", 118, 52)}),
                       reveal("Rectangle6")},
                      "StaticText5"},
            /* 14 */ {{reveal("StaticText12"), reveal("StaticText18"), reveal("StaticText26")}, "StaticText12"},
            /* 15 */ {{reveal("StaticText13"), reveal("StaticText27"), reveal("StaticText28"), reveal("StaticText29"),
                       reveal("StaticText30")},
                      "StaticText29"},
            /* 16 */ {{reveal("StaticText32"),
                       drawOn("Canvas2", {draw::line(140, 90, 160, 110), draw::font(kFigureLabel),
                                          draw::text("Major Sector", 162, 112), draw::font(kFigureAngle),
                                          draw::text("y", 118, 92)}),
                       reveal("Rectangle5")},
                      "StaticText32"},
            /* 17 */ {{reveal("StaticText33"), reveal("StaticText44"), reveal("StaticText45")}, "StaticText33"},
            /* 18 */ {{reveal("StaticText31"), reveal("StaticText34"), reveal("StaticText46"), reveal("StaticText47"),
                       reveal("StaticText48")},
                      "StaticText34"},
            /* 19 */ {{reveal("StaticText7"), reveal("StaticText49"), reveal("StaticText51"), reveal("StaticText52"),
                       reveal("StaticText53")}},
        },
        // The arcs figure, painted through the paint event's own context at every paint; the
        // names that steps 2 and 6 write over it are not painted again.
        .canvas1 = {draw::picture(&Pictures::Arc5, 60, 8)},
    };
    return page;
}
