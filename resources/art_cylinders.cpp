// The seventeen frames of the cylinder's unrolling on the cylinders revision page: a hollow,
// closed cylinder whose top and base come off and turn to face the pupil as two circles, then
// whose side is cut down its front and opened out, frame by frame, into a rectangle as long as
// the circumference. Every frame is computed from one model, so the sequence moves evenly.
//
// The last frame is laid out for the labels the page writes on it: "Top" above the upper circle
// and "Base" below the lower one, "Side" in the rectangle, "h" beside its right edge, 2πr and
// "(Circumference)" under it, and the radius of the upper circle from its centre (38, 55).
#include "resources/art.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace art {
namespace {

// The common style of the program's pictures.
const QColor kInk(34, 34, 34);
const QColor kHiddenInk(96, 96, 96);
const QColor kTop(236, 243, 251);   // the lit faces: the two circles
const QColor kSide(214, 229, 246);  // the curved side where it faces the pupil
const QColor kDark(196, 215, 238);  // the side where it turns away
const QColor kCut(196, 44, 44);     // the line the side is cut along

constexpr double kPi = 3.14159265358979323846;

// The drawing area the frames are the backdrop of.
constexpr int kWidth = 240;
constexpr int kHeight = 145;

// The cylinder: radius, its axis, and its back line (the line that stays put while the side
// opens out: the rectangle of the last frame stands where it was).
constexpr double kRadius = 19;
constexpr double kAxisX = 125.5;
constexpr double kTopBack = 46;
constexpr double kBottomBack = 85;
// Seen from a little above: a circle of the cylinder shows as an ellipse this many times as
// high as it is wide, and a point nearer the pupil by d shows lower by d times it.
constexpr double kTilt = 6.0 / kRadius;
const double kCircumference = 2 * kPi * kRadius;

// Where the two circles end up, facing the pupil, left of the rectangle.
constexpr QPointF kTopCircle(38, 55);
constexpr QPointF kBaseCircle(38, 96);

// Frames: 0 the closed cylinder (CylindAnimate1); 1 to 5 the top and base come off
// (CylindAnimate2 to CylindAnimate5a), the last of them showing the line of the cut down the
// front; 6 to 16 the side opens out (CylindAnimate6 to CylindAnimate16). Every tick moves the
// picture on by a like step.
constexpr int kFrames = 17;
constexpr int kLidsOff = 5;
constexpr int kCutShown = 5;

QPointF px(double x, double y) { return {x + 0.5, y + 0.5}; }

QPen ink(double width = 1.0) {
    QPen pen(kInk, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen hidden() {
    QPen pen(kHiddenInk, 1.0);
    pen.setDashPattern({3, 2});
    return pen;
}

QColor mix(const QColor& a, const QColor& b, double t) {
    auto m = [t](int p, int q) { return static_cast<int>(std::lround(p + (q - p) * t)); };
    return QColor(m(a.red(), b.red()), m(a.green(), b.green()), m(a.blue(), b.blue()));
}

// One of the two circles on its way: from lying on the cylinder (an ellipse) to standing
// beside the rectangle (a circle), lifted or dropped clear of the side on the way.
struct Lid {
    QPointF centre;
    double ry;
};
Lid lidAt(QPointF onCylinder, QPointF off, double arcHeight, double u) {
    const double e = u;
    const QPointF c = onCylinder + (off - onCylinder) * e + QPointF(0, arcHeight * std::sin(kPi * e));
    return {c, kTilt * kRadius + (kRadius - kTilt * kRadius) * e};
}

void drawLid(QPainter& p, const Lid& lid) {
    p.setPen(ink());
    p.setBrush(kTop);
    p.drawEllipse(QRectF(lid.centre.x() - kRadius + 0.5, lid.centre.y() - lid.ry + 0.5, 2 * kRadius, 2 * lid.ry));
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(px(lid.centre.x(), lid.centre.y()), 1.4, 1.4);
    p.setBrush(Qt::NoBrush);
}

// The side, opened by `open` (0 a whole cylinder, 1 flat): bent to a circle of radius
// kRadius / (1 - open) that keeps touching the back line, so the opening angle at the front
// grows evenly with `open`.
struct SidePoint {
    double x, z, phi;  // across, nearer the pupil than the back line, angle from the back line
};
SidePoint sideAt(double s, double open) {
    if (open >= 1) return {kAxisX + s, 0, 0};
    const double bend = kRadius / (1 - open);
    const double phi = s / bend;
    return {kAxisX + bend * std::sin(phi), bend * (1 - std::cos(phi)), phi};
}

struct Strip {
    SidePoint a, b;
    double depth() const { return (a.z + b.z) / 2; }
    QPolygonF quad() const {
        return QPolygonF({QPointF(a.x, kTopBack + kTilt * a.z), QPointF(b.x, kTopBack + kTilt * b.z),
                          QPointF(b.x, kBottomBack + kTilt * b.z), QPointF(a.x, kBottomBack + kTilt * a.z)});
    }
    // Whether the screen point lies on this strip.
    bool covers(QPointF q) const {
        const double lo = std::min(a.x, b.x), hi = std::max(a.x, b.x);
        if (q.x() < lo + 0.25 || q.x() > hi - 0.25 || hi - lo < 0.5) return false;
        const double f = (q.x() - a.x) / (b.x - a.x);
        const double z = a.z + (b.z - a.z) * f;
        return q.y() > kTopBack + kTilt * z + 0.5 && q.y() < kBottomBack + kTilt * z - 0.5;
    }
};

void drawSide(QPainter& p, double open, bool cutShown) {
    constexpr int kStrips = 120;
    std::vector<Strip> strips;
    for (int j = 0; j < kStrips; ++j) {
        const double s0 = -kCircumference / 2 + kCircumference * j / kStrips;
        const double s1 = -kCircumference / 2 + kCircumference * (j + 1) / kStrips;
        strips.push_back({sideAt(s0, open), sideAt(s1, open)});
    }

    // Far strips first: the nearer ones cover them. Unsmoothed, so neighbours meet seamlessly.
    std::vector<std::size_t> order(strips.size());
    for (std::size_t j = 0; j < order.size(); ++j) order[j] = j;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t u, std::size_t v) { return strips[u].depth() < strips[v].depth(); });
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (std::size_t j : order) {
        const Strip& st = strips[j];
        const double facing = std::abs(std::cos((st.a.phi + st.b.phi) / 2));
        p.setBrush(mix(kDark, kSide, facing));
        p.drawPolygon(st.quad());
    }
    p.setBrush(Qt::NoBrush);
    p.setRenderHint(QPainter::Antialiasing, true);

    // The top edge is never behind the side (a nearer part of it stands lower).
    QPolygonF top;
    for (const Strip& st : strips) top << px(st.a.x, kTopBack + kTilt * st.a.z);
    top << px(strips.back().b.x, kTopBack + kTilt * strips.back().b.z);
    p.setPen(ink());
    p.drawPolyline(top);

    // The bottom edge, dashed where a nearer part of the side stands in front of it.
    auto bottomHidden = [&](std::size_t j) {
        const SidePoint m = sideAt((-kCircumference / 2 + kCircumference * (j + 0.5) / kStrips), open);
        const QPointF q(m.x, kBottomBack + kTilt * m.z);
        for (const Strip& other : strips)
            if (other.depth() > m.z + 0.5 && other.covers(q)) return true;
        return false;
    };
    std::size_t j = 0;
    while (j < strips.size()) {
        const bool h = bottomHidden(j);
        QPolygonF run;
        run << px(strips[j].a.x, kBottomBack + kTilt * strips[j].a.z);
        while (j < strips.size() && bottomHidden(j) == h) {
            run << px(strips[j].b.x, kBottomBack + kTilt * strips[j].b.z);
            ++j;
        }
        p.setPen(h ? hidden() : ink());
        p.drawPolyline(run);
    }

    // The outline where the side turns away from the pupil.
    p.setPen(ink());
    for (std::size_t k = 0; k + 1 < strips.size(); ++k) {
        const double c0 = std::cos((strips[k].a.phi + strips[k].b.phi) / 2);
        const double c1 = std::cos((strips[k + 1].a.phi + strips[k + 1].b.phi) / 2);
        if ((c0 < 0) != (c1 < 0)) {
            const SidePoint& e = strips[k].b;
            p.drawLine(px(e.x, kTopBack + kTilt * e.z), px(e.x, kBottomBack + kTilt * e.z));
        }
    }

    // The two cut edges; before the side opens, the line it will be cut along.
    const SidePoint left = strips.front().a, right = strips.back().b;
    if (cutShown && open <= 0) {
        QPen cut(kCut, 1.5);
        cut.setDashPattern({3, 2});
        p.setPen(cut);
        p.drawLine(px(right.x, kTopBack + kTilt * right.z), px(right.x, kBottomBack + kTilt * right.z));
    } else if (open > 0) {
        p.setPen(ink());
        p.drawLine(px(left.x, kTopBack + kTilt * left.z), px(left.x, kBottomBack + kTilt * left.z));
        p.drawLine(px(right.x, kTopBack + kTilt * right.z), px(right.x, kBottomBack + kTilt * right.z));
    }
}

QImage unrollingFrame(int frame) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);

    const double lidsOff = std::min(1.0, static_cast<double>(frame) / kLidsOff);
    const double open = frame <= kCutShown ? 0.0 : static_cast<double>(frame - kCutShown) / (kFrames - 1 - kCutShown);

    // The base below the side, the top above it.
    const Lid base = lidAt(QPointF(kAxisX, kBottomBack + kTilt * kRadius), kBaseCircle, 10, lidsOff);
    const Lid top = lidAt(QPointF(kAxisX, kTopBack + kTilt * kRadius), kTopCircle, -14, lidsOff);
    drawLid(p, base);
    drawSide(p, open, frame >= kCutShown);
    drawLid(p, top);
    p.end();
    return image;
}

template <int Frame>
QImage frameImage() {
    return unrollingFrame(Frame);
}

} // namespace

std::vector<Drawing> cylinderAnimationDrawings() {
    return {
        {"CylindAnimate1", &frameImage<0>},   {"CylindAnimate2", &frameImage<1>},
        {"CylindAnimate3", &frameImage<2>},   {"CylindAnimate4", &frameImage<3>},
        {"CylindAnimate5", &frameImage<4>},   {"CylindAnimate5a", &frameImage<5>},
        {"CylindAnimate6", &frameImage<6>},   {"CylindAnimate7", &frameImage<7>},
        {"CylindAnimate8", &frameImage<8>},   {"CylindAnimate9", &frameImage<9>},
        {"CylindAnimate10", &frameImage<10>}, {"CylindAnimate11", &frameImage<11>},
        {"CylindAnimate12", &frameImage<12>}, {"CylindAnimate13", &frameImage<13>},
        {"CylindAnimate14", &frameImage<14>}, {"CylindAnimate15", &frameImage<15>},
        {"CylindAnimate16", &frameImage<16>},
    };
}

} // namespace art
