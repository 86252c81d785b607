#pragma once
// Shared fixtures of the tests: scripted random draws, a scratch resource folder with a small
// picture under every name of the picture table, and the two sum areas without a window.
#include "graphics/drawing_context.h"
#include "sums/frame.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <cstddef>
#include <functional>
#include <map>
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

// ---- Making sums from scripted draws ----

// The next sum of the practice on the one ticked `topic`, from exactly the topic draw and then
// `draws`. Returns the topic the practice drew.
int scriptedSum(int topic, bool easy, std::vector<double> draws, SumAreas& areas);
// How many scripted draws are left untaken; the largest count when the random source is not
// scripted at all, so that a check for none left fails.
std::size_t drawsLeft();
// The topic's generator alone, as the practice calls it (the next sum number, the default
// units, the π slot of the π topics, the canvases' fonts), without the answer texts that the
// practice makes from the exact answers afterwards.
void runGeneratorAlone(int topic, bool easy, SumAreas& areas);

// The "easy" column of a data function, with the rows "Average" (false) and "Easy" (true).
void addLevelRows();

// A practice of 200 sums on `topics` from seeded draws: all 200 made, well within a second,
// and no question repeats another, letter case ignored.
void checkQuickPracticeWithoutRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed,
                                      SumAreas& areas);

// ---- Recomputing sums from their question texts ----

// A topic's check of the sum just made: recomputes what the pupil is shown from the numbers its
// question text states, fails the test on any difference, and returns the question's type
// (0 when it could not tell the type).
using QuestionCheck = std::function<int()>;

struct TypeCounts {
    std::map<int, int> types;  // sums of each question type
    int sums = 0;              // all sums checked
};

// Practices `firstSeed`..`lastSeed` on the one ticked `topic`, each opened afresh and seeded
// with seedOf(its number), each of `sumsEach` sums, every sum put to `check`. The first failed
// check (or type 0) fails the test, names the seed and the sum, and ends the run.
TypeCounts checkSeededPractices(int topic, bool easy, unsigned long long firstSeed, unsigned long long lastSeed,
                                const std::function<unsigned long long(unsigned long long)>& seedOf,
                                int sumsEach, const QuestionCheck& check, SumAreas& areas);

// The selector's shares, counted on the first sums of `sums` fresh practices on `topic` after one
// `seed` (no repeat can redraw a first sum): `check` types each, exactly the types of `shares`
// come up, and each within `tolerance` of its share.
void checkFirstSumShares(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                         const std::map<int, double>& shares, double tolerance, SumAreas& areas);

// True when x is a whole number of tenths (within a hair of one), as a one-decimal draw is.
bool oneDecimal(double x);

// ---- Measuring as the program does ----

// Canvas1 as the sum start leaves it: Times 10, upright, in which figure labels are measured.
const DrawingContext& figureFont();
// x of a label right-aligned to end at `rightEdge`: the edge less its width, fraction dropped.
int rightAlignedAt(const QString& label, int rightEdge);
// x just after `label` begun at x0: x0 plus its width, fraction dropped.
int afterLabel(const QString& label, int x0);

// Canvas2 at the end of a sum: Times 12, where the raised digit's and π's places are measured.
const DrawingContext& questionFont();
// The x measured from an anchor: its width, fraction dropped.
int anchorX(const QString& anchor);
// The y measured from an anchor: its height wrapped at the question area's width (193).
int anchorY(const QString& anchor);

// ---- Ink ----

// The bounding box of every drawn pixel of an ink image (empty when nothing is drawn).
QRect inkBounds(const QImage& ink);
// The π glyph drawn on the question area at (piX, piY + 3) in Times 12: some ink, and all of it
// within the glyph's box.
void checkPiGlyphInk(const QImage& ink, int piX, int piY);
// The ink of the question area (193 x 98) carrying only `glyph`, drawn in Times `size` at (x, y).
QImage expectedInk(const QString& glyph, int x, int y, int size);

} // namespace testing_support
