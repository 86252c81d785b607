#include "graphics/drawing_context.h"

#include "graphics/fonts.h"
#include "graphics/paint_list.h"
#include "graphics/text_layout.h"

#include <QPainter>

template <class F>
void DrawingContext::withPainter(F&& draw) {
    if (painter_) {
        flushText();
        painter_->save();
        applyPen(*painter_);
        draw(*painter_);
        painter_->restore();
        return;
    }
    QPaintDevice* device = ownDevice();
    if (!device) return;
    QPainter p(device);
    applyPen(p);
    draw(p);
    p.end();
    changed();
}

void DrawingContext::resetState() {
    TextFont = QStringLiteral("System");
    TextSize = 0;
    Bold = Italic = Underline = false;
    ForeColor = Qt::black;
    PenWidth = PenHeight = 1;
}

QFont DrawingContext::currentFont() const {
    return fonts::font(TextFont, TextSize, Bold, Italic, Underline);
}

double DrawingContext::StringWidth(const QString& text) const {
    return text_layout::width(text, currentFont());
}

int DrawingContext::StringHeight(const QString& text, double wrapWidth) const {
    return text_layout::height(text, currentFont(), wrapWidth);
}

void DrawingContext::applyPen(QPainter& p) const {
    // Pixel places matter in figures and labels: no smoothing of lines.
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(ForeColor);
    pen.setWidth(std::max(PenWidth, PenHeight));
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.setFont(currentFont());
}

void DrawingContext::setPainter(QPainter* painter) {
    if (painter != painter_) flushText();
    painter_ = painter;
}

void DrawingContext::setGatherText(bool on) {
    if (!on) flushText();
    gather_ = on;
}

void DrawingContext::flushText() {
    if (!painter_ || !gathered_ || gathered_->isEmpty()) return;
    painter_->save();
    painter_->setWorldTransform(gatheredUnder_);
    applyPen(*painter_);
    QPen pen = painter_->pen();
    pen.setColor(gathered_->colour());
    painter_->setPen(pen);
    gathered_->draw(*painter_);
    painter_->restore();
}

void DrawingContext::DrawString(const QString& text, double x, double y, double wrapWidth) {
    if (text.isEmpty()) return;
    const QFont f = currentFont();
    if (gather_ && painter_) {
        if (!gathered_) gathered_ = std::make_unique<text_layout::GlyphBatch>();
        if (!gathered_->isEmpty() && (painter_->worldTransform() != gatheredUnder_ || gathered_->colour() != ForeColor))
            flushText();
        if (gathered_->add(text, f, ForeColor, x, y, wrapWidth)) {
            gatheredUnder_ = painter_->worldTransform();
            return;
        }
    }
    withPainter([&](QPainter& p) { text_layout::draw(p, text, f, x, y, wrapWidth); });
}

void DrawingContext::DrawLine(int x1, int y1, int x2, int y2) {
    withPainter([&](QPainter& p) { p.drawLine(x1, y1, x2, y2); });
}

void DrawingContext::DrawRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    withPainter([&](QPainter& p) { p.drawRect(x, y, w - 1, h - 1); });
}

void DrawingContext::FillRect(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    withPainter([&](QPainter& p) { p.fillRect(x, y, w, h, ForeColor); });
}

void DrawingContext::DrawOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    withPainter([&](QPainter& p) { p.drawEllipse(x, y, w - 1, h - 1); });
}

void DrawingContext::FillOval(int x, int y, int w, int h) {
    if (w <= 0 || h <= 0) return;
    withPainter([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ForeColor);
        p.drawEllipse(x, y, w, h);
    });
}

void DrawingContext::DrawPolygon(const QPolygon& points) {
    withPainter([&](QPainter& p) { p.drawPolygon(points); });
}

void DrawingContext::FillPolygon(const QPolygon& points) {
    withPainter([&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(ForeColor);
        p.drawPolygon(points);
    });
}

void DrawingContext::DrawPicture(const Picture& picture, int x, int y) {
    if (!picture || picture->isNull()) return;  // no picture draws nothing
    withPainter([&](QPainter& p) { p.drawImage(x, y, *picture); });
}

void DrawingContext::DrawPicture(const PrintPicture& picture, int x, int y) {
    if (!picture.drawing) {
        DrawPicture(picture.image, x, y);
        return;
    }
    withPainter([&](QPainter& p) {
        p.translate(x, y);
        // The recording clips itself to the picture's rectangle and lays its own white ground.
        picture.drawing->paint(p);
    });
}

void DrawingContext::ClearRect(int x, int y, int w, int h) {
    withPainter([&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(x, y, w, h, Qt::transparent);
    });
}

InkCanvas::InkCanvas(int width, int height)
    : DrawingContext(width, height), size_(std::max(width, 1), std::max(height, 1)) {}

QImage& InkCanvas::image() const {
    if (ink_.isNull()) {
        ink_ = QImage(size_, QImage::Format_ARGB32_Premultiplied);
        ink_.fill(Qt::transparent);
    }
    return ink_;
}

const QImage& InkCanvas::ink() const { return image(); }

QPaintDevice* InkCanvas::ownDevice() { return &image(); }

void InkCanvas::clearInk() {
    if (!ink_.isNull()) ink_.fill(Qt::transparent);
    inked_ = false;
}
