// The main window as built, checked control by control against a table of its controls written
// here (one row a control in creation order: name, kind, box, text, font, colour, alignment,
// host or state, and handlers), parsed independently of the program's own layout data; and its
// opening.
#include "session/module1.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

using namespace toolkit;

namespace {

const char* const kTable = R"ROWS(
| 1 | `Rectangle2` | rectangle | (386, 260) 210 × 106 | | | | | | none |
| 2 | `Canvas2` | drawing area | (395, 264) 193 × 98 | | | | | inside `Rectangle2` | Paint → `Window1.Canvas2_Paint` |
| 3 | `StaticText27` | text label | (628, 398) 62 × 18 | | Helvetica 12 bold | RGB(218,69,107) | right, wraps | | none |
| 4 | `Rectangle1` | rectangle | (236, 260) 128 × 106 | | | | | | none |
| 5 | `Canvas1` | drawing area | (240, 264) 120 × 98 | | | | | inside `Rectangle1` | Paint → `Window1.Canvas1_Paint` |
| 6 | `CheckBoxA` | check box | (30, 149) 20 × 20 | | system 12 | | | unticked | Action → `Window1.CheckBoxA_Action` |
| 7 | member 1 of `CheckBox1` | check box | (48, 171) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
| 8 | `StaticText2` | text label | (68, 171) 153 × 20 | "Rectangles && Squares" | system 12 | RGB(0,0,0) | left | | none |
| 9 | `StaticText3` | text label | (68, 191) 153 × 20 | "Parallelograms" | system 12 | RGB(0,0,0) | left | | none |
| 10 | member 3 of `CheckBox1` | check box | (48, 211) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
| 11 | `StaticText4` | text label | (68, 211) 153 × 20 | "Triangles" | system 12 | RGB(0,0,0) | left | | none |
| 12 | member 5 of `CheckBox1` | check box | (48, 251) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
| 13 | `StaticText6` | text label | (68, 251) 153 × 20 | "Circles" | system 12 | RGB(0,0,0) | left | | none |
| 14 | `CheckBoxB` | check box | (30, 296) 20 × 20 | | system 12 | | | unticked | Action → `Window1.CheckBoxB_Action` |
| 15 | member 7 of `CheckBox2` | check box | (48, 318) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox2_Action` |
| 16 | member 8 of `CheckBox2` | check box | (48, 338) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox2_Action` |
| 17 | `StaticText9` | text label | (68, 318) 153 × 20 | "Prisms" | system 12 | RGB(0,0,0) | left | | none |
| 18 | `StaticText10` | text label | (68, 338) 153 × 20 | "Cylinders" | system 12 | RGB(0,0,0) | left | | none |
| 19 | member 9 of `CheckBox2` | check box | (48, 358) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox2_Action` |
| 20 | `StaticText11` | text label | (68, 358) 153 × 20 | "Pyramids && Cones" | system 12 | RGB(0,0,0) | left | | none |
| 21 | member 10 of `CheckBox2` | check box | (48, 378) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox2_Action` |
| 22 | `StaticText12` | text label | (68, 378) 153 × 20 | "Spheres" | system 12 | RGB(0,0,0) | left | | none |
| 23 | member 6 of `CheckBox1` | check box | (48, 271) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
| 24 | `StaticText7` | text label | (68, 271) 153 × 20 | "Arcs && Sectors" | system 12 | RGB(0,0,0) | left | | none |
| 25 | `StaticText13` | text label | (31, 125) 190 × 20 | "SELECT ONE OR MORE TOPICS" | system 12 | RGB(207,69,103) | left | | none |
| 26 | member 4 of `CheckBox1` | check box | (48, 231) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
| 27 | `StaticText5` | text label | (68, 231) 153 × 20 | "Trapeziums" | system 12 | RGB(0,0,0) | left | | none |
| 28 | `NameField` | text field | (242, 147) 398 × 21 | | system 12 | RGB(0,0,0) | left | text limit 40 | TextChange → `Window1.NameField_TextChange`; KeyDown → `Window1.NameField_KeyDown` |
| 29 | `ClassField` | text field | (341, 197) 120 × 22 | | system 12 | RGB(0,0,0) | left | text limit 12 | none |
| 30 | member 1 of `ImageWell1` | picture box | (198, 509) 38 × 34 | | | | | no picture | none |
| 31 | member 2 of `ImageWell1` | picture box | (263, 510) 38 × 34 | | | | | no picture | none |
| 32 | member 3 of `ImageWell1` | picture box | (329, 510) 38 × 34 | | | | | no picture | none |
| 33 | member 4 of `ImageWell1` | picture box | (394, 510) 38 × 34 | | | | | no picture | none |
| 34 | member 5 of `ImageWell1` | picture box | (460, 510) 38 × 34 | | | | | no picture | none |
| 35 | member 6 of `ImageWell1` | picture box | (526, 510) 38 × 34 | | | | | no picture | none |
| 36 | `InfoButton` | push button | (23, 50) 76 × 20 | "Info" | system 12 | | | | Action → `Window1.InfoButton_Action` |
| 37 | `PrintButton` | push button | (132, 423) 98 × 20 | "Print  Report" | system 12 | | | disabled | MouseExit → `Window1.PrintButton_MouseExit`; MouseEnter → `Window1.PrintButton_MouseEnter`; Action → `Window1.PrintButton_Action` |
| 38 | `Timer1` | timer | none | | | | | repeating, period 1000 ms | Action → `Window1.Timer1_Action` |
| 39 | `QuitButton` | push button | (655, 50) 76 × 20 | "Quit" | system 12 | | | hidden | Action → `Window1.QuitButton_Action` |
| 40 | `StartButton` | push button | (531, 227) 98 × 20 | "Practise Now" | system 12 | | | disabled; default button | MouseExit → `Window1.StartButton_MouseExit`; MouseEnter → `Window1.StartButton_MouseEnter`; Action → `Window1.StartButton_Action` |
| 41 | `OKButton` | push button | (658, 339) 76 × 20 | "OK" | system 12 | | | hidden; default button | Action → `Window1.OKButton_Action` |
| 42 | `ContinueButton` | push button | (656, 339) 76 × 20 | "Continue" | system 12 | | | hidden | Action → `Window1.ContinueButton_Action` |
| 43 | `HelpButton` | push button | (655, 516) 76 × 20 | | system 12 | | | | Action → `Window1.HelpButton_Action` |
| 44 | `StaticText14` | text label | (236, 177) 86 × 22 | "Date:" | Helvetica 12 bold | RGB(24,117,52) | left | | none |
| 45 | `StaticText15` | text label | (236, 118) 350 × 22 | "Please type in your name:" | Helvetica 14 bold | RGB(24,117,52) | left | | none |
| 46 | `StaticText16` | text label | (215, 242) 111 × 22 | "Question No." | Helvetica 14 bold | RGB(24,117,52) | right, wraps | hidden | none |
| 47 | `StaticText17` | text label | (633, 180) 115 × 18 | "Your Score" | Helvetica 14 bold | RGB(47,139,32) | centre | | none |
| 48 | `StaticText18` | text label | (650, 291) 86 × 18 | "Timer" | Helvetica 14 | RGB(47,139,32) | centre | | none |
| 49 | `StaticText19` | text label | (94, 516) 86 × 26 | "Awards:" | Helvetica 14 bold | RGB(47,139,32) | right | | none |
| 50 | `Ans1Text` | text label | (223, 392) 230 × 25 | | Helvetica 12 bold | RGB(24,117,52) | right | | none |
| 51 | `RorWStaticText` | text label | (82, 477) 605 × 27 | | Helvetica 15 bold | RGB(47,139,32) | centre, wraps | | none |
| 52 | `DateField` | text field | (236, 197) 85 × 22 | | system 12 | RGB(0,0,0) | left | text limit 11 | Open → `Window1.DateField_Open` |
| 53 | `Answer1` | text field | (472, 392) 70 × 20 | | Helvetica 14 bold | RGB(0,0,0) | left | disabled; text limit 8 | KeyDown → `Window1.Answer1_KeyDown` |
| 54 | `Answer2` | text field | (472, 423) 70 × 20 | | Helvetica 14 bold | RGB(0,0,0) | left | disabled; text limit 8 | KeyDown → `Window1.Answer2_KeyDown` |
| 55 | `Ans2Text` | text label | (223, 422) 230 × 25 | | Helvetica 12 bold | RGB(24,117,52) | right | | none |
| 56 | `StaticText21` | text label | (547, 392) 45 × 24 | | Helvetica 14 bold | RGB(24,117,52) | left | | none |
| 57 | `StaticText24` | text label | (547, 422) 45 × 24 | | Helvetica 14 bold | RGB(24,117,52) | left | | none |
| 58 | `Ans1Pow` | text label | (567, 391) 13 × 18 | | Helvetica 12 bold | RGB(24,117,52) | left | | none |
| 59 | `Ans2Pow` | text label | (567, 421) 13 × 18 | | Helvetica 12 bold | RGB(24,117,52) | left | | none |
| 60 | `EquationNumber` | text label | (332, 242) 40 × 16 | | Helvetica 14 bold | RGB(24,117,52) | left, wraps | | none |
| 61 | `ScoreText` | text label | (669, 210) 48 × 22 | | system 20 | RGB(0,0,0) | right, wraps | | none |
| 62 | `TimerText` | text label | (658, 261) 72 × 21 | | system 18 | RGB(0,0,0) | centre, wraps | | none |
| 63 | `StaticText26` | text label | (600, 373) 132 × 18 | "Correct Answers" | Helvetica 12 bold, underlined | RGB(218,69,107) | right | hidden | none |
| 64 | `StaticText28` | text label | (695, 428) 39 × 18 | | Helvetica 12 bold | RGB(218,69,107) | left, wraps | | none |
| 65 | `PushButton1` | push button | (18, 423) 108 × 20 | "Change Topics" | system 12 | | | disabled | Action → `Window1.PushButton1_Action` |
| 66 | `StaticText20` | text label | (695, 398) 37 × 15 | | Helvetica 12 bold | RGB(218,69,107) | left, wraps | | none |
| 67 | `StaticText22` | text label | (628, 428) 62 × 18 | | Helvetica 12 bold | RGB(218,69,107) | right, wraps | | none |
| 68 | `StaticText23` | text label | (712, 392) 17 × 18 | | Helvetica 10 bold | RGB(218,69,107) | left | | none |
| 69 | `StaticText25` | text label | (712, 422) 17 × 18 | | Helvetica 10 bold | RGB(218,69,107) | left | | none |
| 70 | `StaticText29` | text label | (447, 391) 30 × 24 | "=" | Helvetica 15 bold | RGB(24,117,52) | centre | hidden | none |
| 71 | `StaticText30` | text label | (447, 422) 30 × 24 | "=" | Helvetica 15 bold | RGB(24,117,52) | centre | hidden | none |
| 72 | `StaticText31` | text label | (222, 373) 235 × 17 | | Helvetica 14 | RGB(47,139,32) | right | | none |
| 73 | `StaticText32` | text label | (236, 450) 480 × 31 | see below | Helvetica 11 | RGB(136,136,136) | centre, wraps | hidden | none |
| 74 | `StaticText37` | text label | (562, 398) 174 × 15 | "[Correct to 1 decimal place.]" | Helvetica 12 | RGB(24,34,205) | left, wraps | hidden | none |
| 75 | `StaticText39` | text label | (590, 424) 48 × 19 | | Helvetica 16 | RGB(240,97,87) | left, wraps | | none |
| 76 | `StaticText38` | text label | (590, 394) 48 × 19 | | Helvetica 16 | RGB(240,97,87) | left, wraps | | none |
| 77 | `StaticText1` | text label | (51, 150) 129 × 20 | "AREA && PERIMETER" | system 12 | RGB(24,117,52) | left | | none |
| 78 | `StaticText8` | text label | (51, 297) 165 × 20 | "SURFACE AREA && VOLUME" | system 12 | RGB(24,117,52) | left | | none |
| 79 | `StaticText35` | text label | (342, 177) 117 × 22 | "Class: (Optional)" | Helvetica 12 bold | RGB(24,117,52) | left | | none |
| 80 | `PopupMenu1` | drop-down list | (547, 197) 80 × 20 | items "Average", "Easy" | system 12 | | | selected index 0 ("Average") | Open → `Window1.PopupMenu1_Open` |
| 81 | `StaticText36` | text label | (458, 197) 83 × 23 | "Level:" | Helvetica 12 bold | RGB(47,139,32) | right | | none |
| 82 | member 2 of `CheckBox1` | check box | (48, 191) 18 × 18 | | system 12 | | | unticked | Action → `Window1.CheckBox1_Action` |
)ROWS";

// The text of StaticText32, given below the table in prose.
const QString kDecimalNote = QStringLiteral(
    "[If an answer exceeds 2 decimal places, give the answer correct to 2 decimal places, ") +
    QChar(13) + QStringLiteral("except for size of angles which should be correct to 1 decimal place.]");

struct Expected {
    int order = 0;
    QString name;
    int index = kNoIndex;
    QString kind;
    QRect box;
    bool hasBox = false;
    QString text;
    QStringList items;
    QString family;  // "System" or "Helvetica"
    int size = 0;
    bool bold = false, underline = false;
    QColor color;
    QString align;
    bool wraps = false;
    bool hidden = false, disabled = false, isDefault = false;
    int textLimit = 0;
    QString parent;
    QStringList events;  // "Action", "KeyDown", ...
    QStringList handlers;
};

QString cell(const QStringList& cells, int i) { return cells.value(i).trimmed(); }

std::vector<Expected> parseTable() {
    std::vector<Expected> out;
    const QStringList lines = QString::fromUtf8(kTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& line : lines) {
        const QStringList c = line.split(QLatin1Char('|'));
        Expected e;
        e.order = cell(c, 1).toInt();
        const QString control = cell(c, 2);
        QRegularExpressionMatch m;
        if ((m = QRegularExpression(QStringLiteral("^member (\\d+) of `(\\w+)`$")).match(control)).hasMatch()) {
            e.index = m.captured(1).toInt();
            e.name = m.captured(2);
        } else {
            e.name = control.mid(1, control.size() - 2);
        }
        e.kind = cell(c, 3);
        m = QRegularExpression(QStringLiteral("^\\((\\d+), (\\d+)\\) (\\d+) × (\\d+)$")).match(cell(c, 4));
        if (m.hasMatch()) {
            e.hasBox = true;
            e.box = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
        }
        const QString text = cell(c, 5);
        if (text.startsWith(QLatin1String("items "))) {
            for (const auto& it : QRegularExpression(QStringLiteral("\"([^\"]*)\"")).globalMatch(text))
                e.items << it.captured(1);
        } else if (text == QLatin1String("see below")) {
            e.text = kDecimalNote;
        } else if (text.startsWith(QLatin1Char('"'))) {
            e.text = text.mid(1, text.size() - 2);
        }
        const QString font = cell(c, 6);
        if (!font.isEmpty()) {
            m = QRegularExpression(QStringLiteral("^(system|Helvetica) (\\d+)")).match(font);
            e.family = m.captured(1) == QLatin1String("system") ? QStringLiteral("System") : m.captured(1);
            e.size = m.captured(2).toInt();
            e.bold = font.contains(QLatin1String("bold"));
            e.underline = font.contains(QLatin1String("underlined"));
        }
        m = QRegularExpression(QStringLiteral("RGB\\((\\d+),(\\d+),(\\d+)\\)")).match(cell(c, 7));
        if (m.hasMatch()) e.color = QColor(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        const QString align = cell(c, 8);
        e.align = align.section(QLatin1Char(','), 0, 0).trimmed();
        e.wraps = align.contains(QLatin1String("wraps"));
        const QString start = cell(c, 9);
        e.hidden = start.contains(QLatin1String("hidden"));
        e.disabled = start.contains(QLatin1String("disabled"));
        e.isDefault = start.contains(QLatin1String("default button"));
        m = QRegularExpression(QStringLiteral("text limit (\\d+)")).match(start);
        if (m.hasMatch()) e.textLimit = m.captured(1).toInt();
        m = QRegularExpression(QStringLiteral("inside `(\\w+)`")).match(start);
        if (m.hasMatch()) e.parent = m.captured(1);
        for (const auto& it :
             QRegularExpression(QStringLiteral("(\\w+) → `Window1\\.(\\w+)`")).globalMatch(cell(c, 10))) {
            e.events << it.captured(1);
            e.handlers << it.captured(2);
        }
        out.push_back(e);
    }
    return out;
}

QString kindOf(Control* c) {
    if (dynamic_cast<TextLabel*>(c)) return QStringLiteral("text label");
    if (dynamic_cast<PushButton*>(c)) return QStringLiteral("push button");
    if (dynamic_cast<TextField*>(c)) return QStringLiteral("text field");
    if (dynamic_cast<CheckBox*>(c)) return QStringLiteral("check box");
    if (dynamic_cast<DropDownList*>(c)) return QStringLiteral("drop-down list");
    if (dynamic_cast<DrawingArea*>(c)) return QStringLiteral("drawing area");
    if (dynamic_cast<PictureBox*>(c)) return QStringLiteral("picture box");
    if (dynamic_cast<RectangleShape*>(c)) return QStringLiteral("rectangle");
    if (dynamic_cast<Timer*>(c)) return QStringLiteral("timer");
    return QStringLiteral("?");
}

bool hasEvent(Control* c, const QString& ev) {
    const ControlEvents& e = c->events;
    if (ev == QLatin1String("Action")) return bool(e.Action);
    if (ev == QLatin1String("Open")) return bool(e.Open);
    if (ev == QLatin1String("TextChange")) return bool(e.TextChange);
    if (ev == QLatin1String("MouseEnter")) return bool(e.MouseEnter);
    if (ev == QLatin1String("MouseExit")) return bool(e.MouseExit);
    if (ev == QLatin1String("KeyDown")) return bool(e.KeyDown);
    if (ev == QLatin1String("Paint")) return bool(e.Paint);
    if (ev == QLatin1String("MouseDown")) return bool(e.MouseDown);
    if (ev == QLatin1String("MouseUp")) return bool(e.MouseUp);
    return false;
}

const QStringList kAllEvents = {QStringLiteral("Action"), QStringLiteral("Open"), QStringLiteral("TextChange"),
                                QStringLiteral("MouseEnter"), QStringLiteral("MouseExit"), QStringLiteral("KeyDown"),
                                QStringLiteral("Paint"), QStringLiteral("MouseDown"), QStringLiteral("MouseUp")};

} // namespace

class TestWindow1 : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Module1::moduleStart();
        Window1::setFontListForTesting({});
    }
    void cleanup() {
        if (auto* w = find<Window1>()) {
            Module1::switch_ = 1;  // quitting confirmed: the window may close
            QVERIFY(w->Close());
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Window1::setFontListForTesting({});
    }

    void theWindowIsFixedAndTitled() {
        Window1 w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Quadrivolumetta"));
        QCOMPARE(w.size(), QSize(760, 570));
        QCOMPARE(w.minimumSize(), QSize(760, 570));
        QCOMPARE(w.maximumSize(), QSize(760, 570));
        QCOMPARE(w.backgroundColor(), QColor(239, 239, 239));
        QVERIFY(w.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(!(w.windowFlags() & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.windowModality(), Qt::NonModal);
    }

    // Every control, in creation order, against the table: name, member index, kind, box,
    // text, font, colour, alignment, wrapping, start state, text limit, host and events.
    void everyControlAsTheTableSays() {
        const std::vector<Expected> table = parseTable();
        QCOMPARE(table.size(), std::size_t(82));
        Window1 w;
        QCOMPARE(w.controls().size(), std::size_t(82));
        for (std::size_t i = 0; i < table.size(); ++i) {
            const Expected& e = table[i];
            Control* c = w.controls()[i];
            const QString where = QStringLiteral("order %1 (%2 %3)").arg(e.order).arg(e.name).arg(e.index);
            auto check = [&](bool ok, const char* what) {
                if (!ok) QFAIL(qPrintable(where + QStringLiteral(": ") + QLatin1String(what)));
            };
            check(c->name() == e.name, "name");
            check(c->index() == e.index, "member index");
            check(kindOf(c) == e.kind, "kind");
            check(w.findControl(e.name, e.index) == c, "found by name and index");
            for (const QString& ev : kAllEvents) check(hasEvent(c, ev) == e.events.contains(ev), "events");
            for (int k = 0; k < e.events.size(); ++k)
                check(e.handlers[k] == e.name + QLatin1Char('_') + e.events[k], "handler name");

            if (e.kind == QLatin1String("timer")) {
                auto* t = dynamic_cast<Timer*>(c);
                check(t->mode() == Timer::Mode::Multiple && t->period() == 1000 && t->isActive(), "timer");
                continue;
            }
            QWidget* wid = c->widget();
            check(QRect(wid->mapTo(&w, QPoint(0, 0)), wid->size()) == e.box, "box");
            check(wid->isHidden() == e.hidden, "visible");
            check(wid->isEnabled() == !e.disabled, "enabled");
            const QString parent = wid->parentWidget() == &w ? QString() : wid->parentWidget()->objectName();
            check(parent == e.parent, "host");

            if (auto* l = dynamic_cast<TextLabel*>(c)) {
                check(l->text() == e.text, "text");
                check(l->textFont() == e.family && l->textSize() == e.size, "font");
                check(l->bold() == e.bold && l->underline() == e.underline && !l->italic(), "style");
                check(l->textColor() == e.color, "colour");
                const Align a = e.align == QLatin1String("right")    ? Align::Right
                                : e.align == QLatin1String("centre") ? Align::Centre
                                                                     : Align::Left;
                check(l->alignment() == a, "alignment");
                check(l->wraps() == e.wraps, "wrapping");
            } else if (auto* b = dynamic_cast<PushButton*>(c)) {
                check(b->caption() == e.text, "caption");
                check(b->isDefault() == e.isDefault && !b->autoDefault() && !b->isCancel(), "default button");
                check(b->font().pixelSize() == e.size && !b->font().bold(), "font");
            } else if (auto* f = dynamic_cast<TextField*>(c)) {
                check(f->text().isEmpty(), "text");
                check(f->maxLength() == e.textLimit, "text limit");
                check(f->font().pixelSize() == e.size && f->font().bold() == e.bold, "font");
                check(f->palette().color(QPalette::Active, QPalette::Text) == e.color, "colour");
                check(f->palette().color(QPalette::Active, QPalette::Base) == QColor(255, 255, 255), "white ground");
                check(f->hasFrame() && !f->isReadOnly() && f->echoMode() == QLineEdit::Normal, "plain field");
            } else if (auto* x = dynamic_cast<CheckBox*>(c)) {
                check(!x->Value() && x->text().isEmpty(), "unticked, no caption");
            } else if (auto* d = dynamic_cast<DropDownList*>(c)) {
                QStringList items;
                for (int k = 0; k < d->count(); ++k) items << d->itemText(k);
                check(items == e.items && d->ListIndex() == 0, "items");
            } else if (auto* p = dynamic_cast<PictureBox*>(c)) {
                check(!p->picture(), "no picture");
            } else if (auto* r = dynamic_cast<RectangleShape*>(c)) {
                check(r->fillColor() == QColor(255, 255, 255) && r->borderColor() == QColor(0, 0, 0) &&
                          r->borderWidth() == 1,
                      "white with a black border");
            } else if (auto* a = dynamic_cast<DrawingArea*>(c)) {
                check(!a->backdrop() && a->focusPolicy() == Qt::NoFocus, "drawing area");
            }
        }
    }

    // The Tab key visits the controls that take the focus in creation order; a disabled
    // field takes none.
    void tabOrderIsCreationOrder() {
        auto& w = show<Window1>();
        QStringList expected;
        for (const Expected& e : parseTable()) {
            const bool takes = e.kind == QLatin1String("check box") || e.kind == QLatin1String("text field") ||
                               e.kind == QLatin1String("push button") || e.kind == QLatin1String("drop-down list");
            if (takes && !e.hidden && !e.disabled)
                expected << e.name + (e.index == kNoIndex ? QString() : QString::number(e.index));
        }
        auto label = [&](QWidget* x) {
            auto* c = dynamic_cast<Control*>(x);
            return c ? c->name() + (c->index() == kNoIndex ? QString() : QString::number(c->index())) : QString();
        };
        QStringList seen;
        QWidget* first = &w.get<CheckBox>(QStringLiteral("CheckBoxA"));
        QWidget* x = first;
        do {
            if (x->isEnabled() && x->isVisible() && (x->focusPolicy() & Qt::TabFocus) && !label(x).isEmpty())
                seen << label(x);
            x = x->nextInFocusChain();
        } while (x != first);
        QCOMPARE(seen, expected);
        QCOMPARE(seen.first(), QStringLiteral("CheckBoxA"));
        QCOMPARE(seen.last(), QStringLiteral("CheckBox12"));  // topic 2's box, created last
        QVERIFY(!seen.contains(QStringLiteral("Answer1")));
    }

    void controlSetsHoldTheirMembers() {
        Window1 w;
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(w.control<CheckBox>(QStringLiteral("CheckBox1"), k));
            QVERIFY(w.control<PictureBox>(QStringLiteral("ImageWell1"), k));
            QVERIFY(!w.control<CheckBox>(QStringLiteral("CheckBox2"), k));
        }
        for (int k = 7; k <= 10; ++k) QVERIFY(w.control<CheckBox>(QStringLiteral("CheckBox2"), k));
        QVERIFY(!w.control<CheckBox>(QStringLiteral("CheckBox1"), 7));
        QVERIFY(!w.control<CheckBox>(QStringLiteral("CheckBox1")));  // a set member needs its index
        QVERIFY(!w.control<TextLabel>(QStringLiteral("Canvas1")));   // wrong kind
        QCOMPARE(w.get<PictureBox>(QStringLiteral("ImageWell1"), 1).y(), 509);
        QCOMPARE(w.get<PictureBox>(QStringLiteral("ImageWell1"), 2).y(), 510);
    }

    // The mark font: from the last installed font to the first, letter case ignored, the
    // name kept as listed; Geneva when none matches.
    void markFontRule_data() {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("fon");
        QTest::addColumn<QString>("tik");
        QTest::addColumn<QString>("cros");
        const QString tick = QStringLiteral("✓"), cross = QStringLiteral("✗");
        QTest::newRow("empty list") << QStringList{} << "Geneva" << "√" << "X";
        QTest::newRow("no match") << QStringList{"Helvetica", "Monotype", "Sorts", "Monotype Sorts Bold"}
                                  << "Geneva" << "√" << "X";
        QTest::newRow("exact") << QStringList{"Arial", "Monotype Sorts", "Times"} << "Monotype Sorts" << tick << cross;
        QTest::newRow("other case") << QStringList{"Arial", "monotype SORTS"} << "monotype SORTS" << tick << cross;
        QTest::newRow("last match wins") << QStringList{"MONOTYPE SORTS", "Times", "Monotype sorts", "Zapf"}
                                         << "Monotype sorts" << tick << cross;
    }
    void markFontRule() {
        QFETCH(QStringList, fonts);
        QFETCH(QString, fon);
        QFETCH(QString, tik);
        QFETCH(QString, cros);
        Window1::setFontListForTesting([fonts] { return fonts; });
        auto& w = show<Window1>();
        QCOMPARE(Module1::Fon, fon);
        QCOMPARE(Module1::Tik, tik);
        QCOMPARE(Module1::Cros, cros);
        for (const char* mark : {"StaticText38", "StaticText39"}) {
            auto& l = w.get<TextLabel>(QString::fromLatin1(mark));
            QCOMPARE(l.textFont(), fon);
            QVERIFY(l.bold());
            QCOMPARE(l.textSize(), 16.0);  // the size stays the layout's
        }
    }

    void markFontScansThePlatformListByDefault() {
        show<Window1>();
        const QStringList families = QFontDatabase::families();
        QCOMPARE(Module1::Fon, Window1::chooseMarkFont(families).Fon);
    }

    void openingOffersTheTutorialAndWelcomes() {
        auto& w = show<Window1>();
        QCOMPARE(w.get<PushButton>(QStringLiteral("HelpButton")).caption(), QStringLiteral("Teach Me"));
        QCOMPARE(w.get<PushButton>(QStringLiteral("HelpButton")).text(), QStringLiteral("Teach Me"));
        auto& status = w.get<TextLabel>(QStringLiteral("RorWStaticText"));
        QCOMPARE(status.text(), QStringLiteral("To begin, enter your name or click a button for more info."));
        QCOMPARE(status.textColor(), QColor(47, 139, 32));
        QCOMPARE(find<Window1>(), &w);
    }

    // Every text the window starts with lies inside its box: no line wider than the label,
    // none below its bottom, and every caption fits its button.
    void everyTextFitsItsBox() {
        auto& w = show<Window1>();
        for (Control* c : w.controls()) {
            if (auto* l = dynamic_cast<TextLabel*>(c)) {
                const double descent = l->textSize() - std::lround(l->textSize() * 0.77);
                for (const auto& line : l->shownLines()) {
                    const QString what = l->name() + QStringLiteral(": ") + line.text;
                    QVERIFY2(line.x >= 0 && line.x + line.width <= l->width(), qPrintable(what));
                    QVERIFY2(line.baseline + descent <= l->height(), qPrintable(what));
                }
            } else if (auto* b = dynamic_cast<PushButton*>(c)) {
                const QFontMetrics fm(b->font());
                QVERIFY2(fm.horizontalAdvance(b->text()) + 8 <= b->width(), qPrintable(b->name()));
            }
        }
        // The decimal note: exactly two lines at its carriage return, the first ending in a blank.
        const auto lines = w.get<TextLabel>(QStringLiteral("StaticText32")).shownLines();
        QCOMPARE(lines.size(), std::size_t(2));
        QVERIFY(lines[0].text.endsWith(QLatin1String("places, ")));
        QVERIFY(lines[1].text.startsWith(QLatin1String("except")));
        // "&&" shows a single "&".
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText2")).shownLines()[0].text,
                 QStringLiteral("Rectangles & Squares"));
        QCOMPARE(w.get<TextLabel>(QStringLiteral("StaticText8")).shownLines()[0].text,
                 QStringLiteral("SURFACE AREA & VOLUME"));
    }

    // Typing beyond a field's limit adds nothing (the answer fields once a sum enables them).
    void fieldsHoldAtMostTheirLimit_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QChar>("typed");  // a key that the field's own filter lets through
        QTest::newRow("NameField") << "NameField" << 40 << QChar('a');
        QTest::newRow("ClassField") << "ClassField" << 12 << QChar('7');
        QTest::newRow("DateField") << "DateField" << 11 << QChar('7');
        QTest::newRow("Answer1") << "Answer1" << 8 << QChar('7');
        QTest::newRow("Answer2") << "Answer2" << 8 << QChar('7');
    }
    void fieldsHoldAtMostTheirLimit() {
        QFETCH(QString, field);
        QFETCH(int, limit);
        QFETCH(QChar, typed);
        auto& w = show<Window1>();
        auto& f = w.get<TextField>(field);
        f.setEnabled(true);
        f.clear();
        QTest::keyClicks(&f, QString(limit + 3, typed));
        QCOMPARE(f.text(), QString(limit, typed));
    }

    void answerFieldsTakeNothingBeforeASum() {
        auto& w = show<Window1>();
        auto& a = w.get<TextField>(QStringLiteral("Answer1"));
        QTest::keyClicks(&a, QStringLiteral("12"));
        QVERIFY(a.text().isEmpty());
        QVERIFY(w.get<PushButton>(QStringLiteral("OKButton")).isHidden());
        QVERIFY(w.get<PushButton>(QStringLiteral("ContinueButton")).isHidden());
        QVERIFY(w.get<TextLabel>(QStringLiteral("TimerText")).text().isEmpty());
    }

    // The sum generators measure and draw on the areas' own drawing contexts.
    void sumCanvasesAreTheAreasOwnContexts() {
        Window1 w;
        sums::SumCanvases sc = w.sumCanvases();
        QCOMPARE(sc.canvas1.Width(), 120);
        QCOMPARE(sc.canvas1.Height(), 98);
        QCOMPARE(sc.canvas2.Width(), 193);
        QCOMPARE(&sc.canvas2, &w.Canvas2().context());
        sc.canvas2.TextFont = QStringLiteral("Times");
        sc.canvas2.TextSize = 12;
        sc.canvas2.DrawString(QStringLiteral("π"), 10, 20);
        QCOMPARE(w.canvas2Ink().TextFont, QStringLiteral("Times"));  // the state lasts
        const QImage shown = w.Canvas2().rendered();
        bool inked = false;
        for (int y = 0; y < shown.height() && !inked; ++y)
            for (int x = 0; x < shown.width() && !inked; ++x) inked = qAlpha(shown.pixel(x, y)) > 0;
        QVERIFY(inked);
    }
};

QTEST_MAIN(TestWindow1)
#include "test_window1.moc"
