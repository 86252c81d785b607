// The teaching pages of cylinders as the pupil meets them: the five help windows opened by the
// help number and by the tour, their buttons, texts, blanks, creation order and hosts, every π
// and raised digit over the blanks it fills, the bars of the root signs, and the figures; the
// revision page Revision8 step by step with its unrolling; and the main window's Teach Me and
// Help Me reaching them.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/cylinders/revision8.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <set>
#include <optional>

using namespace toolkit;
using namespace page_checks;

namespace {

const QString CR = QString(QChar(13));

// Problem and solution texts and headings, word for word, blanks counted.
const TextRow kTexts[] = {
    {"HelpWindow27", "StaticText2",
     "The diameter of a solid cylinder is 4.4 cm and its height is 8.3 cm. Calculate\r  (a) its volume and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow27", "StaticText1",
     "The radius of a solid cylinder is 8 cm and its height is 12.5 cm. Calculate\r  (a) in litres, its volume and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow27", "StaticText41",
     "Example 1"},
    {"HelpWindow27", "StaticText4",
     "Example 2"},
    {"HelpWindow27", "StaticText5",
     "(a)   Volume of cylinder = Base area x Height\r                                      =    r   h\r                                      = 3.142 x 8   x 12.5 \r                                      = 2513.6 cm\r                                      = 2513.6 ÷ 1000 litres\r                                      = 2.51 litres (2 dec. places)  (Ans.)\r"},
    {"HelpWindow27", "StaticText21",
     "(b)    Surface area\t= Area of top and bottom + side\r                              = 2 x    r   + 2   r h\r                              = 2 x 3.142 x 8   + 2 x 3.142 x 8 x 12.5\r                              = 1030.576\r                              = 1030.58 cm   (2 dec. places)   (Ans.)"},
    {"HelpWindow27", "StaticText7",
     "(a)  Radius = Diameter ÷ 2\r                   = 2.2 cm\r\r       Volume of cylinder = Base area x Height\r                                     =    r   h\r                                     = 3.142 x 2.2   x 8.3 \r                                     = 126.220\r                                     = 126.22 cm   (2 dec. pl.)    (Ans.)\r"},
    {"HelpWindow27", "StaticText20",
     "(b)    Surface area\t= Area of top and bottom + side\r                              = 2 x    r   + 2   r h\r                              = 2   r (r + h)\r                              = 2 x 3.142 x 2.2 (2.2 + 8.3)\r                              = 145.160\r                              = 145.16 cm   (2 dec. places)   (Ans.)"},
    {"HelpWindow27", "StaticText8",
     "Solution 1"},
    {"HelpWindow27", "StaticText9",
     "Solution 2"},
    {"HelpWindow28", "StaticText2",
     "The volume of a solid cylinder is 1596 cm   and its radius is 7.2 cm. Find\r  (a) its height and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow28", "StaticText1",
     "The volume of a solid cylinder is 1360 cm   and its height is 7.7 cm. Find\r  (a) its radius and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow28", "StaticText41",
     "Example 3"},
    {"HelpWindow28", "StaticText4",
     "Example 4"},
    {"HelpWindow28", "StaticText5",
     "(a)      r   h = Volume of cylinder\r        3.142 x r   x 7.7 = 1360 \r                              r   = 1360 ÷ 3.142 ÷ 7.7\r                               r  = √(1360 ÷ 3.142 ÷ 7.7)\r                                  = 7.497\r                      Radius = 7.50 cm  (2 dec. places)  (Ans.)\r"},
    {"HelpWindow28", "StaticText20",
     "(b)    Surface area\t= Area of top and bottom + side\r                              = 2 x    r   + 2   r h\r                              = 2   r (r + h)\r                              = 2 x 3.142 x 7.2 (7.2 + 9.8)\r                              = 769.161\r                              = 769.16 cm   (2 dec. places)   (Ans.)"},
    {"HelpWindow28", "StaticText7",
     "(a)      r   h = Volume of cylinder\r        3.142 x 7.2   x Height = 1596 \r        Height  = 1596 ÷ 3.142 ÷ 7.2\r                     = 9.798\r                     = 9.80 cm  (2 dec. places)   (Answer)\r"},
    {"HelpWindow28", "StaticText8",
     "Solution 3"},
    {"HelpWindow28", "StaticText9",
     "Solution 4"},
    {"HelpWindow28", "StaticText21",
     "(b)  Surface area\t= Area of top and bottom + side\r                            = 2 x    r   + 2   r h\r                            = 2 x 3.142 x 7.5  + 2 x 3.142 x 7.5 x 7.7\r                            = 716.376\r                            = 716.38 cm   (2 dec. places)   (Answer)"},
    {"HelpWindow29", "StaticText2",
     "A cylinder contains 2.2 litres of water to a depth of 10.2 cm. Find\r  (a) in cm, its radius and\r  (b) its surface area below water.\r(Take     = 3.142.)"},
    {"HelpWindow29", "StaticText50",
     "[Note: Volume in litres must be converted to cm .]\r           1 litre = 1 000 cm ."},
    {"HelpWindow29", "StaticText1",
     "A cylinder of diameter 7.4 cm contains water to a depth of 4.5 cm. Calculate\r  (a) the volume of water and\r  (b) the surface area under water.\r(Take     = 3.142.)"},
    {"HelpWindow29", "StaticText41",
     "Example 5"},
    {"HelpWindow29", "StaticText4",
     "Example 6"},
    {"HelpWindow29", "StaticText5",
     "(a)  Volume of water =    r  h\r                                 = 3.142 x 3.7   x 4.5\r                                 = 193.562 \r                                 = 193.56 cm    (2 dec. places)   (Ans.)\r"},
    {"HelpWindow29", "StaticText21",
     "(b)  Surface area\t= Area of base + Area of side\r                            =    r  + 2   rh\r                            = 3.142 x 3.7   + 2 x 3.142 x 3.7 x 4.5\r                            = 147.642\r                            = 147.64 cm     (2 dec. places)    (Ans.)"},
    {"HelpWindow29", "StaticText7",
     "(a)     r  h = Volume of water\r       3.142 x r   x 10.2 = \t2.2 x 1000 cm\t\t\t\t\t\r                               r   =  2200 ÷ 3.142 ÷ 10.2\r                                 r =  √(2200 ÷ 3.142 ÷ 10.2) \r                                   = 8.285 \r                       Radius = 8.29 cm  (2 dec. places)    (Answer)\r"},
    {"HelpWindow29", "StaticText8",
     "Solution 5"},
    {"HelpWindow29", "StaticText9",
     "Solution 6"},
    {"HelpWindow29", "StaticText10",
     "2.6 litres of water are poured into a cylinder of radius \r9.3 cm. Find\r  (a) in cm, the depth of the water and\r  (b) the surface area below water.\r(Take     = 3.142.)"},
    {"HelpWindow29", "StaticText52",
     "[Note: Volume in litres must be converted to cm .]\r           1 litre = 1 000 cm ."},
    {"HelpWindow29", "StaticText11",
     "Example 7"},
    {"HelpWindow29", "StaticText12",
     "(a)     r  h = Volume of water\r       3.142 x 9.3   x h = \t2.6\tx 1000 cm\t\t\t\t\r                              h =  2600 ÷ 3.142 ÷ 9.3\r                              h =  9.567 \r         Depth of water = 9.57 cm  (2 dec. places)    (Answer)\r"},
    {"HelpWindow29", "StaticText13",
     "Solution 7"},
    {"HelpWindow29", "StaticText18",
     "(b) Surface area =    r   + 2   rh\r                           = 3.142 x 8.29   + 2 x 3.142 x 8.29 x 10.2\r                           = 747.293\r                           = 747.29 cm     (2 dec. places)  (Answer)\r"},
    {"HelpWindow29", "StaticText14",
     "(b) Surface area =    r   + 2   rh\r                           = 3.142 x 9.3   + 2 x 3.142 x 9.3 x 9.57\r                           = 831.033\r                           = 831.03 cm     (2 dec. places)  (Answer)\r"},
    {"HelpWindow30", "StaticText2",
     "The solid is half a cylinder of diameter 2.4 cm and length 8.8 cm. Calculate\r  (a) its volume and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow30", "StaticText1",
     "The solid is half a cylinder of diameter 2.8 cm and volume 16 cm . Calculate\r  (a) its length and\r  (b) its surface area.\r(Take     = 3.142.)"},
    {"HelpWindow30", "StaticText41",
     "Example 8"},
    {"HelpWindow30", "StaticText4",
     "Example 9"},
    {"HelpWindow30", "StaticText5",
     "            r   h = Volume of solid (Half a cylinder)\r\r         x 3.142 x 1.4   x h = 16\r                                   h = 16 x 2 ÷ 3.142 ÷ 1.4\r                                      = 5.196\r                          Length = 5.20 cm  (2 dec. places)   (Ans.)"},
    {"HelpWindow30", "StaticText34",
     "(a)  Radius = Diameter ÷ 2\r                  = 2.8 ÷ 2\r                  = 1.4 cm\r"},
    {"HelpWindow30", "StaticText7",
     "(a)  Volume of solid = Area of cross-section x Length\r                                =      r   h"},
    {"HelpWindow30", "StaticText20",
     "(b)  Surface area\t= Area of 2 ends + curved side + top\r               =    r   +    r h + diameter x length\r               = 3.142 x 1.2   + 3.142 x 1.2 x 8.8 + 2.4 x 8.8\r               = 58.824\r               = 58.82 cm     (2 dec. places)   (Answer)"},
    {"HelpWindow30", "StaticText42",
     " =    x 3.142 x 1.2   x 8.8 "},
    {"HelpWindow30", "StaticText43",
     "= 19.907\r= 19.91 cm   (2 dec. places)  (Answer)"},
    {"HelpWindow30", "StaticText8",
     "Solution 8"},
    {"HelpWindow30", "StaticText9",
     "Solution 9"},
    {"HelpWindow30", "StaticText21",
     "(b)  Surface area\t= Area of 2 ends + curved side + top\r               =    r   +    r h + diameter x length\r               = 3.142 x 1.4   + 3.142 x 1.4 x 5.2 + 2.8 x 5.2\r               = 43.592\r               = 43.59 cm     (2 dec. places)   (Answer)"},
    {"HelpWindow30a", "StaticText34",
     "(a)  Internal radius, r = Internal diameter ÷ 2\r                                 = 14 ÷ 2\r                                 = 7 cm\r"},
    {"HelpWindow30a", "StaticText44",
     "External radius, R = 7 + 0.3\r                              = 7.3 cm\rInternal height, h = 11.3 - 0.3\r                            = 11 cm\r"},
    {"HelpWindow30a", "StaticText7",
     "(a)     r  h = Capacity (Internal volume of cylinder)\r       3.142 x r   x 11 = 1.12 x 1000 cm\r                             r = √1120 ÷ 3.142 ÷ 11\r                               = 5.692\r                               = 5.69 cm     (2 dec. places)   (Answer)"},
    {"HelpWindow30a", "StaticText19",
     "       Volume of plastic = Ext. volume of cylinder - Capacity\r                                   =    R  H - 1120\r                                   = 3.142 x 5.89   x 11.2 - 1120\r                                   = 100.828\r                                   = 100.83 cm      (2 dec. pl.)  (Answer)"},
    {"HelpWindow30a", "StaticText25",
     "(b)  Enternal radius, R = 5.69 + 0.2\r                                    = 5.89 cm\r      External height, H = 11 + 0.2\r                                    = 11.2 cm\r"},
    {"HelpWindow30a", "StaticText2",
     "A cylindrical can made of plastic 2 mm thick, has an internal height of 11 cm. Its capacity is 1.12 litres. Find\r  (a) in cm, its internal radius and\r  (b) the volume of the plastic.\r(Take     = 3.142.)"},
    {"HelpWindow30a", "StaticText1",
     "The internal diameter of a cylindrical container made of plastic 3 mm thick, is 14 cm. Its height is 11.3 cm. Calculate\r  (a) in litres, its capacity and\r  (b) in cm , the volume of the plastic.\r(Take     = 3.14.)"},
    {"HelpWindow30a", "StaticText41",
     "Example 10"},
    {"HelpWindow30a", "StaticText4",
     "Example 11"},
    {"HelpWindow30a", "StaticText5",
     "Capacity (Internal volume of cylinder) \r      =    r  h\r      = 3.14 x 7   x 11\r      = 1692.46 cm\r      = 1692.46 ÷ 1000 litres\r      = 1.69 litres         (2 decimal places)    (Answer)"},
    {"HelpWindow30a", "StaticText8",
     "Solution 10"},
    {"HelpWindow30a", "StaticText9",
     "Solution 11"},
    {"HelpWindow30a", "StaticText21",
     "(b)  Volume of plastic = Ext. volume of cylinder - Capacity\r                                   =    R  H - 1692.46\r                                   = 3.14 x 7.3   x 11.3 - 1692.46\r                                   = 198.375\r                                   = 198.38 cm      (2 dec. pl.)  (Answer)"},
    {"HelpWindow30a", "StaticText29",
     "Let the external height be H, and the internal height be h.\rLet the external radius be R, and the internal radius be r."},
    {"HelpWindow30a", "StaticText27",
     "Let the external height be H, the internal height be h.\rLet the external radius be R and the internal radius be r."},
    {"Revision8", "StaticText29",
     "= 2   r   + 2   rh"},
    {"Revision8", "StaticText6",
     " r  h = Volume\r   r   = Volume ÷    ÷ h\r     r = √Volume ÷    ÷ h"},
    {"Revision8", "StaticText3",
     "Volume of cylinder = Volume of a prism\r                              "},
    {"Revision8", "StaticText20",
     "=    r   x Height\r                              "},
    {"Revision8", "StaticText21",
     "=    r  h\r                              "},
    {"Revision8", "StaticText42",
     "= Area of base x Height\r                              "},
    {"Revision8", "StaticText1",
     "Consider a cylinder of radius r, height h."},
    {"Revision8", "StaticText2",
     "A cylinder is a prism with a circular top and base."},
    {"Revision8", "StaticText8",
     "Volume of a cylinder =    r  h"},
    {"Revision8", "StaticText9",
     "Height of cylinder = Volume ÷    ÷ r"},
    {"Revision8", "StaticText10",
     "Consider a hollow, closed cylinder."},
    {"Revision8", "StaticText11",
     "When cut open, there will be two circles and a rectangle.\r"},
    {"Revision8", "StaticText12",
     "Total surface area of a cylinder\r      = Area of top and base + Area of side"},
    {"Revision8", "StaticText5",
     "= Area of two circles + Area of a rectangle"},
    {"Revision8", "StaticText7",
     "= 2 x    r   + 2   r x h"},
    {"Revision8", "StaticText13",
     "= 2   r   + 2   rh"},
    {"Revision8", "StaticText4",
     "Radius of cylinder = √Volume ÷    ÷ h"},
    {"Revision8", "StaticText18",
     "Total surface area of a closed cylinder\r      = Total surface area of a solid cylinder"},
};

const char* const kHelpWindows[] = {"HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a"};

} // namespace

class TutorialCylindersTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { startPageTests(PicturesFrom::Build); }
    void cleanup() { endPageTest(); }

    // Runs first, before any picture has loaded: the captions drawn over the figures, found by
    // their ink where a missing picture leaves the area blank.
    void captionsWithoutThePicture() {
        QTemporaryDir empty;
        struct Caption {
            const char* page;
            QRect where;  // the caption's box in Canvas1
        };
        const Caption captions[] = {
            {"HelpWindow27", {81, 44, 26, 10}}, {"HelpWindow28", {81, 44, 26, 10}},
            {"HelpWindow29", {81, 58, 24, 10}}, {"HelpWindow30a", {86, 44, 26, 10}},
            {"HelpWindow30", {38, 9, 38, 10}},  {"HelpWindow30", {68, 56, 28, 10}},
            {"HelpWindow30", {18, 76, 16, 10}}};
        // Pictures already loaded stay; only a page whose picture has not loaded shows none.
        Pictures::setExecutableFolderForTesting(empty.filePath(QStringLiteral("bin")));
        for (const Caption& c : captions) {
            closeAll();
            QVERIFY(tutorial::openPage(QString::fromLatin1(c.page)));
            const QImage img = page(c.page)->get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            QVERIFY2(countDark(img, c.where) > 10, c.page);
        }
        // Without its picture HelpWindow27 shows its caption alone.
        const QImage bare = opened("HelpWindow27").get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
        QVERIFY(blank(bare.copy(0, 0, 80, 98)));
        // HelpWindow30's pointers: from below "Rectangle" into the figure, and down to "End".
        const QImage img = opened("HelpWindow30").get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
        QVERIFY(countDark(img, QRect(45, 22, 4, 18)) > 8);
        QVERIFY(countDark(img, QRect(27, 60, 4, 14)) > 8);
        testing_support::useScratchResources();
    }

    // The unrolling with frames that cannot be loaded: it still goes one frame a tick to the
    // last, stops its timer there and gives "Continue" back, so the steps after it can be done.
    // Runs before any frame has loaded.
    void theUnrollingRunsToItsEndWithFramesMissing() {
        // A resource folder of its own: the scratch pictures but three of the frames.
        const QDir scratch(testing_support::useScratchResources());
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkpath(QStringLiteral("bin")) && QDir(root.path()).mkpath(QStringLiteral("Resources")));
        const QDir resources(root.filePath(QStringLiteral("Resources")));
        const QStringList gone = {"CylindAnimate5a", "CylindAnimate9", "CylindAnimate16"};
        for (const QString& file : scratch.entryList(QDir::Files))
            if (!gone.contains(file)) QVERIFY(QFile::copy(scratch.filePath(file), resources.filePath(file)));
        Pictures::setExecutableFolderForTesting(root.filePath(QStringLiteral("bin")));
        Module1::Check = 1;
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        auto& w = static_cast<Revision8&>(*page("Revision8"));
        auto& more = w.get<PushButton>(QStringLiteral("PushButton1"));
        auto& timer = w.get<Timer>(QStringLiteral("Timer1"));
        for (int i = 0; i < 11; ++i) more.Push();
        QCOMPARE(more.text(), QStringLiteral("Wait"));
        QVERIFY(!more.isEnabled());
        QVERIFY(timer.isActive());
        QElapsedTimer clock;
        clock.start();
        QTRY_VERIFY_WITH_TIMEOUT(more.isEnabled(), 10000);
        // Sixteen ticks of 200 ms, whatever loaded.
        QVERIFY2(clock.elapsed() >= 16 * 200 - 250, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(w.frameShown(), 16);
        QCOMPARE(more.text(), QStringLiteral("Continue"));
        QVERIFY(!timer.isActive());
        QCOMPARE(timer.mode(), Timer::Mode::Off);
        QVERIFY(!w.get<DrawingArea>(QStringLiteral("Canvas2")).backdrop());  // the last frame is missing
        // Steps 12 to 16 follow.
        for (int i = 0; i < 5; ++i) push(QStringLiteral("Revision8"), "PushButton1");
        QVERIFY(shown(w, "StaticText18") && shown(w, "Rectangle6"));
        QVERIFY(!shown(w, "PushButton1"));
        closeAll();
        testing_support::useScratchResources();  // every frame again, for the tests after
    }

    void pagesOpenByClassName() {
        testing_support::useScratchResources();
        for (const char* name : kHelpWindows) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            Window* w = page(name);
            QVERIFY(w);
            checkPageFrame(*w, QStringLiteral("Cylinders"), QPoint(258, 4));
            const auto& close = w->get<PushButton>(QStringLiteral("CButton"));
            QCOMPARE(close.geometry().bottom() + 1, 501);
            QVERIFY(!close.autoDefault() && !close.isDefault());
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));  // raises the open one
            QCOMPARE(page(name), w);
            closeAll();
        }
    }

    // "Help Me" during a practice: the help window of the help number shows Close alone, and
    // Close leaves only the main window, whatever the topic boxes hold.
    void helpMeShowsCloseOnly() {
        tick({8, 9, 10});
        Module1::Check = 1;
        for (const char* name : kHelpWindows) {
            checkCloseAlone(QString::fromLatin1(name),
                            QByteArray(name) == "HelpWindow30a" ? 305 : QByteArray(name).mid(10).toInt());
            if (QTest::currentTestFailed()) return;
        }
    }

    // The tour through the help windows with only cylinders ticked: Back and Next on each, none
    // after the last, and back again, each page built afresh.
    void theHelpWindowsOfTheTour() {
        Module1::w = 0;
        Module1::Check = 1;
        tick({8});
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow27")));
        const QStringList forward = {"HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a"};
        for (int i = 0; i < forward.size(); ++i) {
            const Window& w = *page(forward[i]);
            QVERIFY(shown(w, "BackButton") && shown(w, "CButton"));
            QCOMPARE(shown(w, "NextButton"), i + 1 < forward.size());
            if (i + 1 < forward.size()) {
                push(forward[i], "NextButton");
                QCOMPARE(openPages(), QStringList{forward[i + 1]});
            }
        }
        for (int i = forward.size() - 1; i > 0; --i) {
            push(forward[i], "BackButton");
            QCOMPARE(openPages(), QStringList{forward[i - 1]});
            QVERIFY(shown(*page(forward[i - 1]), "NextButton"));
        }
    }

    // HelpWindow30a's Next: the revision page of the nearest later included topic.
    void theLastHelpWindowLeadsOn_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<bool>("nextShown");
        QTest::addColumn<QString>("target");
        QTest::newRow("none ticked") << 0 << QList<int>{} << true << "Revision9";
        QTest::newRow("8 alone") << 1 << QList<int>{8} << false << "";
        QTest::newRow("3, 8, 10") << 1 << QList<int>{3, 8, 10} << true << "Revision10";
        QTest::newRow("8, 9, 10") << 1 << QList<int>{8, 9, 10} << true << "Revision9";
    }
    void theLastHelpWindowLeadsOn() {
        QFETCH(int, check);
        QFETCH(QList<int>, boxes);
        QFETCH(bool, nextShown);
        QFETCH(QString, target);
        Module1::w = 0;
        Module1::Check = check;
        tick(boxes);
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow30a")));
        QCOMPARE(shown(*page("HelpWindow30a"), "NextButton"), nextShown);
        QCOMPARE(tutorial::chain::nextTarget(QStringLiteral("HelpWindow30a"), check, &tutorial::topicBoxTicked), target);
        if (!nextShown) return;
        push(QStringLiteral("HelpWindow30a"), "NextButton");
        // The page closes, and the next topic's revision page opens alone.
        QVERIFY(!page("HelpWindow30a"));
        QCOMPARE(openPages(), QStringList{target});
    }

    void aCloseFromTheWindowManagerActsAsClose() {
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow29")));
        QVERIFY(page("HelpWindow29")->close());
        settle();
        QVERIFY(openPages().isEmpty());
    }

    void textsAreExact() {
        checkTexts(kTexts);
        // The signs the texts need, each the very character.
        QVERIFY(linesOf("HelpWindow27", "StaticText7")[0].contains(QChar(0x00f7)));
        QVERIFY(linesOf("HelpWindow28", "StaticText5")[3].contains(QChar(0x221a)));
        QVERIFY(linesOf("HelpWindow28", "StaticText21")[0].contains(QLatin1Char('\t')));
        for (const char* name : {"HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a", "Revision8"})
            for (Control* c : opened(name).controls())
                if (auto* label = dynamic_cast<TextLabel*>(c); label && label->text().size() > 1)
                    QVERIFY2(!label->text().contains(QChar(0x03c0)) && !label->text().contains(QChar(0x00b2)),
                             qPrintable(label->name()));  // π and ² are overlays, never in a text
    }

    // The blanks that lead the lines of the workings, counted line by line off the texts.
    void leadingBlankCounts() {
        auto counts = [](const QStringList& lines, std::initializer_list<int> which) {
            QList<int> out;
            for (int i : which) out << leadingBlanks(lines[i - 1]);
            return out;
        };
        QStringList t = linesOf("HelpWindow27", "StaticText5");
        QCOMPARE(counts(t, {2, 3, 4, 5, 6}), (QList<int>{38, 38, 38, 38, 38}));
        QCOMPARE(t.size(), 7);
        QCOMPARE(t.last(), QString());
        QVERIFY(t[2].endsWith(QStringLiteral("12.5 ")));
        t = linesOf("HelpWindow27", "StaticText21");
        QCOMPARE(counts(t, {2, 3, 4, 5}), (QList<int>{30, 30, 30, 30}));
        t = linesOf("HelpWindow27", "StaticText7");
        QCOMPARE(counts(t, {2, 4, 5, 6, 7, 8}), (QList<int>{19, 7, 37, 37, 37, 37}));
        QCOMPARE(t[2], QString());
        QCOMPARE(t.last(), QString());
        t = linesOf("HelpWindow27", "StaticText20");
        QCOMPARE(counts(t, {2, 3, 4, 5, 6}), (QList<int>{30, 30, 30, 30, 30}));
        for (const char* label : {"StaticText1", "StaticText2"})
            QCOMPARE(linesOf("HelpWindow27", label)[3], QStringLiteral("(Take     = 3.142.)"));

        QVERIFY(linesOf("HelpWindow28", "StaticText7")[2].endsWith(QStringLiteral("7.2")));
        QCOMPARE(linesOf("HelpWindow28", "StaticText5").last(), QString());

        t = linesOf("HelpWindow29", "StaticText7");
        QVERIFY(t[1].endsWith(QStringLiteral("1000 cm\t\t\t\t\t")));
        t = linesOf("HelpWindow29", "StaticText12");
        QVERIFY(t[1].endsWith(QStringLiteral("1000 cm\t\t\t\t")));
        QCOMPARE(linesOf("HelpWindow29", "StaticText10")[0], QStringLiteral("2.6 litres of water are poured into a cylinder of radius "));

        t = linesOf("HelpWindow30", "StaticText42");
        QCOMPARE(t.size(), 1);
        QVERIFY(t[0].startsWith(QStringLiteral(" =")) && t[0].endsWith(QStringLiteral("8.8 ")));
        QCOMPARE(leadingBlanks(linesOf("HelpWindow30", "StaticText5")[0]), 12);
        QCOMPARE(leadingBlanks(linesOf("HelpWindow30", "StaticText5")[2]), 9);

        t = linesOf("HelpWindow30a", "StaticText1");
        QCOMPARE(counts(t, {2, 3}), (QList<int>{2, 2}));
        QCOMPARE(t[3], QStringLiteral("(Take     = 3.14.)"));
        t = linesOf("HelpWindow30a", "StaticText34");
        QCOMPARE(counts(t, {2, 3}), (QList<int>{33, 33}));
        QCOMPARE(t.last(), QString());
        t = linesOf("HelpWindow30a", "StaticText44");
        QCOMPARE(counts(t, {2, 4}), (QList<int>{30, 28}));
        QCOMPARE(t.last(), QString());
        t = linesOf("HelpWindow30a", "StaticText5");
        QCOMPARE(counts(t, {2, 3, 4, 5, 6}), (QList<int>{6, 6, 6, 6, 6}));
        QVERIFY(t[0].endsWith(QStringLiteral(") ")));
        t = linesOf("HelpWindow30a", "StaticText21");
        QCOMPARE(counts(t, {2, 3, 4, 5}), (QList<int>{35, 35, 35, 35}));
        t = linesOf("HelpWindow30a", "StaticText7");
        QCOMPARE(counts(t, {2, 3, 4, 5}), (QList<int>{7, 29, 31, 31}));
        t = linesOf("HelpWindow30a", "StaticText25");
        QCOMPARE(counts(t, {2, 3, 4}), (QList<int>{36, 6, 36}));
        QCOMPARE(t.last(), QString());
        t = linesOf("HelpWindow30a", "StaticText19");
        QCOMPARE(counts(t, {1, 2, 3, 4, 5}), (QList<int>{7, 35, 35, 35, 35}));
    }

    // Each window's controls in creation order (their stacking order), with the hosts of some.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::newRow("HelpWindow27") << "HelpWindow27" << QStringList{"Rectangle3", "StaticText2", "StaticText3", "Rectangle2", "StaticText1", "StaticText36", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText6", "StaticText28", "StaticText35", "StaticText10", "StaticText21", "StaticText16", "StaticText11", "StaticText12", "StaticText13", "StaticText27", "Rectangle5", "StaticText7", "StaticText17", "StaticText18", "StaticText19", "StaticText14", "StaticText20", "StaticText22", "StaticText23", "StaticText24", "StaticText25", "StaticText26", "StaticText8", "StaticText9", "StaticText15"};
        QTest::newRow("HelpWindow28") << "HelpWindow28" << QStringList{"Rectangle3", "StaticText2", "StaticText3", "StaticText30", "Rectangle2", "StaticText1", "StaticText36", "StaticText10", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText28", "StaticText35", "StaticText29", "StaticText27", "Rectangle5", "StaticText20", "StaticText22", "StaticText23", "StaticText24", "StaticText25", "StaticText26", "StaticText7", "StaticText14", "StaticText18", "StaticText19", "StaticText17", "StaticText8", "StaticText9", "StaticText15", "StaticText21", "StaticText16", "StaticText11", "StaticText12", "StaticText13", "StaticText6", "Line1"};
        QTest::newRow("HelpWindow29") << "HelpWindow29" << QStringList{"Rectangle3", "StaticText2", "StaticText34", "StaticText51", "StaticText50", "StaticText55", "Rectangle2", "StaticText1", "StaticText36", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText6", "StaticText29", "StaticText48", "StaticText21", "StaticText30", "StaticText31", "StaticText32", "StaticText33", "StaticText49", "StaticText28", "Rectangle5", "StaticText7", "StaticText20", "StaticText35", "StaticText17", "StaticText3", "StaticText19", "StaticText38", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText42", "StaticText52", "StaticText54", "StaticText53", "StaticText11", "Rectangle7", "StaticText12", "StaticText24", "StaticText25", "StaticText46", "StaticText47", "StaticText22", "StaticText43", "StaticText13", "StaticText15", "Line1", "StaticText18", "StaticText26", "StaticText37", "StaticText39", "StaticText40", "StaticText14", "StaticText23", "StaticText27", "StaticText44", "StaticText45"};
        QTest::newRow("HelpWindow30") << "HelpWindow30" << QStringList{"Rectangle3", "StaticText2", "StaticText3", "Rectangle2", "StaticText1", "StaticText36", "StaticText29", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText6", "StaticText28", "StaticText10", "StaticText30", "StaticText32", "StaticText33", "StaticText35", "StaticText31", "StaticText34", "Rectangle5", "StaticText7", "StaticText17", "StaticText18", "StaticText37", "StaticText38", "StaticText20", "StaticText22", "StaticText23", "StaticText24", "StaticText25", "StaticText26", "StaticText42", "StaticText39", "StaticText43", "StaticText14", "StaticText40", "StaticText19", "StaticText8", "StaticText9", "StaticText15", "StaticText21", "StaticText16", "StaticText11", "StaticText12", "StaticText13", "StaticText27"};
        QTest::newRow("HelpWindow30a") << "HelpWindow30a" << QStringList{"Rectangle4", "StaticText34", "StaticText44", "Rectangle5", "StaticText7", "StaticText17", "StaticText18", "StaticText26", "StaticText14", "StaticText19", "StaticText20", "StaticText22", "StaticText23", "StaticText24", "StaticText25", "Rectangle3", "StaticText2", "StaticText3", "Rectangle2", "StaticText1", "StaticText36", "StaticText31", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41", "StaticText4", "StaticText5", "StaticText6", "StaticText28", "StaticText10", "StaticText30", "StaticText8", "StaticText9", "StaticText15", "StaticText21", "StaticText16", "StaticText12", "StaticText13", "StaticText11", "StaticText29", "StaticText27", "Line1"};
        QTest::newRow("Revision8") << "Revision8" << QStringList{
            "Rectangle6", "StaticText29", "StaticText31", "StaticText32", "StaticText30", "Rectangle4", "StaticText6",
            "StaticText37", "StaticText38", "StaticText39", "StaticText25", "StaticText35", "StaticText36", "Rectangle3",
            "StaticText3", "StaticText20", "StaticText14", "StaticText21", "StaticText17", "StaticText22", "StaticText24",
            "StaticText16", "StaticText42", "Rectangle2", "Canvas2", "Rectangle1", "Canvas1", "CButton", "NextButton",
            "BackButton", "StaticText15", "PushButton1", "StaticText1", "StaticText2", "StaticText8", "StaticText19",
            "StaticText9", "StaticText23", "StaticText10", "StaticText11", "Rectangle5", "StaticText12", "StaticText5",
            "StaticText7", "StaticText27", "StaticText28", "StaticText26", "StaticText13", "StaticText33", "StaticText34",
            "StaticText41", "StaticText4", "StaticText40", "StaticText18", "Line1", "Line2", "Timer1"};
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QStringList, order);
        const Window& w = opened(pageName);
        QCOMPARE(controlNames(w), order);
        QCOMPARE(hostOf(w, "Canvas1"), QStringLiteral("Rectangle1"));
        if (pageName == QLatin1String("Revision8")) {
            QCOMPARE(windowPos(w, "Canvas1"), QPoint(63, 38));
            QCOMPARE(windowPos(w, "Canvas2"), QPoint(379, 38));
            QCOMPARE(windowPos(w, "StaticText15"), QPoint(258, 7));
            QCOMPARE(hostOf(w, "Canvas2"), QStringLiteral("Rectangle2"));
            QCOMPARE(hostOf(w, "StaticText35"), QStringLiteral("Rectangle4"));
            QCOMPARE(hostOf(w, "StaticText37"), QStringLiteral("StaticText6"));
            QCOMPARE(hostOf(w, "StaticText14"), QStringLiteral("StaticText20"));
            QCOMPARE(hostOf(w, "StaticText8"), w.objectName());
            QCOMPARE(w.backgroundColor(), QColor(0xf7, 0xf7, 0xf7));
            const auto& timer = w.get<Timer>(QStringLiteral("Timer1"));
            QCOMPARE(timer.period(), 200);
            QCOMPARE(timer.mode(), Timer::Mode::Off);
            return;
        }
        QCOMPARE(windowPos(w, "Canvas1"), QPoint(280, 33));
        QCOMPARE(hostOf(w, "StaticText2"), QStringLiteral("Rectangle3"));
        if (pageName == QLatin1String("HelpWindow28")) {
            QCOMPARE(hostOf(w, "StaticText21"), w.objectName());
            QCOMPARE(hostOf(w, "StaticText27"), QStringLiteral("Rectangle4"));
            QCOMPARE(hostOf(w, "StaticText28"), QStringLiteral("StaticText5"));
        } else if (pageName == QLatin1String("HelpWindow29")) {
            QCOMPARE(hostOf(w, "StaticText51"), QStringLiteral("StaticText2"));
            QCOMPARE(hostOf(w, "StaticText46"), QStringLiteral("StaticText12"));
            QCOMPARE(hostOf(w, "StaticText18"), w.objectName());
        } else if (pageName == QLatin1String("HelpWindow30a")) {
            QCOMPARE(hostOf(w, "StaticText14"), QStringLiteral("Rectangle5"));
            QCOMPARE(hostOf(w, "StaticText29"), w.objectName());
        }
        // Every control of a help window shows from the start but Back and Next.
        for (Control* c : w.controls())
            if (c->widget() && c->name() != QLatin1String("BackButton") && c->name() != QLatin1String("NextButton"))
                QVERIFY2(c->widget()->isVisible(), qPrintable(c->name()));
    }

    // Every π and raised digit lies over blanks of the line it completes (or just past the end
    // of that line), next to the glyph it completes, and hides no character of the text.
    void overlaysLieOverTheirBlanks_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("text");
        QTest::newRow("HelpWindow27 StaticText3") << "HelpWindow27" << "StaticText3" << "StaticText2";
        QTest::newRow("HelpWindow27 StaticText36") << "HelpWindow27" << "StaticText36" << "StaticText1";
        QTest::newRow("HelpWindow27 StaticText6") << "HelpWindow27" << "StaticText6" << "StaticText5";
        QTest::newRow("HelpWindow27 StaticText28") << "HelpWindow27" << "StaticText28" << "StaticText5";
        QTest::newRow("HelpWindow27 StaticText35") << "HelpWindow27" << "StaticText35" << "StaticText5";
        QTest::newRow("HelpWindow27 StaticText10") << "HelpWindow27" << "StaticText10" << "StaticText5";
        QTest::newRow("HelpWindow27 StaticText16") << "HelpWindow27" << "StaticText16" << "StaticText21";
        QTest::newRow("HelpWindow27 StaticText11") << "HelpWindow27" << "StaticText11" << "StaticText21";
        QTest::newRow("HelpWindow27 StaticText12") << "HelpWindow27" << "StaticText12" << "StaticText21";
        QTest::newRow("HelpWindow27 StaticText13") << "HelpWindow27" << "StaticText13" << "StaticText21";
        QTest::newRow("HelpWindow27 StaticText27") << "HelpWindow27" << "StaticText27" << "StaticText21";
        QTest::newRow("HelpWindow27 StaticText17") << "HelpWindow27" << "StaticText17" << "StaticText7";
        QTest::newRow("HelpWindow27 StaticText18") << "HelpWindow27" << "StaticText18" << "StaticText7";
        QTest::newRow("HelpWindow27 StaticText19") << "HelpWindow27" << "StaticText19" << "StaticText7";
        QTest::newRow("HelpWindow27 StaticText14") << "HelpWindow27" << "StaticText14" << "StaticText7";
        QTest::newRow("HelpWindow27 StaticText22") << "HelpWindow27" << "StaticText22" << "StaticText20";
        QTest::newRow("HelpWindow27 StaticText23") << "HelpWindow27" << "StaticText23" << "StaticText20";
        QTest::newRow("HelpWindow27 StaticText24") << "HelpWindow27" << "StaticText24" << "StaticText20";
        QTest::newRow("HelpWindow27 StaticText25") << "HelpWindow27" << "StaticText25" << "StaticText20";
        QTest::newRow("HelpWindow27 StaticText26") << "HelpWindow27" << "StaticText26" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText3") << "HelpWindow28" << "StaticText3" << "StaticText2";
        QTest::newRow("HelpWindow28 StaticText30") << "HelpWindow28" << "StaticText30" << "StaticText2";
        QTest::newRow("HelpWindow28 StaticText36") << "HelpWindow28" << "StaticText36" << "StaticText1";
        QTest::newRow("HelpWindow28 StaticText10") << "HelpWindow28" << "StaticText10" << "StaticText1";
        QTest::newRow("HelpWindow28 StaticText28") << "HelpWindow28" << "StaticText28" << "StaticText5";
        QTest::newRow("HelpWindow28 StaticText35") << "HelpWindow28" << "StaticText35" << "StaticText5";
        QTest::newRow("HelpWindow28 StaticText29") << "HelpWindow28" << "StaticText29" << "StaticText5";
        QTest::newRow("HelpWindow28 StaticText27") << "HelpWindow28" << "StaticText27" << "StaticText5";
        QTest::newRow("HelpWindow28 StaticText22") << "HelpWindow28" << "StaticText22" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText23") << "HelpWindow28" << "StaticText23" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText24") << "HelpWindow28" << "StaticText24" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText25") << "HelpWindow28" << "StaticText25" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText26") << "HelpWindow28" << "StaticText26" << "StaticText20";
        QTest::newRow("HelpWindow28 StaticText14") << "HelpWindow28" << "StaticText14" << "StaticText7";
        QTest::newRow("HelpWindow28 StaticText18") << "HelpWindow28" << "StaticText18" << "StaticText7";
        QTest::newRow("HelpWindow28 StaticText19") << "HelpWindow28" << "StaticText19" << "StaticText7";
        QTest::newRow("HelpWindow28 StaticText17") << "HelpWindow28" << "StaticText17" << "StaticText7";
        QTest::newRow("HelpWindow28 StaticText16") << "HelpWindow28" << "StaticText16" << "StaticText21";
        QTest::newRow("HelpWindow28 StaticText11") << "HelpWindow28" << "StaticText11" << "StaticText21";
        QTest::newRow("HelpWindow28 StaticText12") << "HelpWindow28" << "StaticText12" << "StaticText21";
        QTest::newRow("HelpWindow28 StaticText13") << "HelpWindow28" << "StaticText13" << "StaticText21";
        QTest::newRow("HelpWindow28 StaticText6") << "HelpWindow28" << "StaticText6" << "StaticText21";
        QTest::newRow("HelpWindow29 StaticText34") << "HelpWindow29" << "StaticText34" << "StaticText2";
        QTest::newRow("HelpWindow29 StaticText51") << "HelpWindow29" << "StaticText51" << "StaticText50";
        QTest::newRow("HelpWindow29 StaticText55") << "HelpWindow29" << "StaticText55" << "StaticText50";
        QTest::newRow("HelpWindow29 StaticText36") << "HelpWindow29" << "StaticText36" << "StaticText1";
        QTest::newRow("HelpWindow29 StaticText6") << "HelpWindow29" << "StaticText6" << "StaticText5";
        QTest::newRow("HelpWindow29 StaticText29") << "HelpWindow29" << "StaticText29" << "StaticText5";
        QTest::newRow("HelpWindow29 StaticText48") << "HelpWindow29" << "StaticText48" << "StaticText5";
        QTest::newRow("HelpWindow29 StaticText30") << "HelpWindow29" << "StaticText30" << "StaticText21";
        QTest::newRow("HelpWindow29 StaticText31") << "HelpWindow29" << "StaticText31" << "StaticText21";
        QTest::newRow("HelpWindow29 StaticText33") << "HelpWindow29" << "StaticText33" << "StaticText21";
        QTest::newRow("HelpWindow29 StaticText49") << "HelpWindow29" << "StaticText49" << "StaticText21";
        QTest::newRow("HelpWindow29 StaticText28") << "HelpWindow29" << "StaticText28" << "StaticText5";
        QTest::newRow("HelpWindow29 StaticText20") << "HelpWindow29" << "StaticText20" << "StaticText7";
        QTest::newRow("HelpWindow29 StaticText35") << "HelpWindow29" << "StaticText35" << "StaticText7";
        QTest::newRow("HelpWindow29 StaticText17") << "HelpWindow29" << "StaticText17" << "StaticText7";
        QTest::newRow("HelpWindow29 StaticText3") << "HelpWindow29" << "StaticText3" << "StaticText7";
        QTest::newRow("HelpWindow29 StaticText19") << "HelpWindow29" << "StaticText19" << "StaticText7";
        QTest::newRow("HelpWindow29 StaticText38") << "HelpWindow29" << "StaticText38" << "StaticText18";
        QTest::newRow("HelpWindow29 StaticText42") << "HelpWindow29" << "StaticText42" << "StaticText10";
        QTest::newRow("HelpWindow29 StaticText54") << "HelpWindow29" << "StaticText54" << "StaticText52";
        QTest::newRow("HelpWindow29 StaticText53") << "HelpWindow29" << "StaticText53" << "StaticText52";
        QTest::newRow("HelpWindow29 StaticText24") << "HelpWindow29" << "StaticText24" << "StaticText12";
        QTest::newRow("HelpWindow29 StaticText25") << "HelpWindow29" << "StaticText25" << "StaticText12";
        QTest::newRow("HelpWindow29 StaticText46") << "HelpWindow29" << "StaticText46" << "StaticText14";
        QTest::newRow("HelpWindow29 StaticText47") << "HelpWindow29" << "StaticText47" << "StaticText12";
        QTest::newRow("HelpWindow29 StaticText22") << "HelpWindow29" << "StaticText22" << "StaticText12";
        QTest::newRow("HelpWindow29 StaticText43") << "HelpWindow29" << "StaticText43" << "StaticText12";
        QTest::newRow("HelpWindow29 StaticText26") << "HelpWindow29" << "StaticText26" << "StaticText18";
        QTest::newRow("HelpWindow29 StaticText37") << "HelpWindow29" << "StaticText37" << "StaticText18";
        QTest::newRow("HelpWindow29 StaticText39") << "HelpWindow29" << "StaticText39" << "StaticText18";
        QTest::newRow("HelpWindow29 StaticText40") << "HelpWindow29" << "StaticText40" << "StaticText18";
        QTest::newRow("HelpWindow29 StaticText23") << "HelpWindow29" << "StaticText23" << "StaticText14";
        QTest::newRow("HelpWindow29 StaticText27") << "HelpWindow29" << "StaticText27" << "StaticText14";
        QTest::newRow("HelpWindow29 StaticText44") << "HelpWindow29" << "StaticText44" << "StaticText14";
        QTest::newRow("HelpWindow29 StaticText45") << "HelpWindow29" << "StaticText45" << "StaticText14";
        QTest::newRow("HelpWindow30 StaticText3") << "HelpWindow30" << "StaticText3" << "StaticText2";
        QTest::newRow("HelpWindow30 StaticText36") << "HelpWindow30" << "StaticText36" << "StaticText1";
        QTest::newRow("HelpWindow30 StaticText29") << "HelpWindow30" << "StaticText29" << "StaticText1";
        QTest::newRow("HelpWindow30 StaticText6") << "HelpWindow30" << "StaticText6" << "StaticText5";
        QTest::newRow("HelpWindow30 StaticText28") << "HelpWindow30" << "StaticText28" << "StaticText5";
        QTest::newRow("HelpWindow30 StaticText10") << "HelpWindow30" << "StaticText10" << "StaticText5";
        QTest::newRow("HelpWindow30 StaticText35") << "HelpWindow30" << "StaticText35" << "StaticText5";
        QTest::newRow("HelpWindow30 StaticText17") << "HelpWindow30" << "StaticText17" << "StaticText7";
        QTest::newRow("HelpWindow30 StaticText18") << "HelpWindow30" << "StaticText18" << "StaticText7";
        QTest::newRow("HelpWindow30 StaticText22") << "HelpWindow30" << "StaticText22" << "StaticText20";
        QTest::newRow("HelpWindow30 StaticText23") << "HelpWindow30" << "StaticText23" << "StaticText20";
        QTest::newRow("HelpWindow30 StaticText24") << "HelpWindow30" << "StaticText24" << "StaticText20";
        QTest::newRow("HelpWindow30 StaticText25") << "HelpWindow30" << "StaticText25" << "StaticText20";
        QTest::newRow("HelpWindow30 StaticText26") << "HelpWindow30" << "StaticText26" << "StaticText20";
        QTest::newRow("HelpWindow30 StaticText14") << "HelpWindow30" << "StaticText14" << "StaticText43";
        QTest::newRow("HelpWindow30 StaticText19") << "HelpWindow30" << "StaticText19" << "StaticText42";
        QTest::newRow("HelpWindow30 StaticText16") << "HelpWindow30" << "StaticText16" << "StaticText21";
        QTest::newRow("HelpWindow30 StaticText11") << "HelpWindow30" << "StaticText11" << "StaticText21";
        QTest::newRow("HelpWindow30 StaticText12") << "HelpWindow30" << "StaticText12" << "StaticText21";
        QTest::newRow("HelpWindow30 StaticText13") << "HelpWindow30" << "StaticText13" << "StaticText21";
        QTest::newRow("HelpWindow30 StaticText27") << "HelpWindow30" << "StaticText27" << "StaticText21";
        QTest::newRow("HelpWindow30a StaticText17") << "HelpWindow30a" << "StaticText17" << "StaticText7";
        QTest::newRow("HelpWindow30a StaticText18") << "HelpWindow30a" << "StaticText18" << "StaticText7";
        QTest::newRow("HelpWindow30a StaticText26") << "HelpWindow30a" << "StaticText26" << "StaticText7";
        QTest::newRow("HelpWindow30a StaticText14") << "HelpWindow30a" << "StaticText14" << "StaticText7";
        QTest::newRow("HelpWindow30a StaticText20") << "HelpWindow30a" << "StaticText20" << "StaticText19";
        QTest::newRow("HelpWindow30a StaticText22") << "HelpWindow30a" << "StaticText22" << "StaticText19";
        QTest::newRow("HelpWindow30a StaticText23") << "HelpWindow30a" << "StaticText23" << "StaticText19";
        QTest::newRow("HelpWindow30a StaticText24") << "HelpWindow30a" << "StaticText24" << "StaticText19";
        QTest::newRow("HelpWindow30a StaticText3") << "HelpWindow30a" << "StaticText3" << "StaticText2";
        QTest::newRow("HelpWindow30a StaticText36") << "HelpWindow30a" << "StaticText36" << "StaticText1";
        QTest::newRow("HelpWindow30a StaticText31") << "HelpWindow30a" << "StaticText31" << "StaticText1";
        QTest::newRow("HelpWindow30a StaticText6") << "HelpWindow30a" << "StaticText6" << "StaticText5";
        QTest::newRow("HelpWindow30a StaticText28") << "HelpWindow30a" << "StaticText28" << "StaticText5";
        QTest::newRow("HelpWindow30a StaticText10") << "HelpWindow30a" << "StaticText10" << "StaticText5";
        QTest::newRow("HelpWindow30a StaticText30") << "HelpWindow30a" << "StaticText30" << "StaticText5";
        QTest::newRow("HelpWindow30a StaticText16") << "HelpWindow30a" << "StaticText16" << "StaticText21";
        QTest::newRow("HelpWindow30a StaticText12") << "HelpWindow30a" << "StaticText12" << "StaticText21";
        QTest::newRow("HelpWindow30a StaticText13") << "HelpWindow30a" << "StaticText13" << "StaticText21";
        QTest::newRow("HelpWindow30a StaticText11") << "HelpWindow30a" << "StaticText11" << "StaticText21";
        QTest::newRow("Revision8 StaticText31") << "Revision8" << "StaticText31" << "StaticText29";
        QTest::newRow("Revision8 StaticText32") << "Revision8" << "StaticText32" << "StaticText29";
        QTest::newRow("Revision8 StaticText30") << "Revision8" << "StaticText30" << "StaticText29";
        QTest::newRow("Revision8 StaticText37") << "Revision8" << "StaticText37" << "StaticText6";
        QTest::newRow("Revision8 StaticText38") << "Revision8" << "StaticText38" << "StaticText6";
        QTest::newRow("Revision8 StaticText39") << "Revision8" << "StaticText39" << "StaticText6";
        QTest::newRow("Revision8 StaticText25") << "Revision8" << "StaticText25" << "StaticText9";
        QTest::newRow("Revision8 StaticText35") << "Revision8" << "StaticText35" << "StaticText6";
        QTest::newRow("Revision8 StaticText36") << "Revision8" << "StaticText36" << "StaticText6";
        QTest::newRow("Revision8 StaticText14") << "Revision8" << "StaticText14" << "StaticText20";
        QTest::newRow("Revision8 StaticText17") << "Revision8" << "StaticText17" << "StaticText21";
        QTest::newRow("Revision8 StaticText22") << "Revision8" << "StaticText22" << "StaticText21";
        QTest::newRow("Revision8 StaticText24") << "Revision8" << "StaticText24" << "StaticText8";
        QTest::newRow("Revision8 StaticText16") << "Revision8" << "StaticText16" << "StaticText20";
        QTest::newRow("Revision8 StaticText19") << "Revision8" << "StaticText19" << "StaticText8";
        QTest::newRow("Revision8 StaticText23") << "Revision8" << "StaticText23" << "StaticText9";
        QTest::newRow("Revision8 StaticText27") << "Revision8" << "StaticText27" << "StaticText7";
        QTest::newRow("Revision8 StaticText28") << "Revision8" << "StaticText28" << "StaticText7";
        QTest::newRow("Revision8 StaticText26") << "Revision8" << "StaticText26" << "StaticText7";
        QTest::newRow("Revision8 StaticText33") << "Revision8" << "StaticText33" << "StaticText13";
        QTest::newRow("Revision8 StaticText34") << "Revision8" << "StaticText34" << "StaticText13";
        QTest::newRow("Revision8 StaticText41") << "Revision8" << "StaticText41" << "StaticText13";
        QTest::newRow("Revision8 StaticText40") << "Revision8" << "StaticText40" << "StaticText4";
    }
    // The 2 of "r²" in "=    r  + 2   rh" on HelpWindow29 has two blanks between the r and the
    // "+", under a line above that leaves it no room to stand higher: it stands a pixel right of
    // its blanks' start, clear of the r's arm, its advance reaching half a pixel over the "+"
    // (the typography test sees its ink clear of the "+").
    void theSquareOfRStandsBetweenRAndPlus() {
        const toolkit::Window& w = opened(QStringLiteral("HelpWindow29"));
        QRectF two;
        for (const Glyph& g : glyphsOf(w, w.get<toolkit::TextLabel>(QStringLiteral("StaticText32")))) two |= g.ink;
        QVERIFY(!two.isEmpty());
        std::optional<Glyph> before, after;
        for (const Glyph& g : glyphsOf(w, w.get<toolkit::TextLabel>(QStringLiteral("StaticText21")))) {
            if (g.ink.bottom() < two.bottom() || g.ink.top() > two.bottom() + 4) continue;  // the r's line
            if (g.ink.right() <= two.left() && (!before || g.ink.right() > before->ink.right())) before = g;
            if (g.ink.left() >= two.left() + 2 && (!after || g.ink.left() < after->ink.left())) after = g;
        }
        QVERIFY(before && before->c == QLatin1Char('r'));
        QVERIFY(after && after->c == QLatin1Char('+'));
        QVERIFY2(two.left() - before->ink.right() >= 1, qPrintable(QStringLiteral("r ends at %1, the 2 starts at %2").arg(before->ink.right()).arg(two.left())));
        // Outline boxes, a little wider than the ink: the 2's may reach less than a pixel over.
        QVERIFY2(after->ink.left() - two.right() > -1, qPrintable(QStringLiteral("the 2 ends at %1, + starts at %2").arg(two.right()).arg(after->ink.left())));
    }

    void overlaysLieOverTheirBlanks() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, text);
        const QString fault = checkClearOfText(opened(pageName), overlay, text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The fraction one half on HelpWindow30: the numerator's underline is the fraction bar,
    // a short horizontal stroke between the "1" and the "2" below it.
    void fractionBarsShow() {
        Window& w = opened(QStringLiteral("HelpWindow30"));
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const std::pair<const char*, const char*> fractions[] = {
            {"StaticText31", "StaticText30"}, {"StaticText33", "StaticText32"},
            {"StaticText38", "StaticText37"}, {"StaticText40", "StaticText39"}};
        for (const auto& [numerator, denominator] : fractions) {
            checkFractionBar(w, numerator, denominator);
            if (QTest::currentTestFailed()) return;
        }
    }

    // The bar of a root sign spans the radicand after the sign, above it and clear of the line
    // above.
    void barsCoverTheirRadicands_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("radicand");
        QTest::addColumn<QString>("bar");
        // Where a bar keeps to less: HelpWindow29's starts a pixel off its sign's top, and the
        // radius's bar on Revision8's first line stands 13 pixels above the baseline, two pixels
        // above the sign's top.
        QTest::addColumn<bool>("apartFromSign");
        QTest::addColumn<bool>("oneHigher");
        QTest::newRow("HW28") << "HelpWindow28" << "StaticText5" << 3 << "(1360 ÷ 3.142 ÷ 7.7)" << "Line1" << false << false;
        QTest::newRow("HW29") << "HelpWindow29" << "StaticText7" << 3 << "(2200 ÷ 3.142 ÷ 10.2)" << "Line1" << true << false;
        QTest::newRow("HW30a") << "HelpWindow30a" << "StaticText7" << 2 << "1120 ÷ 3.142 ÷ 11" << "Line1" << false << false;
        QTest::newRow("Rev8 r") << "Revision8" << "StaticText6" << 2 << "Volume ÷    ÷ h" << "Line1" << false << false;
        QTest::newRow("Rev8 radius") << "Revision8" << "StaticText4" << 0 << "Volume ÷    ÷ h" << "Line2" << true << true;
    }
    void barsCoverTheirRadicands() {
        QFETCH(QString, pageName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, radicand);
        QFETCH(QString, bar);
        QFETCH(bool, apartFromSign);
        QFETCH(bool, oneHigher);
        const QString fault = checkBar(opened(pageName), qPrintable(bar), qPrintable(host), line,
                                       radicand.toUtf8().constData(), {.apartFromSign = apartFromSign, .oneHigher = oneHigher});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // Each help window draws its picture at (0, 0) and its captions and pointers over it.
    void figures() {
        testing_support::useScratchResources();
        const std::pair<const char*, Picture (*)()> figures[] = {
            {"HelpWindow27", &Pictures::Cylinder1}, {"HelpWindow28", &Pictures::Cylinder1},
            {"HelpWindow29", &Pictures::Cylinder2}, {"HelpWindow30", &Pictures::Cylinder3},
            {"HelpWindow30a", &Pictures::Cylinder5}};
        for (const auto& [name, picture] : figures) {
            const QImage shownImage = opened(name).get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QString fault = pictureDifference(shownImage, *picture(), {}, QRect(0, 0, 20, 20));
            QVERIFY2(fault.isEmpty(), qPrintable(QLatin1String(name) + QStringLiteral(": ") + fault));
            closeAll();
        }
    }

    // The frames of the unrolling as the build draws them: each fits Canvas2 on a white ground,
    // each tick changes the picture by a like amount (one even movement, no jumps, no stills),
    // and the last is the net laid out for the labels the page writes on it.
    void theDrawnFramesOfTheUnrolling() {
        Pictures::setExecutableFolderForTesting(QString());
        const QDir drawn(Pictures::resourceFolder());
        testing_support::useScratchResources();
        const QStringList names = {"CylindAnimate1",  "CylindAnimate2",  "CylindAnimate3",  "CylindAnimate4",
                                   "CylindAnimate5",  "CylindAnimate5a", "CylindAnimate6",  "CylindAnimate7",
                                   "CylindAnimate8",  "CylindAnimate9",  "CylindAnimate10", "CylindAnimate11",
                                   "CylindAnimate12", "CylindAnimate13", "CylindAnimate14", "CylindAnimate15",
                                   "CylindAnimate16"};
        std::vector<QImage> frames;
        for (const QString& name : names) {
            QImageReader reader(drawn.filePath(name));
            reader.setDecideFormatFromContent(true);
            const QImage img = reader.read().convertToFormat(QImage::Format_RGB32);
            QVERIFY2(!img.isNull(), qPrintable(name));
            QCOMPARE(img.size(), QSize(240, 145));
            for (const QPoint corner : {QPoint(0, 0), QPoint(239, 0), QPoint(0, 144), QPoint(239, 144)})
                QCOMPARE(img.pixel(corner), qRgb(255, 255, 255));
            frames.push_back(img);
        }
        QList<int> changes;
        for (std::size_t k = 1; k < frames.size(); ++k) {
            int changed = 0;
            for (int y = 0; y < 145; ++y)
                for (int x = 0; x < 240; ++x)
                    if (frames[k].pixel(x, y) != frames[k - 1].pixel(x, y)) ++changed;
            changes << changed;
        }
        const int least = *std::min_element(changes.begin(), changes.end());
        const int most = *std::max_element(changes.begin(), changes.end());
        QVERIFY2(least >= 150 && most <= 6 * least,
                 qPrintable(QStringLiteral("pixels changed per tick: ") + [&] {
                     QStringList l;
                     for (int c : changes) l << QString::number(c);
                     return l.join(QLatin1Char(' '));
                 }()));

        // The net: two circles at the left, the upper one's centre where step 14's radius
        // starts, a rectangle as long as their circumference, and white where the labels go.
        const QImage& net = frames.back();
        auto dark = [&](int x, int y) { return qGray(net.pixel(x, y)) < 110; };
        auto white = [&](const QRect& r) {
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (net.pixel(x, y) != qRgb(255, 255, 255)) return false;
            return true;
        };
        QVERIFY(dark(38, 55) && dark(38, 96));  // the circles' centres
        QVERIFY(dark(57, 55) || dark(56, 55));  // the upper circle's edge, at the end of the radius
        int left = -1, right = -1;
        for (int x = 60; x < 240; ++x)
            if (dark(x, 66)) (left < 0 ? left : right) = x;
        QVERIFY2(std::abs((right - left) - 2 * 3.14159 * 19) <= 2, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        QVERIFY(!dark(125, 66) && net.pixel(125, 66) != qRgb(255, 255, 255));  // "Side" lies on the tinted side
        QVERIFY(white(QRect(32, 17, 22, 11)));     // "Top"
        QVERIFY(white(QRect(30, 116, 26, 10)));    // "Base"
        QVERIFY(white(QRect(190, 60, 9, 13)));     // "h"
        QVERIFY(white(QRect(90, 88, 80, 24)));     // 2πr and "(Circumference)"
        QVERIFY(white(QRect(64, 128, 110, 13)));   // "Radius of base = r"
        QVERIFY(white(QRect(59, 38, 5, 8)));       // the radius's "r"
    }

    // ---- Revision8 ----

    // Opened afresh: the two figures, the first sentence and "Continue"; Back by the tour's rule.
    void revisionOpensAtItsStart_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("boxes");
        QTest::addColumn<QString>("back");
        QTest::newRow("none ticked") << 0 << QList<int>{} << "HelpWindow26";
        QTest::newRow("8 alone") << 1 << QList<int>{8} << "";
        QTest::newRow("3, 8, 10") << 1 << QList<int>{3, 8, 10} << "HelpWindow11";
        QTest::newRow("1, 7, 8") << 1 << QList<int>{1, 7, 8} << "HelpWindow26";
    }
    void revisionOpensAtItsStart() {
        QFETCH(int, check);
        QFETCH(QList<int>, boxes);
        QFETCH(QString, back);
        Module1::Check = check;
        Module1::w = 27;  // not read by the revision page
        tick(boxes);
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        const auto& w = static_cast<const Revision8&>(*page("Revision8"));
        std::set<QString> expected = {"Rectangle1", "Canvas1", "Rectangle2", "Canvas2", "CButton", "NextButton",
                                      "StaticText15", "PushButton1", "StaticText1"};
        if (!back.isEmpty()) expected.insert(QStringLiteral("BackButton"));
        QCOMPARE(shownControls(w), expected);
        QCOMPARE(w.get<PushButton>(QStringLiteral("PushButton1")).text(), QStringLiteral("Continue"));
        QVERIFY(w.get<PushButton>(QStringLiteral("PushButton1")).isEnabled());
        QCOMPARE(w.get<Timer>(QStringLiteral("Timer1")).mode(), Timer::Mode::Off);
        QVERIFY(!w.get<DrawingArea>(QStringLiteral("Canvas2")).backdrop());
        QCOMPARE(w.frameShown(), -1);
        QCOMPARE(tutorial::chain::backTarget(QStringLiteral("Revision8"), check, &tutorial::topicBoxTicked),
                 back.isEmpty() ? QString() : back);
        Module1::w = 0;  // the tour: HelpWindow27 shows its Back
        push(QStringLiteral("Revision8"), "NextButton");
        QCOMPARE(openPages(), QStringList{"HelpWindow27"});
        push(QStringLiteral("HelpWindow27"), "BackButton");
        QCOMPARE(openPages(), QStringList{"Revision8"});
    }

    // The figure of the left area: the solid cylinder at (60, 25), its labels and the radius
    // with its pointer, at every paint, whatever the step.
    void theLeftFigure() {
        testing_support::useScratchResources();
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        auto& area = page("Revision8")->get<DrawingArea>(QStringLiteral("Canvas1"));
        const QImage first = area.rendered();
        const QString fault = pictureDifference(first, *Pictures::Cylinder1(), QPoint(60, 25), QRect(0, 0, 10, 10));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QVERIFY(countDark(first, QRect(142, 68, 50, 14)) > 20);   // "h (height)"
        QVERIFY(countDark(first, QRect(120, 20, 55, 14)) > 20);   // "Radius = r"
        QCOMPARE(countDark(first, QRect(114, 53, 23, 1)), 23);    // the radius
        QVERIFY(countDark(first, QRect(126, 35, 4, 16)) >= 10);   // its pointer
        for (int i = 0; i < 9; ++i) page("Revision8")->get<PushButton>(QStringLiteral("PushButton1")).Push();
        area.Refresh();
        QCOMPARE(area.rendered(), first);
    }

    // Sixteen presses, each showing exactly its own controls; the tenth puts up the closed
    // cylinder, the eleventh starts the unrolling, which runs one frame a tick in order and
    // gives "Continue" back with the last; the twelfth and fourteenth write on the net.
    void revisionStepsOneAtATime() {
        testing_support::useScratchResources();
        Module1::Check = 1;
        tick({8});
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        auto& w = static_cast<Revision8&>(*page("Revision8"));
        auto& more = w.get<PushButton>(QStringLiteral("PushButton1"));
        auto& timer = w.get<Timer>(QStringLiteral("Timer1"));
        auto& c2 = w.get<DrawingArea>(QStringLiteral("Canvas2"));
        std::set<QString> expected = shownControls(w);
        const std::vector<std::vector<QString>> steps = {
            {"StaticText2"},
            {"StaticText3", "Rectangle3"},
            {"StaticText42"},
            {"StaticText14", "StaticText16", "StaticText20"},
            {"StaticText17", "StaticText21", "StaticText22"},
            {"StaticText8", "StaticText19", "StaticText24"},
            {"StaticText9", "StaticText23", "StaticText25", "Rectangle4"},
            {"StaticText6", "StaticText35", "StaticText36", "StaticText37", "StaticText38", "StaticText39", "Line1"},
            {"StaticText4", "StaticText40", "Line2"},
            {"StaticText10"},
            {"StaticText11"},
            {"StaticText12", "Rectangle5"},
            {"StaticText5"},
            {"StaticText7", "StaticText26", "StaticText27", "StaticText28"},
            {"StaticText13", "StaticText33", "StaticText34", "StaticText41"},
            {"StaticText18", "StaticText29", "StaticText30", "StaticText31", "StaticText32", "Rectangle6"}};
        const auto& frames = Revision8::unrollingFrames();
        QCOMPARE(frames.size(), std::size_t(17));
        QVERIFY(frames[5] == &Pictures::CylindAnimate5a);
        QVERIFY(frames[6] == &Pictures::CylindAnimate6);
        for (std::size_t k = 0; k < steps.size(); ++k) {
            const int step = static_cast<int>(k) + 1;
            push(QStringLiteral("Revision8"), "PushButton1");
            expected.insert(steps[k].begin(), steps[k].end());
            if (step == 16) expected.erase(QStringLiteral("PushButton1"));
            QCOMPARE(shownControls(w), expected);
            QCOMPARE(bool(c2.backdrop()), step >= 10);
            if (step < 11 || step > 11) {
                QCOMPARE(more.text(), QStringLiteral("Continue"));
                QCOMPARE(more.isEnabled(), true);
                QCOMPARE(timer.mode(), Timer::Mode::Off);
            }
            if (step == 10) QCOMPARE(c2.backdrop(), Pictures::CylindAnimate1());
            if (step == 11) {
                QCOMPARE(more.text(), QStringLiteral("Wait"));
                QVERIFY(!more.isEnabled());
                QCOMPARE(timer.mode(), Timer::Mode::Multiple);
                // A press on the disabled button does nothing.
                QTest::mouseClick(&more, Qt::LeftButton);
                QCOMPARE(shownControls(w), expected);
                // The ticks, by hand: one frame each, the sequence in order, by identity.
                timer.setMode(Timer::Mode::Off);
                for (std::size_t f = 1; f < frames.size(); ++f) {
                    QVERIFY(!more.isEnabled());
                    w.Timer1_Action();
                    QCOMPARE(c2.backdrop(), frames[f]());
                    QCOMPARE(w.frameShown(), static_cast<int>(f));
                }
                QVERIFY(more.isEnabled());
                QCOMPARE(more.text(), QStringLiteral("Continue"));
                // Ticks after the last frame change nothing.
                w.Timer1_Action();
                QCOMPARE(c2.backdrop(), Pictures::CylindAnimate16());
                QCOMPARE(shownControls(w), expected);
            }
            const QImage ink = c2.ink();
            // Step 12: "Top", "Base" and "Side" on the net; step 14: its sizes.
            QCOMPARE(countDark(ink, QRect(32, 17, 22, 11)) > 10, step >= 12);
            QCOMPARE(countDark(ink, QRect(30, 115, 26, 11)) > 10, step >= 12);
            QCOMPARE(countDark(ink, QRect(114, 62, 24, 11)) > 10, step >= 12);
            QCOMPARE(countDark(ink, QRect(190, 60, 9, 13)) > 5, step >= 14);
            QCOMPARE(countDark(ink, QRect(90, 100, 80, 11)) > 30, step >= 14);   // "(Circumference)"
            QCOMPARE(countDark(ink, QRect(64, 128, 110, 13)) > 40, step >= 14);  // "Radius of base = r"
            QCOMPARE(countDark(ink, QRect(39, 55, 18, 1)) >= 16, step >= 14);    // the radius
            QCOMPARE(countDark(ink, QRect(120, 86, 12, 13)) > 5, step >= 14);    // the π of 2πr
        }
        // No seventeenth step.
        more.Push();
        QCOMPARE(shownControls(w), expected);
        // A repaint shows the last frame alone: the writing of steps 12 and 14 is gone.
        c2.Refresh();
        const QImage again = c2.rendered();
        const QImage& net = *Pictures::CylindAnimate16();
        QCOMPARE(again.copy(0, 0, net.width(), net.height()).convertToFormat(QImage::Format_RGB32),
                 net.convertToFormat(QImage::Format_RGB32));
    }

    // The unrolling on the real timer: sixteen ticks of 200 ms, then "Continue" is back and the
    // timer is off.
    void theUnrollingOnItsTimer() {
        testing_support::useScratchResources();
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        auto& w = static_cast<Revision8&>(*page("Revision8"));
        auto& more = w.get<PushButton>(QStringLiteral("PushButton1"));
        for (int i = 0; i < 11; ++i) more.Push();
        QVERIFY(!more.isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(w.frameShown(), 5, 3000);
        QCOMPARE(w.get<DrawingArea>(QStringLiteral("Canvas2")).backdrop(), Pictures::CylindAnimate5a());
        QVERIFY(!more.isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(more.isEnabled(), 6000);
        QCOMPARE(w.frameShown(), 16);
        QCOMPARE(w.get<DrawingArea>(QStringLiteral("Canvas2")).backdrop(), Pictures::CylindAnimate16());
        QVERIFY(!w.get<Timer>(QStringLiteral("Timer1")).isActive());
    }

    // Closed during the unrolling, the page takes its timer with it; opened again it starts
    // before its first step.
    void closingDuringTheUnrolling() {
        testing_support::useScratchResources();
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        {
            auto& w = static_cast<Revision8&>(*page("Revision8"));
            for (int i = 0; i < 11; ++i) w.get<PushButton>(QStringLiteral("PushButton1")).Push();
            QTRY_COMPARE_WITH_TIMEOUT(w.frameShown(), 2, 3000);
            QPointer<Timer> timer(&w.get<Timer>(QStringLiteral("Timer1")));
            push(QStringLiteral("Revision8"), "CButton");
            QVERIFY(openPages().isEmpty());
            QVERIFY(!timer);  // gone with its page
        }
        QTest::qWait(450);  // no tick reaches anything
        QVERIFY(tutorial::openPage(QStringLiteral("Revision8")));
        const auto& again = static_cast<const Revision8&>(*page("Revision8"));
        QCOMPARE(again.frameShown(), -1);
        QCOMPARE(again.get<Timer>(QStringLiteral("Timer1")).mode(), Timer::Mode::Off);
        QVERIFY(!again.get<DrawingArea>(QStringLiteral("Canvas2")).backdrop());
        QCOMPARE(again.get<PushButton>(QStringLiteral("PushButton1")).text(), QStringLiteral("Continue"));
        QVERIFY(!shown(again, "StaticText2"));
    }

    // "Teach Me" in the main window with only cylinders ticked: Revision8 without Back, then the
    // five help windows with Next, and back again to Revision8.
    void teachMeWalksTheTopicAndBack() {
        checkTeachMeWalks(8, {"Revision8", "HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30", "HelpWindow30a"});
    }

    // The main window's help button during a sum of each question type, at both levels: the
    // help window of its help number, with Close alone.
    void helpMeInTheMainWindow_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<double>>("draws");  // after the topic draw
        QTest::addColumn<QString>("window");
        auto average = [](int type) { return (type - 0.5) / 11; };
        const QList<double> sizes = {0.4, 0.5};
        const char* windows[] = {"", "HelpWindow27", "HelpWindow27", "HelpWindow28", "HelpWindow28", "HelpWindow29",
                                 "HelpWindow29", "HelpWindow29", "HelpWindow30", "HelpWindow30", "HelpWindow30a",
                                 "HelpWindow30a"};
        for (int type = 1; type <= 11; ++type) {
            QList<double> d = sizes;
            d << average(type);
            if (type >= 10) d << 0.5;  // the wall's thickness
            QTest::addRow("Average type %d", type) << false << d << windows[type];
        }
        QTest::newRow("Easy radius") << true << (sizes + QList<double>{0.1}) << "HelpWindow27";
        QTest::newRow("Easy diameter") << true << (sizes + QList<double>{0.4}) << "HelpWindow27";
        QTest::newRow("Easy water") << true << (sizes + QList<double>{0.7}) << "HelpWindow29";
        QTest::newRow("Easy half cylinder") << true << (sizes + QList<double>{0.95}) << "HelpWindow30";
    }
    void helpMeInTheMainWindow() {
        QFETCH(bool, easy);
        QFETCH(QList<double>, draws);
        QFETCH(QString, window);
        testing_support::useScratchResources();
        std::vector<double> scripted{0.5};
        for (double d : draws) scripted.push_back(d);
        QCOMPARE(helpMeDuringASum(8, easy, scripted), window);
    }
};

QTEST_MAIN(TutorialCylindersTest)
#include "test_tutorial_cylinders.moc"
