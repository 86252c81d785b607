#pragma once
// MainHelp: the program help, five tabs on how to use the program — Tutorial, Practice, Help,
// Awards and Support. Besides its texts and the four award pictures it holds copies of the
// main window's topic boxes, help buttons and level list for the pupil to try; they act only
// among themselves (the topic boxes keep their groups consistent, as the main window's do).
// An ordinary window; Close (or Escape, or the close box) closes it.
#include "ui/toolkit/window.h"

class MainHelp : public toolkit::Window {
public:
    MainHelp();
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    void PushButton1_Action();
    void CheckBox3_Action();
    void CheckBox20_Action();
    void CheckBox4_Action();
    void CheckBox21_Action();
    void CheckBox23_Action();
    void CheckBox24_Action();
    void CheckBoxA_Action();
    void CheckBox10_Action();
    void CheckBoxB_Action();
    void CheckBox11_Action();

private:
    // A group box stands for a heading, its members for the topics under it.
    void groupPressed(const char* group, std::initializer_list<const char*> members);
    void memberPressed(const char* member, const char* group, std::initializer_list<const char*> members);
};
