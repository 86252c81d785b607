// The main window's practice: the pupil panel, making and drawing a sum, answer entry and
// marking, awards and feedback, the sum clock and Continue, Change Topics and the help button.
#include "ui/main_window/window1.h"

#include "session/awards.h"
#include "session/help_dispatch.h"
#include "session/marking.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/printing/report_printing.h"
#include "session/report.h"

#include <QLocale>

using namespace toolkit;

namespace {

const QColor kPromptColour(207, 69, 107);
const QColor kWelcomeAgainColour(46, 140, 33);
const QColor kFeedbackColour(0, 155, 0);
const QColor kGreyTopic(204, 204, 204);

// The topic labels by topic index (element 0 unused).
const char* const kTopicLabels[11] = {nullptr,        "StaticText2",  "StaticText3", "StaticText4",
                                      "StaticText5",  "StaticText6",  "StaticText7", "StaticText9",
                                      "StaticText10", "StaticText11", "StaticText12"};

QString text(const char* s) { return QString::fromUtf8(s); }

} // namespace

// ---- Small accessors ----

TextLabel& Window1::label(const char* name) const { return get<TextLabel>(text(name)); }
PushButton& Window1::button(const char* name) const { return get<PushButton>(text(name)); }
TextField& Window1::field(const char* name) const { return get<TextField>(text(name)); }

CheckBox& Window1::topicBox(int topic) const {
    return get<CheckBox>(topic <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), topic);
}

std::array<bool, 11> Window1::tickedTopics() const {
    std::array<bool, 11> ticked{};
    for (int k = 1; k <= 10; ++k) ticked[static_cast<std::size_t>(k)] = topicBox(k).Value();
    return ticked;
}

// At least one box ticked (the twelve in their fixed order) and a name typed.
bool Window1::startCondition() const {
    bool anyTicked = get<CheckBox>(QStringLiteral("CheckBoxA")).Value();
    for (int k = 1; k <= 6 && !anyTicked; ++k) anyTicked = topicBox(k).Value();
    anyTicked = anyTicked || get<CheckBox>(QStringLiteral("CheckBoxB")).Value();
    for (int k = 7; k <= 10 && !anyTicked; ++k) anyTicked = topicBox(k).Value();
    return anyTicked && !field("NameField").text().isEmpty();
}

// ---- Pupil details and topic choice ----

// Letters and spaces only, and the editing keys that move or delete.
bool Window1::NameField_KeyDown(const QString& key) {
    if (key.size() != 1) return true;
    const char16_t c = key[0].unicode();
    const bool letter = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    const bool editing = c == 8 || c == 32 || c == 28 || c == 29 || c == 127;
    return !(letter || editing);
}

void Window1::NameField_TextChange() {
    TextField& name = field("NameField");
    if (name.text().startsWith(QLatin1Char(' '))) name.setText(QString());
    const bool present = !name.text().isEmpty();
    bool anyTopic = false;
    for (int k = 1; k <= 10 && !anyTopic; ++k) anyTopic = topicBox(k).Value();
    TextLabel& status = label("RorWStaticText");
    if (present && anyTopic) {
        button("StartButton").setEnabled(true);
        status.setText(QStringLiteral("Click 'Practise Now' to start."));
        return;
    }
    button("StartButton").setEnabled(false);
    if (present) {
        status.setTextColor(kPromptColour);
        status.setText(QStringLiteral("To proceed, please select one or more topics then click on a button."));
    } else {
        status.setTextColor(kWelcomeAgainColour);
        status.setText(QStringLiteral("To begin, enter your name or click a button for more info."));
    }
}

void Window1::groupBoxAction(const char* groupName, int first, int last) {
    CheckBox& group = get<CheckBox>(text(groupName));
    if (group.Value()) {
        for (int k = first; k <= last; ++k) topicBox(k).setValue(true);
    } else {
        bool allTicked = true;
        for (int k = first; k <= last && allTicked; ++k) allTicked = topicBox(k).Value();
        if (allTicked)
            for (int k = first; k <= last; ++k) topicBox(k).setValue(false);
    }
    button("StartButton").setEnabled(startCondition());
}

void Window1::topicBoxAction(const char* groupName, int first, int last) {
    // The member whose value changed is the one whose tick differs from what we last saw.
    int member = 0;
    for (int k = first; k <= last; ++k) {
        if (topicBox(k).Value() != seenTicks_[static_cast<std::size_t>(k)]) {
            member = k;
            break;
        }
    }
    if (member == 0) return;
    seenTicks_[static_cast<std::size_t>(member)] = topicBox(member).Value();
    CheckBox& group = get<CheckBox>(text(groupName));
    if (!topicBox(member).Value()) {
        group.setValue(false);
    } else {
        bool allTicked = true;
        for (int k = first; k <= last && allTicked; ++k) allTicked = topicBox(k).Value();
        if (allTicked) group.setValue(true);
    }
    const bool ok = startCondition();
    button("StartButton").setEnabled(ok);
    button("ContinueButton").setEnabled(ok);
}

void Window1::CheckBoxA_Action() { groupBoxAction("CheckBoxA", 1, 6); }
void Window1::CheckBoxB_Action() { groupBoxAction("CheckBoxB", 7, 10); }
void Window1::CheckBox1_Action() { topicBoxAction("CheckBoxA", 1, 6); }
void Window1::CheckBox2_Action() { topicBoxAction("CheckBoxB", 7, 10); }

void Window1::DateField_Open() {
    Module1::da = QDate::currentDate();
    field("DateField").setText(QLocale().toString(Module1::da, QLocale::ShortFormat));
}

void Window1::PopupMenu1_Open() { get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(0); }

void Window1::StartButton_MouseEnter() {
    if (!button("StartButton").isEnabled() && !field("NameField").text().isEmpty())
        label("StaticText13").setTextColor(QColor(255, 80, 80));
}

void Window1::StartButton_MouseExit() {
    if (!button("StartButton").isEnabled() && !field("NameField").text().isEmpty())
        label("StaticText13").setTextColor(kPromptColour);
}

// ---- Making a sum ----

void Window1::StartButton_Action() {
    label("StaticText13").setTextColor(Qt::black);
    label("StaticText32").show();
    label("StaticText15").setText(QStringLiteral("Name"));
    button("HelpButton").setCaption(QStringLiteral("Help Me"));
    label("RorWStaticText").setText(QString());
    field("DateField").setEnabled(false);
    label("StaticText16").show();
    // No backdrop on the two areas: what the last sum drew there goes with it.
    Canvas1().setBackdrop(Picture());
    Canvas2().setBackdrop(Picture());
    field("NameField").setEnabled(false);
    field("ClassField").setEnabled(false);
    get<DropDownList>(QStringLiteral("PopupMenu1")).setEnabled(false);

    const bool easy = get<DropDownList>(QStringLiteral("PopupMenu1")).ListIndex() == 1;
    for (int k = 1; k <= 10; ++k)
        if (!topicBox(k).Value()) label(kTopicLabels[k]).setTextColor(kGreyTopic);

    get<CheckBox>(QStringLiteral("CheckBoxA")).setEnabled(false);
    for (int k = 1; k <= 6; ++k) topicBox(k).setEnabled(false);
    get<CheckBox>(QStringLiteral("CheckBoxB")).setEnabled(false);
    for (int k = 7; k <= 10; ++k) topicBox(k).setEnabled(false);

    std::vector<int> ticked;
    for (int k = 1; k <= 10; ++k)
        if (topicBox(k).Value()) ticked.push_back(k);
    const int count = static_cast<int>(ticked.size());
    label("StaticText13").setText(count == 1 ? QStringLiteral("THE SELECTED TOPIC")
                                             : QStringLiteral("THE ") + QString::number(count) +
                                                   QStringLiteral(" SELECTED TOPICS"));

    sums::angleNoteShown = false;
    sums::SumCanvases canvases = sumCanvases();
    session::makeSum(ticked, easy, canvases);
    label("StaticText37").setVisible(sums::angleNoteShown);
    get<TextLabel>(QStringLiteral("EquationNumber")).setText(QString::number(Module1::N));

    firstDrawing();

    label("StaticText21").setText(Module1::Unit1[Module1::N]);
    label("StaticText24").setText(Module1::Unit2[Module1::N]);
    label("StaticText29").show();
    label("StaticText30").show();
    label("StaticText31").setText(QStringLiteral("Please type in your answers:"));
    field("Answer1").setEnabled(true);
    field("Answer2").setEnabled(true);
    field("Answer1").setFocus();
    button("OKButton").show();
    button("StartButton").hide();
    label("TimerText").setText(QStringLiteral("0:00"));
}

// The sum's first drawing, made on the areas' own drawing contexts right after the generator.
// The areas then repaint it at once from the same record, so what the pupil sees is the
// repaint, drawn once and in exactly the same places as every later repaint.
void Window1::firstDrawing() {
    using namespace Module1;
    DrawingContext& g1 = canvas1Ink();
    g1.DrawPicture(Fig[N], 0, 0);
    g1.TextFont = QStringLiteral("Times");
    g1.Italic = false;
    g1.TextSize = 10;
    g1.DrawString(breadth[N], xbdisplay[N], ybdisplay[N]);
    g1.DrawString(heigh[N], xhDisplay[N], yhDisplay[N]);
    if (Unit1[N] == QStringLiteral("°")) {
        g1.Italic = true;
        g1.TextSize = 12;
    }
    g1.DrawString(length[N], xldisplay[N], yldisplay[N]);
    g1.TextFont = QStringLiteral("Times");
    g1.TextSize = 10;

    DrawingContext& g2 = canvas2Ink();
    g2.TextFont = QStringLiteral("Times");
    g2.TextSize = 12;
    g2.DrawString(Q[N], 0, 15, g2.Width());
    label("Ans1Text").setText(Ans1s[N]);
    label("Ans2Text").setText(Ans2s[N]);
    label("Ans1Pow").setText(Pow1a[N]);
    label("Ans2Pow").setText(Pow2a[N]);
    if (!Pow1[N].isEmpty()) {
        g2.TextSize = 10;
        g2.DrawString(Pow1[N], PowX[N], PowY[N]);
    }
    g2.TextFont = QStringLiteral("Times");
    g2.TextSize = 12;

    if (firstDrawingObserver()) firstDrawingObserver()(Canvas1().ink(), Canvas2().ink());
    // Dropping the ink repaints the areas.
    Canvas1().clearInk();
    Canvas2().clearInk();
}

// ---- Drawing the sum ----

void Window1::Canvas1_Paint(DrawingContext& g) {
    using namespace Module1;
    g.DrawPicture(Fig[N], 0, 0);
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 10;
    g.Italic = false;
    g.DrawString(breadth[N], xbdisplay[N], ybdisplay[N]);
    g.DrawString(heigh[N], xhDisplay[N], yhDisplay[N]);
    if (Unit1[N] == QStringLiteral("°")) {
        g.Italic = true;
        g.TextSize = 12;
    }
    g.DrawString(length[N], xldisplay[N], yldisplay[N]);
}

void Window1::Canvas2_Paint(DrawingContext& g) {
    using namespace Module1;
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
    g.DrawString(Q[N], 0, 15, Canvas2().width());
    label("Ans1Text").setText(Ans1s[N]);
    label("Ans2Text").setText(Ans2s[N]);
    label("Ans1Pow").setText(Pow1a[N]);
    label("Ans2Pow").setText(Pow2a[N]);
    if (!Pow1[N].isEmpty()) {
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 10;
        g.DrawString(Pow1[N], PowX[N], PowY[N]);
    }
    if (Pi[N] == QStringLiteral("π")) {
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 12;
        g.DrawString(Pi[N], PiX[N], PiY[N] + 3);
    } else if (Pi[N] == QStringLiteral("2")) {
        g.TextFont = QStringLiteral("Times");
        g.TextSize = 10;
        g.DrawString(Pi[N], PiX[N], PiY[N]);
    }
    g.TextFont = QStringLiteral("Times");
    g.TextSize = 12;
}

// ---- Answer entry and marking ----

namespace {
// Digits, the point and the editing keys pass; everything else is swallowed.
bool swallowAnswerKey(const QString& key) {
    if (key.size() != 1) return true;
    const char16_t c = key[0].unicode();
    if ((c >= u'0' && c <= u'9') || c == u'.') return false;
    return !(c == 8 || c == 13 || c == 9 || c == 28 || c == 29 || c == 127);
}
} // namespace

bool Window1::Answer1_KeyDown(const QString& key) { return swallowAnswerKey(key); }
bool Window1::Answer2_KeyDown(const QString& key) { return swallowAnswerKey(key); }

void Window1::OKButton_Action() {
    using namespace Module1;
    TextLabel& status = label("RorWStaticText");
    if (!marking::markAnswers(field("Answer1").text(), field("Answer2").text())) {
        if (Y2[N].isEmpty()) field("Answer2").setFocus();
        if (Y1[N].isEmpty()) field("Answer1").setFocus();
        status.setTextColor(kPromptColour);
        status.setText(QStringLiteral("Please key in both answers."));
        return;
    }

    button("OKButton").hide();
    field("Answer1").setEnabled(false);
    field("Answer2").setEnabled(false);
    button("PrintButton").show();
    button("ContinueButton").setEnabled(true);
    button("ContinueButton").show();
    button("QuitButton").show();

    for (const awards::SlotChange& change : awards::update(RorW))
        get<PictureBox>(QStringLiteral("ImageWell1"), change.slot).setPicture(change.picture);

    marking::updateScore();
    label("ScoreText").setTextColor(score1 < 50 ? QColor(255, 0, 0) : QColor(0, 0, 255));

    const QString message = awards::feedback(RorW, RorW1[N] == Tik, Ans1s[N], Ans2s[N]);

    if (RorW != QStringLiteral("correct")) {
        label("StaticText20").show();
        label("StaticText20").setText(Unit1[N]);
        label("StaticText26").show();
        label("StaticText28").show();
        label("StaticText28").setText(Unit2[N]);
        label("StaticText23").setText(Pow1a[N]);
        label("StaticText25").setText(Pow2a[N]);
        label("StaticText27").setText(Ans1[N]);
        label("StaticText22").setText(Ans2[N]);
    }

    TotalSec += s1;
    label("ScoreText").setText(numbers::Str(SBoard));
    status.setTextColor(kFeedbackColour);
    status.setText(message);

    button("PrintButton").setEnabled(true);
    button("PushButton1").setEnabled(true);
    label("StaticText31").setText(QStringLiteral("Your answers:"));
    label("StaticText32").hide();
    label("StaticText37").hide();
    sums::angleNoteShown = false;
    label("StaticText38").setText(RorW1[N]);
    label("StaticText39").setText(RorW2[N]);
    // The answer fields gave up the focus when they were disabled: it goes to what the pupil
    // needs next, never to a button that a stray Space would press by accident.
    button("ContinueButton").setFocus();
}

// ---- Sum clock and next sum ----

void Window1::Timer1_Action() {
    using namespace Module1;
    if (s == 0 || button("OKButton").isHidden()) return;
    s1 = numbers::Trunc(static_cast<double>(seams::Ticks()) / 60 - s);
    m = numbers::Trunc(s1 / 60.0);
    label("TimerText").setText(numbers::Str(m) + QStringLiteral(":") + numbers::Format(s1 - 60 * m, QStringLiteral("00")));
}

void Window1::ContinueButton_Action() {
    using namespace Module1;
    if (N == MaxNo) {
        seams::Beep();
        label("RorWStaticText").setText(QStringLiteral("Maximum number of sums reached. Please print report."));
        button("ContinueButton").hide();
        button("PushButton1").setEnabled(false);
        return;
    }
    button("PushButton1").setEnabled(false);
    button("PrintButton").setEnabled(false);
    button("ContinueButton").hide();
    button("QuitButton").hide();
    button("StartButton").setEnabled(true);
    field("Answer1").setText(QString());
    field("Answer2").setText(QString());
    label("RorWStaticText").setText(QString());
    button("StartButton").Push();
    button("OKButton").show();
    HelpUse = 0;
    label("StaticText20").hide();
    label("StaticText26").hide();
    label("StaticText28").hide();
    for (const char* name : {"StaticText23", "StaticText25", "StaticText27", "StaticText22", "StaticText38", "StaticText39"})
        label(name).setText(QString());
}

// ---- Change Topics ----

void Window1::PushButton1_Action() {
    get<CheckBox>(QStringLiteral("CheckBoxA")).setEnabled(true);
    for (int k = 1; k <= 6; ++k) topicBox(k).setEnabled(true);
    get<CheckBox>(QStringLiteral("CheckBoxB")).setEnabled(true);
    for (int k = 7; k <= 10; ++k) topicBox(k).setEnabled(true);
    label("StaticText13").setText(QStringLiteral("SELECT ONE OR MORE TOPICS"));
    label("StaticText13").setTextColor(kPromptColour);
    for (int k = 1; k <= 10; ++k) label(kTopicLabels[k]).setTextColor(Qt::black);
    button("PushButton1").setEnabled(false);
}

// ---- Help dispatch ----

void Window1::HelpButton_Action() {
    const std::array<bool, 11> ticked = tickedTopics();
    Module1::Check = help_dispatch::topicCheck(ticked);
    const QString page = help_dispatch::windowToOpen(Module1::w, ticked);
    if (!page.isEmpty()) tutorial::openPage(page);
    // Help asked for during a sum costs that sum's help marks.
    if (Module1::N != 0) Module1::HelpUse = 1;
}

// ---- Printed report ----

// Prints the report of every sum; a printing closes the practice, a cancel gives it back.
void Window1::PrintButton_Action() {
    using namespace Module1;
    button("ContinueButton").hide();
    button("QuitButton").hide();
    button("PrintButton").setEnabled(false);
    const report_printing::Printing printing = report_printing::printReport(
        {field("NameField").text(), field("ClassField").text(), field("DateField").text()});
    if (printing == report_printing::Printing::Printed) {
        button("PushButton1").setEnabled(false);
        button("ContinueButton").hide();
        button("QuitButton").show();
    } else {
        button("PrintButton").setEnabled(true);
        button("ContinueButton").setVisible(!(N == MaxNo || Flag2 == 1));
        button("QuitButton").show();
    }
    // A printing that failed is no printed report: the pupil is told so in plain words.
    label("RorWStaticText").setText(printing == report_printing::Printing::Failed
                                        ? QString::fromUtf8(report_printing::kPrintFailed)
                                        : report::scoreStatus());
}

// Once the report has been printed, the disabled button points the pupil to the File menu.
void Window1::PrintButton_MouseEnter() {
    if (!button("PrintButton").isEnabled() && Module1::Flag2 == 1)
        label("RorWStaticText").setText(report::kPrintFromFileMenu);
}

void Window1::PrintButton_MouseExit() {
    if (!button("PrintButton").isEnabled() && Module1::Flag2 == 1)
        label("RorWStaticText").setText(report::scoreStatus());
}
