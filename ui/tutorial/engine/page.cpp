#include "ui/tutorial/engine/page.h"

#include "session/module1.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/toolkit/controls.h"

#include <QCloseEvent>
#include <cstring>

namespace tutorial {

namespace {

// Every page is a fixed-size dialog without a close box, left only through its buttons, that
// keeps the pupil from the main window while open, without a nested loop. Every page opens
// centred on the screen of the window in front, not over that window: a page is nearly as
// large as the main window, and centred over a main window dragged to a corner of the screen
// it would stand partly off the screen.
toolkit::WindowSpec pageWindow(const char* title, int width, int height, QColor background = {}) {
    return {
        .title = title,
        .width = width,
        .height = height,
        .frame = toolkit::Frame::Dialog,
        .modal = true,
        .resizable = false,
        .background = background,
        .placement = toolkit::Placement::ScreenOfFrontWindow,
    };
}

} // namespace

const toolkit::WindowSpec& windowSpec(PageKind kind) {
    static const toolkit::WindowSpec help = pageWindow("Quadrivolumetta", 680, 510);
    static const toolkit::WindowSpec revision = pageWindow("Quadrivolumetta", 680, 510, toolkit::rgb(0xf7, 0xf7, 0xf7));
    // A details window is a smaller dialog of its own colour, opened over the page that asks
    // for it.
    static const toolkit::WindowSpec details = pageWindow("Details", 331, 405, toolkit::rgb(0xf7, 0xf6, 0xd7));
    switch (kind) {
    case PageKind::HelpWindow: return help;
    case PageKind::RevisionPage: return revision;
    case PageKind::DetailsWindow: return details;
    }
    return help;
}

bool topicBoxTicked(int topic) {
    // The main window sits above the pages: it is found by its class name, not its type.
    const toolkit::Window* main = toolkit::registry::findByClassName(QStringLiteral("Window1"));
    if (!main || topic < 1 || topic > chain::kTopics) return false;
    const auto set = topic <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2");
    const auto* box = main->control<toolkit::CheckBox>(set, topic);
    return box && box->Value();
}

Page::Page(const PageSpec& spec) : toolkit::Window(QString::fromLatin1(spec.className)), spec_(spec) {
    build(windowSpec(spec.kind), spec.rows);
    for (const char* name : spec.keptInk) area(name).setKeepsInk(true);
}

void Page::closeEvent(QCloseEvent* e) {
    toolkit::Window::closeEvent(e);
    // The page is gone for the pupil: no tick of its animations may run on it any more.
    if (e->isAccepted()) stopAnimations();
}

void Page::stopAnimations() {
    for (toolkit::Control* c : controls()) {
        if (auto* t = dynamic_cast<toolkit::Timer*>(c)) t->setMode(toolkit::Timer::Mode::Off);
        else if (auto* s = dynamic_cast<toolkit::SpriteArea*>(c)) s->Stop();
    }
}

toolkit::Timer& Page::timerControl(const char* name) const { return get<toolkit::Timer>(QString::fromLatin1(name)); }

toolkit::SpriteArea& Page::spriteControl(const char* name) const {
    return get<toolkit::SpriteArea>(QString::fromLatin1(name));
}

void Page::beginAnimation() {
    if (auto* more = control<toolkit::PushButton>(QStringLiteral("PushButton1"))) {
        more->setCaption(QStringLiteral("Wait"));
        more->setEnabled(false);
    }
}

void Page::endAnimation() {
    if (auto* more = control<toolkit::PushButton>(QStringLiteral("PushButton1"))) {
        more->setCaption(QStringLiteral("Continue"));
        more->setEnabled(true);
    }
}

bool Page::animating() const {
    const auto* more = control<toolkit::PushButton>(QStringLiteral("PushButton1"));
    return more && !more->isEnabled();
}

void Page::Event_Open() {
    const QString me = className();
    const chain::TopicBoxes boxes = &topicBoxTicked;
    if (auto* back = control<toolkit::PushButton>(QStringLiteral("BackButton"));
        back && chain::backShown(me, Module1::w, Module1::Check, boxes))
        back->setVisible(true);
    if (auto* next = control<toolkit::PushButton>(QStringLiteral("NextButton"));
        next && chain::nextShown(me, Module1::w, Module1::Check, boxes))
        next->setVisible(true);
}

void Page::CButton_Action() { Close(); }

// Next and Back close their own page first and show the target second, so that one page of
// the tour is open at a time and a page reached again starts afresh.
void Page::NextButton_Action() {
    const QString target = chain::nextTarget(className(), Module1::Check, &topicBoxTicked);
    Close();
    if (!target.isEmpty()) openPage(target);
}

void Page::BackButton_Action() {
    const QString target = chain::backTarget(className(), Module1::Check, &topicBoxTicked);
    Close();
    if (!target.isEmpty()) openPage(target);
}

bool Page::shown(const char* name) const {
    if (!name) return false;
    toolkit::Control* c = findControl(QString::fromLatin1(name));
    // The control's own flag: a marker counts as shown even while its host box is hidden.
    return c && c->widget() && !c->widget()->isHidden();
}

void Page::PushButton1_Action() {
    const auto& steps = spec_.steps;
    // Markers from the last step's to the first: the step after the first one found shown
    // is the next to perform. Steps only ever show controls, so the markers accumulate.
    for (std::size_t k = steps.size(); k-- > 0;) {
        const char* marker = k == 0 ? spec_.firstMarker : steps[k - 1].marker;
        if (shown(marker)) {
            perform(k + 1);
            return;
        }
    }
}

void Page::perform(std::size_t step) {
    const RevealStep& s = spec_.steps[step - 1];
    for (const StepAction& a : s.actions) {
        if (a.show) {
            if (toolkit::Control* c = findControl(QString::fromLatin1(a.show)); c && c->widget())
                c->widget()->setVisible(true);
        } else if (!a.drawn.empty()) {
            drawList(a.drawn, ink(a.uses));
        } else if (a.draw) {
            a.draw(*this);
        }
    }
    // The page is complete: "Continue" does not come back while it stays open.
    if (step == spec_.steps.size())
        if (auto* more = control<toolkit::PushButton>(QStringLiteral("PushButton1"))) more->setVisible(false);
}

toolkit::DrawingArea& Page::area(const char* name) const {
    return get<toolkit::DrawingArea>(QString::fromLatin1(name));
}

void Page::Canvas1_Paint(DrawingContext& g) {
    drawList(figureList(spec_.figure), g);
    drawList(spec_.canvas1, g);
}

void Page::Canvas2_Paint(DrawingContext& g) { drawList(spec_.canvas2, g); }

void Page::paintCanvas1(DrawingContext& g) { paintWith("Canvas1", g, &Page::Canvas1_Paint); }
void Page::paintCanvas2(DrawingContext& g) { paintWith("Canvas2", g, &Page::Canvas2_Paint); }

void Page::paintWith(const char* areaName, DrawingContext& g, void (Page::*handler)(DrawingContext&)) {
    const char* outerArea = paintingArea_;
    DrawingContext* outerContext = paintContext_;
    paintingArea_ = areaName;
    paintContext_ = &g;
    (this->*handler)(g);
    paintingArea_ = outerArea;
    paintContext_ = outerContext;
}

DrawingContext& Page::ink(const char* name) const {
    if (paintingArea_ && paintContext_ && std::strcmp(paintingArea_, name) == 0) return *paintContext_;
    return area(name).context();
}

void Page::repaintNow(const char* name) {
    toolkit::DrawingArea& a = area(name);
    a.Refresh();
    a.repaint();
}

StepAction drawOn(const char* areaName, DrawList list) {
    return {.show = nullptr, .draw = {}, .uses = areaName, .drawn = std::move(list)};
}

StepAction runTimer(const char* timerName) {
    return {nullptr, [timerName](Page& page) { page.timerControl(timerName).setMode(toolkit::Timer::Mode::Multiple); },
            timerName};
}

StepAction runSprites(const char* spriteArea) {
    return {nullptr, [spriteArea](Page& page) { page.spriteControl(spriteArea).Run(); }, spriteArea};
}

StepAction waitForAnimation() {
    return {nullptr, [](Page& page) { page.beginAnimation(); }, "PushButton1"};
}

StepAction putBackdrop(const char* areaName, Picture (*picture)()) {
    return {nullptr, [areaName, picture](Page& page) { page.area(areaName).setBackdrop(picture ? picture() : Picture{}); },
            areaName};
}

DrawList figureList(const Figure& figure) {
    DrawList list;
    // A picture that does not load draws nothing; the captions still go on.
    if (figure.picture) list.push_back(draw::picture(figure.picture, figure.left, figure.top));
    if (figure.marks.empty()) return list;
    toolkit::Font font = figure.captionFont;
    list.push_back(draw::font(font));
    for (const FigureMark& m : figure.marks) {
        switch (m.kind) {
        case FigureMark::Kind::Caption: list.push_back(draw::text(m.text, m.x1, m.y1)); break;
        case FigureMark::Kind::Line: list.push_back(draw::line(m.x1, m.y1, m.x2, m.y2)); break;
        case FigureMark::Kind::Italic:
            font.italic = true;
            list.push_back(draw::font(font));
            break;
        }
    }
    return list;
}

} // namespace tutorial
