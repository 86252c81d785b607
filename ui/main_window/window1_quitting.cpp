// The main window's Info button and its ways out: the Quit button and the close request.
#include "ui/main_window/window1.h"

void Window1::InfoButton_Action() {}

void Window1::QuitButton_Action() {}

bool Window1::Event_CancelClose(bool) { return false; }
