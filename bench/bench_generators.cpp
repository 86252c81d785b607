// How long a whole practice of 200 sums takes with each sum generator, through the same
// sum start the main window uses (topic draw, defaults, generator, expected answer texts).
// Every topic whose generators exist is measured at both levels.
#include "graphics/drawing_context.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "sums/frame.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void fullPractice(benchmark::State& state, int topic, bool easy) {
    InkCanvas canvas1(120, 98), canvas2(193, 98);
    sums::SumCanvases canvases{canvas1, canvas2};
    unsigned long long seed = 1;
    for (auto _ : state) {
        seams::setRandomSource(seams::makeSeededSource(seed++));
        Module1::moduleStart();
        for (int i = 0; i < Module1::kUpperBound; ++i) session::makeSum({topic}, easy, canvases);
        benchmark::DoNotOptimize(Module1::Q[Module1::N]);
    }
    state.SetItemsProcessed(state.iterations() * Module1::kUpperBound);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    fonts::registerMapping();

    for (int topic = 1; topic <= 10; ++topic) {
        if (!sums::topicAvailable(topic)) continue;
        for (const bool easy : {false, true}) {
            const std::string name = "Practice200/topic" + std::to_string(topic) + (easy ? "/Easy" : "/Average");
            benchmark::RegisterBenchmark(name.c_str(), fullPractice, topic, easy)->Unit(benchmark::kMillisecond);
        }
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
