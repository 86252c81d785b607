// The page engine under every teaching page: its animations (timer rows, sprite areas,
// "Continue" reading "Wait"), the repaint rule, and checks of every page's data in the page
// table. The animations are tried on a small page of the test's own.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "tutorial/engine/page.h"
#include "tutorial/engine/pages.h"
#include "tutorial/engine/templates.h"
#include "ui/toolkit/window.h"

#include <QtTest>

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

// A revision page with a slide: step 1 shows a text; step 2 starts Timer1, whose third tick
// ends the slide; step 3 runs the sprite area and completes the page. Canvas2's paint
// handler draws "on the area's own context", as one page asks.
class AnimatedPage : public Page {
public:
    AnimatedPage() : Page(spec()) {}
    static const PageSpec& spec();
    static inline int ticksSeen = 0;
    static inline int framesSeen = 0;
    static inline int paintsOfCanvas2 = 0;

    void Timer1_Action() {
        ++ticksSeen;
        beginAnimation();
        if (++ticks_ == 3) {
            timerControl("Timer1").setMode(toolkit::Timer::Mode::Off);
            endAnimation();
        }
    }
    void SpriteSurface1_NextFrame() { ++framesSeen; }
    void Canvas2_Paint(DrawingContext&) override {
        ++paintsOfCanvas2;
        DrawingContext& g = ink("Canvas2");
        g.ForeColor = Qt::red;
        g.FillRect(0, 0, 10, 10);
    }

private:
    int ticks_ = 0;
};

const PageSpec& AnimatedPage::spec() {
    static const PageSpec page{
        .className = "AnimatedPage",
        .kind = PageKind::RevisionPage,
        .rows = {
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", true),
            revisionFrame("Rectangle3", 55),
            spriteArea("SpriteSurface1", {63, 38, 240, 145}, "Rectangle3", 20, &AnimatedPage::SpriteSurface1_NextFrame),
            text("StaticText1", {28, 203, 224, 18}, kHelv12Bold, titleGreen(), "Start", nullptr, true),
            text("StaticText2", {28, 223, 224, 18}, kHelv12, black(), "Then"),
            text("StaticText3", {28, 243, 224, 18}, kHelv12, black(), "Slide"),
            timer("Timer1", 5, &AnimatedPage::Timer1_Action),
            continueButton(),
            closeButton(),
        },
        .firstMarker = "StaticText1",
        .steps = {
            {{reveal("StaticText2"), drawOn("Canvas1", {draw::fillRect(0, 0, 20, 20)})}, "StaticText2"},
            {{reveal("StaticText3"), runTimer("Timer1"), waitForAnimation()}, "StaticText3"},
            {{runSprites("SpriteSurface1")}},
        },
        .canvas1 = {draw::colour(Qt::blue), draw::line(0, 100, 100, 100)},
    };
    return page;
}

// The same figure, its step drawing kept through the page's own repaints.
class KeptInkPage : public Page {
public:
    KeptInkPage() : Page(spec()) {}
    static const PageSpec& spec() {
        static const PageSpec page{
            .className = "KeptInkPage",
            .kind = PageKind::RevisionPage,
            .rows = {revisionFrame("Rectangle1", 55), revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
                     text("StaticText1", {28, 203, 224, 18}, kHelv12, black(), "Start", nullptr, true),
                     continueButton()},
            .firstMarker = "StaticText1",
            .steps = {{{drawOn("Canvas1", {draw::fillRect(0, 0, 20, 20)})}}},
            .keptInk = {"Canvas1"},
        };
        return page;
    }
};

toolkit::PushButton& more(Page& p) { return p.get<toolkit::PushButton>(QStringLiteral("PushButton1")); }

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

bool inked(Page& p, const char* area, int x, int y) { return qAlpha(p.area(area).ink().pixel(x, y)) != 0; }

} // namespace

class TutorialEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::registerMapping(); }

    void cleanup() {
        for (const char* name : {"AnimatedPage", "KeptInkPage"})
            if (auto* w = toolkit::registry::findByClassName(QString::fromLatin1(name))) w->Close();
        settle();
    }

    // "Continue" reads "Wait" and is disabled while the slide runs, and comes back when it
    // ends; a press meanwhile performs nothing.
    void continueWaitsForTheAnimation() {
        auto& p = toolkit::show<AnimatedPage>();
        AnimatedPage::ticksSeen = 0;
        more(p).Push();
        more(p).Push();
        QCOMPARE(more(p).caption(), QStringLiteral("Wait"));
        QVERIFY(!more(p).isEnabled());
        QVERIFY(p.animating());
        more(p).Push();  // disabled: nothing
        QVERIFY(!p.spriteControl("SpriteSurface1").isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(!p.animating(), 2000);
        QCOMPARE(AnimatedPage::ticksSeen, 3);
        QCOMPARE(more(p).caption(), QStringLiteral("Continue"));
        QVERIFY(more(p).isEnabled() && !more(p).isHidden());
        more(p).Push();
        QVERIFY(p.spriteControl("SpriteSurface1").isRunning());
        QVERIFY(more(p).isHidden());
    }

    // Closing the page in the middle of the slide stops its timer and its sprites at once:
    // no tick or frame comes after the close, before or after the page is deleted.
    void closingStopsTheAnimations() {
        auto* p = &toolkit::show<AnimatedPage>();
        p->spriteControl("SpriteSurface1").Run();
        QTRY_VERIFY_WITH_TIMEOUT(AnimatedPage::framesSeen > 0, 2000);
        more(*p).Push();
        more(*p).Push();
        AnimatedPage::ticksSeen = 0;
        AnimatedPage::framesSeen = 0;
        auto& t = p->timerControl("Timer1");
        QVERIFY(t.isActive());
        p->Close();
        QVERIFY(!t.isActive());
        QVERIFY(!p->spriteControl("SpriteSurface1").isRunning());
        QTest::qWait(60);  // the page is closed but not yet deleted
        settle();
        QTest::qWait(30);
        QCOMPARE(AnimatedPage::ticksSeen, 0);
        QCOMPARE(AnimatedPage::framesSeen, 0);
        QVERIFY(!toolkit::find<AnimatedPage>());
    }

    // A step's drawing goes on the ink; a repaint the page asks for leaves the paint
    // handler's figure alone, unless the page keeps the area's ink.
    void repaintsFollowTheRule() {
        auto& p = toolkit::show<AnimatedPage>();
        more(p).Push();
        QVERIFY(inked(p, "Canvas1", 5, 5));
        p.repaintNow("Canvas1");
        QVERIFY(!inked(p, "Canvas1", 5, 5));
        const QImage shown = p.area("Canvas1").rendered();
        QCOMPARE(shown.pixelColor(50, 100), QColor(Qt::blue));  // the base figure is painted

        auto& k = toolkit::show<KeptInkPage>();
        more(k).Push();
        QVERIFY(inked(k, "Canvas1", 5, 5));
        k.repaintNow("Canvas1");
        QVERIFY(inked(k, "Canvas1", 5, 5));
    }

    // A paint handler that draws through ink() of its own area draws into the paint: the
    // figure shows, the ink stays empty and the area is not repainted for ever.
    void aPaintHandlerDrawingOnItsAreaDoesNotLoop() {
        auto& p = toolkit::show<AnimatedPage>();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        QTest::qWait(50);
        const QImage shown = p.area("Canvas2").rendered();
        QCOMPARE(shown.pixelColor(5, 5), QColor(Qt::red));
        QVERIFY(!inked(p, "Canvas2", 5, 5));
        AnimatedPage::paintsOfCanvas2 = 0;
        QTest::qWait(100);
        QCOMPARE(AnimatedPage::paintsOfCanvas2, 0);
    }
};

QTEST_MAIN(TutorialEngineTest)
#include "test_tutorial_engine.moc"
