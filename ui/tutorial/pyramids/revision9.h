#pragma once
// Revision9: the revision page of pyramids and cones. Its left half builds up, one press of
// "Continue" at a time, the volume and the surface area of a pyramid on the rectangle ABCD; its
// right half those of a right circular cone, whose figures two of the twenty steps draw. From
// the seventeenth step the " More..." link on the curved surface πrl opens DetailsWindow, which
// shows where that formula comes from.
#include "ui/tutorial/engine/page.h"

class Revision9 : public tutorial::Page {
public:
    Revision9();
    static const tutorial::PageSpec& spec();

    // The opened-out cone, once the link to its details is on the page.
    void Canvas2_Paint(DrawingContext& g) override;

    // ---- The details link: the yellow box Rectangle7 and its label StaticText59 over it ----
    bool Rectangle7_MouseDown(int x, int y);
    void Rectangle7_MouseUp(int x, int y);
    void StaticText59_MouseEnter();
    void StaticText59_MouseExit();
};
