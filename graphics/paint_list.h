#pragma once
// A figure's recorded paint commands (a QPicture) read once into the form a page replays
// fastest: each command a path with the pen, brush and smoothing it was drawn with, in
// sixteenths of the figure's own pixels, inside the figure's rectangle. Replaying a QPicture
// decodes every command from its stream again at each use; a report draws each figure many
// times.
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRect>
#include <memory>
#include <vector>

class QPainter;
class QPicture;

class PaintList {
public:
    // The commands of a recording, or none when it is empty or holds a command the list does
    // not keep (images, a changed transform, a clip other than one rectangle, text as text).
    static std::shared_ptr<const PaintList> fromRecording(const QPicture& recording);

    // Replays the commands with (0, 0) of the figure at the painter's origin, clipped to the
    // figure's rectangle; the painter's state is left as it was.
    void paint(QPainter& painter) const;

    // The rectangle the recording clipped itself to.
    QRect rect() const { return rect_; }

private:
    struct Item {
        QPainterPath path;
        QPen pen;
        QBrush brush;
        bool smooth = false;
    };
    static void toSixteenths(Item& item);
    friend class PaintListEngine;
    std::vector<Item> items_;
    QRect rect_;
};
