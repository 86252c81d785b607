#pragma once
#include <QImage>
#include <memory>

class PaintList;

// A picture resource as the program holds it: a shared reference to one loaded image, or
// none (an empty reference). Pictures are compared by identity, never by content.
using Picture = std::shared_ptr<const QImage>;

// A picture as a printed page draws it: the figure's own paint commands where the picture
// program recorded them (outlines, fills and letters stay drawings on paper, crisp at any
// resolution), else an image (the picture itself, or an image of it at print resolution).
// Either way it covers the picture's own place and size.
struct PrintPicture {
    Picture image;                             // drawn when there is no recording
    std::shared_ptr<const PaintList> drawing;  // the recorded paint commands, in the picture's pixels

    bool isNull() const { return !drawing && (!image || image->isNull()); }
};
