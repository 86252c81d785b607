#include "page_checks.h"

#include "graphics/fonts.h"
#include "graphics/text_layout.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "test_support.h"
#include "ui/main_window/window1.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace page_checks {

// ---- The start and end of a page test ----

QString startPageTests(PicturesFrom pictures) {
    fonts::registerMapping();
    const QString resources = pictures == PicturesFrom::Scratch ? testing_support::useScratchResources() : QString();
    Module1::moduleStart();
    show<Window1>();
    return resources;
}

void endPageTest() {
    closeAll();
    Module1::moduleStart();
    tick({});
}

// ---- Pages ----

Window* page(const QString& name) { return registry::findByClassName(name); }

QStringList openPages() {
    // Every page window there is, not only the one the registry knows by its class.
    QStringList alive;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<Window*>(top); w && tutorial::pageExists(w->className())) alive << w->className();
    QStringList out;
    const QStringList tour = tutorial::chain::allPages();
    for (const QString& name : tour)
        for (qsizetype k = alive.count(name); k > 0; --k) out << name;
    for (const QString& name : tutorial::pageNames())
        if (!tour.contains(name))
            for (qsizetype k = alive.count(name); k > 0; --k) out << name;
    return out;
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeAll() {
    std::vector<QPointer<Window>> pages;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<Window*>(top); w && tutorial::pageExists(w->className())) pages.emplace_back(w);
    for (const auto& w : pages)
        if (w) w->Close();
    settle();
}

Window& fresh(const QString& name) {
    closeAll();
    if (!tutorial::openPage(name) || !page(name)) qFatal("the page %s does not open", qPrintable(name));
    return *page(name);
}

Window& opened(const QString& name) {
    if (Window* w = page(name)) return *w;
    return fresh(name);
}

Window& openedWhole(const QString& name) {
    if (Window* w = page(name)) return *w;
    walkStates(name, [](const PageState&) {});
    return *page(name);
}

const TextLabel& labelOf(const char* pageName, const char* label) {
    return opened(QString::fromLatin1(pageName)).get<TextLabel>(QString::fromLatin1(label));
}

QStringList linesOf(const char* pageName, const char* label) {
    return labelOf(pageName, label).text().split(QLatin1Char('\r'));
}

int leadingBlanks(const QString& line) {
    int n = 0;
    while (n < line.size() && line[n] == QLatin1Char(' ')) ++n;
    return n;
}

void checkTexts(std::span<const TextRow> rows) {
    for (const TextRow& row : rows) {
        const QString where = QStringLiteral("%1.%2").arg(row.page, row.control);
        const QString name = QString::fromLatin1(row.page);
        if (!page(name)) {
            closeAll();
            QVERIFY2(tutorial::openPage(name), qPrintable(name));
        }
        const Window* w = page(name);
        const auto* label = w->control<TextLabel>(QString::fromLatin1(row.control));
        QVERIFY2(label, qPrintable(where));
        const QString expected = expand(row.text);
        QVERIFY2(label->text() == expected,
                 qPrintable(where + QStringLiteral(": shows \"%1\", not \"%2\"").arg(label->text(), expected)));
    }
}

QStringList controlNames(const Window& w) {
    QStringList names;
    for (Control* c : w.controls()) names << c->name();
    return names;
}

QString hostOf(const Window& w, const QString& control) {
    return w.findControl(control)->widget()->parentWidget()->objectName();
}

std::set<QString> shownControls(const Window& w) {
    std::set<QString> out;
    for (Control* c : w.controls())
        if (c->widget() && !c->widget()->isHidden()) out.insert(c->name());
    return out;
}

bool shown(const Window& w, const char* name) {
    Control* c = w.findControl(QString::fromLatin1(name));
    return c && c->widget() && !c->widget()->isHidden();
}

QString offers(const Window& w) {
    return QString::fromLatin1(shown(w, "BackButton") ? "B" : "-") + (shown(w, "CButton") ? "C" : "-") +
           (shown(w, "NextButton") ? "N" : "-");
}

QString offers(const QString& pageName) {
    const Window* w = page(pageName);
    return w ? offers(*w) : QStringLiteral("closed");
}

bool push(const QString& pageName, const char* button) {
    Window* w = page(pageName);
    if (!QTest::qVerify(w != nullptr, "page open", qPrintable(pageName), __FILE__, __LINE__)) return false;
    auto& b = w->get<PushButton>(QString::fromLatin1(button));
    if (!QTest::qVerify(!b.isHidden(), "button shown", qPrintable(pageName + QLatin1Char('.') + QLatin1String(button)),
                        __FILE__, __LINE__))
        return false;
    QTest::mouseClick(&b, Qt::LeftButton);
    settle();
    return true;
}

void pressContinue(const QString& pageName, int presses) {
    for (int i = 0; i < presses; ++i) page(pageName)->get<PushButton>(QStringLiteral("PushButton1")).Push();
}

void tick(const std::vector<int>& topics) {
    auto& main = *find<Window1>();
    for (int k = 1; k <= 10; ++k) {
        const bool on = std::find(topics.begin(), topics.end(), k) != topics.end();
        main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(on);
    }
}

QStringList walk(const char* button) {
    QStringList met;
    for (int guard = 0; guard < 200; ++guard) {
        const QStringList open = openPages();
        if (open.isEmpty()) return met << QStringLiteral("<none>");
        if (open.size() > 1) return met << QStringLiteral("<several: %1>").arg(open.join(QStringLiteral(", ")));
        met << open.front();
        if (!shown(*page(open.front()), button) || !push(open.front(), button)) return met;
    }
    return met << QStringLiteral("<endless>");
}

PageLook lookOf(const Window& w) {
    PageLook look{shownControls(w), {}};
    for (Control* c : w.controls())
        if (auto* area = dynamic_cast<DrawingArea*>(c)) look.areas.push_back(area->rendered());
    return look;
}

QString lookDifference(const PageLook& was, const PageLook& is) {
    QStringList out;
    QStringList gone, come;
    for (const QString& c : was.controls)
        if (!is.controls.count(c)) gone << c;
    for (const QString& c : is.controls)
        if (!was.controls.count(c)) come << c;
    if (!gone.isEmpty()) out << QStringLiteral("no longer shown: ") + gone.join(QLatin1Char(' '));
    if (!come.isEmpty()) out << QStringLiteral("now shown: ") + come.join(QLatin1Char(' '));
    if (was.areas.size() != is.areas.size()) out << QStringLiteral("%1 drawing areas, not %2").arg(is.areas.size()).arg(was.areas.size());
    for (std::size_t k = 0; k < std::min(was.areas.size(), is.areas.size()); ++k)
        if (was.areas[k] != is.areas[k]) out << QStringLiteral("drawing area %1 shows another picture").arg(k + 1);
    return out.join(QStringLiteral("; "));
}

// ---- Every state of every page ----

QString PageState::label() const {
    if (presses == 0) return name;
    return QStringLiteral("%1 after %2 press%3").arg(name).arg(presses).arg(presses == 1 ? "" : "es");
}

namespace {

// "Continue" may be pressed, or is gone: enabled, or hidden by the last step.
bool free(const QWidget& more) { return more.isHidden() || more.isEnabled(); }

// Ends a wait at the button's own change: enabled again, or hidden.
class FreeWatch : public QObject {
public:
    FreeWatch(QWidget& more, QEventLoop& wait) : more_(more), wait_(wait) { more_.installEventFilter(this); }
    ~FreeWatch() override { more_.removeEventFilter(this); }
    FreeWatch(const FreeWatch&) = delete;
    FreeWatch& operator=(const FreeWatch&) = delete;

protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if ((e->type() == QEvent::EnabledChange || e->type() == QEvent::HideToParent) && free(more_)) wait_.quit();
        return false;
    }

private:
    QWidget& more_;
    QEventLoop& wait_;
};

// Lets the page run until "Continue" is free: the wait ends at the button's change, not at a
// poll. False after a minute.
bool waitUntilFree(PushButton& more) {
    if (free(more)) return true;
    QEventLoop wait;
    const FreeWatch watch(more, wait);
    QTimer::singleShot(60000, &wait, &QEventLoop::quit);
    wait.exec();
    return free(more);
}

// The page's animations tick as fast as the event loop runs them, one tick after another in
// their order: a state between two animations is made by the number of ticks, not by their
// pace (the topics' own tests watch each animation at its pace).
void hurry(Window& w) {
    for (Control* c : w.controls()) {
        if (auto* t = dynamic_cast<Timer*>(c)) t->setPeriod(1);
        else if (auto* s = dynamic_cast<SpriteArea*>(c)) s->setFramePeriod(1);
    }
}

} // namespace

bool walkStates(const QString& name, const StateVisit& visit) {
    Window& w = fresh(name);
    hurry(w);
    // "Continue" of a revision page (the details window's PushButton1 is its "OK").
    const tutorial::PageSpec* spec = tutorial::pageSpec(name);
    const bool revision = spec && spec->kind == tutorial::PageKind::RevisionPage;
    PushButton* more = revision ? w.control<PushButton>(QStringLiteral("PushButton1")) : nullptr;
    for (int presses = 0;; ++presses) {
        if (presses > 0) QTest::mouseClick(more, Qt::LeftButton);
        if (more && !QTest::qVerify(waitUntilFree(*more), "waitUntilFree(*more)",
                                    qPrintable(QStringLiteral("%1: \"Continue\" held for a minute after %2 presses")
                                                   .arg(name).arg(presses)),
                                    __FILE__, __LINE__))
            return false;
        const bool last = !more || more->isHidden();
        visit({w, name, presses, last});
        if (QTest::currentTestFailed()) return false;
        if (last) return true;
        if (!QTest::qVerify(presses < 100, "presses < 100",
                            qPrintable(name + QStringLiteral(": \"Continue\" still shows after 100 presses")),
                            __FILE__, __LINE__))
            return false;
    }
}

bool walkEveryState(const StateVisit& visit) {
    bool passed = true;
    for (const QString& name : tutorial::pageNames())
        if (!walkStates(name, visit)) {
            passed = false;
            break;
        }
    closeAll();
    return passed;
}

// ---- The main window and its help button ----

Window1& freshMainWindow() {
    closeAll();
    if (Window1* old = find<Window1>()) {
        Module1::switch_ = 1;  // quitting confirmed: the window may close
        QTest::qVerify(old->Close(), "old->Close()", "the main window closes", __FILE__, __LINE__);
        settle();
    }
    Module1::moduleStart();
    return show<Window1>();
}

QString helpMeDuringASum(int topic, bool easy, const std::vector<double>& draws) {
    Window1& main = freshMainWindow();
    QTest::keyClicks(&main.get<TextField>(QStringLiteral("NameField")), QStringLiteral("Ann"));
    auto& box = main.get<CheckBox>(topic <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), topic);
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5));
    main.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(easy ? 1 : 0);
    testing_support::scriptDraws(draws);
    auto& start = main.get<PushButton>(QStringLiteral("StartButton"));
    const auto failed = [](const char* what, const QString& detail) {
        QTest::qFail(qPrintable(QLatin1String(what) + QStringLiteral(": ") + detail), __FILE__, __LINE__);
        testing_support::seedDraws(1);
        return QString();
    };
    if (!box.Value()) return failed("the topic box", QStringLiteral("not ticked by a click"));
    if (!start.isEnabled()) return failed("Start", QStringLiteral("disabled"));
    start.Push();
    if (testing_support::drawsLeft() != 0)
        return failed("the draws", QStringLiteral("%1 left untaken").arg(testing_support::drawsLeft()));
    if (Module1::N != 1) return failed("the sum", QStringLiteral("number %1, not 1").arg(Module1::N));
    auto& help = main.get<PushButton>(QStringLiteral("HelpButton"));
    if (help.caption() != QLatin1String("Help Me")) return failed("the help button", help.caption());
    const QString window = help_dispatch::helpWindowClass(Module1::w);
    help.Push();
    settle();
    if (openPages() != QStringList{window})
        return failed("open pages", openPages().join(QLatin1Char(' ')) + QStringLiteral(", not ") + window);
    if (offers(window) != QLatin1String("-C-")) return failed("the buttons", offers(window));
    if (Module1::HelpUse != 1) return failed("the help mark", QString::number(Module1::HelpUse));
    if (!push(window, "CButton")) return {};
    if (!openPages().isEmpty()) return failed("after Close", openPages().join(QLatin1Char(' ')));
    testing_support::seedDraws(1);  // the script is spent: later draws come from a seed
    return window;
}

void checkCloseAlone(const QString& name, int helpNumber) {
    Module1::N = 1;
    Module1::w = helpNumber;
    fresh(name);
    QCOMPARE(offers(name), QStringLiteral("-C-"));
    QVERIFY(push(name, "CButton"));
    QVERIFY(openPages().isEmpty());
    QVERIFY(find<Window1>());
}

void checkLeads(const QList<int>& ticked, const QString& from, const char* button, const QString& to) {
    tick(ticked);
    Module1::Check = ticked.isEmpty() ? 0 : 1;
    Module1::w = 0;
    Window& w = fresh(from);
    QCOMPARE(shown(w, button), !to.isEmpty());
    if (to.isEmpty()) return;
    QVERIFY(push(from, button));
    QCOMPARE(openPages(), QStringList{to});
}

void checkLastHelpWindow(const QList<int>& ticked, const QString& last, const QString& before, const QString& next) {
    tick(ticked);
    Module1::Check = ticked.isEmpty() ? 0 : 1;
    QVERIFY(shown(fresh(last), "BackButton"));
    checkLeads(ticked, last, "NextButton", next);
    if (!next.isEmpty() || QTest::currentTestFailed()) return;
    QVERIFY(push(last, "BackButton"));
    QCOMPARE(openPages(), QStringList{before});
}

void checkTeachMeWalks(int topic, const QStringList& tour, int presses,
                       const std::function<void(Window&)>& onReturn) {
    auto& main = freshMainWindow();
    tick({topic});
    Module1::w = 0;
    auto& help = main.get<PushButton>(QStringLiteral("HelpButton"));
    QCOMPARE(help.caption(), QStringLiteral("Teach Me"));
    help.Push();
    settle();
    QCOMPARE(Module1::Check, 1);
    QCOMPARE(openPages(), QStringList{tour.first()});
    QCOMPARE(offers(tour.first()), QStringLiteral("-CN"));
    const PageLook first = lookOf(*page(tour.first()));
    pressContinue(tour.first(), presses);
    QCOMPARE(walk("NextButton"), tour);
    QCOMPARE(offers(tour.last()), QStringLiteral("BC-"));
    QStringList back = tour;
    std::reverse(back.begin(), back.end());
    QCOMPARE(walk("BackButton"), back);
    QCOMPARE(lookDifference(first, lookOf(*page(tour.first()))), QString());
    if (onReturn) {
        onReturn(*page(tour.first()));
        if (QTest::currentTestFailed()) return;
    }
    QVERIFY(push(tour.first(), "CButton"));
    QVERIFY(openPages().isEmpty());
}

QPoint windowPos(const Window& w, const QString& name) { return windowPos(w, *w.findControl(name)->widget()); }

QPoint windowPos(const Window& w, const QWidget& control) { return control.mapTo(&w, QPoint(0, 0)); }

QRect windowRect(const Window& w, const QString& name) { return windowRect(w, *w.findControl(name)->widget()); }

QRect windowRect(const Window& w, const QWidget& control) { return QRect(windowPos(w, control), control.size()); }

void checkPageFrame(const Window& w, const QString& title, std::optional<QPoint> titleAt) {
    QVERIFY(w.isVisible());
    QCOMPARE(w.windowTitle(), QStringLiteral("Quadrivolumetta"));
    QCOMPARE(w.size(), QSize(680, 510));
    QCOMPARE(w.minimumSize(), w.maximumSize());
    QCOMPARE(w.windowModality(), Qt::ApplicationModal);
    const auto& heading = w.get<TextLabel>(QStringLiteral("StaticText15"));
    QCOMPARE(heading.shownLines().size(), std::size_t(1));
    QCOMPARE(heading.shownLines().front().text, title);
    QCOMPARE(heading.alignment(), Align::Centre);
    QCOMPARE(heading.textColor(), QColor(0x18, 0x75, 0x34));
    // Back, Close and Next (those the page has) along the bottom right; the last page, without
    // Next, places its two buttons its own way.
    if (w.findControl(QStringLiteral("NextButton"))) {
        const std::pair<const char*, QPoint> buttons[] = {
            {"BackButton", QPoint(504, 481)}, {"CButton", QPoint(562, 481)}, {"NextButton", QPoint(620, 481)}};
        for (const auto& [button, at] : buttons)
            if (w.findControl(QString::fromLatin1(button))) QCOMPARE(windowPos(w, QString::fromLatin1(button)), at);
    }
    if (titleAt) QCOMPARE(windowPos(w, QStringLiteral("StaticText15")), *titleAt);
    if (w.objectName().startsWith(QStringLiteral("Revision")))
        QCOMPARE(w.backgroundColor(), QColor(0xf7, 0xf7, 0xf7));
    else
        QVERIFY(!w.backgroundColor().isValid());
}

QString expand(const char* utf8) {
    QString s = QString::fromUtf8(utf8);
    static const QRegularExpression run(QStringLiteral("@(\\d+)@"));
    for (auto m = run.match(s); m.hasMatch(); m = run.match(s))
        s.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), QLatin1Char(' ')));
    return s;
}

Span spanAt(const Window& w, const QString& labelName, int line, int from, int length) {
    const auto& label = w.get<TextLabel>(labelName);
    const auto lines = label.shownLines();
    if (line >= static_cast<int>(lines.size()) || from < 0) return {};
    const auto& l = lines[static_cast<std::size_t>(line)];
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QFont f = plain.font();
    const QPoint origin = windowPos(w, labelName);
    Span s;
    s.start = origin.x() + l.x + text_layout::width(l.text.left(from), f);
    s.end = origin.x() + l.x + text_layout::width(l.text.left(from + length), f);
    s.baseline = origin.y() + l.baseline;
    s.lineTop = origin.y() + static_cast<double>(label.textStyle().size) * line;  // a line is one pixel size high
    s.lineEnd = origin.x() + l.x + text_layout::width(l.text.trimmed().isEmpty() ? QString() : l.text, f);
    s.found = true;
    return s;
}

// The piece `piece` of the line (its `nth` occurrence, counted from 0).
Span spanOf(const Window& w, const QString& labelName, int line, const QString& piece, int nth) {
    const auto lines = w.get<TextLabel>(labelName).shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    const QString& t = lines[static_cast<std::size_t>(line)].text;
    int at = -1;
    for (int k = 0; k <= nth; ++k) {
        at = t.indexOf(piece, at + 1);
        if (at < 0) return {};
    }
    return spanAt(w, labelName, line, at, static_cast<int>(piece.size()));
}

// The run of blanks that follows `anchor` (its nth occurrence) on the line.
Span blanksAfter(const Window& w, const QString& labelName, int line, const QString& anchor, int nth) {
    const Span a = spanOf(w, labelName, line, anchor, nth);
    if (!a.found) return {};
    const QString t = w.get<TextLabel>(labelName).shownLines()[static_cast<std::size_t>(line)].text;
    int at = -1;
    for (int k = 0; k <= nth; ++k) at = t.indexOf(anchor, at + 1);
    int from = at + static_cast<int>(anchor.size());
    int to = from;
    while (to < t.size() && t[to] == QLatin1Char(' ')) ++to;
    return spanAt(w, labelName, line, from, to - from);
}

// Where an overlay's own glyphs (not its padding blanks) lie on the window, in x.
std::pair<double, double> inkOf(const Window& w, const QString& overlay) { return inkOf(w, w.get<TextLabel>(overlay)); }

std::pair<double, double> inkOf(const Window& w, const TextLabel& label) {
    const auto lines = label.shownLines();
    const auto& l = lines.front();
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QFont f = plain.font();
    const int lead = static_cast<int>(l.text.size() - QString(l.text).remove(QRegularExpression(QStringLiteral("^ +"))).size());
    const QString core = l.text.trimmed();
    const double x0 = windowPos(w, label).x() + l.x + text_layout::width(l.text.left(lead), f);
    return {x0, x0 + text_layout::width(core, f)};
}

QFont plainFont(const TextLabel& label) {
    TextStyle plain = label.textStyle();
    plain.underline = false;
    return plain.font();
}

std::vector<Glyph> glyphsOf(const Window& w, const TextLabel& label) {
    std::vector<Glyph> out;
    const QFont f = plainFont(label);
    const QFontMetricsF fm(f);
    const QPoint origin = windowPos(w, label);
    for (const auto& l : label.shownLines()) {
        for (qsizetype k = 0; k < l.text.size(); ++k) {
            const QChar c = l.text[k];
            if (c.isSpace()) continue;
            const double x = origin.x() + l.x + text_layout::width(l.text.left(k), f);
            out.push_back({c, fm.tightBoundingRect(QString(c)).translated(x, origin.y() + l.baseline)});
        }
    }
    return out;
}

namespace {

// The lines of a label as shown, joined for a failure message.
QString shownLinesOf(const Window& w, const QString& label) {
    QStringList lines;
    for (const auto& l : w.get<TextLabel>(label).shownLines()) lines << l.text;
    return lines.join(QLatin1Char('|'));
}

// The characters of shown line `line` of `host` that ink lying across x0..x1 (half a pixel
// each side given) would hide: every one but blanks and tabs, and for a raised digit the full
// stops and commas below it.
QString hiddenBy(const Window& w, const QString& host, int line, double x0, double x1, bool raised) {
    const auto lines = w.get<TextLabel>(host).shownLines();
    if (line < 0 || line >= static_cast<int>(lines.size())) return {};
    const QString t = lines[static_cast<std::size_t>(line)].text;
    QString hidden;
    for (int i = 0; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || (raised && (c == QLatin1Char('.') || c == QLatin1Char(','))))
            continue;
        const Span s = spanAt(w, host, line, i, 1);
        if (s.end > x0 + 0.5 && s.start < x1 - 0.5) hidden += c;
    }
    return hidden;
}

} // namespace

QString checkOnBlanks(const Window& w, const OnBlanks& o) {
    const QString host = QString::fromLatin1(o.host);
    const Span b = blanksAfter(w, host, o.line, QString::fromUtf8(o.anchor), o.nth);
    if (!b.found) return QStringLiteral("no anchor on the line; the lines are: ") + shownLinesOf(w, host);
    const auto [x0, x1] = inkOf(w, QString::fromLatin1(o.overlay));
    const int top = windowPos(w, QString::fromLatin1(o.overlay)).y();
    // Glyphs inside the blanks (with the slack each side), the box near the line's height.
    const bool runningOn = o.runsOn && std::abs(b.end - b.lineEnd) < 0.5;
    if (x0 < b.start - o.slack || (x1 > b.end + o.slack && !runningOn) || top < b.lineTop - 9 || top > b.lineTop + 9)
        return QStringLiteral("glyphs %1..%2 top %3; blanks %4..%5 line top %6")
            .arg(x0).arg(x1).arg(top).arg(b.start).arg(b.end).arg(b.lineTop);
    if (b.end - b.start < 3) return QStringLiteral("blanks %1..%2: no room").arg(b.start).arg(b.end);
    const QString hidden = hiddenBy(w, host, o.line, x0, x1, false);
    if (!hidden.isEmpty()) return QStringLiteral("hides \"%1\"").arg(hidden);
    // A π stands on the line itself, not raised.
    if (w.get<TextLabel>(QString::fromLatin1(o.overlay)).text().trimmed() == QStringLiteral("π") &&
        (top < b.lineTop || top > b.lineTop + 2))
        return QStringLiteral("π top %1, line top %2").arg(top).arg(b.lineTop);
    return {};
}

QString checkAfter(const Window& w, const After& a) {
    return checkRaised(w, {a.overlay, a.host, a.line, QString::fromUtf8(a.before), 4, false, 2.5});
}

QString checkRaised(const Window& w, const Raised& r) {
    const QString host = QString::fromLatin1(r.host);
    const QString overlay = QString::fromLatin1(r.overlay);
    const Span s = r.lastOccurrence ? lastSpanOf(w, host, r.line, r.before) : spanOf(w, host, r.line, r.before);
    if (!s.found) return QStringLiteral("no \"%1\" on line %2; the lines are: ").arg(r.before).arg(r.line) + shownLinesOf(w, host);
    QStringList faults;
    const QPoint at = windowPos(w, overlay);
    const double glyphStart = inkOf(w, overlay).first;
    if (std::abs(glyphStart - s.end) > r.reach)
        faults << QStringLiteral("glyph at x %1, text ends at %2").arg(glyphStart).arg(s.end);
    if (at.y() > s.lineTop || at.y() < s.lineTop - r.rise)
        faults << QStringLiteral("box top %1, line top %2").arg(at.y()).arg(s.lineTop);
    const std::vector<Glyph> glyphs = glyphsOf(w, w.get<TextLabel>(overlay));
    if (glyphs.empty()) return QStringLiteral("no ink");
    if (!r.ink) return faults.join(QStringLiteral("; "));
    QRectF ink;
    for (const Glyph& g : glyphs) ink |= g.ink;
    if (ink.left() < s.end - 1 || ink.left() > s.end + 3)
        faults << QStringLiteral("ink from x %1, text ends at %2").arg(ink.left()).arg(s.end);
    if (ink.top() < s.lineTop - 4 || ink.top() > s.lineTop + 2)
        faults << QStringLiteral("ink top %1, line top %2").arg(ink.top()).arg(s.lineTop);
    return faults.join(QStringLiteral("; "));
}

QString checkClearOfText(const Window& w, const QString& overlay, const QString& host, bool beside) {
    return checkClearOfText(w, w.get<TextLabel>(overlay), w.get<TextLabel>(host), beside);
}

QString checkClearOfText(const Window& w, const TextLabel& over, const TextLabel& text, bool beside,
                         std::optional<int> onLine) {
    const QString overlay = over.name(), host = text.name();
    const QPoint at = windowPos(w, over), hostAt = windowPos(w, text);
    const int line = onLine ? *onLine : static_cast<int>(std::floor((at.y() + 5 - hostAt.y()) / text.textStyle().size));
    const auto lines = text.shownLines();
    if (line < 0 || line >= static_cast<int>(lines.size())) return QStringLiteral("over no line of %1 (%2)").arg(host).arg(line);
    const std::vector<Glyph> glyphs = glyphsOf(w, over);
    if (glyphs.empty()) return QStringLiteral("no ink");
    double left = glyphs.front().ink.left(), right = glyphs.front().ink.right();
    for (const Glyph& g : glyphs) {
        left = std::min(left, g.ink.left());
        right = std::max(right, g.ink.right());
    }
    const QString t = lines[static_cast<std::size_t>(line)].text;
    const bool pi = over.text().trimmed() == QStringLiteral("π");
    const bool raised = over.text().trimmed() == QLatin1String("2") || over.text().trimmed() == QLatin1String("3");
    double prevEnd = -1, nextStart = 1e9;
    for (int i = 0; i < t.size(); ++i) {
        if (t[i] == QLatin1Char(' ') || t[i] == QLatin1Char('\t')) continue;
        const Span c = spanAt(w, host, line, i, 1);
        if (c.end <= left + 0.5) prevEnd = c.end;
        else if (c.start >= right - 0.5) nextStart = std::min(nextStart, c.start);
    }
    const QString where = QStringLiteral("%1 at %2..%3 on line %4 \"%5\": ends %6, next %7")
                              .arg(overlay).arg(left).arg(right).arg(line).arg(t).arg(prevEnd).arg(nextStart);
    // What the overlay covers: its ink and the room its glyphs take.
    const auto [from, to] = inkOf(w, over);
    const QString hidden = hiddenBy(w, host, line, std::min(left, from), std::max(right, to), raised);
    if (!hidden.isEmpty()) return where + QStringLiteral(", hides \"") + hidden + QLatin1Char('"');
    // A raised digit follows what it raises; a π stands before its r.
    if (beside && !pi && left - prevEnd > 3) return where;
    if (beside && pi && nextStart - right > 7) return where;
    return {};
}

// A root's bar over the digits after its sign: from the top of the sign to the digits' end,
// above them.
QString checkBar(const Window& w, const char* bar, const char* host, int line, const char* digits, BarLeeway leeway) {
    const QString hostName = QString::fromLatin1(host);
    const Span s = spanOf(w, hostName, line, QString::fromUtf8(digits));
    if (!s.found) return QStringLiteral("no digits; the lines are: ") + shownLinesOf(w, hostName);
    const auto& shape = w.get<LineShape>(QString::fromLatin1(bar));
    const QPoint origin = shape.parentWidget()->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
    const QLine l = shape.line().translated(origin);
    const QFontMetricsF fm(plainFont(w.get<TextLabel>(hostName)));
    const bool spans = std::abs(l.x1() - s.start) <= 2.0 && std::abs(l.x2() - s.end) <= 2.0;
    // Above the digits' tops, by up to 4 pixels, never down into them, and below the line above.
    const double tops = s.baseline - fm.capHeight();
    const bool above = (l.y1() < tops || (leeway.levelWithDigits && l.y1() <= tops + 1)) && l.y1() >= tops - 4 &&
                       (l.y1() > s.baseline - 12 || (leeway.oneHigher && line == 0 && l.y1() >= s.baseline - 13));
    const QString where = QStringLiteral("bar %1..%2 at %3; digits %4..%5, baseline %6, cap height %7")
                              .arg(l.x1()).arg(l.x2()).arg(l.y1()).arg(s.start).arg(s.end).arg(s.baseline)
                              .arg(fm.capHeight());
    if (!spans || !above) return where;
    // The bar and the sign read as one: the bar starts where the sign's rising stroke ends, at
    // the top of the sign's ink (the last "√" before the digits), and no further than the sign
    // reaches.
    const QString t = w.get<TextLabel>(hostName).shownLines()[static_cast<std::size_t>(line)].text;
    const int at = static_cast<int>(t.lastIndexOf(QStringLiteral("√"), t.indexOf(QString::fromUtf8(digits))));
    if (at < 0) return where + QStringLiteral("; no root sign before the digits");
    const Span sign = spanAt(w, hostName, line, at, 1);
    if (std::abs(l.x1() - sign.end) > 2.0) return where + QStringLiteral("; the sign ends at %1").arg(sign.end);
    if (leeway.apartFromSign) return {};
    const std::optional<QPoint> top = rootSignTop(w, hostName, sign, s.baseline);
    if (!top) return where + QStringLiteral("; the sign shows no ink");
    if (std::abs(l.x1() - top->x()) > 1 || l.y1() < top->y() || l.y1() > top->y() + 1)
        return where + QStringLiteral("; the sign's top at (%1, %2)").arg(top->x()).arg(top->y());
    return {};
}

std::optional<QPoint> rootSignTop(const Window& w, const QString& host, const Span& sign, double baseline) {
    // The sign drawn alone, at the same fraction of a pixel as on the window.
    TextStyle plain = w.get<TextLabel>(host).textStyle();
    plain.underline = false;
    QImage glyph(40, 40, QImage::Format_ARGB32_Premultiplied);
    glyph.fill(Qt::transparent);
    {
        QPainter p(&glyph);
        text_layout::draw(p, QStringLiteral("√"), plain.font(), 10 + (sign.start - std::floor(sign.start)), 30, 0);
    }
    int top = -1, stem = -1;
    for (int y = 0; y < glyph.height() && top < 0; ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) >= 96) {
                top = y;
                stem = std::max(stem, x);
            }
    if (top < 0) return std::nullopt;
    return QPoint(static_cast<int>(std::floor(sign.start)) - 10 + stem, static_cast<int>(baseline) - 30 + top);
}

// A worked value as its working line shows it: cut after `decimals` (a value line) or rounded
// to them (an answer line).
QString cut(double v, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return QString::number(std::floor(v * scale + 1e-9) / scale, 'f', decimals);
}
QString rounded(double v, int decimals) { return QString::number(v, 'f', decimals); }

// Pixels darker than mid-grey in a rectangle of an image.
int countDark(const QImage& img, const QRect& r) {
    int n = 0;
    const QRect in = r.intersected(img.rect());
    for (int y = in.top(); y <= in.bottom(); ++y)
        for (int x = in.left(); x <= in.right(); ++x)
            if (qAlpha(img.pixel(x, y)) > 128 && qGray(img.pixel(x, y)) < 110) ++n;
    return n;
}

Span lastSpanOf(const Window& w, const QString& labelName, int line, const QString& piece) {
    const auto lines = w.get<TextLabel>(labelName).shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    const int at = static_cast<int>(lines[static_cast<std::size_t>(line)].text.lastIndexOf(piece));
    if (at < 0) return {};
    return spanAt(w, labelName, line, at, static_cast<int>(piece.size()));
}

Span spanFrom(const Window& w, const QString& labelName, int line, const QString& piece, int from) {
    const auto lines = w.get<TextLabel>(labelName).shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    const int at = static_cast<int>(lines[static_cast<std::size_t>(line)].text.indexOf(piece, from));
    if (at < 0) return {};
    return spanAt(w, labelName, line, at, static_cast<int>(piece.size()));
}

void checkExponent(const Window& w, const char* overlay, const char* host, int line, const QString& before, int rise) {
    const QString fault = checkRaised(w, {overlay, host, line, before, rise});
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("%1 after \"%2\" on line %3 of %4: ").arg(overlay, before).arg(line).arg(host) + fault));
    // And the blank it covers is a blank of the text.
    const QString text = w.get<TextLabel>(QString::fromLatin1(host)).shownLines()[static_cast<std::size_t>(line)].text;
    const auto gap = text.indexOf(before) + before.size();
    QVERIFY2(gap < text.size() && text[gap] == QLatin1Char(' '), qPrintable(text));
}

void checkHalf(Window& w, const char* numerator, const char* denominator, const char* host, int line,
               const QString& before, const QString& after) {
    const QString where = QStringLiteral("%1 over %2 in %3").arg(numerator, denominator, host);
    const Span b = spanOf(w, host, line, before);
    QVERIFY2(b.end > 0, qPrintable(where + QStringLiteral(": no \"") + before + QLatin1Char('"')));
    const auto& label = w.get<TextLabel>(QString::fromLatin1(host));
    const QString text = label.shownLines()[static_cast<std::size_t>(line)].text;
    const int gapFrom = static_cast<int>(text.indexOf(before) + before.size());
    const Span a = spanFrom(w, host, line, after, gapFrom);
    QVERIFY2(a.end > 0, qPrintable(where + QStringLiteral(": no \"") + after + QLatin1Char('"')));
    // Only blanks between the two pieces: the place the half is set in.
    QVERIFY2(text.mid(gapFrom, text.indexOf(after, gapFrom) - gapFrom).trimmed().isEmpty(), qPrintable(text));

    const QPoint top = windowPos(w, numerator);
    const QPoint bottom = windowPos(w, denominator);
    const auto& one = w.get<TextLabel>(QString::fromLatin1(numerator));
    const auto& two = w.get<TextLabel>(QString::fromLatin1(denominator));
    QCOMPARE(one.text(), QStringLiteral("1"));
    QCOMPARE(two.text(), QStringLiteral("2"));
    QVERIFY2(one.underline() && !two.underline(), qPrintable(where));
    QCOMPARE(bottom.x(), top.x());
    const int drop = bottom.y() - top.y();
    QVERIFY2(drop >= 9 && drop <= 11, qPrintable(where + QStringLiteral(": drop %1").arg(drop)));
    // Both digits within the blanks, clear of the signs either side.
    TextStyle plain = one.textStyle();
    plain.underline = false;
    const double digit = text_layout::width(QStringLiteral("1"), plain.font());
    QVERIFY2(top.x() >= b.end - 1 && top.x() + digit <= a.start + 1,
             qPrintable(where + QStringLiteral(": digits %1..%2, blanks %3..%4")
                                    .arg(top.x()).arg(top.x() + digit).arg(b.end).arg(a.start)));
    // The bar lies within the host line's height: the half straddles the line.
    const double bar = top.y() + one.firstBaseline() + 1;
    QVERIFY2(bar > b.lineTop && bar < b.lineTop + 12,
             qPrintable(where + QStringLiteral(": bar at %1, line top %2").arg(bar).arg(b.lineTop)));
}

void checkFractionBar(Window& w, const char* numerator, const char* denominator) {
    const QString where = QStringLiteral("%1 over %2").arg(numerator, denominator);
    const QPoint top = windowPos(w, numerator);
    const QPoint bottom = windowPos(w, denominator);
    const auto& one = w.get<TextLabel>(QString::fromLatin1(numerator));
    // On the window as drawn: a row of dark ink of the digits' colour, at least 4 pixels long,
    // between the numerator's baseline and the denominator's top, under the numerator.
    const QImage img = w.grab().toImage();
    const QColor ink = one.textColor();
    auto dark = [&](int x, int y) {
        const QColor p = img.pixelColor(x, y);
        return std::abs(p.red() - ink.red()) < 80 && std::abs(p.green() - ink.green()) < 80 &&
               std::abs(p.blue() - ink.blue()) < 80 && qGray(p.rgb()) < 140;
    };
    int longest = 0;
    for (int y = std::max(top.y() + one.firstBaseline() - 1, top.y() + 4); y <= bottom.y() + 1; ++y) {
        int run = 0;
        for (int x = top.x() - 1; x <= top.x() + 7; ++x) {
            run = dark(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(longest >= 4, qPrintable(where + QStringLiteral(": no fraction bar drawn")));
}

QString checkStacked(const Window& w, const char* numerator, const char* denominator) {
    const auto [n0, n1] = inkOf(w, QString::fromLatin1(numerator));
    const auto [d0, d1] = inkOf(w, QString::fromLatin1(denominator));
    const int drop = windowPos(w, QString::fromLatin1(denominator)).y() - windowPos(w, QString::fromLatin1(numerator)).y();
    if (std::abs((n0 + n1) / 2 - (d0 + d1) / 2) > 2.0 || drop <= 8)
        return QStringLiteral("numerator %1..%2, denominator %3..%4, %5 pixels lower").arg(n0).arg(n1).arg(d0).arg(d1).arg(drop);
    return {};
}

QString pictureDifference(const QImage& shown, const QImage& picture, QPoint at, QRect part) {
    if (picture.isNull()) return QStringLiteral("no picture");
    const QRect area = part.isNull() ? picture.rect() : part & picture.rect();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QPoint on = QPoint(x, y) + at;
            if (!shown.rect().contains(on)) continue;
            if (shown.pixel(on) != picture.pixel(x, y))
                return QStringLiteral("(%1, %2) shows #%3, the picture #%4")
                    .arg(on.x()).arg(on.y()).arg(shown.pixel(on), 8, 16, QLatin1Char('0')).arg(picture.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    return {};
}

int countColour(const QImage& img, const QRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.valid(x, y) && qAlpha(img.pixel(x, y)) == 255 && (img.pixel(x, y) | 0xff000000u) == (colour | 0xff000000u))
                ++n;
    return n;
}

int countNear(const QImage& img, const QRect& r, QRgb colour) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!img.valid(x, y)) continue;
            const QRgb p = img.pixel(x, y);
            if (qAlpha(p) > 128 && std::abs(qRed(p) - qRed(colour)) < 60 && std::abs(qGreen(p) - qGreen(colour)) < 60 &&
                std::abs(qBlue(p) - qBlue(colour)) < 60)
                ++n;
        }
    return n;
}

bool blank(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0) return false;
    return true;
}

} // namespace page_checks
