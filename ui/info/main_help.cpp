#include "ui/info/main_help.h"

#include "graphics/pictures.h"


using namespace toolkit;

namespace {

constexpr Font System12{"System", 12};
constexpr Font Arial12{"Arial", 12};
constexpr Font Helv12{"Helvetica", 12};
constexpr Font Helv12Bold{"Helvetica", 12, true};
constexpr Font Wingdings12{"Wingdings", 12};

const QColor Black = rgb(0, 0, 0);
const QColor Heading = rgb(24, 117, 52);

constexpr int kTutorial = 0, kPractice = 1, kHelp = 2, kAwards = 3, kSupport = 4;

const char* const kBoxTag = "This checkbox is for illustration only.";
const char* const kButtonTag = "This button is for illustration only.";

// Tutorial: the runs of empty lines leave room for the copies of the topic boxes and of
// "Teach Me" laid over them.
const char* const kTutorialText =
    "The tutorial is only available before you start the practice session. Once you start your practice, you "
    "may use Help.\r\r"
    "To use the tutorial,\r\r"
    "1.  Select the topics you wish to learn by clicking the checkboxes. When a checkbox is checked the \r"
    "     topic will be included. To uncheck, click it again. The tutorial will cover all topics if all the \r"
    "     checkboxes are checked or when none are checked.\r\r\r\r\r\r\r\r\r\r\r\r"
    "2.  Click the 'Teach Me' button (Ctrl+T).\r\r\r\r\r"
    "3.  Follow the instructions in each tutorial window.\r\r";

const char* const kTutorialContents =
    "The tutorial will introduce each topic and show how the formulas are derived, if possible. It includes "
    "examples of how problems can be solved using the formulas. Diagrams are used as illustrations.\r\r"
    "Note: It is best to study the topics from the top down because some topics need previous knowledge from "
    "the preceeding topics.";

const char* const kPracticeText =
    "To begin your practice, do the following:\r\r"
    "1.  Click a checkbox to select the type of sums you wish to do. To deselect, click the checkbox \r"
    "     again.\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r\r"
    "2.  Type in your name. (If necessary, enter your class. If the date shown is wrong, correct it.)\r\r"
    "3.  Select \"Easy\" if you are a beginner and wish to practice on sums that are easy to solve.\r\r\r\r\r"
    "4.  Click 'Practise Now' and follow the instructions on screen after that.\r\r"
    "Maximum number of sums per session: 200 (New sums will be generated with each session.)";

const char* const kChoosingTopics =
    "To select all the topics on Area && Perimeter, check the main checkbox in front of the text. To select a "
    "sub-topic e.g. Rectangles && Squares, check the checkbox in front of it.\r\r"
    "Do the same for Surface Area && Volume.\r\r"
    "To do all types of sums available, either check all or uncheck all the checkboxes.\r\r"
    "After a sum is done you may change the topic or topics by clicking the 'Change Topics' button and then "
    "selecting the new topics.";

const char* const kHelpText =
    "The help is available when there is a sum in the main window. If you have done a sum wrongly, you can use "
    "the help to check the method. (No marks will be deducted for this.) To use the help, click the 'Help Me' "
    "button (Ctrl+H).\r\r\r\r\r"
    "When you click on the 'Help Me' button, you will see worked examples similar to the problem presented by "
    "Quadrivolumetta. You can follow the steps in the examples to solve the problem.\r";

const char* const kAwardsIntro =
    "In every session awards are given for good performance to encourage users to do more sums and to do them "
    "accurately.  ";

// The paragraphs stand beside the star, the medal, the cup and the bomb.
const char* const kAwardRules =
    "Initially the user is awarded a star for every 8 sums done correctly. The number of correct sums needed to "
    "earn an award varies slightly with the type of sums and the score.\r\r\r"
    "After getting two stars, the next award will be a medal.\r\r\r\r"
    "After three medals, the final award will be a cup.\r\r\r\r"
    "If the user gets 8 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' will "
    "replace his latest award. He will need to get another award to replace the 'bomb'.";

// What this build runs on, how to remove it, and whom to ask.
const char* const kSupportText =
    "For more information, click the 'Info' button on the main window or refer to the User's Manual.\r\r"
    "System Requirements:\r\r"
    "A computer running Linux\r"
    "Qt 6 (Widgets and Print Support) and the URW base 35 fonts (fonts-urw-base35)\r\r\r"
    "To uninstall the program:\r\r"
    "Delete the program's folder, the one that holds ./run; everything ./run built lies inside it, in build/.\r\r\r"
    "If you have any other questions, need support, or wish to report a bug, please contact us:\r\r"
    "Email: support@quadrivolumetta.example\r\r\r\r\r"
    "The Quadrivolumetta developers\r"
    "Worldwide\r"
    "Web site: https://quadrivolumetta.example";

} // namespace

MainHelp::MainHelp() : Window(QStringLiteral("MainHelp")) {
    build(Layout(), CreateControls());
    // The shortcuts are Ctrl keys here, written out in the texts: the command-key symbol
    // labels have nothing to show.
    for (const char* name : {"StaticText17", "StaticText18"})
        get<TextLabel>(QString::fromLatin1(name)).setText(QString());
}

const WindowSpec& MainHelp::Layout() {
    static const WindowSpec spec{
        .title = "Quadrivolumetta Help",
        .width = 640,
        .height = 480,
        .frame = Frame::DocumentMinMax,
        .modal = false,
        .resizable = false,
    };
    return spec;
}

const std::vector<Row>& MainHelp::CreateControls() {
    using W = MainHelp;
    static const std::vector<Row> rows = {
        {.kind = Kind::PushButton, .name = "PushButton1", .box = {554, 445, 69, 20}, .text = "Close",
         .font = System12, .button = ButtonRole::Cancel, .events = {on::Action(&W::PushButton1_Action)}},
        {.kind = Kind::TabPanel, .name = "TabPanel1", .box = {20, 10, 601, 423},
         .text = "Tutorial\rPractice\rHelp\rAwards\rSupport", .font = System12, .selected = kTutorial},

        // ---- Practice ----
        {.kind = Kind::TextLabel, .name = "StaticText1", .box = {35, 50, 578, 374}, .parent = "TabPanel1",
         .tab = kPractice, .text = kPracticeText, .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText4", .box = {249, 107, 349, 204}, .parent = "TabPanel1",
         .tab = kPractice, .text = kChoosingTopics, .font = Helv12, .color = rgb(0, 64, 128), .wraps = true},
        {.kind = Kind::CheckBox, .name = "CheckBox3", .box = {47, 106, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox3_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox20", .box = {65, 127, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox20_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText7", .box = {85, 128, 153, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Rectangles && Squares", .font = Helv12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox4", .box = {47, 188, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox4_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox21", .box = {65, 210, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox21_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText8", .box = {85, 210, 72, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Prisms", .font = Helv12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText9", .box = {68, 107, 129, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "AREA && PERIMETER", .font = Helv12, .color = Heading},
        {.kind = Kind::TextLabel, .name = "StaticText10", .box = {68, 189, 165, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "SURFACE AREA && VOLUME", .font = Helv12, .color = Heading},
        {.kind = Kind::CheckBox, .name = "CheckBox23", .box = {65, 149, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox23_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText5", .box = {85, 150, 153, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Parallelograms", .font = Helv12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBox24", .box = {65, 232, 18, 18}, .parent = "TabPanel1",
         .tab = kPractice, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox24_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText16", .box = {84, 232, 153, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Cylinders", .font = Helv12, .color = Black},
        {.kind = Kind::DropDownList, .name = "PopupMenu1", .box = {153, 335, 88, 20}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Average\rEasy", .font = System12, .selected = 0,
         .helpTag = "This is for illustration only."},
        {.kind = Kind::TextLabel, .name = "StaticText36", .box = {48, 332, 96, 26}, .parent = "TabPanel1",
         .tab = kPractice, .text = "Level:", .font = Helv12Bold, .color = rgb(47, 139, 32), .align = Align::Right},

        // ---- Tutorial ----
        {.kind = Kind::TextLabel, .name = "StaticText2", .box = {34, 50, 570, 372}, .parent = "TabPanel1",
         .tab = kTutorial, .text = kTutorialText, .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText3", .box = {264, 158, 327, 109}, .parent = "TabPanel1",
         .tab = kTutorial, .text = kTutorialContents, .font = Helv12, .color = rgb(0, 0, 128), .wraps = true},
        {.kind = Kind::PushButton, .name = "PushButton2", .box = {120, 297, 76, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "Teach Me", .font = System12, .helpTag = kButtonTag},
        {.kind = Kind::CheckBox, .name = "CheckBoxA", .box = {42, 152, 18, 18}, .parent = "TabPanel1",
         .tab = kTutorial, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBoxA_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox10", .box = {60, 173, 18, 18}, .parent = "TabPanel1",
         .tab = kTutorial, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox10_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText6", .box = {80, 174, 153, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "Rectangles && Squares", .font = Helv12, .color = Black},
        {.kind = Kind::CheckBox, .name = "CheckBoxB", .box = {42, 205, 18, 18}, .parent = "TabPanel1",
         .tab = kTutorial, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBoxB_Action)}},
        {.kind = Kind::CheckBox, .name = "CheckBox11", .box = {60, 227, 18, 18}, .parent = "TabPanel1",
         .tab = kTutorial, .font = Arial12, .helpTag = kBoxTag, .events = {on::Action(&W::CheckBox11_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText13", .box = {80, 227, 72, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "Prisms", .font = Helv12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText14", .box = {63, 153, 129, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "AREA && PERIMETER", .font = Helv12, .color = Heading},
        {.kind = Kind::TextLabel, .name = "StaticText15", .box = {63, 206, 165, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "SURFACE AREA && VOLUME", .font = Helv12, .color = Heading},
        {.kind = Kind::TextLabel, .name = "StaticText18", .box = {200, 273, 15, 20}, .parent = "TabPanel1",
         .tab = kTutorial, .text = "z", .font = Wingdings12, .color = Black},

        // ---- Help (the button and the symbol lie beneath the text) ----
        {.kind = Kind::PushButton, .name = "HelpButton", .box = {114, 97, 76, 20}, .parent = "TabPanel1",
         .tab = kHelp, .text = "Help Me", .font = System12, .helpTag = kButtonTag},

        // ---- Support ----
        {.kind = Kind::TextLabel, .name = "StaticText12", .box = {35, 50, 560, 365}, .parent = "TabPanel1",
         .tab = kSupport, .text = kSupportText, .font = Helv12, .color = Black, .wraps = true},

        // ---- Awards ----
        {.kind = Kind::TextLabel, .name = "StaticText52", .box = {44, 55, 525, 37}, .parent = "TabPanel1",
         .tab = kAwards, .text = kAwardsIntro, .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText53", .box = {100, 103, 356, 280}, .parent = "TabPanel1",
         .tab = kAwards, .text = kAwardRules, .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::PictureBox, .name = "Image10", .box = {486, 103, 32, 32}, .parent = "TabPanel1",
         .tab = kAwards, .picture = &Pictures::star},
        {.kind = Kind::PictureBox, .name = "Image20", .box = {486, 159, 32, 32}, .parent = "TabPanel1",
         .tab = kAwards, .picture = &Pictures::Medal},
        {.kind = Kind::PictureBox, .name = "Image30", .box = {486, 209, 32, 32}, .parent = "TabPanel1",
         .tab = kAwards, .picture = &Pictures::Cup},
        {.kind = Kind::PictureBox, .name = "Image40", .box = {486, 257, 32, 32}, .parent = "TabPanel1",
         .tab = kAwards, .picture = &Pictures::Bomb},

        // ---- Help, continued ----
        {.kind = Kind::TextLabel, .name = "StaticText17", .box = {74, 69, 15, 20}, .parent = "TabPanel1",
         .tab = kHelp, .text = "z", .font = Wingdings12, .color = Black},
        {.kind = Kind::TextLabel, .name = "StaticText11", .box = {34, 50, 570, 333}, .parent = "TabPanel1",
         .tab = kHelp, .text = kHelpText, .font = Helv12, .color = Black, .wraps = true},
    };
    return rows;
}

void MainHelp::PushButton1_Action() {
    if (auto* help = toolkit::find<MainHelp>()) help->Close();
}

// ---- The illustration check boxes ----
// A group box ticked ticks its members; unticked by the pupil while all members are ticked,
// it unticks them. A member unticked unticks its group box; ticked, it ticks the group box
// once every member is ticked. Setting a box to the value it has raises nothing, so the
// handlers that run in turn from these changes end at once.

void MainHelp::groupPressed(const char* group, std::initializer_list<const char*> members) {
    auto box = [this](const char* name) -> CheckBox& { return get<CheckBox>(QString::fromLatin1(name)); };
    if (box(group).Value()) {
        for (const char* m : members) box(m).setValue(true);
        return;
    }
    for (const char* m : members)
        if (!box(m).Value()) return;
    for (const char* m : members) box(m).setValue(false);
}

void MainHelp::memberPressed(const char* member, const char* group, std::initializer_list<const char*> members) {
    auto box = [this](const char* name) -> CheckBox& { return get<CheckBox>(QString::fromLatin1(name)); };
    if (!box(member).Value()) {
        box(group).setValue(false);
        return;
    }
    for (const char* m : members)
        if (!box(m).Value()) return;
    box(group).setValue(true);
}

void MainHelp::CheckBox3_Action() { groupPressed("CheckBox3", {"CheckBox20", "CheckBox23"}); }
void MainHelp::CheckBox20_Action() { memberPressed("CheckBox20", "CheckBox3", {"CheckBox20", "CheckBox23"}); }
void MainHelp::CheckBox23_Action() { memberPressed("CheckBox23", "CheckBox3", {"CheckBox20", "CheckBox23"}); }
void MainHelp::CheckBox4_Action() { groupPressed("CheckBox4", {"CheckBox21", "CheckBox24"}); }
void MainHelp::CheckBox21_Action() { memberPressed("CheckBox21", "CheckBox4", {"CheckBox21", "CheckBox24"}); }
void MainHelp::CheckBox24_Action() { memberPressed("CheckBox24", "CheckBox4", {"CheckBox21", "CheckBox24"}); }
void MainHelp::CheckBoxA_Action() { groupPressed("CheckBoxA", {"CheckBox10"}); }
void MainHelp::CheckBox10_Action() { memberPressed("CheckBox10", "CheckBoxA", {"CheckBox10"}); }
void MainHelp::CheckBoxB_Action() { groupPressed("CheckBoxB", {"CheckBox11"}); }
void MainHelp::CheckBox11_Action() { memberPressed("CheckBox11", "CheckBoxB", {"CheckBox11"}); }
