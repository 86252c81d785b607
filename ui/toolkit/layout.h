#pragma once
// A window's layout data: one Row per control, in creation order, and one WindowSpec for the
// window itself. Window::build (window.h) makes the controls from the rows: creation order is
// also the stacking order (a later control lies above an earlier one) and the Tab order.
//
// Rows are written with designated initialisers, fields in the order declared below, e.g.
//
//   {.kind = Kind::TextLabel, .name = "StaticText2", .box = {68, 171, 153, 20},
//    .text = "Rectangles && Squares", .font = {"System", 12}, .color = rgb(0, 0, 0)},
//   {.kind = Kind::PushButton, .name = "StartButton", .box = {531, 227, 98, 20},
//    .text = "Practise Now", .enabled = false, .button = ButtonRole::Default,
//    .events = {on::Action(&Window1::StartButton_Action)}},
//
// A window whose layout table numbers its controls gives each row its number (.place): the
// rows stay in creation order, and a number out of order or given twice is a fault that the
// builder reports and the page-data test fails on.
//
// Every field left out takes the kind's fixed value (the defaults below and the builder's
// kind defaults: text fields black on white, rectangles white with a 1-px black border, ...).
#include "graphics/drawing_context.h"
#include "graphics/picture.h"
#include "ui/toolkit/controls.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace toolkit {

class Window;

enum class Kind {
    TextLabel,
    PushButton,
    TextField,
    CheckBox,
    DropDownList,
    DrawingArea,
    PictureBox,
    Rectangle,
    Line,
    Timer,
    TabPanel,
    SpriteArea,
};

enum class ButtonRole { Plain, Default, Cancel };

inline QColor rgb(int r, int g, int b) { return QColor(r, g, b); }

// left, top, width, height in window pixels (a Line: x1, y1, x2, y2).
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Classic family name, pixel size, style.
struct Font {
    const char* family = "System";
    double size = 12;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// One event of a control bound to a handler of the window. Made by the on:: helpers from a
// member function of the window class.
struct Binding {
    enum class Event { Action, Open, TextChange, MouseEnter, MouseExit, MouseDown, MouseUp, KeyDown, Paint, NextFrame };
    Event event = Event::Action;
    std::function<void(Window&)> plain;
    std::function<bool(Window&, const QString&)> key;
    std::function<void(Window&, DrawingContext&)> paint;
    std::function<bool(Window&, int, int)> mouseDown;
    std::function<void(Window&, int, int)> mouseUp;
};

namespace on {
namespace detail {
template <class W>
Binding plain(Binding::Event e, void (W::*h)()) {
    Binding b;
    b.event = e;
    b.plain = [h](Window& w) { (static_cast<W&>(w).*h)(); };
    return b;
}
} // namespace detail

template <class W> Binding Action(void (W::*h)()) { return detail::plain(Binding::Event::Action, h); }
template <class W> Binding Open(void (W::*h)()) { return detail::plain(Binding::Event::Open, h); }
template <class W> Binding TextChange(void (W::*h)()) { return detail::plain(Binding::Event::TextChange, h); }
template <class W> Binding MouseEnter(void (W::*h)()) { return detail::plain(Binding::Event::MouseEnter, h); }
template <class W> Binding MouseExit(void (W::*h)()) { return detail::plain(Binding::Event::MouseExit, h); }
template <class W> Binding NextFrame(void (W::*h)()) { return detail::plain(Binding::Event::NextFrame, h); }
template <class W>
Binding KeyDown(bool (W::*h)(const QString&)) {
    Binding b;
    b.event = Binding::Event::KeyDown;
    b.key = [h](Window& w, const QString& k) { return (static_cast<W&>(w).*h)(k); };
    return b;
}
template <class W>
Binding Paint(void (W::*h)(DrawingContext&)) {
    Binding b;
    b.event = Binding::Event::Paint;
    b.paint = [h](Window& w, DrawingContext& g) { (static_cast<W&>(w).*h)(g); };
    return b;
}
template <class W>
Binding MouseDown(bool (W::*h)(int, int)) {
    Binding b;
    b.event = Binding::Event::MouseDown;
    b.mouseDown = [h](Window& w, int x, int y) { return (static_cast<W&>(w).*h)(x, y); };
    return b;
}
template <class W>
Binding MouseUp(void (W::*h)(int, int)) {
    Binding b;
    b.event = Binding::Event::MouseUp;
    b.mouseUp = [h](Window& w, int x, int y) { (static_cast<W&>(w).*h)(x, y); };
    return b;
}
} // namespace on

// The layout record of one control. Field order matters for designated initialisers.
struct Row {
    Kind kind;
    const char* name;
    int index = kNoIndex;          // member index in a control set; kNoIndex for others
    Box box{};                     // window coordinates, also for nested controls
    const char* parent = nullptr;  // name of the host it is nested in (shows only with it)
    int parentIndex = kNoIndex;    // the host's member index, when the host is a set member
    int tab = -1;                  // on a tab panel host: the page (0 = first tab)
    const char* text = "";         // UTF-8: text, caption, items or tab captions (CR between)
    Font font{};                   // text-showing kinds
    QColor color{};                // text colour / line colour; invalid = the kind's own
    Align align = Align::Left;     // text labels
    bool wraps = false;            // text labels: wrap at the box width
    bool visible = true;
    bool enabled = true;
    ButtonRole button = ButtonRole::Plain;  // push buttons
    int textLimit = 0;             // text fields; 0 = no limit
    bool dropsPastedBlanks = false;  // text fields: a pasted text loses the blanks around it
    int selected = 0;              // drop-down list item / tab panel page selected at start
    QColor fill{};                 // rectangles; invalid = white
    QColor border{};               // rectangles; invalid = black
    int penWidth = 1;              // rectangle border width, line width
    Timer::Mode mode = Timer::Mode::Off;  // timers
    int period = 0;                // timers, milliseconds; sprite areas: the frame period
    const char* helpTag = nullptr; // tool tip
    Picture (*picture)() = nullptr;  // picture box's picture / drawing or sprite area's backdrop
    std::vector<Binding> events{};
    // Its place in the window's creation order where the window's layout table numbers its
    // controls (1 = made first); 0 = not numbered. The builder makes the rows in the order
    // written and checks the numbers against it (placeFaults).
    int place = 0;
};

// What is wrong with the place numbers of a window's rows, one line each: a numbered row must
// carry a greater number than every numbered row before it (none out of order, none twice),
// and where every row is numbered, row k carries k. Empty when all hold.
QStringList placeFaults(const std::vector<Row>& rows);

// The window itself.
enum class Frame {
    Document,        // title bar and close box; no minimise or zoom
    DocumentMinMax,  // title bar, close box, minimise and maximise
    Dialog,          // movable dialog frame: title bar, no close box
};

// Where a window opens: centred over the window in front, or centred on the free area (what
// panels leave) of the screen that the window in front stands on; with no window in front,
// centred on the free area of the main screen.
enum class Placement { OverFrontWindow, ScreenOfFrontWindow };

struct WindowSpec {
    const char* title = "";
    int width = 0;
    int height = 0;
    Frame frame = Frame::Document;
    bool modal = false;             // application-modal while open (shown with show())
    bool resizable = false;         // false: fixed at width x height
    QColor background{};            // invalid: the platform's window background
    Picture (*backdrop)() = nullptr;  // drawn from the top-left corner, behind every control
    Placement placement = Placement::OverFrontWindow;
};

} // namespace toolkit
