// The teaching pages of circles, and the first three help windows of arcs and sectors, as the
// pupil meets them: every worked number recomputed here from each example's own data, the π,
// raised digits, fractions and root bars over the blanks their texts leave, the headings and
// titles, the help button opening each window for the sums whose help number names it, and the
// tour through the topic.
#include "graphics/fonts.h"
#include "graphics/text_layout.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/circles/revision5.h"
#include "ui/tutorial/engine/pages.h"
#include "graphics/pictures.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <cmath>

using namespace toolkit;
using namespace page_checks;

namespace {

// ---- The arithmetic, done here on its own ----

// A working value as the pages write it: cut after three decimals, not rounded.
QString cut3(double x) { return QString::number(std::floor(x * 1000 + 1e-7) / 1000, 'f', 3); }
// An answer: rounded half up to two decimals.
double round2(double x) { return std::floor(x * 100 + 0.5 + 1e-9) / 100; }
QString dp2(double x) { return QString::number(round2(x), 'f', 2); }
QString plain(double x) { return QString::number(x, 'g', 12); }

struct Worked {
    const char* page;
    const char* label;
    QStringList numbers;     // every "= n" result of the label, in order
    QStringList substrings;  // the data put into the formulas
};

// Each example's data, and what its solution must show.
std::vector<Worked> workedExamples() {
    std::vector<Worked> w;
    {  // Example 1: radius 6.5, pi 3.142.
        const double r = 6.5, c = 2 * 3.142 * r, a = 3.142 * r * r;
        w.push_back({"HelpWindow15", "StaticText5", {cut3(c), dp2(c), cut3(a), dp2(a)},
                     {"= 2 x 3.142 x 6.5", "= 3.142 x 6.5"}});
    }
    {  // Example 2: area 254.5; the radius found, then the circumference from it.
        const double area = 254.5, r = std::sqrt(area / 3.142), c = 2 * 3.142 * round2(r);
        w.push_back({"HelpWindow15", "StaticText7", {plain(area), cut3(r), dp2(r), cut3(c), dp2(c)},
                     {"√(254.5 ÷ 3.142)", "= 2 x 3.142 x " + plain(round2(r))}});
    }
    {  // Example 3: circumference 50.27.
        const double circ = 50.27, r = circ / 2 / 3.142, a = 3.142 * round2(r) * round2(r);
        w.push_back({"HelpWindow15", "StaticText12", {plain(circ), cut3(r), dp2(r), cut3(a), dp2(a)},
                     {"= 50.27 ÷ 2 ÷ 3.142", "= 3.142 x " + plain(round2(r))}});
    }
    {  // Example 4: diameter 14.6, pi 3.14.
        const double d = 14.6, r = d / 2, c = 2 * 3.14 * r, a = 3.14 * r * r;
        w.push_back({"HelpWindow15a", "StaticText5", {plain(r), cut3(c), dp2(c), cut3(a), dp2(a)},
                     {"= 14.6 ÷ 2", "= 2 x 3.14 x 7.3", "= 3.14 x 7.3"}});
    }
    {  // Example 5: a semicircle of diameter 12.4.
        const double d = 12.4, r = d / 2, p = 3.142 * r + d, a = 3.142 * r * r / 2;
        w.push_back({"HelpWindow16", "StaticText5", {plain(r), cut3(p), dp2(p), cut3(a), dp2(a)},
                     {"= 3.142 x 6.2 + 12.4", "= 3.142 x 6.2"}});
    }
    {  // Example 6: a semicircle of area 100.5.
        const double s = 100.5, r = std::sqrt(s * 2 / 3.142), p = 3.142 * round2(r) + 2 * round2(r);
        w.push_back({"HelpWindow16", "StaticText7", {plain(s), cut3(r), dp2(r), cut3(p), dp2(p)},
                     {"√(100.5 x 2 ÷ 3.142)", "= 3.142 x 8 + 2 x 8"}});
    }
    {  // Example 7: a semicircle of perimeter 25.5.
        const double per = 25.5, r = per / (3.142 + 2), a = 3.142 * round2(r) * round2(r) / 2;
        w.push_back({"HelpWindow16", "StaticText12", {plain(per), cut3(r), dp2(r), cut3(a), dp2(a)},
                     {"= 25.5 ÷ 5.142", "= 3.142 x 4.96"}});
    }
    {  // Example 8: a ring of radii 8 and 4.5.
        const double R = 8, r = 4.5, c = 2 * 3.142 * R, ring = 3.142 * (R * R - r * r);
        w.push_back({"HelpWindow17", "StaticText5", {cut3(c), dp2(c), cut3(ring), dp2(ring)},
                     {"= 2 x 3.142 x 8", "= 3.142 x " + plain(R * R - r * r)}});
    }
    {  // Example 9: the big circle's circumference 58.44, the small radius 6.
        const double circ = 58.44, r = 6, R = circ / 2 / 3.142, big = round2(R);
        const double ring = 3.142 * (big * big - r * r);
        w.push_back({"HelpWindow17", "StaticText7", {plain(circ), cut3(R), dp2(R), cut3(ring), dp2(ring)},
                     {"= 58.44 ÷ 2 ÷ 3.142", "= 3.142 x " + plain(big * big - r * r)}});
    }
    {  // Example 10: the ring's area 94.26, the small radius 3.5.
        const double ring = 94.26, r = 3.5, small = 3.142 * r * r, big = ring + round2(small);
        const double R = std::sqrt(big / 3.142);
        w.push_back({"HelpWindow17", "StaticText12",
                     {cut3(small), dp2(small), plain(big), plain(big), cut3(R), dp2(R)},
                     {"= 3.142 x 3.5", "= 94.26 + " + dp2(small), "√(" + plain(big) + " ÷ 3.142)"}});
    }
    // Arcs and sectors: x is the angle at the centre.
    {  // Example 1: radius 9.2, angle 65, pi 3.14.
        const double t = 65, r = 9.2, l = t / 360 * 2 * 3.14 * r, a = t / 360 * 3.14 * r * r;
        w.push_back({"HelpWindow18", "StaticText5", {cut3(l), dp2(l), cut3(a), dp2(a)},
                     {"x 2 x 3.14 x 9.2", "x 3.14 x 9.2"}});
    }
    {  // Example 2: radius 5.6, angle 110: the major arc and sector.
        const double t = 360 - 110, r = 5.6, l = t / 360 * 2 * 3.14 * r, a = t / 360 * 3.14 * r * r;
        w.push_back({"HelpWindow18", "StaticText7", {plain(t), cut3(l), dp2(l), cut3(a), dp2(a)},
                     {"= 360° – 110°", "x 2 x 3.14 x 5.6", "x 3.14 x 5.6"}});
    }
    {  // Example 3: the minor arc 12.6, angle 80.
        const double t = 80, len = 12.6, r = len * 360 / t / 2 / 3.14, a = t / 360 * 3.14 * round2(r) * round2(r);
        w.push_back({"HelpWindow19", "StaticText5", {plain(len), cut3(r), dp2(r), cut3(a), dp2(a)},
                     {"= 12.6 x 360 ÷ 80 ÷ 2 ÷ 3.14", "x 3.14 x " + plain(round2(r))}});
    }
    {  // Example 4: the major arc 30.5, the minor arc's angle 100.
        const double t = 360 - 100, len = 30.5, r = len * 360 / t / 2 / 3.14;
        const double a = t / 360 * 3.14 * round2(r) * round2(r);
        w.push_back({"HelpWindow19", "StaticText7", {plain(t), plain(len), cut3(r), dp2(r), cut3(a), dp2(a)},
                     {"= 360° – 100°", "= 30.5 x 360 ÷ 260 ÷ 2 ÷ 3.14", "x 3.14 x " + plain(round2(r))}});
    }
    {  // Example 5: radius 8.4, angle 75, pi 3.142.
        const double t = 75, r = 8.4, arc = t / 360 * 2 * 3.142 * r, p = arc + 2 * r, a = t / 360 * 3.142 * r * r;
        w.push_back({"HelpWindow20", "StaticText5", {cut3(p), dp2(p), cut3(a), dp2(a)},
                     {"x 2 x 3.142 x 8.4 + 2 x 8.4", "= " + cut3(arc) + " + " + plain(2 * r), "x 3.142 x 8.4"}});
    }
    {  // Example 6: the arc 15.2, angle 124, pi 3.14.
        const double t = 124, len = 15.2, r = len * 360 / t / 2 / 3.14, a = t / 360 * 3.14 * round2(r) * round2(r);
        w.push_back({"HelpWindow20", "StaticText7", {plain(len), cut3(r), dp2(r), cut3(a), dp2(a)},
                     {"= 15.2 x 360 ÷ 124 ÷ 2 ÷ 3.14", "x 3.14 x " + plain(round2(r))}});
    }
    return w;
}

// The problems: each states the data its solution works from.
struct Problem {
    const char* page;
    const char* label;
    const char* text;
};
const Problem kProblems[] = {
    {"HelpWindow15", "StaticText1",
     "The radius of a circle is 6.5 cm. Calculate\r  (a) the circumference and\r  (b) the area of the circle.\r(Take     = 3.142.)"},
    {"HelpWindow15", "StaticText2",
     "The area of a circle is 254.5 cm . Calculate\r  (a) the radius and\r  (b) the circumference of the circle.\r(Take     = 3.142.)"},
    {"HelpWindow15", "StaticText10",
     "The circumference of a circle is 50.27 cm. Calculate\r  (a) the radius and\r  (b) the area of the circle.\r(Take     = 3.142.)"},
    {"HelpWindow15a", "StaticText1",
     "The diameter of a circle is 14.6 cm. Calculate\r  (a) its circumference and\r  (b) its area.\r(Take     = 3.14.)"},
    {"HelpWindow16", "StaticText1",
     "The diameter of the semicircle is \r12.4 cm. Find\r   (i) the perimeter and\r  (ii) the area of the semicircle.\r(Take     = 3.142.)"},
    {"HelpWindow16", "StaticText2",
     "Given that area of a semicircle is \r100.5 cm , find\r  (a) its radius and\r  (b) its perimeter.\r(Take     = 3.142.)"},
    {"HelpWindow16", "StaticText10",
     "The perimeter of a semicircle is \r25.5 cm. Find\r  (a) the radius and\r  (b) the area of the semicircle.\r(Take     = 3.142.)"},
    {"HelpWindow17", "StaticText1",
     "In the figure, the radius of the small circle is 4.5 cm. The radius of the big circle is 8 cm. Find the\r  (i) circumference of the big circle,\r (ii) area of the shaded ring.\r(Take     = 3.142.)"},
    {"HelpWindow17", "StaticText2",
     "In the figure, the circumference of the big circle is 58.44 cm. The radius of the small circle is 6 cm. Find \r  (i) the radius of the big circle,\r (ii) the area of the shaded ring.\r(Take     = 3.142.)"},
    {"HelpWindow17", "StaticText10",
     "In the figure, the area of the shaded \rpart is 94.26 cm . The radius of the small circle is 3.5 cm. Find \r  (i) the area of the small circle,\r (ii) the radius of the big circle.\r(Take     = 3.142.)"},
    {"HelpWindow18", "StaticText1",
     "The arc APB, of radius 9.2 cm, subtends an angle of 65° at the centre O. Calculate\r  (a) the length of the arc APB and\r  (b) the area of the minor sector.\r(Take     = 3.14.)"},
    {"HelpWindow18", "StaticText2",
     "The arc APB, of radius 5.6 cm, subtends an angle of 110° at the centre O. Calculate\r  (a) the length of the arc AQB and\r  (b) the area of the major sector.\r(Take     = 3.14.)"},
    {"HelpWindow19", "StaticText1",
     "The arc APB is 12.6 cm long and subtends an angle of 80° at the centre O. Calculate\r  (a) the radius of the arc and\r  (b) the area of the sector OAPB.\r(Take     = 3.14.)"},
    {"HelpWindow19", "StaticText2",
     "The arc AQB is 30.5 cm long. The arc APB subtends an angle of 100° at the centre O. Calculate\r  (a) the radius of the circle and\r  (b) the area of the sector OAQB.\r(Take     = 3.14.)"},
    {"HelpWindow20", "StaticText1",
     "The arc APB has a radius of 8.4 cm and subtends an angle of 75° at the centre. Calculate\r  (a) the perimeter and\r  (b) the area of the sector.\r(Take     = 3.142.)"},
    {"HelpWindow20", "StaticText2",
     "The arc APB is 15.2 cm long and subtends an angle of 124° at the centre O. Calculate\r  (a) its radius and\r  (b) the area of the sector.\r(Take     = 3.14.)"},
};

struct PageInfo {
    const char* page;
    const char* title;
    int firstExample;
    int examples;
    int helpNumber;
};
const PageInfo kPages[] = {
    {"HelpWindow15", "Circles", 1, 3, 15},          {"HelpWindow15a", "Circles", 4, 1, 155},
    {"HelpWindow16", "Circles", 5, 3, 16},          {"HelpWindow17", "Circles", 8, 3, 17},
    {"HelpWindow18", "Arcs and Sectors", 1, 2, 18}, {"HelpWindow19", "Arcs and Sectors", 3, 2, 19},
    {"HelpWindow20", "Arcs and Sectors", 5, 2, 20},
};

QRect windowRect(const Window& w, QWidget* c) {
    return QRect(c->mapTo(const_cast<Window*>(&w), QPoint(0, 0)), c->size());
}

// The "= n" results of a label, in reading order: a number after "=" that ends its line, or
// stands before its unit, its answer note or a degree sign.
QStringList resultsOf(const QString& text) {
    static const QRegularExpression result(
        QStringLiteral("=\\s*(\\d+(?:\\.\\d+)?)(?:°| cm| litres)?\\s*(?=\\(|$)"));
    QStringList out;
    for (const QString& line : text.split(QLatin1Char('\r'))) {
        auto it = result.globalMatch(line);
        while (it.hasNext()) out << it.next().captured(1);
    }
    return out;
}

// Body texts: the labels that hold problems and solutions (wrapping, wide).
std::vector<TextLabel*> bodies(const Window& w) {
    std::vector<TextLabel*> out;
    for (Control* c : w.controls())
        if (auto* l = dynamic_cast<TextLabel*>(c); l && l->wraps() && l->width() >= 200) out.push_back(l);
    return out;
}

// The overlay labels: π, raised digits and fraction parts.
std::vector<TextLabel*> overlays(const Window& w) {
    std::vector<TextLabel*> out;
    for (Control* c : w.controls())
        if (auto* l = dynamic_cast<TextLabel*>(c); l && !l->wraps() && l->width() <= 40 && l->name() != "StaticText15")
            out.push_back(l);
    return out;
}

QFont bodyFont() { return fonts::font(QStringLiteral("Helvetica"), 12); }

// ---- The revision page ----

// What each press of "Continue" shows, step 1 to 16.
const std::vector<QStringList> kRevisionSteps = {
    {"Rectangle3", "StaticText2", "StaticText3"},
    {"StaticText4", "StaticText5"},
    {"StaticText6", "StaticText7"},
    {"StaticText8", "StaticText9", "StaticText10"},
    {"StaticText11", "StaticText12"},
    {"Rectangle5", "StaticText13"},
    {"StaticText14"},
    {"StaticText16"},
    {"StaticText17"},
    {"StaticText18"},
    {"Rectangle4", "StaticText19", "StaticText20"},
    {"StaticText21"},
    {"Rectangle6", "StaticText22"},
    {"StaticText23", "StaticText24"},
    {"StaticText25", "StaticText26", "StaticText28"},
    {"StaticText27", "StaticText29", "StaticText30"},
};

QStringList shownNames(const Window& w) {
    QStringList out;
    for (Control* c : w.controls())
        if (c->widget() && !c->widget()->isHidden()) out << c->name();
    out.sort();
    return out;
}

Revision5& revision5() { return *static_cast<Revision5*>(page(QStringLiteral("Revision5"))); }
SpriteArea& sprites() { return revision5().get<SpriteArea>(QStringLiteral("SpriteSurface1")); }
PushButton& continueButton() { return revision5().get<PushButton>(QStringLiteral("PushButton1")); }

// The pictures on show in the sprite area, by name, lowest first.
QStringList spritePictures() {
    QStringList out;
    for (const auto& s : sprites().sprites()) out << Pictures::nameOf(s->picture());
    return out;
}

// Runs frames of the sprite area until "Continue" is back (at most `limit`); returns how many.
int runFrames(int limit = 1000) {
    int n = 0;
    while (!continueButton().isEnabled() && n < limit) {
        if (!sprites().isRunning()) return -1;  // Continue waits only while the sprites run
        revision5().SpriteSurface1_NextFrame();
        ++n;
    }
    return n;
}

void pressContinue() {
    QVERIFY(continueButton().isEnabled());
    QTest::mouseClick(&continueButton(), Qt::LeftButton);
}

} // namespace

class TutorialCirclesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::registerMapping();
        resources_ = testing_support::useScratchResources();
        Module1::moduleStart();
        show<Window1>();
    }

    // Runs first, before any sprite picture has loaded: with pictures missing (the white
    // backdrop, a picture inside a row, the first picture of a row) both animations still end,
    // "Continue" comes back, and the page goes on to its last step.
    void animationsEndWithPicturesMissing() {
        const QStringList missing{"WhiteBack", "CircleSemi5 Top 2.pict", "CircleSemi10 Bottom 1.pict"};
        QDir dir(resources_);
        for (const QString& f : missing) QVERIFY(dir.rename(f, f + QStringLiteral(".away")));
        QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
        QVERIFY(!sprites().backdrop());
        for (int step = 1; step <= 16; ++step) {
            pressContinue();
            const int frames = runFrames();
            QVERIFY(frames >= 0 && frames < 1000);
            QCOMPARE(continueButton().caption(), QStringLiteral("Continue"));
            if (step == 8) QCOMPARE(spritePictures(), (QStringList{"CircleSemi5Top3", "CircleSemi5Bottom3"}));
            if (step == 10) QCOMPARE(spritePictures(), (QStringList{"CircleSemi10Top6", ""}));
        }
        QVERIFY(continueButton().isHidden());
        closeAll();
        for (const QString& f : missing) QVERIFY(dir.rename(f + QStringLiteral(".away"), f));
    }

    void cleanup() {
        closeAll();
        Module1::moduleStart();
    }

    void workedNumbersAgree() {
        for (const Worked& ex : workedExamples()) {
            const QString where = QStringLiteral("%1.%2").arg(QLatin1String(ex.page), QLatin1String(ex.label));
            QVERIFY2(tutorial::openPage(QString::fromLatin1(ex.page)), qPrintable(where));
            const QString text = page(QString::fromLatin1(ex.page))->get<TextLabel>(QString::fromLatin1(ex.label)).text();
            QCOMPARE(resultsOf(text), ex.numbers);
            for (const QString& s : ex.substrings) QVERIFY2(text.contains(s), qPrintable(where + ": " + s));
            // Every answer line names its places and is an answer.
            for (const QString& line : text.split(QLatin1Char('\r')))
                if (line.contains(QLatin1String("(Answer)")))
                    QVERIFY2(line.contains(QLatin1String("(2 dec. places)   (Answer)")), qPrintable(where + ": " + line));
            closeAll();
        }
    }

    void problemsAreExact() {
        for (const Problem& p : kProblems) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(p.page)));
            QCOMPARE(page(QString::fromLatin1(p.page))->get<TextLabel>(QString::fromLatin1(p.label)).text(),
                     QString::fromUtf8(p.text));
            closeAll();
        }
    }

    // Titles, headings and the grid: three, two or one examples; the one-example window keeps
    // its right-hand boxes, empty.
    void titlesHeadingsAndGrid() {
        for (const PageInfo& info : kPages) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(info.page)));
            Window& w = *page(QString::fromLatin1(info.page));
            checkPageFrame(w, QString::fromLatin1(info.title));
            const char* examples[] = {"StaticText41", "StaticText4", "StaticText11"};
            const char* solutions[] = {"StaticText8", "StaticText9", "StaticText13"};
            for (int i = 0; i < 3; ++i) {
                const bool present = i < info.examples;
                QCOMPARE(w.findControl(QString::fromLatin1(examples[i])) != nullptr, present);
                QCOMPARE(w.findControl(QString::fromLatin1(solutions[i])) != nullptr, present);
                if (!present) continue;
                QCOMPARE(w.get<TextLabel>(QString::fromLatin1(examples[i])).text(),
                         QStringLiteral("Example %1").arg(info.firstExample + i));
                QCOMPARE(w.get<TextLabel>(QString::fromLatin1(solutions[i])).text(),
                         QStringLiteral("Solution %1").arg(info.firstExample + i));
            }
            for (const char* box : {"Rectangle2", "Rectangle3", "Rectangle4", "Rectangle5"}) QVERIFY(shown(w, box));
            QCOMPARE(w.findControl(QStringLiteral("Rectangle6")) != nullptr, info.examples == 3);
            // Every box ends clear of the buttons, and every body text lies inside a box.
            for (Control* c : w.controls())
                if (c->name().startsWith(QLatin1String("Rectangle")) && c->name() != QLatin1String("Rectangle1"))
                    QVERIFY2(windowRect(w, c->widget()).bottom() < 472, qPrintable(c->name()));
            for (TextLabel* body : bodies(w)) {
                const QRect r = windowRect(w, body);
                const int lines = static_cast<int>(body->shownLines().size());
                QVERIFY2(lines * 12 <= r.height(), qPrintable(body->name()));
                bool inABox = false;
                for (Control* c : w.controls())
                    if (dynamic_cast<RectangleShape*>(c) && windowRect(w, c->widget()).contains(QRect(r.topLeft(), QSize(r.width(), lines * 12))))
                        inABox = true;
                QVERIFY2(inABox, qPrintable(body->name()));
            }
            if (info.examples == 1) {
                const QRect right = windowRect(w, w.findControl(QStringLiteral("Rectangle5"))->widget());
                const QRect top = windowRect(w, w.findControl(QStringLiteral("Rectangle3"))->widget());
                for (Control* c : w.controls())
                    if (dynamic_cast<TextLabel*>(c))
                        QVERIFY2(!windowRect(w, c->widget()).intersects(right) && !windowRect(w, c->widget()).intersects(top),
                                 qPrintable(c->name()));
            }
            closeAll();
        }
    }

    // Each π, raised digit and fraction part lies over blanks of the line it belongs to, and
    // each root bar runs from just after its √ to the end of the bracket it covers.
    void overlaysLieOverBlanks() {
        for (const PageInfo& info : kPages) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(info.page)));
            Window& w = *page(QString::fromLatin1(info.page));
            int checked = 0;
            for (TextLabel* ov : overlays(w)) {
                const QRect o = windowRect(w, ov);
                const QPointF centre = QRectF(o).center();
                TextStyle style = ov->textStyle();
                const double inkW = text_layout::width(ov->text(), style.font());
                const double left = ov->alignment() == Align::Centre ? o.left() + (o.width() - inkW) / 2 : o.left();
                bool hosted = false;
                for (TextLabel* body : bodies(w)) {
                    const QRect b = windowRect(w, body);
                    if (!b.contains(centre.toPoint())) continue;
                    const int line = static_cast<int>((centre.y() - b.top()) / 12);
                    const auto lines = body->shownLines();
                    if (line >= static_cast<int>(lines.size())) continue;
                    const QString t = lines[static_cast<std::size_t>(line)].text;
                    hosted = true;
                    for (int i = 0; i < t.size(); ++i) {
                        const double s = b.left() + text_layout::width(t.left(i), bodyFont());
                        const double e = b.left() + text_layout::width(t.left(i + 1), bodyFont());
                        // A raised digit stands above the line's full stops and commas.
                        const bool raised = ov->text() == QLatin1String("2") || ov->text() == QLatin1String("3");
                        const bool low = t[i] == QLatin1Char('.') || t[i] == QLatin1Char(',');
                        if (e > left + 0.5 && s < left + inkW - 0.5)
                            QVERIFY2(t[i] == QLatin1Char(' ') || (raised && low),
                                     qPrintable(QStringLiteral("%1 %2 covers '%3' of \"%4\"")
                                                    .arg(QLatin1String(info.page), ov->name(), t.mid(i, 1), t)));
                    }
                }
                QVERIFY2(hosted, qPrintable(QLatin1String(info.page) + QLatin1Char(' ') + ov->name()));
                ++checked;
            }
            QVERIFY(checked > 3);
            for (Control* c : w.controls()) {
                auto* bar = dynamic_cast<LineShape*>(c);
                if (!bar) continue;
                const QLine r = bar->line();  // bars lie on the window itself
                QCOMPARE(bar->widget()->parentWidget(), static_cast<QWidget*>(&w));
                bool found = false;
                for (TextLabel* body : bodies(w)) {
                    const QRect b = windowRect(w, body);
                    const int line = (r.y1() + 3 - b.top()) / 12;
                    if (r.y1() + 3 < b.top() || line >= static_cast<int>(body->shownLines().size()) || r.x1() < b.left() || r.x1() > b.right()) continue;
                    const QString t = body->shownLines()[static_cast<std::size_t>(line)].text;
                    const int root = t.indexOf(QStringLiteral("√("));
                    const int close = t.indexOf(QLatin1Char(')'), root);
                    if (root < 0 || close < 0) continue;
                    const double from = b.left() + text_layout::width(t.left(root + 1), bodyFont());
                    const double to = b.left() + text_layout::width(t.left(close + 1), bodyFont());
                    QVERIFY2(std::abs(r.x1() - from) <= 1.5 && std::abs(r.x2() - to) <= 1.5, qPrintable(c->name()));
                    found = true;
                }
                QVERIFY2(found, qPrintable(QLatin1String(info.page) + QLatin1Char(' ') + c->name()));
            }
            closeAll();
        }
    }

    // Every figure draws its picture and its captions; a repaint draws them again.
    void figuresShowTheirPictureAndCaptions() {
        const struct {
            const char* page;
            Picture (*picture)();
            QStringList captions;
        } figures[] = {
            {"HelpWindow15", &Pictures::Circle1, {"r"}},  {"HelpWindow15a", &Pictures::Circle9, {"Diameter"}},
            {"HelpWindow16", &Pictures::Circle2, {"r"}},  {"HelpWindow17", &Pictures::Circle3, {"r", "R"}},
            {"HelpWindow18", &Pictures::Arc1, {"r", "x"}}, {"HelpWindow19", &Pictures::Arc1, {"r", "x"}},
            {"HelpWindow20", &Pictures::Arc2, {"r", "x"}},
        };
        for (const auto& f : figures) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(f.page)));
            auto* p = static_cast<tutorial::Page*>(page(QString::fromLatin1(f.page)));
            QVERIFY(p->spec().figure.picture == f.picture);
            QStringList captions;
            for (const auto& m : p->spec().figure.marks)
                if (m.kind == tutorial::FigureMark::Kind::Caption) {
                    captions << QString::fromUtf8(m.text);
                    QVERIFY(m.x1 >= 0 && m.x1 < 120 && m.y1 > 8 && m.y1 < 98);
                }
            QCOMPARE(captions, f.captions);
            closeAll();
        }
    }

    // During a practice the help button opens, for each question type of the circle and arc
    // sums at both levels, the window its help number names, with Close alone.
    void helpMeOpensTheRightWindow_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("window");
        const char* circles[] = {"HelpWindow15", "HelpWindow15", "HelpWindow15", "HelpWindow16", "HelpWindow16",
                                 "HelpWindow16", "HelpWindow17", "HelpWindow17", "HelpWindow17"};
        for (int k = 1; k <= 9; ++k)
            QTest::addRow("circles type %d", k) << 5 << false << (k - 0.5) / 9 << QString::fromLatin1(circles[k - 1]);
        QTest::newRow("easy circles radius") << 5 << true << 0.2 << "HelpWindow15";
        QTest::newRow("easy circles diameter") << 5 << true << 0.6 << "HelpWindow15a";
        QTest::newRow("easy semicircle") << 5 << true << 0.9 << "HelpWindow16";
        const char* arcs[] = {"HelpWindow18", "HelpWindow18", "HelpWindow19", "HelpWindow19", "HelpWindow20", "HelpWindow20"};
        for (int k = 1; k <= 6; ++k)
            QTest::addRow("arcs type %d", k) << 6 << false << (k - 0.5) / 10 << QString::fromLatin1(arcs[k - 1]);
        QTest::newRow("easy arc APB") << 6 << true << 0.1 << "HelpWindow18";
        QTest::newRow("easy arc and sector") << 6 << true << 0.45 << "HelpWindow18";
        QTest::newRow("easy sector perimeter") << 6 << true << 0.75 << "HelpWindow20";
        QTest::newRow("easy arc AQB") << 6 << true << 0.95 << "HelpWindow18";
    }
    void helpMeOpensTheRightWindow() {
        QFETCH(int, topic);
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, window);
        auto& main = *find<Window1>();
        main.get<TextField>(QStringLiteral("NameField")).setText(QStringLiteral("Ann"));
        for (int k = 1; k <= 10; ++k)
            main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(k == topic);
        main.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(easy ? 1 : 0);
        // The topic draw, then the sizes of a circle (two radii) or an arc (angle, two radii),
        // then the question type.
        std::vector<double> draws{0.5};
        if (topic == 6) draws.push_back(0.4);
        draws.insert(draws.end(), {0.3, 0.6, selector});
        testing_support::scriptDraws(draws);
        main.get<PushButton>(QStringLiteral("StartButton")).Push();
        QCOMPARE(testing_support::drawsLeft(), std::size_t(0));
        QCOMPARE(help_dispatch::helpWindowClass(Module1::w), window);
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        QCOMPARE(openPages(), QStringList{window});
        Window& w = *page(window);
        QVERIFY(shown(w, "CButton"));
        QVERIFY(!shown(w, "BackButton"));
        QVERIFY(!shown(w, "NextButton"));
        QCOMPARE(Module1::HelpUse, 1);
        w.get<PushButton>(QStringLiteral("CButton")).Push();
        settle();
        QVERIFY(openPages().isEmpty());
        Module1::switch_ = 1;
    }


    // Each press of "Continue" shows exactly its step's controls; the animated steps wait with
    // "Wait" until their animation ends; the last step hides "Continue".
    void revisionStepsOneAtATime() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
        Window& w = revision5();
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText1")).text(),
                 QStringLiteral("Consider the circle, centre O and diameter AB."));
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText15")).text(), QStringLiteral("Circles"));
        QCOMPARE(windowRect(w, &continueButton()).left(), 301);
        QVERIFY(!w.findControl(QStringLiteral("Canvas2")));
        QCOMPARE(windowRect(w, &sprites()), QRect(372, 31, 254, 160));
        QCOMPARE(sprites().backdrop(), Pictures::WhiteBack());
        QVERIFY(sprites().sprites().empty());
        QStringList before = shownNames(w);
        QVERIFY(before.contains(QStringLiteral("StaticText1")));
        QVERIFY(!before.contains(QStringLiteral("Rectangle3")));
        for (std::size_t k = 0; k < kRevisionSteps.size(); ++k) {
            pressContinue();
            const bool animated = k + 1 == 8 || k + 1 == 10;
            QCOMPARE(!continueButton().isEnabled(), animated);
            if (animated) {
                QCOMPARE(continueButton().caption(), QStringLiteral("Wait"));
                QVERIFY(runFrames() > 0);
                QCOMPARE(continueButton().caption(), QStringLiteral("Continue"));
                QVERIFY(!sprites().isRunning());
            }
            QStringList now = shownNames(w);
            QStringList expected = before + kRevisionSteps[k];
            if (k + 1 == kRevisionSteps.size()) expected.removeAll(QStringLiteral("PushButton1"));
            expected.sort();
            QCOMPARE(now, expected);
            before = now;
            if (k + 1 == 6) QCOMPARE(spritePictures(), QStringList{"CircleAnimate1"});
            if (k + 1 == 7)
                QCOMPARE(spritePictures(), (QStringList{"Circle10Sectors", "CircleSemi5Top1", "CircleSemi5Bottom1"}));
            if (k + 1 == 9)
                QCOMPARE(spritePictures(), (QStringList{"Circle20Sectors", "CircleSemi10Top1", "CircleSemi10Bottom1"}));
        }
        QVERIFY(continueButton().isHidden());
    }

    // The halves move apart, change their pictures in the row order, one change every 21
    // frames with ten sectors and every 11 with twenty, then slide together: the lower row half
    // a sector to the right of the upper one and up into its gaps.
    void animationOrderAndFrameCounts() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
        for (int i = 0; i < 7; ++i) pressContinue();
        struct Run {
            QStringList order;
            int every;
            int sectors;
        } runs[] = {
            {{"CircleSemi5Top2", "CircleSemi5Top3", "CircleSemi5Bottom2", "CircleSemi5Bottom3"}, 21, 10},
            {{"CircleSemi10Top2", "CircleSemi10Top3", "CircleSemi10Top4", "CircleSemi10Top5", "CircleSemi10Top6",
              "CircleSemi10Bottom2", "CircleSemi10Bottom3", "CircleSemi10Bottom4", "CircleSemi10Bottom5",
              "CircleSemi10Bottom6"},
             11, 20},
        };
        for (const Run& run : runs) {
            if (run.sectors == 20) {
                pressContinue();  // the twenty sectors are placed
                QCOMPARE(sprites().sprites().size(), std::size_t(3));
            }
            pressContinue();
            QCOMPARE(sprites().sprites().size(), std::size_t(2));  // the whole circle is cut
            auto* top = sprites().sprites()[0].get();
            auto* bottom = sprites().sprites()[1].get();
            QCOMPARE(QPoint(top->x(), top->y()), QPoint(-35, 0));
            QCOMPARE(QPoint(bottom->x(), bottom->y()), QPoint(-35, 79));
            QStringList changes;
            std::vector<int> at;
            QString lastTop = Pictures::nameOf(top->picture()), lastBottom = Pictures::nameOf(bottom->picture());
            int frame = 0;
            while (!continueButton().isEnabled() && frame < 1000) {
                revision5().SpriteSurface1_NextFrame();
                ++frame;
                if (frame == Revision5::kApartFrames) QVERIFY(bottom->y() - top->y() > 79);  // apart
                for (auto [sprite, last] : {std::pair{top, &lastTop}, std::pair{bottom, &lastBottom}}) {
                    const QString name = Pictures::nameOf(sprite->picture());
                    if (name != *last) {
                        changes << name;
                        at.push_back(frame);
                        *last = name;
                    }
                }
            }
            QCOMPARE(changes, run.order);
            for (std::size_t i = 1; i < at.size(); ++i) QCOMPARE(at[i] - at[i - 1], run.every);
            QCOMPARE(at.front(), Revision5::kApartFrames + run.every);
            // After the last change one more wait, then the closing movement.
            QCOMPARE(frame, at.back() + run.every + Revision5::kClosingFrames);
            const double angle = 3.14159265358979 / (run.sectors / 2);
            const double chord = 2 * 60 * std::sin(angle / 2), height = 60 * std::cos(angle / 2);
            QVERIFY(std::abs((bottom->x() - top->x()) - chord / 2) <= 1);
            QVERIFY(std::abs((bottom->y() - top->y()) - (79 - height)) <= 1);
            QVERIFY(!sprites().isRunning());
        }
    }

    // Close, Next and Back work while the animation runs: the page goes, its sprite area
    // stops, and the page opens afresh before its first step.
    void closableMidAnimation() {
        for (const char* button : {"CButton", "NextButton", "BackButton"}) {
            QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
            for (int i = 0; i < 8; ++i) pressContinue();
            for (int i = 0; i < 30; ++i) revision5().SpriteSurface1_NextFrame();
            QVERIFY(sprites().isRunning());
            QVERIFY(!shown(revision5(), "PushButton1") || !continueButton().isEnabled());
            QPointer<SpriteArea> area = &sprites();
            QTest::mouseClick(&revision5().get<PushButton>(QString::fromLatin1(button)), Qt::LeftButton);
            QVERIFY(!area || !area->isRunning());
            settle();
            QVERIFY(!page(QStringLiteral("Revision5")));
            QTest::qWait(50);  // no frame reaches the closed page
            closeAll();
        }
        QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
        QVERIFY(continueButton().isEnabled());
        QCOMPARE(continueButton().caption(), QStringLiteral("Continue"));
        QVERIFY(sprites().sprites().empty());
        QVERIFY(!shown(revision5(), "Rectangle3"));
    }

    // The animation runs by itself on the event loop, at about 30 frames a second.
    void animationRunsOnTheEventLoop() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision5")));
        for (int i = 0; i < 8; ++i) pressContinue();
        QCOMPARE(sprites().framePeriod(), Revision5::kFramePeriod);
        QTRY_VERIFY_WITH_TIMEOUT(continueButton().isEnabled(), 15000);
        QCOMPARE(spritePictures(), (QStringList{"CircleSemi5Top3", "CircleSemi5Bottom3"}));
    }

    // "Teach Me" with only circles ticked: the tour is the revision page and its four help
    // windows, with no Back on the revision page and no Next on the last help window.
    void teachMeWalksTheCirclesTour() {
        auto& main = *find<Window1>();
        for (int k = 1; k <= 10; ++k)
            main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(k == 5);
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        QCOMPARE(openPages(), QStringList{"Revision5"});
        QVERIFY(!shown(revision5(), "BackButton"));
        const QStringList tour{"Revision5", "HelpWindow15", "HelpWindow15a", "HelpWindow16", "HelpWindow17"};
        for (int i = 0; i + 1 < tour.size(); ++i) {
            page(tour[i])->get<PushButton>(QStringLiteral("NextButton")).Push();
            settle();
            QCOMPARE(openPages(), QStringList{tour[i + 1]});
        }
        QVERIFY(!shown(*page(tour.last()), "NextButton"));
        for (int i = tour.size() - 1; i > 0; --i) {
            page(tour[i])->get<PushButton>(QStringLiteral("BackButton")).Push();
            settle();
            QCOMPARE(openPages(), QStringList{tour[i - 1]});
        }
        closeAll();
        main.get<CheckBox>(QStringLiteral("CheckBox1"), 5).setValue(false);
    }

    // Before the first sum the pages walk the tour: Next and Back inside the topic, and at the
    // last help window of circles by the included topics.
    void theTourThroughTheTopic() {
        const QStringList circles{"HelpWindow15", "HelpWindow15a", "HelpWindow16", "HelpWindow17"};
        const QStringList arcs{"HelpWindow18", "HelpWindow19", "HelpWindow20"};
        for (const QStringList& walk : {circles, arcs}) {
            QVERIFY(tutorial::openPage(walk.first()));
            for (int i = 0; i + 1 < walk.size(); ++i) {
                QVERIFY(shown(*page(walk[i]), "BackButton"));
                page(walk[i])->get<PushButton>(QStringLiteral("NextButton")).Push();
                settle();
                QCOMPARE(openPages(), QStringList{walk[i + 1]});
            }
            for (int i = walk.size() - 1; i > 0; --i) {
                page(walk[i])->get<PushButton>(QStringLiteral("BackButton")).Push();
                settle();
                QCOMPARE(openPages(), QStringList{walk[i - 1]});
            }
            closeAll();
        }
        // Only circles ticked: the last help window offers no Next.
        Module1::Check = 1;
        auto& main = *find<Window1>();
        for (int k = 1; k <= 10; ++k)
            main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(k == 5);
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow17")));
        QVERIFY(shown(*page(QStringLiteral("HelpWindow17")), "BackButton"));
        QVERIFY(!shown(*page(QStringLiteral("HelpWindow17")), "NextButton"));
        closeAll();
        main.get<CheckBox>(QStringLiteral("CheckBox1"), 5).setValue(false);
        Module1::Check = 0;
    }

private:
    QString resources_;
};

QTEST_MAIN(TutorialCirclesTest)
#include "test_tutorial_circles.moc"
