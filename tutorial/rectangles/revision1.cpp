// Revision1's layout, reveal steps and drawings. Figures are drawn at 30 pixels to the
// centimetre: the rectangle is 150 by 90, the square 90 by 90, a unit square 30 by 30.
#include "tutorial/rectangles/revision1.h"

#include "tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);         // the figure's data and the working
const QColor kExponentGreen = toolkit::rgb(0x2f, 0x8b, 0x20);  // the raised 2 of "(Length)"
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kSquareGreen = toolkit::rgb(0x00, 0xc8, 0x00);    // the unit squares

// One unit-square grid, row by row from the top, left to right: each square outlined in the
// current colour (black) and filled green inside.
void unitSquares(DrawingContext& g, int firstColumn, int lastColumn) {
    for (int y = 25; y <= 85; y += 30) {
        for (int x = firstColumn; x <= lastColumn; x += 30) {
            g.DrawRect(x, y, 30, 30);
            g.ForeColor = kSquareGreen;
            g.FillRect(x + 1, y + 1, 28, 28);
            g.ForeColor = Qt::black;
        }
    }
}

// The numbers 1, 2, ... of a grid's squares in reading order, in the context's current style.
void numberSquares(DrawingContext& g, int firstColumn, int columns) {
    int n = 1;
    for (int row = 0; row < 3; ++row) {
        for (int c = 0; c < columns; ++c, ++n) {
            const int x = firstColumn + 30 * c;
            const int y = 25 + 30 * row;
            g.DrawString(QString::number(n), x + (n < 10 ? 11 : 8), y + 20);
        }
    }
}

} // namespace

Revision1::Revision1() : Page(spec()) {}

const PageSpec& Revision1::spec() {
    static const PageSpec page{
        .className = "Revision1",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {361, 356, 297, 113}, kBoxFill, false),
            text("StaticText16", {617, 429, 9, 12}, kHelv10Bold, kExponentGreen, "2", "Rectangle6"),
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
            /* 3 */ {{drawing(&Revision1::drawRectangleGrid), reveal("Rectangle4"), reveal("StaticText4"),
                      reveal("StaticText5")}, "StaticText4"},
            /* 4 */ {{reveal("StaticText6"), reveal("StaticText7"), drawing(&Revision1::numberRectangle)},
                     "StaticText6"},
            /* 5 */ {{reveal("StaticText20")}, "StaticText20"},
            /* 6 */ {{reveal("StaticText9")}, "StaticText9"},
            /* 7 */ {{drawing(&Revision1::drawSquare), reveal("StaticText10"), reveal("StaticText11")},
                     "StaticText11"},
            /* 8 */ {{reveal("Rectangle5"), reveal("StaticText12")}, "StaticText12"},
            /* 9 */ {{reveal("StaticText13")}, "StaticText13"},
            /* 10 */ {{drawing(&Revision1::drawSquareGrid), reveal("Rectangle6"), reveal("StaticText17"),
                       reveal("StaticText18"), drawing(&Revision1::numberSquare)}, "StaticText17"},
            /* 11 */ {{reveal("StaticText14"), reveal("StaticText16")}, "StaticText14"},
            /* 12 */ {{reveal("StaticText19"), reveal("Line1")}},
        },
    };
    return page;
}

void Revision1::Canvas1_Paint(DrawingContext& g) {
    g.ForeColor = Qt::black;
    g.DrawRect(40, 25, 150, 90);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    g.Bold = true;
    g.DrawString(QStringLiteral("A"), 28, 125);
    g.DrawString(QStringLiteral("B"), 195, 125);
    g.DrawString(QStringLiteral("C"), 195, 25);
    g.DrawString(QStringLiteral("D"), 28, 25);
    g.DrawString(QStringLiteral("5 cm"), 105, 128);
    g.DrawString(QStringLiteral("3 cm"), 195, 75);
}

void Revision1::drawRectangleGrid() { unitSquares(ink("Canvas1"), 40, 160); }

void Revision1::numberRectangle() {
    DrawingContext& g = ink("Canvas1");
    g.TextFont = QStringLiteral("Helvetica");
    g.ForeColor = Qt::white;
    g.TextSize = 12;
    g.Bold = false;
    numberSquares(g, 40, 5);
}

void Revision1::drawSquare() {
    DrawingContext& g = ink("Canvas2");
    g.ForeColor = Qt::black;
    g.DrawRect(70, 25, 90, 90);
    g.TextFont = QStringLiteral("Times");
    g.Bold = true;
    g.TextSize = 14;
    g.DrawString(QStringLiteral("P"), 58, 125);
    g.DrawString(QStringLiteral("Q"), 165, 125);
    g.DrawString(QStringLiteral("R"), 165, 25);
    g.DrawString(QStringLiteral("S"), 58, 25);
    g.DrawString(QStringLiteral("3 cm"), 105, 128);
    g.DrawString(QStringLiteral("3 cm"), 165, 75);
}

void Revision1::drawSquareGrid() { unitSquares(ink("Canvas2"), 70, 130); }

void Revision1::numberSquare() {
    DrawingContext& g = ink("Canvas2");
    g.TextFont = QStringLiteral("Helvetica");
    g.TextSize = 12;
    g.ForeColor = Qt::white;
    // Bold stays as the square's letters left it: these numbers come out bold.
    numberSquares(g, 70, 3);
}
