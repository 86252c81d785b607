// drawcontactsheet: one PNG with every drawn picture at its natural size and, beside it, the
// picture once for each question type with the labels of one sum drawn over it as the
// practice draws them, and once with the captions the tutorial pages write over it. The sums
// are made for real by the generators.
//
//   drawcontactsheet <output.png> [--placed] [picture name ...]
//   drawcontactsheet --check
//
// Names limit the sheet to those pictures' rows; --placed draws instead the labels of each
// question type at fixed places written below, with sample numbers, to compare with the places
// the generators give. --check draws no sheet: it makes a few hundred sums of every topic and
// lists, for each kind of sum, how many of them put label pixels on a line of the figure.
#include "resources/art.h"
#include "graphics/drawing_context.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "sums/frame.h"
#include "graphics/pictures.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <map>
#include <set>

namespace {

// One label of a sample. Right-aligned labels end at `rightEdge` (measured as the text
// `measured`, or the label itself); a label with `follows` >= 0 starts where that label ends.
struct Label {
    QString text;
    int x = 0;
    int y = 0;
    int rightEdge = -1;
    QString measured;
    int follows = -1;
    bool angle = false;  // italic 12, as the length label of an angle sum
};

struct Sample {
    Sample() = default;
    Sample(const char* fig, const char* type, std::vector<Label> l, double textSize = 10,
           std::vector<QLine> pointers = {}, const char* family = "Times")
        : figure(QString::fromUtf8(fig)), title(QString::fromUtf8(type)), labels(std::move(l)),
          font(QString::fromUtf8(family)), size(textSize), lines(std::move(pointers)) {}
    QString figure;
    QString title;
    std::vector<Label> labels;
    QString font = QStringLiteral("Times");
    double size = 10;
    std::vector<QLine> lines;  // pointer lines of the tutorial pages
};

Label at(const QString& t, int x, int y) { return {t, x, y, -1, {}, -1, false}; }
Label right(const QString& t, int k, int y, const QString& measured = {}) {
    return {t, 0, y, k, measured, -1, false};
}
Label after(const QString& t, int index, int y, int x0) { return {t, x0, y, -1, {}, index, false}; }
Label angle(const QString& t, int x, int y) { return {t, x, y, -1, {}, -1, true}; }

// The labels of each question type at fixed places, with sample numbers (drawn with --placed).
std::map<int, std::vector<Sample>> placedSamples() {
    std::map<int, std::vector<Sample>> s;
    s[1] = {
        {"Rect1", "1", {at("12.5 cm", 48, 91), at("6.5 cm", 20, 52)}},
        {"Rect1", "2", {at("12.5 cm", 48, 92), right("Area = 81.25 cm", 95, 52), at("2", 94, 50)}},
        {"Rect1", "3", {at("6.5 cm", 20, 50), at("Perimeter = 38 cm", 22, 67)}},
        {"Square1", "4", {at("7.5 cm", 33, 52)}},
        {"Square1", "5", {at("Area: ", 32, 45), right("5625 mm", 80, 57), at("2", 80, 55)}},
        {"Square1", "6", {at("Per: 30 cm", 31, 52)}},
        {"Rect2", "7", {at("14.5 cm", 48, 92), right("Area = 96.25 cm", 94, 71), at("2", 94, 69)}},
        {"Rect2", "8", {at("14.5 cm", 48, 92)}},
        {"Rect3", "10", {at("15.5", 45, 88), at("9.5", 103, 52), at("Picture", 40, 52)}},
        {"Rect3", "11", {at("12.5", 48, 62), at("6.5", 26, 52), at("Picture", 46, 42)}},
    };
    s[2] = {
        {"Parm1", "1", {at("12.5", 45, 91), at("10.44", 93, 56), at("8.5", 40, 53)}},
        {"Parm1", "2", {at("12.5", 45, 91), at("10.44", 93, 56)}},
        {"Parm1", "3", {at("10.44", 93, 56), at("8.5", 40, 53)}},
        {"Parm2", "4", {at("12.5", 45, 91), right("10.44", 26, 48), at("8.5", 40, 55)}},
        {"Parm2", "5", {right("10.44", 26, 48), at("8.5", 40, 55)}},
        {"Parm3", "6", {at("12.5", 64, 77), at("10.44", 36, 48), right("8.5", 20, 52)}},
        {"Parm3", "7", {at("10.44", 36, 48), right("8.5", 20, 52)}},
        {"Parm4", "E2", {at("10.28 cm", 48, 79), at("4.5", 90, 46), at("9.8 cm", 40, 46)}},
    };
    s[3] = {
        {"Tri1", "1", {right("10.63", 22, 45), at("12.5", 78, 40), at("8.5", 49, 53)}},
        {"Tri1", "2", {right("10.63", 22, 45), at("12.5", 78, 40)}},
        {"Tri2", "4", {right("8.5", 23, 53), at("11.5", 46, 85), at("14.3", 66, 48)}},
        {"Tri2", "6", {at("11.5", 46, 85), at("14.3", 66, 48)}},
        {"Tri3", "7", {right("4.7", 18, 52), at("12.5", 42, 53), at("10.6", 72, 83)}},
        {"Tri3", "8", {right("4.7", 20, 52), at("12.5", 42, 53), at("8.5", 68, 66)}},
        {"Tri3", "9", {at("10.6", 78, 83), at("12.5", 42, 53)}},
        {"Tri4", "10", {right("7.8", 25, 55), at("12.5", 38, 36), right("10.6", 90, 35)}},
        {"Tri4", "11", {at("12.5", 38, 36), right("10.6", 90, 35)}},
        {"Tri4", "12", {right("7.8", 25, 55), at("12.5", 38, 36)}},
    };
    s[4] = {
        {"Trap1", "1", {at("7.2", 22, 47), at("13.6", 92, 42), right("6.5", 72, 53)}},
        {"Trap1", "2", {at("7.2", 22, 47), at("13.6", 92, 42), at("8.5", 42, 16)}},
        {"Trap2", "4", {at("14.5", 52, 77), at("13.6", 92, 42), at("6.5", 16, 47)}},
        {"Trap2", "6", {at("14.5", 52, 77), at("13.6", 92, 42), at("8.5", 36, 16)}},
        {"Trap3", "7", {at("11.5", 63, 77), at("13.6", 96, 42), at("8.5", 42, 17)}},
        {"Trap3", "9", {at("7.2", 31, 48), at("13.6", 96, 42), right("6.5", 19, 50)}},
    };
    s[5] = {
        {"Circle1", "1", {at("12.5 cm", 28, 46)}},
        {"Circle1", "2", {right("Area 490.88 cm", 89, 42), at("2", 89, 40)}},
        {"Circle1", "3", {at("Cir: 78.55 cm", 34, 40), at("r", 38, 58)}},
        {"Circle2", "4", {at("25 cm", 50, 57)}},
        {"Circle2", "5", {right("Area: 245.44 cm", 87, 55), at("2", 87, 53)}},
        {"Circle2", "6", {at("Per: 64.27 cm", 36, 54), at("r", 42, 70), at("r", 78, 70)}},
        {"Circle3", "7", {at("4.5", 63, 47), at("12.5", 79, 67)}},
        {"Circle3", "8", {at("4.5", 63, 47), at("C: 78.55", 76, 95)}},
        {"Circle3", "9", {at("4.5", 61, 47), at("Area: 63.63", 33, 81)}},
        {"Circle9", "E2", {at("25 cm", 45, 45)}},
    };
    s[6] = {
        {"Arc1", "1", {at("120°", 52, 38), at("12.5", 78, 50)}},
        {"Arc1", "3", {at("120°", 53, 38), at("26.18 cm", 58, 14)}},
        {"Arc1", "4", {at("120°", 52, 38), at("52.36 cm", 78, 90)}},
        {"Arc2", "5", {at("120°", 50, 68), right("12.5 cm", 36, 68)}},
        {"Arc2", "6", {at("26.18 cm", 48, 10), at("120°", 50, 68)}},
        {"Arc2", "7", {at("26.18 cm", 48, 10), right("12.5 cm", 36, 68), angle("x", 58, 68)}},
        {"Arc2", "8", {right("Area: 163.63 cm", 87, 42), at("2", 87, 40), at("120°", 50, 68)}},
        {"Arc3", "9", {at("120°", 52, 72), at("12.5", 86, 80), right("4.5", 48, 84)}},
        {"Arc3", "10", {at("26.18 cm", 48, 13), at("12.5 cm", 86, 80), angle("x", 58, 74)}},
    };
    s[7] = {
        {"Cube", "1", {at("12.5 cm", 80, 78)}},
        {"Cube", "2", {at("Volume = 1953 cm", 23, 88), after("3", 0, 86, 23)}},
        {"Cube", "3", {at("Area = 937.5 cm", 23, 88), after("2", 0, 86, 23)}},
        {"Cuboid", "4", {at("8.5 cm", 82, 52), right("6.5 cm", 40, 80), at("12.5 cm", 65, 84)}},
        {"Cuboid", "5", {at("Height", 82, 52), right("6.5 cm", 40, 80), at("12.5 cm", 65, 84)}},
        {"Prism", "7", {at("13.45 cm", 46, 55), right("6.5", 39, 63, "6.5 cm"), at("11.5 cm", 33, 86)}},
        {"Prism2", "9", {right("60 cm", 49, 58), at("2", 48, 56), at("12.5 cm", 75, 60)}},
        {"Prism2", "10", {at("Volume = 750 cm", 20, 86), after("3", 0, 84, 20), at("12.5 cm", 75, 60)}},
    };
    s[8] = {
        {"Cylinder1", "1", {at("Radius = 12.5 cm", 24, 88), at("15.5 cm", 81, 53)}},
        {"Cylinder1", "2", {at("Diameter = 25 cm", 17, 88), at("15.5 cm", 81, 53)}},
        {"Cylinder1", "3", {at("15.5 cm", 81, 53), right("Volume = 7607 cm", 91, 88), at("3", 91, 86)}},
        {"Cylinder1", "4", {at("Radius = 12.5 cm", 22, 15), right("Volume = 7607 cm", 91, 88), at("3", 91, 86)}},
        {"Cylinder2", "5", {at("Diameter = 25 cm", 17, 92), at("15.5 cm", 81, 65)}},
        {"Cylinder2", "6", {right("Volume = 7607 cm", 91, 92), at("3", 91, 90), at("15.5 cm", 80, 66)}},
        {"Cylinder2", "7", {right("Volume = 7607 cm", 91, 92), at("3", 91, 90), at("Radius = 12.5 cm", 22, 15)}},
        {"Cylinder3", "8", {at("12.5 cm", 80, 28), right("Volume = 1534 cm", 97, 82), at("3", 97, 80)}},
        {"Cylinder3", "9", {at("12.5 cm", 80, 28), at("15.5 cm", 68, 65)}},
        {"Cylinder5", "10", {at("Internal diameter: 25 cm", 12, 11), at("15.3 cm", 86, 52)}},
        {"Cylinder5", "11", {at("Internal height: 15 cm", 10, 10), right("Capacity: 7364 cm", 91, 90), at("3", 91, 88)}},
    };
    s[9] = {
        {"Pyramid1", "1", {at("12.5 cm", 25, 81)}},
        {"Pyramid1", "2", {right("Volume = 1250 cm", 97, 92), at("3", 97, 90)}},
        {"Pyramid3", "6", {right("12.5 cm", 38, 42), right("10.5 cm", 62, 82)}},
        {"Pyramid3", "7", {right("Volume = 350 cm", 97, 95), at("3", 97, 93)}},
        {"Cone1", "8", {at("12", 56, 52), at("5", 34, 71), right("13 cm", 41, 43)}},
        {"Cone1", "9", {right("10.44 cm", 41, 43), at("Volume = 314.2 cm", 22, 95), after("3", 1, 93, 22)}},
        {"Cone1", "10", {at("10.44 cm", 82, 46), at("Volume = 314.2 cm", 22, 95), after("3", 1, 93, 22)}},
    };
    s[10] = {
        {"Sphere1", "1", {at("Diameter = 25 cm", 23, 93)}},
        {"Sphere1", "2", {at("Radius = 12.5 cm", 30, 93)}},
        {"Sphere1", "3", {right("Volume = 8181 cm", 97, 93), at("3", 97, 91)}},
        {"Sphere1", "4", {right("Area = 1963.5 cm", 92, 93), at("2", 92, 91)}},
        {"Sphere2", "5", {at("Radius = 12.5 cm", 25, 85)}},
        {"Sphere2", "6", {right("Volume = 4091 cm", 97, 87), at("3", 97, 85)}},
        {"Sphere2", "7", {right("Area = 1472.6 cm", 87, 87), at("2", 87, 85)}},
        {"Sphere2", "8", {right("Curved area = 981.75 cm", 101, 87), at("2", 101, 85)}},
        {"Sphere3", "9", {at("Thickness: 5 mm", 23, 15), at("Capacity: 4091 cm", 23, 87), after("3", 1, 85, 22)}},
        {"Sphere3", "10", {at("External diameter: 25 cm", 6, 85), at("Thickness: 5 mm", 23, 15)}},
    };
    return s;
}

// The captions the tutorial pages write over the pictures, moved into the picture's own
// pixels where a page draws the picture away from its area's corner.
std::vector<Sample> tutorialSamples() {
    auto cap = [](const char* fig, const char* where, std::vector<Label> labels, double size = 10,
                  std::vector<QLine> lines = {}, const char* font = "Times") {
        return Sample(fig, where, std::move(labels), size, std::move(lines), font);
    };
    return {
        cap("Rect3", "HW4", {at("Picture", 39, 51)}, 10, {}, "Helvetica"),
        cap("Cuboid", "HW24", {at("Length", 65, 84), at("Breadth", 9, 81), at("Height", 82, 52)}),
        cap("Prism", "HW25", {at("Length", 88, 77), at("Cross-section", 20, 90)}, 10, {QLine(45, 68, 38, 82)}),
        cap("Prism2", "HW26", {at("Length", 75, 60), at("Cross-section", 20, 84)}, 10, {QLine(35, 60, 40, 76)}),
        cap("Cylinder1", "HW27", {at("Height", 81, 53)}),
        cap("Cylinder1", "Rev8", {at("h (height)", 82, 55), at("Radius = r", 60, 7)}, 14,
            {QLine(53, 28, 77, 28), QLine(65, 28, 70, 8)}),
        cap("Sphere1", "Rev10", {}, 14, {QLine(23, 47, 59, 47), QLine(29, 26, 40, 47), QLine(20, 9, 29, 25)}),
        cap("Pyramid2", "Rev9", {at("Height", 5, 28)}, 12, {QLine(20, 30, 64, 50)}),
        cap("Arc2", "HW21", {at("r", 92, 64), angle("x", 59, 68)}, 12),
        cap("Arc3", "HW22", {at("r", 78, 82), angle("x", 59, 76)}, 12),
        cap("Prism", "Rev7", {at("A", 15, 40), at("B", 18, 85), at("C", 58, 87), at("E", 75, 25), at("F", 75, 62),
                              at("G", 110, 72)}, 12, {QLine(0, 63, 30, 63), QLine(90, 43, 120, 43), QLine(80, 72, 88, 83)}),
        cap("Cylinder2", "HW29", {at("Depth", 81, 67)}),
        cap("Cylinder3", "HW30", {at("Rectangle", 38, 18)}, 10, {QLine(45, 19, 48, 42), QLine(30, 58, 27, 76)}),
        cap("Cylinder5", "HW30a", {at("Height", 86, 53)}),
        cap("Cone1", "HW34", {at("h", 63, 52), at("r", 40, 71), angle("l", 35, 42)}, 12),
        cap("Cone1", "Rev9", {at("h", 58, 48), at("r", 46, 71)}, 12),
        cap("Sphere2", "HW37", {at("Radius", 36, 15), at("Curved surface", 36, 93)}, 10,
            {QLine(50, 17, 33, 36), QLine(45, 85, 52, 70)}),
        cap("Sphere3", "HW38", {at("Rim", 36, 10)}, 10, {QLine(50, 12, 63, 22)}),
        cap("Cone2", "Details", {at("Curved surface", 50, 8), at("Sector", 148, 80)}, 12, {QLine(57, 45, 80, 10)}),
        cap("Arc1", "Rev6", {at("r", 42, 51), at("r", 77, 51), angle("x", 58, 37), angle("y", 58, 77)}, 12,
            {QLine(70, 25, 90, 5), QLine(80, 75, 100, 95)}),
        cap("Arc5", "Rev6", {at("Minor Arc", 92, 10), at("Major Arc", 120, 94)}, 14,
            {QLine(80, 17, 90, 7), QLine(120, 98, 100, 102)}),
    };
}

QString pictureName(const Picture& picture) { return Pictures::nameOf(picture); }

// One sum of each kind the generators of a topic make: kinds are told apart by figure,
// answer captions and which labels show.
std::vector<Sample> madeSamples(int topic, bool everySum = false) {
    std::vector<Sample> out;
    std::set<QString> seen;
    for (const bool easy : {false, true}) {
        Module1::moduleStart();
        seams::setRandomSource(seams::makeSeededSource(1000 + topic * 2 + (easy ? 1 : 0)));
        InkCanvas canvas1(120, 98), canvas2(193, 98);
        sums::SumCanvases canvases{canvas1, canvas2};
        for (int i = 0; i < 180; ++i) {
            session::makeSum({topic}, easy, canvases);
            using namespace Module1;
            const int n = N;
            const QString fig = pictureName(Fig[n]);
            const QString key = fig + '|' + Ans1s[n] + '|' + Ans2s[n] + '|' + Unit1[n] + '|' +
                                QString::number(!length[n].isEmpty()) + QString::number(!breadth[n].isEmpty()) +
                                QString::number(!heigh[n].isEmpty()) + '|' + QString::number(w);
            if (!seen.insert(key).second && !everySum) continue;
            Sample s;
            s.figure = fig;
            s.title = QStringLiteral("w%1 %2").arg(w).arg(Ans1s[n].left(10));
            s.labels.push_back(at(breadth[n], xbdisplay[n], ybdisplay[n]));
            s.labels.push_back(at(heigh[n], xhDisplay[n], yhDisplay[n]));
            Label l = at(length[n], xldisplay[n], yldisplay[n]);
            l.angle = Unit1[n] == QStringLiteral("°");
            s.labels.push_back(l);
            out.push_back(s);
        }
    }
    return out;
}

// Draws a sample's labels as the practice draws them: Times 10, the angle label italic 12.
void drawLabels(QPainter& p, const Sample& s) {
    DrawingContext g(120, 98);
    g.setPainter(&p);
    g.TextFont = s.font;
    g.TextSize = s.size;
    std::vector<double> ends;
    for (const Label& l : s.labels) {
        g.Italic = l.angle;
        g.TextSize = l.angle ? 12 : s.size;
        double x = l.x;
        if (l.rightEdge >= 0)
            x = int(l.rightEdge - g.StringWidth(l.measured.isEmpty() ? l.text : l.measured));
        if (l.follows >= 0 && l.follows < int(ends.size())) x = int(ends[l.follows]);
        g.DrawString(l.text, x, l.y);
        ends.push_back(x + g.StringWidth(l.text));
    }
    p.setPen(QPen(Qt::black, 1));
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const QLine& line : s.lines) p.drawLine(line);
}

// How many pixels of a sample's labels fall on or right beside a line of its picture: the
// labels are drawn alone on white and each dark pixel of them is compared with the picture's
// dark pixels (outlines, letters; not the light tints) one pixel round.
int labelsOnLines(const QImage& picture, const Sample& s) {
    QImage labels(picture.size(), QImage::Format_RGB32);
    labels.fill(Qt::white);
    {
        QPainter p(&labels);
        Sample textOnly = s;
        textOnly.lines.clear();
        drawLabels(p, textOnly);
    }
    auto dark = [](const QImage& image, int x, int y) {
        if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return false;
        const QColor c = image.pixelColor(x, y);
        return c.alpha() > 128 && c.lightness() < 150;
    };
    int hits = 0;
    for (int y = 0; y < labels.height(); ++y)
        for (int x = 0; x < labels.width(); ++x) {
            if (!dark(labels, x, y)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) near = dark(picture, x + dx, y + dy);
            if (near && ++hits <= 6 && qEnvironmentVariableIsSet("QV_SHEET_VERBOSE"))
                std::printf("  at (%d, %d)\n", x, y);
        }
    return hits;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    fonts::registerMapping();
    if (argc < 2) {
        std::fprintf(stderr, "usage: drawcontactsheet <output.png> [--placed] [picture name ...]\n"
                             "       drawcontactsheet --check\n");
        return 2;
    }
    if (QString::fromLocal8Bit(argv[1]) == QStringLiteral("--check")) {
        for (int topic = 1; topic <= 10; ++topic) {
            std::map<QString, std::pair<int, int>> tally;  // kind -> sums with hits, sums
            std::map<QString, int> worst;
            for (const Sample& s : madeSamples(topic, true)) {
                const Picture picture = Pictures::byName(s.figure);
                if (!picture) continue;
                const QString kind = s.figure + ' ' + s.title;
                const int hits = labelsOnLines(*picture, s);
                auto& t = tally[kind];
                t.second++;
                if (hits > 0) t.first++;
                worst[kind] = std::max(worst[kind], hits);
            }
            for (const auto& [kind, t] : tally)
                if (t.first > 0)
                    std::printf("%-34s %3d of %3d sums touch a line (worst %d pixels)\n", qPrintable(kind),
                                t.first, t.second, worst[kind]);
        }
        return 0;
    }
    QStringList only;
    bool placedOnly = false;
    for (int i = 2; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        if (arg == QStringLiteral("--placed")) placedOnly = true;
        else only << arg;
    }

    std::map<QString, std::vector<Sample>> byFigure;
    const auto placed = placedSamples();
    QStringList notes;
    for (int topic = 1; topic <= 10; ++topic) {
        if (!placedOnly) {
            for (Sample& s : madeSamples(topic)) byFigure[s.figure].push_back(s);
            notes << QStringLiteral("topic %1: made sums").arg(topic);
        } else {
            for (const Sample& s : placed.at(topic)) {
                Sample t = s;
                t.title = QStringLiteral("type ") + s.title + QStringLiteral(" (placed)");
                byFigure[s.figure].push_back(t);
            }
            notes << QStringLiteral("topic %1: placed labels").arg(topic);
        }
    }
    for (Sample& s : tutorialSamples()) {
        s.title = s.title + QStringLiteral(" captions");
        byFigure[s.figure].push_back(s);
    }

    // Lay the rows out: one row per picture, the bare picture first.
    const int sheetWidth = 1500, gap = 12, titleHeight = 14;
    struct Cell { QImage image; QString title; const Sample* sample; QPoint at; };
    std::vector<Cell> cells;
    int y = 24;
    for (const art::Drawing& d : art::drawings()) {
        if (!only.isEmpty() && !only.contains(QString::fromUtf8(d.name))) continue;
        const Picture picture = Pictures::byName(QString::fromUtf8(d.name));
        if (!picture) {
            std::fprintf(stderr, "drawcontactsheet: %s did not load\n", d.name);
            return 1;
        }
        const QImage& image = *picture;
        int x = 8, rowHeight = 0;
        auto place = [&](const QString& title, const Sample* sample) {
            if (x + image.width() > sheetWidth - 8) {
                x = 8;
                y += rowHeight + titleHeight + gap;
                rowHeight = 0;
            }
            cells.push_back({image, title, sample, QPoint(x, y)});
            x += std::max(image.width(), 120) + gap;
            rowHeight = std::max(rowHeight, image.height());
        };
        place(QString::fromUtf8(d.name), nullptr);
        const auto it = byFigure.find(QString::fromUtf8(d.name));
        if (it != byFigure.end())
            for (const Sample& s : it->second) place(s.title, &s);
        y += rowHeight + titleHeight + gap;
    }

    QImage sheet(sheetWidth, y + 8, QImage::Format_RGB32);
    sheet.fill(QColor(200, 200, 200));
    QPainter p(&sheet);
    p.setFont(fonts::font(QStringLiteral("Helvetica"), 11));
    p.drawText(8, 16, notes.join(QStringLiteral("; ")));
    for (const Cell& c : cells) {
        p.setPen(Qt::black);
        p.setFont(fonts::font(QStringLiteral("Helvetica"), 10, c.sample == nullptr));
        p.drawText(c.at.x(), c.at.y() + 10, c.title);
        const QPoint o = c.at + QPoint(0, titleHeight);
        p.fillRect(QRect(o, c.image.size()), Qt::white);
        p.drawImage(o, c.image);
        if (c.sample) {
            const int hits = labelsOnLines(c.image, *c.sample);
            if (hits > 0)
                std::printf("%-10s %-28s %3d label pixels on or beside a line\n",
                            qPrintable(c.sample->figure), qPrintable(c.title), hits);
            p.save();
            p.translate(o);
            drawLabels(p, *c.sample);
            p.restore();
        }
    }
    p.end();
    if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "drawcontactsheet: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
