#pragma once
// The program's own pictures: every figure, award picture, the icon and the main window's
// backdrop, drawn with QPainter in one style (white ground, thin dark outlines, light tints for
// shaded parts, dashed hidden edges, vertex letters in a serif face).
#include <QImage>
#include <QString>
#include <vector>

namespace art {

struct Drawing {
    const char* name;      // the picture's name in the picture table
    QImage (*draw)();      // draws it at its natural size
};

// Every picture this program draws, by picture name.
const std::vector<Drawing>& drawings();

// Draws a picture `scale` times larger each way: the same picture, every length and letter
// multiplied, for printing at a higher resolution (the image's device pixel ratio is the
// scale). Drawings made outside the common style come back at their natural size.
QImage drawScaled(const Drawing& drawing, int scale);

// The sprite pictures of the circles revision page (art_circles.cpp) and the frames of the
// cylinder's unrolling (art_cylinders.cpp).
std::vector<Drawing> circleAnimationDrawings();
std::vector<Drawing> cylinderAnimationDrawings();

} // namespace art
