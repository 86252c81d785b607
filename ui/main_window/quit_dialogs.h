#pragma once
// The two quit dialogs: "Are you sure you want to Quit?" with Quit and Don't Quit. Movable
// modal dialogs without a default button (Return confirms nothing; Escape is Don't Quit),
// shown centred on the main window's screen with the platform's caution icon beside the text.
// QuitDialogBox (the Quit button, before the report has been printed) always reminds the
// pupil that the results are not printed; QuitDialogBox2 does so only while there is
// something unprinted to print.
#include "graphics/drawing_context.h"
#include "ui/toolkit/window.h"

class QuitDialogBox : public toolkit::Window {
public:
    QuitDialogBox();
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(DrawingContext& g);

protected:
    void paintEvent(QPaintEvent* e) override;
};

class QuitDialogBox2 : public toolkit::Window {
public:
    QuitDialogBox2();
    static const toolkit::WindowSpec& Layout();
    static const std::vector<toolkit::Row>& CreateControls();

    void Quit1_Action();
    void DonQuitButton_Action();
    void Event_Paint(DrawingContext& g);

protected:
    void Event_Open() override;
    void paintEvent(QPaintEvent* e) override;
};

namespace quitting {
// Shows a quit dialog's single instance centred on the screen that shows the main window.
void showQuitDialog(toolkit::Window& dialog);
template <class D>
D& showQuitDialog() {
    D& d = toolkit::instance<D>();
    showQuitDialog(static_cast<toolkit::Window&>(d));
    return d;
}
} // namespace quitting
