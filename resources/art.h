#pragma once
// The program's own pictures: every figure, award picture, the icon and the main window's
// backdrop, drawn with QPainter in one style (white ground, thin dark outlines, light tints for
// shaded parts, dashed hidden edges, vertex letters in a serif face).
#include <QImage>
#include <QPicture>
#include <QString>
#include <vector>

namespace art {

struct Drawing {
    const char* name;      // the picture's name in the picture table
    QImage (*draw)();      // draws it at its natural size
};

// Every picture this program draws, by picture name.
const std::vector<Drawing>& drawings();

// Records a picture's paint commands instead of drawing its image: the same drawing in the
// picture's pixels, clipped to its rectangle on its ground, letters as outlines, for printing
// at any resolution. Drawings made outside the common style give an empty recording.
QPicture record(const Drawing& drawing);

// The sprite pictures of the circles revision page (art_circles.cpp) and the frames of the
// cylinder's unrolling (art_cylinders.cpp).
std::vector<Drawing> circleAnimationDrawings();
std::vector<Drawing> cylinderAnimationDrawings();

} // namespace art
