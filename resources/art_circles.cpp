// The sprite pictures of the circles revision page: a circle of radius 60 cut into 10, then 20
// sectors, and its upper and lower halves fanned out step by step into two rows of sectors.
//
// Every picture is computed from one geometry, in the pixels of the page's 254 by 160 sprite
// area: the circle's centre C = (127, 79), radius 60. The whole-circle pictures are placed at
// (0, 0); the half pictures at (-35, 0) (upper) and (-35, 79) (lower), so that their first
// pictures lie exactly over the circle's two halves. The last picture of each half is a row of
// upright sectors whose arcs touch: the upper row's arcs above its points, the lower row's
// below, both rows centred on C. Slid together, the lower row half a sector to the right and
// up by a sector's height, its sectors fill the gaps of the upper row: the near-rectangle of
// length about πr and breadth r.
#include "resources/art.h"

#include "graphics/fonts.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kRadius = 60;
constexpr double kCentreX = 127;
constexpr double kCentreY = 79;
constexpr int kAreaWidth = 254;
constexpr int kAreaHeight = 160;
constexpr int kHalfLeft = -35;           // where the page places the half pictures
constexpr int kLowerTop = 79;
constexpr int kHalfWidth = kAreaWidth - kHalfLeft;  // reaches the area's right edge
constexpr int kHalfHeight = 81;

const QColor kInk(34, 34, 34);
// Alternate tints, so that neighbouring sectors read apart: cool for the upper half, warm for
// the lower.
const QColor kUpperTints[2] = {QColor(188, 214, 244), QColor(222, 236, 252)};
const QColor kLowerTints[2] = {QColor(250, 214, 170), QColor(253, 236, 206)};

QImage blankPicture(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

void prepare(QPainter& p) {
    p.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(kInk, 1.0);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
}

// A sector of the circle: its point (the centre it was cut from) at `apex`, its middle pointing
// along `direction` (radians, anticlockwise from the right, y up), `angle` wide.
void sector(QPainter& p, QPointF apex, double direction, double angle, const QColor& fill) {
    const QRectF round(apex.x() - kRadius, apex.y() - kRadius, 2 * kRadius, 2 * kRadius);
    const double startDeg = (direction - angle / 2) * 180 / kPi;
    QPainterPath path;
    path.moveTo(apex);
    path.arcTo(round, startDeg, angle * 180 / kPi);
    path.closeSubpath();
    p.setBrush(fill);
    p.drawPath(path);
}

// One half of the circle cut into `count` sectors, opened by `spread` from 0 (the half as cut
// from the circle) to 1 (the upright row). `upper` chooses the half; `centre` is C in the
// picture's own pixels.
void half(QPainter& p, bool upper, int count, double spread, QPointF centre) {
    const double angle = kPi / count;
    const double chord = 2 * kRadius * std::sin(angle / 2);
    const double rowLeft = centre.x() - count * chord / 2;
    for (int i = 0; i < count; ++i) {
        // In the circle: the upper half runs from the left (angle pi) round to the right (0),
        // the lower half from the left round underneath; each row keeps that left-to-right order.
        const double inCircle = upper ? kPi - (i + 0.5) * angle : kPi + (i + 0.5) * angle;
        const double upright = upper ? kPi / 2 : 3 * kPi / 2;
        const double direction = inCircle + (upright - inCircle) * spread;
        const QPointF rowPoint(rowLeft + (i + 0.5) * chord, centre.y());
        const QPointF apex = centre + (rowPoint - centre) * spread;
        sector(p, apex, direction, angle, (upper ? kUpperTints : kLowerTints)[i % 2]);
    }
}

// The picture of a half at one spread.
QImage halfPicture(bool upper, int count, double spread) {
    QImage img = blankPicture(kHalfWidth, kHalfHeight);
    QPainter p(&img);
    prepare(p);
    const QPointF centre(kCentreX - kHalfLeft, upper ? kCentreY : kCentreY - kLowerTop);
    half(p, upper, count, spread, centre);
    return img;
}

// The whole circle cut into `count` sectors (0: uncut, with its radius r drawn instead).
QImage wholeCircle(int count) {
    QImage img = blankPicture(kAreaWidth, kAreaHeight);
    QPainter p(&img);
    prepare(p);
    const QPointF c(kCentreX, kCentreY);
    if (count == 0) {
        p.setBrush(kUpperTints[1]);
        p.drawEllipse(c, kRadius, kRadius);
        p.drawLine(c, c + QPointF(kRadius, 0));
        p.setBrush(kInk);
        p.drawEllipse(c, 1.6, 1.6);
        p.setFont(fonts::font(QStringLiteral("Times"), 14, false, true));
        p.drawText(QPointF(c.x() + kRadius / 2 - 3, c.y() - 5), QStringLiteral("r"));
        p.setFont(fonts::font(QStringLiteral("Times"), 13));
        p.drawText(QPointF(c.x() - 6, c.y() + 15), QStringLiteral("O"));
        return img;
    }
    half(p, true, count / 2, 0, c);
    half(p, false, count / 2, 0, c);
    return img;
}

QImage WhiteBack() {
    QImage img(kAreaWidth, kAreaHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage CircleAnimate1() { return wholeCircle(0); }
QImage Circle10Sectors() { return wholeCircle(10); }
QImage Circle20Sectors() { return wholeCircle(20); }

// Three pictures of each half of ten sectors, six of each half of twenty: evenly spread from
// the half as cut to the upright row.
template <bool Upper, int Count, int Step, int Steps>
QImage HalfAt() {
    return halfPicture(Upper, Count, double(Step - 1) / (Steps - 1));
}

} // namespace

std::vector<Drawing> circleAnimationDrawings() {
    return {
        {"WhiteBack", WhiteBack},
        {"CircleAnimate1", CircleAnimate1},
        {"Circle10Sectors", Circle10Sectors},
        {"CircleSemi5Top1", HalfAt<true, 5, 1, 3>},
        {"CircleSemi5Top2", HalfAt<true, 5, 2, 3>},
        {"CircleSemi5Top3", HalfAt<true, 5, 3, 3>},
        {"CircleSemi5Bottom1", HalfAt<false, 5, 1, 3>},
        {"CircleSemi5Bottom2", HalfAt<false, 5, 2, 3>},
        {"CircleSemi5Bottom3", HalfAt<false, 5, 3, 3>},
        {"Circle20Sectors", Circle20Sectors},
        {"CircleSemi10Top1", HalfAt<true, 10, 1, 6>},
        {"CircleSemi10Top2", HalfAt<true, 10, 2, 6>},
        {"CircleSemi10Top3", HalfAt<true, 10, 3, 6>},
        {"CircleSemi10Top4", HalfAt<true, 10, 4, 6>},
        {"CircleSemi10Top5", HalfAt<true, 10, 5, 6>},
        {"CircleSemi10Top6", HalfAt<true, 10, 6, 6>},
        {"CircleSemi10Bottom1", HalfAt<false, 10, 1, 6>},
        {"CircleSemi10Bottom2", HalfAt<false, 10, 2, 6>},
        {"CircleSemi10Bottom3", HalfAt<false, 10, 3, 6>},
        {"CircleSemi10Bottom4", HalfAt<false, 10, 4, 6>},
        {"CircleSemi10Bottom5", HalfAt<false, 10, 5, 6>},
        {"CircleSemi10Bottom6", HalfAt<false, 10, 6, 6>},
    };
}

} // namespace art
