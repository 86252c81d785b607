// Revision8's layout, reveal steps and unrolling. The left column derives the volume and solves
// it for the height and the radius beside the figure of a solid cylinder; the right column the
// total surface area from the net that the unrolling on Canvas2 ends with.
#include "ui/tutorial/cylinders/revision8.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"
#include "ui/toolkit/controls.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the explanations and the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
constexpr Font kSymbol12{"Symbol", 12};
constexpr Font kSymbol12Bold{"Symbol", 12, true};

constexpr int kFramePeriod = 200;  // milliseconds between two pictures of the unrolling

} // namespace

Revision8::Revision8() : Page(spec()) {}

const std::vector<Picture (*)()>& Revision8::unrollingFrames() {
    static const std::vector<Picture (*)()> frames = {
        &Pictures::CylindAnimate1,  &Pictures::CylindAnimate2,  &Pictures::CylindAnimate3,
        &Pictures::CylindAnimate4,  &Pictures::CylindAnimate5,  &Pictures::CylindAnimate5a,
        &Pictures::CylindAnimate6,  &Pictures::CylindAnimate7,  &Pictures::CylindAnimate8,
        &Pictures::CylindAnimate9,  &Pictures::CylindAnimate10, &Pictures::CylindAnimate11,
        &Pictures::CylindAnimate12, &Pictures::CylindAnimate13, &Pictures::CylindAnimate14,
        &Pictures::CylindAnimate15, &Pictures::CylindAnimate16};
    return frames;
}

const PageSpec& Revision8::spec() {
    static const PageSpec page{
        .className = "Revision8",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {363, 367, 296, 100}, kBoxFill, false),
            text("StaticText29", {390, 403, 159, 18}, kHelv12Bold, titleGreen(),
                 "= 2   r   + 2   rh",
                 "Rectangle6"),
            text("StaticText31", {409, 404, 10, 10}, kSymbol12Bold, titleGreen(), "π", "StaticText29"),
            text("StaticText32", {451, 404, 9, 10}, kSymbol12Bold, titleGreen(), "π", "StaticText29"),
            text("StaticText30", {423, 401, 10, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle6"),
            box("Rectangle4", {26, 367, 295, 100}, kBoxFill, false),
            text("StaticText6", {40, 391, 271, 42}, kHelv12, kBrown,
                 " r  h = Volume\r"
                 "   r   = Volume ÷    ÷ h\r"
                 "     r = √Volume ÷    ÷ h",
                 "Rectangle4"),
            text("StaticText37", {56, 401, 5, 9}, kHelv10, black(), "2", "StaticText6"),
            text("StaticText38", {128, 404, 9, 10}, kSymbol12, black(), "π", "StaticText6"),
            text("StaticText39", {134, 416, 9, 10}, kSymbol12, black(), "π", "StaticText6"),
            text("StaticText25", {230, 370, 10, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle4"),
            text("StaticText35", {35, 392, 9, 10}, kSymbol12, black(), "π", "Rectangle4"),
            text("StaticText36", {48, 389, 5, 9}, kHelv10, black(), "2", "Rectangle4"),
            box("Rectangle3", {26, 251, 295, 108}, kBoxFill, false),
            text("StaticText3", {32, 256, 279, 15}, kHelv12, kBrown,
                 "Volume of cylinder = Volume of a prism\r"
                 "                              ",
                 "Rectangle3"),
            text("StaticText20", {133, 290, 162, 18}, kHelv12, kBrown,
                 "=    r   x Height\r"
                 "                              ",
                 "Rectangle3"),
            text("StaticText14", {145, 291, 9, 10}, kSymbol12, black(), "π", "StaticText20"),
            text("StaticText21", {133, 311, 162, 18}, kHelv12, kBrown,
                 "=    r  h\r"
                 "                              ",
                 "Rectangle3"),
            text("StaticText17", {146, 312, 9, 10}, kSymbol12, black(), "π", "StaticText21"),
            text("StaticText22", {158, 309, 5, 9}, kHelv10, black(), "2", "Rectangle3"),
            text("StaticText24", {178, 336, 10, 9}, kHelv10Bold, titleGreen(), "2", "Rectangle3"),
            text("StaticText16", {159, 288, 5, 9}, kHelv10, black(), "2", "Rectangle3"),
            text("StaticText42", {133, 273, 162, 18}, kHelv12, kBrown,
                 "= Area of base x Height\r"
                 "                              ",
                 "Rectangle3"),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Cylinders"),
            continueButton(),
            text("StaticText1", {28, 202, 274, 18}, kHelv12Bold, titleGreen(),
                 "Consider a cylinder of radius r, height h.",
                 nullptr, true),
            text("StaticText2", {32, 220, 241, 37}, kHelv12Bold, kBrown,
                 "A cylinder is a prism with a circular top and base.",
                 nullptr),
            text("StaticText8", {32, 338, 295, 16}, kHelv12Bold, titleGreen(),
                 "Volume of a cylinder =    r  h",
                 nullptr),
            text("StaticText19", {164, 339, 9, 10}, kSymbol12Bold, titleGreen(), "π", "StaticText8"),
            text("StaticText9", {32, 372, 295, 16}, kHelv12Bold, titleGreen(),
                 "Height of cylinder = Volume ÷    ÷ r",
                 nullptr),
            text("StaticText23", {203, 373, 9, 10}, kSymbol12Bold, titleGreen(), "π", "StaticText9"),
            text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(),
                 "Consider a hollow, closed cylinder.",
                 nullptr),
            text("StaticText11", {397, 220, 252, 32}, kHelv12Bold, kBrown,
                 "When cut open, there will be two circles and a rectangle.\r",
                 nullptr),
            box("Rectangle5", {363, 251, 296, 108}, kBoxFill, false),
            text("StaticText12", {370, 258, 270, 35}, kHelv12, kBrown,
                 "Total surface area of a cylinder\r"
                 "      = Area of top and base + Area of side",
                 "Rectangle5"),
            text("StaticText5", {391, 289, 238, 17}, kHelv12, kBrown,
                 "= Area of two circles + Area of a rectangle",
                 "Rectangle5"),
            text("StaticText7", {391, 306, 246, 18}, kHelv12, kBrown, "= 2 x    r   + 2   r x h", "Rectangle5"),
            text("StaticText27", {422, 307, 9, 10}, kSymbol12, black(), "π", "StaticText7"),
            text("StaticText28", {463, 307, 9, 10}, kSymbol12, black(), "π", "StaticText7"),
            text("StaticText26", {436, 304, 5, 9}, kHelv10, black(), "2", "Rectangle5"),
            text("StaticText13", {391, 326, 246, 18}, kHelv12, kBrown, "= 2   r   + 2   rh", "Rectangle5"),
            text("StaticText33", {410, 327, 9, 10}, kSymbol12, black(), "π", "StaticText13"),
            text("StaticText34", {451, 327, 9, 10}, kSymbol12, black(), "π", "StaticText13"),
            text("StaticText41", {424, 324, 5, 9}, kHelv10, black(), "2", "Rectangle5"),
            text("StaticText4", {29, 445, 295, 16}, kHelv12Bold, titleGreen(),
                 "Radius of cylinder = √Volume ÷    ÷ h",
                 nullptr),
            text("StaticText40", {209, 446, 9, 10}, kSymbol12Bold, titleGreen(), "π", "StaticText4"),
            text("StaticText18", {370, 376, 290, 32}, kHelv12Bold, titleGreen(),
                 "Total surface area of a closed cylinder\r"
                 "      = Total surface area of a solid cylinder",
                 nullptr),
            bar("Line1", 80, 416, 161, black(), false),
            bar("Line2", 153, 444, 236, titleGreen(), false),
            timer("Timer1", kFramePeriod, &Revision8::Timer1_Action),
        },
        .firstMarker = "StaticText1",
        .steps = {
            {{reveal("StaticText2")}, "StaticText2"},
            {{reveal("StaticText3"), reveal("Rectangle3")}, "StaticText3"},
            {{reveal("StaticText42")}, "StaticText42"},
            {{reveal("StaticText14"), reveal("StaticText16"), reveal("StaticText20")}, "StaticText20"},
            {{reveal("StaticText17"), reveal("StaticText21"), reveal("StaticText22")}, "StaticText21"},
            {{reveal("StaticText8"), reveal("StaticText19"), reveal("StaticText24")}, "StaticText8"},
            {{reveal("StaticText9"), reveal("StaticText23"), reveal("StaticText25"), reveal("Rectangle4")}, "StaticText9"},
            {{reveal("StaticText6"), reveal("StaticText35"), reveal("StaticText36"), reveal("StaticText37"),
              reveal("StaticText38"), reveal("StaticText39"), reveal("Line1")},
             "StaticText6"},
            {{reveal("StaticText4"), reveal("StaticText40"), reveal("Line2")}, "StaticText4"},
            {{reveal("StaticText10"), drawing(&Revision8::showClosedCylinder)}, "StaticText10"},
            // The unrolling: "Wait" until its last frame.
            {{reveal("StaticText11"), waitForAnimation(), runTimer("Timer1")}, "StaticText11"},
            // The names of the net's parts, written on the last picture before the text shows.
            {{drawOn("Canvas2", {draw::font({"Times", 12}), draw::text("Top", 32, 27), draw::text("Base", 30, 125),
                                 draw::text("Side", 114, 72)}),
              reveal("StaticText12"), reveal("Rectangle5")},
             "StaticText12"},
            {{reveal("StaticText5")}, "StaticText5"},
            // Then its sizes: the height, the circumference 2πr (the π set in the blanks of
            // "2   r "), the radius of a circle with its pointer to r.
            {{reveal("StaticText7"), reveal("StaticText26"), reveal("StaticText27"), reveal("StaticText28"),
              drawOn("Canvas2", {draw::font({"Times", 14}), draw::text("h", 190, 72), draw::text("2   r ", 114, 98),
                                 draw::font({"Times", 12}), draw::text("(Circumference)", 90, 110),
                                 draw::font({"Times", 14}), draw::text("Radius of base = r", 64, 140),
                                 draw::line(38, 55, 57, 55), draw::line(47, 55, 57, 42), draw::text("r", 60, 46),
                                 draw::text("π", 122, 98)})},
             "StaticText7"},
            {{reveal("StaticText13"), reveal("StaticText33"), reveal("StaticText34"), reveal("StaticText41")},
             "StaticText13"},
            {{reveal("StaticText18"), reveal("StaticText29"), reveal("StaticText30"), reveal("StaticText31"),
              reveal("StaticText32"), reveal("Rectangle6")}},
        },
        // The solid cylinder with its height and its radius, and a pointer from the radius up
        // to its name.
        .canvas1 = {draw::picture(&Pictures::Cylinder1, 60, 25), draw::font({"Times", 14}),
                    draw::text("h (height)", 142, 80), draw::text("Radius = r", 120, 32),
                    draw::line(113, 53, 137, 53), draw::line(125, 53, 130, 33)},
    };
    return page;
}

void Revision8::showClosedCylinder() {
    frame_ = 0;
    area("Canvas2").setBackdrop(unrollingFrames().front()());
}

// The animation keeps its own place in the sequence: it goes on one frame a tick even where a
// picture could not be loaded (that frame then shows nothing), so it always comes to its end.
void Revision8::Timer1_Action() {
    const int last = static_cast<int>(unrollingFrames().size()) - 1;
    if (frame_ < 0 || frame_ >= last) {
        stopUnrolling();
        return;
    }
    ++frame_;
    area("Canvas2").setBackdrop(unrollingFrames()[static_cast<std::size_t>(frame_)]());
    if (frame_ == last) stopUnrolling();
}

void Revision8::stopUnrolling() {
    timerControl("Timer1").setMode(toolkit::Timer::Mode::Off);
    endAnimation();
}
