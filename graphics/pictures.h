#pragma once
// The named picture resources. Each accessor loads its picture from the resource folder
// on first use and then hands out the very same object for the rest of the run; a load that
// fails gives no picture and is tried again at the next request.
#include "graphics/picture.h"

#include <QString>
#include <vector>

class QPainter;
class QPoint;
class QRect;

namespace Pictures {

struct Row {
    const char* name;  // the picture's name in the program
    const char* file;  // exact file name in the resource folder
};

// All rows of the picture table, in table order.
const std::vector<Row>& table();

// Loads (or returns the loaded) picture of a row by its name; unknown names give none.
Picture byName(const QString& name);

// The name of a picture that an accessor handed out ("" for none). Pictures are told apart by
// identity, so only loaded pictures are looked at and no file is read.
QString nameOf(const Picture& picture);

// The resource folder: "Resources" beside the folder of the executable.
QString resourceFolder();

// Tests point the loader at another executable folder; an empty text restores the real one.
void setExecutableFolderForTesting(const QString& folder);

// The print versions: the picture program also records each figure's paint commands into the
// Print folder of the resource folder, under the picture's file name; the report replays them
// in the figure's own place and size, so that the figure reaches paper as outlines, fills and
// letters rather than pixels.
inline constexpr const char* kPrintFolder = "Print";

// The print version of a loaded picture, told from the file's content: a recording of the
// picture's size, or an image of it at a whole multiple of its size (drawn in the picture's own
// size). A picture whose print version is missing, unreadable or of another size is printed as
// it is. Print versions are kept until releasePrintVersions(), so that a printing reads each once.
PrintPicture forPrint(const Picture& picture);
void releasePrintVersions();

// A picture of at least this many pixels in at most 256 opaque colours (a window's backdrop)
// is kept in its palette: a quarter of the memory of a converted copy.
inline constexpr long long kKeepPaletteFrom = 640 * 480;
// Whether the loader keeps this image, as read, in its palette (the picture program writes
// such a picture in a form that is quick to read back).
bool keptInPalette(const QImage& image);

// Draws a picture with its top-left corner at `at`, where the paint needs it (`exposed`, in the
// painter's coordinates). A picture kept in its palette (a backdrop) is converted for the part
// drawn only, a band of rows at a time, to the very pixels a converted copy would give.
void draw(QPainter& painter, const QPoint& at, const QImage& picture, const QRect& exposed);

// One accessor per picture.
Picture Rect1();
Picture star();
Picture Cup();
Picture Medal();
Picture Bomb();
Picture Rect2();
Picture Rect3();
Picture Square1();
Picture Parm1();
Picture Parm2();
Picture Parm3();
Picture Tri1();
Picture Tri2();
Picture Tri3();
Picture Tri4();
Picture Trap1();
Picture Trap2();
Picture Trap3();
Picture Circle1();
Picture Circle2();
Picture Circle3();
Picture Arc1();
Picture Arc2();
Picture Arc3();
Picture Cube();
Picture Cuboid();
Picture Prism();
Picture Prism2();
Picture Cylinder1();
Picture Cylinder2();
Picture Cylinder3();
Picture Pyramid1();
Picture Pyramid2();
Picture Pyramid3();
Picture Cone1();
Picture Sphere1();
Picture Sphere2();
Picture Circle8();
Picture Prism1();
Picture Cone2();
Picture Sphere3();
Picture Cylinder5();
Picture Arc5();
Picture QVicon();
Picture Circle9();
Picture Parm4();
Picture QVBk3();
Picture WhiteBack();
Picture CircleAnimate1();
Picture Circle10Sectors();
Picture CircleSemi5Top1();
Picture CircleSemi5Top2();
Picture CircleSemi5Top3();
Picture CircleSemi5Bottom1();
Picture CircleSemi5Bottom2();
Picture CircleSemi5Bottom3();
Picture Circle20Sectors();
Picture CircleSemi10Top1();
Picture CircleSemi10Top2();
Picture CircleSemi10Top3();
Picture CircleSemi10Top4();
Picture CircleSemi10Top5();
Picture CircleSemi10Top6();
Picture CircleSemi10Bottom1();
Picture CircleSemi10Bottom2();
Picture CircleSemi10Bottom3();
Picture CircleSemi10Bottom4();
Picture CircleSemi10Bottom5();
Picture CircleSemi10Bottom6();
Picture CylindAnimate1();
Picture CylindAnimate2();
Picture CylindAnimate3();
Picture CylindAnimate4();
Picture CylindAnimate5();
Picture CylindAnimate5a();
Picture CylindAnimate6();
Picture CylindAnimate7();
Picture CylindAnimate8();
Picture CylindAnimate9();
Picture CylindAnimate10();
Picture CylindAnimate11();
Picture CylindAnimate12();
Picture CylindAnimate13();
Picture CylindAnimate14();
Picture CylindAnimate15();
Picture CylindAnimate16();

} // namespace Pictures
