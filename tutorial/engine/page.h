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
// (tutorial/chain.h) by the page's class name. Code is needed only where data cannot say it: a
// paint handler that draws a base figure, the drawings of a reveal step, an animation. Those
// are members of the page's own class, which derives from Page.
//
// Adding a page (say HelpWindow8 of triangles):
//   1. In the topic's folder (tutorial/triangles/), declare the class beside its topic's others:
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
//      Base figures and step drawings are drawing lists (tutorial/engine/drawing.h):
//      PageSpec::canvas1 / canvas2, and drawOn("Canvas1", {...}) in a step.
//   3. Only for what data cannot say, override Canvas1_Paint / Canvas2_Paint or add hooks
//      and handlers (a timer row bound with toolkit::on::Action(&RevisionN::Timer1_Action)).
//   4. List the class in the topic's pages() (entry<HelpWindow8>()), and the topic's pages()
//      once in the table of tutorial/engine/pages.cpp.
// The tour (tutorial/chain.cpp) already knows every page by name: Back, Next and the seams
// between topics work as soon as the page is in the table.
#include "graphics/drawing_context.h"
#include "tutorial/engine/drawing.h"
#include "ui/toolkit/window.h"

#include <functional>
#include <vector>

namespace tutorial {

class Page;

enum class PageKind { HelpWindow, RevisionPage };

// One thing a reveal step does: show a control, or run a drawing hook of the page.
struct StepAction {
    const char* show = nullptr;
    std::function<void(Page&)> draw;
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
};

// The window properties of the two kinds of page.
const toolkit::WindowSpec& windowSpec(PageKind kind);

class Page : public toolkit::Window {
public:
    explicit Page(const PageSpec& spec);

    const PageSpec& spec() const { return spec_; }

    // ---- Handlers bound by the template rows ----
    // Figure area: by default the spec's figure; a page with a drawn base figure overrides it.
    virtual void Canvas1_Paint(DrawingContext& g);
    virtual void Canvas2_Paint(DrawingContext& g);
    void CButton_Action();
    void NextButton_Action();
    void BackButton_Action();
    // "Continue": performs the next reveal step.
    void PushButton1_Action();

    // ---- For hooks ----
    toolkit::DrawingArea& area(const char* name) const;
    // The area's own drawing context, whose font, size, style and colour persist between
    // steps; what is drawn on it shows at once and is not redrawn by the paint handler.
    DrawingContext& ink(const char* name) const { return area(name).context(); }

protected:
    // Back and Next by the tour's rule, decided once, when the page opens.
    void Event_Open() override;

private:
    bool shown(const char* name) const;
    void perform(std::size_t step);  // 1-based

    const PageSpec& spec_;
};

// Draws a figure through a drawing context (the help windows' Canvas1_Paint).
void drawFigure(const Figure& figure, DrawingContext& g);

// The main window's topic boxes, read at the moment of each test; unticked without the window.
bool topicBoxTicked(int topic);

} // namespace tutorial
