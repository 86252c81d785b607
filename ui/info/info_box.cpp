#include "ui/info/info_box.h"

using namespace toolkit;

namespace {
constexpr Font Helv12{"Helvetica", 12};
const QColor Black = rgb(0, 0, 0);
} // namespace

InfoBox::InfoBox() : Window(QStringLiteral("InfoBox")) { build(Layout(), CreateControls()); }

const WindowSpec& InfoBox::Layout() {
    static const WindowSpec spec{
        .title = "Quadrivolumetta - Info",
        .width = 640,
        .height = 480,
        .frame = Frame::Dialog,
        .modal = true,
        .resizable = false,
        .background = rgb(238, 238, 238),
        .placement = Placement::ScreenOfFrontWindow,
    };
    return spec;
}

// Creation order is stacking order: several neighbouring paragraphs share a few pixel rows.
// From top to bottom the page reads StaticText2, 10, 7, 4, 6, 8, 12, 14, 15, 1 and 5.
const std::vector<Row>& InfoBox::CreateControls() {
    using W = InfoBox;
    static const std::vector<Row> rows = {
        {.kind = Kind::TextLabel, .name = "StaticText14", .box = {20, 281, 608, 37},
         .text = "SMART HELP:\rClick the \"Help Me\" button if you need help to solve the problem presented.",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText7", .box = {20, 70, 608, 47},
         .text = "TOPICS COVERED:\r1. Area and Perimeter \r"
                 "          - Rectangles, Squares, Parallelograms, Triangles, Trapeziums, Circles, Arcs and Sectors.\r",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText2", .box = {217, 4, 197, 28}, .text = "Quadrivolumetta",
         .font = {"System", 16}, .color = rgb(24, 117, 53), .align = Align::Centre},
        {.kind = Kind::PushButton, .name = "PushButton1", .box = {554, 445, 60, 20}, .text = "OK",
         .font = {"System", 12}, .button = ButtonRole::Default, .events = {on::Action(&W::PushButton1_Action)}},
        {.kind = Kind::TextLabel, .name = "StaticText1", .box = {20, 379, 608, 43},
         .text = "REPORT:\rAfter practising,  click \"Print Report\" to print a copy of the report. (Make sure the "
                 "printer is on before doing this.) You can also print from the File Menu.",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText10", .box = {20, 39, 617, 32},
         .text = "This program facilitates the teaching and learning of Mensuration and provides a large variety "
                 "of sums for practice.\r\r",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText12", .box = {20, 232, 608, 51},
         .text = "TUTORIAL:\rTo use the tutorial, select the topic or topics and click on the \"Teach Me\" button "
                 "before you click \"Practise Now\". If no topics are selected, all topics will be included.",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText15", .box = {20, 318, 608, 61},
         .text = "SCORE:\rCorrect answer:         10 marks (8 marks if you used Help.)\r"
                 "Part correct answer :  5 marks (4 marks if you used Help.)\rWrong answer:           0",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText4", .box = {20, 116, 608, 37},
         .text = "2. Surface Area and Volume of Solids\r"
                 "         - Prisms (including cubes and cuboids), Cylinders, Pyramids, Cones, Spheres and "
                 "Hemispheres.",
         .font = Helv12, .color = Black, .wraps = true},
        // A copy goes to a PDF file through the print dialog's own file printer.
        {.kind = Kind::TextLabel, .name = "StaticText5", .box = {20, 425, 608, 17},
         .text = "To save a copy, click \"Print Report\", then select \"Print to File (PDF)\" in the print dialog.",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText6", .box = {20, 151, 608, 42},
         .text = "DIAGRAMS:\rEach sum is illustrated with a clearly labelled diagram for easy comprehension.",
         .font = Helv12, .color = Black, .wraps = true},
        {.kind = Kind::TextLabel, .name = "StaticText8", .box = {20, 187, 608, 42},
         .text = "LEVEL:\rAverage - Large variety of sums of average difficulty. (This is the default level.)\r"
                 "Easy      - Limited to sums that are easy and suitable for beginners.",
         .font = Helv12, .color = Black, .wraps = true},
    };
    return rows;
}

void InfoBox::PushButton1_Action() { Close(); }
