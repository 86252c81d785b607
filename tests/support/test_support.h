#pragma once
// Shared fixtures of the tests: scripted random draws, a scratch resource folder with a small
// picture under every name of the picture table, and the two sum areas without a window.
#include "session/drawing_context.h"
#include "sums/frame.h"

#include <QString>
#include <vector>

namespace testing_support {

// The random source returns exactly these draws; running out fails the test loudly.
void scriptDraws(std::vector<double> draws);
// A seeded source, for runs of many sums.
void seedDraws(unsigned long long seed);

// Points the picture loader at a fresh scratch folder (bin/ and Resources/ siblings) whose
// Resources holds a small distinct picture under every file name of the table. Returns the
// Resources folder. Pictures already loaded stay loaded, as in the program.
QString useScratchResources();

// The name of a loaded picture, found by identity ("" for none or an unknown picture).
QString pictureName(const Picture& picture);

// The main window's figure and question areas, without a window.
struct SumAreas {
    InkCanvas canvas1{120, 98};
    InkCanvas canvas2{193, 98};
    sums::SumCanvases canvases{canvas1, canvas2};
};

} // namespace testing_support
