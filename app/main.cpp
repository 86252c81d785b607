#include "session/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    Module1::moduleStart();
    QApplication app(argc, argv);
    fonts::registerMapping();
    seams::setBeepHook([] { QApplication::beep(); });
    toolkit::show<Window1>();
    return app.exec();
}
