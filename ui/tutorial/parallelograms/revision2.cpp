// Revision2's layout, reveal steps, drawings and the slide. Figures are drawn at 20 pixels to
// the centimetre in 240 by 145 areas: ABCD on Canvas1, PQRS on Canvas2, where A and P stand at
// (20, 105), B and Q at (140, 105), C and R at (200, 25), D and S at (80, 25), the foot T of the
// height from S at (80, 105), and U, where T comes to lie once the triangle has slid, at
// (200, 105).
#include "ui/tutorial/parallelograms/revision2.h"

#include "ui/tutorial/engine/templates.h"
#include "ui/toolkit/controls.h"

#include <QPolygon>

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the figure's data and the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kOrange = toolkit::rgb(0xff, 0x96, 0x00);  // the sliding triangle
const QColor kRed = toolkit::rgb(0xdc, 0x00, 0x00);     // the letters T and U
const QColor kGrey = toolkit::rgb(0x96, 0x96, 0x96);    // the height, the right angle, the old sides
const toolkit::Font kLetters{"Times", 14, true};

// Where steps 6 and 7 put the vertex lists.
const std::vector<QPoint> kTriangle = {{80, 25}, {80, 105}, {20, 105}};             // S, T, P
const std::vector<QPoint> kStays = {{80, 25}, {200, 25}, {140, 105}, {80, 105}};    // S, R, Q, T
const std::vector<QPoint> kTriangleFill = {{79, 29}, {79, 104}, {23, 104}};

template <std::size_t N>
void fill(std::array<int, N>& list, const std::vector<QPoint>& vertices) {
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        list[2 * i + 1] = vertices[i].x();
        list[2 * i + 2] = vertices[i].y();
    }
}

// The polygon of a vertex list; none while the list holds no vertices yet (all zeros), so that
// nothing is drawn for it rather than a dot at the corner.
template <std::size_t N>
QPolygon polygonOf(const std::array<int, N>& list) {
    bool any = false;
    for (int v : list) any = any || v != 0;
    QPolygon p;
    if (!any) return p;
    for (std::size_t i = 1; i + 1 < N; i += 2) p << QPoint(list[i], list[i + 1]);
    return p;
}

} // namespace

Revision2::Revision2() : Page(spec()) {}

const PageSpec& Revision2::spec() {
    static const PageSpec page{
        .className = "Revision2",
        .kind = PageKind::RevisionPage,
        .rows = {
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", true),
            title(258, 7, "Parallelograms"),
            continueButton(),
            backButton(),
            closeButton(),
            nextButton(true),
            box("Rectangle6", {363, 365, 297, 108}, kBoxFill, false),
            text("StaticText13", {368, 370, 279, 18}, kHelv12Bold, titleGreen(), "Note:", "Rectangle6"),
            text("StaticText9", {375, 442, 278, 16}, kHelv12, titleGreen(), "Base of parallelogram = Area ÷ Height",
                 "Rectangle6"),
            box("Rectangle4", {26, 365, 295, 108}, kBoxFill, false),
            box("Rectangle3", {26, 249, 295, 108}, kBoxFill, false),
            text("StaticText3", {32, 254, 234, 87}, kHelv12, kBrown,
                 "Perimeter of Parallelogram ABCD\r"
                 "         = AB + CD + BC + AD\r"
                 "         = 2 x AB + 2 x BC\r"
                 "         = 2 x 6 + 2 x 5\r"
                 "         = 12 + 10\r"
                 "         = 22 cm",
                 "Rectangle3"),
            text("StaticText1", {28, 203, 253, 18}, kHelv12Bold, titleGreen(), "Consider the Parallelogram ABCD.",
                 nullptr, true),
            text("StaticText2", {32, 220, 241, 42}, kHelv12Bold, kBrown,
                 "Opposite sides: AB = CD = 6 cm\rOpposite sides: BC = AD = 5 cm", nullptr, true),
            text("StaticText8", {32, 340, 295, 16}, kHelv12Bold, titleGreen(),
                 "Perimeter of parallelogram = Sum of 4 sides"),
            text("StaticText10", {393, 203, 279, 18}, kHelv12Bold, titleGreen(), "Consider the Parallelogram PQRS."),
            text("StaticText11", {397, 218, 252, 32}, kHelv12Bold, kBrown, "Base, PQ = RS = 6 cm\rHeight, ST = 4 cm\r"),
            box("Rectangle5", {363, 249, 295, 108}, kBoxFill, false),
            text("StaticText12", {371, 269, 270, 36}, kHelv12, kBrown,
                 "The Rectangle RSTU has the same area as the Parallelogram PQRS.", "Rectangle5"),
            text("StaticText19", {368, 254, 279, 18}, kHelv12Bold, titleGreen(),
                 "We move the orange triangle to the right.", "Rectangle5"),
            text("StaticText5", {371, 301, 270, 56}, kHelv12, kBrown,
                 "Area of the parallelogram = Area of the rectangle\r"
                 "                                          = Length x Breadth\r"
                 "                                          = 6 x 4\r"
                 "                                          = 24 cm",
                 "Rectangle5"),
            text("StaticText7", {554, 335, 9, 12}, kHelv10, kBrown, "2", "StaticText5"),
            text("StaticText17", {368, 383, 295, 35}, kHelv12, kBrown,
                 "Length of rectangle = Base of the parallelogram\r"
                 "Breadth of rectangle = Height of the parallelogram\r"
                 "   "),
            text("StaticText14", {368, 427, 295, 16}, kHelv12Bold, titleGreen(), "Area of parallelogram = Base x Height"),
            timer("Timer1", 10, &Revision2::Timer1_Action),
            text("StaticText16", {368, 414, 295, 16}, kHelv12, titleGreen(), "Therefore,"),
            text("StaticText4", {32, 370, 293, 71}, kHelv12, kBrown,
                 "Perimeter of parallelogram ABCD\r"
                 "         = 2 x AB + 2 x BC\r"
                 "         = 2(AB + BC)\r"
                 "         = 2(Sum of 2 adjacent sides)"),
            text("StaticText6", {32, 437, 295, 33}, kHelv12Bold, titleGreen(),
                 "Perimeter of parallelogram \r       = 2(Sum of 2 adjacent sides)"),
            text("StaticText18", {368, 457, 295, 16}, kHelv12, titleGreen(), "Height of parallelogram = Area ÷ Base"),
        },
        .firstMarker = "StaticText2",
        .steps = {
            /* 1 */ {{reveal("StaticText3"), reveal("Rectangle3")}, "StaticText3"},
            /* 2 */ {{reveal("StaticText8")}, "StaticText8"},
            /* 3 */ {{reveal("StaticText4"), reveal("Rectangle4")}, "StaticText4"},
            /* 4 */ {{reveal("StaticText6")}, "StaticText6"},
            // The parallelogram PQRS. Its letters and its base are the paint's, from now on; the
            // letters' font stays on the area for the "U" at the end of the slide.
            /* 5 */ {{reveal("StaticText10"),
                      drawOn("Canvas2", {draw::colour(Qt::black),
                                         draw::polygon({{80, 25}, {200, 25}, {140, 105}, {20, 105}}),
                                         draw::font(kLetters)})},
                     "StaticText10"},
            // The height ST cuts PQRS into the triangle S, T, P and the part S, R, Q, T, which the
            // paint outlines from now on with the height's labels; the height itself shows grey
            // over the edge the two outlines share.
            /* 6 */ {{reveal("StaticText11"), drawing(&Revision2::setOutlineLists),
                      drawOn("Canvas2", {draw::colour(kGrey), draw::line(80, 25, 80, 105)})},
                     "StaticText11"},
            // The triangle turns orange and slides to the right. "Continue" waits from the press
            // on, so that a quick second press cannot run the next step over the moving triangle.
            /* 7 */ {{reveal("StaticText19"), reveal("Rectangle5"), drawing(&Revision2::setFillList),
                      waitForAnimation(), runTimer("Timer1")},
                     "StaticText19"},
            // The part that stayed turns orange too: the rectangle RSTU is orange all over.
            /* 8 */ {{reveal("StaticText12"),
                      drawOn("Canvas2", {draw::colour(kOrange),
                                         draw::fillPolygon({{81, 26}, {81, 104}, {140, 104}, {200, 26}})})},
                     "StaticText12"},
            /* 9 */ {{reveal("StaticText5"), reveal("StaticText7")}, "StaticText5"},
            /* 10 */ {{reveal("Rectangle6"), reveal("StaticText13"), reveal("StaticText17")}, "StaticText17"},
            /* 11 */ {{reveal("StaticText14"), reveal("StaticText16")}, "StaticText14"},
            /* 12 */ {{reveal("StaticText9"), reveal("StaticText18")}},
        },
        // The parallelogram ABCD with its letters and its sides.
        .canvas1 = {draw::polygon({{80, 25}, {200, 25}, {140, 105}, {20, 105}}),
                    draw::font(kLetters),
                    draw::text("A", 20, 120), draw::text("B", 145, 118), draw::text("C", 195, 20),
                    draw::text("D", 75, 20), draw::text("6 cm", 73, 120), draw::text("5 cm", 175, 78)},
    };
    return page;
}

void Revision2::Canvas2_Paint(DrawingContext& g) {
    g.ForeColor = Qt::black;
    if (const QPolygon p = polygonOf(Points); !p.isEmpty()) g.DrawPolygon(p);
    if (const QPolygon p = polygonOf(Points2); !p.isEmpty()) g.DrawPolygon(p);
    g.ForeColor = kOrange;
    if (const QPolygon p = polygonOf(Points3); !p.isEmpty()) g.FillPolygon(p);
    // PQRS's letters and its base from step 5 on; from step 6 on also the height's length, its
    // foot T and the right angle there.
    if (shown("StaticText10")) {
        g.ForeColor = Qt::black;
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 14;
        g.Bold = true;
        g.DrawString(QStringLiteral("P"), 20, 120);
        g.DrawString(QStringLiteral("Q"), 138, 118);
        g.DrawString(QStringLiteral("R"), 195, 20);
        g.DrawString(QStringLiteral("S"), 75, 20);
        g.DrawString(QStringLiteral("6 cm"), 125, 20);
        if (shown("StaticText11")) {
            g.DrawString(QStringLiteral("4 cm"), 85, 70);
            g.ForeColor = kRed;
            g.DrawString(QStringLiteral("T"), 76, 118);
            g.ForeColor = kGrey;
            g.DrawLine(81, 95, 90, 95);
            g.DrawLine(90, 95, 90, 104);
        }
    }
}

// The area paints again at once, from the new lists; what the steps drew on its ink stays.
void Revision2::setOutlineLists() {
    fill(Points, kTriangle);
    fill(Points2, kStays);
    area("Canvas2").update();
}

void Revision2::setFillList() {
    fill(Points3, kTriangleFill);
    area("Canvas2").update();
}

void Revision2::Timer1_Action() {
    beginAnimation();
    // Along x only: the y values are written again as steps 6 and 7 gave them.
    Points[1] += 1, Points[2] = 25, Points[3] += 1, Points[4] = 105, Points[5] += 1, Points[6] = 105;
    Points3[1] += 1, Points3[2] = 29, Points3[3] += 1, Points3[4] = 104, Points3[5] += 1, Points3[6] = 104;
    // The area shows the triangle at its new place before the tick goes on.
    repaintNow("Canvas2");
    if (Points[3] != kSlideEndX) return;

    // The triangle stands on QU: the slide is over.
    timerControl("Timer1").setMode(toolkit::Timer::Mode::Off);
    endAnimation();
    // Where the triangle came from, and the corner it has made; "U" in the letters' font that
    // step 5 left on the area.
    DrawingContext& g = ink("Canvas2");
    g.ForeColor = kGrey;
    g.DrawLine(20, 105, 79, 26);
    g.DrawLine(20, 105, 79, 105);
    g.ForeColor = kRed;
    g.DrawString(QStringLiteral("U"), 196, 118);
}
