// The main window's control handlers, bound by the layout table. Each is filled in with the
// behaviour of the practice it belongs to; until then it does nothing (a key filter lets every
// key through, a close request is not refused).
#include "ui/main_window/window1.h"

// ---- Pupil details and topic choice ----
void Window1::CheckBoxA_Action() {}
void Window1::CheckBox1_Action() {}
void Window1::CheckBoxB_Action() {}
void Window1::CheckBox2_Action() {}
void Window1::NameField_TextChange() {}
bool Window1::NameField_KeyDown(const QString&) { return false; }
void Window1::DateField_Open() {}
void Window1::PopupMenu1_Open() {}
void Window1::StartButton_MouseEnter() {}
void Window1::StartButton_MouseExit() {}

// ---- Making a sum ----
void Window1::StartButton_Action() {}

// ---- Drawing the sum ----
void Window1::Canvas1_Paint(DrawingContext&) {}
void Window1::Canvas2_Paint(DrawingContext&) {}

// ---- Answer entry and marking ----
bool Window1::Answer1_KeyDown(const QString&) { return false; }
bool Window1::Answer2_KeyDown(const QString&) { return false; }
void Window1::OKButton_Action() {}

// ---- Sum clock and next sum ----
void Window1::Timer1_Action() {}
void Window1::ContinueButton_Action() {}

// ---- Printed report ----
void Window1::PrintButton_Action() {}
void Window1::PrintButton_MouseEnter() {}
void Window1::PrintButton_MouseExit() {}

// ---- Change Topics ----
void Window1::PushButton1_Action() {}

// ---- Help dispatch ----
void Window1::HelpButton_Action() {}
