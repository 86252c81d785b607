// Every text label of every window shows its whole text: the glyphs and the underline of its
// text lie wholly within what the label shows, also where the layout gives it a box smaller
// than its text (the 5 by 9 raised digits, the fraction parts under their bars). Measured for
// real: the window is pictured with the label's text in two colours, and every pixel that the
// text inks, drawn alone, must be one that changes colour on the window.
#include "support/page_checks.h"
#include "support/test_support.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "ui/info/about_box.h"
#include "ui/info/info_box.h"
#include "ui/info/main_help.h"
#include "ui/main_window/quit_dialogs.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QPainter>
#include <QtTest>

using namespace toolkit;

namespace {

constexpr int kMargin = 40;  // room around a label's box for the ink that leaves it

// The text of the label drawn alone by its own paint code, with its top-left corner at
// (kMargin, kMargin) of the image.
QImage inkAlone(const TextLabel& l) {
    QImage img(l.width() + 2 * kMargin, l.height() + 2 * kMargin, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.translate(kMargin, kMargin);
    l.paintText(p);
    return img;
}

// A raised digit with a mouse handler laid over a button, both bound by the builder.
class RaisedOverButton : public Window {
public:
    RaisedOverButton() : Window(QStringLiteral("Probe")) {
        using W = RaisedOverButton;
        build({.width = 200, .height = 100},
              {{.kind = Kind::PushButton, .name = "Go", .box = {10, 20, 80, 30}, .text = "Go",
                .events = {on::Action(&W::Go_Action)}},
               {.kind = Kind::TextLabel, .name = "Raised", .box = {40, 14, 5, 9}, .text = "2",
                .font = {"Helvetica", 14}, .events = {on::MouseDown(&W::Raised_MouseDown)}}});
    }
    void Go_Action() { ++pushed; }
    bool Raised_MouseDown(int, int) { return ++labelPressed > 0; }
    int pushed = 0;
    int labelPressed = 0;
};

QImage pictured(Window& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The pixels (window coordinates) of the label's ink that the window does not show; empty
// when the whole text shows.
QString missingInk(Window& w, TextLabel& l) {
    const QImage alone = inkAlone(l);
    // What a later control lays over the text (a bar over a root sign's top) is not the
    // label's to show: those controls step aside while the label is measured.
    std::vector<QWidget*> aside;
    bool later = false;
    for (Control* c : w.controls()) {
        if (later && c->widget() && !c->widget()->isHidden()) aside.push_back(c->widget());
        later = later || c == &l;
    }
    for (QWidget* x : aside) x->hide();
    const QColor was = l.textColor();
    l.setTextColor(QColor(255, 0, 255));
    const QImage a = pictured(w);
    l.setTextColor(QColor(0, 160, 0));
    const QImage b = pictured(w);
    l.setTextColor(was);
    for (QWidget* x : aside) x->show();
    const QPoint origin = l.mapTo(&w, QPoint(0, 0)) - QPoint(kMargin, kMargin);
    QStringList lost;
    for (int y = 0; y < alone.height(); ++y) {
        for (int x = 0; x < alone.width(); ++x) {
            if (qAlpha(alone.pixel(x, y)) < 96) continue;  // only the solid ink counts
            const QPoint at = origin + QPoint(x, y);
            if (!a.rect().contains(at) || a.pixel(at) == b.pixel(at))
                lost << QStringLiteral("(%1,%2)").arg(at.x()).arg(at.y());
        }
    }
    return lost.join(' ');
}

// How many pixels of the window the label's text colours (none for a hidden label).
int colouredPixels(Window& w, TextLabel& l) {
    const QColor was = l.textColor();
    l.setTextColor(QColor(255, 0, 255));
    const QImage a = pictured(w);
    l.setTextColor(QColor(0, 160, 0));
    const QImage b = pictured(w);
    l.setTextColor(was);
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

// Every label of the window whose text shows (its own flag on, where its hosts show), tab by
// tab on a window with tab panels.
void checkWindow(Window& w, QStringList& faults) {
    std::vector<TabPanel*> panels;
    for (Control* c : w.controls())
        if (auto* t = dynamic_cast<TabPanel*>(c)) panels.push_back(t);
    const int rounds = panels.empty() ? 1 : panels.front()->tabCount();
    for (int tab = 0; tab < rounds; ++tab) {
        if (!panels.empty()) panels.front()->setValue(tab);
        for (Control* c : w.controls()) {
            auto* l = dynamic_cast<TextLabel*>(c);
            if (!l || l->text().trimmed().isEmpty() || !l->isVisible()) continue;
            const QString lost = missingInk(w, *l);
            if (!lost.isEmpty())
                faults << QStringLiteral("%1 %2 \"%3\": %4").arg(w.className(), l->name(), l->text().left(30),
                                                               lost.left(120));
        }
    }
}

} // namespace

class LabelFitTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { fonts::registerMapping(); }

    // Every window a test showed closes with it (the main window once quitting is confirmed),
    // so nothing is left for the next test or at exit.
    void cleanup() { QVERIFY(testing_support::closeEveryWindow()); }

    void mainAndInformationWindows() {
        QStringList faults;
        auto& main = show<Window1>();
        // The labels that start hidden show their texts as well, one state at a time.
        for (Control* c : main.controls()) {
            if (auto* l = dynamic_cast<TextLabel*>(c); l && l->isHidden()) l->setVisible(true);
        }
        checkWindow(main, faults);
        checkWindow(show<InfoBox>(), faults);
        checkWindow(show<AboutBox>(), faults);
        checkWindow(show<MainHelp>(), faults);
        checkWindow(show<QuitDialogBox>(), faults);
        checkWindow(show<QuitDialogBox2>(), faults);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // Every page of the table, a revision page with all its steps done.
    void everyPage() {
        show<Window1>();
        Module1::w = 0;
        QStringList faults;
        QVERIFY(page_checks::walkEveryState([&](const page_checks::PageState& s) {
            Window& w = s.page;
            // Before the first step the hidden texts show nothing, not even beyond their boxes.
            if (s.presses == 0)
                for (Control* c : w.controls()) {
                    auto* l = dynamic_cast<TextLabel*>(c);
                    if (l && !l->isVisible() && !l->text().trimmed().isEmpty() && colouredPixels(w, *l) != 0)
                        faults << s.name + ' ' + l->name() + QStringLiteral(" shows while hidden");
                }
            if (s.last) checkWindow(w, faults);
        }));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // The ink beyond a small label's box takes no press: a press there reaches the button under
    // it, while the label's own box, which takes the pointer by the mouse handler that the
    // builder binds, still takes its presses.
    void inkBeyondTheBoxTakesNoPress() {
        RaisedOverButton w;
        auto& raised = w.get<TextLabel>(QStringLiteral("Raised"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(raised.inkRect().bottom() >= 13);  // the ink leaves the box
        QVERIFY(missingInk(w, raised).isEmpty());
        // The press goes where the window system sends it: to the widget found at that point.
        const auto press = [&](QPoint at) {
            QWidget* target = w.childAt(at);
            QVERIFY(target);
            QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&w, at));
        };
        press(QPoint(42, 26));  // on the ink, below the box
        QCOMPARE(w.pushed, 1);
        QCOMPARE(w.labelPressed, 0);
        press(QPoint(42, 21));  // inside the box
        QCOMPARE(w.labelPressed, 1);
        QCOMPARE(w.pushed, 1);
        raised.setVisible(false);
        QCOMPARE(colouredPixels(w, raised), 0);
    }

    // A label that does not show (its window hidden, or moved into a hidden host) places the
    // ink beyond its box when it shows again: then all of it shows, and before that none.
    void inkBeyondTheBoxFollowsChangesMadeUnseen() {
        Window w(QStringLiteral("Probe"));
        w.build({.width = 200, .height = 100}, {
            {.kind = Kind::Rectangle, .name = "Host", .box = {100, 40, 60, 40}},
            {.kind = Kind::TextLabel, .name = "Raised", .box = {40, 14, 5, 9}, .text = "1", .font = {"Helvetica", 14}},
        });
        auto& raised = w.get<TextLabel>(QStringLiteral("Raised"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(missingInk(w, raised).isEmpty());
        w.hide();
        raised.setText(QStringLiteral("2222"));
        raised.move(30, 50);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(raised.inkRect().right() > 20);  // far beyond the 5-px box
        QVERIFY(missingInk(w, raised).isEmpty());
        auto& host = w.get<RectangleShape>(QStringLiteral("Host"));
        host.hide();
        raised.setParent(&host);
        raised.move(5, 5);
        raised.show();
        QCOMPARE(colouredPixels(w, raised), 0);
        host.show();
        QVERIFY(missingInk(w, raised).isEmpty());
    }
};

QTEST_MAIN(LabelFitTest)
#include "test_label_fit.moc"
