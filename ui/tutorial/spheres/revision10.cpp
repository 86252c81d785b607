// Revision10's layout, reveal steps and figures. The formulae are set as on the help windows:
// host texts leave blanks where π, the raised 2s and 3s and the fractions 1/2, 2/3 and 4/3 go,
// and small labels lie over them, in the weight and colour of their host. The left figure is
// the sphere with its grey radius; the right one is drawn by the steps: the hemisphere with its
// radius (step 6), then the names of its flat face and curved surface (step 11). Each row carries
// its number in the page's creation order, by which its blocks' controls interleave.
#include "ui/tutorial/spheres/revision10.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the notes on what a sphere and a hemisphere are
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kGrey = toolkit::rgb(150, 150, 150);      // the radius on the sphere

constexpr Font kNumerator{"Helvetica", 10, false, false, true};
constexpr Font kNumeratorBold{"Helvetica", 10, true, false, true};
constexpr Font kPi{"Symbol", 12};
constexpr Font kPiBold{"Symbol", 12, true};
constexpr Font kCaption{"Times", 14};

// A digit centred in its box: a fraction's numerator or denominator, or a raised digit set in
// a wider box.
toolkit::Row centred(toolkit::Row r) {
    r.align = Align::Centre;
    return r;
}

} // namespace

Revision10::Revision10() : Page(spec()) {}

const PageSpec& Revision10::spec() {
    static const PageSpec page{
        .className = "Revision10",
        .kind = PageKind::RevisionPage,
        .rows = {
            placed(1, box("Rectangle6", {363, 350, 297, 120}, kBoxFill, false)),
            placed(2, text("StaticText27", {371, 356, 278, 21}, kHelv12, black(), "The surface area of a solid hemisphere", "Rectangle6")),
            placed(3, text("StaticText29", {421, 389, 214, 21}, kHelv12, black(), "=    x 4   r   +    r", "Rectangle6")),
            placed(4, text("StaticText56", {459, 390, 13, 12}, kPi, black(), "π", "StaticText29")),
            placed(5, centred(text("StaticText71", {425, 396, 19, 9}, kHelv10, black(), "2", "StaticText29"))),
            placed(6, text("StaticText72", {494, 390, 13, 12}, kPi, black(), "π", "StaticText29")),
            placed(7, text("StaticText57", {472, 387, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(8, centred(text("StaticText70", {428, 385, 14, 12}, kNumerator, black(), "1", "Rectangle6"))),
            placed(9, text("StaticText73", {506, 387, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(10, text("StaticText31", {421, 411, 214, 18}, kHelv12, black(), "= 2   r   +    r", "Rectangle6")),
            placed(11, text("StaticText32", {475, 412, 13, 12}, kPi, black(), "π", "StaticText31")),
            placed(12, text("StaticText30", {440, 412, 13, 12}, kPi, black(), "π", "StaticText31")),
            placed(13, text("StaticText33", {453, 409, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(14, text("StaticText35", {487, 409, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(15, text("StaticText34", {421, 429, 214, 18}, kHelv12, black(), "= 3   r", "Rectangle6")),
            placed(16, text("StaticText39", {440, 430, 13, 12}, kPi, black(), "π", "StaticText34")),
            placed(17, text("StaticText37", {453, 426, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(18, text("StaticText36", {369, 449, 278, 21}, kHelv12Bold, titleGreen(), "Surface area of a solid hemisphere = 3   r", "Rectangle6")),
            placed(19, text("StaticText38", {590, 450, 13, 12}, kPiBold, titleGreen(), "π", "StaticText36")),
            placed(20, centred(text("StaticText40", {600, 447, 14, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle6"))),
            placed(21, box("Rectangle4", {26, 350, 295, 120}, kBoxFill, false)),
            placed(22, text("StaticText4", {34, 360, 263, 28}, kHelv12, black(), "The surface area of a sphere of radius r, is given by the formula:", "Rectangle4")),
            placed(23, centred(text("StaticText17", {205, 396, 14, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle4"))),
            placed(24, box("Rectangle3", {26, 251, 295, 90}, kBoxFill, false)),
            placed(25, centred(text("StaticText16", {154, 295, 14, 12}, kNumeratorBold, titleGreen(), "4", "Rectangle3"))),
            placed(26, centred(text("StaticText47", {176, 297, 14, 9}, kHelv10Bold, titleGreen(), "3", "Rectangle3"))),
            placed(27, text("StaticText8", {34, 262, 263, 28}, kHelv12, black(), "The volume of a sphere of radius r, is given by the formula:", "Rectangle3")),
            placed(28, revisionFrame("Rectangle2", 371)),
            placed(29, revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false)),
            placed(30, revisionFrame("Rectangle1", 55)),
            placed(31, revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true)),
            placed(32, closeButton()),
            placed(33, nextButton(true)),
            placed(34, backButton()),
            placed(35, title(258, 7, "Spheres")),
            placed(36, continueButton()),
            placed(37, text("StaticText1", {28, 202, 253, 18}, kHelv12Bold, titleGreen(), "Consider a sphere of radius r.", nullptr, true)),
            placed(38, text("StaticText2", {32, 220, 261, 32}, kHelv12Bold, kBrown, "(A sphere is a perfectly round ball.)", nullptr)),
            placed(39, text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(), "Consider a hemisphere.", nullptr)),
            placed(40, text("StaticText11", {397, 220, 275, 22}, kHelv12Bold, kBrown, "(A hemisphere is exactly half of a sphere.)", nullptr)),
            placed(41, box("Rectangle5", {363, 251, 295, 90}, kBoxFill, false)),
            placed(42, text("StaticText5", {372, 254, 263, 28}, kHelv12, black(), "The volume of a hemisphere is half the volume of a sphere.", "Rectangle5")),
            placed(43, centred(text("StaticText18", {541, 283, 14, 12}, kNumeratorBold, titleGreen(), "4", "Rectangle5"))),
            placed(44, centred(text("StaticText19", {561, 285, 14, 9}, kHelv10Bold, titleGreen(), "3", "Rectangle5"))),
            placed(45, centred(text("StaticText21", {519, 283, 14, 12}, kNumeratorBold, titleGreen(), "1", "Rectangle5"))),
            placed(46, text("StaticText22", {514, 315, 116, 19}, kHelv12Bold, titleGreen(), "=      r\r", "Rectangle5")),
            placed(47, centred(text("StaticText23", {518, 322, 19, 9}, kHelv10Bold, titleGreen(), "3", "StaticText22"))),
            placed(48, text("StaticText25", {533, 316, 13, 12}, kPiBold, titleGreen(), "π", "StaticText22")),
            placed(49, centred(text("StaticText24", {521, 311, 14, 12}, kNumeratorBold, titleGreen(), "2", "Rectangle5"))),
            placed(50, centred(text("StaticText26", {543, 312, 14, 9}, kHelv10Bold, titleGreen(), "3", "Rectangle5"))),
            placed(51, text("StaticText3", {21, 299, 291, 24}, kHelv12Bold, titleGreen(), "    Volume of a sphere =      r\r", nullptr)),
            placed(52, centred(text("StaticText14", {151, 306, 19, 9}, kHelv10Bold, titleGreen(), "3", "StaticText3"))),
            placed(53, text("StaticText54", {166, 300, 13, 12}, kPiBold, titleGreen(), "π", "StaticText3")),
            placed(54, text("StaticText6", {33, 398, 291, 24}, kHelv12Bold, titleGreen(), "Surface area of a sphere = 4   r\r", nullptr)),
            placed(55, text("StaticText9", {195, 399, 13, 12}, kPiBold, titleGreen(), "π", "StaticText6")),
            placed(56, text("StaticText7", {371, 287, 291, 24}, kHelv12Bold, titleGreen(), "Volume of a hemisphere =    x      r\r", nullptr)),
            placed(57, text("StaticText12", {551, 288, 13, 12}, kPiBold, titleGreen(), "π", "StaticText7")),
            placed(58, centred(text("StaticText13", {538, 294, 19, 9}, kHelv10Bold, titleGreen(), "3", "StaticText7"))),
            placed(59, centred(text("StaticText20", {516, 294, 19, 9}, kHelv10Bold, titleGreen(), "2", "StaticText7"))),
            placed(60, text("StaticText28", {421, 372, 240, 16}, kHelv12, black(), "= Area of curved surface + Area of a circle", nullptr)),
        },
        .firstMarker = "StaticText1",
        .steps = {
            /* 1 */ {{reveal("StaticText2")}, "StaticText2"},
            /* 2 */ {{reveal("Rectangle3"), reveal("StaticText8")}, "StaticText8"},
            /* 3 */ {{reveal("StaticText3"), reveal("StaticText14"), reveal("StaticText16"), reveal("StaticText47"),
                      reveal("StaticText54")}, "StaticText3"},
            /* 4 */ {{reveal("Rectangle4"), reveal("StaticText4")}, "StaticText4"},
            /* 5 */ {{reveal("StaticText6"), reveal("StaticText9"), reveal("StaticText17")}, "StaticText6"},
            /* 6 */ {{reveal("StaticText10"),
                      drawOn("Canvas2", {
                          draw::picture(&Pictures::Sphere2, 65, 25),
                          draw::font(kCaption),
                          draw::colour(black()),
                          draw::text("Radius, r", 50, 33),
                          draw::line(80, 34, 105, 57),
                      })}, "StaticText10"},
            /* 7 */ {{reveal("StaticText11")}, "StaticText11"},
            /* 8 */ {{reveal("Rectangle5"), reveal("StaticText5")}, "StaticText5"},
            /* 9 */ {{reveal("StaticText7"), reveal("StaticText12"), reveal("StaticText13"), reveal("StaticText18"),
                      reveal("StaticText19"), reveal("StaticText20"), reveal("StaticText21")}, "StaticText7"},
            /* 10 */ {{reveal("StaticText22"), reveal("StaticText23"), reveal("StaticText24"), reveal("StaticText25"),
                       reveal("StaticText26")}, "StaticText22"},
            /* 11 */ {{reveal("Rectangle6"), reveal("StaticText27"), reveal("StaticText28"),
                       drawOn("Canvas2", {
                           draw::font(kCaption),
                           draw::colour(black()),
                           draw::text("Area of Circle", 150, 35),
                           draw::text("Area of curved surface", 30, 125),
                           draw::text("(Half the surface area of the sphere)", 30, 139),
                           draw::line(160, 36, 145, 58),
                           draw::line(90, 114, 115, 88),
                       })}, "StaticText28"},
            /* 12 */ {{reveal("StaticText29"), reveal("StaticText56"), reveal("StaticText57"), reveal("StaticText70"),
                       reveal("StaticText71"), reveal("StaticText72"), reveal("StaticText73")}, "StaticText29"},
            /* 13 */ {{reveal("StaticText30"), reveal("StaticText31"), reveal("StaticText32"), reveal("StaticText33"),
                       reveal("StaticText35")}, "StaticText31"},
            /* 14 */ {{reveal("StaticText34"), reveal("StaticText37"), reveal("StaticText39")}, "StaticText34"},
            /* 15 */ {{reveal("StaticText36"), reveal("StaticText38"), reveal("StaticText40")}},
        },
        // The sphere with its grey radius and the leader from its caption.
        .canvas1 = {
            draw::picture(&Pictures::Sphere1, 60, 25),
            draw::colour(kGrey),
            draw::line(83, 72, 119, 72),
            draw::line(89, 51, 100, 72),
            draw::font(kCaption),
            draw::colour(black()),
            draw::text("Radius, r", 50, 33),
            draw::line(80, 34, 89, 50),
        },
        // The hemisphere figure is drawn once, by its steps, and stays until the page closes.
        .keptInk = {"Canvas2"},
    };
    return page;
}
