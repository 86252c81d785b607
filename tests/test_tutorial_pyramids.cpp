// The teaching pages of pyramids and cones as the pupil meets them: the four help windows of
// worked examples 1 to 10 opened by class name, by "Help Me" during a sum and along the tour,
// their texts exactly as the program's documentation gives them (copied below), their controls
// in creation order with their hosts, the fractions, raised digits, π glyphs and root bars over
// the places they belong to, and the figures with their captions.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "session/module1.h"
#include "ui/toolkit/controls.h"
#include "support/test_support.h"
#include "tutorial/chain.h"
#include "tutorial/engine/page.h"
#include "tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QtTest>
#include <set>

using namespace toolkit;

namespace {

struct TextRow {
    const char* page;
    const char* control;
    const char* text;
};

// Problem and solution texts and headings, as documented.
const TextRow kTexts[] = {
    {"HelpWindow31", "StaticText1",
     "The height of a solid pyramid is 12.3 cm and VM = 13.5 cm. Its base is a square of side 11.2 cm. Find\r  (a) the volume and\r  (b) the surface area of the pyramid."},
    {"HelpWindow31", "StaticText2",
     "The volume of a solid pyramid is 25 cm . The area of its square base is 23.04 cm . Given that VM = 4 cm, find\r   (i) its height and\r  (ii) its total surface area."},
    {"HelpWindow31", "StaticText10",
     "The area of the four sides of a solid pyramid is 434 cm . Its height is 13.8 cm and its base is a square. Given that VM = 15.5 cm, calculate\r   (i) the length of its base and\r  (ii) its volume."},
    {"HelpWindow31", "StaticText5", "(a)  Volume of pyramid =    Base area x Height\r"},
    {"HelpWindow31", "StaticText36", "                                     =    x 11.2 x 11.2  x 12.3"},
    {"HelpWindow31", "StaticText52", "                                    = 514.304 \r                                    = 514.30 cm    (2 dec. places)   (Ans.)\r"},
    {"HelpWindow31", "StaticText21", "(b)  Surface area\t= Area of base + 4 sides"},
    {"HelpWindow31", "StaticText16", "                             = 11.2 x 11.2 + 4 x     x 11.2 x 13.5"},
    {"HelpWindow31", "StaticText31", "                            = 427.84 cm      (Answer)"},
    {"HelpWindow31", "StaticText7", "(i)     Base area x Height = Volume of pyramid"},
    {"HelpWindow31", "StaticText20",
     "             x 23.04 x Height = 25 \r                             Height = 25 x 3 ÷ 23.04\r                                        = 3.255\r                                        = 3.26 cm  (2 dec. places)  (Ans.)"},
    {"HelpWindow31", "StaticText18", "(ii)  Length of base = √23.04\r                               = 4.8 cm\r        Surface area\t = Area of base + 4 sides"},
    {"HelpWindow31", "StaticText26", "                                = 23.04 + 4 x     x 4.8 x 4"},
    {"HelpWindow31", "StaticText37", "                                = 61.44 cm      (Answer)"},
    {"HelpWindow31", "StaticText12", "(i)  4 x    x Length x 15.5 = Area of 4 sides\r"},
    {"HelpWindow31", "StaticText46", "            2 x Length x 15.5 = 434\r                             Length = 434 ÷ 2 ÷ 15.5\r                                         = 14 cm   (Answer)"},
    {"HelpWindow31", "StaticText14", "(ii)  Volume of pyramid =    Base area x Height\r"},
    {"HelpWindow31", "StaticText40", "                                     =    x 14 x 14  x 13.8"},
    {"HelpWindow31", "StaticText44", "                                     = 901.6 cm       (Answer)"},
    {"HelpWindow31", "StaticText41", "Example 1"},
    {"HelpWindow31", "StaticText4", "Example 2"},
    {"HelpWindow31", "StaticText8", "Solution 1"},
    {"HelpWindow31", "StaticText9", "Solution 2"},
    {"HelpWindow31", "StaticText11", "Example 3"},
    {"HelpWindow31", "StaticText13", "Solution 3"},

    {"HelpWindow32", "StaticText1",
     "The height of a solid rectangular pyramid is 11.7 cm. VM =12.1 cm, VN = 12.8 cm, \rAB = 10.4 cm and BC = 6.3 cm. Find\r  (a) its volume and\r  (b) its surface area."},
    {"HelpWindow32", "StaticText2",
     "The volume of a solid pyramid is 344 cm . Its base is a rectangle ABCD. AB =11.8 cm, \rBC = 8.1 cm, VM = 11.5 cm and VN = 12.3 cm. \rFind (i) its height and\r        (ii) its total surface area."},
    {"HelpWindow32", "StaticText5", "(a)  Volume of pyramid =    Base area x Height\r"},
    {"HelpWindow32", "StaticText36", "                                     =    x 10.4 x 6.3  x 11.7"},
    {"HelpWindow32", "StaticText52", "                                     = 255.528\r                                     = 255.53 cm    (2 dec. places)   (Ans.)\r"},
    {"HelpWindow32", "StaticText10", "(b)  Surface area\t= Area of base + 4 sides"},
    {"HelpWindow32", "StaticText27", "       = AB x BC + 2 x    x AB x VM + 2 x    x BC x VN"},
    {"HelpWindow32", "StaticText24", "         = 10.4 x 6.3 + 10.4 x 12.1 + 6.3 x 12.8"},
    {"HelpWindow32", "StaticText31", "   = 272 cm      (Answer)"},
    {"HelpWindow32", "StaticText7", "(i)     Base area x Height = Volume of pyramid"},
    {"HelpWindow32", "StaticText20",
     "      x 11.8 x 8.1 x Height = 344 \r                            Height = 344 x 3 ÷ 11.8 ÷ 8.1\r                                       = 10.797\r                                       = 10.80 cm  (2 dec. places)  (Ans.)"},
    {"HelpWindow32", "StaticText12", "(ii)  Surface area\t= Area of base + 4 sides"},
    {"HelpWindow32", "StaticText13", "        = 11.8 x 8.1 + 2 x    x 11.8 x 11.5 + 2 x    x 8.1 x 12.3"},
    {"HelpWindow32", "StaticText16", "   = 330.91 cm      (Answer)"},
    {"HelpWindow32", "StaticText41", "Example 4"},
    {"HelpWindow32", "StaticText4", "Example 5"},
    {"HelpWindow32", "StaticText8", "Solution 4"},
    {"HelpWindow32", "StaticText9", "Solution 5"},

    {"HelpWindow33", "StaticText1",
     "The diagram shows a solid triangular pyramid. Given that AB = 14 cm, BC = 7.9 cm, BD = 3.7 cm, CD = 16.1 cm and AM = 12 cm, find\r  (a) its volume and\r  (b) its surface area."},
    {"HelpWindow33", "StaticText2",
     "The volume of the solid triangular pyramid shown is 61 cm . Given that BC = 8.4 cm, \rBD = 3.6 cm, CD = 9.1 cm and AM = 11.8 cm, find\r  (a) its height, AB and\r  (b) its surface area."},
    {"HelpWindow33", "StaticText5", "(a)  Volume of pyramid =    Base area x Height\r"},
    {"HelpWindow33", "StaticText36", "                                    =    x    x 7.9 x 3.7 x 14"},
    {"HelpWindow33", "StaticText52", "                                   = 68.203\r                                   = 68.20 cm    (2 dec. places)   (Ans.)\r"},
    {"HelpWindow33", "StaticText10", "(b)  Surface area\t= Area of base + 3 sides"},
    {"HelpWindow33", "StaticText27", "         =    BC x BD +   BC x AB +   BD x AB +    CD x AM"},
    {"HelpWindow33", "StaticText24", "         =    (7.9 x 3.7 + 7.9 x 14 + 3.7 x 14 + 16.1 x 12)"},
    {"HelpWindow33", "StaticText31", "   = 192.415\r   = 192.42 cm     (2 dec places)   (Answer)"},
    {"HelpWindow33", "StaticText7", "(a)     Base area x Height = Volume of pyramid"},
    {"HelpWindow33", "StaticText20",
     "         x    x 8.4 x 3.6 x Height = 61 \r                           Height = 61 x 3 x 2 ÷ 8.4 ÷ 3.6\r                                      = 12.103                                   \r                                 AB = 12.10 cm  (2 dec. places)  (Ans.)"},
    {"HelpWindow33", "StaticText12", "(b)  Surface area\t= Area of base + 3 sides"},
    {"HelpWindow33", "StaticText13", "         =    BC x BD +   BC x AB +   BD x AB +    CD x AM"},
    {"HelpWindow33", "StaticText23", "         =    (8.4 x 3.6 + 8.4 x 12.1 + 3.6 x 12.1 + 9.1 x 11.8)"},
    {"HelpWindow33", "StaticText16", "   = 141.41 cm       (Answer)"},
    {"HelpWindow33", "StaticText41", "Example 6"},
    {"HelpWindow33", "StaticText4", "Example 7"},
    {"HelpWindow33", "StaticText8", "Solution 6"},
    {"HelpWindow33", "StaticText9", "Solution 7"},

    {"HelpWindow34", "StaticText1",
     "A solid cone has a base radius of 2.2 cm and height of 4.2 cm. Its slant height is 4.7 cm. Calculate\r  (a) its volume and\r  (b) its total surface area.\r(Take     = 3.142.)"},
    {"HelpWindow34", "StaticText2",
     "The volume of a cone is 528.6 cm . Given that its radius is 7 cm and its slant height is \r12.5 cm, find\r  (i) its height and\r (ii) its curved surface area.\r(Take     = 3.142.)"},
    {"HelpWindow34", "StaticText10",
     "The volume of a cone is 54.3 cm . Its height is 9 cm and its slant height is 9.3 cm, find\r  (i) its base radius and\r (ii) its total surface area.\r(Take     = 3.142.)"},
    {"HelpWindow34", "StaticText5", "(a)  Volume of cone =       r  h\r"},
    {"HelpWindow34", "StaticText36", "                               =     x 3.142 x 2.2   x 4.2"},
    {"HelpWindow34", "StaticText52", "                                = 21.290 \r                                = 21.29 cm    (2 dec. places)   (Ans.)\r"},
    {"HelpWindow34", "StaticText21", "(b)  Surface area\t= Area of base + Curved surface"},
    {"HelpWindow34", "StaticText16", "                            =    r   +    r l"},
    {"HelpWindow34", "StaticText31", "= 3.142 x 2.2   + 3.142 x 2.2 x 4.7\r= 47.695\r= 47.70 cm    (2 dec. places)     (Answer)"},
    {"HelpWindow34", "StaticText7", "(i)                         r  h = Volume of cone"},
    {"HelpWindow34", "StaticText20",
     "          x 3.142 x 7   x h = 528.6 \r                                  h = 528.6 x 3 ÷ 3.142 ÷ 7\r                          Height = 10.30 cm  (2 dec. places)  (Answer)"},
    {"HelpWindow34", "StaticText18", "(ii)  Curved surface area\t=    r l"},
    {"HelpWindow34", "StaticText35", "= 3.142 x 7 x 12.5\r= 274.925\r= 274.93 cm    (2 dec. places)     (Answer)"},
    {"HelpWindow34", "StaticText12", "(i)                        r  h = Volume of cone"},
    {"HelpWindow34", "StaticText46",
     "        x 3.142 x r   x 9 = 54.3\r                             r   = 54.3 x 3 ÷ 3.142 ÷ 9\r                               r = √54.3 x 3 ÷ 3.142 ÷ 9\r                     Radius = 2.40 cm (2 dec. places)    (Answer)"},
    {"HelpWindow34", "StaticText14", "(ii)  Total surface area =    r   +    r l"},
    {"HelpWindow34", "StaticText43", "= 3.142 x 2.4   + 3.142 x 2.4 x 9.3\r= 88.227\r= 88.23 cm    (2 dec. places)    (Answer)"},
    {"HelpWindow34", "StaticText41", "Example 8"},
    {"HelpWindow34", "StaticText4", "Example 9"},
    {"HelpWindow34", "StaticText8", "Solution 8"},
    {"HelpWindow34", "StaticText9", "Solution 9"},
    {"HelpWindow34", "StaticText11", "Example 10"},
    {"HelpWindow34", "StaticText13", "Solution 10"},
};

// Each window's controls in creation order; "Name@Host" for a control nested in a host.
struct OrderRow {
    const char* page;
    const char* order;  // blank-separated
};
const OrderRow kOrder[] = {
    {"HelpWindow31",
     "Rectangle3 StaticText2@Rectangle3 StaticText30@StaticText2 StaticText3@Rectangle3 Rectangle2 "
     "StaticText1@Rectangle2 Rectangle1 Canvas1@Rectangle1 CButton NextButton BackButton StaticText41 StaticText4 "
     "Rectangle4 StaticText5@Rectangle4 StaticText29@StaticText5 StaticText21@Rectangle4 StaticText28@Rectangle4 "
     "StaticText36@Rectangle4 StaticText50@StaticText36 StaticText51@Rectangle4 StaticText52 "
     "StaticText48@StaticText52 StaticText16@Rectangle4 StaticText33@StaticText16 StaticText31@Rectangle4 "
     "StaticText6@Rectangle4 StaticText53@Rectangle4 Rectangle5 StaticText7@Rectangle5 StaticText19@StaticText7 "
     "StaticText17@Rectangle5 StaticText32@Rectangle5 StaticText18@Rectangle5 StaticText26@Rectangle5 "
     "StaticText35@StaticText26 StaticText39@StaticText26 StaticText38@Rectangle5 StaticText8 StaticText9 "
     "Rectangle6 StaticText10@Rectangle6 StaticText22@Rectangle6 StaticText11 Rectangle7 StaticText12@Rectangle7 "
     "StaticText25@StaticText12 StaticText24@Rectangle7 StaticText14@Rectangle7 StaticText23@StaticText14 "
     "StaticText27@Rectangle7 StaticText40@Rectangle7 StaticText42@StaticText40 StaticText43@Rectangle7 "
     "StaticText44@Rectangle7 StaticText45@Rectangle7 StaticText46@Rectangle7 StaticText13 StaticText15 "
     "StaticText20 StaticText34@StaticText20 StaticText37 Line1"},
    {"HelpWindow32",
     "Rectangle3 StaticText2@Rectangle3 StaticText30@Rectangle3 Rectangle2 StaticText1@Rectangle2 Rectangle1 "
     "Canvas1@Rectangle1 CButton NextButton BackButton StaticText41 StaticText4 Rectangle4 StaticText5@Rectangle4 "
     "StaticText29@StaticText5 StaticText10@Rectangle4 StaticText28@Rectangle4 StaticText36@Rectangle4 "
     "StaticText50@StaticText36 StaticText51@Rectangle4 StaticText52 StaticText48@StaticText52 "
     "StaticText27@Rectangle4 StaticText53@StaticText27 StaticText6@StaticText27 StaticText31@Rectangle4 "
     "StaticText32@Rectangle4 StaticText11@Rectangle4 StaticText33@Rectangle4 Rectangle5 StaticText7@Rectangle5 "
     "StaticText19@StaticText7 StaticText17@Rectangle5 StaticText3@Rectangle5 StaticText12@Rectangle5 "
     "StaticText13@Rectangle5 StaticText14@StaticText13 StaticText21@StaticText13 StaticText16@Rectangle5 "
     "StaticText18@Rectangle5 StaticText22@Rectangle5 StaticText23@Rectangle5 StaticText8 StaticText9 StaticText15 "
     "StaticText20 StaticText34@StaticText20 StaticText24"},
    {"HelpWindow33",
     "Rectangle3 StaticText2@Rectangle3 StaticText30@StaticText2 Rectangle2 StaticText1@Rectangle2 Rectangle1 "
     "Canvas1@Rectangle1 CButton NextButton BackButton StaticText41 StaticText4 Rectangle4 StaticText5@Rectangle4 "
     "StaticText29@StaticText5 StaticText10@Rectangle4 StaticText28@Rectangle4 StaticText36@Rectangle4 "
     "StaticText50@StaticText36 StaticText25@StaticText36 StaticText51@Rectangle4 StaticText27@Rectangle4 "
     "StaticText53@StaticText27 StaticText6@StaticText27 StaticText35@StaticText27 StaticText38@StaticText27 "
     "StaticText31@Rectangle4 StaticText33@StaticText31 StaticText32@Rectangle4 StaticText11@Rectangle4 "
     "StaticText24@Rectangle4 StaticText40@StaticText24 StaticText26@Rectangle4 StaticText37@Rectangle4 "
     "StaticText39@Rectangle4 StaticText42@Rectangle4 Rectangle5 StaticText7@Rectangle5 StaticText19@StaticText7 "
     "StaticText17@Rectangle5 StaticText3@Rectangle5 StaticText43@Rectangle5 StaticText12@Rectangle5 "
     "StaticText13@Rectangle5 StaticText14@StaticText13 StaticText21@StaticText13 StaticText46@StaticText13 "
     "StaticText49@StaticText13 StaticText16@Rectangle5 StaticText18@Rectangle5 StaticText22@Rectangle5 "
     "StaticText23@Rectangle5 StaticText55@StaticText23 StaticText45@Rectangle5 StaticText47@Rectangle5 "
     "StaticText54@Rectangle5 StaticText56@Rectangle5 StaticText8 StaticText9 StaticText15 StaticText52 "
     "StaticText48@StaticText52 StaticText20 StaticText34@StaticText20 StaticText44@StaticText20"},
    {"HelpWindow34",
     "Rectangle3 StaticText2@Rectangle3 StaticText33@StaticText2 StaticText3@Rectangle3 Rectangle2 "
     "StaticText1@Rectangle2 StaticText47@StaticText1 Rectangle1 Canvas1@Rectangle1 CButton NextButton BackButton "
     "StaticText41 StaticText4 Rectangle4 StaticText5@Rectangle4 StaticText29@StaticText5 StaticText49@StaticText5 "
     "StaticText21@Rectangle4 StaticText28@Rectangle4 StaticText36@Rectangle4 StaticText50@StaticText36 "
     "StaticText51@Rectangle4 StaticText52@Rectangle4 StaticText48@StaticText52 StaticText16@Rectangle4 "
     "StaticText53@StaticText16 StaticText56@StaticText16 StaticText57@StaticText16 StaticText54@Rectangle4 "
     "StaticText55@Rectangle4 StaticText58@Rectangle4 Rectangle5 StaticText7@Rectangle5 StaticText19@StaticText7 "
     "StaticText30@StaticText7 StaticText17@Rectangle5 StaticText32@Rectangle5 StaticText59@Rectangle5 "
     "StaticText60@Rectangle5 StaticText18@Rectangle5 StaticText38@StaticText18 StaticText35@Rectangle5 "
     "StaticText62@StaticText35 StaticText8 StaticText9 Rectangle6 StaticText10@Rectangle6 "
     "StaticText26@StaticText10 StaticText22@Rectangle6 StaticText11 Rectangle7 StaticText46@Rectangle7 "
     "StaticText63@StaticText46 StaticText27@StaticText46 StaticText12@Rectangle7 StaticText25@StaticText12 "
     "StaticText37@StaticText12 StaticText24@Rectangle7 StaticText39@Rectangle7 StaticText61@Rectangle7 "
     "StaticText14@Rectangle7 StaticText40@StaticText14 StaticText42@StaticText14 StaticText23@StaticText14 "
     "StaticText45@Rectangle7 StaticText64@Rectangle7 StaticText13 StaticText15 StaticText31 "
     "StaticText6@StaticText31 StaticText20 StaticText34@StaticText20 StaticText65@StaticText20 StaticText43 "
     "StaticText44@StaticText43 Line1"},
};

// An overlay and the place it belongs to: on `line` of `host` (lines as shown), right after the
// first `before` (a raised digit), or in the run of blanks that follows `before` (a fraction's
// digits, a π glyph).
enum class Place { Raised, InGap };
struct OverlayRow {
    const char* page;
    const char* overlay;
    const char* host;
    int line;
    const char* before;
    Place place;
};
constexpr Place R = Place::Raised;
constexpr Place G = Place::InGap;
const OverlayRow kOverlays[] = {
    {"HelpWindow31", "StaticText3", "StaticText2", 0, "25 cm", R},
    {"HelpWindow31", "StaticText30", "StaticText2", 1, "23.04 cm", R},
    {"HelpWindow31", "StaticText22", "StaticText10", 0, "434 cm", R},
    {"HelpWindow31", "StaticText48", "StaticText52", 1, "514.30 cm", R},
    {"HelpWindow31", "StaticText53", "StaticText31", 0, "427.84 cm", R},
    {"HelpWindow31", "StaticText39", "StaticText37", 0, "61.44 cm", R},
    {"HelpWindow31", "StaticText45", "StaticText44", 0, "901.6 cm", R},
    {"HelpWindow31", "StaticText28", "StaticText5", 0, "=", G},
    {"HelpWindow31", "StaticText29", "StaticText5", 0, "=", G},
    {"HelpWindow31", "StaticText51", "StaticText36", 0, "=", G},
    {"HelpWindow31", "StaticText50", "StaticText36", 0, "=", G},
    {"HelpWindow31", "StaticText6", "StaticText16", 0, "4 x", G},
    {"HelpWindow31", "StaticText33", "StaticText16", 0, "4 x", G},
    {"HelpWindow31", "StaticText17", "StaticText7", 0, "(i)", G},
    {"HelpWindow31", "StaticText19", "StaticText7", 0, "(i)", G},
    {"HelpWindow31", "StaticText32", "StaticText20", 0, "", G},
    {"HelpWindow31", "StaticText34", "StaticText20", 0, "", G},
    {"HelpWindow31", "StaticText38", "StaticText26", 0, "4 x", G},
    {"HelpWindow31", "StaticText35", "StaticText26", 0, "4 x", G},
    {"HelpWindow31", "StaticText24", "StaticText12", 0, "4 x", G},
    {"HelpWindow31", "StaticText25", "StaticText12", 0, "4 x", G},
    {"HelpWindow31", "StaticText27", "StaticText14", 0, "=", G},
    {"HelpWindow31", "StaticText23", "StaticText14", 0, "=", G},
    {"HelpWindow31", "StaticText43", "StaticText40", 0, "=", G},
    {"HelpWindow31", "StaticText42", "StaticText40", 0, "=", G},

    {"HelpWindow32", "StaticText30", "StaticText2", 0, "344 cm", R},
    {"HelpWindow32", "StaticText48", "StaticText52", 1, "255.53 cm", R},
    {"HelpWindow32", "StaticText33", "StaticText31", 0, "272 cm", R},
    {"HelpWindow32", "StaticText23", "StaticText16", 0, "330.91 cm", R},
    {"HelpWindow32", "StaticText28", "StaticText5", 0, "=", G},
    {"HelpWindow32", "StaticText29", "StaticText5", 0, "=", G},
    {"HelpWindow32", "StaticText51", "StaticText36", 0, "=", G},
    {"HelpWindow32", "StaticText50", "StaticText36", 0, "=", G},
    {"HelpWindow32", "StaticText32", "StaticText27", 0, "2 x", G},
    {"HelpWindow32", "StaticText53", "StaticText27", 0, "2 x", G},
    {"HelpWindow32", "StaticText11", "StaticText27", 0, "VM + 2 x", G},
    {"HelpWindow32", "StaticText6", "StaticText27", 0, "VM + 2 x", G},
    {"HelpWindow32", "StaticText17", "StaticText7", 0, "(i)", G},
    {"HelpWindow32", "StaticText19", "StaticText7", 0, "(i)", G},
    {"HelpWindow32", "StaticText3", "StaticText20", 0, "", G},
    {"HelpWindow32", "StaticText34", "StaticText20", 0, "", G},
    {"HelpWindow32", "StaticText18", "StaticText13", 0, "2 x", G},
    {"HelpWindow32", "StaticText14", "StaticText13", 0, "2 x", G},
    {"HelpWindow32", "StaticText22", "StaticText13", 0, "11.5 + 2 x", G},
    {"HelpWindow32", "StaticText21", "StaticText13", 0, "11.5 + 2 x", G},

    {"HelpWindow33", "StaticText30", "StaticText2", 1, "61 cm", R},
    {"HelpWindow33", "StaticText48", "StaticText52", 1, "68.20 cm", R},
    {"HelpWindow33", "StaticText33", "StaticText31", 1, "192.42 cm", R},
    {"HelpWindow33", "StaticText45", "StaticText16", 0, "141.41 cm", R},
    {"HelpWindow33", "StaticText28", "StaticText5", 0, "=", G},
    {"HelpWindow33", "StaticText29", "StaticText5", 0, "=", G},
    {"HelpWindow33", "StaticText51", "StaticText36", 0, "=", G},
    {"HelpWindow33", "StaticText50", "StaticText36", 0, "=", G},
    {"HelpWindow33", "StaticText26", "StaticText36", 0, "=    x", G},
    {"HelpWindow33", "StaticText25", "StaticText36", 0, "=    x", G},
    {"HelpWindow33", "StaticText37", "StaticText27", 0, "=", G},
    {"HelpWindow33", "StaticText35", "StaticText27", 0, "=", G},
    {"HelpWindow33", "StaticText32", "StaticText27", 0, "BD +", G},
    {"HelpWindow33", "StaticText53", "StaticText27", 0, "BD +", G},
    {"HelpWindow33", "StaticText39", "StaticText27", 0, "BC x AB +", G},
    {"HelpWindow33", "StaticText38", "StaticText27", 0, "BC x AB +", G},
    {"HelpWindow33", "StaticText11", "StaticText27", 0, "BD x AB +", G},
    {"HelpWindow33", "StaticText6", "StaticText27", 0, "BD x AB +", G},
    {"HelpWindow33", "StaticText42", "StaticText24", 0, "=", G},
    {"HelpWindow33", "StaticText40", "StaticText24", 0, "=", G},
    {"HelpWindow33", "StaticText17", "StaticText7", 0, "(a)", G},
    {"HelpWindow33", "StaticText19", "StaticText7", 0, "(a)", G},
    {"HelpWindow33", "StaticText3", "StaticText20", 0, "", G},
    {"HelpWindow33", "StaticText34", "StaticText20", 0, "", G},
    {"HelpWindow33", "StaticText43", "StaticText20", 0, "x", G},
    {"HelpWindow33", "StaticText44", "StaticText20", 0, "x", G},
    {"HelpWindow33", "StaticText47", "StaticText13", 0, "=", G},
    {"HelpWindow33", "StaticText46", "StaticText13", 0, "=", G},
    {"HelpWindow33", "StaticText18", "StaticText13", 0, "BD +", G},
    {"HelpWindow33", "StaticText14", "StaticText13", 0, "BD +", G},
    {"HelpWindow33", "StaticText54", "StaticText13", 0, "BC x AB +", G},
    {"HelpWindow33", "StaticText49", "StaticText13", 0, "BC x AB +", G},
    {"HelpWindow33", "StaticText22", "StaticText13", 0, "BD x AB +", G},
    {"HelpWindow33", "StaticText21", "StaticText13", 0, "BD x AB +", G},
    {"HelpWindow33", "StaticText56", "StaticText23", 0, "=", G},
    {"HelpWindow33", "StaticText55", "StaticText23", 0, "=", G},

    {"HelpWindow34", "StaticText3", "StaticText2", 0, "528.6 cm", R},
    {"HelpWindow34", "StaticText22", "StaticText10", 0, "54.3 cm", R},
    {"HelpWindow34", "StaticText48", "StaticText52", 1, "21.29 cm", R},
    {"HelpWindow34", "StaticText6", "StaticText31", 2, "47.70 cm", R},
    {"HelpWindow34", "StaticText62", "StaticText35", 2, "274.93 cm", R},
    {"HelpWindow34", "StaticText44", "StaticText43", 2, "88.23 cm", R},
    {"HelpWindow34", "StaticText65", "StaticText20", 1, "3.142 ÷ 7", R},
    {"HelpWindow34", "StaticText54", "StaticText5", 0, "r", R},
    {"HelpWindow34", "StaticText55", "StaticText36", 0, "2.2", R},
    {"HelpWindow34", "StaticText58", "StaticText16", 0, "r", R},
    {"HelpWindow34", "StaticText53", "StaticText31", 0, "2.2", R},
    {"HelpWindow34", "StaticText59", "StaticText7", 0, "r", R},
    {"HelpWindow34", "StaticText60", "StaticText20", 0, "7", R},
    {"HelpWindow34", "StaticText39", "StaticText12", 0, "r", R},
    {"HelpWindow34", "StaticText61", "StaticText46", 0, "x r", R},
    {"HelpWindow34", "StaticText63", "StaticText46", 1, "r", R},
    {"HelpWindow34", "StaticText45", "StaticText14", 0, "=    r", R},
    {"HelpWindow34", "StaticText23", "StaticText43", 0, "2.4", R},
    {"HelpWindow34", "StaticText47", "StaticText1", 5, "(Take", G},
    {"HelpWindow34", "StaticText33", "StaticText2", 5, "(Take", G},
    {"HelpWindow34", "StaticText26", "StaticText10", 4, "(Take", G},
    {"HelpWindow34", "StaticText28", "StaticText5", 0, "=", G},
    {"HelpWindow34", "StaticText29", "StaticText5", 0, "=", G},
    {"HelpWindow34", "StaticText49", "StaticText5", 0, "=", G},
    {"HelpWindow34", "StaticText51", "StaticText36", 0, "=", G},
    {"HelpWindow34", "StaticText50", "StaticText36", 0, "=", G},
    {"HelpWindow34", "StaticText56", "StaticText16", 0, "=", G},
    {"HelpWindow34", "StaticText57", "StaticText16", 0, "+", G},
    {"HelpWindow34", "StaticText17", "StaticText7", 0, "(i)", G},
    {"HelpWindow34", "StaticText19", "StaticText7", 0, "(i)", G},
    {"HelpWindow34", "StaticText30", "StaticText7", 0, "(i)", G},
    {"HelpWindow34", "StaticText32", "StaticText20", 0, "", G},
    {"HelpWindow34", "StaticText34", "StaticText20", 0, "", G},
    {"HelpWindow34", "StaticText38", "StaticText18", 0, "=", G},
    {"HelpWindow34", "StaticText24", "StaticText12", 0, "(i)", G},
    {"HelpWindow34", "StaticText25", "StaticText12", 0, "(i)", G},
    {"HelpWindow34", "StaticText37", "StaticText12", 0, "(i)", G},
    {"HelpWindow34", "StaticText64", "StaticText46", 0, "", G},
    {"HelpWindow34", "StaticText27", "StaticText46", 0, "", G},
    {"HelpWindow34", "StaticText40", "StaticText14", 0, "=", G},
    {"HelpWindow34", "StaticText42", "StaticText14", 0, "+", G},
};

const char* const kHelpWindows[] = {"HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"};

QString expand(const char* text) { return QString::fromUtf8(text); }

Window* page(const QString& name) { return registry::findByClassName(name); }
Window* page(const char* name) { return page(QString::fromLatin1(name)); }

QStringList openPages() {
    QStringList out;
    for (const QString& name : tutorial::chain::allPages())
        if (page(name)) out << name;
    for (const char* extra : {"DetailsWindow"})
        if (page(extra)) out << QString::fromLatin1(extra);
    return out;
}

// Lets the closed windows go, as the event loop would.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeAll() {
    for (const QString& name : openPages()) page(name)->Close();
    settle();
}

Window& open(const char* name) {
    if (!page(name)) {
        closeAll();
        tutorial::openPage(QString::fromLatin1(name));
    }
    return *page(name);
}

bool shown(const Window& w, const char* name) {
    Control* c = w.findControl(QString::fromLatin1(name));
    return c && c->widget() && !c->widget()->isHidden();
}

// Which of Back, Close and Next a page offers, as "BCN" with a dash for each one hidden.
QString offers(const char* pageName) {
    const Window* w = page(pageName);
    if (!w) return QStringLiteral("closed");
    return QString::fromLatin1(shown(*w, "BackButton") ? "B" : "-") + (shown(*w, "CButton") ? "C" : "-") +
           (shown(*w, "NextButton") ? "N" : "-");
}

void push(const char* pageName, const char* button) {
    Window* w = page(pageName);
    QVERIFY2(w, pageName);
    auto& b = w->get<PushButton>(QString::fromLatin1(button));
    QVERIFY2(!b.isHidden(), qPrintable(QString::fromLatin1(pageName) + QLatin1Char('.') + QLatin1String(button)));
    QTest::mouseClick(&b, Qt::LeftButton);
    settle();
}

void tick(const std::vector<int>& topics) {
    auto& main = *find<Window1>();
    for (int k = 1; k <= 10; ++k) {
        const bool on = std::find(topics.begin(), topics.end(), k) != topics.end();
        main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(on);
    }
}

QPoint windowPos(const Window& w, const char* name) {
    QWidget* c = w.findControl(QString::fromLatin1(name))->widget();
    return c->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
}

// A piece of a label's shown line in window x, the run of blanks after it, and the line's
// top and baseline.
struct Span {
    bool found = false;
    double start = 0, end = 0, gapEnd = 0, baseline = 0, lineTop = 0;
};
Span spanOf(const Window& w, const char* labelName, int line, const QString& piece) {
    const auto& label = w.get<TextLabel>(QString::fromLatin1(labelName));
    const auto lines = label.shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    QString text = lines[static_cast<std::size_t>(line)].text;
    text.replace(QLatin1Char('\t'), QLatin1Char(' '));  // a tab shows one blank wide
    const auto at = text.indexOf(piece);
    if (at < 0) return {};
    auto gap = at + piece.size();
    while (gap < text.size() && text[gap] == QLatin1Char(' ')) ++gap;
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QFont f = plain.font();
    const QPoint origin = windowPos(w, labelName);
    const double x0 = origin.x() + lines[static_cast<std::size_t>(line)].x;
    Span s;
    s.found = true;
    s.start = x0 + text_layout::width(text.left(at), f);
    s.end = x0 + text_layout::width(text.left(at + piece.size()), f);
    s.gapEnd = x0 + text_layout::width(text.left(gap), f);
    s.baseline = origin.y() + lines[static_cast<std::size_t>(line)].baseline;
    s.lineTop = origin.y() + 12.0 * line;
    return s;
}

// Where an overlay's glyphs lie across, in window x.
std::pair<double, double> glyphExtent(const Window& w, const char* name) {
    const auto& label = w.get<TextLabel>(QString::fromLatin1(name));
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QString text = label.text().trimmed();
    const double width = text_layout::width(text, plain.font());
    const QPoint at = windowPos(w, name);
    if (label.alignment() == Align::Centre) {
        const double centre = at.x() + label.width() / 2.0;
        return {centre - width / 2, centre + width / 2};
    }
    return {double(at.x()), at.x() + width};
}

// The part of `shown` that differs from the figure's picture drawn alone at (0, 0).
QRect differenceFromPicture(const QImage& shownImage, const QImage& picture) {
    QRect diff;
    for (int y = 0; y < shownImage.height(); ++y)
        for (int x = 0; x < shownImage.width(); ++x) {
            const QRgb expected = (x < picture.width() && y < picture.height()) ? picture.pixel(x, y) : 0u;
            const QRgb got = shownImage.pixel(x, y);
            if (qAlpha(expected) == 0 && qAlpha(got) == 0) continue;
            if (got != expected) diff |= QRect(x, y, 1, 1);
        }
    return diff;
}

// The draws of one sum of pyramids and cones made in the main window: the topic draw, then the
// first and second sizes, the height and the question type selector (one question type for
// each whole selector value at the Average level, for each three at the Easy level).
std::vector<double> pyramidSumDraws(double selector) {
    return {0.0, (5 * 10 - 15) / 140.0, (3.5 * 10 - 15) / 110.0, (7 * 10 - 20) / 140.0, selector / 10};
}

// A fresh main window, as the program starts.
Window1& freshMainWindow() {
    if (Window1* old = find<Window1>()) {
        Module1::switch_ = 1;  // quitting confirmed: the window may close
        old->Close();
        settle();
    }
    Module1::moduleStart();
    auto& main = show<Window1>();
    return main;
}

} // namespace

class TutorialPyramidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::registerMapping();
        Module1::moduleStart();
        testing_support::useScratchResources();
        show<Window1>();
    }

    void cleanup() {
        closeAll();
        Module1::moduleStart();
        tick({});
    }

    void helpWindowsAreDialogsOfTheirTopic() {
        const std::pair<const char*, int> counts[] = {
            {"HelpWindow31", 63}, {"HelpWindow32", 48}, {"HelpWindow33", 65}, {"HelpWindow34", 77}};
        for (const auto& [name, count] : counts) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            Window& w = open(name);
            QVERIFY(w.isVisible());
            QCOMPARE(w.windowTitle(), QStringLiteral("Quadrivolumetta"));
            QCOMPARE(w.size(), QSize(680, 510));
            QCOMPARE(w.minimumSize(), w.maximumSize());
            QCOMPARE(w.windowModality(), Qt::ApplicationModal);
            QVERIFY(!w.backgroundColor().isValid());
            QCOMPARE(static_cast<int>(w.controls().size()), count);
            const auto& title = w.get<TextLabel>(QStringLiteral("StaticText15"));
            QCOMPARE(title.text(), QStringLiteral("Pyramids and Cones"));
            QCOMPARE(title.shownLines().size(), std::size_t(1));
            QCOMPARE(windowPos(w, "StaticText15"), QPoint(258, 4));
            // No button is the default or the cancel button: Return and Escape push none.
            for (const char* b : {"BackButton", "CButton", "NextButton"}) {
                const auto& button = w.get<PushButton>(QString::fromLatin1(b));
                QVERIFY(!button.isDefault() && !button.autoDefault());
            }
            closeAll();
        }
    }

    void helpWindowTextsAreExact() {
        for (const TextRow& row : kTexts) {
            const auto* label = open(row.page).control<TextLabel>(QString::fromLatin1(row.control));
            QVERIFY2(label, row.control);
            QCOMPARE(label->text(), expand(row.text));
        }
    }

    // The working lines never wrap: each stored line shows as one line, "(Ans.)" and all.
    void solutionLinesShowWhole() {
        QStringList wrapped;
        for (const TextRow& row : kTexts) {
            if (QByteArray(row.control) == "StaticText1" || QByteArray(row.control) == "StaticText2" ||
                QByteArray(row.control) == "StaticText10" || QString::fromUtf8(row.text).startsWith(QLatin1String("Example")) ||
                QString::fromUtf8(row.text).startsWith(QLatin1String("Solution")))
                continue;
            const auto& label = open(row.page).get<TextLabel>(QString::fromLatin1(row.control));
            const qsizetype expected = label.text().split(QLatin1Char('\r')).size();
            if (static_cast<qsizetype>(label.shownLines().size()) != expected)
                wrapped << QStringLiteral("%1.%2").arg(QLatin1String(row.page), QLatin1String(row.control));
        }
        QCOMPARE(wrapped, QStringList{});
    }

    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("order");
        for (const OrderRow& r : kOrder) QTest::newRow(r.page) << QString::fromLatin1(r.page) << QString::fromLatin1(r.order);
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QString, order);
        const Window& w = open(qPrintable(pageName));
        QStringList names, expectedNames;
        for (Control* c : w.controls()) names << c->name();
        for (const QString& item : order.split(QLatin1Char(' '))) expectedNames << item.section(QLatin1Char('@'), 0, 0);
        QCOMPARE(names, expectedNames);
        for (const QString& item : order.split(QLatin1Char(' '))) {
            const QString name = item.section(QLatin1Char('@'), 0, 0);
            const QString host = item.section(QLatin1Char('@'), 1, 1);
            QWidget* parent = w.findControl(name)->widget()->parentWidget();
            if (host.isEmpty()) QVERIFY2(parent == &w, qPrintable(name));
            else QCOMPARE(parent->objectName(), host);
        }
    }

    // A raised digit starts where its unit or letter ends, its top at or a little above the top
    // of its line; a fraction's digits and a π glyph lie within the run of blanks left for them.
    void overlaysSitOverTheirPlaces_data() {
        QTest::addColumn<int>("row");
        for (std::size_t i = 0; i < std::size(kOverlays); ++i)
            QTest::addRow("%s %s", kOverlays[i].page, kOverlays[i].overlay) << static_cast<int>(i);
    }
    void overlaysSitOverTheirPlaces() {
        QFETCH(int, row);
        const OverlayRow& r = kOverlays[row];
        const Window& w = open(r.page);
        QVERIFY2(shown(w, r.overlay) && w.findControl(QString::fromLatin1(r.overlay))->widget()->isVisible(), r.overlay);
        const Span s = spanOf(w, r.host, r.line, QString::fromUtf8(r.before));
        QVERIFY2(s.found, "the text before the overlay is on its line");
        const QPoint at = windowPos(w, r.overlay);
        const auto [left, right] = glyphExtent(w, r.overlay);
        const QString where = QStringLiteral("glyphs %1..%2 (top %3); text ends %4, blanks to %5, line top %6")
                                  .arg(left).arg(right).arg(at.y()).arg(s.end).arg(s.gapEnd).arg(s.lineTop);
        if (r.place == Place::Raised) {
            QVERIFY2(std::abs(left - s.end) <= 2.0, qPrintable(where));
            QVERIFY2(at.y() <= s.lineTop && at.y() >= s.lineTop - 3, qPrintable(where));
        } else {
            QVERIFY2(s.gapEnd - s.end >= 3.0, qPrintable(where));  // there is a run of blanks
            QVERIFY2(left >= s.end - 1.5 && right <= s.gapEnd + 1.5, qPrintable(where));
            const auto& label = w.get<TextLabel>(QString::fromLatin1(r.overlay));
            if (label.text() == QStringLiteral("π"))
                QVERIFY2(at.y() >= s.lineTop && at.y() <= s.lineTop + 2, qPrintable(where));
        }
    }

    // The bar of a root sign spans what stands under the root, just above it.
    void rootBarsCoverTheirDigits_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("digits");
        QTest::newRow("HW31 √23.04") << "HelpWindow31" << "StaticText18" << 0 << "23.04";
        QTest::newRow("HW34 √(54.3 x 3 ÷ 3.142 ÷ 9)") << "HelpWindow34" << "StaticText46" << 2
                                                      << QString::fromUtf8("54.3 x 3 ÷ 3.142 ÷ 9");
    }
    void rootBarsCoverTheirDigits() {
        QFETCH(QString, pageName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, digits);
        const Window& w = open(qPrintable(pageName));
        const Span s = spanOf(w, qPrintable(host), line, digits);
        QVERIFY(s.found);
        const auto& bar = w.get<LineShape>(QStringLiteral("Line1"));
        const QLine onWindow = bar.line().translated(bar.parentWidget()->mapTo(const_cast<Window*>(&w), QPoint(0, 0)));
        const QString where = QStringLiteral("bar %1..%2 at %3; digits %4..%5, baseline %6")
                                  .arg(onWindow.x1()).arg(onWindow.x2()).arg(onWindow.y1())
                                  .arg(s.start).arg(s.end).arg(s.baseline);
        QVERIFY2(std::abs(onWindow.x1() - s.start) <= 2.0 && std::abs(onWindow.x2() - s.end) <= 2.0, qPrintable(where));
        const QFontMetricsF fm(w.get<TextLabel>(host).textStyle().font());
        QVERIFY2(onWindow.y1() < s.baseline - fm.capHeight() && onWindow.y1() >= s.baseline - fm.capHeight() - 4,
                 qPrintable(where));
        QVERIFY2(onWindow.y1() >= s.baseline - 13, qPrintable(where));  // no higher than the line's top
    }

    // "Help Me" during a practice: the window of the help number offers Close alone, and Close
    // leaves only the main window.
    void helpNumbersOpenTheirWindowWithCloseOnly() {
        for (int n = 31; n <= 34; ++n) {
            Module1::w = n;
            Module1::N = 1;
            Module1::Check = 0;
            const QByteArray name = QByteArray("HelpWindow") + QByteArray::number(n);
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(offers(name), QStringLiteral("-C-"));
            push(name, "CButton");
            QVERIFY(openPages().isEmpty());
            QVERIFY(find<Window1>());
        }
    }

    // Inside the topic Next and Back walk the four windows one at a time, each built afresh
    // and offering Back, Close and Next.
    void theHelpWindowsWalkForwardAndBack() {
        Module1::w = 0;
        Module1::Check = 0;
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow31")));
        for (int i = 0; i + 1 < 4; ++i) {
            QCOMPARE(offers(kHelpWindows[i]), QStringLiteral("BCN"));
            push(kHelpWindows[i], "NextButton");
            QCOMPARE(openPages(), QStringList{QString::fromLatin1(kHelpWindows[i + 1])});
        }
        for (int i = 3; i > 0; --i) {
            QCOMPARE(offers(kHelpWindows[i]), QStringLiteral("BCN"));
            push(kHelpWindows[i], "BackButton");
            QCOMPARE(openPages(), QStringList{QString::fromLatin1(kHelpWindows[i - 1])});
        }
    }

    // HelpWindow34 offers Next only while the spheres take part in the tour; Next leads there
    // without a test (the spheres' page is not in the program yet, so nothing opens).
    void theLastHelpWindowOffersNextOnlyTowardsTheSpheres() {
        Module1::w = 0;
        const struct {
            int check;
            std::vector<int> ticked;
            const char* offered;
        } cases[] = {{0, {}, "BCN"}, {1, std::vector<int>{9}, "BC-"}, {1, {9, 10}, "BCN"}, {1, std::vector<int>{10}, "BCN"},
                     {1, {1, 8, 9}, "BC-"}};
        for (const auto& c : cases) {
            Module1::Check = c.check;
            tick(c.ticked);
            QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow34")));
            QCOMPARE(offers("HelpWindow34"), QString::fromLatin1(c.offered));
            closeAll();
        }
        Module1::Check = 0;
        tick({});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow34")));
        const QString next = tutorial::chain::nextTarget(QStringLiteral("HelpWindow34"), 1, [](int) { return false; });
        QCOMPARE(next, QStringLiteral("Revision10"));
        push("HelpWindow34", "NextButton");
        QVERIFY(!page("HelpWindow34"));
        QCOMPARE(openPages(), tutorial::pageExists(QStringLiteral("Revision10")) ? QStringList{"Revision10"} : QStringList{});
    }

    // "Help Me" during a sum of each question type of pyramids and cones, at both levels, opens
    // the help window of that kind of sum with Close alone.
    void helpMeDuringEachKindOfSum_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("window");
        const char* const average[] = {"HelpWindow31", "HelpWindow31", "HelpWindow31", "HelpWindow32", "HelpWindow32",
                                       "HelpWindow33", "HelpWindow33", "HelpWindow34", "HelpWindow34", "HelpWindow34"};
        for (int k = 0; k < 10; ++k)
            QTest::addRow("Average type %d", k + 1) << false << k + 0.5 << QString::fromLatin1(average[k]);
        QTest::newRow("Easy square pyramid") << true << 1.5 << "HelpWindow31";
        QTest::newRow("Easy rectangular pyramid") << true << 4.5 << "HelpWindow32";
        QTest::newRow("Easy triangular pyramid") << true << 7.5 << "HelpWindow33";
        QTest::newRow("Easy cone") << true << 9.5 << "HelpWindow34";
    }
    void helpMeDuringEachKindOfSum() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, window);
        Window1& main = freshMainWindow();
        QTest::keyClicks(&main.get<TextField>(QStringLiteral("NameField")), QStringLiteral("Ann"));
        QTest::mouseClick(&main.get<CheckBox>(QStringLiteral("CheckBox2"), 9), Qt::LeftButton, {}, QPoint(5, 5));
        main.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(easy ? 1 : 0);
        testing_support::scriptDraws(pyramidSumDraws(selector));
        main.get<PushButton>(QStringLiteral("StartButton")).Push();
        QCOMPARE(Module1::N, 1);
        QCOMPARE(QStringLiteral("HelpWindow%1").arg(Module1::w), window);
        QCOMPARE(main.get<PushButton>(QStringLiteral("HelpButton")).caption(), QStringLiteral("Help Me"));
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(openPages(), QStringList{window});
        QCOMPARE(offers(qPrintable(window)), QStringLiteral("-C-"));
        QCOMPARE(Module1::HelpUse, 1);
        push(qPrintable(window), "CButton");
        QVERIFY(openPages().isEmpty());
        freshMainWindow();
    }

    // Each figure is its picture at (0, 0); HelpWindow33 writes "Height" over it and
    // HelpWindow34 the letters h, r (upright) and l (italic), each at its place.
    void figures() {
        const struct {
            const char* page;
            Picture (*picture)();
            std::vector<QRect> captions;  // the boxes the captions' ink lies in
        } figures[] = {
            {"HelpWindow31", &Pictures::Pyramid1, {}},
            {"HelpWindow32", &Pictures::Pyramid2, {}},
            {"HelpWindow33", &Pictures::Pyramid3, {QRect(10, 33, 32, 13)}},
            {"HelpWindow34", &Pictures::Cone1, {QRect(63, 43, 8, 12), QRect(40, 64, 7, 10), QRect(34, 32, 6, 13)}},
        };
        for (const auto& f : figures) {
            auto& area = open(f.page).get<DrawingArea>(QStringLiteral("Canvas1"));
            QCOMPARE(area.size(), QSize(120, 98));
            const QImage shownImage = area.rendered();
            const QImage& pic = *f.picture();
            const QRect diff = differenceFromPicture(shownImage, pic);
            if (f.captions.empty()) {
                QVERIFY2(diff.isEmpty(), f.page);
                continue;
            }
            QRect all;
            for (const QRect& c : f.captions) {
                all |= c;
                QVERIFY2(differenceFromPicture(shownImage.copy(c), pic.copy(c)).isValid(), f.page);  // ink here
            }
            QVERIFY2(all.contains(diff), qPrintable(QStringLiteral("%1: drawn over %2,%3 %4x%5").arg(QLatin1String(f.page))
                                                      .arg(diff.x()).arg(diff.y()).arg(diff.width()).arg(diff.height())));
            // A repaint draws the same again, the letters upright where they were.
            QCOMPARE(area.rendered(), shownImage);
        }
    }
};

QTEST_MAIN(TutorialPyramidsTest)
#include "test_tutorial_pyramids.moc"
