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
#include <cmath>
#include <functional>
#include <map>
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

// A figure label as the sum shows it. An empty text is a hidden label, whose place is not
// checked. A right edge above 0 means the label is right-aligned to end there.
struct Label {
    QString text;
    int x = 0;
    int y = 0;
    int rightEdge = 0;
};

// Everything a question type fills in for the main window and the report.
struct Expected {
    QString question;
    QString figure;
    int help = 0;
    QString caption1, pow1a, caption2, pow2a;
    QString pow1;  // the raised digit over the question, "2" or empty
    Label length, breadth, heigh;
    QString powXstr, powYstr;  // the raised digit's anchors (empty when not written)
    QString extra;             // ExtraStr: the label a raised-digit label follows
    QString answer1, answer2;  // the expected answer texts
};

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

// The "row" column of a data function: the index of each case, in a row named after it.
inline void addCaseRows(const std::vector<Case>& cases) {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(cases.size()); ++i) QTest::newRow(cases[i].name) << i;
}

inline void checkLabel(const char* which, const Label& want, const QString& text, int x, int y) {
    QVERIFY2(text == want.text, qPrintable(QStringLiteral("%1 label: got \"%2\", want \"%3\"")
                                               .arg(QLatin1String(which), text, want.text)));
    if (want.text.isEmpty()) return;
    const int wantX = want.rightEdge > 0 ? testing_support::rightAlignedAt(want.text, want.rightEdge) : want.x;
    QVERIFY2(x == wantX && y == want.y,
             qPrintable(QStringLiteral("%1 label at (%2, %3), want (%4, %5)")
                            .arg(QLatin1String(which)).arg(x).arg(y).arg(wantX).arg(want.y)));
}

// The sum record at N against the expectation of its question type.
inline void checkRecord(const Expected& e) {
    using namespace Module1;
    QCOMPARE(Q[N], e.question);
    QCOMPARE(testing_support::pictureName(Fig[N]), e.figure);
    QCOMPARE(w, e.help);
    QCOMPARE(Ans1s[N], e.caption1);
    QCOMPARE(Pow1a[N], e.pow1a);
    QCOMPARE(Ans2s[N], e.caption2);
    QCOMPARE(Pow2a[N], e.pow2a);
    QCOMPARE(Unit1[N], QStringLiteral("cm"));
    QCOMPARE(Unit2[N], QStringLiteral("cm"));
    QCOMPARE(Pi[N], QString());
    QCOMPARE(Pow1[N], e.pow1);
    checkLabel("length", e.length, length[N], xldisplay[N], yldisplay[N]);
    checkLabel("breadth", e.breadth, breadth[N], xbdisplay[N], ybdisplay[N]);
    checkLabel("heigh", e.heigh, heigh[N], xhDisplay[N], yhDisplay[N]);
    QCOMPARE(PowXstr[N], e.powXstr);
    QCOMPARE(PowYstr[N], e.powYstr);
    QCOMPARE(ExtraStr[N], e.extra);
    // The raised digit's place is measured from its anchors once the question is final.
    QCOMPARE(PowX[N], testing_support::anchorX(e.powXstr));
    QCOMPARE(PowY[N], testing_support::anchorY(e.powYstr));
    QCOMPARE(Ans1[N], e.answer1);
    QCOMPARE(Ans2[N], e.answer2);
}

// The first sum of a fresh practice, made from the case's draws, against the case's expectation.
inline void checkFirstSum(int topic, const Case& c, testing_support::SumAreas& areas) {
    Module1::moduleStart();
    makeScripted(topic, c, areas);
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

// Makes `practices` practices of 200 sums from seeded draws and checks every sum against the
// model of the one question type whose text it matches.
inline void recomputeAll(int topic, bool easy, const std::vector<TypeModel>& models, int practices) {
    const std::vector<QRegularExpression> patterns = patternsOf(models);
    testing_support::SumAreas areas;
    for (int p = 0; p < practices; ++p) {
        testing_support::seedDraws(1000 + p * 7919 + (easy ? 1 : 0));
        Module1::moduleStart();
        for (int i = 0; i < Module1::kUpperBound; ++i) {
            session::makeSum({topic}, easy, areas.canvases);
            using namespace Module1;
            QRegularExpressionMatch match;
            const TypeModel* model = matchType(models, patterns, match);
            if (!model) QFAIL(qPrintable("not exactly one question type matches: " + Q[N]));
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
            if (QTest::currentTestFailed()) return;
        }
    }
}

// How often each question type is asked as the first sum of a practice, where no earlier
// question can send the selector round again: the selector's own shares.
inline void firstSumTypes(int topic, bool easy, const std::vector<TypeModel>& models, int count,
                          std::map<QString, int>& seen) {
    const std::vector<QRegularExpression> patterns = patternsOf(models);
    testing_support::SumAreas areas;
    testing_support::seedDraws(easy ? 4242 : 2424);
    for (int i = 0; i < count; ++i) {
        Module1::moduleStart();
        session::makeSum({topic}, easy, areas.canvases);
        QRegularExpressionMatch match;
        const TypeModel* model = matchType(models, patterns, match);
        if (!model) QFAIL(qPrintable("not exactly one question type matches: " + Module1::Q[1]));
        ++seen[model->name];
    }
}

// The share of each type against its expected share, with a generous tolerance.
inline void checkShares(const std::map<QString, int>& seen, const std::map<QString, double>& shares,
                        double tolerance) {
    int total = 0;
    for (const auto& [name, n] : seen) total += n;
    for (const auto& [name, share] : shares) {
        const auto it = seen.find(name);
        const double got = it == seen.end() ? 0.0 : double(it->second) / total;
        QVERIFY2(std::fabs(got - share) <= tolerance,
                 qPrintable(QStringLiteral("%1: share %2, want %3").arg(name).arg(got).arg(share)));
    }
    for (const auto& [name, n] : seen)
        QVERIFY2(shares.count(name), qPrintable(name + QStringLiteral(" is not asked at this level")));
}

// A practice of 200 sums in which no question repeats another, letter case ignored.
inline void checkNoRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed) {
    testing_support::seedDraws(seed);
    Module1::moduleStart();
    testing_support::SumAreas areas;
    QSet<QString> asked;
    for (int i = 0; i < Module1::kUpperBound; ++i) {
        session::makeSum(topics, easy, areas.canvases);
        const QString q = Module1::Q[Module1::N].toLower();
        QVERIFY2(!asked.contains(q), qPrintable(QStringLiteral("sum %1 repeats: ").arg(Module1::N) + q));
        asked.insert(q);
    }
    QCOMPARE(Module1::N, 200);
}

} // namespace plane_quads
