#include "session/module1.h"

namespace Module1 {
namespace {
template <class T>
void clearArray(SumArray<T>& array) {
    array.fill(T{});
}
} // namespace

void moduleStart() {
    clearArray(Fig); clearArray(Q); clearArray(Pow1); clearArray(Ans1); clearArray(Ans2);
    clearArray(Y1); clearArray(Y2); clearArray(RorW1); clearArray(RorW2); clearArray(PowX);
    clearArray(Pow1a); clearArray(Pow2a); clearArray(Ans1s); clearArray(Ans2s); clearArray(QN);
    clearArray(breadth); clearArray(length); clearArray(yhDisplay); clearArray(xhDisplay);
    clearArray(ybdisplay); clearArray(yldisplay); clearArray(xldisplay); clearArray(xbdisplay);
    clearArray(heigh); clearArray(PowY); clearArray(PiY); clearArray(Pi); clearArray(PiX);
    clearArray(Unit1); clearArray(Unit2); clearArray(Indicator); clearArray(PiXstr);
    clearArray(PiYstr); clearArray(PowXstr); clearArray(PowYstr); clearArray(ExtraStr);

    N = 0; MaxNo = 0; Level.clear(); Flag = 0; Flag2 = 0; PageSetup.clear();
    Fon.clear(); Tik.clear(); Cros.clear();
    Score = 0; Helpmarks = 0; SBoard = 0; score1 = 0; HelpUse = 0; RorW.clear();
    NQ = 0; NQ1 = 0; NQ2 = 0; Score2 = 0; Wrong = 0; NAwards = 0; NBombs = 0;
    s = 0; s1 = 0; m = 0; TotalSec = 0; AveSec = 0; AveMin = 0; count = 0; da = QDate();
    Check = 0; w = 0; switch_ = 0; An1 = 0; An2 = 0;
    a = a2 = a3 = a4 = ax = c = d = area = bread = ht = leng = vol = 0;
}

} // namespace Module1
