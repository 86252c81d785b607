// The teaching pages of spheres and hemispheres as the pupil meets them: the sphere help window
// HelpWindow35 and the hemisphere help windows HelpWindow36 to HelpWindow38, the last pages of
// the tour. Their texts word for word with blanks and line breaks counted, their
// controls in creation order with their hosts, the overlays over the blanks they fill and never
// over a glyph of the text around them, the bars of the roots over their radicands, the figures,
// the buttons by the help number and the tour, and the help button of the main window during a
// sum of every question type at both levels.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QtTest>
#include <set>

using namespace toolkit;
using namespace page_checks;

namespace {

// Problem and solution texts, word for word, blanks counted.
const TextRow kTexts[] = {
    {"HelpWindow35", "StaticText1",
     "The diameter of a sphere is 10 cm. Find\r  (a) its volume and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow35", "StaticText33",
     "(a)  Radius = 10 ÷ 2\r                   = 5 cm"},
    {"HelpWindow35", "StaticText5",
     "    Volume of sphere =      r\r"},
    {"HelpWindow35", "StaticText36",
     "                                     =    x 3.142 x 5"},
    {"HelpWindow35", "StaticText52",
     "                                     = 523.666 \r                                     = 523.67 cm    (2 dec. places)  (Ans.)\r"},
    {"HelpWindow35", "StaticText21",
     "(b)  Surface area\t= 4   r"},
    {"HelpWindow35", "StaticText16",
     "                            = 4 x 3.142 x 5"},
    {"HelpWindow35", "StaticText31",
     "                            = 314.2 cm      (Answer)"},
    {"HelpWindow35", "StaticText2",
     "The volume of a sphere is 1098 cm . Calculate\r  (i) its radius and\r (ii) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow35", "StaticText7",
     "(i)       r   = Volume of sphere"},
    {"HelpWindow35", "StaticText20",
     "             x 3.142 x r   = 1098 \r                             r   = 1098 x 3 ÷ 4 ÷ 3.142"},
    {"HelpWindow35", "StaticText69",
     "                               r = √1098 x 3 ÷ 4 ÷ 3.142\r                                 = 6.399\r                     Radius = 6.40 cm  (2 dec. places)    (Answer)"},
    {"HelpWindow35", "StaticText18",
     "(ii)  Surface area\t= 4   r"},
    {"HelpWindow35", "StaticText26",
     "                            = 4 x 3.142 x 6.4"},
    {"HelpWindow35", "StaticText35",
     "                            = 514.785\r                            = 514.79 cm     (2 dec. places)   (Answer)"},
    {"HelpWindow35", "StaticText10",
     "The surface area of a sphere is 380 cm . Calculate\r  (i) its radius and\r (ii) its volume.\r(Take     = 3.142.)"},
    {"HelpWindow35", "StaticText12",
     "(i)  4   r   = Area of sphere\r"},
    {"HelpWindow35", "StaticText46",
     "     4 x 3.142 x r   = 380\r                          r = √380 ÷ 4 ÷ 3.142\r                            = 5.498\r                Radius = 5.50 cm (2 dec. places)    (Answer)"},
    {"HelpWindow35", "StaticText14",
     "(ii)  Volume of sphere =       r\r"},
    {"HelpWindow35", "StaticText40",
     "                                 =    x 3.142 x 5.5"},
    {"HelpWindow35", "StaticText44",
     "                                 = 697.00 cm    (2 dec. places)  (Ans.)\r"},
    {"HelpWindow36", "StaticText1",
     "The radius of a solid hemisphere is 2 cm. Find\r  (a) its volume and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow36", "StaticText5",
     "(a)  Volume of hemisphere =    x       r\r"},
    {"HelpWindow36", "StaticText21",
     "(b)  Surface area\t=    x 4   r   +    r"},
    {"HelpWindow36", "StaticText36",
     "                       =    x 3.142 x 2"},
    {"HelpWindow36", "StaticText52",
     "                           = 16.757 \r                           = 16.76 cm    (2 dec. places)    (Answer)\r"},
    {"HelpWindow36", "StaticText16",
     "                            = 3 x 3.142 x 2"},
    {"HelpWindow36", "StaticText31",
     "                            = 37.704\r                            = 37.70 cm   (2 dec. places)    (Answer)"},
    {"HelpWindow36", "StaticText74",
     "                            = 3   r"},
    {"HelpWindow36", "StaticText22",
     "Note: To convert volume in cm   to litres, divide the\r          answer by 1000."},
    {"HelpWindow36", "StaticText2",
     "A solid hemisphere has a volume of 1.91 litres. Calculate\r  (i) its radius in cm, and\r (ii) its surface area in cm .\r(Take     = 3.142.)"},
    {"HelpWindow36", "StaticText24",
     "[Note: Volume in litres must be converted to cm .]\r           1 litre = 1 000 cm ."},
    {"HelpWindow36", "StaticText7",
     "(i)       r   = Volume of hemisphere"},
    {"HelpWindow36", "StaticText18",
     "(ii)  Surface area\t= 2   r   +    r\r                            = 3   r"},
    {"HelpWindow36", "StaticText26",
     "                             = 3 x 3.142 x 9.7"},
    {"HelpWindow36", "StaticText35",
     "                             = 886.892\r                             = 886.89 cm     (2 dec. places)   (Answer)"},
    {"HelpWindow36", "StaticText20",
     "             x 3.142 x r   = 1.91 x 1000 cm\r                             r   = 1910 x 3 ÷ 2 ÷ 3.142"},
    {"HelpWindow36", "StaticText13",
     "                               r = √1910 x 3 ÷ 2 ÷ 3.142\r                                 = 9.697\r                     Radius = 9.70 cm  (2 dec. places)    (Answer)"},
    {"HelpWindow37", "StaticText10",
     "The total surface area of a solid hemisphere is 50 cm . Calculate\r  (i) its radius and\r (ii) its volume.\r(Take     = 3.14.)"},
    {"HelpWindow37", "StaticText60",
     "(i)     x 4   r   +    r   = Total surface area of hemisphere\r"},
    {"HelpWindow37", "StaticText12",
     "2   r   +   r    = Total surface area of hemisphere\r"},
    {"HelpWindow37", "StaticText50",
     "3   r   = Total surface area of hemisphere\r"},
    {"HelpWindow37", "StaticText46",
     "     3 x 3.14 x r   = 50\r                      r   = 50 ÷ 3 ÷ 3.14\r                        r = √50 ÷ 3 ÷ 3.14\r                          = 2.303\r              Radius = 2.30 cm (2 dec. places)    (Answer)"},
    {"HelpWindow37", "StaticText14",
     "(ii)  Volume of hemisphere =    x      r\r"},
    {"HelpWindow37", "StaticText35",
     " =       r\r"},
    {"HelpWindow37", "StaticText40",
     "                                     =    x 3.14 x 2.3"},
    {"HelpWindow37", "StaticText52",
     "                                     = 25.469\r"},
    {"HelpWindow37", "StaticText44",
     "                                     = 25.47 cm    (2 dec. places)  (Ans.)\r"},
    {"HelpWindow37", "StaticText2",
     "The curved surface area of a solid hemisphere is 30 cm . Calculate\r  (i) its radius and\r (ii) its volume.\r(Take     = 3.14.)"},
    {"HelpWindow37", "StaticText55",
     "(i)  Curved surface area of hemisphere\r              = Surface area of sphere ÷ 2\r              = 4   r   ÷ 2\r              = 2   r\r"},
    {"HelpWindow37", "StaticText5",
     "2    r   = Curved surface area of hemisphere\r"},
    {"HelpWindow37", "StaticText6",
     "     2 x 3.14 x r   = 30\r                      r   = 30 ÷ 2 ÷ 3.14\r                        r = √30 ÷ 2 ÷ 3.14\r                          = 2.185\r              Radius = 2.19 cm (2 dec. places)    (Answer)"},
    {"HelpWindow37", "StaticText13",
     "(ii)  Volume of hemisphere =       r\r"},
    {"HelpWindow37", "StaticText18",
     "                                     =    x 3.14 x 2.19"},
    {"HelpWindow37", "StaticText34",
     "                                     = 21.987"},
    {"HelpWindow37", "StaticText21",
     "                                     = 21.99 cm    (2 dec. places)  (Ans.)\r"},
    {"HelpWindow38", "StaticText10",
     "The capacity of a hemispherical bowl is \r90 cm  . It is made of metal 3 mm thick. Calculate\r (i) its internal radius and\r(ii) the volume of the metal\r(Take    = 3.142.)"},
    {"HelpWindow38", "StaticText60",
     "(i)       r   = Volume of hemisphere (Capacity)\r"},
    {"HelpWindow38", "StaticText12",
     "       x 3.142 x r   = 90\r"},
    {"HelpWindow38", "StaticText50",
     "  r   = 90 x 3 ÷ 2 ÷ 3.142"},
    {"HelpWindow38", "StaticText46",
     "                        r = √90 x 3 ÷ 2 ÷ 3.142\r                          = 3.502\r  Internal radius = 3.50 cm (2 dec. places)    (Answer)"},
    {"HelpWindow38", "StaticText62",
     "Note: If the capacity is given in litres, convert it to cm   first.\r           1 litre = 1000 cm ."},
    {"HelpWindow38", "StaticText24",
     "(ii) External radius, R = 3.50 + 0.3\r                                   = 3.8 cm"},
    {"HelpWindow38", "StaticText14",
     "  Volume of metal =       R   – Capacity"},
    {"HelpWindow38", "StaticText40",
     "                          =    x 3.142 x 3.8   – 90"},
    {"HelpWindow38", "StaticText52",
     "                          = 24.938\r"},
    {"HelpWindow38", "StaticText44",
     "                          = 24.94 cm    (2 dec. places)  (Answer)\r"},
    {"HelpWindow38", "StaticText2",
     "A hemispherical bowl of external diameter 19.2 cm, is made of metal 1 mm thick. Calculate\r (i) its capacity in litres, and\r(ii) its total surface area in cm .\r(Take    = 3.142.)"},
    {"HelpWindow38", "StaticText13",
     " (i)  Capacity (volume of hemisphere) =      r\r"},
    {"HelpWindow38", "StaticText18",
     "                     =    x 3.142 x 9.5"},
    {"HelpWindow38", "StaticText21",
     "                     = 1.79591 litres\r                     = 1.80 litres    (2 dec. places)  (Answer)\r"},
    {"HelpWindow38", "StaticText34",
     "                     = 1795.91 cm\r                     = 1795.91 ÷ 1000 litres"},
    {"HelpWindow38", "StaticText48",
     "= 1152.265\r= 1152.27 cm       (2 dec. places)  (Answer)\r"},
    {"HelpWindow38", "StaticText5",
     "Let the external radius be R, and the internal radius be r."},
    {"HelpWindow38", "StaticText35",
     "R = 19.2 ÷ 2 = 9.6 cm;       r = 9.6 - 0.1 = 9.5 cm"},
    {"HelpWindow38", "StaticText55",
     "(ii)  Total surface area \r        = Ext. hemisphere + Int. hemisphere + Rim\r        = 2   R   + 2   r   + (   R   -    r  )\r        = 3   R   +    r\r        = 3 x 3.142 x 9.6    + 3.142 x 9.5\r"},
    {"Revision10", "StaticText27", "The surface area of a solid hemisphere"},
    {"Revision10", "StaticText29", "=    x 4   r   +    r"},
    {"Revision10", "StaticText31", "= 2   r   +    r"},
    {"Revision10", "StaticText34", "= 3   r"},
    {"Revision10", "StaticText36", "Surface area of a solid hemisphere = 3   r"},
    {"Revision10", "StaticText4", "The surface area of a sphere of radius r, is given by the formula:"},
    {"Revision10", "StaticText8", "The volume of a sphere of radius r, is given by the formula:"},
    {"Revision10", "StaticText1", "Consider a sphere of radius r."},
    {"Revision10", "StaticText2", "(A sphere is a perfectly round ball.)"},
    {"Revision10", "StaticText10", "Consider a hemisphere."},
    {"Revision10", "StaticText11", "(A hemisphere is exactly half of a sphere.)"},
    {"Revision10", "StaticText5", "The volume of a hemisphere is half the volume of a sphere."},
    {"Revision10", "StaticText22", "=      r\r"},
    {"Revision10", "StaticText3", "    Volume of a sphere =      r\r"},
    {"Revision10", "StaticText6", "Surface area of a sphere = 4   r\r"},
    {"Revision10", "StaticText7", "Volume of a hemisphere =    x      r\r"},
    {"Revision10", "StaticText28", "= Area of curved surface + Area of a circle"},
};

const char* const kHelpWindows[] = {"HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38"};

bool isOverlay(const TextLabel& l) { return l.text().size() == 1; }

using Hosts = std::vector<std::pair<const char*, const char*>>;

} // namespace

Q_DECLARE_METATYPE(Hosts)

class TutorialSpheresTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Build); }
    void cleanup() { endPageTest(); }

    void pagesOpenByClassName() {
        for (const char* name : kHelpWindows) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            Window* w = page(name);
            QVERIFY(w);
            checkPageFrame(*w, QStringLiteral("Spheres"), QPoint(258, 4));
            QCOMPARE(windowPos(*w, QStringLiteral("Canvas1")), QPoint(280, 33));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(page(name), w);  // raised, not built again
            closeAll();
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
        // Headings: Example and Solution with the number running on through the topic.
        int example = 1;
        for (const char* name : kHelpWindows) {
            const Window& w = opened(name);
            const int count = QByteArray(name) == "HelpWindow35" ? 3 : 2;
            const char* examples[] = {"StaticText41", "StaticText4", "StaticText11"};
            const char* solutions[] = {"StaticText8", "StaticText9", "StaticText13"};
            for (int k = 0; k < count; ++k, ++example) {
                QCOMPARE(w.get<TextLabel>(QString::fromLatin1(examples[k])).text(), QStringLiteral("Example %1").arg(example));
                QCOMPARE(w.get<TextLabel>(QString::fromLatin1(solutions[k])).text(), QStringLiteral("Solution %1").arg(example));
            }
        }
        QCOMPARE(example, 10);
    }

    // The blanks that lead lines of the workings, the gaps the overlays fill, the tabs, dashes
    // and numbers as the texts hold them, read off the texts one by one.
    void blankCountsAndSigns() {
        struct Lead {
            const char* page;
            const char* label;
            int line;
            int blanks;
        };
        const Lead leads[] = {
            {"HelpWindow35", "StaticText33", 1, 19}, {"HelpWindow35", "StaticText36", 0, 37},
            {"HelpWindow35", "StaticText52", 1, 37}, {"HelpWindow35", "StaticText20", 0, 13},
            {"HelpWindow35", "StaticText20", 1, 29}, {"HelpWindow35", "StaticText69", 0, 31},
            {"HelpWindow35", "StaticText69", 2, 21}, {"HelpWindow35", "StaticText46", 1, 26},
            {"HelpWindow35", "StaticText44", 0, 33}, {"HelpWindow36", "StaticText36", 0, 23},
            {"HelpWindow36", "StaticText52", 0, 27}, {"HelpWindow36", "StaticText22", 1, 10},
            {"HelpWindow36", "StaticText24", 1, 11}, {"HelpWindow36", "StaticText26", 0, 29},
            {"HelpWindow36", "StaticText13", 1, 33}, {"HelpWindow37", "StaticText46", 1, 22},
            {"HelpWindow37", "StaticText46", 4, 14}, {"HelpWindow37", "StaticText40", 0, 37},
            {"HelpWindow37", "StaticText55", 1, 14}, {"HelpWindow37", "StaticText6", 3, 26},
            {"HelpWindow38", "StaticText12", 0, 7},  {"HelpWindow38", "StaticText24", 1, 35},
            {"HelpWindow38", "StaticText40", 0, 26}, {"HelpWindow38", "StaticText62", 1, 11},
            {"HelpWindow38", "StaticText18", 0, 21}, {"HelpWindow38", "StaticText55", 4, 8},
        };
        for (const Lead& l : leads)
            QVERIFY2(leadingBlanks(linesOf(l.page, l.label)[l.line]) == l.blanks,
                     qPrintable(QStringLiteral("%1 %2 line %3").arg(l.page, l.label).arg(l.line)));
        // The gaps the overlays fill.
        QVERIFY(linesOf("HelpWindow35", "StaticText5")[0].endsWith(QStringLiteral("=      r")));
        QVERIFY(linesOf("HelpWindow35", "StaticText52")[0].endsWith(QStringLiteral("523.666 ")));
        QVERIFY(linesOf("HelpWindow35", "StaticText20")[0].endsWith(QStringLiteral("1098 ")));
        QVERIFY(linesOf("HelpWindow37", "StaticText60")[0].startsWith(QStringLiteral("(i)     x 4   r   +    r   =")));
        QVERIFY(linesOf("HelpWindow38", "StaticText10")[1].startsWith(QStringLiteral("90 cm  . It")));
        QVERIFY(linesOf("HelpWindow38", "StaticText55")[2].endsWith(QStringLiteral("(   R   -    r  )")));
        // The tabs, the en dashes and the hyphens where the texts have them.
        QVERIFY(linesOf("HelpWindow35", "StaticText21")[0].contains(QLatin1Char('\t')));
        QVERIFY(linesOf("HelpWindow36", "StaticText18")[0].contains(QLatin1Char('\t')));
        QVERIFY(linesOf("HelpWindow38", "StaticText14")[0].contains(QChar(0x2013)));
        QVERIFY(linesOf("HelpWindow38", "StaticText40")[0].contains(QChar(0x2013)));
        QVERIFY(linesOf("HelpWindow38", "StaticText35")[0].contains(QStringLiteral("9.6 - 0.1")));
        // Numbers as stored, not recomputed.
        QVERIFY(linesOf("HelpWindow37", "StaticText46")[3].endsWith(QStringLiteral("= 2.303")));
        QVERIFY(linesOf("HelpWindow38", "StaticText52")[0].endsWith(QStringLiteral("= 24.938")));
        QVERIFY(linesOf("HelpWindow38", "StaticText48")[0] == QStringLiteral("= 1152.265"));
    }

    // Every control in creation order (the stacking order), each on its host.
    void creationOrderAndHosts_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<Hosts>("hosts");
        QTest::newRow("HelpWindow35") << "HelpWindow35" << Hosts{
            {"Rectangle3", ""},
            {"StaticText2", "Rectangle3"},
            {"StaticText30", "StaticText2"},
            {"StaticText3", "Rectangle3"},
            {"Rectangle2", ""},
            {"StaticText1", "Rectangle2"},
            {"StaticText49", "StaticText1"},
            {"Rectangle1", ""},
            {"Canvas1", "Rectangle1"},
            {"CButton", ""},
            {"NextButton", ""},
            {"BackButton", ""},
            {"StaticText41", ""},
            {"StaticText4", ""},
            {"Rectangle4", ""},
            {"StaticText5", "Rectangle4"},
            {"StaticText29", "StaticText5"},
            {"StaticText54", "StaticText5"},
            {"StaticText21", "Rectangle4"},
            {"StaticText56", "StaticText21"},
            {"StaticText28", "Rectangle4"},
            {"StaticText51", "Rectangle4"},
            {"StaticText16", "Rectangle4"},
            {"StaticText53", "Rectangle4"},
            {"StaticText47", "Rectangle4"},
            {"StaticText55", "Rectangle4"},
            {"StaticText57", "Rectangle4"},
            {"StaticText6", "Rectangle4"},
            {"StaticText33", "Rectangle4"},
            {"Rectangle5", ""},
            {"StaticText7", "Rectangle5"},
            {"StaticText19", "StaticText7"},
            {"StaticText58", "StaticText7"},
            {"StaticText17", "Rectangle5"},
            {"StaticText20", "Rectangle5"},
            {"StaticText34", "StaticText20"},
            {"StaticText61", "StaticText20"},
            {"StaticText32", "Rectangle5"},
            {"StaticText59", "Rectangle5"},
            {"StaticText60", "Rectangle5"},
            {"StaticText18", "Rectangle5"},
            {"StaticText38", "StaticText18"},
            {"StaticText26", "Rectangle5"},
            {"StaticText35", "Rectangle5"},
            {"StaticText37", "StaticText35"},
            {"StaticText39", "Rectangle5"},
            {"StaticText63", "Rectangle5"},
            {"StaticText69", "Rectangle5"},
            {"StaticText62", "Rectangle5"},
            {"StaticText8", ""},
            {"StaticText9", ""},
            {"Rectangle6", ""},
            {"StaticText10", "Rectangle6"},
            {"StaticText64", "StaticText10"},
            {"StaticText22", "Rectangle6"},
            {"StaticText11", ""},
            {"Rectangle7", ""},
            {"StaticText12", "Rectangle7"},
            {"StaticText24", "StaticText12"},
            {"StaticText68", "StaticText12"},
            {"StaticText46", "Rectangle7"},
            {"StaticText25", "Rectangle7"},
            {"StaticText14", "Rectangle7"},
            {"StaticText27", "StaticText14"},
            {"StaticText66", "StaticText14"},
            {"StaticText23", "Rectangle7"},
            {"StaticText40", "Rectangle7"},
            {"StaticText42", "StaticText40"},
            {"StaticText43", "Rectangle7"},
            {"StaticText45", "Rectangle7"},
            {"StaticText65", "Rectangle7"},
            {"StaticText67", "Rectangle7"},
            {"StaticText13", ""},
            {"StaticText15", ""},
            {"StaticText36", ""},
            {"StaticText50", "StaticText36"},
            {"StaticText52", ""},
            {"StaticText48", "StaticText52"},
            {"StaticText31", ""},
            {"Line2", ""},
            {"Line1", ""},
            {"StaticText44", ""},};
        QTest::newRow("HelpWindow36") << "HelpWindow36" << Hosts{
            {"Rectangle3", ""},
            {"StaticText2", "Rectangle3"},
            {"StaticText3", "StaticText2"},
            {"StaticText30", "StaticText2"},
            {"StaticText27", "StaticText2"},
            {"StaticText24", "Rectangle3"},
            {"StaticText25", "StaticText24"},
            {"Rectangle2", ""},
            {"StaticText1", "Rectangle2"},
            {"StaticText49", "StaticText1"},
            {"Rectangle1", ""},
            {"Canvas1", "Rectangle1"},
            {"CButton", ""},
            {"NextButton", ""},
            {"BackButton", ""},
            {"StaticText41", ""},
            {"StaticText4", ""},
            {"Rectangle4", ""},
            {"StaticText5", "Rectangle4"},
            {"StaticText29", "StaticText5"},
            {"StaticText54", "StaticText5"},
            {"StaticText69", "StaticText5"},
            {"StaticText21", "Rectangle4"},
            {"StaticText56", "StaticText21"},
            {"StaticText71", "StaticText21"},
            {"StaticText72", "StaticText21"},
            {"StaticText28", "Rectangle4"},
            {"StaticText36", "Rectangle4"},
            {"StaticText50", "StaticText36"},
            {"StaticText51", "Rectangle4"},
            {"StaticText52", "Rectangle4"},
            {"StaticText48", "StaticText52"},
            {"StaticText16", "Rectangle4"},
            {"StaticText31", "Rectangle4"},
            {"StaticText53", "StaticText31"},
            {"StaticText47", "Rectangle4"},
            {"StaticText55", "Rectangle4"},
            {"StaticText57", "Rectangle4"},
            {"StaticText6", "Rectangle4"},
            {"StaticText33", "Rectangle4"},
            {"StaticText70", "Rectangle4"},
            {"StaticText73", "Rectangle4"},
            {"StaticText74", "Rectangle4"},
            {"StaticText75", "StaticText74"},
            {"StaticText76", "Rectangle4"},
            {"StaticText22", "Rectangle4"},
            {"StaticText23", "Rectangle4"},
            {"Rectangle5", ""},
            {"StaticText7", "Rectangle5"},
            {"StaticText19", "StaticText7"},
            {"StaticText58", "StaticText7"},
            {"StaticText17", "Rectangle5"},
            {"StaticText32", "Rectangle5"},
            {"StaticText59", "Rectangle5"},
            {"StaticText60", "Rectangle5"},
            {"StaticText18", "Rectangle5"},
            {"StaticText38", "StaticText18"},
            {"StaticText77", "StaticText18"},
            {"StaticText10", "StaticText18"},
            {"StaticText12", "StaticText18"},
            {"StaticText26", "Rectangle5"},
            {"StaticText35", "Rectangle5"},
            {"StaticText37", "StaticText35"},
            {"StaticText39", "Rectangle5"},
            {"StaticText63", "Rectangle5"},
            {"StaticText78", "Rectangle5"},
            {"StaticText11", "Rectangle5"},
            {"StaticText8", ""},
            {"StaticText9", ""},
            {"StaticText15", ""},
            {"StaticText20", ""},
            {"StaticText34", "StaticText20"},
            {"StaticText61", "StaticText20"},
            {"StaticText62", "StaticText20"},
            {"Line2", ""},
            {"StaticText13", ""},};
        QTest::newRow("HelpWindow37") << "HelpWindow37" << Hosts{
            {"Rectangle3", ""},
            {"StaticText2", "Rectangle3"},
            {"StaticText3", "StaticText2"},
            {"StaticText30", "StaticText2"},
            {"Rectangle2", ""},
            {"StaticText10", "Rectangle2"},
            {"StaticText22", "StaticText10"},
            {"StaticText64", "StaticText10"},
            {"Rectangle1", ""},
            {"Canvas1", "Rectangle1"},
            {"StaticText41", ""},
            {"StaticText4", ""},
            {"Rectangle4", ""},
            {"StaticText25", "Rectangle4"},
            {"StaticText14", "Rectangle4"},
            {"StaticText27", "StaticText14"},
            {"StaticText66", "StaticText14"},
            {"StaticText48", "StaticText14"},
            {"StaticText23", "Rectangle4"},
            {"StaticText43", "Rectangle4"},
            {"StaticText44", "Rectangle4"},
            {"StaticText45", "Rectangle4"},
            {"StaticText65", "Rectangle4"},
            {"StaticText67", "Rectangle4"},
            {"StaticText68", "Rectangle4"},
            {"StaticText35", "Rectangle4"},
            {"StaticText37", "StaticText35"},
            {"StaticText39", "StaticText35"},
            {"StaticText36", "Rectangle4"},
            {"StaticText38", "Rectangle4"},
            {"StaticText47", "Rectangle4"},
            {"StaticText54", "Rectangle4"},
            {"StaticText52", "Rectangle4"},
            {"StaticText60", "Rectangle4"},
            {"StaticText61", "StaticText60"},
            {"StaticText62", "StaticText60"},
            {"StaticText71", "StaticText60"},
            {"StaticText70", "Rectangle4"},
            {"StaticText69", "Rectangle4"},
            {"StaticText53", "Rectangle4"},
            {"StaticText63", "Rectangle4"},
            {"Rectangle5", ""},
            {"StaticText6", "Rectangle5"},
            {"StaticText33", "StaticText6"},
            {"StaticText11", "Rectangle5"},
            {"StaticText13", "Rectangle5"},
            {"StaticText17", "StaticText13"},
            {"StaticText29", "StaticText13"},
            {"StaticText16", "Rectangle5"},
            {"StaticText18", "Rectangle5"},
            {"StaticText19", "StaticText18"},
            {"StaticText20", "Rectangle5"},
            {"StaticText21", "Rectangle5"},
            {"StaticText28", "Rectangle5"},
            {"StaticText31", "Rectangle5"},
            {"StaticText34", "Rectangle5"},
            {"StaticText26", "Rectangle5"},
            {"StaticText55", "Rectangle5"},
            {"StaticText56", "StaticText55"},
            {"StaticText57", "StaticText55"},
            {"StaticText58", "StaticText55"},
            {"StaticText59", "StaticText55"},
            {"StaticText8", ""},
            {"StaticText9", ""},
            {"StaticText15", ""},
            {"StaticText12", ""},
            {"StaticText24", "StaticText12"},
            {"StaticText49", "StaticText12"},
            {"StaticText46", ""},
            {"StaticText1", "StaticText46"},
            {"Line1", ""},
            {"StaticText40", ""},
            {"StaticText42", "StaticText40"},
            {"StaticText5", ""},
            {"StaticText7", "StaticText5"},
            {"StaticText32", "StaticText5"},
            {"Line2", ""},
            {"StaticText50", ""},
            {"StaticText51", "StaticText50"},
            {"CButton", ""},
            {"BackButton", ""},
            {"NextButton", ""},};
        QTest::newRow("HelpWindow38") << "HelpWindow38" << Hosts{
            {"Rectangle3", ""},
            {"StaticText2", "Rectangle3"},
            {"StaticText3", "StaticText2"},
            {"StaticText30", "StaticText2"},
            {"Rectangle2", ""},
            {"StaticText10", "Rectangle2"},
            {"StaticText22", "StaticText10"},
            {"StaticText64", "StaticText10"},
            {"Rectangle1", ""},
            {"Canvas1", "Rectangle1"},
            {"StaticText41", ""},
            {"StaticText4", ""},
            {"Rectangle4", ""},
            {"StaticText46", "Rectangle4"},
            {"StaticText14", "Rectangle4"},
            {"StaticText27", "StaticText14"},
            {"StaticText66", "StaticText14"},
            {"StaticText23", "Rectangle4"},
            {"StaticText40", "Rectangle4"},
            {"StaticText42", "StaticText40"},
            {"StaticText43", "Rectangle4"},
            {"StaticText45", "Rectangle4"},
            {"StaticText65", "Rectangle4"},
            {"StaticText67", "Rectangle4"},
            {"StaticText1", "Rectangle4"},
            {"StaticText60", "Rectangle4"},
            {"StaticText61", "StaticText60"},
            {"StaticText71", "StaticText60"},
            {"StaticText70", "Rectangle4"},
            {"StaticText69", "Rectangle4"},
            {"StaticText25", "Rectangle4"},
            {"StaticText53", "Rectangle4"},
            {"StaticText24", "Rectangle4"},
            {"StaticText62", "Rectangle4"},
            {"StaticText68", "StaticText62"},
            {"StaticText63", "Rectangle4"},
            {"Rectangle5", ""},
            {"StaticText13", "Rectangle5"},
            {"StaticText17", "StaticText13"},
            {"StaticText29", "StaticText13"},
            {"StaticText16", "Rectangle5"},
            {"StaticText18", "Rectangle5"},
            {"StaticText19", "StaticText18"},
            {"StaticText20", "Rectangle5"},
            {"StaticText21", "Rectangle5"},
            {"StaticText28", "Rectangle5"},
            {"StaticText31", "Rectangle5"},
            {"StaticText34", "Rectangle5"},
            {"StaticText26", "Rectangle5"},
            {"StaticText55", "Rectangle5"},
            {"StaticText56", "StaticText55"},
            {"StaticText57", "StaticText55"},
            {"StaticText58", "StaticText55"},
            {"StaticText59", "StaticText55"},
            {"StaticText6", "StaticText55"},
            {"StaticText7", "StaticText55"},
            {"StaticText11", "StaticText55"},
            {"StaticText32", "StaticText55"},
            {"StaticText33", "StaticText55"},
            {"StaticText36", "StaticText55"},
            {"StaticText37", "StaticText55"},
            {"StaticText38", "StaticText55"},
            {"StaticText39", "StaticText55"},
            {"StaticText47", "StaticText55"},
            {"StaticText48", "StaticText55"},
            {"StaticText51", "StaticText48"},
            {"StaticText5", "Rectangle5"},
            {"StaticText35", "Rectangle5"},
            {"StaticText8", ""},
            {"StaticText9", ""},
            {"StaticText15", ""},
            {"Line1", ""},
            {"StaticText44", ""},
            {"StaticText50", ""},
            {"StaticText52", ""},
            {"CButton", ""},
            {"BackButton", ""},
            {"StaticText12", ""},
            {"StaticText49", "StaticText12"},
            {"StaticText54", "StaticText12"},
            {"StaticText72", ""},};
    }
    void creationOrderAndHosts() {
        QFETCH(QString, pageName);
        QFETCH(Hosts, hosts);
        const Window& w = opened(pageName);
        QStringList expected;
        for (const auto& [name, host] : hosts) expected << QString::fromLatin1(name);
        QCOMPARE(controlNames(w), expected);
        for (const auto& [name, host] : hosts)
            QCOMPARE(hostOf(w, QString::fromLatin1(name)), *host ? QString::fromLatin1(host) : w.objectName());
    }

    // Which lines wrap: the problems whose first stored line is wider than their label, and no
    // other text of the four windows.
    void onlyTheLongProblemLinesWrap() {
        struct Wrap {
            const char* page;
            const char* label;
            const char* firstShownLineEnd;
            int shownLines;
        };
        const Wrap wraps[] = {
            {"HelpWindow36", "StaticText2", "litres.", 5}, {"HelpWindow37", "StaticText10", "hemisphere", 5},
            {"HelpWindow37", "StaticText2", "hemisphere", 5}, {"HelpWindow38", "StaticText10", "is", 6},
            {"HelpWindow38", "StaticText2", "diameter", 6},
        };
        for (const char* name : kHelpWindows) {
            const Window& w = opened(name);
            for (Control* c : w.controls()) {
                auto* label = dynamic_cast<TextLabel*>(c);
                if (!label) continue;
                const auto shownLines = label->shownLines();
                const Wrap* wrap = nullptr;
                for (const Wrap& x : wraps)
                    if (QByteArray(x.page) == name && label->name() == QLatin1String(x.label)) wrap = &x;
                const QString where = QStringLiteral("%1 %2").arg(QLatin1String(name), label->name());
                if (wrap) {
                    QVERIFY2(int(shownLines.size()) == wrap->shownLines, qPrintable(where));
                    QVERIFY2(shownLines[0].text.trimmed().endsWith(QLatin1String(wrap->firstShownLineEnd)), qPrintable(where));
                } else {
                    QVERIFY2(shownLines.size() == std::size_t(label->text().split(QLatin1Char('\r')).size()),
                             qPrintable(where));
                }
            }
        }
        // Where a wrap puts the raised digits: on "cm" of the shown line after it.
        QVERIFY(opened("HelpWindow36").get<TextLabel>(QStringLiteral("StaticText2")).shownLines()[3].text.endsWith(QStringLiteral("cm .")));
        QVERIFY(opened("HelpWindow38").get<TextLabel>(QStringLiteral("StaticText10")).shownLines()[2].text == QStringLiteral("Calculate"));
    }

    // No overlay covers a glyph of any text: a π, a raised digit or a fraction's digit lies in
    // the blanks of its line, above them, or beside the base it raises.
    void overlaysTouchNoGlyph() {
        QStringList clashes;
        for (const char* name : {"HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38", "Revision10"}) {
            const Window& w = opened(name);
            if (QByteArray(name) == "Revision10")
                for (int i = 0; i < 15; ++i) page(name)->get<PushButton>(QStringLiteral("PushButton1")).Push();
            std::vector<std::pair<QString, Glyph>> hostGlyphs;
            std::vector<const TextLabel*> overlays;
            for (Control* c : w.controls()) {
                auto* label = dynamic_cast<TextLabel*>(c);
                if (!label) continue;
                if (isOverlay(*label)) overlays.push_back(label);
                else
                    for (const Glyph& g : glyphsOf(w, *label)) hostGlyphs.emplace_back(label->name(), g);
            }
            QVERIFY(overlays.size() > 20);
            if (QByteArray(name) == "Revision10") QCOMPARE(overlays.size(), std::size_t(30));
            for (const TextLabel* o : overlays) {
                const auto glyphs = glyphsOf(w, *o);
                QCOMPARE(glyphs.size(), std::size_t(1));
                const QRectF ink = glyphs[0].ink.adjusted(0.5, 0.5, -0.5, -0.5);
                // The index of a cube root stands over the left end of its sign.
                const bool rootIndex = o->textStyle().font().pixelSize() == 9;
                for (const auto& [host, g] : hostGlyphs)
                    if (!(rootIndex && g.c == QChar(0x221a)) && ink.intersects(g.ink.adjusted(0.5, 0.5, -0.5, -0.5)))
                        clashes << QStringLiteral("%1: %2 over '%3' of %4").arg(QLatin1String(name), o->name(), g.c, host);
            }
        }
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QStringLiteral("; "))));
    }

    // Exponents stand right after their base, at or a little above the top of its line.
    void exponentsFollowTheirBase_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("base");
        QTest::newRow("35: 1098 cm3") << "HelpWindow35" << "StaticText3" << "StaticText2" << 0 << "1098 cm";
        QTest::newRow("35: 523.67 cm3") << "HelpWindow35" << "StaticText48" << "StaticText52" << 1 << "523.67 cm";
        QTest::newRow("35: 314.2 cm2") << "HelpWindow35" << "StaticText53" << "StaticText31" << 0 << "314.2 cm";
        QTest::newRow("35: 5 squared") << "HelpWindow35" << "StaticText6" << "StaticText16" << 0 << "3.142 x 5";
        QTest::newRow("35: 6.4 squared") << "HelpWindow35" << "StaticText63" << "StaticText26" << 0 << "x 6.4";
        QTest::newRow("35: 514.79 cm2") << "HelpWindow35" << "StaticText37" << "StaticText35" << 1 << "514.79 cm";
        QTest::newRow("35: 380 cm2") << "HelpWindow35" << "StaticText22" << "StaticText10" << 0 << "380 cm";
        QTest::newRow("35: 697.00 cm3") << "HelpWindow35" << "StaticText45" << "StaticText44" << 0 << "697.00 cm";
        QTest::newRow("36: 16.76 cm3") << "HelpWindow36" << "StaticText48" << "StaticText52" << 1 << "16.76 cm";
        QTest::newRow("36: 37.70 cm2") << "HelpWindow36" << "StaticText53" << "StaticText31" << 1 << "37.70 cm";
        QTest::newRow("36: 9.7 squared") << "HelpWindow36" << "StaticText63" << "StaticText26" << 0 << "x 9.7";
        QTest::newRow("36: 1000 cm3") << "HelpWindow36" << "StaticText11" << "StaticText20" << 0 << "1000 cm";
        QTest::newRow("36: 886.89 cm2") << "HelpWindow36" << "StaticText37" << "StaticText35" << 1 << "886.89 cm";
        QTest::newRow("37: 50 cm2") << "HelpWindow37" << "StaticText22" << "StaticText10" << 1 << "50 cm";
        QTest::newRow("37: 25.47 cm3") << "HelpWindow37" << "StaticText45" << "StaticText44" << 0 << "25.47 cm";
        QTest::newRow("37: 2.3 cubed") << "HelpWindow37" << "StaticText67" << "StaticText40" << 0 << "x 2.3";
        QTest::newRow("37: 30 cm2") << "HelpWindow37" << "StaticText3" << "StaticText2" << 1 << "30 cm";
        QTest::newRow("37: 2.19 cubed") << "HelpWindow37" << "StaticText31" << "StaticText18" << 0 << "x 2.19";
        QTest::newRow("37: 21.99 cm3") << "HelpWindow37" << "StaticText26" << "StaticText21" << 0 << "21.99 cm";
        QTest::newRow("38: 90 cm3") << "HelpWindow38" << "StaticText22" << "StaticText10" << 1 << "90 cm";
        QTest::newRow("38: 3.8 cubed") << "HelpWindow38" << "StaticText67" << "StaticText40" << 0 << "x 3.8";
        QTest::newRow("38: 24.94 cm3") << "HelpWindow38" << "StaticText45" << "StaticText44" << 0 << "24.94 cm";
        QTest::newRow("38: cm2 of the problem") << "HelpWindow38" << "StaticText3" << "StaticText2" << 4 << "area in cm";
        QTest::newRow("38: 9.5 cubed") << "HelpWindow38" << "StaticText31" << "StaticText18" << 0 << "x 9.5";
        QTest::newRow("38: 1795.91 cm3") << "HelpWindow38" << "StaticText26" << "StaticText34" << 0 << "1795.91 cm";
        QTest::newRow("38: 9.6 squared") << "HelpWindow38" << "StaticText39" << "StaticText55" << 4 << "x 9.6";
        QTest::newRow("38: 9.5 squared") << "HelpWindow38" << "StaticText47" << "StaticText55" << 4 << "3.142 x 9.5";
        QTest::newRow("38: 1152.27 cm2") << "HelpWindow38" << "StaticText51" << "StaticText48" << 1 << "1152.27 cm";
        QTest::newRow("Rev: sphere volume r3") << "Revision10" << "StaticText47" << "StaticText3" << 0 << "r";
        QTest::newRow("Rev: sphere area r2") << "Revision10" << "StaticText17" << "StaticText6" << 0 << "r";
        QTest::newRow("Rev: hemisphere volume r3") << "Revision10" << "StaticText19" << "StaticText7" << 0 << "r";
        QTest::newRow("Rev: 2/3 r3") << "Revision10" << "StaticText26" << "StaticText22" << 0 << "r";
        QTest::newRow("Rev: 4 r2") << "Revision10" << "StaticText57" << "StaticText29" << 0 << "4   r";
        QTest::newRow("Rev: + r2") << "Revision10" << "StaticText73" << "StaticText29" << 0 << "r";
        QTest::newRow("Rev: 2 r2") << "Revision10" << "StaticText33" << "StaticText31" << 0 << "2   r";
        QTest::newRow("Rev: + r2 again") << "Revision10" << "StaticText35" << "StaticText31" << 0 << "r";
        QTest::newRow("Rev: 3 r2") << "Revision10" << "StaticText37" << "StaticText34" << 0 << "r";
        QTest::newRow("Rev: result r2") << "Revision10" << "StaticText40" << "StaticText36" << 0 << "r";
    }
    void exponentsFollowTheirBase() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, base);
        const Window& w = opened(pageName);
        const QString fault = checkRaised(w, {.overlay = qPrintable(overlay), .host = qPrintable(host), .line = line, .before = base,
                                                .lastOccurrence = true, .ink = true});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The bar of each root spans its radicand, just above the digits.
    void rootBarsCoverTheRadicand_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("bar");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("radicand");
        QTest::addColumn<bool>("apartFromSign");  // the bar starts a pixel off its sign's top
        QTest::newRow("35: cube root of 1098") << "HelpWindow35" << "Line2" << "StaticText69" << 0 << "1098 x 3 ÷ 4 ÷ 3.142" << true;
        QTest::newRow("35: root of 380") << "HelpWindow35" << "Line1" << "StaticText46" << 1 << "380 ÷ 4 ÷ 3.142" << true;
        QTest::newRow("36: cube root of 1910") << "HelpWindow36" << "Line2" << "StaticText13" << 0 << "1910 x 3 ÷ 2 ÷ 3.142" << true;
        QTest::newRow("37: root of 50") << "HelpWindow37" << "Line1" << "StaticText46" << 2 << "50 ÷ 3 ÷ 3.14" << false;
        QTest::newRow("37: root of 30") << "HelpWindow37" << "Line2" << "StaticText6" << 2 << "30 ÷ 2 ÷ 3.14" << false;
        QTest::newRow("38: cube root of 90") << "HelpWindow38" << "Line1" << "StaticText46" << 0 << "90 x 3 ÷ 2 ÷ 3.142" << false;
    }
    void rootBarsCoverTheRadicand() {
        QFETCH(QString, pageName);
        QFETCH(QString, bar);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, radicand);
        QFETCH(bool, apartFromSign);
        const QString fault = checkBar(opened(pageName), qPrintable(bar), qPrintable(host), line, radicand.toUtf8().constData(),
                                       {.apartFromSign = apartFromSign});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The figures: the picture at its offset, and the captions and pointers over it, the same
    // at every paint.
    void figures() {
        struct Fig {
            const char* page;
            Picture (*picture)();
            int top;
            QRect clear;                  // a part of the picture that nothing is drawn over
            std::vector<QRect> captions;  // where some ink must be, in the area's pixels
        };
        const Fig figs[] = {
            {"HelpWindow35", &Pictures::Sphere1, 0, QRect(0, 0, 120, 98), {}},
            {"HelpWindow36", &Pictures::Sphere2, 10, QRect(70, 30, 50, 58), {QRect(36, 12, 30, 8), QRect(34, 30, 15, 10)}},
            {"HelpWindow37", &Pictures::Sphere2, 5, QRect(90, 0, 30, 60),
             {QRect(36, 7, 30, 8), QRect(36, 85, 60, 8), QRect(34, 25, 15, 10), QRect(46, 72, 6, 12)}},
            {"HelpWindow38", &Pictures::Sphere3, 5, QRect(70, 30, 50, 60), {QRect(36, 7, 17, 8), QRect(52, 18, 10, 8)}},
        };
        for (const Fig& f : figs) {
            closeAll();
            auto& area = opened(f.page).get<DrawingArea>(QStringLiteral("Canvas1"));
            const QImage shownImage = area.rendered();
            const QImage& pic = *f.picture();
            QCOMPARE(pic.size(), QSize(120, 98));
            for (int y = f.clear.top(); y <= f.clear.bottom() && y + f.top < 98; ++y)
                for (int x = f.clear.left(); x <= f.clear.right(); ++x)
                    QCOMPARE(shownImage.pixel(x, y + f.top) | 0xff000000u, pic.pixel(x, y) | 0xff000000u);
            for (const QRect& r : f.captions) QVERIFY2(countDark(shownImage, r) > 3, f.page);
            if (f.captions.empty()) QCOMPARE(shownImage, pic.convertToFormat(shownImage.format()));
            area.Refresh();
            QCOMPARE(area.rendered(), shownImage);
        }
    }

    // In the tour (help number 0) the windows show Back, Close and Next, HelpWindow38 only Back
    // and Close, at its own places; for a help number of a sum, Close alone.
    void buttonsByHelpNumber() {
        for (int w : {0, 35, 36, 37, 38, 4}) {
            Module1::w = w;
            for (const char* name : kHelpWindows) {
                closeAll();
                const Window& p = opened(name);
                const bool last = QByteArray(name) == "HelpWindow38";
                QCOMPARE(offers(p), QString::fromLatin1(w != 0 ? "-C-" : last ? "BC-" : "BCN"));
                QCOMPARE(p.findControl(QStringLiteral("NextButton")) == nullptr, last);
                QCOMPARE(windowPos(p, QStringLiteral("BackButton")), QPoint(last ? 506 : 504, 481));
                QCOMPARE(windowPos(p, QStringLiteral("CButton")), QPoint(last ? 564 : 562, 481));
            }
        }
        Module1::w = 38;
        opened("HelpWindow38");
        push("HelpWindow38", "CButton");
        QVERIFY(openPages().isEmpty());
    }

    // Next and Back walk the topic's help windows one at a time, each built afresh.
    void nextAndBackWalkTheHelpWindows() {
        Module1::w = 0;
        opened("HelpWindow35");
        for (int i = 0; i + 1 < 4; ++i) {
            push(kHelpWindows[i], "NextButton");
            QCOMPARE(openPages(), QStringList{QString::fromLatin1(kHelpWindows[i + 1])});
        }
        for (int i = 3; i > 0; --i) {
            push(kHelpWindows[i], "BackButton");
            QCOMPARE(openPages(), QStringList{QString::fromLatin1(kHelpWindows[i - 1])});
            QCOMPARE(offers(kHelpWindows[i - 1]), QStringLiteral("BCN"));
        }
    }

    // "Help Me" during a sum of each question type, at both levels: the window of the sum's
    // help number, with Close alone.
    void helpMeOpensTheWindowOfTheSum_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<double>("selector");
        QTest::addColumn<QString>("window");
        const char* average[] = {"HelpWindow35", "HelpWindow35", "HelpWindow35", "HelpWindow35", "HelpWindow36",
                                 "HelpWindow36", "HelpWindow37", "HelpWindow37", "HelpWindow38", "HelpWindow38"};
        for (int type = 1; type <= 10; ++type)
            QTest::newRow(qPrintable(QStringLiteral("Average type %1").arg(type)))
                << false << (type - 0.5) / 10 << QString::fromLatin1(average[type - 1]);
        QTest::newRow("Easy type 1") << true << 0.25 << "HelpWindow35";
        QTest::newRow("Easy type 2") << true << 0.75 << "HelpWindow35";
        QTest::newRow("Easy type 3") << true << 0.95 << "HelpWindow36";
    }
    void helpMeOpensTheWindowOfTheSum() {
        QFETCH(bool, easy);
        QFETCH(double, selector);
        QFETCH(QString, window);
        // The topic draw, a radius of 4.5 cm, the question type, and for a bowl its 3 mm.
        std::vector<double> draws{0.0, 0.25, selector};
        if (window == QLatin1String("HelpWindow38")) draws.push_back(0.5);
        QCOMPARE(helpMeDuringASum(10, easy, draws), window);
        QCOMPARE(Module1::w, window.mid(10).toInt());
    }

    // ---- Revision10 ----

    // The page as it opens, then fifteen presses of "Continue", each showing exactly its own
    // controls, steps 6 and 11 drawing the hemisphere figure, the last hiding "Continue".
    void revisionStepsOneAtATime() {
        Module1::Check = 1;
        tick({10});
        Window& w = opened("Revision10");
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "StaticText15",
                                      "StaticText1", "PushButton1", "CButton", "NextButton"};
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(w.controls().size(), std::size_t(60));
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"},
            {"Rectangle3", "StaticText8"},
            {"StaticText3", "StaticText14", "StaticText16", "StaticText47", "StaticText54"},
            {"Rectangle4", "StaticText4"},
            {"StaticText6", "StaticText9", "StaticText17"},
            {"StaticText10"},
            {"StaticText11"},
            {"Rectangle5", "StaticText5"},
            {"StaticText7", "StaticText12", "StaticText13", "StaticText18", "StaticText19", "StaticText20", "StaticText21"},
            {"StaticText22", "StaticText23", "StaticText24", "StaticText25", "StaticText26"},
            {"Rectangle6", "StaticText27", "StaticText28"},
            {"StaticText29", "StaticText56", "StaticText57", "StaticText70", "StaticText71", "StaticText72", "StaticText73"},
            {"StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText35"},
            {"StaticText34", "StaticText37", "StaticText39"},
            {"StaticText36", "StaticText38", "StaticText40"},
        };
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage& hemisphere = *Pictures::Sphere2();
        QImage before = c2.ink();
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            push("Revision10", "PushButton1");
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 15) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            const QImage ink = c2.ink();
            QCOMPARE(testing_support::inkBounds(ink).isEmpty(), step < 6);
            QCOMPARE(ink != before, step == 6 || step == 11);
            if (step == 6) {
                // The picture at (65, 25), "Radius, r" and its pointer.
                QCOMPARE(ink.pixel(65 + hemisphere.width() - 1, 25 + hemisphere.height() - 1),
                         hemisphere.pixel(hemisphere.width() - 1, hemisphere.height() - 1));
                QVERIFY(countDark(ink, QRect(50, 22, 50, 12)) > 20);
                QVERIFY(countDark(ink, QRect(100, 52, 5, 5)) > 0);
                QCOMPARE(countDark(ink, QRect(150, 22, 80, 14)), 0);
            }
            if (step == 11) {
                QVERIFY(countDark(ink, QRect(150, 24, 80, 12)) > 20);   // "Area of Circle"
                QVERIFY(countDark(ink, QRect(30, 114, 120, 12)) > 20);  // "Area of curved surface"
                QVERIFY(countDark(ink, QRect(30, 128, 200, 12)) > 20);  // "(Half the surface area ...)"
                // Drawn over step 6's figure, which stays.
                QVERIFY(countDark(ink, QRect(50, 22, 50, 12)) > 20);
            }
            before = ink;
        }
        // No sixteenth step.
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
    }

    // A repaint: the base figure on the left again, the hemisphere figure kept on the right.
    void revisionRepaints() {
        Window& w = opened("Revision10");
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        const QImage base = c1.rendered();
        const QImage& sphere = *Pictures::Sphere1();
        for (int y = 60; y < 98; ++y)  // the lower right of the sphere, clear of the radius and caption
            for (int x = 70; x < 120; ++x) QCOMPARE(base.pixel(60 + x, 25 + y) | 0xff000000u, sphere.pixel(x, y) | 0xff000000u);
        QCOMPARE(base.pixel(110, 72), qRgb(150, 150, 150));  // the grey radius
        QVERIFY(countDark(base, QRect(50, 22, 50, 12)) > 20);  // "Radius, r"
        QVERIFY(testing_support::inkBounds(c2.rendered()).isEmpty());
        for (int i = 0; i < 11; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        const QImage figure = c2.rendered();
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QCOMPARE(c2.rendered(), figure);
        auto& revision = static_cast<tutorial::Page&>(w);
        revision.repaintNow("Canvas1");
        revision.repaintNow("Canvas2");
        QCOMPARE(c1.rendered(), base);
        QCOMPARE(c2.rendered(), figure);
    }

    // Back by the tour's rule: shown when an earlier topic is included, leading to the last help
    // window of the nearest one; Next always to HelpWindow35.
    void revisionBackAndNext_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");
        QTest::newRow("nothing ticked") << 0 << QList<int>{} << "HelpWindow34";
        QTest::newRow("check 0, boxes ignored") << 0 << QList<int>{10} << "HelpWindow34";
        QTest::newRow("only 10") << 1 << QList<int>{10} << "";
        QTest::newRow("1, 5, 10") << 1 << QList<int>{1, 5, 10} << "HelpWindow17";
        QTest::newRow("8, 9, 10") << 1 << QList<int>{8, 9, 10} << "HelpWindow34";
        QTest::newRow("8, 10") << 1 << QList<int>{8, 10} << "HelpWindow30a";
        QTest::newRow("1") << 1 << QList<int>{1} << "HelpWindow4";
        QTest::newRow("2, 3") << 1 << QList<int>{2, 3} << "HelpWindow11";
        QTest::newRow("6, 7") << 1 << QList<int>{6, 7} << "HelpWindow26";
    }
    void revisionBackAndNext() {
        QFETCH(int, check);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        Module1::w = 0;
        Module1::Check = check;
        tick(ticked);
        for (int steps : {0, 7, 15}) {
            Window& w = opened("Revision10");
            for (int i = 0; i < steps; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
            QCOMPARE(offers(w), QString::fromLatin1(target.isEmpty() ? "-CN" : "BCN"));
            if (!target.isEmpty()) {
                push("Revision10", "BackButton");
                QCOMPARE(openPages(), QStringList{target});
                closeAll();
                opened("Revision10");
            }
            push("Revision10", "NextButton");
            QCOMPARE(openPages(), QStringList{"HelpWindow35"});
            closeAll();
        }
    }

    // "Teach Me" with only spheres and hemispheres ticked: the topic's whole tour and back, each
    // page built afresh, the revision page without Back, the last window without Next.
    void teachMeWalksTheTopic() {
        checkTeachMeWalks(10, {"Revision10", "HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38"}, 4,
                          [](Window& again) {  // before its first step
                              QVERIFY(shown(again, "PushButton1"));
                              QVERIFY(!shown(again, "StaticText2"));
                              QVERIFY(testing_support::inkBounds(again.get<DrawingArea>(QStringLiteral("Canvas2")).ink()).isEmpty());
                          });
    }
};

QTEST_MAIN(TutorialSpheresTest)
#include "test_tutorial_spheres.moc"
