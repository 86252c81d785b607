#include "session/fonts.h"
#include "session/module1.h"
#include "session/seams.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    Module1::moduleStart();
    QApplication app(argc, argv);
    fonts::registerMapping();
    seams::setBeepHook([] { QApplication::beep(); });
    QWidget window;
    window.setWindowTitle(QStringLiteral("Quadrivolumetta"));
    window.setFixedSize(760, 570);
    window.show();
    return app.exec();
}
