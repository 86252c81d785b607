#pragma once
// What the tests of the teaching pages share: the start and end of every page test, opening
// pages by class name and walking them with their buttons, a walk over every state of every
// page, the topic boxes of the main window,
// a sum made in a fresh main window and its "Help Me", where a piece of a label's shown text
// lies on the window, the checks that an overlay sits on the blanks its formula leaves or right
// after its text (a raised digit, a one half with its fraction bar showing, a root's bar), worked
// values as their lines show them, and counts of pixels.
#include "ui/toolkit/controls.h"
#include "ui/toolkit/window.h"

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

class Window1;

namespace page_checks {

// A text written with @N@ for a run of N blanks (a long run is easier to count so), expanded
// to the text itself.
QString expand(const char* utf8);

// ---- The start and end of a page test ----

// Where the pictures come from for the whole test: a scratch folder with a small picture under
// every name, or the pictures the build drew (or none at all, until a test points the loader
// at a folder: the tests that run first with pictures missing).
enum class PicturesFrom { Scratch, Build };
// The test program's start: the font mapping, the pictures, a fresh session and the main window.
// Returns the scratch Resources folder (empty with Build).
QString startPageTests(PicturesFrom pictures);
// After every test: every tutorial page closed, a fresh session, no topic box ticked.
void endPageTest();

// ---- Pages ----

toolkit::Window* page(const QString& name);
// The pages that are open now: those of the tour in tour order, then any other (the details
// window). Every instance counts, shown or not (a page hidden instead of closed, or a second
// instance of one page, is listed again).
QStringList openPages();
// Lets the closed windows go, as the event loop would.
void settle();
// Closes every open tutorial page.
void closeAll();
// Opens the page afresh (closing whatever tutorial page is open) and returns it. A page that
// does not open ends the test program: the rest of the test would only misread its absence.
toolkit::Window& fresh(const QString& name);
// The page when it is open, else the page opened afresh (as fresh()).
toolkit::Window& opened(const QString& name);
// The page when it is open, else the page opened afresh and, for a revision page, with every
// step done: walked to its last state as walkStates() walks it.
toolkit::Window& openedWhole(const QString& name);
// A text label of the page, the page opened as opened() does.
const toolkit::TextLabel& labelOf(const char* pageName, const char* label);
// A label's stored text split at its line breaks, the page opened as opened() does.
QStringList linesOf(const char* pageName, const char* label);
// The blanks that start a line of text.
int leadingBlanks(const QString& line);

// One label's exact text on a page; "@N@" in a text stands for a run of N blanks.
struct TextRow {
    const char* page;
    const char* control;
    const char* text;
};
// Every row's label shows exactly its text; a page not open is opened as a pupil opens pages,
// one at a time (the page open before is closed).
void checkTexts(std::span<const TextRow> rows);

// The names of a page's controls in creation order, which is their stacking order.
QStringList controlNames(const toolkit::Window& w);
// The name of the control a control lies on (its host), or the page's own name for a control
// on the page itself.
QString hostOf(const toolkit::Window& w, const QString& control);

std::set<QString> shownControls(const toolkit::Window& w);
bool shown(const toolkit::Window& w, const char* name);
// Which of Back, Close and Next a page shows, as "BCN" with a dash for each one hidden (or
// missing); "closed" for a page that is not open.
QString offers(const toolkit::Window& w);
QString offers(const QString& pageName);
// Clicks a shown button of an open page, then lets closed windows go. A page that is not open
// or a button that is hidden fails the test; false then.
bool push(const QString& pageName, const char* button);
// Presses "Continue" of an open revision page `presses` times.
void pressContinue(const QString& pageName, int presses);
// Ticks exactly these topic boxes of the main window.
void tick(const std::vector<int>& topics);
template <class T>
void tick(const QList<T>& topics) {
    tick(std::vector<int>(topics.begin(), topics.end()));
}

// Walks from the one open page by `button` ("NextButton" or "BackButton") until the page that
// shows it no longer; the pages met, the first included. A press that leaves no page, or more
// than one, open ends the walk with "<none>" or "<several: ...>"; a walk of more than 200 pages
// ends with "<endless>".
QStringList walk(const char* button);

// What a page shows the pupil, to tell whether a page came back in its first state: its shown
// controls and what each of its drawing areas shows.
struct PageLook {
    std::set<QString> controls;
    std::vector<QImage> areas;
    bool operator==(const PageLook&) const = default;
};
PageLook lookOf(const toolkit::Window& w);
// What differs between two looks, or empty.
QString lookDifference(const PageLook& was, const PageLook& is);

// ---- Every state of every page ----

// One state of a page as the walk meets it.
struct PageState {
    toolkit::Window& page;
    QString name;       // the page's class name
    int presses = 0;    // the presses of "Continue" made before it
    bool last = false;  // the page's last state: no "Continue" to press (or none any more)
    // The page's name, with the presses after it ("Revision3 after 4 presses") once there are any.
    QString label() const;
};
using StateVisit = std::function<void(const PageState&)>;
// Opens the page afresh (as fresh() does) and hands `visit` every state it shows: as it opens
// and, on a revision page, after every press of "Continue" until the last step hides it. Each
// press is a click made once "Continue" is enabled: where the press before it started an
// animation, the walk waits for the animation's end, which the button's own change to enabled
// (or hidden) tells, for up to a minute. The page's timers and sprite areas tick every
// millisecond: a state after an animation is made by the count of its ticks, not their pace.
// A visit that fails the test ends the walk; an animation that does not end fails it. False
// when the test failed.
bool walkStates(const QString& name, const StateVisit& visit);
// Every page of the table, walked so one after the other, and closed at the end. False when the
// test failed.
bool walkEveryState(const StateVisit& visit);

// ---- The main window and its help button ----

// Closes the main window (its quitting confirmed for the moment) and every page, starts a fresh
// session and shows a new main window, as the program starts.
Window1& freshMainWindow();
// In a fresh main window: the name "Ann", only `topic` ticked, the level, and the first sum made
// from exactly `draws` (the topic draw first), every draw taken; then "Help Me". Returns the
// help window that opened alone, shown with Close alone and the help marked as used; a failure
// fails the test and returns empty.
QString helpMeDuringASum(int topic, bool easy, const std::vector<double>& draws);
// The help window of `helpNumber` during a practice: Close alone, and Close leaves the main
// window with no page open.
void checkCloseAlone(const QString& name, int helpNumber);
// With `ticked` the boxes at the help button (none: every topic), the page `from` opened in the
// tour: `button` shows exactly when `to` is not empty, and its press leaves `to` the only page
// open.
void checkLeads(const QList<int>& ticked, const QString& from, const char* button, const QString& to);
// A topic's last help window `last`, with `ticked` the boxes: Back shows, Next leads as
// checkLeads() has it to `next`, and where Next is hidden Back leads to `before` alone.
void checkLastHelpWindow(const QList<int>& ticked, const QString& last, const QString& before, const QString& next);
// In a fresh main window, "Teach Me" with only `topic` ticked: `tour` (the topic's pages) walked forward by Next, with
// no Back on the first page and no Next on the last (after `presses` of "Continue" on the
// first), and back by Back to the first page, which comes back in its first state; then Close
// leaves no page open.
// `onReturn` (if any) then looks further at the first page, before Close.
void checkTeachMeWalks(int topic, const QStringList& tour, int presses = 0,
                       const std::function<void(toolkit::Window&)>& onReturn = {});

// A control's left and top in window coordinates (by name: the first control of that name).
QPoint windowPos(const toolkit::Window& w, const QString& name);
QPoint windowPos(const toolkit::Window& w, const QWidget& control);
// A control's box in window coordinates.
QRect windowRect(const toolkit::Window& w, const QString& name);
QRect windowRect(const toolkit::Window& w, const QWidget& control);

// The frame every teaching page shares: shown, titled "Quadrivolumetta", 680 x 510 and not
// resizable, application-modal, its heading `title` centred in green on one line of
// StaticText15 (at `titleAt` in window coordinates, where given), Back, Close and Next (those
// it has) in their places along the bottom right, but on the last page, which has no Next, and
// the light grey ground of a revision page or none on a help window.
void checkPageFrame(const toolkit::Window& w, const QString& title, std::optional<QPoint> titleAt = {});

// ---- Where shown text lies ----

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
std::pair<double, double> inkOf(const toolkit::Window& w, const toolkit::TextLabel& overlay);

// A label's font as it measures its text (the underline, which changes no width, left out).
QFont plainFont(const toolkit::TextLabel& label);
// The ink of each glyph a label shows (blanks show none), in window coordinates.
struct Glyph {
    QChar c;
    QRectF ink;
};
std::vector<Glyph> glyphsOf(const toolkit::Window& w, const toolkit::TextLabel& label);

// ---- Overlays ----

// One overlay over blanks of a host line: its glyphs within the blank run after the anchor.
struct OnBlanks {
    const char* page;
    const char* overlay;
    const char* host;
    int line;
    const char* anchor;  // the text just before the blanks
    int nth;             // which occurrence of the anchor on the line
    double slack = 1;    // how far the glyphs may reach past the blanks
    bool runsOn = false; // where the blanks end the line, the glyphs may run on past them
};
// What is off, or empty: the glyphs within the run of blanks (`slack` each side), at least 3
// pixels of blanks, the box near the line's height (a π's top on the line's top or up to 2
// pixels below it), covering no glyph of the line.
QString checkOnBlanks(const toolkit::Window& w, const OnBlanks& o);

// One raised digit right after the text it raises (within 2.5 pixels), its top up to 4 pixels
// above its line.
struct After {
    const char* page;
    const char* overlay;
    const char* host;
    int line;
    const char* before;
};
// What is off, or empty.
QString checkAfter(const toolkit::Window& w, const After& a);

// A raised digit or letter right after `before` on line `line` of `host`: its glyph starts within
// `reach` pixels of the end of the text, its box's top at or up to `rise` pixels above the top of
// the line; where `ink` is asked for, its ink starts at the text's end (from a pixel before it to
// 3 after) and its top lies within 4 pixels above and 2 below the line's top.
struct Raised {
    const char* overlay;
    const char* host;
    int line;
    QString before;
    int rise = 3;
    bool lastOccurrence = false;  // the last `before` on the line, not the first
    double reach = 2;
    bool ink = false;
};
// What is off, or empty.
QString checkRaised(const toolkit::Window& w, const Raised& r);

// An overlay (a π, a raised digit, a fraction's digit) on shown line `line` of `host` (by
// default the line its box stands over): its ink and the room its glyphs take hide no character
// of that line (a raised "2" or "3" may stand over a full stop or comma); and `beside` what it
// completes: a π ends within 7 pixels of the glyph after it, any other overlay starts within 3
// pixels of the glyph before it. What is off, or empty.
QString checkClearOfText(const toolkit::Window& w, const QString& overlay, const QString& host, bool beside = true);
QString checkClearOfText(const toolkit::Window& w, const toolkit::TextLabel& overlay, const toolkit::TextLabel& host,
                         bool beside = true, std::optional<int> line = {});

// A root's bar over the digits after its sign: from the end of the sign to the digits' end
// (within 2 pixels each), starting at the top of the sign's ink, above the digits' tops by up to
// 4 pixels and below the line above (less than 12 pixels above the baseline). What is off, or
// empty. Where a page's bar keeps to less, its test names what it allows:
struct BarLeeway {
    bool apartFromSign = false;    // the bar need not start at the top of the sign's ink
    bool levelWithDigits = false;  // the bar may lie level with the digits' tops (a pixel into them)
    bool oneHigher = false;        // on a first line, the bar may stand 13 pixels above the baseline
};
QString checkBar(const toolkit::Window& w, const char* bar, const char* host, int line, const char* digits,
                 BarLeeway leeway = {});

// Where a root sign begins on the window: the right end of its topmost row of ink (where the
// rising stroke ends), for the sign at `sign` of `host` on a line whose baseline is `baseline`;
// none when the sign draws no ink.
std::optional<QPoint> rootSignTop(const toolkit::Window& w, const QString& host, const Span& sign, double baseline);

// The raised "2" stands right after `before` on line `line` of `host`, its top at or a little
// above the top of that line (up to `rise` pixels), and the blank it stands on is a blank of
// the text.
void checkExponent(const toolkit::Window& w, const char* overlay, const char* host, int line, const QString& before,
                   int rise = 3);

// The one half: `numerator` "1" over `denominator` "2" at one left edge, the pair in the run of
// blanks after `before` and before `after` on line `line` of `host`, straddling that line, and
// the numerator's underline lying within that line's height.
void checkHalf(toolkit::Window& w, const char* numerator, const char* denominator, const char* host, int line,
               const QString& before, const QString& after);
// The numerator's underline shows on the window as drawn: the fraction bar between the digits.
void checkFractionBar(toolkit::Window& w, const char* numerator, const char* denominator);
// A numerator stands over its denominator: their glyphs centred on one column (within 2
// pixels), the denominator more than 8 pixels lower. What is off, or empty.
QString checkStacked(const toolkit::Window& w, const char* numerator, const char* denominator);

// ---- Pixels ----

// Where `shown` does not show `picture` drawn at `at`, over `part` of the picture (all of it when
// empty) as far as it falls on `shown`: the first pixel that differs, or empty. A picture that
// did not load differs everywhere.
QString pictureDifference(const QImage& shown, const QImage& picture, QPoint at = {}, QRect part = {});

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
