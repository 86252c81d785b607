#pragma once
// Figures as data: a drawing list is the pen changes and shapes a figure is made of, in order,
// in the drawing area's pixels. One list serves both ways a page draws:
//   - a base figure, painted by the area's paint handler at every paint (PageSpec::canvas1,
//     PageSpec::canvas2), under the ink;
//   - a reveal step's drawing, put once on the area's retained ink (drawOn("Canvas1", {...})),
//     where it stays through every paint until a repaint the page asks for clears it. The
//     paint handler does not draw it again.
// The pen changes persist along the list and, on the ink, from one step to the next: a step
// that draws text without setting the font draws it in whatever font the last step left, as a
// drawing area's own context does.
//
//   drawOn("Canvas2", {
//       draw::colour(kBrown), draw::font({"Times", 14, true}),
//       draw::line(10, 20, 110, 20),
//       draw::fillPolygon({{10, 20}, {40, 80}, {60, 20}}),
//       draw::text("5 cm", 50, 95),
//       draw::picture(&Pictures::Cone2, 0, 0),
//   })
#include "graphics/drawing_context.h"
#include "graphics/picture.h"
#include "ui/toolkit/layout.h"

#include <QColor>
#include <QPoint>
#include <vector>

namespace tutorial {

struct Draw {
    enum class Op { Colour, Font, Face, Pen, Line, Rect, FillRect, Oval, FillOval, Polygon, FillPolygon, Text, Picture };
    Op op = Op::Line;
    int x = 0, y = 0, w = 0, h = 0;  // line: (x, y) to (w, h); shapes: left, top, width, height;
                                     // text: baseline start; picture: top-left; pen: width, height in w, h
    std::vector<QPoint> points{};    // polygons
    const char* text = "";           // UTF-8
    QColor colour{};
    toolkit::Font font{};
    Picture (*picture)() = nullptr;
};
using DrawList = std::vector<Draw>;

namespace draw {
inline Draw colour(const QColor& c) { return {.op = Draw::Op::Colour, .colour = c}; }
// Family, pixel size and style; the underline flag underlines the text drawn after it.
inline Draw font(const toolkit::Font& f) { return {.op = Draw::Op::Font, .font = f}; }
// Family and pixel size only: bold, italic and underline stay as the context has them.
inline Draw typeface(const char* family, double size) {
    return {.op = Draw::Op::Face, .font = {.family = family, .size = size}};
}
inline Draw pen(int width, int height) { return {.op = Draw::Op::Pen, .w = width, .h = height}; }
inline Draw line(int x1, int y1, int x2, int y2) { return {.op = Draw::Op::Line, .x = x1, .y = y1, .w = x2, .h = y2}; }
inline Draw rect(int x, int y, int w, int h) { return {.op = Draw::Op::Rect, .x = x, .y = y, .w = w, .h = h}; }
inline Draw fillRect(int x, int y, int w, int h) { return {.op = Draw::Op::FillRect, .x = x, .y = y, .w = w, .h = h}; }
inline Draw oval(int x, int y, int w, int h) { return {.op = Draw::Op::Oval, .x = x, .y = y, .w = w, .h = h}; }
inline Draw fillOval(int x, int y, int w, int h) { return {.op = Draw::Op::FillOval, .x = x, .y = y, .w = w, .h = h}; }
inline Draw polygon(std::vector<QPoint> p) { return {.op = Draw::Op::Polygon, .points = std::move(p)}; }
inline Draw fillPolygon(std::vector<QPoint> p) { return {.op = Draw::Op::FillPolygon, .points = std::move(p)}; }
inline Draw text(const char* utf8, int x, int y) { return {.op = Draw::Op::Text, .x = x, .y = y, .text = utf8}; }
// A picture resource by its accessor; one that does not load draws nothing.
inline Draw picture(Picture (*accessor)(), int x, int y) { return {.op = Draw::Op::Picture, .x = x, .y = y, .picture = accessor}; }
} // namespace draw

// Draws the list through the context, in order.
void drawList(const DrawList& list, DrawingContext& g);

} // namespace tutorial
