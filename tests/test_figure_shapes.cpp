// The drawn figures take the shape that their sums give the triangle: the triangle ABC with
// the three heights, whose sums always make the angle at C obtuse, is drawn obtuse at C with
// the feet X and Y on BC and AC produced beyond C and the heights drawn to them.
//
// The sums' side: the angle at C worked out from the numbers each question states (law of
// cosines), over many seeded practices. The picture's side: the corners of its shaded
// triangle found from its pixels, and the lines found along the heights those corners give.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "session/module1.h"
#include "sums/sum_start.h"
#include "tests/support/test_support.h"

#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>

using namespace testing_support;

namespace {

constexpr double kPi = 3.14159265358979323846;

double degrees(double radians) { return radians * 180 / kPi; }

// The angle opposite side `c` of a triangle with sides a, b, c.
double angleOpposite(double a, double b, double c) { return degrees(std::acos((a * a + b * b - c * c) / (2 * a * b))); }

// A triangle of these sums, as the question states it: the sides AB, BC, AC. The question that
// gives the area, AB, AC and AX (and not BC) gives BC through the area: BC = 2 × area / AX.
struct Stated {
    double ab = 0, bc = 0, ac = 0;
};

bool readSides(const QString& question, Stated& s) {
    static const QRegularExpression side(QStringLiteral("(AB|BC|AC|AX) = ([0-9.]+) cm"));
    static const QRegularExpression area(QStringLiteral("area of triangle ABC is \\s*([0-9.]+) cm"));
    double ax = 0;
    for (auto it = side.globalMatch(question); it.hasNext();) {
        const auto m = it.next();
        const double v = m.captured(2).toDouble();
        if (m.captured(1) == "AB") s.ab = v;
        else if (m.captured(1) == "BC") s.bc = v;
        else if (m.captured(1) == "AC") s.ac = v;
        else ax = v;
    }
    if (s.bc == 0) {
        const auto m = area.match(question);
        if (!m.hasMatch() || ax == 0) return false;
        s.bc = 2 * m.captured(1).toDouble() / ax;
    }
    return s.ab > 0 && s.bc > 0 && s.ac > 0;
}

// ---- Reading a picture ----

bool isShade(const QImage& image, int x, int y, QColor shade) {
    const QColor c = image.pixelColor(x, y);
    return std::abs(c.red() - shade.red()) <= 3 && std::abs(c.green() - shade.green()) <= 3 &&
           std::abs(c.blue() - shade.blue()) <= 3;
}

bool isInk(const QImage& image, QPointF p) {
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int x = int(std::floor(p.x())) + dx, y = int(std::floor(p.y())) + dy;
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) continue;
            if (image.pixelColor(x, y).lightness() < 170) return true;
        }
    return false;
}

double cross(QPointF o, QPointF a, QPointF b) {
    return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The corners of the one shaded triangle of a picture: the three points of the shaded pixels'
// hull that span the largest triangle.
std::vector<QPointF> shadedCorners(const QImage& image, QColor shade) {
    std::vector<QPointF> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isShade(image, x, y, shade)) points.emplace_back(x + 0.5, y + 0.5);
    if (points.size() < 3) return {};
    std::sort(points.begin(), points.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    std::vector<QPointF> hull(2 * points.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    for (std::size_t i = points.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && cross(hull[k - 2], hull[k - 1], points[i - 1]) <= 0) --k;
        hull[k++] = points[i - 1];
    }
    hull.resize(k - 1);
    std::vector<QPointF> best;
    double bestArea = 0;
    for (std::size_t i = 0; i < hull.size(); ++i)
        for (std::size_t j = i + 1; j < hull.size(); ++j)
            for (std::size_t m = j + 1; m < hull.size(); ++m) {
                const double area = std::fabs(cross(hull[i], hull[j], hull[m]));
                if (area > bestArea) {
                    bestArea = area;
                    best = {hull[i], hull[j], hull[m]};
                }
            }
    return best;
}

// The line through the shaded pixels that border side p..q away from its corners (the corners
// are cut by the outline and by lines that leave them), as a point and a direction.
struct Line {
    QPointF at, along;
};

Line borderLine(const QImage& image, QColor shade, QPointF p, QPointF q) {
    const QPointF d = q - p;
    const double len = std::hypot(d.x(), d.y());
    std::vector<QPointF> near;
    for (int y = 1; y + 1 < image.height(); ++y)
        for (int x = 1; x + 1 < image.width(); ++x) {
            if (!isShade(image, x, y, shade)) continue;
            if (isShade(image, x - 1, y, shade) && isShade(image, x + 1, y, shade) &&
                isShade(image, x, y - 1, shade) && isShade(image, x, y + 1, shade))
                continue;
            const QPointF c(x + 0.5, y + 0.5);
            const double t = QPointF::dotProduct(c - p, d) / (len * len);
            const double off = std::fabs(cross(p, q, c)) / len;
            if (t > 0.15 && t < 0.85 && off < 2.5) near.push_back(c);
        }
    QPointF mean(0, 0);
    for (const QPointF& c : near) mean += c;
    mean /= double(std::max<std::size_t>(near.size(), 1));
    double sxx = 0, sxy = 0, syy = 0;
    for (const QPointF& c : near) {
        sxx += (c.x() - mean.x()) * (c.x() - mean.x());
        sxy += (c.x() - mean.x()) * (c.y() - mean.y());
        syy += (c.y() - mean.y()) * (c.y() - mean.y());
    }
    const double theta = 0.5 * std::atan2(2 * sxy, sxx - syy);
    return {mean, QPointF(std::cos(theta), std::sin(theta))};
}

QPointF meet(const Line& a, const Line& b) {
    const double den = a.along.x() * b.along.y() - a.along.y() * b.along.x();
    const QPointF w = b.at - a.at;
    const double t = (w.x() * b.along.y() - w.y() * b.along.x()) / den;
    return a.at + a.along * t;
}

// The three corners again, as the meeting points of the lines along the sides.
std::vector<QPointF> sharpCorners(const QImage& image, QColor shade) {
    const std::vector<QPointF> rough = shadedCorners(image, shade);
    if (rough.size() != 3) return {};
    std::vector<Line> sides;
    const QPointF middle = (rough[0] + rough[1] + rough[2]) / 3;
    for (int i = 0; i < 3; ++i) {
        Line side = borderLine(image, shade, rough[i], rough[(i + 1) % 3]);
        // The shaded pixels stop about a pixel inside the outline's centre: move the line out.
        QPointF normal(-side.along.y(), side.along.x());
        if (QPointF::dotProduct(normal, side.at - middle) < 0) normal = -normal;
        side.at += normal * 1.0;
        sides.push_back(side);
    }
    // Corner i lies between the sides i-1..i and i..i+1.
    return {meet(sides[2], sides[0]), meet(sides[0], sides[1]), meet(sides[1], sides[2])};
}

double angleAt(QPointF corner, QPointF p, QPointF q) {
    const QPointF u = p - corner, v = q - corner;
    return degrees(std::acos(QPointF::dotProduct(u, v) / std::hypot(u.x(), u.y()) / std::hypot(v.x(), v.y())));
}

QPointF footOf(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    return a + d * (QPointF::dotProduct(p - a, d) / QPointF::dotProduct(d, d));
}

// The share of the points along from..to, one every pixel, that lie on or beside ink: a drawn
// line, full or dashed, covers most of them (the corners read from the shading stand a pixel
// or so off the drawn ones, more at a sharp corner), a place where no line runs few.
double inkAlong(const QImage& image, QPointF from, QPointF to) {
    const QPointF d = to - from;
    const int steps = std::max(2, int(std::hypot(d.x(), d.y())));
    int hits = 0, tried = 0;
    // The ends are left out: corners, letters and right-angle marks stand there.
    for (int i = 2; i <= steps - 2; ++i, ++tried)
        if (isInk(image, from + d * (double(i) / steps))) ++hits;
    return tried ? double(hits) / tried : 0;
}

} // namespace

class TestFigureShapes : public QObject {
    Q_OBJECT

    SumAreas areas;

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Pictures::setExecutableFolderForTesting(QString());
        QVERIFY2(!Pictures::resourceFolder().isEmpty(), "no Resources folder beside the test's bin folder");
    }

    // The triangle with three heights: the angle at C that every sum makes lies on the same side
    // of a right angle as the picture's, the picture's lies within the sums' range, AC is the
    // longer of the two sides at C in both, and the picture draws BC and AC produced beyond C
    // with the heights from A and B meeting them there.
    void heightsTriangleTakesTheSumsShape() {
        double least = 180, most = 0;
        int sums = 0;
        for (unsigned long long seed = 1; seed <= 40; ++seed) {
            Module1::moduleStart();
            seedDraws(seed * 104729);
            for (int i = 0; i < 150; ++i) {
                session::makeSum({3}, false, areas.canvases);
                const int n = Module1::N;
                if (pictureName(Module1::Fig[n]) != "Tri4") continue;
                Stated s;
                QVERIFY2(readSides(Module1::Q[n], s), qPrintable(Module1::Q[n]));
                const double c = angleOpposite(s.bc, s.ac, s.ab);
                // The feet: X lies on BC produced beyond C exactly when the angle at C is obtuse
                // (CX = AC × cos(180° − C) > 0), and Y on AC produced likewise.
                QVERIFY2(c > 90, qPrintable(QString("angle C %1 in: ").arg(c) + Module1::Q[n]));
                QVERIFY2(s.ac > s.bc, qPrintable(Module1::Q[n]));
                least = std::min(least, c);
                most = std::max(most, c);
                ++sums;
            }
        }
        QVERIFY2(sums > 1000, qPrintable(QString::number(sums)));

        const Picture picture = Pictures::Tri4();
        QVERIFY(picture);
        const QImage image = picture->convertToFormat(QImage::Format_RGB32);
        const std::vector<QPointF> corners = sharpCorners(image, QColor(236, 243, 251));
        QCOMPARE(corners.size(), std::size_t(3));
        // C is the picture's widest corner; of the other two, A is the one further from C.
        std::vector<std::pair<double, int>> angles;
        for (int i = 0; i < 3; ++i)
            angles.push_back({angleAt(corners[i], corners[(i + 1) % 3], corners[(i + 2) % 3]), i});
        std::sort(angles.begin(), angles.end());
        const QPointF C = corners[angles[2].second];
        QPointF A = corners[angles[0].second], B = corners[angles[1].second];
        if (std::hypot(A.x() - C.x(), A.y() - C.y()) < std::hypot(B.x() - C.x(), B.y() - C.y())) std::swap(A, B);
        const double pictured = angles[2].first;
        QVERIFY2(pictured > 90, qPrintable(QString("the picture's angle at C is %1").arg(pictured)));
        QVERIFY2(pictured >= least && pictured <= most,
                 qPrintable(QString("the picture's angle at C is %1, the sums' from %2 to %3")
                                .arg(pictured).arg(least).arg(most)));

        // Where the feet fall in the picture: beyond C on both sides produced.
        const QPointF X = footOf(A, B, C), Y = footOf(B, A, C), D = footOf(C, A, B);
        QVERIFY(QPointF::dotProduct(X - C, B - C) < 0);
        QVERIFY(QPointF::dotProduct(Y - C, A - C) < 0);
        QVERIFY2(std::hypot(X.x() - C.x(), X.y() - C.y()) > 8, "X crowds into C");
        QVERIFY2(std::hypot(Y.x() - C.x(), Y.y() - C.y()) > 8, "Y crowds into C");
        // ... and drawn there: BC and AC produced, the heights AX, BY and CD.
        const struct {
            const char* what;
            QPointF from, to;
        } lines[] = {{"CX", C, X}, {"CY", C, Y}, {"AX", A, X}, {"BY", B, Y}, {"CD", C, D}};
        for (const auto& line : lines)
            QVERIFY2(inkAlong(image, line.from, line.to) > 0.75, line.what);
        // No height meets BC or AC between the corners, as it would on a triangle acute at C.
        const QPointF wrongX = B + (C - B) * 0.6, wrongY = A + (C - A) * 0.6;
        QVERIFY2(inkAlong(image, A, wrongX) < 0.3, "a line from A onto BC itself");
        QVERIFY2(inkAlong(image, B, wrongY) < 0.3, "a line from B onto AC itself");
    }
};

QTEST_MAIN(TestFigureShapes)
#include "test_figure_shapes.moc"
