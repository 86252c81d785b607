#pragma once
// Revision5: the revision page of circles. From the circle with centre O and diameter AB it
// builds up, one press of "Continue" at a time, the circumference 2πr (the circumference is
// π times the diameter) and then the area πr²: in the sprite area to the right the circle is
// cut into 10 sectors, its two halves are fanned out into rows and slid together into a shape
// like a parallelogram; cut into 20 sectors the shape comes nearer to a rectangle of length πr
// (half the circumference) and breadth r.
#include "ui/tutorial/engine/page.h"
#include "ui/toolkit/controls.h"

#include <array>

class Revision5 : public tutorial::Page {
public:
    Revision5();
    static const tutorial::PageSpec& spec();

    // One frame of the running animation: the halves' movements and picture changes.
    void SpriteSurface1_NextFrame();

    // ---- Reveal steps that work the sprite area ----
    void placeCircle();            // the circle of radius r
    void placeTenSectors();        // the circle in 10 sectors, with its two halves over it
    void placeTwentySectors();     // the halves closed; the circle in 20 sectors and its halves
    void animateTenSectors();      // readies the first animation, which the step then runs
    void animateTwentySectors();   // readies the second

    // How many frames apart the picture changes come (every 21 frames with ten sectors, every
    // 11 with twenty), and the frames of the movements before and after them.
    static constexpr int kTenSectorsDelay = 20;
    static constexpr int kTwentySectorsDelay = 10;
    static constexpr int kApartFrames = 12;
    static constexpr int kClosingFrames = 30;
    static constexpr int kFramePeriod = 33;  // milliseconds: about 30 frames a second

private:
    enum class Phase { Still, Apart, Changes, Closing };
    using Sprite = toolkit::SpriteArea::Sprite;

    toolkit::SpriteArea& surface() const { return spriteControl("SpriteSurface1"); }
    void startAnimation(int sectorsPerHalf);
    void finishAnimation();
    bool changePicture();  // the next picture of a row; false when both rows show their last
    void placeHalves(Picture (*top)(), Picture (*bottom)());

    Sprite* Sprite1 = nullptr;
    Sprite* SpriteTop = nullptr;
    Sprite* SpriteBottom = nullptr;
    int DelayCount = 0;

    Phase phase_ = Phase::Still;
    int sectorsPerHalf_ = 5;
    int frame_ = 0;                  // frames into the current movement
    QPoint topFrom_, bottomFrom_;    // where a movement starts
};
