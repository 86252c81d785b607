// Revision1's layout, reveal steps and drawings. Figures are drawn at 30 pixels to the
// centimetre: the rectangle is 150 by 90, the square 90 by 90, a unit square 30 by 30.
#include "ui/tutorial/rectangles/revision1.h"

#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);         // the figure's data and the working
const QColor kExponentGreen = toolkit::rgb(0x2f, 0x8b, 0x20);  // the raised 2 of "(Length)"
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kSquareGreen = toolkit::rgb(0x00, 0xc8, 0x00);    // the unit squares
const toolkit::Font kLetters{"Times", 14, true};

// One unit-square grid, row by row from the top, left to right: each square outlined in the
// area's current colour (black, as the grid finds it) and filled green inside.
DrawList unitSquares(int firstColumn, int lastColumn) {
    DrawList list;
    for (int y = 25; y <= 85; y += 30) {
        for (int x = firstColumn; x <= lastColumn; x += 30) {
            list.push_back(draw::rect(x, y, 30, 30));
            list.push_back(draw::colour(kSquareGreen));
            list.push_back(draw::fillRect(x + 1, y + 1, 28, 28));
            list.push_back(draw::colour(Qt::black));
        }
    }
    return list;
}

// The numbers 1, 2, ... of a grid's squares in reading order, in the area's current font and
// colour: a one-digit number 11 pixels into its square, a two-digit one 8, 20 below its top.
DrawList numberSquares(int firstColumn, int columns) {
    static const char* const kNumbers[] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                           "9", "10", "11", "12", "13", "14", "15"};
    DrawList list;
    int n = 1;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < columns; ++c, ++n) {
            const int x = firstColumn + 30 * c;
            const int y = 25 + 30 * row;
            list.push_back(draw::text(kNumbers[n - 1], x + (n < 10 ? 11 : 8), y + 20));
        }
    }
    return list;
}

// A list made of several, in order.
DrawList joined(std::initializer_list<DrawList> parts) {
    DrawList list;
    for (const DrawList& part : parts) list.insert(list.end(), part.begin(), part.end());
    return list;
}

} // namespace

Revision1::Revision1() : Page(spec()) {}

const PageSpec& Revision1::spec() {
    static const PageSpec page{
        .className = "Revision1",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {361, 356, 297, 113}, kBoxFill, false),
            text("StaticText16", {618, 429, 9, 12}, kHelv10Bold, kExponentGreen, "2", "Rectangle6"),
            box("Rectangle4", {26, 356, 295, 113}, kBoxFill, false),
            text("StaticText4", {32, 360, 283, 36}, kHelv12Bold, kBrown,
                 "Each green square = 1 cm by 1 cm\r                                 = 1 cm    (1 sq unit)",
                 "Rectangle4"),
            text("StaticText5", {180, 371, 9, 12}, kHelv10Bold, kBrown, "2", "StaticText4"),
            box("Rectangle3", {26, 248, 295, 100}, kBoxFill, false),
            text("StaticText3", {32, 253, 234, 87}, kHelv12, kBrown,
                 "Perimeter of Rectangle ABCD\r         = Total length of 4 sides\r         = AB + BC + CD + DA\r"
                 "         = AB + CD + BC + DA\r         = 2 Length + 2 Breadth\r         = 2(Length + Breadth)",
                 "Rectangle3"),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            title(258, 7, "Rectangles && Squares"),
            continueButton(),
            text("StaticText1", {28, 203, 224, 18}, kHelv12Bold, titleGreen(), "Consider the Rectangle ABCD.",
                 nullptr, true),
            text("StaticText2", {32, 219, 241, 42}, kHelv12Bold, kBrown,
                 "Length,  AB = CD = 5 cm\rBreadth, BC = AD = 3 cm", nullptr, true),
            text("StaticText6", {37, 387, 298, 77}, kHelv12, kBrown,
                 "Area of Rectangle ABCD\r    = Number of sq units that will cover the rectangle\r"
                 "    = 5 squares x 3 rows\r    = 5 x 3\r    = 15 cm\r   "),
            text("StaticText7", {94, 433, 9, 12}, kHelv10, kBrown, "2", "StaticText6"),
            text("StaticText20", {128, 424, 164, 15}, kHelv11, noteBlue(), "[Length x Breadth.]", "StaticText6"),
            text("StaticText8", {31, 331, 295, 16}, kHelv12Bold, titleGreen(),
                 "Perimeter of rectangle = 2(Length + Breadth)"),
            text("StaticText9", {32, 453, 295, 16}, kHelv12Bold, titleGreen(), "Area of rectangle = Length x Breadth"),
            text("StaticText10", {393, 203, 213, 18}, kHelv12Bold, titleGreen(), "Consider the Square PQRS."),
            text("StaticText11", {397, 219, 252, 30}, kHelv12Bold, kBrown,
                 "A square is a special rectangle.\rLength,  PQ = QR = RS = PS = 3 cm"),
            box("Rectangle5", {361, 248, 297, 100}, kBoxFill, false),
            text("StaticText12", {371, 256, 234, 87}, kHelv12, kBrown,
                 "Perimeter of Square PQRS\r         = 4 x Length\r         = 4 x 3\r         = 12 cm", "Rectangle5"),
            text("StaticText13", {366, 329, 295, 16}, kHelv12Bold, titleGreen(), "Perimeter of square = 4 x Length"),
            text("StaticText17", {378, 361, 290, 77}, kHelv12, kBrown,
                 "Area of Square PQRS\r    = Number of sq units that will cover the square\r"
                 "    = 3 rows of 3 squares each\r    = 3 x 3\r    = 9 cm\r   "),
            // Marked visible in the layout: it comes into view with its host.
            text("StaticText18", {428, 407, 9, 12}, kHelv10, kBrown, "2", "StaticText17", true),
            text("StaticText14", {365, 432, 295, 16}, kHelv12Bold, titleGreen(),
                 "Area of square = Length x Length = (Length)"),
            text("StaticText19", {365, 451, 295, 16}, kHelv12Bold, titleGreen(), "Length of square = √Area"),
            bar("Line1", 481, 451, 508, titleGreen(), false),
        },
        .firstMarker = "StaticText2",
        .steps = {
            /* 1 */ {{reveal("Rectangle3"), reveal("StaticText3")}, "StaticText3"},
            /* 2 */ {{reveal("StaticText8")}, "StaticText8"},
            // The rectangle's 15 unit squares, drawn before the texts show.
            /* 3 */ {{drawOn("Canvas1", unitSquares(40, 160)), reveal("Rectangle4"), reveal("StaticText4"),
                      reveal("StaticText5")}, "StaticText4"},
            /* 4 */ {{reveal("StaticText6"), reveal("StaticText7"),
                      drawOn("Canvas1", joined({{draw::font({"Helvetica", 12}), draw::colour(Qt::white)},
                                                numberSquares(40, 5)}))},
                     "StaticText6"},
            /* 5 */ {{reveal("StaticText20")}, "StaticText20"},
            /* 6 */ {{reveal("StaticText9")}, "StaticText9"},
            // The square PQRS with its letters and its sides.
            /* 7 */ {{drawOn("Canvas2", {draw::colour(Qt::black), draw::rect(70, 25, 90, 90), draw::font(kLetters),
                                         draw::text("P", 58, 125), draw::text("Q", 165, 125),
                                         draw::text("R", 165, 25), draw::text("S", 58, 25),
                                         draw::text("3 cm", 105, 128), draw::text("3 cm", 165, 75)}),
                      reveal("StaticText10"), reveal("StaticText11")},
                     "StaticText11"},
            /* 8 */ {{reveal("Rectangle5"), reveal("StaticText12")}, "StaticText12"},
            /* 9 */ {{reveal("StaticText13")}, "StaticText13"},
            // The square's 9 unit squares, then its texts, then the numbers: in Helvetica 12 with
            // the bold that step 7 left on the area, so they come out bold.
            /* 10 */ {{drawOn("Canvas2", unitSquares(70, 130)), reveal("Rectangle6"), reveal("StaticText17"),
                       reveal("StaticText18"),
                       drawOn("Canvas2", joined({{draw::typeface("Helvetica", 12), draw::colour(Qt::white)},
                                                 numberSquares(70, 3)}))},
                      "StaticText17"},
            /* 11 */ {{reveal("StaticText14"), reveal("StaticText16")}, "StaticText14"},
            /* 12 */ {{reveal("StaticText19"), reveal("Line1")}},
        },
        // The rectangle ABCD with its corner letters and its sides.
        .canvas1 = {draw::colour(Qt::black), draw::rect(40, 25, 150, 90), draw::font(kLetters),
                    draw::text("A", 28, 125), draw::text("B", 195, 125), draw::text("C", 195, 25),
                    draw::text("D", 28, 25), draw::text("5 cm", 105, 128), draw::text("3 cm", 195, 75)},
    };
    return page;
}
