#pragma once
// AboutBox: the program's icon, name and version, and a link label with the program's web
// address, which turns red under the pointer and hands the address to the browser when the
// mouse button is released. A movable modal window without a title; only its Close button
// closes it (no default or cancel button). It touches no practice state.
#include "ui/toolkit/window.h"

class AboutBox : public toolkit::Window {
public:
    // The address the link label shows and opens: one text.
    static const QString& WebAddress();

    AboutBox();
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    void PushButton1_Action();
    void StaticText2_MouseEnter();
    void StaticText2_MouseExit();
    bool StaticText2_MouseDown(int x, int y);
    void StaticText2_MouseUp(int x, int y);
};
