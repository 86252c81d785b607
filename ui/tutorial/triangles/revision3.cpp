// Revision3's layout, reveal steps and figures. Each one half of its formulae is two overlays
// over the blanks that the formula leaves after "=": an underlined "1" (the underline is the
// fraction bar) over a "2". The "2" is nested in its formula text, the "1" in the box; in the
// plain working both are Helvetica 8 black, in the green bold lines Helvetica 10 bold green.
#include "ui/tutorial/triangles/revision3.h"

#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);

constexpr Font kHalf{"Helvetica", 8};                            // the "2" of a half
constexpr Font kHalfTop{"Helvetica", 8, false, false, true};     // its "1", underlined
constexpr Font kBoldHalf{"Helvetica", 10, true};                 // the same in the green lines
constexpr Font kBoldHalfTop{"Helvetica", 10, true, false, true};
constexpr Font kLetters{"Times", 14, true};                      // the figures' letters

const QColor kDiagonal = toolkit::rgb(0, 0, 200);
const QColor kShade = toolkit::rgb(210, 100, 100);  // the triangle cut off, and its b and h
const QColor kRightAngle = toolkit::rgb(200, 200, 200);
const QColor kHeight = toolkit::rgb(150, 150, 150);

} // namespace

Revision3::Revision3() : Page(spec()) {}

const PageSpec& Revision3::spec() {
    static const PageSpec page{
        .className = "Revision3",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {363, 359, 297, 110}, kBoxFill, false),
            text("StaticText13", {370, 440, 284, 28}, kHelv12, kBrown,
                 "Perimeter of triangle = Sum of the 3 sides\r"
                 "                                  = PQ + QR + RP", "Rectangle6"),
            text("StaticText34", {368, 364, 290, 71}, kHelv12, noteBlue(),
                 "Note: The base and height of the triangle are the\r"
                 "           same as those of the parallelogram.\r"
                 "           The base of a triangle must be one of its\r"
                 "            sides and is always perpendicular to its height.\r"
                 "           The height may be outside the triangle.", "Rectangle6"),
            box("Rectangle4", {26, 359, 295, 110}, kBoxFill, false),
            text("StaticText6", {32, 422, 284, 36}, kHelv12, kBrown,
                 "Perimeter of triangle = Sum of the 3 sides\r"
                 "                                  = AB + BC + CA", "Rectangle4"),
            box("Rectangle3", {26, 251, 295, 100}, kBoxFill, false),
            text("StaticText3", {32, 256, 234, 18}, kHelv12, kBrown,
                 "Area of Triangle ABC =    Area of rectangle\r"
                 "                              ", "Rectangle3"),
            text("StaticText14", {159, 263, 5, 9}, kHalf, black(),
                 "2", "StaticText3"),
            text("StaticText20", {148, 275, 162, 18}, kHelv12, kBrown,
                 "=    x Length x Breadth\r"
                 "                              ", "Rectangle3"),
            text("StaticText16", {160, 282, 5, 9}, kHalf, black(),
                 "2", "StaticText20"),
            text("StaticText21", {148, 296, 162, 18}, kHelv12, kBrown,
                 "=    x b x h\r"
                 "                              ", "Rectangle3"),
            text("StaticText22", {160, 303, 5, 9}, kHalf, black(),
                 "2", "StaticText21"),
            text("StaticText19", {159, 254, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle3"),
            text("StaticText17", {160, 273, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle3"),
            text("StaticText23", {160, 294, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle3"),
            text("StaticText25", {132, 324, 10, 14}, kBoldHalfTop, titleGreen(),
                 "1", "Rectangle3"),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Triangles"),
            continueButton(),
            text("StaticText1", {28, 202, 253, 18}, kHelv12Bold, titleGreen(),
                 "Consider the Rectangle ABCD.", nullptr, true),
            text("StaticText2", {32, 220, 241, 42}, kHelv12Bold, kBrown,
                 "The line AC divides it into 2 equal right-angled triangles."),
            text("StaticText8", {32, 329, 295, 16}, kHelv12Bold, titleGreen(),
                 "Area of triangle =   Base x Height"),
            text("StaticText24", {132, 335, 10, 9}, kBoldHalf, titleGreen(),
                 "2", "StaticText8"),
            text("StaticText9", {32, 364, 295, 16}, kHelv12Bold, titleGreen(),
                 "Base of triangle = 2 x Area ÷ Height"),
            text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(),
                 "Consider the Parallelogram PQRS."),
            text("StaticText11", {397, 220, 252, 32}, kHelv12Bold, kBrown,
                 "The line PR divides it into 2 equal triangles.\r"),
            box("Rectangle5", {363, 251, 295, 100}, kBoxFill, false),
            text("StaticText12", {370, 258, 270, 21}, kHelv12, kBrown,
                 "Area of Triangle PQR =    Area of parallelogram", "Rectangle5"),
            text("StaticText26", {499, 266, 5, 9}, kHalf, black(),
                 "2", "StaticText12"),
            text("StaticText5", {489, 278, 121, 19}, kHelv12, kBrown,
                 "=    x Base x Height", "Rectangle5"),
            text("StaticText28", {500, 286, 5, 9}, kHalf, black(),
                 "2", "StaticText5"),
            text("StaticText7", {489, 297, 121, 19}, kHelv12, kBrown,
                 "=    x b x h", "Rectangle5"),
            text("StaticText30", {500, 305, 5, 9}, kHalf, black(),
                 "2", "StaticText7"),
            text("StaticText27", {499, 257, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText29", {500, 277, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText31", {500, 296, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText33", {473, 324, 10, 14}, kBoldHalfTop, titleGreen(),
                 "1", "Rectangle5"),
            text("StaticText4", {32, 380, 295, 16}, kHelv12Bold, titleGreen(),
                 "Height of triangle = 2 x Area ÷ Base"),
            text("StaticText18", {373, 328, 295, 16}, kHelv12Bold, titleGreen(),
                 "Area of triangle =   Base x Height"),
            text("StaticText32", {473, 335, 10, 9}, kBoldHalf, titleGreen(),
                 "2", "StaticText18"),
        },
        .firstMarker = "StaticText1",
        .steps = {
            // The diagonal AC.
            /* 1 */ {{drawOn("Canvas1", {draw::colour(kDiagonal), draw::line(40, 115, 190, 25)}),
                      reveal("StaticText2")}, "StaticText2"},
            // Triangle ABC shaded, with the right angle at B.
            /* 2 */ {{drawOn("Canvas1", {draw::colour(kShade), draw::fillPolygon({{46, 114}, {189, 114}, {189, 28}}),
                                         draw::colour(kRightAngle), draw::line(180, 105, 189, 105),
                                         draw::line(180, 105, 180, 114)}),
                      reveal("Rectangle3"), reveal("StaticText3"), reveal("StaticText14"), reveal("StaticText19")},
                     "StaticText3"},
            /* 3 */ {{reveal("StaticText16"), reveal("StaticText17"), reveal("StaticText20")}, "StaticText20"},
            /* 4 */ {{reveal("StaticText21"), reveal("StaticText22"), reveal("StaticText23")}, "StaticText21"},
            /* 5 */ {{reveal("StaticText8"), reveal("StaticText24"), reveal("StaticText25")}, "StaticText8"},
            /* 6 */ {{reveal("StaticText9"), reveal("Rectangle4")}, "StaticText9"},
            /* 7 */ {{reveal("StaticText4")}, "StaticText4"},
            /* 8 */ {{reveal("StaticText6")}, "StaticText6"},
            // The parallelogram PQRS (S, R, Q, P) and its letters.
            /* 9 */ {{drawOn("Canvas2", {draw::colour(Qt::black),
                                         draw::polygon({{80, 25}, {200, 25}, {140, 105}, {20, 105}}),
                                         draw::font(kLetters), draw::text("P", 18, 118), draw::text("Q", 138, 118),
                                         draw::text("R", 197, 20), draw::text("S", 75, 20)}),
                      reveal("StaticText10")}, "StaticText10"},
            // The diagonal PR.
            /* 10 */ {{drawOn("Canvas2", {draw::colour(kDiagonal), draw::line(20, 105, 200, 25)}),
                       reveal("StaticText11")}, "StaticText11"},
            // Triangle PQR shaded.
            /* 11 */ {{drawOn("Canvas2", {draw::colour(kShade), draw::fillPolygon({{26, 104}, {139, 104}, {197, 28}})}),
                       reveal("StaticText12"), reveal("StaticText26"), reveal("StaticText27"), reveal("Rectangle5")},
                      "StaticText12"},
            // The height from R, meeting PQ produced outside the triangle, with its right angle;
            // b and h in the letters' font, which the parallelogram's step left on the area.
            /* 12 */ {{drawOn("Canvas2", {draw::colour(kHeight), draw::line(200, 25, 200, 105),
                                          draw::line(140, 105, 200, 105), draw::line(190, 95, 190, 105),
                                          draw::line(190, 95, 200, 95), draw::colour(kShade),
                                          draw::text("b", 73, 120), draw::text("h", 204, 74)}),
                       reveal("StaticText5"), reveal("StaticText28"), reveal("StaticText29")}, "StaticText5"},
            /* 13 */ {{reveal("StaticText7"), reveal("StaticText30"), reveal("StaticText31")}, "StaticText7"},
            /* 14 */ {{reveal("StaticText18"), reveal("StaticText32"), reveal("StaticText33")}, "StaticText18"},
            /* 15 */ {{reveal("StaticText34"), reveal("Rectangle6")}, "StaticText34"},
            /* 16 */ {{reveal("StaticText13")}},
        },
        // The rectangle ABCD with its letters; b is AB, h is BC.
        .canvas1 = {draw::colour(Qt::black), draw::rect(40, 25, 150, 90), draw::font(kLetters),
                    draw::text("A", 28, 125), draw::text("B", 195, 125), draw::text("C", 195, 25),
                    draw::text("D", 28, 25), draw::text("b", 115, 128), draw::text("h", 195, 75)},
    };
    return page;
}
