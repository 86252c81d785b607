#pragma once
// InfoBox: the page that tells the pupil what the program is for and how it is used — the
// topics, diagrams, levels, tutorial, help, scoring and report. A movable modal window whose
// OK button (the default button: Return and Enter) closes it. It touches no practice state.
#include "ui/toolkit/window.h"

class InfoBox : public toolkit::Window {
public:
    InfoBox();
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    void PushButton1_Action();
};
