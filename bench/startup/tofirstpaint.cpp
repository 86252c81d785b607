// Starts exactly as the program does (or, with --bare, as the bare Qt window of the start-up
// comparison does) and quits as soon as the window's first paint is done. Meant to be run
// under `valgrind --tool=callgrind`: the instruction counts of the two start-ups repeat from
// run to run even on a busy machine, and callgrind shows where the difference goes.
#include "app/app.h"
#include "app/platform_dialogs.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <memory>

namespace {

// Quits once the first window has been painted (the window itself gets no paint event where
// opaque children cover it, so any widget's paint counts), after that paint reaches the screen.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (!done_ && event->type() == QEvent::Paint) {
            done_ = true;
            // exit, not quit: quitting would ask the windows to close, and the main window asks first.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return false;
    }

private:
    bool done_ = false;
};

} // namespace

int main(int argc, char* argv[]) {
    const bool bare = argc > 1 && std::strcmp(argv[1], "--bare") == 0;
    if (bare) {
        QApplication app(argc, argv);
        QWidget window;
        window.resize(760, 570);
        window.setWindowTitle(QStringLiteral("bare"));
        QLabel label(QStringLiteral("hello"), &window);
        label.move(10, 10);
        FirstPaint watch;
        app.installEventFilter(&watch);
        window.show();
        return app.exec();
    }
    Module1::moduleStart();
    App app(argc, argv);
    fonts::registerMapping();
    app::installPlatformDialogs();
    seams::setBeepHook([] { QApplication::beep(); });
    app._MakeDefaultView();
    FirstPaint watch;
    app.installEventFilter(&watch);
    return app.exec();
}
