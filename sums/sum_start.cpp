#include "sums/sum_start.h"

namespace session {

int drawTopic(const std::vector<int>& ticked) {
    const int k = static_cast<int>(ticked.size());
    if (k == 0) return 0;
    const double r = Rnd();
    Module1::a = r * (k - 1) + 1;
    const int j = static_cast<int>(numbers::Round(Module1::a));
    return ticked[static_cast<std::size_t>(std::clamp(j, 1, k) - 1)];
}

void resetScratch() {
    using namespace Module1;
    Flag = 0;
    a = a2 = a3 = a4 = ax = c = d = An1 = An2 = area = bread = ht = leng = vol = 0;
}

int makeSum(const std::vector<int>& ticked, bool easy, sums::SumCanvases& canvases) {
    using namespace Module1;
    resetScratch();
    Level = easy ? QStringLiteral("Easy") : QStringLiteral("Average");
    MaxNo = 200;
    const int t = drawTopic(ticked);
    N = N + 1;
    QN[N] = N;
    NQ = 8;

    canvases.canvas1.TextFont = QStringLiteral("Times");
    canvases.canvas1.TextSize = 10;
    canvases.canvas1.Italic = false;
    canvases.canvas2.TextFont = QStringLiteral("Times");
    canvases.canvas2.TextSize = 12;

    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    if (t == 5 || t == 6 || t == 8 || t == 10) Pi[N] = QStringLiteral("π");
    const sums::TopicGenerators g = sums::generatorsFor(t);
    if (const sums::Generator gen = easy ? g.easy : g.average) gen(canvases);

    Ans1[N] = numbers::expectedAnswerText(An1, Unit1[N], &An1);
    Ans2[N] = numbers::expectedAnswerText(An2, Unit2[N], &An2);

    s = static_cast<int>(seams::Ticks() / 60);
    s1 = 0;
    return t;
}

} // namespace session
