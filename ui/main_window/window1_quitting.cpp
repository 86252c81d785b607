// The main window's Info button and its ways out: the Quit button and the close request.
#include "ui/main_window/window1.h"

#include "ui/main_window/quit_dialogs.h"
#include "session/module1.h"
#include "session/seams.h"
#include "ui/info/info_box.h"

void Window1::InfoButton_Action() { toolkit::show<InfoBox>(); }

// Once the report is printed there is nothing left to remind the pupil of.
void Window1::QuitButton_Action() {
    seams::Beep();
    if (Module1::Flag2 == 1) quitting::showQuitDialog<QuitDialogBox2>();
    else quitting::showQuitDialog<QuitDialogBox>();
}

// The close box and a quit of the program both end here: the window stays open until the
// pupil has confirmed quitting in a quit dialog.
bool Window1::Event_CancelClose(bool) {
    if (Module1::switch_ != 0) return false;
    seams::Beep();
    quitting::showQuitDialog<QuitDialogBox2>();
    return true;
}
