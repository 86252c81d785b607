// Revision7's layout, reveal steps and drawings. The lines 18 pixels high show their first line
// only; the ½ of the prism's volume is a "1" over a "2" in the blanks after its "=".
#include "ui/tutorial/prisms/revision7.h"

#include "graphics/pictures.h"
#include "ui/tutorial/engine/templates.h"

using namespace tutorial;
using namespace tutorial::tpl;

namespace {

const QColor kBrown = toolkit::rgb(0x29, 0x1a, 0x10);  // the working
const QColor kBoxFill = toolkit::rgb(0xef, 0xff, 0xd3);
const QColor kGrey = toolkit::rgb(190, 190, 190);     // the pointer's stretch behind the prism

// A digit of the fraction one half: hidden until its step, Helvetica 8.
Row half(const char* name, int left, int top, const char* text, bool numerator, const char* parent) {
    return {.kind = toolkit::Kind::TextLabel, .name = name, .box = {left, top, 5, 9}, .parent = parent,
            .text = text, .font = {"Helvetica", 8, false, false, numerator}, .color = black(), .visible = false};
}

} // namespace

Revision7::Revision7() : Page(spec()) {}

const PageSpec& Revision7::spec() {
    static const PageSpec page{
        .className = "Revision7",
        .kind = PageKind::RevisionPage,
        .rows = {
            box("Rectangle6", {363, 370, 297, 100}, kBoxFill, false),
            text("StaticText13", {370, 378, 290, 51}, kHelv12, kBrown,
                 "Total surface area of a solid prism\r"
                 "   = Area of two ends + Area of sides\r"
                 "   = BC x AB + ABxLength + BCxLength + ACxLength", "Rectangle6"),
            box("Rectangle4", {22, 370, 302, 100}, kBoxFill, false),
            text("StaticText6", {28, 375, 289, 54}, kHelv12, kBrown,
                 "Total surface area of a solid cuboid\r"
                 "       = Area of top and base + Area of 4 sides\r"
                 "       = 2 x Length x Breadth + 2 x L x H + 2 x B x H", "Rectangle4"),
            text("StaticText4", {28, 434, 289, 36}, kHelv12Bold, titleGreen(),
                 "Total surface of a solid cuboid\r      = 2 x L x B + 2 x L x H + 2 x B x H", "Rectangle4"),
            box("Rectangle3", {22, 251, 302, 108}, kBoxFill, false),
            text("StaticText3", {28, 256, 234, 18}, kHelv12, kBrown, "Volume of cuboid = Base area x Height\r                              ",
                 "Rectangle3"),
            text("StaticText8", {27, 329, 295, 16}, kHelv12Bold, titleGreen(),
                 "Volume of cuboid = Length x Breadth x Height", "Rectangle3"),
            text("StaticText20", {123, 275, 162, 18}, kHelv12, kBrown, "= Length x Breadth x Height\r                              ", "Rectangle3"),
            text("StaticText21", {123, 296, 162, 18}, kHelv12, kBrown, "= FG x EF x CG\r                              ", "Rectangle3"),
            revisionFrame("Rectangle2", 371),
            revisionArea("Canvas2", {379, 38, 240, 145}, "Rectangle2", false),
            revisionFrame("Rectangle1", 55),
            revisionArea("Canvas1", {63, 38, 240, 145}, "Rectangle1", true),
            closeButton(),
            nextButton(true),
            backButton(),
            title(258, 7, "Prisms"),
            continueButton(303),
            text("StaticText1", {28, 202, 275, 18}, kHelv12Bold, titleGreen(), "A cuboid is a rectangular prism.", nullptr,
                 true),
            text("StaticText2", {32, 220, 271, 32}, kHelv12Bold, kBrown,
                 "Its base EFGH is equal and parallel to its top ABCD."),
            text("StaticText10", {393, 202, 279, 18}, kHelv12Bold, titleGreen(), "The prism shown is a triangular prism."),
            text("StaticText11", {397, 220, 252, 32}, kHelv12Bold, kBrown,
                 "The two ends are equal triangles which are parallel to each other.\r"),
            box("Rectangle5", {363, 251, 295, 108}, kBoxFill, false),
            text("StaticText12", {370, 258, 270, 21}, kHelv12, kBrown, "Volume of prism = Area of triangle x Length",
                 "Rectangle5"),
            text("StaticText5", {460, 278, 121, 19}, kHelv12, kBrown, "=    x BC x AB x CG", "Rectangle5"),
            half("StaticText28", 472, 285, "2", false, "StaticText5"),
            half("StaticText29", 472, 276, "1", true, "Rectangle5"),
            text("StaticText9", {371, 302, 270, 21}, kHelv12, noteBlue(),
                 "Note: Area of triangular end = Area cross-section", "Rectangle5"),
            text("StaticText18", {372, 326, 290, 37}, kHelv12Bold, titleGreen(),
                 "Volume of a prism \r       = Area of cross-section x Length"),
            text("StaticText7", {372, 432, 295, 34}, kHelv12Bold, titleGreen(),
                 "Total surface area of a prism \r  = 2 x Area of cross-section + Area of sides"),
        },
        .firstMarker = "StaticText1",
        .steps = {
            /* 1 */ {{reveal("StaticText2")}, "StaticText2"},
            /* 2 */ {{reveal("StaticText3"), reveal("Rectangle3")}, "StaticText3"},
            /* 3 */ {{reveal("StaticText20")}, "StaticText20"},
            /* 4 */ {{reveal("StaticText21")}, "StaticText21"},
            /* 5 */ {{reveal("StaticText8")}, "StaticText8"},
            /* 6 */ {{reveal("StaticText6"), reveal("Rectangle4")}, "StaticText6"},
            /* 7 */ {{reveal("StaticText4")}, "StaticText4"},
            /* 8 */ {{reveal("StaticText10"),
                      drawOn("Canvas2", {draw::picture(&Pictures::Prism, 40, 15), draw::font({"Times", 12}),
                                         draw::text("A", 55, 55), draw::text("B", 58, 100), draw::text("C", 98, 102),
                                         draw::text("E", 115, 40), draw::text("F", 115, 77),
                                         draw::text("G", 151, 87)})},
                     "StaticText10"},
            /* 9 */ {{reveal("StaticText11"),
                      drawOn("Canvas2", {draw::font({"Times", 12}), draw::text("End", 20, 82), draw::line(40, 78, 70, 78),
                                         draw::text("End", 162, 62), draw::text("(Triangle EFG)", 162, 73),
                                         // The pointer to the far end: grey where it passes behind the prism.
                                         draw::line(139, 58, 160, 58), draw::colour(kGrey), draw::line(130, 58, 138, 58),
                                         draw::colour(black())})},
                     "StaticText11"},
            /* 10 */ {{reveal("StaticText12"),
                       drawOn("Canvas2", {draw::font({"Times", 12}), draw::text("Length", 120, 107),
                                          draw::line(120, 87, 128, 98)}),
                       reveal("Rectangle5")},
                      "StaticText12"},
            /* 11 */ {{reveal("StaticText5"), reveal("StaticText28"), reveal("StaticText29")}, "StaticText5"},
            /* 12 */ {{reveal("StaticText9")}, "StaticText9"},
            /* 13 */ {{reveal("StaticText18")}, "StaticText18"},
            /* 14 */ {{reveal("StaticText13"), reveal("Rectangle6")}, "StaticText13"},
            /* 15 */ {{reveal("StaticText7")}},
        },
        // The cuboid with its vertex letters, painted at every paint.
        .canvas1 = {draw::picture(&Pictures::Prism1, 60, 10)},
    };
    return page;
}
