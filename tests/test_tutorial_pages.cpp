// The teaching pages of rectangles and squares as the pupil meets them: opened by class name,
// walked with Next and Back, their buttons by the tour's rule and the help number, their texts
// and headings word for word with blanks and line breaks counted, the overlays
// and bars over the places they raise or cover, the twelve reveal steps of Revision1 with their
// drawings, and the figures.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "graphics/text_layout.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "graphics/pictures.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

using namespace toolkit;
using namespace page_checks;

namespace {

// Problem and solution texts and headings, word for word, blanks counted.
const TextRow kTexts[] = {
    {"HelpWindow1", "StaticText1",
     "ABCD is a rectangle. The length of the side AB is 12 cm and AD = 9 cm.\rFind (i) the area and\r       (ii) the perimeter of the rectangle."},
    {"HelpWindow1", "StaticText2",
     "The area of the rectangle ABCD is 35 cm . Given that the length of the rectangle is 7 cm, find\r       (i) the breadth and\r      (ii) the perimeter of the rectangle."},
    {"HelpWindow1", "StaticText10",
     "The perimeter of the rectangle ABCD is 48 cm. The width of the rectangle is 10 cm.\rFind (a) the length and\r        (b) the area of the rectangle."},
    {"HelpWindow1", "StaticText5",
     "(i)    Area of rectangle = Length x Breadth\r                                    = 12  x  9\r                                    = 108 cm       (Answer)\r\r(ii)    Perimeter of rectangle\t= 2(Length + Breadth)\r                                             = 2(12 + 9)\r                                             = 2  x  21\r                                             = 42 cm       (Answer)"},
    {"HelpWindow1", "StaticText7",
     "(i)    Length x Breadth = Area of rectangle\r              7  x  Breadth\t= 35\r                      Breadth = 35 ÷ 7  \r                                    = 5 cm      (Answer)\r\r(ii)    Perimeter of rectangle\t= 2(Length + Breadth)\r                                             = 2(7 + 5)\r                                             = 2  x  12\r                                             = 24 cm       (Answer)"},
    {"HelpWindow1", "StaticText12",
     "(a)   2(Length + Width) = Perimeter\r             2(Length + 10) = 48\r                 Length + 10 = 24\r                         Length = 24 – 10\r                                     = 14 cm      (Answer)\r\r(b)   Area of rectangle = Length x Width\r                                    = 14  x  10\r                                    = 140 cm       (Answer)"},
    {"HelpWindow1", "StaticText41", "Example 1"},
    {"HelpWindow1", "StaticText4", "Example 2"},
    {"HelpWindow1", "StaticText8", "Solution 1"},
    {"HelpWindow1", "StaticText9", "Solution 2"},
    {"HelpWindow1", "StaticText11", "Example 3"},
    {"HelpWindow1", "StaticText13", "Solution 3"},
    {"HelpWindow2", "StaticText1",
     "EFGH is a square of side 12 cm.\rFind\r     (a) the area and\r     (b) the perimeter of the square."},
    {"HelpWindow2", "StaticText2",
     "The area of the square EFGH is 12100 mm . Calculate, in cm,\r     (a) the length of its side and\r     (b) the perimeter of the square."},
    {"HelpWindow2", "StaticText10",
     "The perimeter of the square EFGH is 35.6 cm.\rCalculate\r     (a) the length of its side and\r     (b) the area of the square."},
    {"HelpWindow2", "StaticText5",
     "(a)   Area of square = Length x Length\r                                = 12  x  12\r                                = 144 cm       (Answer)\r\r(b)   Perimeter of square\t= 4 x Length\r                                        = 4 x 12\r                                        = 48 cm       (Answer)"},
    {"HelpWindow2", "StaticText7",
     "(a)   Length x Length = Area of square\r       Length x Length\t= 12100\r                      Length = √12100 \r                                  = 110 mm\r                                  = 11 cm      (Answer)\r\r(b)   Perimeter of square = 4 x Length\r                                        = 4 x 11\r                                        = 44 cm       (Answer)"},
    {"HelpWindow2", "StaticText12",
     "(a)  4 x Length = Perimeter\r       4 x Length = 35.6\r             Length = 35.6 ÷ 4\r                         = 8.9 cm      (Answer)\r\r(b)   Area of square = Length x Length\r                                = 8.9 x 8.9\r                                = 79.21 cm       (Answer)"},
    {"HelpWindow2", "StaticText41", "Example 4"},
    {"HelpWindow2", "StaticText4", "Example 5"},
    {"HelpWindow2", "StaticText8", "Solution 4"},
    {"HelpWindow2", "StaticText9", "Solution 5"},
    {"HelpWindow2", "StaticText11", "Example 6"},
    {"HelpWindow2", "StaticText13", "Solution 6"},
    {"HelpWindow3", "StaticText1",
     "The shaded area of the figure is \r43.5 cm . Given that AB is 8.5 cm and BC is 7 cm,  calculate\r      (i) the value of x and\r     (ii) the perimeter of the shaded part."},
    {"HelpWindow3", "StaticText2",
     "A square is cut off from a rectangle ABCD, leaving the shaded part of perimeter 38 cm. AB = 11 cm and BC = 5 cm. Calculate\r      (i) the value of x and\r     (ii) the area of the figure."},
    {"HelpWindow3", "StaticText5",
     "(i)   Area of square x by x = 8.5 x 7 – Area of shaded part\r                                         = 59.5 – 43.5\r                                         = 16\r                 Therefore,     x = √16\r                                         = 4 cm       (Answer)"},
    {"HelpWindow3", "StaticText16",
     "(ii)    Perimeter of shaded part\t= 2(8.5 + 7) + 2 x 4\r                                                 = 2 x 15.5 + 8\r                                                 = 31 + 8\r                                                 = 39 cm      (Answer)"},
    {"HelpWindow3", "StaticText7",
     "(i)    2(AB + BC) + 2x = Perimeter of shaded part\r           2(11 + 5) + 2x = 38\r                2 x 16 + 2x = 38\r                      32 + 2x = 38\r                              2x = 6                                  \r                                x = 3 cm      (Answer)\r"},
    {"HelpWindow3", "StaticText18",
     "(ii)    Area of figure\t = 11 x 5 – 3 x 3\r                               = 55 – 9\r                               = 46 cm     (Answer)"},
    {"HelpWindow3", "StaticText10",
     "A square of side x cm is cut off from the rectangle ABCD to form the figure. AB is 12.5 cm, BC is 6 cm and x = 4 cm. Find (i) the perimeter and\r              (ii) the area of the figure."},
    {"HelpWindow3", "StaticText17",
     "(i)   Perimeter of figure = 2(AB + BC) + x + x\r                                     = 2(12.5 + 6) + 4 + 4\r                                     = 2 x 18.5 + 8\r                                     = 37 + 8\r                                     = 45 cm      (Answer)\r"},
    {"HelpWindow3", "StaticText12",
     "(ii)   Area of figure = AB x BC – x\r                              = 12.5 x 6 – 4 x 4\r                              = 75 – 16\r                              = 59 cm       (Answer)"},
    {"HelpWindow3", "StaticText41", "Example 7"},
    {"HelpWindow3", "StaticText4", "Example 8"},
    {"HelpWindow3", "StaticText8", "Solution 7"},
    {"HelpWindow3", "StaticText9", "Solution 8"},
    {"HelpWindow3", "StaticText11", "Example 9"},
    {"HelpWindow3", "StaticText13", "Solution 9"},
    {"HelpWindow4", "StaticText1",
     "A picture is mounted on a cardboard 10 cm by 8 cm, leaving a border 2 cm wide all round. Calculate\r      (i) the perimeter and\r     (ii) the area of the picture."},
    {"HelpWindow4", "StaticText2",
     "A picture of length 5 cm and width 4 cm is mounted on a cardboard, leaving a border 1.5 cm wide all round. Calculate\r      (i) the perimeter and\r     (ii) the area of the cardboard."},
    {"HelpWindow4", "StaticText5",
     "(i)   Perimeter of picture = 2 Length + 2 Breadth\r                                       = 2(10 – 4) + 2(8 – 4)\r                                       = 2 x 6  +  2 x 4\r                                       = 12 + 8\r                                       = 20 cm      (Answer)"},
    {"HelpWindow4", "StaticText16",
     "(ii)    Area of picture = Length x Breadth\r                                = (10 – 4) x (8 – 4)\r                                = 6 x 4\r                                = 24 cm       (Answer)"},
    {"HelpWindow4", "StaticText7",
     "(i)    Perimeter of cardboard = 2(Length) + 2(Breadth)\r                                             = 2(5 + 3) + 2(4 + 3)\r                                             = 2 x 8  +  2 x 7\r                                             = 16 + 14\r                                             = 30 cm      (Answer)"},
    {"HelpWindow4", "StaticText18",
     "(ii)    Area of cardboard = Length x Breadth\r                                      = (5 + 3) x (4 + 3)\r                                      = 8 x 7\r                                      = 56 cm       (Answer)"},
    {"HelpWindow4", "StaticText10",
     "A picture 7 cm by 5 cm mounted on a cardboard, leaves a border of uniform width all round. The perimeter of BCDE is 32 cm. Find\r      (i) the width and\r     (ii) the area of the border."},
    {"HelpWindow4", "StaticText17",
     "(i)   Let the width of the border be x cm.\r       Perimeter,  2(7 + 2x) + 2(5 + 2x) = 32"},
    {"HelpWindow4", "StaticText6",
     "            14 + 4x + 10 + 4x = 32\r"},
    {"HelpWindow4", "StaticText19",
     "                              24 + 8x = 32\r"},
    {"HelpWindow4", "StaticText20",
     "                                       8x = 8\r              Width of border,  x = 1 cm      (Answer)"},
    {"HelpWindow4", "StaticText12",
     "(ii)   Area of border = Area of BCDE – Area of picture\r                               = 9 x 7 – 7 x 5\r                               = 63 – 35\r                               = 28 cm       (Answer)"},
    {"HelpWindow4", "StaticText41", "Example 10"},
    {"HelpWindow4", "StaticText4", "Example 11"},
    {"HelpWindow4", "StaticText8", "Solution 10"},
    {"HelpWindow4", "StaticText9", "Solution 11"},
    {"HelpWindow4", "StaticText11", "Example 12"},
    {"HelpWindow4", "StaticText13", "Solution 12"},
};

// Text is drawn smoothed: its pixels are counted by lightness, not by one exact colour.
int countLight(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) == 255 && qRed(p) > 170 && qGreen(p) > 220 && qBlue(p) > 170) ++n;
        }
    return n;
}

const QRgb kGreen = qRgb(0x00, 0xc8, 0x00);
const QRgb kBlack = qRgb(0, 0, 0);

} // namespace

class TutorialPagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Build); }
    void cleanup() { endPageTest(); }

    // Runs first, before any picture has loaded: a figure whose picture cannot be read draws
    // nothing, the captions still go on, and the next paint asks for the picture again.
    void aPictureThatDoesNotLoadDrawsNothing() {
        QTemporaryDir empty;
        Pictures::setExecutableFolderForTesting(empty.filePath(QStringLiteral("bin")));
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow1")));
        QVERIFY(blank(page(QStringLiteral("HelpWindow1"))->get<DrawingArea>(QStringLiteral("Canvas1")).rendered()));
        closeAll();

        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow4")));
        auto& area = page(QStringLiteral("HelpWindow4"))->get<DrawingArea>(QStringLiteral("Canvas1"));
        const QImage withoutPicture = area.rendered();
        QVERIFY(countDark(withoutPicture, QRect(39, 40, 40, 13)) > 10);  // "Picture"
        QVERIFY(blank(withoutPicture.copy(0, 0, 120, 38)));

        testing_support::useScratchResources();
        const QImage withPicture = area.rendered();
        QCOMPARE(withPicture.pixel(0, 0), Pictures::Rect3()->pixel(0, 0));
    }

    void pagesOpenByClassName() {
        testing_support::useScratchResources();
        for (const char* name : {"Revision1", "HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4"}) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            Window* w = page(QString::fromLatin1(name));
            QVERIFY(w);
            checkPageFrame(*w, QStringLiteral("Rectangles & Squares"));
            // Showing an open page raises it: no second instance, and its state stays.
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(page(QString::fromLatin1(name)), w);
            closeAll();
        }
    }

    // A name that is no page's class opens nothing: nor does another window's class, a page's
    // name in other letter case, or a number past the last help window or revision page.
    void aNameThatIsNoPageOpensNothing() {
        for (const char* name : {"Nothing", "", "Window1", "helpwindow1", "HelpWindow39", "Revision11"}) {
            QVERIFY2(!tutorial::pageExists(QString::fromLatin1(name)), name);
            QVERIFY2(!tutorial::openPage(QString::fromLatin1(name)), name);
        }
        QVERIFY(openPages().isEmpty());
    }

    // "Teach Me" before the first sum with no topic ticked: Revision1, then its four help
    // windows one at a time, and back again, each page built afresh.
    void theTourWalksForwardAndBack() {
        Module1::w = 0;
        Module1::Check = 0;
        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        QVERIFY(!page(QStringLiteral("Revision1"))->findControl(QStringLiteral("BackButton")));
        const QStringList forward = {"Revision1", "HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4"};
        for (int i = 0; i + 1 < forward.size(); ++i) {
            push(forward[i], "NextButton");
            QCOMPARE(openPages(), QStringList{forward[i + 1]});
            Window* w = page(forward[i + 1]);
            QVERIFY(shown(*w, "BackButton") && shown(*w, "CButton") && shown(*w, "NextButton"));
        }
        for (int i = forward.size() - 1; i > 0; --i) {
            push(forward[i], "BackButton");
            QCOMPARE(openPages(), QStringList{forward[i - 1]});
        }
        // Back on HelpWindow1 gave a fresh Revision1, before its first step.
        QVERIFY(shown(*page(QStringLiteral("Revision1")), "PushButton1"));
        QVERIFY(!shown(*page(QStringLiteral("Revision1")), "Rectangle3"));
    }

    // The seam after topic 1: HelpWindow4's Next by the tour's rule: hidden while no later
    // topic is ticked, and otherwise closing the page and opening the revision page of the
    // next ticked topic.
    void theLastHelpWindowFollowsTheTour() {
        Module1::Check = 1;
        tick({1});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow4")));
        QVERIFY(shown(*page(QStringLiteral("HelpWindow4")), "BackButton"));
        QVERIFY(!shown(*page(QStringLiteral("HelpWindow4")), "NextButton"));
        closeAll();

        tick({1, 3});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow4")));
        QVERIFY(shown(*page(QStringLiteral("HelpWindow4")), "NextButton"));
        push(QStringLiteral("HelpWindow4"), "NextButton");
        QCOMPARE(openPages(), QStringList{"Revision3"});
    }

    // "Help Me" during a practice: the help window of the help number shows Close alone, and
    // Close leaves only the main window.
    void helpMeShowsCloseOnly() {
        for (int n = 1; n <= 4; ++n) {
            checkCloseAlone(QStringLiteral("HelpWindow%1").arg(n), n);
            if (QTest::currentTestFailed()) return;
        }
        // Revision1 has no Back whatever happens, and its Next always shows.
        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        QVERIFY(shown(*page(QStringLiteral("Revision1")), "NextButton"));
    }

    // The main window's help button: "Teach Me" before the first sum starts the tour at the
    // first ticked topic (Revision1 with none ticked); "Help Me" after it opens the help
    // window of the sum alone.
    void theHelpButtonOpensThePages() {
        auto& main = *find<Window1>();
        Module1::w = 0;
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(openPages(), QStringList{"Revision1"});
        QCOMPARE(Module1::Check, 0);
        closeAll();

        tick({1, 5});
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(Module1::Check, 1);
        for (const char* p : {"Revision1", "HelpWindow1", "HelpWindow2", "HelpWindow3"})
            push(QString::fromLatin1(p), "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow4"});
        QVERIFY(shown(*page(QStringLiteral("HelpWindow4")), "NextButton"));  // topic 5 comes next
        closeAll();

        Module1::N = 1;
        Module1::w = 3;
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(openPages(), QStringList{"HelpWindow3"});
        const Window& help = *page(QStringLiteral("HelpWindow3"));
        QVERIFY(shown(help, "CButton") && !shown(help, "BackButton") && !shown(help, "NextButton"));
    }

    void aCloseFromTheWindowManagerActsAsClose() {
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow2")));
        QVERIFY(page(QStringLiteral("HelpWindow2"))->close());
        settle();
        QVERIFY(openPages().isEmpty());
    }

    void helpWindowTextsAreExact() {
        checkTexts(kTexts);
        // The signs the texts need, each the very character.
        closeAll();
        tutorial::openPage(QStringLiteral("HelpWindow1"));
        QVERIFY(page(QStringLiteral("HelpWindow1"))->get<TextLabel>(QStringLiteral("StaticText7")).text().contains(QChar(0x00f7)));
        QVERIFY(page(QStringLiteral("HelpWindow1"))->get<TextLabel>(QStringLiteral("StaticText12")).text().contains(QChar(0x2013)));
        QVERIFY(page(QStringLiteral("HelpWindow1"))->get<TextLabel>(QStringLiteral("StaticText5")).text().contains(QLatin1Char('\t')));
    }

    // The blanks that lead the lines of the workings, counted line by line off the texts.
    void leadingBlankCounts() {
        const QStringList c = linesOf("HelpWindow3", "StaticText5");
        for (int i : {1, 2, 4}) QCOMPARE(leadingBlanks(c[i]), 41);
        QCOMPARE(leadingBlanks(c[3]), 17);
        const QStringList e = linesOf("HelpWindow3", "StaticText7");
        QCOMPARE((QList<int>{leadingBlanks(e[1]), leadingBlanks(e[2]), leadingBlanks(e[3]), leadingBlanks(e[4]), leadingBlanks(e[5])}),
                 (QList<int>{11, 16, 22, 30, 32}));
        QVERIFY(e[4].endsWith(QStringLiteral("6") + QString(34, QLatin1Char(' '))));
        QCOMPARE(e.last(), QString());  // E ends with a line break
        const QStringList k = linesOf("HelpWindow4", "StaticText20");
        QCOMPARE(leadingBlanks(k[0]), 39);
        QCOMPARE(leadingBlanks(k[1]), 14);
        QCOMPARE(leadingBlanks(linesOf("HelpWindow4", "StaticText6")[0]), 12);
        QCOMPARE(leadingBlanks(linesOf("HelpWindow4", "StaticText19")[0]), 30);
        for (const QString& l : linesOf("HelpWindow4", "StaticText12").mid(1)) QCOMPARE(leadingBlanks(l), 31);
        QVERIFY(linesOf("HelpWindow1", "StaticText7")[2].endsWith(QStringLiteral("7  ")));
        QVERIFY(linesOf("HelpWindow2", "StaticText7")[2].endsWith(QStringLiteral("12100 ")));
    }

    // Each window's controls in creation order (their stacking order), with the hosts of the
    // nested ones.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("HelpWindow1") << "HelpWindow1" << QStringList{
            "Rectangle3", "StaticText2", "StaticText3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1",
            "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "Rectangle4", "StaticText5",
            "StaticText6", "Rectangle5", "StaticText7", "StaticText8", "StaticText9", "Rectangle6", "StaticText10",
            "StaticText11", "Rectangle7", "StaticText12", "StaticText14", "StaticText13", "StaticText15"};
        QTest::newRow("HelpWindow2") << "HelpWindow2" << QStringList{
            "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton",
            "BackButton", "StaticText41", "StaticText4", "StaticText2", "StaticText3", "Rectangle4", "Rectangle5",
            "StaticText5", "StaticText6", "StaticText7", "StaticText8", "StaticText9", "Rectangle6",
            "StaticText10", "StaticText11", "Rectangle7", "StaticText12", "StaticText13", "StaticText14",
            "StaticText15", "Line1"};
        QTest::newRow("HelpWindow3") << "HelpWindow3" << QStringList{
            "Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton",
            "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "StaticText3", "Rectangle4",
            "StaticText5", "StaticText7", "StaticText8", "StaticText9", "Rectangle6", "StaticText10",
            "StaticText11", "Rectangle7", "StaticText12", "StaticText13", "StaticText14", "StaticText15",
            "StaticText16", "StaticText17", "StaticText18", "StaticText22", "StaticText23", "Line1"};
        QTest::newRow("HelpWindow4") << "HelpWindow4" << QStringList{
            "Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton",
            "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText2", "Rectangle4", "StaticText5",
            "StaticText7", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11",
            "Rectangle7", "StaticText12", "StaticText13", "StaticText14", "StaticText15", "StaticText16",
            "StaticText17", "StaticText18", "StaticText22", "StaticText3", "StaticText6", "StaticText19",
            "StaticText20"};
        QTest::newRow("Revision1") << "Revision1" << QStringList{
            "Rectangle6", "StaticText16", "Rectangle4", "StaticText4", "StaticText5", "Rectangle3", "StaticText3",
            "Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton", "NextButton", "StaticText15",
            "PushButton1", "StaticText1", "StaticText2", "StaticText6", "StaticText7", "StaticText20",
            "StaticText8", "StaticText9", "StaticText10", "StaticText11", "Rectangle5", "StaticText12",
            "StaticText13", "StaticText17", "StaticText18", "StaticText14", "StaticText19", "Line1"};
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QStringList, order);
        const Window& w = opened(pageName);
        QCOMPARE(controlNames(w), order);
        if (pageName == QLatin1String("HelpWindow1")) {
            QCOMPARE(hostOf(w, "StaticText3"), QStringLiteral("Rectangle3"));
            QCOMPARE(hostOf(w, "StaticText6"), QStringLiteral("StaticText5"));
            QCOMPARE(hostOf(w, "StaticText14"), QStringLiteral("StaticText12"));
            QCOMPARE(hostOf(w, "Canvas1"), QStringLiteral("Rectangle1"));
        } else if (pageName.startsWith(QLatin1String("HelpWindow"))) {
            // Every control of these windows lies on the window itself.
            for (Control* c : w.controls()) QCOMPARE(c->widget()->parentWidget(), &w);
        } else {
            QCOMPARE(hostOf(w, "StaticText5"), QStringLiteral("StaticText4"));
            QCOMPARE(hostOf(w, "StaticText20"), QStringLiteral("StaticText6"));
            QCOMPARE(hostOf(w, "StaticText16"), QStringLiteral("Rectangle6"));
            QCOMPARE(hostOf(w, "Canvas2"), QStringLiteral("Rectangle2"));
        }
        QCOMPARE(windowPos(w, "Canvas1"), pageName == QLatin1String("Revision1") ? QPoint(63, 38) : QPoint(280, 33));
    }

    // Every raised "2" stands right after the unit or letter it raises, its top at or a little
    // above the top of its host line (up to 3 px: the "2" of "(Length)" on Revision1).
    void overlaysSitAfterTheirText_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");
        QTest::newRow("HW1 35 cm") << "HelpWindow1" << "StaticText3" << "StaticText2" << 0 << "35 cm";
        QTest::newRow("HW1 108 cm") << "HelpWindow1" << "StaticText6" << "StaticText5" << 2 << "108 cm";
        QTest::newRow("HW1 140 cm") << "HelpWindow1" << "StaticText14" << "StaticText12" << 8 << "140 cm";
        QTest::newRow("HW2 12100 mm") << "HelpWindow2" << "StaticText3" << "StaticText2" << 0 << "12100 mm";
        QTest::newRow("HW2 144 cm") << "HelpWindow2" << "StaticText6" << "StaticText5" << 2 << "144 cm";
        QTest::newRow("HW2 79.21 cm") << "HelpWindow2" << "StaticText14" << "StaticText12" << 7 << "79.21 cm";
        QTest::newRow("HW3 43.5 cm") << "HelpWindow3" << "StaticText3" << "StaticText1" << 1 << "43.5 cm";
        QTest::newRow("HW3 46 cm") << "HelpWindow3" << "StaticText22" << "StaticText18" << 2 << "46 cm";
        QTest::newRow("HW3 x squared") << "HelpWindow3" << "StaticText23" << "StaticText12" << 0 << "– x";
        QTest::newRow("HW3 59 cm") << "HelpWindow3" << "StaticText14" << "StaticText12" << 3 << "59 cm";
        QTest::newRow("HW4 24 cm") << "HelpWindow4" << "StaticText3" << "StaticText16" << 3 << "24 cm";
        QTest::newRow("HW4 56 cm") << "HelpWindow4" << "StaticText22" << "StaticText18" << 3 << "56 cm";
        QTest::newRow("HW4 28 cm") << "HelpWindow4" << "StaticText14" << "StaticText12" << 3 << "28 cm";
        QTest::newRow("Rev1 1 cm") << "Revision1" << "StaticText5" << "StaticText4" << 1 << "= 1 cm";
        QTest::newRow("Rev1 15 cm") << "Revision1" << "StaticText7" << "StaticText6" << 4 << "15 cm";
        QTest::newRow("Rev1 9 cm") << "Revision1" << "StaticText18" << "StaticText17" << 4 << "9 cm";
        QTest::newRow("Rev1 (Length)") << "Revision1" << "StaticText16" << "StaticText14" << 0 << "(Length)";
    }
    void overlaysSitAfterTheirText() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, before);
        const QString fault = checkRaised(opened(pageName), {qPrintable(overlay), qPrintable(host), line, before});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The bar of a root sign spans the digits after the sign, above them and clear of the
    // line above.
    void barsCoverTheirDigits_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("digits");
        QTest::newRow("HW2 √12100") << "HelpWindow2" << "StaticText7" << 2 << "12100";
        QTest::newRow("HW3 √16") << "HelpWindow3" << "StaticText5" << 3 << "16";
        QTest::newRow("Rev1 √Area") << "Revision1" << "StaticText19" << 0 << "Area";
    }
    void barsCoverTheirDigits() {
        QFETCH(QString, pageName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, digits);
        const QString fault = checkBar(opened(pageName), "Line1", qPrintable(host), line, digits.toUtf8().constData());
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Solution 12 (i) is one working over four labels: its equals signs stand in one column.
    void splitWorkingLinesUp() {
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow4")));
        const Window& w = *page(QStringLiteral("HelpWindow4"));
        const QList<double> equals = {spanOf(w, "StaticText17", 1, QStringLiteral("=")).start,
                                      spanOf(w, "StaticText6", 0, QStringLiteral("=")).start,
                                      spanOf(w, "StaticText19", 0, QStringLiteral("=")).start,
                                      spanOf(w, "StaticText20", 0, QStringLiteral("=")).start,
                                      spanOf(w, "StaticText20", 1, QStringLiteral("=")).start};
        const auto [lo, hi] = std::minmax_element(equals.begin(), equals.end());
        QVERIFY2(*hi - *lo <= 4.0, qPrintable(QStringLiteral("equals signs from %1 to %2").arg(*lo).arg(*hi)));
        // And every line of the working shows, none wrapped away.
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText20")).shownLines().size(), std::size_t(2));
    }

    // Twelve presses of "Continue", each showing exactly its own controls and drawing its own
    // figures, then "Continue" gone.
    void revisionStepsOneAtATime() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        Window& w = *page(QStringLiteral("Revision1"));
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "StaticText15",
                                      "StaticText1", "StaticText2", "PushButton1", "CButton", "NextButton",
                                      "StaticText18"};
        QCOMPARE(shownControls(w), expected);
        const std::vector<std::vector<QString>> steps = {
            {"Rectangle3", "StaticText3"}, {"StaticText8"}, {"Rectangle4", "StaticText4", "StaticText5"},
            {"StaticText6", "StaticText7"}, {"StaticText20"}, {"StaticText9"}, {"StaticText10", "StaticText11"},
            {"Rectangle5", "StaticText12"}, {"StaticText13"}, {"Rectangle6", "StaticText17"},
            {"StaticText14", "StaticText16"}, {"StaticText19", "Line1"}};
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        auto square = [](int x, int y) { return QRect(x + 1, y + 1, 28, 28); };

        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            push(QStringLiteral("Revision1"), "PushButton1");
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 12) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);

            const QImage ink1 = c1.ink(), ink2 = c2.ink();
            // Canvas1: the grid from step 3, the numbers 1 to 15 from step 4.
            const int green1 = countColour(ink1, ink1.rect(), kGreen);
            QCOMPARE(green1 > 0, step >= 3);
            QCOMPARE(countLight(ink1, ink1.rect()) > 0, step >= 4);
            if (step == 3) {
                for (int y = 25; y <= 85; y += 30)
                    for (int x = 40; x <= 160; x += 30) {
                        QCOMPARE(countColour(ink1, square(x, y), kGreen), 28 * 28);
                        QCOMPARE(countColour(ink1, QRect(x, y, 30, 1), kBlack), 30);
                    }
                QCOMPARE(green1, 15 * 28 * 28);
            }
            if (step == 4)
                for (int y = 25; y <= 85; y += 30)
                    for (int x = 40; x <= 160; x += 30) QVERIFY(countLight(ink1, square(x, y)) > 5);
            // Canvas2: the square PQRS from step 7, its grid and numbers from step 10.
            QCOMPARE(countColour(ink2, ink2.rect(), kBlack) > 0, step >= 7);
            QCOMPARE(countColour(ink2, ink2.rect(), kGreen) > 0, step >= 10);
            if (step == 7) QCOMPARE(countColour(ink2, QRect(70, 25, 90, 1), kBlack), 90);
            if (step == 10)
                for (int y = 25; y <= 85; y += 30)
                    for (int x = 70; x <= 130; x += 30) QVERIFY(countLight(ink2, square(x, y)) > 5);
        }
        // The square's numbers are bold, as step 7 left the context; the rectangle's are not.
        QVERIFY(c2.context().Bold);
        QVERIFY(!c1.context().Bold);
        QVERIFY(countLight(c2.ink(), square(70, 25)) > countLight(c1.ink(), square(40, 25)));
        // No thirteenth step: pushing the hidden button changes nothing.
        const QImage before = c1.ink();
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(c1.ink(), before);
    }

    // A repaint shows the base figure alone: the steps' drawings are gone, the texts stay.
    void aRepaintLeavesTheBaseFigure() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        const QImage base = page(QStringLiteral("Revision1"))->get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
        QVERIFY(countColour(base, base.rect(), kBlack) > 0);
        closeAll();

        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        Window& w = *page(QStringLiteral("Revision1"));
        for (int i = 0; i < 10; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        const auto texts = shownControls(w);
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        QVERIFY(c1.rendered() != base);
        c1.Refresh();
        c2.Refresh();
        QCOMPARE(c1.rendered(), base);
        QVERIFY(blank(c2.rendered()));
        QCOMPARE(shownControls(w), texts);
        // The next step goes on from where the page was.
        w.get<PushButton>(QStringLiteral("PushButton1")).Push();
        QVERIFY(shown(w, "StaticText14"));
    }

    // Closed after a few steps and shown again, the page starts afresh.
    void aRevisitedRevisionPageStartsAfresh() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision1")));
        const auto fresh = shownControls(*page(QStringLiteral("Revision1")));
        for (int i = 0; i < 7; ++i) page(QStringLiteral("Revision1"))->get<PushButton>(QStringLiteral("PushButton1")).Push();
        push(QStringLiteral("Revision1"), "NextButton");
        push(QStringLiteral("HelpWindow1"), "BackButton");
        Window& again = *page(QStringLiteral("Revision1"));
        QCOMPARE(shownControls(again), fresh);
        QVERIFY(blank(again.get<DrawingArea>(QStringLiteral("Canvas2")).rendered()));
    }

    // Each help window draws its picture at (0, 0); HelpWindow4 writes "Picture" over it.
    void figures() {
        testing_support::useScratchResources();
        const std::pair<const char*, Picture (*)()> figures[] = {
            {"HelpWindow1", &Pictures::Rect1}, {"HelpWindow2", &Pictures::Square1},
            {"HelpWindow3", &Pictures::Rect2}, {"HelpWindow4", &Pictures::Rect3}};
        for (const auto& [name, picture] : figures) {
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            const QImage shownImage = page(QString::fromLatin1(name))->get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QString fault = pictureDifference(shownImage, *picture(), {}, QRect(0, 0, 30, 30));
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + fault));
            closeAll();
        }
    }
};

QTEST_MAIN(TutorialPagesTest)
#include "test_tutorial_pages.moc"
