// How long a teaching page takes to open (built from its layout data, opened, shown and
// painted once) and to close, for each page that exists, and how long Revision1's twelve
// reveal steps take with their drawings.
#include "graphics/fonts.h"
#include "session/module1.h"
#include "ui/tutorial/engine/pages.h"
#include "ui/main_window/window1.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// Every event the opening and closing posted is delivered before the next round (deferred
// deletes included), so that no round pays for the ones before it.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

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
    // The pages read the main window's topic boxes. The program paints the main window at
    // start-up, before any page can be asked for: painted here too, so that its first paint
    // (its faces and glyphs, the memory of a window-sized image) is not booked to the first
    // page opened below.
    Window1& main = toolkit::show<Window1>();
    benchmark::DoNotOptimize(main.grab());
    settle();

    // The first opening of each page (its layout built and its pictures loaded for the first
    // time), painted once: timed here, since a benchmark's rounds measure the later ones.
    for (const QString& name : tutorial::pageNames()) {
        QElapsedTimer t;
        t.start();
        tutorial::openPage(name);
        toolkit::Window* page = toolkit::registry::findByClassName(name);
        benchmark::DoNotOptimize(page->grab());
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        page->Close();
        settle();
        std::printf("first opening %-16s %7.2f ms\n", qPrintable(name), ms);
    }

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
