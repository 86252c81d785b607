#include "ui/main_window/window1.h"

#include "session/module1.h"

#include <QFontDatabase>

namespace {

std::function<QStringList()>& fontListSource() {
    static std::function<QStringList()> source;
    return source;
}

QStringList installedFonts() {
    if (fontListSource()) return fontListSource()();
    return QFontDatabase::families();
}

} // namespace

Window1::Window1() : toolkit::Window(QStringLiteral("Window1")) {
    build(Layout(), CreateControls());
}

void Window1::setFontListForTesting(std::function<QStringList()> fontList) {
    fontListSource() = std::move(fontList);
}

Window1::FirstDrawingObserver& Window1::firstDrawingObserver() {
    static FirstDrawingObserver observer;
    return observer;
}

void Window1::setFirstDrawingObserverForTesting(FirstDrawingObserver observer) {
    firstDrawingObserver() = std::move(observer);
}

Window1::MarkFont Window1::chooseMarkFont(const QStringList& installed) {
    for (auto i = installed.size() - 1; i >= 0; --i) {
        const QString& name = installed[i];
        if (name.compare(QLatin1String("Monotype Sorts"), Qt::CaseInsensitive) == 0)
            return {name, QStringLiteral("✓"), QStringLiteral("✗")};
    }
    return {QStringLiteral("Geneva"), QStringLiteral("√"), QStringLiteral("X")};
}

// The window opens: the tick and cross marks take their font, the help button offers the
// tutorial, and the status line welcomes the pupil in its own green.
void Window1::Event_Open() {
    const MarkFont marks = chooseMarkFont(installedFonts());
    Module1::Fon = marks.Fon;
    Module1::Tik = marks.Tik;
    Module1::Cros = marks.Cros;
    for (const char* mark : {"StaticText38", "StaticText39"}) {
        auto& label = get<toolkit::TextLabel>(QString::fromLatin1(mark));
        label.setTextFont(Module1::Fon);
        label.setBold(true);
    }
    get<toolkit::PushButton>(QStringLiteral("HelpButton")).setCaption(QStringLiteral("Teach Me"));
    get<toolkit::TextLabel>(QStringLiteral("RorWStaticText"))
        .setText(QStringLiteral("To begin, enter your name or click a button for more info."));
    // The prompt asks for a name: letters typed at once go into the name field.
    get<toolkit::TextField>(QStringLiteral("NameField")).setFocus();
}
