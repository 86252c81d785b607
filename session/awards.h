#pragma once
// Awards and feedback after a sum is marked: stars, medals and a cup for fully right sums,
// bombs for fully wrong ones (a bomb takes back the last award), and the message that
// answers the pupil.
#include "graphics/picture.h"

#include <QString>
#include <vector>

namespace awards {

// One award slot (1 to 6, left to right) that takes a new picture.
struct SlotChange {
    int slot = 0;
    Picture picture;
    QString pictureName;  // "star", "Medal", "Cup" or "Bomb"
};

// The threshold for the next award (or bomb) from how many are showing: NQ below 2,
// NQ + 8 for 2 to 4, NQ + 15 for 5 or 6.
int threshold(int showing);

// Runs the award update (verdict "correct") or the bomb update (verdict "wrong") on the
// counters of Module1 and returns the slot that changes, if any. A partly right verdict
// changes nothing.
std::vector<SlotChange> update(const QString& verdict);

// The status-line message after marking. Draws one random number at every call, also when
// the message does not use it.
QString feedback(const QString& verdict, bool answer1Right, const QString& caption1,
                 const QString& caption2);

} // namespace awards
