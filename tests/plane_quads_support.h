#pragma once
// What the tests of the rectangle, parallelogram and trapezium sums share: the draws that name
// a dimension, a sum made from scripted draws through the practice's sum start, the check of
// a whole sum record against what the question type promises, and the independent model that
// reads the numbers back out of a question and works its answers out again.
#include "graphics/drawing_context.h"
#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "support/test_support.h"

#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QtTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace plane_quads {

inline const QString CR = QString(QChar(13));

// The draw r for which Round(r * span + base) equals `target`, taken in the middle of its
// rounding band; the top value, reached only by r close to 1, is taken a quarter below.
inline double drawFor(double target, double span, double base) {
    const double r = (target - base) / span;
    return r >= 1 ? (span - 0.25) / span : r;
}
// A value of one decimal drawn as Round(Rnd * span + base) / 10.
inline double tenths(double value, double span, double base) { return drawFor(value * 10, span, base); }

// A figure label as the sum shows it (an empty text is a hidden label, whose place is not
// checked), and everything a question type fills in for the main window and the report.
using Label = testing_support::LabelAt;
using Expected = testing_support::SumRow;

struct Case {
    const char* name;
    bool easy;
    std::vector<double> draws;  // the generator's draws, after the topic draw
    Expected expected;
};

// Makes the next sum of the practice from exactly these draws (the one topic draw first);
// every draw must be used.
inline void makeScripted(int topic, const Case& c, testing_support::SumAreas& areas) {
    testing_support::scriptedSum(topic, c.easy, c.draws, areas);
    QCOMPARE(testing_support::drawsLeft(), std::size_t(0));
}

// The sum record at N against the expectation of its question type. Every type of these topics
// writes the raised digit's anchors and ExtraStr or leaves them empty, so an unset one is
// compared as empty.
inline void checkRecord(Expected e) {
    for (std::optional<QString>* field : {&e.powXstr, &e.powYstr, &e.extra})
        if (!*field) *field = QString();
    testing_support::checkSumRow(e);
}

// The first sum of a fresh practice, made from the case's draws, against the case's expectation.
inline void checkFirstSum(int topic, const Case& c, testing_support::SumAreas& areas) {
    testing_support::makeFirstSum(topic, c.easy, c.draws, areas);
    checkRecord(c.expected);
}

// A raised digit must land in the gap after its unit: the anchors measure exactly the question
// up to that unit, and the blank after it is followed by the full stop.
inline void checkRaisedDigitGap() {
    using namespace Module1;
    if (Pow1[N].isEmpty()) return;
    QCOMPARE(Pow1[N], QStringLiteral("2"));
    QVERIFY2(Q[N].startsWith(PowYstr[N]) && Q[N].mid(PowYstr[N].size(), 2) == QLatin1String(" ."),
             qPrintable(Q[N]));
    QVERIFY(PowYstr[N].endsWith(QLatin1String(" cm")) || PowYstr[N].endsWith(QLatin1String(" mm")));
    QCOMPARE(PowXstr[N], PowYstr[N].mid(PowYstr[N].lastIndexOf(CR) + 1));
    QCOMPARE(PowX[N], testing_support::anchorX(PowXstr[N]));
    QCOMPARE(PowY[N], testing_support::anchorY(PowYstr[N]));
}

// The marking takes a whole answer typed as "18" for an expected "18.00" and the other way
// round, so the two forms of one whole value are the same answer. (A value worked out again
// from the rounded numbers of a question can fall on the other side of "whole" by a last-bit
// difference; any other difference is a real one.)
inline bool sameAnswer(const QString& got, const QString& want) {
    return got == want || got == want + QLatin1String(".00") || want == got + QLatin1String(".00");
}

// One value rounded to one decimal, as the draws are; `onGrid` tells whether it was within
// a hair of the grid before rounding (a stated number that does not fit the figure is not).
inline double tenthOf(double v, bool* onGrid = nullptr) {
    const double r = numbers::RoundTo(v, 1);
    if (onGrid) *onGrid = std::fabs(v - r) < 1e-6;
    return r;
}

// The independent model of one question type: its question with '#' where a number stands,
// its figure, help number and captions, and its answers worked out from those numbers as the
// pupil would (after recovering any drawn value that the question does not state).
struct TypeModel {
    QString name;
    QString question;  // '#' marks each number
    QString figure;
    int help;
    QString caption1, caption2;
    // Returns an empty text when the numbers fit the figure, else why not.
    std::function<QString(const std::vector<double>& n, double& an1, double& an2)> answers;
    QRegularExpression pattern() const {
        QString re = QStringLiteral("^");
        const QStringList pieces = question.split(QLatin1Char('#'));
        for (int i = 0; i < pieces.size(); ++i) {
            if (i > 0) re += QStringLiteral("(\\d+(?:\\.\\d+)?)");
            re += QRegularExpression::escape(pieces[i]);
        }
        return QRegularExpression(re + QStringLiteral("$"));
    }
};

// The models of the types that one level asks.
inline std::vector<TypeModel> only(const std::vector<TypeModel>& models, const QStringList& names) {
    std::vector<TypeModel> kept;
    for (const TypeModel& m : models)
        if (names.contains(m.name)) kept.push_back(m);
    return kept;
}

// The one question type whose text the question of sum N matches (null when none does).
inline const TypeModel* matchType(const std::vector<TypeModel>& models,
                                  const std::vector<QRegularExpression>& patterns,
                                  QRegularExpressionMatch& match) {
    const TypeModel* model = nullptr;
    for (std::size_t k = 0; k < models.size(); ++k) {
        const QRegularExpressionMatch mk = patterns[k].match(Module1::Q[Module1::N]);
        if (!mk.hasMatch()) continue;
        if (model) return nullptr;  // two types would read the same question
        model = &models[k];
        match = mk;
    }
    return model;
}

inline std::vector<QRegularExpression> patternsOf(const std::vector<TypeModel>& models) {
    std::vector<QRegularExpression> patterns;
    for (const TypeModel& m : models) patterns.push_back(m.pattern());
    return patterns;
}

// The sum just made against the model of the one question type whose text it matches; `type`
// is set to that model's number in `models` (from 1).
inline void recheckSum(const std::vector<TypeModel>& models, const std::vector<QRegularExpression>& patterns,
                       int& type) {
    using namespace Module1;
    QRegularExpressionMatch match;
    const TypeModel* model = matchType(models, patterns, match);
    if (!model) QFAIL(qPrintable("not exactly one question type matches: " + Q[N]));
    type = int(model - models.data()) + 1;
    QCOMPARE(testing_support::pictureName(Fig[N]), model->figure);
    QCOMPARE(w, model->help);
    QCOMPARE(Ans1s[N], model->caption1);
    QCOMPARE(Ans2s[N], model->caption2);
    std::vector<double> nums;
    for (int g = 1; g <= match.lastCapturedIndex(); ++g) nums.push_back(match.captured(g).toDouble());
    double an1 = 0, an2 = 0;
    const QString why = model->answers(nums, an1, an2);
    QVERIFY2(why.isEmpty(), qPrintable(model->name + ": " + why + " in " + Q[N]));
    const QString want1 = numbers::expectedAnswerText(an1, Unit1[N]);
    const QString want2 = numbers::expectedAnswerText(an2, Unit2[N]);
    QVERIFY2(sameAnswer(Ans1[N], want1) && sameAnswer(Ans2[N], want2),
             qPrintable(QStringLiteral("%1: answers %2, %3; worked out %4, %5 in %6")
                            .arg(model->name, Ans1[N], Ans2[N], want1, want2, Q[N])));
    checkRaisedDigitGap();
}

// Makes `practices` practices of 200 sums from seeded draws and checks every sum against the
// model of the one question type whose text it matches.
inline void recomputeAll(int topic, bool easy, const std::vector<TypeModel>& models, int practices) {
    const std::vector<QRegularExpression> patterns = patternsOf(models);
    testing_support::SumAreas areas;
    testing_support::checkSeededPractices(
        topic, easy, 0, practices - 1, [easy](unsigned long long p) { return 1000 + p * 7919 + (easy ? 1 : 0); },
        Module1::kUpperBound,
        testing_support::questionCheck([&](int& type) { recheckSum(models, patterns, type); }), areas);
}

// How often each question type is asked as the first sum of `count` practices, where no earlier
// question can send the selector round again: the selector's own shares, each within `tolerance`
// of its share in `shares` (by type name), and no type asked that `shares` does not name.
inline void checkSelectorShares(int topic, bool easy, const std::vector<TypeModel>& models, int count,
                                const std::map<QString, double>& shares, double tolerance) {
    const std::vector<QRegularExpression> patterns = patternsOf(models);
    testing_support::SumAreas areas;
    const testing_support::TypeCounts counts = testing_support::countFirstSums(
        topic, easy, easy ? 4242 : 2424, count,
        [&] {
            QRegularExpressionMatch match;
            const TypeModel* model = matchType(models, patterns, match);
            if (!model) {
                QTest::qFail(qPrintable("not exactly one question type matches: " + Module1::Q[1]), __FILE__, __LINE__);
                return 0;
            }
            return int(model - models.data()) + 1;
        },
        areas);
    if (QTest::currentTestFailed()) return;
    std::map<int, double> byType;
    for (const auto& [name, share] : shares) {
        const auto it = std::find_if(models.begin(), models.end(), [&](const TypeModel& m) { return m.name == name; });
        QVERIFY2(it != models.end(), qPrintable("no model of " + name));
        byType[int(it - models.begin()) + 1] = share;
    }
    testing_support::checkShares(counts, byType, tolerance, [&](int type) { return models[type - 1].name; });
}

// A practice of 200 sums in which no question repeats another, letter case ignored.
inline void checkNoRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed) {
    testing_support::SumAreas areas;
    testing_support::checkPracticeWithoutRepeats(topics, easy, seed, areas, testing_support::Timing::Reported);
}

} // namespace plane_quads
