// The main window's layout: the window itself and its 82 controls, one row each, in creation
// order (the Order column: later rows lie above earlier ones, and Tab follows the same order).
// Fields not given take the kind's fixed values: labels black, left-aligned, single line,
// no background; buttons, check boxes and the list in the system font 12; text fields black
// on white; rectangles white with a 1-px black border; every control visible and enabled.
#include "ui/main_window/window1.h"

#include "graphics/pictures.h"

using namespace toolkit;

namespace {

constexpr Font System12{"System", 12};
constexpr Font Helv12{"Helvetica", 12};
constexpr Font Helv12Bold{"Helvetica", 12, true};
constexpr Font Helv14{"Helvetica", 14};
constexpr Font Helv14Bold{"Helvetica", 14, true};
constexpr Font Helv15Bold{"Helvetica", 15, true};

const QColor Black = rgb(0, 0, 0);
const QColor DarkGreen = rgb(24, 117, 52);   // headings of the pupil panel, answer captions
const QColor Green = rgb(47, 139, 32);       // "Your Score", "Timer", "Awards:", status line
const QColor Rose = rgb(218, 69, 107);       // the correct-answer block

// The text of StaticText32: two lines, the first ending in a blank.
const char* const kDecimalNote =
    "[If an answer exceeds 2 decimal places, give the answer correct to 2 decimal places, \r"
    "except for size of angles which should be correct to 1 decimal place.]";

} // namespace

const WindowSpec& Window1::Layout() {
    static const WindowSpec spec{
        .title = "Quadrivolumetta",
        .width = 760,
        .height = 570,
        .frame = Frame::Document,
        .modal = false,
        .resizable = false,
        .background = rgb(239, 239, 239),
        .backdrop = &Pictures::QVBk3,
    };
    return spec;
}

const std::vector<Row>& Window1::CreateControls() {
    using W = Window1;
    static const std::vector<Row> rows = {
        // 1-5: the question and figure frames with their drawing areas
        {.kind = Kind::Rectangle, .name = "Rectangle2", .box = {386, 260, 210, 106}},
        {.kind = Kind::DrawingArea, .name = "Canvas2", .box = {395, 264, 193, 98}, .parent = "Rectangle2",
         .events = {on::Paint(&W::Canvas2_Paint)}},
        {.kind = Kind::TextLabel, .name = "StaticText27", .box = {628, 398, 62, 18}, .font = Helv12Bold,
         .color = Rose, .align = Align::Right, .wraps = true},
        {.kind = Kind::Rectangle, .name = "Rectangle1", .box = {236, 260, 128, 106}},
        {.kind = Kind::DrawingArea, .name = "Canvas1", .box = {240, 264, 120, 98}, .parent = "Rectangle1",
         .events = {on::Paint(&W::Canvas1_Paint)}},
        // 6-27: topic boxes, their labels and the group boxes
        {.kind = Kind::CheckBox, .name = "CheckBoxA", .box = {30, 149, 20, 20}, .font = System12,
         .events = {on::Action(&W::CheckBoxA_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 1, .box = {48, 171, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText2", .box = {68, 171, 153, 20}, .text = "Rectangles && Squares",
         .font = System12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText3", .box = {68, 191, 153, 20}, .text = "Parallelograms",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 3, .box = {48, 211, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText4", .box = {68, 211, 153, 20}, .text = "Triangles",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 5, .box = {48, 251, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText6", .box = {68, 251, 153, 20}, .text = "Circles",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBoxB", .box = {30, 296, 20, 20}, .font = System12,
         .events = {on::Action(&W::CheckBoxB_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox2", .index = 7, .box = {48, 318, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox2_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox2", .index = 8, .box = {48, 338, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox2_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText9", .box = {68, 318, 153, 20}, .text = "Prisms",
         .font = System12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText10", .box = {68, 338, 153, 20}, .text = "Cylinders",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox2", .index = 9, .box = {48, 358, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox2_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText11", .box = {68, 358, 153, 20}, .text = "Pyramids && Cones",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox2", .index = 10, .box = {48, 378, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox2_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText12", .box = {68, 378, 153, 20}, .text = "Spheres",
         .font = System12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 6, .box = {48, 271, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText7", .box = {68, 271, 153, 20}, .text = "Arcs && Sectors",
         .font = System12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText13", .box = {31, 125, 190, 20},
         .text = "SELECT ONE OR MORE TOPICS", .font = System12, .color = rgb(207, 69, 103)},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 4, .box = {48, 231, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText5", .box = {68, 231, 153, 20}, .text = "Trapeziums",
         .font = System12, .color = Black},
        // 28-29: name and class
        {.kind = Kind::TextField, .name = "NameField", .box = {242, 147, 398, 21}, .font = System12, .color = Black,
         .textLimit = 40, .events = {on::TextChange(&W::NameField_TextChange), on::KeyDown(&W::NameField_KeyDown)}},
        {.kind = Kind::TextField, .name = "ClassField", .box = {341, 197, 120, 22}, .font = System12, .color = Black,
         .textLimit = 12},
        // 30-35: the award slots
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 1, .box = {198, 509, 38, 34}},
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 2, .box = {263, 510, 38, 34}},
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 3, .box = {329, 510, 38, 34}},
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 4, .box = {394, 510, 38, 34}},
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 5, .box = {460, 510, 38, 34}},
        {.kind = Kind::PictureBox, .name = "ImageWell1", .index = 6, .box = {526, 510, 38, 34}},
        // 36-43: buttons and the clock's timer
        {.kind = Kind::PushButton, .name = "InfoButton", .box = {23, 50, 76, 20}, .text = "Info", .font = System12,
         .events = {on::Action(&W::InfoButton_Action)}},
        {.kind = Kind::PushButton, .name = "PrintButton", .box = {132, 423, 98, 20}, .text = "Print  Report",
         .font = System12, .enabled = false,
         .events = {on::MouseExit(&W::PrintButton_MouseExit), on::MouseEnter(&W::PrintButton_MouseEnter),
                    on::Action(&W::PrintButton_Action)}},
        {.kind = Kind::Timer, .name = "Timer1", .mode = Timer::Mode::Multiple, .period = 1000,
         .events = {on::Action(&W::Timer1_Action)}},
        {.kind = Kind::PushButton, .name = "QuitButton", .box = {655, 50, 76, 20}, .text = "Quit", .font = System12,
         .visible = false, .events = {on::Action(&W::QuitButton_Action)}},
        {.kind = Kind::PushButton, .name = "StartButton", .box = {531, 227, 98, 20}, .text = "Practise Now",
         .font = System12, .enabled = false, .button = ButtonRole::Default,
         .events = {on::MouseExit(&W::StartButton_MouseExit), on::MouseEnter(&W::StartButton_MouseEnter),
                    on::Action(&W::StartButton_Action)}},
        {.kind = Kind::PushButton, .name = "OKButton", .box = {658, 339, 76, 20}, .text = "OK", .font = System12,
         .visible = false, .button = ButtonRole::Default, .events = {on::Action(&W::OKButton_Action)}},
        {.kind = Kind::PushButton, .name = "ContinueButton", .box = {656, 339, 76, 20}, .text = "Continue",
         .font = System12, .visible = false, .events = {on::Action(&W::ContinueButton_Action)}},
        {.kind = Kind::PushButton, .name = "HelpButton", .box = {655, 516, 76, 20}, .font = System12,
         .events = {on::Action(&W::HelpButton_Action)}},
        // 44-51: headings, captions and the status line
        {.kind = Kind::TextLabel, .name = "StaticText14", .box = {236, 177, 86, 22}, .text = "Date:",
         .font = Helv12Bold, .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "StaticText15", .box = {236, 118, 350, 22},
         .text = "Please type in your name:", .font = Helv14Bold, .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "StaticText16", .box = {215, 242, 111, 22}, .text = "Question No.",
         .font = Helv14Bold, .color = DarkGreen, .align = Align::Right, .wraps = true, .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText17", .box = {633, 180, 115, 18}, .text = "Your Score",
         .font = Helv14Bold, .color = Green, .align = Align::Centre},
        {.kind = Kind::TextLabel, .name = "StaticText18", .box = {650, 291, 86, 18}, .text = "Timer",
         .font = Helv14, .color = Green, .align = Align::Centre},
        {.kind = Kind::TextLabel, .name = "StaticText19", .box = {94, 516, 86, 26}, .text = "Awards:",
         .font = Helv14Bold, .color = Green, .align = Align::Right},
        {.kind = Kind::TextLabel, .name = "Ans1Text", .box = {223, 392, 230, 25}, .font = Helv12Bold,
         .color = DarkGreen, .align = Align::Right},
        {.kind = Kind::TextLabel, .name = "RorWStaticText", .box = {82, 477, 605, 27}, .font = Helv15Bold,
         .color = Green, .align = Align::Centre, .wraps = true},
        // 52-54: date and answer fields
        {.kind = Kind::TextField, .name = "DateField", .box = {236, 197, 85, 22}, .font = System12, .color = Black,
         .textLimit = 11, .events = {on::Open(&W::DateField_Open)}},
        {.kind = Kind::TextField, .name = "Answer1", .box = {472, 392, 70, 20}, .font = Helv14Bold, .color = Black,
         .enabled = false, .textLimit = 8, .dropsPastedBlanks = true, .events = {on::KeyDown(&W::Answer1_KeyDown)}},
        {.kind = Kind::TextField, .name = "Answer2", .box = {472, 423, 70, 20}, .font = Helv14Bold, .color = Black,
         .enabled = false, .textLimit = 8, .dropsPastedBlanks = true, .events = {on::KeyDown(&W::Answer2_KeyDown)}},
        // 55-76: answer rows, score, clock and the correct-answer block
        {.kind = Kind::TextLabel, .name = "Ans2Text", .box = {223, 422, 230, 25}, .font = Helv12Bold,
         .color = DarkGreen, .align = Align::Right},
        {.kind = Kind::TextLabel, .name = "StaticText21", .box = {547, 392, 45, 24}, .font = Helv14Bold,
         .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "StaticText24", .box = {547, 422, 45, 24}, .font = Helv14Bold,
         .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "Ans1Pow", .box = {567, 391, 13, 18}, .font = Helv12Bold,
         .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "Ans2Pow", .box = {567, 421, 13, 18}, .font = Helv12Bold,
         .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "EquationNumber", .box = {332, 242, 40, 16}, .font = Helv14Bold,
         .color = DarkGreen, .wraps = true},
        {.kind = Kind::TextLabel, .name = "ScoreText", .box = {669, 210, 48, 22}, .font = {"System", 20},
         .color = Black, .align = Align::Right, .wraps = true},
        {.kind = Kind::TextLabel, .name = "TimerText", .box = {658, 261, 72, 21}, .font = {"System", 18},
         .color = Black, .align = Align::Centre, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText26", .box = {600, 373, 132, 18}, .text = "Correct Answers",
         .font = {"Helvetica", 12, true, false, true}, .color = Rose, .align = Align::Right, .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText28", .box = {695, 428, 39, 18}, .font = Helv12Bold,
         .color = Rose, .wraps = true},
        {.kind = Kind::PushButton, .name = "PushButton1", .box = {18, 423, 108, 20}, .text = "Change Topics",
         .font = System12, .enabled = false, .events = {on::Action(&W::PushButton1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText20", .box = {695, 398, 37, 15}, .font = Helv12Bold,
         .color = Rose, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText22", .box = {628, 428, 62, 18}, .font = Helv12Bold,
         .color = Rose, .align = Align::Right, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText23", .box = {712, 392, 17, 18}, .font = {"Helvetica", 10, true},
         .color = Rose},
        {.kind = Kind::TextLabel, .name = "StaticText25", .box = {712, 422, 17, 18}, .font = {"Helvetica", 10, true},
         .color = Rose},
        {.kind = Kind::TextLabel, .name = "StaticText29", .box = {447, 391, 30, 24}, .text = "=", .font = Helv15Bold,
         .color = DarkGreen, .align = Align::Centre, .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText30", .box = {447, 422, 30, 24}, .text = "=", .font = Helv15Bold,
         .color = DarkGreen, .align = Align::Centre, .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText31", .box = {222, 373, 235, 17}, .font = Helv14, .color = Green,
         .align = Align::Right},
        {.kind = Kind::TextLabel, .name = "StaticText32", .box = {236, 450, 480, 31}, .text = kDecimalNote,
         .font = {"Helvetica", 11}, .color = rgb(136, 136, 136), .align = Align::Centre, .wraps = true,
         .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText37", .box = {562, 398, 174, 15},
         .text = "[Correct to 1 decimal place.]", .font = Helv12, .color = rgb(24, 34, 205), .wraps = true,
         .visible = false},
        {.kind = Kind::TextLabel, .name = "StaticText39", .box = {590, 424, 48, 19}, .font = {"Helvetica", 16},
         .color = rgb(240, 97, 87), .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText38", .box = {590, 394, 48, 19}, .font = {"Helvetica", 16},
         .color = rgb(240, 97, 87), .wraps = true},
        // 77-82: group headings, class heading, level list and topic 2's box
        {.kind = Kind::TextLabel, .name = "StaticText1", .box = {51, 150, 129, 20}, .text = "AREA && PERIMETER",
         .font = System12, .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "StaticText8", .box = {51, 297, 165, 20},
         .text = "SURFACE AREA && VOLUME", .font = System12, .color = DarkGreen},
        {.kind = Kind::TextLabel, .name = "StaticText35", .box = {342, 177, 117, 22}, .text = "Class: (Optional)",
         .font = Helv12Bold, .color = DarkGreen},
        {.kind = Kind::DropDownList, .name = "PopupMenu1", .box = {547, 197, 80, 20}, .text = "Average\rEasy",
         .font = System12, .selected = 0, .events = {on::Open(&W::PopupMenu1_Open)}},
        {.kind = Kind::TextLabel, .name = "StaticText36", .box = {458, 197, 83, 23}, .text = "Level:",
         .font = Helv12Bold, .color = Green, .align = Align::Right},
        {.kind = Kind::CheckBox, .name = "CheckBox1", .index = 2, .box = {48, 191, 18, 18}, .font = System12,
         .events = {on::Action(&W::CheckBox1_Action)}},
    };
    return rows;
}
