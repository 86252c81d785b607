#pragma once
// The one engine behind every teaching page of the program: the help windows (worked examples)
// and the revision pages (formulae revealed step by step). A page is data first:
//
//   - its controls, one layout row each in creation order (templates.h has the rows and styles
//     that every page shares);
//   - for a help window, its figure: a picture resource at an offset, with captions and pointer
//     lines drawn over it;
//   - for a revision page, its reveal steps: what each press of "Continue" shows and draws, and
//     the step markers by which a press finds how far the page has gone.
//
// Its place in the tour (where Back and Next lead, when they show) comes from the chain
// (ui/tutorial/chain.h) by the page's class name. Code is needed only where data cannot say it: a
// paint handler that draws a base figure, the drawings of a reveal step, an animation. Those
// are members of the page's own class, which derives from Page.
//
// Adding a page (say HelpWindow8 of triangles):
//   1. In the topic's folder (ui/tutorial/triangles/), declare the class beside its topic's others:
//        class HelpWindow8 : public tutorial::Page {
//        public:
//            HelpWindow8();                                  // : Page(spec()) {}
//            static const tutorial::PageSpec& spec();
//        };
//   2. Write spec(): the class name, the kind, the rows of its control table in creation order
//      with the helpers of templates.h (title, figureFrame, figureArea, the three buttons,
//      heading, box, body, overlay, bar, ...), and its figure (picture, offset, captions and
//      pointer lines). A revision page gives its first step marker and its steps instead:
//      each step a list of reveal("Name") and drawing(&RevisionN::hook), and its marker.
//      Base figures and step drawings are drawing lists (ui/tutorial/engine/drawing.h):
//      PageSpec::canvas1 / canvas2, and drawOn("Canvas1", {...}) in a step.
//   3. Only for what data cannot say, override Canvas1_Paint / Canvas2_Paint or add hooks
//      and handlers (a timer row bound with toolkit::on::Action(&RevisionN::Timer1_Action)).
//   4. List the class in the topic's pages() (entry<HelpWindow8>()), and the topic's pages()
//      once in the table of ui/tutorial/engine/pages.cpp.
// The tour (ui/tutorial/chain.cpp) already knows every page by name: Back, Next and the seams
// between topics work as soon as the page is in the table.
//
// Animations (a sliding triangle, an unrolling cylinder, sprites on a sprite area):
//   - A timer is a row: tpl::timer("Timer1", 10, &Revision2::Timer1_Action), off at the start.
//     A step starts it with runTimer("Timer1") (repeating) and a tick stops it with
//     timerControl("Timer1").setMode(toolkit::Timer::Mode::Off).
//   - A sprite area is a row in place of a second drawing area:
//     tpl::spriteArea("SpriteSurface1", {379, 38, 240, 145}, "Rectangle2", 100,
//                     &Revision5::SpriteSurface1_NextFrame); a step runs it with
//     runSprites("SpriteSurface1"), the page reaches it with spriteControl("SpriteSurface1").
//   - While an animation runs, "Continue" reads "Wait" and is disabled: call beginAnimation()
//     (or put the step action waitForAnimation() in the step) when the page says it starts,
//     and endAnimation() in the tick that ends it; animating() tells which holds.
//   - In a page's hooks: timerControl("Timer1"), spriteControl("SpriteSurface1"). The step
//     actions have names of their own (runTimer, runSprites, waitForAnimation, putBackdrop)
//     because inside a page class the members of the page and of Qt's widgets come first.
//   - Closing the page (Close, Next, Back, in any state) stops every timer and sprite area of
//     the page at once: no tick reaches a closed page. Use timer rows, never QTimer::singleShot
//     or a timer of your own, so that this holds.
//   - A backdrop for a drawing area in a step: putBackdrop("Canvas2", &Pictures::CylindAnimate1).
//   - pageshot waits while "Continue" is disabled, so it can picture any press of an animated
//     page: `pageshot Revision8 out.png 12`.
//
// Repaints, one rule for every page:
//   - Every paint of a drawing area draws its backdrop, then runs its paint handler (the
//     PageSpec's canvas1/canvas2 lists, a Canvas1_Paint or Canvas2_Paint override) through the
//     paint event's context g, then shows its ink. The area paints when it shows, when the page
//     is uncovered or shown again, when something is drawn on its ink, and when the page asks.
//   - What a step draws (drawOn, a drawing hook through ink("CanvasN")) goes on the area's
//     ink and shows at once. Paints that Qt makes by itself keep the ink. A repaint the page
//     asks for (repaintNow("Canvas2"), a new backdrop) leaves only what the paint handler
//     draws: the ink is cleared.
//   - So a paint handler draws from state that changes only with the step that shows it (a
//     marker shown by that step, a vertex list that step sets), never from state an earlier
//     step sets for a later one: then every paint between two presses draws the same, and the
//     page looks after a minimise or a hide and show as its last step left it. What a step
//     puts on the ink the handler does not draw as well: text drawn twice comes out heavier.
//   - A page whose step drawings must stay until it closes, through its own repaints, lists
//     the areas in PageSpec::keptInk.
//   - A paint handler never draws on the ink: inside an area's paint handler ink("CanvasN")
//     hands back the paint event's context, so a hook that draws "on the area's own context"
//     while painting draws the same picture once, instead of asking for a repaint for ever.
#include "graphics/drawing_context.h"
#include "ui/tutorial/engine/drawing.h"
#include "ui/toolkit/window.h"

#include <functional>
#include <vector>

namespace toolkit {
class SpriteArea;
class Timer;
} // namespace toolkit

namespace tutorial {

class Page;

// A help window, a revision page, or a details window: a small modal dialog that a page opens
// over itself to show where a formula comes from, closed by its own "OK".
enum class PageKind { HelpWindow, RevisionPage, DetailsWindow };

// One thing a reveal step does: show a control, draw a list on an area's ink, or run a drawing
// hook of the page. `uses` names the control a drawing or an animation action works on, so that
// the page's data can be checked against its controls (a hook of the page's own names none). A
// list put on an area's ink (drawOn) is data, not a hook: the page draws `drawn` on the ink of
// the area `uses` names, and what the step draws can be checked against the pictures under it.
struct StepAction {
    const char* show = nullptr;
    std::function<void(Page&)> draw;
    const char* uses = nullptr;
    DrawList drawn{};
};

// Shows the named control (its own visible flag on).
inline StepAction reveal(const char* name) { return {name, {}}; }

// Runs a drawing hook of the page's class P.
template <class P>
StepAction drawing(void (P::*hook)()) {
    return {nullptr, [hook](Page& page) { (static_cast<P&>(page).*hook)(); }};
}

// Draws a list on the named area's retained ink (the figure drawn by a reveal step).
StepAction drawOn(const char* area, DrawList list);

// Sets the named timer repeating (its row gives the period and the tick handler).
StepAction runTimer(const char* timer);
// Runs the named sprite area's animation (NextFrame at every frame period).
StepAction runSprites(const char* spriteArea);
// "Continue" reads "Wait" and is disabled until the page calls endAnimation().
StepAction waitForAnimation();
// Sets the named drawing area's backdrop picture (a repaint the page asks for: see above).
StepAction putBackdrop(const char* area, Picture (*picture)());

struct RevealStep {
    std::vector<StepAction> actions;  // in order
    // The control whose own visible flag tells that this step has been performed; none for
    // the last step, which instead hides "Continue".
    const char* marker = nullptr;
};

// A help window's figure: the picture at (left, top) of Canvas1, then the captions and pointer
// lines, black, in the caption font.
struct FigureMark {
    enum class Kind { Caption, Line, Italic };
    Kind kind = Kind::Caption;
    const char* text = "";
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a caption's baseline start is (x1, y1)
};
inline FigureMark caption(const char* text, int x, int y) {
    return {FigureMark::Kind::Caption, text, x, y, 0, 0};
}
inline FigureMark pointerLine(int x1, int y1, int x2, int y2) {
    return {FigureMark::Kind::Line, "", x1, y1, x2, y2};
}
// Captions after this one are italic (an angle "x", a slant height "l").
inline FigureMark italicFromHere() { return {FigureMark::Kind::Italic, "", 0, 0, 0, 0}; }

struct Figure {
    Picture (*picture)() = nullptr;
    int left = 0;
    int top = 0;
    toolkit::Font captionFont{"Times", 10};
    std::vector<FigureMark> marks{};
};

struct PageSpec {
    const char* className;
    PageKind kind;
    std::vector<toolkit::Row> rows;  // every control, in creation (= stacking) order
    Figure figure{};                 // help windows
    const char* firstMarker = nullptr;  // revision pages: visible from the start
    std::vector<RevealStep> steps{};    // revision pages: steps 1 to N
    // Base figures as data, painted at every paint of Canvas1 (after the help window's figure)
    // and of Canvas2 by the default paint handlers.
    DrawList canvas1{};
    DrawList canvas2{};
    // Drawing areas whose step drawings stay until the page closes, even through a repaint
    // the page asks for.
    std::vector<const char*> keptInk{};
};

// The window properties of each kind of page.
const toolkit::WindowSpec& windowSpec(PageKind kind);

class Page : public toolkit::Window {
public:
    explicit Page(const PageSpec& spec);

    const PageSpec& spec() const { return spec_; }

    // ---- Handlers bound by the template rows ----
    // Figure area: by default the figure of spec(); a page with a drawn base figure overrides it.
    virtual void Canvas1_Paint(DrawingContext& g);
    virtual void Canvas2_Paint(DrawingContext& g);
    void CButton_Action();
    void NextButton_Action();
    void BackButton_Action();
    // "Continue": performs the next reveal step.
    void PushButton1_Action();

    // The paint events of Canvas1 and Canvas2 as the template rows bind them: they run the
    // paint handlers above with ink() of that area handing back g.
    void paintCanvas1(DrawingContext& g);
    void paintCanvas2(DrawingContext& g);

    // ---- For hooks ----
    toolkit::DrawingArea& area(const char* name) const;
    // The area's own drawing context, whose font, size, style and colour persist between
    // steps; what is drawn on it shows at once and is not redrawn by the paint handler.
    // Inside that area's paint handler: the paint event's context (see the repaint rule).
    DrawingContext& ink(const char* name) const;
    // A repaint of the area that the page asks for, made before the call returns: the ink is
    // cleared (unless the area is in keptInk) and the paint handler draws afresh.
    void repaintNow(const char* name);

    // ---- Animations ----
    toolkit::Timer& timerControl(const char* name) const;
    toolkit::SpriteArea& spriteControl(const char* name) const;
    // "Continue" reads "Wait" and is disabled; endAnimation() gives it back as "Continue",
    // enabled. Neither shows a "Continue" that the last step hid.
    void beginAnimation();
    void endAnimation();
    bool animating() const;
    // Stops every timer and sprite area of the page (closing does it).
    void stopAnimations();

protected:
    // Back and Next by the tour's rule, decided once, when the page opens.
    void Event_Open() override;
    void closeEvent(QCloseEvent* e) override;
    // The named control's own visible flag (a step marker counts as shown while its host is
    // hidden); false for no name.
    bool shown(const char* name) const;

private:
    void perform(std::size_t step);  // 1-based
    void paintWith(const char* area, DrawingContext& g, void (Page::*handler)(DrawingContext&));

    const PageSpec& spec_;
    const char* paintingArea_ = nullptr;  // the area whose paint handler runs, if any
    DrawingContext* paintContext_ = nullptr;
};

// A figure as the drawing list that the help windows' Canvas1_Paint draws: the picture at its
// offset, then, where it has marks, the caption font and the captions and pointer lines in
// order (italic from an italic mark on).
DrawList figureList(const Figure& figure);

// The main window's topic boxes, read at the moment of each test; unticked without the window.
bool topicBoxTicked(int topic);

} // namespace tutorial
