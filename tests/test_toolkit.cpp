// The toolkit layer for real: a small window built from layout rows, its controls pushed,
// typed into and painted offscreen.
#include "graphics/fonts.h"
#include "graphics/text_layout.h"
#include "ui/toolkit/window.h"

#include <QEnterEvent>
#include <QPointer>
#include <QScreen>
#include <QtTest>

using namespace toolkit;

namespace {

QImage fakePicture() {
    QImage img(10, 10, QImage::Format_ARGB32);
    img.fill(QColor(255, 0, 0));
    return img;
}
Picture redSquare() {
    static const Picture p = std::make_shared<const QImage>(fakePicture());
    return p;
}

// Counts how often each handler ran and what it was given.
class Probe : public Window {
public:
    Probe() : Window(QStringLiteral("Probe")) {
        build({.title = "Probe", .width = 400, .height = 300, .background = rgb(239, 239, 239)}, rows());
    }
    static std::vector<Row> rows() {
        using W = Probe;
        return {
            {.kind = Kind::Rectangle, .name = "Host", .box = {10, 10, 200, 100}, .fill = rgb(255, 255, 0)},
            {.kind = Kind::TextLabel, .name = "Nested", .box = {20, 20, 100, 20}, .parent = "Host", .text = "in"},
            {.kind = Kind::TextLabel, .name = "Label", .box = {10, 120, 200, 60}, .text = "a\rb\rc"},
            {.kind = Kind::PushButton, .name = "Go", .box = {220, 10, 80, 20}, .text = "Go",
             .button = ButtonRole::Default,
             .events = {on::Action(&W::Go_Action), on::MouseEnter(&W::Go_MouseEnter),
                        on::MouseExit(&W::Go_MouseExit)}},
            {.kind = Kind::PushButton, .name = "Stop", .box = {220, 40, 80, 20}, .text = "Stop",
             .button = ButtonRole::Cancel, .events = {on::Action(&W::Stop_Action)}},
            {.kind = Kind::TextField, .name = "Field", .box = {220, 70, 100, 20}, .textLimit = 5,
             .events = {on::KeyDown(&W::Field_KeyDown), on::TextChange(&W::Field_TextChange)}},
            {.kind = Kind::TextField, .name = "Next", .box = {220, 100, 100, 20}},
            {.kind = Kind::CheckBox, .name = "Box", .index = 3, .box = {220, 130, 18, 18},
             .events = {on::Action(&W::Box_Action)}},
            {.kind = Kind::DrawingArea, .name = "Area", .box = {220, 160, 40, 30},
             .events = {on::Paint(&W::Area_Paint)}},
            {.kind = Kind::TabPanel, .name = "Tabs", .box = {10, 190, 380, 100},
             .text = "One\rTwo\rThree\rFour\rFive"},
            {.kind = Kind::TextLabel, .name = "OnTwo", .box = {30, 240, 100, 20}, .parent = "Tabs", .tab = 1,
             .text = "two"},
            {.kind = Kind::Line, .name = "Bar", .box = {300, 200, 340, 200}, .penWidth = 1},
            {.kind = Kind::PictureBox, .name = "Well", .index = 0, .box = {300, 220, 38, 34},
             .picture = &redSquare},
            {.kind = Kind::TextLabel, .name = "Link", .box = {300, 260, 80, 20}, .text = "link",
             .events = {on::MouseDown(&W::Link_MouseDown), on::MouseUp(&W::Link_MouseUp)}},
            {.kind = Kind::Timer, .name = "Tick", .mode = Timer::Mode::Multiple, .period = 5,
             .events = {on::Action(&W::Tick_Action)}},
            {.kind = Kind::SpriteArea, .name = "Sprites", .box = {340, 10, 50, 40}, .period = 5,
             .events = {on::NextFrame(&W::Sprites_NextFrame)}},
        };
    }

    void Go_Action() { ++go; }
    void Go_MouseEnter() { ++enter; }
    void Go_MouseExit() { ++exit; }
    void Stop_Action() { ++stop; }
    bool Field_KeyDown(const QString& key) {
        keys << key;
        return key == QLatin1String("x") || (swallowTab && key == QString(QChar(9)));
    }
    void Field_TextChange() { changes << get<TextField>(QStringLiteral("Field")).text(); }
    void Box_Action() {
        ++box;
        boxValues << get<CheckBox>(QStringLiteral("Box"), 3).Value();
    }
    void Area_Paint(DrawingContext& g) {
        paintFonts << g.TextFont + QString::number(g.TextSize) + (g.Bold ? QStringLiteral("b") : QString());
        g.TextFont = QStringLiteral("Times");  // must not outlive this paint
        g.TextSize = 20;
        g.Bold = true;
        g.ForeColor = QColor(0, 0, 255);
        g.FillRect(0, 0, 5, 5);
    }
    bool Link_MouseDown(int, int) { return true; }
    void Link_MouseUp(int, int) { ++ups; }
    void Tick_Action() { ++ticks; }
    void Sprites_NextFrame() {
        ++frames;
        if (sprite) sprite->moveTo(sprite->x() + 1, sprite->y());
        if (frames == 3) get<SpriteArea>(QStringLiteral("Sprites")).Stop();
    }
    bool Event_CancelClose(bool) override { return refuseClose; }
    void Event_Open() override { ++opened; }

    int go = 0, enter = 0, exit = 0, stop = 0, box = 0, ups = 0, ticks = 0, opened = 0, frames = 0;
    SpriteArea::Sprite* sprite = nullptr;
    bool swallowTab = false;
    bool refuseClose = false;
    QStringList keys, changes, paintFonts;
    QList<bool> boxValues;
};

// A second window class, to show one from another's handler.
class Other : public Window {
public:
    Other() : Window(QStringLiteral("Other")) {
        build({.title = "Other", .width = 200, .height = 100, .frame = Frame::Dialog, .modal = true},
              {{.kind = Kind::PushButton, .name = "Close", .box = {10, 10, 60, 20}, .text = "Close",
                .events = {on::Action(&Other::Close_Action)}}});
    }
    void Close_Action() {
        Close();
        toolkit::show<Probe>();
    }
};

// A link nested two deep in hosts without handlers (a box and a label on it), and beside them
// a label with a release handler under a label without any.
class Nest : public Window {
public:
    Nest() : Window(QStringLiteral("Nest")) {
        using W = Nest;
        build({.title = "Nest", .width = 240, .height = 160},
              {{.kind = Kind::Rectangle, .name = "Box", .box = {10, 10, 180, 80}},
               {.kind = Kind::TextLabel, .name = "Caption", .box = {20, 20, 160, 60}, .parent = "Box", .text = "see"},
               {.kind = Kind::TextLabel, .name = "Link", .box = {30, 40, 40, 16}, .parent = "Caption", .text = "more",
                .events = {on::MouseDown(&W::Link_MouseDown), on::MouseUp(&W::Link_MouseUp),
                           on::MouseEnter(&W::Link_MouseEnter), on::MouseExit(&W::Link_MouseExit)}},
               {.kind = Kind::TextLabel, .name = "Back", .box = {10, 110, 100, 20}, .text = "back",
                .events = {on::MouseDown(&W::Link_MouseDown), on::MouseUp(&W::Back_MouseUp)}},
               {.kind = Kind::TextLabel, .name = "Cover", .box = {0, 100, 200, 40}, .text = "over"}});
    }
    bool Link_MouseDown(int, int) { return true; }
    void Link_MouseUp(int, int) { ++ups; }
    void Link_MouseEnter() { ++enters; }
    void Link_MouseExit() { ++exits; }
    void Back_MouseUp(int, int) { ++backs; }
    int ups = 0, enters = 0, exits = 0, backs = 0;
};

// A drawing area whose paint handler draws a square and a word in the colour of the moment,
// and counts its runs.
class Sketch : public Window {
public:
    Sketch() : Window(QStringLiteral("Sketch")) {
        build({.title = "Sketch", .width = 100, .height = 80},
              {{.kind = Kind::DrawingArea, .name = "Area", .box = {10, 10, 60, 40}, .events = {on::Paint(&Sketch::Area_Paint)}}});
    }
    DrawingArea& area() const { return get<DrawingArea>(QStringLiteral("Area")); }
    void Area_Paint(DrawingContext& g) {
        ++paints;
        g.ForeColor = colour;
        g.FillRect(0, 0, 10, 10);
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 14;
        g.DrawString(QStringLiteral("ab"), 12, 30);
    }
    QColor colour = QColor(0, 0, 255);
    int paints = 0;
};

QColor pixel(QWidget& w, int x, int y) { return w.grab().toImage().pixelColor(x, y); }

int inkedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) n += qAlpha(img.pixel(x, y)) > 0;
    return n;
}

} // namespace

class TestToolkit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::registerMapping(); }
    void cleanup() {
        for (Window* w : {static_cast<Window*>(find<Probe>()), static_cast<Window*>(find<Other>())}) {
            if (auto* p = dynamic_cast<Probe*>(w)) p->refuseClose = false;
            if (w) w->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // ---- Text label ----

    void labelLinesLieOnePixelSizeApart_data() {
        QTest::addColumn<QString>("family");
        QTest::addColumn<double>("size");
        QTest::newRow("Helvetica 12") << "Helvetica" << 12.0;
        QTest::newRow("Times 10") << "Times" << 10.0;
        QTest::newRow("System 15") << "System" << 15.0;
    }
    void labelLinesLieOnePixelSizeApart() {
        QFETCH(QString, family);
        QFETCH(double, size);
        TextLabel l;
        l.resize(200, 60);
        l.setTextStyle({family, size});
        l.setText(QStringLiteral("a\rb\rc"));
        const auto lines = l.shownLines();
        QCOMPARE(lines.size(), std::size_t(3));
        QCOMPARE(lines[0].text, QStringLiteral("a"));
        QCOMPARE(lines[2].text, QStringLiteral("c"));
        QCOMPARE(lines[1].baseline - lines[0].baseline, size);
        QCOMPARE(lines[2].baseline - lines[1].baseline, size);
    }

    void labelShowsPlainText() {
        TextLabel l;
        l.resize(300, 40);
        l.setTextStyle({QStringLiteral("Helvetica"), 12});
        l.setText(QStringLiteral("Rectangles && Squares"));
        QCOMPARE(l.text(), QStringLiteral("Rectangles && Squares"));  // stored as given
        QCOMPARE(l.shownLines()[0].text, QStringLiteral("Rectangles & Squares"));
        l.setText(QStringLiteral("<b>x</b>   =\ty"));  // no rich text; blanks kept; tab one blank
        QCOMPARE(l.shownLines()[0].text, QStringLiteral("<b>x</b>   = y"));
        const QFont f = fonts::font(QStringLiteral("Helvetica"), 12);
        QCOMPARE(l.shownLines()[0].width, text_layout::width(QStringLiteral("<b>x</b>   = y"), f));
    }

    void labelWrapsAndAligns() {
        TextLabel l;
        l.setTextStyle({QStringLiteral("Helvetica"), 12});
        l.resize(70, 60);
        l.setText(QStringLiteral("one two three"));
        QCOMPARE(l.shownLines().size(), std::size_t(1));  // a single-line label does not wrap
        l.setWraps(true);
        const auto wrapped = l.shownLines();
        QVERIFY(wrapped.size() >= 2);
        for (const auto& line : wrapped) QVERIFY(line.width <= 70);
        l.setAlignment(Align::Right);
        for (const auto& line : l.shownLines()) {
            QVERIFY2(std::abs(line.x + line.width - 70) <= 1, qPrintable(line.text));  // blanks at a wrap don't count
        }
        l.setAlignment(Align::Centre);
        for (const auto& line : l.shownLines()) QVERIFY(std::abs(line.x - (70 - line.width - line.x)) <= 1);
    }

    // The underline of a centred "  x  " spans its padding blanks, as a fraction bar does.
    void underlineRunsUnderPaddedBlanks() {
        TextLabel l;
        l.resize(60, 20);
        l.setTextStyle({QStringLiteral("Times"), 10, false, true, true});
        l.setAlignment(Align::Centre);
        l.setText(QStringLiteral("  x  "));
        const auto line = l.shownLines()[0];
        const QFont f = fonts::font(QStringLiteral("Times"), 10, false, true);
        QCOMPARE(line.width, text_layout::width(QStringLiteral("  x  "), f));
        QVERIFY(line.width > text_layout::width(QStringLiteral("x"), f) + 6);
        const QImage img = l.grab().toImage();
        int underlineRow = -1;
        for (int y = static_cast<int>(line.baseline); y < img.height() && underlineRow < 0; ++y) {
            if (qGray(img.pixel(static_cast<int>(line.x) + 1, y)) < 128 && qAlpha(img.pixel(static_cast<int>(line.x) + 1, y)) > 0)
                underlineRow = y;
        }
        QVERIFY(underlineRow > 0);  // under the first blank
        const int right = static_cast<int>(line.x + line.width) - 2;
        QVERIFY(qAlpha(img.pixel(right, underlineRow)) > 0);  // and under the last
    }

    void labelPaintsNoBackground() {
        Probe w;
        auto& label = w.get<TextLabel>(QStringLiteral("Nested"));
        // The host's yellow shows through the label wherever no text is drawn.
        QCOMPARE(pixel(w, label.mapTo(&w, QPoint(0, 0)).x() + 95, label.mapTo(&w, QPoint(0, 0)).y() + 18),
                 QColor(255, 255, 0));
    }

    // ---- Visibility of nested controls ----

    void nestedControlShowsOnlyWithItsHost() {
        auto& w = show<Probe>();
        auto& host = w.get<RectangleShape>(QStringLiteral("Host"));
        auto& nested = w.get<TextLabel>(QStringLiteral("Nested"));
        QCOMPARE(nested.mapTo(&w, QPoint(0, 0)), QPoint(20, 20));  // window coordinates kept
        QVERIFY(nested.isVisible());
        host.setVisible(false);
        QVERIFY(!nested.isHidden());  // its own flag stays on
        QVERIFY(!nested.isVisible());
        nested.setVisible(false);
        host.setVisible(true);
        QVERIFY(!nested.isVisible());  // its own flag off now
        nested.setVisible(true);
        QVERIFY(nested.isVisible());
    }

    void tabPanelShowsTheSelectedPage() {
        auto& w = show<Probe>();
        auto& tabs = w.get<TabPanel>(QStringLiteral("Tabs"));
        auto& onTwo = w.get<TextLabel>(QStringLiteral("OnTwo"));
        QCOMPARE(tabs.tabCount(), 5);
        QCOMPARE(tabs.Value(), 0);
        QCOMPARE(onTwo.mapTo(&w, QPoint(0, 0)), QPoint(30, 240));
        QVERIFY(!onTwo.isVisible());
        QVERIFY(!onTwo.isHidden());
        tabs.setValue(1);
        QVERIFY(onTwo.isVisible());
        tabs.setValue(4);
        QVERIFY(!onTwo.isVisible());
    }

    // ---- Push button ----

    void pushInCode() {
        Probe w;
        auto& go = w.get<PushButton>(QStringLiteral("Go"));
        go.Push();
        QCOMPARE(w.go, 1);
        go.setVisible(false);
        go.Push();
        QCOMPARE(w.go, 2);  // hidden and enabled: runs
        go.setEnabled(false);
        go.Push();
        QCOMPARE(w.go, 2);  // disabled: nothing
        go.setVisible(true);
        go.Push();
        QCOMPARE(w.go, 2);
    }

    void pointerEnterAndExitAlsoWhileDisabled() {
        auto& w = show<Probe>();
        auto& go = w.get<PushButton>(QStringLiteral("Go"));
        go.setEnabled(false);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(&go, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&go, &leave);
        QCOMPARE(w.enter, 1);
        QCOMPARE(w.exit, 1);
    }

    void returnPushesTheDefaultButtonEscapeTheCancel() {
        auto& w = show<Probe>();
        auto& next = w.get<TextField>(QStringLiteral("Next"));
        next.setFocus();
        QTest::keyClick(&next, Qt::Key_Return);
        QCOMPARE(w.go, 1);
        QTest::keyClick(&next, Qt::Key_Enter);
        QCOMPARE(w.go, 2);
        QTest::keyClick(&next, Qt::Key_Escape);
        QCOMPARE(w.stop, 1);
        auto& go = w.get<PushButton>(QStringLiteral("Go"));
        QVERIFY(!go.autoDefault());
        go.setVisible(false);  // a hidden default button is not pushed by Return
        QTest::keyClick(&next, Qt::Key_Return);
        QCOMPARE(w.go, 2);
    }

    // ---- Text field ----

    void keyFilterSeesOneCharacterTextsAndSwallows() {
        auto& w = show<Probe>();
        auto& f = w.get<TextField>(QStringLiteral("Field"));
        f.setFocus();
        QTest::keyClicks(&f, QStringLiteral("axb"));
        QCOMPARE(f.text(), QStringLiteral("ab"));
        QTest::keyClick(&f, Qt::Key_Left);
        QTest::keyClick(&f, Qt::Key_Backspace);
        QTest::keyClick(&f, Qt::Key_Right);
        QTest::keyClick(&f, Qt::Key_Delete);
        QTest::keyClick(&f, Qt::Key_Up);
        QTest::keyClick(&f, Qt::Key_Down);
        QCOMPARE(f.text(), QStringLiteral("b"));
        const QStringList expected = {"a", "x", "b", QString(QChar(28)), QString(QChar(8)), QString(QChar(29)),
                                      QString(QChar(127)), QString(QChar(30)), QString(QChar(31))};
        QCOMPARE(w.keys, expected);
    }

    // Tab and Shift+Tab pass every filter on to the window's focus chain, even a filter that
    // would swallow them; Return reaches the filter and, let through, the default button.
    void focusKeysPassTheFilterAndReturnReachesIt() {
        auto& w = show<Probe>();
        auto& f = w.get<TextField>(QStringLiteral("Field"));
        QVERIFY(QTest::qWaitForWindowActive(&w));
        f.setFocus();
        QVERIFY(f.hasFocus());
        w.swallowTab = true;
        w.keys.clear();
        QTest::keyClick(&f, Qt::Key_Tab);
        QVERIFY(w.keys.isEmpty());
        QVERIFY(w.get<TextField>(QStringLiteral("Next")).hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(f.hasFocus());
        w.swallowTab = false;
        QTest::keyClick(&f, Qt::Key_Return);
        QCOMPARE(w.keys.last(), QString(QChar(13)));
        QCOMPARE(w.go, 1);  // let through: on to the default button
    }

    void textChangeAfterEveryChangeAndLimit() {
        auto& w = show<Probe>();
        auto& f = w.get<TextField>(QStringLiteral("Field"));
        f.setFocus();
        QTest::keyClicks(&f, QStringLiteral("1234567"));
        QCOMPARE(f.text(), QStringLiteral("12345"));  // the limit
        f.setText(QStringLiteral("9"));               // in code too
        QTest::keyClick(&f, Qt::Key_Backspace);
        const QStringList expected = {"1", "12", "123", "1234", "12345", "9", ""};
        QCOMPARE(w.changes, expected);
    }

    // ---- Check box ----

    void checkBoxInCodeRunsOnlyOnChange() {
        Probe w;
        auto& box = w.get<CheckBox>(QStringLiteral("Box"), 3);
        box.setValue(false);
        QCOMPARE(w.box, 0);
        box.setValue(true);
        box.setValue(true);
        QCOMPARE(w.box, 1);
        box.setValue(false);
        QCOMPARE(w.box, 2);
        QCOMPARE(w.boxValues, (QList<bool>{true, false}));  // the handler sees the new value
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(w.box, 3);
        QVERIFY(box.Value());
    }

    // ---- Drawing area ----

    void paintStartsFromAFreshContext() {
        Probe w;
        auto& area = w.get<DrawingArea>(QStringLiteral("Area"));
        area.rendered();
        area.rendered();
        QCOMPARE(w.paintFonts, (QStringList{"System0", "System0"}));
        const QImage img = area.rendered();
        QCOMPARE(img.pixelColor(2, 2), QColor(0, 0, 255));
        QCOMPARE(qAlpha(img.pixel(20, 20)), 0);  // no ground of its own
    }

    void ownContextKeepsItsStateAndItsInk() {
        Probe w;
        auto& area = w.get<DrawingArea>(QStringLiteral("Area"));
        DrawingContext& g = area.context();
        QCOMPARE(g.Width(), 40);
        QCOMPARE(g.Height(), 30);
        area.clearInk();  // before anything was ever drawn on it
        QVERIFY(!area.rendered().isNull());
        g.ForeColor = QColor(0, 128, 0);
        g.FillRect(30, 20, 5, 5);
        QCOMPARE(area.rendered().pixelColor(32, 22), QColor(0, 128, 0));
        QCOMPARE(g.ForeColor, QColor(0, 128, 0));  // lasts between handlers
        g.DrawPicture(Picture{}, 0, 0);            // no picture draws nothing
        QCOMPARE(inkedPixels(area.ink()), 25);
        QCOMPARE(area.ink().size(), QSize(40, 30));
        area.Refresh();  // the program asks for a repaint: the area loses its ink
        QCOMPARE(inkedPixels(area.ink()), 0);
        QCOMPARE(g.ForeColor, QColor(0, 128, 0));
        area.setKeepsInk(true);
        g.FillRect(30, 20, 5, 5);
        area.Refresh();
        QCOMPARE(inkedPixels(area.ink()), 25);  // this window keeps it
        area.clearInk();
        QCOMPARE(inkedPixels(area.ink()), 0);
    }

    // Every paint, whatever brings it, draws the handler's picture of the moment and the ink
    // over it: a drawing on the ink, the window hidden and shown again, a picture taken of it.
    // The ink lasts through all of them; a repaint that the program asks for clears it.
    void everyPaintRunsTheHandlerUnderTheInk() {
        Sketch w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCoreApplication::processEvents();
        QVERIFY(w.paints >= 1);
        const auto onScreen = [&w] {
            QCoreApplication::processEvents();
            return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(onScreen().pixelColor(12, 12), QColor(0, 0, 255));

        w.colour = QColor(255, 0, 0);
        int before = w.paints;
        w.area().context().FillRect(40, 0, 5, 5);  // ink, as a step draws
        w.area().context().FillRect(5, 5, 10, 10);  // ink over the handler's square
        QImage now = onScreen();
        QVERIFY(w.paints > before);
        QCOMPARE(now.pixelColor(52, 12), QColor(0, 0, 0));    // the ink
        QCOMPARE(now.pixelColor(11, 11), QColor(255, 0, 0));  // the handler's square as it is now
        QCOMPARE(now.pixelColor(17, 17), QColor(0, 0, 0));    // under the ink
        // A picture of the window is such a paint, and shows what the screen shows.
        before = w.paints;
        QCOMPARE(w.grab().toImage().convertToFormat(QImage::Format_RGB32), now);
        QVERIFY(w.paints > before);

        w.colour = QColor(0, 128, 0);
        w.hide();
        w.show();  // shown again: the handler draws afresh, the ink stays over it
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        now = onScreen();
        QCOMPARE(now.pixelColor(11, 11), QColor(0, 128, 0));
        QCOMPARE(now.pixelColor(17, 17), QColor(0, 0, 0));
        QCOMPARE(now.pixelColor(52, 12), QColor(0, 0, 0));
        QCOMPARE(w.area().rendered().pixelColor(7, 7), QColor(0, 0, 0));

        w.area().Refresh();  // the program's repaint: the ink is gone
        now = onScreen();
        QCOMPARE(now.pixelColor(17, 17), QColor(0, 128, 0));
        QCOMPARE(now.pixelColor(52, 12), now.pixelColor(90, 70));  // the window's ground shows through
    }

    void backdropShowsUnderThePaint() {
        Probe w;
        auto& area = w.get<DrawingArea>(QStringLiteral("Area"));
        area.context().FillRect(0, 0, 1, 1);
        area.setBackdrop(redSquare());
        QCOMPARE(area.backdrop(), redSquare());  // the very object
        QCOMPARE(inkedPixels(area.ink()), 0);    // setting it repaints, which clears the ink
        const QImage img = area.rendered();
        QCOMPARE(img.pixelColor(8, 8), QColor(255, 0, 0));
        QCOMPARE(img.pixelColor(2, 2), QColor(0, 0, 255));  // the paint handler draws over it
        area.setBackdrop(Picture{});
        QCOMPARE(qAlpha(area.rendered().pixel(8, 8)), 0);
    }

    // ---- Picture box, line, timer, mouse on a label ----

    void otherKinds() {
        auto& w = show<Probe>();
        auto& well = w.get<PictureBox>(QStringLiteral("Well"), 0);
        QCOMPARE(well.picture(), redSquare());
        QCOMPARE(pixel(w, 300 + 19, 220 + 17), QColor(255, 0, 0));  // centred in its box
        auto& bar = w.get<LineShape>(QStringLiteral("Bar"));
        QCOMPARE(bar.geometry(), QRect(300, 200, 41, 1));
        QCOMPARE(pixel(w, 320, 200), QColor(0, 0, 0));
        QTRY_VERIFY(w.ticks >= 2);
        auto& link = w.get<TextLabel>(QStringLiteral("Link"));
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(w.ups, 1);
        QVERIFY(w.get<TextLabel>(QStringLiteral("Label")).testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // The pointer as the platform delivers it, to the window, where Qt finds the receiver:
    // it reaches a control with mouse handlers however deep its hosts nest it, and passes
    // through a label without handlers to the control beneath.
    void thePointerReachesNestedControls() {
        Nest w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QWindow* window = w.windowHandle();
        QTest::mouseMove(window, QPoint(5, 5));
        QTest::mouseMove(window, QPoint(50, 48));
        QCOMPARE(w.enters, 1);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(50, 48));
        QCOMPARE(w.ups, 1);
        QTest::mouseMove(window, QPoint(120, 60));  // on the host label, off the link
        QCOMPARE(w.exits, 1);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(120, 60));
        QCOMPARE(w.ups, 1);
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(60, 120));
        QCOMPARE(w.backs, 1);
        QVERIFY(w.get<TextLabel>(QStringLiteral("Cover")).testAttribute(Qt::WA_TransparentForMouseEvents));
    }

    // ---- Sprite area ----

    void spritesMoveFrameByFrameUntilStopped() {
        auto& w = show<Probe>();
        auto& area = w.get<SpriteArea>(QStringLiteral("Sprites"));
        QCOMPARE(area.framePeriod(), 5);
        auto* under = area.NewSprite(redSquare(), 0, 0);
        w.sprite = area.NewSprite(redSquare(), 10, 5);
        QCOMPARE(w.sprite->picture(), redSquare());  // the very object
        QVERIFY(!area.isRunning());
        area.Run();
        QTRY_VERIFY(!area.isRunning());
        QCOMPARE(w.frames, 3);  // stopped from its own frame handler
        QCOMPARE(w.sprite->x(), 13);
        QImage img = area.rendered();
        QCOMPARE(img.pixelColor(14, 6), QColor(255, 0, 0));
        QCOMPARE(qAlpha(img.pixel(12, 6)), 0);
        w.sprite->setPicture(Picture{});  // no picture shows nothing
        QCOMPARE(qAlpha(area.rendered().pixel(14, 6)), 0);
        under->Close();
        QCOMPARE(area.sprites().size(), std::size_t(1));
        QCOMPARE(qAlpha(area.rendered().pixel(2, 2)), 0);
    }

    // ---- Creation order ----

    void laterControlsLieAbove() {
        Probe w;
        const QObjectList kids = w.children();
        const auto at = [&](const char* name) { return kids.indexOf(w.findControl(QString::fromLatin1(name))->widget()); };
        QVERIFY(at("Host") < at("Label"));
        QVERIFY(at("Label") < at("Go"));
        QVERIFY(at("Go") < at("Tabs"));
        QCOMPARE(w.controls().front()->name(), QStringLiteral("Host"));
        QCOMPARE(w.controls().back()->name(), QStringLiteral("Sprites"));
    }

    // ---- Windows ----

    void singleInstanceByClass() {
        auto& a = show<Probe>();
        auto& b = show<Probe>();
        QCOMPARE(&a, &b);
        QCOMPARE(a.opened, 1);  // opened once
        QCOMPARE(registry::findByClassName(QStringLiteral("Probe")), &a);
        QVERIFY(a.isVisible());
    }

    void closeClearsTheRegistryAtOnce() {
        auto& first = show<Other>();
        QCOMPARE(first.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(first.windowFlags() & Qt::WindowCloseButtonHint));
        QPointer<Other> gone(&first);
        first.get<PushButton>(QStringLiteral("Close")).Push();  // closes itself, shows Probe
        QVERIFY(!find<Other>());
        QVERIFY(find<Probe>());
        QVERIFY(find<Probe>()->isVisible());
        QVERIFY(gone);  // destroyed later, not inside its own handler
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!gone);
        // Shown again, the class opens as a new window, reached through the registry.
        auto& again = show<Other>();
        QVERIFY(find<Other>() == &again);
        QVERIFY(again.isVisible());
    }

    void closeRequestCanBeRefused() {
        auto& w = show<Probe>();
        w.refuseClose = true;
        QVERIFY(!w.Close());
        QVERIFY(!w.close());  // the window manager's close takes the same road
        QCOMPARE(find<Probe>(), &w);
        QVERIFY(w.isVisible());
        w.refuseClose = false;
        QVERIFY(w.close());
        QVERIFY(!find<Probe>());
    }
};

QTEST_MAIN(TestToolkit)
#include "test_toolkit.moc"
