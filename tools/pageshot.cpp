// Developer tool: opens one teaching page as the pupil would see it and saves a picture of it,
// to hold beside the page's layout table.
//
//   pageshot <ClassName> <out.png> [presses of Continue] [help number]
//
// With a help number of 0 (the default) the page opens as in the tour, with Back and Next.
// Set PAGESHOT_STAY=1 to leave the page on screen (for a screen grab of the whole display).
#include "graphics/fonts.h"
#include "session/module1.h"
#include "tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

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
    auto* window = toolkit::registry::findByClassName(page);
    for (int i = 0; i < presses; ++i)
        if (auto* more = window->control<toolkit::PushButton>(QStringLiteral("PushButton1"))) more->Push();
    QTimer::singleShot(300, [&] {
        window->grab().save(out);
        if (qEnvironmentVariableIsEmpty("PAGESHOT_STAY")) QCoreApplication::exit(0);
    });
    return app.exec();
}
