// Revision9's layout, reveal steps, figures and details link. The formulae are host texts that
// leave runs of blanks, with the fractions, π glyphs, raised 2s and italic l's laid over them.
// The rows are grouped by box; each carries its number in the page's one creation order.
#include "ui/tutorial/pyramids/revision9.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // working and explanation
const QColor kGreen = toolkit::rgb(0x18, 0x75, 0x34);  // the opening sentences and the formulae
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kLinkYellow = toolkit::rgb(0xff, 0xe9, 0x57);

constexpr Font kHelv8Under{"Helvetica", 8, false, false, true};
constexpr Font kHelv8{"Helvetica", 8};
constexpr Font kHelv9{"Helvetica", 9};
constexpr Font kHelv10BoldUnder{"Helvetica", 10, true, false, true};
constexpr Font kSymbol{"Symbol", 12};
constexpr Font kSymbolBold{"Symbol", 12, true};
constexpr Font kTimesItalic{"Times", 12, false, true};
constexpr Font kTimesBoldItalic{"Times", 12, true, true};

// A hidden label of one line or a few (all the page's step texts start hidden).
Row label(const char* name, Box b, const Font& f, const QColor& c, const char* s, const char* parent = nullptr) {
    return text(name, b, f, c, s, parent);
}

} // namespace

Revision9::Revision9() : Page(spec()) {}

const PageSpec& Revision9::spec() {
    static const PageSpec page{
        .className = "Revision9",
        .kind = PageKind::RevisionPage,
        .rows = {
            // The cone's surface area, right, lower box.
            placed(1, box("Rectangle6", {363, 350, 297, 119}, kBoxFill, false)),
            placed(2, label("StaticText13", {370, 395, 288, 31}, kHelv12, kBrown,
                            "Total surface area of a closed or solid cone\r        = Area of circular base + Area of curved surface",
                            "Rectangle6")),
            placed(3, label("StaticText34", {397, 423, 263, 16}, kHelv12, black(), "=    r   +    r", "Rectangle6")),
            placed(4, label("StaticText56", {409, 424, 13, 12}, kSymbol, black(), "π", "StaticText34")),
            placed(5, label("StaticText57", {443, 424, 13, 12}, kSymbol, black(), "π", "StaticText34")),
            placed(6, label("StaticText45", {458, 423, 11, 11}, kTimesItalic, black(), "l", "StaticText34")),
            placed(7, label("StaticText58", {422, 421, 5, 9}, kHelv10, black(), "2", "Rectangle6")),
            placed(8, label("StaticText49", {556, 445, 10, 9}, kHelv10Bold, kGreen, "2", "Rectangle6")),
            placed(9, label("StaticText51", {368, 355, 292, 18}, kHelv12, kBrown, "Area of curved surface of cone = Area of sector VAPB",
                            "Rectangle6")),
            placed(10, label("StaticText53", {536, 373, 49, 16}, kHelv12, kBrown, "=    r", "Rectangle6")),
            placed(11, label("StaticText54", {548, 374, 13, 12}, kSymbol, black(), "π", "StaticText53")),
            placed(12, label("StaticText55", {562, 373, 11, 11}, kTimesItalic, black(), "l", "StaticText53")),
            placed(13, {.kind = Kind::Rectangle, .name = "Rectangle7", .box = {583, 371, 43, 15}, .parent = "Rectangle6",
                        .visible = false, .fill = kLinkYellow, .border = black(),
                        .events = {toolkit::on::MouseUp(&Revision9::Rectangle7_MouseUp),
                                   toolkit::on::MouseDown(&Revision9::Rectangle7_MouseDown)}}),
            // The label lies over its box and so takes the pointer: a click on it opens the
            // details as a click on the box does.
            placed(14, {.kind = Kind::TextLabel, .name = "StaticText59", .box = {584, 372, 43, 16}, .parent = "Rectangle6",
                        .text = " More...", .font = {"System", 10}, .color = black(), .visible = false,
                        .events = {toolkit::on::MouseExit(&Revision9::StaticText59_MouseExit),
                                   toolkit::on::MouseEnter(&Revision9::StaticText59_MouseEnter),
                                   toolkit::on::MouseDown(&Revision9::Rectangle7_MouseDown),
                                   toolkit::on::MouseUp(&Revision9::Rectangle7_MouseUp)}}),
            // The pyramid's surface area, left, lower box.
            placed(15, box("Rectangle4", {26, 350, 295, 119}, kBoxFill, false)),
            placed(16, label("StaticText6", {32, 355, 284, 18}, kHelv12, kBrown, "Total surface area of pyramid", "Rectangle4")),
            placed(17, label("StaticText4", {59, 392, 258, 18}, kHelv12, kBrown, "= AB x BC + 2 x    x AB x VM + 2 x    x BC x VN",
                             "Rectangle4")),
            placed(18, label("StaticText36", {148, 399, 5, 9}, kHelv8, black(), "2", "StaticText4")),
            placed(19, label("StaticText38", {247, 399, 5, 9}, kHelv8, black(), "2", "StaticText4")),
            placed(20, label("StaticText35", {59, 371, 253, 18}, kHelv12, kBrown, "= Area of base + Area of 4 triangles", "Rectangle4")),
            placed(21, label("StaticText37", {148, 390, 5, 9}, kHelv8Under, black(), "1", "Rectangle4")),
            placed(22, label("StaticText39", {247, 390, 5, 9}, kHelv8Under, black(), "1", "Rectangle4")),
            placed(23, label("StaticText40", {59, 412, 251, 18}, kHelv12, kBrown, "= AB x BC + AB x VM + BC x VN", "Rectangle4")),
            // The pyramid's volume, left, upper box.
            placed(24, box("Rectangle3", {26, 251, 295, 91}, kBoxFill, false)),
            placed(25, label("StaticText3", {32, 256, 289, 19}, kHelv12, kBrown,
                             "Volume of pyramid =    Vol. of cuboid of same height\r                              ", "Rectangle3")),
            placed(26, label("StaticText14", {147, 261, 5, 9}, kHelv9, black(), "3", "StaticText3")),
            placed(27, label("StaticText20", {135, 275, 183, 18}, kHelv12, kBrown, "=    x Length x Breadth x Height\r                              ",
                             "Rectangle3")),
            placed(28, label("StaticText16", {148, 281, 5, 9}, kHelv9, black(), "3", "StaticText20")),
            placed(29, label("StaticText21", {135, 296, 173, 18}, kHelv12, kBrown, "=    x Base area x Height\r                              ", "Rectangle3")),
            placed(30, label("StaticText22", {148, 302, 11, 11}, kHelv9, black(), "3", "StaticText21")),
            placed(31, label("StaticText19", {147, 253, 5, 9}, kHelv8Under, black(), "1", "Rectangle3")),
            placed(32, label("StaticText17", {148, 273, 5, 9}, kHelv8Under, black(), "1", "Rectangle3")),
            placed(33, label("StaticText23", {148, 294, 5, 9}, kHelv8Under, black(), "1", "Rectangle3")),
            placed(34, label("StaticText25", {162, 317, 10, 14}, kHelv10BoldUnder, kGreen, "1", "Rectangle3")),
            // The figures, the buttons and the title.
            placed(35, revisionFrame("Rectangle2", 371)),
            placed(36, revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", true)),
            placed(37, revisionFrame("Rectangle1", 55)),
            placed(38, revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true)),
            placed(39, closeButton()),
            placed(40, nextButton(true)),
            placed(41, backButton()),
            placed(42, title(258, 7, "Pyramids and Cones")),
            placed(43, continueButton()),
            placed(44, text("StaticText1", {28, 202, 265, 25}, kHelv12Bold, kGreen, "Consider a pyramid with a rectangle ABCD as its base.",
                            nullptr, true)),
            placed(45, label("StaticText2", {32, 233, 271, 19}, kHelv12Bold, kBrown, "This is a rectangular pyramid.")),
            placed(46, label("StaticText8", {32, 322, 295, 16}, kHelv12Bold, kGreen, "Volume of a pyramid =   Base area x Height")),
            placed(47, label("StaticText24", {162, 328, 10, 9}, kHelv10Bold, kGreen, "3", "StaticText8")),
            placed(48, label("StaticText9", {32, 439, 295, 33}, kHelv12Bold, kGreen,
                             "Surface area of pyramid \r        = Area of base + Area of slant sides")),
            // The cone: its opening sentences and its volume, right, upper box.
            placed(49, label("StaticText10", {393, 202, 279, 18}, kHelv12Bold, kGreen, "Consider a right circular cone, radius r.")),
            placed(50, label("StaticText11", {397, 220, 252, 32}, kHelv12Bold, kBrown,
                             "The curved surface of the cone is a sector of a circle.\r")),
            placed(51, box("Rectangle5", {363, 251, 295, 91}, kBoxFill, false)),
            placed(52, label("StaticText5", {368, 256, 289, 19}, kHelv12, kBrown,
                             "Volume of cone =    Vol. of cylinder of same height\r                              ", "Rectangle5")),
            placed(53, label("StaticText26", {465, 261, 5, 9}, kHelv9, black(), "3", "StaticText5")),
            placed(54, label("StaticText12", {454, 275, 183, 18}, kHelv12, kBrown, "=    x Base area x Height\r                              ", "Rectangle5")),
            placed(55, label("StaticText28", {467, 282, 5, 9}, kHelv9, black(), "3", "StaticText12")),
            placed(56, label("StaticText18", {455, 296, 173, 18}, kHelv12, kBrown, "=       r  h\r                              ", "Rectangle5")),
            placed(57, label("StaticText30", {468, 302, 11, 11}, kHelv9, black(), "3", "StaticText18")),
            placed(58, label("StaticText42", {477, 297, 9, 10}, kSymbol, black(), "π", "StaticText18")),
            placed(59, label("StaticText27", {465, 253, 5, 9}, kHelv8Under, black(), "1", "Rectangle5")),
            placed(60, label("StaticText29", {467, 274, 5, 9}, kHelv8Under, black(), "1", "Rectangle5")),
            placed(61, label("StaticText31", {468, 294, 5, 9}, kHelv8Under, black(), "1", "Rectangle5")),
            placed(62, label("StaticText33", {481, 317, 10, 14}, kHelv10BoldUnder, kGreen, "1", "Rectangle5")),
            placed(63, label("StaticText41", {490, 294, 5, 9}, kHelv10, black(), "2", "Rectangle5")),
            placed(64, label("StaticText43", {503, 320, 10, 14}, kHelv10Bold, kGreen, "2", "Rectangle5")),
            placed(65, label("StaticText7", {368, 322, 295, 16}, kHelv12Bold, kGreen, "Volume of a cone =      r  h")),
            placed(66, label("StaticText32", {481, 328, 10, 9}, kHelv10Bold, kGreen, "3", "StaticText7")),
            placed(67, label("StaticText44", {489, 323, 9, 10}, kSymbolBold, kGreen, "π", "StaticText7")),
            // The cone's surface area as a formula, over the foot of its box.
            placed(68, label("StaticText46", {368, 447, 295, 16}, kHelv12Bold, kGreen, "Total surface area of a cone =    r   +    r")),
            placed(69, label("StaticText47", {541, 448, 13, 12}, kSymbolBold, kGreen, "π", "StaticText46")),
            placed(70, label("StaticText48", {577, 448, 13, 12}, kSymbolBold, kGreen, "π", "StaticText46")),
            placed(71, label("StaticText50", {591, 447, 11, 11}, kTimesBoldItalic, kGreen, "l", "StaticText46")),
        },
        .firstMarker = "StaticText1",
        .steps = {
            {{reveal("StaticText2")}, "StaticText2"},
            {{reveal("Rectangle3"), reveal("StaticText3"), reveal("StaticText14"), reveal("StaticText19")}, "StaticText3"},
            {{reveal("StaticText20"), reveal("StaticText16"), reveal("StaticText17")}, "StaticText20"},
            {{reveal("StaticText21"), reveal("StaticText22"), reveal("StaticText23")}, "StaticText21"},
            {{reveal("StaticText8"), reveal("StaticText24"), reveal("StaticText25")}, "StaticText8"},
            {{reveal("Rectangle4"), reveal("StaticText6"), reveal("StaticText35")}, "StaticText35"},
            {{reveal("StaticText4"), reveal("StaticText36"), reveal("StaticText37"), reveal("StaticText38"),
              reveal("StaticText39")},
             "StaticText4"},
            {{reveal("StaticText40")}, "StaticText40"},
            {{reveal("StaticText9")}, "StaticText9"},
            // The cone with its height and radius, then the sentence that introduces it.
            {{drawOn("Canvas2", {draw::picture(&Pictures::Cone1, 50, 25), draw::font({"Times", 12}),
                                 draw::text("h", 107, 80), draw::text("r", 96, 96)}),
              reveal("StaticText10")},
             "StaticText10"},
            {{reveal("Rectangle5"), reveal("StaticText5"), reveal("StaticText26"), reveal("StaticText27")}, "StaticText5"},
            {{reveal("StaticText12"), reveal("StaticText28"), reveal("StaticText29")}, "StaticText12"},
            {{reveal("StaticText18"), reveal("StaticText30"), reveal("StaticText31"), reveal("StaticText41"),
              reveal("StaticText42")},
             "StaticText18"},
            {{reveal("StaticText7"), reveal("StaticText32"), reveal("StaticText33"), reveal("StaticText43"),
              reveal("StaticText44")},
             "StaticText7"},
            // The curved surface opened out, drawn over the cone without clearing it.
            {{reveal("StaticText11"), drawOn("Canvas2", {draw::picture(&Pictures::Cone2, 0, 25)})}, "StaticText11"},
            {{reveal("Rectangle6"), reveal("StaticText51")}, "StaticText51"},
            {{reveal("StaticText53"), reveal("StaticText54"), reveal("StaticText55"), reveal("StaticText59"),
              reveal("Rectangle7")},
             "StaticText53"},
            {{reveal("StaticText13")}, "StaticText13"},
            {{reveal("StaticText34"), reveal("StaticText45"), reveal("StaticText56"), reveal("StaticText57"),
              reveal("StaticText58")},
             "StaticText34"},
            {{reveal("StaticText46"), reveal("StaticText47"), reveal("StaticText48"), reveal("StaticText49"),
              reveal("StaticText50")}},
        },
        // The pyramid ABCD with its height pointed out in blue.
        .canvas1 = {draw::picture(&Pictures::Pyramid2, 40, 25), draw::font({"Times", 12}),
                    draw::colour(toolkit::rgb(0, 0, 0)), draw::text("Height", 45, 53),
                    draw::colour(toolkit::rgb(0, 0, 255)), draw::line(60, 55, 104, 75)},
    };
    return page;
}

void Revision9::Canvas2_Paint(DrawingContext& g) {
    // The cone's drawings of steps 10 and 15 are not redrawn: from step 17, when the link to
    // the details is on the page, a repaint shows the opened-out cone alone.
    auto* link = findControl(QStringLiteral("StaticText59"));
    if (link && link->widget() && !link->widget()->isHidden()) g.DrawPicture(Pictures::Cone2(), 0, 25);
}

bool Revision9::Rectangle7_MouseDown(int, int) { return true; }

// The release opens the details over the page, which stays open at the step it reached.
void Revision9::Rectangle7_MouseUp(int, int) { openPage(QStringLiteral("DetailsWindow")); }

void Revision9::StaticText59_MouseEnter() { get<toolkit::TextLabel>(QStringLiteral("StaticText59")).setText(QStringLiteral(" Click")); }

void Revision9::StaticText59_MouseExit() { get<toolkit::TextLabel>(QStringLiteral("StaticText59")).setText(QStringLiteral(" More...")); }
