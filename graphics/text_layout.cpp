#include "graphics/text_layout.h"

#include "graphics/fonts.h"

#include <QFontMetricsF>
#include <QPainter>

namespace text_layout {
namespace {

QString normalised(const QString& text) {
    QString t = text;
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return t;
}

// Wraps one paragraph (no line breaks in it).
void wrapParagraph(const QString& para, const QFontMetricsF& fm, double wrapWidth, QStringList& out) {
    if (wrapWidth <= 0 || para.isEmpty()) {
        out << para;
        return;
    }
    int start = 0;
    const int n = static_cast<int>(para.size());
    while (start < n) {
        // Find the longest prefix that fits (trailing blanks do not count against the width).
        int lastBreak = -1;  // index just after a run of blanks inside the line
        int i = start;
        int end = n;
        while (i < n) {
            if (para[i] == QLatin1Char(' ')) {
                while (i < n && para[i] == QLatin1Char(' ')) ++i;
                lastBreak = i;
                continue;
            }
            // Extend through the word and test its end.
            int j = i;
            while (j < n && para[j] != QLatin1Char(' ')) ++j;
            const double w = fm.horizontalAdvance(para.mid(start, j - start));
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
            i = j;
        }
        out << para.mid(start, end - start);
        start = end;
    }
}

} // namespace

QStringList lines(const QString& text, const QFont& font, double wrapWidth) {
    const QFontMetricsF fm(font);
    QStringList out;
    QString t = normalised(text);
    t.replace(QLatin1String("\r\n"), QLatin1String("\r"));
    t.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    const QStringList paras = t.split(QLatin1Char('\r'));
    for (const QString& p : paras) wrapParagraph(p, fm, wrapWidth, out);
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
