#include "page_checks.h"

#include "graphics/text_layout.h"
#include "tutorial/chain.h"
#include "ui/main_window/window1.h"

#include <QtTest>
#include <algorithm>
#include <cmath>

using namespace toolkit;

namespace page_checks {

Window* page(const QString& name) { return registry::findByClassName(name); }

QStringList openPages() {
    QStringList out;
    for (const QString& name : tutorial::chain::allPages())
        if (page(name)) out << name;
    return out;
}

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeAll() {
    for (const QString& name : openPages()) page(name)->Close();
    settle();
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

void push(const QString& pageName, const char* button) {
    Window* w = page(pageName);
    QVERIFY2(w, qPrintable(pageName));
    auto& b = w->get<PushButton>(QString::fromLatin1(button));
    QVERIFY2(!b.isHidden(), qPrintable(pageName + QLatin1Char('.') + QLatin1String(button)));
    QTest::mouseClick(&b, Qt::LeftButton);
    settle();
}

void tick(std::initializer_list<int> topics) {
    auto& main = *find<Window1>();
    for (int k = 1; k <= 10; ++k) {
        const bool on = std::find(topics.begin(), topics.end(), k) != topics.end();
        main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(on);
    }
}

QPoint windowPos(const Window& w, const char* name) {
    QWidget* c = w.findControl(QString::fromLatin1(name))->widget();
    return c->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
}

Span spanOf(const Window& w, const char* labelName, int line, const QString& piece, int from) {
    const auto& label = w.get<TextLabel>(QString::fromLatin1(labelName));
    const auto lines = label.shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    const auto& l = lines[static_cast<std::size_t>(line)];
    const auto at = l.text.indexOf(piece, from);
    if (at < 0) return {};
    TextStyle plain = label.textStyle();
    plain.underline = false;
    const QFont f = plain.font();
    const QPoint origin = windowPos(w, labelName);
    Span s;
    s.start = origin.x() + l.x + text_layout::width(l.text.left(at), f);
    s.end = origin.x() + l.x + text_layout::width(l.text.left(at + piece.size()), f);
    s.baseline = origin.y() + l.baseline;
    s.lineTop = origin.y() + 12.0 * line;
    return s;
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
    const Span a = spanOf(w, host, line, after, gapFrom);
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
