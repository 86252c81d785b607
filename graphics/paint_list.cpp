#include "graphics/paint_list.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <cmath>

// Takes down what a recording's replay asks of it: each drawing as a path with the pen, brush
// and smoothing of the moment, and the rectangle it is clipped to. Anything a path with a pen
// and a brush cannot hold marks the list as unusable.
class PaintListEngine : public QPaintEngine {
public:
    explicit PaintListEngine(PaintList& list) : QPaintEngine(AllFeatures), list_(list) {}

    bool usable() const { return usable_ && clipped_; }

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }

    void updateState(const QPaintEngineState& s) override {
        const DirtyFlags dirty = s.state();
        if (dirty & DirtyPen) pen_ = s.pen();
        if (dirty & DirtyBrush) brush_ = s.brush();
        if (dirty & DirtyHints) smooth_ = s.renderHints().testFlag(QPainter::Antialiasing);
        if ((dirty & DirtyTransform) && !s.transform().isIdentity()) usable_ = false;
        if ((dirty & DirtyBrushOrigin) && !s.brushOrigin().isNull()) usable_ = false;
        if ((dirty & DirtyBackgroundMode) && s.backgroundMode() != Qt::TransparentMode) usable_ = false;
        if ((dirty & DirtyCompositionMode) && s.compositionMode() != QPainter::CompositionMode_SourceOver)
            usable_ = false;
        if ((dirty & DirtyOpacity) && s.opacity() != 1.0) usable_ = false;
        if (dirty & DirtyClipPath) usable_ = false;
        if (dirty & DirtyClipRegion) {
            // One rectangle, set while nothing is drawn yet.
            const QRegion region = s.clipRegion();
            const bool first = s.clipOperation() == Qt::ReplaceClip ||
                               (s.clipOperation() == Qt::IntersectClip && !clipped_);
            if (region.rectCount() != 1 || !first || clipped_ || !list_.items_.empty()) usable_ = false;
            list_.rect_ = region.boundingRect();
            clipped_ = true;
        }
        if ((dirty & DirtyClipEnabled) && !s.isClipEnabled() && clipped_) usable_ = false;
    }

    void drawPath(const QPainterPath& path) override { list_.items_.push_back({path, pen_, brush_, smooth_}); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        if (count < 1) return;
        QPainterPath path(points[0]);
        for (int i = 1; i < count; ++i) path.lineTo(points[i]);
        if (mode == PolylineMode) {
            list_.items_.push_back({path, pen_, QBrush(Qt::NoBrush), smooth_});
            return;
        }
        path.closeSubpath();
        path.setFillRule(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
        drawPath(path);
    }

    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { usable_ = false; }
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { usable_ = false; }
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { usable_ = false; }
    void drawTextItem(const QPointF&, const QTextItem&) override { usable_ = false; }

private:
    PaintList& list_;
    QPen pen_;
    QBrush brush_;
    bool smooth_ = false;
    bool clipped_ = false;
    bool usable_ = true;
};

namespace {

// The commands are kept in sixteenths of a pixel, each place rounded to one (a 32nd of a pixel
// at most from where it was drawn): a PDF writes a whole number in a few digits where a
// fraction takes ten, and a report printed at 16 dots to the pixel writes even the paths it
// places in its own dots as whole numbers.
constexpr double kSixteenths = 16;

// The device a recording is replayed on to read it: of the recording's own size and
// resolution, so that the replay draws in the recording's units.
class PaintListDevice : public QPaintDevice {
public:
    PaintListDevice(PaintList& list, const QPicture& recording)
        : engine_(list), size_(recording.width(), recording.height()),
          dpi_(recording.logicalDpiX(), recording.logicalDpiY()) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    bool usable() const { return engine_.usable(); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return qRound(size_.width() * 25.4 / dpi_.x());
        case PdmHeightMM: return qRound(size_.height() * 25.4 / dpi_.y());
        case PdmDpiX:
        case PdmPhysicalDpiX: return dpi_.x();
        case PdmDpiY:
        case PdmPhysicalDpiY: return dpi_.y();
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        case PdmNumColors: return 16777216;
        }
        return 0;
    }

private:
    mutable PaintListEngine engine_;
    QSize size_;
    QPoint dpi_;
};

} // namespace

void PaintList::toSixteenths(Item& item) {
    for (int i = 0; i < item.path.elementCount(); ++i) {
        const QPainterPath::Element e = item.path.elementAt(i);
        item.path.setElementPositionAt(i, std::round(e.x * kSixteenths), std::round(e.y * kSixteenths));
    }
    const QTransform scaled = QTransform::fromScale(kSixteenths, kSixteenths);
    // A gradient is given in pixels: it keeps its place through the brush's own transform.
    const auto inSixteenths = [&](QBrush brush) {
        if (brush.gradient() || brush.style() == Qt::TexturePattern) brush.setTransform(brush.transform() * scaled);
        return brush;
    };
    item.brush = inSixteenths(item.brush);
    if (item.pen.style() != Qt::NoPen) {
        item.pen.setBrush(inSixteenths(item.pen.brush()));
        if (!item.pen.isCosmetic()) item.pen.setWidthF(item.pen.widthF() * kSixteenths);
    }
}

std::shared_ptr<const PaintList> PaintList::fromRecording(const QPicture& recording) {
    if (recording.isNull()) return nullptr;
    auto list = std::make_shared<PaintList>();
    PaintListDevice device(*list, recording);
    {
        QPainter painter;
        if (!painter.begin(&device)) return nullptr;
        if (!const_cast<QPicture&>(recording).play(&painter)) return nullptr;
        painter.end();
    }
    if (!device.usable() || list->items_.empty() || list->rect_.isEmpty()) return nullptr;
    for (Item& item : list->items_) toSixteenths(item);
    return list;
}

void PaintList::paint(QPainter& painter) const {
    painter.save();
    painter.setClipRect(rect_, Qt::IntersectClip);
    painter.scale(1.0 / kSixteenths, 1.0 / kSixteenths);
    for (const Item& item : items_) {
        painter.setRenderHint(QPainter::Antialiasing, item.smooth);
        painter.setPen(item.pen);
        painter.setBrush(item.brush);
        painter.drawPath(item.path);
    }
    painter.restore();
}
