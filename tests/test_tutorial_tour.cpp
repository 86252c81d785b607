// The whole tutorial through the real main window: for a table of ticked topic boxes, "Teach Me"
// sets the topic flag and opens the first page of the tour, Next walks the tour page by page to
// its end (each walk written out below, page by page) and Back walks it home again; during a
// sum, "Help Me" opens the help window of every help number of the help table, in help mode,
// and marks the help as used.
#include "graphics/fonts.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QtTest>

using namespace toolkit;
using namespace page_checks;

namespace {

// The pages of each topic in the order the pupil meets them.
const QStringList kRectangles = {"Revision1", "HelpWindow1", "HelpWindow2", "HelpWindow3", "HelpWindow4"};
const QStringList kParallelograms = {"Revision2", "HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"};
const QStringList kTriangles = {"Revision3", "HelpWindow8", "HelpWindow9", "HelpWindow10", "HelpWindow11"};
const QStringList kTrapeziums = {"Revision4", "HelpWindow12", "HelpWindow13", "HelpWindow14"};
const QStringList kCircles = {"Revision5", "HelpWindow15", "HelpWindow15a", "HelpWindow16", "HelpWindow17"};
const QStringList kArcs = {"Revision6", "HelpWindow18", "HelpWindow19", "HelpWindow20", "HelpWindow21", "HelpWindow22"};
const QStringList kPrisms = {"Revision7", "HelpWindow23", "HelpWindow24", "HelpWindow25", "HelpWindow26"};
const QStringList kCylinders = {"Revision8", "HelpWindow27", "HelpWindow28", "HelpWindow29", "HelpWindow30",
                                "HelpWindow30a"};
const QStringList kPyramids = {"Revision9", "HelpWindow31", "HelpWindow32", "HelpWindow33", "HelpWindow34"};
const QStringList kSpheres = {"Revision10", "HelpWindow35", "HelpWindow36", "HelpWindow37", "HelpWindow38"};

const QStringList kWholeTour = kRectangles + kParallelograms + kTriangles + kTrapeziums + kCircles + kArcs + kPrisms +
                               kCylinders + kPyramids + kSpheres;

} // namespace

class TourTest : public QObject {
    Q_OBJECT
    Window1* w_ = nullptr;

    PushButton& button(const char* n) { return w_->get<PushButton>(QString::fromLatin1(n)); }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Window1::setFontListForTesting([] { return QStringList{QStringLiteral("Nimbus Sans")}; });
    }

    void init() {
        Module1::moduleStart();
        testing_support::seedDraws(7);
        w_ = &toolkit::show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(w_));
        w_->get<TextField>(QStringLiteral("NameField")).setText(QStringLiteral("Ann"));
    }

    void cleanup() {
        w_ = nullptr;
        QVERIFY(testing_support::closeEveryWindow());
    }

    void everyPageOfTheTourIsInTheProgram() {
        for (const QString& page : kWholeTour) QVERIFY2(tutorial::pageExists(page), qPrintable(page));
    }

    // The boxes ticked by the pupil's clicks (none: every topic takes part), the topic flag
    // "Teach Me" sets, and the whole walk by Next from the page it opens to the last page of
    // the tour, page by page; Back walks the same pages home again.
    void teachMeWalksTheTourOfTheTickedTopics_data() {
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<int>("check");
        QTest::addColumn<QStringList>("walk");
        QTest::newRow("all ticked") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << 1 << kWholeTour;
        QTest::newRow("none ticked") << QList<int>{} << 0 << kWholeTour;
        QTest::newRow("9 and 10") << QList<int>{9, 10} << 1
                                  << QStringList{"Revision9",  "HelpWindow31", "HelpWindow32", "HelpWindow33",
                                                 "HelpWindow34", "Revision10",  "HelpWindow35", "HelpWindow36",
                                                 "HelpWindow37", "HelpWindow38"};
        QTest::newRow("1 and 10") << QList<int>{1, 10} << 1
                                  << QStringList{"Revision1",  "HelpWindow1",  "HelpWindow2",  "HelpWindow3",
                                                 "HelpWindow4", "Revision10",  "HelpWindow35", "HelpWindow36",
                                                 "HelpWindow37", "HelpWindow38"};
        QTest::newRow("2, 5 and 9") << QList<int>{2, 5, 9} << 1
                                    << QStringList{"Revision2",    "HelpWindow5",  "HelpWindow5a", "HelpWindow6",
                                                   "HelpWindow7",  "Revision5",    "HelpWindow15", "HelpWindow15a",
                                                   "HelpWindow16", "HelpWindow17", "Revision9",    "HelpWindow31",
                                                   "HelpWindow32", "HelpWindow33", "HelpWindow34"};
    }
    void teachMeWalksTheTourOfTheTickedTopics() {
        QFETCH(QList<int>, ticked);
        QFETCH(int, check);
        QFETCH(QStringList, walk);
        for (int k : ticked) {
            auto& box = w_->get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k);
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
        }
        for (int k = 1; k <= 10; ++k)
            QVERIFY2(w_->get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).Value() ==
                         ticked.contains(k),
                     qPrintable(QStringLiteral("topic box %1").arg(k)));
        Module1::Check = 1 - check;  // the help button must set the flag itself
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Teach Me"));
        button("HelpButton").Push();
        settle();
        QCOMPARE(Module1::Check, check);
        QCOMPARE(page_checks::walk("NextButton"), walk);
        QStringList home = walk;
        std::reverse(home.begin(), home.end());
        QCOMPARE(page_checks::walk("BackButton"), home);
        QCOMPARE(Module1::HelpUse, 0);  // no sum on screen: no help mark
    }

    void helpMeOpensEveryHelpWindowInHelpMode_data() {
        QTest::addColumn<int>("helpNumber");
        for (int n = 1; n <= 38; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
        for (int n : {55, 155, 305}) QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void helpMeOpensEveryHelpWindowInHelpMode() {
        QFETCH(int, helpNumber);
        // A sum on screen whose help number is the row's.
        for (const char* group : {"CheckBoxA", "CheckBoxB"}) w_->get<CheckBox>(QString::fromLatin1(group)).setValue(true);
        button("StartButton").Push();
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Help Me"));
        Module1::w = helpNumber;
        Module1::HelpUse = 0;
        button("HelpButton").Push();
        settle();
        const QString name = help_dispatch::helpWindowClass(helpNumber);
        QCOMPARE(openPages(), QStringList{name});
        QCOMPARE(offers(name), QStringLiteral("-C-"));
        QCOMPARE(Module1::HelpUse, 1);
        QVERIFY(push(name, "CButton"));
        QVERIFY(openPages().isEmpty());
    }
};

QTEST_MAIN(TourTest)
#include "test_tutorial_tour.moc"
