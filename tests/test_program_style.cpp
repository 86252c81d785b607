// The program's widget style under the real App: the platform's look, with the menu bar's
// overflow arrow read from Qt's image files only once it is drawn, so that starting the
// program loads no image plugin.
#include "app/app.h"
#include "app/menu.h"
#include "app/program_style.h"

#include <QFile>
#include <QMenuBar>
#include <QToolButton>
#include <QtTest>

namespace {

bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

QStyle& platformStyle() { return *static_cast<QProxyStyle*>(QApplication::style())->baseStyle(); }

QImage pictured(const QIcon& icon) { return icon.pixmap(QSize(16, 16)).toImage(); }

} // namespace

class ProgramStyleTest : public QObject {
    Q_OBJECT

private slots:
    // First, while nothing else has read a picture: the application and its menu bar made,
    // no image plugin is loaded.
    void startingLoadsNoImagePlugin() {
        QVERIFY(dynamic_cast<ProgramStyle*>(QApplication::style()));
        QVERIFY(Menu::existing());
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) QSKIP("no /proc/self/maps here");
        QVERIFY(!imagePluginLoaded());
    }

    // A menu bar too narrow for its menus shows the platform's own arrow, both ways round.
    void overflowArrowIsThePlatformsOnceShown_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("horizontal") << int(QStyle::SP_ToolBarHorizontalExtensionButton);
        QTest::newRow("vertical") << int(QStyle::SP_ToolBarVerticalExtensionButton);
    }
    void overflowArrowIsThePlatformsOnceShown() {
        QFETCH(int, which);
        const auto sp = QStyle::StandardPixmap(which);
        const QImage platform = pictured(platformStyle().standardIcon(sp));
        QVERIFY(!platform.isNull());
        QCOMPARE(pictured(QApplication::style()->standardIcon(sp)), platform);
        QMenuBar bar;
        for (int i = 0; i < 12; ++i) bar.addMenu(QStringLiteral("Menu %1").arg(i));
        bar.resize(80, bar.sizeHint().height());
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        auto* arrow = bar.findChild<QToolButton*>();
        QVERIFY(arrow && arrow->isVisible());
        QCOMPARE(pictured(arrow->icon()), pictured(platformStyle().standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)));
    }

    // Every other icon is the platform's as it is.
    void otherIconsAreThePlatforms() {
        for (const auto sp : {QStyle::SP_MessageBoxWarning, QStyle::SP_DialogOkButton, QStyle::SP_ArrowDown})
            QCOMPARE(pictured(QApplication::style()->standardIcon(sp)), pictured(platformStyle().standardIcon(sp)));
    }
};

int main(int argc, char** argv) {
    App app(argc, argv);
    ProgramStyleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_style.moc"
