// The information windows: the info box, the about box and the program help. Their texts word
// for word, piece by piece (blanks and line breaks counted), how
// they show on screen, their keys, the about box's link and the program help's tabs, pictures
// and illustration check boxes.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "support/test_support.h"
#include "ui/info/about_box.h"
#include "ui/info/info_box.h"
#include "ui/info/main_help.h"
#include "ui/main_window/window1.h"
#include "graphics/pictures.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>
#include <QtTest>

using namespace toolkit;

namespace {

const QString CR = QStringLiteral("\r");
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString breaks(int n) { return QString(n, QLatin1Char('\r')); }

// Everything the pupil could see change on the main window, and the practice state.
QStringList mainWindowState(Window1& w) {
    QStringList s;
    for (Control* c : w.controls()) {
        QString line = c->name() + QString::number(c->index());
        if (QWidget* x = c->widget()) line += QStringLiteral(" %1%2").arg(x->isHidden()).arg(x->isEnabled());
        if (auto* l = dynamic_cast<TextLabel*>(c)) line += l->text() + l->textColor().name();
        if (auto* b = dynamic_cast<PushButton*>(c)) line += b->caption();
        if (auto* f = dynamic_cast<TextField*>(c)) line += f->text();
        if (auto* k = dynamic_cast<CheckBox*>(c)) line += QString::number(k->Value());
        if (auto* d = dynamic_cast<DropDownList*>(c)) line += QString::number(d->ListIndex());
        s << line;
    }
    s << QStringLiteral("N%1 w%2 Check%3 HelpUse%4 switch%5 Flag2%6")
             .arg(Module1::N)
             .arg(Module1::w)
             .arg(Module1::Check)
             .arg(Module1::HelpUse)
             .arg(Module1::switch_)
             .arg(Module1::Flag2);
    return s;
}

// Each label's text fits its box as shown: no line wider than the label, no text below it.
void checkTextsFit(Window& w) {
    for (Control* c : w.controls()) {
        auto* l = dynamic_cast<TextLabel*>(c);
        if (!l) continue;
        const double descent = l->textSize() - std::lround(l->textSize() * 0.77);
        for (const auto& line : l->shownLines()) {
            const QString what = w.className() + ' ' + l->name() + QStringLiteral(": ") + line.text;
            QVERIFY2(line.x >= 0 && line.x + line.width <= l->width() + 0.5, qPrintable(what));
            // An empty line shows nothing, wherever it falls.
            if (!line.text.trimmed().isEmpty()) QVERIFY2(line.baseline + descent <= l->height(), qPrintable(what));
        }
    }
}

} // namespace

class InfoWindowsTest : public QObject {
    Q_OBJECT
    QStringList opened_;

    void closeAll() {
        for (Window* w : {static_cast<Window*>(find<InfoBox>()), static_cast<Window*>(find<AboutBox>()),
                          static_cast<Window*>(find<MainHelp>())})
            if (w) w->Close();
        if (auto* w = find<Window1>()) {
            Module1::switch_ = 1;
            w->Close();
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        testing_support::useScratchResources();
    }
    void init() {
        Module1::moduleStart();
        opened_.clear();
        seams::setOpenUrlHook([this](const QString& url) { opened_ << url; });
    }
    void cleanup() { closeAll(); }

    // ---- Info box ----

    void infoBoxWindow() {
        auto& b = show<InfoBox>();
        QCOMPARE(b.windowTitle(), QStringLiteral("Quadrivolumetta - Info"));
        QCOMPARE(b.size(), QSize(640, 480));
        QCOMPARE(b.minimumSize(), b.maximumSize());
        QCOMPARE(b.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(b.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(b.windowFlags() & Qt::WindowTitleHint);
        QCOMPARE(b.backgroundColor(), QColor(238, 238, 238));
        // Showing it again brings the same window.
        QCOMPARE(&show<InfoBox>(), &b);
    }

    // Creation order, boxes, fonts, colours, alignment, as laid out.
    void infoBoxControls() {
        struct R {
            const char* name;
            QRect box;
            const char* family;
            double size;
            QColor colour;
            Align align;
            bool wraps;
        };
        const QColor k(0, 0, 0);
        const std::vector<R> rows = {
            {"StaticText14", {20, 281, 608, 37}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText7", {20, 70, 608, 47}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText2", {217, 4, 197, 28}, "System", 16, QColor(24, 117, 53), Align::Centre, false},
            {"PushButton1", {554, 445, 60, 20}, "System", 12, {}, Align::Left, false},
            {"StaticText1", {20, 379, 608, 43}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText10", {20, 39, 617, 32}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText12", {20, 232, 608, 51}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText15", {20, 318, 608, 61}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText4", {20, 116, 608, 37}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText5", {20, 425, 608, 17}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText6", {20, 151, 608, 42}, "Helvetica", 12, k, Align::Left, true},
            {"StaticText8", {20, 187, 608, 42}, "Helvetica", 12, k, Align::Left, true},
        };
        InfoBox b;
        QCOMPARE(b.controls().size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const R& r = rows[i];
            Control* c = b.controls()[i];
            QCOMPARE(c->name(), QString::fromLatin1(r.name));
            QCOMPARE(c->widget()->geometry(), r.box);
            QVERIFY(!c->widget()->isHidden() && c->widget()->isEnabled());
            if (auto* l = dynamic_cast<TextLabel*>(c)) {
                QCOMPARE(l->textFont(), QString::fromLatin1(r.family));
                QCOMPARE(l->textSize(), r.size);
                QVERIFY(!l->bold() && !l->italic() && !l->underline());
                QCOMPARE(l->textColor(), r.colour);
                QCOMPARE(l->alignment(), r.align);
                QCOMPARE(l->wraps(), r.wraps);
            }
        }
        auto& ok = b.get<PushButton>(QStringLiteral("PushButton1"));
        QCOMPARE(ok.caption(), QStringLiteral("OK"));
        QVERIFY(ok.isDefault() && !ok.isCancel());
    }

    void infoBoxTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("StaticText14") << "StaticText14"
                                      << "SMART HELP:" + CR +
                                             "Click the \"Help Me\" button if you need help to solve the problem "
                                             "presented.";
        QTest::newRow("StaticText7") << "StaticText7"
                                     << "TOPICS COVERED:" + CR + "1. Area and Perimeter " + CR + blanks(10) +
                                            "- Rectangles, Squares, Parallelograms, Triangles, Trapeziums, Circles, "
                                            "Arcs and Sectors." +
                                            CR;
        QTest::newRow("StaticText2") << "StaticText2" << "Quadrivolumetta";
        QTest::newRow("StaticText1") << "StaticText1"
                                     << "REPORT:" + CR + "After practising," + blanks(2) +
                                            "click \"Print Report\" to print a copy of the report. (Make sure the "
                                            "printer is on before doing this.) You can also print from the File "
                                            "Menu.";
        QTest::newRow("StaticText10") << "StaticText10"
                                      << "This program facilitates the teaching and learning of Mensuration and "
                                         "provides a large variety of sums for practice." +
                                             breaks(2);
        QTest::newRow("StaticText12") << "StaticText12"
                                      << "TUTORIAL:" + CR +
                                             "To use the tutorial, select the topic or topics and click on the "
                                             "\"Teach Me\" button before you click \"Practise Now\". If no topics are "
                                             "selected, all topics will be included.";
        QTest::newRow("StaticText15") << "StaticText15"
                                      << "SCORE:" + CR + "Correct answer:" + blanks(9) +
                                             "10 marks (8 marks if you used Help.)" + CR + "Part correct answer :" +
                                             blanks(2) + "5 marks (4 marks if you used Help.)" + CR +
                                             "Wrong answer:" + blanks(11) + "0";
        QTest::newRow("StaticText4") << "StaticText4"
                                     << "2. Surface Area and Volume of Solids" + CR + blanks(9) +
                                            "- Prisms (including cubes and cuboids), Cylinders, Pyramids, Cones, "
                                            "Spheres and Hemispheres.";
        // How to keep a copy on this platform: the print dialog's PDF file printer.
        QTest::newRow("StaticText5") << "StaticText5"
                                     << "To save a copy, click \"Print Report\", then select \"Print to File (PDF)\" in "
                                        "the print dialog.";
        QTest::newRow("StaticText6") << "StaticText6"
                                     << "DIAGRAMS:" + CR +
                                            "Each sum is illustrated with a clearly labelled diagram for easy "
                                            "comprehension.";
        QTest::newRow("StaticText8") << "StaticText8"
                                     << "LEVEL:" + CR +
                                            "Average - Large variety of sums of average difficulty. (This is the "
                                            "default level.)" +
                                            CR + "Easy" + blanks(6) +
                                            "- Limited to sums that are easy and suitable for beginners.";
    }
    void infoBoxTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        InfoBox b;
        QCOMPARE(b.get<TextLabel>(name).text(), text);
    }

    // On screen: line breaks start lines, runs of blanks stay, trailing breaks add only empty
    // lines; every paragraph fits its box.
    void infoBoxShowsItsLines() {
        InfoBox b;
        auto lines = [&b](const char* n) {
            QStringList out;
            for (const auto& l : b.get<TextLabel>(QString::fromLatin1(n)).shownLines()) out << l.text;
            return out;
        };
        QCOMPARE(lines("StaticText15"),
                 (QStringList{"SCORE:", "Correct answer:" + blanks(9) + "10 marks (8 marks if you used Help.)",
                              "Part correct answer :" + blanks(2) + "5 marks (4 marks if you used Help.)",
                              "Wrong answer:" + blanks(11) + "0"}));
        const QStringList seven = lines("StaticText7");
        QCOMPARE(seven.size(), 4);  // the final line break adds an empty line
        QVERIFY(seven[2].startsWith(blanks(10) + "- Rectangles"));
        QVERIFY(seven[3].trimmed().isEmpty());
        const QStringList ten = lines("StaticText10");
        QVERIFY(ten.size() >= 3);
        for (int i = 1; i < ten.size(); ++i) QVERIFY(ten[i].trimmed().isEmpty() == (i >= ten.size() - 2));
        QCOMPARE(lines("StaticText5").size(), 1);
        const auto heading = b.get<TextLabel>(QStringLiteral("StaticText2")).shownLines();
        QCOMPARE(heading.size(), std::size_t(1));
        QVERIFY(heading[0].x > 0);  // centred
        checkTextsFit(b);
    }

    // Return and Enter are OK; Escape does nothing.
    void infoBoxKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Return") << int(Qt::Key_Return) << true;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << true;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    }
    void infoBoxKeys() {
        QFETCH(int, key);
        QFETCH(bool, closes);
        auto& b = show<InfoBox>();
        QTest::keyClick(&b, Qt::Key(key));
        QCOMPARE(find<InfoBox>() == nullptr, closes);
        QTest::keyClick(&b.get<PushButton>(QStringLiteral("PushButton1")), Qt::Key(key));
        QCOMPARE(find<InfoBox>() == nullptr, closes);
    }

    // The main window's Info button opens it, OK closes it, and the practice is untouched.
    void infoButtonOpensItAndNothingElseChanges() {
        auto& w = show<Window1>();
        Module1::N = 3;
        Module1::w = 12;
        const QStringList before = mainWindowState(w);
        w.get<PushButton>(QStringLiteral("InfoButton")).Push();
        auto* b = find<InfoBox>();
        QVERIFY(b && b->isVisible());
        QTest::mouseClick(&b->get<PushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
        QVERIFY(!find<InfoBox>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The next showing builds it afresh.
        w.get<PushButton>(QStringLiteral("InfoButton")).Push();
        QVERIFY(find<InfoBox>() && find<InfoBox>() != b);
        find<InfoBox>()->Close();
        QCOMPARE(mainWindowState(w), before);
    }

    // ---- About box ----

    void aboutBoxAsLaidOut() {
        auto& a = show<AboutBox>();
        QVERIFY(a.windowTitle().isEmpty());
        // The window system is given a blank title, which it shows as it is: given an empty one,
        // the platform would put in the program's name.
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        QVERIFY(a.windowHandle());
        const QString shown = a.windowHandle()->title();
        QVERIFY2(!shown.isEmpty() && shown.trimmed().isEmpty(), qPrintable(shown));
        QCOMPARE(a.size(), QSize(388, 328));
        QCOMPARE(a.minimumSize(), a.maximumSize());
        QCOMPARE(a.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(a.windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(!a.backgroundColor().isValid());
        QStringList names;
        for (Control* c : a.controls()) names << c->name();
        QCOMPARE(names, (QStringList{"StaticText1", "PushButton1", "Canvas1", "StaticText2", "StaticText4"}));

        auto& name = a.get<TextLabel>(QStringLiteral("StaticText1"));
        QCOMPARE(name.geometry(), QRect(92, 75, 201, 30));
        QCOMPARE(name.text(), QStringLiteral("Quadrivolumetta"));
        QCOMPARE(name.textFont(), QStringLiteral("Helvetica"));
        QCOMPARE(name.textSize(), 16.0);
        QVERIFY(name.bold());
        QCOMPARE(name.textColor(), QColor(24, 34, 205));
        QCOMPARE(name.alignment(), Align::Centre);

        auto& close = a.get<PushButton>(QStringLiteral("PushButton1"));
        QCOMPARE(close.geometry(), QRect(299, 298, 69, 20));
        QCOMPARE(close.caption(), QStringLiteral("Close"));
        QVERIFY(!close.isDefault() && !close.isCancel());

        auto& icon = a.get<DrawingArea>(QStringLiteral("Canvas1"));
        QCOMPARE(icon.geometry(), QRect(167, 24, 48, 48));
        QVERIFY(icon.backdrop());
        QCOMPARE(icon.backdrop(), Pictures::QVicon());  // the very picture object
        QCOMPARE(icon.focusPolicy(), Qt::NoFocus);

        auto& link = a.get<TextLabel>(QStringLiteral("StaticText2"));
        QCOMPARE(link.geometry(), QRect(125, 246, 143, 17));
        QCOMPARE(link.textFont(), QStringLiteral("System"));
        QCOMPARE(link.textSize(), 10.0);
        QVERIFY(link.underline() && !link.bold());
        QCOMPARE(link.textColor(), QColor(0, 0, 255));
        QCOMPARE(link.alignment(), Align::Centre);

        auto& version = a.get<TextLabel>(QStringLiteral("StaticText4"));
        QCOMPARE(version.geometry(), QRect(121, 100, 143, 23));
        QCOMPARE(version.text(), QStringLiteral("Version 1.3.1"));
        QCOMPARE(version.textFont(), QStringLiteral("Helvetica"));
        QCOMPARE(version.textSize(), 11.0);
        QCOMPARE(version.textColor(), QColor(0, 0, 255));
        // The version label lies above the name label (created later).
        QVERIFY(a.controls().back() == &version);
        checkTextsFit(a);
    }

    // The link shows on its one line exactly the address it opens.
    void linkShowsWhatItOpens() {
        auto& a = show<AboutBox>();
        auto& link = a.get<TextLabel>(QStringLiteral("StaticText2"));
        const auto lines = link.shownLines();
        QCOMPARE(lines.size(), std::size_t(1));
        QCOMPARE(lines[0].text, link.text());
        QVERIFY(lines[0].x >= 0 && lines[0].x + lines[0].width <= link.width());
        QVERIFY(link.text().startsWith(QLatin1String("https://")));
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(20, 8));
        QCOMPARE(opened_, QStringList{link.text()});
        QCOMPARE(link.text(), AboutBox::WebAddress());
    }

    // Red under the pointer, blue again when it leaves; press and release leave the colour.
    void linkColours() {
        auto& a = show<AboutBox>();
        QVERIFY(QTest::qWaitForWindowExposed(&a));
        auto& link = a.get<TextLabel>(QStringLiteral("StaticText2"));
        QTest::mouseMove(&a, QPoint(10, 10));
        QCOMPARE(link.textColor(), QColor(0, 0, 255));
        QTest::mouseMove(&link, QPoint(30, 8));
        QTRY_COMPARE(link.textColor(), QColor(255, 0, 0));
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(30, 8));
        QCOMPARE(link.textColor(), QColor(255, 0, 0));
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(30, 8));
        QCOMPARE(link.textColor(), QColor(255, 0, 0));
        QTest::mouseMove(&a, QPoint(10, 10));
        QTRY_COMPARE(link.textColor(), QColor(0, 0, 255));
        QCOMPARE(opened_.size(), 1);
    }

    // One opening per press and release, wherever the release happens; two clicks, two.
    void oneOpeningPerClick() {
        auto& a = show<AboutBox>();
        auto& link = a.get<TextLabel>(QStringLiteral("StaticText2"));
        QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(30, 8));
        QVERIFY(opened_.isEmpty());  // the press alone opens nothing
        // Released far off the label: the claimed press brings the release to the label all the same.
        QTest::mouseRelease(&link, Qt::LeftButton, {}, QPoint(-100, 150));
        QCOMPARE(opened_.size(), 1);
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened_.size(), 2);
        QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(opened_.size(), 3);
        // Clicks elsewhere open nothing.
        QTest::mouseClick(&a, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(opened_.size(), 3);
    }

    // Return, Enter and Escape leave it open; Close closes it.
    void aboutBoxKeys() {
        auto& a = show<AboutBox>();
        auto& close = a.get<PushButton>(QStringLiteral("PushButton1"));
        for (Qt::Key k : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
            QTest::keyClick(&a, k);
            QTest::keyClick(&close, k);
        }
        QCOMPARE(find<AboutBox>(), &a);
        QTest::mouseClick(&close, Qt::LeftButton);
        QVERIFY(!find<AboutBox>());
    }

    // The info box and the about box open centred on the screen of the window in front, not
    // over that window: with the main window moved to a corner they still stand mid-screen.
    void infoAndAboutOpenMidScreen() {
        auto& w = show<Window1>();
        w.move(0, 0);
        w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QScreen* screen = w.screen();
        QVERIFY(screen);
        const QRect area = screen->availableGeometry();
        QVERIFY2((w.frameGeometry().center() - area.center()).manhattanLength() > 50, "the main window is off-centre");
        for (Window* box : {static_cast<Window*>(&show<InfoBox>()), static_cast<Window*>(&show<AboutBox>())}) {
            // Centred to the pixel: as much room left of the box as right of it, as much above
            // as below (a pixel more on one side where the room to share is odd).
            const QRect frame = box->frameGeometry();
            const int left = frame.left() - area.left(), right = area.right() - frame.right();
            const int above = frame.top() - area.top(), below = area.bottom() - frame.bottom();
            QVERIFY2(qAbs(left - right) <= 1 && qAbs(above - below) <= 1,
                     qPrintable(QStringLiteral("%1 at %2,%3: %4 px free left, %5 right, %6 above, %7 below")
                                    .arg(box->className())
                                    .arg(frame.left())
                                    .arg(frame.top())
                                    .arg(left)
                                    .arg(right)
                                    .arg(above)
                                    .arg(below)));
            box->Close();
            w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w));
        }
    }

    // ---- Program help ----

    void programHelpWindow() {
        auto& h = show<MainHelp>();
        QCOMPARE(h.windowTitle(), QStringLiteral("Quadrivolumetta Help"));
        QCOMPARE(h.size(), QSize(640, 480));
        QCOMPARE(h.windowModality(), Qt::NonModal);
        QVERIFY(h.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(h.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(h.windowFlags() & Qt::WindowMaximizeButtonHint);
        QVERIFY(!h.backgroundColor().isValid());
        QCOMPARE(h.controls().size(), std::size_t(40));
        auto& tabs = h.get<TabPanel>(QStringLiteral("TabPanel1"));
        QCOMPARE(tabs.geometry(), QRect(20, 10, 601, 423));
        QCOMPARE(tabs.tabCount(), 5);
        QCOMPARE(tabs.Value(), 0);
        auto& close = h.get<PushButton>(QStringLiteral("PushButton1"));
        QCOMPARE(close.geometry(), QRect(554, 445, 69, 20));
        QVERIFY(close.isCancel() && !close.isDefault());
        for (Control* c : h.controls()) {
            auto* b = dynamic_cast<PushButton*>(c);
            QVERIFY(!b || !b->isDefault());
        }
    }

    // Creation order and the tab of each control.
    void programHelpControlsAndTheirTabs() {
        const QStringList order = {
            "PushButton1", "TabPanel1",
            // Practice
            "StaticText1", "StaticText4", "CheckBox3", "CheckBox20", "StaticText7", "CheckBox4", "CheckBox21",
            "StaticText8", "StaticText9", "StaticText10", "CheckBox23", "StaticText5", "CheckBox24", "StaticText16",
            "PopupMenu1", "StaticText36",
            // Tutorial
            "StaticText2", "StaticText3", "PushButton2", "CheckBoxA", "CheckBox10", "StaticText6", "CheckBoxB",
            "CheckBox11", "StaticText13", "StaticText14", "StaticText15", "StaticText18",
            // Help, Support, Awards, Help
            "HelpButton", "StaticText12", "StaticText52", "StaticText53", "Image10", "Image20", "Image30", "Image40",
            "StaticText17", "StaticText11"};
        const QList<int> tabOf = {-1, -1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0,
                                  0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 4, 3, 3, 3, 3, 3, 3, 2, 2};
        MainHelp h;
        auto& tabs = h.get<TabPanel>(QStringLiteral("TabPanel1"));
        QStringList names;
        for (Control* c : h.controls()) names << c->name();
        QCOMPARE(names, order);
        for (int i = 2; i < order.size(); ++i) {
            QWidget* x = h.controls()[std::size_t(i)]->widget();
            QVERIFY2(x->parentWidget() == tabs.page(tabOf[i]), qPrintable(order[i]));
        }
    }

    // Only the selected tab's controls show; Close shows on every tab.
    void switchingTabs() {
        auto& h = show<MainHelp>();
        auto& tabs = h.get<TabPanel>(QStringLiteral("TabPanel1"));
        const std::vector<std::pair<const char*, int>> probes = {
            {"StaticText2", 0}, {"CheckBoxA", 0}, {"StaticText1", 1}, {"PopupMenu1", 1},
            {"StaticText11", 2}, {"HelpButton", 2}, {"Image10", 3}, {"StaticText12", 4}};
        for (int t = 0; t < 5; ++t) {
            tabs.setValue(t);
            for (const auto& [name, tab] : probes)
                QVERIFY2(h.findControl(QString::fromLatin1(name))->widget()->isVisible() == (tab == t),
                         qPrintable(QStringLiteral("%1 on tab %2").arg(name).arg(t)));
            QVERIFY(h.get<PushButton>(QStringLiteral("PushButton1")).isVisible());
        }
    }

    void programHelpTexts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("StaticText2")
            << "StaticText2"
            << "The tutorial is only available before you start the practice session. Once you start your practice, "
               "you may use Help." +
                   breaks(2) + "To use the tutorial," + breaks(2) +
                   "1.  Select the topics you wish to learn by clicking the checkboxes. When a checkbox is checked the " +
                   CR + blanks(5) +
                   "topic will be included. To uncheck, click it again. The tutorial will cover all topics if all the " +
                   CR + blanks(5) + "checkboxes are checked or when none are checked." + breaks(12) +
                   "2.  Click the 'Teach Me' button (Ctrl+T)." + breaks(5) +
                   "3.  Follow the instructions in each tutorial window." + breaks(2);
        QTest::newRow("StaticText3")
            << "StaticText3"
            << "The tutorial will introduce each topic and show how the formulas are derived, if possible. It includes "
               "examples of how problems can be solved using the formulas. Diagrams are used as illustrations." +
                   breaks(2) +
                   "Note: It is best to study the topics from the top down because some topics need previous "
                   "knowledge from the preceeding topics.";
        QTest::newRow("StaticText1")
            << "StaticText1"
            << "To begin your practice, do the following:" + breaks(2) +
                   "1.  Click a checkbox to select the type of sums you wish to do. To deselect, click the checkbox " +
                   CR + blanks(5) + "again." + breaks(17) +
                   "2.  Type in your name. (If necessary, enter your class. If the date shown is wrong, correct it.)" +
                   breaks(2) + "3.  Select " + '"' + "Easy" + '"' +
                   " if you are a beginner and wish to practice on sums that are easy to solve." + breaks(5) +
                   "4.  Click 'Practise Now' and follow the instructions on screen after that." + breaks(2) +
                   "Maximum number of sums per session: 200 (New sums will be generated with each session.)";
        QTest::newRow("StaticText4")
            << "StaticText4"
            << "To select all the topics on Area && Perimeter, check the main checkbox in front of the text. To select "
               "a sub-topic e.g. Rectangles && Squares, check the checkbox in front of it." +
                   breaks(2) + "Do the same for Surface Area && Volume." + breaks(2) +
                   "To do all types of sums available, either check all or uncheck all the checkboxes." + breaks(2) +
                   "After a sum is done you may change the topic or topics by clicking the 'Change Topics' button and "
                   "then selecting the new topics.";
        QTest::newRow("StaticText11")
            << "StaticText11"
            << "The help is available when there is a sum in the main window. If you have done a sum wrongly, you can "
               "use the help to check the method. (No marks will be deducted for this.) To use the help, click the "
               "'Help Me' button (Ctrl+H)." + breaks(5) +
                   "When you click on the 'Help Me' button, you will see worked examples similar to the problem "
                   "presented by Quadrivolumetta. You can follow the steps in the examples to solve the problem." +
                   CR;
        QTest::newRow("StaticText52")
            << "StaticText52"
            << "In every session awards are given for good performance to encourage users to do more sums and to do "
               "them accurately." +
                   blanks(2);
        QTest::newRow("StaticText53")
            << "StaticText53"
            << "Initially the user is awarded a star for every 8 sums done correctly. The number of correct sums "
               "needed to earn an award varies slightly with the type of sums and the score." +
                   breaks(3) + "After getting two stars, the next award will be a medal." + breaks(4) +
                   "After three medals, the final award will be a cup." + breaks(4) +
                   "If the user gets 8 sums wrong, he gets a 'bomb'. If he has already received awards, the 'bomb' "
                   "will replace his latest award. He will need to get another award to replace the 'bomb'.";
        // The support page tells what this build runs on and how to remove it.
        QTest::newRow("StaticText12")
            << "StaticText12"
            << "For more information, click the 'Info' button on the main window or refer to the User's Manual." +
                   breaks(2) + "System Requirements:" + breaks(2) + "A computer running Linux" + CR +
                   "Qt 6 (Widgets and Print Support) and the URW base 35 fonts (fonts-urw-base35)" + breaks(3) +
                   "To uninstall the program:" + breaks(2) +
                   "Delete the program's folder, the one that holds ./run; everything ./run built lies inside it, in "
                   "build/." +
                   breaks(3) +
                   "If you have any other questions, need support, or wish to report a bug, please contact us:" +
                   breaks(2) + "Email: support@quadrivolumetta.example" + breaks(5) +
                   "The Quadrivolumetta developers" + CR + "Worldwide" + CR + "Web site: " + AboutBox::WebAddress();
        QTest::newRow("StaticText6") << "StaticText6" << "Rectangles && Squares";
        QTest::newRow("StaticText7") << "StaticText7" << "Rectangles && Squares";
        QTest::newRow("StaticText9") << "StaticText9" << "AREA && PERIMETER";
        QTest::newRow("StaticText14") << "StaticText14" << "AREA && PERIMETER";
        QTest::newRow("StaticText10") << "StaticText10" << "SURFACE AREA && VOLUME";
        QTest::newRow("StaticText15") << "StaticText15" << "SURFACE AREA && VOLUME";
        QTest::newRow("StaticText36") << "StaticText36" << "Level:";
    }
    void programHelpTexts() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        MainHelp h;
        QCOMPARE(h.get<TextLabel>(name).text(), text);
    }

    // On screen: a single "&", the texts within their boxes, and the support page with no word
    // of another platform.
    void programHelpShowsItsLines() {
        MainHelp h;
        for (const char* n : {"StaticText6", "StaticText7", "StaticText9", "StaticText14", "StaticText10",
                              "StaticText15"}) {
            const auto lines = h.get<TextLabel>(QString::fromLatin1(n)).shownLines();
            QCOMPARE(lines.size(), std::size_t(1));
            QVERIFY(lines[0].text.count(QLatin1Char('&')) == 1);
        }
        QVERIFY(h.get<TextLabel>(QStringLiteral("StaticText4")).shownLines()[0].text.contains(
            QLatin1String("Area & Perimeter")));
        const QString support = h.get<TextLabel>(QStringLiteral("StaticText12")).text();
        for (const char* foreign : {"Mac", "PowerPC", "Trash"}) QVERIFY(!support.contains(QLatin1String(foreign)));
        QVERIFY(h.get<TextLabel>(QStringLiteral("StaticText36")).bold());
        QCOMPARE(h.get<TextLabel>(QStringLiteral("StaticText36")).alignment(), Align::Right);
        checkTextsFit(h);
    }

    // The shortcuts of this platform are Ctrl keys: the texts name them, and no command-key
    // symbol is shown.
    void shortcutsNameTheCtrlKey() {
        MainHelp h;
        QVERIFY(h.get<TextLabel>(QStringLiteral("StaticText2")).text().contains(QStringLiteral("button (Ctrl+T).")));
        QVERIFY(h.get<TextLabel>(QStringLiteral("StaticText11")).text().contains(QStringLiteral("button (Ctrl+H).")));
        for (const char* symbol : {"StaticText17", "StaticText18"})
            QVERIFY(h.get<TextLabel>(QString::fromLatin1(symbol)).text().isEmpty());
    }

    void helpTags() {
        MainHelp h;
        for (const char* box : {"CheckBox3", "CheckBox20", "CheckBox23", "CheckBox4", "CheckBox21", "CheckBox24",
                                "CheckBoxA", "CheckBox10", "CheckBoxB", "CheckBox11"}) {
            auto& b = h.get<CheckBox>(QString::fromLatin1(box));
            QCOMPARE(b.toolTip(), QStringLiteral("This checkbox is for illustration only."));
            QCOMPARE(b.size(), QSize(18, 18));
            QVERIFY(b.text().isEmpty());
        }
        for (const char* button : {"PushButton2", "HelpButton"})
            QCOMPARE(h.get<PushButton>(QString::fromLatin1(button)).toolTip(),
                     QStringLiteral("This button is for illustration only."));
        auto& level = h.get<DropDownList>(QStringLiteral("PopupMenu1"));
        QCOMPARE(level.toolTip(), QStringLiteral("This is for illustration only."));
        QCOMPARE(level.count(), 2);
        QCOMPARE(level.itemText(0), QStringLiteral("Average"));
        QCOMPARE(level.itemText(1), QStringLiteral("Easy"));
        QCOMPARE(level.ListIndex(), 0);
        QCOMPARE(h.get<PushButton>(QStringLiteral("PushButton2")).caption(), QStringLiteral("Teach Me"));
        QCOMPARE(h.get<PushButton>(QStringLiteral("HelpButton")).caption(), QStringLiteral("Help Me"));
    }

    // The award pictures, each the very picture object of its resource.
    void awardPictures() {
        MainHelp h;
        const std::vector<std::pair<const char*, Picture>> pics = {
            {"Image10", Pictures::star()}, {"Image20", Pictures::Medal()},
            {"Image30", Pictures::Cup()}, {"Image40", Pictures::Bomb()}};
        int top = 0;
        for (const auto& [name, picture] : pics) {
            auto& box = h.get<PictureBox>(QString::fromLatin1(name));
            QVERIFY(picture);
            QCOMPARE(box.picture(), picture);
            QCOMPARE(box.size(), QSize(32, 32));
            QCOMPARE(box.x(), 486 - 20);  // window x 486 on the page at 20
            QVERIFY(box.y() > top);
            top = box.y();
        }
        QCOMPARE(testing_support::pictureName(h.get<PictureBox>(QStringLiteral("Image40")).picture()),
                 QStringLiteral("Bomb"));
    }

    // Escape, Close and the close box all close it; it refuses no close.
    void programHelpCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("Close") << "close";
        QTest::newRow("close box") << "box";
    }
    void programHelpCloses() {
        QFETCH(QString, how);
        auto& h = show<MainHelp>();
        if (how == "escape") QTest::keyClick(&h, Qt::Key_Escape);
        else if (how == "close") QTest::mouseClick(&h.get<PushButton>(QStringLiteral("PushButton1")), Qt::LeftButton);
        else QVERIFY(h.close());
        QVERIFY(!find<MainHelp>());
    }

    // Opened again while open: the same window as the pupil left it. Closed and opened again:
    // every box unticked, "Tutorial" selected, "Average" chosen.
    void reopeningStartsAfresh() {
        auto& h = show<MainHelp>();
        h.get<TabPanel>(QStringLiteral("TabPanel1")).setValue(1);
        h.get<CheckBox>(QStringLiteral("CheckBox3")).setValue(true);
        h.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(1);
        QCOMPARE(&show<MainHelp>(), &h);
        QCOMPARE(h.get<TabPanel>(QStringLiteral("TabPanel1")).Value(), 1);
        QVERIFY(h.get<CheckBox>(QStringLiteral("CheckBox20")).Value());
        h.Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        auto& again = show<MainHelp>();
        QCOMPARE(again.get<TabPanel>(QStringLiteral("TabPanel1")).Value(), 0);
        QCOMPARE(again.get<DropDownList>(QStringLiteral("PopupMenu1")).ListIndex(), 0);
        for (Control* c : again.controls())
            if (auto* b = dynamic_cast<CheckBox*>(c)) QVERIFY2(!b->Value(), qPrintable(b->name()));
    }

    // The illustration widgets open nothing and touch nothing of the main window or practice.
    void illustrationsTouchNothingOutside() {
        auto& w = show<Window1>();
        const QStringList before = mainWindowState(w);
        auto& h = show<MainHelp>();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        const int windows = QApplication::topLevelWidgets().size();
        auto& tabs = h.get<TabPanel>(QStringLiteral("TabPanel1"));
        QTest::mouseClick(&h.get<PushButton>(QStringLiteral("PushButton2")), Qt::LeftButton);
        tabs.setValue(2);
        QTest::mouseClick(&h.get<PushButton>(QStringLiteral("HelpButton")), Qt::LeftButton);
        tabs.setValue(1);
        h.get<DropDownList>(QStringLiteral("PopupMenu1")).setListIndex(1);
        for (const char* b : {"CheckBox3", "CheckBox24", "CheckBox4"})
            QTest::mouseClick(&h.get<CheckBox>(QString::fromLatin1(b)), Qt::LeftButton, {}, QPoint(9, 9));
        tabs.setValue(0);
        for (const char* b : {"CheckBoxA", "CheckBox11"})
            QTest::mouseClick(&h.get<CheckBox>(QString::fromLatin1(b)), Qt::LeftButton, {}, QPoint(9, 9));
        QCOMPARE(QApplication::topLevelWidgets().size(), windows);
        QCOMPARE(mainWindowState(w), before);
        QCOMPARE(find<MainHelp>(), &h);
    }

    // The groups kept consistent, as the pupil clicks the boxes. Each step clicks a box; the
    // states after it list the ticked boxes of the whole window.
    void checkBoxGroups_data() {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("ticked");
        QTest::newRow("tick a group") << QStringList{"CheckBox3"} << QStringList{"CheckBox3", "CheckBox20", "CheckBox23"};
        QTest::newRow("untick the group") << QStringList{"CheckBox3", "CheckBox3"} << QStringList{};
        QTest::newRow("one member alone") << QStringList{"CheckBox20"} << QStringList{"CheckBox20"};
        QTest::newRow("both members") << QStringList{"CheckBox20", "CheckBox23"}
                                      << QStringList{"CheckBox3", "CheckBox20", "CheckBox23"};
        QTest::newRow("untick the second member") << QStringList{"CheckBox3", "CheckBox23"}
                                                  << QStringList{"CheckBox20"};
        QTest::newRow("untick the first member") << QStringList{"CheckBox3", "CheckBox20"}
                                                 << QStringList{"CheckBox23"};
        QTest::newRow("untick the group with one member off")
            << QStringList{"CheckBox3", "CheckBox20", "CheckBox3", "CheckBox3"} << QStringList{};
        QTest::newRow("solids group") << QStringList{"CheckBox4", "CheckBox24"} << QStringList{"CheckBox21"};
        QTest::newRow("solids members") << QStringList{"CheckBox24", "CheckBox21"}
                                        << QStringList{"CheckBox4", "CheckBox21", "CheckBox24"};
        QTest::newRow("solids first member off") << QStringList{"CheckBox4", "CheckBox21"}
                                                 << QStringList{"CheckBox24"};
        QTest::newRow("one-member group by member") << QStringList{"CheckBox11"}
                                                    << QStringList{"CheckBoxB", "CheckBox11"};
        QTest::newRow("then the group off") << QStringList{"CheckBox11", "CheckBoxB"} << QStringList{};
        QTest::newRow("one-member group by group") << QStringList{"CheckBoxA"} << QStringList{"CheckBoxA", "CheckBox10"};
        QTest::newRow("then the member off") << QStringList{"CheckBoxA", "CheckBox10"} << QStringList{};
        QTest::newRow("groups apart") << QStringList{"CheckBox3", "CheckBox21", "CheckBoxA"}
                                      << QStringList{"CheckBox3", "CheckBox20", "CheckBox23", "CheckBox21",
                                                     "CheckBoxA", "CheckBox10"};
    }
    void checkBoxGroups() {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, ticked);
        auto& h = show<MainHelp>();
        QVERIFY(QTest::qWaitForWindowExposed(&h));
        auto& tabs = h.get<TabPanel>(QStringLiteral("TabPanel1"));
        const QStringList tutorialBoxes = {"CheckBoxA", "CheckBox10", "CheckBoxB", "CheckBox11"};
        for (const QString& name : clicks) {
            tabs.setValue(tutorialBoxes.contains(name) ? 0 : 1);
            auto& box = h.get<CheckBox>(name);
            QVERIFY(box.isVisible());
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(9, 9));
        }
        QStringList now;
        for (Control* c : h.controls())
            if (auto* b = dynamic_cast<CheckBox*>(c); b && b->Value()) now << b->name();
        std::sort(now.begin(), now.end());
        std::sort(ticked.begin(), ticked.end());
        QCOMPARE(now, ticked);
    }

    // Set from code, the boxes end in the same states, and no handler runs without a change.
    void valuesSetInCodeEndTheChain() {
        MainHelp h;
        int runs = 0;
        auto& group = h.get<CheckBox>(QStringLiteral("CheckBox4"));
        auto& first = h.get<CheckBox>(QStringLiteral("CheckBox21"));
        auto& second = h.get<CheckBox>(QStringLiteral("CheckBox24"));
        for (CheckBox* b : {&group, &first, &second}) {
            auto own = b->events.Action;
            b->events.Action = [own, &runs] {
                ++runs;
                own();
            };
        }
        group.setValue(true);  // the group, then each member once
        QVERIFY(first.Value() && second.Value());
        QCOMPARE(runs, 3);
        runs = 0;
        group.setValue(true);  // no change, nothing runs
        QCOMPARE(runs, 0);
        second.setValue(false);  // the member, then the group
        QVERIFY(!group.Value() && first.Value());
        QCOMPARE(runs, 2);
    }
};

QTEST_MAIN(InfoWindowsTest)
#include "test_info_windows.moc"
