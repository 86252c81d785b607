#include "sums/frame.h"

namespace sums {

TopicGenerators generatorsFor(int topic) {
    switch (topic) {
    case 1: return rectanglesAndSquares();
    case 2: return parallelograms();
    case 3: return triangles();
    case 4: return trapeziums();
    case 5: return circles();
    case 6: return arcsAndSectors();
    case 7: return prisms();
    case 8: return cylinders();
    case 9: return pyramidsAndCones();
    case 10: return spheres();
    default: return {};
    }
}

bool topicAvailable(int topic) {
    const TopicGenerators g = generatorsFor(topic);
    return g.average && g.easy;
}

bool questionRepeats() {
    using namespace Module1;
    Flag = 0;
    for (int i = 1; i <= N - 1; ++i) {
        if (numbers::sameText(Q[N], Q[i])) {
            Flag = 1;
            break;
        }
    }
    return Flag == 1;
}

int rightAligned(const SumCanvases& canvases, const QString& label, int x0) {
    return numbers::Trunc(x0 - canvases.canvas1.StringWidth(label));
}

void setQuestionFont(SumCanvases& canvases) {
    canvases.canvas2.TextFont = QStringLiteral("Times");
    canvases.canvas2.TextSize = 12;
}

void measureRaisedDigit(SumCanvases& canvases) {
    using namespace Module1;
    PowX[N] = numbers::Trunc(canvases.canvas2.StringWidth(PowXstr[N]));
    PowY[N] = canvases.canvas2.StringHeight(PowYstr[N], questionWidth(canvases));
}

void measurePi(SumCanvases& canvases) {
    using namespace Module1;
    PiX[N] = numbers::Trunc(canvases.canvas2.StringWidth(PiXstr[N]));
    PiY[N] = canvases.canvas2.StringHeight(PiYstr[N], questionWidth(canvases));
}

void drawPiGlyph(SumCanvases& canvases) {
    using namespace Module1;
    canvases.canvas2.DrawString(Pi[N], PiX[N], PiY[N] + 3);
}

void measureQuestion(SumCanvases& canvases) {
    setQuestionFont(canvases);
    measureRaisedDigit(canvases);
}

void measurePiAndRaisedDigit(SumCanvases& canvases) {
    setQuestionFont(canvases);
    measurePi(canvases);
    measureRaisedDigit(canvases);
}

void measureAndDrawPi(SumCanvases& canvases) {
    measurePiAndRaisedDigit(canvases);
    drawPiGlyph(canvases);
}

int averageType(double a, int kinds) {
    for (int k = 1; k < kinds; ++k)
        if (a < k) return k;
    return kinds;
}

void setQuestionTakingPi(const QString& body, const QString& piValue) {
    using namespace Module1;
    const QString anchor = QStringLiteral("(Take ");
    Q[N] = body + "(Take     = " + piValue + ".)";
    PiXstr[N] = anchor;
    PiYstr[N] = body + anchor;
}

void setAnswerCaptions(const QString& caption1, const QString& power1, const QString& caption2,
                       const QString& power2) {
    using namespace Module1;
    Ans1s[N] = caption1;
    Pow1a[N] = power1;
    Ans2s[N] = caption2;
    Pow2a[N] = power2;
}

void orderDrawnSizes(double& first, double second, double& larger, double& smaller) {
    if (second == first) first = first + 1;
    if (first < second) {
        larger = second;
        smaller = first;
    } else {
        larger = first;
        smaller = second;
    }
}

void setLengthLabel(const QString& text, int x, int y) {
    using namespace Module1;
    length[N] = text;
    xldisplay[N] = x;
    yldisplay[N] = y;
}

void setBreadthLabel(const QString& text, int x, int y) {
    using namespace Module1;
    breadth[N] = text;
    xbdisplay[N] = x;
    ybdisplay[N] = y;
}

void setHeighLabel(const QString& text, int x, int y) {
    using namespace Module1;
    heigh[N] = text;
    xhDisplay[N] = x;
    yhDisplay[N] = y;
}

} // namespace sums
