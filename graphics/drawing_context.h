#pragma once
// A drawing context: the pen state (font, size, style, colour) and the drawing and measuring
// calls the program makes on a drawing area, a paint event or a printed page. It draws into
// whatever target it is given: a painter that is open (a paint event, a page), or a device
// that it opens for each call (the retained ink of a drawing area). Without a target it only
// measures, which is all the sum generators need of it in tests and tools.
#include "graphics/picture.h"
#include "graphics/text_layout.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QSize>
#include <QString>
#include <QTransform>
#include <memory>

class QPainter;
class QPaintDevice;

class DrawingContext {
public:
    DrawingContext() = default;
    DrawingContext(int width, int height) : width_(width), height_(height) {}
    virtual ~DrawingContext() = default;
    DrawingContext(const DrawingContext&) = delete;
    DrawingContext& operator=(const DrawingContext&) = delete;

    // The persistent drawing state.
    QString TextFont = QStringLiteral("System");
    double TextSize = 0;  // pixel size; 0 = the default size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    QColor ForeColor = Qt::black;
    int PenWidth = 1;
    int PenHeight = 1;

    int Width() const { return width_; }
    int Height() const { return height_; }
    void setSize(int width, int height) { width_ = width; height_ = height; }

    // Back to the state of a fresh context: black, default font, size, no style.
    void resetState();

    QFont currentFont() const;
    double StringWidth(const QString& text) const;
    int StringHeight(const QString& text, double wrapWidth) const;

    void DrawString(const QString& text, double x, double y, double wrapWidth = 0);
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h);
    void DrawOval(int x, int y, int w, int h);
    void FillOval(int x, int y, int w, int h);
    void DrawPolygon(const QPolygon& points);
    void FillPolygon(const QPolygon& points);
    void DrawPicture(const Picture& picture, int x, int y);
    // A picture's print version, with its top left at (x, y) and the picture's own size.
    void DrawPicture(const PrintPicture& picture, int x, int y);
    void ClearRect(int x, int y, int w, int h);

    // Where drawing goes: an open painter wins over the context's own device. Texts gathered
    // for the painter before are drawn on it first.
    void setPainter(QPainter* painter);

    // While on, texts drawn on an open painter are gathered and drawn together (a run of
    // glyphs for each stretch of texts in one font) when a text of another colour or anything
    // else is drawn, when flushText() is called or when the painter is changed; a text that
    // cannot be gathered is drawn in its turn. For printed pages: see text_layout::GlyphBatch.
    void setGatherText(bool on);
    void flushText();
    // Gives a painter this context's pen, brush and smoothing, so that the drawing calls leave
    // its state as they found it unless they change the colour or pen size: a printed page then
    // states its pen once rather than before and after every text.
    void preparePainter(QPainter& painter) const { applyPen(painter); }

protected:
    // Runs `draw` on the current target, if there is one.
    template <class F>
    void withPainter(F&& draw);
    // The context's own device, drawn on when no painter is open (none: it only measures).
    virtual QPaintDevice* ownDevice() { return nullptr; }
    // Called after drawing on the own device, so its owner can show the change.
    virtual void changed() {}

private:
    void applyPen(QPainter& p) const;
    int width_ = 0;
    int height_ = 0;
    QPainter* painter_ = nullptr;
    bool gather_ = false;
    std::unique_ptr<text_layout::GlyphBatch> gathered_;
    QTransform gatheredUnder_;  // the painter's transform the gathered places are in
};

// A drawing context with its own retained image: what is drawn on it outside a paint event
// stays until cleared, and the owner shows it over its paint. The image (clear, of the size
// given here) is made when it is first drawn on or looked at: an area never drawn on outside
// its paint costs no memory.
class InkCanvas : public DrawingContext {
public:
    InkCanvas(int width, int height);
    const QImage& ink() const;
    void clearInk();
    bool hasInk() const { return inked_; }

protected:
    QPaintDevice* ownDevice() override;
    void changed() override { inked_ = true; }

private:
    QImage& image() const;
    QSize size_;
    mutable QImage ink_;
    bool inked_ = false;
};
