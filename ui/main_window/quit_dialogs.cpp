#include "ui/main_window/quit_dialogs.h"

#include "ui/main_window/quitting.h"
#include "session/module1.h"
#include "ui/main_window/window1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QStyle>

using namespace toolkit;

namespace {

constexpr Font System12{"System", 12};
constexpr Font System10{"System", 10};

const WindowSpec& quitSpec() {
    static const WindowSpec spec{
        .title = "Quadrivolumetta",
        .width = 300,
        .height = 86,
        .frame = Frame::Dialog,
        .modal = true,
        .resizable = false,
    };
    return spec;
}

// Both dialogs have the same four controls; only the question's top differs.
template <class D>
std::vector<Row> quitRows(int questionTop) {
    return {
        {.kind = Kind::PushButton, .name = "Quit1", .box = {200, 54, 78, 20}, .text = "Quit", .font = System12,
         .events = {on::Action(&D::Quit1_Action)}},
        {.kind = Kind::PushButton, .name = "DonQuitButton", .box = {41, 54, 88, 20}, .text = "Don't Quit",
         .font = System12, .button = ButtonRole::Cancel, .events = {on::Action(&D::DonQuitButton_Action)}},
        {.kind = Kind::TextLabel, .name = "QuitDialogText", .box = {46, questionTop, 209, 37},
         .text = "Are you sure you want to Quit?\r", .font = System12, .color = rgb(0, 0, 0)},
        {.kind = Kind::TextLabel, .name = "StaticText1", .box = {46, 32, 255, 24},
         .text = "Don't quit if you want your results printed.\r", .font = System10, .color = rgb(0, 0, 0),
         .wraps = true},
    };
}

// The platform's caution icon, made once.
const Picture& cautionIcon() {
    static const Picture icon = [] {
        const QIcon i = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
        return std::make_shared<const QImage>(i.pixmap(32, 32).toImage());
    }();
    return icon;
}

// Runs a dialog's paint handler on a fresh drawing context over the painted ground.
template <class D>
void paintHandler(D& d) {
    QPainter p(&d);
    DrawingContext g(d.width(), d.height());
    g.setPainter(&p);
    d.Event_Paint(g);
}

// Confirmed: quitting is chosen, so the main window lets itself close, and the program ends.
void confirmQuit() {
    Module1::switch_ = 1;
    quitting::quitProgram();
}

} // namespace

namespace quitting {
void showQuitDialog(toolkit::Window& dialog) {
    QScreen* screen = nullptr;
    if (Window1* main = toolkit::find<Window1>()) screen = main->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen && !dialog.isVisible()) {
        dialog.centreIn(screen->availableGeometry());
    }
    // The keyboard starts on Don't Quit, so that a stray Space cannot end the practice.
    if (auto* dont = dialog.control<PushButton>(QStringLiteral("DonQuitButton"))) dont->setFocus();
    dialog.show();
    dialog.raise();
    dialog.activateWindow();
}
} // namespace quitting

// ---- QuitDialogBox ----

QuitDialogBox::QuitDialogBox() : Window(QStringLiteral("QuitDialogBox")) { build(Layout(), CreateControls()); }

const WindowSpec& QuitDialogBox::Layout() { return quitSpec(); }

const std::vector<Row>& QuitDialogBox::CreateControls() {
    static const std::vector<Row> rows = quitRows<QuitDialogBox>(5);
    return rows;
}

void QuitDialogBox::Quit1_Action() { confirmQuit(); }

// Not quitting after all: the pupil gets the ways on back (print, quit, and the next sum
// unless the practice is over).
void QuitDialogBox::DonQuitButton_Action() {
    Close();
    Window1* main = toolkit::find<Window1>();
    if (!main) return;
    main->get<PushButton>(QStringLiteral("PrintButton")).setVisible(true);
    main->get<PushButton>(QStringLiteral("QuitButton")).setVisible(true);
    main->get<PushButton>(QStringLiteral("ContinueButton"))
        .setVisible(!(Module1::N == Module1::MaxNo || Module1::Flag2 == 1));
}

void QuitDialogBox::Event_Paint(DrawingContext& g) { g.DrawPicture(cautionIcon(), 10, 10); }

void QuitDialogBox::paintEvent(QPaintEvent* e) {
    Window::paintEvent(e);
    paintHandler(*this);
}

// ---- QuitDialogBox2 ----

QuitDialogBox2::QuitDialogBox2() : Window(QStringLiteral("QuitDialogBox2")) { build(Layout(), CreateControls()); }

const WindowSpec& QuitDialogBox2::Layout() { return quitSpec(); }

const std::vector<Row>& QuitDialogBox2::CreateControls() {
    static const std::vector<Row> rows = quitRows<QuitDialogBox2>(4);
    return rows;
}

// The reminder shows only while there are results that have not been printed.
void QuitDialogBox2::Event_Open() {
    if (Module1::N == 0 || Module1::Flag2 == 1) get<TextLabel>(QStringLiteral("StaticText1")).setVisible(false);
}

void QuitDialogBox2::Quit1_Action() { confirmQuit(); }

void QuitDialogBox2::DonQuitButton_Action() { Close(); }

void QuitDialogBox2::Event_Paint(DrawingContext& g) { g.DrawPicture(cautionIcon(), 10, 10); }

void QuitDialogBox2::paintEvent(QPaintEvent* e) {
    Window::paintEvent(e);
    paintHandler(*this);
}
