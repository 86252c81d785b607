// The pointer reaches every control that answers it, in every window of the program: a click
// sent to the window, as the platform delivers it (Qt's own routing picks the receiver), at the
// centre of each visible control with a pointer handler, a press handler or a check box's
// handler reaches that control's handler, or that of such a control lying over it.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/info/about_box.h"
#include "ui/info/info_box.h"
#include "ui/info/main_help.h"
#include "ui/main_window/quit_dialogs.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QWindow>
#include <QtTest>
#include <map>

using namespace toolkit;

namespace {

// The controls that a click should reach, with their handlers swapped for recorders while the
// sweep runs, so that a click opens, closes and changes nothing. A handler that was not bound
// stays unbound: a control answers exactly the events it answered before.
class Recorders {
public:
    explicit Recorders(Window& w) {
        for (Control* c : w.controls()) {
            ControlEvents& ev = c->events;
            const bool pressable = dynamic_cast<PushButton*>(c) || dynamic_cast<CheckBox*>(c);
            const bool pointer = ev.MouseDown || ev.MouseUp || ev.MouseEnter || ev.MouseExit;
            if (!c->widget() || !(pointer || (pressable && ev.Action))) continue;
            saved_.emplace(c, ev);
            auto hit = [this, c] { hits_.insert(c); };
            if (ev.MouseDown) ev.MouseDown = [hit](int, int) { hit(); return true; };
            if (ev.MouseUp) ev.MouseUp = [hit](int, int) { hit(); };
            if (ev.MouseEnter) ev.MouseEnter = hit;
            if (ev.MouseExit) ev.MouseExit = [] {};  // leaving one control is no reach of another
            if (pressable && ev.Action) ev.Action = hit;
        }
    }
    ~Recorders() {
        for (auto& [c, ev] : saved_) c->events = ev;
    }
    Recorders(const Recorders&) = delete;
    Recorders& operator=(const Recorders&) = delete;

    std::vector<Control*> targets() const {
        std::vector<Control*> out;
        for (const auto& [c, ev] : saved_) out.push_back(c);
        return out;
    }
    // Whether the control takes a click now: shown, and enabled or answering the pointer's
    // entering (which comes to a disabled control too).
    bool clickable(Control* c) const {
        const QWidget* w = c->widget();
        return w->isVisible() && (w->isEnabled() || saved_.at(c).MouseEnter);
    }
    std::set<Control*>& hits() { return hits_; }

private:
    std::map<Control*, ControlEvents> saved_;
    std::set<Control*> hits_;
};

// The widgets of a window in painting order: a widget paints over those before it.
void paintOrder(QWidget* w, std::map<const QWidget*, int>& order) {
    order[w] = static_cast<int>(order.size());
    for (QObject* o : w->children())
        if (auto* child = qobject_cast<QWidget*>(o); child && !child->isWindow()) paintOrder(child, order);
}

// What shows of a control in window coordinates: its box cut by the boxes of its hosts.
QRect shownBox(const Window& win, const QWidget* w) {
    QRect r(w->mapTo(&win, QPoint(0, 0)), w->size());
    for (const QWidget* host = w->parentWidget(); host && host != &win; host = host->parentWidget())
        r &= QRect(host->mapTo(&win, QPoint(0, 0)), host->size());
    return r;
}

// Clicks the centre of every clickable target of the open window `w` through its window and
// fails, naming the control, where no handler of it or of a target over it was reached.
void sweep(Window& w, const QString& state) {
    QVERIFY2(QTest::qWaitForWindowExposed(&w), qPrintable(state));
    Recorders rec(w);
    std::map<const QWidget*, int> order;
    paintOrder(&w, order);
    // The pointer comes into the window at its corner, as it does from outside.
    QTest::mouseMove(w.windowHandle(), QPoint(0, 0));
    int clicked = 0;
    for (Control* c : rec.targets()) {
        if (!rec.clickable(c)) continue;
        const QRect box = shownBox(w, c->widget());
        if (box.isEmpty()) continue;
        const QPoint at = box.center();
        rec.hits().clear();
        QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
        ++clicked;
        bool reached = rec.hits().count(c) > 0;
        for (Control* h : rec.hits())
            reached = reached || (order.at(h->widget()) > order.at(c->widget()) && shownBox(w, h->widget()).contains(at));
        QVERIFY2(reached, qPrintable(QStringLiteral("%1: a click at (%2, %3), the centre of %4, reaches no handler")
                                         .arg(state)
                                         .arg(at.x())
                                         .arg(at.y())
                                         .arg(c->name())));
        // A check box clicked is clicked back, so that the window stays as it was.
        if (auto* box = dynamic_cast<CheckBox*>(c); box && rec.hits().count(c))
            QTest::mouseClick(w.windowHandle(), Qt::LeftButton, {}, at);
    }
    // Every window has at least its own buttons to click.
    QVERIFY2(clicked > 0, qPrintable(state));
}

} // namespace

class PointerReachTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Module1::moduleStart();
        testing_support::useScratchResources();
    }
    void cleanup() { QVERIFY(testing_support::closeEveryWindow()); }

    void theMainAndInformationWindows() {
        Module1::moduleStart();
        sweep(show<Window1>(), QStringLiteral("Window1"));
        // One at a time: each is modal, and the one shown last would hold the pointer.
        const std::vector<std::function<Window&()>> windows = {
            []() -> Window& { return show<InfoBox>(); },
            []() -> Window& { return show<AboutBox>(); },
            []() -> Window& { return show<MainHelp>(); },
            []() -> Window& { return quitting::showQuitDialog<QuitDialogBox>(); },
            []() -> Window& { return quitting::showQuitDialog<QuitDialogBox2>(); },
        };
        for (const auto& open : windows) {
            Window& w = open();
            sweep(w, w.className());
            if (QTest::currentTestFailed()) return;
            w.Close();
            page_checks::settle();
        }
    }

    // Every page, a revision page at every step from its opening to its last.
    void everyPage_data() {
        QTest::addColumn<QString>("name");
        for (const QString& name : tutorial::pageNames()) QTest::newRow(qPrintable(name)) << name;
    }
    void everyPage() {
        QFETCH(QString, name);
        Module1::moduleStart();
        show<Window1>();
        const tutorial::PageSpec* spec = tutorial::pageSpec(name);
        int states = 0;
        QVERIFY(page_checks::walkStates(name, [&](const page_checks::PageState& s) {
            ++states;
            sweep(s.page, s.label());
        }));
        // The walk met the page as it opens and after each of its steps.
        QCOMPARE(states, 1 + static_cast<int>(spec ? spec->steps.size() : 0));
    }
};

QTEST_MAIN(PointerReachTest)
#include "test_pointer_reach.moc"
