// Revision4's layout, reveal steps and figures. Each one half of its formulae is two overlays
// over the blanks that the formula leaves: an underlined "1" (the underline is the fraction
// bar) nested in the box, over a "2" nested in its formula text; Helvetica 8 black in the
// working, Helvetica 10 bold green in the final formula.
#include "ui/tutorial/trapeziums/revision4.h"

#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);

constexpr Font kHalf{"Helvetica", 8};                            // the "2" of a half
constexpr Font kHalfTop{"Helvetica", 8, false, false, true};     // its "1", underlined
constexpr Font kBoldHalf{"Helvetica", 10, true};                 // the same in the green formula
constexpr Font kBoldHalfTop{"Helvetica", 10, true, false, true};
constexpr Font kLetters{"Times", 14, true};                      // the figures' letters

// The trapezium of both figures, D C B A on the left and S R Q P on the right, with the
// arrowheads that mark its parallel sides.
const std::vector<QPoint> kTrapezium = {{50, 25}, {150, 25}, {190, 105}, {20, 105}};
const Draw parallelMarks[] = {draw::line(95, 20, 105, 25), draw::line(95, 30, 105, 25), draw::line(95, 100, 105, 105),
                        draw::line(95, 110, 105, 105)};

} // namespace

Revision4::Revision4() : Page(spec()) {}

const PageSpec& Revision4::spec() {
    static const PageSpec page{
        .className = "Revision4",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle3", {26, 251, 295, 200}, kBoxFill, false),
            text("StaticText2", {32, 358, 289, 48}, kHelv12, noteBlue(),
                 "[There is no special formula for the perimeter of a trapezium. It follows the general formula for all polygons.]", "Rectangle3"),
            text("StaticText3", {32, 258, 241, 58}, kHelv12, kBrown,
                 "Perimeter of the trapezium \r"
                 "       = Sum of all the 4 sides\r"
                 "       = AB + BC + CD + DA\r"
                 "  ", "Rectangle3"),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Trapeziums"),
            continueButton(),
            text("StaticText1", {28, 202, 253, 18}, kHelv12Bold, titleGreen(),
                 "Consider the Trapezium ABCD.", nullptr, true),
            text("StaticText9", {32, 316, 295, 30}, kHelv12Bold, titleGreen(),
                 "Perimeter of a trapezium \r"
                 "                      = Sum of the 4 sides"),
            text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(),
                 "Consider the Trapezium PQRS."),
            box("Rectangle5", {363, 251, 295, 200}, kBoxFill, false),
            text("StaticText12", {370, 258, 288, 28}, kHelv12, kBrown,
                 "Area of Trapezium \r"
                 "        =  Area of Triangle PQS + Area of Triangle QRS", "Rectangle5"),
            text("StaticText5", {398, 291, 229, 17}, kHelv12, kBrown,
                 "=    x PQ x SH +     x SR x KQ", "Rectangle5"),
            text("StaticText26", {491, 297, 5, 9}, kHalf, black(),
                 "2", "StaticText5"),
            text("StaticText28", {409, 297, 5, 9}, kHalf, black(),
                 "2", "StaticText5"),
            text("StaticText7", {398, 311, 174, 17}, kHelv12, kBrown,
                 "=    x a x h  +     x b x h", "Rectangle5"),
            text("StaticText30", {410, 319, 5, 9}, kHalf, black(),
                 "2", "StaticText7"),
            text("StaticText6", {474, 319, 5, 9}, kHalf, black(),
                 "2", "StaticText7"),
            text("StaticText27", {491, 288, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText29", {409, 288, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText31", {410, 310, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText8", {474, 310, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText11", {398, 331, 174, 17}, kHelv12, kBrown,
                 "=    (a + b) x h", "Rectangle5"),
            text("StaticText14", {410, 339, 5, 9}, kHalf, black(),
                 "2", "StaticText11"),
            text("StaticText16", {410, 330, 5, 9}, kHalfTop, black(),
                 "1", "Rectangle5"),
            text("StaticText13", {371, 358, 287, 29}, kHelv12, noteBlue(),
                 "Note:  a and b are the parallel sides and\r"
                 "            h is the height of the trapezium.", "Rectangle5"),
            text("StaticText17", {414, 421, 241, 24}, kHelv12Bold, titleGreen(),
                 "=   (Sum of parallel sides) x Height", "Rectangle5"),
            text("StaticText32", {425, 429, 10, 9}, kBoldHalf, titleGreen(),
                 "2", "StaticText17"),
            text("StaticText33", {425, 418, 10, 14}, kBoldHalfTop, titleGreen(),
                 "1", "Rectangle5"),
            text("StaticText19", {485, 331, 164, 15}, kHelv11, noteBlue(),
                 "[Take out the common factors.]", "Rectangle5"),
            text("StaticText18", {371, 402, 294, 21}, kHelv12Bold, titleGreen(),
                 "Area of trapezium "),
            text("StaticText4", {397, 219, 252, 31}, kHelv12Bold, kBrown,
                 "The line SQ divides the trapezium into two triangles.\r"),
            text("StaticText20", {31, 414, 295, 22}, kHelv12Bold, titleGreen(),
                 "Perimeter of a polygon = Sum of all its sides."),
        },
        .firstMarker = "StaticText1",
        .steps = {
            /* 1 */ {{reveal("StaticText3"), reveal("Rectangle3")}, "StaticText3"},
            /* 2 */ {{reveal("StaticText9")}, "StaticText9"},
            /* 3 */ {{reveal("StaticText2"), reveal("StaticText20")}, "StaticText2"},
            // The trapezium PQRS, in the area's first colour, black; a and b name its parallel
            // sides.
            /* 4 */ {{drawOn("Canvas2", {draw::polygon(kTrapezium), parallelMarks[0], parallelMarks[1],
                                         parallelMarks[2], parallelMarks[3], draw::font(kLetters),
                                         draw::text("P", 18, 119), draw::text("Q", 190, 119),
                                         draw::text("R", 148, 20), draw::text("S", 48, 20),
                                         draw::text("b", 95, 16), draw::text("a", 100, 122)}),
                      reveal("StaticText10")}, "StaticText10"},
            // The diagonal SQ.
            /* 5 */ {{drawOn("Canvas2", {draw::colour(toolkit::rgb(0, 0, 220)), draw::line(50, 25, 190, 105)}),
                      reveal("StaticText4")}, "StaticText4"},
            // The triangles PQS and QRS shaded; the inner strokes of the parallel marks, which
            // the shading covers, drawn again.
            /* 6 */ {{reveal("StaticText12"), reveal("Rectangle5"),
                      drawOn("Canvas2", {draw::colour(toolkit::rgb(220, 180, 220)),
                                         draw::fillPolygon({{51, 28}, {22, 104}, {185, 104}}),
                                         draw::colour(toolkit::rgb(250, 180, 220)),
                                         draw::fillPolygon({{53, 27}, {186, 102}, {149, 27}}),
                                         draw::colour(Qt::black), draw::line(95, 100, 105, 105),
                                         draw::line(95, 30, 105, 25)})},
                     "StaticText12"},
            // The heights SH and KQ (on SR produced) with their right angles, and their letters in
            // the letters' font that step 4 left on the area.
            /* 7 */ {{drawOn("Canvas2", {draw::colour(toolkit::rgb(140, 140, 140)), draw::line(50, 26, 50, 104),
                                         draw::line(50, 95, 60, 95), draw::line(60, 95, 60, 104),
                                         draw::colour(toolkit::rgb(150, 150, 150)), draw::line(151, 25, 190, 25),
                                         draw::line(190, 25, 190, 104), draw::line(180, 35, 190, 35),
                                         draw::line(180, 25, 180, 35), draw::colour(toolkit::rgb(0, 0, 245)),
                                         draw::text("h", 53, 70), draw::text("h", 193, 70),
                                         draw::text("K", 190, 20), draw::text("H", 48, 118)}),
                      reveal("StaticText5"), reveal("StaticText26"), reveal("StaticText27"), reveal("StaticText28"),
                      reveal("StaticText29")},
                     "StaticText5"},
            /* 8 */ {{reveal("StaticText6"), reveal("StaticText7"), reveal("StaticText8"), reveal("StaticText30"),
                      reveal("StaticText31")},
                     "StaticText7"},
            /* 9 */ {{reveal("StaticText11"), reveal("StaticText14"), reveal("StaticText16"), reveal("StaticText19")},
                     "StaticText11"},
            /* 10 */ {{reveal("StaticText13")}, "StaticText13"},
            /* 11 */ {{reveal("StaticText17"), reveal("StaticText18"), reveal("StaticText32"), reveal("StaticText33")}},
        },
        // The trapezium ABCD with its parallel marks and letters.
        .canvas1 = {draw::polygon(kTrapezium), parallelMarks[0], parallelMarks[1], parallelMarks[2], parallelMarks[3],
                    draw::font(kLetters), draw::text("A", 18, 119), draw::text("B", 190, 119),
                    draw::text("C", 150, 20), draw::text("D", 50, 20)},
    };
    return page;
}
