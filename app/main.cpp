#include "app/app.h"
#include "app/platform_dialogs.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"

int main(int argc, char* argv[]) {
    Module1::moduleStart();
    App app(argc, argv);
    fonts::registerMapping();
    app::installPlatformDialogs();
    seams::setBeepHook([] { QApplication::beep(); });
    app._MakeDefaultView();
    const int code = app.exec();
    // Module end: the menu bar goes with the application object, the practice state with the
    // program.
    return code;
}
