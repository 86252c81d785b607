// The teaching pages as windows: where each one opens on the screen, and that a lookup by name
// on any page finds the one control meant.
//
// Every help window, revision page and details window opens centred on the screen that holds
// the window in front (the screen's area left free of panels), to the pixel (a 680 x 510 page
// on a 1280 x 1024 screen at 300, 257), never centred over that window:
// with the main window in a corner of its screen the page still stands mid-screen. The program
// runs here on two offscreen screens of different sizes side by side, so that a page that
// opens on the main window's screen can be told from one that opens on the first screen.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"

#include <QApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <QWindow>
#include <QtTest>
#include <algorithm>

using namespace toolkit;
using namespace page_checks;

namespace {

// Two screens side by side, of different sizes: the first (the primary) and, right of it, the
// second.
constexpr char kTwoScreens[] = R"({
    "screens": [
        {"name": "First", "x": 0, "y": 0, "width": 1024, "height": 768, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Second", "x": 1024, "y": 0, "width": 1280, "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}
    ]
})";

QString describe(const QPoint& p) { return QStringLiteral("%1,%2").arg(p.x()).arg(p.y()); }

// What is off about where `w` stands: empty when its frame is centred on the free area of
// `screen`, the room left of it equal to the room right of it and the room above equal to the
// room below (one pixel apart where the room to share is odd). On a display whose window
// manager frames a window after it is placed, the frame may lie a few pixels off its middle.
QString offCentre(const Window& w, const QScreen& screen) {
    const QRect area = screen.availableGeometry();
    const QRect frame = w.frameGeometry();
    const int left = frame.left() - area.left(), right = area.right() - frame.right();
    const int above = frame.top() - area.top(), below = area.bottom() - frame.bottom();
    const int slack = QGuiApplication::platformName() == QLatin1String("offscreen") ? 1 : 4;
    if (std::abs(left - right) <= slack && std::abs(above - below) <= slack) return {};
    return QStringLiteral("%1 stands at %2 on screen %3 (%4 px free left of it, %5 right, %6 above, "
                          "%7 below) in the free area %8 %9x%10 of screen %11")
        .arg(w.className(), describe(frame.topLeft()), w.screen()->name())
        .arg(left)
        .arg(right)
        .arg(above)
        .arg(below)
        .arg(describe(area.topLeft()))
        .arg(area.width())
        .arg(area.height())
        .arg(screen.name());
}

// Every control whose name and member index a lookup on its window does not find it by: the
// lookup finds the first control so called, and a later one of the same name is lost to it.
QStringList lostControls(const Window& w) {
    QStringList out;
    for (Control* c : w.controls()) {
        const Control* found = w.findControl(c->name(), c->index());
        if (found == c) continue;
        const auto& all = w.controls();
        const auto at = [&](const Control* x) { return std::find(all.begin(), all.end(), x) - all.begin() + 1; };
        out << QStringLiteral("%1: control %2 (%3, member %4) is found as control %5")
                   .arg(w.className())
                   .arg(at(c))
                   .arg(c->name())
                   .arg(c->index())
                   .arg(found ? QString::number(at(found)) : QStringLiteral("none"));
    }
    return out;
}

void waitUntilActive(QWidget* w) {
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

} // namespace

class PageWindowsTest : public QObject {
    Q_OBJECT

    Window1* main_ = nullptr;

    QScreen* screenNamed(const QString& name) {
        for (QScreen* s : QGuiApplication::screens())
            if (s->name() == name) return s;
        return nullptr;
    }

    // The main window in the top-left corner of `screen`'s free area, in front.
    void mainInCorner(QScreen* screen) {
        main_->windowHandle()->setScreen(screen);
        main_->move(screen->availableGeometry().topLeft());
        waitUntilActive(main_);
        QCOMPARE(main_->screen(), screen);
        QVERIFY2(!offCentre(*main_, *screen).isEmpty(), "the main window stands mid-screen");
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Module1::moduleStart();
        main_ = &show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(main_));
    }

    void cleanup() {
        closeAll();
        Module1::moduleStart();
        tick({});
    }

    void cleanupTestCase() { QVERIFY(testing_support::closeEveryWindow()); }

    // Every page opened from the main window, which stands in the top-left corner of its
    // screen, opens in the middle of that screen.
    void everyPageOpensMidScreen_data() {
        QTest::addColumn<int>("screen");
        QTest::newRow("first screen") << 0;
        QTest::newRow("second screen") << 1;
    }
    void everyPageOpensMidScreen() {
        QFETCH(int, screen);
        if (screen >= QGuiApplication::screens().size()) QSKIP("this display has one screen");
        QScreen* s = QGuiApplication::screens()[screen];
        QStringList faults;
        for (const QString& name : tutorial::pageNames()) {
            mainInCorner(s);
            QVERIFY(tutorial::openPage(name));
            faults << offCentre(*page(name), *s);
            closeAll();
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The pages that Next and Back open stand mid-screen on the screen of the page before them,
    // through the whole tour: the page in front closes first, and still lends its screen. Each
    // page is in front when its button is pressed, as it is for the pupil who clicks it.
    void theTourStaysMidScreen() {
        QScreen* second = screenNamed(QStringLiteral("Second"));
        QScreen* first = QGuiApplication::primaryScreen();
        if (!second) QSKIP("this display has one screen");
        mainInCorner(second);
        Module1::w = 0;
        main_->get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        const QStringList tour = tutorial::chain::allPages();
        QStringList faults;
        for (int i = 0; i < tour.size(); ++i) {
            QCOMPARE(openPages(), QStringList{tour[i]});
            faults << offCentre(*page(tour[i]), *second);
            waitUntilActive(page(tour[i]));
            if (i + 1 < tour.size()) QVERIFY(push(tour[i], "NextButton"));
        }
        for (int i = tour.size() - 1; i > 0; --i) {
            QVERIFY(push(tour[i], "BackButton"));
            QCOMPARE(openPages(), QStringList{tour[i - 1]});
            faults << offCentre(*page(tour[i - 1]), *second);
            waitUntilActive(page(tour[i - 1]));
        }
        faults.removeAll(QString());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        closeAll();

        // A page that the pupil has dragged to the other screen leads there: here away from
        // the main window and the primary screen.
        mainInCorner(first);
        QVERIFY(tutorial::openPage(tour[0]));
        Window* r = page(tour[0]);
        QCOMPARE(offCentre(*r, *first), QString());
        r->windowHandle()->setScreen(second);
        r->move(second->availableGeometry().topLeft());
        waitUntilActive(r);
        QVERIFY(push(tour[0], "NextButton"));
        QCOMPARE(offCentre(*page(tour[1]), *second), QString());
    }

    // During a practice the help button opens the sum's help window mid-screen too.
    void helpMeOpensMidScreen() {
        QScreen* s = screenNamed(QStringLiteral("Second"));
        if (!s) s = QGuiApplication::primaryScreen();
        mainInCorner(s);
        Module1::N = 1;
        Module1::w = 305;
        main_->get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(openPages(), QStringList{"HelpWindow30a"});
        QCOMPARE(offCentre(*page("HelpWindow30a"), *s), QString());
    }

    // The details that Revision9's " More..." opens stand mid-screen on the screen of the
    // revision page, wherever the main window is.
    void theDetailsOpenMidScreenOfTheirPage() {
        QScreen* second = screenNamed(QStringLiteral("Second"));
        if (!second) QSKIP("this display has one screen");
        QScreen* first = QGuiApplication::primaryScreen();
        mainInCorner(first);
        QVERIFY(tutorial::openPage(QStringLiteral("Revision9")));
        Window& r = *page("Revision9");
        for (int i = 0; i < 17; ++i) r.get<PushButton>(QStringLiteral("PushButton1")).Push();
        for (QScreen* s : {first, second}) {
            r.windowHandle()->setScreen(s);
            r.move(s->availableGeometry().topLeft());
            waitUntilActive(&r);
            QTest::mouseClick(&r.get<TextLabel>(QStringLiteral("StaticText59")), Qt::LeftButton, {}, QPoint(20, 8));
            QVERIFY(page("DetailsWindow"));
            QCOMPARE(offCentre(*page("DetailsWindow"), *s), QString());
            QVERIFY(push(QStringLiteral("DetailsWindow"), "PushButton1"));
        }
    }

    // On every page each control is found by its own name and member index: no two controls
    // of one window share both.
    void everyControlIsFoundByItsName() {
        QStringList faults;
        for (const QString& name : tutorial::pageNames()) {
            QVERIFY(tutorial::openPage(name));
            faults << lostControls(*page(name));
            closeAll();
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

int main(int argc, char** argv) {
    // Two offscreen screens in place of the offscreen platform's one (a run on a real display
    // keeps the display's own screens).
    QTemporaryFile config;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && config.open()) {
        config.write(kTwoScreens);
        config.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    PageWindowsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_page_windows.moc"
