// The whole tutorial through the real main window: with every topic ticked, "Teach Me" opens
// the first revision page and Next walks every page of every topic to the last help window,
// Back walks home again; during a sum, "Help Me" opens the help window of every help number
// of the help table, in help mode, and marks the help as used.
#include "graphics/fonts.h"
#include "session/help_dispatch.h"
#include "session/module1.h"
#include "support/test_support.h"
#include "ui/tutorial/chain.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QtTest>

using namespace toolkit;

namespace {

// The one teaching page open now, or null.
Window* openPage() {
    Window* found = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = dynamic_cast<Window*>(top);
        if (!w || w->isHidden() || w->className() == QLatin1String("Window1")) continue;
        if (!tutorial::pageExists(w->className())) continue;
        if (found) return nullptr;  // more than one: the tour keeps one page open at a time
        found = w;
    }
    return found;
}

bool shown(Window& page, const char* button) {
    auto* b = page.control<PushButton>(QString::fromLatin1(button));
    return b && !b->isHidden();
}

} // namespace

class TourTest : public QObject {
    Q_OBJECT
    Window1* w_ = nullptr;

    PushButton& button(const char* n) { return w_->get<PushButton>(QString::fromLatin1(n)); }

    // Walks from the open page by one button until it is no longer shown; the pages met.
    QStringList walk(const char* by) {
        QStringList met;
        for (int guard = 0; guard < 200; ++guard) {
            Window* page = openPage();
            if (!page) return met << QStringLiteral("<no single page open>");
            met << page->className();
            if (!shown(*page, by)) return met;
            page->get<PushButton>(QString::fromLatin1(by)).Push();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        return met << QStringLiteral("<endless>");
    }

private slots:
    void initTestCase() {
        fonts::registerMapping();
        Window1::setFontListForTesting([] { return QStringList{QStringLiteral("Nimbus Sans")}; });
    }

    void init() {
        Module1::moduleStart();
        testing_support::seedDraws(7);
        w_ = &toolkit::show<Window1>();
        QVERIFY(QTest::qWaitForWindowExposed(w_));
        w_->get<TextField>(QStringLiteral("NameField")).setText(QStringLiteral("Ann"));
        for (const char* group : {"CheckBoxA", "CheckBoxB"}) w_->get<CheckBox>(QString::fromLatin1(group)).setValue(true);
    }

    void cleanup() {
        w_ = nullptr;
        QVERIFY(testing_support::closeEveryWindow());
    }

    void everyPageOfTheTourIsInTheProgram() {
        for (const QString& page : tutorial::chain::allPages()) QVERIFY2(tutorial::pageExists(page), qPrintable(page));
    }

    void teachMeWalksTheWholeTourAndBack() {
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Teach Me"));
        button("HelpButton").Push();
        const QStringList forth = walk("NextButton");
        const QStringList tour = tutorial::chain::allPages();
        QCOMPARE(forth, tour);
        QCOMPARE(forth.last(), QStringLiteral("HelpWindow38"));
        QStringList back = walk("BackButton");
        std::reverse(back.begin(), back.end());
        QCOMPARE(back, tour);
        QCOMPARE(Module1::HelpUse, 0);  // no sum on screen: no help mark
    }

    void helpMeOpensEveryHelpWindowInHelpMode_data() {
        QTest::addColumn<int>("helpNumber");
        for (int n = 1; n <= 38; ++n) QTest::newRow(qPrintable(QString::number(n))) << n;
        for (int n : {55, 155, 305}) QTest::newRow(qPrintable(QString::number(n))) << n;
    }

    void helpMeOpensEveryHelpWindowInHelpMode() {
        QFETCH(int, helpNumber);
        // A sum on screen whose help number is the row's.
        button("StartButton").Push();
        QCOMPARE(button("HelpButton").caption(), QStringLiteral("Help Me"));
        Module1::w = helpNumber;
        Module1::HelpUse = 0;
        button("HelpButton").Push();
        Window* page = openPage();
        QVERIFY(page);
        QCOMPARE(page->className(), help_dispatch::helpWindowClass(helpNumber));
        QVERIFY(shown(*page, "CButton"));
        QVERIFY(!shown(*page, "NextButton"));
        QVERIFY(!shown(*page, "BackButton"));
        QCOMPARE(Module1::HelpUse, 1);
        page->get<PushButton>(QStringLiteral("CButton")).Push();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!openPage());
    }
};

QTEST_MAIN(TourTest)
#include "test_tutorial_tour.moc"
