#pragma once
// Shared fixtures of the tests: scripted random draws, a scratch resource folder with a small
// picture under every name of the picture table, and the two sum areas without a window.
#include "graphics/drawing_context.h"
#include "sums/frame.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRegularExpression>
#include <QRect>
#include <QString>
#include <QTest>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

namespace testing_support {

// The random source returns exactly these draws; running out fails the test loudly.
void scriptDraws(std::vector<double> draws);
// A seeded source, for runs of many sums.
void seedDraws(unsigned long long seed);

// Points the picture loader at a fresh scratch folder (bin/ and Resources/ siblings) whose
// Resources holds a small distinct picture under every file name of the table. Returns the
// Resources folder. Pictures already loaded stay loaded, as in the program.
QString useScratchResources();

// The name of a loaded picture, found by identity ("" for none or an unknown picture).
QString pictureName(const Picture& picture);

// The main window's figure and question areas, without a window.
struct SumAreas {
    InkCanvas canvas1{120, 98};
    InkCanvas canvas2{193, 98};
    sums::SumCanvases canvases{canvas1, canvas2};
};

// ---- Making sums from scripted draws ----

// The next sum of the practice on the one ticked `topic`, from exactly the topic draw and then
// `draws`. Returns the topic the practice drew.
int scriptedSum(int topic, bool easy, std::vector<double> draws, SumAreas& areas);
// The first sum of a fresh practice on the one ticked `topic`, from exactly the topic draw and
// then `draws`, every one of them taken, on a question area without ink.
void makeFirstSum(int topic, bool easy, std::vector<double> draws, SumAreas& areas);
// How many scripted draws are left untaken; the largest count when the random source is not
// scripted at all, so that a check for none left fails.
std::size_t drawsLeft();
// The topic's generator alone, as the practice calls it (the next sum number, the default
// units, the π slot of the π topics, the canvases' fonts), without the answer texts that the
// practice makes from the exact answers afterwards.
void runGeneratorAlone(int topic, bool easy, SumAreas& areas);

// The "easy" column of a data function, with the rows "Average" (false) and "Easy" (true).
void addLevelRows();

// The "easy" and "seed" columns of a data function: a row for each seed of each level, named
// after them ("Average 3", "Easy 4").
void addLevelSeedRows(const std::vector<unsigned long long>& averageSeeds,
                      const std::vector<unsigned long long>& easySeeds);

// The "row" column of a data function: the index of each of `rows`, in a row named after the
// row's `name`.
template <class Rows>
void addIndexRows(const Rows& rows) {
    QTest::addColumn<int>("row");
    int i = 0;
    for (const auto& row : rows) QTest::newRow(QString(row.name).toUtf8().constData()) << i++;
}

// ---- A sum's row of the table ----

// A figure label of a sum: its text and place. A rightEdge above 0 right-aligns the label to end
// there, so that its x is measured from its text in Times 10. When its place is compared: only
// while the label shows (IfShown), also when it is empty (Always), or never (Unchecked).
struct LabelAt {
    enum Place { IfShown, Always, Unchecked };
    QString text{};
    int x = 0, y = 0, rightEdge = 0;
    Place place = IfShown;
};

// What a question type writes into the row of its sum. A field left unset (std::nullopt) is one
// the topic's tests leave alone, and is not compared. The raised digit's and π's places are
// compared with the places measured from their anchors, where the anchors are compared.
struct SumRow {
    QString question{}, figure{};
    int help = 0;
    QString caption1{}, pow1a{}, caption2{}, pow2a{};
    QString pow1{};  // the raised digit over the question
    LabelAt length{}, breadth{}, heigh{};
    std::optional<QString> powXstr{}, powYstr{};
    std::optional<QString> extra{};  // ExtraStr: the label a raised-digit label follows
    QString answer1{}, answer2{};  // the expected answer texts
    QString unit1 = QStringLiteral("cm"), unit2 = QStringLiteral("cm");
    QString pi{};  // "", "π", or the raised "2" a pyramid sum keeps in the π slot
    std::optional<QString> piXstr{}, piYstr{};
};

// Whether a label shows `want`'s text, at its place where that is compared.
bool labelMatches(const LabelAt& want, const QString& text, int x, int y);

// Every field of the row of sum N against `want`, and no repeat flag left standing. A label's
// failure names the label, a field's the field.
void checkSumRow(const SumRow& want);

// ---- Seeded runs of many sums ----

// A topic's check of the sum just made: recomputes what the pupil is shown from the numbers its
// question text states, fails the test on any difference, and returns the question's type
// (0 when it could not tell the type).
using QuestionCheck = std::function<int()>;

// A QuestionCheck from a check written with QCOMPARE and QVERIFY (which return nothing): the
// check sets `type` once it has told the question's type.
QuestionCheck questionCheck(std::function<void(int& type)> check);

struct TypeCounts {
    std::map<int, int> types;  // sums of each question type
    int sums = 0;              // all sums checked
};

// Practices `firstSeed`..`lastSeed` on the one ticked `topic`, each opened afresh and seeded
// with seedOf(its number), each of `sumsEach` sums, every sum put to `check`. The first failed
// check (or type 0) fails the test, names the seed (and the draws' seed) and the sum, and ends
// the run.
TypeCounts checkSeededPractices(int topic, bool easy, unsigned long long firstSeed, unsigned long long lastSeed,
                                const std::function<unsigned long long(unsigned long long)>& seedOf,
                                int sumsEach, const QuestionCheck& check, SumAreas& areas);

// `sums` sums on `topic` from the one `seed`, practice after practice: a practice is opened
// afresh whenever the last one is full. `beforeSum` (if any) runs before each sum is made. Every
// sum is put to `check`; the first failure names the seed and the sum and ends the run.
TypeCounts checkSeededRun(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                          SumAreas& areas, const std::function<void()>& beforeSum = {});

// The types of the first sums of `sums` fresh practices on `topic` after one `seed` (no repeat
// can redraw a first sum), each found by `check`; a failure names the seed and the practice.
TypeCounts countFirstSums(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                          SumAreas& areas);

// The share a question type should have and how far its count may stray from it.
struct Share {
    double share = 0;
    double tolerance = 0;
};
// How a type is named in a failure ("type 3" where no name is given).
using TypeName = std::function<QString(int)>;

// Exactly the types of `shares` came up in `counts`, each within its tolerance of its share.
void checkShares(const TypeCounts& counts, const std::map<int, Share>& shares, const TypeName& name = {});
// The same with one tolerance for all.
void checkShares(const TypeCounts& counts, const std::map<int, double>& shares, double tolerance,
                 const TypeName& name = {});

// The selector's shares, counted on the first sums of `sums` fresh practices on `topic` after one
// `seed`: `check` types each, exactly the types of `shares` come up, and each within `tolerance`
// of its share.
void checkFirstSumShares(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                         const std::map<int, double>& shares, double tolerance, SumAreas& areas);

// Whether a practice of 200 sums must also be made within a second.
enum class Timing { Reported, WithinASecond };

// A practice of 200 sums on `topics` from seeded draws: all 200 made, and no question repeats an
// earlier one, letter case ignored (a failure names the seed and the sum). The time it took is
// reported, and with WithinASecond checked.
void checkPracticeWithoutRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed,
                                 SumAreas& areas, Timing timing);

// ---- Reading numbers out of question texts ----

// A question pattern from literal text in which each "#" stands for a number (captured),
// matched from the question's start: the whole question when `whole`, else its opening.
QRegularExpression numbersPattern(const QString& literal, bool whole);

// The π a question states on its last line, "(Take     = 3.14.)" or "(Take     = 3.142.)"; 0 when
// the last line states none.
double statedPi(const QString& question);

// The question through the "(Take " of its last line, where the π glyph goes ("" without one).
QString throughTake(const QString& question);

// The first of `kinds` whose pattern (patternOf of it) matches `text`, with its match in `m`;
// null when none does.
template <class Kinds, class PatternOf>
auto firstMatching(const Kinds& kinds, PatternOf patternOf, const QString& text, QRegularExpressionMatch& m)
    -> decltype(&*std::begin(kinds)) {
    for (const auto& kind : kinds) {
        m = std::invoke(patternOf, kind).match(text);
        if (m.hasMatch()) return &kind;
    }
    return nullptr;
}

// True when x is a whole number of tenths (within a hair of one), as a one-decimal draw is.
bool oneDecimal(double x);

// ---- Measuring as the program does ----

// Canvas1 as the sum start leaves it: Times 10, upright, in which figure labels are measured.
const DrawingContext& figureFont();
// x of a label right-aligned to end at `rightEdge`: the edge less its width, fraction dropped.
int rightAlignedAt(const QString& label, int rightEdge);
// x just after `label` begun at x0: x0 plus its width, fraction dropped.
int afterLabel(const QString& label, int x0);

// Canvas2 at the end of a sum: Times 12, where the raised digit's and π's places are measured.
const DrawingContext& questionFont();
// The x measured from an anchor: its width, fraction dropped.
int anchorX(const QString& anchor);
// The y measured from an anchor: its height wrapped at the question area's width (193).
int anchorY(const QString& anchor);

// ---- Ink ----

// The bounding box of every drawn pixel of an ink image (empty when nothing is drawn).
QRect inkBounds(const QImage& ink);
// The π glyph drawn on the question area at (piX, piY + 3) in Times 12: some ink, and all of it
// within the glyph's box.
void checkPiGlyphInk(const QImage& ink, int piX, int piY);
// The ink of the question area (193 x 98) carrying only `glyph`, drawn in Times `size` at (x, y).
QImage expectedInk(const QString& glyph, int x, int y, int size);

// ---- PDF ----

// The content streams of a PDF's pages as written (Qt's writer begins each with its graphics
// state), inflated, in the order they are in the file.
QList<QByteArray> pdfPageStreams(const QByteArray& pdf);

// ---- Windows ----

// Closes every window a test showed, so that the next test, and the exit, find none: the
// pages and boxes first, then the main window, its quitting confirmed for the moment; then
// lets them go as the event loop would. True when every window closed.
bool closeEveryWindow();

} // namespace testing_support
