// Quitting: every way out (the Quit button, the close box, File > Quit) beeps and shows a quit
// dialog; the main window refuses to close until a dialog's Quit confirms; Don't Quit gives
// the pupil's buttons back. Runs under the real App, as the program does.
#include "app/app.h"
#include "app/menu.h"
#include "ui/main_window/quit_dialogs.h"
#include "ui/main_window/quitting.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "ui/info/main_help.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QAction>
#include <QMenu>
#include <QApplication>
#include <QtTest>

using namespace toolkit;

class QuittingTest : public QObject {
    Q_OBJECT
    Window1* w_ = nullptr;
    int beeps_ = 0;
    std::vector<int> exits_;

    PushButton& button(const char* n) { return w_->get<PushButton>(QString::fromLatin1(n)); }
    Window* openDialog() {
        if (auto* d = find<QuitDialogBox>()) return d;
        return find<QuitDialogBox2>();
    }
    static bool reminderShown(Window& d) { return !d.get<TextLabel>(QStringLiteral("StaticText1")).isHidden(); }

    // A practice with sums done and marked: Quit, Print Report and Continue offered.
    void marked(int n) {
        Module1::N = n;
        Module1::MaxNo = 200;
        button("QuitButton").show();
        button("PrintButton").setEnabled(true);
        button("ContinueButton").show();
    }

    void chooseQuitFromTheMenu() {
        auto& quit = *Menu::instance().item(QStringLiteral("FileQuit"));
        emit Menu::instance().item(QStringLiteral("UntitledMenu4"))->menu()->aboutToShow();
        QVERIFY(quit.Enabled());
        quit.action()->trigger();
    }

private slots:
    void init() {
        Module1::moduleStart();
        beeps_ = 0;
        exits_.clear();
        seams::setBeepHook([this] { ++beeps_; });
        quitting::setExitHook([this](int code) { exits_.push_back(code); });
        App::current()->_MakeDefaultView();
        w_ = find<Window1>();
        QVERIFY(w_);
    }
    void cleanup() {
        Module1::switch_ = 1;
        quitting::quitProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!find<Window1>());
        w_ = nullptr;
    }

    // Which dialog each way out shows, and whether it reminds the pupil to print.
    void whichDialog_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<int>("flag2");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<bool>("reminder");
        QTest::newRow("Quit button, printed") << "button" << 1 << 4 << "QuitDialogBox2" << false;
        QTest::newRow("Quit button, not printed") << "button" << 0 << 4 << "QuitDialogBox" << true;
        QTest::newRow("close box, printed") << "closeBox" << 1 << 4 << "QuitDialogBox2" << false;
        QTest::newRow("close box, no sum") << "closeBox" << 0 << 0 << "QuitDialogBox2" << false;
        QTest::newRow("close box, not printed") << "closeBox" << 0 << 1 << "QuitDialogBox2" << true;
        QTest::newRow("File Quit, printed") << "menu" << 1 << 7 << "QuitDialogBox2" << false;
        QTest::newRow("File Quit, no sum") << "menu" << 0 << 0 << "QuitDialogBox2" << false;
        QTest::newRow("File Quit, not printed") << "menu" << 0 << 3 << "QuitDialogBox2" << true;
    }
    void whichDialog() {
        QFETCH(QString, way);
        QFETCH(int, flag2);
        QFETCH(int, n);
        QFETCH(QString, dialog);
        QFETCH(bool, reminder);
        if (n > 0) marked(n);
        Module1::Flag2 = flag2;
        if (way == "button") button("QuitButton").Push();
        else if (way == "closeBox") QVERIFY(!w_->close());  // as the window manager asks
        else chooseQuitFromTheMenu();

        QCOMPARE(beeps_, 1);
        Window* d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->className(), dialog);
        QVERIFY(d->isVisible());
        QCOMPARE(reminderShown(*d), reminder);
        QCOMPARE(d->get<TextLabel>(QStringLiteral("StaticText1")).text(),
                 QStringLiteral("Don't quit if you want your results printed.\r"));
        // The program goes on: the main window stays, and only one dialog is open.
        QCOMPARE(find<Window1>(), w_);
        QVERIFY(w_->isVisible());
        QVERIFY(exits_.empty());
        QVERIFY(!(find<QuitDialogBox>() && find<QuitDialogBox2>()));
    }

    // Both dialogs as laid out: a movable modal dialog without a close box, four controls.
    void dialogsAsLaidOut_data() {
        QTest::addColumn<bool>("second");
        QTest::newRow("QuitDialogBox") << false;
        QTest::newRow("QuitDialogBox2") << true;
    }
    void dialogsAsLaidOut() {
        QFETCH(bool, second);
        Window& d = second ? static_cast<Window&>(quitting::showQuitDialog<QuitDialogBox2>())
                           : static_cast<Window&>(quitting::showQuitDialog<QuitDialogBox>());
        QCOMPARE(d.windowTitle(), QStringLiteral("Quadrivolumetta"));
        QCOMPARE(d.size(), QSize(300, 86));
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(d.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(d.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QVERIFY(!d.backgroundColor().isValid());
        QStringList names;
        for (Control* c : d.controls()) names << c->name();
        QCOMPARE(names, (QStringList{"Quit1", "DonQuitButton", "QuitDialogText", "StaticText1"}));
        auto& quit = d.get<PushButton>(QStringLiteral("Quit1"));
        auto& dont = d.get<PushButton>(QStringLiteral("DonQuitButton"));
        auto& text = d.get<TextLabel>(QStringLiteral("QuitDialogText"));
        auto& reminder = d.get<TextLabel>(QStringLiteral("StaticText1"));
        QCOMPARE(quit.geometry(), QRect(200, 54, 78, 20));
        QCOMPARE(quit.caption(), QStringLiteral("Quit"));
        QVERIFY(!quit.isDefault() && !quit.isCancel());
        QCOMPARE(dont.geometry(), QRect(41, 54, 88, 20));
        QCOMPARE(dont.caption(), QStringLiteral("Don't Quit"));
        QVERIFY(dont.isCancel() && !dont.isDefault());
        QCOMPARE(text.geometry(), QRect(46, second ? 4 : 5, 209, 37));
        QCOMPARE(text.text(), QStringLiteral("Are you sure you want to Quit?\r"));
        QCOMPARE(text.textSize(), 12.0);
        QVERIFY(!text.wraps());
        QCOMPARE(reminder.geometry(), QRect(46, 32, 255, 24));
        QCOMPARE(reminder.textSize(), 10.0);
        QVERIFY(reminder.wraps());
        for (auto* l : {&text, &reminder}) {
            QCOMPARE(l->textColor(), QColor(0, 0, 0));
            QVERIFY(!l->bold() && !l->italic() && !l->underline());
            QCOMPARE(l->shownLines().front().x, 0.0);  // left aligned
        }
        // The dialog is centred on the screen of the main window, to the pixel: as much room
        // left of it as right of it, as much above as below (a pixel more on one side where
        // the room to share is odd).
        const QRect screen = w_->screen()->availableGeometry();
        const QRect frame = d.frameGeometry();
        QVERIFY(qAbs((frame.left() - screen.left()) - (screen.right() - frame.right())) <= 1);
        QVERIFY(qAbs((frame.top() - screen.top()) - (screen.bottom() - frame.bottom())) <= 1);
    }

    // The caution icon stands at (10, 10), left of the texts; nothing is drawn elsewhere on
    // the dialog's plain ground but the controls.
    void cautionIconAtTenTen() {
        auto& d = quitting::showQuitDialog<QuitDialogBox>();
        const QImage shot = d.grab().toImage();
        const QColor ground = shot.pixelColor(5, 80);
        int inked = 0, outside = 0;
        for (int y = 0; y < 54; ++y)
            for (int x = 0; x < 46; ++x) {
                if (shot.pixelColor(x, y) == ground) continue;
                if (x >= 10 && x < 42 && y >= 10 && y < 42) ++inked;
                else ++outside;
            }
        QVERIFY2(inked > 100, qPrintable(QString::number(inked)));
        QCOMPARE(outside, 0);
    }

    // Don't Quit in the first dialog gives back the buttons, Continue only while sums remain.
    void dontQuitGivesTheButtonsBack_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<bool>("continueShown");
        QTest::newRow("sum 4") << 4 << true;
        QTest::newRow("sum 199") << 199 << true;
        QTest::newRow("sum 200, the last") << 200 << false;
    }
    void dontQuitGivesTheButtonsBack() {
        QFETCH(int, n);
        QFETCH(bool, continueShown);
        marked(n);
        button("ContinueButton").hide();
        button("QuitButton").Push();
        auto* d = find<QuitDialogBox>();
        QVERIFY(d);
        // What the buttons might look like meanwhile (hidden by a printing that was cancelled).
        button("PrintButton").hide();
        button("QuitButton").hide();
        d->get<PushButton>(QStringLiteral("DonQuitButton")).Push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!find<QuitDialogBox>());
        QVERIFY(!button("PrintButton").isHidden());
        QVERIFY(!button("QuitButton").isHidden());
        QCOMPARE(!button("ContinueButton").isHidden(), continueShown);
        QCOMPARE(Module1::switch_, 0);
        QCOMPARE(beeps_, 1);  // the dialog's own buttons do not beep
    }

    // Don't Quit in the second dialog, by Escape, changes nothing; the next close asks again.
    void escapeIsDontQuitAndTheNextCloseAsksAgain() {
        QVERIFY(!w_->close());
        auto* d = find<QuitDialogBox2>();
        QVERIFY(d);
        const bool continueBefore = button("ContinueButton").isHidden();
        QTest::keyClick(d, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!find<QuitDialogBox2>());
        QVERIFY(button("QuitButton").isHidden());  // before the first sum, as it was
        QVERIFY(!button("PrintButton").isEnabled());
        QCOMPARE(button("ContinueButton").isHidden(), continueBefore);
        QVERIFY(!w_->close());
        QCOMPARE(beeps_, 2);
        QVERIFY(find<QuitDialogBox2>());
        QVERIFY(exits_.empty());
    }

    // Return confirms nothing, not even with the focus on Quit.
    void returnDoesNothing() {
        marked(2);
        button("QuitButton").Push();
        auto* d = find<QuitDialogBox>();
        QVERIFY(d);
        auto& quit = d->get<PushButton>(QStringLiteral("Quit1"));
        quit.setFocus();
        QTest::keyClick(&quit, Qt::Key_Return);
        QTest::keyClick(&quit, Qt::Key_Enter);
        QTest::keyClick(d, Qt::Key_Return);
        QCOMPARE(find<QuitDialogBox>(), d);
        QVERIFY(d->isVisible());
        QVERIFY(exits_.empty());
        QCOMPARE(Module1::switch_, 0);
    }

    // The keyboard starts on Don't Quit: Space there quits nothing.
    void spaceOnTheFirstFocusQuitsNothing() {
        marked(2);
        button("QuitButton").Push();
        auto* d = find<QuitDialogBox>();
        QVERIFY(d);
        QVERIFY(QTest::qWaitForWindowActive(d));
        QCOMPARE(QApplication::focusWidget(), &d->get<PushButton>(QStringLiteral("DonQuitButton")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(!find<QuitDialogBox>());
        QVERIFY(exits_.empty());
        QCOMPARE(Module1::switch_, 0);
    }

    // Quit in either dialog ends the program at once with code 0: no second question, every
    // window closed, the main window included.
    void quitEndsTheProgram_data() {
        QTest::addColumn<bool>("second");
        QTest::newRow("QuitDialogBox") << false;
        QTest::newRow("QuitDialogBox2") << true;
    }
    void quitEndsTheProgram() {
        QFETCH(bool, second);
        marked(3);
        App::current()->_ProgHelp_Action();  // another window open as well
        QVERIFY(find<MainHelp>());
        Module1::Flag2 = second ? 1 : 0;
        button("QuitButton").Push();
        Window* d = openDialog();
        QVERIFY(d);
        QCOMPARE(d->className(), second ? QStringLiteral("QuitDialogBox2") : QStringLiteral("QuitDialogBox"));
        QTest::mouseClick(&d->get<PushButton>(QStringLiteral("Quit1")), Qt::LeftButton);
        QCOMPARE(Module1::switch_, 1);
        QCOMPARE(exits_, std::vector<int>{0});
        QCOMPARE(beeps_, 1);
        QVERIFY(!find<Window1>());
        QVERIFY(!find<MainHelp>());
        QVERIFY(!openDialog());
        QVERIFY(!w_->isVisible());
    }

    // A quit that the main window refuses stops at once: the other windows stay open.
    void aRefusedQuitLeavesEveryWindowOpen() {
        App::current()->_ProgHelp_Action();
        auto* help = find<MainHelp>();
        QVERIFY(help);
        QVERIFY(!quitting::quitProgram());
        QCOMPARE(find<MainHelp>(), help);
        QVERIFY(help->isVisible());
        QVERIFY(find<QuitDialogBox2>());
        QVERIFY(exits_.empty());
    }

    // While a quit dialog is open the main window takes no input.
    void theDialogBlocksTheMainWindow() {
        marked(2);
        QVERIFY(QTest::qWaitForWindowExposed(w_));
        int pushes = 0;
        auto& cont = button("ContinueButton");
        cont.events.Action = [&pushes] { ++pushes; };
        // A click as the window system delivers it, to the main window at the button.
        const QPoint at = cont.mapTo(w_, cont.rect().center());
        QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(pushes, 1);
        button("QuitButton").Push();
        auto* d = find<QuitDialogBox>();
        QVERIFY(d);
        QCOMPARE(d->windowModality(), Qt::ApplicationModal);
        QVERIFY(QApplication::activeModalWidget() == d);
        QTest::mouseClick(w_->windowHandle(), Qt::LeftButton, {}, at);
        QCOMPARE(pushes, 1);
    }
};

int main(int argc, char** argv) {
    Module1::moduleStart();
    App app(argc, argv);
    fonts::registerMapping();
    QuittingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_quitting.moc"
