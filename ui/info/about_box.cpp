#include "ui/info/about_box.h"

#include "session/seams.h"
#include "graphics/pictures.h"

using namespace toolkit;

namespace {
// The program's own address under a name reserved for examples; it fits the link label's one
// line.
const char* const kWebAddress = "https://quadrivolumetta.example";
const QColor LinkBlue = rgb(0, 0, 255);
const QColor LinkRed = rgb(255, 0, 0);
} // namespace

const QString& AboutBox::WebAddress() {
    static const QString address = QString::fromUtf8(kWebAddress);
    return address;
}

AboutBox::AboutBox() : Window(QStringLiteral("AboutBox")) { build(Layout(), CreateControls()); }

const WindowSpec& AboutBox::Layout() {
    static const WindowSpec spec{
        .title = "",
        .width = 388,
        .height = 328,
        .frame = Frame::Dialog,
        .modal = true,
        .resizable = false,
        .placement = Placement::ScreenOfFrontWindow,
    };
    return spec;
}

// The version label lies over the lowest rows of the name label.
const std::vector<Row>& AboutBox::CreateControls() {
    using W = AboutBox;
    static const std::vector<Row> rows = {
        {.kind = Kind::TextLabel, .name = "StaticText1", .box = {92, 75, 201, 30}, .text = "Quadrivolumetta",
         .font = {"Helvetica", 16, true}, .color = rgb(24, 34, 205), .align = Align::Centre},
        {.kind = Kind::PushButton, .name = "PushButton1", .box = {299, 298, 69, 20}, .text = "Close",
         .font = {"System", 12}, .events = {on::Action(&W::PushButton1_Action)}},
        {.kind = Kind::DrawingArea, .name = "Canvas1", .box = {167, 24, 48, 48}, .picture = &Pictures::QVicon},
        {.kind = Kind::TextLabel, .name = "StaticText2", .box = {125, 246, 143, 17}, .text = kWebAddress,
         .font = {"System", 10, false, false, true}, .color = LinkBlue, .align = Align::Centre,
         .events = {on::MouseUp(&W::StaticText2_MouseUp), on::MouseExit(&W::StaticText2_MouseExit),
                    on::MouseEnter(&W::StaticText2_MouseEnter), on::MouseDown(&W::StaticText2_MouseDown)}},
        {.kind = Kind::TextLabel, .name = "StaticText4", .box = {121, 100, 143, 23}, .text = "Version 1.3.1",
         .font = {"Helvetica", 11}, .color = LinkBlue, .align = Align::Centre},
    };
    return rows;
}

void AboutBox::PushButton1_Action() { Close(); }

void AboutBox::StaticText2_MouseEnter() { get<TextLabel>(QStringLiteral("StaticText2")).setTextColor(LinkRed); }

void AboutBox::StaticText2_MouseExit() { get<TextLabel>(QStringLiteral("StaticText2")).setTextColor(LinkBlue); }

// Claiming the press brings its release here wherever the pointer then is.
bool AboutBox::StaticText2_MouseDown(int, int) { return true; }

void AboutBox::StaticText2_MouseUp(int, int) { seams::openUrl(WebAddress()); }
