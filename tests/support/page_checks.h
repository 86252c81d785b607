#pragma once
// What the tests of the teaching pages share: opening pages by class name and walking them with
// their buttons, the topic boxes of the main window, where a piece of a label's shown text lies
// on the window, the checks that an overlay sits on the blanks its formula leaves or right after
// its text (a raised unit, a one half with its fraction bar showing, a root's bar), worked
// values as their lines show them, and counts of pixels.
#include "ui/toolkit/controls.h"
#include "ui/toolkit/window.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

namespace page_checks {

// A text written with @N@ for a run of N blanks, as the long runs are counted in the
// documentation, expanded to the text itself.
QString expand(const char* utf8);

toolkit::Window* page(const QString& name);
// The pages that are open now: those of the tour in tour order, then any other (the details
// window).
QStringList openPages();
// Lets the closed windows go, as the event loop would.
void settle();
// Closes every open page of the tour.
void closeAll();
// Opens the page afresh (closing whatever tutorial page is open) and returns it.
toolkit::Window& fresh(const QString& name);

// One label's exact text on a page; "@N@" in a text stands for a run of N blanks.
struct TextRow {
    const char* page;
    const char* control;
    const char* text;
};
// Every row's label shows exactly its text; a page not open is opened as a pupil opens pages,
// one at a time (the page open before is closed).
void checkTexts(std::span<const TextRow> rows);

std::set<QString> shownControls(const toolkit::Window& w);
bool shown(const toolkit::Window& w, const char* name);
// Clicks a shown button of an open page, then lets closed windows go. A page that is not open
// or a button that is hidden fails the test; false then.
bool push(const QString& pageName, const char* button);
// Ticks exactly these topic boxes of the main window.
void tick(const std::vector<int>& topics);

// A control's left and top in window coordinates.
QPoint windowPos(const toolkit::Window& w, const QString& name);

// The frame every teaching page shares: shown, titled "Quadrivolumetta", 680 x 510 and not
// resizable, application-modal, its heading `title` centred in green on one line of
// StaticText15 (at `titleAt` in window coordinates, where given), Back, Close and Next (those
// it has) in their places along the bottom right, but on the last page, which has no Next, and
// the light grey ground of a revision page or none on a help window.
void checkPageFrame(const toolkit::Window& w, const QString& title, std::optional<QPoint> titleAt = {});

// Where a piece of a label's shown line lies on the window: its start and end in x, the line's
// baseline and top, and where the whole line's text ends (its start, for a line of blanks);
// found false (and all 0) when the piece is not there.
struct Span {
    double start = 0, end = 0, baseline = 0, lineTop = 0, lineEnd = 0;
    bool found = false;
};
// Characters from..from+length of shown line `line`.
Span spanAt(const toolkit::Window& w, const QString& label, int line, int from, int length);
// The `nth` occurrence (from 0) of `piece` on shown line `line`.
Span spanOf(const toolkit::Window& w, const QString& label, int line, const QString& piece, int nth = 0);
// The last occurrence of `piece` on shown line `line`.
Span lastSpanOf(const toolkit::Window& w, const QString& label, int line, const QString& piece);
// The first occurrence of `piece` on shown line `line` at or after character `from`.
Span spanFrom(const toolkit::Window& w, const QString& label, int line, const QString& piece, int from);
// The run of blanks that follows `anchor` (its nth occurrence) on the line.
Span blanksAfter(const toolkit::Window& w, const QString& label, int line, const QString& anchor, int nth = 0);
// Where an overlay's own glyphs (not its padding blanks) lie on the window, in x.
std::pair<double, double> inkOf(const toolkit::Window& w, const QString& overlay);

// One overlay over blanks of a host line: its glyphs within the blank run after the anchor.
struct OnBlanks {
    const char* page;
    const char* overlay;
    const char* host;
    int line;
    const char* anchor;  // the text just before the blanks
    int nth;             // which occurrence of the anchor on the line
};
// What is off, or empty.
QString checkOnBlanks(const toolkit::Window& w, const OnBlanks& o);

// One raised digit right after the text it raises, its top up to 4 pixels above its line.
struct After {
    const char* page;
    const char* overlay;
    const char* host;
    int line;
    const char* before;
};
// What is off, or empty.
QString checkAfter(const toolkit::Window& w, const After& a);

// A root's bar over the digits after its sign: from the top of the sign to the digits' end,
// above them. What is off, or empty.
QString checkBar(const toolkit::Window& w, const char* bar, const char* host, int line, const char* digits);

// Where a root sign begins on the window: the right end of its topmost row of ink (where the
// rising stroke ends), for the sign at `sign` of `host` on a line whose baseline is `baseline`;
// none when the sign draws no ink.
std::optional<QPoint> rootSignTop(const toolkit::Window& w, const QString& host, const Span& sign, double baseline);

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
// Pixels darker than mid-grey in a rectangle of an image.
int countDark(const QImage& img, const QRect& r);

// A worked value as its working line shows it: cut after `decimals` (a value line) or rounded
// to them (an answer line).
QString cut(double v, int decimals);
QString rounded(double v, int decimals);

} // namespace page_checks
