// The teaching pages of parallelograms as the pupil meets them: the four help windows and the
// revision page opened by class name, their texts exactly as the program's documentation gives
// them (copied below), their controls in creation order with their hosts, the raised digits
// over their gaps and the notes beside their lines, the figures, the help number's window with
// Close alone, the tour through topic 2 and its seams, and "Teach Me" and "Help Me" in the real
// main window.
#include "graphics/fonts.h"
#include "graphics/pictures.h"
#include "graphics/text_layout.h"
#include "plane_quads_support.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/test_support.h"
#include "tutorial/chain.h"
#include "tutorial/engine/page.h"
#include "tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QFontMetricsF>
#include <QtTest>
#include <set>

using namespace toolkit;

namespace {

struct TextRow {
    const char* page;
    const char* control;
    const char* text;
};

// Problem and solution texts, headings, notes and raised digits, as documented.
const TextRow kTexts[] = {
    {"HelpWindow5", "StaticText1",
     "PQRS is a parallelogram. PQ = 15 cm, \rQR = 8 cm and ST = 6.8 cm. Find\r   (i) the area and\r  (ii) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText2",
     "The area of the parallelogram is 136.8 cm . PQ = 15.2 cm and QR = 13 cm. Find\r  (a) the length of ST,\r  (b) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText10",
     "The area of the parallelogram is 63 cm . ST = 6 cm and QR = 8 cm. Find\r  (a) the length of PQ,\r  (b) the perimeter of the parallelogram."},
    {"HelpWindow5", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = PQ x ST\r                                          = 15 x 6.8\r                                          = 102 cm       (Answer)"},
    {"HelpWindow5", "StaticText16",
     "(ii)    Perimeter of parallelogram\t= 2 x PQ + 2 x QR\r                                                    = 2 x 15 + 2 x 8\r                                                    = 30 + 16\r                                                    = 46 cm     (Answer)"},
    {"HelpWindow5", "StaticText7",
     "(a)    Length of ST = Area ÷ Base\r                              = 136.8 ÷ 15.2\r                              = 9 cm      (Answer)"},
    {"HelpWindow5", "StaticText18",
     "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r                                                   = 2 x 15.2 + 2 x 13\r                                                   = 30.4 + 26\r                                                   =  56.4 cm   (Answer)"},
    {"HelpWindow5", "StaticText17",
     "(a)   Length of PQ = Area ÷ Height\r                              = 63 ÷ 6\r                              = 10.5 cm      (Answer)"},
    {"HelpWindow5", "StaticText12",
     "(b)   Perimeter of parallelogram = 2 x PQ + 2 x QR\r                                                   = 2 x 10.5 + 2 x 8\r                                                   = 21 + 16\r                                                   = 37 cm     (Answer)"},
    {"HelpWindow5", "StaticText6",
     "2"},
    {"HelpWindow5a", "StaticText1",
     "ABCD is a parallelogram. BC = 10.28 cm, \rCD = 4.5 cm and DP = 9.8 cm. Find\r   (i) its area and\r  (ii) its perimeter."},
    {"HelpWindow5a", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = AB x DP\r                                          = 4.5 x 9.8\r                                          = 44.1 cm       (Answer)"},
    {"HelpWindow5a", "StaticText16",
     "(ii)    Perimeter = 2 x BC + 2 x CD\r                         = 2 x 10.28 + 2 x 4.5\r                         = 20.56 + 9\r                         = 29.56 cm       (Answer)"},
    {"HelpWindow5a", "StaticText3",
     "2"},
    {"HelpWindow5a", "StaticText10",
     "[Note: AB = DC.]"},
    {"HelpWindow6", "StaticText1",
     "PQRS is a parallelogram. PQ = 11.3 cm, \rPS = 8.6 cm and ST = 6 cm. Find\r   (i) the area of the parallelogram and\r  (ii) the length of SU."},
    {"HelpWindow6", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = PQ x ST\r                                          = 11.3 x 6\r                                          = 67.8 cm       (Answer)"},
    {"HelpWindow6", "StaticText16",
     "(ii)    Length of SU = Area ÷ QR\r                              = 67.8 ÷ 8.6\r                              = 7.883\r                              = 7.88 cm  (2 dec. places)    (Answer)"},
    {"HelpWindow6", "StaticText2",
     "PQRS is a parallelogram of area 94.8 cm . \rST = 7.9 cm and PS = 10 cm. Find\r   (i) the length of SU and\r  (ii) the perimeter of the parallelogram."},
    {"HelpWindow6", "StaticText7",
     "(i)   Length of SU = Area ÷ QR\r                            = 94.8 ÷ 10\r                            = 9.48 cm      (Answer)\r"},
    {"HelpWindow6", "StaticText18",
     "(ii)   Length of PQ = Area ÷ Height\r                             = 94.8 ÷ 7.9\r                             = 12 cm\r\rPerimeter of parallelogram = 2 x PQ + 2 x QR\r                                            = 2 x 12 + 2 x 10\r                                            = 24 + 20\r                                            = 44 cm     (Answer)"},
    {"HelpWindow7", "StaticText1",
     "ABCD is a parallelogram. AB = 8.5 cm, \rBC = 9.2 cm and AH = 7 cm. Find\r   (i) the area of the parallelogram and\r  (ii) the length of BK."},
    {"HelpWindow7", "StaticText5",
     "(i)   Area of parallelogram = Base x Height\r                                          = BC x AH\r                                          = 9.2 x 7\r                                          = 64.4 cm     (Answer)"},
    {"HelpWindow7", "StaticText16",
     "(ii)    Length of BK = Area ÷ CD\r                              = 64.4 ÷ 8.5\r                              = 7.576\r                              = 7.58 cm (2 dec. places)     (Answer)"},
    {"HelpWindow7", "StaticText2",
     "The area of parallelogram ABCD is 84 cm . \rAB = 9.6 cm and AH = 8 cm. Find\r  (a) the length, BC and\r  (b) the length of BK."},
    {"HelpWindow7", "StaticText7",
     "(a)    Length, BC = Area ÷ Height\r                            = 84 ÷ 8\r                            = 10.5 cm      (Answer)\r"},
    {"HelpWindow7", "StaticText18",
     "(b)   Length of BK = Area ÷ CD\r                             = 84 ÷ 9.6\r                             = 8.75 cm     (Answer)"},
    {"HelpWindow7", "StaticText10",
     "The perimeter of parallelogram ABCD is 53 cm. \rAB = 12.3 cm and AH = 9.6 cm. Find\r  (a) the length of BC and\r  (b) the length of BK."},
    {"HelpWindow7", "StaticText17",
     "(a)   Perimeter,     2(AB + BC) = 53\r                           2(12.3 + BC) = 53\r                                12.3 + BC = 53 ÷ 2\r                                12.3 + BC = 26.5\r                                           BC = 26.5 – 12.3\r                                                 = 14.2 cm     (Answer)"},
    {"HelpWindow7", "StaticText12",
     "(b)   Length of BK = Area ÷ CD\r                             = 14.2 x 9.6 ÷ 12.3\r                             = 11.082\r                             = 11.08 cm (2 dec. places)     (Answer)"},
    {"HelpWindow5", "StaticText41",
     "Example 1"},
    {"HelpWindow5", "StaticText4",
     "Example 2"},
    {"HelpWindow5", "StaticText8",
     "Solution 1"},
    {"HelpWindow5", "StaticText9",
     "Solution 2"},
    {"HelpWindow5", "StaticText11",
     "Example 3"},
    {"HelpWindow5", "StaticText13",
     "Solution 3"},
    {"HelpWindow5a", "StaticText41",
     "Example 4"},
    {"HelpWindow5a", "StaticText8",
     "Solution 4"},
    {"HelpWindow6", "StaticText41",
     "Example 5"},
    {"HelpWindow6", "StaticText4",
     "Example 6"},
    {"HelpWindow6", "StaticText8",
     "Solution 5"},
    {"HelpWindow6", "StaticText9",
     "Solution 6"},
    {"HelpWindow6", "StaticText11",
     "[Note: QR = PS.]"},
    {"HelpWindow6", "StaticText10",
     "[Note: QR = PS.]"},
    {"HelpWindow7", "StaticText41",
     "Example 7"},
    {"HelpWindow7", "StaticText4",
     "Example 8"},
    {"HelpWindow7", "StaticText8",
     "Solution 7"},
    {"HelpWindow7", "StaticText9",
     "Solution 8"},
    {"HelpWindow7", "StaticText11",
     "Example 9"},
    {"HelpWindow7", "StaticText13",
     "Solution 9"},
    {"HelpWindow7", "StaticText19",
     "[Note: CD = AB.]"},
    {"HelpWindow7", "StaticText14",
     "[Note: CD = AB.]"},
    {"HelpWindow7", "StaticText20",
     "[Note: CD = AB.]"},
    {"HelpWindow5", "StaticText3",
     "2"},
    {"HelpWindow5", "StaticText19",
     "2"},
    {"HelpWindow6", "StaticText6",
     "2"},
    {"HelpWindow6", "StaticText3",
     "2"},
    {"HelpWindow7", "StaticText6",
     "2"},
    {"HelpWindow7", "StaticText3",
     "2"},
    {"HelpWindow5", "StaticText15",
     "Parallelograms"},
};

Window* page(const QString& name) { return registry::findByClassName(name); }
Window* page(const char* name) { return page(QString::fromLatin1(name)); }

QStringList openPages() {
    QStringList out;
    for (const QString& name : tutorial::chain::allPages())
        if (page(name)) out << name;
    return out;
}

// Lets the closed windows go, as the event loop would.
void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void closeAll() {
    for (const QString& name : openPages()) page(name)->Close();
    settle();
}

Window& openFresh(const char* name) {
    if (!page(name)) {
        closeAll();
        tutorial::openPage(QString::fromLatin1(name));
    }
    return *page(name);
}

bool shown(const Window& w, const char* name) {
    Control* c = w.findControl(QString::fromLatin1(name));
    return c && c->widget() && !c->widget()->isHidden();
}

std::set<QString> shownControls(const Window& w) {
    std::set<QString> out;
    for (Control* c : w.controls())
        if (c->widget() && !c->widget()->isHidden()) out.insert(c->name());
    return out;
}

// Which of Back, Close and Next a page shows.
QString buttonsOf(const char* name) {
    const Window* w = page(name);
    if (!w) return QStringLiteral("(not open)");
    QStringList out;
    for (const char* b : {"BackButton", "CButton", "NextButton"})
        if (shown(*w, b)) out << QString::fromLatin1(b);
    return out.join(QLatin1Char(' '));
}

void push(const char* pageName, const char* button) {
    Window* w = page(pageName);
    QVERIFY2(w, pageName);
    auto& b = w->get<PushButton>(QString::fromLatin1(button));
    QVERIFY2(!b.isHidden(), qPrintable(QString::fromLatin1(pageName) + QLatin1Char('.') + QLatin1String(button)));
    QTest::mouseClick(&b, Qt::LeftButton);
    settle();
}

void tick(std::initializer_list<int> topics) {
    auto& main = *find<Window1>();
    for (int k = 1; k <= 10; ++k) {
        const bool on = std::find(topics.begin(), topics.end(), k) != topics.end();
        main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(on);
    }
}

// A control's left and top in window coordinates.
QPoint windowPos(const Window& w, const char* name) {
    QWidget* c = w.findControl(QString::fromLatin1(name))->widget();
    return c->mapTo(const_cast<Window*>(&w), QPoint(0, 0));
}

// Where a piece of a label's shown line lies, in window pixels.
struct Span {
    double start = 0, end = 0, lineEnd = 0, lineTop = 0;
};
Span spanOf(const Window& w, const char* labelName, int line, const QString& piece) {
    const auto& label = w.get<TextLabel>(QString::fromLatin1(labelName));
    const auto lines = label.shownLines();
    if (line >= static_cast<int>(lines.size())) return {};
    const auto& l = lines[static_cast<std::size_t>(line)];
    const auto at = l.text.indexOf(piece);
    if (at < 0) return {};
    const QFont f = label.textStyle().font();
    const QPoint origin = windowPos(w, labelName);
    Span s;
    s.start = origin.x() + l.x + text_layout::width(l.text.left(at), f);
    s.end = origin.x() + l.x + text_layout::width(l.text.left(at + piece.size()), f);
    s.lineEnd = origin.x() + l.x + text_layout::width(l.text.trimmed().isEmpty() ? QString() : l.text, f);
    s.lineTop = origin.y() + 12.0 * line;
    return s;
}

int leadingBlanks(const QString& s) {
    int n = 0;
    while (n < s.size() && s[n] == QLatin1Char(' ')) ++n;
    return n;
}

QStringList linesOf(const char* pageName, const char* label) {
    return openFresh(pageName).get<TextLabel>(QString::fromLatin1(label)).text().split(QLatin1Char('\r'));
}

// Draws of one parallelogram sum: the three sizes and the question type's selector (Average),
// or the selector first and then the sizes (Easy), as the generators take them.
using plane_quads::tenths;
double averageType(int k) { return (k - 0.5) / 8; }

} // namespace

class TutorialParallelogramsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        fonts::registerMapping();
        testing_support::useScratchResources();
        Module1::moduleStart();
        show<Window1>();
    }

    void cleanup() {
        closeAll();
        Module1::moduleStart();
        tick({});
    }

    void pagesOpenByClassName() {
        for (const char* name : {"HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"}) {
            QVERIFY(tutorial::pageExists(QString::fromLatin1(name)));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            Window* w = page(name);
            QVERIFY(w && w->isVisible());
            QCOMPARE(w->windowTitle(), QStringLiteral("Quadrivolumetta"));
            QCOMPARE(w->size(), QSize(680, 510));
            QCOMPARE(w->minimumSize(), w->maximumSize());
            QCOMPARE(w->get<TextLabel>(QStringLiteral("StaticText15")).text(), QStringLiteral("Parallelograms"));
            QVERIFY(!w->backgroundColor().isValid());
            QCOMPARE(windowPos(*w, "StaticText15"), QPoint(QByteArray(name) == "HelpWindow5a" ? 257 : 259, 4));
            QCOMPARE(windowPos(*w, "Canvas1"), QPoint(280, 33));
            // Showing an open page raises it: no second instance.
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(page(name), w);
            closeAll();
        }
    }

    void textsAreExact() {
        for (const TextRow& row : kTexts) {
            const auto* label = openFresh(row.page).control<TextLabel>(QString::fromLatin1(row.control));
            QVERIFY2(label, row.control);
            QCOMPARE(label->text(), QString::fromUtf8(row.text));
        }
        // The signs, each the very character: ÷, the en dash of 26.5 – 12.3, the tab of Solution 1.
        QVERIFY(linesOf("HelpWindow5", "StaticText7")[0].contains(QChar(0x00f7)));
        QVERIFY(linesOf("HelpWindow7", "StaticText17")[4].contains(QChar(0x2013)));
        QVERIFY(linesOf("HelpWindow5", "StaticText16")[0].contains(QLatin1Char('\t')));
    }

    // The blank counts that the documentation states on their own, read off the texts: the
    // leading blanks of each line.
    void blankCountsAsDocumented_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QList<int>>("leading");
        QTest::newRow("HW5 solution 1 (i)") << "HelpWindow5" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW5 solution 1 (ii)") << "HelpWindow5" << "StaticText16" << QList<int>{0, 52, 52, 52};
        QTest::newRow("HW5 solution 2 (a)") << "HelpWindow5" << "StaticText7" << QList<int>{0, 30, 30};
        QTest::newRow("HW5 solution 2 (b)") << "HelpWindow5" << "StaticText18" << QList<int>{0, 51, 51, 51};
        QTest::newRow("HW5 solution 3 (a)") << "HelpWindow5" << "StaticText17" << QList<int>{0, 30, 30};
        QTest::newRow("HW5 solution 3 (b)") << "HelpWindow5" << "StaticText12" << QList<int>{0, 51, 51, 51};
        QTest::newRow("HW5a solution 4 (i)") << "HelpWindow5a" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW5a solution 4 (ii)") << "HelpWindow5a" << "StaticText16" << QList<int>{0, 25, 25, 25};
        QTest::newRow("HW6 problem 5") << "HelpWindow6" << "StaticText1" << QList<int>{0, 0, 3, 2};
        QTest::newRow("HW6 solution 5 (i)") << "HelpWindow6" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW6 solution 5 (ii)") << "HelpWindow6" << "StaticText16" << QList<int>{0, 30, 30, 30};
        QTest::newRow("HW6 solution 6 (i)") << "HelpWindow6" << "StaticText7" << QList<int>{0, 28, 28, 0};
        QTest::newRow("HW6 solution 6 (ii)") << "HelpWindow6" << "StaticText18"
                                             << QList<int>{0, 29, 29, 0, 0, 44, 44, 44};
        QTest::newRow("HW7 problem 7") << "HelpWindow7" << "StaticText1" << QList<int>{0, 0, 3, 2};
        QTest::newRow("HW7 solution 7 (i)") << "HelpWindow7" << "StaticText5" << QList<int>{0, 42, 42, 42};
        QTest::newRow("HW7 solution 7 (ii)") << "HelpWindow7" << "StaticText16" << QList<int>{0, 30, 30, 30};
        QTest::newRow("HW7 problem 8") << "HelpWindow7" << "StaticText2" << QList<int>{0, 0, 2, 2};
        QTest::newRow("HW7 solution 8 (a)") << "HelpWindow7" << "StaticText7" << QList<int>{0, 28, 28, 0};
        QTest::newRow("HW7 solution 8 (b)") << "HelpWindow7" << "StaticText18" << QList<int>{0, 29, 29};
        QTest::newRow("HW7 problem 9") << "HelpWindow7" << "StaticText10" << QList<int>{0, 0, 2, 2};
        QTest::newRow("HW7 solution 9 (a)") << "HelpWindow7" << "StaticText17" << QList<int>{0, 27, 32, 32, 43, 49};
        QTest::newRow("HW7 solution 9 (b)") << "HelpWindow7" << "StaticText12" << QList<int>{0, 29, 29, 29};
    }
    void blankCountsAsDocumented() {
        QFETCH(QString, pageName);
        QFETCH(QString, label);
        QFETCH(QList<int>, leading);
        QList<int> got;
        for (const QString& l : linesOf(qPrintable(pageName), qPrintable(label))) got << leadingBlanks(l);
        QCOMPARE(got, leading);
    }

    void blanksAtLineEnds() {
        // Problems 7, 8 and 9 and 5 and 6 end their first line with a blank; solution 2 (b) has
        // two blanks after its last "=".
        for (const auto& [p, l] : {std::pair{"HelpWindow6", "StaticText1"}, {"HelpWindow6", "StaticText2"},
                                   {"HelpWindow7", "StaticText1"}, {"HelpWindow7", "StaticText2"},
                                   {"HelpWindow7", "StaticText10"}})
            QVERIFY2(linesOf(p, l)[0].endsWith(QStringLiteral(". ")) || linesOf(p, l)[0].endsWith(QStringLiteral(", ")), l);
        QVERIFY(linesOf("HelpWindow5", "StaticText18")[3].contains(QStringLiteral("=  56.4 cm")));
    }

    // Each window's controls in creation order (their stacking order), and the host of each
    // nested one.
    void creationOrderAndNesting_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QStringList>("hosts");  // "control>host"
        QTest::newRow("HelpWindow5") << "HelpWindow5" << QStringList{
            "Rectangle5", "StaticText7", "StaticText18", "Rectangle3", "StaticText2", "StaticText6", "Rectangle2",
            "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41",
            "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16", "StaticText8", "StaticText9",
            "Rectangle6", "StaticText10", "StaticText19", "StaticText11", "Rectangle7", "StaticText12",
            "StaticText17", "StaticText13", "StaticText15"}
            << QStringList{"StaticText7>Rectangle5", "StaticText18>Rectangle5", "StaticText2>Rectangle3",
                           "StaticText6>Rectangle3", "StaticText1>Rectangle2", "Canvas1>Rectangle1",
                           "StaticText5>Rectangle4", "StaticText3>StaticText5", "StaticText16>Rectangle4",
                           "StaticText10>Rectangle6", "StaticText19>Rectangle6", "StaticText12>Rectangle7",
                           "StaticText17>Rectangle7"};
        QTest::newRow("HelpWindow5a") << "HelpWindow5a" << QStringList{
            "Rectangle5", "Rectangle3", "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton",
            "NextButton", "BackButton", "StaticText41", "Rectangle4", "StaticText5", "StaticText3", "StaticText16",
            "StaticText8", "StaticText15", "StaticText10"}
            << QStringList{"StaticText1>Rectangle2", "Canvas1>Rectangle1", "StaticText5>Rectangle4",
                           "StaticText3>StaticText5", "StaticText16>Rectangle4"};
        QTest::newRow("HelpWindow6") << "HelpWindow6" << QStringList{
            "Rectangle5", "StaticText7", "StaticText11", "Rectangle3", "StaticText2", "StaticText6", "Rectangle2",
            "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton", "StaticText41",
            "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16", "StaticText10",
            "StaticText8", "StaticText9", "StaticText15", "StaticText18"}
            << QStringList{"StaticText7>Rectangle5", "StaticText11>Rectangle5", "StaticText2>Rectangle3",
                           "StaticText6>Rectangle3", "StaticText1>Rectangle2", "Canvas1>Rectangle1",
                           "StaticText5>Rectangle4", "StaticText3>StaticText5", "StaticText16>Rectangle4",
                           "StaticText10>Rectangle4"};
        QTest::newRow("HelpWindow7") << "HelpWindow7" << QStringList{
            "Rectangle5", "StaticText7", "StaticText18", "StaticText19", "Rectangle3", "StaticText2", "StaticText6",
            "Rectangle2", "StaticText1", "Rectangle1", "Canvas1", "CButton", "NextButton", "BackButton",
            "StaticText41", "StaticText4", "Rectangle4", "StaticText5", "StaticText3", "StaticText16",
            "StaticText14", "StaticText8", "StaticText9", "Rectangle6", "StaticText10", "StaticText11",
            "Rectangle7", "StaticText12", "StaticText20", "StaticText17", "StaticText13", "StaticText15"}
            << QStringList{"StaticText7>Rectangle5", "StaticText18>Rectangle5", "StaticText19>StaticText18",
                           "StaticText2>Rectangle3", "StaticText6>Rectangle3", "StaticText1>Rectangle2",
                           "Canvas1>Rectangle1", "StaticText5>Rectangle4", "StaticText3>StaticText5",
                           "StaticText16>Rectangle4", "StaticText14>Rectangle4", "StaticText10>Rectangle6",
                           "StaticText12>Rectangle7", "StaticText20>StaticText12", "StaticText17>Rectangle7"};
    }
    void creationOrderAndNesting() {
        QFETCH(QString, pageName);
        QFETCH(QStringList, order);
        QFETCH(QStringList, hosts);
        const Window& w = openFresh(qPrintable(pageName));
        QStringList names;
        for (Control* c : w.controls()) names << c->name();
        QCOMPARE(names, order);
        QStringList got;
        for (Control* c : w.controls())
            if (c->widget() && c->widget()->parentWidget() != &w)
                got << c->name() + QLatin1Char('>') + c->widget()->parentWidget()->objectName();
        QCOMPARE(got, hosts);
    }

    // Every raised "2" stands right after the unit it raises, its top at or up to 2 pixels
    // above the top of its host line, in our fonts.
    void overlaysSitAfterTheirText_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("overlay");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("before");
        QTest::newRow("HW5 136.8 cm") << "HelpWindow5" << "StaticText6" << "StaticText2" << 0 << "136.8 cm";
        QTest::newRow("HW5 102 cm") << "HelpWindow5" << "StaticText3" << "StaticText5" << 3 << "102 cm";
        QTest::newRow("HW5 63 cm") << "HelpWindow5" << "StaticText19" << "StaticText10" << 0 << "63 cm";
        QTest::newRow("HW5a 44.1 cm") << "HelpWindow5a" << "StaticText3" << "StaticText5" << 3 << "44.1 cm";
        QTest::newRow("HW6 94.8 cm") << "HelpWindow6" << "StaticText6" << "StaticText2" << 0 << "94.8 cm";
        QTest::newRow("HW6 67.8 cm") << "HelpWindow6" << "StaticText3" << "StaticText5" << 3 << "67.8 cm";
        QTest::newRow("HW7 84 cm") << "HelpWindow7" << "StaticText6" << "StaticText2" << 0 << "84 cm";
        QTest::newRow("HW7 64.4 cm") << "HelpWindow7" << "StaticText3" << "StaticText5" << 3 << "64.4 cm";
    }
    void overlaysSitAfterTheirText() {
        QFETCH(QString, pageName);
        QFETCH(QString, overlay);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(QString, before);
        const Window& w = openFresh(qPrintable(pageName));
        const Span s = spanOf(w, qPrintable(host), line, before);
        QVERIFY2(s.end > 0, "the text before the overlay is on its line");
        const QPoint at = windowPos(w, qPrintable(overlay));
        QVERIFY2(std::abs(at.x() - s.end) <= 2.0,
                 qPrintable(QStringLiteral("overlay at %1, text ends at %2").arg(at.x()).arg(s.end)));
        QVERIFY2(at.y() <= s.lineTop && at.y() >= s.lineTop - 2,
                 qPrintable(QStringLiteral("overlay top %1, line top %2").arg(at.y()).arg(s.lineTop)));
        QCOMPARE(w.get<TextLabel>(overlay).text(), QStringLiteral("2"));
    }

    // Each note stands on one line beside the working it annotates: clear of that line's text,
    // level with it, and within the page's column (HelpWindow5a's reaches just past its box).
    void notesStandBesideTheirLines_data() {
        QTest::addColumn<QString>("pageName");
        QTest::addColumn<QString>("noteName");
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("rightLimit");
        QTest::newRow("HW5a AB = DC") << "HelpWindow5a" << "StaticText10" << "StaticText5" << 2 << 344;
        QTest::newRow("HW6 solution 5") << "HelpWindow6" << "StaticText10" << "StaticText16" << 1 << 336;
        QTest::newRow("HW6 solution 6") << "HelpWindow6" << "StaticText11" << "StaticText7" << 1 << 673;
        QTest::newRow("HW7 solution 7") << "HelpWindow7" << "StaticText14" << "StaticText16" << 1 << 336;
        QTest::newRow("HW7 solution 8") << "HelpWindow7" << "StaticText19" << "StaticText18" << 1 << 673;
        QTest::newRow("HW7 solution 9") << "HelpWindow7" << "StaticText20" << "StaticText12" << 1 << 673;
    }
    void notesStandBesideTheirLines() {
        QFETCH(QString, pageName);
        QFETCH(QString, noteName);
        QFETCH(QString, host);
        QFETCH(int, line);
        QFETCH(int, rightLimit);
        const Window& w = openFresh(qPrintable(pageName));
        const auto& note = w.get<TextLabel>(noteName);
        const auto lines = note.shownLines();
        QCOMPARE(lines.size(), std::size_t(1));
        const QPoint at = windowPos(w, qPrintable(noteName));
        const double noteStart = at.x() + lines[0].x;
        const double noteEnd = noteStart + text_layout::width(lines[0].text, note.textStyle().font());
        const Span s = spanOf(w, qPrintable(host), line, QStringLiteral("="));
        QVERIFY(s.lineEnd > 0);
        const QString where = QStringLiteral("note %1..%2, its line ends at %3").arg(noteStart).arg(noteEnd).arg(s.lineEnd);
        QVERIFY2(noteStart >= s.lineEnd + 4, qPrintable(where));
        QVERIFY2(noteEnd <= rightLimit, qPrintable(where));
        QVERIFY2(std::abs(at.y() - s.lineTop) <= 2, qPrintable(where));
        QCOMPARE(note.textColor(), QColor(0x18, 0x22, 0xcd));
    }

    // Each window draws its own picture at (0, 0), whole, and nothing over it.
    void figures() {
        const std::pair<const char*, Picture (*)()> figures[] = {
            {"HelpWindow5", &Pictures::Parm1}, {"HelpWindow5a", &Pictures::Parm4},
            {"HelpWindow6", &Pictures::Parm2}, {"HelpWindow7", &Pictures::Parm3}};
        for (const auto& [name, picture] : figures) {
            const QImage shownImage = openFresh(name).get<DrawingArea>(QStringLiteral("Canvas1")).rendered();
            const QImage& pic = *picture();
            QVERIFY(!pic.isNull());
            for (int y = 0; y < std::min(pic.height(), 98); ++y)
                for (int x = 0; x < std::min(pic.width(), 120); ++x)
                    QCOMPARE(shownImage.pixel(x, y), pic.pixel(x, y));
            closeAll();
        }
    }

    // "Help Me" during a practice: the help number's window shows Close alone.
    void helpNumbersShowCloseOnly() {
        const std::pair<int, const char*> windows[] = {
            {5, "HelpWindow5"}, {55, "HelpWindow5a"}, {6, "HelpWindow6"}, {7, "HelpWindow7"}};
        for (const auto& [n, name] : windows) {
            Module1::N = 1;
            Module1::w = n;
            Module1::Check = 0;  // every later topic included: the last window would show Next in a tour
            QCOMPARE(help_dispatch::helpWindowClass(n), QString::fromLatin1(name));
            QVERIFY(tutorial::openPage(QString::fromLatin1(name)));
            QCOMPARE(buttonsOf(name), QStringLiteral("CButton"));
            // Everything else shows from the start, the empty boxes of HelpWindow5a too.
            std::set<QString> all;
            for (Control* c : page(name)->controls()) all.insert(c->name());
            all.erase(QStringLiteral("BackButton"));
            all.erase(QStringLiteral("NextButton"));
            QCOMPARE(shownControls(*page(name)), all);
            push(name, "CButton");
            QVERIFY(openPages().isEmpty());
        }
    }

    // Along the tour (before the first sum): each help window shows Back, Close and Next, and
    // Next and Back lead from one to the next, one open at a time, each built afresh.
    void theHelpWindowsWalkForwardAndBack() {
        Module1::w = 0;
        Module1::Check = 0;
        const QStringList tour = {"HelpWindow5", "HelpWindow5a", "HelpWindow6", "HelpWindow7"};
        QVERIFY(tutorial::openPage(tour[0]));
        for (int i = 0; i < tour.size(); ++i) {
            QCOMPARE(openPages(), QStringList{tour[i]});
            QCOMPARE(buttonsOf(qPrintable(tour[i])), QStringLiteral("BackButton CButton NextButton"));
            if (i + 1 < tour.size()) push(qPrintable(tour[i]), "NextButton");
        }
        for (int i = tour.size() - 1; i > 0; --i) {
            push(qPrintable(tour[i]), "BackButton");
            QCOMPARE(openPages(), QStringList{tour[i - 1]});
            QCOMPARE(buttonsOf(qPrintable(tour[i - 1])), QStringLiteral("BackButton CButton NextButton"));
        }
        // Inside the topic Back ignores the topic boxes: the first help window's Back leads to
        // the topic's revision page.
        Module1::Check = 1;
        tick({3});
        push("HelpWindow5", "BackButton");
        QVERIFY(!page("HelpWindow5"));
        QCOMPARE(openPages(), QStringList{});  // REVISION2-PENDING
    }

    // The seam after topic 2: HelpWindow7 shows Next only when a later topic takes part, and
    // Next leads to the first of them (or closes the page when that page is not built yet).
    void theLastHelpWindowFollowsTheTour_data() {
        QTest::addColumn<int>("check");
        QTest::addColumn<QList<int>>("ticked");
        QTest::addColumn<QString>("target");  // empty: no Next
        QTest::newRow("no box ticked") << 0 << QList<int>{} << "Revision3";
        QTest::newRow("topic 2 alone") << 1 << QList<int>{2} << "";
        QTest::newRow("topics 1 and 2") << 1 << QList<int>{1, 2} << "";
        QTest::newRow("topics 2, 5 and 9") << 1 << QList<int>{2, 5, 9} << "Revision5";
        QTest::newRow("topics 2 and 10") << 1 << QList<int>{2, 10} << "Revision10";
    }
    void theLastHelpWindowFollowsTheTour() {
        QFETCH(int, check);
        QFETCH(QList<int>, ticked);
        QFETCH(QString, target);
        Module1::w = 0;
        Module1::Check = check;
        tick({});
        auto& main = *find<Window1>();
        for (int k : ticked)
            main.get<CheckBox>(k <= 6 ? QStringLiteral("CheckBox1") : QStringLiteral("CheckBox2"), k).setValue(true);
        QVERIFY(tutorial::openPage(QStringLiteral("HelpWindow7")));
        QCOMPARE(buttonsOf("HelpWindow7"),
                 target.isEmpty() ? QStringLiteral("BackButton CButton") : QStringLiteral("BackButton CButton NextButton"));
        if (target.isEmpty()) return;
        push("HelpWindow7", "NextButton");
        // The later topics' pages join as they are built; until then Next only closes.
        QCOMPARE(openPages(), tutorial::pageExists(target) ? QStringList{target} : QStringList{});
        QVERIFY(!page("HelpWindow7"));
    }

    // "Help Me" in the real main window, during a sum of each question type of parallelograms
    // at both levels: the help number of the sum opens its window, with Close alone.
    void helpMeDuringEachQuestionType_data() {
        QTest::addColumn<bool>("easy");
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<int>("help");
        QTest::addColumn<QString>("window");
        // The sizes of the parallelogram (height ST, offset, rest of the base) and the selector.
        auto sizes = [](QList<double> tail) {
            QList<double> d{tenths(8, 140, 10), tenths(4, 50, 20), tenths(9, 90, 50)};
            return d + tail;
        };
        const char* windows[] = {"", "HelpWindow5", "HelpWindow5", "HelpWindow5", "HelpWindow6",
                                 "HelpWindow6", "HelpWindow7", "HelpWindow7", "HelpWindow7"};
        const int helps[] = {0, 5, 5, 5, 6, 6, 7, 7, 7};
        for (int k = 1; k <= 8; ++k)
            QTest::addRow("Average type %d", k) << false << sizes({averageType(k)}) << helps[k] << windows[k];
        QTest::newRow("Easy type 1") << true << (QList<double>{0.25} + sizes({})) << 5 << "HelpWindow5";
        QTest::newRow("Easy type 2") << true
                                     << QList<double>{0.75, tenths(9.8, 50, 90), tenths(3.1, 15, 25), tenths(1.4, 50, 10)}
                                     << 55 << "HelpWindow5a";
    }
    void helpMeDuringEachQuestionType() {
        QFETCH(bool, easy);
        QFETCH(QList<double>, draws);
        QFETCH(int, help);
        QFETCH(QString, window);
        // A fresh main window for a fresh practice.
        Module1::switch_ = 1;
        QVERIFY(find<Window1>()->Close());
        settle();
        Module1::moduleStart();
        auto& main = show<Window1>();
        QTest::keyClicks(&main.get<TextField>(QStringLiteral("NameField")), QStringLiteral("Ann"));
        main.get<CheckBox>(QStringLiteral("CheckBox1"), 2).setValue(true);
        main.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(easy ? 1 : 0);
        std::vector<double> script{0.5};  // the topic draw
        script.insert(script.end(), draws.begin(), draws.end());
        testing_support::scriptDraws(script);
        main.get<PushButton>(QStringLiteral("StartButton")).Push();
        QCOMPARE(testing_support::drawsLeft(), std::size_t(0));
        QCOMPARE(Module1::N, 1);
        QCOMPARE(Module1::w, help);
        QCOMPARE(main.get<PushButton>(QStringLiteral("HelpButton")).caption(), QStringLiteral("Help Me"));
        main.get<PushButton>(QStringLiteral("HelpButton")).Push();
        settle();
        QCOMPARE(openPages(), QStringList{window});
        QCOMPARE(buttonsOf(qPrintable(window)), QStringLiteral("CButton"));
        push(qPrintable(window), "CButton");
        QVERIFY(openPages().isEmpty());
        QVERIFY(find<Window1>()->isVisible());
    }
};

QTEST_MAIN(TutorialParallelogramsTest)
#include "test_tutorial_parallelograms.moc"
