// How long a teaching page takes to open (built from its layout data, opened, shown and
// painted once) and to close, for each page that exists, and how long Revision1's twelve
// reveal steps take with their drawings.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void openAndClose(benchmark::State& state, const QString& name) {
    for (auto _ : state) {
        tutorial::openPage(name);
        toolkit::Window* page = toolkit::registry::findByClassName(name);
        benchmark::DoNotOptimize(page->grab());  // one full paint, as on screen
        page->Close();
        settle();
    }
}

void revealEveryStep(benchmark::State& state) {
    const QString name = QStringLiteral("Revision1");
    for (auto _ : state) {
        tutorial::openPage(name);
        toolkit::Window* page = toolkit::registry::findByClassName(name);
        auto& more = page->get<toolkit::PushButton>(QStringLiteral("PushButton1"));
        for (int step = 0; step < 12; ++step) more.Push();
        page->Close();
        settle();
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    fonts::registerMapping();
    Module1::moduleStart();
    toolkit::show<Window1>();  // the pages read its topic boxes

    for (const QString& name : tutorial::pageNames())
        benchmark::RegisterBenchmark(("OpenPage/" + name.toStdString()).c_str(),
                                     [name](benchmark::State& s) { openAndClose(s, name); })
            ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Revision1/TwelveSteps", revealEveryStep)->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
