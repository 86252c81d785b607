// The teaching pages of pyramids and cones as the pupil meets them: the revision page with its
// twenty reveal steps, its figures and the link to the details window; the details window; the
// four help windows of worked examples 1 to 10, opened by class name, by "Help Me" during a sum
// and along the tour. Their texts word for word with blanks and line breaks counted, their
// controls in creation order with their hosts, the fractions, raised digits, π
// glyphs and root bars over the places they belong to, and the figures with their captions.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "session/module1.h"
#include "ui/toolkit/controls.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QtTest>
#include <set>

using namespace toolkit;
using namespace page_checks;

namespace {

// Problem and solution texts and headings, word for word, blanks counted.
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
    {"Revision9", "StaticText1", "Consider a pyramid with a rectangle ABCD as its base."},
    {"Revision9", "StaticText2", "This is a rectangular pyramid."},
    {"Revision9", "StaticText3", "Volume of pyramid =    Vol. of cuboid of same height\r                              "},
    {"Revision9", "StaticText20", "=    x Length x Breadth x Height\r                              "},
    {"Revision9", "StaticText21", "=    x Base area x Height\r                              "},
    {"Revision9", "StaticText8", "Volume of a pyramid =   Base area x Height"},
    {"Revision9", "StaticText6", "Total surface area of pyramid"},
    {"Revision9", "StaticText35", "= Area of base + Area of 4 triangles"},
    {"Revision9", "StaticText4", "= AB x BC + 2 x    x AB x VM + 2 x    x BC x VN"},
    {"Revision9", "StaticText40", "= AB x BC + AB x VM + BC x VN"},
    {"Revision9", "StaticText9", "Surface area of pyramid \r        = Area of base + Area of slant sides"},
    {"Revision9", "StaticText10", "Consider a right circular cone, radius r."},
    {"Revision9", "StaticText11", "The curved surface of the cone is a sector of a circle.\r"},
    {"Revision9", "StaticText5", "Volume of cone =    Vol. of cylinder of same height\r                              "},
    {"Revision9", "StaticText12", "=    x Base area x Height\r                              "},
    {"Revision9", "StaticText18", "=       r  h\r                              "},
    {"Revision9", "StaticText7", "Volume of a cone =      r  h"},
    {"Revision9", "StaticText51", "Area of curved surface of cone = Area of sector VAPB"},
    {"Revision9", "StaticText53", "=    r"},
    {"Revision9", "StaticText59", " More..."},
    {"Revision9", "StaticText13", "Total surface area of a closed or solid cone\r        = Area of circular base + Area of curved surface"},
    {"Revision9", "StaticText34", "=    r   +    r"},
    {"Revision9", "StaticText46", "Total surface area of a cone =    r   +    r"},

    {"DetailsWindow", "StaticText1", "The curved surface of the cone = The sector VAPB"},
    {"DetailsWindow", "StaticText42", "(VA, the radius of the sector is joined to VB to form the curved surface.)"},
    {"DetailsWindow", "StaticText3", "Length of arc APB = Circumference of base of cone"},
    {"DetailsWindow", "StaticText4", "= 2   r"},
    {"DetailsWindow", "StaticText51", "Length of arc APB =        x 2   "},
    {"DetailsWindow", "StaticText10", "  x  "},
    {"DetailsWindow", "StaticText44", "[Refer to Arcs and Sectors.]"},
    {"DetailsWindow", "StaticText47", "[The radius of the sector is   .]"},
    {"DetailsWindow", "StaticText43", "Therefore,"},
    {"DetailsWindow", "StaticText5", "2   r =       x 2   "},
    {"DetailsWindow", "StaticText34", "r =        x    "},
    {"DetailsWindow", "StaticText38", "[Divide each side by 2   .]"},
    {"DetailsWindow", "StaticText6", " =          "},
    {"DetailsWindow", "StaticText12", " r "},
    {"DetailsWindow", "StaticText40", "[Divide each side by   .]"},
    {"DetailsWindow", "StaticText2", "Area of sector VAPB =        x    "},
    {"DetailsWindow", "StaticText45", "[The radius of the sector is   .]"},
    {"DetailsWindow", "StaticText24", "=     x    "},
    {"DetailsWindow", "StaticText31", "=    r"},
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
     "StaticText44@StaticText43 Line1"},    {"Revision9",
     "Rectangle6 StaticText13@Rectangle6 StaticText34@Rectangle6 StaticText56@StaticText34 StaticText57@StaticText34 "
     "StaticText45@StaticText34 StaticText58@Rectangle6 StaticText49@Rectangle6 StaticText51@Rectangle6 "
     "StaticText53@Rectangle6 StaticText54@StaticText53 StaticText55@StaticText53 Rectangle7@Rectangle6 "
     "StaticText59@Rectangle6 Rectangle4 StaticText6@Rectangle4 StaticText4@Rectangle4 StaticText36@StaticText4 "
     "StaticText38@StaticText4 StaticText35@Rectangle4 StaticText37@Rectangle4 StaticText39@Rectangle4 "
     "StaticText40@Rectangle4 Rectangle3 StaticText3@Rectangle3 StaticText14@StaticText3 StaticText20@Rectangle3 "
     "StaticText16@StaticText20 StaticText21@Rectangle3 StaticText22@StaticText21 StaticText19@Rectangle3 "
     "StaticText17@Rectangle3 StaticText23@Rectangle3 StaticText25@Rectangle3 Rectangle2 Canvas2@Rectangle2 "
     "Rectangle1 Canvas1@Rectangle1 CButton NextButton BackButton StaticText15 PushButton1 StaticText1 StaticText2 "
     "StaticText8 StaticText24@StaticText8 StaticText9 StaticText10 StaticText11 Rectangle5 StaticText5@Rectangle5 "
     "StaticText26@StaticText5 StaticText12@Rectangle5 StaticText28@StaticText12 StaticText18@Rectangle5 "
     "StaticText30@StaticText18 StaticText42@StaticText18 StaticText27@Rectangle5 StaticText29@Rectangle5 "
     "StaticText31@Rectangle5 StaticText33@Rectangle5 StaticText41@Rectangle5 StaticText43@Rectangle5 StaticText7 "
     "StaticText32@StaticText7 StaticText44@StaticText7 StaticText46 StaticText47@StaticText46 "
     "StaticText48@StaticText46 StaticText50@StaticText46"},
    {"DetailsWindow",
     "PushButton1 StaticText51 StaticText11@StaticText51 StaticText15@StaticText51 StaticText16@StaticText51 "
     "StaticText2 StaticText21@StaticText2 StaticText22@StaticText2 StaticText23@StaticText2 StaticText3 StaticText4 "
     "StaticText60@StaticText4 StaticText5 StaticText8@StaticText5 StaticText17@StaticText5 StaticText18@StaticText5 "
     "StaticText19@StaticText5 StaticText6 StaticText10 StaticText7 StaticText9 StaticText12 StaticText13 "
     "StaticText14 StaticText20 StaticText24 StaticText27@StaticText24 StaticText28@StaticText24 StaticText25 "
     "StaticText26 StaticText29 StaticText30 StaticText31 StaticText32@StaticText31 StaticText33@StaticText31 "
     "StaticText34 StaticText36@StaticText34 StaticText37@StaticText34 StaticText35 Rectangle1 Canvas1@Rectangle1 "
     "StaticText1 StaticText38 StaticText39@StaticText38 StaticText40 StaticText41 StaticText42 StaticText43 "
     "StaticText44 StaticText45 StaticText46 StaticText47 StaticText48"},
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
    {"Revision9", "StaticText19", "StaticText3", 0, "=", G},
    {"Revision9", "StaticText14", "StaticText3", 0, "=", G},
    {"Revision9", "StaticText17", "StaticText20", 0, "=", G},
    {"Revision9", "StaticText16", "StaticText20", 0, "=", G},
    {"Revision9", "StaticText23", "StaticText21", 0, "=", G},
    {"Revision9", "StaticText22", "StaticText21", 0, "=", G},
    {"Revision9", "StaticText25", "StaticText8", 0, "=", G},
    {"Revision9", "StaticText24", "StaticText8", 0, "=", G},
    {"Revision9", "StaticText37", "StaticText4", 0, "2 x", G},
    {"Revision9", "StaticText36", "StaticText4", 0, "2 x", G},
    {"Revision9", "StaticText39", "StaticText4", 0, "VM + 2 x", G},
    {"Revision9", "StaticText38", "StaticText4", 0, "VM + 2 x", G},
    {"Revision9", "StaticText27", "StaticText5", 0, "=", G},
    {"Revision9", "StaticText26", "StaticText5", 0, "=", G},
    {"Revision9", "StaticText29", "StaticText12", 0, "=", G},
    {"Revision9", "StaticText28", "StaticText12", 0, "=", G},
    {"Revision9", "StaticText31", "StaticText18", 0, "=", G},
    {"Revision9", "StaticText30", "StaticText18", 0, "=", G},
    {"Revision9", "StaticText42", "StaticText18", 0, "=", G},
    {"Revision9", "StaticText41", "StaticText18", 0, "r", R},
    {"Revision9", "StaticText33", "StaticText7", 0, "=", G},
    {"Revision9", "StaticText32", "StaticText7", 0, "=", G},
    {"Revision9", "StaticText44", "StaticText7", 0, "=", G},
    {"Revision9", "StaticText43", "StaticText7", 0, "r", R},
    {"Revision9", "StaticText54", "StaticText53", 0, "=", G},
    {"Revision9", "StaticText55", "StaticText53", 0, "r", R},
    {"Revision9", "StaticText56", "StaticText34", 0, "=", G},
    {"Revision9", "StaticText58", "StaticText34", 0, "r", R},
    {"Revision9", "StaticText57", "StaticText34", 0, "+", G},
    {"Revision9", "StaticText45", "StaticText34", 0, "+    r", R},
    {"Revision9", "StaticText47", "StaticText46", 0, "=", G},
    {"Revision9", "StaticText49", "StaticText46", 0, "=    r", R},
    {"Revision9", "StaticText48", "StaticText46", 0, "+", G},
    {"Revision9", "StaticText50", "StaticText46", 0, "+    r", R},

    {"DetailsWindow", "StaticText60", "StaticText4", 0, "= 2", G},
    {"DetailsWindow", "StaticText10", "StaticText51", 0, "=", G},
    {"DetailsWindow", "StaticText11", "StaticText51", 0, "=", G},
    {"DetailsWindow", "StaticText15", "StaticText51", 0, "x 2", G},
    {"DetailsWindow", "StaticText17", "StaticText5", 0, "2", G},
    {"DetailsWindow", "StaticText7", "StaticText5", 0, "=", G},
    {"DetailsWindow", "StaticText8", "StaticText5", 0, "=", G},
    {"DetailsWindow", "StaticText18", "StaticText5", 0, "x 2", G},
    {"DetailsWindow", "StaticText35", "StaticText34", 0, "=", G},
    {"DetailsWindow", "StaticText36", "StaticText34", 0, "=", G},
    {"DetailsWindow", "StaticText37", "StaticText34", 0, "x", G},
    {"DetailsWindow", "StaticText39", "StaticText38", 0, "by 2", G},
    {"DetailsWindow", "StaticText13", "StaticText6", 0, "=", G},
    {"DetailsWindow", "StaticText14", "StaticText6", 0, "=", G},
    {"DetailsWindow", "StaticText41", "StaticText40", 0, "by", G},
    {"DetailsWindow", "StaticText20", "StaticText2", 0, "=", G},
    {"DetailsWindow", "StaticText21", "StaticText2", 0, "=", G},
    {"DetailsWindow", "StaticText23", "StaticText2", 0, "x", G},
    {"DetailsWindow", "StaticText22", "StaticText2", 0, "x", G},
    {"DetailsWindow", "StaticText46", "StaticText45", 0, "is", G},
    {"DetailsWindow", "StaticText48", "StaticText47", 0, "is", G},
    {"DetailsWindow", "StaticText26", "StaticText24", 0, "=", G},
    {"DetailsWindow", "StaticText25", "StaticText24", 0, "=", G},
    {"DetailsWindow", "StaticText27", "StaticText24", 0, "x", G},
    {"DetailsWindow", "StaticText28", "StaticText24", 0, "x", G},
    {"DetailsWindow", "StaticText33", "StaticText31", 0, "=", G},
    {"DetailsWindow", "StaticText32", "StaticText31", 0, "r", R},
};

const char* const kHelpWindows[] = {"HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"};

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

} // namespace

class TutorialPyramidsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Scratch); }
    void cleanup() { endPageTest(); }

    void helpWindowsAreDialogsOfTheirTopic() {
        const std::pair<const char*, int> counts[] = {
            {"HelpWindow31", 63}, {"HelpWindow32", 48}, {"HelpWindow33", 65}, {"HelpWindow34", 77}};
        for (const auto& [name, count] : counts) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            Window& w = opened(name);
            checkPageFrame(w, QStringLiteral("Pyramids and Cones"), QPoint(258, 4));
            QCOMPARE(static_cast<int>(w.controls().size()), count);
            // No button is the default or the cancel button: Return and Escape push none.
            for (const char* b : {"BackButton", "CButton", "NextButton"}) {
                const auto& button = w.get<PushButton>(QString::fromLatin1(b));
                QVERIFY(!button.isDefault() && !button.autoDefault());
            }
            closeAll();
        }
    }

    void helpWindowTextsAreExact() {
        checkTexts(kTexts);
    }

    // The working lines never wrap: each stored line shows as one line, "(Ans.)" and all.
    void solutionLinesShowWhole() {
        QStringList wrapped;
        for (const TextRow& row : kTexts) {
            if (!QByteArray(row.page).startsWith("HelpWindow") || QByteArray(row.control) == "StaticText1" || QByteArray(row.control) == "StaticText2" ||
                QByteArray(row.control) == "StaticText10" || QString::fromUtf8(row.text).startsWith(QLatin1String("Example")) ||
                QString::fromUtf8(row.text).startsWith(QLatin1String("Solution")))
                continue;
            const auto& label = opened(row.page).get<TextLabel>(QString::fromLatin1(row.control));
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
        const Window& w = opened(qPrintable(pageName));
        QStringList expectedNames;
        for (const QString& item : order.split(QLatin1Char(' '))) expectedNames << item.section(QLatin1Char('@'), 0, 0);
        QCOMPARE(controlNames(w), expectedNames);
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
        Window& w = QByteArray(r.page) == "Revision9" ? openedWhole(QString::fromLatin1(r.page)) : opened(r.page);
        QVERIFY2(shown(w, r.overlay) && w.findControl(QString::fromLatin1(r.overlay))->widget()->isVisible(), r.overlay);
        const QString fault = r.place == Place::Raised
                                  ? checkRaised(w, {r.overlay, r.host, r.line, QString::fromUtf8(r.before), 3, false, 3})
                                  : checkOnBlanks(w, {r.page, r.overlay, r.host, r.line, r.before, 0, 1.5, true});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The bar of a root sign spans what stands under the root, just above it.
    void rootBarsCoverTheirDigits_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("digits");
        // Where a bar keeps to less: HelpWindow31's stands 13 pixels above its baseline, on the
        // first line, four pixels above its sign's top, and HelpWindow34's starts a pixel off
        // its sign's top.
        QTest::addColumn<bool>("apartFromSign");
        QTest::addColumn<bool>("oneHigher");
        QTest::newRow("HW31 √23.04") << "HelpWindow31" << "StaticText18" << 0 << "23.04" << true << true;
        QTest::newRow("HW34 √(54.3 x 3 ÷ 3.142 ÷ 9)") << "HelpWindow34" << "StaticText46" << 2
                                                      << QString::fromUtf8("54.3 x 3 ÷ 3.142 ÷ 9") << true << false;
    }
    void rootBarsCoverTheirDigits() {
        QFETCH(QString, pageName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, digits);
        QFETCH(bool, apartFromSign);
        QFETCH(bool, oneHigher);
        const QString fault = checkBar(opened(pageName), "Line1", qPrintable(host), line, digits.toUtf8().constData(),
                                       {.apartFromSign = apartFromSign, .oneHigher = oneHigher});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "Help Me" during a practice: the window of the help number offers Close alone, and Close
    // leaves only the main window.
    void helpNumbersOpenTheirWindowWithCloseOnly() {
        Module1::Check = 0;
        for (int n = 31; n <= 34; ++n) {
            checkCloseAlone(QStringLiteral("HelpWindow%1").arg(n), n);
            if (QTest::currentTestFailed()) return;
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

    // HelpWindow34 offers Next only while the spheres take part in the tour; Next closes it and
    // opens Revision10 alone.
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
        QCOMPARE(openPages(), QStringList{"Revision10"});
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
        QCOMPARE(helpMeDuringASum(9, easy, pyramidSumDraws(selector)), window);
        QCOMPARE(QStringLiteral("HelpWindow%1").arg(Module1::w), window);
        freshMainWindow();
    }

    // ---- The revision page ----

    void theRevisionPageOpensWithItsTitleAndSentenceOnly() {
        Module1::Check = 1;
        tick({9});
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        Window& w = *page("Revision9");
        QCOMPARE(w.windowTitle(), QStringLiteral("Quadrivolumetta"));
        QCOMPARE(w.size(), QSize(680, 510));
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QCOMPARE(w.backgroundColor(), QColor(0xf7, 0xf7, 0xf7));
        QCOMPARE(static_cast<int>(w.controls().size()), 71);
        QCOMPARE(shownControls(w), (std::set<QString>{"StaticText15", "Rectangle1", "Canvas1", "Rectangle2", "Canvas2",
                                                      "StaticText1", "PushButton1", "CButton", "NextButton"}));
        QCOMPARE(w.get<PushButton>(QStringLiteral("PushButton1")).caption(), QStringLiteral("Continue"));
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText15")).shownLines().size(), std::size_t(1));
        // A nested overlay's own flag shows nothing while its host is hidden.
        w.get<TextLabel>(QStringLiteral("StaticText14")).setVisible(true);
        QVERIFY(!w.get<TextLabel>(QStringLiteral("StaticText14")).isVisible());
    }

    // Twenty presses of "Continue", each showing exactly its own controls, in order; the cone
    // drawn at the tenth, the opened-out cone over it at the fifteenth; "Continue" gone after
    // the twentieth.
    void revealStepsOneAtATime() {
        Module1::Check = 1;
        tick({9});
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        Window& w = *page("Revision9");
        std::set<QString> expected = shownControls(w);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"},
            {"Rectangle3", "StaticText3", "StaticText14", "StaticText19"},
            {"StaticText20", "StaticText16", "StaticText17"},
            {"StaticText21", "StaticText22", "StaticText23"},
            {"StaticText8", "StaticText24", "StaticText25"},
            {"Rectangle4", "StaticText6", "StaticText35"},
            {"StaticText4", "StaticText36", "StaticText37", "StaticText38", "StaticText39"},
            {"StaticText40"},
            {"StaticText9"},
            {"StaticText10"},
            {"Rectangle5", "StaticText5", "StaticText26", "StaticText27"},
            {"StaticText12", "StaticText28", "StaticText29"},
            {"StaticText18", "StaticText30", "StaticText31", "StaticText41", "StaticText42"},
            {"StaticText7", "StaticText32", "StaticText33", "StaticText43", "StaticText44"},
            {"StaticText11"},
            {"Rectangle6", "StaticText51"},
            {"StaticText53", "StaticText54", "StaticText55", "StaticText59", "Rectangle7"},
            {"StaticText13"},
            {"StaticText34", "StaticText45", "StaticText56", "StaticText57", "StaticText58"},
            {"StaticText46", "StaticText47", "StaticText48", "StaticText49", "StaticText50"}};
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage& cone1 = *Pictures::Cone1();
        const QImage& cone2 = *Pictures::Cone2();
        std::set<QString> everyStepControl;
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            push("Revision9", "PushButton1");
            for (const QString& c : steps[k]) {
                QVERIFY2(everyStepControl.insert(c).second, qPrintable(c));  // shown by one step only
                expected.insert(c);
            }
            if (step == 20) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            QCOMPARE(!blank(c2.ink()), step >= 10);
            if (step == 10 || step == 14) {
                // The cone at (50, 25), the letters h and r in Times 12 beside its lines.
                const QImage ink = c2.ink();
                QImage coneAlone(ink.size(), QImage::Format_ARGB32_Premultiplied);
                coneAlone.fill(Qt::transparent);
                {
                    QPainter p(&coneAlone);
                    p.drawImage(50, 25, cone1);
                }
                const QRect letters = differenceFromPicture(ink, coneAlone);
                QVERIFY(letters.isValid());
                QVERIFY2((QRect(107, 62, 9, 12) | QRect(95, 88, 7, 9)).contains(letters),
                         qPrintable(QStringLiteral("%1,%2 %3x%4").arg(letters.x()).arg(letters.y()).arg(letters.width())
                                        .arg(letters.height())));
                QCOMPARE(c2.context().TextFont, QStringLiteral("Times"));
                QCOMPARE(c2.context().TextSize, 12.0);
            }
            if (step == 15) {
                // The opened-out cone over the first, without clearing: where it draws, it
                // shows; the cone of step 10 stays below its foot.
                const QImage ink = c2.ink();
                for (int y = 0; y < cone2.height() && 25 + y < ink.height(); y += 7)
                    for (int x = 0; x < cone2.width() && x < ink.width(); x += 7)
                        if (qAlpha(cone2.pixel(x, y)) == 255) QCOMPARE(ink.pixel(x, 25 + y), cone2.pixel(x, y));
            }
        }
        // Every control created hidden, but Back, belongs to exactly one step.
        std::set<QString> hiddenAtStart;
        closeAll();
        tutorial::openPage(QStringLiteral("Revision9"));
        for (Control* c : page("Revision9")->controls())
            if (c->widget()->isHidden() && c->name() != QLatin1String("BackButton")) hiddenAtStart.insert(c->name());
        QCOMPARE(everyStepControl, hiddenAtStart);
    }

    // A repaint shows the pyramid on Canvas1 always, and on Canvas2 nothing before the link
    // is on the page, the opened-out cone alone from then on.
    void repaintsShowTheBaseFiguresAlone() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        Window& w = *page("Revision9");
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage pyramid = c1.rendered();
        const QImage& pic = *Pictures::Pyramid2();
        QCOMPARE(pyramid.pixel(40 + pic.width() / 2, 25 + pic.height() - 1), pic.pixel(pic.width() / 2, pic.height() - 1));
        QVERIFY(std::abs(qBlue(pyramid.pixel(82, 65)) - 255) < 60 && qRed(pyramid.pixel(82, 65)) < 100);  // the blue pointer
        for (int i = 0; i < 12; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), pyramid);
        QVERIFY(blank(c2.rendered()));
        for (int i = 12; i < 17; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        c2.Refresh();
        const QImage after = c2.rendered();
        const QImage& cone2 = *Pictures::Cone2();
        QCOMPARE(after.pixel(cone2.width() / 2, 25 + cone2.height() / 2), cone2.pixel(cone2.width() / 2, cone2.height() / 2));
        QVERIFY(blank(after.copy(0, 0, 240, 25)));
        QCOMPARE(c1.rendered(), pyramid);
    }

    // The link to the details, with the pointer sent to the page's window as the platform
    // delivers it, so that Qt's own routing finds the receiver: its text answers the pointer,
    // and a click on the label or on the edge of the box beside it opens the details over the
    // page, which stays at its step. Return closes the details.
    void theDetailsLinkOpensTheDetails() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        Window& w = *page("Revision9");
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 17; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        auto& link = w.get<TextLabel>(QStringLiteral("StaticText59"));
        QVERIFY(link.isVisible());
        QCOMPARE(link.text(), QStringLiteral(" More..."));
        QWindow* window = w.windowHandle();
        const QPoint onLink = windowPos(w, QStringLiteral("StaticText59")) + QPoint(20, 8);
        const QPoint offLink = onLink + QPoint(0, 30);  // lower in the same box
        QTest::mouseMove(window, offLink);  // the pointer comes into the window beside the link
        QCOMPARE(link.text(), QStringLiteral(" More..."));
        QTest::mouseMove(window, onLink);
        QCOMPARE(link.text(), QStringLiteral(" Click"));
        QTest::mouseMove(window, offLink);
        QCOMPARE(link.text(), QStringLiteral(" More..."));

        const std::set<QString> before = shownControls(w);
        const auto closeDetailsWithReturn = [] {
            Window* details = page("DetailsWindow");
            QVERIFY(details);
            QVERIFY(QTest::qWaitForWindowExposed(details));
            QTest::keyClick(details->windowHandle(), Qt::Key_Return);
            settle();
            QVERIFY(!page("DetailsWindow"));
        };
        QTest::mouseClick(window, Qt::LeftButton, {}, onLink);
        QVERIFY(page("DetailsWindow"));
        QCOMPARE(page("Revision9"), &w);
        closeDetailsWithReturn();
        QCOMPARE(shownControls(w), before);

        // The box's left edge, which the label leaves uncovered.
        QTest::mouseClick(window, Qt::LeftButton, {}, windowPos(w, QStringLiteral("Rectangle7")) + QPoint(0, 7));
        QVERIFY(page("DetailsWindow"));
        closeDetailsWithReturn();
        QCOMPARE(shownControls(w), before);
        // "Continue" goes on from where the page was.
        push("Revision9", "PushButton1");
        QVERIFY(shown(w, "StaticText13"));
    }

    // Back by the tour's rule: shown when an earlier topic takes part, leading to the last
    // help window of the nearest one; Next to HelpWindow31; Close to the main window.
    void theRevisionPageNavigates_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<bool>("back");
        QTest::addColumn<QString>("target");
        QTest::newRow("none ticked") << 0 << QList<int>{} << true << "HelpWindow30a";
        QTest::newRow("only 9") << 1 << QList<int>{9} << false << "";
        QTest::newRow("2 and 9") << 1 << QList<int>{2, 9} << true << "HelpWindow7";
        QTest::newRow("1, 7 and 9") << 1 << QList<int>{1, 7, 9} << true << "HelpWindow26";
        QTest::newRow("8, 9 and 10") << 1 << QList<int>{8, 9, 10} << true << "HelpWindow30a";
        QTest::newRow("1 and 9") << 1 << QList<int>{1, 9} << true << "HelpWindow4";
    }
    void theRevisionPageNavigates() {
        QFETCH(int, check);
        QFETCH(QList<int>, ticked);
        QFETCH(bool, back);
        QFETCH(QString, target);
        Module1::w = 0;
        Module1::Check = check;
        tick(ticked);
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        QCOMPARE(offers("Revision9"), QString::fromLatin1(back ? "BCN" : "-CN"));
        if (back) {
            push("Revision9", "BackButton");
            QCOMPARE(openPages(), QStringList{target});
            closeAll();
            QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        }
        push("Revision9", "PushButton1");
        push("Revision9", "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow31"});
        QCOMPARE(offers("HelpWindow31"), QStringLiteral("BCN"));
        push("HelpWindow31", "BackButton");
        QCOMPARE(openPages(), QStringList{"Revision9"});
        QVERIFY(!shown(*page("Revision9"), "StaticText2"));  // afresh, before the first step
        push("Revision9", "CButton");
        QVERIFY(openPages().isEmpty());
    }

    // "Teach Me" with only pyramids and cones ticked: Revision9 without Back, Next through
    // the four help windows to HelpWindow34 without Next, and Back all the way again.
    void teachMeWalksTheTopicsTour() {
        checkTeachMeWalks(9, {"Revision9", "HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"});
    }

    // ---- The details window ----

    void theDetailsWindowIsASmallModalDialog() {
        QVERIFY(tutorial::openPage(QStringLiteral("DetailsWindow")));
        Window& w = *page("DetailsWindow");
        QCOMPARE(w.windowTitle(), QStringLiteral("Details"));
        QCOMPARE(w.size(), QSize(331, 405));
        QCOMPARE(w.minimumSize(), w.maximumSize());
        QCOMPARE(w.windowModality(), Qt::ApplicationModal);
        QCOMPARE(w.backgroundColor(), QColor(0xf7, 0xf6, 0xd7));
        QCOMPARE(static_cast<int>(w.controls().size()), 53);
        for (Control* c : w.controls()) QVERIFY2(!c->widget()->isHidden(), qPrintable(c->name()));
        auto& ok = w.get<PushButton>(QStringLiteral("PushButton1"));
        QCOMPARE(ok.caption(), QStringLiteral("OK"));
        QVERIFY(ok.isDefault());
        // Return pushes "OK", which closes the dialog.
        w.activateWindow();
        QTest::keyClick(&w, Qt::Key_Return);
        settle();
        QVERIFY(!page("DetailsWindow"));
        // Opened again, it is the same.
        QVERIFY(tutorial::openPage(QStringLiteral("DetailsWindow")));
        QCOMPARE(shownControls(*page("DetailsWindow")).size(), std::size_t(53));
    }

    // The cone and its opened-out surface at (0, 10), named "Curved surface" and "Sector" with
    // a pointer from the cone to its label; nothing else.
    void theDetailsFigure() {
        auto& area = opened("DetailsWindow").get<DrawingArea>(QStringLiteral("Canvas1"));
        QCOMPARE(area.size(), QSize(240, 118));
        const QImage shownImage = area.rendered();
        QImage expected(shownImage.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::transparent);
        {
            QPainter p(&expected);
            p.drawImage(0, 10, *Pictures::Cone2());
        }
        const QRect diff = differenceFromPicture(shownImage, expected);
        const QRect captions = QRect(50, 8, 80, 13) | QRect(148, 80, 36, 13) | QRect(56, 19, 26, 38);
        QVERIFY2(captions.contains(diff), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(diff.x()).arg(diff.y())
                                                         .arg(diff.width()).arg(diff.height())));
        QVERIFY(differenceFromPicture(shownImage.copy(50, 8, 80, 13), expected.copy(50, 8, 80, 13)).isValid());
        QVERIFY(differenceFromPicture(shownImage.copy(148, 80, 36, 13), expected.copy(148, 80, 36, 13)).isValid());
        QCOMPARE(area.rendered(), shownImage);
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
            auto& area = opened(f.page).get<DrawingArea>(QStringLiteral("Canvas1"));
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
