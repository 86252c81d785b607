#include "graphics/text_layout.h"

#include "graphics/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace text_layout {
namespace {

QString normalised(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

// Wraps one paragraph (no line breaks in it). Each word and each run of blanks is shaped once;
// a line's width is the sum of its pieces' advances (the fonts are used without kerning, so
// that sum is the advance of the line as one text).
void wrapParagraph(const QString& para, const QFontMetricsF& fm, double wrapWidth, QStringList& out) {
    if (wrapWidth <= 0 || para.isEmpty()) {
        out << para;
        return;
    }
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
                lineWidth += fm.horizontalAdvance(para.mid(i, j - i));
                i = j;
                lastBreak = i;
                continue;
            }
            // Extend through the word and test its end (trailing blanks never count).
            int j = i;
            while (j < n && para[j] != QLatin1Char(' ')) ++j;
            const double w = lineWidth + fm.horizontalAdvance(para.mid(i, j - i));
            if (w > wrapWidth) {
                if (lastBreak > start) {
                    end = lastBreak;
                } else {
                    // A single word wider than the line: break it between characters.
                    int k = i + 1;
                    while (k < j && fm.horizontalAdvance(para.mid(start, k + 1 - start)) <= wrapWidth) ++k;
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
    const QFontMetricsF fm(font);
    QStringList out;
    QString t = normalised(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList paras = t.split(QLatin1Char('\r'));
    for (const QString& p : paras) wrapParagraph(p, fm, wrapWidth, out);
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
    return QFontMetricsF(font).horizontalAdvance(normalised(text));
}

int height(const QString& text, const QFont& font, double wrapWidth) {
    return static_cast<int>(lines(text, font, wrapWidth).size()) * fonts::lineHeight(font);
}

void draw(QPainter& painter, const QString& text, const QFont& font, double x, double y,
          double wrapWidth) {
    painter.save();
    painter.setFont(font);
    const int lh = fonts::lineHeight(font);
    const QStringList ls = lines(text, font, wrapWidth);
    for (int i = 0; i < ls.size(); ++i) painter.drawText(QPointF(x, y + i * lh), ls[i]);
    painter.restore();
}

} // namespace text_layout
