#pragma once
// The practice's side of making a sum, without the window: the topic draw, the defaults of
// the new sum record, the call of the one generator of the topic and level, and the expected
// answer texts. The main window's start handler wraps it with its controls.
#include "sums/frame.h"

#include <vector>

namespace session {

// Draws one of the ticked topics (indexes ascending): a = Rnd * (k - 1) + 1 is kept in
// Module1::a and rounded to pick the element. Returns 0 for an empty list (no Rnd drawn).
int drawTopic(const std::vector<int>& ticked);

// Module1::Flag, the exact answers and the scratch values back to 0, in the program's order.
void resetScratch();

// The state half of a sum start: resets, level, MaxNo, topic draw, the new sum number and
// its defaults, the canvases' fonts, the generator, the expected answer texts, and the start
// second of the sum. Returns the drawn topic (0 when none was ticked).
int makeSum(const std::vector<int>& ticked, bool easy, sums::SumCanvases& canvases);

} // namespace session
