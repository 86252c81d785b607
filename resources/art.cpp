#include "resources/art.h"

#include "graphics/fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QRadialGradient>
#include <cmath>

namespace art {
namespace {

// ---- The common style ----

const QColor kInk(34, 34, 34);           // outlines
const QColor kHiddenInk(96, 96, 96);     // hidden edges
const QColor kShade(206, 226, 246);      // shaded parts of plane figures
const QColor kTop(236, 243, 251);        // lit faces of solids
const QColor kSide(214, 229, 246);       // faces turned half away
const QColor kDark(196, 215, 238);       // faces turned furthest away
const QColor kWater(168, 206, 240);      // water
const QColor kPicture(250, 240, 206);    // the mounted picture

constexpr double kPi = 3.14159265358979323846;

// A point on the pixel grid: lines of one pixel stay crisp with antialiasing on.
QPointF pt(double x, double y) { return {x + 0.5, y + 0.5}; }

QPen inkPen(double width = 1.0) {
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen hiddenPen() {
    QPen pen(kHiddenInk, 1.0);
    pen.setDashPattern({3, 2});
    return pen;
}

// A light construction line: heights and sides produced.
QPen helperPen() {
    QPen pen(QColor(70, 70, 70), 1.0);
    pen.setDashPattern({2, 2});
    return pen;
}

// Where the picture being drawn goes: its image, or (while record() runs) a recording of its
// paint commands.
QPicture*& recordingInto() {
    static QPicture* target = nullptr;
    return target;
}

// A picture being drawn: an image with a painter on it, or a recording of the same paint
// commands. Every drawing is given in the picture's own pixels. A recording keeps what the
// image would show: it clips itself to the picture's rectangle, lays the white ground first and
// holds the letters as outlines, not as text.
class Art {
public:
    Art(int width, int height, bool transparent = false) {
        if (QPicture* into = recordingInto()) {
            recording_ = true;
            p.begin(into);
            p.setClipRect(QRect(0, 0, width, height));
            if (!transparent) p.fillRect(QRect(0, 0, width, height), Qt::white);
        } else {
            image_ = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
            image_.fill(transparent ? QColor(Qt::transparent) : QColor(Qt::white));
            p.begin(&image_);
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setPen(inkPen());
        p.setBrush(Qt::NoBrush);
    }
    QImage finish() {
        p.end();
        return image_;
    }

    void line(double x1, double y1, double x2, double y2, const QPen& pen = inkPen()) {
        p.setPen(pen);
        p.drawLine(pt(x1, y1), pt(x2, y2));
    }
    void polygon(std::initializer_list<QPointF> points, const QColor& fill, const QPen& pen = inkPen()) {
        QPolygonF poly;
        for (const QPointF& q : points) poly << pt(q.x(), q.y());
        p.setPen(pen);
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawPolygon(poly);
        p.setBrush(Qt::NoBrush);
    }
    // A vertex letter, left end of its baseline at (x, y).
    void letter(const QString& text, double x, double y, double size = 11, bool italic = false) {
        p.setPen(kInk);
        const QFont font = fonts::font(QStringLiteral("Times"), size, false, italic);
        if (!recording_) {
            p.setFont(font);
            p.drawText(QPointF(x, y), text);
            return;
        }
        QPainterPath outline;
        outline.addText(QPointF(x, y), font, text);
        const QBrush brush = p.brush();
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPath(outline);
        p.setBrush(brush);
        p.setPen(kInk);
    }
    // The right-angle mark at corner c between the directions towards a and b.
    void rightAngle(QPointF c, QPointF a, QPointF b, double size = 5) {
        auto unit = [](QPointF v) {
            const double len = std::hypot(v.x(), v.y());
            return QPointF(v.x() / len, v.y() / len);
        };
        const QPointF u = unit(a - c) * size, v = unit(b - c) * size;
        p.setPen(inkPen(0.8));
        QPolygonF mark;
        mark << pt((c + u).x(), (c + u).y()) << pt((c + u + v).x(), (c + u + v).y())
             << pt((c + v).x(), (c + v).y());
        p.drawPolyline(mark);
    }
    void dot(double x, double y, double r = 1.6) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(pt(x, y), r, r);
        p.setBrush(Qt::NoBrush);
    }
    // Part of an ellipse about (cx, cy), angles in degrees counter-clockwise from 3 o'clock.
    void arc(double cx, double cy, double rx, double ry, double from, double span,
             const QPen& pen = inkPen()) {
        p.setPen(pen);
        p.drawArc(QRectF(cx - rx + 0.5, cy - ry + 0.5, 2 * rx, 2 * ry), int(from * 16), int(span * 16));
    }
    void ellipse(double cx, double cy, double rx, double ry, const QColor& fill, const QPen& pen = inkPen()) {
        p.setPen(pen);
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawEllipse(QRectF(cx - rx + 0.5, cy - ry + 0.5, 2 * rx, 2 * ry));
        p.setBrush(Qt::NoBrush);
    }
    void fillPath(const QPainterPath& path, const QColor& fill, const QPen& pen = inkPen()) {
        p.setPen(pen);
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        p.drawPath(path.translated(0.5, 0.5));
        p.setBrush(Qt::NoBrush);
    }

    QPainter p;

private:
    bool recording_ = false;
    QImage image_;
};

// A point at an angle (degrees, counter-clockwise from 3 o'clock, y down on screen).
QPointF polar(QPointF centre, double radius, double degrees) {
    const double r = degrees * kPi / 180;
    return {centre.x() + radius * std::cos(r), centre.y() - radius * std::sin(r)};
}

// The foot of the perpendicular from p onto the line through a and b.
QPointF foot(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double t = QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d);
    return a + d * t;
}

// ---- Rectangles and squares ----

// Rectangle ABCD: AB along the bottom with its length below it, AD on the left with the
// breadth just inside it.
QImage Rect1() {
    Art a(120, 98);
    a.polygon({{14, 20}, {108, 20}, {108, 80}, {14, 80}}, kTop);
    a.letter("A", 4, 91);
    a.letter("B", 110, 91);
    a.letter("C", 110, 18);
    a.letter("D", 4, 18);
    return a.finish();
}

// Square EFGH, its side named from inside the left side.
QImage Square1() {
    Art a(120, 98);
    a.polygon({{26, 14}, {94, 14}, {94, 82}, {26, 82}}, kTop);
    a.letter("E", 16, 93);
    a.letter("F", 96, 93);
    a.letter("G", 96, 12);
    a.letter("H", 16, 12);
    return a.finish();
}

// Rectangle ABCD with a square of side x cut as a notch from inside its top edge, so that
// the figure's perimeter gains the notch's two inner sides; the rest is shaded.
QImage Rect2() {
    Art a(120, 98);
    a.polygon({{14, 22}, {40, 22}, {40, 48}, {66, 48}, {66, 22}, {108, 22}, {108, 80}, {14, 80}}, kShade);
    a.letter("x", 50, 45, 12, true);
    a.letter("x", 68, 38, 12, true);
    a.letter("A", 4, 91);
    a.letter("B", 110, 91);
    a.letter("C", 110, 20);
    a.letter("D", 4, 20);
    return a.finish();
}

// A picture mounted on the cardboard BCDE with a border of equal width all round.
QImage Rect3() {
    Art a(120, 98);
    a.polygon({{10, 8}, {98, 8}, {98, 78}, {10, 78}}, kTop);
    a.polygon({{22, 20}, {86, 20}, {86, 66}, {22, 66}}, kPicture);
    a.letter("B", 1, 89);
    a.letter("C", 100, 89);
    a.letter("D", 100, 8);
    a.letter("E", 1, 8);
    return a.finish();
}

// ---- Parallelograms ----

// Parallelogram PQRS with the height ST dropped from S onto PQ.
QImage Parm1() {
    Art a(120, 98);
    const QPointF P(8, 80), Q(74, 80), R(102, 20), S(36, 20), T(36, 80);  // QR clear of its number
    a.polygon({P, Q, R, S}, kTop);
    a.line(S.x(), S.y(), T.x(), T.y(), helperPen());
    a.rightAngle(T, S, Q);
    a.letter("P", 0, 91);
    a.letter("Q", 72, 91);
    a.letter("R", 104, 20);
    a.letter("S", 31, 16);
    a.letter("T", 28, 91);
    return a.finish();
}

// Parallelogram PQRS with the heights ST onto PQ and SU onto QR.
QImage Parm2() {
    Art a(120, 98);
    const QPointF P(18, 80), Q(88, 80), R(106, 20), S(36, 20), T(36, 80);
    const QPointF U = foot(S, Q, R);
    a.polygon({P, Q, R, S}, kTop);
    a.line(S.x(), S.y(), T.x(), T.y(), helperPen());
    a.line(S.x(), S.y(), U.x(), U.y(), helperPen());
    a.rightAngle(T, S, Q);
    a.rightAngle(U, S, R);
    a.letter("P", 10, 91);
    a.letter("Q", 86, 91);
    a.letter("R", 107, 20);
    a.letter("S", 31, 16);
    a.letter("T", 33, 91);
    a.letter("U", U.x() + 4, U.y() + 6);
    return a.finish();
}

// Parallelogram ABCD on the base BC, with the height AH from A onto CB produced and the
// height BK from B onto DC.
QImage Parm3() {
    Art a(120, 98);
    const QPointF A(22, 10), B(38, 66), C(102, 66), D(86, 10), H(22, 66);  // AB clear of the number of BC
    const QPointF K = foot(B, D, C);
    a.polygon({A, B, C, D}, kTop);
    a.line(H.x(), H.y(), B.x(), B.y(), helperPen());
    a.line(A.x(), A.y(), H.x(), H.y(), helperPen());
    a.line(B.x(), B.y(), K.x(), K.y(), helperPen());
    a.rightAngle(H, A, B);
    a.rightAngle(K, B, C);
    a.letter("A", 14, 9);
    a.letter("B", 34, 78);
    a.letter("C", 102, 78);
    a.letter("D", 88, 9);
    a.letter("H", 14, 78);
    a.letter("K", K.x() + 4, K.y() + 2);
    return a.finish();
}

// Parallelogram ABCD with the height DP from D onto AB.
QImage Parm4() {
    Art a(120, 98);
    const QPointF A(12, 24), P(12, 36), B(12, 62), C(84, 70), D(84, 36);
    a.polygon({A, B, C, D}, kTop);
    a.line(D.x(), D.y(), P.x(), P.y(), helperPen());
    a.rightAngle(P, D, B);
    a.letter("A", 2, 24);
    a.letter("P", 2, 40);
    a.letter("B", 2, 70);
    a.letter("C", 88, 77);
    a.letter("D", 87, 34);
    return a.finish();
}

// ---- Triangles ----

// Triangle ABC with the height AD onto BC.
QImage Tri1() {
    Art a(120, 98);
    const QPointF A(44, 8), B(6, 80), C(112, 80), D(44, 80);
    a.polygon({A, B, C}, kTop);
    a.line(A.x(), A.y(), D.x(), D.y(), helperPen());
    a.rightAngle(D, A, C);
    a.letter("A", 40, 7);
    a.letter("B", 1, 92);
    a.letter("C", 110, 92);
    a.letter("D", 41, 92);
    return a.finish();
}

// Triangle XYZ, right-angled at Y, with the height YP onto XZ.
QImage Tri2() {
    Art a(120, 98);
    const QPointF X(26, 6), Y(26, 74), Z(86, 74);  // YZ 4 px over its number
    const QPointF P = foot(Y, X, Z);
    a.polygon({X, Y, Z}, kTop);
    a.line(Y.x(), Y.y(), P.x(), P.y(), helperPen());
    a.rightAngle(Y, X, Z);
    a.rightAngle(P, Y, Z, 4);
    a.letter("X", 16, 10);
    a.letter("Y", 16, 88);
    a.letter("Z", 88, 88);
    a.letter("P", P.x() - 6, P.y() - 6);
    return a.finish();
}

// Triangle XYZ, obtuse at Y, with the heights XP onto ZY produced and YQ onto XZ.
QImage Tri3() {
    Art a(120, 98);
    const QPointF X(22, 8), P(22, 72), Y(48, 72), Z(112, 72);  // ZY 4 px over the numbers under it
    const QPointF Q = foot(Y, X, Z);
    a.polygon({X, Y, Z}, kTop);
    a.line(P.x(), P.y(), Y.x(), Y.y(), helperPen());
    a.line(X.x(), X.y(), P.x(), P.y(), helperPen());
    a.line(Y.x(), Y.y(), Q.x(), Q.y(), helperPen());
    a.rightAngle(P, X, Y);
    a.rightAngle(Q, Y, Z, 4);
    a.letter("X", 18, 7);
    a.letter("P", 14, 86);
    a.letter("Y", 45, 86);
    a.letter("Z", 110, 86);
    a.letter("Q", Q.x() + 1, Q.y() - 3);
    return a.finish();
}

// Triangle ABC with its three heights AX onto BC, BY onto AC and CD onto AB. The sums of this
// figure always make the angle at C obtuse (the height CD stands on AB with both parts of the
// base longer than it), so the feet X and Y fall on BC and AC produced beyond C, drawn dashed.
// The triangle hangs from AB with C below, so that AC and BC pass just under their numbers
// and the height CD drops between them; AX runs down beside its number on the left.
QImage Tri4() {
    Art a(120, 98);
    const QPointF A(6, 20), B(112, 20);
    // AC passes 4 px below the lower left corner of the number of AC, BC as far below the
    // lower right corner of the number of BC; C is where they meet (about 108 degrees).
    const QPointF underAC(38, 40), underBC(90, 39);
    const double sa = (underAC.y() - A.y()) / (underAC.x() - A.x());
    const double sb = (underBC.y() - B.y()) / (B.x() - underBC.x());
    const double cx = (B.y() - A.y() + sa * A.x() + sb * B.x()) / (sa + sb);
    const QPointF C(cx, A.y() + sa * (cx - A.x()));
    const QPointF X = foot(A, B, C), Y = foot(B, A, C), D = foot(C, A, B);
    a.polygon({A, B, C}, kTop);
    a.line(C.x(), C.y(), X.x(), X.y(), helperPen());
    a.line(C.x(), C.y(), Y.x(), Y.y(), helperPen());
    a.line(A.x(), A.y(), X.x(), X.y(), helperPen());
    a.line(B.x(), B.y(), Y.x(), Y.y(), helperPen());
    a.line(C.x(), C.y(), D.x(), D.y(), helperPen());
    a.rightAngle(X, A, C, 4);
    a.rightAngle(Y, B, C, 4);
    a.rightAngle(D, C, B, 4);
    a.letter("A", 0, 16);
    a.letter("B", 112, 16);
    a.letter("C", C.x() - 3, C.y() + 14);
    a.letter("D", D.x() - 3, D.y() - 4);
    a.letter("X", X.x() - 4, X.y() + 13);
    a.letter("Y", Y.x() + 2, Y.y() + 12);
    return a.finish();
}

// ---- Trapeziums ----

// Trapezium PQRS, PS parallel to QR, with the height ST.
QImage Trap1() {
    Art a(120, 98);
    const QPointF P(24, 20), S(75, 20), R(110, 80), Q(7, 80), T(75, 80);  // PQ clear of its number
    a.polygon({P, Q, R, S}, kTop);
    a.line(S.x(), S.y(), T.x(), T.y(), helperPen());
    a.rightAngle(T, S, Q);
    a.letter("P", 18, 17);
    a.letter("Q", 1, 92);
    a.letter("R", 108, 92);
    a.letter("S", 76, 17);
    a.letter("T", 72, 92);
    return a.finish();
}

// Trapezium ABCD, AB parallel to DC, the side AD at right angles to both.
QImage Trap2() {
    Art a(120, 98);
    const QPointF A(12, 66), B(110, 66), C(66, 20), D(12, 20);  // AB 4 px over its number
    a.polygon({A, B, C, D}, kTop);
    a.rightAngle(A, D, B);
    a.rightAngle(D, A, C);
    a.letter("A", 2, 80);
    a.letter("B", 108, 80);
    a.letter("C", 67, 17);
    a.letter("D", 2, 18);
    return a.finish();
}

// Trapezium ABCD, AB parallel to DC, with the height DX onto BA produced.
QImage Trap3() {
    Art a(120, 98);
    const QPointF A(34, 66), B(110, 66), C(72, 20), D(21, 20), X(21, 66);  // AB 4 px over its number
    a.polygon({A, B, C, D}, kTop);
    a.line(X.x(), X.y(), A.x(), A.y(), helperPen());
    a.line(D.x(), D.y(), X.x(), X.y(), helperPen());
    a.rightAngle(X, D, A);
    a.letter("A", 32, 80);
    a.letter("B", 108, 80);
    a.letter("C", 73, 17);
    a.letter("D", 15, 17);
    a.letter("X", 14, 80);
    return a.finish();
}

// ---- Circles ----

// A circle with one radius drawn to the left, where its length is written above it.
QImage Circle1() {
    Art a(120, 98);
    a.ellipse(60, 49, 42, 42, kTop);
    a.line(60, 49, 18, 49);
    a.dot(60, 49);
    return a.finish();
}

// A circle with a diameter across its middle.
QImage Circle9() {
    Art a(120, 98);
    a.ellipse(60, 49, 42, 42, kTop);
    a.line(18, 49, 102, 49);
    a.dot(60, 49);
    return a.finish();
}

// A semicircle standing on its diameter.
QImage Circle2() {
    Art a(120, 98);
    QPainterPath half;
    half.moveTo(10, 62);
    half.arcTo(QRectF(10, 12, 100, 100), 180, -180);
    half.closeSubpath();
    a.fillPath(half, kTop);
    a.dot(60, 62);
    return a.finish();
}

// Two circles about one centre with the ring between them shaded, both radii drawn down to
// the right: the small one steeply, the big one nearly level. The sums write the small radius
// inside the small circle above its radius, the big radius in the ring below the big radius,
// the ring's area in the ring at the bottom and the big circumference outside at the bottom
// right. The places leave the ring no room to spare: centre and radii are chosen so that each
// of them stays two pixels from the nearest line, but the widest small and big radii (two
// digits), which reach the circle beside them.
QImage Circle3() {
    Art a(120, 98);
    const QPointF O(57.5, 47);
    const double r = 23, R = 44;
    QPainterPath ring;
    ring.addEllipse(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R));
    ring.addEllipse(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r));
    ring.setFillRule(Qt::OddEvenFill);
    a.fillPath(ring, kShade);
    const QPointF small = polar(O, r, -40);
    a.line(O.x(), O.y(), small.x(), small.y());
    const QPointF big = polar(O, R, -14);
    a.line(O.x(), O.y(), big.x(), big.y());
    a.dot(O.x(), O.y());
    return a.finish();
}

// A circle with the diameter AB through its centre O (the page names the points).
QImage Circle8() {
    Art a(240, 145);
    a.ellipse(120, 72, 62, 62, kTop);
    a.line(58, 72, 182, 72);
    a.dot(120, 72);
    return a.finish();
}

// ---- Arcs and sectors ----

// The circle of the arcs: centre O, radii OA and OB at the angles given (degrees,
// counter-clockwise from 3 o'clock), the minor arc APB above and the major arc AQB below.
void arcsCircle(Art& a, QPointF O, double r, double toA, double toB, bool coloured) {
    const QPointF A = polar(O, r, toA), B = polar(O, r, toB);
    QPainterPath minor;
    minor.moveTo(O);
    minor.lineTo(A);
    minor.arcTo(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r), toA, toB - toA);
    minor.closeSubpath();
    a.ellipse(O.x(), O.y(), r, r, kTop, Qt::NoPen);
    if (!coloured) a.fillPath(minor, kShade, Qt::NoPen);  // the sectors figure shades the minor one
    QPen minorPen = inkPen(coloured ? 2.0 : 1.0), majorPen = inkPen(coloured ? 2.0 : 1.0);
    if (coloured) {
        minorPen.setColor(QColor(30, 80, 220));
        majorPen.setColor(QColor(210, 40, 40));
    }
    a.arc(O.x(), O.y(), r, r, toB, toA - toB, minorPen);
    a.arc(O.x(), O.y(), r, r, toA, 360 - (toA - toB), majorPen);
    a.line(O.x(), O.y(), A.x(), A.y());
    a.line(O.x(), O.y(), B.x(), B.y());
    a.dot(O.x(), O.y());
}

// The arcs of a sum. Its numbers stand above the arc APB (its length, right of P), under the
// arc AQB on the right (that arc's length), inside the angle AOB above O (the angle) and right
// of O over OB (the radius). The circle reaches past the radius's number and keeps clear of
// the two arcs' numbers; the radii open wide round the angle's number, OA up to the left and
// OB a little down to the right, under the radius's number, so the minor arc is nearly half.
QImage Arc1() {
    Art a(120, 98);
    const QPointF O(65.5, 49);
    arcsCircle(a, O, 32.5, 152, -16, false);
    a.letter("O", 52, 61);
    a.letter("A", 24, 34);
    a.letter("B", 99, 68);
    a.letter("P", 37, 20);
    a.letter("Q", 33, 90);
    return a.finish();
}

QImage Arc5() {
    Art a(180, 136);
    const QPointF O(64, 66);
    arcsCircle(a, O, 51, 90 + 55, 90 - 55, true);
    a.letter("O", 52, 80, 13);
    a.letter("A", 10, 42, 13);
    a.letter("B", 108, 42, 13);
    a.letter("P", 52, 12, 13);
    a.letter("Q", 58, 132, 13);
    return a.finish();
}

// The sector OAPB with the angle AOB at O. The sums write the angle just above O inside the
// angle mark's reach, the radius left of OA and the arc's length above the arc; the help pages
// write "r" right of OB and "x" above O. O stands left of the middle, OA rises steeply and OB
// nearly level, so that all of these stand clear of the lines.
QImage Arc2() {
    Art a(120, 98);
    const QPointF O(50, 79);
    const double r = 60, left = 120, right = 10;
    const QPointF A = polar(O, r, left), B = polar(O, r, right);
    QPainterPath sector;
    sector.moveTo(O);
    sector.lineTo(B);
    sector.arcTo(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r), right, left - right);
    sector.closeSubpath();
    a.fillPath(sector, kShade);
    a.arc(O.x(), O.y(), 7, 7, right, left - right, inkPen(0.8));
    a.dot(O.x(), O.y());
    a.letter("O", 46, 92);
    a.letter("A", A.x() - 10, A.y() + 2);
    a.letter("B", B.x() + 1, B.y() + 11);
    const QPointF P = polar(O, r, 100);
    a.letter("P", P.x() - 10, P.y() - 3);
    return a.finish();
}

// Two arcs about O with one angle AOB; the part between them is shaded.
QImage Arc3() {
    Art a(120, 98);
    const QPointF O(64, 80);
    const double R = 58, s = 24, from = 25, to = 155;
    QPainterPath region;
    region.moveTo(polar(O, s, from));
    region.lineTo(polar(O, R, from));
    region.arcTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), from, to - from);
    region.lineTo(polar(O, s, to));
    region.arcTo(QRectF(O.x() - s, O.y() - s, 2 * s, 2 * s), to, from - to);
    region.closeSubpath();
    a.fillPath(region, kShade);
    const QPointF Ain = polar(O, s, to), Bin = polar(O, s, from);
    a.line(O.x(), O.y(), Ain.x(), Ain.y());
    a.line(O.x(), O.y(), Bin.x(), Bin.y());
    a.dot(O.x(), O.y());
    a.letter("O", 61, 93);
    // A and B stand under the outer corners, outside the shaded part, below OA and OB.
    const QPointF A = polar(O, R, to), B = polar(O, R, from);
    a.letter("A", A.x() - 2, A.y() + 14);
    a.letter("B", B.x() - 6, B.y() + 14);
    return a.finish();
}

// ---- Cubes, cuboids and prisms ----

// A box seen from the front, a little from above and from the left: the front face, the
// top face and the left face show; the back corner behind them is hidden.
void box(Art& a, QRectF front, QPointF depth) {
    const QPointF f1 = front.topLeft(), f2 = front.topRight(), f3 = front.bottomRight(),
                  f4 = front.bottomLeft();
    const QPointF b1 = f1 + depth, b2 = f2 + depth, b3 = f3 + depth, b4 = f4 + depth;
    a.polygon({f1, f2, b2, b1}, kTop);
    a.polygon({f1, b1, b4, f4}, kDark);
    a.polygon({f1, f2, f3, f4}, kSide);
    a.line(b3.x(), b3.y(), b2.x(), b2.y(), hiddenPen());
    a.line(b3.x(), b3.y(), b4.x(), b4.y(), hiddenPen());
    a.line(b3.x(), b3.y(), f3.x(), f3.y(), hiddenPen());
}

QImage Cube() {
    Art a(120, 98);
    box(a, QRectF(QPointF(36, 36), QPointF(76, 76)), QPointF(-20, -18));
    return a.finish();
}

QImage Cuboid() {
    Art a(120, 98);
    // The front's bottom edge stays three pixels above the length written under it.
    box(a, QRectF(QPointF(47, 33), QPointF(79, 73)), QPointF(-22, -24));
    return a.finish();
}

// The cuboid with top ABCD and base EFGH, the base figure Revision7 paints in its figure area.
// FG runs back along the base, EF across its front and CG up the back corner on the right.
QImage Prism1() {
    Art a(176, 130);
    const QRectF front(QPointF(14, 44), QPointF(104, 112));
    const QPointF depth(50, -32);
    const QPointF f1 = front.topLeft(), f2 = front.topRight(), f3 = front.bottomRight(),
                  f4 = front.bottomLeft();
    const QPointF b1 = f1 + depth, b2 = f2 + depth, b3 = f3 + depth, b4 = f4 + depth;
    a.polygon({f1, f2, b2, b1}, kTop);
    a.polygon({f2, b2, b3, f3}, kDark);
    a.polygon({f1, f2, f3, f4}, kSide);
    a.line(b4.x(), b4.y(), b1.x(), b1.y(), hiddenPen());
    a.line(b4.x(), b4.y(), b3.x(), b3.y(), hiddenPen());
    a.line(b4.x(), b4.y(), f4.x(), f4.y(), hiddenPen());
    a.letter("A", f1.x() - 12, f1.y() + 2, 14);
    a.letter("B", f2.x() - 14, f2.y() - 4, 14);
    a.letter("C", b2.x() + 3, b2.y() + 2, 14);
    a.letter("D", b1.x() - 12, b1.y() + 2, 14);
    a.letter("E", f4.x() - 12, f4.y() + 6, 14);
    a.letter("F", f3.x() - 4, f3.y() + 14, 14);
    a.letter("G", b3.x() + 3, b3.y() + 6, 14);
    a.letter("H", b4.x() - 14, b4.y() - 2, 14);
    return a.finish();
}

// A prism on a right-angled triangle: the triangular end in front, the length running back
// to the upper right.
// The sums write the base under the end, the upright side left of it and the slanted side on
// the top face beside it. Revision7 draws this picture and writes the vertex letters itself,
// the far end's E and F one above the other and G right of them: the far end stands right of
// E and F, with the top edge passing under E and the hidden bottom edge under F, and G just
// under its corner. The length CG passes just above the end of that page's "Length" pointer;
// the end "End" names lies inside the triangle, the one "(Triangle EFG)" names inside the far
// end.
QImage Prism() {
    Art a(120, 98);
    const QPointF F1(28, 76), F2(28, 40), F3(54, 76);  // right angle at F1
    const QPointF d(56, -13);
    const QPointF B1 = F1 + d, B2 = F2 + d, B3 = F3 + d;
    a.polygon({F2, F3, B3, B2}, kTop);
    a.polygon({F1, F2, F3}, kSide);
    a.rightAngle(F1, F2, F3);
    // The edges behind the solid show through, dashed.
    a.line(F1.x(), F1.y(), B1.x(), B1.y(), hiddenPen());
    a.line(B1.x(), B1.y(), B2.x(), B2.y(), hiddenPen());
    a.line(B1.x(), B1.y(), B3.x(), B3.y(), hiddenPen());
    return a.finish();
}

// A prism on a hexagon: the hexagonal end in front, standing on a corner, the length
// running straight back to the right.
QImage Prism2() {
    Art a(120, 98);
    // The hexagon's lower right side stays clear of the length written above it on the side
    // face, and its lowest corner of the label written under the solid.
    const QPointF c(35, 50);
    const double r = 24;
    QPointF h[6];
    for (int i = 0; i < 6; ++i) h[i] = polar(c, r, 30 + 60.0 * i);  // 0: upper right, 1: top, ...
    const QPointF d(56, 0);
    QPointF g[6];
    for (int i = 0; i < 6; ++i) g[i] = h[i] + d;
    a.polygon({h[1], h[0], g[0], g[1]}, kTop);
    a.polygon({h[0], h[5], g[5], g[0]}, kSide);
    a.polygon({h[5], h[4], g[4], g[5]}, kDark);
    a.polygon({h[0], h[1], h[2], h[3], h[4], h[5]}, QColor(246, 236, 214));
    // The back end's far sides show through, dashed (the length edges behind them run
    // straight back behind the front end and are left out).
    a.line(g[1].x(), g[1].y(), g[2].x(), g[2].y(), hiddenPen());
    a.line(g[2].x(), g[2].y(), g[3].x(), g[3].y(), hiddenPen());
    a.line(g[3].x(), g[3].y(), g[4].x(), g[4].y(), hiddenPen());
    return a.finish();
}

// ---- Cylinders ----

// An upright cylinder: the top ellipse whole, the bottom's front half drawn and its back
// half hidden.
void cylinder(Art& a, double cx, double top, double bottom, double rx, double ry, const QColor& side) {
    QPainterPath body;
    body.moveTo(cx - rx, top);
    body.lineTo(cx - rx, bottom);
    body.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    body.lineTo(cx + rx, top);
    body.closeSubpath();
    a.fillPath(body, side, Qt::NoPen);
    a.arc(cx, bottom, rx, ry, 0, 180, hiddenPen());
    a.arc(cx, bottom, rx, ry, 180, 180);
    a.line(cx - rx, top, cx - rx, bottom);
    a.line(cx + rx, top, cx + rx, bottom);
}

QImage Cylinder1() {
    Art a(120, 98);
    cylinder(a, 53, 28, 68, 24, 8, kSide);  // the base clear of the labels under it
    a.ellipse(53, 28, 24, 8, kTop);
    a.line(53, 28, 77, 28);  // the radius, where the cylinders' revision page draws its own
    a.dot(53, 28);
    return a.finish();
}

// A cylinder holding water to a depth: the water tinted, its surface an ellipse.
QImage Cylinder2() {
    Art a(120, 98);
    const double cx = 50, top = 24, water = 52, bottom = 74, rx = 27, ry = 7;
    QPainterPath waterBody;
    waterBody.moveTo(cx - rx, water);
    waterBody.lineTo(cx - rx, bottom);
    waterBody.arcTo(QRectF(cx - rx, bottom - ry, 2 * rx, 2 * ry), 180, 180);
    waterBody.lineTo(cx + rx, water);
    waterBody.arcTo(QRectF(cx - rx, water - ry, 2 * rx, 2 * ry), 0, -180);
    waterBody.closeSubpath();
    a.fillPath(waterBody, kWater, Qt::NoPen);
    a.ellipse(cx, water, rx, ry, QColor(196, 224, 248), QPen(QColor(60, 110, 170), 1.0));
    a.arc(cx, bottom, rx, ry, 0, 180, hiddenPen());
    a.arc(cx, bottom, rx, ry, 180, 180);
    a.line(cx - rx, top, cx - rx, bottom);
    a.line(cx + rx, top, cx + rx, bottom);
    a.ellipse(cx, top, rx, ry, QColor());
    return a.finish();
}

// Half a cylinder, cut along its length: the flat rectangle on top, a semicircular end in
// front and the curved surface below.
QImage Cylinder3() {
    Art a(120, 98);
    // The back edge of the flat top stays three pixels under the label above it, the curved
    // end above the labels under the solid and the lower outline clear of the length beside it.
    const QPointF f(27, 58), d(58, -28);
    const QPointF b = f + d;
    const double r = 14;
    // The lower outline of the curved surface touches both ends where its slope is d's.
    const double len = std::hypot(d.x(), d.y());
    const QPointF n(-d.y() / len * r, d.x() / len * r);  // points downwards
    const QPointF t1 = f + n, t2 = b + n;
    const double touch = std::atan2(-n.y(), n.x()) * 180 / kPi;  // below 3 o'clock: negative
    QPainterPath curved;
    curved.moveTo(f + QPointF(r, 0));
    curved.lineTo(b + QPointF(r, 0));
    curved.arcTo(QRectF(b.x() - r, b.y() - r, 2 * r, 2 * r), 0, touch);
    curved.lineTo(t1);
    curved.closeSubpath();
    a.fillPath(curved, kDark, Qt::NoPen);
    // The far end's rim below the touching point is behind the solid and left out: most of it
    // lies under the flat top, which the pages name "Rectangle", and what would show through the
    // curved face is a pair of short dashes that read as marks on it.
    a.arc(b.x(), b.y(), r, r, 0, touch);
    a.line(t1.x(), t1.y(), t2.x(), t2.y());
    a.polygon({f + QPointF(-r, 0), f + QPointF(r, 0), b + QPointF(r, 0), b + QPointF(-r, 0)}, kTop);
    QPainterPath end;
    end.moveTo(f + QPointF(-r, 0));
    end.arcTo(QRectF(f.x() - r, f.y() - r, 2 * r, 2 * r), 180, 180);
    end.closeSubpath();
    a.fillPath(end, kSide);
    return a.finish();
}

// A hollow cylindrical container: the wall's thickness shows at the open top, the inner
// floor is hidden.
QImage Cylinder5() {
    Art a(120, 98);
    const double cx = 52, top = 26, bottom = 72, rx = 30, ry = 8, wall = 4;
    cylinder(a, cx, top, bottom, rx, ry, kSide);
    a.ellipse(cx, top, rx, ry, kTop);
    a.ellipse(cx, top, rx - wall, ry - 1.5, QColor(200, 218, 240));
    a.arc(cx, bottom - 4, rx - wall, ry - 1.5, 180, 180, hiddenPen());
    a.line(cx - rx + wall, top + 1, cx - rx + wall, bottom - 4, hiddenPen());
    a.line(cx + rx - wall, top + 1, cx + rx - wall, bottom - 4, hiddenPen());
    return a.finish();
}

// ---- Pyramids and cones ----

// A pyramid on a square base with apex V and VM, the height of the front face.
QImage Pyramid1() {
    Art a(120, 98);
    const QPointF F1(12, 71), F2(72, 71), B2(100, 53), B1(40, 53), V(56, 9);
    const QPointF M = (F1 + F2) / 2;
    a.polygon({V, F2, B2}, kDark);
    a.polygon({V, F1, F2}, kSide);
    a.line(B1.x(), B1.y(), F1.x(), F1.y(), hiddenPen());
    a.line(B1.x(), B1.y(), B2.x(), B2.y(), hiddenPen());
    a.line(B1.x(), B1.y(), V.x(), V.y(), hiddenPen());
    a.line(V.x(), V.y(), M.x(), M.y(), helperPen());
    a.rightAngle(M, V, F2, 4);
    a.letter("V", 44, 11);
    // M stands right of the right-angle mark, on the front face, clear of the hidden edges.
    a.letter("M", M.x() + 8, M.y() - 1);
    return a.finish();
}

// A pyramid on the rectangular base ABCD with apex V, VM to the front side and VN to the
// right side.
QImage Pyramid2() {
    Art a(120, 98);
    const QPointF A(14, 80), B(82, 80), C(110, 58), D(42, 58);
    const QPointF M = (A + B) / 2, N = (B + C) / 2, O = (A + C) / 2;
    const QPointF V(O.x(), 8);
    a.polygon({V, B, C}, kDark);
    a.polygon({V, A, B}, kSide);
    a.line(D.x(), D.y(), A.x(), A.y(), hiddenPen());
    a.line(D.x(), D.y(), C.x(), C.y(), hiddenPen());
    a.line(D.x(), D.y(), V.x(), V.y(), hiddenPen());
    a.line(V.x(), V.y(), O.x(), O.y(), hiddenPen());
    a.line(V.x(), V.y(), M.x(), M.y(), helperPen());
    a.line(V.x(), V.y(), N.x(), N.y(), helperPen());
    a.letter("V", V.x() - 12, 12);
    a.letter("A", 5, 90);
    a.letter("B", 80, 92);
    // C above and right of its corner, D under its corner between the hidden edges DA and DC
    // and the line VM: each clear of the dashed edges that meet at it.
    a.letter("C", 112, 55);
    a.letter("D", 41, 70);
    a.letter("M", M.x() - 4, 92);
    a.letter("N", N.x() + 3, N.y() + 8);
    return a.finish();
}

// A triangular pyramid on the base BCD, right-angled at B, with its apex A straight above B
// and AM, the height of the face ACD.
QImage Pyramid3() {
    Art a(120, 98);
    const QPointF A(40, 8), B(40, 70), C(100, 74), D(108, 40);
    const QPointF M = (C + D) / 2;
    a.polygon({A, C, D}, kDark);
    a.polygon({A, B, C}, kSide);
    a.line(B.x(), B.y(), D.x(), D.y(), hiddenPen());
    a.line(A.x(), A.y(), M.x(), M.y(), helperPen());
    a.rightAngle(B, A, C);
    a.rightAngle(M, A, D, 3.5);
    a.letter("A", 44, 9);
    a.letter("B", 31, 70);
    a.letter("C", 104, 84);  // right of the raised digit of a volume label
    a.letter("D", 110, 40);
    a.letter("M", M.x() + 4, M.y() + 5);
    return a.finish();
}

// An upright cone with its height and the radius of its base drawn to the left.
void cone(Art& a, QPointF apex, QPointF centre, double rx, double ry) {
    QPainterPath body;
    body.moveTo(apex);
    body.lineTo(centre.x() - rx, centre.y());
    body.arcTo(QRectF(centre.x() - rx, centre.y() - ry, 2 * rx, 2 * ry), 180, 180);
    body.closeSubpath();
    a.fillPath(body, kSide);
    a.arc(centre.x(), centre.y(), rx, ry, 0, 180, hiddenPen());
}

// The sums write the slant height left of the upper slant, the height right of the height
// line and the radius above the radius, and some a label under the base: the slant leans out
// enough to pass left of the radius yet keeps right of the slant height's label, the base is a
// flat ellipse between the radius label and the label under it.
QImage Cone1() {
    Art a(120, 98);
    const QPointF V(53, 29), O(53, 78);
    const double rx = 35, ry = 5;
    cone(a, V, O, rx, ry);
    a.line(V.x(), V.y(), O.x(), O.y(), helperPen());
    a.line(O.x(), O.y(), O.x() - rx, O.y(), helperPen());
    a.rightAngle(O, V, O + QPointF(-10, 0), 4);
    return a.finish();
}

// A cone with apex V beside its curved surface opened out into the sector VAPB.
QImage Cone2() {
    Art a(240, 118);
    const QPointF V(48, 12), O(48, 84);
    cone(a, V, O, 24, 7);
    a.letter("V", 36, 12, 12);
    const QPointF S(165, 14);
    const double r = 76, half = 56.7;
    const QPointF A = polar(S, r, -90 + half), B = polar(S, r, -90 - half), P = polar(S, r, -90);
    QPainterPath sector;
    sector.moveTo(S);
    sector.lineTo(B);
    sector.arcTo(QRectF(S.x() - r, S.y() - r, 2 * r, 2 * r), -90 - half, 2 * half);
    sector.closeSubpath();
    a.fillPath(sector, kSide);
    a.letter("V", S.x() - 4, S.y() - 3, 12);
    a.letter("A", A.x() + 3, A.y() + 4, 12);
    a.letter("B", B.x() - 12, B.y() + 4, 12);
    a.letter("P", P.x() - 4, P.y() + 14, 12);
    return a.finish();
}

// ---- Spheres and hemispheres ----

QImage Sphere1() {
    Art a(120, 98);
    const QPointF O(59, 47);
    const double r = 36;
    QRadialGradient light(O + QPointF(-12, -14), r * 1.4);
    light.setColorAt(0, QColor(246, 250, 255));
    light.setColorAt(1, kSide);
    a.p.setPen(inkPen());
    a.p.setBrush(light);
    a.p.drawEllipse(QRectF(O.x() - r + 0.5, O.y() - r + 0.5, 2 * r, 2 * r));
    a.p.setBrush(Qt::NoBrush);
    a.arc(O.x(), O.y(), r, 10, 0, 180, hiddenPen());
    a.arc(O.x(), O.y(), r, 10, 180, 180);
    a.line(O.x(), O.y(), O.x() - r, O.y());  // the radius, where the spheres' revision page draws its own
    a.dot(O.x(), O.y());
    return a.finish();
}

// A solid hemisphere resting on its curved surface, the flat circle on top with a radius.
// The pages that show it point at its radius from above on the left: the "Radius" pointers of
// the hemisphere help windows and of Revision10 end on it. The radius runs from the centre up
// to the left, one pixel up in seven, to the rim. The same pages point at the flat face right
// of the centre and at the dome below it; the sums write their labels under the dome's foot.
QImage Sphere2() {
    Art a(120, 98);
    const QPointF O(61, 35);
    const double r = 39, ry = 10;
    QPainterPath dome;
    dome.moveTo(O.x() - r, O.y());
    dome.arcTo(QRectF(O.x() - r, O.y() - r, 2 * r, 2 * r), 180, 180);
    dome.closeSubpath();
    a.fillPath(dome, kSide);
    a.ellipse(O.x(), O.y(), r, ry, kTop);
    // Where the line from the centre along (-7, -1) meets the rim ellipse.
    const double s = 1 / std::sqrt(49 / (r * r) + 1 / (ry * ry));
    a.line(O.x(), O.y(), O.x() - 7 * s, O.y() - s);
    a.dot(O.x(), O.y());
    return a.finish();
}

// A hemispherical bowl: the rim is the ring between the outer and the inner edge.
QImage Sphere3() {
    Art a(120, 98);
    const QPointF O(60, 32);
    const double R = 44, Ry = 11, r = 37, ry = 7;
    QPainterPath dome;
    dome.moveTo(O.x() - R, O.y());
    dome.arcTo(QRectF(O.x() - R, O.y() - R, 2 * R, 2 * R), 180, 180);
    dome.closeSubpath();
    a.fillPath(dome, kSide);
    a.ellipse(O.x(), O.y(), R, Ry, kDark);
    a.ellipse(O.x(), O.y(), r, ry, QColor(226, 236, 249));
    a.arc(O.x(), O.y(), r, r - 2, 180, 180, hiddenPen());
    return a.finish();
}

// ---- Award pictures, icon and backdrop ----

QPolygonF starShape(QPointF c, double outer, double inner) {
    QPolygonF s;
    for (int i = 0; i < 10; ++i) s << polar(c, i % 2 ? inner : outer, 90 + 36.0 * i);
    return s;
}

QImage star() {
    Art a(32, 32, true);
    QLinearGradient gold(0, 2, 0, 30);
    gold.setColorAt(0, QColor(255, 232, 110));
    gold.setColorAt(1, QColor(236, 168, 20));
    a.p.setPen(QPen(QColor(150, 96, 0), 1.2));
    a.p.setBrush(gold);
    a.p.drawPolygon(starShape({16, 17}, 15, 6.2));
    return a.finish();
}

QImage Medal() {
    Art a(32, 32, true);
    a.p.setPen(Qt::NoPen);
    a.p.setBrush(QColor(40, 90, 200));
    a.p.drawPolygon(QPolygonF({{8, 0}, {14, 0}, {19, 13}, {13, 13}}));
    a.p.setBrush(QColor(210, 40, 50));
    a.p.drawPolygon(QPolygonF({{24, 0}, {18, 0}, {13, 13}, {19, 13}}));
    QRadialGradient gold(QPointF(13, 17), 12);
    gold.setColorAt(0, QColor(255, 238, 140));
    gold.setColorAt(1, QColor(222, 160, 20));
    a.p.setPen(QPen(QColor(150, 96, 0), 1.2));
    a.p.setBrush(gold);
    a.p.drawEllipse(QPointF(16, 21), 10, 10);
    a.p.setBrush(QColor(255, 228, 110));
    a.p.drawPolygon(starShape({16, 21.5}, 5.5, 2.3));
    return a.finish();
}

QImage Cup() {
    Art a(32, 32, true);
    QLinearGradient gold(4, 0, 28, 0);
    gold.setColorAt(0, QColor(236, 170, 24));
    gold.setColorAt(0.4, QColor(255, 236, 130));
    gold.setColorAt(1, QColor(214, 150, 10));
    a.p.setPen(QPen(QColor(150, 96, 0), 1.4));
    a.p.setBrush(Qt::NoBrush);
    a.p.drawArc(QRectF(2, 5, 10, 11), 90 * 16, 180 * 16);
    a.p.drawArc(QRectF(20, 5, 10, 11), -90 * 16, 180 * 16);
    a.p.setPen(QPen(QColor(150, 96, 0), 1.0));
    a.p.setBrush(gold);
    QPainterPath bowl;
    bowl.moveTo(7, 3);
    bowl.lineTo(25, 3);
    bowl.cubicTo(25, 14, 21, 19, 16, 19);
    bowl.cubicTo(11, 19, 7, 14, 7, 3);
    a.p.drawPath(bowl);
    a.p.drawRect(QRectF(14, 19, 4, 5));
    a.p.drawRect(QRectF(9, 24, 14, 3));
    a.p.setBrush(QColor(120, 80, 40));
    a.p.drawRect(QRectF(7, 27, 18, 4));
    return a.finish();
}

QImage Bomb() {
    Art a(32, 32, true);
    QRadialGradient body(QPointF(11, 15), 14);
    body.setColorAt(0, QColor(110, 110, 120));
    body.setColorAt(1, QColor(20, 20, 26));
    a.p.setPen(Qt::NoPen);
    a.p.setBrush(body);
    a.p.drawEllipse(QPointF(14, 19), 11.5, 11.5);
    a.p.setBrush(QColor(60, 60, 66));
    a.p.drawRect(QRectF(17, 6, 6, 5));
    a.p.setPen(QPen(QColor(140, 100, 50), 1.5));
    a.p.setBrush(Qt::NoBrush);
    QPainterPath fuse;
    fuse.moveTo(20, 6);
    fuse.cubicTo(21, 2, 25, 2, 26, 4);
    a.p.drawPath(fuse);
    a.p.setPen(QPen(QColor(255, 160, 0), 1.2));
    for (int i = 0; i < 8; ++i) {
        const QPointF c(27, 4);
        a.p.drawLine(polar(c, 1.2, 45.0 * i), polar(c, 3.6, 45.0 * i));
    }
    return a.finish();
}

// The program's icon: a cube and a ruler on a rounded tile.
QImage QVicon() {
    Art a(48, 48, true);
    QLinearGradient tile(0, 0, 0, 48);
    tile.setColorAt(0, QColor(88, 150, 230));
    tile.setColorAt(1, QColor(36, 92, 180));
    a.p.setPen(Qt::NoPen);
    a.p.setBrush(tile);
    a.p.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
    const QPointF f1(10, 18), f2(30, 18), f3(30, 38), f4(10, 38), d(9, -8);
    a.p.setPen(QPen(QColor(20, 40, 80), 1.2));
    a.p.setBrush(QColor(255, 255, 255));
    a.p.drawPolygon(QPolygonF({f1, f2, f2 + d, f1 + d}));
    a.p.setBrush(QColor(200, 222, 250));
    a.p.drawPolygon(QPolygonF({f2, f3, f3 + d, f2 + d}));
    a.p.setBrush(QColor(232, 242, 255));
    a.p.drawPolygon(QPolygonF({f1, f2, f3, f4}));
    a.p.setBrush(QColor(255, 214, 70));
    a.p.setPen(QPen(QColor(120, 80, 0), 1.0));
    a.p.drawRect(QRectF(6, 40, 36, 5));
    for (int x = 9; x <= 39; x += 3) a.p.drawLine(QPointF(x, 40), QPointF(x, x % 6 == 3 ? 43 : 42));
    return a.finish();
}

// The main window's backdrop: a very light sheet of squared paper, close to the window's
// own grey, so that every control and label over it stays easy to read.
QImage QVBk3() {
    Art a(760, 570);
    a.p.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient sheet(0, 0, 0, 570);
    sheet.setColorAt(0, QColor(244, 245, 247));
    sheet.setColorAt(1, QColor(236, 238, 241));
    a.p.fillRect(QRect(0, 0, 760, 570), sheet);
    a.p.setPen(QColor(231, 234, 239));
    for (int x = 10; x < 760; x += 20) a.p.drawLine(x, 0, x, 569);
    for (int y = 10; y < 570; y += 20) a.p.drawLine(0, y, 759, y);
    a.p.setPen(QColor(225, 229, 235));
    for (int x = 110; x < 760; x += 100) a.p.drawLine(x, 0, x, 569);
    for (int y = 110; y < 570; y += 100) a.p.drawLine(0, y, 759, y);
    return a.finish();
}

} // namespace

QPicture record(const Drawing& drawing) {
    QPicture recording;
    recordingInto() = &recording;
    drawing.draw();
    recordingInto() = nullptr;
    return recording;
}

const std::vector<Drawing>& drawings() {
    static const std::vector<Drawing> all = {
        {"Rect1", Rect1},       {"star", star},           {"Cup", Cup},
        {"Medal", Medal},       {"Bomb", Bomb},           {"Rect2", Rect2},
        {"Rect3", Rect3},       {"Square1", Square1},     {"Parm1", Parm1},
        {"Parm2", Parm2},       {"Parm3", Parm3},         {"Tri1", Tri1},
        {"Tri2", Tri2},         {"Tri3", Tri3},           {"Tri4", Tri4},
        {"Trap1", Trap1},       {"Trap2", Trap2},         {"Trap3", Trap3},
        {"Circle1", Circle1},   {"Circle2", Circle2},     {"Circle3", Circle3},
        {"Arc1", Arc1},         {"Arc2", Arc2},           {"Arc3", Arc3},
        {"Cube", Cube},         {"Cuboid", Cuboid},       {"Prism", Prism},
        {"Prism2", Prism2},     {"Cylinder1", Cylinder1}, {"Cylinder2", Cylinder2},
        {"Cylinder3", Cylinder3}, {"Pyramid1", Pyramid1}, {"Pyramid2", Pyramid2},
        {"Pyramid3", Pyramid3}, {"Cone1", Cone1},         {"Sphere1", Sphere1},
        {"Sphere2", Sphere2},   {"Circle8", Circle8},     {"Prism1", Prism1},
        {"Cone2", Cone2},       {"Sphere3", Sphere3},     {"Cylinder5", Cylinder5},
        {"Arc5", Arc5},         {"QVicon", QVicon},       {"Circle9", Circle9},
        {"Parm4", Parm4},       {"QVBk3", QVBk3},
    };
    // The animation pictures of the teaching pages are drawn beside their topics.
    static const std::vector<Drawing> withAnimations = [] {
        std::vector<Drawing> v = all;
        for (const auto& more : {circleAnimationDrawings(), cylinderAnimationDrawings()})
            v.insert(v.end(), more.begin(), more.end());
        return v;
    }();
    return withAnimations;
}

} // namespace art
