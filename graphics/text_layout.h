#pragma once
// Plain text as the program lays it out, on screen, when measuring and on paper alike:
// carriage return (character 13) breaks a line, words wrap at blanks within the width,
// runs of blanks are kept, a tab counts as one blank, and lines lie one pixel size apart.
#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class QPainter;

namespace text_layout {

// The lines of `text` wrapped at `wrapWidth` pixels (0 or less: no wrapping).
QStringList lines(const QString& text, const QFont& font, double wrapWidth);

// Width of one line of text in pixels.
double width(const QString& text, const QFont& font);

// The box of the glyphs' ink of one line of text whose baseline starts at (0, 0), as the font's
// metrics measure it; remembered for the lines met lately (labels measure the same lines each
// time they are built, laid out or shown).
QRectF inkBounds(const QString& line, const QFont& font);

// Height of text wrapped at `wrapWidth`: its number of lines times the line height.
// An empty text is one line high.
int height(const QString& text, const QFont& font, double wrapWidth);

// Draws text with the first baseline at (x, y), wrapped at `wrapWidth` (0: not wrapped).
void draw(QPainter& painter, const QString& text, const QFont& font, double x, double y,
          double wrapWidth);

// Texts of one colour gathered to be drawn together, as draw() would draw them and in the order
// given: each stretch of texts in one font one run of glyphs, its underlines after its glyphs.
// A printed page then holds the same glyphs in the same places with far less around them.
class GlyphBatch {
public:
    // Gathers the text, its first baseline at (x, y), wrapped at `wrapWidth`; false, with
    // nothing gathered, when the batch holds texts of another colour or some line is not made
    // of the font's own glyphs (draw() lays such a text out with the text engine).
    bool add(const QString& text, const QFont& font, const QColor& colour, double x, double y,
             double wrapWidth);
    bool isEmpty() const { return runs_.empty(); }
    const QColor& colour() const { return colour_; }
    // Draws what is gathered in the painter's coordinates and colour, and forgets it.
    void draw(QPainter& painter);

private:
    struct Run {
        QRawFont font;
        QList<quint32> glyphIndexes;
        QList<QPointF> places;
        std::vector<QLineF> underlines;
    };
    std::vector<Run> runs_;
    QColor colour_;
};

} // namespace text_layout
