#pragma once
// Plain text as the program lays it out, on screen, when measuring and on paper alike:
// carriage return (character 13) breaks a line, words wrap at blanks within the width,
// runs of blanks are kept, a tab counts as one blank, and lines lie one pixel size apart.
#include <QFont>
#include <QRectF>
#include <QString>
#include <QStringList>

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

} // namespace text_layout
