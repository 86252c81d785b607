// What the pupil reads on every teaching page, in every state it shows (each help window, the
// details window, and each revision page after every press of "Continue"):
//   - a raised digit (of every size: the overlays' and the notes' smaller ones) stands clear of
//     the text around it: a clear column of ground between it and the glyph it raises, and no
//     other text touching it, smoothed fringes included (the mark after it, a descender of the
//     line above); and it stands raised: its foot at least 2 px above the foot of that glyph;
//   - a root's bar stands nearer the digits under it than the line above, and meets its sign;
//   - a working line ends inside its box, clear of the box's right border, and the boxes of a
//     column line up.
// The ink is measured as the labels draw it, each label alone, so that one label's glyphs can
// be told from another's where they meet.
#include "graphics/fonts.h"
#include "graphics/text_layout.h"
#include "support/page_checks.h"
#include "support/test_support.h"
#include "ui/tutorial/engine/page.h"
#include "ui/tutorial/engine/pages.h"

#include <QPainter>
#include <QRegularExpression>
#include <QtTest>
#include <climits>
#include <optional>

using namespace toolkit;
using namespace page_checks;

namespace {

// A pixel at least a quarter covered is ink, where a measure needs the body of a glyph (a
// line's end, the digits under a root's bar); a fainter one reads as ground.
constexpr int kInk = 64;
// A pixel of a glyph's smoothed fringe at least three sixteenths covered is seen: the pupil
// reads it as part of the glyph, so two glyphs whose seen pixels meet read as touching, and a
// glyph's foot is its lowest seen row. Fainter fringes show as ground.
constexpr int kSeen = 48;
// Two glyphs meeting only at a pixel's corner read as joined when both corner pixels are at
// least half covered.
constexpr int kFirm = 128;
// A raised digit's ink ends at least this many pixels above the foot of the glyph it raises.
constexpr int kRaise = 2;

// What one label draws, alone: its coverage on a clear image placed on the window at `at`.
struct Ink {
    QImage img;
    QPoint at;

    int alpha(int x, int y) const {
        const QPoint p = QPoint(x, y) - at;
        return img.valid(p) ? qAlpha(img.pixel(p)) : 0;
    }
    bool inked(int x, int y, int from = kInk) const { return alpha(x, y) >= from; }
    QRect rect() const { return QRect(at, img.size()); }
    // The box of the pixels covered at least `from`, on the window.
    QRect box(int from = kInk) const {
        QRect b;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) >= from) b |= QRect(at.x() + x, at.y() + y, 1, 1);
        return b;
    }
};

Ink blankInk(QRect r) {
    Ink ink{QImage(r.size(), QImage::Format_ARGB32_Premultiplied), r.topLeft()};
    ink.img.fill(Qt::transparent);
    return ink;
}

// A text label's glyphs and underline, drawn alone by the label's own paint code.
Ink labelInk(const Window& w, const TextLabel& label) {
    const QRect r = label.inkRect().adjusted(-2, -2, 2, 2);
    Ink ink = blankInk(r.translated(label.mapTo(&w, QPoint())));
    QPainter p(&ink.img);
    p.translate(-r.topLeft());  // label pixels
    label.paintText(p);
    return ink;
}

// One glyph of a label (character `at` of shown line `line`: a root sign, the letter a digit
// raises) drawn alone, at the same place and fraction of a pixel as the label draws it.
Ink glyphInk(const Window& w, const TextLabel& label, int line, int at) {
    const TextLabel::ShownLine l = label.shownLines()[static_cast<std::size_t>(line)];
    const QFont f = plainFont(label);
    const double x = l.x + text_layout::width(l.text.left(at), f);
    const QPoint corner(static_cast<int>(std::floor(x)) - 4, static_cast<int>(std::floor(l.baseline)) - 20);
    Ink ink = blankInk(QRect(label.mapTo(&w, corner), QSize(24, 28)));
    QPainter p(&ink.img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::black);
    text_layout::draw(p, l.text.mid(at, 1), f, x - corner.x(), l.baseline - corner.y(), 0);
    return ink;
}

std::vector<const TextLabel*> shownLabels(const Window& w) {
    std::vector<const TextLabel*> out;
    for (Control* c : w.controls())
        if (auto* l = dynamic_cast<const TextLabel*>(c); l && l->isVisible() && !l->text().trimmed().isEmpty())
            out.push_back(l);
    return out;
}

// A raised digit: one digit smaller than the text (the overlays' size 10, the notes' size 9),
// not underlined, left-aligned, and not the denominator of a fraction (a digit with an
// underlined numerator just above it).
bool raisedDigit(const Window& w, const TextLabel& l, const std::vector<const TextLabel*>& shown) {
    static const QRegularExpression digit(QStringLiteral("^\\d$"));
    if (!digit.match(l.text().trimmed()).hasMatch() || l.underline() || l.alignment() != Align::Left ||
        l.textSize() >= 12)
        return false;
    const QPoint at = l.mapTo(&w, QPoint());
    for (const TextLabel* o : shown) {
        const QPoint n = o->mapTo(&w, QPoint());
        if (o->underline() && at.y() - n.y() >= 6 && at.y() - n.y() <= 14 && std::abs(at.x() - n.x()) <= 16)
            return false;
    }
    return true;
}

QString idOf(const Window& w, const Control& c) { return w.className() + QLatin1Char('.') + c.name(); }

// What is off between a raised digit's ink and another label's, or empty: another label's ink in
// the column just before the digit (beside its ink), or the two touching where the pupil sees
// them: along a side where both are seen, or at a corner where both are firm. A `tight` digit
// stands no more than the least raise above the glyph it raises: there the raise wins, and the
// line above may meet the digit's upper half.
QString clearOf(const Ink& digit, const Ink& other, bool tight = false) {
    const QRect d = digit.box();
    const QRect seen = digit.box(kSeen);
    // Where the digit has no room to stand lower, the line above may meet its upper half.
    const int from = tight ? (seen.top() + seen.bottom()) / 2 + 1 : seen.top() - 1;
    if (!other.rect().intersects(seen.adjusted(-1, -1, 1, 1))) return {};
    for (int y = d.top(); y <= d.bottom(); ++y)
        if (other.inked(d.left() - 1, y))
            return QStringLiteral("ink in the column before it at (%1, %2)").arg(d.left() - 1).arg(y);
    for (int y = from; y <= seen.bottom() + 1; ++y)
        for (int x = seen.left() - 1; x <= seen.right() + 1; ++x) {
            if (!other.inked(x, y, kSeen)) continue;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!digit.inked(x + dx, y + dy, kSeen)) continue;
                    const bool side = dx == 0 || dy == 0;
                    if (side || std::min(other.alpha(x, y), digit.alpha(x + dx, y + dy)) >= kFirm)
                        return QStringLiteral("touching at (%1, %2)").arg(x).arg(y);
                }
        }
    return {};
}

// Faults, each told once, in the first state that shows it.
struct Faults {
    QStringList list;
    QSet<QString> told;
    void add(const QString& key, const QString& state, const QString& what) {
        if (told.contains(key)) return;
        told.insert(key);
        list << QStringLiteral("%1 (%2): %3").arg(key, state, what);
    }
    // Lists every fault; true when there is none.
    bool none() const {
        for (const QString& f : list) qWarning("%s", qPrintable(f));
        return list.isEmpty();
    }
};

// What one state of a page shows: its text labels and the ink of each.
struct Shown {
    std::vector<const TextLabel*> labels;
    std::vector<Ink> inks;
    explicit Shown(const Window& w) : labels(shownLabels(w)) {
        for (const TextLabel* l : labels) inks.push_back(labelInk(w, *l));
    }
};

// The glyph a raised digit raises, drawn alone, and the label it belongs to: the last glyph of
// another label that ends at most 6 pixels before the digit's ink (or a pixel into it), on a
// line whose glyphs stand from 4 pixels below the digit's foot to 8 above it, so the line the
// digit belongs to and not the line above.
struct RaisedGlyph {
    const TextLabel* label = nullptr;
    QChar c;
    Ink ink;
};
std::optional<RaisedGlyph> raisedGlyph(const Window& w, const Ink& digit, const Shown& shown, std::size_t self) {
    const QRect d = digit.box();
    if (d.isEmpty()) return {};
    const QRect near(d.left() - 12, d.top() - 12, 14, d.height() + 24);
    const TextLabel* bestLabel = nullptr;
    int bestLine = 0, bestAt = 0;
    double bestRight = -1e9;
    for (std::size_t j = 0; j < shown.labels.size(); ++j) {
        if (j == self || !shown.inks[j].rect().intersects(near)) continue;
        const TextLabel& label = *shown.labels[j];
        const QPoint origin = label.mapTo(&w, QPoint());
        const QFont f = plainFont(label);
        const QFontMetricsF fm(f);
        const auto lines = label.shownLines();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const double foot = origin.y() + lines[n].baseline - 1;  // the last row a letter covers
            if (foot - d.bottom() < -4 || foot - d.bottom() > 8) continue;
            for (qsizetype k = 0; k < lines[n].text.size(); ++k) {
                const QChar c = lines[n].text[k];
                if (c.isSpace()) continue;
                const double x = origin.x() + lines[n].x + text_layout::width(lines[n].text.left(k), f);
                const double right = x + fm.tightBoundingRect(QString(c)).right();
                if (right <= d.left() + 1 && right >= d.left() - 6 && right > bestRight) {
                    bestRight = right;
                    bestLabel = &label;
                    bestLine = static_cast<int>(n);
                    bestAt = static_cast<int>(k);
                }
            }
        }
    }
    if (!bestLabel) return {};
    return RaisedGlyph{bestLabel, bestLabel->shownLines()[static_cast<std::size_t>(bestLine)].text[bestAt],
                       glyphInk(w, *bestLabel, bestLine, bestAt)};
}

// Every raised digit that follows a glyph stands above it: its ink ends at least kRaise pixels
// above the foot of that glyph's ink.
void checkRaises(const Window& w, const QString& state, const Shown& shown, Faults& faults, QSet<QString>& checked) {
    for (std::size_t i = 0; i < shown.labels.size(); ++i) {
        if (!raisedDigit(w, *shown.labels[i], shown.labels)) continue;
        const std::optional<RaisedGlyph> raised = raisedGlyph(w, shown.inks[i], shown, i);
        if (!raised) continue;
        const QString id = idOf(w, *shown.labels[i]);
        checked.insert(id);
        const int foot = shown.inks[i].box(kSeen).bottom(), glyphFoot = raised->ink.box(kSeen).bottom();
        if (glyphFoot - foot < kRaise)
            faults.add(id, state, QStringLiteral("its ink ends at y %1, %2 px above the foot of the \"%3\" of %4 (y %5)")
                                      .arg(foot).arg(glyphFoot - foot).arg(raised->c).arg(raised->label->name()).arg(glyphFoot));
    }
}

void checkRaisedDigits(const Window& w, const QString& state, const Shown& shown, Faults& faults, QSet<QString>& checked) {
    for (std::size_t i = 0; i < shown.labels.size(); ++i) {
        if (!raisedDigit(w, *shown.labels[i], shown.labels)) continue;
        const QString id = idOf(w, *shown.labels[i]);
        checked.insert(id);
        if (shown.inks[i].box().isEmpty()) faults.add(id, state, QStringLiteral("draws no ink"));
        const std::optional<RaisedGlyph> raised = raisedGlyph(w, shown.inks[i], shown, i);
        const bool tight = raised && raised->ink.box(kSeen).bottom() - shown.inks[i].box(kSeen).bottom() == kRaise;
        for (std::size_t j = 0; j < shown.labels.size(); ++j) {
            if (j == i) continue;
            const QString fault = clearOf(shown.inks[i], shown.inks[j], tight);
            if (!fault.isEmpty())
                faults.add(id + QLatin1Char('/') + shown.labels[j]->name(), state,
                           QStringLiteral("against %1: %2").arg(shown.labels[j]->name(), fault));
        }
    }
}

void checkRootBars(const Window& w, const QString& state, const Shown& shown, Faults& faults, QSet<QString>& checked) {
    std::vector<Ink> signs;
    for (const TextLabel* l : shown.labels) {
        const auto lines = l->shownLines();
        for (std::size_t n = 0; n < lines.size(); ++n)
            for (qsizetype at = lines[n].text.indexOf(QStringLiteral("√")); at >= 0;
                 at = lines[n].text.indexOf(QStringLiteral("√"), at + 1))
                signs.push_back(glyphInk(w, *l, static_cast<int>(n), static_cast<int>(at)));
    }
    for (Control* c : w.controls()) {
        auto* shape = dynamic_cast<const LineShape*>(c);
        if (!shape || !shape->isVisible() || shape->line().y1() != shape->line().y2()) continue;
        const QLine l = shape->line().translated(shape->parentWidget()->mapTo(&w, QPoint()));
        const int y = l.y1(), x1 = std::min(l.x1(), l.x2()), x2 = std::max(l.x1(), l.x2());
        // A root's bar: a sign whose top lies at the bar's left end.
        const Ink* sign = nullptr;
        for (const Ink& s : signs) {
            const QRect b = s.box();
            if (!b.isEmpty() && std::abs(b.right() + 1 - x1) <= 3 && std::abs(b.top() - y) <= 3) sign = &s;
        }
        if (!sign) continue;
        const QString id = idOf(w, *shape);
        checked.insert(id);
        // The nearest ink under the bar's length and over it.
        int below = 99, above = 99;
        for (const Ink& ink : shown.inks)
            for (int x = x1 + 1; x <= x2; ++x)
                for (int k = 1; k < std::min(below, 13); ++k)
                    if (ink.inked(x, y + k)) below = k;
        for (const Ink& ink : shown.inks)
            for (int x = x1 + 1; x <= x2; ++x)
                for (int k = 1; k < std::min(above, 13); ++k)
                    if (ink.inked(x, y - k)) above = k;
        if (below >= above)
            faults.add(id, state, QStringLiteral("at y %1: digits %2 px below it, the line above %3 px above it")
                                      .arg(y).arg(below).arg(above));
        bool meets = false;
        for (int x = x1 - 1; x <= x2 + 1 && !meets; ++x)
            for (int dy = -1; dy <= 1 && !meets; ++dy) meets = sign->inked(x, y + dy);
        if (!meets)
            faults.add(id + QStringLiteral("/sign"), state, QStringLiteral("from (%1, %2), apart from its sign").arg(x1).arg(y));
    }
}

// Every line of text that starts in a bordered box ends at least two clear pixels before its
// right border.
void checkLinesInBoxes(const Window& w, const QString& state, const Shown& shown, Faults& faults, QSet<QString>& checked) {
    std::vector<std::pair<const RectangleShape*, QRect>> boxes;
    for (Control* c : w.controls())
        if (auto* r = dynamic_cast<const RectangleShape*>(c); r && r->isVisible() && r->borderColor().isValid())
            boxes.emplace_back(r, QRect(r->mapTo(&w, QPoint()), r->size()));
    for (std::size_t k = 0; k < shown.labels.size(); ++k) {
        const TextLabel& label = *shown.labels[k];
        const Ink& ink = shown.inks[k];
        const int lh = fonts::lineHeight(label.textStyle().font());
        const int top = label.mapTo(&w, QPoint()).y();
        const auto lines = label.shownLines();
        for (std::size_t n = 0; n < lines.size(); ++n) {
            if (lines[n].text.trimmed().isEmpty()) continue;
            // The line's ink from its x-height to its baseline, clear of the descenders of the
            // line above.
            const int to = top + static_cast<int>(lines[n].baseline);
            const int from = to - lh * 2 / 3;
            int left = INT_MAX, right = INT_MIN;
            for (int y = from; y <= to; ++y)
                for (int x = ink.at.x(); x < ink.at.x() + ink.img.width(); ++x)
                    if (ink.inked(x, y)) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            if (right == INT_MIN) continue;
            const QPoint start(left, (from + to) / 2);
            const std::pair<const RectangleShape*, QRect>* in = nullptr;
            for (const auto& b : boxes)
                if (b.second.contains(start) && (!in || b.second.width() < in->second.width())) in = &b;
            if (!in) continue;
            checked.insert(idOf(w, *in->first));
            const int clear = in->second.right() - 1 - right;  // columns between ink and border
            if (clear < 2)
                faults.add(idOf(w, label) + QStringLiteral(" line %1").arg(n), state,
                           QStringLiteral("\"%1\" ends %2 px before the border of %3")
                               .arg(lines[n].text.trimmed()).arg(clear).arg(in->first->name()));
        }
    }
}

// The bordered boxes of a help window's column (the same left edge) end at the same right edge,
// or plainly apart: right borders 1 to 3 pixels apart read as a column that does not line up.
void checkBoxColumns(const Window& w, const QString& state, Faults& faults) {
    if (tutorial::pageSpec(w.className())->kind != tutorial::PageKind::HelpWindow) return;
    std::vector<const RectangleShape*> boxes;
    for (Control* c : w.controls())
        if (auto* r = dynamic_cast<const RectangleShape*>(c); r && r->isVisible() && r->borderColor().isValid())
            boxes.push_back(r);
    for (const RectangleShape* a : boxes)
        for (const RectangleShape* b : boxes) {
            const QRect ra(a->mapTo(&w, QPoint()), a->size()), rb(b->mapTo(&w, QPoint()), b->size());
            const int apart = rb.right() - ra.right();
            if (ra.left() == rb.left() && apart >= 1 && apart <= 3)
                faults.add(idOf(w, *a) + QLatin1Char('/') + b->name(), state,
                           QStringLiteral("right border at x %1, %2 px left of that of %3 (x %4) in the column at x %5")
                               .arg(ra.right()).arg(apart).arg(b->name()).arg(rb.right()).arg(ra.left()));
        }
}

} // namespace

class PageTypographyTest : public QObject {
    Q_OBJECT

    // What the walk over every state found: the pages animate, so they are walked once.
    Faults digitFaults, raiseFaults, barFaults, boxFaults, columnFaults;
    QSet<QString> digitsChecked, raisesChecked, barsChecked, boxesChecked;

private slots:
    void initTestCase() {
        startPageTests(PicturesFrom::Build);
        QVERIFY(walkEveryState([&](const PageState& s) {
            const Shown shown(s.page);
            checkRaisedDigits(s.page, s.label(), shown, digitFaults, digitsChecked);
            checkRaises(s.page, s.label(), shown, raiseFaults, raisesChecked);
            checkRootBars(s.page, s.label(), shown, barFaults, barsChecked);
            checkLinesInBoxes(s.page, s.label(), shown, boxFaults, boxesChecked);
            checkBoxColumns(s.page, s.label(), columnFaults);
        }));
    }

    void raisedDigitsStandClearOfTheText() {
        QVERIFY(digitFaults.none());
        // The digits are found in every kind of row and size: overlays of the help windows, the
        // blue digits of a note and its smaller ones, the bold green digits of the revision pages.
        for (const char* id : {"HelpWindow1.StaticText3", "HelpWindow38.StaticText68", "HelpWindow38.StaticText63",
                               "HelpWindow36.StaticText27", "HelpWindow29.StaticText55", "Revision1.StaticText16",
                               "Revision9.StaticText49"})
            QVERIFY2(digitsChecked.contains(QLatin1String(id)), id);
    }

    void raisedDigitsStandAboveTheGlyphTheyRaise() {
        QVERIFY(raiseFaults.none());
        // "cm³" and "r²" of the help windows, the notes' smaller digits, a revision page's.
        for (const char* id : {"HelpWindow38.StaticText22", "HelpWindow30.StaticText29", "HelpWindow22.StaticText54",
                               "HelpWindow36.StaticText27", "HelpWindow29.StaticText55", "Revision1.StaticText16"})
            QVERIFY2(raisesChecked.contains(QLatin1String(id)), id);
    }

    void rootBarsStandNearerTheirDigitsThanTheLineAbove() {
        QVERIFY(barFaults.none());
        for (const char* id : {"HelpWindow3.Line1", "HelpWindow23.Line2", "HelpWindow28.Line1", "HelpWindow29.Line1",
                               "HelpWindow30a.Line1", "Revision8.Line1", "Revision8.Line2", "HelpWindow31.Line1",
                               "HelpWindow34.Line1", "HelpWindow35.Line2"})
            QVERIFY2(barsChecked.contains(QLatin1String(id)), id);
    }

    // "(Answer)" and "(Ans.)" read whole, inside their boxes.
    void linesEndInsideTheirBoxes() {
        QVERIFY(boxFaults.none());
        // The boxes of the long answer lines, and a box of a revision page.
        for (const char* id : {"HelpWindow9.Rectangle5", "HelpWindow13.Rectangle7", "HelpWindow31.Rectangle4",
                               "HelpWindow32.Rectangle4", "HelpWindow30a.Rectangle4", "Revision8.Rectangle3"})
            QVERIFY2(boxesChecked.contains(QLatin1String(id)), id);
    }

    void boxesOfAColumnLineUp() { QVERIFY(columnFaults.none()); }

    void cleanupTestCase() { QVERIFY(testing_support::closeEveryWindow()); }
};

QTEST_MAIN(PageTypographyTest)
#include "test_page_typography.moc"
