#include "ui/tutorial/engine/drawing.h"

#include <QPolygon>

namespace tutorial {

void drawList(const DrawList& list, DrawingContext& g) {
    for (const Draw& d : list) {
        switch (d.op) {
        case Draw::Op::Colour: g.ForeColor = d.colour; break;
        case Draw::Op::Font:
            g.TextFont = QString::fromLatin1(d.font.family);
            g.TextSize = d.font.size;
            g.Bold = d.font.bold;
            g.Italic = d.font.italic;
            g.Underline = d.font.underline;
            break;
        case Draw::Op::Face:
            g.TextFont = QString::fromLatin1(d.font.family);
            g.TextSize = d.font.size;
            break;
        case Draw::Op::Pen:
            g.PenWidth = d.w;
            g.PenHeight = d.h;
            break;
        case Draw::Op::Line: g.DrawLine(d.x, d.y, d.w, d.h); break;
        case Draw::Op::Rect: g.DrawRect(d.x, d.y, d.w, d.h); break;
        case Draw::Op::FillRect: g.FillRect(d.x, d.y, d.w, d.h); break;
        case Draw::Op::Oval: g.DrawOval(d.x, d.y, d.w, d.h); break;
        case Draw::Op::FillOval: g.FillOval(d.x, d.y, d.w, d.h); break;
        case Draw::Op::Polygon:
        case Draw::Op::FillPolygon: {
            // A polygon with no vertices yet draws nothing (not a dot at the origin).
            if (d.points.empty()) break;
            const QPolygon poly(QList<QPoint>(d.points.begin(), d.points.end()));
            if (d.op == Draw::Op::Polygon) g.DrawPolygon(poly);
            else g.FillPolygon(poly);
            break;
        }
        case Draw::Op::Text: g.DrawString(QString::fromUtf8(d.text), d.x, d.y); break;
        case Draw::Op::Picture:
            if (d.picture) g.DrawPicture(d.picture(), d.x, d.y);
            break;
        }
    }
}

} // namespace tutorial
