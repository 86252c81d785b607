// The teaching pages' captions and pointer lines against the pictures under them. A page
// draws a picture and then captions, vertex letters and pointer lines over it; the picture is
// ours, so it has to put each part a caption names where its pointer ends, and leave the
// letters room. Over every page in every state (a help window's figure; a revision page's
// base figures and what its steps have drawn after each press of Continue), with the real
// pictures from the build's resources:
//   - every line drawn over a picture with an end inside it names a part there, listed in the
//     table below, and reaches it: a line of the figure (a radius, an edge, an arc) with its
//     last pixel on that line's ink or beside it, a face on its tint, or the page's own line
//     that the pointer leads into; its other end (where it leaves its caption) lies off the
//     figure, on white; every row of the table is met;
//   - every caption and letter drawn over a picture keeps a clear pixel from the figure's ink.
// What the pages draw is read from their data (figures, base drawing lists and the lists their
// steps put on the ink); a page's own drawing code (the unrolling cylinder's backdrops) is not.
#include "graphics/drawing_context.h"
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <cstring>
#include <map>
#include <set>

using namespace tutorial;

namespace {

// The tints of the figures' faces, as the picture program paints them.
constexpr QRgb kLitFace = qRgb(236, 243, 251);     // flat tops, lit faces, the major sector
constexpr QRgb kHalfFace = qRgb(214, 229, 246);    // faces turned half away, curved surfaces
constexpr QRgb kFarFace = qRgb(196, 215, 238);     // faces turned furthest away, a bowl's rim
constexpr QRgb kShaded = qRgb(206, 226, 246);      // the shaded part of a plane figure
constexpr QRgb kHexagonEnd = qRgb(246, 236, 214);  // the hexagonal prism's end

// Ink: the outlines, radii, arcs and letters of a figure (a coloured arc counts too); the
// smoothed fringe of a line is lighter than this.
bool ink(QRgb c) { return qAlpha(c) > 128 && qGray(c) < 128; }
bool white(QRgb c) { return qAlpha(c) < 16 || (qRed(c) > 250 && qGreen(c) > 250 && qBlue(c) > 250); }

// The ground of a figure: white, a face's tint (the sphere's light fades from near white to the
// half-turned tint; a face's edge that no outline covers fades into white), and nothing else.
bool ground(QRgb c) {
    static constexpr QRgb kFaces[] = {kLitFace, kHalfFace, kFarFace, kShaded, kHexagonEnd,
                                      qRgb(168, 206, 240), qRgb(196, 224, 248), qRgb(200, 218, 240),
                                      qRgb(226, 236, 249), qRgb(250, 240, 206)};
    if (white(c)) return true;
    for (QRgb f : kFaces)
        if (std::abs(qRed(c) - qRed(f)) <= 2 && std::abs(qGreen(c) - qGreen(f)) <= 2 && std::abs(qBlue(c) - qBlue(f)) <= 2)
            return true;
    return qBlue(c) > qRed(c) + 8 && qGray(c) >= 220;
}
// What the pupil sees of a figure's lines and letters: their ink and its smoothed fringe, every
// pixel that is not ground.
bool seen(QRgb c) { return !ground(c); }

enum class Part { Line, Face, PageLine };

// An end of a pointer that names a part of the picture under it, in the drawing area's pixels.
struct Named {
    const char* page;
    const char* area;
    QPoint end;
    Part part;
    QRgb face = 0;  // for a face, its tint
    int reach = 1;  // for a line, how near its ink the pointer's last pixel is (two for the
                    // two pointers that stop a pixel short of their line or cross it)
    const char* what = "";
};

const std::vector<Named> kNamed = {
    // Hemisphere help windows: the radius of Sphere2 (the picture 10 and 5 pixels down) and
    // the curved surface; the bowl's rim on Sphere3.
    {"HelpWindow36", "Canvas1", {33, 41}, Part::Line, 0, 1, "the radius"},
    {"HelpWindow37", "Canvas1", {33, 36}, Part::Line, 0, 1, "the radius"},
    {"HelpWindow37", "Canvas1", {52, 70}, Part::Face, kHalfFace, 1, "the curved surface"},
    {"HelpWindow38", "Canvas1", {63, 27}, Part::Face, kFarFace, 1, "the rim"},
    // The spheres' revision page: on the sphere, the page draws its own radius over the
    // picture's and a slanted line from the rim to it, which the caption's pointer leads into;
    // on the hemisphere, the radius, the flat top and the curved surface.
    {"Revision10", "Canvas1", {83, 72}, Part::Line, 0, 1, "the sphere's radius, drawn over"},
    {"Revision10", "Canvas1", {119, 72}, Part::Line, 0, 1, "the sphere's radius, drawn over"},
    {"Revision10", "Canvas1", {100, 72}, Part::Line, 0, 1, "the sphere's radius"},
    {"Revision10", "Canvas1", {89, 51}, Part::PageLine, 0, 1, "the caption's pointer"},
    {"Revision10", "Canvas1", {89, 50}, Part::PageLine, 0, 1, "the slanted line"},
    {"Revision10", "Canvas2", {105, 57}, Part::Line, 0, 1, "the hemisphere's radius"},
    {"Revision10", "Canvas2", {145, 58}, Part::Face, kLitFace, 1, "the flat top, a circle"},
    {"Revision10", "Canvas2", {115, 88}, Part::Face, kHalfFace, 1, "the curved surface"},
    // Prisms: the cross-sections in front, and on the revision page the near end, the far end
    // seen through the slanted face, and the length CG. The vertex letters E, F and G that the
    // page writes beside the far end hold CG two pixels above where "Length" points (the
    // picture's comment has the places): a clear pixel between.
    {"HelpWindow25", "Canvas1", {45, 68}, Part::Face, kHalfFace, 1, "the cross-section"},
    {"HelpWindow26", "Canvas1", {35, 60}, Part::Face, kHexagonEnd, 1, "the cross-section"},
    {"Revision7", "Canvas2", {70, 78}, Part::Face, kHalfFace, 1, "the end ABC"},
    {"Revision7", "Canvas2", {130, 58}, Part::Face, kLitFace, 1, "the end EFG, behind the slanted face"},
    {"Revision7", "Canvas2", {138, 58}, Part::PageLine, 0, 1, "the black stretch of the same pointer"},
    {"Revision7", "Canvas2", {139, 58}, Part::PageLine, 0, 1, "the grey stretch, behind the solid"},
    {"Revision7", "Canvas2", {120, 87}, Part::Line, 0, 2, "the length CG"},
    // Cylinders: the solid's radius, which the page draws over the picture's, and its pointer;
    // the half cylinder's flat top and end.
    {"Revision8", "Canvas1", {113, 53}, Part::Line, 0, 1, "the radius, drawn over"},
    {"Revision8", "Canvas1", {137, 53}, Part::Line, 0, 1, "the radius, drawn over"},
    {"Revision8", "Canvas1", {125, 53}, Part::Line, 0, 1, "the radius"},
    {"HelpWindow30", "Canvas1", {48, 42}, Part::Face, kLitFace, 1, "the rectangle on top"},
    {"HelpWindow30", "Canvas1", {30, 58}, Part::Face, kHalfFace, 1, "the end"},
    // Arcs: the minor and major arcs of the circle, the minor and major sectors.
    {"Revision6", "Canvas1", {140, 25}, Part::Line, 0, 1, "the minor arc"},
    {"Revision6", "Canvas1", {160, 110}, Part::Line, 0, 1, "the major arc"},
    {"Revision6", "Canvas2", {130, 40}, Part::Face, kShaded, 1, "the minor sector"},
    {"Revision6", "Canvas2", {140, 90}, Part::Face, kLitFace, 1, "the major sector"},
    // Pyramids and cones: the pyramid's height, which the blue pointer crosses to end two pixels
    // past it, and the cone's curved surface on the details window.
    {"Revision9", "Canvas1", {104, 75}, Part::Line, 0, 2, "the height"},
    {"DetailsWindow", "Canvas1", {57, 55}, Part::Face, kHalfFace, 1, "the curved surface"},
};

// Captions that touch their figure, each with what it touches. Each stays listed only while it
// touches.
struct Touching {
    const char* page;
    const char* text;
    QPoint at;
    const char* what;
};
const std::vector<Touching> kTouching = {
    {"Revision6", "y", {118, 92}, "its tail reaches the circle of Arc1 at the bottom"},
};

// ---- What a drawing area holds in one state of its page ----

struct PlacedPicture {
    Picture picture;
    QPoint at;
};
struct Pointer {
    QLine line;
    std::size_t picturesUnder;  // the pictures drawn before it on the area
};
// A text with the pen changes before it in its drawing context, to be drawn alone as the
// page draws it.
struct Caption {
    DrawList pen;
    Draw text;
    std::size_t picturesUnder;
};
struct AreaState {
    std::vector<PlacedPicture> pictures;
    std::vector<Pointer> lines;
    std::vector<Caption> captions;
};
using PageState = std::map<std::string, AreaState>;

// Adds a drawing list drawn through a context whose earlier pen changes are `pen`.
void add(AreaState& area, const DrawList& list, DrawList& pen) {
    for (const Draw& d : list) {
        switch (d.op) {
        case Draw::Op::Colour:
        case Draw::Op::Font:
        case Draw::Op::Face:
        case Draw::Op::Pen: pen.push_back(d); break;
        case Draw::Op::Picture:
            if (d.picture) area.pictures.push_back({d.picture(), {d.x, d.y}});
            break;
        case Draw::Op::Line: area.lines.push_back({QLine(d.x, d.y, d.w, d.h), area.pictures.size()}); break;
        case Draw::Op::Text: area.captions.push_back({pen, d, area.pictures.size()}); break;
        default: break;
        }
    }
}

bool kept(const PageSpec& spec, const char* area) {
    return std::any_of(spec.keptInk.begin(), spec.keptInk.end(), [&](const char* k) { return std::strcmp(k, area) == 0; });
}

// The page after `done` steps: its base figures, painted at every paint, and the drawings of
// the steps done, on the areas' ink over them. A step that sets an area's backdrop asks for a
// repaint that clears the ink (unless the page keeps it); the ink's context keeps its pen.
PageState stateAfter(const PageSpec& spec, std::size_t done) {
    PageState base, ink;
    std::map<std::string, DrawList> paintPen, inkPen;
    add(base["Canvas1"], figureList(spec.figure), paintPen["Canvas1"]);
    add(base["Canvas1"], spec.canvas1, paintPen["Canvas1"]);
    add(base["Canvas2"], spec.canvas2, paintPen["Canvas2"]);
    for (std::size_t s = 0; s < done && s < spec.steps.size(); ++s)
        for (const StepAction& action : spec.steps[s].actions) {
            if (!action.drawn.empty()) add(ink[action.uses], action.drawn, inkPen[action.uses]);
            else if (action.draw && action.uses && ink.count(action.uses) && !kept(spec, action.uses))
                ink.erase(action.uses);
        }
    PageState all = base;
    for (auto& [name, drawn] : ink) {
        AreaState& area = all[name];
        const std::size_t under = area.pictures.size();
        for (Pointer p : drawn.lines) {
            p.picturesUnder += under;
            area.lines.push_back(p);
        }
        for (Caption c : drawn.captions) {
            c.picturesUnder += under;
            area.captions.push_back(c);
        }
        area.pictures.insert(area.pictures.end(), drawn.pictures.begin(), drawn.pictures.end());
    }
    return all;
}

// ---- Looking at a picture ----

QRgb pixelOf(const PlacedPicture& p, QPoint areaPoint) {
    const QPoint q = areaPoint - p.at;
    if (!p.picture || !p.picture->rect().contains(q)) return qRgba(0, 0, 0, 0);
    return p.picture->pixel(q);
}

// The nearest ink of the picture to a point, in pixels (square neighbourhood), up to `limit`;
// `isInk` tells what counts.
int distanceToInk(const PlacedPicture& p, QPoint at, int limit, bool (*isInk)(QRgb) = ink) {
    for (int d = 0; d <= limit; ++d)
        for (int dy = -d; dy <= d; ++dy)
            for (int dx = -d; dx <= d; ++dx)
                if (std::max(std::abs(dx), std::abs(dy)) == d && isInk(pixelOf(p, at + QPoint(dx, dy)))) return d;
    return limit + 1;
}

double distanceToSegment(QPointF p, QLineF s) {
    const QPointF d = s.p2() - s.p1();
    const double len2 = QPointF::dotProduct(d, d);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - s.p1(), d) / len2, 0.0, 1.0);
    const QPointF q = s.p1() + d * t;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// What is wrong with a named end, or empty.
QString checkNamed(const Named& n, const PlacedPicture& picture, const AreaState& area, QLine line) {
    switch (n.part) {
    case Part::Line: {
        // The pointer's last pixel is on the line or beside it. (Only its end counts: a pointer
        // to a radius crosses the rim on its way, and must not pass for ending there.)
        const int nearest = distanceToInk(picture, n.end, 6);
        if (nearest <= n.reach) return {};
        return QStringLiteral("its last pixel is %1 px from any ink, so not on %2").arg(nearest).arg(QString::fromUtf8(n.what));
    }
    case Part::Face: {
        const QRgb at = pixelOf(picture, n.end);
        bool tintNear = false;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                tintNear = tintNear || (pixelOf(picture, n.end + QPoint(dx, dy)) & 0xffffff) == (n.face & 0xffffff);
        if (!white(at) && tintNear) return {};
        return QStringLiteral("ends on %1, not on %2").arg(QColor(at).name(), QString::fromUtf8(n.what));
    }
    case Part::PageLine:
        for (const Pointer& other : area.lines)
            if (other.line != line && distanceToSegment(n.end, QLineF(other.line)) <= 1.5) return {};
        return QStringLiteral("meets no other line of the page");
    }
    return {};
}

// The ink of a caption drawn alone as its page draws it, in the drawing area's pixels: every
// pixel it covers at all.
std::vector<QPoint> inkOf(const Caption& caption) {
    QImage drawn(320, 240, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter painter(&drawn);
        DrawingContext g(drawn.width(), drawn.height());
        g.setPainter(&painter);
        DrawList list = caption.pen;
        list.push_back(caption.text);
        drawList(list, g);
        g.setPainter(nullptr);
    }
    std::vector<QPoint> out;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            if (qAlpha(drawn.pixel(x, y)) > 0) out.emplace_back(x, y);
        }
    return out;
}

// Lists the faults, each once; true when there is none.
bool reported(QStringList faults) {
    faults.removeDuplicates();
    for (const QString& f : faults) qWarning("%s", qPrintable(f));
    return faults.isEmpty();
}

} // namespace

class TestPagePictures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Pictures::setExecutableFolderForTesting(QString());
        QVERIFY2(!Pictures::resourceFolder().isEmpty(), "no Resources folder beside the test's bin folder");
    }

    // Every pointer line over a picture, on every page and in every state of it.
    void pointersMeetTheirParts() {
        std::set<const Named*> met;
        QStringList faults;
        for (const QString& name : pageNames()) {
            const PageSpec* spec = pageSpec(name);
            if (!spec) continue;
            for (std::size_t done = 0; done <= spec->steps.size(); ++done) {
                const QString where = spec->steps.empty() ? name
                                      : QStringLiteral("%1 after %2 press%3").arg(name).arg(done).arg(done == 1 ? "" : "es");
                for (const auto& [areaName, area] : stateAfter(*spec, done)) {
                    for (const PlacedPicture& p : area.pictures)
                        if (!p.picture) faults << where + QStringLiteral(": a picture on %1 did not load").arg(QString::fromStdString(areaName));
                    for (const Pointer& pointer : area.lines) {
                        const QLine line = pointer.line;
                        bool over = false, names = false;
                        for (std::size_t i = 0; i < pointer.picturesUnder; ++i) {
                            const PlacedPicture& picture = area.pictures[i];
                            if (!picture.picture) continue;
                            const QRect rect(picture.at, picture.picture->size());
                            for (const QPoint& end : {line.p1(), line.p2()}) {
                                if (!rect.contains(end)) continue;
                                over = true;
                                const auto named = std::find_if(kNamed.begin(), kNamed.end(), [&](const Named& n) {
                                    return name == QLatin1String(n.page) && areaName == n.area && n.end == end;
                                });
                                const QString at = QStringLiteral("%1, %2 line (%3, %4)-(%5, %6)")
                                                       .arg(where, QString::fromStdString(areaName))
                                                       .arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
                                if (named == kNamed.end()) {
                                    // Where the pointer leaves its caption: off the figure.
                                    if (!white(pixelOf(picture, end)) || distanceToInk(picture, end, 1) <= 1)
                                        faults << at + QStringLiteral(": its end (%1, %2) lies on the figure but names nothing in the table")
                                                           .arg(end.x()).arg(end.y());
                                    continue;
                                }
                                names = true;
                                met.insert(&*named);
                                if (const QString wrong = checkNamed(*named, picture, area, line); !wrong.isEmpty())
                                    faults << at + QStringLiteral(": ") + wrong;
                            }
                        }
                        if (over && !names)
                            faults << QStringLiteral("%1, %2: the line (%3, %4)-(%5, %6) over a picture names no part")
                                          .arg(where, QString::fromStdString(areaName))
                                          .arg(line.x1()).arg(line.y1()).arg(line.x2()).arg(line.y2());
                    }
                }
            }
        }
        for (const Named& n : kNamed)
            if (!met.count(&n))
                faults << QStringLiteral("%1: no line ends at (%2, %3) over a picture of %4")
                              .arg(QString::fromLatin1(n.page)).arg(n.end.x()).arg(n.end.y()).arg(QString::fromLatin1(n.area));
        QVERIFY2(reported(faults), "faults, listed above");
    }

    // The captions and vertex letters a page writes over a picture stand clear of the
    // picture's lines and letters: at least one clear pixel between, on every page in every
    // state, the smoothed fringes of both counting as ink.
    void captionsStandClearOfTheFigure() {
        QStringList faults;
        std::set<const Touching*> stillTouching;
        for (const QString& name : pageNames()) {
            const PageSpec* spec = pageSpec(name);
            if (!spec) continue;
            for (std::size_t done = 0; done <= spec->steps.size(); ++done)
                for (const auto& [areaName, area] : stateAfter(*spec, done))
                    for (const Caption& caption : area.captions) {
                        if (caption.picturesUnder == 0) continue;
                        const std::vector<QPoint> ink = inkOf(caption);
                        for (std::size_t i = 0; i < caption.picturesUnder; ++i) {
                            const PlacedPicture& picture = area.pictures[i];
                            int nearest = 3;
                            for (const QPoint& q : ink) nearest = std::min(nearest, distanceToInk(picture, q, 2, seen));
                            const auto known = std::find_if(kTouching.begin(), kTouching.end(), [&](const Touching& t) {
                                return name == QLatin1String(t.page) && std::strcmp(t.text, caption.text.text) == 0 &&
                                       QPoint(caption.text.x, caption.text.y) == t.at;
                            });
                            if (known != kTouching.end()) {
                                if (nearest <= 1) stillTouching.insert(&*known);
                                continue;
                            }
                            if (nearest <= 1)
                                faults << QStringLiteral("%1, %2: \"%3\" at (%4, %5) touches the figure's ink")
                                              .arg(name, QString::fromStdString(areaName), QString::fromUtf8(caption.text.text))
                                              .arg(caption.text.x).arg(caption.text.y);
                        }
                    }
        }
        for (const Touching& t : kTouching)
            if (!stillTouching.count(&t))
                faults << QStringLiteral("%1: \"%2\" at (%3, %4) no longer touches its figure; take it off the list")
                              .arg(QString::fromLatin1(t.page), QString::fromUtf8(t.text)).arg(t.at.x()).arg(t.at.y());
        QVERIFY2(reported(faults), "faults, listed above");
    }
};

QTEST_MAIN(TestPagePictures)
#include "test_page_pictures.moc"
