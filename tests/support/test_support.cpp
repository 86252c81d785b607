#include "test_support.h"

#include "session/module1.h"
#include "session/numbers.h"
#include "session/seams.h"
#include "sums/sum_start.h"
#include "graphics/pictures.h"
#include "ui/toolkit/window.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QPointer>
#include <QRegularExpression>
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

void makeFirstSum(int topic, bool easy, std::vector<double> draws, SumAreas& areas) {
    Module1::moduleStart();
    areas.canvas2.clearInk();
    QCOMPARE(scriptedSum(topic, easy, std::move(draws), areas), topic);
    QCOMPARE(drawsLeft(), std::size_t(0));  // every scripted draw taken, in order, and no more
    QCOMPARE(Module1::N, 1);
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

namespace {

bool placeCompared(const LabelAt& want) {
    return want.place == LabelAt::Always || (want.place == LabelAt::IfShown && !want.text.isEmpty());
}

int wantedX(const LabelAt& want) {
    return want.rightEdge > 0 ? rightAlignedAt(want.text, want.rightEdge) : want.x;
}

bool sameLabel(const char* which, const LabelAt& want, const QString& text, int x, int y) {
    if (text != want.text) {
        QTest::qFail(qPrintable(QStringLiteral("%1 label: got \"%2\", want \"%3\"")
                                    .arg(QLatin1String(which), text, want.text)),
                     __FILE__, __LINE__);
        return false;
    }
    if (!placeCompared(want)) return true;
    const int wantX = wantedX(want);
    if (x == wantX && y == want.y) return true;
    QTest::qFail(qPrintable(QStringLiteral("%1 label at (%2, %3), want (%4, %5)")
                                .arg(QLatin1String(which)).arg(x).arg(y).arg(wantX).arg(want.y)),
                 __FILE__, __LINE__);
    return false;
}

} // namespace

bool labelMatches(const LabelAt& want, const QString& text, int x, int y) {
    return text == want.text && (!placeCompared(want) || (x == wantedX(want) && y == want.y));
}

void checkSumRow(const SumRow& want) {
    using namespace Module1;
    QCOMPARE(Q[N], want.question);
    QCOMPARE(pictureName(Fig[N]), want.figure);
    QCOMPARE(w, want.help);
    QCOMPARE(Ans1s[N], want.caption1);
    QCOMPARE(Pow1a[N], want.pow1a);
    QCOMPARE(Ans2s[N], want.caption2);
    QCOMPARE(Pow2a[N], want.pow2a);
    QCOMPARE(Unit1[N], want.unit1);
    QCOMPARE(Unit2[N], want.unit2);
    QCOMPARE(Pow1[N], want.pow1);
    if (!sameLabel("length", want.length, length[N], xldisplay[N], yldisplay[N])) return;
    if (!sameLabel("breadth", want.breadth, breadth[N], xbdisplay[N], ybdisplay[N])) return;
    if (!sameLabel("heigh", want.heigh, heigh[N], xhDisplay[N], yhDisplay[N])) return;
    // The raised digit's and π's places are measured from their anchors once the question is final.
    if (want.powXstr) {
        QCOMPARE(PowXstr[N], *want.powXstr);
        QCOMPARE(PowX[N], anchorX(*want.powXstr));
    }
    if (want.powYstr) {
        QCOMPARE(PowYstr[N], *want.powYstr);
        QCOMPARE(PowY[N], anchorY(*want.powYstr));
    }
    if (want.extra) QCOMPARE(ExtraStr[N], *want.extra);
    QCOMPARE(Ans1[N], want.answer1);
    QCOMPARE(Ans2[N], want.answer2);
    QCOMPARE(Pi[N], want.pi);
    if (want.piXstr) {
        QCOMPARE(PiXstr[N], *want.piXstr);
        QCOMPARE(PiX[N], anchorX(*want.piXstr));
    }
    if (want.piYstr) {
        QCOMPARE(PiYstr[N], *want.piYstr);
        QCOMPARE(PiY[N], anchorY(*want.piYstr));
    }
    QCOMPARE(Flag, 0);
}

QuestionCheck questionCheck(std::function<void(int& type)> check) {
    return [check = std::move(check)] {
        int type = 0;
        check(type);
        return type;
    };
}

namespace {

// Makes the next sum and puts it to `check`; false (the test failed, naming `where` and the
// question) when the check failed or could not tell the type.
bool checkNextSum(int topic, bool easy, const QuestionCheck& check, SumAreas& areas, const QString& where,
                  TypeCounts& counts) {
    session::makeSum({topic}, easy, areas.canvases);
    const int type = check();
    if (type == 0 || QTest::currentTestFailed()) {
        const QString at = where + QStringLiteral(": ") + Module1::Q[Module1::N];
        if (!QTest::currentTestFailed())
            QTest::qFail(qPrintable("no question type at " + at), __FILE__, __LINE__);
        else
            qWarning("%s", qPrintable(at));
        return false;
    }
    ++counts.types[type];
    ++counts.sums;
    return true;
}

} // namespace

TypeCounts checkSeededPractices(int topic, bool easy, unsigned long long firstSeed, unsigned long long lastSeed,
                                const std::function<unsigned long long(unsigned long long)>& seedOf,
                                int sumsEach, const QuestionCheck& check, SumAreas& areas) {
    TypeCounts counts;
    for (unsigned long long seed = firstSeed; seed <= lastSeed; ++seed) {
        Module1::moduleStart();
        const unsigned long long drawSeed = seedOf(seed);
        seedDraws(drawSeed);
        for (int n = 1; n <= sumsEach; ++n) {
            const QString where = QStringLiteral("seed %1 (draws seeded with %2) sum %3").arg(seed).arg(drawSeed).arg(n);
            if (!checkNextSum(topic, easy, check, areas, where, counts)) return counts;
        }
    }
    return counts;
}

TypeCounts checkSeededRun(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                          SumAreas& areas, const std::function<void()>& beforeSum) {
    TypeCounts counts;
    Module1::moduleStart();
    seedDraws(seed);
    for (int i = 1; i <= sums; ++i) {
        if (Module1::N == Module1::kUpperBound) Module1::moduleStart();
        if (beforeSum) beforeSum();
        const QString where = QStringLiteral("seed %1 sum %2 (sum %3 of its practice)").arg(seed).arg(i).arg(Module1::N + 1);
        if (!checkNextSum(topic, easy, check, areas, where, counts)) return counts;
    }
    return counts;
}

TypeCounts countFirstSums(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                          SumAreas& areas) {
    TypeCounts counts;
    seedDraws(seed);
    for (int i = 1; i <= sums; ++i) {
        Module1::moduleStart();
        const QString where = QStringLiteral("seed %1, first sum of practice %2").arg(seed).arg(i);
        if (!checkNextSum(topic, easy, check, areas, where, counts)) return counts;
    }
    return counts;
}

void checkShares(const TypeCounts& counts, const std::map<int, Share>& shares, const TypeName& name) {
    auto nameOf = [&](int type) { return name ? name(type) : QStringLiteral("type %1").arg(type); };
    for (const auto& [type, n] : counts.types)
        QVERIFY2(shares.count(type), qPrintable(nameOf(type) + QStringLiteral(" is not asked at this level")));
    for (const auto& [type, want] : shares) {
        const auto it = counts.types.find(type);
        const double got = it == counts.types.end() ? 0.0 : it->second / double(counts.sums);
        QVERIFY2(std::abs(got - want.share) < want.tolerance,
                 qPrintable(QStringLiteral("%1: share %2, expected %3 within %4")
                                .arg(nameOf(type)).arg(got).arg(want.share).arg(want.tolerance)));
    }
}

void checkShares(const TypeCounts& counts, const std::map<int, double>& shares, double tolerance,
                 const TypeName& name) {
    std::map<int, Share> within;
    for (const auto& [type, share] : shares) within[type] = {share, tolerance};
    checkShares(counts, within, name);
}

void checkFirstSumShares(int topic, bool easy, unsigned long long seed, int sums, const QuestionCheck& check,
                         const std::map<int, double>& shares, double tolerance, SumAreas& areas) {
    const TypeCounts counts = countFirstSums(topic, easy, seed, sums, check, areas);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(counts.types.size(), shares.size());
    checkShares(counts, shares, tolerance);
}

void addLevelSeedRows(const std::vector<unsigned long long>& averageSeeds,
                      const std::vector<unsigned long long>& easySeeds) {
    QTest::addColumn<bool>("easy");
    QTest::addColumn<unsigned long long>("seed");
    for (unsigned long long seed : averageSeeds) QTest::addRow("Average %llu", seed) << false << seed;
    for (unsigned long long seed : easySeeds) QTest::addRow("Easy %llu", seed) << true << seed;
}

void checkPracticeWithoutRepeats(const std::vector<int>& topics, bool easy, unsigned long long seed,
                                 SumAreas& areas, Timing timing) {
    seedDraws(seed);
    Module1::moduleStart();
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < Module1::kUpperBound; ++i) session::makeSum(topics, easy, areas.canvases);
    const qint64 ms = timer.elapsed();
    QCOMPARE(Module1::N, 200);
    QSet<QString> questions;
    for (int n = 1; n <= 200; ++n) {
        const QString q = Module1::Q[n].toLower();
        QVERIFY2(!questions.contains(q),
                 qPrintable(QStringLiteral("seed %1 sum %2 repeats an earlier question: ").arg(seed).arg(n) +
                            Module1::Q[n]));
        questions.insert(q);
    }
    qInfo("200 sums in %lld ms", static_cast<long long>(ms));
    if (timing == Timing::Reported) return;
    // A second for 200 sums; a build instrumented by the sanitizers runs several times slower.
#ifdef QV_SANITIZED
    constexpr qint64 limit = 8000;
#else
    constexpr qint64 limit = 1000;
#endif
    QVERIFY2(ms < limit, qPrintable(QStringLiteral("200 sums took %1 ms").arg(ms)));
}

QRegularExpression numbersPattern(const QString& literal, bool whole) {
    QStringList parts = literal.split(QLatin1Char('#'));
    for (QString& part : parts) part = QRegularExpression::escape(part);
    return QRegularExpression(QStringLiteral("^") + parts.join(QStringLiteral("(\\d+(?:\\.\\d+)?)")) +
                              (whole ? QStringLiteral("$") : QString()));
}

double statedPi(const QString& question) {
    static const QRegularExpression take(QStringLiteral("\r\\(Take     = (3\\.14|3\\.142)\\.\\)$"));
    const QRegularExpressionMatch m = take.match(question);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

QString throughTake(const QString& question) {
    const int at = question.lastIndexOf(QStringLiteral("(Take "));
    return at < 0 ? QString() : question.left(at + 6);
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

bool closeEveryWindow() {
    std::vector<QPointer<toolkit::Window>> all;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* w = dynamic_cast<toolkit::Window*>(top)) all.emplace_back(w);
    const auto isMain = [](const toolkit::Window* w) { return w->className() == QLatin1String("Window1"); };
    bool closed = true;
    std::vector<QPointer<toolkit::Window>> rest;
    for (const auto& w : all) {
        if (w && !isMain(w) && !w->isHidden()) closed = w->Close() && closed;
        else rest.push_back(w);
    }
    // The main window and any window never shown (or hidden) close last.
    const int confirmed = Module1::switch_;
    Module1::switch_ = 1;  // quitting confirmed: the main window may close
    for (const auto& w : rest)
        if (w) closed = w->Close() && closed;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Module1::switch_ = confirmed;
    return closed;
}

QList<QByteArray> pdfPageStreams(const QByteArray& pdf) {
    QList<QByteArray> pages;
    for (qsizetype at = pdf.indexOf("stream\n"); at >= 0; at = pdf.indexOf("stream\n", at + 1)) {
        if (at >= 3 && pdf.mid(at - 3, 3) == "end") continue;
        const qsizetype begin = at + 7, end = pdf.indexOf("endstream", begin);
        const qsizetype dictionary = pdf.lastIndexOf("<<", at);
        if (end < 0 || dictionary < 0) break;
        if (!pdf.mid(dictionary, at - dictionary).contains("/FlateDecode")) continue;
        // qUncompress wants the inflated size first; a generous bound will do.
        const QByteArray page = qUncompress(QByteArray::fromHex("01000000") + pdf.mid(begin, end - begin));
        if (page.startsWith("/GSa gs /CSp cs")) pages << page;
    }
    return pages;
}

} // namespace testing_support
