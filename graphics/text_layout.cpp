#include "graphics/text_layout.h"

#include "graphics/fonts.h"

#include <QFontMetricsF>
#include <QHash>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>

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
// space their letters are measured by the font metrics as before. For drawing, the table also
// keeps each character's own glyph, so that a line is drawn as a run of glyphs at known places.
class Advances {
public:
    explicit Advances(const QFont& font) : font_(font), fm_(font), perCharacter_(standsAlone(font)) {}

    // The font's face at its size, whose glyphs the runs are made of.
    const QRawFont& rawFont() {
        if (!rawRead_) {
            rawRead_ = true;
            raw_ = QRawFont::fromFont(font_);
        }
        return raw_;
    }

    // Appends the glyphs of `line`, their places on a baseline that starts at `origin`, and
    // returns the line's width; -1 with nothing appended when some character is not drawn
    // from the font's own glyph on its own (the text engine lays such a line out).
    double appendGlyphs(QStringView line, QPointF origin, QList<quint32>& glyphIndexes, QList<QPointF>& places) {
        if (!perCharacter_) return -1;
        for (const QChar c : line)
            if (!glyph(c)) return -1;
        // Places as the text engine makes them: the start in 64ths of a pixel, then each
        // glyph's advance (a whole number of 64ths) added exactly.
        const double x0 = std::round(origin.x() * 64) / 64;
        const double y = std::round(origin.y() * 64) / 64;
        double x = 0;
        glyphIndexes.reserve(glyphIndexes.size() + line.size());
        places.reserve(places.size() + line.size());
        for (const QChar c : line) {
            const Glyph g = *glyph(c);
            glyphIndexes.append(g.index);
            places.append(QPointF(x0 + x, y));
            x += g.advance;
        }
        return x;
    }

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
    struct Glyph {
        quint32 index;
        double advance;
    };
    // What is known of one character in the font, each part found when first asked for.
    struct Character {
        double measure = kNotRead;     // its advance as the font metrics measure it; -2: not alone
        quint32 glyph = kNoGlyphRead;  // its own glyph in the font's face; 0: none
        double glyphAdvance = 0;       // that glyph's advance
    };
    static constexpr double kNotRead = -1;
    static constexpr quint32 kNoGlyphRead = ~quint32(0);
    Character& character(char16_t u) { return u < latin_.size() ? latin_[u] : other_[u]; }

    // The character's advance, or a negative number when it does not stand alone.
    double advance(QChar c) {
        Character& ch = character(c.unicode());
        if (ch.measure == kNotRead) ch.measure = alone(c) ? fm_.horizontalAdvance(QString(c)) : -2;
        return ch.measure;
    }

    // A character's own glyph in the font and its advance, when the character is drawn on its
    // own from the font: it stands alone or is a Greek letter (π), and the font has it. The
    // text engine draws such a character with the font's own glyph whatever its script (but
    // underlines a text of two scripts piece by piece: underlined, Greek goes to the engine).
    std::optional<Glyph> glyph(QChar c) {
        Character& ch = character(c.unicode());
        if (ch.glyph == kNoGlyphRead) {
            ch.glyph = 0;
            const QRawFont& raw = rawFont();
            const bool greek = c.script() == QChar::Script_Greek && c.isLetter() && !font_.underline();
            quint32 index = 0;
            int n = 1;
            QPointF a;
            if ((alone(c) || greek) && c.unicode() >= 32 && raw.isValid() &&
                raw.glyphIndexesForChars(&c, 1, &index, &n) && n == 1 && index &&
                raw.advancesForGlyphIndexes(&index, &a, 1)) {
                ch.glyph = index;
                ch.glyphAdvance = a.x();
            }
        }
        if (!ch.glyph) return std::nullopt;
        return Glyph{ch.glyph, ch.glyphAdvance};
    }

    QFont font_;
    QFontMetricsF fm_;
    bool perCharacter_;
    std::array<Character, 256> latin_;
    QHash<char16_t, Character> other_;
    bool rawRead_ = false;
    QRawFont raw_;
};

Advances& advancesOf(const QFont& font) {
    // Few fonts are used in a run; each keeps its table. Bounded, and emptied when full; never
    // destroyed, as a font must not outlive the application object's font machinery at exit.
    static auto& tables = *new QHash<QFont, std::shared_ptr<Advances>>;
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
    static auto& measured = *new QHash<std::pair<QFont, QString>, QRectF>;  // never destroyed, as above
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

namespace {

// The underline the painter draws under a text, drawn for a line drawn as glyphs: the same
// line, pen and place (the font's underline position rounded down the page, kept within its
// descent).
QLineF underlineOf(const QRawFont& font, QPointF origin, double width) {
    const double offset = font.underlinePosition();
    double below = std::ceil(offset) + 0.5;
    if (offset <= font.descent()) below = std::min(below, font.descent() - 0.5);
    const double y = origin.y() + below;
    return {std::floor(origin.x()), y, std::floor(origin.x() + width), y};
}

QPen underlinePen(QPen pen, const QRawFont& font) {
    pen.setStyle(Qt::SolidLine);
    pen.setWidthF(font.lineThickness());
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void drawUnderlines(QPainter& painter, const QRawFont& font, const std::vector<QLineF>& underlines) {
    if (underlines.empty()) return;
    const QPen pen = painter.pen();
    const QBrush brush = painter.brush();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(underlinePen(pen, font));
    for (const QLineF& line : underlines) painter.drawLine(line);
    painter.setPen(pen);
    painter.setBrush(brush);
}

// Fonts drawn as glyphs carry no decoration but an underline.
bool drawnAsGlyphs(const QFont& font) { return !font.strikeOut() && !font.overline(); }

} // namespace

void draw(QPainter& painter, const QString& text, const QFont& font, double x, double y,
          double wrapWidth) {
    // A text of the font's own glyphs is drawn as runs of them at the places the font's
    // advances give: the same glyphs in the same places as the text engine would draw, without
    // laying the lines out again.
    GlyphBatch glyphs;
    if (glyphs.add(text, font, painter.pen().color(), x, y, wrapWidth)) {
        glyphs.draw(painter);
        return;
    }
    // Only the font changes, and is set back: a whole save and restore of the painter would
    // make a printed page repeat its pen and brush before and after every text.
    const QFont before = painter.font();
    painter.setFont(font);
    const int lh = fonts::lineHeight(font);
    const QStringList ls = lines(text, font, wrapWidth);
    for (int i = 0; i < ls.size(); ++i) painter.drawText(QPointF(x, y + i * lh), ls[i]);
    painter.setFont(before);
}

bool GlyphBatch::add(const QString& text, const QFont& font, const QColor& colour, double x, double y,
                     double wrapWidth) {
    if (!drawnAsGlyphs(font) || (!isEmpty() && colour != colour_)) return false;
    const QStringList ls = lines(text, font, wrapWidth);
    Advances& adv = advancesOf(font);
    const QRawFont& raw = adv.rawFont();
    if (!raw.isValid()) return false;
    auto run = runs_.empty() || runs_.back().font != raw ? runs_.end() : runs_.end() - 1;
    const bool fresh = run == runs_.end();
    if (fresh) run = runs_.insert(runs_.end(), Run{raw, {}, {}, {}});
    const qsizetype glyphsBefore = run->glyphIndexes.size();
    const size_t underlinesBefore = run->underlines.size();
    const int lh = fonts::lineHeight(font);
    for (int i = 0; i < ls.size(); ++i) {
        if (ls[i].isEmpty()) continue;
        const QPointF origin(x, y + i * lh);
        const double w = adv.appendGlyphs(ls[i], origin, run->glyphIndexes, run->places);
        if (w < 0) {  // not all of it can be gathered: take back what this text added
            if (fresh) {
                runs_.erase(run);
            } else {
                run->glyphIndexes.resize(glyphsBefore);
                run->places.resize(glyphsBefore);
                run->underlines.resize(underlinesBefore);
            }
            return false;
        }
        if (font.underline()) run->underlines.push_back(underlineOf(raw, origin, w));
    }
    if (fresh && run->glyphIndexes.isEmpty() && run->underlines.empty()) runs_.erase(run);
    if (!isEmpty()) colour_ = colour;
    return true;
}

void GlyphBatch::draw(QPainter& painter) {
    for (const Run& r : runs_) {
        if (!r.glyphIndexes.isEmpty()) {
            QGlyphRun run;
            run.setRawFont(r.font);
            run.setGlyphIndexes(r.glyphIndexes);
            run.setPositions(r.places);
            painter.drawGlyphRun(QPointF(0, 0), run);
        }
        drawUnderlines(painter, r.font, r.underlines);
    }
    runs_.clear();
}

} // namespace text_layout
