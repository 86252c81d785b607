#pragma once
// Module1: the practice's global state. The sum record is a set of parallel arrays indexed
// by the sum number (1 to 200; element 0 is never written and reads empty), beside the
// practice scalars. Every handler and generator reads and writes these directly by name.
#include "graphics/picture.h"

#include <QDate>
#include <QString>
#include <array>

namespace Module1 {

inline constexpr int kUpperBound = 200;
template <class T>
using SumArray = std::array<T, kUpperBound + 1>;

// ---- The sum record ----
inline SumArray<Picture> Fig;
inline SumArray<QString> Q;
inline SumArray<QString> Pow1;
inline SumArray<QString> Ans1;
inline SumArray<QString> Ans2;
inline SumArray<QString> Y1;
inline SumArray<QString> Y2;
inline SumArray<QString> RorW1;
inline SumArray<QString> RorW2;
inline SumArray<int> PowX;
inline SumArray<QString> Pow1a;
inline SumArray<QString> Pow2a;
inline SumArray<QString> Ans1s;
inline SumArray<QString> Ans2s;
inline SumArray<int> QN;
inline SumArray<QString> breadth;
inline SumArray<QString> length;
inline SumArray<int> yhDisplay;
inline SumArray<int> xhDisplay;
inline SumArray<int> ybdisplay;
inline SumArray<int> yldisplay;
inline SumArray<int> xldisplay;
inline SumArray<int> xbdisplay;
inline SumArray<QString> heigh;
inline SumArray<int> PowY;
inline SumArray<int> PiY;
inline SumArray<QString> Pi;
inline SumArray<int> PiX;
inline SumArray<QString> Unit1;
inline SumArray<QString> Unit2;
inline SumArray<QString> Indicator;
inline SumArray<QString> PiXstr;
inline SumArray<QString> PiYstr;
inline SumArray<QString> PowXstr;
inline SumArray<QString> PowYstr;
inline SumArray<QString> ExtraStr;

// ---- Practice scalars ----
inline int N = 0;
inline int MaxNo = 0;
inline QString Level;
inline int Flag = 0;
inline int Flag2 = 0;
inline QString PageSetup;
inline QString Fon, Tik, Cros;
inline int Score = 0;
inline int Helpmarks = 0;
inline int SBoard = 0;
inline double score1 = 0;
inline int HelpUse = 0;
inline QString RorW;
inline int NQ = 0;
inline int NQ1 = 0, NQ2 = 0, Score2 = 0, Wrong = 0, NAwards = 0, NBombs = 0;
inline int s = 0;
inline int s1 = 0, m = 0;
inline double TotalSec = 0;
inline double AveSec = 0;
inline int AveMin = 0;
inline int count = 0;
inline QDate da;
inline int Check = 0;
inline int w = 0;
inline int switch_ = 0;  // `switch` in the program's vocabulary; a C++ keyword
inline double An1 = 0, An2 = 0;
// Scratch values of the sum generators; `a` also carries the topic draw.
inline double a = 0, a2 = 0, a3 = 0, a4 = 0, ax = 0, c = 0, d = 0, area = 0, bread = 0, ht = 0,
              leng = 0, vol = 0;

// Module start: every array and scalar back to its start value. The program calls it once
// before the application object is made; tests call it to begin a fresh practice.
void moduleStart();

} // namespace Module1
