// The application object and its menu bar: every item by its name, caption and shortcut,
// the enabling rule in each state of a practice, and what each command does, chosen from a
// menu or typed as a shortcut. Runs under the real App, as the program does.
#include "app/app.h"
#include "app/menu.h"
#include "ui/printing/report_printing.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "support/test_support.h"
#include "ui/main_window/quit_dialogs.h"
#include "ui/main_window/quitting.h"
#include "ui/info/about_box.h"
#include "ui/info/info_box.h"
#include "ui/info/main_help.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QClipboard>
#include <QtTest>

using namespace toolkit;

namespace {

// The menu bar entry by entry: menu, item name, caption, shortcut, enabled at start, kind.
const char* const kMenuTable = R"ROWS(
| File | `UntitledMenu4` | "File" | none | off | menu |
| File | `FilePageSetup` | "Page Setup..." | none | off | item |
| File | `FilePrint` | "Print..." | "Cmd+P" | off | item |
| File | `FileQuit` | "Quit Quadrivolumetta" | "Cmd+Q" | on | quit item |
| Edit | `UntitledMenu2` | "Edit" | none | off | menu |
| Edit | `EditUndo` | "Undo" | "Cmd+Z" | off | item |
| Edit | `UntitledMenu3` | "-" | none | off | separator |
| Edit | `EditCut` | "Cut" | "Cmd+X" | off | item |
| Edit | `EditCopy` | "Copy" | "Cmd+C" | off | item |
| Edit | `EditPaste` | "Paste" | "Cmd+V" | off | item |
| Edit | `EditClear` | "Clear" | none | off | item |
| Activity | `Activity` | "Activity" | none | off | menu |
| Activity | `Info` | "Info..." | "Cmd+I" | on | item |
| Activity | `UntitledMenu1` | "-" | none | on | separator |
| Activity | `Teach` | "Teach Me..." | "Cmd+T" | off | item |
| Activity | `UntitledMenu0` | "-" | none | on | separator |
| Activity | `HelpMe` | "Help Me..." | "Cmd+H" | off | item |
| Activity | `Cont` | "Continue (Next Sum)..." | "Cmd+N" | off | item |
| Help | `HelpMenu` | "Help" | none | on | menu |
| Help | `ProgHelp` | "Quadrivolumetta Help..." | "Cmd+?" | on | item |
| Help | `AppleAbout` | "About Quadrivolumetta..." | none | off | about item |
)ROWS";

struct Entry {
    QString menu, name, caption, shortcut, entry;
    bool autoEnable;
};

std::vector<Entry> parseMenuTable() {
    std::vector<Entry> out;
    for (const QString& line : QString::fromUtf8(kMenuTable).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QStringList c = line.split(QLatin1Char('|'));
        for (QString& s : c) s = s.trimmed();
        auto unquote = [](QString s) {
            s.remove(QLatin1Char('`'));
            if (s.startsWith(QLatin1Char('"'))) s = s.mid(1, s.size() - 2);
            return s == QLatin1String("none") ? QString() : s;
        };
        out.push_back({c[1], unquote(c[2]), unquote(c[3]), unquote(c[4]), c[6], c[5] == QLatin1String("on")});
    }
    return out;
}

// Every item of the four menus, menus themselves left out.
const QStringList kItems = {"FilePageSetup", "FilePrint", "FileQuit",  "EditUndo", "EditCut",
                            "EditCopy",      "EditPaste", "EditClear", "Info",     "Teach",
                            "HelpMe",        "Cont",      "ProgHelp",  "AppleAbout"};

} // namespace

class MenusTest : public QObject {
    Q_OBJECT
    Window1* w_ = nullptr;
    int beeps_ = 0;
    int exits_ = 0;

    App& app() { return *App::current(); }
    Menu& bar() { return Menu::instance(); }
    MenuItem& item(const char* name) {
        MenuItem* i = bar().item(QString::fromLatin1(name));
        Q_ASSERT(i);
        return *i;
    }
    PushButton& button(const char* n) { return w_->get<PushButton>(QString::fromLatin1(n)); }

    // The menu that holds an item is about to show, as when the pupil opens it.
    static void aboutToShow(MenuItem& menu) { emit menu.menu()->aboutToShow(); }
    void openMenuOf(const char* itemName) {
        for (MenuItem* m : bar().menus())
            for (MenuItem* i : m->children())
                if (i->Name() == QLatin1String(itemName)) aboutToShow(*m);
    }
    // The enabled items after each menu has been opened once.
    QStringList enabledItems() {
        for (MenuItem* m : bar().menus()) aboutToShow(*m);
        QStringList on;
        for (const QString& n : kItems)
            if (bar().item(n)->Enabled()) on << n;
        return on;
    }
    // Counts the pushes of a main-window button in place of its own handler.
    int* countPushes(const char* name) {
        auto* n = new int(0);
        counters_.emplace_back(n);
        button(name).events.Action = [n] { ++*n; };
        return n;
    }
    std::vector<std::unique_ptr<int>> counters_;

    void typeShortcut(Qt::Key key, Qt::KeyboardModifiers mods = Qt::ControlModifier) {
        QTest::keyClick(w_, key, mods);
    }

    // The states of a practice, set directly on the state and the buttons.
    void beforeFirstSum() {
        Module1::N = 0;
        button("OKButton").hide();
        button("ContinueButton").hide();
        button("HelpButton").setCaption(QStringLiteral("Teach Me"));
    }
    void sumOnScreen() {
        Module1::N = 1;
        button("OKButton").show();
        button("ContinueButton").hide();
        button("HelpButton").setCaption(QStringLiteral("Help Me"));
    }
    void sumMarked() {
        Module1::N = 1;
        button("OKButton").hide();
        button("ContinueButton").show();
        button("HelpButton").setCaption(QStringLiteral("Help Me"));
        button("PrintButton").setEnabled(true);
    }
    void reportPrinted() {
        Module1::N = 3;
        Module1::Flag2 = 1;
        button("OKButton").hide();
        button("ContinueButton").hide();
        button("PrintButton").setEnabled(false);
        button("HelpButton").setCaption(QStringLiteral("Help Me"));
    }

private slots:
    void init() {
        Module1::moduleStart();
        beeps_ = 0;
        exits_ = 0;
        seams::setBeepHook([this] { ++beeps_; });
        seams::setOpenUrlHook([](const QString&) {});
        quitting::setExitHook([this](int) { ++exits_; });
        app()._MakeDefaultView();
        w_ = find<Window1>();
        QVERIFY(w_);
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
    }
    void cleanup() {
        // Everything open closes, as when the pupil confirms quitting.
        Module1::switch_ = 1;
        quitting::quitProgram();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        counters_.clear();
        report_printing::setPrintDialogHook({});
        report_printing::setPageSetupDialogHook({});
        w_ = nullptr;
    }

    // Each menu and item, in order, with its caption, name, shortcut, auto-enable flag and kind.
    void menuBarAsListed() {
        const std::vector<Entry> table = parseMenuTable();
        QCOMPARE(table.size(), std::size_t(21));
        std::vector<MenuItem*> built;
        for (MenuItem* m : bar().menus()) {
            built.push_back(m);
            for (MenuItem* i : m->children()) built.push_back(i);
        }
        QCOMPARE(built.size(), table.size());
        QCOMPARE(bar().actions().size(), 4);
        for (std::size_t k = 0; k < table.size(); ++k) {
            const Entry& e = table[k];
            const MenuItem& i = *built[k];
            const QString what = e.name;
            QVERIFY2(i.Name() == e.name, qPrintable(what + " / " + i.Name()));
            QVERIFY2(i.Text() == e.caption, qPrintable(what));
            QVERIFY2(i.KeyboardShortcut() == e.shortcut, qPrintable(what));
            QVERIFY2(i.AutoEnable() == e.autoEnable, qPrintable(what));
            QVERIFY2(bar().item(e.name) == &i, qPrintable(what));
            if (e.entry == QLatin1String("menu")) {
                QVERIFY2(i.isMenu() && i.menu()->title() == e.caption, qPrintable(what));
                QVERIFY2(bar().actions().contains(i.action()), qPrintable(what));
                continue;
            }
            // An entry of the menu named in the row's first column.
            const MenuItem* owner = nullptr;
            for (MenuItem* m : bar().menus())
                if (m->Text() == e.menu) owner = m;
            QVERIFY2(owner && owner->menu()->actions().contains(i.action()), qPrintable(what));
            if (e.entry == QLatin1String("separator")) {
                QVERIFY2(i.isSeparator() && i.action()->isSeparator(), qPrintable(what));
                continue;
            }
            // What the menu shows: the caption, and the shortcut with Ctrl for the command key.
            const QString shortcut = QString(e.shortcut).replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"));
            QVERIFY2(i.action()->text() == (shortcut.isEmpty() ? e.caption : e.caption + '\t' + shortcut),
                     qPrintable(what + " shows " + i.action()->text()));
            const MenuItem::Kind kind = e.entry == QLatin1String("quit item")    ? MenuItem::Kind::Quit
                                        : e.entry == QLatin1String("about item") ? MenuItem::Kind::About
                                                                                 : MenuItem::Kind::Plain;
            QVERIFY2(i.kind() == kind, qPrintable(what));
        }
        QVERIFY(!bar().item(QStringLiteral("NoSuchItem")));
    }

    // The main window's content keeps its size and every control its place under the bar.
    // The bar moves the main window's controls into a pane below it; the name field keeps the
    // focus it had at opening, so a name typed at once lands there.
    void nameFieldKeepsTheFocusUnderTheBar() {
        auto& name = w_->get<TextField>(QStringLiteral("NameField"));
        QVERIFY(name.hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Ann"));
        QCOMPARE(name.text(), QStringLiteral("Ann"));
    }

    void menuBarSitsAboveTheContent() {
        QCOMPARE(bar().parentWidget(), w_);
        QVERIFY(bar().isVisible());
        const int h = bar().height();
        QVERIFY(h > 0);
        QCOMPARE(bar().geometry(), QRect(0, 0, 760, h));
        QCOMPARE(w_->size(), QSize(760, 570 + h));
        QCOMPARE(w_->minimumSize(), w_->maximumSize());
        for (Control* c : w_->controls()) {
            QWidget* x = c->widget();
            if (!x || x->parentWidget()->parentWidget() != w_) continue;  // nested ones move with their host
            QCOMPARE(x->parentWidget()->geometry(), QRect(0, h, 760, 570));
        }
        const auto& info = button("InfoButton");
        QCOMPARE(info.geometry(), QRect(23, 50, 76, 20));
        QCOMPARE(info.mapTo(w_, QPoint(0, 0)), QPoint(23, 50 + h));
        // Own visible flags survive the move: Quit and OK start hidden, Info shown.
        QVERIFY(button("QuitButton").isHidden());
        QVERIFY(button("OKButton").isHidden());
        QVERIFY(info.isVisible());
        // The backdrop and the background are drawn from the content's own corner.
        const Picture backdrop = w_->backdrop();
        QVERIFY(backdrop && !backdrop->isNull());
        const QImage shot = w_->grab().toImage();
        QCOMPARE(shot.pixelColor(0, h), backdrop->pixelColor(0, 0));
        QCOMPARE(shot.pixelColor(backdrop->width() - 1, h + backdrop->height() - 1),
                 backdrop->pixelColor(backdrop->width() - 1, backdrop->height() - 1));
        QCOMPARE(shot.pixelColor(700, h + 10), QColor(239, 239, 239));
    }

    // The enabling rule, state by state.
    void enablingFollowsThePractice_data() {
        QTest::addColumn<QString>("state");
        QTest::addColumn<QStringList>("enabled");
        const QStringList always = {"FilePageSetup", "FileQuit", "Info", "ProgHelp", "AppleAbout"};
        QTest::newRow("before the first sum") << "before" << (QStringList(always) << "Teach");
        QTest::newRow("a sum on screen") << "sum" << (QStringList(always) << "HelpMe");
        QTest::newRow("the sum marked") << "marked" << (QStringList(always) << "FilePrint" << "HelpMe" << "Cont");
        QTest::newRow("report printed") << "printed" << (QStringList(always) << "FilePrint" << "HelpMe");
        QTest::newRow("help button disabled") << "helpOff" << always;
        QTest::newRow("caption in other case") << "otherCase" << (QStringList(always) << "Teach");
        QTest::newRow("N set, OK hidden, no Continue") << "printable" << (QStringList(always) << "FilePrint" << "Teach");
    }
    void enablingFollowsThePractice() {
        QFETCH(QString, state);
        QFETCH(QStringList, enabled);
        // The practice's own items; the Edit menu follows the focused field (below).
        if (QWidget* f = QApplication::focusWidget()) f->clearFocus();
        if (state == "before") beforeFirstSum();
        else if (state == "sum") sumOnScreen();
        else if (state == "marked") sumMarked();
        else if (state == "printed") reportPrinted();
        else if (state == "helpOff") {
            beforeFirstSum();
            button("HelpButton").setEnabled(false);
        } else if (state == "otherCase") {
            beforeFirstSum();
            button("HelpButton").setCaption(QStringLiteral("TEACH me"));
        } else if (state == "printable") {
            beforeFirstSum();
            Module1::N = 2;
        }
        QStringList expected;
        for (const QString& n : kItems)
            if (enabled.contains(n)) expected << n;
        QCOMPARE(enabledItems(), expected);
        // The menu titles stay usable whatever the state.
        for (MenuItem* m : bar().menus()) QVERIFY(m->action()->isEnabled());
    }

    // The rule is worked out afresh at each use: a stale state from an earlier opening counts
    // for nothing.
    void enablingIsWorkedOutAtEachOpening() {
        sumMarked();
        QVERIFY(enabledItems().contains("Cont"));
        sumOnScreen();
        openMenuOf("Cont");
        QVERIFY(!item("Cont").Enabled());
        QVERIFY(!item("FilePrint").Enabled());  // its own menu not opened again: still worked out
        openMenuOf("FilePrint");
        QVERIFY(!item("FilePrint").Enabled());
    }

    // Each command pushes its button once, chosen from the menu or typed, only while enabled.
    void commandsPushTheirButtons_data() {
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<QString>("state");
        QTest::addColumn<int>("key");
        QTest::newRow("Teach Me") << "Teach" << "HelpButton" << "before" << int(Qt::Key_T);
        QTest::newRow("Help Me") << "HelpMe" << "HelpButton" << "sum" << int(Qt::Key_H);
        QTest::newRow("Continue") << "Cont" << "ContinueButton" << "marked" << int(Qt::Key_N);
        QTest::newRow("Info") << "Info" << "InfoButton" << "before" << int(Qt::Key_I);
    }
    void commandsPushTheirButtons() {
        QFETCH(QString, itemName);
        QFETCH(QString, buttonName);
        QFETCH(QString, state);
        QFETCH(int, key);
        const QByteArray b = buttonName.toLatin1();
        if (state == "before") beforeFirstSum();
        else if (state == "sum") sumOnScreen();
        else sumMarked();
        int* pushes = countPushes(b.constData());

        openMenuOf(itemName.toLatin1().constData());
        item(itemName.toLatin1().constData()).action()->trigger();
        QCOMPARE(*pushes, 1);
        typeShortcut(Qt::Key(key));
        QCOMPARE(*pushes, 2);

        // Where the rule disables the item, neither way pushes.
        if (itemName == "Info") return;  // always enabled
        if (itemName == "Teach") sumOnScreen();
        else beforeFirstSum();
        openMenuOf(itemName.toLatin1().constData());
        QVERIFY(!item(itemName.toLatin1().constData()).Enabled());
        item(itemName.toLatin1().constData()).action()->trigger();
        typeShortcut(Qt::Key(key));
        QCOMPARE(*pushes, 2);
    }

    // A shortcut asks the rule first: the menus were last opened in another state.
    void shortcutsFollowTheStateOfTheMoment() {
        int* cont = countPushes("ContinueButton");
        beforeFirstSum();
        enabledItems();               // Continue disabled at this opening
        button("ContinueButton").show();  // then a sum was marked
        typeShortcut(Qt::Key_N);
        QCOMPARE(*cont, 1);
        enabledItems();               // Continue enabled at this opening
        button("ContinueButton").hide();
        typeShortcut(Qt::Key_N);
        QCOMPARE(*cont, 1);
    }

    // Continue hidden but disabled is still offered; its push does nothing, as a click would.
    void continueDisabledButShownPushesNothing() {
        sumMarked();
        bool ran = false;
        button("ContinueButton").events.Action = [&ran] { ran = true; };
        button("ContinueButton").setEnabled(false);
        openMenuOf("Cont");
        QVERIFY(item("Cont").Enabled());
        item("Cont").action()->trigger();
        QVERIFY(!ran);
    }

    // Print enables the print button for its push and leaves it disabled, whether the report
    // was printed or the print dialog was cancelled.
    void printPushesTheDisabledPrintButtonAndLeavesItDisabled() {
        reportPrinted();
        bool enabledDuringPush = false;
        int pushes = 0;
        button("PrintButton").events.Action = [&] {
            ++pushes;
            enabledDuringPush = button("PrintButton").isEnabled();
        };
        typeShortcut(Qt::Key_P);
        QCOMPARE(pushes, 1);
        QVERIFY(enabledDuringPush);
        QVERIFY(!button("PrintButton").isEnabled());
    }
    void printCancelledLeavesThePrintButtonDisabled() {
        // The real print handler with a cancelled dialog gives the button back; the command
        // takes it away again.
        int dialogs = 0;
        report_printing::setPrintDialogHook([&dialogs](const std::optional<QPageLayout>&) {
            ++dialogs;
            return std::unique_ptr<QPagedPaintDevice>();
        });
        sumMarked();
        QVERIFY(button("PrintButton").isEnabled());
        openMenuOf("FilePrint");
        item("FilePrint").action()->trigger();
        QCOMPARE(dialogs, 1);
        QVERIFY(!button("PrintButton").isEnabled());
    }

    // The information windows of the Help menu and Info.
    void helpMenuShowsItsWindows() {
        openMenuOf("AppleAbout");
        item("AppleAbout").action()->trigger();
        QVERIFY(find<AboutBox>() && find<AboutBox>()->isVisible());
        find<AboutBox>()->Close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        typeShortcut(Qt::Key_Question);
        QVERIFY(find<MainHelp>() && find<MainHelp>()->isVisible());
        // The program help is not modal: the main window's shortcuts still act.
        w_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w_));
        typeShortcut(Qt::Key_I);
        QVERIFY(find<InfoBox>() && find<InfoBox>()->isVisible());
        QCOMPARE(find<InfoBox>()->windowModality(), Qt::ApplicationModal);
    }

    // While a modal window is open the menu commands of the main window do not act.
    void aModalWindowBlocksTheShortcuts() {
        sumMarked();
        int* cont = countPushes("ContinueButton");
        button("InfoButton").Push();
        QVERIFY(find<InfoBox>());
        QTest::keyClick(find<InfoBox>(), Qt::Key_N, Qt::ControlModifier);
        QTest::keyClick(w_, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(*cont, 0);
    }

    // Handlers report the command as not handled; Page Setup and About stay available.
    void handlersReportNotHandled() {
        sumMarked();
        button("ContinueButton").events.Action = [] {};
        button("HelpButton").events.Action = [] {};
        button("InfoButton").events.Action = [] {};
        button("PrintButton").events.Action = [] {};
        QCOMPARE(app()._Continue_Action(), false);
        QCOMPARE(app()._HelpMe_Action(), false);
        QCOMPARE(app()._Teach_Action(), false);
        QCOMPARE(app()._Info_Action(), false);
        QCOMPARE(app()._FilePrint_Action(), false);
        QCOMPARE(app()._FileQuit_Action(), false);
        int setups = 0;
        report_printing::setPageSetupDialogHook([&setups](const QPageLayout&) {
            ++setups;
            return std::optional<QPageLayout>();
        });
        QCOMPARE(app()._FilePageSetup_Action(), false);
        QCOMPARE(setups, 1);  // the page-setup dialog was shown
    }

    // The Edit items are never enabled by the program; their keys stay with the text field.
    void editKeysStayWithTheField() {
        auto& name = w_->get<TextField>(QStringLiteral("NameField"));
        name.setFocus();
        name.setText(QStringLiteral("Ann"));
        name.selectAll();
        QTest::keyClick(&name, Qt::Key_C, Qt::ControlModifier);
        name.end(false);
        QTest::keyClick(&name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name.text(), QStringLiteral("AnnAnn"));
    }

    // The Edit menu acts on the focused text field and enables as that field allows.
    void editMenuActsOnTheFocusedField() {
        auto& name = w_->get<TextField>(QStringLiteral("NameField"));
        QApplication::clipboard()->clear();
        name.setFocus();
        const auto editItems = [this] {
            QStringList on;
            openMenuOf("EditUndo");
            for (const char* e : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"})
                if (item(e).Enabled()) on << QLatin1String(e);
            return on;
        };
        QCOMPARE(editItems(), QStringList());  // empty field, nothing to paste
        QTest::keyClicks(&name, QStringLiteral("Ann"));
        QCOMPARE(editItems(), QStringList{"EditUndo"});
        name.selectAll();
        QCOMPARE(editItems(), (QStringList{"EditUndo", "EditCut", "EditCopy", "EditClear"}));
        app().menuItemChosen(QStringLiteral("EditCopy"));
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann"));
        app().menuItemChosen(QStringLiteral("EditClear"));
        QCOMPARE(name.text(), QString());
        QCOMPARE(editItems(), (QStringList{"EditUndo", "EditPaste"}));
        app().menuItemChosen(QStringLiteral("EditPaste"));
        app().menuItemChosen(QStringLiteral("EditPaste"));
        QCOMPARE(name.text(), QStringLiteral("AnnAnn"));
        app().menuItemChosen(QStringLiteral("EditUndo"));
        QCOMPARE(name.text(), QStringLiteral("Ann"));
        name.selectAll();
        openMenuOf("EditCut");
        app().menuItemChosen(QStringLiteral("EditCut"));
        QCOMPARE(name.text(), QString());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann"));
        // Without a focused field the Edit menu offers nothing.
        name.clearFocus();
        QVERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(editItems(), QStringList());
    }

    // Edit > Paste into an answer field drops the blanks around the pasted text before the
    // field's limit of 8 characters applies; into the name field a pasted text comes as it
    // is, and a blank before it empties the name as a typed one does.
    void editPasteDropsTheBlanksAroundAnAnswer() {
        sumOnScreen();
        auto& answer = w_->get<TextField>(QStringLiteral("Answer1"));
        answer.setEnabled(true);
        answer.clear();
        QApplication::clipboard()->setText(QStringLiteral("\u00a0 \u200b6786.15 "));
        answer.setFocus();
        openMenuOf("EditPaste");
        QVERIFY(item("EditPaste").Enabled());
        app().menuItemChosen(QStringLiteral("EditPaste"));
        QCOMPARE(answer.text(), QStringLiteral("6786.15"));
        openMenuOf("EditUndo");
        app().menuItemChosen(QStringLiteral("EditUndo"));
        QCOMPARE(answer.text(), QString());
    }
    void editPasteIntoTheNameTakesTheTextAsItIs() {
        auto& name = w_->get<TextField>(QStringLiteral("NameField"));
        name.clear();
        name.setFocus();
        QApplication::clipboard()->setText(QStringLiteral("Ann Lee "));
        openMenuOf("EditPaste");
        app().menuItemChosen(QStringLiteral("EditPaste"));
        QCOMPARE(name.text(), QStringLiteral("Ann Lee "));
        name.clear();
        QApplication::clipboard()->setText(QStringLiteral(" Ann"));
        openMenuOf("EditPaste");
        app().menuItemChosen(QStringLiteral("EditPaste"));
        QCOMPARE(name.text(), QString());
    }

    // Quit from the menu goes to the main window's close request: a beep and the second quit
    // dialog, and the program keeps running.
    void quitCommandAsksTheMainWindow() {
        typeShortcut(Qt::Key_Q);
        QCOMPARE(beeps_, 1);
        QVERIFY(find<QuitDialogBox2>());
        QCOMPARE(find<Window1>(), w_);
        QVERIFY(w_->isVisible());
        QCOMPARE(exits_, 0);
    }
};

int main(int argc, char** argv) {
    Module1::moduleStart();
    App app(argc, argv);
    fonts::registerMapping();
    testing_support::useScratchResources();  // a small backdrop, so the ground shows around it
    MenusTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_menus.moc"
