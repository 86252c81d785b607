// The labels a sum writes over its figure read clear of the drawing: over a few hundred seeded
// sums of every topic at both levels, the figure area is painted by the main window's own
// paint handler (the real pictures, the real label places) and each label's ink, grown by one
// and by two pixels, is compared with the ink of the picture (outlines, hidden edges, vertex
// letters) and of the sum's other labels. A label may lie on a light fill; it may not touch or
// nearly touch a line, a letter or another label.
//
// Every run prints, figure by figure, how many labels it saw and how many came within one and
// within two pixels. To look closer: QV_LABEL_REPORT=<figure> lists that figure's labels by
// question type with where their ink lies, names each label within two pixels with the
// nearest ink of something else, and writes the first few such sums, four times enlarged, to
// the temporary folder as <figure>-<n>.png; QV_LABEL_OVERLAY=<folder> writes every figure with
// the ink of all its labels over it.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QPainter>
#include <QtTest>
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>

namespace {

// Ink is what is darker than every light fill of the pictures; the darkest fill, the water of
// the cylinder, is grey 198 by qGray.
constexpr int kInkGray = 190;
constexpr int kSumsEach = 200;  // sums of each topic at each level
constexpr double kCloseShare = 0.02;  // labels within two pixels, at most

// Touches that no drawing of the figure can avoid: the figure, the question type (its first
// answer's caption), which label (breadth, height, length), the nearest distance allowed and why.
struct Allowance {
    const char* figure;
    const char* kind;
    const char* label;
    int nearest;
    const char* reason;
};
const std::vector<Allowance> kAllowances = {
    {"Cone1", "Volume, cone", "height", 0,
     "this sum writes the slant height ending at x 39 on rows 36-42, so the left slant may be at "
     "most 11 px from the axis down to row 44, and the height from x 56 (3 px right of the axis) "
     "on rows 45-51, where the right slant would have to be 17 px (23 for a height of two "
     "digits) from the axis: no upright cone is both, so the right slant crosses the end of the "
     "height; the slant height and the radius stay clear"},
    {"Arc2", "Radius", "breadth", 0,
     "the sum that gives the sector's area writes it right-aligned at x 87 on rows 34-41, its "
     "raised 2 to x 92, and from x 20 to 30 leftwards as the area grows; the radius left of OA "
     "(rows 61-67, up to x 34), the angle above O (x 50-75) and the help pages' r right of OB "
     "(x 92-96, rows 58-64) leave OA no steeper and the arc no wider than where the area's two "
     "ends meet them: the other labels of the sector stay clear"},
    {"Circle3", "Circumference", "breadth", 0,
     "the small radius is written from x 63 on rows 40-46 and the big one from x 79 on rows "
     "60-66 below it, so the small circle passes between (80, 46) and (79, 60): a small radius of "
     "two digits reaches it (the big radius keeps clear)"},
    {"Circle3", "Radius", "breadth", 0,
     "the same small radius as the sum of the ring's circumference, written at the same place"},
    {"Circle3", "Circumference", "height", 1,
     "the big radius is written from x 79 to 95 on rows 60-66, between the small circle above "
     "its left end and the big circle beside its right end, and the big circle can come no "
     "further out at the bottom right (see the ring's circumference): a big radius of two "
     "digits comes within a pixel of it"},
};

// Figures whose label places leave their lines no more than two pixels, however they are
// drawn: their labels are held to the one-pixel rule (with the allowances above) but left out
// of the share of labels within two pixels, each with why, and each stays listed only while
// some label of it comes that close.
struct Crowded {
    const char* figure;
    const char* reason;
};
const std::vector<Crowded> kCrowded = {
    {"Circle3",
     "the ring's area is written inside the big circle from x 33 to 84 on rows 74-80 and its "
     "circumference outside it from x 76 on rows 88-94: a circle clear of both by three pixels "
     "(two and the line) would have to pass over (84, 83) and under (76, 85), and none big "
     "enough to hold the area does; drawn so that both keep two pixels, the small radius (x 61 "
     "to 79, rows 40-46, right of the centre) and the big radius (x 79 to 95, rows 60-66) keep "
     "two pixels too, but no more"},
};

bool crowded(const QString& figure) {
    return std::any_of(kCrowded.begin(), kCrowded.end(),
                       [&](const Crowded& c) { return figure == QLatin1String(c.figure); });
}

struct Ink {
    std::vector<QPoint> points;  // the dark pixels
    QImage mask;                 // the same as an image: 1 for ink
};

Ink inkOf(const QImage& painted) {
    Ink ink;
    ink.mask = QImage(painted.size(), QImage::Format_Grayscale8);
    ink.mask.fill(0);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QRgb c = painted.pixel(x, y);
            // Over the white of the area: a transparent pixel is white.
            const int a = qAlpha(c);
            const int gray = (qGray(c) * a + 255 * (255 - a)) / 255;
            if (a == 0 || gray >= kInkGray) continue;
            ink.points.emplace_back(x, y);
            ink.mask.scanLine(y)[x] = 1;
        }
    return ink;
}

// The nearest distance (in pixels, square neighbourhood) from any pixel of `label` to any pixel
// of the masks, looking no further than 3; 3 means "further than two pixels".
int nearest(const Ink& label, const std::vector<const QImage*>& masks, QPoint* where = nullptr) {
    int best = 3;
    for (const QPoint& p : label.points)
        for (const QImage* m : masks)
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx) {
                    const int d = std::max(std::abs(dx), std::abs(dy));
                    if (d >= best) continue;
                    const int x = p.x() + dx, y = p.y() + dy;
                    if (x < 0 || y < 0 || x >= m->width() || y >= m->height()) continue;
                    if (!m->constScanLine(y)[x]) continue;
                    best = d;
                    if (where) *where = QPoint(x, y);
                }
    return best;
}

const char* const kRoles[3] = {"breadth", "height", "length"};

struct Finding {
    QString figure;
    int role = 0;       // 0 breadth, 1 height, 2 length
    QString text;
    int distance = 3;   // to the nearest line, letter or other label
    QString where;      // topic, level and sum, to find it again
    std::vector<QPoint> ink;
    QString kind;       // the first answer's caption: which question type
    QPoint near;        // the nearest ink of something else
    QImage shown;       // the figure area as painted, kept only for the figure being listed
};

// The labels of the sum on screen, each with its nearest distance to the picture's ink and to
// the other labels' ink, all painted by the figure area's own paint handler.
std::vector<Finding> measureSumOnScreen(Window1& w) {
    using namespace Module1;
    const int n = N;
    QString* texts[3] = {&breadth[n], &heigh[n], &length[n]};
    const QString kept[3] = {breadth[n], heigh[n], length[n]};
    const Picture figure = Fig[n];

    for (QString* t : texts) t->clear();
    const Ink picture = inkOf(w.Canvas1().rendered());
    Fig[n] = Picture();
    Ink labels[3];
    for (int k = 0; k < 3; ++k) {
        if (kept[k].trimmed().isEmpty()) continue;
        *texts[k] = kept[k];
        labels[k] = inkOf(w.Canvas1().rendered());
        texts[k]->clear();
    }
    Fig[n] = figure;
    for (int k = 0; k < 3; ++k) *texts[k] = kept[k];

    // A unit's raised power ("2", "3") is written as a label of its own right after the unit:
    // it belongs to that label and is measured with it.
    int ownerOf[3] = {-1, -1, -1};
    for (int k = 0; k < 3; ++k) {
        if (kept[k] != QStringLiteral("2") && kept[k] != QStringLiteral("3")) continue;
        for (int j = 0; j < 3; ++j)
            if (j != k && kept[j].endsWith(QLatin1Char('m')) && !labels[j].points.empty() &&
                nearest(labels[k], {&labels[j].mask}) <= 2)
                ownerOf[k] = j;
    }
    for (int k = 0; k < 3; ++k) {
        if (ownerOf[k] < 0) continue;
        Ink& unit = labels[ownerOf[k]];
        for (const QPoint& p : labels[k].points) {
            unit.points.push_back(p);
            unit.mask.scanLine(p.y())[p.x()] = 1;
        }
        labels[k] = Ink();
    }

    std::vector<Finding> out;
    for (int k = 0; k < 3; ++k) {
        if (labels[k].points.empty()) continue;
        std::vector<const QImage*> others = {&picture.mask};
        for (int j = 0; j < 3; ++j)
            if (j != k && !labels[j].points.empty()) others.push_back(&labels[j].mask);
        Finding f;
        f.figure = Pictures::nameOf(figure);
        f.role = k;
        f.text = kept[k];
        f.distance = nearest(labels[k], others, &f.near);
        f.ink = labels[k].points;
        f.kind = Ans1s[n];
        if (f.figure == qEnvironmentVariable("QV_LABEL_REPORT") && f.distance <= 2)
            f.shown = w.Canvas1().rendered();
        out.push_back(f);
    }
    return out;
}

const Allowance* allowanceFor(const Finding& f) {
    for (const Allowance& a : kAllowances)
        if (f.figure == QLatin1String(a.figure) && f.kind == QLatin1String(a.kind) &&
            QLatin1String(kRoles[f.role]) == QLatin1String(a.label))
            return &a;
    return nullptr;
}

struct Tally {
    int labels = 0, within1 = 0, within2 = 0;
    QStringList examples;  // the first few labels within one pixel
};

} // namespace

class FigureLabelsTest : public QObject {
    Q_OBJECT

    Window1* w_ = nullptr;
    std::vector<Finding> findings_;
    std::map<QString, Tally> byFigure_;

    // Every topic at both levels, kSumsEach sums each, as one practice of that topic.
    void measureEverySum() {
        for (int topic = 1; topic <= 10; ++topic)
            for (const bool easy : {false, true}) {
                Module1::moduleStart();
                seams::setRandomSource(seams::makeSeededSource(3400 + topic * 2 + (easy ? 1 : 0)));
                for (int i = 0; i < kSumsEach; ++i) {
                    sums::SumCanvases canvases = w_->sumCanvases();
                    session::makeSum({topic}, easy, canvases);
                    w_->Canvas1().clearInk();
                    w_->Canvas2().clearInk();
                    for (Finding& f : measureSumOnScreen(*w_)) {
                        f.where = QStringLiteral("topic %1 %2 sum %3")
                                      .arg(topic)
                                      .arg(easy ? QStringLiteral("Easy") : QStringLiteral("Average"))
                                      .arg(Module1::N);
                        findings_.push_back(f);
                    }
                }
            }
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Window1::setFontListForTesting([] { return QStringList{QStringLiteral("Nimbus Sans")}; });
        Module1::moduleStart();
        w_ = &toolkit::show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(w_));
        QElapsedTimer clock;
        clock.start();
        measureEverySum();
        for (const Finding& f : findings_) {
            Tally& t = byFigure_[f.figure];
            ++t.labels;
            if (f.distance <= 1) {
                ++t.within1;
                if (t.examples.size() < 3)
                    t.examples << QStringLiteral("%1 \"%2\" at %3 px (%4)")
                                      .arg(QLatin1String(kRoles[f.role]), f.text)
                                      .arg(f.distance)
                                      .arg(f.where);
            }
            if (f.distance <= 2) ++t.within2;
        }
        int labels = 0, w1 = 0, w2 = 0;
        std::printf("%-10s %7s %9s %9s\n", "figure", "labels", "within 1", "within 2");
        for (const auto& [figure, t] : byFigure_) {
            std::printf("%-10s %7d %9d %9d\n", qPrintable(figure), t.labels, t.within1, t.within2);
            labels += t.labels;
            w1 += t.within1;
            w2 += t.within2;
        }
        std::printf("%-10s %7d %9d %9d   (%.1f %% within 2; %lld ms)\n", "all", labels, w1, w2,
                    labels ? 100.0 * w2 / labels : 0.0, static_cast<long long>(clock.elapsed()));
        // QV_LABEL_OVERLAY=folder writes each figure four times enlarged with the ink of every
        // label it was given over it (red where it came within two pixels), to look at.
        if (const QString dir = qEnvironmentVariable("QV_LABEL_OVERLAY"); !dir.isEmpty())
            for (const auto& [figure, t] : byFigure_) {
                const Picture pic = Pictures::byName(figure);
                if (!pic) continue;
                QImage img = pic->convertToFormat(QImage::Format_RGB32);
                std::map<std::pair<int, int>, std::pair<int, int>> hits;  // pixel -> (all, close)
                for (const Finding& f : findings_)
                    if (f.figure == figure)
                        for (const QPoint& p : f.ink) {
                            auto& h = hits[{p.x(), p.y()}];
                            ++h.first;
                            if (f.distance <= 2) ++h.second;
                        }
                for (const auto& [p, h] : hits) {
                    const QColor was = img.pixelColor(p.first, p.second);
                    const QColor c = h.second ? QColor(230, 0, 0) : QColor(0, 150, 0);
                    img.setPixelColor(p.first, p.second,
                                      QColor((was.red() + 2 * c.red()) / 3, (was.green() + 2 * c.green()) / 3,
                                             (was.blue() + 2 * c.blue()) / 3));
                }
                img.scaled(img.size() * 4).save(dir + QLatin1Char('/') + figure + QStringLiteral(".png"));
            }
        // QV_LABEL_REPORT=Figure lists that figure's labels within two pixels.
        const QString listed = qEnvironmentVariable("QV_LABEL_REPORT");
        std::map<std::pair<QString, int>, QRect> boxes;
        for (const Finding& f : findings_)
            if (f.figure == listed)
                for (const QPoint& p : f.ink) boxes[{f.kind, f.role}] |= QRect(p, QSize(1, 1));
        std::map<std::pair<QString, int>, std::array<int, 3>> counts;  // labels, within 1, within 2
        for (const Finding& f : findings_)
            if (f.figure == listed) {
                auto& c = counts[{f.kind, f.role}];
                ++c[0];
                c[1] += f.distance <= 1;
                c[2] += f.distance <= 2;
            }
        for (const auto& [key, box] : boxes) {
            const auto& c = counts[key];
            std::printf("  %-20s %-7s ink within x %d..%d, y %d..%d: %d labels, %d within 1, %d within 2\n",
                        qPrintable(key.first), kRoles[key.second], box.left(), box.right(), box.top(), box.bottom(),
                        c[0], c[1], c[2]);
        }
        int saved = 0;
        for (const Finding& f : findings_)
            if (f.figure == listed && !f.shown.isNull() && saved < 8) {
                QImage on(f.shown.size(), QImage::Format_RGB32);
                on.fill(Qt::white);
                QPainter(&on).drawImage(0, 0, f.shown);
                on.scaled(on.size() * 4).save(QDir::temp().filePath(QStringLiteral("%1-%2.png").arg(listed).arg(saved++)));
            }
        for (const Finding& f : findings_)
            if (f.figure == listed && f.distance <= 2)
                std::printf("  %d px  %-7s \"%s\"  (%s) at (%d, %d)\n", f.distance, kRoles[f.role],
                            qPrintable(f.text), qPrintable(f.where), f.near.x(), f.near.y());
        std::fflush(stdout);
    }

    void cleanupTestCase() {
        Module1::switch_ = 1;  // no practice to confirm quitting
        if (w_) w_->Close();
    }

    // Every figure of every topic came up, each with its labels.
    void everyTopicWasMeasured() {
        QVERIFY(byFigure_.size() >= 30);
        for (const char* figure : {"Rect1", "Parm1", "Tri1", "Trap1", "Circle1", "Arc1", "Cuboid", "Cylinder1",
                                   "Pyramid1", "Cone1", "Sphere1"})
            QVERIFY2(byFigure_.count(QLatin1String(figure)) && byFigure_[QLatin1String(figure)].labels > 0, figure);
    }

    // No label comes within one pixel of a line, a letter or another label, but where the
    // figure's allowance says why it must.
    void noLabelTouches_data() {
        QTest::addColumn<QString>("figure");
        for (const auto& [figure, t] : byFigure_) QTest::newRow(qPrintable(figure)) << figure;
    }
    void noLabelTouches() {
        QFETCH(QString, figure);
        QStringList touching;
        for (const Finding& f : findings_) {
            if (f.figure != figure || f.distance > 1) continue;
            const Allowance* a = allowanceFor(f);
            if (a && f.distance >= a->nearest) continue;
            if (touching.size() < 4)
                touching << QStringLiteral("%1 \"%2\" %3 px (%4)")
                                .arg(QLatin1String(kRoles[f.role]), f.text)
                                .arg(f.distance)
                                .arg(f.where);
        }
        QVERIFY2(touching.isEmpty(), qPrintable(figure + QStringLiteral(": ") + touching.join(QStringLiteral("; "))));
    }

    // Every allowance still excuses a touch: one that excuses nothing goes.
    void everyAllowanceIsNeeded() {
        for (const Allowance& a : kAllowances) {
            bool used = false;
            for (const Finding& f : findings_)
                used = used || (f.distance <= 1 && allowanceFor(f) == &a);
            QVERIFY2(used, a.figure);
        }
    }

    // Few labels come within two pixels of a line, a letter or another label (the crowded
    // figures left out, each for its reason).
    void fewLabelsClose() {
        int labels = 0, close = 0;
        for (const Finding& f : findings_) {
            if (crowded(f.figure)) continue;
            ++labels;
            if (f.distance <= 2) ++close;
        }
        QVERIFY(labels > 3000);
        const QString said = QStringLiteral("%1 of %2 labels within two pixels").arg(close).arg(labels);
        QVERIFY2(close <= kCloseShare * labels, qPrintable(said));
    }

    // A figure stays on the crowded list only while some label of it comes within two pixels.
    void crowdedListIsCurrent() {
        for (const Crowded& c : kCrowded) {
            const bool close = std::any_of(findings_.begin(), findings_.end(), [&](const Finding& f) {
                return f.figure == QLatin1String(c.figure) && f.distance <= 2;
            });
            QVERIFY2(close, qPrintable(QLatin1String(c.figure) + QStringLiteral(" reads clear: take it off the list")));
        }
    }

    // The measure sees a label that is moved onto a line of its figure and one moved onto
    // another label: the sum on screen measures apart, and each move brings it to 0 pixels.
    void movedLabelIsFound() {
        using namespace Module1;
        Module1::moduleStart();
        seams::setRandomSource(seams::makeSeededSource(7));
        sums::SumCanvases canvases = w_->sumCanvases();
        // A rectangle sum: its picture's bottom side runs under the length label.
        session::makeSum({1}, false, canvases);
        w_->Canvas1().clearInk();
        const int n = N;
        QVERIFY(!length[n].isEmpty());
        const int y = yldisplay[n];
        const auto lengthDistance = [&] {
            for (const Finding& f : measureSumOnScreen(*w_))
                if (f.role == 2) return f.distance;
            return -1;
        };
        const int where = lengthDistance();
        QVERIFY(where >= 0);
        // Down the picture a pixel at a time: somewhere the label meets a line, and the
        // distances on the way there fall by one pixel a step at most.
        int last = where, met = -1;
        for (int dy = 1; dy < 98 && met < 0; ++dy) {
            yldisplay[n] = y + (where > 0 ? dy : -dy);
            const int d = lengthDistance();
            QVERIFY(d >= last - 1);
            if (d == 0) met = dy;
            last = d;
        }
        QVERIFY2(met > 0, "the length label never met a line");
        // Onto another label: the length label written where the breadth label stands.
        const QString b = breadth[n].trimmed().isEmpty() ? heigh[n] : breadth[n];
        QVERIFY(!b.trimmed().isEmpty());
        xldisplay[n] = breadth[n].trimmed().isEmpty() ? xhDisplay[n] : xbdisplay[n];
        yldisplay[n] = breadth[n].trimmed().isEmpty() ? yhDisplay[n] : ybdisplay[n];
        QCOMPARE(lengthDistance(), 0);
    }
};

QTEST_MAIN(FigureLabelsTest)
#include "test_figure_labels.moc"
