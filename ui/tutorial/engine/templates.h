#pragma once
// The rows and styles that the teaching pages share, so that a page's data reads like its
// table of controls: one call per control, in creation order.
//
// Help window: the topic title StaticText15, the white figure frame Rectangle1 with the figure
// area Canvas1, the buttons Back, Close and Next at the foot, and the grid of coloured boxes
// with their Example and Solution headings, body texts, raised-exponent overlays and bars.
// Revision page: the same title and buttons, two figure frames with their drawing areas, and
// "Continue". Nothing here is bound to a page's own code but the template handlers of Page.
#include "ui/tutorial/engine/page.h"
#include "ui/toolkit/layout.h"

#include <string_view>

namespace tutorial::tpl {

using toolkit::Align;
using toolkit::Box;
using toolkit::Font;
using toolkit::Kind;
using toolkit::Row;

inline constexpr Font kSystem12{"System", 12};
inline constexpr Font kHelv12{"Helvetica", 12};
inline constexpr Font kHelv12Bold{"Helvetica", 12, true};
inline constexpr Font kHelv11{"Helvetica", 11};
inline constexpr Font kHelv10{"Helvetica", 10};
inline constexpr Font kHelv10Bold{"Helvetica", 10, true};

inline QColor titleGreen() { return toolkit::rgb(0x18, 0x75, 0x34); }
inline QColor noteBlue() { return toolkit::rgb(0x18, 0x22, 0xcd); }
inline QColor black() { return toolkit::rgb(0, 0, 0); }

// The fills of the example boxes: first, second and third example of a help window.
inline QColor firstExample() { return toolkit::rgb(0xff, 0xfd, 0xc9); }
inline QColor secondExample() { return toolkit::rgb(0xeb, 0xff, 0xe5); }
inline QColor thirdExample() { return toolkit::rgb(0xff, 0xed, 0xf0); }

// A row with its place in the window's creation order, where the page's layout table numbers
// its controls: placed(44, text("StaticText1", ...)). The rows stay in creation order; the
// number is checked against it (toolkit::placeFaults).
inline Row placed(int place, Row row) {
    row.place = place;
    return row;
}

// ---- Controls of every page ----

// StaticText15, the topic title: one line, centred, 165 by 16.
inline Row title(int left, int top, const char* text) {
    return {.kind = Kind::TextLabel, .name = "StaticText15", .box = {left, top, 165, 16}, .text = text,
            .font = kHelv12Bold, .color = titleGreen(), .align = Align::Centre};
}

// The three buttons at the foot, 52 by 20 in the system font; Back and Next wait for the
// opening to show them on a help window.
inline Row backButton(bool visible = false, int left = 504) {
    return {.kind = Kind::PushButton, .name = "BackButton", .box = {left, 481, 52, 20}, .text = "Back",
            .font = kSystem12, .visible = visible, .events = {toolkit::on::Action(&Page::BackButton_Action)}};
}
inline Row closeButton(int left = 562) {
    return {.kind = Kind::PushButton, .name = "CButton", .box = {left, 481, 52, 20}, .text = "Close",
            .font = kSystem12, .events = {toolkit::on::Action(&Page::CButton_Action)}};
}
inline Row nextButton(bool visible = false) {
    return {.kind = Kind::PushButton, .name = "NextButton", .box = {620, 481, 52, 20}, .text = "Next",
            .font = kSystem12, .visible = visible, .events = {toolkit::on::Action(&Page::NextButton_Action)}};
}

// ---- Help windows ----

// Rectangle1, the white frame of the figure.
inline Row figureFrame() { return {.kind = Kind::Rectangle, .name = "Rectangle1", .box = {276, 29, 128, 106}}; }

// Canvas1, the figure, painted by Page::Canvas1_Paint; nested in Rectangle1 on some windows,
// on the window itself at the same place on others.
inline Row figureArea(bool nestedInFrame) {
    return {.kind = Kind::DrawingArea, .name = "Canvas1", .box = {280, 33, 120, 98},
            .parent = nestedInFrame ? "Rectangle1" : nullptr,
            .events = {toolkit::on::Paint(&Page::paintCanvas1)}};
}

// An Example or Solution heading, 80 by 16.
inline Row heading(const char* name, int left, int top, const char* text) {
    return {.kind = Kind::TextLabel, .name = name, .box = {left, top, 80, 16}, .text = text, .font = kHelv12Bold};
}

// A box: a rectangle with a 1-pixel black border and its fill.
inline Row box(const char* name, Box b, const QColor& fill, bool visible = true) {
    return {.kind = Kind::Rectangle, .name = name, .box = b, .visible = visible, .fill = fill, .border = black()};
}

// A body text: Helvetica 12, black, several lines, wrapping within its width.
inline Row body(const char* name, Box b, const char* text, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text, .font = kHelv12,
            .color = black(), .wraps = true};
}

// An overlay: the raised "2" (or "3") of a unit or a power, Helvetica 10, 5 by 9, over the
// blank its host text leaves. Its place leaves a column of ground between its ink and the
// glyph it raises, and its ink touches no other text (the mark after it, a descender above).
inline Row overlay(const char* name, int left, int top, const char* parent = nullptr, const char* text = "2") {
    return {.kind = Kind::TextLabel, .name = name, .box = {left, top, 5, 9}, .parent = parent, .text = text,
            .font = kHelv10, .color = black()};
}

// The other overlays of the help windows: the π glyph over blanks left in a formula (Symbol 12),
// a fraction's numerator (underlined) or denominator set in a formula (Helvetica 10, centred),
// the fraction one half (Helvetica 8, numerator underlined) and the angle "  x  " over "360"
// (Times 10 italic, underlined, centred). Their boxes vary, so each takes its own.
inline Row piOverlay(const char* name, Box b, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = "π",
            .font = {"Symbol", 12}, .color = black()};
}
inline Row fractionOverlay(const char* name, Box b, const char* text, bool numerator, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text,
            .font = {"Helvetica", 10, false, false, numerator}, .color = black(), .align = Align::Centre};
}
inline Row halfOverlay(const char* name, Box b, const char* text, bool numerator, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text,
            .font = {"Helvetica", 8, false, false, numerator}, .color = black()};
}
inline Row angleOverlay(const char* name, Box b, const char* text, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text,
            .font = {"Times", 10, false, true, true}, .color = black(), .align = Align::Centre};
}

// A bracketed note such as "[Note: QR = PS.]": Helvetica 11 in blue.
inline Row note(const char* name, Box b, const char* text, const char* parent = nullptr) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text, .font = kHelv11,
            .color = noteBlue(), .wraps = true};
}

// A bar: the horizontal 1-pixel line of a root sign or a fraction, from (x1, y) to (x2, y).
inline Row bar(const char* name, int x1, int y, int x2, const QColor& colour = black(), bool visible = true) {
    return {.kind = Kind::Line, .name = name, .box = {x1, y, x2, y}, .color = colour, .visible = visible};
}

// ---- Revision pages ----

// A white figure frame (Rectangle1 at left 55, Rectangle2 at left 371).
inline Row revisionFrame(const char* name, int left) {
    return {.kind = Kind::Rectangle, .name = name, .box = {left, 30, 256, 162}};
}

// A drawing area nested in its frame; `painted` binds its paint handler.
inline Row revisionArea(const char* name, Box b, const char* frame, bool painted) {
    Row r{.kind = Kind::DrawingArea, .name = name, .box = b, .parent = frame};
    if (painted) {
        r.events = {name == std::string_view("Canvas2") ? toolkit::on::Paint(&Page::paintCanvas2)
                                                        : toolkit::on::Paint(&Page::paintCanvas1)};
    }
    return r;
}

// "Continue", which performs the next reveal step.
inline Row continueButton(int left = 305) {
    return {.kind = Kind::PushButton, .name = "PushButton1", .box = {left, 210, 72, 20}, .text = "Continue",
            .font = kSystem12, .events = {toolkit::on::Action(&Page::PushButton1_Action)}};
}

// A revision page's text: several lines, left-aligned, in the font and colour given.
inline Row text(const char* name, Box b, const Font& font, const QColor& colour, const char* text,
                const char* parent = nullptr, bool visible = false) {
    return {.kind = Kind::TextLabel, .name = name, .box = b, .parent = parent, .text = text, .font = font,
            .color = colour, .wraps = true, .visible = visible};
}

// ---- Animations ----

// A timer, off at the start; `period` in milliseconds; each tick runs the page's handler.
// A step starts it with runTimer(name).
template <class P>
Row timer(const char* name, int period, void (P::*tick)()) {
    return {.kind = Kind::Timer, .name = name, .mode = toolkit::Timer::Mode::Off, .period = period,
            .events = {toolkit::on::Action(tick)}};
}

// A sprite area in a figure frame, in place of a drawing area (the circles page): still at
// the start; a step runs it with runSprites(name), and at every `framePeriod` milliseconds
// the page's NextFrame handler moves its sprites before the frame shows.
template <class P>
Row spriteArea(const char* name, Box b, const char* frame, int framePeriod, void (P::*nextFrame)(),
               Picture (*backdrop)() = nullptr) {
    return {.kind = Kind::SpriteArea, .name = name, .box = b, .parent = frame, .period = framePeriod,
            .picture = backdrop, .events = {toolkit::on::NextFrame(nextFrame)}};
}

} // namespace tutorial::tpl
