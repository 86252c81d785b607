#pragma once
// The frame every sum generator runs in: attempts repeated until the question is new in the
// practice, the label placement helpers, and the measuring of the raised digit and the π
// glyph on the question area at the end of a sum.
#include "graphics/drawing_context.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "graphics/pictures.h"

#include <QString>

namespace sums {

// The main window's figure area (Canvas1, 120 x 98) and question area (Canvas2, 193 x 98),
// as the generators use them: to measure texts and, in the π topics, to draw the glyph.
struct SumCanvases {
    DrawingContext& canvas1;
    DrawingContext& canvas2;
};

using Generator = void (*)(SumCanvases&);

struct TopicGenerators {
    Generator average = nullptr;
    Generator easy = nullptr;
};

// The generators of one topic (index 1 to 10); both null for any other number.
TopicGenerators generatorsFor(int topic);
// True when the topic has a generator at both levels: every topic from 1 to 10.
bool topicAvailable(int topic);

// Each topic's source supplies its pair.
TopicGenerators rectanglesAndSquares();  // topic 1
TopicGenerators parallelograms();        // topic 2
TopicGenerators triangles();             // topic 3
TopicGenerators trapeziums();            // topic 4
TopicGenerators circles();               // topic 5
TopicGenerators arcsAndSectors();        // topic 6
TopicGenerators prisms();                // topic 7
TopicGenerators cylinders();             // topic 8
TopicGenerators pyramidsAndCones();      // topic 9
TopicGenerators spheres();               // topic 10

// The duplicate check: Module1::Flag = 1 when Q(N) equals (case ignored) any of Q(1..N-1).
// Returns the flag as a bool.
bool questionRepeats();

// Runs attempts until the question differs from every earlier one.
template <class Attempt>
void repeatUntilNew(Attempt&& attempt) {
    do {
        attempt();
    } while (questionRepeats());
}

// Places a right-aligned figure label: x = x0 - width of the label on Canvas1, fraction dropped.
int rightAligned(const SumCanvases& canvases, const QString& label, int x0);

// The width of the question area, the wrap width of every question text.
inline int questionWidth(const SumCanvases& canvases) { return canvases.canvas2.Width(); }

// Measuring at the end of a sum, on Canvas2 in Times 12.
void setQuestionFont(SumCanvases& canvases);                   // Times 12 on Canvas2
void measureRaisedDigit(SumCanvases& canvases);                // PowX(N), PowY(N), fraction dropped
void measurePi(SumCanvases& canvases);                         // PiX(N), PiY(N), fraction dropped
void drawPiGlyph(SumCanvases& canvases);                       // Pi(N) at (PiX, PiY + 3), Times 12

// The measuring steps the topics end with, made of the primitives above.
// Topics without π: Times 12, then the raised digit's place.
void measureQuestion(SumCanvases& canvases);
// Times 12, then the π glyph's place before the raised digit's (a topic without π leaves the
// π anchors empty).
void measurePiAndRaisedDigit(SumCanvases& canvases);
// The π topics: the places as above, then the glyph itself, drawn once here and again by the
// question area's paint.
void measureAndDrawPi(SumCanvases& canvases);

// The type that an Average selector value `a` (drawn as Rnd * kinds) picks: the first k for
// which a < k holds, kinds when none of 1 .. kinds - 1 does.
int averageType(double a, int kinds);

// Writes Q(N): `body` (its lines before the last, ending in a line break) and the last line
// "(Take     = <piValue>.)", whose five blanks leave the gap for the π glyph; and the π anchors
// on that line: the glyph begins after "(Take" and one blank.
void setQuestionTakingPi(const QString& body, const QString& piValue);

// The captions of the two answers and the raised digits of their units (Ans1s, Pow1a, Ans2s,
// Pow2a of sum N).
void setAnswerCaptions(const QString& caption1, const QString& power1, const QString& caption2,
                       const QString& power2);

// Two drawn sizes that must differ: on a tie the first grows by 1. Then the larger of the two
// goes to `larger` and the smaller to `smaller`.
void orderDrawnSizes(double& first, double second, double& larger, double& smaller);

// A figure label of sum N and its place: the length, breadth and heigh labels of the figure area.
void setLengthLabel(const QString& text, int x, int y);
void setBreadthLabel(const QString& text, int x, int y);
void setHeighLabel(const QString& text, int x, int y);

// Whether the rounding note of the angle sums ("[Correct to 1 decimal place.]", the main
// window's StaticText37) shows. The arc generators cannot reach the window: they set this where
// an angle question shows the note and clear it where a repeated question is thrown away. The
// main window shows or hides the note from it after every generator call, and clears it when
// the marking hides the note, so that it always says what the pupil sees.
inline bool angleNoteShown = false;

// Number text of the program (whole values without a point, no floating-point noise).
inline QString num(double x) { return numbers::Str(x); }

// The line break of question texts.
inline const QString CR = QString(QChar(13));

} // namespace sums
