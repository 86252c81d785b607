// The practice through the real main window: the pupil panel, making, drawing and marking
// sums, awards, the clock, Continue, Change Topics and the help button.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/frame.h"
#include "support/test_support.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"
#include "ui/printing/report_printing.h"
#include "session/help_dispatch.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/info/info_box.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include <QSet>
#include <QtTest>
#include <cmath>
#include <functional>

using namespace toolkit;

namespace {
// The contrast ratio of two colours, by their relative luminance (1 : 1 to 21 : 1).
double contrast(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The dark pixels of an area's image: what is drawn in ink over the light ground.
QSet<QPair<int, int>> darkPixels(const QImage& image) {
    QSet<QPair<int, int>> dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) > 128 && qGray(p) < 110) dark.insert({x, y});
        }
    return dark;
}

const QColor kOpeningGreen(47, 139, 32);
const QColor kPrompt(207, 69, 107);
const QColor kWelcomeAgain(46, 140, 33);
const QColor kFeedback(0, 155, 0);
} // namespace

class PracticeTest : public QObject {
    Q_OBJECT
    Window1* w_ = nullptr;
    long long ticks_ = 60 * 1000;
    int beeps_ = 0;

    TextLabel& label(const char* n) { return w_->get<TextLabel>(QString::fromLatin1(n)); }
    PushButton& button(const char* n) { return w_->get<PushButton>(QString::fromLatin1(n)); }
    TextField& field(const char* n) { return w_->get<TextField>(QString::fromLatin1(n)); }
    CheckBox& topic(int k) { return w_->get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k); }
    CheckBox& group(const char* n) { return w_->get<CheckBox>(QString::fromLatin1(n)); }
    QString status() { return label("RorWStaticText").text(); }
    QColor statusColour() { return label("RorWStaticText").textColor(); }

    void typeName(const QString& name) { QTest::keyClicks(&field("NameField"), name); }
    void click(CheckBox& box) { QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, 5)); }
    void answer(const QString& a1, const QString& a2) {
        field("Answer1").setFocus();
        QTest::keyClicks(&field("Answer1"), a1);
        QTest::keyClicks(&field("Answer2"), a2);
        button("OKButton").Push();
    }
    void answerRight() { answer(Module1::Ans1[Module1::N], Module1::Ans2[Module1::N]); }
    // A typed answer that can never match: one more than expected, kept plain.
    QString wrong(const QString& expected) { return expected == QStringLiteral("1") ? QStringLiteral("2") : QStringLiteral("1"); }
    void answerWrong() { answer(wrong(Module1::Ans1[Module1::N]), wrong(Module1::Ans2[Module1::N])); }
    void startWith(std::initializer_list<int> topics, const QString& name = QStringLiteral("Ann")) {
        typeName(name);
        for (int k : topics) click(topic(k));
        QVERIFY(button("StartButton").isEnabled());
        button("StartButton").Push();
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        testing_support::useScratchResources();
        seams::setTickSource([this] { return ticks_; });
        seams::setBeepHook([this] { ++beeps_; });
        Window1::setFontListForTesting([] { return QStringList{QStringLiteral("Nimbus Sans")}; });
    }

    void init() {
        Module1::moduleStart();
        testing_support::seedDraws(99);
        beeps_ = 0;
        w_ = &toolkit::show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(w_));
    }

    void cleanup() {
        // A page or box a test opened goes with it, so that the next test starts alone.
        w_ = nullptr;
        QVERIFY(testing_support::closeEveryWindow());
    }

    void openingPrompt() {
        QCOMPARE(status(), QStringLiteral("To begin, enter your name or click a button for more info."));
        QCOMPARE(statusColour(), kOpeningGreen);
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Teach Me"));
        QVERIFY(!button("StartButton").isEnabled());
        QVERIFY(!field("DateField").text().isEmpty());
        QCOMPARE(w_->get<DropDownList>(QStringLiteral("PopupMenu1")).ListIndex(), 0);
    }

    void nameKeepsLettersAndSpacesOnly() {
        typeName(QStringLiteral("An1n'e- M.2ay"));
        QCOMPARE(field("NameField").text(), QStringLiteral("Anne May"));
    }

    void leadingSpaceEmptiesTheName() {
        typeName(QStringLiteral(" "));
        QCOMPARE(field("NameField").text(), QString());
        QCOMPARE(status(), QStringLiteral("To begin, enter your name or click a button for more info."));
        QCOMPARE(statusColour(), kWelcomeAgain);
        typeName(QStringLiteral("Bo"));
        QTest::keyClick(&field("NameField"), Qt::Key_Left);
        QTest::keyClick(&field("NameField"), Qt::Key_Left);
        QTest::keyClick(&field("NameField"), Qt::Key_Space);
        QCOMPARE(field("NameField").text(), QString());
    }

    void namePromptsFollowTheTopics() {
        typeName(QStringLiteral("Ann"));
        QCOMPARE(status(), QStringLiteral("To proceed, please select one or more topics then click on a button."));
        QCOMPARE(statusColour(), kPrompt);
        click(topic(3));
        QVERIFY(button("StartButton").isEnabled());
        QCOMPARE(status(), QStringLiteral("To proceed, please select one or more topics then click on a button."));
        typeName(QStringLiteral("e"));
        QCOMPARE(status(), QStringLiteral("Click 'Practise Now' to start."));
        QCOMPARE(statusColour(), kPrompt);  // the prompt takes no colour of its own
        field("NameField").setText(QString());
        QVERIFY(!button("StartButton").isEnabled());
        QCOMPARE(statusColour(), kWelcomeAgain);
    }

    void topicFirstThenNameKeepsTheOpeningColour() {
        click(topic(2));
        typeName(QStringLiteral("A"));
        QCOMPARE(status(), QStringLiteral("Click 'Practise Now' to start."));
        QCOMPARE(statusColour(), kOpeningGreen);
    }

    void groupRule() {
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(!group("CheckBoxA").Value());
            click(topic(k));
        }
        QVERIFY(group("CheckBoxA").Value());
        click(topic(4));
        QVERIFY(!group("CheckBoxA").Value());
        for (int k : {1, 2, 3, 5, 6}) QVERIFY(topic(k).Value());
        QVERIFY(!topic(4).Value());

        click(topic(8));
        click(topic(9));
        click(group("CheckBoxB"));
        for (int k = 7; k <= 10; ++k) QVERIFY(topic(k).Value());
        click(group("CheckBoxB"));
        for (int k = 7; k <= 10; ++k) QVERIFY(!topic(k).Value());
        QVERIFY(!group("CheckBoxB").Value());
    }

    void pointerHintOnADisabledStartButton() {
        TextLabel& heading = label("StaticText13");
        button("StartButton").events.MouseEnter();
        QCOMPARE(heading.textColor(), QColor(207, 69, 103));  // no name: nothing changes
        typeName(QStringLiteral("Ann"));
        button("StartButton").events.MouseEnter();
        QCOMPARE(heading.textColor(), QColor(255, 80, 80));
        button("StartButton").events.MouseExit();
        QCOMPARE(heading.textColor(), kPrompt);
    }

    void sumStartLocksThePanel() {
        startWith({2, 9});
        QCOMPARE(label("StaticText13").text(), QStringLiteral("THE 2 SELECTED TOPICS"));
        QCOMPARE(label("StaticText13").textColor(), QColor(Qt::black));
        QCOMPARE(label("StaticText3").textColor(), QColor(Qt::black));
        QCOMPARE(label("StaticText2").textColor(), QColor(204, 204, 204));
        QCOMPARE(label("StaticText12").textColor(), QColor(204, 204, 204));
        QCOMPARE(label("StaticText15").text(), QStringLiteral("Name"));
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Help Me"));
        QCOMPARE(w_->get<TextLabel>(QStringLiteral("EquationNumber")).text(), QStringLiteral("1"));
        QCOMPARE(label("TimerText").text(), QStringLiteral("0:00"));
        QCOMPARE(label("StaticText31").text(), QStringLiteral("Please type in your answers:"));
        QVERIFY(status().isEmpty());
        for (const char* f : {"NameField", "ClassField", "DateField"}) QVERIFY(!field(f).isEnabled());
        QVERIFY(!w_->get<DropDownList>(QStringLiteral("PopupMenu1")).isEnabled());
        for (int k = 1; k <= 10; ++k) QVERIFY(!topic(k).isEnabled());
        QVERIFY(!group("CheckBoxA").isEnabled());
        QVERIFY(field("Answer1").isEnabled() && field("Answer2").isEnabled());
        QVERIFY(field("Answer1").hasFocus());
        QVERIFY(!button("OKButton").isHidden());
        QVERIFY(button("StartButton").isHidden());
        QVERIFY(Module1::w >= 5);  // a parallelogram or pyramid help number
        QCOMPARE(label("StaticText21").text(), Module1::Unit1[1]);
        QCOMPARE(label("Ans1Text").text(), Module1::Ans1s[1]);
        QCOMPARE(Module1::Level, QStringLiteral("Average"));
    }

    void oneTopicHeadingAndEasyLevel() {
        w_->get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(1);
        startWith({1});
        QCOMPARE(label("StaticText13").text(), QStringLiteral("THE SELECTED TOPIC"));
        QCOMPARE(Module1::Level, QStringLiteral("Easy"));
    }

    void answerFieldsTakeDigitsAndPointOnly() {
        startWith({1});
        QTest::keyClicks(&field("Answer1"), QStringLiteral("1a2,-+ .5"));
        QCOMPARE(field("Answer1").text(), QStringLiteral("12.5"));
    }

    void emptyAnswerIsRefused() {
        startWith({1});
        field("Answer1").setFocus();
        QTest::keyClicks(&field("Answer1"), QStringLiteral("3"));
        button("OKButton").Push();
        QCOMPARE(status(), QStringLiteral("Please key in both answers."));
        QCOMPARE(statusColour(), kPrompt);
        QVERIFY(field("Answer2").hasFocus());
        QVERIFY(!button("OKButton").isHidden());
        field("Answer1").setText(QString());
        button("OKButton").Push();
        QVERIFY(field("Answer1").hasFocus());
        QCOMPARE(Module1::Score, 0);
    }

    void markingARightSum() {
        startWith({4});
        answerRight();
        QCOMPARE(Module1::RorW, QStringLiteral("correct"));
        QCOMPARE(label("ScoreText").text(), QStringLiteral("10"));
        QCOMPARE(label("ScoreText").textColor(), QColor(0, 0, 255));
        QCOMPARE(statusColour(), kFeedback);
        QVERIFY(status().contains(QLatin1Char('!')) || status().contains(QLatin1Char('.')));
        QVERIFY(label("StaticText26").isHidden());
        QVERIFY(label("StaticText27").text().isEmpty());
        QCOMPARE(label("StaticText38").text(), QStringLiteral("√"));
        QCOMPARE(label("StaticText39").text(), QStringLiteral("√"));
        QCOMPARE(label("StaticText31").text(), QStringLiteral("Your answers:"));
        QVERIFY(label("StaticText32").isHidden());
        QVERIFY(button("OKButton").isHidden());
        QVERIFY(!field("Answer1").isEnabled());
        QVERIFY(!button("ContinueButton").isHidden() && button("ContinueButton").isEnabled());
        QVERIFY(button("PrintButton").isEnabled() && !button("PrintButton").isHidden());
        QVERIFY(button("PushButton1").isEnabled());
        QVERIFY(!button("QuitButton").isHidden());
    }

    void markingWrongAndPartlyRightSums() {
        startWith({1});
        answerWrong();
        QCOMPARE(Module1::RorW, QStringLiteral("wrong"));
        QCOMPARE(label("ScoreText").text(), QStringLiteral("0"));
        QCOMPARE(label("ScoreText").textColor(), QColor(255, 0, 0));
        QVERIFY(!label("StaticText26").isHidden());
        QCOMPARE(label("StaticText27").text(), Module1::Ans1[1]);
        QCOMPARE(label("StaticText22").text(), Module1::Ans2[1]);
        QCOMPARE(label("StaticText20").text(), Module1::Unit1[1]);
        QCOMPARE(label("StaticText23").text(), Module1::Pow1a[1]);
        QCOMPARE(label("StaticText38").text(), QStringLiteral("X"));

        button("ContinueButton").Push();
        QVERIFY(label("StaticText26").isHidden());
        QVERIFY(label("StaticText27").text().isEmpty());
        QVERIFY(label("StaticText38").text().isEmpty());
        answer(wrong(Module1::Ans1[2]), Module1::Ans2[2]);
        QCOMPARE(status(), QStringLiteral("The %1 is correct, but the %2 is wrong.").arg(Module1::Ans2s[2], Module1::Ans1s[2]));
        button("ContinueButton").Push();
        answer(Module1::Ans1[3], wrong(Module1::Ans2[3]));
        QCOMPARE(status(), QStringLiteral("You've only got the %1 correct.").arg(Module1::Ans1s[3]));
        QCOMPARE(Module1::SBoard, 10);
        QCOMPARE(label("ScoreText").textColor(), QColor(255, 0, 0));  // 33.3 of 100
    }

    void awardsAndBombsReachTheSlots() {
        startWith({1, 2, 4});
        for (int i = 0; i < 8; ++i) {
            answerRight();
            button("ContinueButton").Push();
        }
        QCOMPARE(testing_support::pictureName(w_->get<PictureBox>(QStringLiteral("ImageWell1"), 1).picture()), QStringLiteral("star"));
        for (int i = 0; i < 8; ++i) {
            answerWrong();
            button("ContinueButton").Push();
        }
        QCOMPARE(testing_support::pictureName(w_->get<PictureBox>(QStringLiteral("ImageWell1"), 1).picture()), QStringLiteral("Bomb"));
    }

    void clockTicks_data() {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("0:59") << 59 << "0:59";
        QTest::newRow("1:00") << 60 << "1:00";
        QTest::newRow("1:05") << 65 << "1:05";
        QTest::newRow("60:00") << 3600 << "60:00";
    }
    void clockTicks() {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        w_->get<Timer>(QStringLiteral("Timer1")).events.Action();
        QVERIFY(label("TimerText").text().isEmpty());  // no sum yet
        startWith({1});
        ticks_ += 60LL * seconds;
        w_->get<Timer>(QStringLiteral("Timer1")).events.Action();
        QCOMPARE(label("TimerText").text(), shown);
        answerRight();
        QCOMPARE(Module1::TotalSec, double(seconds));
        ticks_ += 600;
        w_->get<Timer>(QStringLiteral("Timer1")).events.Action();
        QCOMPARE(label("TimerText").text(), shown);  // stands still once marked
    }

    void helpCountsOncePerSum() {
        startWith({1});
        QCOMPARE(Module1::HelpUse, 0);
        button("HelpButton").Push();
        button("HelpButton").Push();
        QCOMPARE(Module1::HelpUse, 1);
        QCOMPARE(Module1::Check, 1);
        answerRight();
        QCOMPARE(Module1::SBoard, 8);
        QCOMPARE(Module1::Indicator[1], QStringLiteral("H"));
        button("HelpButton").Push();  // after marking: changes no mark
        button("ContinueButton").Push();
        QCOMPARE(Module1::HelpUse, 0);
        answerRight();
        QCOMPARE(Module1::SBoard, 18);
        QVERIFY(Module1::Indicator[2].isEmpty());
    }

    // Help counts against the marks only when its window could be shown.
    // During a sum of every topic, "Help Me" opens the sum's help window and marks the help.
    void helpDuringASumOpensItsWindowAndCounts() {
        for (int t = 1; t <= 10; ++t) {
            cleanup();
            init();
            startWith({t});
            button("HelpButton").Push();
            QCOMPARE(Module1::HelpUse, 1);
            Window* page = toolkit::registry::findByClassName(help_dispatch::helpWindowClass(Module1::w));
            QVERIFY2(page, qPrintable(help_dispatch::helpWindowClass(Module1::w)));
            QVERIFY(page->Close());
        }
    }

    void teachMeBeforeTheFirstSumCountsNothing() {
        button("HelpButton").Push();
        QCOMPARE(Module1::Check, 0);
        QCOMPARE(Module1::HelpUse, 0);
    }

    void changeTopics() {
        startWith({1, 2});
        answerRight();
        button("PushButton1").Push();
        QCOMPARE(label("StaticText13").text(), QStringLiteral("SELECT ONE OR MORE TOPICS"));
        QCOMPARE(label("StaticText13").textColor(), kPrompt);
        for (int k = 1; k <= 10; ++k) QVERIFY(topic(k).isEnabled());
        QCOMPARE(label("StaticText5").textColor(), QColor(Qt::black));
        QVERIFY(!button("PushButton1").isEnabled());
        QVERIFY(!field("NameField").isEnabled());
        click(topic(1));
        click(topic(2));
        QVERIFY(!button("ContinueButton").isEnabled());
        click(topic(4));
        QVERIFY(button("ContinueButton").isEnabled());
        button("ContinueButton").Push();
        QCOMPARE(label("StaticText13").text(), QStringLiteral("THE SELECTED TOPIC"));
        QCOMPARE(Module1::w, Module1::w >= 12 && Module1::w <= 14 ? Module1::w : -1);
    }

    // A whole practice of the plane topics with four-sided figures, through the widgets.
    void twoHundredSums() {
        startWith({1, 2, 4});
        QSet<QString> questions;
        for (int n = 1; n <= 200; ++n) {
            QCOMPARE(Module1::N, n);
            questions.insert(Module1::Q[n].toLower());
            if (n % 3 == 0) answerWrong();
            else answerRight();
            button("ContinueButton").Push();
        }
        QCOMPARE(questions.size(), 200);
        QCOMPARE(Module1::N, 200);
        QCOMPARE(beeps_, 1);
        QCOMPARE(status(), QStringLiteral("Maximum number of sums reached. Please print report."));
        QCOMPARE(statusColour(), kFeedback);
        QVERIFY(button("ContinueButton").isHidden());
        QVERIFY(!button("PushButton1").isEnabled());
        button("ContinueButton").Push();
        QCOMPARE(Module1::N, 200);
    }

    // A short practice printed for real to a PDF file and read back.
    void printingTheReport() {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        int dialogs = 0;
        bool cancel = true;
        report_printing::setPrintDialogHook([&](const std::optional<QPageLayout>&) -> std::unique_ptr<QPagedPaintDevice> {
            ++dialogs;
            if (cancel) return nullptr;
            auto writer = std::make_unique<QPdfWriter>(pdf);
            writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36)));
            return writer;
        });
        QTest::keyClicks(&field("ClassField"), QStringLiteral("5B"));
        startWith({1, 4}, QStringLiteral("Ada Lovelace"));
        answerRight();
        button("ContinueButton").Push();
        button("HelpButton").Push();
        answer(Module1::Ans1[2], wrong(Module1::Ans2[2]));

        // The pointer over the button changes nothing before a printing.
        label("RorWStaticText").setText(QStringLiteral("before"));
        button("PrintButton").events.MouseEnter();
        QCOMPARE(status(), QStringLiteral("before"));

        button("PrintButton").Push();  // cancelled
        QCOMPARE(dialogs, 1);
        QVERIFY(button("PrintButton").isEnabled());
        QVERIFY(!button("ContinueButton").isHidden());
        QVERIFY(!button("QuitButton").isHidden());
        QCOMPARE(Module1::Flag2, 0);
        QCOMPARE(status(), QStringLiteral("Your Score: 70/100 Marks."));

        cancel = false;
        button("PrintButton").Push();
        QCOMPARE(Module1::Flag2, 1);
        QVERIFY(!button("PrintButton").isEnabled());
        QVERIFY(button("ContinueButton").isHidden());
        QVERIFY(!button("PushButton1").isEnabled());
        QVERIFY(!button("QuitButton").isHidden());
        button("PrintButton").events.MouseEnter();
        QCOMPARE(status(), QStringLiteral("Please print from the File Menu."));
        button("PrintButton").events.MouseExit();
        QCOMPARE(status(), QStringLiteral("Your Score: 70/100 Marks."));

        QProcess p;
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(p.waitForFinished(20000));
        const QString first = QString::fromUtf8(p.readAllStandardOutput());
        QVERIFY2(first.contains(QStringLiteral("Name: Ada Lovelace")), qPrintable(first));
        QVERIFY(first.contains(QStringLiteral("Level: Average")));
        QVERIFY(first.contains(QStringLiteral("Class: 5B")));
        QVERIFY(first.contains(QStringLiteral("RESULT: Sums done: 2; Sums correct: 1.5; Score: 70/100 Marks.")));
        QVERIFY(first.contains(QStringLiteral("('H' at the end of a sum indicates that Help was used successfully for that sum.)")));
        QVERIFY(first.contains(Module1::Ans1[1]));

        // A second printing, as the File menu makes it: enable, push, disable.
        QFile::remove(pdf);
        button("PrintButton").setEnabled(true);
        button("PrintButton").Push();
        button("PrintButton").setEnabled(false);
        QProcess again;
        again.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(again.waitForFinished(20000));
        QCOMPARE(QString::fromUtf8(again.readAllStandardOutput()), first);
        report_printing::setPrintDialogHook({});
    }

    // ---- The keyboard, as a new user meets it ----

    void keyboardPathThroughThePanel() {
        // The name field has the focus at once: a name typed straight away lands there.
        QVERIFY(field("NameField").hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(field("ClassField").hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("xyz"));
        QCOMPARE(field("NameField").text(), QStringLiteral("Ann"));
        QCOMPARE(field("ClassField").text(), QStringLiteral("xyz"));
        // Shift+Tab goes back through the name field's filter too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(field("NameField").hasFocus());
        QCOMPARE(field("NameField").text(), QStringLiteral("Ann"));
        // Tab goes on through the panel, never stopping in a field that types the tab.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY(!field("NameField").hasFocus() && !field("ClassField").hasFocus());
        QVERIFY(!field("ClassField").text().contains(QLatin1Char('\t')));
    }

    void returnInAnAnswerFieldMarksTheSum() {
        startWith({1});
        QVERIFY(field("Answer1").hasFocus());
        QTest::keyClicks(&field("Answer1"), Module1::Ans1[1]);
        QTest::keyClick(&field("Answer1"), Qt::Key_Tab);
        QVERIFY(field("Answer2").hasFocus());
        QTest::keyClicks(&field("Answer2"), Module1::Ans2[1]);
        QTest::keyClick(&field("Answer2"), Qt::Key_Return);
        QVERIFY(button("OKButton").isHidden());
        QCOMPARE(Module1::RorW, QStringLiteral("correct"));
        // After marking the focus is on Continue: Space goes on to the next sum and never
        // opens the info box by accident.
        QVERIFY(button("ContinueButton").hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(Module1::N, 2);
        QVERIFY(!toolkit::find<InfoBox>());
    }

    // Every key that would type into a field goes through its filter, whatever modifier is
    // held and however much text the key carries; the editing shortcuts stay commands.
    void keyFiltersHoldWithModifiers_data() {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("expected");
        const int ctrlPad = Qt::ControlModifier | Qt::KeypadModifier;
        // The name field already holds "Ann"; the answer field "1".
        QTest::newRow("name: Ctrl+keypad 1") << "NameField" << int(Qt::Key_1) << ctrlPad << "1" << "Ann";
        QTest::newRow("name: Alt+1") << "NameField" << int(Qt::Key_1) << int(Qt::AltModifier) << "1" << "Ann";
        QTest::newRow("name: Alt+-") << "NameField" << int(Qt::Key_Minus) << int(Qt::AltModifier) << "-" << "Ann";
        QTest::newRow("name: Alt+'") << "NameField" << int(Qt::Key_Apostrophe) << int(Qt::AltModifier) << "'" << "Ann";
        QTest::newRow("name: Meta+3") << "NameField" << int(Qt::Key_3) << int(Qt::MetaModifier) << "3" << "Ann";
        QTest::newRow("name: two characters") << "NameField" << int(Qt::Key_U) << 0 << "u6" << "Ann";
        QTest::newRow("name: plain letter") << "NameField" << int(Qt::Key_E) << 0 << "e" << "Anne";
        QTest::newRow("answer: Ctrl+keypad -") << "Answer1" << int(Qt::Key_Minus) << ctrlPad << "-" << "1";
        QTest::newRow("answer: Ctrl+keypad +") << "Answer1" << int(Qt::Key_Plus) << ctrlPad << "+" << "1";
        QTest::newRow("answer: Ctrl+keypad *") << "Answer1" << int(Qt::Key_Asterisk) << ctrlPad << "*" << "1";
        QTest::newRow("answer: Alt+e") << "Answer1" << int(Qt::Key_E) << int(Qt::AltModifier) << "e" << "1";
        QTest::newRow("answer: Alt+-") << "Answer1" << int(Qt::Key_Minus) << int(Qt::AltModifier) << "-" << "1";
        QTest::newRow("answer: two characters") << "Answer1" << int(Qt::Key_2) << 0 << "2e" << "1";
        QTest::newRow("answer: plain digit") << "Answer1" << int(Qt::Key_5) << 0 << "5" << "15";
    }

    void keyFiltersHoldWithModifiers() {
        QFETCH(QString, fieldName);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(QString, expected);
        startWith({1});
        QTest::keyClicks(&field("Answer1"), QStringLiteral("1"));
        TextField& f = field(qPrintable(fieldName));
        f.setEnabled(true);
        f.setFocus();
        f.setCursorPosition(f.text().size());
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
        QApplication::sendEvent(&f, &press);
        QCOMPARE(f.text(), expected);
    }

    void pastingIsNotFiltered() {
        startWith({1});
        QApplication::clipboard()->setText(QStringLiteral("3,5"));
        field("Answer1").setFocus();
        QTest::keyClick(&field("Answer1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("Answer1").text(), QStringLiteral("3,5"));
    }

    // Paste brings in what the key filter keeps out. The blanks around a pasted text (white
    // space of every kind, and the invisible characters that come with text copied from a web
    // page or a document) are dropped before the field's limit of 8 characters cuts it, so a
    // right answer pasted with them keeps all its digits and stays right, from the field to
    // the mark beside it, the score and the answer kept for the report. A blank or such a
    // character inside the number still makes it wrong. The first answer of the sum is
    // 6786.15 here: seven characters, so that two blanks before it reach past the limit.
    void pastedBlanksAroundAnAnswer_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("right");
        QTest::newRow("blank before") << " 6786.15" << "6786.15" << true;
        QTest::newRow("two blanks before: past the limit") << "  6786.15" << "6786.15" << true;
        QTest::newRow("blanks around: past the limit") << "   6786.15   " << "6786.15" << true;
        QTest::newRow("tab after") << "6786.15\t" << "6786.15" << true;
        QTest::newRow("no-break spaces") << QStringLiteral("\u00a0\u00a06786.15\u00a0") << "6786.15" << true;
        QTest::newRow("narrow no-break space") << QStringLiteral("\u202f6786.15") << "6786.15" << true;
        QTest::newRow("line break after") << "6786.15\r\n" << "6786.15" << true;
        QTest::newRow("zero-width space before") << QStringLiteral("\u200b6786.15") << "6786.15" << true;
        QTest::newRow("word joiner, byte-order mark") << QStringLiteral("\u20606786.15\ufeff") << "6786.15" << true;
        QTest::newRow("web page: no-break and zero-width spaces")
            << QStringLiteral("\u200b\u00a0\u200b6786.15\u200b\u00a0") << "6786.15" << true;
        QTest::newRow("blanks around .5, which is wrong") << "  .5  " << ".5" << false;
        QTest::newRow("blank inside") << "6786 .15" << "6786 .15" << false;
        QTest::newRow("no-break space inside") << QStringLiteral("6786\u00a0.15") << QStringLiteral("6786\u00a0.15") << false;
        QTest::newRow("zero-width space inside") << QStringLiteral(" 6786\u200b.15") << QStringLiteral("6786\u200b.15") << false;
        QTest::newRow("too long once the blanks are gone") << "  6786.1555 " << "6786.155" << false;
    }
    void pastedBlanksAroundAnAnswer() {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(bool, right);
        startWith({1});
        Module1::Ans1[1] = QStringLiteral("6786.15");
        QApplication::clipboard()->setText(pasted);
        QCOMPARE(QApplication::clipboard()->text(), pasted);
        field("Answer1").setFocus();
        QTest::keyClick(&field("Answer1"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(field("Answer1").text(), shown);
        QTest::keyClicks(&field("Answer2"), wrong(Module1::Ans2[1]));
        button("OKButton").Push();

        QVERIFY(button("OKButton").isHidden());
        QCOMPARE(label("StaticText38").text(), right ? Module1::Tik : Module1::Cros);
        QCOMPARE(label("StaticText39").text(), Module1::Cros);
        QCOMPARE(Module1::RorW, right ? QStringLiteral("only partly correct") : QStringLiteral("wrong"));
        QCOMPARE(label("ScoreText").text(), right ? QStringLiteral("5") : QStringLiteral("0"));
        QCOMPARE(label("StaticText27").text(), QStringLiteral("6786.15"));
        // The field keeps what the paste left in it, and so does the answer kept for the
        // report, a lone point before the decimals taking its nought.
        QCOMPARE(field("Answer1").text(), shown);
        QCOMPARE(Module1::Y1[1], shown.startsWith(QLatin1Char('.')) ? QLatin1Char('0') + shown : shown);
    }

    // Every way a text is pasted into an answer field drops the blanks around it before the
    // limit applies: the paste keys, the field's context menu and a drop. Typed text meets
    // the limit as it is.
    void everyPasteDropsTheBlanksAround_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("Ctrl+V") << "Ctrl+V";
        QTest::newRow("Shift+Insert") << "Shift+Insert";
        QTest::newRow("context menu") << "context menu";
        QTest::newRow("drop") << "drop";
    }
    void everyPasteDropsTheBlanksAround() {
        QFETCH(QString, way);
        startWith({1});
        TextField& f = field("Answer1");
        const QString pasted = QStringLiteral("\u00a0 6786.15\u200b\n");
        QApplication::clipboard()->setText(pasted);
        f.setFocus();
        if (way == QLatin1String("Ctrl+V")) {
            QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
        } else if (way == QLatin1String("Shift+Insert")) {
            QTest::keyClick(&f, Qt::Key_Insert, Qt::ShiftModifier);
        } else if (way == QLatin1String("context menu")) {
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 10), f.mapToGlobal(QPoint(5, 10)));
            QApplication::sendEvent(&f, &menuEvent);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QAction* paste = nullptr;
            for (QAction* a : menu->actions())
                if (a->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Paste"))) paste = a;
            QVERIFY(paste);
            paste->trigger();
            menu->close();
        } else {
            QMimeData data;
            data.setText(pasted);
            // The drag enters the field first: a drop goes where the drag was taken in.
            QDragEnterEvent enter(QPoint(5, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&f, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
            QApplication::sendEvent(&f, &drop);
            QVERIFY(drop.isAccepted());
        }
        QCOMPARE(f.text(), QStringLiteral("6786.15"));

        // Typed text is cut by the limit alone.
        f.clear();
        QTest::keyClicks(&f, QStringLiteral("123456789"));
        QCOMPARE(f.text(), QStringLiteral("12345678"));
    }

    // An answer of blanks alone is no answer: OK refuses it as it refuses an empty one, with
    // the same prompt and focus, and nothing is marked. Pasting blanks alone leaves a field
    // empty; blanks put in a field by code are refused all the same.
    void blanksAloneAreRefused_data() {
        QTest::addColumn<QString>("blanks1");  // empty: a right answer typed in
        QTest::addColumn<QString>("blanks2");
        QTest::addColumn<bool>("pasted");      // false: the blanks put in the field by code
        QTest::addColumn<QString>("focused");
        QTest::newRow("answer 2: a pasted blank") << "" << " " << true << "Answer2";
        QTest::newRow("answer 2: a pasted tab") << "" << "\t" << true << "Answer2";
        QTest::newRow("answer 1: a pasted no-break space") << QStringLiteral("\u00a0") << "" << true << "Answer1";
        QTest::newRow("both: pasted blanks, zero-width space")
            << QStringLiteral(" \u200b ") << "  " << true << "Answer1";
        QTest::newRow("answer 2: a blank in the field") << "" << " " << false << "Answer2";
        QTest::newRow("answer 1: tab, no-break space in the field") << QStringLiteral("\t\u00a0") << "" << false << "Answer1";
        QTest::newRow("both: word joiner, byte-order mark in the fields")
            << QStringLiteral("\u2060") << QStringLiteral("\ufeff") << false << "Answer1";
    }
    void blanksAloneAreRefused() {
        QFETCH(QString, blanks1);
        QFETCH(QString, blanks2);
        QFETCH(bool, pasted);
        QFETCH(QString, focused);
        startWith({1});
        const QString right1 = Module1::Ans1[1], right2 = Module1::Ans2[1];
        const auto fill = [&](TextField& f, const QString& blanks, const QString& right) {
            f.setFocus();
            if (blanks.isEmpty()) {
                QTest::keyClicks(&f, right);
            } else if (pasted) {
                QApplication::clipboard()->setText(blanks);
                QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
                QCOMPARE(f.text(), QString());
            } else {
                f.setText(blanks);
            }
        };
        fill(field("Answer1"), blanks1, right1);
        fill(field("Answer2"), blanks2, right2);
        field("Answer1").setFocus();
        if (focused == QLatin1String("Answer1")) field("Answer2").setFocus();
        button("OKButton").Push();

        QCOMPARE(status(), QStringLiteral("Please key in both answers."));
        QCOMPARE(statusColour(), kPrompt);
        QVERIFY2(field(qPrintable(focused)).hasFocus(), qPrintable(focused));
        QVERIFY(!button("OKButton").isHidden());
        QVERIFY(button("ContinueButton").isHidden());
        QVERIFY(field("Answer1").isEnabled());
        QVERIFY(field("Answer2").isEnabled());
        QCOMPARE(Module1::RorW, QString());
        QCOMPARE(Module1::Score, 0);
        QCOMPARE(label("StaticText38").text(), QString());
        QCOMPARE(label("StaticText39").text(), QString());

        // The sum is still open: the answers put right are marked right.
        field("Answer1").setText(right1);
        field("Answer2").setText(right2);
        button("OKButton").Push();
        QCOMPARE(Module1::RorW, QStringLiteral("correct"));
        QCOMPARE(Module1::Score, 2);
    }

    // After marking the pupil's own answers stay readable in the disabled fields.
    void markedAnswersStayReadable() {
        startWith({1});
        answerWrong();
        for (const char* name : {"Answer1", "Answer2", "NameField", "ClassField", "DateField"}) {
            TextField& f = field(name);
            QVERIFY(!f.isEnabled());
            const QPalette pal = f.palette();
            const double ratio = contrast(pal.color(QPalette::Disabled, QPalette::Text),
                                          pal.color(QPalette::Disabled, QPalette::Base));
            QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2 : 1").arg(QLatin1String(name)).arg(ratio)));
        }
        // And as drawn: the typed answer's ink is dark.
        const QImage shot = field("Answer1").grab().toImage();
        int darkest = 255;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 3; x < shot.width() - 3; ++x) darkest = std::min(darkest, qGray(shot.pixel(x, y)));
        QVERIFY2(darkest < 90, qPrintable(QString::number(darkest)));
    }

    void continueClearsTheMarks() {
        startWith({1});
        answerWrong();
        QVERIFY(!label("StaticText38").text().isEmpty());
        QVERIFY(!label("StaticText39").text().isEmpty());
        button("ContinueButton").Push();
        QCOMPARE(label("StaticText38").text(), QString());
        QCOMPARE(label("StaticText39").text(), QString());
    }

    // Print Report cancelled after the last sum: no Continue is offered, only printing again.
    void printCancelledAtTheLastSum() {
        report_printing::setPrintDialogHook([](const std::optional<QPageLayout>&) { return std::unique_ptr<QPagedPaintDevice>(); });
        startWith({1});
        for (int n = 1; n <= 200; ++n) {
            answerRight();
            if (n < 200) button("ContinueButton").Push();
        }
        QCOMPARE(Module1::N, 200);
        button("PrintButton").Push();
        report_printing::setPrintDialogHook({});
        QVERIFY(button("ContinueButton").isHidden());
        QVERIFY(button("PrintButton").isEnabled());
        QVERIFY(!button("QuitButton").isHidden());
        QCOMPARE(Module1::Flag2, 0);
    }

    // A printer or file that cannot take the report: the cancel path, and a plain sentence.
    void failedPrintIsNoPrintedReport() {
        report_printing::setPrintDialogHook([](const std::optional<QPageLayout>&) -> std::unique_ptr<QPagedPaintDevice> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QStringLiteral("/dev/full"));
            return printer;
        });
        startWith({1});
        answerRight();
        button("PrintButton").Push();
        report_printing::setPrintDialogHook({});
        QCOMPARE(status(), QString::fromUtf8(report_printing::kPrintFailed));
        QCOMPARE(Module1::Flag2, 0);
        QVERIFY(button("PrintButton").isEnabled());
        QVERIFY(!button("ContinueButton").isHidden());
        QVERIFY(!button("QuitButton").isHidden());
    }

    // What the pupil sees is the repaint: for a plain figure, a π sum, a pyramid with the "2"
    // in the π slot and an angle sum, it draws exactly the pixels of the sum's first drawing.
    void repaintDrawsTheFirstDrawing() {
        QImage figureInk, questionInk;
        Window1::setFirstDrawingObserverForTesting([&](const QImage& figure, const QImage& question) {
            figureInk = figure.copy();
            questionInk = question.copy();
        });
        startWith({1, 5, 6, 9});
        const std::vector<std::pair<const char*, std::function<bool(int)>>> kinds = {
            {"plain figure", [](int n) { return Module1::Pi[n].isEmpty() && Module1::Unit1[n] != QStringLiteral("°"); }},
            {"π", [](int n) { return Module1::Pi[n] == QStringLiteral("π"); }},
            {"2 in the π slot", [](int n) { return Module1::Pi[n] == QStringLiteral("2"); }},
            {"angle", [](int n) { return Module1::Unit1[n] == QStringLiteral("°"); }},
        };
        QSet<QString> seen;
        for (int n = 1; n <= 200 && seen.size() < int(kinds.size()); ++n) {
            const int N = Module1::N;
            for (const auto& [kind, is] : kinds) {
                if (seen.contains(QLatin1String(kind)) || !is(N)) continue;
                seen.insert(QLatin1String(kind));
                QCOMPARE(darkPixels(w_->Canvas1().rendered()), darkPixels(figureInk));
                QCOMPARE(darkPixels(w_->Canvas2().rendered()), darkPixels(questionInk));
            }
            answerRight();
            button("ContinueButton").Push();
        }
        Window1::setFirstDrawingObserverForTesting({});
        QCOMPARE(seen.size(), int(kinds.size()));
    }

    void repaintShowsTheSum() {
        startWith({5});
        const QImage question = w_->Canvas2().rendered();
        int inked = 0;
        for (int y = 0; y < question.height(); ++y)
            for (int x = 0; x < question.width(); ++x)
                if (qGray(question.pixel(x, y)) < 128) ++inked;
        QVERIFY(inked > 100);  // the question text and the π glyph
        QCOMPARE(Module1::Pi[1], QStringLiteral("π"));
    }
};

QTEST_MAIN(PracticeTest)
#include "test_practice.moc"
