#include "page_checks.h"

#include "graphics/text_layout.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace page_checks {

Window* page(const QString& name) { return registry::findByClassName(name); }

QStringList openPages() {
    QStringList out;
    const QStringList tour = tutorial::chain::allPages();
    for (const QString& name : tour)
        if (page(name)) out << name;
    for (const QString& name : tutorial::pageNames())
        if (!tour.contains(name) && page(name)) out << name;
    return out;
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeAll() {
    for (const QString& name : openPages()) page(name)->Close();
    settle();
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

void tick(const std::vector<int>& topics) {
    auto& main = *find<Window1>();
    for (int k = 1; k <= 10; ++k) {
        const bool on = std::find(topics.begin(), topics.end(), k) != topics.end();
        main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(on);
    }
}

QPoint windowPos(const Window& w, const QString& name) {
    QWidget* c = w.findControl(name)->widget();
    return c->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
}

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

// A text written with @N@ for a run of N blanks, as the long runs are counted in the
// documentation, expanded to the text itself.
QString expand(const char* utf8) {
    QString s = QString::fromUtf8(utf8);
    static const QRegularExpression run(QStringLiteral("@(\\d+)@"));
    for (auto m = run.match(s); m.hasMatch(); m = run.match(s))
        s.replace(m.capturedStart(), m.capturedLength(), QString(m.captured(1).toInt(), QLatin1Char(' ')));
    return s;
}

// Opens the page afresh (closing whatever tutorial page is open) and returns it.
Window& fresh(const QString& name) {
    closeAll();
    tutorial::openPage(name);
    return *page(name);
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
std::pair<double, double> inkOf(const Window& w, const QString& overlay) {
    const auto& label = w.get<TextLabel>(overlay);
    const auto lines = label.shownLines();
    const auto& l = lines.front();
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QFont f = plain.font();
    const int lead = static_cast<int>(l.text.size() - QString(l.text).remove(QRegularExpression(QStringLiteral("^ +"))).size());
    const QString core = l.text.trimmed();
    const double x0 = windowPos(w, overlay).x() + l.x + text_layout::width(l.text.left(lead), f);
    return {x0, x0 + text_layout::width(core, f)};
}

QString checkOnBlanks(const Window& w, const OnBlanks& o) {
    const Span b = blanksAfter(w, QString::fromLatin1(o.host), o.line, QString::fromUtf8(o.anchor), o.nth);
    if (!b.found) {
        QStringList lines;
        for (const auto& l : w.get<TextLabel>(QString::fromLatin1(o.host)).shownLines()) lines << l.text;
        return QStringLiteral("no anchor on the line; the lines are: ") + lines.join(QLatin1Char('|'));
    }
    const auto [x0, x1] = inkOf(w, QString::fromLatin1(o.overlay));
    const int top = windowPos(w, QString::fromLatin1(o.overlay)).y();
    // Glyphs inside the blanks (a pixel of slack each side), the box near the line's height.
    if (x0 < b.start - 1 || x1 > b.end + 1 || top < b.lineTop - 9 || top > b.lineTop + 9)
        return QStringLiteral("glyphs %1..%2 top %3; blanks %4..%5 line top %6")
            .arg(x0).arg(x1).arg(top).arg(b.start).arg(b.end).arg(b.lineTop);
    return {};
}

QString checkAfter(const Window& w, const After& a) {
    const Span s = spanOf(w, QString::fromLatin1(a.host), a.line, QString::fromUtf8(a.before));
    if (!s.found) {
        QStringList lines;
        for (const auto& l : w.get<TextLabel>(QString::fromLatin1(a.host)).shownLines()) lines << l.text;
        return QStringLiteral("no such text on the line; the lines are: ") + lines.join(QLatin1Char('|'));
    }
    const QPoint at = windowPos(w, QString::fromLatin1(a.overlay));
    if (std::abs(at.x() - s.end) > 2.5 || at.y() > s.lineTop || at.y() < s.lineTop - 4)
        return QStringLiteral("overlay at %1,%2; text ends at %3, line top %4").arg(at.x()).arg(at.y()).arg(s.end).arg(s.lineTop);
    return {};
}

// A root's bar over the digits after its sign: from the top of the sign to the digits' end,
// above them.
QString checkBar(const Window& w, const char* bar, const char* host, int line, const char* digits) {
    const Span s = spanOf(w, QString::fromLatin1(host), line, QString::fromUtf8(digits));
    if (!s.found) return QStringLiteral("no digits");
    const auto& shape = w.get<LineShape>(QString::fromLatin1(bar));
    const QPoint origin = shape.parentWidget()->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
    const QLine l = shape.line().translated(origin);
    const QFontMetricsF fm(w.get<TextLabel>(QString::fromLatin1(host)).textStyle().font());
    const bool spans = std::abs(l.x1() - s.start) <= 2.0 && std::abs(l.x2() - s.end) <= 2.0;
    // Level with the digits' tops or a little above them, never down into them.
    const bool above = l.y1() <= s.baseline - fm.capHeight() + 1 && l.y1() >= s.baseline - fm.capHeight() - 4;
    const QString where = QStringLiteral("bar %1..%2 at %3; digits %4..%5, baseline %6")
                              .arg(l.x1()).arg(l.x2()).arg(l.y1()).arg(s.start).arg(s.end).arg(s.baseline);
    if (!spans || !above) return where;
    // The bar and the sign read as one: the bar starts where the sign's rising stroke ends, at
    // the top of the sign's ink (the last "√" before the digits).
    const QString t = w.get<TextLabel>(QString::fromLatin1(host)).shownLines()[static_cast<std::size_t>(line)].text;
    const int at = static_cast<int>(t.lastIndexOf(QStringLiteral("√"), t.indexOf(QString::fromUtf8(digits))));
    const Span sign = spanAt(w, QString::fromLatin1(host), line, at, 1);
    const std::optional<QPoint> top = rootSignTop(w, QString::fromLatin1(host), sign, s.baseline);
    if (!top) return where + QStringLiteral("; the sign shows no ink");
    if (std::abs(l.x1() - top->x()) > 1 || l.y1() != top->y())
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

void checkExponent(const Window& w, const char* overlay, const char* host, int line, const QString& before) {
    const Span s = spanOf(w, host, line, before);
    QVERIFY2(s.end > 0, qPrintable(QStringLiteral("\"%1\" on line %2 of %3").arg(before).arg(line).arg(host)));
    const QPoint at = windowPos(w, overlay);
    QVERIFY2(std::abs(at.x() - s.end) <= 2.0,
             qPrintable(QStringLiteral("%1 at %2, text ends at %3").arg(overlay).arg(at.x()).arg(s.end)));
    QVERIFY2(at.y() <= s.lineTop && at.y() >= s.lineTop - 3,
             qPrintable(QStringLiteral("%1 top %2, line top %3").arg(overlay).arg(at.y()).arg(s.lineTop)));
    // And the blank it covers is a blank of the text.
    const auto& label = w.get<TextLabel>(QString::fromLatin1(host));
    const QString text = label.shownLines()[static_cast<std::size_t>(line)].text;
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
    // On the window as drawn: a row of ink at least 4 pixels wide between the digits.
    const QImage img = w.grab().toImage();
    const QColor ink = one.textColor();
    auto dark = [&](int x, int y) {
        const QColor p = img.pixelColor(x, y);
        return std::abs(p.red() - ink.red()) < 80 && std::abs(p.green() - ink.green()) < 80 &&
               std::abs(p.blue() - ink.blue()) < 80;
    };
    int longest = 0;
    for (int y = top.y() + one.firstBaseline() - 1; y <= bottom.y() + 1; ++y) {
        int run = 0;
        for (int x = top.x() - 1; x <= top.x() + 9; ++x) {
            run = dark(x, y) ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    QVERIFY2(longest >= 4, qPrintable(where + QStringLiteral(": no fraction bar drawn")));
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
