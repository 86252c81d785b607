#pragma once
// Revision8: the revision page of cylinders. Sixteen presses of "Continue" build up the volume
// πr²h of a cylinder (a prism with a circular top and base) and solve it for the height and the
// radius; then a hollow, closed cylinder is cut open into two circles and a rectangle, shown as
// seventeen pictures on Canvas2 one every 200 ms, and the total surface area 2πr² + 2πrh is read
// off the net, whose parts and sizes two later steps write on the last picture.
#include "ui/tutorial/engine/page.h"

class Revision8 : public tutorial::Page {
public:
    Revision8();
    static const tutorial::PageSpec& spec();

    // The unrolling, in the order it is shown: CylindAnimate1 to CylindAnimate5, CylindAnimate5a,
    // CylindAnimate6 to CylindAnimate16.
    static const std::vector<Picture (*)()>& unrollingFrames();
    // The frame on show: -1 before the first, then 0 to 16.
    int frameShown() const { return frame_; }

    // Step 10: the first frame on Canvas2.
    void showClosedCylinder();

    // Each tick shows the next frame; the last gives "Continue" back and stops the timer.
    void Timer1_Action();

private:
    void stopUnrolling();
    int frame_ = -1;
};
