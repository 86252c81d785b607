// The page engine under every teaching page: its animations (timer rows, sprite areas,
// "Continue" reading "Wait"), the repaint rule, and checks of every page's data in the page
// table. The animations are tried on a small page of the test's own.
#include "support/page_checks.h"
#include "support/test_support.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/tutorial/engine/templates.h"
#include "ui/tutorial/chain.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QtTest>
#include <set>
#include <string>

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

bool inked(Page& p, const char* area, int x, int y) { return qAlpha(p.area(area).ink().pixel(x, y)) != 0; }

// The faults of a page's data against the page it builds: nesting in a host made before,
// steps that reveal and markers that name controls the page has, each step's marker shown by
// that step and hidden until then, and every control that starts hidden shown by some step.
QStringList dataFaults(const PageSpec& spec, const Page& page) {
    QStringList faults;
    const QString me = QString::fromLatin1(spec.className);
    const auto has = [&](const char* name) { return name && page.findControl(QString::fromLatin1(name)); };
    const auto hiddenAtStart = [&](const char* name) {
        const toolkit::Control* c = page.findControl(QString::fromLatin1(name));
        return c && const_cast<toolkit::Control*>(c)->widget() && const_cast<toolkit::Control*>(c)->widget()->isHidden();
    };
    for (const QString& fault : toolkit::placeFaults(spec.rows)) faults << me + QStringLiteral(": ") + fault;
    std::set<std::string> made;
    for (const toolkit::Row& r : spec.rows) {
        if (r.parent && !made.count(r.parent))
            faults << QStringLiteral("%1: %2 is nested in %3, which is not made before it").arg(me, r.name, r.parent);
        made.insert(r.name);
    }
    if (spec.kind != PageKind::RevisionPage) return faults;
    if (!has(spec.firstMarker)) faults << me + QStringLiteral(": the first step marker is no control of the page");
    else if (hiddenAtStart(spec.firstMarker)) faults << me + QStringLiteral(": the first step marker starts hidden");
    if (spec.steps.empty()) faults << me + QStringLiteral(": no reveal steps");
    std::set<std::string> revealed;
    for (std::size_t k = 1; k <= spec.steps.size(); ++k) {
        const RevealStep& step = spec.steps[k - 1];
        std::set<std::string> here;
        for (const StepAction& a : step.actions) {
            if (a.show && !has(a.show)) faults << QStringLiteral("%1: step %2 reveals %3, no control of the page").arg(me).arg(k).arg(a.show);
            if (a.uses && !has(a.uses)) faults << QStringLiteral("%1: step %2 acts on %3, no control of the page").arg(me).arg(k).arg(a.uses);
            if (a.show) here.insert(a.show);
        }
        revealed.insert(here.begin(), here.end());
        if (k == spec.steps.size()) continue;
        if (!step.marker) faults << QStringLiteral("%1: step %2 has no marker").arg(me).arg(k);
        else if (!has(step.marker)) faults << QStringLiteral("%1: the marker %2 of step %3 is no control of the page").arg(me, step.marker).arg(k);
        else if (!here.count(step.marker)) faults << QStringLiteral("%1: step %2 does not show its marker %3").arg(me).arg(k).arg(step.marker);
        else if (!hiddenAtStart(step.marker)) faults << QStringLiteral("%1: the marker %2 of step %3 shows from the start").arg(me, step.marker).arg(k);
    }
    for (const toolkit::Row& r : spec.rows) {
        const std::string name = r.name;
        if (!r.visible && name != "BackButton" && name != "NextButton" && !revealed.count(name))
            faults << QStringLiteral("%1: %2 starts hidden and no step shows it").arg(me, r.name);
    }
    return faults;
}

} // namespace

class TutorialEngineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::registerMapping(); }

    // Every window a test showed closes with it (the main window once quitting is confirmed),
    // so nothing is left for the next test or at exit.
    void cleanup() { QVERIFY(testing_support::closeEveryWindow()); }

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
        page_checks::settle();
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

    // A drawing list's font changes persist on the context: a change of typeface alone keeps
    // the bold, italic and underline that an earlier list left, a whole font sets them all.
    void aTypefaceKeepsTheStyleAFontSetsIt() {
        DrawingContext g;
        drawList({draw::font({"Times", 14, true, true, true})}, g);
        drawList({draw::typeface("Helvetica", 12)}, g);
        QCOMPARE(g.TextFont, QStringLiteral("Helvetica"));
        QCOMPARE(g.TextSize, 12.0);
        QVERIFY(g.Bold && g.Italic && g.Underline);
        drawList({draw::font({"Helvetica", 12})}, g);
        QVERIFY(!g.Bold && !g.Italic && !g.Underline);
    }

    // ---- Every page of the table ----

    void everyPagesDataHolds() {
        QStringList faults;
        int checked = 0;
        for (const QString& name : pageNames()) {
            const PageSpec* spec = pageSpec(name);
            if (!spec) continue;
            Page page(*spec);
            faults << dataFaults(*spec, page);
            ++checked;
        }
        QVERIFY(checked > 0);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The check finds a misspelt marker, a misspelt reveal, a host made after its guest, a
    // hidden text that no step shows, and place numbers out of order, given twice or not
    // matching the row's place in a wholly numbered table.
    void theDataCheckFindsFaults_data() {
        QTest::addColumn<int>("fault");
        QTest::newRow("marker") << 0;
        QTest::newRow("reveal") << 1;
        QTest::newRow("order") << 2;
        QTest::newRow("never shown") << 3;
        QTest::newRow("place out of order") << 4;
        QTest::newRow("place twice") << 5;
        QTest::newRow("place shifted") << 6;
    }
    void theDataCheckFindsFaults() {
        QFETCH(int, fault);
        PageSpec spec = AnimatedPage::spec();
        // Fully numbered, the fixture holds; the faults below break its numbers.
        for (std::size_t k = 0; k < spec.rows.size(); ++k) spec.rows[k].place = int(k) + 1;
        {
            Page numbered(spec);
            QVERIFY(dataFaults(spec, numbered).isEmpty());
        }
        const bool placeFault = fault >= 4;
        if (!placeFault)
            for (toolkit::Row& r : spec.rows) r.place = 0;
        switch (fault) {
        case 0: spec.steps[0].marker = "StaticTxt2"; break;
        case 1: spec.steps[0].actions[0] = reveal("StaticText22"); break;
        case 2: std::swap(spec.rows[0], spec.rows[1]); break;
        case 3: spec.rows.push_back(text("StaticText9", {28, 263, 224, 18}, kHelv12, black(), "Never")); break;
        case 4:  // a few rows numbered, two of them swapped
            for (toolkit::Row& r : spec.rows) r.place = 0;
            spec.rows[2].place = 5;
            spec.rows[4].place = 3;
            break;
        case 5:
            for (toolkit::Row& r : spec.rows) r.place = 0;
            spec.rows[2].place = 3;
            spec.rows[4].place = 3;
            break;
        case 6:  // every row numbered, in order, the last number one too high
            ++spec.rows.back().place;
            break;
        }
        QVERIFY(dataFaults(AnimatedPage::spec(), AnimatedPage()).isEmpty());
        // The builder reports a row out of its place as it makes the page.
        if (placeFault) QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^AnimatedPage: .*place")));
        if (fault == 2) {
            // A host made after its guest: the check reads the rows alone.
            PageSpec rowsOnly = AnimatedPage::spec();
            rowsOnly.rows = spec.rows;
            AnimatedPage built;
            QVERIFY(!dataFaults(rowsOnly, built).isEmpty());
            return;
        }
        Page page(spec);
        QVERIFY(!dataFaults(spec, page).isEmpty());
    }

    // Every revision page walks its steps one press at a time: each press shows the step's
    // marker, "Continue" waits through animations and goes with the last step.
    void everyRevisionPageWalksItsSteps() {
        toolkit::show<Window1>();
        Module1::w = 0;
        Module1::Check = 0;
        for (const QString& name : pageNames()) {
            const PageSpec* spec = pageSpec(name);
            if (!spec || spec->kind != PageKind::RevisionPage) continue;
            page_checks::closeAll();
            QVERIFY(openPage(name));
            auto* page = dynamic_cast<Page*>(page_checks::page(name));
            QVERIFY(page);
            for (std::size_t k = 1; k <= spec->steps.size(); ++k) {
                auto& button = more(*page);
                QVERIFY2(!button.isHidden(), qPrintable(QStringLiteral("%1 before step %2").arg(name).arg(k)));
                QTRY_VERIFY_WITH_TIMEOUT(button.isEnabled(), 30000);
                const char* marker = spec->steps[k - 1].marker;
                if (marker) QVERIFY(page->findControl(QString::fromLatin1(marker))->widget()->isHidden());
                button.Push();
                if (marker)
                    QVERIFY2(!page->findControl(QString::fromLatin1(marker))->widget()->isHidden(),
                             qPrintable(QStringLiteral("%1 step %2 leaves %3 hidden").arg(name).arg(k).arg(marker)));
            }
            QVERIFY2(more(*page).isHidden(), qPrintable(name));
        }
        page_checks::closeAll();
    }

    // Back and Next of every page, in a tour of every topic: shown by the tour's rule and
    // leading where the tour says: the press leaves the target the only page open.
    void backAndNextFollowTheTour() {
        toolkit::show<Window1>();
        Module1::w = 0;
        Module1::Check = 0;
        const chain::TopicBoxes none = [](int) { return false; };
        for (const QString& name : pageNames()) {
            for (const char* button : {"NextButton", "BackButton"}) {
                page_checks::closeAll();
                QVERIFY(openPage(name));
                auto* page = page_checks::page(name);
                auto* b = page->control<toolkit::PushButton>(QString::fromLatin1(button));
                const bool next = std::string(button) == "NextButton";
                const bool shown = next ? chain::nextShown(name, 0, 0, none) : chain::backShown(name, 0, 0, none);
                QCOMPARE(b != nullptr && !b->isHidden(), shown && b != nullptr);
                if (!b || b->isHidden()) continue;
                const QString target = next ? chain::nextTarget(name, 0, none) : chain::backTarget(name, 0, none);
                b->Push();
                page_checks::settle();
                QVERIFY2(!page_checks::page(name) || target == name, qPrintable(name));
                QVERIFY2(page_checks::openPages() == QStringList{target},
                         qPrintable(QStringLiteral("%1 %2 should open %3").arg(name, button, target)));
            }
        }
        page_checks::closeAll();
    }
};

QTEST_MAIN(TutorialEngineTest)
#include "test_tutorial_engine.moc"
