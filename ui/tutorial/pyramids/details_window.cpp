// DetailsWindow's layout and figure. The working is set as on the other pages: host texts leave
// runs of blanks, and the fractions ("  x  " over "360", " r " over l), the π glyphs, the
// italic l's and the raised 2s lie over them. Each row carries its number in the creation order.
#include "ui/tutorial/pyramids/details_window.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the lines of the working

constexpr Font kSymbol{"Symbol", 12};
constexpr Font kTimes12Italic{"Times", 12, false, true};
constexpr Font kTimes10Italic{"Times", 10, false, true};
constexpr Font kAngle{"Times", 10, false, true, true};  // the angle "  x  " over its bar
constexpr Font kHelv10Under{"Helvetica", 10, false, false, true};

// Every label of the window is visible from the start and wraps within its width.
Row label(const char* name, Box b, const Font& f, const QColor& c, const char* s, const char* parent = nullptr,
          Align align = Align::Left) {
    Row r = text(name, b, f, c, s, parent, true);
    r.align = align;
    return r;
}
Row centred(const char* name, Box b, const Font& f, const QColor& c, const char* s, const char* parent = nullptr) {
    return label(name, b, f, c, s, parent, Align::Centre);
}
Row pi(const char* name, int left, int top, const char* host) {
    return label(name, {left, top, 13, 12}, kSymbol, black(), "π", host);
}
Row ell(const char* name, int left, int top, const char* host = nullptr, const QColor& c = black()) {
    return centred(name, {left, top, 19, 12}, kTimes12Italic, c, "l", host);
}
Row angle(const char* name, int left, int top) { return centred(name, {left, top, 27, 16}, kAngle, black(), "  x  "); }
Row degrees(const char* name, int left, int top, const char* host = nullptr) {
    return centred(name, {left, top, 19, 9}, kHelv10, black(), "360", host);
}

} // namespace

DetailsWindow::DetailsWindow() : Page(spec()) {}

void DetailsWindow::PushButton1_Action() { Close(); }

const PageSpec& DetailsWindow::spec() {
    static const PageSpec page{
        .className = "DetailsWindow",
        .kind = PageKind::DetailsWindow,
        .rows = {
            placed(1, {.kind = Kind::PushButton, .name = "PushButton1", .box = {259, 375, 60, 20}, .text = "OK", .font = kSystem12,
                       .button = toolkit::ButtonRole::Default, .events = {toolkit::on::Action(&DetailsWindow::PushButton1_Action)}}),
            placed(2, label("StaticText51", {11, 238, 292, 18}, kHelv12, kBrown, "Length of arc APB =        x 2   ")),
            placed(3, degrees("StaticText11", 123, 245, "StaticText51")),
            placed(4, pi("StaticText15", 163, 239, "StaticText51")),
            placed(5, ell("StaticText16", 164, 238, "StaticText51")),
            placed(6, label("StaticText2", {12, 337, 292, 18}, kHelv12, kBrown, "Area of sector VAPB =        x    ")),
            placed(7, degrees("StaticText21", 136, 344, "StaticText2")),
            placed(8, ell("StaticText22", 169, 338, "StaticText2")),
            placed(9, pi("StaticText23", 169, 339, "StaticText2")),
            placed(10, label("StaticText3", {11, 201, 318, 18}, kHelv12, kBrown, "Length of arc APB = Circumference of base of cone")),
            placed(11, label("StaticText4", {111, 214, 200, 18}, kHelv12, kBrown, "= 2   r")),
            placed(12, pi("StaticText60", 130, 215, "StaticText4")),
            placed(13, label("StaticText5", {90, 262, 163, 18}, kHelv12, kBrown, "2   r =       x 2   ")),
            placed(14, degrees("StaticText8", 124, 269, "StaticText5")),
            placed(15, pi("StaticText17", 98, 263, "StaticText5")),
            placed(16, pi("StaticText18", 163, 263, "StaticText5")),
            placed(17, ell("StaticText19", 164, 262, "StaticText5")),
            placed(18, label("StaticText6", {111, 305, 17, 13}, kHelv12, kBrown, " =          ")),
            placed(19, angle("StaticText10", 119, 234)),
            placed(20, angle("StaticText7", 120, 258)),
            placed(21, centred("StaticText9", {97, 314, 19, 12}, kTimes10Italic, black(), "l")),
            placed(22, centred("StaticText12", {97, 302, 19, 16}, kHelv10Under, black(), " r ")),
            placed(23, angle("StaticText13", 121, 302)),
            placed(24, degrees("StaticText14", 125, 313)),
            placed(25, angle("StaticText20", 132, 333)),
            placed(26, label("StaticText24", {125, 362, 163, 18}, kHelv12, kBrown, "=     x    ")),
            placed(27, pi("StaticText27", 157, 363, "StaticText24")),
            placed(28, ell("StaticText28", 158, 362, "StaticText24")),
            placed(29, centred("StaticText25", {130, 369, 19, 12}, kTimes10Italic, black(), "l")),
            placed(30, centred("StaticText26", {131, 357, 19, 16}, kHelv10Under, black(), " r ")),
            placed(31, centred("StaticText29", {178, 335, 14, 12}, kHelv10, black(), "2")),
            placed(32, centred("StaticText30", {167, 359, 14, 12}, kHelv10, black(), "2")),
            placed(33, label("StaticText31", {126, 380, 83, 18}, kHelv12, kBrown, "=    r")),
            placed(34, ell("StaticText32", 144, 380, "StaticText31")),
            placed(35, pi("StaticText33", 138, 381, "StaticText31")),
            placed(36, label("StaticText34", {106, 284, 163, 18}, kHelv12, kBrown, "r =        x    ")),
            placed(37, degrees("StaticText36", 124, 291, "StaticText34")),
            placed(38, ell("StaticText37", 150, 284, "StaticText34")),
            placed(39, angle("StaticText35", 120, 280)),
            placed(40, {.kind = Kind::Rectangle, .name = "Rectangle1", .box = {35, 16, 254, 134}, .fill = toolkit::rgb(255, 255, 255),
                        .border = black()}),
            placed(41, {.kind = Kind::DrawingArea, .name = "Canvas1", .box = {42, 24, 240, 118}, .parent = "Rectangle1",
                        .events = {toolkit::on::Paint(&Page::Canvas1_Paint)}}),
            placed(42, label("StaticText1", {11, 164, 318, 18}, kHelv12, noteBlue(), "The curved surface of the cone = The sector VAPB")),
            // The second batch of controls.
            placed(43, label("StaticText38", {197, 286, 122, 13}, kHelv10, noteBlue(), "[Divide each side by 2   .]")),
            placed(44, label("StaticText39", {296, 286, 13, 12}, {"Symbol", 11}, noteBlue(), "π", "StaticText38")),
            placed(45, label("StaticText40", {197, 309, 122, 13}, kHelv10, noteBlue(), "[Divide each side by   .]")),
            placed(46, ell("StaticText41", 282, 308, nullptr, noteBlue())),
            placed(47, label("StaticText42", {11, 179, 318, 18}, kHelv10, noteBlue(),
                             "(VA, the radius of the sector is joined to VB to form the curved surface.)")),
            placed(48, label("StaticText43", {11, 262, 66, 14}, kHelv12, kBrown, "Therefore,")),
            placed(49, label("StaticText44", {197, 237, 128, 13}, kHelv10, noteBlue(), "[Refer to Arcs and Sectors.]")),
            placed(50, label("StaticText45", {196, 337, 135, 14}, kHelv10, noteBlue(), "[The radius of the sector is   .]")),
            placed(51, ell("StaticText46", 309, 336, nullptr, noteBlue())),
            placed(52, label("StaticText47", {197, 251, 135, 14}, kHelv10, noteBlue(), "[The radius of the sector is   .]")),
            placed(53, ell("StaticText48", 309, 250, nullptr, noteBlue())),
        },
        // The cone beside its curved surface opened out, with the two parts named.
        .canvas1 = {draw::picture(&Pictures::Cone2, 0, 10), draw::font({"Times", 12}), draw::colour(toolkit::rgb(0, 0, 0)),
                    draw::text("Curved surface", 50, 18), draw::text("Sector", 148, 90), draw::line(57, 55, 80, 20)},
    };
    return page;
}
