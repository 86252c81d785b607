#include "test_support.h"

#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "graphics/pictures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

namespace testing_support {

void scriptDraws(std::vector<double> draws) {
    seams::setRandomSource(std::make_unique<seams::ScriptedSource>(std::move(draws), [] {
        std::fprintf(stderr, "test fixture: the scripted random draws ran out\n");
        std::abort();
    }));
}

void seedDraws(unsigned long long seed) { seams::setRandomSource(seams::makeSeededSource(seed)); }

QString useScratchResources() {
    static QTemporaryDir root;
    static bool made = false;
    const QString resources = root.filePath(QStringLiteral("Resources"));
    if (!made) {
        made = true;
        QDir(root.path()).mkpath(QStringLiteral("bin"));
        QDir(root.path()).mkpath(QStringLiteral("Resources"));
        int i = 0;
        for (const auto& row : Pictures::table()) {
            QImage img(4, 4, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i++ * 37) % 360, 200, 200));
            img.save(QDir(resources).filePath(QString::fromUtf8(row.file)), "PNG");
        }
    }
    Pictures::setExecutableFolderForTesting(root.filePath(QStringLiteral("bin")));
    return resources;
}

QString pictureName(const Picture& picture) { return Pictures::nameOf(picture); }

int scriptedSum(int topic, bool easy, std::vector<double> draws, SumAreas& areas) {
    draws.insert(draws.begin(), 0.5);  // the topic draw, made even with one topic ticked
    scriptDraws(std::move(draws));
    return session::makeSum({topic}, easy, areas.canvases);
}

std::size_t drawsLeft() {
    auto* scripted = dynamic_cast<seams::ScriptedSource*>(&seams::randomSource());
    return scripted ? scripted->remaining() : std::numeric_limits<std::size_t>::max();
}

void runGeneratorAlone(int topic, bool easy, SumAreas& areas) {
    using namespace Module1;
    N = N + 1;
    QN[N] = N;
    Unit1[N] = QStringLiteral("cm");
    Unit2[N] = QStringLiteral("cm");
    if (topic == 5 || topic == 6 || topic == 8 || topic == 10) Pi[N] = QStringLiteral("π");
    areas.canvas1.TextFont = QStringLiteral("Times");
    areas.canvas1.TextSize = 10;
    areas.canvas2.TextFont = QStringLiteral("Times");
    areas.canvas2.TextSize = 12;
    const sums::TopicGenerators g = sums::generatorsFor(topic);
    (easy ? g.easy : g.average)(areas.canvases);
}

void addLevelRows() {
    QTest::addColumn<bool>("easy");
    QTest::newRow("Average") << false;
    QTest::newRow("Easy") << true;
}

void checkQuickPracticeWithoutRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed,
                                      SumAreas& areas) {
    seedDraws(seed);
    Module1::moduleStart();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 200; ++i) session::makeSum(topics, easy, areas.canvases);
    const qint64 ms = timer.elapsed();
    QCOMPARE(Module1::N, 200);
    QSet<QString> questions;
    for (int i = 1; i <= 200; ++i) questions.insert(Module1::Q[i].toLower());
    QCOMPARE(questions.size(), 200);
    // A second for 200 sums; a build instrumented by the sanitizers runs several times slower.
#ifdef QV_SANITIZED
    constexpr qint64 limit = 8000;
#else
    constexpr qint64 limit = 1000;
#endif
    QVERIFY2(ms < limit, qPrintable(QStringLiteral("200 sums took %1 ms").arg(ms)));
}

TypeCounts checkSeededPractices(int topic, bool easy, unsigned long long firstSeed, unsigned long long lastSeed,
                                const std::function<unsigned long long(unsigned long long)>& seedOf,
                                int sumsEach, const QuestionCheck& check, SumAreas& areas) {
    TypeCounts counts;
    for (unsigned long long seed = firstSeed; seed <= lastSeed; ++seed) {
        Module1::moduleStart();
        seedDraws(seedOf(seed));
        for (int n = 1; n <= sumsEach; ++n) {
            session::makeSum({topic}, easy, areas.canvases);
            const int type = check();
            if (type == 0 || QTest::currentTestFailed()) {
                const QString where = QStringLiteral("seed %1 sum %2: %3").arg(seed).arg(n).arg(Module1::Q[Module1::N]);
                if (!QTest::currentTestFailed())
                    QTest::qFail(qPrintable("no question type at " + where), __FILE__, __LINE__);
                else
                    qWarning("%s", qPrintable(where));
                return counts;
            }
            ++counts.types[type];
            ++counts.sums;
        }
    }
    return counts;
}

void checkFirstSumShares(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                         const std::map<int, double>& shares, double tolerance, SumAreas& areas) {
    std::map<int, int> types;
    seedDraws(seed);
    for (int i = 0; i < sums; ++i) {
        Module1::moduleStart();
        session::makeSum({topic}, easy, areas.canvases);
        const int type = check();
        if (type == 0 || QTest::currentTestFailed()) {
            if (!QTest::currentTestFailed())
                QTest::qFail(qPrintable("no question type: " + Module1::Q[Module1::N]), __FILE__, __LINE__);
            return;
        }
        ++types[type];
    }
    QCOMPARE(types.size(), shares.size());
    for (const auto& [type, share] : shares) {
        const double got = types[type] / double(sums);
        QVERIFY2(std::abs(got - share) < tolerance,
                 qPrintable(QStringLiteral("type %1: share %2, expected %3").arg(type).arg(got).arg(share)));
    }
}

bool oneDecimal(double x) { return std::fabs(x * 10 - std::round(x * 10)) < 1e-9; }

const DrawingContext& figureFont() {
    static DrawingContext times10(120, 98);
    times10.TextFont = QStringLiteral("Times");
    times10.TextSize = 10;
    return times10;
}

int rightAlignedAt(const QString& label, int rightEdge) {
    return numbers::Trunc(rightEdge - figureFont().StringWidth(label));
}

int afterLabel(const QString& label, int x0) { return numbers::Trunc(x0 + figureFont().StringWidth(label)); }

const DrawingContext& questionFont() {
    static DrawingContext times12(193, 98);
    times12.TextFont = QStringLiteral("Times");
    times12.TextSize = 12;
    return times12;
}

int anchorX(const QString& anchor) { return numbers::Trunc(questionFont().StringWidth(anchor)); }

int anchorY(const QString& anchor) { return questionFont().StringHeight(anchor, 193); }

QRect inkBounds(const QImage& ink) {
    QRect box;
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            if (qAlpha(ink.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
    return box;
}

void checkPiGlyphInk(const QImage& ink, int piX, int piY) {
    const QRect box = inkBounds(ink);
    QVERIFY(!box.isEmpty());
    // The glyph's own bearing may reach a pixel or two left of its origin.
    QVERIFY2(box.left() >= piX - 2 && box.right() < piX + 10 && box.bottom() <= piY + 3 + 1 &&
                 box.top() >= piY + 3 - 10,
             qPrintable(QStringLiteral("glyph ink at (%1,%2)-(%3,%4), PiX %5, PiY %6")
                            .arg(box.left()).arg(box.top()).arg(box.right()).arg(box.bottom())
                            .arg(piX).arg(piY)));
}

QImage expectedInk(const QString& glyph, int x, int y, int size) {
    InkCanvas ref(193, 98);
    ref.TextFont = QStringLiteral("Times");
    ref.TextSize = size;
    ref.DrawString(glyph, x, y);
    return ref.ink();
}

} // namespace testing_support
