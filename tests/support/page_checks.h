#pragma once
// What the tests of a topic's teaching pages share: opening pages by class name and walking
// them with their buttons, the topic boxes of the main window, where a piece of a label's shown
// text lies on the window, and the checks that an overlay raises the unit after its "cm" or
// sets a one half in the blanks its formula leaves, with the fraction bar showing.
#include "ui/toolkit/controls.h"
#include "ui/toolkit/window.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <set>

namespace page_checks {

toolkit::Window* page(const QString& name);
// The pages of the tour that are open now, in tour order.
QStringList openPages();
// Lets the closed windows go, as the event loop would.
void settle();
void closeAll();

std::set<QString> shownControls(const toolkit::Window& w);
bool shown(const toolkit::Window& w, const char* name);
// Clicks a shown button of an open page, then lets closed windows go.
void push(const QString& pageName, const char* button);
// Ticks exactly these topic boxes of the main window.
void tick(std::initializer_list<int> topics);

// A control's left and top in window coordinates.
QPoint windowPos(const toolkit::Window& w, const char* name);

// Where a piece of a label's shown line lies on the window: its start and end in x, the line's
// baseline and top.
struct Span {
    double start = 0, end = 0, baseline = 0, lineTop = 0;
};
// The first occurrence of `piece` on shown line `line` at or after character `from`; end 0
// when it is not there.
Span spanOf(const toolkit::Window& w, const char* label, int line, const QString& piece, int from = 0);

// The raised "2" stands right after `before` on line `line` of `host`, its top at or a little
// above the top of that line.
void checkExponent(const toolkit::Window& w, const char* overlay, const char* host, int line, const QString& before);

// The one half: `numerator` "1" over `denominator` "2" at one left edge, the pair in the run of
// blanks after `before` and before `after` on line `line` of `host`, straddling that line, and
// the numerator's underline lying within that line's height.
void checkHalf(toolkit::Window& w, const char* numerator, const char* denominator, const char* host, int line,
               const QString& before, const QString& after);
// The numerator's underline shows on the window as drawn: the fraction bar between the digits.
void checkFractionBar(toolkit::Window& w, const char* numerator, const char* denominator);

// Pixels of exactly this colour in a rectangle of an image.
int countColour(const QImage& img, const QRect& r, QRgb colour);
// Pixels near this colour (each channel within 60), for smoothed text.
int countNear(const QImage& img, const QRect& r, QRgb colour);
bool blank(const QImage& img);

} // namespace page_checks
