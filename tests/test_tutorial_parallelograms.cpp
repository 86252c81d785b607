// The teaching pages of parallelograms as the pupil meets them: the four help windows and the
// revision page opened by class name, their texts word for word with blanks and line breaks
// counted, their controls in creation order with their hosts, the raised digits
// over their gaps and the notes beside their lines, the figures, the help number's window with
// Close alone, the tour through topic 2 and its seams, and "Teach Me" and "Help Me" in the real
// main window.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "plane_quads_support.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/tutorial/parallelograms/revision2.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScreen>
#include <QtTest>
#include <map>
#include <set>
#include <tuple>

using namespace toolkit;
using namespace page_checks;

namespace {

// Problem and solution texts, headings, notes and raised digits, word for word, blanks counted.
const TextRow kTexts[] = {
    {"HelpWindow5", "StaticText1",
     "PQRS is a parallelogram. PQ = 15 cm, \rQR = 8 cm and ST = 6.8 cm. Find\r   (i) the area and\r  (ii) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText2",
     "The area of the parallelogram is 136.8 cm . PQ = 15.2 cm and QR = 13 cm. Find\r  (a) the length of ST,\r  (b) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText10",
     "The area of the parallelogram is 63 cm . ST = 6 cm and QR = 8 cm. Find\r  (a) the length of PQ,\r  (b) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = PQ x ST\r                                          = 15 x 6.8\r                                          = 102 cm       (Answer)"},
    {"HelpWindow5", "StaticText16",
     "(ii)    Perimeter of parallelogram\t= 2 x PQ + 2 x QR\r                                                    = 2 x 15 + 2 x 8\r                                                    = 30 + 16\r                                                    = 46 cm     (Answer)"},
    {"HelpWindow5", "StaticText7",
     "(a)    Length of ST = Area ÷ Base\r                              = 136.8 ÷ 15.2\r                              = 9 cm      (Answer)"},
    {"HelpWindow5", "StaticText18",
     "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r                                                   = 2 x 15.2 + 2 x 13\r                                                   = 30.4 + 26\r                                                   =  56.4 cm   (Answer)"},
    {"HelpWindow5", "StaticText17",
     "(a)   Length of PQ = Area ÷ Height\r                              = 63 ÷ 6\r                              = 10.5 cm      (Answer)"},
    {"HelpWindow5", "StaticText12",
     "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r                                                   = 2 x 10.5 + 2 x 8\r                                                   = 21 + 16\r                                                   = 37 cm     (Answer)"},
    {"HelpWindow5", "StaticText6",
     "2"},
    {"HelpWindow5a", "StaticText1",
     "ABCD is a parallelogram. BC = 10.28 cm, \rCD = 4.5 cm and DP = 9.8 cm. Find\r   (i) its area and\r  (ii) its perimeter."},
    {"HelpWindow5a", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = AB x DP\r                                          = 4.5 x 9.8\r                                          = 44.1 cm       (Answer)"},
    {"HelpWindow5a", "StaticText16",
     "(ii)    Perimeter = 2 x BC + 2 x CD\r                         = 2 x 10.28 + 2 x 4.5\r                         = 20.56 + 9\r                         = 29.56 cm       (Answer)"},
    {"HelpWindow5a", "StaticText3",
     "2"},
    {"HelpWindow5a", "StaticText10",
     "[Note: AB = DC.]"},
    {"HelpWindow6", "StaticText1",
     "PQRS is a parallelogram. PQ = 11.3 cm, \rPS = 8.6 cm and ST = 6 cm. Find\r   (i) the area of the parallelogram and\r  (ii) the length of SU."},
    {"HelpWindow6", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = PQ x ST\r                                          = 11.3 x 6\r                                          = 67.8 cm       (Answer)"},
    {"HelpWindow6", "StaticText16",
     "(ii)    Length of SU = Area ÷ QR\r                              = 67.8 ÷ 8.6\r                              = 7.883\r                              = 7.88 cm  (2 dec. places)    (Answer)"},
    {"HelpWindow6", "StaticText2",
     "PQRS is a parallelogram of area 94.8 cm . \rST = 7.9 cm and PS = 10 cm. Find\r   (i) the length of SU and\r  (ii) the perimeter of the parallelogram."},
    {"HelpWindow6", "StaticText7",
     "(i)   Length of SU = Area ÷ QR\r                            = 94.8 ÷ 10\r                            = 9.48 cm      (Answer)\r"},
    {"HelpWindow6", "StaticText18",
     "(ii)   Length of PQ = Area ÷ Height\r                             = 94.8 ÷ 7.9\r                             = 12 cm\r\rPerimeter of parallelogram = 2 x PQ + 2 x QR\r                                            = 2 x 12 + 2 x 10\r                                            = 24 + 20\r                                            = 44 cm     (Answer)"},
    {"HelpWindow7", "StaticText1",
     "ABCD is a parallelogram. AB = 8.5 cm, \rBC = 9.2 cm and AH = 7 cm. Find\r   (i) the area of the parallelogram and\r  (ii) the length of BK."},
    {"HelpWindow7", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = BC x AH\r                                          = 9.2 x 7\r                                          = 64.4 cm     (Answer)"},
    {"HelpWindow7", "StaticText16",
     "(ii)    Length of BK = Area ÷ CD\r                              = 64.4 ÷ 8.5\r                              = 7.576\r                              = 7.58 cm (2 dec. places)     (Answer)"},
    {"HelpWindow7", "StaticText2",
     "The area of parallelogram ABCD is 84 cm . \rAB = 9.6 cm and AH = 8 cm. Find\r  (a) the length, BC and\r  (b) the length of BK."},
    {"HelpWindow7", "StaticText7",
     "(a)    Length, BC = Area ÷ Height\r                            = 84 ÷ 8\r                            = 10.5 cm      (Answer)\r"},
    {"HelpWindow7", "StaticText18",
     "(b)   Length of BK = Area ÷ CD\r                             = 84 ÷ 9.6\r                             = 8.75 cm     (Answer)"},
    {"HelpWindow7", "StaticText10",
     "The perimeter of parallelogram ABCD is 53 cm. \rAB = 12.3 cm and AH = 9.6 cm. Find\r  (a) the length of BC and\r  (b) the length of BK."},
    {"HelpWindow7", "StaticText17",
     "(a)   Perimeter,     2(AB + BC) = 53\r                           2(12.3 + BC) = 53\r                                12.3 + BC = 53 ÷ 2\r                                12.3 + BC = 26.5\r                                           BC = 26.5 – 12.3\r                                                 = 14.2 cm     (Answer)"},
    {"HelpWindow7", "StaticText12",
     "(b)   Length of BK = Area ÷ CD\r                             = 14.2 x 9.6 ÷ 12.3\r                             = 11.082\r                             = 11.08 cm (2 dec. places)     (Answer)"},
    {"HelpWindow5", "StaticText41",
     "Example 1"},
    {"HelpWindow5", "StaticText4",
     "Example 2"},
    {"HelpWindow5", "StaticText8",
     "Solution 1"},
    {"HelpWindow5", "StaticText9",
     "Solution 2"},
    {"HelpWindow5", "StaticText11",
     "Example 3"},
    {"HelpWindow5", "StaticText13",
     "Solution 3"},
    {"HelpWindow5a", "StaticText41",
     "Example 4"},
    {"HelpWindow5a", "StaticText8",
     "Solution 4"},
    {"HelpWindow6", "StaticText41",
     "Example 5"},
    {"HelpWindow6", "StaticText4",
     "Example 6"},
    {"HelpWindow6", "StaticText8",
     "Solution 5"},
    {"HelpWindow6", "StaticText9",
     "Solution 6"},
    {"HelpWindow6", "StaticText11",
     "[Note: QR = PS.]"},
    {"HelpWindow6", "StaticText10",
     "[Note: QR = PS.]"},
    {"HelpWindow7", "StaticText41",
     "Example 7"},
    {"HelpWindow7", "StaticText4",
     "Example 8"},
    {"HelpWindow7", "StaticText8",
     "Solution 7"},
    {"HelpWindow7", "StaticText9",
     "Solution 8"},
    {"HelpWindow7", "StaticText11",
     "Example 9"},
    {"HelpWindow7", "StaticText13",
     "Solution 9"},
    {"HelpWindow7", "StaticText19",
     "[Note: CD = AB.]"},
    {"HelpWindow7", "StaticText14",
     "[Note: CD = AB.]"},
    {"HelpWindow7", "StaticText20",
     "[Note: CD = AB.]"},
    {"HelpWindow5", "StaticText3",
     "2"},
    {"HelpWindow5", "StaticText19",
     "2"},
    {"HelpWindow6", "StaticText6",
     "2"},
    {"HelpWindow6", "StaticText3",
     "2"},
    {"HelpWindow7", "StaticText6",
     "2"},
    {"HelpWindow7", "StaticText3",
     "2"},
    {"HelpWindow5", "StaticText15",
     "Parallelograms"},
    {"Revision2", "StaticText13",
     "Note:"},
    {"Revision2", "StaticText9",
     "Base of parallelogram = Area ÷ Height"},
    {"Revision2", "StaticText3",
     "Perimeter of Parallelogram ABCD\r         = AB + CD + BC + AD\r         = 2 x AB + 2 x BC\r         = 2 x 6 + 2 x 5\r         = 12 + 10\r         = 22 cm"},
    {"Revision2", "StaticText1",
     "Consider the Parallelogram ABCD."},
    {"Revision2", "StaticText2",
     "Opposite sides: AB = CD = 6 cm\rOpposite sides: BC = AD = 5 cm"},
    {"Revision2", "StaticText8",
     "Perimeter of parallelogram = Sum of 4 sides"},
    {"Revision2", "StaticText10",
     "Consider the Parallelogram PQRS."},
    {"Revision2", "StaticText11",
     "Base, PQ = RS = 6 cm\rHeight, ST = 4 cm\r"},
    {"Revision2", "StaticText12",
     "The Rectangle RSTU has the same area as the Parallelogram PQRS."},
    {"Revision2", "StaticText19",
     "We move the orange triangle to the right."},
    {"Revision2", "StaticText5",
     "Area of the parallelogram = Area of the rectangle\r                                          = Length x Breadth\r                                          = 6 x 4\r                                          = 24 cm"},
    {"Revision2", "StaticText7",
     "2"},
    {"Revision2", "StaticText17",
     "Length of rectangle = Base of the parallelogram\rBreadth of rectangle = Height of the parallelogram\r   "},
    {"Revision2", "StaticText14",
     "Area of parallelogram = Base x Height"},
    {"Revision2", "StaticText16",
     "Therefore,"},
    {"Revision2", "StaticText4",
     "Perimeter of parallelogram ABCD\r         = 2 x AB + 2 x BC\r         = 2(AB + BC)\r         = 2(Sum of 2 adjacent sides)"},
    {"Revision2", "StaticText6",
     "Perimeter of parallelogram \r       = 2(Sum of 2 adjacent sides)"},
    {"Revision2", "StaticText18",
     "Height of parallelogram = Area ÷ Base"},
};


const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kOrange = qRgb(0xff, 0x96, 0x00);
const QRgb kRed = qRgb(0xdc, 0x00, 0x00);
const QRgb kGrey = qRgb(0x96, 0x96, 0x96);

bool is(const QImage& img, int x, int y, QRgb colour) {
    const QRgb p = img.pixel(x, y);
    return qAlpha(p) == 255 && (p | 0xff000000u) == (colour | 0xff000000u);
}
// Text is drawn smoothed: its pixels are told by their hue, not one exact colour.
int countReddish(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) > 128 && qRed(p) > 120 && qGreen(p) < 90 && qBlue(p) < 90) ++n;
        }
    return n;
}

Revision2& revision() { return static_cast<Revision2&>(*page("Revision2")); }
PushButton& continueButton() { return revision().get<PushButton>(QStringLiteral("PushButton1")); }
DrawingArea& canvas2() { return revision().get<DrawingArea>(QStringLiteral("Canvas2")); }
Timer& timer1() { return revision().get<Timer>(QStringLiteral("Timer1")); }
// A repaint that the page asks for: only what the paint handler draws.
QImage repainted() {
    canvas2().Refresh();
    return canvas2().rendered();
}
// Presses "Continue" n times on a freshly opened Revision2, running the slide's ticks by hand.
void pressContinue(int n) {
    for (int i = 0; i < n; ++i) {
        if (!continueButton().isEnabled())
            while (timer1().isActive()) revision().Timer1_Action();
        continueButton().Push();
    }
}

// PQRS's letters, its base and the height's length, each drawn once, black, in the letters'
// font on white, as Canvas2 stands on its white frame.
QImage lettersDrawnOnce() {
    QImage img(240, 145, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    DrawingContext g(240, 145);
    g.setPainter(&p);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 14;
    g.Bold = true;
    for (const auto& [text, x, y] : {std::tuple{"P", 20, 120}, {"Q", 138, 118}, {"R", 195, 20}, {"S", 75, 20},
                                     {"6 cm", 125, 20}, {"4 cm", 85, 70}})
        g.DrawString(QString::fromLatin1(text), x, y);
    g.setPainter(nullptr);
    return img;
}

template <std::size_t N>
QList<int> listOf(const std::array<int, N>& a) {
    return QList<int>(a.begin(), a.end());
}

// Draws of one parallelogram sum: the three sizes and the question type's selector (Average),
// or the selector first and then the sizes (Easy), as the generators take them.
using plane_quads::tenths;
double averageType(int k) { return (k - 0.5) / 8; }

} // namespace

class TutorialParallelogramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Scratch); }
    void cleanup() { endPageTest(); }

    void pagesOpenByClassName() {
        for (const char* name : {"Revision2", "HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"}) {
            const bool revision = QByteArray(name) == "Revision2";
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            Window* w = page(name);
            QVERIFY(w);
            checkPageFrame(*w, QStringLiteral("Parallelograms"),
                           revision ? QPoint(258, 7) : QPoint(QByteArray(name) == "HelpWindow5a" ? 257 : 259, 4));
            QCOMPARE(windowPos(*w, "Canvas1"), revision ? QPoint(63, 38) : QPoint(280, 33));
            // Showing an open page raises it: no second instance.
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(page(name), w);
            closeAll();
        }
    }

    void textsAreExact() {
        checkTexts(kTexts);
        // The signs, each the very character: ÷, the en dash of 26.5 – 12.3, the tab of Solution 1.
        QVERIFY(linesOf("HelpWindow5", "StaticText7")[0].contains(QChar(0x00f7)));
        QVERIFY(linesOf("HelpWindow7", "StaticText17")[4].contains(QChar(0x2013)));
        QVERIFY(linesOf("HelpWindow5", "StaticText16")[0].contains(QLatin1Char('\t')));
    }

    // The blanks that lead each line of the problems and workings, counted line by line off the
    // texts.
    void leadingBlankCounts_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("leading");
        QTest::newRow("HW5 solution 1 (i)") << "HelpWindow5" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW5 solution 1 (ii)") << "HelpWindow5" << "StaticText16" << QList<int>{0, 52, 52, 52};
        QTest::newRow("HW5 solution 2 (a)") << "HelpWindow5" << "StaticText7" << QList<int>{0, 30, 30};
        QTest::newRow("HW5 solution 2 (b)") << "HelpWindow5" << "StaticText18" << QList<int>{0, 51, 51, 51};
        QTest::newRow("HW5 solution 3 (a)") << "HelpWindow5" << "StaticText17" << QList<int>{0, 30, 30};
        QTest::newRow("HW5 solution 3 (b)") << "HelpWindow5" << "StaticText12" << QList<int>{0, 51, 51, 51};
        QTest::newRow("HW5a solution 4 (i)") << "HelpWindow5a" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW5a solution 4 (ii)") << "HelpWindow5a" << "StaticText16" << QList<int>{0, 25, 25, 25};
        QTest::newRow("HW6 problem 5") << "HelpWindow6" << "StaticText1" << QList<int>{0, 0, 3, 2};
        QTest::newRow("HW6 solution 5 (i)") << "HelpWindow6" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW6 solution 5 (ii)") << "HelpWindow6" << "StaticText16" << QList<int>{0, 30, 30, 30};
        QTest::newRow("HW6 solution 6 (i)") << "HelpWindow6" << "StaticText7" << QList<int>{0, 28, 28, 0};
        QTest::newRow("HW6 solution 6 (ii)") << "HelpWindow6" << "StaticText18"
                                             << QList<int>{0, 29, 29, 0, 0, 44, 44, 44};
        QTest::newRow("HW7 problem 7") << "HelpWindow7" << "StaticText1" << QList<int>{0, 0, 3, 2};
        QTest::newRow("HW7 solution 7 (i)") << "HelpWindow7" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW7 solution 7 (ii)") << "HelpWindow7" << "StaticText16" << QList<int>{0, 30, 30, 30};
        QTest::newRow("HW7 problem 8") << "HelpWindow7" << "StaticText2" << QList<int>{0, 0, 2, 2};
        QTest::newRow("HW7 solution 8 (a)") << "HelpWindow7" << "StaticText7" << QList<int>{0, 28, 28, 0};
        QTest::newRow("HW7 solution 8 (b)") << "HelpWindow7" << "StaticText18" << QList<int>{0, 29, 29};
        QTest::newRow("HW7 problem 9") << "HelpWindow7" << "StaticText10" << QList<int>{0, 0, 2, 2};
        QTest::newRow("HW7 solution 9 (a)") << "HelpWindow7" << "StaticText17" << QList<int>{0, 27, 32, 32, 43, 49};
        QTest::newRow("HW7 solution 9 (b)") << "HelpWindow7" << "StaticText12" << QList<int>{0, 29, 29, 29};
    }
    void leadingBlankCounts() {
        QFETCH(QString, pageName);
        QFETCH(QString, label);
        QFETCH(QList<int>, leading);
        QList<int> got;
        for (const QString& l : linesOf(qPrintable(pageName), qPrintable(label))) got << leadingBlanks(l);
        QCOMPARE(got, leading);
    }

    void blanksAtLineEnds() {
        // Problems 7, 8 and 9 and 5 and 6 end their first line with a blank; solution 2 (b) has
        // two blanks after its last "=".
        for (const auto& [p, l] : {std::pair{"HelpWindow6", "StaticText1"}, {"HelpWindow6", "StaticText2"},
                                   {"HelpWindow7", "StaticText1"}, {"HelpWindow7", "StaticText2"},
                                   {"HelpWindow7", "StaticText10"}})
            QVERIFY2(linesOf(p, l)[0].endsWith(QStringLiteral(". ")) || linesOf(p, l)[0].endsWith(QStringLiteral(", ")), l);
        QVERIFY(linesOf("HelpWindow5", "StaticText18")[3].contains(QStringLiteral("=  56.4 cm")));
    }

    // Each window's controls in creation order (their stacking order), and the host of each
    // nested one.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("hosts");  // "control>host"
        QTest::newRow("HelpWindow5") << "HelpWindow5" << QStringList{
            "Rectangle5", "StaticText7", "StaticText18", "Rectangle3", "StaticText2", "StaticText6", "Rectangle2",
            "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41",
            "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16", "StaticText8", "StaticText9",
            "Rectangle6", "StaticText10", "StaticText19", "StaticText11", "Rectangle7", "StaticText12",
            "StaticText17", "StaticText13", "StaticText15"}
            << QStringList{"StaticText7>Rectangle5", "StaticText18>Rectangle5", "StaticText2>Rectangle3",
                           "StaticText6>Rectangle3", "StaticText1>Rectangle2", "Canvas1>Rectangle1",
                           "StaticText5>Rectangle4", "StaticText3>StaticText5", "StaticText16>Rectangle4",
                           "StaticText10>Rectangle6", "StaticText19>Rectangle6", "StaticText12>Rectangle7",
                           "StaticText17>Rectangle7"};
        QTest::newRow("HelpWindow5a") << "HelpWindow5a" << QStringList{
            "Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton",
            "NextButton", "BackButton", "StaticText41", "Rectangle4", "StaticText5", "StaticText3", "StaticText16",
            "StaticText8", "StaticText15", "StaticText10"}
            << QStringList{"StaticText1>Rectangle2", "Canvas1>Rectangle1", "StaticText5>Rectangle4",
                           "StaticText3>StaticText5", "StaticText16>Rectangle4"};
        QTest::newRow("HelpWindow6") << "HelpWindow6" << QStringList{
            "Rectangle5", "StaticText7", "StaticText11", "Rectangle3", "StaticText2", "StaticText6", "Rectangle2",
            "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41",
            "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16", "StaticText10",
            "StaticText8", "StaticText9", "StaticText15", "StaticText18"}
            << QStringList{"StaticText7>Rectangle5", "StaticText11>Rectangle5", "StaticText2>Rectangle3",
                           "StaticText6>Rectangle3", "StaticText1>Rectangle2", "Canvas1>Rectangle1",
                           "StaticText5>Rectangle4", "StaticText3>StaticText5", "StaticText16>Rectangle4",
                           "StaticText10>Rectangle4"};
        QTest::newRow("HelpWindow7") << "HelpWindow7" << QStringList{
            "Rectangle5", "StaticText7", "StaticText18", "StaticText19", "Rectangle3", "StaticText2", "StaticText6",
            "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton",
            "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16",
            "StaticText14", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11",
            "Rectangle7", "StaticText12", "StaticText20", "StaticText17", "StaticText13", "StaticText15"}
            << QStringList{"StaticText7>Rectangle5", "StaticText18>Rectangle5", "StaticText19>StaticText18",
                           "StaticText2>Rectangle3", "StaticText6>Rectangle3", "StaticText1>Rectangle2",
                           "Canvas1>Rectangle1", "StaticText5>Rectangle4", "StaticText3>StaticText5",
                           "StaticText16>Rectangle4", "StaticText14>Rectangle4", "StaticText10>Rectangle6",
                           "StaticText12>Rectangle7", "StaticText20>StaticText12", "StaticText17>Rectangle7"};
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QStringList, order);
        QFETCH(QStringList, hosts);
        const Window& w = opened(qPrintable(pageName));
        QCOMPARE(controlNames(w), order);
        QStringList got;
        for (Control* c : w.controls())
            if (c->widget() && c->widget()->parentWidget() != &w)
                got << c->name() + QLatin1Char('>') + c->widget()->parentWidget()->objectName();
        QCOMPARE(got, hosts);
    }

    // Every raised "2" stands right after the unit it raises, its top at or up to 2 pixels
    // above the top of its host line, in our fonts.
    void overlaysSitAfterTheirText_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");
        QTest::newRow("HW5 136.8 cm") << "HelpWindow5" << "StaticText6" << "StaticText2" << 0 << "136.8 cm";
        QTest::newRow("HW5 102 cm") << "HelpWindow5" << "StaticText3" << "StaticText5" << 3 << "102 cm";
        QTest::newRow("HW5 63 cm") << "HelpWindow5" << "StaticText19" << "StaticText10" << 0 << "63 cm";
        QTest::newRow("HW5a 44.1 cm") << "HelpWindow5a" << "StaticText3" << "StaticText5" << 3 << "44.1 cm";
        QTest::newRow("HW6 94.8 cm") << "HelpWindow6" << "StaticText6" << "StaticText2" << 0 << "94.8 cm";
        QTest::newRow("HW6 67.8 cm") << "HelpWindow6" << "StaticText3" << "StaticText5" << 3 << "67.8 cm";
        QTest::newRow("HW7 84 cm") << "HelpWindow7" << "StaticText6" << "StaticText2" << 0 << "84 cm";
        QTest::newRow("HW7 64.4 cm") << "HelpWindow7" << "StaticText3" << "StaticText5" << 3 << "64.4 cm";
    }
    void overlaysSitAfterTheirText() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, before);
        const Window& w = opened(pageName);
        QCOMPARE(w.get<TextLabel>(overlay).text(), QStringLiteral("2"));
        const QString fault = checkRaised(w, {qPrintable(overlay), qPrintable(host), line, before, 2});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each note stands on one line beside the working it annotates: clear of that line's text,
    // level with it, and within the page's column (HelpWindow5a's reaches just past its box).
    void notesStandBesideTheirLines_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("noteName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("rightLimit");
        QTest::newRow("HW5a AB = DC") << "HelpWindow5a" << "StaticText10" << "StaticText5" << 2 << 344;
        QTest::newRow("HW6 solution 5") << "HelpWindow6" << "StaticText10" << "StaticText16" << 1 << 336;
        QTest::newRow("HW6 solution 6") << "HelpWindow6" << "StaticText11" << "StaticText7" << 1 << 673;
        QTest::newRow("HW7 solution 7") << "HelpWindow7" << "StaticText14" << "StaticText16" << 1 << 336;
        QTest::newRow("HW7 solution 8") << "HelpWindow7" << "StaticText19" << "StaticText18" << 1 << 673;
        QTest::newRow("HW7 solution 9") << "HelpWindow7" << "StaticText20" << "StaticText12" << 1 << 673;
    }
    void notesStandBesideTheirLines() {
        QFETCH(QString, pageName);
        QFETCH(QString, noteName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(int, rightLimit);
        const Window& w = opened(qPrintable(pageName));
        const auto& note = w.get<TextLabel>(noteName);
        const auto lines = note.shownLines();
        QCOMPARE(lines.size(), std::size_t(1));
        const QPoint at = windowPos(w, qPrintable(noteName));
        const Span whole = spanAt(w, noteName, 0, 0, static_cast<int>(lines[0].text.size()));
        const double noteStart = whole.start, noteEnd = whole.end;
        const Span s = spanOf(w, qPrintable(host), line, QStringLiteral("="));
        QVERIFY(s.lineEnd > 0);
        const QString where = QStringLiteral("note %1..%2, its line ends at %3").arg(noteStart).arg(noteEnd).arg(s.lineEnd);
        QVERIFY2(noteStart >= s.lineEnd + 4, qPrintable(where));
        QVERIFY2(noteEnd <= rightLimit, qPrintable(where));
        QVERIFY2(std::abs(at.y() - s.lineTop) <= 2, qPrintable(where));
        QCOMPARE(note.textColor(), QColor(0x18, 0x22, 0xcd));
    }

    // Each window draws its own picture at (0, 0), whole, and nothing over it.
    void figures() {
        const std::pair<const char*, Picture (*)()> figures[] = {
            {"HelpWindow5", &Pictures::Parm1}, {"HelpWindow5a", &Pictures::Parm4},
            {"HelpWindow6", &Pictures::Parm2}, {"HelpWindow7", &Pictures::Parm3}};
        for (const auto& [name, picture] : figures) {
            const QImage shownImage = opened(name).get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QString fault = pictureDifference(shownImage, *picture());
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + fault));
            closeAll();
        }
    }

    // "Help Me" during a practice: the help number's window shows Close alone.
    void helpNumbersShowCloseOnly() {
        const std::pair<int, const char*> windows[] = {
            {5, "HelpWindow5"}, {55, "HelpWindow5a"}, {6, "HelpWindow6"}, {7, "HelpWindow7"}};
        Module1::Check = 0;  // every later topic included: the last window would show Next in a tour
        for (const auto& [n, name] : windows) {
            QCOMPARE(help_dispatch::helpWindowClass(n), QString::fromLatin1(name));
            Module1::N = 1;
            Module1::w = n;
            // Everything but Back and Next shows from the start, the empty boxes of HelpWindow5a too.
            std::set<QString> all;
            for (Control* c : fresh(QString::fromLatin1(name)).controls()) all.insert(c->name());
            all.erase(QStringLiteral("BackButton"));
            all.erase(QStringLiteral("NextButton"));
            QCOMPARE(shownControls(*page(name)), all);
            checkCloseAlone(QString::fromLatin1(name), n);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The revision page's own controls in their creation order (the template's
    // frames, areas, title and buttons come first), and the hosts of its nested controls.
    void revisionPageOrderAndNesting() {
        const Window& w = opened("Revision2");
        const QStringList own = {"Rectangle6", "StaticText13", "StaticText9", "Rectangle4", "Rectangle3",
                                 "StaticText3", "StaticText1", "StaticText2", "StaticText8", "StaticText10",
                                 "StaticText11", "Rectangle5", "StaticText12", "StaticText19", "StaticText5",
                                 "StaticText7", "StaticText17", "StaticText14", "Timer1", "StaticText16",
                                 "StaticText4", "StaticText6", "StaticText18"};
        QStringList names;
        for (Control* c : w.controls())
            if (own.contains(c->name())) names << c->name();
        QCOMPARE(names, own);
        QStringList hosts;
        for (Control* c : w.controls())
            if (c->widget() && c->widget()->parentWidget() != &w)
                hosts << c->name() + QLatin1Char('>') + c->widget()->parentWidget()->objectName();
        QCOMPARE(hosts, (QStringList{"Canvas1>Rectangle1", "Canvas2>Rectangle2", "StaticText13>Rectangle6",
                                     "StaticText9>Rectangle6", "StaticText3>Rectangle3", "StaticText12>Rectangle5",
                                     "StaticText19>Rectangle5", "StaticText5>Rectangle5", "StaticText7>StaticText5"}));
        QCOMPARE(timer1().period(), 10);
        QCOMPARE(timer1().mode(), Timer::Mode::Off);
    }

    // The raised "2" of "24 cm" stands right after it.
    void revisionOverlaySitsAfterItsText() {
        const QString fault = checkRaised(opened(QStringLiteral("Revision2")), {"StaticText7", "StaticText5", 3, "24 cm", 2});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Twelve presses of "Continue", each showing exactly its own controls and drawing its own
    // part of PQRS, then "Continue" gone. ABCD stays as it is throughout.
    void revisionStepsOneAtATime() {
        Module1::Check = 1;
        tick({2});
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        Revision2& w = revision();
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "StaticText15",
                                      "StaticText1", "StaticText2", "PushButton1", "CButton", "NextButton"};
        QCOMPARE(shownControls(w), expected);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText3", "Rectangle3"}, {"StaticText8"}, {"StaticText4", "Rectangle4"}, {"StaticText6"},
            {"StaticText10"}, {"StaticText11"}, {"StaticText19", "Rectangle5"}, {"StaticText12"},
            {"StaticText5", "StaticText7"}, {"Rectangle6", "StaticText13", "StaticText17"},
            {"StaticText14", "StaticText16"}, {"StaticText9", "StaticText18"}};
        auto& c1 = w.get<DrawingArea>(QStringLiteral("Canvas1"));
        const QImage abcd = c1.rendered();
        QVERIFY(countColour(abcd, QRect(81, 25, 119, 1), kBlack) == 119);  // DC
        QVERIFY(countDark(abcd, QRect(15, 106, 20, 16)) > 10);             // "A"

        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            pressContinue(1);
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 12) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            QCOMPARE(c1.rendered(), abcd);

            const QImage ink = canvas2().ink();
            const QImage shown = canvas2().rendered();
            // Nothing at all on PQRS's area before step 5: no stray dot in its corner.
            QCOMPARE(blank(shown), step < 5);
            if (step == 5) {
                QCOMPARE(countColour(ink, QRect(81, 25, 119, 1), kBlack), 119);  // SR
                QVERIFY(countDark(shown, QRect(18, 106, 14, 16)) > 10);        // "P"
                QVERIFY(countDark(shown, QRect(124, 6, 34, 16)) > 20);        // "6 cm"
                QCOMPARE(countDark(shown, QRect(84, 58, 30, 14)), 0);          // no "4 cm" yet
                QCOMPARE(listOf(w.points()), QList<int>(7, 0));
                QCOMPARE(listOf(w.points2()), QList<int>(9, 0));
            }
            if (step == 6) {
                QCOMPARE(listOf(w.points()), (QList<int>{0, 80, 25, 80, 105, 20, 105}));
                QCOMPARE(listOf(w.points2()), (QList<int>{0, 80, 25, 200, 25, 140, 105, 80, 105}));
                QCOMPARE(listOf(w.points3()), QList<int>(7, 0));                 // the fill is step 7's
                QCOMPARE(countColour(shown, QRect(80, 30, 1, 70), kGrey), 70);  // the height ST, grey
                QCOMPARE(countColour(shown, QRect(81, 95, 10, 1), kGrey), 10);  // the right angle
                QVERIFY(countReddish(shown, QRect(74, 106, 14, 14)) > 10);      // "T"
                QVERIFY(countDark(shown, QRect(84, 58, 30, 14)) > 20);          // "4 cm"
                QCOMPARE(countColour(shown, QRect(20, 25, 61, 81), kOrange), 0);
                QVERIFY(!timer1().isActive());
            }
            if (step == 7) {
                QCOMPARE(listOf(w.points3()), (QList<int>{0, 79, 29, 79, 104, 23, 104}));
                QVERIFY(countColour(shown, QRect(60, 80, 15, 15), kOrange) == 225);
                QVERIFY(timer1().isActive());
                // "Continue" waits from the press on: a quick second press starts nothing.
                QCOMPARE(continueButton().text(), QStringLiteral("Wait"));
                QVERIFY(!continueButton().isEnabled());
                continueButton().Push();
                QCOMPARE(shownControls(w), expected);
            }
            if (step == 8) {
                QCOMPARE(continueButton().text(), QStringLiteral("Continue"));
                QCOMPARE(countColour(ink, QRect(90, 40, 40, 50), kOrange), 40 * 50);
                QVERIFY(countReddish(ink, QRect(194, 106, 14, 14)) > 10);  // "U"
            }
        }
        // No thirteenth step.
        continueButton().Push();
        QCOMPARE(shownControls(w), expected);
    }

    // The slide: exactly 120 ticks of one pixel each, the outline and the fill of the triangle
    // together, the part S, R, Q, T still; then the triangle stands on QU.
    void theSlideTakes120Ticks() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        Revision2& w = revision();
        pressContinue(7);
        for (int t = 1; t <= 119; ++t) {
            w.Timer1_Action();
            QCOMPARE(w.points()[1], 80 + t);
            QCOMPARE(w.points()[3], 80 + t);
            QCOMPARE(w.points()[5], 20 + t);
            QCOMPARE(w.points3()[1], 79 + t);
            QCOMPARE(w.points3()[5], 23 + t);
            QCOMPARE(continueButton().text(), QStringLiteral("Wait"));
            QVERIFY(!continueButton().isEnabled());
            QVERIFY(timer1().isActive());
            if (t == 1 || t == 60) {
                // Each tick repaints the area at once: the triangle where the lists say.
                const QImage now = canvas2().rendered();
                QVERIFY(is(now, 77 + t, 60, kOrange));  // the fill just inside the upright side
                QVERIFY(is(now, 80 + t, 60, kBlack));   // the upright side of its outline
                QVERIFY(!is(now, 82 + t, 60, kOrange));
                QCOMPARE(countColour(now, QRect(81, 25, 119, 1), kBlack), 119);      // SR stays
            }
        }
        QCOMPARE(listOf(w.points2()), (QList<int>{0, 80, 25, 200, 25, 140, 105, 80, 105}));
        w.Timer1_Action();  // the 120th
        QCOMPARE(listOf(w.points()), (QList<int>{0, 200, 25, 200, 105, 140, 105}));
        QCOMPARE(listOf(w.points3()), (QList<int>{0, 199, 29, 199, 104, 143, 104}));
        QVERIFY(!timer1().isActive());
        QCOMPARE(continueButton().text(), QStringLiteral("Continue"));
        QVERIFY(continueButton().isEnabled());
        // The end of the slide: the old sides PS and PT in grey, and the "U".
        const QImage ink = canvas2().ink();
        QVERIFY(is(ink, 50, 65, kGrey) || is(ink, 49, 65, kGrey) || is(ink, 51, 65, kGrey));
        QCOMPARE(countColour(ink, QRect(21, 105, 58, 1), kGrey), 58);
        QVERIFY(countReddish(ink, QRect(194, 106, 14, 14)) > 10);
        // No tick follows.
        QTest::qWait(60);
        QCOMPARE(w.points()[3], Revision2::kSlideEndX);
    }

    // The real timer: the slide plays by itself and gives "Continue" back at its end.
    void theSlidePlaysOnItsTimer() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        pressContinue(7);
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(continueButton().isEnabled(), 10000);
        QVERIFY(clock.elapsed() >= 1100);  // 120 ticks of 10 ms, however late they come
        QCOMPARE(revision().points()[3], 200);
        QCOMPARE(continueButton().text(), QStringLiteral("Continue"));
        continueButton().Push();
        QVERIFY(shown(revision(), "StaticText12"));
    }

    // Close, Next and Back stay usable during the slide and take the timer with the page.
    void thePageClosesMidSlide_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("then");
        QTest::newRow("Close") << "CButton" << "";
        QTest::newRow("Next") << "NextButton" << "HelpWindow5";
        QTest::newRow("Back") << "BackButton" << "HelpWindow4";
    }
    void thePageClosesMidSlide() {
        QFETCH(QString, button);
        QFETCH(QString, then);
        Module1::Check = 0;
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        pressContinue(7);
        QDeadlineTimer deadline(5000);
        while (revision().points()[3] == 80 && !deadline.hasExpired()) QTest::qWait(1);  // a tick or two
        QVERIFY(revision().points()[3] > 80 && revision().points()[3] < 200);
        Timer* t = &timer1();
        QPointer<Window> closing = page("Revision2");
        QTest::mouseClick(&revision().get<PushButton>(button), Qt::LeftButton);
        // Stopped at once, before the closed page is even deleted.
        if (closing) QVERIFY(!t->isActive());
        settle();
        QVERIFY(!closing);
        QCOMPARE(openPages(), then.isEmpty() ? QStringList{} : QStringList{then});
        QTest::qWait(50);
        closeAll();
        // Shown again, the page starts afresh.
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        QCOMPARE(listOf(revision().points()), QList<int>(7, 0));
        QVERIFY(!timer1().isActive());
        QCOMPARE(continueButton().text(), QStringLiteral("Continue"));
        QVERIFY(continueButton().isEnabled() && !continueButton().isHidden());
        QVERIFY(!shown(revision(), "StaticText3"));
        QVERIFY(blank(canvas2().rendered()));
    }

    // What Canvas2 shows through steps 5 to 8 and the slide, as the screen shows it: straight
    // after each press, after the page is hidden and shown again (as a minimise and restore
    // does), and after a press that follows such a hide and show, the same picture; and the
    // right one: each step's drawing from its own press on, each letter drawn once.
    void aRepaintShowsThePageAsItsLastStepLeftIt() {
        // One walk through the steps, the page hidden and shown again around every press or not;
        // the pictures by name: "5" straight after press 5 (after a hide and show when hiding),
        // "5 again" after the hide and show that follows it; step 7 before the slide's first
        // tick, "slid" once the slide has ended.
        const auto walk = [](bool hiding) {
            std::map<QString, QImage> shots;
            [&] {
                QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
                Revision2& w = revision();
                QVERIFY(QTest::qWaitForWindowExposed(&w));
                const QRect box(canvas2().mapTo(&w, QPoint(0, 0)), canvas2().size());
                const auto onScreen = [&] {
                    QCoreApplication::processEvents();
                    const QImage shown =
                        w.screen()->grabWindow(w.winId(), box.x(), box.y(), box.width(), box.height()).toImage();
                    return shown.convertToFormat(QImage::Format_RGB32);
                };
                const auto hideAndShow = [&] {
                    w.hide();
                    QCoreApplication::processEvents();
                    w.show();
                    QVERIFY(QTest::qWaitForWindowExposed(&w));
                };
                const auto take = [&](const QString& name) {
                    shots[name] = onScreen();
                    if (!hiding) return;
                    hideAndShow();
                    shots[name + QStringLiteral(" again")] = onScreen();
                };
                pressContinue(4);
                for (int step = 5; step <= 8; ++step) {
                    if (hiding) hideAndShow();
                    continueButton().Push();
                    if (step == 7) timer1().stop();  // the picture before the slide's first tick
                    take(QString::number(step));
                    if (step == 7) {
                        timer1().start();
                        QVERIFY(QTest::qWaitFor([] { return continueButton().isEnabled(); }, 10000));
                        take(QStringLiteral("slid"));
                    }
                }
            }();
            closeAll();
            return shots;
        };
        const auto plain = walk(false);
        QCOMPARE(plain.size(), std::size_t(5));
        const auto hidden = walk(true);
        QCOMPARE(hidden.size(), std::size_t(10));
        for (const auto& [name, picture] : hidden) {
            const QString straight = name.section(QLatin1Char(' '), 0, 0);
            QVERIFY2(picture == plain.at(straight), qPrintable(QStringLiteral("Canvas2 differs at ") + name));
        }

        // PQRS with its letters and its base, and nothing of the height yet.
        QImage shown = plain.at(QStringLiteral("5"));
        QCOMPARE(countColour(shown, QRect(81, 25, 119, 1), kBlack), 119);  // SR
        QVERIFY(countDark(shown, QRect(124, 6, 34, 16)) > 20);             // "6 cm"
        QCOMPARE(countDark(shown, QRect(84, 58, 30, 14)), 0);              // no "4 cm"
        QCOMPARE(countReddish(shown, QRect(74, 106, 14, 14)), 0);          // no red T
        QCOMPARE(countColour(shown, QRect(81, 95, 10, 10), kGrey), 0);     // no right angle
        QCOMPARE(countColour(shown, QRect(80, 30, 1, 70), kBlack), 0);     // no height
        // Every letter drawn once: as dark as the same letter drawn alone, not heavier.
        const QImage once = lettersDrawnOnce();
        for (const QRect& letter : {QRect(18, 106, 14, 16), QRect(136, 106, 14, 14), QRect(193, 6, 14, 16),
                                    QRect(73, 6, 12, 16), QRect(124, 6, 34, 16)})
            QCOMPARE(shown.copy(letter), once.copy(letter));

        // The height ST in grey with its length, its foot T and the right angle; not yet orange.
        shown = plain.at(QStringLiteral("6"));
        QCOMPARE(shown.copy(QRect(84, 58, 30, 14)), once.copy(QRect(84, 58, 30, 14)));  // "4 cm", once
        QVERIFY(countDark(shown, QRect(84, 58, 30, 14)) > 20);
        QVERIFY(countReddish(shown, QRect(74, 106, 14, 14)) > 10);         // the red T
        QCOMPARE(countColour(shown, QRect(81, 95, 10, 1), kGrey), 10);     // the right angle
        QCOMPARE(countColour(shown, QRect(80, 30, 1, 70), kGrey), 70);     // the height ST, grey
        QCOMPARE(countColour(shown, QRect(20, 25, 61, 81), kOrange), 0);   // the triangle not yet orange
        QCOMPARE(shown.copy(QRect(18, 106, 14, 16)), once.copy(QRect(18, 106, 14, 16)));

        // The triangle orange, the height still grey.
        shown = plain.at(QStringLiteral("7"));
        QCOMPARE(countColour(shown, QRect(60, 80, 15, 15), kOrange), 225);
        QCOMPARE(countColour(shown, QRect(80, 30, 1, 70), kGrey), 70);
        QCOMPARE(shown.copy(QRect(84, 58, 30, 14)), once.copy(QRect(84, 58, 30, 14)));

        // The slide over: the triangle on QU, the labels, the grey old sides and the "U".
        shown = plain.at(QStringLiteral("slid"));
        QVERIFY(is(shown, 190, 95, kOrange));
        QCOMPARE(countColour(shown, QRect(60, 80, 15, 15), kOrange), 0);
        QCOMPARE(countColour(shown, QRect(80, 30, 1, 70), kBlack), 70);  // ST black again
        QCOMPARE(countColour(shown, QRect(21, 105, 58, 1), kGrey), 58);
        QVERIFY(countReddish(shown, QRect(194, 106, 14, 14)) > 10);
        QCOMPARE(shown.copy(QRect(84, 58, 30, 14)), once.copy(QRect(84, 58, 30, 14)));

        // Step 8: the rectangle RSTU orange all over.
        shown = plain.at(QStringLiteral("8"));
        QCOMPARE(countColour(shown, QRect(90, 40, 40, 50), kOrange), 40 * 50);
        QVERIFY(countReddish(shown, QRect(194, 106, 14, 14)) > 10);
    }

    // What Canvas2's paint draws, alone (a repaint that the page asks for clears what the steps
    // drew): each part from the step that shows it on, never earlier.
    void thePaintDrawsEachPartFromItsOwnStep() {
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        for (int step = 0; step <= 4; ++step) {
            QVERIFY2(blank(repainted()), "no figure and no dot before PQRS");
            pressContinue(1);
        }
        // After step 5: PQRS's letters and its base; not its outline, which step 5 drew on the
        // area, and nothing of the height.
        QImage r = repainted();
        QCOMPARE(countColour(r, QRect(81, 25, 119, 1), kBlack), 0);
        QVERIFY(countDark(r, QRect(18, 106, 14, 16)) > 10);  // "P"
        QVERIFY(countDark(r, QRect(124, 6, 34, 16)) > 20);   // "6 cm"
        QCOMPARE(countDark(r, QRect(84, 58, 30, 14)), 0);    // no "4 cm"
        QCOMPARE(countReddish(r, QRect(74, 106, 14, 14)), 0);
        QCOMPARE(countColour(r, QRect(81, 95, 10, 10), kGrey), 0);
        // After step 6: the outlines of the triangle and of the part that stays, the height
        // black where they meet, its labels; the triangle not orange.
        pressContinue(1);
        r = repainted();
        QCOMPARE(countColour(r, QRect(81, 25, 119, 1), kBlack), 119);
        QCOMPARE(countColour(r, QRect(80, 30, 1, 70), kBlack), 70);
        QVERIFY(countDark(r, QRect(84, 58, 30, 14)) > 20);
        QVERIFY(countReddish(r, QRect(74, 106, 14, 14)) > 10);
        QCOMPARE(countColour(r, QRect(81, 95, 10, 1), kGrey), 10);
        QCOMPARE(countColour(r, QRect(20, 25, 61, 81), kOrange), 0);
        // After step 7: orange.
        pressContinue(1);
        timer1().stop();
        QCOMPARE(countColour(repainted(), QRect(60, 80, 15, 15), kOrange), 225);
        timer1().start();
        // After the slide and step 8: RSTU outlined, the orange triangle at the right, no grey
        // old sides, no "U", and the rest of the rectangle white.
        pressContinue(1);
        QVERIFY(shown(revision(), "StaticText12"));
        r = repainted();
        QCOMPARE(countColour(r, QRect(81, 25, 119, 1), kBlack), 119);
        QCOMPARE(countColour(r, QRect(200, 30, 1, 70), kBlack), 70);  // RU
        QVERIFY(is(r, 190, 95, kOrange));
        QCOMPARE(countColour(r, QRect(0, 0, 240, 145), kGrey), countColour(r, QRect(81, 95, 10, 10), kGrey));
        QCOMPARE(countReddish(r, QRect(194, 106, 14, 14)), 0);
        QVERIFY(!is(r, 110, 60, kOrange));
        QVERIFY(shown(revision(), "StaticText12") && shown(revision(), "Rectangle5"));
    }

    // Revision2's Back by the tour's rule; Next always leads to HelpWindow5.
    void revisionBackAndNext_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("back");  // empty: no Back
        QTest::newRow("no box ticked") << 0 << QList<int>{} << "HelpWindow4";
        QTest::newRow("topic 2 alone") << 1 << QList<int>{2} << "";
        QTest::newRow("topics 1 and 2") << 1 << QList<int>{1, 2} << "HelpWindow4";
        QTest::newRow("topics 2 and 3") << 1 << QList<int>{2, 3} << "";
    }
    void revisionBackAndNext() {
        QFETCH(int, check);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, back);
        Module1::Check = check;
        tick(ticked);
        QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        QCOMPARE(offers("Revision2"),
                 back.isEmpty() ? QStringLiteral("-CN") : QStringLiteral("BCN"));
        if (!back.isEmpty()) {
            pressContinue(3);
            push("Revision2", "BackButton");
            QCOMPARE(openPages(), QStringList{back});
            closeAll();
            QVERIFY(tutorial::openPage(QStringLiteral("Revision2")));
        }
        pressContinue(12);
        QVERIFY(continueButton().isHidden());
        push("Revision2", "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow5"});
        QCOMPARE(offers("HelpWindow5"), QStringLiteral("BCN"));
    }

    // "Teach Me" in the real main window with only parallelograms ticked: Revision2 without
    // Back, the four help windows, HelpWindow7 without Next; and back again to a fresh Revision2.
    void teachMeWalksTheTopicsTour() {
        checkTeachMeWalks(2, {"Revision2", "HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"}, 4,
                          [](Window& again) {
                              QVERIFY(!shown(again, "StaticText3"));
                              QVERIFY(shown(again, "PushButton1"));
                          });
    }

    // Along the tour (before the first sum): each help window shows Back, Close and Next, and
    // Next and Back lead from one to the next, one open at a time, each built afresh.
    void theHelpWindowsWalkForwardAndBack() {
        Module1::w = 0;
        Module1::Check = 0;
        const QStringList tour = {"HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"};
        QVERIFY(tutorial::openPage(tour[0]));
        for (int i = 0; i < tour.size(); ++i) {
            QCOMPARE(openPages(), QStringList{tour[i]});
            QCOMPARE(offers(qPrintable(tour[i])), QStringLiteral("BCN"));
            if (i + 1 < tour.size()) push(qPrintable(tour[i]), "NextButton");
        }
        for (int i = tour.size() - 1; i > 0; --i) {
            push(qPrintable(tour[i]), "BackButton");
            QCOMPARE(openPages(), QStringList{tour[i - 1]});
            QCOMPARE(offers(qPrintable(tour[i - 1])), QStringLiteral("BCN"));
        }
        // Inside the topic Back ignores the topic boxes: the first help window's Back leads to
        // the topic's revision page.
        Module1::Check = 1;
        tick({3});
        push("HelpWindow5", "BackButton");
        QCOMPARE(openPages(), QStringList{"Revision2"});
    }

    // The seam after topic 2: HelpWindow7 shows Next only when a later topic takes part, and
    // Next closes it and opens the revision page of the first of them.
    void theLastHelpWindowFollowsTheTour_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: no Next
        QTest::newRow("no box ticked") << 0 << QList<int>{} << "Revision3";
        QTest::newRow("topic 2 alone") << 1 << QList<int>{2} << "";
        QTest::newRow("topics 1 and 2") << 1 << QList<int>{1, 2} << "";
        QTest::newRow("topics 2, 5 and 9") << 1 << QList<int>{2, 5, 9} << "Revision5";
        QTest::newRow("topics 2 and 10") << 1 << QList<int>{2, 10} << "Revision10";
    }
    void theLastHelpWindowFollowsTheTour() {
        QFETCH(int, check);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        Module1::w = 0;
        Module1::Check = check;
        tick(ticked);
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow7")));
        QCOMPARE(offers("HelpWindow7"),
                 target.isEmpty() ? QStringLiteral("BC-") : QStringLiteral("BCN"));
        if (target.isEmpty()) return;
        push("HelpWindow7", "NextButton");
        QCOMPARE(openPages(), QStringList{target});
        QVERIFY(!page("HelpWindow7"));
    }

    // "Help Me" in the real main window, during a sum of each question type of parallelograms
    // at both levels: the help number of the sum opens its window, with Close alone.
    void helpMeDuringEachQuestionType_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("window");
        // The sizes of the parallelogram (height ST, offset, rest of the base) and the selector.
        auto sizes = [](QList<double> tail) {
            QList<double> d{tenths(8, 140, 10), tenths(4, 50, 20), tenths(9, 90, 50)};
            return d + tail;
        };
        const char* windows[] = {"", "HelpWindow5", "HelpWindow5", "HelpWindow5", "HelpWindow6",
                                 "HelpWindow6", "HelpWindow7", "HelpWindow7", "HelpWindow7"};
        const int helps[] = {0, 5, 5, 5, 6, 6, 7, 7, 7};
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("Average type %d", k) << false << sizes({averageType(k)}) << helps[k] << windows[k];
        QTest::newRow("Easy type 1") << true << (QList<double>{0.25} + sizes({})) << 5 << "HelpWindow5";
        QTest::newRow("Easy type 2") << true
                                     << QList<double>{0.75, tenths(9.8, 50, 90), tenths(3.1, 15, 25), tenths(1.4, 50, 10)}
                                     << 55 << "HelpWindow5a";
    }
    void helpMeDuringEachQuestionType() {
        QFETCH(bool, easy);
        QFETCH(QList<double>, draws);
        QFETCH(int, help);
        QFETCH(QString, window);
        std::vector<double> script{0.5};  // the topic draw
        script.insert(script.end(), draws.begin(), draws.end());
        QCOMPARE(helpMeDuringASum(2, easy, script), window);
        QCOMPARE(Module1::w, help);
        QVERIFY(find<Window1>()->isVisible());
    }
};

QTEST_MAIN(TutorialParallelogramsTest)
#include "test_tutorial_parallelograms.moc"
