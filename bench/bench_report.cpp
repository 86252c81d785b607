// How long a report of a whole practice (200 sums, marked) takes to print to a PDF file: the
// first printing of the run (fonts and pictures read for the first time) and the later ones,
// for a practice of one topic (rectangles) and for one of every topic (the most figures). With `--pdf FILE` the first printing is written to FILE, to look at.
#include "graphics/drawing_context.h"
#include "graphics/fonts.h"
#include "session/module1.h"
#include "session/report.h"
#include "session/seams.h"
#include "sums/frame.h"
#include "sums/sum_start.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <vector>

namespace {

// A practice of 200 sums drawn from the given topics (none: every topic) at the Average level,
// each first answer right and each second one wrong, as the marking leaves them.
void practise(std::vector<int> topics) {
    using namespace Module1;
    moduleStart();
    seams::setRandomSource(seams::makeSeededSource(33));
    if (topics.empty())
        for (int topic = 1; topic <= 10; ++topic)
            if (sums::topicAvailable(topic)) topics.push_back(topic);
    InkCanvas canvas1(120, 98), canvas2(193, 98);
    sums::SumCanvases canvases{canvas1, canvas2};
    MaxNo = kUpperBound;
    Fon = QStringLiteral("Geneva");
    Tik = QStringLiteral("√");
    Cros = QStringLiteral("X");
    for (int i = 0; i < kUpperBound; ++i) {
        session::makeSum(topics, false, canvases);
        Y1[N] = Ans1[N];
        RorW1[N] = Tik;
        Y2[N] = QStringLiteral("1");
        RorW2[N] = Cros;
        Score += 1;
    }
    TotalSec = 200 * 41.5;
}

const report::PupilDetails kPupil{QStringLiteral("Ada Lovelace"), QStringLiteral("7B"), QStringLiteral("13/12/2026")};

bool printOnce(const QString& file) {
    const QPageLayout setup(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(36, 36, 36, 36),
                            QPageLayout::Point);
    const QString totalTime = report::beginPrinting();
    QPdfWriter writer(file);
    writer.setPageLayout(setup);
    return report::printReport(writer, report::pageOf(setup), kPupil, totalTime);
}

void printReport(benchmark::State& state, const std::vector<int>& topics, const QString& file) {
    practise(topics);
    for (auto _ : state)
        if (!printOnce(file)) state.SkipWithError("the report could not be printed");
    state.SetItemsProcessed(state.iterations() * Module1::N);
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    fonts::registerMapping();
    practise({});
    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("report.pdf"));
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "--pdf") == 0) file = QString::fromLocal8Bit(argv[i + 1]);

    QElapsedTimer t;
    t.start();
    if (!printOnce(file)) {
        std::fprintf(stderr, "bench_report: the report could not be printed\n");
        return 1;
    }
    std::printf("first printing of %d sums of every topic %7.2f ms\n", Module1::N,
                static_cast<double>(t.nsecsElapsed()) / 1e6);

    const QString again = dir.filePath(QStringLiteral("again.pdf"));
    benchmark::RegisterBenchmark("PrintReport200/OneTopic", [again](benchmark::State& s) { printReport(s, {1}, again); })
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("PrintReport200/EveryTopic", [again](benchmark::State& s) { printReport(s, {}, again); })
        ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
