#include "graphics/text_layout.h"

#include "graphics/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <array>
#include <memory>

namespace text_layout {
namespace {

QString normalised(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

// The advance of each character of a font, measured once. The program's fonts are used
// without kerning and without the shaper, so the advance of a Latin text is the sum of its
// characters' own advances, exactly: each advance is a whole number of 64ths of a pixel, and
// such sums are exact in a double. Measuring a text is then a table look-up per character
// instead of a text engine built and run for it. Texts with any other character (another
// script, a combining mark, a control or format character) and fonts that kern, shape or
// space their letters are measured by the font metrics as before.
class Advances {
public:
    explicit Advances(const QFont& font) : fm_(font), perCharacter_(standsAlone(font)) { latin_.fill(-1); }

    double of(QStringView text) {
        if (perCharacter_) {
            double sum = 0;
            bool alone = true;
            for (const QChar c : text) {
                const double a = advance(c);
                if (a < 0) {
                    alone = false;
                    break;
                }
                sum += a;
            }
            if (alone) return sum;
        }
        return fm_.horizontalAdvance(text.toString());
    }

private:
    static bool standsAlone(const QFont& f) {
        return !f.kerning() && (f.styleStrategy() & QFont::PreferNoShaping) && f.letterSpacing() == 0 &&
               f.wordSpacing() == 0 && f.capitalization() == QFont::MixedCase;
    }
    // A character laid out on its own as it is inside a text: Latin or common to all scripts
    // (one font engine for the whole text), and neither a mark, a control, a format character
    // nor half of a surrogate pair.
    static bool alone(QChar c) {
        if (c.script() > QChar::Script_Latin) return false;
        switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Other_PrivateUse:
        case QChar::Other_NotAssigned:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            return false;
        default:
            return true;
        }
    }
    // The character's advance, or -1 when it does not stand alone.
    double advance(QChar c) {
        const char16_t u = c.unicode();
        if (u < latin_.size()) {
            double& a = latin_[u];
            if (a == -1) a = measured(c);
            return a;
        }
        if (const auto hit = other_.constFind(u); hit != other_.constEnd()) return *hit;
        const double a = measured(c);
        other_.insert(u, a);
        return a;
    }
    double measured(QChar c) const { return alone(c) ? fm_.horizontalAdvance(QString(c)) : -2; }

    QFontMetricsF fm_;
    bool perCharacter_;
    std::array<double, 256> latin_;
    QHash<char16_t, double> other_;
};

Advances& advancesOf(const QFont& font) {
    // Few fonts are used in a run; each keeps its table. Bounded, and emptied when full.
    static QHash<QFont, std::shared_ptr<Advances>> tables;
    if (const auto hit = tables.constFind(font); hit != tables.constEnd()) return **hit;
    if (tables.size() >= 64) tables.clear();
    return **tables.insert(font, std::make_shared<Advances>(font));
}

// Wraps one paragraph (no line breaks in it). A line's width is the sum of its pieces'
// advances (words and runs of blanks).
void wrapParagraph(const QString& para, Advances& adv, double wrapWidth, QStringList& out) {
    if (wrapWidth <= 0 || para.isEmpty()) {
        out << para;
        return;
    }
    const QStringView view(para);
    const int n = static_cast<int>(para.size());
    int start = 0;
    while (start < n) {
        int lastBreak = -1;  // index just after a run of blanks inside the line
        int i = start;
        int end = n;
        double lineWidth = 0;  // advance of para[start, i)
        while (i < n) {
            if (para[i] == QLatin1Char(' ')) {
                int j = i;
                while (j < n && para[j] == QLatin1Char(' ')) ++j;
                lineWidth += adv.of(view.sliced(i, j - i));
                i = j;
                lastBreak = i;
                continue;
            }
            // Extend through the word and test its end (trailing blanks never count).
            int j = i;
            while (j < n && para[j] != QLatin1Char(' ')) ++j;
            const double w = lineWidth + adv.of(view.sliced(i, j - i));
            if (w > wrapWidth) {
                if (lastBreak > start) {
                    end = lastBreak;
                } else {
                    // A single word wider than the line: break it between characters.
                    int k = i + 1;
                    while (k < j && adv.of(view.sliced(start, k + 1 - start)) <= wrapWidth) ++k;
                    end = std::max(k, start + 1);
                }
                break;
            }
            lineWidth = w;
            i = j;
        }
        out << para.mid(start, end - start);
        start = end;
    }
}

// The laid-out lines of the texts met lately: labels repaint the same texts over and over,
// and the sums and the report measure them again. Bounded, and emptied when full.
struct LayoutKey {
    QString text;
    QString family;
    int pixelSize;
    bool bold;
    bool italic;
    bool kerning;
    double wrapWidth;
    bool operator==(const LayoutKey&) const = default;
};
size_t qHash(const LayoutKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.text, k.family, k.pixelSize, k.bold, k.italic, k.kerning, k.wrapWidth);
}

QHash<LayoutKey, QStringList>& layoutCache() {
    static QHash<LayoutKey, QStringList> cache;
    return cache;
}

QStringList wrapText(const QString& text, const QFont& font, double wrapWidth) {
    Advances& adv = advancesOf(font);
    QStringList out;
    QString t = normalised(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList paras = t.split(QLatin1Char('\r'));
    for (const QString& p : paras) wrapParagraph(p, adv, wrapWidth, out);
    return out;
}

} // namespace

QStringList lines(const QString& text, const QFont& font, double wrapWidth) {
    // Without wrapping and line breaks there is nothing to lay out.
    if (wrapWidth <= 0 && !text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')) &&
        !text.contains(QLatin1Char('\t')))
        return {text};
    const LayoutKey key{text, font.family(), font.pixelSize(), font.bold(), font.italic(), font.kerning(), wrapWidth};
    auto& cache = layoutCache();
    if (const auto hit = cache.constFind(key); hit != cache.constEnd()) return *hit;
    if (cache.size() >= 4096) cache.clear();
    QStringList out = wrapText(text, font, wrapWidth);
    cache.insert(key, out);
    return out;
}

double width(const QString& text, const QFont& font) {
    return advancesOf(font).of(normalised(text));
}

QRectF inkBounds(const QString& line, const QFont& font) {
    static QHash<std::pair<QFont, QString>, QRectF> measured;
    std::pair<QFont, QString> key{font, line};
    if (const auto hit = measured.constFind(key); hit != measured.constEnd()) return *hit;
    if (measured.size() >= 4096) measured.clear();
    const QRectF r = QFontMetricsF(font).boundingRect(line);
    measured.insert(std::move(key), r);
    return r;
}

int height(const QString& text, const QFont& font, double wrapWidth) {
    return static_cast<int>(lines(text, font, wrapWidth).size()) * fonts::lineHeight(font);
}

void draw(QPainter& painter, const QString& text, const QFont& font, double x, double y,
          double wrapWidth) {
    // Only the font changes, and is set back: a whole save and restore of the painter would
    // make a printed page repeat its pen and brush before and after every text.
    const QFont before = painter.font();
    painter.setFont(font);
    const int lh = fonts::lineHeight(font);
    const QStringList ls = lines(text, font, wrapWidth);
    for (int i = 0; i < ls.size(); ++i) painter.drawText(QPointF(x, y + i * lh), ls[i]);
    painter.setFont(before);
}

} // namespace text_layout
