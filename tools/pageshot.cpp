// Developer tool: opens one teaching page as the pupil would see it and saves a picture of it,
// to hold beside the page's layout table.
//
//   pageshot <ClassName> <out.png> [presses of Continue] [help number] [milliseconds]
//
// With a help number of 0 (the default) the page opens as in the tour, with Back and Next.
// The presses are made as a pupil makes them: the event loop runs between them, and while
// "Continue" is disabled (it reads "Wait" during an animation) the next press waits for it.
// After the last press the picture is taken once "Continue" is free again (an animation that
// the last press started has ended), or, with the milliseconds given, that long after the
// last press (an animation half way).
// Set PAGESHOT_STAY=1 to leave the page on screen (for a screen grab of the whole display).
#include "graphics/fonts.h"
#include "session/module1.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <cstdio>

namespace {

// Runs the event loop for `ms` milliseconds.
void runFor(int ms) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop while the page's "Continue" is shown and disabled (an animation runs),
// at most `limitMs`; a short settling first, so that an animation started by a press has
// made its first tick. False when the page closed meanwhile.
bool waitWhileBusy(const QPointer<toolkit::Window>& window, int limitMs) {
    runFor(60);
    QElapsedTimer clock;
    clock.start();
    while (window && clock.elapsed() < limitMs) {
        auto* more = window->control<toolkit::PushButton>(QStringLiteral("PushButton1"));
        if (!more || more->isHidden() || more->isEnabled()) break;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return !window.isNull();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: pageshot <ClassName> <out.png> [presses] [help number]\n");
        return 2;
    }
    fonts::registerMapping();
    Module1::moduleStart();
    const QString page = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const int presses = argc > 3 ? std::atoi(argv[3]) : 0;
    Module1::w = argc > 4 ? std::atoi(argv[4]) : 0;

    toolkit::show<Window1>();
    if (!tutorial::openPage(page)) {
        std::fprintf(stderr, "no page %s\n", argv[1]);
        return 1;
    }
    const int afterMs = argc > 5 ? std::atoi(argv[5]) : -1;
    const QPointer<toolkit::Window> window = toolkit::registry::findByClassName(page);
    constexpr int kLongestAnimationMs = 60000;
    for (int i = 0; i < presses && window; ++i) {
        if (!waitWhileBusy(window, kLongestAnimationMs)) break;
        if (auto* more = window->control<toolkit::PushButton>(QStringLiteral("PushButton1"))) more->Push();
    }
    if (afterMs >= 0) runFor(afterMs);
    else waitWhileBusy(window, kLongestAnimationMs);
    if (!window) {
        std::fprintf(stderr, "%s closed before its picture\n", argv[1]);
        return 1;
    }
    QTimer::singleShot(afterMs >= 0 ? 0 : 300, [&] {
        window->grab().save(out);
        if (qEnvironmentVariableIsEmpty("PAGESHOT_STAY")) QCoreApplication::exit(0);
    });
    return app.exec();
}
