#pragma once
// DetailsWindow: where the curved surface area πrl of a cone comes from. Opened over Revision9
// from its " More..." link: the cone beside its curved surface opened out into the sector VAPB,
// and under it the working from the arc length of the sector to its area, with notes in blue.
// "OK" (also the Return key) closes it and leaves the revision page as it was.
#include "ui/tutorial/engine/page.h"

class DetailsWindow : public tutorial::Page {
public:
    DetailsWindow();
    static const tutorial::PageSpec& spec();

    // "OK": closes the dialog.
    void PushButton1_Action();
};
